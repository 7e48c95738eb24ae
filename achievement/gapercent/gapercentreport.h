#pragma once
// The banded reports of a GAI % or opt perf run (tbl_gapercent): the detail
// report by line with its workshop, factory and product-code sub-reports, and
// the customer / product code / factory summary; the colour rule of their
// figures, the rank labels and the sub-title by the project and range inputs.
#include <QColor>
#include <QString>

class ClientDataSet;
class QObject;
class Report;

// Above 90 green and bold, below 75 red, else black.
struct GaLook {
    QColor colour;
    bool bold = false;
};
GaLook GaFigureLook(double figure);

// "(" + rank + ")", empty for rank 0.
QString GaRankText(int rank);

// The sub-title of a run and the customer column heading; an empty heading
// leaves the headings as they are.
struct GaSubTitle {
    QString title;
    QString custHeading;
};
GaSubTitle GaSubTitleFor(const QString& project, const QString& range, bool independent);

// "Time Period from: yyyy-MM-dd   to: yyyy-MM-dd".
class QDate;
QString GaPeriodText(const QDate& from, const QDate& to);

enum class GaReportKind { Gai, OptPerf };

// The rows of a detail report: lines (the report's own), workshops, factories,
// product codes and, for opt perf, the total rows (first row printed framed).
struct GaDetailRows {
    ClientDataSet* lines = nullptr;
    ClientDataSet* shops = nullptr;
    ClientDataSet* factories = nullptr;
    ClientDataSet* products = nullptr;
    ClientDataSet* total = nullptr;
};

// ppReport1 of the GAI % form (Gai) or of the opt perf report form (OptPerf):
// A4 portrait, header labels title001 and dt001, the customer headings
// ppLabel1, ppLabel17, ppLabel18, ppLabel9.
Report* BuildGaDetailReport(QObject* owner, const GaDetailRows& rows, GaReportKind kind);

// ppReport2 of the GAI % form: customers (header label subtitle001), then
// product codes by factory and factories; labels title002 and dt002.
Report* BuildGaSummaryReport(QObject* owner, ClientDataSet* customers, ClientDataSet* products, ClientDataSet* factories);

// Sets the four customer headings of a detail report.
void SetGaCustHeadings(Report* r, const QString& heading);
