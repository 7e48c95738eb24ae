// The style rows of a plant and year: the projection, CWO, outstanding and
// level-off rows per customer and product, the customer styles with their
// weekly rows, the summary, the period totals and a re-run.
#include "tests/capacity/style_fixture.h"

#include "capacity/style/style_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/fbwork.h"
#include "platform/data/schemainstaller.h"

#include <QFile>
#include <QSqlError>

#include <optional>

namespace style_procs_tests {
using namespace styletest;

class StyleProcs : public StyleDb {
protected:
    void SetUp() override
    {
        StyleDb::SetUp();
        zqst();
        // Rows that must not count: a projection row not selected, one with a
        // null flag, a CWO line of another plant, one of last year, and a
        // customer alike but for one letter (its own rows).
        projection("SL", "ZQST", "K", 3, 700, 0);
        projection("SL", "ZQST", "U", 3, 900, QVariant());
        cwo("CL", "ZQST0001", "ST1", 50, "2027-03-20", "2027-03-01", "2027-03-01", "2027-03-20", 0.3);
        cwo("SL", "ZQST0002", "ST1", 60, "2026-03-20", "2026-03-01", "2026-03-01", "2026-03-20", 0.3);
        customer("SL", "ZQSU", "A");
        cwo("SL", "ZQSU0001", "ST1", 70, "2027-03-20", "2027-03-01", "2027-03-01", "2027-03-20", 0.3);
    }

    // One cell of the ZQST / B row of that label (seq1 and style) in a table.
    QVariant cell(const char* table, int seq1, const QString& field, const QString& style = QString())
    {
        const QString sql = QStringLiteral("select %1 from %2 where tplant = 'SL' and yr = 2027 and cust = 'ZQST' "
                                           "and flag6 = 'B' and seq1 = :x1")
                                .arg(field, QLatin1String(table));
        if (style.isEmpty())
            return value(sql, {seq1});
        return value(sql + QStringLiteral(" and cstyle = :x2"), {seq1, style});
    }
};

TEST_F(StyleProcs, RowKindsOfTheProjectionAndTheOrders)
{
    // The past efficiency of ZQSU / B over SL's selected reference period
    // (12 and 8 sections at 60 and 75: 66); ZQST has no past rows. Ledger
    // rows that must not count: removed, of plant CL, of a line that is no
    // assembly line, without output, a day after the period, product K.
    run("insert into tbl_cap_date (tplant, stdt, m1, dt1, sel) values ('SL', '2026-12-31', 12, '2026-01-01', 1)");
    run("insert into tbl_cap_date (tplant, stdt, m1, dt1, sel) values ('SL', '2026-06-30', 6, '2026-01-01', 0)");
    struct Past {
        const char* line;
        const char* flag;
        const char* plant;
        const char* flag6;
        const char* dt1;
        double csect, ceot, eff2, diffSp;
    };
    const Past past[] = {
        {"T901", "0", "SL", "B1", "2026-03-02", 10, 2, 60, 100},
        {"T901", "0", "SL", "B1", "2026-12-31", 8, 0, 75, 100},
        {"T901", "1", "SL", "B1", "2026-03-03", 50, 0, 10, 100},
        {"T901", "0", "CL", "B1", "2026-03-03", 50, 0, 10, 100},
        {"M901", "0", "SL", "B1", "2026-03-03", 50, 0, 10, 100},
        {"T901", "0", "SL", "B1", "2026-03-04", 50, 0, 10, 0},
        {"T901", "0", "SL", "B1", "2027-01-01", 50, 0, 10, 100},
        {"T901", "0", "SL", "K1", "2026-03-03", 50, 0, 10, 100},
    };
    int dseq = 0;
    for (const Past& r : past)
        run("insert into line_shjs (pline, seq, dseq, flag, tplant, j_no, flag6, dt1, csect, ceot, eff2, diff_sp, diff) "
            "values (:x1, 9901, :x2, :x3, :x4, 'ZQSU0001', :x5, :x6, :x7, :x8, :x9, :x10, :x10)",
            {QLatin1String(r.line), ++dseq, QLatin1String(r.flag), QLatin1String(r.plant), QLatin1String(r.flag6),
             QDate::fromString(QLatin1String(r.dt1), Qt::ISODate), r.csect, r.ceot, r.eff2, r.diffSp});
    run("execute procedure sp_cap_updoastyleos('CHINA', 2027)");
    struct Case {
        int seq1;
        const char* style;
        const char* field;
        double expected;
    };
    const Case cases[] = {
        // 1) Sales Proj: March delivered 1,500, 40 of it stocked in in February.
        {1, "", "q03", 1500}, {1, "", "tw03", 1460}, {1, "", "t303", 1460}, {1, "", "ref0301", 40},
        {1, "", "tsah02", 40}, {1, "", "ref0202", 40}, {1, "", "tw02", 0}, {1, "", "sah", 0.42},
        {1, "", "e01", 80}, {1, "", "e101", 85}, {1, "", "cu1", 0},
        // 2) CWO Ttl: March delivery 1,200; ST1 stocked in in advance in February.
        {2, "", "q03", 1200}, {2, "", "tw03", 200}, {2, "", "tsah03", 0}, {2, "", "ref0301", 1000},
        {2, "", "tsah02", 1000}, {2, "", "ref0202", 1000}, {2, "", "sah", 400.0 / 1200},
        // 3) Outstanding, 4) / 5) level-off.
        {3, "", "q03", 300}, {3, "", "q02", 0}, {5, "", "q03", 1500}, {6, "", "q03", 0},
        // The styles.
        {4, "ST1", "q03", 1000}, {4, "ST1", "tsah02", 1000}, {4, "ST1", "tw03", 0}, {4, "ST2", "q03", 200},
        {4, "ST2", "tw03", 200},
        // E01 / E101 of a style: the past efficiency of its customer and
        // product, not its projection row's (none: 0).
        {4, "ST1", "e01", 0}, {4, "ST1", "e101", 0}, {4, "ST2", "e01", 0},
        // Period totals over all twelve months.
        {2, "", "tq", 1200}, {2, "", "tsah", 1000}, {2, "", "ttl01", 1000}, {2, "", "ttl02", 1000}, {1, "", "tq", 1500},
        {1, "", "t3ttl", 1500},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(cell("tbl_cap_oa_style_new", c.seq1, QLatin1String(c.field), QLatin1String(c.style)).toDouble(),
                    c.expected, 1e-4)
            << c.seq1 << " " << c.style << " " << c.field;
    EXPECT_EQ(cell("tbl_cap_oa_style_new", 4, "oldnew", "ST1").toString(), "Flow");
    EXPECT_EQ(cell("tbl_cap_oa_style_new", 4, "oldnew", "ST2").toString(), "New");
    EXPECT_EQ(rows("select seq1, cstyle, grp from tbl_cap_oa_style_new where tplant = 'SL' and yr = 2027 "
                   "and cust = 'ZQST' order by flag6, seq1, cstyle"),
              QStringList({"1|1) Sales Proj|A", "2|2) CWO Ttl|A", "3|3) Outstanding SP|A", "4|ST1|A", "4|ST2|A",
                           "5|4) Level off Sale Proj|A", "6|5) Level off SP|A"}));
    // The look-alike customer has its own rows; the other plant and year none.
    EXPECT_EQ(value("select q03 from tbl_cap_oa_style_new where cust = 'ZQSU' and seq1 = 4").toInt(), 70);
    EXPECT_EQ(rows("select e01, e101 from tbl_cap_oa_style_new where cust = 'ZQSU' and seq1 = 4"), QStringList({"66|66"}));
    EXPECT_EQ(rows("select e01, e101 from tbl_cap_oa_style_new where cust = 'ZQSU' and seq1 = 1"), QStringList({"0|0"}));
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_style_new where tplant = 'CL'").toInt(), 0);
    // Period row made with every month flagged.
    EXPECT_EQ(rows("select m1, m3, m12 from tbl_cap_oa_style_new_period where tplant = 'SL' and yr = 2027"),
              QStringList({"1|1|1"}));
}

TEST_F(StyleProcs, OldNewOfTheStyles)
{
    // QNs of other styles: one sewn last year, one the year before, one in
    // another plant.
    int seq = 10;
    auto sewn = [&](const char* plant, const char* style, const char* artno, const char* start) {
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, cstyle, artno, cfksrq) "
            "values ('T901', :x1, 'SO-OLD', 1, 'BLK', :x2, :x3, :x4, :x5)",
            {seq++, plant, style, artno, QDate::fromString(start, Qt::ISODate)});
    };
    sewn("SL", "OLD1", "QP101-A12-B3456-CD78", "2026-05-01");
    sewn("SL", "OLD2", "QR202-A12-B3456-CD78", "2025-12-31");
    sewn("CL", "OLD3", "QS303-A12-B3456-CD78", "2026-05-01");
    sewn("SL", "ST1", "QT404-A12-B3456-CD78", "2026-01-01");
    struct Case {
        const char* style;
        const char* artno;
        const char* expected;
    };
    const Case cases[] = {
        {"ST1", "QP101-A12-B3456-CD78", "Flow"},      // its own QN last year, though the key matches too
        {"ST3", "QP101-A99-B9999-CD11", "Associate"}, // same key (1-5, 7, 11, 17-18) sewn last year
        {"ST4", "QR202-A12-B3456-CD78", "New"},       // the same key sewn the year before only
        {"ST5", "QS303-A12-B3456-CD78", "New"},       // the same key sewn in another plant
        {"ST6", "QP101-A12-C3456-CD78", "New"},       // one key character apart
        {"ST7", "", "New"},                           // no ERP style
        {"ST2", "", "New"},
    };
    for (const Case& c : cases)
        if (QLatin1String(c.style) != QLatin1String("ST2"))
            cwo("SL", "ZQST0001", c.style, 10, "2027-04-10", "2027-04-01", "2027-04-01", "2027-04-10", 0.3, "B",
                c.artno);
    run("execute procedure sp_cap_updoastyleos('SL', 2027)");
    for (const Case& c : cases)
        EXPECT_EQ(cell("tbl_cap_oa_style_new", 4, "oldnew", QLatin1String(c.style)).toString(), c.expected) << c.style;
    // The summary has no style rows to mark.
    run("execute procedure sp_cap_updstyle_sum('SL', 2027)");
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_style_new_sum where oldnew is not null").toInt(), 0);
}

TEST_F(StyleProcs, NothingLostOrCountedTwiceBetweenMonths)
{
    run("execute procedure sp_cap_updoastyleos('SL', 2027)");
    // Per row, delivery of the year = stock-in of the year (T3 + aT3).
    struct Case {
        int seq1;
        const char* style;
    };
    for (const Case& c : {Case{1, ""}, Case{2, ""}, Case{4, "ST1"}, Case{4, "ST2"}}) {
        QString q, s;
        for (int m = 1; m <= 12; ++m) {
            q += QStringLiteral("%1q%2").arg(m > 1 ? "+" : "").arg(m, 2, 10, QLatin1Char('0'));
            s += QStringLiteral("%1t3%2").arg(m > 1 ? "+" : "").arg(m, 2, 10, QLatin1Char('0'));
        }
        EXPECT_EQ(cell("tbl_cap_oa_style_new", c.seq1, q, QLatin1String(c.style)).toInt(),
                  cell("tbl_cap_oa_style_new", c.seq1, s, QLatin1String(c.style)).toInt())
            << c.seq1 << c.style;
    }
    // The styles add up to the CWO row, month by month.
    for (const char* f : {"q03", "tw03", "tsah02", "ref0301", "ref0202"})
        EXPECT_EQ(value(QStringLiteral("select sum(%1) from tbl_cap_oa_style_new where cust = 'ZQST' and seq1 = 4")
                            .arg(QLatin1String(f)))
                      .toInt(),
                  cell("tbl_cap_oa_style_new", 2, QLatin1String(f)).toInt())
            << f;
}

TEST_F(StyleProcs, SummaryHasTheLabelledRowsOnly)
{
    run("execute procedure sp_cap_updstyle_sum('SL', 2027)");
    EXPECT_EQ(rows("select seq1, cstyle, q03, tw03, ref0301 from tbl_cap_oa_style_new_sum where tplant = 'SL' "
                   "and yr = 2027 and cust = 'ZQST' order by seq1"),
              QStringList({"1|1) Sales Proj|1500|1460|40", "2|2) CWO Ttl|1200|200|1000", "3|3) Outstanding SP|300|0|0",
                           "5|4) Level off Sale Proj|1500|0|0", "6|5) Level off SP|0|0|0"}));
}

TEST_F(StyleProcs, PeriodProceduresTotalTheFlaggedMonths)
{
    run("execute procedure sp_cap_updoastyleos('SL', 2027)");
    run("update tbl_cap_oa_style_new_period set m1=0,m2=0,m3=1,m4=0,m5=0,m6=0,m7=0,m8=0,m9=0,m10=0,m11=0,m12=0 "
        "where tplant = 'SL' and yr = 2027");
    for (const char* proc : {"sp_cap_updoastyleos_period", "sp_cap_updstyle_sum_period"}) {
        run(QStringLiteral("execute procedure %1('SL', 2027)").arg(QLatin1String(proc)));
        const char* table = QLatin1String(proc).contains(QLatin1String("sum")) ? "tbl_cap_oa_style_new_sum"
                                                                              : "tbl_cap_oa_style_new";
        EXPECT_EQ(rows(QStringLiteral("select tq, tsah, ttl01, ttl02 from %1 where cust = 'ZQST' and seq1 = 2")
                           .arg(QLatin1String(table))),
                  QStringList({"1200|0|1000|0"}))
            << proc;
        // The month cells stay whole.
        EXPECT_EQ(cell(table, 2, "tsah02").toInt(), 1000) << proc;
    }
}

TEST_F(StyleProcs, WeekRowsOfTheStyles)
{
    run("update or insert into tbl_cap_custstatus (tplant, cust, seq1, sel, sdesc1) values ('SL', 'ZQST', 0, 1, "
        "'All CWO') matching (tplant, cust, seq1)");
    run("execute procedure sp_cap_updoastyleos('SL', 2027)");
    const QString sql = QStringLiteral(
        "select w.%1 from tbl_cap_oa_style_new_wk1 w join tbl_cap_oa_style_new s on s.seq = w.seq "
        "where s.cstyle = :x1 and s.cust = 'ZQST' and w.m1 = :x2 and w.sel = 1 and w.sdesc1 = 'All CWO'");
    struct Case {
        const char* style;
        int month;
        const char* field;
        QVariant expected;
    };
    const Case cases[] = {
        {"ST1", 3, "w3dt", QDate(2027, 3, 20)}, {"ST1", 3, "w3dq", 1000}, {"ST1", 3, "w1dq", 0},
        {"ST1", 2, "w2t3", QDate(2027, 2, 10)}, {"ST1", 2, "w2tq", 1000}, {"ST1", 2, "w2dq", 0},
        {"ST2", 3, "w2dq", 200}, {"ST2", 3, "w2tq", 200}, {"ST2", 3, "w2dt", QDate(2027, 3, 10)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(sql.arg(QLatin1String(c.field)), {QLatin1String(c.style), c.month}), c.expected)
            << c.style << " " << c.month << " " << c.field;
    // Only months with lines: ST1 in February and March, ST2 in March.
    EXPECT_EQ(rows("select s.cstyle, w.m1 from tbl_cap_oa_style_new_wk1 w join tbl_cap_oa_style_new s on s.seq = w.seq "
                   "where s.cust = 'ZQST' order by 1, 2"),
              QStringList({"ST1|2", "ST1|3", "ST2|3"}));
    // A customer whose status 0 is not selected gives unselected rows.
    run("update tbl_cap_custstatus set sel = 0 where tplant = 'SL' and cust = 'ZQST' and seq1 = 0");
    run("execute procedure sp_cap_updoastyleos('SL', 2027)");
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_style_new_wk1 where cust = 'ZQST' and sel = 1").toInt(), 0);
}

TEST_F(StyleProcs, WeekRowOfAMonthLeftGoesOnTheNextRun)
{
    const QString all = QStringLiteral(
        "select w.cust, s.cstyle, w.m1 from tbl_cap_oa_style_new_wk1 w join tbl_cap_oa_style_new s on s.seq = w.seq "
        "order by 1, 2, 3");
    run("execute procedure sp_cap_updoastyleos('SL', 2027)");
    EXPECT_EQ(rows(all), QStringList({"ZQST|ST1|2", "ZQST|ST1|3", "ZQST|ST2|3", "ZQSU|ST1|3"}));
    // ST2 moves from March to April. Lines that make no weekly row must not
    // count as made ones: a null J_NO (May) and a null product (June).
    run("update tbl_cap_erprwo set ddt = '2027-04-12', t3dt = '2027-04-01', at3dt = '2027-04-01', "
        "bt3dt = '2027-04-12' where j_no = 'ZQST0001' and cstyle = 'ST2'");
    for (const char* sql :
         {"insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, flag6, qty, ddt, t3dt, at3dt, bt3dt, sah) "
          "values ('SL', 'ZQST', null, 'ST2', 'B', 30, '2027-05-12', '2027-05-01', '2027-05-01', '2027-05-12', 0.5)",
          "insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, flag6, qty, ddt, t3dt, at3dt, bt3dt, sah) "
          "values ('SL', 'ZQST', 'ZQST0001', 'ST2', null, 40, '2027-06-14', '2027-06-01', '2027-06-01', "
          "'2027-06-14', 0.5)"})
        run(sql);
    run("execute procedure sp_cap_updoastyleos('SL', 2027)");
    EXPECT_EQ(rows(all), QStringList({"ZQST|ST1|2", "ZQST|ST1|3", "ZQST|ST2|4", "ZQSU|ST1|3"}));
}

TEST_F(StyleProcs, ReRunGivesTheSameRowsAndClearsTheChildren)
{
    const QString all = QStringLiteral(
        "select cust, flag6, seq1, cstyle, q03, tw03, tsah02, ref0301, ref0202, tq, t3ttl from tbl_cap_oa_style_new "
        "where tplant = 'SL' and yr = 2027 order by cust, flag6, seq1, cstyle");
    run("execute procedure sp_cap_updoastyleos('SL', 2027)");
    const QStringList first = rows(all);
    const int weeks = value("select count(*) from tbl_cap_oa_style_new_wk1").toInt();
    const int seq = value("select min(seq) from tbl_cap_oa_style_new where cstyle = 'ST1' and cust = 'ZQST'").toInt();
    run("insert into tbl_cap_oa_style_new1 (seq, m1, qty) values (:x1, 3, 5)", {seq});
    run("insert into tbl_cap_oa_style_new2 (seq, m1, qty) values (:x1, 3, 5)", {seq});
    run("execute procedure sp_cap_updoastyleos('SL', 2027)");
    EXPECT_EQ(rows(all), first);
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_style_new_wk1").toInt(), weeks);
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_style_new1").toInt() +
                  value("select count(*) from tbl_cap_oa_style_new2").toInt(), 0);
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_style_new_period").toInt(), 1);
    // An unknown plant or a null year leaves nothing.
    run("execute procedure sp_cap_updoastyleos('', 2027)");
    run("execute procedure sp_cap_updstyle_sum('SL', null)");
    EXPECT_EQ(rows(all), first);
}

// The demo as a fresh database has it: one style sewn by an SL QN last year
// shows "Flow"; loading the demo again adds nothing.
class StyleDemo : public UiDbTest {
};

TEST_F(StyleDemo, ShowsAFlowStyleAndLoadsOnce)
{
    const int y = QDate::currentDate().year();
    RunSql("execute procedure sp_cap_updoastyleos('CHINA', :x1)", {y});
    EXPECT_EQ(SqlValue("select oldnew from tbl_cap_oa_style_new where tplant = 'SL' and yr = :x1 and seq1 = 4 "
                       "and cstyle = 'DD-1001'",
                       {y})
                  .toString(),
              "Flow");
    EXPECT_EQ(SqlValue("select oldnew from tbl_cap_oa_style_new where tplant = 'SL' and yr = :x1 and seq1 = 4 "
                       "and cstyle = 'RZ-2001'",
                       {y})
                  .toString(),
              "New");
    const QString counts = QStringLiteral(
        "select (select count(*) from tbl_cap_erprwo where tplant = 'SL') || '/' || "
        "(select count(*) from tbl_cap_oa_proj where tplant = 'SL') || '/' || "
        "(select count(*) from tblshedule where cstyle = 'DD-1001') || '/' || "
        "(select count(*) from tbl_cap_oa_lock where tplant = 'SL') from rdb$database");
    const QString before = SqlValue(counts).toString();
    QFile f(QStringLiteral(MEROVAN_SOURCE_DIR "/demo/99s_style.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& st : SchemaInstaller::splitStatements(QString::fromUtf8(f.readAll()))) {
        QSqlQuery q(Databases::scheduling());
        EXPECT_TRUE(q.exec(st)) << q.lastError().text().toStdString();
    }
    EXPECT_EQ(SqlValue(counts).toString(), before);
}


// A customer and product with one source only (CWO lines, a projection row, an
// aT3 moved in from next year's projection) has all its labelled rows, every
// month figure and total set: 0 where that source has nothing.
TEST_F(StyleProcs, RowsOfOneSourceHoldZerosNotNulls)
{
    cwo("SL", "ZQSA0001", "SA1", 80, "2027-03-15", "2027-03-01", "2027-03-01", "2027-03-15", 0.5, "K");
    projection("SL", "ZQSB", "U", 3, 500);
    run("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, a01, ay01, am01) "
        "values ('SL', 2028, 2, 'ZQSC', 'B', 'A', 1, 30, 2027, 4)");
    ClientDataSet ds;
    ds.ExecuteWith(style_sql::sql("updoastyleosSum"), {QStringLiteral("SL"), 2027});
    struct Case {
        const char* cust;
        const char* flag6;
        int seq1;
        const char* field;
        double expected;
    };
    const Case cases[] = {
        {"ZQSA", "K", 1, "q03", 0},     {"ZQSA", "K", 1, "tw03", 0},   {"ZQSA", "K", 2, "q03", 80},
        {"ZQSA", "K", 3, "q03", 0},     {"ZQSA", "K", 5, "tsah03", 0}, {"ZQSA", "K", 6, "ref0301", 0},
        {"ZQSB", "U", 2, "q03", 0},     {"ZQSB", "U", 2, "tw03", 0},   {"ZQSB", "U", 3, "q03", 500},
        {"ZQSB", "U", 3, "tw03", 0},    {"ZQSB", "U", 1, "tsah03", 0}, {"ZQSB", "U", 1, "ref0302", 0},
        {"ZQSC", "B", 1, "q04", 0},     {"ZQSC", "B", 1, "tw04", 0},   {"ZQSC", "B", 1, "tsah04", 30},
        {"ZQSC", "B", 1, "ref0402", 30}, {"ZQSC", "B", 1, "ref0401", 0}, {"ZQSC", "B", 1, "t304", 30},
        {"ZQSC", "B", 1, "tsah", 30},   {"ZQSC", "B", 3, "q04", 0},    {"ZQSC", "B", 5, "tsah04", 0},
    };
    for (const char* table : {"tbl_cap_oa_style_new", "tbl_cap_oa_style_new_sum"})
        for (const Case& c : cases)
            EXPECT_EQ(value(QStringLiteral("select %1 from %2 where tplant = 'SL' and yr = 2027 and cust = :x1 "
                                           "and flag6 = :x2 and seq1 = :x3")
                                .arg(QLatin1String(c.field), QLatin1String(table)),
                            {c.cust, c.flag6, c.seq1}),
                      QVariant(c.expected).toDouble())
                << table << " " << c.cust << " " << c.seq1 << " " << c.field;
    // No month figure or total of a made row is null.
    QStringList nulls;
    for (int m = 1; m <= 12; ++m) {
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        for (const char* f : {"q", "tw", "tsah", "t3", "sah"})
            nulls << QLatin1String(f) + mm + QStringLiteral(" is null");
        nulls << QStringLiteral("ref") + mm + QStringLiteral("01 is null or ref") + mm + QStringLiteral("02 is null");
    }
    nulls << QStringLiteral("tq is null or tw is null or tsah is null or t3ttl is null or ttl01 is null or ttl02 is null");
    for (const char* table : {"tbl_cap_oa_style_new", "tbl_cap_oa_style_new_sum"})
        EXPECT_EQ(value(QStringLiteral("select count(*) from %1 where tplant = 'SL' and yr = 2027 and (%2)")
                            .arg(QLatin1String(table), nulls.join(QStringLiteral(" or "))))
                      .toInt(),
                  0)
            << table;
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_style_new where tplant = 'SL' and yr = 2027 "
                    "and cust in ('ZQSA', 'ZQSB', 'ZQSC') and seq1 <> 4").toInt(),
              15);
}

} // namespace style_procs_tests

namespace style_procs_tests {

// The form's summary load runs the style rebuild and the summary in one
// statement, the summary taking the rebuild's work rows: its rows are those of
// the summary run on its own, with every month and with the period's months.
TEST_F(StyleProcs, SummaryOfTheStyleStatementIsTheSummaryOfItsOwn)
{
    cwo("SL", "ZQST0003", "", 33, "2027-06-10", "2027-05-20", "2027-05-02", "2027-06-01", 0.7, "K");
    cwo("SL", "ZQSU0002", "ST9", 55, "2026-12-28", "2026-12-10", "2027-01-03", "2026-12-20", 0.25, "U");
    cwo("SL", "ZQST0004", "ST8", 44, "2028-01-10", "2027-12-20", "2027-12-10", "2027-12-28", 0.45, "K");
    // The summary's rows without their SEQ (the first column).
    auto summary = [this] {
        QStringList out = rows("select * from tbl_cap_oa_style_new_sum where tplant = 'SL' and yr = 2027 "
                               "order by cust, flag6, seq1");
        for (QString& r : out)
            r = r.section(QLatin1Char('|'), 1);
        return out;
    };
    struct Case {
        const SqlText& both;
        const char* own;
        const char* flags;
    };
    const Case cases[] = {
        {style_sql::sql("updoastyleosSum"), "execute procedure sp_cap_updstyle_sum('SL', 2027)",
         "1,1,1,1,1,1,1,1,1,1,1,1"},
        {style_sql::sql("updoastyleosSumPeriod"), "execute procedure sp_cap_updstyle_sum_period('SL', 2027)",
         "0,1,1,0,1,0,0,0,0,0,0,1"},
    };
    for (const Case& c : cases) {
        run("execute procedure sp_cap_updoastyleos('SL', 2027)");
        const QStringList f = QString::fromLatin1(c.flags).split(QLatin1Char(','));
        run(QStringLiteral("update tbl_cap_oa_style_new_period set m1=%1,m2=%2,m3=%3,m4=%4,m5=%5,m6=%6,m7=%7,m8=%8,"
                           "m9=%9,m10=%10,m11=%11,m12=%12 where tplant = 'SL' and yr = 2027")
                .arg(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8])
                .arg(f[9], f[10], f[11]));
        ClientDataSet ds;
        ds.ExecuteWith(c.both, {QStringLiteral("SL"), 2027});
        const QStringList shared = summary();
        const QStringList styles = rows("select count(*) from tbl_cap_oa_style_new where tplant = 'SL' and yr = 2027 "
                                        "and seq1 = 4");
        run(QLatin1String(c.own));
        EXPECT_EQ(shared, summary()) << c.own;
        EXPECT_EQ(shared.size(), 20) << c.own;   // ZQST B and K, ZQSU B and U
        EXPECT_EQ(styles, QStringList({"6"})) << c.own;
    }
}

// A summary of a later statement, in the same transaction or not, reads the
// CWO lines again.
TEST_F(StyleProcs, SummaryOfALaterStatementReadsTheLinesAgain)
{
    for (const bool oneTransaction : {true, false}) {
        run("delete from tbl_cap_erprwo where j2_job = 'W2'");
        std::optional<FbWork> unit;
        if (oneTransaction)
            unit.emplace(sched());
        run("execute procedure sp_cap_updoastyleos('SL', 2027)");
        RunSql("insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, flag6, qty, ddt, t3dt, at3dt, bt3dt, sah, "
               "j2_job, acol, rwo, ordline, rwo_cfm) values ('SL', 'ZQST', 'ZQST0001', 'ST2', 'B', 300, '2027-03-12', "
               "'2027-03-01', '2027-03-01', '2027-03-12', 0.5, 'W2', 'BLK', '1/1', 1, 1)");
        run("execute procedure sp_cap_updstyle_sum('SL', 2027)");
        if (unit)
            unit->commit();
        EXPECT_EQ(value("select q03 from tbl_cap_oa_style_new_sum where cust = 'ZQST' and flag6 = 'B' and seq1 = 2")
                      .toInt(),
                  1500)
            << oneTransaction;
    }
}

} // namespace style_procs_tests
