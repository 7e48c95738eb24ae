// The daily 850 GAI and workforce deployment report: Preview clicked on the
// form's rows of a past day, both sheets read back from their PDFs; nothing in
// the 915 mode; the English sheets reach the report form with the same labels;
// driven through the driver load after another day's load, the labels are the
// printed day's.
#include "tests/gai/gaifixture.h"

#include "tests/common/pdftext.h"

#include "achievement/gai/gaireport.h"
#include "platform/report/report.h"
#include "platform/ui/awaitedforms.h"

#include <QTemporaryDir>

namespace gai_report_tests {
using namespace gaitest;

// Stands in for the English report form: records the labels it holds when each sheet is printed.
class EnglishReportStandIn : public TForm {
    Q_OBJECT
public:
    explicit EnglishReportStandIn(QWidget* parent = nullptr) : TForm(parent) {}
    static inline QStringList printed;
    static inline QHash<QString, QString> labels;
    Q_INVOKABLE void printReport4() { record("ppReport4"); }
    Q_INVOKABLE void printReport5() { record("ppReport5"); }

private:
    void record(const char* report)
    {
        printed << QString::fromLatin1(report);
        for (const QByteArray& n : dynamicPropertyNames()) labels[QString::fromLatin1(n)] = property(n).toString();
    }
};
FormVar<EnglishReportStandIn> frmachieving_en;

class GaiReportTest : public GaiTest {
protected:
    void SetUp() override
    {
        GaiTest::SetUp();
        Report::setRedirectFolder(pdfs.path());
        Report::clearRedirectedFiles();
        EnglishReportStandIn::printed.clear();
        EnglishReportStandIn::labels.clear();
        line("A1", "SL", "AL1");
        line("A2", "SL", "AL1");
        addQn("A1", 1, 1000, 85, {}, 0, false, "STY1", "3");
        addQn("A2", 2, 1000, 85);
        // GAI 100 on 10 sections and 95.84 on 6: 98.44; workforce 20 + 21 arranged, 20 + 20.6 actual
        row("A1", 1, {{"csect_sp", 10}, {"dbl_sp", 100}, {"mwfsc", 20}, {"alrs", 20}, {"mwflbc", 0}, {"aqty_sp", 100},
                      {"prj1_sp", 100}, {"ppccfm", 1}, {"cfm1", 1}, {"cfm", 1}, {"marks_sp", "Speed up line A1"},
                      {"qnseq", "A1-1"}});
        row("A2", 2, {{"csect_sp", 6}, {"dbl_sp", 95.84}, {"mwfsc", 21}, {"alrs", 20.6}, {"mwflbc", -0.4},
                      {"aqty_sp", 95.84}, {"prj1_sp", 100}, {"ppccfm", 1}, {"cfm1", 0}, {"cfm", 0}});
        run("insert into tbl_wksremarks (dt1, tplant, tshop, spe, remarks) values (:x1, 'SL', 'AL1', 'SPE', "
            "'Two lines short of staff')", {kDay});
        run("execute procedure set_calendar('A1', :x1, :x1)", {kDay});
        run("update week52 set fsx = 'Material late' where line = 'A1' and date1 = :x1", {kDay});
        run("delete from tbl_merovan_gainotepad");
        run("insert into tbl_merovan_gainotepad (a32s1) values ('Behind notes of the day')");
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        GaiTest::TearDown();
    }
    // The form set and loaded as the report hubs drive it: selectors, then the driver load.
    static void drive(Tfrmachieving* f, const QDate& day = kDay)
    {
        f->ComboBox1->setEditText(QStringLiteral("SL"));
        f->opt1->setItemIndex(1);
        f->DateEdit1->setDate2(day);
        f->BitBtn8Click();
    }
    QStringList preview(Tfrmachieving* f)
    {
        QApplication::setActiveWindow(f->window());
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        UiTestUtil::flushEvents();
        QStringList texts;
        for (const QString& file : Report::redirectedFiles()) {
            pdftext::keepCopy(file);
            texts << pdftext::text(file).simplified();
        }
        return texts;
    }
    QTemporaryDir pdfs;
};

TEST_F(GaiReportTest, PrintsBothSheetsOfAPastDay)
{
    Tfrmachieving* f = open(true);
    drive(f);
    ASSERT_EQ(shown(f).size(), 2);
    const QStringList sheets = preview(f);
    ASSERT_EQ(sheets.size(), 2);
    const QString& main = sheets[0];
    for (const char* want : {"回顧達成結果", "主表 / Main Sheet", "第 10 週", "2026/03/03", "98.44", "41.00", "40.60",
                             "AL工場備注: -", "AL1: Two lines short of staff", "850達標行動誌: -", "Speed up line A1"})
        EXPECT_TRUE(main.contains(QString::fromUtf8(want))) << want << "\n" << main.toStdString();
    EXPECT_TRUE(main.contains("J-A1 W1")) << main.toStdString();   // the day lines' own texts
    // phase at start: "3" of QN A1/1, none on A2/2
    EXPECT_TRUE(main.contains(" 3.0 ")) << main.toStdString();
    EXPECT_TRUE(main.contains(" 1.0 "));
    const QString& supplement = sheets[1];
    for (const char* want : {"辅表 / Supplement Sheet", "Behind notes of the day", "Material late"})
        EXPECT_TRUE(supplement.contains(QString::fromUtf8(want))) << want << "\n" << supplement.toStdString();
    // the unconfirmed counts of the day
    const QHash<QString, QString>& l = f->dailyReport->labels();
    EXPECT_EQ(l.value("zppc001"), "0");
    EXPECT_EQ(l.value("zswd001"), "1");
    EXPECT_EQ(l.value("zws001"), "1");
}

TEST_F(GaiReportTest, The915ModePrintsNothing)
{
    Tfrmachieving* f = open(false);
    drive(f);
    ASSERT_EQ(shown(f).size(), 2);
    EXPECT_TRUE(preview(f).isEmpty());
}

TEST_F(GaiReportTest, EnglishReachesTheReportFormWithTheSameLabels)
{
    RegisterForm(QStringLiteral("Tfrmachieving_en"), frmachieving_en, {{FormOwner::None, ShowAs::None}});
    CurrentSession().interfaceLanguage = QStringLiteral("English");
    Tfrmachieving* f = open(true);
    drive(f);
    EXPECT_TRUE(preview(f).isEmpty());   // the English form prints its own sheets
    CurrentSession().interfaceLanguage.clear();
    EXPECT_EQ(EnglishReportStandIn::printed, QStringList({"ppReport4", "ppReport5"}));
    const auto& got = EnglishReportStandIn::labels;
    struct Case {
        const char* label;
        const char* text;
    };
    for (const Case& c : {Case{"title_001", "Merovan - Daily 850 GAI & WF Deployment Report **** Review Accomplished Result"},
                          Case{"wk001", "Week#: 10"}, Case{"wk002", "Week# 10"}, Case{"plant001", "SL"},
                          Case{"zdbl001", "98.44"}, Case{"tawf001", "41.00"}, Case{"tsjrs001", "40.60"},
                          Case{"ppLabel338", "Behind notes of the day"}})
        EXPECT_EQ(got.value(QString::fromLatin1(c.label)), QString::fromUtf8(c.text)) << c.label;
    EXPECT_EQ(got.value("zl001"), f->dailyReport->labels().value("zl001"));
}

TEST_F(GaiReportTest, DrivenAfterAnotherDaysLoadTheLabelsAreThePrintedDays)
{
    const QDate other = kDay.addDays(1);
    row("A1", 3, {{"csect_sp", 5}, {"dbl_sp", 50}, {"aqty_sp", 50}, {"prj1_sp", 100}, {"mwfsc", 9}, {"alrs", 9}}, other);
    Tfrmachieving* f = open(true);
    load(f, QStringLiteral("SL"), {QStringLiteral("AL1")}, QString(), other);
    ASSERT_EQ(shown(f), QStringList({"A1/3"}));
    EXPECT_EQ(footer(f, 36, 1), "50.00");
    drive(f);
    const QStringList sheets = preview(f);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_TRUE(sheets[0].contains("98.44"));
    EXPECT_FALSE(sheets[0].contains("50.00"));
    EXPECT_EQ(f->dailyReport->labels().value("zdbl001"), "98.44");
    EXPECT_EQ(f->dailyReport->labels().value("zl001"), "2");
}

// The PDF batch sets the main sheet to a day file before Preview: the one file
// holds the main sheet's pages, then the supplement's, and nothing else prints.
TEST_F(GaiReportTest, ABatchDayFileHoldsBothSheets)
{
    Tfrmachieving* f = open(true);
    drive(f);
    Report* r = f->ppReport1();
    r->DeviceType = ReportDevice::PdfFile;
    r->ShowPrintDialog = false;
    r->ShowCancelDialog = false;
    r->PdfFileName = pdfs.filePath(QStringLiteral("AL1_20260303.pdf"));
    f->BitBtn2Click();
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    pdftext::keepCopy(r->PdfFileName);
    const QStringList pages = pdftext::pages(r->PdfFileName);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8("主表 / Main Sheet"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("98.44"));
    EXPECT_TRUE(pages[1].contains(QString::fromUtf8("辅表 / Supplement Sheet"))) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("Behind notes of the day"));
    EXPECT_TRUE(pdftext::info(r->PdfFileName).contains("landscape") ||
                pdftext::info(r->PdfFileName).contains("842 x 595"));
}

} // namespace gai_report_tests

#include "report_test.moc"
