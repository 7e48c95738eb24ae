/*
 * Builds the window from which the other forms of the capacity module are opened. The constructor
 * creates the widgets, hides the buttons not in use, builds a pop-up menu with two actions and
 * ties object names to click methods; each click method is then a single call that opens another
 * form. Calls that the default-setup launcher makes as well go through caphub, so both windows
 * open those forms in the same way. The order in the constructor matters: menu actions need their
 * object names before the wiring, which finds its targets by name.
 */
#include "capacity/hub/Tfrmnewcap.h"
#include "ui_Tfrmnewcap.h"

#include "app/capacity/capacityopen.h"
#include "app/usagelog/usagelog.h"
#include "capacity/hub/Tfrmnewcap_cpsettings.h"
#include "capacity/hub/Tfrmnewcap_fcbal.h"
#include "capacity/hub/Tfrmnewcap_fcsetup.h"
#include "capacity/hub/hublaunch.h"
#include "platform/ui/formkit.h"

#include <QAction>
#include <QMenu>

FormVar<Tfrmnewcap> frmnewcap;

Tfrmnewcap::Tfrmnewcap(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap)
{
    // The pointers inside ui are valid only after this call, and everything below relies on them.
    ui->setupUi(this);
    ClientDataSet2 = FormKit::dataSet(this, "ClientDataSet2");
    // The hidden column: nothing in the system shows these buttons.
    for (QWidget* b : {ui->BitBtn22, ui->BitBtn4, ui->BitBtn16, ui->BitBtn18, ui->BitBtn19, ui->BitBtn17, ui->BitBtn20,
                       ui->BitBtn8, ui->BitBtn6, ui->BitBtn7, ui->BitBtn3, ui->BitBtn2, ui->BitBtn5, ui->BitBtn1,
                       ui->BitBtn12, ui->BitBtn11, ui->BitBtn14, ui->BitBtn23})
        b->setVisible(false);

    pm1 = new QMenu(this);
    // The object names set here and on the two actions are the keys of the wiring table below; a
    // name changed in one place must be changed in the other.
    pm1->setObjectName(QStringLiteral("pm1"));
    WOlistwithoutSAH1 = pm1->addAction(QStringLiteral("WO list without SAH"));
    WOlistwithoutSAH1->setObjectName(QStringLiteral("WOlistwithoutSAH1"));
    WOlistwithoutSAH1->setShortcut(QKeySequence(Qt::Key_F12));
    // Qt reads a single ampersand in an action's text as the mark of a mnemonic, so it is doubled:
    // the menu shows "SAH & Qty".
    CustStyleswithSAHQty1 = pm1->addAction(QStringLiteral("Cust Styles with SAH && Qty"));
    CustStyleswithSAHQty1->setObjectName(QStringLiteral("CustStyleswithSAHQty1"));
    for (QAction* a : {WOlistwithoutSAH1, CustStyleswithSAHQty1}) {
        // With this context F12 works only while the focus is in this form or one of its children.
        // Qt judges that by the widgets the action belongs to, so the action is added to the form
        // itself as well as to the menu.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal reports the point relative to the form, while popup expects screen coordinates.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { pm1->popup(mapToGlobal(p)); });

    // The hidden buttons are wired like the shown ones, so taking a button out of the list above
    // is enough to bring it back into use.
    FormKit::wire(this, {{"BitBtn13", &Tfrmnewcap::BitBtn13Click},
                         {"BitBtn9", &Tfrmnewcap::BitBtn9Click},
                         {"BitBtn21", &Tfrmnewcap::BitBtn21Click},
                         {"BitBtn15", &Tfrmnewcap::BitBtn15Click},
                         {"BitBtn22", &Tfrmnewcap::BitBtn22Click},
                         {"BitBtn4", &Tfrmnewcap::BitBtn4Click},
                         {"BitBtn16", &Tfrmnewcap::BitBtn16Click},
                         {"BitBtn18", &Tfrmnewcap::BitBtn18Click},
                         {"BitBtn19", &Tfrmnewcap::BitBtn19Click},
                         {"BitBtn17", &Tfrmnewcap::BitBtn17Click},
                         {"BitBtn20", &Tfrmnewcap::BitBtn20Click},
                         {"BitBtn8", &Tfrmnewcap::BitBtn8Click},
                         {"BitBtn6", &Tfrmnewcap::BitBtn6Click},
                         {"BitBtn7", &Tfrmnewcap::BitBtn7Click},
                         {"BitBtn3", &Tfrmnewcap::BitBtn3Click},
                         {"BitBtn2", &Tfrmnewcap::BitBtn2Click},
                         {"BitBtn5", &Tfrmnewcap::BitBtn5Click},
                         {"BitBtn1", &Tfrmnewcap::BitBtn1Click},
                         {"BitBtn12", &Tfrmnewcap::BitBtn12Click},
                         {"BitBtn11", &Tfrmnewcap::BitBtn11Click},
                         {"BitBtn14", &Tfrmnewcap::BitBtn14Click},
                         {"BitBtn23", &Tfrmnewcap::BitBtn23Click},
                         {"WOlistwithoutSAH1", &Tfrmnewcap::WOlistwithoutSAH1Click},
                         {"CustStyleswithSAHQty1", &Tfrmnewcap::CustStyleswithSAHQty1Click}});
    FormKit::wireClose(this, "BitBtn10");

    // Its own line of the session (the server writes the start), the
    // authority record, and the end stamp when the hub goes.
    dseq_ = UsageLog::attach(this, QStringLiteral("Talvex - Capacity Planning (New)"), UsageLog::EndStamp);
}

// Only the ui structure is deleted by hand; the widgets, the menu and its actions are children in
// the Qt object tree and go with their parent.
Tfrmnewcap::~Tfrmnewcap() { delete ui; }

void Tfrmnewcap::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap::BitBtn13Click() { OpenCapacitySetupLauncher(); }
void Tfrmnewcap::BitBtn9Click() { OpenCapacitySales(); }
void Tfrmnewcap::BitBtn21Click() { OpenCapacityActionLog(); }
void Tfrmnewcap::BitBtn15Click() { OpenCapacityReports(); }
void Tfrmnewcap::BitBtn22Click() { OpenDefaultSetupLauncher(); }
void Tfrmnewcap::BitBtn4Click() { OpenCreateLauncher(); }
void Tfrmnewcap::BitBtn16Click() { caphub::openPastPerformance(); }
void Tfrmnewcap::BitBtn18Click() { caphub::openCalendar(); }
void Tfrmnewcap::BitBtn19Click() { caphub::openCustomerProfile(); }
void Tfrmnewcap::BitBtn17Click() { caphub::openLineProfile(); }
// The default-setup launcher calls the same opener with other modes, for assembly and BHDL lines.
void Tfrmnewcap::BitBtn20Click() { OpenHeadCount(HeadCountMode::Plain); }
void Tfrmnewcap::BitBtn8Click() { OpenFactoryPlanned(); }
void Tfrmnewcap::BitBtn6Click() { OpenFactoryGsd(); }
void Tfrmnewcap::BitBtn7Click() { OpenSoSplit(); }
void Tfrmnewcap::BitBtn3Click() { OpenSoT3(); }
void Tfrmnewcap::BitBtn2Click() { OpenOrderEnquiry(); }
void Tfrmnewcap::BitBtn5Click() { OpenCapacityComparison(); }
void Tfrmnewcap::BitBtn1Click() { OpenCapacitySimpleVersion(); }
void Tfrmnewcap::BitBtn12Click() { OpenCapacityNewFormats(); }
void Tfrmnewcap::BitBtn11Click() { OpenCapacityElements(); }
void Tfrmnewcap::BitBtn14Click() { OpenFactorySimulation(SimulationMode::BalConfirmation); }
void Tfrmnewcap::BitBtn23Click() { OpenCapacityBudget(); }
void Tfrmnewcap::WOlistwithoutSAH1Click() { OpenWoWithoutSah(); }
void Tfrmnewcap::CustStyleswithSAHQty1Click() { OpenSahEnquiry(); }
