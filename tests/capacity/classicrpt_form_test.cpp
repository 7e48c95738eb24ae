// The group capacity plan driven as a user does: inputs, the blank-team
// refusal, the run and the printed plan read back from its PDF.
#include "tests/capacity/classicrpt_fixture.h"

#include "capacity/classic/Tfrmcpreport.h"
#include "platform/ui/dbcontrols.h"

#include <QRadioButton>

namespace classicrpttest {

namespace {
// The printed line of a text that starts with `head` (spaces squeezed).
QString line(const QString& pdf, const QString& head)
{
    for (QString l : pdf.split(QLatin1Char('\n'))) {
        l = l.simplified();
        if (l.startsWith(head))
            return l;
    }
    return QString();
}
} // namespace

// Team or customer blank: the message, nothing run. Then RWO week 11: the
// week's line, the product sub-total and the month total with its status
// rows, in both layouts; DIFF -10 (with SAH: SOE counts) and -30 without.
TEST_F(ClassicRptTest, DISABLED_GroupPlanPrintsTheWeekAndTheMonth)
{
    team();
    rwo(QStringLiteral("ZQ01"), 1200, QDate(2031, 3, 12));
    plan(QStringLiteral("ZQG1"), QStringLiteral("2031-03"), 11, QStringLiteral("B"), 90, 40);
    enquiry(QStringLiteral("ZQE1"), QStringLiteral("ZQG1"), QStringLiteral("B"), 0);
    run("update tbl_custenq1 set eqdt = '2031-03-12', eqwk = 11, tplant = 'ZQ' where eqno = 'ZQE1'");
    run("insert into tbl_custenq2 (cono, eqno, eqseq, eqline, eqqty, eqsta, eqexft) "
        "values ('P1', 'ZQE1', 9001, 1, 240, '0', '2031-03-13')");

    auto* f = open<Tfrmcpreport>("Tfrmcpreport");
    ASSERT_NE(f, nullptr);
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

} // namespace classicrpttest
