/*
 * Opens four small windows beside the invoice forms and carries their results back. The Open
 * functions fill a window's dataset or bind its controls; the mark picker instead loads its rows
 * when it is shown. The copy, long-text and mark windows work directly on the datasets of an
 * invoice form, so what they change is that form's current row. They reach each other and the
 * invoice forms through global form variables, which are tested before use. Customer details are
 * the exception, with a dataset and a database write of their own.
 */
#include "shipping/invoice/invoicedialogs.h"

#include "platform/data/clientdataset.h"
#include "platform/data/dberror.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "shipping/invoice/Tfrmkestoinvoice.h"
#include "shipping/invoice/invoice_sql.h"
#include "shipping/invoice/invoicewrites.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// One global handle per window. The mark picker looks through frmkestoinv_description to update
// the open text window, and tests it first because that window need not exist.
FormVar<Tfrmcust_inv> frmcust_inv;
FormVar<Tfrmcpyinv> frmcpyinv;
FormVar<Tfrmkestoinv_description> frmkestoinv_description;
FormVar<Tfrmetam_shipmarks> frmetam_shipmarks;

namespace {

// The object name matters beyond looks: FormKit::wire and wireClose are given the same name, so a
// button has to be created before the wiring calls at the end of each constructor.
QPushButton* invDlgButton(QWidget* form, QBoxLayout* row, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, form);
    b->setObjectName(QLatin1String(name));
    row->addWidget(b);
    return b;
}

// Shared by all the windows here, which open without an owner form.
OpenOptions invDlgCentred()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return o;
}

// A missing field, a null field and a null string all come back as a non-null empty text, so the
// result can be passed on as a query key.
QString invDlgText(ClientDataSet* q, const char* f)
{
    Field* x = q->FindField(QLatin1String(f));
    const QString v = x && !x->IsNull() ? x->AsString() : QString();
    return v.isNull() ? QStringLiteral("") : v;
}

} // namespace

// ---- customer information

Tfrmcust_inv::Tfrmcust_inv(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("Customer Information for Commercial Invoice"));
    resize(620, 520);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The database write hangs on the post, not on the Save button, so a post from any other
    // source saves as well.
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int row = 0;
    // Label and control share one grid row, and row moves on only after the control is placed. The
    // order of the calls below is therefore the order on the screen. The control is returned so
    // that a caller can adjust it further.
    auto edit = [this, g, &row](const char* name, const char* field, const QString& caption) {
        g->addWidget(new QLabel(caption, this), row, 0);
        auto* e = new DBEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setDataSource(DataSource1);
        e->setDataField(QLatin1String(field));
        g->addWidget(e, row++, 1);
        return e;
    };
    auto memo = [this, g, &row](const char* name, const char* field, const QString& caption) {
        g->addWidget(new QLabel(caption, this), row, 0);
        auto* m = new DBMemo(this);
        m->setObjectName(QLatin1String(name));
        m->setDataSource(DataSource1);
        m->setDataField(QLatin1String(field));
        g->addWidget(m, row++, 1);
    };
    // The customer code is the key the row was read by, so it is shown but cannot be typed over.
    edit("DBEdit1", "cust", QStringLiteral("Cust "))->setReadOnly(true);
    memo("DBMemo1", "addr", QString());
    memo("DBMemo2", "memo1", QString());
    edit("DBEdit2", "payterm", QStringLiteral("Payment Term  "));
    edit("DBEdit3", "incoterm", QStringLiteral("Incoterm  "));
    edit("DBEdit4", "country", QStringLiteral("Country of Origin  "));
    memo("DBMemo3", "spmarks", QStringLiteral("Shipping Marks  "));
    edit("DBEdit5", "lport", QStringLiteral("Port of Loading"));
    edit("DBEdit6", "dport", QStringLiteral("Port of Discharge  "));
    v->addLayout(g);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    invDlgButton(this, bottom, "BitBtn1", QStringLiteral("Save"));
    invDlgButton(this, bottom, "BitBtn2", QStringLiteral("Close"));
    v->addLayout(bottom);
    FormKit::wire(this, {{"BitBtn1", &Tfrmcust_inv::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

// Only posts the row; Query1AfterPost then does the writing.
void Tfrmcust_inv::BitBtn1Click()
{
    if (Query1->Active())
        FormKit::postRow(*Query1);
}

// Runs when the row is already posted in the dataset. UpdateOnly changes an existing customer row
// and does not create one. A DataError ends here in a message instead of escaping through the
// post.
void Tfrmcust_inv::Query1AfterPost()
{
    try {
        RowSave save(InvoiceCustomerWrite());
        save.noRowText = QStringLiteral("Can not save!");
        save.save(RowOf(*Query1), SaveMode::UpdateOnly);
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

// The keys follow the "custInfo" text: customer first, then plant.
void OpenCustomerInvoiceInfo(const QString& cust, const QString& plant)
{
    OpenForm(frmcust_inv, invDlgCentred(),
             [&](Tfrmcust_inv& f) { f.Query1->OpenWith(invoice_sql::sql("custInfo"), {cust, plant}); });
}

// ---- copy from an invoice

Tfrmcpyinv::Tfrmcpyinv(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("Copy from Invoice #"));
    resize(900, 420);
    Query1 = FormKit::dataSet(this, "Query1");
    // Runs the copy procedure apart from Query1, so the chosen row in the grid stays current while
    // its header texts are still being read.
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* v = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->beginUpdate();
    const std::pair<const char*, const char*> cols[] = {
        {"cust", "Cust"},          {"inv", "Invoice #"},          {"payterm", "Payment Term"},
        {"incoterm", "Incoterm"},  {"country", "Contry of Origin"}, {"shpm", "Ship mode"},
        {"vessel", "Name of vessel"}, {"lport", "Port of loading"}, {"dport", "Port of discharge"}};
    for (const auto& [field, title] : cols)
        DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromLatin1(title)).setReadOnly(true);
    DBGridEh1->endUpdate();
    v->addWidget(DBGridEh1, 1);
    // Never visible; it carries the target from OpenCopyInvoice to BitBtn1Click.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setVisible(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label1);
    bottom->addStretch();
    invDlgButton(this, bottom, "BitBtn1", QStringLiteral("OK"));
    invDlgButton(this, bottom, "BitBtn2", QStringLiteral("Close"));
    v->addLayout(bottom);
    FormKit::wire(this, {{"BitBtn1", &Tfrmcpyinv::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

// The chosen invoice's texts onto the target's lines (server), its header
// texts onto the target's header (posted); both forms' rows are then read
// again, so that no later save writes the old texts back.
void Tfrmcpyinv::BitBtn1Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    // The target is looked up at the moment of the click, and any text other than "ZORO" means the
    // standard form. The casts give both branches the common base type that the conditional needs.
    KestoInvoiceForm* target = Label1->text() == QLatin1String("ZORO")
                                   ? static_cast<KestoInvoiceForm*>(frmkestoinvoice_ZORO.get())
                                   : static_cast<KestoInvoiceForm*>(frmkestoinvoice.get());
    if (!target || !target->Query1->Active() || target->Query1->IsEmpty())
        return;
    // A pending line edit is posted first, because the lines are changed on the server next and
    // then read again.
    if (target->Query2->Active())
        FormKit::postRow(*target->Query2);
    // Source plant, source invoice, target invoice: only one plant is passed.
    Query3->ExecuteWith(invoice_sql::sql("cpyinv"),
                        {invDlgText(Query1, "tplant"), invDlgText(Query1, "inv"), target->inv()});
    ClientDataSet* h = target->Query1;
    // A header already being edited or inserted keeps its pending changes, and they are posted
    // together with the copied texts.
    if (h->State() == DataSetState::Browse)
        h->Edit();
    // Only these eight fields are copied. The grid also shows the country, but the target keeps
    // its own, as it does its number, customer and dates.
    for (const char* f : {"addr", "memo1", "payterm", "incoterm", "shpm", "vessel", "lport", "dport"}) {
        Field* src = Query1->FieldByName(QLatin1String(f));
        Field* dst = h->FieldByName(QLatin1String(f));
        // A null stays null in the target instead of turning into an empty text.
        if (src->IsNull())
            dst->Clear();
        else
            dst->setAsString(src->AsString());
    }
    h->Post();
    target->reloadLines();
    Close();
}

// The label text is the only record of the target; the pointer itself is not kept by the window.
void OpenCopyInvoice(KestoInvoiceForm* target, const QString& cust, const QString& plant)
{
    OpenForm(frmcpyinv, invDlgCentred(), [&](Tfrmcpyinv& f) {
        f.Query1->OpenWith(invoice_sql::sql("invoicesOf"), {cust, plant});
        f.Label1->setText(target->zoro() ? QStringLiteral("ZORO") : QStringLiteral("ZEZO"));
    });
}

// ---- one long text of a line

Tfrmkestoinv_description::Tfrmkestoinv_description(QWidget* parent) : TForm(parent)
{
    resize(560, 380);
    auto* v = new QVBoxLayout(this);
    // Left unbound here; OpenInvoiceTextDialog gives it the invoice's line source and the field to
    // edit.
    DBMemo1 = new DBMemo(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->addWidget(DBMemo1, 1);
    auto* bottom = new QHBoxLayout;
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    bottom->addWidget(SpeedButton1);
    bottom->addStretch();
    invDlgButton(this, bottom, "BitBtn1", QStringLiteral("OK"));
    invDlgButton(this, bottom, "BitBtn2", QStringLiteral("Close"));
    v->addLayout(bottom);
    FormKit::wire(this, {{"BitBtn1", &Tfrmkestoinv_description::BitBtn1Click},
                         {"SpeedButton1", &Tfrmkestoinv_description::SpeedButton1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

// Posts the invoice's whole current line, so edits pending in its other columns are posted too.
void Tfrmkestoinv_description::BitBtn1Click()
{
    if (invoice && invoice->Query2->Active())
        FormKit::postRow(*invoice->Query2);
    Close();
}

void Tfrmkestoinv_description::SpeedButton1Click()
{
    OpenForm(frmetam_shipmarks, invDlgCentred());
}

// One window serves several long texts, so source, field, caption and picker button are all set
// here. The memo edits the invoice form's own current line, not a copy.
void OpenInvoiceTextDialog(KestoInvoiceForm* invoice, const QString& field, const QString& caption, bool picker)
{
    OpenForm(frmkestoinv_description, invDlgCentred(), [&](Tfrmkestoinv_description& f) {
        f.invoice = invoice;
        f.DBMemo1->setDataSource(invoice->DataSource2);
        f.DBMemo1->setDataField(field);
        f.setCaption(caption);
        f.SpeedButton1->setEnabled(picker);
    });
}

// ---- the plant's shipping-mark texts

Tfrmetam_shipmarks::Tfrmetam_shipmarks(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("ZEZO Shipping Marks"));
    resize(520, 520);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* v = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->beginUpdate();
    GridColumn& c = DBGridEh1->addColumn(QStringLiteral("SPM1"), QStringLiteral("Shipping Marks"));
    c.setReadOnly(true);
    DBGridEh1->endUpdate();
    // Gives each row the height of fifteen text lines, so that marks of several lines can be read
    // in the grid: with a line spacing of 16 pixels a row is 240 high.
    DBGridEh1->verticalHeader()->setDefaultSectionSize(DBGridEh1->fontMetrics().lineSpacing() * 15);
    v->addWidget(DBGridEh1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    invDlgButton(this, bottom, "BitBtn1", QStringLiteral("OK"));
    invDlgButton(this, bottom, "BitBtn2", QStringLiteral("Close"));
    v->addLayout(bottom);
    FormKit::wire(this, {{"BitBtn1", &Tfrmetam_shipmarks::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

// The plant comes from the standard invoice form at the time of showing; that form is also the one
// BitBtn1Click writes to.
void Tfrmetam_shipmarks::FormShow()
{
    const QString plant = frmkestoinvoice ? frmkestoinvoice->plant() : QString();
    Query1->OpenWith(invoice_sql::sql("shipMarks"), {plant});
}

void Tfrmetam_shipmarks::BitBtn1Click()
{
    // A row whose spl is empty, null or missing cannot be chosen, and the window stays open.
    if (!Query1->Active() || Query1->IsEmpty() || invDlgText(Query1, "spl").isEmpty())
        return;
    if (!frmkestoinvoice || !frmkestoinvoice->Query2->Active() || frmkestoinvoice->Query2->IsEmpty())
        return;
    ClientDataSet* lines = frmkestoinvoice->Query2;
    // The line must be in an editing state before its field can be set; one already in edit or
    // insert is left as it is.
    if (lines->State() == DataSetState::Browse)
        lines->Edit();
    const QString text = invDlgText(Query1, "spm1");
    // When the text window is open, its memo shows the new text at once. The field is also set
    // below, so the choice reaches the line without that window too.
    if (frmkestoinv_description) {
        frmkestoinv_description->DBMemo1->clear();
        frmkestoinv_description->DBMemo1->setPlainText(text);
    }
    // Set but not posted: the line stays in edit until it is posted, for example by OK in the text
    // window.
    lines->FieldByName(QStringLiteral("spmarks"))->setAsString(text);
    Close();
}
