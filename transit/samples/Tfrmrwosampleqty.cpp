/*
 * Compares requested with finished samples. checkRun reads the lines from a view through
 * ADOQuery1, inserts them through Query2 under one time stamp, has the finished counts filled in,
 * and then shows the rows of that stamp in Query1. The run by filter boxes and the run by RWO
 * differ only in the statement and values they hand to it.
 */
#include "transit/samples/Tfrmrwosampleqty.h"
#include "ui_Tfrmrwosampleqty.h"

#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/fbwork.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"
#include "transit/samples/samples_sql.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

FormVar<Tfrmrwosampleqty> frmrwosampleqty;

Tfrmrwosampleqty::Tfrmrwosampleqty(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmrwosampleqty)
{
    ui->setupUi(this);
    ADOQuery1 = new AdoQuery(this, QStringLiteral("ADOQuery1"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    buildGrid();
    // Filter boxes are typed in upper case; Enter runs the check.
    for (QLineEdit* e : {ui->Edit1, ui->Edit2, ui->Edit3}) {
        // textEdited fires for typing but not for setText, so the correction does not call itself.
        // setText moves the cursor to the end, hence the restore: typing b between A and C gives
        // ABC with the cursor still after the B.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper()) {
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            }
        });
        connect(e, &QLineEdit::returnPressed, this, [this] { guarded(this, [this] { runByFilters(); }); });
    }
    FormKit::wire(this, {{"BitBtn1", &Tfrmrwosampleqty::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmrwosampleqty::~Tfrmrwosampleqty() { delete ui; }

void Tfrmrwosampleqty::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->beginUpdate();
    const std::pair<const char*, const char*> cols[] = {
        {"j_no", "Project #"}, {"j2_job", "WO #"}, {"cstyle", "Cust Style"}, {"acol", "Clr Code"},
        {"rwo", "CWO #"},      {"psiz", "Size"},   {"sample", "Sample Qty"}, {"FSAMPLE", "Finished Sample Qty"}};
    for (const auto& [field, title] : cols)
        g->addColumn(QString::fromLatin1(field), QString::fromLatin1(title));
    g->endUpdate();
}

AdoQuery& Tfrmrwosampleqty::makerQuery()
{
    // The connection is made on the first run, not with the form. A connection already set on the
    // query is kept.
    if (!ADOQuery1->Connection()) {
        if (!ownAdo_)
            ownAdo_ = new AdoConnection(this, QStringLiteral("ADOConnection1"));
        ADOQuery1->setConnection(ownAdo_);
    }
    return *ADOQuery1;
}

void Tfrmrwosampleqty::runByFilters()
{
    // Each condition starts with "and", so the base statement must already end in a where clause.
    QString sql = samples_sql::sql("viewByFilters");
    QVariantList values;
    const std::pair<QLineEdit*, const char*> filters[] = {
        {ui->Edit1, " and projectno=:x%1"}, {ui->Edit2, " and workorderno=:x%1"}, {ui->Edit3, " and colorcode=:x%1"}};
    for (const auto& [box, condition] : filters) {
        if (box->text().isEmpty())
            continue;
        // The value is added first so that the list size is its parameter number. With only the
        // first and third boxes filled, the colour becomes :x2, which fits the names x1, x2 that
        // checkRun gives the values in order.
        values << box->text();
        sql += QString::fromLatin1(condition).arg(values.size());
    }
    checkRun(sql, values);
}

void Tfrmrwosampleqty::runByRwo(const QString& jno, const QString& job, const QString& acol, const QString& rwo)
{
    // The project number is not part of the query and only fills its box. Setting the boxes starts
    // no second run, as that takes the Enter key.
    checkRun(samples_sql::sql("viewByRwo"), {job, acol, rwo}, [&] {
        ui->Edit1->setText(jno);
        ui->Edit2->setText(job);
        ui->Edit3->setText(acol);
    });
}

// The view's lines and their inserts under one stamp, then the finished
// samples; the inserts and the procedure are one unit of work.
void Tfrmrwosampleqty::checkRun(const QString& sql, const QVariantList& values, const std::function<void()>& between)
{
    WaitCursor wait(CursorKind::SQLWait);
    // Taken once and used for the inserts, the count and the final read; a second reading of the
    // clock would miss the rows.
    QDateTime tm = QDateTime::currentDateTime();
    AdoQuery& v = makerQuery();
    v.Close();
    v.SQL.Clear();
    v.SQL.Add(sql);
    Params& p = v.Parameters();
    // An earlier run may have had another number of values, so the parameters are built anew.
    p.Clear();
    for (int i = 0; i < values.size(); ++i)
        p.CreateParam(FieldType::String, QStringLiteral("x%1").arg(i + 1)).setValue(values[i]);
    // The view is opened before the unit of work starts, so a failure here leaves nothing written.
    v.Open();
    {
        // One unit on kept statements: the insert is prepared once for all lines.
        FbWork tr(Query2->database());
        Query2->KeepPrepared = true;
        for (v.First(); !v.Eof(); v.Next()) {
            auto text = [&v](const char* f) { return v.FieldByName(QString::fromLatin1(f))->AsString(); };
            // A line without a quantity is stored as 0, not as null.
            const QVariant qty = v.FieldByName(QStringLiteral("sampleqty"))->IsNull()
                ? QVariant(0)
                : QVariant(v.FieldByName(QStringLiteral("sampleqty"))->AsInteger());
            Query2->ExecuteWith(samples_sql::sql("checkInsert"),
                                {tm, text("projectno"), text("workorderno"), text("customerstyleno"), text("colorcode"),
                                 text("rwo"), text("sizecup"), qty});
        }
        Query2->KeepPrepared = false;
        v.Close();
        // Runs once all lines are inserted, so a failed copy leaves the filter boxes as they were.
        if (between)
            between();
        Query2->ExecuteWith(samples_sql::sql("updSample"), {tm});
        tr.commit();
    }
    // Set only after the commit: if a run fails, lastStamp still names the previous one.
    stamp_ = tm;
    Query1->Close();
    Query1->OpenWith(samples_sql::sql("checkRows"), {tm});
}

void Tfrmrwosampleqty::BitBtn1Click()
{
    if (ExportDataGrid(this, ui->DBGridEh1, QStringLiteral("Export to Excel"), QStringLiteral("*.xlsx|*.xlsx"),
                       QStringLiteral("xlsx")))
        ShowMessage(QStringLiteral("succeeded!"));
}
