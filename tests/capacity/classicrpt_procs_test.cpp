// The procedures of the classic weekly reports: the group plan, the overall
// plant plan and the group performance built from one routine, with rows that
// must not count beside the ones that do.
#include "tests/capacity/classicrpt_fixture.h"

namespace classicrpttest {

namespace {
const QDate kFrom(2031, 3, 1);
const QDate kTo(2031, 3, 31);

QStringList plantPlanSums(const QDateTime& stamp)
{
    return ClassicRptTest::rows(QStringLiteral("select tplant, ny, wk, f6, sum(qty3), sum(qty1), sum(qty01), sum(qty2), "
                                               "sum(qty5), sum(qty) from tmp_plantplan where dt = :x1 "
                                               "group by tplant, ny, wk, f6"),
                                {stamp});
}
} // namespace

// One RWO of 1,200 pieces in ISO week 11 with its requisition, booking and
// the plant's capacity: one week of 100 dozens, not started. An RWO past the
// window, one of another plant, a plan of another plant or month, capacity of
// another month and an enquiry no longer open do not count; a re-run of the
// stamp does not double; stale runs are cleared.
TEST_F(ClassicRptTest, WeekOfAGroupAndOfThePlant)
{
    team();
    rwo(QStringLiteral("ZQ01"), 1200, QDate(2031, 3, 12));
    qn(QStringLiteral("T801"), 1, QStringLiteral("ZQ01"), 0.25, 80, 90, QDate(2031, 3, 1), QDate(2031, 3, 11));
    plan(QStringLiteral("ZQG1"), QStringLiteral("2031-03"), 11, QStringLiteral("B"), 90, 40);
    capacity(QStringLiteral("2031-03"), 11, QStringLiteral("B"), 500);
    // must not count
    rwo(QStringLiteral("ZQ02"), 600, QDate(2031, 4, 2));
    rwo(QStringLiteral("ZQ03"), 600, QDate(2031, 3, 12), QStringLiteral("B1"), QStringLiteral("ZR"));
    plan(QStringLiteral("ZQG1"), QStringLiteral("2031-03"), 11, QStringLiteral("B"), 70, 70, QStringLiteral("ZR"));
    plan(QStringLiteral("ZQG1"), QStringLiteral("2031-04"), 14, QStringLiteral("B"), 70, 70);
    capacity(QStringLiteral("2031-04"), 14, QStringLiteral("B"), 300);
    run("insert into tbl_custenq1 (cono, eqno, eqcusn, eqcat, eqdt, eqwk, eqqty, eqoqty, eqsta, tplant) "
        "values ('P1', 'ZQE1', 'ZQG1', 'B', '2031-03-12', 11, 240, 240, 'Cancel', 'ZQ')");

    const QDateTime stale = QDateTime::currentDateTime().addDays(-8);
    const QDateTime recent = QDateTime::currentDateTime().addDays(-1);
    for (const QDateTime& t : {stale, recent})
        run("execute procedure sp_gengrpplan(:x1, 'ZQ', :x2, :x3, '', '', '3')", {t, kFrom, kTo});

    const QDateTime stamp = QDateTime::currentDateTime();
    for (int pass = 0; pass < 2; ++pass) {
        run("execute procedure sp_gengrpplan(:x1, 'ZQ', :x2, :x3, 'A', 'ZQG1', '3')", {stamp, kFrom, kTo});
        run("execute procedure sp_genplantplan(:x1, 'ZQ', :x2, :x3, '3')", {stamp, kFrom, kTo});
    }
    EXPECT_EQ(rows(QStringLiteral("select tplant, grp, cust, f6, ny, wk, sum(qty), sum(qty1), sum(qty01), sum(qty2), "
                                  "sum(qty3), sum(sah), avg(lbu), avg(lbu1), avg(ct) from tmp_grpplan where dt = :x1 "
                                  "group by tplant, grp, cust, f6, ny, wk"),
                   {stamp}),
              QStringList{QStringLiteral("ZQ A ZQG1 B 2031-03 11 100 90 40 0 0 300 80 10 10")});
    EXPECT_EQ(rows(QStringLiteral("select flag, sum(qty) from grpplan_tmp_x where dt = :x1 group by flag"), {stamp}),
              QStringList{QStringLiteral(" 100")});
    // a 500, c1 90, c2 40, d 0, e 0, f 100: b 400, g -30, h 370
    EXPECT_EQ(plantPlanSums(stamp), QStringList{QStringLiteral("ZQ 2031-03 11 B 500 90 40 0 0 100")});
    EXPECT_EQ(rows(QStringLiteral("select flag, sum(qty) from plant_tmp_x where dt = :x1 group by flag"), {stamp}),
              QStringList{QStringLiteral(" 100")});

    EXPECT_EQ(value("select count(*) from tmp_grpplan where dt = :x1", {stale}).toInt(), 0);
    EXPECT_GT(value("select count(*) from tmp_grpplan where dt = :x1", {recent}).toInt(), 0);

    // Another team or customer leaves the run empty.
    for (const auto& [grp, cust] : {std::pair{"B", "ZQG1"}, std::pair{"A", "ZQG9"}}) {
        run("execute procedure sp_gengrpplan(:x1, 'ZQ', :x2, :x3, :x4, :x5, '3')",
            {stamp, kFrom, kTo, QString::fromLatin1(grp), QString::fromLatin1(cust)});
        EXPECT_EQ(value("select count(*) from tmp_grpplan where dt = :x1", {stamp}).toInt(), 0) << grp << cust;
    }
}

// The four order dates: SO delivery, WO ex-factory, RWO ex-factory and QN
// ex-factory each pick their own quantity in the window.
TEST_F(ClassicRptTest, OrderDateKinds)
{
    team();
    rwo(QStringLiteral("ZQ21"), 1200, QDate(2031, 3, 12));
    run("update tbl_erprwo set qty = 600 where j2_job = 'ZQ21'");
    run("insert into tbl_erpwo (sopno, ordline, j_no, acol, qty, ddt, j2_job) "
        "values ('SOZQ21', 1, 'ZQG1001', 'C1', 360, '2031-03-13', 'ZQ21')");
    qn(QStringLiteral("T802"), 1, QStringLiteral("ZQ21"), 0, 0, 0, QDate(), QDate());
    run("update tblshedule set scqty = 240, yqlcrq = '2031-03-14' where pline = 'T802' and seq = 1");
    // must not count: a WO past the window
    run("insert into tbl_erpwo (sopno, ordline, j_no, acol, qty, ddt, j2_job) "
        "values ('SOZQ21', 1, 'ZQG1001', 'C1', 999, '2031-04-13', 'ZQ21')");
    const struct {
        const char* kind;
        const char* qty;
    } cases[] = {{"1", "100"}, {"2", "30"}, {"3", "50"}, {"4", "20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QDateTime stamp = QDateTime::currentDateTime();
        run("execute procedure sp_gengrpplan(:x1, '', :x2, :x3, '', 'ZQG1', :x4)", {stamp, kFrom, kTo, QString::fromLatin1(c.kind)});
        EXPECT_EQ(value("select sum(qty) from tmp_grpplan where dt = :x1", {stamp}).toString(), QString::fromLatin1(c.qty));
    }
}

// The status of an order from its QN's stages, with the QN's efficiency and
// cycle-time figures: every size shipped 'S'; T3 complete but one size not
// shipped 'X'; started and re-arranged 'W'; started '1'; not started and no
// QN ''. Removed ledger rows count in neither the efficiency nor the days.
TEST_F(ClassicRptTest, StatusAndFiguresOfTheOrdersQn)
{
    team();
    const struct {
        const char* job;
        int dozens;
        const char* lflag;
        int sizes[2][3]; // sewn, cmp2, cmp3 of two sizes (sewn -1: no row)
        const char* expected;
    } cases[] = {
        {"ZQ31", 1, "", {{10, 1, 1}, {10, 1, 1}}, "1 S"},
        {"ZQ32", 2, "", {{10, 1, 1}, {10, 1, 0}}, "2 X"},
        {"ZQ33", 3, "!3", {{10, 0, 0}, {-1, 0, 0}}, "3 W"},
        {"ZQ34", 4, "", {{10, 0, 0}, {-1, 0, 0}}, "4 1"},
        {"ZQ35", 5, "!3", {{-1, 0, 0}, {-1, 0, 0}}, "5 "},
    };
    int seq = 0;
    for (const auto& c : cases) {
        const QString job = QString::fromLatin1(c.job);
        rwo(job, c.dozens * 12, QDate(2031, 3, 12));
        qn(QStringLiteral("T803"), ++seq, job, 0.5, 70, 80, QDate(2031, 3, 1), QDate(2031, 3, 6), QString::fromLatin1(c.lflag));
        for (int d = 0; d < 2; ++d)
            if (c.sizes[d][0] >= 0)
                lwo(QStringLiteral("T803"), seq, job, d + 1, c.sizes[d][0], c.sizes[d][1], c.sizes[d][2]);
    }
    rwo(QStringLiteral("ZQ36"), 72, QDate(2031, 3, 12)); // no QN: the CWO's SAH
    run("insert into tbl_cap_erprwo (j_no, j2_job, acol, sah) values ('ZQG1001', 'ZQ36', 'C1', 0.5)");
    // Ledger of ZQ31: live days 2 .. 9, one removed row on the 20th.
    int dseq = 0;
    for (const auto& [day, eff2, csect, flag] : {std::tuple{2, 80, 10, "0"}, std::tuple{9, 60, 30, "0"}, std::tuple{20, 10, 100, "1"}})
        run("insert into line_shjs (pline, seq, dseq, flag, j2_job, acol, dt1, eff2, csect) "
            "values ('T803', 1, :x1, :x2, 'ZQ31', 'C1', :x3, :x4, :x5)",
            {++dseq, QString::fromLatin1(flag), QDate(2031, 3, day), eff2, csect});

    QStringList expected;
    for (const auto& c : cases)
        expected << QString::fromLatin1(c.expected);
    expected << QStringLiteral("6 ");
    QStringList flags;
    for (const QString& r : rows(QStringLiteral("select qty, flag from sp_cap_classic_orders('ZQ', :x1, :x2, '3') order by qty"),
                                 {kFrom, kTo}))
        flags << r;
    EXPECT_EQ(flags, expected);
    EXPECT_EQ(rows(QStringLiteral("select qty, sah, lbu, lbu1, lbu2, ct, ct1 from sp_cap_classic_orders('ZQ', :x1, :x2, '3') "
                                  "where qty in (1, 6) order by qty"),
                   {kFrom, kTo}),
              (QStringList{QStringLiteral("1 6 70 20 65 5 7"), QStringLiteral("6 36 0 0 0 0 0")}));
}

// The performance: the QNs' ex-factory rounds by their dates with their
// shipped dozens and the requisition of their week; a round past the window
// or of another customer has no row; a QN shipped in two months has a row in
// each.
TEST_F(ClassicRptTest, PerformanceByActualExFactory)
{
    team();
    struct Round {
        int pcs;
        QDate dt;
    };
    const struct {
        const char* job;
        QList<Round> rounds;
        const char* jno;
    } qns[] = {
        {"ZQ41", {{600, QDate(2031, 3, 12)}}, "ZQG1001"},
        {"ZQ42", {{540, QDate(2031, 3, 13)}}, "ZQG1001"},
        {"ZQ43", {{600, QDate(2031, 4, 2)}}, "ZQG1001"},                            // past the March window
        {"ZQ44", {{600, QDate(2031, 3, 12)}}, "ZQG9001"},                           // another customer
        {"ZQ45", {{600, QDate(2031, 3, 20)}, {600, QDate(2031, 4, 10)}}, "ZQG1001"}, // March and April
    };
    int seq = 0;
    for (const auto& q : qns) {
        const QString job = QString::fromLatin1(q.job);
        int shipped = 0;
        for (const Round& r : q.rounds)
            shipped += r.pcs;
        rwo(job, shipped, q.rounds.last().dt, QStringLiteral("B1"), QStringLiteral("ZQ"), QString::fromLatin1(q.jno));
        qn(QStringLiteral("T804"), ++seq, job, 0, 0, 0, QDate(), QDate());
        run("update tblshedule set pd8 = :x1, j_no = :x2 where pline = 'T804' and seq = :x3",
            {q.rounds.last().dt, QString::fromLatin1(q.jno), seq});
        lwo(QStringLiteral("T804"), seq, job, 1, shipped, 1, 1);
        for (int n = 0; n < q.rounds.size(); ++n)
            shipRound(QStringLiteral("T804"), seq, n + 1, q.rounds[n].pcs, q.rounds[n].dt);
    }
    plan(QStringLiteral("ZQG1"), QStringLiteral("2031-03"), 11, QStringLiteral("B"), 50, 0);
    struct Window {
        QDate to;
        QStringList rows;   // tplant grp cust f6 ny wk pd8 flag qty qty1
        QStringList months; // ny and the dozens shipped
    };
    const Window windows[] = {
        {kTo,
         {QStringLiteral("ZQ A ZQG1 B 2031-03 11 2031-03-12 S 50 50"), QStringLiteral("ZQ A ZQG1 B 2031-03 11 2031-03-13 S 45 50"),
          QStringLiteral("ZQ A ZQG1 B 2031-03 12 2031-03-20 S 50 0")},
         {QStringLiteral("2031-03 145")}},
        {QDate(2031, 4, 30),
         {QStringLiteral("ZQ A ZQG1 B 2031-03 11 2031-03-12 S 50 50"), QStringLiteral("ZQ A ZQG1 B 2031-03 11 2031-03-13 S 45 50"),
          QStringLiteral("ZQ A ZQG1 B 2031-03 12 2031-03-20 S 50 0"), QStringLiteral("ZQ A ZQG1 B 2031-04 14 2031-04-02 S 50 0"),
          QStringLiteral("ZQ A ZQG1 B 2031-04 15 2031-04-10 S 50 0")},
         {QStringLiteral("2031-03 145"), QStringLiteral("2031-04 100")}},
    };
    int n = 0;
    for (const Window& w : windows) {
        SCOPED_TRACE(w.to.toString(Qt::ISODate).toStdString());
        const QDateTime stamp = QDateTime::currentDateTime().addSecs(++n);
        run("execute procedure sp_gengrpper(:x1, 'ZQ', :x2, :x3, 'A', 'ZQG1')", {stamp, kFrom, w.to});
        EXPECT_EQ(rows(QStringLiteral("select tplant, grp, cust, f6, ny, wk, pd8, flag, qty, qty1 from tmp_grpper where dt = :x1 "
                                      "order by pd8"),
                       {stamp}),
                  w.rows);
        EXPECT_EQ(rows(QStringLiteral("select ny, sum(qty) from tmp_grpper where dt = :x1 group by ny order by ny"), {stamp}),
                  w.months);
    }
}

} // namespace classicrpttest
