// The detail of a head-count record: the lines' on-duty WF totalled into the
// record, the workshop sub-totals, the QNs' weighted averages, the bound
// saves of a line and of a workshop note.
#include "tests/capacity/headcount_fixture.h"

#include "capacity/headcount/Tfrmnewcap_hdlrules.h"
#include "capacity/headcount/Tfrmnewcap_wf_notepad.h"
#include "platform/ui/messages.h"

using namespace hctest;

namespace hctest {
// Works through the detail form and the two forms beside it, notes and rules. A test inserts
// records and ledger rows, opens the head-count form, reaches the detail through its button, types
// into the grid's dataset and presses save, then compares the database and the footers. The forms
// are found through global pointers that the button clicks set, so the click has to precede the
// read.
class HeadcountDetail : public HeadcountTest {
protected:
    Tfrmnewcap_wf_detail* detail(Tfrmnewcap_wf* f)
    {
        click(btn(f, "BitBtn2"));
        Tfrmnewcap_wf_detail* d = frmnewcap_wf_detail;
        // A fatal ASSERT needs a function returning void, so this only records the failure;
        // callers repeat the check with ASSERT_TRUE before they use the pointer.
        EXPECT_TRUE(d);
        return d;
    }
    static void chooseWorkshop(Tfrmnewcap_wf_detail* d, const QString& ws)
    {
        formCtl<UpperComboBox>(d, "ComboBox1")->setCurrentText(ws);
    }
};
} // namespace hctest

TEST_F(HeadcountDetail, SaveTotalsTheLinesIntoTheRecord)
{
    // With lines, d11 is 12 + 9 = 21 and the on-duty WF adds d12 and d13: 21 + 3 + 2 = 26. QC has
    // no lines, so d11 is 0 and only 3 + 2 = 5 remains.
    struct Case { bool lines; double wantOnDuty, wantD11; };
    for (const Case& c : {Case{true, 26, 21}, Case{false, 5, 0}}) {
        const QString plant = c.lines ? QStringLiteral("QA") : QStringLiteral("QC");
        if (c.lines) captureLines();
        // The 99 is a marker: the save must replace it with the computed total, also when there
        // are no lines.
        record(plant, kDay, "LINE", {{"d12", 3}, {"d13", 2}, {"ondutywf", 99}});
        Tfrmnewcap_wf* f = open(plant, kDay, kDay);
        Tfrmnewcap_wf_detail* d = detail(f);
        ASSERT_TRUE(d);
        if (c.lines) {
            // A blank workshop lists the lines of all workshops, so both can be typed into without
            // changing the filter.
            chooseWorkshop(d, QString());
            ASSERT_EQ(d->Query1->RecordCount(), 2);
            ASSERT_TRUE(d->Query1->Locate("tshop", QStringLiteral("T901A")));
            typeCell(grid(d, "DBGridEh1"), d->Query1, "ondutywf", "12");
            d->Query1->Post();
            ASSERT_TRUE(d->Query1->Locate("tshop", QStringLiteral("T902A")));
            typeCell(grid(d, "DBGridEh1"), d->Query1, "ondutywf", "9");
            typeCell(grid(d, "DBGridEh1"), d->Query1, "remarks", "a'b");
            d->Query1->Post();
            EXPECT_EQ(value("select remarks from tbl_cap_wf1 where tshop='T902A'").toString(), "a'b");
            // the workshop filter shows one workshop; the save still totals every line
            chooseWorkshop(d, QStringLiteral("9A"));
            EXPECT_EQ(d->Query1->RecordCount(), 1);
        }
        // At this point only T901A is listed. A total taken from the visible rows would give 12
        // for d11 instead of 21.
        click(btn(d, "BitBtn1"));
        EXPECT_EQ(recordValue("ondutywf", plant, kDay, "LINE"), c.wantOnDuty) << plant.toStdString();
        EXPECT_EQ(recordValue("d11", plant, kDay, "LINE"), c.wantD11) << plant.toStdString();
        EXPECT_EQ(formCtl<QLabel>(d, "Label14")->text(), QStringLiteral(" = %1").arg(c.wantD11 + 5)) << plant.toStdString();
        // The next case opens the same forms again and reads the same global pointers, so this
        // case's forms are closed and their events handled first.
        UiTestUtil::closeAllForms();
        UiTestUtil::flushEvents();
    }
}

TEST_F(HeadcountDetail, WeightedAveragesOfTheLineQns)
{
    line("T911A", "QA", "9A");
    line("X912A", "QA", "9A");
    // csect_sp is the weight: 12, 8 and 0. The third QN is listed but adds nothing to the
    // averages, although its lstr of 30 would raise a plain mean.
    ledger("T911A", 1, kDay, {{"lstr", 20}, {"csect_sp", 12}, {"eff1", 80}, {"mwfsc", 18}});
    ledger("T911A", 2, kDay, {{"lstr", 26}, {"csect_sp", 8}, {"eff1", 90}});
    ledger("T911A", 3, kDay, {{"lstr", 30}, {"csect_sp", 0}});
    // the line's latest earlier day with output gives the output efficiency
    ledger("T911A", 1, kDay.addDays(-2), {{"eff2", 60}, {"diff", 5}});
    // This is the day that must be chosen: it is later than the day with 60, and the 99 beside it
    // has diff 0, so it does not count as output.
    ledger("T911A", 1, kDay.addDays(-1), {{"eff2", 75}, {"diff", 5}});
    ledger("T911A", 2, kDay.addDays(-1), {{"eff2", 99}, {"diff", 0}});
    record("QA", kDay, "LINE");
    Tfrmnewcap_wf* f = open("QA", kDay, kDay);
    Tfrmnewcap_wf_detail* d = detail(f);
    ASSERT_TRUE(d);
    chooseWorkshop(d, QStringLiteral("9A"));
    ASSERT_TRUE(d->Query1->Locate("tshop", QStringLiteral("T911A")));
    EXPECT_EQ(d->Query4->RecordCount(), 3);
    ASSERT_TRUE(d->Query4->Locate("lstr", 20.0));
    // mwfsc 18 at the output efficiency of 75 gives 18 * 75 / 100 = 13.5; the older 60 would give
    // 10.8.
    EXPECT_NEAR(d->Query4->FieldByName("lb4wf2")->AsFloat(), 13.5, 1e-9);
    DataGrid* q = grid(d, "DBGridEh2");
    // Looks the column up by field name, so the checks do not depend on column order; a missing
    // column yields an empty text, which fails the comparison.
    auto footer = [&](const char* f) {
        for (int i = 0; i < q->columnCount(); ++i)
            if (q->column(i).fieldName() == QString::fromLatin1(f)) return q->footerText(i, 0);
        return QString();
    };
    // (20*12 + 26*8) / 20 = 22.4, and for eff1 below (80*12 + 90*8) / 20 = 84.00.
    EXPECT_EQ(footer("lstr"), "22.4");
    EXPECT_EQ(footer("eff1"), "84.00");
    EXPECT_EQ(footer("pline"), "W/A: - ");
    // a line not beginning "T": no QNs, zero footers
    run("insert into tbl_cap_wf1 (tplant, dt, typ, tshop, ws) values ('QA', :x1, 'LINE', 'X912A', '9A')", {kDay});
    // The row was inserted behind the form's back. Switching to blank and back to 9A changes the
    // choice, so the lines are read again and the new one can be located.
    chooseWorkshop(d, QString());
    chooseWorkshop(d, QStringLiteral("9A"));
    ASSERT_TRUE(d->Query1->Locate("tshop", QStringLiteral("X912A")));
    // The QN query must be closed here, not left showing the rows of T911A.
    EXPECT_FALSE(d->Query4->Active());
    EXPECT_EQ(footer("lstr"), "0.0");
    EXPECT_EQ(footer("eff2"), "0.00");
}

TEST_F(HeadcountDetail, SubTotalsOfAnSlRecord)
{
    const QDate day(2019, 3, 5);   // SL lines without ledger rows that day
    record("SL", day, "LINE", {{"remarks", "record note"}});
    Tfrmnewcap_wf* f = open("SL", day, day);
    Tfrmnewcap_wf_detail* d = detail(f);
    ASSERT_TRUE(d);
    DataGrid* g = grid(d, "DBGridEh1");
    // Footer rows 0 to 6 are the workshop sub-totals, from 3A to 4D, and row 7 is the grand total.
    EXPECT_EQ(g->footerText(0, 0), "Sub-ttl (3A): - ");
    EXPECT_EQ(g->footerText(0, 6), "Sub-ttl (4D): - ");
    EXPECT_EQ(g->footerText(0, 7), "Grand Ttl: -");
    EXPECT_EQ(formCtl<UpperComboBox>(d, "ComboBox1")->currentText(), "3A");
    ASSERT_GT(d->Query1->RecordCount(), 0);
    // on-duty WF typed on the first 3A line shows in its sub-total and the grand total
    d->Query1->First();
    typeCell(g, d->Query1, "ondutywf", "7");
    d->Query1->Post();
    d->Query1->First();
    // Recomputes the footers from the posted value before they are read.
    d->summary();
    int onDuty = -1;
    for (int i = 0; i < g->columnCount(); ++i)
        if (g->column(i).fieldName() == "ondutywf") onDuty = i;
    EXPECT_EQ(g->footerText(onDuty, 0), "7");
    // No other line has on-duty WF that day, so the sub-total and the grand total are both 7.
    EXPECT_EQ(g->footerText(onDuty, 7), "7");
    // The last column of the grand total row carries the remarks of the record itself, not of a
    // line.
    EXPECT_EQ(g->footerText(g->columnCount() - 1, 7), "record note");
    // the chosen workshop's row is yellow
    EXPECT_EQ(g->footer()->cellParams(0, 0).background, QColor(Qt::yellow));
    EXPECT_NE(g->footer()->cellParams(0, 1).background, QColor(Qt::yellow));
    d->resize(1400, 800);
    UiTestUtil::screenshot(d, QStringLiteral("headcount_detail_sl"));
}

TEST_F(HeadcountDetail, WorkshopNotesKeepTextAndRerun)
{
    captureLines();
    record("QA", kDay, "LINE");
    Tfrmnewcap_wf* f = open("QA", kDay, kDay);
    Tfrmnewcap_wf_detail* d = detail(f);
    ASSERT_TRUE(d);
    click(btn(d, "BitBtn3"));
    Tfrmnewcap_wf_notepad* n = frmnewcap_wf_notepad;
    ASSERT_TRUE(n);
    // One note per workshop, not per line: 9A and 9B, though 9B has several lines.
    ASSERT_EQ(n->Query1->RecordCount(), 2);
    ASSERT_TRUE(n->Query1->Locate("ws", QStringLiteral("9B")));
    typeCell(grid(n, "DBGridEh1"), n->Query1, "remarks", "a'b");
    click(btn(n, "BitBtn1"));
    EXPECT_EQ(value("select remarks from tbl_cap_wf_notepad where tplant='QA' and ws='9B'").toString(), "a'b");
    // Generating again must neither add a second pair of notes nor blank the text already saved.
    run("execute procedure SP_CAP_GENWFNOTEPAD('QA', :x1)", {kDay});
    EXPECT_EQ(value("select count(*) from tbl_cap_wf_notepad where tplant='QA'").toInt(), 2);
    EXPECT_EQ(value("select remarks from tbl_cap_wf_notepad where tplant='QA' and ws='9B'").toString(), "a'b");
}

TEST_F(HeadcountDetail, RulesKeys)
{
    // Starts from an empty table so that the keys counted below begin at 1.
    run("delete from tbl_cap_wf_rules");
    Tfrmnewcap_wf* f = open("QA", kDay, kDay);
    click(btn(f, "BitBtn7"));
    Tfrmnewcap_hdlrules* r = frmnewcap_hdlrules;
    ASSERT_TRUE(r);
    // One round of new row, typed text and save; each call stores one rule.
    auto add = [&](const QString& text) {
        click(btn(r, "BitBtn1"));
        typeCell(grid(r, "cxGrid1"), r->Query1, "rules", text);
        click(btn(r, "BitBtn3"));
    };
    add("first rule");
    EXPECT_EQ(value("select seq || '/' || xh from tbl_cap_wf_rules").toString(), "1/1");
    add("it's the second");
    add("third");
    ASSERT_TRUE(r->Query1->Locate("seq", 2));
    // The answer is queued before the click, because the delete asks for confirmation while the
    // click is still running.
    MessageService::pushAnswer(mrOk);
    click(btn(r, "BitBtn2"));
    add("fourth");
    // After rule 2 is deleted, the new rule gets seq 4, so the freed key is not reused, while xh
    // is 3, its place among the three rules left.
    EXPECT_EQ(value("select xh from tbl_cap_wf_rules where seq=4").toInt(), 3);
    EXPECT_EQ(value("select count(*) from tbl_cap_wf_rules").toInt(), 3);
    EXPECT_EQ(value("select count(*) from tbl_cap_wf_rules where seq=2").toInt(), 0);
    // an update of a rule stores its text as typed
    ASSERT_TRUE(r->Query1->Locate("seq", 3));
    // No new row is started here, so typing puts the located rule into edit state and the save
    // updates it under its own seq.
    typeCell(grid(r, "cxGrid1"), r->Query1, "rules", "a'b");
    click(btn(r, "BitBtn3"));
    EXPECT_EQ(value("select rules from tbl_cap_wf_rules where seq=3").toString(), "a'b");
}
