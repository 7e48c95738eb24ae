/*
 * Opens the QN summary for one line and sequence, or drives an unshown summary through print runs
 * over many QNs. Both openers share one routine and differ in wait cursor, origin label and header
 * binding. The print runs load each QN into the same instance in turn, so a QN has to be printed
 * before the next one is loaded.
 */
#include "transit/lwo/lwoopen.h"

#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "transit/flows/FlowSheet.h"
#include "transit/lwo/flowstate.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/lwo/lwo_sql.h"
#include "ui_Tfrmlwo.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

TForm* openQnSummary(const QString& line, int seq, DataSource* header, bool gai)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Maximized;
    o.waitCursor = !gai;
    return OpenForm(frmlwo, o, [&](Tfrmlwo& f) {
        ClientDataSet p;
        // The procedure runs before loadLedger so that the load reads the rows as the procedure
        // left them; the header is bound last.
        p.ExecuteWith(lwo_sql::sql("makeLedger"), {line, seq});
        if (gai)
            f.ui->Label8->setText(QStringLiteral("GAI"));
        f.loadLedger(line, seq);
        f.bindHeader(header, !gai);
    });
}

} // namespace

TForm* OpenQnSummaryFromBoard(const QString& line, int seq, DataSource* header)
{
    // The test is case-sensitive and matches anywhere in the code, so "AS.1" is turned away before
    // a form or procedure is touched.
    if (line.contains(QLatin1String("S.")))
        return nullptr;
    return openQnSummary(line, seq, header, false);
}

TForm* OpenQnSummaryFromGai(const QString& line, int seq, DataSource* header)
{
    return openQnSummary(line, seq, header, true);
}

Tfrmlwo* QnSummaryForPrints()
{
    // The variable is emptied first so that CreateForm makes a new instance instead of reusing the
    // one it named.
    frmlwo = nullptr;
    return CreateForm(frmlwo, FormOwner::None, ShowAs::None);
}

void PrintQnTransitSummaries(const std::vector<std::pair<QString, int>>& qns)
{
    Tfrmlwo* lwo = QnSummaryForPrints();
    for (const auto& [line, seq] : qns) {
        lwo->loadLedger(line, seq);
        lwo->BitBtn3Click();
        // Lets pending events run between QNs, so other handlers may execute in the middle of the
        // run.
        QCoreApplication::processEvents();
    }
}

void PrintQnTransitFlows(const std::vector<std::pair<QString, int>>& qns, const QDateTime& tm,
                         const std::function<QnFlowState(const QString& line, int seq)>& state,
                         const std::function<void(const QString& line, int seq, const char* typ, bool aql)>& calc)
{
    Tfrmlwo* lwo = QnSummaryForPrints();
    lwo->setRunStamp(tm);
    for (const auto& [line, seq] : qns) {
        // Read once, before the calculations, so the flow 1 caption and the flow 2 branch rest on
        // the same state.
        const QnFlowState s = state(line, seq);
        lwo->loadLedger(line, seq);
        calc(line, seq, "1", false);
        // Flow 1 prints from the summary's own report, so its state word is set by hand.
        // CaseSensitive changes the reading of flow 4 only.
        lwo->ppReport2->Component<ReportLabel>(QStringLiteral("title001"))->Caption =
            FlowStateWord(s.stateCode, 1, Flow4Reading::CaseSensitive);
        lwo->previewT_1(tm);
        // The same flag picks the calculation and the sheet in the next call; the two must agree.
        calc(line, seq, "2", s.aql);
        PrintFlowSheet(s.aql ? QStringLiteral("Tfrmflow2report1") : QStringLiteral("TfrmdailyT2"), QStringLiteral("QN Flow 2"),
                       line, seq, tm, 2, 1, Flow4Reading::CaseSensitive);
        calc(line, seq, "3", false);
        PrintFlowSheet(QStringLiteral("TfrmdailyT3"), QStringLiteral("QN Flow 3"), line, seq, tm, 3, 1,
                       Flow4Reading::CaseSensitive);
        calc(line, seq, "4", false);
        PrintFlowSheet(QStringLiteral("TfrmdailyT4"), QStringLiteral("QN Flow 4"), line, seq, tm, 4, 1,
                       Flow4Reading::CaseSensitive);
        QCoreApplication::processEvents();
    }
}
