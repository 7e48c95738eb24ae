/*
 * Turns sets of efficiency rows into banded reports laid out from column lists. One list of Col
 * entries feeds both headings and detailTexts, so captions and values share the same x positions.
 * The sections form a chain: each sub-report sits in the summary band of the section above it and
 * reads its rows through its own pipeline. Colours and rank texts are set in BeforePrint handlers,
 * which run while the report prints, so the data sets must still exist then. The builders leave
 * the sub-title and period labels empty, to be found by name and filled afterwards.
 */
#include "achievement/gapercent/gapercentreport.h"

#include "achievement/reportlabels.h"

#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QDate>
#include <vector>

// Both limits are strict, so exactly 90 and exactly 75 print black and not bold. A null field read
// as a double gives 0 and comes out red.
GaLook GaFigureLook(double figure)
{
    if (figure > 90) return {QColor(0, 128, 0), true};
    if (figure < 75) return {QColor(255, 0, 0), false};
    return {QColor(Qt::black), false};
}

// Negative ranks count from the lowest end and keep their sign, so -1 prints as (-1); 0 marks a
// row without a rank.
QString GaRankText(int rank) { return rank == 0 ? QString() : QStringLiteral("(%1)").arg(rank); }

// The range counts only together with a project, and `independent` only when the project is empty.
// Without a range the length decides: one to four characters are taken as a customer code, more as
// a project, so "AB12" gives the heading "Customer " and "AB123" gives "Project ".
GaSubTitle GaSubTitleFor(const QString& project, const QString& range, bool independent)
{
    if (!project.isEmpty() && !range.isEmpty())
        return {QStringLiteral("-  Season & Range dependent (") + range + QLatin1Char(')'), QStringLiteral("Customer ")};
    if (project.size() > 4) return {QStringLiteral("-  Project dependent"), QStringLiteral("Project ")};
    if (!project.isEmpty()) return {QStringLiteral("-  Customer dependent"), QStringLiteral("Customer ")};
    // no project: the headings go back to "Customer " (an earlier run may have set "Project ")
    return {independent ? QStringLiteral("-  Customer / Product independent") : QStringLiteral("-  Customer independent"),
            QStringLiteral("Customer ")};
}

// An invalid date formats as an empty string, which leaves just its caption in the text.
QString GaPeriodText(const QDate& from, const QDate& to)
{
    return QStringLiteral("Time Period from: ") + from.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("   to: ")
           + to.toString(QStringLiteral("yyyy-MM-dd"));
}

namespace gapercent_report {
using achreport::arial;
using achreport::label;

const QColor kKbShade(230, 255, 254);

// Bold is set both ways, because the same component prints row after row and would otherwise keep
// the bold of an earlier row.
void look(ReportComponent* c, const GaLook& l)
{
    c->FontColor = l.colour;
    c->Font.setBold(l.bold);
}

// One column of a section: field (empty: the rank label of the figure before),
// two heading lines, width, display format.
struct Col {
    const char* field;
    const char* head1;
    const char* head2;
    double width;
    // An empty format also means a left-aligned text; a column with a format is right-aligned.
    const char* format;
};

// The sections of the detail reports.
enum class Sec { Lines, Shops, Factories, Products, Total };

// The sections and both kinds use the same fields, so one detailTexts serves them all. AQTY and
// DIFF must stay in the list, each followed later by an empty entry for its rank: headings
// measures its centred title from them and colourBand relies on their texts. The widths add up to
// 189 for Gai and 182 for OptPerf.
std::vector<Col> detailCols(Sec sec, GaReportKind kind)
{
    const bool eff = kind == GaReportKind::OptPerf;
    // Where a unit is no longer listed one by one, its column is headed as a number of units: the
    // Shops section still says "Workshop" but already "Nr. of Line".
    const char* lineHead = sec == Sec::Lines ? "Line #   " : "Nr. of Line  ";
    const char* shopHead = sec == Sec::Lines || sec == Sec::Shops ? "Workshop  " : "Nr. of Ws  ";
    std::vector<Col> c;
    c.push_back({"CUST", "Customer  ", "Code  ", 18, ""});
    // These two sections put the factory column, headed as a number, before the product code.
    // Fields are found by name, so the order changes only the placement.
    if (sec == Sec::Products || sec == Sec::Total) {
        c.push_back({"TPLANT", "Nr. of Fty ", "", 14, ""});
        c.push_back({"FLAG60", "Product   ", "Code  ", 13, ""});
    } else {
        c.push_back({"FLAG60", "Product  ", "Code  ", 13, ""});
        c.push_back({"TPLANT", "Factory ", "", 14, ""});
    }
    c.push_back({"TSHOP", shopHead, "", 17, ""});
    c.push_back({"PLINE", lineHead, "", 17, ""});
    const bool lines = sec == Sec::Lines;
    if (eff) {
        c.push_back({"PQTY", "Curr NoT  ", "Output  ", 17, "#0"});
        c.push_back({"QTY1", lines ? "Def Eff% " : "Def Eff %  ", "", 15, "#0.00"});
        c.push_back({"AQTY", "Curr NoT  ", "Opt Perf Eff %  ", 19, "0.00"});
        c.push_back({"", "", "", 8, ""});
        // Only the line section uses the three-part formats, whose last part prints '- -' for
        // zero.
        c.push_back({"QTY2", "CsT Output  ", "", 17, lines ? "#0;-#0;'- -'" : "#0"});
        c.push_back({"DIFF", "CsT Opt Perf ", "Eff %  ", 19, lines ? "#0.00;-#0.00;'- -'" : "0.00"});
        c.push_back({"", "", "", 8, ""});
    } else {
        c.push_back({"PQTY", "Def GA  ", "Output  ", 17, "#0"});
        c.push_back({"QTY1", "Curr NoT  ", "Output  ", 17, "#0"});
        c.push_back({"AQTY", "NoT  ", "(Normal + OT)  ", 19, "0.00"});
        c.push_back({"", "", "", 8, ""});
        c.push_back({"QTY2", "Curr NoT+CsT  ", "Output  ", 19, "#0"});
        c.push_back({"DIFF", "NoT + CsT   ", "(Chase Back Time)   ", 22, "0.00"});
        c.push_back({"", "", "", 8, ""});
    }
    return c;
}

// A heading block of a section in band b at `top`; the customer heading gets
// `custName`, the figure block a centred title.
void headings(ReportBand* b, const std::vector<Col>& cols, double top, const QString& prefix, const QString& custName,
              GaReportKind kind)
{
    double x = 0, figureFrom = -1, figureTo = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const Col& c = cols[i];
        const QString f = QString::fromLatin1(c.field);
        if (f == QLatin1String("AQTY")) figureFrom = x;
        // The 8 is the width of the rank column after DIFF in the detail lists. For Gai, AQTY
        // starts at 113 and DIFF at 159 with width 22, so the centred title runs from 113 to 189.
        if (f == QLatin1String("DIFF")) figureTo = x + c.width + 8;
        if (*c.head1) {
            // The customer heading takes its name without the prefix, because SetGaCustHeadings
            // looks it up by exactly that name.
            const QString name = f == QLatin1String("CUST") ? custName : prefix + QStringLiteral("h1_") + f;
            label(b, name, QString::fromLatin1(c.head1), x, top + 4, c.width, 7, true,
                  f == QLatin1String("CUST") ? TextAlign::Left : TextAlign::Right);
        }
        if (*c.head2) label(b, prefix + QStringLiteral("h2_") + f, QString::fromLatin1(c.head2), x, top + 8, c.width, 7, true,
                            f == QLatin1String("CUST") ? TextAlign::Left : TextAlign::Right);
        x += c.width;
    }
    const QString over = kind == GaReportKind::OptPerf ? QStringLiteral("Opt Perf Eff % ") : QStringLiteral("GAI % ");
    label(b, prefix + QStringLiteral("h_over"), over, figureFrom, top, figureTo - figureFrom, 8, true, TextAlign::Center);
    auto* line = b->add<ReportLine>(prefix + QStringLiteral("h_line"), 0, top + 12.5, x, 0.3);
    (void)line;
}

struct Texts {
    std::vector<ReportComponent*> unit;     // workshop and line texts coloured with the figures
    ReportComponent* aqty = nullptr;
    ReportComponent* diff = nullptr;
    ReportLabel* rk1 = nullptr;
    ReportLabel* rk2 = nullptr;
};

// The field texts of a section's detail band.
Texts detailTexts(ReportBand* b, const std::vector<Col>& cols, ReportPipeline* pipe, const QString& prefix,
                  const QString& rk1, const QString& rk2)
{
    Texts t;
    double x = 0;
    bool afterDiff = false;
    for (const Col& c : cols) {
        const QString f = QString::fromLatin1(c.field);
        // A rank label has no field of its own; colourBand writes its caption for each row. The
        // empty column before DIFF takes the name rk1, the one after it rk2.
        if (f.isEmpty()) {
            auto* l = label(b, afterDiff ? rk2 : rk1, QString(), x + 1, 0, c.width - 1, 7);
            (afterDiff ? t.rk2 : t.rk1) = l;
            x += c.width;
            continue;
        }
        auto* d = b->addDBText(prefix + f, f, x, 0, c.width, 4, QString::fromLatin1(c.format));
        d->DataPipeline = pipe;
        d->Font = arial(7);
        d->Alignment = *c.format ? TextAlign::Right : TextAlign::Left;
        if (f == QLatin1String("AQTY")) t.aqty = d;
        if (f == QLatin1String("DIFF")) {
            t.diff = d;
            afterDiff = true;
        }
        // Filled in column order, workshop first and line second, so that colourBand can choose by
        // count: 1 takes the workshop, 2 takes both.
        if (f == QLatin1String("TSHOP") || f == QLatin1String("PLINE")) t.unit.push_back(d);
        x += c.width;
    }
    return t;
}

// The colour rule of a band: aqty colours its figure, rank and `unitByA`
// texts; diff its figure and rank, and with `unitByDiff` also the unit texts
// when above 90.
void colourBand(ReportBand* b, ReportPipeline* pipe, Texts t, size_t unitByA, bool unitByDiff)
{
    // The handler keeps its own copy of the texts, so they must be final before this call. It also
    // replaces any BeforePrint the band already had.
    b->BeforePrint = [b, pipe, t, unitByA, unitByDiff] {
        (void)b;
        const double a = pipe->Value(QStringLiteral("AQTY")).toDouble();
        const double d = pipe->Value(QStringLiteral("DIFF")).toDouble();
        const GaLook la = GaFigureLook(a), ld = GaFigureLook(d);
        look(t.aqty, la);
        look(t.diff, ld);
        if (t.rk1) {
            t.rk1->Caption = GaRankText(pipe->Value(QStringLiteral("RK1")).toInt());
            look(t.rk1, la);
        }
        if (t.rk2) {
            t.rk2->Caption = GaRankText(pipe->Value(QStringLiteral("RK2")).toInt());
            look(t.rk2, ld);
        }
        for (size_t i = 0; i < t.unit.size(); ++i) {
            if (i >= unitByA) continue;
            look(t.unit[i], la);
            // DIFF can only lift the unit texts to green. With AQTY 70 and DIFF 95 the workshop is
            // first set red, then green and bold; with AQTY 95 and DIFF 70 it stays green.
            if (unitByDiff && d > 90) look(t.unit[i], ld);
        }
    };
}

void pageHeader(Report* r, const QString& title, double titlePt, TextAlign align, const QString& subName, const QString& dtName)
{
    // The items on the right are placed back from the content width, so they keep their distance
    // to the right edge if the page width changes.
    const double page = r->contentWidth();
    ReportBand* h = r->Header();
    h->Height = 24;
    label(h, QStringLiteral("l_title"), title, 0, 0, page, titlePt, true, align);
    label(h, subName, QString(), 0, 8, page, 12, true, align);
    label(h, dtName, QString(), 0, 15, 110, 8);
    label(h, QStringLiteral("l_printed"), QStringLiteral("Printed On "), page - 80, 15, 18, 8);
    achreport::sysText(h, QStringLiteral("printed"), ReportSystemVariable::PrintDate, page - 62, 15, 30, 8, QStringLiteral("yyyy-MM-dd"));
    label(h, QStringLiteral("l_page"), QStringLiteral("Page "), page - 30, 15, 10, 8);
    achreport::sysText(h, QStringLiteral("page"), ReportSystemVariable::PageSetDesc, page - 20, 15, 20);
}

DataPipeline* pipeOf(QObject* parent, const QString& name, ClientDataSet* ds)
{
    auto* p = new DataPipeline(parent, name);
    p->setDataSet(ds);
    return p;
}

// A summary band holding a bold section caption and a sub-report of `ds`;
// returns the sub-report.
Report* sectionBelow(Report* r, const QString& caption, const QString& captionName, const QString& subName,
                     ClientDataSet* ds, const QString& pipeName)
{
    const double page = r->contentWidth();
    // The summary band prints after the last row of `r`, which puts the new section below it. For
    // the next section pass the returned sub-report, not `r` again, or both would share this band
    // at the same positions.
    ReportBand* s = r->Summary();
    s->Height = 12;
    label(s, captionName, caption, 0, 3, page, 9, true);
    auto* sub = s->add<ReportSubReport>(subName, 0, 8, page, 4);
    Report* sr = sub->SubReport();
    sr->setPipeline(pipeOf(sr, pipeName, ds));
    return sr;
}

const char* kNotepad = "[Notepad:- The number behind GAI% is the ranking indicator,  (1) is the top and (-1) is the lowest., "
                       "beside we just show max. top 3 and lowest 3]       ";

} // namespace gapercent_report

// Needs a report from BuildGaDetailReport, since the labels found are used directly and the
// summary report names its customer headings differently. ppLabel1 sits in the group header, the
// other three in the title bands of the nested sub-reports.
void SetGaCustHeadings(Report* r, const QString& heading)
{
    for (const char* n : {"ppLabel1", "ppLabel17", "ppLabel18", "ppLabel9"})
        r->Component<ReportLabel>(QString::fromLatin1(n))->Caption = heading;
}

// The total rows are read for OptPerf only and may stay null for Gai; the other four sets are used
// for both kinds.
Report* BuildGaDetailReport(QObject* owner, const GaDetailRows& rows, GaReportKind kind)
{
    using namespace gapercent_report;
    const bool eff = kind == GaReportKind::OptPerf;
    Report* r = achreport::newReport(owner, QStringLiteral("ppReport1"), rows.lines);
    ReportPipeline* pipe = r->Pipeline();
    pageHeader(r, eff ? QStringLiteral("Opt Perf Eff % Analysis Report  ") : QStringLiteral("GAI % Analysis Report  "), 16,
               TextAlign::Left, QStringLiteral("title001"), QStringLiteral("dt001"));

    // lines, by flag
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("FLAG"));
    // The group header prints again when FLAG changes, so the rows should arrive ordered by FLAG
    // or a group is split. The heading block starts at 5 and its rule lies at 17.5, inside the
    // height of 19.
    ReportBand* gh = g->Header();
    gh->Height = 19;
    label(gh, QStringLiteral("l_lines"), QStringLiteral("Line dependent : -   "), 0, 1, 80, 9, true);
    const std::vector<Col> lineCols = detailCols(Sec::Lines, kind);
    headings(gh, lineCols, 5, QStringLiteral("l1"), QStringLiteral("ppLabel1"), kind);
    ReportBand* d = r->Detail();
    d->Height = 4.2;
    // Count 2 colours workshop and line by AQTY; DIFF may turn them green only in the Gai report.
    colourBand(d, pipe, detailTexts(d, lineCols, pipe, QStringLiteral("d1_"), QStringLiteral("rk001"), QStringLiteral("rk002")),
               2, !eff);

    // workshops, factories, product codes
    struct Level {
        Sec sec;
        const char* caption;
        ClientDataSet* ds;
        const char* custName;
        const char* rk1;
        const char* rk2;
    };
    // The array order is the print order. Empty rank names mark a section without ranks.
    const Level levels[] = {
        {Sec::Shops, "Ws dependent : -   ", rows.shops, "ppLabel17", "rk101", "rk102"},
        {Sec::Factories, "Fty dependent : -   ", rows.factories, "ppLabel18", "", ""},
        {Sec::Products, "Product dependent : -   ", rows.products, "ppLabel9", "", ""},
    };
    Report* above = r;
    int n = 1;
    for (const Level& lv : levels) {
        const QString no = QString::number(n);
        // Pipelines and detail prefixes run one ahead of the sub-report number because the line
        // section takes the first: n = 1 gives ppSubReport1 and s1, but ppDBPipeline2 and d2_.
        Report* sr = sectionBelow(above, QString::fromLatin1(lv.caption), QStringLiteral("l_sec") + no,
                                  QStringLiteral("ppSubReport") + no, lv.ds, QStringLiteral("ppDBPipeline") + QString::number(n + 1));
        const std::vector<Col> cols = detailCols(lv.sec, kind);
        ReportBand* t = sr->Title();
        t->Height = 14;
        headings(t, cols, 0, QStringLiteral("s%1").arg(n), QString::fromLatin1(lv.custName), kind);
        ReportBand* sd = sr->Detail();
        sd->Height = 4.2;
        Texts texts = detailTexts(sd, cols, sr->Pipeline(), QStringLiteral("d%1_").arg(n + 1),
                                  QString::fromLatin1(lv.rk1), QString::fromLatin1(lv.rk2));
        if (!*lv.rk1) {
            // no ranks in these sections: the spare columns stay empty
            for (ReportLabel* l : {texts.rk1, texts.rk2}) l->Visible = false;
            // Cleared before colourBand copies the texts, so its handler skips both labels and
            // never asks these sections for RK1 or RK2.
            texts.rk1 = texts.rk2 = nullptr;
        }
        colourBand(sd, sr->Pipeline(), texts, lv.sec == Sec::Shops ? 1 : 0, lv.sec == Sec::Shops && !eff);
        // The next section hangs below this one. After the loop `above` is the product section,
        // whose summary band is still free for the closing part.
        above = sr;
        ++n;
    }
    ReportBand* last = above->Summary();
    const double page = r->contentWidth();
    if (!eff) {
        last->Height = 10;
        label(last, QStringLiteral("l_notepad"), QString::fromLatin1(kNotepad), 0, 3, page, 7);
        return r;
    }
    // the total, framed: the first total row
    last->Height = 12;
    // The frame reaches from 3 to 9, so the texts at 4 with a height of 4 lie inside it.
    auto* frame = last->add<ReportShape>(QStringLiteral("sh_total"), 0, 3, page - 16, 6);
    (void)frame;
    auto* totalPipe = pipeOf(r, QStringLiteral("ppDBPipeline5"), rows.total);
    const std::vector<Col> cols = detailCols(Sec::Total, kind);
    double x = 0;
    for (const Col& c : cols) {
        const QString f = QString::fromLatin1(c.field);
        if (!f.isEmpty()) {
            const char* format = f == QLatin1String("QTY1") ? "#0.00" : c.format;
            // The total texts are bold but stay uncoloured, as colourBand is not applied to this
            // band.
            auto* t = last->addDBText(QStringLiteral("t_") + f, f, x, 4, c.width, 4, QString::fromLatin1(format));
            t->DataPipeline = totalPipe;
            t->Font = arial(7, true);
            t->Alignment = *format ? TextAlign::Right : TextAlign::Left;
        }
        x += c.width;
    }
    // only the first total row prints: the pipeline stays on it
    last->BeforePrint = [ds = rows.total] { ds->First(); };
    return r;
}

// The chain here is customers, product codes, factories. The columns hold no workshop or line, so
// the colour rule touches only figures and ranks.
Report* BuildGaSummaryReport(QObject* owner, ClientDataSet* customers, ClientDataSet* products, ClientDataSet* factories)
{
    using namespace gapercent_report;
    Report* r = achreport::newReport(owner, QStringLiteral("ppReport2"), customers);
    ReportPipeline* pipe = r->Pipeline();
    pageHeader(r, QStringLiteral("GAI % Analysis Report"), 14, TextAlign::Center, QStringLiteral("title002"),
               QStringLiteral("dt002"));
    const std::vector<Col> cols{{"CUST", "Customer  ", "Code  ", 26, ""},
                                {"FLAG60", "Product  ", "Code  ", 22, ""},
                                {"TPLANT", "Factory ", "", 22, ""},
                                {"AQTY", "NoT(Normal + OT)  ", "", 36, "0.00"},
                                {"", "", "", 10, ""},
                                {"DIFF", "NoT + CsT(Chase Back Time)   ", "", 44, "0.00"},
                                {"", "", "", 10, ""}};
    // The widths add up to 170, so the shade ends with the last rank column.
    double rowWidth = 0;
    for (const Col& c : cols) rowWidth += c.width;
    // KB rows on a light background
    auto band = [&](ReportBand* b, ReportPipeline* p, const QString& prefix, const QString& rk1, const QString& rk2) {
        b->Height = 4.6;
        // Added before the texts so that it can lie beneath them.
        auto* shade = b->add<ReportShape>(prefix + QStringLiteral("kb"), 0, 0, rowWidth, 4.6);
        shade->BrushColor = kKbShade;
        shade->Pen = false;
        Texts t = detailTexts(b, cols, p, prefix, rk1, rk2);
        if (rk1.isEmpty()) {
            for (ReportLabel* l : {t.rk1, t.rk2}) l->Visible = false;
            t.rk1 = t.rk2 = nullptr;
        }
        colourBand(b, p, t, 0, false);
        // colourBand has just set BeforePrint, so its handler is copied and called from the new
        // one; without that call the colours and ranks would be lost. The capture is by value
        // because the parameters of `band` are gone when the report prints.
        auto colours = b->BeforePrint;
        b->BeforePrint = [colours, shade, p] {
            colours();
            shade->Visible = p->Value(QStringLiteral("TPLANT")).toString() == QLatin1String("KB");
        };
    };
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("FLAG"));
    ReportBand* gh = g->Header();
    gh->Height = 19;
    label(gh, QStringLiteral("subtitle001"), QString(), 0, 1, 120, 9, true);
    headings(gh, cols, 5, QStringLiteral("l1"), QStringLiteral("l1h1_CUST"), GaReportKind::Gai);
    band(r->Detail(), pipe, QStringLiteral("d1_"), QStringLiteral("rk301"), QStringLiteral("rk302"));

    Report* sp = sectionBelow(r, QStringLiteral("B). Summary by Product Code / Factory : -   "), QStringLiteral("l_secB"),
                              QStringLiteral("ppSubReport1"), products, QStringLiteral("ppDBPipeline7"));
    sp->Title()->Height = 14;
    headings(sp->Title(), cols, 0, QStringLiteral("s1"), QStringLiteral("s1h1_CUST"), GaReportKind::Gai);
    // Empty rank names hide the rank labels here and in section C; only the customer rows show
    // ranks.
    band(sp->Detail(), sp->Pipeline(), QStringLiteral("d2_"), QString(), QString());
    Report* sf = sectionBelow(sp, QStringLiteral("C). Summary by Factory : -   "), QStringLiteral("l_secC"),
                              QStringLiteral("ppSubReport2"), factories, QStringLiteral("ppDBPipeline8"));
    sf->Title()->Height = 14;
    headings(sf->Title(), cols, 0, QStringLiteral("s2"), QStringLiteral("s2h1_CUST"), GaReportKind::Gai);
    band(sf->Detail(), sf->Pipeline(), QStringLiteral("d3_"), QString(), QString());
    // The factory section is the last link, so its summary band closes the report with the note on
    // ranks.
    ReportBand* last = sf->Summary();
    last->Height = 10;
    label(last, QStringLiteral("l_notepad"), QString::fromLatin1(kNotepad), 0, 3, r->contentWidth(), 7);
    return r;
}
