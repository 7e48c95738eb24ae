/*
 * Opens the classic capacity screens from a column of buttons and records the launcher's use in
 * the usage log. The constructor ties the buttons to their handlers, and each handler passes
 * straight on to an opener function, so the form holds no planning data itself.
 */
#include "capacity/classic/Tfrmcap.h"
#include "ui_Tfrmcap.h"

#include "app/capacity/capacityopen.h"
#include "app/usagelog/usagelog.h"
#include "capacity/classic/classicforms.h"
#include "masterdata/simfactory/simfactoryopen.h"
#include "platform/ui/formkit.h"

#include <QApplication>

FormVar<Tfrmcap> frmcap;

Tfrmcap::Tfrmcap(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcap)
{
    ui->setupUi(this);
    // Buttons are paired with handlers by name in strings, so the compiler does not notice when a
    // button is renamed in the form's design.
    FormKit::wire(this, {{"BitBtn6", &Tfrmcap::BitBtn6Click},
                         {"BitBtn9", &Tfrmcap::BitBtn9Click},
                         {"BitBtn8", &Tfrmcap::BitBtn8Click},
                         {"BitBtn1", &Tfrmcap::BitBtn1Click},
                         {"BitBtn7", &Tfrmcap::BitBtn7Click},
                         {"BitBtn2", &Tfrmcap::BitBtn2Click},
                         {"BitBtn3", &Tfrmcap::BitBtn3Click},
                         {"BitBtn4", &Tfrmcap::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
    // The hub writes no log line of its own: it takes the session's next
    // line number, records its use in the authority log and stamps that
    // line's end when it goes.
    dseq_ = UsageLog::attachEndOnly(this);
    UsageLog::writeAuthority(QStringLiteral("Talvex - Capacity Planning"));
}

Tfrmcap::~Tfrmcap() { delete ui; }

// Asks for the form to be freed on closing rather than just hidden.
void Tfrmcap::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmcap::BitBtn6Click() { OpenClassicPlantCapacity(); }
void Tfrmcap::BitBtn9Click() { OpenSimulatedFactory(QStringLiteral("SL")); }
void Tfrmcap::BitBtn8Click() { OpenClassicLineCapacity(); }
void Tfrmcap::BitBtn1Click() { OpenOrderEnquiry(); }

void Tfrmcap::BitBtn7Click()
{
    // Qt stacks override cursors, so this one needs exactly one restore on either way out. Without
    // the catch, an exception from the opener would leave the wait cursor on for the whole
    // application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        OpenClassicRequisition();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

void Tfrmcap::BitBtn2Click() { OpenGroupCapacityPlan(); }
void Tfrmcap::BitBtn3Click() { OpenPlantCapacityPlan(); }
void Tfrmcap::BitBtn4Click() { OpenGroupCapacityPerformance(); }
