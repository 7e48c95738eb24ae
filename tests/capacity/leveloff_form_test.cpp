// The level-off form: its rows, footers and week titles in the style form's
// scope, "New", "Edit" and "Review" by the row's figures, the tracking rows
// typed, balanced and saved with their sums into the projection row, the
// actions, the proceed dialog, and the forms closed under one another.
#include "tests/capacity/leveloff_fixture.h"

#include "platform/ui/dbcontrols.h"

#include <QLabel>
#include <QPainter>
#include <iostream>

namespace leveloff_form_tests {
using namespace levelofftest;

using LevelOffForm = LevelOffForms;

namespace {
// The global holder is read again at each call because the form goes away on Close; a null result
// is how the tests see that a button opened nothing.
Tfrmnewcap_leveloff_detail* tracking() { return frmnewcap_leveloff_detail.get(); }
// ISO text, the form in which rows() gives back the dt column, so it can be pasted into an
// expected tracking row.
const QString kToday = QDate::currentDate().toString(Qt::ISODate);
} // namespace

TEST_F(LevelOffForm, RowsFootersAndWeekTitles)
{
    zqlv();
    openStyle();
    Tfrmnewcap_leveloff* f = openLevelOff();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Query1->RecordCount(), 5);
    // The order is product, total, then W1 to W6, summed over the row kinds. Total 1200 is 500
    // projected, 400 CWO and 300 outstanding; W2 is 200 projected plus 300 CWO plus 0 outstanding,
    // which gives 500. The two level-off rows are still zero here.
    EXPECT_EQ(footers(f, 0), (QStringList{"B", "1200", "200", "500", "300", "100", "100", "0"}));
    // A product without rows in the month keeps its footer line, with zeros instead of blanks.
    EXPECT_EQ(footers(f, 1), (QStringList{"K", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(footers(f, 3), (QStringList{"TTL", "1200", "200", "500", "300", "100", "100", "0"}));
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->column(QStringLiteral("SDESC")).footerValue(3),
              QStringLiteral("(Excl. Level off)"));
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    // March 2027 begins in week 10, so slot 2 is week 11, running from Sunday to Saturday.
    EXPECT_EQ(g->column(QStringLiteral("W2")).title(), QStringLiteral("Week 11  (03/07-03/13)|Del Qty"));
    EXPECT_EQ(g->frozenCols(), 4);
    EXPECT_EQ(formCtl<QLabel>(f, "Label4")->text(), QStringLiteral("(wk10-14)"));
    EXPECT_EQ(formCtl<QLabel>(f, "Label13")->text(), QStringLiteral("14"));
    // no reference period: yesterday, no months
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->date(), QDate::currentDate().addDays(-1));
    EXPECT_TRUE(formCtl<QLineEdit>(f, "Edit1")->text().isEmpty());
}

// Four, five and six weeks: W5 and W6 shown by the month's week count.
TEST_F(LevelOffForm, WeekColumnsByWeekCount)
{
    // The 2026 week rows are removed first so that the procedure builds that year afresh; 2027
    // keeps the weeks it has.
    run("delete from tplant_wk52 where tplant = 'SL' and opt_c = 1 and date1 between '2026-01-01' and '2026-12-31'");
    run("delete from tbl_cap_wkno_new where yr = 2026");
    run("execute procedure sp_cap_gen_wkno(2026)");
    struct Case { int year; int month; bool w5; bool w6; };
    // Weeks run Sunday to Saturday. February 2026 starts on a Sunday and has 28 days, so it fills
    // exactly four. March 2027 starts on a Monday and touches five. May 2027 starts on a Saturday,
    // so May 1 sits alone in the first of six.
    const Case cases[] = {{2026, 2, false, false}, {2027, 3, true, false}, {2027, 5, true, true}};
    openStyle();
    for (const Case& c : cases) {
        Tfrmnewcap_leveloff* f = openLevelOff(c.month, c.year);
        ASSERT_NE(f, nullptr);
        DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
        EXPECT_EQ(g->column(QStringLiteral("W5")).visible(), c.w5) << c.year << "-" << c.month;
        EXPECT_EQ(g->column(QStringLiteral("W6")).visible(), c.w6) << c.year << "-" << c.month;
        // The form is closed before the next case, so the next columns come from a new opening for
        // that month.
        f->Close();
        settle();
    }
}

// "New", the first save, "Add Qty" and "Review": before/after, the tracking
// rows' sums are the projection row's level-off and the regenerated rows 4 and 5.
TEST_F(LevelOffForm, NewSaveAddAndReview)
{
    zqlv();
    openStyle();
    Tfrmnewcap_leveloff* f = openLevelOff();
    pick(f, 4);
    click(f, "BitBtn3");   // New
    Tfrmnewcap_leveloff_detail* d = tracking();
    ASSERT_NE(d, nullptr);
    // "New" inserts the tracking row at once, before anything is typed or saved; the empty last
    // field is its null woff.
    EXPECT_EQ(rows("select seq, act, dt, woff from tbl_cap_oa_proj_detail_woff"), QStringList{"1|First Qty|" + kToday + "|"});
    for (const char* b : {"BitBtn1", "BitBtn2"})
        EXPECT_TRUE(formCtl<QPushButton>(d, b)->isVisible()) << b;
    // These four appear once the form is opened through "Edit", when BitBtn2 goes away in turn.
    for (const char* b : {"BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"})
        EXPECT_FALSE(formCtl<QPushButton>(d, b)->isVisible()) << b;
    EXPECT_EQ(formCtl<DataGrid>(d, "DBGridEh1")->column(QStringLiteral("WF2")).title(),
              QStringLiteral("Level off Del Qty of SP - Mar|Week 11  (03/07-03/13)"));
    // March has five weeks, so the sixth week column stays hidden here as W6 does in the level-off
    // grid.
    EXPECT_FALSE(formCtl<DataGrid>(d, "DBGridEh1")->column(QStringLiteral("WF6")).visible());
    // Closed without a save: the inserted row stays in its table, but the projection has no
    // figures yet, so row 4 is still all zero for the "Edit" below.
    d->Close();
    settle();
    // "Edit" on the all-zero row does nothing
    pick(f, 4);
    click(f, "BitBtn4");
    EXPECT_EQ(tracking(), nullptr);

    // The second "New" must not add another first row; the list read after "Add Qty" below still
    // has a single "First Qty" with number 1.
    pick(f, 4);
    click(f, "BitBtn3");
    d = tracking();
    ASSERT_NE(d, nullptr);
    // 100 + 150 + 150 + 100 equals the 500 in WOFF, so the balance is 0 and the save is accepted.
    typeRow(d, {"WOFF", "WF1", "WF2", "WF3", "WF4"}, {"500", "100", "150", "150", "100"});
    click(d, "BitBtn1");   // Save
    // WF5 and WF6 were never typed, yet they reach the projection row as 0 and not as null.
    EXPECT_EQ(rows("select cast(woff as integer), wf1, wf2, wf3, wf4, wf5, wf6 from tbl_cap_oa_proj "
                   "where cust = 'ZQLV' and flag6 = 'B'"),
              QStringList{"500|100|150|150|100|0|0"});
    // No generation is called here: the save itself has rebuilt the level-off rows. The last three
    // fields are the sum of the weeks, the level-off quantity, and the quantity minus that sum.
    QStringList r = levelRows("ZQLV", "B");
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[3], "4|4) Level off Sale Proj|100|150|150|100|0|0|500|500|0");
    EXPECT_EQ(r[4], "5|5) Level off SP|100|150|150|100|0|0|500|500|0");
    d->Close();
    settle();

    pick(f, 4);
    // "Edit" opens now because row 4 has quantities and a balance of 0.
    click(f, "BitBtn4");   // Edit
    d = tracking();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(formCtl<QPushButton>(d, "BitBtn2")->isVisible());
    for (const char* b : {"BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"})
        EXPECT_TRUE(formCtl<QPushButton>(d, b)->isVisible()) << b;
    // Like "New", this inserts its row straight away, under the next number, so the grid has a
    // second row to type into.
    click(d, "BitBtn3");   // Add Qty
    EXPECT_EQ(rows("select seq, act, dt from tbl_cap_oa_proj_detail_woff order by seq"),
              (QStringList{"1|First Qty|" + kToday, "2|Add Qty|" + kToday}));
    // Grid rows count from 0, so 1 is the "Add Qty" row. The 60 goes into both WOFF and WF3 to
    // keep this row balanced by itself.
    typeCell(formCtl<DataGrid>(d, "DBGridEh1"), 1, QStringLiteral("WOFF"), QStringLiteral("60"));
    typeCell(formCtl<DataGrid>(d, "DBGridEh1"), 1, QStringLiteral("WF3"), QStringLiteral("60"));
    click(d, "BitBtn1");
    // before/after: tracking rows, projection row and level-off row 5 agree
    const QStringList sums{"560|100|150|210|100|0|0"};
    // The save adds up both tracking rows: 500 + 60 gives 560, and week 3 gives 150 + 60 = 210.
    // The same text is then expected from three tables, so a sum that missed one of them shows up.
    EXPECT_EQ(rows("select sum(woff), sum(wf1), sum(wf2), sum(wf3), sum(wf4), sum(wf5), sum(wf6) "
                   "from tbl_cap_oa_proj_detail_woff"),
              sums);
    EXPECT_EQ(rows("select cast(woff as integer), wf1, wf2, wf3, wf4, wf5, wf6 from tbl_cap_oa_proj "
                   "where cust = 'ZQLV' and flag6 = 'B'"),
              sums);
    EXPECT_EQ(rows("select cast(woff as integer), w1, w2, w3, w4, w5, w6 from tbl_cap_oa_proj_leveloff "
                   "where cust = 'ZQLV' and seq = 5"),
              sums);

    // the level-off form over its tracking form
    const QPixmap under = f->grab();
    const QPixmap over = d->grab();
    const QPoint at(under.width() / 4, under.height() * 2 / 3);
    // The canvas reaches past the shifted tracking form by two pixels, which leaves room for the
    // frame drawn around it.
    QImage shot(qMax(under.width(), at.x() + over.width() + 2), at.y() + over.height() + 2, QImage::Format_RGB32);
    shot.fill(Qt::darkGray);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&shot);
        p.drawPixmap(0, 0, under);
        p.drawPixmap(at, over);
        p.setPen(Qt::black);
        // Moving the top left corner out by one pixel puts the line just outside the pasted form
        // on all four sides, so it covers none of its pixels.
        p.drawRect(QRect(at, over.size()).adjusted(-1, -1, 0, 0));
    }
    EXPECT_TRUE(shot.save(QDir(UiTestUtil::screenshotDir()).filePath(QStringLiteral("leveloff_tracking.png"))));

    d->Close();
    settle();
    pick(f, 4);
    click(f, "BitBtn8");   // Review
    ASSERT_NE(tracking(), nullptr);
    // "Review" shows the key's whole tracking history, both the first quantity and the added one.
    EXPECT_EQ(tracking()->Query1->RecordCount(), 2);
}

// An unbalanced row is refused and nothing is written.
TEST_F(LevelOffForm, UnbalancedRowIsRefused)
{
    zqlv();
    openStyle();
    Tfrmnewcap_leveloff* f = openLevelOff();
    pick(f, 4);
    click(f, "BitBtn3");
    Tfrmnewcap_leveloff_detail* d = tracking();
    ASSERT_NE(d, nullptr);
    typeRow(d, {"WOFF", "WF1"}, {"100", "60"});
    // The balance follows the typing, before any save: 100 - 60 leaves 40.
    EXPECT_EQ(d->Query1->FieldByName(QStringLiteral("bal1"))->AsInteger(), 40);
    click(d, "BitBtn1");
    EXPECT_TRUE(MessageService::texts().contains(QStringLiteral("Balance is not zero, data can not be saved!")));
    // The row inserted by "New" is still there, but its three figures are null: the typed 100 and
    // 60 never left the form.
    EXPECT_EQ(rows("select woff, wf1, bal1 from tbl_cap_oa_proj_detail_woff"), QStringList{"||"});
    EXPECT_EQ(rows("select woff, wf1 from tbl_cap_oa_proj where cust = 'ZQLV' and flag6 = 'B'"), QStringList{"|"});
}

// The proceed dialog on W3 writes wf3 only; the next tracking save puts the
// rows' sums back.
TEST_F(LevelOffForm, ProceedThenTrackingSave)
{
    zqlv();
    run("insert into tbl_cap_oa_proj_detail_woff (tplant, yr, m1, cust, flag6, seq, dt, act, woff, wf1, wf2, wf3, wf4, "
        "wf5, wf6, bal1) values ('SL', 2027, 3, 'ZQLV', 'B', 1, '2027-03-01', 'First Qty', 500, 100, 150, 150, 100, 0, 0, 0)");
    run("insert into tbl_cap_oa_proj_detail_woff (tplant, yr, m1, cust, flag6, seq, dt, act, woff, wf1, wf2, wf3, wf4, "
        "wf5, wf6, bal1) values ('SL', 2027, 3, 'ZQLV', 'B', 2, '2027-03-02', 'Add Qty', 60, 0, 0, 60, 0, 0, 0, 0)");
    // The projection row is set to the sums of the two tracking rows above, the state a save would
    // have left: 500 + 60 = 560 and 150 + 60 = 210.
    run("update tbl_cap_oa_proj set woff = 560, wf1 = 100, wf2 = 150, wf3 = 210, wf4 = 100, wf5 = 0, wf6 = 0 "
        "where cust = 'ZQLV'");
    openStyle();
    Tfrmnewcap_leveloff* f = openLevelOff();
    EXPECT_FALSE(formCtl<QPushButton>(f, "BitBtn1")->isVisible());
    // The current column decides which figure the dialog edits, so W3 leads to wf3 and to week 12,
    // the third week from week 10.
    pick(f, 1, QStringLiteral("W3"));
    f->BitBtn1Click();   // the hidden "Proceed Level off"
    settle();
    Tfrmnewcap_leveloff_adj* a = frmnewcap_leveloff_adj.get();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(formCtl<QLabel>(a, "Label3")->isHidden());
    EXPECT_EQ(formCtl<QLabel>(a, "lblwk01")->text(), QStringLiteral("12"));
    SpinEdit* qty = formCtl<SpinEdit>(a, "cEdit2");
    EXPECT_EQ(qty->Value(), 210);
    QLineEdit* e = qty->findChild<QLineEdit*>();
    // The old figure is selected so that the typed digits replace 210 and are not added to it.
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("250"));
    click(a, "BitBtn1");   // OK
    EXPECT_EQ(frmnewcap_leveloff_adj.get(), nullptr);
    // woff stays 560 although the weeks now add up to 600, so the dialog can leave a projection
    // row out of balance.
    EXPECT_EQ(rows("select cast(woff as integer), wf1, wf2, wf3, wf4 from tbl_cap_oa_proj where cust = 'ZQLV'"),
              QStringList{"560|100|150|250|100"});
    // 100 + 150 + 250 + 100 = 600 against 560 gives the balance of -40.
    EXPECT_EQ(levelRows("ZQLV", "B")[3], "4|4) Level off Sale Proj|100|150|250|100|0|0|600|560|-40");

    pick(f, 4);
    click(f, "BitBtn8");   // Review (the level-off row's balance is not 0: nothing)
    EXPECT_EQ(tracking(), nullptr);
    // Row 5 is built from the tracking rows, which the dialog did not touch; it still balances at
    // 560 and can open them when row 4 cannot.
    pick(f, 5);
    click(f, "BitBtn8");   // Review on row 5, balanced
    Tfrmnewcap_leveloff_detail* d = tracking();
    ASSERT_NE(d, nullptr);
    // The second row goes from 60 to 70 and the extra 10 goes into week 4, so 60 + 10 matches its
    // WOFF.
    typeCell(formCtl<DataGrid>(d, "DBGridEh1"), 1, QStringLiteral("WOFF"), QStringLiteral("70"));
    typeCell(formCtl<DataGrid>(d, "DBGridEh1"), 1, QStringLiteral("WF4"), QStringLiteral("10"));
    click(d, "BitBtn1");
    // The sums overwrite the dialog's figure: week 3 returns from 250 to 150 + 60 = 210, and week
    // 4 becomes 100 + 10 = 110.
    EXPECT_EQ(rows("select cast(woff as integer), wf1, wf2, wf3, wf4 from tbl_cap_oa_proj where cust = 'ZQLV'"),
              QStringList{"570|100|150|210|110"});
}

// The style form on division C: the grid holds its customers; "ALL" in this
// tree shows the plant while the footers keep division C.
TEST_F(LevelOffForm, ScopeOfTheStyleForm)
{
    zqlv();
    proj("ZQLW", "K", 3, {40});
    customer("SL", "ZQLY", "D");
    // A large quantity in another division, so that a total including it by mistake would be plain
    // to see.
    proj("ZQLY", "B", 3, {1000});
    run("update tbl_cap_oa_proj set grp = 'D' where cust = 'ZQLY'");
    openStyle(QStringLiteral("C"));
    Tfrmnewcap_leveloff* f = openLevelOff();
    QTreeWidget* t = formCtl<QTreeWidget>(f, "TreeView1");
    ASSERT_NE(t->currentItem(), nullptr);
    EXPECT_EQ(t->currentItem()->text(0), QStringLiteral("C"));
    auto custs = [&] {
        // The customers are gathered from the grid's own records and handed to the database to
        // sort and make distinct. The grid must hold at least one row, since an empty list is not
        // valid SQL.
        return rows("select distinct cust from tbl_cap_oa_proj_leveloff where cust in (" +
                    [&] {
                        QStringList in;
                        const int c = f->Query1->FieldByName(QStringLiteral("cust"))->Index();
                        for (int r = 0; r < f->Query1->RecordCount(); ++r)
                            in << "'" + f->Query1->valueAt(r, c).toString() + "'";
                        return in.join(QLatin1Char(','));
                    }() + ") order by cust");
    };
    EXPECT_EQ(custs(), (QStringList{"ZQLV", "ZQLW"}));
    // The 40 of ZQLW counts twice, as projected and as outstanding, which lifts week 1 from 200 to
    // 280 and the total from 1200 to 1280.
    const QStringList ttlC{"TTL", "1280", "280", "500", "300", "100", "100", "0"};
    EXPECT_EQ(footers(f, 3), ttlC);

    QTreeWidgetItem* all = t->topLevelItem(0);
    // A real click on the viewport, whose coordinates visualItemRect uses, so the tree's own
    // handling runs.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(all).center());
    settle();
    EXPECT_EQ(custs(), (QStringList{"ZQLV", "ZQLW", "ZQLY"}));
    // Had the footers followed the tree, ZQLY would have added 1000 projected and 1000
    // outstanding.
    EXPECT_EQ(footers(f, 3), ttlC);
}

// Forms closed under one another: a save with the level-off form closed is
// stored and says so; the proceed dialog writes nothing then; "New" on an
// empty grid does nothing.
TEST_F(LevelOffForm, ClosedFormsAndEmptyGrid)
{
    zqlv();
    openStyle();
    Tfrmnewcap_leveloff* f = openLevelOff();
    // With the WOFF column current, the dialog is opened for the month's quantity and not for a
    // week.
    pick(f, 1, QStringLiteral("WOFF"));
    f->BitBtn1Click();
    settle();
    ASSERT_NE(frmnewcap_leveloff_adj.get(), nullptr);
    pick(f, 4);
    click(f, "BitBtn3");
    Tfrmnewcap_leveloff_detail* d = tracking();
    ASSERT_NE(d, nullptr);
    // The dialog and the tracking form both stay open while the form they were opened from goes
    // away.
    f->Close();
    settle();
    ASSERT_FALSE(frmnewcap_leveloff.isOpen());
    typeRow(d, {"WOFF", "WF1"}, {"80", "80"});
    click(d, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("The level-off form is closed."));
    EXPECT_EQ(rows("select cast(woff as integer), wf1 from tbl_cap_oa_proj where cust = 'ZQLV' and flag6 = 'B'"),
              QStringList{"80|80"});
    // The dialog was opened before the save, so its figure is older than the stored 80; a write
    // here would replace it.
    click(frmnewcap_leveloff_adj.get(), "BitBtn1");
    EXPECT_EQ(rows("select cast(woff as integer) from tbl_cap_oa_proj where cust = 'ZQLV' and flag6 = 'B'"),
              QStringList{"80"});

    // The count is taken before the empty month is opened, so a box from the opening or from
    // either button would be noticed.
    const int messages = MessageService::count();
    Tfrmnewcap_leveloff* g = openLevelOff(6);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->Query1->IsEmpty());
    click(g, "BitBtn3");
    click(g, "BitBtn4");
    EXPECT_EQ(MessageService::count(), messages);
}

// Must show: "New", "Edit" and "Review" that cannot act on the picked row say
// why on the form (no box, nothing opens, nothing written); on an empty grid too.
TEST_F(LevelOffForm, CommandsThatCannotActSayWhyOnTheForm)
{
    zqlv();
    openStyle();
    Tfrmnewcap_leveloff* f = openLevelOff();
    ASSERT_NE(f, nullptr);
    auto sdesc = [&](int seq) {
        // The notes quote the stored description, so the expected text is read from the table; it
        // is trimmed because the column may come back padded.
        return value("select sdesc from tbl_cap_oa_proj_leveloff where tplant = 'SL' and yr = 2027 and m1 = 3 "
                     "and cust = 'ZQLV' and flag6 = 'B' and seq = :x1", {seq}).toString().trimmed();
    };
    const QString kinds = QStringLiteral(" works on a level-off row (\"4) Level off Sale Proj\" or \"5) Level off SP\"), not on \"");
    struct Case { int seq; const char* button; QString note; };
    const Case cases[] = {
        {1, "BitBtn3", "New" + kinds + sdesc(1) + "\"."},
        {2, "BitBtn4", "Edit" + kinds + sdesc(2) + "\"."},
        {3, "BitBtn8", "Review" + kinds + sdesc(3) + "\"."},
        {4, "BitBtn4", "This level-off row has no quantities yet: use New."},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count of 0 below speaks for this one click.
        MessageService::clear();
        pick(f, c.seq);
        click(f, c.button);
        EXPECT_EQ(ShownFormNote(f), c.note) << c.button << " on row " << c.seq;
        EXPECT_EQ(tracking(), nullptr);
        EXPECT_EQ(MessageService::count(), 0);
    }
    // A refused "New" must not leave the row that it otherwise inserts at once.
    EXPECT_EQ(rows("select count(*) from tbl_cap_oa_proj_detail_woff"), QStringList{"0"});
    // A row with quantities and a balance: New and Edit, Review say why.
    pick(f, 4);
    click(f, "BitBtn3");
    ASSERT_NE(tracking(), nullptr);
    typeRow(tracking(), {"WOFF", "WF1"}, {"100", "100"});
    click(tracking(), "BitBtn1");
    tracking()->Close();
    settle();
    // The balance is changed in the generated table alone, leaving projection and tracking as
    // saved. Refresh then rereads that table; a new generation would work out the balance again
    // and lose the 40.
    run("update tbl_cap_oa_proj_leveloff set bal1 = 40 where cust = 'ZQLV' and flag6 = 'B' and seq = 4 and m1 = 3");
    f->Query1->Refresh();
    settle();
    const Case balanced[] = {
        {4, "BitBtn3", "New starts an empty level-off row; this one has quantities: use Edit or Review."},
        {4, "BitBtn4", "Edit needs a balanced level-off row; the balance of this one is 40."},
        {4, "BitBtn8", "Review needs a balanced level-off row; the balance of this one is 40."},
    };
    // "New" on this row names the quantities and not the balance, so the two reasons are told
    // apart although both hold.
    for (const Case& c : balanced) {
        pick(f, c.seq);
        click(f, c.button);
        EXPECT_EQ(ShownFormNote(f), c.note) << c.button;
        EXPECT_EQ(tracking(), nullptr);
    }
    for (const Case& c : cases)
        std::cout << c.button << " on \"" << sdesc(c.seq).toStdString() << "\" -> " << c.note.toStdString() << "\n";
    for (const Case& c : balanced)
        std::cout << c.button << " on a level-off row with balance 40 -> " << c.note.toStdString() << "\n";
    // An empty grid.
    Tfrmnewcap_leveloff* g = openLevelOff(6);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->Query1->IsEmpty());
    click(g, "BitBtn3");
    EXPECT_EQ(ShownFormNote(g), QStringLiteral("New needs a level-off row: the list is empty."));
}

} // namespace leveloff_form_tests
