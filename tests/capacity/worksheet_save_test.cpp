// The worksheet's save: the row invariants, the unit price, the month roll-up
// in one unit of work with the row, the balance check and the row-version
// guard against a level-off made after the row was loaded.
#include "tests/capacity/worksheet_fixture.h"

#include "platform/ui/messages.h"

namespace worksheettest {

namespace {
QVariant n(int v) { return v; }
const char* const kChanged = "This row was changed by another user; your change was not saved.";
} // namespace

// wttl, the ratios and the balance; an empty week counts 0.
TEST(WorksheetFigures, WeeksGiveTotalRatiosAndBalance)
{
    struct Case {
        QVariant mttl;
        std::array<QVariant, 6> w;
        double wttl;
        std::array<double, 6> wr;
        int bal;
    };
    const Case cases[] = {
        {n(300), {n(100), n(100), n(50), n(50), n(0), n(0)}, 300, {33.333333, 33.333333, 16.666667, 16.666667, 0, 0}, 0},
        {n(500), {n(0), n(0), n(0), n(0), n(0), n(0)}, 0, {0, 0, 0, 0, 0, 0}, 500},
        {QVariant(), {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}, 0, {0, 0, 0, 0, 0, 0}, 0},
        {n(1000), {n(400), QVariant(), n(500), n(0), n(0), n(0)}, 900, {44.444444, 0, 55.555556, 0, 0, 0}, 100},
    };
    for (const Case& c : cases) {
        const worksheet::WeekFigures f = worksheet::FiguresOf(c.mttl, c.w);
        EXPECT_DOUBLE_EQ(f.wttl, c.wttl);
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(f.wr[k], c.wr[k], 1e-6) << k;
        EXPECT_EQ(f.bal, c.bal);
    }
}

// Two customers of 100 and 50 pieces with sah0 0.5 / 1.0 and sahp 0 / 10:
// saving one row rolls the month up to 150 pieces and 105 hours, one month
// only, one product only; the unselected and other products' rows stay.
TEST_F(WorksheetTest, SaveRollsTheMonthUp)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    customer(QStringLiteral("ZQAB"), QStringLiteral("A"));
    seed({"ZQAA", "B", "A", 1, 100, {60, 40, 0, 0, 0, 0}, 0.5, 0});
    seed({"ZQAB", "B", "A", 1, 50, {0, 0, 50, 0, 0, 0}, 1.0, 10});
    seed({"ZQAB", "K", "A", 1, 70, {70, 0, 0, 0, 0, 0}, 1.0, 0});
    const QStringList before = rows("select flag6, m1, m2, m3, m4, m12, s3 from tbl_cap_oa_proj_all "
                                     "where tplant = 'SL' and yr = 2027 order by flag6");
    EXPECT_EQ(before, (QStringList{"B|0|0|0|0|0|0", "K|0|0|0|0|0|0", "U|0|0|0|0|0|0"}));
    Tfrmnewcap_nostyle_wk* f = openSheet();
    ASSERT_NE(f, nullptr);
    const int r = rowOf(f->Query1, QStringLiteral("ZQAA"), QStringLiteral("B"));
    ASSERT_GE(r, 0);
    typeCell(formCtl<DataGrid>(f, "DBGridEh1"), r, QStringLiteral("SAH"), QStringLiteral("0.6"));
    click(f, "BitBtn5");
    EXPECT_EQ(value("select sah from tbl_cap_oa_proj where cust = 'ZQAA' and flag6 = 'B' and yr = 2027").toDouble(), 0.6);
    // B: the sum of the rows' weeks and hours from sah0 and sahp; K untouched until a K row is saved
    const QStringList after = rows("select flag6, m1, m2, m3, m4, m12, s3 from tbl_cap_oa_proj_all "
                                   "where tplant = 'SL' and yr = 2027 order by flag6");
    EXPECT_EQ(after, (QStringList{"B|0|0|150|0|0|105", "K|0|0|0|0|0|0", "U|0|0|0|0|0|0"}));
    EXPECT_EQ(value("select sum(w1 + w2 + w3 + w4 + w5 + w6) from tbl_cap_oa_proj where yr = 2027 and m1 = 3 "
                    "and flag6 = 'B'").toInt(),
              value("select m3 from tbl_cap_oa_proj_all where tplant = 'SL' and yr = 2027 and flag6 = 'B'").toInt());
}

// A row of December rolls into m12 and s12 and no other month.
TEST_F(WorksheetTest, DecemberRollsIntoM12Only)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    seed({"ZQAA", "U", "A", 1, 80, {20, 20, 20, 20, 0, 0}, 0.5, 0, 12});
    Tfrmnewcap_nostyle_wk* f = openSheet(12);
    const int r = rowOf(f->Query1, QStringLiteral("ZQAA"), QStringLiteral("U"));
    ASSERT_GE(r, 0);
    typeCell(formCtl<DataGrid>(f, "DBGridEh1"), r, QStringLiteral("CU2"), QStringLiteral("95"));
    click(f, "BitBtn5");
    EXPECT_EQ(rows("select m3, m11, m12, s12 from tbl_cap_oa_proj_all where tplant = 'SL' and yr = 2027 "
                   "and flag6 = 'U'"),
              QStringList{"0|0|80|40"});
}

// Weeks of 900 against a month total of 1000: refused, nothing written.
TEST_F(WorksheetTest, UnbalancedRowIsRefused)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    seed({"ZQAA", "B", "A", 1, 1000, {300, 300, 300, 0, 0, 0}, 0.5, 0});
    const QStringList before = rows("select * from tbl_cap_oa_proj where yr = 2027");
    Tfrmnewcap_nostyle_wk* f = openSheet();
    typeCell(formCtl<DataGrid>(f, "DBGridEh1"), rowOf(f->Query1, QStringLiteral("ZQAA"), QStringLiteral("B")), QStringLiteral("SAH"),
             QStringLiteral("0.9"));
    click(f, "BitBtn5");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Balance is not zero, data can not be saved!"));
    EXPECT_EQ(f->Query1->State(), DataSetState::Edit);
    EXPECT_EQ(rows("select * from tbl_cap_oa_proj where yr = 2027"), before);
    EXPECT_EQ(rows("select m3, s3 from tbl_cap_oa_proj_all where yr = 2027 and flag6 = 'B'"), QStringList{"0|0"});
}

// upx 20 and upx_a 22 give upxp 10; with upx 0 upxp keeps its value.
TEST_F(WorksheetTest, AdjustedPriceGivesItsChange)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    seed({"ZQAA", "B", "A", 1, 0, {0, 0, 0, 0, 0, 0}, 0.5, 0});
    seed({"ZQAA", "K", "A", 1, 0, {0, 0, 0, 0, 0, 0}, 0.5, 0});
    RunSql("update tbl_cap_oa_proj set upx = 20 where cust = 'ZQAA' and flag6 = 'B'");
    RunSql("update tbl_cap_oa_proj set upx = 0, upxp = 7 where cust = 'ZQAA' and flag6 = 'K'");
    Tfrmnewcap_nostyle_wk* f = openSheet();
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    struct Case { const char* flag6; const char* stored; };
    for (const Case& c : {Case{"B", "10"}, Case{"K", "7"}}) {
        const int r = rowOf(f->Query1, QStringLiteral("ZQAA"), QString::fromLatin1(c.flag6));
        typeCell(g, r, QStringLiteral("UPX_A"), QStringLiteral("22"));
        click(f, "BitBtn5");
        EXPECT_EQ(value("select round(upxp, 2) from tbl_cap_oa_proj where cust = 'ZQAA' and yr = 2027 and flag6 = :x1",
                        {QString::fromLatin1(c.flag6)}).toString(),
                  QString::fromLatin1(c.stored));
    }
}

// What another user changed after the worksheet loaded the row: a level-off
// (wf2) or the past efficiency (eff0) refuses the save and reloads the row,
// nothing overwritten; an aT3 move does not count as a change. A month whose
// roll-up row is gone refuses too, with nothing written. After each refusal
// the next save goes through (the roll-up row put back).
TEST_F(WorksheetTest, StaleRowIsRefusedAndReloaded)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    struct Case {
        const char* name;
        const char* change;   // by the other user, after the load
        const char* message;  // empty: saved
        const char* stored;   // sah, wf2, eff0, a01 after the save
        const char* rollup;   // m3 of B after the save ('-': no row)
    };
    const Case cases[] = {
        {"level-off", "update tbl_cap_oa_proj set wf2 = 77 where cust = 'ZQAA' and yr = 2027", kChanged, "0.5|77|0|",
         "0"},
        {"past efficiency", "update tbl_cap_oa_proj set eff0 = 55 where cust = 'ZQAA' and yr = 2027", kChanged,
         "0.5|0|55|", "0"},
        {"aT3 move", "update tbl_cap_oa_proj set a01 = 10, ay01 = 2027, am01 = 2, aw01 = 8 where cust = 'ZQAA' and yr = 2027",
         "", "0.7|0|0|10", "100"},
        {"roll-up row gone", "delete from tbl_cap_oa_proj_all where yr = 2027 and flag6 = 'B'", "Can not save!",
         "0.5|0|0|", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunSql("delete from tbl_cap_oa_proj where yr = 2027");
        seed({"ZQAA", "B", "A", 1, 100, {50, 50, 0, 0, 0, 0}, 0.5, 0});
        RunSql("update tbl_cap_oa_proj_all set m3 = 0, s3 = 0 where yr = 2027");
        Tfrmnewcap_nostyle_wk* f = openSheet();
        DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
        const int r = rowOf(f->Query1, QStringLiteral("ZQAA"), QStringLiteral("B"));
        RunSql(QString::fromLatin1(c.change));
        MessageService::clear();
        typeCell(g, r, QStringLiteral("SAH"), QStringLiteral("0.7"));
        click(f, "BitBtn5");
        EXPECT_EQ(MessageService::texts(), *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        EXPECT_EQ(rows("select sah, wf2, eff0, a01 from tbl_cap_oa_proj where cust = 'ZQAA' and flag6 = 'B' and yr = 2027"),
                  QStringList{QString::fromLatin1(c.stored)});
        const QStringList rollup = rows("select m3 from tbl_cap_oa_proj_all where yr = 2027 and flag6 = 'B'");
        EXPECT_EQ(rollup, QLatin1String(c.rollup) == QLatin1String("-") ? QStringList() : QStringList{QString::fromLatin1(c.rollup)});
        if (*c.message) {
            // the list shows the stored row; the next save goes through
            EXPECT_DOUBLE_EQ(f->Query1->FieldByName(QStringLiteral("sah"))->AsFloat(), 0.5);
            if (rollup.isEmpty())
                RunSql("insert into tbl_cap_oa_proj_all (tplant, yr, flag6, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, "
                       "m11, m12, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12) values ('SL', 2027, 'B', "
                       "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
            MessageService::clear();
            typeCell(g, r, QStringLiteral("CU2"), QStringLiteral("95"));
            typeCell(g, r, QStringLiteral("SAH"), QStringLiteral("0.7"));
            click(f, "BitBtn5");
            EXPECT_TRUE(MessageService::texts().isEmpty()) << MessageService::texts().join('/').toStdString();
            EXPECT_EQ(value("select sah from tbl_cap_oa_proj where cust = 'ZQAA' and yr = 2027").toDouble(), 0.7);
            EXPECT_EQ(rows("select m3 from tbl_cap_oa_proj_all where yr = 2027 and flag6 = 'B'"), QStringList{"100"});
        }
        f->Close();
        settle();
    }
}

} // namespace worksheettest
