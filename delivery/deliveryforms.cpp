/*
 * Registers what the delivery area offers to the rest of the program. The forms go into the
 * registry under their string ids with default owner and show mode, and the write descriptions go
 * into the write registry. Column limits, main-window commands and opener functions are set up
 * alongside. One call to registerDeliveryForms does all of it, handing over form variables and
 * functions without opening a form. Code elsewhere then reaches a form by its id or through a
 * command or opener, so it need not include the form's header.
 */
#include "delivery/deliveryforms.h"
#include "platform/data/columnranges.h"
#include "platform/ui/awaitedforms.h"
#include "app/board/boardcommands.h"
#include "app/main/deliveryitemsopen.h"
#include "delivery/kesto/kestoopen.h"

#include "delivery/airfreight/Tfrmairrequestform.h"
#include "delivery/booking/Tfrmkestorpt11.h"
#include "delivery/dashboard/Tfrmkestorpt5.h"
#include "delivery/dashboard/Tfrmselkesto.h"
#include "delivery/dispatch/Tfrmkestorpt7.h"
#include "delivery/hub/Tfrmkestoprint.h"
#include "delivery/kesto/Tfrmkesto.h"
#include "delivery/manifestreport/Tfrmkestorpt4_new.h"
#include "delivery/voyage/Tfrmvoyage.h"
#include "delivery/bcn/Tfrmbcn.h"
#include "delivery/checklists/checklistforms.h"
#include "delivery/notepad/Tfrmkesto_notepad.h"
#include "delivery/deadstock/Tfrmkesto_deadstock.h"
#include "delivery/logcost/Tfrmkestologcst.h"
#include "delivery/reports/Tfrmkestoactd1.h"
#include "delivery/pastperf/Tfrmairsummary.h"
#include "delivery/pastperf/Tfrmexportshpadv.h"
#include "delivery/pastperf/Tfrmkestopast.h"
#include "delivery/pastperf/Tfrmkestopast1.h"
#include "delivery/pastperf/Tfrmkestopast2.h"
#include "delivery/pastperf/Tfrmloginfo.h"
#include "delivery/reports/Tfrmkestorpt10.h"
#include "delivery/reports/Tfrmkestorpt8.h"
#include "delivery/reports/Tfrmkesto_transitflowdetails.h"
#include "delivery/writeoff/Tfrmkesto_defectnotepad.h"
#include "delivery/writeoff/Tfrmkestowrite.h"
#include "delivery/ibooking/Tfrmwarn_ibooking.h"
#include "delivery/ibooking/Tfrmcmyr_ibooking.h"
#include "delivery/ibooking/Tfrmlard_ibooking.h"
#include "delivery/ibooking/Tfrmetam_ibooking.h"
#include "delivery/ibooking/Tfrmstirling_qcbooking.h"
#include "delivery/cartons/Tfrmcartonmeasurement.h"
#include "delivery/ibooking13/Tfrmibooking.h"
#include "delivery/ibooking13/Tfrmkestosupplement.h"
#include "delivery/rwotrans/Tfrmrwotrans.h"
#include "delivery/transitsheet/TfrmKESTO_T3AQLEXFTY.h"
#include "delivery/enquiry/Tfrmkestoqty_enq.h"
#include "delivery/kestowrites.h"
#include "delivery/tablewrites.h"
#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"

namespace {
// The tables the area's forms write, one description each.
void registerDeliveryWrites()
{
    using WriteRegistry::addUpdating;
    // Packing lines are made by the manifest procedures (sp_kesto_updpack_line)
    // and figured by the notice's; the bookings and the logistics cost write
    // their columns.
    const QStringList packOthers{"memo1", "voyn", "j_no", "j2_job", "rwo", "cstyle", "acol", "custpo", "cname", "poqty",
                                 "sqty", "qty", "shpqty", "vwght", "diff", "bal", "dp", "exfty", "extm", "shpm", "aqqty",
                                 "t4qty", "spqty", "writeoff", "rair", "airrate", "rcode", "bcharge", "rcharge", "ocharge",
                                 "vwght1"};
    // The second list names columns of the table that other code fills, next to those in the
    // form's own description. When a column changes hands, check both places.
    addUpdating(QStringLiteral("kesto.packLine"), &KestoPackWrite, packOthers);
    // Write-off rows are made by sp_kesto_updspqty (an order line each); the
    // approvals, confirmation and figures are the procedures'.
    const QStringList writeoffOthers{"ordline", "psiz", "diff", "tplant", "cfm", "ysw", "h_ysw", "pmccfm",
                                     "qacfm", "fgmcfm", "hkoacfm", "hkgmcfm", "ceocfm", "upx", "amt"};
    // The six columns from pmccfm to ceocfm are the ones the dead-stock form stamps with its own
    // update statement, one level for a whole notice at a time. That form's garment defect is
    // saved row by row through another description, GmtDefectWrite.
    addUpdating(QStringLiteral("kesto.writeoffRow"), &KestoWriteoffWrite, writeoffOthers, {{QStringLiteral("ordline"), 1}});
    // Booking rows are copied from the notice by the booking procedures
    // (sp_kesto_ib*); the forms write what the user types.
    WriteRegistry::add(QStringLiteral("ibooking.warn"), &WarnBookingWrite);
    // This and the next three booking tables each list kesto and wk among the columns filled by
    // others, beside the order fields that differ from table to table.
    addUpdating(QStringLiteral("ibooking.cmyr"), &CmyrBookingWrite, {"j_no", "custpo", "cstyle", "qty", "kesto", "wk"});
    addUpdating(QStringLiteral("ibooking.lard"), &LardBookingWrite,
                {"j_no", "dno", "cstyle", "custpo", "qty", "kesto", "wk", "j2_job", "shpm"});
    addUpdating(QStringLiteral("ibooking.etam"), &EtamBookingWrite, {"cname", "sqty", "kesto", "wk"});
    addUpdating(QStringLiteral("ibooking.tama"), &TamaBookingWrite,
                {"cstyle", "cname", "pqty", "wqty", "sqty", "spqty", "oqty", "bqty", "to1", "cc1", "cc2", "frm1", "kesto",
                 "wk"});
    // The carton descriptions are registered with plain add, like the warn booking above, so they
    // come without a list of columns written elsewhere.
    WriteRegistry::add(QStringLiteral("cartons.type"), &cartonforms::typeWrite);
    WriteRegistry::add(QStringLiteral("cartons.line"), &cartonforms::lineWrite);
    // The manifest header is made by the notice; its customer, plant, week,
    // status and marks are the notice's and the dashboards'.
    addUpdating(QStringLiteral("voyage.header"), &voyageform::headerWrite,
                {"kesto", "tplant", "customer", "cust", "wk", "stt", "status", "cfm", "marks", "marks1", "ds_marks", "ver"});
}
} // namespace

// The single entry point for the area's registration; it has to run before other code looks up
// these ids, since openers such as OpenDeadStock give up when their form is not built. The ranges
// declared first apply to one column at a time: a share of 60 passes, 101 does not, and nothing
// here makes the four shares add up to 100.
void registerDeliveryForms()
{
    // What the air-freight request's editors take: shares in per cent, costs,
    // rates and weights not below 0 nor past sense.
    ColumnRanges::declare(QStringLiteral("tbl_kesto_shmchgreason"),
                          {{"per_headoffice", 0, 100}, {"per_factory", 0, 100}, {"per_buyer", 0, 100},
                           {"per_supplier", 0, 100}, {"per_headoffice_conf", 0, 100}, {"per_factory_conf", 0, 100},
                           {"per_buyer_conf", 0, 100}, {"per_supplier_conf", 0, 100}, {"headoffice_actcost", 0, 99999999},
                           {"factory_actcost", 0, 99999999}, {"buyer_actcost", 0, 99999999},
                           {"supplier_actcost", 0, 99999999}, {"other_actcost", 0, 99999999},
                           {"estttlfrtcost", 0, 99999999}, {"actttlfrtcost", 0, 99999999}, {"estfrtrate", 0, 999999},
                           {"actfrtrate", 0, 999999}, {"actvolweight", 0, 9999999}, {"cbm", 0, 999999}});
    // Forms opened before they are built (by the notice form, the main window).
    static const AwaitedForm awaited[] = {
        {"Tfrmkesto_dest", "目的地國家"},
        {"Tfrmshpadvice", "Shipping Advice"},
    };
    // Awaited forms are entered by id and title. Tfrmshpadvice is the id OpenHubManifestSelection
    // asks about before it calls its opener, so the spelling must stay the same in both places.
    for (const AwaitedForm& a : awaited) AwaitedForms::add(a);
    // The notice form is the only one in this list owned by the application; the others are
    // registered with no owner.
    RegisterForm(QStringLiteral("Tfrmkesto"), frmkesto, {{FormOwner::Application, ShowAs::Maximized, {}, true}});
    // Entries that stop after the show mode leave the remaining settings at their defaults. From
    // Tfrmkestoprint on they are written out.
    RegisterForm(QStringLiteral("Tfrmvoyage"), frmvoyage, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmkesto_osrwos"), frmkesto_osrwos, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmmissingrwo"), frmmissingrwo, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmcmpkestomnf"), frmcmpkestomnf, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmkestomarks"), frmkestomarks, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmkesto_notepad"), frmkesto_notepad, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmbcn"), frmbcn, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmsplitpo"), frmsplitpo, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmkestoprint"), frmkestoprint, {{FormOwner::None, ShowAs::Show, {}, false}});
    // The same id is used by OpenKestoSummaryDashboard and PrintWeeklyKestoSummary. They open the
    // form by this text alone, so a changed id would not be caught by the compiler.
    RegisterForm(QStringLiteral("Tfrmselkesto"), frmselkesto, {{FormOwner::None, ShowAs::Show, {}, false}});
    // ShowAs::None means that opening with these defaults does not show the form; whoever opens it
    // decides what happens next. The other entries with None below work the same way.
    RegisterForm(QStringLiteral("Tfrmkestorpt5"), frmkestorpt5, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestorpt11"), frmkestorpt11, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestorpt7"), frmkestorpt7, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestorpt8"), frmkestorpt8, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestorpt10"), frmkestorpt10, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestoactd1"), frmkestoactd1, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestorpt4_new"), frmkestorpt4_new, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkesto_transitflowdetails"), frmkesto_transitflowdetails,
                 {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestowrite"), frmkestowrite, {{FormOwner::None, ShowAs::Show, {}, false}});
    // The dead-stock form's id must match the one in OpenDeadStock, which also passes its own
    // options with the same owner and show mode.
    RegisterForm(QStringLiteral("Tfrmkesto_deadstock"), frmkesto_deadstock, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestologcst"), frmkestologcst, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestopast"), frmkestopast, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestopast1"), frmkestopast1, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestopast2"), frmkestopast2, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmairsummary"), frmairsummary, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmexportshpadv"), frmexportshpadv, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmloginfo"), frmloginfo, {{FormOwner::None, ShowAs::Show, {}, false}});
    // The air-freight forms are registered by a function of their own, so a new one belongs there
    // and not in this list.
    registerAirfreightForms();
    RegisterForm(QStringLiteral("Tfrmkesto_defectnotepad"), frmkesto_defectnotepad, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmwarn_ibooking"), frmwarn_ibooking, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmcmyr_ibooking"), frmcmyr_ibooking, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmlard_ibooking"), frmlard_ibooking, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmetam_ibooking"), frmetam_ibooking, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmstirling_qcbooking"), frmstirling_qcbooking, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmcartonmeasurement"), frmcartonmeasurement, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmcartonmeasurement1"), frmcartonmeasurement1, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestosupplement"), frmkestosupplement, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmrwotrans"), frmrwotrans, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtrans_rwo"), frmtrans_rwo, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("TfrmKESTO_T3AQLEXFTY"), frmKESTO_T3AQLEXFTY, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestoqty_enq"), frmkestoqty_enq, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmenqnotepad"), frmenqnotepad, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmibooking"), frmibooking, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmibprint"), frmibprint, {{FormOwner::None, ShowAs::None, {}, false}});
    // Descriptions are handed over as functions, so this step needs no open form and no loaded
    // data.
    registerDeliveryWrites();
    registerDeliveryTableWrites();
    // The main window's items whose form this area sets up.
    BoardCommands::add(QStringLiteral("tbn09"), [] { OpenDeliveryNotices(NoticeEntry::General); });
    // The three commands call the same function and differ only in the entry they pass. The
    // lambdas capture nothing, so they can run long after this function has returned.
    BoardCommands::add(QStringLiteral("tbn091"), [] { OpenDeliveryNotices(NoticeEntry::Daduz); });
    BoardCommands::add(QStringLiteral("tbn092"), [] { OpenDeliveryNotices(NoticeEntry::Rera); });
    // The opener takes just the edit flag, while OpenCartonTypes also wants a show mode. The
    // lambda fixes that to Show and returns the result as a plain TForm pointer.
    SetCartonMeasurementOpener([](bool canEdit) -> TForm* { return OpenCartonTypes(canEdit, ShowAs::Show); });
    // This function is passed directly, with no lambda to adapt its arguments. As with
    // SetHubManifestSelectionOpener, the caller's side holds only a function to call and does not
    // depend on the form.
    SetDestinationCountriesOpener(&OpenDestinationCountryList);
}
