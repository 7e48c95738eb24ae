/*
 * Shows the RWO lines of a project and, for the current line, its manual transit entries.
 * Scrolling in Query1 loads the matching entries into Query2. Posting or deleting an entry first
 * changes tbl_newtransit1, then lineSums adds up the stored entries and posts the four totals to
 * the line, whose own AfterPost writes them to tbl_newtransit. The order matters because the sums
 * are read from the database and not from the grid.
 */
#include "analysis/transit/Tfrmtransitbalancing.h"
#include "ui_Tfrmtransitbalancing.h"

#include "analysis/transit/transitlists_sql.h"
#include "analysis/transit/transitlistwrites.h"
#include "masterdata/common/mdkeys.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDate>

FormVar<Tfrmtransitbalancing> frmtransitbalancing;

// Adds to the total of the matching type. The comparison is exact, including case and trailing
// blanks, and an unknown or empty type is ignored. Rows of Cutting 42, PP 5 and "PP " 3 give cut
// 42 and pp 5, with mold and mcut left at 0.
void FrontStageSums::add(const QString& type, int qty)
{
    if (type == QLatin1String("Cutting"))
        cut += qty;
    else if (type == QLatin1String("Molding"))
        mold += qty;
    else if (type == QLatin1String("Mold Cut"))
        mcut += qty;
    else if (type == QLatin1String("PP"))
        pp += qty;
}

Tfrmtransitbalancing::Tfrmtransitbalancing(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmtransitbalancing)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    Query1->setIndexFieldNames(QStringLiteral("j2_job;acol;rwo"));
    // With seq last, the entries of one line are listed in the order of their numbers.
    Query2->setIndexFieldNames(QStringLiteral("j2_job;acol;rwo;seq"));
    Query1->AfterScroll = [this](ClientDataSet&) { Query1AfterScroll(); };
    // A line's write is its four front-stage quantities, by j2_job + acol + rwo.
    Query1->AfterPost = [](ClientDataSet& ds) {
        RowSave save(NewTransitWrite());
        save.data = &ds;
        save.saveCurrent(SaveMode::UpdateOnly);
    };
    Query2->OnNewRecord = [this](ClientDataSet&) { Query2NewRecord(); };
    // Noted before the post, while the dataset still shows whether the row is being inserted;
    // Query2AfterPost chooses between insert and update by it.
    Query2->BeforePost = [this](ClientDataSet& ds) { entryIsNew_ = ds.State() == DataSetState::Insert; };
    Query2->AfterPost = [this](ClientDataSet&) { Query2AfterPost(); };
    Query2->AfterDelete = [this](ClientDataSet&) { lineSums(); };

    DataGrid* lines = ui->DBGridEh1;
    lines->setDataSource(DataSource1);
    // The user cannot type into the lines; their quantities change only through lineSums.
    lines->setReadOnly(true);
    lines->beginUpdate();
    for (auto [f, t] : {std::pair{"j_no", "Project "}, {"j2_job", "WO #"}, {"acol", "Clr Code"}, {"rwo", "RWO #"},
                        {"cstyle", "Cust Style"}, {"cutqty", "Transit Qty|Cutting"}, {"moldqty", "Transit Qty|Molding"},
                        {"mcutqty", "Transit Qty|Mold Cut"}, {"ppqty", "Transit Qty|PP"},
                        {"bundqty", "Transit Qty|Bundling"}, {"sewqty", "Transit Qty|Sewing"}})
        lines->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
    lines->endUpdate();

    DataGrid* entries = ui->DBGridEh2;
    entries->setDataSource(DataSource2);
    entries->setExistingRowsOnly();
    entries->beginUpdate();
    entries->addColumn(QStringLiteral("dt"), QStringLiteral("Date"), 110);
    // These texts must stay the same as those compared in FrontStageSums::add, or entries of the
    // renamed type would drop out of the totals.
    entries->addColumn(QStringLiteral("typ"), QStringLiteral("Transit Type"), 140)
        .setPickList({QStringLiteral("Cutting"), QStringLiteral("Molding"), QStringLiteral("Mold Cut"), QStringLiteral("PP")});
    entries->addColumn(QStringLiteral("qty"), QStringLiteral("Transit Qty"), 100);
    entries->endUpdate();

    FormKit::wire(this, {{"BitBtn1", &Tfrmtransitbalancing::BitBtn1Click},
                         {"BitBtn2", &Tfrmtransitbalancing::BitBtn2Click},
                         {"BitBtn3", &Tfrmtransitbalancing::BitBtn3Click},
                         {"BitBtn4", &Tfrmtransitbalancing::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn6");
}

Tfrmtransitbalancing::~Tfrmtransitbalancing() { delete ui; }

void Tfrmtransitbalancing::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmtransitbalancing::BitBtn1Click()
{
    const QString prj = ui->Edit1->text();
    if (prj.isEmpty())
        return;
    WaitCursor wait(CursorKind::SQLWait);
    ClientDataSet q;
    // The procedure makes the project's lines in tbl_newtransit, so it has to run before they are
    // selected.
    q.ExecuteWith(transitlists_sql::sql("genLines"), {prj});
    Query1->OpenWith(transitlists_sql::sql("lines"), {prj});
}

void Tfrmtransitbalancing::Query1AfterScroll()
{
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("j_no"))->AsString().isEmpty())
        return;
    auto line = [this](const char* f) { return Query1->FieldByName(QString::fromLatin1(f))->AsString(); };
    Query2->OpenWith(transitlists_sql::sql("entries"), {line("j2_job"), line("acol"), line("rwo")});
}

void Tfrmtransitbalancing::BitBtn2Click()
{
    if (!Query2->Active())
        return;
    FormKit::appendRow(*ui->DBGridEh2, *Query2);
}

void Tfrmtransitbalancing::Query2NewRecord()
{
    ClientDataSet q;
    // The number is drawn from the highest seq in the table when the row is begun, not when it is
    // saved.
    Query2->FieldByName(QStringLiteral("seq"))->setValue(md::nextKey(q, transitlists_sql::sql("entryNext")));
    // Copies the keys of the current line, which tie the entry to it. The type is left unset;
    // saved that way, the entry counts in none of the four totals.
    for (const char* f : {"j_no", "j2_job", "acol", "rwo"})
        Query2->FieldByName(QString::fromLatin1(f))->setValue(Query1->FieldByName(QString::fromLatin1(f))->AsString());
    Query2->FieldByName(QStringLiteral("dt"))->setValue(QDate::currentDate());
    Query2->FieldByName(QStringLiteral("qty"))->setValue(0);
}

void Tfrmtransitbalancing::BitBtn4Click() { FormKit::post(*Query2); }

void Tfrmtransitbalancing::Query2AfterPost()
{
    RowSave save(NewTransitEntryWrite());
    save.data = Query2;
    const SaveOutcome o = save.saveCurrent(entryIsNew_ ? SaveMode::InsertNew : SaveMode::UpdateOnly);
    // Sums are renewed only when the row was really written, since lineSums reads the table.
    if (o == SaveOutcome::Inserted || o == SaveOutcome::Updated)
        lineSums();
}

void Tfrmtransitbalancing::BitBtn3Click()
{
    if (!Query2->Active() || Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("seq"))->IsNull())
        return;
    if (!FormKit::confirmDelete(*Query2, FormKit::Ask::OkCancelBox))
        return;
    ClientDataSet q;
    // The table row goes first: Query2->Delete() below fires AfterDelete and so lineSums, which
    // would still count the entry if it were in the table.
    q.ExecuteWith(transitlists_sql::sql("entryDelete"), {Query2->FieldByName(QStringLiteral("seq"))->AsInteger()});
    if (Query2->State() != DataSetState::Browse)
        Query2->Cancel();
    if (!Query2->IsEmpty())
        Query2->Delete();
}

// The line's four front-stage quantities from its entries, stored on the line.
void Tfrmtransitbalancing::lineSums()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    auto line = [this](const char* f) { return Query1->FieldByName(QString::fromLatin1(f))->AsString(); };
    ClientDataSet q;
    q.OpenWith(transitlists_sql::sql("entrySums"), {line("j2_job"), line("acol"), line("rwo")});
    FrontStageSums s;
    // Types without entries stay 0 and overwrite what the line held. A line with cutqty 100 and
    // moldqty 50 whose only entry is Cutting 30 ends with 30 and 0.
    for (q.First(); !q.Eof(); q.Next())
        s.add(q.FieldByName(QStringLiteral("typ"))->AsString(), q.FieldByName(QStringLiteral("qty"))->AsInteger());
    Query1->Edit();
    Query1->FieldByName(QStringLiteral("cutqty"))->setValue(s.cut);
    Query1->FieldByName(QStringLiteral("moldqty"))->setValue(s.mold);
    Query1->FieldByName(QStringLiteral("mcutqty"))->setValue(s.mcut);
    Query1->FieldByName(QStringLiteral("ppqty"))->setValue(s.pp);
    // Fires Query1's AfterPost, which stores the four quantities in tbl_newtransit.
    Query1->Post();
}
