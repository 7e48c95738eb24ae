// Balancing options of plant ZB: new options and copies, choice,
// confirmation and locks with the current status 999, the second and third
// balancing and the month states, budget locks, deletes, the on-hand
// workforce, and every procedure run twice.
#include "tests/capacity/balancing_fixture.h"

#include <QDate>

namespace balancing_states_tests {
using namespace balancingtest;

// Runs the stored balancing procedures against plant ZB and reads the sheets back, so the rules
// checked here live in the database. Sheets share one table and are told apart by seq: 1 is the
// base, 3 to 997 are balancing options, 999 is the current status and -666 the budget. Each test
// calls buildCurr before it checks anything, adds options with option(), and after changing a flag
// calls a procedure before reading the result, because the derived sheets are checked only after
// that call.
class BalancingStates : public BalancingDb {
protected:
    // Option n for month m with e4 = wf in every week of the month.
    void option(int n, int m, const QString& name, double wf = 0)
    {
        run(QStringLiteral("execute procedure sp_cap_updftyelements_new1('ZB', 2027, %1, '%2', %3)").arg(n).arg(name).arg(m));
        // With the default of 0 no week values are written and no recompute runs. Calls with a
        // refused number rely on this: option(4, 5, "Other") would otherwise write weeks into the
        // option 4 that already exists.
        if (wf > 0) {
            // Six values fill every week slot a month can have. The recompute must follow, as it
            // carries the week inputs into the month figures the tests read.
            setWeeks(n, 4, m, {wf, wf, wf, wf, wf, wf});
            recompute(n);
        }
    }
    int count(const QString& where)
    {
        // A sheet has one row per element, 51 in these tests, so a complete option counts 51 and a
        // deleted one 0.
        return value(QStringLiteral("select count(*) from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 and %1")
                         .arg(where))
            .toInt();
    }
    QString currentBal(int m)
    {
        // Joining the numbers makes a second current option visible: two would give "5,6" and fail
        // the comparison, while none gives an empty string.
        return rows(QStringLiteral("select seq from tbl_cap_optc_new where tplant = 'ZB' and yr = 2027 and m1 = %1 "
                                   "and current_bal = 1").arg(m)).join(QLatin1Char(','));
    }
};

TEST_F(BalancingStates, NewOptionsAndCopies)
{
    buildCurr();
    option(3, 3, "Balancing 1", 330);
    option(4, 3, "Balancing 2");
    recompute(999);
    recompute(-666);
    run("insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1) select tplant, yr, -1, sdesc, seq1 "
        "from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 and seq = 999");

    // Option 3 with 330 on line in every week against option 1's 320.
    EXPECT_EQ(month(3, 80, 3), 89100);
    EXPECT_NEAR(month(3, 7, 3), 60498.9, 1e-6);
    // wfp is the option's workforce as a percentage of the base in ttl: 330 / 320 x 100 = 103.125.
    EXPECT_EQ(rows("select ttl, wfp from tbl_cap_ftyelements_wk where tplant = 'ZB' and yr = 2027 and m1 = 3 and seq = 3 "
                   "and seq1 = 4"),
              QStringList({"320|103.125"}));
    EXPECT_EQ(value("select opt_c from tbl_cap_optc_new where tplant = 'ZB' and yr = 2027 and m1 = 3 and seq = 3").toInt(), 1);

    // A taken or out-of-range number does nothing.
    const QStringList before = rows("select seq, sdesc, count(*) from tbl_cap_ftyelements where tplant = 'ZB' "
                                    "group by seq, sdesc order by seq");
    // Number 4 already belongs to March, so asking for it in May must neither move nor rename it.
    // 998 and 2 lie just outside the range 3 to 997.
    option(4, 5, "Other");
    option(998, 3, "Other");
    option(2, 3, "Other");
    EXPECT_EQ(rows("select seq, sdesc, count(*) from tbl_cap_ftyelements where tplant = 'ZB' group by seq, sdesc "
                   "order by seq"),
              before);
    EXPECT_EQ(count("fmn is null"), 51 * 4);   // 1, 999, -1, -666

    // The copy takes the next number and the month's next name.
    run("execute procedure sp_cap_copyftyelements('ZB', 2027, 3, 3)");
    // Options 3 and 4 exist, so the copy becomes 5 and "Balancing 3". Its choice, confirmation and
    // lock flags start at 0, whatever the source holds.
    EXPECT_EQ(rows("select distinct sdesc, fmn, fchoice, cfmd, appr from tbl_cap_ftyelements where tplant = 'ZB' "
                   "and yr = 2027 and seq = 5"),
              QStringList({"Balancing 3|3|0|0|0"}));
    EXPECT_EQ(count("seq = 5"), 51);
    EXPECT_EQ(month(5, 4, 3), 330);
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements_wk where tplant = 'ZB' and yr = 2027 and seq = 5 and m1 = 3")
                  .toInt(), 51);
    EXPECT_EQ(value("select sdesc from tbl_cap_optc_new where tplant = 'ZB' and yr = 2027 and m1 = 3 and seq = 5")
                  .toString(), "Balancing 3");

    // No room left: the copy does nothing.
    run("update tbl_cap_ftyelements set seq = 997 where tplant = 'ZB' and yr = 2027 and seq = 5");
    // The next number is one above the highest option, here 997 + 1 = 998, which is out of range.
    // The gap left at 5 is not filled.
    run("execute procedure sp_cap_copyftyelements('ZB', 2027, 3, 3)");
    EXPECT_EQ(count("seq between 998 and 998"), 0);
    // Options 3, 4 and 997 remain.
    EXPECT_EQ(value("select count(distinct seq) from tbl_cap_ftyelements where tplant = 'ZB' and seq between 3 and 997")
                  .toInt(), 3);
}

TEST_F(BalancingStates, SourceOptionOfEachMonth)
{
    buildCurr();
    option(5, 4, "Balancing 1", 310);
    option(6, 4, "Balancing 2", 330);
    option(7, 5, "Balancing 1", 340);   // May: made, never chosen
    flag(5, "fchoice", 1);
    flag(6, "cfmd", 1);
    // Argument order differs between the procedures: sp_cap_updftybal takes the option and then
    // the month, sp_cap_chosen the month and then the option.
    run("execute procedure sp_cap_updftybal('ZB', 2027, 6, 4)");
    run("execute procedure sp_cap_chosen('ZB', 2027, 5, 7)");
    // Option 5 is chosen and option 6 confirmed; confirmation wins, so April takes 330 and not
    // 310.
    EXPECT_EQ(month(999, 4, 4), 330);
    // Option 7 holds 340 for May, but without a flag it does not count, and May stays on option
    // 1's 320.
    EXPECT_EQ(month(999, 4, 5), 320);
    EXPECT_EQ(month(-888, 4, 4), 330);   // the confirmed one
    EXPECT_EQ(month(-333, 4, 4), 330);   // no lock: as -888
    EXPECT_EQ(sb(4), "Cfm-006");
    EXPECT_EQ(sb(5), "Setup");
    EXPECT_EQ(currentBal(4), "6");
    EXPECT_EQ(rows("select seq, bal2, bal3 from tbl_cap_optc_new where tplant = 'ZB' and yr = 2027 and m1 = 4 order by seq"),
              QStringList({"5|0|0", "6|1|0"}));
    // 999 of the other months was assembled from option 1 at the first call.
    EXPECT_EQ(month(999, 4, 3), 320);
    EXPECT_NEAR(month(999, 7, 3), month(1, 7, 3), 1e-9);

    // Step back: 6 released, 5 chosen.
    flag(6, "cfmd", 0);
    run("execute procedure sp_cap_updftybal('ZB', 2027, 6, 4)");
    EXPECT_EQ(month(999, 4, 4), 310);
    EXPECT_EQ(month(-888, 4, 4), 310);   // no confirmed one: as 999
    EXPECT_EQ(sb(4), "Chn-005");
    EXPECT_EQ(currentBal(4), "5");
    // Ties: the higher number.
    flag(6, "fchoice", 1);
    // Option 5 is still chosen from before, so two options now carry the same flag.
    run("execute procedure sp_cap_chosen('ZB', 2027, 4, 6)");
    EXPECT_EQ(month(999, 4, 4), 330);
    EXPECT_EQ(sb(4), "Chn-006");
    // Locked beats both; -333 takes the locked option.
    flag(5, "appr", 1);
    // Option 6 is still chosen and has the higher number, so 310 can only come from the lock on 5.
    run("execute procedure sp_cap_chosen('ZB', 2027, 4, 5)");
    EXPECT_EQ(sb(4), "lck-005");
    EXPECT_EQ(month(-333, 4, 4), 310);
    // Un-chosen all: back to option 1.
    flag(5, "appr", 0);
    flag(5, "fchoice", 0);
    flag(6, "fchoice", 0);
    run("execute procedure sp_cap_chosen('ZB', 2027, 4, 5)");
    EXPECT_EQ(month(999, 4, 4), 320);
    EXPECT_EQ(sb(4), "Setup");
    EXPECT_EQ(currentBal(4), "");
}

TEST_F(BalancingStates, BudgetFreezesTheLockedMonth)
{
    buildCurr();
    option(3, 3, "Balancing 1", 330);
    // The lock row names the option whose month sp_cap_updbg then copies into -666, so it has to
    // be there first.
    run("insert into tbl_cap_ftyelements_bg (tplant, yr, m1, seq) values ('ZB', 2027, 3, 3)");
    run("execute procedure sp_cap_updbg('ZB', 2027, 3, 3)");
    EXPECT_EQ(month(-666, 4, 3), 330);
    EXPECT_EQ(month(-666, 80, 3), 89100);
    EXPECT_EQ(month(-666, 21, 3), 40000);
    // The projection grows by 10,000 pieces.
    proj("ZB09", "ZB", 3, 1, 10000);
    // Both sheets are recomputed after the change, so the difference shows the freeze: 999 moves
    // from 40000 to 50000, while -666 keeps 40000.
    recompute(999);
    recompute(-666);
    EXPECT_EQ(month(-666, 21, 3), 40000);
    EXPECT_EQ(month(-666, 22, 3), 20000);
    EXPECT_EQ(month(999, 21, 3), 50000);
    EXPECT_EQ(month(999, 22, 3), 25000);
    // A month without a lock holds 0; ref2 is the budget's yearly total.
    EXPECT_EQ(month(-666, 9, 4), 0);
    recompute(1);
    // Only March is locked and the other budget months hold 0, so the yearly total is March's
    // 40000, not the 50000 of the grown projection.
    EXPECT_EQ(value("select ref2 from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 and seq = 1 and seq1 = 21")
                  .toDouble(), 40000);
    // A budget-locked option is not deleted; neither is a locked one.
    run("execute procedure sp_cap_deletebalancing('ZB', 2027, 3, 3)");
    EXPECT_EQ(count("seq = 3"), 51);
    option(4, 3, "Balancing 2");
    flag(4, "appr", 1);
    // Here the month comes before the option, as in sp_cap_chosen.
    run("execute procedure sp_cap_deletebalancing('ZB', 2027, 3, 4)");
    EXPECT_EQ(count("seq = 4"), 51);
    flag(4, "appr", 0);
    flag(4, "fchoice", 1);
    // Being chosen does not protect an option from deletion. Making 4 the source of March first
    // shows that the delete also sets the month's status back to "Setup".
    run("execute procedure sp_cap_chosen('ZB', 2027, 3, 4)");
    EXPECT_EQ(sb(3), "Chn-004");
    run("execute procedure sp_cap_deletebalancing('ZB', 2027, 3, 4)");
    EXPECT_EQ(count("seq = 4"), 0);
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements_wk where tplant = 'ZB' and seq = 4").toInt(), 0);
    EXPECT_EQ(value("select count(*) from tbl_cap_optc_new where tplant = 'ZB' and seq = 4").toInt(), 0);
    EXPECT_EQ(sb(3), "Setup");
}

TEST_F(BalancingStates, OnHandWorkforceReachesEveryOptionFromThisMonth)
{
    // Year and month come from the clock because the procedure treats months before the current
    // one differently.
    const int y = QDate::currentDate().year();
    const int m = QDate::currentDate().month();
    run(QStringLiteral("execute procedure sp_cap_updftyelements_new('ZB', %1, 1, 'Curr')").arg(y));
    run(QStringLiteral("execute procedure sp_cap_updftyelements_new1('ZB', %1, 3, 'Balancing 1', %2)").arg(y).arg(m));
    run(QStringLiteral("execute procedure sp_cap_updftyelements_new('ZB', %1, 3, '')").arg(y));
    buildCurr();
    option(3, 3, "Balancing 1");
    run("update tbl_cap_onhandwf set onhand_wf = 300 where tplant = 'ZB'");
    run("execute procedure sp_cap_updonhandwf(2027)");
    run(QStringLiteral("execute procedure sp_cap_updonhandwf(%1)").arg(y));
    EXPECT_EQ(month(3, 69, 3), 300);
    EXPECT_EQ(month(3, 4, 3), 320);   // an input of its own
    EXPECT_EQ(month(1, 69, 12), 300);
    EXPECT_EQ(month(3, 69, m, "ZB", y), 300);
    // In January the sheet has no earlier month to look at.
    if (m > 1) {
        EXPECT_EQ(month(3, 69, m - 1, "ZB", y), 0);   // past months keep theirs (no head-count rows)
    }
}

TEST_F(BalancingStates, EveryProcedureTwiceWritesNothingTheSecondTime)
{
    buildCurr();
    option(3, 3, "Balancing 1", 330);
    flag(3, "fchoice", 1);
    run("insert into tbl_cap_ftyelements_bg (tplant, yr, m1, seq) values ('ZB', 2027, 3, 3)");
    // The calls share one database and run in this order, each on what the previous ones left. The
    // last two kinds of no-op are included too: creating option 3 again and deleting option 9,
    // which does not exist.
    const QStringList calls = {
        "sp_cap_updftyelements_new('ZB', 2027, 1, 'Curr')",
        "sp_cap_updftyelements_new('ZB', 2027, 3, '')",
        "sp_cap_gen_simftywk('ZB', 2027, 3, 3)",
        "sp_cap_updftyelementttl_period_new('ZB', 2027, 1, 2, 5)",
        "sp_cap_updftybal('ZB', 2027, 3, 3)",
        "sp_cap_chosen('ZB', 2027, 3, 3)",
        "sp_cap_updbg('ZB', 2027, 3, 3)",
        "sp_cap_updftyelements_new('ZB', 2027, 999, '')",
        "sp_cap_updftyelements_new('ZB', 2027, -666, '')",
        "sp_cap_updftyelements_new1('ZB', 2027, 3, 'Balancing 1', 3)",
        "sp_cap_updonhandwf(2027)",
        "sp_cap_deletebalancing('ZB', 2027, 3, 9)",
    };
    // Comparing values would miss an update that writes the same values again. rdb$record_version
    // identifies the transaction that wrote the row, so such a rewrite shows as well.
    const QString versions = QStringLiteral(
        "select 'e', seq, seq1, rdb$record_version from tbl_cap_ftyelements where tplant = 'ZB' "
        "union all select 'w' || m1, seq, seq1, rdb$record_version from tbl_cap_ftyelements_wk where tplant = 'ZB' "
        "union all select 'o', m1, seq, rdb$record_version from tbl_cap_optc_new where tplant = 'ZB' "
        "union all select 'c', m1, 0, rdb$record_version from tbl_cap_optc where tplant = 'ZB' "
        "union all select 's', yr, 0, rdb$record_version from tbl_cap_sb where tplant = 'ZB' order by 1, 2, 3");
    for (const QString& c : calls) {
        SCOPED_TRACE(c.toStdString());
        // The first run may still have something to bring up to date; only the second must leave
        // every row version, and the set of rows, unchanged.
        run(QStringLiteral("execute procedure ") + c);
        const QStringList before = rows(versions);
        run(QStringLiteral("execute procedure ") + c);
        EXPECT_EQ(rows(versions), before);
    }
}

} // namespace balancing_states_tests
