// The production-balancing report read back from its PDF: the heading texts,
// the month headings (weeks, status, hours, the period's average) computed
// once per run, the element rows, the key-figure print with its footnote and
// aT3 lines, the bookings line and the colour rules.
#include "tests/capacity/balprint_fixture.h"

#include "capacity/balancing/printbalancing.h"
#include "platform/format/formatting.h"

#include <iostream>

namespace balprinttest {
class BalPrintReport : public BalPrint {
protected:
    void SetUp() override
    {
        BalPrint::SetUp();
        winter("SL", 999, 21, 100, 200, 300, 400);
        winter("SL", 999, 22, 40, 80, 150, 200);
        winter("SL", 999, 71, 1000, 234, 0, 0);
        winter("SL", 999, 85, 2000, 0, 1500, 1500);
        winter("SL", 999, 1, 7, 7, 7, 7);
        winter("SL", 999, 17, 20000, 20000, 20000, 20000);
        winter("SL", 999, 7, 1234.5, 1000, 1000, 1000);
        winter("RX", 999, 21, 1, 1, 1, 1);
        // Calendar options: SL 60 hours in November and December (current
        // status); RX 60 hours in November; a Balancing 2 row that must not count.
        RunSql("update or insert into tplant_wk52_des (tplant, optc, des) values ('SL', 2, '60 hrs') matching (tplant, optc)");
        RunSql("update or insert into tplant_wk52_des (tplant, optc, des) values ('SL', 3, '99 hrs') matching (tplant, optc)");
        RunSql("update or insert into tplant_wk52_des (tplant, optc, des) values ('RX', 2, '60') matching (tplant, optc)");
        for (const char* r : {"('SL', 2029, 11, 5, 2, 1, 0)", "('SL', 2029, 12, 5, 2, 1, 0)", "('SL', 2030, 1, 6, 3, 0, 1)",
                              "('RX', 2029, 11, 5, 2, 1, 0)"})
            RunSql(QStringLiteral("insert into tbl_cap_optc_new (tplant, yr, m1, seq, opt_c, current_bal, bal2) values %1")
                       .arg(QLatin1String(r)));
        RunSql("insert into tbl_cap_sb (tplant, yr, sb11, sb12) values ('SL', 2029, 'Setup', 'Cfm-005')");
        RunSql("insert into tbl_cap_sb (tplant, yr, sb1) values ('SL', 2030, 'lck-007')");
        RunSql("insert into tbl_cap_sb (tplant, yr, sb11) values ('RX', 2029, 'Chn-003')");
        // Bookings of SL: November 12 of 12 complete, December 5, January none.
        for (int i = 0; i < 12; ++i) {
            proj(2029, 11, 100, 100);
            proj(2029, 12, 100, i < 5 ? 100 : 50);
            proj(2030, 1, 100, 0);
        }
    }
    static void proj(int y, int m, int mttl, int woff)
    {
        static int n = 0;
        RunSql("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, mttl, woff, wf1, w1, w2, w3, w4, w5, w6, "
               "sah0, sahp) values ('SL', :x1, :x2, :x3, 'B', 1, :x4, :x5, :x5, 0, 0, 0, 0, 0, 0, 0.5, 0)",
               {y, m, QStringLiteral("ZQ%1").arg(++n), mttl, woff});
    }
    QString print(Tfrmnewcap_printbalancing* f, const char* entry, const char* radio = nullptr)
    {
        factory(f, QString::fromLatin1(entry));
        period(f, 2029, 11, 2030, 2);
        press(f, "BitBtn9");
        Report::clearRedirectedFiles();
        preview(radio);
        return squeeze(lastPdfText());
    }
};
} // namespace balprinttest

using balprinttest::BalPrintReport;

TEST_F(BalPrintReport, SinglePlantFullFigure)
{
    Tfrmnewcap_printbalancing* f = open();
    ASSERT_NE(f, nullptr);
    const QString t = print(f, "SL");
    ASSERT_FALSE(t.isEmpty());
    for (const char* s : {"CP - Production Balancing", "(Full figure) - Current Status", "Ver.: 3.5", "Factory origin: SL",
                          "Rolling period: from 2029-11 to 2030-2", "(4 months)", "Periodic Total",
                          "Item(s) Description", "Group A (Factory Capacity)", "Group B (Data from SP)", "Projection",
                          "No. of sales proj. (ttl/complete): -"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s << "\n" << t.toStdString();
    // Months with their weeks; the heading's states and hours: Setup, the
    // confirmed and locked options with their tags, a month without a state.
    EXPECT_TRUE(t.contains(QRegularExpression("2029-11 \\(wk\\d+-\\d+\\) 2029-12 \\(wk\\d+-\\d+\\) 2030-1 \\(wk\\d+-\\d+\\) "
                                              "2030-2 \\(wk\\d+-\\d+\\)")))
        << t.toStdString();
    EXPECT_TRUE(t.contains("T 30")) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("Page 1 of \\d"))) << t.toStdString();
    EXPECT_EQ(t.count("SET B1"), 2 * f->ppReport1->PageCount()) << t.toStdString();
    for (const char* s : {"CFM", "LCK", "005", "007"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s;
    EXPECT_TRUE(t.contains("T 60")) << t.toStdString();
    // No word over another (the two status lines above the hours line); each
    // element row's words end above the next row's, so no row's shade covers
    // the descenders of the row above ("Working days").
    const QString pdf = Report::redirectedFiles().last();
    EXPECT_EQ(pdftext::overprints(pdf), QStringList());
    const QList<pdftext::Word> words = pdftext::words(pdf);
    const auto working = std::find_if(words.begin(), words.end(), [](const pdftext::Word& w) { return w.text == "Working"; });
    ASSERT_NE(working, words.end());
    QList<pdftext::Word> firsts;   // the first word of every element row
    for (const pdftext::Word& w : words)
        if (std::abs(w.xMin - working->xMin) < 0.5)
            firsts << w;
    ASSERT_GT(firsts.size(), 20);
    for (int i = 1; i < firsts.size(); ++i) {
        if (firsts[i].page != firsts[i - 1].page || firsts[i].yMin <= firsts[i - 1].yMin)
            continue;
        EXPECT_GE(firsts[i].yMin, firsts[i - 1].yMax) << firsts[i - 1].text.toStdString() << " / " << firsts[i].text.toStdString();
    }
    // The rows: total first, then the four months; element 23 is left out.
    // Counts print whole, hours with their decimals.
    EXPECT_TRUE(t.contains("Sales projection (pcs) 1,000 100 200 300 400")) << t.toStdString();
    EXPECT_TRUE(t.contains("Sales projection (SAH h) 470.00 40.00 80.00 150.00 200.00")) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("No\\. of AL lines [0-9,]+ 7 7 7 7"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("Net capacity \\(pcs\\) [0-9,]+ 20,000 20,000 20,000 20,000")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("Net capacity \\(SAH h\\) [0-9,]+\\.\\d\\d 1,234.50 1,000.00")))
        << t.toStdString();
    for (const char* line : {"No. of AL lines", "Net capacity (pcs)", "Sales projection (pcs)", "Net capacity (SAH h)"}) {
        const QRegularExpression row(QRegularExpression::escape(QLatin1String(line)) + " [-0-9,. ]+");
        std::cout << row.match(t).captured(0).toStdString() << "\n";
    }
    // No word of the element rows (below the column titles) prints over another.
    const QStringList files = Report::redirectedFiles();
    ASSERT_FALSE(files.isEmpty());
    const QList<pdftext::Word> w = pdftext::words(files.last());
    double rowsTop = 0;
    for (const pdftext::Word& x : w)
        if (x.page == 0 && x.text == QLatin1String("Description")) rowsTop = x.yMax;
    ASSERT_GT(rowsTop, 0);
    int rowWords = 0;
    for (int i = 0; i < w.size(); ++i) {
        if (w[i].yMin < rowsTop) continue;
        ++rowWords;
        for (int j = i + 1; j < w.size(); ++j) {
            if (w[j].page != w[i].page || w[j].yMin < rowsTop) continue;
            const double dx = std::min(w[i].xMax, w[j].xMax) - std::max(w[i].xMin, w[j].xMin);
            const double dy = std::min(w[i].yMax, w[j].yMax) - std::max(w[i].yMin, w[j].yMin);
            const double h = std::min(w[i].yMax - w[i].yMin, w[j].yMax - w[j].yMin);
            EXPECT_FALSE(dx > 0.5 && dy > h / 3) << w[i].text.toStdString() << " over " << w[j].text.toStdString();
        }
    }
    EXPECT_GT(rowWords, 20);
    EXPECT_FALSE(t.contains("SAH per piece (SP)"));
    // Bookings: total/complete per month, February without projection rows.
    EXPECT_TRUE(t.contains("No. of sales proj. (ttl/complete): - 12/12 12/5 12/0")) << t.toStdString();
    EXPECT_FALSE(t.contains("SAH on aT3 with %"));
    EXPECT_FALSE(t.contains("PS: Group A's pt. 3"));
    // Columns beyond the period hidden; the heading read once for both passes.
    EXPECT_EQ(f->headingReads(), 1);
    Report* r = f->ppReport1;
    EXPECT_TRUE(r->Component<ReportComponent>("v04")->Visible);
    for (const char* c : {"v05", "v10"})
        EXPECT_FALSE(r->Component<ReportLabel>(c)->Visible) << c;
    for (const char* c : {"m5", "m10"})
        EXPECT_FALSE(r->Component<ReportDBText>(c)->Visible) << c;
    EXPECT_EQ(r->Component<ReportLabel>("bk001")->FontColor, QColor(0, 128, 0));
    EXPECT_EQ(r->Component<ReportLabel>("bk002")->FontColor, QColor(255, 0, 0));
    EXPECT_EQ(r->Component<ReportLabel>("bk003")->FontColor, QColor(Qt::black));
    EXPECT_TRUE(r->Component<ReportLabel>("bk004")->Caption.isEmpty());
}

// The key figures of CHINA: SL and RX hours and states, the country origin,
// the footnote and the aT3 lines (element 85 of December 0: empty).
TEST_F(BalPrintReport, ChinaKeyFigure)
{
    Tfrmnewcap_printbalancing* f = open();
    const QString t = print(f, "CHINA", "xh8");
    ASSERT_FALSE(t.isEmpty());
    if (!qEnvironmentVariableIsEmpty("MEROVAN_KEEP_PDF"))
        UiTestUtil::screenshot(f, QStringLiteral("balprint_china"));
    for (const char* s : {"(Key figure) - Current Status", "Country origin: CHINA", "T 60+60", "PS: Group A's pt. 3 & 4",
                          "SAH on aT3 with % - CWO: -", "Qty on aT3 with % - CWO: -"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s << "\n" << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("Qty on aT3 with % - CWO: - 1,234 \\| 24\\.68% 1,000 \\| 50\\.00% 0 \\| 0\\.00% "
                                              "0 \\| 0\\.00%")))
        << t.toStdString();
    // November: SL Setup, CS none, RX chosen with its tag.
    EXPECT_TRUE(t.contains("SET B1+003")) << t.toStdString();
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("pdttl001")->Caption, "T 30+15");
    // Key figures only: element 28 is not one of them.
    EXPECT_FALSE(t.contains("Level-off (pcs)"));
    EXPECT_TRUE(t.contains("Sales projection (pcs)"));
}

// Balancing 1 for a Balancing 3 run; a second preview of the same run in
// another grouping reads the same rows; a refused period then previews no rows.
TEST_F(BalPrintReport, ModesAndLaterPreviews)
{
    Tfrmnewcap_printbalancing* f = open();
    factory(f, "SL");
    period(f, 2029, 11, 2030, 2);
    winter("SL", -333, 21, 1, 2, 3, 4);
    keys(f, Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
    preview("xh3");
    QString t = squeeze(lastPdfText());
    EXPECT_TRUE(t.contains("(Full figure) - Balancing 1")) << t.toStdString();
    EXPECT_TRUE(t.contains("B1 B1 B1 B1")) << t.toStdString();
    EXPECT_TRUE(t.contains("Sales projection (pcs) 10 1 2 3 4")) << t.toStdString();
    EXPECT_FALSE(t.contains("Group A (Factory Capacity)"));
    Report::clearRedirectedFiles();
    preview("xh2");
    t = squeeze(lastPdfText());
    EXPECT_TRUE(t.contains("Group A (Factory Capacity)"));
    EXPECT_FALSE(t.contains("Sales projection (pcs)"));
    period(f, 2029, 1, 2029, 12);
    press(f, "BitBtn9");
    EXPECT_EQ(MessageService::last().text, "Can not be more than 10 months!");
    f->ppReport1->Passes = PassSetting::TwoPass;
    Report::clearRedirectedFiles();
    preview("xh1");
    EXPECT_EQ(f->qry_rpt1->RecordCount(), 0);
}

// The groupings of the option dialog, and the page markers of the rows.
TEST_F(BalPrintReport, GroupingsAndPageMarkers)
{
    Tfrmnewcap_printbalancing* f = open();
    print(f, "CHINA (GG+RX)");
    auto pg2 = [f] {
        return count("select count(*) from tbl_cap_ftyelements_printdetail where tm = :x1 and pg = '2'", {f->runStamp});
    };
    EXPECT_EQ(pg2(), count("select count(*) from tbl_cap_element where seq2 >= 30 and seq2 < 97 and seq1 not in (3, 19)"));
    const struct {
        const char* radio;
        const char* shown;    // groups A..D printed, by letter
    } cases[] = {{"xh4", "AB"}, {"xh5", "CD"}, {"xh6", "BCD"}, {"xh7", "ABC"}, {"xh1", "ABCD"}};
    const char* groups[] = {"Group A (Factory Capacity)", "Group B (Data from SP)", "Group C (FC Utilization vs SP)",
                            "Group D (Time Dependent)"};
    for (const auto& c : cases) {
        Report::clearRedirectedFiles();
        preview(c.radio);
        const QString t = squeeze(lastPdfText());
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(t.contains(QLatin1String(groups[g])), QByteArray(c.shown).contains(char('A' + g)))
                << c.radio << " " << groups[g];
    }
    preview("xh8");
    EXPECT_EQ(pg2(), 0);
    // Another label clears the marks it finds.
    print(f, "SL");
    RunSql("update tbl_cap_ftyelements_printdetail set pg = '2' where tm = :x1 and seq1 = 21", {f->runStamp});
    preview("xh1");
    EXPECT_EQ(pg2(), 0);
}

// Colours of the value cells, row shades and bold names, by element.
TEST(BalPrintRules, ColoursShadesAndNames)
{
    const QColor red(255, 0, 0), green(0, 128, 0), black(Qt::black);
    const struct {
        int seq1;
        double v;
        QColor c;
    } cells[] = {{150, -3, green}, {150, 0, black}, {150, 2, red},   {35, -1, red},  {35, 0, black},
                 {35, 5, black},   {35, 5.01, red}, {181, 6, red},   {91, -0.5, red}, {91, 7, black},
                 {7, -9, black}};
    for (const auto& c : cells)
        EXPECT_EQ(printbal::cellColour(c.seq1, c.v, FormatFloat(printbal::kValueFormat, c.v)), c.c) << c.seq1 << " " << c.v;
    EXPECT_EQ(printbal::rowShade(84), QColor(242, 219, 239));
    EXPECT_EQ(printbal::rowShade(85), QColor(255, 236, 248));
    EXPECT_EQ(printbal::rowShade(18), QColor(Qt::white));
    EXPECT_EQ(printbal::rowShade(4).rgb() & 0xffffff, 0xfbfccdu);
    EXPECT_EQ(printbal::rowShade(91), QColor(189, 225, 194));
    EXPECT_EQ(printbal::rowShade(200), QColor(Qt::white));
    EXPECT_TRUE(printbal::boldName(84));
    EXPECT_FALSE(printbal::boldName(85));
    EXPECT_TRUE(printbal::boldName(18));
    EXPECT_EQ(printbal::sbcode1("chn"), "");
    EXPECT_EQ(printbal::sbcode1("Chn"), "CHO");
    EXPECT_EQ(printbal::hoursText("Setup"), "0");
    EXPECT_EQ(printbal::hoursText("8 hrs"), "8");
    EXPECT_EQ(printbal::bookingFactory("CL"), "CL");
    EXPECT_EQ(printbal::bookingFactory("BD"), "CL");
    EXPECT_EQ(printbal::bookingFactory("RX"), "RX");
    EXPECT_EQ(printbal::bookingFactory("CHINA (SL+RX)"), "SL");
    EXPECT_EQ(printbal::bookingFactory("GUANGXI (GG+RX)"), "SL");
    EXPECT_EQ(printbal::at3Period(1234, 5000), "1,234 | 24.68%");
    EXPECT_EQ(printbal::at3Period(1234, 0), "1,234 | 0.00%");
    EXPECT_EQ(printbal::at3Month(1234, 0), "");
}
