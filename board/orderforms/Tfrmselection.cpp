/*
 * Shows the total quantity for a period in a message, with the option buttons choosing the
 * statement that computes it.
 */
#include "board/orderforms/Tfrmselection.h"
#include "ui_Tfrmselection.h"

#include "board/orderforms/orderforms_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmselection> frmselection;

Tfrmselection::Tfrmselection(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmselection)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    FormKit::wire(this, {{"BitBtn1", &Tfrmselection::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmselection::~Tfrmselection() { delete ui; }

void Tfrmselection::FormClose(CloseAction& action) { action = CloseAction::Free; }

// "未走貨記錄" sums the QNs not shipped (yzh 0), "已走貨記錄" the shipped ones
// (yzh 1); the period includes both end days whatever the time of day.
void Tfrmselection::BitBtn1Click()
{
    WaitCursor wait;
    // With neither opt1 nor opt2 checked, planAll is used. The three statements must accept the
    // same two parameters, start date then end date, because they are opened by the same call.
    const SqlText& text = ui->opt1->isChecked()   ? orderforms_sql::sql("planOpen")
                          : ui->opt2->isChecked() ? orderforms_sql::sql("planDone")
                                                  : orderforms_sql::sql("planAll");
    Query1->OpenWith(text, {ui->DateEdit1->Date(), ui->DateEdit2->Date()});
    // The statement's answer is read from the qty field of the current row.
    ShowMessage(Query1->FieldByName(QStringLiteral("qty"))->AsString());
}
