// The overall plant capacity plan driven as a user does, read back from its
// PDF: the week, the sub-total over every category, the month with its status
// lines, the category and the plant's month summary; the default window.
#include "tests/capacity/classicrpt_fixture.h"

#include "app/capacity/capacityopen.h"
#include "capacity/classic/Tfrmocprep.h"

namespace classicrpttest {

// RWO ZQ01 of 1,200 pieces in week 11 (product B), requisition 90, booking
// 40, capacity 500: a 500, f 100, b 400, g -30, h 370 over the plant's
// categories; a week with capacity only has b = h = a; the status shares.
TEST_F(ClassicRptTest, PlantPlanPrintsTheWeekMonthAndPlant)
{
    team();
    rwo(QStringLiteral("ZQ01"), 1200, QDate(2031, 3, 12));
    qn(QStringLiteral("T801"), 1, QStringLiteral("ZQ01"), 0.25, 80, 90, QDate(2031, 3, 1), QDate(2031, 3, 11));
    plan(QStringLiteral("ZQG1"), QStringLiteral("2031-03"), 11, QStringLiteral("B"), 90, 40);
    capacity(QStringLiteral("2031-03"), 11, QStringLiteral("B"), 500);
    // must not count: another plant's plan and capacity of another month
    plan(QStringLiteral("ZQG1"), QStringLiteral("2031-03"), 11, QStringLiteral("B"), 70, 70, QStringLiteral("ZR"));
    capacity(QStringLiteral("2031-05"), 19, QStringLiteral("B"), 300);

    auto* f = dynamic_cast<Tfrmocprep*>(OpenPlantCapacityPlan());
    ASSERT_NE(f, nullptr);
    settle();
    type(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("zq"));
    typeDate(formCtl<DateEdit>(f, "DateEdit1"), QDate(2031, 3, 1));
    typeDate(formCtl<DateEdit>(f, "DateEdit2"), QDate(2031, 3, 31));
    UiTestUtil::screenshot(f, QStringLiteral("Tfrmocprep"));
    press(f, "BitBtn2");
    const QString pdf = lastPdfText();
    EXPECT_TRUE(line(pdf, QStringLiteral("Overall Capacity Planning"))
                    .startsWith(QStringLiteral("Overall Capacity Planning - RWO Ex-fty Date")))
        << pdf.toStdString();
    // The week of the orders' category, then the capacity's (no category).
    QStringList subs;
    for (QString l : pdf.split(QLatin1Char('\n')))
        if ((l = l.simplified()).startsWith(QLatin1String("Sub-Total:")) || l.startsWith(QLatin1String("TTL"))
            || l.startsWith(QLatin1String("Outstanding")))
            subs << l;
    // b, g, h and W/Ave of the footers run over every category of the
    // plant; the status lines over the plant's month, shared by the month's f.
    EXPECT_EQ(subs, (QStringList{QStringLiteral("Sub-Total: 500 400 0 0 0 0 0 -30 370 0 0.2500"),
                                 QStringLiteral("Outstanding 100 0.00% 300"),
                                 QStringLiteral("TTL(Monthly): 500 400 0 0 0 0 0 -30 370 0 0.2500"),
                                 QStringLiteral("TTL 500 500 0 0 0 0 0 0 500 0 0.0000"),
                                 QStringLiteral("Sub-Total: 0 400 90 40 0 0 100 -30 370 300 0.2500"),
                                 QStringLiteral("Outstanding 100 100.00% 300"),
                                 QStringLiteral("TTL(Monthly): 0 400 90 40 0 0 100 -30 370 300 0.2500"),
                                 QStringLiteral("TTL 0 -100 90 40 0 0 100 -30 -130 300 0.2500")}));
    EXPECT_EQ(line(pdf, QStringLiteral("ZQ 2031-03")), QStringLiteral("ZQ 2031-03 B 500 400 90 40 0 0 100 -30 370 300 0.2500"));
    EXPECT_EQ(line(pdf, QStringLiteral("Grand Total")), QStringLiteral("Grand Total 500 400 90 40 0 0 100 -30 370 300 0.2500"));
    const QString file = Report::redirectedFiles().last();
    EXPECT_EQ(inkedCell(file, QStringLiteral("Grand"), QStringLiteral("Diff)")), QStringLiteral("-30b"));
    EXPECT_EQ(inkedCell(file, QStringLiteral("Grand"), QStringLiteral("(Available)")), QStringLiteral("400b"));
    EXPECT_EQ(inkedCell(file, QStringLiteral("TTL"), QStringLiteral("(Available)")), QStringLiteral("500b"));
}

// Both dates blank on "QN Ex-fty Date": the run covers 2006-01-01 to the end
// of next year, the header shows the blank boxes; a switch of basis disables
// the other boxes.
TEST_F(ClassicRptTest, PlantPlanDefaultWindow)
{
    team();
    const int next = QDate::currentDate().year() + 1;
    int seq = 0;
    for (const auto& [job, pcs, date] : {std::tuple{"ZQ51", 120, QDate(next, 5, 5)},
                                         std::tuple{"ZQ52", 240, QDate(next + 1, 1, 5)}, // must not count: past the window
                                         std::tuple{"ZQ53", 360, QDate(2005, 12, 31)}}) { // must not count: before
        rwo(QLatin1String(job), pcs, date);
        qn(QStringLiteral("T809"), ++seq, QLatin1String(job), 0, 0, 0, QDate(), QDate());
        run("update tblshedule set scqty = :x1, yqlcrq = :x2 where pline = 'T809' and seq = :x3", {pcs, date, seq});
    }
    auto* f = dynamic_cast<Tfrmocprep*>(OpenPlantCapacityPlan());
    ASSERT_NE(f, nullptr);
    settle();
    pick(f, "xh4");
    EXPECT_FALSE(formCtl<DateEdit>(f, "DateEdit1")->isEnabled());
    EXPECT_TRUE(formCtl<DateEdit>(f, "DateEdit7")->isEnabled());
    type(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("zq"));
    press(f, "BitBtn2");
    const QString pdf = lastPdfText();
    EXPECT_TRUE(line(pdf, QStringLiteral("QN Ex-fty Date From")).startsWith(QStringLiteral("QN Ex-fty Date From To Page")))
        << pdf.toStdString();
    EXPECT_EQ(line(pdf, QStringLiteral("Grand Total")), QStringLiteral("Grand Total 0 -10 0 0 0 0 10 +10 0 0 0.0000"));
}

} // namespace classicrpttest
