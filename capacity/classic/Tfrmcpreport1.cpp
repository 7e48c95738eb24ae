/*
 * Prints the capacity performance report: one click executes the run statement under a new stamp,
 * then opens the main query with the same stamp, plant, team and customer. There is no choice of
 * date kind here; the headings are fixed to the actual ex-factory date.
 */
#include "capacity/classic/Tfrmcpreport1.h"
#include "ui_Tfrmcpreport1.h"
#include "ui_Tfrmcp1rep1.h"

#include "capacity/classic/classicrpt_sql.h"
#include "capacity/classic/weekreport.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmcpreport1> frmcpreport1;
FormVar<Tfrmcp1rep1> frmcp1rep1;

Tfrmcpreport1::Tfrmcpreport1(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcpreport1)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    for (QComboBox* c : {ui->ComboBox1, ui->ComboBox2}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    FormKit::wire(this, {{"BitBtn1", &Tfrmcpreport1::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    // This form's own report has the SAH layout; the one without it lives in the holder
    // frmcp1rep1.
    ppReport1 = new classic::WeekReport(this, QStringLiteral("ppReport1"), classic::kCpS003Sah, Query1, Query2);
}

Tfrmcpreport1::~Tfrmcpreport1()
{
    delete ppReport1;
    delete ui;
}

void Tfrmcpreport1::BitBtn1Click()
{
    WaitCursor wait;
    const QDateTime stamp = NewRunStamp();
    // These bounds are for the run statement. The dates printed below are taken from the two
    // editors again.
    const auto [from, to] = classic::runWindow(ui->DateEdit1, ui->DateEdit2);
    const QString plant = ui->ComboBox1->currentText();
    const QString team = ui->ComboBox2->currentText();
    const QString cust = ui->Combobox3->text();
    Query2->Close();
    // The values are bound by position, so their order must follow the parameters of the
    // statement.
    Query2->ExecuteWith(classicrpt_sql::sql("runGrpPer"), {stamp, plant, from, to, team, cust});

    classic::WeekReport* rep = classic::layoutOf(ui->rg01_1->isChecked(), ppReport1, frmcp1rep1);
    // Nothing is printed when openRun returns false.
    if (rep->openRun(classicrpt_sql::sql("mainGrpPer"), stamp, plant, team, cust))
        rep->print(QStringLiteral("-  Actual Ex-fty Date"), QStringLiteral("Actual Ex-fty Date From"),
                   classic::dateText(ui->DateEdit1), classic::dateText(ui->DateEdit2));
}

void Tfrmcpreport1::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    // Empties the global variable of the form that is closing and releases the hidden report
    // holder too.
    frmcpreport1.clear();
    frmcp1rep1.release();
}

Tfrmcp1rep1::Tfrmcp1rep1(QWidget* parent) : WeekReportHolder(parent, QStringLiteral("frmcp1rep1"), classic::kCpS003)
{
    Ui::Tfrmcp1rep1 ui;
    ui.setupUi(this);
}
