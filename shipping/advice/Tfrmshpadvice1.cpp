/*
 * Edits one shipping advice: the lines in a grid over Query1, the header texts in fields around
 * it. A change of Edit1 loads the advice for the plant kept in Label2, so the plant has to be set
 * first. A changed price, rate or shipped quantity recalculates the line's value, and posting the
 * line sends it to the database through Query1AfterPost. Header texts, rate, signature and
 * deletions go out in statements of their own, keyed by plant() and number(). Deletion works from
 * marks_, whose row positions lose their meaning once other lines are opened.
 */
#include "shipping/advice/Tfrmshpadvice1.h"
#include "shipping/advice/adviceservice.h"
#include "ui_Tfrmshpadvice1.h"

#include "app/rights/rights.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/commandstrip.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "shipping/advice/Tfrmshpadvice.h"
#include "shipping/advice/Tfrmshpadvice2.h"
#include "shipping/advice/advicewrites.h"
#include "shipping/advice/shpadvice_sql.h"
#include "shipping/invoice/Tfrmkestoinvoice.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

FormVar<Tfrmshpadvice1> frmshpadvice1;

namespace {

// One grid column. The constructor adds the entries in table order, so that is the order in the
// grid. An entry with shown = false still gets a column, only hidden, and a null format leaves the
// display format unset.
struct AdviceCol {
    const char* field;
    const char* title;
    bool readOnly;
    bool shown;
    const char* format;
};
const AdviceCol kAdviceCols[] = {
    {"shpno", "Shipping Advice #", true, true, nullptr},
    {"sseq", "Item #", true, true, nullptr},
    {"inv", "Quorin-Invoice", false, true, nullptr},
    {"kesto", "Kesto #", true, true, nullptr},
    {"voyn", "Manifest #", true, true, nullptr},
    {"sopno", "SO #", true, true, nullptr},
    {"cust", "Cust Code", true, true, nullptr},
    {"j_no", "Project #", true, true, nullptr},
    {"j2_job", "WO #", true, true, nullptr},
    {"cstyle", "Cust Style", true, true, nullptr},
    {"acol", "Clr Code", true, true, nullptr},
    {"cat", "Category", true, false, nullptr},
    {"sqty", "Kesto Qty", true, true, nullptr},
    {"sqty_wt", "N.N.W. (KG)", true, true, "0.00"},
    {"t4qty", "Actual Shipped Qty", false, true, nullptr},
    {"bg_qty", "Export_Custom|Qty", false, true, nullptr},
    {"bg_wt", "Export_Custom|N.N.W. (KG)", false, true, "0.00"},
    {"bg_gw", "Export_Custom|G.W. (KG)", false, true, "0.00"},
    {"bg_c", "Actual Carton", false, true, "#0"},
    {"exfty", "Ex-fty Date", true, true, nullptr},
    {"ondt", "Transit Date", true, true, nullptr},
    {"curn40", "Currency", false, true, nullptr},
    {"uprc55", "Unit Price", false, true, "0.000"},
    {"exrate", "Ex. Rate", false, true, "#0.000"},
    {"tprc", "Total Value (HKD)", true, true, "0.00"},
    {"box", "# of Carton", false, true, "#0"},
    {"shpm", "Ship Mode", true, true, nullptr},
    {"c1", "Measurement|Length", true, false, nullptr},
    {"c2", "Measurement|Width", true, false, nullptr},
    {"c3", "Measurement|Height", true, false, nullptr},
    {"cbm", "Volume (CBM)", true, true, nullptr},
    {"tplant", "tplant", true, false, nullptr},
};
// The columns setCustomsEditable switches. Each name has to be a field of kAdviceCols as well,
// because the grid column is looked up by it.
const char* const kCustomsCols[] = {"bg_qty", "bg_wt", "bg_gw", "bg_c"};

} // namespace

Tfrmshpadvice1::Tfrmshpadvice1(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmshpadvice1)
{
    setCaption(QStringLiteral("Shipping Advice"));
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Rows stay in item number order within the advice, which is the order the numbering in
    // BitBtn3Click relies on for display.
    Query1->setIndexFieldNames(QStringLiteral("tplant;shpno;sseq"));
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    // The change handlers are put on at each open, so they apply to the fields of the result just
    // opened. These three fields are the factors of the line value.
    Query1->AfterOpen = [this](ClientDataSet& q) {
        for (const char* f : {"uprc55", "exrate", "t4qty"})
            q.FieldByName(QLatin1String(f))->OnChange = [this](Field&) { queryuprcchange(); };
    };
    ui->setupUi(this);
    Label2 = ui->Label2;
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    Edit3 = ui->Edit3;
    cEdit1 = ui->cEdit1;
    Memo1 = ui->Memo1;
    DBGridEh1 = ui->DBGridEh1;
    CheckBox1 = ui->CheckBox1;
    CheckBox2 = ui->CheckBox2;
    CheckBox3 = ui->CheckBox3;
    // A text over the column is refused whole, never cut.
    static_cast<UpperEdit*>(Edit2)->setCharCase(CharCase::Normal);
    // The cast is unchecked: the .ui file must create Edit2 and Edit3 as UpperEdit. Normal case
    // keeps small letters as typed.
    static_cast<UpperEdit*>(Edit3)->setCharCase(CharCase::Normal);
    // Accepts 0 to 1e9 with up to five decimals. Standard notation keeps out exponents such as
    // 1e3, and the C locale makes the point the decimal sign, as BitBtn9Click expects when it
    // parses the text.
    auto* rate = new QDoubleValidator(0, 1e9, 5, cEdit1);
    rate->setNotation(QDoubleValidator::StandardNotation);
    rate->setLocale(QLocale::c());
    cEdit1->setValidator(rate);
    FormKit::fitSmallScreens(ui->hlButtons, ui->Panel1);

    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->setMultiSelect(true);
    DBGridEh1->setShowFooter(true);
    DBGridEh1->beginUpdate();
    for (const AdviceCol& c : kAdviceCols) {
        GridColumn& col = DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title));
        col.setReadOnly(c.readOnly);
        col.setVisible(c.shown);
        if (c.format)
            col.setDisplayFormat(QString::fromLatin1(c.format));
    }
    // The advice, notice, order and style keys show whole.
    for (const char* f : {"shpno", "sseq", "inv", "kesto", "voyn", "sopno", "cust", "j_no", "j2_job", "cstyle", "acol"})
        DBGridEh1->column(QLatin1String(f)).key = true;
    GridColumn& invCol = DBGridEh1->column(QStringLiteral("inv"));
    invCol.setEditButton(true);
    // The button's work is done here in full, so the click is reported as handled before the
    // invoice is opened.
    invCol.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        handled = true;
        guarded(this, [this] { DBGridEh1Columns2EditButtonClick(); });
    };
    for (const char* f : {"bg_c", "box"}) {
        DBGridEh1->column(QLatin1String(f)).setFooterType(FooterType::Sum);
        DBGridEh1->column(QLatin1String(f)).setFooterFormat(QStringLiteral("#0"));
    }
    DBGridEh1->endUpdate();
    marks_.attach(DBGridEh1);
    FormKit::wire(this, {{"BitBtn1", &Tfrmshpadvice1::BitBtn1Click},
                         {"BitBtn9", &Tfrmshpadvice1::BitBtn9Click},
                         {"BitBtn7", &Tfrmshpadvice1::BitBtn7Click},
                         {"BitBtn6", &Tfrmshpadvice1::BitBtn6Click},
                         {"BitBtn2", &Tfrmshpadvice1::BitBtn2Click},
                         {"BitBtn3", &Tfrmshpadvice1::BitBtn3Click},
                         {"SpeedButton1", &Tfrmshpadvice1::SpeedButton1Click},
                         {"BitBtn4", &Tfrmshpadvice1::BitBtn4Click},
                         {"BitBtn10", &Tfrmshpadvice1::BitBtn10Click},
                         {"BitBtn5", &Tfrmshpadvice1::BitBtn5Click},
                         {"BitBtn11", &Tfrmshpadvice1::BitBtn11Click}});
    FormKit::wireClose(this, "BitBtn8");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    ADOQuery1 = new AdoQuery(this, QStringLiteral("ADOQuery1"));
    ADOQuery2 = new AdoQuery(this, QStringLiteral("ADOQuery2"));
    ADOQuery3 = new AdoQuery(this, QStringLiteral("ADOQuery3"));
    buildAdvicePrint();
    buildPreShippingPrint();
    // Connected last: Edit1Change uses the query, the grid's marks and the memo, so they have to
    // exist before a text change can reach it.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { guarded(this, [this] { Edit1Change(); }); });
}

// Frees only the Ui struct made in the constructor; the widgets it points to are children of the
// form and go with it.
Tfrmshpadvice1::~Tfrmshpadvice1() { delete ui; }

// A closed form is freed, not hidden, so code outside has to test frmshpadvice1 before using it,
// as AdviceInvoiceRenamed does.
void Tfrmshpadvice1::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Offers the current line's rate for editing, with three decimals: 7.8 appears as 7.800. With no
// line, or a line without a rate, the field keeps its text.
void Tfrmshpadvice1::FormShow()
{
    if (Query1->Active() && !Query1->IsEmpty() && !Query1->FieldByName(QStringLiteral("exrate"))->IsNull())
        cEdit1->setText(QString::number(Query1->FieldByName(QStringLiteral("exrate"))->AsFloat(), 'f', 3));
}

// The plant comes from the current line while there is one. An advice without lines has no row to
// read, so Label2 supplies the key and the header can still be saved.
QString Tfrmshpadvice1::plant() const
{
    return Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(QStringLiteral("tplant"))->AsString()
                                                  : Label2->text();
}

// Same rule as plant(): the loaded line first, the text of Edit1 when the advice has no lines.
QString Tfrmshpadvice1::number() const
{
    return Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(QStringLiteral("shpno"))->AsString()
                                                  : Edit1->text();
}

void Tfrmshpadvice1::load(const QString& plant, const QString& number)
{
    // The plant goes first because the text change below runs Edit1Change, which reads Label2.
    Label2->setText(plant);
    // QLineEdit sends no textChanged when the text stays the same, so loading the same number
    // again, or the same number of another plant, needs the direct call.
    if (Edit1->text() == number)
        Edit1Change();
    else
        Edit1->setText(number);   // loads
}

void Tfrmshpadvice1::Edit1Change()
{
    // Taken from the fields and not from plant() and number(): at this point Query1 may still hold
    // the lines of the advice shown before.
    const QString p = Label2->text(), n = Edit1->text();
    Query1->OpenWith(shpadvice_sql::sql("lines"), {p, n});
    // The marks are row positions in the former result and would point at unrelated lines of the
    // new one.
    marks_.clear();
    ClientDataSet h;
    h.OpenWith(shpadvice_sql::sql("header"), {p, n});
    // The header's texts take no more than their columns hold.
    if (h.Active()) {
        // The limits come from the fields of the header query, so the test above asks for an open
        // query and not for a row.
        LimitToField(Memo1, h.FindField(QStringLiteral("notepad")));
        LimitToField(Edit2, h.FindField(QStringLiteral("declaration_no")));
        LimitToField(Edit3, h.FindField(QStringLiteral("car_text")));
    }
    // Cleared before the test, so an advice without notes or without a header does not keep the
    // notes of the one before.
    Memo1->clear();
    if (!h.IsEmpty() && !h.FieldByName(QStringLiteral("notepad"))->AsString().isEmpty())
        Memo1->setPlainText(h.FieldByName(QStringLiteral("notepad"))->AsString());
}

// The column table creates these columns editable; the enquiry form sets them by the user's right
// when it opens an advice.
void Tfrmshpadvice1::setCustomsEditable(bool on)
{
    for (const char* f : kCustomsCols)
        DBGridEh1->column(QLatin1String(f)).setReadOnly(!on);
}

// Total value = unit price x exchange rate x shipped quantity. A price of 2.5, a rate of 7.8 and
// 100 pieces give 1950.
void Tfrmshpadvice1::queryuprcchange()
{
    // Keeps the handler from entering itself while it writes to the row.
    if (computing_)
        return;
    computing_ = true;
    const double v = Query1->FieldByName(QStringLiteral("uprc55"))->AsFloat()
                     * Query1->FieldByName(QStringLiteral("exrate"))->AsFloat()
                     * Query1->FieldByName(QStringLiteral("t4qty"))->AsFloat();
    // Stored unrounded; the two decimals of the grid are a display format only.
    Query1->FieldByName(QStringLiteral("tprc"))->setAsFloat(v);
    computing_ = false;
}

// The line's figures by the line description: empty numbers as 0, empty
// texts as ''; prices and rates as typed (not cut to two decimals). A line
// deleted or renumbered by another user meanwhile is refused and the advice
// is loaded again.
void Tfrmshpadvice1::Query1AfterPost()
{
    QVariantMap row = RowOf(*Query1);
    // Plant and number are the key of the line, so they are set explicitly over whatever the row
    // copy holds.
    row.insert(QStringLiteral("tplant"), plant());
    row.insert(QStringLiteral("shpno"), number());
    // The save below is update only: a line that is gone is not inserted again, and this text is
    // shown in its place.
    RowSave save(AdviceLineWrite());
    save.noRowText = QStringLiteral("Item # %1 was deleted or renumbered by another user meanwhile; your change was "
                                    "not saved. The lines are shown again.")
                         .arg(row.value(QStringLiteral("sseq")).toInt());
    try {
        if (save.save(row, SaveMode::UpdateOnly) == SaveOutcome::Failed) {
            // The reload is queued because this code runs inside the query's own post; opening it
            // again here would replace the rows under that post. The key is copied now, since the
            // current row may differ when the queued call runs.
            const QString p = plant(), n = number();
            QMetaObject::invokeMethod(
                this, [this, p, n] { Query1->OpenWith(shpadvice_sql::sql("lines"), {p, n}); }, Qt::QueuedConnection);
        }
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

void Tfrmshpadvice1::BitBtn1Click()
{
    // The notes are always written; a refusal of either write says why not.
    FormKit::reportSave([this] {
        // The error is caught here, inside the outer step, so that a failed header write does not
        // keep the line being edited from being posted below.
        try {
            RowSave save(AdviceNotesWrite());
            save.noRowText = QStringLiteral("Can not save!");
            save.save({{QStringLiteral("tplant"), plant()},
                       {QStringLiteral("shpno"), number()},
                       {QStringLiteral("notepad"), Memo1->toPlainText()},
                       {QStringLiteral("declaration_no"), Edit2->text()},
                       {QStringLiteral("car_text"), Edit3->text()}},
                      SaveMode::UpdateOnly);
        } catch (const DataError&) {
            ShowMessage(QStringLiteral("Can not save!"));
        }
        // Posting runs Query1AfterPost, which does the actual write of the line.
        FormKit::post(*Query1);
        return true;
    });
}

// The rate as typed, in full, onto every line of the advice.
void Tfrmshpadvice1::BitBtn9Click()
{
    bool ok = false;
    // The whole text has to be a number in C notation. An empty field, zero or a text that does
    // not parse ends the method without a question or a message.
    const double rate = QLocale::c().toDouble(cEdit1->text().trimmed(), &ok);
    if (!ok || rate <= 0)
        return;
    if (MessageDlgCaption(QStringLiteral("Confirmation"), QStringLiteral("Change the Ex.rate by this value?"),
                          MsgDlgType::Confirmation, mbOKCancel)
        != mrOk)
        return;
    ClientDataSet w;
    try {
        // The statement takes the rate in two places, then plant and number. It works on the
        // database directly and does not pass through queryuprcchange or Query1AfterPost.
        w.ExecuteWith(shpadvice_sql::sql("confirmRate"), {rate, rate, plant(), number()});
        ShowMessage(QStringLiteral("Updated!"));
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

void Tfrmshpadvice1::BitBtn7Click()
{
    try {
        // Puts the current user's id on the header. Update only, so an advice without a stored
        // header gives the message and no new row.
        RowSave save(AdviceSignWrite());
        save.noRowText = QStringLiteral("Can not save!");
        save.save({{QStringLiteral("tplant"), plant()},
                   {QStringLiteral("shpno"), number()},
                   {QStringLiteral("signed"), CurrentUserId()}},
                  SaveMode::UpdateOnly);
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

// The mail program of merovan.ini with the advice number and its week.
void Tfrmshpadvice1::BitBtn6Click()
{
    ClientDataSet q;
    q.OpenWith(shpadvice_sql::sql("notifyWeek"), {plant(), number()});
    if (q.IsEmpty())
        return;
    // splitCommand respects quotes: "C:/My Tools/send.exe" /q gives the program and the argument
    // /q. The first part is taken off as the program; number and week follow the configured
    // arguments.
    QStringList cmd = QProcess::splitCommand(SiteSettings::instance().text(QStringLiteral("programs/shpadvice_notify")));
    if (cmd.isEmpty()) {
        ShowMessage(QStringLiteral("The notification program is not set up (programs/shpadvice_notify in merovan.ini)."));
        return;
    }
    const QString program = cmd.takeFirst();
    cmd << q.FieldByName(QStringLiteral("shpno"))->AsString() << q.FieldByName(QStringLiteral("wk"))->AsString();
    // The program runs on independently. A true result means only that it started, not that it
    // finished its work.
    if (!QProcess::startDetached(program, cmd))
        ShowMessage(QStringLiteral("The notification program could not be started: ") + program);
}

void Tfrmshpadvice1::SpeedButton1Click()
{
    ClientDataSet q;
    q.OpenWith(shpadvice_sql::sql("headerWeek"), {plant(), number()});
    if (q.IsEmpty())
        return;
    // No rights state is passed, so the enquiry's buttons stay as they are.
    OpenAdviceEnquiry(q.FieldByName(QStringLiteral("tplant"))->AsString(), q.FieldByName(QStringLiteral("yr"))->AsInteger(),
                      q.FieldByName(QStringLiteral("wk"))->AsInteger(), std::nullopt);
}

void Tfrmshpadvice1::BitBtn2Click()
{
    ClientDataSet q;
    q.OpenWith(shpadvice_sql::sql("headerWeek"), {plant(), number()});
    if (q.IsEmpty())
        return;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    // q is captured by reference, so the setup has to run before this method returns. Add mode is
    // set first, then the filters load the list for the advice's own plant and week.
    OpenForm(frmshpadvice, o, [&q](Tfrmshpadvice& f) {
        f.setAddMode(true);
        f.setFilters(q.FieldByName(QStringLiteral("tplant"))->AsString(), q.FieldByName(QStringLiteral("yr"))->AsInteger(),
                     q.FieldByName(QStringLiteral("wk"))->AsInteger());
    });
}

// Without marks the current line goes (after the question) and the later
// items close the gap; marked lines go without a question and the rest are
// numbered again. Either is one transaction.
void Tfrmshpadvice1::BitBtn3Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    // Read before anything is deleted, because both values normally come from the current row; the
    // reload at the end needs them too.
    const QString p = plant(), n = number();
    const QList<int> rows = marks_.rows();
    if (rows.isEmpty()) {
        if (MessageDlgCaption(QStringLiteral("Confirmation"), QStringLiteral("Delete this record?"),
                              MsgDlgType::Confirmation, mbOKCancel)
            == mrOk) {
            const int item = Query1->FieldByName(QStringLiteral("sseq"))->AsInteger();
            DbTransaction tr(Databases::scheduling());
            ClientDataSet w;
            w.ExecuteWith(shpadvice_sql::sql("deleteLine"), {p, n, item});
            // Runs after the deletion, with the deleted number: of items 1 to 5, deleting 3 turns
            // 4 and 5 into 3 and 4.
            w.ExecuteWith(shpadvice_sql::sql("closeGap"), {p, n, item});
            tr.commit();
        }
    } else {
        QList<int> items;
        for (int r : rows) {
            // Marks count rows from 0, record numbers from 1. The item numbers are collected
            // before the first deletion, while row positions and lines still match.
            Query1->setRecNo(r + 1);
            items << Query1->FieldByName(QStringLiteral("sseq"))->AsInteger();
        }
        DbTransaction tr(Databases::scheduling());
        ClientDataSet w;
        for (int item : items)
            w.ExecuteWith(shpadvice_sql::sql("deleteLine"), {p, n, item});
        // Numbered again only after the last deletion. With 2 and 4 marked out of 5, closing the
        // gap after 2 would make the old 5 the new 4, and the next deletion would take the wrong
        // line.
        w.ExecuteWith(shpadvice_sql::sql("renumber"), {p, n});
        tr.commit();
    }
    // Reached after a refused question as well; the lines are then simply read again and the marks
    // dropped.
    Query1->OpenWith(shpadvice_sql::sql("lines"), {p, n});
    marks_.clear();
}

// The first contract row of each work order; its price is written in full.
void Tfrmshpadvice1::updcontractno(const QString& plant, const QString& number)
{
    WaitCursor wait;
    ClientDataSet jobs;
    jobs.OpenWith(shpadvice_sql::sql("lineJobs"), {plant, number});
    AdoQuery c;
    ClientDataSet w;
    for (jobs.First(); !jobs.Eof(); jobs.Next()) {
        const QString job = jobs.FieldByName(QStringLiteral("j2_job"))->AsString();
        c.OpenWith(shpadvice_sql::sql("contractOf"), {job});
        // A work order without a contract row, or with an empty contract number, leaves its lines
        // untouched.
        if (!c.IsEmpty() && !c.FieldByName(QStringLiteral("hscontractno"))->AsString().isEmpty()) {
            const QString contract = c.FieldByName(QStringLiteral("hscontractno"))->AsString();
            const QString item = c.FieldByName(QStringLiteral("seqno"))->AsString();
            const double price = c.FieldByName(QStringLiteral("unitpx"))->AsFloat();
            // The three statements take the same parameters, the price twice, so one call serves
            // them in turn.
            for (const SqlText* t : {&shpadvice_sql::sql("contractKg"), &shpadvice_sql::sql("contractPcShipped"),
                                     &shpadvice_sql::sql("contractPcNotice")}) {
                try {
                    // Caught per statement: a failure is reported, and the remaining statements
                    // and work orders still run.
                    w.ExecuteWith(*t, {contract, item, price, price, plant, number, job});
                } catch (const DataError&) {
                    ShowMessage(QStringLiteral("Can not save!"));
                }
            }
        }
        // Lets the screen update during a long run. User events can run here too, so the loop uses
        // only its arguments and its own local queries, not Query1.
        QApplication::processEvents();
    }
}

// The invoice of the current line, generated and opened in the customer's form.
void Tfrmshpadvice1::DBGridEh1Columns2EditButtonClick()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    // An invoice number still being typed has to be posted first, since the call below reads it
    // from the row and the line must already be written.
    FormKit::postRow(*Query1);
    // An empty result means the invoice was opened; otherwise the text is the reason to show.
    const QString why = OpenAdviceLineInvoice(plant(), Query1->FieldByName(QStringLiteral("inv"))->AsString(),
                                              Query1->FieldByName(QStringLiteral("kesto"))->AsString());
    if (!why.isEmpty())
        FormNote(this, why);
}

Tfrmshpadvice1* OpenShippingAdvice(const QString& plant, const QString& number)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenForm(frmshpadvice1, o, [&](Tfrmshpadvice1& f) { f.load(plant, number); });
}

// Carries a changed invoice number into the open advice form. Only the current line is compared,
// and nothing happens when the form is closed, has no lines or shows another invoice there.
void AdviceInvoiceRenamed(const QString& old, const QString& fresh)
{
    if (!frmshpadvice1 || !frmshpadvice1->Query1->Active() || frmshpadvice1->Query1->IsEmpty()
        || frmshpadvice1->Query1->FieldByName(QStringLiteral("inv"))->AsString() != old)
        return;
    ClientDataSet* a = frmshpadvice1->Query1;
    // A row already being edited is left in that state, so the user's other unsaved figures stay
    // in it.
    if (a->State() == DataSetState::Browse)
        a->Edit();
    // The new number is set but not posted here; it is written with the line when that is next
    // posted.
    a->FieldByName(QStringLiteral("inv"))->setAsString(fresh);
}
