#include "transit/transitforms.h"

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
