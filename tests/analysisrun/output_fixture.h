#pragma once
// The output and on-hold reports on a fresh demo database: March 2025 (no
// demo rows), the case table's output rows of plant ZZ, the line days of its
// on-hold case, and beside them the rows that must not count.
#include "tests/analysisrun/analysisrun_fixture.h"

namespace outrep {

inline const QDate kMar(2025, 3, 1);

class OutputTest : public anarun::AnalysisRunTest {
public:
    // Line TZA11 (ZA1) of plant ZZ: (csect 20, ceot 2, aqty 400, aqty1 30) and
    // (18, 0, 360, 0) with the default plan (psect 20, pqty 400), (20, 420)
    // and opt perf 80, 75; `plant`, `first` and the first dseq move them.
    static void smvRows(const QString& plant = QStringLiteral("ZZ"), const QDate& first = kMar, int dseq = 1)
    {
        const QString line = QStringLiteral("TZA11"), shop = QStringLiteral("ZA1");
        const Values p{{"tplant", plant}};
        auto with = [&](Values v) {
            v.insert(p.begin(), p.end());
            return v;
        };
        day(line, shop, dseq + 0, first,
            with({{"csect", 20}, {"ceot", 2}, {"aqty", 400}, {"aqty1", 30}, {"diff", 430}, {"psect", 20}, {"pqty", 400}, {"eff2", 80}}));
        day(line, shop, dseq + 1, first.addDays(1),
            with({{"csect", 18}, {"ceot", 0}, {"aqty", 360}, {"aqty1", 0}, {"diff", 360}, {"psect", 20}, {"pqty", 420}, {"eff2", 75}}));
        // must not count: the no-output sentinel, a removed row, no product
        // code, the 850 twins only, the next month
        day(line, shop, dseq + 2, first.addDays(2), with({{"csect", 5}, {"aqty", 0}, {"aqty1", 0}, {"diff", 0.01}, {"psect", 5}, {"pqty", 50}}));
        day(line, shop, dseq + 3, first.addDays(3), with({{"flag", QStringLiteral("1")}, {"csect", 10}, {"aqty", 100}, {"diff", 100}}));
        day(line, shop, dseq + 4, first.addDays(4), with({{"flag6", QVariant()}, {"csect", 10}, {"aqty", 100}, {"diff", 100}}));
        day(line, shop, dseq + 5, first.addDays(5), with({{"csect_sp", 10}, {"aqty_sp", 100}, {"diff_sp", 100}}));
        day(line, shop, dseq + 6, first.addMonths(1), with({{"csect", 10}, {"aqty", 100}, {"diff", 100}}));
    }
    // On-hold line days of TZA11 (ZA1, ZZ): day 1 N 20 with a2 1, h2 0.5 and the
    // meeting code e2 1; day 2 N 20 with c2 2; and the days that must not
    // count: an inactive line, a day without workshop, another plant.
    static void onholdDays(const QDate& first = kMar)
    {
        const QString line = QStringLiteral("TZA11"), shop = QStringLiteral("ZA1");
        calendar(line, shop, first, 10, 8, 2, 18, {{"a2", 1}, {"h2", 0.5}, {"e2", 1}});
        calendar(line, shop, first.addDays(1), 10, 10, 0, 18, {{"c2", 2}});
        calendar(QStringLiteral("TZA12"), shop, first, 20, 0, 0, 0, {{"lactive", 0}, {"a2", 9}});
        calendar(QStringLiteral("TZA13"), QString(), first, 20, 0, 0, 0, {{"a2", 9}});
        calendar(QStringLiteral("TZY11"), shop, first, 20, 0, 0, 0, {{"tplant", QStringLiteral("ZY")}, {"a2", 9}});
    }
    // Two customers' QNs on TZA11's first on-hold day: ZCU1 (seq 1, planned
    // 12 sections, QN day a2 1, e2 0.5) and ZCV1 (seq 2, 8 sections, b2 3).
    static void customerQns(const QDate& first = kMar)
    {
        RunSql(QStringLiteral("insert into tblshedule (pline, seq, j_no, sopno, ordline, acol) values ('TZA11', 1, 'ZCU1-001', 'SOZ1', 1, 'C1')"));
        RunSql(QStringLiteral("insert into tblshedule (pline, seq, j_no, sopno, ordline, acol) values ('TZA11', 2, 'ZCV1-001', 'SOZ2', 1, 'C1')"));
        day(QStringLiteral("TZA11"), QStringLiteral("ZA1"), 1, first, {{"psect", 12}});
        RunSql(QStringLiteral("insert into line_shjs (pline, seq, dseq, dt1, flag, flag6, tplant, tshop, j_no, psect) "
                              "values ('TZA11', 2, 1, :x1, '0', 'B', 'ZZ', 'ZA1', 'ZCV1-001', 8)"),
               {first});
        RunSql(QStringLiteral("insert into qn_calendar (pline, seq, dt1, j_no, a2, e2) values ('TZA11', 1, :x1, 'ZCU1-001', 1, 0.5)"), {first});
        RunSql(QStringLiteral("insert into qn_calendar (pline, seq, dt1, j_no, b2) values ('TZA11', 2, :x1, 'ZCV1-001', 3)"), {first});
    }
};

} // namespace outrep
