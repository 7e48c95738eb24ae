/*
 * Edits projection lines in one form and the start and dead dates of season codes in a second one,
 * both built on the same pattern. A change in a combo box runs ComboBox1Change, which reloads
 * Query1 with the criteria that are filled in. The save button posts the current row, and the
 * AfterPost handler stores it. The projection form also numbers and prefills new rows, using
 * Query2 for its side statements, and opens the period form.
 */
#include "board/orderforms/Tfrmpjc1.h"
#include "ui_Tfrmpjc1.h"
#include "ui_Tfrmpjc1_1.h"

#include "app/saverecord/saverecord.h"
#include "board/orderforms/orderforms_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/sqltext.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmpjc1> frmpjc1;
FormVar<Tfrmpjc1_1> frmpjc1_1;

namespace {

const QStringList& customers()
{
    // The empty last entry lets the user go back to no customer, which drops the customer
    // criterion in ComboBox1Change.
    static const QStringList c{"CALD", "DIRI", "CMYR", "DAXO", "ESSE", "ETAA", "ZEZO", "GAPA", "ZORO", "MAST", "MEXX",
                               "DORU", "ZODA", "PLUK", "SALL", "REVA", "TAIL", "RAZI", "TORD", "WARN", ""};
    return c;
}

template <class Form>
void reloadOnChange(Form* f, std::initializer_list<UpperComboBox*> boxes)
{
    // The form is the context object of the connection, so Qt drops the connection when the form
    // is destroyed and the captured pointer is not used afterwards.
    for (UpperComboBox* b : boxes)
        QObject::connect(b, &QComboBox::currentTextChanged, f, [f] { guarded(f, [f] { f->ComboBox1Change(); }); });
}

} // namespace

Tfrmpjc1::Tfrmpjc1(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmpjc1)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui->ComboBox1->addItems(customers());
    ui->ComboBox2->addItems({"92", "93", "94"});
    ui->ComboBox3->addItems({"PJ", "C1"});
    ui->ComboBox4->addItems({"SL", "KB"});
    // Filling an empty QComboBox can select its first entry. Without this reset the first load
    // could be limited to CALD, 92 and PJ instead of leaving these three criteria out.
    for (UpperComboBox* b : {ui->ComboBox1, ui->ComboBox2, ui->ComboBox3})
        b->setCurrentIndex(-1);
    ui->ComboBox4->setText(QStringLiteral("SL"));
    DataGrid* g = ui->DBGridEh1;
    // The order matters: ComboBox1Change retitles columns 5, 6 and 7 by position, counted from 0,
    // which are JHRS1, JHRS2 and DCDATE here.
    const std::pair<const char*, const char*> cols[] = {
        {"TPLANT", "Factory"},     {"CUST", "Customer"}, {"JHRS", "Season Code"}, {"CSTYLE", "Cust Style"},
        {"FLAG6", "Prod Code"},    {"JHRS1", "Style Item"}, {"JHRS2", "Range"},   {"DCDATE", "DC Date"},
        {"SHPM", "Ship Mode"},     {"ORN", "NC / RVS /NEW"}, {"ACOL", "Clr Code"}, {"QTY", "Qty"},
        {"TOUT", "OUT"}};
    for (auto [f, t] : cols)
        g->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
    // The customer of a new row is taken from ComboBox1 by Query1NewRecord, not typed.
    g->column(QStringLiteral("CUST")).setReadOnly(true);
    g->column(QStringLiteral("FLAG6")).setPickList({"B", "K", "U"});
    g->column(QStringLiteral("ORN")).setPickList({"NC", "RVS", "NEW"});
    g->column(QStringLiteral("QTY")).setFooterType(FooterType::Sum);
    g->column(QStringLiteral("TOUT")).setCheckBox(true);
    g->setShowFooter(true);
    g->setAlwaysShowEditor(true);
    g->setEnterMovesToNextCell(true);
    g->setDataSource(DataSource1);
    Query1->OnNewRecord = [this](ClientDataSet& ds) { Query1NewRecord(ds); };
    // Storing hangs on the post itself, so a row posted by other means than the save button is
    // stored as well.
    Query1->AfterPost = [](ClientDataSet& ds) { saverecord(&ds, 0, -1, -1, -1, -1, -1); };
    // Connected only after the boxes have their starting values and the grid its columns.
    // currentTextChanged also fires for changes made in code, and an earlier reload would look for
    // columns 5 to 7 before they exist.
    reloadOnChange(this, {ui->ComboBox1, ui->ComboBox2, ui->ComboBox3, ui->ComboBox4});
    FormKit::wire(this, {{"BitBtn1", &Tfrmpjc1::BitBtn1Click},
                         {"BitBtn2", &Tfrmpjc1::BitBtn2Click},
                         {"BitBtn3", &Tfrmpjc1::BitBtn3Click},
                         {"BitBtn4", &Tfrmpjc1::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
    ComboBox1Change();
}

Tfrmpjc1::~Tfrmpjc1() { delete ui; }

void Tfrmpjc1::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The criteria that are not empty, bound.
void Tfrmpjc1::ComboBox1Change()
{
    const QString cust = ui->ComboBox1->Text();
    // Conditions and values are collected side by side, so the bound values match the conditions
    // in order. With GAPA, 92, an empty third box and SL, the conditions are on cust, jhrs and
    // tplant, with the values GAPA, "92%" and SL.
    SqlCriteria c;
    if (!cust.isEmpty()) c.add(QStringLiteral("cust="), cust);
    if (!ui->ComboBox2->Text().isEmpty()) c.add(QStringLiteral("jhrs like "), ui->ComboBox2->Text() + QLatin1Char('%'));
    if (!ui->ComboBox3->Text().isEmpty()) c.add(QStringLiteral("pjc1="), ui->ComboBox3->Text());
    if (!ui->ComboBox4->Text().isEmpty()) c.add(QStringLiteral("tplant="), ui->ComboBox4->Text());
    Query1->OpenWith(orderforms_sql::sql("prjLines").arg(c.text()), c.values());
    // Only the titles depend on the customer; the fields beneath stay the same. An empty customer
    // gets the second set of titles.
    const bool sall = cust == QLatin1String("SALL");
    DataGrid* g = ui->DBGridEh1;
    g->column(5).setTitle(sall ? QStringLiteral("Style Item") : QStringLiteral("Collection"));
    g->column(6).setTitle(sall ? QStringLiteral("Range") : QStringLiteral("Style Description"));
    g->column(7).setTitle(sall ? QStringLiteral("DC Date") : QStringLiteral("Del. Date"));
}

void Tfrmpjc1::BitBtn1Click() { FormKit::appendRow(*ui->DBGridEh1, *Query1, 1); }

void Tfrmpjc1::Query1NewRecord(ClientDataSet& ds)
{
    // One is added to the value the statement returns, so 41 gives the new row seq 42;
    // BitBtn2Click later deletes by this number. The other fields copy the current criteria, and
    // an empty box gives empty text. The grid has no column for pjc1, so ComboBox3 is its source
    // here.
    Query2->OpenWith(orderforms_sql::sql("prjNextSeq"));
    ds.FieldByName(QStringLiteral("seq"))->setValue(Query2->Fields(0)->AsInteger() + 1);
    ds.FieldByName(QStringLiteral("cust"))->setValue(ui->ComboBox1->Text());
    ds.FieldByName(QStringLiteral("pjc1"))->setValue(ui->ComboBox3->Text());
    ds.FieldByName(QStringLiteral("tplant"))->setValue(ui->ComboBox4->Text());
}

void Tfrmpjc1::BitBtn2Click()
{
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox))
        return;
    // The stored line goes first, while the current row can still supply its seq; after
    // Query1->Delete() another row may be current. If the statement raises an error, the row stays
    // in the list.
    Query2->ExecuteWith(orderforms_sql::sql("prjDelete"), {Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    Query1->Delete();
}

void Tfrmpjc1::BitBtn3Click() { FormKit::postRow(*Query1); }

void Tfrmpjc1::BitBtn4Click()
{
    OpenForm<Tfrmpjc1_1>(frmpjc1_1, OpenOptions{FormOwner::Application, ShowAs::Show});
}

// ---------------------------------------------------------------------------

Tfrmpjc1_1::Tfrmpjc1_1(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmpjc1_1)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    // Query1AfterPost saves by applying the logged change, so this dataset has to keep a change
    // log.
    Query1->LogChanges = true;
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui->ComboBox1->addItems(customers());
    ui->ComboBox2->addItems({"81", "83", "84", "91", "92", "93", "94"});
    // Both boxes start empty, so the load at the end of the constructor adds no criterion.
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox2->setCurrentIndex(-1);
    DataGrid* g = ui->DBGridEh1;
    g->addColumn(QStringLiteral("CUST"), QStringLiteral("Customer")).setReadOnly(true);
    g->addColumn(QStringLiteral("SEASON"), QStringLiteral("Season Code"));
    g->addColumn(QStringLiteral("PJC1"), QStringLiteral("Code"));
    g->addColumn(QStringLiteral("SDT"), QStringLiteral("Time Period|Start Date"), 90);
    g->addColumn(QStringLiteral("EDT"), QStringLiteral("Time Period|Dead Date"), 90);
    g->setExistingRowsOnly();
    g->setDataSource(DataSource1);
    Query1->AfterPost = [this](ClientDataSet& ds) { Query1AfterPost(ds); };
    reloadOnChange(this, {ui->ComboBox1, ui->ComboBox2});
    FormKit::wire(this, {{"BitBtn3", &Tfrmpjc1_1::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
    ComboBox1Change();
}

Tfrmpjc1_1::~Tfrmpjc1_1() { delete ui; }

void Tfrmpjc1_1::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmpjc1_1::ComboBox1Change()
{
    SqlCriteria c;
    if (!ui->ComboBox1->Text().isEmpty()) c.add(QStringLiteral("cust="), ui->ComboBox1->Text());
    if (!ui->ComboBox2->Text().isEmpty()) c.add(QStringLiteral("season like "), ui->ComboBox2->Text() + QLatin1Char('%'));
    Query1->OpenWith(orderforms_sql::sql("periods").arg(c.text()), c.values());
}

void Tfrmpjc1_1::BitBtn3Click() { FormKit::postRow(*Query1); }

// The change applied; when that fails the two dates are written by the key.
const WriteDescription& periodWrite()
{
    static const WriteDescription d = [] {
        // Customer, season and code together pick the row, and the two dates are the values
        // written to it.
        WriteDescription base(QStringLiteral("tbl_tmp_ordsummary_02"));
        base.key(QStringLiteral("cust"), WriteType::Text)
            .key(QStringLiteral("season"), WriteType::Text)
            .key(QStringLiteral("pjc1"), WriteType::Text)
            .date(QStringLiteral("sdt"))
            .date(QStringLiteral("edt"));
        return base.shaped(QString(), QString(), orderforms_sql::sql("periodSave"));
    }();
    return d;
}

void Tfrmpjc1_1::Query1AfterPost(ClientDataSet& ds)
{
    RowSave save(periodWrite());
    save.data = &ds;
    save.saveAfterApply(SaveMode::UpdateOnly);
}
