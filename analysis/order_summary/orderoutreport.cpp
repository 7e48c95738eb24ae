/*
 * Builds and prints a landscape order summary for one run, identified by its tm value. The
 * constructor creates the datasets and lays out the whole report in code; printRun then opens
 * Query1 (style items) and Query2 (range rows), sets the captions that depend on the customer and
 * starts printing. While the report walks those two datasets, its BeforePrint handlers take the
 * current row's values, run look-ups on the shared Query3 and write the results into labels by
 * name. Layout and handlers are therefore tied together by component names, and a new look-up
 * discards the result of the one before it.
 */
#include "analysis/order_summary/orderoutreport.h"

#include "analysis/order_summary/ordsum_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

namespace ordsum {

namespace {

const QColor kHeadingFill(251, 159, 136);
const QColor kTotalsFill(254, 197, 202);
constexpr double kRow = 3.3;   // one heading line

// These letters are matched against the colour status con, not the style status onr. A single
// status repeats its letter because the look-ups take two.
const StatusSet kFlowColour{"O", "O"};
const StatusSet kNewColour{"N", "N"};
const StatusSet kAnyColour{"O", "N"};

QString text(const char* s) { return QString::fromUtf8(s); }

ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double left, double top, double points,
                   bool bold = false, double width = 12)
{
    auto* l = b->addLabel(name, caption, left, top, width, kRow);
    l->Font = QFont(QStringLiteral("Arial"));
    l->Font.setPointSizeF(points);
    l->Font.setBold(bold);
    return l;
}

// Headings: each part of the path one line lower; the first part on the
// heading colour.
void headings(ReportBand* b, std::span<const Heading> list, const QString& prefix)
{
    // Numbers only the parts that get a generated name, so skipped parts and caller-named headings
    // leave no gap. The count restarts at 1 on each call, so two calls for the same report need
    // different prefixes.
    int n = 0;
    for (const Heading& h : list) {
        // An empty part prints nothing but still takes its line: " / Flow" gives an empty part 0
        // and puts "Flow" at 1 * 3.3 = 3.3 mm, without the heading colour.
        const QStringList parts = text(h.path).split(QStringLiteral(" / "));
        for (int i = 0; i < parts.size(); ++i) {
            if (parts[i].isEmpty())
                continue;
            const QString name = (h.name && i == 0) ? text(h.name) : prefix + QString::number(++n);
            // A path of four or more parts drops to 5 points from its third line on; shorter paths
            // stay at 6 points throughout.
            auto* l = label(b, name, parts[i], h.left, i * kRow, parts.size() > 3 && i > 1 ? 5 : 6, true);
            if (i == 0) {
                l->Transparent = false;
                l->Color = kHeadingFill;
            }
        }
    }
}

// Draws a frame as high as the band is at the moment of the call, so the band's Height has to be
// set first.
void tableBox(ReportBand* b, const QString& name, double left, double right, const QColor& fill = Qt::transparent)
{
    auto* s = b->add<ReportShape>(name, left, 0, right - left, b->Height);
    s->BrushColor = fill;
}

} // namespace

// Gives two values even for a single status, because the SQL tests "in (:xn,:xm)" and both
// parameters need a value: {"O", "O"} binds O twice and matches just that letter.
QVariantList StatusSet::values() const { return {text(first), text(second)}; }

// Keeps a reference to the layout, not a copy, and the handlers read it during printing, so the
// Layout must outlive the form. The datasets are created before build() because build() connects
// Query1 and Query2 to the pipelines.
OrderOutForm::OrderOutForm(QWidget* parent, const char* objectName, const Layout& layout)
    : TForm(parent, FormStyle::Normal), layout_(layout)
{
    setObjectName(text(objectName));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    build();
}

// Reads the first record of the result, which suits the look-ups passed here: they are aggregates
// without "group by" and return one row. A count over no rows is 0, but a sum over no rows is
// null, hence the "0". Query3 is reopened by this call, so a caller must have finished with any
// earlier result.
QString OrderOutForm::figure(const SqlText& sqlText, const QVariantList& values, const char* column)
{
    Query3->OpenWith(sqlText, values);
    Field* f = Query3->FieldByName(text(column));
    return f->IsNull() ? QStringLiteral("0") : f->AsString();
}

// Finds labels of the main report and of the sub-report alike through ppReport1, so label names
// must be distinct across both. The result is used unchecked: the name has to belong to a label
// that build() created.
void OrderOutForm::setCaption(const char* name, const QString& caption)
{
    ppReport1->Component<ReportLabel>(text(name))->Caption = caption;
}

bool OrderOutForm::printRun(const QDateTime& tm, const QString& cust, const QString& season)
{
    Query1->OpenWith(ordsum_sql::sql("styleItems"), {tm});
    // Without duedt in the grouping, rows that differ only in that date fall together: a range
    // with two due dates gives two rows from rangeRows but one from rangeRowsNoDue. A layout with
    // seven set therefore has no duedt field to show.
    Query2->OpenWith(layout_.seven ? ordsum_sql::sql("rangeRowsNoDue") : ordsum_sql::sql("rangeRows"), {tm});
    // The description is copied into a string at once, since the look-ups during printing reuse
    // Query3. Without a matching season it stays empty and the title starts at " Order Summary".
    Query3->OpenWith(ordsum_sql::sql("seasonDsc"), {cust, season});
    const QString dsc = Query3->IsEmpty() ? QString() : Query3->FieldByName(QStringLiteral("dsc"))->AsString();
    // Testing Query1 is enough for both datasets: they group the same table by the same tm filter,
    // so they are empty together.
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tm"))->IsNull())
        return false;
    // One customer code switches the wording from DC date and range to SO delivery date and brand,
    // and the title shows a fixed word in place of the code.
    const bool viz = cust == QLatin1String("REVA");
    setCaption("title001", viz ? dsc + QStringLiteral(" Order Summary - VIZ") : dsc + QStringLiteral(" Order Summary - ") + cust);
    // totalsRow() compares dx001 and dx002 with these exact texts, trailing blanks included, to
    // choose its own wording. Change them in both places.
    setCaption("dx001", viz ? QStringLiteral("SO ") : QStringLiteral("DC "));
    setCaption("dx002", viz ? QStringLiteral("Del ") : QStringLiteral("date "));
    setCaption("dx003", viz ? QStringLiteral("date ") : QStringLiteral(" "));
    setCaption("subtitle001", QStringLiteral("(ORDER OUT)"));
    // build() creates no rx001 itself; the layout's headings must contain an entry with that name.
    setCaption("rx001", viz ? QStringLiteral("Brand Name") : QStringLiteral("Range(Collection)"));
    setCaption("rx002", viz ? QStringLiteral("brand") : QStringLiteral("range"));
    // Printing fires the BeforePrint handlers, which read the open datasets and the dx captions,
    // so everything above has to be done by now.
    ppReport1->Print();
    return true;
}

void OrderOutForm::build()
{
    const Layout& L = layout_;
    // The sub-report runs over Query1 and the main report over Query2. Query3 has no pipeline, so
    // the handlers can reopen it freely without moving the row being printed.
    auto* p1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    p1->setDataSet(Query1);
    auto* p2 = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    p2->setDataSet(Query2);
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->setPipeline(p2);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    // The seven-status layout depends on the second pass: its totals labels are filled in the
    // summary band, after the footer that shows them has gone by, and appear there when the footer
    // is printed again.
    r->Passes = PassSetting::TwoPass;
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.setZoomPercent(100);
        p.showMaximized();
    };

    // page header
    ReportBand* h = r->Header();
    h->Height = 18.3;
    auto* title = label(h, QStringLiteral("title001"), QString(), L.titleLeft, 2, 14, true, L.titleRight - L.titleLeft);
    title->AutoSize = false;
    title->Height = 7;
    title->Alignment = TextAlign::Center;
    auto* sub = label(h, QStringLiteral("subtitle001"), QStringLiteral("(ORDER OUT)"), 207.2, 4, 9, true, 30);
    sub->FontColor = Qt::red;
    label(h, QStringLiteral("ppLabel1"), QStringLiteral("Printed On "), 232, 10, 8, false, 16);
    auto* at = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 248, 10, 36, 4);
    at->VarType = ReportSystemVariable::PrintDateTime;
    at->DisplayFormat = QStringLiteral("yyyy-MM-dd hh:nn:ss");
    at->Font.setPointSizeF(8);
    label(h, QStringLiteral("ppLabel2"), QStringLiteral("Page "), 232, 14, 8, false, 10);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 248, 14, 30, 4);
    pg->VarType = ReportSystemVariable::PageSetDesc;
    pg->Font.setPointSizeF(8);

    // Query2 holds a single tm, so these groups never break between rows. They supply bands around
    // the whole run: the sub-report in the header of group 1, the range headings and the totals
    // row in the header and footer of group 2.
    ReportGroup* g3 = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("TM"));
    ReportGroup* g1 = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("TM"));
    ReportGroup* g2 = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("TM"));
    g3->Header()->Height = 0;
    g3->Footer()->Height = 0;
    g1->Footer()->Height = 0;

    // style-item sub-report in group header 1
    ReportBand* gh1 = g1->Header();
    gh1->Height = 6;
    auto* holder = gh1->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, L.itemFrameRight, 5);
    Report& sr = *holder->SubReport();
    sr.setObjectName(QStringLiteral("ppChildReport1"));
    sr.setPipeline(p1);
    ReportBand* st = sr.Title();
    st->Height = 15.1;
    tableBox(st, QStringLiteral("ppShapeItemHead"), 3.2, L.itemFrameRight);
    headings(st, L.itemHeadings, QStringLiteral("ppItemHead"));
    for (const StatusColumn& c : L.columns) {
        // Both headings go through one call so that their numbers run on; the label name in the
        // prefix keeps the columns apart. With one text part each, a column called n1 gets
        // ppItemHead_n1_1 and ppItemHead_n1_2.
        const Heading sub[] = {{c.itemStylesLeft, c.heading}, {c.itemQtyLeft, c.heading}};
        headings(st, sub, QStringLiteral("ppItemHead_") + text(c.itemStyles) + QLatin1Char('_'));
    }
    ReportBand* sd = sr.Detail();
    sd->Height = 4.5;
    sd->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("JHRS1"), 3.4, 0.5, 34, kRow)->Font.setPointSizeF(6);
    label(sd, QStringLiteral("y002"), QString(), L.itemCdLeft, 0.5, 6);
    ReportBand* ss = sr.Summary();
    ss->Height = 6.3;
    label(ss, QStringLiteral("ppLabelItemTotal"), QStringLiteral("Total  "), 3.4, 1, 6, true);
    // Row and total labels share their left edge so that they line up. They start empty and are
    // filled by itemRow() and itemTotal().
    for (const StatusColumn& c : L.columns) {
        label(sd, text(c.itemStyles), QString(), c.itemStylesLeft, 0.5, 6);
        label(sd, text(c.itemQty), QString(), c.itemQtyLeft, 0.5, 6);
        label(ss, text(c.sumStyles), QString(), c.itemStylesLeft, 1, 6, true);
        label(ss, text(c.sumQty), QString(), c.itemQtyLeft, 1, 6, true);
    }
    // Takes the right edge and works back: right = 100 gives a field from 90 to 100 mm, so figures
    // of any length end on the same line.
    auto rightText = [](ReportBand* b, const char* name, const char* field, double right, double top, bool bold = false) {
        auto* t = b->addDBText(text(name), text(field), right - 10, top, 10, kRow);
        t->Alignment = TextAlign::Right;
        t->Font.setPointSizeF(6);
        t->Font.setBold(bold);
        return t;
    };
    auto rightCalc = [](ReportBand* b, const char* name, const char* field, double right, double top,
                        ReportDBCalc::CalcKind kind = ReportDBCalc::Sum) {
        auto* t = b->add<ReportDBCalc>(text(name), right - 12, top, 12, kRow);
        t->DataField = text(field);
        t->DBCalcType = kind;
        t->Alignment = TextAlign::Right;
        t->Font.setPointSizeF(6);
        t->Font.setBold(true);
        return t;
    };
    rightText(sd, "ppDBText2", "S1", L.itemTtl[0], 0.5);
    rightText(sd, "ppDBText3", "S2", L.itemTtl[1], 0.5);
    rightCalc(ss, "ppDBCalc1", "S1", L.itemTtl[0], 1);
    rightCalc(ss, "ppDBCalc2", "S2", L.itemTtl[1], 1);
    // The order is flow, new, total in both arrays, matching itemColourLeft; the handlers fill the
    // labels by these names, and only the total is bold in the summary.
    const char* itemColours[] = {"c001", "c002", "sc001"};
    const char* sumColours[] = {"c003", "c004", "y001"};
    for (int i = 0; i < 3; ++i) {
        label(sd, text(itemColours[i]), QString(), L.itemColourLeft[i], 0.5, 6);
        label(ss, text(sumColours[i]), QString(), L.itemColourLeft[i], 1, 6, i == 2);
    }
    sd->BeforePrint = [this] { itemRow(); };
    ss->BeforePrint = [this] { itemTotal(); };

    // range table: headings, rows, totals
    ReportBand* gh2 = g2->Header();
    gh2->Height = 14.0;
    tableBox(gh2, QStringLiteral("ppShapeHead"), 3.2, L.frameRight);
    headings(gh2, L.headings, QStringLiteral("ppHead"));
    for (int i = 0; i < 3; ++i)
        label(gh2, QStringLiteral("dx00%1").arg(i + 1), QString(), L.dateLeft, i * kRow, 6, true, 8);
    for (const StatusColumn& c : L.columns) {
        const Heading sub[] = {{c.stylesLeft, c.heading}, {c.qtyLeft, c.heading}};
        headings(gh2, sub, QStringLiteral("ppHead_") + text(c.styles) + QLatin1Char('_'));
        // The style list heading gets a prefix of its own, since its numbering starts again at 1.
        const Heading memoHeading[] = {{c.memoLeft, c.memoHeading}};
        headings(gh2, memoHeading, QStringLiteral("ppMemoHead_") + text(c.memo) + QLatin1Char('_'));
    }

    ReportBand* d = r->Detail();
    d->Height = L.seven ? 4.5 : 5.8;
    for (const FieldColumn& f : L.fields) {
        auto* t = d->addDBText(text(f.name), text(f.field), f.left, 0.5, f.width, kRow);
        t->Font.setPointSizeF(f.points);
        if (f.right)
            t->Alignment = TextAlign::Right;
    }
    label(d, QStringLiteral("x0001"), QString(), L.cdLeft, 0.5, 6);
    for (const StatusColumn& c : L.columns) {
        label(d, text(c.styles), QString(), c.stylesLeft, 0.5, 6);
        label(d, text(c.qty), QString(), c.qtyLeft, 0.5, 6);
        // The memo starts one line high; Stretch lets it grow with the number of styles in the
        // list.
        auto* m = d->add<ReportMemo>(text(c.memo), c.memoLeft, 0.5, L.memoWidth, kRow);
        m->Font = QFont(QStringLiteral("Arial"));
        m->Font.setPointSizeF(5);
        m->Stretch = true;
    }
    const char* rowColours[] = {"c01", "c02", "sc002"};
    const char* totColours[] = {"c03", "c04", "x008"};
    for (int i = 0; i < 3; ++i)
        label(d, text(rowColours[i]), QString(), L.colourLeft[i], 0.5, 6);
    d->BeforePrint = [this] { rangeRow(); };

    ReportBand* gf2 = g2->Footer();
    gf2->Height = L.seven ? 5.3 : 5.0;
    tableBox(gf2, QStringLiteral("ppShapeTotals"), 3.2, L.frameRight, kTotalsFill);
    label(gf2, QStringLiteral("ppLabelTotal"), QStringLiteral("Total  "), L.seven ? 4.0 : 3.4, 0.8, 6, true);
    // Shown for the seven statuses only. In the paired layout new001 carries the number of ranges
    // itself, taken from a look-up.
    auto* ranges = rightCalc(gf2, "ppDBCalc7", "JHRS1", L.rangeCountLeft + 6, 0.8, ReportDBCalc::Count);
    ranges->Visible = L.seven;
    label(gf2, QStringLiteral("new001"), QString(), L.newLeft, 0.8, 6, true, 16);
    label(gf2, QStringLiteral("rx002"), QStringLiteral("range  "), L.wordLeft, 0.8, 6, true);
    label(gf2, QStringLiteral("dcd001"), QString(), L.cdLeft + (L.seven ? 0.5 : 0), 0.8, 6, true, 30);
    for (const StatusColumn& c : L.columns) {
        label(gf2, text(c.totStyles), QString(), c.stylesLeft, 0.8, 6, true);
        label(gf2, text(c.totQty), QString(), c.qtyLeft, 0.8, 6, true);
    }
    // With AutoSize off the box keeps its 8 mm and ends at styleTtlRight, so the figure lines up
    // with the S1 values above it.
    auto* ttl = label(gf2, QStringLiteral("ttl001"), QString(), L.styleTtlRight - 8, 0.8, 6, true, 8);
    ttl->AutoSize = false;
    ttl->Alignment = TextAlign::Right;
    rightCalc(gf2, "ppDBCalc5", "S2", L.qtyTtlRight, 0.8);
    for (int i = 0; i < 3; ++i)
        label(gf2, text(totColours[i]), QString(), L.colourLeft[i], 0.8, 6, i == 2);
    rightText(d, "ppDBText6", "S1", L.styleTtlRight, 0.5);
    rightText(d, "ppDBText7", "S2", L.qtyTtlRight, 0.5);
    // In the paired layout the footer fills its own labels just before it prints; with seven set
    // the summary band does it instead.
    if (!L.seven)
        gf2->BeforePrint = [this] { totalsRow(); };

    r->Footer()->Height = 6.3;
    ReportBand* sm = r->Summary();
    sm->Height = L.seven ? 66.1 : 65.4;
    auto* np = label(sm, QStringLiteral("ppLabelNotepad"), text(L.notepadCaption), 3.2, 1, 7, true, 60);
    np->Transparent = false;
    np->Color = kHeadingFill;
    // The memo ends at 5 + 59.8 = 64.8 mm, inside the lower of the two band heights, 65.4.
    auto* memo = sm->add<ReportMemo>(QStringLiteral("ppMemo1"), 3.2, 5, L.notepadWidth, 59.8);
    memo->Font = QFont(QStringLiteral("Arial"));
    memo->Font.setPointSizeF(6);
    memo->Font.setBold(true);
    sm->BeforePrint = [this] {
        if (layout_.seven)
            totalsRow();
        notepad();
    };
}

// One range row: per status set its style list, styles and pieces; colours;
// the code. The look-ups key on range, code and date only.
void OrderOutForm::rangeRow()
{
    const QVariant tm = Query2->FieldByName(QStringLiteral("tm"))->Value();
    // The order matters: value n of the list goes to :xn, so tm, range, code and date are x1 to x4
    // and the status letters appended below become x5 and x6. The field jhrs1 here is the table's
    // jhrs2, renamed by the query.
    const QVariantList key{tm, Query2->FieldByName(QStringLiteral("jhrs1"))->Value(),
                           Query2->FieldByName(QStringLiteral("fc"))->Value(),
                           Query2->FieldByName(QStringLiteral("dcdate"))->AsString()};
    for (const StatusColumn& c : layout_.columns) {
        const QVariantList args = key + c.set.values();
        Query3->OpenWith(ordsum_sql::sql("rangeStyles"), args);
        QStringList entries;
        // Builds entries such as A-100(X), joined below to "A-100(X) / A-101(Y)". The query is
        // distinct on onr too, so in a paired set a style present under both letters is listed
        // twice, while s1 of rangeCounts counts it once.
        for (Query3->First(); !Query3->Eof(); Query3->Next())
            entries << Query3->FieldByName(QStringLiteral("bku"))->AsString() + QLatin1Char('-')
                           + Query3->FieldByName(QStringLiteral("cstyle"))->AsString() + QLatin1Char('(')
                           + Query3->FieldByName(QStringLiteral("pjc1"))->AsString() + QLatin1Char(')');
        // Assigning a new list also clears the previous row's styles when this set has none.
        // Query3 is read to its end before figure() reopens it.
        ppReport1->Component<ReportMemo>(text(c.memo))->Lines = QStringList{entries.join(QStringLiteral(" / "))};
        setCaption(c.styles, figure(ordsum_sql::sql("rangeCounts"), args, "s1"));
        setCaption(c.qty, figure(ordsum_sql::sql("rangeCounts"), args, "s2"));
    }
    setCaption("c01", figure(ordsum_sql::sql("rangeColours"), key + kFlowColour.values(), "s2"));
    // The total is a query of its own, not a sum: with red and blue under O and blue under N, the
    // parts are 2 and 1 but the total is 2.
    setCaption("sc002", figure(ordsum_sql::sql("rangeColours"), key + kAnyColour.values(), "s2"));
    setCaption("c02", figure(ordsum_sql::sql("rangeColours"), key + kNewColour.values(), "s2"));
    setCaption("x0001", Query2->FieldByName(QStringLiteral("fc"))->AsString());
}

// The totals row over the whole run.
void OrderOutForm::totalsRow()
{
    const QVariantList tm{Query2->FieldByName(QStringLiteral("tm"))->Value()};
    const QString dates = figure(ordsum_sql::sql("runDates"), tm, "s3");
    // Follows the captions set by printRun(): "DC " keeps this wording, "SO " with "Del " gives
    // the SO Del date. The seven-status layout does not look at them.
    QString wording = QStringLiteral("# of DC date = ");
    if (!layout_.seven && ppReport1->Component<ReportLabel>(QStringLiteral("dx001"))->Caption != QLatin1String("DC "))
        wording = ppReport1->Component<ReportLabel>(QStringLiteral("dx002"))->Caption == QLatin1String("Del ")
                      ? QStringLiteral("# of SO Del date = ")
                      : QStringLiteral("# of SO Season = ");
    setCaption("dcd001", wording + dates);
    // Adds up the columns, unlike the colour total: a style that occurs in two columns counts in
    // both, so columns of 5 and 3 give 8.
    int styles = 0;
    for (const StatusColumn& c : layout_.columns) {
        const QString n = figure(ordsum_sql::sql("runCounts"), tm + c.set.values(), "s1");
        styles += n.toInt();
        setCaption(c.totStyles, n);
        setCaption(c.totQty, figure(ordsum_sql::sql("runCounts"), tm + c.set.values(), "s2"));
    }
    setCaption("ttl001", QString::number(styles));
    setCaption("x008", figure(ordsum_sql::sql("runColours"), tm + kAnyColour.values(), "s3"));
    setCaption("c03", figure(ordsum_sql::sql("runColours"), tm + kFlowColour.values(), "s3"));
    setCaption("c04", figure(ordsum_sql::sql("runColours"), tm + kNewColour.values(), "s3"));
    // With 12 ranges of which 3 are new, the paired layout reads "12  (Initial 3)" and the other
    // "(New  3)", whose total stands in ppDBCalc7.
    const QString fresh = figure(ordsum_sql::sql("runNewRanges"), tm, "s1");
    setCaption("new001", layout_.seven ? QStringLiteral("(New  ") + fresh + QLatin1Char(')')
                                       : figure(ordsum_sql::sql("runRanges"), tm, "s1") + QStringLiteral("  (Initial ")
                                             + fresh + QLatin1Char(')'));
}

// One style item of the sub-report.
void OrderOutForm::itemRow()
{
    // Query1's jhrs1 is the table's own jhrs1, the style item, whereas the field of the same name
    // in Query2 holds jhrs2. The item look-ups filter on jhrs1 accordingly.
    const QVariantList key{Query1->FieldByName(QStringLiteral("tm"))->Value(),
                           Query1->FieldByName(QStringLiteral("jhrs1"))->Value()};
    for (const StatusColumn& c : layout_.columns) {
        setCaption(c.itemStyles, figure(ordsum_sql::sql("itemCounts"), key + c.set.values(), "s1"));
        setCaption(c.itemQty, figure(ordsum_sql::sql("itemCounts"), key + c.set.values(), "s2"));
    }
    setCaption("y002", Query1->FieldByName(QStringLiteral("jhrs1"))->AsString().left(1));
    setCaption("sc001", figure(ordsum_sql::sql("itemColours"), key + kAnyColour.values(), "s2"));
    setCaption("c001", figure(ordsum_sql::sql("itemColours"), key + kFlowColour.values(), "s2"));
    setCaption("c002", figure(ordsum_sql::sql("itemColours"), key + kNewColour.values(), "s2"));
}

// The sub-report's total row over the run.
void OrderOutForm::itemTotal()
{
    // Asks the database for figures of the whole run instead of adding up the item rows, so a
    // style that belongs to two items counts once here. Any row of Query1 will do for tm, as they
    // share it.
    const QVariantList tm{Query1->FieldByName(QStringLiteral("tm"))->Value()};
    setCaption("y001", figure(ordsum_sql::sql("runColours"), tm + kAnyColour.values(), "s3"));
    for (const StatusColumn& c : layout_.columns) {
        setCaption(c.sumStyles, figure(ordsum_sql::sql("runCounts"), tm + c.set.values(), "s1"));
        setCaption(c.sumQty, figure(ordsum_sql::sql("runCounts"), tm + c.set.values(), "s2"));
    }
    setCaption("c003", figure(ordsum_sql::sql("runColours"), tm + kFlowColour.values(), "s3"));
    setCaption("c004", figure(ordsum_sql::sql("runColours"), tm + kNewColour.values(), "s3"));
}

// The remarks of the run, one per line; a null part prints empty.
void OrderOutForm::notepad()
{
    auto* memo = ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo1"));
    // The summary band is prepared again in the second pass; without clearing, the remarks would
    // be added a second time.
    memo->Lines.clear();
    Query3->OpenWith(layout_.seven ? ordsum_sql::sql("notesByRange") : ordsum_sql::sql("notesByStyle"),
                     {Query2->FieldByName(QStringLiteral("tm"))->Value()});
    // Call it only with columns of the chosen query: notesByRange returns no bku, so that field is
    // read in the paired layout alone.
    auto v = [this](const char* f) { return Query3->FieldByName(text(f))->AsString(); };
    for (Query3->First(); !Query3->Eof(); Query3->Next())
        memo->Lines << (layout_.seven ? v("jhrs2") + QStringLiteral("  :  ") + v("rvs")
                                      : v("jhrs2") + QStringLiteral("  :  ") + v("bku") + QLatin1Char('-') + v("cstyle")
                                            + QStringLiteral(" : ") + v("rvs"))
                           .trimmed();
}

} // namespace ordsum
