// The weekly dashboard: its lines' colours, per cents, grades and stage codes
// on a run of tbl_kesto_wksum; the week's totals with the week grade blanked
// by a notice not acted; the count line and both notepads; and Kesto
// Selection filling two notices of a week and printing the summarized and the
// single-notice dashboard, read back from the PDF.
#include "tests/common/pdftext.h"
#include "tests/delivery/kestofixture.h"

#include "delivery/dashboard/Tfrmkestorpt5.h"
#include "delivery/dashboard/Tfrmselkesto.h"
#include "delivery/dashboard/kestograde.h"
#include "delivery/deliveryforms.h"
#include "platform/report/report.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace kestodashboard_tests {
using namespace kestotest;

// Checks the weekly dashboard from its arithmetic up to its printed pages. The grade functions are
// tested alone first. Then hand-made lines of one run are printed, with cell texts and colours
// taken from the report's labels and totals from the PDF. Last, the selection form fills a run
// itself from two notices and prints it. The fixture sends reports to a temporary folder, so the
// newest redirected file is the one just printed.
TEST(KestoGrade, LadderTakesTheBetterGradeOnABoundary)
{
    struct Case { double dp; const char* grade; const char* pct; };
    // The ladder is symmetric around zero and each limit belongs to the better grade: 1 is still
    // A, 1.01 is B, 5 is F and 5.01 is U. The per cent is 100 plus dp at two decimals, with halves
    // rounded up, so 0.125 prints as 100.13.
    for (const Case& c : {Case{-1, "A", "99.00"}, Case{1, "A", "101.00"}, Case{-1.01, "B", "98.99"},
                          Case{1.01, "B", "101.01"}, Case{-3, "C", "97.00"}, Case{4, "D", "104.00"},
                          Case{5, "F", "105.00"}, Case{5.01, "U", "105.01"}, Case{-5.01, "U", "94.99"},
                          Case{-0.005, "A", "100.00"}, Case{0.125, "A", "100.13"}}) {
        SCOPED_TRACE(c.dp);
        EXPECT_EQ(kestograde::grade(c.dp), QLatin1String(c.grade));
        EXPECT_EQ(kestograde::percent(c.dp), QLatin1String(c.pct));
    }
    // A zero quantity cannot be divided by, so it grades A whatever the difference is. With 1000,
    // a difference of -11 is -1.1 per cent and falls to B.
    EXPECT_EQ(kestograde::gradeOfSums(-10, 0), QStringLiteral("A"));
    EXPECT_EQ(kestograde::gradeOfSums(-11, 1000), QStringLiteral("B"));
}

class KestoDashboardTest : public KestoTest {
protected:
    void SetUp() override
    {
        KestoTest::SetUp();
        registerDeliveryForms();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        // Forms are closed while the redirect and the database fixture still stand.
        UiTestUtil::closeAllForms();
        Report::setRedirectFolder(QString());
        KestoTest::TearDown();
    }
    // One line of a run: notice, status and stage text, quantities.
    void line(const QString& tmc, int seq, const QString& kesto, const QString& stt, int sqty, int diff,
              const QVariantMap& more = {})
    {
        // Names and values are matched by position, so both lists must keep the same order. The
        // last value is dp, the difference in per cent of sqty: -10 on 1000 gives -1. It is 0 when
        // sqty is 0, which avoids a division by zero.
        QStringList cols{"tm", "tmc", "seq", "seq1", "kesto", "wk", "cust", "tplant", "stt", "sqty", "diff", "dp"};
        QVariantList vals{QDateTime::currentDateTime(), tmc, seq, 0, kesto, 50, "TM", "SL", stt, sqty, diff,
                          sqty > 0 ? diff * 100.0 / sqty : 0.0};
        // Extra columns are appended to both lists together. A key must not be one of the fixed
        // columns above, or the insert would name that column twice.
        for (auto it = more.begin(); it != more.end(); ++it) {
            cols << it.key();
            vals << it.value();
        }
        // Markers are counted after the extras are added, so there is one per value. Column names
        // go into the statement as text, the values are bound.
        QStringList marks;
        for (int i = 1; i <= vals.size(); ++i)
            marks << QStringLiteral(":x%1").arg(i);
        run(QStringLiteral("insert into tbl_kesto_wksum (%1) values (%2)").arg(cols.join(','), marks.join(',')), vals);
    }
    // Opens the report form without showing it; the caller must load Query1 before printing.
    Tfrmkestorpt5* form()
    {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::None;
        return OpenForm(frmkestorpt5, o);
    }
    // What each line printed: its cells' texts and colours, by notice number.
    struct Printed { QString pct, grade, stage, marks; QColor t1, rqty, diff; };
    QMap<QString, Printed> capture(Tfrmkestorpt5* r)
    {
        QMap<QString, Printed> out;
        auto c = [r](const char* k) { return r->ppReport1->Component<ReportLabel>(QStringLiteral("d_") + QLatin1String(k)); };
        r->ppReport1->Detail()->AfterPrint = [&out, c] {
            out[c("kesto")->Caption] = {c("pct")->Caption, c("grade")->Caption, c("stage")->Caption,
                                        c("pkf")->Caption + c("t1f")->Caption + c("aqf")->Caption,
                                        c("t1qty")->FontColor, c("rqty")->FontColor, c("diff")->FontColor};
        };
        return out;
    }
    QTemporaryDir pdfDir;
};

// Five acted notices on the ladder's edges and one not acted; flow colours.
TEST_F(KestoDashboardTest, LinesGradeColourAndTheWeekGradeIsBlankedByANoticeNotActed)
{
    struct Row { int seq; const char* kesto; const char* status; const char* stt; int sqty, diff; const char* grade;
                 const char* pct; const char* stage; };
    // Differences are chosen to land on or just past a limit: -101 on 10000 is -1.01 per cent,
    // hence B, and 501 on 10000 is 5.01, hence U. N-16 is the one not acted and so has no grade,
    // though its difference is 0. N-17 covers a zero quantity.
    const Row rows[] = {
        {11, "N-11", "6", "Kesto acted", 1000, -10, "A", "99.00", "5.2"},
        {12, "N-12", "6", "Kesto acted", 1000, 10, "A", "101.00", "5.2"},
        {13, "N-13", "6", "Kesto acted", 10000, -101, "B", "98.99", "5.2"},
        {14, "N-14", "6", "Kesto acted", 1000, 50, "F", "105.00", "5.2"},
        {15, "N-15", "6", "Kesto acted", 10000, 501, "U", "105.01", "5.2"},
        {16, "N-16", "20", "Kesto manifest confirmation", 1200, 0, "", "100.00", "3.3"},
        {17, "N-17", "9", "Kesto acted", 0, 0, "A", "100.00", ""},
    };
    for (const Row& r : rows) {
        notice(r.seq, QLatin1String(r.kesto), QStringLiteral("SL"), QLatin1String(r.status));
        line(QStringLiteral("RUN1"), r.seq, QLatin1String(r.kesto), QLatin1String(r.stt), r.sqty, r.diff,
             {{"rqty", r.seq == 16 ? 1000 : r.sqty}, {"pkqty", 100}, {"t1qty", r.seq == 11 ? 90 : r.seq == 12 ? 100 : 110}});
    }
    // Both notices get both kinds of note, so the order of the notepad entries can be checked as
    // well as their text.
    run("update tbl_kesto_m set marks = 'fty note ' || kesto, marks1 = 'office note' where seq in (12, 11)");
    Tfrmkestorpt5* r = form();
    r->runKey = QStringLiteral("RUN1");
    // The run key limits the report to this run's lines. Week, customer and plant are equal here,
    // so the notice number decides the order.
    r->Query1->OpenWith(QStringLiteral("select * from tbl_kesto_wksum where tmc=:x1 order by wk,cust,tplant,kesto,seq1,memo1,exfty"),
                        {r->runKey});
    r->setLegendShown(true);
    auto printed = capture(r);
    r->ppReport1->Print();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kesto);
        // Looking up a notice that never printed yields an empty entry, which then fails the per
        // cent check below.
        const Printed& p = printed[QLatin1String(row.kesto)];
        EXPECT_EQ(p.grade, QLatin1String(row.grade));
        EXPECT_EQ(p.pct, QLatin1String(row.pct));
        EXPECT_EQ(p.stage, QLatin1String(row.stage));
        // The sign alone decides the colour: red below zero, green above, black at zero.
        EXPECT_EQ(p.diff, row.diff < 0 ? QColor(Qt::red) : row.diff > 0 ? QColor(0, 128, 0) : QColor(Qt::black));
    }
    // T1 against picked: 90 red, 100 black, 110 green; a notice of 1200 against a CWO of 1000: red.
    EXPECT_EQ(printed["N-11"].t1, QColor(Qt::red));
    EXPECT_EQ(printed["N-12"].t1, QColor(Qt::black));
    EXPECT_EQ(printed["N-13"].t1, QColor(0, 128, 0));
    EXPECT_EQ(printed["N-16"].rqty, QColor(Qt::red));

    const QString text = pdftext::text(Report::redirectedFiles().last());
    pdftext::keepCopy(Report::redirectedFiles().last());
    // Week totals: sum of diff 450 over 24200 -> 101.86, grade blanked by N-16.
    auto lineOf = [&text](const QString& head) {
        // Takes the first line holding the text and reduces runs of blanks to one, so column
        // widths do not matter. If there is none, the empty result fails the checks on it.
        for (const QString& l : text.split(QLatin1Char('\n')))
            if (l.contains(head))
                return l.simplified();
        return QString();
    };
    const QString totals = lineOf(QStringLiteral("Grand Ttl: "));
    // The grade would stand between the label and the quantity, so 24200 right after the colon
    // shows that it is blank.
    EXPECT_TRUE(totals.startsWith(QStringLiteral("Grand Ttl: 24200 "))) << totals.toStdString();
    EXPECT_TRUE(totals.endsWith(QStringLiteral("450 101.86"))) << totals.toStdString();
    const QString flat = text.simplified();
    EXPECT_TRUE(flat.contains(QStringLiteral("N-11: fty note N-11"))) << text.toStdString();
    EXPECT_LT(flat.indexOf(QStringLiteral("N-11: fty note N-11")), flat.indexOf(QStringLiteral("N-12: fty note N-12")));
    EXPECT_TRUE(flat.contains(QStringLiteral("N-12: office note")));
    EXPECT_TRUE(text.contains(QStringLiteral("TIP")));
    // Without N-16 every notice is acted: the week grade prints.
    run("delete from tbl_kesto_wksum where seq = 16");
    // The query still holds the deleted line until it is read again.
    r->Query1->Refresh();
    Report::clearRedirectedFiles();
    r->ppReport1->Print();
    const QString again = pdftext::text(Report::redirectedFiles().last());
    QString t2;
    for (const QString& l : again.split(QLatin1Char('\n')))
        if (l.contains(QStringLiteral("Grand Ttl: ")))
            t2 = l.simplified();
    // N-16 took 1200 pieces and no difference with it: 450 over 23000 is 1.96 per cent, so the
    // total reads 101.96 and the grade is B.
    EXPECT_TRUE(t2.startsWith(QStringLiteral("Grand Ttl: B 23000 "))) << t2.toStdString();
    EXPECT_TRUE(t2.endsWith(QStringLiteral("450 101.96"))) << t2.toStdString();
}

// Kesto Selection: two notices of week 50 filled and printed.
TEST_F(KestoDashboardTest, SelectionPrintsTheWeekAndTheSingleNotice)
{
    threeQns();
    run("update tbl_kesto_m set wk = 50, exfty = '2026-12-10', cust = 'TM', customer = 'CUST-T', stt = 'Kesto acted', "
        "status = '6' where seq in (1, 2)");
    run("update tbl_kesto_m set marks = 'remark ' || kesto, marks1 = 'office ' || kesto where seq in (1, 2)");
    run("execute procedure sp_kesto_updrwosqty(-1)");
    generate(1);
    typed(1, "S", 120);
    generate(1);
    generate(2);
    typed(2, "M", 40);
    generate(2);
    // This is the shipped side of K-A: 100 pieces against the 120 typed above, a difference of -20
    // or -16.67 per cent.
    ledger(QStringLiteral("TL02"), 1, {{"tqty", 100}, {"eq1", 100}, {"ekesto1", "K-A"}});
    OpenOptions o;
    o.owner = FormOwner::None;
    // Unlike the report form, this one is shown, because the test works its controls by mouse.
    o.show = ShowAs::Show;
    Tfrmselkesto* s = OpenForm(frmselkesto, o);
    formCtl<QSpinBox>(s, "yEdit1")->setValue(2026);
    formCtl<QSpinBox>(s, "wEdit2")->setValue(50);
    formCtl<QSpinBox>(s, "wEdit1")->setValue(50);
    UiTestUtil::flushEvents();
    EXPECT_EQ(s->Query1->RecordCount(), 2);
    QTest::mouseClick(formCtl<QPushButton>(s, "BitBtn2"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    // The form makes its own run key. Counting by it proves that the run holds one line for each
    // of the two notices.
    EXPECT_EQ(num("select count(*) from tbl_kesto_wksum where tmc = :x1", {s->lastRunKey()}), 2);
    const QString text = pdftext::text(Report::redirectedFiles().last());
    pdftext::keepCopy(Report::redirectedFiles().last());
    EXPECT_TRUE(text.contains(QStringLiteral("Kesto Summarized Dashboard - CWO")));
    // The counts are of distinct values, not of lines: two notices, yet one project, style, colour
    // and WO.
    EXPECT_TRUE(text.simplified().contains(
        QStringLiteral("Grand Ttl: Kesto = 2 Project = 1 Cust Style = 1 Clr = 1 WO = 1 Cust PO = 0 QN = 3")))
        << text.toStdString();
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("K-A: remark K-A")));
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("K-B: office K-B")));
    EXPECT_TRUE(text.contains(QStringLiteral("TIP")));
    // K-A: 100 of 120 shipped -> 83.33, grade U.
    EXPECT_TRUE(text.contains(QStringLiteral("83.33"))) << text.toStdString();

    // The single notice: its own title, no legend.
    Report::clearRedirectedFiles();
    // Puts the cursor on a known notice before the single print is asked for.
    s->Query1->First();
    QTest::mouseClick(formCtl<QPushButton>(s, "BitBtn3"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString one = pdftext::text(Report::redirectedFiles().last());
    EXPECT_TRUE(one.contains(QStringLiteral("Kesto Dashboard - CWO")));
    EXPECT_TRUE(one.simplified().contains(QStringLiteral("- CUST-T"))) << one.toStdString();
    // The legend was found in the summarized print above, so its absence here belongs to the
    // single-notice form of the report.
    EXPECT_FALSE(one.contains(QStringLiteral("TIP")));
}

} // namespace kestodashboard_tests
