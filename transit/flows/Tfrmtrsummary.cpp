/*
 * Prints the transit flow summary of colour orders, a work order or a project, with or without
 * sizes. A click takes a fresh stamp, executes the generating statement under it, then opens row
 * sets bound to that stamp and prints those that have rows. One constructor serves three modes:
 * the window with its own prints, and two holders that are never shown and carry the size-level
 * prints and the supplement sheet. In each mode Query3 feeds the reports and Query2 gives the
 * totals, which must be set as captions before Print. Query1 executes the run in the window and
 * reads completion flags when a print starts.
 */
#include "transit/flows/Tfrmtrsummary.h"
#include "ui_Tfrmtrsummary.h"

#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/data/runstamp.h"
#include "transit/flows/trsummary_sql.h"

#include <QDateTime>

FormVar<Tfrmtrsummary> frmtrsummary;
FormVar<Tfrmtrsummary2> frmtrsummary2;
FormVar<Tfrmtrsummary_1> frmtrsummary_1;

namespace {

using trsummary::Col;
using trsummary::HeadField;
using trsummary::Kind;

// Field names here must match the columns of the rows Query3 opens, as build binds these tables to
// the pipeline on Query3. A column renamed in the SQL has to be renamed here too.
constexpr Col kTrsWoLeading[] = {
    {"輪制單 ", "rwo", Kind::Text},
    {"色碼 ", "acol", Kind::Text},
    {"定色制單 |件數 ", "pqty", Kind::Qty, nullptr, true},
    {"定色制單 |廠製作 |開始日期 ", "plan_date", Kind::Date},
    {"第一張  |數頁 |開始日期 ", "cfksrq", Kind::Date},
    {"最後一張 |數頁安排 |離廠日期 ", "cfwcrq", Kind::Date},
    {"定色制單 |製作 |時框(天)", "xc3", Kind::Number},
    {"預設|第一張 |輪制單 |製作時框 ", "yszq", Kind::Number},
};
// No order or colour column: this print carries both in its header fields, so its rows start with
// pline and fccs.
constexpr Col kTrsRwoLeading[] = {
    {"拉 ", "pline", Kind::Text},
    {"數頁 |號 ", "fccs", Kind::Text},
    {"數頁件數 ", "pqty", Kind::Qty, nullptr, true},
    {"定色制單 |廠製作 |開始日期 ", "plan_date", Kind::Date},
    {"數頁 |開始日期 ", "cfksrq", Kind::Date},
    {"數頁安排 |離廠日期 ", "cfwcrq", Kind::Date},
    {"定色制單 |製作 |時框(天)", "xc3", Kind::Number},
    {"預設 |第一張 |輪制單 |製作時框 ", "yszq", Kind::Number},
};
constexpr Col kTrsProjectLeading[] = {
    {"制單號 ", "j2_job", Kind::Text},
    {"客款號 ", "cstyle", Kind::Text},
    {"制單 |件數 ", "pqty", Kind::Qty, nullptr, true},
    {"輪數 ", "fccs", Kind::Text},
    {"最早 |廠製作 |開始日期 ", "plan_date", Kind::Date},
    {"最遲 |離廠日期 ", "cfwcrq", Kind::Date},
    {"制單 |製作 |時框(天)", "xc3", Kind::Number},
};
// The entry flagged true is no field of the row set. It becomes a label named ttlwo, which the
// click handler looks up by that name and fills from Query2.
constexpr HeadField kTrsWoFields[] = {{"廠 ", "tplant"},    {"工程號 ", "j_no"}, {"制單號 ", "j2_job"},
                                   {"客款號 ", "cstyle"}, {"制單總件數:  ", "ttlwo", true}};
// The order number keeps the name j2_job but takes its value from rwo, the number its caption
// announces.
constexpr HeadField kTrsRwoFields[] = {{"廠 ", "tplant"},
                                    {"工程號 ", "j_no"},
                                    {"客款號 ", "cstyle"},
                                    {"定色制單號 ", "j2_job", false, "rwo"},
                                    {"色碼 ", "acol"}};
constexpr HeadField kTrsProjectFields[] = {{"廠 ", "tplant"}, {"工程號 ", "j_no"}, {"工程總件數:  ", "pqty001", true}};

// The size-level prints.
constexpr Col kSkuWoLeading[] = {
    {"CWO", "rwo", Kind::Text},
    {"CWO|Qty", "pqty", Kind::Qty, nullptr, true},
    {"CWO Fty|Start date", "plan_date", Kind::Date},
    {"Clr|Code", "acol", Kind::Text},
    {"Size", "psiz", Kind::Text},
    {"1st QN|Start date", "cfksrq", Kind::Date},
    {"Last QN|Org. ex-fty|date", "cfwcrq", Kind::Date},
    {"CWO |work CT|(day)", "xc3", Kind::Number},
    {"Def 1st|CWO |work CT", "yszq", Kind::Number},
};
// pline and fccs are missing on purpose: the group header built in buildSkuPrints shows them once
// per fccs.
constexpr Col kSkuCwoLeading[] = {
    {"Size", "psiz", Kind::Text},
    {" QN |Qty", "pqty", Kind::Qty, nullptr, true},
    {"CWO Fty|Start date", "plan_date", Kind::Date},
    {"1st QN|Start date", "cfksrq", Kind::Date},
    {"Last QN|Org. ex-fty|date", "cfwcrq", Kind::Date},
    {"CWO |work CT|(day)", "xc3", Kind::Number},
    {"Default 1st|CWO |work CT", "yszq", Kind::Number},
};
constexpr HeadField kSkuWoFields[] = {{"Factory ", "tplant"},      {"Project ", "j_no"}, {"WO# ", "j2_job"},
                                   {"Cust Style ", "cstyle"},   {"Total WO Qty:  ", "ttlwo", true}};
constexpr HeadField kSkuCwoFields[] = {{"Factory ", "tplant"},
                                    {"Project ", "j_no"},
                                    {"Cust Style ", "cstyle"},
                                    {"CWO# ", "j2_job", false, "rwo"},
                                    {"Clr Code ", "acol"}};

// The WO supplement.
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
// Stands in for the flow columns on the supplement sheet. The fourth entry names the completion
// flag behind a column's tick; one flag may serve two columns, as cmp4 does for diff13 and diff14.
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

// Conditions of the typed keys, each bound: " and rwo=:x2" ...
class TrsConditions {
public:
    // The starting values take the first parameter numbers, and the SQL text that receives the
    // conditions must already use them. Starting with {tm} makes the first added condition :x2;
    // starting with {tm, wo} makes it :x3.
    explicit TrsConditions(const QVariantList& first) : values_(first) {}
    void add(const char* column, const QString& text)
    {
        // Append before numbering: the size after the append is the parameter's own number. With
        // {tm}, a typed rwo and a colour give " and rwo=:x2 and acol=:x3"; with rwo left blank,
        // the colour becomes :x2.
        values_ << text;
        sql_ += QStringLiteral(" and %1=:x%2").arg(QString::fromLatin1(column)).arg(values_.size());
    }
    void addIf(const char* column, const QString& text)
    {
        // A blank key adds neither text nor value, so the numbering stays without gaps and the
        // rows are not narrowed by that column.
        if (!text.isEmpty()) add(column, text);
    }
    QString sql() const { return sql_; }
    const QVariantList& values() const { return values_; }
private:
    QVariantList values_;
    QString sql_;
};

// A first row with a null tm counts as no rows. This keeps empty prints from starting and means
// the BeforePrint handlers have a stamp to look up.
bool trsHasRows(ClientDataSet& q) { return !q.IsEmpty() && !q.FieldByName(QStringLiteral("tm"))->IsNull(); }

// A null total prints as 0 rather than as an empty caption.
QString trsTotal(ClientDataSet& q, const char* field)
{
    Field* f = q.FieldByName(QString::fromLatin1(field));
    return f->IsNull() ? QStringLiteral("0") : f->AsString();
}

} // namespace

// The mode decides which reports exist and what they mean: ppReport1 is the plain WO print in the
// window, the size-level WO print in the Sku holder and the supplement in the third mode.
Tfrmtrsummary::Tfrmtrsummary(QWidget* parent, Mode mode) : TForm(parent, FormStyle::Normal), mode_(mode)
{
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    // All reports of the form share this one pipeline, so Query3 must hold the rows of the report
    // about to print. Flags and totals go through the other two data sets and leave its cursor
    // alone.
    pipe->setDataSet(Query3);
    if (mode == Mode::Sku)
        buildSkuPrints(pipe);
    else if (mode == Mode::Supplement)
        buildSupplement(pipe);
    else
        buildWindow(pipe);
}

void Tfrmtrsummary::buildWindow(DataPipeline* pipe)
{
    ui = new Ui::Tfrmtrsummary;
    ui->setupUi(this);
    // The order of these items is a contract with BitBtn1Click, which switches on the index: 0 and
    // 1 are colour orders, 2 and 3 work orders, 4 the project, and 1 and 3 include sizes.
    ui->rg01->setItems({QStringLiteral("定色制單(不含SKU)"), QStringLiteral("定色制單(含SKU)"), QStringLiteral("制單(不含SKU)"),
                        QStringLiteral("制單(含SKU)"), QStringLiteral("工程號")},
                       3);
    ui->rg01->setItemIndex(1);
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    // Only this report keeps the ticks that build returns, because its BeforePrint sets them for
    // the whole run. The two reports below discard theirs.
    woTicks_ = trsummary::build(*ppReport1, pipe,
                                {"制單交收流程摘要 (Transit Flow Summary)", nullptr, false, kTrsWoFields, kTrsWoLeading,
                                 trsummary::flowColumns(false), trsummary::flowTitles(false), "交收流程總件數", false});
    ppReport1->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("rwo"));
    ppReport1->BeforePrint = [this] {
        // Cleared before anything else, so that ticks of an earlier print cannot stay on when this
        // one returns early.
        woTicks_.clear();
        if (!trsHasRows(*Query3)) return;
        const QMap<QString, bool> t = trsummary::runTicks(*Query1, Query3->FieldByName(QStringLiteral("tm"))->Value());
        woTicks_.set(t);
        // The title follows the cmpi flag alone; a flag missing from the map reads as false and
        // gives "- WIP".
        ppReport1->Component<ReportLabel>(QStringLiteral("title001"))->Caption =
            t.value(QStringLiteral("cmpi")) ? QStringLiteral("- Complete") : QStringLiteral("- WIP");
    };

    ppReport2 = new Report(this, QStringLiteral("ppReport2"));
    trsummary::build(*ppReport2, pipe,
                     {"定色制單交收流程摘要 (Transit Flow Summary)", nullptr, false, kTrsRwoFields, kTrsRwoLeading,
                      trsummary::flowColumns(false), trsummary::flowTitles(false), "交收流程總件數", true});
    ppReport2->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("rwo"));

    ppReport3 = new Report(this, QStringLiteral("ppReport3"));
    trsummary::build(*ppReport3, pipe,
                     {"工程交收流程摘要 (Transit Flow Summary)", nullptr, false, kTrsProjectFields, kTrsProjectLeading,
                      trsummary::flowColumns(true), trsummary::flowTitles(false), "交收流程總件數", true});

    FormKit::wire(this, {{"BitBtn1", &Tfrmtrsummary::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

// The size-level prints of a WO (ppReport1) and of its CWOs (ppReport2).
void Tfrmtrsummary::buildSkuPrints(DataPipeline* pipe)
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    const trsummary::Layout wo{"WO Transit Flow Summary  -  SKU", nullptr, true, kSkuWoFields, kSkuWoLeading,
                               trsummary::flowColumns(true), trsummary::flowTitles(true), "Total Transit Qty", false};
    woTicks_ = trsummary::build(*ppReport1, pipe, wo);
    // Kept as a member because the window's click handler sets this caption from outside before it
    // calls Print.
    ttlwo = ppReport1->Component<ReportLabel>(QStringLiteral("ttlwo"));
    ppReport1->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("rwo"));
    // The flags of all sizes are loaded once as the print starts; the detail handler below then
    // only looks them up for each row.
    ppReport1->BeforePrint = [this] { readSizeTicks(); };
    ppReport1->Detail()->setObjectName(QStringLiteral("ppDetailBand1"));
    ppReport1->Detail()->BeforePrint = [this] { tickSizeRow(woTicks_); };

    ppReport2 = new Report(this, QStringLiteral("ppReport2"));
    const trsummary::Layout cwo{"CWO Transit Flow Summary  -  SKU", nullptr, true, kSkuCwoFields, kSkuCwoLeading,
                                trsummary::flowColumns(true), trsummary::flowTitles(true), "Total Transit Qty", false};
    cwoTicks_ = trsummary::build(*ppReport2, pipe, cwo);
    // Groups by fccs, where the WO print groups by rwo. The header repeats the line and QN that
    // the columns leave out, and the footer is hidden so the groups carry no subtotal band.
    ReportGroup* g = ppReport2->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("fccs"));
    ReportBand* gh = g->Header();
    gh->Height = 4;
    gh->addLabel(QStringLiteral("lline"), QStringLiteral("Line#:  "), 0, 0.3, 12, 3.5)->Font.setPointSizeF(7);
    gh->addDBText(QStringLiteral("gline"), QStringLiteral("pline"), 12, 0.3, 20, 3.5)->Font.setPointSizeF(7);
    gh->addLabel(QStringLiteral("lqn"), QStringLiteral("QN#:  "), 34, 0.3, 10, 3.5)->Font.setPointSizeF(7);
    gh->addDBText(QStringLiteral("gqn"), QStringLiteral("fccs"), 44, 0.3, 20, 3.5)->Font.setPointSizeF(7);
    g->Footer()->Visible = false;
    ppReport2->BeforePrint = [this] { readSizeTicks(); };
    ppReport2->Detail()->setObjectName(QStringLiteral("ppDetailBand3"));
    ppReport2->Detail()->BeforePrint = [this] { tickSizeRow(cwoTicks_); };
}

// The WO supplement sheet (ppReport1).
void Tfrmtrsummary::buildSupplement(DataPipeline* pipe)
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    const trsummary::Layout l{"WO Transit Flow Summary", "Supplement sheet of transit qty diff", true, kSupFields, kSupLeading,
                              kSupDiffs, trsummary::flowTitles(true), "Transit Qty Diff", false};
    woTicks_ = trsummary::build(*ppReport1, pipe, l);
    // Both totals are filled at different moments: ttlwo by the click handler, ttlloss by
    // prepareSupplement once the flags are known.
    ttlwo = ppReport1->Component<ReportLabel>(QStringLiteral("ttlwo"));
    ttlloss = ppReport1->Component<ReportLabel>(QStringLiteral("ttlloss"));
    ppReport1->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("rwo"));
    ppReport1->BeforePrint = [this] { prepareSupplement(); };
}

// Only buildWindow creates ui, so the holder modes depend on the pointer being null here, where
// delete does nothing.
Tfrmtrsummary::~Tfrmtrsummary() { delete ui; }

// The supplement holder goes with the window; the next window makes a new one.
void Tfrmtrsummary::FormClose(CloseAction& action)
{
    // Restricted to the window: a supplement holder running this on its own close would delete
    // itself in the middle of the call.
    if (mode_ == Mode::Window)
        delete frmtrsummary_1.get();
    action = CloseAction::Free;
}

// A new stamp and run on every click; the typed keys are bound as values.
void Tfrmtrsummary::BitBtn1Click()
{
    WaitCursor wait;
    const int index = ui->rg01->ItemIndex();
    const QString project = ui->Edit1->text(), wo = ui->Edit2->text(), rwo = ui->Edit3->text(),
                  colour = ui->Edit4->text();
    // Every row set and total below is bound to this stamp, which ties the prints to the run this
    // click generates.
    const QDateTime tm = NewRunStamp();
    const bool sizes = index == 1 || index == 3;
    Query1->Close();
    // For a project the typed WO is passed as blank, so text left over in that box does not reach
    // the run.
    Query1->ExecuteWith(sizes ? trsummary_sql::sql("genSku") : trsummary_sql::sql("gen"),
                        {project, index == 4 ? QString() : wo, tm});

    switch (index) {
    case 0: {
        TrsConditions c({tm});
        c.addIf("rwo", rwo);
        c.addIf("j2_job", wo);
        c.addIf("acol", colour);
        Query3->OpenWith(trsummary_sql::sql("rwoRows").arg(c.sql()), c.values());
        if (trsHasRows(*Query3)) ppReport2->Print();
        break;
    }
    case 1:
    case 3: {
        // The holder has its own data sets and pipeline, so the rows must be opened on h->Query3;
        // opening the window's Query3 would not feed these reports.
        Tfrmtrsummary2* h = CreateForm(frmtrsummary2, FormOwner::None, ShowAs::None);
        TrsConditions c({tm});
        if (index == 1) {
            c.addIf("rwo", rwo);
            c.addIf("j2_job", wo);
        } else {
            // Bound even when blank, unlike the colour order case. The total below binds the same
            // WO as its second value, so rows and total speak of one order.
            c.add("j2_job", wo);
        }
        c.addIf("acol", colour);
        h->Query3->OpenWith(trsummary_sql::sql("skuRows").arg(c.sql()), c.values());
        if (!trsHasRows(*h->Query3)) break;
        // The colour order print has no total in its header, so it can print without the Query2
        // step.
        if (index == 1) {
            h->ppReport2->Print();
            break;
        }
        TrsConditions t({tm, wo});
        t.addIf("acol", colour);
        h->Query2->OpenWith(trsummary_sql::sql("woTotal").arg(t.sql()), t.values());
        h->ttlwo->Caption = trsTotal(*h->Query2, "q1");
        h->ppReport1->Print();
        break;
    }
    case 2: {
        // Two sets are needed because the numbering differs: the row queries start with the stamp
        // alone, so the colour is :x2, while the total also binds the WO and has the colour at
        // :x3.
        TrsConditions c({tm});
        c.addIf("acol", colour);
        TrsConditions t({tm, wo});
        t.addIf("acol", colour);
        Query3->OpenWith(trsummary_sql::sql("woRows").arg(c.sql()), c.values());
        // No break when this is empty: the supplement has its own row set and is still tried. With
        // rows in both, one click gives two prints.
        if (trsHasRows(*Query3)) {
            Query2->OpenWith(trsummary_sql::sql("woTotal").arg(t.sql()), t.values());
            ppReport1->Component<ReportLabel>(QStringLiteral("ttlwo"))->Caption = trsTotal(*Query2, "q1");
            ppReport1->Print();
        }
        Tfrmtrsummary_1* h = CreateForm(frmtrsummary_1, FormOwner::None, ShowAs::None);
        h->Query3->OpenWith(trsummary_sql::sql("supplementRows").arg(c.sql()), c.values());
        if (!trsHasRows(*h->Query3)) break;
        h->Query2->OpenWith(trsummary_sql::sql("woTotal").arg(t.sql()), t.values());
        h->ttlwo->Caption = trsTotal(*h->Query2, "q1");
        // Must be set before Print, since prepareSupplement reads it as the report starts.
        h->loss = trsTotal(*h->Query2, "q2");
        h->ppReport1->Print();
        break;
    }
    case 4: {
        Query3->OpenWith(trsummary_sql::sql("projectRows"), {tm, project});
        if (!trsHasRows(*Query3)) break;
        TrsConditions t({tm, project});
        t.addIf("acol", colour);
        Query2->OpenWith(trsummary_sql::sql("projectTotal").arg(t.sql()), t.values());
        ppReport3->Component<ReportLabel>(QStringLiteral("pqty001"))->Caption = trsTotal(*Query2, "q1");
        ppReport3->Print();
        break;
    }
    // Any other index prints nothing, though the run above has already been executed.
    default: break;
    }
}

// Loads the flags of the whole run into sizeTicks_, keyed by rwo and psiz, for tickSizeRow to use.
// It runs from BeforePrint and takes the stamp from the current Query3 row.
void Tfrmtrsummary::readSizeTicks()
{
    sizeTicks_.clear();
    if (!Query3->Active() || Query3->IsEmpty()) return;
    Query1->OpenWith(trsummary_sql::sql("sizeFlags"), {Query3->FieldByName(QStringLiteral("tm"))->Value()});
    for (Query1->First(); !Query1->Eof(); Query1->Next()) {
        // The tab keeps the two parts apart: without it, order "A1" with size "2" and order "A"
        // with size "12" would share the key "A12". tickSizeRow must build its key the same way.
        QMap<QString, bool>& t = sizeTicks_[Query1->FieldByName(QStringLiteral("rwo"))->AsString() + QLatin1Char('\t')
                                        + Query1->FieldByName(QStringLiteral("psiz"))->AsString()];
        // Only the value 1 counts as complete. If a key comes twice, the later row overwrites the
        // flags of the earlier one.
        for (const char* f : {"cmp", "cmp1", "cmps", "cmp2", "cmp3", "cmp4", "cmpi"})
            t[QString::fromLatin1(f)] = Query1->FieldByName(QString::fromLatin1(f))->AsInteger() == 1;
    }
    Query1->Close();
}

// Runs for each detail row, setting the shared ticks from that row's flags. A row with no entry
// passes an empty map, and value() does not add the key to sizeTicks_.
void Tfrmtrsummary::tickSizeRow(trsummary::Ticks& t)
{
    t.set(sizeTicks_.value(Query3->FieldByName(QStringLiteral("rwo"))->AsString() + QLatin1Char('\t')
                       + Query3->FieldByName(QStringLiteral("psiz"))->AsString()));
}

// The run's ticks; the loss total only once every row is invoiced complete.
void Tfrmtrsummary::prepareSupplement()
{
    woTicks_.clear();
    if (!Query3->Active() || Query3->IsEmpty()) return;
    const QMap<QString, bool> t = trsummary::runTicks(*Query1, Query3->FieldByName(QStringLiteral("tm"))->Value());
    woTicks_.set(t);
    // With a loss of "12", a complete run shows 12 and an incomplete one "-"; a complete run with
    // no loss text shows 0. The dash tells "not final yet" apart from a true zero.
    ttlloss->Caption = t.value(QStringLiteral("cmpi")) ? (loss.isEmpty() ? QStringLiteral("0") : loss) : QStringLiteral("-");
}
