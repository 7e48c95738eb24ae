// The quantity enquiry by project opened from the notice form (F11): detail
// and summary runs agree, a colour with a quote filters the rows and the
// notepad list, the export writes every row and says so only when written.
#include "tests/delivery/kestoform.h"

#include "delivery/enquiry/Tfrmkestoqty_enq.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"
#include "tests/common/xlsxreader.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

namespace enquiry_tests {
using namespace kestotest;

// Drives the quantity enquiry through its own widgets against rows the fixture puts in the
// database. SetUp fills two notices, signs on, opens the notice form on K-A and presses F11 in its
// grid, leaving the enquiry in e or null if none opened. The tests type filters and press buttons,
// then read Query1, the notepad list and the exported workbook. Filter text counts only once a run
// starts, so the tests set colour and mode first and press Enter in the project last.
class Enquiry : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        threeQns();
        for (int s : {1, 2})
            generate(s);
        typed(1, "S", 100);
        typed(1, "M", 40);
        typed(2, "S", 60);
        for (int s : {1, 2})
            generate(s);
        // A colour with a quote on notice 1, and write-off figures.
        run("insert into tbl_kesto_d (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, qty, sqty, shpd) "
            "values (1, 'CUS1P1', 'W1', 1, 'R1', 'O''B', 1, 'S', 70, 50, 45)");
        // Carries the same key values as the tbl_kesto_d row above, so the 3 written off shows up
        // on the O'B line.
        run("insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, spqty, writeoff) "
            "values (1, 'CUS1P1', 'W1', 1, 'R1', 'O''B', 1, 'S', 2, 3)");
        run("update tbl_lwo_dt set remarks = 'T1 note', aqlmemo = 'AQL note' where pline = 'TL01' and seq = 1");
        // Gives one QN the quoted colour, which is the single row the notepad test expects once it
        // filters by O'B.
        run("update tblshedule set acol = 'O''B' where pline = 'TL03'");
        signOnWith({"r52"});
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
        MessageService::clear();
        QTest::keyClick(ctl<DataGrid>("DBGridEh2"), Qt::Key_F11);
        UiTestUtil::flushEvents();
        e = frmkestoqty_enq.get();
        if (e) {
            // Qt gives keyboard focus only to widgets of the active window, so the enquiry is
            // activated before anything is typed into it.
            QApplication::setActiveWindow(e);
            UiTestUtil::flushEvents();
        }
    }
    // Replaces the whole text of a field by real clicks and keys, so the form's own handlers run.
    // An empty text just clears the field. With enter false no Return is sent, which lets a test
    // fill several filters before one run.
    void type(QLineEdit* w, const QString& text, bool enter = true)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        w->selectAll();
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, text);
        if (enter)
            QTest::keyClick(w, Qt::Key_Return);
        UiTestUtil::flushEvents();
    }
    void choose(int index)
    {
        QTest::mouseClick(e->xh1->button(index), Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    // Column sums of the shown rows.
    QMap<QString, int> sums()
    {
        // Keys appear as rows are read, so a query without rows gives an empty map rather than
        // zeros. The walk leaves the cursor at the end of Query1.
        QMap<QString, int> out;
        ClientDataSet& q = *e->Query1;
        for (q.First(); !q.Eof(); q.Next())
            for (const char* c : {"rqty", "pqty", "eqty", "diff", "diff1", "spqty", "writeoff"})
                out[QLatin1String(c)] += q.FieldByName(QLatin1String(c))->AsInteger();
        return out;
    }
    Tfrmkestoqty_enq* e = nullptr;
};

TEST_F(Enquiry, DetailAndSummaryAgreeAndTheColourFilters)
{
    ASSERT_TRUE(e);
    struct Case {
        const char* colour;
        int mode;    // 0 detail, 1 summary
        int rows;
    };
    // The summary run comes first and its totals become the reference for the detail run: 3 rows
    // against 5, with the same sums.
    const Case cases[] = {{"", 1, 3}, {"", 0, 5}, {"O'B", 0, 1}, {"O'B", 1, 1}};
    QMap<QString, int> all;
    std::printf("  colour mode rows  RWO  Kesto  Ex-fty  diff  diff1  sample  w/o\n");
    for (const Case& k : cases) {
        type(e->Edit2, QString::fromLatin1(k.colour), false);
        choose(k.mode);
        type(e->Edit1, QStringLiteral("CUS1"));
        const QMap<QString, int> s = sums();
        std::printf("  %-6s %4d %4d %4d %6d %7d %5d %6d %7d %4d\n", k.colour, k.mode, e->Query1->RecordCount(),
                    s["rqty"], s["pqty"], s["eqty"], s["diff"], s["diff1"], s["spqty"], s["writeoff"]);
        EXPECT_EQ(e->Query1->RecordCount(), k.rows) << k.colour << k.mode;
        if (*k.colour == 0) {
            // Only the runs without a colour are compared, as a filtered run rightly has smaller
            // totals.
            if (all.isEmpty())
                all = s;
            else
                EXPECT_EQ(s, all) << "detail and summary totals";
        }
        if (QLatin1String(k.colour) == QLatin1String("O'B")) {
            // The O'B row has qty 70, sqty 50 and shpd 45, so diff is 50 - 70 = -20 and diff1 is
            // 45 - 70 = -25.
            EXPECT_EQ(s["pqty"], 50);
            EXPECT_EQ(s["diff"], -20);
            EXPECT_EQ(s["diff1"], -25);
            EXPECT_EQ(s["writeoff"], 3);
        }
    }
    EXPECT_EQ(all["pqty"], 100 + 40 + 60 + 50);

    // A WO alone with Enter runs by WO; Detail/Summary then waits for a project.
    type(e->Edit2, QString(), false);
    // Colour and project are cleared without Enter, so the Enter on the WO below is what starts
    // the next run.
    type(e->Edit1, QString(), false);
    type(e->Edit3, QStringLiteral("W1"));
    EXPECT_EQ(e->Query1->RecordCount(), 3);
    // The mode was still summary from the last case. Detail gave 5 rows for the project, so a
    // count that stays at 3 shows the switch alone ran nothing.
    choose(0);
    EXPECT_EQ(e->Query1->RecordCount(), 3);
}

TEST_F(Enquiry, NotepadAndExport)
{
    ASSERT_TRUE(e);
    type(e->Edit1, QStringLiteral("CUS1P1"));
    // The notepad list of the project's QNs, then of the colour.
    for (auto [colour, rows] : {std::pair{"", 3}, {"O'B", 1}}) {
        type(e->Edit2, QString::fromLatin1(colour), false);
        QTest::mouseClick(formCtl<QPushButton>(e, "BitBtn2"), Qt::LeftButton);
        UiTestUtil::flushEvents();
        Tfrmenqnotepad* n = frmenqnotepad.get();
        ASSERT_TRUE(n);
        EXPECT_EQ(n->Query1->RecordCount(), rows) << colour;
        if (*colour == 0) {
            ASSERT_TRUE(n->Query1->Locate(QStringLiteral("pline"), QStringLiteral("TL01")));
            EXPECT_EQ(n->Query1->FieldByName(QStringLiteral("REMARKS"))->AsString(), QStringLiteral("T1 note"));
            EXPECT_EQ(n->Query1->FieldByName(QStringLiteral("AQLMARKS"))->AsString(), QStringLiteral("AQL note"));
        }
        n->close();
        UiTestUtil::flushEvents();
        // Closing the notepad does not reliably hand activation back, and the next pass types into
        // the enquiry again.
        QApplication::setActiveWindow(e);
    }
    // Export: cancelled writes and says nothing; a file gets every row.
    QTemporaryDir dir;
    // Old messages are dropped so that the check on the last text sees only what this export says.
    MessageService::clear();
    MessageService::pushText(std::nullopt);
    QTest::mouseClick(formCtl<QPushButton>(e, "BitBtn1"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_NE(MessageService::last().text, QStringLiteral("succeeded!"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    const QString file = dir.path() + QStringLiteral("/enq.xlsx");
    MessageService::pushText(file);
    QTest::mouseClick(formCtl<QPushButton>(e, "BitBtn1"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_EQ(MessageService::last().text, QStringLiteral("succeeded!"));
    XlsxReadBack x;
    ASSERT_TRUE(x.load(file));
    EXPECT_EQ(x.text(QStringLiteral("A1")), QStringLiteral("Project"));
    // One heading row plus the data rows is the least the sheet may hold; further rows are
    // allowed.
    EXPECT_GE(x.maxRow(), 1 + e->Query1->RecordCount());
}

} // namespace enquiry_tests
