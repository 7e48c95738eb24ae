/*
 * Maintains one on-hand figure per factory and, on request, has the engine carry the figures into
 * the balancing options of two years. Showing the form reads the rows, and posting a row writes
 * its figure through Query2. OK posts the pending edit, asks for confirmation and then runs the
 * procedure once for each year on the same dataset.
 */
#include "capacity/firstchoice/Tfrmonhand_dwf.h"
#include "ui_Tfrmonhand_dwf.h"

#include "capacity/firstchoice/Tfrmnewcap_1stchoice.h"
#include "capacity/firstchoice/firstchoice_sql.h"
#include "capacity/firstchoice/firstchoicepost.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include "ui_Tfrmnewcap_1stchoice.h"

FormVar<Tfrmonhand_dwf> frmonhand_dwf;

Tfrmonhand_dwf::Tfrmonhand_dwf(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmonhand_dwf)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1", firstchoice_sql::sql("onhand"));
    Query2 = FormKit::dataSet(this, "Query2");
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->addColumn(QStringLiteral("TPLANT"), QStringLiteral("Fty"), 60).setReadOnly(true);
    g->addColumn(QStringLiteral("ONHAND_WF"), QStringLiteral("On-hand dWF"), 100);
    g->setExistingRowsOnly();
    FormKit::wire(this, {{"BitBtn1", &Tfrmonhand_dwf::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmonhand_dwf::~Tfrmonhand_dwf() { delete ui; }

void Tfrmonhand_dwf::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmonhand_dwf::FormShow()
{
    // The rows are read again at each show, so figures changed elsewhere since the last one
    // appear.
    guarded(this, [this] { Query1->OpenWith(firstchoice_sql::sql("onhand")); });
}

// An emptied cell is written as 0.
void Tfrmonhand_dwf::Query1AfterPost()
{
    const QVariantMap row = RowOf(*Query1);
    firstchoice::Written([&] {
        // The query selects whole rows, so the update is narrowed to onhand_wf; tplant only finds
        // the row.
        ExecuteBound(*Query2, firstchoice::OnhandWrite().only({QStringLiteral("onhand_wf")}).boundUpdate(row));
    });
}

int Tfrmonhand_dwf::BalancingYear()
{
    if (Tfrmnewcap_1stchoice* f = frmnewcap_1stchoice.get())
        return f->ui->SpinEdit2->value();
    return QDate::currentDate().year();
}

void Tfrmonhand_dwf::BitBtn1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    // Posted before the question, so a figure still being typed is stored before the procedure
    // runs. Cancel therefore skips the carry but keeps the saved figure.
    FormKit::post(*Query1);
    if (MessageBox(QStringLiteral("Update all balancing?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION)
        != IDOK)
        return;
    // Read once and used for both calls: a balancing year of 2027 updates 2027 and 2028.
    const int year = BalancingYear();
    Query2->ExecuteWith(firstchoice_sql::sql("onhandToOptions"), {year});
    Query2->ExecuteWith(firstchoice_sql::sql("onhandToOptions"), {year + 1});
    ShowMessage(QStringLiteral("Updated!"));
}
