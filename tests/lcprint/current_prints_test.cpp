// The current line calendar's prints: by line with the QNs of each day, the
// summaries, by workshop, and by QN and day; the QN split of a print run.
#include "tests/lcprint/lcprint_fixture.h"

#include "masterdata/linecalendar/prints/Tfrmcurrcal_sum.h"
#include "masterdata/linecalendar/prints/Tfrmdailyqn.h"
#include "masterdata/linecalendar/prints/lcprint_sql.h"
#include "platform/format/formatting.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The tests lay down calendar and ledger rows, then either run the split procedures and read
// week52_tmp_1, or print through the form and search the printed text. The expected figures are
// worked out by hand, or taken from a second route to the same result, such as a query.
class CurrentPrintsTest : public LcPrintTest {
protected:
    Tfrmcurrcal* loaded(const QString& plant, const QString& shop, const QString& line, const QDate& a, const QDate& b)
    {
        // The filter and dates are entered before the button is clicked, so that the click works
        // with them.
        Tfrmcurrcal* f = openShown(frmcurrcal);
        filter(f, plant, shop, line);
        dates(f, a, b);
        click(f, "SpeedButton1");
        return f;
    }
    // A live ledger row of a QN on a day.
    void ledger(const QString& line, int seq, const QDate& d, double csectSp, double psect = 0)
    {
        // dseq is built from the QN and the day of the month, so QN 1 on the 5th gets 105. A
        // second row for the same QN and day would repeat it and needs its own insert. The values
        // are bound with psect before csect_sp, the reverse of the parameters.
        run("insert into line_shjs(pline,seq,dseq,flag,dt1,date1,psect,csect_sp) values(:x1,:x2,:x3,'0',:x4,:x4,:x5,:x6)",
            {line, seq, seq * 100 + d.day(), d, psect, csectSp});
    }
    // The hand-worked day: N1 8, N2 8, OT 4, default 20, net 18, optimum 25,
    // bottom 16; QN 1 and QN 2 worked 15 and 5 sections; QN 2 lost 1.5.
    void handWorkedDay(const QDate& d)
    {
        // Has to run first: the update below changes only a row that is already there.
        run("execute procedure set_calendar(:x1,:x2,:x3)", {"ZL02", d, d});
        run("update week52 set wday='W',sectt=8,sectt1=8,sectc=4,osect=0,csect=20,ttl=18,ottl=25,workero=16,"
            "lsect=0,zsect=0,asect=0,rsect=0,esect=0,workerc=0 where line='ZL02' and date1=:x1",
            {d});
        // The weights 15 and 5 add up to the day's 20 sections, so the QNs' shares are 3/4 and
        // 1/4.
        ledger("ZL02", 1, d, 15);
        ledger("ZL02", 2, d, 5);
        run("insert into qn_calendar(pline,seq,dt1,lsect,flag) values('ZL02',2,:x1,1.5,'2a(1.5)')", {d});
    }
    static calprint::Filter plantZZ(const char* shop, const char* line, const QDate& from, const QDate& to)
    {
        calprint::Filter f;
        f.plant = "ZZ";
        f.shop = shop;
        f.line = line;
        f.from = from;
        f.to = to;
        return f;
    }
    // One row of week52_tmp_1. secto is the QN's number, or 0 for a day that has no QNs and stays
    // whole.
    struct Split {
        int secto;
        double ttl, csect, ottl, workero, lsect, ocu, workert, dcu;
    };
    QList<Split> split(const QDateTime& tm)
    {
        // Must read through the connection that ran the procedures, as another one sees none of
        // these rows. The order by line, day and secto lets the tests address rows by index. A
        // failed query fails the test and gives an empty list.
        QList<Split> l;
        QSqlQuery q(sched());
        q.prepare("select secto,ttl,csect,ottl,workero,lsect,ocu,workert,dcu from week52_tmp_1 where tm=? order by line,date1,secto");
        q.addBindValue(tm);
        EXPECT_TRUE(q.exec());
        while (q.next())
            l << Split{q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
                       q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble(),
                       q.value(8).toDouble()};
        return l;
    }
};

TEST_F(CurrentPrintsTest, QnSplitOfAHandWorkedDay)
{
    const QDate d = mon.addDays(2);
    handWorkedDay(d);
    makeDays("ZL01", d, d, 22, 20);   // a day without QNs keeps its one row
    // The milliseconds are deliberate: the stamp is the key of the run, and the last check
    // compares it to the fraction of a second.
    const QDateTime tm(QDate(2031, 3, 1), QTime(9, 30, 15, 250));
    // The first procedure stores the selected days under the stamp, and the second splits what it
    // finds under that stamp, so they can't change places.
    auto runSplit = [&] {
        run("execute procedure sp_gen_dailyqn_1(:x1,:x2,:x3,:x4,:x5,:x6)", {tm, d, d, "ZZ", "Z1", ""});
        run("execute procedure sp_gen_dailyqn(:x1)", {tm});
    };
    runSplit();
    const QList<Split> rows = split(tm);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].secto, 0);   // ZL01
    EXPECT_DOUBLE_EQ(rows[0].ttl, 21);
    // QN 1 takes 15/20 of the day: 18 gives 13.5, 25 gives 18.75 and 16 gives 12. QN 2 takes the
    // other quarter. The lost sections aren't shared out: the 1.5 stays with QN 2. The percentages
    // are 18/25 = 72, 18/16 = 112.5 and 18/20 = 90, the same for both QNs because the share
    // cancels out.
    const Split expected[] = {
        {1, 13.5, 15, 18.75, 12, 0, 72, 112.5, 90},
        {2, 4.5, 5, 6.25, 4, 1.5, 72, 112.5, 90},
    };
    for (int i = 0; i < 2; ++i) {
        const Split& e = expected[i];
        const Split& r = rows[i + 1];
        EXPECT_EQ(r.secto, e.secto);
        // Only the first pair is spelled out. It fixes the element type of the list, and the
        // braced ones after it are converted to that type.
        for (auto [got, want] : {std::pair{r.ttl, e.ttl}, {r.csect, e.csect}, {r.ottl, e.ottl}, {r.workero, e.workero},
                                 {r.lsect, e.lsect}, {r.ocu, e.ocu}, {r.workert, e.workert}, {r.dcu, e.dcu}})
            EXPECT_NEAR(got, want, 1e-9) << "QN " << e.secto;
    }
    // Both procedures again under the stamp, and the split alone: the same rows.
    runSplit();
    // Splitting rows that are already split must not share them out again: QN 1's ttl stays 13.5
    // and doesn't shrink to 10.125.
    run("execute procedure sp_gen_dailyqn(:x1)", {tm});
    const QList<Split> again = split(tm);
    ASSERT_EQ(again.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(again[i].secto, rows[i].secto);
        EXPECT_DOUBLE_EQ(again[i].ttl, rows[i].ttl);
        EXPECT_DOUBLE_EQ(again[i].lsect, rows[i].lsect);
    }
    // The run's rows are the connection's own: kept over the commits above,
    // never seen by another connection, gone with their connection.
    {
        // The connection and its query live in this inner block so that both are destroyed before
        // removeDatabase(), which needs a connection no longer in use.
        QSqlDatabase other = QSqlDatabase::cloneDatabase(sched(), QStringLiteral("lcprint-other"));
        ASSERT_TRUE(other.open()) << other.lastError().text().toStdString();
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("select count(*) from week52_tmp_1") && q.next()) << q.lastError().text().toStdString();
        EXPECT_EQ(q.value(0).toInt(), 0);
        // The other connection makes a run of its own, a day later by its stamp, so the last check
        // can show that its rows don't appear here either.
        q.prepare("execute procedure sp_gen_dailyqn_1(?,?,?,?,?,?)");
        for (const QVariant& v : QVariantList{tm.addDays(1), d, d, "ZZ", "Z1", ""}) q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        q.prepare("execute procedure sp_gen_dailyqn(?)");
        q.addBindValue(tm.addDays(1));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        ASSERT_TRUE(q.exec("select count(*) from week52_tmp_1") && q.next());
        EXPECT_GT(q.value(0).toInt(), 0);
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lcprint-other"));
    // Closing the other connection must leave this one's three rows alone.
    EXPECT_EQ(split(tm).size(), 3);
    EXPECT_EQ(scalar("select count(*) from week52_tmp_1 where tm<>'2031-03-01 09:30:15.250'").toInt(), 0);
}

// Each run stamp keeps its own selection until its split: two runs prepared
// before either is split still get their own rows, and a stamp never
// prepared gets none.
TEST_F(CurrentPrintsTest, QnSplitsOfRunsPreparedTogether)
{
    const QDate d = mon.addDays(2);
    handWorkedDay(d);
    makeDays("ZL01", d, d, 22, 20);
    const QDateTime a(QDate(2031, 3, 2), QTime(8, 0)), b = a.addSecs(60), never = a.addSecs(120);
    run("execute procedure sp_gen_dailyqn_1(:x1,:x2,:x3,:x4,:x5,:x6)", {a, d, d, "ZZ", "Z1", ""});
    // The plant and line are given in small letters and must still match. With the workshop left
    // empty, the line alone narrows the run to ZL02.
    run("execute procedure sp_gen_dailyqn_1(:x1,:x2,:x3,:x4,:x5,:x6)", {b, d, d, "zz", "", "zl02"});
    // Split in the reverse order of preparation, so a split that took every waiting selection, or
    // just the oldest, would give the wrong rows.
    run("execute procedure sp_gen_dailyqn(:x1)", {b});
    run("execute procedure sp_gen_dailyqn(:x1)", {a});
    run("execute procedure sp_gen_dailyqn(:x1)", {never});
    const QList<Split> ra = split(a), rb = split(b);
    ASSERT_EQ(ra.size(), 3);   // ZL01's day, ZL02's two QNs
    EXPECT_EQ(ra[0].secto, 0);
    ASSERT_EQ(rb.size(), 2);   // ZL02 only
    // Offset by one because run a starts with ZL01's row; the two QN rows of ZL02 must be the same
    // in both runs.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rb[i].secto, ra[i + 1].secto);
        EXPECT_DOUBLE_EQ(rb[i].ttl, ra[i + 1].ttl);
    }
    EXPECT_TRUE(split(never).isEmpty());
}

TEST_F(CurrentPrintsTest, DetailPrintSplitsQnsAsTheProcedure)
{
    const QDate d = mon.addDays(2);
    handWorkedDay(d);
    // ZL02 next day: QN 1 of two rows without csect_sp weighs its psect 6 + 2,
    // QN 2 its csect_sp 4, a row no longer live counts nothing.
    makeDays("ZL02", d.addDays(1), d.addDays(1), 22, 20, 19.95);
    ledger("ZL02", 1, d.addDays(1), 0, 6);
    // Written out with its own dseq, as ledger() would give 106 a second time for QN 1 on this
    // day.
    run("insert into line_shjs(pline,seq,dseq,flag,dt1,date1,psect,csect_sp) values('ZL02',1,999,'0',:x1,:x1,2,0)",
        {d.addDays(1)});
    // Both weights are filled: csect_sp has to win, so QN 2 weighs 4 and not 9.
    ledger("ZL02", 2, d.addDays(1), 4, 9);
    // Its flag is '1' instead of '0'. If it counted, its 50 would swamp the other weights.
    run("insert into line_shjs(pline,seq,dseq,flag,dt1,date1,psect,csect_sp) values('ZL02',2,998,'1',:x1,:x1,50,50)",
        {d.addDays(1)});
    // ZL01: a day without optimum or bottom line, and a day whose QNs weigh nothing.
    makeDays("ZL01", d, d.addDays(1), QVariant(), QVariant(), 18);
    ledger("ZL01", 3, d, 7);
    ledger("ZL01", 4, d, 14);
    // With no weight at all there is nothing to share by, so this QN adds no row to the counts
    // below.
    ledger("ZL01", 1, d.addDays(1), 0, 0);
    // ZL03 of workshop Z2.
    makeDays("ZL03", d, d, 22, 20);
    ledger("ZL03", 5, d, 3);
    // ZL02 gives two QN rows on each of the two days, ZL01 two on its first day and none on its
    // second, and ZL03 one: 4 + 2 + 1 = 7. Workshop Z1 leaves out ZL03's row and so gives 6.
    const struct {
        const char* shop;
        const char* line;
        int qnRows;
    } cases[] = {{"", "", 7}, {"Z1", "", 6}, {"", "ZL02", 4}, {"Z2", "", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(splitOfProcedure(plantZZ(c.shop, c.line, d, d.addDays(1))).size(), c.qnRows) << c.shop << " " << c.line;
    const QHash<QString, double> ttl = splitOfProcedure(plantZZ("", "ZL02", d, d.addDays(1)));
    // The weights are 6 + 2 = 8 for QN 1 and 4 for QN 2, so of the day's 19.95 they get 13.3 and
    // 6.65.
    EXPECT_NEAR(ttl.value(key("ZL02", d.addDays(1), 1)), 19.95 * 8 / 12, 1e-9);
    EXPECT_NEAR(ttl.value(key("ZL02", d.addDays(1), 2)), 19.95 * 4 / 12, 1e-9);

    // The print's QN lines of the hand-worked day.
    Tfrmcurrcal* form = loaded("ZZ", "", "ZL02", d, d);
    form->pre_byline_dtl();
    ASSERT_EQ(printed(), 1);
    const QString t = lastText();
    // linesWith() counts the lines that hold all the given pieces, so 1 means that the QN is
    // printed exactly once with these figures.
    EXPECT_EQ(linesWith(t, {"QN 1", "12.0 15.0", "13.5", "90.00"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"QN 2", "4.0 5.0", "4.5", "2a(1.5) 1.5", "90.00"}), 1) << t.toStdString();
    // The print ran the split under its own stamp: those are the rows it printed.
    EXPECT_EQ(scalar("select count(*) from week52_tmp_1 where tm=(select max(tm) from week52_tmp_1) and secto<>0").toInt(), 2);

    // The whole plant: one QN line per row of the procedure.
    Report::clearRedirectedFiles();
    form = loaded("ZZ", "", "", d, d.addDays(1));
    form->pre_byline_dtl();
    // The list of printed files was cleared above, so the count starts again at 1.
    ASSERT_EQ(printed(), 1);
    int qnLines = 0;
    // The digit in the pattern keeps out lines that merely begin with "QN", such as a heading.
    for (const QString& l : lastText().split('\n'))
        qnLines += QRegularExpression("^QN \\d").match(l.trimmed()).hasMatch() ? 1 : 0;
    EXPECT_EQ(qnLines, 7) << lastText().toStdString();
}

// The detail print's line footers sum the printed rows instead of asking
// "figuresByLine": the same figures for every line, day type and operating
// choice, null sums included, under each filter.
TEST_F(CurrentPrintsTest, LineFootersSummedFromThePrintedRowsAsTheirQuery)
{
    makeDays("ZL01", mon, sun, 22, 20, 19.95);
    makeDays("ZL02", mon, sun, QVariant(), QVariant(), 18);   // no optimum or bottom line: null sums
    makeDays("ZL03", mon, fri, 22, 20);
    // Gives ZL01 a holiday without sections but with a loss, so the H figures are more than zeros.
    run("update week52 set wday='H',csect=0,lsect=2.5 where line='ZL01' and date1=:x1", {mon.addDays(1)});
    run("update week52 set csect=0,ttl=0 where line='ZL02' and date1=:x1", {mon.addDays(2)});   // a working day without sections
    // A null in a single day must be summed as the database does it, next to days that have a
    // value.
    run("update week52 set workerc=null,esect=1.25 where line='ZL03' and date1=:x1", {mon});
    const struct {
        const char* shop;
        const char* line;
    } cases[] = {{"", ""}, {"Z1", ""}, {"", "ZL02"}, {"Z2", ""}};
    for (const auto& c : cases) {
        const calprint::Filter f = plantZZ(c.shop, c.line, mon, sun);
        // The criteria number their parameters from :x3, because :x1 and :x2 are taken by the
        // dates. The values must be appended in the same order.
        const SqlCriteria crit = f.criteria(3);
        ClientDataSet rows, q;
        rows.OpenWith(lcprint_sql::sql("curDayRows").arg(crit.text()), QVariantList{f.from, f.to} + crit.values());
        // Without rows, both sides would be empty and the comparisons below would pass for
        // nothing.
        ASSERT_FALSE(rows.IsEmpty()) << c.shop << " " << c.line;
        // summed adds up the rows already fetched, while asked runs its own query for the same
        // dates and criteria.
        calprint::LineFigures summed, asked;
        summed.sum(&rows);
        asked.load(&q, f.from, f.to, crit);
        // sum() walks through the dataset and must put it back on the first row for whoever reads
        // it next.
        EXPECT_EQ(rows.RecNo(), 1);
        // The three lines are asked for under each filter, even one that leaves them out, so a
        // line without rows must also give the same result on both sides. Each filter compares 3 x
        // 4 x 2 = 24 combinations of 15 values.
        for (const char* line : {"ZL01", "ZL02", "ZL03"})
            for (const char* wday : {"", "W", "S", "H"})
                for (const bool operating : {false, true}) {
                    const calprint::Figures a = summed.of(line, wday, operating), b = asked.of(line, wday, operating);
                    const QString what = QStringLiteral("%1 %2 %3 %4 %5").arg(c.shop, c.line, line, wday).arg(operating);
                    expectSameValue(a.v.value("cnt"), b.v.value("cnt"), what + " cnt");
                    for (int i = 1; i <= 14; ++i) {
                        const QString n = QStringLiteral("n%1").arg(i);
                        expectSameValue(a.v.value(n), b.v.value(n), what + ' ' + n);
                    }
                }
    }
}

// The detail print's two notepads come from the printed rows: the same lines
// as the rows of "... and emarks>''" / "... and lmemo>''" in line and day
// order, blank and control-led notes left out as the database leaves them.
TEST_F(CurrentPrintsTest, NotepadsFromThePrintedRowsAsTheirQuery)
{
    makeDays("ZL01", mon, fri, 22, 20);
    makeDays("ZL02", mon, fri, 22, 20);
    makeDays("ZL03", mon, fri, 22, 20);
    // Blanks alone equal '' in the database's padded comparison, and a tab sorts below a blank, so
    // neither passes the test for > ''. Null doesn't pass either.
    const struct {
        const char* line;
        int day;
        QVariant note;
    } notes[] = {{"ZL02", 0, "Power cut"}, {"ZL01", 3, "  led by blanks"}, {"ZL01", 1, "ends in blanks   "},
                 {"ZL01", 2, "   "}, {"ZL02", 1, QVariant()}, {"ZL02", 2, QString("\tafter a tab")}, {"ZL03", 4, "other shop"}};
    for (const auto& n : notes) {
        run("update week52 set emarks=:x1 where line=:x2 and date1=:x3", {n.note, n.line, mon.addDays(n.day)});
        // The second field is filled in mirrored day order: a note for Monday goes to Friday's
        // lmemo. Reading one field in place of the other would therefore show up as wrong dates.
        run("update week52 set lmemo=:x1 where line=:x2 and date1=:x3", {n.note, n.line, mon.addDays(4 - n.day)});
    }
    // The number of notes that should remain: one each for ZL02 and ZL03 and two for ZL01.
    // Workshop Z1 loses ZL03's, which leaves 3.
    const struct {
        const char* shop;
        const char* line;
        int special;
    } cases[] = {{"", "", 4}, {"Z1", "", 3}, {"", "ZL01", 2}};
    for (const auto& c : cases) {
        const calprint::Filter f = plantZZ(c.shop, c.line, mon, fri);
        const SqlCriteria crit = f.criteria(3);
        const QVariantList args = QVariantList{f.from, f.to} + crit.values();
        ClientDataSet rows;
        rows.OpenWith(lcprint_sql::sql("curDayRows").arg(crit.text()), args);
        for (const char* field : {"emarks", "lmemo"}) {
            ClientDataSet q;
            // Both values go into one arg() call, so the criteria text isn't searched for markers
            // itself. The field name fills both places of %1.
            q.OpenWith(QStringLiteral("select distinct line,date1,%1 as note from week52 where date1>=:x1 and date1<=:x2 "
                                      "and %1>'' and tshop>''%2 order by line,date1")
                           .arg(field, crit.text()),
                       args);
            QStringList asked;
            // Builds the expected lines in the notepad's form: line, two blanks, date, colon and
            // note, with the note's own blanks kept.
            for (q.First(); !q.Eof(); q.Next())
                asked << q.FieldByName("line")->AsString() + "  " + FormatDateTime("yy/MM/dd", q.FieldByName("date1")->AsDate())
                             + ": " + q.FieldByName("note")->AsString();
            EXPECT_EQ(calprint::notesOf(&rows, field), asked) << c.shop << " " << c.line << " " << field;
            // The same rows are read once for each field, so notesOf() must leave them on the
            // first one.
            EXPECT_EQ(rows.RecNo(), 1);
            if (qstrcmp(field, "emarks") == 0) {
                // The fixed number guards against the query and notesOf() agreeing on too few
                // notes.
                EXPECT_EQ(int(asked.size()), c.special) << c.shop << " " << c.line;
            }
        }
    }

    // The print's notepad.
    Tfrmcurrcal* form = loaded("ZZ", "Z1", "", mon, fri);
    form->pre_byline_dtl();
    ASSERT_EQ(printed(), 1);
    const QString t = lastText();
    // Counted once although lmemo holds the same text, since that copy is dated Friday, 31/03/07.
    // The expected text has single blanks where notesOf() puts two.
    EXPECT_EQ(linesWith(t, {"ZL02 31/03/03: Power cut"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"ZL01 31/03/06: led by blanks"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"after a tab"}), 0) << t.toStdString();
}

TEST_F(CurrentPrintsTest, ByQnPrintShowsTheSplitAndItsDays)
{
    const QDate d = mon.addDays(2);
    handWorkedDay(d);
    run("update week52 set emarks='Power cut' where line='ZL02' and date1=:x1", {d});
    // Spans the whole week, including the Wednesday worked by hand. The figures expected below are
    // still that day's, so the test relies on existing rows being kept.
    run("execute procedure set_calendar(:x1,:x2,:x3)", {"ZL02", mon, fri});
    // Turns Tuesday into the single holiday that the print has to count.
    run("update week52 set wday='H',csect=0 where line='ZL02' and date1=:x1", {mon.addDays(1)});
    Tfrmcurrcal* f = loaded("ZZ", "", "ZL02", mon, fri);
    EXPECT_FALSE(formCtl<QPushButton>(f, "BitBtn3")->isVisible());
    // The button is hidden, so its handler is called directly and not through a click.
    f->BitBtn3Click();
    ASSERT_EQ(printed(), 1);
    // The print is made by a second form, which must exist afterwards without having been shown.
    ASSERT_TRUE(frmdailyqn);
    EXPECT_FALSE(frmdailyqn->isVisible());
    const QString t = lastText();
    EXPECT_TRUE(t.contains("Current Line Work Calendar by QN/Day")) << t.toStdString();
    // The percentages are those of the whole day, 18/25, 18/16 and 18/20, repeated for each QN.
    EXPECT_EQ(linesWith(t, {"ZL02 1", "31/03/05", "72.00 112.50 90.00"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"ZL02 2", "31/03/05", "1.5", "72.00 112.50 90.00"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"Public Holiday: 1"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"Sunday: 0"}), 1);
    // One note for the two QN rows of the day.
    EXPECT_EQ(linesWith(t, {"ZL02 31/03/05: Power cut"}), 1) << t.toStdString();
}

TEST_F(CurrentPrintsTest, ByLineDetailWithTheQnsOfEachDay)
{
    makeDays("ZL01", mon, sun, 22, 20, 19.95);
    const QDate sunday = mon.addDays(6);
    // This is the only S day given sections. With 21 in each figure, the S footer must total 21.0
    // and come to 100 per cent.
    run("update week52 set sectt=21,csect=21,ttl=21,ottl=21,workero=21 where line='ZL01' and date1=:x1", {sunday});
    // The weights 15 and 6 make up the day's 21 sections.
    ledger("ZL01", 1, mon.addDays(1), 15);
    ledger("ZL01", 2, mon.addDays(1), 6);
    Tfrmcurrcal* f = loaded("ZZ", "", "ZL01", mon, sun);
    click(f, "BitBtn4");
    // The label names the print that the option form was opened for, so a wrongly wired button is
    // caught before the preview.
    EXPECT_EQ(formCtl<QLabel>(frmpoption, "Label1")->text(), "Cur_1");
    preview(0);
    ASSERT_EQ(printed(), 1);
    const QString t = lastText();
    EXPECT_TRUE(t.contains("Current Workshop's Line work Calendar & CU % by line (QN dependent)")) << t.toStdString();
    // Twenty working days of 22, 20 and 21 sections give 440, 400 and 420. The differences are 420
    // - 440 = -20 and 420 - 400 = +20, and 20 x 19.95 = 399 is 95 per cent of 420.
    EXPECT_EQ(linesWith(t, {"Working Day(W) : 20", "440.0 400.0 420.0 -20.0 +20.0", "399.0", "95.00"}), 1)
        << t.toStdString();
    EXPECT_EQ(linesWith(t, {"Sunday(S): 8", "21.0", "100.00"}), 1) << t.toStdString();
    // A day type without days still gets its line, with zeros and 0.00; the print by workshop
    // shows "--" there.
    EXPECT_EQ(linesWith(t, {"Public Holiday(H): 0", "0.0 0.0 0.0 0.0 0.0", "0.00"}), 1) << t.toStdString();
    // Only the day with ledger rows has QN lines.
    QStringList qn;
    for (const QString& l : t.split('\n'))
        if (QRegularExpression("^QN \\d").match(l).hasMatch())
            qn << l.section(' ', 0, 1);
    EXPECT_EQ(qn, QStringList({"QN 1", "QN 2"})) << t.toStdString();
}

TEST_F(CurrentPrintsTest, SummariesEndTodayAndWriteItBack)
{
    // The dates follow the clock because the summaries cut the period at today; a fixed week would
    // not reach that rule.
    const QDate today = QDate::currentDate();
    for (const char* l : {"ZL01", "ZL02", "ZL03"})
        makeDays(l, today.addDays(-13), today.addDays(30), 22, 20, 19.95);
    Tfrmcurrcal* f = loaded("ZZ", "", "", today.addDays(-13), today.addDays(30));
    click(f, "BitBtn1");
    EXPECT_EQ(formCtl<QLabel>(frmpoption, "Label1")->text(), "Cur_2");
    preview(1);
    ASSERT_EQ(printed(), 1);
    // The shortened end is written back to the form, so what it shows agrees with what was
    // printed.
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit2")->Date(), today);
    QString t = lastText();
    EXPECT_TRUE(t.contains("Current Factory's Line work Calendar by workshop - summary")) << t.toStdString();
    EXPECT_TRUE(t.contains(FormatDateTime("yyyy/MM/dd", today)));
    EXPECT_TRUE(t.contains("# of workshop: 2 # of line: 3")) << t.toStdString();

    // Moved into the future again, since the first print has already pulled it back and the second
    // must do so by itself.
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(today.addDays(30));
    f->pre_byline_sum();
    ASSERT_EQ(printed(), 2);
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit2")->Date(), today);
    t = lastText();
    EXPECT_TRUE(t.contains("Current Workshop's Line work Calendar & CU % by line - summary")) << t.toStdString();
    // Workshop Z1 has the lines ZL01 and ZL02. Z2 has only one, so this total occurs once.
    EXPECT_EQ(linesWith(t, {"TTL 2"}), 1) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"Average by line", "95.00"}), 1) << t.toStdString();
}

TEST_F(CurrentPrintsTest, ByWorkshopDailyFromTheHub)
{
    // A line of another plant in a workshop also called Z1. If the plant filter let it in, Z1's
    // five days would add up to 330 instead of 220.
    addLine("ZY01", "Z1", "YY");
    for (const char* l : {"ZL01", "ZL02", "ZL03", "ZY01"})
        makeDays(l, mon, sun, 22, 20, 19.95);
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    Tfrmcurrcal* f = OpenForm(frmcurrcal, o);
    // Opened without an owner and not shown, then hidden again after the style is set, so the
    // check below can tell whether printing brought the form up.
    f->setFormStyle(FormStyle::Normal);
    f->hide();
    filter(f, "ZZ", "", "");
    dates(f, mon, fri);
    f->SpeedButton2Click();
    f->pre_bywks_dtl();
    ASSERT_EQ(printed(), 1);
    EXPECT_FALSE(f->isVisible());
    ASSERT_TRUE(frmcurrcal_sum);
    const QString t = lastText();
    EXPECT_TRUE(t.contains("Current Factory's Line work Calendar & CU% by Workshop")) << t.toStdString();
    // Z1's two lines over five days: 10 x 22 = 220, 10 x 20 = 200, 10 x 21 = 210 and 10 x 19.95 =
    // 199.5. The day count stays at 5, as days are not counted once per line.
    EXPECT_EQ(linesWith(t, {"Working Day(W) : 5", "220.0 200.0 210.0 -10.0 +10.0", "199.5", "95.00"}), 1)
        << t.toStdString();
    // No Sunday: blank count, zero figures, "--".
    EXPECT_EQ(linesWith(t, {"Sunday(S):", "0.0 0.0 0.0 0.0 0.0", "--"}), 2) << t.toStdString();
    EXPECT_EQ(linesWith(t, {"W/Ave:", "95.00"}), 1);
}

} // namespace
