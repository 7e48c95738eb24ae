// The simple version's quarter labels and row formats, and the form opened
// from the hub and previewed as a user does.
#include "app/capacity/capacityopen.h"
#include "capacity/capacityforms.h"
#include "capacity/compsum/Tfrmnewcap_simpleversion.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"
#include "tests/common/reportformtest.h"

#include <QComboBox>
#include <QTest>

namespace {

// Quarter names of the columns of a period of n months starting in month m.
std::array<QString, 12> quarterNames(int m, int n)
{
    std::array<QString, 12> q;
    for (int k = 0; k < n && k < 12; ++k) {
        const int mm = (m - 1 + k) % 12 + 1;
        q[size_t(k)] = QStringLiteral("%1 Q%2").arg(2031 + (m - 1 + k) / 12).arg((mm - 1) / 3 + 1);
    }
    return q;
}

TEST(CompSumSimpleVersionRules, QuarterLabels)
{
    const struct {
        int start, months;
        std::vector<int> labels;  // columns with a label (1-based)
        std::vector<int> lines;   // lines after these columns
    } cases[] = {
        {4, 12, {2, 5, 8, 11}, {3, 6, 9}},          // a quarter's first month
        {3, 12, {1, 3, 6, 9, 11}, {1, 4, 7, 10}},   // its last month
        {2, 5, {1, 4}, {2, 5, 6}},                  // its second month, five months
        {2, 12, {1, 4, 7, 10, 12}, {2, 5, 8, 11}},  // its second month, a year
        {4, 1, {1}, {1, 2}},                        // one month (as the hubs preset it)
        {4, 4, {2, 4}, {3, 4}},                     // case A stops after a short block
    };
    for (const auto& c : cases) {
        const auto q = quarterNames(c.start, c.months);
        const auto r = Tfrmnewcap_simpleversion::quarterLayout(q);
        std::vector<int> labels, lines;
        for (int k = 1; k <= 12; ++k)
            if (!r.labels[size_t(k - 1)].isEmpty()) {
                labels.push_back(k);
                EXPECT_EQ(r.labels[size_t(k - 1)], q[size_t(k - 1)]);
            }
        for (int k = 1; k <= 11; ++k)
            if (r.lines[size_t(k - 1)])
                lines.push_back(k);
        EXPECT_EQ(labels, c.labels) << "start " << c.start << " months " << c.months;
        EXPECT_EQ(lines, c.lines) << "start " << c.start << " months " << c.months;
    }
}

TEST(CompSumSimpleVersionRules, RowFormats)
{
    const struct {
        int seq, seq1;
        const char* pattern;
    } cases[] = {{2, 31, "#0%"}, {2, 11, "#0%"}, {2, 97, "#0%"}, {2, 12, "#0"}, {3, 2, "#0"},
                 {4, 2, "#0%"},  {5, 5, "#0%"},  {4, 3, "#0"},   {1, 3, "#0"}};
    for (const auto& c : cases)
        EXPECT_EQ(Tfrmnewcap_simpleversion::rowFormat(c.seq, c.seq1), QLatin1String(c.pattern)) << c.seq << "/" << c.seq1;
    // the stored value is printed, not multiplied
    EXPECT_EQ(FormatFloat(QStringLiteral("#0%"), 52), QStringLiteral("52%"));
}

class CompSumSimpleVersionForm : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerCapacityForms();
        const QDate today = QDate::currentDate();
        RunSql("delete from tbl_cap_ftyelements where yr = :x1 and seq = 999", {today.year()});
        RunSql("delete from tbl_cap_oa_proj where yr = :x1", {today.year()});
        for (const auto& [plant, v] : {std::pair{"SL", 40740}, {"KB", 1000}})
            RunSql(QStringLiteral("insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1, m%1) values (:x1, :x2, 999, 'x', 100, :x3)")
                       .arg(today.month()),
                   {QLatin1String(plant), today.year(), v});
        RunSql("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, w1, sah0, sahp) values ('SL', :x1, :x2, 'SLA1', 'B', 1, 500, 0.4, 5)",
               {today.year(), today.month()});
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

// Opened from the hub's opener on this month, the factory chosen by key and
// previewed: the month's title and quarter, SL's capacity alone (KB's not
// summed), the customer's rows under the group caption.
TEST_F(CompSumSimpleVersionForm, PreviewOneMonth)
{
    auto* f = static_cast<Tfrmnewcap_simpleversion*>(OpenCapacitySimpleVersion());
    ASSERT_NE(f, nullptr);
    settle();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(formCtl<SpinEdit>(f, "sEdit1")->Value(), today.year());
    EXPECT_EQ(formCtl<SpinEdit>(f, "sEdit4")->Value(), today.month());
    QComboBox* cb = formCtl<QComboBox>(f, "Combobox1");
    ASSERT_EQ(cb->currentText(), QStringLiteral("ALL"));
    cb->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(cb, Qt::Key_Up);
    settle();
    ASSERT_EQ(cb->currentText(), QStringLiteral("SL"));
    click(f, "BitBtn1");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString pdf = lastPdfText().simplified();
    const QString month = QStringLiteral("%1-%2").arg(today.year()).arg(today.month(), 2, 10, QLatin1Char('0'));
    const QString quarter = QStringLiteral("%1 Q%2").arg(today.year()).arg((today.month() - 1) / 3 + 1);
    for (const QString& s : {QStringLiteral("Factory Capacity vs Sales Projection including aT3 adjustment"),
                             QStringLiteral("FINANCIAL QUARTER"), QStringLiteral("MONTH"), month, quarter,
                             QStringLiteral("Capacity SAH 40740"), QStringLiteral("Sales Projection All Customers"),
                             QStringLiteral("Projection Pcs SLA1 500%"), QStringLiteral("Projection SAH SLA1 210%")})
        EXPECT_TRUE(pdf.contains(s)) << s.toStdString() << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("41740"))) << pdf.toStdString();
    UiTestUtil::screenshot(f, QStringLiteral("compsum_simpleversion_form"));

    // The years run to next year, no further (the old form stopped at 2020).
    SpinEdit* y2 = formCtl<SpinEdit>(f, "sEdit3");
    y2->setFocus();
    y2->selectAll();
    QTest::keyClicks(y2, QString::number(today.year() + 1));
    QTest::keyClick(y2, Qt::Key_Up);
    QTest::keyClick(y2, Qt::Key_Return);
    settle();
    EXPECT_EQ(y2->Value(), today.year() + 1);
}

} // namespace
