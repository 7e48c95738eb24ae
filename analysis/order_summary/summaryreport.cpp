/*
 * Builds the printed order summary from a layout table and fills it while it prints. The
 * constructor calls build(), which creates the named labels, memos and fields and hooks handlers
 * to the bands. printRun or printSeason then starts the report: Query1 drives the style-item
 * sub-report and Query2 the range rows, while the handlers run look-ups on Query3 and write the
 * figures into the labels by name. As Query3 is shared, a result has to be read before the next
 * look-up. Some handlers also read captions set by others, so the order of their calls matters.
 */
#include "analysis/order_summary/summaryreport.h"

#include "analysis/order_summary/ordsum_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

#include <iterator>
#include <vector>

namespace ordsum {

namespace {

const QColor kHeadingFill(251, 159, 136);   // TColor 8953851
const QColor kTotalsFill(254, 197, 202);
const QColor kSeasonTotalsFill(251, 252, 205);   // TColor 13499643
const QColor kPlanFill(145, 244, 152);      // TColor 10024081
constexpr double kRow = 3.3;   // one heading line

// The statements take two status letters. A single status is passed by giving its letter twice, so
// one statement serves both one letter and two.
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
    // The number runs on over the whole list and restarts with the next call, so each call on a
    // band needs a prefix of its own to keep the names apart.
    int n = 0;
    for (const Heading& h : list) {
        const QStringList parts = text(h.path).split(QStringLiteral(" / "));
        for (int i = 0; i < parts.size(); ++i) {
            // An empty part still uses up its line: " / Styles" leaves the first line free and
            // puts "Styles" at 3.3, the second.
            if (parts[i].isEmpty())
                continue;
            // A name given in the layout goes to the first line alone, so that handlers can find
            // that label; the lines below it get numbered names.
            const QString name = (h.name && i == 0) ? text(h.name) : prefix + QString::number(++n);
            // Paths of four or more parts are set in 5 points from their third line on, the others
            // in 6.
            auto* l = label(b, name, parts[i], h.left, i * kRow, parts.size() > 3 && i > 1 ? 5 : 6, true);
            if (i == 0) {
                l->Transparent = false;
                l->Color = kHeadingFill;
            }
        }
    }
}

// The box takes the band's height as it is at the time of the call, so Height has to be set
// before.
void tableBox(ReportBand* b, const QString& name, double left, double right, const QColor& fill = Qt::transparent)
{
    auto* s = b->add<ReportShape>(name, left, 0, right - left, b->Height);
    s->BrushColor = fill;
}

} // namespace

void previewMaximised(Report* r)
{
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.setZoomPercent(100);
        p.showMaximized();
    };
}

Report* landscapeReport(QObject* form, const char* name, ClientDataSet* ds)
{
    auto* pipeline = new DataPipeline(form, QStringLiteral("ppDBPipeline1"));
    pipeline->setDataSet(ds);
    auto* r = new Report(form, text(name));
    r->setPipeline(pipeline);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    r->Passes = PassSetting::TwoPass;
    previewMaximised(r);
    return r;
}

// The letters come as two neighbouring parameters, which callers append after the stamp and the
// other keys, in the order the statements expect.
QVariantList StatusSet::values() const { return {text(first), text(second)}; }

SummaryForm::SummaryForm(QWidget* parent, const char* objectName, const Layout& layout)
    : TForm(parent, FormStyle::Normal), layout_(layout)
{
    setObjectName(text(objectName));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    Query3->KeepPrepared = true;   // the bands run a few statements over and over
    // Comes last, because it hands Query1 and Query2 to the pipelines.
    build();
}

// The run of a band: the stamp of its driving dataset's row, or of the
// printed season run when the dataset has no rows.
QVariant SummaryForm::stamp(ClientDataSet* ds) const
{
    if (ds->IsEmpty())
        return run_;
    return ds->FieldByName(QStringLiteral("tm"))->Value();
}

// True when the status columns print their own style lists: in layouts without a season part, and
// in season layouts that define no lists.
bool SummaryForm::ownLists() const { return !layout_.season || layout_.season->lists.empty(); }

// Tells whether a column's memo is at the same time the memo of a season list. build() and
// rangeRow() then leave it to the list, so that it is neither created twice nor emptied after it
// was filled. Names are compared by content, not by pointer.
bool SummaryForm::listMemo(const char* name) const
{
    if (ownLists())
        return false;
    for (const StyleList& l : layout_.season->lists)
        if (qstrcmp(l.memo, name) == 0)
            return true;
    return false;
}

// Runs one look-up and returns one column of its row as label text, with "0" for null. The result
// stays open in Query3, so value() can read further columns of the same row.
QString SummaryForm::figure(const SqlText& sqlText, const QVariantList& values, const char* column)
{
    Query3->OpenWith(sqlText, values);
    Field* f = Query3->FieldByName(text(column));
    return f->IsNull() ? QStringLiteral("0") : f->AsString();
}

// Reads the row on which Query3 stands, so it has to follow its look-up with no other one in
// between.
QString SummaryForm::value(const char* column) const
{
    const Field* f = Query3->FieldByName(text(column));
    return f->IsNull() ? QStringLiteral("0") : f->AsString();
}

// Expects a statement that returns the styles as s1 and the pieces as s2. The row stays open
// afterwards, and itemTotal uses this to read a third column.
void SummaryForm::styleFigures(const SqlText& sqlText, const QVariantList& values, const char* styles, const char* qty)
{
    Query3->OpenWith(sqlText, values);
    setCaption(styles, value("s1"));
    setCaption(qty, value("s2"));
}

// The name has to be one given in build() or its helpers; a label renamed there has to be renamed
// in the handlers and in the generators as well.
void SummaryForm::setCaption(const char* name, const QString& caption)
{
    ppReport1->Component<ReportLabel>(text(name))->Caption = caption;
}

// Prints an order-out run. Returns false, with nothing printed, when the run has no style item or
// its first row carries no stamp.
bool SummaryForm::printRun(const QDateTime& tm, const QString& cust, const QString& season)
{
    Query1->OpenWith(ordsum_sql::sql("styleItems"), {tm});
    Query2->OpenWith(layout_.seven ? ordsum_sql::sql("rangeRowsNoDue") : ordsum_sql::sql("rangeRows"), {tm});
    Query3->OpenWith(ordsum_sql::sql("seasonDsc"), {cust, season});
    // Copied out now, because the bands reuse Query3 while the report prints.
    const QString dsc = Query3->IsEmpty() ? QString() : Query3->FieldByName(QStringLiteral("dsc"))->AsString();
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tm"))->IsNull())
        return false;
    const bool viz = cust == QLatin1String("REVA");
    setCaption("title001", viz ? dsc + QStringLiteral(" Order Summary - VIZ") : dsc + QStringLiteral(" Order Summary - ") + cust);
    // The three captions form the date heading, one below the other: "SO / Del / date" for REVA
    // and "DC / date" for the others. totalsRow reads the first two again to word its date count.
    setCaption("dx001", viz ? QStringLiteral("SO ") : QStringLiteral("DC "));
    setCaption("dx002", viz ? QStringLiteral("Del ") : QStringLiteral("date "));
    setCaption("dx003", viz ? QStringLiteral("date ") : QStringLiteral(" "));
    setCaption("subtitle001", QStringLiteral("(ORDER OUT)"));
    setCaption("rx001", viz ? QStringLiteral("Brand Name") : QStringLiteral("Range(Collection)"));
    setCaption("rx002", viz ? QStringLiteral("brand") : QStringLiteral("range"));
    ppReport1->Print();
    return true;
}

void SummaryForm::printSeason(const QDateTime& tm, const QString& cust, const QString& season)
{
    // Kept for the handlers: stamp() falls back to run_ when a dataset has no rows, and the time
    // table and the notepad look up by customer and season. Query1 and Query2 have to be open for
    // this run already, as nothing here opens them.
    run_ = tm;
    cust_ = cust;
    seasonCode_ = season;
    // A run without range rows still prints its headings and totals: one
    // blank row of the run carries the groups, its range line is not printed.
    const bool blank = Query2->IsEmpty();
    auto* rows = findChild<DataPipeline*>(QStringLiteral("ppDBPipeline2"));
    MemoryPipeline none(nullptr, QStringLiteral("ppBlankRun"));
    QVariantList blankRow;
    // The zeros keep the sums over S1 and S2 at 0, and the stamp gives the groups, which break on
    // TM, a value. The other fields stay null. Field names are compared without regard to case.
    for (const QString& field : Query2->FieldNames())   // the run's stamp, no range, no styles
        blankRow << (field.compare(QLatin1String("tm"), Qt::CaseInsensitive) == 0 ? QVariant(tm)
                     : field.compare(QLatin1String("s1"), Qt::CaseInsensitive) == 0 ||
                             field.compare(QLatin1String("s2"), Qt::CaseInsensitive) == 0
                         ? QVariant(0)
                         : QVariant());
    none.setFields(Query2->FieldNames());
    none.addRow(blankRow);
    if (blank)
        ppReport1->setPipeline(&none);
    ppReport1->Detail()->Visible = !blank;
    // The blank pipeline is a local object, so the report has to be taken off it before the method
    // ends. `restore` is declared after `none` and is therefore destroyed first, also when Print
    // throws, and it shows the detail band again for the next run.
    struct Restore {
        Report* r;
        ReportPipeline* p;
        ~Restore()
        {
            r->setPipeline(p);
            r->Detail()->Visible = true;
        }
    } restore{ppReport1, rows};
    ppReport1->Print();
}

// Runs once, from the constructor. Three kinds of layout share it: a season part adds the status
// footer, the time table and the out counts; without one, `seven` decides whether the totals row
// is filled from group 2's footer or from the summary band.
void SummaryForm::build()
{
    const Layout& L = layout_;
    const Season* S = L.season;
    auto* p1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    p1->setDataSet(Query1);
    auto* p2 = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    p2->setDataSet(Query2);
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->setPipeline(p2);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    // Two passes are needed because some captions are set by a band that comes after the one
    // showing them: the status footer fills the totals row of the range table, and the second pass
    // then prints it.
    r->Passes = PassSetting::TwoPass;
    previewMaximised(r);

    // page header
    ReportBand* h = r->Header();
    h->Height = 18.3;
    auto* title = label(h, QStringLiteral("title001"), QString(), L.titleLeft, 2, 14, true, L.titleRight - L.titleLeft);
    title->AutoSize = false;
    title->Height = 7;
    title->Alignment = TextAlign::Center;
    if (S) {
        auto* sub = label(h, QStringLiteral("subtitle001"), QString(), 101.6, 10, 8, true, 151.1 - 101.6);
        sub->AutoSize = false;
        sub->Alignment = TextAlign::Center;
    } else {
        auto* sub = label(h, QStringLiteral("subtitle001"), QStringLiteral("(ORDER OUT)"), 207.2, 4, 9, true, 30);
        sub->FontColor = Qt::red;
    }
    label(h, QStringLiteral("ppLabel1"), QStringLiteral("Printed On "), 232, 10, 8, false, 16);
    auto* at = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 248, 10, 36, 4);
    at->VarType = ReportSystemVariable::PrintDateTime;
    at->DisplayFormat = QStringLiteral("yyyy-MM-dd hh:nn:ss");
    at->Font.setPointSizeF(8);
    label(h, QStringLiteral("ppLabel2"), QStringLiteral("Page "), 232, 14, 8, false, 10);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 248, 14, 30, 4);
    pg->VarType = ReportSystemVariable::PageSetDesc;
    pg->Font.setPointSizeF(8);

    // The three groups break on the same stamp, so they frame the run instead of dividing it.
    // Group 1's header holds the style-item table, group 2's header and footer enclose the range
    // rows, and the footers of groups 1 and 3 hold the status box and the time table.
    ReportGroup* g3 = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("TM"));
    ReportGroup* g1 = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("TM"));
    ReportGroup* g2 = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("TM"));
    // These bands take no room by default; for a season layout, buildStatusFooter and
    // buildTimeTable give the two footers their height.
    g3->Header()->Height = 0;
    g3->Footer()->Height = 0;
    g1->Footer()->Height = 0;
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    g3->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand3"));
    g1->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand1"));

    // style-item sub-report in group header 1
    ReportBand* gh1 = g1->Header();
    gh1->Height = 6;
    auto* holder = gh1->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, L.itemFrameRight, 5);
    Report& sr = *holder->SubReport();
    sr.setObjectName(QStringLiteral("ppChildReport1"));
    // The sub-report steps through Query1 by its own pipeline, apart from the range rows of
    // Query2.
    sr.setPipeline(p1);
    ReportBand* st = sr.Title();
    st->Height = 15.1;
    tableBox(st, QStringLiteral("ppShapeItemHead"), 3.2, L.itemFrameRight);
    headings(st, L.itemHeadings, QStringLiteral("ppItemHead"));
    for (const StatusColumn& c : L.columns) {
        // The same heading stands over the column's styles and over its pieces. The label name of
        // the column goes into the prefix, since the numbering restarts with each call.
        const Heading sub[] = {{c.itemStylesLeft, c.heading}, {c.itemQtyLeft, c.heading}};
        headings(st, sub, QStringLiteral("ppItemHead_") + text(c.itemStyles) + QLatin1Char('_'));
    }
    ReportBand* sd = sr.Detail();
    sd->Height = 4.5;
    sd->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("JHRS1"), 3.4, 0.5, 34, kRow)->Font.setPointSizeF(6);
    label(sd, QStringLiteral("y002"), QString(), L.itemCdLeft, 0.5, 6);
    ReportBand* ss = sr.Summary();
    ss->Height = 6.3;
    if (S)
        tableBox(ss, QStringLiteral("ppShapeItemTotal"), 3.2, L.itemFrameRight, kSeasonTotalsFill);
    label(ss, QStringLiteral("ppLabelItemTotal"), QStringLiteral("Total  "), 3.4, 1, 6, true);
    for (const StatusColumn& c : L.columns) {
        label(sd, text(c.itemStyles), QString(), c.itemStylesLeft, 0.5, 6);
        label(sd, text(c.itemQty), QString(), c.itemQtyLeft, 0.5, 6);
        label(ss, text(c.sumStyles), QString(), c.itemStylesLeft, 1, 6, true);
        label(ss, text(c.sumQty), QString(), c.itemQtyLeft, 1, 6, true);
    }
    // These helpers take the right edge of a column and subtract their width: with a right edge of
    // 100, a field starts at 90 and is 10 wide, while the sums of rightCalc start at 88 and are 12
    // wide.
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
    auto rightLabel = [](ReportBand* b, const char* name, double right, double top, bool bold = false) {
        auto* l = label(b, text(name), QString(), right - 10, top, 6, bold, 10);
        l->AutoSize = false;
        l->Alignment = TextAlign::Right;
        return l;
    };
    if (S) {   // the "Ttl" columns counted by the rows' handlers
        rightLabel(sd, "stt1", L.itemTtl[0], 0.5);
        rightLabel(sd, "stt2", L.itemTtl[1], 0.5);
        rightLabel(ss, "stt3", L.itemTtl[0], 1);
        rightLabel(ss, "stt4", L.itemTtl[1], 1);
        if (S->subtotals)
            label(ss, QStringLiteral("tover001"), QString(), L.itemFrameRight + 3, 1, 6, true, 40);
    } else {
        // Here the rows bring their totals along as S1 and S2, so plain fields and sums over them
        // do without a look-up.
        rightText(sd, "ppDBText2", "S1", L.itemTtl[0], 0.5);
        rightText(sd, "ppDBText3", "S2", L.itemTtl[1], 0.5);
        rightCalc(ss, "ppDBCalc1", "S1", L.itemTtl[0], 1);
        rightCalc(ss, "ppDBCalc2", "S2", L.itemTtl[1], 1);
    }
    // Both lists follow the same order of columns: colours of status "O", colours of status "N",
    // and colours of both letters together, whose total is bold.
    const char* itemColours[] = {"c001", "c002", "sc001"};
    const char* sumColours[] = {"c003", "c004", "y001"};
    for (int i = 0; i < 3; ++i) {
        label(sd, text(itemColours[i]), QString(), L.itemColourLeft[i], 0.5, 6);
        label(ss, text(sumColours[i]), QString(), L.itemColourLeft[i], 1, 6, i == 2);
    }
    // Called before a row prints, while Query1 stands on that row; itemRow takes its keys from
    // there.
    sd->BeforePrint = [this] { itemRow(); };
    ss->BeforePrint = [this] { itemTotal(); };

    // range table: headings, rows, totals
    ReportBand* gh2 = g2->Header();
    gh2->Height = 14.0;
    tableBox(gh2, QStringLiteral("ppShapeHead"), 3.2, L.frameRight);
    headings(gh2, L.headings, QStringLiteral("ppHead"));
    // Created empty; summary() or printRun writes the date heading before printing starts.
    for (int i = 0; i < 3; ++i)
        label(gh2, QStringLiteral("dx00%1").arg(i + 1), QString(), L.dateLeft, i * kRow, 6, true, 8);
    for (const StatusColumn& c : L.columns) {
        const Heading sub[] = {{c.stylesLeft, c.heading}, {c.qtyLeft, c.heading}};
        headings(gh2, sub, QStringLiteral("ppHead_") + text(c.styles) + QLatin1Char('_'));
        if (ownLists()) {
            const Heading memoHeading[] = {{c.memoLeft, c.memoHeading}};
            headings(gh2, memoHeading, QStringLiteral("ppMemoHead_") + text(c.memo) + QLatin1Char('_'));
        }
    }
    if (!ownLists()) {
        headings(gh2, S->listHeadings, QStringLiteral("ppListHead"));
        for (const StyleCount& c : S->counts)
            label(gh2, text(c.name), QString(), c.left, 3 * kRow, 6, true, 8);
        // Hooked only when there are counts to fill, as styleCounts has nothing else to do.
        if (!S->counts.empty())
            gh2->BeforePrint = [this] { styleCounts(); };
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
    // The memos start one line high, and Stretch lets them grow with a long style list.
    auto memo = [&](const char* name, double left, double width) {
        auto* m = d->add<ReportMemo>(text(name), left, 0.5, width, kRow);
        m->Font = QFont(QStringLiteral("Arial"));
        m->Font.setPointSizeF(5);
        m->Stretch = true;
        return m;
    };
    for (const StatusColumn& c : L.columns) {
        label(d, text(c.styles), QString(), c.stylesLeft, 0.5, 6);
        label(d, text(c.qty), QString(), c.qtyLeft, 0.5, 6);
        // A memo of the season's lists is skipped here, because the loop below creates it with the
        // position and width of its list.
        if (c.memo && !listMemo(c.memo))   // beside the season's own lists these stay empty and hidden
            memo(c.memo, c.memoLeft, L.memoWidth)->Visible = ownLists();
    }
    if (!ownLists())
        for (const StyleList& l : S->lists)
            memo(l.memo, l.left, l.width);
    const char* rowColours[] = {"c01", "c02", "sc002"};
    const char* totColours[] = {"c03", "c04", "x008"};
    for (int i = 0; i < 3; ++i)
        label(d, text(rowColours[i]), QString(), L.colourLeft[i], 0.5, 6);
    d->BeforePrint = [this] {
        if (!Query2->IsEmpty())   // a blank season run prints no range line
            rangeRow();
    };

    ReportBand* gf2 = g2->Footer();
    gf2->Height = L.seven ? 5.3 : 5.0;
    tableBox(gf2, QStringLiteral("ppShapeTotals"), 3.2, L.frameRight, S ? kSeasonTotalsFill : kTotalsFill);
    label(gf2, QStringLiteral("ppLabelTotal"), QStringLiteral("Total  "), L.seven ? 4.0 : 3.4, 0.8, 6, true);
    // Created in both kinds of layout but shown with `seven` alone; in the others the number of
    // ranges is part of the text in new001.
    auto* ranges = rightCalc(gf2, "ppDBCalc7", "JHRS1", L.rangeCountLeft + 6, 0.8, ReportDBCalc::Count);
    ranges->Visible = L.seven;
    label(gf2, QStringLiteral("new001"), QString(), L.newLeft, 0.8, 6, true, 16);
    label(gf2, QStringLiteral("rx002"), QStringLiteral("range  "), L.wordLeft, 0.8, 6, true);
    label(gf2, QStringLiteral("dcd001"), QString(), L.cdLeft + (L.seven ? 0.5 : 0), 0.8, 6, true, 30);
    for (const StatusColumn& c : L.columns) {
        label(gf2, text(c.totStyles), QString(), c.stylesLeft, 0.8, 6, true);
        label(gf2, text(c.totQty), QString(), c.qtyLeft, 0.8, 6, true);
    }
    // Holds the sum of the status columns' style counts, which totalsRow adds up from their
    // captions. The pieces beside it are summed by the report itself.
    auto* ttl = label(gf2, QStringLiteral("ttl001"), QString(), L.styleTtlRight - 8, 0.8, 6, true, 8);
    ttl->AutoSize = false;
    ttl->Alignment = TextAlign::Right;
    rightCalc(gf2, "ppDBCalc5", "S2", L.qtyTtlRight, 0.8);
    for (int i = 0; i < 3; ++i)
        label(gf2, text(totColours[i]), QString(), L.colourLeft[i], 0.8, 6, i == 2);
    rightText(d, "ppDBText6", "S1", L.styleTtlRight, 0.5);
    rightText(d, "ppDBText7", "S2", L.qtyTtlRight, 0.5);
    if (S) {   // filled by the status footer in the first pass
        if (!S->lists.empty()) {
            auto* legend = label(gf2, QStringLiteral("ppLabelLegend"),
                                 QStringLiteral("NC = No change request      RVS = Revision request"),
                                 S->lists.front().left + 6.3, 0.8, 6, true, 89.4);
            legend->AutoSize = false;
            legend->Alignment = TextAlign::Center;
        }
        ReportBand* gf1 = g1->Footer();
        // Gives the footer its height and labels first; the handler then finds them by name.
        buildStatusFooter(gf1);
        gf1->BeforePrint = [this] { statusFooter(); };
        ReportBand* gf3 = g3->Footer();
        buildTimeTable(gf3);
        gf3->BeforePrint = [this, gf3] {
            if (gf3->Visible)   // hidden by the generator: not filled
                timeTable();
        };
    } else if (!L.seven) {
        // Without a season part there is no status footer to fill the totals row, so the band
        // fills its own.
        gf2->BeforePrint = [this] { totalsRow(); };
    }

    r->Footer()->Height = 6.3;
    ReportBand* sm = r->Summary();
    sm->Height = L.seven ? 66.1 : 65.4;
    auto* np = label(sm, QStringLiteral("ppLabelNotepad"), text(L.notepadCaption), 3.2, 1, 7, true, 60);
    np->Transparent = false;
    np->Color = kHeadingFill;
    auto* notes = sm->add<ReportMemo>(QStringLiteral("ppMemo1"), 3.2, 5, L.notepadWidth, 59.8);
    notes->Font = QFont(QStringLiteral("Arial"));
    notes->Font.setPointSizeF(6);
    notes->Font.setBold(true);
    if (S)
        buildOutCounts(sm);
    sm->BeforePrint = [this] {
        // With `seven`, the totals row of the range table is filled from this later band and shows
        // its figures in the second pass.
        if (layout_.seven)
            totalsRow();
        notepad();
    };
}

// Status footer: the status box (a row per status column with styles, pieces
// and colours, subtotals, the total row), the ratio box and the tip.
void SummaryForm::buildStatusFooter(ReportBand* b)
{
    const Season& S = *layout_.season;
    b->Height = S.tip ? 48.7 : 36.5;
    constexpr double kStyles = 47.0, kQty = 54.2, kColours = 82.0, kSubQty = 91.0, kSubColours = 98.0;
    // One line for each row plus one for the total: five rows give 8.3 + 6 * 3.3 + 1 = 29.1, so
    // the frame, which starts at 4.8, is 24.3 high.
    const double boxBottom = 8.3 + double(S.box.size() + 1) * kRow + 1;
    b->add<ReportShape>(QStringLiteral("ppShapeBox"), 3.2, 4.8, 104.8 - 3.2, boxBottom - 4.8);
    auto* qh = label(b, QStringLiteral("ppLabelBoxQty"), QStringLiteral("Qty (pcs)    "), kQty, 4.8, 6, true, 16);
    qh->Transparent = false;
    qh->Color = kHeadingFill;
    auto* ch = label(b, QStringLiteral("ppLabelBoxColours"), QStringLiteral("Colors  "), kColours, 4.8, 6, true, 10);
    ch->Transparent = false;
    ch->Color = kHeadingFill;
    auto right = [&](const char* name, double left, double top, double width, bool bold = false) {
        auto* l = label(b, text(name), QString(), left, top, 6, bold, width);
        l->AutoSize = false;
        l->Alignment = TextAlign::Right;
        return l;
    };
    // Starting at -1 makes the first row open a group. Rows with the same `line` have to stand
    // together in the box table; a group split in two would create its picture and subtotal labels
    // twice under the same names.
    int lastLine = -1, n = 0;
    for (const BoxRow& row : S.box) {
        // n is raised in this statement, so the first row sits at 8.3 but is named ppLabelBox1.
        const double top = 8.3 + n++ * kRow;
        label(b, QStringLiteral("ppLabelBox%1").arg(n), text(row.heading), 8.5, top, 6, true, 35);
        label(b, text(row.styles), QString(), kStyles, top, 6, false, 8);
        right(row.qty, kQty, top, 14);
        right(row.colours, kColours, top, 10);
        if (row.line != lastLine) {   // the first row of a group: its picture and subtotals
            lastLine = row.line;
            if (S.pictures) {
                auto* mark = b->add<ReportShape>(QStringLiteral("ppImage%1").arg(row.line + 1), 4.5, top + 0.8, 1.8, 1.8);
                mark->BrushColor = row.line == 0 ? QColor(220, 60, 60) : row.line == 1 ? QColor(60, 120, 220) : QColor(60, 170, 80);
            }
            if (S.subtotals) {
                // The buffer of qPrintable lasts until the end of the statement, which is enough
                // because the helper turns the name into a QString at once. statusFooter builds
                // the same names, xt01 and xt001 for the first group, to fill these labels.
                right(qPrintable(QStringLiteral("xt0%1").arg(row.line + 1)), kSubQty, top, 7, true);
                right(qPrintable(QStringLiteral("xt00%1").arg(row.line + 1)), kSubColours, top, 6, true);
            }
        }
    }
    const double totalTop = 8.3 + n * kRow + 0.3;
    b->add<ReportShape>(QStringLiteral("ppShapeBoxTotal"), 3.2, totalTop - 0.3, 104.8 - 3.2, kRow + 0.6)->BrushColor =
        kSeasonTotalsFill;
    label(b, QStringLiteral("ppLabelBoxTotal"), QStringLiteral("Total  "), 8.5, totalTop, 6, true, 10);
    label(b, QStringLiteral("ttl002"), QString(), 18.5, totalTop, 6, true, 8);
    label(b, QStringLiteral("ppLabelBoxStyles"), QStringLiteral("styles  "), 26.5, totalTop, 6, true, 10);
    // statusFooter reads the value of this field as the whole of which the shares are taken.
    auto* sum = b->add<ReportDBCalc>(QStringLiteral("ppDBCalc9"), kQty, totalTop, 14, kRow);
    sum->DataField = QStringLiteral("S2");
    sum->Alignment = TextAlign::Right;
    sum->Font.setPointSizeF(6);
    sum->Font.setBold(true);
    right("x009", kColours, totalTop, 10, true);

    // ratio box
    b->add<ReportShape>(QStringLiteral("ppShapeRatio"), 105.6, 4.8, 232.1 - 105.6, 25.7 - 4.8);
    label(b, QStringLiteral("ppLabelRatio"), text(S.subtotals ? "Ratio : -                                                 "
                                                                "( Core Vs Fashion   &  B, K, U )          "
                                                              : "Ratio : -   "),
          106.4, 5.0, 6, true, 120);
    label(b, QStringLiteral("f01"), QString(), 106.4, 8.3, 6, true, 50);
    label(b, QStringLiteral("f02"), QString(), 160.1, 8.3, 6, true, 50);
    label(b, QStringLiteral("b01"), QString(), 106.4, 11.6, 6, true, 44);
    label(b, QStringLiteral("b02"), QString(), 152.9, 11.6, 6, true, 40);
    label(b, QStringLiteral("b03"), QString(), 194.7, 11.6, 6, true, 36);
    int line = 0;
    for (int i = 0; i < 3; ++i) {
        if (!S.ratioLines[i])
            continue;
        // `line` advances for printed ratio lines only, so a gap closes up: if the second of three
        // is left out, the third stands at 14.9 + 3.3 = 18.2.
        const double top = 14.9 + line++ * kRow;
        label(b, QStringLiteral("ppLabelRatio%1").arg(i + 1), text(S.ratioLines[i]), 106.4, top, 6, true, 14);
        for (const BoxRow& row : S.box) {
            if (row.line != i)
                continue;
            // A share with a caption gets it in the 16 units to its left, so shareLeft has to
            // leave that room after the previous share.
            if (row.shareCaption)
                label(b, QStringLiteral("ppLabelShare_") + text(row.share), text(row.shareCaption), row.shareLeft - 16, top, 6,
                      true, 16);
            right(row.share, row.shareLeft, top, 12);
        }
    }

    // the tip
    auto* frame = b->add<ReportShape>(QStringLiteral("ppShape9"), 3.2, 37.3, 282.3 - 3.2, 10.5);
    auto* tip = b->add<ReportMemo>(QStringLiteral("ppMemo2"), 3.6, 37.6, 282.3 - 4.0, 10);
    tip->Font = QFont(QStringLiteral("Arial"));
    tip->Font.setPointSizeF(6);
    tip->Font.setBold(true);
    tip->Lines = {QStringLiteral("TIP"),
                  QStringLiteral("Φ      Prefix of style no is \"B\" or \"K\" or \"U\" which is for Bra or Knicker or Undies(Cami), "
                                 "suffix of style no is \"PJ\" or \"C1\" or \"C2\" or \"PO\" which is for projection or greige "
                                 "commitment or SKU commiment or garment purchase order is issued.            "),
                  QStringLiteral("         \"NYR\"  means \"Not yet receiveable\"")};
    // Without the tip the band is 36.5 high and ends above the frame at 37.3, so both objects are
    // hidden.
    frame->Visible = tip->Visible = S.tip;
}

namespace {
// Rows of the time table, top to bottom: the DC dates, then the stages
// (their cells numbered PJ 1, C1 2, C2 3, PO 4).
struct TimeRow {
    const char* description;
    const char* code;
    // Compared with the pjc1 of the time-table look-up to find the row to which a record belongs.
    const char* pjc1;
    // Part of the names of the row's cells. 0 marks the DC date row, which has a plan cell but
    // takes its periods from the actual dates of the run.
    int cell;
};
constexpr TimeRow kTimeRows[] = {
    {"DC date ", "DC ", "DC", 0},
    {"Garment purchase order issued  ", "PO  ", "PO", 4},
    {"SKU commitment  ", "C2  ", "C2", 3},
    {"Greige commitment  ", "C1  ", "C1", 2},
    {"Projection  ", "PJ  ", "PJ", 1},
};
// Ten columns are headed, and the DC date row uses them all. The stage rows have cells for the
// first nine, so the loops over their cells stop at k < kPeriods.
constexpr int kPeriods = 10;
constexpr double kPlanLeft = 66.0, kPeriodLeft = 84.0, kPeriodWidth = 19.8;

// numbered("s", 3) gives "s003" and numbered("adc", 10) gives "adc010".
QString numbered(const char* stem, int n) { return text(stem) + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }
// The plan cell of a row, and its cell of period k (1-9).
QString planCell(int cell) { return cell == 0 ? QStringLiteral("pdt001") : QStringLiteral("ed0%1").arg(cell); }
// The first period has its own pattern, and the later ones count from one less than k: for cell 4,
// period 1 is "sd04", period 2 is "d1004" and period 9 is "d8004". buildTimeTable and timeTable
// both name the cells through this function, so a change here keeps them together.
QString periodCell(int k, int cell)
{
    return k == 1 ? QStringLiteral("sd0%1").arg(cell) : QStringLiteral("d%1%2").arg(k - 1).arg(cell, 3, 10, QLatin1Char('0'));
}
} // namespace

void SummaryForm::buildTimeTable(ReportBand* b)
{
    b->Height = 34.4;
    auto heading = [&](const QString& name, const char* caption, double left, double top, double width) {
        auto* l = label(b, name, text(caption), left, top, 6, true, width);
        l->Transparent = false;
        l->Color = kHeadingFill;
        return l;
    };
    constexpr double kTop = 2.0;
    heading(QStringLiteral("ppLabelStatus"), "Order Summary Status ", 3.2, kTop, 60);
    label(b, QStringLiteral("ppLabelDescription"), QStringLiteral("Description "), 3.2, kTop + kRow, 6, true, 40);
    label(b, QStringLiteral("ppLabelCode"), QStringLiteral("Code "), 52.0, kTop + kRow, 6, true, 10);
    heading(QStringLiteral("ppLabelTimeTable"), "Time Table (Dead Date)  ", kPlanLeft, kTop, 60);
    label(b, QStringLiteral("ppLabelActual"), QStringLiteral("Actual  (SEQ / # of range)"), kPeriodLeft + 60, kTop, 6, true, 60);
    // The title line, the heading line and a gap of 0.5 come first, so the DC dates stand at 2 +
    // 6.6 + 0.5 = 9.1 and the stages follow at steps of 3.3.
    const double rowsTop = kTop + 2 * kRow + 0.5;
    auto* plan = b->add<ReportShape>(QStringLiteral("ppShapePlan"), kPlanLeft, kTop + kRow, 16, 6 * kRow + 0.5);
    plan->BrushColor = kPlanFill;
    label(b, QStringLiteral("ppLabelPlan"), QStringLiteral("Plan "), kPlanLeft + 0.5, kTop + kRow, 6, true, 14);
    b->add<ReportShape>(QStringLiteral("ppShapeTimeTable"), 3.2, kTop + kRow, 282.3 - 3.2, 6 * kRow + 0.5)->BrushColor =
        Qt::transparent;
    for (int k = 1; k <= kPeriods; ++k)
        label(b, numbered("s", k), QString(), kPeriodLeft + (k - 1) * kPeriodWidth, kTop + kRow, 6, true, kPeriodWidth - 1);
    for (size_t i = 0; i < std::size(kTimeRows); ++i) {
        const TimeRow& t = kTimeRows[i];
        const double top = rowsTop + double(i) * kRow;
        label(b, QStringLiteral("ppLabelTime%1").arg(i + 1), text(t.description), 3.2, top, 6, false, 45);
        label(b, QStringLiteral("ppLabelTimeCode%1").arg(i + 1), text(t.code), 52.0, top, 6, false, 10);
        label(b, planCell(t.cell), QString(), kPlanLeft + 0.5, top, 6, false, 15);
        for (int k = 1; k <= kPeriods; ++k) {
            const double left = kPeriodLeft + (k - 1) * kPeriodWidth;
            if (t.cell == 0)
                label(b, numbered("adc", k), QString(), left, top, 6, false, kPeriodWidth - 1);
            else if (k < kPeriods)
                label(b, periodCell(k, t.cell), QString(), left, top, 6, false, kPeriodWidth - 1);
        }
    }
}

void SummaryForm::buildOutCounts(ReportBand* b)
{
    constexpr double kLeft = 140.0;
    for (int i = 0; i < 3; ++i) {
        // Gives the names ppLabel94 to ppLabel96, under which notepad fills them.
        auto* l = label(b, QStringLiteral("ppLabel%1").arg(94 + i), QString(), kLeft, 5 + i * 4.0, 7, true, 50);
        l->Transparent = false;
        l->Color = kHeadingFill;
    }
    label(b, QStringLiteral("ppLabelOutBasis"), QStringLiteral("(Based on projection figure)  "), kLeft, 17, 6, false, 50);
}

namespace {
// The mark after a listed style of that status letter ("O^Q^": "^" after O and Q).
QString markOf(const char* marks, const QString& onr)
{
    // The text is read as pairs of letter and mark. For "O^Q^" and status "Q", the loop passes the
    // pair of O, meets Q and returns "^". A null text, or a last letter without a mark, ends the
    // loop, and the style is printed without a mark.
    for (const char* m = marks; m && m[0] && m[1]; m += 2)
        if (onr.size() == 1 && onr.at(0) == QLatin1Char(m[0]))
            return QString(QLatin1Char(m[1]));
    return QString();
}
} // namespace

// One range row: per status set its style list, styles and pieces; colours;
// the code. The look-ups key on range, code and date (season layouts that
// split by SO delivery date also on it).
void SummaryForm::rangeRow()
{
    const Season* S = layout_.season;
    const bool due = S && S->byDueDate;
    // Query2 stands on the row being printed, and the look-ups below run on Query3, so the keys
    // stay the same through the whole method.
    const QVariant tm = Query2->FieldByName(QStringLiteral("tm"))->Value();
    const QVariantList key{tm, Query2->FieldByName(QStringLiteral("jhrs1"))->Value(),
                           Query2->FieldByName(QStringLiteral("fc"))->Value(),
                           Query2->FieldByName(QStringLiteral("dcdate"))->AsString()};
    // The order is fixed by the statements' parameters: stamp, range, code and date, then the two
    // status letters, and the delivery date last. That date goes in exactly when the "Due"
    // statements are chosen below, since both depend on `due`.
    auto args = [&](const StatusSet& set) {
        QVariantList a = key + set.values();
        if (due)
            a << Query2->FieldByName(QStringLiteral("duedt"))->AsString();
        return a;
    };
    const SqlText& styles = due ? ordsum_sql::sql("rangeStylesDue") : ordsum_sql::sql("rangeStyles");
    const SqlText& counts = due ? ordsum_sql::sql("rangeCountsDue") : ordsum_sql::sql("rangeCounts");
    const SqlText& colours = due ? ordsum_sql::sql("rangeColoursDue") : ordsum_sql::sql("rangeColours");
    // Entries "B-123(C1)" and the mark of the letter; a null part prints empty.
    auto list = [&](std::span<const StatusSet> sets, const char* marks) {
        // The styles of the sets run on into one list in the order of the sets, so the memo gets a
        // single line such as "B-123(C1) / K-45(PO)" and not one line for each style.
        QStringList entries;
        for (const StatusSet& set : sets) {
            Query3->OpenWith(styles, args(set));
            auto v = [this](const char* f) { return Query3->FieldByName(text(f))->AsString(); };
            for (Query3->First(); !Query3->Eof(); Query3->Next())
                entries << v("bku") + QLatin1Char('-') + v("cstyle") + QLatin1Char('(') + v("pjc1") + QLatin1Char(')')
                               + markOf(marks, v("onr"));
        }
        return QStringList{entries.join(QStringLiteral(" / "))};
    };
    // Season lists may gather several statuses with marks of their own, while a status column
    // lists just its own set.
    if (!ownLists())
        for (const StyleList& l : S->lists)
            ppReport1->Component<ReportMemo>(text(l.memo))->Lines = list(l.sets, l.marks);
    for (const StatusColumn& c : layout_.columns) {
        if (c.memo && !listMemo(c.memo))
            ppReport1->Component<ReportMemo>(text(c.memo))->Lines =
                ownLists() ? list({&c.set, 1}, S ? S->columnMarks : nullptr) : QStringList();
        // Needed for each status column, whether it has a memo or not, since the counts have
        // labels of their own.
        styleFigures(counts, args(c.set), c.styles, c.qty);
    }
    setCaption("c01", figure(colours, args(kFlowColour), "s2"));
    setCaption("sc002", figure(colours, args(kAnyColour), "s2"));
    setCaption("c02", figure(colours, args(kNewColour), "s2"));
    setCaption("x0001", Query2->FieldByName(QStringLiteral("fc"))->AsString());
}

// The totals row over the whole run.
void SummaryForm::totalsRow(bool statuses)
{
    // Taken through stamp(), so that a run without range rows still gets its totals.
    const QVariantList tm{stamp(Query2)};
    int styles = 0;
    for (const StatusColumn& c : layout_.columns) {
        // statusFooter passes false because it has set these captions already, which saves a
        // second look-up for each status. The sum below reads the captions in either case.
        if (statuses)
            styleFigures(ordsum_sql::sql("runCounts"), tm + c.set.values(), c.totStyles, c.totQty);
        styles += ppReport1->Component<ReportLabel>(text(c.totStyles))->Caption.toInt();
    }
    setCaption("ttl001", QString::number(styles));
    const QString dates = figure(ordsum_sql::sql("runDates"), tm, "s3");
    QString wording = QStringLiteral("# of DC date = ");
    // The wording follows the date heading set for this run: "DC " in dx001 keeps the DC wording,
    // "Del " in dx002 gives "# of SO Del date = ", and another text there, such as "Season ",
    // gives "# of SO Season = ".
    if (!layout_.seven && ppReport1->Component<ReportLabel>(QStringLiteral("dx001"))->Caption != QLatin1String("DC "))
        wording = ppReport1->Component<ReportLabel>(QStringLiteral("dx002"))->Caption == QLatin1String("Del ")
                      ? QStringLiteral("# of SO Del date = ")
                      : QStringLiteral("# of SO Season = ");
    setCaption("dcd001", wording + dates);
    setCaption("x008", figure(ordsum_sql::sql("runColours"), tm + kAnyColour.values(), "s3"));
    setCaption("c03", figure(ordsum_sql::sql("runColours"), tm + kFlowColour.values(), "s3"));
    setCaption("c04", figure(ordsum_sql::sql("runColours"), tm + kNewColour.values(), "s3"));
    const QString fresh = figure(ordsum_sql::sql("runNewRanges"), tm, "s1");
    // With 12 ranges of which 3 are new, this prints "(New  3)" with `seven`, where the count has
    // a field of its own, and "12  (Initial 3)" otherwise.
    setCaption("new001", layout_.seven ? QStringLiteral("(New  ") + fresh + QLatin1Char(')')
                                       : figure(ordsum_sql::sql("runRanges"), tm, "s1") + QStringLiteral("  (Initial ")
                                             + fresh + QLatin1Char(')'));
}

// One style item of the sub-report.
void SummaryForm::itemRow()
{
    const QVariantList key{Query1->FieldByName(QStringLiteral("tm"))->Value(),
                           Query1->FieldByName(QStringLiteral("jhrs1"))->Value()};
    for (const StatusColumn& c : layout_.columns)
        styleFigures(ordsum_sql::sql("itemCounts"), key + c.set.values(), c.itemStyles, c.itemQty);
    // Prints the first letter of the style item as the code of the row.
    setCaption("y002", Query1->FieldByName(QStringLiteral("jhrs1"))->AsString().left(1));
    setCaption("sc001", figure(ordsum_sql::sql("itemColours"), key + kAnyColour.values(), "s2"));
    setCaption("c001", figure(ordsum_sql::sql("itemColours"), key + kFlowColour.values(), "s2"));
    setCaption("c002", figure(ordsum_sql::sql("itemColours"), key + kNewColour.values(), "s2"));
    // The labels stt1 and stt2 exist in season layouts alone; the others print S1 and S2 of the
    // row in their place.
    if (layout_.season)
        styleFigures(ordsum_sql::sql("itemAll"), key, "stt1", "stt2");
}

// The sub-report's total row over the run.
void SummaryForm::itemTotal()
{
    const QVariantList tm{stamp(Query1)};
    setCaption("y001", figure(ordsum_sql::sql("runColours"), tm + kAnyColour.values(), "s3"));
    for (const StatusColumn& c : layout_.columns)
        styleFigures(ordsum_sql::sql("runCounts"), tm + c.set.values(), c.sumStyles, c.sumQty);
    setCaption("c003", figure(ordsum_sql::sql("runColours"), tm + kFlowColour.values(), "s3"));
    setCaption("c004", figure(ordsum_sql::sql("runColours"), tm + kNewColour.values(), "s3"));
    if (const Season* S = layout_.season) {
        styleFigures(ordsum_sql::sql("runAll"), tm, "stt3", "stt4");
        if (S->subtotals) {
            // styleFigures has left the row of runAll open, and its third column is the turnover.
            // A look-up placed in between would replace that row.
            const Field* turnover = Query3->FieldByName(QStringLiteral("s3"));
            setCaption("tover001", QStringLiteral("Turnover(HKD): ") + FormatFloat(QStringLiteral("0.00"),
                                                                                    turnover->IsNull() ? 0.0 : turnover->AsFloat()));
        }
    }
}

// The style counts of the run under "Nr of Style/Style# ".
void SummaryForm::styleCounts()
{
    const QVariantList tm{stamp(Query2)};
    // The letter is given twice because the statement takes two; the styles are the s1 of its
    // result.
    for (const StyleCount& c : layout_.season->counts)
        setCaption(c.name, figure(ordsum_sql::sql("runCounts"), tm + StatusSet{c.letter, c.letter}.values(), "s1"));
}

// The status footer over the run: the status box and the totals row (its
// second pass prints them), the ratio box.
void SummaryForm::statusFooter()
{
    const Season& S = *layout_.season;
    const QVariantList tm{stamp(Query2)};
    const QString stage = S.stage();
    // At the stages "PJ" and "C1" the colours of the box and of its subtotals print as "0"; styles
    // and pieces are not affected.
    const bool noColours = stage == QLatin1String("PJ") || stage == QLatin1String("C1");
    // Indexed by the `line` of a box row, which therefore has to be 0, 1 or 2.
    qint64 qty[3] = {0, 0, 0}, colours[3] = {0, 0, 0};
    for (const BoxRow& row : S.box) {   // the box and the totals row from one look-up per status
        const StatusColumn& c = layout_.columns[size_t(row.column)];
        Query3->OpenWith(ordsum_sql::sql("runCounts"), tm + c.set.values());
        // One row of runCounts gives styles, pieces and colours, all read before the next look-up.
        // The captions go both to the box and to the totals row of the range table.
        const QString q = value("s2"), colour = noColours ? QStringLiteral("0") : value("s3");
        for (const char* l : {row.styles, c.totStyles})
            setCaption(l, value("s1"));
        for (const char* l : {row.qty, c.totQty})
            setCaption(l, q);
        setCaption(row.colours, colour);
        qty[row.line] += q.toLongLong();
        colours[row.line] += colour.toLongLong();
    }
    // Has to stand between the loop above and the copies below: it adds up the style captions that
    // the loop has set, and sets ttl001 and x008, which are then copied into the box.
    totalsRow(false);
    if (S.subtotals)
        for (int i = 0; i < 3; ++i) {
            setCaption(qPrintable(QStringLiteral("xt0%1").arg(i + 1)), QString::number(qty[i]));
            setCaption(qPrintable(QStringLiteral("xt00%1").arg(i + 1)), QString::number(colours[i]));
        }
    setCaption("ttl002", ppReport1->Component<ReportLabel>(QStringLiteral("ttl001"))->Caption);
    setCaption("x009", ppReport1->Component<ReportLabel>(QStringLiteral("x008"))->Caption);

    // shares of the pieces
    const double total = ppReport1->Component<ReportDBCalc>(QStringLiteral("ppDBCalc9"))->Value();
    for (const BoxRow& row : S.box) {
        const double q = ppReport1->Component<ReportLabel>(text(row.qty))->Caption.toDouble();
        // 250 of 1000 pieces give "25.00%". A run without pieces prints "0.00%" and avoids
        // dividing by zero.
        setCaption(row.share, total > 0 ? FormatFloat(QStringLiteral("#0.00%"), q * 100 / total) : QStringLiteral("0.00%"));
    }
    // core / fashion and product codes, each with its share of their sum
    struct Part {
        const char* value;
        const char* label;
        const char* caption;
    };
    // Works in two steps, because the sum is known only after the last record: the first writes
    // the figures and collects them, the second adds the percentages. With 30 for "C" and 10 for
    // "F" the labels read "Core: 30 (75.00%)" and "Fashion: 10 (25.00%)".
    auto shares = [&](const SqlText& sqlText, const char* column, std::initializer_list<Part> parts) {
        double sum = 0;
        std::vector<std::pair<const Part*, double>> found;
        // Cleared first, so a code without a record prints nothing instead of the figure of an
        // earlier run.
        for (const Part& p : parts)
            setCaption(p.label, QString());
        Query3->OpenWith(sqlText, tm);
        for (Query3->First(); !Query3->Eof(); Query3->Next()) {
            const QString key = Query3->FieldByName(text(column))->AsString();
            // A record whose code is not among the parts is passed over and does not enter the
            // sum, so the percentages refer to the listed codes alone.
            for (const Part& p : parts)
                if (key == QLatin1String(p.value)) {
                    const double n = Query3->FieldByName(QStringLiteral("s1"))->AsFloat();
                    found.emplace_back(&p, n);
                    sum += n;
                    setCaption(p.label, text(p.caption) + Query3->FieldByName(QStringLiteral("s1"))->AsString());
                }
        }
        for (const auto& [p, n] : found) {
            ReportLabel* l = ppReport1->Component<ReportLabel>(text(p->label));
            // A sum below 1 would divide by zero or next to it, so the share is printed as zero.
            l->Caption += sum < 1 ? QStringLiteral(" (0.00%)")
                                  : QStringLiteral(" (") + FormatFloat(QStringLiteral("0.00%"), n * 100 / sum) + QLatin1Char(')');
        }
    };
    shares(ordsum_sql::sql("runByFc"), "fc", {{"C", "f01", "Core: "}, {"F", "f02", "Fashion: "}});
    shares(ordsum_sql::sql("runByBku"), "bku", {{"B", "b01", "B: "}, {"K", "b02", "K: "}, {"U", "b03", "U: "}});
}

// The time table: the season's dead dates per stage and period, and the
// run's actual DC dates (the first ten) with their ranges.
void SummaryForm::timeTable()
{
    // The cells are reset before they are filled, because the look-ups below write only what they
    // find; otherwise the dates of an earlier run would stay. A period without an actual date
    // keeps the heading "3 / (0)", with its own number.
    for (int k = 1; k <= kPeriods; ++k) {
        setCaption(qPrintable(numbered("s", k)), QStringLiteral("%1 / (0)").arg(k));
        setCaption(qPrintable(numbered("adc", k)), QString());
    }
    for (const TimeRow& t : kTimeRows) {
        setCaption(qPrintable(planCell(t.cell)), QString());
        if (t.cell)
            for (int k = 1; k < kPeriods; ++k)
                setCaption(qPrintable(periodCell(k, t.cell)), QString());
    }
    Query3->OpenWith(ordsum_sql::sql("timeTable"), {cust_, seasonCode_});
    // Returns an empty text for a null date, which the callers take as a sign to leave the cell
    // blank; 15 March 2027 becomes "27-03-15".
    auto day = [this](const QString& f) {
        Field* x = Query3->FieldByName(f);
        return x->IsNull() ? QString() : FormatDateTime(QStringLiteral("yy-mm-dd"), x->AsDateTime());
    };
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        const QString code = Query3->FieldByName(QStringLiteral("pjc1"))->AsString();
        for (const TimeRow& t : kTimeRows) {
            if (code != QLatin1String(t.pjc1))
                continue;
            if (const QString plan = day(QStringLiteral("sdt")); !plan.isEmpty())
                setCaption(qPrintable(planCell(t.cell)), plan);
            // The fields sdt1 to sdt9 belong to the nine stage cells of the row. The DC date row,
            // with cell 0, takes just its plan date from this look-up.
            if (t.cell)
                for (int k = 1; k < kPeriods; ++k)
                    if (const QString d = day(QStringLiteral("sdt%1").arg(k)); !d.isEmpty())
                        setCaption(qPrintable(periodCell(k, t.cell)), d);
        }
    }
    Query3->OpenWith(ordsum_sql::sql("actualDates"), {stamp(Query2)});
    int k = 0;
    // Stops after ten dates, the number of columns; further dates of the run are not printed.
    for (Query3->First(); !Query3->Eof() && k < kPeriods; Query3->Next()) {
        ++k;
        setCaption(qPrintable(numbered("adc", k)), Query3->FieldByName(QStringLiteral("dcdate1"))->AsString());
        // The heading pairs the number of the date with its count of ranges: a third date with 4
        // ranges reads "3 / (4)".
        setCaption(qPrintable(numbered("s", k)),
                   QStringLiteral("%1 / (%2)").arg(k).arg(Query3->FieldByName(QStringLiteral("cnt"))->AsString()));
    }
}

// The remarks of the run, one per line; a null part prints empty. Season
// layouts add the out counts of the season's projection lines.
void SummaryForm::notepad()
{
    auto* memo = ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo1"));
    // The handler can run again in the second pass, and without this the remarks would be added
    // twice.
    memo->Lines.clear();
    Query3->OpenWith(layout_.seven ? ordsum_sql::sql("notesByRange") : ordsum_sql::sql("notesByStyle"), {stamp(Query2)});
    auto v = [this](const char* f) { return Query3->FieldByName(text(f))->AsString(); };
    // With `seven` a line joins range and remark; otherwise the style stands between them, as in
    // "Rose  :  B-123 : remark". Trimming the joined text removes blanks at its ends and leaves
    // those around the colons.
    for (Query3->First(); !Query3->Eof(); Query3->Next())
        memo->Lines << (layout_.seven ? v("jhrs2") + QStringLiteral("  :  ") + v("rvs")
                                      : v("jhrs2") + QStringLiteral("  :  ") + v("bku") + QLatin1Char('-') + v("cstyle")
                                            + QStringLiteral(" : ") + v("rvs"))
                           .trimmed();
    const Season* S = layout_.season;
    if (!S)
        return;
    // These texts stay when the layout has no out counts, so " N/A " tells "not counted" apart
    // from a count of "0".
    QString ranges = QStringLiteral(" N/A "), styles = QStringLiteral(" N/A ");
    if (S->outCounts) {
        Query3->OpenWith(ordsum_sql::sql("outCounts"), {seasonCode_});
        // A null or empty count prints as "0". The season is the one that printSeason has stored,
        // not a field of the run.
        ranges = v("x1").isEmpty() ? QStringLiteral("0") : v("x1");
        styles = v("x2").isEmpty() ? QStringLiteral("0") : v("x2");
    }
    setCaption("ppLabel94", QStringLiteral("Range(s) - Out : ") + ranges);
    setCaption("ppLabel95", QStringLiteral("Style(s) - Out : ") + styles);
    setCaption("ppLabel96", QStringLiteral("Color(s) - Out :  N/A "));
}

} // namespace ordsum
