/*
 * Previews the capacity plan of one year. Preview takes a new run stamp, has the server compute
 * rows under it, opens the section queries by that stamp and prints ppReport3, which buildReport
 * laid out once in the constructor. Bands read further rows through Query2 with the same stamp
 * while printing, so runStamp must not change until the report is done.
 */
#include "capacity/budget/Tfrmnewcap_salesvalue.h"
#include "ui_Tfrmnewcap_salesvalue.h"

#include "capacity/budget/budget_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QRadioButton>

FormVar<Tfrmnewcap_salesvalue> frmnewcap_salesvalue;

Tfrmnewcap_salesvalue::Tfrmnewcap_salesvalue(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_salesvalue)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    Query6 = FormKit::dataSet(this, "Query6");
    ui->SpinEdit1->setRange(2013, 2030);
    ui->SpinEdit1->setValue(2013);
    // The box is out of the user's reach; applySetUp ticks it, and Preview does nothing while it
    // is unticked.
    ui->xh5->setVisible(false);
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_salesvalue::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    buildReport();
}

Tfrmnewcap_salesvalue::~Tfrmnewcap_salesvalue() { delete ui; }

void Tfrmnewcap_salesvalue::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The factory is SL whatever the user's plant.
void Tfrmnewcap_salesvalue::BitBtn1Click()
{
    if (!ui->xh5->isChecked())
        return;
    WaitCursor wait;
    runStamp = NewRunStamp();
    // Must finish before the opens below, since they select the rows this procedure stores under
    // the stamp.
    Query2->ExecuteWith(budget_sql::sql("valueRun"), {runStamp, QStringLiteral("SL"), ui->SpinEdit1->value()});
    Query4->OpenWith(budget_sql::sql("valueHalf"), {runStamp});
    Query5->OpenWith(budget_sql::sql("valueYear"), {runStamp});
    Query1->OpenWith(budget_sql::sql("valueQuarters"), {runStamp});
    Query6->OpenWith(budget_sql::sql("valueSummary"), {runStamp});
    // The quarter rows decide: without them nothing is printed, whatever the other queries
    // returned.
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("yr"))->IsNull())
        return;
    ppReport3->Component<ReportLabel>(QStringLiteral("yr001"))->Caption =
        QStringLiteral("Year: ") + Query1->FieldByName(QStringLiteral("yr"))->AsString();
    ppReport3->Print();
}

void Tfrmnewcap_salesvalue::applySetUp(const SalesValueSetUp& s)
{
    ui->SpinEdit1->setValue2(s.year);
    ui->xh5->setChecked(true);
}
