// The style-level projection form: opening, the scope, the loads in summary
// and breakdown mode with their footers, the week titles and lock markers,
// the month period, the drawing of the row kinds and the typed openers.
#include "app/capacity/capacityopen.h"
#include "tests/capacity/style_fixture.h"

#include "capacity/style/Tfrmnewcap_style.h"
#include "capacity/style/styleviews.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_wk.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace style_form_tests {
using namespace styletest;

// Adds to the base fixture what the form needs on opening: the ZQST rows, a second project code
// ZQSV in division B without projection or CWO rows, and one reference period.
class StyleForm : public StyleDb {
protected:
    void SetUp() override
    {
        // Has to run first: it empties the projection, CWO and tbl_cap_date tables that the next
        // lines fill.
        StyleDb::SetUp();
        zqst();
        customer("SL", "ZQSV", "B");
        // The opening test reads this row back from the form: 2026-11-29 in DateEdit1 and the 6 in
        // Edit1.
        run("insert into tbl_cap_date (tplant, stdt, m1, dt1, sel) values ('SL', '2026-11-29', 6, '2026-05-30', 1)");
    }

    Tfrmnewcap_style* open()
    {
        auto* f = static_cast<Tfrmnewcap_style*>(OpenStyleProjection());
        UiTestUtil::flushEvents();
        return f;
    }
    // Looks columns up by field name, so the checks don't depend on the column order of the grid.
    static int col(DataGrid* g, const char* field) { return g->column(QString::fromLatin1(field)).index(); }
    // The row of the loaded rows with that style.
    static int rowOf(Tfrmnewcap_style* f, const QString& style)
    {
        // Moves the cursor of Query1: it stays on the row found, or at the end when there is none.
        // The result counts from 0 like the grid rows, so callers add 1 before passing it to
        // setRecNo.
        int i = 0;
        for (f->Query1->First(); !f->Query1->Eof(); f->Query1->Next(), ++i)
            if (f->Query1->FieldByName(QStringLiteral("cstyle"))->AsString() == style)
                return i;
        return -1;
    }
};

TEST_F(StyleForm, OpeningShowsTheFactoryTreePeriodAndReferencePeriod)
{
    Tfrmnewcap_style* f = open();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), "Sales Proj Vs Order fill-up, Level off & Prdn bal");
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox1")->Text(), "CHINA");
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit2")->Value(), 1);
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit3")->Value(), 12);
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate(2026, 11, 29));
    EXPECT_EQ(formCtl<QLineEdit>(f, "Edit1")->text(), "6");
    // Opening fills the tree and the edits but loads no rows; that waits for the OK button.
    EXPECT_FALSE(f->Query1->Active());
    QTreeWidget* t = formCtl<QTreeWidget>(f, "TreeView1");
    EXPECT_EQ(t->currentItem()->text(0), "ALL");
    EXPECT_TRUE(t->findItems("ZQST", Qt::MatchExactly | Qt::MatchRecursive).size() == 1);
    // The project codes list refills on opening, by the division when one is typed.
    formCtl<UpperComboBox>(f, "ComboBox3")->showPopup();
    QStringList codes;
    for (int i = 0; i < formCtl<UpperComboBox>(f, "ComboBox3")->count(); ++i)
        codes << formCtl<UpperComboBox>(f, "ComboBox3")->itemText(i);
    formCtl<UpperComboBox>(f, "ComboBox3")->hidePopup();
    EXPECT_TRUE(codes.contains("ZQST") && codes.contains("ZQSV"));
    EXPECT_FALSE(codes.contains("ALL"));
    // Typing a division moves the tree selection and narrows the code list at its next opening, so
    // ZQST of division A has to drop out.
    type(formCtl<UpperComboBox>(f, "ComboBox2"), QStringLiteral("B"));
    EXPECT_EQ(t->currentItem()->text(0), "B");
    formCtl<UpperComboBox>(f, "ComboBox3")->showPopup();
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox3")->findText("ZQST"), -1);
    EXPECT_GE(formCtl<UpperComboBox>(f, "ComboBox3")->findText("ZQSV"), 0);
    formCtl<UpperComboBox>(f, "ComboBox3")->hidePopup();
    // A project code selects its node and shows its division.
    type(formCtl<UpperComboBox>(f, "ComboBox3"), QStringLiteral("ZQST"));
    EXPECT_EQ(t->currentItem()->text(0), "ZQST");
    // The division follows the code: it goes to A although B was typed a moment ago.
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox2")->Text(), "A");
    // A null division among the active rows gives no node; the fill goes on.
    run("update cust_exfty set grp = null where pgrp = 'ZQSV'");
    // Changing the plant text fills the tree again, and this is where the null division is met.
    type(formCtl<UpperComboBox>(f, "ComboBox1"), QStringLiteral("SL"));
    EXPECT_TRUE(t->findItems("ZQST", Qt::MatchExactly | Qt::MatchRecursive).size() == 1);
    // A partial plant text gives the root alone.
    type(formCtl<UpperComboBox>(f, "ComboBox1"), QStringLiteral("S"));
    EXPECT_EQ(t->topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(f->plantOf("BD"), "CL");
}

TEST_F(StyleForm, FootersOfTheSummaryAndTheBreakdown)
{
    // Two more styles of 10 pcs delivered in March raise the CWO quantity from 1,200 to 1,220 and
    // lower the open balance to 1,500 - 1,220 = 280.
    cwo("SL", "ZQST0001", "ST3", 10, "2027-03-05", "2027-03-01", "2027-03-01", "2027-03-05", 0.5);
    cwo("SL", "ZQST0001", "ST4", 10, "2027-03-06", "2027-03-01", "2027-03-01", "2027-03-06", 0.5);
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"));
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh2");
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(formCtl<DataGrid>(f, "DBGridEh1")->isVisible());
    // Level-off 1,500 left out: 1,500 + 1,220 + 280.
    struct Case {
        const char* field;
        // One of the footer rows: RowB and RowK for the two flags, RowTTL for the total.
        int row;
        const char* text;
    };
    // All seeded rows have flag B, so RowB equals RowTTL and RowK is 0. TSAH02 is the 1,000 pcs of
    // ST1, whose aT3 falls in February, plus the 40 pcs of projection moved there.
    const Case summary[] = {{"Q03", StyleViews::RowB, "3,000"}, {"Q03", StyleViews::RowTTL, "3,000"},
                            {"Q03", StyleViews::RowK, "0"},     {"TSAH02", StyleViews::RowB, "1,040"},
                            {"TQ", StyleViews::RowTTL, "3,000"}, {"FLAG6", StyleViews::RowTTL, "TTL"},
                            {"CSTYLE", StyleViews::RowTTL, "(Excl. Level off)"}, {"CSTYLE", StyleViews::RowB, ""}};
    for (const Case& c : summary)
        EXPECT_EQ(g->footerText(col(g, c.field), c.row), c.text) << c.field << " " << c.row;
    // The banded view shows the same sums in a single footer and without thousands separators.
    BandedView* v = formCtl<BandedView>(f, "cxView1");
    EXPECT_EQ(v->footerText(col(v, "Q03")), "3000");
    EXPECT_EQ(v->footerText(col(v, "TQ")), "3000");
    EXPECT_EQ(v->footerText(col(v, "FLAG6")), "TTL");
    EXPECT_EQ(v->footerText(col(v, "TSAH02")), "1040");

    UiTestUtil::screenshot(f, QStringLiteral("Tfrmnewcap_style_banded"));
    // The banded view's frame lies on top of the summary grid. It is lowered for the second
    // picture and raised again, so the stacking is as before for the rest of the test.
    formCtl<QFrame>(f, "cxGrid1")->lower();
    UiTestUtil::screenshot(f, QStringLiteral("Tfrmnewcap_style_summary"));
    formCtl<QFrame>(f, "cxGrid1")->raise();

    load(f, QString(), 1);   // breakdown, the scope stays ZQST
    DataGrid* b = formCtl<DataGrid>(f, "DBGridEh1");
    EXPECT_TRUE(b->isVisible());
    // In breakdown mode the CSTYLE and CUST footers are counts: ZQST is the one customer, hence 1.
    // A flag without rows gives an empty CSTYLE text, not 0.
    const Case breakdown[] = {{"CSTYLE", StyleViews::RowB, "6"}, {"CUST", StyleViews::RowB, "1"},
                              {"CSTYLE", StyleViews::RowK, ""},  {"Q03", StyleViews::RowB, "4,220"},
                              {"Q03", StyleViews::RowTTL, "4,220"}};
    for (const Case& c : breakdown)
        EXPECT_EQ(b->footerText(col(b, c.field), c.row), c.text) << c.field << " " << c.row;
    // In edit no footer changes; back in browse they are read again.
    run("update tbl_cap_oa_style_new set q03 = q03 + 1000 where cstyle = 'ST1'");
    // The update above went straight to the table, past Query1. The footer must hold its 4,220
    // while the dataset is in edit; Cancel brings it back to browse, and the sum is read again as
    // 4,220 + 1,000.
    f->Query1->Edit();
    EXPECT_EQ(b->footerText(col(b, "Q03"), StyleViews::RowTTL), "4,220");
    f->Query1->Cancel();
    EXPECT_EQ(b->footerText(col(b, "Q03"), StyleViews::RowTTL), "5,220");
}

TEST_F(StyleForm, FormatsAndNullSumsOfTheFooters)
{
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"));
    // One row carries the value and the others 0, so each total is that single number and the
    // checks are about rounding (1234567.6 to 1,234,568), separators and the minus sign.
    run("update tbl_cap_oa_style_new_sum set tw03 = iif(seq1 = 1, 1234567.6, 0), tsah03 = iif(seq1 = 1, -2500, 0)");
    // Reopening makes the form compute its footers again from the changed table without running
    // the load, which would rebuild the rows and undo the update.
    f->Query1->Close();
    f->Query1->Open();
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh2");
    EXPECT_EQ(g->footerText(col(g, "TW03"), StyleViews::RowTTL), "1,234,568");
    EXPECT_EQ(g->footerText(col(g, "TSAH03"), StyleViews::RowTTL), "-2,500");
    EXPECT_EQ(formCtl<BandedView>(f, "cxView1")->footerText(col(formCtl<BandedView>(f, "cxView1"), "TW03")), "1234568");
    // A scope with only level-off rows sums to null: "0", and the titles still come.
    run("delete from tbl_cap_oa_style_new_sum where seq1 not in (5, 6)");
    f->Query1->Close();
    f->Query1->Open();
    EXPECT_EQ(g->footerText(col(g, "Q03"), StyleViews::RowTTL), "0");
    EXPECT_EQ(g->column(col(g, "Q03")).title(), "Mar (wk10-14)*|Del Qty");
}

TEST_F(StyleForm, WeekTitlesAndLockMarkers)
{
    Tfrmnewcap_style* f = open();
    load(f, QString());   // no lock rows: every month marked
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh2");
    EXPECT_EQ(g->column(StyleViews::kFirstMonthColumn).title(), "Jan (wk1-6)*|Del Qty");
    // The grid title puts the asterisk right after the week range, before the bar; the band
    // caption puts it at the very end, after the Chinese month name.
    EXPECT_EQ(formCtl<BandedView>(f, "cxView1")->band(StyleViews::monthBand(1)).caption(), StyleViews::bandText("Jan (wk1-6) | 一月*"));

    // March locked for ZQST, open for ZQSV: ALL is open; the ZQST scope is locked.
    run("insert into tbl_cap_oa_lock (tplant, yr, cust, grp, lck01, lck02, lck03, lck04, lck05, lck06, lck07, lck08, "
        "lck09, lck10, lck11, lck12) values ('SL', 2027, 'ZQST', 'A', 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    // ZQSV gets a row with every month 0. This makes the ALL scope cover one locked and one open
    // customer in March, and one open customer is enough to drop the marker.
    run("insert into tbl_cap_oa_lock (tplant, yr, cust, grp, lck01, lck02, lck03, lck04, lck05, lck06, lck07, lck08, "
        "lck09, lck10, lck11, lck12) values ('SL', 2027, 'ZQSV', 'B', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    struct Case {
        const char* scope;
        int month;
        const char* grid;
        const char* band;
    };
    // January for ZQST has a lock row holding 0 and is unmarked, while the same month was marked
    // above when no lock row existed: a missing row counts as locked.
    const Case cases[] = {
        {"", 3, "Mar (wk10-14)|Del Qty", "Mar (wk10-14) | 三月"},
        {"ZQST", 3, "Mar (wk10-14)*|Del Qty", "Mar (wk10-14) | 三月*"},
        {"ZQST", 1, "Jan (wk1-6)|Del Qty", "Jan (wk1-6) | 一月"},
        {"ZQST", 5, "May (wk18-23)|Del Qty", "May (wk18-23) | 五月"},
    };
    for (const Case& c : cases) {
        // load() types nothing for an empty scope and would keep the scope of an earlier load, so
        // ALL has to be chosen by selecting the root of the tree.
        if (!*c.scope)
            formCtl<QTreeWidget>(f, "TreeView1")->setCurrentItem(formCtl<QTreeWidget>(f, "TreeView1")->topLevelItem(0));
        load(f, QLatin1String(c.scope));
        // A month takes five grid columns: March starts at the first month column + 5 x 2 = + 10.
        EXPECT_EQ(g->column(StyleViews::kFirstMonthColumn + 5 * (c.month - 1)).title(), c.grid) << c.scope;
        EXPECT_EQ(formCtl<BandedView>(f, "cxView1")->band(StyleViews::monthBand(c.month)).caption(), StyleViews::bandText(QString::fromUtf8(c.band)))
            << c.scope;
    }
    // The fifth and last column of the January block. Its title has three levels, split at the
    // bars.
    EXPECT_EQ(g->column(StyleViews::kFirstMonthColumn + 4).title(), "Jan (wk1-6)|Stk-in Qty (T3/aT3)|Come from future");
}

TEST_F(StyleForm, MonthPeriodShowsItsMonthsAndWritesTheFlags)
{
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"));
    struct Case {
        int from, to;
        // The twelve flags m1 to m12 as rows() joins them, 1 for a month inside the period.
        const char* flags;
        QList<int> shown;
    };
    // A period that runs backwards, 5 to 4, means no month at all; the ends are not swapped.
    const Case cases[] = {{3, 3, "0|0|1|0|0|0|0|0|0|0|0|0", {3}},
                          {5, 4, "0|0|0|0|0|0|0|0|0|0|0|0", {}},
                          {2, 12, "0|1|1|1|1|1|1|1|1|1|1|1", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
    for (const Case& c : cases) {
        type(formCtl<SpinEdit>(f, "SpinEdit2"), QString::number(c.from));
        type(formCtl<SpinEdit>(f, "SpinEdit3"), QString::number(c.to));
        QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn15"), Qt::LeftButton);
        UiTestUtil::flushEvents();
        // Comparing with a list of one string also checks that repeated loads keep a single period
        // row for the plant and year.
        EXPECT_EQ(rows("select m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12 from tbl_cap_oa_style_new_period "
                       "where tplant = 'SL' and yr = 2027"),
                  QStringList({QLatin1String(c.flags)}))
            << c.from << "-" << c.to;
        for (int m = 1; m <= 12; ++m) {
            const bool shown = c.shown.contains(m);
            // Both grids must follow the period, including the one hidden in the current mode,
            // since a later change of mode shows it without building its columns anew.
            for (DataGrid* g : {formCtl<DataGrid>(f, "DBGridEh1"), formCtl<DataGrid>(f, "DBGridEh2")})
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(g->column(StyleViews::kFirstMonthColumn + 5 * (m - 1) + i).visible(), shown) << m;
            EXPECT_EQ(formCtl<BandedView>(f, "cxView1")->bandVisible(StyleViews::monthBand(m)), shown) << m;
        }
    }
    // The rows are the same after each load.
    EXPECT_EQ(f->Query1->RecordCount(), 5);
    // The period load totals the flagged months only (March alone).
    run("update tbl_cap_oa_style_new_period set m1=0,m2=0,m3=1,m4=0,m5=0,m6=0,m7=0,m8=0,m9=0,m10=0,m11=0,m12=0");
    // The flags were written straight to the table, while the spin edits still say 2 to 12.
    // show_data1 has to go by the table.
    f->show_data1();
    // Searches by seq1 because the CWO total row is wanted, whatever its text is; seq1 2 marks it.
    f->Query1->First();
    while (!f->Query1->Eof() && f->Query1->FieldByName("seq1")->AsInteger() != 2)
        f->Query1->Next();
    // ST1 1,000 + ST2 200, both delivered in March. tsah is 0 because ST1's stock-in belongs to
    // February, which is not flagged.
    EXPECT_EQ(f->Query1->FieldByName("tq")->AsInteger(), 1200);
    EXPECT_EQ(f->Query1->FieldByName("tsah")->AsInteger(), 0);
    EXPECT_EQ(f->Query1->FieldByName("ttl01")->AsInteger(), 1000);
    EXPECT_EQ(value("select tsah from tbl_cap_oa_style_new where cust = 'ZQST' and seq1 = 2").toInt(), 0);
}

TEST_F(StyleForm, RowKindsAreDrawnAndOpenersWaitForTheirForms)
{
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"), 1);
    DataGrid* b = formCtl<DataGrid>(f, "DBGridEh1");
    const int proj = rowOf(f, "1) Sales Proj");
    const int st1 = rowOf(f, "ST1");
    EXPECT_EQ(b->cellParams(proj, col(b, "TQ")).background, QColor(251, 252, 205));
    // An invalid colour means that the row kind sets no background of its own, so the grid's
    // default applies.
    EXPECT_FALSE(b->cellParams(st1, col(b, "SAH")).background.isValid());
    BandedView* v = formCtl<BandedView>(f, "cxView1");
    // The rows "4)" and "5)" have similar texts, but the colour belongs to the fifth kind alone.
    EXPECT_EQ(v->cellParams(rowOf(f, "5) Level off SP"), col(v, "Q03")).background, QColor(254, 230, 209));
    EXPECT_FALSE(v->cellParams(rowOf(f, "4) Level off Sale Proj"), col(v, "Q03")).background.isValid());

    // The week view refuses a projection row and opens otherwise.
    MessageService::clear();
    // Record numbers count from 1, the rows of rowOf from 0.
    f->Query1->setRecNo(proj + 1);
    // The refusal is silent: no form is expected here and no message either.
    f->databyweek(1, 3);
    EXPECT_TRUE(MessageService::records().isEmpty());
    f->Query1->setRecNo(st1 + 1);
    // The week view is given the seq of the current row and the month, so the cursor has to be on
    // ST1 before the call.
    f->databyweek(f->Query1->FieldByName("seq")->AsInteger(), 3);
    QWidget* week = FormRegistry::current(QStringLiteral("Tfrmnewcap_style_wk"));
    ASSERT_TRUE(week && week->isVisible());
    week->close();
    UiTestUtil::flushEvents();

    load(f, QString(), 0);
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh2");
    // In the summary grid the level-off row is set apart by its font, the CWO total row is not.
    EXPECT_TRUE(g->cellParams(rowOf(f, "4) Level off Sale Proj"), col(g, "Q03")).fontSet);
    EXPECT_FALSE(g->cellParams(rowOf(f, "2) CWO Ttl"), col(g, "Q03")).fontSet);
    formCtl<QFrame>(f, "cxGrid1")->lower();
    MessageService::clear();
    // The button of a month's quantity cell opens the worksheet, and the column decides the month:
    // Q03 gives 3.
    g->pressEditButton(rowOf(f, "1) Sales Proj"), col(g, "Q03"));
    // Each message becomes a failure with its text, so a refusal shows its reason and not just a
    // missing window.
    for (const auto& r : MessageService::records()) ADD_FAILURE() << r.text.toStdString();
    // the month's worksheet of the plant, in progress mode
    Tfrmnewcap_nostyle_wk* wk = nullptr;
    // The worksheet is not returned by the button, so it is searched among the top level windows.
    // The visibility test skips instances that exist but are closed.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<Tfrmnewcap_nostyle_wk*>(w); x && x->isVisible()) wk = x;
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->plant(), "SL");
    EXPECT_EQ(wk->month(), 3);
    EXPECT_EQ(formCtl<QLabel>(wk, "Label9")->text(), "PROGRESS");
    wk->close();
}

TEST_F(StyleForm, WorksheetAndDialogsReadAndWriteTheStyleView)
{
    // A ledger row of ST1 for the reference figures: SAH 0.5, Eff 80.
    run("insert into line_shjs (pline, seq, dseq, flag, tplant, j_no, flag6, cstyle, dt1, csect, ceot, lstr, xjs, eff2) "
        "values ('T901', 9901, 1, '0', 'SL', 'ZQST0001', 'B1', 'ST1', :x1, 10, 0, 20, 20, 80)",
        {QDate::currentDate().addDays(-10)});
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"), 0);
    formCtl<QFrame>(f, "cxGrid1")->lower();
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh2");
    const int proj = rowOf(f, "1) Sales Proj");
    // The worksheet opened from the summary grid selects the view's node.
    const QRect r = g->visualRect(g->model()->index(proj, col(g, "Q03")));
    // The click makes the projection row current in the grid and in Query1, as it would be for a
    // user who then presses the cell's button.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    UiTestUtil::flushEvents();
    g->pressEditButton(proj, col(g, "Q03"));
    UiTestUtil::flushEvents();
    Tfrmnewcap_nostyle_wk* wk = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<Tfrmnewcap_nostyle_wk*>(w); x && x->isVisible()) wk = x;
    ASSERT_NE(wk, nullptr);
    QTreeWidgetItem* node = formCtl<QTreeWidget>(wk, "TreeView1")->currentItem();
    ASSERT_NE(node, nullptr);
    // The worksheet starts on the node selected in the style view, not on its own default.
    EXPECT_EQ(node->text(0), "ZQST");
    wk->close();
    UiTestUtil::flushEvents();

    // The write-off of the aT3 form goes to the view's current row (ZQST / B, March).
    EXPECT_EQ(f->Query1->FieldByName("cstyle")->AsString(), "1) Sales Proj");
    // The call names year, month and kind but no customer or flag: the form takes these from the
    // view's current row, which is why the row is checked first.
    TForm* adj = OpenStyleAdjust(2027, 3, StyleAdjustKind::WriteOff);
    ASSERT_NE(adj, nullptr);
    UiTestUtil::flushEvents();
    type(formCtl<QWidget>(adj, "cEdit2"), QStringLiteral("120"));
    QTest::mouseClick(formCtl<QPushButton>(adj, "BitBtn1"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_EQ(value("select writeoff from tbl_cap_oa_proj where tplant = 'SL' and yr = 2027 and m1 = 3 "
                    "and cust = 'ZQST' and flag6 = 'B'")
                  .toInt(),
              120);

    // The reference dialog of the style writes SAH and Eff% into the view's ST1 row.
    load(f, QStringLiteral("ZQST"), 1);
    DataGrid* b = formCtl<DataGrid>(f, "DBGridEh1");
    const int st1 = rowOf(f, "ST1");
    // Moves the view to ST1 by a click on its SAH cell. The dialog writes to whichever row is
    // current, so the ASSERT below stops the test if the click went elsewhere.
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {},
                      b->visualRect(b->model()->index(st1, col(b, "SAH"))).center());
    UiTestUtil::flushEvents();
    ASSERT_EQ(f->Query1->FieldByName("cstyle")->AsString(), "ST1");
    TForm* ref = OpenStyleReference(f->DataSource1);
    ASSERT_NE(ref, nullptr);
    UiTestUtil::flushEvents();
    // the figures count from a date changed while the dialog is shown
    formCtl<DateEdit>(ref, "DateEdit1")->setDate2(QDate::currentDate().addDays(-100));
    UiTestUtil::flushEvents();
    EXPECT_EQ(formCtl<QLabel>(ref, "sah001")->text(), "0.5000");
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    MessageService::pushAnswer(mrOk);
    QPushButton* ok = formCtl<QPushButton>(ref, "BitBtn1");
    ASSERT_TRUE(ok->isVisible() && ok->isEnabled()) << ok->isVisible() << ok->isEnabled();
    QTest::mouseClick(ok, Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_EQ(MessageService::last().text, "Update the SAH & Eff% for this style?");
    // Writing the figures must not move the cursor, otherwise the two checks that follow would
    // read another row.
    EXPECT_EQ(f->Query1->FieldByName("cstyle")->AsString(), "ST1");
    EXPECT_NEAR(f->Query1->FieldByName("sah")->AsFloat(), 0.5, 1e-9);
    EXPECT_NEAR(f->Query1->FieldByName("e01")->AsFloat(), 80, 1e-9);

    // Closed, the view answers nothing.
    f->close();
    UiTestUtil::flushEvents();
    // The openers find their row and node through these two functions, so after closing they must
    // return nothing rather than the last position.
    EXPECT_FALSE(StyleViewCurrentRow().has_value());
    EXPECT_FALSE(StyleViewSelectedNode().has_value());
}

} // namespace style_form_tests

namespace style_form_tests {

// Each load runs what its mode needs: the summary load the style rebuild and
// the summary in one statement; the refresh without re-calculation the
// summary alone (the style rows stay); the period load in breakdown mode the
// style rows over the period's months.
TEST_F(StyleForm, LoadsRunWhatTheirModeNeeds)
{
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"));
    // A template for the CWO total row (seq1 2) of ZQST: %1 is the column, %2 the table, so the
    // same row can be compared in the style and the summary table.
    const QString cwoRow = QStringLiteral("select %1 from %2 where cust = 'ZQST' and flag6 = 'B' and seq1 = 2");
    EXPECT_EQ(value(cwoRow.arg("q03", "tbl_cap_oa_style_new_sum")).toInt(), 1200);
    EXPECT_EQ(value(cwoRow.arg("q03", "tbl_cap_oa_style_new")).toInt(), 1200);

    // 300 pcs more for March: a rebuilt table must show 1,500, one left alone still 1,200.
    cwo("SL", "ZQST0001", "ST2", 300, "2027-03-12", "2027-03-01", "2027-03-01", "2027-03-12", 0.5);
    // The shortcut for the refresh without re-calculation. The summary reaches 1,500 while the
    // style rows stay at 1,200, so it is read from the CWO rows and not from the style table.
    QTest::keyClick(f, Qt::Key_F9, Qt::ControlModifier | Qt::AltModifier);
    UiTestUtil::flushEvents();
    EXPECT_EQ(value(cwoRow.arg("q03", "tbl_cap_oa_style_new_sum")).toInt(), 1500);
    EXPECT_EQ(value(cwoRow.arg("q03", "tbl_cap_oa_style_new")).toInt(), 1200);

    load(f, QStringLiteral("ZQST"), 1);
    run("update tbl_cap_oa_style_new_period set m1=0,m2=0,m3=1,m4=0,m5=0,m6=0,m7=0,m8=0,m9=0,m10=0,m11=0,m12=0");
    f->show_data1();
    // 1,000 + 200 + 300. The style table has caught up because the breakdown load rebuilt it, and
    // March alone holds the whole quantity.
    EXPECT_EQ(value(cwoRow.arg("tq", "tbl_cap_oa_style_new")).toInt(), 1500);
    EXPECT_EQ(value(cwoRow.arg("ttl01", "tbl_cap_oa_style_new")).toInt(), 1000);
    EXPECT_EQ(value(cwoRow.arg("ttl02", "tbl_cap_oa_style_new")).toInt(), 0);
}

} // namespace style_form_tests
