// The factory calendar's year generator and the weekly subtotals.
#include "tests/calendar/calendar_fixture.h"

namespace calendar_generator_tests {

// Checks the stored procedures that fill tplant_wk52 with a year of factory days and add up its
// weekly subtotals. The fixture seeds plant ZZ with two shifts and two December 2030 days,
// generate() runs the year procedure, and the tests read the stored rows back through cell() and
// scalar(). Seeds must be in place before generate(), because new days are derived from earlier
// days of the same weekday or from the shift table. The last test reads the demo plants instead
// and generates nothing.
class FactoryYearTest : public CalendarTest {
protected:
    void SetUp() override
    {
        CalendarTest::SetUp();
        // Plant ZZ: first shift N1 4.25 h less 0.25 rest, N2 4 h, OT1 1.5 + OT2 0.5 h, CsT 1 h.
        exec("insert into tbl_shift (seq, tplant, sftc, tt01, ltt01, tt02, tt03, tt04, tt05) "
             "values (900, 'ZZ', 'Z1', 4.25, 0.25, 4, 1.5, 0.5, 1)");
        // A decoy with the higher seq: 6 h would give 12 sections in N1 and N2, so the 8 expected
        // for 2031-01-02 shows that seq 900 was used.
        exec("insert into tbl_shift (seq, tplant, sftc, tt01, tt02) values (901, 'ZZ', 'Z2', 6, 6)");
        // A Wednesday holiday after the last working Wednesday of 2030.
        day("ZZ", "2030-12-18", "WD", 7, 6, 2, 1, 51, "*");
        day("ZZ", "2030-12-25", "H", 0, 0, 0, 1, 52);
    }
    // The procedure's effect is visible only in the tables, so each test queries them after the
    // call.
    void generate(int opt, int year)
    {
        ClientDataSet q;
        q.ExecuteWith("execute procedure sp_gen_tplant_wk52(:x1,:x2,:x3)", {QStringLiteral("ZZ"), opt, year});
    }
};

// One expected day: n1, n2, ot and cst are compared with sectt, sectt1, sectc and osect, and their
// sum with secto. The rule text only labels a failure.
struct Case {
    const char* date;
    const char* wday;
    const char* wkday;
    int wkno, n1, n2, ot, cst;
    const char* shift;
    const char* rule;
};

TEST_F(FactoryYearTest, NewDaysFollowTheEarlierWeekdayElseTheFirstShift)
{
    generate(1, 2031);
    // 1 January passes over the holiday of 25 December and takes 7, 6, 2 and "*" from 18 December.
    // 2 January has no earlier Thursday, so shift Z1 counts in half-hour sections: (4.25 - 0.25) x
    // 2 = 8, 4 x 2 = 8, (1.5 + 0.5) x 2 = 4, 1 x 2 = 2. Weeks begin on Sunday, so week 1 ends on
    // the 4th and the 5th opens week 2.
    const Case cases[] = {
        {"2031-01-01", "WD", "WED", 1, 7, 6, 2, 0, "*", "(b) the Wednesday before the holiday"},
        {"2031-01-02", "WD", "THU", 1, 8, 8, 4, 2, "", "(c) first shift"},
        {"2031-01-05", "RDF", "SUN", 2, 0, 0, 0, 0, "", "(c) Sunday"},
        {"2031-01-08", "WD", "WED", 2, 7, 6, 2, 0, "*", "(b) made in this run"},
        {"2031-12-31", "WD", "WED", 53, 7, 6, 2, 0, "*", "(b) last day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(cell("wday", "ZZ", c.date).toString(), c.wday) << c.date;
        EXPECT_EQ(cell("wkday", "ZZ", c.date).toString(), c.wkday) << c.date;
        EXPECT_EQ(cell("wkno", "ZZ", c.date).toInt(), c.wkno) << c.date;
        EXPECT_EQ(cell("sectt", "ZZ", c.date).toInt(), c.n1) << c.date;
        EXPECT_EQ(cell("sectt1", "ZZ", c.date).toInt(), c.n2) << c.date;
        EXPECT_EQ(cell("sectc", "ZZ", c.date).toInt(), c.ot) << c.date;
        EXPECT_EQ(cell("osect", "ZZ", c.date).toInt(), c.cst) << c.date;
        EXPECT_EQ(cell("secto", "ZZ", c.date).toInt(), c.n1 + c.n2 + c.ot + c.cst) << c.date;
        EXPECT_EQ(cell("shift_i", "ZZ", c.date).toString(), c.shift) << c.date;
        EXPECT_EQ(cell("m1", "ZZ", c.date).toInt(), QDate::fromString(c.date, Qt::ISODate).month()) << c.date;
    }
    // The year filter keeps the two seeded 2030 days out of the count.
    EXPECT_EQ(scalar("select count(*) from tplant_wk52 where tplant='ZZ' and opt_c=1 and f_year(date1)=2031").toInt(), 365);
    EXPECT_EQ(scalar("select des from tplant_wk52_des where tplant='ZZ' and optc=1").toString(), "Calendar1");
}

TEST_F(FactoryYearTest, OtherOptionsCopyOptionOneAndARunAgainAddsNothing)
{
    generate(1, 2031);
    // Changed before option 3 is made: a plain Thursday would come out as a working day, so
    // finding "H" in option 3 proves a copy of option 1 and not a second derivation.
    exec("update tplant_wk52 set wday='H', sectt=0, sectt1=0, sectc=0, osect=0, secto=0 where tplant='ZZ' and opt_c=1 and date1='2031-05-01'");
    generate(3, 2031);
    // SQL equality drops nulls, so 365 also means that the compared columns are filled in both
    // options.
    EXPECT_EQ(scalar("select count(*) from tplant_wk52 a join tplant_wk52 b on b.tplant=a.tplant and b.date1=a.date1 "
                     "where a.tplant='ZZ' and a.opt_c=1 and b.opt_c=3 and a.wday=b.wday and a.secto=b.secto "
                     "and a.shift_i=b.shift_i and a.wkno=b.wkno")
                  .toInt(),
              365);
    EXPECT_EQ(cell("wday", "ZZ", "2031-05-01", 3).toString(), "H");

    // A hand edit that neither later run may overwrite; the row count alone would not reveal a
    // rewritten row.
    exec("update tplant_wk52 set sectt=3, secto=3, rmk='kept' where tplant='ZZ' and opt_c=3 and date1='2031-06-02'");
    const int before = scalar("select count(*) from tplant_wk52 where tplant='ZZ'").toInt();
    generate(3, 2031);
    generate(1, 2031);
    EXPECT_EQ(scalar("select count(*) from tplant_wk52 where tplant='ZZ'").toInt(), before);
    EXPECT_EQ(cell("sectt", "ZZ", "2031-06-02", 3).toInt(), 3);
    EXPECT_EQ(cell("rmk", "ZZ", "2031-06-02", 3).toString(), "kept");
}

TEST_F(FactoryYearTest, WrongArgumentsMakeNothing)
{
    // Counted over all plants, since rows made for an empty plant would not appear under ZZ.
    const int before = scalar("select count(*) from tplant_wk52").toInt();
    generate(0, 2031);
    generate(9, 2031);
    ClientDataSet q;
    q.ExecuteWith("execute procedure sp_gen_tplant_wk52(:x1,:x2,:x3)", {QString(), 1, 2031});
    EXPECT_EQ(scalar("select count(*) from tplant_wk52").toInt(), before);
}

TEST_F(FactoryYearTest, WeeklySubtotalsSumEveryDayOfTheWeekWithinTheYear)
{
    // Week 53 of 2030 (Sun 29 to Tue 31 Dec) and week 1 of 2031 (Wed 1 to Sat 4 Jan) share a calendar week.
    day("ZZ", "2030-12-29", "RDF", 0, 0, 0, 1, 53);
    // Week 53 holds 0 + 20 + 16 = 36 sections.
    day("ZZ", "2030-12-30", "WD", 8, 8, 4, 1, 53);
    day("ZZ", "2030-12-31", "WD", 8, 8, 0, 1, 53);
    generate(1, 2031);
    ClientDataSet q;
    q.ExecuteWith("execute procedure sp_updwk52_ttl");
    // Week 1 is the copied Wednesday, 15, plus three first-shift days of 22, so 81. Summing across
    // the year's end would give 36 + 81 = 117 instead.
    const struct { const char* date; int ttl; } cases[] = {
        {"2030-12-18", 15}, {"2030-12-25", 0}, {"2030-12-29", 36}, {"2030-12-31", 36},
        {"2031-01-01", 15 + 3 * 22}, {"2031-01-04", 15 + 3 * 22},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cell("ttl", "ZZ", c.date).toInt(), c.ttl) << c.date;
    // Every day of the demo plants against the sum of its week within its year.
    EXPECT_EQ(scalar("select count(*) from (select ttl, sum(secto) over (partition by tplant, opt_c, wkno, "
                     "f_year(date1)) s from tplant_wk52 where tplant in ('SL','KB')) where ttl <> s")
                  .toInt(),
              0);
}

TEST_F(FactoryYearTest, DemoHoldsEightOptionsOfBothPlantsForLastThisAndNextYear)
{
    // The expected years follow the clock, so the demo data must be built relative to the current
    // date as well.
    const int y = QDate::currentDate().year();
    for (const char* plant : {"SL", "KB"})
        for (int opt = 1; opt <= 8; ++opt)
            for (int year = y - 1; year <= y + 1; ++year)
                EXPECT_EQ(scalar(QStringLiteral("select count(*) from tplant_wk52 where tplant='%1' and opt_c=%2 and f_year(date1)=%3")
                                     .arg(QLatin1String(plant)).arg(opt).arg(year))
                              .toInt(),
                          QDate::isLeapYear(year) ? 366 : 365)
                    << plant << " " << opt << " " << year;
    // Eight options for each of two plants give the 16 descriptions.
    EXPECT_EQ(scalar("select count(*) from tplant_wk52_des where tplant in ('SL','KB') and des similar to '[0-9]{2} hrs%'").toInt(), 16);
    EXPECT_EQ(scalar(QStringLiteral("select wday from tplant_wk52 where tplant='KB' and opt_c=5 and date1='%1-05-01'").arg(y + 1)).toString(), "H");
    // "60 hrs": six days of 20 sections.
    EXPECT_EQ(scalar(QStringLiteral("select max(ttl) from tplant_wk52 where tplant='SL' and opt_c=2 and f_year(date1)=%1").arg(y)).toInt(), 120);
}

} // namespace calendar_generator_tests
