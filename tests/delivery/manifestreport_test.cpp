// The manifest report by RWO and colour as the report hub prints it: the
// work rows of one manifest, row and grand-total percentages, the plant
// columns, the count line with its QN figure and the closing date.
#include "tests/common/pdftext.h"
#include "tests/common/uitest.h"

#include "delivery/deliveryforms.h"
#include "delivery/hub/reportforms.h"
#include "delivery/manifestreport/manifestcolour.h"
#include "platform/report/report.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace manifestreport_tests {

// Seeds one manifest, prints it through the report code into a redirected PDF and checks the text
// and word positions read back from that file. SetUp() points the report output at a temporary
// folder and empties the tables, fixture() inserts the notice, manifest and pack rows, and print()
// runs the report and returns its text. fixture() has to run before print(), which asks for notice
// 1 and manifest 1. print() also leaves the PDF's path in lastFile, which the layout checks use,
// so they must run before another print replaces it. The percentage helper is tested separately,
// without a database.
class ManifestReport : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        registerDeliveryForms();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
        // fixture() inserts fixed keys, so rows already in these tables could collide with its own
        // or add to the printed totals and counts.
        for (const char* t : {"tbl_kesto_pack", "tbl_kesto_voyage_rwo", "tbl_kesto_voyage_m", "tbl_kesto_m"})
            RunSql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        // The redirect is set through static calls and outlives this object, so it is reset here,
        // before pdfDir is destroyed and its folder removed.
        Report::setRedirectFolder(QString());
        UiDbTest::TearDown();
    }
    // Notice 1 with manifest 1: two RWO colours, notice 400 / 0, shipped 380 / 5.
    void fixture(const QString& kesto)
    {
        RunSql("insert into tbl_kesto_m (seq, kesto, tplant, wk, exfty, marks, marks1) values (1, :x1, 'SL', 50, "
               "'2026-12-10', 'fty note', 'office note')",
               {kesto});
        RunSql("insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, ver, shpm, exfty, extm, cls_dt) values "
               "(1, 1, :x1, '1', '2', 'BOAT', '2026-12-11', '08:30', '2026-12-09')",
               {kesto});
        struct Line { int dseq; const char* rwo; const char* acol; int sqty; int t4qty; };
        // The second line has a notice quantity of 0 to reach the division edge case. Together the
        // lines ship 385 against 400, which gives the grand total -15 / 400 = -3.75%.
        for (const Line& l : {Line{1, "R1", "01", 400, 380}, Line{2, "R2", "02", 0, 5}}) {
            RunSql("insert into tbl_kesto_voyage_rwo (seq, seq1, dseq, j_no, j2_job, rwo, acol, qty, sqty, cstyle, custpo) "
                   "values (1, 1, :x1, 'CUS1P1', 'W1', :x2, :x3, 500, :x4, 'ST1', 'PO1')",
                   {l.dseq, QLatin1String(l.rwo), QLatin1String(l.acol), l.sqty});
            RunSql("insert into tbl_kesto_pack (seq, seq1, dseq, voyn, j_no, j2_job, rwo, cstyle, acol, custpo, qty, sqty, "
                   "t4qty, spqty, writeoff) values (1, 1, :x1, '1', 'CUS1P1', 'W1', :x2, 'ST1', :x3, 'PO1', 500, :x4, :x5, "
                   "0, 0)",
                   {l.dseq, QLatin1String(l.rwo), QLatin1String(l.acol), l.sqty, l.t4qty});
        }
    }
    // Returns the PDF's text, or an empty string when the print produced no file. The plant in the
    // row stays SL whatever plantBox says, so differences between two prints of the same data come
    // from plantBox or week.
    QString print(const QString& kesto, const QString& plantBox, int week = 50)
    {
        kestoreports::NoticeRow n;
        n.seq = 1;
        n.kesto = kesto;
        n.plant = QStringLiteral("SL");
        n.exfty = QDate(2026, 12, 10);
        n.wk = week;
        n.plantBox = plantBox;
        // Forgets the files of earlier prints, so that the last entry below can only come from
        // this call.
        Report::clearRedirectedFiles();
        kestoreports::printManifestByWo(n, QDateTime::currentDateTime(), QStringLiteral("1"),
                                        QStringLiteral("Kesto Manifest Instruction - RWO (by Color)"));
        const QStringList files = Report::redirectedFiles();
        lastFile = files.isEmpty() ? QString() : files.last();
        return files.isEmpty() ? QString() : pdftext::text(files.last());
    }
    QTemporaryDir pdfDir;
    QString lastFile;
};

TEST(ManifestPercent, DiffOverNoticeQuantity)
{
    struct Case { double diff, sqty; const char* text; };
    // -20 of 400 is -5.00 and 15 of 300 is 5.00. A quantity of 0 gives 0.00 even when the
    // difference is 5, so there is no division by zero.
    for (const Case& c : {Case{-20, 400, "(-5.00)"}, Case{0, 0, "(0.00)"}, Case{5, 0, "(0.00)"}, Case{15, 300, "(5.00)"}})
        EXPECT_EQ(ManifestDiffPercent(c.diff, c.sqty), QLatin1String(c.text)) << c.text;
}

TEST_F(ManifestReport, RowsTotalsCountsAndClosingDate)
{
    fixture(QStringLiteral("K-TM1"));
    const QString text = print(QStringLiteral("K-TM1"), QStringLiteral("SL"));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains("Kesto Manifest Instruction - RWO (by Color)"));
    EXPECT_TRUE(text.contains("(-5.00)"));   // 380 - 400 of 400
    EXPECT_TRUE(text.contains("(0.00)"));    // a notice quantity of 0
    EXPECT_TRUE(text.contains("(-3.75)"));   // grand total: -15 of 400
    EXPECT_TRUE(text.contains("SL+GG"));
    EXPECT_TRUE(text.contains("2026-12-09"));   // the manifest's closing date
    EXPECT_TRUE(text.contains("BOAT"));
    EXPECT_TRUE(text.contains("Style Clr Code=2") && text.contains("Cust Clr Name=2")) << text.toStdString();
    EXPECT_TRUE(text.contains("RWO=2") && text.contains("QN=0"));
    EXPECT_TRUE(text.contains("fty note"));
    // The titles and the totals of the print stand apart (word boxes of the PDF).
    EXPECT_EQ(pdftext::overprints(lastFile), QStringList());
    // Each detail row's figures stand apart: Lost 0 and its right-aligned Ttl 0
    // are two words with space between them, never one "00".
    const QList<pdftext::Word> words = pdftext::words(lastFile);
    for (const char* rwo : {"R1", "R2"}) {
        SCOPED_TRACE(rwo);
        // Stays -1 if the RWO isn't found as a word of its own, and the assertion after the search
        // then stops the test.
        double y = -1;
        for (const pdftext::Word& w : words)
            if (w.text == QLatin1String(rwo)) y = w.yMin;
        ASSERT_GE(y, 0);
        QList<pdftext::Word> row;
        // Words belong to the row when their tops differ by less than 1 from the RWO's, which
        // tolerates small baseline differences.
        for (const pdftext::Word& w : words)
            if (std::abs(w.yMin - y) < 1) row << w;
        // The gap check below compares neighbours, so the words must run from left to right.
        std::sort(row.begin(), row.end(), [](const pdftext::Word& a, const pdftext::Word& b) { return a.xMin < b.xMin; });
        QStringList texts;
        for (const pdftext::Word& w : row) texts << w.text;
        EXPECT_FALSE(texts.contains(QStringLiteral("00"))) << texts.join(' ').toStdString();
        // Overlapping words give a negative gap and fail as well.
        for (int i = 1; i < row.size(); ++i)
            EXPECT_GE(row[i].xMin - row[i - 1].xMax, 1.0) << row[i - 1].text.toStdString() << " / " << row[i].text.toStdString();
    }
    EXPECT_TRUE(text.contains("Page 1 of 1")) << text.toStdString();
    EXPECT_FALSE(text.contains("Page Page"));
    EXPECT_TRUE(text.contains("Week 50"));
    // A notice without a week prints the label alone, never "Week 0".
    const QString noWeek = print(QStringLiteral("K-TM1"), QStringLiteral("SL"), 0);
    EXPECT_TRUE(noWeek.contains("Week")) << noWeek.toStdString();
    EXPECT_FALSE(noWeek.contains("Week 0"));
}

TEST_F(ManifestReport, PlantClAndGpNotices)
{
    fixture(QStringLiteral("K-GP1"));
    const QString cl = print(QStringLiteral("K-GP1"), QStringLiteral("CL"));
    EXPECT_FALSE(cl.contains("SL+GG"));
    EXPECT_TRUE(cl.contains(" CL"));
    // The same two fixture rows give 2 in both counts when printed for SL.
    EXPECT_TRUE(cl.contains("Style Clr Code=3") && cl.contains("Cust Clr Name=3")) << cl.toStdString();
    // The report form is kept: a later plant shows every column again.
    const QString sl = print(QStringLiteral("K-GP1"), QStringLiteral("SL"));
    // Fails if the column hidden by the CL print stayed hidden in the reused form.
    EXPECT_TRUE(sl.contains("SL+GG"));
}

} // namespace manifestreport_tests
