/*
 * Prints two reports over one shared dataset: the button pressed decides which statement fills
 * Query1, and both layouts read it through DataSource1. The layouts are built once in the
 * constructor; at print time just the period caption and the figures computed in the BeforePrint
 * hooks are filled in. Both statements and the efficiency total take their conditions from
 * selection, so they follow the same boxes. An empty result ends the click without a printout or a
 * message.
 */
#include "analysis/frontphase/Tfrmcoretech_reports.h"
#include "ui_Tfrmcoretech_reports.h"

#include "analysis/frontphase/frontphase.h"
#include "analysis/frontphase/frontphase_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>

FormVar<Tfrmcoretech_reports> frmcoretech_reports;

namespace {
// The size is cut to whole points, so 7.5 would give 7.
QFont reportFont(double pt, bool bold = false) { return QFont(QStringLiteral("Arial"), int(pt), bold ? QFont::Bold : QFont::Normal); }
} // namespace

Tfrmcoretech_reports::Tfrmcoretech_reports(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcoretech_reports)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    for (UpperEdit* e : {ui->Edit1, ui->Edit2}) e->setCharCase(CharCase::UpperCase);
    // The layouts bind to DataSource1, so they are built after it exists.
    buildDetail();
    buildSummary();
    FormKit::wire(this, {{"BitBtn1", &Tfrmcoretech_reports::BitBtn1Click}, {"BitBtn2", &Tfrmcoretech_reports::BitBtn2Click}});
}

Tfrmcoretech_reports::~Tfrmcoretech_reports() { delete ui; }

// Starts with a period of one day, today to today, and with no name chosen.
void Tfrmcoretech_reports::FormShow()
{
    // Emptied first, so that showing the window again does not list the names twice.
    ui->ComboBox1->clear();
    ClientDataSet q;
    q.OpenWith(frontphase_sql::sql("ctNames"));
    for (q.First(); !q.Eof(); q.Next()) {
        ui->ComboBox1->addItem(q.Fields(0)->AsString());
        // Repaints during a long list but holds back keys and clicks until the loop is done.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // A QComboBox selects the first item added to it when empty. Clearing the text keeps that name
    // from narrowing the selection before the user has picked one.
    ui->ComboBox1->setEditText(QString());
    ui->DateEdit1->setDate2(QDate::currentDate());
    ui->DateEdit2->setDate2(QDate::currentDate());
}

void Tfrmcoretech_reports::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Each filled box adds one condition with its value, and a blank one adds nothing. The project
// matches by its beginning, so typing AB1 searches for AB1% and finds both AB1 and AB12, whereas
// style and name must match in full. The values come out in the order the conditions were added,
// which is the order the statements need.
SqlCriteria Tfrmcoretech_reports::selection() const
{
    SqlCriteria c;
    const QString project = ui->Edit1->text().trimmed(), style = ui->Edit2->text().trimmed(),
                  name = ui->ComboBox1->currentText().trimmed();
    if (!project.isEmpty()) c.add(QStringLiteral("j_no like "), project + QLatin1Char('%'));
    if (!style.isEmpty()) c.add(QStringLiteral("cstyle="), style);
    if (!name.isEmpty()) c.add(QStringLiteral("xm="), name);
    // Both ends belong to the period, so the same day in both boxes selects that one day.
    if (!ui->DateEdit1->isEmpty()) c.add(QStringLiteral("dt>="), ui->DateEdit1->Date());
    if (!ui->DateEdit2->isEmpty()) c.add(QStringLiteral("dt<="), ui->DateEdit2->Date());
    return c;
}

QString Tfrmcoretech_reports::period() const
{
    const QString f = QStringLiteral("yyyy/MM/dd");
    return ui->DateEdit1->Date().toString(f) + QStringLiteral("  ~  ") + ui->DateEdit2->Date().toString(f);
}

void Tfrmcoretech_reports::BitBtn1Click()
{
    const SqlCriteria c = selection();
    Query1->Close();
    // The conditions are put into the statement's text, while the typed values travel separately
    // as parameters in the same order. The percent sign of the project search is thus in a value
    // and does not disturb arg.
    Query1->OpenWith(frontphase_sql::sql("ctDetail").arg(c.text()), c.values());
    if (Query1->IsEmpty())
        return;
    // The label was created empty with the layout, so the period has to be set before each print.
    ppReport1->Component<ReportLabel>(QStringLiteral("dt001"))->Caption = period();
    ppReport1->Print();
}

// Takes the same path as the detail report with the other statement; reopening Query1 replaces the
// rows that a detail print left there.
void Tfrmcoretech_reports::BitBtn2Click()
{
    const SqlCriteria c = selection();
    Query1->Close();
    Query1->OpenWith(frontphase_sql::sql("ctSummary").arg(c.text()), c.values());
    if (Query1->IsEmpty())
        return;
    ppReport2->Component<ReportLabel>(QStringLiteral("dt002"))->Caption = period();
    ppReport2->Print();
}

// 笠杯組每天效率及計件薪資報表: one line per record in the order read; the
// output, efficiency total and pay below.
void Tfrmcoretech_reports::buildDetail()
{
    Report* r = ppReport1 = FrontReport(this, "ppReport1", "ppBDEPipeline1", DataSource1, QPageLayout::Landscape);
    // Columns are addressed by their position from 0 in the rest of this method. Number 13,
    // between sjcl and xc, has no field because its figure is worked out per line; inserting a
    // column before it shifts this number and those of the totals.
    const BandColumns cols({{"xm", 14, "", false},
                            {"j_no", 16, "", false},
                            {"j2_job", 12, "", false},
                            {"acol", 8, "", false},
                            {"rwo", 9, "", false},
                            {"fccs", 9, "", false},
                            {"cstyle", 20, "", false},
                            {"optd", 14, "", false},
                            {"tmu", 11, "#,0.0000;-#,0.0000", true},
                            {"dj", 11, "#,0.0000;-#,0.0000", true},
                            {"xjs", 9, "#0.00;-#0.00", true},
                            {"csect", 9, "#,0.0;-#,0.0", true},
                            {"sjcl", 9, "#,0;-#,0", true},
                            {"", 9, "#0", true},
                            {"xc", 9, "#,0;-#,0", true},
                            {"eff", 9, "#0.00;-#0.00", true},
                            {"je", 10, "#0.00;-#0.00", true},
                            {"sh1", 7, "#,0;-#,0", true},
                            {"sh2", 7, "#,0;-#,0", true},
                            {"sh3", 7, "#,0;-#,0", true},
                            {"sh4", 7, "#,0;-#,0", true},
                            {"sh5", 7, "#,0;-#,0", true},
                            {"zsh", 8, "#,0;-#,0", true},
                            {"bz", 20, "", false}},
                           r->contentWidth());
    ColumnLook look;
    look.pointSize = 7;
    look.arial = true;
    ReportBand* h = r->Header();
    h->Height = 32;
    FrontTitle(r, QStringLiteral("ppLabel1"), QStringLiteral("笠杯組每天效率及計件薪資報表"));
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("日期:    "), 0, 10, 16, 5);
    h->addLabel(QStringLiteral("dt001"), QString(), 16, 10, 60, 5);
    // Stretches from the left edge of sh1 (17) to the left edge of zsh (22), so the caption sits
    // centred over the five loss columns and leaves their total out.
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("損耗節時  "), cols.left(17), 18, cols.left(22) - cols.left(17), 4)
        ->Alignment = TextAlign::Center;
    // Headings pair with the columns by position, the one without a field included, so the two
    // lists must keep the same length and order.
    FrontHeads(cols, h,
               {"姓名  ", "工程號  ", "制單號  ", "顏色  ", "輪制單  ", "數頁  ", "客款號  ", "工序名稱  ", "SAH  ",
                "單價  ", "每節  |產量  ", "工作  |節時  ", "實際  |產量  ", "達標  |產量  ", "產量  |相差  ",
                "當天  |效率  ", "當天  |收入  ", "物  |料  ", "機  |器  ", "返  |工  ", "幫  |工  ", "其  |它  ",
                "合計  |損耗  ", "備註  "},
               23, look);
    ReportBand* det = r->Detail();
    det->Height = 4.5;
    // Column 13 gets a fixed name so that the hook below can find it; the others are d0, d1 and so
    // on.
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(det, i, i == 13 ? QStringLiteral("dbcl001") : QStringLiteral("d%1").arg(i), look);
    // the target for the hours worked: the output less the difference
    det->BeforePrint = [this] {
        // An output of 95 with a difference of -5 gives a target of 100. The row is the one Query1
        // stands on while the band prints.
        const double target = Query1->FieldByName(QStringLiteral("sjcl"))->AsFloat() - Query1->FieldByName(QStringLiteral("xc"))->AsFloat();
        ppReport1->Component<ReportLabel>(QStringLiteral("dbcl001"))->Caption = FormatFloat(QStringLiteral("#0"), target);
    };
    ReportBand* sum = r->Summary();
    sum->Height = 8;
    sum->addLabel(QStringLiteral("ppLabel9"), QStringLiteral("總計:  "), 0, 1, 20, 5)->Font = reportFont(8, true);
    // Puts a total under the column with the given number, using that column's left edge and width
    // so the figures line up.
    auto calc = [&](const char* name, const char* field, size_t col, const char* format) {
        auto* c = sum->add<ReportDBCalc>(QString::fromLatin1(name), cols.left(col), 1, cols.width(col), 5);
        c->DataField = QString::fromLatin1(field);
        c->DisplayFormat = QString::fromLatin1(format);
        c->Alignment = TextAlign::Right;
        c->Font = reportFont(7, true);
    };
    calc("ppDBCalc1", "sjcl", 12, "#0;-#0");
    // Efficiencies of single lines cannot be added up, so this is a plain label with a figure of
    // its own instead of a field total.
    auto* eff = sum->addLabel(QStringLiteral("eff001"), QString(), cols.left(15), 1, cols.width(15), 5);
    eff->Alignment = TextAlign::Right;
    eff->Font = reportFont(7, true);
    calc("ppDBCalc2", "je", 16, "#0.00;-#0.00");
    // Runs long after this method has returned, so it captures just the form and none of the local
    // bands or columns.
    sum->BeforePrint = [this] {
        // Reads the boxes again at print time, and asks through a separate dataset so that Query1
        // keeps its place in the report being printed.
        const SqlCriteria c = selection();
        ClientDataSet q;
        q.OpenWith(frontphase_sql::sql("ctEffTotal").arg(c.text()), c.values());
        ppReport1->Component<ReportLabel>(QStringLiteral("eff001"))->Caption =
            CoreTechEffTotal(q.FieldByName(QStringLiteral("x1"))->Value(), q.FieldByName(QStringLiteral("x2"))->Value());
    };
}

// 笠杯組計件薪資報表: one line per worker, the totals below.
void Tfrmcoretech_reports::buildSummary()
{
    // Reads the same source as the detail report, so it needs Query1 to hold the result of
    // ctSummary, as BitBtn2Click arranges.
    Report* r = ppReport2 = FrontReport(this, "ppReport2", "ppBDEPipeline2", DataSource1, QPageLayout::Portrait);
    const BandColumns cols({{"xm", 50, "", false}, {"sjcl", 40, "#,0;-#,0", true}, {"je", 40, "#0.00;-#0.00", true}});
    ColumnLook look;
    look.pointSize = 9;
    look.arial = true;
    ReportBand* h = r->Header();
    h->Height = 30;
    FrontTitle(r, QStringLiteral("ppLabel21"), QStringLiteral("笠杯組計件薪資報表"));
    h->addLabel(QStringLiteral("ppLabel22"), QStringLiteral("日期:    "), 0, 10, 16, 5);
    h->addLabel(QStringLiteral("dt002"), QString(), 16, 10, 60, 5);
    h->addLabel(QStringLiteral("ppLabel23"), QStringLiteral("頁碼  "), 90, 10, 12, 5);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable21"), 102, 10, 40, 5);
    pg->VarType = ReportSystemVariable::PageNoDesc;
    FrontHeads(cols, h, {"姓名  ", "實際產量  ", "收入  "}, 22, look);
    ReportBand* det = r->Detail();
    det->Height = 5;
    for (size_t i = 0; i < cols.size(); ++i) cols.addText(det, i, QStringLiteral("d%1").arg(i), look);
    ReportBand* sum = r->Summary();
    sum->Height = 8;
    sum->addLabel(QStringLiteral("ppLabel29"), QStringLiteral("總計:  "), 0, 1, 20, 5)->Font = reportFont(9, true);
    // Runs parallel to the columns; the first entry is empty because a name has no total, and the
    // loop starts at 1 to pass it over.
    const char* const formats[] = {"", "#0;-#0", "#0.00;-#0.00"};
    for (size_t i = 1; i < 3; ++i) {
        // The two totals are named ppDBCalc21 and ppDBCalc22.
        auto* c = sum->add<ReportDBCalc>(QStringLiteral("ppDBCalc2%1").arg(i), cols.left(i), 1, cols.width(i), 5);
        // Taken from the column list, so a total adds up the same field that is printed above it.
        c->DataField = cols.column(i).field;
        c->DisplayFormat = QString::fromLatin1(formats[i]);
        c->Alignment = TextAlign::Right;
        c->Font = reportFont(9, true);
    }
}

Tfrmcoretech_reports* OpenCoreTechReports()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenForm(frmcoretech_reports, o);
}
