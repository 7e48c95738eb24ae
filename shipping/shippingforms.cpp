#include "shipping/shippingforms.h"

#include "delivery/dashboard/manifestselectionopen.h"
#include "platform/ui/awaitedforms.h"
#include "shipping/advice/Tfrmshpadvice.h"
#include "shipping/advice/Tfrmshpadvice1.h"
#include "shipping/advice/Tfrmshpadvice2.h"
#include "shipping/customs/customsforms.h"
#include "shipping/customs/sampleexport.h"
#include "shipping/exitpass/TfrmExfty.h"
#include "shipping/invoice/Tfrmkestoinvoice.h"
#include "shipping/invoice/invoicedialogs.h"

void registerShippingForms()
{
    const FormAttributes shown{{FormOwner::None, ShowAs::Show, {}, false}};
    RegisterForm(QStringLiteral("Tfrmshpadvice"), frmshpadvice, shown);
    SetHubManifestSelectionOpener(&OpenManifestSelection);
    RegisterForm(QStringLiteral("Tfrmshpexfty"), frmshpexfty, shown);
    RegisterForm(QStringLiteral("Tfrmshpadvice1"), frmshpadvice1, shown);
    RegisterForm(QStringLiteral("Tfrmshpadvice2"), frmshpadvice2, shown);
    RegisterForm(QStringLiteral("TfrmExfty"), frmExfty, shown);
    RegisterForm(QStringLiteral("Tfrmexfty_enquery"), frmexfty_enquery, shown);
    RegisterForm(QStringLiteral("TfrmShp_Export"), frmShp_Export, shown);
    RegisterForm(QStringLiteral("Tfrmexport_percent"), frmexport_percent, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmchoose_contract"), frmchoose_contract, shown);
    RegisterForm(QStringLiteral("Tfrmcpyinv"), frmcpyinv, shown);
    RegisterForm(QStringLiteral("Tfrmcust_inv"), frmcust_inv, shown);
    RegisterForm(QStringLiteral("Tfrmetam_shipmarks"), frmetam_shipmarks, shown);
    RegisterForm(QStringLiteral("Tfrmkestoinv_description"), frmkestoinv_description, shown);
    RegisterForm(QStringLiteral("Tfrmkestoinvoice"), frmkestoinvoice, shown);
    RegisterForm(QStringLiteral("Tfrmkestoinvoice_ZORO"), frmkestoinvoice_ZORO, shown);
    RegisterForm(QStringLiteral("Tfrmsmpl_export"), frmsmpl_export, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmsmpl_export_enquery"), frmsmpl_export_enquery, shown);
}
