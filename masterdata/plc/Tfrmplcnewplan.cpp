/*
 * Sends a new effective date, the factory chosen on the start-phase form and the date of the
 * version shown there to a stored procedure. It then loads that factory's future rows into the
 * start-phase form's own Query1, so that form has to be open.
 */
#include "masterdata/plc/Tfrmplcnewplan.h"
#include "ui_Tfrmplcnewplan.h"

#include "masterdata/plc/Tfrmftylearn.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include "ui_Tfrmftylearn.h"
#include "masterdata/plc/plc_sql.h"

FormVar<Tfrmplcnewplan> frmplcnewplan;

Tfrmplcnewplan::Tfrmplcnewplan(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmplcnewplan)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    // Tomorrow is the earliest date that BitBtn1Click accepts.
    ui->DateEdit1->setDate2(QDate::currentDate().addDays(1));
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn1Click(); }); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmplcnewplan::~Tfrmplcnewplan() { delete ui; }

// The plan belongs to the factory chosen on the start-phase form.
void Tfrmplcnewplan::BitBtn1Click()
{
    const QDate d = ui->DateEdit1->Date();
    if (ui->DateEdit1->isEmpty() || d <= QDate::currentDate()) {
        ShowMessage(QStringLiteral("Effective date for new plan must be later than today!"));
        return;
    }
    if (!frmftylearn)
        return;
    const QString fty = frmftylearn->ui->ComboBox1->currentText().trimmed();
    if (fty.isEmpty())
        return;
    // A typed null date: if the start-phase form shows no row or its row has no date, the
    // procedure receives null as its third argument.
    QVariant cur(QMetaType::fromType<QDate>());
    ClientDataSet* q = frmftylearn->Query1;
    if (q->Active() && !q->IsEmpty() && q->FieldByName(QStringLiteral("edt"))->AsDate().isValid())
        cur = q->FieldByName(QStringLiteral("edt"))->AsDate();
    Query1->ExecuteWith(plc_sql::sql("newPlan"), {fty, d, cur});
    // The query takes dates strictly after today, and the check above guarantees that d is one of
    // them.
    q->OpenWith(plc_sql::sql("plannedPlantCurves"), {fty, QDate::currentDate()});
    frmftylearn->ui->SpeedButton1->setEnabled(true);
    frmftylearn->ui->SpeedButton2->setEnabled(false);
    Close();
}

void Tfrmplcnewplan::FormClose(CloseAction& action) { action = CloseAction::Free; }
