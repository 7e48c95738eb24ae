// The team- and factory-dependent prints of the comparison form, clicked as
// a user does and read back from their PDF files; the band rules of the
// summary report (cells, formats, colours) on rows of a run.
#include "tests/capacity/compsum_fixture.h"

#include "capacity/comparison/comparisonsummary.h"
#include "platform/ui/messages.h"

class CompSumPrint : public ComparisonTest {
protected:
    int dataYear() const override { return QDate::currentDate().year() + 1; }
    void SetUp() override
    {
        ComparisonTest::SetUp();
        // SL week 10: team A loads 500 B pieces, team B 300 K pieces, team C nothing;
        // the projection (600, 300, 100) is above the capacity.
        seq("SL", "A", QStringLiteral("SLA1"), 1);
        seq("SL", "B", QStringLiteral("SLB2"), 2);
        seq("SL", "C", QStringLiteral("SLC3"), 3);
        fty("TSL01", "SL", QStringLiteral("SLA1"), "B", 10, 30, 500, 0.5);
        fty("TSL02", "SL", QStringLiteral("SLB2"), "K", 10, 10, 300, 0.25);
        oa("SL", QStringLiteral("SLA1"), 10, 600, 0, 30, 0);
        oa("SL", QStringLiteral("SLB2"), 10, 0, 300, 0, 30);
        oa("SL", QStringLiteral("SLC3"), 10, 100, 0, 30, 0);
        // KB beside it for the factory print; FJ does not count
        fty("TKB01", "KB", QStringLiteral("KBA1"), "K", 10, 10, 200, 0.25);
        oa("KB", QStringLiteral("KBA1"), 10, 0, 400, 0, 30);
        fty("TFJ01", "FJ", QStringLiteral("FJA1"), "B", 10, 50, 9000, 0.5);
        RunSql("update tbl_cap_loggdt set ftydt = '2030-01-15', oadt = '2030-02-20'");
    }
    Tfrmnewcap_com* openForm()
    {
        auto* f = static_cast<Tfrmnewcap_com*>(OpenCapacityComparison());
        EXPECT_NE(f, nullptr);
        settle();
        return f;
    }
    static int rows(const char* table) { return SqlValue(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt(); }
};

// SL, no team, week 10: the three team blocks and their shares, two decimals
// and "n.a." on row 3, the difference rows left out, the notes with the
// factory-data date, the projection date and today.
TEST_F(CompSumPrint, TeamDependent)
{
    Tfrmnewcap_com* f = openForm();
    options(f, QStringLiteral("SL"), QString(), 10, 10);
    press(formCtl<QPushButton>(f, "BitBtn3"));
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString t = squeezed();
    const char* lines[] = {
        "Capacity Planning - Comparison 1 \\(WO Ex-fty\\) \\[Division dependent\\]",
        "Factory SL Year " ,
        "Week from 10 to 10",
        "Week/Content All Divisions TEAM \\[A\\] TEAM \\[B\\] TEAM \\[C\\]",
        "1a\\) Lines 1 1 0 2 1 0 0 1 50\\.00 0 1 0 1 50\\.00 0 0 0 0 0\\.00",
        "1b\\) Capacity 500 300 0 800 500 0 0 500 62\\.50 0 300 0 300 37\\.50 0 0 0 0 0\\.00",
        "1c\\) SAH/pc 0\\.50 0\\.25 0\\.00 0\\.41 0\\.50 0\\.00 0\\.00 0\\.50 n\\.a\\. 0\\.00 0\\.25 0\\.00 0\\.25 n\\.a\\. 0\\.00 0\\.00 0\\.00 0\\.00 n\\.a\\.",
        "2a\\) Sales Proj 700 300 0 1000 600 0 0 600 60\\.00 0 300 0 300 30\\.00 100 0 0 100 10\\.00",
        "2c\\) Proj - Cap 200 0 0 200 100 0 0 100 ",
        "As at 30-01-15 Additional Information:- # of Cust:",
        "As at 30-02-20 Additional Information:-",
        "Total Capacity 1a\\) Lines",
    };
    for (const char* l : lines)
        EXPECT_TRUE(t.contains(QRegularExpression(QLatin1String(l)))) << l << "\n" << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("As at ") + QDate::currentDate().toString(QStringLiteral("yy-MM-dd")))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("% 2a\\) / 1b\\) 140\\.00 100\\.00 0\\.00 125\\.00 120\\.00")))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral(" Diff "))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("ZQA1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Sales projection / Scheduled based on Ex-fty"))) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Additional Information")), 6) << t.toStdString();   // three groups, two periods

    // Months, Comparison 3: captions and title follow; a second print shows its own rows.
    options(f, QStringLiteral("SL"), QString(), 3, 3, false);
    format(f, 2);
    press(formCtl<QPushButton>(f, "BitBtn3"));
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    const QString m = squeezed();
    for (const char* l : {"Comparison 3 (T3 Date) [Division dependent]", "Month from 3 to 3", "Month/Content All Divisions",
                          "Mar Capacity 1a) Lines", "Sales projection / Scheduled based on T3"})
        EXPECT_TRUE(m.contains(QLatin1String(l))) << l << "\n" << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("Wk 10"))) << m.toStdString();
}

// Another factory, or a team chosen: nothing printed, nothing said, and no
// work rows written.
TEST_F(CompSumPrint, TeamDependentQuietCases)
{
    Tfrmnewcap_com* f = openForm();
    const int before[3] = {rows("tbl_cap_oafty_custseq_tmp"), rows("tbl_cap_oafty_tmp02"), rows("tbl_cap_oafty_tmp02_s")};
    MessageService::clear();
    for (const auto& [fty, team] : {std::pair{"KB", ""}, std::pair{"SL", "A"}}) {
        options(f, QLatin1String(fty), QLatin1String(team), 10, 10);
        press(formCtl<QPushButton>(f, "BitBtn3"));
        EXPECT_TRUE(Report::redirectedFiles().isEmpty()) << fty << team;
    }
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(rows("tbl_cap_oafty_custseq_tmp"), before[0]);
    EXPECT_EQ(rows("tbl_cap_oafty_tmp02"), before[1]);
    EXPECT_EQ(rows("tbl_cap_oafty_tmp02_s"), before[2]);
    // a period without rows: no preview either
    options(f, QStringLiteral("SL"), QString(), 30, 10);
    press(formCtl<QPushButton>(f, "BitBtn3"));
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

// The factory print: SL and KB blocks whatever factory and team are chosen,
// FJ not counted; the month builds by format, the title naming the format.
TEST_F(CompSumPrint, FactoryDependent)
{
    Tfrmnewcap_com* f = openForm();
    options(f, QStringLiteral("FJ"), QStringLiteral("B"), 10, 10);
    format(f, 1);
    MessageService::clear();
    press(formCtl<QPushButton>(f, "BitBtn6"));
    ASSERT_EQ(Report::redirectedFiles().size(), 1) << MessageService::last().text.toStdString();
    const QString t = squeezed();
    const char* lines[] = {
        "Capacity Planning - Comparison 2 \\(RWO Ex-fty\\) \\[Factory dependent\\]",
        "Year \\d{4} Week from 10 to 10",
        "Week/Content All Factories SL Factory KB Factory",
        "1b\\) Capacity 500 500 0 1000 500 300 0 800 80\\.00 0 200 0 200 20\\.00 ",
        "2a\\) Sales Proj 700 700 0 1400 700 300 0 1000 71\\.43 0 400 0 400 28\\.57 ",
    };
    for (const char* l : lines)
        EXPECT_TRUE(t.contains(QRegularExpression(QLatin1String(l)))) << l << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Factory FJ"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("TEAM"))) << t.toStdString();

    struct Case {
        int format;
        const char* title;
    } cases[] = {{0, "Comparison 1 (WO Ex-fty) [Factory dependent]"}, {1, "Comparison 2 (RWO Ex-fty) [Factory dependent]"},
                 {2, "Comparison 3 (T3) [Factory dependent]"}};
    for (const Case& c : cases) {
        options(f, QStringLiteral("SL"), QString(), 3, 3, false);
        format(f, c.format);
        const int n = int(Report::redirectedFiles().size());
        press(formCtl<QPushButton>(f, "BitBtn6"));
        ASSERT_EQ(Report::redirectedFiles().size(), n + 1);
        const QString m = squeezed();
        EXPECT_TRUE(m.contains(QLatin1String(c.title))) << c.title << "\n" << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("Month from 3 to 3"))) << m.toStdString();
        EXPECT_TRUE(m.contains(QRegularExpression(QStringLiteral("2a\\) Sales Proj 700 700 0 1400 ")))) << m.toStdString();
    }
    UiTestUtil::screenshot(f, QStringLiteral("compsum_factory_form"));
}

// Band rules on rows of a run: pink cells on rows 2, 6 and 10, the pink
// period cell on row 1 of a summary period, the cyan frame of the overload,
// formats and colours by row.
TEST_F(CompSumPrint, BandRules)
{
    const QDateTime tm(QDate(2030, 3, 1), QTime(9, 0));
    struct Row {
        int wk, seq;
        double ttl;
    } rowsIn[] = {{10, 1, 3}, {10, 2, 0}, {10, 3, 0.5}, {10, 6, 1000}, {10, 10, 5}, {10, 17, 100}, {10, 18, 95},
                  {10, 19, 110}, {10, 20, 90}, {10, 21, 111}, {98, 1, 3}, {98, 2, 2000}, {98, 6, 1000}};
    for (const Row& r : rowsIn)
        RunSql("insert into tbl_cap_oafty_tmp02_s (tm, yr, wk, seq, ttl, t01, b04) values (:x1, 2030, :x2, :x3, :x4, :x4, 12.5)",
               {tm, r.wk, r.seq, r.ttl});
    Tfrmnewcap_sum* f = CreateForm(frmnewcap_sum, FormOwner::None, ShowAs::None);
    ASSERT_TRUE(f->openRun(tm));
    const auto c = [f](const char* name) { return f->ppReport1->Component<ReportComponent>(QLatin1String(name)); };
    const auto text = [f](const char* name) { return f->ppReport1->Component<ReportDBText>(QLatin1String(name)); };
    struct Expect {
        int wk, seq;
        bool pink, period, cyan;
        const char* format;
        const char* pctFormat;
        QColor colour;
    } expect[] = {
        {10, 1, false, false, false, "#0", "0.00", Qt::black},
        {10, 2, true, false, true, "#0", "0.00", Qt::black},
        {10, 3, false, false, false, "0.00", "'n.a.'", Qt::black},
        {10, 6, true, false, true, "#0", "0.00", Qt::black},
        {10, 10, true, false, false, "#0", "0.00", Qt::black},
        {10, 17, false, false, false, "0.00", "'n.a.'", Qt::blue},
        {10, 18, false, false, false, "0.00", "'n.a.'", QColor(0, 128, 0)},
        {10, 19, false, false, false, "0.00", "'n.a.'", QColor(0, 128, 0)},
        {10, 20, false, false, false, "0.00", "'n.a.'", Qt::red},
        {10, 21, false, false, false, "0.00", "'n.a.'", Qt::red},
        {98, 1, false, true, false, "#0", "0.00", Qt::black},
        {98, 2, true, false, false, "#0", "0.00", Qt::black},
        {98, 6, true, false, false, "#0", "0.00", Qt::black},
    };
    int i = 0;
    for (f->Query4->First(); !f->Query4->Eof(); f->Query4->Next(), ++i) {
        ASSERT_LT(i, int(std::size(expect)));
        const Expect& e = expect[i];
        ASSERT_EQ(f->Query4->FieldByName(QStringLiteral("seq"))->AsInteger(), e.seq);
        f->ppDetailBand3BeforePrint();
        const QString at = QStringLiteral("wk %1 seq %2").arg(e.wk).arg(e.seq);
        EXPECT_EQ(c("pst01")->Visible, e.pink) << at.toStdString();
        EXPECT_EQ(c("spt01")->Visible, e.pink) << at.toStdString();
        EXPECT_EQ(c("spa01")->Visible, e.period) << at.toStdString();
        EXPECT_FALSE(c("sp101")->Visible);
        EXPECT_EQ(c("pst02")->Visible, e.cyan) << at.toStdString();
        EXPECT_EQ(c("spt02")->Visible, e.cyan) << at.toStdString();
        for (const char* n : {"t004", "ax004", "ax009", "ax014"}) {
            EXPECT_EQ(text(n)->DisplayFormat, QLatin1String(e.format)) << n << " " << at.toStdString();
            if (QByteArray(n) != "ax009" && QByteArray(n) != "ax014") {
                EXPECT_EQ(text(n)->FontColor, e.colour) << n << " " << at.toStdString();
            }
        }
        for (const char* n : {"ax005", "ax010", "ax015"})
            EXPECT_EQ(text(n)->DisplayFormat, QLatin1String(e.pctFormat)) << n << " " << at.toStdString();
    }
    EXPECT_EQ(i, int(std::size(expect)));
}

// Closing the comparison form lets the team summary form go: the next print
// makes a new one.
TEST_F(CompSumPrint, ReleasedWithTheComparisonForm)
{
    Tfrmnewcap_com* f = openForm();
    options(f, QStringLiteral("SL"), QString(), 10, 10);
    press(formCtl<QPushButton>(f, "BitBtn3"));
    ASSERT_TRUE(frmnewcap_sum.isOpen());
    EXPECT_FALSE(frmnewcap_sum->isVisible());
    f->close();
    settle();
    EXPECT_FALSE(frmnewcap_sum.isOpen());
}
