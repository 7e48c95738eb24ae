#pragma once
// Holds the default calendar's two workshop prints (daily, ppReport2, and
// period, ppReport3); never shown. The default calendar fills its rows and
// header labels and prints; the bands read the selection it was given.
#include "masterdata/linecalendar/prints/calprint.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;

class Tfrmcalendar_sum : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcalendar_sum(QWidget* parent = nullptr);
    ~Tfrmcalendar_sum() override;

    ClientDataSet* ClientDataSet3;   // the rows, filled by the caller
    ClientDataSet* Query1;           // band queries
    DataSource* DataSource2;
    DataPipeline* ppBDEPipeline1;
    Report* ppReport2;
    Report* ppReport3;
    // The caller's plant and the period of the rows.
    calprint::Filter filter;

    void ppReport2BeforePrint();
    void ppDetailBand2BeforePrint();
    void ppGroupFooterBand1BeforePrint();
    void ppSummaryBand2BeforePrint();
    void ppReport3BeforePrint();
    void ppGroupFooterBand3BeforePrint();
    void ppSummaryBand3BeforePrint();

private:
    void buildReport2();
    void buildReport3();
    calprint::BandQueries bands_;
};

extern FormVar<Tfrmcalendar_sum> frmcalendar_sum;
