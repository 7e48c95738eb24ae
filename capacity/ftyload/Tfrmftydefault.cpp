/*
 * Lets the user edit the default capacity figures of production lines and keeps the dependent
 * figures in step. A choice in the tree leads to show_data, which refreshes the data and opens the
 * rows in Query1; each open attaches the field handlers again. From there a change runs down a
 * chain: customer or product code sets the adaptability, that re-reads the reference figures, and
 * these set the defaults from which the capacity follows. Query2 and ROQuery1 are shared helpers,
 * closed after each read. Posting a row saves it, and the reference dialog writes into the current
 * row through frmftydefault.
 */
#include "capacity/ftyload/Tfrmftydefault.h"
#include "ui_Tfrmftydefault.h"
#include "ui_Tfrmftydefault_ref.h"

#include "capacity/capacitygrid.h"
#include "capacity/ftyload/ftyload.h"
#include "capacity/ftyload/ftyload_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/format/formatting.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDate>
#include <QDateTime>
#include <QPushButton>

FormVar<Tfrmftydefault> frmftydefault;
FormVar<Tfrmftydefault_ref> frmftydefault_ref;

namespace {
const QColor kReadOnlyShade(236, 239, 203);   // 13365228

// The entries marked true are the line's identity, the reference figures and the output capacity,
// which the program fills. Every field with a change handler is among those marked false, so
// typing into it starts the recalculation.
const CapacityGrid::Column kColumns[] = {
    {"TPLANT", "Factory", true, ""},
    {"TSHOP", "Workshop", true, ""},
    {"PLINE", "Line", true, ""},
    {"CUST", "Customer", false, ""},
    {"FLAG6", "Prod Code", false, ""},
    {"ADPT", "Adaptability", false, "0.00"},
    {"REFDT1", "Reference|From", true, ""},
    {"REFDT2", "Reference|To", true, ""},
    {"REFWF", "Reference|WF", true, "#0.0"},
    {"REFSAH", "Reference|GSD SAH", true, "0.0000"},
    {"REFSAH1", "Reference|Actual SAH", true, "0.0000"},
    {"REFLST", "Reference|Capacity Lost %", true, "0.00"},
    {"REFEFF", "Reference|Eff%", true, "0.00"},
    {"SECT", "Sect Hrs", false, "#0"},
    {"YR", "Default|Year", false, ""},
    {"WK", "Default|Week", false, ""},
    {"WF", "Default|WF", false, "#0"},
    {"PSAH", "Default|SAH", false, "0.0000"},
    {"PLST", "Default|Capacity Utilization %", false, "0.00"},
    {"STYLES", "Default|# of Style", false, ""},
    {"WOS", "Default|# of WO", false, ""},
    {"PEFF", "Default|Eff%", false, "0.00"},
    {"PCAP", "Output Capacity (pcs)", true, "#0"},
    {"MR1", "Ratio|1", false, "0.00"},
    {"MR2", "Ratio|2", false, "0.00"},
};

// Turns a missing or null value into 0.0, so that the figures can be set and calculated with
// directly.
QVariant orZero(const QVariant& v) { return v.isValid() && !v.isNull() ? v : QVariant(0.0); }
}

Tfrmftydefault::Tfrmftydefault(QWidget* parent) : FtyLoadingView(parent), ui(new Ui::Tfrmftydefault)
{
    ui->setupUi(this);
    bindTop(ui->ComboBox1, ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3, ui->TreeView1, ui->DBGridEh1);
    query4 = FormKit::dataSet(this, "query4");
    Query5 = FormKit::dataSet(this, "Query5");
    Query6 = FormKit::dataSet(this, "Query6");
    Query1->LogChanges = true;

    DataGrid* g = ui->DBGridEh1;
    g->setExistingRowsOnly();
    g->beginUpdate();
    CapacityGrid::addColumns(g, kColumns, kReadOnlyShade);
    g->column(QStringLiteral("FLAG6")).setPickList({QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("U")});
    // The two ratio columns stay in the grid but are not shown.
    g->column(QStringLiteral("MR1")).setVisible(false);
    g->column(QStringLiteral("MR2")).setVisible(false);
    // The button on either date opens the same dialog, since the period is always chosen as a
    // whole. Setting handled tells the grid that the click has been dealt with.
    for (const char* f : {"REFDT1", "REFDT2"}) {
        GridColumn& col = g->column(QLatin1String(f));
        col.setEditButton(true);
        col.OnEditButtonClick = [this](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [&] { openReference(); });
        };
    }
    g->endUpdate();
    // A row is red while it has a default SAH but chgd is 0: psah 0.5 with chgd 0 is red, while
    // psah 0 or chgd 1 gives black. Query1Field2Change sets chgd to 0, so a row with freshly read
    // defaults turns red when a reference SAH was found.
    g->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& r, CellParams& p) {
        p.foreground = r.AsFloat(QStringLiteral("psah")) > 0 && r.AsInteger(QStringLiteral("chgd")) == 0 ? QColor(Qt::red)
                                                                                                           : QColor(Qt::black);
    };

    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    // Each post sends the row on to the database at once. UpdateOnly means that an existing row is
    // changed and none is inserted.
    Query1->AfterPost = [](ClientDataSet& ds) {
        RowSave save(ftyload::loadingWrite());
        save.data = &ds;
        save.saveAfterApply(SaveMode::UpdateOnly);
    };
    connectClicks(this, {{ui->BitBtn1, &Tfrmftydefault::BitBtn1Click},
                         {ui->BitBtn2, &Tfrmftydefault::BitBtn2Click},
                         {ui->BitBtn3, &Tfrmftydefault::BitBtn3Click}});
    connect(ui->BitBtn4, &QPushButton::clicked, this, [this] { Close(); });
    buildReport();
}

Tfrmftydefault::~Tfrmftydefault() { delete ui; }

void Tfrmftydefault::TreeView1Change()
{
    // Only a node at level 2 runs genLine, with the factory, the parent's text, its own text and
    // the year. It has to come before show_data, so that the rows opened there include its result.
    if (nodeLevel() == 2)
        ROQuery1->ExecuteWith(ftyload_sql::sql("genLine"), {factory(), nodeParentText(), nodeText(), year()});
    show_data();
}

// Runs updChanged before opening, so the grid shows the data as that statement leaves it.
void Tfrmftydefault::show_data()
{
    WaitCursor wait(CursorKind::SQLWait);
    ROQuery1->ExecuteWith(ftyload_sql::sql("updChanged"));
    openRows();
}

// Runs after each open of Query1. It refills the customer pick list for the chosen factory and
// connects the handlers that keep the row's figures consistent.
void Tfrmftydefault::Query1AfterOpen()
{
    Query2->OpenWith(ftyload_sql::sql("customers"), {factory()});
    QStringList custs;
    for (Query2->First(); !Query2->Eof(); Query2->Next())
        custs << Query2->Fields(0)->AsString();
    Query2->Close();
    ui->DBGridEh1->column(QStringLiteral("CUST")).setPickList(custs);
    // The fields are made anew on every open.
    for (const char* f : {"cust", "flag6"})
        Query1->FieldByName(QLatin1String(f))->OnChange = [this](Field& fl) { Query1Field1Change(fl); };
    // Adaptability has its own handler because it starts the re-read of the reference; the five
    // fields below only need the capacity worked out again.
    Query1->FieldByName(QStringLiteral("adpt"))->OnChange = [this](Field& fl) { Query1Field2Change(fl); };
    for (const char* f : {"sect", "wf", "psah", "plst", "peff"})
        Query1->FieldByName(QLatin1String(f))->OnChange = [this](Field& fl) { Query1FieldChange(fl); };
}

// Looks up the adaptability for the row's line, customer and product code. Without a row, or with
// a null value, 100 is taken. Setting adpt then leads on to Query1Field2Change, which is how a new
// customer also gets new reference figures.
void Tfrmftydefault::Query1Field1Change(Field&)
{
    Query2->OpenWith(ftyload_sql::sql("adaptability"),
                     {Query1->FieldByName(QStringLiteral("pline"))->AsString(),
                      Query1->FieldByName(QStringLiteral("cust"))->AsString(),
                      Query1->FieldByName(QStringLiteral("flag6"))->AsString()});
    double adpt = 100;
    if (!Query2->IsEmpty() && !Query2->Fields(0)->IsNull())
        adpt = Query2->Fields(0)->AsFloat();
    Query2->Close();
    Query1->FieldByName(QStringLiteral("adpt"))->setValue(adpt);
}

// The arguments are line, customer, product code, from and to, in that order. The results are
// copied into out before ROQuery1 is closed, so the caller does not depend on the query staying
// open.
bool Tfrmftydefault::readReference(const QVariantList& args, QVariantMap& out)
{
    ROQuery1->OpenWith(ftyload_sql::sql("lineCapacity"), args);
    const bool any = !ROQuery1->IsEmpty();
    // Figures become 0 when there is no row or the value is null. The dates below are left empty
    // instead, and the callers use that to tell whether there is a period to take over.
    for (const char* f : {"refsah", "refsah1", "reflst", "refeff", "refwf"})
        out[QLatin1String(f)] = any ? orZero(ROQuery1->FieldByName(QLatin1String(f))->Value()) : QVariant(0.0);
    for (const char* f : {"refdt1", "refdt2"})
        out[QLatin1String(f)] = any ? ROQuery1->FieldByName(QLatin1String(f))->Value() : QVariant();
    ROQuery1->Close();
    return any;
}

// Re-reads the reference figures over the row's own period and makes them the new defaults.
void Tfrmftydefault::Query1Field2Change(Field&)
{
    WaitCursor wait(CursorKind::SQLWait);
    const Field* d1 = Query1->FieldByName(QStringLiteral("refdt1"));
    const Field* d2 = Query1->FieldByName(QStringLiteral("refdt2"));
    const QDate today = QDate::currentDate();
    // Without a start date the period begins 183 days before 1 January of this year, which is 2
    // July of the previous year. Without an end date it runs to today.
    const QDate from = d1->IsNull() ? QDate(today.year(), 1, 1).addDays(-183) : d1->AsDateTime().date();
    const QDate to = d2->IsNull() ? today : d2->AsDateTime().date();
    QVariantMap ref;
    readReference({Query1->FieldByName(QStringLiteral("pline"))->AsString(),
                   Query1->FieldByName(QStringLiteral("cust"))->AsString(),
                   Query1->FieldByName(QStringLiteral("flag6"))->AsString(), from.toString(QStringLiteral("yyyy-MM-dd")),
                   to.toString(QStringLiteral("yyyy-MM-dd"))},
                  ref);
    // A period without rows keeps the row's own dates.
    if (ref.value(QStringLiteral("refdt1")).isValid() && !ref.value(QStringLiteral("refdt1")).isNull()) {
        Query1->FieldByName(QStringLiteral("refdt1"))->setValue(ref.value(QStringLiteral("refdt1")));
        Query1->FieldByName(QStringLiteral("refdt2"))->setValue(ref.value(QStringLiteral("refdt2")));
    }
    for (const char* f : {"refsah", "refsah1", "reflst", "refeff", "refwf"})
        Query1->FieldByName(QLatin1String(f))->setValue(ref.value(QLatin1String(f)));
    // Marks the defaults as not changed by hand, which the red colouring relies on.
    Query1->FieldByName(QStringLiteral("chgd"))->setValue(0);
    // The defaults come from the reference: GSD SAH for psah, the reference efficiency for peff
    // and a fixed 97 for the utilization. Each assignment triggers Query1FieldChange, so only
    // after the last one does the capacity rest on all three new values.
    Query1->FieldByName(QStringLiteral("psah"))->setValue(ref.value(QStringLiteral("refsah")));
    Query1->FieldByName(QStringLiteral("plst"))->setValue(97);
    Query1->FieldByName(QStringLiteral("peff"))->setValue(ref.value(QStringLiteral("refeff")));
}

// The field that changed is not looked at, because the capacity is worked out from the whole
// current row.
void Tfrmftydefault::Query1FieldChange(Field&) { ftyload::applyCapacity(*Query1); }

// Posting the row starts the AfterPost handler, which does the actual saving.
void Tfrmftydefault::BitBtn1Click() { FormKit::postRow(*Query1); }

// Only the current date and time is passed; the node chosen in the tree plays no part in the call.
void Tfrmftydefault::BitBtn2Click()
{
    ROQuery1->ExecuteWith(ftyload_sql::sql("confirm"), {QDateTime::currentDateTime()});
    ShowMessage(QStringLiteral("OK!"));
}

// Does nothing without a current row. The line name is bound to DataSource1 and follows the grid,
// while customer and product code are copied once and can be changed in the dialog. A row without
// a product code starts with "B", and the period starts as 1 January of this year to today.
void Tfrmftydefault::openReference()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    const QString cust = Query1->FieldByName(QStringLiteral("cust"))->AsString();
    const Field* f6 = Query1->FieldByName(QStringLiteral("flag6"));
    OpenForm(frmftydefault_ref, {FormOwner::None, ShowAs::Show, {}, false}, [&](Tfrmftydefault_ref& d) {
        d.ui->DBText1->setDataSource(DataSource1);
        d.ui->DBText1->setDataField(QStringLiteral("PLINE"));
        d.ui->ComboBox1->setCurrentText(cust);
        d.ui->ComboBox2->setCurrentText(f6->IsNull() ? QStringLiteral("B") : f6->AsString());
        d.ui->DateEdit1->setDate2(QDate(QDate::currentDate().year(), 1, 1));
        d.ui->DateEdit2->setDate2(QDate::currentDate());
    });
}

Tfrmftydefault_ref::Tfrmftydefault_ref(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmftydefault_ref)
{
    ui->setupUi(this);
    connectClicks(this, {{ui->BitBtn1, &Tfrmftydefault_ref::BitBtn1Click}});
}

Tfrmftydefault_ref::~Tfrmftydefault_ref() { delete ui; }

// Fetches the figures for the chosen period and stores them in the current row. Only the reference
// columns change; they have no change handlers, so the defaults and the output capacity stay as
// they are.
void Tfrmftydefault_ref::BitBtn1Click()
{
    // The dialog does not own the main form, which may be closed by now, so the form and its
    // current row are checked before use.
    Tfrmftydefault* f = frmftydefault;
    if (!f || !f->Query1->Active() || f->Query1->IsEmpty())
        return;
    WaitCursor wait(CursorKind::SQLWait);
    const QDate d1 = ui->DateEdit1->Date(), d2 = ui->DateEdit2->Date();
    QVariantMap ref;
    // An empty date is passed as null and not as an invalid date.
    f->readReference({ui->DBText1->text(), ui->ComboBox1->currentText(), ui->ComboBox2->currentText(),
                      IsEmptyDate(d1) ? QVariant() : QVariant(d1), IsEmptyDate(d2) ? QVariant() : QVariant(d2)},
                     ref);
    ClientDataSet* q = f->Query1;
    // A row already being edited keeps its pending entries, and they are posted together with the
    // new figures.
    if (q->State() == DataSetState::Browse)
        q->Edit();
    for (const char* n : {"refsah", "refsah1", "reflst", "refeff", "refwf"})
        q->FieldByName(QLatin1String(n))->setValue(ref.value(QLatin1String(n)));
    // A period without rows keeps the row's own dates.
    if (ref.value(QStringLiteral("refdt1")).isValid() && !ref.value(QStringLiteral("refdt1")).isNull()) {
        q->FieldByName(QStringLiteral("refdt1"))->setValue(ref.value(QStringLiteral("refdt1")));
        q->FieldByName(QStringLiteral("refdt2"))->setValue(ref.value(QStringLiteral("refdt2")));
    }
    // The post saves the row through AfterPost, so no separate press of Save is needed.
    q->Post();
    Close();
}
