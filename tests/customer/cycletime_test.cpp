// The Cycle Time page: filters, new rows, the totals, saving, copying, deleting.
#include "tests/customer/customer_fixture.h"

#include "masterdata/customer/customerrules.h"

namespace cycletime_tests {
// Works the cycle-time list as a user would: a filter box loads Query2, cells are edited through
// the grid's model, BitBtn3 saves, and the stored row is read back by SQL. openOn prepares a
// filtered list, appendInGrid starts a new row in it, and fld reads the current row. The fixture
// leaves rows 1 to 6 in cust_exfty, so a first new row is expected under key 7 and many checks
// query that number directly.
class CycleTimeTest : public CustomerTest {
protected:
    Tfrmcustomer* openOn(const char* box, const QString& text)
    {
        Tfrmcustomer* f = openForm();
        filter(f, box, text);
        return f;
    }
    // Adds a row through the grid: Down on the last row, Insert in an empty list.
    void appendInGrid()
    {
        DataGrid* g = cycleGrid();
        ClientDataSet* q = frmcustomer->Query2;
        g->setFocus();
        // In an empty list the row number is -1, which gives an invalid index, so no cell becomes
        // current.
        g->setCurrentIndex(g->model()->index(q->RecordCount() - 1, 1));
        // Down can only start a new row from an existing last one; an empty list needs the Insert
        // key.
        QTest::keyClick(g, q->IsEmpty() ? Qt::Key_Insert : Qt::Key_Down);
        settle();
    }
    // Reads through the global form and follows the current row, so the form must be open and any
    // Locate must come first.
    Field* fld(const char* name) { return frmcustomer->Query2->FieldByName(QLatin1String(name)); }
};
} // namespace cycletime_tests
using namespace gridinput;
using namespace cycletime_tests;

TEST_F(CycleTimeTest, FactoryKbtListsTheRowsOfKb)
{
    // The box holds KBT while the rows store KB, so the filter has to translate the name before it
    // compares.
    Tfrmcustomer* f = openOn("ComboBox3", "KBT");
    ASSERT_TRUE(f->Query2->Active());
    EXPECT_EQ(f->Query2->RecordCount(), 2);
    for (f->Query2->First(); !f->Query2->Eof(); f->Query2->Next())
        EXPECT_EQ(f->Query2->FieldByName("tplant")->AsString(), "KB");
    // A filter text is a value, never SQL: a quote finds nothing and breaks nothing.
    filter(f, "ComboBox2", "DADU' or '1'='1");
    EXPECT_TRUE(f->Query2->Active());
    // The whole text is compared as one customer name, so no row matches, and the query still
    // stays open.
    EXPECT_EQ(f->Query2->RecordCount(), 0);
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();
}

// Checks what a new row holds before anything is typed or saved. Text defaults are single blanks,
// dates and differences are 0, and act is left null.
TEST_F(CycleTimeTest, NewRowDefaultsAndKey)
{
    Tfrmcustomer* f = openOn("ComboBox4", "A");
    appendInGrid();
    ASSERT_EQ(f->Query2->State(), DataSetState::Insert);
    EXPECT_EQ(fld("seq")->AsInteger(), 7);
    EXPECT_EQ(fld("cust")->AsString(), " ");
    EXPECT_EQ(fld("lst2")->AsString(), " ");
    EXPECT_EQ(fld("lst2d")->AsString(), " ");
    EXPECT_EQ(fld("pmth")->AsString(), "SOLID");
    EXPECT_EQ(fld("tplant")->AsString(), "SL");
    EXPECT_EQ(fld("rline")->AsInteger(), 1);
    EXPECT_EQ(fld("itdt")->Value().toInt(), 0);
    EXPECT_EQ(fld("acdt")->Value().toInt(), 0);
    EXPECT_EQ(fld("dtdiff")->AsInteger(), 0);
    EXPECT_TRUE(fld("act")->IsNull());
    // Drops the pending row before the table is emptied and the list is loaded again.
    f->Query2->Cancel();

    // With no rows left there is no highest key to continue from, and numbering must start at 1.
    // This also takes appendInGrid through its Insert branch.
    exec("delete from cust_exfty");
    // A different text is needed here: the box has to change for the list to reload after the
    // direct delete.
    filter(f, "ComboBox4", "B");
    appendInGrid();
    EXPECT_EQ(fld("seq")->AsInteger(), 1);
    f->Query2->Cancel();
}

// The four ticks of sample and material days, worked by hand: sample days
// 10/14 (flow 7/10), material days 20/28 (flow 15/21), enquiry 2 (1), first
// station 5 (4), standard 30/42 (25/35).
TEST_F(CycleTimeTest, TotalsFollowTheTicks)
{
    Tfrmcustomer* f = openOn("ComboBox2", "LEGD");
    ASSERT_EQ(f->Query2->RecordCount(), 1);
    DataGrid* g = cycleGrid();
    // Enters the full set of days first, then the flow set with the _r suffix. Totals may change
    // while these are typed, so nothing is compared until the ticks are set.
    const std::pair<const char*, double> values[] = {
        {"ordday", 2}, {"psp1", 10}, {"psp2", 14}, {"mpur1", 20}, {"mpur2", 28}, {"frst", 5}, {"yszq1", 30},
        {"yszq01", 42}, {"ordday_r", 1}, {"psp1_r", 7}, {"psp2_r", 10}, {"mpur1_r", 15}, {"mpur2_r", 21},
        {"frst_r", 4}, {"yszq1_r", 25}, {"yszq01_r", 35}};
    for (const auto& [name, v] : values)
        ASSERT_TRUE(setCell(g, name, v)) << name;
    struct Case {
        int ab2, ab3;
        double tct1, tct2, tct1_r, tct2_r;
    };
    // Each total adds enquiry, sample or material days, first station and standard. Sample days
    // give 2+10+5+30 = 47, 2+14+5+42 = 63, 1+7+4+25 = 37 and 1+10+4+35 = 50. Material days give
    // 2+20+5+30 = 57, 2+28+5+42 = 77, 1+15+4+25 = 45 and 1+21+4+35 = 61. They count only when ab3
    // is ticked and ab2 is not.
    const Case cases[] = {
        {0, 0, 47, 63, 37, 50},   // sample days
        {1, 0, 47, 63, 37, 50},   // sample days
        {1, 1, 47, 63, 37, 50},   // sample days
        {0, 1, 57, 77, 45, 61},   // material days
    };
    for (const Case& c : cases) {
        setCell(g, "ab2", c.ab2);
        setCell(g, "ab3", c.ab3);
        // The two ticks are printed side by side on failure, so "01" names the material case.
        EXPECT_DOUBLE_EQ(fld("tct1")->AsFloat(), c.tct1) << c.ab2 << c.ab3;
        EXPECT_DOUBLE_EQ(fld("tct2")->AsFloat(), c.tct2) << c.ab2 << c.ab3;
        EXPECT_DOUBLE_EQ(fld("tct1_r")->AsFloat(), c.tct1_r) << c.ab2 << c.ab3;
        EXPECT_DOUBLE_EQ(fld("tct2_r")->AsFloat(), c.tct2_r) << c.ab2 << c.ab3;
    }
    // Material days alone do not recompute; the next hooked field does.
    setCell(g, "mpur1", 22);
    // With 22 material days the sum would be 59, but the total keeps its earlier 57 until a hooked
    // field changes.
    EXPECT_DOUBLE_EQ(fld("tct1")->AsFloat(), 57);
    setCell(g, "ordday", 3);
    // Changing ordday picks up both edits: 3+22+5+30 = 60.
    EXPECT_DOUBLE_EQ(fld("tct1")->AsFloat(), 60);
    formCtl<QPushButton>(f, "BitBtn3")->click();
    settle();
    const QVariantMap r = row("select * from cust_exfty where seq=4");
    EXPECT_DOUBLE_EQ(r.value("tct1").toDouble(), 60);
    // No flow value was edited after the last case, so this total is saved as it stood, 61.
    EXPECT_DOUBLE_EQ(r.value("tct2_r").toDouble(), 61);
}

// A new row saved with every optional value empty, then saved again changed,
// then with its values cleared: what each save writes for an empty value.
TEST_F(CycleTimeTest, InsertThenUpdateWriteTheEmptyValues)
{
    Tfrmcustomer* f = openOn("ComboBox4", "A");
    appendInGrid();
    DataGrid* g = cycleGrid();
    setCell(g, "cust", "ZZN1");
    setCell(g, "lst2", "ZN01");
    formCtl<QPushButton>(f, "BitBtn3")->click();
    settle();
    // Being back in Browse shows that the new row was posted; the reads below would otherwise find
    // nothing.
    ASSERT_EQ(f->Query2->State(), DataSetState::Browse);
    // The three lists group columns by what the insert stores when nothing was entered: a single
    // blank, empty text or 0. A column moved to another list changes the expectation.
    const char* blanks[] = {"fcust", "pgrp", "addr", "agt", "portl", "portl1", "iratio", "lport", "lmth", "exfwk", "exftm",
                            "cjswk", "cjssj", "alport", "aexfwk", "aexftm", "acjswk", "acjssj", "sdue", "etd", "aetd", "grp"};
    const char* empties[] = {"exfwk1", "exftm1", "cjswk1", "cjssj1", "etd1", "alport1", "aexfwk1", "aexftm1", "acjswk1",
                             "acjssj1", "aetd1", "sewbond", "osp", "dseq"};
    const char* zeros[] = {"ordday", "psp1", "mpur2_r", "frst", "lstr_r", "bzny", "ttime", "attime1", "t3ct", "rqty",
                           "tct1", "yszq0_r", "dtdiff", "act", "itdt", "acdt"};
    QVariantMap r = row("select * from cust_exfty where seq=7");
    // An empty map would satisfy the checks for empty text and for 0, so the row must be proved to
    // exist first.
    ASSERT_FALSE(r.isEmpty());
    for (const char* c : blanks)
        EXPECT_EQ(r.value(c).toString(), " ") << c;
    for (const char* c : empties)
        EXPECT_EQ(r.value(c).toString(), "") << c;
    for (const char* c : zeros)
        EXPECT_EQ(r.value(c).toDouble(), 0) << c;
    // These columns get fixed defaults instead of a blank or 0, and both ticks are stored as 1.
    EXPECT_EQ(r.value("cgrp").toString(), "Category 3");
    EXPECT_EQ(r.value("bzjs").toDouble(), 12);
    EXPECT_EQ(r.value("rline").toInt(), 1);
    EXPECT_EQ(r.value("ab2").toInt(), 1);
    EXPECT_EQ(r.value("ab3").toInt(), 1);
    EXPECT_EQ(r.value("cust").toString(), "ZZN1");
    EXPECT_EQ(r.value("lst2d").toString(), " ");
    EXPECT_TRUE(r.value("remk").isNull());

    // Saved again: the ticks written by the insert stay; a text with quotes survives.
    ASSERT_TRUE(f->Query2->Locate("seq", 7));
    // Holds both kinds of quote, to check that neither is lost or altered on the way to the table.
    setCell(g, "fcust", "O'Hara \"Lin\"");
    formCtl<QPushButton>(f, "BitBtn3")->click();
    settle();
    r = row("select * from cust_exfty where seq=7");
    EXPECT_EQ(r.value("fcust").toString(), "O'Hara \"Lin\"");
    EXPECT_EQ(r.value("ab2").toInt(), 1);
    EXPECT_EQ(r.value("ab3").toInt(), 1);

    // Cleared values: empty text, the fixed defaults, 0.
    ASSERT_TRUE(f->Query2->Locate("seq", 7));
    // An invalid QVariant clears a cell. The list mixes plain texts, columns with fixed defaults,
    // ticks and numbers, because the update treats each kind in its own way.
    for (const char* c : {"fcust", "agt", "grp", "cgrp", "bzjs", "rline", "ab2", "ab3", "ordday", "act"})
        ASSERT_TRUE(setCell(g, c, QVariant())) << c;
    formCtl<QPushButton>(f, "BitBtn3")->click();
    settle();
    r = row("select * from cust_exfty where seq=7");
    // The insert stored " " for a missing text, whereas the update stores "" for a cleared one.
    for (const char* c : {"fcust", "agt", "grp"})
        EXPECT_EQ(r.value(c).toString(), "") << c;
    EXPECT_EQ(r.value("addr").toString(), " ");   // the list row holds what the insert wrote
    EXPECT_EQ(r.value("cgrp").toString(), "Category 3");
    EXPECT_EQ(r.value("bzjs").toDouble(), 12);
    EXPECT_EQ(r.value("rline").toInt(), 1);
    // A cleared tick becomes 0 on update, although the insert wrote 1 for a tick that was never
    // set.
    EXPECT_EQ(r.value("ab2").toInt(), 0);
    EXPECT_EQ(r.value("ab3").toInt(), 0);
    EXPECT_EQ(r.value("ordday").toDouble(), 0);
    EXPECT_EQ(r.value("act").toInt(), 0);
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();
}

TEST_F(CycleTimeTest, ARowWithoutCustomerIsNotPosted)
{
    Tfrmcustomer* f = openOn("ComboBox4", "A");
    appendInGrid();
    // A new row starts with a blank in cust, so the cell is cleared explicitly to leave it without
    // a value.
    setCell(cycleGrid(), "cust", QVariant());
    formCtl<QPushButton>(f, "BitBtn3")->click();
    settle();
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    // Still the six rows of the fixture: the refused row never reached the table.
    EXPECT_EQ(scalar("select count(*) from cust_exfty").toInt(), 6);
    f->Query2->Cancel();
}

TEST_F(CycleTimeTest, CopyAddsTheRowUnderANewKey)
{
    Tfrmcustomer* f = openOn("ComboBox2", "DADU");
    // The button copies the current row, so row 1 is selected explicitly.
    ASSERT_TRUE(f->Query2->Locate("seq", 1));
    formCtl<QPushButton>(f, "BitBtn5")->click();
    settle();
    const QVariantMap r = row("select * from cust_exfty where seq=7");
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.value("cust").toString(), "DADU");
    EXPECT_EQ(r.value("lst2").toString(), "DA01");
    EXPECT_EQ(r.value("tplant").toString(), "SL");
    EXPECT_EQ(r.value("agt").toString(), "Dadu Retail");
    EXPECT_EQ(r.value("frst").toDouble(), 5);
    EXPECT_EQ(r.value("bzjs").toDouble(), 12);
    EXPECT_EQ(r.value("act").toInt(), 1);
    EXPECT_EQ(r.value("ab2").toInt(), 1);
    EXPECT_EQ(r.value("ab3").toInt(), 0);
    // not copied: written with the insert's empty values
    EXPECT_EQ(r.value("ordday").toDouble(), 0);
    EXPECT_EQ(r.value("cgrp").toString(), "Category 3");
    EXPECT_EQ(r.value("osp").toString(), "");
    // By the sum used for the ticks, the copied frst of 5 is all that counts here; the other
    // parts, such as ordday, add 0.
    EXPECT_EQ(r.value("tct1").toDouble(), 5);   // recomputed from what was copied
    // The copy, not its source, is the current row afterwards.
    EXPECT_EQ(f->Query2->FieldByName("seq")->AsInteger(), 7);
}

TEST_F(CycleTimeTest, PopupCopyReachesEveryOtherPlantOnce)
{
    Tfrmcustomer* f = openOn("ComboBox2", "RAZI");
    // Emptying the factory box lets the list show rows of both plants, which the count of 2 after
    // the reload depends on.
    f->findChild<QComboBox*>("ComboBox3")->setEditText(QString());
    ASSERT_TRUE(f->Query2->Locate("seq", 3));
    f->Copy1->trigger();
    settle();
    // One row existed and one other plant lacked it, so a single copy is added, for KB.
    EXPECT_EQ(scalar("select count(*) from cust_exfty where cust='RAZI'").toInt(), 2);
    const QVariantMap r = row("select * from cust_exfty where cust='RAZI' and tplant='KB'");
    EXPECT_EQ(r.value("seq").toInt(), 7);
    EXPECT_EQ(r.value("fcust").toString(), "Razi Fashion");
    EXPECT_EQ(r.value("lst2").toString(), "RZ01");
    EXPECT_EQ(f->Query2->RecordCount(), 2);   // reloaded
    // Again: every plant has the row now.
    ASSERT_TRUE(f->Query2->Locate("seq", 3));
    // The source row is located again after the reload. This run finds no plant without the row
    // and must not add a duplicate.
    f->Copy1->trigger();
    settle();
    EXPECT_EQ(scalar("select count(*) from cust_exfty where cust='RAZI'").toInt(), 2);
}

// The same button is pressed twice with different queued answers: Cancel must leave table and list
// alone, OK must remove the row from both.
TEST_F(CycleTimeTest, DeleteAsksFirst)
{
    Tfrmcustomer* f = openOn("ComboBox2", "CRTE");
    ASSERT_EQ(f->Query2->RecordCount(), 1);
    MessageService::pushAnswer(mrCancel);
    formCtl<QPushButton>(f, "BitBtn6")->click();
    settle();
    EXPECT_EQ(MessageService::last().text, "Delete this record?");
    EXPECT_EQ(MessageService::last().caption, "Confirmation");
    EXPECT_EQ(scalar("select count(*) from cust_exfty where seq=5").toInt(), 1);
    EXPECT_EQ(f->Query2->RecordCount(), 1);
    MessageService::pushAnswer(mrOk);
    formCtl<QPushButton>(f, "BitBtn6")->click();
    settle();
    EXPECT_EQ(scalar("select count(*) from cust_exfty where seq=5").toInt(), 0);
    EXPECT_EQ(f->Query2->RecordCount(), 0);
}

TEST_F(CycleTimeTest, AKeyTakenMeanwhileIsRefused)
{
    Tfrmcustomer* f = openOn("ComboBox4", "A");
    // The new row takes key 7 now, not when it is saved. The direct insert below then uses the
    // same key behind the form's back, so this order is what creates the clash.
    appendInGrid();
    exec("insert into cust_exfty(seq,cust,lst2,tplant,pmth) values(7,'OTHR','OT01','SL','SOLID')");
    setCell(cycleGrid(), "cust", "ZZK1");
    formCtl<QPushButton>(f, "BitBtn3")->click();
    settle();
    EXPECT_TRUE(MessageService::texts().join("|").contains("has just been taken by another user"));
    // The other user's row must stay untouched under key 7, and the refused row must not stay in
    // the list either.
    EXPECT_EQ(scalar("select cust from cust_exfty where seq=7").toString(), "OTHR");
    EXPECT_FALSE(f->Query2->Locate("cust", "ZZK1"));
}

TEST_F(CycleTimeTest, DemoRowsCarryTheTotalsOfTheRule)
{
    ClientDataSet q;
    q.OpenWith("select * from cust_exfty");
    // Without this lower limit an empty table would skip the loop and the test would pass having
    // compared nothing.
    ASSERT_GE(q.RecordCount(), 6);
    for (q.First(); !q.Eof(); q.Next()) {
        // Recomputes the totals from the row's own stored values, so demo data whose parts were
        // changed without its totals fails here, with the seq printed.
        const customer::CycleTotals t = customer::cycleTotals(RowOf(q));
        const int seq = q.FieldByName("seq")->AsInteger();
        EXPECT_DOUBLE_EQ(q.FieldByName("tct1")->AsFloat(), t.tct1) << seq;
        EXPECT_DOUBLE_EQ(q.FieldByName("tct2")->AsFloat(), t.tct2) << seq;
        EXPECT_DOUBLE_EQ(q.FieldByName("tct1_r")->AsFloat(), t.tct1_r) << seq;
        EXPECT_DOUBLE_EQ(q.FieldByName("tct2_r")->AsFloat(), t.tct2_r) << seq;
    }
    // The factory filter test needs rows at KB.
    EXPECT_GE(scalar("select count(*) from cust_exfty where tplant='KB'").toInt(), 1);
    // The four quotes are an SQL literal holding one apostrophe, so the demo must include a
    // contact whose name has one.
    EXPECT_GE(scalar("select count(*) from cust_detail where cont1 containing ''''").toInt(), 1);
}
