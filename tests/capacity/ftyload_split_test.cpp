// SO split by RWO and the ex-factory / T3 dates of SO lines.
#include "app/capacity/capacityopen.h"
#include "tests/capacity/ftyload_fixture.h"

#include "capacity/ftyload/Tfrmsosplit.h"
#include "capacity/ftyload/Tfrmsot3.h"
#include "platform/ui/groupedgrid.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>

#include <QLineEdit>

using FtyLoadSplit = FtyLoadTest;

namespace {
// Stores an SO line and one work order under the same order and line number, with equal quantity
// and date. The customer goes only into the SO line, the job only into the work order.
void soLine(const char* sopno, int ordline, const char* jno, const char* cust, const char* acol, const char* job, int qty,
            const QDate& ddt)
{
    RunSql(QStringLiteral("insert into tbl_erpsop (sopno, ordline, j_no, customer, acol, qty, ddt) values (:x1, :x2, :x3, :x4, :x5, :x6, :x7)"),
           {QString::fromLatin1(sopno), ordline, QString::fromLatin1(jno), QString::fromLatin1(cust), QString::fromLatin1(acol), qty, ddt});
    RunSql(QStringLiteral("insert into tbl_erpwo (sopno, ordline, j_no, acol, qty, ddt, j2_job) values (:x1, :x2, :x3, :x4, :x5, :x6, :x7)"),
           {QString::fromLatin1(sopno), ordline, QString::fromLatin1(jno), QString::fromLatin1(acol), qty, ddt, QString::fromLatin1(job)});
}
// Gives count and quantity as one text, so a single comparison catches both. Without coalesce an
// order with no parts would give null instead of 0/0.
QString parts(const QString& sopno)
{
    return SqlValue(QStringLiteral("select count(*)||'/'||coalesce(sum(qty),0) from tbl_erpsop_rwo where sopno=:x1"), {sopno}).toString();
}
}

// Filters by customer, project prefix and order number, where an empty box sets no limit. A line
// dated before June 2009 must stay out even when its project is typed in full, and a quote in a
// name must pass through as plain data.
TEST_F(FtyLoadSplit, SelectionListsLinesByBoundFilters)
{
    soLine("SO9001", 1, "REVA1401", "REVA1", "BLK", "W9001", 1200, QDate(2012, 3, 5));
    soLine("SO9002", 1, "REVA1499", "REVA1", "WHT", "W9002", 500, QDate(2012, 4, 5));
    soLine("SO9003", 1, "REVA1501", "REVA1", "BLK", "W9003", 700, QDate(2012, 4, 5));
    soLine("SO9004", 1, "REVA1402", "REVA1", "RED", "W9004", 300, QDate(2009, 5, 31));   // before June 2009
    soLine("SO9005", 1, "O'NEIL14", "O'NE1", "RED", "W9005", 300, QDate(2012, 5, 31));
    auto* s = qobject_cast<Tfrmsosplit*>(OpenSoSplit());
    ASSERT_TRUE(s);
    click(s, "SpeedButton1");
    // The form sets this global while the selection is open, and it is null again once the choice
    // is confirmed.
    Tfrmsoselection* sel = frmsoselection;
    ASSERT_TRUE(sel);
    struct Case {
        const char* cust;
        const char* project;
        const char* so;
        int rows;
    } cases[] = {{"", "REVA14", "", 2}, {"REVA1", "", "", 3}, {"", "", "SO9003", 1}, {"O'NE1", "O'NEIL", "", 1}, {"", "REVA1402", "", 0}};
    // All cases use the same open dialog, so each one sets all three boxes; a filter left over
    // from the case before would narrow its rows. REVA14 finds 1401 and 1499, but not 1501, nor
    // 1402 with its date of May 2009.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cust) + "/" + c.project + "/" + c.so);
        formCtl<QComboBox>(sel, "ComboBox1")->setCurrentText(QString::fromLatin1(c.cust));
        formCtl<QLineEdit>(sel, "Edit1")->clear();
        QTest::keyClicks(formCtl<QLineEdit>(sel, "Edit1"), QString::fromLatin1(c.project));
        formCtl<QLineEdit>(sel, "Edit2")->setText(QString::fromLatin1(c.so));
        settle();
        EXPECT_EQ(sel->Query1->RecordCount(), c.rows);
    }
}

// Parts of one WO added, saved, edited and deleted: keys from the highest of
// the table, the header's date; the sums of the table before and after.
TEST_F(FtyLoadSplit, PartsAddedSavedAndDeleted)
{
    soLine("SO9001", 1, "REVA1401", "REVA1", "BLK", "W9001", 1200, QDate(2012, 3, 5));
    // Numbers continue from the highest in the whole table, so it must be empty for the first part
    // to get seq 1.
    RunSql("delete from tbl_erpsop_rwo");   // the demo's parts
    auto* s = qobject_cast<Tfrmsosplit*>(OpenSoSplit());
    // Without a chosen line there is no header to take the order and job from, so adding must
    // leave the table untouched.
    click(s, "BitBtn1");   // no line chosen: nothing
    EXPECT_EQ(SqlValue("select count(*) from tbl_erpsop_rwo").toInt(), 0);
    click(s, "SpeedButton1");
    Tfrmsoselection* sel = frmsoselection;
    QTest::keyClicks(formCtl<QLineEdit>(sel, "Edit1"), "REVA14");
    settle();
    ASSERT_EQ(sel->Query1->RecordCount(), 1);
    click(sel, "BitBtn1");
    EXPECT_FALSE(frmsoselection);
    EXPECT_EQ(formCtl<QLabel>(s, "so001")->text(), "SO9001");
    EXPECT_EQ(formCtl<QLabel>(s, "dt001")->text(), "2012-03-05");
    EXPECT_EQ(formCtl<QLabel>(s, "qt001")->text(), "1200");

    // The first part ever: seq 1, the header's values and date.
    click(s, "BitBtn1");
    s->Query1->FieldByName("qty")->setValue(700);
    click(s, "BitBtn3");
    // Only the quantity was typed; order, line, job, colour and date come from the header of the
    // chosen line.
    EXPECT_EQ(SqlValue("select seq||'/'||sopno||'/'||ordline||'/'||j2_job||'/'||acol||'/'||ddt||'/'||qty from tbl_erpsop_rwo").toString(),
              "1/SO9001/1/W9001/BLK/2012-03-05/700");
    // Parts 2..7 of other lines already there: the next is 8.
    for (int k = 2; k <= 7; ++k)
        RunSql("insert into tbl_erpsop_rwo (sopno, ordline, j2_job, acol, seq, qty) values ('SO8000', 1, 'W8000', 'RED', :x1, 10)", {k});
    // Six parts of 10 pieces, 6/60, kept as text to prove at the end that working on one order
    // leaves the other alone.
    const QString other = parts("SO8000");
    click(s, "BitBtn1");
    // This order has only one part so far, yet the new one gets 8, because the highest number of
    // any order counts.
    EXPECT_EQ(s->Query1->FieldByName("seq")->AsInteger(), 8);
    s->Query1->FieldByName("qty")->setValue(500);
    s->Query1->FieldByName("ddt")->setValue(QDate(2012, 3, 20));
    click(s, "BitBtn3");
    // 700 + 500 pieces, together the 1200 of the SO line.
    EXPECT_EQ(parts("SO9001"), "2/1200");
    // Edited in place: an update, no new row.
    s->Query1->First();
    s->Query1->Edit();
    s->Query1->FieldByName("qty")->setValue(650);
    click(s, "BitBtn3");
    EXPECT_EQ(parts("SO9001"), "2/1150");
    // Delete asks; Cancel keeps, OK removes only that part.
    MessageService::pushAnswer(mrCancel);
    click(s, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "Delete this record?");
    EXPECT_EQ(MessageService::last().caption, "Confirmation");
    EXPECT_EQ(parts("SO9001"), "2/1150");
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    MessageService::pushAnswer(mrOk);
    click(s, "BitBtn2");
    // The part with 650 pieces was the current one and is gone; the 500 of seq 8 remain.
    EXPECT_EQ(parts("SO9001"), "1/500");
    EXPECT_EQ(s->Query1->RecordCount(), 1);
    EXPECT_EQ(parts("SO8000"), other);
}

// The dates of SO lines: empty until the server side fills the rows; the ISO
// week of each date typed; a cleared date keeps its week; the prefix filter.
TEST_F(FtyLoadSplit, SoDatesWeeksAndFilter)
{
    // The demo's lines carry no dates until the server side sets them.
    EXPECT_GT(SqlValue("select count(*) from tbl_erpsop_t3").toInt(), 0);
    EXPECT_EQ(SqlValue("select count(*) from tbl_erpsop_t3 where exfty is not null or t3 is not null").toInt(), 0);
    RunSql("delete from tbl_erpsop_t3");
    // Two plants make two groups, one with two lines and one with a single line.
    for (auto [so, jno, plant] : {std::tuple{"SO9001", "REVA1401", "SL"}, {"SO9002", "REVA1499", "KB"}, {"SO9003", "DIRI1501", "SL"}})
        RunSql("insert into tbl_erpsop_t3 (tplant, sopno, ordline, j_no, ddt) values (:x1, :x2, 1, :x3, '2010-02-01')",
               {QString::fromLatin1(plant), QString::fromLatin1(so), QString::fromLatin1(jno)});
    auto* f = qobject_cast<Tfrmsot3*>(OpenSoT3());
    ASSERT_TRUE(f);
    settle();
    ASSERT_EQ(f->Query1->RecordCount(), 3);
    EXPECT_TRUE(f->Query1->FieldByName("exfty")->IsNull());
    GroupedGrid* g = formCtl<GroupedGrid>(f, "cxView1");
    EXPECT_EQ(g->shownRowCount(), 2);   // two factories, collapsed
    f->findChild<QAction*>("Expandall1")->trigger();
    settle();
    // Group rows count as shown rows too: 2 groups and 3 lines.
    EXPECT_EQ(g->shownRowCount(), 5);
    f->findChild<QAction*>("Collapseall1")->trigger();
    settle();
    EXPECT_EQ(g->shownRowCount(), 2);

    ClientDataSet* q = f->Query1;
    ASSERT_TRUE(q->Locate("sopno", "SO9001"));
    // January 1, 2010 is a Friday and belongs to the last ISO week of 2009, hence 53, while Monday
    // January 4 opens week 1.
    struct Case {
        const char* col;
        const char* week;
        QDate d;
        int wk;
    } cases[] = {{"exfty", "exwk", QDate(2010, 1, 1), 53}, {"t3", "t3wk", QDate(2010, 1, 4), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        q->Edit();
        q->FieldByName(c.col)->setValue(c.d);
        // The week is already there before the record is posted, so it follows from setting the
        // date and not from saving.
        EXPECT_EQ(q->FieldByName(c.week)->AsInteger(), c.wk);
    }
    q->Post();
    EXPECT_EQ(SqlValue("select exfty||'/'||exwk||'/'||t3||'/'||t3wk from tbl_erpsop_t3 where sopno='SO9001'").toString(),
              "2010-01-01/53/2010-01-04/1");
    q->Edit();
    q->FieldByName("exfty")->setValue(QVariant());
    q->Post();
    // The null date is replaced by a dash, since otherwise it would make the whole joined text
    // null and hide the week that was kept.
    EXPECT_EQ(SqlValue("select coalesce(exfty,'-')||'/'||exwk from tbl_erpsop_t3 where sopno='SO9001'").toString(), "-/53");
    // A date edited in the grouped view's cell.
    f->findChild<QAction*>("Expandall1")->trigger();
    settle();
    // Positions in the view include group rows, which have a negative record number and must be
    // skipped before a value is read. The line is looked up by its order number because view
    // positions aren't record numbers.
    for (int p = 0; p < g->shownRowCount(); ++p)
        if (g->recordAt(p) >= 0 && q->valueAt(g->recordAt(p), q->FieldByName("sopno")->Index()).toString() == "SO9003") {
            // Column 5 holds the T3 date, as the stored value below shows. January 11, 2010 is the
            // Monday of ISO week 2.
            EXPECT_TRUE(g->model()->setData(g->indexAtPosition(p).siblingAtColumn(5), QDate(2010, 1, 11), Qt::EditRole));
            break;
        }
    // The edit in the cell only changes the record in the dataset; the table has the date and its
    // week after this post.
    q->Post();
    EXPECT_EQ(SqlValue("select t3||'/'||t3wk from tbl_erpsop_t3 where sopno='SO9003'").toString(), "2010-01-11/2");

    QTest::keyClicks(formCtl<QLineEdit>(f, "Edit1"), "REVA");
    settle();
    // REVA1401 and REVA1499 match the prefix, DIRI1501 doesn't; clearing the box brings back all
    // three.
    EXPECT_EQ(q->RecordCount(), 2);
    formCtl<QLineEdit>(f, "Edit1")->clear();
    settle();
    EXPECT_EQ(q->RecordCount(), 3);
}
