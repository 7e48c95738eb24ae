/*
 * Lays report components onto bands and fills them later by name. The layout functions create
 * labels with fixed names and often empty captions; fillIdentity and summaryDiffs look those names
 * up, so the matching layout must already be on the same report. transitSummary builds the grid
 * and hands back its bands for further texts. StagePeriods works apart from the report: it runs
 * the stage calculations under its own stamp and turns the resulting dates into start and finish
 * texts.
 */
#include "transit/flows/sheetkit.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "transit/flows/flows_sql.h"
#include "platform/data/runstamp.h"
#include "transit/stages/stages_sql.h"

namespace sheetkit {

QString two(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

// 'yy/MM/dd' of a date later than the empty date, else empty.
QString shortDay(Field* f)
{
    if (f->IsNull())
        return QString();
    const QDate d = f->AsDateTime().date();
    return d > kZeroDate ? FormatDateTime(QStringLiteral("yy/MM/dd"), d) : QString();
}

// The name is the handle by which later code finds the label to fill it. AutoSize is off so that a
// caption set later keeps the width given here, which right and centre alignment rely on.
ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double x, double y, double w,
                   double h, double pt, bool bold, TextAlign align)
{
    ReportLabel* l = b->addLabel(name, caption, x, y, w, h);
    l->Font = QFont(QStringLiteral("Arial"));
    l->Font.setPointSizeF(pt);
    l->Font.setBold(bold);
    l->Alignment = align;
    l->AutoSize = false;
    return l;
}

ReportDBText* field(ReportBand* b, const QString& name, const QString& fieldName, double x, double y, double w,
                    ReportPipeline* p, TextAlign align)
{
    ReportDBText* t = b->addDBText(name, fieldName, x, y, w, 4);
    t->Font = QFont(QStringLiteral("Arial"), 7);
    t->Alignment = align;
    t->DataPipeline = p;
    return t;
}

// The sum starts again with each group g; a null g, as trsummary's build passes, gives one total
// for the whole report.
ReportDBCalc* total(ReportBand* b, const QString& name, const QString& fieldName, double x, double y, double w,
                    ReportPipeline* p, ReportGroup* g)
{
    auto* c = b->add<ReportDBCalc>(name, x, y, w, 4);
    c->Font = QFont(QStringLiteral("Arial"), 7);
    c->Font.setBold(true);
    c->Alignment = TextAlign::Right;
    c->DataPipeline = p;
    c->DataField = fieldName;
    c->ResetGroup = g;
    c->DisplayFormat = QStringLiteral("0");
    return c;
}

ReportCheckBox* tick(ReportBand* b, const QString& name, const QString& fieldName, double x, double y,
                     ReportPipeline* p)
{
    auto* c = b->add<ReportCheckBox>(name, x + 1.5, y + 0.5, 3, 3);
    c->DataPipeline = p;
    c->DataField = fieldName;
    return c;
}

ReportSystemVariable* sysvar(ReportBand* b, const QString& name, ReportSystemVariable::VarKind k, double x,
                             double y, double w, const QString& format)
{
    auto* v = b->add<ReportSystemVariable>(name, x, y, w, 4);
    v->Font = QFont(QStringLiteral("Arial"), 7);
    v->VarType = k;
    v->DisplayFormat = format;
    return v;
}

// "Tick ", a ticked box, Represent "Complete", "/ Blank ", an empty box, Represent "Incomplete".
void legend(ReportBand* b, double x, double y)
{
    // Each piece has a fixed offset from x, so widening one text means moving those after it; the
    // legend ends at x + 50 + 28 = x + 78.
    label(b, QStringLiteral("lgTick"), QStringLiteral("Tick "), x, y, 7);
    auto* on = b->add<ReportCheckBox>(QStringLiteral("lgOn"), x + 7, y + 0.5, 3, 3);
    on->Checked = true;
    label(b, QStringLiteral("lgComplete"), QStringLiteral("Represent \"Complete\" "), x + 11, y, 25);
    label(b, QStringLiteral("lgBlank"), QStringLiteral("/ Blank "), x + 36, y, 10);
    b->add<ReportCheckBox>(QStringLiteral("lgOff"), x + 46, y + 0.5, 3, 3);
    label(b, QStringLiteral("lgIncomplete"), QStringLiteral("Represent \"Incomplete\" "), x + 50, y, 28);
}

ReportMemo* tipMemo(ReportBand* b, double x, double y)
{
    auto* m = b->add<ReportMemo>(QStringLiteral("ppMemoTip"), x, y, 80, 8);
    m->Font = QFont(QStringLiteral("Arial"), 7);
    m->Lines = {QStringLiteral("TIP"), QStringLiteral("Φ      (p) = Planning    (C) = Picked & Confirmed")};
    return m;
}

// The header lines of both sheets: identity texts named as the labels are filled.
void identityLines(ReportBand* h, bool summary, const QString& colour)
{
    // Each empty label here is filled by fillIdentity under the same name. The lines stand at 9
    // and 14 and end at 18, between transitSummary's title, which ends at 7, and its headings,
    // which start at 20.
    double y = 9;
    label(h, QStringLiteral("l_fty"), QStringLiteral("Factory"), 0, y, 12);
    label(h, QStringLiteral("fty"), QString(), 12, y, 14);
    label(h, QStringLiteral("l_line"), QStringLiteral("Line"), 28, y, 8);
    label(h, QStringLiteral("line"), QString(), 36, y, 16);
    label(h, QStringLiteral("l_jno"), QStringLiteral("Project"), 54, y, 12);
    label(h, QStringLiteral("jno"), QString(), 66, y, 30);
    label(h, QStringLiteral("l_cstyle"), QStringLiteral("Cust Style"), 98, y, 16);
    label(h, QStringLiteral("cstyle"), QString(), 114, y, 40);
    if (summary) {
        label(h, QStringLiteral("l_asat"), QStringLiteral("As at date  "), 180, y, 18);
        sysvar(h, QStringLiteral("asat"), ReportSystemVariable::PrintDate, 198, y, 20, QStringLiteral("yyyy/MM/dd"));
    }
    label(h, QStringLiteral("l_printed"), QStringLiteral("Printed On"), 230, y, 16);
    sysvar(h, QStringLiteral("printed"), ReportSystemVariable::PrintDate, 246, y, 24, QStringLiteral("yyyy/MM/dd"));
    y = 14;
    label(h, QStringLiteral("l_qn"), QStringLiteral("QN#  "), 0, y, 10);
    label(h, QStringLiteral("qn"), QString(), 10, y, 80);
    // A colour caption passed in wins over both defaults.
    label(h, QStringLiteral("l_acol"),
          !colour.isEmpty() ? colour : summary ? QStringLiteral("Color Code") : QStringLiteral("ERP Clr cde"), 98, y, 16);
    label(h, QStringLiteral("acol"), QString(), 114, y, 16);
    label(h, QStringLiteral("l_scqty"), QStringLiteral("QN Qty"), 134, y, 12);
    label(h, QStringLiteral("scqty"), QString(), 146, y, 20);
    label(h, QStringLiteral("l_page"), QStringLiteral("Page"), 230, y, 10);
    sysvar(h, QStringLiteral("pageNo"), ReportSystemVariable::PageNo, 240, y, 8);
    label(h, QStringLiteral("l_of"), QStringLiteral("/"), 248, y, 3);
    sysvar(h, QStringLiteral("pageCount"), ReportSystemVariable::PageCount, 251, y, 8);
}

// Block 1 of both summaries: the QN's dates.
void dateBlock(ReportBand* s, bool summary)
{
    // The first of each pair is the label name fillIdentity looks up, so a rename has to be made
    // in both places. The values end at 6 + 4 = 10, above the period rows that transitSummary
    // starts at 12.
    const std::pair<const char*, const char*> items[] = {
        {"cplan", "CWO Fty Start Date"}, {"yqlcrq", "CWO Ex-fty Date"},    {"xc3", "CWO Work CT"},
        {"cfksrq", "QN Start Date"},     {"tzlcrq", "QN Org. Ex-fty Date"},
        {"yszq", summary ? "Default 1st CWO Work CT" : "Default 1st CWO Fty Work CT"}};
    double x = 0;
    for (const auto& [name, caption] : items) {
        label(s, QStringLiteral("l_") + QString::fromLatin1(name), QString::fromLatin1(caption), x, 2, 30);
        label(s, QString::fromLatin1(name), QString(), x, 6, 30);
        x += 40;
    }
}

// Each label is looked up by name and written at once, so both identityLines and dateBlock must
// have been laid on r before. id.found is not looked at; a default identity prints empty texts.
void fillIdentity(Report& r, const QnIdentity& id, bool withCwo)
{
    auto set = [&r](const char* name, const QString& text) {
        r.Component<ReportLabel>(QString::fromLatin1(name))->Caption = text;
    };
    set("fty", id.plant);
    set("line", id.line);
    set("jno", id.project);
    set("cstyle", id.style);
    // With job A, cwo B, rwo C and fccs D the line reads "A - B - C - D", or "A - C - D" without
    // the CWO. An empty part keeps its separators.
    QStringList qn{id.job};
    if (withCwo)
        qn << id.cwo;
    qn << id.rwo << id.fccs;
    set("qn", qn.join(QStringLiteral(" - ")));
    set("acol", id.colour);
    set("scqty", id.quantity);
    set("cplan", id.cplan);
    set("cfksrq", id.cfksrq);
    set("tzlcrq", id.tzlcrq);
    set("yqlcrq", id.yqlcrq);
    set("xc3", id.xc3);
    set("yszq", id.yszq);
}

std::pair<QString, QString> period(ClientDataSet& q)
{
    return {shortDay(q.FieldByName(QStringLiteral("dt1"))), shortDay(q.FieldByName(QStringLiteral("dt2")))};
}

StagePeriods::StagePeriods(const QString& line, int seq)
    : line_(line), seq_(seq), stamp_(NewRunStamp()), q_(std::make_unique<ClientDataSet>())
{
}

// Defined here because the header only forward-declares ClientDataSet, and unique_ptr needs the
// complete type to delete it.
StagePeriods::~StagePeriods() = default;

// Runs the stage's calculation unless its kind is already in computed_, reads the dates it left
// under the stamp, then blanks the finish if the stage is not done. One dataset serves all steps,
// so each open replaces the result before it.
std::pair<QString, QString> StagePeriods::get(Stage stage, int last)
{
    ClientDataSet& q = *q_;
    if (stage == Sewing) {
        if (!computed_.contains(QLatin1Char('s'))) {
            q.ExecuteWith(stages_sql::sql("calcSewDays"), {line_, seq_, stamp_});
            // Noted only after the call returns, so a calculation that throws is tried again next
            // time.
            computed_ += QLatin1Char('s');
            ++runs_;
        }
        // Sewing has no slot range, so last is ignored here.
        q.OpenWith(flows_sql::sql("sewPeriod"), {line_, seq_, stamp_});
        auto p = period(q);
        Field* end = q.FieldByName(QStringLiteral("dt2"));
        // A last day of today still counts as running; the finish shows from the day after.
        if (!end->IsNull() && end->AsDateTime().date() >= QDate::currentDate())
            p.second.clear();
        return p;
    }
    struct Range {
        char kind;
        int first, last;
        const SqlText* open;
    };
    // Indexed by Stage, so the rows must keep the enum's order. The sewing row only holds the
    // place, since that stage has returned above. Picked and Transit1 share kind '1': one calcDt
    // run serves both, told apart by slots 101 to 110 and 201 to 210.
    static const Range ranges[] = {{'1', 101, 110, &flows_sql::sql("openCmp")},  {'1', 201, 210, &flows_sql::sql("openCmp1")},
                                  {'s', 0, 0, nullptr},                          {'2', 301, 320, &flows_sql::sql("openCmp2")},
                                  {'3', 401, 405, &flows_sql::sql("openCmp3")}, {'4', 501, 503, &flows_sql::sql("openCmp4")}};
    const Range& g = ranges[stage];
    const QString kind(QLatin1Char(g.kind));
    if (!computed_.contains(kind)) {
        q.ExecuteWith(flows_sql::sql("calcDt"), {line_, seq_, stamp_, kind});
        computed_ += kind;
        ++runs_;
    }
    // A nonzero last narrows the slots read: get(Picked, 105) reads 101 to 105, get(Picked) 101 to
    // 110. The check for open work below does not take it into account.
    q.OpenWith(flows_sql::sql("period"), {line_, seq_, stamp_, kZeroDate, g.first, last ? last : g.last, kind});
    auto p = period(q);
    // p already holds the texts, so q can be reused. A row returned here means work is still open,
    // and the finish is blanked.
    q.OpenWith(*g.open, {line_, seq_});
    if (!q.IsEmpty())
        p.second.clear();
    return p;
}

namespace {
constexpr double kSumSize = 14, kSumW = 12.5, kSumTickW = 7;
double sumX(int i) { return kSumSize + i * kSumW; }   // quantity column i
} // namespace

SummaryBands transitSummary(Report& r, ReportPipeline* pipe, const SummaryLayout& l, const QString& memo)
{
    r.Orientation = QPageLayout::Landscape;
    r.setMargins(6.35);
    r.Passes = PassSetting::TwoPass;
    r.setPipeline(pipe);
    r.setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand1"));
    const int n = int(l.columns.size());
    const double ticksX = kSumSize + n * kSumW;

    ReportBand* h = r.Header();
    h->Height = 40;
    label(h, QStringLiteral("title"), QStringLiteral("Qty Note Transit Summary"), 0, 0, 120, 7, 14, true);
    const double y0 = 20;
    for (const SummaryFlow& f : l.flows)
        label(h, QStringLiteral("h_flow%1").arg(f.first), QString::fromLatin1(f.caption), sumX(f.first), y0, 2 * kSumW, 4,
              7, true);
    label(h, QStringLiteral("h_size"), QStringLiteral("Size  "), 0, y0 + 4, kSumSize);
    // Heading line t stands at 24 + 4 * t, so the band height of 40 has room for four lines per
    // column; "A|B" prints at 24 and 28.
    for (int i = 0; i < n; ++i) {
        const QStringList titles = QString::fromLatin1(l.columns[i].titles).split(QLatin1Char('|'));
        for (int t = 0; t < titles.size(); ++t)
            label(h, QStringLiteral("h_%1_%2").arg(i).arg(t), titles[t], sumX(i), y0 + 4 + 4 * t, kSumW, 4, 6.5, false,
                  TextAlign::Right);
    }
    legend(h, ticksX, y0);
    for (int i = 0; i < int(l.ticks.size()); ++i)
        label(h, QStringLiteral("h_tick%1").arg(i), QString::fromLatin1(l.ticks[i].caption), ticksX + i * kSumTickW,
              y0 + 8, kSumTickW, 4, 5.5, false, TextAlign::Center);

    // The group breaks when seq changes, so the rows of one QN have to arrive together or its
    // total is split.
    ReportGroup* g = r.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("seq"));
    ReportBand* d = r.Detail();
    d->Height = 4.5;
    field(d, QStringLiteral("db_psiz"), QStringLiteral("psiz"), 0, 0, kSumSize, pipe, TextAlign::Left);
    for (int i = 0; i < n; ++i)
        field(d, QStringLiteral("db_%1").arg(i), QString::fromLatin1(l.columns[i].field), sumX(i), 0, kSumW - 1, pipe);
    for (int i = 0; i < int(l.ticks.size()); ++i)
        tick(d, QStringLiteral("cb_%1").arg(i), QString::fromLatin1(l.ticks[i].field), ticksX + i * kSumTickW, 0, pipe);

    ReportBand* f = g->Footer();
    f->Height = 10;
    f->setObjectName(QStringLiteral("ppGroupFooterBand3"));
    label(f, QStringLiteral("g_total"), QStringLiteral("Total"), 0, 0.5, kSumSize, 4, 7, true);
    for (int i = 0; i < n; ++i)
        total(f, QStringLiteral("s_%1").arg(i), QString::fromLatin1(l.columns[i].field), sumX(i), 0.5, kSumW - 1, pipe, g);
    // This caption takes column 3, so a Diff label for that column would print on top of it.
    label(f, QStringLiteral("g_diff"), QStringLiteral("Diff"), sumX(3), 5, kSumW - 1, 4, 7, true, TextAlign::Right);
    for (int i = 0; i < n; ++i)
        if (l.columns[i].diff)
            label(f, QString::fromLatin1(l.columns[i].diff), QString(), sumX(i), 5, kSumW - 1, 4, 7, true, TextAlign::Right);

    ReportBand* s = r.Summary();
    s->Height = 44;
    label(s, QStringLiteral("l_period"), QStringLiteral("Flow Period : "), 0, 12, 22);
    // Four periods to a row: i = 5 goes to x = 22 + 1 * 66 = 88 and y = 12 + 5 = 17. Three rows,
    // at 12, 17 and 22, fit above the tip box at 28.
    for (int i = 0; i < int(l.periods.size()); ++i) {
        const double x = 22 + (i % 4) * 66, y = 12 + (i / 4) * 5;
        const QString stem = QString::fromLatin1(l.periods[i].stem);
        label(s, QStringLiteral("l_") + stem, QString::fromLatin1(l.periods[i].caption), x, y, 25);
        label(s, QStringLiteral("l_") + stem + QStringLiteral("01"), QStringLiteral("Start"), x + 25, y, 8);
        label(s, stem + QStringLiteral("01"), QString(), x + 33, y, 13);
        label(s, QStringLiteral("l_") + stem + QStringLiteral("02"), QStringLiteral("Finish"), x + 46, y, 8);
        label(s, stem + QStringLiteral("02"), QString(), x + 54, y, 13);
    }
    tipMemo(s, 0, 28);
    auto* notes = s->add<ReportMemo>(memo, 90, 28, 180, 8);
    notes->Font = QFont(QStringLiteral("Arial"), 7);
    notes->Stretch = true;
    return {h, f, s};
}

// Reads the totals as they stand, so it has to run when those of the current QN are complete. It
// starts at column 1, as column 0 has nothing to its left.
void summaryDiffs(Report& r, const SummaryLayout& l)
{
    for (int i = 1; i < int(l.columns.size()); ++i) {
        if (!l.columns[i].diff)
            continue;
        const double here = r.Component<ReportDBCalc>(QStringLiteral("s_%1").arg(i))->Value();
        const double left = r.Component<ReportDBCalc>(QStringLiteral("s_%1").arg(i - 1))->Value();
        // Totals of 80 here and 100 to the left give "-20"; a fraction is cut off towards zero.
        r.Component<ReportLabel>(QString::fromLatin1(l.columns[i].diff))->Caption = QString::number(qint64(here - left));
    }
}

} // namespace sheetkit
