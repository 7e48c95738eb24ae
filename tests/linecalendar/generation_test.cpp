// Line days made, rebuilt, copied and updated on the server, worked by hand.
#include "tests/linecalendar/linecal_fixture.h"

#include "masterdata/linecalendar/linedayrules.h"
#include "platform/data/connection.h"

namespace {
const QDate sun(2031, 3, 2);   // a Sunday; the week 2 to 8 March 2031 has no factory calendar
}

// Tests of the server procedures, without forms. Days are made with setCalendar(), altered with
// setDay() or addQn(), then put through the procedure under test and read back. The expected
// figures follow from the test shift's 8 + 8 + 4 sections and a reserve of 2.
class LineDayGenerationTest : public LineCalTest {
protected:
    void setCalendar(const QString& line, const QDate& from, const QDate& to)
    {
        run("execute procedure set_calendar(:x1,:x2,:x3)", {line, from, to});
    }
    // The assignments are pasted into the statement as SQL text, so a quote inside a value has to
    // be doubled by the caller, as in 'it''s'.
    void setDay(const QString& line, const QDate& d, const QString& assignments)
    {
        exec(QStringLiteral("update week52 set %1 where line='%2' and date1='%3'").arg(assignments, line, iso(d)));
    }
    void addQn(const QString& line, int seq, const QString& art, const QString& col, const QDate& start)
    {
        // %2 is used twice, for the sequence and for the order number: seq 3 gives 'SO3'. The last
        // call fills %3 to %6 in one go, with the colour before the style.
        exec(QStringLiteral("insert into tblshedule(pline,seq,sopno,ordline,acol,artno,yzh,cfksrq,cfwcrq) "
                            "values('%1',%2,'SO%2',1,'%3','%4',0,'%5','%6')")
                 .arg(line)
                 .arg(seq)
                 .arg(col, art, iso(start), iso(start.addDays(5))));
    }
};

TEST_F(LineDayGenerationTest, WeekWithoutFactoryCalendarTakesTheShift)
{
    // The line is given in lower case and the days are still stored under ZL01.
    setCalendar("zl01", sun, sun.addDays(6));
    const QList<QVariantMap> w = days("ZL01", sun, sun.addDays(6));
    ASSERT_EQ(w.size(), 7);
    EXPECT_EQ(days("ZL02", sun, sun.addDays(6)).size(), 0);   // only the line given
    // Sunday rests with no sections
    EXPECT_EQ(str(w[0], "wday"), "S");
    for (const char* c : {"sectt", "sectt1", "sectc", "osect", "secto", "csect", "ttl", "arr_ky"})
        EXPECT_EQ(num(w[0], c), 0) << c;
    for (int i = 1; i < 7; ++i) {
        const QVariantMap& m = w[i];
        SCOPED_TRACE(str(m, "date1").toStdString());
        EXPECT_EQ(str(m, "wday"), "W");
        // N1: 2 x (4.25 h - 0.25 h rest) = 8 sections; N2 8; OT1+2 2 x 2 h = 4; CsT 2
        EXPECT_EQ(num(m, "sectt"), 8);
        EXPECT_EQ(num(m, "sectt1"), 8);
        EXPECT_EQ(num(m, "sectc"), 4);
        EXPECT_EQ(num(m, "osect"), 2);
        EXPECT_EQ(num(m, "secto"), 20);
        EXPECT_EQ(num(m, "csect"), 22);   // N + CsT
        // No losses are entered yet, so the net total equals the full 22 sections.
        EXPECT_EQ(num(m, "ttl"), 22);
        EXPECT_EQ(num(m, "arr_ky"), 20);  // plannable: CsT is a reserve
        EXPECT_EQ(num(m, "def_ky"), 20);
        EXPECT_EQ(num(m, "dcu"), 0);
        EXPECT_EQ(m.value("wkno").toInt(), linecal::calcweekno(m.value("date1").toDate()));
        EXPECT_EQ(str(m, "tplant"), "ZZ");
        EXPECT_EQ(str(m, "tshop"), "Z1");
        EXPECT_EQ(m.value("lactive").toInt(), 1);
        EXPECT_EQ(str(m, "sftc"), "Z1");
        EXPECT_EQ(str(m, "shft"), "D");
        // An unset optimum and headcount stay null and are not written as 0, which would count as
        // an entered value.
        EXPECT_TRUE(m.value("ottl").isNull());
        EXPECT_TRUE(m.value("workero").isNull());
        EXPECT_EQ(str(m, "flag"), "");
    }
}

TEST_F(LineDayGenerationTest, FactoryCalendarDaysGiveTypeWeekAndSections)
{
    // The week of 9 to 15 March. Saturday gets no entry on purpose and falls back to the shift and
    // the computed week number.
    const QDate s = sun.addDays(7);
    factoryDay(s, "RDF", 0, 0, 0, 0, 77);
    factoryDay(s.addDays(1), "WD", 8, 8, 4, 0, 77);
    factoryDay(s.addDays(2), "WD", 0, 0, 0, 0, 77);   // no sections: the shift's
    factoryDay(s.addDays(3), "H", 8, 8, 0, 0, 77);    // a holiday keeps no sections
    // A rest day keeps no sections even when the factory calendar gives it some, here 8.
    factoryDay(s.addDays(4), "RDS", 8, 0, 0, 0, 77);
    // One figure above 0 is enough for the entry to count. Its zeros are then taken as they are,
    // so N2 and overtime stay 0 and are not filled from the shift.
    factoryDay(s.addDays(5), "WD", 8, 0, 0, 3, 77);
    addLine("ZL09", "Z1", "ZZ", 0);                     // inactive: no days
    setCalendar("", s, s.addDays(6));
    const QList<QVariantMap> w = days("ZL01", s, s.addDays(6));
    ASSERT_EQ(w.size(), 7);
    struct E { const char* wday; double n1, n2, ot, cst; int wk; };
    const E e[7] = {{"S", 0, 0, 0, 0, 77}, {"W", 8, 8, 4, 0, 77}, {"W", 8, 8, 4, 2, 77}, {"H", 0, 0, 0, 0, 77},
                    {"S", 0, 0, 0, 0, 77}, {"W", 8, 0, 0, 3, 77}, {"W", 8, 8, 4, 2, linecal::calcweekno(s.addDays(6))}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(str(w[i], "wday"), e[i].wday);
        EXPECT_EQ(num(w[i], "sectt"), e[i].n1);
        EXPECT_EQ(num(w[i], "sectt1"), e[i].n2);
        EXPECT_EQ(num(w[i], "sectc"), e[i].ot);
        EXPECT_EQ(num(w[i], "osect"), e[i].cst);
        // For the day with 8, 0, 0 and 3 this is 11; for a day taken from the shift it is 22.
        EXPECT_EQ(num(w[i], "csect"), e[i].n1 + e[i].n2 + e[i].ot + e[i].cst);
        EXPECT_EQ(w[i].value("wkno").toInt(), e[i].wk);
    }
    EXPECT_EQ(days("ZL03", s, s.addDays(6)).size(), 7);
    EXPECT_EQ(days("ZL09", s, s.addDays(6)).size(), 0);
}

TEST_F(LineDayGenerationTest, TheMonthsOptionWins)
{
    // The two days lie on either side of the month's end and are made by one call, so the option
    // has to be looked up for each day and not once for the period.
    const QDate apr(2031, 4, 1), mar(2031, 3, 31);
    factoryDay(mar, "WD", 8, 8, 4, 0, 14);
    factoryDay(apr, "WD", 8, 8, 4, 0, 14);
    factoryDay(mar, "WD", 10, 10, 0, 0, 14, 2);
    factoryDay(apr, "WD", 10, 10, 0, 0, 14, 2);
    exec("insert into tbl_cap_optc(tplant,yr,m1,opt_c) values('ZZ',2031,4,2)");
    setCalendar("ZL01", mar, apr);
    EXPECT_EQ(num(day("ZL01", mar), "sectt"), 8);    // March: option 1
    EXPECT_EQ(num(day("ZL01", apr), "sectt"), 10);   // April: the month's option 2
    // The whole entry of option 2 is used, so overtime is 0 and not the 4 of option 1.
    EXPECT_EQ(num(day("ZL01", apr), "sectc"), 0);
}

// A day that exists is left as it is, even where its figures disagree with the shift. Only a
// workshop that no longer matches the line is brought up to date.
TEST_F(LineDayGenerationTest, SetCalendarTwiceChangesNothingAndKeepsExistingRows)
{
    const QDate d = sun.addDays(2);
    exec(QStringLiteral("insert into week52(line,date1,wkno,tplant,tshop,lactive,sectt,ottl,lmemo,flag) "
                        "values('ZL01','%1',99,'ZZ','Z1',1,1.5,5,'keep','x')").arg(iso(d)));
    exec(QStringLiteral("insert into week52(line,date1,wkno,tplant,tshop,lactive,sectt) "
                        "values('ZL02','%1',99,'ZZ','OLD',1,3)").arg(iso(d)));
    const QVariantMap kept = day("ZL01", d);
    // This copy is turned into the expected row by changing the workshop alone, so a change in
    // another column read by day() fails the comparison.
    QVariantMap moved = day("ZL02", d);
    setCalendar("", sun, sun.addDays(6));
    EXPECT_EQ(day("ZL01", d), kept);
    moved["tshop"] = "Z1";   // the line's workshop, nothing else
    EXPECT_EQ(day("ZL02", d), moved);
    QList<QVariantMap> first;
    for (const char* l : {"ZL01", "ZL02", "ZL03"})
        first << days(l, sun, sun.addDays(6));
    // Appending a list to a list adds its items, so this counts the days: 3 lines x 7 days.
    EXPECT_EQ(first.size(), 21);
    setCalendar("", sun, sun.addDays(6));
    QList<QVariantMap> second;
    for (const char* l : {"ZL01", "ZL02", "ZL03"})
        second << days(l, sun, sun.addDays(6));
    EXPECT_EQ(second, first);
}

// A rebuild resets the day type and the sections to the standard but keeps what was entered by
// hand: optimum, headcount, losses, non-production and notes. The derived columns are then worked
// out again from both.
TEST_F(LineDayGenerationTest, StandardCalendarKeepsBoundsLossesAndNotes)
{
    const QDate d = sun.addDays(3);
    setCalendar("ZL01", sun, sun.addDays(6));
    setDay("ZL01", d, "sectt=3,ottl=30,workero=18,a2=1,e2=0.5,arr_kh1=1,def_kh1=1,lmemo='it''s',emarks='note',wday='H'");
    exec(QStringLiteral("delete from week52 where line='ZL01' and date1='%1'").arg(iso(d.addDays(1))));
    // the server method of the application server, as the calendar windows call it
    QDate from = sun, to = sun.addDays(6);
    defaultRemoteConnection()->AppServer().call("setstandardcalendar", {from, to});
    const QVariantMap m = day("ZL01", d);
    EXPECT_EQ(str(m, "wday"), "W");
    EXPECT_EQ(num(m, "sectt"), 8);
    EXPECT_EQ(num(m, "ottl"), 30);
    EXPECT_EQ(num(m, "workero"), 18);
    EXPECT_EQ(num(m, "a2"), 1);
    EXPECT_EQ(num(m, "e2"), 0.5);
    EXPECT_EQ(num(m, "arr_kh1"), 1);
    EXPECT_EQ(num(m, "def_kh1"), 1);
    EXPECT_EQ(str(m, "lmemo"), "it's");
    EXPECT_EQ(str(m, "emarks"), "note");
    // recomputed: N 20, CsT 2
    EXPECT_EQ(num(m, "csect"), 22);
    // 20 sections less the 1 of planned non-production. The default beside it comes to the same
    // figure from def_kh1.
    EXPECT_EQ(num(m, "arr_ky"), 19);
    EXPECT_EQ(num(m, "def_ky"), 19);
    // 22 less the losses a2 = 1 and e2 = 0.5. Both reduce the total, but a2 is named in flag and
    // e2 in cur_khe.
    EXPECT_EQ(num(m, "ttl"), 20.5);
    EXPECT_EQ(str(m, "flag"), "2a(1.0)");
    EXPECT_EQ(str(m, "cur_khe"), "3.1a(0.5)");
    // 22 sections against 18 is about 22.2 percent above.
    EXPECT_NEAR(num(m, "workert"), 22.0 * 100 / 18 - 100, 1e-9);
    // The day's 22 sections less the entered optimum of 30.
    EXPECT_EQ(num(m, "diff1"), -8);
    // the missing day is made again
    EXPECT_EQ(num(day("ZL01", d.addDays(1)), "secto"), 20);
}

// Made, remade and rebuilt standard days come out alike: a day made by
// set_calendar, the same day rebuilt, and a deleted day made again by the
// rebuild, on two lines of one workshop and shift, day by day.
TEST_F(LineDayGenerationTest, MadeRebuiltAndRemadeDaysAgree)
{
    const QDate from = sun, to = sun.addDays(6);
    setCalendar("ZL01", from, to);
    setCalendar("ZL02", from, to);
    // Taken before the rebuild, as the picture of a freshly made week that both lines are compared
    // with.
    const QList<QVariantMap> made = days("ZL02", from, to);
    ASSERT_EQ(made.size(), 7);
    exec(QStringLiteral("delete from week52 where line='ZL01' and date1='%1'").arg(iso(sun.addDays(2))));
    defaultRemoteConnection()->AppServer().call("setstandardcalendar", {from, to});
    EXPECT_EQ(days("ZL02", from, to), made);
    const QList<QVariantMap> rebuilt = days("ZL01", from, to);
    ASSERT_EQ(rebuilt.size(), 7);
    for (int i = 0; i < 7; ++i) {
        QVariantMap a = rebuilt[i], b = made[i];
        // The line code is the one column that has to differ between the two lines; everything
        // else is compared.
        a.remove("line");
        b.remove("line");
        EXPECT_EQ(a, b) << iso(from.addDays(i)).toStdString();
    }
}

TEST_F(LineDayGenerationTest, CopyCarriesEnteredColumnsNotActuals)
{
    const QDate d = sun.addDays(1);
    setCalendar("", sun, sun.addDays(6));
    // The source gets entered columns, losses and notes alike, so the test can tell which groups
    // the copy carries over and which it leaves behind.
    setDay("ZL01", d, "sectt=5,ottl=12,workero=9,wday='H',shft='N',def_kh1=1,arr_kh2=2,arr_cst=1,a2=3,e2=1,"
                      "lmemo='src',emarks='src'");
    setDay("ZL02", d, "a2=0.5,lmemo='dst'");
    exec(QStringLiteral("delete from week52 where line='ZL02' and date1='%1'").arg(iso(d.addDays(1))));
    // The arguments are source line, target line, from and to. The source is in lower case and
    // must still be found.
    run("execute procedure sp_updwk52_cpyline(:x1,:x2,:x3,:x4)", {"zl01", "ZL02", d, d.addDays(1)});
    const QVariantMap m = day("ZL02", d);
    EXPECT_EQ(num(m, "sectt"), 5);
    EXPECT_EQ(num(m, "ottl"), 12);
    EXPECT_EQ(num(m, "workero"), 9);
    EXPECT_EQ(str(m, "wday"), "H");
    EXPECT_EQ(str(m, "shft"), "N");
    EXPECT_EQ(num(m, "def_kh1"), 1);
    EXPECT_EQ(num(m, "arr_kh2"), 2);
    EXPECT_EQ(num(m, "arr_cst"), 1);
    EXPECT_EQ(num(m, "a2"), 0.5);   // actuals and notes stay the target's
    EXPECT_EQ(num(m, "e2"), 0);
    EXPECT_EQ(str(m, "lmemo"), "dst");
    EXPECT_EQ(str(m, "emarks"), "");
    EXPECT_EQ(num(m, "def_ky"), 16);   // 5 + 8 + 4 - 1
    EXPECT_EQ(num(m, "arr_ky"), 16);   // 17 - 2 + 1
    // The text follows from the target's own a2 of 0.5, not from the source's 3.
    EXPECT_EQ(str(m, "flag"), "2a(0.5)");
    EXPECT_EQ(num(day("ZL02", d.addDays(1)), "sectt"), 8);   // made, then copied
    EXPECT_EQ(num(day("ZL03", d), "sectt"), 8);              // other lines untouched
}

TEST_F(LineDayGenerationTest, OptionTouchesOnlyTheChosenWorkshop)
{
    const QDate d = sun.addDays(1);
    setCalendar("", sun, sun.addDays(6));
    // Option 2 is entered after the days were made, so they still hold the shift's figures until
    // the procedure applies it.
    for (int i = 1; i < 6; ++i)
        factoryDay(sun.addDays(i), "WD", 9, 9, 0, 0, 10, 2);
    run("execute procedure sp_updwk52_optc(:x1,:x2,:x3,:x4,:x5,:x6)", {"ZZ", "Z2", "", sun, sun.addDays(6), "x"});
    EXPECT_EQ(num(day("ZL03", d), "sectt"), 8);   // not an option: nothing
    run("execute procedure sp_updwk52_optc(:x1,:x2,:x3,:x4,:x5,:x6)", {"ZZ", "Z2", "", sun, sun.addDays(6), "2"});
    EXPECT_EQ(num(day("ZL03", d), "sectt"), 9);
    EXPECT_EQ(num(day("ZL03", d), "sectc"), 0);
    // 9 + 9 with neither overtime nor reserve, where the shift had given 22.
    EXPECT_EQ(num(day("ZL03", d), "csect"), 18);
    EXPECT_EQ(num(day("ZL01", d), "sectt"), 8);
    EXPECT_EQ(num(day("ZL02", d), "sectt"), 8);
}

TEST_F(LineDayGenerationTest, ModifyCalendarTakesTheQnsOfTheDay)
{
    const QDate d = sun.addDays(1);
    setCalendar("", sun, sun.addDays(6));
    exec(QStringLiteral("insert into qn_calendar(pline,seq,dt1,a2,c2) values('ZL01',1,'%1',1,2)").arg(iso(d)));
    exec(QStringLiteral("insert into qn_calendar(pline,seq,dt1,a2) values('ZL01',2,'%1',0.5)").arg(iso(d)));
    exec(QStringLiteral("insert into line_shjs(pline,seq,dseq,flag,dt1,psect,ceot) values('ZL01',1,1,'0','%1',10,1)").arg(iso(d)));
    exec(QStringLiteral("insert into line_shjs(pline,seq,dseq,flag,dt1,psect,ceot) values('ZL01',2,1,'0','%1',7,0.5)").arg(iso(d)));
    // This row has flag '1' and must be left out. Counted in, it would raise the planned sections
    // from 17 to 22 and workerc from 1.5 to 5.5.
    exec(QStringLiteral("insert into line_shjs(pline,seq,dseq,flag,dt1,psect,ceot) values('ZL01',3,1,'1','%1',5,4)").arg(iso(d)));
    run("execute procedure sp_qnupdateweek52_fty('ZZ',:x1,:x2)", {d, d.addDays(1)});
    const QVariantMap m = day("ZL01", d);
    // Two QNs on the same day are added up: 1 + 0.5.
    EXPECT_EQ(num(m, "a2"), 1.5);
    EXPECT_EQ(num(m, "c2"), 2);
    EXPECT_EQ(num(m, "asect"), 3);     // PS 20, live rows plan 17
    EXPECT_EQ(num(m, "workerc"), 1.5);
    EXPECT_EQ(num(m, "lsect"), 3.5);
    // 22 less the 3.5 lost sections. The planning gap of 3 in asect does not lower the total.
    EXPECT_EQ(num(m, "ttl"), 18.5);
    EXPECT_EQ(str(m, "flag"), "2a(1.5),2c(2.0)");
    EXPECT_EQ(num(day("ZL01", d.addDays(1)), "asect"), 20);   // no QN planned: the whole day is a gap
    EXPECT_EQ(num(day("ZL01", d.addDays(2)), "a2"), 0);
}

TEST_F(LineDayGenerationTest, PlannedNonProductionFromDefaultsAndStarts)
{
    const QDate d = sun.addDays(2);
    setCalendar("", sun, sun.addDays(6));
    setDay("ZL01", d, "def_kh1=1");
    // The default is not copied here, because the day already has a planned figure, even though it
    // stands in another column.
    setDay("ZL02", d, "def_kh1=1,arr_cl=0.5");   // a plan of its own stays
    run("execute procedure sp_lwcalendar_arr(:x1,:x2,:x3)", {"ZZ", d, d});
    EXPECT_EQ(num(day("ZL01", d), "arr_kh1"), 1);
    // 20 plannable sections less the 1 taken over from the default.
    EXPECT_EQ(num(day("ZL01", d), "arr_ky"), 19);
    EXPECT_EQ(str(day("ZL01", d), "arr_khe"), "3.1a(1.0)");
    EXPECT_EQ(num(day("ZL02", d), "arr_kh1"), 0);
    EXPECT_EQ(num(day("ZL02", d), "arr_cl"), 0.5);

    // This order starts on 1 March, a day before the period asked for, and supplies the style that
    // the next start is compared with.
    addQn("ZL03", 1, "STYLE-A", "01", d.addDays(-3));
    addQn("ZL03", 2, "STYLE-B", "01", d);             // a style change
    addQn("ZL03", 3, "STYLE-B", "01", d.addDays(1));  // same style and colour: no linkage
    addQn("ZL03", 4, "STYLE-B", "02", d.addDays(2));  // a colour change
    run("execute procedure sp_merovan_lwcalendar_arr(:x1,:x2,:x3)", {"ZZ", sun, sun.addDays(6)});
    EXPECT_EQ(num(day("ZL03", d), "arr_lk"), 1);
    // The linkage section comes off the plannable time: 20 - 1.
    EXPECT_EQ(num(day("ZL03", d), "arr_ky"), 19);
    EXPECT_EQ(num(day("ZL03", d.addDays(1)), "arr_lk"), 0);
    EXPECT_EQ(num(day("ZL03", d.addDays(2)), "arr_lk"), 1);
    // The second procedure covers the same plant and dates and must leave the plan made by the
    // first one in place.
    EXPECT_EQ(num(day("ZL01", d), "arr_kh1"), 1);
}

// The day's CU as default (pcu, read by the adjusted calendar) is written with
// the day's other CU figures: net x 100 over the default total.
TEST_F(LineCalTest, DayProceduresWriteTheCuAsDefault)
{
    // This sun is the Sunday that ends the week, 9 March, and hides the file's constant of the
    // same name, which is 2 March.
    const QDate mon(2031, 3, 3), sun(2031, 3, 9);
    exec(QStringLiteral("execute procedure set_calendar('ZL01', '%1', '%2')").arg(mon.toString(Qt::ISODate), sun.toString(Qt::ISODate)));
    auto pcu = [&](const QDate& d) {
        // The raw value is returned, so a null can be told apart from a stored 0.
        return scalar(QStringLiteral("select pcu from week52 where line='ZL01' and date1='%1'").arg(d.toString(Qt::ISODate)));
    };
    // Nothing is lost yet: 22 x 100 / 22.
    EXPECT_DOUBLE_EQ(pcu(mon).toDouble(), 100.0);
    EXPECT_FALSE(pcu(sun).isNull());
    // Sunday's default total is 0, so there is nothing to divide by, and the figure is stored as 0
    // and not left null.
    EXPECT_DOUBLE_EQ(pcu(sun).toDouble(), 0.0);
    // 2.2 of the 22 sections lost waiting for cut pieces
    exec(QStringLiteral("update week52 set a2=2.2 where line='ZL01' and date1='%1'").arg(mon.toString(Qt::ISODate)));
    // The loss was written directly to the table, so the derived columns are recomputed by an
    // explicit call.
    exec(QStringLiteral("execute procedure sp_week52_recalc('ZL01', '%1')").arg(mon.toString(Qt::ISODate)));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select csect from week52 where line='ZL01' and date1='%1'").arg(mon.toString(Qt::ISODate))).toDouble(), 22.0);
    // (22 - 2.2) x 100 / 22 = 90. The tolerance is there because 2.2 has no exact binary form.
    EXPECT_NEAR(pcu(mon).toDouble(), 90.0, 1e-9);
    // the factory-calendar option rebuilds the days and their CU
    exec(QStringLiteral("execute procedure sp_updwk52_optc('ZZ', '', 'ZL01', '%1', '%2', '1')").arg(mon.toString(Qt::ISODate), sun.toString(Qt::ISODate)));
    // The entered loss survives the rebuild, so the figure stays at 90 and does not go back to
    // 100.
    EXPECT_NEAR(pcu(mon).toDouble(), 90.0, 1e-9);
    EXPECT_EQ(scalar("select count(*) from week52 where line='ZL01' and pcu is null").toInt(), 0);
}
