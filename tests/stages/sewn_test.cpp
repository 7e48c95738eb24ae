// The sewn output by sewing day: the E Ws button lists the QN's sewing days
// under a new run and opens the dialog on the first; rounds past the twentieth
// share one caption, past the thirtieth they show no quantities.
#include "tests/stages/stagefixture.h"

#include "platform/data/runstamp.h"
#include "transit/stages/Tfrmsewn.h"

#include <QDateTimeEdit>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace sewn_tests {
using namespace stagetest;

class SewnTest : public StageTest {
protected:
    // Live daily-ledger rows of the QN from `first`, one a day; a cancelled
    // row in between does not count.
    void sewingDays(const QDate& first, int days, int seq = 1)
    {
        for (int i = 0; i < days; ++i)
            run("insert into line_shjs (pline, seq, dseq, flag, dt1) values ('TL01', :x3, :x1, '0', :x2)",
                {i + 1, first.addDays(i), seq});
        run("insert into line_shjs (pline, seq, dseq, flag, dt1) values ('TL01', :x2, 999, '1', :x1)",
            {first.addDays(-3), seq});
    }
    int sewDays(const QDateTime& stamp, int seq)
    {
        return value("select count(*) from tbl_lwo_sewdt where tm = :x1 and pline = 'TL01' and seq = :x2", {stamp, seq})
            .toInt();
    }
};

TEST_F(SewnTest, RoundsOneTwentyFiveAndPastThirty)
{
    const QDate first(2026, 3, 2);
    sewingDays(first, 31);
    run("execute procedure sp_tbllwo('TL01', 1)");
    run("execute procedure sp_lwo_gensew('TL01', 1)");
    run("update tbl_lwo_sew set aq1 = 5, cq1 = 1, aq25 = 7, cq25 = 2, cmps = 1 where pline = 'TL01' and did = 1");
    Tfrmlwo* f = open();
    press(f, title("Flow 2", "E Ws|Sewn"));
    ASSERT_TRUE(frmsewn);
    Tfrmsewn* d = frmsewn.get();
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Caption(), "QN - Sewn O/P");
    // The run stamp is the summary's too; the ledger takes the sewn total.
    EXPECT_EQ(formCtl<QDateTimeEdit>(d, "DateTimePicker1")->dateTime(), formCtl<QDateTimeEdit>(f, "DateTimePicker1")->dateTime());
    EXPECT_EQ(row(1).value("tsqty").toInt(), 15);
    EXPECT_EQ(row(1).value("cmps").toInt(), 1);
    EXPECT_EQ(formCtl<DBText>(d, "DBText7")->text(), "TL01");

    struct Step {
        int round;
        const char* caption;
        QDate date;
        const char* sewn;
        const char* chase;
    };
    const Step steps[] = {
        {601, "The first time", first, "5", "1"},
        {619, "The ninteenth time", first.addDays(18), "", ""},
        {620, "The tweentyth time", first.addDays(19), "", ""},
        {625, "The tweentyth time", first.addDays(24), "7", "2"},
        {631, "The tweentyth time", first.addDays(30), "", ""},
    };
    DataGrid* g = grid(d);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.round);
        while (d->round() < s.round)
            click(d, "BitBtn2");
        EXPECT_EQ(d->round(), s.round);
        EXPECT_EQ(caption(d), s.caption);
        EXPECT_EQ(dateBox(d)->Date(), s.date);
        EXPECT_EQ(g->cellText(0, 6), s.sewn);
        EXPECT_EQ(g->cellText(0, 7), s.chase);
    }
    EXPECT_EQ(g->column(6).fieldName(), "");
    // "Zoda" on the last day stays there; "Prior" walks back to the first and stays.
    click(d, "BitBtn2");
    EXPECT_EQ(d->round(), 631);
    for (int i = 0; i < 31; ++i)
        click(d, "BitBtn1");
    EXPECT_EQ(d->round(), 601);
    EXPECT_EQ(caption(d), "The first time");
    EXPECT_EQ(g->column(6).fieldName(), "aq1");
    EXPECT_TRUE(button(d, "BitBtn2")->isEnabled());

    f->Close();
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmsewn);
}

TEST_F(SewnTest, NoDialogWithoutAStoredFirstSewingDay)
{
    struct Case {
        const char* name;
        QDate first;   // invalid: no sewing days
    };
    const Case cases[] = {
        {"no sewing days", QDate()},
        {"first day 2006-01-01", QDate(2006, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("delete from line_shjs where pline = 'TL01'");
        if (c.first.isValid())
            sewingDays(c.first, 2);
        Tfrmlwo* f = open();
        const QDateTime before = formCtl<QDateTimeEdit>(f, "DateTimePicker1")->dateTime();
        press(f, title("Flow 2", "E Ws|Sewn"));
        EXPECT_FALSE(frmsewn);
        EXPECT_EQ(MessageService::count(), 0);
        EXPECT_NE(formCtl<QDateTimeEdit>(f, "DateTimePicker1")->dateTime(), before) << "the run stamp is set all the same";
        f->Close();
        UiTestUtil::flushEvents();
    }
}

// Each run clears its own stamp's rows and runs older than seven days.
TEST_F(SewnTest, RunStampRowsAreKeptForSevenDays)
{
    sewingDays(QDate(2026, 3, 2), 3);
    const QDateTime old = QDateTime::currentDateTime().addDays(-8);
    const QDateTime recent = QDateTime::currentDateTime().addDays(-6);
    const QDateTime now = QDateTime::currentDateTime();
    for (const QDateTime& tm : {old, recent, now})
        run("execute procedure sp_lwo_calc_sewdt('TL01', 1, :x1)", {tm});
    run("execute procedure sp_lwo_calc_sewdt('TL01', 1, :x1)", {now});
    EXPECT_EQ(value("select count(*) from tbl_lwo_sewdt where tm = :x1", {old}).toInt(), 0);
    EXPECT_EQ(value("select count(*) from tbl_lwo_sewdt where tm = :x1", {recent}).toInt(), 3);
    EXPECT_EQ(value("select count(*) from tbl_lwo_sewdt where tm = :x1", {now}).toInt(), 3);
    EXPECT_EQ(value("select max(dseq) from tbl_lwo_sewdt where tm = :x1", {now}).toInt(), 603);
}

// Two presses of the E Ws button, on two QNs one right after the other (the
// same second): each run has a stamp of its own and keeps its sewing days.
TEST_F(SewnTest, TwoLaunchersInOneSecondGetTwoStampsAndKeepTheirDays)
{
    addQn(QStringLiteral("TL01"), 2, 100);
    run("execute procedure sp_tbllwo('TL01', 2)");
    sewingDays(QDate(2026, 3, 2), 3, 1);
    sewingDays(QDate(2026, 4, 6), 2, 2);
    Tfrmlwo* f = open("TL01", 1);
    clickStage(f, title("Flow 2", "E Ws|Sewn"));
    ASSERT_TRUE(frmsewn);
    const QDateTime first = formCtl<QDateTimeEdit>(f, "DateTimePicker1")->dateTime();
    EXPECT_EQ(dateBox(frmsewn.get())->Date(), QDate(2026, 3, 2));
    f = open("TL01", 2);
    clickStage(f, title("Flow 2", "E Ws|Sewn"));
    ASSERT_TRUE(frmsewn);
    const QDateTime second = formCtl<QDateTimeEdit>(f, "DateTimePicker1")->dateTime();
    EXPECT_EQ(dateBox(frmsewn.get())->Date(), QDate(2026, 4, 6));
    EXPECT_NE(first, second);
    EXPECT_EQ(sewDays(first, 1), 3);
    EXPECT_EQ(sewDays(second, 2), 2);
    EXPECT_EQ(sewDays(first, 2) + sewDays(second, 1), 0);
    // The dialog walks the second run's days.
    click(frmsewn.get(), "BitBtn2");
    EXPECT_EQ(dateBox(frmsewn.get())->Date(), QDate(2026, 4, 7));
}

// Stamps asked for by two clients at once never meet.
TEST_F(SewnTest, RunStampsOfTwoClientsNeverMeet)
{
    QSqlDatabase other = Databases::openExtra(dbs_->schedulingConfig(), QStringLiteral("stamp_other"));
    ASSERT_TRUE(other.isOpen());
    QSet<QDateTime> seen;
    int asked = 0;
    {
        QSqlQuery q(other);
        for (int i = 0; i < 150; ++i) {
            seen.insert(NewRunStamp());
            ASSERT_TRUE(q.exec("select o_tm from sp_new_runstamp")) << q.lastError().text().toStdString();
            ASSERT_TRUE(q.next());
            seen.insert(q.value(0).toDateTime());
            asked += 2;
        }
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("stamp_other"));
    EXPECT_EQ(seen.size(), asked);
    // to the second of the server's clock
    const QDateTime now = value("select current_timestamp from rdb$database").toDateTime();
    for (const QDateTime& t : seen)
        EXPECT_LE(qAbs(t.secsTo(now)), 60);
}

} // namespace sewn_tests
