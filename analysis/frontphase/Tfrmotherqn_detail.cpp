/*
 * Shows and edits the day rows of one team QN. openFor keeps the QN's values in qn_, fills the
 * header labels and loads the rows, so it must run before a row is added: new rows take their keys
 * from qn_. Adding and editing happen in Query1, and a post fires the handler that writes the row
 * to the database. Deleting goes the other way, first by SQL and then in Query1.
 */
#include "analysis/frontphase/Tfrmotherqn_detail.h"
#include "ui_Tfrmotherqn_detail.h"

#include "analysis/frontphase/frontphase.h"
#include "analysis/frontphase/frontphase_sql.h"
#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QLabel>

FormVar<Tfrmotherqn_detail> frmotherqn_detail;

Tfrmotherqn_detail::Tfrmotherqn_detail(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmotherqn_detail)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Within one window pline and seq are the same on each row, so this index in effect sorts the
    // rows by date.
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("pline;seq;dt"));
    Query1->setIndexName(QStringLiteral("idx1"));
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    DBGridEh1 = ui->DBGridEh1;
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setShowFooter(true);
    DBGridEh1->beginUpdate();
    DBGridEh1->addColumn(QStringLiteral("dt"), QStringLiteral("Date"), 100);
    GridColumn& qty = DBGridEh1->addColumn(QStringLiteral("qty"), QStringLiteral("Output"), 80);
    qty.setFooterType(FooterType::Sum);
    DBGridEh1->addColumn(QStringLiteral("marks"), QStringLiteral("Notepad"), 260);
    DBGridEh1->endUpdate();
    FormKit::wire(this, {{"BitBtn1", &Tfrmotherqn_detail::BitBtn1Click},
                         {"BitBtn2", &Tfrmotherqn_detail::BitBtn2Click},
                         {"BitBtn3", &Tfrmotherqn_detail::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmotherqn_detail::~Tfrmotherqn_detail() { delete ui; }

// Closing frees the form, so a pointer from OpenFrontDailyOutput must not be used after that.
void Tfrmotherqn_detail::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmotherqn_detail::openFor(const QVariantMap& qn)
{
    qn_ = qn;
    // The order matches the labels: j_no goes to DBText1, scqty to DBText8. The form needs all
    // eight labels, since the result of findChild is used directly.
    const char* const header[] = {"j_no", "j2_job", "cwo", "rwo", "fccs", "cstyle", "acol", "scqty"};
    for (int i = 0; i < 8; ++i)
        findChild<QLabel*>(QStringLiteral("DBText%1").arg(i + 1))->setText(qn.value(QString::fromLatin1(header[i])).toString());
    Query1->OpenWith(frontphase_sql::sql("detail"), {qn.value(QStringLiteral("ws")).toString(),
                                                      qn.value(QStringLiteral("pline")).toString(),
                                                      qn.value(QStringLiteral("seq")).toInt()});
}

void Tfrmotherqn_detail::Query1NewRecord()
{
    // dseq is numbered across the whole table, not per QN: if the highest stored number is 57, the
    // new row gets 58.
    ClientDataSet q;
    q.OpenWith(frontphase_sql::sql("detailNext"));
    Query1->FieldByName(QStringLiteral("dseq"))->setValue(q.Fields(0)->AsInteger() + 1);
    // These three are what the "detail" query filters on; a row saved without them would not come
    // back when the QN is reopened.
    for (const char* k : {"pline", "seq", "ws"})
        Query1->FieldByName(QString::fromLatin1(k))->setValue(qn_.value(QString::fromLatin1(k)));
}

// A new row is inserted bound; a saved one is updated as text.
void Tfrmotherqn_detail::Query1AfterPost()
{
    RowSave save(FrontWsDetailWrite());
    // The named pointer holds the service while save uses the raw one taken from it.
    const QuorinServicePtr service = SessionService();
    save.service = service.get();
    save.save(RowOf(*Query1), SaveMode::LookupThenWrite);
}

void Tfrmotherqn_detail::BitBtn1Click() { FormKit::appendRow(*DBGridEh1, *Query1); }

void Tfrmotherqn_detail::BitBtn2Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    if (MessageBox(QStringLiteral("Delete this line?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    ClientDataSet q;
    // The values follow :x1 to :x4 of the statement. They are read from the current row, so the
    // row can leave Query1 only afterwards.
    q.ExecuteWith(frontphase_sql::sql("detailDelete"),
                  {Query1->FieldByName(QStringLiteral("ws"))->AsString(), Query1->FieldByName(QStringLiteral("pline"))->AsString(),
                   Query1->FieldByName(QStringLiteral("seq"))->AsInteger(), Query1->FieldByName(QStringLiteral("dseq"))->AsInteger()});
    Query1->Delete();
}

void Tfrmotherqn_detail::BitBtn3Click()
{
    // Post is what leads to the database write through Query1AfterPost; with no row being edited
    // or inserted there is nothing to save.
    if (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert)
        Query1->Post();
}

Tfrmotherqn_detail* OpenFrontDailyOutput(const QString& caption, const QVariantMap& qn)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenForm(frmotherqn_detail, o, [&](Tfrmotherqn_detail& f) {
        f.setCaption(caption);
        f.openFor(qn);
    });
}
