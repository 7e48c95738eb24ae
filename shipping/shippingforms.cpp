/*
 * Ties the shipping area into the program through one call that fills three shared registries. It
 * first declares the number ranges of the advice and invoice lines, then registers each form under
 * its class name with its form variable and the way it is shown, and last names the tables the
 * forms write. The write descriptions come from the advice, exit pass and invoice code and are
 * passed on as functions. Two maker's tables are declared by name with a reason in words instead.
 */
#include "shipping/shippingforms.h"

#include "delivery/dashboard/manifestselectionopen.h"
#include "platform/ui/awaitedforms.h"
#include "shipping/advice/Tfrmshpadvice.h"
#include "shipping/advice/Tfrmshpadvice1.h"
#include "shipping/advice/Tfrmshpadvice2.h"
#include "shipping/advice/advicewrites.h"
#include "shipping/customs/customsforms.h"
#include "shipping/customs/sampleexport.h"
#include "shipping/exitpass/TfrmExfty.h"
#include "shipping/invoice/Tfrmkestoinvoice.h"
#include "shipping/invoice/invoicedialogs.h"
#include "shipping/invoice/invoicewrites.h"
#include "platform/data/columnranges.h"
#include "platform/data/writeregistry.h"

void registerShippingForms()
{
    // What the advice and invoice line editors take: no negative or absurd quantities,
    // cartons, weights or prices.
    ColumnRanges::declare(QStringLiteral("tbl_kesto_shpadvice2"),
                          {{"sqty", 0, 9999999}, {"t4qty", 0, 9999999}, {"bg_qty", 0, 9999999}, {"box", 0, 999999},
                           {"sqty_wt", 0, 9999999}, {"wght", 0, 9999999}, {"bg_wt", 0, 9999999}, {"bg_gw", 0, 9999999},
                           {"bg_c", 0, 999999}, {"cbm", 0, 999999}, {"uprc55", 0, 999999}, {"exrate", 0, 99999},
                           {"uprc", 0, 999999}, {"unitpx", 0, 999999}, {"bg_upx", 0, 999999},
                           {"tprc", 0, 999999999}, {"ttlpx", 0, 999999999}, {"bg_ttlpx", 0, 999999999}});
    // The eleven names are exactly the integer and number columns of InvoiceLineWrite(), so a new
    // numeric column there needs a range here too. Both layouts write this table, so the list
    // covers ZORO's vol1, gwght and nwght as well as the standard layout's upric and ass_upx.
    ColumnRanges::declare(QStringLiteral("tbl_kesto_inv1"),
                          {{"qty", 0, 9999999}, {"qty1", 0, 9999999}, {"ass_qty", 0, 9999999}, {"box", 0, 999999},
                           {"upric", 0, 999999}, {"upric1", 0, 999999}, {"ass_upx", 0, 999999}, {"amt", 0, 999999999},
                           {"vol1", 0, 999999}, {"gwght", 0, 9999999}, {"nwght", 0, 9999999}});
    // Shared by the forms that open as ordinary windows without an owner. Tfrmexport_percent and
    // Tfrmsmpl_export pass their own list, because they open maximized.
    const FormAttributes shown{{FormOwner::None, ShowAs::Show, {}, false}};
    RegisterForm(QStringLiteral("Tfrmshpadvice"), frmshpadvice, shown);
    // Hands over the function's address without calling it, so no form opens during registration.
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
    // The tables the area's forms write, one description each. Advice lines
    // are made by sp_kesto_genshpadvice, invoices by sp_kesto_geninv and
    // sp_kesto_cpyinv; the forms update what the user types.
    using WriteRegistry::addUpdating;
    // The & passes the function itself, not the description it returns. Registered with add(), so
    // no list of other columns goes with it, unlike the addUpdating() entries.
    WriteRegistry::add(QStringLiteral("shpadvice.header"), &AdviceHeaderWrite);
    // The source figures are the procedure's; the contract, customs and
    // merged-colour columns are set over the whole advice (shpadvice_sql,
    // customs_sql, sp_kesto_updshpadvice_ttlpx_new).
    const QStringList lineOthers{"kesto", "voyn", "sopno", "cust", "j_no", "j2_job", "cstyle",
                                 "cstyle_1", "cat", "acol", "flag6", "hsname", "sqty", "sqty_wt", "exfty", "ondt", "uprc",
                                 "curt40", "shpm", "cbm", "c1", "c2", "c3", "wght", "contractno", "con_seq", "unitpx",
                                 "ttlpx", "wunit", "bg_pcert", "bg_upx", "bg_ttlpx", "bg_ys", "bg_qty1", "bg_wt1", "bg_gw1"};
    // The list also holds columns with a declared range, such as sqty, cbm and uprc. Ranges go by
    // table and column, and do not depend on whether AdviceLineWrite covers the column.
    addUpdating(QStringLiteral("shpadvice.line"), &AdviceLineWrite, lineOthers);
    WriteRegistry::add(QStringLiteral("exitpass.pass"), &ExitPassRowWrite);
    // None of these three is in InvoiceHeaderWrite(), so the two lists together have no column
    // twice.
    addUpdating(QStringLiteral("invoice.header"), &InvoiceHeaderWrite, {"cust", "shpno", "invmarks"});
    // Here too the lists do not overlap: these twelve tie the line to its job, style and source,
    // and no layout's part contains them.
    addUpdating(QStringLiteral("invoice.line"), &InvoiceLineWrite,
                {"j_no", "j2_job", "artno", "cstyle", "cat", "curr", "shpno", "kesto", "voyn", "src_seq", "src_seq1",
                 "src_dseq"});
    // The description finds its row by seq alone, so cust and tplant are named here as columns it
    // does not write.
    addUpdating(QStringLiteral("invoice.customer"), &InvoiceCustomerWrite, {"cust", "tplant"});
    // The maker's tables the customs forms write through the ADO link.
    WriteRegistry::declareMakerTable(QStringLiteral("tbl_kesto_shpadvice1"),
                                     QStringLiteral("the maker's copy of an advice (its lines go to tbl_kesto_shpadvice2 "
                                                    "by the same copy text), dropped and copied again from the "
                                                    "scheduling rows before each customs procedure"));
    // The descriptions of the invoice tables find a row by its key columns. This table has no key,
    // so it is declared with a reason only.
    WriteRegistry::declareMakerTable(QStringLiteral("tbl_smpl_declare"),
                                     QStringLiteral("the maker's sample export declaration: a contract line picked "
                                                    "onto a declaration (no key; the maker's table)"));
}
