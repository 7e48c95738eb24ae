// Past performance on the server: the three figures procedures and the views
// over the reference rows, the selected-period rule; the period rule and the
// texts the forms build from the figures.
#include "tests/capacity/pastcap_fixture.h"

#include "capacity/pastcap/pastcapfigures.h"
#include "platform/data/fbwork.h"
#include "platform/data/schemainstaller.h"

using namespace pastcap;

namespace {
struct FiguresCase {
    const char* proc;
    const char* plant;
    const char* s;
    const char* bk;
    QStringList rows;   // "flag6 sah eff tsah teff"
};

QStringList figures(const QString& proc, const QString& plant, const QDate& s, const QDate& bk)
{
    ClientDataSet q;
    q.OpenWith(QStringLiteral("select * from %1(:x1,:x2,:x3) order by flag6").arg(proc), {plant, s, bk});
    QStringList rows;
    for (q.First(); !q.Eof(); q.Next())
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(q.FieldByName(QStringLiteral("flag6"))->AsString())
                    .arg(q.FieldByName(QStringLiteral("sah"))->AsFloat(), 0, 'f', 4)
                    .arg(q.FieldByName(QStringLiteral("eff"))->AsFloat(), 0, 'f', 2)
                    .arg(q.FieldByName(QStringLiteral("tsah"))->AsFloat(), 0, 'f', 4)
                    .arg(q.FieldByName(QStringLiteral("teff"))->AsFloat(), 0, 'f', 2);
    return rows;
}
} // namespace

// The removed, unflagged, non-assembly, output-less and other-plant rows of
// the fixture never count; "KBT" reads KB; a plant or period without rows
// gives no row; the weighted averages stand on every product's row.
TEST_F(PastCapTest, FiguresPerProductCodeAndClass)
{
    addRow({"T902", 1, "0", "KB", "B1", "2024-03-01", 10, 0, 20, 20, 80, 0, 100, 0.5, 20, 0}, 9002);
    addRow({"T903", 1, "0", "ZR", "B1", "2024-03-01", 10, 0, 20, 20, 80, 0, 100, 0.5, 20, 0}, 9003);
    addRow({"T903", 2, "0", "ZR", "K1", "2024-03-01", 10, 0, 30, 25, 90, 0, 100, 0.5, 20, 0}, 9003);
    // CsT time without a chase-back efficiency: the line efficiency counts
    addRow({"T905", 1, "0", "ZT", "B1", "2024-03-01", 6, 4, 20, 20, 70, 0, 100, 0.5, 20, 0}, 9005);
    // a row without CsT sections (null) and one without NoT sections (null)
    addRow({"T906", 1, "0", "ZU", "B1", "2024-03-01", 10, std::nullopt, 20, 20, 80, 0, 100, 0.5, 20, 0}, 9006);
    addRow({"T906", 2, "0", "ZU", "K1", "2024-03-01", std::nullopt, 5, 30, 25, 60, 90, 100, 0.5, 20, 0}, 9006);
    const FiguresCase cases[] = {
        {"sp_cap_saheff_new", "ZP", "2024-03-03", "2024-02-03", {"B 0.5400 84.00 0.5400 84.00"}},
        {"sp_cap_saheff_new_not", "ZP", "2024-03-03", "2024-02-03", {"B 0.5444 84.44 0.5444 84.44"}},
        {"sp_cap_saheff_new_cst", "ZP", "2024-03-03", "2024-02-03", {"B 0.5000 90.00 0.5000 90.00"}},
        // both ends of the period count
        {"sp_cap_saheff_new", "ZP", "2024-03-02", "2024-03-02", {"B 0.6000 90.00 0.6000 90.00"}},
        {"sp_cap_saheff_new", "ZP", "2024-03-01", "2024-03-01", {"B 0.5000 80.00 0.5000 80.00"}},
        {"sp_cap_saheff_new", "KBT", "2024-03-03", "2024-02-03", {"B 0.5000 80.00 0.5000 80.00"}},
        {"sp_cap_saheff_new", "ZR", "2024-03-03", "2024-02-03", {"B 0.5000 80.00 0.5500 85.00", "K 0.6000 90.00 0.5500 85.00"}},
        {"sp_cap_saheff_new_cst", "ZR", "2024-03-03", "2024-02-03", {}},
        {"sp_cap_saheff_new", "ZT", "2024-03-03", "2024-02-03", {"B 0.5000 70.00 0.5000 70.00"}},
        {"sp_cap_saheff_new_cst", "ZT", "2024-03-03", "2024-02-03", {"B 0.5000 70.00 0.5000 70.00"}},
        {"sp_cap_saheff_new", "ZU", "2024-03-03", "2024-02-03", {"B 0.5000 80.00 0.5333 73.33", "K 0.6000 60.00 0.5333 73.33"}},
        {"sp_cap_saheff_new_not", "ZU", "2024-03-03", "2024-02-03", {"B 0.5000 80.00 0.5000 80.00"}},
        {"sp_cap_saheff_new_cst", "ZU", "2024-03-03", "2024-02-03", {"K 0.6000 90.00 0.6000 90.00"}},
        {"sp_cap_saheff_new", "ZZ", "2024-03-03", "2024-02-03", {}},
        {"sp_cap_saheff_new", "ZP", "2024-02-25", "2024-01-25", {}},
    };
    for (const FiguresCase& c : cases)
        EXPECT_EQ(figures(QString::fromLatin1(c.proc), QString::fromLatin1(c.plant), QDate::fromString(QString::fromLatin1(c.s), Qt::ISODate),
                          QDate::fromString(QString::fromLatin1(c.bk), Qt::ISODate)),
                  c.rows)
            << c.proc << " " << c.plant << " " << c.s;
}

// The daily views over the reference rows: pieces, earned SAH, GSD hours; the
// SAH-weighted workforce at LB3 and LB6; the CsT hours and the SAH in CsT.
TEST_F(PastCapTest, ViewsOfTheReferenceRows)
{
    const QString where = QStringLiteral(" where tplant='ZP' and dt1>='2024-03-01' and dt1<='2024-03-02'");
    EXPECT_DOUBLE_EQ(value(QStringLiteral("select sum(qty) from view_cust_flag6_sah") + where).toDouble(), 340);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("select sum(sah) from view_cust_flag6_sah") + where).toDouble(), 188);
    EXPECT_NEAR(value(QStringLiteral("select sum(gsd) from view_cust_flag6_sah") + where).toDouble(), 9.8, 1e-9);
    EXPECT_EQ(value(QStringLiteral("select max(cust) || max(flag6) from view_cust_flag6_sah") + where).toString(), "ZPCUB");
    ClientDataSet q;
    const Workforce w = ReadWorkforce(q, QStringLiteral("ZP"), QDate(2024, 3, 3), QDate(2024, 2, 3));
    EXPECT_NEAR(w.lb3.toDouble(), 4840.0 / 188, 1e-9);
    EXPECT_NEAR(w.lb6.toDouble(), 5164.0 / 188, 1e-9);
    EXPECT_EQ(WorkforceText(w.lb3, QStringLiteral(" ppl/line ")), "25.74 ppl/line ");
    EXPECT_EQ(WorkforceText(w.lb6, QStringLiteral(" ppl/line ")), "27.47 ppl/line ");
    EXPECT_EQ(WorkforceDiffText(w), "6.69%");
    const CstSums c = ReadCst(q, QStringLiteral("ZP"), QDate(2024, 2, 3), QDate(2024, 3, 3));
    EXPECT_DOUBLE_EQ(c.cst.toDouble(), 1);
    EXPECT_DOUBLE_EQ(c.sah.toDouble(), 10);
    // a plant without rows: no sums, no workforce, no division by a zero SAH
    const Workforce none = ReadWorkforce(q, QStringLiteral("ZZ"), QDate(2024, 3, 3), QDate(2024, 2, 3));
    EXPECT_TRUE(none.lb3.isNull());
    EXPECT_EQ(WorkforceText(none.lb3, QStringLiteral(" ppl/line ")), "");
    EXPECT_EQ(WorkforceDiffText(none), "0.00%");
    EXPECT_EQ(CstTimeText(ReadCst(q, QStringLiteral("ZZ"), QDate(2024, 2, 3), QDate(2024, 3, 3)), 3), "");
    // earned SAH 0 (no standard minutes): the averages stay empty, no error
    addRow({"T904", 1, "0", "ZS", "B1", "2024-03-01", 10, 0, 20, 20, 80, 0, 100, 0, 20, 0}, 9004);
    EXPECT_TRUE(ReadWorkforce(q, QStringLiteral("ZS"), QDate(2024, 3, 3), QDate(2024, 2, 3)).lb3.isNull());
}

// The back dates: the day kept, a day the month lacks taken as its last day.
TEST(PastCapPeriods, PeriodRule)
{
    struct Case {
        QDate s;
        QList<QDate> starts;   // 12, 9, 6, 3, 1 months
    } cases[] = {
        {QDate(2024, 6, 30), {QDate(2023, 6, 30), QDate(2023, 9, 30), QDate(2023, 12, 30), QDate(2024, 3, 30), QDate(2024, 5, 30)}},
        {QDate(2024, 1, 15), {QDate(2023, 1, 15), QDate(2023, 4, 15), QDate(2023, 7, 15), QDate(2023, 10, 15), QDate(2023, 12, 15)}},
        {QDate(2024, 10, 6), {QDate(2023, 10, 6), QDate(2024, 1, 6), QDate(2024, 4, 6), QDate(2024, 7, 6), QDate(2024, 9, 6)}},
        {QDate(2024, 3, 31), {QDate(2023, 3, 31), QDate(2023, 6, 30), QDate(2023, 9, 30), QDate(2023, 12, 31), QDate(2024, 2, 29)}},
        {QDate(2024, 7, 31), {QDate(2023, 7, 31), QDate(2023, 10, 31), QDate(2024, 1, 31), QDate(2024, 4, 30), QDate(2024, 6, 30)}},
        {QDate(2024, 2, 29), {QDate(2023, 2, 28), QDate(2023, 5, 29), QDate(2023, 8, 29), QDate(2023, 11, 29), QDate(2024, 1, 29)}},
    };
    for (const Case& c : cases) {
        QList<QDate> got;
        for (int m : kMonths)
            got << PeriodStart(c.s, m);
        EXPECT_EQ(got, c.starts) << c.s.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(RangeText(QDate(2023, 6, 30), QDate(2024, 6, 30)), "(23/06/30 to 24/06/30)");
    EXPECT_EQ(PlantCode(QStringLiteral("KBT")), "KB");
    EXPECT_EQ(PlantCode(QStringLiteral("GG")), "GG");
}

// CsT time a month and its share, the workforce texts: the comparison's
// example (CsT 240 over SAH 2,000; LB3 30 and LB6 33) and the guarded cases.
TEST(PastCapPeriods, CstAndWorkforceTexts)
{
    const CstSums sums{240.0, 2000.0};
    EXPECT_EQ(CstTimeText(sums, 12), "CsT's Time: 20.00 (12.00%)");
    EXPECT_EQ(CstTimeText(sums, 3), "CsT's Time: 80.00 (12.00%)");
    EXPECT_EQ(CstTimeText(sums, 1), "CsT's Time: 240.00 (12.00%)");
    EXPECT_EQ(CstTimeText(CstSums{12000.0, 1000.0}, 9), "CsT's Time: 1,333.33 (1200.00%)");
    EXPECT_EQ(CstTimeText(CstSums{240.0, 0.0}, 6), "CsT's Time: 40.00 (0.00%)");
    EXPECT_EQ(CstTimeText(CstSums{}, 6), "");
    EXPECT_EQ(WorkforceText(30.0, QStringLiteral(" ppl / Line ")), "30.00 ppl / Line ");
    EXPECT_EQ(WorkforceDiffText(Workforce{30.0, 33.0}), "10.00%");
    EXPECT_EQ(WorkforceDiffText(Workforce{0.0, 33.0}), "0.00%");
    EXPECT_EQ(WorkforceDiffText(Workforce{QVariant(), QVariant()}), "0.00%");
}

// A plant keeps one selected period: the table refuses a second one, the
// demo leaves one for SL, and the procedures keep the one that stands (an
// unset flag becomes 0); other plants are left alone.
TEST_F(PastCapTest, OneSelectedPeriodPerPlant)
{
    // the demo: the hub's 12 months and past performance's 6 months, only the latter selected
    EXPECT_EQ(value(QStringLiteral("select list(m1) from tbl_cap_date where tplant='SL' and sel=1")).toString(), "6");
    EXPECT_EQ(value(QStringLiteral("select count(*) from (select tplant from tbl_cap_date where sel=1 group by tplant "
                                   "having count(*) > 1)")).toInt(),
              0);
    struct Case {
        const char* statement;
        bool stored;
    };
    const Case cases[] = {
        {"insert into tbl_cap_date values ('ZP', '2024-03-31', 6, '2023-09-30', 1)", true},
        {"insert into tbl_cap_date values ('ZP', '2024-06-30', 3, '2024-03-30', 1)", false},
        {"insert into tbl_cap_date values ('ZP', '2024-06-30', 1, '2024-05-30', 0)", true},
        {"insert into tbl_cap_date values ('ZP', '2024-01-07', 12, '2023-01-07', null)", true},
        {"insert into tbl_cap_date values ('ZQ', '2024-06-30', 3, '2024-03-30', 1)", true},
        {"update tbl_cap_date set sel=1 where tplant='ZP' and m1=1", false},
        {"update tbl_cap_date set sel=1 where tplant='ZP' and m1=12", false},
        {"update tbl_cap_date set sel=1, dt1='2023-10-01' where tplant='ZP' and m1=6", true},
        {"update tbl_cap_date set tplant='ZQ' where tplant='ZP' and m1=6", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        const QString before = value(QStringLiteral("select list(tplant || stdt || m1 || coalesce(sel, '-')) from "
                                                    "tbl_cap_date where tplant in ('ZP', 'ZQ')")).toString();
        bool stored = true;
        try {
            RunSql(QString::fromLatin1(c.statement));
        } catch (const DataError&) {
            stored = false;
        }
        EXPECT_EQ(stored, c.stored);
        if (!stored) {
            EXPECT_EQ(value(QStringLiteral("select list(tplant || stdt || m1 || coalesce(sel, '-')) from tbl_cap_date "
                                           "where tplant in ('ZP', 'ZQ')")).toString(),
                      before);
        }
    }
    // the client's way to another period: clear the plant's flags, then select, in one unit
    {
        ClientDataSet q;
        FbWork unit(q.database());
        q.ExecuteWith(QStringLiteral("update tbl_cap_date set sel=0 where tplant='ZP'"));
        q.ExecuteWith(QStringLiteral("update tbl_cap_date set sel=1 where tplant='ZP' and m1=1"));
        unit.commit();
    }
    for (const char* proc : {"sp_cap_updpastrecord", "sp_cap_updpastrecord_01"}) {
        RunSql(QStringLiteral("execute procedure %1(:x1)").arg(QString::fromLatin1(proc)), {QStringLiteral("ZP")});
        EXPECT_EQ(value(QStringLiteral("select list(stdt || '/' || m1) from tbl_cap_date where tplant='ZP' and sel=1")).toString(),
                  "2024-06-30/1")
            << proc;
        EXPECT_EQ(value(QStringLiteral("select count(*) from tbl_cap_date where tplant='ZP' and sel is null")).toInt(), 0);
        EXPECT_EQ(value(QStringLiteral("select sel from tbl_cap_date where tplant='ZQ'")).toInt(), 1);
    }
}

// A database made before the rule, with two selected periods of a plant:
// brought up to date by the installer, each plant keeps its latest (then
// longest) one and the table refuses a second one again.
TEST_F(PastCapTest, AnOlderDatabaseKeepsOneSelectedPeriodPerPlant)
{
    RunSql(QStringLiteral("delete from merovan_schema where script = 'sql/capacity/990a_cap_date_sel.sql'"));
    RunSql(QStringLiteral("alter trigger tbl_cap_date_sel inactive"));
    for (const char* insert : {"insert into tbl_cap_date values ('ZP', '2024-03-31', 6, '2023-09-30', 1)",
                               "insert into tbl_cap_date values ('ZP', '2024-06-30', 3, '2024-03-30', 1)",
                               "insert into tbl_cap_date values ('ZP', '2024-06-30', 1, '2024-05-30', 1)",
                               "insert into tbl_cap_date values ('ZP', '2024-09-30', 1, '2024-08-30', 0)",
                               "insert into tbl_cap_date values ('ZQ', '2024-06-30', 3, '2024-03-30', 1)"})
        RunSql(QString::fromLatin1(insert));
    // the installer alone on the database, as at a program start
    Databases::closeAll();
    QSqlDatabase db = Databases::openExtra(Databases::schedulingConfig(), QStringLiteral("installer"));
    EXPECT_TRUE(SchemaInstaller::install(db, QStringLiteral(":/sql")));
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("installer"));
    EXPECT_EQ(value(QStringLiteral("select list(tplant || '/' || stdt || '/' || m1) from (select * from tbl_cap_date "
                                   "where tplant in ('ZP', 'ZQ') and sel = 1 order by tplant)")).toString(),
              "ZP/2024-06-30/3,ZQ/2024-06-30/3");
    EXPECT_THROW(RunSql(QStringLiteral("update tbl_cap_date set sel = 1 where tplant = 'ZP' and m1 = 6")), DataError);
}
