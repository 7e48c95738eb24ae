#include "shipping/shippingforms.h"

#include "platform/ui/awaitedforms.h"
#include "shipping/advice/Tfrmshpadvice.h"
#include "shipping/advice/Tfrmshpadvice1.h"
#include "shipping/advice/Tfrmshpadvice2.h"
#include "shipping/customs/customsforms.h"
#include "shipping/exitpass/TfrmExfty.h"

void registerShippingForms()
{
    static const AwaitedForm awaited[] = {
        {"Tfrmsmpl_export", "樣板出口報關單"},
    };
    for (const AwaitedForm& a : awaited) AwaitedForms::add(a);
    const FormAttributes shown{{FormOwner::None, ShowAs::Show, {}, false}};
    RegisterForm(QStringLiteral("Tfrmshpadvice"), frmshpadvice, shown);
    RegisterForm(QStringLiteral("Tfrmshpexfty"), frmshpexfty, shown);
    RegisterForm(QStringLiteral("Tfrmshpadvice1"), frmshpadvice1, shown);
    RegisterForm(QStringLiteral("Tfrmshpadvice2"), frmshpadvice2, shown);
    RegisterForm(QStringLiteral("TfrmExfty"), frmExfty, shown);
    RegisterForm(QStringLiteral("Tfrmexfty_enquery"), frmexfty_enquery, shown);
    RegisterForm(QStringLiteral("TfrmShp_Export"), frmShp_Export, shown);
    RegisterForm(QStringLiteral("Tfrmexport_percent"), frmexport_percent, {{FormOwner::None, ShowAs::Maximized, {}, false}});
}
