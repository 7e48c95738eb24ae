/*
 * Lists the packing sheets other than a given one and, on OK, runs a stored procedure that copies
 * the selected sheet to the one the packing form holds. OpenSheetCopyChooser loads the list before
 * it shows the form; BitBtn1Click then takes the source from the current row and the target from
 * frmpackopt, so it needs that form to be alive.
 */
#include "analysis/packing/Tfrmselcuststyle.h"
#include "ui_Tfrmselcuststyle.h"

#include "analysis/packing/Tfrmpackopt.h"
#include "analysis/packing/packing_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmselcuststyle> frmselcuststyle;

Tfrmselcuststyle::Tfrmselcuststyle(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmselcuststyle)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui->DBGridEh1->setDataSource(DataSource1);
    ui->DBGridEh1->setReadOnly(true);
    ui->DBGridEh1->addColumn(QStringLiteral("artno"), QStringLiteral("Quorin Style"), 120);
    ui->DBGridEh1->addColumn(QStringLiteral("cstyle"), QStringLiteral("Cust Style"), 160);
    FormKit::wire(this, {{"BitBtn1", &Tfrmselcuststyle::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmselcuststyle::~Tfrmselcuststyle() { delete ui; }

void OpenSheetCopyChooser(int seq)
{
    if (!frmselcuststyle)
        frmselcuststyle = new Tfrmselcuststyle();
    // Runs on each call, so a chooser that is already on screen is refilled for the new seq.
    frmselcuststyle->Query1->OpenWith(packing_sql::sql("otherSheets"), {seq});
    frmselcuststyle->show();
    frmselcuststyle->raise();
}

void Tfrmselcuststyle::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmselcuststyle::BitBtn1Click()
{
    if (!frmpackopt) {
        close();
        return;
    }
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("seq"))->IsNull())
        return;
    // Asked for at OK and not kept from the opening, so the copy goes to the sheet shown now. A 0
    // ends here without a copy and leaves the chooser open.
    const int target = frmpackopt->sheetSeq();
    if (target == 0)
        return;
    ClientDataSet q;
    // Source first, then target: row 12 chosen for sheet 40 runs the procedure with 12,40. It
    // writes past the packing form's dataset, hence the reload that follows.
    q.ExecuteWith(packing_sql::sql("sheetCopy"), {Query1->FieldByName(QStringLiteral("seq"))->AsInteger(), target});
    frmpackopt->reloadLines();
    close();
}
