/*
 * Builds one report whose quantity columns show differences between stages, with two heading
 * labels whose values don't come from the rows. The constructor lays it out over Query3 and finds
 * the labels; the caller opens Query3 and sets loss before printing. Each print starts with
 * prepare, which reads one set of flags for the run and decides what ttlloss shows. There is no
 * detail callback, since these flags don't change from row to row.
 */
#include "transit/flows/Tfrmtrsummary_1.h"

#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmtrsummary_1> frmtrsummary_1;

namespace {

using trsummary::Col;
using trsummary::HeadField;
using trsummary::Kind;

constexpr Col kSupLeading[] = {
    {"CWO", "rwo", Kind::Text},
    {"Clr |Code ", "acol", Kind::Text},
    {"CWO|Qty", "pqty", Kind::Qty, nullptr, true},
    {"CWO Fty|Start date", "plan_date", Kind::Date},
    {"1st QN|Start |date", "cfksrq", Kind::Date},
    {"Last QN |Org. ex-fty |date", "cfwcrq", Kind::Date},
    {"CWO |work CT|(day)", "xc3", Kind::Number},
    {"Default |1st|CWO |work CT", "yszq", Kind::Number},
};
// The differences arrive ready-made as fields diff0 to diff15; nothing is subtracted here. Where
// the fourth entry names a flag, it must be spelled as in the tick map, and AQL and Ex-fty share
// cmp4.
constexpr Col kSupDiffs[] = {
    {"Cut ", "diff0", Kind::Qty},
    {"Picked", "diff1", Kind::Qty, "cmp", true},
    {"  T1  ", "diff2", Kind::Qty, "cmp1", true},
    {"Front Opt Ws |Served", "diff3", Kind::Qty, "", true},
    {"Front Opt Ws |Sewn ", "diff4", Kind::Qty, "", true},
    {"Assembly Opt Ws |Served", "diff5", Kind::Qty, "", true},
    {"Assembly Opt Ws |Sewn ", "diff6", Kind::Qty, "", true},
    {"End Opt Ws |Served", "diff7", Kind::Qty, "", true},
    {"End Opt Ws |Sewn ", "diff8", Kind::Qty, "cmps", true},
    {"  T2  ", "diff9", Kind::Qty, "cmp2", true},
    {"iPacked ", "diff10", Kind::Qty, nullptr, true},
    {"cPacked ", "diff11", Kind::Qty, nullptr, true},
    {"  T3  ", "diff12", Kind::Qty, "cmp3", true},
    {"  AQL  ", "diff13", Kind::Qty, "cmp4", true},
    {"Ex-fty", "diff14", Kind::Qty, "cmp4", true},
    {"Invd", "diff15", Kind::Qty, "cmpi", true},
    {"RWO|ex-fty |date", "yqlcrq", Kind::Date},
};
constexpr HeadField kSupFields[] = {{"Factory ", "tplant"},   {"Project ", "j_no"},
                                 {"WO# ", "j2_job"},       {"Cust Style ", "cstyle"},
                                 {"Total WO Qty:  ", "ttlwo", true}, {"Total Defect/Loss Qty:  ", "ttlloss", true}};

} // namespace

Tfrmtrsummary_1::Tfrmtrsummary_1(QWidget* parent) : TForm(parent)
{
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSet(Query3);
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    const trsummary::Layout l{"WO Transit Flow Summary", "Supplement sheet of transit qty diff", true, kSupFields, kSupLeading,
                              kSupDiffs, trsummary::flowTitles(true), "Transit Qty Diff", false};
    ticks_ = trsummary::build(*ppReport1, pipe, l);
    ttlwo = ppReport1->Component<ReportLabel>(QStringLiteral("ttlwo"));
    ttlloss = ppReport1->Component<ReportLabel>(QStringLiteral("ttlloss"));
    ppReport1->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("rwo"));
    ppReport1->BeforePrint = [this] { prepare(); };
}

// The run's ticks; the loss total only once every row is invoiced complete.
void Tfrmtrsummary_1::prepare()
{
    ticks_.clear();
    // Without rows the ticks stay cleared and ttlloss keeps its present caption.
    if (!Query3->Active() || Query3->IsEmpty()) return;
    const QMap<QString, bool> t = trsummary::runTicks(*Query1, Query3->FieldByName(QStringLiteral("tm"))->Value());
    ticks_.set(t);
    // With cmpi ticked, a loss of "-12" is shown as it is and an empty one as "0". With cmpi
    // unticked or absent the label shows "-", whatever loss holds.
    ttlloss->Caption = t.value(QStringLiteral("cmpi")) ? (loss.isEmpty() ? QStringLiteral("0") : loss) : QStringLiteral("-");
}
