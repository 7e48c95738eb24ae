/*
 * Builds a landscape day report at run time from a member's column table and fills it while it
 * prints. The constructor joins the common lead columns with the member's own, lays out the
 * header, detail and summary bands from them and binds the pipeline to the dashboard's data
 * source. Before a detail row prints, the member's rules adjust its components; before the summary
 * prints, the day's statements run one after another on the dashboard's scratch datasets Query2
 * and Query3, and their results go into labels found by name. The names in the member's tables
 * must therefore match the components that build() creates.
 */
#include "analysis/workforce_balance/lbdayreport.h"

#include "analysis/workforce_balance/Tfrmwkf.h"
#include "analysis/workforce_balance/Tfrmwkf01.h"
#include "analysis/workforce_balance/Tfrmwkf02.h"
#include "analysis/workforce_balance/Tfrmwkf1.h"
#include "analysis/workforce_balance/Tfrmwkf2.h"
#include "analysis/workforce_balance/lbday_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"

#include <array>
#include <map>

namespace lbday {

QVariant Row::v(const char* field) const
{
    // Without a pipeline this is an invalid QVariant, which counts as null: n() turns it into 0
    // and toString() into an empty text.
    return p ? p->Value(QString::fromLatin1(field)) : QVariant();
}

double Row::n(const char* field) const
{
    // Null and 0 look the same to callers from here on. The detail rules count on it, since they
    // calculate with fields that may be empty.
    const QVariant x = v(field);
    return x.isNull() ? 0.0 : x.toDouble();
}

void setText(ReportComponent& c, const QString& text)
{
    // A component of another kind is left as it is, so a rule that sets text has an effect only on
    // a label, not on a database text.
    if (auto* l = qobject_cast<ReportLabel*>(&c)) l->Caption = text;
}

void boldWhenUnbalanced(ReportComponent& c, const Row& r)
{
    // A null lb reads as 0 and is bold as well. The flag is set both ways because the same
    // component serves row after row.
    c.Font.setBold(r.n("lb") == 0);
}

// Green above the default efficiency, black equal, red below; null counts 0.
static QColor against(double value, double target)
{
    return value > target ? QColor(Qt::darkGreen) : value < target ? QColor(Qt::red) : QColor(Qt::black);
}

void effColour(ReportComponent& c, const Row& r)
{
    // The target here is the row's own eff1, whereas the summary compares avg4 with avg3 and its
    // two percentages with fixed targets.
    c.FontColor = against(r.n("eff2"), r.n("eff1"));
}

// eff1 x (bwf + bwfs + mwflb + mwfs) / gsdtrs; a row without a default workforce shows 0.
void lbChange(ReportComponent& c, const Row& r)
{
    const double g = r.n("gsdtrs");
    // Example: gsdtrs 20, the four workforce fields together 18 and eff1 85 give (1 - 2/20) x 85 =
    // 76.5. The test on g keeps the division from running on 0. The averagesStd statement repeats
    // this formula for avg6, so a change here has to be made there too, or the rows and their
    // average no longer agree.
    const double v = g > 0 ? (1.0 - (g - (r.n("bwf") + r.n("bwfs") + r.n("mwflb") + r.n("mwfs"))) / g) * r.n("eff1") : 0.0;
    setText(c, FormatFloat(QStringLiteral("0.00"), v));
}

void phase(ReportComponent& c, const Row& r)
{
    setText(c, r.v("lflag").toString());
}

void machineShortage(ReportComponent& c, const Row& r)
{
    const double d = r.n("gsdmdiff");
    // Only a real shortage shows as a number: gsdmttl 10 with gsdmdiff -2 prints -2. A surplus, an
    // exact match or a row without machines prints the dashes.
    setText(c, r.n("gsdmttl") > 0 && d < 0 ? FormatFloat(QStringLiteral("#0"), d) : QStringLiteral("--"));
}

// ---- layout helpers of the subsystem's reports

QFont arial(double pt, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                   double pt, bool bold, TextAlign align)
{
    // The height follows the font size: 6 pt gives 6/2.5 + 0.6 = 3.0, and 14 pt gives 6.2.
    // AutoSize is switched off below so that the given width holds and the alignment has room to
    // work in.
    ReportLabel* l = b->add<ReportLabel>(name, left, top, width, pt / 2.5 + 0.6);
    l->Caption = caption;
    l->Font = arial(pt, bold);
    l->Alignment = align;
    l->AutoSize = false;
    return l;
}

ReportLine* rule(ReportBand* b, double x, double top, double height)
{
    auto* l = b->add<ReportLine>(QString(), x, top, 0.3, height);
    l->LinePosition = ReportLine::LeftEdge;
    return l;
}

ReportLine* hrule(ReportBand* b, double x, double top, double width)
{
    auto* l = b->add<ReportLine>(QString(), x, top, width, 0.3);
    l->LinePosition = ReportLine::TopEdge;
    return l;
}

namespace {

constexpr double kWidth = 279.9;        // the frames
constexpr double kHeadTop = 14.0;       // the heading frame
// Room for six rows of kHeadRow. A column's group levels and its heading lines share these rows,
// so together they may not be more than six, or the text runs out of the frame.
constexpr double kHeadHeight = 18.0;
constexpr double kHeadRow = 3.0;
const QColor kShade(201, 250, 214);
const QColor kYellow(239, 243, 184);
const QColor kMaroon(128, 0, 0);



// "name" (filled by the summary) or "name=text" (fixed).
ReportLabel* fixedLabel(ReportBand* b, const QString& spec, double left, double top, double width)
{
    // Only the first equals sign splits, so a fixed text may contain more of them. Without one the
    // whole spec is the name and the caption stays empty until the summary sets it.
    const qsizetype eq = spec.indexOf(QLatin1Char('='));
    return label(b, eq < 0 ? spec : spec.left(eq), eq < 0 ? QString() : spec.mid(eq + 1), left, top, width, 6, true,
                 TextAlign::Right);
}

void paint(ReportComponent* c, unsigned look)
{
    // The flags are tested in turn and the last one wins: Red over Maroon over Blue. For the
    // background Shade wins over Yellow, and Transparent has to go off or the colour would not
    // show.
    if (look & Blue) c->FontColor = Qt::blue;
    if (look & Maroon) c->FontColor = kMaroon;
    if (look & Red) c->FontColor = Qt::red;
    if (look & (Shade | Yellow)) {
        c->Transparent = false;
        c->Color = look & Shade ? kShade : kYellow;
    }
}

// The line code's and the current efficiency's texts keep their old names.
QString dbName(const QString& field)
{
    // Creation in build() and the lookup for BlankZero both go through this function, so the names
    // agree. The comparison is case-sensitive, as the column tables write field names in capitals.
    if (field == QLatin1String("PLINE")) return QStringLiteral("ppDBText2");
    if (field == QLatin1String("EFF2")) return QStringLiteral("ppDBText20");
    return QStringLiteral("ppDBText_") + field;
}

// The first character decides what a detail or pre entry means: a capital is a dataset field, @ a
// fixed text, and other characters the name of an empty label that a rule fills. Such label names
// must therefore not start with a capital. Null and empty text are no field.
bool isField(const char* s) { return s && *s && QChar::fromLatin1(*s).isUpper(); }



} // namespace

const QStringList& tipLines()
{
    // The targets in items 6 and 7, 97 and 82.45, also stand as numbers in step 15 of the summary,
    // where they choose the colours. Change both places together.
    static const QStringList kTip = {
    QStringLiteral("TIP"),
    QStringLiteral("\u03A6     1) 1st column of \"Line\" has Bold wording means Line balancing is inactive."),
    QStringLiteral("        2) *TTL is line dependent and not QN dependent."),
    QStringLiteral("          If @line has more than 1 QNs, the figure of TTL is based on weighted average of said line instead of by QN figure's accumulation."),
    QStringLiteral("        3) Total on-hold sect hr = Curr gr ttl sect hr minus curr net ttl sect hr."),
    QStringLiteral("        4) Capacity Utilization % = 100 - [(Total On-hold Section Hr + Total Linkage Time) divided by default total sect hr from current line work calendar %] ."),
    QStringLiteral("        5) Productivity efficiency % = Curr line eff % times Capacity Utilization %."),
    QStringLiteral("        6) Target Capacity Utilization % : -       SL = 97 %      KB = 97 % "),
    QStringLiteral("        7) Target Productivity efficiency % = Target Capacity Utiliation % times Target Default Line efficiency % = 97% x 85% = 82.45%"),
};
    return kTip;
}

const QStringList& trapLines()
{
    static const QStringList kTrap = {
    QStringLiteral("TRAP"),
    QStringLiteral(" #     1) BN's used sect hr. should be well manage to indicate the time frame of short period but not for long period, to put additional WF from MWF pool and/or Mc to eliminate the bottleneck."),
};
    return kTrap;
}

// The columns every member starts with: line, QN and section hours.
static std::vector<Column> leadColumns(const char* sect, bool cst)
{
    // The first six columns hold texts and the hours start at index 6. build() relies on this: it
    // ends the *TTL counts before column 6 and right-aligns numbers only from there on, so a
    // column added or removed among the first six shifts both. A total written as sum:FIELD:format
    // is added up by the band itself; another name, such as gr01, is a label that summary() fills.
    std::vector<Column> c = {
        {{}, {"Line  "}, 9, "PLINE", nullptr, Once, nullptr, nullptr, nullptr, 0, 0},
        {{}, {"Project"}, 11, "J_NO", nullptr, 0, nullptr, nullptr, nullptr, 0, 0},
        {{}, {"Cust Style "}, 18, "CSTYLE", nullptr, 0, "FLAG6", nullptr, nullptr, 0, 0},
        {{}, {"RWO "}, 10, "QNO", nullptr, 0, nullptr, nullptr, nullptr, 0, 0},
        {{}, {"QN # "}, 11, "FCCS", nullptr, 0, nullptr, nullptr, nullptr, 0, 0},
        {{}, {"Clr ", "Code "}, 6, "ACOL", nullptr, 0, nullptr, nullptr, nullptr, 0, 0},
        {{sect}, {"Default ", "(Gr) "}, 8, "P1", "0.0", Once, nullptr, "gr01", nullptr, 0, 0},
        {{sect}, {"Curr ", "(Gr) "}, 8, "P1", "0.0", Once, nullptr, "gr02", nullptr, 0, 0},
        {{sect}, {"Curr ", "(Net) "}, 8, "ASECT", "0.0", Shade, nullptr, "sum:ASECT:0.0", nullptr, 0, 0},
    };
    // It comes directly after the other hour columns and carries the same group text, so the
    // heading above them stretches over it.
    if (cst) c.push_back({{sect}, {"CsT", "(Used) "}, 8, "CSECT", "0.00", Blue, nullptr, "sum:CSECT:0.00", nullptr, Blue, 0});
    return c;
}

TfrmwkfLb::TfrmwkfLb(QWidget* parent, const Member& member)
    : TForm(parent), member_(member), columns_(leadColumns(member.sectGroup, member.cstColumn))
{
    // The member's columns must be in place before build(), which creates the components from this
    // list, and bindTo() must come last because it needs the pipeline that build() creates.
    columns_.insert(columns_.end(), member.columns.begin(), member.columns.end());
    build();
    bindTo(frmwkf.get());
}

void TfrmwkfLb::bindTo(Tfrmwkf* dashboard)
{
    // With null the pipeline loses its data source, and summary() returns before it touches a
    // dataset.
    dash_ = dashboard;
    ppDBPipeline1->setDataSource(dashboard ? dashboard->DataSource1 : nullptr);
}

Tfrmwkf* TfrmwkfLb::dashboard() const { return dash_.data(); }

void TfrmwkfLb::build()
{
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->setPipeline(ppDBPipeline1);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    // The page variable in the header prints the page together with the number of pages, which is
    // known only after a first pass.
    r->Passes = PassSetting::TwoPass;
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.showMaximized();
        p.setZoomPercent(100);
    };
    // The group prints nothing itself, as its header and footer have height 0. It exists so that
    // the columns marked Once start afresh when PLINE changes.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("PLINE"));
    g->Header()->Height = 0;
    g->Footer()->Height = 0;
    r->Footer()->Height = 5.6;

    std::vector<BandColumn> list;
    for (const Column& c : columns_) list.push_back({QString(), c.width, QString(), false});
    // Headings, detail cells and summary cells all take their positions from this one layout,
    // which keeps a column in line through the bands.
    const BandColumns cols(list, kWidth);
    const size_t n = columns_.size();
    auto colText = [](const char* s) { return QString::fromUtf8(s); };

    // header: titles, selection, headings
    ReportBand* h = r->Header();
    r->setBandName(BandKind::Header, QStringLiteral("ppHeaderBand1"));
    h->Height = 36.2;
    label(h, QStringLiteral("title001"), QStringLiteral("Talvex ---- Workshop LB "), 0, 0.5, 88, 14, true, TextAlign::Right);
    label(h, QStringLiteral("ppLabel1"), QStringLiteral("(WF/Mc) "), 88, 2.0, 18, 10, true, TextAlign::Center);
    label(h, QStringLiteral("ppLabel2"), QStringLiteral("Vs LE Dashboard "), 106, 0.5, 46, 14, true);
    label(h, QStringLiteral("title002"), QString::fromUtf8(member_.subtitle), 152, 1.2, 127, 12, true);
    label(h, QStringLiteral("ppLabel3"), QStringLiteral("Factory"), 0, 8.5, 12, 8, true);
    label(h, QStringLiteral("fty001"), QStringLiteral("SL"), 12, 8.5, 16, 8, true);
    label(h, QStringLiteral("ppLabel4"), QStringLiteral("Workshop"), 30, 8.5, 15, 8, true);
    label(h, QStringLiteral("shop001"), QStringLiteral("SL"), 45, 8.5, 16, 8, true);
    label(h, QStringLiteral("ppLabel5"), QStringLiteral("As at date "), 63, 8.5, 18, 8, true);
    label(h, QStringLiteral("dt001"), QStringLiteral("2007-01-01"), 81, 8.5, 24, 8, true);
    label(h, QStringLiteral("ppLabel6"), QStringLiteral("Printed On "), 190, 8.5, 18, 8);
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 208, 8.5, 34, 4);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy-mm-dd hh:nn");
    when->Font = arial(8);
    label(h, QStringLiteral("ppLabel7"), QStringLiteral("Page "), 248, 8.5, 9, 8);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 257, 8.5, 22.9, 4);
    page->VarType = ReportSystemVariable::PageSetDesc;
    page->Font = arial(8);
    auto* frame = h->add<ReportShape>(QStringLiteral("ppShape1"), 0, kHeadTop, kWidth, kHeadHeight);
    frame->Pen = true;

    // Counts the group levels from the top and stops at the first empty one, so a column must fill
    // its levels without a gap. The result is also the number of rows its heading lines move down.
    auto levels = [&](size_t i) {
        int k = 0;
        while (k < 3 && columns_[i].group[k]) ++k;
        return k;
    };
    // Compares the texts and not the pointers, since equal literals need not share an address. A
    // missing group matches nothing, not even another missing one.
    auto sameGroup = [&](size_t a, size_t b, int level) {
        const char* x = columns_[a].group[level];
        const char* y = columns_[b].group[level];
        return x && y && QByteArray(x) == QByteArray(y);
    };
    // group headings over their runs of columns, a rule under each
    for (int level = 0; level < 3; ++level) {
        for (size_t i = 0; i < n;) {
            // Finds the end of the run of columns under one heading. Below the top level the
            // parent must match too: with groups A/S, A/S and B/S the second level gets two
            // headings S, one over the first two columns and one over the third.
            size_t j = i + 1;
            if (!columns_[i].group[level]) { i = j; continue; }
            while (j < n && sameGroup(i, j, level) && (level == 0 || sameGroup(i, j, level - 1))) ++j;
            const double left = cols.left(i), width = cols.left(j - 1) + cols.width(j - 1) - left;
            const double top = kHeadTop + 0.3 + level * kHeadRow;
            label(h, QStringLiteral("grp%1_%2").arg(level).arg(i), colText(columns_[i].group[level]), left, top, width, 6,
                  false, TextAlign::Center);
            hrule(h, left, top + kHeadRow, width);
            i = j;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const Column& c = columns_[i];
        // Heading lines begin below the column's own groups. With one group and the two lines
        // "Curr " and "(Net) " they stand at 14.3 + 3 = 17.3 and at 20.3.
        const int first = levels(i);
        for (int k = 0; k < 4 && c.head[k]; ++k)
            label(h, QStringLiteral("head%1_%2").arg(i).arg(k), colText(c.head[k]), cols.left(i) + 0.3,
                  kHeadTop + 0.3 + (first + k) * kHeadRow, cols.width(i) - 0.6, 6, false, TextAlign::Center);
        // The left edge of the first column is already drawn by the frame.
        if (i == 0) continue;
        // The rule between two columns starts below the headings they share, or it would cut
        // through them. With one shared level it begins at 17.0 and is 15.0 high, down to the foot
        // of the frame.
        int shared = 0;
        while (shared < 3 && sameGroup(i - 1, i, shared)) ++shared;
        const double top = kHeadTop + shared * kHeadRow;
        rule(h, cols.left(i), top, kHeadHeight - (top - kHeadTop));
    }

    // detail: one row per dashboard row
    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    d->Height = 3.4;
    for (size_t i = 0; i < n; ++i) {
        const Column& c = columns_[i];
        double left = cols.left(i) + 0.3, width = cols.width(i) - 0.6;
        if (c.pre) {
            const QString pre = colText(c.pre);
            // The leading part gets at most 40 % of the cell and no more than 3.0 for a fixed sign
            // or 6.0 otherwise. A cell of 17.4 would give 6.0 to the leading part, as 40 % is
            // 6.96, and leave 11.4 for the main text.
            const double w = std::min(width * 0.4, pre.startsWith(QLatin1Char('@')) ? 3.0 : 6.0);
            if (pre.startsWith(QLatin1Char('@'))) {
                label(d, QStringLiteral("fix%1").arg(i), pre.mid(1), left, 0.2, w, 6);
            } else if (isField(c.pre)) {
                ReportDBText* t = d->addDBText(dbName(pre), pre, left, 0.2, w, 2.9);
                t->Font = arial(6);
            } else {
                label(d, pre, QString(), left, 0.2, w, 6);
            }
            left += w;
            width -= w;
        }
        // Stays null for a column without a detail entry, which then has only its heading and
        // summary cells.
        ReportComponent* main = nullptr;
        if (!c.detail) {
        } else if (isField(c.detail)) {
            const QString f = colText(c.detail);
            ReportDBText* t = d->addDBText(dbName(f), f, left, 0.2, width, 2.9, colText(c.format));
            // A repeated value prints once per line. The reset group matters when two neighbouring
            // lines have the same value, say P1 of 10: without it the second line would stay
            // blank.
            if (c.look & Once) {
                t->SuppressRepeatedValues = true;
                t->SuppressResetGroup = g;
            }
            main = t;
        } else if (c.detail[0] == '@') {
            main = label(d, QStringLiteral("fix%1").arg(i), colText(c.detail + 1), left, 0.2, width, 6);
        } else {
            main = label(d, colText(c.detail), QString(), left, 0.2, width, 6);
        }
        if (main) {
            main->Font = arial(6);
            main->Height = 2.9;
            // A cell counts as a number when it has a format or is not a dataset field, such as a
            // label that a rule fills.
            const bool number = c.format || !isField(c.detail);
            if (number && i > 5) main->Alignment = TextAlign::Right;
            paint(main, c.look);
        }
    }
    rule(d, 0, 0, 3.4);
    rule(d, kWidth, 0, 3.4);
    // Inside the rows only the borders between top-level groups are ruled. Columns without a group
    // each get a rule, because sameGroup() is false for them.
    for (size_t i = 1; i < n; ++i)
        if (!sameGroup(i - 1, i, 0)) rule(d, cols.left(i), 0, 3.4);
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };

    // summary: *TTL, W/Ave and the day's figures, the memos
    ReportBand* s = r->Summary();
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand1"));
    s->Height = 80.4;
    s->add<ReportShape>(QStringLiteral("ppShape2"), 0, 0.5, kWidth, 13.0);
    hrule(s, 0, 4.8, kWidth);
    hrule(s, 0, 9.1, kWidth);
    label(s, QStringLiteral("ppLabel10"), QStringLiteral("*TTL "), 0.5, 1.0, 8, 6, true);
    // Starts at 8.5 and ends 0.5 before the first hours column, whose total stands on the same
    // row.
    label(s, QStringLiteral("ttl001"), QString(), 8.5, 1.0, cols.left(6) - 9, 6, true);
    label(s, QStringLiteral("ppLabel11"), QStringLiteral("W/Ave "), 0.5, 5.3, 10, 6, true);
    for (size_t i = 0; i < n; ++i) {
        const Column& c = columns_[i];
        const double left = cols.left(i) + 0.3, width = cols.width(i) - 0.6;
        if (c.ttl) {
            const QString t = colText(c.ttl);
            ReportComponent* x;
            // The spec splits at its colons: sum:ASECT:0.0 becomes a calculation named sumASECT
            // over ASECT with the format 0.0. The format itself can therefore not contain a colon.
            if (t.startsWith(QLatin1String("sum:"))) {
                const QStringList p = t.split(QLatin1Char(':'));
                auto* calc = s->add<ReportDBCalc>(QStringLiteral("sum") + p[1], left, 1.0, width, 2.9);
                calc->DataField = p[1];
                calc->DisplayFormat = p[2];
                x = calc;
            } else {
                x = fixedLabel(s, t, left, 1.0, width);
            }
            x->Font = arial(6, true);
            x->Alignment = TextAlign::Right;
            paint(x, c.ttlLook);
        }
        if (c.ave) paint(fixedLabel(s, colText(c.ave), left, 5.3, width), c.aveLook);
    }
    for (const char* f : {"SECT", "MSECT"}) {
        auto* hidden = s->add<ReportDBCalc>(QStringLiteral("sum") + QLatin1String(f), 0, 1.0, 10, 2.9);
        hidden->DataField = QLatin1String(f);
        hidden->DisplayFormat = QStringLiteral("0.0");
        hidden->Visible = false;
    }
    label(s, QStringLiteral("ppLabel12"), QStringLiteral("Productivity eff %: "), 0.5, 9.6, 22, 6, true);
    label(s, QStringLiteral("peff001"), QString(), 22.5, 9.6, 10, 6, true);
    label(s, QStringLiteral("ttl002"), QString(), 34, 9.6, 160, 6, true);
    label(s, QStringLiteral("ppLabel13"), QStringLiteral("Capacity Utilization %: "), 196, 9.6, 26, 6, true);
    label(s, QStringLiteral("peff002"), QString(), 222, 9.6, 10, 6, true);
    label(s, QStringLiteral("ppLabel14"), QStringLiteral("Total MWF = "), 240, 9.6, 14, 6, true);
    label(s, QStringLiteral("ttlmwf001"), QString(), 254, 9.6, 20, 6, true);

    auto memo = [s](const QString& name, const QStringList& lines, double left, double top, double width, double height,
                    double pt, bool bold) {
        s->add<ReportShape>(name + QStringLiteral("Frame"), left, top, width, height);
        auto* m = s->add<ReportMemo>(name, left + 0.5, top + 0.5, width - 1, height - 1);
        m->Lines = lines;
        m->Font = arial(pt, bold);
        return m;
    };
    memo(QStringLiteral("ppMemo2"), tipLines(), 0, 15, 180, 44, 8, true);
    memo(QStringLiteral("ppMemo3"), trapLines(), 182, 15, kWidth - 182, 20, 8, true);
    auto* links = s->add<ReportMemo>(QStringLiteral("ppMemo1"), 0, 61, kWidth, 6);
    links->Font = arial(6);
    // The linkage list has one line per linkage found, so the memo grows with it and may break
    // across pages. It stands lowest in the band, where its growth pushes nothing aside.
    links->Stretch = true;
    links->KeepTogether = false;
    s->BeforePrint = [this] { ppSummaryBand1BeforePrint(); };
}

void TfrmwkfLb::ppDetailBand1BeforePrint()
{
    // Runs anew for each row on the same components, so a rule has to set its property in both
    // cases and not only switch it on; otherwise the state of one row carries over to the next. A
    // rule's component name must be one that build() has created.
    const Row row{ppDBPipeline1};
    for (const DetailRule& rl : member_.rules)
        rl.apply(*ppReport1->Component<ReportComponent>(QString::fromLatin1(rl.component)), row);
    // Visible is assigned from the test, which brings the cell back on the next row with a value.
    // A null field reads as 0 and is hidden as well.
    for (const Column& c : columns_)
        if ((c.look & BlankZero) && isField(c.detail))
            ppReport1->Component<ReportComponent>(dbName(QString::fromLatin1(c.detail)))->Visible = row.n(c.detail) != 0;
}

void TfrmwkfLb::ppSummaryBand1BeforePrint()
{
    guarded(this, [this] { summary(); });
}

namespace {

// Takes a missing field and a null value alike as 0, so callers can pass a null pointer for an
// empty result.
double num(const Field* f) { return !f || f->IsNull() ? 0.0 : f->AsFloat(); }

// The day's statements on the dashboard's scratch datasets: the day twice,
// then the loaded plant and workshop, bound.
struct Day {
    Tfrmwkf* dash;
    void open(ClientDataSet* q, const SqlText& t) const
    {
        // The two days fill :x1 and :x2. filterOf() appends the chosen plant and workshop behind
        // them and numbers its placeholders from 3, so the order of this list must match the
        // statement. With nothing chosen the list stays at two values.
        QVariantList values{dash->loaded.day, dash->loaded.day};
        q->OpenWith(t.arg(dash->filterOf(3, values)), values);
    }
    double value(ClientDataSet* q, const char* field) const { return num(q->FindField(QString::fromLatin1(field))); }
};

QString avgText(const Field* f)
{
    return FormatFloat(QStringLiteral("0.00"), num(f));
}

} // namespace

// Steps 1 to 16 of the summary band, as the member has them.
void TfrmwkfLb::summary()
{
    Tfrmwkf* dash = dash_.data();
    // Without the dashboard there are no scratch datasets, and the labels keep the captions they
    // were built with.
    if (!dash) return;
    const Day day{dash};
    ClientDataSet* q2 = dash->Query2;
    ClientDataSet* q3 = dash->Query3;
    Report* r = ppReport1;
    auto set = [r](const QString& name, const QString& text) { r->Component<ReportLabel>(name)->Caption = text; };
    // Asks whether the member has the label at all, whereas set() takes its label for granted. Use
    // this test before touching a label that only some members have.
    auto has = [r](const char* name) { return r->findChild<ReportLabel*>(QString::fromLatin1(name)) != nullptr; };

    // Step 1: counts
    day.open(q2, lbday_sql::sql("counts"));
    QString counts;
    const std::pair<const char*, const char*> pieces[] = {
        {"p2", "project:  "}, {"c1", "cust style:  "}, {"p1", "line:  "}, {"s4", "QN:  "}, {"s5", "Clr :  "}};
    for (const auto& [field, caption] : pieces) {
        const Field* f = q2->FieldByName(QString::fromLatin1(field));
        if (!q2->IsEmpty() && !f->IsNull())
            counts += QString::fromLatin1(caption) + QString::number(f->AsInteger()) + QStringLiteral("    ");
    }
    q2->Close();
    set(QStringLiteral("ttl001"), counts);

    // Step 2: per-line workforce; Step 3: per-line machines
    std::map<Total, double> t;
    // The statement returns one weighted average per line and the loop adds these up, so a line
    // with several QNs counts once. A line averaging 22 and another averaging 18 give a total of
    // 40, however many rows lie behind them.
    day.open(q3, lbday_sql::sql("lineWorkforce"));
    const std::pair<Total, const char*> lineFields[] = {
        {Total::Gsdtrs, "gsdtrs"}, {Total::Cwfttl, "cwfttl"}, {Total::Cwfdiff, "cwfdiff"}, {Total::Bwf, "bwf"},
        {Total::Bwfs, "bwfs"}, {Total::Bwfn, "bwfn"}, {Total::Bwfa, "bwfa"}, {Total::Bwfttl, "bwfttl"},
        {Total::Mwflb, "mwflb"}, {Total::Mwfttl, "mwfttl"}, {Total::Mwfttlc, "mwfttlc"}, {Total::Cwfttlc, "cwfttlc"},
        {Total::Cwfdiffc, "cwfdiffc"}};
    for (q3->First(); !q3->Eof(); q3->Next()) {
        // The map creates a missing total as 0, so no total needs a starting value, and one that
        // got no rows prints as 0.
        for (const auto& [total, field] : lineFields) t[total] += day.value(q3, field);
        // Only lines below 0 go into Negative, so a surplus elsewhere does not offset them: lines
        // at -2 and +3 give Negative -2, while Cwfdiff gives 1. With bwfa counted in, a line at -3
        // with bwfa 1 adds -2.
        const double diff = day.value(q3, "cwfdiff") + (member_.bwfaDifference ? day.value(q3, "bwfa") : 0.0);
        if (diff < 0) t[Total::Negative] += diff;
    }
    q3->Close();
    // Lines with asect hours and CsT-only rows come from separate statements with the same field
    // names, so one loop adds both into the same totals.
    for (const SqlText* text : {&lbday_sql::sql("lineMachines"), &lbday_sql::sql("cstMachines")}) {
        day.open(q3, *text);
        for (q3->First(); !q3->Eof(); q3->Next()) {
            const double gsdm = day.value(q3, "gsdm"), gsdmttl = day.value(q3, "gsdmttl");
            t[Total::Gsdm] += gsdm;
            t[Total::Gsdmttl] += gsdmttl;
            // Adds up shortages line by line, as a negative figure: gsdm 10 against gsdmttl 8 adds
            // -2. MachineDiff below is the net of both sums and may be 0 while a shortage remains.
            if (gsdmttl < gsdm) t[Total::Shortage] += gsdmttl - gsdm;
        }
        q3->Close();
    }
    // These three are derived from the finished sums, so they must come after both loops and
    // before the labels of step 5 read them.
    t[Total::MachineDiff] = t[Total::Gsdmttl] - t[Total::Gsdm];
    t[Total::CwfttlBwfa] = t[Total::Cwfttl] + t[Total::Bwfa];
    t[Total::CwfdiffBwfa] = t[Total::Cwfdiff] + t[Total::Bwfa];

    // Step 4: group section hours
    day.open(q3, lbday_sql::sql("groupHours"));
    double gr = 0;
    // The statement selects distinct pairs of line and p1, so a line with several QNs of the same
    // p1 adds its hours once.
    for (q3->First(); !q3->Eof(); q3->Next()) gr += day.value(q3, "p1");
    q3->Close();
    set(QStringLiteral("gr01"), FormatFloat(QStringLiteral("0.0"), gr));
    set(QStringLiteral("gr02"), FormatFloat(QStringLiteral("0.0"), gr));

    // Step 5: the *TTL labels
    for (const TotalLabel& l : member_.totals)
        set(QString::fromLatin1(l.label), FormatFloat(QString::fromLatin1(l.format), t[l.total]));

    // Step 6: linkage time of the day, from the row the report stands on (the last)
    ReportMemo* links = r->Component<ReportMemo>(QStringLiteral("ppMemo1"));
    // Assigns a fresh list instead of adding to the old one, so printing the band again does not
    // repeat the linkage lines.
    links->Lines = {QStringLiteral("Linkage Time(LT):")};
    double linkage = 0;
    const Row last{ppDBPipeline1};
    const QString lastLine = last.v("pline").toString();
    const QDate lastDay = last.v("dt1").toDate();
    const QString lastPlant = last.v("tplant").toString();
    // An empty report has no last row and so no line to look up; the memo then keeps just its
    // title and the linkage time stays 0.
    if (!lastLine.isEmpty()) {
        q2->OpenWith(lbday_sql::sql("daySections"), {lastLine, lastDay});
        // Without a calendar row the limit is 0, and the second half of linkageQns then finds only
        // rows whose cfwcjs is below 0.
        const double daySect = q2->IsEmpty() ? 0.0 : num(q2->Fields(0));
        q2->Close();
        QVariantList values{lastDay, lastDay, lastDay, daySect};
        const QString first = dash->filterOf(5, values);
        // The second filter's numbers start behind whatever the first one appended to the four
        // fixed values. With plant and workshop chosen the list holds 6 values and this starts at
        // 5 + 2 = 7; with only one chosen it starts at 6, with none at 5. The two calls must stay
        // in this order, before the statement is opened.
        const QString second = dash->filterOf(5 + int(values.size()) - 4, values);
        q2->OpenWith(lbday_sql::sql("linkageQns").arg(first, second), values);
        for (q2->First(); !q2->Eof(); q2->Next()) {
            // Query2 keeps its place in the list of QNs while Query3 is opened and closed for each
            // of them, so the two datasets cannot be swapped for one.
            q3->OpenWith(lbday_sql::sql("linkage"),
                         {q2->FieldByName(QStringLiteral("pline"))->AsString(), q2->FieldByName(QStringLiteral("seq"))->AsInteger(), lastDay});
            if (!q3->IsEmpty() && !q3->FieldByName(QStringLiteral("ltc_d"))->IsNull()) {
                const double ltc = q3->FieldByName(QStringLiteral("ltc_d"))->AsFloat();
                // The mark comes from lst1, or is c when that is null; an x anywhere in flag3
                // overrides both.
                QString mark = q3->FieldByName(QStringLiteral("lst1"))->IsNull() ? QStringLiteral("c")
                                                                                  : q3->FieldByName(QStringLiteral("lst1"))->AsString();
                const Field* flag3 = q3->FieldByName(QStringLiteral("flag3"));
                if (!flag3->IsNull() && flag3->AsString().contains(QLatin1Char('x'))) mark = QStringLiteral("x");
                auto date = [q3](const char* f) {
                    const Field* x = q3->FieldByName(QString::fromLatin1(f));
                    return x->IsNull() ? QString() : FormatDateTime(QStringLiteral("yy/MM/dd"), x->AsDate());
                };
                auto hours = [q3](const char* f) { return FormatFloat(QStringLiteral("0.0"), num(q3->FieldByName(QString::fromLatin1(f)))); };
                linkage += ltc;
                // With line A1, ltc_d 2.5 and mark c the text begins "A1:  LTc = 2.5 sect hr",
                // followed by the start and end in brackets. A null date leaves its place blank,
                // and null hours print as 0.0.
                links->Lines << q2->FieldByName(QStringLiteral("pline"))->AsString() + QStringLiteral(":  LT") + mark + QStringLiteral(" = ")
                                    + FormatFloat(QStringLiteral("0.0"), ltc) + QStringLiteral(" sect hr") + QStringLiteral("  (from ")
                                    + date("cfwcrq") + QStringLiteral("  ") + hours("cfwcjs") + QStringLiteral(" sect hr")
                                    + QStringLiteral("  to ") + date("ltc_ksrq") + QStringLiteral("  ") + hours("ltc_ksjs")
                                    + QStringLiteral(" sect hr)");
            }
            q3->Close();
        }
        q2->Close();
    }

    // Step 7: the W/Ave row
    day.open(q2, *member_.averages);
    double avg3 = 0, avg4 = 0;
    for (const AverageLabel& l : member_.averageLabels) {
        const Field* f = q2->IsEmpty() ? nullptr : q2->FieldByName(QString::fromLatin1(l.alias));
        set(QString::fromLatin1(l.label), avgText(f));
    }
    if (!q2->IsEmpty()) {
        // Copied out before the dataset closes, because the colour of avg004 is chosen after that.
        // On a day of CsT-only rows both are null and read as 0, which gives black.
        avg3 = num(q2->FieldByName(QStringLiteral("avg3")));
        avg4 = num(q2->FieldByName(QStringLiteral("avg4")));
    }
    q2->Close();
    // Step 8: avg004 against avg003
    if (has("avg004")) r->Component<ReportLabel>(QStringLiteral("avg004"))->FontColor = against(avg4, avg3);
    // the machine shortage average
    if (member_.shortageLabel) {
        day.open(q2, lbday_sql::sql("shortageAverage"));
        // The statement averages only rows with a shortage. On a day without one it still returns
        // a row, whose value is null, and the label shows 0.00.
        const Field* f = q2->IsEmpty() ? nullptr : q2->Fields(0);
        set(QString::fromLatin1(member_.shortageLabel),
            !f || f->IsNull() ? QStringLiteral("0.00") : FormatFloat(QString::fromLatin1(member_.shortageFormat), f->AsFloat()));
        q2->Close();
    }
    // Step 9: CsT efficiency
    if (member_.cstEfficiency) {
        day.open(q2, lbday_sql::sql("cstEfficiency"));
        set(QStringLiteral("avg005"), avgText(q2->IsEmpty() ? nullptr : q2->Fields(0)));
        q2->Close();
    }
    // Step 10: efficiency inputs
    day.open(q2, lbday_sql::sql("efficiency"));
    // s1 is the efficiency weighted by asect, and s2 the net section hours of the same rows. Both
    // are kept until step 15, after several other statements have used the dataset.
    const double eff = q2->IsEmpty() ? 0.0 : num(q2->FieldByName(QStringLiteral("s1")));
    const double net = q2->IsEmpty() ? 0.0 : num(q2->FieldByName(QStringLiteral("s2")));
    q2->Close();
    // Step 11: the negative difference's average
    day.open(q2, *member_.negative);
    {
        // negativeStd and negativeOpt pick only rows below 0, so their average prints with a
        // minus, for example -2.5 as -2.50.
        const Field* f = q2->IsEmpty() ? nullptr : q2->Fields(0);
        set(QStringLiteral("diff001"), !f || f->IsNull() ? QStringLiteral("0.00") : FormatFloat(QStringLiteral("+#0.00;-#0.00"), f->AsFloat()));
    }
    q2->Close();
    // Step 12: on-hold hours; Step 13: default hours
    day.open(q2, lbday_sql::sql("onHold"));
    const double onHold = q2->IsEmpty() ? 0.0 : num(q2->Fields(0));
    q2->Close();
    day.open(q2, lbday_sql::sql("defaultHours"));
    double defaultHours = 0;
    // Distinct pairs of line and tsect are added up, so a line's calendar hours are not multiplied
    // by the number of its QNs.
    for (q2->First(); !q2->Eof(); q2->Next()) defaultHours += day.value(q2, "tsect");
    q2->Close();
    // Step 14
    set(QStringLiteral("ttl002"), QStringLiteral("Total on-hold sect hr = ") + FormatFloat(QStringLiteral("0.0"), onHold)
                                      + QStringLiteral("    Total Linkage Time = ") + FormatFloat(QStringLiteral("0.0"), linkage)
                                      + QStringLiteral("    Default ttl sect hr from current line work calendar = ")
                                      + FormatFloat(QStringLiteral("0.0"), defaultHours));
    // Step 15: productivity efficiency and capacity utilisation
    ReportLabel* peff1 = r->Component<ReportLabel>(QStringLiteral("peff001"));
    ReportLabel* peff2 = r->Component<ReportLabel>(QStringLiteral("peff002"));
    if (defaultHours > 0) {
        // Example: efficiency 85, net hours 90 and default hours 100 give a utilisation of 90 and
        // a productivity of 85 x 90 / 100 = 76.5, both below their targets and so red.
        const double productivity = eff * net / defaultHours, utilisation = net * 100 / defaultHours;
        peff1->Caption = FormatFloat(QStringLiteral("0.00"), productivity);
        peff1->FontColor = against(productivity, 82.45);
        peff2->Caption = FormatFloat(QStringLiteral("0.00"), utilisation);
        peff2->FontColor = against(utilisation, 97);
    } else {
        // Without default hours there is nothing to divide by. Both figures show 0.00 in red, the
        // colour a result of 0 would get against its target.
        for (ReportLabel* l : {peff1, peff2}) {
            l->Caption = QStringLiteral("0.00");
            l->FontColor = Qt::red;
        }
    }
    // Step 16: the mobile workforce pool of the last row's plant
    q2->OpenWith(lbday_sql::sql("mobilePool"), {lastPlant});
    set(QStringLiteral("ttlmwf001"), q2->IsEmpty() ? QStringLiteral("0") : QString::number(q2->Fields(0)->AsInteger()));
    q2->Close();
}

} // namespace lbday

void releaseLbDayForms()
{
    // Covers the four report forms only; the dashboard frmwkf, whose data they print, is not
    // touched here.
    frmwkf1.release();
    frmwkf2.release();
    frmwkf01.release();
    frmwkf02.release();
}
