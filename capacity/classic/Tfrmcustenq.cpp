/*
 * Edits one order enquiry: a header in Query1 and its sales order lines in Query2. Opening or
 * moving the header reloads the lines through DataSource1. Posting either data set writes the row
 * to the database in its AfterPost, and a saved line also makes the header be posted again, so
 * that the outstanding quantity stays the order quantity less the sum of the lines. Sales order
 * data comes from a selection form, which gets the line's eqseq and hands its choice back through
 * takeSoLine.
 */
#include "capacity/classic/Tfrmcustenq.h"
#include "ui_Tfrmcustenq.h"

#include "app/capacity/capacityopen.h"
#include "capacity/classic/Tfrmselenq.h"
#include "capacity/classic/Tfrmselsales.h"
#include "capacity/classic/classic_sql.h"
#include "capacity/classic/classicforms.h"
#include "capacity/classic/classicrows.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QDateTime>

FormVar<Tfrmcustenq> frmcustenq;

namespace {
// The insert statement is left empty because headers are not created by this path: BitBtn1Click
// inserts them with enqNew, and saveHeader always passes false for the insert flag.
const WriteDescription& headerSave()
{
    static const WriteDescription d = classic::enquiryWrite().shaped(classic_sql::sql("enqLookup"), QString(),
                                                                      classic_sql::sql("enqUpdate"));
    return d;
}

// Unlike the header, a line is first created in the grid, so its description carries an insert
// statement as well.
const WriteDescription& lineSave()
{
    static const WriteDescription d = classic::enquiryLineWrite().shaped(
        classic_sql::sql("enqLineLookup"), classic_sql::sql("enqLineInsert"), classic_sql::sql("enqLineUpdate"));
    return d;
}

// A date field's change sets its ISO week; emptying the date leaves the week.
void weekOf(ClientDataSet& q, const char* dateField, const char* weekField)
{
    // A missing field is skipped. The week is the ISO week without its year: 1 January 2021 gives
    // 53, as that day belongs to the last week of 2020. The handler keeps the weekField pointer,
    // so callers must pass text that lives on, such as a literal.
    if (Field* f = q.FindField(QString::fromLatin1(dateField)))
        f->OnChange = [&q, weekField](Field& d) {
            const QDate dt = d.AsDate();
            if (dt.isValid())
                q.FieldByName(QString::fromLatin1(weekField))->setAsInteger(dt.weekNumber());
        };
}
}

Tfrmcustenq::Tfrmcustenq(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcustenq)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    // Query3 serves look-ups, key numbers and commands. Query4 is kept for the sum of the lines
    // and Query5 for the printout, so neither disturbs a result held in Query3.
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    Query1->LogChanges = true;
    Query2->LogChanges = true;

    const std::pair<QWidget*, const char*> bound[] = {
        {ui->DBEdit1, "EQNO"}, {ui->DBComboBox1, "EQCUSN"}, {ui->DBComboBox2, "EQCAT"}, {ui->DBEdit2, "TPLANT"},
        {ui->DBDateTimeEditEh1, "EQDT"}, {ui->DBText2, "EQWK"}, {ui->DBNumberEditEh1, "EQQTY"},
        {ui->DBNumberEditEh2, "EQOQTY"}, {ui->DBText1, "EQSTA"}, {ui->DBDateTimeEditEh3, "T3"}, {ui->DBText3, "T3WK"},
        {ui->DBDateTimeEditEh2, "EXFTY"}, {ui->DBText4, "EXWK"}, {ui->DBComboBox4, "SHPM"}, {ui->DBComboBox3, "EQTYPE"}};
    // The binding depends on the widget's class. A widget that is none of these four types falls
    // through without a message and stays unbound, so a new kind of control needs its own branch.
    for (auto [w, f] : bound) {
        const QString field = QString::fromLatin1(f);
        if (auto* e = qobject_cast<DBEdit*>(w)) {
            e->setDataSource(DataSource1);
            e->setDataField(field);
        } else if (auto* c = qobject_cast<DBComboBox*>(w)) {
            c->setDataSource(DataSource1);
            c->setDataField(field);
        } else if (auto* d = qobject_cast<DBDateEdit*>(w)) {
            d->setDataSource(DataSource1);
            d->setDataField(field);
        } else if (auto* t = qobject_cast<DBText*>(w)) {
            t->setDataSource(DataSource1);
            t->setDataField(field);
        }
    }
    // The enquiry number is assigned by BitBtn1Click and the outstanding quantity is calculated,
    // so neither may be typed.
    ui->DBEdit1->ReadOnly = true;
    ui->DBNumberEditEh2->ReadOnly = true;
    ui->DBNumberEditEh1->setCharCase(CharCase::Normal);

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource2);
    g->beginUpdate();
    g->addColumn(QStringLiteral("EQLINE"), QStringLiteral("OE Line"), 60);
    GridColumn& so = g->addColumn(QStringLiteral("EQSO"), QStringLiteral("Sales Order"), 110);
    so.setEditButton(true);
    // The button is how a sales order gets into a line, since the cells themselves are read-only.
    so.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        handled = true;
        guarded(this, [this] { DBGridEh1Columns1EditButtonClick(); });
    };
    g->addColumn(QStringLiteral("EQSOL"), QStringLiteral("SO Line"), 60);
    g->addColumn(QStringLiteral("EQWO"), QStringLiteral("Work Order"), 90);
    g->addColumn(QStringLiteral("EQART"), QStringLiteral("Quorin Style"), 110);
    g->addColumn(QStringLiteral("EQCSTYLE"), QStringLiteral("Cust Style"), 130);
    g->addColumn(QStringLiteral("EQQTY"), QStringLiteral("SO Line Qty"), 90);
    g->addColumn(QStringLiteral("EQSTA"), QStringLiteral("Project Process"), 100);
    g->addColumn(QStringLiteral("EQEXFT"), QStringLiteral("SO Delivery Date"), 110);
    // Line values come from OnNewRecord and takeSoLine, not from typing.
    for (int i = 0; i < g->columnCount(); ++i)
        g->column(i).setReadOnly(true);
    g->endUpdate();

    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { saveHeader(); };
    // Lines are reloaded just while the header is in Browse state. During an edit they stay as
    // they are, but posting the header can reload them and lose the current line, which is why
    // savedSeq_ exists.
    DataSource1->OnDataChange = [this](DataSource&, Field*) {
        if (Query1->State() == DataSetState::Browse && !Query1->IsEmpty())
            Query2->OpenWith(classic_sql::sql("enqLines"), {Query1->FieldByName(QStringLiteral("eqno"))->AsString()});
    };
    // A line gets two numbers: eqseq, looked up without regard to the enquiry, and eqline, looked
    // up within this enquiry. Both are provisional until the line is saved.
    Query2->OnNewRecord = [this](ClientDataSet& q) {
        const QString eqno = Query1->FieldByName(QStringLiteral("eqno"))->AsString();
        q.FieldByName(QStringLiteral("eqseq"))->setAsInteger(classic::nextKey(*Query3, classic_sql::sql("enqLineMaxSeq")));
        q.FieldByName(QStringLiteral("eqline"))
            ->setAsInteger(classic::nextKey(*Query3, classic_sql::sql("enqLineMaxLine"), {eqno}));
        q.FieldByName(QStringLiteral("cono"))->setAsString(QStringLiteral("P1"));
        q.FieldByName(QStringLiteral("eqno"))->setAsString(eqno);
    };
    // The state is noted before the post, as AfterPost can no longer tell a new line from a
    // changed one.
    Query2->BeforePost = [this](ClientDataSet& q) { lineWasInsert_ = q.State() == DataSetState::Insert; };
    Query2->AfterPost = [this](ClientDataSet&) { afterLineSaved(); };

    FormKit::wire(this, {{"BitBtn1", &Tfrmcustenq::BitBtn1Click},
                         {"SpeedButton1", &Tfrmcustenq::SpeedButton1Click},
                         {"BitBtn2", &Tfrmcustenq::BitBtn2Click},
                         {"BitBtn3", &Tfrmcustenq::BitBtn3Click},
                         {"BitBtn4", &Tfrmcustenq::BitBtn4Click},
                         {"BitBtn5", &Tfrmcustenq::BitBtn5Click},
                         {"BitBtn6", &Tfrmcustenq::BitBtn6Click},
                         {"BitBtn7", &Tfrmcustenq::BitBtn7Click}});
    FormKit::wireClose(this, "BitBtn8");
    buildReport();
}

Tfrmcustenq::~Tfrmcustenq() { delete ui; }

void Tfrmcustenq::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmcustenq::FormShow()
{
    // Cleared first, so that showing the form again does not list the customers twice.
    ui->DBComboBox1->clear();
    Query3->OpenWith(classic_sql::sql("enqCustomers"));
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        ui->DBComboBox1->addItem(Query3->Fields(0)->AsString());
        QCoreApplication::processEvents();
    }
    Query3->Close();
}

// The change handlers are attached after opening, when the header's fields can be found.
void Tfrmcustenq::Query1AfterOpen()
{
    if (Field* f = Query1->FindField(QStringLiteral("eqqty")))
        f->OnChange = [this](Field& qty) {
            // With an order quantity of 1200 and lines adding up to 800, the outstanding quantity
            // becomes 400. It is not held at zero: lines adding up to 1300 give -100.
            Query1->FieldByName(QStringLiteral("eqoqty"))->setAsInteger(qty.AsInteger() - linesSum());
        };
    weekOf(*Query1, "eqdt", "eqwk");
    weekOf(*Query1, "exfty", "exwk");
    weekOf(*Query1, "t3", "t3wk");
}

// The sum is read from the database and not from the grid, so a line counts once it has been
// saved. No row counts as 0.
int Tfrmcustenq::linesSum()
{
    Query4->OpenWith(classic_sql::sql("enqLineSum"), {Query1->FieldByName(QStringLiteral("eqno"))->AsString()});
    const int sum = Query4->IsEmpty() ? 0 : Query4->Fields(0)->AsInteger();
    Query4->Close();
    return sum;
}

void Tfrmcustenq::saveHeader()
{
    classic::saveRow(headerSave(), *Query1, false, {}, *Query3, true);
}

// Recalculates the outstanding quantity after the lines have changed. The post triggers AfterPost,
// and so saveHeader, which writes the header to the database.
void Tfrmcustenq::postHeaderWithOutstanding()
{
    const int sum = linesSum();
    // Edit is called just from Browse. If the user is already editing the header, those pending
    // changes are posted together with the new quantity.
    if (Query1->State() == DataSetState::Browse)
        Query1->Edit();
    Query1->FieldByName(QStringLiteral("eqoqty"))
        ->setAsInteger(Query1->FieldByName(QStringLiteral("eqqty"))->AsInteger() - sum);
    Query1->Post();
}

// Goes through the same post as a manual change, so saveHeader stores the status along with other
// pending header edits.
void Tfrmcustenq::setStatus(const QString& status)
{
    if (Query1->State() == DataSetState::Browse)
        Query1->Edit();
    Query1->FieldByName(QStringLiteral("eqsta"))->setAsString(status);
    Query1->Post();
}

// Opening sets off the rest: the field handlers are attached again and the lines of the enquiry
// are loaded.
void Tfrmcustenq::loadEnquiry(const QString& eqno)
{
    Query1->Close();
    Query1->OpenWith(classic_sql::sql("enqHeader"), {eqno});
}

void Tfrmcustenq::BitBtn1Click()
{
    // A number another user took meanwhile is read again once.
    QString eqno;
    // The highest number is read and the insert follows as a separate step, so two users can
    // arrive at the same one. After a key clash the loop reads the number again; a second clash
    // shows a message and leaves the current enquiry on screen. Other errors are passed on at
    // once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Query3->OpenWith(classic_sql::sql("enqMax"));
        // With no row to read, an empty value is passed in place of the last number.
        eqno = classic::nextEnquiryNo(Query3->IsEmpty() ? QVariant() : Query3->Fields(0)->Value());
        Query3->Close();
        try {
            Query3->Close();
            Query3->params().Clear();
            // The parameters are created one by one with explicit types, in the order the
            // statement takes them; x1 is the new enquiry number.
            Query3->params().CreateParam(FieldType::String, QStringLiteral("x0")).setAsString(QStringLiteral("P1"));
            Query3->params().CreateParam(FieldType::String, QStringLiteral("x1")).setAsString(eqno);
            Query3->params().CreateParam(FieldType::Integer, QStringLiteral("x2")).setAsInteger(0);
            Query3->params().CreateParam(FieldType::Integer, QStringLiteral("x3")).setAsInteger(0);
            Query3->params().CreateParam(FieldType::String, QStringLiteral("x4")).setAsString(QStringLiteral("Enquiry"));
            Query3->params().CreateParam(FieldType::String, QStringLiteral("x5")).setAsString(QStringLiteral("SL"));
            Query3->CommandText = classic_sql::sql("enqNew");
            Query3->Execute();
            break;
        } catch (const DataError& e) {
            if (!IsKeyClash(e.text))
                throw;
            if (attempt == 1) {
                ShowMessage(KeyTakenText(QStringLiteral("tbl_custenq1"), eqno));
                return;
            }
        }
    }
    // The new header is read back from the database, so the screen shows the row as it was stored.
    loadEnquiry(eqno);
    ui->DBEdit1->setFocus();
}

void Tfrmcustenq::SpeedButton1Click()
{
    OpenEnquirySelection();
}

void Tfrmcustenq::BitBtn5Click()
{
    // The header goes first. Posting a line afterwards posts the header once more with the new
    // outstanding quantity.
    FormKit::post(*Query1);
    FormKit::post(*Query2);
}

void Tfrmcustenq::BitBtn3Click()
{
    if (!Query2->Active())
        throw DataError(QStringLiteral("Query2: Cannot perform this operation on a closed dataset"));
    FormKit::appendRow(*ui->DBGridEh1, *Query2);
}

// The order matters. The line must be in the database before linesSum adds it up, and eqseq must
// be read before the header is posted, because that post can reload Query2 and move it to another
// line.
void Tfrmcustenq::afterLineSaved()
{
    classic::saveRow(lineSave(), *Query2, lineWasInsert_,
                     {{"eqseq", classic_sql::sql("enqLineMaxSeq")},
                      {"eqline", classic_sql::sql("enqLineMaxLine"), {Query1->FieldByName(QStringLiteral("eqno"))->AsString()}}},
                     *Query3);
    savedSeq_ = Query2->FieldByName(QStringLiteral("eqseq"))->AsInteger();
    postHeaderWithOutstanding();
}

void Tfrmcustenq::DBGridEh1Columns1EditButtonClick()
{
    if (!Query1->Active() || Query1->IsEmpty() || !Query2->Active())
        return;
    // A new line is posted before the selection opens, because takeSoLine later looks it up by
    // eqseq and saving may change that number.
    if (Query2->State() == DataSetState::Insert) {
        // Saved under the number it ended up with (the next free one when its own was taken).
        Query2->Post();
        // The post has also posted the header, which can reload the lines, so the line is found
        // again by the number saved in savedSeq_.
        Query2->Locate(QStringLiteral("eqseq"), savedSeq_);
    }
    if (Query2->IsEmpty())
        return;
    const int eqseq = Query2->FieldByName(QStringLiteral("eqseq"))->AsInteger();
    // The cast is not checked at run time, so the opener must return a Tfrmselsales or null.
    auto* sel = static_cast<Tfrmselsales*>(OpenSalesLineSelection());
    if (!sel)
        return;
    // The stamp is passed both to the statement that gathers the sales order lines for this
    // customer and category and to the selection form, which ties the form to this run.
    const QDateTime stamp = QDateTime::currentDateTime();
    Query3->ExecuteWith(classic_sql::sql("enqSoLines"),
                        {stamp, Query1->FieldByName(QStringLiteral("eqcusn"))->AsString(),
                         Query1->FieldByName(QStringLiteral("eqcat"))->AsString()});
    sel->load(stamp, eqseq);
}

// Copies a chosen sales order line into the enquiry line eqseq and posts it. Returns false, with
// nothing changed, when the lines are closed or that line is no longer among them.
bool Tfrmcustenq::takeSoLine(int eqseq, const QVariantMap& so)
{
    if (!Query2->Active() || !Query2->Locate(QStringLiteral("eqseq"), eqseq))
        return false;
    Query2->Edit();
    auto set = [this](const char* f, const QVariant& v) { Query2->FieldByName(QString::fromLatin1(f))->setValue(v); };
    // Both tests are needed: a key absent from the map gives an invalid QVariant, while an empty
    // database value can be valid but null.
    auto has = [&so](const char* f) { return so.value(QString::fromLatin1(f)).isValid() && !so.value(QString::fromLatin1(f)).isNull(); };
    set("eqso", so.value(QStringLiteral("sopno")));
    set("eqsol", so.value(QStringLiteral("ordline")));
    set("eqart", so.value(QStringLiteral("artno")));
    set("eqcstyle", so.value(QStringLiteral("cstyle")));
    set("eqwo", has("j2_job") ? so.value(QStringLiteral("j2_job")) : QVariant(QString()));
    set("eqqty", has("qty") ? so.value(QStringLiteral("qty")) : QVariant(0));
    set("eqsta", has("stat") ? so.value(QStringLiteral("stat")) : QVariant(QStringLiteral("0")));
    // A missing delivery date leaves the line's date as it was, whereas a missing work order,
    // quantity or status is replaced by blank, 0 or "0".
    if (has("ddt"))
        set("eqexft", so.value(QStringLiteral("ddt")));
    // The post runs afterLineSaved, so the header follows. With 1200 ordered and 500 on other
    // lines, taking a quantity of 300 leaves 400 outstanding.
    Query2->Post();
    return true;
}

void Tfrmcustenq::BitBtn4Click()
{
    if (!Query2->Active() || !FormKit::confirmDelete(*Query2, FormKit::Ask::OkCancelBox, QStringLiteral("Delete this SO line?")))
        return;
    // A line still being inserted has no database row yet, so cancelling it is enough and the
    // header needs no new sum.
    if (Query2->State() == DataSetState::Insert) {
        Query2->Cancel();
        return;
    }
    // The database row is deleted before the local one, and the header is recalculated last so
    // that the sum no longer includes it.
    Query3->ExecuteWith(classic_sql::sql("enqLineDelete"), {Query2->FieldByName(QStringLiteral("eqno"))->AsString(),
                                                           Query2->FieldByName(QStringLiteral("eqseq"))->AsInteger()});
    DropLocalRow(*Query2);
    postHeaderWithOutstanding();
}

// Dropping keeps the enquiry and its row and just sets the status. It is refused as soon as
// enqDropCheck returns a row.
void Tfrmcustenq::BitBtn2Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    Query3->OpenWith(classic_sql::sql("enqDropCheck"), {Query1->FieldByName(QStringLiteral("eqno"))->AsString()});
    const bool withSo = !Query3->IsEmpty();
    Query3->Close();
    if (withSo) {
        ShowMessage(QStringLiteral(
            "There are some sales order for this project enquiry, you can not drop this project enquiry!"));
        return;
    }
    if (MessageBox(QStringLiteral("Want to drop this project enquiry?"), QStringLiteral("Confirmation"),
                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    setStatus(QStringLiteral("Dropped"));
}

void Tfrmcustenq::BitBtn6Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    if (MessageBox(QStringLiteral("Want to confirm this project enquiry?"), QStringLiteral("Confirmation"),
                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    setStatus(QStringLiteral("Cancelled"));
}

// The printout is read from the database, so header or line edits not yet posted do not appear on
// it. An enquiry for which enqPrint returns nothing prints no page.
void Tfrmcustenq::BitBtn7Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    Query5->OpenWith(classic_sql::sql("enqPrint"), {Query1->FieldByName(QStringLiteral("eqno"))->AsString()});
    if (!Query5->IsEmpty())
        ppReport1->Print();
}

// Lays out the printout once, from the constructor. Query5 is merely attached here; BitBtn7Click
// opens it just before printing.
void Tfrmcustenq::buildReport()
{
    using classic::label;
    using classic::text;
    ppReport1 = classic::newReport(this, QStringLiteral("ppReport1"), QPageLayout::Portrait, QPageSize::Letter);
    Report* r = ppReport1;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    pipe->setDataSet(Query5);
    r->setPipeline(pipe);
    ReportBand* h = r->Header();
    h->Height = 44;
    ReportLabel* title = label(h, QStringLiteral("ppLabel1"), QStringLiteral("Order Enquiry"), 0, 0, 80, true);
    title->Font.setPointSize(14);
    title->Height = 7;
    classic::printedOnAndPage(h, 0);
    label(h, QStringLiteral("ppLabel2"), QStringLiteral("OE No."), 0, 12, 22);
    text(h, QStringLiteral("ppDBText1"), QStringLiteral("EQNO"), 22, 12, 26, TextAlign::Left, {}, nullptr, true);
    label(h, QStringLiteral("ppLabel3"), QStringLiteral("OE Type"), 50, 12, 18);
    text(h, QStringLiteral("ppDBText2"), QStringLiteral("EQTYPE"), 68, 12, 26);
    label(h, QStringLiteral("ppLabel4"), QStringLiteral("Customer"), 100, 12, 18);
    text(h, QStringLiteral("ppDBText3"), QStringLiteral("EQCUSN"), 118, 12, 22);
    label(h, QStringLiteral("ppLabel5"), QStringLiteral("Product Category"), 145, 12, 28);
    text(h, QStringLiteral("ppDBText4"), QStringLiteral("EQCAT"), 173, 12, 14);
    label(h, QStringLiteral("ppLabel6"), QStringLiteral("Factory"), 0, 18, 22);
    text(h, QStringLiteral("ppDBText5"), QStringLiteral("TPLANT"), 22, 18, 20);
    label(h, QStringLiteral("ppLabel7"), QStringLiteral("Delivery Date"), 50, 18, 22);
    text(h, QStringLiteral("ppDBText6"), QStringLiteral("EQDT"), 72, 18, 20, TextAlign::Left, QStringLiteral("yyyy/MM/dd"));
    label(h, QStringLiteral("ppLabel8"), QStringLiteral("( "), 92, 18, 4);
    text(h, QStringLiteral("ppDBText7"), QStringLiteral("EQWK"), 96, 18, 8, TextAlign::Center);
    label(h, QStringLiteral("ppLabel9"), QStringLiteral(" ) "), 104, 18, 4);
    label(h, QStringLiteral("ppLabel10"), QStringLiteral("OE Qty (pcs) "), 112, 18, 24);
    text(h, QStringLiteral("ppDBText8"), QStringLiteral("EQQTY"), 136, 18, 18, TextAlign::Right, QStringLiteral("#,0"));
    label(h, QStringLiteral("ppLabel11"), QStringLiteral("OE O/S Qty (pcs) "), 156, 18, 30);
    text(h, QStringLiteral("ppDBText9"), QStringLiteral("EQOQTY"), 186, 18, 18, TextAlign::Right, QStringLiteral("#,0"));
    struct Col {
        const char* field;
        const char* head1;
        const char* head2;
        double left, width;
        bool number;
    };
    // One pipeline feeds both the header and the detail, so the names must differ: EQQTY above is
    // the order quantity, while EQQTY_1 here is the quantity of the line. Left and width are set
    // by hand and must not overlap: Sales Order starts at 12 and is 26 wide, so the next column
    // starts at 38.
    const Col cols[] = {{"EQLINE", "OE", "Line", 0, 10, true},
                        {"EQSO", "Sales Order", "", 12, 26, false},
                        {"EQSOL", "SO ", "Line ", 38, 10, true},
                        {"EQWO", "Work Order", "", 50, 22, false},
                        {"EQART", "Quorin Style", "", 72, 26, false},
                        {"EQCSTYLE", "Cust Style", "", 98, 32, false},
                        {"EQQTY_1", "Cfmd SO ", "Line Qty (pcs) ", 130, 26, true},
                        {"EQSTA_1", "Status", "", 158, 14, false},
                        {"EQEXFT", "OE Ex-fty ", "Date", 174, 22, false}};
    int i = 0;
    for (const Col& c : cols) {
        // Headings take the alignment of their values, so a number column lines up on the right in
        // both.
        const TextAlign a = c.number ? TextAlign::Right : TextAlign::Left;
        label(h, QStringLiteral("ppHead1_%1").arg(i), QLatin1String(c.head1), c.left, 30, c.width, true, a);
        label(h, QStringLiteral("ppHead2_%1").arg(i), QLatin1String(c.head2), c.left, 35, c.width, true, a);
        // The index makes each element's name distinct. The date pattern applies to the EQEXFT
        // column; the others get an empty format.
        text(r->Detail(), QStringLiteral("ppDetail%1").arg(i), QLatin1String(c.field), c.left, 0, c.width, a,
             QLatin1String(c.field) == QLatin1String("EQEXFT") ? QStringLiteral("yyyy/MM/dd") : QString());
        ++i;
    }
    // The rule sits at 41, below the second heading row at 35 and within the header's height of
    // 44.
    auto* line = h->add<ReportLine>(QStringLiteral("ppLine1"), 0, 41, r->contentWidth(), 1);
    line->LinePosition = ReportLine::TopEdge;
    r->Detail()->Height = 5;
}
