#pragma once
// The sewn output of the QN summary's QN day by day: one sewing day (round
// 601, 602, ...) of one run at a time, with its date and each size line's
// normal-plus-overtime and chase-back quantities. It only shows data. The
// quantity columns hold 30 days; a later day shows empty quantities.
#include "platform/ui/forms.h"

#include <QDate>
#include <QDateTime>
#include <QMetaObject>
#include <QPointer>
#include <array>

class ClientDataSet;
class DataSource;
class Tfrmlwo;
namespace Ui { class Tfrmsewn; }

class Tfrmsewn : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsewn(QWidget* parent = nullptr);
    ~Tfrmsewn() override;
    Ui::Tfrmsewn* ui;
    ClientDataSet* Query1;   // the QN's sewn rows
    ClientDataSet* Query2;   // the run's sewing days
    DataSource* DataSource1;

    // The launcher's set-up: the run, its rows, round 601 with its date.
    void start(Tfrmlwo* summary, const QDateTime& stamp, const QDate& firstDay);
    int round() const { return round_; }

    void BitBtn1Click();   // Prior
    void BitBtn2Click();   // Zoda

protected:
    void FormShow() override;

private:
    void readRound();
    QString line() const;
    int seq() const;

    QPointer<Tfrmlwo> summary_;
    std::array<QMetaObject::Connection, 2> summaryLinks_;
    int round_ = 601;
};

extern FormVar<Tfrmsewn> frmsewn;
