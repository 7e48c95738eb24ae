// The CWO detail list: the five kinds of ZQ / ZQBK in March 2031 on the real
// form (lines, footers, hidden columns, captions), its sorting by a click on
// the radio buttons, and the display texts of the aT3 date and T3 window.
#include "tests/capacity/cwodetail_fixture.h"

namespace cwodetail_list_tests {
using namespace cwodetail;

TEST_F(CwoDetailDb, TheFiveKindsListTheirLinesAndFooters)
{
    struct Case {
        int month, kind;
        const char* flag6;
        QStringList cwos;   // in the kind's date order
        const char* projects;
        const char* qty;
        bool at3Shown;
        const char* caption;
    };
    const Case cases[] = {
        {3, 1, "B", {"R4", "R1", "R2", "R5"}, "Total: 1", "250", true, "Detail Info of CWOs - Del Qty "},
        // by T3 date with advance, T3 = aT3 only
        {3, 2, "B", {"R5"}, "Total: 1", "40", false, "Detail Info of CWOs - T3 Qty"},
        {3, 3, "B", {"R1", "R2"}, "Total: 1", "150", true, "Detail Info of CWOs - aT3 Qty"},
        {3, 3, "K", {"R3"}, "Total: 1", "80", true, "Detail Info of CWOs - aT3 Qty"},
        {3, 4, "B", {"R4"}, "Total: 1", "60", true, "Detail Info of CWOs - T3/aT3 Qty go to previous months"},
        {3, 5, "K", {"R3"}, "Total: 1", "80", true, "Detail Info of CWOs - T3/aT3 Qty come from future months"},
        {3, 5, "B", {}, "Total: 0", "0", true, "Detail Info of CWOs - T3/aT3 Qty come from future months"},
        // February: row 4's aT3 comes from March's delivery
        {2, 5, "B", {"R4"}, "Total: 1", "60", true, "Detail Info of CWOs - T3/aT3 Qty come from future months"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << c.month << " kind " << c.kind << " " << c.flag6);
        Tfrmnewcap_rwodetail* f = open(c.month, c.kind, c.flag6);
        ASSERT_NE(f, nullptr);
        DataGrid* g = grid(f);
        EXPECT_EQ(column(f, "RWO"), c.cwos);
        EXPECT_EQ(g->column(QStringLiteral("J_NO")).footerText(), c.projects);
        EXPECT_EQ(g->column(QStringLiteral("QTY")).footerText(), c.qty);
        EXPECT_EQ(g->column(QStringLiteral("RWO")).footerText(), QString::number(c.cwos.size()));
        EXPECT_EQ(g->column(QStringLiteral("AT3DT")).visible(), c.at3Shown);
        EXPECT_EQ(g->column(QStringLiteral("DIFF")).visible(), c.at3Shown);
        EXPECT_TRUE(g->column(QStringLiteral("CSTYLE")).visible());
        EXPECT_EQ(f->Caption(), c.caption);
    }
    // The delivery list's counts: four styles, four WOs, one colour.
    Tfrmnewcap_rwodetail* f = open(3, 1, "B");
    for (const char* c : {"CSTYLE", "J2_JOB"})
        EXPECT_EQ(grid(f)->column(QLatin1String(c)).footerText(), "4");
    EXPECT_EQ(grid(f)->column(QStringLiteral("ACOL")).footerText(), "1");
}

TEST_F(CwoDetailDb, FwStartDateSortsByIdx4WhateverTheKind)
{
    // FW start dates follow the T3 dates: R4 02-20, R1/R2 03-20, R5 03-25.
    for (int kind : {1, 3}) {
        SCOPED_TRACE(kind);
        Tfrmnewcap_rwodetail* f = open(3, kind, "B");
        const QStringList byDate = column(f, "RWO");
        click(f->xh2);
        EXPECT_EQ(f->Query1->IndexName(), "idx4");
        EXPECT_EQ(column(f, "RWO"), kind == 1 ? QStringList({"R4", "R1", "R2", "R5"}) : QStringList({"R1", "R2"}));
        click(f->xh1);
        EXPECT_EQ(f->Query1->IndexName(), kind == 1 ? "idx1" : "idx3");
        EXPECT_EQ(column(f, "RWO"), byDate);
    }
    // The delivery order differs from the FW order once a late FW start is delivered first.
    RunSql("update tbl_cap_erprwo set fwdt = '2031-03-30' where rwo = 'R4'");
    Tfrmnewcap_rwodetail* f = open(3, 1, "B");
    EXPECT_EQ(column(f, "RWO"), QStringList({"R4", "R1", "R2", "R5"}));
    click(f->xh2);
    EXPECT_EQ(column(f, "RWO"), QStringList({"R1", "R2", "R5", "R4"}));
    EXPECT_EQ(f->Query1->RecNo(), 1);
}

TEST_F(CwoDetailDb, At3DateAndWindowTexts)
{
    // no aT3 date at all: both cells blank
    cwo("ZQ", "ZQBK0002", "S7", "B2", 9, "03-12", "03-05", "", "03-01", "W7", "R7");
    Tfrmnewcap_rwodetail* f = open(3, 1, "B");
    EXPECT_EQ(column(f, "RWO"), QStringList({"R4", "R7", "R1", "R2", "R5"}));
    // R4 and R5: aT3 = T3; R1, R2: advanced
    EXPECT_EQ(column(f, "AT3DT"), QStringList({"", "", "2031/03/15", "2031/03/25", ""}));
    EXPECT_EQ(column(f, "DIFF"), QStringList({"0", "", "3", "3", "0"}));
    EXPECT_EQ(grid(f)->column(QStringLiteral("J_NO")).footerText(), "Total: 2");
    const QString shot = UiTestUtil::screenshot(f, QStringLiteral("cwodetail_delivery_list"));
    EXPECT_FALSE(shot.isEmpty());
}

} // namespace cwodetail_list_tests
