// The notice selection's "Dead Stock" and "Logistics Cost": the written-off
// rows with their amounts, the six approval levels (each once; two approvers
// of one level at the same moment leave one id), the garment defect written
// back; the packing lines' shipped figures and costs written back.
#include "tests/delivery/kestofixture.h"

#include "delivery/dashboard/Tfrmselkesto.h"
#include "delivery/deadstock/Tfrmkesto_deadstock.h"
#include "delivery/logcost/Tfrmkestologcst.h"
#include "delivery/deliveryforms.h"
#include "delivery/writeoff/Tfrmkesto_defectnotepad.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace deadstock_tests {
using namespace kestotest;

// The tests share seeded notices and write-off rows, press the buttons of the real forms and then
// read the tables to see what was saved. The members s and d are plain pointers that nothing
// resets when the forms close, so after closeAllForms a test has to go through select or open
// again before it uses them.
class DeadStock : public KestoTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the notices and rows below are written through its
        // helpers.
        KestoTest::SetUp();
        registerDeliveryForms();
        notice(1, QStringLiteral("K-A"), QStringLiteral("SL"), QStringLiteral("6"));
        notice(2, QStringLiteral("K-B"), QStringLiteral("SL"), QStringLiteral("6"));
        // There is no where clause, so both notices get week 50, the week that select() later
        // filters on.
        run("update tbl_kesto_m set wk = 50, exfty = '2026-12-10', cust = 'TM'");
        struct Row { int seq; int did; const char* psiz; int writeoff; double upx; };
        // Notice 1 amounts to 4 * 12.5 + 0 + 2 * 20.125 = 90.25, with M as the row without a
        // write-off. Notice 2 is there to show that work on notice 1 leaves other notices alone.
        // Each row starts with a garment defect of 7, so a save that touches the wrong row, or
        // none, can be told from a correct one.
        for (const Row& r : {Row{1, 1, "S", 4, 12.5}, Row{1, 2, "M", 0, 12.5}, Row{1, 3, "L", 2, 20.125},
                             Row{2, 1, "S", 3, 1}})
            run("insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, writeoff, upx, gmt_defect) "
                "values (:x1, 'CUS1P1', 'W1', 1, 'R1', '01', :x2, :x3, :x4, :x5, 7)",
                {r.seq, r.did, QString::fromLatin1(r.psiz), r.writeoff, r.upx});
    }
    void TearDown() override
    {
        // The forms are closed while the base fixture still stands, before its own clean-up runs.
        UiTestUtil::closeAllForms();
        KestoTest::TearDown();
    }
    // Creates the user if needed and then writes each of the six rights as 1 or 0, so a right
    // given by an earlier call for the same user does not linger. The column name is put into the
    // text because SQL parameters can bind values but not names.
    void signOnWith(const QStringList& rights, const QString& user = QStringLiteral("TUSER"))
    {
        run("update or insert into tbluser (usr) values (:x1) matching (usr)", {user});
        for (const char* r : {"ds_pmc", "ds_qa", "ds_fgm", "ds_zide", "ds_hkgm", "ds_ceo"})
            run(QStringLiteral("update tbluser set %1 = :x1 where usr = :x2").arg(QLatin1String(r)),
                {rights.contains(QLatin1String(r)) ? 1 : 0, user});
        // Only the session's user changes here and no form is reopened, which lets a test switch
        // approvers while the dead stock form stays open.
        CurrentSession().userId = user;
    }
    // The selection on week 50 with notice `seq` current, then "Dead Stock".
    Tfrmkesto_deadstock* open(int seq = 1)
    {
        // The check in this method does not stop the test, so a form that failed to open comes
        // back as null and callers wrap the call in ASSERT_TRUE.
        select(seq, "BitBtn7");
        d = frmkesto_deadstock.get();
        EXPECT_TRUE(d);
        return d;
    }
    // Opens the selection, filters it by plant, year and week, moves to the wanted notice and
    // presses the given button. The plant passed in has to match the notice's own, or Locate will
    // not find the row.
    void select(int seq, const char* button, const QString& plant = QStringLiteral("SL"))
    {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::Show;
        s = OpenForm(frmselkesto, o);
        formCtl<QComboBox>(s, "ComboBox1")->setEditText(plant);
        formCtl<QSpinBox>(s, "yEdit1")->setValue(2026);
        formCtl<QSpinBox>(s, "wEdit2")->setValue(50);
        formCtl<QSpinBox>(s, "wEdit1")->setValue(50);
        // The filter edits are let through before Locate, so that the query is searched with the
        // new plant and weeks.
        UiTestUtil::flushEvents();
        // The button works on the current record, so the cursor must stand on the notice before
        // the click.
        EXPECT_TRUE(s->Query1->Locate("seq", seq));
        QTest::mouseClick(formCtl<QPushButton>(s, button), Qt::LeftButton);
        UiTestUtil::flushEvents();
        // Messages raised while opening are dropped, so a later check of the message list sees
        // only what the tested action caused.
        MessageService::clear();
    }
    // Sends one click, not a double click. Without a form argument it goes to the dead stock form
    // in d, so open() must have run before.
    void dclick(const char* name, TForm* f = nullptr)
    {
        f = f ? f : d;
        QApplication::setActiveWindow(f);
        QTest::mouseClick(formCtl<QPushButton>(f, name), Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    // Edits a cell by keyboard as a user would: F2 opens the editor, Ctrl+A and Delete empty it,
    // and Return commits. Because the old text is removed first, passing an empty text leaves the
    // cell emptied rather than unchanged.
    static void type(TForm* f, DataGrid* g, int row, int col, const QString& text)
    {
        QApplication::setActiveWindow(f);
        const QModelIndex cell = g->model()->index(row, col);
        g->setFocus();
        g->setCurrentIndex(cell);
        // The receiver is looked up again for each key, since F2 can move the focus from the grid
        // to an editor inside it. If the focus lies outside the grid, the key goes to the grid
        // itself.
        auto target = [g] {
            QWidget* x = QApplication::focusWidget();
            return x && g->isAncestorOf(x) ? x : static_cast<QWidget*>(g);
        };
        QTest::keyClick(target(), Qt::Key_F2);
        QTest::keyClick(target(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target(), Qt::Key_Delete);
        QTest::keyClicks(target(), text);
        QTest::keyClick(target(), Qt::Key_Return);
        UiTestUtil::flushEvents();
    }
    // Gives notice 1's values of one column as a single text in did order, for example "S=U1 M=U1
    // L=U1". A null reads as "-", so a row that was skipped shows up in the comparison.
    QString stamps(const char* column)
    {
        QStringList out;
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select psiz, coalesce(%1, '-') from tbl_kesto_writeoff where seq = 1 order by did")
                       .arg(QLatin1String(column)));
        for (q.First(); !q.Eof(); q.Next())
            out << q.Fields(0)->AsString() + QLatin1Char('=') + q.Fields(1)->AsString();
        return out.join(QLatin1Char(' '));
    }
    Tfrmselkesto* s = nullptr;
    Tfrmkesto_deadstock* d = nullptr;
};

TEST_F(DeadStock, RowsAmountsAndButtonsByRight)
{
    // Two rights that are not next to each other show that each button follows its own right and
    // not a rank.
    signOnWith({"ds_qa", "ds_ceo"});
    ASSERT_TRUE(open());
    EXPECT_EQ(d->Query1->RecordCount(), 2);   // M has no write-off
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Kesto - Dead Stock Conducting"));
    EXPECT_EQ(d->DBGridEh1->column(QStringLiteral("amt")).footerText(), QStringLiteral("90.25"));   // 4*12.5 + 2*20.125
    // Entry i belongs to BitBtn(i + 2): QA is entry 1, so BitBtn3, and CEO is entry 5, so BitBtn7.
    const bool enabled[] = {false, true, false, false, false, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(formCtl<QPushButton>(d, QStringLiteral("BitBtn%1").arg(i + 2).toLatin1().constData())->isEnabled(), enabled[i]) << i;
}

// Each level stamps every row of the notice once; the second press names the level.
TEST_F(DeadStock, EachLevelOnceWithItsMessage)
{
    // Each case ties a button to the right that enables it, the column it stamps and the message
    // of a repeated press.
    struct Case { const char* button; const char* right; const char* column; const char* message; };
    const Case cases[] = {
        {"BitBtn2", "ds_pmc", "pmccfm", "Already applied by PMC!"},
        {"BitBtn3", "ds_qa", "qacfm", "Already confirmed by QA!"},
        {"BitBtn4", "ds_fgm", "fgmcfm", "Already confirmed by Fty GM!"},
        {"BitBtn5", "ds_zide", "hkoacfm", "Already confirmed by ZIDE!"},
        {"BitBtn6", "ds_hkgm", "hkgmcfm", "Already confirmed by HK GM!"},
        {"BitBtn7", "ds_ceo", "ceocfm", "Already approved by CEO!"},
    };
    // The user holds only the case's right, so a stamp cannot come from a right left over from the
    // level before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        signOnWith({QString::fromLatin1(c.right)}, QStringLiteral("U1"));
        ASSERT_TRUE(open());
        dclick(c.button);
        EXPECT_EQ(MessageService::texts(), QStringList());
        // M is stamped too, although it has no write-off and is not among the two rows shown: the
        // approval covers the notice, not just the visible lines.
        EXPECT_EQ(stamps(c.column), QStringLiteral("S=U1 M=U1 L=U1"));
        // another approver of the same level
        signOnWith({QString::fromLatin1(c.right)}, QStringLiteral("U2"));
        // The form is still the one opened for U1, so the refusal has to hold for a changed user
        // without reopening.
        dclick(c.button);
        EXPECT_EQ(MessageService::texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(stamps(c.column), QStringLiteral("S=U1 M=U1 L=U1"));
        // Notice 2 must stay without a stamp. The comparison with '' is not true for null, so both
        // null and empty count as not stamped.
        EXPECT_EQ(num(QStringLiteral("select count(*) from tbl_kesto_writeoff where seq = 2 and %1 > ''").arg(QLatin1String(c.column))), 0);
        // Closing here makes the next level start from a newly opened form under its own right.
        UiTestUtil::closeAllForms();
    }
}

// Must show: two approvers of one level at the same moment: the one whose
// update comes second is refused, and one id stands on every row.
TEST_F(DeadStock, TwoApproversAtOnceLeaveOneId)
{
    signOnWith({"ds_pmc"}, QStringLiteral("U2"));
    ASSERT_TRUE(open());
    // The other approver needs a connection of its own, because within one connection the form
    // would see the uncommitted stamp and there would be no race to test.
    QSqlDatabase other = Databases::openExtra(dbs_->schedulingConfig(), QStringLiteral("deadstock_other"));
    {
        // The inner block ends the life of the query before the connection is closed and removed
        // below.
        ASSERT_TRUE(other.transaction());
        QSqlQuery q(other);
        // the other approver has passed the check and stamped, not yet committed
        ASSERT_TRUE(q.exec("update tbl_kesto_writeoff set pmccfm = 'U1' where seq = 1 and (pmccfm is null or pmccfm = '')"))
            << q.lastError().text().toStdString();
        // U1's stamp is not committed yet, so the form's own connection cannot read it and the
        // refusal has to come from the update itself. The commit follows in this same thread, so
        // an approval that waited for the other transaction would wait with nothing to release it.
        dclick("BitBtn2");
        EXPECT_EQ(MessageService::texts(), QStringList{QStringLiteral("Already applied by PMC!")});
        ASSERT_TRUE(other.commit());
    }
    other.close();
    // Qt wants no handle left on a connection when it is removed by name, so this copy is replaced
    // with an empty one first.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("deadstock_other"));
    EXPECT_EQ(stamps("pmccfm"), QStringLiteral("S=U1 M=U1 L=U1"));
    std::cout << "pmccfm after two approvers: " << stamps("pmccfm").toStdString() << "\n";
}

TEST_F(DeadStock, GarmentDefectIsSavedAndEmptiedAsZero)
{
    // No approval right is given: the garment defect can be saved without any of the six.
    signOnWith({});
    ASSERT_TRUE(open());
    struct Case { const char* typed; int stored; };
    // The cases build on each other. The second starts from the 15 saved by the first, so the 0 it
    // expects can be neither the old value nor the seeded 7.
    for (const Case& c : {Case{"15", 15}, Case{"", 0}}) {
        SCOPED_TRACE(c.typed);
        // Grid row 0 is size S, did 1, and column 13 holds the garment defect.
        type(d, d->DBGridEh1, 0, 13, QString::fromLatin1(c.typed));
        dclick("BitBtn1");
        EXPECT_EQ(num("select gmt_defect from tbl_kesto_writeoff where seq = 1 and did = 1"), c.stored);
        // Size L was not edited and must keep its 7, which shows that the save does not copy the
        // figure to the notice's other rows.
        EXPECT_EQ(num("select gmt_defect from tbl_kesto_writeoff where seq = 1 and did = 3"), 7);
    }
    // The defect notepad opens on the selected notice, read-only.
    dclick("BitBtn8");
    Tfrmkesto_defectnotepad* n = frmkesto_defectnotepad.get();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->DBText1->text(), QStringLiteral("K-A"));
    EXPECT_TRUE(n->DBMemo1->isReadOnly());
}

// Emptied figures are written as 0 and an emptied truck as "Truck"; cartons
// keep their fractions; texts with quotes stay as typed.
TEST_F(DeadStock, LogisticsCostWritesTheLineBound)
{
    // Two equal packing lines are made and only the first is edited, so the second shows whether a
    // save spills over.
    for (int dseq : {1, 2})
        run("insert into tbl_kesto_pack (seq, seq1, dseq, voyn, j_no, j2_job, rwo, acol, sqty, box, wght, cbm, fobcost, "
            "fobcost1, truck, pkm, vess) values (1, 1, :x1, '1', 'CUS1P1', 'W1', 'R1', '01', 100, 9, 9, 9, 9, 9, "
            "'Container', 'SSF1', 'OLD')",
            {dseq});
    select(1, "BitBtn6");
    Tfrmkestologcst* l = frmkestologcst.get();
    ASSERT_TRUE(l);
    // Notice 1 belongs to plant SL, for which this column stays hidden; the test of the inland
    // transport column goes through the plants.
    EXPECT_FALSE(l->DBGridEh1->column(13).visible());
    DataGrid* g = l->DBGridEh1;
    for (int i = 0; i < g->columnCount(); ++i)
        g->column(i).setVisible(true);   // the hidden written-back columns, as a user who shows them
    UiTestUtil::flushEvents();
    struct Case { int col; const char* typed; };
    // Column 8 takes a fraction to show that cartons are not rounded, and column 21 takes an
    // apostrophe, which would end the string early in a statement pieced together from text. The
    // other cells are emptied.
    for (const Case& c : {Case{8, "2.5"}, Case{9, ""}, Case{10, ""}, Case{11, ""}, Case{12, ""}, Case{13, ""},
                          Case{16, ""}, Case{21, "MV O'Neil"}}) {
        SCOPED_TRACE(c.col);
        type(l, g, 0, c.col, QString::fromLatin1(c.typed));
    }
    dclick("BitBtn1", l);
    EXPECT_EQ(MessageService::texts(), QStringList());
    // The casts give each figure one decimal, so the whole line compares as one text. In SQL a
    // null in a concatenation makes the result null, so this also shows that pkm was saved as an
    // empty text and not as null.
    EXPECT_EQ(value("select cast(box as decimal(9,1)) || '|' || cast(wght as decimal(9,1)) || '|' || cast(cbm as decimal(9,1)) "
                    "|| '|' || pkm || '|' || cast(fobcost as decimal(9,1)) || '|' || cast(fobcost1 as decimal(9,1)) || '|' "
                    "|| truck || '|' || vess from tbl_kesto_pack where seq = 1 and dseq = 1").toString(),
              QStringLiteral("2.5|0.0|0.0||0.0|0.0|Truck|MV O'Neil"));
    EXPECT_EQ(value("select cast(box as decimal(9,1)) || '|' || truck || '|' || vess from tbl_kesto_pack where seq = 1 "
                    "and dseq = 2").toString(),
              QStringLiteral("9.0|Container|OLD"));
    // The footer follows the edit: 2.5 typed in the first line plus 9 left in the second.
    EXPECT_EQ(g->column(QStringLiteral("box")).footerText(), QStringLiteral("11.5"));
}

TEST_F(DeadStock, InlandTransportShowsForFJOnly)
{
    struct Case { const char* plant; bool shown; };
    for (const Case& c : {Case{"FJ", true}, Case{"SL", false}, Case{"KB", false}}) {
        SCOPED_TRACE(c.plant);
        // The notice is moved to the plant first, because select() filters the list by that same
        // plant.
        run("update tbl_kesto_m set tplant = :x1 where seq = 2", {QString::fromLatin1(c.plant)});
        select(2, "BitBtn6", QString::fromLatin1(c.plant));
        ASSERT_TRUE(frmkestologcst.get());
        EXPECT_EQ(frmkestologcst->DBGridEh1->column(13).visible(), c.shown);
        // The title is checked for each plant, so the visibility above is known to be that of the
        // right column even when it is hidden.
        EXPECT_EQ(frmkestologcst->DBGridEh1->column(13).title(), QStringLiteral("Inland Transport"));
        UiTestUtil::closeAllForms();
    }
}

} // namespace deadstock_tests
