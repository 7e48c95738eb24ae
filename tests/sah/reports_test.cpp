// The style SAH reports read back from their PDF: production people, sales
// people, change tracking and the profile's "SHV by Cust Style(s)"; the
// colour rules through the band handlers.
#include "tests/sah/sahformtest.h"

#include "platform/format/formatting.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

namespace {

// Fills in the Customer Profile, prints SAH reports from it and checks the text of the redirected
// PDF files. Rows must be in the database before a print; then profile() sets customer, factory
// and dates, styleList() opens the list that works from them, and a button there starts a report:
// BitBtn5 for sales people, BitBtn6 for production people, BitBtn7 for change tracking. Redirected
// files add up within a test, so a second print is read from the last file. The colour and key
// size rules are checked without PDF text, by running band handlers on edited rows and by calling
// keySize() directly.
class SahReportTest : public SahFormTest {
protected:
    QString pdf()
    {
        // NFKC folds compatibility characters, such as a single "fi" ligature glyph, into plain
        // letters; without it the literals below could miss text that looks the same on the page.
        const QString t = lastPdfText();
        return t.normalized(QString::NormalizationForm_KC);
    }
    // The words of the PDF text, whatever their layout.
    QString words() { return pdf().simplified(); }
};

TEST_F(SahReportTest, ProductionPeopleShowsTheWorkedFigures)
{
    workedCase();
    profile(QStringLiteral("ZETA"), QStringLiteral("SL"), QDate(2026, 3, 1), QDate(2026, 3, 31));
    Tfrmcuststyleshv* f = styleList();
    click(f, "BitBtn6");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString t = words();
    // The figures follow from workedCase(): 0.3125 is 0.25 / 80 %, 0.3906 is 0.3125 / 80 %, 62.50
    // is 0.25 / 0.4, 64.00 is 0.25 / 0.390625, and 2.0 is the actual workforce 22 less the planned
    // 20. The largest size has 300 of 1200 pieces, 25.00%, which on 5000 ordered gives 1250.
    for (const char* s : {"Customer Profile for Production people - SAH", "/ Product Category & Style dependent",
                          "Version 3.1.1", "ZETA", "ZCS-100", "5,000", "1,000", "0.3125", "0.3906", "0.4000", "0.4400",
                          "62.50", "64.00", "2.0", "25.00%", "1250", "vs Line", "Eff% Comparison (based on Line GSD)",
                          "Summary by product category (those figure related to SAH is weighted average)",
                          "Summary by customer", "SKU Summary", "dual", "W/Ave", "Total:"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s;
    EXPECT_FALSE(t.contains(QStringLiteral("vs LB3")));
}

TEST_F(SahReportTest, MissingInputsPrintNothing)
{
    // ZETA's rows are inserted so that an empty result comes from the missing input and not from
    // an empty database.
    workedCase();
    struct Case {
        const char* cust;
        QDate from, to;
    };
    const Case cases[] = {{"", QDate(2026, 3, 1), QDate(2026, 3, 31)},
                          {"ZETA", QDate(), QDate(2026, 3, 31)},
                          {"ZETB", QDate(2026, 3, 1), QDate(2026, 3, 31)}};   // no lines
    for (const Case& c : cases) {
        profile(QLatin1String(c.cust), QStringLiteral("SL"), c.from, c.to);
        Tfrmcuststyleshv* f = styleList();
        for (const char* b : {"BitBtn5", "BitBtn6", "BitBtn7"})
            click(f, b);
    }
    // Checked once after nine clicks, three buttons for each of three cases, so one stray print
    // from any of them fails here.
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    // The reports also stay silent: no message is shown when there is nothing to print.
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(SahReportTest, SalesPeopleOfADemoCustomerWithItsBenchmark)
{
    // No fixture is inserted here, so the report relies on demo rows dated within 60 days of the
    // day the test runs.
    const QDate today = QDate::currentDate();
    profile(QStringLiteral("DADU"), QStringLiteral("SL"), today.addDays(-60), today.addDays(60));
    Tfrmcuststyleshv* f = styleList();
    click(f, "BitBtn5");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString t = words();
    // The last text holds "÷", which is two bytes in UTF-8; read as Latin-1 it would become two
    // characters and not match.
    for (const char* s : {"Customer Profile for Sales people - SAH", "/ Product Category & Style/Customer dependent",
                          "Style# / Name", "DADU-BRA-100", "SAH (Benchmark)", "Proj Eff %", "n.a.", "90.00",
                          "L WFC", "9.1 How to calculate Proj Line GSD SAH?", "- Line GSD SAH ÷ Proj Eff% LB6 vs Line GSD"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // SL has QNs of DADU's listed style: only that style, unless "All styles for the customer" is ticked.
    EXPECT_FALSE(t.contains(QStringLiteral("DADU-BRA-200")));
    formCtl<QCheckBox>(f, "chk1")->setChecked(true);
    click(f, "BitBtn5");
    // words() is called again because t still holds the text of the first print.
    EXPECT_TRUE(words().contains(QStringLiteral("DADU-BRA-200")));
}

TEST_F(SahReportTest, ChangeTrackingWithAndWithoutAThirdVersion)
{
    workedCase();
    // A second QN of the same article and customer style makes a second version to track. Fields
    // not set here keep the defaults of Qn, and it gets no ledger days.
    sahfix::Qn v = {};
    v.pline = QStringLiteral("T001U"); v.j_no = QStringLiteral("ZETA0001"); v.plant = QStringLiteral("SL");
    v.artno = QStringLiteral("ZT100-B-01-A-S"); v.cstyle = QStringLiteral("ZCS-100");
    v.seq = 902; v.tmu = 0.22; v.pd4 = QStringLiteral("2026-03-02");
    exec(sahfix::insertQn(v));
    profile(QStringLiteral("ZETA"), QStringLiteral("SL"), QDate(2026, 3, 1), QDate(2026, 3, 31));
    Tfrmcuststyleshv* f = styleList();
    click(f, "BitBtn7");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    pdftext::keepCopy(Report::redirectedFiles().last());
    QStringList pages = pdftext::pages(Report::redirectedFiles().last());
    QString all = pages.join(QLatin1Char(' ')).simplified();
    for (const char* s : {"Customer Profile - SAH Change Tracking / Style dependent", "(Assembly Line)",
                          "Delivery Date from 2026/03/01 to 2026/03/31", "Tracking Flow 1 - last version",
                          "Tracking Flow 2 - 2nd last version", "line gsd", "3.1.1", "W/Ave (style dependent)",
                          "Tips :-", "ZCS-100", "26/03/10", "26/03/02"})
        EXPECT_TRUE(all.contains(QLatin1String(s))) << s;
    // Two QNs give two flows, dated 10 and 2 March; the third must not appear until its QN is
    // inserted.
    EXPECT_FALSE(all.contains(QStringLiteral("Tracking Flow 3")));
    EXPECT_EQ(pages.size(), 1);

    // seq changes to keep the QN distinct, and 1 March is still inside the printed period, so this
    // becomes the third version.
    v.seq = 903; v.tmu = 0.24; v.pd4 = QStringLiteral("2026-03-01");
    exec(sahfix::insertQn(v));
    click(f, "BitBtn7");
    pages = pdftext::pages(Report::redirectedFiles().last());
    // An assertion that stops the test, since pages[1] is read below.
    ASSERT_EQ(pages.size(), 2);
    // The tips close the report: with a third flow they move to page two and no longer print on
    // page one.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Tips :-")));
    EXPECT_TRUE(pages[1].simplified().contains(QStringLiteral("Tracking Flow 3 - 3rd last version")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Tips :-")));
}

TEST_F(SahReportTest, ColourRulesThroughTheBandHandlers)
{
    workedCase();
    profile(QStringLiteral("ZETA"), QStringLiteral("SL"), QDate(2026, 3, 1), QDate(2026, 3, 31));
    Tfrmcuststyleshv* f = styleList();
    click(f, "BitBtn6");
    // Both prints have to run before the loop, which edits the rows they leave in each form's
    // Query7 and needs frmcuststyleshv1 to exist.
    click(f, "BitBtn5");
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    const QColor G(0, 128, 0), R(Qt::red), B(Qt::black);
    struct Case {
        double sah1, lb6shv, eff3, diff, lb3wf, lb4wf, eff2;
        QColor lb6, e3, prodDiff, salesDiff, lb4chg, pm;
        const char* pmText;
    };
    // The last column is eff2 against lb6shv in percent: (0.26 - 0.24) / 0.24 gives 8.33 and (0.25
    // - 0.26) / 0.26 gives -3.85. It is blank when eff2 is 0, and 0.00 when lb6shv is 0. A diff of
    // -1.5 is red for production but green for sales, while a workforce change of 18 - 20 is green
    // and 22 - 20 is red.
    const Case cases[] = {
        {0.25, 0.24, 100.0, -1.5, 20, 20, 0.26, G, B, R, G, B, R, "8.33"},
        {0.25, 0.26, 99.0, 1.5, 20, 18, 0.25, R, R, G, R, G, G, "-3.85"},
        {0.25, 0.25, 101.0, 0, 20, 22, 0, B, G, B, B, R, B, ""},
        {0.25, 0, 101.0, 0, 20, 22, 0.26, G, G, B, B, R, R, "0.00"},
    };
    Tfrmcuststyleshv1* s = frmcuststyleshv1;
    ASSERT_NE(s, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pmText);
        for (ClientDataSet* q : {f->Query7, s->Query7}) {
            // The handlers read the current row, so the edited row must be the one the cursor
            // stands on.
            q->First();
            q->Edit();
            q->FieldByName("sah1")->setAsFloat(c.sah1);
            q->FieldByName("lb6shv")->setAsFloat(c.lb6shv);
            q->FieldByName("eff3")->setAsFloat(c.eff3);
            q->FieldByName("diff")->setAsFloat(c.diff);
            q->FieldByName("lb3wf")->setAsFloat(c.lb3wf);
            q->FieldByName("lb4wf")->setAsFloat(c.lb4wf);
            q->FieldByName("eff2")->setAsFloat(c.eff2);
        }
        sah::StyleReport* p = f->styleReport();
        // Called directly, without a new print; it sets the component colours that are read
        // straight after.
        p->ppDetailBand6BeforePrint();
        EXPECT_EQ(p->component<ReportDBText>("lb6shv")->FontColor, c.lb6);
        EXPECT_EQ(p->component<ReportDBText>("eff3")->FontColor, c.e3);
        EXPECT_EQ(p->component<ReportDBText>("diff")->FontColor, c.prodDiff);
        sah::StyleReport* sp = s->styleReport();
        sp->ppDetailBand6BeforePrint();
        EXPECT_EQ(sp->component<ReportDBText>("lb6shv")->FontColor, c.lb6);
        EXPECT_EQ(sp->component<ReportDBText>("diff")->FontColor, c.salesDiff);
        EXPECT_EQ(sp->component<ReportLabel>("lb4chg")->FontColor, c.lb4chg);
        EXPECT_EQ(sp->component<ReportLabel>("lb4chg")->Caption, FormatFloat("0.0", c.lb4wf - c.lb3wf));
        EXPECT_EQ(sp->component<ReportLabel>("pm")->Caption, QLatin1String(c.pmText));
        // With eff2 at 0 the caption is blank, so its colour is not compared.
        if (c.eff2 > 0) {
            EXPECT_EQ(sp->component<ReportLabel>("pm")->FontColor, c.pm);
        }
        // Drops the edits, so the next case starts from the printed row and nothing is posted.
        for (ClientDataSet* q : {f->Query7, s->Query7})
            q->Cancel();
    }
    // The SKU line: "dual" for seq 9, else "single"; the worked case's bra
    // sizes with a cup are single sizes.
    sah::StyleReport* p = f->styleReport();
    f->Query10->First();
    EXPECT_EQ(f->Query10->FieldByName("seq")->AsInteger(), 1);
    p->ppDetailBand9BeforePrint();
    EXPECT_EQ(p->component<ReportLabel>("sz002")->Caption, QStringLiteral("single"));
}

TEST_F(SahReportTest, KeySizeTexts)
{
    using sah::Layout;
    struct Case {
        QVariant qty, sewn;
        const char *psize, *pfit;
        double qty1;
        Layout layout;
        const char *size, *keyQty, *ratio;
    };
    // The ratio is qty / sewn and the key quantity is that share of qty1: 300 / 1200 of 5000 is
    // 1250. The profile layout shows the 300 itself and puts the cup before the size. Null
    // quantities give zeros, whereas a sewn quantity of 0 gives blanks, hence the QVariant fields.
    const Case cases[] = {
        {300, 1200, "75", "B", 5000, Layout::Production, "75B", "1250", "25.00%"},
        {300, 1200, "M", "", 5000, Layout::Sales, "M", "1250", "25.00%"},
        {300, 1200, "75", "B", 5000, Layout::Profile, "B75", "300", "25.00%"},
        {QVariant(), QVariant(), "", "", 5000, Layout::Production, "", "0", "0.00%"},
        {300, 0, "75", "B", 5000, Layout::Production, "75B", "", ""},   // nothing to take the ratio on: empty cells
    };
    for (const Case& c : cases) {
        const sah::KeySize k = sah::keySize(c.qty, c.sewn, QLatin1String(c.psize), QLatin1String(c.pfit), c.qty1, c.layout);
        EXPECT_EQ(k.size, QLatin1String(c.size));
        EXPECT_EQ(k.qty, QLatin1String(c.keyQty));
        EXPECT_EQ(k.ratio, QLatin1String(c.ratio));
    }
}

TEST_F(SahReportTest, ShvByCustomerStylesOfTheProfile)
{
    workedCase();
    Tfrmcustomer* c = profile(QStringLiteral("ZETA"), QStringLiteral("SL"), QDate(2026, 3, 1), QDate(2026, 3, 31));
    EXPECT_FALSE(c->SHVbyCustStyles1->isVisible());
    // The menu item is hidden, so its handler is called directly instead of being clicked.
    c->SHVbyCustStyles1Click();
    settle();
    EXPECT_EQ(c->sahmode, QStringLiteral("1"));
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString t = words();
    // "B34" has the cup first and 300 is the size's own quantity, as the Profile case of
    // KeySizeTexts expects.
    for (const char* s : {"Customer Profile - SAH", "(Weighted average)", "Name / Style#", "ZCS-100", "B34", "300",
                          "25.00%", "0.2500", "0.3125", "0.4400", "Summary by product code / brand : -", "SKU Summary"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s;
    // The line's opt perf (0.44) above its go-live (0.390625) prints red; diff 2.0 green.
    EXPECT_EQ(c->shvReport()->component<ReportDBText>("s003")->FontColor, QColor(Qt::red));
    // The 2.0 is 22 actual workers less 20 planned; a rise is green here, as in the production
    // layout and unlike the sales ones.
    EXPECT_EQ(c->shvReport()->component<ReportDBText>("d003")->FontColor, QColor(0, 128, 0));
}

} // namespace
