// The sales sub-hub: its buttons, and the CWO synchronisation run from it as
// a planner runs it (right, busy flag, confirmation, copy, server completion),
// with its failures rolled back whole and two clients starting together.
#include "app/capacity/capacityopen.h"
#include "tests/capacity/projection_fixture.h"

#include "capacity/projection/Tfrmnewcap_sales.h"
#include "capacity/projection/cwosync.h"
#include "platform/data/adoconnection.h"

#include <QLabel>
#include <functional>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace projection_sync_tests {
using namespace projectiontest;

class CwoSyncTest : public ProjectionDb {
protected:
    const QDate today = QDate::currentDate();

    Tfrmnewcap_sales* openHub()
    {
        auto* f = static_cast<Tfrmnewcap_sales*>(OpenCapacitySales());
        UiTestUtil::flushEvents();
        return f;
    }
    // A line per project code, delivered in a month, T3 two weeks before.
    SourceLine line(const QString& project, int days = 30)
    {
        SourceLine l;
        l.projectno = project;
        l.customer = project.left(4);
        l.workorderno = QStringLiteral("W") + project.right(2);
        l.deliverydate = today.addDays(days);
        l.t3date = today.addDays(days - 14);
        l.lclexftydate = today.addDays(days - 7);
        l.factoryworkstartdate = today.addDays(days - 40);
        l.lineworkstartdate = today.addDays(days - 30);
        return l;
    }
    // Quantities of the copy per plant and confirmation: the table a run moves.
    QStringList copySums() { return rows("select tplant, rwo_cfm, sum(qty), count(*) from tbl_cap_erprwo group by 1, 2 order by 1, 2"); }
    QStringList wholeCopy() { return rows("select * from tbl_cap_erprwo order by j_no, j2_job, acol, rwo, ordline, qty"); }
    QStringList flags() { return rows("select usr from tbl_cap_syn"); }
};

TEST_F(CwoSyncTest, EachSourceLineIsCopiedWithItsFallbacks)
{
    struct Case {
        const char* project;
        std::function<void(SourceLine&)> change;
        const char* column;
        QString expected;
    };
    const QString d = today.toString(Qt::ISODate);
    const QString t3 = today.addDays(16).toString(Qt::ISODate);
    const Case cases[] = {
        {"ZQAA0001", [](SourceLine& l) { l.customerstyleno.clear(); }, "cstyle || '/' || artno",
         "ZQ100-B---1-----01/ZQ100-B---1-----01"},
        {"ZQAA0002", [](SourceLine&) {}, "cstyle || '/' || artno", "ZQ-CS-1/ZQ100-B---1-----01"},
        {"ZQAA0003", [](SourceLine& l) { l.category.clear(); }, "flag6", "B1"},
        {"ZQAA0004", [](SourceLine& l) { l.lclexftydate = {}; }, "iif(exdt is null, 'none', 'set')", "none"},
        {"ZQAA0005", [this](SourceLine& l) { l.lclexftydate = {}; l.fclexftyshipcompleted = today.addDays(25); },
         "exdt", today.addDays(25).toString(Qt::ISODate)},
        {"ZQAA0006", [](SourceLine&) {}, "at3dt", t3},
        {"ZQAA0007", [this](SourceLine& l) { l.ajustt3date = today.addDays(9); }, "at3dt",
         today.addDays(9).toString(Qt::ISODate)},
        {"ZQAA0008", [](SourceLine& l) { l.factoryworkstartdate = {}; l.lineworkstartdate = {}; }, "fwdt || '/' || lwdt",
         d + QLatin1Char('/') + d},
        {"ZQAA0009", [](SourceLine& l) { l.workorderno.clear(); l.colorcode.clear(); l.woc.clear(); l.rwo.clear();
                                         l.shipmode.clear(); },
         "'[' || j2_job || acol || woc || rwo || shpm || ']'", "[]"},
        {"ZQAA0010", [](SourceLine& l) { l.fwwindow.clear(); l.lwwindow.clear(); l.sah.clear(); },
         "dfw || '/' || dlw || '/' || cast(sah * 100 as integer)", "0/0/0"},
        {"ZQAA0011", [](SourceLine& l) { l.assignfactory = QStringLiteral("KBT"); }, "tplant", "KB"},
        {"ZQAA0012", [](SourceLine& l) { l.confirmed = false; l.sampleqty = 5; }, "rwo_cfm || '/' || qty", "0/105"},
    };
    for (const Case& c : cases) {
        SourceLine l = line(QString::fromLatin1(c.project));
        c.change(l);
        source(l);
    }
    // Not copied: no T3 date; delivered before the cut-off (its old copy row stays).
    SourceLine noT3 = line("ZQAA0020");
    noT3.t3date = {};
    source(noT3);
    source(line("ZQAA0021", -211));
    copyRow("SL", "ZQAA0021", "B1", 70, today.addDays(-211), today.addDays(-220), today.addDays(-220), 0.4);
    copyRow("SL", "ZQAA0022", "B1", 80, today.addDays(-10), today.addDays(-20), today.addDays(-20), 0.4);

    ASSERT_TRUE(CwoSync::run(QStringLiteral("TPROJ"), today));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        EXPECT_EQ(value(QStringLiteral("select %1 from tbl_cap_erprwo where j_no = '%2'")
                            .arg(QLatin1String(c.column), QLatin1String(c.project)))
                      .toString(),
                  c.expected);
    }
    EXPECT_EQ(value("select count(*) from tbl_cap_erprwo where j_no = 'ZQAA0020'").toInt(), 0);
    EXPECT_EQ(rows("select j_no, qty from tbl_cap_erprwo where j_no in ('ZQAA0021', 'ZQAA0022')"),
              QStringList({"ZQAA0021|70"}));
    // Every copied row is complete and the flag is gone.
    EXPECT_EQ(value("select count(*) from tbl_cap_erprwo where ddt >= :x1 and (bt3dt is null or dtwks is null)",
                    {CwoSync::cutOff(today)}).toInt(), 0);
    EXPECT_TRUE(flags().isEmpty());
}

TEST_F(CwoSyncTest, APlannerRunsItFromTheHub)
{
    signOnWith({"rwo_syn"});
    source(line("ZQAB0001"));
    SourceLine second = line("ZQAB0002", 60);
    second.bulkqty = 250;
    second.confirmed = false;
    source(second);
    Tfrmnewcap_sales* f = openHub();
    ASSERT_TRUE(f);
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn10");
    EXPECT_EQ(MessageService::texts(),
              QStringList({"Re-access CWO data? It will take more than 30 mins", "Finished!"}));
    EXPECT_EQ(MessageService::records().first().caption, "Confirmation");
    EXPECT_EQ(MessageService::records().first().icon, "question");
    // Source against copy, per plant and confirmation: nothing lost, nothing twice.
    EXPECT_EQ(copySums(), QStringList({"SL|0|250|1", "SL|1|100|1"}));
    EXPECT_TRUE(flags().isEmpty());
    EXPECT_EQ(formCtl<QLabel>(f, "Label1")->text().size(), 9);
    EXPECT_EQ(formCtl<QLabel>(f, "Label2")->text().size(), 9);
    EXPECT_GE(formCtl<QLabel>(f, "Label2")->text(), formCtl<QLabel>(f, "Label1")->text());
}

TEST_F(CwoSyncTest, RefusalsBeforeAnythingIsWritten)
{
    source(line("ZQAB0001"));
    copyRow("SL", "ZQAB0009", "B1", 40, today.addDays(5), today, today, 0.4);
    struct Case {
        const char* name;
        QStringList rights;
        bool flagStands;
        int answer;
        QStringList texts;
    };
    const QString busy = QStringLiteral("CWO data synchronization is not finished, pls wait!");
    const Case cases[] = {
        {"no right", {}, false, mrOk, {"You have not right!"}},
        {"no right while busy", {}, true, mrOk, {"You have not right!"}},
        {"busy", {"rwo_syn"}, true, mrOk, {busy}},
        {"cancel", {"rwo_syn"}, false, mrCancel, {"Re-access CWO data? It will take more than 30 mins"}},
    };
    const QStringList before = wholeCopy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signOnWith(c.rights);
        run("delete from tbl_cap_syn");
        if (c.flagStands)
            run("insert into tbl_cap_syn (tm, usr) values (current_timestamp, 'OTHER')");
        Tfrmnewcap_sales* f = openHub();
        MessageService::clear();
        MessageService::pushAnswer(c.answer);
        click(f, "BitBtn10");
        EXPECT_EQ(MessageService::texts(), c.texts);
        EXPECT_EQ(wholeCopy(), before);
        EXPECT_EQ(flags(), c.flagStands ? QStringList({"OTHER"}) : QStringList());
        EXPECT_TRUE(formCtl<QLabel>(f, "Label1")->text().isEmpty());
        f->Close();
        UiTestUtil::flushEvents();
    }
}

TEST_F(CwoSyncTest, AFailedRunLeavesCopyAndFlagAsBefore)
{
    signOnWith({"rwo_syn"});
    // Three good confirmed lines, then an unconfirmed one without customer.
    for (const char* p : {"ZQAB0001", "ZQAB0002", "ZQAB0003"})
        source(line(QString::fromLatin1(p)));
    SourceLine bad = line("ZQAB0004");
    bad.customer.clear();
    bad.confirmed = false;
    source(bad);
    copyRow("SL", "ZQAB0009", "B1", 40, today.addDays(5), today, today, 0.4);
    copyRow("SL", "ZQAB0008", "K1", 60, today.addDays(-300), today, today, 0.4);
    run("execute procedure sp_cap_upderprwo");
    const QStringList before = wholeCopy();
    const QStringList sums = copySums();
    Tfrmnewcap_sales* f = openHub();
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn10");
    ASSERT_EQ(MessageService::count(), 2);
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    EXPECT_TRUE(MessageService::last().text.contains("has no customer")) << MessageService::last().text.toStdString();
    EXPECT_EQ(copySums(), sums);
    EXPECT_EQ(wholeCopy(), before);
    EXPECT_TRUE(flags().isEmpty());
    EXPECT_TRUE(formCtl<QLabel>(f, "Label2")->text().isEmpty());
    // Mended source: the next run goes through.
    execMaker("update view_woc_rwo set customer = 'ZQAB' where customer is null");
    MessageService::clear();
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn10");
    EXPECT_EQ(MessageService::last().text, "Finished!");
    EXPECT_EQ(rows("select rwo_cfm, sum(qty) from tbl_cap_erprwo where ddt >= current_date group by 1 order by 1"),
              QStringList({"0|100", "1|300"}));
}

TEST_F(CwoSyncTest, OfTwoClientsStartingTogetherOneRuns)
{
    signOnWith({"rwo_syn"});
    source(line("ZQAB0001"));
    // The other client has set its flag and not committed yet when this one
    // passed the busy test: setting ours fails at once.
    QSqlDatabase other = Databases::openExtra(dbs_->schedulingConfig(), QStringLiteral("other_client"));
    {
        ASSERT_TRUE(other.transaction());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("insert into tbl_cap_syn (tm, usr) values (current_timestamp, 'OTHER')"))
            << q.lastError().text().toStdString();
        Tfrmnewcap_sales* f = openHub();
        MessageService::pushAnswer(mrOk);
        click(f, "BitBtn10");
        EXPECT_EQ(MessageService::last().text, "CWO data synchronization is not finished, pls wait!");
        EXPECT_EQ(value("select count(*) from tbl_cap_erprwo").toInt(), 0);
        ASSERT_TRUE(other.commit());
    }
    ClientDataSet q;
    EXPECT_FALSE(CwoSync::setFlag(q, QDateTime::currentDateTime(), QStringLiteral("TPROJ")));
    EXPECT_EQ(flags(), QStringList({"OTHER"}));
    {
        QSqlQuery d(other);
        ASSERT_TRUE(d.exec("delete from tbl_cap_syn"));
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other_client"));
    const QDateTime tm = QDateTime::currentDateTime();
    EXPECT_TRUE(CwoSync::setFlag(q, tm, QStringLiteral("TPROJ")));
    EXPECT_FALSE(CwoSync::setFlag(q, tm.addMSecs(5), QStringLiteral("TPROJ")));
    CwoSync::dropFlag(q, tm, QStringLiteral("TPROJ"));
    EXPECT_TRUE(flags().isEmpty());
}

TEST_F(CwoSyncTest, LauncherButtonsAndTheirTargets)
{
    Tfrmnewcap_sales* f = openHub();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), "Sales Projection & Orders Fill up (based on del. dd)");
    for (const char* b : {"BitBtn1", "BitBtn10", "BitBtn6", "BitBtn8", "BitBtn4"})
        EXPECT_TRUE(formCtl<QPushButton>(f, b)->isVisible()) << b;
    for (const char* b : {"BitBtn2", "BitBtn3", "BitBtn7", "BitBtn9", "BitBtn11"})
        EXPECT_FALSE(formCtl<QPushButton>(f, b)->isVisible()) << b;
    struct Case {
        const char* button;
        QStringList rights;
        QStringList texts;
    };
    const Case cases[] = {
        {"BitBtn1", {}, {"Sales Proj. - Setting | Adjustment - not built yet"}},
        {"BitBtn6", {}, {"Sales Proj Vs Order fill-up, Level off & Prdn bal - not built yet"}},
        {"BitBtn8", {}, {"Final Step - Production Balancing | Process aT3 - not built yet"}},
        {"BitBtn2", {}, {"Confirmed Booking by Customer - not built yet"}},
        {"BitBtn3", {}, {"Internal Booking - not built yet"}},
        {"BitBtn7", {}, {"Capacity Planning - Default Sales Projection - not built yet"}},
        {"BitBtn9", {}, {}},
        {"BitBtn9", {"rcap_sb"}, {"Sales Projection - Budget - not built yet"}},
        {"BitBtn11", {"rcap_sb"}, {}},
        {"BitBtn11", {"rcap_si"}, {"Sales Projection - Budget Revision - not built yet"}},
    };
    // A target another test of this program has registered opens instead of
    // saying it is not built yet.
    auto awaited = [](const QStringList& texts) {
        for (const AwaitedForm& a : kCapacitySalesTargets)
            if (!texts.isEmpty() && texts.first() == QString::fromLatin1(a.caption) + " - not built yet"
                && FormRegistry::has(QString::fromLatin1(a.id)))
                return QStringList();
        return texts;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        signOnWith(c.rights);
        MessageService::clear();
        QMetaObject::invokeMethod(f, (QByteArray(c.button) + "Click").constData());
        UiTestUtil::flushEvents();
        EXPECT_EQ(MessageService::texts(), awaited(c.texts));
    }
    // While the flag stands the style-level button refuses; the others open.
    run("insert into tbl_cap_syn (tm, usr) values (current_timestamp, 'OTHER')");
    MessageService::clear();
    click(f, "BitBtn6");
    click(f, "BitBtn8");
    EXPECT_EQ(MessageService::texts(),
              QStringList{"CWO data synchronization is not finished, pls wait!"}
                  + awaited({"Final Step - Production Balancing | Process aT3 - not built yet"}));
    click(f, "BitBtn4");
    EXPECT_FALSE(frmnewcap_sales.isOpen());
}

} // namespace projection_sync_tests
