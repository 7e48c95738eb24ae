// The group capacity performance driven as a user does: what was shipped
// against the requisition, read back from its PDF in both layouts.
#include "tests/capacity/classicrpt_fixture.h"

#include "app/capacity/capacityopen.h"
#include "capacity/classic/Tfrmcpreport1.h"

namespace classicrpttest {

// Shipped 50, 45 and 55 dozens against a requisition of 50: DIFF of the week
// and of the month in text and ink; the month's styles and lines counted on
// the board whether or not the run holds them (another team's QN does not
// count); the without-SAH layout drops SAH and W/Ave.
TEST_F(ClassicRptTest, PerformanceDiffCountsAndLayouts)
{
    team();
    const QDate shipped(2031, 6, 10);
    rwo(QStringLiteral("ZQ41"), 600, shipped);
    const struct {
        const char* line;
        const char* job;
        const char* team;
        const char* style;
        QDate pd8;
    } qns[] = {
        {"T804", "ZQ41", "A", "CS1", shipped},
        {"T805", "ZQ42", "A", "CS2", QDate(2031, 6, 20)}, // past the window, counted
        {"T806", "ZQ43", "B", "CS3", QDate(2031, 6, 21)}, // must not count: team B
        {"T807", "ZQ44", "A", "CS4", QDate(2031, 7, 1)},  // must not count: July
    };
    for (const auto& q : qns) {
        qn(QLatin1String(q.line), 1, QLatin1String(q.job), 0.5, 0, 0, QDate(), QDate());
        run("update tblshedule set pd8 = :x1, grp = :x2, cstyle = :x3 where pline = :x4",
            {q.pd8, QLatin1String(q.team), QLatin1String(q.style), QLatin1String(q.line)});
    }
    lwo(QStringLiteral("T804"), 1, QStringLiteral("ZQ41"), 1, 600, 1, 1, 600);
    plan(QStringLiteral("ZQG1"), QStringLiteral("2031-06"), shipped.weekNumber(), QStringLiteral("B"), 50, 0);

    auto* f = dynamic_cast<Tfrmcpreport1*>(OpenGroupCapacityPerformance());
    ASSERT_NE(f, nullptr);
    settle();
    type(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("zq"));
    type(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("a"));
    type(formCtl<QLineEdit>(f, "Combobox3"), QStringLiteral("zqg1"));
    typeDate(formCtl<DateEdit>(f, "DateEdit1"), QDate(2031, 6, 1));
    typeDate(formCtl<DateEdit>(f, "DateEdit2"), QDate(2031, 6, 15));
    const struct {
        int pcs;
        const char *line, *month;
    } cases[] = {{600, "0b", "0r"}, {540, "-5r", "-5r"}, {660, "5b", "+5b"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pcs);
        run("update tbl_lwo set teqty = :x1, eq1 = :x1, ted1 = :x2 where pline = 'T804'", {c.pcs, shipped});
        press(f, "BitBtn1");
        const QString pdf = Report::redirectedFiles().last();
        EXPECT_EQ(inkedCell(pdf, QStringLiteral("ZQ"), QStringLiteral("DIFF")), QLatin1String(c.line));
        EXPECT_EQ(inkedCell(pdf, QStringLiteral("TTL:"), QStringLiteral("DIFF")), QLatin1String(c.month));
    }
    UiTestUtil::screenshot(f, QStringLiteral("Tfrmcpreport1"));
    const QString pdf = lastPdfText();
    EXPECT_TRUE(line(pdf, QStringLiteral("Capacity Performance")).startsWith(QStringLiteral("Capacity Performance - Actual Ex-fty Date")))
        << pdf.toStdString();
    EXPECT_TRUE(line(pdf, QStringLiteral("Actual Ex-fty Date From")).startsWith(QStringLiteral("Actual Ex-fty Date From 2031-06-01 To 2031-06-15")));
    EXPECT_TRUE(line(pdf, QStringLiteral("Ttl # of cust style"))
                    .startsWith(QStringLiteral("Ttl # of cust style : 2 Ttl # of line : 2 Shipped 55 100.00% 330")))
        << pdf.toStdString();
    EXPECT_EQ(line(pdf, QStringLiteral("TTL:")), QStringLiteral("TTL: 50 55 +5 330 0.5000"));

    pick(f, "rg01_1");
    press(f, "BitBtn1");
    const QString plain = lastPdfText();
    EXPECT_FALSE(plain.contains(QStringLiteral("SAH"))) << plain.toStdString();
    EXPECT_FALSE(plain.contains(QStringLiteral("W/Ave")));
    EXPECT_EQ(line(plain, QStringLiteral("TTL:")), QStringLiteral("TTL: 50 55 +5"));
}

} // namespace classicrpttest
