/*
 * Edits the list of machine types and copies a chosen one into the pool's current machine. Query1
 * holds the types shown in the grid, while Query2 and Query3 are helpers for finding keys and
 * writing. Each post passes through BeforePost, which checks the right, and AfterPost, which sends
 * the row to the database through saveMcRow. BitBtn2Click then carries four type fields over to
 * the pool's own Query1 and posts there.
 */
#include "ie/mcpool/Tfrmmtype.h"
#include "ui_Tfrmmtype.h"

#include "ie/mcpool/Tfrmallmc.h"
#include "ie/mcpool/mcpool_sql.h"
#include "ie/mcpool/mcpoolwrite.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmmtype> frmmtype;

Tfrmmtype::Tfrmmtype(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmmtype)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1", mcpool_sql::sql("allTypes"));
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The change log is what ApplyUpdates in saveMcRow works from, so it has to be on before the
    // first edit.
    Query1->LogChanges = true;
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("mtyp1"));
    Query1->setIndexName(QStringLiteral("idx1"));
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->beginUpdate();
    g->addColumn(QStringLiteral("TPLANT"), QStringLiteral("Factory"), 60);
    g->addColumn(QStringLiteral("MTYP1"), QStringLiteral("Mc Type|Code"), 90);
    g->addColumn(QStringLiteral("MTYP2"), QStringLiteral("Mc Type|Description|English"), 150);
    g->addColumn(QStringLiteral("MTYP"), QStringLiteral("Mc Type|Description|Chinese"), 150);
    g->addColumn(QStringLiteral("MTYP3"), QStringLiteral("Mc Type|Description|Thai"), 150);
    g->endUpdate();
    // The number is provisional: saveMcRow looks again when the row is written and takes a new one
    // if this seq is in use by then.
    Query1->OnNewRecord = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("seq"))->setAsInteger(mcpool::nextSeq(*Query2, mcpool_sql::sql("typeMaxSeq")));
    };
    // Insert or edit has to be noted here, because the state is back to browsing by the time
    // AfterPost needs it. Without the right, Cancel drops the edit and Abort stops the post, so
    // AfterPost is not reached.
    Query1->BeforePost = [this](ClientDataSet& q) {
        wasInsert_ = q.State() == DataSetState::Insert;
        if (!mcpool::poolRight()) {
            ShowMessage(QStringLiteral("You have no right!"));
            q.Cancel();
            throw ClientDataSet::Abort();
        }
    };
    Query1->AfterPost = [this](ClientDataSet&) {
        mcpool::saveMcRow(mcpool::typeWrite(), *Query1, wasInsert_, mcpool_sql::sql("typeMaxSeq"), *Query2, *Query3,
                          QStringLiteral("Mc Type"));
    };
    connectClicks(this, {{ui->BitBtn1, &Tfrmmtype::BitBtn1Click}, {ui->BitBtn2, &Tfrmmtype::BitBtn2Click}});
    connect(ui->BitBtn3, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmmtype::~Tfrmmtype() { delete ui; }

void Tfrmmtype::BitBtn1Click()
{
    FormKit::postRow(*Query1);
}

void Tfrmmtype::BitBtn2Click()
{
    // Stores a type still being edited before its fields are copied to the machine.
    FormKit::postRow(*Query1);
    Tfrmallmc* pool = frmallmc.get();
    if (!Query1->Active() || Query1->IsEmpty() || !pool || !pool->Query1->Active() || pool->Query1->IsEmpty())
        return;
    if (mcpool::refuseWithoutPoolRight())
        return;
    ClientDataSet& m = *pool->Query1;
    // An edit or insert already open on the machine is continued, and the Post below then saves
    // its other changes too. The right was checked earlier, so a refusal does not leave the
    // machine in edit state.
    if (m.State() == DataSetState::Browse)
        m.Edit();
    auto text = [this](const char* f) { return Query1->FieldByName(QLatin1String(f))->AsString(); };
    m.FieldByName(QStringLiteral("mtyp"))->setAsString(text("mtyp"));
    m.FieldByName(QStringLiteral("mtyp2"))->setAsString(text("mtyp2"));
    m.FieldByName(QStringLiteral("mtyp3"))->setAsString(text("mtyp3"));
    m.FieldByName(QStringLiteral("mtyp1"))->setValue(Query1->FieldByName(QStringLiteral("mtyp1"))->Value());
    m.Post();
    Close();
}
