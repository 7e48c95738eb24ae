// The LB day reports: the four layouts printed from the dashboard's loaded
// day and read back from their PDFs.
#include "tests/analysis/lbday_fixture.h"

#include <QAction>

namespace lbdaytest {
namespace {

using Lb = LbDayTest;
using Case = std::pair<const char*, const char*>;

// Each label's caption and the text printed in its box on the row of `key`.
void expectRow(LbDayTest& t, lbday::TfrmwkfLb* f, const QString& key, std::initializer_list<Case> cases)
{
    // A cell is looked up on the row of the first word equal to `key` and only inside the
    // component's own box, so an expected "" means nothing was printed there. EXPECT rather than
    // ASSERT lets one run report each wrong cell of the row.
    for (const auto& [name, text] : cases) {
        EXPECT_EQ(t.cell(f, key, name), QString::fromUtf8(text)) << name << " on " << key.toStdString();
    }
}

// Built from the fixture's linkage row: 3.0 is cfwcjs on the day before kDay, 2.0 is ltc_ksjs on
// kDay, and 1.5 is ltc_d. Single spaces are used because it is searched for in simplified text.
const QString kLinkage = QStringLiteral("TZW01: LTc = 1.5 sect hr (from 27/10/04 3.0 sect hr to 27/10/05 2.0 sect hr)");
// On-hold hours are msect less asect over the three rows, 2 + 2 + 1 = 5.0. The default hours take
// tsect once per line, 20 + 24 = 44.0; adding it per QN would give 64.0. The runs of four spaces
// matter where the caption itself is compared.
const QString kThirdRow = QStringLiteral("Total on-hold sect hr = 5.0    Total Linkage Time = 1.5    "
                                         "Default ttl sect hr from current line work calendar = 44.0");

// The work force totals weight a line's QNs by asect + csect, the machine totals by asect alone.
// For TZW01, tlwf001 is (20 x 10 + 10 x 8) / 18 = 15.6 and tmc001 is (21 x 10 + 10 x 6) / 16 =
// 16.9. TZW02 has zeros in these columns and adds nothing. gr01 takes p1 once per line, 20 + 16 =
// 36.0.
TEST_F(Lb, OnStandardTotalsAveragesAndTheDay)
{
    Tfrmwkf* d = loaded();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->Query1->RecordCount(), 3);
    Tfrmwkf1* f = print(frmwkf1);
    ASSERT_FALSE(pdf.isEmpty());
    // *TTL: a line with two QNs counts once, with its weighted average
    expectRow(*this, f, "*TTL", {{"tlwf001", "15.6"}, {"tdiff001", "-1.2"}, {"tmc001", "16.9"}, {"tmc003", "15.4"},
                                  {"tmc004", "-1.5"}, {"gr01", "36.0"}, {"gr02", "36.0"}, {"tcwf001", "15.9"},
                                  {"sumASECT", "31.0"}, {"tloan001", "0.0"}});
    // The averages weight by asect: avg003 is 2615 / 31 = 84.35 and avg004 is 2565 / 31 = 82.74.
    // avg006 weights ulb01 by asect + csect and keeps TZW02's 15 hours in the divisor: (76 x 10 +
    // 99 x 8) / 33 = 47.03.
    EXPECT_EQ(caption(f, "ttl001"), "project:  1    cust style:  2    line:  2    QN:  3    Clr :  1    ");
    // W/Ave, avg006 counting the row without default workforce as 0
    expectRow(*this, f, "W/Ave", {{"avg003", "84.35"}, {"avg004", "82.74"}, {"avg005", "80.00"}, {"avg006", "47.03"},
                                   {"diff001", "-3.00"}, {"loan001", "0.00"}});
    EXPECT_EQ(colour(f, "avg004"), QColor(Qt::red));
    // the day's figures
    EXPECT_EQ(caption(f, "ttl002"), kThirdRow);
    // Productivity is eff2 weighted by asect over the default hours, 2565 / 44 = 58.30;
    // utilisation is asect over the same hours, 31 / 44 = 70.45.
    EXPECT_EQ(caption(f, "peff001"), "58.30");
    EXPECT_EQ(colour(f, "peff001"), QColor(Qt::red));
    EXPECT_EQ(caption(f, "peff002"), "70.45");
    EXPECT_EQ(colour(f, "peff002"), QColor(Qt::red));
    EXPECT_EQ(caption(f, "ttlmwf001"), "2");
    const QString all = text().simplified();
    // The PDF text is simplified, so the expected caption must be too, or its wide gaps would
    // never match.
    EXPECT_TRUE(all.contains(kThirdRow.simplified()));
    EXPECT_TRUE(all.contains(QStringLiteral("Productivity eff %: 58.30")));
    EXPECT_TRUE(all.contains(kLinkage)) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("TIP")));
    EXPECT_TRUE(all.contains(QStringLiteral("Workshop LB (WF/Mc) Vs LE Dashboard - On-standard")));
    // detail rules and the values printed once per line
    expectRow(*this, f, "R11", {{"ppDBText2", "TZW01"}, {"ppDBText_P1", "20.0"}, {"diff01", "-3"}, {"ulb01", "76.00"}});
    // The second QN of TZW01 leaves the line name and p1 blank, and its surplus prints as "--"
    // instead of a positive number.
    expectRow(*this, f, "R12", {{"ppDBText2", ""}, {"ppDBText_P1", ""}, {"diff01", "--"}, {"ulb01", "99.00"},
                                {"ppDBText_DBXL", "80.00"}});
    expectRow(*this, f, "R21", {{"ppDBText2", "TZW02"}, {"ppDBText_P1", "16.0"}, {"ulb01", "0.00"}, {"ppDBText_DBXL", ""}});
}

// On this basis bwfa is added to both the work force and the difference. R12 goes from 12 and 1 to
// 13 and 2, while R11 has no bwfa and stays at 19 and -3. The total follows: (19 x 10 + 13 x 8) /
// 18 = 16.3.
TEST_F(Lb, OptPerfCountsTheAbsentIn)
{
    ASSERT_TRUE(loaded());
    Tfrmwkf2* f = print(frmwkf2);
    expectRow(*this, f, "*TTL", {{"tcwf001", "16.3"}, {"tdiff001", "-0.8"}, {"tswf003", "0.4"}});
    expectRow(*this, f, "R11", {{"cwfttl01", "19"}, {"cwfdiff01", "-3"}, {"diff01", "-3"}});
    expectRow(*this, f, "R12", {{"cwfttl01", "13"}, {"cwfdiff01", "2"}, {"diff01", "--"}});
    expectRow(*this, f, "W/Ave", {{"avg003", "84.35"}, {"avg005", "80.00"}});
    EXPECT_TRUE(text().simplified().contains(kLinkage));
}

TEST_F(Lb, NewOnStandardShortagesNeverOffset)
{
    ASSERT_TRUE(loaded());
    Tfrmwkf01* f = print(frmwkf01);
    expectRow(*this, f, "R11", {{"diff02", "-3"}, {"diff01", "-3.0"}, {"fix11", "0.0"}});
    expectRow(*this, f, "R12", {{"diff02", "--"}, {"diff01", "--"}});
    // QNs of one line still net against each other: (-3 x 10 + 1 x 6) / 16 = -1.5. Only a surplus
    // on a different line is kept out of the shortage.
    expectRow(*this, f, "*TTL", {{"tmc004", "-1.5"}, {"tdiff001", "-1.2"}, {"tmc001", "16.9"}});
    expectRow(*this, f, "W/Ave", {{"mc004", "-3.00"}});
    // a surplus on another line leaves the shortage as it is
    setRow("TZW02", 1, {{"gsdm", 2}, {"gsdmttl", 5}, {"gsdmdiff", 3}});
    // There is no reread before this print, so the totals are expected to follow the stored row
    // without the test refreshing the dashboard.
    f = print(frmwkf01);
    EXPECT_EQ(caption(f, "tmc004"), "-1.5");
    EXPECT_EQ(caption(f, "tmc003"), "20.4");   // 15.4 + 5, the surplus counted in the machines only
}

TEST_F(Lb, NewOptPerfAndTheRowWithoutNetHours)
{
    Tfrmwkf* d = loaded();
    ASSERT_TRUE(d);
    Tfrmwkf02* f = print(frmwkf02);
    expectRow(*this, f, "R12", {{"bwfa001", "1.0"}, {"cwfdiff01", "2"}, {"diff01", "--"}, {"cwfttl01", "13.0"}});
    expectRow(*this, f, "R11", {{"diff01", "-3"}, {"diff02", "-3"}});
    expectRow(*this, f, "*TTL", {{"tdiff002", "-2"}, {"tdiff001", "-0.8"}, {"tcwf001", "16.3"}});
    expectRow(*this, f, "W/Ave", {{"diff002", "-3.00"}});
    // A null asect differs from the zeros this row had before: the difference cells must show
    // "--", while the work force total still prints 0.0.
    setRow("TZW02", 1, {{"asect", QVariant()}});
    reread(d);
    f = print(frmwkf02);
    expectRow(*this, f, "R21", {{"bwfa001", "--"}, {"cwfdiff01", "--"}, {"diff01", "--"}, {"cwfttl01", "0.0"}});
}

TEST_F(Lb, ProductivityAndUtilisationAgainstTheirTargets)
{
    Tfrmwkf* d = loaded();
    ASSERT_TRUE(d);
    // With TZW01 gone, TZW02 is the only row left, so both percentages follow directly from the
    // figures set in the loop.
    RunSql("delete from tbl_qnwf where pline = 'TZW01'");
    struct Target {
        double a;
        const char* peff1;
        QColor c1;
        const char* peff2;
        QColor c2;
    };
    // With eff2 at 85 and 1000 default hours, 970 gives 970 x 85 / 1000 = 82.45 and 97.00. Those
    // values print black, anything above them green and anything below red. For 971 the
    // productivity is 82.535, a rounding tie, so its text is not compared and only the colour is.
    const Target cases[] = {{970, "82.45", Qt::black, "97.00", Qt::black},
                            {971, nullptr, Qt::darkGreen, "97.10", Qt::darkGreen},
                            {968, "82.28", Qt::red, "96.80", Qt::red}};
    for (const Target& c : cases) {
        setRow("TZW02", 1, {{"asect", c.a}, {"msect", c.a}, {"eff2", 85}, {"tsect", 1000}});
        reread(d);
        Tfrmwkf1* f = print(frmwkf1);
        if (c.peff1) {
            EXPECT_EQ(caption(f, "peff001"), c.peff1) << c.a;
        }
        EXPECT_EQ(colour(f, "peff001"), c.c1) << c.a;
        EXPECT_EQ(caption(f, "peff002"), c.peff2) << c.a;
        EXPECT_EQ(colour(f, "peff002"), c.c2) << c.a;
    }
    // without default hours both show 0.00 in red
    setRow("TZW02", 1, {{"tsect", 0}});
    // Zero default hours would be a zero divisor; the expected result is a plain 0.00, coloured as
    // a missed target.
    reread(d);
    Tfrmwkf1* f = print(frmwkf1);
    EXPECT_EQ(caption(f, "peff001"), "0.00");
    EXPECT_EQ(colour(f, "peff002"), QColor(Qt::red));
}

TEST_F(Lb, LendBorrowAndLinkageMarks)
{
    Tfrmwkf* d = loaded();
    ASSERT_TRUE(d);
    setRow("TZW01", 1, {{"lendb", 0}});
    setRow("TZW01", 2, {{"lendb", 2}});
    setRow("TZW02", 1, {{"lendb", -1}});
    reread(d);
    Tfrmwkf1* f = print(frmwkf1);
    // Zero is printed as "0", unlike the "--" used in the difference columns, and a positive
    // figure carries an explicit plus sign.
    expectRow(*this, f, "R11", {{"loan01", "0"}});
    expectRow(*this, f, "R12", {{"loan01", "+2"}});
    expectRow(*this, f, "R21", {{"loan01", "-1"}});
    // a linkage QN whose flag3 holds an x is marked x; one without ltc_d is left out
    RunSql("update tblshedule set flag3 = 'x1' where pline = 'TZW01' and seq = 2");
    print(frmwkf1);
    EXPECT_TRUE(text().simplified().contains(QStringLiteral("TZW01: LTx = 1.5 sect hr")));
    // A null ltc_d removes the QN's line from the memo and its hours from the total, which falls
    // from 1.5 to 0.0.
    RunSql("update tblshedule set ltc_d = null where pline = 'TZW01' and seq = 2");
    f = print(frmwkf1);
    EXPECT_FALSE(text().contains(QStringLiteral("TZW01:")));
    EXPECT_TRUE(caption(f, "ttl002").contains(QStringLiteral("Total Linkage Time = 0.0")));
}

TEST_F(Lb, TwoPrintsOfOneDayGiveTheSameTextAndClosingTheDashboardFreesTheForms)
{
    Tfrmwkf* d = loaded();
    ASSERT_TRUE(d);
    // The printed date and time is stripped before comparing, otherwise two prints made in
    // different minutes would differ.
    static const QRegularExpression stamp(QStringLiteral("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}"));
    Tfrmwkf1* f = print(frmwkf1);
    const QString first = text().remove(stamp);
    EXPECT_EQ(print(frmwkf1), f);   // the same instance prints again
    EXPECT_EQ(text().remove(stamp), first);
    d->close();
    settle();
    // The form was opened with FormOwner::None, yet closing the dashboard must still release it.
    EXPECT_FALSE(frmwkf1.isOpen());
}

// The day prints are headed by the loaded day, not by a date typed into the
// box since: the grid's "NewFormat" and the on-standard and opt-perf prints.
TEST_F(Lb, TheDayPrintsAreHeadedByTheLoadedDay)
{
    Tfrmwkf* d = loaded();
    ASSERT_TRUE(d);
    // Only the box changes here; "OK" is not clicked, so the loaded rows still belong to kDay.
    formCtl<DateEdit>(d, "DateEdit1")->setDate2(kDay.addDays(3));   // changed, not loaded
    const QString day = kDay.toString(Qt::ISODate);
    auto* newFormat = d->findChild<QAction*>(QStringLiteral("NewFormat1"));
    ASSERT_TRUE(newFormat);
    newFormat->trigger();
    settle();
    for (lbday::TfrmwkfLb* f : {static_cast<lbday::TfrmwkfLb*>(frmwkf01.get()), static_cast<lbday::TfrmwkfLb*>(frmwkf02.get())}) {
        // A null form pointer stays null through the cast, so this check catches a report that was
        // never opened before its caption is read.
        ASSERT_TRUE(f);
        EXPECT_EQ(caption(f, "dt001"), day);
    }
    d->BitBtn2Click();
    settle();
    ASSERT_TRUE(frmwkf1.get());
    EXPECT_EQ(caption(frmwkf1.get(), "dt001"), day);
    d->BitBtn3Click();
    settle();
    ASSERT_TRUE(frmwkf2.get());
    EXPECT_EQ(caption(frmwkf2.get(), "dt001"), day);
    // The opt-perf print also prints its new format, so that form's header is checked again after
    // the second launch.
    EXPECT_EQ(caption(frmwkf02.get(), "dt001"), day);
}

// The demo day: plant SL yesterday, the workshop whose two QNs carry linkage time.
using LbDemo = wkftest::WkfTest;

TEST_F(LbDemo, TheDemoDayListsItsTwoLinkageQns)
{
    const QDate day = QDate::currentDate().addDays(-1);
    // The workshop is looked up through a linkage QN that starts on the day, so the test does not
    // depend on a fixed workshop name in the demo data.
    const QString shop = SqlValue("select first 1 s.tshop from tblshedule a join tblline s on s.pline = a.pline "
                                  "where a.ltc_ksrq = :x1 and s.tplant = 'SL'",
                                  {day})
                             .toString();
    ASSERT_FALSE(shop.isEmpty());
    Tfrmwkf* d = open();
    ASSERT_TRUE(d);
    typeInto(formCtl<QComboBox>(d, "ComboBox1"), QStringLiteral("SL"));
    typeInto(formCtl<QComboBox>(d, "ComboBox2"), shop);
    QTest::mouseClick(formCtl<QRadioButton>(d, "xh1"), Qt::LeftButton);
    formCtl<DateEdit>(d, "DateEdit1")->setDate2(day);
    formCtl<DateEdit>(d, "DateEdit2")->setDate2(day);
    click(d, "BitBtn1");
    ASSERT_GT(d->Query1->RecordCount(), 0);
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    Tfrmwkf1* f = OpenForm(frmwkf1, o);
    f->ppReport1->Print();
    settle();
    const QStringList memo = f->ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo1"))->Lines;
    const QString all = pdftext::text(Report::redirectedFiles().last()).simplified();
    // The double space is how the memo holds its lines before simplification. Each duration must
    // match exactly one memo line, and that line is then simplified before it is sought in the PDF
    // text.
    for (const char* hours : {" = 1.5 sect hr  (from ", " = 2.0 sect hr  (from "}) {
        const QStringList found = memo.filter(QString::fromLatin1(hours));
        ASSERT_EQ(found.size(), 1) << hours << memo.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(all.contains(found[0].simplified())) << found[0].toStdString();
    }
}

} // namespace
} // namespace lbdaytest
