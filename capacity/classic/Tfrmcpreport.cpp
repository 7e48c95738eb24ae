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

namespace {
const char* const kTitles[4][2] = {{"- SO Delivery Date", "SO Delivery Date From "},
                                   {"- WO Ex-fty Date", "WO Ex-fty Date From"},
                                   {"- RWO Ex-fty Date", "RWO Ex-fty Date From"},
                                   {"- QN Ex-fty Date", "QN Ex-fty Date From"}};
}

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
        connect(kind(k).radio, &QRadioButton::clicked, this, [this, k] { guarded(this, [this, k] { xhClick(k); }); });
    FormKit::wire(this, {{"BitBtn2", &Tfrmcpreport::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    ppReport1 = new classic::WeekReport(this, QStringLiteral("ppReport1"), classic::kCpS001Sah, Query1, Query2);
}

Tfrmcpreport::~Tfrmcpreport()
{
    delete ppReport1;
    delete ui;
}

Tfrmcpreport::Kind Tfrmcpreport::kind(int k) const
{
    switch (k) {
    case 1: return {ui->xh1, ui->DateEdit3, ui->DateEdit4};
    case 2: return {ui->xh2, ui->DateEdit5, ui->DateEdit6};
    case 3: return {ui->xh3, ui->DateEdit1, ui->DateEdit2};
    default: return {ui->xh4, ui->DateEdit7, ui->DateEdit8};
    }
}

int Tfrmcpreport::selectedKind() const
{
    for (int k = 1; k <= 4; ++k)
        if (kind(k).radio->isChecked())
            return k;
    return 3;
}

void Tfrmcpreport::xhClick(int k)
{
    if (!kind(k).radio->isChecked())
        return;
    for (int i = 1; i <= 4; ++i) {
        kind(i).from->setEnabled(i == k);
        kind(i).to->setEnabled(i == k);
    }
}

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
    const int k = selectedKind();
    const Kind w = kind(k);
    // Open ends run from 2006 through the end of next year.
    const QDate from = w.from->isEmpty() ? QDate(2006, 1, 1) : w.from->Date();
    const QDate to = w.to->isEmpty() ? QDate(QDate::currentDate().year() + 1, 12, 31) : w.to->Date();
    const QString plant = ui->ComboBox1->currentText();
    Query2->Close();
    Query2->ExecuteWith(classicrpt_sql::sql("runGrpPlan"), {stamp, plant, from, to, team, cust, QString::number(k)});

    classic::WeekReport* rep = ppReport1;
    ClientDataSet* main = Query1;
    if (ui->rg01_1->isChecked()) {
        if (!frmcprep1)
            frmcprep1 = new Tfrmcprep1(nullptr);
        rep = frmcprep1->ppReport1;
        main = frmcprep1->Query1;
    }
    SqlCriteria c(2);
    if (!plant.isEmpty())
        c.add(QStringLiteral("tplant="), plant);
    c.add(QStringLiteral("grp="), team);
    c.add(QStringLiteral("cust="), cust);
    main->Close();
    main->OpenWith(classicrpt_sql::sql("mainGrpPlan").arg(c.text()), QVariantList{stamp} + c.values());
    if (main->IsEmpty() || main->FieldByName(QStringLiteral("tplant"))->IsNull())
        return;
    Report* r = rep->report();
    r->Component<ReportLabel>(QStringLiteral("title002"))->Caption = QLatin1String(kTitles[k - 1][0]);
    r->Component<ReportLabel>(QStringLiteral("title003"))->Caption = QLatin1String(kTitles[k - 1][1]);
    r->Component<ReportLabel>(QStringLiteral("dt001"))->Caption = w.from->isEmpty() ? QString() : w.from->text();
    r->Component<ReportLabel>(QStringLiteral("dt002"))->Caption = w.to->isEmpty() ? QString() : w.to->text();
    r->Print();
}

void Tfrmcpreport::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    frmcpreport.clear();
    if (frmcprep1) {
        delete frmcprep1.get();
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
