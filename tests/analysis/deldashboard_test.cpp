// The workshop delivery dashboard: its Kesto procedure on the case fixture,
// the report's rows, totals and blocks printed to PDF and read back, the
// next-day goal written once per QN, and the MM page driven by typing and
// clicks.
#include "tests/analysis/deldashboard_fixture.h"

#include "analysis/dashboard/Tfrmoareport1.h"
#include "analysis/dashboard/Tfrmoareport2.h"
#include "achievement/achievementforms.h"
#include "app/analysis/analysisopen.h"
#include "platform/ui/dbcontrols.h"

#include <QPushButton>

namespace dashtest {
namespace {

using Dash = DashboardTest;

// Runs the dashboard's Kesto procedures, its report and the two MM pages on the fixture's rows,
// and checks them at three depths: the rows written to the Kesto table, the sheet and labels the
// report was filled from, and the text of the printed PDF. A run is known by its stamp: the
// procedure files its rows under it, and kestoRow and kestoKeys read them back by it, so separate
// runs in one test take separate stamps. Changes to the fixture's rows must come before the run
// that should see them. These colours are the ones expected for behind, reached or ahead, and
// neutral.
const QColor kRed = QColor(255, 0, 0);
const QColor kGreen = QColor(0, 128, 0);
const QColor kBlack = QColor(0, 0, 0);

// Calls the procedure that takes the full criteria, with the as-at day for both of its dates. A
// criterion left empty does not restrict the run, which is why the last three can be omitted.
void runProc(const QDateTime& tm, const QString& plant, const QString& shop, const QString& cust = QString(),
             const QString& style = QString(), const QString& colour = QString())
{
    RunSql(QStringLiteral("execute procedure sp_kesto_deldashboard_1(:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8)"),
           {tm, plant, shop, asAt(), asAt(), cust, style, colour});
}

TEST_F(Dash, NoticesTakeSlotsByExFactoryDateAndShareTheQn)
{
    // This variant takes only the stamp, plant, workshop and day, which is all that a workshop run
    // needs.
    RunSql(QStringLiteral("execute procedure sp_kesto_deldashboard(:x1, 'ZB', 'ZB1', :x2)"), {stamp(1), asAt()});
    // one row per QN with a live row: the removed row and the other workshop stay out
    EXPECT_EQ(kestoKeys(stamp(1)), (QStringList{"TB01/1", "TB01/2", "TB01/3", "TB02/1"}));
    const QVariantMap r = kestoRow(stamp(1), QStringLiteral("TB02"), 1);
    EXPECT_EQ(r.value("kesto1").toString(), "KB-B");   // earlier ex-factory date, higher number
    // The size lines hold 400 and 200. The notice also has 777 under RWO RB9, which would show up
    // here if the RWO were not compared.
    EXPECT_EQ(r.value("sqty1").toInt(), 600);          // its two size lines, not the RWO alike but for one column
    EXPECT_EQ(r.value("exfty1").toDate(), asAt().addDays(2));
    // The size line names KB-B in two rounds, 10:15 on the as-at day and 14:40 on the day after;
    // the later one counts.
    EXPECT_EQ(r.value("extm1").toTime(), QTime(14, 40));   // the latest round naming it
    EXPECT_EQ(r.value("kesto2").toString(), "KB-A");
    EXPECT_EQ(r.value("sqty2").toInt(), 300);
    EXPECT_EQ(r.value("extm2").toTime(), QTime(9, 5));
    // KB-C has the earliest ex-factory date of the three, so a match on the QN number alone would
    // have put it into slot 1.
    EXPECT_TRUE(r.value("kesto3").isNull());   // the same QN number on another line is not this QN
    EXPECT_EQ(r.value("qty").toInt(), 1000);
    // 1000 on the QN less the noticed 600 and 300.
    EXPECT_EQ(r.value("bal").toInt(), 100);
    EXPECT_EQ(r.value("teqty").toInt(), 550);
    // The balance against what was shipped, 1000 - 550, where 550 is 300 and 250 from the two size
    // lines.
    EXPECT_EQ(r.value("bal2").toInt(), 450);
    EXPECT_EQ(r.value("j_no").toString(), "BAR0001");
    EXPECT_EQ(r.value("fccs").toString(), "F1");
    // a QN without notices: nothing shared, nothing shipped
    const QVariantMap none = kestoRow(stamp(1), QStringLiteral("TB01"), 3);
    EXPECT_TRUE(none.value("kesto1").isNull());
    // This QN has a quantity of 5, and both balances stay at it instead of turning null.
    EXPECT_EQ(none.value("bal").toInt(), 5);
    EXPECT_EQ(none.value("bal2").toInt(), 5);
    // a re-run under the same stamp leaves the same rows
    RunSql(QStringLiteral("execute procedure sp_kesto_deldashboard(:x1, 'ZB', 'ZB1', :x2)"), {stamp(1), asAt()});
    EXPECT_EQ(kestoKeys(stamp(1)).size(), 4);
}

TEST_F(Dash, CriteriaSelectTheQns)
{
    struct Case {
        const char* plant;
        const char* shop;
        const char* cust;
        const char* style;
        const char* colour;
        QStringList keys;
    };
    // With the plant alone both workshops come in, but TB01/4 stays out because its row is
    // removed. STY2 selects one QN since the fixture names styles by sequence number, and colour
    // 02 finds nothing as its rows carry 01.
    const Case cases[] = {
        {"ZB", "", "", "", "", {"TB01/1", "TB01/2", "TB01/3", "TB02/1", "TB03/1"}},
        {"ZB", "ZB2", "", "", "", {"TB03/1"}},
        {"", "", "BAR", "", "", {"TB01/1", "TB01/2", "TB01/3", "TB02/1"}},   // starting with, not containing
        {"", "", "B%", "", "", {}},                                            // no wildcards from the user
        {"ZB", "ZB1", "", "STY2", "", {"TB01/2"}},
        {"ZB", "", "", "", "02", {}},
        {"XX", "", "", "", "", {}},
    };
    // Raised before each run, so each case has a stamp of its own and cannot read the rows of the
    // case before.
    int n = 10;
    for (const Case& c : cases) {
        runProc(stamp(++n), QString::fromLatin1(c.plant), QString::fromLatin1(c.shop), QString::fromLatin1(c.cust),
                QString::fromLatin1(c.style), QString::fromLatin1(c.colour));
        EXPECT_EQ(kestoKeys(stamp(n)), c.keys) << c.plant << "/" << c.shop << "/" << c.cust << "/" << c.style;
    }
    // "KBT" reads as KB
    RunSql(QStringLiteral("update line_shjs set tplant = 'KB' where pline = 'TB03'"));
    // Only the ledger row was moved to KB, while tblshedule still says ZB, so finding the QN shows
    // that the plant is matched on the ledger.
    runProc(stamp(30), QStringLiteral("KBT"), QStringLiteral("ZB2"));
    EXPECT_EQ(kestoKeys(stamp(30)), QStringList{"TB03/1"});
}

// A project number of 22 characters, as the QN tables hold it: the
// workshop day runs through and the full number selects its QN.
TEST_F(Dash, AProjectOfTwentyTwoCharacters)
{
    const QString jno = QStringLiteral("BAR0001-ABCDEFGHIJKLMN");
    // Guards the premise of the test: a shorter number would pass even if a parameter or column
    // cut it off.
    ASSERT_EQ(jno.size(), 22);
    // The helper copies j_no into the ledger row as well, so both tables hold the long number.
    qn(QStringLiteral("TB04"), 1, {{"j_no", jno}});
    runProc(stamp(40), QStringLiteral("ZB"), QStringLiteral("ZB1"));
    EXPECT_EQ(kestoKeys(stamp(40)), (QStringList{"TB01/1", "TB01/2", "TB01/3", "TB02/1", "TB04/1"}));
    // The number must come back whole, not cut to a shorter column width.
    EXPECT_EQ(kestoRow(stamp(40), QStringLiteral("TB04"), 1).value("j_no").toString(), jno);
    runProc(stamp(41), QString(), QString(), jno);
    // The other projects are only BAR0001, which does not start with the longer number, so one QN
    // is left.
    EXPECT_EQ(kestoKeys(stamp(41)), QStringList{"TB04/1"});
}

TEST_F(Dash, SixNoticesFillFiveSlots)
{
    // Adds four notices of 10 pieces each, KB-X0 to KB-X3, with ex-factory dates after the two of
    // the fixture. By date KB-X2 is the fifth and KB-X3 the sixth.
    for (int i = 0; i < 4; ++i)
        notice(990010 + i, QStringLiteral("KB-X%1").arg(i), asAt().addDays(10 + i), 3, QStringLiteral("CW-TB021"),
               QStringLiteral("TB02"), {10});
    runProc(stamp(2), QStringLiteral("ZB"), QStringLiteral("ZB1"));
    const QVariantMap r = kestoRow(stamp(2), QStringLiteral("TB02"), 1);
    EXPECT_EQ(r.value("kesto5").toString(), "KB-X2");
    EXPECT_EQ(r.value("sqty5").toInt(), 10);
    // Only the three added notices that found a slot are taken off, which leaves 70; counting the
    // sixth as well would give 60.
    EXPECT_EQ(r.value("bal").toInt(), 1000 - 600 - 300 - 30);   // the sixth notice gets no slot
}

TEST_F(Dash, SlotColoursByTheDecidingSlot)
{
    // sqty holds the shares of the five slots in order, qty the quantity of the QN they are
    // measured against.
    struct Case {
        std::array<QVariant, 5> sqty;
        int qty;
        std::array<QColor, 5> colours;
    };
    const QVariant n;
    // The colours agree with a running total, up to the last slot that has a share: below the
    // quantity is red, equal is black, above is green, and later slots are black. For 600, 0, 500
    // the totals are 600, 600 and 1100 against 1000, so red, red, green. If no slot has a share,
    // the row stays black.
    const Case cases[] = {
        {{600, 400, n, n, n}, 1000, {kRed, kBlack, kBlack, kBlack, kBlack}},
        {{600, 300, n, n, n}, 1000, {kRed, kRed, kBlack, kBlack, kBlack}},
        {{1100, n, n, n, n}, 1000, {kGreen, kBlack, kBlack, kBlack, kBlack}},
        {{600, 0, 500, n, n}, 1000, {kRed, kRed, kGreen, kBlack, kBlack}},
        {{n, n, 1000, n, n}, 1000, {kRed, kRed, kBlack, kBlack, kBlack}},   // a null share below counts 0
        {{0, 0, 0, 0, 0}, 1000, {kBlack, kBlack, kBlack, kBlack, kBlack}},
    };
    for (const Case& c : cases) EXPECT_EQ(QnSumReport::slotColors(c.sqty, c.qty), c.colours) << c.sqty[0].toInt();
}

TEST_F(Dash, WorkshopDayRowsTotalsAndNotices)
{
    // Two remarks with the same text are stored, one with spe filled and one with it empty. The
    // notepad check further down expects the text once.
    RunSql(QStringLiteral("insert into tbl_wksremarks (dt1, tplant, tshop, spe, remarks) values (:x1, 'ZB', 'ZB1', 'SPE', 'Line TB02 short of operators')"),
           {asAt()});
    RunSql(QStringLiteral("insert into tbl_wksremarks (dt1, tplant, tshop, spe, remarks) values (:x1, 'ZB', 'ZB1', '', 'Line TB02 short of operators')"),
           {asAt()});
    const QDateTime tm = stamp(3);
    ASSERT_TRUE(PrintWorkshopDeliveryDashboard(tm, QStringLiteral("ZB"), QStringLiteral("ZB1"), asAt()));
    Tfrmqnsum* f = form();
    ASSERT_TRUE(f);
    // The form only carries the report and must not appear on screen.
    EXPECT_FALSE(f->isVisible());
    const auto& rows = f->sheet->rows();
    // Stops the test on a wrong count, since the loop below indexes four rows.
    ASSERT_EQ(rows.size(), 4u);
    struct Case {
        const char* letter;
        const char* qty;
        const char* diff;
        QColor diffColour;
        const char* locked;
    };
    // The rows follow line and sequence. The first has a confirmed ledger with 1000 + 234 cut,
    // hence C. The second is confirmed with nothing cut, so the planned 1,200 is used. The third
    // and fourth have no confirmed ledger and fall back to the QN's own 5 and 1000. Quantities
    // below ten are padded to two digits. A missing difference prints "--", which is not the same
    // as 0.
    const Case cases[] = {{"C", "1,234", "-2", kRed, "L 0"},
                          {"p", "1,200", "0", kBlack, "--"},
                          {"p", "05", "3", kGreen, "2"},
                          {"p", "1,000", "--", kBlack, "--"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].letter, cases[i].letter) << i;
        EXPECT_EQ(rows[i].qty, cases[i].qty) << i;
        EXPECT_EQ(rows[i].currDiff, cases[i].diff) << i;
        EXPECT_EQ(rows[i].currDiffColor, cases[i].diffColour) << i;
        EXPECT_EQ(rows[i].locked, cases[i].locked) << i;
    }
    // Opt %: both print 85.00, Curr green; Sewing CT of the 2nd to the 5th
    EXPECT_EQ(rows[0].def, "85.00");
    EXPECT_EQ(rows[0].cur, "85.00");
    // Unrounded, 84.996 is below 85.004. Green therefore shows that the two are compared as
    // printed, and that equal counts as reached.
    EXPECT_EQ(rows[0].curColor, kGreen);
    // Both ends count: a start three days before the finish gives 4 days.
    EXPECT_EQ(rows[0].ct, "4.0");
    EXPECT_EQ(rows[3].ct, "--");   // no sewing start
    EXPECT_EQ(rows[0].qnOrg, "30/03/04 10");
    EXPECT_EQ(rows[0].start, "2030-01-02");
    // flag3 is x1 in lower case here and gives x; the row with X1 gives c, so the case of the
    // letter matters.
    EXPECT_EQ(rows[0].last, "x  7.5  /  " + asAt().toString(QStringLiteral("yy/MM/dd")));
    EXPECT_EQ(rows[1].last.left(3), "c  ");   // upper-case X
    EXPECT_EQ(rows[2].last, "--");            // no finish
    EXPECT_EQ(rows[0].phase, "2.7");
    // totals: no calendar rows, so D = 0; phase (2 x 10 + 3 x 20) / 30
    EXPECT_EQ(f->sheet->productivity(), "Productivity eff %: 0.00");
    EXPECT_TRUE(f->sheet->sectHours().contains(QStringLiteral("Capacity Utilization %:  0.00")));
    // The phases 2.7 and 3.2 enter as whole numbers 2 and 3, weighted by hours, so 80 / 30 = 2.7.
    // With their decimals the result would be 3.0.
    EXPECT_TRUE(f->sheet->sectHours().contains(QStringLiteral("Current phase of line efficiency: 2.7")));
    // Two of the four QNs share style STY1, which leaves three styles.
    EXPECT_TRUE(f->sheet->totals().startsWith(QStringLiteral("project :  1    cust style :  3    line :  2    QN :  4    Clr :  1")));
    EXPECT_EQ(f->sheet->notepad(), (QStringList{"General Manager - Operations' Notepad : - ", "ZB1 :  Line TB02 short of operators", ""}));
    // the Kesto row printed last (TB02/1): 600 + 300 of 1,000, both slots red
    Report* kr = f->ppReport1()->Component<ReportSubReport>(QStringLiteral("ppSubReport1"))->SubReport();
    EXPECT_EQ(kr->Component<ReportLabel>(QStringLiteral("sqty1"))->FontColor, kRed);
    EXPECT_EQ(kr->Component<ReportLabel>(QStringLiteral("sqty2"))->FontColor, kRed);
    EXPECT_TRUE(kr->Component<ReportLabel>(QStringLiteral("sh2a"))->Visible);
    EXPECT_FALSE(kr->Component<ReportLabel>(QStringLiteral("sh3a"))->Visible);   // no row uses slot 3
    // the PDF: title, heading, rows, totals and the notice block
    const QString t = pdfText();
    // Both sides are simplified, because the spacing in text taken from a PDF need not match the
    // double spaces of the captions.
    for (const char* s : {"Talvex - Workshop Delivery Dashboard (On-time / Lock Diff) * Confirmed *", "Workshop ZB1",
                          "Kesto information : - ", "KB-B", "KB-A", "Productivity eff %: 0.00", "1,234", "85.00",
                          "Kesto Qty (swung*) is included the qty swung from previous Kestos"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(s).simplified())) << s << "\n" << t.toStdString();
    // The style block belongs to runs with a customer, so a plain workshop run must not print it.
    EXPECT_FALSE(t.contains(QStringLiteral("Style Sewed Qty")));
    // The ex-factory date and the latest round of KB-B, printed together.
    EXPECT_TRUE(t.contains(asAt().addDays(2).toString(QStringLiteral("yy-MM-dd")) + QStringLiteral(" / 14:40")));
}

TEST_F(Dash, ProductivityAndUtilisationOnTheCalendarsDefaultHours)
{
    // D = 25 + 15 over the workshop's two lines; another workshop's line stays out
    const struct {
        const char* line;
        const char* shop;
        double hours;
    } days[] = {{"TB01", "ZB1", 25}, {"TB02", "ZB1", 15}, {"TB03", "ZB2", 99}};
    // The line of workshop ZB2 has 99 hours; if it slipped in, the divisor would be 139 instead of
    // 40.
    for (const auto& c : days)
        insert("week52", {{"line", QString::fromLatin1(c.line)}, {"date1", asAt()}, {"tplant", QStringLiteral("ZB")},
                          {"tshop", QString::fromLatin1(c.shop)}, {"csect", c.hours}});
    // Gives the on-hold hours a value on both sides of zero: eot less csect is 0 - 10 on TB01 and
    // 22 - 20 on TB02, together -8.0.
    RunSql(QStringLiteral("update line_shjs set eot = csect + 2 where pline = 'TB02'"));
    RunSql(QStringLiteral("update tblshedule set ltc_d = 1.5, ltc_ksrq = :x1 where pline = 'TB01' and seq = 2"), {asAt()});
    // The calendar rows and both updates have to be in place before this call, since the totals
    // are worked out during the run.
    ASSERT_TRUE(PrintWorkshopDeliveryDashboard(stamp(6), QStringLiteral("ZB"), QStringLiteral("ZB1"), asAt()));
    // E = (84.996 x 10 + 90 x 20) / 30 = 88.332 on C = 30 hours: 88.332 x 30 / 40
    EXPECT_EQ(form()->sheet->productivity(), "Productivity eff %: 66.25");
    // Utilisation is the 30 hours of the day over the 40 of the calendar, so 75.00.
    EXPECT_EQ(form()->sheet->sectHours(),
              "Total on-hold sect hr = -8.0    Total Linkage Time = 1.5    Default ttl sect hr from current line work calendar = "
              "40.0    Capacity Utilization %:  75.00    Current phase of line efficiency: 2.7");
    // W/Ave on csect + ceot: 81.67 against 88.33, the current one green
    EXPECT_EQ(form()->sheet->waveDefault(), "81.67");
    EXPECT_EQ(form()->sheet->waveCurrent(), "88.33");
    EXPECT_EQ(form()->sheet->waveCurrentColor(), kGreen);
    // The sheet's text has two blanks before the figure, but pdfText reduces runs of blanks to
    // one.
    EXPECT_TRUE(pdfText().contains(QStringLiteral("Capacity Utilization %: 75.00")));
}

TEST_F(Dash, NextDayGoalOncePerQnWhateverThePasses)
{
    // a next live day for each QN of TB01
    for (int seq = 1; seq <= 3; ++seq)
        insert("line_shjs", {{"pline", QStringLiteral("TB01")}, {"seq", seq}, {"dseq", 9}, {"dt1", QDate::currentDate().addDays(1)},
                             {"flag", QStringLiteral("0")}, {"pqty", 320}, {"eff1", 80}, {"xjs", 20}});
    // The goal is looked up on the day after the stamp's date, so the rows above are dated
    // tomorrow and the stamp is of today.
    const QDateTime tm = stamp(4);
    ASSERT_TRUE(PrintWorkshopDeliveryDashboard(tm, QStringLiteral("ZB"), QStringLiteral("ZB1"), asAt()));
    settle();
    // printed in two passes: one row per QN, each under its own stamp
    const QVariant n = SqlValue(QStringLiteral("select count(*) from tbl_zoda_gai where tm > :x1 and tm <= :x2"),
                                {tm, tm.addMSecs(100)});
    // TB01 has three QNs with a next day and TB02/1 has none. Six rows would mean that both passes
    // had written. The window of 100 ms is narrow enough to exclude other runs, whose stamps lie
    // at least a second apart.
    EXPECT_EQ(n.toInt(), 3);
    // Distinct stamps matter on their own: three rows under one shared stamp would pass the count
    // above.
    EXPECT_EQ(SqlValue(QStringLiteral("select count(distinct tm) from tbl_zoda_gai where tm > :x1 and tm <= :x2"),
                       {tm, tm.addMSecs(100)})
                  .toInt(),
              3);
    const auto& rows = form()->sheet->rows();
    EXPECT_EQ(rows[0].ga, "320.00");
    EXPECT_TRUE(rows[0].cst.endsWith(QStringLiteral("(80.00 %)"))) << rows[0].cst.toStdString();
    EXPECT_EQ(rows[3].ga, "");   // no next day
    // the preview re-pages: no further rows
    form()->ppReport1()->PrintToPdf(pdfDir.filePath(QStringLiteral("again.pdf")));
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_zoda_gai where tm > :x1 and tm <= :x2"), {tm, tm.addMSecs(100)}).toInt(), 3);
}

TEST_F(Dash, MmPageWorkshopAndCustomerShowTheStyleBlock)
{
    // One unconfirmed product row is enough to make the title say that the confirmation is
    // incomplete.
    RunSql(QStringLiteral("update line_shjs set cfm = 0 where pline = 'TB01' and seq = 2"));
    TForm* page = OpenDeliveryDashboardPage(QStringLiteral("Delivery Dashboard (On-time/Lock Diff ) plus Kesto information - Workshop"),
                                            {QStringLiteral("BAR"), QStringLiteral("OLDC")}, asAt(), asAt(), QString());
    ASSERT_TRUE(page);
    settle();
    // The opener returns the base form type; the cast checks that the caption really led to this
    // page.
    auto* p = dynamic_cast<Tfrmoareport1*>(page);
    ASSERT_TRUE(p);
    typeInto(formCtl<QComboBox>(p, "ComboBox1"), QStringLiteral("ZB"));
    typeInto(formCtl<QComboBox>(p, "ComboBox2"), QStringLiteral("ZB1"));
    typeInto(formCtl<QComboBox>(p, "ComboBox3"), QStringLiteral("BAR"));
    QTest::mouseClick(formCtl<QPushButton>(p, "BitBtn1"), Qt::LeftButton, {}, formCtl<QPushButton>(p, "BitBtn1")->rect().center());
    const QString t = pdfText();
    // workshop title, customer heading, the style block
    EXPECT_TRUE(t.contains(QStringLiteral("Talvex - Workshop Delivery Dashboard (On-time / Lock Diff) * Confirmation - incomplete *")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Customer BAR")));
    EXPECT_TRUE(t.contains(QStringLiteral("Style Sewed Qty / eff (style dependent)")));
    EXPECT_TRUE(t.contains(QStringLiteral("project : 1 cust style : 3")));
    // sewn per style row and in total: STY1 of two QNs, STY2 none, STY3 five
    EXPECT_TRUE(t.contains(QStringLiteral("BAR0 BSTY1 1,250"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("BAR0 BSTY2 00")));
    EXPECT_TRUE(t.contains(QStringLiteral("BAR0 BSTY3 05")));
    EXPECT_TRUE(t.contains(QStringLiteral("TTL = 1,255")));
    EXPECT_FALSE(t.contains(QStringLiteral("XBAR0002")));
    // a customer alone: the project title, replacing the suffix of the run before
    typeInto(formCtl<QComboBox>(p, "ComboBox1"), QString());
    // Plant and workshop are emptied while BAR stays in the third box, which leaves the customer
    // as the only criterion.
    typeInto(formCtl<QComboBox>(p, "ComboBox2"), QString());
    QTest::mouseClick(formCtl<QPushButton>(p, "BitBtn1"), Qt::LeftButton, {}, formCtl<QPushButton>(p, "BitBtn1")->rect().center());
    // pdfText reads the newest file, so this is the second run and not the first PDF again.
    const QString t2 = pdfText();
    EXPECT_TRUE(t2.contains(QStringLiteral("Talvex - Project Delivery Dashboard (On-time / Lock Diff) * Confirmation - incomplete *")))
        << t2.toStdString();
    // One suffix brings two asterisks. The form is used again between runs, so four would mean
    // that a suffix had been added to the old title.
    EXPECT_EQ(form()->ppReport1()->Component<ReportLabel>(QStringLiteral("rpttitle"))->Caption.count(QStringLiteral("*")), 2);
    // neither: the workshop title and heading
    typeInto(formCtl<QComboBox>(p, "ComboBox3"), QString());
    typeInto(formCtl<QComboBox>(p, "ComboBox1"), QStringLiteral("ZB"));
    QTest::mouseClick(formCtl<QPushButton>(p, "BitBtn1"), Qt::LeftButton, {}, formCtl<QPushButton>(p, "BitBtn1")->rect().center());
    settle();
    // The workshop box is still empty, so the heading ends after its blank.
    EXPECT_EQ(form()->ppReport1()->Component<ReportLabel>(QStringLiteral("wks001"))->Caption, "Workshop ");
    EXPECT_TRUE(form()->ppReport1()->Component<ReportLabel>(QStringLiteral("rpttitle"))->Caption.startsWith(
        QStringLiteral("Talvex - Workshop Delivery Dashboard")));
}

TEST_F(Dash, ConfirmationLooksAtProductRowsOnlyAndTheWeekIsIso)
{
    struct Case {
        const char* what;
        QVariant cfm;
        QVariant flag6;
        const char* suffix;
    };
    // Only an explicit 0 counts as unconfirmed, a null does not, and a row without a product code
    // is passed over even at 0.
    const Case cases[] = {{"confirmed", 1, QStringLiteral("B"), "   * Confirmed *"},
                          {"null", QVariant(), QStringLiteral("B"), "   * Confirmed *"},
                          {"unconfirmed", 0, QStringLiteral("B"), "   * Confirmation - incomplete *"},
                          {"no product code", 0, QVariant(), "   * Confirmed *"}};
    int n = 40;
    for (const Case& c : cases) {
        // Sets both columns in each case, so nothing is carried over from the one before.
        RunSql(QStringLiteral("update line_shjs set cfm = :x1, flag6 = :x2 where pline = 'TB01' and seq = 3"), {c.cfm, c.flag6});
        ASSERT_TRUE(PrintWorkshopDeliveryDashboard(stamp(++n), QStringLiteral("ZB"), QStringLiteral("ZB1"), asAt()));
        EXPECT_EQ(form()->ppReport1()->Component<ReportLabel>(QStringLiteral("rpttitle"))->Caption,
                  QStringLiteral("Talvex - Workshop Delivery Dashboard (On-time / Lock Diff)") + QString::fromLatin1(c.suffix))
            << c.what;
    }
    // another workshop's unconfirmed day does not count
    RunSql(QStringLiteral("update line_shjs set cfm = 0 where pline = 'TB03'"));
    // The changed row is in ZB2, while the run is for ZB1. TB01/3 is still at 0 from the last
    // case, but it has no product code.
    ASSERT_TRUE(PrintWorkshopDeliveryDashboard(stamp(++n), QStringLiteral("ZB"), QStringLiteral("ZB1"), asAt()));
    EXPECT_TRUE(form()->ppReport1()->Component<ReportLabel>(QStringLiteral("rpttitle"))->Caption.endsWith(QStringLiteral("* Confirmed *")));
    // 1 January 2021 lies in ISO week 53 of 2020
    ASSERT_TRUE(PrintWorkshopDeliveryDashboard(stamp(++n), QStringLiteral("ZB"), QStringLiteral("ZB1"), QDate(2021, 1, 1)));
    EXPECT_EQ(form()->ppReport1()->Component<ReportLabel>(QStringLiteral("wk01"))->Caption, "53");
    // The day has no ledger rows. The report is still made and returns true, with its heading
    // filled and no rows.
    EXPECT_TRUE(form()->sheet->rows().empty());
}

TEST_F(Dash, StyleImagePageDrivesTheHiddenGaiForm)
{
    // The fixture's SetUp does not call this itself, and the page needs the achievement form it
    // drives to be registered.
    registerAchievementForms();
    TForm* page = OpenStyleImagePage(QStringLiteral("WIP Style Image && Color Plate Illustration - Workshop"), asAt());
    ASSERT_TRUE(page);
    settle();
    auto* p = dynamic_cast<Tfrmoareport2*>(page);
    ASSERT_TRUE(p);
    typeInto(formCtl<QComboBox>(p, "ComboBox1"), QStringLiteral("ZB"));
    typeInto(formCtl<QComboBox>(p, "ComboBox2"), QStringLiteral("ZB1"));
    QTest::mouseClick(formCtl<QPushButton>(p, "BitBtn1"), Qt::LeftButton, {}, formCtl<QPushButton>(p, "BitBtn1")->rect().center());
    settle();
    // The page hands over no pointer to the form it drives, so it is looked up in the registry by
    // its class name.
    TForm* gai = FormRegistry::current(QStringLiteral("Tfrmachieving"));
    ASSERT_TRUE(gai);
    EXPECT_FALSE(gai->isVisible());
    // The form must not be an MDI child, as it works unseen behind the page.
    EXPECT_EQ(gai->formStyle(), FormStyle::Normal);
    EXPECT_EQ(formCtl<QComboBox>(gai, "ComboBox1")->currentText(), "ZB");
    EXPECT_EQ(formCtl<QLineEdit>(gai, "Edit2")->text(), "");   // the module closed: no customer
    // The day given to the page has to reach the form's own date box.
    EXPECT_EQ(formCtl<DateEdit>(gai, "DateEdit2")->Date(), asAt());
    // the workshop's style rows of the day were made under the form's own stamp
    EXPECT_GE(SqlValue(QStringLiteral("select count(*) from tbl_op_styleimg where pline starting with 'TB0'")).toInt(), 1);
}

TEST_F(Dash, StyleImagePageNeedsItsCaptionAndTheModule)
{
    TForm* page = OpenStyleImagePage(QStringLiteral("Another caption"), asAt());
    ASSERT_TRUE(page);
    settle();
    auto* p = dynamic_cast<Tfrmoareport2*>(page);
    ASSERT_TRUE(p);
    // The page opens under any caption, but it picks its action by the caption, so this click has
    // nothing to start.
    QTest::mouseClick(formCtl<QPushButton>(p, "BitBtn1"), Qt::LeftButton, {}, formCtl<QPushButton>(p, "BitBtn1")->rect().center());
    settle();
    EXPECT_FALSE(FormRegistry::current(QStringLiteral("Tfrmachieving")));   // nothing driven
    // the launcher closed: an empty customer
    EXPECT_EQ(MmModuleCustomer(), QString());
}

TEST_F(Dash, DemoDayShowsATwoSlotQn)
{
    // Takes the latest day before today that has live product rows and not one of them unconfirmed
    // in any plant, so the title can be expected to say Confirmed.
    const QDate d = SqlValue(QStringLiteral("select max(l.dt1) from line_shjs l where l.flag = '0' and l.flag6 is not null and l.dt1 < current_date "
        "and not exists (select 1 from line_shjs u where u.dt1 = l.dt1 and u.flag = '0' and u.flag6 is not null and u.cfm = 0)")).toDate();
    ASSERT_TRUE(PrintWorkshopDeliveryDashboard(stamp(5), QStringLiteral("SL"), QStringLiteral("3A"), d));
    const QString t = pdfText();
    EXPECT_TRUE(t.contains(QStringLiteral("* Confirmed *"))) << t.left(600).toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Kesto information")));
    // A null kesto2 fails the comparison just as an empty one does, so only rows with a second
    // notice are counted.
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_kesto_deldashboard where tm = :x1 and kesto2 > ''"), {stamp(5)}).toInt(), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("DD-")));
}

} // namespace
} // namespace dashtest
