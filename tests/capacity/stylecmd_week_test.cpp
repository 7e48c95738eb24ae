// The week view of a style's month (titles from the capacity week calendar,
// week 5 shown only in five-week months, the cycle time) reached from the
// banded view's pop-up menu, and the cycle-time lookup it opens.
#include "tests/capacity/stylecmd_fixture.h"

#include "capacity/style/Tfrmnewcap_style_wk.h"
#include "capacity/style/Tfrmnewcap_wcust.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace stylecmd_week_tests {
using namespace stylecmd;

class Week : public StyleCmd {
protected:
    // The week view of the row with that style, month of the focused column.
    Tfrmnewcap_style_wk* weekView(Tfrmnewcap_style* f, const QString& style, const QString& field)
    {
        BandedView* v = formCtl<BandedView>(f, "cxView1");
        clickCell(v, rowOf(f, style), col(v, field));
        f->PopupMenu1->findChild<QAction*>(QStringLiteral("Weekview1"))->trigger();
        UiTestUtil::flushEvents();
        return frmnewcap_style_wk && frmnewcap_style_wk->isVisible() ? frmnewcap_style_wk.get() : nullptr;
    }
};

TEST_F(Week, TitlesQuantitiesAndCycleTime)
{
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"), 1);
    // A projection row, a CWO row and a column of no month open nothing and say why on the form.
    EXPECT_EQ(weekView(f, "1) Sales Proj", "Q03"), nullptr);
    EXPECT_EQ(ShownFormNote(f), "Week view shows a style row; \"1) Sales Proj\" is not one.");
    // The week view of a projection row asked by its key says so too.
    f->databyweek(f->Query1->FieldByName("seq")->AsInteger(), 3);
    EXPECT_TRUE(frmnewcap_style_wk == nullptr || !frmnewcap_style_wk->isVisible());
    EXPECT_EQ(ShownFormNote(f), "Week view shows a style row; a projection row (\"1) Sales Proj\") has no weeks of its own.");
    EXPECT_EQ(weekView(f, "2) CWO Ttl", "Q03"), nullptr);
    EXPECT_EQ(ShownFormNote(f), "Week view shows a style row; \"2) CWO Ttl\" is not one.");
    EXPECT_EQ(weekView(f, "ST1", "CSTYLE"), nullptr);
    EXPECT_EQ(ShownFormNote(f), "Week view works on one month: click a cell of that month first.");

    Tfrmnewcap_style_wk* w = weekView(f, "ST1", "T303");
    ASSERT_NE(w, nullptr);
    DataGrid* g = formCtl<DataGrid>(w, "DBGridEh1");
    ASSERT_EQ(w->Query1->RecordCount(), 1);
    EXPECT_EQ(w->Query1->FieldByName("W3DQ")->AsInteger(), 1000);
    EXPECT_EQ(g->column(QStringLiteral("W3DT")).title(), "Week 12  (03/14-03/20)|Delivery Date");
    EXPECT_EQ(g->column(QStringLiteral("W3TQ")).title(), "Week 12  (03/14-03/20)|T3 Qty");
    EXPECT_EQ(g->column(QStringLiteral("SDESC1")).title(), "Progress Status");
    const QStringList weeks = rows("select wkno from tbl_cap_wkno_new where yr = 2027 and m1 = 3 and wkno > 0 order by wkno");
    EXPECT_EQ(g->column(QStringLiteral("W5DT")).visible(), weeks.size() >= 5);
    EXPECT_EQ(formCtl<QLabel>(w, "Label15")->text(), "(wk" + weeks.first() + "-" + weeks.last() + ")");
    EXPECT_EQ(formCtl<QLabel>(w, "Label17")->text(), "0");
    EXPECT_EQ(formCtl<DBText>(w, "DBText2")->text(), "ST1");
    EXPECT_EQ(formCtl<DBText>(w, "DBText4")->text(), "3");
    EXPECT_TRUE(g->isReadOnly());
    const QString shot = UiTestUtil::screenshot(w, QStringLiteral("stylecmd_week_view"));
    EXPECT_FALSE(shot.isEmpty());
    w->close();
    UiTestUtil::flushEvents();

    // A four-week month hides week 5; a cycle time of the customer shows.
    run("insert into tbl_cap_custdt (tplant, pgrp, dtct) values ('SL', 'ZQST', 21)");
    run("insert into tbl_cap_custdt (tplant, pgrp, dtct) values ('CL', 'ZQST', 99)");
    const QStringList feb = rows("select wkno from tbl_cap_wkno_new where yr = 2027 and m1 = 2 and wkno > 0");
    w = weekView(f, "ST1", "Q02");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(formCtl<DataGrid>(w, "DBGridEh1")->column(QStringLiteral("W5TQ")).visible(), feb.size() >= 5);
    EXPECT_EQ(formCtl<QLabel>(w, "Label17")->text(), "21");
    w->close();
    UiTestUtil::flushEvents();

    // A month without rows: empty week titles, no error.
    MessageService::clear();
    w = weekView(f, "ST1", "Q08");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Query1->RecordCount(), 0);
    EXPECT_EQ(formCtl<DataGrid>(w, "DBGridEh1")->column(QStringLiteral("W1DT")).title(), "Delivery Date");
    EXPECT_EQ(formCtl<QLabel>(w, "Label15")->text(), "");
    EXPECT_TRUE(MessageService::records().isEmpty());
}

TEST_F(Week, LookupListsTheActiveRowsOfTheProjectCode)
{
    customer("SL", "ZQSV", "B");
    run("insert into cust_exfty (seq, grp, cust, act, pgrp, lst2, tplant, pmth) values (901, 'A', 'ZQS2', 0, 'ZQST', "
        "'X', 'SL', 'SEA')");
    run("insert into cust_exfty (seq, grp, cust, act, pgrp, lst2, tplant, pmth, exfday) values (902, 'A', 'ZQS3', 1, "
        "'ZQST', 'X', 'KB', 'AIR', 12)");
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"), 1);
    Tfrmnewcap_style_wk* w = weekView(f, "ST1", "Q03");
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(formCtl<QPushButton>(w, "BitBtn2"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    ASSERT_TRUE(frmnewcap_wcust && frmnewcap_wcust->isVisible());
    Tfrmnewcap_wcust* l = frmnewcap_wcust;
    EXPECT_TRUE(l->isMaximized());
    EXPECT_FALSE(formCtl<QWidget>(l, "Panel3")->isVisible());
    QStringList custs;
    for (l->Query2->First(); !l->Query2->Eof(); l->Query2->Next())
        custs << l->Query2->FieldByName("cust")->AsString();
    EXPECT_EQ(custs, (QStringList{"ZQS3", "ZQST"}));   // by grp, agt, cust; inactive and ZQSV left out
    DataGrid* g = formCtl<DataGrid>(l, "DBGridEh2");
    EXPECT_EQ(g->column(QStringLiteral("EXFDAY")).title(), "WO Ex-fty/SO Del CT (Days)");
    EXPECT_FALSE(g->column(QStringLiteral("ITIME")).visible());
    EXPECT_TRUE(g->isReadOnly());
    // A quote in a typed code is bound.
    formCtl<UpperComboBox>(l, "ComboBox5")->setText(QStringLiteral("O'X"));
    UiTestUtil::flushEvents();
    EXPECT_EQ(l->Query2->RecordCount(), 0);

    // With the style form closed the windows say so.
    f->close();
    UiTestUtil::flushEvents();
    MessageService::clear();
    QTest::mouseClick(formCtl<QPushButton>(w, "BitBtn2"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_EQ(MessageService::last().text, "The style projection form is closed.");
}

} // namespace stylecmd_week_tests
