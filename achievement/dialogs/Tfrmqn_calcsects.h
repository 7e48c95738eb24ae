#pragma once
// The split of a line day's actual in-line sections over its QNs: each QN's
// span of the day's section time (from, to), the total to split, and the
// server's share per QN. Stays on top; acts on the line day it was opened for.
#include "platform/ui/forms.h"

#include <QDate>
#include <QString>

class ClientDataSet;
class DataGrid;
class DataSource;
class NumberEdit;
class QLabel;
class QPushButton;

class Tfrmqn_calcsects : public TForm {
    Q_OBJECT
public:
    explicit Tfrmqn_calcsects(QWidget* parent = nullptr);
    ClientDataSet* Query1;   // line_shjs_tmpjs rows of the line day
    ClientDataSet* Query2;
    DataSource* DataSource1;
    DataGrid* DBGridEh1;
    NumberEdit* cEdit1;      // total in-line sections to split
    QLabel* DBText1;         // the date
    QPushButton* BitBtn1;    // 計算 (Compute)
    QPushButton* BitBtn2;    // 退出

    // Refills the line day's work rows on the server and loads them; the
    // total is read from the line day when first opened.
    void openFor(const QString& line, const QDate& day);
    void BitBtn1Click();
    void Query1AfterPost();

private:
    QString line_;
    QDate day_;
    bool totalRead_ = false;
};

extern FormVar<Tfrmqn_calcsects> frmqn_calcsects;
