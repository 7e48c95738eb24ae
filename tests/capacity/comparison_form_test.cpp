// The comparison reports form driven as a user does: options typed, formats
// and buttons clicked, the prints read back from their PDF files; the layouts
// by factory and team; the customer sequence window.
#include "tests/capacity/comparison_fixture.h"

#include "platform/ui/messages.h"

#include <QMenu>

class ComparisonForm : public ComparisonTest {
protected:
    int dataYear() const override { return QDate::currentDate().year() + 1; }
};

namespace {

// Customers of a plant and team with one loaded line and a projection each.
void customers(const char* plant, const char* team, int n, const char* prefix, int from = 1)
{
    for (int i = from; i < from + n; ++i) {
        const QString c = QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i, 2, 10, QLatin1Char('0'));
        ComparisonTest::seq(plant, team, c, i);
        ComparisonTest::fty(QStringLiteral("T%1").arg(c).toLatin1().constData(), plant, c, "B", 10, 10, 100 * i, 0.5);
        ComparisonTest::oa(plant, c, 10, 50 * i, 0, 30, 0);
    }
}
} // namespace

// ZQ, weeks 10 to 10, Comparison 1: every figure of the fixture in its column
// and the totals over both customers; the difference rows left out; a factory
// other than SL, KB and FJ prints in the sixteen-customer layout.
TEST_F(ComparisonForm, CustomerDependentPrint)
{
    Tfrmnewcap_com* f = openForm();
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox1")->currentText(), QStringLiteral("SL"));
    options(f, QStringLiteral("ZQ"), QString(), 10, 10);
    press(formCtl<QPushButton>(f, "BitBtn1"));
    const QString t = squeezed();
    EXPECT_TRUE(t.contains(QStringLiteral("Capacity Planning - Comparison 1 (WO Ex-fty) [Customer dependent]"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Factory ZQ"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Week from 10 to 10"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("All Divisions"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("ZQA1 ZQB2")))) << t.toStdString();
    // totals block (B, K, U, Total), then ZQA1 and ZQB2 with their shares
    const char* lines[] = {
        "1a\\) Lines 2 1 0 3 1 1 0 2 66\\.67 1 0 0 1 33\\.33",
        "1b\\) Capacity 1400 600 0 2000 1000 600 0 1600 80\\.00 400 0 0 400 20\\.00",
        "1c\\) SAH/pc 0\\.51 0\\.25 0\\.00 0\\.43 0\\.50 0\\.25 0\\.00 0\\.41 n\\.a\\. 0\\.52 0\\.00 0\\.00 0\\.52 n\\.a\\.",
        "1d\\) Capacity SAH 708 150 0 858 500 150 0 650 75\\.76 208 0 0 208 24\\.24",
        "1e\\) Workforce 40 20 0 60 30 20 0 50 83\\.33 10 0 0 10 16\\.67",
        "2a\\) Sales Proj 1700 500 0 2200 1200 500 0 1700 77\\.27 500 0 0 500 22\\.73",
        "2b\\) Proj SAH 850 125 0 975 600 125 0 725 74\\.36 250 0 0 250 25\\.64",
        "2c\\) Proj - Cap 300 -100 0 200 200 -100 0 100",
        "% 2a\\) / 1b\\) 121\\.43 83\\.33 0\\.00 110\\.00 120\\.00 83\\.33 0\\.00 106\\.25 n\\.a\\. 125\\.00",
    };
    for (const char* l : lines)
        EXPECT_TRUE(t.contains(QRegularExpression(QLatin1String(l)))) << l << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral(" Diff "))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("3b) WO Ex-fty"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("# of cust: 2 # of line: 3"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Additional Information:- # of Cust: 2 # of Line: 3"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Sales projection / Scheduled based on Ex-fty"))) << t.toStdString();
    // the total period shades its label; the period prints once
    EXPECT_TRUE(t.contains(QStringLiteral("Total Capacity 1a) Lines"))) << t.toStdString();
    EXPECT_EQ(formCtl<QLabel>(f, "Label6")->text(), QStringLiteral("A"));
    UiTestUtil::screenshot(f, QStringLiteral("comparison_form"));
}

// The layouts by factory and team: which customer columns each section shows.
TEST_F(ComparisonForm, Layouts)
{
    customers("SL", "B", 2, "SB");
    customers("KB", "A", 3, "KA");
    customers("SL", "A", 7, "SA");
    customers("FJ", "A", 7, "FA");
    customers("SL", "C", 9, "SC", 8);   // SL with no team: sixteen of the 18 customers
    struct Case {
        const char* fty;
        const char* team;
        std::vector<std::vector<QString>> sections;   // shown slot captions per printed section
    };
    const std::vector<Case> cases = {
        {"SL", "B", {{"SB01", "SB02"}}},
        {"KB", "", {{"KA01", "KA02"}, {"KA03"}}},
        {"SL", "A", {{"SA01", "SA02", "SA03", "SA04"}, {"SA05", "SA06", "SA07"}}},
        {"FJ", "", {{"FA01"}, {"FA02", "FA03"}, {"FA04", "FA05", "FA06", "FA07"}}},
        {"SL", "", {{"SA01", "SB01", "SA02", "SB02"}, {"SA03", "SA04"}, {"SA05", "SA06"},
                    {"SA07", "SC08", "SC09", "SC10"}, {"SC11", "SC12", "SC13", "SC14"}}},
    };
    Tfrmnewcap_com* f = openForm();
    for (const Case& c : cases) {
        Report::clearRedirectedFiles();
        options(f, QLatin1String(c.fty), QLatin1String(c.team), 10, 10);
        press(formCtl<QPushButton>(f, "BitBtn1"));
        const QString t = squeezed();
        for (size_t s = 0; s < 5; ++s) {
            const bool printed = s < c.sections.size();
            const ComparisonSection& sec = f->sections[s];
            bool chained = true;
            for (size_t j = 0; j < s; ++j)
                chained = chained && f->sections[j].summary->Visible && f->sections[j].next->Visible;
            EXPECT_EQ(chained, printed) << c.fty << c.team << " section " << s + 1;
            if (!printed)
                continue;
            std::vector<QString> shown;
            for (int k = 0; k < 4; ++k)
                if (sec.cells[k][0]->Visible)
                    shown.push_back(sec.captions[k]->Caption);
            EXPECT_EQ(shown, c.sections[s]) << c.fty << c.team << " section " << s + 1;
            for (const QString& code : c.sections[s])
                EXPECT_TRUE(t.contains(code)) << code.toStdString();
        }
        if (QLatin1String(c.team) == QLatin1String("B")) {
            EXPECT_TRUE(t.contains(QStringLiteral("Division B"))) << t.toStdString();
        }
        if (QLatin1String(c.fty) == QLatin1String("KB")) {
            EXPECT_TRUE(t.contains(QStringLiteral("All Divisions")));
        }
    }
    EXPECT_FALSE(squeezed().contains(QStringLiteral("SC15")));   // columns 17 and 18 print nowhere

    // SL team C with three customers: section 1 shows them, section 2 (no
    // fifth customer) does not print.
    RunSql("delete from tbl_cap_oafty_custseq where tplant = 'SL' and grp = 'C' and seq > 10");
    Report::clearRedirectedFiles();
    options(f, QStringLiteral("SL"), QStringLiteral("C"), 10, 10);
    press(formCtl<QPushButton>(f, "BitBtn1"));
    std::vector<QString> shown;
    for (int k = 0; k < 4; ++k)
        if (f->sections[0].cells[k][0]->Visible)
            shown.push_back(f->sections[0].captions[k]->Caption);
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("SC08"), QStringLiteral("SC09"), QStringLiteral("SC10")}));
    EXPECT_FALSE(f->sections[0].next->Visible);
    const QString t = squeezed();
    EXPECT_TRUE(t.contains(QStringLiteral("Division C"))) << t.toStdString();
}

// Comparison 3: rows 16 and 19 left out, row 18 relabelled, the T3 note;
// the tracking print shows rows 9 to 19 and no additional information; the
// next customer-dependent print shows it again.
TEST_F(ComparisonForm, Comparison3AndTracking)
{
    Tfrmnewcap_com* f = openForm();
    options(f, QStringLiteral("ZQ"), QString(), 10, 10);
    format(f, 2);
    EXPECT_EQ(formCtl<QPushButton>(f, "BitBtn5")->text(), QStringLiteral("Tracking SO issue and RWO cfmd processing performance"));
    press(formCtl<QPushButton>(f, "BitBtn1"));
    QString t = squeezed();
    EXPECT_TRUE(t.contains(QStringLiteral("Comparison 3 (T3 Date) [Customer dependent]"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("3b) Curr T3"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("3e) Stock-in"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral(" Diff "))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Sales projection / Scheduled based on T3"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Scheduled based on Ex-fty"))) << t.toStdString();

    Report::clearRedirectedFiles();
    press(formCtl<QPushButton>(f, "BitBtn5"));
    t = squeezed();
    EXPECT_TRUE(t.contains(QStringLiteral("Tracking SO issue and WO cfmd processing performance (T3 Date)"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Diff -1700 -500 0 -2200 -1200 -500 0 -1700")))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("3b) Curr T3"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("1b) Capacity"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Additional Information"))) << t.toStdString();
    EXPECT_EQ(formCtl<QLabel>(f, "Label6")->text(), QStringLiteral("B"));

    Report::clearRedirectedFiles();
    format(f, 0);
    EXPECT_EQ(formCtl<QPushButton>(f, "BitBtn5")->text(), QStringLiteral("Tracking SO issue and WO cfmd processing performance"));
    press(formCtl<QPushButton>(f, "BitBtn1"));
    EXPECT_TRUE(squeezed().contains(QStringLiteral("Additional Information")));
}

// Months: Comparison 2, months 3 to 3; the captions say "Month".
TEST_F(ComparisonForm, MonthRange)
{
    Tfrmnewcap_com* f = openForm();
    options(f, QStringLiteral("ZQ"), QString(), 3, 3, false);
    EXPECT_TRUE(formCtl<QRadioButton>(f, "opt2")->isChecked());
    format(f, 1);
    press(formCtl<QPushButton>(f, "BitBtn1"));
    const QString t = squeezed();
    EXPECT_TRUE(t.contains(QStringLiteral("Comparison 2 (RWO Ex-fty)"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Month from 3 to 3"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Mar Capacity 1a) Lines"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("3b) RWO Ex-fty"))) << t.toStdString();
}

// Nothing to print: no preview, no message. The year spin runs to next year;
// the hidden group switch answers its shortcuts; the pop-up's checks open.
TEST_F(ComparisonForm, QuietCasesAndControls)
{
    Tfrmnewcap_com* f = openForm();
    options(f, QStringLiteral("ZQ"), QString(), 30, 10);
    MessageService::clear();
    press(formCtl<QPushButton>(f, "BitBtn1"));
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    EXPECT_EQ(MessageService::count(), 0);

    // Factory and team go to the builds' arguments of ten characters: typing
    // stops there, and the build runs (no rows, no error).
    options(f, QStringLiteral("ZQ123456789XYZ"), QStringLiteral("ABCDEFGHIJKLM"), 10, 10);
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox1")->currentText(), QStringLiteral("ZQ12345678"));
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox2")->currentText(), QStringLiteral("ABCDEFGHIJ"));
    MessageService::clear();
    press(formCtl<QPushButton>(f, "BitBtn1"));
    EXPECT_EQ(MessageService::count(), 0);

    const int next = QDate::currentDate().year() + 1;
    SpinEdit* yr = formCtl<SpinEdit>(f, "SpinEdit1");
    const std::pair<int, int> typed[] = {{2007, 2008}, {next, next}, {2010, 2010}};
    for (const auto& [value, kept] : typed) {
        typeNumber(yr, value);
        EXPECT_EQ(yr->Value(), kept) << value;
    }
    yr->setValue2(2031);   // as an opener would set it
    EXPECT_EQ(yr->Value(), next);

    f->activateWindow();
    QTest::keyClick(f, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
    settle();
    EXPECT_TRUE(formCtl<QCheckBox>(f, "chk1")->isChecked());
    QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    settle();
    EXPECT_FALSE(formCtl<QCheckBox>(f, "chk1")->isChecked());

    const QList<QAction*> items = f->PopupMenu1->actions();
    ASSERT_EQ(items.size(), 3);
    MessageService::clear();
    items[1]->trigger();
    settle();
    EXPECT_EQ(MessageService::count(), 0);
    QWidget* check = QApplication::activeWindow();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->windowTitle(), QStringLiteral("Check SO Issue Vs RWO cfmd Proccessing Performance Difference"));
}

TEST(ComparisonColours, PercentColour)
{
    const std::pair<double, QColor> cases[] = {{100, Qt::blue},        {90, Qt::red},   {90.01, QColor(0, 128, 0)},
                                               {110, QColor(0, 128, 0)}, {110.01, Qt::red}, {-5, Qt::red}};
    for (const auto& [v, c] : cases)
        EXPECT_EQ(ComparisonPercentColour(v), c) << v;
}

// The sequence window: only the sequence is editable; a change is saved when
// the row is left; the save touches the posted row only, not the same
// customer code under another factory or team.
TEST_F(ComparisonForm, CustomerSequence)
{
    seq("ZR", "A", QStringLiteral("ZQA1"), 7);
    seq("ZQ", "B", QStringLiteral("ZQA1"), 8);
    Tfrmnewcap_com* f = openForm();
    press(formCtl<QPushButton>(f, "BitBtn2"));
    auto* c = openedForm<Tfrmnewcap_cust>("Tfrmnewcap_cust");
    ASSERT_NE(c, nullptr);
    DataGrid* g = formCtl<DataGrid>(c, "DBGridEh1");
    EXPECT_FALSE(g->allowInsert());
    ClientDataSet* q = c->Query1;
    ASSERT_TRUE(q->Locate(QStringLiteral("TPLANT;GRP;CUST"), QVariantList{QStringLiteral("ZQ"), QStringLiteral("A"), QStringLiteral("ZQA1")}));
    const int row = q->RecNo() - 1;
    const int seqCol = g->model()->columnCount() - 1;
    g->setFocus();
    g->setCurrentIndex(g->model()->index(row, seqCol));
    QTest::keyClick(g, Qt::Key_F2);
    settle();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("42"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    QTest::keyClick(g, row + 1 < q->RecordCount() ? Qt::Key_Down : Qt::Key_Up);
    settle();
    const auto seqOf = [](const char* plant, const char* grp) {
        return SqlValue(QStringLiteral("select seq from tbl_cap_oafty_custseq where cust = 'ZQA1' and tplant = :x1 and grp = :x2"),
                        {QLatin1String(plant), QLatin1String(grp)});
    };
    EXPECT_EQ(seqOf("ZQ", "A").toInt(), 42);
    EXPECT_EQ(seqOf("ZR", "A").toInt(), 7);
    EXPECT_EQ(seqOf("ZQ", "B").toInt(), 8);
    // the team and customer cannot be edited
    g->setCurrentIndex(g->model()->index(row, 0));
    QTest::keyClicks(g, QStringLiteral("X"));
    settle();
    EXPECT_EQ(SqlValue("select count(*) from tbl_cap_oafty_custseq where grp = 'X' or cust starting with 'X'").toInt(), 0);
    // a cleared number posted with Save stores 0
    ASSERT_TRUE(q->Locate(QStringLiteral("TPLANT;GRP;CUST"), QVariantList{QStringLiteral("ZQ"), QStringLiteral("A"), QStringLiteral("ZQA1")}));
    q->Edit();
    q->FieldByName(QStringLiteral("SEQ"))->Clear();
    press(formCtl<QPushButton>(c, "BitBtn1"));
    EXPECT_EQ(seqOf("ZQ", "A").toInt(), 0);
    EXPECT_FALSE(seqOf("ZQ", "A").isNull());
    EXPECT_EQ(seqOf("ZR", "A").toInt(), 7);
    UiTestUtil::screenshot(c, QStringLiteral("comparison_sequence"));
}

// Each format, period kind and filter reaches its build: the title and the
// period captions of the print and the capacity total of the run (an empty
// factory takes every plant: ZR's 9,000 count then; March holds weeks 10 and 11).
TEST_F(ComparisonForm, OptionsReachTheirBuilds)
{
    struct Case {
        const char* fty;
        const char* team;
        int format;
        bool weeks;
        bool tracking;
        const char* title;
        const char* line;
    };
    const Case cases[] = {
        {"", "", 0, false, false, "Comparison 1 (WO Ex-fty) [Customer dependent]", "1b\\) Capacity 19400 600 0 20000"},
        {"", "A", 1, true, false, "Comparison 2 (RWO Ex-fty) [Customer dependent]", "1b\\) Capacity 10400 600 0 11000"},
        {"ZQ", "", 2, false, false, "Comparison 3 (T3 Date) [Customer dependent]", "1b\\) Capacity 10400 600 0 11000"},
        {"ZQ", "", 0, true, true, "Tracking SO issue and WO cfmd processing performance (WO Ex-fty)", "3b\\) WO Ex-fty 0 0 0 0"},
    };
    Tfrmnewcap_com* f = openForm();
    for (const Case& c : cases) {
        Report::clearRedirectedFiles();
        options(f, QLatin1String(c.fty), QLatin1String(c.team), c.weeks ? 10 : 3, c.weeks ? 10 : 3, c.weeks);
        format(f, c.format);
        press(formCtl<QPushButton>(f, c.tracking ? "BitBtn5" : "BitBtn1"));
        const QString t = squeezed();
        EXPECT_TRUE(t.contains(QLatin1String(c.title))) << c.title << "\n" << t.toStdString();
        EXPECT_TRUE(t.contains(c.weeks ? QStringLiteral("Week from 10 to 10") : QStringLiteral("Month from 3 to 3"))) << c.title;
        EXPECT_TRUE(t.contains(QRegularExpression(QLatin1String(c.line)))) << c.line << "\n" << t.toStdString();
    }
}
