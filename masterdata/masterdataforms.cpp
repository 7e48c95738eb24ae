/*
 * Enters the master-data forms, table writes and main-window commands in the platform's
 * registries, all in one call. Form names are bound to form variables with their default owner and
 * display, and writes are given a name and the columns they leave out. No form is opened here: the
 * openers at the end are lambdas that wait for their command. The registries are the shared state,
 * and entries are found by the strings given here, so a string that changes has to change wherever
 * it is looked up.
 */
#include "masterdata/masterdataforms.h"
#include "platform/ui/awaitedforms.h"

#include "masterdata/calendar/Tfrm_ftycal_desc.h"
#include "app/board/boardcommands.h"
#include "masterdata/calendar/Tfrmeffsetup.h"
#include "masterdata/calendar/calendaropen.h"
#include "masterdata/calendar/Tfrmftycalendar.h"
#include "masterdata/calendar/Tfrmftycalendar_rmk.h"
#include "masterdata/calendar/Tfrmnewcap_calendar.h"
#include "masterdata/calendar/Tfrmshift.h"
#include "masterdata/calendar/Tfrmwscalendar.h"
#include "masterdata/cuanalysis/Tfrmcalendarchart.h"
#include "masterdata/customer/Tfrmcust_budge.h"
#include "masterdata/customer/Tfrmcust_matindex.h"
#include "masterdata/customer/Tfrmcust_qtyratio.h"
#include "masterdata/customer/Tfrmcustct.h"
#include "masterdata/customer/Tfrmcustprint.h"
#include "masterdata/customer/Tfrmcustomer.h"
#include "masterdata/customer/customeropen.h"
#include "masterdata/customer/Tfrmcustprint002.h"
#include "masterdata/customer/Tfrmprojeff_cust.h"
#include "masterdata/customer/Tfrmshv_cust.h"
#include "masterdata/deployboard/TfrmdWFDeployBoard.h"
#include "masterdata/deployboard/deployboardopen.h"
#include "masterdata/ewsgai/TfrmEWsGAI.h"
#include "masterdata/ewsgai/TfrmEWs_eff.h"
#include "masterdata/customer/sah/Tfrmcuststyleshv.h"
#include "masterdata/customer/sah/Tfrmcuststyleshv1.h"
#include "masterdata/customer/sah/Tfrmshvplusgai.h"
#include "masterdata/linecalendar/Tfrmcalendar.h"
#include "masterdata/linecalendar/Tfrmcalnotepad.h"
#include "masterdata/linecalendar/Tfrmccl.h"
#include "masterdata/linecalendar/Tfrmcurrcal.h"
#include "masterdata/linecalendar/Tfrmcurrcal_td.h"
#include "masterdata/linecalendar/Tfrmprjcal.h"
#include "masterdata/linecalendar/Tfrmspsect.h"
#include "masterdata/linecalendar/linecalserver.h"
#include "masterdata/linecalendar/prints/Tfrmcalendar_sum.h"
#include "masterdata/linecalendar/prints/Tfrmcurrcal_sum.h"
#include "masterdata/linecalendar/prints/Tfrmdailyqn.h"
#include "masterdata/linecalendar/prints/Tfrmpoption.h"
#include "masterdata/lineinfo/Tfrmchangeline.h"
#include "masterdata/lineinfo/Tfrmlineactive.h"
#include "masterdata/lineinfo/Tfrmlineinfo.h"
#include "masterdata/lineinfo/Tfrmline_mapping.h"
#include "masterdata/lineinfo/Tfrmline_wf.h"
#include "masterdata/lineinfo/reports/Tfrmscxdy.h"
#include "masterdata/lineinfo/reports/Tfrmtbfx1.h"
#include "masterdata/loan/Tfrmloan.h"
#include "masterdata/plc/Tfrmftylearn.h"
#include "masterdata/plc/Tfrmlearn.h"
#include "masterdata/plc/Tfrmphsel.h"
#include "masterdata/plc/Tfrmplc_comb.h"
#include "masterdata/plc/Tfrmplcnewplan.h"
#include "masterdata/plc/Tfrmxknyd.h"
#include "masterdata/pools/Tfrmmwf.h"
#include "masterdata/pools/Tfrmmwfenq.h"
#include "masterdata/pools/Tfrmmwfskill.h"
#include "masterdata/pools/Tfrmswf_profile.h"
#include "masterdata/pools/Tfrmswflog.h"
#include "masterdata/pools/Tfrmswfpool.h"
#include "masterdata/pools/Tfrmswfskill.h"
#include "masterdata/pools/Tfrmwfprocess.h"
#include "masterdata/profiles/Tfrmfprofile.h"
#include "masterdata/profiles/Tfrmwprofile.h"
#include "masterdata/simfactory/Tfrmsimfactory.h"
#include "masterdata/simfactory/Tfrmsimphase.h"
#include "masterdata/simfactory/Tfrmsimratio.h"
#include "masterdata/simfactory/Tfrmsimversion.h"
#include "masterdata/customer/customerrules.h"
#include "masterdata/lineinfo/linerules.h"
#include "masterdata/linecalendar/TLineCalForm.h"
#include "masterdata/plc/learnwrites.h"
#include "masterdata/pools/poolwrites.h"
#include "masterdata/profiles/profilewrites.h"
#include "masterdata/simfactory/simwrites.h"
#include "masterdata/tablewrites.h"
#include "platform/data/writeregistry.h"

// To add a form, include its header above and register the name and the variable together. The
// name is typed by hand, so renaming a class does not change it. Column lists are plain strings as
// well, which the compiler cannot check: a misspelt column still builds.
void registerMasterdataForms()
{
    // Forms the master-data openers name before they are built.
    static const AwaitedForm awaited[] = {
        {"TfrmEWSGAI_Detail", "EWs GAI detail"},
    };
    // The array is static, so its entries outlive this call whether AwaitedForms copies them or
    // keeps a reference. The form named in it is not registered further down.
    for (const AwaitedForm& a : awaited) AwaitedForms::add(a);
    const FormOwner app = FormOwner::Application, none = FormOwner::None;
    // The shared attributes for a form without an owner that opens in the ordinary way. A change
    // here reaches every registration that passes plain; the others spell out their own values.
    const FormAttributes plain{{none, ShowAs::Show}};

    // Lines
    RegisterForm(QStringLiteral("Tfrmlineinfo"), frmlineinfo, {{app, ShowAs::Maximized, {}, true}});
    // This form has no owner either but opens maximised, so plain does not fit it.
    RegisterForm(QStringLiteral("Tfrmline_wf"), frmline_wf, {{none, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmline_mapping"), frmline_mapping, plain);
    RegisterForm(QStringLiteral("Tfrmchangeline"), frmchangeline, plain);
    RegisterForm(QStringLiteral("Tfrmlineactive"), frmlineactive, plain);
    RegisterForm(QStringLiteral("Tfrmscxdy"), frmscxdy, plain);
    RegisterForm(QStringLiteral("Tfrmtbfx1"), frmtbfx1, plain);
    // Columns of a line that are left alone both when inserting and when updating. The loop adds
    // to these four.
    QStringList lineNotWritten = {"ltype", "need_mp", "sim_line", "wf_code"};
    // Both bounds count: 41 gives wf41 and 48 gives wf48, so eight names join the four above and
    // the list ends with twelve.
    for (int i = 41; i <= 48; ++i)
        lineNotWritten << QStringLiteral("wf%1").arg(i);
    // Of the two lists, the first applies to inserts and the second to updates. line_seq is added
    // to the first alone, so a new line goes in without it while an update may still write it.
    WriteRegistry::add(QStringLiteral("lineinfo.line"), &lineinfo::lineWrite, lineNotWritten + QStringList{"line_seq"},
                       lineNotWritten, true);
    // The GSD rows are made by the server; page 2 updates their counts.
    WriteRegistry::add(QStringLiteral("lineinfo.gsdWorkforce"), &lineinfo::gsdWorkforceWrite,
                       QStringList{"fty", "prod"} + lineinfo::gsdWorkforceWrite().updateColumns(), {"fty", "prod"}, true);
    WriteRegistry::add(QStringLiteral("lineinfo.mapping"), &lineinfo::lineMappingWrite);
    // More writes of this area are added inside this function, so look there too before choosing a
    // new name.
    registerMasterdataTableWrites();

    // Learning curves and PLC start phases
    RegisterForm(QStringLiteral("Tfrmftylearn"), frmftylearn, {{app, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmlearn"), frmlearn, plain);
    RegisterForm(QStringLiteral("Tfrmplc_comb"), frmplc_comb, plain);
    RegisterForm(QStringLiteral("Tfrmxknyd"), frmxknyd, plain);
    RegisterForm(QStringLiteral("Tfrmphsel"), frmphsel, plain);
    RegisterForm(QStringLiteral("Tfrmplcnewplan"), frmplcnewplan, plain);
    // std stands in both lists, so neither an insert nor an update writes it.
    WriteRegistry::add(QStringLiteral("plc.phaseStandards"), &plc01Write, {"std"}, {"std"}, true);
    // The empty lists hold nothing back. They are written out because the flag after them is
    // positional and cannot be given without them.
    WriteRegistry::add(QStringLiteral("plc.efficiencyStandards"), &plc02Write, {}, {}, true);
    WriteRegistry::add(QStringLiteral("plc.lineCurves"), &plc::lineCurveSave, {"csah"}, {"csah"}, true);
    // grade is left out of the insert but not of the update, so it can be stored once the row
    // exists. This is the same plantCurveSave that Tfrmftylearn runs after a post.
    WriteRegistry::add(QStringLiteral("plc.factoryCurves"), &plc::plantCurveSave, {"grade"}, {}, true);
    WriteRegistry::add(QStringLiteral("plc.defaultEfficiencies"), &plc::defaultEfficiencyWrite, {"des"}, {"des"}, true);

    // Factory and workshop profiles
    RegisterForm(QStringLiteral("Tfrmfprofile"), frmfprofile, {{app, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmwprofile"), frmwprofile, {{app, ShowAs::Show}});
    // ftymgr here and shpmgr in the next call are left out both ways, so saving the figures cannot
    // overwrite them.
    WriteRegistry::add(QStringLiteral("profiles.factoryFigures"), &mdp::plantFiguresWrite, {"ftymgr"}, {"ftymgr"}, true);
    WriteRegistry::add(QStringLiteral("profiles.workshopFigures"), &mdp::workshopFiguresWrite, {"shpmgr"}, {"shpmgr"}, true);

    // Workforce pools
    RegisterForm(QStringLiteral("Tfrmswfpool"), frmswfpool, plain);
    // The empty braces keep the third member at its default; they are needed to reach the fourth,
    // which is set to true.
    RegisterForm(QStringLiteral("Tfrmmwf"), frmmwf, {{app, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("Tfrmswf_profile"), frmswf_profile, plain);
    RegisterForm(QStringLiteral("Tfrmswfskill"), frmswfskill, plain);
    RegisterForm(QStringLiteral("Tfrmwfprocess"), frmwfprocess, plain);
    // No include above carries the name of Tfrmswfmc or Tfrmswfleave, so their variables come in
    // through another of the headers. Keep that in mind when trimming the include list.
    RegisterForm(QStringLiteral("Tfrmswfmc"), frmswfmc, plain);
    RegisterForm(QStringLiteral("Tfrmswfleave"), frmswfleave, plain);
    RegisterForm(QStringLiteral("Tfrmmwfskill"), frmmwfskill, plain);
    RegisterForm(QStringLiteral("Tfrmmwfenq"), frmmwfenq, plain);
    // Columns that neither worker save writes, on insert or on update. lineWorkerLeaves ends with
    // this list, so a name added here reaches both saves.
    const QStringList workerNever = {"skl", "xh", "grd", "grd1", "swfimg"};
    // Eleven names plus the five of workerNever, sixteen in all. smf is among them, so the line
    // save does not write it at all, while the pool save writes it for a new worker.
    const QStringList lineWorkerLeaves = QStringList{"cline", "swftyp", "seniority", "smf", "dt1chk", "sex", "inact",
                                                     "res_dt", "direct", "smf_status", "idpool"} + workerNever;
    // lineSkill leaves these out both ways; poolSkill leaves out none of them.
    const QStringList skillExtras = {"swfop1", "sah", "fd", "zx", "sq", "jb", "hzb", "kd", "swfmc1", "swfmc2", "swfmtm1"};
    // These identify a skill row. They appear in update lists alone, so an insert stores them and
    // a later update cannot move the row to another line or worker.
    const QStringList skillKeys = {"pline", "swfid", "swfseq"};
    const QStringList opLogNever = {"j_no", "j2_job", "rwo", "fccs", "marks"};
    // tplant, smf and lend are stored with a new worker but left out of updates, so editing a
    // worker through this save cannot change them.
    WriteRegistry::add(QStringLiteral("pools.poolWorker"), &pools::poolWorkerSave, workerNever,
                       workerNever + QStringList{"tplant", "smf", "lend"});
    // tplant and lend follow the same insert-then-keep rule as in the pool save. smf need not be
    // repeated, since lineWorkerLeaves already has it.
    WriteRegistry::add(QStringLiteral("pools.lineWorker"), &pools::lineWorkerSave, lineWorkerLeaves,
                       lineWorkerLeaves + QStringList{"tplant", "lend"});
    WriteRegistry::add(QStringLiteral("pools.poolSkill"), &pools::poolSkillSave, {}, skillKeys);
    WriteRegistry::add(QStringLiteral("pools.lineSkill"), &pools::lineSkillSave, skillExtras, skillExtras + skillKeys);
    // swfid and swfna are stored when the log row is made and then stay as they were. The five
    // names in opLogNever are not written either way.
    WriteRegistry::add(QStringLiteral("pools.operationLog"), &pools::operationLogSave, opLogNever,
                       opLogNever + QStringList{"swfid", "swfna"});
    WriteRegistry::add(QStringLiteral("pools.transferLog"), &pools::transferSave, {}, {"swfid", "swfna"});
    WriteRegistry::add(QStringLiteral("pools.mobilePool"), &pools::poolSave);
    WriteRegistry::add(QStringLiteral("pools.mobileMember"), &pools::memberSave);
    // pline and mwfid are fixed at insert, in the same way as skillKeys above.
    WriteRegistry::add(QStringLiteral("pools.mobileSkill"), &pools::memberSkillSave, {}, {"pline", "mwfid"});

    // Customer profile
    RegisterForm(QStringLiteral("Tfrmcustomer"), frmcustomer, {{app, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("Tfrmshv_cust"), frmshv_cust, plain);
    RegisterForm(QStringLiteral("Tfrmcust_qtyratio"), frmcust_qtyratio, plain);
    RegisterForm(QStringLiteral("Tfrmcust_matindex"), frmcust_matindex, plain);
    RegisterForm(QStringLiteral("Tfrmcust_budge"), frmcust_budge, plain);
    RegisterForm(QStringLiteral("Tfrmprojeff_cust"), frmprojeff_cust, plain);
    RegisterForm(QStringLiteral("Tfrmcustct"), frmcustct, plain);
    RegisterForm(QStringLiteral("Tfrmcustprint"), frmcustprint, plain);
    // ShowAs::None gives this form no default display, unlike the plain ones around it.
    // Tfrmcuststyleshv1 and Tfrmshvplusgai below are registered the same way.
    RegisterForm(QStringLiteral("Tfrmcustprint002"), frmcustprint002, {{none, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmcuststyleshv"), frmcuststyleshv, plain);
    RegisterForm(QStringLiteral("Tfrmcuststyleshv1"), frmcuststyleshv1, {{none, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmshvplusgai"), frmshvplusgai, {{none, ShowAs::None}});
    WriteRegistry::add(QStringLiteral("customer.exfty"), &customer::exftyWrite, {"remk", "lport1"}, {"remk", "lport1"}, true);
    WriteRegistry::add(QStringLiteral("customer.contact"), &customer::contactWrite, {}, {}, true);
    WriteRegistry::add(QStringLiteral("customer.qtyRatio"), &customer::qtyRatioWrite, {}, {}, true);
    WriteRegistry::add(QStringLiteral("customer.matIndex"), &customer::matIndexWrite, {}, {}, true);
    WriteRegistry::add(QStringLiteral("customer.budget"), &customer::budgetWrite, {}, {}, true);
    WriteRegistry::add(QStringLiteral("customer.projEff"), &customer::projEffWrite, {"prmd15"}, {"prmd15"}, true);
    // Nothing is held back from a new row; later updates leave cust, tplant, lst2 and lst2d as
    // they were inserted.
    WriteRegistry::add(QStringLiteral("customer.shv"), &customer::shvWrite, {}, {"cust", "tplant", "lst2", "lst2d"}, true);
    // One list serves inserts and updates, so the two cannot drift apart.
    const QStringList styleOthers = {"tplant", "bsiz", "lb4wf", "lbu"};
    WriteRegistry::add(QStringLiteral("customer.styleList"), &styleListWrite, styleOthers, styleOthers, true);

    // Line calendars
    RegisterForm(QStringLiteral("Tfrmcalendar"), frmcalendar, {{app, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("Tfrmprjcal"), frmprjcal, {{app, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("Tfrmcurrcal"), frmcurrcal, {{app, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("Tfrmcalnotepad"), frmcalnotepad, plain);
    RegisterForm(QStringLiteral("Tfrmccl"), frmccl, plain);
    RegisterForm(QStringLiteral("Tfrmcurrcal_td"), frmcurrcal_td, plain);
    RegisterForm(QStringLiteral("Tfrmpoption"), frmpoption, plain);
    // This form and the next two also have no default display, whereas Tfrmpoption, from the same
    // folder, uses plain.
    RegisterForm(QStringLiteral("Tfrmcalendar_sum"), frmcalendar_sum, {{none, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmcurrcal_sum"), frmcurrcal_sum, {{none, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmdailyqn"), frmdailyqn, {{none, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmspsect"), frmspsect, plain);
    registerLineCalendarServer();
    // A line day is made by the calendar procedures; each form writes its own inputs.
    const QStringList others = {QStringLiteral("*")};
    WriteRegistry::add(QStringLiteral("linecalendar.day"), &lineDayWrite, others, others, true);

    // Simulated factory
    RegisterForm(QStringLiteral("Tfrmsimfactory"), frmsimfactory, {{none, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmsimphase"), frmsimphase, plain);
    RegisterForm(QStringLiteral("Tfrmsimratio"), frmsimratio, plain);
    RegisterForm(QStringLiteral("Tfrmsimversion"), frmsimversion, plain);
    // Neither of these two writes is given a list, so no column is held back from them here.
    WriteRegistry::add(QStringLiteral("simfactory.candidateLine"), &simfactory::candidateLineWrite);
    WriteRegistry::add(QStringLiteral("simfactory.simLine"), &simfactory::simLineWrite);

    // Factory and workshop calendars, shifts, planning default capacity
    RegisterForm(QStringLiteral("Tfrmftycalendar"), frmftycalendar, {{app, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("Tfrmftycalendar_rmk"), frmftycalendar_rmk, plain);
    RegisterForm(QStringLiteral("Tfrm_ftycal_desc"), frm_ftycal_desc, plain);
    RegisterForm(QStringLiteral("Tfrmnewcap_calendar"), frmnewcap_calendar, plain);
    RegisterForm(QStringLiteral("Tfrmshift"), frmshift, {{app, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("Tfrmwscalendar"), frmwscalendar, {{app, ShowAs::Maximized}});
    // The members are filled by position: the false keeps the fourth as it is so that the fifth
    // can be set to true.
    RegisterForm(QStringLiteral("Tfrmeffsetup"), frmeffsetup, {{app, ShowAs::Maximized, {}, false, true}});
    const QStringList factoryDayOthers{"wkno", "ttl", "rmk", "m1", "wkyr", "yrwk"};
    // wkno is left out by both lists and also has an entry of its own with the number 1. Look at
    // both places together when changing how it is handled.
    WriteRegistry::add(QStringLiteral("calendar.factoryDay"), &factoryDayWrite, factoryDayOthers, factoryDayOthers, true,
                       {{QStringLiteral("wkno"), 1}});
    WriteRegistry::add(QStringLiteral("calendar.optionName"), &optionNameWrite, {}, {}, true);
    WriteRegistry::add(QStringLiteral("calendar.shift"), &shiftWrite, {}, {}, true);
    WriteRegistry::add(QStringLiteral("calendar.workshopDay"), &workshopDayWrite, {"tplant", "wkno"}, {"tplant", "wkno"}, true);
    WriteRegistry::add(QStringLiteral("calendar.effMaster"), &effMasterWrite, {"cap_k"}, {"cap_k"}, true);
    WriteRegistry::add(QStringLiteral("calendar.effMarks"), &effMarksWrite, {"fty_seq", "ws_type_seq"},
                       {"fty_seq", "ws_type_seq"}, true);

    // Capacity utilisation, end-phase weekly GAI, dWF deploy board, SWF loans
    RegisterForm(QStringLiteral("Tfrmcalendarchart"), frmcalendarchart, plain);
    RegisterForm(QStringLiteral("TfrmEWsGAI"), frmEWsGAI, {{none, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("TfrmEWs_eff"), frmEWs_eff, plain);
    RegisterForm(QStringLiteral("TfrmdWFDeployBoard"), frmdWFDeployBoard, {{app, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmloan"), frmloan, plain);
    WriteRegistry::add(QStringLiteral("ewsgai.e915Eff"), &e915EffWrite, {}, {}, true);
    // The main window's items whose forms this area sets up.
    BoardCommands::add(QStringLiteral("tbn20"), [] { OpenCustomerProfile(); });
    BoardCommands::add(QStringLiteral("Shift1"), [] { OpenShifts(); });
    // N27 and N99 share one opener and differ in the flag they pass, which a bare function address
    // could not carry.
    BoardCommands::add(QStringLiteral("N27"), [] { OpenWorkshopCalendar(false); });
    BoardCommands::add(QStringLiteral("N99"), [] { OpenWorkshopCalendar(true); });
    BoardCommands::add(QStringLiteral("N25"), [] { OpenEfficiencySetup(); });
    BoardCommands::add(QStringLiteral("dWFDeployBoard1"), [] { OpenDeployBoard(); });
}
