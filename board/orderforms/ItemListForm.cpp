/*
 * One list form serves three item tables; a Table record supplies the caption, the statements and
 * the write description, and the three subclasses differ only in the record they pass. Query1
 * holds the rows on screen, while Query2 is a helper for the customers, the next number and the
 * delete statement. With a per-customer table, rows are opened by choosing a customer; otherwise
 * they open when the form shows. Posting a row in Query1 triggers its save: BeforePost notes
 * whether the row is new and AfterPost writes it through RowSave.
 */
#include "board/orderforms/ItemListForm.h"
#include "ui_ItemListForm.h"

#include "board/orderforms/orderforms_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>

FormVar<Tfrmpbitem> frmpbitem;
FormVar<Tfrmpsitem> frmpsitem;
FormVar<Tfrmwl1item> frmwl1item;

namespace {
using orderforms_sql::sql;

QString text(const SqlText* t) { return t->str(); }

// An item by its number: its text, and the customer where the list has one.
WriteDescription itemWrite(const char* table, const SqlText& lookup, const SqlText& insert, const SqlText& update,
                           bool perCustomer)
{
    // The number is the key that finds a row again; t_cust is declared only for the tables that
    // have it, so it must agree with the perCustomer flag of the matching Table record.
    WriteDescription base(QString::fromLatin1(table));
    base.key(QStringLiteral("t_seq"), WriteType::Integer).text(QStringLiteral("t_item"));
    if (perCustomer)
        base.text(QStringLiteral("t_cust"));
    return base.shaped(lookup, insert, update);
}
} // namespace

const WriteDescription& pbItemWrite()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid for every later save.
    static const WriteDescription d = itemWrite("tblpbitem", sql("pbLookup"), sql("pbInsert"), sql("pbUpdate"), true);
    return d;
}
const WriteDescription& psItemWrite()
{
    static const WriteDescription d = itemWrite("tblpsitem", sql("psLookup"), sql("psInsert"), sql("psUpdate"), true);
    return d;
}
const WriteDescription& wl1ItemWrite()
{
    static const WriteDescription d = itemWrite("tblwl1item", sql("wl1Lookup"), sql("wl1Insert"), sql("wl1Update"), false);
    return d;
}

namespace {
// These records need static lifetime, because each form keeps a reference to its record, not a
// copy. The write description is held as a function pointer and so is not built until a row is
// first saved.
constexpr ItemListForm::Table kPb{"批辦需跟進項目", "tblpbitem", &sql("pbList"), &sql("pbNext"), &sql("pbDelete"),
                                  &pbItemWrite, true};
constexpr ItemListForm::Table kPs{"批色需跟進項目", "tblpsitem", &sql("psList"), &sql("psNext"), &sql("psDelete"),
                                  &psItemWrite, true};
constexpr ItemListForm::Table kWl1{"Kelmar供應物料需跟進項目", "tblwl1item", &sql("wl1List"), &sql("wl1Next"),
                                   &sql("wl1Delete"), &wl1ItemWrite, false};
} // namespace

Tfrmpbitem::Tfrmpbitem(QWidget* parent) : ItemListForm(parent, kPb) {}
Tfrmpsitem::Tfrmpsitem(QWidget* parent) : ItemListForm(parent, kPs) {}
Tfrmwl1item::Tfrmwl1item(QWidget* parent) : ItemListForm(parent, kWl1) {}

ItemListForm::ItemListForm(QWidget* parent, const Table& t) : TForm(parent, FormStyle::MDIChild), ui(new Ui::ItemListForm), t_(t)
{
    ui->setupUi(this);
    setCaption(QString::fromUtf8(t.caption));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui->DBGridEh1->addColumn(QStringLiteral("T_ITEM"), QStringLiteral("跟進項目"), 300);
    ui->DBGridEh1->setAlwaysShowEditor(true);
    ui->DBGridEh1->setEnterMovesToNextCell(true);
    ui->DBGridEh1->setDataSource(DataSource1);
    ui->Label1->setVisible(t.perCustomer);
    ui->ComboBox1->setVisible(t.perCustomer);
    Query1->OnNewRecord = [this](ClientDataSet& ds) { Query1NewRecord(ds); };
    // Whether the row is new is noted here, while the state still says Insert, for Query1AfterPost
    // to pick its save mode.
    Query1->BeforePost = [this](ClientDataSet& ds) { inserting_ = ds.State() == DataSetState::Insert; };
    Query1->AfterPost = [this](ClientDataSet& ds) { Query1AfterPost(ds); };
    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, [this] { guarded(this, [this] { ComboBox1Change(); }); });
    FormKit::wire(this, {{"BitBtn1", &ItemListForm::BitBtn1Click},
                         {"BitBtn2", &ItemListForm::BitBtn2Click},
                         {"BitBtn3", &ItemListForm::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

ItemListForm::~ItemListForm() { delete ui; }

// A list without customers opens at once. Otherwise only the customer box is filled, and Query1
// waits for a choice in ComboBox1Change.
void ItemListForm::FormShow()
{
    WaitCursor wait;
    if (!t_.perCustomer) {
        Query1->OpenWith(text(t_.list));
        return;
    }
    // Adding the first item to an empty combo box makes it current, which would open that
    // customer's list. The blocker lasts to the end of the method, so clearing the selection below
    // is silent too.
    const QSignalBlocker block(ui->ComboBox1);
    ui->ComboBox1->clear();
    Query2->OpenWith(orderforms_sql::sql("customers"));
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        ui->ComboBox1->addItem(Query2->FieldByName(QStringLiteral("p_cust"))->AsString());
        // Lets the window repaint during a long customer list; other pending events are handled
        // here as well.
        QApplication::processEvents();
    }
    ui->ComboBox1->setCurrentIndex(-1);
}

void ItemListForm::FormCloseQuery(bool& canClose)
{
    // Posts the row being edited first, so that closing the form does not drop it.
    FormKit::postRow(*Query1);
    TForm::FormCloseQuery(canClose);
}

void ItemListForm::FormClose(CloseAction& action) { action = CloseAction::Free; }

void ItemListForm::ComboBox1Change()
{
    WaitCursor wait;
    const QString cust = ui->ComboBox1->Text();
    // An empty box opens nothing and leaves the rows as they were.
    if (!cust.isEmpty())
        Query1->OpenWith(text(t_.list), {cust});
}

// The customer lists change only once a customer's list is open.
bool ItemListForm::mayChange() const { return !t_.perCustomer || Query1->Active(); }

void ItemListForm::BitBtn1Click()
{
    if (mayChange())
        FormKit::appendRow(*ui->DBGridEh1, *Query1);
}

void ItemListForm::Query1NewRecord(ClientDataSet& ds)
{
    // The new number is one more than the value the statement returns, so 7 gives 8. It is not
    // reserved: another user can take it before this row is posted, and the insert is then
    // refused.
    Query2->OpenWith(text(t_.next));
    ds.FieldByName(QStringLiteral("t_seq"))->setValue(Query2->Fields(0)->AsInteger() + 1);
    if (t_.perCustomer)
        ds.FieldByName(QStringLiteral("t_cust"))->setValue(ui->ComboBox1->Text());
}

void ItemListForm::BitBtn2Click()
{
    // mayChange is true for a list without customers even when Query1 is closed, hence the
    // separate Active test.
    if (!mayChange() || !Query1->Active() || Query1->IsEmpty())
        return;
    if (MessageBox(QStringLiteral("要刪除此項目?"), QStringLiteral("提示信息"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // The table row goes first, as its number is read from the current row, which Delete then
    // removes from the list.
    Query2->ExecuteWith(text(t_.remove), {Query1->FieldByName(QStringLiteral("t_seq"))->AsInteger()});
    Query1->Delete();
}

void ItemListForm::BitBtn3Click() { FormKit::postRow(*Query1); }

// An item is written by its number: a new one inserted (a number taken
// meanwhile is refused), an existing one has its text updated.
void ItemListForm::Query1AfterPost(ClientDataSet& ds)
{
    RowSave save(t_.write());
    save.data = &ds;
    save.saveCurrent(inserting_ ? SaveMode::InsertNew : SaveMode::LookupThenWrite);
}
