#include "analysis/hubs/Tfrmanalysis.h"
#include "ui_Tfrmanalysis.h"

#include "platform/ui/centred.h"
#include "analysis/hubs/hubbuttons.h"
#include "app/analysis/analysisopen.h"
#include "app/usagelog/usagelog.h"
#include "masterdata/cuanalysis/cuanalysisopen.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

FormVar<Tfrmanalysis> frmanalysis;

namespace {
// The report buttons and the forms they open, with the presets each opener sets.
const HubButton kAnalysisHubButtons[] = {
    {"BitBtn2", &OpenLineEff},
    {"BitBtn3", &OpenWkfDashboard},
    {"BitBtn7", &OpenPeChart},
    {"BitBtn5", &OpenCalendarChart},
    {"BitBtn8", &OpenFactoryAnalysis},
    {"BitBtn6", &OpenDailyOperationReport},
    {"BitBtn1", &OpenTransitPerformance},
    {"BitBtn4", &OpenOnHoldAnalysis},
    {"BitBtn10", &OpenOrderSummary},
    {"BitBtn11", &OpenGaiNotepadPrinting},
    {"BitBtn9", &OpenReportsEnhancement},
    {"BitBtn12", &OpenGaPercentage},
    {"BitBtn14", &OpenGaiNotepadAnalysis},
    {"BitBtn13", &OpenLineOptComparison},
    {"BitBtn15", &OpenPlcTracking},
    {"BitBtn16", &OpenT3aT3Outstanding},
    {"BitBtn17", &OpenTransitBalancing},
    {"BitBtn18", &OpenTimeEfficiency},
    {"BitBtn19", &OpenOutputFaeSah},
    {"BitBtn20", &OpenOutstandingSamples},
    // one form per kind serves both GAI schemes: the last button clicked relabels it
    {"BitBtn22", [] { return OpenGaiEventsIncomplete(QStringLiteral("850")); }},
    {"BitBtn23", [] { return OpenGaiEventsCompleted(QStringLiteral("850")); }},
    {"BitBtn24", [] { return OpenGaiEventsCompleted(QStringLiteral("915")); }},
    {"BitBtn25", [] { return OpenGaiEventsIncomplete(QStringLiteral("915")); }},
};
} // namespace

Tfrmanalysis::Tfrmanalysis(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmanalysis)
{
    ui->setupUi(this);
    wireHubButtons(this, kAnalysisHubButtons);
    FormKit::wireClose(this, "BitBtn21");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    laborstimeefficiencyold1 = PopupMenu1->addAction(QStringLiteral("labor's time efficiency (old)"));
    laborstimeefficiencyold1->setObjectName(QStringLiteral("laborstimeefficiencyold1"));
    laborstimeefficiencyold1->setVisible(false);
    FormKit::wire(this, {{"laborstimeefficiencyold1", &Tfrmanalysis::laborstimeefficiencyold1Click}});
    // The hidden item's short-cut still answers (a hidden QAction's would not);
    // with its only item hidden the pop-up never shows.
    oldTimeEffKey_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L), this);
    oldTimeEffKey_->setObjectName(QStringLiteral("laborstimeefficiencyold1Key"));
    connect(oldTimeEffKey_, &QShortcut::activated, this, [this] { guarded(this, [this] { laborstimeefficiencyold1Click(); }); });

    centreOnDesktop(this);
    UsageLog::attach(this, QStringLiteral("Talvex - Analysis Report"), UsageLog::EndStamp);
}

Tfrmanalysis::~Tfrmanalysis() { delete ui; }

void Tfrmanalysis::laborstimeefficiencyold1Click() { OpenTimeEfficiencyByMonth(); }

// The order summary and the daily operation report are forgotten, not closed:
// the next request makes new ones.
void Tfrmanalysis::FormClose(CloseAction& action)
{
    FormRegistry::forget(QStringLiteral("Tfrmordersummary"));
    FormRegistry::forget(QStringLiteral("Tfrmdailyreport1"));
    TForm::FormClose(action);
}
