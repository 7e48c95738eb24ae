// The work tables and server procedures of the schedule, dashboard and order prints.
#include "tests/schedprint/schedfixture.h"

#include "board/prints/schedulerun.h"
#include "platform/data/clientdataset.h"

using namespace schedtest;

// Adds nothing to DbTest, so every test that needs QNs stores its own with qn(). For the stamped
// tables a test then copies them under a stamp, runs a procedure for that stamp and reads the rows
// back by it; runs share the work table and the stamp is what keeps them apart.
class SchedProcs : public DbTest {};

namespace {
QStringList columns(const QString& table)
{
    // Firebird stores unquoted names in upper case and pads them with blanks, hence upper() and
    // trim().
    return strings("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = upper(:x1) "
                   "order by rdb$field_position",
                   {table});
}
} // namespace

TEST_F(SchedProcs, CopiesCarryTheQnColumnsInOrder)
{
    const QStringList qn = columns("tblshedule");
    ASSERT_GT(qn.size(), 250);
    struct Case { const char* table; QStringList extra; };
    // The work tables are filled by position, as in insert ... select a.*, so a column added to
    // tblshedule must be added to them at the same place; the extra columns stay behind the copied
    // ones.
    const Case cases[] = {
        {"tempshedule", {"DT"}},
        {"tempshedule_sqn", {"DT", "SQN_N", "SQN_T"}},
        {"tblshedule_plc", {"PLC", "TM"}},
        {"tempshedule1", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(columns(c.table), qn + c.extra) << c.table;
    // tempshedule1 keeps one run per connection (global temporary, rows kept over commits).
    EXPECT_EQ(scalar("select rdb$relation_type from rdb$relations where rdb$relation_name = 'TEMPSHEDULE1'").toInt(), 4);
}

TEST_F(SchedProcs, PeriodNarrowsOnTheDateType)
{
    // Stored in a date column or passed as the start, 30 December 1899 counts as no date.
    const QDate d1(2027, 3, 1), d2(2027, 3, 31), zero(1899, 12, 30);
    // One QN per date type inside, before, after the period and without the date.
    qn("TS1", 1, {{"cplan", QDate(2027, 3, 5)}, {"plan_date", QDate(2027, 1, 1)}});      // FWS = cplan, inside
    qn("TS1", 2, {{"plan_date", QDate(2027, 3, 5)}});                                   // FWS = plan_date
    qn("TS1", 3, {{"cfksrq", QDate(2027, 4, 2)}});                                      // after
    qn("TS1", 4, {{"tzlcrq", QDate(2027, 2, 2)}, {"cfksrq", QDate(2027, 3, 2)}});      // before on type 4
    // 31 March 18:00 lies after midnight of the end date, so comparing with d2 itself would drop
    // it; the last day has to count in full.
    qn("TS1", 5, {{"yqlcrq", QDateTime(QDate(2027, 3, 31), QTime(18, 0))}});            // last day with an hour
    qn("TS1", 6, {{"pd8", QDate(2027, 3, 1)}, {"cplan", zero}});                        // zero cplan: no FWS
    struct Case { int type; QDate from, to; QStringList kept; };
    // Types 2 to 6 read FWS, cfksrq, tzlcrq, yqlcrq and pd8. A row whose date is missing goes as
    // soon as one end of the period is given. With an open end seq 3 of 2 April returns, and with
    // both ends open nothing is removed.
    const Case cases[] = {
        {2, d1, d2, {"1", "2"}},
        {3, d1, d2, {"4"}},
        {4, d1, d2, {}},
        {5, d1, d2, {"5"}},
        {6, d1, d2, {"6"}},
        {7, d1, d2, {"1", "2", "3", "4", "5", "6"}},        // project: no date narrowing
        {3, zero, d2, {"4"}},                               // open start: rows without the date still go
        {3, d1, QDate(), {"3", "4"}},
        {3, zero, zero, {"1", "2", "3", "4", "5", "6"}},    // both open: everything stays
    };
    int i = 0;
    for (const Case& c : cases) {
        // A millisecond more per case gives each its own stamp, so the rows of earlier cases in
        // the same table are not read.
        const QDateTime stamp(QDate(2027, 3, 1), QTime(10, 0, 0, ++i));
        snapshot(stamp);
        RunSql("execute procedure sp_gen_tempshedule(:x1,:x2,:x3,:x4)",
               {stamp, c.type, c.from.isValid() ? QVariant(c.from) : QVariant(QMetaType(QMetaType::QDate)), c.to});
        EXPECT_EQ(strings("select seq from tempshedule where dt=:x1 order by seq", {stamp}), c.kept)
            << "type " << c.type << " case " << i;
    }
    // The split-QN run narrows its own table the same way.
    const QDateTime s(QDate(2027, 3, 2), QTime(9, 0));
    snapshot(s, "tempshedule_sqn");
    RunSql("execute procedure sp_gen_tempshedule_sqn(:x1,:x2,:x3,:x4)", {s, 2, d1, d2});
    EXPECT_EQ(strings("select seq from tempshedule_sqn where dt=:x1 order by seq", {s}), QStringList({"1", "2"}));
}

TEST_F(SchedProcs, RunsOlderThanAWeekGo)
{
    qn("TS1", 1);
    // The old run is eight days before now, one more than the week that is kept.
    const QDateTime old(QDate(2027, 3, 1), QTime(8, 0)), now(QDate(2027, 3, 9), QTime(8, 0));
    snapshot(old);
    snapshot(now.addSecs(-60));   // a run of the same week stays
    snapshot(now);
    // Type 7 does no date narrowing, so a row can go through its age alone: three copies of one
    // QN, two left.
    RunSql("execute procedure sp_gen_tempshedule(:x1,7,null,null)", {now});
    EXPECT_EQ(scalar("select count(*) from tempshedule where pline='TS1'").toInt(), 2);
}

TEST_F(SchedProcs, PrintOrderByLevels)
{
    qn("TS2", 1, {{"cfksrq", QDate(2027, 3, 3)}, {"cstyle", "B"}, {"j_no", "RAZI0002"}});
    qn("TS1", 2, {{"cfksrq", QDate(2027, 3, 3)}, {"cstyle", "A"}, {"j_no", "RAZI0003"}});
    qn("TS1", 3, {{"cstyle", "A"}, {"j_no", "RAZI0001"}});                          // no date: last
    qn("TS1", 4, {{"cfksrq", QDate(2027, 3, 1)}, {"cstyle", "C"}, {"j_no", "RAZI0002"}});
    struct Case { const char* opt; QStringList order; };   // line/seq in hc order
    // 22: 1 March comes first, TS1/2 and TS2/1 share 3 March and are split by line, and TS1/3 has
    // no date. For RAZI0002, 06 puts TS2/1 with style B before TS1/4 with C, while 16 sorts by
    // line and puts TS1/4 first.
    const Case cases[] = {
        {"22", {"TS1/4", "TS1/2", "TS2/1", "TS1/3"}},
        {"02", {"TS1/4", "TS1/2", "TS2/1", "TS1/3"}},
        {"12", {"TS1/4", "TS1/2", "TS2/1", "TS1/3"}},
        {"26", {"TS1/3", "TS1/4", "TS2/1", "TS1/2"}},
        {"06", {"TS1/3", "TS2/1", "TS1/4", "TS1/2"}},   // style B before C within RAZI0002
        {"16", {"TS1/3", "TS1/4", "TS2/1", "TS1/2"}},
    };
    int i = 0;
    for (const Case& c : cases) {
        const QDateTime stamp(QDate(2027, 3, 1), QTime(11, 0, 0, ++i));
        snapshot(stamp);
        RunSql("execute procedure sp_gentemp_hc(:x1,:x2)", {stamp, QString::fromLatin1(c.opt)});
        EXPECT_EQ(strings("select pline||'/'||seq from tempshedule where dt=:x1 order by hc", {stamp}), c.order) << c.opt;
        EXPECT_EQ(strings("select hc from tempshedule where dt=:x1 order by hc", {stamp}),
                  QStringList({"1", "2", "3", "4"}));
    }
    // Second level splits a tie on the first level.
    qn("TS1", 5, {{"cfksrq", QDate(2027, 3, 3)}, {"cstyle", "0"}});
    const QDateTime s2(QDate(2027, 3, 1), QTime(12, 0));
    snapshot(s2);
    RunSql("execute procedure sp_gentemp_hc(:x1,'02')", {s2});
    EXPECT_EQ(strings("select pline||'/'||seq from tempshedule where dt=:x1 order by hc", {s2}),
              QStringList({"TS1/4", "TS1/5", "TS1/2", "TS2/1", "TS1/3"}));
    // "27": the split-QN run by work order, CWO, RWO, suffix.
    RunSql("update tblshedule set j2_job = 'W' || (10 - seq) where pline starting with 'TS'");
    snapshot(s2, "tempshedule_sqn");
    RunSql("execute procedure sp_gentemp_hc(:x1,'27')", {s2});
    EXPECT_EQ(strings("select seq from tempshedule_sqn where dt=:x1 order by hc", {s2}),
              QStringList({"5", "4", "3", "2", "1"}));
}

// A Preview run numbers its rows as it copies them: the same rows and the same
// numbers as a full copy narrowed by sp_gen_tempshedule and numbered by
// sp_gentemp_hc, for every date type, second level and kind of period; the
// procedure run on the Preview's rows afterwards has nothing to change.
TEST_F(SchedProcs, PreviewRunNumbersAsTheProcedures)
{
    const QDate zero(1899, 12, 30);
    auto at = [](int d, int h) { return QDateTime(QDate(2027, 3, d), QTime(h, 0)); };
    // Ties on every level, missing and zero dates, two hours on one ex-factory day.
    const QVariantMap rows[] = {
        {{"pline", "TS2"}, {"cfksrq", QDate(2027, 3, 3)}, {"cstyle", "B"}, {"j_no", "ZZTQ0002"}, {"yqlcrq", at(10, 9)}},
        {{"pline", "TS1"}, {"cfksrq", QDate(2027, 3, 3)}, {"cstyle", "A"}, {"j_no", "ZZTQ0003"}, {"yqlcrq", at(10, 8)},
         {"cplan", QDate(2027, 3, 20)}},
        {{"pline", "TS1"}, {"cstyle", "A"}, {"j_no", "ZZTQ0001"}, {"plan_date", QDate(2027, 2, 27)}, {"cplan", zero}},
        {{"pline", "TS1"}, {"cfksrq", QDate(2027, 3, 1)}, {"cstyle", "C"}, {"j_no", "ZZTQ0002"}, {"tzlcrq", QDate(2027, 3, 9)},
         {"pd8", QDate(2027, 3, 12)}},
        {{"pline", "TS2"}, {"cfksrq", QDate(2027, 3, 31)}, {"cstyle", "A"}, {"j_no", "ZZTQ0001"}, {"tzlcrq", zero},
         {"yqlcrq", at(31, 18)}, {"plan_date", QDate(2027, 3, 1)}},
        {{"pline", "TS3"}, {"cfksrq", QDate(2027, 4, 2)}, {"cstyle", "B"}, {"j_no", "ZZTQ0003"}, {"tzlcrq", QDate(2027, 3, 2)},
         {"yqlcrq", at(1, 10)}, {"pd8", QDate(2027, 3, 1)}},
        {{"pline", "TS3"}, {"cfksrq", QDate(2027, 3, 3)}, {"cstyle", "A"}, {"j_no", "ZZTQ0002"}, {"yqlcrq", at(10, 8)}},
    };
    int seq = 0;
    for (const QVariantMap& r : rows) qn(r.value("pline").toString(), ++seq, r);
    struct Period { QDate from, to; };
    const Period periods[] = {{QDate(2027, 3, 1), QDate(2027, 3, 31)}, {QDate(), QDate(2027, 3, 10)},
                              {QDate(2027, 3, 3), QDate()}, {QDate(), QDate()}};
    ClientDataSet exec;
    int i = 0;
    // Six date types, three second levels and four periods make 72 runs. Second level -1 stands
    // for none, the value the dialog's opt1 shows while chk1 is clear.
    for (int type = 2; type <= 7; ++type)
        for (int second = -1; second <= 1; ++second)
            for (const Period& p : periods) {
                ScheduleRequest q;
                q.dateType = type;
                q.secondLevel = second;
                q.from = p.from;
                q.to = p.to;
                q.fields = QStringList(12, QString());
                // The one criterion of twelve that is filled: ZZTQ confines the Preview to the
                // rows above, as the where clause of the full copy does.
                q.fields[6] = "ZZTQ";
                ScheduleRun run(q, exec);
                run.snapshot();
                // The reference copy lies in the same table, so it needs another stamp; a bit over
                // an hour back stays well inside the week that sp_gen_tempshedule keeps.
                const QDateTime old = run.stamp().addSecs(-3600 - ++i);
                // a.* fills the QN columns by position and the stamp lands in DT, which therefore
                // has to be the last column.
                RunSql("insert into tempshedule select a.*,:x1 from tblshedule a where j_no starting with 'ZZTQ'", {old});
                RunSql("execute procedure sp_gen_tempshedule(:x1,:x2,:x3,:x4)",
                       {old, type, p.from.isValid() ? p.from : zero, ScheduleRun::periodEnd(p.to)});
                RunSql("execute procedure sp_gentemp_hc(:x1,:x2)", {old, run.optionCode()});
                const QString listed = "select hc||':'||pline||'/'||seq from tempshedule where dt=:x1 order by hc";
                const QStringList preview = strings(listed, {run.stamp()});
                const std::string trace = "type " + std::to_string(type) + ", option " + run.optionCode().toStdString() +
                                          ", period " + p.from.toString("MMdd").toStdString() + "-" +
                                          p.to.toString("MMdd").toStdString();
                EXPECT_EQ(preview, strings(listed, {old})) << trace;
                // Two empty lists would be equal as well, so an empty Preview is ruled out.
                EXPECT_FALSE(preview.isEmpty()) << trace;
                RunSql("execute procedure sp_gentemp_hc(:x1,:x2)", {run.stamp(), run.optionCode()});
                EXPECT_EQ(strings(listed, {run.stamp()}), preview) << trace;
            }
}

TEST_F(SchedProcs, PoolQnsByPlantWeekOfTheRwoExFactoryDate)
{
    const QDate today = QDate::currentDate();
    const QDate fws(2027, 1, 4);
    // Offsets of 0, 7 and 14 days fall in three successive weeks on whatever weekday the test
    // runs.
    auto ex = [&](int days) { return QDateTime(today.addDays(days), QTime(10, 0)); };
    // From here to seq 5 each quantity is double the one before, so a sum shows which rows went
    // into it: 310 is 10+20+40+80+160, and RQTY4 of 240 is 80 for the far date plus 160 for the
    // missing one.
    qn("SB01", 1, {{"plan_date", fws}, {"yqlcrq", ex(0)}, {"scqty", 10}});
    qn("SB01", 2, {{"plan_date", fws}, {"yqlcrq", ex(7)}, {"scqty", 20}});
    qn("SB01", 3, {{"plan_date", fws}, {"yqlcrq", ex(14)}, {"scqty", 40}});
    qn("SB01", 4, {{"plan_date", fws}, {"yqlcrq", ex(60)}, {"scqty", 80}});
    qn("SB01", 5, {{"plan_date", fws}, {"scqty", 160}});                       // no date: other
    qn("SB01", 6, {{"plan_date", fws}, {"yqlcrq", ex(0)}, {"scqty", 1}, {"yzh", 1}});   // shipped: out
    qn("TS1", 1, {{"plan_date", fws}, {"yqlcrq", ex(0)}, {"scqty", 1}});      // not a pool line
    ClientDataSet ds;
    ds.OpenWith("select * from sp_simws where fdt = :x1", {fws});
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("FTY")->AsString(), "SL");
    EXPECT_EQ(ds.FieldByName("CUST")->AsString(), "RAZI");
    EXPECT_EQ(ds.FieldByName("QTY")->AsInteger(), 310);
    EXPECT_EQ(ds.FieldByName("RQTY1")->AsInteger(), 10);
    EXPECT_EQ(ds.FieldByName("RQTY2")->AsInteger(), 20);
    EXPECT_EQ(ds.FieldByName("RQTY3")->AsInteger(), 40);
    EXPECT_EQ(ds.FieldByName("RQTY4")->AsInteger(), 240);
}

TEST_F(SchedProcs, WeekFiguresOfOpenQnsChangedRowsOnly)
{
    const QDate d(2027, 3, 3);
    qn("TS1", 1, {{"cfksrq", d}, {"plan_date", d}, {"tzlcrq", d}, {"yqlcrq", QDateTime(d, QTime(9, 0))}});
    qn("TS1", 2, {{"yzh", 1}, {"cfksrq", d}});
    RunSql("execute procedure sp_updweekday");
    // Week number from the plant's own calendar, looked up instead of written down; the check for
    // empty follows because a missing row would give a blank expected value.
    const QString wk = scalar("select wkno from tplant_wk52 where tplant='SL' and opt_c=1 and date1='2027-03-03'").toString();
    ASSERT_FALSE(wk.isEmpty());
    // week is 10 for 3 March 2027, where ISO numbering gives 9; the other three repeat the
    // calendar's number.
    EXPECT_EQ(scalar("select week||'/'||plan_w||'/'||tz_w||'/'||yq_w from tblshedule where pline='TS1' and seq=1").toString(),
              QStringLiteral("10/%1/%1/%1").arg(wk));
    EXPECT_TRUE(scalar("select week from tblshedule where pline='TS1' and seq=2").isNull());
    const int version = scalar("select upd_no from tblshedule where pline='TS1' and seq=1").toInt();
    RunSql("execute procedure sp_updweekday");
    // upd_no serves as the witness for writes: a run that finds nothing to change must not raise
    // it.
    EXPECT_EQ(scalar("select upd_no from tblshedule where pline='TS1' and seq=1").toInt(), version);
}

TEST_F(SchedProcs, LastAndNextOrdersAndNextStyles)
{
    // Line TS1: 1 done (shipped), 2 and 3 started, 4..7 not started; styles A A B B C C D.
    const char* styles = "AABBCCD";
    for (int s = 1; s <= 7; ++s)
        qn("TS1", s, {{"cstyle", QString(QChar(styles[s - 1]))}, {"yzh", s == 1 ? 1 : 0},
                      {"flag3", s == 2 || s == 3 ? QVariant("1") : QVariant()}});
    qn("TS2", 1, {{"tplant", "GG"}, {"flag3", "2"}});   // another plant
    struct Case { int n; QStringList last, next; };
    // Last n takes the n highest seqs. Next n lists the started 2 and 3 and then n not-started
    // ones, so n = 2 gives 2, 3, 4, 5; seq 1 is shipped and stays out.
    const Case cases[] = {
        {1, {"7"}, {"2", "3", "4"}},
        {2, {"6", "7"}, {"2", "3", "4", "5"}},
        {3, {"5", "6", "7"}, {"2", "3", "4", "5", "6"}},
    };
    const QString rows = "select seq from tempshedule1 where pline='TS1' order by hc";
    for (const Case& c : cases) {
        RunSql("execute procedure sp_genzzz1(:x1,:x2,:x3,:x4,:x5)", {"TS1", "SL", QDate::currentDate(), "", c.n});
        RunSql("execute procedure sp_updhc('1')");
        // Exact lists also show that each fill replaces the one before in tempshedule1, which has
        // no stamp to tell runs apart.
        EXPECT_EQ(strings(rows), c.last) << "last " << c.n;
        RunSql("execute procedure sp_genzzz2(:x1,:x2,:x3,:x4,:x5)", {"", "CN", QDate::currentDate(), "3", c.n});
        RunSql("execute procedure sp_updhc('1')");
        EXPECT_EQ(strings(rows), c.next) << "next " << c.n;
    }
    // The plant group takes GG's line too; SL alone does not.
    EXPECT_EQ(scalar("select count(*) from tempshedule1 where pline='TS2'").toInt(), 1);
    RunSql("execute procedure sp_genzzz2('','SL',current_date,'',1)");
    EXPECT_EQ(scalar("select count(*) from tempshedule1 where pline='TS2'").toInt(), 0);
    // Next style: the first not-started QN whose style differs from the last started one (B on seq 3).
    RunSql("execute procedure sp_genzzz('TS1','SL',current_date,'')");
    // Seq 4 is B like seq 3 and is passed over; seq 5 with C is the first to differ, and seq 6
    // with the same C is not listed again.
    EXPECT_EQ(strings(rows), QStringList({"5"}));
}
