/*
 * Maintains customer data on three pages, each with its own data set: Query2 for cycle times,
 * qry_details for contacts and Query1 for size ratios. A filter change reopens Query2 through
 * ComboBox2Change. Posting a row on the first two runs a BeforePost hook that notes whether it is
 * new, then an AfterPost hook that writes it through customer::saveRow. Query3 is the shared work
 * set for keys, pick lists, saves and procedure calls, so a result must be used up before the next
 * call on it. The side forms are opened with values from the current cycle-time row.
 */
#include "masterdata/customer/Tfrmcustomer.h"
#include "ui_Tfrmcustomer.h"

#include "masterdata/customer/Tfrmcust_budge.h"
#include "masterdata/customer/Tfrmcust_matindex.h"
#include "masterdata/customer/Tfrmcust_qtyratio.h"
#include "masterdata/customer/Tfrmcustct.h"
#include "masterdata/customer/Tfrmprojeff_cust.h"
#include "masterdata/customer/Tfrmshv_cust.h"
#include "masterdata/customer/customer_sql.h"
#include "masterdata/customer/customerrules.h"
#include "masterdata/customer/sah/Tfrmcuststyleshv1.h"
#include "masterdata/customer/sah/Tfrmshvplusgai.h"

#include "app/usagelog/usagelog.h"
#include "masterdata/common/mdcommon.h"
#include "masterdata/common/mdkeys.h"
#include "platform/data/sqltext.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

#include <QAction>
#include <QColor>
#include <QDate>
#include <QMenu>
#include <QSignalBlocker>

FormVar<Tfrmcustomer> frmcustomer;

namespace {

// One grid column. A "|" in the title separates the levels of a grouped heading, so neighbours
// with the same leading part belong under one heading. "@S" and "@M" stand for the two long texts
// below and are filled in by expandTitle.
struct GridCol {
    const char* field;
    const char* title;
    int width;
};

const char kSample[] = "Sample Process Days (pre-production stage)";
const char kMaterial[] = "Mat'l Process Days (incl lab dip to bulk s/s app)";

// The cycle-time grid, in the order of its columns.
const GridCol kCycleCols[] = {
    {"grp", "Div", 36},
    {"cust", "Transit Dest. Code", 70},
    {"dseq", "S21\r\nDel.\r\nSEQ#", 40},
    {"act", "Active", 40},
    {"fcust", "Customer Name", 110},
    {"cgrp", "CP Booking", 80},
    {"pgrp", "Cust's Proj Code", 60},
    {"sewbond", "Stitching / Bonding", 70},
    {"addr", "Country", 60},
    {"agt", "Agent", 90},
    {"lst2", "Brand Code", 60},
    {"lst2d", "Brand Name", 100},
    {"tplant", "Factory", 46},
    {"etd", "Incoterms", 70},
    {"aetd", "Payment Terms", 110},
    {"osp", "Acceptable overship %", 70},
    {"portl", "Port of Loading (Ocean)", 70},
    {"portl1", "Port of Loading (Air)", 70},
    {"ordday", "Order Enquiry to Order Confirm (days)|Initial", 56},
    {"ordday_r", "Order Enquiry to Order Confirm (days)|Flow / Repeat", 56},
    {"ab2", "@S| ", 28},
    {"psp1", "@S|(Working days)|Initial", 56},
    {"psp1_r", "@S|(Working days)|Flow / Repeat", 56},
    {"psp2", "@S|(Calendar days)|Initial", 56},
    {"psp2_r", "@S|(Calendar days)|Flow / Repeat", 56},
    {"ab3", "@M| ", 28},
    {"mpur1", "@M|(Working days)|Initial", 56},
    {"mpur1_r", "@M|(Working days)|Flow / Repeat", 56},
    {"mpur2", "@M|(Calendar days)|Initial", 56},
    {"mpur2_r", "@M|(Calendar days)|Flow / Repeat", 56},
    {"frst", "CWO's 1st Station vs FW Start CT *|Initial", 56},
    {"frst_r", "CWO's 1st Station vs FW Start CT *|Flow / Repeat", 56},
    {"lstr", "CWO's FW vs LW Start CT *|Initial", 56},
    {"lstr_r", "CWO's FW vs LW Start CT *|Flow / Repeat", 56},
    {"pmth", "Packing Method", 60},
    {"bzny", "Last Round Packing (Ctn) Hours", 60},
    {"bzjs", "Re-packing (after AQL)|Hours", 50},
    {"iratio", "Re-packing (after AQL)|Ratio", 50},
    {"lport", "Transit Mode - Ocean(LCL)|Port of Discharge", 70},
    {"exfwk", "Transit Mode - Ocean(LCL)|CWO Ex-fty|Day", 46},
    {"exftm", "Transit Mode - Ocean(LCL)|CWO Ex-fty|Time", 46},
    {"cjswk", "Transit Mode - Ocean(LCL)|Closing|Day", 46},
    {"cjssj", "Transit Mode - Ocean(LCL)|Closing|Time", 46},
    {"lmth", "Transit Mode - Ocean(LCL)|SO's Del Date", 56},
    {"ttime", "Transit Mode - Ocean(LCL)|Transit CT (Days)", 56},
    {"exfwk1", "Transit Mode - Ocean(FCL)|CWO Ex-fty|Day", 46},
    {"exftm1", "Transit Mode - Ocean(FCL)|CWO Ex-fty|Time", 46},
    {"cjswk1", "Transit Mode - Ocean(FCL)|Closing|Day", 46},
    {"cjssj1", "Transit Mode - Ocean(FCL)|Closing|Time", 46},
    {"aetd1", "Transit Mode - Ocean(FCL)|SO's Del Date", 56},
    {"ttime1", "Transit Mode - Ocean(FCL)|Transit CT (Days)", 56},
    {"alport", "Transit Mode - Air|Port of discharge", 70},
    {"aexfwk", "Transit Mode - Air|CWO Ex-fty|Day", 46},
    {"aexftm", "Transit Mode - Air|CWO Ex-fty|Time", 46},
    {"acjswk", "Transit Mode - Air|Closing|Day", 46},
    {"acjssj", "Transit Mode - Air|Closing|Time", 46},
    {"etd1", "Transit Mode - Air|SO's Del Date", 56},
    {"attime", "Transit Mode - Air|Transit CT (Days)", 56},
    {"t3ct", "T3  vs Del CT", 56},
    {"attime1", "CWO's T3 vs Ex-fty Date CT", 56},
    {"exfday", "WO's Ex-fty vs Del CT", 56},
    {"yszq1", "Def. Std of 1st CWO's FW Start vs Ex-fty Date CT *|Initial", 56},
    {"yszq1_r", "Def. Std of 1st CWO's FW Start vs Ex-fty Date CT *|Flow / Repeat", 56},
    {"yszq01", "Def. Std of 1st CWO's FW Start vs Ex-fty Date CT|(Calendar days)|Initial", 56},
    {"yszq01_r", "Def. Std of 1st CWO's FW Start vs Ex-fty Date CT|(Calendar days)|Flow / Repeat", 56},
    {"itime", "Def Std 1st CWO's 1st  Station vs Ex-fty Date CT", 66},
    {"sdue", "Def Std 1st CWO's 1st  Station vs Del. Date CT", 66},
    {"sp1", "Sample Process Days (production stage)|Initial", 56},
    {"sp1_r", "Sample Process Days (production stage)|Flow / Repeat", 56},
    {"tct1", "Total CT|(Working days)|Initial", 56},
    {"tct1_r", "Total CT|(Working days)|Flow / Repeat", 56},
    {"tct2", "Total CT|(Calendar days)|Initial", 56},
    {"tct2_r", "Total CT|(Calendar days)|Flow / Repeat", 56},
    {"rqty", "Total Qty of 1st CWO|Initial", 60},
    {"rqty1", "Total Qty of 1st CWO|Flow / Repeat", 60},
    {"rline", "TTL Lines need", 50},
    {"itdt", "SO Del date is based on IT Date or AC Date|Incoterms' Transit Date (IT Date)", 70},
    {"acdt", "SO Del date is based on IT Date or AC Date|At Consolidator Date (AC Date)", 70},
    {"dtdiff", "SO Del date is based on IT Date or AC Date|Days Diff (Del date vs Transit date)", 70},
};

// aetd and etd are listed although setupContactGrid hides them; it looks both up by field name, so
// they must stay here.
const GridCol kContactCols[] = {
    {"grp", "Div", 40},
    {"sales", "Sales Manager", 90},
    {"pgrp", "Project Code", 70},
    {"fcust", "End Customer", 120},
    {"agt", "Agent", 100},
    {"addr", "Country", 60},
    {"cont1", "Contact|English", 100},
    {"cont2", "Contact|Chinese", 80},
    {"addr1", "Address|English", 180},
    {"addr2", "Address|Chinese", 140},
    {"cont3", "Email", 150},
    {"cell", "Mobile Phone", 100},
    {"tel1", "Telephone|Direct Line", 100},
    {"tel2", "Telephone|2nd", 100},
    {"fax", "Fax", 100},
    {"aetd", "Payment Terms", 100},
    {"etd", "Incoterms", 80},
    {"crtdt", "Create Date", 80},
};

// fits and sizs carry the sort order that Query1's index uses; setupSizeGrid hides both columns.
const GridCol kSizeCols[] = {
    {"cust", "Transit Dest. Code", 80},
    {"ptyp", "Products Type", 70},
    {"lst2", "Brand|Code", 50},
    {"lst2d", "Brand|Name", 120},
    {"flag6", "Products Category", 70},
    {"pcol", "Color Code", 60},
    {"fits", "杯順序", 50},
    {"sizs", "晒士順序", 50},
    {"dsiz", "Size", 60},
    {"qtor", "Ratio %", 60},
};

// Titles are read as UTF-8 because some hold Chinese text. "@M|(Working days)|Initial" becomes the
// material text followed by the same two lower levels.
QString expandTitle(const char* title)
{
    QString t = QString::fromUtf8(title);
    t.replace(QStringLiteral("@S"), QLatin1String(kSample));
    t.replace(QStringLiteral("@M"), QLatin1String(kMaterial));
    return t;
}

// Taking the array by reference lets the compiler deduce its length, so a table can grow without a
// count to update. Columns are added in table order, which the frozen column counts depend on.
template <std::size_t N>
void addColumns(DataGrid* g, const GridCol (&cols)[N])
{
    for (const GridCol& c : cols)
        g->addColumn(QLatin1String(c.field), expandTitle(c.title), c.width);
}

// Columns copied by "Copy" and how an empty value is copied.
const char* const kCopiedTexts[] = {"cust", "fcust", "pgrp", "addr", "agt", "lst2", "lst2d", "tplant", "portl",
                                    "iratio", "lport", "lmth", "exfwk", "exftm", "cjswk", "cjssj", "alport",
                                    "aexfwk", "aexftm", "acjswk", "acjssj", "sdue", "pmth", "etd", "aetd", "grp"};
// An empty one is copied as 0. yszq is copied although the cycle grid has no column for it.
const char* const kCopiedNumbers[] = {"frst", "lstr", "ttime", "attime", "exfday", "itime", "yszq"};
const char* const kCopiedFlags[] = {"act", "ab2", "ab3"};

} // namespace

// Builds data sets, hooks, grids, filters and menu in that order: the grids need their data
// sources, and the signals are connected after the starting values are set. Nothing is read into
// the cycle list here or in FormShow; a filter change opens it.
Tfrmcustomer::Tfrmcustomer(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmcustomer)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    Query3 = FormKit::dataSet(this, "Query3");
    Query10 = FormKit::dataSet(this, "Query10");
    qry_details = FormKit::dataSet(this, "qry_details");
    DataSource4 = FormKit::dataSource(this, "DataSource4", qry_details);

    Query1->setIndexFieldNames(QStringLiteral("cust;lst2;pcol;fits;sizs"));
    Query2->setIndexFieldNames(QStringLiteral("grp;agt;cust;fcust;tplant;pmth;lport"));
    qry_details->setIndexFieldNames(QStringLiteral("grp;fcust;agt"));

    Query2->AfterOpen = [this](ClientDataSet& d) { Query2AfterOpen(d); };
    Query2->OnNewRecord = [this](ClientDataSet& d) { Query2NewRecord(d); };
    // Noted before the post, because the data set is no longer in Insert state when AfterPost
    // runs, and the save must know whether to insert or update.
    Query2->BeforePost = [this](ClientDataSet& d) { wasInsert2_ = d.State() == DataSetState::Insert; };
    Query2->AfterPost = [this](ClientDataSet& d) { Query2AfterPost(d); };
    qry_details->OnNewRecord = [this](ClientDataSet& d) { qry_detailsNewRecord(d); };
    qry_details->BeforePost = [this](ClientDataSet& d) { wasInsertDetails_ = d.State() == DataSetState::Insert; };
    qry_details->AfterPost = [this](ClientDataSet& d) { qry_detailsAfterPost(d); };

    setupCycleGrid();
    setupContactGrid();
    setupSizeGrid();

    // Filters of the Cycle Time page.
    ui->ComboBox3->addItems({QStringLiteral("SL"), QStringLiteral("RX"), QStringLiteral("CL")});
    ui->ComboBox4->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")});
    // The casts give the braced list a single element type, which the loop needs.
    for (QComboBox* c : {static_cast<QComboBox*>(ui->ComboBox2), static_cast<QComboBox*>(ui->ComboBox3),
                         static_cast<QComboBox*>(ui->ComboBox4), static_cast<QComboBox*>(ui->ComboBox5), ui->ComboBox7}) {
        // Typed filter text is not added to the list of choices. Index and text are cleared before
        // the connect below, so building the form does not start a query.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        connect(c, &QComboBox::currentTextChanged, this, [this] { guarded(this, [&] { ComboBox2Change(); }); });
    }
    ui->xh1->setItems({QStringLiteral("All"), QStringLiteral("Active"), QStringLiteral("Inactive")});
    {
        // Starts on "Active" (index 1) with no change signal sent. cycleFilter passes this index
        // on as the status.
        const QSignalBlocker b(ui->xh1);
        ui->xh1->setItemIndex(1);
    }
    connect(ui->xh1, &RadioGroup::itemIndexChanged, this, [this] { guarded(this, [&] { ComboBox2Change(); }); });

    // Size Ratio page.
    ui->ComboBox1->setInsertPolicy(QComboBox::InsertAlphabetically);
    ui->ComboBox1->setEditText(QString());
    // textActivated covers picks from the list and textEdited covers typing. Neither fires when
    // code sets the text, so fillPickLists can put the old text back without reloading the size
    // ratios.
    connect(ui->ComboBox1, &QComboBox::textActivated, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });
    // lineEdit() is null when the box is not editable.
    if (QLineEdit* e = ui->ComboBox1->lineEdit())
        connect(e, &QLineEdit::textEdited, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });
    ui->ComboBox6->addItems({QStringLiteral("SL"), QStringLiteral("GG"), QStringLiteral("RX"), QStringLiteral("CL")});
    ui->ComboBox6->setEditText(QStringLiteral("SL"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    SHVbyCustStyles1 = PopupMenu1->addAction(QStringLiteral("SHV by Cust Style(s)"));
    SHVbyCustStyles1->setObjectName(QStringLiteral("SHVbyCustStyles1"));
    SHVbyCustStyles1->setVisible(false);
    Copy1 = PopupMenu1->addAction(QStringLiteral("Copy"));
    Copy1->setObjectName(QStringLiteral("Copy1"));
    ui->DBGridEh2->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the point in viewport coordinates, so it is mapped from the viewport;
    // mapping from the grid itself would shift the menu by the header and frame.
    connect(ui->DBGridEh2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(ui->DBGridEh2->viewport()->mapToGlobal(p)); });

    // Handlers are paired with object names, so the two menu actions had to be named before this
    // call. A control renamed in the form needs the same change here.
    FormKit::wire(this, {{"BitBtn3", &Tfrmcustomer::BitBtn3Click},
                         {"BitBtn4", &Tfrmcustomer::BitBtn4Click},
                         {"BitBtn5", &Tfrmcustomer::BitBtn5Click},
                         {"BitBtn6", &Tfrmcustomer::BitBtn6Click},
                         {"BitBtn7", &Tfrmcustomer::BitBtn7Click},
                         {"BitBtn9", &Tfrmcustomer::BitBtn9Click},
                         {"BitBtn13", &Tfrmcustomer::BitBtn13Click},
                         {"BitBtn14", &Tfrmcustomer::BitBtn14Click},
                         {"Copy1", &Tfrmcustomer::Copy1Click},
                         {"SHVbyCustStyles1", &Tfrmcustomer::SHVbyCustStyles1Click},
                         {"BitBtn16", &Tfrmcustomer::BitBtn16Click},
                         {"BitBtn18", &Tfrmcustomer::BitBtn18Click},
                         {"BitBtn19", &Tfrmcustomer::BitBtn19Click},
                         {"BitBtn20", &Tfrmcustomer::BitBtn20Click},
                         {"BitBtn11", &Tfrmcustomer::BitBtn11Click},
                         {"BitBtn1", &Tfrmcustomer::BitBtn1Click},
                         {"BitBtn2", &Tfrmcustomer::BitBtn2Click},
                         {"BitBtn8", &Tfrmcustomer::BitBtn8Click},
                         {"BitBtn10", &Tfrmcustomer::BitBtn10Click}});
    for (const char* exit : {"BitBtn12", "BitBtn21", "BitBtn22"})
        FormKit::wireClose(this, exit);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { guarded(this, [&] { PageControl1Change(); }); });

    UsageLog::attach(this, QStringLiteral("Talvex - Customer Profile"), UsageLog::NoEndStamp);
}

Tfrmcustomer::~Tfrmcustomer()
{
    delete ui;
}

void Tfrmcustomer::setupCycleGrid()
{
    // The columns must be added before the settings that follow, since those look columns up by
    // field name. beginUpdate and endUpdate enclose the whole set-up.
    DataGrid* g = ui->DBGridEh2;
    g->setDataSource(DataSource2);
    g->beginUpdate();
    addColumns(g, kCycleCols);
    for (const char* f : {"act", "ab2", "ab3", "itdt", "acdt"})
        g->column(QLatin1String(f)).setCheckBox(true);
    GridColumn& cgrp = g->column(QStringLiteral("cgrp"));
    cgrp.setPickList({QStringLiteral("Category 1"), QStringLiteral("Category 2"), QStringLiteral("Category 3")});
    cgrp.setTitleHint(QStringLiteral("Category 1   ( Buyer booked capacity )\n"
                                     "Category 2   ( Quorin internal estimation based on previous performance )\n"
                                     "Category 3   ( No capacity booking, just by order )"));
    g->column(QStringLiteral("sewbond")).setPickList({QStringLiteral("Stitching"), QStringLiteral("Bonding")});
    g->column(QStringLiteral("t3ct")).setDisplayFormat(QStringLiteral("#,0.0"));
    g->column(QStringLiteral("attime1")).setDisplayFormat(QStringLiteral("#0.0"));
    const QColor salmon(0xFF, 0xA0, 0x7A), yellow(0xFF, 0xFF, 0xE0);
    for (const char* f : {"frst", "lstr", "t3ct", "attime1", "exfday", "yszq1", "itime", "sdue"})
        g->column(QLatin1String(f)).setColor(salmon);
    for (const char* f : {"tct1", "tct1_r", "tct2", "tct2_r"})
        g->column(QLatin1String(f)).setColor(yellow);
    // querypspchange works these totals out from other fields, so a typed value would be
    // overwritten at the next change of one of them.
    g->column(QStringLiteral("tct1")).setReadOnly(true);
    g->column(QStringLiteral("tct2")).setReadOnly(true);
    // Rows are deleted with BitBtn6, which asks for confirmation first.
    g->setAllowDelete(false);
    // Keeps the columns from grp to cgrp in view while scrolling sideways. Adding or moving a
    // column among the first six changes which ones stay.
    g->setFrozenCols(6);
    g->setTitleHeightLines(3);
    g->endUpdate();
}

void Tfrmcustomer::setupContactGrid()
{
    DataGrid* g = ui->cxGrid1;
    g->setDataSource(DataSource4);
    g->beginUpdate();
    addColumns(g, kContactCols);
    g->column(QStringLiteral("aetd")).setVisible(false);
    g->column(QStringLiteral("etd")).setVisible(false);
    g->column(QStringLiteral("crtdt")).setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    g->setAllowDelete(false);
    // Freezes grp, sales, pgrp and fcust.
    g->setFrozenCols(4);
    g->setTitleHeightLines(2);
    g->endUpdate();
}

void Tfrmcustomer::setupSizeGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    addColumns(g, kSizeCols);
    g->column(QStringLiteral("fits")).setVisible(false);
    g->column(QStringLiteral("sizs")).setVisible(false);
    g->column(QStringLiteral("qtor")).setDisplayFormat(QStringLiteral("0.00"));
    // The size ratios are for viewing only: Query1 has no save hooks in this form, unlike the
    // other two data sets.
    g->setReadOnly(true);
    g->setExistingRowsOnly();
    g->endUpdate();
}

// ---------------------------------------------------------------- opening

void Tfrmcustomer::FormShow()
{
    guarded(this, [&] {
        fillPickLists();
        applyRight();
    });
}

void Tfrmcustomer::fillPickLists()
{
    // Read once and used for two boxes; the other two boxes each run their own query on Query3.
    const QStringList active = md::readList(*Query3, customer_sql::sql("activeCustomers"));
    for (QComboBox* c : {static_cast<QComboBox*>(ui->ComboBox1), static_cast<QComboBox*>(ui->ComboBox2),
                         static_cast<QComboBox*>(ui->ComboBox5), ui->ComboBox7}) {
        // Clearing and refilling would otherwise send text changes, and each would run
        // ComboBox2Change and reopen the cycle list.
        const QSignalBlocker b(c);
        // clear() also empties the edit text, so what the user had entered is kept and put back
        // after the refill. Index -1 means that no list entry counts as chosen.
        const QString text = c->currentText();
        c->clear();
        if (c == ui->ComboBox1 || c == ui->ComboBox2)
            c->addItems(active);
        else if (c == ui->ComboBox5)
            c->addItems(md::readList(*Query3, customer_sql::sql("projectCodes")));
        else
            c->addItems(md::readList(*Query3, customer_sql::sql("customerNames")));
        c->setCurrentIndex(-1);
        c->setEditText(text);
    }
    ui->ComboBox1->model()->sort(0);
}

void Tfrmcustomer::applyRight()
{
    // The right is read when the form is shown and kept in writable_, which the add, copy and
    // delete handlers test again. It is set on both the grids and the data sets, because those
    // handlers work on the data sets directly, where a read-only grid would not stop them.
    writable_ = customer::canWrite();
    ui->DBGridEh2->setReadOnly(!writable_);
    ui->DBGridEh2->setAllowInsert(writable_);
    ui->DBGridEh2->setAllowAppend(writable_);
    ui->cxGrid1->setReadOnly(!writable_);
    ui->cxGrid1->setAllowInsert(writable_);
    ui->cxGrid1->setAllowAppend(writable_);
    Query2->CanModify = writable_;
    qry_details->CanModify = writable_;
    // Copy and delete for cycle times, add and delete for contacts.
    for (QWidget* b : {static_cast<QWidget*>(ui->BitBtn5), static_cast<QWidget*>(ui->BitBtn6),
                       static_cast<QWidget*>(ui->BitBtn19), static_cast<QWidget*>(ui->BitBtn20)})
        b->setEnabled(writable_);
}

void Tfrmcustomer::FormClose(CloseAction& action)
{
    // The form is freed on closing rather than hidden, and the two report forms are released with
    // it so that they do not outlive it.
    action = CloseAction::Free;
    sah::releaseSalesReportForm();
    sah::releaseGaiReportForm();
}

void Tfrmcustomer::PageControl1Change()
{
    // Contacts and sizes are read when their page is opened, and read again on each return to it.
    // Any other page keeps the rows it has.
    QWidget* page = ui->PageControl1->currentWidget();
    if (page == ui->TabSheet1)
        Query1->OpenWith(customer_sql::sql("sizeRatios"));
    else if (page == ui->TabSheet3)
        qry_details->OpenWith(customer_sql::sql("contacts"));
}

// ---------------------------------------------------------------- cycle times

customer::CycleFilter Tfrmcustomer::cycleFilter() const
{
    // Texts are passed as they stand in the boxes, whether picked or typed, and an empty one stays
    // empty. The preview dialog reads the same filter, so its check for a name or division sees
    // what the user sees here.
    customer::CycleFilter f;
    f.status = ui->xh1->ItemIndex();
    f.cust = ui->ComboBox2->currentText();
    f.factory = ui->ComboBox3->currentText();
    f.division = ui->ComboBox4->currentText();
    f.project = ui->ComboBox5->currentText();
    f.name = ui->ComboBox7->currentText();
    return f;
}

void Tfrmcustomer::ComboBox2Change()
{
    // Settles a row still being edited before the reopen replaces the rows under it.
    if (Query2->Active())
        Query2->CheckBrowseMode();
    customer::openCycleTimes(*Query2, cycleFilter());
}

void Tfrmcustomer::Query2AfterOpen(ClientDataSet& ds)
{
    // Set in AfterOpen, when the fields are there to be found. Query2NewRecord fills all four, so
    // a fresh row does not start with nulls in them.
    for (const char* f : {"cust", "lst2", "tplant", "pmth"})
        ds.FieldByName(QLatin1String(f))->Required = true;
    // The trigger list must leave out the four totals: querypspchange writes them, and a change
    // hook on one would call it again from within itself.
    for (const QString& f : customer::totalsTriggers())
        ds.FieldByName(f)->OnChange = [this](Field& fld) { querypspchange(fld); };
}

void Tfrmcustomer::Query2NewRecord(ClientDataSet& ds)
{
    auto set = [&](const char* f, const QVariant& v) { ds.FieldByName(QLatin1String(f))->setValue(v); };
    set("seq", md::nextKey(*Query3, customer_sql::sql("exftyMaxSeq")));
    set("cust", QStringLiteral(" "));
    set("lst2", QStringLiteral(" "));
    set("lst2d", QStringLiteral(" "));
    set("pmth", QStringLiteral("SOLID"));
    set("tplant", QStringLiteral("SL"));
    set("rline", 1);
    set("itdt", 0);
    set("acdt", 0);
    set("dtdiff", 0);
}

void Tfrmcustomer::querypspchange(Field&)
{
    // All four totals are worked out afresh from the whole row, whichever field changed, so the
    // handler ignores its argument. For each kind of order, initial and repeat (_r), there is one
    // total in working days and one in calendar days.
    const customer::CycleTotals t = customer::cycleTotals(RowOf(*Query2));
    Query2->FieldByName(QStringLiteral("tct1"))->setAsFloat(t.tct1);
    Query2->FieldByName(QStringLiteral("tct2"))->setAsFloat(t.tct2);
    Query2->FieldByName(QStringLiteral("tct1_r"))->setAsFloat(t.tct1_r);
    Query2->FieldByName(QStringLiteral("tct2_r"))->setAsFloat(t.tct2_r);
}

void Tfrmcustomer::Query2AfterPost(ClientDataSet& ds)
{
    // Covers both new and changed rows, told apart by the flag from BeforePost. Anything but a
    // successful insert ends here, so the re-read below is done for new rows only.
    const SaveOutcome o = customer::saveRow({&customer::exftyWrite(), &ds, Query3, wasInsert2_});
    if (o != SaveOutcome::Inserted)
        return;
    // The list row takes what the insert wrote, so that saving it again
    // writes the same values (the empty ticks were written as set).
    Query3->OpenWith(customer_sql::sql("exftyRow"), {ds.FieldByName(QStringLiteral("seq"))->AsInteger()});
    // If the row is not found, the list keeps the values as entered. An Edit and Post here would
    // run this hook again, so the values go in through RefreshCurrentValues.
    if (!Query3->IsEmpty())
        ds.RefreshCurrentValues(RowOf(*Query3));
    // Leaves the shared work set closed for its next user.
    Query3->Close();
}

void Tfrmcustomer::BitBtn3Click()
{
    // The write to the database follows from the post, through the BeforePost and AfterPost hooks.
    FormKit::postRow(*Query2);
}

void Tfrmcustomer::BitBtn5Click()
{
    // Copies the current row into a new one on the client, field by field, and saves it by
    // posting. Only the fields in the three lists and bzjs are taken over.
    if (!writable_ || !Query2->Active() || Query2->IsEmpty())
        return;
    Query2->CheckBrowseMode();
    // The values must be taken before Append, which makes the new blank row the current one.
    const QVariantMap src = RowOf(*Query2);
    // Null, unknown and empty values all count as missing and get the default of their list: a
    // space for texts, 0 for numbers.
    auto has = [&](const char* f) {
        const QVariant v = src.value(QLatin1String(f));
        return v.isValid() && !v.isNull() && !v.toString().isEmpty();
    };
    Query2->Append();
    auto set = [&](const char* f, const QVariant& v) { Query2->FieldByName(QLatin1String(f))->setValue(v); };
    for (const char* f : kCopiedTexts)
        set(f, has(f) ? src.value(QLatin1String(f)) : QVariant(QStringLiteral(" ")));
    for (const char* f : kCopiedNumbers)
        set(f, has(f) ? src.value(QLatin1String(f)) : QVariant(0.0));
    set("bzjs", has("bzjs") ? src.value(QStringLiteral("bzjs")) : QVariant(12.0));
    // Any nonzero value is stored as 1 and a missing one as 0, so a 2 in the source becomes 1 in
    // the copy.
    for (const char* f : kCopiedFlags)
        set(f, has(f) && src.value(QLatin1String(f)).toInt() != 0 ? 1 : 0);
    // Posting saves the copy as an insert. seq is in none of the lists, so the copy keeps the new
    // key from Query2NewRecord, along with defaults such as rline = 1.
    Query2->Post();
}

void Tfrmcustomer::Copy1Click()
{
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    // Settled first, so that the statement below works on the row as saved.
    Query2->CheckBrowseMode();
    WaitCursor wait(CursorKind::SQLWait);
    // Here the copying is done by the database, which gets only the plant and seq of the source
    // row. The list is therefore reopened afterwards, and the copy shows up only if it matches the
    // current filters.
    Query3->ExecuteWith(customer_sql::sql("customerCopy"),
                        {Query2->FieldByName(QStringLiteral("tplant"))->AsString(),
                         Query2->FieldByName(QStringLiteral("seq"))->AsInteger()});
    ComboBox2Change();
}

void Tfrmcustomer::BitBtn6Click()
{
    // Tested again although applyRight disables the button, so the delete does not depend on the
    // state of the control.
    if (!writable_)
        return;
    md::confirmAndDeleteBySeq(*Query2, *Query3, "cust_exfty", QStringLiteral("Delete this record?"));
}

// The current cycle-time row's value of a column ("" without a row).
static QString currentValue(ClientDataSet* q, const char* field)
{
    if (!q->Active() || q->IsEmpty())
        return QString();
    return q->FieldByName(QLatin1String(field))->AsString();
}

void Tfrmcustomer::BitBtn7Click()
{
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmshv_cust, o, [this](Tfrmshv_cust& f) {
        // This form takes the customer first and the plant third, while the budget, index and
        // ratio forms take the plant first. All four are strings, so a swap would compile.
        f.openFor(currentValue(Query2, "cust"), currentValue(Query2, "lst2"), currentValue(Query2, "tplant"),
                  currentValue(Query2, "lst2d"));
    });
}

void Tfrmcustomer::BitBtn9Click()
{
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    const QString plant = currentValue(Query2, "tplant"), cust = currentValue(Query2, "cust");
    // Run before the form opens, because the form reads its rows as soon as openFor is called.
    Query3->ExecuteWith(customer_sql::sql("getCustBudge"), {plant, cust});
    QStringList years;
    Query3->OpenWith(customer_sql::sql("budgetYears"));
    // Four entries are added even when the query returns no row, as openFor titles four pairs of
    // columns; the missing years are then blank.
    for (int i = 1; i <= 4; ++i)
        years << (Query3->IsEmpty() ? QString() : Query3->FieldByName(QStringLiteral("y%1").arg(i))->AsString());
    Query3->Close();
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmcust_budge, o, [&](Tfrmcust_budge& f) { f.openFor(plant, cust, years); });
}

void Tfrmcustomer::BitBtn13Click()
{
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    const QString plant = currentValue(Query2, "tplant"), cust = currentValue(Query2, "cust");
    // As with the budgets, the statement runs first and the form reads its row afterwards.
    Query3->ExecuteWith(customer_sql::sql("getMatIndex"), {plant, cust});
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmcust_matindex, o, [&](Tfrmcust_matindex& f) { f.openFor(plant, cust, QDate::currentDate().year()); });
}

void Tfrmcustomer::BitBtn14Click()
{
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmcust_qtyratio, o, [this](Tfrmcust_qtyratio& f) {
        // Passes the project code where the budget and index forms get the customer code, because
        // the ratios are kept by project.
        f.openFor(currentValue(Query2, "tplant"), currentValue(Query2, "pgrp"));
    });
}

// ---------------------------------------------------------------- contacts

void Tfrmcustomer::qry_detailsNewRecord(ClientDataSet& ds)
{
    // The key is looked up through Query3, as qry_details itself is in the middle of an insert.
    ds.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query3, customer_sql::sql("contactMaxSeq")));
}

void Tfrmcustomer::qry_detailsAfterPost(ClientDataSet& ds)
{
    // Unlike the cycle times, a new contact is not read back after the insert, so the list keeps
    // the values as entered.
    customer::saveRow({&customer::contactWrite(), &ds, Query3, wasInsertDetails_});
}

void Tfrmcustomer::BitBtn16Click()
{
    FormKit::postRow(*qry_details);
}

void Tfrmcustomer::BitBtn19Click()
{
    if (!writable_)
        return;
    // The button may be used before the contacts page has loaded its rows, and a row can be
    // appended only to an open data set.
    if (!qry_details->Active())
        qry_details->OpenWith(customer_sql::sql("contacts"));
    FormKit::appendRow(*ui->cxGrid1, *qry_details);
}

void Tfrmcustomer::BitBtn20Click()
{
    if (!writable_)
        return;
    // The delete goes by the seq of the current contact, with Query3 doing the work.
    md::confirmAndDeleteBySeq(*qry_details, *Query3, "cust_detail", QStringLiteral("Delete this record?"));
}

void Tfrmcustomer::BitBtn18Click()
{
    ExportDataGrid(this, ui->cxGrid1, QStringLiteral("Save As"), QStringLiteral("*.xlsx|*.xlsx"), QStringLiteral("xlsx"));
}

// ---------------------------------------------------------------- size ratios

void Tfrmcustomer::ComboBox1Change()
{
    // Runs for each typed character as well as for a pick, so the statement is also run with
    // half-typed codes.
    Query1->OpenWith(customer_sql::sql("sizeRatiosOf"), {ui->ComboBox1->currentText()});
}

void Tfrmcustomer::BitBtn11Click()
{
    // The box shows short factory codes, which plantOf turns into the value that the form expects.
    // The customer text is passed on even when it is empty.
    const QString plant = customer::plantOf(ui->ComboBox6->currentText());
    const QString cust = ui->ComboBox1->currentText();
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmprojeff_cust, o, [&](Tfrmprojeff_cust& f) { f.openFor(plant, cust); });
}

// ---------------------------------------------------------------- prints

void Tfrmcustomer::BitBtn4Click()
{
    if (!Query2->Active())
        return;
    // An edit under way is posted first, so that its values are saved before a print is chosen.
    if (Query2->State() == DataSetState::Edit)
        Query2->Post();
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    // No values are handed over: the dialog comes back through frmcustomer for the filters and the
    // print methods, so this form must still be open when Preview is pressed.
    OpenForm(frmcustct, o);
}
