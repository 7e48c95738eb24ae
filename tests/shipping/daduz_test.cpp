// The DADUZ report over eight weeks: the work rows of a hand-made set of
// notices (weeks by the order book's due date, shipped on time, late, short or
// not at all, a notice of another customer, an RWO due before the eight
// weeks), and the report printed from the hub of the DADUZ notice form, read
// back from the PDF; the hub's plant and week do not change it.
#include "tests/common/pdftext.h"
#include "tests/shipping/shipfixture.h"

#include "delivery/dashboard/Tfrmselkesto.h"
#include "delivery/kesto/Tfrmkesto.h"
#include "delivery/kesto/kestoopen.h"
#include "platform/report/report.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>

namespace daduz_tests {
using namespace shiptest;

class Daduz : public ShipTest {
protected:
    void SetUp() override
    {
        ShipTest::SetUp();
        for (const char* t : {"tbl_kesto_rwo", "tbl_cap_erprwo", "tbl_kesto_ctrpt", "tbl_kesto_ctrpt1", "tbl_kesto_ctrpt3"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
        const QDate today = QDate::currentDate();
        w1 = today.addDays(-(today.dayOfWeek() - 1) - 56);
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        Report::setRedirectFolder(QString());
        ShipTest::TearDown();
    }
    // A notice of a customer and plant due on `due` with one RWO colour, and
    // its shipments: (days after due, pieces) each on a manifest of its own.
    void notice(int seq, const QString& cust, const QString& plant, const QString& rwo, int qty, int sqty, const QDate& due,
                const QList<QPair<int, int>>& shipments)
    {
        run("insert into tbl_kesto_m (seq, kesto, tplant, wk, exfty, cust, status) values (:x1, :x2, :x3, :x4, :x5, :x6, '6')",
            {seq, QStringLiteral("K%1").arg(seq), plant, due.weekNumber(), due.addDays(-1), cust});
        run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, qty, sqty) values (:x1, 1, 'CRTE01', 'W1', :x2, "
            "'01', :x3, :x4)",
            {seq, rwo, qty, sqty});
        run("insert into tbl_cap_erprwo (tplant, j_no, j2_job, rwo, acol, qty, exdt) values (:x1, 'CRTE01', 'W1', :x2, '01', "
            ":x3, :x4)",
            {plant, rwo, qty, due});
        int seq1 = 0;
        for (const auto& [days, pieces] : shipments) {
            ++seq1;
            run("insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, exfty) values (:x1, :x2, :x3, :x4, :x5, :x6)",
                {seq, seq1, QStringLiteral("K%1").arg(seq), QString::number(seq1), plant, due.addDays(days)});
            run("insert into tbl_kesto_pack (seq, seq1, dseq, j_no, j2_job, rwo, acol, sqty, t4qty) values (:x1, :x2, 1, "
                "'CRTE01', 'W1', :x3, '01', :x4, :x5)",
                {seq, seq1, rwo, sqty, pieces});
        }
    }
    // Week k of the eight (1 the earliest): its Wednesday.
    QDate week(int k) const { return w1.addDays((k - 1) * 7 + 2); }
    void fixture()
    {
        notice(1, "CT", "SL", "R1", 100, 90, week(1), {{1, 60}, {8, 30}});   // 60 on time, 30 a week late
        notice(2, "CT", "SL", "R2", 200, 200, week(6), {{0, 150}});           // short by 50
        notice(3, "CT", "GG", "R3", 70, 70, week(8), {});                     // not shipped
        notice(4, "TM", "SL", "R4", 500, 500, week(1), {{0, 500}});           // another customer
        notice(5, "CT", "SL", "R5", 30, 30, w1.addDays(-5), {});              // due before the eight weeks
    }
    // "fty:q1,q2,..." of a block's rows: the six figures of each week in turn.
    QStringList rows(const QString& table, const QDateTime& tm)
    {
        QStringList out;
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select * from %1 where tm=:x1 order by seq,seq1").arg(table), {tm});
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            for (int k = 1; k <= 4; ++k)
                for (const char* f : {"rqty", "aqty", "sqty", "pqty", "tqty", "bqty"})
                    v << q.FieldByName(QLatin1String(f) + QString::number(k))->AsString();
            out << q.FieldByName("fty")->AsString() + QLatin1Char(':') + v.join(QLatin1Char(','));
        }
        return out;
    }
    Tfrmselkesto* hub()
    {
        OpenDeliveryNotices(NoticeEntry::Daduz);
        UiTestUtil::flushEvents();
        OpenKestoSelection(*frmkesto);
        UiTestUtil::flushEvents();
        return frmselkesto.get();
    }
    QTemporaryDir pdfDir;
    QDate w1;   // Monday of week 1
};

TEST_F(Daduz, WeeksOfTheDueDateWithShippedOnTimeLateAndOpen)
{
    fixture();
    const QDateTime tm(QDate::currentDate(), QTime(9, 30, 15, 120));
    run("execute procedure sp_kesto_cartereport(:x1, :x2)", {tm, QDate::currentDate()});
    // RWO, shipped, notice, shipped - notice, by the due week, later; per week.
    EXPECT_EQ(rows("tbl_kesto_ctrpt", tm),
              QStringList({"GG:0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                           "SL:100,90,90,0,60,30,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}));
    EXPECT_EQ(rows("tbl_kesto_ctrpt1", tm),
              QStringList({"GG:0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,70,0,70,-70,0,0",
                           "SL:0,0,0,0,0,0,200,150,200,-50,150,0,0,0,0,0,0,0,0,0,0,0,0,0"}));
    // The weeks: ISO numbers and Monday to Sunday.
    ClientDataSet q;
    q.OpenWith("select * from tbl_kesto_ctrpt1 where tm=:x1 order by seq1", {tm});
    for (int k = 1; k <= 4; ++k) {
        const QDate mon = w1.addDays((k + 3) * 7);
        EXPECT_EQ(q.FieldByName(QStringLiteral("wk%1").arg(k))->AsInteger(), mon.weekNumber());
        const QString dt = QStringLiteral("dt") + QString::number(k);
        EXPECT_EQ(q.FieldByName(dt + "01")->AsDate(), mon);
        EXPECT_EQ(q.FieldByName(dt + "02")->AsDate(), mon.addDays(6));
    }
    // Open: R5 (30) before the weeks, R1 short by 10, R2 by 50, R3 (70).
    q.OpenWith("select wk1, trwo1, tqty1, wk2, trwo2, tqty2, wk3, trwo3, tqty3, wk4, trwo4, tqty4, wk5, trwo, tqty "
               "from tbl_kesto_ctrpt3 where tm=:x1",
               {tm});
    ASSERT_EQ(q.RecordCount(), 1);
    QStringList open;
    for (int i = 0; i < q.FieldCount(); ++i)
        open << (q.Fields(i)->IsNull() ? QStringLiteral("-") : q.Fields(i)->AsString());
    EXPECT_EQ(open.join(' '), QStringLiteral("%1 1 30 %2 1 10 %3 1 50 %4 1 70 - 4 160")
                                  .arg(w1.addDays(-5).weekNumber())
                                  .arg(week(1).weekNumber())
                                  .arg(week(6).weekNumber())
                                  .arg(week(8).weekNumber()));
    // A second run under the same stamp replaces its rows.
    run("execute procedure sp_kesto_cartereport(:x1, :x2)", {tm, QDate::currentDate()});
    EXPECT_EQ(num("select count(*) from tbl_kesto_ctrpt where tm=:x1", {tm}), 2);
    EXPECT_EQ(num("select count(*) from tbl_kesto_ctrpt3 where tm=:x1", {tm}), 1);
}

TEST_F(Daduz, PrintedFromTheHubWhateverPlantAndWeek)
{
    fixture();
    Tfrmselkesto* s = hub();
    ASSERT_TRUE(s);
    ASSERT_TRUE(formCtl<QPushButton>(s, "BitBtn10")->isVisible());
    click(s, "BitBtn10");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString text = pdftext::text(Report::redirectedFiles().last());
    pdftext::keepCopy(Report::redirectedFiles().last());
    EXPECT_TRUE(text.contains("Kesto DADUZ Report for 8 Weeks"));
    EXPECT_TRUE(text.contains("Printed On:"));
    auto line = [&text](const QString& head, int nth = 0) {
        for (const QString& l : text.split(QLatin1Char('\n')))
            if (l.simplified().startsWith(head) && nth-- == 0)
                return l.simplified();
        return QString();
    };
    // Weeks 1 to 4, then 5 to 8; each block's total.
    EXPECT_EQ(line("SL"), "SL 100 90 90 0 60 30 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(line("GG", 1), "GG 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 70 0 70 -70 0 0");
    EXPECT_EQ(line("SL", 1), "SL 0 0 0 0 0 0 200 150 200 -50 150 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(line("Total", 1), "Total 0 0 0 0 0 0 200 150 200 -50 150 0 0 0 0 0 0 0 70 0 70 -70 0 0");
    const QString d1 = w1.toString("MM/dd") + " - " + w1.addDays(6).toString("MM/dd");
    EXPECT_TRUE(text.contains(d1)) << d1.toStdString();
    EXPECT_TRUE(text.contains("Outstanding list:-"));
    EXPECT_EQ(line("Total:-"), "Total:- 1 30 1 10 1 50 1 70 0 0 0 0 4 160");

    // Another plant and week: the same figures.
    formCtl<QComboBox>(s, "ComboBox1")->setEditText("GX");
    formCtl<QSpinBox>(s, "wEdit1")->setValue(3);
    click(s, "BitBtn10");
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    const QString again = pdftext::text(Report::redirectedFiles().last());
    auto figures = [](const QString& t) {
        QStringList keep;
        for (const QString& l : t.split(QLatin1Char('\n')))
            if (!l.contains("Printed On"))
                keep << l.simplified();
        return keep;
    };
    EXPECT_EQ(figures(again), figures(text));
}

TEST_F(Daduz, NothingDueInTheWeeksPrintsNothing)
{
    notice(5, "CT", "SL", "R5", 30, 30, w1.addDays(-5), {});
    Tfrmselkesto* s = hub();
    ASSERT_TRUE(s);
    click(s, "BitBtn10");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

} // namespace daduz_tests
