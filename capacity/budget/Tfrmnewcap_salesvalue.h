#pragma once
// The capacity plan of a year in pieces, sales value, working hours and dWF
// needed, by month within quarters, by half year and for the year, with the
// CM % lines and the month-by-quarter summary: the server computes the rows
// of a run, the form lays them out.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class DataPipeline;
class Report;
class ReportBand;
class ReportGroup;
namespace Ui {
class Tfrmnewcap_salesvalue;
}

class Tfrmnewcap_salesvalue : public TForm, public SetUpBy<SalesValueSetUp> {
    Q_OBJECT
public:
    void applySetUp(const SalesValueSetUp& s) override;
    explicit Tfrmnewcap_salesvalue(QWidget* parent = nullptr);
    ~Tfrmnewcap_salesvalue() override;
    Ui::Tfrmnewcap_salesvalue* ui;
    ClientDataSet* Query1;      // the quarter sections
    ClientDataSet* Query2;      // the run and the band reads
    ClientDataSet* Query4;      // the half years
    ClientDataSet* Query5;      // the year
    ClientDataSet* Query6;      // the month-by-quarter summary
    Report* ppReport3 = nullptr;
    QDateTime runStamp;

public slots:
    void BitBtn1Click();        // Preview

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildReport();
    void quarterHeader();
    void cmLines(Report* r5);
    DataPipeline *pipe1 = nullptr, *pipe4 = nullptr, *pipe5 = nullptr, *pipe6 = nullptr;
};

extern FormVar<Tfrmnewcap_salesvalue> frmnewcap_salesvalue;
