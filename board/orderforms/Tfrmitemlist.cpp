/*
 * Edits a numbered list of events in which the number is both the key and the position. Ordinary
 * edits are posted in tblitem and written one row at a time by tblitemAfterPost. Inserting in the
 * middle and deleting work differently: they renumber rows directly in the database through
 * Query1, inside a transaction, and then reopen the list, because the rows held by tblitem no
 * longer match. Both post a pending edit first, so it is saved under its old number before any
 * number moves.
 */
#include "board/orderforms/Tfrmitemlist.h"
#include "ui_Tfrmitemlist.h"

#include "board/orderforms/orderforms_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmitemlist> frmitemlist;

Tfrmitemlist::Tfrmitemlist(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmitemlist)
{
    ui->setupUi(this);
    tblitem = FormKit::dataSet(this, "tblitem");
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", tblitem);
    DataGrid* g = ui->DBGridEh1;
    GridColumn& seq = g->addColumn(QStringLiteral("Seq"), QStringLiteral("序號"), 40);
    // The number is the key used by the save, so it is changed only by the insert and delete
    // steps, not by typing.
    seq.setReadOnly(true);
    seq.setColor(QColor(0xE0, 0xE0, 0xE0));
    g->addColumn(QStringLiteral("Bh"), QStringLiteral("代號"), 70);
    g->addColumn(QStringLiteral("Ms"), QStringLiteral("事件描述"), 220);
    g->addColumn(QStringLiteral("Days"), QStringLiteral("預設天數"), 60);
    g->addColumn(QStringLiteral("Dept"), QStringLiteral("部門"), 60);
    g->addColumn(QStringLiteral("Fzr1"), QStringLiteral("負責人|一"), 80);
    g->addColumn(QStringLiteral("Fzr2"), QStringLiteral("負責人|二"), 80);
    g->setMultiSelect(true);
    g->setEnterMovesToNextCell(true);
    g->setDataSource(DataSource1);
    ui->DBNavigator1->setDataSource(DataSource1);
    ui->DBNavigator1->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last});
    tblitem->OnNewRecord = [this](ClientDataSet& ds) { tblitemNewRecord(ds); };
    // The state is read before the post because tblitemAfterPost needs to know whether the row was
    // new.
    tblitem->BeforePost = [this](ClientDataSet& ds) { inserting_ = ds.State() == DataSetState::Insert; };
    tblitem->AfterPost = [this](ClientDataSet& ds) { tblitemAfterPost(ds); };
    FormKit::wire(this, {{"SpeedButton1", &Tfrmitemlist::SpeedButton1Click},
                         {"SpeedButton2", &Tfrmitemlist::SpeedButton2Click},
                         {"SpeedButton4", &Tfrmitemlist::SpeedButton4Click},
                         {"SpeedButton5", &Tfrmitemlist::SpeedButton5Click},
                         {"SpeedButton6", &Tfrmitemlist::SpeedButton6Click}});
    FormKit::wireClose(this, "SpeedButton7");
}

Tfrmitemlist::~Tfrmitemlist() { delete ui; }

void Tfrmitemlist::FormShow()
{
    tblitem->OpenWith(orderforms_sql::sql("events"));
    // Sorted by number on the client, so that rows appear in event order; reopenAt has to set this
    // again after opening.
    tblitem->setIndexFieldNames(QStringLiteral("seq"));
    tblitem->First();
}

void Tfrmitemlist::FormCloseQuery(bool& canClose)
{
    // Saves the row still being edited before the form is allowed to close.
    FormKit::postRow(*tblitem);
    TForm::FormCloseQuery(canClose);
}

void Tfrmitemlist::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmitemlist::SpeedButton1Click() { FormKit::appendRow(*ui->DBGridEh1, *tblitem, 1); }

void Tfrmitemlist::tblitemNewRecord(ClientDataSet& ds)
{
    // Appends after the last event: the value returned plus one, so a list ending at 12 gives 13.
    // Another user may take the same number before the post, and the insert is then refused.
    Query1->OpenWith(orderforms_sql::sql("eventNext"));
    ds.FieldByName(QStringLiteral("seq"))->setValue(Query1->Fields(0)->AsInteger() + 1);
    ds.FieldByName(QStringLiteral("days"))->setValue(0);
}

void Tfrmitemlist::SpeedButton5Click() { FormKit::postRow(*tblitem); }
void Tfrmitemlist::SpeedButton6Click() { FormKit::postRow(*tblitem); }

// A new event is inserted under its number (one taken meanwhile is refused);
// an existing one is updated.
const WriteDescription& eventWrite()
{
    // The lambda runs once, on the first call, and the finished description is shared by every
    // later save. Columns added to the grid for editing need an entry here and in the insert and
    // update statements.
    static const WriteDescription d = [] {
        WriteDescription base(QStringLiteral("tblitem"));
        base.key(QStringLiteral("seq"), WriteType::Integer)
            .text(QStringLiteral("bh"))
            .text(QStringLiteral("ms"))
            .integer(QStringLiteral("days"), 0)
            .text(QStringLiteral("dept"))
            .text(QStringLiteral("fzr1"))
            .text(QStringLiteral("fzr2"));
        return base.shaped(orderforms_sql::sql("eventLookup"), orderforms_sql::sql("eventInsert"),
                           orderforms_sql::sql("eventUpdate"));
    }();
    return d;
}

void Tfrmitemlist::tblitemAfterPost(ClientDataSet& ds)
{
    RowSave save(eventWrite());
    save.data = &ds;
    // A new row must not overwrite an event that already has its number, so it is inserted; an
    // edited row is looked up and then written.
    save.saveCurrent(inserting_ ? SaveMode::InsertNew : SaveMode::LookupThenWrite);
}

void Tfrmitemlist::reopenAt(int seq)
{
    tblitem->OpenWith(orderforms_sql::sql("events"));
    tblitem->setIndexFieldNames(QStringLiteral("seq"));
    // Puts the cursor back by number, since reopening loses the position. A number that is not in
    // the list matches no row.
    tblitem->Locate(QStringLiteral("seq"), seq);
    ui->DBGridEh1->setCurrentColumn(1);
}

// Numbers move in one transaction; the unique number never holds twice,
// not even while the rows move (they pass through negative numbers).
void Tfrmitemlist::SpeedButton2Click()
{
    FormKit::postRow(*tblitem);
    // Without a current, numbered row there is no position to insert at.
    if (!tblitem->Active() || tblitem->IsEmpty() || tblitem->FieldByName(QStringLiteral("seq"))->IsNull())
        return;
    const int n = tblitem->FieldByName(QStringLiteral("seq"))->AsInteger();
    {
        DbTransaction tr(Query1->database());
        // Inserting at 3 in a list of five moves events 3, 4 and 5 to 4, 5 and 6, and the blank
        // event then takes 3. The order matters: the blank row can be added only after its number
        // is free and the moved rows have settled.
        Query1->ExecuteWith(orderforms_sql::sql("eventMakeRoom"), {n});
        Query1->ExecuteWith(orderforms_sql::sql("eventSettle"));
        Query1->ExecuteWith(orderforms_sql::sql("eventBlank"), {n});
        tr.commit();
    }
    // The list is read again only after the commit, with the cursor on the new blank event.
    reopenAt(n);
}

void Tfrmitemlist::SpeedButton4Click()
{
    FormKit::postRow(*tblitem);
    if (!tblitem->Active() || tblitem->IsEmpty())
        return;
    const int n = tblitem->FieldByName(QStringLiteral("seq"))->AsInteger();
    if (MessageBox(QStringLiteral("要刪除此記錄嗎?"), QStringLiteral("提示"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    Query1->OpenWith(orderforms_sql::sql("eventLast"));
    // Read before the delete, while the last number still includes the row about to go.
    const int last = Query1->Fields(0)->AsInteger();
    {
        DbTransaction tr(Query1->database());
        // The row must be gone before the gap is closed, as its successor takes over number n.
        Query1->ExecuteWith(orderforms_sql::sql("eventDelete"), {n});
        Query1->ExecuteWith(orderforms_sql::sql("eventCloseRoom"), {n});
        Query1->ExecuteWith(orderforms_sql::sql("eventSettle"));
        tr.commit();
    }
    // After deleting 3 of 5 the cursor stays on 3, formerly event 4; after deleting 5 of 5 there
    // is no such number any more, so it goes to 4.
    reopenAt(n == last ? n - 1 : n);
}
