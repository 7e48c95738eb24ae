// Region sheets summed from their members, and the saved last version.
#include "tests/capacity/simulation_fixture.h"

using simulationtest::SimulationDb;
using SimulationProcs = SimulationDb;

namespace simprocs {
// March of the budget sheets of SL and FJ.
struct MemberMarch {
    const char* f;
    // Named after the catalogue element numbers: e7 becomes the m3 value of element 7, e80 that of
    // element 80, and so on. Element 18 has no field here because its expected value is derived.
    double e7, e80, e87, e22, e100, e9;
};
// The figures are chosen so that the summing rules give different answers. Element 87 is 70 and
// 60: a plain sum would be 130 and a plain mean 65, while the weighted result below is 67.5.
constexpr MemberMarch kMarch[] = {
    {"SL", 40000, 60000, 70, 36000, 40000, 200},
    {"FJ", 10000, 20000, 60, 9000, 10000, 180},
};
}

TEST_F(SimulationProcs, RegionSumsMembersByTheirRules)
{
    for (const simprocs::MemberMarch& r : simprocs::kMarch) {
        const QString f = QLatin1String(r.f);
        element(f, -666, 7, 3, r.e7);
        element(f, -666, 80, 3, r.e80);
        element(f, -666, 87, 3, r.e87);
        element(f, -666, 22, 3, r.e22);
        element(f, -666, 100, 3, r.e100);
        element(f, -666, 9, 3, r.e9);
    }
    // Rows that must not count: KB (slot 0), SL's current status, SL of
    // another year; a stale region row is replaced, the region's last version kept.
    element("KB", -666, 7, 3, 999999);
    // Each wrong row has its own repeated digit, so a failing sum shows which filter let it in:
    // 999999 the slot, 888888 the option, 777777 the year.
    element("SL", 999, 7, 3, 888888);
    element("SL", -666, 7, 3, 777777, 2029);
    // Were this row kept, its 5 would show up in the region's element 7 or as an extra row in the
    // counts further down.
    element("SL+FJ", -666, 7, 3, 5, 2030, "tbl_cap_ftyelements_slfj");
    element("SL+FJ", -1, 7, 3, 12345, 2030, "tbl_cap_ftyelements_slfj");
    // The region's rows of other options (its current status summed before) stay.
    element("SL+FJ", 999, 7, 3, 41005, 2030, "tbl_cap_ftyelements_slfj");
    element("SL+FJ", -888, 7, 3, 41006, 2030, "tbl_cap_ftyelements_slfj");

    // The three slots after the year carry the option number of the members to sum, 0 leaving one
    // out: SL and FJ take part here, KB does not. The last two arguments are the first and last
    // month, so March alone is summed.
    exec("execute procedure sp_cap_balsum_new_new8(2030, -666, -666, 0, 3, 3)");

    struct Case {
        const char* col;
        int e;
        // Elements 7, 80, 22 and 9 add up, e.g. 200 + 180 = 380. Element 87 is weighted by element
        // 80: (70 x 60000 + 60 x 20000) / 80000 = 67.5. Element 18 is a percentage: 45000 / 50000
        // = 90. With March the one month filled, ttl1 and ttl equal m3.
        double expected;
    } cases[] = {
        {"m3", 7, 50000},  {"m3", 87, 67.5}, {"m3", 18, 90}, {"m3", 9, 380}, {"ttl1", 7, 50000},
        {"ttl", 7, 50000}, {"m3", 80, 80000}, {"m4", 7, 0},   {"m3", 22, 45000},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(value(QLatin1String(c.col), "SL+FJ", -666, c.e), c.expected, 1e-6) << c.col << " e" << c.e;
    EXPECT_DOUBLE_EQ(value("m3", "SL+FJ", -1, 7), 12345);
    EXPECT_DOUBLE_EQ(value("m3", "SL+FJ", 999, 7), 41005);
    EXPECT_DOUBLE_EQ(value("m3", "SL+FJ", -888, 7), 41006);
    // A second sum of the option replaces its own rows only.
    exec("execute procedure sp_cap_balsum_new_new8(2030, -666, -666, 0, 3, 3)");
    // The row count must match the catalogue even for elements no member has data for, so the sum
    // also writes rows for those. Rows left over from the first run would double the count.
    EXPECT_EQ(count("tplant = 'SL+FJ' and yr = 2030 and seq = -666"),
              scalar("select count(*) from tbl_cap_element").toInt());
    // One row for each of the three options seeded above; the delete before the sum must therefore
    // filter on seq and not just on plant and year.
    EXPECT_EQ(count("tplant = 'SL+FJ' and yr = 2030 and seq in (999, -888, -1)"), 3);
    // One row per catalogue element, under the key alone.
    EXPECT_EQ(count("tplant = 'SL+FJ' and yr = 2030 and seq = -666"),
              scalar("select count(*) from tbl_cap_element").toInt());
    EXPECT_EQ(count("yr = 2030 and tplant <> 'SL+FJ'"), 0);
    // Sums over the members: nothing lost, nothing counted twice.
    EXPECT_DOUBLE_EQ(scalar("select sum(m3) from tbl_cap_ftyelements where yr = 2030 and seq = -666 and seq1 = 7 "
                            "and tplant in ('SL', 'FJ')")
                         .toDouble(),
                     value("m3", "SL+FJ", -666, 7));
}

// Which members and key each procedure and slot pattern makes.
TEST_F(SimulationProcs, RegionKeysFollowTheSlots)
{
    // Each plant fills its own decimal place, so a total spells out its members: 54100 is RX 50000
    // + GG 4000 + SL 100, and a missing or doubled plant shows as a wrong digit.
    const struct {
        const char* f;
        double e7;
    } plants[] = {{"SL", 100}, {"FJ", 20}, {"KB", 3}, {"GG", 4000}, {"RX", 50000}, {"CS", 600000}};
    for (const auto& p : plants)
        element(QLatin1String(p.f), -666, 7, 3, p.e7);
    element("KB", -666, 9, 3, 11);
    // A total that disagrees with KB's months. The first case still expects 3 in ttl1, so the
    // region's total has to come from the months and not from the members' ttl1. That 123 is also
    // SL + FJ + KB is a coincidence.
    exec("update tbl_cap_ftyelements set ttl1 = 123 where tplant = 'KB' and yr = 2030");
    struct Case {
        const char* call;
        // The key lists the members actually summed. With the first slot 0 and the other two set,
        // sp_cap_balsum_new_new gives KB alone, so FJ does not count without SL.
        const char* key;
        double e7;
    } cases[] = {
        {"sp_cap_balsum_new_new(2030, 0, -666, -666, 1, 12)", "KB", 3},
        {"sp_cap_balsum_new_new(2030, -666, -666, -666, 1, 12)", "SL+FJ+KB", 123},
        {"sp_cap_balsum_new_new(2030, -666, 0, -666, 1, 12)", "SL+KB", 103},
        {"sp_cap_balsum_new_new_GX(2030, -666, 0, 0, 1, 12)", "GG+RX", 54000},
        {"sp_cap_balsum_new_new_GX8(2030, -666, -666, 0, 1, 12)", "GG+RX+SL", 54100},
        {"sp_cap_balsum_new_new_GD8(2030, -666, 0, 0, 1, 12)", "SL+CS", 600100},
    };
    for (const Case& c : cases) {
        // Without this the rows of the previous call would still be there and the check for
        // foreign keys below would fail from the second case on.
        exec("delete from tbl_cap_ftyelements_slfj");
        exec(QStringLiteral("execute procedure ") + QLatin1String(c.call));
        EXPECT_DOUBLE_EQ(value("m3", QLatin1String(c.key), -666, 7), c.e7) << c.call;
        EXPECT_DOUBLE_EQ(value("ttl1", QLatin1String(c.key), -666, 7), c.e7) << c.call;
        EXPECT_EQ(count(QStringLiteral("tplant <> '%1'").arg(QLatin1String(c.key))), 0) << c.call;
    }
    // The THAI region's totals stay on the region sheet.
    EXPECT_DOUBLE_EQ(value("ttl1", "KB", -666, 7, 2030, "tbl_cap_ftyelements"), 123);
    // No member: nothing.
    exec("delete from tbl_cap_ftyelements_slfj");
    // The first slot is 0, so this procedure has no member although the other slots are set. Not
    // even zero rows per catalogue element may be written.
    exec("execute procedure sp_cap_balsum_new_new_GD(2030, 0, -666, -666, 1, 12)");
    EXPECT_EQ(count("1 = 1"), 0);
}

TEST_F(SimulationProcs, LastVersionCopiesCurrentStatusUnderTheKey)
{
    element("SL", 999, 7, 3, 41000);
    element("SL", -1, 7, 3, 1);
    element("SL", -1, 9, 3, 2);        // an older version's element: replaced
    element("FJ", 999, 7, 3, 5);       // another plant: untouched
    element("KB", 999, 7, 3, 700);
    // The region rows hold the sums of the plant rows above: 41000 + 5 + 700 = 41705, and 41005
    // without KB.
    element("SL+FJ+KB", 999, 7, 3, 41705, 2030, "tbl_cap_ftyelements_slfj");
    element("SL+FJ", 999, 7, 3, 41005, 2030, "tbl_cap_ftyelements_slfj");
    element("KB", 999, 7, 3, 9, 2030, "tbl_cap_ftyelements_slfj");   // THAI's region rows: the plant's are saved
    struct Case {
        const char* label;
        // The label is what the procedure is called with, the key is where the rows must land. The
        // two can differ a lot: "CHINA (SL+GG+RX)" is saved under SL+FJ.
        const char* key;
        const char* table;
        double e7;
    } cases[] = {
        {"SL", "SL", "tbl_cap_ftyelements", 41000},
        {"THAI (KB)", "KB", "tbl_cap_ftyelements", 700},
        {"GROUP", "SL+FJ+KB", "tbl_cap_ftyelements_slfj", 41705},
        {"CHINA (SL+GG+RX)", "SL+FJ", "tbl_cap_ftyelements_slfj", 41005},
    };
    // The second run meets the -1 rows and log rows written by the first, so it proves that saving
    // replaces them instead of adding duplicates.
    for (int run = 0; run < 2; ++run)
        for (const Case& c : cases) {
            exec(QStringLiteral("execute procedure sp_cap_savelastver('%1', 2030, '2030-03-04 10:20:30', 'ADMIN')")
                     .arg(QLatin1String(c.label)));
            EXPECT_DOUBLE_EQ(value("m3", QLatin1String(c.key), -1, 7, 2030, QLatin1String(c.table)), c.e7) << c.key;
            // Equal counts catch leftovers that the value check misses: SL has one row of option
            // 999, so its old element 9 row must be gone.
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1 where tplant = '%2' and yr = 2030 and seq = -1")
                                 .arg(QLatin1String(c.table), QLatin1String(c.key)))
                          .toInt(),
                      scalar(QStringLiteral("select count(*) from %1 where tplant = '%2' and yr = 2030 and seq = 999")
                                 .arg(QLatin1String(c.table), QLatin1String(c.key)))
                          .toInt())
                << c.key;
        }
    // Four keys after eight calls: the log keeps one row per plant and year, under the key and not
    // the label.
    EXPECT_EQ(rows("select tplant, yr, seq, usr, tm from tbl_cap_lastversion where yr = 2030 order by tplant"),
              QStringList({"KB|2030|-1|ADMIN|2030-03-04T10:20:30.000", "SL|2030|-1|ADMIN|2030-03-04T10:20:30.000",
                           "SL+FJ|2030|-1|ADMIN|2030-03-04T10:20:30.000",
                           "SL+FJ+KB|2030|-1|ADMIN|2030-03-04T10:20:30.000"}));
    // count() looks at the region table, where KB has a 999 row of value 9. It must stay uncopied,
    // since KB is saved in the plant table.
    EXPECT_EQ(count("tplant = 'KB' and seq = -1"), 0);
    EXPECT_EQ(scalar("select count(*) from tbl_cap_ftyelements where tplant = 'THAI (KB)'").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from tbl_cap_ftyelements where tplant = 'FJ' and yr = 2030 and seq = -1").toInt(), 0);
    // The rows saved are told; nothing to copy: no version, no log, 0 told.
    EXPECT_EQ(scalar("execute procedure sp_cap_savelastver('SL', 2030, '2030-03-04 10:20:30', 'ADMIN')").toInt(),
              scalar("select count(*) from tbl_cap_ftyelements where tplant = 'SL' and yr = 2030 and seq = 999").toInt());
    EXPECT_EQ(scalar("execute procedure sp_cap_savelastver('OFF-SHORE (CG)', 2030, '2030-03-04 10:20:30', 'ADMIN')").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from tbl_cap_lastversion where tplant = 'CG'").toInt(), 0);
}
