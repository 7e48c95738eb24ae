// Season charts of Line's Time Eff%: the season codes and names, the season
// view's core, fashion and overall figures, and the charts printed through the
// form with By Season chosen.
#include "tests/gai/lineeff_fixture.h"

#include "achievement/lineeff/seasoncharts.h"
#include "platform/data/clientdataset.h"

#include <QCheckBox>
#include <cmath>

namespace lineeff_season_tests {
using namespace lineefftest;

// This needs no database or form, so it is a plain TEST.
TEST(LineEffSeasons, CodesAndNames)
{
    // A code is the last digit of a year followed by a quarter from 1 to 4. For 2026 the list
    // covers 2025, 2026 and 2027, hence 51 to 74.
    EXPECT_EQ(SeasonCodes(2026), (QStringList{"51", "52", "53", "54", "61", "62", "63", "64", "71", "72", "73", "74"}));
    struct Case { const char* code; const char* cust; const char* name; };
    // The customer decides the names of quarters 3 and 4: BTS and Xmas for SALL, Aut and Win for
    // BAR0. The year digit is read against 2026: 7 gives 27, the next year, but 8 goes back to 18.
    // A code without a year digit, or with a quarter above 4, has an empty name.
    const Case cases[] = {
        {"72", "SALL", "Sum 27"}, {"73", "SALL", "BTS 27"}, {"74", "SALL", "Xmas 27"}, {"71", "SALL", "Spr 27"},
        {"73", "BAR0", "Aut 27"}, {"64", "BAR0", "Win 26"}, {"82", "BAR0", "Sum 18"}, {"X1", "BAR0", ""}, {"75", "BAR0", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SeasonName(c.code, c.cust, 2026), c.name) << c.code << c.cust;
}

// The ledger rows lie in the current year, so the tests build the expected codes and labels from y
// instead of writing them out.
class LineEffSeasonTest : public LineEffTest {
protected:
    void SetUp() override
    {
        // The base set-up must come first, since line and day write to the database it prepares.
        LineEffTest::SetUp();
        line("T801", "SL", "3A");
        y = QDate::currentDate().year();
        // (c, o, r, eff2, output)
        day(1, "STA", QDate(y, 1, 10), 10, 0, 10, 80, 80);
        // STA already has output in January, which makes it core in quarter 2; its two sections in
        // o count only in the T figure.
        day(2, "STA", QDate(y, 4, 10), 10, 2, 10, 90, 100);
        day(3, "STB", QDate(y, 4, 11), 20, 0, 5, 100, 100);
        // not counted: below one piece, a removed row
        day(4, "STB", QDate(y, 4, 12), 20, 0, 5, 10, 0.5);
        // The flag "1" marks the row as removed; its 100 pieces would otherwise pull the fashion
        // and overall figures down.
        day(5, "STB", QDate(y, 4, 13), 20, 0, 5, 10, 100, "1");
    }
    // The figures go into the twin columns ending in _sp and into alxjs, which the season figures
    // are worked out from. Each call needs its own seq, because dseq is fixed at 1.
    void day(int seq, const char* style, const QDate& d, double c, double o, double r, double eff2, double q,
             const char* flag = "0", const char* jno = "SALL0001")
    {
        row("T801", seq, 1, d, {{"flag", flag}, {"cstyle", style}, {"j_no", jno}, {"flag6", "B1"}, {"csect_sp", c},
                                {"ceot_sp", o}, {"alxjs", r}, {"eff2_sp", eff2}, {"diff_sp", q}});
    }
    // "typ typ1 label eff" of the view's season or month rows of a code
    QStringList rows(const QString& code, const char* mn, const QString& cust = QStringLiteral("SALL"))
    {
        // An mn of "0" picks the season rows and "1" the month rows. Sorting by typ and typ1 fixes
        // the order the expected lists rely on: C, F, O, and within each C before T.
        ClientDataSet q(nullptr);
        q.OpenWith("select typ, typ1, jhrs1, eff from tbl_sall_eff1 where jhrs = :x1 and mn = :x2 and cust = :x3 "
                   "and tplant = 'SL' and typ2 = 'B' order by typ, typ1",
                   {code, QString::fromLatin1(mn), cust});
        QStringList out;
        // Figures are rounded to two decimals and lose trailing zeros, so 80.00 is compared as
        // "80".
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString(),
                            QString::number(std::round(q.Fields(3)->AsFloat() * 100) / 100));
        return out;
    }
    int y = 0;
};

TEST_F(LineEffSeasonTest, CoreFashionAndOverallBySeasonAndMonth)
{
    const QString d = QString::number(y % 10);
    const QString yy = QStringLiteral("%1").arg(y % 100, 2, 10, QLatin1Char('0'));
    // In quarter 1 no style has earlier output, so there are no core rows and STA itself counts as
    // fashion.
    EXPECT_EQ(rows(d + "1", "0"), (QStringList{"F C Spr " + yy + " 80", "F T Spr " + yy + " 80", "O C Spr " + yy + " 80",
                                                "O T Spr " + yy + " 80"}));
    // STA had output before April: core; STB is fashion
    EXPECT_EQ(rows(d + "2", "0"), (QStringList{"C C Sum " + yy + " 90", "C T Sum " + yy + " 83.33", "F C Sum " + yy + " 100",
                                                "F T Sum " + yy + " 100", "O C Sum " + yy + " 96.67", "O T Sum " + yy + " 90.91"}));
    // The counted rows of quarter 2 are all in April, so the month shows the same overall figures
    // as the season.
    const QString april = QStringLiteral("%1-04").arg(y);
    EXPECT_EQ(rows(d + "2", "1").filter(QStringLiteral("O ")),
              (QStringList{"O C " + april + " 96.67", "O T " + april + " 90.91"}));
    // quarter 4: "Xmas" for SALL, "Win" for another customer, one blank before the year
    day(6, "STA", QDate(y, 10, 5), 10, 0, 10, 70, 70);
    // The last day of the year still belongs to quarter 4. The customer is the first four
    // characters of the project, here BAR0, so the 60 stays out of SALL's 70.
    day(7, "STC", QDate(y, 12, 31), 10, 0, 10, 60, 60, "0", "BAR00001");
    EXPECT_EQ(rows(d + "4", "0").filter(QStringLiteral("O ")), (QStringList{"O C Xmas " + yy + " 70", "O T Xmas " + yy + " 70"}));
    EXPECT_EQ(rows(d + "4", "0", QStringLiteral("BAR0")).filter(QStringLiteral("O ")),
              (QStringList{"O C Win " + yy + " 60", "O T Win " + yy + " 60"}));
}

TEST_F(LineEffSeasonTest, PrintedThroughTheForm)
{
    const QString d = QString::number(y % 10);
    Tfrmlineeff* f = open();
    typeInto(ctl<UpperComboBox>(f, "ComboBox1"), "SL");
    // The customer is needed for the season names as well as for the choice of rows.
    typeInto(ctl<UpperComboBox>(f, "ComboBox3"), "SALL");
    tick(ctl<QRadioButton>(f, "xh4"));
    typeInto(ctl<UpperComboBox>(f, "ComboBox5"), d + "1");
    typeInto(ctl<UpperComboBox>(f, "ComboBox6"), d + "2");
    // BitBtn2 opens the chart dialog; the charts are printed only by the Preview button inside it.
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn2"), Qt::LeftButton);
    settle();
    QTest::mouseClick(frmlineeffchart_preview(), Qt::LeftButton);
    settle();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QStringList lines = pdftext::simpleLines(lastPdfText());
    const QString yy = QStringLiteral("%1").arg(y % 100, 2, 10, QLatin1Char('0'));
    EXPECT_FALSE(lineWith(lines, "Season Range : - from Spr " + yy + " to Sum " + yy).isEmpty());
    EXPECT_FALSE(lineWith(lines, "- SALL").isEmpty());
    EXPECT_FALSE(lineWith(lines, "Factory : SL").isEmpty());
    // The check stops the test here, before the pointer is used on the next line.
    ASSERT_NE(frmsalleff.get(), nullptr);
    EXPECT_EQ(frmsalleff->data[2]->RecordCount(), 2);   // overall: two seasons

    // a range whose codes run backwards selects nothing
    typeInto(ctl<UpperComboBox>(f, "ComboBox5"), "71");
    // Code 71 is greater than 64, so no code lies between the two.
    typeInto(ctl<UpperComboBox>(f, "ComboBox6"), "64");
    QTest::mouseClick(ctl<QPushButton>(f, "BitBtn2"), Qt::LeftButton);
    settle();
    // The dialog is looked up again, since the helper reads the current form pointer at each call.
    QTest::mouseClick(frmlineeffchart_preview(), Qt::LeftButton);
    settle();
    // The three data sets must all be empty, including the overall one that held two seasons after
    // the first run.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(frmsalleff->data[i]->IsEmpty()) << i;
}

} // namespace lineeff_season_tests
