// The weekly end-phase GAI grid: its colours and titles, where a double-click
// leads by the plant's switch, the week's cause rows and the 915 remarks form.
#include "tests/gai/weekly_fixture.h"

#include "achievement/ledger/ledgerwrite.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/messages.h"
#include "tests/common/xlsxreader.h"

#include <QFile>
#include <QTemporaryDir>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <iostream>

namespace {
using namespace weeklytest;

enum Ink { Normal, Red, GreenBold };

Ink inkOf(const CellParams& p)
{
    if (p.foreground == QColor(255, 0, 0)) return Red;
    if (p.foreground == QColor(0, 128, 0) && p.fontSet && p.font.bold()) return GreenBold;
    return Normal;
}

const char* inkName(Ink i) { return i == Red ? "red" : i == GreenBold ? "green bold" : "normal"; }

TEST(WeeklyDayInk, ReachedTotalEndsTheRedButNotTheGreen)
{
    using D = TfrmEWSGAI_Detail::DayInk;
    const struct {
        int act, plan, reached, total;
        D ink;
    } cases[] = {{30, 20, 30, 40, D::GreenBold}, {15, 20, 45, 40, D::Normal}, {5, 20, 50, 40, D::Normal},
                 {15, 20, 45, 100, D::Red},      {20, 20, 20, 100, D::Normal}, {25, 20, 45, 40, D::GreenBold},
                 {15, 20, 40, 40, D::Normal}};
    for (const auto& c : cases) EXPECT_EQ(TfrmEWSGAI_Detail::dayInk(c.act, c.plan, c.reached, c.total), c.ink) << c.act << "/" << c.reached;
}

// Past days against plan, today never; diffs by sign; the week's first rows pale yellow.
TEST_F(WeeklyTest, DayCellsAreColouredUpToYesterday)
{
    qn("T1", 1);
    qn("T1", 2);
    const QList<int> adj{20, 20, 20, 20}, act{30, 15, 5, 1};
    detailRow("T1", 1, 40, adj, act, {{"act_qdiff", -5}, {"act_sdiff_p", 2.5}, {"e915_seq", 1}});
    detailRow("T1", 2, 100, adj, act, {{"act_qdiff", 0}, {"act_sdiff_p", -1.25}});
    TfrmEWSGAI_Detail* f = openDetail();
    ASSERT_TRUE(f);
    DataGrid* g = f->cxView1;
    ASSERT_EQ(f->Query1->RecordCount(), 2);
    const struct {
        int row;
        const char* field;
        Ink ink;
    } cases[] = {
        {0, "d1_act", GreenBold}, {0, "d2_act", Normal}, {0, "d3_act", Normal}, {0, "d4_act", Normal},
        {1, "d1_act", GreenBold}, {1, "d2_act", Red},    {1, "d3_act", Red},    {1, "d4_act", Normal},
        {0, "act_qdiff", Red},    {0, "act_sdiff_p", GreenBold}, {1, "act_qdiff", Normal}, {1, "act_sdiff_p", Red},
        {0, "d1_adj", Normal},
    };
    std::cout << "[ colours ] row field ink\n";
    for (const auto& c : cases) {
        const Ink got = inkOf(g->cellParams(c.row, colOf(g, c.field)));
        std::cout << "  " << c.row << " " << c.field << " " << inkName(got) << "\n";
        EXPECT_EQ(got, c.ink) << c.row << " " << c.field;
    }
    // the week's first row (e915_seq 1, sorted first) is pale yellow in every cell, black unless a rule applies
    EXPECT_EQ(f->Query1->FieldByName("e915_seq")->AsInteger(), 1);
    EXPECT_EQ(g->cellParams(0, colOf(g, "cstyle")).background, QColor(251, 252, 205));
    EXPECT_EQ(g->cellParams(0, colOf(g, "cstyle")).foreground, QColor(Qt::black));
    EXPECT_FALSE(g->cellParams(1, colOf(g, "cstyle")).background.isValid());
    // titles: the run stamp, the days' dates and section hours, the header colours
    const QStringList t = g->column(QStringLiteral("d3_act")).titleLevels();
    EXPECT_EQ(t.value(1), QStringLiteral("Data download dd: 03/09 08:30"));
    EXPECT_EQ(t.value(4), weekFirst().addDays(2).toString(QStringLiteral("MM/dd")));
    EXPECT_EQ(t.last(), QStringLiteral("30"));
    EXPECT_EQ(g->column(QStringLiteral("d1_def")).titleLevels().last(), QStringLiteral("64"));
    const struct {
        const char* field;
        QColor colour;
    } heads[] = {{"pline", {223, 252, 255}}, {"j_no", {242, 222, 200}}, {"act_qty", {208, 240, 220}},
                 {"ws1", {244, 183, 128}}, {"d2_adj", {223, 252, 255}}, {"d2_act", {208, 240, 220}}};
    for (const auto& h : heads) EXPECT_EQ(g->column(QString::fromLatin1(h.field)).titleColor(), h.colour) << h.field;
}

// Where a double-click leads: switch 0 the remarks forms, 1 the action log; a
// line not beginning with "T" opens nothing but the open-causes list.
TEST_F(WeeklyTest, DoubleClicksFollowThePlantsSwitch)
{
    const struct {
        const char* what;
        const char* line;
        const char* flag;   // nullptr: no row
        const char* field;
        const char* opens;  // "list", "remarks", "log" or ""
        int day;            // DateEdit1 = week start + day (-1: not checked)
    } cases[] = {
        {"mark, switch 0", "T1", "0", "rk_f", "list", -1},
        {"mark, no switch row", "T1", nullptr, "rk_f", "list", -1},
        {"mark, switch 1", "T1", "1", "rk_f", "log", 0},
        {"day 3, switch 0", "T1", "0", "d3_act", "remarks", 2},
        {"day 3, switch 1", "T1", "1", "d3_act", "log", 2},
        {"day 3, line S.OS1", "S.OS1", "0", "d3_act", "", -1},
        {"day 3, line S.OS1, switch 1", "S.OS1", "1", "d3_act", "", -1},
        {"mark, line S.OS1, switch 1", "S.OS1", "1", "rk_f", "", -1},
        {"mark, line S.OS1, switch 0", "S.OS1", "0", "rk_f", "list", -1},
        {"other cell", "T1", "1", "cstyle", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run("delete from tbl_e915_wkprj2");
        run("delete from tblshedule");
        qn(QString::fromLatin1(c.line), 1);
        detailRow(QString::fromLatin1(c.line), 1, 40, {20, 20, 20}, {30, 15, 5}, {{"rk_f", "*"}});
        alSwitch(QStringLiteral("SL"), c.flag ? QString::fromLatin1(c.flag) : QString());
        TfrmEWSGAI_Detail* f = openDetail();
        ASSERT_TRUE(f);
        dblClickCell(f->cxView1, 0, c.field);
        const QString opens = QString::fromLatin1(c.opens);
        EXPECT_EQ(frmews_notepad.isOpen(), opens == "list");
        EXPECT_EQ(frm_915GAI_notepad.isOpen(), opens == "remarks");
        EXPECT_EQ(frmGAI_Actionlog.isOpen(), opens == "log");
        if (c.day >= 0 && opens == "remarks") {
            EXPECT_EQ(frm_915GAI_notepad->DateEdit1->Date(), weekFirst().addDays(c.day));
        }
        if (c.day >= 0 && opens == "log") {
            TfrmGAI_Actionlog* log = frmGAI_Actionlog;
            EXPECT_EQ(log->DateEdit1->Date(), weekFirst().addDays(c.day));
            EXPECT_EQ(log->Label9->text(), "915GAI");
            EXPECT_EQ(log->lblqn->text(), "QT1-1");
            EXPECT_EQ(log->lblcstyle->text(), "ST-1");
            EXPECT_EQ(log->sdt02->Date(), weekFirst().addDays(6));
            EXPECT_EQ(log->pgc1->currentWidget(), log->ts2);
            EXPECT_FALSE(log->pgc1->isTabVisible(0));
        }
        if (opens != "list" && opens != "") {
            EXPECT_EQ(count("select count(*) from tbl_e915_remarks1 where pline=:x1 and sdt1=:x2 and sdt2=:x3",
                            {QString::fromLatin1(c.line), weekFirst(), weekFirst().addDays(6)}), 24);
        }
        UiTestUtil::closeAllForms();
        UiTestUtil::flushEvents();
    }
}

// The week's cause rows: made once per catalogue entry, the sender carried,
// nothing for a wrong range or an unknown QN; entries written stay.
TEST_F(WeeklyTest, WeekCauseRowsAreMadeOnceAndKeepWhatWasWritten)
{
    qn("T1", 1);
    const QDate d1(2031, 3, 3);
    auto rows = [](int seq, const QDate& a, const QDate& b) {
        return count("select count(*) from tbl_e915_remarks1 where pline='T1' and seq=:x1 and sdt1=:x2 and sdt2=:x3", {seq, a, b});
    };
    auto notepad = [](int seq, const QDate& a, const QDate& b) {
        run("execute procedure sp_merovan_e915gai_notepad('T1', :x1, :x2, :x3)", {seq, a, b});
    };
    run("update tbl_gai_cause set act=0 where spe='' and rseq=31");
    notepad(1, d1, d1.addDays(5));   // not a week
    notepad(9, d1, d1.addDays(6));   // no such QN
    EXPECT_EQ(count("select count(*) from tbl_e915_remarks1"), 0);
    notepad(1, d1, d1.addDays(6));
    EXPECT_EQ(rows(1, d1, d1.addDays(6)), 23);   // the dropped entry left out
    run("update tbl_e915_remarks1 set chk=1, oth='kept', dt1=:x1, usr='LEE' where rseq=13", {d1});
    run("update tbl_gai_cause set act=1 where spe='' and rseq=31");
    notepad(1, d1, d1.addDays(6));
    notepad(1, d1, d1.addDays(6));
    EXPECT_EQ(rows(1, d1, d1.addDays(6)), 24);
    EXPECT_EQ(value("select oth from tbl_e915_remarks1 where rseq=13").toString(), "kept");
    EXPECT_EQ(value("select chk from tbl_e915_remarks1 where rseq=13").toInt(), 1);
    EXPECT_EQ(value("select usr from tbl_e915_remarks1 where rseq=31").toString(), "LEE");
    EXPECT_EQ(value("select usr from tbl_e915_remarks1 where rseq=14").toString(), "");
    EXPECT_EQ(value("select fl_t from tbl_e915_remarks1 where rseq=13").toString(), QString::fromUtf8("人員 / Workforce"));
    EXPECT_EQ(count("select count(*) from tbl_e915_remarks1 where rseq<>31 and (chk<>0 or cmp1<>0 or wip1<>0 or cmp_dt is not null "
                    "or target_cmpdt is not null) and rseq<>13"), 0);
    // another week is a list of its own
    notepad(1, d1.addDays(7), d1.addDays(13));
    EXPECT_EQ(rows(1, d1.addDays(7), d1.addDays(13)), 24);
    EXPECT_EQ(value("select usr from tbl_e915_remarks1 where sdt1=:x1 and rseq=13", {d1.addDays(7)}).toString(), "");
}

// The run marks a QN with a ticked cause of its week; an unticked one, or one
// of another week, does not count.
TEST_F(WeeklyTest, TheRunMarksQnsWithTickedCausesOfTheWeek)
{
    const QDate monday(2026, 3, 2);
    line(QStringLiteral("T7"), QStringLiteral("SL"), QStringLiteral("E1"));
    for (int seq : {1, 2, 3}) {
        qn("T7", seq);
        row(QStringLiteral("T7"), seq, {{"pqty", 50}, {"diff", 40}}, monday.addDays(1));
        run("execute procedure sp_merovan_e915gai_notepad('T7', :x1, :x2, :x3)", {seq, monday, monday.addDays(6)});
        run("execute procedure sp_merovan_e915gai_notepad('T7', :x1, :x2, :x3)", {seq, monday.addDays(7), monday.addDays(13)});
    }
    run("update tbl_e915_remarks1 set chk=1 where seq=1 and sdt1=:x1 and rseq=14", {monday});
    run("update tbl_e915_remarks1 set chk=1 where seq=2 and sdt1=:x1 and rseq=14", {monday.addDays(7)});
    run("update tbl_e915_remarks1 set oth='only text', cmp1=1 where seq=3 and sdt1=:x1", {monday});
    const QDateTime tm(QDate(2026, 3, 9), QTime(9, 0));
    run("execute procedure sp_merovan_915proj_fty_new('SL', 'E1', '', :x1, :x2, :x3)", {monday, monday.addDays(6), tm});
    auto mark = [&tm](int seq) { return value("select rk_f from tbl_e915_wkprj2 where tm=:x1 and seq=:x2", {tm, seq}).toString(); };
    EXPECT_EQ(count("select count(*) from tbl_e915_wkprj2 where tm=:x1", {tm}), 3);
    EXPECT_EQ(mark(1), "*");
    EXPECT_EQ(mark(2), "");
    EXPECT_EQ(mark(3), "");
}

// Two users on one week's cause row, each client on its own connection: B's
// 915 remarks form was opened before A ticked the row. B's done tick on that
// row is refused with the ledger row's message and B's form shows A's row;
// B's tick on a row A did not touch is written.
TEST_F(WeeklyTest, TwoUsersOnOneWeeksCauseRowNeverOverwriteEachOther)
{
    qn("T1", 1);
    detailRow("T1", 1, 40, {20, 20, 20}, {30, 15, 5});
    alSwitch(QStringLiteral("SL"), QStringLiteral("0"));
    TfrmEWSGAI_Detail* f = openDetail();
    ASSERT_TRUE(f);
    QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
    Tfrm_915GAI_notepad* a = frm_915GAI_notepad;
    ASSERT_TRUE(a);
    ASSERT_EQ(a->Query4->RecordCount(), 24);
    QSqlDatabase other = Databases::openExtra(Databases::schedulingConfig(), QStringLiteral("weekly_user_b"));
    ASSERT_TRUE(other.isOpen());
    {
        // B: the same week's remarks form of another client
        std::unique_ptr<Tfrm_915GAI_notepad> b(new Tfrm_915GAI_notepad);
        for (ClientDataSet* q : b->findChildren<ClientDataSet*>())
            q->setDatabaseResolver([other] { return other; });
        auto key = [a](const char* col) { return a->Query4->FieldByName(QString::fromLatin1(col))->Value(); };
        b->Query4->OpenWith(QStringLiteral("select * from tbl_e915_remarks1 where pline=:x1 and seq=:x2 and sdt1=:x3 and sdt2=:x4"),
                            {key("pline"), key("seq"), key("sdt1"), key("sdt2")});
        b->show();
        ASSERT_EQ(b->Query4->RecordCount(), 24);
        auto stored = [](const char* col, int rseq) {
            return value(QStringLiteral("select %1 from tbl_e915_remarks1 where pline='T1' and seq=1 and rseq=:x1").arg(QLatin1String(col)),
                         {rseq});
        };
        // A ticks rseq 8 (row 0) and moves on
        QApplication::setActiveWindow(a);
        clickCell(a->DBGridEh1, 0, "chk");
        clickCell(a->DBGridEh1, 1, "fl");
        ASSERT_EQ(stored("chk", 8).toInt(), 1);
        const QDate ticked = stored("dt1", 8).toDate();

        struct Case {
            const char* what;
            int row;           // B ticks the row done, then moves on
            int rseq;
            bool refused;
            int done;          // cmp1 of that row afterwards
        } const cases[] = {
            {"A's row: B refused, A's row kept", 0, 8, true, 0},
            {"another row: B's tick written", 2, 10, false, 1},
        };
        QApplication::setActiveWindow(b.get());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            MessageService::clear();
            clickCell(b->DBGridEh1, c.row, "cmp1");
            clickCell(b->DBGridEh1, 5, "fl");
            EXPECT_EQ(MessageService::count(), c.refused ? 1 : 0);
            if (c.refused) {
                EXPECT_EQ(MessageService::last().text, LedgerChangedText());
            }
            EXPECT_EQ(stored("cmp1", c.rseq).toInt(), c.done);
            // A's row as A left it, on the server and on B's screen
            EXPECT_EQ(stored("chk", 8).toInt(), 1);
            EXPECT_EQ(stored("dt1", 8).toDate(), ticked);
            ASSERT_TRUE(b->Query4->Locate(QStringLiteral("rseq"), 8));
            EXPECT_EQ(b->Query4->FieldByName(QStringLiteral("chk"))->AsInteger(), 1);
            EXPECT_EQ(b->Query4->FieldByName(QStringLiteral("cmp1"))->AsInteger(), 0);
        }
        b->close();
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("weekly_user_b"));
}

// The 915 remarks form: ticks stamp the hidden date (today when empty), the
// done tick stamps today; Save names the sender on every row of the week.
TEST_F(WeeklyTest, RemarksFormStampsTicksAndNamesTheSender)
{
    qn("T1", 1);
    detailRow("T1", 1, 40, {20, 20, 20}, {30, 15, 5});
    alSwitch(QStringLiteral("SL"), QStringLiteral("0"));
    TfrmEWSGAI_Detail* f = openDetail();
    ASSERT_TRUE(f);
    QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
    Tfrm_915GAI_notepad* n = frm_915GAI_notepad;
    ASSERT_TRUE(n);
    ASSERT_EQ(n->Query4->RecordCount(), 24);
    DataGrid* g = n->DBGridEh1;
    auto stored = [](const char* col, int rseq) {
        return value(QStringLiteral("select %1 from tbl_e915_remarks1 where pline='T1' and seq=1 and rseq=:x1").arg(QLatin1String(col)), {rseq});
    };
    // a new form: today for a tick
    clickCell(g, 0, "chk");
    clickCell(g, 1, "fl");   // leaving the row posts it
    EXPECT_EQ(stored("dt1", 8).toDate(), QDate::currentDate());
    const struct {
        const char* what;
        QDate box;
        const char* field;
        int row;
        const char* column;
        QVariant expected;
    } cases[] = {
        {"tick stamps the box's date", QDate(2031, 3, 5), "chk", 2, "dt1", QDate(2031, 3, 5)},
        {"untick clears it", QDate(2031, 3, 5), "chk", 2, "dt1", QVariant()},
        {"done stamps today", QDate(2031, 3, 5), "cmp1", 3, "cmp_dt", QDate::currentDate()},
        {"done off clears it", QDate(2031, 3, 5), "cmp1", 3, "cmp_dt", QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        n->DateEdit1->setDate2(c.box);
        clickCell(g, c.row, c.field);
        clickCell(g, 5, "fl");
        const int rseq = 8 + c.row;
        const QVariant v = stored(c.column, rseq);
        if (c.expected.isValid()) EXPECT_EQ(v.toDate(), c.expected.toDate());
        else EXPECT_TRUE(v.isNull());
    }
    EXPECT_EQ(stored("chk", 10).toInt(), 0);
    EXPECT_EQ(stored("cmp1", 11).toInt(), 0);
    // the follow-up text is written with the row; a quote stays a quote
    n->Query4->Locate(QStringLiteral("rseq"), 12);
    n->Query4->Edit();
    n->Query4->FieldByName("oth")->setAsString(QStringLiteral("O'Neil's fix"));
    n->Edit1->clear();
    QTest::keyClicks(n->Edit1, QStringLiteral("LEE"));
    QTest::mouseClick(n->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(stored("oth", 12).toString(), "O'Neil's fix");
    EXPECT_EQ(count("select count(*) from tbl_e915_remarks1 where pline='T1' and seq=1 and usr='LEE'"), 24);
    EXPECT_TRUE(MessageService::records().isEmpty());
    // the open-causes list: ticked and not done, with the follow-up line only where there is text
    run("update tbl_e915_remarks1 set chk=1, dt1=:x1 where rseq in (12, 13)", {QDate(2031, 3, 6)});
    run("update tbl_e915_remarks1 set chk=1, cmp1=1 where rseq=14");
    run("update tbl_e915_wkprj2 set rk_f='*'");
    f->Query1->Close();
    f->Query1->OpenWith(QStringLiteral("select * from tbl_e915_wkprj2 where tm=:x1 and ws=:x2"), {kRun, QStringLiteral("E1")});
    dblClickCell(f->cxView1, 0, "rk_f");
    ASSERT_TRUE(frmews_notepad);
    const QStringList expected = {
        QDate::currentDate().toString(QStringLiteral("MM/dd")), QString::fromUtf8("2.1) 物料  Material"),
        QString::fromUtf8("01) 欠裁片供應  Cut-piece supply short"),
        "03/06", QString::fromUtf8("2.1) 物料  Material"), QString::fromUtf8("05) 裁片品質問題  Cut-piece quality"),
        "  ~ O'Neil's fix",
        "03/06", QString::fromUtf8("2.2) 人員  Workforce"), QString::fromUtf8("01) 翻查  Re-checking"),
    };
    // rseq 14 is done, 10 and 11 unticked again
    EXPECT_EQ(frmews_notepad->Memo1->toPlainText().split('\n'), expected);
}

// Export: every row with the grid's titles, as an .xlsx workbook.
TEST_F(WeeklyTest, ExportWritesTheGridToAWorkbook)
{
    qn("T1", 1);
    qn("T1", 2);
    detailRow("T1", 1, 40, {20, 20, 20}, {30, 15, 5});
    detailRow("T1", 2, 100, {20, 20, 20}, {30, 15, 5});
    TfrmEWSGAI_Detail* f = openDetail();
    ASSERT_TRUE(f);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("week.xlsx"));
    MessageService::pushText(path);
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(path));
    XlsxReadBack x;
    ASSERT_TRUE(x.load(path));
    QStringList texts;
    for (const auto& c : x.cells) texts << c.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("QT1-1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("QT1-2")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Weekly GAI of End Phase workshop / 後段工場每週產量達標指針")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Data download dd: 03/09 08:30")));
}

} // namespace
