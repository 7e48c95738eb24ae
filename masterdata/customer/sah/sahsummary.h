#pragma once
// The all-customer SAH summaries over temp_prjbd_summary: the Customer
// Profile's "Summary of Customer Profile - SAH" (ppReport8) and the GAI
// variant "QN's LB Eff% & QN's GAI % Analysis Report" of Tfrmshvplusgai, with
// their consolidated SL+KB page, grade and colour rules and band handlers.
#include "masterdata/customer/sah/sahreport.h"

#include <QColor>
#include <QString>
#include <QVariant>

class ClientDataSet;

namespace sah {

// Grade of a line-related efficiency: " A" above 90 … " U" at 30 and below.
struct Grade {
    QString text;
    QColor color;
};
Grade gradeOf(double eff);
// GAI % (or a ratio x 100): green above 90, red below 75, black between.
QColor gaiColor(double pct);
// Opt Perf SHV against On-std: green when lower, red when higher.
QColor shvColor(double optPerf, double onStd);
// A difference: green above 0, red below.
QColor signColor(double d);
// "Product Type / Code:   BRA / B :- " and the like.
QString productLine(const QString& flag6);

// The "W/Ave:" figures of a product code from its weighted sums (null: none).
struct Averages {
    QVariant s0, s1, s2, s3, s4, e3, x1, x2, x3;
};
struct FooterTexts {
    QString s0, s1, s2, s3, s4, e3, e0, e4, e1, e2, g1, g2, diff;
    Grade grade;
    QColor s3Color, diffColor;
    bool gaiSet = false;         // false: the GAI cells keep their colour
    QColor g1Color, g2Color;
};
FooterTexts footerTexts(const Averages& a);

class SummaryReport : public BuiltReport {
public:
    enum Kind { Sah, Gai };
    // rows: Query7 (plant rows); consolidated: Query10; aux: Query3 (footer
    // reads); grid: Query1 (label grid of the consolidated page).
    SummaryReport(QObject* owner, Kind kind, ClientDataSet* rows, ClientDataSet* consolidated, ClientDataSet* aux,
                  ClientDataSet* grid);
    Kind kind() const { return kind_; }

    // Runs the procedures, opens the rows and prints; false when there was
    // nothing to print.
    bool run(ClientDataSet* exec, const Inputs& in);

    // Band handlers.
    void ppDetailBand13BeforePrint();
    void ppGroupHeaderBand29BeforePrint();
    void ppGroupFooterBand29BeforePrint();
    void ppTitleBand6BeforePrint();
    void ppGroupHeaderBand25BeforePrint();
    void ppDetailBand14BeforePrint();
    void ppGroupFooterBand25BeforePrint();

private:
    void build();
    void colourLine(ClientDataSet* ds, const QString& prefix, const QString& grade, const QString& shade);
    void showFooter(const Averages& a, bool consolidated);
    // The weighted figures, each in the label `name` gives for its grid prefix.
    void showFigures(const FooterTexts& t, const std::function<QString(const char*)>& name, bool withGai);
    void fillGridRow(const QString& row, ClientDataSet* ds);
    Kind kind_;
    ClientDataSet* rows_;
    ClientDataSet* cons_;
    ClientDataSet* aux_;
    ClientDataSet* grid_;
    Inputs in_;
    qint64 total1_ = 0, total2_ = 0;   // consolidated quantities of the print
};

} // namespace sah
