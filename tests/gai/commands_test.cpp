// The goal achievement index form's rows and commands: a row typed in the
// grid saved with its QN's totals, the week rule of the action log, workshop
// remarks per scheme, Refresh GAI, the flag sheets, title clicks, cell
// buttons of forms not built yet, and Save.
#include "achievement/gai/TfrmGAI_Actionlog.h"
#include "achievement/gai/Tfrmgai_notepad_chn.h"
#include "tests/gai/gaifixture.h"
#include "tests/customer/gridinput.h"

#include "achievement/dialogs/Tfrmesewn.h"
#include "achievement/gai/gaigrid.h"
#include "achievement/sheet/Tfrmzktd.h"

#include "platform/ui/awaitedforms.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

namespace gai_commands_tests {
using namespace gaitest;

// A stand-in of a form of another family: the members this form sets, and
// what it was asked to print.
class StandIn : public TForm {
public:
    explicit StandIn(QWidget* parent = nullptr) : TForm(parent)
    {
        // The labels can be reached by object name only, so these strings must match the names the
        // opener and the checks look up.
        for (const char* n : {"Label1", "lbl850"}) {
            auto* l = new QLabel(this);
            l->setObjectName(QString::fromLatin1(n));
        }
        Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
        Query4 = new ClientDataSet(this, QStringLiteral("Query4"));
        auto* print = new QPushButton(QStringLiteral("Print"), this);
        print->setObjectName(QStringLiteral("BitBtn3"));
        // The line is built at the click, so it keeps the caption, label and row count of that
        // moment, even if the form is refilled or released afterwards.
        connect(print, &QPushButton::clicked, this, [this] {
            printed << Caption() + QStringLiteral(" | ") + findChild<QLabel*>(QStringLiteral("Label1"))->text() +
                           QStringLiteral(" | ") + QString::number(Query1->RecordCount());
        });
    }
    ClientDataSet* Query1;
    ClientDataSet* Query4;
    // Static, so the printed lines outlive the form: the flag sheet test reads them together with
    // a check that the form is gone.
    static inline QStringList printed;
};
// Holds the form while it is open and tests false once it is released, which the tests use to tell
// whether a command opened or freed it.
FormVar<StandIn> standin;

class GaiCommandsTest : public GaiTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the static list has to be emptied here, or lines
        // printed by an earlier test would be compared too.
        GaiTest::SetUp();
        StandIn::printed.clear();
    }
    void standInFor(const char* id) { RegisterForm(QString::fromLatin1(id), standin, {{FormOwner::None, ShowAs::Show}}); }
};

TEST_F(GaiCommandsTest, ARowTypedInTheGridIsSavedWithItsQnTotals)
{
    // the test week starting Monday 2026-03-02: Tuesday kDay plans 20 sections
    makeLine(QStringLiteral("TL1"), false, kDay.addDays(-1));
    addQn(QStringLiteral("TL1"), 1, 1000, 80);
    row(QStringLiteral("TL1"), 1, {{"alxjs", 20}, {"eff1", 80}, {"awf", 22}, {"mpsect_sp", 100}});
    run("update line_shjs set dseq = 2 where pline = 'TL1'");
    Tfrmachieving* f = open(true);
    load(f, "SL", {}, "TL1");
    // An assertion, not an expectation: with no row loaded, the typing below would have no cell to
    // go to.
    ASSERT_EQ(shown(f), QStringList{"TL1/1"});
    DataGrid* g = f->DBGridEh1;
    // before: nothing actual on the row or the QN
    EXPECT_EQ(value("select coalesce(sum(csect_sp), 0) from line_shjs where pline = 'TL1'").toDouble(), 0);
    // The values go in through the grid's own cell editors rather than straight into the dataset,
    // so the editing and posting path is tested as well.
    gridinput::typeInto(g, QStringLiteral("CSECT_SP"), QStringLiteral("16"));
    gridinput::typeInto(g, QStringLiteral("AQTY_SP"), QStringLiteral("270"));
    // leaving the row posts it
    f->BitBtn1->setFocus();
    // The button takes the focus first, so the edited row is already posted when the click runs
    // Save.
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    gridinput::settle();
    ClientDataSet q;
    q.OpenWith("select csect_sp, aqty_sp, eff2_sp, dbl_sp from line_shjs where pline = 'TL1' and seq = 1");
    EXPECT_DOUBLE_EQ(q.FieldByName("csect_sp")->AsFloat(), 16);
    EXPECT_DOUBLE_EQ(q.FieldByName("aqty_sp")->AsFloat(), 270);
    // Nobody typed this column, so a figure here shows that saving the row worked it out from the
    // typed sections and output.
    EXPECT_NEAR(q.FieldByName("eff2_sp")->AsFloat(), 84.375, 1e-9);
    // the QN's totals and behind sections follow the saved row
    const QVariantMap qnRow = qn(QStringLiteral("TL1"), 1);
    // The expected figures come from the database procedure rather than from fixed numbers. The
    // QN's row was read before this call, so it is compared as the save left it. The lambda
    // confines the dataset to this one query.
    const QVariantMap behind = [] {
        ClientDataSet b;
        b.OpenWith("select * from sp_talvex_updsclh_qn('TL1', 1)");
        return RowOf(b);
    }();
    EXPECT_NEAR(qnRow.value("sclh_bs").toDouble(), behind.value("o_sclhbs").toDouble(), 1e-9);
    EXPECT_NEAR(qnRow.value("sclh_lh").toDouble(), behind.value("o_sclhlh").toDouble(), 1e-9);
    EXPECT_NEAR(qnRow.value("sjyc").toDouble(),
                value("select sum(sjyc) from line_shjs where pline = 'TL1' and seq = 1").toDouble(), 1e-9);
    // Other messages are tolerated here; only a failed save as the last one breaks the test.
    EXPECT_TRUE(MessageService::records().isEmpty() || MessageService::last().text != "Can not save!");
}

TEST_F(GaiCommandsTest, TheWeekOfTheActionLog)
{
    // Monday 2026-03-02 .. Sunday 2026-03-08: days back to the week's first day
    const struct {
        int day;
        // back is for plant SL, whose week starts on Monday, and backCl for CL, whose week starts
        // on Saturday. Sunday the 8th is thus 6 days into the SL week but only 1 into the CL week.
        // Monday the 2nd goes back to 28 February for CL, which also covers the month boundary.
        int back, backCl;
    } cases[] = {{2, 0, 2}, {3, 1, 3}, {4, 2, 4}, {5, 3, 5}, {6, 4, 6}, {7, 5, 0}, {8, 6, 1}};
    for (const auto& c : cases) {
        const QDate d(2026, 3, c.day);
        QDate from, to;
        Tfrmachieving::weekOf(d, QStringLiteral("SL"), from, to);
        EXPECT_EQ(from, d.addDays(-c.back)) << d.toString().toStdString();
        EXPECT_EQ(to, from.addDays(6));
        EXPECT_EQ(from.dayOfWeek(), 1);
        Tfrmachieving::weekOf(d, QStringLiteral("CL"), from, to);
        EXPECT_EQ(from, d.addDays(-c.backCl)) << "CL " << d.toString().toStdString();
        EXPECT_EQ(to, from.addDays(6));
        // QDate numbers Monday as 1, so 6 is Saturday.
        EXPECT_EQ(from.dayOfWeek(), 6);
    }
}

TEST_F(GaiCommandsTest, RemarksOfTheWorkshopDayOncePerScheme)
{
    line(QStringLiteral("TS1"), QStringLiteral("SL"), QStringLiteral("3A"));
    row(QStringLiteral("TS1"), 1, {{"csect_sp", 8}, {"csect", 8}});
    standInFor("Tfrmwnote");
    // The 850 scheme comes twice on purpose: its second click must find the row made by the first,
    // so three clicks leave two rows.
    for (bool is850 : {true, false, true}) {
        Tfrmachieving* f = open(is850);
        load(f, "SL", {"3A"});
        ASSERT_TRUE(f->BitBtn6->isEnabled());
        QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
        // Must hold before the next line, which reads the form's dataset through it.
        ASSERT_TRUE(standin);
        EXPECT_EQ(standin->Query1->RecordCount(), 1);
    }
    ClientDataSet q;
    // Sorting by spe puts the ordinary scheme's empty mark before SPE, and the checks below rely
    // on that order.
    q.OpenWith("select tplant, tshop, spe from tbl_wksremarks where dt1 = :x1 order by spe", {kDay});
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("spe")->AsString(), "");
    EXPECT_EQ(q.FieldByName("tplant")->AsString(), "SL");
    q.Next();
    EXPECT_EQ(q.FieldByName("spe")->AsString(), "SPE");

    // two workshops ticked: nothing
    line(QStringLiteral("TS2"), QStringLiteral("SL"), QStringLiteral("4B"));
    Tfrmachieving* f = open(true);
    load(f, "SL", {"3A", "4B"});
    QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
    // Still the two rows from the loop: with two workshops ticked, the click added none.
    EXPECT_EQ(value("select count(*) from tbl_wksremarks where dt1 = :x1", {kDay}).toInt(), 2);
}

// The commands of forms not built yet say so, once, and open nothing.
TEST_F(GaiCommandsTest, CommandsOfFormsNotBuiltSaySo)
{
    // The expected messages depend on these three forms counting as not built, so that state is
    // set up before any command runs.
    for (const AwaitedForm& a : {AwaitedForm{"Tfrmpdfgai", "PDF Files (GAI)"}, AwaitedForm{"Tfrmqneff", "Line Eff% by QN"},
                                 AwaitedForm{"Tfrmgaisummary", "GAI Periodic Summary Analysis"}})
        AwaitedForms::takeBack(a);
    line(QStringLiteral("TS1"), QStringLiteral("SL"), QStringLiteral("3A"));
    row(QStringLiteral("TS1"), 1, {{"csect_sp", 8}, {"csect", 8}});
    Tfrmachieving* f = open(true);
    load(f, "SL", {"3A"});
    const struct {
        // A pointer to member lets the table name the action, while the form it belongs to is
        // supplied in the loop.
        QAction* Tfrmachieving::*action;
        const char* text;
    } cases[] = {
        {&Tfrmachieving::PDFFILES1, "PDF Files (GAI) - not built yet"},
        {&Tfrmachieving::GAIPeriodicSummary1, "GAI Periodic Summary Analysis - not built yet"},
        {&Tfrmachieving::ReviewWAveLineEff1, "Line Eff% by QN - not built yet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Hidden windows are counted too, so an equal number afterwards means that the command did
        // not even create a form without showing it.
        const int forms = int(QApplication::topLevelWidgets().size());
        // Cleared for each case, so the count of 1 below belongs to this command alone.
        MessageService::clear();
        (f->*c.action)->trigger();
        UiTestUtil::flushEvents();
        EXPECT_EQ(MessageService::count(), 1);
        EXPECT_EQ(MessageService::last().text, QString::fromUtf8(c.text));
        EXPECT_EQ(int(QApplication::topLevelWidgets().size()), forms);
    }
}

// Commands whose report form is not built yet say so before any server work
// and leave no work rows; the plan without a workshop asks for one.
TEST_F(GaiCommandsTest, ReportsOfFormsNotBuiltSayBeforeAnyServerWork)
{
    for (const AwaitedForm& a : {AwaitedForm{"Tfrmnextday", "Ws Daily GAI - Adjusted Def"},
                                 AwaitedForm{"Tfrmfstyleimg", "WIP Styles Image & Color Plate Illustration"},
                                 AwaitedForm{"Tfrmachieving_en", "Daily 850 GAI & WF Deployment Report"}})
        AwaitedForms::takeBack(a);
    line(QStringLiteral("TS1"), QStringLiteral("SL"), QStringLiteral("3A"));
    row(QStringLiteral("TS1"), 1, {{"csect_sp", 8}, {"csect", 8}, {"flag3", "2s"}});
    // Flagged rows on two days give the reports something to collect; without data, the empty work
    // tables checked below would prove nothing.
    row(QStringLiteral("TS1"), 2, {{"csect_sp", 8}, {"csect", 8}, {"flag3", "2s"}}, kDay.addDays(1));
    Tfrmachieving* f = open(true);
    const struct {
        const char* name;
        QStringList shops;
        QPushButton* Tfrmachieving::*button;
        bool english;
        const char* text;
    } cases[] = {
        {"plan of the workshop", {"3A"}, &Tfrmachieving::BitBtn4, false, "Ws Daily GAI - Adjusted Def - not built yet"},
        {"plan without a workshop", {}, &Tfrmachieving::BitBtn4, false, "Choose a workshop."},
        {"factory style sheet", {}, &Tfrmachieving::BitBtn5, false, "WIP Styles Image & Color Plate Illustration - not built yet"},
        {"English report", {"3A"}, &Tfrmachieving::BitBtn2, true, "Daily 850 GAI & WF Deployment Report - not built yet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(f, "SL", c.shops);
        // The language belongs to the shared session, not to the form, so it is set anew for each
        // case and cleared after the loop.
        CurrentSession().interfaceLanguage = c.english ? QStringLiteral("English") : QString();
        MessageService::clear();
        QTest::mouseClick(f->*c.button, Qt::LeftButton);
        UiTestUtil::flushEvents();
        EXPECT_EQ(MessageService::count(), 1);
        EXPECT_EQ(MessageService::last().text, QString::fromUtf8(c.text));
        // Empty work tables show that the command stopped at its message before filling anything
        // on the server.
        EXPECT_EQ(value("select count(*) from line_shjs_zoda").toInt(), 0);
        EXPECT_EQ(value("select count(*) from tbl_op_styleimg").toInt(), 0);
        EXPECT_EQ(value("select count(*) from tbl_op_styleimg_2").toInt(), 0);
    }
    CurrentSession().interfaceLanguage.clear();
}

TEST_F(GaiCommandsTest, RefreshGai)
{
    line(QStringLiteral("TS1"), QStringLiteral("SL"), QStringLiteral("3A"));
    exec("create table t_regen (x1 varchar(10), x2 varchar(200), x3 varchar(10), d date)");
    // Replaces the regenerating procedure by one that only records its arguments, so a run can be
    // counted and its parameters read. The table is created first because the procedure's body
    // refers to it.
    exec("create or alter procedure sp_merovan_regenerategai_new (x1 varchar(10), x2 varchar(200), x3 varchar(10), "
         "d date) as begin insert into t_regen values (:x1, :x2, :x3, :d); end");
    const QDate today = QDate::currentDate();
    const struct {
        const char* name;
        int right;
        const char* plant;
        QDate day;
        int runs;
        const char* message;
    } cases[] = {
        {"no right", 0, "SL", today, 0, ""},
        {"a plant group", 1, "CN", today, 0, "請選擇工廠!"},
        {"yesterday", 1, "SL", today.addDays(-1), 0, ""},
        {"today", 1, "SL", today, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The right is written before the form is opened, so the form of this case finds it
        // whenever it looks.
        run("update tbluser set rgai_new = :x1 where usr = 'ADMIN'", {c.right});
        exec("delete from t_regen");
        MessageService::clear();
        Tfrmachieving* f = open(true);
        f->ComboBox1->setText(QString::fromLatin1(c.plant));
        f->DateEdit1->setDate2(c.day);
        f->DBGridEh1->setFocus();
        QTest::keyClick(f->DBGridEh1, Qt::Key_F9, Qt::ControlModifier);
        EXPECT_EQ(value("select count(*) from t_regen").toInt(), c.runs);
        // With no message recorded, a null QString is compared with the empty text; Qt treats the
        // two as equal.
        EXPECT_EQ(MessageService::records().isEmpty() ? QString() : MessageService::last().text,
                  QString::fromUtf8(c.message));
    }
    // The table was emptied before every case, so this is the row of the last one. The last two
    // arguments must be empty strings: a null would turn the whole concatenation into null.
    EXPECT_EQ(value("select x1 || '|' || x2 || '|' || x3 from t_regen").toString(), "SL||");
}

TEST_F(GaiCommandsTest, TheFlagSheetsInOrder)
{
    run("delete from flag_marks");   // the demo legends
    // The only legend left belongs to sheet 6, so that sheet must report one row and the others
    // none; a sheet filled with the wrong legends would show in the counts.
    run("insert into flag_marks (fseq, seq, fcode, fmarks1) values (6, 1, 'B', 'Basic')");
    standInFor("Tfrmflag");
    Tfrmachieving* f = open(true);
    f->temp_flag();
    // Each entry reads caption, sheet number and row count. The numbers do not ascend, 13, 6, 11,
    // 4, 3, 15, 5, so the list comparison fixes the printing order as well as the content.
    const QStringList want = {
        "Flag Explanation - RFID's Status - Test | 13 | 0",
        "Flag Explanation - Product Category/產品種類 - Test | 6 | 1",
        "Flag Explanation - Impact Code/衝擊顯示 - Test | 11 | 0",
        "Flag Explanation - Default phase of line eff as at date(opt perf)/預設當日段拉效率(制作中表現) - Test | 4 | 0",
        "Flag Explanation - QN/SQN Dynamic Process at workshop[As at Date]/數頁/游數頁動力流程-車間[當日] - Test | 3 | 0",
        "Flag Explanation - Current phase of line eff as at date(opt perf) /現況當日段拉效率 (制作中表現) - Test | 15 | 0",
        "Flag Explanation - Locked Diff Process/鎖定差距流程 - Test | 5 | 0",
    };
    EXPECT_EQ(StandIn::printed, want);
    // The release may wait for the event loop, so pending events are run before the variable is
    // checked.
    UiTestUtil::flushEvents();
    EXPECT_FALSE(standin);   // released after the last sheet
}

TEST_F(GaiCommandsTest, TitleClicksFreezeOrOpenTheFlags)
{
    standInFor("Tfrmflag");
    Tfrmachieving* f = open(true);
    DataGrid* g = f->DBGridEh1;
    // a click on a column's own title, scrolled into view as a user does
    auto clickTitle = [g](int col) {
        // A title outside the viewport cannot be clicked, so the grid is scrolled until the column
        // stands right after the frozen ones. Events are then processed, because the click
        // position is read from the header after it has moved. The click lands near the bottom
        // edge, on the lowest line of the header.
        QHeaderView* h = g->horizontalHeader();
        if (h->sectionViewportPosition(col) < 0 || h->sectionViewportPosition(col) > h->viewport()->width() - 20)
            g->horizontalScrollBar()->setValue(h->sectionPosition(col) - g->frozenWidth());
        QApplication::processEvents();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(col) + 10, h->height() - 4));
    };
    // Ws, Line and the QN (WO# and suffix, columns 0 to 5) are frozen at the start.
    EXPECT_EQ(g->frozenCols(), 6);
    // A click beyond the frozen columns only releases them; it does not freeze up to the clicked
    // one.
    clickTitle(8);
    EXPECT_EQ(g->frozenCols(), 0);
    clickTitle(5);
    EXPECT_EQ(g->frozenCols(), 5);   // columns 0 to 5 but the hidden 4
    clickTitle(8);
    EXPECT_EQ(g->frozenCols(), 0);
    // This title does not change the freezing but opens the flag form, on sheet 11, the number
    // under which the Impact Code sheet is printed above.
    clickTitle(GaiGrid::ColImpact);
    ASSERT_TRUE(standin);
    EXPECT_EQ(standin->findChild<QLabel*>("Label1")->text(), "11");
    EXPECT_EQ(standin->Caption(), "標幟 - Impact Code/衝擊顯示 - Test");
    // StandIn declares no such property, and a property never set reads as false, so true proves
    // that the opener set it.
    EXPECT_EQ(standin->property("canEdit").toBool(), true);
}

TEST_F(GaiCommandsTest, ButtonsOfFormsNotBuiltSayFirstAndRunNothing)
{
    line(QStringLiteral("TS1"), QStringLiteral("SL"), QStringLiteral("3A"));
    row(QStringLiteral("TS1"), 1, {{"csect_sp", 8}, {"flag3", "2s"}});
    exec("create table t_rebuilt (n integer)");
    exec("create or alter procedure SP_updlineshjslst (x1 varchar(10), x2 integer) as begin "
         "insert into t_rebuilt values (1); end");
    Tfrmachieving* f = open(true);
    // no row loaded: nothing at all
    for (int col : {GaiGrid::ColLossSect, GaiGrid::ColOutput, GaiGrid::ColActWf, GaiGrid::ColActSect}) {
        f->DBGridEh1->pressEditButton(0, col);
        EXPECT_TRUE(MessageService::records().isEmpty()) << col;
    }
    load(f, "SL");
    ASSERT_EQ(shown(f).size(), 1);
    // The ledger forms these columns open are built: each opens through its
    // opener, set up on the row, with no message at all.
    const struct {
        int col;
        const char* form;
    } opened[] = {{GaiGrid::ColLossSect, "frmzktd"},
                  {GaiGrid::ColOutput, "frmesewn"},
                  {GaiGrid::ColActWf, "frmrsyc"},
                  {GaiGrid::ColActSect, "frmttlcsh1"}};
    for (const auto& c : opened) {
        SCOPED_TRACE(c.form);
        MessageService::clear();
        f->DBGridEh1->pressEditButton(0, c.col);
        UiTestUtil::flushEvents();
        // Reports the text of every unexpected message, which tells more in a failure than a wrong
        // count would.
        for (const auto& r : MessageService::records()) ADD_FAILURE() << r.text.toStdString();
        QWidget* w = nullptr;
        // Searches all widgets, not only windows, so a form shown inside another one is found too.
        // Visibility is required because a hidden form of the same name may exist.
        for (QWidget* top : QApplication::allWidgets())
            if (top->objectName() == QLatin1String(c.form) && top->isVisible()) w = top;
        EXPECT_TRUE(w);
        // The form just opened may have taken the activation; the next button press should start
        // from the main form again.
        if (frmachieving) frmachieving->activateWindow();
    }
    // the ledger sheet on the row's QN in the 850 scheme
    ASSERT_TRUE(frmzktd);
    EXPECT_EQ(frmzktd->lbl850->text(), "SPE");
    EXPECT_EQ(frmzktd->Query1->RecordCount(), 1);
    ASSERT_TRUE(frmesewn);
    // The line and day were never entered in this form, so they can only come from the row whose
    // button was pressed.
    EXPECT_EQ(frmesewn->ledgerDay().line, "TS1");
    EXPECT_EQ(frmesewn->ledgerDay().dt1, kDay);
    // the output column's double-click: the plant's remarks editor on the row's day
    MessageService::clear();
    // The handler is called directly and takes no column, so the current column has to be set
    // beforehand.
    f->DBGridEh1->setCurrentColumn(GaiGrid::ColOutput);
    f->DBGridEh1DblClick();
    EXPECT_TRUE(MessageService::records().isEmpty());
    ASSERT_TRUE(frmgai_notepad_chn);
    EXPECT_EQ(frmgai_notepad_chn->day().line, "TS1");
    EXPECT_EQ(frmgai_notepad_chn->day().dt1, kDay);
    // With the plant's flag set, the same double-click on the same cell leads to the action log
    // instead of the remarks editor.
    run("update tbl_gaiactionlog_flag1 set flg_al = '1' where tplant = 'SL'");
    MessageService::clear();
    f->DBGridEh1DblClick();
    EXPECT_TRUE(MessageService::records().isEmpty());
    // the action log, now built, on the row's day in the 850 scheme
    ASSERT_TRUE(frmGAI_Actionlog);
    EXPECT_EQ(frmGAI_Actionlog->Label9->text(), "850GAI");
    EXPECT_EQ(frmGAI_Actionlog->lblline->text(), "TS1");
    EXPECT_EQ(frmGAI_Actionlog->DateEdit1->Date(), kDay);
    EXPECT_EQ(frmGAI_Actionlog->pgc1->currentWidget(), frmGAI_Actionlog->ts1);
}

// A stand-in of the remarks view and the remarks entry: the members their
// opener sets.
class RemarksStandIn : public TForm {
public:
    explicit RemarksStandIn(QWidget* parent = nullptr) : TForm(parent)
    {
        // The names of both forms are created together, so one class serves for either: the view
        // is checked by Label6, the entry by Label41.
        for (const char* n : {"Label6", "Label41", "lbl850"}) {
            auto* l = new QLabel(this);
            l->setObjectName(QString::fromLatin1(n));
        }
        for (int i = 1; i <= 5; ++i) (new DBText(this))->setObjectName(QStringLiteral("DBText%1").arg(i));
        (new DBMemo(this))->setObjectName(QStringLiteral("DBMemo1"));
    }
    // The label is used without a null check, so a name must be one of those created in the
    // constructor.
    QString label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    DBMemo* memo() const { return findChild<DBMemo*>(QStringLiteral("DBMemo1")); }
};
// Two variables of one class, so the test can tell which of the two forms a double-click opened.
FormVar<RemarksStandIn> remarksView;
FormVar<RemarksStandIn> remarksEntry;

TEST_F(GaiCommandsTest, TheOutputDoubleClickOpensTheRemarksOfTheScheme)
{
    line(QStringLiteral("TS1"), QStringLiteral("SL"), QStringLiteral("3A"));
    exec("create table t_remarks (proc varchar(10), pline varchar(10), seq integer, dt1 date)");
    // Both procedures are replaced by recorders that differ only in the tag they write: the name
    // ending in _sp writes 850, the other 915. The tag found later tells which scheme's procedure
    // was called.
    for (const char* proc : {"sp_line_shjs_remarks_new", "sp_line_shjs_remarks_new_sp"})
        exec(QStringLiteral("create or alter procedure %1 (x1 varchar(10), x2 integer, x3 date) as begin "
                            "insert into t_remarks values ('%2', :x1, :x2, :x3); end")
                 .arg(QString::fromLatin1(proc), QString::fromLatin1(proc).endsWith(QLatin1String("_sp")) ? "850" : "915"));
    RegisterForm(QStringLiteral("Tfrmganote"), remarksView, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmgai_notepad_chn"), remarksEntry, {{FormOwner::None, ShowAs::Show}});
    const struct {
        bool is850;
        const char* marks;      // the scheme's remarks of the row
        bool view;              // the view (else the entry) opens
        const char* memoField;
        const char* procedure;  // the remark rows made for the entry
    } cases[] = {
        {true, "Material late", true, "MARKS_SP", ""},
        {false, "Material late", true, "MARKS", ""},
        {true, "", false, "", "850"},
        {false, "", false, "", "915"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.is850 ? "850 " : "915 ") + c.marks);
        // Both tables are emptied for each case, so the grid holds exactly one row and a recorded
        // call can only come from this case.
        run("delete from line_shjs");
        run("delete from t_remarks");
        value("select count(*) from line_shjs");
        // Only the remarks column of the case's own scheme is filled: marks_sp for 850, marks for
        // 915.
        row(QStringLiteral("TS1"), 1, {{"csect_sp", 8}, {"csect", 8}, {c.is850 ? "marks_sp" : "marks", QString::fromUtf8(c.marks)}});
        Tfrmachieving* f = open(c.is850);
        load(f, "SL", {"3A"});
        ASSERT_EQ(shown(f).size(), 1);
        MessageService::clear();
        f->DBGridEh1->setCurrentColumn(GaiGrid::ColOutput);
        f->DBGridEh1DblClick();
        EXPECT_TRUE(MessageService::records().isEmpty());
        // Existing remarks lead to the view, empty ones to the entry; if the wrong form opened,
        // this variable is empty and the assertion below stops the case.
        RemarksStandIn* opened = c.view ? remarksView.get() : remarksEntry.get();
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->label(c.view ? "Label6" : "Label41"), "ACHI");
        EXPECT_EQ(opened->label("lbl850"), c.is850 ? "SPE" : "");
        if (c.view) {
            EXPECT_EQ(opened->memo()->DataField(), QString::fromLatin1(c.memoField));
            // The view shows the main form's current row through its data source, without a copy,
            // and so it needs no remark rows made on the server.
            EXPECT_EQ(opened->memo()->dataSource(), f->DataSource1);
            EXPECT_EQ(opened->findChild<DBText*>(QStringLiteral("DBText5"))->dataSource(), f->DataSource1);
            EXPECT_EQ(value("select count(*) from t_remarks").toInt(), 0);
        } else {
            // The entry needs its rows first: exactly one call is expected, by the scheme's
            // procedure, with the line, sequence and day of the clicked row.
            EXPECT_EQ(value("select proc || '|' || pline || '|' || seq || '|' || dt1 from t_remarks").toString(),
                      QStringLiteral("%1|TS1|1|%2").arg(QString::fromLatin1(c.procedure), kDay.toString(Qt::ISODate)));
        }
        // Closed and flushed before the next case, which opens its own form; the pointer is not
        // used after this.
        opened->Close();
        UiTestUtil::flushEvents();
    }
}

TEST_F(GaiCommandsTest, SaveWritesTheQnsBehindSections)
{
    makeLine(QStringLiteral("TL1"), false, kDay.addDays(-1));
    addQn(QStringLiteral("TL1"), 1, 1000, 80);
    run("update tblshedule set yszjs = 625 where pline = 'TL1' and seq = 1");
    row(QStringLiteral("TL1"), 1, {{"xlbx_sp", 12}, {"ycbx_sp", 2}, {"mpsect_sp", 100}});
    Tfrmachieving* f = open(true);
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);   // nothing loaded: nothing happens
    EXPECT_TRUE(MessageService::records().isEmpty());
    load(f, "SL", {}, "TL1");
    ASSERT_EQ(shown(f).size(), 1);
    // The stored values are wiped after loading, so whatever is found after the click must have
    // been written by Save.
    run("update tblshedule set sclh_bs = null, sclh_lh = null where pline = 'TL1' and seq = 1");
    ClearStatusMessage();
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    const QVariantMap q = qn(QStringLiteral("TL1"), 1);
    ClientDataSet b;
    b.OpenWith("select * from sp_talvex_updsclh_qn('TL1', 1)");
    EXPECT_NEAR(q.value("sclh_bs").toDouble(), b.FieldByName("o_sclhbs")->AsFloat(), 1e-9);
    EXPECT_NEAR(q.value("sclh_lh").toDouble(), b.FieldByName("o_sclhlh")->AsFloat(), 1e-9);
    EXPECT_FALSE(q.value("sclh_bs").isNull());
    EXPECT_EQ(LastStatusMessage(), "Saved.");
    // The QN gone meanwhile: the write reaches no row, and Save says so.
    run("delete from tblshedule where pline = 'TL1' and seq = 1");
    MessageService::clear();
    ClearStatusMessage();
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(MessageService::texts(), QStringList{"Can not save!"});
    // The status was cleared before the click, so an empty text shows that a failed save does not
    // also report success.
    EXPECT_EQ(LastStatusMessage(), QString());
}

} // namespace gai_commands_tests
