/*
 * Edits the standard ahead days of one plant's customer project codes and locks or unlocks that
 * plant. The factory text in ComboBox1 is turned into a plant code, which selects the rows Query1
 * loads for the grid. Posting a changed row fires Query1AfterPost, which sends that row to the
 * database through Query2, so the Save button merely posts a pending edit. The lock is stored in
 * the rows themselves as lck: loading reads it for the label, and entering the grid reads it to
 * open or close the days column.
 */
#include "capacity/projection/Tfrmnewcap_custt3day.h"
#include "ui_Tfrmnewcap_custt3day.h"

#include "capacity/projection/cwosync.h"
#include "capacity/projection/projection_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QLineEdit>

FormVar<Tfrmnewcap_custt3day> frmnewcap_custt3day;

Tfrmnewcap_custt3day::Tfrmnewcap_custt3day(QWidget* parent)
    : TForm(parent), ui(new Ui::Tfrmnewcap_custt3day)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui->ComboBox1->addItems({QStringLiteral("CHINA"), QStringLiteral("THAI"), QStringLiteral("OFF-SHORE")});
    ui->ComboBox1->setText(QStringLiteral("CHINA"));
    // Both signals come from the user choosing or typing, not from text set in code. The CHINA
    // preset above therefore loads nothing by itself; FormShow makes the first load.
    connect(ui->ComboBox1, &QComboBox::textActivated, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });
    // A combo box that is not editable has no line edit, hence the test. With one, the rows are
    // reloaded at every keystroke.
    if (QLineEdit* e = ui->ComboBox1->lineEdit())
        connect(e, &QLineEdit::textEdited, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->beginUpdate();
    g->addColumn(QStringLiteral("grp"), QStringLiteral("Division"), 80).setReadOnly(true);
    g->column(QStringLiteral("grp")).setAlignment(Qt::AlignCenter);
    g->addColumn(QStringLiteral("cust"), QStringLiteral("Cust's Proj Code"), 110).setReadOnly(true);
    g->addColumn(QStringLiteral("days"), QStringLiteral("Standard Ahead Days (based on LCL)"), 220)
        .setEditor(ColumnEditor::Number);
    g->endUpdate();
    g->OnEnter = [this](DataGrid&) { DBGridEh1Enter(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_custt3day::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_custt3day::BitBtn2Click},
                         {"BitBtn3", &Tfrmnewcap_custt3day::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmnewcap_custt3day::~Tfrmnewcap_custt3day() { delete ui; }

// The comparison is exact: CHINA gives SL, while THAI, OFF-SHORE and a half-typed CHIN all give
// KB.
QString Tfrmnewcap_custt3day::plantOf(const QString& factory)
{
    return factory == QLatin1String("CHINA") ? QStringLiteral("SL") : QStringLiteral("KB");
}

void Tfrmnewcap_custt3day::FormShow() { ComboBox1Change(); }

void Tfrmnewcap_custt3day::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_custt3day::ComboBox1Change()
{
    const QString factory = ui->ComboBox1->Text();
    // With no factory text the rows and label of the previous plant stay as they are.
    if (factory.isEmpty())
        return;
    Query1->OpenWith(projection_sql::sql("t3dayRows"), {plantOf(factory)});
    Query1->setIndexFieldNames(QStringLiteral("tplant;grp;cust"));
    Query1->First();
    // The first row can speak for the whole plant because t3dayLock sets lck on all of a plant's
    // rows at once. A plant without rows counts as unlocked.
    const bool locked = !Query1->IsEmpty() && Query1->FieldByName(QStringLiteral("lck"))->AsInteger() == 1;
    ui->Label2->setText(locked ? QStringLiteral("Locked") : QString());
}

void Tfrmnewcap_custt3day::DBGridEh1Enter()
{
    const bool locked = Query1->Active() && !Query1->IsEmpty()
        && Query1->FieldByName(QStringLiteral("lck"))->AsInteger() == 1;
    ui->DBGridEh1->column(QStringLiteral("days")).setReadOnly(locked);
}

void Tfrmnewcap_custt3day::BitBtn1Click()
{
    if (Query1->State() == DataSetState::Edit)
        Query1->Post();
}

void Tfrmnewcap_custt3day::Query1AfterPost()
{
    // The days bound by plant and project code; an emptied cell is saved as 0.
    try {
        // The write goes through Query2, so Query1 keeps its rows and its place in the grid. The
        // row is found by tplant and cust, the keys of CustT3DayWrite.
        ExecuteBound(*Query2, CustT3DayWrite().boundUpdate(RowOf(*Query1)));
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

void Tfrmnewcap_custt3day::setLock(bool lock)
{
    const QString plant = plantOf(ui->ComboBox1->Text());
    const QString ask = lock ? QStringLiteral("Lock all the information?") : QStringLiteral("Un-lock all the information?");
    if (MessageBox(ask, QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    try {
        // Locking with CHINA chosen binds 1 and SL, so every SL row gets lck 1; unlocking binds 0.
        Query2->ExecuteWith(projection_sql::sql("t3dayLock"), {lock ? 1 : 0, plant});
    } catch (const DataError&) {
        // The label tells the stored state: it stays as it was.
        ShowMessage(QStringLiteral("Can not save!"));
        return;
    }
    ui->Label2->setText(lock ? QStringLiteral("Locked") : QString());
}

void Tfrmnewcap_custt3day::BitBtn2Click() { setLock(true); }

void Tfrmnewcap_custt3day::BitBtn3Click() { setLock(false); }

void Tfrmnewcap_custt3day::applySetUp(const PlantSetUp& s) { SetComboText(*ui->ComboBox1, s.plant); }
