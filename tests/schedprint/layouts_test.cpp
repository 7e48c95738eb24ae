// The wide-line layouts read back from their PDFs: column letters, cells by
// position (suppressed repeats, blank zeros, formats), the summaries and
// their efficiencies, titles, test mode, the PDF files.
#include "tests/schedprint/dialogfixture.h"

#include "board/prints/boardprints.h"
#include "board/prints/orderprints.h"
#include "board/prints/widelayout.h"
#include "platform/data/sitesettings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {
// Top of the first detail line on page 1, 52.388 mm from the page's edge. cell() steps 4.233 mm
// down per line, so these numbers must move with the layouts' header and line height.
const double kFirstRow = 6.35 + 46.038;

// The text of `field`'s column on detail line `row` of page 1.
QString cell(const QString& pdf, WideLayoutForm& f, int row, const QString& field)
{
    double l = 0, w = 0;
    EXPECT_TRUE(f.cellOf(field, &l, &w)) << field.toStdString();
    // Shrinks the box by 0.1 mm on both sides and takes 3.4 of the 4.233 mm line height, so text
    // of neighbouring cells is not picked up. Row 2 is read from 52.388 + 8.466 + 0.4 = 61.254 mm.
    return cellText(pdf, f.ppReport1->MarginLeft + l + 0.1, kFirstRow + row * 4.233 + 0.4, w - 0.2, 3.4);
}
QString lastPdf()
{
    // The newest print is taken from the end of the list; an empty string stands for no print at
    // all.
    const QStringList f = Report::redirectedFiles();
    return f.isEmpty() ? QString() : f.last();
}
struct Cell {
    int row;
    const char* field;
    const char* text;
};
void expectCells(const QString& pdf, WideLayoutForm& f, std::initializer_list<Cell> cells)
{
    // EXPECT rather than ASSERT: one wrong cell is reported with its row and field and the others
    // are still compared.
    for (const Cell& c : cells)
        EXPECT_EQ(cell(pdf, f, c.row, QString::fromLatin1(c.field)), QString::fromUtf8(c.text))
            << "row " << c.row << " " << c.field;
}
} // namespace

class ScheduleLayouts : public ScheduleDialog {
protected:
    Tfrmprintschedule* openWith(ScheduleBoardValues v, QWidget* board = nullptr)
    {
        v.criteria.custClass = QStringLiteral("ZTST");
        SchedulePrints::openFromBoard(v, {}, board);
        return frmprintschedule;
    }
};

TEST_F(ScheduleLayouts, ScheduleLayoutCellsAndSummary)
{
    Tfrmprintschedule* f = open();
    f->findChild<QLineEdit*>("Edit6")->setText("CN");
    clickOn(f->findChild<QPushButton*>("BitBtn1"));
    ASSERT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    ASSERT_TRUE(frmprint);
    const QString pdf = lastPdf();
    expectCells(pdf, *frmprint,
                {{0, "hc", "1"}, {2, "hc", "3"},
                 {0, "pline", "TS1"}, {1, "pline", ""}, {2, "pline", "TS2"},   // once per run of a line
                 {0, "rqxc", "5"}, {1, "rqxc", "-5"}, {2, "rqxc", "0"},        // zero prints
                 {0, "qrxc", ""}, {1, "qrxc", "2"},                           // zero blank
                 {0, "xc2", ""}, {1, "xc2", "4"},
                 {0, "jhl", "90.0"}, {1, "jhl", ""},
                 {0, "zjs", "10.0"}, {0, "cfksrq", "03/03"}, {1, "tmu", "0.5000"}});
    const QString text = pdftext::text(pdf);
    // The word boundaries matter for short letters: a plain search for A would be met by any word
    // containing it.
    for (const char* letter : {"A", "B", "AK", "AQ", "AV"})
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(letter)))) << letter;
    EXPECT_TRUE(text.contains("計劃與排程"));
    // Summary: counts, average SAH, efficiencies weighted by sections (zjs 10 and 30).
    EXPECT_EQ(frmprint->label("pttl1"), "拉數: 2");
    EXPECT_EQ(frmprint->label("pttl2"), "客款數: 3");
    EXPECT_EQ(frmprint->label("pttl3"), "客數: 1  工程數: 1");
    EXPECT_EQ(frmprint->label("avgtmu"), "0.5000");
    // ysjhl weighted by zjs: (80*10 + 60*30) / 40 = 65.0.
    EXPECT_EQ(frmprint->label("pjys01"), "65.0");
    // TS1/2 has jhl 0 and is left out together with its 30 sections; counted in, the average would
    // be 900 / 40 = 22.5.
    EXPECT_EQ(frmprint->label("pjjhl"), "90.0");
    EXPECT_TRUE(text.contains("65.0"));
    EXPECT_TRUE(text.contains("40.0"));   // the sum of zjs
}

TEST_F(ScheduleLayouts, EfficienciesWithoutSections)
{
    // With zjs 0 the total weight is 0. The averages must then come out as 0.0, without a division
    // by it, although ysjhl and jhl are filled.
    RunSql("update tblshedule set zjs=0, ysjhl=80, jhl=70 where pline='TS2'");
    Tfrmprintschedule* f = open();
    f->findChild<QLineEdit*>("Edit6")->setText("GG");
    clickOn(f->findChild<QPushButton*>("BitBtn1"));
    EXPECT_EQ(frmprint->label("pjys01"), "0.0");
    EXPECT_EQ(frmprint->label("pjjhl"), "0.0");
}

TEST_F(ScheduleLayouts, PerformanceLayoutAndItsModes)
{
    // TS3 is the fixture's shipped QN and so the one row of this print: ysjhl 75 alone gives an
    // average of 75.0, and jhl 0 gives 0.0.
    RunSql("update tblshedule set zjs=20, ysjhl=75, jhl=0, sjrs=11.5 where pline='TS3'");
    // Declared outside the loop so that it outlives every dialog that gets its address.
    QWidget board;
    struct Case {
        const char* name;
        bool shipped;
        bool boardOpen;
        const char* project;
        const char *ys, *act;
    };
    // N.A. and 0.00 need three things at once: shipped mode, an open board and a project. The
    // other cases lack at least one of them and show the averages of the printed rows.
    const Case cases[] = {
        {"outside shipped mode", false, true, "", "75.0", "0.0"},
        {"shipped, project without ledger", true, true, "ZTST0001", "N.A.", "0.00"},
        {"shipped, no project, season or customer", true, true, "", "75.0", "0.0"},
        {"shipped, board closed", true, false, "ZTST0001", "75.0", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScheduleBoardValues v;
        v.shippedMode = c.shipped;
        v.criteria.project = QString::fromLatin1(c.project);
        Tfrmprintschedule* f = openWith(v, c.boardOpen ? &board : nullptr);
        // Hands the dialog its own values back with no board, the state after the board has been
        // closed.
        if (c.shipped && !c.boardOpen) f->setBoard(f->boardValues(), nullptr);
        f->findChild<DateEdit*>("DateEdit1")->setDate2(QDate(2027, 3, 1));
        f->findChild<DateEdit*>("DateEdit2")->setDate2(QDate(2027, 3, 31));
        clickOn(f->findChild<QRadioButton*>("opt6"));
        clickOn(f->findChild<QPushButton*>("BitBtn1"));
        ASSERT_TRUE(frmprint1);
        EXPECT_EQ(frmprint1->label("pjys01"), QString::fromLatin1(c.ys));
        EXPECT_EQ(frmprint1->label("pjjhl"), QString::fromLatin1(c.act));
        const QString pdf = lastPdf();
        expectCells(pdf, *frmprint1, {{0, "pline", "TS3"}, {0, "pd8", "03/10"}, {0, "rqxc1", "2"}, {0, "sjrs", "11.5"}});
        EXPECT_TRUE(pdftext::text(pdf).contains("實況表現"));
        f->Close();
        settle();
    }
}

TEST_F(ScheduleLayouts, PpcPrdPreviewAndTestMode)
{
    FormHost::setTestModeOverride(1);
    RunSql("update tblshedule set trs=12, iecls='3B', dsqn='P2' where pline='TS1' and seq=2");
    Tfrmprintschedule* f = open();
    clickOn(f->findChild<QCheckBox*>("chk3"));
    typeInto(f->findChild<QSpinBox*>("SpinEdit1"), -3);
    f->findChild<QLineEdit*>("Edit6")->setText("SL");
    f->findChild<QLineEdit*>("Edit4")->setText("3A");
    f->findChild<QComboBox*>("ComboBox2")->setCurrentText("A");
    for (int i = 0; i < 2; ++i) f->BitBtn3Click();
    // Put back before the checks, since a failing ASSERT leaves the test at once and the override
    // would reach later tests.
    FormHost::setTestModeOverride(-1);
    EXPECT_EQ(f->titleText, "全部數頁 (不含實際已離廠)(數頁縫合開始日期/ex-fty date current diff<-3/--/SL/3A/A)");
    EXPECT_TRUE(f->snapshotSql.contains(" and rqxc<-3"));
    ASSERT_TRUE(frmprint00);
    EXPECT_EQ(frmprint00->label("ppLabel59"), " ----  計劃與排程 -Test");   // once however often printed
    const QString pdf = lastPdf();
    expectCells(pdf, *frmprint00, {{0, "pline", "TS1"}, {0, "trs", "12.0"}, {0, "iecls", "3B"}, {0, "DSQN", "P2"}});
    EXPECT_EQ(frmprint00->label("pttl1"), "Ttl # of line: 1");
    EXPECT_TRUE(pdftext::text(pdf).contains("-Test"));
}

TEST_F(ScheduleLayouts, PdfFilesStayApartAndFollowThePreviewForCn)
{
    QStringList opened;
    ScheduleRun::setPdfOpener([&](const QString& p) { opened << p; });
    ScheduleBoardValues v;
    v.criteria.factory = QStringLiteral("CN");
    Tfrmprintschedule* f = openWith(v);
    f->BitBtn2Click();
    // Kept before the second click, which replaces pdfFile.
    const QString first = f->pdfFile;
    f->BitBtn2Click();
    ScheduleRun::setPdfOpener(nullptr);
    ASSERT_EQ(opened.size(), 2);
    // The two files are made right after each other, so their names must differ even within a
    // short interval.
    EXPECT_NE(opened[0], opened[1]);
    EXPECT_EQ(first, opened[0]);
    for (const QString& p : opened) {
        EXPECT_TRUE(QFileInfo::exists(p));
        EXPECT_TRUE(QRegularExpression("^A\\d{17}\\.pdf$").match(QFileInfo(p).fileName()).hasMatch()) << p.toStdString();
        EXPECT_EQ(QFileInfo(p).absolutePath(), QFileInfo(SiteSettings::instance().tempDir()).absoluteFilePath());
    }
    EXPECT_EQ(f->titleText, "全部數頁 (不含實際已離廠)(數頁縫合開始日期/CN)");
    EXPECT_TRUE(f->snapshotSql.contains(" and tplant in ('SL','GG','RX')"));
    const QString text = pdftext::text(opened[1]);
    EXPECT_TRUE(text.contains("TS2"));    // GG is in CN
    EXPECT_FALSE(text.contains("TS4"));   // KB is not
}

TEST_F(ScheduleLayouts, PlanPrintHeadingsAndSnapshotEfficiencies)
{
    struct Heading { const char *dta, *lflag, *text; };
    // dta picks the DTA half: 1, 2 and 3 give to be acted, 5 gives not applicable, 4 and empty
    // give acted. lflag picks the PLC half, and ^ depends on dta: with 2 it reads as acted, with 5
    // or empty as to be acted. "!x" shows that more may follow the exclamation mark.
    const Heading headings[] = {
        {"1", "!x", "PLC to be acted and DTA to be acted"},   {"2", "^", "PLC acted and DTA to be acted"},
        {"3", "", "PLC acted and DTA to be acted"},           {"5", "^", "PLC to be acted and DTA not applicable"},
        {"5", "!", "PLC to be acted and DTA not applicable"}, {"5", "1", "PLC acted and DTA not applicable"},
        {"4", "!", "PLC to be acted and DTA acted"},          {"", "^", "PLC to be acted and DTA acted"},
        {"4", "", "PLC acted and DTA acted"},
    };
    for (const Heading& h : headings)
        EXPECT_EQ(BoardPrints::planHeading(h.dta, h.lflag), h.text) << h.dta << "/" << h.lflag;
    RunSql("update tblshedule set fccs='12u', dta='2', lflag='^' where pline='TS1' and seq=2");
    RunSql("update tblshedule set fccs='3d', dta='5', lflag='^', zjs=50, ysjhl=10, jhl=10 where pline='TS2'");
    // A split QN outside the snapshot (another customer) no longer weighs in.
    qn("TS9", 1, {{"j_no", "QQQQ0001"}, {"fccs", "9u"}, {"zjs", 1000.0}, {"ysjhl", 1.0}, {"jhl", 1.0}});
    WorksheetCriteria c;
    c.custClass = QStringLiteral("ZTST");
    ClientDataSet rows;
    const BoardPrints::PlanRun run = BoardPrints::printPlan(BoardPrints::Dashboard::Stream, c, rows);
    EXPECT_EQ(run.rows, 2);
    ASSERT_TRUE(frmprint5);
    // 28.75 rounded up. With TS9 counted in it would be 3300 / 1080, about 3.1.
    EXPECT_EQ(frmprint5->label("pjys01"), "28.8");   // (60*30 + 10*50) / 80
    // jhl is 0 on TS1/2, so its 30 sections are left out: 10*50 / 50 = 10.0.
    EXPECT_EQ(frmprint5->label("pjjhl"), "10.0");
    const QString text = pdftext::text(lastPdf());
    EXPECT_TRUE(text.contains("PLC to be acted and DTA not applicable"));
    EXPECT_TRUE(text.contains("PLC acted and DTA to be acted"));
    EXPECT_TRUE(text.contains("分游數頁提示"));
}

TEST_F(ScheduleLayouts, OrderPrints)
{
    RunSql("update tblshedule set trs=12, lszrs=7.5, flag3='1' where pline='TS1' and seq=1");
    WorksheetCriteria c;
    c.line = QStringLiteral("TS1");
    c.factory = QStringLiteral("SL");
    // Given in lower case; the heading must still show ZTST0001.
    c.project = QStringLiteral("ztst0001");
    ClientDataSet rows;
    struct Case {
        OrderPrints::Kind kind;
        int n;
        FormVar<WideLayoutForm>* layout;
        const char* title;
        QStringList styles;
    };
    // Seq 1 has flag3 1 and counts as started, seq 2 has no flag3. Last 1 therefore takes ST2 from
    // the end of the line, Next 2 lists both, and Styles gives ST2 as the first style to differ
    // from O'NEIL.
    const Case cases[] = {
        {OrderPrints::Kind::Last, 1, &frmprint3, "Last 1 Order(s)(Line Work Start Date / SL)", {"ST2"}},
        {OrderPrints::Kind::Next, 2, &frmprint4, "Zoda 2 Order(s)(Line Work Start Date / SL)", {"O'NEIL", "ST2"}},
        {OrderPrints::Kind::Styles, 0, &frmprint2, "(Line Work Start Date / SL)", {"ST2"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        OrderPrints::print(k.kind, c, k.n, rows);
        WideLayoutForm& f = **k.layout;
        EXPECT_EQ(f.label("xdhq"), k.title);
        EXPECT_EQ(f.label("project1"), "ZTST0001");
        const QString pdf = lastPdf();
        for (int r = 0; r < k.styles.size(); ++r) EXPECT_EQ(cell(pdf, f, r, "cstyle"), k.styles[r]);
        if (k.kind == OrderPrints::Kind::Next) {
            EXPECT_EQ(cell(pdf, f, 0, "trs"), "12.0");   // machines, not the workforce
            EXPECT_EQ(cell(pdf, f, 0, "LSZRS"), "7.5");
        }
        if (k.kind == OrderPrints::Kind::Styles) {
            EXPECT_EQ(f.label("pttl1"), "");
            EXPECT_EQ(f.label("pttl3"), "Ttl # of customers: 1      Ttl # of projects: 1");
        } else {
            EXPECT_EQ(f.label("pttl1"), "Ttl # of lines: 1");   // the last orders keep their counts
        }
    }
}

TEST_F(ScheduleLayouts, LauncherPreviewForgetsItsDialog)
{
    SchedulePrints::launcherPreview(QString(), QStringLiteral("CN"), QStringLiteral("ZTST"), QString(), 6);
    // Other code reaches the dialog through this global pointer, so it must be empty again once
    // the preview is done.
    EXPECT_FALSE(frmprintschedule);
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString text = pdftext::text(lastPdf());
    EXPECT_TRUE(text.contains("未完成數頁(數頁縫合開始日期/--/)"));
    EXPECT_TRUE(text.contains("TS2"));
}
