// The finished samples of a check run: the deductions of every QN of the same
// WO, colour, RWO and size, without the cutting and PP samples.
#include "tests/common/xlsxreader.h"
#include "tests/samples/samplefixture.h"

#include "transit/samples/Tfrmrwosampleqty.h"

#include <QDir>
#include <QLineEdit>

namespace samplecheck_tests {
using namespace sampletest;

class SampleCheckTest : public SampleTest {};

// Two QNs of the same WO, colour and RWO get deductions by direct updates, a check run is inserted
// by hand, and the procedure then fills fsample, which is read back line by line.
TEST_F(SampleCheckTest, FinishedSamplesAddUpOverTheQnsOfOneRwoSize)
{
    addQn("TL01", 3, 100);   // a second QN of the same RWO
    run("execute procedure sp_tbllwo('TL01', 3)");
    run("execute procedure sp_tbllwo_sample('TL01', 1)");
    run("execute procedure sp_tbllwo_sample('TL01', 3)");
    // For size S this QN gives 3 + 2 = 5, because the 4 in ppsp must stay out of the sum.
    run("update tbl_lwo_sample set s_sp = 3, aq_sp = 2, ppsp = 4 where pline = 'TL01' and seq = 1 and psiz = 'S'");
    // The second QN adds 1 to size S, so the expected figure is 5 + 1 = 6. The 9 in t1_sp must not
    // count, or the result would be 15.
    run("update tbl_lwo_sample set t2_sp = 1, t1_sp = 9 where pline = 'TL01' and seq = 3 and psiz = 'S'");
    // The null in tst_sp checks that one empty stage does not blank the whole sum: size M must
    // still come to 5.
    run("update tbl_lwo_sample set tst_sp = null, t3_sp = 5 where pline = 'TL01' and seq = 3 and psiz = 'M'");
    // The stamp identifies the run and is matched by equality in the queries below, so its 125
    // milliseconds have to survive storing.
    const QDateTime tm(QDate(2026, 3, 1), QTime(8, 0, 0, 125));
    const QDateTime older = QDateTime::currentDateTime().addDays(-8);
    struct Row {
        const char* job;
        const char* rwo;
        const char* size;
        int fsample;
    };
    // L has no deductions. The R9 and W8 lines each differ from the QNs in one key only, RWO or
    // WO, so they must stay at 0 although their size S has deductions.
    const Row rows[] = {{"W1", "R1", "S", 6}, {"W1", "R1", "M", 5}, {"W1", "R1", "L", 0}, {"W1", "R9", "S", 0},
                        {"W8", "R1", "S", 0}};
    for (const Row& r : rows)
        run("insert into tbl_rwo_sample (tm, j_no, j2_job, cstyle, acol, rwo, psiz, sample) "
            "values (:x1, 'CUS1P1', :x2, 'ST1', '01', :x3, :x4, 10)",
            {tm, r.job, r.rwo, r.size});
    // This line shares WO, colour, RWO and size with the first row, so only its stamp sets it
    // apart.
    run("insert into tbl_rwo_sample (tm, j2_job, acol, rwo, psiz, sample) values (:x1, 'W1', '01', 'R1', 'S', 1)", {older});
    run("execute procedure sp_rwo_updsample(:x1)", {tm});
    std::cout << "Sample check run:\n";
    for (const Row& r : rows) {
        const int got = value("select fsample from tbl_rwo_sample where tm = :x1 and j2_job = :x2 and rwo = :x3 and psiz = :x4",
                              {tm, r.job, r.rwo, r.size}).toInt();
        std::cout << "  " << r.job << " " << r.rwo << " " << r.size << "  FSAMPLE " << got << "\n";
        EXPECT_EQ(got, r.fsample) << r.job << r.rwo << r.size;
    }
    // Runs older than a week are cleared.
    EXPECT_EQ(value("select count(*) from tbl_rwo_sample where tm = :x1", {older}).toInt(), 0);
    // The clearing must leave the run just computed whole, with its five inserted lines.
    EXPECT_EQ(value("select count(*) from tbl_rwo_sample where tm = :x1", {tm}).toInt(), 5);
}

// The check form on the RWO database view: by RWO only the lines asking for
// samples, by the filter boxes every line; size and cup joined trimmed; the
// finished samples beside them; the list exported and read back.
TEST_F(SampleCheckTest, CheckRunsReadTheRwoViewAndExport)
{
    struct View {
        const char* job;
        const char* rwo;
        const char* size;
        const char* cup;
        int sample;
    };
    // The padded "34 " and "B " must come out as 34B. M asks for 0 samples, R2 is another RWO of
    // the same WO, and W7 is another WO, so each tests a different filter.
    const View view[] = {{"W1", "R1", "S  ", "", 10}, {"W1", "R1", "M", "", 0}, {"W1", "R1", "34 ", "B ", 4},
                         {"W1", "R2", "S", "", 6},     {"W7", "R1", "S", "", 9}};
    // The four-string arg call fills %1 to %4 in one pass, and the second call then fills %5 with
    // the number.
    for (const View& v : view)
        execMaker(QStringLiteral("insert into view_woc_rwo (projectno, workorderno, customerstyleno, colorcode, rwo, "
                                 "custsize, custcup, sampleqty) values ('CUS1P1', '%1', 'ST-1', '01', '%2', '%3', '%4', %5)")
                      .arg(v.job, v.rwo, v.size, v.cup)
                      .arg(v.sample));
    run("update tbl_lwo_sample set s_sp = 3, aq_sp = 2 where pline = 'TL01' and seq = 1 and psiz = 'S'");
    addUser("U1", {});
    as("U1");
    Tfrmqn_sample* f = openSamples();
    ASSERT_TRUE(f);
    f->Query1->Locate("did", 1);
    click(f, "BitBtn2");
    Tfrmrwosampleqty* c = frmrwosampleqty.get();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->windowTitle(), "Sample Qty Checking");
    auto rowsOf = [](ClientDataSet* q) {
        QStringList out;
        for (q->First(); !q->Eof(); q->Next())
            out << QStringLiteral("%1 %2 %3 %4/%5")
                       .arg(q->FieldByName("j2_job")->AsString(), q->FieldByName("rwo")->AsString(),
                            q->FieldByName("psiz")->AsString(), q->FieldByName("sample")->AsString(),
                            q->FieldByName("fsample")->AsString());
        return out;
    };
    // The order is part of this check, as the list is not sorted first. S shows 3 + 2 = 5
    // finished, while 34B has no deductions.
    EXPECT_EQ(rowsOf(c->Query1), (QStringList{"W1 R1 34B 4/0", "W1 R1 S 10/5"}));
    EXPECT_EQ(formCtl<QLineEdit>(c, "Edit1")->text(), "CUS1P1");
    EXPECT_EQ(formCtl<QLineEdit>(c, "Edit2")->text(), "W1");
    EXPECT_EQ(formCtl<QLineEdit>(c, "Edit3")->text(), "01");
    const QDateTime first = c->lastStamp();

    // By the filter boxes: every line of the WO, quantity 0 included; Enter runs it.
    formCtl<QLineEdit>(c, "Edit1")->clear();
    // With project and colour emptied, only the WO box narrows the next run.
    formCtl<QLineEdit>(c, "Edit3")->clear();
    QLineEdit* wo = formCtl<QLineEdit>(c, "Edit2");
    wo->clear();
    c->show();
    wo->setFocus();
    // Typed in lower case on purpose: the box must turn it into W1, the form the view holds.
    QTest::keyClicks(wo, "w1");
    EXPECT_EQ(wo->text(), "W1");
    QTest::keyClick(wo, Qt::Key_Return);
    QStringList all = rowsOf(c->Query1);
    all.sort();
    // R2 shows 0 finished, since the deductions of size S belong to R1. W7 stays out because of
    // the WO filter.
    EXPECT_EQ(all, (QStringList{"W1 R1 34B 4/0", "W1 R1 M 0/0", "W1 R1 S 10/5", "W1 R2 S 6/0"}));
    EXPECT_NE(c->lastStamp(), first);
    // The new run takes its own stamp and leaves the two lines of the first run in the table.
    EXPECT_EQ(value("select count(*) from tbl_rwo_sample where tm = :x1", {first}).toInt(), 2);

    // Exported to the chosen file and read back.
    const QString file = QDir(UiTestUtil::screenshotDir()).filePath("sample_check.xlsx");
    // A file left by an earlier run could otherwise satisfy the read-back.
    QFile::remove(file);
    // The path has to be queued before the click, which uses it as the answer to the file prompt.
    MessageService::pushText(file);
    click(c, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "succeeded!");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(file));
    QStringList cells;
    for (const char* ref : {"A1", "F1", "H1", "B2", "F2", "G2"})
        cells << x.text(ref);
    EXPECT_EQ(cells, (QStringList{"Project #", "Size", "Finished Sample Qty", "W1", "34B", "4"}));
    QStringList lines;
    // Row 1 holds the headings, so the four lines of the list fill rows 2 to 5.
    for (int r = 2; r <= 5; ++r)
        lines << QStringLiteral("%1 %2 %3/%4").arg(x.text(QStringLiteral("E%1").arg(r)), x.text(QStringLiteral("F%1").arg(r)),
                                                   x.text(QStringLiteral("G%1").arg(r)), x.text(QStringLiteral("H%1").arg(r)));
    lines.sort();
    EXPECT_EQ(lines, (QStringList{"R1 34B 4/0", "R1 M 0/0", "R1 S 10/5", "R2 S 6/0"}));
}

} // namespace samplecheck_tests
