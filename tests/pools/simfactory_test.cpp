// The simulated factory: candidate lines, the capacity calculation on a
// hand-worked factory, versions and the year range.
#include "tests/pools/pools_fixture.h"

#include "masterdata/simfactory/Tfrmsimfactory.h"
#include "masterdata/simfactory/Tfrmsimversion.h"
#include "masterdata/simfactory/simcalc.h"

#include "platform/ui/datagrid.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

// Checks the simulated factory three ways: through its stored procedures, through simcalc::calc on
// the client, and through the form that joins them. A run is identified by its time stamp tm:
// ticked lines in tblline_tmp become rows of tbl_simline, whose capacity is then calculated, saved
// and confirmed as a version. On the form, Query4 holds the candidate lines and Query5 the
// simulation rows. Tests that call the procedures directly need smallFactory() first, since it
// creates the line and sets the week they insert.
class SimFactoryTest : public PoolTest {
protected:
    // The factory is filled in by the callback handed to OpenForm, not after opening as openPool
    // does. Repeated calls use the same frmsimfactory variable, so a form that is still open is
    // returned again.
    Tfrmsimfactory* openSim(const QString& fty)
    {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::Show;
        Tfrmsimfactory* f = OpenForm<Tfrmsimfactory>(frmsimfactory, o, [&](Tfrmsimfactory& s) {
            formCtl<QComboBox>(&s, "ComboBox1")->setEditText(fty);
        });
        settle();
        return f;
    }
    // A small factory worked out by hand: line TSIM1 with 30 default workers,
    // adaptability 80, a flat curve at 100 %, and one calendar week of 21 sections.
    void smallFactory(const QDate& monday)
    {
        // workert (30) and workero (28) differ on purpose of the check: wf1 must come out as 30,
        // which shows which one is used. With ten equal learning weights and efficiencies of 100,
        // any mix of phases still averages 100 %.
        exec("insert into tblline(pline,tplant,tshop,lactive,workert,workero,adpt,"
             "learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,"
             "leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10) "
             "values('TSIM1','ZZ','Z1',1,30,28,80,10,10,10,10,10,10,10,10,10,10,100,100,100,100,100,100,100,100,100,100)");
        // Takes the week number the calendar already gives this date, so the new line agrees with
        // the existing ones. max() over no rows yields null, which coalesce turns into week 1.
        const int wk = scalar(QStringLiteral("select coalesce(max(wkno),1) from week52 where date1='%1'").arg(monday.toString("yyyy-MM-dd"))).toInt();
        // Sections for six days in a row from the given date: 5 * 4 + 1 = 21.
        const double secs[6] = {4, 4, 4, 4, 4, 1};
        for (int i = 0; i < 6; ++i)
            exec(QStringLiteral("insert into week52(line,date1,wkno,secto,tplant,tshop,lactive) values('TSIM1','%1',%2,%3,'ZZ','Z1',1)")
                     .arg(monday.addDays(i).toString("yyyy-MM-dd")).arg(wk).arg(secs[i]));
        // Kept for the callers, which write it into wk1 and wk2 of their candidate row.
        week = wk;
    }
    int week = 0;
};

TEST_F(SimFactoryTest, HandWorkedCapacityOnTheServerAndTheClient)
{
    // 21 sections x 30 workers x 100 % x 97 % x 80 % / 0.5 SAH / 2,000,000 = 488.88 -> 489
    const QDate monday = QDate(QDate::currentDate().year(), 3, 2);
    smallFactory(monday);
    const int y = monday.year();
    const QDateTime tm(QDate(2030, 1, 1), QTime(8, 0));
    // arg() replaces every occurrence of its marker, so y fills yr1 and yr2 and week fills wk1 and
    // wk2, a span of one week. The stamp in the text must equal tm above, or the procedures would
    // not find the row.
    exec(QStringLiteral("insert into tblline_tmp(tm,pline,tplant,tshop,sel,cust,ptyp,yr1,wk1,yr2,wk2,twk) "
                        "values('2030-01-01 08:00:00','TSIM1','ZZ','Z1',1,'ZZZZ','B',%1,%2,%1,%2,1)").arg(y).arg(week));
    ClientDataSet q;
    q.ExecuteWith("execute procedure SP_ADDSIMLINE_01(:x1,:x2,:x3,:x4)", {tm, QString("ZZZZ"), QDate(y, 1, 1), QDate(y, 1, 31)});
    // The first procedure has created the row, and the second calculates from it, so these inputs
    // must be set between the two calls. Ratios of 10 leave 0 for their counterparts ratio2 and
    // ratio4.
    exec("update tbl_simline set psah=0.5, peff=97, ratio1=10, ratio3=10 where pline='TSIM1'");
    q.ExecuteWith("execute procedure SP_ADDSIMLINE1(:x1,:x2,:x3,:x4,:x5)", {tm, QDate(y, 1, 1), QDate(y, 1, 31), 1, 0});
    q.OpenWith("select * from tbl_simline where pline='TSIM1'");
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("sect2")->AsInteger(), 21);
    EXPECT_EQ(q.FieldByName("sect1")->AsInteger(), 128);
    EXPECT_EQ(q.FieldByName("wf1")->AsFloat(), 30);
    EXPECT_EQ(q.FieldByName("adpt")->AsFloat(), 80);
    EXPECT_NEAR(q.FieldByName("leff")->AsFloat(), 100, 1e-9);
    EXPECT_EQ(q.FieldByName("ratio2")->AsFloat(), 0);
    // Percentages enter as plain numbers: 21 * 30 * 100 * 97 * 80 = 488,880,000, divided by 0.5
    // and then by 2,000,000 gives 488.88.
    EXPECT_EQ(q.FieldByName("cap")->AsFloat(), 489);

    // the same row on the client, and a half rounded to even
    simcalc::Input in;
    in.s = 21; in.w = 30; in.a = 80; in.h = 0.5; in.p = 97; in.ratio1 = 10; in.ratio3 = 10;
    for (int i = 0; i < 10; ++i) { in.lr[i] = 10; in.le[i] = 100; }
    EXPECT_EQ(simcalc::calc(in).cap, 489);
    // 100 * 100 * 100 / 0.2 / 2,000,000 is exactly 2.5, where rounding halves up would give 3.
    in.s = 1; in.w = 1; in.a = 100; in.p = 100; in.h = 0.2;   // 2.5 -> 2
    EXPECT_EQ(simcalc::calc(in).cap, 2);
    // Zero SAH would be a division by zero; the result has to be 0 instead.
    in.h = 0;
    EXPECT_EQ(simcalc::calc(in).cap, 0);
    // Same half case on the server, which must round as the client does, or a row would change its
    // capacity depending on where it was calculated.
    q.OpenWith("select o_cap from sp_sim_capacity(1,1,100,0.2,100,10,10,null,null,null,null,null,null,null,null,"
               "10,10,10,10,10,10,10,10,10,10,100,100,100,100,100,100,100,100,100,100)");
    EXPECT_EQ(q.Fields(0)->AsFloat(), 2);
}

TEST_F(SimFactoryTest, MixOfSituationsBlendsTheCurve)
{
    simcalc::Input in;
    const double lr[10] = {20, 60, 80, 100, 100, 120, 120, 120, 120, 120};
    const double le[10] = {60, 80, 90, 100, 100, 100, 100, 100, 100, 100};
    for (int i = 0; i < 10; ++i) { in.lr[i] = lr[i]; in.le[i] = le[i]; }
    // Each pair of ratios adds up to 10, so only the first of each is given: 7 leaves 3 and 2
    // leaves 8.
    in.ratio1 = 7;
    in.ratio3 = 2;
    in.flr[0] = 1; in.tlr[0] = 3;      // new styles: phases 1..3
    in.flr[1] = 4; in.tlr[1] = 10;     // repeats: phases 4..10
    in.flr[2] = 5; in.tlr[2] = 4;      // from after to: no phase, 0
    const auto o = simcalc::calc(in);
    EXPECT_EQ(o.ratio2, 3);
    EXPECT_EQ(o.ratio4, 8);
    // Each value is the mean of le weighted by lr over its phases: e1 = 13200 / 160 = 82.5. The
    // fourth situation has no range set and so takes the whole curve, 93200 / 960 = 97.08.
    const double e1 = (20 * 60 + 60 * 80 + 80 * 90) / 160.0, e2 = 100, e3 = 0, e4 = 93200.0 / 960;
    // Both pairs count half, hence 20 and not 10: (577.5 + 300) / 20 + (0 + 776.67) / 20 = 82.71.
    EXPECT_NEAR(o.leff, (e1 * 7 + e2 * 3) / 20 + (e3 * 2 + e4 * 8) / 20, 1e-9);
    // A null ratio counts as 0, so its counterpart becomes the full 10.
    in.ratio1 = QVariant();
    EXPECT_EQ(simcalc::calc(in).ratio2, 10);
}

TEST_F(SimFactoryTest, FormRunsCalculatesAndConfirms)
{
    Tfrmsimfactory* f = openSim("SL");
    // the year boxes run through next year
    EXPECT_EQ(formCtl<QSpinBox>(f, "SpinEdit1")->maximum(), QDate::currentDate().year() + 1);
    EXPECT_EQ(formCtl<QSpinBox>(f, "SpinEdit3")->maximum(), QDate::currentDate().year() + 1);
    ASSERT_TRUE(f->Query4->Active());
    EXPECT_EQ(f->Query4->RecordCount(), scalar("select count(*) from tblline where tplant='SL' and lactive=1 and tshop>''").toInt());
    // page 2 stays closed before a calculation
    formCtl<QTabWidget>(f, "PageControl1")->setCurrentIndex(1);
    settle();
    EXPECT_EQ(formCtl<QTabWidget>(f, "PageControl1")->currentIndex(), 0);
    // ticking needs a customer
    formCtl<QComboBox>(f, "ComboBox2")->setEditText("");
    ASSERT_TRUE(f->Query4->Locate("pline", "T001U"));
    // Passes if guarded() returns false or if the dataset simply did not enter the Edit state;
    // either way the row stays closed to ticking.
    EXPECT_FALSE(guarded(nullptr, [&] { f->Query4->Edit(); }) && f->Query4->State() == DataSetState::Edit);
    formCtl<QComboBox>(f, "ComboBox2")->setEditText("DADU");
    f->Query4->Edit();
    f->Query4->FieldByName("sel")->setAsInteger(1);
    f->Query4->Post();
    // The stamp is compared down to the milliseconds, since it is the key of the run.
    EXPECT_EQ(scalar(QStringLiteral("select cust from tblline_tmp where pline='T001U' and tm='%1'")
                         .arg(f->stamp().toString("yyyy-MM-dd hh:mm:ss.zzz"))).toString(), "DADU");
    click(f, "SpeedButton1");
    ASSERT_EQ(f->Query5->RecordCount(), 1);
    click(f, "BitBtn1");
    EXPECT_EQ(f->pgi, "1");
    EXPECT_EQ(formCtl<QTabWidget>(f, "PageControl1")->currentIndex(), 1);
    ClientDataSet* q = f->Query5;
    // Setting a field recalculates its dependants at once, before any Post: ratio1 = 7 gives
    // ratio2 = 3, and psah gives a new cap.
    q->Edit();
    q->FieldByName("ratio1")->setAsFloat(7);
    EXPECT_EQ(q->FieldByName("ratio2")->AsFloat(), 3);
    q->FieldByName("psah")->setAsFloat(0.25);
    const double cap = q->FieldByName("cap")->AsFloat();
    EXPECT_GT(cap, 0);
    click(f, "BitBtn3");
    // A separate dataset reads the table itself, so the check does not just see the form's own
    // rows. Saving keeps cfm at 0; confirming below sets it to 1 and gives the version number.
    ClientDataSet row;
    row.OpenWith("select cap, cfm from tbl_simline where pline='T001U' and tm=:x1", {f->stamp()});
    ASSERT_FALSE(row.IsEmpty());
    EXPECT_EQ(row.FieldByName("cap")->AsFloat(), cap);
    EXPECT_EQ(row.FieldByName("cfm")->AsInteger(), 0);
    click(f, "BitBtn4");
    row.OpenWith("select cap, cfm, ver from tbl_simline where pline='T001U' and tm=:x1", {f->stamp()});
    EXPECT_EQ(row.FieldByName("cfm")->AsInteger(), 1);
    EXPECT_EQ(row.FieldByName("ver")->AsInteger(), 1);
}

TEST_F(SimFactoryTest, PriorVersionLoadsTheDemoRun)
{
    Tfrmsimfactory* f = openSim("SL");
    click(f, "SpeedButton2");
    ASSERT_TRUE(frmsimversion);
    Tfrmsimversion* v = frmsimversion;
    ASSERT_TRUE(v->Query4->Locate("ver", 1));
    click(v, "BitBtn1");
    // Loading a version replaces the stamp of the newly opened run with that of the stored one.
    // pgi then reads 0, where a calculation leaves 1.
    EXPECT_EQ(f->stamp(), QDateTime(QDate(2025, 6, 1), QTime(10, 0)));
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox2")->currentText(), "DADU");
    EXPECT_EQ(f->Query5->RecordCount(), 3);
    EXPECT_EQ(f->pgi, "0");
}

// The reference period's capacity utilisation stays in refpeff; the
// "Capacity Lost" column shows the rest to 100 (reflst).
TEST_F(SimFactoryTest, CapacityLostIsTheRestOfTheUtilisation)
{
    const int y = QDate::currentDate().year();
    smallFactory(QDate(y, 3, 2));
    // two reference days: 8 + 9 of 10 + 10 goal -> 85 % used, 15 % lost
    exec(QStringLiteral("insert into week52(line,date1,def_tg,ttl) values('TSIM1','%1-01-05',10,8)").arg(y));
    exec(QStringLiteral("insert into week52(line,date1,def_tg,ttl) values('TSIM1','%1-01-06',10,9)").arg(y));
    exec(QStringLiteral("insert into tblline_tmp(tm,pline,tplant,tshop,sel,cust,ptyp,yr1,wk1,yr2,wk2,twk) "
                        "values('2030-01-01 08:00:00','TSIM1','ZZ','Z1',1,'ZZZZ','B',%1,%2,%1,%2,1)").arg(y).arg(week));
    const QDateTime tm(QDate(2030, 1, 1), QTime(8, 0));
    ClientDataSet q;
    q.ExecuteWith("execute procedure SP_ADDSIMLINE_01(:x1,:x2,:x3,:x4)", {tm, QString("ZZZZ"), QDate(y, 1, 1), QDate(y, 1, 31)});
    q.ExecuteWith("execute procedure SP_ADDSIMLINE1(:x1,:x2,:x3,:x4,:x5)", {tm, QDate(y, 1, 1), QDate(y, 1, 31), 1, 0});
    q.OpenWith("select refpeff, reflst from tbl_simline where pline='TSIM1'");
    ASSERT_FALSE(q.IsEmpty());
    EXPECT_NEAR(q.FieldByName("refpeff")->AsFloat(), 85, 1e-9);
    EXPECT_NEAR(q.FieldByName("reflst")->AsFloat(), 15, 1e-9);
    // the grid shows the lost capacity under its title
    Tfrmsimfactory* f = openSim("SL");
    GridColumn* lost = nullptr;
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh3");
    // Searches by title, not by field name, so that the check below proves which field stands
    // under that heading.
    for (int i = 0; i < g->columnCount(); ++i)
        if (g->column(i).title() == "Reference|Capacity Lost") lost = &g->column(i);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->fieldName().toUpper(), "REFLST");
}

// Opening the form again brings it forward on the same run; a factory typed
// into its box loads that factory's lines as one picked from the list does.
TEST_F(SimFactoryTest, OpenedAgainKeepsTheRunAndATypedFactoryActsAsPicked)
{
    Tfrmsimfactory* f = openSim("SL");
    const QDateTime tm = f->stamp();
    ASSERT_TRUE(f->Query4->Active());
    // Counted after the first opening, so a second opening that started a run of its own would
    // raise the number.
    const int runs = scalar("select count(distinct tm) from tblline_tmp").toInt();
    EXPECT_EQ(openSim("SL"), f);
    EXPECT_EQ(f->stamp(), tm);
    EXPECT_EQ(scalar("select count(distinct tm) from tblline_tmp").toInt(), runs);

    auto* box = formCtl<QComboBox>(f, "ComboBox1");
    // Selecting the old text lets the typed keys replace SL instead of adding to it. Real key
    // events are sent here, unlike the setEditText() used by openSim.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "KB");
    settle();
    EXPECT_EQ(f->Query4->RecordCount(), scalar("select count(*) from tblline where tplant='KB' and lactive=1 and tshop>''").toInt());
    f->Query4->First();
    EXPECT_EQ(f->Query4->FieldByName("tplant")->AsString(), "KB");
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh3")->column("WF1").title(), "WF|(9514/7)");
}
