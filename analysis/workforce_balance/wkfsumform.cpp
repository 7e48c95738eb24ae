/*
 * Lays out the factory summary's page and ties it to the dashboard whose rows it prints. build()
 * finds the two date edits, makes the header, groups and memos, and ends by binding to the open
 * dashboard; source() later gathers the dashboard's Query2 and Query3 with the range in the edits.
 * build() has to come first, since source() reads both edits without a null test.
 */
#include "analysis/workforce_balance/wkfsumform.h"

#include "analysis/workforce_balance/Tfrmwkf.h"
#include "analysis/workforce_balance/lbdayreport.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"

namespace fwf {

void FactorySummaryForm::bindTo(Tfrmwkf* dashboard)
{
    // Held in a QPointer, so a dashboard destroyed later reads as null in source() and not as a
    // dangling pointer.
    dash_ = dashboard;
    ppDBPipeline1->setDataSource(dashboard ? dashboard->DataSource1 : nullptr);
}

Source FactorySummaryForm::source() const
{
    Source s;
    if (Tfrmwkf* d = dash_.data()) {
        s.q2 = d->Query2;
        s.q3 = d->Query3;
    }
    s.from = DateEdit1->Date();
    s.to = DateEdit2->Date();
    return s;
}

void FactorySummaryForm::build(const char* subtitle, double headerHeight, double boxTop, const char* plantGroup,
                               const char* shopGroup)
{
    // Looked up by object name among this form's children, so the edits must already exist and
    // keep these names.
    DateEdit1 = findChild<DateEdit*>(QStringLiteral("DateEdit1"));
    DateEdit2 = findChild<DateEdit*>(QStringLiteral("DateEdit2"));
    buildPage(headerHeight, boxTop, 71.4);
    ReportBand* h = ppReport1->Header();
    lbday::label(h, QStringLiteral("title001"), QStringLiteral("Talvex ---- Workshop LB "), 27.0, 0.5, 67.2, 14, true, TextAlign::Right);
    lbday::label(h, QStringLiteral("ppLabel1"), QStringLiteral("(WF/Mc) "), 94.5, 2.0, 15.6, 10, true, TextAlign::Center);
    lbday::label(h, QStringLiteral("ppLabel2"), QStringLiteral("Vs LE Dashboard "), 110.1, 0.5, 45.7, 14, true);
    lbday::label(h, QStringLiteral("ppLabel3"), QString::fromUtf8(subtitle), 155.8, 1.2, 60, 12, true);
    lbday::label(h, QStringLiteral("ppLabel4"), QStringLiteral("Factory"), 1.6, 13.8, 12, 8, true);
    lbday::label(h, QStringLiteral("fty001"), QStringLiteral("SL"), 13.6, 13.8, 20, 8, true);
    addPrintedOn(13.8, 212.2, 258.2);
    const double lefts[3] = {1.6, 83.6, 167.2};
    addPeriodRow(19.1, lefts, "dt0001", "dt0002");
    addGroup(QString::fromLatin1(plantGroup), "TPLANT", "tplant", true, true, 14.8);
    // the workshop of the plant that ends, not the workshop code alone
    addGroup(QString::fromLatin1(shopGroup), "TSHOP", "tplant,tshop", false, false, 15.1);
    addMemos(lbday::tipLines(), lbday::trapLines());
    bindTo(frmwkf.get());
}

} // namespace fwf
