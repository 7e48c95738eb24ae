/*
 * Enters the achievement area's forms, save descriptions and column limits in shared registries
 * under string names, so a form or a write can be found by its name. Control starts in
 * registerAchievementForms, which declares the line_shjs limits and the ledger writes, announces
 * forms that are awaited, and then calls the ledger sheet and weekly functions below together with
 * the registration functions of the sub-areas. The strings are the contract between the two sides:
 * OpenSewnQuantities, for one, asks for "Tfrmesewn" by exactly the text registered here.
 */
#include "achievement/achievementforms.h"

#include "achievement/dialogs/Tfrmesewn.h"
#include "achievement/dialogs/Tfrmqn_calcsects.h"
#include "achievement/dialogs/Tfrmrsyc.h"
#include "achievement/dialogs/Tfrmttlcsh.h"
#include "achievement/flag/flagforms.h"
#include "achievement/gapercent/gapercentforms.h"
#include "achievement/gaiprint/gaiprintforms.h"
#include "achievement/gai/TfrmEWSGAI_Detail.h"
#include "achievement/gai/TfrmGAI_AL_detail.h"
#include "achievement/gai/TfrmGAI_Actionlog.h"
#include "achievement/gai/TfrmGAI_Reasons.h"
#include "achievement/gai/Tfrm_915GAI_notepad.h"
#include "achievement/gai/Tfrmachieving.h"
#include "achievement/gai/Tfrmews_notepad.h"
#include "achievement/gai/weeklywrites.h"
#include "achievement/gai/Tfrmgai_notepad_chn.h"
#include "achievement/gai/Tfrmganote.h"
#include "achievement/gai/remarkstext.h"
#include "achievement/gaisummary/gaisumforms.h"
#include "achievement/ledger/ledgerwrite.h"
#include "achievement/lineeff/lineeffforms.h"
#include "achievement/sheet/Tfrmzktd.h"
#include "achievement/tablewrites.h"
#include "platform/data/columnranges.h"
#include "platform/data/writeregistry.h"
#include "platform/ui/awaitedforms.h"

// Has to run before a form or write of this area is asked for by name. It calls
// registerLedgerSheetForms and registerWeeklyGaiForms itself, so calling those separately as well
// would register their names twice.
void registerAchievementForms()
{
    // What the ledger editors take: sections and output not below 0, nor past a day's sense.
    ColumnRanges::declare(QStringLiteral("line_shjs"),
                          {{"csect", 0, 9999}, {"csect_sp", 0, 9999}, {"aqty", 0, 999999}, {"aqty_sp", 0, 999999}});
    // The ledger row save writes rows the day procedures make; it never inserts.
    // One description of line_shjs (LedgerGaiRowWrite); the ledger form writes its part.
    WriteRegistry::add(QStringLiteral("ledger.row"), &LedgerGaiRowWrite,
                       LedgerRowNotSaved() + LedgerGaiRowWrite().updateColumns(), LedgerRowNotSaved());
    registerAchievementTableWrites();

    // Forms the goal achievement index form opens before they are built.
    static const AwaitedForm gaiAwaited[] = {
        {"Tfrmtrsummary", "交收流程摘要"},
        {"Tfrmwnote", "Factory Manager - Operations' Notepad"},
        {"Tfrmpdfgai", "PDF Files (GAI)"},
        {"Tfrmgaisummary", "GAI Periodic Summary Analysis"},
        {"Tfrmqneff", "Line Eff% by QN"},
        {"TfrmGAI_Actionlog", "Action Log for GAI below index"},
        {"Tfrmachieving_en", "Daily 850 GAI & WF Deployment Report"},
        {"Tfrmnextday", "Ws Daily GAI - Adjusted Def"},
        {"Tfrmfstyleimg", "WIP Styles Image & Color Plate Illustration"},
    };
    // An awaited name can also have a real form: TfrmGAI_Actionlog is announced here and
    // registered afterwards by registerWeeklyGaiForms, so its announcement comes first.
    for (const AwaitedForm& a : gaiAwaited) AwaitedForms::add(a);
    // The application owns this form, while the registrations in the two functions below use
    // FormOwner::None. The second argument is the form's global variable, as declared in its
    // header.
    RegisterForm(QStringLiteral("Tfrmachieving"), frmachieving, {{FormOwner::Application, ShowAs::Maximized}});
    registerLedgerSheetForms();
    registerWeeklyGaiForms();
    registerFlagForms();
    registerGaiPrintForms();
    registerGaiSummaryForms();
    registerLineEffForms();
    registerGaPercentForms();
}

void registerWeeklyGaiForms()
{
    // The writes go in ahead of the forms, the same order registerAchievementForms keeps for the
    // ledger.
    registerWeeklyGaiWrites();
    RegisterForm(QStringLiteral("TfrmEWSGAI_Detail"), frmEWSGAI_Detail, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrm_915GAI_notepad"), frm_915GAI_notepad, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmews_notepad"), frmews_notepad, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("TfrmGAI_Actionlog"), frmGAI_Actionlog, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("TfrmGAI_AL_detail"), frmGAI_AL_detail, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("TfrmGAI_Reasons"), frmGAI_Reasons, {{FormOwner::None, ShowAs::Show}});
}

void registerLedgerSheetForms()
{
    // Forms the ledger sheet opens before they are built.
    static const AwaitedForm awaited[] = {
        {"Tfrmflag", "Flag Explanation"},
        {"Tfrmganote", "GAI Remarks"},
        {"Tfrmgai_notepad_chn", "850 GAI Remarks"},
    };
    // Tfrmganote and Tfrmgai_notepad_chn are announced here and then registered at the end of this
    // same function; Tfrmflag is only announced in it.
    for (const AwaitedForm& a : awaited) AwaitedForms::add(a);
    RegisterForm(QStringLiteral("Tfrmzktd"), frmzktd, {{FormOwner::None, ShowAs::Show, {}, true}});
    // The name must stay equal to the one the opener passes to OpenRegistered, since the compiler
    // does not check one string against the other.
    RegisterForm(QStringLiteral("Tfrmesewn"), frmesewn, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmrsyc"), frmrsyc, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmttlcsh"), frmttlcsh, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmttlcsh1"), frmttlcsh1, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmqn_calcsects"), frmqn_calcsects, {{FormOwner::None, ShowAs::Show, {}, false}});
    // The remarks of a QN-day: the checklist and cause rows are made by the scheme's procedure.
    WriteRegistry::addUpdating(QStringLiteral("gai.checklist850"), +[]() -> const WriteDescription& { return ChecklistWrite(true); }, {});
    // ChecklistWrite takes the 850 or 915 choice as an argument, so its address alone cannot carry
    // that choice. A lambda without captures fixes the argument, and the leading plus turns it
    // into a plain function pointer. The return type is spelled out because a deduced one would
    // drop the reference and return a copy.
    WriteRegistry::addUpdating(QStringLiteral("gai.checklist915"), +[]() -> const WriteDescription& { return ChecklistWrite(false); }, {});
    // CauseRowWrite is called without an argument, so its address is enough here.
    WriteRegistry::addUpdating(QStringLiteral("gai.causeRow"), &CauseRowWrite,
                               {"fl_seq", "fl_zb", "fl", "fl_e", "yy_seq", "yy_zb", "yy_desc", "yy_desc_e", "target_cmpdt",
                                "act_cmpdt"});
    RegisterForm(QStringLiteral("Tfrmgai_notepad_chn"), frmgai_notepad_chn, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmganote"), frmganote, {{FormOwner::None, ShowAs::Show, {}, false}});
}
