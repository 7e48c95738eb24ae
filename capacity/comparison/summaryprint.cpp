// The team- and factory-dependent prints of the comparison form: the run's
// summary rows written by the server, printed through the report-only forms.
#include "capacity/comparison/Tfrmnewcap_com.h"
#include "ui_Tfrmnewcap_com.h"

#include "capacity/comparison/comparison_sql.h"
#include "capacity/comparison/comparisonsummary.h"
#include "capacity/comparison/compsum_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/ui/messages.h"

#include <algorithm>

namespace {
// The report form (made once) with the rows of the run and the dates of its
// notes; null when the run has no rows.
template <class T>
ComparisonSummaryForm* summaryForm(FormVar<T>& var, const QDateTime& tm, const QDate& ftyDate, const QDate& oaDate,
                                   const QString& totals)
{
    T* f = CreateForm(var, FormOwner::None, ShowAs::None);
    if (!f->openRun(tm))
        return nullptr;
    f->ftyDate = ftyDate;
    f->oaDate = oaDate;
    f->caption(QStringLiteral("tc01"))->Caption = totals;
    return f;
}
} // namespace

// Team dependent: SL with no team only; the condition is tested before the
// sequence copy and the build, which would otherwise write rows for nothing.
void Tfrmnewcap_com::BitBtn3Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const QString fty = ui->ComboBox1->currentText();
    const QString team = ui->ComboBox2->currentText();
    const auto [year, weeks, p1, p2] = period();
    const int cmp = std::clamp(comparison(), 0, 2);
    runStamp = NewRunStamp();
    readDates();
    if (fty != QLatin1String("SL") || !team.isEmpty())
        return;
    Query2->ExecuteWith(comparison_sql::sql("copySeqPlant"), {runStamp, fty});
    Query2->ExecuteWith(weeks ? comparison_sql::sql("build1W") : comparison_sql::sql("build1M"), {runStamp, fty, year, p1, p2});
    Query2->ExecuteWith(compsum_sql::sql("teamSummary"), {runStamp, fty, year, p1, p2});

    ComparisonSummaryForm* f = summaryForm(frmnewcap_sum, runStamp, ftyDate, oaDate, QStringLiteral("All Divisions"));
    if (!f)
        return;
    static const char* const titles[3] = {" -  Comparison 1  (WO Ex-fty)        [Division dependent]  ",
                                          " -  Comparison 2  (RWO Ex-fty)        [Division dependent]  ",
                                          " -  Comparison 3  (T3 Date)        [Division dependent]  "};
    f->print({fty, year, weeks, p1, p2, QString::fromLatin1(titles[cmp]), cmp == 2});
}

// Factory dependent: the plants SL and KB, whatever factory and team are chosen.
void Tfrmnewcap_com::BitBtn6Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const auto [year, weeks, p1, p2] = period();
    const int cmp = std::clamp(comparison(), 0, 2);
    runStamp = NewRunStamp();
    readDates();
    const SqlText& build = weeks ? compsum_sql::sql("factoryWeeks")
                           : cmp == 1 ? compsum_sql::sql("factoryRwoMonths")
                                      : compsum_sql::sql("factoryMonths");
    Query2->ExecuteWith(build, {runStamp, year, p1, p2});

    ComparisonSummaryForm* f = summaryForm(frmnewcap_fty, runStamp, ftyDate, oaDate, QStringLiteral("All Factories"));
    if (!f)
        return;
    static const char* const titles[3] = {" -  Comparison 1  (WO Ex-fty)        [Factory dependent]  ",
                                          " -  Comparison 2  (RWO Ex-fty)        [Factory dependent]  ",
                                          " -  Comparison 3  (T3)        [Factory dependent]  "};
    f->print({QString(), year, weeks, p1, p2, QString::fromLatin1(titles[cmp]), cmp == 2});
}
