/*
 * Registers, at one point, what the board's areas offer the rest of the program: forms by name,
 * table writes by key, and commands for the main window's items. Openers such as OpenForBoard
 * later find a form by the same name, so the strings here must match theirs exactly. Some areas
 * register their own entries through functions called from here. Where a table write takes two
 * column lists, a column often stands in just one of them, and that difference matters more than
 * the names they share.
 */
#include "board/boardforms.h"
#include "platform/ui/awaitedforms.h"

#include "board/cellbuttons/Tfrmsampleqty.h"
#include "board/datelogs/datelogs.h"
#include "board/postbox/Tfrmprintfjticket.h"
#include "board/cellbuttons/Tfrmsewflow1.h"
#include "board/cellbuttons/picklists.h"
#include "board/intake/TfrmRWO.h"
#include "board/orderforms/ItemListForm.h"
#include "board/orderforms/Tfrmchcx.h"
#include "board/orderforms/Tfrmitemlist.h"
#include "board/orderforms/Tfrmmatch.h"
#include "board/orderforms/Tfrmmatmatch.h"
#include "board/orderforms/Tfrmpjc1.h"
#include "board/orderforms/Tfrmselection.h"
#include "board/orderforms/Tfrmsopinfo.h"
#include "board/orderforms/orderforms.h"
#include "board/intake/Tfrmworder.h"
#include "board/progress/Tfrmfullyreleased.h"
#include "board/progress/progressopen.h"
#include "board/worksheet/worksheetopen.h"
#include "app/board/boardcommands.h"
#include "app/rights/rights.h"
#include "board/progress/Tfrmprdprogress.h"
#include "board/prints/Tfrmprintschedule.h"
#include "board/prints/orderprints.h"
#include "board/qnops/Tfrmcmfp.h"
#include "board/qnops/Tfrmcmfp1.h"
#include "board/qnops/Tfrmqnhalt.h"
#include "board/qnops/Tfrmsellws.h"
#include "board/qnops/Tfrmxgsl.h"
#include "board/qnops/Tfrmxgsl1.h"
#include "board/qnops/qnops.h"
#include "board/sideviews/TfrmSAH_p2.h"
#include "board/sideviews/Tfrmqnqty_detail.h"
#include "board/sideforms/Tfrmcapacitygap.h"
#include "board/sideforms/Tfrmenquiry_wf.h"
#include "board/sideforms/Tfrmlockedqn.h"
#include "board/sideforms/Tfrmspecmat.h"
#include "board/qnside/TfrmQNPII.h"
#include "board/qnside/Tfrmapprovalprocessing.h"
#include "board/qnside/Tfrmcolimg.h"
#include "board/qnside/Tfrmcurrstart.h"
#include "board/qnside/Tfrmlockcfks.h"
#include "board/qnside/Tfrmstyleimage.h"
#include "board/qnside/Tfrmwl_pb.h"
#include "board/weekplan/Tfrmweeklysewingdata.h"
#include "board/worksheet/Tfrmcalcschedule.h"
#include "board/worksheet/Tworksheet1.h"
#include "board/qnrow/qnwrite.h"
#include "platform/data/writeregistry.h"
#include "board/worksheet/boardcommands.h"
#include "board/transitsum/transitsumforms.h"
#include "board/tablewrites.h"

// The write descriptions are handed over as functions and not called here, with one exception:
// matmatchWrite() is also called to read its update columns.
void registerBoardForms()
{
    // The board's commands and the transit sum forms have registrations of their own; the commands
    // added at the end of this function come on top of them.
    registerBoardCommands();
    registerTransitSumForms();
    // Forms of other areas the board's openers name before they are built.
    static const AwaitedForm awaited[] = {
        {"Tfrmzktd", "QN ledger"},
        {"Tfrmflag", "Flag Explanation"},
        {"Tfrmachieving", "Goal Achievement Index"},
        {"Tfrmtrsummary", "交收流程摘要"},
        {"Tfrmexchange", "SKU Exchange"},
    };
    // The array is static, so the entries outlive this call. Each pairs a form name with the
    // caption a user sees while the form is not there.
    for (const AwaitedForm& a : awaited) AwaitedForms::add(a);
    // The name is what openers ask for, and the second argument is the variable that holds the
    // form. The braces give its owner and the way it is shown.
    RegisterForm(QStringLiteral("Tworksheet1"), frmworksheet1,
                 {{FormOwner::Application, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("TfrmRWO"), frmRWO, {{FormOwner::Application, ShowAs::Maximized, {}, true}});
    // The board writes back its own clauses; the rest of a QN row is others'. "*": the QN row
    // is the table every area extends, which a list here would have to follow.
    WriteRegistry::add(QStringLiteral("board.qnRow"), &TblsheduleWrite, {QStringLiteral("*")}, {QStringLiteral("*")});
    // No column lists are given here, unlike the QN row above, which passes "*" for both.
    WriteRegistry::add(QStringLiteral("board.stageMarks"), &SchStatusWrite);
    registerBoardTableWrites();
    // The order lines come from the ERP import; the selection writes its marks.
    const QStringList sopOthers{"sopno", "customer", "cwo", "rid", "cwono1", "flag6", "cstyle", "artno", "qty", "iqty",
                                "rqty", "crdt", "appdt", "fdt01", "ddt", "amenddate", "tplant", "flag1", "stat"};
    // The sum makes a new list of 23 names and leaves sopOthers at its 19. The four added ones,
    // fdt, exfty, pline and sel, thus stand in the first list alone; a column the selection starts
    // to write belongs there too.
    WriteRegistry::add(QStringLiteral("intake.sopSelection"), &sopSelectionWrite,
                       sopOthers + QStringList{"fdt", "exfty", "pline", "sel"}, sopOthers, false,
                       {{QStringLiteral("sopno"), QStringLiteral("S1")}});
    // Owned by the main window, as Tfrmxgsl is further down; most of the small dialogs around them
    // are registered without an owner.
    RegisterForm(QStringLiteral("Tfrmworder"), frmworder, {{FormOwner::MainWindow, ShowAs::Show, {}, true}});
    RegisterForm(QStringLiteral("Tfrmcalcschedule"), frmcalcschedule, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmprintschedule"), frmprintschedule, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmlastorders"), frmlastorders, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmxgsl"), frmxgsl, {{FormOwner::MainWindow, ShowAs::Show, {}, true}});
    // Tfrmxgsl1 differs from Tfrmxgsl in more than its name: it has no owner and leaves the later
    // options at their defaults.
    RegisterForm(QStringLiteral("Tfrmxgsl1"), frmxgsl1, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmcmfp"), frmcmfp, {{FormOwner::None, ShowAs::Show}});
    // Shown maximized, whereas Tfrmcmfp opens at its own size.
    RegisterForm(QStringLiteral("Tfrmcmfp1"), frmcmfp1, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmsellws"), frmsellws, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmqnhalt"), frmqnhalt, {{FormOwner::None, ShowAs::Show}});
    WriteRegistry::add(QStringLiteral("qnops.haltNote"), &qnops::haltNoteWrite);
    // Breakdown rows are made by the server (sp_genlwo_tmp / _halt); the windows write their quantities.
    const QStringList splitOthers{"rwo", "psiz", "qty", "pqty", "tqty", "cmp", "ttqty", "tpqty", "tq3"};
    // The same nine names serve as both lists, so no column is treated differently between them. A
    // column the window begins to write has to leave the list.
    WriteRegistry::add(QStringLiteral("qnops.splitBreakdown"), &qnops::splitBreakdownWrite, splitOthers, splitOthers);
    const QStringList haltOthers{"rwo", "psiz", "qty",  "pqty", "tqty", "ttqty", "tsqty", "tpqty", "tip",
                                 "tfqty", "taql", "cmp", "cmp1", "cmps", "cmp2", "cmpip", "cmp3", "cmpaql"};
    // Again one list for both places, here with 18 names. It is not the split list extended: tq3
    // stands only there, so a change to one list does not carry over to the other.
    WriteRegistry::add(QStringLiteral("qnops.haltBreakdown"), &qnops::haltBreakdownWrite, haltOthers, haltOthers);
    RegisterForm(QStringLiteral("Tfrmsewflow1"), frmsewflow1, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmsampleqty"), frmsampleqty, {{FormOwner::None, ShowAs::Show}});
    // The sample rows come from sp_merovan_gensample; the breakdown writes four columns.
    WriteRegistry::add(QStringLiteral("cellbuttons.sampleRow"), &sampleRowWrite,
                       {"s_qty", "s_ddt", "s_addt", "s_adt", "s_swo", "j2_job", "acol", "s_fty", "s_spc", "s_adjdt",
                        "s_fun", "s_add", "desc_en", "dept"},
                       {"s_qty", "s_ddt", "s_swo", "j2_job", "acol", "s_adjdt", "s_fun", "s_add", "desc_en", "dept"});
    // The two pick lists come with a table write each, added just below under the picklists keys;
    // form and write are looked up separately.
    RegisterForm(QStringLiteral("TfrmItems_Stdby"), frmItems_Stdby, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("TfrmsT3_Reason"), frmsT3_Reason, {{FormOwner::None, ShowAs::Show}});
    WriteRegistry::add(QStringLiteral("picklists.itemsStandby"), &itemsStandbyWrite);
    WriteRegistry::add(QStringLiteral("picklists.st3Reason"), &st3ReasonWrite);
    RegisterForm(QStringLiteral("TfrmSAH_p2"), frmSAH_p2, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmqnqty_detail"), frmqnqty_detail, {{FormOwner::None, ShowAs::Show}});
    // Date logs and post box keep their form names in their own areas; a new form of theirs is
    // added there and not in this function.
    DateLogs::registerForms();
    Postbox::registerForms();
    RegisterForm(QStringLiteral("Tfrmweeklysewingdata"), frmweeklysewingdata, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmlockedqn"), frmlockedqn, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmcapacitygap"), frmcapacitygap, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmenquiry_wf"), frmenquiry_wf, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmspecmat"), frmspecmat, {{FormOwner::None, ShowAs::Show}});
    // The progress views are owned by the application and fill the screen, unlike the ownerless
    // side forms registered above them.
    RegisterForm(QStringLiteral("Tfrmprdprogress"), frmprdprogress, {{FormOwner::Application, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("Tfrmfullyreleased"), frmfullyreleased,
                 {{FormOwner::Application, ShowAs::Maximized, {}, true}});
    // Eight columns that stand in both lists of the job reference write. Only mb and jobref are
    // added to the first list, so they are the two that differ.
    const QStringList jobRefOthers{"flag1", "dtso", "dtso1", "qty", "artno", "j2_job", "ddt", "customer"};
    WriteRegistry::add(QStringLiteral("orderforms.jobRef"), &jobRefWrite, jobRefOthers + QStringList{"mb", "jobref"},
                       jobRefOthers);
    // The nine numbered dates stand in both lists, while sdt and edt, the period's own start and
    // end columns, are added to the first alone. The names differ by one digit, so sdt is easily
    // confused with sdt1.
    const QStringList periodOthers{"sdt1", "sdt2", "sdt3", "sdt4", "sdt5", "sdt6", "sdt7", "sdt8", "sdt9"};
    WriteRegistry::add(QStringLiteral("orderforms.period"), &periodWrite, periodOthers + QStringList{"sdt", "edt"},
                       periodOthers);
    // The material rows come from the order import; the form writes their dates and figures.
    const QStringList matmatchOthers{"j_no", "artno", "customer", "ddt", "flag1"};
    // The first list takes its extra columns from the write description itself, so a column added
    // to the update of matmatchWrite() appears here without an edit. The five in matmatchOthers
    // still have to be kept by hand.
    WriteRegistry::add(QStringLiteral("orderforms.matmatch"), &matmatchWrite, matmatchOthers + matmatchWrite().updateColumns(),
                       matmatchOthers, false, {{QStringLiteral("j_no"), QStringLiteral("J1")}});
    // t_item is in both lists; t_date, t_date1 and t_marks are in the first alone.
    WriteRegistry::add(QStringLiteral("orderforms.wl1Match"), &wl1MatchWrite, {"t_item", "t_date", "t_date1", "t_marks"},
                       {"t_item"});
    WriteRegistry::add(QStringLiteral("orderforms.event"), &eventWrite);
    // The reverse of the entries above: the first list is empty and t_cust stands in the second
    // alone. The psItem write follows the same pattern, while wl1Item passes no lists.
    WriteRegistry::add(QStringLiteral("orderforms.pbItem"), &pbItemWrite, {}, {"t_cust"});
    WriteRegistry::add(QStringLiteral("orderforms.psItem"), &psItemWrite, {}, {"t_cust"});
    WriteRegistry::add(QStringLiteral("orderforms.wl1Item"), &wl1ItemWrite);
    // ShowAs::Normal goes together with a rectangle, here 737 wide and 469 high from the top left
    // corner. The other two forms shown this way, Tfrmitemlist and Tfrmselection, bring their own
    // sizes.
    RegisterForm(QStringLiteral("Tfrmsopinfo"), frmsopinfo,
                 {{FormOwner::Application, ShowAs::Normal, QRect(0, 0, 737, 469)}});
    RegisterForm(QStringLiteral("Tfrmpjc1"), frmpjc1, {{FormOwner::Application, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmpjc1_1"), frmpjc1_1, {{FormOwner::Application, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmmatmatch"), frmmatmatch, {{FormOwner::Application, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmmatch"), frmmatch, {{FormOwner::Application, ShowAs::Maximized}});
    // The three item forms use ShowAs::Front and are the only ones here to set the fifth option.
    // The options go by position, so the empty rectangle and the false must stay in front of it.
    RegisterForm(QStringLiteral("Tfrmpbitem"), frmpbitem, {{FormOwner::Application, ShowAs::Front, {}, false, true}});
    RegisterForm(QStringLiteral("Tfrmpsitem"), frmpsitem, {{FormOwner::Application, ShowAs::Front, {}, false, true}});
    RegisterForm(QStringLiteral("Tfrmwl1item"), frmwl1item, {{FormOwner::Application, ShowAs::Front, {}, false, true}});
    RegisterForm(QStringLiteral("Tfrmitemlist"), frmitemlist,
                 {{FormOwner::Application, ShowAs::Normal, QRect(0, 0, 641, 493)}});
    RegisterForm(QStringLiteral("Tfrmchcx"), frmchcx, {{FormOwner::Application, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmselection"), frmselection,
                 {{FormOwner::Application, ShowAs::Normal, QRect(0, 0, 385, 340)}});
    // Order forms also have server methods to register, which is separate from their forms and
    // table writes above.
    orderforms::registerServerMethods();
    RegisterForm(QStringLiteral("TfrmQNPII"), frmQNPII, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmapprovalprocessing"), frmapprovalprocessing, {{FormOwner::None, ShowAs::Maximized}});
    // The kick-off view applies the user's rights on every opening.
    FormRegistry::add(QStringLiteral("Tfrmwl_pb"), &Tfrmwl_pb::open, [] { return static_cast<TForm*>(frmwl_pb.get()); },
                      {{FormOwner::None, ShowAs::Show}});
    // These dialogs go through RegisterForm with their variable alone; Tfrmwl_pb above is added
    // with its own open function, because plain opening would skip the user's rights.
    RegisterForm(QStringLiteral("Tfrmlockcfks"), frmlockcfks, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmcurrstart"), frmcurrstart, {{FormOwner::None, ShowAs::Show}});
    // The standby figures are the material dialog's; the colour's keys are written once.
    WriteRegistry::add(QStringLiteral("qnside.startDate"), &startDateWrite, {"sby", "cfddt", "knote"},
                       {"sby", "cfddt", "knote", "j_no", "j2_job", "rwo", "acol", "updt", "fdt"});
    RegisterForm(QStringLiteral("Tfrmcolimg"), frmcolimg, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmstyleimage"), frmstyleimage, {{FormOwner::None, ShowAs::Show}});
    // The main window's items whose forms this area sets up.
    BoardCommands::add(QStringLiteral("Assembly1"), [] { OpenPlanningBoard(BoardEntry::Assembly850); });
    // Assembly1, N7 and N15 all lead to OpenPlanningBoard and differ only in the entry they pass.
    // The lambda runs when the command is used, so registering opens nothing.
    BoardCommands::add(QStringLiteral("N7"), [] { OpenPlanningBoard(BoardEntry::Specific915); });
    BoardCommands::add(QStringLiteral("N15"), [] { OpenPlanningBoard(BoardEntry::ShippedRecords); });
    // The right r3 is asked for inside the lambda, so each use of the command sees the rights of
    // that moment. Read outside it, the answer would be fixed at registration.
    BoardCommands::add(QStringLiteral("fullyreleased1"), [] { OpenFullyReleased(HasRight(QStringLiteral("r3"))); });
}
