// Ex-factory rounds: the delivery notice, manifest and time saved with the
// date on every size row and loaded with the round; the pick lists (notices
// of the QN's RWO colour, manifests of the line's plant); the boxes count as
// unsaved work.
#include "tests/stages/stagefixture.h"

#include <QComboBox>
#include <QTimeEdit>

namespace exfty_tests {
using namespace stagetest;

// Each test reaches the ex-factory dialog through the summary's own column button, so launching
// and loading are exercised along with what is asserted. The helpers seed delivery notices and
// manifests and read the combo boxes back.
class ExftyTest : public StageTest {
protected:
    // The pointer belongs to the global form variable and is null when the press opened nothing.
    // EXPECT is used because a fatal assertion cannot stand in a function returning a value, so
    // callers assert on the result before using it.
    Tfrmtransit4* openExfty()
    {
        Tfrmlwo* f = open();
        press(f, title("Flow 4", "Ex-fty"));
        EXPECT_TRUE(frmtransit4);
        return frmtransit4.get();
    }
    // Notices and manifests under keys of their own (seq from 9001).
    void notice(int seq, const char* kesto, const char* status, const char* plant, const char* rwo = "R1")
    {
        run("insert into tbl_kesto_m (seq, kesto, status, tplant) values (:x1, :x2, :x3, :x4)",
            {9000 + seq, QString::fromLatin1(kesto), QString::fromLatin1(status), QString::fromLatin1(plant)});
        // Job and colour are fixed, so rwo is the only part of this row a test can vary to make a
        // notice miss the QN.
        run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol) values (:x1, 1, 'CUS1P1', 'W1', :x2, '01')",
            {9000 + seq, QString::fromLatin1(rwo)});
    }
    void manifest(int seq, const char* kesto, const char* voyn)
    {
        // The same seq as in notice() ties the manifest to one notice row; kesto alone would not,
        // since a test may store one kesto for several plants.
        run("insert into tbl_kesto_voyage_m (seq, kesto, voyn) values (:x1, :x2, :x3)",
            {9000 + seq, QString::fromLatin1(kesto), QString::fromLatin1(voyn)});
    }
    static QStringList items(QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        // Sorted, so the expected lists do not depend on the order the boxes were filled in.
        l.sort();
        return l;
    }
    static void enter(Tfrmtransit4* d, QComboBox* box)
    {
        d->show();
        QApplication::setActiveWindow(d);
        // Focus is parked on the date box first so that the target box really gains focus, even
        // when it already had it. The window must be active, as Qt delivers focus only there.
        dateBox(d)->setFocus();
        box->setFocus();
        QApplication::processEvents();
    }
};

TEST_F(ExftyTest, RoundCarriesNoticeManifestAndTime)
{
    // All size rows hold 50 pieces in the earlier stages, well above the 20 and 5 typed below.
    run("update tbl_lwo set tq1 = 50, ttq1 = 50, tsqty = 50, pq1 = 50, fq1 = 50 where pline = 'TL01'");
    Tfrmtransit4* d = openExfty();
    ASSERT_TRUE(d);
    // A round never saved: empty boxes, midnight.
    EXPECT_TRUE(dateBox(d)->isEmpty());
    EXPECT_EQ(d->Edit1->currentText(), "");
    EXPECT_EQ(d->TimeEdit1->time(), QTime(0, 0));
    // Two steps lead from round 1 to round 3, hence the columns ending in 3 further down.
    click(d, "BitBtn2");
    click(d, "BitBtn2");
    type(d, 0, 7, "20");
    type(d, 2, 7, "5");
    dateBox(d)->setDate2(QDate(2026, 8, 3));
    // The apostrophe shows that the text survives the save unchanged and does not end an SQL
    // literal.
    d->Edit1->setEditText("K-1'A");
    d->Edit2->setEditText("M7");
    d->TimeEdit1->setTime(QTime(14, 5, 9));
    click(d, "BitBtn3");
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    EXPECT_EQ(d->marker(), "Save");
    const QDate day(2026, 8, 3);
    // Quantities were typed on the first and third lines only, yet the round's date, notice,
    // manifest and time must stand on all three rows.
    EXPECT_EQ(column("ted3"), thrice("2026-08-03"));
    EXPECT_EQ(column("ekesto3"), thrice("K-1'A"));
    EXPECT_EQ(column("bcn3"), thrice("M7"));
    EXPECT_EQ(column("etm3"), thrice("14:05:09.000"));
    EXPECT_EQ(column("eq3"), QStringList({"20", "", "5"}));

    // Stepping away drops unsaved box values; stepping back loads the round.
    click(d, "BitBtn2");
    EXPECT_EQ(d->Edit1->currentText(), "");
    d->Edit1->setEditText("LOST");
    click(d, "BitBtn1");
    EXPECT_EQ(d->Edit1->currentText(), "K-1'A");
    EXPECT_EQ(d->Edit2->currentText(), "M7");
    EXPECT_EQ(d->TimeEdit1->time(), QTime(14, 5, 9));
    EXPECT_EQ(dateBox(d)->Date(), day);

    // Round 15 is the last.
    for (int i = 0; i < 12; ++i)
        click(d, "BitBtn2");
    // Twelve more steps from round 3 give 3 + 12 = 15.
    EXPECT_EQ(caption(d), "The fifteenth time");
    EXPECT_FALSE(button(d, "BitBtn2")->isEnabled());
}

// Changing any of the four boxes is unsaved work: closing asks for a save.
TEST_F(ExftyTest, TypingInTheBoxesArmsTheCloseGuard)
{
    for (const char* box : {"DateEdit1", "TimeEdit1", "Edit1", "Edit2"}) {
        SCOPED_TRACE(box);
        Tfrmtransit4* d = openExfty();
        ASSERT_TRUE(d);
        // Later passes open a round that already holds what earlier passes saved, so an empty
        // marker also shows that loading is not taken for typing.
        EXPECT_EQ(d->marker(), "");
        const QString b = QString::fromLatin1(box);
        // Each value differs from what the box held before; setting an equal value would signal no
        // change and leave the marker empty.
        if (b == "DateEdit1")
            dateBox(d)->setDate2(QDate(2026, 1, 2));
        else if (b == "TimeEdit1")
            d->TimeEdit1->setTime(QTime(8, 0));
        else
            formCtl<QComboBox>(d, box)->setEditText("X1");
        EXPECT_EQ(d->marker(), "Edit");
        d->Close();
        UiTestUtil::flushEvents();
        EXPECT_TRUE(frmtransit4);
        EXPECT_EQ(MessageService::last().text, "Please save data!");
        // The save replaces the "Edit" marker, which is what lets the second close through.
        click(d, "BitBtn3");
        d->Close();
        UiTestUtil::flushEvents();
        EXPECT_FALSE(frmtransit4);
        frmlwo->Close();
        UiTestUtil::flushEvents();
    }
}

TEST_F(ExftyTest, NoticeListFollowsTheRwoAndManifestListThePlant)
{
    // Of these four only KN-GG and KN-SL may be offered: KN-ACTED drops out by its status 6,
    // KN-OTHER-RWO by its rwo R9.
    notice(1, "KN-GG", "3", "GG");
    notice(2, "KN-ACTED", "6", "GG");
    notice(3, "KN-OTHER-RWO", "3", "GG", "R9");
    notice(4, "KN-SL", "2", "SL");
    manifest(1, "KN-GG", "V-GG");
    manifest(4, "KN-SL", "V-SL");
    // Seq 9005 and 9006 repeat the kesto KN-GG under other plants without a tbl_kesto_rwo row, so
    // they widen the manifest choice but add no notice.
    run("insert into tbl_kesto_m (seq, kesto, status, tplant) values (9005, 'KN-GG', '3', 'RX')");
    manifest(5, "KN-GG", "V-RX");
    run("insert into tbl_kesto_m (seq, kesto, status, tplant) values (9006, 'KN-GG', '3', 'KB')");
    manifest(6, "KN-GG", "V-KB");

    struct Case {
        const char* plant;
        const char* typed;
        QStringList manifests;
    };
    // Line plant GG also takes the manifest stored under RX, and SC takes the one under SL, while
    // KB takes only its own. A notice without a manifest for the plant, or no notice at all, gives
    // an empty list.
    const Case cases[] = {
        {"GG", "KN-GG", {"V-GG", "V-RX"}},
        {"SC", "KN-SL", {"V-SL"}},
        {"KB", "KN-GG", {"V-KB"}},
        {"KB", "KN-SL", {}},
        {"GG", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.plant, c.typed).toStdString());
        run("update tblline set tplant = :x1 where pline = 'TL01'", {QString::fromLatin1(c.plant)});
        Tfrmtransit4* d = openExfty();
        ASSERT_TRUE(d);
        enter(d, d->Edit1);
        // The same two notices are expected for every line plant, so the plant narrows the
        // manifests only.
        EXPECT_EQ(items(d->Edit1), QStringList({"KN-GG", "KN-SL"}));
        d->Edit1->setEditText(QString::fromLatin1(c.typed));
        enter(d, d->Edit2);
        EXPECT_EQ(items(d->Edit2), c.manifests);
        EXPECT_EQ(d->Edit1->currentText(), c.typed);
        // The typed notice counts as unsaved work and would hold the dialog open, so the pass ends
        // by closing the summary, which takes its dialogs along.
        frmlwo->Close();
        UiTestUtil::flushEvents();
    }
}

} // namespace exfty_tests
