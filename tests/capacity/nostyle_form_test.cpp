// The monthly projection setting: the factory boxes and their plants, week
// titles, capacity and utilisation footers and colours, the month period, the
// edit buttons and "Review".
#include "tests/capacity/nostyle_fixture.h"

#include "app/capacity/capacityopen.h"
#include "capacity/nostyle/Tfrmnewcap_nostyle.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_wk.h"

#include <QLabel>

namespace nostyle_form_tests {
using namespace nostyletest;

class NostyleForm : public NostyleDb {
protected:
    void SetUp() override
    {
        NostyleDb::SetUp();
        customer("SL", "ZQAA", "A");
        // Projection roll-ups: SL B and K, FJ B, CL B.
        rollup("SL", "B", 3, 600, 300);
        rollup("SL", "K", 3, 200, 100);
        rollup("SL", "B", 4, 5, 0);
        rollup("SL", "B", 6, 1, 0);
        rollup("FJ", "B", 3, 100, 50);
        rollup("CL", "B", 3, 50, 20);
        // Capacity of option 999: SL and FJ together 12,000 pieces in March, 400 in June; CL 500.
        element("SL", 999, 17, 3, 10000);
        element("SL", 999, 100, 3, 4000);
        element("FJ", 999, 17, 3, 2000);
        element("SL", 999, 17, 6, 400);
        element("CL", 999, 17, 3, 500);
    }

    Tfrmnewcap_nostyle* openForm()
    {
        auto* f = qobject_cast<Tfrmnewcap_nostyle*>(OpenSalesProjectionSetting());
        EXPECT_NE(f, nullptr);
        settle();
        typeSpin(formCtl<SpinEdit>(f, "SpinEdit1"), 2027);
        return f;
    }
    static QString footer(DataGrid* g, int col, int row = 0)
    {
        return row == 0 ? g->column(col).footerText() : g->column(col).footerValue(row);
    }
};

TEST_F(NostyleForm, FactoryBoxesGiveTheirPlants)
{
    Tfrmnewcap_nostyle* f = openForm();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), "Sales Proj. - Setting | Adjustment");
    DataGrid* upper = formCtl<DataGrid>(f, "DBGridEh1");
    DataGrid* lower = formCtl<DataGrid>(f, "DBGridEh2");
    struct Case {
        const char* typed;
        const char* lowerBox;
        QStringList projection;   // tplant|flag6|m3 of the upper grid
        QStringList capacity;     // flag6|m3 of the lower grid
        const char* marchUse;     // the March utilisation footer
    };
    const Case cases[] = {
        // BD: CL in both grids; CL against CL.
        {"BD", "BD", {"CL|B|50"}, {"B|500", "K|0", "U|0"}, "10.00"},
        // CHINA: SL alone above, SL and FJ together below and in the footers.
        {"CHINA", "CHINA", {"SL|B|600", "SL|K|200"}, {"B|12000", "K|0", "U|0"}, "7.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(formCtl<UpperComboBox>(f, "ComboBox1"), QString::fromLatin1(c.typed));
        EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox2")->Text(), QLatin1String(c.lowerBox));
        EXPECT_EQ(shown(f->Query1, {"tplant", "flag6", "m3"}), c.projection);
        EXPECT_EQ(shown(f->Query4, {"flag6", "m3"}), c.capacity);
        EXPECT_EQ(footer(lower, 7), QLatin1String(c.marchUse));
    }
    // Titles: the month's weeks on both grids.
    for (DataGrid* g : {upper, lower}) {
        EXPECT_EQ(g->column(7).title(), "Mar (wk10-14)|Qty");
        EXPECT_EQ(g->column(8).title(), "Mar (wk10-14)|Net Ttl Working Hrs");
    }
    EXPECT_EQ(footer(upper, 0), "TTL");
    EXPECT_EQ(footer(upper, 7), "800");
    EXPECT_EQ(footer(lower, 0, 0), "C) - CPU%");
    EXPECT_EQ(footer(lower, 0, 1), "TTL");
    EXPECT_EQ(footer(lower, 7, 1), "12,000");
    // The lower box on its own: CL while the top shows CHINA.
    typeInto(formCtl<UpperComboBox>(f, "ComboBox2"), QStringLiteral("CL"));
    EXPECT_EQ(shown(f->Query4, {"tplant", "flag6", "m3"}), QStringList({"CL|B|500", "CL|K|0", "CL|U|0"}));
    EXPECT_EQ(shown(f->Query1, {"tplant", "flag6", "m3"}), QStringList({"SL|B|600", "SL|K|200"}));
    EXPECT_EQ(footer(lower, 7), "10.00");
}

TEST_F(NostyleForm, UtilisationFootersColoursAndPeriod)
{
    // A null month figure counts 0.
    run("update tbl_cap_oa_proj_all set m5 = null, s5 = null where tplant = 'SL' and flag6 = 'K'");
    Tfrmnewcap_nostyle* f = openForm();
    ASSERT_TRUE(f);
    DataGrid* lower = formCtl<DataGrid>(f, "DBGridEh2");
    struct Case {
        int col;
        const char* footer;
        QColor colour;
    };
    const Case cases[] = {
        {7, "7.50", QColor(255, 0, 0)},     // March: 900 of 12,000
        {8, "11.25", QColor(255, 0, 0)},    // March hours: 450 of 4,000
        {9, "0.00", QColor(0, 128, 0)},     // April: no capacity, a projection
        {11, "0.00", QColor(0, 0, 0)},      // May: neither
        {13, "0.25", QColor(255, 0, 0)},    // June: 1 of 400, with its leading zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(footer(lower, c.col), QLatin1String(c.footer));
        EXPECT_EQ(lower->column(c.col).fontColor(), c.colour);
    }
    // The whole year: 806 of the upper grid against 12,400.
    EXPECT_EQ(footer(lower, 1), "6.50");
    EXPECT_EQ(shown(f->Query1, {"flag6", "tq1"}), QStringList({"B|606", "K|200"}));

    // June only: "0.25" in the period footer, other months hidden.
    typeSpin(formCtl<SpinEdit>(f, "SpinEdit2"), 6);
    typeSpin(formCtl<SpinEdit>(f, "SpinEdit3"), 6);
    EXPECT_EQ(footer(lower, 1), "0.25");
    for (DataGrid* g : {formCtl<DataGrid>(f, "DBGridEh1"), lower})
        for (int c = 3; c <= 26; ++c)
            EXPECT_EQ(g->column(c).visible(), c == 13 || c == 14) << c;
    EXPECT_EQ(shown(f->Query1, {"flag6", "tq1"}), QStringList({"B|1", "K|0"}));
    EXPECT_EQ(shown(f->Query4, {"flag6", "tq1"}), QStringList({"B|400", "K|0", "U|0"}));

    // From after To: every month hidden, periodic totals 0, the period footers as they were.
    typeSpin(formCtl<SpinEdit>(f, "SpinEdit2"), 9);
    typeSpin(formCtl<SpinEdit>(f, "SpinEdit3"), 4);
    for (int c = 3; c <= 26; ++c)
        EXPECT_FALSE(lower->column(c).visible()) << c;
    EXPECT_EQ(shown(f->Query1, {"flag6", "tq1", "ts1"}), QStringList({"B|0|0", "K|0|0"}));
    EXPECT_EQ(shown(f->Query4, {"flag6", "tq1"}), QStringList({"B|0", "K|0", "U|0"}));
    EXPECT_EQ(footer(lower, 1), "0.25");
    // Nothing of the periodic totals reached the server.
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_proj_all where tq1 <> 0").toInt(), 0);
}

TEST_F(NostyleForm, ReviewAndEditButtonsOpenTheMonthsWorksheet)
{
    Tfrmnewcap_nostyle* f = openForm();
    ASSERT_TRUE(f);
    DataGrid* upper = formCtl<DataGrid>(f, "DBGridEh1");
    // Edit buttons only on B rows.
    clickCell(upper, 1, 3);
    EXPECT_EQ(f->Query1->FieldByName("flag6")->AsString(), "K");
    EXPECT_FALSE(upper->column(7).editButton());
    clickCell(upper, 0, 3);
    EXPECT_TRUE(upper->column(7).editButton());

    // Code and period-total columns: nothing opens.
    for (int col : {0, 1, 2}) {
        clickCell(upper, 1, col);
        click(f, "BitBtn2");
        EXPECT_EQ(openedForm<Tfrmnewcap_nostyle_wk>("Tfrmnewcap_nostyle_wk"), nullptr) << col;
    }
    // Either column of a month opens it, on a K row too.
    clickCell(upper, 1, 8);
    click(f, "BitBtn2");
    auto* wk = openedForm<Tfrmnewcap_nostyle_wk>("Tfrmnewcap_nostyle_wk");
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(formCtl<QLabel>(wk, "Label10")->text(), "Review");
    EXPECT_FALSE(formCtl<DataGrid>(wk, "DBGridEh1")->isReadOnly());
    EXPECT_EQ(shown(wk->Query1, {"tplant", "m1", "cust", "flag6"}),
              QStringList({"SL|3|ZQAA|B", "SL|3|ZQAA|K", "SL|3|ZQAA|U"}));
    // The month was generated on the server.
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_proj where tplant = 'SL' and yr = 2027 and m1 = 3").toInt(), 3);
}

} // namespace nostyle_form_tests
