// The day view of the transit rounds and the procedures of the transit
// summary: what passed a point in a period, the daily totals by project, the
// T2/T3 figures, WIP between the stages, the T2 flow by month, short
// shipments, the GAI targets and the SC TP rounds.
#include "tests/transitsum/transitfixture.h"

#include <map>

namespace transitsum_test {

class TransitProcsTest : public DbTest, public TransitRows {
protected:
    static std::map<QString, qint64> byKey(const QString& sql, const QVariantList& values, int keys)
    {
        std::map<QString, qint64> out;
        ClientDataSet q;
        q.OpenWith(sql, values);
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList k;
            for (int i = 0; i < keys; ++i) k << q.Fields(i)->AsString().trimmed();
            out[k.join(QLatin1Char('|'))] += q.Fields(keys)->AsLargeInt();
        }
        return out;
    }
};

// A round on the period's last day, a round whose date stands on another size
// line only, 850 against 915 output and a cancelled ledger day.
TEST_F(TransitProcsTest, DayViewCountsRoundsOnTheirQnDateAndLiveSewnRows)
{
    qn("T001A", 1, "SL", "3A", "AAAA0001", "W100001", "01", d27(3, 2), d27(4, 10), 0, "3s");
    size("T001A", 1, 1, "34B", 60, 0, 0, 0, 0, 0, 0);
    size("T001A", 1, 2, "36B", 40, 0, 0, 0, 0, 0, 0);
    round("T001A", 1, 1, "tq", "tdt", 1, 30, d27(3, 1));
    round("T001A", 1, 2, "tq", "tdt", 1, 20, d27(3, 1));
    round("T001A", 1, 1, "tq", "tdt", 2, 10, d27(3, 31));   // the period's last day
    round("T001A", 1, 2, "tq", "tdt", 2, 5);                 // dated on the other size line only
    round("T001A", 1, 1, "ttq", "ttd", 1, 45, d27(3, 4));
    round("T001A", 1, 1, "pq", "pdt", 1, 12, d27(4, 1));     // the day after the period
    ledgerDay("T001A", 1, 1, d27(3, 10), 40, 0.01);          // 915 output
    ledgerDay("T001A", 1, 2, d27(3, 11), 0.01, 25);          // 850 output
    ledgerDay("T001A", 1, 3, d27(3, 12), 99, 99, "1");       // cancelled day

    const auto view = byKey("select point, dt, qty from v_transit_day where pline = 'T001A' order by point, dt", {}, 2);
    const std::map<QString, qint64> expected = {
        {"PICKED|2027-03-01", 50}, {"PICKED|2027-03-31", 15}, {"T1|2027-03-04", 45}, {"T2|2027-04-01", 12},
        {"SEWN(915)|2027-03-10", 40}, {"SEWN(850)|2027-03-11", 25}};
    std::map<QString, qint64> got;
    for (const auto& [k, v] : view) got[QString(k).replace(QRegularExpression("T00:00:00.*$"), QString())] = v;
    EXPECT_EQ(got, expected);

    struct Case { const char* point; qint64 qty; };
    const Case cases[] = {{"PICKED", 65}, {"T2", 0}, {"SEWN(915)", 40}, {"SEWN(850)", 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        const QVariant q = value("select sum(qty) from sp_gettransit(:x1, :x2, :x3)", {d27(3, 1), d27(3, 31), c.point});
        EXPECT_EQ(q.isNull() ? 0 : q.toLongLong(), c.qty);
    }
}

// Totals of the daily table by project equal those of sp_gettransit by WO.
TEST_F(TransitProcsTest, DailyTotalsByProjectEqualTotalsByWorkOrder)
{
    threeQns();
    round("T001A", 1, 1, "tq", "tdt", 1, 60, d27(3, 2));
    round("T001A", 1, 2, "tq", "tdt", 1, 40, d27(3, 2));
    round("T001A", 2, 1, "tq", "tdt", 1, 30, d27(3, 20));
    round("T001A", 2, 1, "tq", "tdt", 2, 20, d27(3, 21));
    round("T002B", 1, 1, "tq", "tdt", 1, 80, d27(3, 28));
    ledgerDay("T001A", 1, 1, d27(3, 10), 40, 0.01);
    ledgerDay("T001A", 2, 1, d27(3, 22), 45, 0.01);
    ledgerDay("T002B", 1, 1, d27(3, 29), 80, 0.01);
    const QVariantList period = {d27(3, 1), d27(3, 31)};
    struct Point { const char* point; const char* column; };
    for (const Point& p : {Point{"PICKED", "pi"}, Point{"SEWN(915)", "sewn"}, Point{"T2", "t2"}}) {
        SCOPED_TRACE(p.point);
        const auto byProject = byKey(QStringLiteral("select j_no, sum(%1) from tbl_transit_temp where dt >= :x1 and dt <= :x2 "
                                                    "group by j_no having sum(%1) <> 0").arg(QLatin1String(p.column)),
                                     period, 1);
        const auto byWo = byKey("select j_no, sum(qty) from sp_gettransit(:x1, :x2, :x3) group by j_no",
                                {period[0], period[1], p.point}, 1);
        EXPECT_EQ(byProject, byWo);
        qint64 total = 0;
        for (const auto& [k, v] : byWo) total += v;
        std::printf("%-10s by project %s | by WO total %lld\n", p.point,
                    [&] { QStringList l; for (const auto& [k, v] : byProject) l << k + "=" + QString::number(v); return l.join(", "); }()
                        .toUtf8().constData(),
                    static_cast<long long>(total));
    }
    EXPECT_EQ(value("select sum(pi) from tbl_transit_temp where j_no = 'AAAA0001'").toLongLong(), 150);
}

TEST_F(TransitProcsTest, T2T3FiguresByCustomerAndWorkOrder)
{
    threeQns();
    run("update tblshedule set at3 = :x1 where pline = 'T001A' and seq = 2", {d27(5, 1)});
    const QDateTime tm(d27(6, 1), QTime(9, 0));
    struct Case { QVariant from, to; const char* proj; qint64 t2, t3, ex, qty1, qty; };
    const Case cases[] = {
        {d27(3, 1), d27(3, 31), "", 115, 90, 70, 40, 45},          // both open QNs of AAAA start in March
        {d27(3, 1), noDate(), "", 115, 90, 70, 40, 45},            // AAAA; BBBB counted under its own customer
        {noDate(), noDate(), "AAAA", 115, 90, 70, 40, 45},
    };
    for (const Case& c : cases) {
        run("execute procedure sp_t2t3_CL(:x1, 'SL', :x2, :x3, :x4)", {tm, c.proj, c.from, c.to});
        ClientDataSet q;
        q.OpenWith("select at3, t3, exfty, qty1, qty from tbl_t3at3_qtyamount_1 where tm = :x1 and cust = 'AAAA'", {tm});
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName("at3")->AsInteger(), c.t2);
        EXPECT_EQ(q.FieldByName("t3")->AsInteger(), c.t3);
        EXPECT_EQ(q.FieldByName("exfty")->AsInteger(), c.ex);
        EXPECT_EQ(q.FieldByName("qty1")->AsInteger(), c.qty1);
        EXPECT_EQ(q.FieldByName("qty")->AsInteger(), c.qty);
        EXPECT_EQ(value("select sum(t2) from tbl_t2t3exfty_qtyamount where tm = :x1 and j_no = 'AAAA0001'", {tm}).toInt(), 115);
        EXPECT_EQ(value("select sum(qty) from tbl_t3at3_qtyamount where tm = :x1 and ftype = 'T3' and j2_job = 'W100001'", {tm})
                      .toInt(), 50);
    }
    // BBBB's QN starts in April: only the open period sees it.
    run("execute procedure sp_t2t3(:x1, 'SL', '', :x2, :x3)", {tm, d27(3, 1), d27(3, 31)});
    EXPECT_TRUE(value("select count(*) from tbl_t3at3_qtyamount_1 where tm = :x1 and cust = 'BBBB'", {tm}).toInt() == 0);
}

TEST_F(TransitProcsTest, WipBetweenStagesNeverBelowZero)
{
    threeQns();
    size("T001A", 2, 2, "36B", 10, 5, 5, 9, 2, 2, 1);   // sewn above picked on this size
    const QDateTime tm(d27(6, 1), QTime(9, 0));
    run("execute procedure sp_wipcutsewnqty(:x1, 'SL')", {tm});
    ClientDataSet q;
    q.OpenWith("select wo, wip_cut, wip_sewn, wip_t2, wip_t3 from wip_cutsewqty where tm = :x1 and projectno in ('AAAA0001', 'BBBB0002') order by wo", {tm});
    ASSERT_EQ(q.RecordCount(), 2);   // the shipped QN is not WIP
    q.First();
    EXPECT_EQ(q.FieldByName("wo")->AsString(), "W100001");
    EXPECT_EQ(q.FieldByName("wip_cut")->AsInteger(), 15);
    EXPECT_EQ(q.FieldByName("wip_sewn")->AsInteger(), 15);
    EXPECT_EQ(q.FieldByName("wip_t2")->AsInteger(), 20);
    EXPECT_EQ(q.FieldByName("wip_t3")->AsInteger(), 20);
    q.Next();
    EXPECT_EQ(q.FieldByName("wip_cut")->AsInteger(), 1);    // 55 picked - 54 sewn
    EXPECT_EQ(q.FieldByName("wip_sewn")->AsInteger(), 7);
}

// The month rows of a factory: T2 and ex-factory rounds, and the ex-factory of
// the QNs whose last T2 round falls in the row's month.
TEST_F(TransitProcsTest, T2FlowByMonthFollowsTheLastT2Round)
{
    threeQns();
    // only the fixture's QNs: the template's demo rounds follow today's date and reach into 2027
    run("delete from tbl_lwo where pline not in ('T001A', 'T002B')");
    run("execute procedure sp_t2exfty_new(:x1, :x2, :x3)", {QDateTime(d27(6, 1), QTime(9, 0)), d27(3, 1), d27(3, 31)});
    struct Row { const char* fty; int mn; int t2, ex, bal, e1, b1, e2, b2, e3, b3; };
    const Row rows[] = {
        {"SL", 1, 120, 80, 40, 80, 40, 0, 40, 0, 40},
        {"SL", 2, 30, 20, 10, 0, 30, 20, 10, 10, 0},
        {"SL", 3, 45, 50, -5, 0, 45, 0, 45, 40, 5},
        {"CN", 3, 45, 50, -5, 0, 45, 0, 45, 40, 5},
        {"GG", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.fty) + " month " + std::to_string(r.mn));
        ClientDataSet q;
        q.OpenWith("select * from tbl_t2bd where fty = :x1 and yr = 2027 and mn = :x2", {r.fty, r.mn});
        ASSERT_EQ(q.RecordCount(), 1);
        const int want[] = {r.t2, r.ex, r.bal, r.e1, r.b1, r.e2, r.b2, r.e3, r.b3};
        const char* const cols[] = {"t2qty", "exqty", "bal", "e1", "b1", "e2", "b2", "e3", "b3"};
        for (int i = 0; i < 9; ++i) EXPECT_EQ(q.FieldByName(cols[i])->AsInteger(), want[i]) << cols[i];
    }
    EXPECT_EQ(value("select count(*) from tbl_t2bd").toInt(), 60);
}

TEST_F(TransitProcsTest, ShortShipmentsAtTheErpPrice)
{
    threeQns();
    run("insert into tbl_erppric (j_no, ordline, uprc, curn40) values ('AAAA0001', 1, 2.5, 'USD')");
    ClientDataSet q;
    q.OpenWith("select * from sp_wip_shortqty(:x1, :x2) where proj in ('AAAA0001', 'BBBB0002') order by wo", {d27(4, 1), d27(5, 31)});
    ASSERT_EQ(q.RecordCount(), 3);
    q.First();   // W100001: QN 100, picked 100, shipped 30
    EXPECT_EQ(q.FieldByName("short1")->AsInteger(), 70);
    EXPECT_EQ(q.FieldByName("short2")->AsInteger(), 70);
    EXPECT_DOUBLE_EQ(q.FieldByName("short1pric")->AsFloat(), 175.0);
    EXPECT_EQ(q.FieldByName("curr")->AsString(), "USD");
    EXPECT_EQ(q.FieldByName("finished")->AsString(), "N");
    q.Last();    // W200001: shipped in full, no price
    EXPECT_EQ(q.FieldByName("short1")->AsInteger(), 0);
    EXPECT_DOUBLE_EQ(q.FieldByName("short1pric")->AsFloat(), 0.0);
    EXPECT_EQ(q.FieldByName("finished")->AsString(), "Y");
    EXPECT_EQ(value("select count(*) from sp_wip_shortqty(:x1, null)", {d27(4, 1)}).toInt(), 0);
}

// Targets from the sections worked; a day without pieces per section keeps its target.
TEST_F(TransitProcsTest, GaiTargetsOfLiveDaysInScope)
{
    threeQns();
    ledgerDay("T001A", 1, 1, d27(3, 10), 40, 0.01, "0", 20, 80, 10);
    ledgerDay("T001A", 1, 2, d27(3, 11), 30, 0.01, "0", 0, 80, 10);
    ledgerDay("T001A", 1, 3, d27(3, 12), 30, 0.01, "1", 20, 80, 10);
    ledgerDay("T001A", 2, 1, d27(4, 2), 30, 0.01, "0", 20, 50, 0);
    run("update line_shjs set prj1 = 7");
    run("execute procedure sp_upd_prj1('SL', '', '', :x1, :x2)", {d27(3, 1), QDate(1899, 12, 30)});
    const auto prj1 = byKey("select seq || '/' || dseq, cast(prj1 * 100 as bigint) from line_shjs where pline = 'T001A'", {}, 1);
    const std::map<QString, qint64> want = {{"1/1", 16000}, {"1/2", 700}, {"1/3", 700}, {"2/1", 10000}};
    EXPECT_EQ(prj1, want);   // 10 x 20 x 80 % ; xjs 0 kept; cancelled kept; no sections worked: eot 10 x 20 x 50 %
}

TEST_F(TransitProcsTest, ScTpRoundsWithTheirSah)
{
    threeQns();
    const QDateTime tm(d27(6, 1), QTime(9, 0));
    run("execute procedure sp_sc_lwotp(:x1, 'SL', :x2, :x3)", {tm, d27(1, 1), d27(2, 28)});
    EXPECT_EQ(value("select sum(tpqty) from tbl_lwo_sc_tmp where tm = :x1", {tm}).toInt(), 150);
    EXPECT_DOUBLE_EQ(value("select sum(tsah) from tbl_lwo_sc_tmp where tm = :x1", {tm}).toDouble(), 37.5);
    run("execute procedure sp_sc_lwotp(:x1, 'SL', null, null)", {tm});
    EXPECT_EQ(value("select sum(tpqty) from tbl_lwo_sc_tmp where tm = :x1 and j_no in ('AAAA0001', 'BBBB0002')", {tm}).toInt(),
              195);
}

} // namespace transitsum_test
