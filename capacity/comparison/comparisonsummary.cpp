/*
 * Builds and prints the summary of a comparison run in two layouts, one with three team blocks and
 * one with two factory blocks. The two forms only choose the block headings and the factory flag;
 * their shared base builds the report once, in its constructor. openRun loads the rows of a run
 * into Query4, which feeds the pipeline, and print then fills the header and starts the report.
 * While it prints, the BeforePrint handlers read the current row to set shading, formats, colours
 * and footers. ftyDate and oaDate must hold their values before print, because a footer reads
 * them.
 */
#include "capacity/comparison/comparisonsummary.h"
#include "ui_Tfrmnewcap_fty.h"
#include "ui_Tfrmnewcap_sum.h"

#include "capacity/comparison/Tfrmnewcap_com.h"
#include "capacity/comparison/comparisonkit.h"
#include "capacity/comparison/compsum_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmnewcap_sum> frmnewcap_sum;
FormVar<Tfrmnewcap_fty> frmnewcap_fty;

using namespace comparisonkit;

namespace {
const char* const kSumHeads[5] = {"   B   ", "   K   ", "   U   ", "Total ", "    %   "};
const char* const kSumTotals[4] = {"TB", "TK", "TU", "TTL"};
// Stems of the four figure fields of a block; build adds 0 and the block number, so the second
// block reads B02, K02, U02 and T02.
const char* const kSumBlockFields[4] = {"B", "K", "U", "T"};
// Percentage field of each block, picked by block index and not by stem: the second block takes
// K04. With three entries the layout can hold three blocks at most, and a fourth would also claim
// B04 as a figure field.
const char* const kSumPctFields[3] = {"B04", "K04", "U04"};
QString sumNum3(int v) { return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')); }
} // namespace

Tfrmnewcap_sum::Tfrmnewcap_sum(QWidget* parent)
    : ComparisonSummaryForm(parent, {QStringLiteral("TEAM [A]"), QStringLiteral("TEAM [B]"), QStringLiteral("TEAM [C]")}, true)
{
    Ui::Tfrmnewcap_sum ui;
    // The base constructor has already built the report when this runs. The Ui object may go out
    // of scope afterwards, since it only holds pointers to widgets that belong to the form.
    ui.setupUi(this);
}

Tfrmnewcap_fty::Tfrmnewcap_fty(QWidget* parent)
    : ComparisonSummaryForm(parent, {QStringLiteral("SL Factory"), QStringLiteral("KB Factory")}, false)
{
    Ui::Tfrmnewcap_fty ui;
    ui.setupUi(this);
}

ComparisonSummaryForm::ComparisonSummaryForm(QWidget* parent, const std::vector<QString>& blocks, bool factory)
    : TForm(parent, FormStyle::Normal)
{
    // Both data sets come before build, which connects the pipeline to Query4.
    Query4 = FormKit::dataSet(this, "Query4");
    Query2 = FormKit::dataSet(this, "Query2");
    build(blocks, factory);
}

ReportLabel* ComparisonSummaryForm::caption(const QString& name) const { return ppReport1->Component<ReportLabel>(name); }

// Loads the rows of the run stamped tm and tells whether there is something to print. A first row
// whose tm is NULL counts as no run, just like an empty result. The data set stays open for print.
bool ComparisonSummaryForm::openRun(const QDateTime& tm)
{
    Query4->OpenWith(compsum_sql::sql("rows"), {tm});
    return !Query4->IsEmpty() && !Query4->FieldByName(QStringLiteral("tm"))->IsNull();
}

void ComparisonSummaryForm::print(const Header& h)
{
    // The factory label exists only in the layout built with the factory flag, so it is looked up
    // in a way that may find nothing. The labels below are part of both layouts and are used
    // without a test.
    if (auto* f = ppReport1->findChild<ReportLabel*>(QStringLiteral("fty001")))
        f->Caption = h.factory;
    caption(QStringLiteral("yr001"))->Caption = QString::number(h.year);
    caption(QStringLiteral("wk001"))->Caption = QString::number(h.p1);
    caption(QStringLiteral("wk002"))->Caption = QString::number(h.p2);
    caption(QStringLiteral("x001"))->Caption = h.weeks ? QStringLiteral("Week from ") : QStringLiteral("Month from ");
    caption(QStringLiteral("x002"))->Caption = QStringLiteral("to ");
    caption(QStringLiteral("w0001"))->Caption = h.weeks ? QStringLiteral("Week/Content ") : QStringLiteral("Month/Content ");
    caption(QStringLiteral("title001"))->Caption = h.title;
    // The two tips lie on top of each other in the run footer, so exactly one is shown.
    noteExFty->Visible = !h.t3;
    noteT3->Visible = h.t3;
    ppReport1->Print();
}

void ComparisonSummaryForm::build(const std::vector<QString>& blocks, bool factory)
{
    ppReport1 = newReport(this, QStringLiteral("Capacity Planning"));
    ppDBPipeline2 = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    ppDBPipeline2->setDataSet(Query4);
    ppReport1->setPipeline(ppDBPipeline2);
    ppReport1->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand3"));
    const double width = ppReport1->contentWidth();

    ReportBand* h = ppReport1->Header();
    h->Height = 12.7;
    label(h, QStringLiteral("ppLabel1"), QStringLiteral("Capacity Planning "), 0, 0, 60, 16, true);
    label(h, QStringLiteral("title001"), QString(), 60, 1.5, 200, 12, true);
    double x = 0;
    const auto put = [&](const QString& name, const QString& text, double w) {
        label(h, name, text, x, 8.5, w, 7, true);
        x += w;
    };
    if (factory) {
        put(QStringLiteral("ppLabel2"), QStringLiteral("Factory   "), 14);
        put(QStringLiteral("fty001"), QString(), 14);
    }
    put(QStringLiteral("ppLabel3"), QStringLiteral("Year   "), 10);
    put(QStringLiteral("yr001"), QString(), 10);
    put(QStringLiteral("x001"), QStringLiteral("Week from "), 18);
    put(QStringLiteral("wk001"), QString(), 7);
    put(QStringLiteral("x002"), QStringLiteral("to "), 7);
    put(QStringLiteral("wk002"), QString(), 14);
    put(QStringLiteral("ppLabel4"), QStringLiteral("Printed On  "), 16);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), x, 8.5, 30, 4.5);
    date->VarType = ReportSystemVariable::PrintDateTime;
    date->DisplayFormat = QStringLiteral("yyyy/MM/dd hh:nn");
    date->Font = arial(7, true);
    label(h, QStringLiteral("ppLabel5"), QStringLiteral("Page  "), width - 29, 8.5, 8, 7, true);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), width - 21, 8.5, 21, 4.5);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->Font = arial(7, true);

    // Columns: period, row group, description, totals, the blocks of five.
    std::vector<BandColumn> cols{{QStringLiteral("VDES"), 9, {}, false},
                                 {QStringLiteral("XDES"), 11, {}, false},
                                 {QStringLiteral("SDSC"), 23, {}, false}};
    for (const char* f : kSumTotals)
        cols.push_back({QLatin1String(f), 11.5, QStringLiteral("#0"), true});
    for (size_t k = 0; k < blocks.size(); ++k)
        for (int j = 0; j < 5; ++j)
            cols.push_back({QString(), j < 4 ? 11.0 : 10.0, {}, true});
    const BandColumns bc(cols, width);
    // Column index of a cell in a block. The first 7 columns are the three texts and the four
    // totals, so block 1 cell 0 is column 12.
    const auto blockCol = [](size_t block, int cell) { return size_t(7 + block * 5 + cell); };

    ReportGroup* gTm = ppReport1->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("TM"));
    ReportGroup* gWk = ppReport1->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("WK"));
    // Both groups break on XDES to give a row group two footers, one for the notes and one for the
    // closing rule, which are shown and hidden separately.
    ReportGroup* gX1 = ppReport1->addGroup(QStringLiteral("ppGroup13"), QStringLiteral("XDES"));
    ReportGroup* gX2 = ppReport1->addGroup(QStringLiteral("ppGroup17"), QStringLiteral("XDES"));
    gTm->ReprintOnSubsequentPage = true;
    gWk->KeepTogether = true;
    gTm->Header()->setObjectName(QStringLiteral("ppGroupHeaderBand1"));
    gTm->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand1"));
    gWk->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand2"));
    gX1->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand13"));
    gX2->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand17"));
    for (ReportGroup* g : {gWk, gX1, gX2})
        g->Header()->Height = 0;

    // Column headings, on every page.
    ReportBand* hd = gTm->Header();
    hd->Height = 10.8;
    hd->add<ReportShape>(QStringLiteral("ppShape1"), 0, 0, width, 10.8)->BrushColor = Qt::transparent;
    shade(hd, QStringLiteral("ppShape2"), bc.left(6), bc.width(6), 10.8, kPink);
    label(hd, QStringLiteral("w0001"), QString(), bc.left(0), 1, bc.left(2) + bc.width(2), 8, true);
    label(hd, QStringLiteral("tc01"), QString(), bc.left(3), 1, bc.left(6) + bc.width(6) - bc.left(3), 8, true,
          TextAlign::Center);
    for (int j = 0; j < 4; ++j)
        label(hd, QStringLiteral("ppLabelT%1").arg(j + 1), QLatin1String(kSumHeads[j]), bc.left(3 + j), 5.8, bc.width(3 + j), 8,
              true, TextAlign::Right);
    for (size_t k = 0; k < blocks.size(); ++k) {
        label(hd, QStringLiteral("ac0%1").arg(k + 1), blocks[k], bc.left(blockCol(k, 0)), 1,
              bc.left(blockCol(k, 4)) + bc.width(blockCol(k, 4)) - bc.left(blockCol(k, 0)), 8, true, TextAlign::Center);
        // Headings and cells share one running number, five to a block: the second block starts at
        // at006 above ax006.
        for (int j = 0; j < 5; ++j)
            label(hd, QStringLiteral("at%1").arg(sumNum3(int(k) * 5 + j + 1)), QLatin1String(kSumHeads[j]),
                  bc.left(blockCol(k, j)), 5.8, bc.width(blockCol(k, j)), 8, true, TextAlign::Right);
    }

    // Detail line.
    ReportBand* d = ppReport1->Detail();
    d->Height = 3.7;
    spa01 = shade(d, QStringLiteral("spa01"), bc.left(0), bc.width(0), 3.7, kPink);
    sp101 = shade(d, QStringLiteral("sp101"), bc.left(1), bc.width(1), 3.7, kCyan);
    pst01 = shade(d, QStringLiteral("pst01"), bc.left(2), bc.width(2), 3.7, kPink);
    // Takes the same place as pst01, as spt02 does with spt01. Pink marks fixed row numbers and
    // cyan the rows named by the overload query, so the two are switched independently.
    pst02 = shade(d, QStringLiteral("pst02"), bc.left(2), bc.width(2), 3.7, kCyan);
    spt01 = shade(d, QStringLiteral("spt01"), bc.left(6), bc.width(6), 3.7, kPink);
    spt02 = shade(d, QStringLiteral("spt02"), bc.left(6), bc.width(6), 3.7, kCyan);
    auto* vdes = d->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("VDES"), bc.left(0), 0.2, bc.width(0), 3.4);
    vdes->Font = arial(6);
    vdes->Alignment = TextAlign::Center;
    vdes->SuppressRepeatedValues = true;
    auto* xdes = d->addDBText(QStringLiteral("ppDBText2"), QStringLiteral("XDES"), bc.left(1), 0.2, bc.width(1), 3.4);
    xdes->Font = arial(6);
    xdes->Alignment = TextAlign::Center;
    xdes->WordWrap = true;
    xdes->SuppressRepeatedValues = true;
    xdes->SuppressResetGroup = gWk;
    auto* sdsc = d->addDBText(QStringLiteral("ppDBText3"), QStringLiteral("SDSC"), bc.left(2), 0.2, bc.width(2), 3.4);
    sdsc->Font = arial(6);
    for (int j = 0; j < 4; ++j) {
        auto* t = d->addDBText(QStringLiteral("t%1").arg(sumNum3(j + 1)), QLatin1String(kSumTotals[j]), bc.left(3 + j), 0,
                               bc.width(3 + j), 3.7, QStringLiteral("#0"));
        t->Font = arial(7);
        t->Alignment = TextAlign::Right;
        totals[size_t(j)] = t;
    }
    // The outer vector gets its size first because the loop below assigns by index and does not
    // append.
    cells.resize(blocks.size());
    for (size_t k = 0; k < blocks.size(); ++k)
        for (int j = 0; j < 5; ++j) {
            // Cells 0 to 3 combine a stem with the block number, while cell 4 takes the percentage
            // field of the block. For the third block that gives B03, K03, U03, T03 and U04.
            const QString field = j < 4 ? QLatin1String(kSumBlockFields[j]) + QStringLiteral("0%1").arg(k + 1)
                                        : QLatin1String(kSumPctFields[k]);
            auto* c = d->addDBText(QStringLiteral("ax%1").arg(sumNum3(int(k) * 5 + j + 1)), field, bc.left(blockCol(k, j)), 0,
                                   bc.width(blockCol(k, j)), 3.7, QStringLiteral("#0"));
            c->Font = arial(7);
            c->Alignment = TextAlign::Right;
            cells[k][size_t(j)] = c;
        }
    d->BeforePrint = [this] { ppDetailBand3BeforePrint(); };

    // Row-group notes and the closing rule of the percentage rows.
    ppGroupFooterBand13 = gX1->Footer();
    ppGroupFooterBand13->Height = 4.0;
    ppGroupFooterBand13->add<ReportLine>(QStringLiteral("ppLine2"), bc.left(2), 0.1, width - bc.left(2), 0.3);
    xt001 = label(ppGroupFooterBand13, QStringLiteral("xt001"), QString(), bc.left(2), 0.4, width - bc.left(2), 7);
    xt001->Font = arial(7, false, true);
    ppGroupFooterBand13->BeforePrint = [this] { ppGroupFooterBand13BeforePrint(); };
    ppGroupFooterBand17 = gX2->Footer();
    ppGroupFooterBand17->Height = 0.6;
    ppLine1 = ppGroupFooterBand17->add<ReportLine>(QStringLiteral("ppLine1"), bc.left(2), 0.2, width - bc.left(2), 0.3);
    ppGroupFooterBand17->BeforePrint = [this] { ppGroupFooterBand17BeforePrint(); };
    ReportBand* wkEnd = gWk->Footer();
    wkEnd->Height = 1.4;
    wkEnd->add<ReportLine>(QStringLiteral("ppLine3"), 0, 0.3, width, 0.3);
    wkEnd->add<ReportLine>(QStringLiteral("ppLine4"), 0, 0.9, width, 0.3);

    // The run footer: ttl001 and the two tips in one box.
    ReportBand* tmEnd = gTm->Footer();
    tmEnd->Height = 25.7;
    tmEnd->add<ReportShape>(QStringLiteral("ppShape3"), 0, 0.5, width, 25)->BrushColor = Qt::transparent;
    noteExFty = tmEnd->add<ReportRichText>(QStringLiteral("ppRichText1"), 2, 1, width - 4, 18);
    noteT3 = tmEnd->add<ReportRichText>(QStringLiteral("ppRichText2"), 2, 1, width - 4, 18);
    for (ReportRichText* t : {noteExFty, noteT3}) {
        t->Stretch = false;
        t->Font = arial(7);
    }
    note(noteExFty, false);
    note(noteT3, true);
    label(tmEnd, QStringLiteral("ttl001"), QString(), 2, 20.5, width - 4, 8, true);
}

// Runs before each detail line. Shapes and texts keep their settings between rows, so every
// property that depends on the row is set on each call, including the ones that switch something
// off.
void ComparisonSummaryForm::ppDetailBand3BeforePrint()
{
    const int seq = ppDBPipeline2->Value(QStringLiteral("SEQ")).toInt();
    const int wk = ppDBPipeline2->Value(QStringLiteral("WK")).toInt();
    pst01->Visible = spt01->Visible = seq == 2 || seq == 6 || seq == 10;
    sp101->Visible = false;
    // Only the first row of a period with WK of 98 or more gets the pink period cell.
    spa01->Visible = wk >= 98 && seq == 1;

    Query2->Close();
    // Asks for the row numbers to mark in this run and period. The query is closed first so that
    // it reopens with the values of the current row.
    Query2->OpenWith(compsum_sql::sql("overload"), {ppDBPipeline2->Value(QStringLiteral("TM")).toDateTime(), wk});
    const Field* s = Query2->IsEmpty() ? nullptr : Query2->FieldByName(QStringLiteral("seq"));
    // No result, or a NULL seq, means that nothing is marked in this period. The cyan shapes must
    // be hidden here, or they would carry over from an earlier row.
    if (!s || s->IsNull()) {
        pst02->Visible = spt02->Visible = false;
    } else {
        const Field* s1 = Query2->FieldByName(QStringLiteral("seq1"));
        // seq1 is an optional second row number. With seq 4 and seq1 NULL only row 4 turns cyan;
        // with seq1 8, row 8 does as well.
        pst02->Visible = spt02->Visible = seq == s->AsInteger() || (!s1->IsNull() && seq == s1->AsInteger());
    }

    // From row 17 on the figures are percentages. Row 3 shares their two decimals and the n.a.
    // literal in the fifth cell, but stays black because the colour depends on pct alone.
    const bool pct = seq >= 17;
    const QString format = pct || seq == 3 ? QStringLiteral("0.00") : QStringLiteral("#0");
    const QString pctFormat = pct || seq == 3 ? QStringLiteral("'n.a.'") : QStringLiteral("0.00");
    const auto paint = [&](ReportDBText* c) {
        c->DisplayFormat = format;
        c->FontColor = pct ? ComparisonPercentColour(ppDBPipeline2->Value(c->DataField).toDouble()) : QColor(Qt::black);
    };
    for (ReportDBText* t : totals)
        paint(t);
    for (const auto& block : cells) {
        for (int j = 0; j < 4; ++j)
            paint(block[size_t(j)]);
        // The fifth cell gets only a format; its colour is not touched by paint.
        block[4]->DisplayFormat = pctFormat;
    }
}

void ComparisonSummaryForm::ppGroupFooterBand13BeforePrint()
{
    const int seq = ppDBPipeline2->Value(QStringLiteral("SEQ")).toInt();
    // The percentage rows have no notes, so the whole band goes, including its line at the top.
    // Row 16 still shows it and row 17 does not.
    ppGroupFooterBand13->Visible = seq < 17;
    // Rows up to 5 are dated with ftyDate, rows 6 to 8 with oaDate and later ones with today's
    // date. The counts in the caption are blanks in this print; only the date changes.
    const QDate date = seq <= 5 ? ftyDate : seq <= 8 ? oaDate : QDate::currentDate();
    xt001->Caption = QStringLiteral("As at ") + date.toString(QStringLiteral("yy-MM-dd")) +
                     QStringLiteral("    Additional Information:-    # of Cust:      # of Line:      # of work days:      "
                                    "# of sect hr/line/work day(normal day: 22     Saturday: 18)      # of style(initial:      "
                                    "flow/repeat:      ttl:    )  ");
}

void ComparisonSummaryForm::ppGroupFooterBand17BeforePrint()
{
    // The opposite of the test in the notes footer: the rule shows from row 17 on, where the notes
    // are hidden.
    ppLine1->Visible = ppDBPipeline2->Value(QStringLiteral("SEQ")).toInt() >= 17;
}
