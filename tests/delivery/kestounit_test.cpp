// A notice made on screen, one unit of work per command, quantities that add
// up, and two users on one notice.
#include "tests/delivery/kestoform.h"

#include "delivery/dashboard/Tfrmselkesto.h"
#include "delivery/writeoff/Tfrmkestowrite.h"
#include "platform/data/connection.h"
#include "shipping/advice/shpadvice_sql.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <iostream>

namespace kestounit_tests {
using namespace kestotest;

class KestoUnit : public KestoFormTest {
protected:
    void SetUp() override
    {
        KestoFormTest::SetUp();
        threeQns();
        generate(1);
    }
    int plantWeek(const QDate& d)
    {
        return num("select wkno from tplant_wk52 where tplant = 'SL' and opt_c = 1 and date1 = :x1", {d});
    }
    // A trigger of this test's own database that refuses the named write.
    void refuseOn(const QString& table, const QString& when)
    {
        run(QStringLiteral("create or alter trigger t_test_refuse for %1 active before update position 99 as "
                           "begin if (%2) then exception e_kesto_refused 'killed half-way'; end")
                .arg(table, when));
    }
    void dropRefusal() { run("drop trigger t_test_refuse"); }
    QString statusRow() { return value("select status || '/' || coalesce(stt, '-') from tbl_kesto_m where seq = 1").toString(); }
    QString manifests()
    {
        return value("select list(status || '/' || coalesce(actdt, '-'), ' ') from "
                     "(select * from tbl_kesto_voyage_m where seq = 1 order by seq1)").toString();
    }
};

// A notice typed in, dated and given an RWO line, then its manifest made by
// "Manifest Instruction": both carry the plant week of the ex-factory date
// and so reach the selection hub's and the shipping advice's week lists.
TEST_F(KestoUnit, NoticeMadeByClicksReachesTheHubAndTheAdvice)
{
    signOnWith({"r52", "r53", "r54"});
    open();
    const int today = plantWeek(QDate::currentDate());
    EXPECT_EQ(ctl<QSpinBox>("wEdit1")->value(), today);   // the form's first week is the plant week
    enter(QStringLiteral("SL"), QStringLiteral("K-NEW"));
    const int seq = num("select seq from tbl_kesto_m where kesto = 'K-NEW'");
    ASSERT_GT(seq, 0);
    EXPECT_EQ(num("select wk from tbl_kesto_m where seq = :x1", {seq}), today);
    // A date whose plant week is not its ISO week.
    QDate exfty = QDate::currentDate();
    while (plantWeek(exfty) == exfty.weekNumber())
        exfty = exfty.addDays(1);
    ASSERT_EQ(exfty.year(), QDate::currentDate().year());
    f->Query1->Edit();
    f->Query1->FieldByName(QStringLiteral("exfty"))->setValue(exfty);
    click("BitBtn1");
    EXPECT_EQ(num("select wk from tbl_kesto_m where seq = :x1", {seq}), plantWeek(exfty));
    EXPECT_EQ(ctl<QSpinBox>("wEdit1")->value(), plantWeek(exfty));
    // The outstanding RWO goes on the notice, the notice is made active and
    // its manifest instructed.
    ASSERT_TRUE(f->Query4->Active());
    ASSERT_FALSE(f->Query4->IsEmpty());
    click("SpeedButton1");
    ASSERT_EQ(num("select count(*) from tbl_kesto_rwo where seq = :x1", {seq}), 1);
    MessageService::setDefaultAnswer(mrOk);
    click("BitBtn10");
    ASSERT_EQ(statusOf(seq), QStringLiteral("1"));
    click("BitBtn4");
    UiTestUtil::closeAllForms();
    ASSERT_EQ(num("select count(*) from tbl_kesto_voyage_m where seq = :x1", {seq}), 1);
    EXPECT_EQ(num("select wk from tbl_kesto_voyage_m where seq = :x1", {seq}), plantWeek(exfty));

    // The hub, opened from the notice form, lists it.
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-NEW"));
    click("SpeedButton5");
    Tfrmselkesto* hub = openedForm<Tfrmselkesto>("Tfrmselkesto");
    ASSERT_TRUE(hub);
    ASSERT_TRUE(hub->Query1->Locate(QStringLiteral("kesto"), QStringLiteral("K-NEW")));
    std::cout << "hub, week " << plantWeek(exfty) << ": K-NEW seq " << seq << "\n";
    // The advice's manifest list of that week, plant and year.
    ClientDataSet a;
    a.OpenWith(shpadvice_sql::sql("manifests")
                   .arg(QStringLiteral(" and tplant=:x2 and f_year(exfty)=:x3"), QStringLiteral("wk,cust,exfty,tplant,seq1")),
               {plantWeek(exfty), QStringLiteral("SL"), exfty.year()});
    ASSERT_TRUE(a.Locate(QStringLiteral("kesto"), QStringLiteral("K-NEW")));
    std::cout << "advice list: K-NEW manifest " << a.FieldByName(QStringLiteral("voyn"))->AsString().toStdString()
              << " week " << a.FieldByName(QStringLiteral("wk"))->AsInteger() << "\n";
}

// Every week the notice form and the selection hub show or choose is the plant
// week: of the ex-factory date where the notice has no week, else of today.
// The calendar's weeks start on Sunday: Sunday 2027-01-03 is plant week 1 and
// ISO week 53; today is given a plant week unlike its ISO week.
TEST_F(KestoUnit, TheWeekShownIsThePlantWeek)
{
    const QDate sunday(2027, 1, 3);
    const QDate today = QDate::currentDate();
    const int todayWeek = today.weekNumber() % 52 + 1;
    for (const auto& [d, wk] : {std::pair{sunday, 1}, std::pair{today, todayWeek}})
        run("update or insert into tplant_wk52 (tplant, opt_c, date1, wkno) values ('SL', 1, :x1, :x2) "
            "matching (tplant, opt_c, date1)",
            {d, wk});
    ASSERT_EQ(sunday.weekNumber(), 53);
    ASSERT_NE(todayWeek, today.weekNumber());
    signOnWith({"r52", "r53", "r54"});
    struct Case {
        const char* where;
        QVariant exfty;   // of notice K-A, whose week is empty
        int week;
    };
    const QVariant noDate(QMetaType(QMetaType::QDate));
    const Case cases[] = {
        {"notice without a week, ex-factory Sunday 2027-01-03", sunday, 1},
        {"notice without a week or ex-factory date", noDate, todayWeek},
        {"notice form after New", noDate, todayWeek},
        {"hub opened on its own", noDate, todayWeek},
    };
    std::cout << "| where | plant week shown | ISO week |\n|---|---|---|\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        run("update tbl_kesto_m set wk = null, exfty = :x1 where seq = 1", {c.exfty});
        const QString where = QString::fromLatin1(c.where);
        int shown = -1;
        if (where.startsWith(QLatin1String("hub"))) {
            UiTestUtil::closeAllForms();
            OpenOptions o;
            o.owner = FormOwner::None;
            o.show = ShowAs::Show;
            Tfrmselkesto* hub = OpenForm(frmselkesto, o);
            ASSERT_TRUE(hub);
            shown = formCtl<QSpinBox>(hub, "wEdit1")->value();
            EXPECT_EQ(formCtl<QSpinBox>(hub, "wEdit2")->value(), c.week);
        } else {
            open();
            ctl<QSpinBox>("wEdit1")->setValue(today.weekNumber());   // an ISO week left by a user
            enter(QStringLiteral("SL"), QStringLiteral("K-A"));
            ASSERT_TRUE(f->Query1->Active());
            if (where.contains(QLatin1String("New"))) {
                ctl<QSpinBox>("wEdit1")->setValue(today.weekNumber());
                click("BitBtn16");
                ASSERT_FALSE(f->Query1->Active());
            }
            shown = ctl<QSpinBox>("wEdit1")->value();
        }
        EXPECT_EQ(shown, c.week);
        std::cout << "| " << c.where << " | " << shown << " | "
                  << (c.exfty.isNull() ? today : c.exfty.toDate()).weekNumber() << " |\n";
    }
}

// A command killed between its two writes leaves neither.
TEST_F(KestoUnit, ACommandRefusedHalfWayLeavesNeitherWrite)
{
    run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, status, actdt) values (1, 1, '1', '6', '2026-12-01')");
    struct Case {
        const char* name;
        const char* from;
        const char* table;    // where the trigger refuses the second write
        const char* when;
        std::function<void()> command;
        const char* manifests;
    };
    const Case cases[] = {
        {"Apply, status procedure refused", "0", "tbl_kesto_m", "new.stt is distinct from old.stt",
         [this] { click("BitBtn3"); }, "6/2026-12-01"},
        {"Release to 2, manifests refused", "6", "tbl_kesto_voyage_m", "1 = 1",
         [this] { shortcut(Qt::Key_I); }, "6/2026-12-01"},
    };
    std::cout << "command | status before | after | manifests after\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("update tbl_kesto_m set status = :x1, stt = 'before' where seq = 1", {QString::fromLatin1(c.from)});
        openNotice(QString::fromLatin1(c.from), {"r52", "r58"});
        run("update tbl_kesto_m set stt = 'before' where seq = 1");
        refuseOn(QString::fromLatin1(c.table), QString::fromLatin1(c.when));
        MessageService::setDefaultAnswer(mrOk);
        c.command();
        EXPECT_EQ(statusRow(), QString::fromLatin1(c.from) + QStringLiteral("/before"));
        EXPECT_EQ(manifests(), QString::fromLatin1(c.manifests));
        std::cout << c.name << " | " << c.from << " | " << statusRow().toStdString() << " | "
                  << manifests().toStdString() << "\n";
        dropRefusal();
        UiTestUtil::closeAllForms();
    }
}

// "Release to 2" on a notice another user changed meanwhile releases nothing.
TEST_F(KestoUnit, AStaleReleaseLeavesTheManifests)
{
    run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, status, actdt) values (1, 1, '1', '6', '2026-12-01')");
    openNotice(QStringLiteral("6"), {"r58"});
    run("update tbl_kesto_m set status = '5' where seq = 1");
    shortcut(Qt::Key_I);
    EXPECT_EQ(MessageService::texts(),
              QStringList{QStringLiteral("This Kesto has been changed by another user; it is reloaded.")});
    EXPECT_EQ(statusOf(1), QStringLiteral("5"));
    EXPECT_EQ(manifests(), QStringLiteral("6/2026-12-01"));
    EXPECT_EQ(f->status(), QStringLiteral("5"));
}

// The write-off "Confirm" settles the notice's stage with the rows.
TEST_F(KestoUnit, WriteOffConfirmMovesTheNoticeOn)
{
    run("execute procedure sp_kesto_updspqty(1)");
    openNotice(QStringLiteral("20"), {"r55"});
    MessageService::setDefaultAnswer(mrOk);
    click("BitBtn11");   // Delay Shpt: 20 -> 3, the write-off form opens in the mode DELAY
    ASSERT_EQ(statusOf(1), QStringLiteral("3"));
    Tfrmkestowrite* w = openedForm<Tfrmkestowrite>("Tfrmkestowrite");
    ASSERT_TRUE(w);
    QPushButton* confirm = formCtl<QPushButton>(w, "BitBtn2");
    ASSERT_EQ(confirm->text(), QStringLiteral("Confirm"));
    QTest::mouseClick(confirm, Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_EQ(statusOf(1), QStringLiteral("4"));
    EXPECT_EQ(value("select stt from tbl_kesto_m where seq = 1").toString(),
              QStringLiteral("Kesto waiting for delay shpt balance sku"));
}

// Another user holds the notice row in an open transaction: the command does
// not wait for it and says the notice was changed.
TEST_F(KestoUnit, ALockedNoticeIsMetWithoutWaiting)
{
    openNotice(QStringLiteral("0"), {"r52", "r58"});
    QSqlDatabase other = Databases::openExtra(dbs_->schedulingConfig(), QStringLiteral("kesto_other"));
    {
        ASSERT_TRUE(other.transaction());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("update tbl_kesto_m set marks = 'theirs' where seq = 1")) << q.lastError().text().toStdString();
        struct Case { const char* name; std::function<void()> command; };
        const Case cases[] = {
            {"Apply", [this] { MessageService::setDefaultAnswer(mrOk); click("BitBtn3"); }},
            {"Save", [this] {
                 f->Query1->Edit();
                 f->Query1->FieldByName(QStringLiteral("marks"))->setValue(QStringLiteral("mine"));
                 click("BitBtn1");
             }},
            {"Release to 0", [this] { shortcut(Qt::Key_A); }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            MessageService::clear();
            QElapsedTimer t;
            t.start();
            c.command();
            EXPECT_LT(t.elapsed(), 2000);
            const QStringList texts = MessageService::texts();
            EXPECT_EQ(texts.isEmpty() ? QString() : texts.last(),
                      QStringLiteral("This Kesto has been changed by another user; it is reloaded."));
        }
        ASSERT_TRUE(other.rollback());
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("kesto_other"));
    EXPECT_EQ(statusOf(1), QStringLiteral("0"));
    EXPECT_EQ(value("select coalesce(marks, '') from tbl_kesto_m where seq = 1").toString(), QString());
}

// A typed notice quantity is a whole number not below 0.
TEST_F(KestoUnit, ATypedQuantityIsAWholeNumberNotBelowZero)
{
    typed(1, QStringLiteral("S"), 40);
    openNotice(QStringLiteral("0"), {"r52"});
    page(2);
    ASSERT_TRUE(f->Query3->Active());
    struct Case { const char* typed; int stored; bool refused; };
    const Case cases[] = {{"-5", 40, true}, {"12.7", 40, true}, {"12", 12, false}, {"0", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MessageService::clear();
        ASSERT_TRUE(f->Query3->Locate(QStringLiteral("psiz"), QStringLiteral("S")));
        f->Query3->Edit();
        f->Query3->FieldByName(QStringLiteral("sqty"))->setText(QString::fromLatin1(c.typed));
        click("BitBtn1");
        EXPECT_EQ(num("select sqty from tbl_kesto_d where seq = 1 and psiz = 'S'"), c.stored);
        EXPECT_EQ(MessageService::count(), c.refused ? 1 : 0);
    }
}

// Held pieces carried to another notice count once: on the target. The
// source keeps its quantity as shipped history.
TEST_F(KestoUnit, CarriedPiecesCountOnce)
{
    // K-A ships 280 of S's 300 and holds 20 for K-B.
    typed(1, QStringLiteral("S"), 280);
    generate(2);
    run("update tbl_kesto_m set status = '6' where seq = 1");
    run("execute procedure sp_kesto_updspqty(1)");
    run("update tbl_kesto_writeoff set hqty = 20, h_kesto = 'K-B' where seq = 1 and psiz = 'S'");
    run("execute procedure sp_kesto_carrywriteoff(1, 'H')");
    auto others = [this](int seq) {
        return num("select ttl_shp from sp_kesto_ttlshpqty('SL', :x1, 'W1', 'R1', '01', 'S')", {seq});
    };
    std::cout << "notice | sqty S | others | sum\n";
    for (int seq : {1, 2}) {
        const int own = sizeCol(seq, QStringLiteral("S"), QStringLiteral("sqty")).toInt();
        std::cout << seq << " | " << own << " | " << others(seq) << " | " << own + others(seq) << "\n";
    }
    EXPECT_EQ(sizeCol(1, QStringLiteral("S"), QStringLiteral("sqty")).toInt(), 280);
    EXPECT_EQ(sizeCol(2, QStringLiteral("S"), QStringLiteral("sqty")).toInt(), 20);
    EXPECT_EQ(others(2), 260);                    // K-A less the 20 carried out
    EXPECT_LE(20 + others(2), 300);
    // A later edit of the carried pieces on K-B keeps them.
    signOnWith({"r52"});
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-B"));
    page(2);
    ASSERT_TRUE(f->Query3->Locate(QStringLiteral("psiz"), QStringLiteral("S")));
    MessageService::clear();
    f->Query3->Edit();
    f->Query3->FieldByName(QStringLiteral("sqty"))->setText(QStringLiteral("40"));
    click("BitBtn1");
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(sizeCol(2, QStringLiteral("S"), QStringLiteral("sqty")).toInt(), 40);
}

// The outstanding list counts carried pieces once too: carrying K-A's 20
// held pieces to K-B leaves the colour's outstanding quantity as it was.
TEST_F(KestoUnit, OutstandingCountsCarriedPiecesOnce)
{
    typed(1, QStringLiteral("S"), 280);
    generate(2);
    run("update tbl_kesto_m set status = '6' where seq = 1");
    run("execute procedure sp_kesto_updspqty(1)");
    run("update tbl_kesto_writeoff set hqty = 20, h_kesto = 'K-B' where seq = 1 and psiz = 'S'");
    const QDateTime tm(QDate(2026, 12, 1), QTime(8, 0));
    auto outstanding = [&](int run_) {
        const QDateTime at = tm.addSecs(run_);
        run("execute procedure sp_kesto_outstanding(:x1, 'SL', '')", {at});
        return num("select coalesce(sum(oqty), 0) from tbl_kesto_outstanding where tm = :x1 and rwo = 'R1'", {at});
    };
    auto typedSum = [&]() { return num("select coalesce(sum(sqty), 0) from tbl_kesto_d where rwo = 'R1'"); };
    const int sumBefore = typedSum(), before = outstanding(1);
    run("execute procedure sp_kesto_carrywriteoff(1, 'H')");
    const int sumAfter = typedSum(), after = outstanding(2);
    std::cout << "         typed on notices | outstanding\n"
              << "before   " << sumBefore << "                 | " << before << "\n"
              << "after    " << sumAfter << "                 | " << after << "\n";
    EXPECT_EQ(sumAfter - sumBefore, 20);   // K-B holds the carried pieces, K-A keeps its history
    EXPECT_EQ(after, before);
    EXPECT_EQ(before, 500 - sumBefore);
}

// The summary page shows the WOs of the notice loaded last.
TEST_F(KestoUnit, SummaryPageFollowsTheLoadedNotice)
{
    run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol) values (2, 2, 'CUS1P1', 'W9', 'R9', '01')");
    signOnWith({"r52"});
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    page(1);
    ASSERT_EQ(f->woPages().size(), 1);
    enter(QStringLiteral("SL"), QStringLiteral("K-B"));
    ASSERT_EQ(f->woPages().size(), 2);
    EXPECT_EQ(f->woPages().at(1).second, QStringLiteral("W9"));
}

} // namespace kestounit_tests
