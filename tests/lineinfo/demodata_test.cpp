// The demo lines hold the values the Line Profile's rules would compute, and
// their line days cover last, this and next year.
#include "tests/lineinfo/lineinfo_fixture.h"
#include "masterdata/lineinfo/linerules.h"

// Recomputes the derived columns of each tblline row with the lineinfo rules and compares them
// with the stored values, so a rule changed without the demo data fails here. For active lines it
// also counts the week52 rows. The closing query joins two lines' days to the factory calendar and
// counts disagreements, expecting none; days the factory calendar lacks drop out of the join and
// are not compared.
TEST_F(LineInfoTest, DemoLinesAgreeWithTheRules)
{
    ClientDataSet ds;
    ds.OpenWith("select * from tblline");
    ASSERT_GE(ds.RecordCount(), 12);
    QStringList plants;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        // Hands the rules the field's variant, not a converted number.
        auto v = [&](const QString& n) { return ds.FieldByName(n)->Value(); };
        const QString line = ds.FieldByName("pline")->AsString();
        const lineinfo::DirectWorkforce w = lineinfo::directWorkforce(v("wf1"), v("wf2"), v("wf3"), v("wf4"), v("wf5"), v("wf6"));
        EXPECT_EQ(ds.FieldByName("workert")->AsInteger(), w.workert) << line.toStdString();
        EXPECT_EQ(ds.FieldByName("workero")->AsInteger(), w.workero) << line.toStdString();
        EXPECT_EQ(ds.FieldByName("gy")->AsFloat(), w.gy) << line.toStdString();
        EXPECT_EQ(ds.FieldByName("wf11")->AsFloat(), lineinfo::leaderQualityDiff(v("wf7"), v("wf8"), v("wf9"), v("wf10"))) << line.toStdString();
        QVariantList learn, leff;
        for (int i = 1; i <= 10; ++i) {
            learn << v(QString("learn%1").arg(i));
            leff << v(QString("leff%1").arg(i));
        }
        EXPECT_NEAR(ds.FieldByName("laeff")->AsFloat(), lineinfo::weightedPhaseEff(learn, leff), 1e-4) << line.toStdString();
        EXPECT_GT(ds.FieldByName("learn1")->AsInteger(), 0) << line.toStdString();
        if (!plants.contains(ds.FieldByName("tplant")->AsString()))
            plants << ds.FieldByName("tplant")->AsString();
        if (ds.FieldByName("lactive")->AsInteger() == 1) {
            const int y = QDate::currentDate().year();
            // daysTo() leaves out the starting day, hence the + 1: three years give 1095 days, or
            // 1096 with a leap year among them. The span follows today's date, so the demo days
            // must too.
            const int days = QDate(y - 1, 1, 1).daysTo(QDate(y + 1, 12, 31)) + 1;
            EXPECT_EQ(db(QString("select count(*) from week52 where line='%1'").arg(line)).toInt(), days) << line.toStdString();
            // A working day without hours would be a gap in the data.
            EXPECT_EQ(db(QString("select count(*) from week52 where line='%1' and wday='W' and secto<=0").arg(line)).toInt(), 0);
        }
    }
    // The query has no order by, so the plants are sorted before comparing.
    plants.sort();
    EXPECT_EQ(plants, QStringList({"GG", "KB", "RX", "SC", "SL"}));   // GG, RX and SC have inactive lines only
    // line days follow the plant's factory calendar where it has the day
    for (const char* line : {"T001U", "T101K"})
        EXPECT_EQ(db(QString("select count(*) from week52 w join tplant_wk52 f on f.tplant=w.tplant and f.opt_c=1 and f.date1=w.date1 "
                             "where w.line='%1' and ((f.wday='WD' and f.secto>0 and w.secto<>f.sectt+f.sectt1+f.sectc) "
                             "or (f.wday in ('RDF','RDS') and w.wday<>'S') or (f.wday='H' and w.wday<>'H') or w.wkno<>f.wkno)")
                         .arg(line)).toInt(), 0) << line;
}
