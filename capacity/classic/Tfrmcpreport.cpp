/*
 * Prints the weekly group plan in two steps: a run statement is executed under a new stamp, then
 * the chosen report opens the main query with that same stamp and prints. The form owns one
 * layout, and the hidden holder form supplies the other.
 */
#include "capacity/classic/Tfrmcpreport.h"
#include "ui_Tfrmcpreport.h"
#include "ui_Tfrmcprep1.h"

#include "capacity/classic/classicrpt_sql.h"
#include "capacity/classic/weekreport.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmcpreport> frmcpreport;
FormVar<Tfrmcprep1> frmcprep1;

Tfrmcpreport::Tfrmcpreport(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcpreport)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    // Both boxes start blank, so a team has to be chosen before a run is accepted.
    for (QComboBox* c : {ui->ComboBox1, ui->ComboBox2}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    classic::wireDateKinds(this, classic::dateKindsOf(ui), [this](int k) { xhClick(k); });
    FormKit::wire(this, {{"BitBtn2", &Tfrmcpreport::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    ppReport1 = new classic::WeekReport(this, QStringLiteral("ppReport1"), classic::kCpS001Sah, Query1, Query2);
}

Tfrmcpreport::~Tfrmcpreport()
{
    // The report was created with plain new and is deleted by hand, ahead of the ui object.
    delete ppReport1;
    delete ui;
}

void Tfrmcpreport::xhClick(int k) { classic::enableKind(classic::dateKindsOf(ui), k); }

void Tfrmcpreport::BitBtn2Click()
{
    WaitCursor wait;
    const QString team = ui->ComboBox2->currentText();
    const QString cust = ui->Combobox3->text();
    // Checked before the stamp is taken, so a refused request runs nothing on the database. The
    // plant is not checked and is passed on as it stands.
    if (team.isEmpty() || cust.isEmpty()) {
        ShowMessage(QStringLiteral("Team and customer can not be blank!"));
        ui->ComboBox2->setFocus();
        return;
    }
    const QDateTime stamp = NewRunStamp();
    // The bounds from and to go to the database, while w holds the dates printed in the heading.
    const auto [k, w, from, to] = classic::checkedWindow(classic::dateKindsOf(ui));
    const QString plant = ui->ComboBox1->currentText();
    Query2->Close();
    Query2->ExecuteWith(classicrpt_sql::sql("runGrpPlan"), {stamp, plant, from, to, team, cust, QString::number(k)});

    classic::WeekReport* rep = classic::layoutOf(ui->rg01_1->isChecked(), ppReport1, frmcprep1);
    // The group plan's SO caption ends in a blank.
    if (rep->openRun(classicrpt_sql::sql("mainGrpPlan"), stamp, plant, team, cust))
        rep->print(classic::kindSuffix(k), classic::kindRange(k) + (k == 1 ? QStringLiteral(" ") : QString()),
                   classic::dateText(w.from), classic::dateText(w.to));
}

void Tfrmcpreport::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    // The global variable is emptied because this form is about to go, and the holder of the
    // second layout is released with it.
    frmcpreport.clear();
    frmcprep1.release();
}

Tfrmcprep1::Tfrmcprep1(QWidget* parent) : WeekReportHolder(parent, QStringLiteral("frmcprep1"), classic::kCpS001)
{
    // A local ui object is enough: setupUi makes the widgets children of this form, and they
    // outlive it.
    Ui::Tfrmcprep1 ui;
    ui.setupUi(this);
}
