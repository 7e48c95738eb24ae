/*
 * Lists a factory's labour time efficiency month by month, lets on-duty hours be typed and prints
 * the list. Pressing OK first has Query2 generate the figures of the month before today's, then
 * loads the chosen months into Query1, from which both the grid and the report read. Typed hours
 * pass through a shared rule that works on the current row; posting that row triggers the write to
 * the database, and closing the window posts a row left in edit.
 */
#include "analysis/timeeff/Tfrmtimeeff.h"
#include "ui_Tfrmtimeeff.h"

#include "analysis/timeeff/timeeff_sql.h"
#include "analysis/timeeff/timeeffreport.h"
#include "analysis/timeeff/timeeffrules.h"
#include "analysis/timeeff/timeeffwrites.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmtimeeff> frmtimeeff;

namespace {

struct TmeffMonthCol {
    const char* field;
    const char* title;
    const char* format;
    bool average;
};

// CU, TMEFF and EFF are the averaged columns, and buildReport picks the same three by name, so a
// change here has to be made there too.
const TmeffMonthCol kMonthCols[] = {
    {"YR", "     Year     年度", "", false},
    {"MN", "    Month     月份", "", false},
    {"SAH", "W/A SAH   加權平均SAH", "0.0000", false},
    {"TQTY", " Ttl Output    總產量", "", false},
    {"CU", "      CU %   產能利用率", "0.00", true},
    {"SHRS", "On-duty Working Hrs 工作時數", "#0", false},
    {"TSAH", "Produce SAH  總SAH", "#0", false},
    {"TMEFF", "Labor's Time Eff% 工時效率", "0.00", true},
    {"EFF", "Opt Perf % 拉效率 (NoT + CsT)", "0.00", true},
    {"DIFF", " Eff% Diff  效率差異", "0.00", false},
    {"LB3WF", "WF  勞動力|LB3", "0.0", false},
    {"LB6WF", "WF  勞動力|LB6", "0.0", false},
};

const QString kMonthCjk = QStringLiteral("Noto Sans CJK TC");

QFont monthCjk(double pt, bool bold = false) { return TimeEffFont(kMonthCjk, pt, bold); }

} // namespace

Tfrmtimeeff::Tfrmtimeeff(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmtimeeff"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui = new Ui::Tfrmtimeeff;
    ui->setupUi(this);
    setFont(QFont(kMonthCjk, 9));
    ui->ComboBox1->setCharCase(CharCase::UpperCase);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("FJ"), QStringLiteral("GG"), QStringLiteral("RX"), QStringLiteral("CG")});
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    const int year = QDate::currentDate().year();
    for (SpinEdit* e : {ui->SpinEdit1, ui->SpinEdit3}) {
        e->setMinValue(2012);
        e->setMaxValue(year);
    }
    for (SpinEdit* e : {ui->SpinEdit2, ui->SpinEdit4}) {
        e->setMinValue(1);
        e->setMaxValue(12);
    }
    buildGrid();
    buildReport();
    Query1->AfterOpen = [this](ClientDataSet&) {
        Query1->FieldByName(QStringLiteral("shrs"))->OnChange = [this](Field& f) { QuerySHRSChange(f); };
    };
    Query1->AfterPost = [this](ClientDataSet&) { SendRowUpdate(TmeffWrite(), *Query1); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmtimeeff::BitBtn1Click},
                         {"BitBtn2", &Tfrmtimeeff::BitBtn2Click},
                         {"BitBtn3", &Tfrmtimeeff::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmtimeeff::~Tfrmtimeeff() { delete ui; }

void Tfrmtimeeff::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->setShowFooter(true);
    g->beginUpdate();
    for (const TmeffMonthCol& c : kMonthCols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), 80);
        if (*c.format) col.setDisplayFormat(QString::fromLatin1(c.format));
        col.setFooterType(c.average ? FooterType::Avg : FooterType::None);
        if (c.average) col.setFooterFormat(QStringLiteral("0.00"));
    }
    g->endUpdate();
}

// Proposes January up to the last finished month: in May 2024 that is 1/2024 to 4/2024. In January
// no month of the year is finished yet, so the whole previous year is taken, 1/2023 to 12/2023
// when opened in January 2024.
void Tfrmtimeeff::FormShow()
{
    const QDate today = QDate::currentDate();
    ui->SpinEdit2->setValue2(1);
    if (today.month() == 1) {
        ui->SpinEdit1->setValue2(today.year() - 1);
        ui->SpinEdit3->setValue2(today.year() - 1);
        ui->SpinEdit4->setValue2(12);
    } else {
        ui->SpinEdit1->setValue2(today.year());
        ui->SpinEdit3->setValue2(today.year());
        ui->SpinEdit4->setValue2(today.month() - 1);
    }
}

// Both ends derive from the first day of today's month: for 15 March 2024 that is 1 March, which
// gives 1 February and 29 February. In January the step back lands in December of the year before.
void Tfrmtimeeff::generationMonth(const QDate& today, QDate& first, QDate& last)
{
    const QDate f(today.year(), today.month(), 1);
    first = f.addMonths(-1);
    last = f.addDays(-1);
}

void Tfrmtimeeff::BitBtn3Click()
{
    WaitCursor wait;
    const QString fty = ui->ComboBox1->currentText();
    QDate g1, g2;
    generationMonth(QDate::currentDate(), g1, g2);
    // The generated month depends on today's date and not on the months chosen, and the generation
    // runs before the list is read so that the list can show its result.
    Query2->ExecuteWith(timeeff_sql::sql("genMonth"), {fty, g1, g2});
    const QDate from(ui->SpinEdit1->Value(), ui->SpinEdit2->Value(), 1);
    // The period ends on the last day of the To month, found as the day before the next month's
    // first: 4/2024 gives 1 May less one day, 30 April. December is set directly, since month 13
    // would make an invalid date.
    const QDate to = ui->SpinEdit4->Value() == 12 ? QDate(ui->SpinEdit3->Value(), 12, 31)
                                                   : QDate(ui->SpinEdit3->Value(), ui->SpinEdit4->Value() + 1, 1).addDays(-1);
    // Closed ahead of the check so that a reversed period leaves an empty list beside the note,
    // not the rows of the previous choice.
    Query1->Close();
    if (from > to) {
        FormNote(this, ReversedMonthsNote(ui->SpinEdit1->Value(), ui->SpinEdit2->Value(), ui->SpinEdit3->Value(),
                                          ui->SpinEdit4->Value()));
        return;
    }
    Query1->OpenWith(timeeff_sql::sql("months"), {fty, from, to});
}

// The rule is handed the data set and works on its current row; the day window calls the same one
// with true.
void Tfrmtimeeff::QuerySHRSChange(Field&) { LabourHoursRule(*Query1, false); }

void Tfrmtimeeff::BitBtn1Click()
{
    if (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert) Query1->Post();
}

void Tfrmtimeeff::BitBtn2Click()
{
    // The tests run in this order because the factory field means something only once Query1 is
    // open and has a row; when one fails, nothing is printed.
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tplant"))->AsString().isEmpty()) return;
    ppReport1->Print();
}

void Tfrmtimeeff::buildReport()
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report* r = ppReport1;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSource(DataSource1);
    r->setPipeline(pipe);
    r->setMargins(6.35);
    // The page number prints as page of pages, such as 1/3, and the total is known only after a
    // first pass over the whole report.
    r->Passes = PassSetting::TwoPass;
    TimeEffPreviewFullSize(r);
    const double w = r->contentWidth();
    auto lab = [](ReportBand* b, const QString& name, const QString& text, double l, double t, double wd, double pt, bool bold,
                  TextAlign a = TextAlign::Left) { return TimeEffLabel(b, name, text, l, t, wd, monthCjk(pt, bold), a); };
    ReportBand* h = r->Header();
    h->Height = 36;
    lab(h, QStringLiteral("ppLabel1"), QStringLiteral("Time Eff % Report "), 0, 0, w, 12, true, TextAlign::Center);
    lab(h, QStringLiteral("ppLabel2"), QStringLiteral("工時效率報表"), 0, 6, w, 12, true, TextAlign::Center);
    lab(h, QStringLiteral("ppLabel3"), QStringLiteral("Factory: "), 0, 13, 16, 8, false);
    auto* fty = h->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("TPLANT"), 16, 13, 20, 4);
    fty->Font = monthCjk(8, true);
    lab(h, QStringLiteral("ppLabel4"), QStringLiteral("Printed On: "), w - 75, 13, 20, 8, false);
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), w - 55, 13, 35, 4);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy-MM-dd hh:nn");
    when->Font = monthCjk(8);
    lab(h, QStringLiteral("ppLabel5"), QStringLiteral("Page: "), w - 20, 13, 9, 8, false);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), w - 11, 13, 11, 4);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->DisplayFormat = QStringLiteral("%1/%2");
    page->Font = monthCjk(8);
    struct Col { const char* field; const char* format; double width; QStringList heads; };
    // Each head is one line of the heading, and an empty one keeps its line free, which drops LB6
    // and Diff % to the second line beside the WF title. LBP is printed here though the grid has
    // no column for it. The widths add up to 189, and widening one pushes every column after it to
    // the right.
    const Col cols[] = {
        {"YR", "", 12, {"Year ", "年度  "}},
        {"MN", "", 11, {"Month ", "月份  "}},
        {"SAH", "#,0.0000;-#,0.0000", 16, {"W/A SAH ", "加權平均  ", "SAH  "}},
        {"TQTY", "#0;-#0", 16, {"Ttl Output ", "總產量  "}},
        {"CU", "#,0.00;-#,0.00", 14, {"CU % ", "產能  ", "利用率  "}},
        {"SHRS", "#0;-#0", 17, {"On-duty ", "Working Hrs", "工作時數 "}},
        {"TSAH", "#0;-#0", 17, {"Produce SAH ", "總SAH "}},
        {"LB3WF", "#,0.0;-#,0.0", 13, {"WF 勞動力 ", "LB3 "}},
        {"LB6WF", "#,0.0;-#,0.0", 13, {"", "LB6 "}},
        {"LBP", "#,0.00;-#,0.00", 13, {"", "Diff %"}},
        {"TMEFF", "#,0.00;-#,0.00", 15, {"Time Eff % ", "工時效率 "}},
        {"EFF", "#,0.00;-#,0.00", 17, {"Opt Perf % ", "拉效率 ", "(NoT + CsT) "}},
        {"DIFF", "#,0.00;-#,0.00", 15, {"Eff % Diff ", "效率差異 "}},
    };
    ReportBand* d = r->Detail();
    d->Height = 5;
    ReportBand* s = r->Summary();
    s->Height = 8;
    double x = 0;
    int i = 0;
    for (const Col& c : cols) {
        int k = 0;
        for (const QString& head : c.heads) {
            if (!head.isEmpty())
                lab(h, QStringLiteral("h%1_%2").arg(i).arg(k), head, x, 20 + 4 * k, c.width, 7, true, TextAlign::Center);
            // Counts empty heads too: LB6 has k = 1 and lands at 20 + 4 * 1 = 24, level with LB3.
            ++k;
        }
        auto* t = d->addDBText(QStringLiteral("d_%1").arg(QLatin1String(c.field)), QString::fromLatin1(c.field), x, 0.5, c.width, 4,
                               QString::fromLatin1(c.format));
        t->Font = monthCjk(7.5);
        t->Alignment = i < 2 ? TextAlign::Center : TextAlign::Right;
        if (QLatin1String(c.field) == QLatin1String("CU") || QLatin1String(c.field) == QLatin1String("TMEFF")
            || QLatin1String(c.field) == QLatin1String("EFF")) {
            TimeEffCalc(s, QStringLiteral("avg_%1").arg(QLatin1String(c.field)), QString::fromLatin1(c.field), ReportDBCalc::Average,
                        QStringLiteral("#,0.00;-#,0.00"), x, 2, c.width, monthCjk(7.5, true), nullptr);
        }
        x += c.width;
        ++i;
    }
}

void Tfrmtimeeff::FormClose(CloseAction& action)
{
    // Posted before the base class closes the window, so that the last typed hours are still sent
    // to the database through AfterPost.
    guarded(this, [&] { FormKit::post(*Query1); });
    TForm::FormClose(action);
}
