// The next-day plan and the style-image sheets of the goal achievement index
// form: the plan rows the server leaves for the next working day and what the
// next-day report form receives; the workshop sheet's plates, totals, counts
// and WIP read back from its PDF; the factory sheet's style rows at its form.
#include "tests/gai/gaifixture.h"

#include "tests/common/pdftext.h"

#include "achievement/gai/styleimagesheet.h"
#include "platform/data/sitesettings.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace gai_prints_tests {
using namespace gaitest;

// Stands in for the report forms of the next-day plan and the factory style
// sheet: records the properties it holds and its rows when it prints.
class ReportStandIn : public TForm {
    Q_OBJECT
public:
    // Query7 is created here under that name and belongs to the form, so the caller has a data set
    // to fill before it prints.
    explicit ReportStandIn(QWidget* parent = nullptr) : TForm(parent) { Query7 = FormKit::dataSet(this, "Query7"); }
    ClientDataSet* Query7;
    // The records are static, so a test can read them whatever has become of the form instance.
    // They also outlive a single test, which is why SetUp() empties them.
    static inline QStringList printed;
    static inline QHash<QString, QVariant> got;
    static inline bool planButtonEnabled = true;
    // The value is -1 if the form printed with Query7 closed, which keeps that case apart from an
    // open data set with no rows.
    static inline int styleRows = 0;
    // Q_INVOKABLE lets the method be called by name through the meta-object, without the caller
    // knowing this class.
    Q_INVOKABLE void printReport1()
    {
        record("ppReport1");
        // The button is read here, in the middle of the run, because it is enabled again by the
        // time the test can look.
        planButtonEnabled = frmachieving->BitBtn4->isEnabled();
    }
    Q_INVOKABLE void printReport3()
    {
        record("ppReport3");
        styleRows = Query7->Active() ? Query7->RecordCount() : -1;
    }

private:
    void record(const char* report)
    {
        printed << QString::fromLatin1(report);
        // Values set with setProperty() under names the class does not declare end up as dynamic
        // properties, so this loop catches what the form was handed. A later print overwrites
        // equal names but does not remove others.
        for (const QByteArray& n : dynamicPropertyNames()) got[QString::fromLatin1(n)] = property(n);
    }
};
FormVar<ReportStandIn> frmnextday;
FormVar<ReportStandIn> frmfstyleimg;

class GaiPrintsTest : public GaiTest {
protected:
    void SetUp() override
    {
        GaiTest::SetUp();
        // Reports go to files in the test's own folder, and the list of files is emptied so that a
        // test counts just its own.
        Report::setRedirectFolder(pdfs.path());
        Report::clearRedirectedFiles();
        ReportStandIn::printed.clear();
        ReportStandIn::got.clear();
        ReportStandIn::styleRows = 0;
        RegisterForm(QStringLiteral("Tfrmnextday"), frmnextday, {{FormOwner::None, ShowAs::None}});
        RegisterForm(QStringLiteral("Tfrmfstyleimg"), frmfstyleimg, {{FormOwner::None, ShowAs::None}});
        line("A1", "SL", "AL1");
        line("A2", "SL", "AL1");
    }
    void TearDown() override
    {
        // The redirect folder and the image path are settings that outlast the fixture, so both
        // are put back to empty for the tests that follow.
        Report::setRedirectFolder(QString());
        SiteSettings::instance().setValue(QStringLiteral("paths/images"), QString());
        GaiTest::TearDown();
    }
    // A QN of workshop AL1 in plant SL.
    static void qn(const QString& pline, int seq, int qty, const QString& style, const QString& colour)
    {
        // addQn() must come first, since the update fills in fields of the row it makes. The WO#
        // is built from seq, so QN 3 gets W3, which the tbl_lwo rows of the workshop sheet refer
        // to.
        addQn(pline, seq, qty, 85, {}, 0, false, style);
        run("update tblshedule set tplant = 'SL', tshop = 'AL1', acol = :x1, j_no = 'CUSAP1', j2_job = 'W' || seq, "
            "rwo = 'R1', fccs = 'F1', flag3 = null, yzh = 1 where pline = :x2 and seq = :x3",
            {colour, pline, seq});
    }
    // This sets the selectors without loading the grid; the print buttons are then pressed
    // straight away. An empty plant or workshop list is a valid choice here.
    static void choose(Tfrmachieving* f, const QString& plant, const QString& shops, const QDate& day)
    {
        f->ComboBox1->setEditText(plant);
        f->ComboBox2->setText(shops);
        f->DateEdit1->setDate2(day);
    }
    // The folder belongs to one test and is deleted with the fixture object, after TearDown() has
    // ended the redirect.
    QTemporaryDir pdfs;
};

TEST_F(GaiPrintsTest, NextDayPlanOfTheNextLedgerDate)
{
    qn("A1", 1, 1000, "STY", "01");
    // the shown day unconfirmed, behind base 2.5; the next ledger day two days on
    row("A1", 1, {{"cfm", 0}, {"zycbx_lj_sp", 2.5}, {"pqty", 300}});
    // Both updates run before the next row() call, so they touch the row of kDay and not the one
    // two days later.
    run("update line_shjs set tshop = 'AL1' where pline = 'A1'");
    run("update line_shjs set dseq = 0 where pline = 'A1' and seq = 1");
    row("A1", 1, {{"pqty", 320}, {"xjs", 20}, {"eff1", 80}, {"psect", 20}}, kDay.addDays(2));
    // a QN that starts that day too: already planned from its ledger day, nothing made twice
    run("update tblshedule set yzh = 0, cfksrq = :x1 where pline = 'A1' and seq = 1", {kDay.addDays(2)});
    Tfrmachieving* f = open(true);
    choose(f, QStringLiteral("SL"), QStringLiteral("AL1"), kDay);
    QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
    UiTestUtil::flushEvents();
    ASSERT_EQ(ReportStandIn::printed, QStringList({"ppReport1"}));
    EXPECT_FALSE(ReportStandIn::planButtonEnabled);   // disabled while the run works
    EXPECT_TRUE(f->BitBtn4->isEnabled());
    // This is kDay plus two, the next day with a ledger row, not the calendar day after kDay. The
    // title reads incomplete because the shown day has cfm 0.
    EXPECT_EQ(ReportStandIn::got.value("date001").toString(), "2026/03/05");
    EXPECT_EQ(ReportStandIn::got.value("title001").toString(), "* Confirmation - incomplete * -Test");
    EXPECT_EQ(ReportStandIn::got.value("fty001").toString(), "SL");
    EXPECT_EQ(ReportStandIn::got.value("shop001").toString(), "AL1");
    const QDateTime tm = ReportStandIn::got.value("runStamp").toDateTime();
    ASSERT_EQ(f->Query6->RecordCount(), 1);
    // The plan of 320 grows by what the base of 2.5 sections is worth: 2.5 x 20 pieces x 80 % =
    // 40, which makes 360.
    EXPECT_DOUBLE_EQ(f->Query6->FieldByName("pqty1")->AsFloat(), 360);
    EXPECT_DOUBLE_EQ(f->Query6->FieldByName("ceot")->AsFloat(), 2.5);
    // The stamp handed to the report form picks out this run's plan rows.
    EXPECT_EQ(value("select count(*) from line_shjs_zoda where tm = :x1", {tm}).toInt(), 1);
    // the ledger itself is untouched
    EXPECT_EQ(value("select count(*) from line_shjs where pqty1 is not null").toInt(), 0);
}

TEST_F(GaiPrintsTest, NextDayPlanWithoutALaterLedgerDayStartsTheQnsOfTheNextDay)
{
    qn("A1", 1, 1000, "STY", "01");
    row("A1", 1, {{"cfm", 1}});
    run("update line_shjs set tshop = 'AL1' where pline = 'A1'");
    // a QN not yet on the ledger that starts the next day
    qn("A2", 2, 500, "STY", "01");
    run("execute procedure set_calendar('A2', :x1, :x2)", {kDay, kDay.addDays(3)});
    run("update week52 set arr_ky = 20 where line = 'A2'");
    // The QN starts one day after kDay at section 5, within the calendar made above. yzh = 0
    // replaces the 1 that qn() writes.
    run("update tblshedule set yzh = 0, cfksrq = :x1, cfksjs = 5, jxjs = 10, ysjhl = 80 where pline = 'A2' and seq = 2",
        {kDay.addDays(1)});
    Tfrmachieving* f = open(true);
    choose(f, QStringLiteral("SL"), QStringLiteral("AL1"), kDay);
    QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
    UiTestUtil::flushEvents();
    ASSERT_EQ(ReportStandIn::printed, QStringList({"ppReport1"}));
    EXPECT_EQ(ReportStandIn::got.value("date001").toString(), "2026/03/04");
    EXPECT_EQ(ReportStandIn::got.value("title001").toString(), "* Confirmed * -Test");
    // A1 has no ledger row after kDay and adds nothing to the plan, so the single row must be that
    // of A2.
    ASSERT_EQ(f->Query6->RecordCount(), 1);
    EXPECT_EQ(f->Query6->FieldByName("pline")->AsString(), "A2");
    EXPECT_DOUBLE_EQ(f->Query6->FieldByName("psect")->AsFloat(), 15);   // 20 less the start section 5
}

// A QN that starts on the next day gets the row the ledger itself makes for
// its first day: sections, codes, start phase and its efficiency, plan and loss.
TEST_F(GaiPrintsTest, NextDayRowOfAQnNotStartedIsTheLedgersFirstDay)
{
    run("update tblline set learn1 = 20, learn2 = 60, learn3 = 80, learn4 = 100, leff1 = 60, leff2 = 80, leff3 = 90, "
        "leff4 = 100 where pline = 'A2'");
    run("execute procedure set_calendar('A2', :x1, :x2)", {kDay, kDay.addDays(10)});
    run("update week52 set arr_ky = 20 where line = 'A2'");
    const QDate d = kDay.addDays(1);
    struct Case {
        const char* name;
        const char* lflag;
        double startSection;
        int days;
        double endSection;
        bool started, reactivated;
    };
    const Case cases[] = {
        {"phase 1, start section 5", "", 5, 3, 10, false, false},
        {"start phase 3", "3", 0, 3, 10, false, false},
        {"one day, ends at section 15", "", 5, 0, 15, false, false},
        {"actual start, phase 2", "!2", 2, 2, 20, true, false},
        {"re-activated after a halt", "", 0, 2, 20, false, true},
    };
    int seq = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++seq;
        qn("A2", seq, 500, "STY", "01");
        // A QN without an actual start gets a null of type date. The order of the values follows
        // x1 to x7, so a change to the statement has to be made in the list too.
        run("update tblshedule set yzh = 0, cfksrq = :x1, cfksjs = :x2, cfwcrq = :x3, cfwcjs = :x4, jxjs = 10, "
            "lflag = :x5, a_aksrq = :x6 where pline = 'A2' and seq = :x7",
            {d, c.startSection, d.addDays(c.days), c.endSection, QString::fromLatin1(c.lflag),
             c.started ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)), seq});
        if (c.reactivated) run("insert into tbl_schstatus (pline, seq, sta1) values ('A2', :x1, 'R')", {seq});
        // the ledger's own rows, for comparison only
        run("execute procedure SP_DIVIDEDSHJS('A2', :x1, current_timestamp)", {seq});
        run("execute procedure SP_updlineshjs_001('A2', :x1)", {seq});
        // Adding seq seconds gives each case its own stamp, 08:00:11 for seq 11, so the plan rows
        // of the cases stay apart.
        const QDateTime tm = QDateTime(kDay, QTime(8, 0)).addSecs(seq);
        run("execute procedure sp_gen_line_zoda_01('A2', :x1, :x2, :x3)", {seq, tm, d});
        // Without this check a missing ledger row would read as an empty text and could match an
        // equally missing plan row.
        ASSERT_EQ(value("select count(*) from line_shjs where pline = 'A2' and seq = :x1 and dt1 = :x2 and flag = '0'",
                        {seq, d}).toInt(), 1);
        for (const char* col : {"psect", "eot", "ksjs", "ksjs1", "lst", "lst1", "xjs", "eff1", "lflag1", "pqty", "shjs",
                                "scqty", "dseq"}) {
            // The column name fills %1 here, while table and row condition fill %2 and %3 at each
            // use. Casting to text lets one comparison serve all these columns, and '(null)' keeps
            // a null apart from a zero or an absent row.
            const QString sql = QStringLiteral("select coalesce(cast(%1 as varchar(40)), '(null)') from %2 where pline = 'A2' "
                                               "and seq = :x1 and dt1 = :x2 and %3")
                                    .arg(QString::fromLatin1(col));
            const QString ledger = value(sql.arg(QStringLiteral("line_shjs"), QStringLiteral("flag = '0'")), {seq, d}).toString();
            EXPECT_EQ(value(sql.arg(QStringLiteral("line_shjs_zoda"), QStringLiteral("tm = :x3")), {seq, d, tm}).toString(),
                      ledger)
                << col;
        }
    }
    // the plan rows left the ledger as it was
    EXPECT_EQ(value("select count(*) from line_shjs where pline = 'A2' and pqty1 is not null").toInt(), 0);
}

TEST_F(GaiPrintsTest, WorkshopSheetPrintsPlatesTotalsCountsAndWip)
{
    QTemporaryDir pics;
    SiteSettings::instance().setValue(QStringLiteral("paths/images"), pics.path());
    auto png = [&](const char* name, int w, int h, Qt::GlobalColor c) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(c);
        ASSERT_TRUE(img.save(pics.filePath(QString::fromLatin1(name))));
    };
    // Plates are 40 x 10 and the style picture 80 x 50, so the size alone tells them apart in the
    // PDF's image list.
    png("plateA.png", 40, 10, Qt::red);
    png("plateB.png", 40, 10, Qt::blue);
    png("style1.png", 80, 50, Qt::green);
    QFile broken(pics.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    run("insert into tbl_colchart (acol, chartp) values ('A', 'plateA.png')");
    run("insert into tbl_colchart (acol, chartp) values ('B', 'plateB.png')");
    run("insert into tbl_stylechart (cstyle, chartp, chart1p) values ('S1', 'style1.png', 'broken.png')");
    // style S1 in colours A, A, B, B; style S2's first line in B
    const struct {
        const char* line;
        int seq, qty;
        const char* style;
        const char* colour;
    } qns[] = {{"A1", 1, 100, "S1", "A"}, {"A2", 2, 200, "S1", "A"}, {"A1", 3, 300, "S1", "B"}, {"A2", 4, 400, "S1", "B"},
               {"A1", 5, 500, "S2", "B"}};
    for (const auto& q : qns) {
        qn(q.line, q.seq, q.qty, q.style, q.colour);
        row(q.line, q.seq, {});
    }
    // The WIP of 40 comes from this row and the next: 50 - 20 = 30 for W1 and 10 - 0 = 10 for W3.
    run("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, ttqty, tfqty) values "
        "('A1', 1, 'CUSAP1', 1, 'W1', 'R1', 'A', 1, 50, 20)");
    run("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, ttqty, tfqty) values "
        "('A1', 3, 'CUSAP1', 1, 'W3', 'R1', 'B', 1, 10, 0)");
    Tfrmachieving* f = open(true);
    // The plant is left empty and a workshop is given, which makes BitBtn5 print the workshop
    // sheet; the factory test does the reverse.
    choose(f, QString(), QStringLiteral("AL1"), kDay);
    QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
    UiTestUtil::flushEvents();
    const QStringList files = Report::redirectedFiles();
    ASSERT_EQ(files.size(), 1);
    // A copy is kept because the redirect folder disappears with the fixture.
    pdftext::keepCopy(files.last());
    const QString text = pdftext::text(files.last()).simplified();
    EXPECT_TRUE(text.contains("WIP Styles Image & Color Plate Illustration - Workshop"));
    EXPECT_TRUE(text.contains("Factory SL")) << text.toStdString();   // from the first row
    EXPECT_TRUE(text.contains("TTL 1,000"));
    EXPECT_TRUE(text.contains("TTL 500"));
    EXPECT_TRUE(text.contains("TTL # of cust style: 2 # of clr: 2 # of line: 2 # of cust: 1 WIP Quantity: 40")) << text.toStdString();
    // three plates (lines 1 and 3 of S1, line 1 of S2) and the one readable style picture
    QProcess p;
    // The test needs the pdfimages tool on the path; if it cannot be started, the wait returns
    // false and the assertion fails.
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), files.last()});
    ASSERT_TRUE(p.waitForFinished(30000));
    int plates = 0, styles = 0;
    for (const QString& l : QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n')) {
        const QStringList c = l.simplified().split(' ');
        // The fields are page, number, type, width and height, so c[2] has to be image. This skips
        // the heading, short lines and mask entries.
        if (c.size() < 5 || c[2] != "image") continue;
        if (c[3] == "40" && c[4] == "10") ++plates;
        if (c[3] == "80" && c[4] == "50") ++styles;
    }
    EXPECT_EQ(plates, 3);
    EXPECT_EQ(styles, 1);
}

TEST_F(GaiPrintsTest, FactorySheetGetsTheRunsStylesWithTheirLargestColours)
{
    // B adds up to 300 + 400 = 700 and comes ahead of A with 300, though A stands first in the
    // data. The sum of 1170 includes E with 20, a fifth colour that has no place among the four.
    const struct {
        const char* line;
        int seq, qty;
        const char* colour;
    } qns[] = {{"A1", 1, 300, "A"}, {"A2", 2, 300, "B"}, {"A1", 3, 400, "B"}, {"A2", 4, 100, "C"}, {"A1", 5, 50, "D"},
               {"A2", 6, 20, "E"}};
    for (const auto& q : qns) {
        qn(q.line, q.seq, q.qty, "S1", q.colour);
        row(q.line, q.seq, {});
    }
    Tfrmachieving* f = open(true);
    choose(f, QStringLiteral("KBT"), QString(), kDay);
    QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_TRUE(ReportStandIn::printed.isEmpty());   // KB has no styles
    choose(f, QStringLiteral("SL"), QString(), kDay);
    QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
    UiTestUtil::flushEvents();
    ASSERT_EQ(ReportStandIn::printed, QStringList({"ppReport3"}));
    EXPECT_EQ(ReportStandIn::styleRows, 1);
    EXPECT_EQ(ReportStandIn::got.value("tplant003").toString(), "SL");
    const QDateTime tm = ReportStandIn::got.value("runStamp").toDateTime();
    ClientDataSet q;
    // The run stamp limits the query to the rows of this print, and the single row is style S1
    // with its six QNs merged.
    q.OpenWith("select scqty, acol1, scqty1, acol2, scqty2, acol3, acol4 from tbl_op_styleimg_2 where tm = :x1", {tm});
    ASSERT_EQ(q.RecordCount(), 1);
    QStringList got;
    for (int i = 0; i < 7; ++i) got << q.Fields(i)->AsString();
    // The seven fields are joined in the order of the select, so the text holds the total, two
    // colours with quantities and two further colour codes.
    EXPECT_EQ(got.join(' '), "1170 B 700 A 300 C D");
}

} // namespace gai_prints_tests

#include "prints_test.moc"
