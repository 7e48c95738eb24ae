// Loading a day on the goal achievement index form through its selectors and
// "OK": the footers and warning colours of both schemes, the 850 filter, the
// plant groups, two workshops, workshop PPW by right, and a form opened 850
// then 915 keeping no 850 binding.
#include "tests/gai/gaifixture.h"
#include "tests/common/xlsxreader.h"
#include "tests/common/screenfit.h"

#include <QFile>
#include <QTemporaryDir>

namespace gai_load_tests {
using namespace gaitest;

// Three of the tests share fixtureDay(); the others write the rows they need themselves or, for
// the column bindings, load nothing at all.
class GaiLoadTest : public GaiTest {
protected:
    void fixtureDay();
};

// Three 850 rows on two lines of SL workshop 3A.
void GaiLoadTest::fixtureDay()
{
    line(QStringLiteral("TA1"), QStringLiteral("SL"), QStringLiteral("3A"));
    line(QStringLiteral("TA2"), QStringLiteral("SL"), QStringLiteral("3A"));
    struct R {
        const char* line;
        int seq;
        double csect, dbl, eff2, alrs, mwfsc;
        int cfm;
    };
    // The csect values 16, 4 and 20 act as weights in the expected averages and add up to 40 over
    // two lines. Changing a figure moves the footers checked below and the 98.44 looked for in the
    // export.
    const R rows[] = {{"TA1", 1, 16, 105.47, 84.375, 22, 21, 1},
                      {"TA1", 2, 4, 125, 100, 25, 21, 1},
                      {"TA2", 1, 20, 87.5, 70, 18, 20, 0}};
    // The _sp fields and their plain counterparts get the same values, so one set of figures can
    // be checked under both schemes.
    for (const R& r : rows)
        row(QString::fromLatin1(r.line), r.seq,
                     {{"csect_sp", r.csect}, {"dbl_sp", r.dbl}, {"eff2_sp", r.eff2}, {"alrs", r.alrs},
                      {"mwfsc", r.mwfsc}, {"cfm", r.cfm}, {"csect", r.csect}, {"dbl", r.dbl}, {"eff2", r.eff2}});
}

TEST_F(GaiLoadTest, FootersAndColoursOfTheFixtureDayInBothSchemes)
{
    fixtureDay();
    Tfrmachieving* f = open(true);
    EXPECT_EQ(f->Caption().left(15), "850 GAI - AL Ws");
    load(f, "SL");
    ASSERT_EQ(shown(f), (QStringList{"TA1/1", "TA1/2", "TA2/1"}));
    UiTestUtil::screenshot(f, "gai_fixture_850");

    // Weighted by csect, the GAI% is (16 x 105.47 + 4 x 125 + 20 x 87.5) / 40 = 98.44; mwfsc gives
    // 820 / 40 = 20.50 in column 38 and alrs 812 / 40 = 20.30 in column 39. Column 71 matches the
    // plain mean of eff2, 254.375 / 3 = 84.79, and column 20 is 40 sections over two lines. 2/-1
    // reflects two rows with cfm 1 and one with 0.
    const struct {
        int col, footerRow;
        const char* text;
    } want850[] = {{0, 0, "Ttl:"},   {0, 1, "W/Ave:"}, {1, 0, "2"},       {5, 0, "3"},      {46, 0, "2/-1"},
                   {36, 1, "98.44"}, {71, 1, "84.79"}, {20, 1, "20.00"},  {39, 1, "20.30"}, {38, 1, "20.50"}};
    for (const auto& w : want850)
        EXPECT_EQ(footer(f, w.col, w.footerRow), QString::fromLatin1(w.text)) << "column " << w.col;

    // red: the GAI% 87.50 and the dWF 18 below its 20 arranged, nothing else
    const QColor red(Qt::red);
    // Row 2 is TA2/1, with alrs 18 against mwfsc 20; the other two have 22 and 25 against 21.
    // Comparing two booleans makes a missing red fail as well as a stray one.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(ink(f, r, 36) == red, r == 2) << "GAI% row " << r;
        EXPECT_EQ(ink(f, r, 39) == red, r == 2) << "dWF row " << r;
    }
    EXPECT_EQ(f->DBGridEh1->cellText(2, 36), "87.50");

    // 915: the arranging footer is empty and the GAI% is never red
    open(false);
    // The pointer f is still used after open(false), so the test relies on the form being switched
    // in place. The selectors are not set again; the click alone must bring the three rows back.
    QTest::mouseClick(f->BitBtn9, Qt::LeftButton);
    ASSERT_EQ(shown(f).size(), 3);
    EXPECT_EQ(f->DBGridEh1->column(36).fieldName(), "DBL");
    EXPECT_EQ(footer(f, 38, 1), "");
    EXPECT_EQ(footer(f, 36, 1), "98.44");
    // This includes row 2, whose 87.50 was red under 850, so the difference comes from the scheme
    // and not from the data.
    for (int r = 0; r < 3; ++r) EXPECT_NE(ink(f, r, 36), red) << "GAI% row " << r;
}

// In a 1024x768 main window the form keeps Ws, Line and the QN (WO# and
// suffix) frozen at the left, its buttons in view, and the keys whole.
TEST_F(GaiLoadTest, At1024x768WsLineAndQnStayFrozenAndTheButtonsInView)
{
    fixtureDay();
    // A ten-character WO# gives J2_JOB a real text to fit, so the check for cut cells below does
    // not pass on short values alone.
    run("update line_shjs set j2_job = 'WO26-00123' where pline = 'TA1' and seq = 2");
    frame->window()->resize(ScreenFit::kSmallScreen);
    Tfrmachieving* f = open(true);
    load(f, "SL");
    ASSERT_EQ(shown(f).size(), 3);
    UiTestUtil::flushEvents();
    DataGrid* g = f->DBGridEh1;
    QStringList frozen;
    for (int c = 0; c < g->frozenCols(); ++c)
        if (g->column(c).visible()) frozen << g->column(c).fieldName();
    EXPECT_EQ(frozen, (QStringList{"TSHOP", "PLINE", "J_NO", "J2_JOB", "CWO_N"}));
    // At least four tenths of the viewport must be left for the scrolling columns: at a width of
    // 1000, the frozen part may take up to 600.
    EXPECT_GE(g->viewport()->width() - g->frozenWidth(), g->viewport()->width() * 4 / 10);
    for (const char* k : {"PLINE", "J_NO", "J2_JOB", "CWO_N", "CSTYLE"})
        for (int r = 0; r < 3; ++r) EXPECT_EQ(g->elidedCellText(r, g->column(k).index()), "") << k << " row " << r;
    EXPECT_EQ(ScreenFit::buttonsOutOfView(frame->window(), {"BitBtn9", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5",
                                                            "BitBtn6", "BitBtn7"}),
              QStringList());
    UiTestUtil::screenshot(frame->window(), "Tfrmachieving_1024x768");
}

TEST_F(GaiLoadTest, ExportToTheChosenWorkbook)
{
    fixtureDay();
    Tfrmachieving* f = open(true);
    load(f, "SL");
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/day.xlsx");
    // The file name is queued before the key press because the export takes it as the answer to
    // its prompt.
    MessageService::pushText(file);
    f->DBGridEh1->setFocus();
    QTest::keyClick(f->DBGridEh1, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(MessageService::last().text, "OK");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(file));
    QStringList texts;
    for (const XlsxReadCell& c : x.cells) texts << c.text;
    for (const char* t : {"Daily GAI", "Ttl:", "W/Ave:", "TA2", "98.44"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // cancelled: nothing written
    QFile::remove(file);
    // Dropping the first export's messages lets the second start afresh, and nullopt then answers
    // its prompt as a cancel. The file was removed above, so finding it again would mean the
    // cancelled run wrote it.
    MessageService::clear();
    MessageService::pushText(std::nullopt);
    QTest::keyClick(f->DBGridEh1, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(GaiLoadTest, TheEightFiftyFilter)
{
    line(QStringLiteral("TA1"), QStringLiteral("SL"), QStringLiteral("3A"));
    // Cases 1 and 2 differ only in csect_sp: at diff_sp 0.5, 0.1 hides the row and 0.2 shows it.
    // With csect_sp at 0.1, a diff_sp of null, 0.0 or 1.0 still shows the row, but -2.0 hides it.
    // Case 7 is hidden at -0.5 in spite of csect_sp 5.0, and case 8 has high values but mpsect_sp
    // 0.
    const struct {
        int seq;
        QVariant diff, csect, mpsect;
        bool shown;
    } cases[] = {
        {1, 0.5, 0.1, 10, false}, {2, 0.5, 0.2, 10, true},  {3, QVariant(), 0.1, 10, true}, {4, 0.0, 0.1, 10, true},
        {5, 1.0, 0.1, 10, true},  {6, 3.0, 0.0, 10, true},  {7, -0.5, 5.0, 10, false},     {8, 5.0, 5.0, 0, false},
        {9, -2.0, 0.1, 10, false},
    };
    // An invalid QVariant carries no type, so the null of case 3 is written as a null double,
    // which keeps it distinct from the 0.0 of case 4.
    for (const auto& c : cases)
        row(QStringLiteral("TA1"), c.seq,
            {{"diff_sp", c.diff.isValid() ? c.diff : QVariant(QMetaType(QMetaType::Double))},
             {"csect_sp", c.csect},
             {"mpsect_sp", c.mpsect}});
    Tfrmachieving* f = open(true);
    load(f, "SL");
    const QStringList got = shown(f);
    for (const auto& c : cases)
        EXPECT_EQ(got.contains(QStringLiteral("TA1/%1").arg(c.seq)), c.shown)
            << "diff_sp " << c.diff.toString().toStdString() << " csect_sp " << c.csect.toDouble() << " mpsect_sp "
            << c.mpsect.toDouble();
}

TEST_F(GaiLoadTest, PlantGroupsWorkshopsAndLines)
{
    const struct {
        const char *line, *plant, *shop;
    } lines[] = {{"TS1", "SL", "3A"}, {"TS2", "SL", "4B"}, {"TS3", "SL", "4C"}, {"TG1", "GG", "5A"},
                 {"TR1", "RX", "6A"}, {"TK1", "KB", "7A"}};
    for (const auto& l : lines) {
        line(QString::fromLatin1(l.line), QString::fromLatin1(l.plant), QString::fromLatin1(l.shop));
        row(QString::fromLatin1(l.line), 1, {{"csect_sp", 8}});
    }
    // the day procedures' arguments are recorded
    exec("create table t_dayruns (d date, x1 varchar(10), x2 varchar(200), x3 varchar(10))");
    // This replaces the procedure of that name, so a load leaves its arguments in t_dayruns and
    // does none of the procedure's usual work on the rows inserted above.
    exec("create or alter procedure sp_updlineshjs_lst_pline (d date, x1 varchar(10), x2 varchar(200), "
         "x3 varchar(10)) as begin insert into t_dayruns values (:d, :x1, :x2, :x3); end");
    Tfrmachieving* f = open(true);
    // GD covers the SL lines, GX those of GG and RX, and CN both sets; KB is in none of these
    // groups. The workshop argument is filled when exactly one is chosen: for 4B with 4C it stays
    // empty, yet the rows are still limited to those two.
    const struct {
        const char* plant;
        QStringList shops;
        const char* line;
        QStringList rows;
        const char* shopArgument;
    } cases[] = {
        {"GD", {}, "", {"TS1/1", "TS2/1", "TS3/1"}, ""},
        {"CN", {}, "", {"TG1/1", "TR1/1", "TS1/1", "TS2/1", "TS3/1"}, ""},
        {"GX", {}, "", {"TG1/1", "TR1/1"}, ""},
        {"KB", {}, "", {"TK1/1"}, ""},
        {"SL", {"4B", "4C"}, "", {"TS2/1", "TS3/1"}, ""},
        {"SL", {"4B"}, "", {"TS2/1"}, "4B"},
        {"SL", {}, "TS3", {"TS3/1"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plant) + " " + c.shops.join(';').toStdString() + " " + c.line);
        exec("delete from t_dayruns");
        load(f, QString::fromLatin1(c.plant), c.shops, QString::fromLatin1(c.line));
        QStringList got = shown(f);
        got.sort();
        EXPECT_EQ(got, c.rows);
        EXPECT_EQ(value("select x2 from t_dayruns").toString(), QString::fromLatin1(c.shopArgument));
        // An empty x2 would also be read if the procedure had not run; x1 settles that, as it must
        // hold a plant. GD is passed on as SL, the other choices as the combo box text.
        EXPECT_EQ(value("select x1 from t_dayruns").toString(),
                  QString::fromLatin1(c.plant) == "GD" ? QStringLiteral("SL") : f->ComboBox1->currentText());
    }
}

TEST_F(GaiLoadTest, WorkshopPpwOnlyWithTheRight)
{
    line(QStringLiteral("TS1"), QStringLiteral("SL"), QStringLiteral("3A"));
    line(QStringLiteral("PPW1"), QStringLiteral("SL"), QStringLiteral("PPW"));
    row(QStringLiteral("TS1"), 1, {{"csect_sp", 8}});
    row(QStringLiteral("PPW1"), 1, {{"csect_sp", 8}});
    for (const char* right : {"0", "1"}) {
        SCOPED_TRACE(right);
        // The right is written before the form opens, and each pass closes its form at the end, so
        // the second pass checks a newly opened form. Label12 shows the value it took.
        run("update tbluser set r_ppw = :x1 where usr = 'ADMIN'", {QString::fromLatin1(right)});
        Tfrmachieving* f = open(true);
        EXPECT_EQ(f->Label12->text(), QString::fromLatin1(right));
        load(f, "SL");
        EXPECT_EQ(shown(f).contains("PPW1/1"), *right == '1');
        f->fillLines();
        EXPECT_EQ(f->Edit1->findText("PPW1") >= 0, *right == '1');
        f->Close();
        UiTestUtil::flushEvents();
    }
}

TEST_F(GaiLoadTest, OpenedEightFiftyThenNineFifteenKeepsNoEightFiftyBinding)
{
    Tfrmachieving* f = open(true);
    EXPECT_EQ(f->lbl850->text(), "SPE");
    // Columns 18 and 33 are read again after the switch, so one left on its 850 field would be
    // caught there.
    EXPECT_EQ(f->DBGridEh1->column(18).fieldName(), "D_SECT_SP");
    EXPECT_EQ(f->DBGridEh1->column(33).fieldName(), "D_SECT");
    open(false);
    EXPECT_EQ(f->lbl850->text(), "");
    EXPECT_TRUE(f->Caption().startsWith("915 GAI - EWs"));
    const std::pair<int, const char*> want[] = {{15, "MPSECT"}, {18, "PSECT"}, {19, "EOT"}, {20, "CSECT"},
                                                {33, "PQTY"},   {35, "AQTY"},  {36, "DBL"}, {73, "EFF3"}};
    for (const auto& [col, name] : want) EXPECT_EQ(f->DBGridEh1->column(col).fieldName(), name) << col;
    EXPECT_EQ(f->DBGridEh1->columnCount(), 74);
}

TEST_F(GaiLoadTest, TheDriverLoadOnAHiddenPlainWindow)
{
    line(QStringLiteral("TS1"), QStringLiteral("SL"), QStringLiteral("3A"));
    row(QStringLiteral("TS1"), 1, {{"aqty", 0}, {"aqty1", 0}, {"csect", 5}});
    row(QStringLiteral("TS1"), 2, {{"aqty", 100}, {"aqty1", 0}, {"csect", 5}});
    row(QStringLiteral("TS1"), 3, {{"aqty", 0}, {"aqty1", 0}, {"csect", 5}}, QDate::currentDate().addDays(2));
    // as the report hubs do: a plain hidden window, selectors set, the driver load called
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    auto* f = static_cast<Tfrmachieving*>(FormRegistry::open(QStringLiteral("Tfrmachieving"), o));
    f->setFormStyle(FormStyle::Normal);
    f->hide();
    // Item 1 shows both rows of kDay, item 0 just the one with aqty 0. The last case has a row in
    // the table, two days after today, and still expects an empty list.
    const struct {
        int item;
        QDate day;
        QStringList rows;
    } cases[] = {{1, kDay, {"TS1/1", "TS1/2"}}, {0, kDay, {"TS1/1"}}, {1, QDate::currentDate().addDays(2), {}}};
    for (const auto& c : cases) {
        f->ComboBox1->setText(QStringLiteral("SL"));
        f->DateEdit1->setDate2(c.day);
        f->opt1->setItemIndex(c.item);
        // The window stays hidden, so the handler is called directly instead of through a mouse
        // click.
        f->BitBtn8Click();
        EXPECT_EQ(shown(f), c.rows) << c.item;
    }
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->DBGridEh1->footerText(5, 0), "");   // no footers
}

} // namespace gai_load_tests
