/*
 * Lets the user edit a customer's style list and prints three reports from it or beside it. Every
 * posted row goes to temp_prjbd_rpt1_style at once: BeforePost notes whether it is an insert, and
 * AfterPost writes it. The reports follow one path: read the profile's inputs, execute the
 * statements that fill the work tables, open the datasets the report is bound to, stop if there
 * are no rows, set the heading and print. Query2 and Query3 are shared helpers for look-ups and
 * statements, so a result is copied out and the dataset closed before it is used again.
 */
#include "masterdata/customer/sah/Tfrmcuststyleshv.h"
#include "ui_Tfrmcuststyleshv.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/common/mdkeys.h"
#include "masterdata/customer/customerrules.h"
#include "masterdata/customer/sah/Tfrmcuststyleshv1.h"
#include "masterdata/customer/sah/sah_sql.h"
#include "masterdata/customer/sah/sahreport.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QScreen>

FormVar<Tfrmcuststyleshv> frmcuststyleshv;

// The style list is written by this form only.
const WriteDescription& styleListWrite()
{
    // Built once, on the first call, and kept until the program ends, so saveRow can be given its
    // address.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("temp_prjbd_rpt1_style"));
        WriteTextStyle style;
        style.lookupColumns = QStringLiteral("seq");
        w.style(style);
        // seq is the key that identifies a row; artno, cstyle, cust and lb63 are the columns
        // written with it.
        w.key(QStringLiteral("seq"), WriteType::Integer);
        w.text(QStringLiteral("artno"), QStringLiteral(""));
        w.text(QStringLiteral("cstyle"), QStringLiteral(""));
        w.text(QStringLiteral("cust"), QStringLiteral(""));
        w.number(QStringLiteral("lb63"), 0);
        return w;
    }();
    return d;
}

namespace {

// Values in the order most of the run and summary statements expect: first date, last date,
// factory, customer. runSku wants the customer before the factory and so gets its own list.
QVariantList runArgs(const sah::Inputs& in)
{
    return {in.from, in.to, in.factory, in.cust};
}

} // namespace

// Creates the datasets first, then the grid, then the reports, since each later step is handed
// objects made by an earlier one.
Tfrmcuststyleshv::Tfrmcuststyleshv(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcuststyleshv)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query10 = FormKit::dataSet(this, "Query10");
    // Query3 and Query10 must exist by now because they are passed in. The members set below point
    // to the same datasets the report reads, so opening Query7 or Query11 feeds ppReport6
    // directly.
    const sah::StyleData data = sah::styleDatasets(this, Query3, Query10);
    Query7 = data.lines;
    Query11 = data.byBrand;
    Query12 = data.byCode;
    Query13 = data.byCat;
    Query14 = data.byCust;
    Query15 = FormKit::dataSet(this, "Query15");
    Query1->setIndexFieldNames(QStringLiteral("seq"));
    Query1->OnNewRecord = [this](ClientDataSet& d) { Query1NewRecord(d); };
    // Noted before the post because the dataset has left the Insert state when AfterPost runs, and
    // saveRow could no longer tell a new row from a changed one.
    Query1->BeforePost = [this](ClientDataSet& d) { wasInsert_ = d.State() == DataSetState::Insert; };
    Query1->AfterPost = [this](ClientDataSet& d) { Query1AfterPost(d); };
    // Typed style numbers are stored in capitals, so "ab12" becomes "AB12", and a changed artno
    // starts the look-up of the customer's style. The handlers are attached at every open, as the
    // list is opened from FormShow and again from BitBtn3Click.
    Query1->AfterOpen = [this](ClientDataSet& d) {
        auto upper = [](Field& f, const QString& text) { f.setValue(text.toUpper()); };
        d.FieldByName(QStringLiteral("artno"))->OnSetText = upper;
        d.FieldByName(QStringLiteral("cstyle"))->OnSetText = upper;
        d.FieldByName(QStringLiteral("artno"))->OnChange = [this](Field& f) { Query1ARTNOChange(f); };
    };

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(QStringLiteral("ARTNO"), QStringLiteral("Quorin Style #"), 130);
    g->addColumn(QStringLiteral("CSTYLE"), QStringLiteral("Cust Style #"), 160);
    g->addColumn(QStringLiteral("LB63"), QStringLiteral("Proj Eff% (LB6 vs Line GSD)"), 150)
        .setDisplayFormat(QStringLiteral("0.00"));
    g->setAlwaysShowEditor(true);
    g->setDropUntouchedInsertOnExit(true);
    // Deleting in the grid itself is off; rows leave through BitBtn2Click and BitBtn3Click, which
    // ask first and also delete from the table.
    g->setAllowDelete(false);
    g->endUpdate();

    // The inputs are fetched through a callback, so the report sees the profile's values at the
    // time it asks, not those at the time this form was made.
    style_ = new sah::StyleReport(this, sah::Layout::Production, data, [] { return sah::profileInputs(); });
    ppReport6 = style_->report();
    tracking_ = new sah::TrackingReport(this, Query15, Query2);
    ppReport1 = tracking_->report();

    FormKit::wire(this, {{"BitBtn1", &Tfrmcuststyleshv::BitBtn1Click},
                         {"BitBtn2", &Tfrmcuststyleshv::BitBtn2Click},
                         {"BitBtn3", &Tfrmcuststyleshv::BitBtn3Click},
                         {"BitBtn4", &Tfrmcuststyleshv::BitBtn4Click},
                         {"BitBtn5", &Tfrmcuststyleshv::BitBtn5Click},
                         {"BitBtn6", &Tfrmcuststyleshv::BitBtn6Click},
                         {"BitBtn7", &Tfrmcuststyleshv::BitBtn7Click}});
    FormKit::wireClose(this, "BitBtn8");
    // Centres the form in the usable part of its screen. With 1920 by 1040 available from the
    // origin and a form of 800 by 600, the centres are (959, 519) and (399, 299), so the form
    // moves to (560, 220).
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

Tfrmcuststyleshv::~Tfrmcuststyleshv()
{
    // The ui object is not a QObject, so Qt's parent and child clean-up does not reach it.
    delete ui;
}

// The customer is bound when the form is shown; apart from this, only Delete All reopens the list.
void Tfrmcuststyleshv::FormShow()
{
    guarded(this, [&] { Query1->OpenWith(sah_sql::sql("styleList"), {sah::profileInputs().cust}); });
}

void Tfrmcuststyleshv::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    // The sales report form has no owner that would destroy it, so it is released along with this
    // form.
    sah::releaseSalesReportForm();
}

// ---------------------------------------------------------------- the list

void Tfrmcuststyleshv::Query1NewRecord(ClientDataSet& ds)
{
    // The key is drawn when the row is begun, from the highest seq of the whole table, because
    // styleMaxSeq does not filter by customer.
    ds.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query2, sah_sql::sql("styleMaxSeq")));
    // cust is not a grid column, so the user cannot fill it in; without it the row would be
    // missing from the customer's list at the next open.
    ds.FieldByName(QStringLiteral("cust"))->setAsString(sah::profileInputs().cust);
}

void Tfrmcuststyleshv::Query1ARTNOChange(Field& f)
{
    const QString artno = f.AsString();
    if (artno.isEmpty())
        return;
    Query2->OpenWith(sah_sql::sql("qnCstyle"), {artno});
    // No schedule row, or one with a null cstyle, counts as not found, and whatever stands in the
    // grid's cstyle is then kept. With several rows the first one decides.
    const bool found = !Query2->IsEmpty() && !Query2->FieldByName(QStringLiteral("cstyle"))->IsNull();
    const QString cstyle = found ? Query2->FieldByName(QStringLiteral("cstyle"))->AsString() : QString();
    Query2->Close();
    if (found)
        Query1->FieldByName(QStringLiteral("cstyle"))->setAsString(cstyle);
}

// Runs after every post, whether it came from "Save", from moving off the row or from a report.
// wasInsert_ was set by BeforePost of the same post.
void Tfrmcuststyleshv::Query1AfterPost(ClientDataSet& ds)
{
    customer::saveRow({&styleListWrite(), &ds, Query3, wasInsert_, false, false});
}

void Tfrmcuststyleshv::BitBtn1Click()
{
    if (Query1->Active())
        FormKit::appendRow(*ui->DBGridEh1, *Query1);
}

// Guards both delete buttons by the current row: with a closed or empty list, or on a new row
// whose artno is still null, they do nothing.
static bool hasStyle(ClientDataSet* q)
{
    return q->Active() && !q->IsEmpty() && !q->FieldByName(QStringLiteral("artno"))->IsNull();
}

void Tfrmcuststyleshv::BitBtn2Click()
{
    if (!hasStyle(Query1))
        return;
    md::confirmAndDeleteBySeq(*Query1, *Query3, "temp_prjbd_rpt1_style", QStringLiteral("Delete this style?"));
}

void Tfrmcuststyleshv::BitBtn3Click()
{
    // The question is asked only when the current row has a style, because the test before it ends
    // the condition early.
    if (!hasStyle(Query1) || !FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox, QStringLiteral("Delete all styles?")))
        return;
    // Read once, so that the delete and the reopening below concern the same customer.
    const QString cust = sah::profileInputs().cust;
    Query3->ExecuteWith(sah_sql::sql("styleDeleteAll"), {cust});
    // The customer's own list again (now empty), not every customer's rows.
    Query1->OpenWith(sah_sql::sql("styleList"), {cust});
}

// Posting sets off BeforePost and AfterPost, which do the writing. The sales and production
// reports call this first.
void Tfrmcuststyleshv::BitBtn4Click()
{
    FormKit::postRow(*Query1);
}

// ---------------------------------------------------------------- reports

void Tfrmcuststyleshv::BitBtn5Click() { SalesPeoplev311Click(); }
void Tfrmcuststyleshv::BitBtn6Click() { ProductionPeoplev311Click(); }
void Tfrmcuststyleshv::BitBtn7Click() { ChangeTrackingv311Click(); }

// Prints the production people report from this form's own datasets, which are bound to style_.
void Tfrmcuststyleshv::ProductionPeoplev311Click()
{
    // Posts a row still being edited, so the table holds it before the run starts. This happens
    // even if the inputs then prove incomplete and nothing is printed.
    BitBtn4Click();
    WaitCursor wait(CursorKind::SQLWait);
    const sah::Inputs in = sah::profileInputs();
    if (!in.complete())
        return;
    const QVariantList args = runArgs(in);
    // Both runs must precede the opens below, which read the tables and summaries they prepare;
    // the other way round the report would show the previous run.
    Query3->ExecuteWith(sah_sql::sql("runListed"), args);
    Query3->ExecuteWith(sah_sql::sql("runSku"), {in.from, in.to, in.cust, in.factory});
    Query10->OpenWith(sah_sql::sql("skuSummary"));
    Query11->OpenWith(sah_sql::sql("byBrand"), args);
    Query14->OpenWith(sah_sql::sql("byCust"), args);
    Query12->OpenWith(sah_sql::sql("byCode"), args);
    Query13->OpenWith(sah_sql::sql("byCat"), args);
    // The lines are picked by tag() rather than by the factory, since rows made for no particular
    // factory are stored under "All".
    Query7->OpenWith(sah_sql::sql("styleLines"), {in.cust, in.tag()});
    if (Query7->IsEmpty())
        return;
    sah::setHeading(*style_, in, QStringLiteral(" / Product Category & Style dependent "));
    style_->setLineGsdCaptions();
    ppReport6->Print();
}

// Prints on the separate sales report form, so its datasets do not disturb those of the production
// report here.
void Tfrmcuststyleshv::SalesPeoplev311Click()
{
    BitBtn4Click();
    WaitCursor wait(CursorKind::SQLWait);
    const sah::Inputs in = sah::profileInputs();
    if (!in.complete())
        return;
    // Stays false when chk1 is checked: the look-up is skipped and runSalesAll is used.
    bool listed = false;
    if (!ui->chk1->isChecked()) {
        // The look-up compares the first four characters of the customer, so "ABCDE" is searched
        // as "ABCD". A row with a non-empty cust selects runSalesListed.
        Query3->OpenWith(sah_sql::sql("listedPlants"), {in.plant(), in.cust.left(4)});
        listed = !Query3->IsEmpty() && !Query3->FieldByName(QStringLiteral("cust"))->AsString().isEmpty();
        Query3->Close();
    }
    const QVariantList args = runArgs(in);
    Query3->ExecuteWith(listed ? sah_sql::sql("runSalesListed") : sah_sql::sql("runSalesAll"), args);
    Query3->ExecuteWith(sah_sql::sql("runSku"), {in.from, in.to, in.cust, in.factory});
    Tfrmcuststyleshv1* f = sah::salesReportForm();
    f->Query10->OpenWith(sah_sql::sql("skuSummary"));
    f->Query11->OpenWith(sah_sql::sql("salesByBrand"), args);
    f->Query12->OpenWith(sah_sql::sql("salesByCode"), args);
    f->Query13->OpenWith(sah_sql::sql("salesByCat"), args);
    f->Query14->OpenWith(sah_sql::sql("salesByCust"), args);
    f->Query7->OpenWith(sah_sql::sql("styleLines"), {in.cust, in.tag()});
    if (f->Query7->IsEmpty())
        return;
    sah::setHeading(*f->styleReport(), in, QStringLiteral(" / Product Category & Style/Customer dependent "));
    // Set on every print because the profile's BitBtn2Click uses the same form object and changes
    // this caption to "Name".
    f->styleReport()->component<ReportLabel>(QStringLiteral("ppLabel185"))->Caption = QStringLiteral("Style# / Name");
    f->styleReport()->setLineGsdCaptions();
    f->ppReport6->Print();
}

void Tfrmcuststyleshv::ChangeTrackingv311Click()
{
    // One stamp marks the rows of this run. The same value goes to the run and to both reads, so
    // rows of other runs in temp_prjbd_tracking are left out.
    const QDateTime stamp = QDateTime::currentDateTime();
    WaitCursor wait(CursorKind::SQLWait);
    const sah::Inputs in = sah::profileInputs();
    Query2->ExecuteWith(sah_sql::sql("runTracking"), {in.factory, in.cust, in.from, in.to, stamp});
    Query15->OpenWith(sah_sql::sql("trackingRows"), {stamp});
    if (Query15->IsEmpty())
        return;
    Query2->OpenWith(sah_sql::sql("trackingOlder"), {stamp});
    // True when at least one row of this run has an fdt3. Query2 is closed straight after, as the
    // report was given it too.
    const bool older = !Query2->IsEmpty();
    Query2->Close();
    // The report object lives as long as the form, so stamp, inputs and the older flag are renewed
    // before each print.
    tracking_->stamp = stamp;
    tracking_->setRun(in, older);
    ppReport1->Print();
}
