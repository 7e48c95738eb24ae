/*
 * Builds the line calendar prints from a column description and fills their cells. build() lays
 * out header and detail from a Shape, and the other layout helpers add total lines at the same
 * column positions. The parts are tied together by component names made of a line prefix, an
 * underscore and the column key, such as d_line or fw_ottl, which set(), calc() and showColumn()
 * use to find them again. Figures come from cached queries in BandQueries or from per-line groups
 * in LineFigures, and travel as n1 to n14 in the order of kFigure. Layout has to be finished
 * before any cell is filled.
 */
#include "masterdata/linecalendar/prints/calprint.h"

#include "masterdata/common/mdreport.h"
#include "masterdata/linecalendar/prints/lcprint_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"

#include <QApplication>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace calprint {

namespace {

// Row height for a font size in points: 8 pt gives 8 * 0.42 + 0.6 = 3.96.
double lineHeight(double pt) { return pt * 0.42 + 0.6; }

QString formatOf(const Col& c)
{
    // A column's own format wins over the one for its kind; text columns end with an empty format.
    if (c.format)
        return QLatin1String(c.format);
    switch (c.kind) {
    case Kind::Date: return QStringLiteral("yyyy/MM/dd");
    case Kind::Int: return QStringLiteral("0");
    case Kind::Sect: return QStringLiteral("0.0");
    case Kind::Pct: return QStringLiteral("0.00");
    case Kind::Diff: return QStringLiteral("+0.0;-0.0");
    case Kind::Text: break;
    }
    return QString();
}

TextAlign alignOf(const Col& c)
{
    return c.kind == Kind::Text || c.kind == Kind::Date ? TextAlign::Left : TextAlign::Right;
}

void fontOf(ReportComponent* x, double pt, bool bold)
{
    x->Font = QFont(QStringLiteral("Arial"));
    x->Font.setPointSizeF(pt);
    x->Font.setBold(bold);
}

} // namespace

// Adds the widths before the column: with widths 10, 20 and 15 the third starts at 30. An unknown
// key gives the full width of all columns, not an error.
double Shape::left(const char* key) const
{
    double x = 0;
    for (const Col& c : cols) {
        if (qstrcmp(c.key, key) == 0)
            return x;
        x += c.width;
    }
    return x;
}

// The pointer leads into cols, so it holds only while that list is unchanged. Null means an
// unknown key; cells() and sums() use the result unchecked, so their keys must exist in the shape.
const Col* Shape::col(const char* key) const
{
    for (const Col& c : cols)
        if (qstrcmp(c.key, key) == 0)
            return &c;
    return nullptr;
}

// Both ends are included, and a null end runs to the last column. An end that comes before the
// start in column order gives an empty list.
QStringList keys(const Shape& s, const char* from, const char* to)
{
    QStringList l;
    bool in = false;
    for (const Col& c : s.cols) {
        if (qstrcmp(c.key, from) == 0)
            in = true;
        if (in)
            l << QLatin1String(c.key);
        if (to && qstrcmp(c.key, to) == 0)
            break;
    }
    return l;
}

ReportLabel* caption(ReportBand* b, const QString& name, const QString& text, double left, double top,
                     double width, double pt, bool bold)
{
    ReportLabel* l = b->addLabel(name, text, left, top, width, lineHeight(pt));
    fontOf(l, pt, bold);
    return l;
}

ReportMemo* memo(ReportBand* b, const QString& name, double left, double top, double width, double pt)
{
    auto* m = b->add<ReportMemo>(name, left, top, width, lineHeight(pt));
    fontOf(m, pt, false);
    // These two let a long text grow beyond the one-line height given above and carry on over a
    // page break.
    m->Stretch = true;
    m->KeepTogether = false;
    return m;
}

// Lays out from top to bottom: title and info line, optional span captions, column headings, a
// rule, then one detail row. Text is 0.8 narrower than its column, which keeps neighbours apart.
// The caller still has to fill the blank labels through set().
Report* build(QObject* owner, const QString& name, ReportPipeline* pipe, const QString& title,
              const std::vector<Info>& info, const Shape& s)
{
    Report* r = mdr::lineReport(owner, name, QPageLayout::Portrait, PassSetting::TwoPass, pipe);
    const double width = r->contentWidth();
    const double lh = lineHeight(s.pt);
    ReportBand* h = r->Header();

    ReportLabel* t = caption(h, QStringLiteral("title001"), title, 0, 0, width - 61, 9, true);
    t->Height = 5;
    caption(h, QStringLiteral("tst01"), QString(), width - 76, 4, 14, 7, true);
    mdr::printedAndPage(h, width, 0, QStringLiteral("Printed on"), QStringLiteral("Page"));
    caption(h, QStringLiteral("version"), QStringLiteral("Version: 2.6.0"), width - 60, 10, 40, 8);
    double x = 0;
    // Each entry becomes a fixed caption named with c_ and a blank value label under the plain
    // name. Caption width is estimated from its length: 6 characters give 6 * 1.45 + 1 = 9.7, and
    // the value starts right after it.
    for (const Info& i : info) {
        const double cw = double(qstrlen(i.caption)) * 1.45 + 1;
        caption(h, QStringLiteral("c_") + QLatin1String(i.name), QLatin1String(i.caption), x, 6.5, cw, 8);
        caption(h, QLatin1String(i.name), QString(), x + cw, 6.5, i.width, 8, true);
        x += cw + i.width + 2;
    }

    // Headings: the spans on their own line, then the columns' lines.
    const double headTop = 19;
    // A bar in a heading splits it into lines; the column with the most lines sets the height of
    // the whole heading block.
    int lines = 1;
    for (const Col& c : s.cols)
        lines = std::max<int>(lines, int(QString::fromUtf8(c.head).count(QLatin1Char('|'))) + 1);
    const double colTop = headTop + (s.spans.empty() ? 0 : lh);
    for (const Span& sp : s.spans) {
        // A span reaches from the left edge of its first column to the right edge of its last, so
        // both keys must be in the shape.
        const double l = s.left(sp.first), rgt = s.left(sp.last) + s.col(sp.last)->width;
        ReportLabel* c = caption(h, QStringLiteral("s_") + QLatin1String(sp.first), QLatin1String(sp.caption), l, headTop,
                                 rgt - l, s.pt, true);
        c->Alignment = TextAlign::Center;
        auto* u = h->add<ReportLine>(QStringLiteral("su_") + QLatin1String(sp.first), l + 0.5, headTop + lh - 0.2,
                                     rgt - l - 1, 0.2);
        u->PenWidthMm = 0.15;
    }
    double cx = 0;
    for (const Col& c : s.cols) {
        const QStringList parts = QString::fromUtf8(c.head).split(QLatin1Char('|'));
        for (int i = 0; i < parts.size(); ++i) {
            // The first line is named h_key and lower ones h_key_1, h_key_2; showColumn() relies
            // on this pattern.
            const QString n = QStringLiteral("h_") + QLatin1String(c.key) + (i ? QStringLiteral("_%1").arg(i) : QString());
            // Lower lines of a heading sit at the bottom of the heading block.
            const double top = colTop + (lines - parts.size() + i) * lh;
            // With two heading lines in the block, a one-line heading gets offset 2 - 1 + 0 = 1
            // and so stands on the lower line.
            ReportLabel* l = caption(h, n, parts[i], cx, top, c.width - 0.8, s.pt, true);
            l->Alignment = alignOf(c);
        }
        cx += c.width;
    }
    h->Height = colTop + lines * lh + 1.2;
    auto* rule = h->add<ReportLine>(QStringLiteral("h_rule"), 0, h->Height - 0.6, cx, 0.3);
    rule->PenWidthMm = 0.25;

    ReportBand* d = r->Detail();
    d->Height = lh + 0.3;
    cx = 0;
    for (const Col& c : s.cols) {
        const QString n = QStringLiteral("d_") + QLatin1String(c.key);
        ReportComponent* x = nullptr;
        // A column without a field gets an empty label under the same d_ name, to be filled by
        // code for each row. Only columns with a field become database texts, which
        // blankRepeatGroup() needs.
        if (c.field && *c.field)
            x = d->addDBText(n, QLatin1String(c.field), cx, 0, c.width - 0.8, lh, formatOf(c));
        else
            x = d->addLabel(n, QString(), cx, 0, c.width - 0.8, lh);
        fontOf(x, s.pt, false);
        x->Alignment = alignOf(c);
        cx += c.width;
    }
    return r;
}

// Adds blank labels under the given columns, named line_key, for set() to fill later.
void cells(ReportBand* b, const Shape& s, const QString& line, double top, const QStringList& keys, bool bold)
{
    for (const QString& k : keys) {
        const QByteArray key = k.toLatin1();
        const Col* c = s.col(key.constData());
        ReportLabel* l = caption(b, line + QLatin1Char('_') + k, QString(), s.left(key.constData()), top, c->width - 0.8,
                                 s.pt, bold);
        l->Alignment = alignOf(*c);
    }
}

// Like cells(), but each component calculates its value from the column's field, so the column
// must have one. The calculation starts afresh with the given group.
void sums(ReportBand* b, const Shape& s, const QString& line, double top, const QStringList& keys, ReportGroup* group,
          ReportDBCalc::CalcKind kind, bool bold)
{
    for (const QString& k : keys) {
        const QByteArray key = k.toLatin1();
        const Col* c = s.col(key.constData());
        auto* x = b->add<ReportDBCalc>(line + QLatin1Char('_') + k, s.left(key.constData()), top, c->width - 0.8,
                                       lineHeight(s.pt));
        x->DBCalcType = kind;
        x->DataField = QLatin1String(c->field);
        x->DisplayFormat = QStringLiteral("0.0");
        x->ResetGroup = group;
        x->Alignment = TextAlign::Right;
        fontOf(x, s.pt, bold);
    }
}

// Creates the chain from dataset to source to pipeline and hands the first two back through the
// reference parameters. All three get the same owner, so the caller must not delete them
// separately.
DataPipeline* rowPipeline(QObject* owner, ClientDataSet*& rows, DataSource*& source)
{
    rows = new ClientDataSet(owner, QStringLiteral("ClientDataSet3"));
    source = new DataSource(owner, QStringLiteral("DataSource2"));
    source->setDataSet(rows);
    auto* pipe = new DataPipeline(owner, QStringLiteral("ppBDEPipeline1"));
    pipe->setDataSource(source);
    return pipe;
}

// Prints a repeated value once per group. The group header has no height, so the group adds no
// line of its own; it serves to show the values again when the field changes. Each key must belong
// to a column built with a field, as a plain label is not found as a database text.
ReportGroup* blankRepeatGroup(Report* r, const QString& name, const QString& field, const QStringList& keys)
{
    ReportGroup* g = r->addGroup(name, field);
    g->Header()->Height = 0;
    for (const QString& k : keys) {
        auto* t = r->Component<ReportDBText>(QStringLiteral("d_") + k);
        t->SuppressRepeatedValues = true;
        t->SuppressResetGroup = g;
    }
    return g;
}

// One line made of a caption, calculated totals and blank labels. A key belongs in either summed
// or labels: in both, it would put two components with one name in the same place.
void totalLine(ReportBand* b, const Shape& s, const QString& line, const QString& text, double captionWidth,
               double top, const QStringList& summed, const QStringList& labels, ReportGroup* group,
               ReportDBCalc::CalcKind kind)
{
    caption(b, line + QStringLiteral("_caption"), text, 0, top, captionWidth, s.pt, true);
    sums(b, s, line, top, summed, group, kind, true);
    cells(b, s, line, top, labels, true);
}

void set(Report* r, const QString& name, const QString& text)
{
    // Band handlers fill the same cells row after row: found once.
    static QHash<QPair<const Report*, QString>, QPointer<ReportLabel>> found;
    // The guarded pointer turns null when its label is destroyed, so a new report at the same
    // address causes a fresh search instead of using a dead label. The name must exist in the
    // report, since the caption is assigned without a check.
    QPointer<ReportLabel>& l = found[qMakePair(static_cast<const Report*>(r), name)];
    if (!l)
        l = r->Component<ReportLabel>(name);
    l->Caption = text;
}

// The tail finds the heading, detail and total cells of a column, the head its lower heading
// lines: for ottl, h_ottl, d_ottl and fw_ottl by the tail, h_ottl_1 by the head. Other columns
// keep their places, so hiding one leaves its space empty.
void showColumn(Report* r, const QString& key, bool visible)
{
    const QString tail = QLatin1Char('_') + key;
    const QString head = QStringLiteral("h_") + key + QLatin1Char('_');
    for (ReportComponent* c : r->findChildren<ReportComponent*>()) {
        const QString n = c->objectName();
        if (n.endsWith(tail) || n.startsWith(head))
            c->Visible = visible;
    }
}

double calc(Report* r, const QString& name)
{
    return r->Component<ReportDBCalc>(name)->Value();
}

QString sect(double v) { return FormatFloat(QStringLiteral("0.0"), v); }
QString sect(const QVariant& v) { return sect(value(v).value_or(0)); }
QString diff(double v) { return FormatFloat(QStringLiteral("+0.0;-0.0"), v); }
QString two(double v) { return FormatFloat(QStringLiteral("0.00"), v); }

// A missing side gives a plain 0.0 without a sign, not the other side's value.
QString diffOf(const QVariant& a, const QVariant& b)
{
    const std::optional<double> x = value(a), y = value(b);
    return x && y ? diff(*x - *y) : sect(0.0);
}

// Percentage by which d lies above or below b: 90 against 100 gives 90 * 100 / 100 - 100 = -10.00.
// A missing, zero or negative base gives dashes, which also avoids dividing by zero; a missing d
// counts as 0 and gives -100.00.
QString against(const std::optional<double>& d, const std::optional<double>& b)
{
    if (!b || *b <= 0)
        return QStringLiteral("--");
    return two(d.value_or(0) * 100 / *b - 100);
}

// Keeps null apart from zero: null, invalid and non-numeric values all come back empty, and
// callers choose what to show for them.
std::optional<double> value(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

QString dateText(const DateEdit* e)
{
    return e->isEmpty() ? QString() : e->text();
}

bool openRows(ClientDataSet* rows, const SqlText& text, const QDate& from, const QDate& to, const SqlCriteria& c)
{
    // The two dates are bound first and the criteria's values after them, so the statement's
    // parameters must follow that order. A first row without a plant counts as no result.
    rows->OpenWith(text.arg(c.text()), QVariantList{from, to} + c.values());
    return !rows->IsEmpty() && !rows->FieldByName(QStringLiteral("tplant"))->IsNull();
}

QDate openFrom() { return QDate(1900, 1, 1); }
QDate openTo() { return QDate(9999, 12, 31); }

SqlCriteria Filter::criteria(int first, bool withLine, bool withPlant, bool withShop) const
{
    // Empty filter fields add no condition, so they match everything. Text and values are built
    // together, in the order line, plant, shop.
    SqlCriteria c(first);
    if (withLine && !line.isEmpty())
        c.add(QStringLiteral("line="), line);
    if (withPlant && !plant.isEmpty())
        c.add(QStringLiteral("tplant="), plant);
    if (withShop && !shop.isEmpty())
        c.add(QStringLiteral("tshop="), shop);
    return c;
}

namespace {
// The separator keeps argument lists apart that would otherwise join to the same text, such as
// "a", "bc" and "ab", "c".
QString queryKey(const QString& sql, const QVariantList& args)
{
    QString key = sql;
    for (const QVariant& a : args)
        key += QLatin1Char('\x1f') + a.toString();
    return key;
}
} // namespace

// Answers a repeated question from the cache, so data changed after the first call is not seen by
// this object. Only the first row is read, under lower-case column names; an empty result is
// cached too and is not queried again.
Figures BandQueries::one(const QString& sql, const QVariantList& args)
{
    const QString key = queryKey(sql, args);
    auto it = cache_.constFind(key);
    if (it != cache_.cend())
        return *it;
    Figures f;
    // one() and notes() share this dataset, so everything is copied out before it is closed.
    q_->OpenWith(sql, args);
    if (!q_->IsEmpty())
        for (int i = 0; i < q_->FieldCount(); ++i)
            f.v.insert(q_->Fields(i)->FieldName().toLower(), q_->Fields(i)->Value());
    q_->Close();
    cache_.insert(key, f);
    return f;
}

Figures BandQueries::week(const QDate& from, const QDate& to, const SqlCriteria& c)
{
    QVariantList args{from, to};
    args += c.values();
    return one(lcprint_sql::sql("figures").arg(c.text()), args);
}

// Same caching as one(), in a separate store, with one text per row in query order.
QStringList BandQueries::notes(const QString& sql, const QVariantList& args)
{
    const QString key = queryKey(sql, args);
    auto it = notes_.constFind(key);
    if (it != notes_.cend())
        return *it;
    QStringList l;
    q_->OpenWith(sql, args);
    for (q_->First(); !q_->Eof(); q_->Next()) {
        l << q_->FieldByName(QStringLiteral("line"))->AsString() + QStringLiteral("  ")
                + FormatDateTime(QStringLiteral("yy/MM/dd"), q_->FieldByName(QStringLiteral("date1"))->AsDate())
                + QStringLiteral(": ") + q_->FieldByName(QStringLiteral("note"))->AsString();
        // Keeps the windows responsive during a long list. Whatever the events start runs while q_
        // is still open on the current row.
        QApplication::processEvents();
    }
    q_->Close();
    notes_.insert(key, l);
    return l;
}


void shiftLines(ReportBand* h, double top)
{
    struct L { const char* name; const char* text; double x; double w; };
    const L labels[] = {
        {"sl1", "Day Shift   1  From", 0, 24},    {"sj01", nullptr, 24, 30},  {"sl3", "OT From", 56, 11},
        {"sj03", nullptr, 67, 30},               {"sl5", "Lunch Time", 99, 15}, {"sj05", nullptr, 114, 30},
        {"sl2", "  2  From", 0, 24},             {"sj001", nullptr, 24, 30}, {"sl4", "OT From", 56, 11},
        {"sj003", nullptr, 67, 30},              {"sl6", "Lunch Time", 99, 15}, {"sj005", nullptr, 114, 30},
    };
    int i = 0;
    for (const L& l : labels) {
        // The table holds two lines of six labels: entries 0 to 5 get 0 / 6 = 0, entries 6 to 11
        // get 1 and sit 3.3 lower. A new label has to keep this grouping.
        caption(h, QLatin1String(l.name), l.text ? QLatin1String(l.text) : QString(), l.x, top + (i / 6) * 3.3, l.w, 7);
        ++i;
    }
    // The night-shift line of the layout is never filled.
    for (const char* n : {"sj11", "sj13", "sj15"})
        caption(h, QLatin1String(n), QString(), 0, top, 1, 7)->Visible = false;
}

void fillShifts(Report* r, ClientDataSet* q, const QString& plant)
{
    auto time = [q](const char* f) {
        return FormatVariant(q->FieldByName(QLatin1String(f))->Value(), QStringLiteral("hh:nn"));
    };
    auto span = [&](const char* a, const char* b) { return time(a) + QStringLiteral("   To  ") + time(b); };
    q->OpenWith(lcprint_sql::sql("shifts"), {plant});
    for (q->First(); !q->Eof(); q->Next()) {
        // The code selects the line: O1 fills sj01, sj03 and sj05, O2 fills sj001, sj003 and
        // sj005. Other codes are skipped, and if a code comes twice the later row wins.
        const QString code = q->FieldByName(QStringLiteral("sftc"))->AsString().trimmed().toUpper();
        QString suffix;
        if (code == QLatin1String("O1") || code == QLatin1String("KB_O1"))
            suffix = QString();
        else if (code == QLatin1String("O2") || code == QLatin1String("KB_O2"))
            suffix = QStringLiteral("0");
        else
            continue;
        set(r, QStringLiteral("sj") + suffix + QStringLiteral("01"), span("st01", "et02"));
        set(r, QStringLiteral("sj") + suffix + QStringLiteral("03"), span("st03", "et04"));
        set(r, QStringLiteral("sj") + suffix + QStringLiteral("05"), span("lts01", "lte01"));
    }
    q->Close();
}

} // namespace calprint

namespace calprint {

namespace {
// The order is a contract: entry i is figure n(i+1) wherever figures are passed on, so csect is n3
// and ttl is n8. The first seven are the default calendar's figures, and fixed indexes elsewhere
// depend on these positions.
const char* const kFigure[] = {"ottl", "workero", "csect", "sectt", "sectt1", "sectc", "osect",
                               "ttl", "workerc", "lsect", "zsect", "asect", "rsect", "esect"};
} // namespace

QStringList defaultFigureKeys()
{
    QStringList l;
    for (int i = 0; i < 7; ++i)
        l << QLatin1String(kFigure[i]);
    return l;
}

QStringList currentFigureKeys()
{
    QStringList l;
    for (const char* k : kFigure)
        l << QLatin1String(k);
    return l;
}

std::function<Figures(const QString&)> weekFigures(BandQueries& bq, const QDate& from, const QDate& to,
                                                   const SqlCriteria& base)
{
    // The function keeps a reference to bq, which must outlive it, but its own copies of the dates
    // and criteria. Each call extends a fresh copy of the criteria, so day types do not pile up.
    return [&bq, from, to, base](const QString& wday) {
        SqlCriteria c = base;
        c.add(QStringLiteral("wday="), wday);
        return bq.week(from, to, c);
    };
}

// Reads columns by position: line, day type, operating flag, count, then fourteen figures in
// kFigure order. A change to the query's column order must be matched here. Earlier groups are
// dropped first.
void LineFigures::load(ClientDataSet* q, const QDate& from, const QDate& to, const SqlCriteria& c)
{
    lines_.clear();
    q->OpenWith(lcprint_sql::sql("figuresByLine").arg(c.text()), QVariantList{from, to} + c.values());
    for (q->First(); !q->Eof(); q->Next()) {
        Group g;
        g.wday = q->Fields(1)->AsString();
        g.operating = q->Fields(2)->AsInteger() == 1;
        g.count = q->Fields(3)->AsFloat();
        for (int i = 0; i < 14; ++i)
            g.n[i] = value(q->Fields(4 + i)->Value());
        lines_[q->Fields(0)->AsString()] << g;
    }
    q->Close();
}

QStringList notesOf(ClientDataSet* rows, const QString& field)
{
    QStringList l;
    Field* line = rows->FieldByName(QStringLiteral("line"));
    Field* date = rows->FieldByName(QStringLiteral("date1"));
    Field* note = rows->FieldByName(field);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QString n = note->AsString();
        // '' is compared as blanks: the first character that is not one decides.
        const auto first = std::find_if(n.cbegin(), n.cend(), [](QChar c) { return c != QLatin1Char(' '); });
        // Skips notes that are empty, all spaces, or whose first other character is a control
        // character such as a line break, even when text follows it.
        if (first == n.cend() || first->unicode() < 0x20)
            continue;
        l << line->AsString() + QStringLiteral("  ") + FormatDateTime(QStringLiteral("yy/MM/dd"), date->AsDate())
                 + QStringLiteral(": ") + n;
    }
    // The loop ran to the end of the caller's dataset, so it is put back on the first row.
    rows->First();
    return l;
}

// Builds the same groups as load(), but from rows already open, without another query. A group is
// one line, day type and operating state.
void LineFigures::sum(ClientDataSet* rows)
{
    lines_.clear();
    Field* line = rows->FieldByName(QStringLiteral("line"));
    Field* wday = rows->FieldByName(QStringLiteral("wday"));
    Field* figure[14];
    for (int i = 0; i < 14; ++i)
        figure[i] = rows->FieldByName(QLatin1String(kFigure[i]));
    Field* csect = figure[2];
    for (rows->First(); !rows->Eof(); rows->Next()) {
        QList<Group>& groups = lines_[line->AsString()];
        const QString w = wday->AsString();
        // A row counts as operating when csect is above zero; null counts as not operating.
        const bool operating = value(csect->Value()).value_or(0) > 0;
        auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& x) { return x.wday == w && x.operating == operating; });
        if (g == groups.end()) {
            groups << Group{w, operating, 0, {}};
            // Appending can move the list's storage, so the iterator is taken anew.
            g = groups.end() - 1;
        }
        g->count += 1;
        // Nulls are passed over: null and 8 add up to 8, while a figure that is null in every row
        // stays null.
        for (int i = 0; i < 14; ++i)
            if (const std::optional<double> v = value(figure[i]->Value()))
                g->n[i] = g->n[i].value_or(0) + *v;
    }
    rows->First();
}

// Adds up the groups of one line. An empty wday takes every day type, and operating limits the sum
// to operating groups. An unknown line gives count 0 and null figures.
Figures LineFigures::of(const QString& line, const QString& wday, bool operating) const
{
    double count = 0;
    std::optional<double> n[14];
    for (const Group& g : lines_.value(line)) {
        if ((!wday.isEmpty() && g.wday != wday) || (operating && !g.operating))
            continue;
        count += g.count;
        for (int i = 0; i < 14; ++i)
            if (g.n[i])
                n[i] = n[i].value_or(0) + *g.n[i];
    }
    Figures f;
    f.v.insert(QStringLiteral("cnt"), count);
    for (int i = 0; i < 14; ++i)
        f.v.insert(QStringLiteral("n%1").arg(i + 1), n[i] ? QVariant(*n[i]) : QVariant());
    // n[7] is n8 and n[2] is n3: 45 against 50 gives dcu 90. With n3 null or zero the entry is
    // left out, so nothing is divided by zero.
    if (n[2] && *n[2] != 0)
        f.v.insert(QStringLiteral("dcu"), n[7].value_or(0) * 100 / *n[2]);
    return f;
}

// Fills the lines fs, fh and fw made by dayTypeBlock(), asking the given function once per day
// type. The report must hold a cell for each name set here, and which names those are depends on
// st.current.
void dayTypeLines(Report* r, const std::function<Figures(const QString&)>& figures, const char* countField,
                  const DayTypeStyle& st)
{
    const struct { const char* wday; const char* line; } types[] = {{"S", "fs"}, {"H", "fh"}, {"W", "fw"}};
    for (const auto& t : types) {
        const QString p = QLatin1String(t.line) + QLatin1Char('_');
        const Figures f = figures(QLatin1String(t.wday));
        // n1 decides whether the day type has data at all; without it the figures show 0.0 and the
        // ratios their empty text.
        const bool any = f.num("n1").has_value();
        if (!any && st.blankCount)
            set(r, p + QStringLiteral("cnt"), QString());
        else
            set(r, p + QStringLiteral("cnt"), QString::number(f.count(countField)));
        const int figures = st.current ? 14 : 7;
        for (int i = 0; i < figures; ++i)
            set(r, p + QLatin1String(kFigure[i]), sect(any ? f.n(qPrintable(QStringLiteral("n%1").arg(i + 1))) : 0.0));
        const double n3 = f.n("n3");
        if (st.current) {
            set(r, p + QStringLiteral("gross"), sect(any ? n3 : 0.0));
            set(r, p + QStringLiteral("dO"), f.diffOf("n3", "n1"));
            set(r, p + QStringLiteral("dB"), f.diffOf("n3", "n2"));
            QString cu = st.emptyCu;
            // Only W is calculated: n8 = 450 and n3 = 500 give 90.00. S and H show a fixed 100.00
            // once n3 is above zero.
            if (any && n3 > 0)
                cu = qstrcmp(t.wday, "W") == 0 ? two(f.n("n8") * 100 / n3) : QStringLiteral("100.00");
            set(r, p + QStringLiteral("cu"), cu);
        } else {
            set(r, p + QStringLiteral("pctO"), any ? against(f.num("n3"), f.num("n1")) : QStringLiteral("--"));
            set(r, p + QStringLiteral("pctB"), any ? against(f.num("n3"), f.num("n2")) : QStringLiteral("--"));
            set(r, p + QStringLiteral("cu"), any && n3 > 0 ? QStringLiteral("100.00") : QStringLiteral("--"));
        }
    }
}

} // namespace calprint

namespace calprint {

// Adds a shaded block of four lines to a footer band: fw, fs and fh hold blank cells for
// dayTypeLines(), and fo is the bold overall line. At 7 pt a line takes 3.54 + 0.2 = 3.74, so the
// band becomes 4 * 3.74 + 1.2 = 16.16 high. This replaces the band's earlier height, and the new
// one is returned.
double dayTypeBlock(ReportBand* b, const Shape& s, const QStringList& captions, double captionWidth,
                    const QStringList& keys, const QStringList& sumKeys, ReportGroup* group)
{
    const double lh = lineHeight(s.pt) + 0.2;
    double width = 0;
    for (const Col& c : s.cols)
        width += c.width;
    auto* shade = b->add<ReportShape>(QStringLiteral("fshade"), 0, 0.2, width, 4 * lh + 0.6);
    shade->BrushColor = QColor(230, 230, 230);
    shade->Pen = false;
    const char* lines[] = {"fw", "fs", "fh", "fo"};
    for (int i = 0; i < 4; ++i) {
        const QString p = QLatin1String(lines[i]);
        const double top = 0.5 + i * lh;
        const bool op = i == 3;
        caption(b, p + QStringLiteral("_caption"), captions.value(i), 0, top, captionWidth - 8, s.pt, op);
        // The count takes the last 8 units of the caption width, so captionWidth must be well
        // above 8.
        caption(b, p + QStringLiteral("_cnt"), QString(), captionWidth - 8, top, 8, s.pt, op)->Alignment = TextAlign::Right;
        QStringList labels;
        // On the overall line the summed keys get calculated cells instead, so they are left out
        // here to avoid two components with one name. Its count and remaining labels are left for
        // the caller to fill.
        for (const QString& k : keys)
            if (!op || !sumKeys.contains(k))
                labels << k;
        cells(b, s, p, top, labels, op);
        if (op)
            sums(b, s, p, top, sumKeys, group, ReportDBCalc::Sum, true);
    }
    b->Height = 4 * lh + 1.2;
    return b->Height;
}

} // namespace calprint
