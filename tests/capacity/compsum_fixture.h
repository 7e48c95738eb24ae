#pragma once
// Team and factory summaries of a comparison run on the comparison fixture:
// plant ZQ week 10 with teams A (ZQA1, ZQA4), B (ZQB2) and C (ZQC3); the
// fixture's rows of plant ZR and week 11 stay as rows that must not count.
#include "tests/capacity/comparison_fixture.h"

class CompSumTest : public ComparisonTest {
protected:
    void SetUp() override
    {
        ComparisonTest::SetUp();
        RunSql("delete from tbl_cap_oafty_custseq where cust = 'ZQB2'");
        RunSql("delete from tbl_cap_oa where tplant = 'ZQ' and wk = 10");
        seq("ZQ", "B", QStringLiteral("ZQB2"), 2);
        seq("ZQ", "A", QStringLiteral("ZQA4"), 3);
        seq("ZQ", "C", QStringLiteral("ZQC3"), 4);
        // team C of another plant: not in the run
        seq("ZR", "C", QStringLiteral("ZRC9"), 1);
        oa("ZQ", QStringLiteral("ZQA1"), 10, 400, 0, 30, 0);
        oa("ZQ", QStringLiteral("ZQA4"), 10, 100, 100, 30, 30);
        oa("ZQ", QStringLiteral("ZQB2"), 10, 300, 0, 30, 0);
        oa("ZQ", QStringLiteral("ZQC3"), 10, 100, 0, 30, 0);
        oa("ZR", QStringLiteral("ZRC9"), 10, 5000, 0, 30, 0);
    }
    // A cell of the summary row (wk, seq) of a run.
    static double scell(const QDateTime& tm, int wk, int seq, const char* column)
    {
        return SqlValue(QStringLiteral("select %1 from tbl_cap_oafty_tmp02_s where tm = :x1 and wk = :x2 and seq = :x3")
                            .arg(QLatin1String(column)),
                        {tm, wk, seq})
            .toDouble();
    }
    // The team summary of a week range of plant ZQ.
    static QDateTime teamRun(int p1, int p2)
    {
        const QDateTime tm = build("sp_cap_oaftytmp", QStringLiteral("ZQ"), p1, p2);
        RunSql("execute procedure sp_cap_oaftytmp_sum(:x1, :x2, :x3, :x4, :x5)", {tm, QStringLiteral("ZQ"), year_ref(), p1, p2});
        return tm;
    }
};
