// The demo data set: line days made by set_calendar, SL's next month on
// factory-calendar option 2, bounds, losses and notes, and QNs with live
// ledger rows and loss rows folded into their line days.
#include "tests/linecalendar/linecal_fixture.h"

#include "masterdata/linecalendar/linedayrules.h"

TEST_F(LineCalTest, DemoLineDaysFollowTheRulesAndTheMonthsOption)
{
    const QDate today = QDate::currentDate();
    const QDate next = today.addMonths(1);
    EXPECT_EQ(db(QStringLiteral("select opt_c from tbl_cap_optc where tplant='SL' and yr=%1 and m1=%2")
                     .arg(next.year()).arg(next.month())).toInt(), 2);
    // next month's SL working days carry option 2's CsT, other plants none
    EXPECT_GT(db(QStringLiteral("select count(*) from week52 where tplant='SL' and wday='W' and osect=2 "
                                "and extract(month from date1)=%1 and extract(year from date1)=%2")
                     .arg(next.month()).arg(next.year())).toInt(), 0);
    EXPECT_EQ(db("select count(*) from week52 where tplant='KB' and osect<>0").toInt(), 0);
    // every day holds the server's rules of its own columns
    ClientDataSet ds;
    ds.OpenWith(QStringLiteral("select * from week52 where line in ('T001U','T021K','T102K') and date1>=:x1 and date1<=:x2"),
                {today.addDays(-20), today.addDays(20)});
    ASSERT_GT(ds.RecordCount(), 100);
    for (ds.First(); !ds.Eof(); ds.Next()) {
        QVariantMap row;
        for (const QString& n : linecal::inputs())
            row.insert(n, ds.FieldByName(n)->Value());
        const QVariantMap r = linecal::recompute(linecal::RuleSet::ServerDay, row);
        for (const char* c : {"csect", "ttl", "lsect", "arr_ky", "def_ky", "cur_td", "flag", "cur_khe", "arr_khe"})
            EXPECT_EQ(ds.FieldByName(QLatin1String(c))->AsString(), r.value(QLatin1String(c)).toString())
                << c << " " << ds.FieldByName("line")->AsString().toStdString() << " "
                << ds.FieldByName("date1")->AsString().toStdString();
    }
    // optimum and bottom line around today on SL, with some losses and notes
    EXPECT_GT(db(QStringLiteral("select count(*) from week52 where tplant='SL' and ottl=csect+2 and workero=csect-2 "
                                "and date1='%1'").arg(iso(today.addDays(today.dayOfWeek() == 7 ? 1 : 0)))).toInt(), 0);
    EXPECT_GT(db("select count(*) from week52 where lmemo>'' or emarks>''").toInt(), 2);
}

TEST_F(LineCalTest, DemoQnsHaveLedgerAndLossRowsThatTheirLineDaysShow)
{
    const QDate today = QDate::currentDate();
    const int qns = db("select count(*) from tblshedule where j_no starting with 'DEMO'").toInt();
    EXPECT_GE(qns, 6);
    EXPECT_LE(qns, 8);
    EXPECT_EQ(db("select count(distinct tplant) from tblshedule where j_no starting with 'DEMO'").toInt(), 2);
    EXPECT_EQ(db(QStringLiteral("select min(cfksrq) from tblshedule where j_no starting with 'DEMO'")).toDate(),
              today.addDays(-14));
    EXPECT_EQ(db(QStringLiteral("select max(cfwcrq) from tblshedule where j_no starting with 'DEMO'")).toDate(),
              today.addDays(14));
    // live ledger rows with 915 figures and their 850 twins; actual output only before today
    EXPECT_GT(db("select count(*) from line_shjs where flag='0' and psect>0 and pqty>0 and prj1_sp>0 "
                 "and D_SECT_SP=psect").toInt(), 80);
    EXPECT_EQ(db(QStringLiteral("select count(*) from line_shjs where dt1>='%1' and (aqty<>0 or aqty_sp<>0)")
                     .arg(iso(today))).toInt(), 0);
    EXPECT_GT(db(QStringLiteral("select count(*) from line_shjs where dt1<'%1' and aqty>0 and aqty=aqty_sp")
                     .arg(iso(today))).toInt(), 20);
    // one loss row per ledger day; the line days sum them
    EXPECT_EQ(db("select count(*) from qn_calendar").toInt(), db("select count(*) from line_shjs").toInt());
    EXPECT_GT(db("select sum(lsect) from qn_calendar").toDouble(), 0);
    EXPECT_EQ(db("select count(*) from week52 w where exists (select 1 from qn_calendar q where q.pline=w.line "
                 "and q.dt1=w.date1) and a2+c2+g2 <> (select sum(a2+c2+g2) from qn_calendar q where q.pline=w.line "
                 "and q.dt1=w.date1)").toInt(), 0);
    // the gap between plannable and planned sections, and the linkage of each change
    EXPECT_EQ(db("select count(*) from week52 w where exists (select 1 from line_shjs s where s.pline=w.line and "
                 "s.dt1=w.date1 and s.flag='0') and asect <> maxvalue(0, arr_ky - (select sum(psect) from line_shjs s "
                 "where s.pline=w.line and s.dt1=w.date1 and s.flag='0'))").toInt(), 0);
    // T021K changes style and T102K colour today
    for (const char* line : {"T021K", "T102K"})
        EXPECT_EQ(db(QStringLiteral("select arr_lk from week52 where line='%1' and date1='%2'").arg(line, iso(today))).toDouble(), 1)
            << line;
}

// Over the whole demo: no line day with a negative QN time gap, and no QN
// placed before its predecessor on the line finishes unless it is locked or
// started (the schedule's own rule).
TEST_F(LineCalTest, DemoHasNoNegativeGapAndNoQnBeforeItsPredecessorsFinish)
{
    EXPECT_EQ(db("select count(*) from week52 where asect < 0").toInt(), 0)
        << db("select list(line || ' ' || date1 || ' ' || asect) from week52 where asect < 0").toString().toStdString();
    EXPECT_GE(db("select coalesce(min(asect), 0) from week52").toDouble(), 0.0);
    const char* early =
        "from tblshedule q join tblshedule p on p.pline = q.pline and p.seq = (select max(r.seq) from tblshedule r "
        "where r.pline = q.pline and coalesce(r.yzh, 0) = 0 and r.seq < q.seq) "
        "where coalesce(q.yzh, 0) = 0 and coalesce(q.lockcfks, 0) <> 1 and q.a_aksrq is null "
        "and not (coalesce(q.flag3, '') >= '1' and coalesce(q.flag3, '') <= '9sl') and coalesce(q.flag3, '') <> 'w' "
        "and coalesce(q.flag3, '') not starting with 'x' and coalesce(q.flag3, '') not starting with 'z' "
        "and q.cfksrq is not null and p.cfwcrq is not null "
        "and (q.cfksrq < p.cfwcrq or (q.cfksrq = p.cfwcrq and coalesce(q.cfksjs, 0) < coalesce(p.cfwcjs, 0)))";
    EXPECT_EQ(db(QStringLiteral("select count(*) ") + QLatin1String(early)).toInt(), 0)
        << db(QStringLiteral("select list(q.pline || '/' || q.seq || ' starts ' || q.cfksrq || ' before ' || p.seq || "
                             "' ends ' || p.cfwcrq) ") + QLatin1String(early)).toString().toStdString();
}
