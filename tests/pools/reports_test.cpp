// The reports of the workforce pools and the simulated factory, read back from their PDF.
#include "tests/pools/pools_fixture.h"

#include "masterdata/pools/Tfrmmwf.h"
#include "masterdata/pools/Tfrmmwfskill.h"
#include "masterdata/pools/Tfrmswf_profile.h"
#include "masterdata/pools/Tfrmswflog.h"
#include "masterdata/pools/Tfrmswfpool.h"
#include "masterdata/pools/Tfrmswfskill.h"
#include "masterdata/simfactory/Tfrmsimfactory.h"
#include "masterdata/simfactory/Tfrmsimversion.h"

#include <QLineEdit>

// Prints the pool and simulated factory reports from their forms and checks the text of the
// resulting PDF. A test opens a form, puts its dataset on the wanted row, clicks the print button
// and then reads lastPdfText(), which has to be fetched again after each print to see the new
// report. Expected figures come from the demo data, some as fixed numbers and some worked out
// again by a query or a loop.
class PoolReportTest : public PoolTest {};

TEST_F(PoolReportTest, PoolListAndIdcSummary)
{
    Tfrmswfpool* f = openPool("SL", 0);
    click(f, "BitBtn4");
    QString t = lastPdfText();
    EXPECT_TRUE(t.contains("Workforce Pool Profile - Stationed")) << t.toStdString();
    EXPECT_TRUE(t.contains("Chan Ying"));
    EXPECT_FALSE(t.contains("Yeung Po"));   // resigned
    EXPECT_TRUE(t.contains("Sub Total(line)"));
    EXPECT_TRUE(t.contains("Grand Total:"));
    EXPECT_TRUE(t.contains(QRegularExpression("Sewing Machinist:\\s+3"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("Grand Total:\\s+6")));

    click(f, "BitBtn8");
    t = lastPdfText();
    EXPECT_TRUE(t.contains("WF Pool - dWF IDc Summary (with skill data)"));
    EXPECT_TRUE(t.contains(QRegularExpression("-\\s+SL\\s+/\\s+SWF"))) << t.toStdString();
    EXPECT_TRUE(t.contains("Attach lace trim"));
    EXPECT_TRUE(t.contains("0.0125"));
    EXPECT_TRUE(t.contains("48.20"));
    EXPECT_FALSE(t.contains("Tam Fung"));   // not direct workforce

    // "Other" prints nothing
    const int n = Report::redirectedFiles().size();
    // n was taken after the two prints above, so an unchanged count proves this click made no
    // file. The text alone could not show it, because the last PDF would still be the earlier
    // summary.
    formCtl<RadioGroup>(f, "rg1")->setItemIndex(3);
    settle();
    click(f, "BitBtn8");
    EXPECT_EQ(Report::redirectedFiles().size(), n);
}

TEST_F(PoolReportTest, LogSkillAndLineReports)
{
    Tfrmswfpool* f = openPool("SL", 0);
    // The operation and skill windows work on the current row of Query1, so the worker must be
    // located before openOperation() and openSkill().
    ASSERT_TRUE(f->Query1->Locate("swfid", "S0001"));
    f->openOperation();
    click(frmswfmc, "BitBtn4");
    QString t = lastPdfText();
    EXPECT_TRUE(t.contains(QRegularExpression("Workforce\\s+-\\s+Operation / Machine"))) << t.toStdString();
    EXPECT_TRUE(t.contains("S0001"));
    EXPECT_TRUE(t.contains("12.50"));
    EXPECT_TRUE(t.contains("OV2-017"));
    f->openSkill();
    click(frmswfskill, "BitBtn4");
    t = lastPdfText();
    EXPECT_TRUE(t.contains("Workforce Skill Matrix"));
    EXPECT_TRUE(t.contains("Overlock 4-thread"));
    EXPECT_TRUE(t.contains("45.50"));

    OpenOptions o;
    o.show = ShowAs::Show;
    ASSERT_TRUE(FormRegistry::open(QStringLiteral("Tfrmlineinfo"), o));
    settle();
    // The line has to be current in the shared line data before the profile form opens, as that
    // row decides whose workers are printed.
    ASSERT_TRUE(md::lineProfileData()->Locate("pline", "T001U"));
    Tfrmswf_profile* lf = OpenForm(frmswf_profile, o);
    settle();
    click(lf, "BitBtn4");
    t = lastPdfText();
    EXPECT_TRUE(t.contains("Stationed Workforce Pool Profile"));
    EXPECT_TRUE(t.contains("Chan Mei"));   // the line leader
    EXPECT_TRUE(t.contains("Wong Kam"));
    EXPECT_TRUE(t.contains(QRegularExpression("Stationed WF\\s+27")));
}

TEST_F(PoolReportTest, MobilePoolProfileAndSkills)
{
    Tfrmmwf* m = openMobile("MWF-SL1");
    click(m, "BitBtn6");
    QString t = lastPdfText();
    EXPECT_TRUE(t.contains("Mobile Workforce Pool Profile"));
    EXPECT_TRUE(t.contains("Siu Ling"));
    EXPECT_TRUE(t.contains("Pang Kit"));   // resigned members print too
    EXPECT_TRUE(t.contains("TIP"));
    // P 5, C 3 against SL's lines: s1 = sum of workert
    const double s1 = scalar("select sum(workert) from tblline where tplant='SL' and tshop>''").toDouble();
    // The percentage is worked out again from tblline, so it follows the demo data: with s1 = 200
    // it would be 5 * 100 / 200 = 2.50 %.
    EXPECT_TRUE(t.contains(QString::number(5 * 100 / s1, 'f', 2) + " %")) << t.toStdString();
    // Current less projected: 3 - 5 = -2.
    EXPECT_TRUE(t.contains("-2"));
    // all four ratios carry their captions (each wraps before its last bracket); the last is C against s2
    EXPECT_EQ(t.count("TTL MWF (Projected) Vs TTL SWF"), 2) << t.toStdString();
    EXPECT_EQ(t.count("TTL MWF (Current) Vs TTL SWF"), 2) << t.toStdString();
    const double s2 = scalar("select sum(workero) from tblline where tplant='SL' and tshop>''").toDouble();
    EXPECT_TRUE(t.contains(QString::number(3 * 100 / s2, 'f', 2) + " %")) << t.toStdString();
    ASSERT_TRUE(m->Query2->Locate("mwfid", "M0001"));
    m->openSkill();
    ASSERT_TRUE(frmmwfskill);
    click(frmmwfskill, "BitBtn4");
    t = lastPdfText();
    EXPECT_TRUE(t.contains("Skill of Mobile Workforce"));
    EXPECT_TRUE(t.contains("1,234.50"));
}

TEST_F(PoolReportTest, SimulatedFactoryPrintsTheRun)
{
    Tfrmsimfactory* f = openShown(frmsimfactory);
    click(f, "SpeedButton2");
    ASSERT_TRUE(frmsimversion->Query4->Locate("ver", 1));
    click(frmsimversion, "BitBtn1");
    ASSERT_EQ(f->Query5->RecordCount(), 3);
    double total = 0;
    // Sums cap to get the expected total independently of the report. The loop leaves Query5 past
    // its last row, so printing must not depend on where the cursor stands.
    for (f->Query5->First(); !f->Query5->Eof(); f->Query5->Next())
        total += f->Query5->FieldByName("cap")->AsFloat();
    f->printReport(QString());
    const QString t = lastPdfText();
    EXPECT_TRUE(t.contains("Capacity Planning (Sim Factory)"));
    EXPECT_TRUE(t.contains("DADU"));
    EXPECT_TRUE(t.contains("T011B"));
    EXPECT_TRUE(t.contains("Total:"));
    // The cast drops any fraction and the English locale groups thousands, so a total of 1234 is
    // looked for as 1,234.
    EXPECT_TRUE(t.contains(QLocale(QLocale::English).toString(qint64(total)))) << total << t.toStdString();
}
