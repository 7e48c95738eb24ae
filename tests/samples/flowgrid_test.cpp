// The transit flow grids: date positions shown from the run's header row,
// titles by flow, the flow-4 run with AQL read under its titles, and the
// breakdown of one date with its print.
#include "tests/common/pdftext.h"
#include "tests/common/screenfit.h"
#include "tests/samples/samplefixture.h"

#include "platform/report/report.h"
#include "transit/flows/Tfrmtransitflow1.h"
#include "transit/flows/TransitFlowGrid.h"

#include <QPushButton>

namespace flowgrid_tests {
using namespace sampletest;

const QDateTime kStamp(QDate(2026, 3, 20), QTime(9, 30, 0));

class FlowGridTest : public SampleTest {
protected:
    void SetUp() override
    {
        SampleTest::SetUp();
        // QN TL01/2 of two sizes, 34B and 36B.
        addQn("TL01", 2, 90, "CUS1P2", "W2", "R2");
        run("insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
            "values ('CUS1P2', 'SO1', 1, 'W2', 'R2', '01', 1, 'B', '34', 50)");
        run("insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
            "values ('CUS1P2', 'SO1', 1, 'W2', 'R2', '01', 2, 'B', '36', 40)");
        run("execute procedure sp_tbllwo('TL01', 2)");
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        SampleTest::TearDown();
    }
    // A hand-made run of QN TL01/1: its rows and a header row with these dates.
    void handRun(const QString& typ, const QList<QDate>& dates)
    {
        for (int did = 1; did <= 3; ++did)
            run("insert into tbl_trans_qty (pline, seq, tm, typ, did, psiz, qty, pqty, tq01, ttq01) "
                "values ('TL01', 1, :x1, :x2, :x3, 'S', 10, 9, 1, 2)",
                {kStamp, typ, did});
        run("insert into tbl_trans_dt (tm, pline, seq, typ) values (:x1, 'TL01', 1, :x2)", {kStamp, typ});
        for (int k = 0; k < dates.size(); ++k)
            if (dates[k].isValid())
                run(QStringLiteral("update tbl_trans_dt set dt%1 = :x1, ct%1 = '%2/1' where tm = :x2")
                        .arg(k + 1, 2, 10, QLatin1Char('0'))
                        .arg(k + 1),
                    {dates[k], kStamp});
    }
    // Opens a grid on the hand-made run as the summary does.
    template <class T>
    T* openGrid(FormVar<T>& var, const QString& caption, const QString& typ)
    {
        open();
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::Show;
        return OpenForm(var, o, [&](T& g) {
            g.setCaption(caption);
            g.Query1->OpenWith("select * from tbl_trans_qty where pline=:x1 and seq=:x2 and tm=:x3 and typ=:x4 order by did",
                               {"TL01", 1, kStamp, typ});
        });
    }
    // Sets columns of sizes 34B and 36B of QN TL01/2 (each a SET list), opens
    // the ledger on it and clicks a flow button; the two-stage grid it opened.
    Tfrmtransitflow* flowOfTheLedger(const char* sets34, const char* sets36, const char* button)
    {
        run(QStringLiteral("update tbl_lwo set %1 where pline = 'TL01' and seq = 2 and did = 1").arg(QLatin1String(sets34)));
        run(QStringLiteral("update tbl_lwo set %1 where pline = 'TL01' and seq = 2 and did = 2").arg(QLatin1String(sets36)));
        Tfrmlwo* f = open("TL01", 2);
        if (!f)
            return nullptr;
        QTest::mouseClick(formCtl<QPushButton>(f, button), Qt::LeftButton);
        return frmtransitflow.get();
    }
    static QStringList shownTitles(TransitFlowGrid* g, const QString& prefix)
    {
        QStringList out;
        DataGrid* d = grid(g);
        for (int i = 0; i < d->columnCount(); ++i)
            if (d->column(i).fieldName().startsWith(prefix) && d->column(i).visible())
                out << d->column(i).fieldName() + QLatin1Char('=') + d->column(i).title();
        return out;
    }
    // The shown text of a size line's cell under the column with this title.
    static QString under(TransitFlowGrid* g, int row, const QString& title)
    {
        DataGrid* d = grid(g);
        for (int i = 0; i < d->columnCount(); ++i)
            if (d->column(i).visible() && d->column(i).title() == title)
                return d->cellText(row, i);
        return QStringLiteral("<no column>");
    }
    static QDate mar(int d) { return QDate(2026, 3, d); }
};

TEST_F(FlowGridTest, DatePositionsFollowTheHeaderRow)
{
    struct Case {
        const char* name;
        QList<QDate> dates;
        QStringList shown;
    };
    const Case cases[] = {
        {"five dates", {mar(1), mar(2), mar(3), mar(4), mar(5)},
         {"TQ01=26/03/01|1/1|PI", "TQ02=26/03/02|2/1|PI", "TQ03=26/03/03|3/1|PI", "TQ04=26/03/04|4/1|PI",
          "TQ05=26/03/05|5/1|PI"}},
        {"third date empty", {mar(1), mar(2), QDate(), mar(4)},
         {"TQ01=26/03/01|1/1|PI", "TQ02=26/03/02|2/1|PI", "TQ04=26/03/04|4/1|PI"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("delete from tbl_trans_qty");
        run("delete from tbl_trans_dt");
        handRun("1", c.dates);
        Tfrmtransitflow* g = openGrid(frmtransitflow, "Flow 1", "1");
        ASSERT_TRUE(g);
        EXPECT_EQ(shownTitles(g, "TQ0"), c.shown);
        EXPECT_EQ(shownTitles(g, "TTQ0").size(), c.shown.size());
        EXPECT_EQ(shownTitles(g, "TQ1").size() + shownTitles(g, "TQ2").size(), 0);
        g->Close();
        UiTestUtil::flushEvents();
    }
}

TEST_F(FlowGridTest, TitlesFollowTheFlow)
{
    struct Case {
        bool three;
        const char* caption;
        const char* pqty;   // nullptr: hidden
        QStringList titles;   // totals then differences, in column order
    };
    const Case cases[] = {
        {false, "Flow 1", nullptr, {"Total|Picked", "Total|T1", "Flow Diff|LWO Qty Picked", "Flow Diff| PI     T1  "}},
        {false, "Flow 2", "T1 Qty", {"Total|Sewn", "Total|T2", "Flow Diff|T1   Sewn", "Flow Diff|Sewn   T2"}},
        {false, "Flow 3", "T2 Qty", {"Total|iPack", "Total|cPacked/T3", "Flow Diff|T2 iPack", "Flow Diff|iPack cPacked"}},
        {false, "Flow 4", "T3 Qty", {"Total|Ex-fty", "Total|Invd", "Flow Diff|T3 Ex-fty", "Flow Diff|Ex-fty Invd"}},
        {true, "Flow 2", "T1 Qty",
         {"Total|Sewn", "Total|AQL", "Total|T2", "Flow Diff|T1   Sewn", "Flow Diff|Sewn   AQL", "Flow Diff|AQL   T2"}},
        {true, "Flow 4", "T3 Qty",
         {"Total|AQL", "Total|Ex-fty", "Total|Invd", "Flow Diff|T3   AQL", "Flow Diff|AQL   Ex-fty",
          "Flow Diff|Ex-fty   Invd"}},
    };
    handRun("1", {mar(1)});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.three ? "three " : "two ") + c.caption);
        TransitFlowGrid* g = c.three ? static_cast<TransitFlowGrid*>(openGrid(frmtransitflow2, c.caption, "1"))
                                     : static_cast<TransitFlowGrid*>(openGrid(frmtransitflow, c.caption, "1"));
        ASSERT_TRUE(g);
        DataGrid* d = grid(g);
        EXPECT_EQ(d->column("PQTY").visible(), c.pqty != nullptr);
        if (c.pqty) {
            EXPECT_EQ(d->column("PQTY").title(), c.pqty);
        }
        const QStringList fields = c.three ? QStringList{"TQTY", "TQ", "TTQTY", "DIFF", "DIFF2", "DIFF1"}
                                           : QStringList{"TQTY", "TTQTY", "DIFF", "DIFF1"};
        QStringList titles;
        for (const QString& f : fields)
            titles << d->column(f).title();
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(d->footerText(d->column("PSIZ").index()), "Total ");
        EXPECT_EQ(d->footerText(d->column("TQ01").index()), "3");
        EXPECT_EQ(d->footerText(d->column("CMP").index()), "");
        g->Close();
        UiTestUtil::flushEvents();
    }
}

// A grid the summary opens again on another flow is titled for it at once.
TEST_F(FlowGridTest, ReopenedGridRetitles)
{
    handRun("1", {mar(1), mar(2)});
    Tfrmtransitflow* g = openGrid(frmtransitflow, "Flow 1", "1");
    ASSERT_TRUE(g);
    EXPECT_EQ(grid(g)->column("TQTY").title(), "Total|Picked");
    EXPECT_EQ(grid(g)->column("TQ01").title(), "26/03/01|1/1|PI");
    ASSERT_EQ(openGrid(frmtransitflow, "Flow 3", "1"), g);
    // Flow 3 names the pack stage and cPacked (= T3) as its sheet does.
    EXPECT_EQ(grid(g)->column("TQTY").title(), "Total|iPack");
    EXPECT_EQ(grid(g)->column("TQ01").title(), "26/03/01|1/1|iPack");
    EXPECT_EQ(grid(g)->column("TTQ02").title(), "26/03/02|2/1|cPacked/T3");
    EXPECT_TRUE(grid(g)->column("PQTY").visible());
}

// The ledger's "Flow 4" on a hand-built QN: the three-stage run with AQL
// passed, ex-factory and invoiced, each title over its own figure.
TEST_F(FlowGridTest, FlowFourTitlesStandOverTheirFigures)
{
    run("update tbl_lwo set tfqty = 50, eq1 = 30, ted1 = '2026-03-10', eq2 = 20, ted2 = '2026-03-12', teqty = 50, "
        "iq1 = 30, idt1 = '2026-03-12', tiqty = 30, aq_qty = 50 where pline = 'TL01' and seq = 2 and did = 1");
    run("update tbl_lwo set ted1 = '2026-03-10', ted2 = '2026-03-12', idt1 = '2026-03-12' "
        "where pline = 'TL01' and seq = 2 and did = 2");
    run("execute procedure sp_lwo_genip_new('TL01', 2, 'AQ')");
    run("update tbl_lwo_ip set adt1 = '2026-03-10' where pline = 'TL01' and seq = 2 and styp = 'AQ'");
    run("update tbl_lwo_ip set aq1 = 50, taqty = 50 where pline = 'TL01' and seq = 2 and styp = 'AQ' and did = 1");
    Tfrmlwo* f = open("TL01", 2);
    ASSERT_TRUE(f);
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn7"), Qt::LeftButton);
    Tfrmtransitflow2* g = frmtransitflow2.get();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->windowTitle(), "Flow 4");
    struct Cell {
        const char* title;
        const char* b34;
        const char* b36;
    };
    const Cell cells[] = {
        {"26/03/10|1/1/0|AQL", "50", "0"},   {"26/03/10|1/1/0|Ex-fty", "30", "0"},
        {"26/03/10|1/1/0|Invd", "0", "0"},   {"26/03/12|0/2/1|AQL", "0", "0"},
        {"26/03/12|0/2/1|Ex-fty", "20", "0"}, {"26/03/12|0/2/1|Invd", "30", "0"},
        {"Total|AQL", "50", "0"},             {"Total|Ex-fty", "50", "0"},
        {"Total|Invd", "30", "0"},            {"Flow Diff|T3   AQL", "0", "0"},
        {"Flow Diff|AQL   Ex-fty", "0", "0"}, {"Flow Diff|Ex-fty   Invd", "20", "0"},
    };
    std::cout << "Flow 4 with AQL, QN TL01/2:\n";
    for (const Cell& c : cells) {
        std::cout << "  " << c.title << "  34B " << under(g, 0, c.title).toStdString() << "  36B "
                  << under(g, 1, c.title).toStdString() << "\n";
        EXPECT_EQ(under(g, 0, c.title), c.b34) << c.title;
        EXPECT_EQ(under(g, 1, c.title), c.b36) << c.title;
    }
    EXPECT_EQ(shownTitles(g, "TQ0").size(), 2);
}

// The flow grid opened from the QN summary's button fits a 1024x768 screen:
// Preview and Close in view, the long header row scrolls in its strip, the
// totals whole; Close clicked where it is drawn.
TEST_F(FlowGridTest, OpensWithin1024x768WithItsButtonsInView)
{
    Tfrmtransitflow* g = flowOfTheLedger("tq1 = 30000, tdt1 = '2026-03-05', ttq1 = 50000, ttd1 = '2026-03-05'",
                                         "tq1 = tq1", "BitBtn4");
    ASSERT_TRUE(g);
    EXPECT_EQ(ScreenFit::openSizeProblem(g), "");
    g->resize(ScreenFit::kSmallScreen);
    UiTestUtil::flushEvents();
    EXPECT_EQ(ScreenFit::buttonsOutOfView(g, {"BitBtn1", "BitBtn2"}), QStringList());
    DataGrid* d = grid(g);
    for (const char* c : {"QTY", "TQ01", "TTQ01", "TQTY"})
        EXPECT_EQ(d->footerOverflowText(d->column(c).index()), "") << c << " " << d->footerText(d->column(c).index()).toStdString();
    UiTestUtil::screenshot(g, QStringLiteral("Tfrmtransitflow_1024x768"));
    QTest::mouseClick(g->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmtransitflow);
}

// Clicking a date's title breaks that date down: flow 1 with picked 30 and
// T1 50 on 34B, picked 0 and T1 40 on 36B; the print reads the same.
TEST_F(FlowGridTest, BreakdownOfADateAndItsPrint)
{
    Tfrmtransitflow* g = flowOfTheLedger("tq1 = 30, tdt1 = '2026-03-05', ttq1 = 50, ttd1 = '2026-03-05'",
                                         "tq1 = 0, tdt1 = '2026-03-05', ttq1 = 40, ttd1 = '2026-03-05'", "BitBtn4");
    ASSERT_TRUE(g);
    DataGrid* d = grid(g);
    // A title that is no date, and a non-date column, do nothing.
    d->OnTitleClick(*d, d->column("PSIZ"));
    d->OnTitleClick(*d, d->column("TQTY"));
    EXPECT_FALSE(frmtransitflow1);
    d->OnTitleClick(*d, d->column("TQ01"));
    Tfrmtransitflow1* b = frmtransitflow1.get();
    ASSERT_TRUE(b);
    b->show();
    EXPECT_EQ(b->windowTitle(), "Flow 1 - Breakdown");
    DataGrid* bd = grid(b);
    EXPECT_FALSE(bd->column("PQTY").visible());
    EXPECT_EQ(bd->column("TQTY").title(), "Total|Picked");
    EXPECT_EQ(bd->column("TQ01").title(), "Picked|26/03/05");
    EXPECT_EQ(bd->column("TTQ01").title(), "T1|26/03/05");
    EXPECT_FALSE(bd->column("TQ02").visible());
    struct Row {
        const char* size;
        int tq01, ttq01, tqty, ttqty;
    };
    const Row rows[] = {{"34B", 30, 50, 30, 50}, {"36B", 0, 40, 0, 40}};
    b->Query1->First();
    for (const Row& r : rows) {
        EXPECT_EQ(b->Query1->FieldByName("psiz")->AsString(), r.size);
        EXPECT_EQ(b->Query1->FieldByName("tq01")->AsInteger(), r.tq01) << r.size;
        EXPECT_EQ(b->Query1->FieldByName("ttq01")->AsInteger(), r.ttq01) << r.size;
        EXPECT_EQ(b->Query1->FieldByName("tqty")->AsInteger(), r.tqty) << r.size;
        EXPECT_EQ(b->Query1->FieldByName("ttqty")->AsInteger(), r.ttqty) << r.size;
        b->Query1->Next();
    }
    // The print, read back.
    Report::setRedirectFolder(UiTestUtil::screenshotDir());
    Report::clearRedirectedFiles();
    QTest::mouseClick(formCtl<QPushButton>(b, "BitBtn1"), Qt::LeftButton);
    ASSERT_FALSE(Report::redirectedFiles().isEmpty());
    const QString text = pdftext::text(Report::redirectedFiles().last()).simplified();
    EXPECT_TRUE(text.contains("QN Transit Flow 1/ (Picked - > Transit 1 ) - Breakdown")) << text.toStdString();
    EXPECT_TRUE(text.contains("Picked / 2026-03-05")) << text.toStdString();
    EXPECT_TRUE(text.contains("T1 / 2026-03-05")) << text.toStdString();
    for (const char* figure : {"34B", "36B", "30", "50", "40", "90"})
        EXPECT_TRUE(text.contains(figure)) << figure;
}

// The ledger's "Flow 3" on a gPack QN: the grid and its breakdown name the
// pack stage and cPacked (= T3) as the flow-3 sheet does, over the run's
// figures (pack in TQ, cPacked in TTQ).
TEST_F(FlowGridTest, FlowThreeGridAndBreakdownNameThePackStage)
{
    Tfrmtransitflow* g = flowOfTheLedger(
        "iga_p = 'g', ip1 = 70, ipd1 = '2026-03-05', tip = 70, fq1 = 60, fdt1 = '2026-03-05', tfqty = 60, tpqty = 80",
        "ip1 = 0, ipd1 = '2026-03-05', fq1 = 20, fdt1 = '2026-03-05', tfqty = 20", "BitBtn6");
    ASSERT_TRUE(g);
    DataGrid* d = grid(g);
    EXPECT_EQ(d->column("TQ01").title(), "26/03/05|1/1|gPack");
    EXPECT_EQ(d->column("TTQ01").title(), "26/03/05|1/1|cPacked/T3");
    QStringList titles;
    for (const char* c : {"TQTY", "TTQTY", "DIFF", "DIFF1"}) titles << d->column(c).title();
    EXPECT_EQ(titles, (QStringList{"Total|gPack", "Total|cPacked/T3", "Flow Diff|T2 gPack", "Flow Diff|gPack cPacked"}));
    EXPECT_EQ(d->footerText(d->column("TQ01").index()), "70");
    EXPECT_EQ(d->footerText(d->column("TTQ01").index()), "80");
    d->OnTitleClick(*d, d->column("TQ01"));
    Tfrmtransitflow1* b = frmtransitflow1.get();
    ASSERT_TRUE(b);
    b->show();
    DataGrid* bd = grid(b);
    EXPECT_EQ(bd->column("TQ01").title(), "gPack|26/03/05");
    EXPECT_EQ(bd->column("TTQ01").title(), "cPacked/T3|26/03/05");
    EXPECT_EQ(bd->column("TQTY").title(), "Total|gPack");
    EXPECT_EQ(bd->column("TTQTY").title(), "Total|cPacked/T3");
}

} // namespace flowgrid_tests
