/*
 * Lays out reports that print group footers and fills those footers with figures read from the
 * server as each group ends. buildPage() works out the column edges, then addGroup() creates a
 * footer's labels and hooks fillFooter() to its BeforePrint. The labels' names are the link
 * between the two halves: buildFooter() creates them and fillFooter() finds them again, both
 * through labelName(). The Member table decides which columns, statements and colours apply, and
 * the two scratch datasets are reused from one statement to the next, so each is closed before it
 * is opened again.
 */
#include "analysis/workforce_balance/fwfreport.h"

#include "analysis/workforce_balance/fwf_sql.h"
#include "analysis/workforce_balance/lbday_sql.h"
#include "analysis/workforce_balance/lbdayreport.h"
#include "analysis/workforce_balance/wkf_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"

#include <array>

namespace fwf {

namespace {

using lbday::arial;
using lbday::hrule;

const QColor kMaroon(128, 0, 0);
constexpr double kRight = 281.5;        // the frames' right edge
constexpr double kLine = 2.4;           // a 6 point heading line

// The tests run in order, so Red wins over Maroon and Maroon over Blue; with none set the colour
// is left alone. Against is not handled here because it needs the averages, which fillFooter()
// reads.
void paint(ReportComponent* c, unsigned look)
{
    if (look & Blue) c->FontColor = Qt::blue;
    if (look & Maroon) c->FontColor = kMaroon;
    if (look & Red) c->FontColor = Qt::red;
}

// The case of the first letter decides how a total is made: upper case is a data field the report
// sums itself, lower case a label to fill. Null and empty names are not fields.
bool isField(const char* s) { return s && *s && QChar::fromLatin1(*s).isUpper(); }

// Green above the target, black equal, red below.
QColor against(double value, double target)
{
    return value > target ? QColor(Qt::darkGreen) : value < target ? QColor(Qt::red) : QColor(Qt::black);
}

double num(const Field* f) { return !f || f->IsNull() ? 0.0 : f->AsFloat(); }

// The alias that feeds a W/Ave label: its stem and its number ("lwf001" -> "lwf1").
QString aliasOf(const char* label)
{
    // Walks back over the trailing digits, then drops their leading zeros through toInt():
    // "avg005" splits into "avg" and "005" and gives "avg5".
    const QString l = QString::fromLatin1(label);
    qsizetype i = l.size();
    while (i > 0 && l.at(i - 1).isDigit()) --i;
    return l.left(i) + QString::number(l.mid(i).toInt());
}

} // namespace

QString labelName(const char* name, bool outer)
{
    const QString n = QString::fromLatin1(name);
    // Both footers live in one report and are searched by name, so the outer one gets an extra
    // zero before its last three characters: "peff001" becomes "peff0001". Names therefore need to
    // end in three digits.
    return outer ? n.left(n.size() - 3) + QLatin1Char('0') + n.right(3) : n;
}

bool periodRange(ClientDataSet* q, int mode, const QDate& d1, const QDate& d2, const int edits[8], QDate& from, QDate& to)
{
    // Runs a statement on two numbers and takes its first field as a date. No row and a null field
    // both give an invalid QDate, which the final check turns into false. The dataset is closed
    // again, so the From and To lookups can share it.
    auto dateOf = [q](const SqlText& t, int a, int b) {
        q->OpenWith(t, {a, b});
        const QDate d = q->IsEmpty() || q->Fields(0)->IsNull() ? QDate() : q->Fields(0)->AsDate();
        q->Close();
        return d;
    };
    const QDate today = QDate::currentDate();
    if (mode == 1) {
        from = dateOf(wkf_sql::sql("weekFrom"), edits[0], edits[1]);
        to = dateOf(wkf_sql::sql("weekTo"), edits[2], edits[3]);
    } else if (mode == 2) {
        // Built without asking the calendar: 2024 and 5 give 1 May 2024. A month outside 1 to 12
        // gives an invalid date and so a false result.
        from = QDate(edits[4], edits[5], 1);
        to = dateOf(wkf_sql::sql("monthTo"), edits[6], edits[7]);
    } else {
        from = d1.isValid() ? d1 : today;
        to = d2.isValid() ? d2 : today;
    }
    return from.isValid() && to.isValid();
}

// Works through the statements one after another, putting results into labels of the footer about
// to print. The labels must already exist under the same `outer` setting. They are reused for the
// next group, so a figure without data is written as zero or blank rather than skipped.
void fillFooter(Report* r, const Member& m, const Source& s, const Group& g, bool outer, bool mobile)
{
    auto set = [&](const char* name, const QString& caption) {
        r->Component<ReportLabel>(labelName(name, outer))->Caption = caption;
    };
    // a statement with the range and the group's filter, bound
    auto open = [&](ClientDataSet* q, const SqlText& t, const QString& side = QString()) {
        // Numbering starts at 3 because the range fills the first two places. `side` is put before
        // the column name for statements that need a table alias: "b." and "tplant" give
        // "b.tplant=".
        SqlCriteria c(3);
        for (const auto& [column, value] : g) c.add(side + column + QLatin1Char('='), value);
        QVariantList values{s.from, s.to};
        values += c.values();
        q->OpenWith(t.arg(c.text()), values);
    };
    // An empty dataset, an absent column and a null value all read as 0, so the sums below need no
    // checks of their own.
    auto value = [](ClientDataSet* q, const char* f) { return q->IsEmpty() ? 0.0 : num(q->FindField(QString::fromLatin1(f))); };
    ClientDataSet* q2 = s.q2;
    ClientDataSet* q3 = s.q3;

    // F1: the ledger's counts
    open(q2, lbday_sql::sql("counts"));
    QString counts;
    const std::pair<const char*, const char*> pieces[] = {{"p2", "project:  "}, {"c1", "cust style:  "}, {"p1", "line:  "}, {"s4", "QN:  "}};
    for (const auto& [field, caption] : pieces) {
        const Field* f = q2->IsEmpty() ? nullptr : q2->FieldByName(QString::fromLatin1(field));
        // Null counts are left out, caption included: with p1 = 3, s4 = 12 and the others null the
        // text is "line:  3    QN:  12    ".
        if (f && !f->IsNull()) counts += QString::fromLatin1(caption) + QString::number(f->AsInteger()) + QStringLiteral("    ");
    }
    q2->Close();
    set("ttl001", counts);

    // F2: each line once; a null figure adds 0
    std::array<double, size_t(Total::CwfdiffBwfa) + 1> t{};
    // The array is sized by the last enumerator, so CwfdiffBwfa must stay last in Total or later
    // entries would fall outside it.
    auto at = [&t](Total k) -> double& { return t[size_t(k)]; };
    const std::pair<Total, const char*> lineFields[] = {
        {Total::Gsdtrs, "gsdtrs"}, {Total::Cwfttl, "cwfttl"}, {Total::Cwfdiff, "cwfdiff"}, {Total::Bwf, "bwf"},
        {Total::Bwfs, "bwfs"},     {Total::Bwfn, "bwfn"},     {Total::Bwfa, "bwfa"},       {Total::Bwfttl, "bwfttl"},
        {Total::Mwflb, "mwflb"},   {Total::Mwfttl, "mwfttl"}};
    open(q3, lbday_sql::sql("lineWorkforce"));
    for (q3->First(); !q3->Eof(); q3->Next()) {
        for (const auto& [k, field] : lineFields) at(k) += value(q3, field);
        // Net adds up shortages alone, so a surplus on one line does not hide a shortage on
        // another: differences of -2, 3 and -1 give a Net of -3, while Cwfdiff comes to 0. With
        // optNet, bwfa is added to the line's difference before the sign is tested.
        const double diff = value(q3, "cwfdiff") + (m.optNet ? value(q3, "bwfa") : 0.0);
        if (diff < 0) at(Total::Net) += diff;
    }
    q3->Close();
    // F3: machines
    if (m.idleMachines) {
        // Both statements feed the same two sums. Without idleMachines neither runs, and G and T
        // stay 0.
        for (const SqlText* q : {&lbday_sql::sql("lineMachines"), m.idleMachines}) {
            open(q3, *q);
            for (q3->First(); !q3->Eof(); q3->Next()) {
                at(Total::G) += value(q3, "gsdm");
                at(Total::T) += value(q3, "gsdmttl");
            }
            q3->Close();
        }
    }
    // Derived from finished sums, so these three lines must follow the line and machine loops and
    // come before the totals row is written.
    at(Total::TminusG) = at(Total::T) - at(Total::G);
    at(Total::CwfttlBwfa) = at(Total::Cwfttl) + at(Total::Bwfa);
    at(Total::CwfdiffBwfa) = at(Total::Cwfdiff) + at(Total::Bwfa);
    // F4: the totals row
    for (const Column& c : m.columns)
        if (c.total != Total::None)
            set(c.ttl, FormatFloat(QString::fromLatin1(outer && c.outerFormat ? c.outerFormat : c.ttlFormat), at(c.total)));

    // F5: linkage time, filtered on the ledger's side
    open(q2, fwf_sql::sql("linkage"), QStringLiteral("b."));
    const double linkage = value(q2, "ltc_d1");
    q2->Close();

    // F6: weighted averages; F7: avg004 against avg003
    open(q2, *m.averages);
    // avg5 does not come from the averages statement. The loop just notes that a column wants it,
    // because q2 is still open here and the other statement has to wait for it.
    bool cst = false;
    for (const Column& c : m.columns) {
        if (!c.ave) continue;
        const QString alias = aliasOf(c.ave);
        if (alias == QLatin1String("avg5")) {
            cst = true;
            continue;
        }
        // Left to the net shortage average further down, which has its own signed format.
        if (alias == QLatin1String("diff1")) continue;
        const Field* f = q2->IsEmpty() ? nullptr : q2->FieldByName(alias);
        set(c.ave, FormatFloat(QStringLiteral("0.00"), num(f)));
        // Compares the values as read, not as printed: 85.004 against 85.001 shows 85.00 twice and
        // is still green.
        if (c.aveLook & Against)
            r->Component<ReportLabel>(labelName(c.ave, outer))->FontColor = against(value(q2, "avg4"), value(q2, "avg3"));
    }
    q2->Close();
    // CsT efficiency
    if (cst) {
        open(q2, lbday_sql::sql("cstEfficiency"));
        set("avg005", FormatFloat(QStringLiteral("0.00"), value(q2, "avg5")));
        q2->Close();
    }
    // current line efficiency E and net hours A
    open(q2, lbday_sql::sql("efficiency"));
    const double e = value(q2, "s1"), a = value(q2, "s2");
    q2->Close();
    // the net shortage average
    if (m.negative) {
        open(q2, *m.negative);
        // A missing average prints as a plain "0.00"; otherwise the sign is always part of the
        // text, so 1.5 reads "+1.50" and -1.5 reads "-1.50".
        const Field* f = q2->IsEmpty() ? nullptr : q2->FieldByName(QStringLiteral("avg5"));
        set("diff001", !f || f->IsNull() ? QStringLiteral("0.00") : FormatFloat(QStringLiteral("+#0.00;-#0.00"), f->AsFloat()));
        q2->Close();
    }
    // on-hold hours H; default hours D, once per line and day
    open(q2, lbday_sql::sql("onHold"));
    const double h = value(q2, "s2");
    q2->Close();
    open(q2, fwf_sql::sql("defaultHours"));
    double d = 0;
    // The statement can return several rows, and their hours are added up here.
    for (q2->First(); !q2->Eof(); q2->Next()) d += value(q2, "tsect");
    q2->Close();

    // the section-hour line, productivity and utilisation
    QString hours = QStringLiteral("Total on-hold sect hr = ") + FormatFloat(QStringLiteral("0.0"), h)
                    + QStringLiteral("    Total Linkage Time = ") + FormatFloat(QStringLiteral("0.0"), linkage)
                    + QStringLiteral("    Default ttl sect hr from current line work calendar = ") + FormatFloat(QStringLiteral("0.0"), d);
    // Utilisation is net hours as a percentage of default hours, and productivity is that share of
    // the line efficiency. With e = 85, a = 950 and d = 1000, u is 95 and p is 80.75. Without
    // default hours both are 0, which avoids dividing by zero.
    const double p = d > 0 ? e * a / d : 0.0, u = d > 0 ? a * 100 / d : 0.0;
    if (m.targets) {
        set("ttl002", hours);
        ReportLabel* peff1 = r->Component<ReportLabel>(labelName("peff001", outer));
        ReportLabel* peff2 = r->Component<ReportLabel>(labelName("peff002", outer));
        peff1->Caption = FormatFloat(QStringLiteral("0.00"), p);
        peff2->Caption = FormatFloat(QStringLiteral("0.00"), u);
        // The colour is set in every case, since these labels still carry the one from the
        // previous group.
        peff1->FontColor = d > 0 ? against(p, 82.45) : QColor(Qt::red);
        peff2->FontColor = d > 0 ? against(u, 97) : QColor(Qt::red);
    } else {
        set("peff001", QStringLiteral("Productivity eff %: ") + FormatFloat(QStringLiteral("0.00"), p));
        set("ttl002", hours + QStringLiteral("    Capacity Utilization %:  ") + FormatFloat(QStringLiteral("0.00"), u));
    }

    // F15: the plant's mobile workforce pool, whatever the range
    if (mobile) {
        // Stays an invalid QVariant unless the group filters on tplant, so `mobile` belongs to
        // footers that do.
        QVariant plant;
        for (const auto& [column, v] : g)
            if (column == QLatin1String("tplant")) plant = v;
        q2->OpenWith(lbday_sql::sql("mobilePool"), {plant});
        // This name skips labelName() here and in buildFooter(), so one footer of a report can
        // carry it. The label is created only when both `targets` and `mobile` are set.
        r->Component<ReportLabel>(QStringLiteral("ttlmwf001"))->Caption =
            q2->IsEmpty() ? QStringLiteral("0") : QString::number(q2->Fields(0)->AsInteger());
        q2->Close();
    }
}

// ---- the form ----------------------------------------------------------------------

FooterForm::FooterForm(QWidget* parent, const Member& m) : TForm(parent), member_(m)
{
    // member_ is a reference, so the Member passed in must outlive the form.
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    ppReport1->setPipeline(ppDBPipeline1);
    ppReport1->Orientation = QPageLayout::Landscape;
    ppReport1->setMargins(6.35);
    // The page description in the header can give a page count, which is known only after a first
    // pass.
    ppReport1->Passes = PassSetting::TwoPass;
    ppReport1->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.showMaximized();
        p.setZoomPercent(100);
    };
}

void FooterForm::setLabel(const QString& name, const QString& caption)
{
    ppReport1->Component<ReportLabel>(name)->Caption = caption;
}

QString FooterForm::label(const QString& name) const { return ppReport1->Component<ReportLabel>(name)->Caption; }

void FooterForm::setPeriod(const Period& p, const char* date1, const char* date2)
{
    // Joins year and week or month without padding: 2024 and 9 give "2024-9".
    auto pair = [](int a, int b) { return QString::number(a) + QLatin1Char('-') + QString::number(b); };
    const QString texts[3][2] = {{p.date1, p.date2}, {pair(p.edits[0], p.edits[1]), pair(p.edits[2], p.edits[3])},
                                 {pair(p.edits[4], p.edits[5]), pair(p.edits[6], p.edits[7])}};
    const QString names[3][2] = {{QString::fromLatin1(date1), QString::fromLatin1(date2)},
                                 {QStringLiteral("wk001"), QStringLiteral("wk002")},
                                 {QStringLiteral("mon001"), QStringLiteral("mon002")}};
    for (int k = 0; k < 3; ++k) {
        // The row of the chosen mode is checked and filled and the other two are cleared, so
        // nothing stays from an earlier print. A mode of -1 clears all three.
        ppReport1->Component<ReportCheckBox>(QStringLiteral("mychk0%1").arg(k + 1))->Checked = p.mode == k;
        for (int j = 0; j < 2; ++j) setLabel(names[k][j], p.mode == k ? texts[k][j] : QString());
    }
}

// Appends to lefts_ and rights_, so it is called once per form and before any visible group is
// added.
void FooterForm::buildPage(double headerHeight, double boxTop, double firstLeft)
{
    Report* r = ppReport1;
    r->setBandName(BandKind::Header, QStringLiteral("ppHeaderBand1"));
    r->Header()->Height = headerHeight;
    // the rows are there for the groups and sums only
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    r->Detail()->Height = 0;
    r->Detail()->Visible = false;
    r->Footer()->Height = 5.6;
    // the columns' rules: as given, or spread evenly from firstLeft
    const size_t n = member_.columns.size();
    for (size_t i = 0; i < n; ++i) {
        const Column& c = member_.columns[i];
        if (c.right > 0) {
            lefts_.push_back(c.left);
            rights_.push_back(c.right);
        } else {
            // Column i takes slot i of n equal ones. From 65.4 with ten columns each is 21.61
            // wide: the first runs to 87.01 and the last ends at the frame's right edge.
            const double w = (kRight - firstLeft) / double(n);
            lefts_.push_back(firstLeft + w * double(i));
            rights_.push_back(firstLeft + w * double(i + 1));
        }
    }
    // Must follow the loop, because the heading is drawn from the edges just stored.
    buildHeading(r->Header(), boxTop, headerHeight);
}

void FooterForm::buildHeading(ReportBand* h, double top, double bottom)
{
    auto* frame = h->add<ReportShape>(QStringLiteral("ppShape1"), 1.6, top, kRight - 1.6, bottom - top);
    frame->Pen = true;
    const auto& cols = member_.columns;
    const size_t n = cols.size();
    for (size_t i = 0; i < n;) {
        // A group runs from its own column up to the next one that has a group heading: with
        // headings on columns 0 and 3 of five, it covers 0 to 2 and then 3 to 4. Since j starts
        // past i, the outer loop always moves on.
        size_t j = i + 1;
        while (j < n && !cols[j].group[0]) ++j;
        int lines = 0;
        while (lines < 5 && cols[i].group[lines]) ++lines;
        const double left = lefts_[i], width = rights_[j - 1] - left;
        for (int k = 0; k < lines; ++k)
            lbday::label(h, QStringLiteral("grp%1_%2").arg(i).arg(k), QString::fromUtf8(cols[i].group[k]), left, top + 0.4 + k * kLine,
                 width, cols[i].head[0] ? 6 : 6, false, TextAlign::Center);
        // Column headings start below the group's lines: with the box at 21.7 and two lines, at
        // 21.7 + 0.6 + 4.8 = 27.1. Without a group heading they move up to the top.
        const double headTop = top + 0.6 + lines * kLine;
        if (lines && cols[i].head[0]) hrule(h, left, headTop - 0.2, width);
        for (size_t c = i; c < j; ++c) {
            for (int k = 0; k < 5 && cols[c].head[k]; ++k)
                lbday::label(h, QStringLiteral("head%1_%2").arg(c).arg(k), QString::fromUtf8(cols[c].head[k]), lefts_[c],
                     headTop + k * kLine, rights_[c] - lefts_[c], 6, false, TextAlign::Center);
            // Rules inside a group start below its heading so they don't cut through the text; the
            // group's own left rule below runs the full height.
            if (c > i) lbday::rule(h, lefts_[c], headTop - 0.2, bottom - headTop + 0.2);
        }
        lbday::rule(h, left, top, bottom - top);
        i = j;
    }
}

ReportGroup* FooterForm::addGroup(const QString& name, const char* field, const char* filter, bool outer, bool mobile,
                                  double height, bool visible)
{
    ReportGroup* g = ppReport1->addGroup(name, QString::fromLatin1(field));
    g->Header()->Height = 0;
    g->Footer()->Visible = visible;
    // A hidden group still breaks, but has no labels and no BeforePrint, so the remaining
    // arguments have no effect.
    if (!visible) return g;
    buildFooter(g, outer, mobile, height);
    const QStringList columns = QString::fromLatin1(filter).split(QLatin1Char(','));
    // Runs during printing, long after this call has returned, so the arguments are captured by
    // value. fixedFilter_, the pipeline's values and source() are read at that moment and follow
    // the current selection.
    g->Footer()->BeforePrint = [this, columns, outer, mobile] {
        Group group = fixedFilter_;
        for (const QString& c : columns) group.push_back({c, ppDBPipeline1->Value(c)});
        fillFooter(ppReport1, member_, source(), group, outer, mobile);
    };
    return g;
}

void FooterForm::buildFooter(ReportGroup* g, bool outer, bool mobile, double height)
{
    ReportBand* b = g->Footer();
    b->Height = height;
    auto name = [outer](const char* n) { return labelName(n, outer); };
    const QString key = g->BreakName;
    // The frame ends at 14.1, so a visible footer needs at least that height.
    b->add<ReportShape>(name("frame001"), 1.1, 1.1, kRight - 1.1, 13.0);
    const double rows[3] = {2.4, 6.35, 10.3};
    ReportDBText* k = b->addDBText(QStringLiteral("ppDBText_") + key + (outer ? QStringLiteral("2") : QStringLiteral("1")), key, 2.1,
                                   rows[0], 8, 2.9);
    k->Font = arial(6, true);
    k->Font.setUnderline(!member_.targets);
    lbday::label(b, name("cap001"), QStringLiteral("*TTL "), 10.1, rows[0], 8, 6, true);
    // Fills the space before the first column and stops 0.4 short of it: with the column at 65.4
    // it is 45.9 wide and ends at 65.0.
    lbday::label(b, name("ttl001"), QString(), 19.1, rows[0], lefts_[0] - 19.5, 6, true);
    lbday::label(b, name("cap002"), QStringLiteral("W/Ave "), 10.1, rows[1], 10, 6, true);
    for (size_t i = 0; i < member_.columns.size(); ++i) {
        const Column& c = member_.columns[i];
        const double left = lefts_[i] + 0.3, width = rights_[i] - lefts_[i] - 0.6;
        if (isField(c.ttl)) {
            // The name comes from the field, "sumBWF001" for BWF, or "sumBWF0001" in the outer
            // footer. The temporary byte array lasts until the call ends, and labelName() has
            // copied it by then.
            auto* calc = b->add<ReportDBCalc>(name((QStringLiteral("sum") + QLatin1String(c.ttl) + QStringLiteral("001")).toLatin1().constData()),
                                              left, rows[0], width, 2.9);
            calc->DataField = QString::fromLatin1(c.ttl);
            calc->DisplayFormat = QString::fromLatin1(c.ttlFormat);
            // Restarts the sum with each group; the inner and outer footers have their own
            // calculation for the same field.
            calc->ResetGroup = g;
            calc->Font = arial(6, true);
            calc->Alignment = TextAlign::Right;
            paint(calc, c.ttlLook);
        } else if (c.ttl) {
            paint(lbday::label(b, name(c.ttl), QString(), left, rows[0], width, 6, true, TextAlign::Right), c.ttlLook);
        }
        if (c.ave) paint(lbday::label(b, name(c.ave), QString(), left, rows[1], width, 6, true, TextAlign::Right), c.aveLook);
    }
    // With targets the figures get labels of their own, so they can be coloured without their
    // captions. Otherwise fillFooter() writes caption and figure into one label, which is why
    // peff001 is wider in the other branch.
    if (member_.targets) {
        lbday::label(b, name("cap003"), QStringLiteral("Productivity eff %: "), 10.1, rows[2], 19, 6, true);
        lbday::label(b, name("peff001"), QString(), 28.8, rows[2], 11, 6, true);
        lbday::label(b, name("ttl002"), QString(), 40.2, rows[2], 139, 6, true);
        lbday::label(b, name("cap004"), QStringLiteral("Capacity Utilization %: "), 180.2, rows[2], 23, 6, true);
        lbday::label(b, name("peff002"), QString(), 202.9, rows[2], 11, 6, true);
        if (mobile) {
            lbday::label(b, name("cap005"), QStringLiteral("Total MWF = "), 215.1, rows[2], 14, 6, true);
            lbday::label(b, QStringLiteral("ttlmwf001"), QString(), 229.4, rows[2], 20, 6, true);
        }
    } else {
        lbday::label(b, name("peff001"), QString(), 17.5, rows[2], 38, 6, true);
        lbday::label(b, name("ttl002"), QString(), 55.8, rows[2], 200, 6, true);
    }
}

// The names given here must be the ones later passed to setPeriod(), which finds the labels by
// them. A period takes 77 across, so entries of `lefts` need to be further apart than that.
void FooterForm::addPeriodRow(double top, const double lefts[3], const char* date1, const char* date2)
{
    ReportBand* h = ppReport1->Header();
    const char* captions[3] = {"Daily  From  ", "Weekly  From  ", "Monthly  From  "};
    const QString names[3][2] = {{QString::fromLatin1(date1), QString::fromLatin1(date2)},
                                 {QStringLiteral("wk001"), QStringLiteral("wk002")},
                                 {QStringLiteral("mon001"), QStringLiteral("mon002")}};
    for (int k = 0; k < 3; ++k) {
        const double x = lefts[k];
        auto* box = h->add<ReportCheckBox>(QStringLiteral("mychk0%1").arg(k + 1), x, top, 3.2, 3.2);
        box->Checked = k == 0;
        lbday::label(h, QStringLiteral("cap_period%1").arg(k), QString::fromLatin1(captions[k]), x + 4, top, 22, 8, true);
        lbday::label(h, names[k][0], QString(), x + 26, top, 22, 8, true);
        lbday::label(h, QStringLiteral("cap_to%1").arg(k), QStringLiteral("To"), x + 49, top, 5, 8, true);
        lbday::label(h, names[k][1], QString(), x + 55, top, 22, 8, true);
    }
}

void FooterForm::addPrintedOn(double top, double printedLeft, double pageLeft)
{
    ReportBand* h = ppReport1->Header();
    lbday::label(h, QStringLiteral("cap_printed"), QStringLiteral("Printed On "), printedLeft, top, 18, 8);
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), printedLeft + 18, top, 30, 4);
    when->VarType = ReportSystemVariable::PrintDateTime;
    // In this format "nn" is the minutes, as "mm" already means the month.
    when->DisplayFormat = QStringLiteral("yyyy-mm-dd hh:nn");
    when->Font = arial(8);
    lbday::label(h, QStringLiteral("cap_page"), QStringLiteral("Page "), pageLeft, top, 9, 8);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), pageLeft + 9, top, kRight - pageLeft - 9, 4);
    page->VarType = ReportSystemVariable::PageSetDesc;
    page->Font = arial(8);
}

void FooterForm::addMemos(const QStringList& tip, const QStringList& trap)
{
    ReportBand* s = ppReport1->Summary();
    ppReport1->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand1"));
    auto memo = [s](const QString& name, const QStringList& lines, double top, double height, double pt, bool stretch) {
        s->add<ReportShape>(name + QStringLiteral("Frame"), 1.6, top, kRight - 1.6, height);
        auto* m = s->add<ReportMemo>(name, 2.1, top + 0.5, kRight - 2.6, height - 1);
        m->Lines = lines;
        // The 8 point memos are bold, the 6 point one is plain.
        m->Font = arial(pt, pt > 6);
        m->Stretch = stretch;
    };
    // Heights and tops are matched by hand. Alone, the first memo ends at 27.6 in a band of 28.
    // With a trap it ends at 38.1, the second runs from 39.2 to 50.0 and the third from 51.1 to
    // 65.7 in a band of 66. Changing one height means moving what follows.
    memo(QStringLiteral("ppMemo1"), tip, 1.6, trap.isEmpty() ? 26.0 : 36.5, 8, false);
    if (!trap.isEmpty()) {
        memo(QStringLiteral("ppMemo2"), trap, 39.2, 10.8, 8, false);
        memo(QStringLiteral("ppMemo3"), {}, 51.1, 14.6, 6, true);
    }
    s->Height = trap.isEmpty() ? 28.0 : 66.0;
}

} // namespace fwf
