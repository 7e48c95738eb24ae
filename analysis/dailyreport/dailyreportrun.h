#pragma once
// The run of the daily operation report: one pass over a table of steps in
// run order. Every ticked report after the first asks "Continue?" (No ends
// the run); a set-up shared by several reports runs once, before the first
// ticked report of its set (after that report's question when it is the
// set's first box, else before it). Each step prepares the form of another
// family through that family's opener and calls its print routine; a form
// not built says so and the run goes on.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class TForm;
class Tfrmdailyreport1;

class DailyReportRun {
public:
    explicit DailyReportRun(Tfrmdailyreport1& form);
    void execute();

    // The report boxes in run order.
    static QStringList runOrder();

private:
    struct Step;
    struct SetUp;
    static const std::vector<Step>& steps();
    static const std::vector<SetUp>& setUps();
    bool ask();

    // the criteria, read from the form whenever a step needs them
    QString factory() const;
    QString workshop() const;
    QString line() const;
    QDate day() const;

    // the QN list of the line reports: (line, QN number)
    std::vector<std::pair<QString, int>> qnList();

    // set-ups
    void gaiOfWorkshop();
    void wkfOfFactory();
    void wkfOfWorkshop();
    void boardOfFactory();
    // reports
    void gaiOfFactory();
    void wkfOnStandard();
    void wkfOptPerf();
    void defaultCalendarByWorkshop();
    void currentCalendarByWorkshop();
    void factoryProfile();
    void styleImages();
    void gaiActual();
    void gaiAdjustedDefault();
    void deliveryDashboard();
    void defaultCalendarByLine();
    void currentCalendarByLine();
    void workshopProfile();
    void gaiOfLine();
    void ledgerSheets();
    void transitSummaries();
    void transitFlows();
    void lineProfile();
    void lineEffOfFactory();
    void capacityUseOfFactory();
    void boardRearrange();
    void boardSplit();
    void boardSkuExchange();
    void kestoSummary();
    void lineEffOfWorkshop();
    void capacityUseOfWorkshop();
    void flagSheets();
    void glossary();
    void aqlFlows();

    Tfrmdailyreport1& form_;
    QDateTime stamp_;
    TForm* gai_ = nullptr;   // the GAI form of the workshop set-up
    TForm* wkf_ = nullptr;   // the LB dashboard of the current set
};
