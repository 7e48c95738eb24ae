// The dispatch plan of a notice as the hub prints it: the summary without the
// manifests swung to another notice, the final plan's submission date, each
// PO line's other outstanding shipment in its colour and its delay and others
// apportioned from the manifest's summary row; the manifest's totals count a
// project's PO and shipped quantities once.
#include "tests/common/pdftext.h"
#include "tests/delivery/kestoform.h"

#include "delivery/dispatch/Tfrmkestorpt7.h"
#include "delivery/hub/Tfrmkestoprint.h"
#include "delivery/hub/reportforms.h"
#include "platform/report/report.h"

#include <QTemporaryDir>

namespace kestodispatch_tests {
using namespace kestotest;

// Sets up notice 1 with two manifests, one of them swung, and sends printed reports to a temporary
// folder, so that the test can read the finished PDF back.
class KestoDispatchTest : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        Report::setRedirectFolder(pdfDir.path());
        // Emptied so that the later count of exactly one file, and last(), speak of this test's
        // own print.
        Report::clearRedirectedFiles();
        notice(1, QStringLiteral("K-TM1"), QStringLiteral("SL"), QStringLiteral("20"));
        run("update tbl_kesto_m set exfty = '2023-10-27', wk = 43, stt = 'Kesto acted' where seq = 1");
        // Manifest 1 becomes MF-1 by BOAT and manifest 2 becomes MF-2 with the shipment mode
        // swing, the one the printed summary has to leave out.
        for (int s1 : {1, 2})
            run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, shpm, exfty, extm, truck) values (1, :x1, :x2, :x3, "
                "'2023-10-26', '09:15:00', 'Truck')",
                {s1, QStringLiteral("MF-%1").arg(s1), s1 == 1 ? QStringLiteral("BOAT") : QStringLiteral("swing")});
    }
    void TearDown() override
    {
        KestoFormTest::TearDown();
        // The redirect is static state of Report and pdfDir is deleted with the fixture, so it is
        // taken back here, after the base class has closed the forms.
        Report::setRedirectFolder(QString());
    }
    // Stores one PO line. The argument po fills both poqty and qty, and acol also makes the
    // customer PO, so "01" gives PO-01 and each colour used here stands for a PO of its own.
    void pack(int seq1, int dseq, const char* jno, const char* job, const char* acol, int po, int sqty, int shp)
    {
        run("insert into tbl_kesto_pack (seq, seq1, dseq, memo1, j_no, j2_job, cstyle, acol, custpo, cname, poqty, sqty, "
            "qty, shpqty, box, wght, cbm, dest) values (1, :x1, :x2, 'GRP-A', :x3, :x4, 'ST-A', :x5, 'PO-' || :x5, "
            "'Navy', :x6, :x7, :x6, :x8, 10, 12.5, 0.75, 'DC1')",
            {seq1, dseq, QLatin1String(jno), QLatin1String(job), QLatin1String(acol), po, sqty, shp});
    }
    // Stores a manifest's summary row under the print time tm. The argument qty fills both qty and
    // sqty, swing is what the plan shows as delay, and others goes into spqty.
    void summary(const QDateTime& tm, int seq1, const char* shpm, int qty, int swing, int others)
    {
        run("insert into tbl_kesto_wksum (tm, seq, seq1, kesto, bcn, shpm, stt, qty, sqty, diff, dp, swing, spqty, "
            "writeoff, lstqty, spqty1, writeoff1, lstqty1, shpqty, bal1) values (:x1, 1, :x2, 'K-TM1', :x3, :x4, "
            "'Kesto acted', :x5, :x5, 0, 0, :x6, :x7, 0, 0, 0, 0, 0, 0, 0)",
            {tm, seq1, QStringLiteral("MF-%1").arg(seq1), QLatin1String(shpm), qty, swing, others});
    }
    QTemporaryDir pdfDir;
};

TEST_F(KestoDispatchTest, ApportionsDelayAndOthersAndColoursTheOutstandingShipment)
{
    // The outstanding figure of a line is po - sqty - shp, here 300 - 100 - 0 = 200. The lines
    // after it are chosen to give 100, 0 and -100, so that each colour comes up.
    pack(1, 1, "P1", "W1", "01", 300, 100, 0);
    pack(1, 2, "P1", "W1", "02", 1000, 600, 300);
    pack(1, 3, "P1", "W2", "03", 1000, 700, 300);
    pack(1, 4, "P1", "W3", "04", 1000, 800, 300);
    pack(1, 5, "P1", "W3", "05", 1000, 800, 300);   // same project, WO, PO and shipped: counted once in the totals
    pack(2, 1, "P2", "W9", "09", 200, 200, 0);
    // The summary rows and the print call must carry the same time, because it is what ties the
    // rows to this print.
    const QDateTime tm = QDateTime::currentDateTime();
    summary(tm, 1, "BOAT", 1000, 50, 25);
    summary(tm, 2, "swing", 200, 0, 0);

    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-TM1"));
    click("BitBtn6");
    ASSERT_TRUE(frmkestoprint);
    OpenOptions o;
    // The report form is opened beforehand, without owner and unshown, so that its detail band can
    // be hooked before the print runs.
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    Tfrmkestorpt7* r = OpenForm(frmkestorpt7, o);
    struct Line { QString acol, os, delay, others; QColor osColor; };
    QList<Line> lines;
    // Assigning BeforePrint replaces the handler that was there, so the form's own one is called
    // first; it sets the captions and the colour read below.
    r->ppReport1->Detail()->BeforePrint = [r, &lines] {
        r->ppDetailBand1BeforePrint();
        // A two-pass report fires the band in both passes. Without this check the lines of the
        // first pass would be collected as well.
        if (!r->ppReport1->SecondPass())
            return;
        auto c = [r](const char* n) { return r->ppReport1->Component<ReportLabel>(QStringLiteral("d_") + QLatin1String(n)); };
        lines.append({c("acol")->Caption, c("os")->Caption, c("delay")->Caption, c("others")->Caption, c("os")->FontColor});
    };
    kestoreports::printDispatchPlan(kestoreports::currentNotice(frmkesto.get()), tm);
    ASSERT_EQ(Report::redirectedFiles().size(), 1);

    struct Want { const char* acol; const char* os; QColor color; const char* delay; const char* others; };
    const Want wants[] = {
        {"01", "200", Qt::red, "15", "8"},            // 300 x 50 / 1000 = 15; 300 x 25 / 1000 = 7.5 -> 8
        {"02", "100", Qt::red, "50", "25"},           // 1000 - 600 - 300
        {"03", "0", Qt::black, "50", "25"},           // 1000 - 700 - 300
        {"04", "-100", QColor(0, 128, 0), "50", "25"},
        {"05", "-100", QColor(0, 128, 0), "50", "25"},
        {"09", "0", Qt::black, "0", "0"},
    };
    // Stops the test on a wrong count, since the loop indexes the list directly.
    ASSERT_EQ(lines.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(wants[i].acol);
        EXPECT_EQ(lines[i].acol, QLatin1String(wants[i].acol));
        EXPECT_EQ(lines[i].os, QLatin1String(wants[i].os));
        EXPECT_EQ(lines[i].osColor, wants[i].color);
        EXPECT_EQ(lines[i].delay, QLatin1String(wants[i].delay));
        EXPECT_EQ(lines[i].others, QLatin1String(wants[i].others));
    }
    const QStringList pages = pdftext::pages(Report::redirectedFiles().last());
    pdftext::keepCopy(Report::redirectedFiles().last());
    // Pages are joined and white space is reduced to single blanks, so that a match does not
    // depend on where the text breaks.
    const QString all = pages.join(QLatin1Char('\n')).simplified();
    EXPECT_TRUE(all.contains(QStringLiteral("Dispatch Plan - Final - GRP-A"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Submission Date: 2023-10-24")));
    // The swung manifest is missing from the summary but its lines print under it.
    const int summaryEnd = all.indexOf(QStringLiteral("Dispatch Plan - Final"));
    // Everything before the plan's title belongs to the summary, which is why the text is split
    // there.
    EXPECT_FALSE(all.left(summaryEnd).contains(QStringLiteral("MF-2")));
    EXPECT_TRUE(all.mid(summaryEnd).contains(QStringLiteral("MF-2")));
    // Manifest 1's totals: PO 300 + 1000 + 1000 + 1000 (W3's two lines once), shipped 0 + 300 + 300 + 300.
    EXPECT_TRUE(all.contains(QStringLiteral("Ttl: Project=1 Cust Style=1 Style Clr Code=1 Cust Clr Name=1 Cust PO=5 WO=3")))
        << all.toStdString();
    // The 3000 is sqty added over all five lines, 100 + 600 + 700 + 800 + 800. Unlike the PO and
    // shipped totals it takes both lines of W3.
    EXPECT_TRUE(all.contains(QStringLiteral("3300 3300 3000 900"))) << all.toStdString();
}

} // namespace kestodispatch_tests
