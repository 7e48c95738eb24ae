/*
 * Enters six forms in the form registry under their class names, each paired with its global form
 * variable.
 */
#include "board/transitsum/transitsumforms.h"

#include "board/transitsum/TfrmWIP1.h"
#include "board/transitsum/Tfrmprintwip.h"
#include "board/transitsum/Tfrmtransit_temp.h"
#include "board/transitsum/boarddialogs.h"

void registerTransitSumForms()
{
    // One set of attributes serves all six forms: no owner, opened with Show.
    const FormAttributes plain{{FormOwner::None, ShowAs::Show}};
    RegisterForm(QStringLiteral("Tfrmprintwip"), frmprintwip, plain);
    RegisterForm(QStringLiteral("TfrmWIP1"), frmWIP1, plain);
    RegisterForm(QStringLiteral("Tfrmtransit_temp"), frmtransit_temp, plain);
    RegisterForm(QStringLiteral("Tfrmexportgai"), frmexportgai, plain);
    RegisterForm(QStringLiteral("Tfrmwaitingforpacking"), frmwaitingforpacking, plain);
    RegisterForm(QStringLiteral("Tfrmtp4sc"), frmtp4sc, plain);
}
