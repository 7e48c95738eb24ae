// The worksheet's footers by tree node (over every stored row, whatever the
// "Selected" filter) and the weekly ratio print read back from its PDF.
#include "tests/capacity/worksheet_fixture.h"

#include <QRadioButton>
#include <QTest>

namespace worksheettest {

namespace {
// The footer row as "label|mttl|w1|w2|w3|wr1|wr2|wr3".
QString footerRow(Tfrmnewcap_nostyle_wk* f, int r)
{
    QStringList cells{f->footer(QStringLiteral("FLAG6"), r), f->footer(QStringLiteral("MTTL"), r)};
    for (const char* c : {"W1", "W2", "W3", "WR1", "WR2", "WR3"})
        cells << f->footer(QString::fromLatin1(c), r);
    return cells.join(QLatin1Char('|'));
}
} // namespace

class WorksheetFooters : public WorksheetTest {
protected:
    void SetUp() override
    {
        WorksheetTest::SetUp();
        customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
        customer(QStringLiteral("ZQAB"), QStringLiteral("A"));
        customer(QStringLiteral("ZQBA"), QStringLiteral("B"));
        seed({"ZQAA", "B", "A", 1, 100, {60, 40, 0, 0, 0, 0}, 0.5, 0});
        seed({"ZQAA", "K", "A", 1, 50, {50, 0, 0, 0, 0, 0}, 0.5, 0});
        seed({"ZQAB", "B", "A", 0, 30, {0, 0, 30, 0, 0, 0}, 0.5, 0});   // not selected: still counted
        seed({"ZQBA", "U", "B", 1, 20, {0, 20, 0, 0, 0, 0}, 0.5, 0});
        // a row of another month and another plant: never counted
        seed({"ZQBA", "U", "B", 1, 999, {999, 0, 0, 0, 0, 0}, 0.5, 0, 4});
        RunSql("update tbl_cap_oa_proj set wttl = mttl");
    }
};

// "ALL": 8 rows, B/K/U, the groups A to D and the grand total; a group: 5
// rows; a project code: 2 rows; "Selected" hides a row the sums still count.
TEST_F(WorksheetFooters, FootersFollowTheNode)
{
    Tfrmnewcap_nostyle_wk* f = openSheet();
    ASSERT_NE(f, nullptr);
    f->resize(1400, 700);
    settle();
    EXPECT_EQ(formCtl<RadioGroup>(f, "xh1")->ItemIndex(), 0);
    EXPECT_EQ(f->Query1->RecordCount(), 3);   // ZQAB B is not selected
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->footerRowCount(), 8);
    const QStringList all{"B|130|60|40|30|46.15|30.77|23.08", "K|50|50|0|0|100.00|0.00|0.00",
                          "U|20|0|20|0|0.00|100.00|0.00",     "Sub-ttl (A)|180|110|40|30|61.11|22.22|16.67",
                          "Sub-ttl (B)|20|0|20|0|0.00|100.00|0.00", "Sub-ttl (C)|||||||",
                          "Sub-ttl (D)|||||||",                "Grand-ttl|200|110|60|30|55.00|30.00|15.00"};
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(footerRow(f, r), all[r]) << r;
    // Every row's figures read from the right, the first too; the labels show whole.
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    for (int r = 0; r < 8; ++r) {
        for (const char* c : {"MTTL", "W1", "W2", "WR1"}) {
            const int col = g->column(QString::fromLatin1(c)).index();
            if (g->footerText(col, r).isEmpty()) continue;
            EXPECT_TRUE(g->footerAlignment(col, r) & Qt::AlignRight) << c << " row " << r;
        }
        EXPECT_EQ(g->footerOverflowText(g->column(QStringLiteral("FLAG6")).index(), r), "") << "row " << r;
    }
    UiTestUtil::screenshot(f, QStringLiteral("worksheet_footers_all"));

    clickNode(f, QStringLiteral("A"));
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->footerRowCount(), 5);
    EXPECT_EQ(footerRow(f, 0), QStringLiteral("B|130|60|40|30|46.15|30.77|23.08"));
    EXPECT_EQ(footerRow(f, 1), QStringLiteral("K|50|50|0|0|100.00|0.00|0.00"));
    EXPECT_EQ(footerRow(f, 3), QStringLiteral("Sub-ttl (A)|180|110|40|30|61.11|22.22|16.67"));
    EXPECT_EQ(footerRow(f, 4), QStringLiteral("Grand-ttl|200|110|60|30|55.00|30.00|15.00"));

    clickNode(f, QStringLiteral("ZQAA"));
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->footerRowCount(), 2);
    EXPECT_EQ(footerRow(f, 0), QStringLiteral("Sub-ttl (ZQAA)|150|110|40|0|73.33|26.67|0.00"));
    EXPECT_EQ(footerRow(f, 1), QStringLiteral("Sub-ttl (A)|180|110|40|30|61.11|22.22|16.67"));
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(g->footerOverflowText(g->column(QStringLiteral("FLAG6")).index(), r), "") << "row " << r;
    EXPECT_TRUE(g->footerAlignment(g->column(QStringLiteral("W1")).index(), 0) & Qt::AlignRight);
    UiTestUtil::screenshot(f, QStringLiteral("worksheet_footers_code"));

    // "All (B/K/U)" shows the unselected row; the sums stay
    clickNode(f, QStringLiteral("ALL"));
    QRadioButton* allButton = formCtl<RadioGroup>(f, "xh1")->button(1);
    QTest::mouseClick(allButton, Qt::LeftButton, {}, QPoint(4, allButton->height() / 2));
    settle();
    EXPECT_EQ(f->Query1->RecordCount(), 4);
    EXPECT_EQ(footerRow(f, 7), all[7]);
    clickNode(f, QStringLiteral("A"));
    EXPECT_EQ(f->Query1->RecordCount(), 3);
    clickNode(f, QStringLiteral("ZQAB"));
    EXPECT_EQ(f->Query1->RecordCount(), 1);
    EXPECT_EQ(footerRow(f, 0), QStringLiteral("Sub-ttl (ZQAB)|30|0|0|30|0.00|0.00|100.00"));
}

// Capacity 10 sections in each of five weeks: 20.00% five times; four weeks:
// 25.00% four times and the fifth empty; the projection's ratios alike.
TEST_F(WorksheetTest, RatioByWeekPrint)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    seed({"ZQAA", "B", "A", 1, 500, {100, 100, 100, 100, 100, 0}, 0.5, 0});
    seed({"ZQAA", "B", "A", 1, 400, {100, 100, 100, 100, 0, 0}, 0.5, 0, 2});
    RunSql("update tbl_cap_oa_proj set wttl = mttl where yr = 2027");
    // February of the older calendar: four weeks (6-9)
    RunSql("delete from tbl_cap_wkno where yr = 2027 and m1 = 2 and wkno > 9");
    RunSql("delete from week52 where date1 between '2027-01-01' and '2027-12-31'");
    // one line day of 10 sections per week of February and March, and one of plant KB (not counted)
    for (int wk = 6; wk <= 14; ++wk)
        RunSql("insert into week52 (date1, wkno, line, tplant, csect) values (:x1, :x2, 'T991', 'SL', 10)",
               {QDate(2027, 1, 31).addDays(7 * (wk - 6) + 3), wk});
    RunSql("insert into week52 (date1, wkno, line, tplant, csect) values ('2027-03-03', 10, 'K991', 'KB', 50)");

    struct Case { int month; const char* caps; const char* proj; const char* weeks; };
    const Case cases[] = {
        {3, "SL/FJ Factory Capacity 20.00% 20.00% 20.00% 20.00% 20.00% 100.00%",
         "SL/FJ Sales Projection 20.00% 20.00% 20.00% 20.00% 20.00% 100.00%",
         "Factory Week 10 Week 11 Week 12 Week 13 Week 14 Total"},
        {2, "SL/FJ Factory Capacity 25.00% 25.00% 25.00% 25.00% 100.00%",
         "SL/FJ Sales Projection 25.00% 25.00% 25.00% 25.00% 100.00%", "Factory Week 6 Week 7 Week 8 Week 9 Total"},
    };
    for (const Case& c : cases) {
        Tfrmnewcap_nostyle_wk* f = openSheet(c.month);
        ASSERT_NE(f, nullptr);
        Report::clearRedirectedFiles();
        click(f, "BitBtn9");
        ASSERT_EQ(Report::redirectedFiles().size(), 1);
        const QString pdf = lastPdfText();
        QStringList lines;
        for (const QString& l : pdf.split(QLatin1Char('\n')))
            if (!l.simplified().isEmpty())
                lines << l.simplified();
        EXPECT_TRUE(lines.contains(QStringLiteral("Capacity Planning - Ratio by Week"))) << pdf.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("Year: 2027 Month: %1").arg(c.month))) << pdf.toStdString();
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.weeks))) << pdf.toStdString();
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.caps))) << pdf.toStdString();
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.proj))) << pdf.toStdString();
        f->Close();
        settle();
    }
}

} // namespace worksheettest
