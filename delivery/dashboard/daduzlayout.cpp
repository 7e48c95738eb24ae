/*
 * Places the bands, labels, fields and sums of a report in code and binds them to three data sets
 * through pipelines. BuildDaduzLayout sets the page first, because the helpers turn its content
 * width into fixed positions. The same heading, line and total helpers serve both blocks of four
 * weeks, told apart by a tag in front of the component names, while a helper of its own lays out
 * the open RWOs. No row is read while the layout is built: the week headings are filled by a
 * handler as their band prints, from the row the pipeline stands on then.
 */
#include "delivery/dashboard/daduzlayout.h"

#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QDate>

namespace {

constexpr double kDaduzLoc = 12;        // the "Loc" column
constexpr double kDaduzTitleTop = 5;    // column titles under the week line
// Field name stems in column order; the week number 1 to 4 is appended to make the field. The
// order must match the column titles in daduzHeading, since both are placed by the same index:
// "rqty" stands under "RWO" and "bqty" under "Late Del.".
constexpr const char* kDaduzQty[] = {"rqty", "aqty", "sqty", "pqty", "tqty", "bqty"};
// One pattern for positive numbers and zero, one for negative ones: 1250 prints as 1,250, -1250 as
// -1,250 and zero as 0.
constexpr const char* kDaduzNumber = "#,0;-#,0";

QFont daduzFont(double pt, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

// What is left beside "Loc" is shared by 24 columns, four weeks of six quantities. A content width
// of 276 gives (276 - 12) / 24 = 11. Heading, lines and totals must all take their width from
// here, or the figures drift away from their titles.
double daduzWidth(const Report* r) { return (r->contentWidth() - kDaduzLoc) / 24; }

ReportLabel* daduzLabel(ReportBand* b, const QString& name, const QString& caption, double left, double top,
                        double width, double height, double pt, bool bold = false)
{
    ReportLabel* l = b->addLabel(name, caption, left, top, width, height);
    l->Font = daduzFont(pt, bold);
    // The box keeps the given size, which right alignment, centring and wrapping need; several
    // labels also start without a caption and get it only at print time.
    l->AutoSize = false;
    return l;
}

// The heading of a block of four weeks: "Loc", each week's number and date
// range, and its six column titles. The week figures come from the row the
// pipeline stands on when the band prints.
void daduzHeading(ReportBand* b, ReportPipeline* p, const QString& tag, bool first)
{
    Report* r = b->OwnerReport();
    const double w = daduzWidth(r);
    b->Height = 17;
    daduzLabel(b, tag + QStringLiteral("loc"), QStringLiteral("Loc"), 0, 10, kDaduzLoc, 4, 7, true);
    // Column titles, a line each.
    const QStringList titles[] = {{QStringLiteral("RWO")},
                                  {QStringLiteral("Ex-fty")},
                                  {QStringLiteral("Kesto Ex-fty ")},
                                  {QStringLiteral("Bal "), QStringLiteral("(+/-)")},
                                  {QStringLiteral("Early"), QStringLiteral("On-time"), QStringLiteral("Del.")},
                                  {QStringLiteral("Late"), QStringLiteral("Del.")}};
    for (int k = 1; k <= 4; ++k) {
        // Week k starts after "Loc" and the six columns of each earlier week. With w = 11, week 2
        // starts at 12 + 66 = 78 and its third column at 78 + 22 = 100, the place daduzLine gives
        // "sqty2".
        const double x = kDaduzLoc + (k - 1) * 6 * w;
        const QString n = QString::number(k);
        // This label and the date label after it stay empty here. The handler below finds them
        // again by name, so the names must be built the same way in both places.
        daduzLabel(b, tag + QStringLiteral("wk") + n, QString(), x, 0, w, 4, 8, true);
        daduzLabel(b, tag + QStringLiteral("dt") + n, QString(), x + w, 0, 5 * w, 4, 7);
        for (int c = 0; c < 6; ++c) {
            ReportLabel* t = daduzLabel(b, tag + QStringLiteral("t") + n + QLatin1Char('_') + QString::number(c + 1),
                                        titles[c].join(QLatin1Char('\n')), x + c * w, kDaduzTitleTop, w - 1.2, 11, 6,
                                        true);
            t->WordWrap = true;
            t->Alignment = TextAlign::Right;
        }
        auto* edge = b->add<ReportLine>(tag + QStringLiteral("edge") + n, x - 0.5, 0, 0.1, 17);
        edge->LinePosition = ReportLine::LeftEdge;
    }
    auto* under = b->add<ReportLine>(tag + QStringLiteral("under"), 0, 16.5, r->contentWidth(), 0.1);
    under->LinePosition = ReportLine::TopEdge;
    // Runs at print time, long after this function has returned, so it captures copies of the
    // pointers and the tag; a reference to a local would no longer be valid.
    b->BeforePrint = [b, p, tag, first] {
        Report* owner = b->OwnerReport();
        // A title band reads the first row, so the pipeline is put there, unless there are no
        // rows. A group header passes false: it needs the first row of its own block, and going
        // back to row 0 would show the first block's weeks and disturb the run through the rows.
        if (first && p->RecordCount() > 0)
            p->MoveTo(0);
        for (int k = 1; k <= 4; ++k) {
            const QString n = QString::number(k);
            const QVariant wk = p->Value(QStringLiteral("wk") + n);
            owner->Component<ReportLabel>(tag + QStringLiteral("wk") + n)->Caption = wk.isNull() ? QString() : wk.toString();
            // The field name is the week number followed by 01 for the start or 02 for the end, so
            // week 3 reads "dt301" and "dt302".
            const QDate d1 = p->Value(QStringLiteral("dt") + n + QStringLiteral("01")).toDate();
            const QDate d2 = p->Value(QStringLiteral("dt") + n + QStringLiteral("02")).toDate();
            // Both dates are needed for a range such as "01/06 - 01/12"; a null or unreadable date
            // leaves the label blank, which also clears the text of the block printed before.
            owner->Component<ReportLabel>(tag + QStringLiteral("dt") + n)->Caption =
                d1.isValid() && d2.isValid() ? d1.toString(QStringLiteral("MM/dd")) + QStringLiteral(" - ")
                                                   + d2.toString(QStringLiteral("MM/dd"))
                                             : QString();
        }
    };
}

// A plant's line: FTY and the six quantities of each week.
void daduzLine(ReportBand* d, const QString& tag)
{
    Report* r = d->OwnerReport();
    const double w = daduzWidth(r);
    d->Height = 4;
    ReportDBText* fty = d->addDBText(tag + QStringLiteral("fty"), QStringLiteral("fty"), 0, 0, kDaduzLoc, 4);
    fty->Font = daduzFont(7);
    for (int k = 1; k <= 4; ++k)
        for (int c = 0; c < 6; ++c) {
            // Week and quantity make both the field and its place: k = 2 and c = 2 give "sqty2" in
            // column 8, at 12 + 8 * w.
            const QString field = QLatin1String(kDaduzQty[c]) + QString::number(k);
            ReportDBText* t = d->addDBText(tag + field, field, kDaduzLoc + ((k - 1) * 6 + c) * w, 0, w - 0.5, 4,
                                           QLatin1String(kDaduzNumber));
            t->Font = daduzFont(7);
            t->Alignment = TextAlign::Right;
        }
}

// "Total" with the sums of the lines above; `reset` null: the whole report.
void daduzTotal(ReportBand* b, const QString& tag, ReportGroup* reset)
{
    Report* r = b->OwnerReport();
    const double w = daduzWidth(r);
    b->Height = 6;
    auto* over = b->add<ReportLine>(tag + QStringLiteral("over"), 0, 0.5, r->contentWidth(), 0.1);
    over->LinePosition = ReportLine::TopEdge;
    daduzLabel(b, tag + QStringLiteral("total"), QStringLiteral("Total"), 0, 1, kDaduzLoc, 4, 7, true);
    for (int k = 1; k <= 4; ++k)
        for (int c = 0; c < 6; ++c) {
            const QString field = QLatin1String(kDaduzQty[c]) + QString::number(k);
            // The "sum_" part keeps the name apart from that of the line's field, so "a_sum_rqty1"
            // and "a_rqty1" can live in the same report.
            auto* s = b->add<ReportDBCalc>(tag + QStringLiteral("sum_") + field, kDaduzLoc + ((k - 1) * 6 + c) * w, 1,
                                           w - 0.5, 4);
            s->DataField = field;
            s->DisplayFormat = QLatin1String(kDaduzNumber);
            // With a group, the sum starts again from zero for each of its blocks; the weeks 1 to
            // 4 total relies on this to cover one seq only.
            s->ResetGroup = reset;
            s->Font = daduzFont(7, true);
            s->Alignment = TextAlign::Right;
        }
}

// The open RWOs: six week blocks and the row's sub-total, closed by "Total:- ".
void daduzOutstanding(Report* o, ReportPipeline* p)
{
    o->setPipeline(p);
    // Twenty equal columns: six blocks of week number, RWO count and open quantity, then two for
    // the row's sub-totals. At a width of 280, w is 14, so block 2 starts at 42 and the sub-totals
    // stand at 252 and 266.
    const double w = o->contentWidth() / 20;
    ReportBand* t = o->Title();
    t->Height = 20;
    daduzLabel(t, QStringLiteral("os_title"), QStringLiteral("Outstanding list:- "), 0, 3, 60, 5, 9, true);
    auto heading = [&](const QString& name, const QStringList& lines, double x) {
        ReportLabel* l = daduzLabel(t, name, lines.join(QLatin1Char('\n')), x, 9, w - 0.5, 10, 6, true);
        l->WordWrap = true;
        l->Alignment = TextAlign::Right;
    };
    for (int k = 1; k <= 6; ++k) {
        const QString n = QString::number(k);
        const double x = (k - 1) * 3 * w;
        heading(QStringLiteral("os_h1_") + n, {QStringLiteral("Week #")}, x);
        heading(QStringLiteral("os_h2_") + n, {QStringLiteral("No. of "), QStringLiteral("RWOs")}, x + w);
        heading(QStringLiteral("os_h3_") + n, {QStringLiteral("Total "), QStringLiteral("O/S Qty ")}, x + 2 * w);
    }
    heading(QStringLiteral("os_h4"), {QStringLiteral("Sub-ttl "), QStringLiteral("No. of RWOs ")}, 18 * w);
    heading(QStringLiteral("os_h5"), {QStringLiteral("O/S Qty ")}, 19 * w);
    auto* under = t->add<ReportLine>(QStringLiteral("os_under"), 0, 19.5, o->contentWidth(), 0.1);
    under->LinePosition = ReportLine::TopEdge;

    ReportBand* d = o->Detail();
    d->Height = 4;
    auto cell = [&](ReportBand* b, const QString& field, double x, bool bold) {
        ReportDBText* c = b->addDBText(QStringLiteral("os_") + field, field, x, 0, w - 0.5, 4, QLatin1String(kDaduzNumber));
        c->Font = daduzFont(7, bold);
        c->Alignment = TextAlign::Right;
    };
    for (int k = 1; k <= 6; ++k) {
        const QString n = QString::number(k);
        const double x = (k - 1) * 3 * w;
        // The week number is a label rather than a quantity, so it has no number format here and
        // no sum in the summary.
        ReportDBText* wk = d->addDBText(QStringLiteral("os_wk") + n, QStringLiteral("wk") + n, x, 0, w - 0.5, 4);
        wk->Font = daduzFont(7, true);
        wk->Alignment = TextAlign::Right;
        cell(d, QStringLiteral("trwo") + n, x + w, false);
        cell(d, QStringLiteral("tqty") + n, x + 2 * w, false);
    }
    cell(d, QStringLiteral("trwo"), 18 * w, true);
    cell(d, QStringLiteral("tqty"), 19 * w, true);

    ReportBand* s = o->Summary();
    s->Height = 6;
    auto* over = s->add<ReportLine>(QStringLiteral("os_over"), 0, 0.5, o->contentWidth(), 0.1);
    over->LinePosition = ReportLine::TopEdge;
    daduzLabel(s, QStringLiteral("os_total"), QStringLiteral("Total:- "), 0, 1, w, 4, 7, true);
    auto sum = [&](const QString& field, double x) {
        auto* c = s->add<ReportDBCalc>(QStringLiteral("os_sum_") + field, x, 1, w - 0.5, 4);
        c->DataField = field;
        c->DisplayFormat = QLatin1String(kDaduzNumber);
        c->Font = daduzFont(7, true);
        c->Alignment = TextAlign::Right;
    };
    for (int k = 1; k <= 6; ++k) {
        const QString n = QString::number(k);
        // Offsets 1 and 2 within the block put the sums under the count and quantity columns;
        // offset 0, the week number, is left free, and in the first block it holds "Total:- ".
        sum(QStringLiteral("trwo") + n, ((k - 1) * 3 + 1) * w);
        sum(QStringLiteral("tqty") + n, ((k - 1) * 3 + 2) * w);
    }
    sum(QStringLiteral("trwo"), 18 * w);
    sum(QStringLiteral("tqty"), 19 * w);
}

} // namespace

void BuildDaduzLayout(Report* r, ClientDataSet* weeks1, ClientDataSet* weeks2, ClientDataSet* outstanding)
{
    // Page size, orientation and margins must come before the bands: the helpers read
    // contentWidth() once and store plain numbers, so a later change would not move what is
    // already placed.
    r->PaperSize = QPageSize::A4;
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    auto* p1 = new DataPipeline(r, QStringLiteral("ppDBPipeline2"));
    p1->setDataSet(weeks1);
    r->setPipeline(p1);

    ReportBand* h = r->Header();
    h->Height = 12;
    ReportLabel* title = daduzLabel(h, QStringLiteral("daduz_title"), QStringLiteral("Kesto DADUZ Report for 8 Weeks"), 0, 0,
                                    r->contentWidth(), 7, 12, true);
    title->Alignment = TextAlign::Center;
    daduzLabel(h, QStringLiteral("daduz_printed"), QStringLiteral("Printed On:"), r->contentWidth() - 50, 7, 18, 4, 7);
    auto* on = h->add<ReportSystemVariable>(QStringLiteral("daduz_printdate"), r->contentWidth() - 32, 7, 32, 4);
    on->VarType = ReportSystemVariable::PrintDate;
    on->DisplayFormat = QStringLiteral("yyyy/MM/dd");
    on->Font = daduzFont(7);

    // Weeks 1 to 4: a block per seq, kept together.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("seq"));
    g->KeepTogether = true;
    daduzHeading(g->Header(), p1, QStringLiteral("a_"), false);
    daduzLine(r->Detail(), QStringLiteral("a_"));
    daduzTotal(g->Footer(), QStringLiteral("a_"), g);

    // Weeks 5 to 8, then the open RWOs.
    ReportBand* s = r->Summary();
    s->Height = 10;
    auto* sub1 = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 4, r->contentWidth(), 5);
    Report* w2 = sub1->SubReport();
    // Repeats the main report's orientation and margins before the content is laid out, so that
    // the columns of weeks 5 to 8 get their width from the same page settings as those of weeks 1
    // to 4.
    w2->Orientation = QPageLayout::Landscape;
    w2->setMargins(6.35);
    auto* p2 = new DataPipeline(r, QStringLiteral("ppDBPipeline3"));
    p2->setDataSet(weeks2);
    w2->setPipeline(p2);
    // The heading is a title, printed once for the whole sub-report, hence the move to the first
    // row. The fields are still numbered 1 to 4 in this data set, so "rqty1" here belongs to the
    // first week of the second block.
    daduzHeading(w2->Title(), p2, QStringLiteral("b_"), true);
    daduzLine(w2->Detail(), QStringLiteral("b_"));
    daduzTotal(w2->Summary(), QStringLiteral("b_"), nullptr);

    auto* sub2 = s->add<ReportSubReport>(QStringLiteral("ppSubReport2"), 0, 6, r->contentWidth(), 5);
    sub2->SubReport()->Orientation = QPageLayout::Landscape;
    sub2->SubReport()->setMargins(6.35);
    auto* p3 = new DataPipeline(r, QStringLiteral("ppDBPipeline4"));
    p3->setDataSet(outstanding);
    daduzOutstanding(sub2->SubReport(), p3);
}
