#include "board/boardforms.h"

#include "board/cellbuttons/Tfrmsampleqty.h"
#include "board/cellbuttons/Tfrmsewflow1.h"
#include "board/cellbuttons/picklists.h"
#include "board/intake/TfrmRWO.h"
#include "board/intake/Tfrmworder.h"
#include "board/qnops/Tfrmcmfp.h"
#include "board/qnops/Tfrmcmfp1.h"
#include "board/qnops/Tfrmqnhalt.h"
#include "board/qnops/Tfrmsellws.h"
#include "board/qnops/Tfrmxgsl.h"
#include "board/qnops/Tfrmxgsl1.h"
#include "board/qnside/TfrmQNPII.h"
#include "board/qnside/Tfrmapprovalprocessing.h"
#include "board/qnside/Tfrmcolimg.h"
#include "board/qnside/Tfrmcurrstart.h"
#include "board/qnside/Tfrmlockcfks.h"
#include "board/qnside/Tfrmstyleimage.h"
#include "board/qnside/Tfrmwl_pb.h"
#include "board/worksheet/Tfrmcalcschedule.h"
#include "board/worksheet/Tworksheet1.h"

void registerBoardForms()
{
    RegisterForm(QStringLiteral("Tworksheet1"), frmworksheet1,
                 {{FormOwner::Application, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("TfrmRWO"), frmRWO, {{FormOwner::Application, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("Tfrmworder"), frmworder, {{FormOwner::MainWindow, ShowAs::Show, {}, true}});
    RegisterForm(QStringLiteral("Tfrmcalcschedule"), frmcalcschedule, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmxgsl"), frmxgsl, {{FormOwner::MainWindow, ShowAs::Show, {}, true}});
    RegisterForm(QStringLiteral("Tfrmxgsl1"), frmxgsl1, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmcmfp"), frmcmfp, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmcmfp1"), frmcmfp1, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmsellws"), frmsellws, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmqnhalt"), frmqnhalt, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmsewflow1"), frmsewflow1, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmsampleqty"), frmsampleqty, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("TfrmItems_Stdby"), frmItems_Stdby, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("TfrmsT3_Reason"), frmsT3_Reason, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("TfrmQNPII"), frmQNPII, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmapprovalprocessing"), frmapprovalprocessing, {{FormOwner::None, ShowAs::Maximized}});
    // The kick-off view applies the user's rights on every opening.
    FormRegistry::add(QStringLiteral("Tfrmwl_pb"), &Tfrmwl_pb::open, [] { return static_cast<TForm*>(frmwl_pb.get()); },
                      {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmlockcfks"), frmlockcfks, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmcurrstart"), frmcurrstart, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmcolimg"), frmcolimg, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmstyleimage"), frmstyleimage, {{FormOwner::None, ShowAs::Show}});
}
