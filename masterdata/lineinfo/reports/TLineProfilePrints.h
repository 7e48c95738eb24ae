#pragma once
// The Line Profile's prints: the profile of one line (ppReport1), the
// work-force summary (ppReport2) and the adaptability report (ppReport3).
// They live with the form (a child object named "lineprints"), so their
// labels keep their captions between prints while the form is open.
#include "masterdata/lineinfo/lineinfoopen.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/data/sqltext.h"

#include <QObject>
#include <QString>

class Tfrmlineinfo;

class TLineProfilePrints : public QObject {
    Q_OBJECT
public:
    explicit TLineProfilePrints(Tfrmlineinfo* form);
    // The prints of a form, created on first use.
    static TLineProfilePrints* of(Tfrmlineinfo& form);

    Tfrmlineinfo* form;
    ClientDataSet* ClientDataSet1;   // queries of the band handlers
    ClientDataSet* ClientDataSet3;   // the printed lines
    ClientDataSet* ClientDataSet4;   // runs sp_gen_lcadpt
    ClientDataSet* ClientDataSet5;   // the adaptability rows
    DataSource* DataSource2;
    DataSource* DataSource3;
    DataPipeline* ppBDEPipeline1;
    DataPipeline* ppDBPipeline1;
    Report* ppReport1;               // line profile of one line
    Report* ppReport2;               // work-force summary
    Report* ppReport3;               // adaptability for LC

    // Handlers of the form's buttons.
    void SpeedButton2Click(bool listPage);              // Preview: the print dialog on the list page
    void SpeedButton9Click(const LineFilter& filter);   // Work force Summary of the filtered active lines
    void SpeedButton12Click();       // Adaptability
    void printLineProfile();         // the Preview on a single-line page

    // Band handlers.
    void ppHeaderBand1BeforePrint();
    void ppSummaryBand1BeforePrint();
    void ppFooterBand1BeforePrint();
    void ppGroupFooterBand1BeforePrint();   // ppReport2
    void ppSummaryBand2BeforePrint();       // ppReport2

    // Period text of a shift period: "07:30 - 11:30".
    static QString periodText(const QVariant& start, const QVariant& end);

private:
    void buildReport1();
    void buildReport2();
    void buildReport3();
    SqlCriteria filterClauses(int firstParam = 1) const;   // the summary's filter for ppReport2
    LineFilter summaryFilter_;
    ReportLabel* label(const char* name) const { return ppReport1->Component<ReportLabel>(QLatin1String(name)); }
    QString periods_[6];
};
