/*
 * Builds a launcher window whose buttons run opener functions taken from a static table of button
 * names. The constructor passes the table to wireHubButtons, then wires two buttons outside it:
 * one goes through a method of the form, the other closes the window.
 */
#include "analysis/hubs/Tfrmaddreports.h"
#include "ui_Tfrmaddreports.h"

#include "platform/ui/centred.h"
#include "analysis/hubs/hubbuttons.h"
#include "app/analysis/analysisopen.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmaddreports> frmaddreports;

namespace {
// The report buttons and the openers that preset their forms.
const HubButton kAddReportsButtons[] = {
    {"BitBtn1", &OpenLineEffByWs},         {"BitBtn2", &OpenLineEffByCustomer}, {"BitBtn3", &OpenOnHoldByWs},
    {"BitBtn4", &OpenProductivityByFactory}, {"BitBtn5", &OpenProductionEffByWs}, {"BitBtn6", &OpenOptPerfCuPeByWs},
    {"BitBtn7", &OpenOutputVsSect},        {"BitBtn8", &OpenOutputVsSmv},      {"BitBtn9", &OpenTotalOutput},
    {"BitBtn10", &OpenDailyOutput},        {"BitBtn12", &OpenWeeklyMonthlyReports},
};
} // namespace

Tfrmaddreports::Tfrmaddreports(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmaddreports)
{
    ui->setupUi(this);
    // Has to follow setupUi, since the buttons are looked up by names that setupUi gives them.
    wireHubButtons(this, kAddReportsButtons);
    FormKit::wire(this, {{"BitBtn11", &Tfrmaddreports::BitBtn11Click}});
    FormKit::wireClose(this, "BitBtn13");
    centreOnDesktop(this);
}

Tfrmaddreports::~Tfrmaddreports() { delete ui; }

void Tfrmaddreports::BitBtn11Click()
{
    // A named local, so it lasts until the opener below has returned.
    WaitCursor wait(CursorKind::SQLWait);
    OpenSewerWorkingHours();
}
