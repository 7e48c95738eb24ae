// Capture of the on-line WF into the head-count records: LB3 and LB6 of every
// AL line of the factory from its live ledger rows, summed per record.
#include "tests/capacity/headcount_fixture.h"

using namespace hctest;

namespace hctest {
// Checks the stored procedures that carry line figures from the ledger into the head-count records
// and their detail lines. SetUp puts the same lines and ledger rows in place for each test; the
// test adds records, then starts the capture through the form's OK or by calling the procedure,
// and reads the results back by SQL. The records have to be there first, because the capture fills
// existing ones and inserts none.
class HeadcountCapture : public HeadcountTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as it prepares the database that captureLines inserts
        // into.
        HeadcountTest::SetUp();
        captureLines();
    }
};
} // namespace hctest

TEST_F(HeadcountCapture, LinesAndRecordsInBothModes)
{
    // the line figures
    struct Case { const char* line; double lb3, lb6; };
    // T901A averages two rows weighted 12 and 8: LB3 is (20*12 + 26*8) / 20 = 22.40 and LB6 is
    // (21*12 + 25*8) / 20 = 22.60. T902A has one live row, so 10 and 9 stand as they are; its flag
    // 1 row with 90 must stay out.
    for (const Case& c : {Case{"T901A", 22.40, 22.60}, Case{"T902A", 10, 9}}) {
        ClientDataSet q;
        q.OpenWith("select lb3, lb6 from sp_cap_hdl_linewf(:x1, :x2)", {QString::fromLatin1(c.line), kDay});
        EXPECT_NEAR(q.FieldByName("lb3")->AsFloat(), c.lb3, 1e-9) << c.line;
        EXPECT_NEAR(q.FieldByName("lb6")->AsFloat(), c.lb6, 1e-9) << c.line;
    }
    record("QA", kDay, "LINE");
    record("QA", kDay, "");
    record("QB", kDay, "LINE", {{"w1", 7}, {"onlinewf", 7}});
    const int before = value("select count(*) from tbl_cap_wf").toInt();
    // "OK" of the form runs the capture, then shows the mode's records
    Tfrmnewcap_wf* f = open("QA", kDay.addDays(-1), kDay.addDays(1));
    EXPECT_EQ(f->Query1->RecordCount(), 1);
    // The record holds the sum of its lines: 22.40 + 10 for w1 and 22.60 + 9 for onlinewf.
    EXPECT_NEAR(f->Query1->FieldByName("w1")->AsFloat(), 32.40, 1e-9);
    EXPECT_NEAR(f->Query1->FieldByName("onlinewf")->AsFloat(), 31.60, 1e-9);
    // The form was opened in LINE mode only, yet the record with the blank mode is filled too.
    for (const QString& typ : {QStringLiteral("LINE"), QString()}) {
        EXPECT_NEAR(recordValue("w1", "QA", kDay, typ), 32.40, 1e-9) << typ.toStdString();
        EXPECT_NEAR(recordValue("onlinewf", "QA", kDay, typ), 31.60, 1e-9) << typ.toStdString();
    }
    // another factory's record, the record count: untouched
    EXPECT_EQ(recordValue("w1", "QB", kDay, "LINE"), 7);
    EXPECT_EQ(value("select count(*) from tbl_cap_wf").toInt(), before);
    // no record of the next day is made by the capture
    EXPECT_EQ(value("select count(*) from tbl_cap_wf where dt=:x1", {kDay.addDays(1)}).toInt(), 0);
}

TEST_F(HeadcountCapture, EmptyFactoryMeansEveryFactoryAndRerunChangesNothing)
{
    record("QA", kDay, "LINE");
    record("QB", kDay, "LINE");
    run("execute procedure sp_cap_upddhl_dt_new('', :x1, :x2)", {kDay, kDay});
    EXPECT_NEAR(recordValue("w1", "QA", kDay, "LINE"), 32.40, 1e-9);
    // T905A is QB's one line, with a single live row of 50.
    EXPECT_NEAR(recordValue("w1", "QB", kDay, "LINE"), 50, 1e-9);
    run("execute procedure sp_cap_upddhl_dt_new('QA', :x1, :x2)", {kDay, kDay});
    EXPECT_NEAR(recordValue("onlinewf", "QA", kDay, "LINE"), 31.60, 1e-9);
    // a day without ledger rows captures zeros
    record("QA", kDay.addDays(-3), "LINE", {{"w1", 5}, {"onlinewf", 5}});
    // The stored 5 must be overwritten with 0, not left standing, when the day has no rows.
    run("execute procedure sp_cap_upddhl_dt_new('QA', :x1, :x2)", {kDay.addDays(-3), kDay});
    EXPECT_EQ(recordValue("w1", "QA", kDay.addDays(-3), "LINE"), 0);
}

TEST_F(HeadcountCapture, DetailLinesKeepTypedCountsOnRerun)
{
    record("QA", kDay, "LINE");
    run("execute procedure sp_cap_createwfdetail('QA', :x1, 'LINE')", {kDay});
    // T901A and T902A get a detail line; T903A is inactive and P904A is not an AL line.
    EXPECT_EQ(value("select count(*) from tbl_cap_wf1 where tplant='QA' and dt=:x1", {kDay}).toInt(), 2);
    EXPECT_NEAR(value("select h1 from tbl_cap_wf1 where tshop='T901A' and dt=:x1", {kDay}).toDouble(), 22.40, 1e-9);
    EXPECT_NEAR(value("select h3 from tbl_cap_wf1 where tshop='T901A' and dt=:x1", {kDay}).toDouble(), 22.60, 1e-9);
    EXPECT_EQ(value("select ws from tbl_cap_wf1 where tshop='T902A' and dt=:x1", {kDay}).toString(), "9B");
    run("update tbl_cap_wf1 set ondutywf=12, inhand=14, remarks='kept' where tshop='T901A'");
    // Flag 0 limits the change to the live row, so the rerun has a new LB3 of 30 to pick up.
    run("update line_shjs set lstr=30 where pline='T902A' and flag='0' and dt1=:x1", {kDay});
    run("execute procedure sp_cap_createwfdetail('QA', :x1, 'LINE')", {kDay});
    EXPECT_EQ(value("select count(*) from tbl_cap_wf1 where tplant='QA' and dt=:x1", {kDay}).toInt(), 2);
    EXPECT_EQ(value("select ondutywf || '/' || inhand || '/' || remarks from tbl_cap_wf1 where tshop='T901A'").toString(),
              "12/14/kept");
    EXPECT_NEAR(value("select w1 from tbl_cap_wf1 where tshop='T902A'").toDouble(), 30, 1e-9);
}
