// The post of a weekly row: the six weeks written bound (an empty week as 0),
// the month figure by the shared roll-up (summed elements add all six slots,
// the others divide the slots in use), the month written into the balancing
// sheet and the option recomputed. Rows keyed alike but for one column stay.
#include "tests/capacity/firstchoice_fixture.h"

#include "capacity/firstchoice/firstchoicepost.h"

namespace firstchoice_post_tests {
using namespace firstchoicetest;

class FirstChoicePost : public FirstChoiceDb {};

TEST_F(FirstChoicePost, WeeksMonthFigureAndNeighbours)
{
    curr();
    option(3, 3, "Balancing 1");
    option(4, 3, "Balancing 2");
    option(5, 5, "Balancing 1");
    run("execute procedure sp_cap_updftyelements_new('ZE', 2027, 1, 'Curr')");
    run("execute procedure sp_cap_updftyelements_new1('ZE', 2027, 3, 'Balancing 1', 3)");
    // Every weekly row of the element but the posted option's, before and after.
    auto others = [](int seq1, int seq) {
        return rows(QStringLiteral("select tplant, yr, m1, seq, w1, w2, w3, w4, w5, w6 from tbl_cap_ftyelements_wk where "
                                   "seq1 = %1 and not (tplant = 'ZD' and yr = 2027 and seq = %2) "
                                   "order by tplant, yr, m1, seq").arg(seq1).arg(seq));
    };
    struct Case {
        int seq;
        int month;
        int element;
        QVariantList weeks;   // w1..w6; invalid = empty cell
        int slotCount;
        const char* stored;
        double figure;
    };
    ASSERT_EQ(weeks(3, 4, 3), QStringList({"320|320|320|320|320|0"}));
    const Case cases[] = {
        // averaged, five slots: week 6 does not count
        // (the engine then clears the slot beyond the month)
        {3, 3, 4, {320, 320, 320, 320, 330, 999}, 5, "320|320|320|320|330|0", 322},
        // summed: the slots added
        {3, 3, 9, {60, 60, 60, 60, 30, 0}, 5, "60|60|60|60|30|0", 270},
        {3, 3, 160, {100, 0, 0, 0, 50, 0}, 5, "100|0|0|0|50|0", 150},
        // an empty week is written 0
        {3, 3, 69, {320, QVariant(), 320, 320, 320, 0}, 5, "320|0|320|320|320|0", 256},
        // six slots
        {5, 5, 4, {300, 300, 300, 300, 300, 330}, 6, "300|300|300|300|300|330", 305},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        const QStringList before = others(c.element, c.seq);
        QVariantMap row{{"tplant", "ZD"}, {"yr", 2027}, {"m1", c.month}, {"seq", c.seq}, {"seq1", c.element}};
        for (int n = 0; n < 6; ++n)
            row.insert(QStringLiteral("w%1").arg(n + 1), c.weeks[n]);
        ClientDataSet q;
        firstchoice::PostWeekRow(q, row, c.slotCount, true);
        EXPECT_EQ(weeks(c.seq, c.element, c.month), QStringList({QString::fromLatin1(c.stored)}));
        EXPECT_NEAR(firstchoice::MonthFigure(q, firstchoice::KeyOfRow(row), c.slotCount), c.figure, 1e-9);
        EXPECT_NEAR(month(c.seq, c.element, c.month), c.figure, 1e-9);
        EXPECT_EQ(others(c.element, c.seq), before);
    }
    // The recompute ran: the derived gross capacity of March follows e4 x e9.
    EXPECT_NEAR(month(3, 80, 3), 322 * 270, 1e-6);
}

} // namespace firstchoice_post_tests
