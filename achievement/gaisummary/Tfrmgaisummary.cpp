/*
 * Runs the GAI summary for a plant and period, shows it in a grid with merged day cells, exports
 * it and prints it. The column table kSumCols drives both the grid and the print, and the same
 * three mark functions colour the same three fields in both. BitBtn1Click refreshes the maker copy
 * and then opens ADOQuery1, which the grid, the export and the report share; BitBtn3Click runs no
 * summary of its own and prints the rows open there. The stamp tm_ ties a monthly run to its
 * ranking rows, which are read back while the report prints.
 */
#include "achievement/gaisummary/Tfrmgaisummary.h"
#include "ui_Tfrmgaisummary.h"

#include "achievement/gaisummary/gaisum_sql.h"
#include "achievement/gaisummary/gaisumcopy.h"
#include "achievement/gaisummary/gaisumreport.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"
#include "platform/xlsx/datagridexport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

FormVar<Tfrmgaisummary> frmgaisummary;

namespace {

// A figure as the grid shows it (the colour rules compare what the reader sees).
double asShown(double v, int places)
{
    // Rounds to the given number of places, halves away from zero: 89.996 at two places gives
    // round(8999.6) / 100 = 90.00 and so no longer counts as below 90.
    const double f = std::pow(10.0, places);
    return std::round(v * f) / f;
}

// One field of the summary with its look in the grid and in the print; field must match a column
// name of the procedures' result.
struct SumCol {
    const char* field;
    const char* title;     // grid bands and caption
    const char* format;
    bool dayCell;          // merged over the rows of one dt
    const char* head1;     // print head, two lines
    const char* head2;
    double width;          // print width, mm before scaling
};

// The order here is the column order of grid and print. buildReport pairs entry i with band column
// i, so both must be built from this same table. The widths add up to 264 and are scaled to the
// page there, so a new column narrows the others.
const SumCol kSumCols[] = {
    {"dt", "日期", "", true, "日期", "", 16},
    {"fty", "工廠", "", false, "工廠", "", 9},
    {"sxsj", "上線總節時", "0.00", false, "上線", "總節時", 12},
    {"sxgsl", "上線工時率", "0.00", false, "上線", "工時率", 10},
    {"apcl", "產量(指針)|安排", "0.00", false, "產量(指針)", "安排", 12},
    {"sjcl", "產量(指針)|實際", "#0", false, "", "實際", 10},
    {"dbl", "達標率", "0.00", false, "達標", "率", 10},
    {"aprs", "知人善任(調兵)|預設(3步)", "0.00", false, "知人善任(調兵)", "預設(3步)", 11},
    {"aprs1", "知人善任(調兵)|安排(4步)", "0.00", false, "", "安排(4步)", 11},
    {"sjrs", "知人善任(調兵)|實際(6步)", "0.00", false, "", "實際(6步)", 11},
    {"apbz", "知人善任(調兵)|安排不足", "0.0000", false, "", "安排不足", 11},
    {"sjrs1", "知人善任(調兵)|打散樽頸", "0.00", false, "", "打散樽頸", 10},
    {"aplxl", "拉效率|集體|安排", "0.00", false, "拉效率 集體", "安排", 10},
    {"sjlxl", "拉效率|集體|實際", "0.00", false, "", "實際", 10},
    {"sjlxl_rj", "拉效率| 人均  (實際)", "0.00", false, "人均", "(實際)", 10},
    {"sjcl_z", "當日產量總計", "#0", true, "當日產量", "總計", 11},
    {"sxgsl_p", "當日加權平均|上線工時率", "0.00", true, "當日加權平均", "工時率", 10},
    {"dbl_p", "當日加權平均|達標率", "0.00", true, "", "達標率", 10},
    {"aprs_p", "當日加權平均|預設(3步)", "0.00", true, "", "(3步)", 10},
    {"aprs1_p", "當日加權平均|安排(4步)", "0.00", true, "", "(4步)", 10},
    {"sjrs_p", "當日加權平均|實際(6步)", "0.00", true, "", "(6步)", 10},
    {"sjrs1_p", "當日加權平均|打散樽頸", "0.00", true, "", "樽頸", 10},
    {"aplxl_p", "當日加權平均|拉效率安排", "0.00", true, "", "拉效安排", 10},
    {"sjlxl_p", "當日加權平均|拉效率實際", "0.00", true, "", "拉效實際", 10},
    {"sjlxl_rj_p", "當日加權平均|人均(實際)", "0.00", true, "", "人均", 10},
};

// The print's number pictures: outputs whole, the shortfall to four places.
QString printFormat(const QString& field)
{
    // The part after the semicolon is the picture for negative numbers. The shortfall needs its
    // four places because its mark is decided at four: 0.9499 is red, but with two places it would
    // read 0.95.
    if (field == QLatin1String("sjcl") || field == QLatin1String("sjcl_z")) return QStringLiteral("#0;-#0");
    if (field == QLatin1String("apbz")) return QStringLiteral("#0.0000;-#0.0000");
    return QStringLiteral("#0.00;-#0.00");
}

// GaiMark::None gives back the caller's own colour: the grid passes the cell's present foreground,
// the print passes black.
QColor markColor(GaiMark m, const QColor& otherwise)
{
    switch (m) {
    case GaiMark::Red: return Qt::red;
    case GaiMark::Green: return QColor(0, 128, 0);
    case GaiMark::None: break;
    }
    return otherwise;
}

} // namespace

GaiMark GaiPercentMark(double dbl)
{
    const double v = asShown(dbl, 2);
    return v < 90 ? GaiMark::Red : v >= 100 ? GaiMark::Green : GaiMark::None;
}

GaiMark ArrangementMark(double apbz)
{
    const double v = asShown(apbz, 4);
    return v < 0.95 ? GaiMark::Red : v >= 1 ? GaiMark::Green : GaiMark::None;
}

// Compares the actual figure with the arranged one, with a band of 3 around it. For an arranged
// 80.00, 76.99 is red, 77.00 to 82.99 has no mark and 83.00 is green. The sums are rounded again
// so that a binary remainder of the subtraction or addition can't tip a comparison of equal
// figures.
GaiMark LineEffMark(double aplxl, double sjlxl)
{
    const double a = asShown(aplxl, 2), s = asShown(sjlxl, 2);
    return asShown(a - 3, 2) > s ? GaiMark::Red : asShown(a + 3, 2) <= s ? GaiMark::Green : GaiMark::None;
}

Tfrmgaisummary::Tfrmgaisummary(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmgaisummary)
{
    setObjectName(QStringLiteral("frmgaisummary"));
    // The queries come before the rest because DataSource1 is made on ADOQuery1, buildGrid binds
    // the grid to DataSource1 and buildReport feeds the report from ADOQuery1.
    ADOQuery1 = new AdoQuery(this, QStringLiteral("ADOQuery1"));
    ADOQuery2 = new AdoQuery(this, QStringLiteral("ADOQuery2"));
    DataSource1 = FormKit::dataSource(this, "DataSource1", ADOQuery1);
    ui->setupUi(this);
    setCaption(QStringLiteral("GAI Periodic Summary Analysis"));
    // Upper case matters beyond looks: BitBtn3Click compares the plant with "CN" and "GX"
    // case-sensitively to decide on the ranking.
    ui->ComboBox1->setCharCase(CharCase::UpperCase);
    ui->ComboBox1->addItems({QStringLiteral("CN"), QStringLiteral("GD"), QStringLiteral("GX"), QStringLiteral("SL"),
                             QStringLiteral("GG"), QStringLiteral("RX")});
    ui->ComboBox1->setEditText(QStringLiteral("CN"));
    buildGrid();
    buildReport();
    FormKit::wire(this, {{"BitBtn1", &Tfrmgaisummary::BitBtn1Click},
                         {"BitBtn2", &Tfrmgaisummary::BitBtn2Click},
                         {"BitBtn3", &Tfrmgaisummary::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmgaisummary::~Tfrmgaisummary() { delete ui; }

void Tfrmgaisummary::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmgaisummary::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    for (const SumCol& c : kSumCols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), 70);
        col.setDisplayFormat(QString::fromLatin1(c.format));
        if (c.dayCell) {
            // Equal neighbours merge into one cell, but only while dt is equal too. Without dt,
            // two successive days that both average 95.00 would run together as one day.
            col.mergeEqualCells = true;
            col.mergeAlso = {QStringLiteral("dt")};
        }
    }
    g->endUpdate();
    // Called for each cell as it is drawn. Only dbl, apbz and sjlxl can get a mark; sjlxl also
    // needs aplxl of the same row, so that field must stay in the result. Other cells keep their
    // colour.
    g->OnGetCellParams = [](DataGrid&, GridColumn& col, const GridRow& row, CellParams& p) {
        const QString f = col.fieldName();
        GaiMark m = GaiMark::None;
        if (f == QLatin1String("dbl")) m = GaiPercentMark(row.AsFloat(f));
        else if (f == QLatin1String("apbz")) m = ArrangementMark(row.AsFloat(f));
        else if (f == QLatin1String("sjlxl")) m = LineEffMark(row.AsFloat(QStringLiteral("aplxl")), row.AsFloat(f));
        if (m != GaiMark::None) p.foreground = markColor(m, p.foreground);
    };
}

// 確定: the maker copy refreshed, then the procedure of the customer and the period kind.
void Tfrmgaisummary::BitBtn1Click()
{
    WaitCursor wait;
    // A new stamp for each run. The monthly procedures receive it, and rankingBeforePrint later
    // selects the ranking by the same value, so it must not change between the run and its print.
    tm_ = QDateTime::currentDateTime();
    // Closed before the period check, so a reversed period leaves an empty grid and nothing to
    // preview rather than the rows of the run before.
    ADOQuery1->Close();
    const QString plant = ui->ComboBox1->currentText().trimmed();
    const QDate from = ui->DateEdit1->Date(), to = ui->DateEdit2->Date();
    const QString cust = ui->Edit1->text().trimmed();
    // Index 1 is monthly; any other state of the radio group counts as daily.
    const bool monthly = ui->RadioGroup1->ItemIndex() == 1;
    const QString hidden = ui->CheckBox1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (from > to) {
        FormNote(this, ReversedPeriodNote(from, to));
        return;
    }
    // Must come before the procedures below, which read this copy. If it throws, ADOQuery1 stays
    // closed.
    ReplaceMakerGaiCopy(plant, from, to);
    // Four procedures, by customer given or not and by month or day. The value lists follow the
    // parameter order in gaisum_sql, and the stamp goes to the monthly ones alone.
    if (cust.isEmpty()) {
        if (monthly) ADOQuery1->OpenWith(gaisum_sql::sql("monthly"), {plant, from, to, tm_});
        else ADOQuery1->OpenWith(gaisum_sql::sql("daily"), {plant, from, to});
    } else {
        // The typed customer is sent as a prefix pattern: "AB" goes out as "AB%". The hidden flag
        // is passed just in this branch, so the check box has no effect without a customer.
        const QString pattern = cust + QLatin1Char('%');
        if (monthly) ADOQuery1->OpenWith(gaisum_sql::sql("monthlyCust"), {plant, from, to, tm_, pattern, hidden});
        else ADOQuery1->OpenWith(gaisum_sql::sql("dailyCust"), {plant, from, to, pattern, hidden});
    }
}

void Tfrmgaisummary::BitBtn2Click()
{
    ExportDataGrid(this, ui->DBGridEh1, QString(), QStringLiteral("*.xls|*.xls"), QStringLiteral("xls"));
}

// Lays the report out once, from the constructor. The object names given here are the keys by
// which BitBtn3Click, detailBeforePrint and rankingBeforePrint find the parts again, so a renamed
// part must be renamed there too.
void Tfrmgaisummary::buildReport()
{
    ppReport1 = NewGaiReport(this, ADOQuery1, true, QString(), QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    const double pageWidth = GaiReportWidth(ppReport1);
    std::vector<BandColumn> bc;
    for (const SumCol& c : kSumCols) {
        const QString f = QString::fromLatin1(c.field);
        // dt and fty are text and get no number picture; the remaining columns are figures.
        const bool text = f == QLatin1String("dt") || f == QLatin1String("fty");
        bc.push_back({f, c.width, text ? QString() : printFormat(f), !text});
    }
    const BandColumns cols(bc, pageWidth);
    ColumnLook look;
    look.pointSize = 7;
    look.height = 4;

    ReportBand* h = ppReport1->Header();
    h->Height = 30;
    // The captions stay empty here, since plant, customer and dates are known only at the preview;
    // BitBtn3Click fills them before each print.
    auto label = [&](const char* name, double x, double y, double w) {
        auto* l = h->addLabel(QString::fromLatin1(name), QString(), x, y, w, 4);
        l->Font = QFont(QStringLiteral("Arial"), 8);
        return l;
    };
    label("lblfty", 0, 9, 40);
    label("lblcust", 45, 9, 50);
    label("lbldt1", 100, 9, 50);
    label("lbldt2", 155, 9, 40);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppPage"), pageWidth - 30, 9, 30, 4);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->DisplayFormat = QStringLiteral("頁碼: %1");
    page->Font = QFont(QStringLiteral("Arial"), 8);
    page->Alignment = TextAlign::Right;
    h->add<ReportLine>(QStringLiteral("ppHeadTop"), 0, 15, pageWidth, 0.3);
    // Two heading lines per column, at 16 and 21 mm. cols was filled from kSumCols in order, so
    // the same i is right for both.
    for (size_t i = 0; i < cols.size(); ++i) {
        cols.addLabel(h, i, QStringLiteral("h1_%1").arg(i), QString::fromUtf8(kSumCols[i].head1), 16, look);
        cols.addLabel(h, i, QStringLiteral("h2_%1").arg(i), QString::fromUtf8(kSumCols[i].head2), 21, look);
    }
    h->add<ReportLine>(QStringLiteral("ppHeadBottom"), 0, 26, pageWidth, 0.3);

    // A group breaks when dt changes, so the rows have to arrive with each day's rows together. It
    // keeps a day on one page where possible, and its footer draws the rule between days.
    ReportGroup* day = ppReport1->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("dt"));
    day->KeepTogether = true;
    day->Header()->Height = 0;
    day->Footer()->Height = 1;
    day->Footer()->add<ReportLine>(QStringLiteral("ppDayRule"), 0, 0.3, pageWidth, 0.3);

    ReportBand* d = ppReport1->Detail();
    d->Height = 4.5;
    for (size_t i = 0; i < cols.size(); ++i) {
        auto* t = static_cast<ReportDBText*>(cols.addText(d, i, QStringLiteral("db_%1").arg(QString::fromLatin1(kSumCols[i].field)), look));
        if (kSumCols[i].dayCell) {
            // The day figures repeat on each row of the day but print once. Resetting at the day
            // group prints them afresh for the next day, even when its value is the same, as the
            // grid does by merging on dt.
            t->SuppressRepeatedValues = true;
            t->SuppressResetGroup = day;
        }
    }
    d->BeforePrint = [this] { detailBeforePrint(); };

    // the ranking block of the monthly CN and GX runs
    auto* rk = new MemoryPipeline(this, QStringLiteral("ppRanking"));
    // An in-memory source with the fields items and r1 to r12. It stays empty until
    // rankingBeforePrint fills it, and its rows must keep this field order.
    QStringList rf{QStringLiteral("items")};
    for (int i = 1; i <= 12; ++i) rf << QStringLiteral("r%1").arg(i);
    rk->setFields(rf);
    ReportBand* s = ppReport1->Summary();
    s->Height = 6;
    auto* sub = s->add<ReportSubReport>(QStringLiteral("ppRankingBlock"), 0, 2, pageWidth, 4);
    Report* r = sub->SubReport();
    r->setPipeline(rk);
    std::vector<BandColumn> rcols{{QStringLiteral("items"), 24, QString(), false}};
    for (int i = 1; i <= 12; ++i) rcols.push_back({QStringLiteral("r%1").arg(i), 21, QString(), false});
    const BandColumns rc(rcols, pageWidth);
    ReportBand* rh = r->Title();
    rh->Height = 12;
    auto* rt = rh->addLabel(QStringLiteral("ppRankingTitle"), QStringLiteral("Ranking"), 0, 0, 40, 5);
    rt->Font = QFont(QStringLiteral("Arial"), 10, QFont::Bold);
    ColumnLook rlook = look;
    // Starts at 1 because column 0 holds items, which gets neither a number nor a box. The column
    // index is thus the rank: r3 stands under the heading 3.
    for (size_t i = 1; i < rc.size(); ++i) {
        rc.addLabel(rh, i, QStringLiteral("rk_h%1").arg(i), QString::number(i), 6, rlook, TextAlign::Center);
        rh->add<ReportShape>(QStringLiteral("rk_hbox%1").arg(i), rc.left(i), 6, rc.width(i), 5);
    }
    ReportBand* rd = r->Detail();
    rd->Height = 5;
    for (size_t i = 0; i < rc.size(); ++i) {
        rc.addText(rd, i, QStringLiteral("rk_d%1").arg(i), rlook);
        if (i > 0) rd->add<ReportShape>(QStringLiteral("rk_box%1").arg(i), rc.left(i), 0, rc.width(i), 5);
    }
    // Filled just before the summary band prints, so the rows are there when the subreport in it
    // runs.
    s->BeforePrint = [this] { rankingBeforePrint(); };
}

void Tfrmgaisummary::detailBeforePrint()
{
    auto color = [this](const char* name, GaiMark m) {
        // Set on each row, black included: the text object is reused from row to row and would
        // otherwise keep the red or green of the row before.
        ppReport1->Component<ReportDBText>(QString::fromLatin1(name))->FontColor = markColor(m, Qt::black);
    };
    ClientDataSet& q = *ADOQuery1;
    auto v = [&q](const char* f) { return q.FieldByName(QString::fromLatin1(f))->AsFloat(); };
    color("db_dbl", GaiPercentMark(v("dbl")));
    color("db_apbz", ArrangementMark(v("apbz")));
    color("db_sjlxl", LineEffMark(v("aplxl"), v("sjlxl")));
}

// The ranking rows of the run; the rank columns after the first shown as the first row fills them.
void Tfrmgaisummary::rankingBeforePrint()
{
    auto* rk = findChild<MemoryPipeline*>(QStringLiteral("ppRanking"));
    // Cleared before the visibility test, so rows of an earlier print don't linger when this one
    // has no ranking.
    rk->clearRows();
    auto* sub = ppReport1->Component<ReportSubReport>(QStringLiteral("ppRankingBlock"));
    // BitBtn3Click has set this for the current print, from the period kind and the plant.
    const bool shows = sub->Visible;
    if (!shows) return;
    ADOQuery2->OpenWith(gaisum_sql::sql("ranking"), {tm_});
    for (ADOQuery2->First(); !ADOQuery2->Eof(); ADOQuery2->Next()) {
        QVariantList row{ADOQuery2->FieldByName(QStringLiteral("items"))->AsString()};
        for (int i = 1; i <= 12; ++i) row << ADOQuery2->FieldByName(QStringLiteral("r%1").arg(i))->AsString();
        rk->addRow(row);
    }
    // The loop above left the cursor at the end; the test below needs the first row.
    ADOQuery2->First();
    Report* r = sub->SubReport();
    // Rank 1 is left as it is, and each further rank shows its heading, boxes and text together or
    // not at all. If the first row is filled up to r5, ranks 6 to 12 are hidden; with no rows, 2
    // to 12 are. Visible is set both ways because the report is reused for the next print.
    for (int i = 2; i <= 12; ++i) {
        const bool filled = !ADOQuery2->IsEmpty() && !ADOQuery2->FieldByName(QStringLiteral("r%1").arg(i))->AsString().isEmpty();
        r->Component<ReportLabel>(QStringLiteral("rk_h%1").arg(i))->Visible = filled;
        r->Component<ReportShape>(QStringLiteral("rk_hbox%1").arg(i))->Visible = filled;
        r->Component<ReportComponent>(QStringLiteral("rk_d%1").arg(i))->Visible = filled;
        r->Component<ReportShape>(QStringLiteral("rk_box%1").arg(i))->Visible = filled;
    }
    ADOQuery2->Close();
}

// 預覽: nothing without rows; the ranking block only for monthly CN and GX runs.
void Tfrmgaisummary::BitBtn3Click()
{
    ClientDataSet& q = *ADOQuery1;
    // Covers a form with no run yet, a run without rows, and a first row that carries no dt.
    if (!q.Active() || q.IsEmpty() || q.FieldByName(QStringLiteral("dt"))->IsNull()) return;
    const bool monthly = ui->RadioGroup1->ItemIndex() == 1;
    const QString plant = ui->ComboBox1->currentText().trimmed();
    auto set = [this](const char* name, const QString& text) {
        ppReport1->Component<ReportLabel>(QString::fromLatin1(name))->Caption = text;
    };
    set("ppTitle", monthly ? QStringLiteral("GAI Monthly Periodic Summary Analysis")
                           : QStringLiteral("GAI Daily Periodic Summary Analysis"));
    set("lblfty", QStringLiteral("工廠: ") + plant);
    set("lblcust", QStringLiteral("客戶: ") + ui->Edit1->text().trimmed());
    set("lbldt1", QStringLiteral("日期范圍  從: ") + ui->DateEdit1->Date().toString(QStringLiteral("yyyy-MM-dd")));
    set("lbldt2", QStringLiteral("到: ") + ui->DateEdit2->Date().toString(QStringLiteral("yyyy-MM-dd")));
    const bool ranking = monthly && (plant == QLatin1String("CN") || plant == QLatin1String("GX"));
    // The subreport's flag is what rankingBeforePrint reads; the summary band is switched with it
    // so that no empty band prints. Both are set on each preview, as the last one may have
    // differed.
    ppReport1->Component<ReportSubReport>(QStringLiteral("ppRankingBlock"))->Visible = ranking;
    ppReport1->Summary()->Visible = ranking;
    WaitCursor wait;
    ppReport1->Print();
}
