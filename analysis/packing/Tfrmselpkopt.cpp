/*
 * Offers the basic operations and, on OK, copies the selected one into the current line of the
 * packing form's Query3. OpenOperationChooser sorts, loads and shows the list; BitBtn1Click writes
 * straight into the other form's dataset and changes nothing when either side has no row. The
 * chooser stays open after a fill, so the user can move to another line and fill that too.
 */
#include "analysis/packing/Tfrmselpkopt.h"
#include "ui_Tfrmselpkopt.h"

#include "analysis/packing/Tfrmpackopt.h"
#include "analysis/packing/packing_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmselpkopt> frmselpkopt;

Tfrmselpkopt::Tfrmselpkopt(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmselpkopt)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->addColumn(QStringLiteral("cust"), QStringLiteral("客戶"), 70);
    g->addColumn(QStringLiteral("optc"), QStringLiteral("工序|編號"), 90);
    g->addColumn(QStringLiteral("optd"), QStringLiteral("工序|描述"), 220);
    g->addColumn(QStringLiteral("sam"), QStringLiteral("sam"), 70);
    g->addColumn(QStringLiteral("sah"), QStringLiteral("sah"), 80);
    g->addColumn(QStringLiteral("rt"), QStringLiteral("建議單價"), 80);
    g->addColumn(QStringLiteral("marks"), QStringLiteral("備注"), 200);
    FormKit::wire(this, {{"BitBtn1", &Tfrmselpkopt::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmselpkopt::~Tfrmselpkopt() { delete ui; }

void OpenOperationChooser()
{
    if (!frmselpkopt)
        frmselpkopt = new Tfrmselpkopt();
    // The basicOps text has no order by, so the order by cust, then dseq, comes from this index.
    frmselpkopt->Query1->setIndexFieldNames(QStringLiteral("cust;dseq"));
    frmselpkopt->Query1->OpenWith(packing_sql::sql("basicOps"));
    frmselpkopt->show();
    frmselpkopt->raise();
}

void Tfrmselpkopt::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Code first, then each filled value; a copied SAM sets SAH and price, which a
// filled SAH or price of the operation then replaces. The line stays unposted.
void Tfrmselpkopt::BitBtn1Click()
{
    if (!frmpackopt) {
        close();
        return;
    }
    // An operation without a code is refused, because optc is copied below without a check of its
    // own.
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("optc"))->AsString().isEmpty())
        return;
    ClientDataSet* line = frmpackopt->Query3;
    if (!line->Active() || line->IsEmpty())
        return;
    // The line has to be in edit state before its fields are given values.
    line->Edit();
    line->FieldByName(QStringLiteral("optc"))->setValue(Query1->FieldByName(QStringLiteral("optc"))->Value());
    // The order of the names counts: sam must stay ahead of sah and rt, or its recalculation would
    // overwrite the two copied values. An empty source value is skipped, so an operation with sam
    // and rt but no sah leaves the sah worked out from sam, and one without marks keeps the remark
    // already on the line.
    for (const char* f : {"optd", "sam", "sah", "rt", "marks"}) {
        Field* from = Query1->FieldByName(QString::fromLatin1(f));
        if (!from->IsNull() && !from->AsString().isEmpty())
            line->FieldByName(QString::fromLatin1(f))->setValue(from->Value());
    }
}
