// The next-day plan sheet and the factory style-image sheet of the GAI form,
// printed through their report forms and read back.
#include "tests/gai/flag_fixture.h"

#include "achievement/gai/reviewopen.h"
#include "achievement/gaiprint/Tfrmfstyleimg.h"
#include "achievement/gaiprint/Tfrmnextday.h"
#include "achievement/gaiprint/nextdaysheet.h"
#include "platform/data/sitesettings.h"

#include <QImage>

namespace flag_prints_tests {
using namespace flagtest;

// Seeds plan or style-image rows, prints them through the shared print functions and checks the
// PDFs, for the plan also the sheet's computed rows. This timestamp ties a run together: the
// seeded rows carry it in tm and the print calls pass it on, so a row with another stamp would not
// belong to the run. The plan tests go through zoda and then print, which needs the GAI form's
// query filled first. The style-image test works from image files on disk and a site setting that
// says where they are.
const QDateTime kStamp(QDate(2026, 3, 3), QTime(10, 0));
// The planned day, 4 March 2026; it matches the 2026/03/04 that print passes for the heading.
const QDate kNext = kDay.addDays(1);

class NextDayTest : public FlagTest {
protected:
    // A plan row of the run.
    static void zoda(const QString& pline, int seq, const QVariantMap& cols)
    {
        // Names and values are parallel lists: a default added to one needs its partner at the
        // same position in the other.
        QStringList names = {"tm", "pline", "seq", "dseq", "flag", "tplant", "tshop", "j_no", "j2_job", "rwo", "fccs",
                             "acol", "cstyle", "flag6", "scqty", "dt1"};
        QVariantList values = {kStamp, pline, seq, 1, "0", "SL", "3A", "J-" + pline, QStringLiteral("W%1").arg(seq), "R1",
                               "F1", "01", "STY", "B1", 500, kNext};
        // A column that has a default is overwritten in place, since naming it twice would make
        // the insert fail; an unknown one is appended to both lists. For example, psect is
        // appended, while scqty would replace the 500.
        for (auto it = cols.constBegin(); it != cols.constEnd(); ++it) {
            const int at = int(names.indexOf(it.key()));
            if (at >= 0) values[at] = it.value();
            else {
                names << it.key();
                values << it.value();
            }
        }
        // Placeholders are built last, from the final number of values, and count from :x1.
        QStringList params;
        for (int i = 1; i <= values.size(); ++i) params << QStringLiteral(":x%1").arg(i);
        run("insert into line_shjs_zoda (" + names.join(',') + ") values (" + params.join(',') + ")", values);
    }
    // The GAI form holding the run's rows, as its plan button leaves it, then the plan printed.
    NextDaySheet* print()
    {
        Tfrmachieving* f = open(true);
        // The order by fixes which QN is rows()[0] in the tests: A1/1 comes before A1/2.
        f->Query6->OpenWith("select * from line_shjs_zoda where tm=:x1 order by pline,seq,dseq", {kStamp});
        EXPECT_TRUE(PrintNextDayPlan({"SL", "3A", "2026/03/04", "* Confirmed * -Test", kStamp}));
        // Null tells the caller that no form was left to inspect, so the tests assert the result
        // before using it.
        return frmnextday ? frmnextday->sheet() : nullptr;
    }
};

TEST_F(NextDayTest, RowsCompletedFromTheTransitLedgerAndEarlierDays)
{
    line("A1", "SL", "3A");
    // A1/1: no transit rows, no sections upward, first planned day
    zoda("A1", 1, {{"psect", 0}, {"eot", 90}, {"eff1", 80}, {"eff2", 70}, {"lst1", "x"}});
    // A1/2: transit confirmed (tqty 300 + 180), sections upward, earlier days below default
    zoda("A1", 2, {{"psect", 10}, {"eot", 85}, {"eff1", 80}, {"eff2", 75}, {"aqty1", 12}, {"sjrs1", 1}, {"sjrs2", 2}});
    // Only A1/2 gets the confirmation and the transit quantities below; A1/1 has neither and shows
    // its planned scqty.
    run("insert into tbl_lwo_dt (pline, seq, cfmd) values ('A1', 2, 1)");
    // The two quantities differ on purpose: tqty adds up to 480 and pqty to 520, so the expected
    // "C 480" proves which one is summed.
    for (const auto& [did, pqty, tqty] : {std::tuple{1, 320, 300}, std::tuple{2, 200, 180}})
        run("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty, tqty) "
            "values ('A1', 2, 'J', 1, 'W2', 'R1', '01', :x1, :x2, :x3)", {did, pqty, tqty});
    // The earlier days average eff2 by csect: (60*30 + 90*10) / 40 = 67.5. A plain mean would be
    // 75, also below 80, so the red flag alone does not prove the weighting.
    dayRow("A1", 2, 1, {{"eff1", 80}, {"eff2", 60}, {"csect", 30}}, kDay.addDays(-1));
    dayRow("A1", 2, 2, {{"eff1", 80}, {"eff2", 90}, {"csect", 10}}, kDay);
    NextDaySheet* s = print();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->rows().size(), 2u);
    const auto& r1 = s->rows()[0];
    const auto& r2 = s->rows()[1];
    EXPECT_EQ(r1.cells.value(6), "p 500");
    EXPECT_EQ(r2.cells.value(6), "C 480");
    EXPECT_EQ(r1.cells.value(24), "-- --");
    // A1/2, with psect 10, shows its eot of 85, whereas A1/1, with psect 0, shows dashes although
    // its eot is 90.
    EXPECT_EQ(r2.cells.value(24), "0.00 85.00");
    // The flag judges the average of the earlier days, not the row's own eff2, so the 70 of A1/1
    // does not turn it red.
    EXPECT_FALSE(r1.eff2Red);   // no earlier days
    EXPECT_TRUE(r2.eff2Red);    // 67.5 below 80
    EXPECT_TRUE(r2.aqty1Red);
    EXPECT_TRUE(r2.diffRed);
    EXPECT_TRUE(r1.lineBold);   // line not balanced
    EXPECT_EQ(r1.cells.value(16), "x");   // actual end: no mark after it
    // read back: header, rows, plant footer, linkage memo
    const QStringList files = Report::redirectedFiles();
    ASSERT_EQ(files.size(), 1);
    // A4 is a fraction off whole points, about 841.89 by 595.28, so toSize rounds it before the
    // comparison.
    EXPECT_EQ(pageSize(files[0]).toSize(), QSize(842, 595));   // A4 landscape
    const QString text = pdftext::text(files[0]).simplified();
    for (const char* want : {"Talvex - Workshop Daily Output Goal Achievement Indicator - aDef index", "* Confirmed * -Test",
                             "2026/03/04", "p 500", "C 480", "-- --", "TTL", "project : 1", "QN : 2", "W/Ave", "TIP",
                             "Linkage Time(LT):"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want << "\n" << text.toStdString();
    const auto coloured = colouredTexts(files[0]);
    QStringList eff2;
    for (const auto& [t, c] : coloured)
        if (t.split(' ', Qt::SkipEmptyParts).contains("75.00")) eff2 << c;
    // The count also guards the two indexes below, which rely on the texts arriving in reading
    // order.
    ASSERT_EQ(eff2.size(), 2);   // the row, then the past W/Ave of the footer
    EXPECT_EQ(eff2[0], "#ff0000");
    EXPECT_EQ(eff2[1], "#000000");
}

TEST_F(NextDayTest, LinkageTimesOfTheDayInTheClosingMemo)
{
    line("A1", "SL", "3A");
    line("B1", "KB", "KB1A");   // another plant: left out
    // One plan row gives the sheet something to print; the linkage data itself comes from the
    // schedule and ledger rows that follow.
    zoda("A1", 1, {{"psect", 10}});
    // The QNs must exist before the updates below, because an update that matches no row changes
    // nothing and raises no error.
    addQn("A1", 1, 500, 85);
    addQn("A1", 2, 500, 85);
    addQn("B1", 3, 500, 85);
    // A1/1 has cfwcrq and cfwcjs set but no ltc values, and its 3.5 does not appear in the
    // expected memo.
    run("update tblshedule set tplant = 'SL', tshop = '3A', cfwcrq = :x1, cfwcjs = 3.5 where pline = 'A1' and seq = 1", {kNext});
    run("update tblshedule set tplant = 'SL', tshop = '3A', ltc_ksrq = :x1, ltc_ksjs = 4, ltc_d = 0.5 "
        "where pline = 'A1' and seq = 2", {kNext});
    run("update tblshedule set tplant = 'KB', tshop = 'KB1A', ltc_ksrq = :x1, ltc_ksjs = 4, ltc_d = 1 "
        "where pline = 'B1' and seq = 3", {kNext});
    // The z is the letter after LT in the expected memo. B1/3 gets the same letter and day, so its
    // plant is what sets it apart.
    row("A1", 2, {{"lst1", "z"}}, kNext);
    row("B1", 3, {{"lst1", "z"}}, kNext);
    NextDaySheet* s = print();
    ASSERT_TRUE(s);
    // The whole text is compared, padding included, so a line for B1 or a changed number width
    // would fail. The 0.5 is ltc_d and the closing 4.0 is ltc_ksjs on ltc_ksrq.
    EXPECT_EQ(s->linkageText(), "Linkage Time(LT):\nA1:  LTz = 0.5 sect hr  (from   0.0 sect hr  to 26/03/04  4.0 sect hr)");
}

class StyleImagesTest : public FlagTest {
protected:
    void SetUp() override
    {
        FlagTest::SetUp();
        // One image object serves both files: it is saved in green as the style picture, then
        // refilled and saved in red as the colour plate.
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        ASSERT_TRUE(img.save(pdfs.filePath("style.png")));
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(pdfs.filePath("red.png")));
        // Relative names such as style.png are stored in the rows, so the print needs this folder
        // to find them.
        SiteSettings::instance().setValue(QStringLiteral("paths/images"), pdfs.path());
    }
    void TearDown() override
    {
        // The settings object is shared by the process and would otherwise keep pointing to a
        // temporary folder that is about to be deleted.
        SiteSettings::instance().setValue(QStringLiteral("paths/images"), QString());
        FlagTest::TearDown();
    }
    static int images(const QString& pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdfimages"), {"-list", pdf});
        p.waitForFinished(60000);
        // pdfimages prints two heading lines and then one line per image, so four lines mean two
        // images. If the tool gives no output the result is -2, which fails the comparison.
        return int(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size()) - 2;
    }
};

TEST_F(StyleImagesTest, TwoColoursAndAMissingPlatePrintTheRest)
{
    // a style of two colours: a relative and a missing plate
    run("insert into tbl_op_styleimg_2 (tm, tplant, cust, cstyle, scqty, chartp, acol1, colimg1, scqty1, acol2, colimg2, scqty2) "
        "values (:x1, 'SL', 'DADU', 'STY-9', 900, 'style.png', 'RD', 'red.png', 500, 'BK', :x2, 400)",
        {kStamp, pdfs.filePath("missing.png")});
    // Each colour of the style gets its own line and QN in the same run: RD on A1/1 and BK on
    // A2/2.
    run("insert into tbl_op_styleimg (tm, pline, seq, cstyle, acol, cust) values (:x1, 'A1', 1, 'STY-9', 'RD', 'DADU')", {kStamp});
    run("insert into tbl_op_styleimg (tm, pline, seq, cstyle, acol, cust) values (:x1, 'A2', 2, 'STY-9', 'BK', 'DADU')", {kStamp});
    ASSERT_TRUE(PrintFactoryStyleSheet({kStamp, "SL", "2026/03/03", QString()}));
    QStringList files = Report::redirectedFiles();
    ASSERT_EQ(files.size(), 1);
    const QString text = pdftext::text(files[0]).simplified();
    // Both colours are expected with their quantities, 500 and 400 of the 900, and "# of clr"
    // stays 2: a missing picture must not drop its colour.
    for (const char* want : {"WIP Styles Image & Color Plate Illustration - Factory", "As at Date 2026/03/03", "STY-9",
                             "DADU", "900", "RD", "500", "BK", "400", "# of cust style: 1", "# of clr: 2", "TIP"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want << "\n" << text.toStdString();
    EXPECT_EQ(images(files[0]), 2);   // the style and the red plate; the missing one left empty
    EXPECT_EQ(pageSize(files[0]).toSize(), QSize(595, 842));   // A4 portrait
    // the customer popup's range, then the button's date again on the re-used form
    Report::clearRedirectedFiles();
    // This call passes a range and no date, the next a date and no range, so a heading left over
    // from the previous print would show.
    ASSERT_TRUE(PrintFactoryStyleSheet({kStamp, "SL   Customer: DADU", QString(), "Date Range From : 2026/03/01  To : 2026/03/03"}));
    ASSERT_TRUE(PrintFactoryStyleSheet({kStamp, "SL", "2026/03/04", QString()}));
    files = Report::redirectedFiles();
    ASSERT_EQ(files.size(), 2);
    const QString range = pdftext::text(files[0]).simplified();
    // The argument has two spaces before "To"; simplified() reduces them to one, so the expected
    // text has one.
    EXPECT_TRUE(range.contains("Date Range From : 2026/03/01 To : 2026/03/03")) << range.toStdString();
    EXPECT_FALSE(range.contains("As at Date"));
    EXPECT_TRUE(pdftext::text(files[1]).simplified().contains("As at Date 2026/03/04"));
}

} // namespace flag_prints_tests
