// The QN ledger sheet's print, driven by the Preview button and read back from
// the PDF: the day lines and their projections, the live days' gross sections,
// the projected end, the next day's goal and the tracking record; the
// procedures behind them against their cases; the tracking codes and events.
#include "tests/ledger/sheetfixture.h"

#include "tests/common/pdftext.h"

#include "achievement/sheet/qntracking.h"
#include "achievement/sheet/sheetprint.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace ledger_sheetprint_tests {
using namespace sheettest;

class SheetPrintTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Report::setRedirectFolder(pdfs.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        SheetTest::TearDown();
    }
    // Preview clicked on the open sheet; the PDF's text, blanks squeezed.
    QString preview(Tfrmzktd* f)
    {
        QApplication::setActiveWindow(f);
        click(f->BitBtn2);
        UiTestUtil::flushEvents();
        const QStringList files = Report::redirectedFiles();
        if (files.isEmpty()) return QString();
        pdftext::keepCopy(files.last());
        return pdftext::text(files.last());
    }
    static QString squeeze(QString s) { return s.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")); }
    QTemporaryDir pdfs;
};

// Days of a fortnight ago and on: day(1) is thirteen days before today.
QDate day(int k) { return QDate::currentDate().addDays(-14 + k); }

TEST_F(SheetPrintTest, PrintsTheDaysTheLiveGrossSectionsAndTheProjectedEnd)
{
    addQn(kLine, 1, 1000, 80);
    run("update tblshedule set jxjs = 20, j2_job = 'W1', rwo = 'R1', fccs = 'F1', qrxc = 0, flag5 = '', "
        "cfksrq = null, cfwcrq = null where pline = 'TL1' and seq = 1");
    // Two live days (psect 20, 20 / csect 18, 19; 300 pieces each) and a cancelled one.
    addRow(1, 1, mar(1), {{"psect", 20}, {"csect", 18}, {"pqty", 500}, {"aqty", 300}, {"diff", 300}, {"eff1", 75},
                          {"sjrs", 22}, {"lstr", 20}, {"sjyc", 21}, {"trs", 20}});
    addRow(1, 2, mar(2), {{"psect", 20}, {"csect", 19}, {"pqty", 500.5}, {"aqty", 299.5}, {"diff", 300}, {"eff1", 75}});
    run("insert into line_shjs (pline, seq, dseq, flag, dt1, date1, psect, csect) "
        "values ('TL1', 1, 3, '1', :x1, :x1, 20, 0)", {mar(4)});
    Tfrmzktd* f = open("");
    ASSERT_TRUE(f);
    const QString text = squeeze(preview(f));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains("Talvex ---- QN Goal Achievement Indicator(Sewing Workshop) - Ledger Sheet")) << text.toStdString();
    EXPECT_TRUE(text.contains("-Test"));
    // live days only: 40 default and 37 net sections
    EXPECT_TRUE(text.contains("Past Gross Sect Hr Diff: 3.0 (40.0-37.0)")) << text.toStdString();
    // 1000 - 600 = 400 pieces, 20 a section at 80 %: 25 sections from Mar 3 (holiday), Mar 4 (20), Mar 5 (5)
    EXPECT_TRUE(text.contains("c 5.0 / 2027/03/05")) << text.toStdString();
    // not confirmed: the planned quantity of the QN
    EXPECT_TRUE(text.contains("QN Qty = pcs (picked and cfmd)"));
    EXPECT_TRUE(text.contains("QN Qty = 1,000 pcs (planned) Clr Code = 01"));
    EXPECT_TRUE(text.contains("Ex-Fty Date - Locked Diff: --"));
    EXPECT_TRUE(text.contains("Sewing CT (Working Days): --"));
    // day 1: Diff 500 - 300 = 200; WF diff 2.00; day 2: 500.5 and 299.5 both round to even: 500 - 300
    const QStringList lines = text.split(QLatin1Char('\n'));
    auto lineOf = [&](const char* start) {
        for (const QString& l : lines)
            if (l.trimmed().startsWith(QLatin1String(start))) return l;
        return QString();
    };
    EXPECT_TRUE(lineOf("27/03/01").contains(" 200 ")) << lineOf("27/03/01").toStdString();
    EXPECT_TRUE(lineOf("27/03/01").contains(" 2.00 "));
    EXPECT_TRUE(lineOf("27/03/02").contains(" 200 ")) << lineOf("27/03/02").toStdString();
    EXPECT_FALSE(text.contains("27/03/04"));   // the cancelled day is not on the sheet
}

// A QN typed only in 850 sections, printed in 850 mode: the W/Ave line, both
// "As at" texts, the past gross sections and the sub-total differences read
// the 850 columns (the 915 ones are empty and would print 0.00).
TEST_F(SheetPrintTest, EightFiftySheetReadsTheEightFiftyColumns)
{
    addQn(kLine, 1, 1000, 80);
    run("update tblshedule set jxjs = 20, j2_job = 'W1', rwo = 'R1', fccs = 'F1', qrxc = 0, flag5 = '', "
        "cfksrq = null, cfwcrq = null where pline = 'TL1' and seq = 1");
    // 850 only: csect_sp 16 and 4, outputs 270 and 80 (diff_sp 280 with 10 chased on day 2); plan 300 a day.
    addRow(1, 1, mar(1), {{"psect", 20}, {"csect_sp", 16}, {"pqty", 300}, {"aqty_sp", 270}, {"diff_sp", 270},
                          {"eff1", 75}, {"eff2_sp", 84.375}, {"sjrs", 22}, {"lstr", 20}, {"sjyc", 21}, {"trs", 20}});
    addRow(1, 2, mar(2), {{"psect", 20}, {"csect_sp", 4}, {"pqty", 300}, {"aqty_sp", 80}, {"aqty1_sp", 10},
                          {"diff_sp", 90}, {"eff1", 85}, {"eff2_sp", 100}, {"sjrs", 27}, {"lstr", 25}, {"sjyc", 26},
                          {"trs", 25}});
    // A day with 915 sections only counts in no 850 figure.
    addRow(1, 3, mar(3), {{"psect", 20}, {"csect", 12}, {"pqty", 300}, {"aqty", 250}, {"diff", 250}, {"eff1", 99}});
    Tfrmzktd* f = open("SPE");
    ASSERT_TRUE(f);
    const QString text = squeeze(preview(f));
    ASSERT_FALSE(text.isEmpty());
    // gross: the 40 default sections of the two days with 850 sections less their 16 + 4 net
    EXPECT_TRUE(text.contains("Past Gross Sect Hr Diff: 20.0 (40.0-20.0)")) << text.toStdString();
    // the last day with 850 sections, twice
    EXPECT_EQ(text.count("As at 2027/03/02"), 2);
    // W/Ave weighted by csect_sp: eff1 (75x16 + 85x4) / 20 = 77.00, eff2_sp (84.375x16 + 100x4) / 20 = 87.50,
    // WF diff (2x16 + 2x4) / 20 = 2.00
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString wave;
    for (const QString& l : lines)
        if (l.trimmed().startsWith(QLatin1String("W/Ave"))) wave = l;
    EXPECT_TRUE(wave.contains(" 77.00 ")) << wave.toStdString();
    EXPECT_TRUE(wave.contains(" 87.50")) << wave.toStdString();
    EXPECT_TRUE(wave.contains(" 2.00 ")) << wave.toStdString();
    // sub-total differences: plan 600 of the 850 days less 350 output, less 360 with the chase-back
    QString sub;
    for (const QString& l : lines)
        if (l.contains(QLatin1String(" 250 ")) && l.contains(QLatin1String(" 240 "))) sub = l;
    EXPECT_FALSE(sub.isEmpty()) << text.toStdString();
}

TEST_F(SheetPrintTest, PrintsTheNextDaysGoalAndTheTrackingRecord)
{
    // QN 1: sewn on days 6 to 10, picked on days 1, 3 and T1 on 2, 5 (complete), T2 on 9 to 11
    addQn(kLine, 1, 1000, 80);
    run("update tblshedule set jxjs = 20, flag4 = 'EF' where pline = 'TL1' and seq = 1");
    for (int k = 6; k <= 10; ++k) addRow(1, k - 5, day(k), {{"psect", 20}, {"csect", 20}, {"pqty", 300}, {"diff", 300}});
    run("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty, tqty, cmp, cmp1, "
        "tdt1, tdt2, ttd1, ttd2, pdt1, pdt2, pdt3) values ('TL1', 1, 'CUS1P1', 1, 'W1', 'R1', '01', 1, 100, 100, 1, 1, "
        ":x1, :x2, :x3, :x4, :x5, :x6, :x7)",
        {day(1), day(3), day(2), day(5), day(9), day(10), day(11)});
    // QN 2: yesterday's accumulated behind sections 2.5; tomorrow's default output 320
    addQn(kLine, 2, 1000, 80);
    addRow(2, 1, QDate::currentDate().addDays(-1), {{"zycbx_lj_sp", 2.5}, {"pqty", 300}});
    addRow(2, 2, QDate::currentDate().addDays(1), {{"pqty", 320}, {"xjs", 20}, {"eff1", 80}});

    Tfrmzktd* f = open("SPE", 1);
    ASSERT_TRUE(f);
    QString text = squeeze(preview(f));
    ASSERT_FALSE(text.isEmpty());
    auto ymd = [](int k) { return day(k).toString(QStringLiteral("yy/MM/dd")); };
    EXPECT_TRUE(text.contains("FLAG CODE: EF"));
    EXPECT_TRUE(text.contains("Flow 1: " + ymd(1) + " b " + ymd(5) + " E")) << text.toStdString();
    EXPECT_TRUE(text.contains("Flow 2: " + ymd(6) + " f " + ymd(10) + " G")) << text.toStdString();

    f = open("SPE", 2);
    ASSERT_TRUE(f);
    text = squeeze(preview(f));
    EXPECT_TRUE(text.contains("Def O/P (GA) : 320.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("aDef O/P (GC) :360.00") || text.contains("aDef O/P (GC) : 360.00"));
    EXPECT_TRUE(text.contains("aDef Used Chase Time Sect Hr : 2.50 (80.00 %)"));
    // one stamp per print: one next-day row per print and one set of events
    EXPECT_EQ(value("select count(*) from tbl_zoda_gai where tm = :x1", {f->print->lastStamp()}).toInt(), 1);
    EXPECT_EQ(value("select count(distinct tm) from tbl_qntrack where seq = 1").toInt(), 1);
}

TEST_F(SheetPrintTest, TrackingCodesOfTheFlagCode)
{
    struct Case {
        const char* flag4;
        const char* codes;   // picked t1 sewn t2
    };
    for (const Case& c : {Case{"Ef", "B E f -"}, Case{"bG", "b - F G"}, Case{"Af", "- - - -"}, Case{"", "- - - -"},
                          Case{"DX", "B D - -"}, Case{"dg", "b d f g"}, Case{"EH", "B E F H"}}) {
        const TrackingCodes t = TrackingCodesOf(QString::fromLatin1(c.flag4));
        QStringList got;
        for (const QString& s : {t.picked, t.t1, t.sewn, t.t2}) got << (s.isEmpty() ? QStringLiteral("-") : s);
        EXPECT_EQ(got.join(' '), c.codes) << c.flag4;
    }
}

TEST_F(SheetPrintTest, TrackingEventsOfEachCase)
{
    addQn(kLine, 1, 1000, 80);
    for (int k = 6; k <= 8; ++k) addRow(1, k - 5, day(k), {{"psect", 20}});
    struct Case {
        const char* name;
        const char* flag4;
        int cmp, cmp1;
        int p1, p2, t1, t2;   // picked and T1 rounds (days)
        const char* flow1;
        const char* flow2;
    };
    const Case cases[] = {
        // picking open: each stage's first day with its code
        {"A", "EF", 0, 0, 1, 3, 2, 5, "<1> B <2> E", "<6> F"},
        // T1 open, picking ended after T1 began: d on T1's first day, the T1 code on picking's last
        {"B", "EF", 1, 0, 1, 3, 2, 5, "<1> b <3> E", "<6> F"},
        // both complete, T1 after picking: D on T1's first day, the T1 code on T1's last day; sewing
        // ended after T2's (empty) start: G on sewing's last day
        {"C", "EF", 1, 1, 1, 2, 3, 5, "<1> b <5> E", "<6> f <8> G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("delete from tbl_lwo");
        run("update tblshedule set flag4 = :x1 where pline = 'TL1' and seq = 1", {QString::fromLatin1(c.flag4)});
        run("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty, cmp, cmp1, tdt1, tdt2, "
            "ttd1, ttd2) values ('TL1', 1, 'CUS1P1', 1, 'W1', 'R1', '01', 1, 100, :x1, :x2, :x3, :x4, :x5, :x6)",
            {c.cmp, c.cmp1, day(c.p1), day(c.p2), day(c.t1), day(c.t2)});
        ClientDataSet q;
        const QString text = QnTrackingText(q, QStringLiteral("TL1"), 1, QDateTime::currentDateTime());
        QString want1 = QString::fromLatin1(c.flow1), want2 = QString::fromLatin1(c.flow2);
        for (int k = 1; k <= 11; ++k) {
            want1.replace(QStringLiteral("<%1>").arg(k), day(k).toString(QStringLiteral("yy/MM/dd")));
            want2.replace(QStringLiteral("<%1>").arg(k), day(k).toString(QStringLiteral("yy/MM/dd")));
        }
        want1.replace(QStringLiteral(" ") + day(1).toString(QStringLiteral("yy")), QStringLiteral("     ") + day(1).toString(QStringLiteral("yy")));
        want2.replace(QStringLiteral(" ") + day(1).toString(QStringLiteral("yy")), QStringLiteral("     ") + day(1).toString(QStringLiteral("yy")));
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nFlow 1:  ") + want1 + QStringLiteral(" \r\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nFlow 2:  ") + want2 + QStringLiteral(" \r\n"))) << text.toStdString();
    }
}

TEST_F(SheetPrintTest, ProceduresOfTheSheetFollowTheirCases)
{
    addQn(kLine, 1, 1000, 80);
    run("update tblshedule set jxjs = 20 where pline = 'TL1' and seq = 1");
    addRow(1, 1, mar(1), {{"diff", 300}, {"pqty", 400}, {"eff1", 75}, {"zycbx_lj", 1.5}});
    addRow(1, 2, mar(2), {{"diff", 300}, {"pqty", 410}, {"eff1", 78}, {"zycbx_lj_sp", -1}});
    addRow(1, 3, mar(4), {{"pqty", 320}, {"xjs", 20}, {"eff1", 80}});
    run("insert into line_shjs (pline, seq, dseq, flag, dt1, diff) values ('TL1', 1, 9, '1', :x1, 500)", {mar(2)});
    struct Projected {
        QDate d;
        const char* expect;   // o_pqty o_eff o_enddt o_endtm
    };
    // R = (1000 - 600) / 20 x 100 / 80 = 25 sections from Mar 3: Mar 4 (20) and Mar 5 (5); as at Mar 1, 43.75
    // from Mar 2: Mar 2 (20), Mar 4 (20), Mar 5 (3.75)
    for (const Projected& c : {Projected{mar(2), "410 78 2027-03-05 5"}, Projected{mar(1), "400 75 2027-03-05 3.75"}}) {
        ClientDataSet q;
        q.OpenWith("select * from sp_gai_projected_1('TL1', 1, :x1)", {c.d});
        ASSERT_FALSE(q.IsEmpty());
        EXPECT_EQ(QStringList({q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString(), q.Fields(3)->AsString()}).join(' '),
                  c.expect);
    }
    EXPECT_EQ(value("select count(*) from sp_gai_projected_1('NOPE', 1, current_date)").toInt(), 0);
    // done QN: finishes on the day itself
    run("update tblshedule set scqty = 500 where pline = 'TL1' and seq = 1");
    EXPECT_EQ(value("select o_enddt || ' ' || o_endtm from sp_gai_projected_1('TL1', 1, :x1)", {mar(2)}).toString(), "2027-03-02 0.000000000000000");

    // Next-day goal: the first live day after the stamp's date; B from the latest row up to that date (never below 0).
    struct Next {
        QDateTime tm;
        const char* expect;   // dt pqty aqty1 ct2 eff1, or empty: no row
    };
    for (const Next& c : {Next{QDateTime(mar(1), QTime(9, 0)), "2027-03-02 410 410 1.5 78"},
                          Next{QDateTime(mar(2), QTime(9, 0)), "2027-03-04 320 320 0 80"},
                          Next{QDateTime(mar(4), QTime(9, 0)), ""}}) {
        run("execute procedure sp_gennextga('TL1', 1, :x1)", {c.tm});
        ClientDataSet q;
        q.OpenWith("select dt, pqty, aqty1, ct2, eff1 from tbl_zoda_gai where tm = :x1", {c.tm});
        QStringList got;
        if (!q.IsEmpty())
            for (int i = 0; i < 5; ++i) got << (i ? FormatFloat("0.##", q.Fields(i)->AsFloat()) : q.Fields(i)->AsString());
        EXPECT_EQ(got.join(' '), c.expect) << c.tm.toString().toStdString();
    }
    // on Mar 1 the 915 base 1.5 counts: 410 + 1.5 x 0 (xjs of Mar 2 empty); with xjs 20 on Mar 2: 410 + 1.5 x 20 x 78 / 100
    run("update line_shjs set xjs = 20 where pline = 'TL1' and seq = 1 and dseq = 2");
    const QDateTime t(mar(1), QTime(10, 0));
    run("execute procedure sp_gennextga('TL1', 1, :x1)", {t});
    EXPECT_NEAR(value("select aqty1 from tbl_zoda_gai where tm = :x1", {t}).toDouble(), 410 + 1.5 * 20 * 78 / 100, 1e-9);
    EXPECT_DOUBLE_EQ(value("select ct2 from tbl_zoda_gai where tm = :x1", {t}).toDouble(), 1.5);

    // Behind base of QN 2 as at a day: its latest live row up to the day (the
    // highest dseq of that day), the 850 accumulation when set, else the 915
    // one, never below 0; a removed row and the other QN's rows do not count.
    addQn(kLine, 2, 1000, 80);
    struct BaseRow {
        int dseq;
        QDate dt1;
        QVariant lj, ljSp;   // zycbx_lj, zycbx_lj_sp; invalid: empty
        bool removed;
    };
    const BaseRow baseRows[] = {
        {1, mar(1), 4.0, 2.5, false},              // both: the 850 one
        {2, mar(2), 3.0, QVariant(), false},       // the 915 one alone
        {9, mar(3), 9.0, 9.0, true},               // removed
        {3, mar(4), 5.0, -2.0, false},             // both: the 850 one, below 0
        {4, mar(5), QVariant(), QVariant(), false},
        {5, mar(8), 1.0, 6.0, false},
        {6, mar(8), 2.0, 3.0, false},              // the later row of the day
    };
    for (const BaseRow& b : baseRows) {
        QVariantMap cols;
        if (b.lj.isValid()) cols.insert("zycbx_lj", b.lj);
        if (b.ljSp.isValid()) cols.insert("zycbx_lj_sp", b.ljSp);
        addRow(2, b.dseq, b.dt1, cols);
        if (b.removed) run("update line_shjs set flag = '1' where pline = 'TL1' and seq = 2 and dseq = :x1", {b.dseq});
    }
    struct Base {
        QDate d;
        double b;
    };
    for (const Base& c : {Base{QDate(2027, 2, 28), 0}, Base{mar(1), 2.5}, Base{mar(2), 3}, Base{mar(3), 3},
                          Base{mar(4), 0}, Base{mar(5), 0}, Base{mar(7), 0}, Base{mar(8), 3}}) {
        ClientDataSet q;
        q.OpenWith("select o_b from sp_gai_behind_base('TL1', 2, :x1)", {c.d});
        ASSERT_EQ(q.RecordCount(), 1) << c.d.toString(Qt::ISODate).toStdString();
        EXPECT_DOUBLE_EQ(q.Fields(0)->AsFloat(), c.b) << c.d.toString(Qt::ISODate).toStdString();
    }

    // Tracking numbers within each flow under one stamp; empty codes and dates record nothing.
    const QDateTime s = QDateTime::currentDateTime();
    struct Ev {
        QVariant d;
        const char* code;
    };
    for (const Ev& e : {Ev{mar(1), "b"}, Ev{mar(2), "B"}, Ev{mar(2), ""}, Ev{QDate(1899, 12, 30), "D"}, Ev{mar(3), "E"},
                        Ev{mar(4), "f"}, Ev{mar(4), "X"}})
        run("execute procedure sp_updqntrack(:x1, 'TL1', 1, :x2, :x3)", {s, e.d, QString::fromLatin1(e.code)});
    ClientDataSet q;
    q.OpenWith("select list(xh || flg, ',') from (select xh, flg from tbl_qntrack where tm = :x1 order by xh)", {s});
    EXPECT_EQ(q.Fields(0)->AsString(), "1b,2B,3E,7f");
}

} // namespace ledger_sheetprint_tests
