#pragma once
// The set-up of each form the analysis openers set: the values a caller may
// set. The form applies its struct to its own controls (SetUpBy<S>); the
// openers fill the structs.
#include "app/analysis/analysisopen.h"
#include "platform/ui/formsetup.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The MM module's factory, workshop and customer boxes and its day.
struct MmModuleSetUp {
    QString plant;
    QString shop;
    QString cust;
    QDate day;
};
// A form with pages, on the page given.
struct PageSetUp {
    int page = 0;
};
// A day's chart of a factory and workshop loaded for a print run (the
// dashboard and the line efficiency): daily, the day in both date boxes,
// then its load.
struct DayLoadSetUp {
    QString plant;
    QString shop;
    QDate day;
};
// The daily operation report: the boxes emptied, the day.
struct DailyReportSetUp {
    QDate day;
};
// The GAI events of a scheme ("SPE" or none): the scheme, the caption's kind
// ("Incomplete", "Completed"), and whether an open list loads again.
struct GaiEventsSetUp {
    QString scheme;
    QString kind;
    bool reload = false;
};
// A form's date range (first and second date box).
struct DateRangeSetUp {
    QDate from;
    QDate to;
};
// The efficiency charts by dates or by months: the factory box and the range.
struct ChartDatesSetUp {
    QString factory;
    QDate from;
    QDate to;
};
struct ChartMonthsSetUp {
    QString factory;
    int yearFrom = 0;
    int monthFrom = 0;
    int yearTo = 0;
    int monthTo = 0;
};
// The output reports: the factory box and every year box.
struct OutputYearSetUp {
    QString factory;
    int year = 0;
};
// A season generator: the options copied into its controls, then its Preview.
struct OrderSummaryRunSetUp {
    OrderSummaryOptions options;
};
// The sewers' working hours: the factory and the date range.
struct SewerHoursSetUp {
    QString plant;
    QDate from;
    QDate to;
};
// The delivery dashboard's page: caption, customer list, dates and style.
struct DashboardPageSetUp {
    QString caption;
    QStringList customers;
    QDate asAt;
    QDate to;
    QString style;
};
// The style image page: caption and day.
struct StyleImageSetUp {
    QString caption;
    QDate day;
};
