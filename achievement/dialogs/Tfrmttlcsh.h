#pragma once
// The loss-section forms ("非上線節數分配表 (數頁及拉依靠)"): where the sections
// of a line day went. Tfrmttlcsh (per QN, from the QN ledger sheet) edits one
// QN's codes 2a..2h with the full recalculation, or, on a line whose code
// holds "F", takes the line day's total sections; Tfrmttlcsh1 (per line day,
// stays on top) edits every QN of the day in a grid with the subtotal and
// opens the split of the day over its QNs. Both edit the line codes 3.1a..3.3a
// of the day's week52 row. Each acts on the QN or line day it was opened for;
// opening again for another one reloads everything.
#include "platform/ui/forms.h"

#include <QDate>
#include <QPointer>
#include <QString>

class ClientDataSet;
class DataGrid;
class DataSource;
class DBEdit;
class NumberEdit;
class QGridLayout;
class QLabel;
class QPushButton;

// What the two forms share: the line day, its line codes and its figures.
class LossSectionsForm : public TForm {
    Q_OBJECT
public:
    explicit LossSectionsForm(QWidget* parent, FormStyle style);

    ClientDataSet* Query1;   // the QN rows (qn_calendar)
    ClientDataSet* week52;   // the line day
    ClientDataSet* Query2;
    DataSource* DataSource1;
    DataSource* DataSource2;
    QLabel* qns001;          // QNs running on the day
    QLabel* figures[4];      // on duty, arranged, actual, capacity loss rate
    QPushButton* SpeedButton1;   // the split of the day
    QPushButton* BitBtn1;    // 保存
    QPushButton* BitBtn2;    // 退出

    QString line() const { return line_; }
    QDate day() const { return day_; }
    // Reads def_tg, arr_ky and ttl of the line day into the figures.
    void readFigures();

protected:
    QWidget* lineCodes(bool withTotal);   // the group of the five line codes
    void openLineDay();
    QString line_;
    QDate day_;
};

class Tfrmttlcsh : public LossSectionsForm {
    Q_OBJECT
public:
    explicit Tfrmttlcsh(QWidget* parent = nullptr);
    QLabel* Label4;          // opener mark
    QLabel* Label31;         // "Only for 3A"
    NumberEdit* Edit1;       // total sections of an F line's day
    QLabel* header[4];       // date, line, project, QN number
    int seq() const { return seq_; }

    // Loads the QN's row of that day and the line day (the server makes the row first).
    void openFor(const QString& line, int seq, const QDate& day, const QString& qnText, const QString& project,
                 TForm* sheet);
    void BitBtn1Click();

private:
    int seq_ = 0;
    QPointer<TForm> sheet_;
};

class Tfrmttlcsh1 : public LossSectionsForm {
    Q_OBJECT
public:
    explicit Tfrmttlcsh1(QWidget* parent = nullptr);
    DataGrid* DBGridEh1;
    QLabel* header[2];       // line, date

    void openFor(const QString& line, const QDate& day);
    void BitBtn1Click();
    void SpeedButton1Click();
};

extern FormVar<Tfrmttlcsh> frmttlcsh;
extern FormVar<Tfrmttlcsh1> frmttlcsh1;
