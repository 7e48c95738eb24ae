/*
 * Collects criteria on one form and hands them to openers of other forms or to a print run.
 * Showing the form ticks two master boxes, whose toggled handlers copy their state into the
 * numbered report boxes, and then refills the customer box from a query. RunMmPrints gets the form
 * itself and reads ticks and criteria back through the accessors, so those must reflect the
 * widgets at the moment of the call.
 */
#include "analysis/mmmodule/Tfrmoamodule.h"
#include "ui_Tfrmoamodule.h"

#include "analysis/mmmodule/mmmodule_sql.h"
#include "analysis/mmmodule/mmprintrun.h"
#include "app/analysis/analysisopen.h"
#include "app/capacity/capacityopen.h"
#include "board/intake/intakeopen.h"
#include "board/orderforms/orderformsopen.h"
#include "delivery/dashboard/kestoselectionopen.h"
#include "delivery/kesto/kestoopen.h"
#include "masterdata/calendar/calendaropen.h"
#include "masterdata/customer/customeropen.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/setup/setupopen.h"

#include <QCheckBox>
#include <QCoreApplication>

FormVar<Tfrmoamodule> frmoamodule;

namespace {
constexpr int kMmScheduleBoxes = 5;   // xh1 .. xh5; xh6 .. xh16 are the flag sheets
// Must agree with the number of rows in kMmReports, because the print run asks for box k + 1 for
// each row k.
constexpr int kMmReportBoxes = 16;
} // namespace

Tfrmoamodule::Tfrmoamodule(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmoamodule)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    ui->DateEdit1->clear();
    ui->DateEdit2->clear();
    // toggled also fires for changes made in code, which is how FormShow reaches the handlers; it
    // stays silent when the state does not change.
    connect(ui->CheckBox1, &QCheckBox::toggled, this, [this] { guarded(this, [this] { CheckBox1Click(); }); });
    connect(ui->CheckBox2, &QCheckBox::toggled, this, [this] { guarded(this, [this] { CheckBox2Click(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmoamodule::BitBtn1Click},   {"BitBtn2", &Tfrmoamodule::BitBtn2Click},
                         {"BitBtn3", &Tfrmoamodule::BitBtn3Click},   {"BitBtn4", &Tfrmoamodule::BitBtn4Click},
                         {"BitBtn5", &Tfrmoamodule::BitBtn5Click},   {"BitBtn6", &Tfrmoamodule::BitBtn6Click},
                         {"BitBtn7", &Tfrmoamodule::BitBtn7Click},   {"BitBtn8", &Tfrmoamodule::BitBtn8Click},
                         {"BitBtn9", &Tfrmoamodule::BitBtn9Click},   {"BitBtn10", &Tfrmoamodule::BitBtn10Click},
                         {"BitBtn11", &Tfrmoamodule::BitBtn11Click}, {"BitBtn12", &Tfrmoamodule::BitBtn12Click},
                         {"BitBtn13", &Tfrmoamodule::BitBtn13Click}, {"BitBtn14", &Tfrmoamodule::BitBtn14Click},
                         {"BitBtn15", &Tfrmoamodule::BitBtn15Click}, {"BitBtn16", &Tfrmoamodule::BitBtn16Click},
                         {"BitBtn17", &Tfrmoamodule::BitBtn17Click}, {"BitBtn18", &Tfrmoamodule::BitBtn18Click},
                         {"BitBtn19", &Tfrmoamodule::BitBtn19Click}});
    FormKit::wireClose(this, "BitBtn20");
}

Tfrmoamodule::~Tfrmoamodule() { delete ui; }

QCheckBox* Tfrmoamodule::reportBox(int n) const
{
    // Finds the box by object name, so 6 gives "xh6"; n must lie in 1 to 16. The const_cast is
    // there because Member is given a non-const form; nothing is changed here.
    return &Member<QCheckBox>(*const_cast<Tfrmoamodule*>(this), QStringLiteral("xh%1").arg(n));
}

QString Tfrmoamodule::factory() const { return ui->ComboBox1->currentText(); }
QString Tfrmoamodule::team() const { return ui->ComboBox2->currentText(); }
QString Tfrmoamodule::customer() const { return ui->ComboBox3->currentText(); }
QString Tfrmoamodule::custStyle() const { return ui->Edit1->text(); }

QStringList Tfrmoamodule::customers() const
{
    // Copies the list entries only: text typed or preset in the box is missing unless it is also
    // an entry.
    QStringList items;
    for (int i = 0; i < ui->ComboBox3->count(); ++i) items << ui->ComboBox3->itemText(i);
    return items;
}

// Every report box ticked through the master boxes, then the customer list.
void Tfrmoamodule::FormShow()
{
    ui->CheckBox1->setChecked(true);
    ui->CheckBox2->setChecked(true);
    loadCustomers();
}

// Runs at each show, so the list is emptied first and the query is closed and stripped of
// parameters before it is opened again.
void Tfrmoamodule::loadCustomers()
{
    ui->ComboBox3->clear();
    Query1->Close();
    Query1->params().Clear();
    Query1->OpenWith(mmmodule_sql::sql("customers"));
    for (Query1->First(); !Query1->Eof(); Query1->Next()) {
        ui->ComboBox3->addItem(Query1->FieldByName(QStringLiteral("cust"))->AsString());
        // Lets the window repaint while the list fills. Other handlers can run at this point too,
        // with the query still open and the list only partly filled.
        QCoreApplication::processEvents();
    }
    // Comes after the loop because the first entry added to an empty combo box becomes current and
    // would replace this text.
    ui->ComboBox3->setEditText(QStringLiteral("RAZI"));
}

void Tfrmoamodule::CheckBox1Click()
{
    // The master box already holds its new state when toggled fires, so isChecked gives the value
    // to copy.
    for (int n = 1; n <= kMmScheduleBoxes; ++n) reportBox(n)->setChecked(ui->CheckBox1->isChecked());
}

void Tfrmoamodule::CheckBox2Click()
{
    // Starts at 5 + 1 = 6 and runs through 16, so the two master boxes never touch the same report
    // box.
    for (int n = kMmScheduleBoxes + 1; n <= kMmReportBoxes; ++n) reportBox(n)->setChecked(ui->CheckBox2->isChecked());
}

void Tfrmoamodule::BitBtn1Click() { OpenCustomerProfilePage(CustomerPage::CycleTime); }
void Tfrmoamodule::BitBtn2Click() { OpenCustomerProfilePage(CustomerPage::SizeRatio); }
void Tfrmoamodule::BitBtn3Click() { OpenDefaultSalesProjection(); }
void Tfrmoamodule::BitBtn4Click() { OpenOrderEnquiry(); }
void Tfrmoamodule::BitBtn5Click() { OpenCapacityComparison(); }
void Tfrmoamodule::BitBtn6Click() { OpenPjC1Summary(); }
void Tfrmoamodule::BitBtn7Click() { OpenOrderSummary(); }
void Tfrmoamodule::BitBtn8Click() { OpenOverallOrderSummary(customer()); }
void Tfrmoamodule::BitBtn9Click() { OpenRwoWaitingList(); }

// The button's caption is passed as an argument, so rewording the button also changes what the
// opener receives.
void Tfrmoamodule::BitBtn10Click() { OpenStyleImagePage(ui->BitBtn10->text(), ui->DateEdit1->Date()); }

void Tfrmoamodule::BitBtn11Click()
{
    OpenDeliveryDashboardPage(ui->BitBtn11->text(), customers(), ui->DateEdit1->Date(), ui->DateEdit2->Date(), custStyle());
}

void Tfrmoamodule::BitBtn12Click() { ShowMessage(QStringLiteral("Under developing!")); }
void Tfrmoamodule::BitBtn13Click() { OpenDeliveryNoticesAsOpen(); }
void Tfrmoamodule::BitBtn14Click() { OpenKestoPast(false); }
void Tfrmoamodule::BitBtn15Click() { OpenKestoSummaryDashboard(); }
void Tfrmoamodule::BitBtn16Click() { OpenFactoryCalendar(); }
void Tfrmoamodule::BitBtn17Click() { OpenGlossary(); }
void Tfrmoamodule::BitBtn18Click() { OpenAqlFlowSetup(); }

void Tfrmoamodule::BitBtn19Click() { RunMmPrints(*this); }

// Apply this after the form is shown if s.cust is to stay, since FormShow ends by setting the
// customer text itself. Both date boxes receive the same day.
void Tfrmoamodule::applySetUp(const MmModuleSetUp& s)
{
    SetBoxText(*ui->ComboBox1, s.plant);
    SetBoxText(*ui->ComboBox2, s.shop);
    SetBoxText(*ui->ComboBox3, s.cust);
    ui->DateEdit1->setDate2(s.day);
    ui->DateEdit2->setDate2(s.day);
}
