// The classic module's procedures: the SO lines offered to an enquiry and the
// weekly line capacity, with rows that must not count beside the ones that do.
#include "tests/capacity/classic_fixture.h"

#include <QDateTime>

namespace classictest {

namespace {
QStringList offered(const QDateTime& stamp)
{
    QStringList out;
    ClientDataSet q;
    q.OpenWith(QStringLiteral("select sopno, ordline, qty, cstyle from tbl_enqsel where dt = :x1 order by sopno, ordline"),
               {stamp});
    for (q.First(); !q.Eof(); q.Next())
        out << QStringLiteral("%1/%2 %3 %4").arg(q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString(),
                                                q.Fields(3)->AsString());
    return out;
}
} // namespace

// One row per SO line of the customer and category that no enquiry line
// holds; another customer's line, a line already on an enquiry and a stamp
// of another run do not count; a re-run of the same stamp does not double.
TEST_F(ClassicTest, SelectionOffersTheCustomersFreeLinesOfTheCategory)
{
    soLine(QStringLiteral("SOZE1"), 1, QStringLiteral("ZE1"), QStringLiteral("AZE1"), QStringLiteral("B1"), 500, QStringLiteral("CS-ZE1"));
    soLine(QStringLiteral("SOZE1"), 2, QStringLiteral("ZE1"), QStringLiteral("AZE2"), QStringLiteral("K1"), 300, QStringLiteral("CS-ZE2"));
    soLine(QStringLiteral("SOZE2"), 1, QStringLiteral("ZE1"), QStringLiteral("AZE1"), QStringLiteral("B1"), 200, QStringLiteral("CS-ZE1"));
    // must not count: another customer's line of the same style and category
    soLine(QStringLiteral("SOZE3"), 1, QStringLiteral("ZE9"), QStringLiteral("AZE1"), QStringLiteral("B1"), 700, QStringLiteral("CS-ZE1"));
    enquiry(QStringLiteral("0000007"), QStringLiteral("ZE1"), QStringLiteral("B"), 1000);
    enquiryLine(QStringLiteral("0000007"), 1, 1, QStringLiteral("SOZE2"), 1, 200);
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    run("execute procedure sp_genselenq(:x1, 'ZE1', '')", {old});

    const struct {
        const char* cat;
        QStringList rows;
    } cases[] = {
        {"B", {"SOZE1/1 500 CS-ZE1"}},
        {"", {"SOZE1/1 500 CS-ZE1", "SOZE1/2 300 CS-ZE2"}},
        {"K", {"SOZE1/2 300 CS-ZE2"}},
        {"U", {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cat);
        const QDateTime stamp = QDateTime::currentDateTime().addSecs(++n);
        for (int pass = 0; pass < 2; ++pass)
            run("execute procedure sp_genselenq(:x1, 'ZE1', :x2)", {stamp, QString::fromLatin1(c.cat)});
        EXPECT_EQ(offered(stamp), c.rows);
    }
    // The earlier run's rows stay under their own stamp.
    EXPECT_EQ(offered(old).size(), 2);
}

// A week of an active assembly line: plannable and calendar sections, the
// factory-loading week's customer, product and workforce, the reference and
// the capacity by the simulated factory's formula; lines that are not active
// assembly lines have no rows.
TEST_F(ClassicTest, LineCapacityWeeksOfActiveAssemblyLines)
{
    const int yr = QDate::currentDate().year();
    run("insert into tblline (pline, tplant, tshop, lactive, workert) values ('T951', 'ZP', 'Z1', 1, 0)");
    run("insert into tblline (pline, tplant, tshop, lactive, workert) values ('T952', 'ZP', 'Z1', 0, 30)");
    run("insert into tblline (pline, tplant, tshop, lactive, workert) values ('M953', 'ZP', 'Z1', 1, 30)");
    run("insert into tblline (pline, tplant, tshop, lactive, workert) values ('T954', 'ZP', '', 1, 30)");
    // Week 20 of the year: the calendar's days of T951.
    ClientDataSet w;
    w.OpenWith(QStringLiteral("select wk, dt1, dt2 from sp_ftydef_weeks(:x1) where wk = 20"), {yr});
    ASSERT_FALSE(w.IsEmpty());
    const QDate d1 = w.FieldByName(QStringLiteral("dt1"))->AsDate();
    const QDate d2 = w.FieldByName(QStringLiteral("dt2"))->AsDate();
    int days = 0;
    for (QDate d = d1; d <= d2; d = d.addDays(1), ++days) {
        // PS 20 a day from arr_ky, 24 calendar sections; the last day planned empty
        const bool last = d == d2;
        run("insert into week52 (line, date1, tplant, tshop, lactive, sectt, sectt1, sectc, arr_ky) "
            "values ('T951', :x1, 'ZP', 'Z1', 1, 16, 4, 4, :x2)",
            {d, last ? QVariant(0) : QVariant(20)});
    }
    run("insert into tbl_cap_fty (seq, pline, yr, wk, cust, flag6, wf) values (-951, 'T951', :x1, 20, 'ZQCU', 'B', 28)", {yr});

    run("execute procedure sp_updsim_line_test");

    const int weeks = value("select count(*) from sp_ftydef_weeks(:x1)", {yr}).toInt()
                      + value("select count(*) from sp_ftydef_weeks(:x1)", {yr + 1}).toInt();
    EXPECT_EQ(value("select count(*) from tbl_simline_test where pline = 'T951'").toInt(), weeks);
    EXPECT_EQ(value("select count(*) from tbl_simline_test where pline in ('T952', 'M953', 'T954')").toInt(), 0);

    ClientDataSet r;
    r.OpenWith(QStringLiteral("select * from tbl_simline_test where pline = 'T951' and yr1 = :x1 and wk1 = :x2"), {yr, 20});
    ASSERT_EQ(r.RecordCount(), 1);
    auto f = [&r](const char* n) { return r.FieldByName(QString::fromLatin1(n)); };
    EXPECT_EQ(f("yr2")->AsInteger(), yr);
    EXPECT_EQ(f("wk2")->AsInteger(), 20);
    EXPECT_EQ(f("sect1")->AsInteger(), 20 * (days - 1));
    EXPECT_EQ(f("sect2")->AsInteger(), 24 * days);
    EXPECT_EQ(f("pgrp")->AsString(), "ZQCU");
    EXPECT_EQ(f("flag6")->AsString(), "B");
    EXPECT_DOUBLE_EQ(f("wf1")->AsFloat(), 28);
    EXPECT_DOUBLE_EQ(f("wf2")->AsFloat(), 25);   // workert 0 counts 25
    EXPECT_DOUBLE_EQ(f("adpt")->AsFloat(), 100);
    EXPECT_DOUBLE_EQ(f("peff")->AsFloat(), 97);
    EXPECT_DOUBLE_EQ(f("psah")->AsFloat(), f("refsah")->AsFloat());
    // A week without a factory-loading row takes the line's workforce.
    EXPECT_DOUBLE_EQ(value("select wf1 from tbl_simline_test where pline = 'T951' and yr1 = :x1 and wk1 = 21", {yr}).toDouble(), 25);
    // The capacity is the simulated factory's formula on the row's own figures.
    const QVariant cap = value(
        "select o_cap from tbl_simline_test t, sp_sim_capacity(t.sect1, t.wf1, t.adpt, t.psah, t.peff, t.ratio1, t.ratio3, "
        "t.flr1, t.tlr1, t.flr2, t.tlr2, t.flr3, t.tlr3, t.flr4, t.tlr4, t.lr1, t.lr2, t.lr3, t.lr4, t.lr5, t.lr6, t.lr7, "
        "t.lr8, t.lr9, t.lr10, t.le1, t.le2, t.le3, t.le4, t.le5, t.le6, t.le7, t.le8, t.le9, t.le10) "
        "where t.pline = 'T951' and t.yr1 = :x1 and t.wk1 = 20",
        {yr});
    EXPECT_DOUBLE_EQ(f("cap")->AsFloat(), cap.toDouble());
    // A second run leaves the same rows.
    run("execute procedure sp_updsim_line_test");
    EXPECT_EQ(value("select count(*) from tbl_simline_test where pline = 'T951'").toInt(), weeks);
}

} // namespace classictest

namespace classictest {

class ClassicDemoTest : public DbTest {};

// The demo: SL and KB capacity for eight weeks by B, K and U; the teams'
// requisitions; an enquiry filled by two SO lines and a dropped one.
TEST_F(ClassicDemoTest, DemoHoldsCapacityRequisitionsAndEnquiries)
{
    EXPECT_EQ(SqlValue("select count(*) from tmp_tplantcap where tplant = 'SL'").toInt(), 24);
    EXPECT_EQ(SqlValue("select count(*) from tmp_tplantcap where tplant = 'KB'").toInt(), 24);
    EXPECT_EQ(SqlValue("select count(distinct f6) from tmp_tplantcap").toInt(), 3);
    EXPECT_EQ(SqlValue("select list(distinct grp) from cust_plan").toString(), "A,B,C,D");
    EXPECT_EQ(SqlValue("select count(*) from tbl_custenq2 where eqno = '0000001' and eqso > ''").toInt(), 2);
    EXPECT_EQ(SqlValue("select eqqty - eqoqty - (select sum(eqqty) from tbl_custenq2 where eqno = '0000001') "
                       "from tbl_custenq1 where eqno = '0000001'").toInt(), 0);
    EXPECT_EQ(SqlValue("select eqsta from tbl_custenq1 where eqno = '0000002'").toString(), "Dropped");
}

} // namespace classictest
