/*
 * Makes this area's forms and table writes known to the application. RegisterForm ties a class
 * name to its global FormVar and to the way the form opens, so that other code can open it by
 * name; WriteRegistry entries tie a name to a write description and to column lists that restrict
 * it. One menu command is hooked up as well. Nothing is opened here; the function only fills
 * registries, so it has to run before a form is looked up by name.
 */
#include "transit/transitforms.h"

#include "transit/flows/FlowSheet.h"
#include "transit/flows/Tfrmexchange.h"
#include "transit/flows/Tfrmlwosum1.h"
#include "transit/flows/Tfrmtrsummary.h"
#include "transit/setup/Tfrmaqlflow.h"
#include "transit/setup/Tfrmglossary.h"
#include "transit/flows/Tfrmskunote.h"
#include "transit/flows/Tfrmtransitflow1.h"
#include "transit/flows/TransitFlowGrid.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/lwo/Tfrmnote_lwo.h"
#include "transit/lwo/lwowrite.h"
#include "transit/notes/Tfrmlwo_ip.h"
#include "transit/notes/ipwrite.h"
#include "transit/samples/Tfrmqn_sample.h"
#include "transit/samples/Tfrmqn_sample_reason.h"
#include "transit/samples/Tfrmrwosampleqty.h"
#include "transit/samples/Tfrmsample_kesto.h"
#include "transit/samples/samplewrite.h"
#include "transit/stages/Tfrmbundle.h"
#include "transit/stages/Tfrmsewn.h"
#include "transit/stages/Tfrmtransit.h"
#include "transit/stages/Tfrmtransit2.h"
#include "transit/stages/Tfrmtransit3.h"
#include "transit/stages/Tfrmtransit4.h"
#include "transit/stages/Tfrmtransit4_1.h"
#include "transit/tablewrites.h"
#include "platform/data/writeregistry.h"
#include "app/board/boardcommands.h"
#include "transit/setup/setupopen.h"

void registerTransitForms()
{
    RegisterForm(QStringLiteral("Tfrmlwo"), frmlwo, {{FormOwner::None, ShowAs::Show, {}, true}});
    // The size lines are made by the server; the ledger updates them.
    WriteRegistry::add(QStringLiteral("lwo.sizeRow"), &LwoWrite, LwoNotSaved() + LwoWrite().updateColumns(), LwoNotSaved());
    // Adds the descriptions that belong to plain tables; those tied to a form's own rows are added
    // here beside the form.
    registerTransitTableWrites();
    RegisterForm(QStringLiteral("Tfrmnote_lwo"), frmnote_lwo, {{FormOwner::None, ShowAs::Show, {}, false}});
    // The only form here registered with a right code. Stage dialogs such as Tfrmtransit4 have
    // theirs checked by the launcher instead.
    RegisterForm(QStringLiteral("Tfrmexchange"), frmexchange, {{FormOwner::None, ShowAs::Show, {}, false}, "r51"});
    WriteRegistry::add(QStringLiteral("flows.exchangeNote"), &exchangeNoteWrite, {"marks"}, {"tm", "usr"});
    RegisterForm(QStringLiteral("Tfrmskunote"), frmskunote, {{FormOwner::None, ShowAs::Show, {}, false}});
    // The stage dialogs are registered with no owner and maximised, the same options their
    // launchers pass, so both ways of opening them agree.
    RegisterForm(QStringLiteral("Tfrmbundle"), frmbundle, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtransit"), frmtransit, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtransit2"), frmtransit2, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtransit3"), frmtransit3, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtransit4"), frmtransit4, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtransit4_1"), frmtransit4_1, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtransitflow"), frmtransitflow, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtransitflow2"), frmtransitflow2, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtransitflow1"), frmtransitflow1, {{FormOwner::None, ShowAs::Show, {}, false}});
    // The per-type launchers open this form by the text "Tfrmlwo_ip" alone, so a change of the
    // name here has to be made there too, and the compiler would not notice a mismatch.
    RegisterForm(QStringLiteral("Tfrmlwo_ip"), frmlwo_ip, {{FormOwner::None, ShowAs::Show, {}, false}});
    // The entry rows are made by the server; the form updates their entries.
    WriteRegistry::add(QStringLiteral("notes.entryRow"), &LwoIpWrite, LwoIpNotSaved() + LwoIpWrite().updateColumns(),
                       LwoIpNotSaved());
    RegisterForm(QStringLiteral("Tfrmqn_sample"), frmqn_sample, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmrwosampleqty"), frmrwosampleqty, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmsample_kesto"), frmsample_kesto, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmqn_sample_reason"), frmqn_sample_reason, {{FormOwner::None, ShowAs::Show, {}, false}});
    // Follows the pattern of the size and entry rows above: the first list holds the unsaved
    // columns plus the updatable ones, the second the unsaved columns alone.
    WriteRegistry::add(QStringLiteral("samples.sizeLine"), &LwoSampleWrite,
                       LwoSampleNotSaved() + LwoSampleWrite().updateColumns(), LwoSampleNotSaved(), false,
                       {{QStringLiteral("ordline"), 1}});
    // Shared by the forms that are opened without being shown as a window of their own.
    const FormAttributes holder{{FormOwner::None, ShowAs::None, {}, false}};
    RegisterForm(QStringLiteral("TfrmdailyT2"), frmdailyT2, holder);
    RegisterForm(QStringLiteral("TfrmdailyT2_1"), frmdailyT2_1, holder);
    RegisterForm(QStringLiteral("TfrmdailyT3"), frmdailyT3, holder);
    RegisterForm(QStringLiteral("TfrmdailyT4"), frmdailyT4, holder);
    // This name has a small t, in the text and in the variable alike, unlike TfrmdailyT4 above it;
    // a lookup by name has to use the same spelling.
    RegisterForm(QStringLiteral("Tfrmdailyt4_1"), frmdailyt4_1, holder);
    RegisterForm(QStringLiteral("Tfrmflow2report1"), frmflow2report1, holder);
    RegisterForm(QStringLiteral("Tfrmlwosum1"), frmlwosum1, holder);
    // Unlike Tfrmtrsummary2 and Tfrmtrsummary_1 below, this one is shown when opened, so it does
    // not use the holder attributes.
    RegisterForm(QStringLiteral("Tfrmtrsummary"), frmtrsummary, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtrsummary2"), frmtrsummary2, holder);
    RegisterForm(QStringLiteral("Tfrmtrsummary_1"), frmtrsummary_1, holder);
    RegisterForm(QStringLiteral("Tfrmglossary"), frmglossary, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmaqlflow"), frmaqlflow, {{FormOwner::None, ShowAs::Show, {}, false}});
    // The main window's items whose form this area sets up.
    BoardCommands::add(QStringLiteral("AQLFlowSetting1"), [] { OpenAqlFlowSetup(); });
    // Maximised and without owner like the other stage dialogs, which matches what the sewn
    // launcher passes.
    RegisterForm(QStringLiteral("Tfrmsewn"), frmsewn, {{FormOwner::None, ShowAs::Maximized, {}, false}});
}
