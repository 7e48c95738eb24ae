// The daily operation report's line reports over 20 QNs, every sheet to PDF:
// the selection form's run (Preview with the five line boxes ticked, the
// questions answered Yes) against the same openers and print routines
// called directly in a loop. The ratio is what the run's orchestration (step
// table, questions, QN list, stage look-ups) adds.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "achievement/achievementforms.h"
#include "analysis/analysisforms.h"
#include "analysis/dailyreport/Tfrmdailyreport1.h"
#include "app/analysis/analysisopen.h"
#include "app/appforms.h"
#include "app/board/ledgersheetopen.h"
#include "app/gai/gaiopen.h"
#include "app/session/session.h"
#include "board/boardforms.h"
#include "delivery/deliveryforms.h"
#include "masterdata/lineinfo/lineinfoopen.h"
#include "masterdata/masterdataforms.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "tests/common/uitest.h"
#include "transit/flows/FlowSheet.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/lwo/flowstate.h"
#include "transit/lwo/lwoopen.h"
#include "transit/transitforms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// Bounds the seeding and the bare loop alike. QN numbers run from 1 to 20, so s % 5 == 0 picks out
// 5, 10, 15 and 20, the four AQL QNs.
constexpr int kQns = 20;
const QDate kDay(2030, 3, 4);
const QStringList kLineBoxes{"lo05", "lo01", "lo02", "lo03", "lo04"};

// Every fifth QN is a "RAZI" project: its flow 2 takes the AQL route.
QString project(int s) { return QStringLiteral("%1P%2").arg(s % 5 ? QStringLiteral("CUS1") : QStringLiteral("RAZI")).arg(s); }

// Handed to RunBenchMain by main. It registers the form sets and fills one line, ZBL1, with 20 QNs
// that both sides then read.
void prepare()
{
    registerAppForms();
    registerMasterdataForms();
    registerBoardForms();
    registerTransitForms();
    registerAchievementForms();
    registerDeliveryForms();
    registerAnalysisForms();
    CurrentSession().userId = QStringLiteral("ADMIN");
    MessageService::setDefaultAnswer(mrYes);
    BenchRun("insert into tblline (pline, tplant, tshop, lactive) values ('ZBL1', 'SL', 'ZB1', 1)");
    for (int s = 1; s <= kQns; ++s) {
        // Picked by s % 4, so the first QN takes "EHLM", the fourth takes "CGKm", and each text
        // occurs five times among the 20.
        const char* const stages[] = {"CGKm", "EHLM", "BFJp", "DGKM"};
        // %1 stands both for seq and inside 'RB%1', so the first arg fills both. For s = 5 the row
        // gets seq 5, project RAZIP5, rwo RB5 and flag4 'EHLM'.
        BenchRun(QStringLiteral("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, "
                                "cwo, fccs, scqty, yzh, flag3, cfksrq, cfwcrq, flag4) values ('ZBL1', %1, 'SO1', 1, '01', "
                                "'SL', 'ZB1', '%2', 'W1', 'RB%1', 'C1', '1/1', 600, 0, 'X', '2030-03-01', '2030-03-09', '%3')")
                     .arg(s)
                     .arg(project(s))
                     .arg(QString::fromLatin1(stages[s % 4])));
        for (int d = 1; d <= 4; ++d)
            BenchRun(QStringLiteral("insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
                                    "values ('%1', 'SO1', 1, 'W1', 'RB%2', '01', %3, '', 'S%3', 150)")
                         .arg(project(s))
                         .arg(s)
                         .arg(d));
        // Runs after the schedule and size rows of this QN are in place, with the same line and
        // seq.
        BenchRun(QStringLiteral("execute procedure sp_tbllwo('ZBL1', %1)").arg(s));
    }
}

// Deletes the PDFs and empties the list of their names. Each side must read the list's size before
// calling this, and must call it, or the next side's count would include the old sheets.
void clearPdfs()
{
    for (const QString& file : Report::redirectedFiles()) QFile::remove(file);
    Report::clearRedirectedFiles();
}

void BM_DailyReportLineRun(benchmark::State& state)
{
    MdiFrame frame;
    QTemporaryDir out;
    Report::setRedirectFolder(out.path());
    auto* f = static_cast<Tfrmdailyreport1*>(OpenDailyOperationReport());
    // Clears opt1 to opt6 before the five line boxes are ticked, so these options keep no tick
    // from the form's opening.
    for (int g = 1; g <= 6; ++g) f->box(QStringLiteral("opt%1").arg(g))->setChecked(false);
    for (const QString& b : kLineBoxes) f->box(b)->setChecked(true);
    {
        // Silences the signals of the plant and shop boxes while their texts are set. Edit1 and
        // DateEdit1 are not blocked, and the scope ends both blockers before the button is
        // clicked.
        const QSignalBlocker b1(f->findChild<QComboBox*>("ComboBox1")), b2(f->findChild<QComboBox*>("ComboBox2"));
        f->findChild<QComboBox*>("ComboBox1")->setEditText("SL");
        f->findChild<QComboBox*>("ComboBox2")->setEditText("ZB1");
        f->findChild<QComboBox*>("Edit1")->setEditText("ZBL1");
        f->findChild<DateEdit*>("DateEdit1")->setDate2(kDay);
    }
    // Overwritten in every round, so the check at the end compares the last round of each side.
    int oursPdfs = 0, barePdfs = 0;
    auto ours = [&] {
        // click() emits its signal before it returns, so the size read next counts the sheets this
        // click printed directly.
        f->findChild<QPushButton*>("BitBtn1")->click();
        oursPdfs = int(Report::redirectedFiles().size());
        clearPdfs();
    };
    auto bare = [&] {
        // A null form means there is nothing to print, and the sheet is then left out on this
        // side.
        if (TForm* gai = LoadGoalAchievementForReport("SL", "ZB1", QStringLiteral("ZBL1"), kDay))
            PrintGoalAchievement(*gai, GaiPrint::DailyReport);
        for (int s = 1; s <= kQns; ++s) PrintQnLedgerSheet("ZBL1", s);
        Tfrmlwo* lwo = QnSummaryForPrints();
        for (int s = 1; s <= kQns; ++s) {
            // The ledger has to be loaded first, because the button's print takes no QN of its
            // own.
            lwo->loadLedger("ZBL1", s);
            lwo->BitBtn3Click();
        }
        lwo = QnSummaryForPrints();
        // One stamp serves the whole pass: it goes to the form, to the calculation procedures as
        // :x4 and to the flow sheets. A fresh stamp per step would break the link between what is
        // calculated and what is printed.
        const QDateTime tm = QDateTime::currentDateTime();
        lwo->setRunStamp(tm);
        ClientDataSet p;
        for (int s = 1; s <= kQns; ++s) {
            lwo->loadLedger("ZBL1", s);
            const bool aql = s % 5 == 0;
            // For s = 5, types 1, 3 and 4 go to sp_calc_trans and type 2 to sp_calc_trans_aql.
            // Over 20 QNs that is 80 calls, four of them to the AQL procedure.
            for (const char* typ : {"1", "2", "3", "4"})
                p.ExecuteWith(aql && typ[0] == '2' ? QStringLiteral("execute procedure sp_calc_trans_aql(:x1,:x2,:x3,:x4)")
                                                   : QStringLiteral("execute procedure sp_calc_trans(:x1,:x2,:x3,:x4)"),
                              {QStringLiteral("ZBL1"), s, QString::fromLatin1(typ), tm});
            lwo->ppReport2->Component<ReportLabel>(QStringLiteral("title001"))->Caption = QStringLiteral(" - WIP");
            lwo->previewT_1(tm);
            // Must follow the same aql choice as the calculation above: QN 5 prints
            // Tfrmflow2report1, QN 6 prints TfrmdailyT2.
            PrintFlowSheet(aql ? "Tfrmflow2report1" : "TfrmdailyT2", "QN Flow 2", "ZBL1", s, tm, 2, 1, Flow4Reading::CaseSensitive);
            PrintFlowSheet("TfrmdailyT3", "QN Flow 3", "ZBL1", s, tm, 3, 1, Flow4Reading::CaseSensitive);
            PrintFlowSheet("TfrmdailyT4", "QN Flow 4", "ZBL1", s, tm, 4, 1, Flow4Reading::CaseSensitive);
            QCoreApplication::processEvents();
        }
        // Printed once for the line, outside the QN loop.
        PrintLineProfileOf("ZBL1");
        barePdfs = int(Report::redirectedFiles().size());
        clearPdfs();
    };
    RunAlternating(state, "daily report line run over 20 QNs", bare, ours);
    state.counters["pdfs_ours"] = oursPdfs;
    state.counters["pdfs_bare"] = barePdfs;
    // A ratio means little if one side printed less, so unequal counts fail the benchmark. Only
    // the number of sheets is compared, not their content.
    if (oursPdfs != barePdfs) state.SkipWithError("the run and the loop printed different sheets");
    Report::setRedirectFolder(QString());
}
BENCHMARK(BM_DailyReportLineRun)->Iterations(BenchRounds())->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
