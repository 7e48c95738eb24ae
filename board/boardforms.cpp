#include "board/boardforms.h"

#include "board/intake/TfrmRWO.h"
#include "board/intake/Tfrmworder.h"
#include "board/worksheet/Tfrmcalcschedule.h"
#include "board/worksheet/Tworksheet1.h"

void registerBoardForms()
{
    RegisterForm(QStringLiteral("Tworksheet1"), frmworksheet1,
                 {{FormOwner::Application, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("TfrmRWO"), frmRWO, {{FormOwner::Application, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("Tfrmworder"), frmworder, {{FormOwner::MainWindow, ShowAs::Show, {}, true}});
    RegisterForm(QStringLiteral("Tfrmcalcschedule"), frmcalcschedule, {{FormOwner::None, ShowAs::Show}});
}
