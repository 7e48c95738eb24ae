/*
 * Moves a picked quantity between the size lines of two grids through one server procedure, and
 * keeps a note for the opening. When Query5 is opened from outside, takeOpening() fixes line_,
 * seq_ and stamp_. Both arrow buttons then end in move(), which passes these on and re-reads the
 * grids with reloading_ set so that they stay as they are. The notepad button finds or inserts the
 * note row of this stamp and user, loads it into query6 and lends DataSource6 to the note form. A
 * post there comes back through query6AfterPost(), which writes the text to the table.
 */
#include "transit/flows/Tfrmexchange.h"
#include "ui_Tfrmexchange.h"

#include "app/rights/rights.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/flows/Tfrmskunote.h"
#include "transit/flows/flows_sql.h"
#include "platform/data/runstamp.h"

FormVar<Tfrmexchange> frmexchange;

const WriteDescription& exchangeNoteWrite()
{
    // Built on the first call and shared by later ones, for the insert in BitBtn1Click() as well
    // as the update in query6AfterPost().
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_exchangenotepad"));
        w.key(QStringLiteral("seq"), WriteType::Integer)
            .column(QStringLiteral("tm"), WriteType::Stamp)
            .text(QStringLiteral("usr"))
            .text(QStringLiteral("marks"))
            .blobLast(true);
        return w.shaped(QString(), flows_sql::sql("noteNew"), flows_sql::sql("noteSave"));
    }();
    return d;
}

namespace {
const QString kExchangeLine = QStringLiteral("pline");
const QString kExchangeSeq = QStringLiteral("seq");
} // namespace

Tfrmexchange::Tfrmexchange(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmexchange)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    query6 = FormKit::dataSet(this, "query6");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource4 = FormKit::dataSource(this, "DataSource4", Query4);
    DataSource5 = FormKit::dataSource(this, "DataSource5", Query5);
    DataSource6 = FormKit::dataSource(this, "DataSource6", query6);
    buildGrid(ui->DBGridEh1, DataSource5);
    buildGrid(ui->DBGridEh2, DataSource1);
    // The order is that of the labels: DBText1 takes Pline and DBText7 takes Scqty. The form must
    // hold labels with these names, because the pointer found is used at once.
    const char* const header[] = {"Pline", "J_no", "J2_job", "RWO", "FCCS", "Acol", "Scqty"};
    for (int i = 1; i <= 7; ++i) {
        DBText* t = findChild<DBText*>(QStringLiteral("DBText%1").arg(i));
        t->setDataSource(DataSource4);
        t->setDataField(QString::fromLatin1(header[i - 1]));
    }

    // Scrolling a grid offers that row's picked quantity.
    auto offerPicked = [this](ClientDataSet& q) {
        // An empty set has no row to offer, so the spin box keeps its number.
        if (!q.IsEmpty())
            ui->SpinEdit1->setValue(q.FieldByName(QStringLiteral("tqty"))->AsInteger());
    };
    Query1->AfterScroll = offerPicked;
    Query5->AfterScroll = offerPicked;
    Query1->AfterOpen = offerPicked;
    // Every opening by the opener takes the QN shown and a new stamp; the
    // reload after a move keeps both.
    Query5->AfterOpen = [this, offerPicked](ClientDataSet& q) {
        // Only move() sets reloading_. Without this test each move would bring a new stamp, and
        // the notepad would no longer find the note begun before it.
        if (!reloading_)
            takeOpening();
        offerPicked(q);
    };
    query6->AfterPost = [this](ClientDataSet&) { query6AfterPost(); };

    FormKit::wire(this, {{"SpeedButton1", &Tfrmexchange::SpeedButton1Click},
                         {"SpeedButton2", &Tfrmexchange::SpeedButton2Click},
                         {"BitBtn1", &Tfrmexchange::BitBtn1Click},
                         {"BitBtn2", &Tfrmexchange::BitBtn2Click}});
}

Tfrmexchange::~Tfrmexchange() { delete ui; }

// Both grids get the same columns, all read-only, so a quantity changes through move() and not by
// typing.
void Tfrmexchange::buildGrid(DataGrid* g, DataSource* s)
{
    g->setDataSource(s);
    g->beginUpdate();
    static const std::pair<const char*, const char*> cols[] = {
        {"PLINE", "Line"}, {"J_NO", "Project"}, {"J2_JOB", "WO"},         {"RWO", "RWO"},    {"FCCS", "QN #"},
        {"PSIZ", "Size"},  {"PQTY", "QN Qty"},  {"TQTY", "Picked Qty"}, {"TTQTY", "T1 Qty"}, {"TSQTY", "Sewn Qty"}};
    for (const auto& [field, title] : cols)
        g->addColumn(QString::fromLatin1(field), QString::fromLatin1(title), 64).setReadOnly(true);
    g->endUpdate();
}

void Tfrmexchange::takeOpening()
{
    // Without a row there is no QN to take, so line_, seq_ and stamp_ keep their values. If that
    // happens on the very first opening, the stamp stays invalid and the notepad button does
    // nothing.
    if (!Query5->Active() || Query5->IsEmpty())
        return;
    line_ = Query5->FieldByName(kExchangeLine)->AsString();
    seq_ = Query5->FieldByName(kExchangeSeq)->AsInteger();
    stamp_ = NewRunStamp();
    Query4->OpenWith(flows_sql::sql("qn"), {line_, seq_});
}

void Tfrmexchange::FormShow()
{
    showMaximized();
    // A stamp already set by Query5's AfterOpen is kept, so showing the form again does not begin
    // a new opening.
    if (!stamp_.isValid())
        takeOpening();
}

// Takes from the current row of the set `from` and gives to the QN toLine/toSeq. Nothing is sent
// when the quantity is below 1, there is no source row or the target line is empty.
void Tfrmexchange::move(ClientDataSet& from, const QString& toLine, int toSeq)
{
    WaitCursor wait(CursorKind::SQLWait);
    const int q = ui->SpinEdit1->value();
    if (q < 1 || !from.Active() || from.IsEmpty() || toLine.isEmpty())
        return;
    // What is already sewn can not move. With pqty 100 and tsqty 60 the open quantity is 40, so 40
    // passes and 41 is refused.
    const int open = from.FieldByName(QStringLiteral("pqty"))->AsInteger() -
                     from.FieldByName(QStringLiteral("tsqty"))->AsInteger();
    if (q > open) {
        ShowMessage(QStringLiteral("Exchange quantity > non-sewn quantity!"));
        return;
    }
    Query2->ExecuteWith(flows_sql::sql("exchange"),
                        {from.FieldByName(kExchangeLine)->AsString(), from.FieldByName(kExchangeSeq)->AsInteger(), toLine, toSeq,
                         from.FieldByName(QStringLiteral("did"))->AsInteger(), q, stamp_, CurrentUserId()});
    // Both grids show the quantities as the server left them.
    reloading_ = true;
    // The destructor clears the flag on every way out, including an exception from a re-read. A
    // flag left set would make the next real opening look like a reload and keep the former QN.
    struct Done { bool& f; ~Done() { f = false; } } done{reloading_};
    if (Query1->Active()) {
        // The row number is put back only if it still exists: after row 5 of a set that now has 4
        // rows, the position is left as Refresh gave it.
        const int rec = Query1->RecNo();
        Query1->Refresh();
        if (rec > 0 && rec <= Query1->RecordCount())
            Query1->setRecNo(rec);
    }
    Query5->OpenWith(flows_sql::sql("exchangeOwn"), {line_, seq_});
}

void Tfrmexchange::SpeedButton1Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    move(*Query5, Query1->FieldByName(kExchangeLine)->AsString(), Query1->FieldByName(kExchangeSeq)->AsInteger());
}

void Tfrmexchange::SpeedButton2Click() { move(*Query1, line_, seq_); }

void Tfrmexchange::BitBtn1Click()
{
    if (!stamp_.isValid())
        return;
    const QString user = CurrentUserId();
    // Pressing the button again in the same opening finds the row of the first press, so it
    // reopens that note instead of adding one.
    Query3->OpenWith(flows_sql::sql("noteOfOpening"), {stamp_, user});
    // 0 means that no number has been gained yet; the loop below runs on while it stays 0.
    int seq = 0;
    if (!Query3->IsEmpty()) {
        seq = Query3->FieldByName(kExchangeSeq)->AsInteger();
    } else {
        // A new number is the highest plus one; a number another user took
        // meanwhile is refused by the key, and the next one is tried once.
        for (int attempt = 0; attempt < 2 && seq == 0; ++attempt) {
            Query3->OpenWith(flows_sql::sql("noteLast"));
            // With 12 as the highest number, 13 is tried. After a clash the highest is read again,
            // so the second attempt starts from the other user's number.
            const int next = Query3->FieldByName(QStringLiteral("q1"))->AsInteger() + 1;
            try {
                ExecuteBound(*Query3, exchangeNoteWrite().insert({{QStringLiteral("seq"), next},
                                                                  {QStringLiteral("tm"), stamp_},
                                                                  {QStringLiteral("usr"), user}}));
                seq = next;
            } catch (const DataError& e) {
                // Only a key clash on the first attempt goes round again. A second clash or any
                // other error leaves here, before the note form is opened.
                if (!IsKeyClash(e.text) || attempt == 1)
                    throw DataError(IsKeyClash(e.text)
                                        ? QStringLiteral("The note number was taken by another user; please try again.")
                                        : e.text);
            }
        }
    }
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmskunote, o, [&](Tfrmskunote& n) {
        query6->OpenWith(flows_sql::sql("note"), {seq});
        n.attach(DataSource6);
    });
}

void Tfrmexchange::BitBtn2Click() { Close(); }

void Tfrmexchange::query6AfterPost()
{
    try {
        ExecuteBound(*Query3, exchangeNoteWrite().boundUpdate(
                                  {{QStringLiteral("marks"), query6->FieldByName(QStringLiteral("marks"))->AsString()},
                                   {QStringLiteral("seq"), query6->FieldByName(kExchangeSeq)->AsInteger()}}));
        // An update that touched no row falls through to the message, just as a DataError does, so
        // the user hears of both and no exception reaches the code that posted.
        if (Query3->RowsAffected() > 0)
            return;
    } catch (const DataError&) {
    }
    ShowMessage(QStringLiteral("Can not save!"));
}
