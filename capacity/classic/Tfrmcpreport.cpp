#include "capacity/classic/Tfrmcpreport.h"
#include "ui_Tfrmcpreport.h"

#include "capacity/classic/classicrpt_sql.h"
#include "capacity/classic/weekreport.h"
#include "platform/data/clientdataset.h"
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
    for (QComboBox* c : {ui->ComboBox1, ui->ComboBox2}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    for (int k = 1; k <= 4; ++k)
        connect(kinds()[size_t(k - 1)].radio, &QRadioButton::clicked, this, [this, k] { guarded(this, [this, k] { xhClick(k); }); });
    FormKit::wire(this, {{"BitBtn2", &Tfrmcpreport::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    ppReport1 = new classic::WeekReport(this, QStringLiteral("ppReport1"), classic::kCpS001Sah, Query1, Query2);
}

Tfrmcpreport::~Tfrmcpreport()
{
    delete ppReport1;
    delete ui;
}

classic::DateKinds Tfrmcpreport::kinds() const
{
    return {{{ui->xh1, ui->DateEdit3, ui->DateEdit4},
             {ui->xh2, ui->DateEdit5, ui->DateEdit6},
             {ui->xh3, ui->DateEdit1, ui->DateEdit2},
             {ui->xh4, ui->DateEdit7, ui->DateEdit8}}};
}

void Tfrmcpreport::xhClick(int k) { classic::enableKind(kinds(), k); }

void Tfrmcpreport::BitBtn2Click()
{
    WaitCursor wait;
    const QString team = ui->ComboBox2->currentText();
    const QString cust = ui->Combobox3->text();
    if (team.isEmpty() || cust.isEmpty()) {
        ShowMessage(QStringLiteral("Team and customer can not be blank!"));
        ui->ComboBox2->setFocus();
        return;
    }
    const QDateTime stamp = QDateTime::currentDateTime();
    const int k = classic::checkedKind(kinds());
    const classic::DateKind w = kinds()[size_t(k - 1)];
    const auto [from, to] = classic::runWindow(w.from, w.to);
    const QString plant = ui->ComboBox1->currentText();
    Query2->Close();
    Query2->ExecuteWith(classicrpt_sql::sql("runGrpPlan"), {stamp, plant, from, to, team, cust, QString::number(k)});

    classic::WeekReport* rep = ppReport1;
    if (ui->rg01_1->isChecked()) {
        if (!frmcprep1)
            frmcprep1 = new Tfrmcprep1(nullptr);
        rep = frmcprep1->ppReport1;
    }
    if (!rep->openRun(classicrpt_sql::sql("mainGrpPlan"), stamp, plant, team, cust))
        return;
    // The group plan's SO caption ends in a blank.
    rep->setHeader(classic::kindSuffix(k), classic::kindRange(k) + (k == 1 ? QStringLiteral(" ") : QString()),
                   classic::dateText(w.from), classic::dateText(w.to));
    rep->report()->Print();
}

void Tfrmcpreport::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    frmcpreport.clear();
    if (frmcprep1) {
        // Later: a loop over the windows may still hold it.
        frmcprep1->deleteLater();
        frmcprep1.clear();
    }
}

Tfrmcprep1::Tfrmcprep1(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmcprep1"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    ppReport1 = new classic::WeekReport(this, QStringLiteral("ppReport1"), classic::kCpS001, Query1, Query2);
}

Tfrmcprep1::~Tfrmcprep1() { delete ppReport1; }
