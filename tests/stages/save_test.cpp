// Saving a round: the date goes on every size row of the QN, typed
// quantities are posted through the summary's row save, the edit marker and
// the close guard; the right to type is read per key; the Transit 2 date rule.
#include "tests/stages/stagefixture.h"

#include "transit/stages/Tfrmbundle.h"
#include "transit/stages/Tfrmtransit.h"
#include "transit/stages/Tfrmtransit2.h"

namespace save_tests {
using namespace stagetest;

class SaveTest : public StageTest {};

TEST_F(SaveTest, SaveWritesTheRoundsDateOnEverySizeRow)
{
    struct Case {
        const char* name;
        const char* flow;
        const char* stage;
        int zodas;          // presses of "Zoda" before saving
        const char* field;  // the date column written
        QDate date;         // invalid: an empty date box
    };
    const Case cases[] = {
        {"Transit 1 round 3", "Flow 1", "T1", 2, "ttd3", QDate(2026, 2, 3)},
        {"Picked round 20", "Flow 1", "Picked", 19, "tdt20", QDate(2026, 2, 20)},
        {"Transit 3 round 19", "Flow 3", "Carton Packed (cP)", 18, "fdt19", QDate(2026, 3, 19)},
        {"Invoiced round 15", "Flow 4", "Invoice", 14, "idt15", QDate(2026, 4, 15)},
        {"Transit 2 empty date box", "Flow 2", "T2", 0, "pdt1", QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(QStringLiteral("update tbl_lwo set %1 = null where pline = 'TL01'").arg(QString::fromLatin1(c.field)));
        Tfrmlwo* f = open();
        press(f, title(c.flow, c.stage));
        StageDialog* d = openStageDialog();
        ASSERT_TRUE(d);
        for (int i = 0; i < c.zodas; ++i)
            click(d, "BitBtn2");
        dateBox(d)->setDate2(c.date);
        click(d, "BitBtn3");
        EXPECT_EQ(d->marker(), "Save");
        const QDate expected = c.date.isValid() ? c.date : QDate(1899, 12, 30);
        EXPECT_EQ(column(QString::fromLatin1(c.field)), thrice(expected.toString(Qt::ISODate)));
        // Read back as the round's date (the zero date as an empty box).
        dateBox(d)->setDate2(QDate(2000, 1, 1));
        click(d, "BitBtn1");
        click(d, "BitBtn2");
        if (c.zodas == 0) {
            click(d, "BitBtn1");
        }
        ASSERT_EQ(d->round(), c.zodas + 1);
        if (c.date.isValid()) {
            EXPECT_EQ(dateBox(d)->Date(), c.date);
        } else {
            EXPECT_TRUE(dateBox(d)->isEmpty());
        }
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
        f->Close();
        UiTestUtil::flushEvents();
    }
}

// Typed quantities make the marker "Edit" (from the second key on), which
// keeps the dialog open until a save; the save posts the row first.
TEST_F(SaveTest, CloseGuardHoldsTypedQuantitiesUntilSaved)
{
    Tfrmlwo* f = open();
    press(f, title("Flow 1", "Picked"));
    StageDialog* d = frmbundle.get();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->marker(), "");
    type(d, 1, 2, "4");
    EXPECT_EQ(d->marker(), "");
    type(d, 1, 2, "2");
    EXPECT_EQ(d->marker(), "Edit");
    d->Close();
    UiTestUtil::flushEvents();
    ASSERT_TRUE(frmbundle);
    EXPECT_EQ(MessageService::last().text, "Please save data!");

    dateBox(d)->setDate2(QDate(2026, 1, 9));
    click(d, "BitBtn3");
    EXPECT_EQ(d->marker(), "Save");
    EXPECT_EQ(row(2).value("tq1").toInt(), 42);
    EXPECT_EQ(row(2).value("tqty").toInt(), 42);
    EXPECT_EQ(column("tdt1"), thrice("2026-01-09"));
    d->Close();
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmbundle);
}

// A save the database refuses shows "Can not save!" and keeps the marker, so
// the unsaved work still holds the dialog open.
TEST_F(SaveTest, AFailedSaveKeepsTheMarker)
{
    run("create exception e_no_t1_date 'no T1 date'");
    run("create trigger tbl_lwo_no_t1_date for tbl_lwo before update as begin "
        "if (new.ttd1 is distinct from old.ttd1) then exception e_no_t1_date; end");
    run("update tbl_lwo set tq1 = 50 where pline = 'TL01'");
    Tfrmlwo* f = open();
    press(f, title("Flow 1", "T1"));
    StageDialog* d = frmtransit.get();
    ASSERT_TRUE(d);
    type(d, 0, 2, "12");
    EXPECT_EQ(d->marker(), "Edit");
    dateBox(d)->setDate2(QDate(2026, 1, 9));
    click(d, "BitBtn3");
    EXPECT_EQ(MessageService::last().text, "Can not save!");
    EXPECT_EQ(d->marker(), "Edit");
    EXPECT_EQ(row(1).value("ttq1").toInt(), 12) << "the quantity was posted before the date";
    EXPECT_EQ(column("ttd1"), thrice(""));
    d->Close();
    UiTestUtil::flushEvents();
    EXPECT_TRUE(frmtransit);
    EXPECT_EQ(MessageService::last().text, "Please save data!");
    // Closing the summary closes its dialogs, unsaved or not.
    f->Close();
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmtransit);
}

// The right to type is read on every key: without it nothing is typed.
TEST_F(SaveTest, KeysNeedTheStagesRight)
{
    struct Case {
        const char* name;
        QStringList rights;
        const char* typed;
    };
    const Case cases[] = {
        {"without r22", {"r18"}, ""},
        {"with r22", {"r18", "r22"}, "7"},
    };
    run("update tbl_lwo set tq1 = 50 where pline = 'TL01'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("delete from tbluser where usr = 'TUSER'");
        signOnWith(c.rights);
        Tfrmlwo* f = open();
        press(f, title("Flow 1", "T1"));
        StageDialog* d = frmtransit.get();
        ASSERT_TRUE(d);
        type(d, 0, 2, "7");
        commit(d);
        EXPECT_EQ(grid(d)->cellText(0, 2), c.typed);
        f->Close();
        UiTestUtil::flushEvents();
    }
}

// The picked dialog's grid keeps the ledger's size lines: Down on the last
// line appends nothing, Ctrl+Delete removes nothing and says why; the grid,
// its footer and the stored ledger keep all three lines.
TEST_F(SaveTest, PickedGridNeitherAppendsNorDeletesSizeLines)
{
    run("update tbl_lwo set tq1 = 10 * did where pline = 'TL01'");
    Tfrmlwo* f = open();
    press(f, title("Flow 1", "Picked"));
    StageDialog* d = frmbundle.get();
    ASSERT_TRUE(d);
    DataGrid* g = grid(d);
    const QString footer = g->footerText(2);
    EXPECT_EQ(footer, "60");
    EXPECT_FALSE(g->allowAppend());
    EXPECT_FALSE(g->allowDelete());

    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* message;   // empty: none
    };
    const Case cases[] = {
        {"Down on the last line", Qt::Key_Down, Qt::NoModifier, ""},
        {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier,
         "The size lines are kept by the ledger: a line cannot be deleted here."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d->show();
        QApplication::setActiveWindow(d);
        g->setFocus();
        g->setCurrentIndex(g->model()->index(2, 2));
        MessageService::clear();
        MessageService::setDefaultAnswer(mrOk);
        QTest::keyClick(keyTarget(g), c.key, c.mods);
        UiTestUtil::flushEvents();
        EXPECT_EQ(MessageService::count() ? MessageService::last().text : QString(), QString::fromUtf8(c.message));
        EXPECT_EQ(f->Query1->State(), DataSetState::Browse);
        EXPECT_EQ(f->Query1->RecordCount(), 3);
        EXPECT_EQ(g->model()->rowCount(), 3);
        EXPECT_EQ(g->footerText(2), footer);
        EXPECT_EQ(column("tq1"), QStringList({"10", "20", "30"}));
    }
}

// Transit 2's save: a date before the QN's sewing start is refused when the
// QN's AL workshop mark holds "s" or "x"; the quantities are saved anyway.
TEST_F(SaveTest, TransitTwoDateRule)
{
    struct Case {
        const char* name;
        const char* cfksrq;   // nullptr: empty
        const char* flag31a;  // nullptr: empty
        QDate date;           // invalid: an empty date box
        bool written;
    };
    const QDate start(2026, 6, 10);
    const Case cases[] = {
        {"no start date", nullptr, "s", QDate(2026, 6, 1), true},
        {"no mark", "2026-06-10", nullptr, QDate(2026, 6, 1), true},
        {"other letters only", "2026-06-10", "SXab", QDate(2026, 6, 1), true},
        {"s, same day", "2026-06-10", "s", start, true},
        {"x, later", "2026-06-10", "ax", QDate(2026, 6, 11), true},
        {"s, day before", "2026-06-10", "s", QDate(2026, 6, 9), false},
        {"x, empty date box", "2026-06-10", "x", QDate(), false},
    };
    run("update tbl_lwo set tq1 = 50, ttq1 = 50 where pline = 'TL01'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("update tbl_lwo set pdt4 = null where pline = 'TL01'");
        run("update tblshedule set cfksrq = :x1, flag31a = :x2 where pline = 'TL01' and seq = 1",
            {c.cfksrq ? QVariant(QDate::fromString(QString::fromLatin1(c.cfksrq), Qt::ISODate)) : QVariant(),
             c.flag31a ? QVariant(QString::fromLatin1(c.flag31a)) : QVariant()});
        MessageService::clear();
        Tfrmlwo* f = open();
        press(f, title("Flow 2", "Simply Packed (GX sP)"));
        StageDialog* d = frmtransit2.get();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Caption(), "QN - Transit 2");
        for (int i = 0; i < 3; ++i)
            click(d, "BitBtn2");
        dateBox(d)->setDate2(c.date);
        click(d, "BitBtn3");
        const QString stored = column("pdt4").value(2);
        if (c.written) {
            EXPECT_EQ(stored, (c.date.isValid() ? c.date : QDate(1899, 12, 30)).toString(Qt::ISODate));
            EXPECT_EQ(d->marker(), "Save");
            EXPECT_EQ(MessageService::count(), 0);
        } else {
            EXPECT_EQ(stored, "");
            EXPECT_EQ(MessageService::last().text, "Transit date can not be earlier than SW start date!");
            EXPECT_EQ(d->marker(), "");
        }
        f->Close();
        UiTestUtil::flushEvents();
    }
}

} // namespace save_tests
