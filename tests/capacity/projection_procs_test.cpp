// The capacity weeks, the completion of the CWO copy (standard ahead days,
// windows, weeks, SAH, tidying) and the month's projection rows, run on the
// server as the synchronisation and the monthly setting run them.
#include "tests/capacity/projection_fixture.h"


namespace projection_procs_tests {
using namespace projectiontest;

class ProjectionProcs : public ProjectionDb {
protected:
    void complete()
    {
        run("execute procedure sp_cap_upderprwo");
        run("execute procedure sp_cap_reupdorders");
        run("execute procedure sp_cap_reupdorders1");
    }
};

TEST_F(ProjectionProcs, WeekSlotsOf2027SplitPlantWeeksByMonth)
{
    weeks2027();
    EXPECT_EQ(value("select count(*) from tbl_cap_wkno_new where yr = 2027").toInt(), 63);
    EXPECT_EQ(value("select count(*) from tbl_cap_wkno where yr = 2027").toInt(), 63);
    struct Case {
        int month;
        int slotCount;
        int firstWeek;
        QString first;      // dt1-dt2 of slot 1, flag
        QString last;       // of the last slot
    };
    const Case cases[] = {
        {1, 6, 1, "2027-01-01 2027-01-02 ", "2027-01-31 2027-01-31 "},
        {3, 5, 10, "2027-03-01 2027-03-06 ", "2027-03-28 2027-03-31 "},
        {5, 6, 18, "2027-05-01 2027-05-01 H", "2027-05-30 2027-05-31 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        const QStringList weeks = rows(QStringLiteral("select wkno, dt1, dt2, flag from tbl_cap_wkno_new "
                                                      "where yr = 2027 and m1 = %1 and wkno > 0 order by wkno")
                                           .arg(c.month));
        ASSERT_EQ(weeks.size(), c.slotCount);
        auto text = [](const QString& row) {
            const QStringList p = row.split(QLatin1Char('|'));
            return p[1] + QLatin1Char(' ') + p[2] + QLatin1Char(' ') + p[3];
        };
        EXPECT_EQ(weeks.first().section(QLatin1Char('|'), 0, 0).toInt(), c.firstWeek);
        EXPECT_EQ(text(weeks.first()), c.first);
        EXPECT_EQ(text(weeks.last()), c.last);
    }
    // March's weeks 10 to 14; May 2 starts week 19 (Sunday) with no holiday.
    EXPECT_EQ(rows("select wkno from tbl_cap_wkno_new where yr = 2027 and m1 = 3 order by wkno"),
              QStringList({"10", "11", "12", "13", "14"}));
    EXPECT_EQ(value("select flag from tbl_cap_wkno_new where yr = 2027 and m1 = 5 and wkno = 19").toString(), "");
    // A re-run leaves the same rows.
    const QStringList before = rows("select * from tbl_cap_wkno_new where yr = 2027 order by m1, wkno");
    run("execute procedure sp_cap_gen_wkno(2027)");
    EXPECT_EQ(rows("select * from tbl_cap_wkno_new where yr = 2027 order by m1, wkno"), before);
}

TEST_F(ProjectionProcs, StandardAheadDateWindowAndWeeksOfEveryRow)
{
    weeks2027();
    struct Case {
        const char* plant;        // of the copy row ("KBT" reads the KB days)
        const char* jno;
        int days;                 // standard ahead days of the project code, -1: no row
        const char* bt3dt;
        int diff;
        QString isoWeeks;         // dtwk, t3wk, at3wk, bt3wk
        QString capWeeks;         // dtwks, t3wks, at3wks, bt3wks
    };
    const Case cases[] = {
        {"SL", "ZQAA0001", 0, "2027-03-20", -23, "11 8 6 11", "12 9 7 12"},
        {"SL", "ZQAB0001", 21, "2027-02-27", -2, "11 8 6 8", "12 9 7 9"},
        {"KBT", "ZQAC0001", 21, "2027-02-27", -2, "11 8 6 8", "12 9 7 9"},
        {"SL", "ZQAD0001", -1, "2027-03-20", -23, "11 8 6 11", "12 9 7 12"},
    };
    for (const Case& c : cases) {
        copyRow(QString::fromLatin1(c.plant), QString::fromLatin1(c.jno), "B1", 100, QDate(2027, 3, 20),
                QDate(2027, 2, 25), QDate(2027, 2, 10), 0.3, QString::fromLatin1(c.jno).left(4));
        if (c.days >= 0)
            run("insert into tbl_cap_custt3day (tplant, grp, cust, days, lck) values (:x1, 'A', :x2, :x3, 0)",
                {QString::fromLatin1(c.plant) == QLatin1String("KBT") ? QStringLiteral("KB") : QString::fromLatin1(c.plant),
                 QString::fromLatin1(c.jno).left(4), c.days});
        // The same project code at another plant must not count.
        run("insert into tbl_cap_custt3day (tplant, grp, cust, days, lck) values ('FJ', 'A', :x1, 99, 0)",
            {QString::fromLatin1(c.jno).left(4)});
    }
    run("execute procedure sp_cap_upderprwo");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jno);
        const QStringList row = rows(QStringLiteral(
            "select bt3dt, diff, dtyr, dtmn, t3yr, t3mn, at3yr, at3mn, bt3yr, bt3mn, dtwk || ' ' || t3wk || ' ' || "
            "at3wk || ' ' || bt3wk, dtwks || ' ' || t3wks || ' ' || at3wks || ' ' || bt3wks "
            "from tbl_cap_erprwo where j_no = '%1'").arg(QLatin1String(c.jno)));
        ASSERT_EQ(row.size(), 1);
        const QStringList p = row.first().split(QLatin1Char('|'));
        EXPECT_EQ(p[0], QLatin1String(c.bt3dt));
        EXPECT_EQ(p[1].toInt(), c.diff);
        EXPECT_EQ(p.mid(2, 6), QStringList({"2027", "3", "2027", "2", "2027", "2"}));
        EXPECT_EQ(p[10], c.isoWeeks);
        EXPECT_EQ(p[11], c.capWeeks);
    }
    // A calendar whose week is not the Sunday week: the week table's number counts.
    run("insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, m1, wkyr) "
        "values ('SL', 1, '2027-03-20', 40, 'WD', 3, 2027)");
    run("execute procedure sp_cap_gen_wkno(2027)");
    run("execute procedure sp_cap_upderprwo");
    EXPECT_EQ(rows("select dtwks, t3wks from tbl_cap_erprwo where j_no = 'ZQAA0001'"), QStringList({"40|9"}));
    // Changed days count at the next run: every row is recomputed.
    run("update tbl_cap_custt3day set days = 0 where tplant = 'SL' and cust = 'ZQAB'");
    run("execute procedure sp_cap_upderprwo");
    EXPECT_EQ(value("select bt3dt from tbl_cap_erprwo where j_no = 'ZQAB0001'").toDate(), QDate(2027, 3, 20));
}

TEST_F(ProjectionProcs, MissingStandardAheadRowsForEveryActiveProjectCode)
{
    customer("SL", "ZQAB", "C");
    run("insert into cust_exfty (seq, grp, cust, act, pgrp, lst2, tplant, pmth) "
        "values ((select max(seq) + 1 from cust_exfty), 'C', 'ZQOF', 0, 'ZQOF', 'ZQOF01', 'SL', 'SEA')");
    run("insert into tbl_cap_custt3day (tplant, grp, cust, days, lck) values ('SL', 'C', 'ZQAB', 14, 1)");
    run("execute procedure sp_cap_upderprwo");
    // The existing row keeps its days and lock; an inactive code gets none.
    EXPECT_EQ(rows("select grp, days, lck from tbl_cap_custt3day where tplant = 'SL' and cust = 'ZQAB'"),
              QStringList({"C|14|1"}));
    EXPECT_EQ(value("select count(*) from tbl_cap_custt3day where cust = 'ZQOF'").toInt(), 0);
    const int made = value("select count(*) from tbl_cap_custt3day").toInt();
    EXPECT_EQ(made, value("select count(*) from (select distinct tplant, pgrp from cust_exfty "
                          "where act = 1 and pgrp > '' and tplant > '')").toInt());
    run("execute procedure sp_cap_upderprwo");
    EXPECT_EQ(value("select count(*) from tbl_cap_custt3day").toInt(), made);
}

TEST_F(ProjectionProcs, SahFromTheLatestQnThenTidyingOfPlantsCodesAndDuplicates)
{
    // QNs of W7/RED: the latest by cut date wins over a higher sequence; a style's QN serves W8.
    run("update tblshedule set tmu = 0.35, cfksrq = '2030-01-20', j2_job = 'W7', acol = 'RED' "
        "where rdb$db_key = (select first 1 rdb$db_key from tblshedule order by pline, seq)");
    const QVariant qnStyle = value("select first 1 cstyle from tblshedule where j2_job = 'W7'");
    ASSERT_TRUE(qnStyle.isValid());
    copyRow("SL", "ZQAB0001", "k1", 300, QDate(2027, 3, 20), QDate(2027, 3, 5), QDate(2027, 3, 5), 0, "W7", "RED");
    copyRow("SL", "ZQAB0001", "B1", 100, QDate(2027, 3, 20), QDate(2027, 3, 5), QDate(2027, 3, 5), 0.5, "W7", "BLU");
    run("insert into tbl_cap_erprwo (tplant, j_no, cstyle, flag6, qty, ddt, sah, j2_job, acol, rwo, ordline, rwo_cfm) "
        "values ('KBT', 'ZQAB0001', :x1, 'u1', 50, '2027-03-20', null, 'W8', 'GRN', '1/1', 1, 1)",
        {qnStyle});
    // Duplicates of W9/BLK 1/1 line 1: the confirmed one stays; line 2 is another key.
    copyRow("SL", "ZQAB0002", "B1", 10, QDate(2027, 3, 20), QDate(2027, 3, 5), QDate(2027, 3, 5), 0.4, "W9", "BLK", "1/1", 1, 0);
    copyRow("SL", "ZQAB0002", "B1", 20, QDate(2027, 3, 20), QDate(2027, 3, 5), QDate(2027, 3, 5), 0.4, "W9", "BLK", "1/1", 1, 1);
    copyRow("SL", "ZQAB0002", "B1", 30, QDate(2027, 3, 20), QDate(2027, 3, 5), QDate(2027, 3, 5), 0.4, "W9", "BLK", "1/1", 2, 0);
    copyRow("SL", "ZQAB0002", "B1", 40, QDate(2027, 3, 20), QDate(2027, 3, 5), QDate(2027, 3, 5), 0.4, "W9", "BLK", "1/1", 2, 0);
    complete();
    EXPECT_EQ(rows("select j2_job, acol, tplant, flag6, sah from tbl_cap_erprwo where j_no = 'ZQAB0001' "
                   "order by j2_job, acol"),
              QStringList({"W7|BLU|SL|B1|0.5", "W7|RED|SL|K1|0.35", "W8|GRN|KB|U1|0.35"}));
    EXPECT_EQ(rows("select ordline, qty from tbl_cap_erprwo where j_no = 'ZQAB0002' order by ordline, qty"),
              QStringList({"1|20", "2|30"}));
}

TEST_F(ProjectionProcs, MonthRowsOfThePlantFromTheCopyAndAReRunChangesNothing)
{
    weeks2027();
    customer("SL", "ZQAB", "B");
    run("insert into tbl_cap_custt3day (tplant, grp, cust, days, lck) values ('SL', 'B', 'ZQAB', 14, 0)");
    run("update tblshedule set tmu = 0.35, cfksrq = '2030-01-20', j2_job = 'W7', acol = 'RED' "
        "where rdb$db_key = (select first 1 rdb$db_key from tblshedule order by pline, seq)");
    // B: delivered 5 April, stocked in 22 March at 14 days ahead.
    copyRow("SL", "ZQAB0001", "B1", 600, QDate(2027, 4, 5), QDate(2027, 3, 30), QDate(2027, 3, 30), 0.4, "W1", "BLK");
    // K: advanced to 12 March, its SAH from its QN.
    copyRow("SL", "ZQAB0001", "K1", 300, QDate(2027, 4, 20), QDate(2027, 4, 1), QDate(2027, 3, 12), 0, "W7", "RED");
    // Rows that must not count: April stock-in, another plant, another project code.
    copyRow("SL", "ZQAB0001", "U1", 70, QDate(2027, 4, 30), QDate(2027, 4, 20), QDate(2027, 4, 20), 0.2, "W2", "BLK");
    copyRow("KB", "ZQAB0001", "B1", 80, QDate(2027, 3, 10), QDate(2027, 3, 1), QDate(2027, 3, 1), 0.2, "W3", "BLK");
    copyRow("SL", "ZQAC0001", "B1", 90, QDate(2027, 3, 10), QDate(2027, 3, 1), QDate(2027, 3, 1), 0.2, "W4", "BLK");
    // Undated U rows (no T3, no aT3) count at their standard-ahead day: 2 April less 14 days is
    // 19 March; 20 April less 14 is 6 April (not March).
    copyRow("SL", "ZQAB0001", "U1", 45, QDate(2027, 4, 2), QDate(), QDate(), 0.2, "W5", "BLK");
    copyRow("SL", "ZQAB0001", "U1", 55, QDate(2027, 4, 20), QDate(), QDate(), 0.2, "W6", "BLK");
    complete();
    run("execute procedure sp_cap_gen_nostyle_wk('SL', 2027, 3)");
    EXPECT_EQ(rows("select flag6, grp, sel, mttl, bal, w1 + w2 + w3 + w4 + w5 + w6, sah0, sah, eff0, cu1, cu2 "
                   "from tbl_cap_oa_proj where tplant = 'SL' and yr = 2027 and m1 = 3 and cust = 'ZQAB' order by flag6"),
              QStringList({"B|B|1|600|600|0|0.4|0|0|0|97", "K|B|1|300|300|0|0.35|0|0|0|97",
                           "U|B|1|45|45|0|0.2|0|0|0|97"}));
    // Week dates of the five March slots.
    EXPECT_EQ(rows("select trdt1, ddt1, trdt5, ddt5, ddt6 from tbl_cap_oa_proj where tplant = 'SL' and yr = 2027 "
                   "and m1 = 3 and cust = 'ZQAB' and flag6 = 'B'"),
              QStringList({"2027-03-01|2027-03-06|2027-03-28|2027-03-31|"}));
    EXPECT_EQ(rows("select flag6, m1, m12, s1 from tbl_cap_oa_proj_all where tplant = 'SL' and yr = 2027 order by flag6"),
              QStringList({"B|0|0|0", "K|0|0|0", "U|0|0|0"}));
    EXPECT_EQ(rows("select grp, lck01, lck03, lck12 from tbl_cap_oa_lock where tplant = 'SL' and yr = 2027 and cust = 'ZQAB'"),
              QStringList({"B|0|0|0"}));
    EXPECT_EQ(rows("select seq1, sel, sdesc1 from tbl_cap_custstatus where tplant = 'SL' and cust = 'ZQAB'"),
              QStringList({"0|1|All CWO"}));

    // A re-run, even after the copy changed, leaves every row as it was.
    const QString tables[] = {"select * from tbl_cap_oa_proj order by tplant, yr, m1, cust, flag6",
                              "select * from tbl_cap_oa_proj_all order by tplant, yr, flag6",
                              "select * from tbl_cap_oa_lock order by tplant, yr, cust",
                              "select * from tbl_cap_custstatus order by tplant, cust, seq1"};
    QList<QStringList> before;
    for (const QString& t : tables)
        before << rows(t);
    run("update tbl_cap_erprwo set qty = qty * 2");
    run("execute procedure sp_cap_gen_nostyle_wk('SL', 2027, 3)");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows(tables[i]), before[i]) << tables[i].toStdString();
}

TEST_F(ProjectionProcs, PastPerformanceOfTheSelectedReferencePeriod)
{
    weeks2027();
    customer("SL", "ZQAB");
    copyRow("SL", "ZQAB0001", "B1", 600, QDate(2027, 3, 20), QDate(2027, 3, 10), QDate(2027, 3, 10), 0.4);
    complete();
    // A reference period without ledger rows: SAH falls back to the copy's, eff and CU 0.
    run("insert into tbl_cap_date (tplant, stdt, m1, dt1, sel) values ('SL', '2001-12-30', 3, '2001-09-30', 1)");
    run("execute procedure sp_cap_gen_nostyle_wk('SL', 2027, 3)");
    EXPECT_EQ(rows("select sah0, sah, eff0, eff, cu1 from tbl_cap_oa_proj where cust = 'ZQAB' and flag6 = 'B' and m1 = 3"),
              QStringList({"0.4|0.4|0|0|0"}));
    // A bad month or an empty plant makes nothing.
    run("execute procedure sp_cap_gen_nostyle_wk('SL', 2027, 13)");
    run("execute procedure sp_cap_gen_nostyle_wk('', 2027, 4)");
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_proj where m1 <> 3").toInt(), 0);

    // Ledger rows of the reference period 2026-10-01 .. 2026-12-31, by ledger day dt1
    // (a re-planned row keeps its dt1 while its date1 moves).
    struct Ledger {
        const char* name;
        const char* pline;
        const char* flag;
        const char* dt1;
        const char* date1;
        double csect, ceot, lstr, xjs, eff2;
    };
    const Ledger ledger[] = {
        // counted: SAH 0.5 / 0.6, Eff 80 / 90, weight 15 each
        {"live, inside", "T01", "0", "2026-11-10", "2026-11-10", 10, 0, 20, 20, 80},
        {"re-planned out of the period", "T01", "0", "2026-11-12", "2027-01-15", 6, 4, 30, 25, 90},
        {"first day", "T02", "0", "2026-10-01", "2026-10-01", 5, 0, 20, 20, 80},
        {"last day", "T02", "0", "2026-12-31", "2026-12-31", 0, 5, 30, 25, 90},
        // not counted
        {"re-planned into the period", "T01", "0", "2026-09-20", "2026-11-15", 10, 0, 40, 20, 50},
        {"day after the period", "T01", "0", "2027-01-01", "2026-12-31", 10, 0, 40, 20, 50},
        {"removed row", "T01", "1", "2026-11-11", "2026-11-11", 10, 0, 40, 20, 50},
        {"null flag", "T01", nullptr, "2026-11-11", "2026-11-11", 10, 0, 40, 20, 50},
        {"not an AL line", "S01", "0", "2026-11-11", "2026-11-11", 10, 0, 40, 20, 50},
    };
    int seq = 0;
    for (const Ledger& l : ledger) {
        ++seq;
        run("insert into line_shjs (pline, seq, dseq, flag, tplant, j_no, flag6, dt1, date1, csect, ceot, lstr, xjs, "
            "eff2, diff_sp, diff) values (:x1, :x2, 1, :x3, 'SL', 'ZQAB0001', 'B1', :x4, :x5, :x6, :x7, :x8, :x9, :x10, "
            "5, 5)",
            {QString::fromLatin1(l.pline), seq, l.flag ? QVariant(QString::fromLatin1(l.flag)) : QVariant(QMetaType(QMetaType::QString)),
             QDate::fromString(QString::fromLatin1(l.dt1), Qt::ISODate),
             QDate::fromString(QString::fromLatin1(l.date1), Qt::ISODate), l.csect, l.ceot, l.lstr, l.xjs, l.eff2});
    }
    run("delete from tbl_cap_date where tplant = 'SL'");
    run("insert into tbl_cap_date (tplant, stdt, m1, dt1, sel) values ('SL', '2026-12-31', 3, '2026-10-01', 1)");
    run("execute procedure sp_cap_gen_nostyle_wk('SL', 2027, 4)");
    EXPECT_EQ(rows("select round(sah0, 4), round(sah, 4), round(eff0, 2), round(eff, 2) from tbl_cap_oa_proj "
                   "where cust = 'ZQAB' and flag6 = 'B' and m1 = 4"),
              QStringList({"0.55|0.55|85|85"}));
}

TEST_F(ProjectionProcs, SalesOrderLinesGetTheirEarliestDates)
{
    // Missing lines are made with the earliest dates of their CWO rows; a line
    // that has its row keeps it.
    run("delete from tbl_erpsop");
    run("delete from tbl_erpsop_t3");
    run("insert into tbl_erpsop (sopno, ordline, j_no, tplant, ddt) values ('SOZQ1', 1, 'ZQAB0001', 'SL', '2027-03-20')");
    run("insert into tbl_erpsop (sopno, ordline, j_no, tplant, ddt) values ('SOZQ1', 2, 'ZQAB0001', 'SL', '2027-03-20')");
    run("insert into tbl_erpsop_t3 (tplant, sopno, ordline, j_no, exfty) values ('SL', 'SOZQ1', 2, 'ZQAB0001', '2027-01-01')");
    copyRow("SL", "ZQAB0001", "B1", 100, QDate(2027, 3, 20), QDate(2027, 2, 25), QDate(2027, 2, 25), 0.4, "W1", "BLK", "1/2");
    copyRow("SL", "ZQAB0001", "B1", 100, QDate(2027, 3, 20), QDate(2027, 3, 2), QDate(2027, 3, 2), 0.4, "W1", "BLK", "2/2");
    run("update tbl_cap_erprwo set exdt = iif(rwo = '1/2', date '2027-03-05', date '2027-03-01')");
    run("execute procedure sp_cap_upderprwo");
    EXPECT_EQ(rows("select sopno, ordline, exfty, exwk, t3, t3wk from tbl_erpsop_t3 order by ordline"),
              QStringList({"SOZQ1|1|2027-03-01|9|2027-02-25|8", "SOZQ1|2|2027-01-01|||"}));
}

} // namespace projection_procs_tests
