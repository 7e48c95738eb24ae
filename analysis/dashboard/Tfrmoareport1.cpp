/*
 * Collects the criteria for a delivery dashboard and prints it when Preview is clicked.
 * applySetUp() lets an opener fill in caption, customers, dates and style beforehand.
 */
#include "analysis/dashboard/Tfrmoareport1.h"
#include "ui_Tfrmoareport1.h"

#include "platform/ui/centred.h"
#include "analysis/dashboard/dashboardopen.h"
#include "platform/data/runstamp.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmoareport1> frmoareport1;

Tfrmoareport1::Tfrmoareport1(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmoareport1"));
    ui = new Ui::Tfrmoareport1;
    ui->setupUi(this);
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    ui->ComboBox2->setEditText(QStringLiteral("4B"));
    FormKit::wire(this, {{"BitBtn1", &Tfrmoareport1::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    centreOnDesktop(this);
}

Tfrmoareport1::~Tfrmoareport1() { delete ui; }

void Tfrmoareport1::BitBtn1Click()
{
    WaitCursor wait;
    // One stamp is taken for each click, so every preview is a run of its own.
    const QDateTime tm = NewRunStamp();
    DashboardCriteria c;
    // Trimming makes a box holding only blanks count as empty.
    c.plant = ui->ComboBox1->currentText().trimmed();
    c.shop = ui->ComboBox2->currentText().trimmed();
    c.cust = ui->ComboBox3->currentText().trimmed();
    c.style = ui->Edit1->text().trimmed();
    c.colour = ui->Edit2->text().trimmed();
    PrintDeliveryDashboard(tm, c, ui->DateEdit1->Date());
}

void Tfrmoareport1::applySetUp(const DashboardPageSetUp& s)
{
    setCaption(s.caption);
    // Without clearing, a second set-up would add its customers to the earlier ones.
    ui->ComboBox3->clear();
    ui->ComboBox3->addItems(s.customers);
    // Adding items to an empty combo selects the first, so the text is emptied to leave no
    // customer chosen.
    ui->ComboBox3->setEditText(QString());
    ui->DateEdit1->setDate2(s.asAt);
    ui->DateEdit2->setDate2(s.to);
    ui->Edit1->setText(s.style);
}
