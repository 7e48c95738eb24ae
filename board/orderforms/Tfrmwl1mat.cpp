/*
 * Shows the follow-up items of one order line and saves their dates and remarks. open loads the
 * rows by the five-part key, generating them first when they may be edited. A posted row goes
 * through Query1AfterPost, which saves it and, when no row is left open, hands a date to the
 * material matching form. Query1 holds the edited rows, so the follow-up statements run on Query2
 * to leave the grid alone.
 */
#include "board/orderforms/Tfrmwl1mat.h"
#include "ui_Tfrmwl1mat.h"

#include "board/orderforms/Tfrmmatmatch.h"
#include "board/orderforms/orderforms_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmwl1mat> frmwl1mat;

Tfrmwl1mat::Tfrmwl1mat(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmwl1mat)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query1->LogChanges = true;
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataGrid* g = ui->DBGridEh1;
    g->addColumn(QStringLiteral("T_ITEM"), QStringLiteral("跟進項目"), 160).setReadOnly(true);
    g->addColumn(QStringLiteral("T_DATE"), QStringLiteral("實際日期"), 90);
    g->addColumn(QStringLiteral("T_DATE1"), QStringLiteral("收料日期"), 90);
    g->addColumn(QStringLiteral("T_MARKS"), QStringLiteral("備註"), 200);
    g->setExistingRowsOnly();
    g->setDataSource(DataSource1);
    Query1->AfterPost = [this](ClientDataSet& ds) { Query1AfterPost(ds); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmwl1mat::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmwl1mat::~Tfrmwl1mat() { delete ui; }

void Tfrmwl1mat::FormCloseQuery(bool& canClose)
{
    // Posts a row still being edited before the form may close, so leaving by any button or the
    // window frame saves it as well.
    FormKit::postRow(*Query1);
    TForm::FormCloseQuery(canClose);
}

void Tfrmwl1mat::FormClose(CloseAction& action) { action = CloseAction::Free; }

Tfrmwl1mat* Tfrmwl1mat::open(const Key& k, bool editable)
{
    return OpenForm<Tfrmwl1mat>(frmwl1mat, OpenOptions{FormOwner::Application, ShowAs::Show}, [&](Tfrmwl1mat& f) {
        // genWl1 and wl1Rows take the same five values in this order.
        const QVariantList keys{k.jno, k.job, k.acol, k.sopno, k.ordline};
        // Generation has to precede the read below, or newly made rows would be absent from the
        // grid.
        if (editable)
            f.Query2->ExecuteWith(orderforms_sql::sql("genWl1"), keys);
        f.Query1->Close();
        f.Query1->OpenWith(orderforms_sql::sql("wl1Rows"), keys);
        f.ui->DBGridEh1->setReadOnly(!editable);
    });
}

void Tfrmwl1mat::BitBtn1Click() { FormKit::postRow(*Query1); }

// The item saved by its six keys; once the item has its actual date, that
// date becomes the material matching row's WL3.
const WriteDescription& wl1MatchWrite()
{
    static const WriteDescription d = [] {
        WriteDescription base(QStringLiteral("tblwl1matmatch"));
        // Six keys are needed because the five of the order line are shared by its items; t_seq
        // tells them apart.
        base.key(QStringLiteral("j_no"), WriteType::Text)
            .key(QStringLiteral("j2_job"), WriteType::Text)
            .key(QStringLiteral("acol"), WriteType::Text)
            .key(QStringLiteral("t_seq"), WriteType::Integer)
            .key(QStringLiteral("sopno"), WriteType::Text)
            .key(QStringLiteral("ordline"), WriteType::Integer)
            .date(QStringLiteral("t_date"))
            .text(QStringLiteral("t_marks"), QStringLiteral(" "))
            .date(QStringLiteral("t_date1"));
        return base.shaped(QString(), QString(), orderforms_sql::sql("wl1Save"));
    }();
    return d;
}

void Tfrmwl1mat::Query1AfterPost(ClientDataSet& ds)
{
    RowSave save(wl1MatchWrite());
    save.data = &ds;
    // After a failed save the matching row must not be touched.
    if (!save.saveAfterApply(SaveMode::UpdateOnly))
        return;

    auto s = [&ds](const char* n) { return ds.FieldByName(QString::fromLatin1(n))->AsString(); };
    const QVariantList keys{s("j_no"), s("j2_job"), s("acol"), ds.FieldByName(QStringLiteral("t_seq"))->AsInteger(),
                            s("sopno"), ds.FieldByName(QStringLiteral("ordline"))->AsInteger()};
    // Any row returned here ends the work; only an empty result leads on to the date.
    Query2->OpenWith(orderforms_sql::sql("wl1Open"), keys);
    if (!Query2->IsEmpty())
        return;
    Query2->OpenWith(orderforms_sql::sql("wl1Last"), keys);
    const QVariant dt = Query2->FieldByName(QStringLiteral("dt"))->Value();
    // This form can also be opened from elsewhere, so the matching form may not exist; the date is
    // then simply not passed on.
    if (frmmatmatch)
        frmmatmatch->takeFollowUpDate({s("j_no"), s("j2_job"), s("acol"), s("sopno"),
                                       ds.FieldByName(QStringLiteral("ordline"))->AsInteger()},
                                      dt);
}
