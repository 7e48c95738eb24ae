/*
 * Loads the line-balance rows of a plant, workshop and period into an editable grid, fills two
 * footer rows below it and prints the reports for that selection. load() turns the controls into a
 * range of days, runs the generate statement, records the selection in `loaded` and reopens
 * Query1; opening attaches the recalculation handlers and fills the footers. Typing in an input
 * column recomputes the current row, and posting writes that row to the database before the
 * footers are read again. Query2 and Query3 are scratch sets shared by the methods, so a step has
 * to be done with one before the next step opens it.
 */
#include "analysis/workforce_balance/Tfrmwkf.h"
#include "ui_Tfrmwkf.h"
#include "platform/ui/commandstrip.h"

#include "analysis/workforce_balance/Tfrmfwf1.h"
#include "analysis/workforce_balance/Tfrmfwf2.h"
#include "analysis/workforce_balance/Tfrmwkf01.h"
#include "analysis/workforce_balance/Tfrmwkf02.h"
#include "analysis/workforce_balance/Tfrmwkf1.h"
#include "analysis/workforce_balance/Tfrmwkf2.h"
#include "analysis/workforce_balance/Tfrmwkfsum1.h"
#include "analysis/workforce_balance/Tfrmwkfsum2.h"
#include "analysis/workforce_balance/fwfreport.h"
#include "analysis/workforce_balance/lbdayreport.h"
#include "analysis/workforce_balance/qnwfwrite.h"
#include "analysis/workforce_balance/wkf_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <iterator>

FormVar<Tfrmwkf> frmwkf;

namespace {

// Bits that are combined in WkfCol::flags. The enum is unscoped so that `Edit | Tint` converts to
// the unsigned member without a cast.
enum ColFlag : unsigned {
    Edit = 1,     // editable
    Tint = 2,     // editable, tinted as the read-only columns
    // Blue and Red colour the cell font, and buildGrid() gives the footer the same colour. Red is
    // tested last, so it would win if a column had both.
    Blue = 4,
    Red = 8,
    Hidden = 16,
    WAve = 32,    // a weighted average in the second footer row
};

// What the first footer row (TTL) of a column holds.
enum class Ttl { None, Sum, Line, Mobile, Machine, MachineDiff };

// One grid column: how buildGrid() sets it up and which footer cells refreshFooters() fills.
struct WkfCol {
    // Also the key for colOf(), and the name under which the "averages" result is searched for a
    // WAve column.
    const char* field;
    // Read as UTF-8, since two titles hold an arrow character; the other strings of the table are
    // read as Latin-1.
    const char* title;
    // Empty leaves the column without a display format of its own.
    const char* format;
    unsigned flags;
    Ttl ttl;
    // For Ttl::Sum the grid formats its own total with this; for the other kinds refreshFooters()
    // passes it to FormatFloat. It is needed wherever ttl is not None.
    const char* ttlFormat;
};

// The order here is the order of the grid columns: entry i becomes g->column(i), and
// refreshFooters() depends on that match. Insert a column here rather than in the grid alone. A
// new column with Ttl::Line, Mobile, Machine or MachineDiff also needs its value set in
// refreshFooters(), or its first footer cell stays blank.
const WkfCol kCols[] = {
    {"DT1", "Date", "", Hidden, Ttl::None, ""},
    {"PLINE", "Line #", "", 0, Ttl::None, ""},
    {"LB", "LB", "", 0, Ttl::None, ""},
    {"J_NO", "Project", "", 0, Ttl::None, ""},
    {"FLAG6", "Cust Style| ", "", 0, Ttl::None, ""},
    {"CSTYLE", "Cust Style| ", "", Edit | Tint, Ttl::None, ""},
    {"QNO", "RWO", "", 0, Ttl::None, ""},
    {"FCCS", "QN #", "", 0, Ttl::None, ""},
    {"ACOL", "Color Code", "", Edit | Tint, Ttl::None, ""},
    {"SECT", "Sect Hr|Default (GR)", "0.0", 0, Ttl::Sum, "0.0"},
    {"MSECT", "Sect Hr|Current (GR)", "0.0", 0, Ttl::Sum, "0.0"},
    {"ASECT", "Sect Hr|Curr (Net)", "0.0", 0, Ttl::Sum, "0.0"},
    {"CSECT", "Sect Hr|CsT (used)", "0.00", Blue, Ttl::Sum, "0.00"},
    {"GSDTRS", "WF|Def (on-std)", "#0", WAve, Ttl::Line, "#0.0"},
    {"GSDBN", "WF|Curr BN", "#0", Edit | Hidden | WAve, Ttl::Sum, "#0"},
    {"GSDTTL", "WF|TTL", "#0", Hidden | WAve, Ttl::Sum, "#0"},
    {"CWFTTL", "WF|Curr (opt perf) - excl BN", "#0", WAve, Ttl::Line, "#0.0"},
    {"CWFDIFF", "WF|DIFF (+/-)", "+#0;-#0", WAve, Ttl::Line, "#0.0"},
    {"CWFTTLC", "WF|CsT Curr (opt perf) - excl BN", "", Edit | Tint | Blue | WAve, Ttl::Line, "#0.0"},
    {"CWFDIFFC", "WF|DIFF (+/-)", "", Edit | Tint | Blue | WAve, Ttl::Line, "+#0.0;-#0.0"},
    {"BWF", "SWF(on-std)|Target", "#0", WAve, Ttl::Line, "#0.0"},
    {"BWFN", "SWF(on-std)|Curr", "#0", WAve, Ttl::Line, "#0.0"},
    {"BWFS", "SWF(on-std)|Diff (+/-)", "+#0;-#0", WAve, Ttl::Line, "+#0.0;-#0.0"},
    {"BWFA", "SWF(opt perf)|Abs", "#0", Edit | WAve, Ttl::Line, "#0.0"},
    {"BWFTTL", "SWF(opt perf)|Curr - excl BN", "#0", WAve, Ttl::Line, "#0.0"},
    {"BWFAC", "SWF(opt perf)|CsT - Abs", "#0", Edit | Blue | WAve, Ttl::Sum, "#0"},
    {"BWFA1", "SWF(opt perf)|CsT Curr - excl BN", "#0", Blue | WAve, Ttl::Sum, "#0"},
    {"MWFT", "MWF(opt perf)|Curr (excl BN)", "#0", WAve, Ttl::Mobile, "0.00"},
    {"MWFTTLC", "MWF(opt perf)|CsT Curr (excl BN)", "", Edit | Tint | Blue | WAve, Ttl::Line, "#0.0"},
    {"MWFLB", "MWF(opt perf)|Fill Def GAP", "#0", Edit | WAve, Ttl::Mobile, "0.00"},
    {"MWFS", "MWF(opt perf)|Fill Short", "#0", Edit | WAve, Ttl::Sum, "#0"},
    {"MWFA", "MWF(opt perf)|Fill Abs", "#0", Edit | WAve, Ttl::Sum, "#0"},
    {"MWFAC", "MWF(opt perf)|Fill Abs (CsT)", "", Edit | Blue | WAve, Ttl::Sum, "#0"},
    {"BNUSED", "BN'S Used Sect Hr", "0.0", Edit, Ttl::Sum, "0.0"},
    {"MWFBN", "MWF (opt perf)|Curr BN", "#0", Edit | Red | WAve, Ttl::Sum, "#0"},
    {"LBWF1", "LB WF Lost %", "0.00", WAve, Ttl::None, ""},
    {"LBWF2", "LB WF Lost % (BN)", "0.00", Red | WAve, Ttl::None, ""},
    {"GSDM", "M/C|Def (on-std)", "#0", WAve, Ttl::Machine, "#0.0"},
    {"GSDMTTL", "M/C|Curr (opt)", "#0", WAve, Ttl::Machine, "#0.0"},
    {"GSDMDIFF", "M/C|Diff (+/-)", "+#0;-#0", WAve, Ttl::MachineDiff, "+#0.0;-#0.0"},
    {"GSDMBN", "M/C|Curr BN", "#0", Edit | Red | WAve, Ttl::Sum, "#0"},
    {"ULB", "aDef eff % by LB\u2193|change", "0.00", WAve, Ttl::None, ""},
    {"ULBAC", "aDef eff % by LB\u2193|change (CsT)", "0.00", Blue | WAve, Ttl::None, ""},
    {"EFF1", "Def Eff %", "0.00", WAve, Ttl::None, ""},
    {"EFF2", "Curr Eff %", "0.00", WAve, Ttl::None, ""},
    {"DBXL", "CsT Eff %", "0.00", Blue | WAve, Ttl::None, ""},
};
constexpr int kColCount = int(std::size(kCols));

// The eight inputs of the row's recalculation.
const char* const kInputs[] = {"gsdtrs", "gsdbn", "bwfs", "bwfa", "mwflb", "mwfs", "mwfa", "mwfbn"};

// Finds a column by field name, ignoring case, with a linear search of kCols. The callers use the
// result as an index without testing it, so the name they pass has to be in the table.
int colOf(const char* field)
{
    for (int i = 0; i < kColCount; ++i)
        if (QString::fromLatin1(kCols[i].field).compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A null average is shown as "0.00", not as a blank cell.
QString avgText(const QVariant& v)
{
    return FormatFloat(QStringLiteral("0.00"), v.isNull() ? 0.0 : v.toDouble());
}

// Null counts as 0, so one empty figure does not spoil a row's sum or a footer total.
double num(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }

} // namespace

// The order matters: the data sets and DataSource1 exist before buildGrid() binds the grid to
// them, and the handlers are attached before any load can open Query1.
Tfrmwkf::Tfrmwkf(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmwkf"));
    setCaption(QStringLiteral("LB(WF/Mc) Vs LE Dashboard"));
    // The "base" statement is the starting text; load() opens Query1 with "rows" and the filter of
    // the selection.
    Query1 = FormKit::dataSet(this, "Query1", wkf_sql::sql("base"));
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    // each load runs the rows and the six footer statements again
    for (ClientDataSet* d : {Query1, Query2, Query3}) d->KeepPrepared = true;
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The local index orders the rows by plant, workshop and line, then by seq and dseq, whatever
    // order the statement returns them in.
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("tplant;tshop;pline;seq;dseq"));
    Query1->setIndexName(QStringLiteral("idx1"));

    ui = new Ui::Tfrmwkf;
    ui->setupUi(this);
    // Small screens: the top and bottom rows wrap.
    FormKit::commandStrip(ui->hl_top);
    FormKit::fitSmallScreens(ui->hl_bottom);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    for (UpperComboBox* c : {ui->ComboBox1, ui->ComboBox2}) c->setCharCase(CharCase::UpperCase);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("KB"), QStringLiteral("FJ"), QStringLiteral("GG")});
    // Filling an empty combo box makes its first item current. Clearing the text brings back "all
    // plants"; otherwise a first load would be limited to SL.
    ui->ComboBox1->setEditText(QString());
    // Years run from 2006 through next year.
    const int lastYear = QDate::currentDate().year() + 1;
    for (SpinEdit* e : {ui->Edit1, ui->Edit3, ui->Edit5, ui->Edit7}) {
        e->setMinValue(2006);
        e->setMaxValue(lastYear);
    }
    // A calendar year can have an ISO week 53, hence the upper limit; periodToDays() reports a
    // week for which the line calendar has no day.
    for (SpinEdit* e : {ui->Edit2, ui->Edit4}) {
        e->setMinValue(1);
        e->setMaxValue(53);
    }
    for (SpinEdit* e : {ui->Edit6, ui->Edit8}) {
        e->setMinValue(1);
        e->setMaxValue(12);
    }
    buildGrid();

    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    // a posted row's footers follow its save
    Query1->BeforePost = [this](ClientDataSet&) { posting_ = true; };
    // The flag is cleared first, then the row is saved, then the footers are read. The footer
    // statements query the database, so run before the save they would still total the old
    // figures.
    Query1->AfterPost = [this](ClientDataSet&) {
        posting_ = false;
        Query1AfterPost();
        refreshFooters();
    };
    // a cancelled edit's footers; an opened set has them from AfterOpen
    DataSource1->OnStateChange = [this](DataSource&) {
        // Opening goes from Inactive to Browse with wasOpen false, so nothing is refreshed here.
        // Cancelling goes from Edit to Browse with wasOpen true and posting_ false, so the footers
        // are refreshed. During a post posting_ is true, and AfterPost does the refresh once the
        // row is saved.
        const bool wasOpen = open_;
        open_ = Query1->State() != DataSetState::Inactive;
        if (wasOpen && Query1->State() == DataSetState::Browse && !posting_)
            guarded(this, [this] { refreshFooters(); });
    };
    connect(ui->xh1, &QRadioButton::clicked, this, [this] { xh1Click(); });
    connect(ui->xh2, &QRadioButton::clicked, this, [this] { xh2Click(); });
    connect(ui->xh3, &QRadioButton::clicked, this, [this] { xh3Click(); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmwkf::BitBtn1Click}, {"BitBtn4", &Tfrmwkf::BitBtn4Click},
                         {"BitBtn5", &Tfrmwkf::BitBtn5Click}, {"BitBtn6", &Tfrmwkf::BitBtn6Click},
                         {"BitBtn2", &Tfrmwkf::BitBtn2Click}, {"BitBtn3", &Tfrmwkf::BitBtn3Click}});
    // the grid's pop-up menu; its one item is hidden
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenu1"));
    auto* newFormat = popup->addAction(QStringLiteral("NewFormat"));
    newFormat->setObjectName(QStringLiteral("NewFormat1"));
    newFormat->setVisible(false);
    connect(newFormat, &QAction::triggered, this, [this] { guarded(this, [this] { NewFormat1Click(); }); });
    FormKit::wireClose(this, "BitBtn7");
    // Brings the enabled state of the period boxes into line with the radio buttons before
    // FormShow() has run.
    modeChanged();
}

Tfrmwkf::~Tfrmwkf() { delete ui; }

// Creates the columns from kCols in table order and gives the grid two footer rows: totals in row
// 0 and weighted averages in row 1.
void Tfrmwkf::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->setShowFooter(true);
    g->setFooterRowCount(2);
    g->beginUpdate();
    const QColor tint(239, 243, 184);
    for (const WkfCol& c : kCols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), 60);
        const bool editable = c.flags & Edit;
        col.setReadOnly(!editable);
        col.setVisible(!(c.flags & Hidden));
        if (*c.format) col.setDisplayFormat(QString::fromLatin1(c.format));
        // White marks a cell meant for typing. BWFA (Edit) is white, GSDTRS (no Edit) is tinted,
        // and CSTYLE (Edit | Tint) is tinted although it accepts input.
        col.setColor(!editable || (c.flags & Tint) ? tint : QColor(Qt::white));
        if (c.flags & Blue) col.setFontColor(QColor(Qt::blue));
        if (c.flags & Red) col.setFontColor(QColor(Qt::red));
        if (c.flags & (Blue | Red)) col.setFooterColor(col.fontColor());
        // Ttl::Sum columns are totalled by the grid from the rows it holds. The other kinds cannot
        // be had by adding up the rows, so the grid computes nothing for them and refreshFooters()
        // sets their text.
        if (c.ttl == Ttl::Sum) {
            col.setFooterType(FooterType::Sum);
            col.setFooterFormat(QString::fromLatin1(c.ttlFormat));
        } else {
            col.setFooterType(FooterType::None);
        }
    }
    g->column(0).setFooterType(FooterType::StaticText);
    g->column(0).setFooterValue(0, QStringLiteral("TTL"));
    g->column(0).setFooterValue(1, QStringLiteral("W/Ave"));
    g->endUpdate();
}

// Each show reads the workshop list again and puts the selection back to today, By Date, with no
// plant or workshop. Values set before the form is shown are therefore lost.
void Tfrmwkf::FormShow()
{
    ui->ComboBox2->clear();
    Query2->OpenWith(wkf_sql::sql("workshops"));
    for (Query2->First(); !Query2->Eof(); Query2->Next())
        ui->ComboBox2->addItem(Query2->Fields(0)->AsString());
    Query2->Close();
    // As with the plants, the first workshop would otherwise be current after filling; empty means
    // all workshops.
    ui->ComboBox2->setEditText(QString());
    const QDate today = QDate::currentDate();
    ui->DateEdit1->setDate2(today);
    ui->DateEdit2->setDate2(today);
    ui->Edit1->setValue2(today.year());
    ui->Edit3->setValue2(today.year());
    ui->Edit2->setValue2(today.weekNumber());
    ui->Edit4->setValue2(today.weekNumber());
    ui->Edit5->setValue2(today.year());
    ui->Edit7->setValue2(today.year());
    ui->Edit6->setValue2(today.month());
    ui->Edit8->setValue2(today.month());
    // setChecked() does not emit clicked(), to which xh1Click() is connected, so modeChanged() has
    // to be called by hand after it.
    ui->xh1->setChecked(true);
    modeChanged();
}

void Tfrmwkf::xh1Click() { modeChanged(); }
void Tfrmwkf::xh2Click() { modeChanged(); }
void Tfrmwkf::xh3Click() { modeChanged(); }

// Enables the boxes of the chosen period kind and disables the rest. Disabled boxes keep their
// values, and load() still records all eight numbers.
void Tfrmwkf::modeChanged()
{
    const bool byDate = ui->xh1->isChecked(), byWeek = ui->xh2->isChecked(), byMonth = ui->xh3->isChecked();
    ui->DateEdit1->setEnabled(byDate);
    ui->DateEdit2->setEnabled(byDate);
    for (SpinEdit* e : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4}) e->setEnabled(byWeek);
    for (SpinEdit* e : {ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8}) e->setEnabled(byMonth);
}

// The period as a first and a last day; false (with the message) when the
// line calendar has no day for a week or month.
bool Tfrmwkf::periodToDays(QDate& from, QDate& to)
{
    // Edit1 to Edit4 hold year, week, year, week and Edit5 to Edit8 hold year, month, year, month.
    // The same order is used in WkfSelection::edits, in fwf::Period and in the dashboards' boxes,
    // so it must not change in one place alone.
    const SpinEdit* edits[] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8};
    int values[8];
    for (int i = 0; i < 8; ++i) values[i] = edits[i]->Value();
    // 0 is By Date, 1 By Week and 2 By Month, the coding of WkfSelection::mode; with neither xh2
    // nor xh3 checked the date boxes count.
    const int mode = ui->xh2->isChecked() ? 1 : ui->xh3->isChecked() ? 2 : 0;
    if (!fwf::periodRange(Query2, mode, ui->DateEdit1->Date(), ui->DateEdit2->Date(), values, from, to)) {
        ShowMessage(QStringLiteral("No line calendar day for the chosen period."));
        return false;
    }
    return true;
}

// firstParam has to be one more than the number of values already in the list, because the
// parameters are numbered by position. With {from, to} in the list, firstParam 3 and only plant
// "SL" loaded, the text tests tplant against parameter 3 and the list becomes {from, to, "SL"}.
// Reading `loaded` means that it must be set before the call.
QString Tfrmwkf::filterOf(int firstParam, QVariantList& values) const
{
    SqlCriteria c(firstParam);
    if (!loaded.plant.isEmpty()) c.add(QStringLiteral("tplant="), loaded.plant);
    if (!loaded.shop.isEmpty()) c.add(QStringLiteral("tshop="), loaded.shop);
    values += c.values();
    return c.text();
}

void Tfrmwkf::BitBtn1Click() { load(); }

// The OK steps; false when nothing was loaded.
bool Tfrmwkf::load()
{
    // All checks come before the first change, so a false return leaves `loaded` and the rows on
    // screen as they were.
    WaitCursor wait;
    QDate from, to;
    if (!periodToDays(from, to)) return false;
    // The first date is required By Week and By Month as well: it becomes loaded.day, which the
    // line totals and the day reports use in every mode.
    if (ui->DateEdit1->isEmpty()) return false;
    WkfSelection s;
    s.plant = ui->ComboBox1->currentText().trimmed();
    s.shop = ui->ComboBox2->currentText().trimmed();
    s.mode = ui->xh2->isChecked() ? 1 : ui->xh3->isChecked() ? 2 : 0;
    const SpinEdit* edits[] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8};
    for (int i = 0; i < 8; ++i) s.edits[i] = edits[i]->Value();
    s.from = from;
    s.to = to;
    s.day = ui->DateEdit1->Date();
    // A week or month range never counts as one day, even if it covers a single calendar day; nor
    // does an empty second date.
    s.oneDay = s.mode == 0 && !ui->DateEdit2->isEmpty() && ui->DateEdit2->Date() == s.day;
    // The rows are generated before they are read. An exception here leaves `loaded` still
    // describing the rows on screen, since it is assigned only afterwards.
    Query2->ExecuteWith(wkf_sql::sql("generate"), {s.plant, s.shop, from, to});
    // Has to be set before filterOf() below and before Query1 opens, because both the filter and
    // the footers filled on opening read it.
    loaded = s;
    Query1->Close();
    QVariantList values{from, to};
    const QString filter = filterOf(3, values);
    Query1->OpenWith(wkf_sql::sql("rows").arg(filter), values);
    return true;
}

// Attaches the recalculation to the eight inputs at every open, then fills the footers. An input
// that the result set lacks is passed over.
void Tfrmwkf::Query1AfterOpen()
{
    for (const char* n : kInputs) {
        if (Field* f = Query1->FindField(QString::fromLatin1(n)))
            f->OnChange = [this](Field& s) { queryfieldchange(s); };
    }
    refreshFooters();
}

// Recomputes every derived figure of the current row, whichever input changed. The fields it sets
// are not among kInputs, so it does not trigger itself. Example: gsdtrs 18, gsdbn 2, bwf 14, bwfs
// 1, bwfa 1, bwfttl 16, mwflb 2, mwfs 2, mwfbn 1, eff1 60 and the rest 0 give t = 20, bwfn 15,
// mwfttl 4, cwfttl 21, cwfdiff -4, ulb 16 / 20 * 60 = 48, lbwf1 1 / 20 * 100 = 5 and lbwf2 5.
void Tfrmwkf::queryfieldchange(Field&)
{
    auto v = [this](const char* n) { return num(Query1->FieldByName(QString::fromLatin1(n))->Value()); };
    auto set = [this](const char* n, const QVariant& x) { Query1->FieldByName(QString::fromLatin1(n))->setValue(x); };
    const double a = v("gsdtrs"), b = v("gsdbn"), c = v("bwf"), d = v("bwfs"), e = v("bwfa"), f = v("bwfac"),
                 g = v("bwfttl"), h = v("mwflb"), l = v("mwfs"), m = v("mwfa"), o = v("mwfac"), r = v("mwfbn");
    const double t = a + b;
    set("gsdttl", a + b);
    set("bwfn", c + d);
    set("mwfttl", h + l + m + o);
    set("cwfttl", g + h + l + m + r);
    set("cwfdiff", g - t);
    // without a default workforce the ratios keep their values
    if (t <= 0) return;
    // Read without num(), so that a null efficiency gives a null result instead of 0.
    const QVariant eff1 = Query1->FieldByName(QStringLiteral("eff1"))->Value();
    set("ulb", eff1.isNull() ? QVariant() : QVariant((1 - (t - g) / t) * eff1.toDouble()));
    // Null, zero or negative csect sets ulbac to 0 without looking at eff1; above zero a null eff1
    // makes ulbac null.
    const QVariant csect = Query1->FieldByName(QStringLiteral("csect"))->Value();
    if (!csect.isNull() && csect.toDouble() > 0)
        set("ulbac", eff1.isNull() ? QVariant() : QVariant((1 - (t - (c + d + f + h + l + o + r)) / t) * eff1.toDouble()));
    else
        set("ulbac", 0.0);
    set("lbwf1", (c + d + e + h + l + m + r - a - b) / t * 100);
    set("lbwf2", (b - r) / t * 100);
}

// Posts only while a row is being edited or inserted. The write to the database is done by the
// AfterPost handler, not here.
void Tfrmwkf::BitBtn4Click()
{
    if (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert) Query1->Post();
}

// The posted row, every column, under the version it was loaded with; a row
// gone meanwhile is inserted again, one changed meanwhile is refused and reloaded.
void Tfrmwkf::Query1AfterPost()
{
    RowSave save(QnwfRowWrite());
    save.data = Query1;
    // Query3 is lent to the save; the footers, which open it too, are refreshed only after
    // Query1AfterPost() has returned.
    save.scratch = Query3;
    save.changedText = QnwfChangedText();
    save.saveCurrent(SaveMode::LookupThenWrite);
}

// Blanks the footer cells that this form fills itself, then sets them again from six statements
// filtered by `loaded`. The line totals cover loaded.day alone; the machine, mobile and average
// figures cover the range from loaded.from to loaded.to. The cells of Ttl::Sum columns in row 0
// are left to the grid.
void Tfrmwkf::refreshFooters()
{
    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    for (int i = 0; i < kColCount; ++i) {
        const WkfCol& c = kCols[i];
        GridColumn& col = g->column(i);
        if (c.ttl != Ttl::None && c.ttl != Ttl::Sum) col.setFooterValue(0, QString());
        if (c.flags & WAve) col.setFooterValue(1, QString());
    }
    // With Query1 closed or nothing loaded yet the cells stay blank. This exit has to end the grid
    // update itself, as the normal end does.
    if (!Query1->Active() || !loaded.from.isValid()) {
        g->endUpdate();
        g->refreshFooters();
        return;
    }
    auto ttl = [g](const char* field, double value) {
        const int i = colOf(field);
        g->column(i).setFooterValue(0, FormatFloat(QString::fromLatin1(kCols[i].ttlFormat), value));
    };
    // F1: line totals of the day, a line's null figure counting 0
    {
        // The day is the one value bound before the filter, so the filter starts at parameter 2;
        // the range statements below start at 3.
        QVariantList values{loaded.day};
        Query3->OpenWith(wkf_sql::sql("lineTotals").arg(filterOf(2, values)), values);
        // Result field on the left, grid column on the right. The list names the columns marked
        // Ttl::Line in kCols; one added there needs a pair here as well.
        const std::pair<const char*, const char*> lineCols[] = {
            {"gsdtrs", "GSDTRS"}, {"cwfttl", "CWFTTL"}, {"cwfdiff", "CWFDIFF"}, {"cwfttlc", "CWFTTLC"},
            {"cwfdiffc", "CWFDIFFC"}, {"bwf", "BWF"}, {"bwfn", "BWFN"}, {"bwfs", "BWFS"}, {"bwfa", "BWFA"},
            {"bwfttl", "BWFTTL"}, {"mwfttlc", "MWFTTLC"}};
        double sums[std::size(lineCols)] = {};
        for (Query3->First(); !Query3->Eof(); Query3->Next())
            for (size_t k = 0; k < std::size(lineCols); ++k)
                sums[k] += num(Query3->FieldByName(QString::fromLatin1(lineCols[k].first))->Value());
        Query3->Close();
        // Written after the loop, so a day without lines shows zeros in the line columns and not
        // blanks.
        for (size_t k = 0; k < std::size(lineCols); ++k) ttl(lineCols[k].second, sums[k]);
    }
    const QVariantList range{loaded.from, loaded.to};
    // F2: machine line totals of the range
    {
        // The machine totals add up two result sets, "machineTotals" and "machineCst", into the
        // same two sums.
        QVariantList values = range;
        Query3->OpenWith(wkf_sql::sql("machineTotals").arg(filterOf(3, values)), values);
        double gsdm = 0, gsdmttl = 0;
        for (Query3->First(); !Query3->Eof(); Query3->Next()) {
            gsdm += num(Query3->FieldByName(QStringLiteral("gsdm"))->Value());
            gsdmttl += num(Query3->FieldByName(QStringLiteral("gsdmttl"))->Value());
        }
        Query3->Close();
        // filterOf() has appended the plant and workshop to the list, so it starts again from the
        // bare range; otherwise the values would be bound twice and the numbering would be off.
        values = range;
        Query2->OpenWith(wkf_sql::sql("machineCst").arg(filterOf(3, values)), values);
        for (Query2->First(); !Query2->Eof(); Query2->Next()) {
            gsdm += num(Query2->FieldByName(QStringLiteral("gsdm"))->Value());
            gsdmttl += num(Query2->FieldByName(QStringLiteral("gsdmttl"))->Value());
        }
        Query2->Close();
        ttl("GSDM", gsdm);
        ttl("GSDMTTL", gsdmttl);
        // Taken from the two sums, not from a column of its own: 12.5 and 11.0 give -1.5.
        ttl("GSDMDIFF", gsdmttl - gsdm);
    }
    // F3: weighted averages of the range
    {
        QVariantList values = range;
        Query3->OpenWith(wkf_sql::sql("averages").arg(filterOf(3, values)), values);
        for (int i = 0; i < kColCount; ++i) {
            // DBXL is marked WAve, so it is blanked with the others, but its average comes from
            // the F5 statement.
            if (!(kCols[i].flags & WAve) || QLatin1String(kCols[i].field) == QLatin1String("DBXL")) continue;
            const Field* f = Query3->FindField(QString::fromLatin1(kCols[i].field));
            // A column missing from the result, an empty result and a null average each show
            // "0.00".
            g->column(i).setFooterValue(1, avgText(f && !Query3->IsEmpty() ? f->Value() : QVariant()));
        }
        Query3->Close();
    }
    // F4: mobile line totals of the range
    {
        // mwf1 and mwf4 are added up over the result rows for MWFLB and MWFT, the two columns
        // marked Ttl::Mobile.
        QVariantList values = range;
        Query3->OpenWith(wkf_sql::sql("mobileTotals").arg(filterOf(3, values)), values);
        double mwf1 = 0, mwf4 = 0;
        for (Query3->First(); !Query3->Eof(); Query3->Next()) {
            mwf1 += num(Query3->FieldByName(QStringLiteral("mwf1"))->Value());
            mwf4 += num(Query3->FieldByName(QStringLiteral("mwf4"))->Value());
        }
        Query3->Close();
        ttl("MWFLB", mwf1);
        ttl("MWFT", mwf4);
    }
    // F5: CsT efficiency
    {
        QVariantList values = range;
        Query3->OpenWith(wkf_sql::sql("cstAverage").arg(filterOf(3, values)), values);
        g->column(colOf("DBXL")).setFooterValue(1, avgText(Query3->IsEmpty() ? QVariant() : Query3->Fields(0)->Value()));
        Query3->Close();
    }
    g->endUpdate();
    g->refreshFooters();
}

// The pending edit is posted first, while the form and its data sets are still in use; the report
// forms are released afterwards.
void Tfrmwkf::FormClose(CloseAction& action)
{
    guarded(this, [&] { FormKit::post(*Query1); });
    // the day reports and factory summaries print from this form's rows: the next print makes them anew
    releaseLbDayForms();
    frmwkfsum1.release();
    frmwkfsum2.release();
    TForm::FormClose(action);
}

// ---- printing ------------------------------------------------------------------------

namespace {

// A report form made on first use, with no owner, never shown.
template <class T>
T* reportForm(FormVar<T>& var)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    return OpenForm(var, o);
}

// Sets the caption of a report label found by name. The result is used without a test, so the name
// has to be that of a ReportLabel in the report's layout.
void setReportLabel(Report* r, const char* name, const QString& text)
{
    r->Component<ReportLabel>(QString::fromLatin1(name))->Caption = text;
}

} // namespace

QString Tfrmwkf::loadedDayText() const { return loaded.day.toString(ui->DateEdit1->displayFormat()); }

// An empty result or a null in its first field means confirmed; any other value means that
// something on the day is still open. Uses Query2 and closes it again.
bool Tfrmwkf::dayConfirmed()
{
    QVariantList values{loaded.day};
    Query2->OpenWith(wkf_sql::sql("unconfirmed").arg(filterOf(2, values)), values);
    const bool confirmed = Query2->IsEmpty() || Query2->Fields(0)->IsNull();
    Query2->Close();
    return confirmed;
}

// Saves, loads again and prints by the level of the selection. Workshop with several days:
// workshop dashboard. Plant without workshop: the two factory summaries. Neither: group dashboard.
// Workshop with one day: nothing in the block, and NewFormat1Click() at the end prints it. For the
// other cases that last call returns without printing. A failed load ends the whole preview.
void Tfrmwkf::BitBtn5Click()
{
    {
        WaitCursor wait;
        // Has to come before load(), which generates the rows again and closes Query1: an edit
        // still open would otherwise miss the save.
        FormKit::post(*Query1);
        if (!load() || !Query1->Active()) return;
        const bool byDate = ui->xh1->isChecked(), byWeek = ui->xh2->isChecked(), byMonth = ui->xh3->isChecked();
        const SpinEdit* edits[] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8};
        // the selection copied into a work force dashboard, which runs its "Preview"
        auto dashboard = [&](fwf::WfDashboardForm* f, bool workshop) {
            // The controls are found by object name and used without a null check, so renaming one
            // in a dashboard's form breaks this copy. load() has just read the same controls here,
            // so they agree with `loaded`.
            f->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(ui->ComboBox1->currentText());
            if (workshop) f->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setEditText(ui->ComboBox2->currentText());
            f->findChild<DateEdit*>(QStringLiteral("DateEdit1"))->setDate2(ui->DateEdit1->Date());
            f->findChild<DateEdit*>(QStringLiteral("DateEdit2"))->setDate2(ui->DateEdit2->Date());
            f->findChild<QRadioButton*>(QStringLiteral("xh1"))->setChecked(byDate);
            f->findChild<QRadioButton*>(QStringLiteral("xh2"))->setChecked(byWeek);
            f->findChild<QRadioButton*>(QStringLiteral("xh3"))->setChecked(byMonth);
            for (int i = 0; i < 8; ++i) f->findChild<SpinEdit*>(QStringLiteral("Edit%1").arg(i + 1))->setValue2(edits[i]->Value());
            // Comes last, because the dashboard takes its selection from the controls filled
            // above.
            f->BitBtn1Click();
        };
        if (!loaded.shop.isEmpty()) {
            if (!loaded.oneDay) dashboard(reportForm(frmfwf1), true);
        } else if (!loaded.plant.isEmpty()) {
            fwf::Period p;
            p.mode = loaded.mode;
            // An empty date box is passed on as an empty string, not as the text the box shows.
            p.date1 = ui->DateEdit1->isEmpty() ? QString() : ui->DateEdit1->text();
            p.date2 = ui->DateEdit2->isEmpty() ? QString() : ui->DateEdit2->text();
            std::copy(std::begin(loaded.edits), std::end(loaded.edits), p.edits);
            // on standard, then opt perf once its preview is closed
            for (fwf::FactorySummaryForm* f : {static_cast<fwf::FactorySummaryForm*>(reportForm(frmwkfsum1)),
                                                static_cast<fwf::FactorySummaryForm*>(reportForm(frmwkfsum2))}) {
                f->setLabel(QStringLiteral("fty001"), loaded.plant);
                f->DateEdit1->setDate2(loaded.from);
                f->DateEdit2->setDate2(loaded.to);
                f->setPeriod(p, "dt0001", "dt0002");
                f->setLabel(QStringLiteral("title001"), QStringLiteral("Talvex ---- Factory LB "));
                f->ppReport1->Print();
            }
        } else {
            dashboard(reportForm(frmfwf2), false);
        }
    }
    NewFormat1Click();
}

void Tfrmwkf::BitBtn6Click() { NewFormat1Click(); }

// Prints the two new-format layouts, and does nothing unless a workshop and a single day are
// loaded. It does not post an open edit; BitBtn5Click() has done so before calling it.
void Tfrmwkf::NewFormat1Click()
{
    WaitCursor wait;
    if (!Query1->Active() || loaded.shop.isEmpty() || !loaded.oneDay) return;
    const bool confirmed = dayConfirmed();
    const QString suffix = confirmed ? QStringLiteral("   * Confirmed *") : QStringLiteral("   * incomplete *");
    // A workshop can be loaded without a plant; the heading then takes the plant of the current
    // row.
    const QString plant = loaded.plant.isEmpty() ? Query1->FieldByName(QStringLiteral("tplant"))->AsString() : loaded.plant;
    const std::pair<lbday::TfrmwkfLb*, const lbday::Member*> forms[] = {{reportForm(frmwkf01), &Tfrmwkf01::member()},
                                                                        {reportForm(frmwkf02), &Tfrmwkf02::member()}};
    for (const auto& [f, member] : forms) {
        Report* r = f->ppReport1;
        // The two forms are kept between prints and also used by dayPrints() with another suffix,
        // so the labels are written again for each print.
        setReportLabel(r, "fty001", plant);
        setReportLabel(r, "shop001", loaded.shop);
        setReportLabel(r, "title001", QStringLiteral("Talvex ---- Workshop LB "));
        setReportLabel(r, "title002", QString::fromUtf8(member->subtitle) + suffix);
        setReportLabel(r, "dt001", loadedDayText());
        r->Print();
    }
}

void Tfrmwkf::BitBtn2Click() { dayPrints(false); }
void Tfrmwkf::BitBtn3Click() { dayPrints(true); }

// Prints two layouts of one basis: frmwkf2 and frmwkf02 for opt perf, frmwkf1 and frmwkf01 for on
// standard. Unlike NewFormat1Click() it needs no workshop, only a single loaded day.
void Tfrmwkf::dayPrints(bool optPerf)
{
    // Posted before the check, so an open edit is saved even when nothing is printed.
    FormKit::post(*Query1);
    if (!Query1->Active() || !loaded.oneDay) return;
    const bool confirmed = dayConfirmed();
    const QString suffix = confirmed ? QStringLiteral("   * Confirmed *") : QStringLiteral("   * Confirmation - incomplete *");
    // The conditional evaluates only the chosen branch, so the report forms of the other basis are
    // not created.
    const std::pair<lbday::TfrmwkfLb*, const lbday::Member*> forms[] = {
        optPerf ? std::pair<lbday::TfrmwkfLb*, const lbday::Member*>{reportForm(frmwkf2), &Tfrmwkf2::member()}
                : std::pair<lbday::TfrmwkfLb*, const lbday::Member*>{reportForm(frmwkf1), &Tfrmwkf1::member()},
        optPerf ? std::pair<lbday::TfrmwkfLb*, const lbday::Member*>{reportForm(frmwkf02), &Tfrmwkf02::member()}
                : std::pair<lbday::TfrmwkfLb*, const lbday::Member*>{reportForm(frmwkf01), &Tfrmwkf01::member()}};
    for (const auto& [f, member] : forms) {
        Report* r = f->ppReport1;
        // the current row's plant and workshop when none is chosen
        setReportLabel(r, "fty001", loaded.plant.isEmpty() ? Query1->FieldByName(QStringLiteral("tplant"))->AsString() : loaded.plant);
        setReportLabel(r, "shop001", loaded.shop.isEmpty() ? Query1->FieldByName(QStringLiteral("tshop"))->AsString() : loaded.shop);
        setReportLabel(r, "dt001", loadedDayText());
        if (!loaded.shop.isEmpty())
            setReportLabel(r, "title001", QStringLiteral("Talvex ---- Workshop LB "));
        else if (!loaded.plant.isEmpty())
            setReportLabel(r, "title001", QStringLiteral("Talvex ---- Factory LB "));
        setReportLabel(r, "title002", QString::fromUtf8(member->subtitle) + suffix);
        r->Print();
    }
}

// Drives the form through its own controls for one day. click() on xh1 emits clicked() and so
// enables the date boxes; equal dates make the load a one-day load, which the day prints require;
// the final click loads. It has to run after FormShow(), which would reset these values.
void Tfrmwkf::applySetUp(const DayLoadSetUp& s)
{
    HideForPrintRun(*this);
    SetBoxText(*ui->ComboBox1, s.plant);
    SetBoxText(*ui->ComboBox2, s.shop);
    ui->xh1->click();
    ui->DateEdit1->setDate2(s.day);
    ui->DateEdit2->setDate2(s.day);
    ui->BitBtn1->click();
}
