// The analysis reports hub: opened and its seven enabled report buttons
// clicked (stand-ins under the target forms' ids, the GAI below-index pair
// relabelled), then closed, against the same openings of the stand-ins made
// directly. Both sides free what they opened. The ratio is what the hub adds:
// its own window, its usage-log line (a signed-on session; HUB_BENCH_SESSION=0
// runs it before sign-on, nothing logged) and the openers' presets.
#include "bench/alternating.h"

#include "analysis/analysisforms.h"
#include "app/analysis/analysisopen.h"
#include "app/appforms.h"
#include "app/session/session.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"
#include "tests/common/uitest.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kCycles = 20;   // openings per side and round

// What the hub's buttons open: a window with the GAI forms' scheme label.
class HubTargetStandIn : public TForm {
public:
    explicit HubTargetStandIn(QWidget* parent = nullptr) : TForm(parent)
    {
        (new QLabel(this))->setObjectName(QStringLiteral("lbl850"));
        resize(400, 300);
    }
};

FormVar<HubTargetStandIn> standInLineEff, standInTimeEff, standInFaeSah, standInIncomplete, standInCompleted;

struct HubTarget {
    const char* id;
    FormVar<HubTargetStandIn>* var;
};
const HubTarget kHubTargets[] = {{"Tfrmlineeff", &standInLineEff},
                                 {"Tfrmtimeeff_new", &standInTimeEff},
                                 {"Tfrmoutput_faesah", &standInFaeSah},
                                 {"Tfrm_outstandinggainotepad", &standInIncomplete},
                                 {"Tfrmcmpgainotepad", &standInCompleted}};

// The offscreen platform's notes on raising windows, and the stand-in's want
// of the open GAI list's reload, are noise in the timings.
void quietNotes(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (msg.startsWith(QLatin1String("This plugin does not support")) || msg.contains(QLatin1String("TForm::reload")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(msg));
    if (type == QtFatalMsg) std::abort();
}

void prepare()
{
    qInstallMessageHandler(quietNotes);
    registerAppForms();
    registerAnalysisForms();
    for (const HubTarget& t : kHubTargets)
        RegisterForm(QString::fromLatin1(t.id), *t.var, {{FormOwner::None, ShowAs::Show, {}, false}});
    CurrentSession().userId = QStringLiteral("ADMIN");
    // signed on (the hub logs its use) unless HUB_BENCH_SESSION says 0
    bool set = false;
    const int session = qEnvironmentVariableIntValue("HUB_BENCH_SESSION", &set);
    CurrentSession().usageSession = set ? session : 901;
    MessageService::setDefaultAnswer(mrYes);
}

void freeAll()
{
    for (const HubTarget& t : kHubTargets) t.var->release();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

int openCount()
{
    int n = 0;
    for (const HubTarget& t : kHubTargets) n += t.var->isOpen() ? 1 : 0;
    return n;
}

// The seven openings of the buttons, made without the hub's openers.
void openDirectly()
{
    auto open = [](FormVar<HubTargetStandIn>& var, ShowAs show) {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = show;
        return OpenForm(var, o);
    };
    auto gai = [&](FormVar<HubTargetStandIn>& var, const char* scheme, const char* kind) {
        HubTargetStandIn* f = open(var, ShowAs::Show);
        f->findChild<QLabel*>(QStringLiteral("lbl850"))->setText(QString::fromLatin1(scheme));
        f->setCaption(QString::fromLatin1(scheme) + QStringLiteral(" GAI below index - Event ") + QString::fromLatin1(kind));
    };
    open(standInLineEff, ShowAs::Show);
    open(standInTimeEff, ShowAs::Maximized);
    open(standInFaeSah, ShowAs::Maximized);
    gai(standInIncomplete, "850", "Incomplete");
    gai(standInCompleted, "850", "Completed");
    gai(standInCompleted, "915", "Completed");
    gai(standInIncomplete, "915", "Incomplete");
}

const char* const kHubButtons[] = {"BitBtn2", "BitBtn18", "BitBtn19", "BitBtn22", "BitBtn23", "BitBtn24", "BitBtn25"};

void BM_HubOpen(benchmark::State& state)
{
    MdiFrame frame;
    int oursOpen = 0, bareOpen = 0;
    auto count = openCount;
    auto ours = [&] {
        for (int i = 0; i < kCycles; ++i) {
            TForm* hub = OpenAnalysisReports();
            for (const char* b : kHubButtons) hub->findChild<QPushButton*>(QString::fromLatin1(b))->click();
            oursOpen = count();
            hub->Close();
            freeAll();
        }
    };
    auto bare = [&] {
        for (int i = 0; i < kCycles; ++i) {
            openDirectly();
            bareOpen = count();
            freeAll();
        }
    };
    RunAlternating(state, "analysis hub: open, 7 buttons, close (20 times)", bare, ours);
    state.counters["forms_ours"] = oursOpen;
    state.counters["forms_bare"] = bareOpen;
    if (oursOpen != bareOpen || MessageService::count() > 0) state.SkipWithError("the hub and the direct openings differ");
}
BENCHMARK(BM_HubOpen)->Iterations(BenchRounds())->Unit(benchmark::kMillisecond)->UseRealTime();

// The routing alone: the hub's window opened and closed on both sides, the
// forms opened by its buttons (ours) or directly (bare).
void BM_HubRouting(benchmark::State& state)
{
    MdiFrame frame;
    int oursOpen = 0, bareOpen = 0;
    auto run = [](bool clicks, int& opened) {
        for (int i = 0; i < kCycles; ++i) {
            TForm* hub = OpenAnalysisReports();
            if (clicks)
                for (const char* b : kHubButtons) hub->findChild<QPushButton*>(QString::fromLatin1(b))->click();
            else
                openDirectly();
            opened = openCount();
            hub->Close();
            freeAll();
        }
    };
    RunAlternating(state, "analysis hub: the buttons' routing (hub opened on both sides, 20 times)",
                   [&] { run(false, bareOpen); }, [&] { run(true, oursOpen); });
    if (oursOpen != bareOpen || MessageService::count() > 0) state.SkipWithError("the hub and the direct openings differ");
}
BENCHMARK(BM_HubRouting)->Iterations(BenchRounds())->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
