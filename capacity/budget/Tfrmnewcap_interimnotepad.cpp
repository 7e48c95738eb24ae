/*
 * Edits the remark of one budget amendment. setUp opens the note row for a factory, year and
 * amendment number, the memo works on that row's remarks field, and Save commits the memo and
 * posts the row. The post's AfterPost handler is what passes the row on to saverecord.
 */
#include "capacity/budget/Tfrmnewcap_interimnotepad.h"
#include "ui_Tfrmnewcap_interimnotepad.h"

#include "app/saverecord/saverecord.h"
#include "capacity/budget/budget_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmnewcap_interimnotepad> frmnewcap_interimnotepad;

Tfrmnewcap_interimnotepad::Tfrmnewcap_interimnotepad(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_interimnotepad)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui->cxDBMemo1->setDataSource(DataSource1);
    ui->cxDBMemo1->setDataField(QStringLiteral("remarks"));
    // Keys tplant, yr, bi, ver: the first four fields.
    Query1->AfterPost = [](ClientDataSet& ds) { saverecord(&ds, 0, 1, 2, 3, -1, -1); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_interimnotepad::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_interimnotepad::~Tfrmnewcap_interimnotepad() { delete ui; }

void Tfrmnewcap_interimnotepad::setUp(const QString& factory, int year, const QString& amendment, const QDate& date)
{
    ui->Edit1->setText(amendment);
    ui->DateEdit1->setDate2(date);
    // An amendment text that is empty or not a number gives 0 from toInt, so the query then asks
    // for ver 0.
    Query1->OpenWith(budget_sql::sql("note"), {factory, year, amendment.toInt()});
}

void Tfrmnewcap_interimnotepad::BitBtn1Click()
{
    // Comes before the post, so that text still being typed in the memo belongs to the posted row.
    CommitPendingEdits(this);
    if (Query1->Active())
        FormKit::post(*Query1);
}

void Tfrmnewcap_interimnotepad::FormClose(CloseAction& action) { action = CloseAction::Free; }
