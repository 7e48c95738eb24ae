#include "transit/transitforms.h"
#include "platform/ui/awaitedforms.h"

#include "transit/flows/Tfrmexchange.h"
#include "transit/flows/Tfrmskunote.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/lwo/Tfrmnote_lwo.h"
#include "transit/lwo/lwowrite.h"
#include "transit/stages/Tfrmbundle.h"
#include "transit/stages/Tfrmsewn.h"
#include "transit/stages/Tfrmtransit.h"
#include "transit/stages/Tfrmtransit2.h"
#include "transit/stages/Tfrmtransit3.h"
#include "transit/stages/Tfrmtransit4.h"
#include "transit/stages/Tfrmtransit4_1.h"
#include "platform/data/writeregistry.h"

void registerTransitForms()
{
    // Forms the transit openers name before they are built.
    static const AwaitedForm awaited[] = {
        {"Tfrmlwosum1", "Qty Note Transit Summary"},
        {"Tfrmlwo_ip", "Transit entry by type"},
        {"Tfrmtransitflow", "Flow 1"},
        {"Tfrmtransitflow2", "Flow 2"},
        {"TfrmdailyT2", "QN Flow 2"},
        {"TfrmdailyT2_1", "QN Flow 2"},
        {"TfrmdailyT3", "QN Flow 3"},
        {"TfrmdailyT4", "QN Flow 4"},
        {"Tfrmdailyt4_1", "QN Flow 4"},
        {"Tfrmflow2report1", "QN Flow 2"},
        {"Tfrmqn_sample", "QN samples"},
    };
    for (const AwaitedForm& a : awaited) AwaitedForms::add(a);
    RegisterForm(QStringLiteral("Tfrmlwo"), frmlwo, {{FormOwner::None, ShowAs::Show, {}, true}});
    WriteRegistry::add(QStringLiteral("lwo.sizeRow"), &LwoWrite, {QStringLiteral("*")}, LwoNotSaved());
    RegisterForm(QStringLiteral("Tfrmnote_lwo"), frmnote_lwo, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmexchange"), frmexchange, {{FormOwner::None, ShowAs::Show, {}, false}, "r51"});
    WriteRegistry::add(QStringLiteral("flows.exchangeNote"), &exchangeNoteWrite, {"marks"}, {"tm", "usr"});
    RegisterForm(QStringLiteral("Tfrmskunote"), frmskunote, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmbundle"), frmbundle, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtransit"), frmtransit, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtransit2"), frmtransit2, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtransit3"), frmtransit3, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtransit4"), frmtransit4, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtransit4_1"), frmtransit4_1, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmsewn"), frmsewn, {{FormOwner::None, ShowAs::Maximized, {}, false}});
}
