// Data change against the last version and CP against actual, printed from
// the simulation sheet's factory text, year and month period.
#include "capacity/simprint/simprintcompare.h"

#include "capacity/simprint/Tfrmnewcap_cprpt_option.h"
#include "capacity/simprint/simprint_sql.h"
#include "capacity/simulation/Tfrmnewcap_ftysimulation.h"
#include "capacity/simulation/simulationviews.h"
#include "platform/data/clientdataset.h"
#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include <QLabel>

namespace simprint {

// GROUP and CHINA are matched at the start of the trimmed, upper-cased label, but the two THAI
// forms must match whole: Thai is a region, THAI (KB) a factory. The key is taken from the label
// as it came, for factories too.
CompareTarget compareTarget(const QString& label)
{
    const QString t = label.trimmed().toUpper();
    const bool region = t.startsWith(QLatin1String("GROUP")) || t.startsWith(QLatin1String("CHINA"))
                        || t == QLatin1String("THAI") || t == QLatin1String("THAI (KBT+KBC)");
    return {region, simulation::regionKey(label)};
}

// Compares the label as it stands, without trimming or change of case, and independently of
// compareTarget: THAI (KB) is headed as a country here although its rows come from the factory
// table.
QString originCaption(const QString& label)
{
    static const char* const country[] = {"CHINA (SL+FJ+GG/RX)", "CHINA (SL+GG+RX)", "THAI (KB)", "OFF-SHORE (CG)"};
    for (const char* c : country)
        if (label == QLatin1String(c))
            return QStringLiteral("Country origin: ");
    return QStringLiteral("Factory origin: ");
}

// Both ends count: 3 to 11 differs by 8 and makes nine months, as many as the report has visible
// month columns; 3 to 12 is refused.
bool periodRefused(int first, int last) { return last - first > 8; }

// The simulation sheet's factory text, month period and last-version label.
struct SheetState {
    QString text;
    int first = 1, last = 12;
    bool lastShown = false;
};
SheetState sheetState(const QWidget& f)
{
    SheetState s;
    // The controls are found by object name and used without a test, so the four names must exist
    // on the sheet.
    s.text = f.findChild<UpperComboBox*>(QStringLiteral("ComboBox1"))->Text();
    s.first = f.findChild<SpinEdit*>(QStringLiteral("SpinEdit2"))->Value();
    s.last = f.findChild<SpinEdit*>(QStringLiteral("SpinEdit3"))->Value();
    // isHidden asks about the label itself; isVisible would also be false while the sheet around
    // it is not shown.
    s.lastShown = !f.findChild<QLabel*>(QStringLiteral("lbluser"))->isHidden();
    return s;
}

// The checks both prints start with: a refused period shows the refusal;
// with the last version shown or no factory text nothing happens.
std::optional<CompareRun> startCompare(const QWidget& f, const QString& refusal)
{
    const SheetState st = sheetState(f);
    // Tested first, so the refusal appears even when the last version is shown or the factory text
    // is empty.
    if (periodRefused(st.first, st.last)) {
        ShowMessage(refusal);
        return std::nullopt;
    }
    if (st.lastShown || st.text.trimmed().isEmpty())
        return std::nullopt;
    return CompareRun{compareTarget(st.text), st.first, st.last};
}

} // namespace simprint

std::vector<SqlFamily> simprintSqlTexts() { return {{"simprint", simprint_sql::texts}}; }

// The print flag the balancing print sets on a region sheet's rows (the
// server builds the rows).
static const WriteDescription& RegionPrintFlagWrite()
{
    // Built once, at the first call. The four key columns are those in the where clause of the
    // pgRegion text, and pg is the column that text sets.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_ftyelements_slfj"));
        w.text(QStringLiteral("pg"));
        w.key(QStringLiteral("tplant"), WriteType::Text)
            .key(QStringLiteral("yr"), WriteType::Integer)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("seq1"), WriteType::Integer);
        return w;
    }();
    return d;
}

void registerSimPrintForms()
{
    WriteRegistry::addUpdating(QStringLiteral("simprint.regionFlag"), &RegionPrintFlagWrite, {QStringLiteral("*")});
    RegisterForm(QStringLiteral("Tfrmnewcap_cprpt_option"), frmnewcap_cprpt_option, {{FormOwner::None, ShowAs::Show}});
}

// The rows read: the comparison printed under its title.
void Tfrmnewcap_ftysimulation::comparisonHeader(const QString& title)
{
    const QString text = simprint::sheetState(*this).text;
    const simprint::CompareTarget t = simprint::compareTarget(text);
    // Set before the header and Print, so that code running during the print finds this
    // comparison's sheet and not that of an earlier print.
    printRegion_ = t.region;
    printKey_ = t.key;
    printHeader(simprint::originCaption(text), title);
    ppReport1->Print();
}

void Tfrmnewcap_ftysimulation::BitBtn16Click()
{
    const auto run = simprint::startCompare(*this, QStringLiteral("Report can not show data more than 9 months!"));
    if (!run)
        return;
    const simprint::CompareTarget& t = run->target;
    const int first = run->first;
    const int last = run->last;
    // The last version is the rows with seq -1. Without them there is nothing to compare against,
    // so this test comes before the procedures run.
    Query2->OpenWith(t.region ? simprint_sql::sql("lastRegionExists") : simprint_sql::sql("lastFactoryExists"),
                     {t.key, year()});
    const bool saved = !Query2->IsEmpty();
    Query2->Close();
    if (!saved) {
        ShowMessage(QStringLiteral("There is not last version!"));
        return;
    }
    // The -1 is the fifth value, :x5, which the SQL text places third among the procedure's
    // arguments. Both procedures must run before the read below, which takes the rows with seq
    // -999.
    Query2->ExecuteWith(simprint_sql::sql("period"), {t.key, year(), first, last, -1});
    Query2->ExecuteWith(t.region ? simprint_sql::sql("gendatachange_ttl") : simprint_sql::sql("gendatachange"),
                        {t.key, year()});
    qry_rpt1->OpenWith(t.region ? simprint_sql::sql("changeRegion") : simprint_sql::sql("changeFactory"), {t.key, year()});
    if (!qry_rpt1->IsEmpty())
        comparisonHeader(QStringLiteral("-  Data change vs last version  "));
}

void Tfrmnewcap_ftysimulation::BitBtn17Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const auto run = simprint::startCompare(
        *this, QStringLiteral("Report can not show data more than 9 months and can not show the data beyond of current month!"));
    if (!run)
        return;
    const simprint::CompareTarget& t = run->target;
    const int first = run->first;
    const int last = run->last;
    // Unlike the data-change print, this one does not ask for a last version. The three procedures
    // run in this order before the rows with seq -998 are read; if there are none, the click ends
    // without a message.
    Query2->ExecuteWith(t.region ? simprint_sql::sql("getactual_fc_china") : simprint_sql::sql("getactual_fc"),
                        {t.key, year()});
    Query2->ExecuteWith(simprint_sql::sql("periodActual"), {t.key, year(), first, last});
    Query2->ExecuteWith(t.region ? simprint_sql::sql("gendatachange_ttl_actual") : simprint_sql::sql("gendatachange_actual"),
                        {t.key, year()});
    qry_rpt1->OpenWith(t.region ? simprint_sql::sql("actualRegion") : simprint_sql::sql("actualFactory"), {t.key, year()});
    if (!qry_rpt1->IsEmpty())
        comparisonHeader(QStringLiteral("-  CP vs Current Talvex  "));
}
