// The notice form through its controls: creating and opening notices by
// number in both ranges, the stage label, adding and removing RWO lines by
// status and rights, the size page with its QN blocks and the typed-quantity
// check, deleting a notice.
#include "tests/delivery/kestoform.h"

#include <QApplication>
#include <iostream>

namespace kestoform_tests {
using namespace kestotest;

// Adds no notices of its own, so numbering starts at the bottom of both ranges.
class KestoFormCreate : public KestoFormTest {};

TEST_F(KestoFormCreate, NumbersPerRangeAndPlantsAsTyped)
{
    signOnWith({"r52"});
    open();
    struct Case { const char* plant; const char* number; int seq; const char* storedPlant; };
    // The cases build on each other. Each new notice takes the next seq of its range: KB counts
    // from 160000, while SL and RX share the range that starts at 1, which is why RX gets 3 after
    // the two SL notices.
    const Case cases[] = {
        {"KB", "KB-001", 160000, "KB"},   // empty KB range
        {"SL", "SL-001", 1, "SL"},        // empty range below it
        {"QuorinSL", "SL-002", 2, "SL"},  // read as SL
        {"KB", "KB-002", 160001, "KB"},
        {"RX", "SL-001", 3, "RX"},        // the same number in another plant is another notice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        enter(QString::fromLatin1(c.plant), QString::fromLatin1(c.number));
        EXPECT_EQ(f->noticeSeq(), c.seq);
        EXPECT_EQ(value("select tplant || '/' || kesto || '/' || status from tbl_kesto_m where seq = :x1", {c.seq}).toString(),
                  QStringLiteral("%1/%2/0").arg(QLatin1String(c.storedPlant), QLatin1String(c.number)));
        // A new notice has no stage text yet, so the label stays blank although the status is 0.
        EXPECT_EQ(ctl<QLabel>("Label8")->text(), QString());
    }
    // An existing number opens its notice and inserts nothing.
    enter(QStringLiteral("QuorinSL"), QStringLiteral("sl-001"));
    // The longer plant text is read as SL and the number matches in lower case. RX also has an
    // SL-001, with seq 3, so the plant must take part in the search.
    EXPECT_EQ(f->noticeSeq(), 1);
    EXPECT_EQ(num("select count(*) from tbl_kesto_m"), 5);
    EXPECT_TRUE(ctl<QTabWidget>("PageControl1")->isTabVisible(1));
}

TEST_F(KestoFormCreate, CreatingNeedsPreparationsRightAndStopsBeforeTheKbRange)
{
    signOnWith({});
    open();
    enter(QStringLiteral("SL"), QStringLiteral("N-1"));
    EXPECT_EQ(MessageService::last().text, QStringLiteral("You have no right!"));
    EXPECT_EQ(num("select count(*) from tbl_kesto_m"), 0);

    // The form stays open while the rights change. The next entry gets past the rights check, so
    // the right is read when a notice is created and not when the form opens.
    signOnWith({"r52"});
    // With 159999 taken, the next number would be 160000, the first of the KB range, so the form
    // has to refuse.
    notice(159999, QStringLiteral("LAST"), QStringLiteral("SL"));
    enter(QStringLiteral("SL"), QStringLiteral("N-2"));
    EXPECT_EQ(MessageService::last().text, QStringLiteral("The Kesto numbers below 160000 are used up!"));
    // Just the seeded notice is there; the refused one left no row.
    EXPECT_EQ(num("select count(*) from tbl_kesto_m"), 1);
}

TEST_F(KestoFormCreate, StageLabelShowsStageTextAndVersion)
{
    struct Case { const char* status; const char* stt; const char* ver; const char* label; };
    // The label joins a stage number, the stage text and the version. Status 01 has no stage
    // number, which leaves the leading dash, and an empty stage text drops the whole first part,
    // as with status 4. A null version means the notice has no manifest row.
    const Case cases[] = {
        {"0", "Kesto apply", nullptr, "1 - Kesto apply"},
        {"01", "Kesto apply", nullptr, " - Kesto apply"},
        {"20", "Kesto manifest confirmation", "2", "3.3 - Kesto manifest confirmation      Version: 2"},
        {"4", "", "1", "Version: 1"},
        {"6", "Kesto acted", nullptr, "5.2 - Kesto acted"},
    };
    signOnWith({"r52"});
    open();
    int seq = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        ++seq;
        // The notice is stored before its number is entered, so entering it opens this row and its
        // stage text instead of creating a new one.
        run("insert into tbl_kesto_m (seq, kesto, tplant, status, stt) values (:x1, :x2, 'SL', :x3, :x4)",
            {seq, QStringLiteral("L-%1").arg(seq), c.status, c.stt});
        if (c.ver)
            run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, ver) values (:x1, 1, '1', :x2)", {seq, c.ver});
        enter(QStringLiteral("SL"), QStringLiteral("L-%1").arg(seq));
        EXPECT_EQ(ctl<QLabel>("Label8")->text(), QString::fromLatin1(c.label));
    }
}

// Adding and removing lines: command x status x rights.
class KestoFormLines : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        threeQns();
        // threeQns() puts the RWO on all three notices. It is taken off again so that each test
        // decides which lines a notice has.
        run("delete from tbl_kesto_rwo");
        // A second RWO without sizes or QNs gives the outstanding list a second row.
        run("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, qty, tplant) "
            "values ('SO1', 1, 'CUS1P1', 'W1', 'R2', '01', 80, 'SL')");
    }
};

TEST_F(KestoFormLines, AddRemoveAndRemoveAllByStatusAndRights)
{
    struct Case {
        const char* what;     // ">", "<", "<<", "R" (hidden Remove RWO)
        const char* status;
        QStringList rights;
        int linesAfter;       // starting from 2 lines (none for ">")
    };
    // Adding needs r52 and is closed at status 20 even with r62. Removing one line needs r52, and
    // from status 1 on r62 as well; r62 alone is not enough at status 0. Removing all lines works
    // at 01 but not at 1, whatever the rights. The hidden command at status 6 asks for r62 and
    // does not accept r52.
    const Case cases[] = {
        {">", "0", {"r52"}, 1},
        {">", "2", {"r52"}, 1},
        {">", "20", {"r52", "r62"}, 0},
        {">", "0", {}, 0},
        {"<", "0", {"r52"}, 1},
        {"<", "1", {"r52"}, 2},
        {"<", "1", {"r52", "r62"}, 1},
        {"<", "0", {"r62"}, 2},
        {"<<", "01", {"r52"}, 0},
        {"<<", "1", {"r52", "r62"}, 2},
        {"R", "6", {"r62"}, 1},
        {"R", "6", {"r52"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 at %2 with %3").arg(QLatin1String(c.what), QLatin1String(c.status), c.rights.join(',')).toStdString());
        // Every case starts afresh, as the one before may have added or removed lines.
        run("delete from tbl_kesto_rwo");
        run("update tbl_kesto_m set status = :x1 where seq = 1", {c.status});
        if (QLatin1String(c.what) != QLatin1String(">")) {
            line(1, 1);
            line(1, 2, QStringLiteral("R2"));
        }
        signOnWith(c.rights);
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
        // The answer is queued before the click, because the question comes up while the click is
        // being handled.
        MessageService::pushAnswer(mrOk);
        const QString w = QString::fromLatin1(c.what);
        if (w == QLatin1String(">"))
            click("SpeedButton1");
        else if (w == QLatin1String("<"))
            click("SpeedButton2");
        else if (w == QLatin1String("<<"))
            click("SpeedButton3");
        else
            shortcut(Qt::Key_R);
        EXPECT_EQ(num("select count(*) from tbl_kesto_rwo where seq = 1"), c.linesAfter);
        MessageService::clear();
        // Closes the form so that the next case opens it under its own status and rights.
        UiTestUtil::closeAllForms();
    }
}

TEST_F(KestoFormLines, AddTakesTheCurrentOutstandingRwoOnceAndMovesOn)
{
    signOnWith({"r52"});
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    ASSERT_TRUE(f->Query4->Active());
    // R1 and R2 both wait in plant SL, and neither is on a notice yet.
    EXPECT_EQ(f->Query4->RecordCount(), 2);
    // Each click takes the current row and moves to the next: the first adds R1, the second R2.
    click("SpeedButton1");
    click("SpeedButton1");
    click("SpeedButton1");   // stands on the last row: already on the notice
    // The inner select sorts the rows first, so the joined text does not depend on the order in
    // which the database returns them.
    EXPECT_EQ(value("select list(dseq || rwo, ',') from (select * from tbl_kesto_rwo where seq = 1 order by dseq)").toString(),
              QStringLiteral("1R1,2R2"));
    EXPECT_EQ(value("select addusr from tbl_kesto_rwo where seq = 1 and dseq = 1").toString(), QStringLiteral("TUSER"));
    // The start date comes from fdt of the waiting-list row, which threeQns() sets to 2026-11-01.
    EXPECT_EQ(value("select fwdt from tbl_kesto_rwo where seq = 1 and dseq = 1").toDate(), QDate(2026, 11, 1));
    // After adding, the grid of the notice's lines stands on the newest line.
    EXPECT_EQ(f->Query2->FieldByName(QStringLiteral("dseq"))->AsInteger(), 2);
    // Removing the first line leaves the grid on the line numbered 1 no more: the last.
    MessageService::pushAnswer(mrOk);
    f->Query2->First();
    click("SpeedButton2");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Delete this RWO?"));
    // The remaining line keeps its number 2; lines are not renumbered after a removal.
    EXPECT_EQ(value("select list(dseq, ',') from tbl_kesto_rwo where seq = 1").toString(), QStringLiteral("2"));
}

// Project numbers, work orders and the other keys show whole in the
// outstanding list and the notice's lines; their dates carry the year.
TEST_F(KestoFormLines, KeyColumnsAndDatesWithTheirYearShowWhole)
{
    // Fourteen characters, against the six of the seeded project, to put the column width to the
    // test.
    const QString project = QStringLiteral("LEGD2601234567");
    run("update tbl_sop set fdt = '2025-11-11', exfty = '2026-01-15', ddt = '2026-01-20'");
    signOnWith({"r52"});
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    click("SpeedButton1");
    // The click stored the seeded project, so the long keys are written over the line afterwards.
    // Entering the number again makes the form load them.
    run("update tbl_kesto_rwo set j_no = :x1, j2_job = 'LEGD260123', fwdt = '2025-11-11' where seq = 1", {project});
    run("update tbl_kesto_outstanding set j_no = :x1, j2_job = 'LEGD260123'", {project});
    enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    for (const char* name : {"DBGridEh1", "DBGridEh2"}) {
        DataGrid* g = ctl<DataGrid>(name);
        // Without rows the loops below would check nothing and still pass.
        ASSERT_GT(g->model()->rowCount(), 0) << name;
        for (const char* field : {"j_no", "j2_job", "rwo", "acol", "fwdt", "exdt", "ddt"}) {
            // Columns are found by field name, so the check holds when their order changes. An
            // empty elided text means that the cell shows its content uncut.
            const int c = g->column(QString::fromLatin1(field)).index();
            for (int r = 0; r < g->model()->rowCount(); ++r)
                EXPECT_EQ(g->elidedCellText(r, c), "") << name << " " << field << " cut: " << g->cellText(r, c).toStdString();
        }
        const int fw = g->column(QStringLiteral("fwdt")).index();
        EXPECT_EQ(g->cellText(0, fw), QStringLiteral("2025-11-11")) << name;
        std::cout << name << ": Project No \"" << g->cellText(0, g->column(QStringLiteral("j_no")).index()).toStdString()
                  << "\", FW Start Date \"" << g->cellText(0, fw).toStdString() << "\"\n";
    }
    EXPECT_EQ(ctl<DataGrid>("DBGridEh2")->cellText(0, ctl<DataGrid>("DBGridEh2")->column(QStringLiteral("j_no")).index()),
              project);
}

TEST_F(KestoFormLines, DeleteTakesTheWholeNoticeOnlyInStatusZero)
{
    // Gives the notice a line, a manifest, size lines and the results of both procedures, so that
    // the delete has detail rows to take along.
    line(1, 1);
    run("insert into tbl_kesto_voyage_m (seq, seq1, voyn) values (1, 1, '1')");
    run("execute procedure sp_kesto_generate(1, 1)");
    run("execute procedure sp_kesto_updspqty(1)");
    signOnWith({"r52"});
    open();
    // The status is changed behind the open form, so the number is entered again to make the form
    // read it.
    run("update tbl_kesto_m set status = '1' where seq = 1");
    enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    click("BitBtn2");
    EXPECT_EQ(num("select count(*) from tbl_kesto_m where seq = 1"), 1);
    // At status 1 the button does nothing at all: it does not even ask.
    EXPECT_EQ(MessageService::count(), 0);
    run("update tbl_kesto_m set status = '0' where seq = 1");
    enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    MessageService::pushAnswer(mrOk);
    click("BitBtn2");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Want to delete this Kesto?"));
    for (const char* t : {"tbl_kesto_m", "tbl_kesto_rwo", "tbl_kesto_d", "tbl_kesto_h", "tbl_kesto_writeoff", "tbl_kesto_voyage_m"})
        EXPECT_EQ(num(QStringLiteral("select count(*) from %1 where seq = 1").arg(QLatin1String(t))), 0) << t;
    EXPECT_EQ(num("select count(*) from tbl_kesto_d where seq = 2"), 0);
    // Notices 2 and 3 stay.
    EXPECT_EQ(num("select count(*) from tbl_kesto_m"), 2);
    // With its notice gone the form has none open, so the query is closed.
    EXPECT_FALSE(f->Query1->Active());
}

// The size page of the three-QN RWO.
class KestoFormSizes : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        // No size lines are made here. The form makes those of notice 1 when its size page is
        // opened.
        threeQns();
    }
    // Types a quantity into the size grid key by key. Row 0 is size S, and column 2 is the typed
    // quantity.
    void typeSqty(int row, int qty)
    {
        DataGrid* g = ctl<DataGrid>("DBGridEh3");
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, 2));
        // Qt reports a focus widget only for the active window, so the form is made active before
        // the keys are sent.
        QApplication::setActiveWindow(f->window());
        // The first key opens an editor inside the grid, which then takes the focus. The receiver
        // is therefore looked up anew for each key: the focused child of the grid if there is one,
        // otherwise the grid.
        auto target = [g] {
            QWidget* w = QApplication::focusWidget();
            return w && g->isAncestorOf(w) ? w : static_cast<QWidget*>(g);
        };
        for (const QChar ch : QString::number(qty))
            QTest::keyClicks(target(), QString(ch));
        // Enter ends the cell edit and BitBtn1 is clicked after it; the tests look at the database
        // once both are done.
        QTest::keyClick(target(), Qt::Key_Return);
        click("BitBtn1");
    }
};

TEST_F(KestoFormSizes, QnBlocksTitledByTheSlotsAndTheOthersHidden)
{
    signOnWith({"r52"});
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    page(2);
    DataGrid* g = ctl<DataGrid>("DBGridEh3");
    EXPECT_EQ(ctl<QTabWidget>("PageControl1")->tabText(2), QStringLiteral("CUS1P1 - W1 - R1"));
    // Three leading columns, 25 QN blocks of seven columns and three trailing ones: 3 + 175 + 3 =
    // 181.
    EXPECT_EQ(g->columnCount(), 181);
    // Blocks start at columns 3, 10 and 17 and follow the slot order TL02, TL01, TL03, not the
    // order of the QN numbers. Column 23 is the last one of the third block.
    EXPECT_EQ(g->column(3).title(), QStringLiteral("QN-102|QN Qty"));
    EXPECT_EQ(g->column(10).title(), QStringLiteral("QN-101|QN Qty"));
    EXPECT_EQ(g->column(23).title(), QStringLiteral("QN-103|Ex-fty Qty"));
    int shown = 0;
    for (int c = 3; c < 178; ++c)
        shown += g->column(c).visible() ? 1 : 0;
    // Three QNs with seven columns each are visible. Column 24 would begin the fourth block and is
    // hidden.
    EXPECT_EQ(shown, 21);
    EXPECT_FALSE(g->column(24).visible());
    // One row per size, S and M.
    EXPECT_EQ(f->Query3->RecordCount(), 2);
    EXPECT_FALSE(g->isReadOnly());
}

TEST_F(KestoFormSizes, TypedQuantityIsCutBackToWhatTheOtherNoticesLeave)
{
    // Notice 2 takes 100 of the 300 pieces in size S, which leaves 200 for notice 1.
    run("execute procedure sp_kesto_generate(2, 1)");
    run("update tbl_kesto_d set sqty = 100 where seq = 2 and psiz = 'S'");
    signOnWith({"r52"});
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    page(2);
    typeSqty(0, 200);   // 200 + 100 = 300: accepted
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(sizeCol(1, "S", "sqty").toInt(), 200);
    // 201 + 100 = 301 is one more than the RWO has, so the message comes up and the stored
    // quantity is 200 again.
    typeSqty(0, 201);
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Kesto ttl Qty can not larger than RWO Qty!"));
    EXPECT_EQ(sizeCol(1, "S", "sqty").toInt(), 200);
}

TEST_F(KestoFormSizes, CopyTakesThePoQuantitiesWithTheCheck)
{
    // Notice 2 again holds 100 of size S, so that copying the full PO quantity runs into the
    // limit.
    run("execute procedure sp_kesto_generate(2, 1)");
    run("update tbl_kesto_d set sqty = 100 where seq = 2 and psiz = 'S'");
    run("update tbl_kesto_m set status = '2' where seq = 1");
    signOnWith({"r52"});
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    click("BitBtn5");   // page 0: nothing
    EXPECT_EQ(MessageService::count(), 0);
    page(2);
    MessageService::pushAnswer(mrYes);
    click("BitBtn5");
    // The question is looked up as the first message, because the quantity check can add its own
    // after it.
    EXPECT_EQ(MessageService::texts().first(), QStringLiteral("Copy data?"));
    // Size S would copy 300, but with the 100 of notice 2 that is too much, so it is cut to 200.
    // Nothing is taken from size M elsewhere, so its 200 stays whole.
    EXPECT_EQ(sizeCol(1, "S", "sqty").toInt(), 200);
    EXPECT_EQ(sizeCol(1, "M", "sqty").toInt(), 200);
    // Page 2 opened again: the shares follow the typed quantities.
    page(0);
    page(2);
    // The 200 pieces fill the slots in order: TL02 gives its 100, TL01 its 50, and TL03 the
    // remaining 50 of its 150.
    EXPECT_EQ(sizeCol(1, "S", "q1pqty").toInt(), 100);
    EXPECT_EQ(sizeCol(1, "S", "q2pqty").toInt(), 50);
    EXPECT_EQ(sizeCol(1, "S", "q3pqty").toInt(), 50);
}

TEST_F(KestoFormSizes, EditingClosesAtManifestConfirmationWithoutR62)
{
    struct Case { const char* status; QStringList rights; bool editable; };
    // Editing needs r52 in each case, and at status 20 also r62. The last case shows that r62 does
    // not replace r52, even at status 0.
    const Case cases[] = {
        {"2", {"r52"}, true},
        {"20", {"r52"}, false},
        {"20", {"r52", "r62"}, true},
        {"0", {"r62"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        run("update tbl_kesto_m set status = :x1 where seq = 1", {c.status});
        signOnWith(c.rights);
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
        page(2);
        EXPECT_EQ(!ctl<DataGrid>("DBGridEh3")->isReadOnly(), c.editable);
        // The form is closed after each case, so that the next one opens it with the new status
        // and rights.
        UiTestUtil::closeAllForms();
    }
}

} // namespace kestoform_tests
