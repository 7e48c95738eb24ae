// Loss sections of a line day: the QN row and the line day recalculated and
// saved as the loss forms do it, the capacity loss rate, the F line's day
// total split over its QNs, and the split of the day by the QNs' spans.
#include "tests/ledger/ledgerfixture.h"

#include "achievement/losses/losssections.h"

#include <vector>

namespace ledger_losses_tests {
using namespace ledgertest;

// The SQL in these tests mostly spells 'TL1' out, so this constant and those literals have to
// change together.
const QString kL = QStringLiteral("TL1");
const QDate kDay = mar(2);

// Each test starts from a line day of 20 sections and two QNs planned at 15 and 5 of them, so a
// split by plan gives QN 1 three quarters of a total and QN 2 one quarter.
class LossesTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The expected ttl values rest on these figures: 8 + 8 + 4 = 20 sections before losses,
        // with nothing added by osect.
        run("update week52 set sectt = 8, sectt1 = 8, sectc = 4, osect = 0 where line = 'TL1' and date1 = :x1", {kDay});
        addQn(kL, 1, 1000, 80);
        addQn(kL, 2, 1000, 80);
        addRow(1, 1, kDay, {{"psect", 15}});
        addRow(2, 1, kDay, {{"psect", 5}});
    }
};

TEST_F(LossesTest, AQnRowAndItsLineDayAsTheFormsRecalculateAndSaveThem)
{
    // This has to run before qn_calendar is opened below, because it puts the day's rows there,
    // one for each of the two QNs.
    run("execute procedure sp_genqncalendar_line('TL1', :x1)", {kDay});
    EXPECT_EQ(value("select count(*) from qn_calendar where pline = 'TL1' and dt1 = :x1", {kDay}).toInt(), 2);
    EXPECT_EQ(value("select QNSEQ1 from qn_calendar where pline = 'TL1' and seq = 2").toString(), "2");

    ClientDataSet qn;
    qn.OpenWith("select * from qn_calendar where pline = 'TL1' and seq = 1 and dt1 = :x1", {kDay});
    qn.Edit();
    // The losses are typed in another order than their codes, and the flag text still has to list
    // 2a, 2e, 2g. The fourth, zsect, gets no code in that text.
    const std::pair<const char*, double> typed[] = {{"g2", 0.5}, {"a2", 1.5}, {"e2", 1.0}, {"zsect", 0.5}};
    for (const auto& [c, v] : typed)
        qn.FieldByName(c)->setAsFloat(v);
    LossSections::recalcQnRow(qn);
    EXPECT_EQ(qn.FieldByName("flag")->AsString(), "2a(1.5),2e(1.0),2g(0.5)");
    // All four typed losses come off the day: 20 - (0.5 + 1.5 + 1.0 + 0.5) = 16.5.
    EXPECT_NEAR(qn.FieldByName("ttl")->AsFloat(), 16.5, 1e-9);
    // lsect is a2 plus g2, 1.5 + 0.5 = 2. The e2 section goes to cur_td instead, and zsect lowers
    // ttl without entering either figure.
    EXPECT_NEAR(qn.FieldByName("lsect")->AsFloat(), 2, 1e-9);
    EXPECT_NEAR(qn.FieldByName("cur_td")->AsFloat(), 1, 1e-9);
    qn.Post();
    // Saving the QN row also carries its losses to the line's week52 row, where a2 + g2 becomes 2.
    // QN 2 has nothing typed, so the whole sum comes from QN 1.
    ASSERT_TRUE(LossSections::saveQnRow(qn));
    EXPECT_NEAR(value("select a2 + g2 from week52 where line = 'TL1' and date1 = :x1", {kDay}).toDouble(), 2, 1e-9);
    EXPECT_EQ(value("select flag from qn_calendar where pline = 'TL1' and seq = 1").toString(), "2a(1.5),2e(1.0),2g(0.5)");

    ClientDataSet day;
    // Open the line day only after the QN row is saved. The recalculation below needs the 2
    // sections of a2 and g2 that the save put there; a dataset opened earlier would still hold the
    // old values.
    day.OpenWith("select * from week52 where line = 'TL1' and date1 = :x1", {kDay});
    day.Edit();
    day.FieldByName("e2")->setAsFloat(1);
    day.FieldByName("zsect")->setAsFloat(0.5);
    LossSections::recalcLineDay(day, kL, kDay);
    // On the line day e2 is written as 3.1a and zsect as 3.2a, and a2 and g2 stay out of this
    // text.
    EXPECT_EQ(day.FieldByName("cur_khe")->AsString(), "3.1a(1.0),3.2a(0.5)");
    // Unlike on the QN row, zsect counts here: 1 + 0.5 = 1.5. With the 2 sections from the QN this
    // again leaves 20 - 2 - 1.5 = 16.5 for ttl.
    EXPECT_NEAR(day.FieldByName("cur_td")->AsFloat(), 1.5, 1e-9);
    EXPECT_NEAR(day.FieldByName("ttl")->AsFloat(), 16.5, 1e-9);
    EXPECT_NEAR(day.FieldByName("dcu")->AsFloat(), 200 / 16.5, 1e-9);
    EXPECT_EQ(QString::number(day.FieldByName("dcu")->AsFloat(), 'f', 2), "12.12");
    day.Post();
    ASSERT_TRUE(LossSections::saveLineDay(day));
    EXPECT_EQ(value("select cur_khe from week52 where line = 'TL1' and date1 = :x1", {kDay}).toString(),
              "3.1a(1.0),3.2a(0.5)");
    EXPECT_TRUE(MessageService::texts().isEmpty());
}

TEST_F(LossesTest, ReasonTextsAndCapacityLossRates)
{
    // Null, zero and negative values are dropped, but the test is on the value and not on its
    // printed form: 0.04 is above zero, so it stays and shows as 0.0.
    EXPECT_EQ(LossSections::reasonText({{"2a", 0.04}, {"2b", -1.0}, {"2c", QVariant()}, {"2d", 0.0}}), "2a(0.0)");
    EXPECT_EQ(LossSections::reasonText({}), "");
    // each figure as its cell shows it ("0.0"): 0.15 and 0.25 round up, never to even
    EXPECT_EQ(LossSections::reasonText({{"2a", 0.15}, {"2b", 0.25}, {"3.1a", 1.05}}), "2a(0.2),2b(0.3),3.1a(1.1)");
    struct Rate {
        QVariant defTg, ttl;
        const char* text;
    };
    // The rate is the part of the target not reached: (22 - 19.25) / 22 = 12.50%. A null or zero
    // target gives 0.00% instead of a division by zero, and a null ttl counts as 0, so the whole
    // target is lost.
    for (const Rate& r : {Rate{22.0, 19.25, "12.50%"}, Rate{QVariant(), 10.0, "0.00%"}, Rate{0.0, 10.0, "0.00%"},
                          Rate{22.0, QVariant(), "100.00%"}})
        EXPECT_EQ(LossSections::capacityLossRate(r.defTg, r.ttl), r.text);
}

TEST_F(LossesTest, AnFLineDayTotalIsSplitOverItsQnsByPlan)
{
    // The saved total also drives eff2_sp, which needs alxjs and aqty_sp on the rows; without them
    // the efficiency checked below could not be worked out.
    run("update line_shjs set alxjs = 20, eff1 = 80, aqty_sp = 300 where pline = 'TL1'");
    // One more row beside QN 1 (15 planned) and QN 2 (5 planned): only live
    // rows of the day share the total, and only by their planned sections.
    struct Extra {
        int seq, dseq;
        const char* flag;
        QDate dt1;
        double psect;
        double csectSp;   // what the row holds before
        double want;      // what it holds after
    };
    struct Case {
        const char* name;
        std::vector<Extra> extra;
    };
    // Rows that must not share have 20 planned sections, enough to show up if they were counted:
    // the plan would grow from 20 to 40 and QN 1 would get 21 x 15 / 40 = 7.875 instead of 15.75.
    const Case cases[] = {
        {"the two QNs alone", {}},
        {"a removed row with planned sections on the day", {{3, 1, "1", kDay, 20, 7, 7}}},
        {"a removed row of a QN also live on the day", {{1, 9, "1", kDay, 20, 7, 7}}},
        {"a live row of another day", {{1, 2, "0", mar(4), 20, 7, 7}}},
        {"a live row without planned sections", {{3, 1, "0", kDay, 0, 7, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dseq test matters as much as seq: one case adds a row with dseq 9 to QN 1 and
        // another a row with dseq 2, and both must be gone before the next case.
        run("delete from line_shjs where pline = 'TL1' and not (seq in (1, 2) and dseq = 1)");
        run("update line_shjs set csect_sp = null, eff2_sp = null where pline = 'TL1'");
        for (const Extra& e : c.extra)
            run("insert into line_shjs (pline, seq, dseq, flag, tplant, tshop, dt1, date1, psect, csect_sp, alxjs, eff1, "
                "aqty_sp) values ('TL1', :x1, :x2, :x3, 'SL', '3A', :x4, :x4, :x5, :x6, 20, 80, 300)",
                {e.seq, e.dseq, QString::fromLatin1(e.flag), e.dt1, e.psect, e.csectSp});
        // Saved twice, because a repeated save must replace the day's total: tbl_linezjs keeps one
        // row and the shares stay the same.
        ASSERT_TRUE(LossSections::saveLineTotal(kL, kDay, 21, "tester"));
        ASSERT_TRUE(LossSections::saveLineTotal(kL, kDay, 21, "tester"));
        EXPECT_EQ(value("select count(*) from tbl_linezjs where pline = 'TL1'").toInt(), 1);
        EXPECT_NEAR(value("select ttl from week52 where line = 'TL1' and date1 = :x1", {kDay}).toDouble(), 21, 1e-9);
        // 21 x 15 / 20 = 15.75 for QN 1 and 21 x 5 / 20 = 5.25 for QN 2. Selecting by dseq 1 keeps
        // an extra row of the same QN out of the query.
        EXPECT_NEAR(value("select csect_sp from line_shjs where pline = 'TL1' and seq = 1 and dseq = 1").toDouble(), 15.75,
                    1e-9);
        EXPECT_NEAR(value("select csect_sp from line_shjs where pline = 'TL1' and seq = 2 and dseq = 1").toDouble(), 5.25,
                    1e-9);
        // the rows follow the 850 rule: 300 x 100 / (5.25 x 20)
        EXPECT_NEAR(value("select eff2_sp from line_shjs where pline = 'TL1' and seq = 2").toDouble(), 30000 / 105.0,
                    1e-9);
        // the live rows of the day hold the whole total, the others what they held
        EXPECT_NEAR(value("select sum(csect_sp) from line_shjs where pline = 'TL1' and dt1 = :x1 and flag = '0'", {kDay})
                        .toDouble(),
                    21, 1e-9);
        for (const Extra& e : c.extra) {
            EXPECT_NEAR(value("select csect_sp from line_shjs where pline = 'TL1' and seq = :x1 and dseq = :x2",
                              {e.seq, e.dseq})
                            .toDouble(),
                        e.want, 1e-9);
            // An unchanged csect_sp marks a row the split must not touch. Its eff2_sp was not
            // given on insert, so it has to be null still.
            if (e.want == e.csectSp) {
                EXPECT_TRUE(value("select eff2_sp from line_shjs where pline = 'TL1' and seq = :x1 and dseq = :x2",
                                  {e.seq, e.dseq})
                                .isNull());
            }
        }
    }
}

TEST_F(LossesTest, TheDayIsSplitByTheQnsSpansOrElseByPlan)
{
    // Fills line_shjs_tmpjs with a row for each live QN of the day; the updates below need those
    // rows to exist.
    run("execute procedure sp_merovan_lineshjs_qnf('TL1', :x1)", {kDay});
    EXPECT_EQ(value("select count(*) from line_shjs_tmpjs where pline = 'TL1'").toInt(), 2);
    struct Split {
        double f1, t1, f2, t2, q1, q2;
    };
    // With spans, 19 sections go by their lengths: 19 x 12 / 20 = 11.4 and 19 x 8 / 20 = 7.6. With
    // all spans at 0 the plan decides: 19 x 15 / 20 = 14.25 and 19 x 5 / 20 = 4.75.
    for (const Split& s : {Split{0, 12, 12, 20, 11.4, 7.6}, Split{0, 0, 0, 0, 14.25, 4.75}}) {
        run("update line_shjs_tmpjs set fsect = :x1, tsect = :x2 where pline = 'TL1' and seq = 1", {s.f1, s.t1});
        run("update line_shjs_tmpjs set fsect = :x1, tsect = :x2 where pline = 'TL1' and seq = 2", {s.f2, s.t2});
        run("execute procedure sp_merovan_lineshjs_qnf(:x1, :x2)", {kL, kDay});   // keeps the spans
        run("execute procedure sp_merovan_lineshjs_qnf1('TL1', :x1, 19)", {kDay});
        EXPECT_NEAR(value("select qsect from line_shjs_tmpjs where pline = 'TL1' and seq = 1").toDouble(), s.q1, 1e-9);
        EXPECT_NEAR(value("select qsect from line_shjs_tmpjs where pline = 'TL1' and seq = 2").toDouble(), s.q2, 1e-9);
    }
    // a QN no longer on the day leaves the split
    run("update line_shjs set flag = '1' where pline = 'TL1' and seq = 2");
    // Run again after the flag changes, since the working rows follow line_shjs only when this
    // procedure rebuilds them.
    run("execute procedure sp_merovan_lineshjs_qnf('TL1', :x1)", {kDay});
    EXPECT_EQ(value("select count(*) from line_shjs_tmpjs where pline = 'TL1'").toInt(), 1);
}

} // namespace ledger_losses_tests
