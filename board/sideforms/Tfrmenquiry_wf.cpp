/*
 * Asks for a factory, an optional workshop and a date, and lists the workforce figures per line
 * with their sums. Unlike the lists that run a procedure and then read a table, it selects
 * straight from the procedure, so one OpenWith does the work and no run stamp is needed. Nothing
 * is queried until BitBtn1 is pressed.
 */
#include "board/sideforms/Tfrmenquiry_wf.h"
#include "ui_Tfrmenquiry_wf.h"

#include "board/sideforms/sideforms_sql.h"
#include "board/sideforms/sidelist.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmenquiry_wf> frmenquiry_wf;

Tfrmenquiry_wf::Tfrmenquiry_wf(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmenquiry_wf)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DBGridEh1 = ui->DBGridEh1;
    ui->ComboBox1->setCurrentIndex(0);   // "SL"
    // Workshop and date start empty: the first may stay so, while the second has to be filled in
    // before a query is run.
    ui->ComboBox2->setCurrentIndex(-1);
    ui->DateEdit1->setDate2(QDate());
    DataGrid& g = *ui->DBGridEh1;
    SideList::setUpColumns(g, {
        {"fty", "Fty"},
        {"ws", "Ws"},
        {"line", "Line"},
        {"f_wf", "F_WF", "0.00"},
        {"al_wf", "AL_WF", "0.00"},
        {"e_wf", "E_WF", "0.00"},
    });
    SideList::sumFooters(g, {"f_wf", "al_wf", "e_wf"}, QStringLiteral("#0.00"));
    g.setReadOnly(true);
    g.setDataSource(DataSource1);
    FormKit::wire(this, {{"BitBtn1", &Tfrmenquiry_wf::BitBtn1Click}, {"BitBtn2", &Tfrmenquiry_wf::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
}

Tfrmenquiry_wf::~Tfrmenquiry_wf() { delete ui; }

// "OK": a factory and a date are required; the workshop may be empty.
void Tfrmenquiry_wf::BitBtn1Click()
{
    const QString fty = ui->ComboBox1->currentText().trimmed();
    // The check comes before Close, so a refused request leaves the previous result on the grid.
    if (fty.isEmpty() || ui->DateEdit1->isEmpty()) {
        ShowMessage(QStringLiteral("必須選厰和日期！"));
        return;
    }
    Query1->Close();
    // Values are bound by position as factory, workshop, date. The procedure's third argument is a
    // fixed empty string in the SQL text, so the date is :x3 but the fourth argument.
    Query1->OpenWith(sideforms_sql::sql("headcount"),
                     {fty, ui->ComboBox2->currentText().trimmed(), ui->DateEdit1->Date()});
}

void Tfrmenquiry_wf::BitBtn2Click() { SideList::exportGrid(this, ui->DBGridEh1); }

void Tfrmenquiry_wf::FormClose(CloseAction& action) { action = CloseAction::Free; }
