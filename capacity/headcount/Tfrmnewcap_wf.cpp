/*
 * Loads, edits, confirms and prints head-count records for a factory and a period. BitBtn11Click
 * runs the capture statement and then opens Query1 with the rows of the chosen factory, period and
 * mode. Changes to the on-duty and on-hand counts recompute the percentages, and a post of Query1
 * ends in Query1AfterPost, which hands the row to the database write. The mode lives only as the
 * text of Label4, set by applySetUp, and it filters the load and the report and stamps the saved
 * rows. The report reads through its own data set, Query4, so printing leaves the grid's rows
 * alone.
 */
#include "capacity/headcount/Tfrmnewcap_wf.h"
#include "ui_Tfrmnewcap_wf.h"

#include "app/capacity/capacityopen.h"
#include "app/rights/rights.h"
#include "capacity/headcount/Tfrmnewcap_dhlnotepad.h"
#include "capacity/headcount/Tfrmnewcap_hdlrules.h"
#include "capacity/headcount/Tfrmnewcap_wf_detail.h"
#include "capacity/headcount/headcount_sql.h"
#include "capacity/headcount/headcountrules.h"
#include "capacity/headcount/headcountwrites.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/commandstrip.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QLineEdit>

FormVar<Tfrmnewcap_wf> frmnewcap_wf;

namespace {
// The part after the semicolon formats negative numbers: 1234 shows as 1,234 and -1234 as -1,234.
const QString kCounts = QStringLiteral("#,0;-#,0");
const QString kPercent = QStringLiteral("0.00");
QString S(const char* s) { return QString::fromLatin1(s); }
} // namespace

Tfrmnewcap_wf::Tfrmnewcap_wf(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmnewcap_wf)
{
    ui->setupUi(this);
    FormKit::fitSmallScreens(ui->hlButtons);
    Query1 = FormKit::dataSet(this, "Query1", headcount_sql::sql("form"));
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    ROQuery1 = FormKit::dataSet(this, "ROQuery1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource4 = FormKit::dataSource(this, "DataSource4", Query4);
    // The client-side index keeps the rows ordered by factory and day, whatever order the
    // statement returns them in.
    Query1->AddIndex(S("idx1"), S("tplant;dt"));
    Query1->setIndexName(S("idx1"));
    // Both builders attach to DataSource1 and DataSource4, so they must run after the data sets
    // and sources above exist.
    buildGrid();
    buildReport();

    // Set here, before anything opens Query1, so that the first load already gets its field
    // handlers from Query1AfterOpen.
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    FormKit::wire(this, {{"BitBtn11", &Tfrmnewcap_wf::BitBtn11Click},
                         {"BitBtn1", &Tfrmnewcap_wf::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_wf::BitBtn2Click},
                         {"BitBtn3", &Tfrmnewcap_wf::BitBtn3Click},
                         {"BitBtn4", &Tfrmnewcap_wf::BitBtn4Click},
                         {"BitBtn8", &Tfrmnewcap_wf::BitBtn8Click},
                         {"BitBtn5", &Tfrmnewcap_wf::BitBtn5Click},
                         {"BitBtn6", &Tfrmnewcap_wf::BitBtn6Click},
                         {"BitBtn7", &Tfrmnewcap_wf::BitBtn7Click},
                         {"BitBtn9", &Tfrmnewcap_wf::BitBtn9Click}});
    FormKit::wireClose(this, "BitBtn10");
}

Tfrmnewcap_wf::~Tfrmnewcap_wf() { delete ui; }

void Tfrmnewcap_wf::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    // Adds one column and returns it, so that a caller can go on to hide it or turn it into a
    // check box. A bar in the title separates a group head from the column's own head; neighbours
    // with the same group text belong together.
    auto col = [&](const char* f, const char* title, int w, const QString& fmt, bool editable) {
        GridColumn& c = g->addColumn(S(f), QString::fromUtf8(title), w);
        if (!fmt.isEmpty())
            c.setDisplayFormat(fmt);
        c.setReadOnly(!editable);
        return &c;
    };
    g->beginUpdate();
    col("tplant", "Fty", 40, {}, false);
    col("dt", "Date", 70, S("YY/MM/dd"), true);
    col("w1", "On-line WF (Captured from Talvex)|LB3", 70, kCounts, false);
    col("onlinewf", "On-line WF (Captured from Talvex)|LB6", 70, kCounts, false);
    col("wf3", "On-line WF (Input by WFPC)|LB3", 70, kCounts, true);
    col("wf6", "On-line WF (Input by WFPC)|LB6", 70, kCounts, true)->setVisible(false);
    col("ondutywf", "On-duty WF", 70, kCounts, true);
    col("brw", "Borrowed for LB6 (ref only)", 80, kCounts, true);
    col("p1", "% Diff|LB6 vs LB3", 60, kPercent, false);
    col("p2", "% Diff|On-duty vs LB6", 60, kPercent, false);
    // Both confirmation boxes are read-only in the grid. They are ticked through confirmAs, which
    // checks the state and asks first.
    col("cfm", "Cfmd by WFPC", 50, {}, false)->setCheckBox(true);
    col("inhandwf", "On-hand WF *", 70, kCounts, true);
    col("absence", "Diff (On-hand vs On-duty)", 80, kCounts, false);
    col("onhand1", "Absence *", 60, kCounts, true);
    col("p3wf", "Diff (On-hand vs LB3)| ", 60, kPercent, false);
    col("p3", "Diff (On-hand vs LB3)|%", 60, kPercent, false);
    col("cfm1", "Cfmd by HR *", 50, {}, false)->setCheckBox(true);
    col("bwf", "Budget based on CP", 70, S("#,0"), true);
    col("remarks", "Notepad", 220, {}, true);
    g->endUpdate();
    g->setEnterMovesToNextCell(true);
    g->OnCellClick = [this](DataGrid& grid) {
        // Column 18 is remarks, counted from zero in the order added above and including the
        // hidden wf6. Inserting, removing or moving a column before it means changing this number
        // too.
        if (grid.currentColumn() == 18)
            guarded(this, [&] { BitBtn4Click(); });
    };
}

// The label text is the stored state and not just a display: it goes into the SQL parameters and
// into the typ field, so rewording or translating the label would select and save different rows.
QString Tfrmnewcap_wf::mode() const { return ui->Label4->text(); }

QDate Tfrmnewcap_wf::fromDate() const
{
    return ui->DateEdit1->isEmpty() ? QDate(2011, 1, 1) : ui->DateEdit1->Date();
}

QDate Tfrmnewcap_wf::toDate() const
{
    // an open end reaches the end of next year
    return ui->DateEdit2->isEmpty() ? QDate(QDate::currentDate().year() + 1, 12, 31) : ui->DateEdit2->Date();
}

QString Tfrmnewcap_wf::factory() const
{
    const QString t = ui->ComboBox1->Text();
    return t == S("KBT") ? S("KB") : t;
}

void Tfrmnewcap_wf::FormShow()
{
    const QDate today = QDate::currentDate();
    // Six days back plus today gives a week: opened on the 10th, the period runs from the 4th to
    // the 10th.
    ui->DateEdit1->setDate2(today.addDays(-6));
    ui->DateEdit2->setDate2(today);
    // A factory already put there by applySetUp is kept; only an empty box falls back to SL.
    if (ui->ComboBox1->Text().isEmpty())
        ui->ComboBox1->setText(S("SL"));
}

void Tfrmnewcap_wf::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_wf::BitBtn11Click()
{
    WaitCursor wait;
    const QDate from = fromDate(), to = toDate();
    // The capture has to run before the records are opened, so that the load below shows what it
    // has just stored. It is given the factory as picked, KBT included, while the row filter uses
    // the value from factory().
    ROQuery1->ExecuteWith(headcount_sql::sql("capture"), {ui->ComboBox1->Text(), from, to});
    // Three fixed values (from, to, mode) come first, so the optional factory criterion starts at
    // parameter 4. Adding a fixed value means raising this number. With no factory chosen the
    // criterion is left out and the rows are not limited by factory.
    SqlCriteria c(4);
    if (!ui->ComboBox1->Text().isEmpty())
        c.add(S("tplant="), factory());
    QVariantList values{from, to, mode()};
    values += c.values();
    Query1->OpenWith(headcount_sql::sql("records").arg(c.text()), values);
}

void Tfrmnewcap_wf::Query1AfterOpen()
{
    Query1->FieldByName(S("onlinewf"))->DisplayFormat = S("#,0");
    // The handlers sit on the field objects, so they are attached after each open. Either count
    // feeds the same recalculation.
    for (const char* f : {"ondutywf", "inhandwf"})
        Query1->FieldByName(S(f))->OnChange = [this](Field&) { QueryOndutyWFChange(); };
}

// Fills the fields that identify the row (factory, mode, day) and sets the figures to zero, so
// that the difference calculation starts from numbers and not from nulls.
void Tfrmnewcap_wf::Query1NewRecord()
{
    Query1->FieldByName(S("tplant"))->setAsString(factory());
    Query1->FieldByName(S("typ"))->setAsString(mode());
    Query1->FieldByName(S("dt"))->setAsDate(ui->DateEdit1->Date());
    for (const char* f : {"w1", "onlinewf", "ondutywf", "inhandwf", "p1", "p2", "p3wf", "p3", "onhand1", "brw", "absence",
                          "wf3", "wf6"})
        Query1->FieldByName(S(f))->setAsFloat(0);
    Query1->FieldByName(S("cfm"))->setAsBoolean(false);
    Query1->FieldByName(S("cfm1"))->setAsBoolean(false);
}

// Recomputes the percentages of the current row from the two on-line counts, the on-duty count and
// the on-hand count. A result that comes back without a value leaves its field untouched, so the
// earlier figure stays in the row. The fields written here are not the two that carry the change
// handler, so the method does not call itself again.
void Tfrmnewcap_wf::QueryOndutyWFChange()
{
    auto v = [this](const char* f) { return Query1->FieldByName(S(f))->AsFloat(); };
    const HeadcountDifferences d = headcountDifferences(v("w1"), v("onlinewf"), v("ondutywf"), v("inhandwf"));
    if (d.p1)
        Query1->FieldByName(S("p1"))->setAsFloat(*d.p1);
    if (d.p3wf)
        Query1->FieldByName(S("p3wf"))->setAsFloat(*d.p3wf);
    if (d.p3)
        Query1->FieldByName(S("p3"))->setAsFloat(*d.p3);
    if (d.p2)
        Query1->FieldByName(S("p2"))->setAsFloat(*d.p2);
}

void Tfrmnewcap_wf::Query1AfterPost()
{
    // The posted row exists only in the client data set until this runs. The look-up goes through
    // Query2 and the write through Query3, so neither disturbs the rows held in Query1.
    RowSave save(headcountRecordWrite());
    save.scratch = Query2;
    save.exec = Query3;
    const QString m = mode();
    // Puts the form's mode into the row just before it is written, replacing whatever typ the row
    // held.
    save.complete = [m](QVariantMap& row) { row.insert(S("typ"), m); };
    save.data = Query1;
    save.saveCurrent(SaveMode::LookupThenWrite);
    // An open detail form shows a total of this same record, so it is brought up to date after
    // each save.
    if (frmnewcap_wf_detail)
        frmnewcap_wf_detail->showTotal();
}

void Tfrmnewcap_wf::BitBtn1Click()
{
    FormKit::appendRow(*ui->DBGridEh1, *Query1);
}

void Tfrmnewcap_wf::BitBtn3Click()
{
    FormKit::postRow(*Query1);
}

void Tfrmnewcap_wf::BitBtn6Click()
{
    // The rights are tried in order: a user who holds both rwf and rwf1 confirms cfm here and does
    // not reach cfm1.
    if (HasRight(S("rwf"), *Query2))
        confirmAs(S("cfm"));
    else if (HasRight(S("rwf1"), *Query2))
        confirmAs(S("cfm1"));
    else
        ShowMessage(S("No authority!"));
}

// Ticks one confirmation of the current row after asking. It works on the row under the cursor
// only, and nothing here takes a confirmation back.
void Tfrmnewcap_wf::confirmAs(const QString& field)
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    if (Query1->FieldByName(field)->AsInteger() != 0) {
        ShowMessage(S("Already confirmed!"));
        return;
    }
    if (MessageBox(S("Confirm the data for that date?"), S("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    Query1->Edit();
    Query1->FieldByName(field)->setAsBoolean(true);
    // The post triggers Query1AfterPost, so the confirmation is written at once, without a
    // separate save.
    Query1->Post();
}

void Tfrmnewcap_wf::BitBtn2Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    WaitCursor wait;
    const QString tplant = Query1->FieldByName(S("tplant"))->AsString();
    const QDate dt = Query1->FieldByName(S("dt"))->AsDateTime().date();
    const QString typ = Query1->FieldByName(S("typ"))->AsString();
    CreateForm(frmnewcap_wf_detail, FormOwner::None);
    // Must run before setUpFor, which reads the lines of this factory, day and typ as its first
    // query. The typ comes from the row itself and not from the label.
    Query2->ExecuteWith(headcount_sql::sql("makeDetail"), {tplant, dt, typ});
    OpenForm(frmnewcap_wf_detail, {FormOwner::None, ShowAs::Show, {}, false},
             [&](Tfrmnewcap_wf_detail& f) { f.setUpFor(this, tplant, dt, typ); });
}

void Tfrmnewcap_wf::BitBtn4Click()
{
    if (!Query1->Active())
        return;
    OpenForm(frmnewcap_dhlnotepad, {FormOwner::None, ShowAs::Show, {}, false},
             [this](Tfrmnewcap_dhlnotepad& f) { f.bindTo(DataSource1, S("tplant"), S("Factory ")); });
}

void Tfrmnewcap_wf::BitBtn8Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    // The surplus of on-duty over the captured LB3 count: 120 on duty against 100 gives 20, and 95
    // against 100 gives -5.
    const double plus = Query1->FieldByName(S("ondutywf"))->AsFloat() - Query1->FieldByName(S("w1"))->AsFloat();
    OpenHeadcountPlusOnDutyWf(Query1->FieldByName(S("tplant"))->AsString(),
                              Query1->FieldByName(S("dt"))->AsDateTime().date(), mode(), plus);
}

void Tfrmnewcap_wf::BitBtn5Click()
{
    OpenHeadcountRecruitResign();
}

void Tfrmnewcap_wf::BitBtn7Click()
{
    OpenForm(frmnewcap_hdlrules, {FormOwner::None, ShowAs::Show, {}, false},
             [](Tfrmnewcap_hdlrules& f) { f.Query1->OpenWith(headcount_sql::sql("rules")); });
}

void Tfrmnewcap_wf::BitBtn9Click()
{
    // Builds the same filter as BitBtn11Click but without the capture, so the report shows what is
    // stored and not unsaved grid edits.
    SqlCriteria c(4);
    if (!ui->ComboBox1->Text().isEmpty())
        c.add(S("tplant="), factory());
    QVariantList values{fromDate(), toDate(), mode()};
    values += c.values();
    Query4->OpenWith(headcount_sql::sql("recordsPrint").arg(c.text()), values);
    if (Query4->IsEmpty())
        return;
    // The labels are found by the names given in buildReport, so a rename there has to be repeated
    // here. The period shows the text of the date boxes, so an open end prints as blank although
    // the query uses a default date.
    ppReport1->Component<ReportLabel>(S("fty001"))->Caption = S("Factory: ") + ui->ComboBox1->Text();
    ppReport1->Component<ReportLabel>(S("period001"))->Caption =
        S("Period from: ") + ui->DateEdit1->text() + S(" to: ") + ui->DateEdit2->text();
    ppReport1->Print();
}

void Tfrmnewcap_wf::buildReport()
{
    ppBDEPipeline1 = new DataPipeline(this, S("ppBDEPipeline1"));
    ppBDEPipeline1->setDataSource(DataSource4);
    ppReport1 = new Report(this, S("ppReport1"));
    Report* r = ppReport1;
    r->setPipeline(ppBDEPipeline1);
    r->PaperSize = QPageSize::A4;
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    r->Passes = PassSetting::TwoPass;
    r->DocumentTitle = S("HDL Report");

    ReportBand* h = r->Header();
    h->Height = 30;
    auto* title = h->addLabel(S("ppLabel1"), S("HDL Report"), 110, 0, 60, 8);
    title->Font.setPointSize(14);
    title->Font.setBold(true);
    h->addLabel(S("fty001"), S("Factory: "), 0, 9, 60, 4);
    h->addLabel(S("period001"), S("Period from: "), 60, 9, 110, 4);
    h->addLabel(S("ppLabel2"), S("Printed On: "), 185, 9, 20, 4);
    auto* when = h->add<ReportSystemVariable>(S("ppSystemVariable1"), 205, 9, 35, 4);
    when->VarType = ReportSystemVariable::PrintDateTime;
    h->addLabel(S("ppLabel3"), S("Page: "), 245, 9, 10, 4);
    auto* page = h->add<ReportSystemVariable>(S("ppSystemVariable2"), 255, 9, 25, 4);
    page->VarType = ReportSystemVariable::PageSetDesc;
    // column heads: (left, width, upper, lower)
    struct Head { double x, w; const char* up; const char* low; };
    // A head with both texts gets two labels, one above the other; an empty text gets none. A
    // group such as "On-line WF" spans 22 to 58, and LB3 (22 to 40) and LB6 (40 to 58) stand below
    // it in entries of their own.
    static const Head heads[] = {{0, 20, "Date", ""},          {22, 36, "On-line WF", ""},   {22, 18, "", "LB3"},
                                 {40, 18, "", "LB6"},          {60, 18, "On-hand", ""},      {80, 18, "Absence", ""},
                                 {100, 18, "On-duty", "(HR)"}, {120, 18, "On-duty", "(WFPC)"}, {140, 100, "Notepad", ""},
                                 {242, 36, "Confirmed", ""},   {242, 18, "", "(HR)"},        {260, 18, "", "(WFPC)"}};
    // Counts the labels and not the entries, so that each name is unique: the twelve entries give
    // head1 to head14.
    int n = 0;
    for (const Head& hd : heads) {
        if (*hd.up)
            h->addLabel(S("head%1").arg(++n), S(hd.up), hd.x, 16, hd.w, 4)->Alignment = TextAlign::Center;
        if (*hd.low)
            h->addLabel(S("head%1").arg(++n), S(hd.low), hd.x, 21, hd.w, 4)->Alignment = TextAlign::Center;
    }
    auto* line = h->add<ReportLine>(S("ppLine1"), 0, 27, 280, 1);
    line->LinePosition = ReportLine::TopEdge;

    ReportBand* d = r->Detail();
    d->Height = 6;
    d->addDBText(S("ppDBText1"), S("dt"), 0, 1, 20, 4, S("yy-MM-dd"));
    auto num = [&](const char* name, const char* field, double x, const QString& fmt) {
        auto* t = d->addDBText(S(name), S(field), x, 1, 18, 4, fmt);
        t->Alignment = TextAlign::Right;
        return t;
    };
    num("ppDBText2", "w1", 22, kCounts);
    num("ppDBText3", "onlinewf", 40, kCounts);
    num("ppDBText4", "inhandwf", 60, kCounts);
    num("ppDBText5", "absence", 80, kCounts);
    // Has no data field behind it, so its caption is worked out for each row in BeforePrint below.
    auto* wf001 = d->addLabel(S("wf001"), QString(), 100, 1, 18, 4);
    wf001->Alignment = TextAlign::Right;
    num("ppDBText6", "ondutywf", 120, kCounts);
    auto* memo = d->add<ReportDBMemo>(S("ppDBMemo1"), 140, 1, 100, 4);
    memo->DataField = S("remarks");
    memo->Stretch = true;
    // The 4 wide box is centred under its 18 wide head: 242 + 9 = 251, less 2 gives 249. The next
    // one follows the same way from 260 to 267.
    auto* hr = d->add<ReportCheckBox>(S("ppDBCheckBox1"), 249, 1, 4, 4);
    hr->DataField = S("cfm1");
    auto* wfpc = d->add<ReportCheckBox>(S("ppDBCheckBox2"), 267, 1, 4, 4);
    wfpc->DataField = S("cfm");
    d->BeforePrint = [this, wf001] {
        // HR's on-duty figure is derived from the on-hand count less the stored difference: 120 on
        // hand with a difference of 5 prints 115.
        const double onDuty = Query4->FieldByName(S("inhandwf"))->AsFloat() - Query4->FieldByName(S("absence"))->AsFloat();
        wf001->Caption = FormatFloat(S("#,0"), onDuty);
    };
}

// Applies the caller's choice of factory and mode; either may be missing. Without a mode, or with
// Plain, the caption, Label4 and the buttons stay as they are.
void Tfrmnewcap_wf::applySetUp(const HeadCountSetUp& s)
{
    if (s.factory)
        SetComboText(*ui->ComboBox1, *s.factory);
    if (!s.mode)
        return;
    switch (*s.mode) {
    case HeadCountMode::AssemblyLine: {
        setCaption(QStringLiteral("HDL - Control and Maintain"));
        ui->Label4->setText(QStringLiteral("LINE"));
        DataGrid& grid = *ui->DBGridEh1;
        for (const char* col : {"W1", "P1", "P3WF", "P3"})
            grid.column(QString::fromLatin1(col)).setVisible(true);
        grid.column(QStringLiteral("ONLINEWF")).setReadOnly(true);
        grid.column(QStringLiteral("W1")).setTitle(QStringLiteral("On-line WF (Captured from Talvex)|LB3"));
        grid.column(QStringLiteral("ONLINEWF")).setTitle(QStringLiteral("On-line WF (Captured from Talvex)|LB6"));
        grid.column(QStringLiteral("P1")).setTitle(QStringLiteral("% Diff|LB6 vs LB3"));
        grid.column(QStringLiteral("P2")).setTitle(QStringLiteral("% Diff|On-duty vs LB6"));
        ui->BitBtn2->setEnabled(true);
        break;
    }
    case HeadCountMode::BhdlLine:
        setCaption(QStringLiteral("BHDL of Assembly Line WF - Control and Maintain"));
        // The same mode text as AssemblyLine, so both variants work on the same rows and differ
        // only in caption and column set-up.
        ui->Label4->setText(QStringLiteral("LINE"));
        ui->BitBtn2->setEnabled(true);
        break;
    case HeadCountMode::BhdlCoreTech:
        setCaption(QStringLiteral("BHDL of Core-tech WF - Control and Maintain"));
        ui->Label4->setText(QStringLiteral("CORE-TECH"));
        // Core-tech records are not opened in the detail form, so its button is switched off; the
        // two line modes switch it on.
        ui->BitBtn2->setEnabled(false);
        break;
    case HeadCountMode::Plain:
        break;
    }
}
