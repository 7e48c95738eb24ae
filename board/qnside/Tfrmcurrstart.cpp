/*
 * Keeps the start-date history of one RWO colour and carries the resulting date to the board row.
 * A new grid row is filled from the current QN; posting it writes the row, asks the server for the
 * colour's start date and puts that date on the board. Save posts a pending row first, so it takes
 * the same path before the material standby is written. ClientDataSet1 is the shared scratch set
 * for the lookups and writes, so no result in it outlives the next step.
 */
#include "board/qnside/Tfrmcurrstart.h"
#include "ui_Tfrmcurrstart.h"

#include "board/qnops/qnops.h"
#include "board/qnside/qnside.h"
#include "board/qnside/qnside_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmcurrstart> frmcurrstart;

// Built on the first call and handed out by reference afterwards. The row is identified by seq
// alone; the other fields are its contents.
const WriteDescription& startDateWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_rwofdt"));
        w.key(QStringLiteral("seq"), WriteType::Integer)
            .date(QStringLiteral("cplan"))
            .text(QStringLiteral("rson"))
            .text(QStringLiteral("j_no"))
            .text(QStringLiteral("j2_job"))
            .text(QStringLiteral("rwo"))
            .date(QStringLiteral("updt"))
            .date(QStringLiteral("fdt"))
            .text(QStringLiteral("acol"));
        return w.shaped(qnside_sql::sql("startRow"), qnside_sql::sql("startInsert"), qnside_sql::sql("startUpdate"));
    }();
    return d;
}

namespace {
const QColor kShaded(0xE0, 0xE0, 0xE0);
QString text(ClientDataSet& ds, const char* f) { return ds.FieldByName(QString::fromLatin1(f))->AsString(); }
// An empty date becomes a typed null. An invalid QDate wrapped directly in a QVariant would not
// report isNull, which Query1AfterPost relies on.
QVariant dateOrNull(ClientDataSet& ds, const char* f)
{
    const QDate d = ds.FieldByName(QString::fromLatin1(f))->AsDate();
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}
} // namespace

Tfrmcurrstart::Tfrmcurrstart(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmcurrstart)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui->CEdit1->setDisplayFormat(QStringLiteral("0.00"));
    DataGrid& g = *ui->DBGridEh1;
    g.addColumn(QStringLiteral("fdt"), QStringLiteral("Default Factory Start Date")).setReadOnly(true);
    g.addColumn(QStringLiteral("cplan"), QStringLiteral("Currenct Factory Start Date"));
    g.addColumn(QStringLiteral("updt"), QStringLiteral("Info Updated On")).setReadOnly(true);
    g.addColumn(QStringLiteral("rson"), QStringLiteral("Reason of Change"));
    for (const char* f : {"fdt", "updt"}) g.column(QString::fromLatin1(f)).setColor(kShaded);
    // The grid itself neither adds nor deletes rows; a new one is started by BitBtn1Click.
    g.setAllowDelete(false);
    g.setAllowInsert(false);
    g.setDataSource(DataSource1);
    // OnNewRecord fills the keys before the user types, and AfterPost sends the finished row to
    // the server.
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmcurrstart::BitBtn1Click}, {"BitBtn2", &Tfrmcurrstart::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
}

Tfrmcurrstart::~Tfrmcurrstart() { delete ui; }

void Tfrmcurrstart::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmcurrstart::qnBound()
{
    // The board is known only once the form is bound to a QN, so the texts get their source here
    // and not in the constructor.
    for (DBText* t : {ui->DBText1, ui->DBText2, ui->DBText3, ui->DBText4, ui->DBText5, ui->DBText6})
        t->setDataSource(board()->rowsSource());
}

void Tfrmcurrstart::BitBtn1Click()
{
    if (!Query1->Active() || !board()) return;
    FormKit::appendRow(*ui->DBGridEh1, *Query1, 1);
}

// A new change of the board row's RWO colour, dated today.
void Tfrmcurrstart::Query1NewRecord()
{
    // The next number is the highest one plus one: a seq1 of 41 gives the new row 42.
    ClientDataSet1->OpenWith(qnside_sql::sql("startMaxSeq"));
    const int seq = ClientDataSet1->FieldByName(QStringLiteral("seq1"))->AsInteger() + 1;
    ClientDataSet1->Close();
    auto set = [this](const char* f, const QVariant& v) { Query1->FieldByName(QString::fromLatin1(f))->setValue(v); };
    set("seq", seq);
    for (const char* f : {"j_no", "j2_job", "rwo", "acol"}) set(f, qnValue(QString::fromLatin1(f)).toString());
    // Without a planned date on the board row, fdt is left unset.
    if (const QVariant planned = qnValue(QStringLiteral("plan_date")); !planned.isNull())
        set("fdt", planned.toDate());
    set("cplan", QDate::currentDate());
    set("updt", QDate::currentDate());
}

// The row written, then the colour's current start date on the board row.
void Tfrmcurrstart::Query1AfterPost()
{
    ClientDataSet& q = *Query1;
    // A date the user has cleared is stored as today. The replacement goes into the map that is
    // written; Query1 itself is not changed here.
    QVariant cplan = dateOrNull(q, "cplan");
    if (cplan.isNull()) cplan = QDate::currentDate();
    QVariantMap row = RowOf(q);
    row.insert(QStringLiteral("cplan"), cplan);
    RowSave save(startDateWrite());
    save.scratch = ClientDataSet1;
    save.save(row, SaveMode::LookupThenWrite);
    // Asked after the save, so that the answer can take the new row into account. The colour's
    // start date may come from another row than the one just posted.
    ClientDataSet1->OpenWith(qnside_sql::sql("currentStart"),
                             {text(q, "j_no"), text(q, "j2_job"), text(q, "rwo"), text(q, "acol")});
    QDate current = ClientDataSet1->FieldByName(QStringLiteral("o_cplan"))->AsDate();
    ClientDataSet1->Close();
    // When the server gives no date, the one just written stands in for it.
    if (!current.isValid()) current = cplan.toDate();

    BoardContext* b = board();
    if (!b) return;
    // Inside the lambda, row is the board's dataset and hides the map of the same name above.
    b->editQn(qn(), [&](ClientDataSet& row) {
        row.FieldByName(QStringLiteral("cplan"))->setValue(current);
        // Without a default start date the day difference is left as it is.
        const QDate planned = row.FieldByName(QStringLiteral("plan_date"))->AsDate();
        // The difference is counted from the current to the planned date: a start five days before
        // the plan gives 5, one three days after it gives -3.
        if (planned.isValid()) row.FieldByName(QStringLiteral("xc4"))->setValue(current.daysTo(planned));
    });
}

// Posts a pending row, then the material standby of the colour.
void Tfrmcurrstart::BitBtn2Click()
{
    // Must come first: posting fires Query1AfterPost, so a pending row is written before the
    // standby, and the keys below are read from a posted row.
    FormKit::postRow(*Query1);
    const bool row = Query1->Active() && !Query1->IsEmpty();
    auto key = [&](const char* f) { return row ? text(*Query1, f) : QString(); };
    const QDate confirmed = ui->DateEdit1->isEmpty() ? QDate() : ui->DateEdit1->Date();
    // The values go by position, and here acol stands before rwo, the reverse of the order used
    // for currentStart.
    ClientDataSet1->ExecuteWith(qnside_sql::sql("startMaterial"),
                                {ui->CEdit1->Value(),
                                 confirmed.isValid() ? QVariant(confirmed) : QVariant(QMetaType(QMetaType::QDate)),
                                 ui->Memo1->toPlainText(), key("j_no"), key("j2_job"), key("acol"), key("rwo")});
}
