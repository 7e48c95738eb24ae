// Planning SAH against actual SAH on the server: the run of a plant, year
// and option in tbl_cap_newformat and its month summary; rows of another
// plant, year, a row not selected and a row without SAH do not count.
#include "tests/common/testdb.h"

class CompSumNewFormat : public DbTest {
protected:
    static constexpr int kYear = 2031;
    void SetUp() override
    {
        DbTest::SetUp();
        // plant, year, month, customer, product, sel, w1..w4, sah0, sahp
        proj("ZQ", kYear, 3, "ZQA1", "B", 1, {100, 200, 150, 50}, 0.4, 5);
        proj("ZQ", kYear, 3, "ZQB2", "K", 0, {900, 0, 0, 0}, 0.4, 5);      // not selected
        proj("ZQ", kYear, 3, "ZQC3", "B", 1, {900, 0, 0, 0}, QVariant(), 5);   // no SAH
        proj("ZR", kYear, 3, "ZQA1", "B", 1, {700, 0, 0, 0}, 1, 0);        // another plant
        proj("ZQ", kYear + 1, 3, "ZQA1", "B", 1, {700, 0, 0, 0}, 1, 0);    // another year
        proj("ZR", kYear, 4, "ZRK1", "K", 1, {100, 0, 0, 0}, 0.5, 0);
        // option 5: March capacity (e100) 40,740; option 6 not asked
        RunSql("insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1, m3) values ('ZQ', :x1, 5, 'Execution', 100, 40740)", {kYear});
        RunSql("insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1, m3) values ('ZQ', :x1, 6, 'Other', 100, 99999)", {kYear});
        // May ledger: 10 pieces at 0.5 on a ZQ line, 20 at 0.5 on a line without a plant (counted under ALL only)
        for (const auto& [seq, plant, jno, qty] : {std::tuple{1, QVariant(QStringLiteral("ZQ")), "ZQA1-01", 10},
                                                   std::tuple{2, QVariant(QMetaType(QMetaType::QString)), "ZQN1-01", 20}})
            RunSql("insert into line_shjs (pline, seq, dseq, tplant, dt1, flag, diff_sp, tmu, j_no, flag6) "
                   "values ('TZQ01', :x1, 1, :x2, :x3, '0', :x4, 0.5, :x5, 'B')",
                   {seq, plant, QDate(kYear, 5, 10), qty, QLatin1String(jno)});
    }
    static void proj(const char* plant, int yr, int m, const char* cust, const char* f6, int sel, std::array<int, 4> w,
                     const QVariant& sah0, double sahp)
    {
        RunSql("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, w1, w2, w3, w4, w5, w6, sah, sah0, sahp) "
               "values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, 0, 0, 0.42, :x11, :x12)",
               {QLatin1String(plant), yr, m, QLatin1String(cust), QLatin1String(f6), sel, w[0], w[1], w[2], w[3],
                sah0.isValid() ? sah0 : QVariant(QMetaType(QMetaType::Double)), sahp});
    }
    static QDateTime run(const char* plant, int yr, int opt)
    {
        static int n = 0;
        const QDateTime tm = QDateTime(QDate(2030, 1, 1), QTime(8, 0)).addSecs(++n);
        RunSql("execute procedure sp_cap_gen_newformat_new(:x1, :x2, :x3, :x4)", {tm, QLatin1String(plant), yr, opt});
        return tm;
    }
    static double cell(const QDateTime& tm, int seq, int seq2, const char* col)
    {
        return SqlValue(QStringLiteral("select %1 from tbl_cap_newformat where tm = :x1 and seq = :x2 and seq2 = :x3").arg(QLatin1String(col)),
                        {tm, seq, seq2}).toDouble();
    }
    static double sum1(const QDateTime& tm, int seq, int seq1, const char* col)
    {
        return SqlValue(QStringLiteral("select %1 from tbl_cap_newformat_sum1 where tm = :x1 and seq = :x2 and seq1 = :x3").arg(QLatin1String(col)),
                        {tm, seq, seq1}).toDouble();
    }
};

TEST_F(CompSumNewFormat, PlanningAgainstCapacity)
{
    const QDateTime tm = run("ZQ", kYear, 5);
    const struct {
        int seq, seq2;
        const char* col;
        double v;
    } cells[] = {
        {1, 1, "m301", 210}, {1, 1, "ttl", 210}, {1, 999, "m301", 210}, {1, 999, "m401", 0},
        // ZQC3's pieces count, its SAH does not
        {5, 1, "m301", 1400}, {5, 2, "m301", 210}, {5, 3, "m301", 0}, {5, 4, "m301", 0},
        {6, 1, "m301", 500}, {6, 2, "m301", 210}, {6, 3, "m301", 0.42}, {6, 5, "m301", 900}, {6, 6, "m301", 0},
        {6, 999, "m301", 1400}, {8, 3, "m301", 40740}, {4, 3, "m301", 0.5155}, {4, 5, "m301", 0.15},
    };
    for (const auto& c : cells)
        EXPECT_NEAR(cell(tm, c.seq, c.seq2, c.col), c.v, 0.00005) << c.seq << "/" << c.seq2 << " " << c.col;
    // ZQB2 not selected; ZQC3 listed without SAH
    EXPECT_EQ(SqlValue("select list(x, ' ') from (select sdesc || '=' || cast(m301 as integer) x from tbl_cap_newformat "
                       "where tm = :x1 and seq = 1 order by seq2)",
                       {tm}).toString(), QStringLiteral("ZQA1=210 ZQC3=0 Planning SAH=210"));
    const struct {
        int seq, seq1;
        double v;
    } sums[] = {{1, 1, 210}, {3, 3, 40740}, {3, 4, 0.52}, {3, 1, -210}, {3, 2, 0}};
    for (const auto& s : sums)
        EXPECT_NEAR(sum1(tm, s.seq, s.seq1, "m3"), s.v, 0.005) << s.seq << "/" << s.seq1;
    EXPECT_NEAR(cell(tm, 2, 999, "m501"), 5, 0.005);
    // Every plant: ZR's rows join in; a run of the same stamp replaces its rows.
    const QDateTime all = run("ALL", kYear, 5);
    EXPECT_NEAR(cell(all, 1, 999, "m301"), 210 + 700, 0.005);
    EXPECT_NEAR(cell(all, 7, 999, "m401"), 100, 0.005);
    EXPECT_NEAR(cell(all, 2, 999, "m501"), 5 + 10, 0.005);
    RunSql("execute procedure sp_cap_gen_newformat_new(:x1, 'ZQ', :x2, 5)", {all, kYear});
    EXPECT_NEAR(cell(all, 1, 999, "m301"), 210, 0.005);
    EXPECT_EQ(SqlValue("select count(*) from tbl_cap_newformat_sum1 where tm = :x1", {all}).toInt(), 6);
}

// The report form, opened from the hub and previewed as a user does; driven
// hidden by the setup form's opener.
#include "app/capacity/capacityopen.h"
#include "capacity/capacityforms.h"
#include "capacity/compsum/Tfrmnewcap_newformats.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "tests/common/reportformtest.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

class CompSumNewFormatForm : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerCapacityForms();
        const int y = QDate::currentDate().year();
        RunSql("delete from tbl_cap_oa_proj");
        // SL: B 1000 pieces at SAH 0.5, K 400 at 0.25; KB: B 600 at 0.3 only
        for (const auto& [plant, cust, f6, qty, sah] :
             {std::tuple{"SL", "SLA1", "B", 1000, 0.5}, std::tuple{"SL", "SLA1", "K", 400, 0.25}, std::tuple{"KB", "KBA1", "B", 600, 0.3}})
            RunSql("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, w1, w2, w3, w4, w5, w6, sah, sah0, sahp) "
                   "values (:x1, :x2, 3, :x3, :x4, 1, :x5, 0, 0, 0, 0, 0, :x6, :x6, 0)",
                   {QLatin1String(plant), y, QLatin1String(cust), QLatin1String(f6), qty, sah});
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

TEST(CompSumNewFormatRules, FormatsByRow)
{
    const struct {
        int seq, seq2;
        const char* pattern;
        bool all;
    } cases[] = {{6, 3, "#0.0000", false}, {6, 5, "#0", false},   {6, 999, "#0", false},   {6, 2, "#0.00", false},
                 {6, 4, "#0.00", false},   {7, 73, "#0.00", false}, {7, 87, "#0.0000", false}, {1, 7, "#0", false},
                 {3, 6, "#0.00", true},    {4, 4, "#0.00%", false}, {4, 5, "#0.0000", false}, {5, 1, "#0", false},
                 {8, 2, "#0", false},      {9, 8, "#0", false},      {9, 9, "#0.00%", false}};
    for (const auto& c : cases) {
        const auto f = Tfrmnewcap_newformats::rowFormat(c.seq, c.seq2);
        ASSERT_TRUE(f.has_value()) << c.seq << "/" << c.seq2;
        EXPECT_EQ(f->pattern, QLatin1String(c.pattern)) << c.seq << "/" << c.seq2;
        EXPECT_EQ(f->allCells, c.all) << c.seq << "/" << c.seq2;
    }
    EXPECT_FALSE(Tfrmnewcap_newformats::rowFormat(9, 10).has_value());   // earlier formats stay
    EXPECT_FALSE(Tfrmnewcap_newformats::rowFormat(10, 1).has_value());
    EXPECT_EQ(FormatFloat(QStringLiteral("#0.00%"), 12.5), QStringLiteral("12.50%"));
}

// SL previewed, then KB: the summary's projection SAH follows the chosen
// factory and year (B 500 and K 100 for SL; B 180 for KB, whose K label
// keeps SL's figure as it has no K row).
TEST_F(CompSumNewFormatForm, PreviewByFactory)
{
    auto* f = static_cast<Tfrmnewcap_newformats*>(OpenCapacityNewFormats());
    ASSERT_NE(f, nullptr);
    settle();
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->Value(), QDate::currentDate().year());
    EXPECT_EQ(formCtl<QLabel>(f, "Label8")->text(), QStringLiteral("1"));
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox1")->currentText(), QStringLiteral("SL"));
    EXPECT_FALSE(formCtl<SpinEdit>(f, "SpinEdit2")->isEnabled());
    click(f, "BitBtn1");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString sl = lastPdfText().simplified();
    for (const char* l : {"Capacity Planning - Comparison between Planning SAH and Actual SAH", "(Summary by month)",
                          "Factory : SL", "(Calculation start on", "Summary by month :-", "Planning SAH"})
        EXPECT_TRUE(sl.contains(QLatin1String(l))) << l << "\n" << sl.toStdString();
    EXPECT_TRUE(sl.contains(QRegularExpression(QStringLiteral("Wk \\d+ - \\d+ \\(Mar\\)")))) << sl.toStdString();
    EXPECT_TRUE(sl.contains(QRegularExpression(QStringLiteral("SL/FJ Sales Projection 1000 400 500 100 ")))) << sl.toStdString();
    // Row totals print in their row's format: no raw figure, no word over another.
    EXPECT_FALSE(sl.contains(QRegularExpression(QStringLiteral("\\d\\.\\d{5,}")))) << sl.toStdString();
    EXPECT_EQ(pdftext::overprints(Report::redirectedFiles().last()), QStringList());
    UiTestUtil::screenshot(f, QStringLiteral("compsum_newformats_form"));

    QComboBox* cb = formCtl<QComboBox>(f, "ComboBox1");
    cb->setFocus();
    QTest::keyClick(cb, Qt::Key_Down);   // KB
    settle();
    ASSERT_EQ(cb->currentText(), QStringLiteral("KB"));
    click(f, "BitBtn1");
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    const QString kb = lastPdfText().simplified();
    EXPECT_TRUE(kb.contains(QStringLiteral("Factory : KB"))) << kb.toStdString();
    EXPECT_TRUE(kb.contains(QRegularExpression(QStringLiteral("SL/FJ Sales Projection 600 0 180 100 ")))) << kb.toStdString();
}

// Driven hidden: the year is pulled into the spin's range; an option text
// that is no number stops with the conversion error and writes nothing.
TEST_F(CompSumNewFormatForm, DrivenHidden)
{
    MessageService::clear();
    const int rowsBefore = SqlValue("select count(*) from tbl_cap_newformat").toInt();
    TForm* f = PreviewCapacityNewFormats(2040, QStringLiteral("x"));
    ASSERT_NE(f, nullptr);
    settle();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->Value(), QDate::currentDate().year() + 1);
    EXPECT_EQ(MessageService::last().text, QStringLiteral("'x' is not a valid integer value"));
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    EXPECT_EQ(SqlValue("select count(*) from tbl_cap_newformat").toInt(), rowsBefore);
}
