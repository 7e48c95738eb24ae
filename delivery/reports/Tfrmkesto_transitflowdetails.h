#pragma once
// Transit-flow details of one manifest (never shown; only its report
// previews): A) booking information and logistic time management per RWO
// colour, B1) production flow summary per RWO colour, B2) production flow
// details per size with colour sub-totals, C) the production lines and QNs
// behind the manifest.
#include "platform/ui/forms.h"

#include <QDate>
#include <QString>

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;

class Tfrmkesto_transitflowdetails : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkesto_transitflowdetails(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // size lines of the run
    ClientDataSet* Query4 = nullptr;   // RWO-colour sums of the run (sections A and B1)
    ClientDataSet* Query5 = nullptr;   // QN lines of the run (section C)
    ClientDataSet* Query2 = nullptr;   // header and count lookups
    DataSource* DataSource1 = nullptr;
    DataSource* DataSource4 = nullptr;
    DataSource* DataSource5 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;
    DataPipeline* ppDBPipeline4 = nullptr;
    DataPipeline* ppDBPipeline5 = nullptr;
    Report* ppReport1 = nullptr;
    Report* SubReportA = nullptr;
    Report* SubReportB1 = nullptr;
    Report* SubReportC = nullptr;

    // "Jan 05 (Mon)  ": month, two-digit day, weekday and two blanks.
    static QString dtwk(const QDate& d);
    static QString dt_mth(int month);
    static QString dt_wkd(const QDate& d);

    void ppHeaderBand1BeforePrint();
    void ppGroupHeaderBand8BeforePrint();
    void ppDetailBand1BeforePrint();
    void ppGroupFooterBand8BeforePrint();
    void ppDetailBand2BeforePrint();
    void ppGroupFooterBand6BeforePrint();
    void ppDetailBand3BeforePrint();
    void ppGroupFooterBand3BeforePrint();
    void ppGroupFooterBand4BeforePrint();
    void ppGroupFooterBand9BeforePrint();

private:
    void build();
    void buildSectionA(class ReportBand* holder);
    void buildSectionB1(class ReportBand* holder);
    void buildSectionB2();
    void buildSectionC(class ReportBand* holder);
    // The run's counts under the "Total:-" line of section A ("a") or B1 ("b").
    void fillCounts(Report* r, const QString& tag);
};

extern FormVar<Tfrmkesto_transitflowdetails> frmkesto_transitflowdetails;
