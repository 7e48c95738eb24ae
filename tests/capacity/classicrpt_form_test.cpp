// The group capacity plan driven as a user does: inputs, the blank-team
// refusal, the run and the printed plan read back from its PDF.
#include "tests/capacity/classicrpt_fixture.h"

#include "capacity/classic/Tfrmcpreport.h"
#include "platform/ui/dbcontrols.h"
#include "app/capacity/capacityopen.h"

#include <QRadioButton>

namespace classicrpttest {

// Team or customer blank: the message, nothing run. Then RWO week 11: the
// week's line, the product sub-total and the month total with its status
// rows, in both layouts; DIFF -10 (with SAH: SOE counts) and -30 without.
TEST_F(ClassicRptTest, GroupPlanPrintsTheWeekAndTheMonth)
{
    team();
    rwo(QStringLiteral("ZQ01"), 1200, QDate(2031, 3, 12));
    plan(QStringLiteral("ZQG1"), QStringLiteral("2031-03"), 11, QStringLiteral("B"), 90, 40);
    enquiry(QStringLiteral("ZQE1"), QStringLiteral("ZQG1"), QStringLiteral("B"), 0);
    run("update tbl_custenq1 set eqdt = '2031-03-12', eqwk = 11, tplant = 'ZQ' where eqno = 'ZQE1'");
    run("insert into tbl_custenq2 (cono, eqno, eqseq, eqline, eqqty, eqsta, eqexft) "
        "values ('P1', 'ZQE1', 9001, 1, 240, '0', '2031-03-13')");

    auto* f = dynamic_cast<Tfrmcpreport*>(OpenGroupCapacityPlan());
    ASSERT_NE(f, nullptr);
    settle();
    type(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("zq"));
    MessageService::clear();
    press(f, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Team and customer can not be blank!"));
    EXPECT_EQ(value("select count(*) from tmp_grpplan where cust = 'ZQG1'").toInt(), 0);

    type(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("a"));
    type(formCtl<QLineEdit>(f, "Combobox3"), QStringLiteral("zqg1"));
    typeDate(formCtl<DateEdit>(f, "DateEdit1"), QDate(2031, 3, 1));
    typeDate(formCtl<DateEdit>(f, "DateEdit2"), QDate(2031, 3, 31));
    press(f, "BitBtn2");
    const QString pdf = lastPdfText();
    EXPECT_TRUE(line(pdf, QStringLiteral("Capacity Planning")).startsWith(QStringLiteral("Capacity Planning - RWO Ex-fty Date")))
        << pdf.toStdString();
    EXPECT_EQ(line(pdf, QStringLiteral("ZQ A ZQG1 B")), QStringLiteral("ZQ A ZQG1 B 31/03/12 - 31/03/12 11 90 40 0 20 100 -10 0 0.0000 0.00 0.00 0.00 0 0"));
    EXPECT_EQ(line(pdf, QStringLiteral("Sub-Total:")), QStringLiteral("Sub-Total: 90 40 0 20 100 -10 0 0.0000"));
    EXPECT_EQ(line(pdf, QStringLiteral("TTL:")), QStringLiteral("TTL: 90 40 0 20 100 -10 0 0.0000"));
    EXPECT_EQ(line(pdf, QStringLiteral("Outstanding")), QStringLiteral("Outstanding 100 100.00% 00"));

    pick(f, "rg01_1");
    press(f, "BitBtn2");
    const QString plain = lastPdfText();
    EXPECT_TRUE(line(plain, QStringLiteral("ZQ A ZQG1 B")).contains(QStringLiteral(" 100 -30 "))) << plain.toStdString();
    EXPECT_TRUE(line(plain, QStringLiteral("TTL:")).contains(QStringLiteral(" 100 -10 "))) << plain.toStdString();
}

// The DIFF of a week and of its month as printed, text and ink: SO Cfm 100,
// SOE 20, OE 0 and booking 40 against requisitions of 90, 70 and 80 with SAH,
// and 90 without (lines leave SOE and OE out, the month does not).
TEST_F(ClassicRptTest, GroupPlanDiffAsPrinted)
{
    team();
    rwo(QStringLiteral("ZQ01"), 1200, QDate(2031, 3, 12));
    plan(QStringLiteral("ZQG1"), QStringLiteral("2031-03"), 11, QStringLiteral("B"), 90, 40);
    run("insert into tbl_custenq1 (cono, eqno, eqcusn, eqcat, eqdt, eqwk, eqqty, eqoqty, eqsta, tplant) "
        "values ('P1', 'ZQE1', 'ZQG1', 'B', '2031-03-12', 11, 240, 0, 'Enquiry', 'ZQ')");
    run("insert into tbl_custenq2 (cono, eqno, eqseq, eqline, eqqty, eqsta, eqexft) "
        "values ('P1', 'ZQE1', 9001, 1, 240, '0', '2031-03-13')");
    auto* f = dynamic_cast<Tfrmcpreport*>(OpenGroupCapacityPlan());
    ASSERT_NE(f, nullptr);
    settle();
    UiTestUtil::screenshot(f, QStringLiteral("Tfrmcpreport"));
    type(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("A"));
    type(formCtl<QLineEdit>(f, "Combobox3"), QStringLiteral("ZQG1"));
    typeDate(formCtl<DateEdit>(f, "DateEdit1"), QDate(2031, 3, 1));
    typeDate(formCtl<DateEdit>(f, "DateEdit2"), QDate(2031, 3, 31));
    const struct {
        int req;
        const char* layout;
        const char *line, *month;
    } cases[] = {{90, "rg01_0", "-10r", "-10r"}, {70, "rg01_0", "10b", "+10b"}, {80, "rg01_0", "0b", "0r"},
                 {90, "rg01_1", "-30r", "-10r"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.req).arg(QLatin1String(c.layout)).toStdString());
        run("update cust_plan set qty = :x1 where cust = 'ZQG1'", {c.req});
        pick(f, c.layout);
        press(f, "BitBtn2");
        const QString pdf = Report::redirectedFiles().last();
        EXPECT_EQ(inkedCell(pdf, QStringLiteral("ZQ"), QStringLiteral("DIFF")), QLatin1String(c.line));
        EXPECT_EQ(inkedCell(pdf, QStringLiteral("Sub-Total:"), QStringLiteral("DIFF")), QLatin1String(c.line));
        EXPECT_EQ(inkedCell(pdf, QStringLiteral("TTL:"), QStringLiteral("DIFF")), QLatin1String(c.month));
    }
}

// The without-SAH holder: made on the first such preview, kept for the next,
// gone with the form and made again after it reopens. Switching the date kind
// disables the other boxes; their dates stay but are not used.
TEST_F(ClassicRptTest, GroupPlanHolderAndDateKinds)
{
    team();
    rwo(QStringLiteral("ZQ01"), 1200, QDate(2031, 3, 12));
    auto* f = dynamic_cast<Tfrmcpreport*>(OpenGroupCapacityPlan());
    ASSERT_NE(f, nullptr);
    settle();
    for (const char* d : {"DateEdit1", "DateEdit3", "DateEdit5", "DateEdit7"})
        EXPECT_TRUE(formCtl<DateEdit>(f, d)->isEnabled()) << d;
    type(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("A"));
    type(formCtl<QLineEdit>(f, "Combobox3"), QStringLiteral("ZQG1"));
    typeDate(formCtl<DateEdit>(f, "DateEdit1"), QDate(2031, 4, 1)); // RWO window without the order
    pick(f, "xh1");
    EXPECT_FALSE(formCtl<DateEdit>(f, "DateEdit1")->isEnabled());
    EXPECT_TRUE(formCtl<DateEdit>(f, "DateEdit3")->isEnabled());
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate(2031, 4, 1));
    typeDate(formCtl<DateEdit>(f, "DateEdit3"), QDate(2031, 3, 1));
    typeDate(formCtl<DateEdit>(f, "DateEdit4"), QDate(2031, 3, 31));
    pick(f, "rg01_1");
    press(f, "BitBtn2");
    Tfrmcprep1* holder = frmcprep1.get();
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->isVisible());
    const QString pdf = lastPdfText();
    EXPECT_TRUE(line(pdf, QStringLiteral("Capacity Planning")).startsWith(QStringLiteral("Capacity Planning - SO Delivery Date")));
    EXPECT_TRUE(line(pdf, QStringLiteral("SO Delivery Date From")).startsWith(QStringLiteral("SO Delivery Date From 2031-03-01 To 2031-03-31")));
    EXPECT_TRUE(line(pdf, QStringLiteral("ZQ A ZQG1 B")).contains(QStringLiteral("2031/03/12 - 2031/03/12 11 0 0 0 0 100 100 0 "))) << pdf.toStdString();
    press(f, "BitBtn2");
    EXPECT_EQ(frmcprep1.get(), holder);
    f->close();
    settle();
    EXPECT_EQ(frmcprep1.get(), nullptr);
    f = dynamic_cast<Tfrmcpreport*>(OpenGroupCapacityPlan());
    ASSERT_NE(f, nullptr);
    settle();
    type(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("A"));
    type(formCtl<QLineEdit>(f, "Combobox3"), QStringLiteral("ZQG1"));
    pick(f, "rg01_1");
    press(f, "BitBtn2");
    EXPECT_NE(frmcprep1.get(), nullptr);
}

} // namespace classicrpttest
