#include "board/qnside/Tfrmlockcfks.h"
#include "ui_Tfrmlockcfks.h"

#include "board/qnops/qnops.h"
#include "board/qnside/qnside.h"
#include "board/qnside/qnside_sql.h"
#include "board/worksheet/Tworksheet1.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmlockcfks> frmlockcfks;

Tfrmlockcfks::Tfrmlockcfks(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmlockcfks)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    ui->DBDateEdit1->setDataSource(qnside::boardSource());
    ui->RzDBNumericEdit1->setDataSource(qnside::boardSource());
    ui->RzDBNumericEdit1->setCharCase(CharCase::Normal);
    FormKit::wire(this, {{"BitBtn1", &Tfrmlockcfks::BitBtn1Click}});
}

Tfrmlockcfks::~Tfrmlockcfks() { delete ui; }

void Tfrmlockcfks::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmlockcfks::BitBtn1Click()
{
    ClientDataSet* rows = qnops::boardRows();
    if (!rows || !rows->Active() || rows->IsEmpty()) return;
    CommitPendingEdits(this);
    const QDate start = rows->FieldByName(QStringLiteral("cfksrq"))->AsDate();
    if (!start.isValid()) throw DataError(QStringLiteral("The sewing start date is empty."));
    ClientDataSet1->ExecuteWith(qnside_sql::sql("lockStart"),
                                {rows->FieldByName(QStringLiteral("pline"))->AsString(),
                                 rows->FieldByName(QStringLiteral("seq"))->AsInteger(), QDate::currentDate(), start});
    qnside::board()->BitBtn2Click();
    Close();
}
