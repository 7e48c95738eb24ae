// The style-level projection's row commands (add, e01 copy, save, delete,
// aT3 adjustment, progress statuses, mode switch, reload without
// recalculation), the month period routine, the exports read back from the
// .xlsx, the level-off of a month and the action log.
#include "tests/capacity/stylecmd_fixture.h"

#include "capacity/hub/hubforms.h"
#include "capacity/leveloff/leveloffforms.h"
#include "capacity/nostyle/nostyleforms.h"
#include "capacity/style/styleviews.h"
#include "tests/common/xlsxreader.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

namespace stylecmd_commands_tests {
using namespace stylecmd;

// Adds to the shared fixture the forms the commands open, plus helpers that drive the form through
// its own buttons. The tests then judge a command by what it leaves in the widgets, the loaded
// rows, the server tables and the recorded messages.
class Commands : public StyleCmd {
protected:
    void SetUp() override
    {
        StyleCmd::SetUp();
        // The commands' windows are later looked up by name in FormRegistry, so their form groups
        // are registered before a test opens the projection.
        registerLevelOffForms();
        registerNostyleForms();
        registerCapacityHubForms();
    }
    // click() works on a hidden button but does nothing on a disabled one. BitBtn1 is both, so its
    // test calls the handler BitBtn1Click() directly instead of using this helper.
    static void press(Tfrmnewcap_style* f, const char* button)
    {
        formCtl<QPushButton>(f, button)->click();   // hidden buttons too
        UiTestUtil::flushEvents();
    }
    // Returns null for a form that exists but is hidden as well as for one never created, so a
    // null result means that no adjustment window is showing.
    static TForm* aT3Form()
    {
        QWidget* w = FormRegistry::current(QStringLiteral("Tfrmnewcap_style_adj"));
        return w && w->isVisible() ? static_cast<TForm*>(w) : nullptr;
    }
    // A table name cannot be a bound parameter, so it is put into the text, while seq is bound as
    // :x1.
    int rowsOf(const char* table, int seq)
    {
        return value(QStringLiteral("select count(*) from %1 where seq = :x1").arg(QLatin1String(table)), {seq}).toInt();
    }
};

TEST_F(Commands, CommandsKeepTheirDesignedVisibility)
{
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"), 0);
    struct Case {
        const char* name;
        const char* caption;
        bool shown;
    };
    // "Save && Close" is the raw button text: Qt shows the doubled ampersand as one and would take
    // a single one as a mnemonic mark.
    const Case cases[] = {
        {"BitBtn1", "Progress Status Setup", false}, {"BitBtn2", "Confirm", false}, {"BitBtn3", "Add", false},
        {"BitBtn4", "Delete", false}, {"BitBtn5", "Adjust T3", false}, {"BitBtn6", "Level off Del Qty of Sale Proj", true},
        {"BitBtn7", "Save", true}, {"BitBtn8", "Adjust", false}, {"BitBtn9", "Save && Close", true},
        {"BitBtn10", "Refresh", true}, {"BitBtn11", "Preview", false}, {"BitBtn12", "Action log", true},
        {"BitBtn13", "* Sales Locked", false}, {"BitBtn14", "Styles Qty b/down", false}, {"BitBtn16", "Exit", true},
        {"BitBtn17", "Export", true},
    };
    for (const Case& c : cases) {
        QPushButton* b = formCtl<QPushButton>(f, c.name);
        // isVisibleTo(f) tells whether the button would show when the form does, so the result
        // depends on the button's own setting and not on the window being on screen.
        EXPECT_EQ(b->isVisibleTo(f), c.shown) << c.name;
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption)) << c.name;
    }
    EXPECT_FALSE(formCtl<QPushButton>(f, "BitBtn1")->isEnabled());
    const auto items = f->PopupMenu1->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "Export data to Excel");
    EXPECT_TRUE(items[0]->isVisible());
    EXPECT_EQ(items[2]->text(), "Refresh without re-calculation");
    EXPECT_FALSE(items[2]->isVisible());
    EXPECT_EQ(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F9));
}

// Walks one added row from Insert through three saves, then checks that the server table never saw
// it. Mode 1 is loaded because the added row belongs to the style rows, not the summary rows.
TEST_F(Commands, AddCopiesEfficiencyAndSavesInTheLoadedRowsOnly)
{
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"), 1);
    // Read before Add because it serves twice: the new row must get top + 1, and after the saves
    // the server's maximum must still be top.
    const int top = value("select max(seq) from tbl_cap_oa_style_new").toInt();
    const int before = f->Query1->RecordCount();
    press(f, "BitBtn3");
    ClientDataSet* q = f->Query1;
    ASSERT_EQ(q->State(), DataSetState::Insert);
    EXPECT_EQ(q->FieldByName("seq")->AsInteger(), top + 1);
    EXPECT_EQ(q->FieldByName("tplant")->AsString(), "SL");
    EXPECT_EQ(q->FieldByName("yr")->AsInteger(), 2027);
    EXPECT_EQ(q->FieldByName("cust")->AsString(), "ZQST");
    for (const char* z : {"sah", "q01", "q07", "q12"})
        EXPECT_EQ(q->FieldByName(z)->AsFloat(), 0.0) << z;

    // e01 into a row whose e101 is 0 (or null) is copied; another e101 stays.
    struct Case {
        QVariant e101;
        double typed, expected;
    };
    // Traced: e101 0 with 75 typed gives 75, e101 null with 60 typed gives 60, and e101 80 with 75
    // typed stays 80.
    for (const Case& c : {Case{0, 75, 75}, Case{QVariant(), 60, 60}, Case{80, 75, 80}}) {
        // The first pass is still in the Insert state left by Add. Each Save returns the dataset
        // to Browse, so the later passes have to reopen the same row for editing.
        if (q->State() == DataSetState::Browse)
            q->Edit();
        // e101 must be set before e01, because the copy is made when e01 changes and looks at the
        // e101 value present at that moment.
        q->FieldByName("e101")->setValue(c.e101);
        q->FieldByName("e01")->setValue(c.typed);
        EXPECT_EQ(q->FieldByName("e101")->AsFloat(), c.expected);
        press(f, "BitBtn7");
        EXPECT_EQ(q->State(), DataSetState::Browse);
    }
    // Three saves but one more row: the second and third pass edited the row that the first one
    // posted.
    EXPECT_EQ(q->RecordCount(), before + 1);
    // Nothing reached the server; Save with nothing pending does nothing.
    EXPECT_EQ(value("select max(seq) from tbl_cap_oa_style_new").toInt(), top);
    MessageService::clear();
    press(f, "BitBtn7");
    EXPECT_TRUE(MessageService::records().isEmpty());

    // An empty style table gives seq 1.
    run("delete from tbl_cap_oa_style_new");
    // The rows loaded earlier, including the one numbered top + 1, are still in Query1. Getting 1
    // here shows that the number comes from the server table and not from the loaded rows.
    press(f, "BitBtn3");
    EXPECT_EQ(q->FieldByName("seq")->AsInteger(), 1);
    // Drops the pending insert, so that Save && Close starts with nothing left to post.
    q->Cancel();
    // Save && Close closes.
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn9"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmnewcap_style);
}

// Checks delete in three settings: refused by mode, decided by the user's answer, and refused by
// the server. Each looks at the server tables, and the last two also at the loaded rows, as the
// two must stay in step.
TEST_F(Commands, DeleteRemovesTheStyleRowAndItsChildrenTogether)
{
    Tfrmnewcap_style* f = open();
    // Summary mode: nothing (a summary row's seq is not a style row's).
    load(f, QStringLiteral("ZQST"), 0);
    // rowOf also moves the dataset to the row it finds, which is why the seq can be read from
    // Query1 right after it. It returns a negative number when the row is missing.
    rowOf(f, "2) CWO Ttl");
    const int sumSeq = f->Query1->FieldByName("seq")->AsInteger();
    const int styleRows = value("select count(*) from tbl_cap_oa_style_new").toInt();
    // The answer is OK on purpose: if the command did ask, the delete would go ahead, so unchanged
    // counts show that the mode stopped it and not a cancelled question.
    MessageService::pushAnswer(mrOk);
    press(f, "BitBtn4");
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_style_new").toInt(), styleRows);
    EXPECT_EQ(rowsOf("tbl_cap_oa_style_new_sum", sumSeq), 1);
    MessageService::clear();

    load(f, QStringLiteral("ZQST"), 1);
    rowOf(f, "ST1");
    const int st1 = f->Query1->FieldByName("seq")->AsInteger();
    rowOf(f, "ST2");
    const int st2 = f->Query1->FieldByName("seq")->AsInteger();
    // Gives both styles one row in each child table. With the style row itself that makes 1 + 1 +
    // 1 = 3, the full count that left() returns.
    for (int s : {st1, st2})
        for (const char* t : {"tbl_cap_oa_style_new1", "tbl_cap_oa_style_new2"})
            run(QStringLiteral("insert into %1 (seq, m1, qty) values (:x1, 3, 10)").arg(QLatin1String(t)), {s});
    auto left = [&](int seq) {
        return rowsOf("tbl_cap_oa_style_new", seq) + rowsOf("tbl_cap_oa_style_new1", seq)
            + rowsOf("tbl_cap_oa_style_new2", seq);
    };
    struct Step {
        int answer;
        int st1Rows;   // ST1's rows in the three tables after the step
        int st2Rows;
    };
    // Cancel comes first because it must leave ST1 whole for the OK step. ST2 keeps its 3 rows in
    // both steps, which shows that the delete is limited to the focused seq.
    for (const Step& s : {Step{mrCancel, 3, 3}, Step{mrOk, 0, 3}}) {
        SCOPED_TRACE(s.answer);
        rowOf(f, "ST1");
        // Cleared before each step so that first() below is this step's question and not an
        // earlier message.
        MessageService::clear();
        MessageService::pushAnswer(s.answer);
        const int loaded = f->Query1->RecordCount();
        press(f, "BitBtn4");
        ASSERT_FALSE(MessageService::records().isEmpty());
        EXPECT_EQ(MessageService::records().first().text, "Delete this record?");
        EXPECT_EQ(left(st1), s.st1Rows);
        EXPECT_EQ(left(st2), s.st2Rows);
        EXPECT_EQ(f->Query1->RecordCount(), loaded - (s.st1Rows == 0 ? 1 : 0));
    }
    EXPECT_LT(rowOf(f, "ST1"), 0);

    // A refused style-row delete keeps its children too (one unit of work).
    run("create exception e_stylecmd_refused 'refused'");
    // The trigger blocks only the style row of ST2 and leaves the child tables alone. Had the
    // child deletes been committed on their own, left(st2) would drop below 3.
    run("create trigger t_stylecmd_refuse for tbl_cap_oa_style_new before delete as "
        "begin if (old.cstyle = 'ST2') then exception e_stylecmd_refused; end");
    rowOf(f, "ST2");
    const int loaded = f->Query1->RecordCount();
    MessageService::clear();
    MessageService::pushAnswer(mrOk);
    press(f, "BitBtn4");
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    EXPECT_EQ(left(st2), 3);
    // The loaded row may go only after the server has accepted the delete, so after a refusal the
    // grid still has ST2.
    EXPECT_EQ(f->Query1->RecordCount(), loaded);
    EXPECT_GE(rowOf(f, "ST2"), 0);
}

TEST_F(Commands, AdjustT3TakesTheMonthOfTheDeliveryColumn)
{
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"), 0);
    // Sends the frame cxGrid1 to the bottom of the stack so that the plain grid DBGridEh2 is not
    // covered when its cells are clicked.
    formCtl<QFrame>(f, "cxGrid1")->lower();
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh2");
    // A style row opens nothing.
    clickCell(g, rowOf(f, "2) CWO Ttl"), 22);
    press(f, "BitBtn5");
    EXPECT_EQ(aT3Form(), nullptr);
    // Column 22 is March's delivery.
    clickCell(g, rowOf(f, "1) Sales Proj"), 22);
    // Makes sure that the click reached the column, since the month expected below is derived from
    // it.
    ASSERT_EQ(g->currentColumn(), 22);
    press(f, "BitBtn5");
    TForm* adj = aT3Form();
    ASSERT_NE(adj, nullptr);
    EXPECT_EQ(formCtl<QLabel>(adj, "Label4")->text(), "3");
    EXPECT_EQ(adj->Caption(), "Sales Projection in Progress Adjust T3");
    EXPECT_EQ(formCtl<SpinEdit>(adj, "SpinEdit1")->Value(), 2027);
    EXPECT_FALSE(formCtl<QWidget>(adj, "cEdit2")->isEnabled());
    // Another column leaves the month as it was; column 67 is December.
    clickCell(g, rowOf(f, "1) Sales Proj"), 23);
    press(f, "BitBtn8");
    EXPECT_EQ(formCtl<QLabel>(adj, "Label4")->text(), "3");
    // With five columns a month, the delivery column of month m is 5 * m + 7: 22 for March and 67
    // for December. Column 23 fits no month, so the click before this one left the label at 3.
    clickCell(g, rowOf(f, "1) Sales Proj"), 67);
    press(f, "BitBtn8");
    EXPECT_EQ(formCtl<QLabel>(adj, "Label4")->text(), "12");
}

TEST_F(Commands, ModeSwitchProgressStatusesAndReloadWithoutRecalculation)
{
    run("insert into tbl_cap_custstatus (tplant, cust, seq1, sdesc1, sel) values ('SL', 'ZQST', 1, 'Cutting', 1)");
    Tfrmnewcap_style* f = open();
    load(f, QString(), 0);
    // Progress statuses only for a customer project code (its button is hidden and disabled).
    f->BitBtn1Click();
    // Without a customer the handler must return before it creates the form, so even a hidden
    // instance would fail here.
    EXPECT_FALSE(FormRegistry::current(QStringLiteral("Tfrmnewcap_custstatus")));
    load(f, QStringLiteral("ZQST"), 0);
    f->BitBtn1Click();
    UiTestUtil::flushEvents();
    QWidget* cs = FormRegistry::current(QStringLiteral("Tfrmnewcap_custstatus"));
    ASSERT_TRUE(cs && cs->isVisible());
    EXPECT_EQ(formCtl<ClientDataSet>(cs, "Query1")->RecordCount(), 1);
    EXPECT_FALSE(formCtl<QWidget>(cs, "ComboBox1")->isVisible());

    // "Styles Qty b/down" flips the mode and its caption, and loads.
    QPushButton* b = formCtl<QPushButton>(f, "BitBtn14");
    press(f, "BitBtn14");
    EXPECT_EQ(formCtl<RadioGroup>(f, "xh1")->ItemIndex(), 1);
    EXPECT_EQ(b->text(), "Summary");
    EXPECT_TRUE(formCtl<DataGrid>(f, "DBGridEh1")->isVisibleTo(f));
    EXPECT_GE(rowOf(f, "ST1"), 0);

    // The ellipsis of SAH opens the reference of the style over the last 183 days.
    formCtl<QFrame>(f, "cxGrid1")->lower();
    DataGrid* d = formCtl<DataGrid>(f, "DBGridEh1");
    d->pressEditButton(rowOf(f, "ST1"), col(d, "SAH"));
    UiTestUtil::flushEvents();
    QWidget* ref = FormRegistry::current(QStringLiteral("Tfrmnewcap_ref"));
    ASSERT_TRUE(ref && ref->isVisible());
    // Both ends count: from 183 days ago up to yesterday is exactly 183 days, with today left out.
    EXPECT_EQ(formCtl<DateEdit>(ref, "DateEdit1")->Date(), QDate::currentDate().addDays(-183));
    EXPECT_EQ(formCtl<DateEdit>(ref, "DateEdit2")->Date(), QDate::currentDate().addDays(-1));
    EXPECT_TRUE(formCtl<QWidget>(ref, "DBText2")->isVisibleTo(ref));
    formCtl<QFrame>(f, "cxGrid1")->raise();

    // Ctrl+Alt+F9 reloads without recalculating: a new CWO style shows only after a full load,
    // and the month bands stay as they were.
    cwo("SL", "ZQST0001", "ST5", 50, "2027-04-10", "2027-04-01", "2027-04-01", "2027-04-10", 0.5);
    BandedView* v = formCtl<BandedView>(f, "cxView1");
    // Moves the end of the month period to June. The reload below applies it to the plain grid's
    // columns and the period table, but the bands follow only with the full refresh of BitBtn10.
    formCtl<SpinEdit>(f, "SpinEdit3")->setValue2(6);
    // Qt delivers a shortcut only in the active window, so the form's window is activated before
    // the keys are sent.
    QApplication::setActiveWindow(f->window());
    QTest::keyClick(f->window(), Qt::Key_F9, Qt::ControlModifier | Qt::AltModifier);
    UiTestUtil::flushEvents();
    EXPECT_LT(rowOf(f, "ST5"), 0);
    EXPECT_TRUE(v->bandVisible(StyleViews::monthBand(9)));
    EXPECT_FALSE(formCtl<DataGrid>(f, "DBGridEh1")->column(QStringLiteral("Q09")).visible());
    EXPECT_EQ(value("select m9 from tbl_cap_oa_style_new_period where tplant = 'SL' and yr = 2027").toInt(), 0);
    press(f, "BitBtn10");
    EXPECT_GE(rowOf(f, "ST5"), 0);
    EXPECT_FALSE(v->bandVisible(StyleViews::monthBand(9)));
    press(f, "BitBtn14");
    EXPECT_EQ(b->text(), "Styles Qty b/down");
    EXPECT_EQ(formCtl<RadioGroup>(f, "xh1")->ItemIndex(), 0);
}

TEST_F(Commands, MonthPeriodRoutineLeavesTheBands)
{
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"), 0);
    BandedView* v = formCtl<BandedView>(f, "cxView1");
    formCtl<SpinEdit>(f, "SpinEdit2")->setValue2(3);
    formCtl<SpinEdit>(f, "SpinEdit3")->setValue2(4);
    StyleViewRefresh();   // what the aT3 form calls after its write-off
    UiTestUtil::flushEvents();
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh2");
    EXPECT_FALSE(g->column(QStringLiteral("Q02")).visible());
    EXPECT_TRUE(g->column(QStringLiteral("Q03")).visible());
    EXPECT_FALSE(g->column(QStringLiteral("REF0502")).visible());
    EXPECT_TRUE(v->bandVisible(StyleViews::monthBand(2)));
    // One flag per month, m2 to m5: with the period March to April, February and May are 0 and the
    // two months between are 1.
    EXPECT_EQ(rows("select m2, m3, m4, m5 from tbl_cap_oa_style_new_period where tplant = 'SL' and yr = 2027"),
              QStringList{"0|1|1|0"});
    EXPECT_GE(rowOf(f, "2) CWO Ttl"), 0);
}

TEST_F(Commands, SummaryExportWritesTheSelectedMonthsReadBack)
{
    QTemporaryDir dir;
    Tfrmnewcap_style* f = open();
    struct Case {
        int from, to, mode;
        int columns;
        QStringList lastCaptions;
    };
    // The column count is 9 fixed captions plus 5 for each selected month: 9 + 5 = 14 for March
    // alone and 9 + 5 * 12 = 69 for the whole year.
    const Case cases[] = {
        {3, 3, 0, 14, {"Mar Del Qty", "Mar T3 Qty", "Mar aT3 Qty", "Mar goto previous", "Mar come from future"}},
        {1, 12, 1, 69, {"Dec Del Qty", "Dec T3 Qty", "Dec aT3 Qty", "Dec goto previous", "Dec come from future"}},
    };
    const QStringList fixed{"Div", "cust", "Cust Style", "Prod Code", "Ttl Del Qty", "Ttl T3 Qty", "Ttl aT3 Qty",
                            "Ttl goto previous", "Ttl come from future"};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        formCtl<SpinEdit>(f, "SpinEdit2")->setValue2(c.from);
        formCtl<SpinEdit>(f, "SpinEdit3")->setValue2(c.to);
        load(f, QStringLiteral("ZQST"), c.mode);
        // Each case writes a file of its own, so the second cannot pass by reading back the first
        // one's output.
        const QString file = dir.filePath(QStringLiteral("style%1.xlsx").arg(++n));
        MessageService::clear();
        // Queues the file name that the save dialog will return, so it has to come before the
        // trigger.
        MessageService::pushText(file);
        f->PopupMenu1->findChild<QAction*>(QStringLiteral("Exportdata1"))->trigger();
        UiTestUtil::flushEvents();
        XlsxReadBack x;
        for (const auto& r : MessageService::records())
            EXPECT_EQ(r.kind, MessageRecord::SaveFile) << r.text.toStdString();
        ASSERT_TRUE(x.load(file));
        // Turns a zero-based column and a sheet row into a cell name. Letters have no zero digit,
        // hence the - 1 at each step: column 68 becomes 69, gives Q, then 2 gives B, so "BQ".
        auto ref = [](int c0, int r) {
            QString col;
            for (int c1 = c0 + 1; c1 > 0; c1 = (c1 - 1) / 26)
                col.prepend(QChar('A' + (c1 - 1) % 26));
            return col + QString::number(r);
        };
        QStringList captions;
        // Counts captions up to the first missing cell in row 1, so the total comes from the file
        // itself.
        for (int i = 0; x.has(ref(i, 1)); ++i)
            captions << x.text(ref(i, 1));
        ASSERT_EQ(captions.size(), c.columns);
        EXPECT_EQ(captions.mid(0, 9), fixed);
        EXPECT_EQ(captions.mid(c.columns - 5), c.lastCaptions);
        EXPECT_TRUE(x.style(ref(0, 1)).bold);
        EXPECT_EQ(x.style(ref(5, 2)).numFormat, "#,###,##0");   // "Ttl T3 Qty", a float
        // The summary rows of ZQST in the order grp, cust, flag6, cstyle (the summary table, also in breakdown mode).
        const QStringList styles = rows("select cstyle from tbl_cap_oa_style_new_sum where tplant = 'SL' and yr = 2027 "
                                        "and cust = 'ZQST' order by grp, cust, flag6, cstyle");
        ASSERT_EQ(x.maxRow(), styles.size() + 1);
        for (int r = 0; r < styles.size(); ++r)
            EXPECT_EQ(x.text(ref(2, r + 2)), styles[r]);
        // March delivery of the CWO row: 1,200.
        if (c.from == 3) {
            // Sheet row 1 holds the captions, so list index 0 is sheet row 2.
            const int cwoRow = int(styles.indexOf("2) CWO Ttl")) + 2;
            // Index 9 is the first column after the nine fixed ones. It is March only when the
            // period starts in March, hence the condition on c.from.
            EXPECT_EQ(x.text(ref(9, cwoRow)).toDouble(), 1200);
            EXPECT_EQ(x.text(ref(1, cwoRow)), "ZQST");
        }
    }
    // A scope without rows writes nothing and asks for no file.
    run("delete from tbl_cap_oa_style_new_sum");
    MessageService::clear();
    f->PopupMenu1->findChild<QAction*>(QStringLiteral("Exportdata1"))->trigger();
    // The save dialog would itself leave a record, so an empty list shows that the export stopped
    // before asking for a name.
    EXPECT_TRUE(MessageService::records().isEmpty());
}

TEST_F(Commands, BandedExportLevelOffAndActionLog)
{
    QTemporaryDir dir;
    Tfrmnewcap_style* f = open();
    load(f, QStringLiteral("ZQST"), 0);
    const QString file = dir.filePath(QStringLiteral("banded.xlsx"));
    MessageService::pushText(file);
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn17"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    XlsxReadBack x;
    ASSERT_TRUE(x.load(file));
    QStringList texts;
    for (const auto& c : x.cells)
        texts << c.text;
    EXPECT_TRUE(texts.contains("2) CWO Ttl"));
    EXPECT_TRUE(texts.contains("TTL"));   // the footer row
    EXPECT_FALSE(x.merges.isEmpty());     // the bands

    // The level-off of the focused delivery month; a stock-in column opens nothing.
    BandedView* v = formCtl<BandedView>(f, "cxView1");
    clickCell(v, rowOf(f, "1) Sales Proj"), col(v, "TW03"));
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn6"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    QWidget* lo = FormRegistry::current(QStringLiteral("Tfrmnewcap_leveloff"));
    // The window may be absent or merely hidden; both count as not opened.
    EXPECT_FALSE(lo && lo->isVisible());
    EXPECT_EQ(ShownFormNote(f), "Level off works on one month: click a cell of that month's \"Del Qty\" column first.");
    clickCell(v, rowOf(f, "1) Sales Proj"), col(v, "Q03"));
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn6"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    lo = FormRegistry::current(QStringLiteral("Tfrmnewcap_leveloff"));
    ASSERT_TRUE(lo && lo->isVisible());
    EXPECT_EQ(formCtl<QLabel>(lo, "lblmn01")->text(), "3");
    // Opening the window must also have put rows for this plant, year and month into the level-off
    // table, and the form's own query must then show some.
    EXPECT_GT(value("select count(*) from tbl_cap_oa_proj_leveloff where tplant = 'SL' and yr = 2027 and m1 = 3").toInt(),
              0);
    EXPECT_GT(formCtl<ClientDataSet>(lo, "Query1")->RecordCount(), 0);

    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn12"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    QWidget* log = FormRegistry::current(QStringLiteral("TfrmDaduz_Requestaction"));
    ASSERT_TRUE(log && log->isVisible());
}

} // namespace stylecmd_commands_tests
