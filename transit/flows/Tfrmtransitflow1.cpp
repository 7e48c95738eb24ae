/*
 * Shows one flow run by size, with up to five dates for each of two stages, and prints the same
 * figures. OpenFlowBreakdown() sets the opener and the caption and then loads Query1; flow() reads
 * the flow number back out of that caption, so both must be set before the rows arrive. FormShow()
 * uses the run's header row in Query2 to title the date columns and hide the unused ones. The
 * print handlers take column visibility and footer texts from the grid, so the report depends on
 * FormShow() having run. Query3 supplies the QN's identity for the page header.
 */
#include "transit/flows/Tfrmtransitflow1.h"
#include "ui_Tfrmtransitflow1.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "transit/flows/FlowSheet.h"
#include "transit/flows/TransitFlowGrid.h"
#include "ui_TransitFlowGrid.h"
#include "transit/flows/flowbreakdown.h"
#include "transit/flows/flows_sql.h"

FormVar<Tfrmtransitflow1> frmtransitflow1;

namespace {

// Date columns per stage. Field names, header dates, report labels and print positions are all
// counted from it, so a change needs matching fields such as TQ06 and dt06 in the queries.
constexpr int kBdRounds = 5;

// Two digits with a leading zero, as the field and label names have them: bdTwo(3) gives "03",
// hence TQ03 and cdt03.
QString bdTwo(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

// Stage names of the breakdown, and the print's title, by flow.
struct bdBreakdownFlow {
    const char* first;
    const char* second;
    const char* pqty;   // nullptr: hidden
    const char* title;
};
// Indexed by flow number minus one. The pqty text is the title of the quantity that came in from
// the stage before; flow 1 has none, so its column is hidden.
const bdBreakdownFlow kBdFlows[] = {
    {"Picked", "T1", nullptr, "QN Transit Flow 1/ (Picked - > Transit 1 )  - Breakdown"},
    {"Sewn", "T2", "T1 Qty", "QN Transit Flow 2/ (Sewn - > Transit 2 )  - Breakdown"},
    {"iPack", "cPacked/T3", "T2 Qty", "QN Transit Flow 3/ (Packed - > Transit 3 )  - Breakdown"},
    {"Ex-fty", "Invd", "T3 Qty", "QN Transit Flow 4/ (Ex-fty - > Invoiced )  - Breakdown"},
};

// AutoSize is off so that the label keeps the width w; a right-aligned figure would otherwise lose
// the edge it shares with its column.
ReportLabel* bdText(ReportBand* b, const QString& name, const QString& caption, double x, double y, double w,
                  double pt = 8, bool bold = false, TextAlign align = TextAlign::Left)
{
    ReportLabel* l = b->addLabel(name, caption, x, y, w, 4.5);
    l->Font = QFont(QStringLiteral("Arial"));
    l->Font.setPointSizeF(pt);
    l->Font.setBold(bold);
    l->Alignment = align;
    l->AutoSize = false;
    return l;
}

// Print columns (mm from the left margin).
constexpr double kBdSize = 0, kBdQty = 18, kBdRound = 34, kBdRoundW = 12, kBdTotal = kBdRound + 2 * kBdRounds * kBdRoundW, kBdTick = kBdTotal + 28;
// Left edge of date k, counted from 1, of stage 0 or 1. bdRoundX(0, 1) is 34, bdRoundX(1, 1) is 34
// + 5 * 12 = 94, and bdRoundX(1, 5) is 142, whose cell ends at 154 where kBdTotal begins.
double bdRoundX(int stage, int k) { return kBdRound + (stage * kBdRounds + k - 1) * kBdRoundW; }

} // namespace

void OpenFlowBreakdown(TransitFlowGrid& grid, const QString& line, int seq, const QString& typ, const QDateTime& tm)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmtransitflow1, o, [&](Tfrmtransitflow1& b) {
        // Opener and caption come before the query. If the window is already visible, opening
        // Query1 runs FormShow() at once, and that reads both.
        b.setOpener(&grid);
        b.setCaption(grid.windowTitle() + QStringLiteral(" - Breakdown"));
        b.Query1->Close();
        b.Query1->OpenWith(flows_sql::sql("breakdownRows"), {line, seq, typ, tm});
    });
}

Tfrmtransitflow1::Tfrmtransitflow1(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmtransitflow1)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->setIndexFieldNames(QStringLiteral("did"));
    Query1->AfterOpen = [this](ClientDataSet&) {
        // A visible window gets no new show when another run is loaded into it, so titles and
        // dates are renewed here. A hidden one gets them when it is shown.
        if (isVisible())
            FormShow();
    };
    buildGrid();
    buildReport();
    FormKit::wire(this, {{"BitBtn1", &Tfrmtransitflow1::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmtransitflow1::~Tfrmtransitflow1() { delete ui; }

int Tfrmtransitflow1::flow() const
{
    // The number comes from the start of the caption, which the opener copied from the grid's
    // window: a title beginning "Flow 3" gives 3.
    const QString c = windowTitle();
    for (int f = 1; f <= 4; ++f)
        if (c.startsWith(QStringLiteral("Flow %1").arg(f)))
            return f;
    // 0 stands for a caption of no known flow. stageNames() then returns an empty list, FormShow()
    // leaves the total titles alone, and the print falls back to flow 1.
    return 0;
}

// Gives the names of the first and second stage, or an empty list when flow() is 0, so an index
// into the result needs a flow that is not 0.
QStringList Tfrmtransitflow1::stageNames() const
{
    const int f = flow();
    if (f == 0)
        return {};
    QString first = QString::fromLatin1(kBdFlows[f - 1].first);
    // Flow 3 names its first stage by the QN's packing route, as its grid and sheet do.
    if (f == 3 && Query1->Active() && !Query1->IsEmpty())
        first = FlowPackName(Query1->FieldByName(QStringLiteral("pline"))->AsString(),
                             Query1->FieldByName(QStringLiteral("seq"))->AsInteger());
    return {first, QString::fromLatin1(kBdFlows[f - 1].second)};
}

void Tfrmtransitflow1::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->setShowFooter(true);
    g->beginUpdate();
    GridColumn& size = g->addColumn(QStringLiteral("PSIZ"), QStringLiteral("Size"));
    size.setFooterType(FooterType::StaticText);
    size.setFooterValue(QStringLiteral("Total "));
    // This list sets the column order as well as the sums: the two quantities, TQ01 to TQ05, TTQ01
    // to TTQ05, then the two totals. The footer sums made here are also what the report prints
    // under its date columns.
    QStringList summed = {QStringLiteral("QTY"), QStringLiteral("PQTY")};
    for (const char* p : {"TQ", "TTQ"})
        for (int k = 1; k <= kBdRounds; ++k)
            summed << QString::fromLatin1(p) + bdTwo(k);
    summed << QStringLiteral("TQTY") << QStringLiteral("TTQTY");
    for (const QString& f : summed)
        g->addColumn(f, f == QLatin1String("QTY") ? QStringLiteral("QN QTY") : f).setFooterType(FooterType::Sum);
    // Static footers, because their text is not computed here: FormShow() copies it from the
    // opener's grid.
    g->addColumn(QStringLiteral("CMP"), QStringLiteral("CMP")).setFooterType(FooterType::StaticText);
    g->addColumn(QStringLiteral("CMP1"), QStringLiteral("CMP")).setFooterType(FooterType::StaticText);
    g->endUpdate();
}

// Fits the fixed set of columns to the run just loaded. It runs at each show and again when Query1
// is opened in a visible window, so it sets visibility both ways and does not rely on the state
// left by the last run.
void Tfrmtransitflow1::FormShow()
{
    DataGrid* g = ui->DBGridEh1;
    if (opener_) {
        // Taken from the opener's grid as they stand now; a later change there is not followed
        // until this runs again.
        DataGrid& theirs = *opener_->ui->DBGridEh1;
        g->column(QStringLiteral("CMP")).setFooterValue(theirs.column(QStringLiteral("CMP")).footerValue());
        g->column(QStringLiteral("CMP1")).setFooterValue(theirs.column(QStringLiteral("CMP1")).footerValue());
        for (int i = 1; i <= 7; ++i) {
            const QString name = QStringLiteral("DBText%1").arg(i);
            DBText* mine = findChild<DBText*>(name);
            DBText* src = opener_->findChild<DBText*>(name);
            // The header texts are bound to the opener's own data source and fields, so the form
            // needs no read of its own for them.
            mine->setDataSource(src->dataSource());
            mine->setDataField(src->DataField());
        }
    }
    const QStringList names = stageNames();
    g->beginUpdate();
    // Flow and names come from the same caption, so inside this block the list has two entries and
    // names[0] and names[1] are valid.
    if (const int f = flow()) {
        const bdBreakdownFlow& bf = kBdFlows[f - 1];
        g->column(QStringLiteral("TQTY")).setTitle(QStringLiteral("Total|") + names[0]);
        g->column(QStringLiteral("TTQTY")).setTitle(QStringLiteral("Total|") + names[1]);
        GridColumn& p = g->column(QStringLiteral("PQTY"));
        p.setVisible(bf.pqty != nullptr);
        if (bf.pqty)
            p.setTitle(QString::fromLatin1(bf.pqty));
    }
    // Must come before the loop, which takes both the visibility and the titles of the date
    // columns from this row.
    readHeader();
    const bool header = Query2->Active() && !Query2->IsEmpty();
    for (int k = 1; k <= kBdRounds; ++k) {
        const std::pair<const char*, const char*> sides[] = {{"TQ", "dt"}, {"TTQ", "cdt"}};
        for (int s = 0; s < 2; ++s) {
            // Stage and date number pair the names: TQ02 belongs to dt02 and TTQ02 to cdt02.
            // Without a header row the pointer is null and the column is hidden.
            Field* d = header ? Query2->FieldByName(QString::fromLatin1(sides[s].second) + bdTwo(k)) : nullptr;
            GridColumn& c = g->column(QString::fromLatin1(sides[s].first) + bdTwo(k));
            // A date that was not used is null in the header, so a run with two dates in its first
            // stage shows TQ01 and TQ02 and hides TQ03 to TQ05.
            c.setVisible(d && !d->IsNull());
            // The title is the stage name, a bar and the date, such as "Sewn|" and the day.
            // value() returns an empty name when the list is empty, where an index would be out of
            // range.
            if (d && !d->IsNull())
                c.setTitle(names.value(s) + QLatin1Char('|') + FormatDateTime(QStringLiteral("yy/MM/dd"), d->AsDateTime()));
        }
    }
    g->endUpdate();
}

// Loads the run's header row into Query2, keyed by the tm, line, seq and typ of the first row of
// Query1. It serves both the window and the page header of the print.
void Tfrmtransitflow1::readHeader()
{
    // Closed before the test, so that without rows Query2 stays closed and does not show the dates
    // of an earlier run. The callers check Active for this reason.
    Query2->Close();
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    Query1->First();
    Query2->OpenWith(flows_sql::sql("breakdownHeader"),
                     {Query1->FieldByName(QStringLiteral("tm"))->AsDateTime(),
                      Query1->FieldByName(QStringLiteral("pline"))->AsString(),
                      Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                      Query1->FieldByName(QStringLiteral("typ"))->AsString()});
}

// Lays out the report once, with flow 1 texts and empty labels. The three BeforePrint handlers put
// in what depends on the flow and the run, and find the labels by the names given here.
void Tfrmtransitflow1::buildReport()
{
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSet(Query1);
    Report* r = new Report(this, QStringLiteral("ppReport2"));
    ppReport2 = r;
    r->Orientation = QPageLayout::Portrait;
    r->setMargins(6.35);
    r->Passes = PassSetting::TwoPass;
    r->setPipeline(ppDBPipeline1);
    r->setBandName(BandKind::Header, QStringLiteral("ppHeaderBand2"));
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand2"));

    ReportBand* h = r->Header();
    h->Height = 34;
    bdText(h, QStringLiteral("title"), QString::fromLatin1(kBdFlows[0].title), 0, 0, 190, 14, true);
    const std::pair<const char*, const char*> idents[] = {{"l_fty", "Factory"},       {"l_jno", "Project"},
                                                          {"l_line", "Line"},         {"l_qn", "QN#  "},
                                                          {"l_cstyle", "Cust Style"}, {"l_acol", "Color Code"},
                                                          {"l_scqty", "QN Qty"}};
    const char* values[] = {"fty002", "jno002", "line002", "job002", "cstyle002", "acol002", "scqty002"};
    double y = 9;
    for (int i = 0; i < 7; ++i) {
        // Four pairs stand on the first line at 0, 48, 96 and 144, and the other three on the
        // second, at height 14.
        const double x = (i % 4) * 48;
        if (i == 4)
            y = 14;
        bdText(h, QString::fromLatin1(idents[i].first), QString::fromLatin1(idents[i].second), x, y, 16);
        // The fourth value, job002, is only 14 wide: it starts at 160 and so ends at 174, where
        // the dash and rwo002 follow.
        bdText(h, QString::fromLatin1(values[i]), QString(), x + 16, y, i == 3 ? 14 : 30);
    }
    bdText(h, QStringLiteral("l_dash"), QStringLiteral(" - "), 174, 9, 4);
    bdText(h, QStringLiteral("rwo002"), QString(), 178, 9, 14);
    bdText(h, QStringLiteral("l_dash2"), QStringLiteral(" - "), 174, 14, 4);
    bdText(h, QStringLiteral("fccs002"), QString(), 178, 14, 14);
    bdText(h, QStringLiteral("l_printed"), QStringLiteral("Printed On"), 144, 19, 18);
    auto* printed = h->add<ReportSystemVariable>(QStringLiteral("printed"), 162, 19, 26, 4.5);
    printed->VarType = ReportSystemVariable::PrintDate;
    printed->DisplayFormat = QStringLiteral("yyyy/MM/dd");
    bdText(h, QStringLiteral("l_page"), QStringLiteral("Page"), 0, 19, 10);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("pageNo"), 10, 19, 10, 4.5);
    page->VarType = ReportSystemVariable::PageNo;
    bdText(h, QStringLiteral("h_size"), QStringLiteral("Size  "), kBdSize, 28, 18);
    bdText(h, QStringLiteral("h_qty"), QStringLiteral("QN Qty"), kBdQty, 28, 16);
    // Each stage heading spans its five date cells, 5 * 12 = 60 wide: the first from 34 to 94, the
    // second from 94 to 154.
    bdText(h, QStringLiteral("seq01"), QString(), bdRoundX(0, 1), 24, kBdRounds * kBdRoundW);
    bdText(h, QStringLiteral("seq02"), QString(), bdRoundX(1, 1), 24, kBdRounds * kBdRoundW);
    bdText(h, QStringLiteral("h_total"), QStringLiteral("Total"), kBdTotal, 24, 24, 8, false, TextAlign::Center);
    bdText(h, QStringLiteral("h_first"), QString::fromLatin1(kBdFlows[0].first), kBdTotal, 28, 12, 8, false, TextAlign::Right);
    bdText(h, QStringLiteral("h_second"), QString::fromLatin1(kBdFlows[0].second), kBdTotal + 12, 28, 12, 8, false,
         TextAlign::Right);
    bdText(h, QStringLiteral("h_cmp"), QStringLiteral("CMP"), kBdTick, 28, 8);
    bdText(h, QStringLiteral("h_cmp1"), QStringLiteral("CMP"), kBdTick + 8, 28, 8);
    h->BeforePrint = [this] { ppHeaderBand2BeforePrint(); };

    // The group breaks on seq; its footer carries the totals, and the sums below reset with it.
    ReportGroup* grp = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("seq"));
    ReportBand* d = r->Detail();
    d->Height = 4.5;
    auto dbText = [this, d](const QString& name, const QString& f, double x, double w, TextAlign a) {
        ReportDBText* t = d->addDBText(name, f, x, 0, w, 4.5);
        t->Font = QFont(QStringLiteral("Arial"), 8);
        t->Alignment = a;
        t->DataPipeline = ppDBPipeline1;
    };
    dbText(QStringLiteral("db_psiz"), QStringLiteral("psiz"), kBdSize, 18, TextAlign::Left);
    dbText(QStringLiteral("db_pqty"), QStringLiteral("pqty"), kBdQty, 14, TextAlign::Right);
    for (int k = 1; k <= kBdRounds; ++k) {
        // Plain labels and not data texts, because a date column hidden in the grid has to print
        // empty. ppDetailBand2BeforePrint() fills them for each size line.
        bdText(d, QStringLiteral("p0") + bdTwo(k), QString(), bdRoundX(0, k), 0, kBdRoundW, 8, false, TextAlign::Right);
        bdText(d, QStringLiteral("t0") + bdTwo(k), QString(), bdRoundX(1, k), 0, kBdRoundW, 8, false, TextAlign::Right);
    }
    dbText(QStringLiteral("db_tqty"), QStringLiteral("tqty"), kBdTotal, 12, TextAlign::Right);
    dbText(QStringLiteral("db_ttqty"), QStringLiteral("ttqty"), kBdTotal + 12, 12, TextAlign::Right);
    for (const auto& [name, f, x] : {std::tuple{"cb_cmp", "cmp", kBdTick}, std::tuple{"cb_cmp1", "cmp1", kBdTick + 8}}) {
        auto* c = d->add<ReportCheckBox>(QString::fromLatin1(name), x + 1, 0.5, 3, 3);
        c->DataPipeline = ppDBPipeline1;
        c->DataField = QString::fromLatin1(f);
    }
    d->BeforePrint = [this] { ppDetailBand2BeforePrint(); };

    ReportBand* f = grp->Footer();
    f->Height = 5;
    bdText(f, QStringLiteral("g_total"), QStringLiteral("Total"), kBdSize, 0.5, 18, 8, true);
    // A bold sum over one field, started afresh for each group through ResetGroup.
    auto sum = [this, f, grp](const QString& name, const QString& field, double x) {
        auto* c = f->add<ReportDBCalc>(name, x, 0.5, 14, 4.5);
        c->Font = QFont(QStringLiteral("Arial"), 8);
        c->Font.setBold(true);
        c->Alignment = TextAlign::Right;
        c->DataPipeline = ppDBPipeline1;
        c->DataField = field;
        c->ResetGroup = grp;
        c->DisplayFormat = QStringLiteral("0");
    };
    sum(QStringLiteral("s_qty"), QStringLiteral("qty"), kBdQty);
    for (int k = 1; k <= kBdRounds; ++k) {
        // The date totals are labels as well, filled from the grid's footers and not summed by the
        // report.
        bdText(f, QStringLiteral("sp") + bdTwo(k), QString(), bdRoundX(0, k), 0.5, kBdRoundW, 8, true, TextAlign::Right);
        bdText(f, QStringLiteral("st") + bdTwo(k), QString(), bdRoundX(1, k), 0.5, kBdRoundW, 8, true, TextAlign::Right);
    }
    // A sum is 14 wide and the figure above it 12, so it starts 2 further left to share the right
    // edge: 152 + 14 and 154 + 12 are both 166. The next sum does the same at 178.
    sum(QStringLiteral("s_tqty"), QStringLiteral("tqty"), kBdTotal - 2);
    sum(QStringLiteral("s_ttqty"), QStringLiteral("ttqty"), kBdTotal + 10);
    bdText(f, QStringLiteral("b02"), QString(), kBdTick, 0.5, 8, 8, true);
    bdText(f, QStringLiteral("e02"), QString(), kBdTick + 8, 0.5, 8, 8, true);
    f->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) { p.showMaximized(); };
}

// Prints from the loaded rows and the grid as it stands; with Query1 closed there is nothing to
// print.
void Tfrmtransitflow1::BitBtn1Click()
{
    if (!Query1->Active())
        return;
    ppReport2->Print();
}

// The title and heads follow the flow; the first date of each stage heads its columns.
void Tfrmtransitflow1::ppHeaderBand2BeforePrint()
{
    Report& r = *ppReport2;
    // An unknown flow counts as 1, which keeps the index into kBdFlows in range.
    const int f = flow() ? flow() : 1;
    const bdBreakdownFlow& bf = kBdFlows[f - 1];
    r.Component<ReportLabel>(QStringLiteral("title"))->Caption = QString::fromLatin1(bf.title);
    r.Component<ReportLabel>(QStringLiteral("h_first"))->Caption = QString::fromLatin1(bf.first);
    r.Component<ReportLabel>(QStringLiteral("h_second"))->Caption = QString::fromLatin1(bf.second);
    readHeader();
    // Joins a stage name and its first date, as in "Sewn / " and the day. Without a header row or
    // a date, the name and slash stand alone.
    auto head = [this](const char* name, const char* field) {
        Field* d = Query2->Active() && !Query2->IsEmpty() ? Query2->FieldByName(QString::fromLatin1(field)) : nullptr;
        return QString::fromLatin1(name) + QStringLiteral(" / ")
            + (d && !d->IsNull() ? FormatDateTime(QStringLiteral("yyyy-MM-dd"), d->AsDateTime()) : QString());
    };
    r.Component<ReportLabel>(QStringLiteral("seq01"))->Caption = head(bf.first, "dt01");
    r.Component<ReportLabel>(QStringLiteral("seq02"))->Caption = head(bf.second, "cdt01");
    // Title and stage heads are already set at this point; only the QN's own labels need a row and
    // are left as they were without one.
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    Query3->OpenWith(flows_sql::sql("qn"), {Query1->FieldByName(QStringLiteral("pline"))->AsString(),
                                            Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    if (Query3->IsEmpty())
        return;
    const std::pair<const char*, const char*> idents[] = {
        {"fty002", "tplant"}, {"line002", "pline"}, {"jno002", "j_no"}, {"cstyle002", "cstyle"},
        {"job002", "j2_job"}, {"rwo002", "rwo"},    {"fccs002", "fccs"}, {"acol002", "acol"}};
    for (const auto& [label, field] : idents)
        r.Component<ReportLabel>(QString::fromLatin1(label))->Caption = Query3->FieldByName(QString::fromLatin1(field))->AsString();
    // Thousands are grouped and no decimals shown: 12500 prints as 12,500.
    r.Component<ReportLabel>(QStringLiteral("scqty002"))->Caption =
        FormatFloat(QStringLiteral("#,0"), Query3->FieldByName(QStringLiteral("scqty"))->AsFloat());
}

// Copies the current size line into the date cells. The name built here, such as TTQ04, is both
// the grid column and the field of Query1.
void Tfrmtransitflow1::ppDetailBand2BeforePrint()
{
    Report& r = *ppReport2;
    DataGrid* g = ui->DBGridEh1;
    for (int k = 1; k <= kBdRounds; ++k) {
        const std::pair<const char*, const char*> sides[] = {{"p0", "TQ"}, {"t0", "TTQ"}};
        for (const auto& [cell, field] : sides) {
            const QString f = QString::fromLatin1(field) + bdTwo(k);
            // A column hidden by FormShow() gives an empty text, so a number under a missing date
            // is not printed.
            r.Component<ReportLabel>(QString::fromLatin1(cell) + bdTwo(k))->Caption =
                g->column(f).visible() ? Query1->FieldByName(f)->AsString() : QString();
        }
    }
}

// Puts the grid's own footer texts under the date columns, so print and screen show the same
// totals.
void Tfrmtransitflow1::ppGroupFooterBand1BeforePrint()
{
    Report& r = *ppReport2;
    DataGrid* g = ui->DBGridEh1;
    for (int k = 1; k <= kBdRounds; ++k) {
        const std::pair<const char*, const char*> sides[] = {{"sp", "TQ"}, {"st", "TTQ"}};
        for (const auto& [cell, field] : sides) {
            const QString f = QString::fromLatin1(field) + bdTwo(k);
            ReportLabel* l = r.Component<ReportLabel>(QString::fromLatin1(cell) + bdTwo(k));
            // Visible is set both ways on each print, since the labels are kept and the next run
            // may use more dates.
            l->Visible = g->column(f).visible();
            // The footer text is fetched by the column's position, which is looked up by name so
            // that the column order may change.
            l->Caption = g->footerText(g->column(f).index());
        }
    }
    // These two are the texts FormShow() copied from the opener's CMP and CMP1 footers; they print
    // under the check boxes.
    r.Component<ReportLabel>(QStringLiteral("b02"))->Caption = g->column(QStringLiteral("CMP")).footerValue();
    r.Component<ReportLabel>(QStringLiteral("e02"))->Caption = g->column(QStringLiteral("CMP1")).footerValue();
}
