/*
 * Prints the tracking of transit flow for a factory, a customer or both, in a view of passed or of
 * present performance. The print button runs a statement under a new run stamp, reads up to two
 * lists of that run through Query3 and prints ppReport3 for each list that has rows. The report is
 * laid out once, in the constructor, and the printing code finds its labels and tick boxes by
 * name, so the names in both places must agree. One column table drives the positions, ticks and
 * totals.
 */
#include "analysis/transit/Tfrmcusttrans.h"
#include "ui_Tfrmcusttrans.h"

#include "achievement/gapercent/picklist.h"
#include "analysis/transit/transitlists_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QEvent>

FormVar<Tfrmcusttrans> frmcusttrans;

namespace {

// The first dates used for the factories: ComboBox1Change moves an earlier starting date up to
// them, and the customer pick list is read from them on.
const QDate kSlStart(2007, 8, 27);
const QDate kKbStart(2007, 10, 29);

// The report's columns: the work order, then the stage quantities; each stage
// column may carry the tick of its complete flag.
struct FlowColumn {
    const char* field;
    double width;
    const char* format;
    const char* flag;   // complete flag ticked beside it; "-" a box never ticked; null none
};
// Positions in this table matter elsewhere: kTitles has one entry per column in the same order,
// kSpans counts from these indexes, and buildReport names columns 5, 6 and 7 by number. Inserting
// a column means adjusting all of them together with kFirstStage.
const FlowColumn kTransitColumns[] = {
    {"j_no", 20, "", nullptr},         {"j2_job", 13, "", nullptr},      {"cstyle", 20, "", nullptr},
    {"pqty", 10, "#,0", nullptr},      {"fccs", 6, "", nullptr},         {"plan_date", 11, "yy/MM/dd", nullptr},
    {"cfwcrq", 11, "yy/MM/dd", nullptr}, {"xc3", 8, "#,0", nullptr},
    {"tqty", 11, "#,0", "cmp"},        {"ttqty", 11, "#,0", "cmp1"},     // flow 1
    {"t1b", 11, "#,0", nullptr},       {"t1b", 11, "#,0", "-"},          // front workshop served, sewn
    {"t1b", 11, "#,0", nullptr},       {"taql", 11, "#,0", "-"},         // assembly workshop
    {"taql", 11, "#,0", nullptr},      {"tsqty", 11, "#,0", "cmps"},     // end workshop
    {"tpqty", 11, "#,0", "cmp2"},      {"tpqty", 11, "#,0", nullptr},    // flow 2: T2, iPacked
    {"tfqty", 11, "#,0", nullptr},     {"tfqty", 11, "#,0", "cmp3"},     // flow 3: cPacked, T3
    {"teqty", 11, "#,0", "cmp4"},      {"teqty", 11, "#,0", "cmp4"},     // flow 4: AQL, Ex-fty
    {"tiqty", 11, "#,0", "cmpi"},                                        // invoiced
};
// The index of tqty. Columns before it describe the work order and have no tick box.
constexpr size_t kFirstStage = 8;

// The column titles, up to three lines each.
const char* const kTitles[][3] = {
    {"Project #", "", ""}, {"WO #", "", ""},      {"Cust Style", "", ""}, {"WO", "Qty", ""},
    {"# of", "Round", ""}, {"1st Fty", "Start ", "date"}, {"Last ", "ex-fty ", "date"}, {"WO ", "work", "CT (day)"},
    {"Picked", "", ""},    {"T1", "", ""},        {"Served", "", ""},     {"Sewn", "", ""},
    {"Served", "", ""},    {"Sewn", "", ""},      {"Served", "", ""},     {"Sewn", "", ""},
    {"T2", "", ""},        {"iPacked", "", ""},   {"cPacked", "", ""},    {"T3", "", ""},
    {"AQL", "", ""},       {"Ex-fty", "", ""},    {"Invd", "", ""},
};

// Headings over a run of columns: first column, count, caption, line.
struct Span {
    size_t first, count;
    const char* caption;
    int line;
};
const Span kSpans[] = {
    {8, 2, "Flow 1", 0},           {10, 6, "Total Transit Qty", 0}, {10, 2, "Front Opt Ws", 1},
    {12, 2, "Assembly Opt Ws", 1}, {14, 2, "End Opt Ws", 1},        {16, 2, "Flow 2", 0},
    {18, 2, "Flow 3", 0},          {20, 3, "Flow 4", 0},
};

struct ViewList {
    const char* title;     // title001
    const char* period;    // gb1
    const char* first;     // opt01
    const char* start;     // x001
    const char* last;      // x002
};
// The index is that of opt1: 0 for passed, 1 for present performance.
const ViewList kViews[] = {
    {"Tracking of Transit Flow Pass Performance  ", "Invoiced Period", "Complete", "(Actual) ", "(Actual) "},
    {"Tracking of Transit Flow Present Performance  ", "Projected Ex-fty Period", "Incomplete", "(Curr) ", "(Proj.) "},
};

} // namespace

QDate TransitDataStart(const QString& factory)
{
    // Every factory but KB gets the SL date, and so does an empty text; it is the earlier of the
    // two dates.
    return factory == QLatin1String("KB") ? kKbStart : kSlStart;
}

Tfrmcusttrans::Tfrmcusttrans(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcusttrans)
{
    ui->setupUi(this);
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource3 = FormKit::dataSource(this, "DataSource3", Query3);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("KB"), QStringLiteral("FJ"), QStringLiteral("GG"),
                             QStringLiteral("RX"), QStringLiteral("CG")});
    ui->ComboBox1->setEditText(QString());
    ui->ComboBox2->setEditText(QString());
    // The customer list depends on the factory, so it is filled when the box gains the focus and
    // not once at the start.
    ui->ComboBox2->installEventFilter(this);
    // Connected after the starting texts are set, so that filling the boxes above does not run the
    // handler.
    connect(ui->ComboBox1, &QComboBox::editTextChanged, this, [this] { guarded(this, [this] { ComboBox1Change(); }); });
    connect(ui->opt1, &RadioGroup::itemIndexChanged, this, [this] { guarded(this, [this] { opt1Click(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmcusttrans::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    // Needs DataSource3, which the pipeline of the report is attached to, so it comes after the
    // data objects are made.
    buildReport();
}

Tfrmcusttrans::~Tfrmcusttrans() { delete ui; }

void Tfrmcusttrans::FormClose(CloseAction& action) { action = CloseAction::Free; }

bool Tfrmcusttrans::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->ComboBox2 && e->type() == QEvent::FocusIn)
        guarded(this, [this] { ComboBox2Enter(); });
    // The event is only watched here and goes on to the base class, so the box still gets its
    // focus.
    return TForm::eventFilter(o, e);
}

void Tfrmcusttrans::ComboBox1Change()
{
    const QString fty = ui->ComboBox1->currentText();
    if (ui->DateEdit1->isEmpty())
        return;
    const QDate from = ui->DateEdit1->Date();
    // For SL or an empty factory, 2007-08-01 becomes 2007-08-27; for KB the same date becomes
    // 2007-10-29. Later dates and the other factories are left alone.
    if ((fty == QLatin1String("SL") || fty.isEmpty()) && from < kSlStart)
        ui->DateEdit1->setDate2(kSlStart);
    else if (fty == QLatin1String("KB") && from < kKbStart)
        ui->DateEdit1->setDate2(kKbStart);
}

void Tfrmcusttrans::ComboBox2Enter()
{
    const QString fty = ui->ComboBox1->currentText();
    ClientDataSet q;
    // The two statements differ in their parameters: the first takes just the start date, the
    // second the date and then the factory.
    if (fty.isEmpty())
        RefillPickList(ui->ComboBox2, q, transitlists_sql::sql("customers"), {TransitDataStart(fty)});
    else
        RefillPickList(ui->ComboBox2, q, transitlists_sql::sql("customersOfPlant"), {TransitDataStart(fty), fty});
}

void Tfrmcusttrans::opt1Click()
{
    // Any index but 1 falls back to the first view, even when nothing is selected. BitBtn1Click
    // makes the same test, so the captions on the form match the lists that are printed.
    const ViewList& v = kViews[ui->opt1->ItemIndex() == 1 ? 1 : 0];
    ui->gb1->setTitle(QString::fromLatin1(v.period));
    // This text is more than a caption on the form: BitBtn1Click prints it in the subtitle of the
    // report.
    ui->opt01->setText(QString::fromLatin1(v.first));
    ui->opt02->setText(QStringLiteral("Mishandling"));
    // Changing the view ticks both boxes again, whatever the user had cleared before.
    ui->opt01->setChecked(true);
    ui->opt02->setChecked(true);
}

void Tfrmcusttrans::BitBtn1Click()
{
    const QString fty = ui->ComboBox1->currentText();
    const QString cust = ui->ComboBox2->currentText();
    // One of the two is enough; the other is then passed to the run as an empty text.
    if (fty.isEmpty() && cust.isEmpty()) {
        ShowMessage(QStringLiteral("Please select factory or customer!"));
        ui->ComboBox1->setFocus();
        return;
    }
    WaitCursor wait(CursorKind::SQLWait);
    // The stamp ties the steps together: the run receives it as x4, and the lists below are read
    // with the same value, so a click sees the rows of its own run.
    const QDateTime tm = NewRunStamp();
    {
        // The block ends the life of this dataset before the lists are read through Query3.
        ClientDataSet q;
        Params& p = q.params();
        p.CreateParam(FieldType::String, QStringLiteral("x0")).setValue(fty);
        p.CreateParam(FieldType::String, QStringLiteral("x1")).setValue(cust);
        p.CreateParam(FieldType::Date, QStringLiteral("x2")).setValue(ui->DateEdit1->Date());
        p.CreateParam(FieldType::Date, QStringLiteral("x3")).setValue(ui->DateEdit2->Date());
        p.CreateParam(FieldType::DateTime, QStringLiteral("x4")).setValue(tm);
        q.CommandText = transitlists_sql::sql("custRun");
        q.Execute();
    }
    const bool present = ui->opt1->ItemIndex() == 1;
    const ViewList& v = kViews[present ? 1 : 0];
    // Entry i belongs to box i below: first the complete or incomplete list, then the mishandling
    // list. Pointers are kept, so the texts returned by sql must outlive the loop.
    const SqlText* lists[2] = {present ? &transitlists_sql::sql("presentIncomplete") : &transitlists_sql::sql("passComplete"),
                               present ? &transitlists_sql::sql("presentMishandling")
                                       : &transitlists_sql::sql("passMishandling")};
    QCheckBox* boxes[2] = {ui->opt01, ui->opt02};
    for (int i = 0; i < 2; ++i) {
        if (!boxes[i]->isChecked())
            continue;
        // The placeholder takes either nothing or the factory condition, and the number of values
        // must follow: one without a factory, two with it. The customer is not repeated here, as
        // the run already received it as x1.
        if (fty.isEmpty())
            Query3->OpenWith(lists[i]->arg(QString()), {tm});
        else
            Query3->OpenWith(lists[i]->arg(QStringLiteral(" and tplant=:x2")), {tm, fty});
        // A list without rows prints nothing, so one click can give two reports, one or none.
        if (Query3->IsEmpty())
            continue;
        // The labels are looked up by the names given in buildReport; renaming one there means
        // renaming it here.
        auto label = [this](const char* name) { return ppReport3->Component<ReportLabel>(QString::fromLatin1(name)); };
        label("title001")->Caption = QString::fromLatin1(v.title);
        label("title003")->Caption = QStringLiteral(" - ") + boxes[i]->text()
                                     + (FormHost::testMode() ? QStringLiteral(" -Test") : QString());
        label("cust001")->Caption = cust;
        label("gb01")->Caption = ui->gb1->title() + QStringLiteral(" from ");
        label("dt001")->Caption = ui->DateEdit1->text();
        label("dt002")->Caption = ui->DateEdit2->text();
        label("x001")->Caption = QString::fromLatin1(v.start);
        label("x002")->Caption = QString::fromLatin1(v.last);
        // Both lists share Query3 and the same labels, so each report is printed before the loop
        // opens the next list.
        ppReport3->Print();
    }
}

void Tfrmcusttrans::ppDetailBand4BeforePrint()
{
    // Runs for each detail line and sets the boxes from the current row of Query3. It must pass
    // over the same columns as buildReport, which makes a box only for a stage column with a flag;
    // column 8, for example, has chk8 for the flag cmp.
    for (size_t i = kFirstStage; i < std::size(kTransitColumns); ++i) {
        const char* flag = kTransitColumns[i].flag;
        if (!flag)
            continue;
        auto* box = ppReport3->Component<ReportCheckBox>(QStringLiteral("chk%1").arg(i));
        // The dash is tested first, so it is never looked up as a field name, and its box stays
        // empty.
        box->Checked = *flag != '-' && Query3->FieldByName(QString::fromLatin1(flag))->AsInteger() == 1;
    }
}

// Letter landscape: the header with the titles, factory, customer, period and
// the column titles under their flows; one line per RWO line, grouped by RWO;
// the totals under every quantity.
void Tfrmcusttrans::buildReport()
{
    ppDBPipeline3 = new DataPipeline(this, QStringLiteral("ppDBPipeline3"));
    // The rows reach the report from Query3 through DataSource3 and this pipeline, so reopening
    // Query3 changes what the next print shows.
    ppDBPipeline3->setDataSource(DataSource3);
    Report* r = ppReport3 = new Report(this, QStringLiteral("ppReport3"));
    r->PaperSize = QPageSize::Letter;
    r->Orientation = QPageLayout::Landscape;
    r->setPipeline(ppDBPipeline3);
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
    std::vector<BandColumn> list;
    // The last value marks a number column by its format: "#,0" starts with the sign, while the
    // date format and the empty one do not. Number columns get right-aligned heads and, but for
    // column 7, a total.
    for (const FlowColumn& c : kTransitColumns)
        list.push_back({QString::fromLatin1(c.field), c.width, QString::fromLatin1(c.format), *c.format == '#'});
    const BandColumns cols(list, r->contentWidth());
    ColumnLook look;
    look.pointSize = 6.5;
    look.arial = true;
    const QFont bold(QStringLiteral("Arial"), 7, QFont::Bold);

    ReportBand* h = r->Header();
    h->Height = 48;
    auto* title = h->addLabel(QStringLiteral("title001"), QString(), 0, 0, 150, 7);
    title->Font = QFont(QStringLiteral("Arial"), 13, QFont::Bold);
    h->addLabel(QStringLiteral("title003"), QString(), 150, 1, 80, 6)->Font = QFont(QStringLiteral("Arial"), 10, QFont::Bold);
    h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Factory"), 0, 9, 16, 4)->Font = bold;
    h->addDBText(QStringLiteral("tplant001"), QStringLiteral("tplant"), 16, 9, 20, 4)->Font = bold;
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Customer "), 40, 9, 18, 4)->Font = bold;
    h->addLabel(QStringLiteral("cust001"), QString(), 58, 9, 20, 4)->Font = bold;
    h->addLabel(QStringLiteral("gb01"), QString(), 0, 14, 44, 4)->Font = bold;
    h->addLabel(QStringLiteral("dt001"), QString(), 44, 14, 22, 4)->Font = bold;
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("to"), 66, 14, 6, 4)->Font = bold;
    h->addLabel(QStringLiteral("dt002"), QString(), 72, 14, 22, 4)->Font = bold;
    h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("Printed On"), 200, 9, 20, 4);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 222, 9, 40, 4);
    pd->VarType = ReportSystemVariable::PrintDate;
    pd->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    h->addLabel(QStringLiteral("ppLabel5"), QStringLiteral("Page"), 200, 14, 20, 4);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 222, 14, 40, 4);
    pg->VarType = ReportSystemVariable::PageNoDesc;
    for (const Span& s : kSpans) {
        auto* l = h->addLabel(QStringLiteral("span%1_%2").arg(s.first).arg(s.line), QString::fromLatin1(s.caption),
                              cols.left(s.first), 21 + 4 * s.line, cols.width(s.first) * s.count, 4);
        l->Alignment = TextAlign::Center;
        l->Font = QFont(QStringLiteral("Arial"), 6.5, QFont::Bold);
    }
    // The three title lines stand at 30, 34 and 38; an empty line gets no label.
    for (size_t i = 0; i < cols.size(); ++i)
        for (int line = 0; line < 3; ++line)
            if (*kTitles[i][line])
                cols.addLabel(h, i, QStringLiteral("head%1_%2").arg(i).arg(line), QString::fromLatin1(kTitles[i][line]),
                              30 + 4 * line, look, cols.column(i).number ? TextAlign::Right : TextAlign::Left);
    // These two labels form a fourth line under the start and ex-factory date heads. They are made
    // empty, because their text depends on the view and is set just before printing.
    h->addLabel(QStringLiteral("x001"), QString(), cols.left(5), 42, cols.width(5), 4)->Font =
        QFont(QStringLiteral("Arial"), 6);
    h->addLabel(QStringLiteral("x002"), QString(), cols.left(6), 42, cols.width(6), 4)->Font =
        QFont(QStringLiteral("Arial"), 6);

    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("rwo"));
    // Both bands of the group have no height, so the grouping by rwo takes no room on the page.
    g->Header()->Height = 0;
    g->Footer()->Height = 0;

    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand4"));
    d->Height = 4.5;
    ColumnLook stage = look;
    // The inset keeps the figure clear of its box. In a column 11 wide the box runs from 8.2 to
    // 10.8, so the figure has to end at 8.
    stage.inset = 3;
    for (size_t i = 0; i < cols.size(); ++i) {
        cols.addText(d, i, QStringLiteral("d%1").arg(i), i >= kFirstStage && kTransitColumns[i].flag ? stage : look);
        if (i >= kFirstStage && kTransitColumns[i].flag)
            d->add<ReportCheckBox>(QStringLiteral("chk%1").arg(i), cols.left(i) + cols.width(i) - 2.8, 0.6, 2.6, 2.6);
    }
    d->BeforePrint = [this] { ppDetailBand4BeforePrint(); };

    ReportBand* sum = r->Summary();
    sum->Height = 14;
    sum->addLabel(QStringLiteral("ppLabel9"), QStringLiteral("Total"), 0, 1, 30, 4)->Font = bold;
    for (size_t i = 0; i < cols.size(); ++i) {
        // Column 7 is a number by its format and needs a test of its own; texts and dates drop out
        // by the first test.
        if (!cols.column(i).number || i == 7)
            continue;   // the cycle time is not added up
        // The same inset as in the detail line keeps a total right under its figures.
        const double inset = i >= kFirstStage && kTransitColumns[i].flag ? 3 : 0;
        auto* c = sum->add<ReportDBCalc>(QStringLiteral("s%1").arg(i), cols.left(i), 1, cols.width(i) - inset, 4);
        c->DataField = cols.column(i).field;
        c->DisplayFormat = QStringLiteral("#,0");
        c->Alignment = TextAlign::Right;
        c->Font = QFont(QStringLiteral("Arial"), 6.5, QFont::Bold);
    }
    sum->addLabel(QStringLiteral("ppLabel10"), QStringLiteral("TIP"), 0, 7, 12, 4)->Font = bold;
    sum->addLabel(QStringLiteral("ppLabel11"), QString::fromUtf8("Φ      Exclude Served / iPacked / AQL"), 12, 7, 90, 4);
}

// The view's click sets the period caption and the boxes, both ticked.
void Tfrmcusttrans::applySetUp(const DateRangeSetUp& s)
{
    ui->opt1->setItemIndex(0);
    // Called directly, so the captions and ticks are set even when the index was 0 already and no
    // change is signalled.
    opt1Click();
    ui->DateEdit1->setDate2(s.from);
    ui->DateEdit2->setDate2(s.to);
}
