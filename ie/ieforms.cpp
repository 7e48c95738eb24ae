#include "ie/ieforms.h"
#include "app/board/boardcommands.h"
#include "ie/ieopen.h"

#include "ie/capacity/Tfrmmachcapacity.h"
#include "ie/gsdtmu/Tfrmgsdtmu.h"
#include "ie/ieclass/Tfrmieclass.h"
#include "ie/mematch/Tfrmmematch.h"
#include "ie/mcpool/Tfrmallmc.h"
#include "ie/mcpool/Tfrmmbrand.h"
#include "ie/mcpool/Tfrmmcimg.h"
#include "ie/mcpool/Tfrmmcinfo.h"
#include "ie/mcpool/Tfrmmcloc.h"
#include "ie/mcpool/Tfrmmtype.h"
#include "ie/mcpool/mcpoolwrite.h"
#include "ie/opt/Tfrmscgxdy.h"
#include "platform/data/writeregistry.h"

void registerIeForms()
{
    // The pool opens maximised without an owner and without the test mark.
    RegisterForm(QStringLiteral("Tfrmallmc"), frmallmc, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmmcloc"), frmmcloc, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmmcinfo"), frmmcinfo, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmmcimg"), frmmcimg, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmmbrand"), frmmbrand, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmmtype"), frmmtype, {{FormOwner::None, ShowAs::Show, {}, false}});
    // The OPT form and the IE class form: small windows the planning board opens.
    RegisterForm(QStringLiteral("Tfrmscgxdy"), frmscgxdy, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmieclass"), frmieclass, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmmachcapacity"), frmmachcapacity, {{FormOwner::Application, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmmematch"), frmmematch, {{FormOwner::Application, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmgsdtmu"), frmgsdtmu, {{FormOwner::Application, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmartno"), frmartno, {{FormOwner::None, ShowAs::Show, {}, false}});
    // The machine pool and its masters.
    // No form writes a machine's workshop (tshop) or "wai" column; a brand's
    // plant is written when it is made, a type's plant by no form.
    WriteRegistry::add(QStringLiteral("mcpool.machine"), &mcpool::machineWrite, {"tshop", "wai"}, {"tshop", "wai"});
    WriteRegistry::add(QStringLiteral("mcpool.brand"), &mcpool::brandWrite, {}, {"tplant"});
    WriteRegistry::add(QStringLiteral("mcpool.type"), &mcpool::typeWrite, {"tplant"}, {"tplant"});
    WriteRegistry::addUpdating(QStringLiteral("gsdtmu.styleRatios"), &mcpool::styleRatioWrite, {"cup"});
    WriteRegistry::addUpdating(QStringLiteral("gsdtmu.sizeRatios"), &mcpool::sizeRatioWrite, {"cup"});
    WriteRegistry::declareWorkTable(QStringLiteral("mematch"),
                                    QStringLiteral("the machine-preparation notice being drawn up: a global temporary "
                                                   "table, each connection's own rows"));
    // The main window's item whose form this area sets up.
    BoardCommands::add(QStringLiteral("tbn19"), [] { OpenGsdTmu(); });
}
