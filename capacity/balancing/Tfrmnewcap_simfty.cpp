/*
 * Shows a plant's monthly capacity figures for one year and leads from a month to its weeks.
 * applySetUp sets plant and year, and FormShow loads the sheet; after that ComboBox1Change has the
 * server rebuild option 1 and reopens Query1, whose AfterOpen renews the month titles. Changing
 * the month range stores the period on the server and takes the same path. Query1 holds the sheet,
 * while Query2 is shared by look-ups and server calls, so a loop over it must finish before
 * another step uses it.
 */
#include "capacity/balancing/Tfrmnewcap_simfty.h"
#include "ui_Tfrmnewcap_simfty.h"

#include "app/capacity/capacityopen.h"
#include "capacity/balancing/Tfrmnewcap_simfty_wk.h"
#include "capacity/balancing/balancing_sql.h"
#include "capacity/balancing/balancingforms.h"
#include "capacity/style/style_sql.h"
#include "capacity/worksheet/worksheetrow.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/colors.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDate>
#include <QEvent>
#include <QLineEdit>

FormVar<Tfrmnewcap_simfty> frmnewcap_simfty;

using worksheet::L1;
using worksheet::nth;

namespace {

// This plant text selects the combined sheet, which is only read: it is not recomputed and has no
// month buttons.
const QString kCombined = QStringLiteral("SL+FJ");

// The month titles before the weeks are known, and their prefixes after.
const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Each prefix leaves a bracket open that Query1AfterOpen closes after adding the weeks; weeks 14
// to 17 give "Apr   (wk14-17)".
const char* const kMonthPrefixes[12] = {"   Jan    (wk", "   Feb    (wk", " Mar    (wk", "Apr   (wk",
                                        "May   (wk",     "Jun   (wk",     "Jul   (wk",   "Aug   (wk",
                                        "Sep   (wk",     "Oct   (wk",     "Nov   (wk",   "Dec   (wk"};
} // namespace

Tfrmnewcap_simfty::Tfrmnewcap_simfty(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_simfty)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->setIndexFieldNames(L1("seq;seq2;seq1"));
    ui->ComboBox1->addItems({L1("SL"), L1("RX"), L1("CL")});
    ui->ComboBox1->setText(L1("SL"));
    ui->SpinEdit1->setMinValue(2011);
    ui->SpinEdit1->setMaxValue(2030);
    for (SpinEdit* s : {ui->SpinEdit2, ui->SpinEdit3}) {
        s->setMinValue(1);
        s->setMaxValue(12);
        s->setValue2(1);
    }

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(L1("SDESC"), QString(), 70);
    g->addColumn(L1("SDESC1"), L1("Item(s)"), 200);
    g->addColumn(L1("REF2"), L1("Past Record\n(Sanction)"), 80);
    g->addColumn(L1("REF1"), L1("Past Record\n(Perf)"), 80);
    g->addColumn(L1("TTL1"), L1("Periodic Total\n(Sanction)"), 90);
    for (const char* f : {"REF2", "REF1", "TTL1"}) {
        g->column(L1(f)).setColor(TColorToQColor(balancing::kShade));
        g->column(L1(f)).setDisplayFormat(L1("#,0.00"));
    }
    // Each handler captures its own month number by value, so a button knows its month without
    // asking the grid which column was hit.
    for (int m = 1; m <= 12; ++m) {
        GridColumn& c = g->addColumn(nth("M", m), L1(kMonthNames[m - 1]), 82);
        c.setEditButton(true);
        c.EditButtonShown = [this, m](GridColumn&, int row) { return monthButtonShown(row, m); };
        c.OnEditButtonClick = [this, m](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [&] { monthButtonClick(m); });
        };
    }
    g->endUpdate();
    // The five columns before January stay in place while the months scroll. A column added ahead
    // of the months changes this number and must agree with kFirstMonthColumn.
    g->setFrozenCols(5);
    g->setReadOnly(true);
    g->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& r, CellParams& p) {
        if (balancing::Highlighted(r.AsInteger(L1("SEQ1"))))
            p.background = TColorToQColor(balancing::kShade);
    };

    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    // The current setup is never written from here.
    Query1->BeforePost = [](ClientDataSet& ds) {
        // Here seq is the option, and 1 is the one CreateSimulationVersion rebuilds on the server.
        // Aborting stops the post for those rows; rows of other options go through.
        if (ds.FieldByName(L1("seq"))->AsInteger() == 1)
            throw ClientDataSet::Abort{};
    };
    // Connected only after the starting values are set, so building the form does not set off a
    // recalculation.
    for (SpinEdit* s : {ui->SpinEdit2, ui->SpinEdit3})
        connect(s, &QSpinBox::valueChanged, this, [this] { guarded(this, [this] { SpinEdit2Change(); }); });
    // The list of option names is read each time the box gains focus, so versions added since the
    // last visit appear.
    ui->ComboBox2->installEventFilter(this);
    FormKit::wire(this, {{"BitBtn9", &Tfrmnewcap_simfty::ComboBox1Change},
                         {"BitBtn1", &Tfrmnewcap_simfty::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_simfty::BitBtn2Click},
                         {"BitBtn3", &Tfrmnewcap_simfty::BitBtn3Click},
                         {"BitBtn4", &Tfrmnewcap_simfty::BitBtn4Click},
                         {"BitBtn5", &Tfrmnewcap_simfty::BitBtn5Click},
                         {"BitBtn6", &Tfrmnewcap_simfty::BitBtn6Click},
                         {"BitBtn7", &Tfrmnewcap_simfty::BitBtn7Click}});
    FormKit::wireClose(this, "BitBtn8");
}

Tfrmnewcap_simfty::~Tfrmnewcap_simfty() { delete ui; }

// The comparison form made for a preview goes with this form.
void Tfrmnewcap_simfty::FormClose(CloseAction& action)
{
    if (newFormats_)
        newFormats_->Close();
    action = CloseAction::Free;
}

bool Tfrmnewcap_simfty::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->ComboBox2 && e->type() == QEvent::FocusIn)
        guarded(this, [this] { ComboBox2Enter(); });
    // The event is always passed on, so the box still handles its focus as usual.
    return TForm::eventFilter(o, e);
}

QString Tfrmnewcap_simfty::workingPlant() const { return balancing::WorkingPlant(ui->ComboBox1->Text()); }
int Tfrmnewcap_simfty::year() const { return ui->SpinEdit1->Value(); }

void Tfrmnewcap_simfty::FormShow()
{
    // This open reads the sheet as it stands, without the compute step that ComboBox1Change runs
    // first.
    Query1->OpenWith(balancing_sql::sql("sheet"), {ui->ComboBox1->Text(), year()});
    readReferencePeriod(ui->ComboBox1->Text());
    ui->SpinEdit2->setValue2(1);
    ui->SpinEdit3->setValue2(12);
}

// The plant's selected reference period; yesterday and no length without one.
void Tfrmnewcap_simfty::readReferencePeriod(const QString& plant)
{
    worksheet::ShowReferencePeriod(*Query2, plant, *ui->DateEdit1, *ui->Edit1);
}

void Tfrmnewcap_simfty::ComboBox1Change()
{
    if (ui->ComboBox1->Text().isEmpty())
        return;
    const QString plant = workingPlant();
    // The combined sheet takes only the year. It returns early, so neither the compute step nor
    // the reference period of a single plant is touched.
    if (plant == kCombined) {
        Query1->OpenWith(balancing_sql::sql("combined"), {year()});
        return;
    }
    CreateSimulationVersion(L1("Curr"));
    readReferencePeriod(plant);
}

// Option 1 rebuilt under that name, then shown.
void Tfrmnewcap_simfty::CreateSimulationVersion(const QString& name)
{
    WaitCursor wait(CursorKind::SQLWait);
    const QString plant = workingPlant();
    // The rebuild has to finish before the sheet is opened, or the grid would show the figures
    // from before it.
    Query2->ExecuteWith(balancing_sql::sql("compute"), {plant, year(), 1, name});
    Query1->OpenWith(balancing_sql::sql("sheet"), {plant, year()});
}

// Month values with an empty zero, month titles with their weeks.
void Tfrmnewcap_simfty::Query1AfterOpen()
{
    // A sheet that lacks one of the month fields is accepted; that month simply gets no format.
    for (int m = 1; m <= 12; ++m)
        if (Field* f = Query1->FindField(nth("m", m)))
            f->DisplayFormat = L1("#,0.00;;''");
    DataGrid* g = ui->DBGridEh1;
    Query2->OpenWith(style_sql::sql("weekRanges"), {year()});
    g->beginUpdate();
    for (; !Query2->Eof(); Query2->Next()) {
        const int m = Query2->FieldByName(L1("m1"))->AsInteger();
        // A month outside 1 to 12 would reach past the prefix table and the month columns. Month 3
        // uses prefix 2 and the column two after the first month.
        if (m < 1 || m > 12)
            continue;
        g->column(kFirstMonthColumn + m - 1)
            .setTitle(L1(kMonthPrefixes[m - 1]) + Query2->FieldByName(L1("x1"))->AsString() + L1("-")
                      + Query2->FieldByName(L1("x2"))->AsString() + L1(")"));
    }
    g->endUpdate();
    Query2->Close();
}

// Months From..To shown; the period totals of option 1, then "OK".
void Tfrmnewcap_simfty::SpinEdit2Change()
{
    const QString plant = workingPlant();
    const int from = ui->SpinEdit2->Value();
    const int to = ui->SpinEdit3->Value();
    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    // From 4 and To 6 leave April, May and June visible. A From later than To hides all twelve
    // months.
    for (int m = 1; m <= 12; ++m)
        g->column(kFirstMonthColumn + m - 1).setVisible(m >= from && m <= to);
    g->endUpdate();
    // Sent before ComboBox1Change, because the sheet reopened there is what brings the server's
    // figures into the grid.
    Query2->ExecuteWith(balancing_sql::sql("period"), {plant, year(), from, to});
    ComboBox1Change();
}

bool Tfrmnewcap_simfty::monthButtonShown(int row, int month) const
{
    // The grid may ask about a row that is not, or no longer, in the data set, so the row is
    // checked against the record count before it is read.
    if (ui->ComboBox1->Text() == kCombined || !Query1->Active() || row < 0 || row >= Query1->RecordCount())
        return false;
    // Reads the row being asked about instead of the current record, which stays where it is.
    const int element = GridRow(Query1, row).AsInteger(L1("SEQ1"));
    // Element 1 has a button in every month, element 69 only in January.
    return element == 1 || (element == 69 && month == 1);
}

void Tfrmnewcap_simfty::monthButtonClick(int month)
{
    // January on element 69 leads to the head count of the factory. Any other button opens the
    // weeks, so January on element 1 goes to Showdetailform(1). The element is taken from the
    // current record.
    if (month == 1 && Query1->Active() && !Query1->IsEmpty() && Query1->FieldByName(L1("seq1"))->AsInteger() == 69) {
        OpenHeadCountOfFactory(ui->ComboBox1->Text());
        return;
    }
    Showdetailform(month);
}

void Tfrmnewcap_simfty::Showdetailform(int month)
{
    WaitCursor wait(CursorKind::SQLWait);
    const QString plant = workingPlant();
    // The option of the current row decides which version is broken down; 0 stands for no open
    // sheet or no row.
    const int option = Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(L1("seq"))->AsInteger() : 0;
    WeekBreakdown w;
    w.caption = L1("FC - Setup on 5 Elements by week");
    w.plant = plant;
    w.year = year();
    w.option = option;
    w.month = month;
    w.marker = L1("Setup");
    GenerateWeekBreakdown(*Query2, w);
}

// The breakdown of the month whose column has the focus; nothing before the months.
void Tfrmnewcap_simfty::focusedMonthBreakdown(bool readOnly)
{
    const int col = ui->DBGridEh1->currentColumn();
    if (col < kFirstMonthColumn || col >= kFirstMonthColumn + 12)
        return;
    // Turns the column back into a month: the first month column gives 1, the one two further
    // gives 3.
    Showdetailform(col - kFirstMonthColumn + 1);
    // The week form is reached through its form variable, so it is touched only if it is really
    // open.
    if (frmnewcap_simfty_wk.isOpen())
        frmnewcap_simfty_wk->setGridReadOnly(readOnly);
}

void Tfrmnewcap_simfty::BitBtn4Click() { focusedMonthBreakdown(false); }
void Tfrmnewcap_simfty::BitBtn5Click() { focusedMonthBreakdown(true); }
void Tfrmnewcap_simfty::BitBtn6Click() { focusedMonthBreakdown(false); }
void Tfrmnewcap_simfty::BitBtn7Click() { OpenCapacityNotepad(); }

void Tfrmnewcap_simfty::BitBtn2Click()
{
    // Post is called only with an edit or insert pending. The BeforePost handler still refuses
    // rows of option 1.
    if (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert)
        Query1->Post();
}

void Tfrmnewcap_simfty::ComboBox2Enter()
{
    Query2->OpenWith(balancing_sql::sql("optionNames"), {ui->ComboBox1->Text(), year()});
    // Clearing the list would lose what the user has chosen or typed, so the text is saved first
    // and put back after the refill.
    const QString text = ui->ComboBox2->currentText();
    ui->ComboBox2->clear();
    for (; !Query2->Eof(); Query2->Next())
        ui->ComboBox2->addItem(Query2->FieldByName(L1("sdesc"))->AsString());
    ui->ComboBox2->setText(text);
    Query2->Close();
}

void Tfrmnewcap_simfty::BitBtn1Click()
{
    Query2->OpenWith(balancing_sql::sql("maxOption"), {ui->ComboBox1->Text(), year()});
    // A plant and year without any option yields no row or a null; both give 1 and so the name
    // "Simulation 1". Otherwise q is used as it comes, so 4 gives "Simulation 4".
    const int n = Query2->IsEmpty() || Query2->FieldByName(L1("q"))->IsNull() ? 1 : Query2->FieldByName(L1("q"))->AsInteger();
    Query2->Close();
    OpenSimulationVersionSetup(L1("Simulation ") + QString::number(n));
}

void Tfrmnewcap_simfty::BitBtn3Click()
{
    const int option = Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(L1("seq"))->AsInteger() : 0;
    // Remembered only when a form was actually made, so a preview that yields none does not lose
    // the earlier one that FormClose has to close.
    if (TForm* f = PreviewCapacityNewFormats(year(), QString::number(option)))
        newFormats_ = f;
}

void Tfrmnewcap_simfty::applySetUp(const PlantYearSetUp& s)
{
    // Only fills the controls; neither change triggers a load in this form, so the sheet follows
    // when FormShow reads them.
    SetComboText(*ui->ComboBox1, s.plant);
    ui->SpinEdit1->setValue(s.year);
}
