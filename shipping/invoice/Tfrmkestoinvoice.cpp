/*
 * Edits and prints commercial invoices in a standard and a ZORO variant, which share one form
 * class and differ by a constructor flag. OpenAdviceLineInvoice generates the invoice, picks the
 * variant by customer and calls load; that opens the header, whose AfterOpen handler then opens
 * the lines. Posting a header or line row sets off an AfterPost handler, which writes that row to
 * the database. The invoice number and plant are read from the current header row at each use, so
 * the header must be open before lines are read, saved, renamed or printed. Printing saves first,
 * then passes one setup record to a separate layout form or to the form's own report.
 */
#include "shipping/invoice/Tfrmkestoinvoice.h"
#include "ui_Tfrmkestoinvoice.h"

#include "platform/data/clientdataset.h"
#include "platform/data/dberror.h"
#include "platform/data/fbwork.h"
#include "platform/data/rowsave.h"
#include "platform/data/sitesettings.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/commandstrip.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "shipping/advice/adviceservice.h"
#include "shipping/invoice/invoice_sql.h"
#include "shipping/invoice/invoicedialogs.h"
#include "shipping/invoice/invoicelayouts.h"
#include "shipping/invoice/invoicewrites.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

FormVar<Tfrmkestoinvoice> frmkestoinvoice;
FormVar<Tfrmkestoinvoice_ZORO> frmkestoinvoice_ZORO;

QString InvoiceCartonWords(qint64 cartons)
{
    return convertnumeric(cartons) + QStringLiteral(" (") + QString::number(cartons) + QStringLiteral(") CARTONS ONLY***");
}

QString InvoiceAmountWords(double total, const QString& currency)
{
    // Rounding happens once, in the text, before whole units and cents are split, so a carry
    // reaches the units: 2.999 becomes "3.00" and reads as THREE with no cents part. The split
    // relies on the mask giving exactly two decimals: for 1234.5 the text is "1234.50", dropping
    // three characters leaves 1234 and the last two give 50.
    const QString s = FormatFloat(QStringLiteral("#0.00"), total);
    const qint64 dollars = s.left(s.size() - 3).toLongLong();
    const qint64 cents = s.right(2).toLongLong();
    QString out = QStringLiteral("SAY TOTAL ") + currency + QLatin1Char(' ') + convertnumeric(dollars);
    if (cents < 1)
        return out + QStringLiteral(" ONLY***");
    return out + QStringLiteral(" AND CENTS ") + convertnumeric(cents) + QStringLiteral(" ONLY***");
}

QString InvoiceCompanyName()
{
    return SiteSettings::instance().text(QStringLiteral("invoice/company_name"), QStringLiteral("QUORIN GARMENTS LIMITED"));
}

QString InvoiceCompanyAddress()
{
    return SiteSettings::instance().text(QStringLiteral("invoice/company_address"),
                                         QStringLiteral("8/F Quorin Centre, 18 Kwai Fung Crescent, Kwai Chung, N.T., "
                                                        "Hong Kong"));
}

namespace {

const QColor kInvShade(251, 252, 205);

// One grid column of the invoice lines. The order of the entries in a table is the order of the
// columns in the grid, and a null format leaves the column's display format unset. A column with
// shown false is still added, so code can find it by its field name.
struct InvCol {
    const char* field;
    const char* title;
    bool readOnly;
    bool shaded;
    bool shown;
    const char* format;
};

// Standard form.
const InvCol kInvColsStd[] = {
    {"xh", "ITEM", true, true, true, nullptr},
    {"spmarks", "SHIPPING MARKS", false, false, true, nullptr},
    {"styledes", "DESCRIPTION", false, false, true, nullptr},
    {"j_no", "PROJECT #", true, true, true, nullptr},
    {"j2_job", "WO #", true, true, true, nullptr},
    {"artno", "QUORIN STYLE", true, true, true, nullptr},
    {"cstyle", "ITEM #", true, false, true, nullptr},
    {"tstyle", "THEME / STYLE", false, false, true, nullptr},
    {"custpo", "Order No. (PO #)", false, true, true, nullptr},
    {"bdc", "Reference No.", false, false, true, nullptr},
    {"hscode", "HS CODE", false, false, true, nullptr},
    {"cat", "CATEGORY", true, false, false, nullptr},
    {"cert", "CERTIFICATE OF ORIGIN", false, false, true, nullptr},
    {"qty", "QUANTITY", false, false, true, nullptr},
    {"box", "Carton", false, false, true, nullptr},
    {"upric", "UNIT PRICE", false, true, true, "0.000"},
    {"curr", "CURRENCY", true, true, true, nullptr},
    {"amt", "AMOUNT", true, true, true, "#,0.00"},
    {"qty1", "SET|QUANTITY", false, false, true, nullptr},
    {"unit1", "SET|UNIT", false, false, true, nullptr},
    {"upric1", "SET|UNIT PRICE", false, false, true, "0.000"},
    {"ass_qty", "ASST|Qty", false, false, true, nullptr},
    {"ass_upx", "ASST|Unit Price", false, false, true, "0.000"},
    {"remarks", "Remark (if necessary)", false, false, true, nullptr},
};

// ZORO form.
const InvCol kInvColsZoro[] = {
    {"xh", "ITEM", true, true, true, nullptr},
    {"spmarks", "SHIPPING MARKS", false, false, true, nullptr},
    {"styledes", "DESCRIPTION", false, false, true, nullptr},
    {"j_no", "PROJECT #", true, true, true, nullptr},
    {"j2_job", "WO #", true, true, true, nullptr},
    {"artno", "QUORIN STYLE", true, true, true, nullptr},
    {"cstyle", "ITEM #", false, false, true, nullptr},
    {"custpo", "ORDER NO.", true, true, true, nullptr},
    {"tstyle", "SEASON #", false, false, true, nullptr},
    {"bdc", "SEASON #", false, false, false, nullptr},
    {"hscode", "HS CODE", false, false, true, nullptr},
    {"cat", "CATEGORY", true, true, true, nullptr},
    {"cert", "CERTIFICATE OF ORIGIN", false, false, true, nullptr},
    {"qty", "QUANTITY", false, false, true, nullptr},
    {"box", "Carton", false, false, true, nullptr},
    {"upric", "UNIT PRICE", true, true, true, "0.00"},
    {"curr", "CURRENCY", true, true, true, nullptr},
    {"amt", "AMOUNT", true, true, true, "0.00"},
    {"qty1", "SET|QUANTITY", false, false, true, nullptr},
    {"unit1", "SET|UNIT", false, false, true, nullptr},
    {"upric1", "SET|UNIT PRICE", false, false, true, "0.00"},
    {"vol1", "Vol. of The Goods", false, false, true, "0.00"},
    {"gwght", "Total Gross Weight", false, false, true, "0.00"},
    {"nwght", "Total Net Weight", false, false, true, "0.00"},
    {"remarks", "Remark (if necessary)", false, false, true, nullptr},
};

// A missing column, a null value and a null string all come back as the same non-null empty text,
// so callers can bind the result or compare it without checks of their own.
QVariant invTextOf(ClientDataSet* q, const char* f)
{
    Field* x = q->FindField(QLatin1String(f));
    const QString v = x && !x->IsNull() ? x->AsString() : QString();
    return QVariant(v.isNull() ? QStringLiteral("") : v);   // empty texts are stored as ''.
}
// A missing column or a null value counts as 0.0, so a test such as "greater than zero" is simply
// false for it.
QVariant invNumberOf(ClientDataSet* q, const char* f)
{
    Field* x = q->FindField(QLatin1String(f));
    return x && !x->IsNull() ? QVariant(x->AsFloat()) : QVariant(0.0);
}

} // namespace

KestoInvoiceForm::KestoInvoiceForm(QWidget* parent, bool zoro) : TForm(parent), ui(new Ui::Tfrmkestoinvoice), zoro_(zoro)
{
    setCaption(QStringLiteral("Commercial Invoice (Standard Format)"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    // The index holds the invoice and plant before the item number, so the lines of the one loaded
    // invoice appear in the order of xh.
    Query2->setIndexFieldNames(QStringLiteral("inv;tplant;xh"));
    // The handlers are attached before anything is loaded, because load opens only Query1 and
    // leaves it to this AfterOpen to bring in the lines.
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    Query2->AfterPost = [this](ClientDataSet&) { Query2AfterPost(); };
    // The change handlers sit on the field objects, so they are attached after each opening, when
    // the fields can be looked up. The unit price is hooked on the standard form alone, since the
    // ZORO grid shows it read-only.
    Query2->AfterOpen = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("qty"))->OnChange = [this](Field&) { QueryQtyChange(); };
        if (!zoro_)
            q.FieldByName(QStringLiteral("upric"))->OnChange = [this](Field&) { QueryQtyChange(); };
    };

    ui->setupUi(this);
    for (DBEdit* e : {ui->DBEdit1, ui->DBEdit2, ui->DBEdit3, ui->DBEdit4, ui->DBEdit5, ui->DBEdit6, ui->DBEdit7,
                      ui->DBEdit8, ui->DBEdit9, ui->DBEdit10})
        e->setDataSource(DataSource1);
    for (DBDateEdit* e : {ui->DBDateEdit1, ui->DBDateEdit2})
        e->setDataSource(DataSource1);
    ui->DBMemo1->setDataSource(DataSource1);
    ui->DBMemo2->setDataSource(DataSource1);
    DBEdit2 = ui->DBEdit2;
    DBEdit2->setToolTip(zoro ? QStringLiteral("Double click to amend invoice #")
                             : QStringLiteral("Double Click to amend invoice #"));
    DBEdit2->installEventFilter(this);
    // The manufacture cost is the ZORO form's alone.
    if (zoro) {
        // mpEdit is set on the ZORO form alone and stays null on the standard one, so test it
        // before use.
        mpEdit = ui->DBEdit10;
    } else {
        // These three are removed after the loop above has bound DBEdit10 to the header, so the
        // deletion can't move up before it. On the standard form the matching ui pointers are
        // dangling from here on and must not be touched.
        delete ui->Label12;
        delete ui->DBEdit10;
        delete ui->hlMp;
    }
    pgfooter = ui->pgfooter;
    DBGridEh1 = ui->DBGridEh1;
    FormKit::fitSmallScreens(ui->hlButtons);

    DBGridEh1->setDataSource(DataSource2);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->beginUpdate();
    // The lambda is generic because the two tables have different lengths and so different array
    // types. Taking the array by reference keeps its length, which the range loop needs.
    auto addCols = [this](const auto& cols) {
        for (const InvCol& c : cols) {
            GridColumn& col = DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title));
            col.setReadOnly(c.readOnly);
            col.setVisible(c.shown);
            if (c.shaded)
                col.setColor(kInvShade);
            if (c.format)
                col.setDisplayFormat(QString::fromLatin1(c.format));
        }
    };
    if (zoro)
        addCols(kInvColsZoro);
    else
        addCols(kInvColsStd);
    struct TextCol { const char* field; const char* upper; const char* caption; };
    // All three fields occur in both column tables, so the loop below runs unchanged for either
    // form. The upper-case name is what the text dialog receives as its field.
    const TextCol texts[] = {{"spmarks", "SPMARKS", "Shipping Marks"},
                             {"styledes", "STYLEDES", "Style Description"},
                             {"remarks", "REMARKS", "Remark (if neccessary)"}};
    for (const TextCol& t : texts) {
        GridColumn& col = DBGridEh1->column(QLatin1String(t.field));
        col.setEditButton(true);
        const QString f = QString::fromLatin1(t.upper), caption = QString::fromLatin1(t.caption);
        // Only the shipping marks of the standard form ask for the picker; the other text columns,
        // and all those of the ZORO form, open the dialog without it.
        const bool picker = !zoro && QByteArray(t.field) == "spmarks";
        // The field name, caption and picker flag are captured by value, because the handler runs
        // long after this loop and its local table are gone.
        col.OnEditButtonClick = [this, f, caption, picker](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [&] { openTextDialog(f, caption, picker); });
        };
    }
    DBGridEh1->endUpdate();
    FormKit::wire(this, {{"BitBtn1", &KestoInvoiceForm::BitBtn1Click},
                         {"BitBtn2", &KestoInvoiceForm::BitBtn2Click},
                         {"BitBtn3", &KestoInvoiceForm::BitBtn3Click},
                         {"BitBtn5", &KestoInvoiceForm::BitBtn5Click},
                         {"SpeedButton1", &KestoInvoiceForm::SpeedButton1Click}});
    FormKit::wireClose(this, "BitBtn4");
}

KestoInvoiceForm::~KestoInvoiceForm() { delete ui; }

Tfrmkestoinvoice::Tfrmkestoinvoice(QWidget* parent) : KestoInvoiceForm(parent, false) {}
Tfrmkestoinvoice_ZORO::Tfrmkestoinvoice_ZORO(QWidget* parent) : KestoInvoiceForm(parent, true) {}

bool KestoInvoiceForm::eventFilter(QObject* o, QEvent* e)
{
    // The double click is consumed by returning true, so the edit box doesn't also handle it, for
    // instance by selecting a word. Other events go on to the base class.
    if (o == DBEdit2 && e->type() == QEvent::MouseButtonDblClick) {
        guarded(this, [this] { DBEdit2DblClick(); });
        return true;
    }
    return TForm::eventFilter(o, e);
}

void KestoInvoiceForm::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    if (!zoro_) {
        // The layouts are made anew by the next preview.
        for (FormVarBase* var : std::initializer_list<FormVarBase*>{&frmkestoinvoice_doru, &frmkestoinvoice_diri,
                                                                     &frmkestoinvoice_zezo}) {
            if (QWidget* w = var->widget())
                w->deleteLater();
            // The variable is cleared at once although the widget is deleted later from the event
            // loop. Otherwise a print in between would find it set and reuse a form that is about
            // to disappear.
            var->clear();
        }
    }
}

QString KestoInvoiceForm::plant() const
{
    return Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(QStringLiteral("tplant"))->AsString() : QString();
}

// Gives the number held in the header row, including one just assigned there and not yet posted.
// DBEdit2DblClick depends on this to read the lines under the new number. No open header, no row
// and a null number all give an empty text.
QString KestoInvoiceForm::inv() const
{
    if (!Query1->Active() || Query1->IsEmpty())
        return QString();
    Field* f = Query1->FieldByName(QStringLiteral("inv"));
    return f->IsNull() ? QString() : f->AsString();
}

void KestoInvoiceForm::load(const QString& plant, const QString& inv)
{
    // The values are bound by position with the invoice number first, the reverse of this method's
    // own arguments; the "lines" statement takes the same order.
    Query1->OpenWith(invoice_sql::sql("header"), {inv, plant});
}

void KestoInvoiceForm::Query1AfterOpen()
{
    // Without a header row the lines are closed, so the grid can't go on showing those of the
    // invoice loaded before.
    if (!inv().isEmpty())
        reloadLines();
    else
        Query2->Close();
}

void KestoInvoiceForm::reloadLines()
{
    Query2->OpenWith(invoice_sql::sql("lines"), {inv(), plant()});
}

void KestoInvoiceForm::reloadAll()
{
    // plant and inv return copies, made before load reopens Query1, so the key survives the
    // closing of the row it came from. The lines follow through AfterOpen.
    load(plant(), inv());
}

void KestoInvoiceForm::QueryQtyChange()
{
    // Changes signalled while the amount is being written are ignored, so the calculation can't
    // call itself again.
    if (computing_)
        return;
    computing_ = true;
    Field* qty = Query2->FieldByName(QStringLiteral("qty"));
    Field* upric = Query2->FieldByName(QStringLiteral("upric"));
    Field* amt = Query2->FieldByName(QStringLiteral("amt"));
    // On the ZORO form a missing price leaves the amount empty instead of zero, while the standard
    // form treats it as 0. Otherwise a missing quantity counts as 0 too: 12 pieces at 2.5 give 30,
    // no quantity at 2.5 gives 0.
    if (zoro_ && upric->IsNull())
        amt->Clear();
    else
        amt->setAsFloat((qty->IsNull() ? 0.0 : qty->AsFloat()) * (upric->IsNull() ? 0.0 : upric->AsFloat()));
    computing_ = false;
}

// The header by the invoice description, every value bound (any apostrophe
// saves): empty dates as today, an empty manufacture cost % (ZORO) as 85.
void KestoInvoiceForm::Query1AfterPost()
{
    QVariantMap row = RowOf(*Query1);
    // The key values are set again from the accessors, so the number goes in as an empty text, not
    // as null, when the header has none.
    row.insert(QStringLiteral("inv"), inv());
    row.insert(QStringLiteral("tplant"), plant());
    try {
        RowSave save(InvoiceHeaderPart(zoro_));
        save.noRowText = QStringLiteral("Can not save!");
        save.save(row, SaveMode::UpdateOnly);
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

// The line by the invoice description (the layout's columns): texts empty as
// '', numbers as 0, quantities whole.
void KestoInvoiceForm::Query2AfterPost()
{
    QVariantMap row = RowOf(*Query2);
    row.insert(QStringLiteral("inv"), inv());
    row.insert(QStringLiteral("tplant"), plant());
    // The item number completes the key: invoice, plant and xh together name the line. It goes in
    // as a whole number whatever type the dataset field has.
    row.insert(QStringLiteral("xh"), Query2->FieldByName(QStringLiteral("xh"))->AsInteger());
    try {
        RowSave save(InvoiceLinePart(zoro_));
        save.noRowText = QStringLiteral("Can not save!");
        save.save(row, SaveMode::UpdateOnly);
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

void KestoInvoiceForm::BitBtn1Click()
{
    FormKit::reportSave([this] {
        // Both posts are run into variables before they are combined. Written as one "or"
        // expression, a posted line would short-circuit it and the header would stay unsaved.
        const bool line = FormKit::post(*Query2);
        const bool header = FormKit::post(*Query1);
        return line || header;
    });
}

// Renames the invoice on the server by sp_kesto_updinvno: a number used on an
// invoice, its lines or advice lines, or taken by another user meanwhile (the
// key violation), changes nothing here or on the advice. The lines are read
// again under the new number, so that their later writes reach it.
void KestoInvoiceForm::DBEdit2DblClick()
{
    if (inv().isEmpty())
        return;
    QString answer;
    if (!InputQuery(QStringLiteral("Amend Invoice #"), QStringLiteral("Please input a new invoice #:"), answer))
        return;
    answer = answer.trimmed().toUpper();
    if (answer.isEmpty())
        return;
    // A line still being edited is posted before the rename, while inv() and the stored row both
    // carry the old number. Later its update would look for the wrong key, and reloadLines would
    // replace the edit.
    if (Query2->Active())
        FormKit::postRow(*Query2);
    const QString old = inv();
    if (!renameInvoice(old, answer)) {
        ShowMessage(QStringLiteral("Invoice # ") + answer + QStringLiteral(" is already used!"));
        return;
    }
    // A field can be assigned only in an editing state, so a browsing header is switched to Edit;
    // one already being edited is left as it is and keeps its other changes. The number must be
    // assigned before reloadLines, which takes its key from this row.
    if (Query1->State() == DataSetState::Browse)
        Query1->Edit();
    Query1->FieldByName(QStringLiteral("inv"))->setAsString(answer);
    AdviceInvoiceRenamed(old, answer);
    reloadLines();
    ShowMessage(QStringLiteral("Amended successfully!"));
}

// One unit that does not wait on rows others hold: true when the procedure
// renamed the invoice; a key taken meanwhile or held by another user is false.
bool KestoInvoiceForm::renameInvoice(const QString& old, const QString& fresh)
{
    // Query3 is also handed to the reports, so its last result and parameters are dropped before
    // the new ones are created.
    Query3->Close();
    Query3->params().Clear();
    const QVariantList in = {plant(), invTextOf(Query1, "shpno"), old, fresh};
    // The parameters are named by position, x1 to x4: plant, shpno, old number, new number.
    // Changing the order of the list changes what each one means to the procedure.
    for (int i = 0; i < in.size(); ++i)
        Query3->params().CreateParam(FieldType::String, QStringLiteral("x%1").arg(i + 1)).setValue(in[i]);
    Query3->params().CreateParam(FieldType::SmallInt, QStringLiteral("done"), ParamType::Output);
    Query3->CommandText = invoice_sql::sql("updinvno");
    try {
        // The unit is opened only where FbRoadAvailable allows it; without it the procedure simply
        // runs on Query3. It lives inside the try block, so it is already destroyed when the catch
        // below runs, and the return for a "done" other than 1 leaves it uncommitted.
        std::optional<FbWork> unit;
        if (FbRoadAvailable(Query3->database()))
            unit.emplace(Query3->database(), FbWork::Locks::NoWait);
        Query3->Execute();
        if (Query3->ParamByName(QStringLiteral("done")).Value().toInt() != 1)
            return false;
        if (unit)
            unit->commit();
    } catch (const DataError& e) {
        // Only a key clash or an update conflict counts as "number taken" and becomes false, which
        // the caller reports as already used. Other database errors are passed on, so that they
        // aren't mistaken for a used number.
        if (IsKeyClash(e.text) || IsUpdateConflict(e.text))
            return false;
        throw;
    }
    return true;
}

void KestoInvoiceForm::SpeedButton1Click()
{
    OpenCustomerInvoiceInfo(invTextOf(Query1, "cust").toString(), plant());
}

void KestoInvoiceForm::BitBtn5Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    OpenCopyInvoice(this, invTextOf(Query1, "cust").toString(), plant());
}

void KestoInvoiceForm::openTextDialog(const QString& field, const QString& caption, bool picker)
{
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    OpenInvoiceTextDialog(this, field, caption, picker);
}

void KestoInvoiceForm::BitBtn2Click()
{
    print(false);
}

// The standard form's "Manufacturing Invoice" does nothing.
void KestoInvoiceForm::BitBtn3Click()
{
    if (zoro_)
        print(true);
}

// Shared by the preview and the manufacturing invoice. Pending edits are posted first, because the
// printed items are read by a query of their own, Query5, and not from the grid's rows.
void KestoInvoiceForm::print(bool manufacturing)
{
    BitBtn1Click();
    if (inv().isEmpty())
        return;
    manufacturing_ = manufacturing;
    InvoicePrintSetup s;
    s.plant = plant();
    s.inv = inv();
    s.footer = pgfooter->isChecked();
    s.invoice = this;
    s.manufacturing = manufacturing;
    if (zoro_) {
        Field* mp = Query1->FieldByName(QStringLiteral("mp"));
        // The percentage becomes a factor: an empty cost gives 85 / 100 = 0.85, a cost of 70 gives
        // 0.70. The ordinary ZORO invoice uses 1.0 whatever the cost says.
        s.factor = manufacturing ? (mp->IsNull() ? 85.0 : mp->AsFloat()) / 100.0 : 1.0;
        // The setup is copied into a member because the report receives its address and outlives
        // this call; the address of the local s would dangle once print returns.
        ownSetup_ = s;
        if (!OpenInvoiceItems(*Query5, InvoiceLayout::Zoro, ownSetup_))
            return;
        // The report is rebuilt for each print, and the previous one is deleted only after the
        // items have opened. On the first print the pointer is null and the delete does nothing.
        delete ppReport1;
        ppReport1 = BuildInvoiceReport(this, InvoiceLayout::Zoro, Query5, Query3, Query4, &ownSetup_);
        ppReport1->Print();
        return;
    }
    const QString cust = invTextOf(Query1, "cust").toString();
    const InvoiceLayout layout = InvoiceLayoutOf(cust);
    // The choice rests on the line that is current in the grid, not on a scan of all lines: an
    // ass_qty above 0 there turns the assortment on. Other layouts keep the setup's default.
    if (layout == InvoiceLayout::Zezo && Query2->Active() && !Query2->IsEmpty())
        s.assortment = invNumberOf(Query2, "ass_qty").toDouble() > 0;
    // Three layouts have forms of their own, created on first use and kept for later prints until
    // FormClose drops them. For the rest the pointer stays null and control falls through to the
    // form's own report.
    InvoiceLayoutForm* form = nullptr;
    switch (layout) {
    case InvoiceLayout::Doru:
        if (!frmkestoinvoice_doru)
            frmkestoinvoice_doru = new Tfrmkestoinvoice_doru();
        form = frmkestoinvoice_doru;
        break;
    case InvoiceLayout::Diri:
        if (!frmkestoinvoice_diri)
            frmkestoinvoice_diri = new Tfrmkestoinvoice_diri();
        form = frmkestoinvoice_diri;
        break;
    case InvoiceLayout::Zezo:
        if (!frmkestoinvoice_zezo)
            frmkestoinvoice_zezo = new Tfrmkestoinvoice_zezo();
        form = frmkestoinvoice_zezo;
        break;
    default:
        break;
    }
    if (form) {
        form->printInvoice(s);
        return;
    }
    // The form's own report (QVCP and every other customer).
    ownSetup_ = s;
    if (!OpenInvoiceItems(*Query5, layout, ownSetup_))
        return;
    delete ppReport1;
    ppReport1 = BuildInvoiceReport(this, layout, Query5, Query3, Query4, &ownSetup_);
    ppReport1->Print();
}

QString OpenAdviceLineInvoice(const QString& plant, const QString& inv, const QString& kesto)
{
    if (inv.isEmpty())
        return QStringLiteral("This line has no invoice number: type it into \"Quorin-Invoice\" first.");
    ClientDataSet q;
    q.OpenWith(invoice_sql::sql("customerOfNotice"), {plant, kesto});
    // A notice that isn't found and one with a null customer both give an empty name, which the
    // message further down shows as "(none)".
    const QString cust = q.IsEmpty() || q.Fields(0)->IsNull() ? QString() : q.Fields(0)->AsString();
    // The invoice is generated before the customer is matched to a form, so it exists even when
    // the function returns the message that no form can show it.
    q.ExecuteWith(invoice_sql::sql("geninv"), {plant, inv, cust});
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    static const QStringList zoroCusts{QStringLiteral("ZORO"), QStringLiteral("TAIL"), QStringLiteral("DAXO"),
                                       QStringLiteral("ELLO")};
    static const QStringList stdCusts{QStringLiteral("ZEZO"), QStringLiteral("DIRI"), QStringLiteral("DORU"),
                                      QStringLiteral("QVCP"), QStringLiteral("ZIRI")};
    if (zoroCusts.contains(cust)) {
        OpenForm(frmkestoinvoice_ZORO, o, [&](Tfrmkestoinvoice_ZORO& f) { f.load(plant, inv); });
        return QString();
    }
    if (!stdCusts.contains(cust))
        return QStringLiteral("Invoice %1 is made, but customer \"%2\" has no invoice form to show it in.")
            .arg(inv, cust.isEmpty() ? QStringLiteral("(none)") : cust);
    OpenForm(frmkestoinvoice, o, [&](Tfrmkestoinvoice& f) {
        f.load(plant, inv);
        GridColumn& item = f.DBGridEh1->column(QStringLiteral("cstyle"));
        // DORU, QVCP and ZIRI have their own heading for this column; ZEZO and DIRI share the last
        // one.
        item.setTitle(cust == QLatin1String("DORU")   ? QStringLiteral("Article No.")
                      : cust == QLatin1String("QVCP") ? QStringLiteral("Style No.")
                      : cust == QLatin1String("ZIRI") ? QStringLiteral("ITEM #")
                                                      : QStringLiteral("ITEM No."));
        const bool zezo = cust == QLatin1String("ZEZO");
        // Visibility is set both ways, not just switched on, because the column table shows both
        // columns by default: a DORU invoice hides them, a ZEZO invoice keeps them.
        f.DBGridEh1->column(QStringLiteral("tstyle")).setVisible(zezo);
        f.DBGridEh1->column(QStringLiteral("bdc")).setVisible(zezo);
    });
    return QString();
}
