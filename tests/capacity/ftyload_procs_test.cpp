// The server procedures of factory loading on a real database.
#include "tests/capacity/ftyload_fixture.h"

#include "capacity/ftyload/ftyload.h"

#include <cmath>

using FtyLoadProcs = FtyLoadTest;

namespace {
// The %1 takes a column or a whole SQL expression as text, while year and week are bound. The line
// is fixed, so rows of another line need their own query.
const QString kRow = QStringLiteral("select %1 from tbl_cap_fty where pline='T901X' and yr=:x1 and wk=:x2");
}

// Capacity cases, computed by the client's rule and by sp_cap_updgsd on the
// same stored row; product columns follow the letter.
TEST_F(FtyLoadProcs, CapacityCasesInClientAndServer)
{
    // Both capacities start from sect x wf x 0.5 / SAH, times adaptability and plst. The client's
    // figure uses psah and also the efficiency: 21 x 30 x 0.5 / 0.5 x 0.97 x 0.80 = 488.88, so
    // 489. The server's pcap0 uses refsah and leaves efficiency out: 630 x 0.97 = 611.1, so 611. A
    // null percentage counts as 100, and SAH 0 gives 0 instead of a division.
    line();
    struct Case {
        const char* what;
        QVariant sect, wf, adpt, plst, peff, psah, refsah;
        const char* flag6;
        qint64 pcap, pcap0;
    } cases[] = {
        {"Part case", 21, 30, 100, 97, 80, 0.5, 0.5, "K", 489, 611},
        {"null plst and peff", 21, 30, 100, QVariant(), QVariant(), 0.5, 0.5, "K", 630, 630},
        {"adaptability 80, GSD SAH 0.45", 21, 30, 80, 97, 100, 0.5, 0.45, "B", 489, 543},
        {"SAH 0", 21, 30, 100, 97, 80, 0.0, 0.0, "U", 0, 0},
        {"no product code", 21, 30, 100, 97, 80, 0.5, 0.5, "", 489, 611},
    };
    // Each case has its own week of 2030, so the query by line, year and week finds one row
    // although earlier cases stay in the table.
    int wk = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The client's rule takes plain values and needs no stored row. With adaptability 80 it
        // gives 630 x 0.8 x 0.97 = 488.88, and the server, dividing by the GSD SAH 0.45 instead of
        // 0.5, gives 543.2.
        EXPECT_EQ(ftyload::outputCapacity(c.sect, c.wf, c.adpt, c.psah, c.plst, c.peff), c.pcap);
        RunSql(QStringLiteral("insert into tbl_cap_fty (seq, tplant, tshop, pline, yr, wk, sect, wf, adpt, plst, peff, psah, "
                              "refsah, flag6) values (next value for gen_tbl_cap_fty, 'SL', '9Z', 'T901X', 2030, :x1, :x2, :x3, "
                              ":x4, :x5, :x6, :x7, :x8, :x9)"),
               {wk, c.sect, c.wf, c.adpt, c.plst, c.peff, c.psah, c.refsah, QString::fromLatin1(c.flag6)});
        RunSql(QStringLiteral("execute procedure sp_cap_updgsd(2030)"));
        EXPECT_EQ(SqlValue(kRow.arg("pcap0"), {2030, wk}).toLongLong(), c.pcap0);
        const QString f = QString::fromLatin1(c.flag6);
        // An empty letter matches none of the three, so the row keeps its capacity in pcap0 while
        // all product columns stay 0.
        EXPECT_EQ(SqlValue(kRow.arg("bqty0"), {2030, wk}).toLongLong(), f == "B" ? c.pcap0 : 0);
        EXPECT_EQ(SqlValue(kRow.arg("kqty0"), {2030, wk}).toLongLong(), f == "K" ? c.pcap0 : 0);
        EXPECT_EQ(SqlValue(kRow.arg("uqty0"), {2030, wk}).toLongLong(), f == "U" ? c.pcap0 : 0);
        ++wk;
    }
}

// The reference figures: the rows that count, weighted by their sections; the
// filters by project prefix and product letter; text and DATE arguments.
TEST_F(FtyLoadProcs, ReferenceReadCountsOnlyLiveRowsWithOutput)
{
    line();
    referenceRows();
    // The dates are built from the current year, so the expected periods move along with the rows
    // the test adds.
    const int y = QDate::currentDate().year();
    // Rows of another customer and of product B, before the period above.
    ledger({2, 1, "0", QDate(y - 1, 1, 10), "DIRI5678", "K", 10, 0, 40, 20, 70, 25, 100, 10, 10});
    // This row lies inside the wide period of the DIRI case, so that case comes out right only if
    // the project prefix keeps it away.
    ledger({3, 1, "0", QDate(y - 1, 1, 11), "REVA9999", "B", 10, 0, 40, 20, 70, 25, 100, 10, 10});
    const QString june1 = QDate(y, 6, 1).toString(Qt::ISODate), june30 = QDate(y, 6, 30).toString(Qt::ISODate);
    const QString wide1 = QDate(y - 1, 1, 1).toString(Qt::ISODate);
    struct Case {
        const char* what;
        const char* cust;
        const char* flag6;
        QString d1, d2;
        double sah, eff, wf, sah1, lst;
        QString from, to;
    } cases[] = {
        {"customer and product", "REVA", "K", june1, june30, 0.54, 84, 24, 0.6471, 7.5, june1, QDate(y, 6, 2).toString(Qt::ISODate)},
        {"all customers", "", "", june1, june30, 0.54, 84, 24, 0.6471, 7.5, june1, QDate(y, 6, 2).toString(Qt::ISODate)},
        {"another customer", "DIRI", "", wide1, june30, 1.0, 70, 25, 1.25, 7.5, QDate(y - 1, 1, 10).toString(Qt::ISODate),
         QDate(y - 1, 1, 10).toString(Qt::ISODate)},
        {"a period without rows", "", "", "2020-01-01", "2020-01-31", 0, 0, 0, 0, 0, QString(), QString()},
    };
    // The dates returned are the first and last day of the rows that counted, not the period asked
    // for: June 1 to 30 gives June 1 to 2, and the single DIRI row gives January 10 twice.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case runs once with the period as ISO text and once as dates, and both must give
        // the same figures.
        for (bool asDate : {false, true}) {
            const QVariant d1 = asDate ? QVariant(QDate::fromString(c.d1, Qt::ISODate)) : QVariant(c.d1);
            const QVariant d2 = asDate ? QVariant(QDate::fromString(c.d2, Qt::ISODate)) : QVariant(c.d2);
            ClientDataSet q;
            q.OpenWith(QStringLiteral("select * from sp_line_capacity_new(:x1,:x2,:x3,:x4,:x5)"),
                       {QString::fromLatin1(kLine), QString::fromLatin1(c.cust), QString::fromLatin1(c.flag6), d1, d2});
            // One row comes back even when nothing matches, with figures 0 and null dates, so a
            // caller can read the fields without testing for an empty result.
            ASSERT_EQ(q.RecordCount(), 1);
            EXPECT_NEAR(q.FieldByName("refsah")->AsFloat(), c.sah, 0.00005);
            EXPECT_NEAR(q.FieldByName("refeff")->AsFloat(), c.eff, 0.005);
            EXPECT_NEAR(q.FieldByName("refwf")->AsFloat(), c.wf, 0.005);
            EXPECT_NEAR(q.FieldByName("refsah1")->AsFloat(), c.sah1, 0.00005);
            EXPECT_NEAR(q.FieldByName("reflst")->AsFloat(), c.lst, 0.005);
            // A null date is turned into empty text first, to be compared with the empty text of
            // the case without rows.
            EXPECT_EQ(q.FieldByName("refdt1")->IsNull() ? QString() : q.FieldByName("refdt1")->AsDateTime().date().toString(Qt::ISODate), c.from);
            EXPECT_EQ(q.FieldByName("refdt2")->IsNull() ? QString() : q.FieldByName("refdt2")->AsDateTime().date().toString(Qt::ISODate), c.to);
        }
    }
}

// A new week row takes the line's plannable sections, workforce, adaptability
// and reference; a re-run keeps typed values and refreshes only its own columns.
TEST_F(FtyLoadProcs, GeneratedWeeksAndRerunKeepingTypedValues)
{
    line();
    week10();
    referenceRows();
    RunSql(QStringLiteral("execute procedure sp_gen_ftydef('SL', '9Z', 'T901X', 2027)"));
    // Weeks run from Sunday to Saturday and the first is cut off by the new year: January 1 and 2,
    // 2027 are week 1, January 3 starts week 2 and December 26 starts week 53.
    EXPECT_EQ(num("select count(*) from tbl_cap_fty where pline='T901X' and yr=2027"), 53);
    // Counting distinct weeks as well catches a week made twice in place of one left out, which
    // the plain count would miss.
    EXPECT_EQ(num("select count(distinct wk) from tbl_cap_fty where pline='T901X' and yr=2027"), 53);
    struct Expect {
        const char* col;
        double v;
    } row[] = {{"sect", 100}, {"wf", 28},   {"adpt", 100}, {"psah", 0.54}, {"plst", 97},  {"peff", 84},
               {"pcap", 2112}, {"chgd", 0}, {"m1", 2},     {"m2", 3},      {"mr1", 0},    {"mr2", 1},
               {"refsah", 0.54}, {"refeff", 84}, {"refwf", 24}, {"reflst", 7.5}};
    // Week 10 runs from February 28 to March 6, hence months 2 and 3; all its sections fall in
    // March, so the shares are 0 and 1. The capacity is 100 x 28 x 0.5 / 0.54 x 0.97 x 0.84 =
    // 2112.4. It uses the line's workforce of 28, not the 24 of the reference.
    for (const Expect& e : row)
        EXPECT_NEAR(SqlValue(kRow.arg(e.col), {2027, 10}).toDouble(), e.v, 0.00005) << e.col;
    // Typed values survive a re-run; nothing else changes.
    RunSql(QStringLiteral("update tbl_cap_fty set adpt=90, psah=0.6, cust='ZODA', pcap=1 where pline='T901X' and yr=2027 and wk=10"));
    // The sums are taken after the typed values, with the odd capacity 1 among them. A re-run that
    // worked the capacity out again or put the adaptability back to 100 would change this text.
    const QString sums = QStringLiteral("select sum(sect)||'/'||sum(pcap)||'/'||sum(adpt)||'/'||count(*) from tbl_cap_fty where pline='T901X'");
    const QString before = SqlValue(sums).toString();
    RunSql(QStringLiteral("execute procedure sp_gen_ftydef('SL', '9Z', 'T901X', 2027)"));
    EXPECT_EQ(SqlValue(sums).toString(), before);
    EXPECT_EQ(SqlValue(kRow.arg("adpt"), {2027, 10}).toDouble(), 90);
    EXPECT_EQ(SqlValue(kRow.arg("cust"), {2027, 10}).toString(), "ZODA");
    // Unknown line, year 0: nothing.
    RunSql(QStringLiteral("execute procedure sp_gen_ftydef('SL', '9Z', 'NOLINE', 2027)"));
    RunSql(QStringLiteral("execute procedure sp_gen_ftydef('SL', '9Z', 'T901X', 0)"));
    // Counted over all years, so rows made for year 0 would show up here as well as rows for the
    // unknown line.
    EXPECT_EQ(num("select count(*) from tbl_cap_fty where pline in ('T901X', 'NOLINE')"), 53);
}

// The customer and product of a week: the QN with the most live planned
// sections in it; a week without rows takes the previous week's.
TEST_F(FtyLoadProcs, CustomerOfTheWeekFromTheLargestQn)
{
    line();
    // Week 11: 7 to 13 March 2027.
    ledger({1, 1, "0", QDate(2027, 3, 8), "REVA1111", "K1", 0, 0, 0, 0, 0, 0, 0, 0, 10});
    // With 12 planned sections against 10 this QN wins the week, and its project and product are
    // cut down to DIRI and B.
    ledger({2, 1, "0", QDate(2027, 3, 9), "DIRI2222", "B2", 0, 0, 0, 0, 0, 0, 0, 0, 12});
    // If this removed row counted, REVA1111 would have 60 sections and win, so the DIRI result
    // also proves that the flag is respected.
    ledger({1, 2, "1", QDate(2027, 3, 10), "REVA1111", "K1", 0, 0, 0, 0, 0, 0, 0, 0, 50});   // removed
    RunSql(QStringLiteral("execute procedure sp_gen_ftydef('SL', '9Z', 'T901X', 2027)"));
    // No earlier week has a customer to hand on. The lone slash shows that both columns are empty
    // text: a null in either would make the whole expression null.
    EXPECT_EQ(SqlValue(kRow.arg("cust||'/'||flag6"), {2027, 10}).toString(), "/");
    EXPECT_EQ(SqlValue(kRow.arg("cust||'/'||flag6"), {2027, 11}).toString(), "DIRI/B");
    // Week 12 has no ledger rows and takes over what week 11 found, so the weeks depend on being
    // filled in ascending order.
    EXPECT_EQ(SqlValue(kRow.arg("cust||'/'||flag6"), {2027, 12}).toString(), "DIRI/B");
    EXPECT_EQ(SqlValue(kRow.arg("adpt"), {2027, 11}).toDouble(), 100);
}

// chgd: set when the calendar's sections or the learning curve moved away
// from the row; the confirmation date kept in its single row.
TEST_F(FtyLoadProcs, ChangedFlagAndConfirmation)
{
    line();
    week10();
    RunSql(QStringLiteral("execute procedure sp_gen_ftydef('SL', '9Z', 'T901X', 2027)"));
    RunSql(QStringLiteral("execute procedure sp_upd_ftydef_chgd"));
    // Freshly made rows agree with the calendar and the curve, so the check must flag none of
    // them; the later counts build on this.
    EXPECT_EQ(num("select count(*) from tbl_cap_fty where pline='T901X' and chgd=1"), 0);
    // A curve with blank customer and product applies to all the weeks here, and its 80 differs
    // from the adaptability of 100 they were made with.
    RunSql(QStringLiteral("insert into tbl_linelearn (seq, pline, cust, ptyp, adpt) values (990, 'T901X', '', '', 80)"));
    RunSql(QStringLiteral("execute procedure sp_upd_ftydef_chgd"));
    EXPECT_EQ(num("select count(*) from tbl_cap_fty where pline='T901X' and chgd=1"), 53);   // the learning curve of every week
    RunSql(QStringLiteral("delete from tbl_linelearn where seq=990"));
    // With the curve deleted and all flags back at 0, the next run can flag a row only because of
    // the calendar.
    RunSql(QStringLiteral("update tbl_cap_fty set chgd=0"));
    // March 2 lies in week 10, so changing the sections of this one day must flag that week and no
    // other.
    RunSql(QStringLiteral("update week52 set sectt=18 where line='T901X' and date1='2027-03-02'"));
    RunSql(QStringLiteral("execute procedure sp_upd_ftydef_chgd"));
    EXPECT_EQ(num("select count(*) from tbl_cap_fty where pline='T901X' and chgd=1"), 1);
    EXPECT_EQ(SqlValue(kRow.arg("chgd"), {2027, 10}).toInt(), 1);

    EXPECT_EQ(num("select count(*) from tbl_cap_loggdt"), 1);
    // The count stays 1 before and after, so confirming overwrites the date in place. The time of
    // day passed along plays no part in the comparison.
    RunSql(QStringLiteral("execute procedure sp_fty_cap_ver(:x1)"), {QDateTime(QDate(2026, 12, 1), QTime(9, 30))});
    EXPECT_EQ(num("select count(*) from tbl_cap_loggdt"), 1);
    EXPECT_EQ(SqlValue(QStringLiteral("select ftydt from tbl_cap_loggdt")).toDate(), QDate(2026, 12, 1));
}

// A line without ledger rows in the year gets its weeks in one pass, a line
// with one week by week: both give the same sections, first-month shares and
// capacities, rounded half to even (reference SAH 0.5, efficiency 100, WF 50:
// 48.5 pieces per section).
TEST_F(FtyLoadProcs, WeekFiguresAlikeInOnePassAndWeekByWeek)
{
    // Adds one calendar day of a line. Only sectt carries sections, and an inactive day keeps its
    // figure in the table but must add nothing to its week.
    auto day = [](const char* l, const QDate& d, double sectt, int active = 1) {
        RunSql(QStringLiteral("insert into week52 (line, date1, tplant, tshop, lactive, sectt, sectt1, sectc) "
                              "values (:x1, :x2, 'SL', '9Z', :x3, :x4, 0, 0)"),
               {QString::fromLatin1(l), d, active, sectt});
    };
    // The project is a variant so that a row can be stored with none. One date fills both date
    // columns, and the other figures are fixed so that they give the reference named above.
    auto ledgerRow = [](const char* l, const QDate& d, const QVariant& jno) {
        RunSql(QStringLiteral("insert into line_shjs (pline, seq, dseq, flag, tplant, tshop, dt1, date1, j_no, csect, ceot, "
                              "lstr, xjs, eff2, alrs, diff_sp, csect_sp, psect) values (:x1, 1, :x2, '0', 'SL', '9Z', :x3, :x3, "
                              ":x4, 10, 0, 20, 20, 100, 50, 160, 10, 12)"),
               {QString::fromLatin1(l), d.dayOfYear(), d, jno});
    };
    // Both lines get the same workforce, reference and calendar, so any difference in the results
    // can come only from the way the weeks are filled.
    for (const char* l : {"T901X", "T902X"}) {
        line(QString::fromLatin1(l), 50);
        ledgerRow(l, QDate::currentDate().addDays(-30), QStringLiteral("REVA1234"));   // the reference
        day(l, QDate(2027, 1, 4), 2);
        day(l, QDate(2027, 1, 31), 1);
        day(l, QDate(2027, 2, 1), 2);
        day(l, QDate(2027, 2, 3), 40, 0);   // inactive: no sections
        day(l, QDate(2027, 2, 28), 0.5);
        day(l, QDate(2027, 3, 1), 0.5);
        day(l, QDate(2027, 3, 8), 0);
    }
    // This day falls in week 6 of the other lines. If the calendar were read without regard to the
    // line, their 3 sections would become 43.
    day("T903X", QDate(2027, 2, 2), 40);   // another line
    // This row alone sends T902X down the week by week path. Its project is null so that it brings
    // in no customer or style, which would make the two lines differ in the comparison at the end.
    ledgerRow("T902X", QDate(2027, 12, 1), QVariant(QMetaType(QMetaType::QString)));   // a ledger row in the year
    for (const char* l : {"T901X", "T902X"})
        RunSql(QStringLiteral("execute procedure sp_gen_ftydef('SL', '9Z', :x1, 2027)"), {QString::fromLatin1(l)});

    // Week 6 has 1 section in January and 2 in February: a first-month share of 1/3 and 3 x 48.5 =
    // 145.5, rounded to the even 146. Week 10 has half a section on each side of March 1, so its
    // 48.5 goes down to 48. A week without sections has share 0, not a division by zero.
    struct Case {
        const char* what;
        int wk;
        double sect, mr1;
        int pcap;
    } cases[] = {
        {"one month, whole pieces", 2, 2, 1, 97},
        {"Jan 31 to Feb 6, 145.5 up to even", 6, 3, 1.0 / 3, 146},
        {"Feb 28 to Mar 6, 48.5 down to even", 10, 1, 0.5, 48},
        {"a day of no sections", 11, 0, 0, 0},
        {"no day of the line", 20, 0, 0, 0},
    };
    for (const char* l : {"T901X", "T902X"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(l) + ": " + c.what);
            const QString row = QStringLiteral("select %1 from tbl_cap_fty where pline=:x1 and yr=2027 and wk=:x2");
            const QVariantList key{QString::fromLatin1(l), c.wk};
            // Compared almost to the last bit, so the share of 1/3 must be kept in full precision
            // and not rounded to a few decimals.
            EXPECT_DOUBLE_EQ(SqlValue(row.arg("sect"), key).toDouble(), c.sect);
            EXPECT_DOUBLE_EQ(SqlValue(row.arg("mr1"), key).toDouble(), c.mr1);
            EXPECT_EQ(SqlValue(row.arg("pcap"), key).toInt(), c.pcap);
            // The GSD capacity equals the planned one here because the efficiency is 100 and both
            // use SAH 0.5.
            EXPECT_EQ(SqlValue(row.arg("pcap0"), key).toInt(), c.pcap);
        }
    // The line itself and seq are left out because they differ between the two. The order by week
    // makes the lists comparable row by row.
    const QString all = QStringLiteral("select wk, sect, mr1, mr2, m1, m2, wf, adpt, refsah, refeff, psah, peff, pcap, pcap0, "
                                       "styles, wos, cust, flag6 from tbl_cap_fty where pline='%1' and yr=2027 order by wk");
    const QStringList onePass = rows(all.arg("T901X"));
    // The size is checked first, since two empty lists would also be equal.
    EXPECT_EQ(onePass.size(), 53);
    EXPECT_EQ(onePass, rows(all.arg("T902X")));
}
