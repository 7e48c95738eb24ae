/*
 * Lets the user change customer sequence numbers in a grid. The constructor only binds the grid to
 * Query1; rows appear once reload has been called. A posted row is written straight away by
 * AfterPost, using the description from CustomerSequenceWrite, so the save button merely posts the
 * row still being edited.
 */
#include "capacity/comparison/Tfrmnewcap_cust.h"
#include "ui_Tfrmnewcap_cust.h"

#include "capacity/comparison/comparison_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmnewcap_cust> frmnewcap_cust;

const WriteDescription& CustomerSequenceWrite()
{
    // Built at the first call and kept, so the returned reference stays valid.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_oafty_custseq"));
        w.key(QStringLiteral("tplant"), WriteType::Text)
            .key(QStringLiteral("grp"), WriteType::Text)
            .key(QStringLiteral("cust"), WriteType::Text)
            .integer(QStringLiteral("seq"), 0);
        return w.shaped(QString(), QString(), comparison_sql::sql("saveSequence"));
    }();
    return d;
}

Tfrmnewcap_cust::Tfrmnewcap_cust(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_cust)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query1);
    Query1->LogChanges = true;
    // A posted change goes to the provider; one it refuses is written to the
    // posted row by its factory, team and customer.
    Query1->AfterPost = [](ClientDataSet& ds) {
        RowSave save(CustomerSequenceWrite());
        save.data = &ds;
        save.saveAfterApply(SaveMode::UpdateOnly);
    };
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource2);
    g->setExistingRowsOnly();
    g->beginUpdate();
    const QColor shade(251, 252, 205);
    // Read-only because team and customer belong to the key in the where clause of saveSequence;
    // an edited value would address another row or none.
    for (const auto& [field, title] : {std::pair{"GRP", "Team"}, std::pair{"CUST", "Customer Code"}}) {
        GridColumn& c = g->addColumn(QLatin1String(field), QLatin1String(title), 90);
        c.setReadOnly(true);
        c.setColor(shade);
    }
    g->addColumn(QStringLiteral("SEQ"), QStringLiteral("Sequence"), 90);
    g->endUpdate();
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_cust::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_cust::~Tfrmnewcap_cust() { delete ui; }

void Tfrmnewcap_cust::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_cust::reload()
{
    // Closed first so that the statement is run again and shows the current rows.
    Query1->Close();
    Query1->OpenWith(comparison_sql::sql("sequence"));
}

void Tfrmnewcap_cust::BitBtn1Click()
{
    // Outside the edit state there is nothing to post, as rows left earlier were written when they
    // were posted.
    if (Query1->State() == DataSetState::Edit)
        Query1->Post();
}
