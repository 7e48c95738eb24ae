#include "achievement/achievementforms.h"

#include "achievement/gai/Tfrmachieving.h"
#include "achievement/ledger/ledgerwrite.h"
#include "platform/data/writeregistry.h"
#include "platform/ui/awaitedforms.h"

void registerAchievementForms()
{
    // The ledger row save writes rows the day procedures make; it never inserts.
    WriteRegistry::add(QStringLiteral("ledger.row"), &LedgerRowWrite, {QStringLiteral("*")}, LedgerRowNotSaved());
    WriteRegistry::add(QStringLiteral("ledger.gaiRow"), &LedgerGaiRowWrite, {QStringLiteral("*")},
                       LedgerRowNotSaved());

    // Forms the goal achievement index form opens before they are built.
    static const AwaitedForm gaiAwaited[] = {
        {"Tfrmzktd", "QN ledger"},
        {"Tfrmttlcsh1", "Loss Sections of the Line Day"},
        {"Tfrmesewn", "Production flow - Flow 2"},
        {"Tfrmrsyc", "Actual Workforce"},
        {"Tfrmflag", "Flag Explanation"},
        {"Tfrmtrsummary", "交收流程摘要"},
        {"Tfrmwnote", "Factory Manager - Operations' Notepad"},
        {"Tfrmpdfgai", "PDF Files (GAI)"},
        {"Tfrmgaisummary", "GAI Periodic Summary Analysis"},
        {"Tfrmqneff", "Line Eff% by QN"},
        {"TfrmGAI_Actionlog", "Action Log for GAI below index"},
        {"Tfrmganote", "達標指針備注 - 閱覽或打印"},
        {"Tfrmgai_notepad_chn", "850 GAI Remarks"},
    };
    for (const AwaitedForm& a : gaiAwaited) AwaitedForms::add(a);
    RegisterForm(QStringLiteral("Tfrmachieving"), frmachieving, {{FormOwner::Application, ShowAs::Maximized}});
}
