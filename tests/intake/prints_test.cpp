// The waiting-list and Create QN prints, read back from their PDF text.
#include "tests/intake/intakefixture.h"

#include "tests/common/pdftext.h"

#include "board/intake/intakeprints.h"
#include "platform/report/report.h"

#include <QRegularExpression>
#include <QWidget>

using namespace intaketest;

namespace {
struct PrintRow { const char* plant; const char* j_no; const char* rwo; int qty; int rqty; QDate fdt; QDate exfty; };
}

class IntakePrintTest : public IntakeTest {
protected:
    void addRows()
    {
        // The SL rows add up to 220 ordered, 30 created and 190 left, and the CL row with a
        // balance to 30, 0 and 30; the tests below expect these sums, so changing a row means
        // changing them too.
        const PrintRow rows[] = {
            {"SL", "DADU0501", "1/2", 100, 100, QDate(2027, 3, 1), QDate(2027, 4, 2)},
            {"SL", "DADU0501", "2/2", 50, 20, QDate(2027, 3, 1), QDate(2027, 3, 20)},
            {"SL", "RAZI0502", "1/1", 70, 70, QDate(2027, 6, 1), QDate(2027, 9, 1)},
            {"CL", "CRTE0503", "1/1", 30, 30, QDate(2027, 4, 1), QDate(2027, 4, 28)},
            {"CL", "CRTE0504", "1/1", 10, 0, QDate(2027, 4, 1), QDate(2027, 4, 28)},    // nothing left
        };
        // Parameters go by number, not by where they appear: :x10, the customer, stands fourth in
        // the SQL but tenth in the list. It is the first four characters of j_no, so RAZI0502
        // gives RAZI.
        for (const PrintRow& r : rows)
            run("insert into tbl_sop (sopno, ordline, j_no, customer, j2_job, cwo, rwo, cwono1, cstyle, acol, qty, rqty, "
                "iqty, fdt, fdt01, exfty, ddt, tplant, flag1, stat) values ('SO5', 1, :x1, :x10, 'W5', '01', :x2, "
                ":x3, 'CS', 'BLK', :x4, :x5, :x11, :x6, :x7, :x8, '2027-05-01', :x9, '0', '2')",
                {r.j_no, r.rwo, QString("W5 %1").arg(r.rwo), r.qty, r.rqty, r.fdt, r.fdt.toString("yyyy-MM"),
                 QDateTime(r.exfty, QTime(0, 0)), r.plant, QString(r.j_no).left(4), r.qty - r.rqty});
    }
    // Prints into the test's own directory and returns the extracted text. A failed print is
    // recorded without stopping the test, and two prints in one test need different names.
    QString pdf(Report* r, const QString& name)
    {
        const QString file = dir() + "/" + name + ".pdf";
        EXPECT_TRUE(r->PrintToPdf(file));
        return pdftext::text(file);
    }
};

TEST_F(IntakePrintTest, NextMonthOfTheSummary)
{
    struct Case { QDate today; const char* next; };
    // The calendar month is what counts, not a span of days: 31 January plus 30 days would land in
    // March, yet February is expected. December must carry into the next year.
    const Case cases[] = {{QDate(2027, 1, 5), "2027-02"}, {QDate(2027, 2, 1), "2027-03"}, {QDate(2027, 1, 31), "2027-02"},
                          {QDate(2027, 1, 2), "2027-02"}, {QDate(2027, 12, 10), "2028-01"}};
    for (const Case& c : cases)
        EXPECT_EQ(IntakePrints::nextMonth(c.today), c.next) << c.today.toString().toStdString();
}

TEST_F(IntakePrintTest, WaitingListWithCountsAndMonthlySummary)
{
    addRows();
    QWidget owner;
    ClientDataSet list(&owner, "tblsop");
    // The balance filter drops CRTE0504, and sorting by tplant first keeps each factory's rows
    // together for its sub-total, CL before SL.
    list.OpenWith("select * from tbl_sop where flag1 = '0' and rqty > 0 order by tplant, j_no, rwo");
    const QString text = pdf(IntakePrints::waitingListReport(&owner, list, QString(), QString(), QDate(2027, 3, 10)),
                             "waiting");
    EXPECT_TRUE(text.contains("Waiting for Create QN")) << text.toStdString();
    EXPECT_TRUE(text.contains("Waiting for Create QN Summary")) << text.toStdString();
    // Sub-totals per factory: customers, projects, CWO lines, styles; sums of qty, created, balance.
    EXPECT_TRUE(text.contains(QRegularExpression("Sub-Total:\\s+1\\s+1\\s+1\\s+1\\s+30\\s+0\\s+30"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Sub-Total:\\s+2\\s+2\\s+3\\s+1\\s+220\\s+30\\s+190"))) << text.toStdString();
    // Distinct values are counted again over the whole list: both factories share style CS, so the
    // style count stays 1 where adding the sub-totals would give 2.
    EXPECT_TRUE(text.contains(QRegularExpression("Total:\\s+3\\s+3\\s+4\\s+1\\s+250\\s+30\\s+220"))) << text.toStdString();
    // The monthly summary: the balance by ex-factory month against the FW start month.
    EXPECT_TRUE(text.contains(QRegularExpression("SL\\s+DADU\\s+2\\s+2027-03\\s+120\\s+20\\s+100"))) << text.toStdString();
    // RAZI0502 starts in June and leaves in September, three months on, so its 70 follow three
    // zero columns. The DADU rows leave in the start month (20) and the one after (100).
    EXPECT_TRUE(text.contains(QRegularExpression("SL\\s+RAZI\\s+1\\s+2027-06\\s+70\\s+0\\s+0\\s+0\\s+70"))) << text.toStdString();
}

// Every figure of the sub-totals and the total stands under its column's
// title, and the balance ends clear of the date beside it.
TEST_F(IntakePrintTest, WaitingListFiguresStandUnderTheirTitles)
{
    QWidget owner;
    ClientDataSet list(&owner, "tblsop");
    list.OpenWith("select * from tbl_sop where rqty > 0");
    // Positions are read straight from the built report; this test adds no rows and prints
    // nothing.
    Report* r = IntakePrints::waitingListReport(&owner, list, QString(), QString(), QDate(2027, 3, 10));
    struct Case { const char* figure; const char* title; };
    // Each figure's component name is the band text plus this suffix, as in Sub-Total:C5; its
    // title is h1_ plus the field name.
    const Case cases[] = {{"C1", "customer"}, {"C2", "j_no"}, {"C5", "cwono1"}, {"C4", "cstyle"},
                          {"Qty", "qty"},     {"Iqty", "iqty"}, {"Rqty", "rqty"}};
    for (const char* band : {"Sub-Total:", "Total:"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(band) + c.figure);
            auto* fig = r->Component<ReportComponent>(QString(band) + c.figure);
            auto* title = r->Component<ReportComponent>(QString("h1_") + c.title);
            ASSERT_TRUE(fig && title);
            // The 0.01 margin absorbs rounding in the floating-point positions.
            EXPECT_GE(fig->Left, title->Left - 0.01);
            EXPECT_LE(fig->Left + fig->Width, title->Left + title->Width + 0.01);
            auto* caption = r->Component<ReportComponent>(QString(band) + "Caption");
            ASSERT_TRUE(caption);
            EXPECT_GE(fig->Top, caption->Top + caption->Height) << "the caption has a line of its own";
        }
    auto* balance = r->Component<ReportComponent>("db_rqty");
    auto* date = r->Component<ReportComponent>("db_crdt");
    ASSERT_TRUE(balance && date);
    EXPECT_GE(date->Left - (balance->Left + balance->Width), 1.0);
}

TEST_F(IntakePrintTest, CreateQnListWithCounts)
{
    addRows();
    QWidget owner;
    ClientDataSet list(&owner, "tblsop");
    list.OpenWith("select * from tbl_sop where flag1 = '0' and rqty > 0 and tplant = 'SL' order by tplant, j_no, rwo");
    const QString text = pdf(IntakePrints::createQnReport(&owner, list, QString(), "SL", false), "createqn");
    // Text extraction may keep or collapse the double spaces around the dashes, so either form is
    // accepted.
    EXPECT_TRUE(text.contains("RWO  ----  Waiting for Scheduling") || text.contains("RWO ---- Waiting for Scheduling"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Total:\\s+2\\s+2\\s+1\\s+2\\s+3\\s+1\\s+220\\s+30\\s+190")))
        << text.toStdString();
}

// The difference column: delivery day less ex-factory day, green when the
// goods leave before the delivery date, red when after, black on the same moment.
TEST_F(IntakePrintTest, DifferenceColoursOfTheDetail)
{
    struct Case { QDateTime exfty; const char* text; QColor colour; };
    const QDate del(2027, 5, 1);
    // The text counts calendar days while the colour compares the moments: leaving at 08:00 on the
    // delivery day gives 0 days but is already later than midnight, hence red.
    const Case cases[] = {
        {QDateTime(QDate(2027, 4, 21), QTime(0, 0)), "10", Qt::darkGreen},
        {QDateTime(QDate(2027, 5, 3), QTime(0, 0)), "-2", Qt::red},
        {QDateTime(del, QTime(0, 0)), "0", Qt::black},
        {QDateTime(del, QTime(8, 0)), "0", Qt::red},          // later the same day
    };
    int n = 0;
    // The running number becomes ordline, and the later sort on it brings the records back in the
    // order of the cases.
    for (const Case& c : cases)
        run("insert into tbl_sop (sopno, ordline, j_no, customer, j2_job, rwo, acol, qty, rqty, iqty, exfty, ddt, tplant, "
            "flag1) values ('SO6', :x1, 'DIFF0001', 'DIFF', 'W6', '1/1', 'BLK', 10, 10, 0, :x2, :x3, 'SL', '0')",
            {++n, c.exfty, del});
    QWidget owner;
    ClientDataSet list(&owner, "tblsop");
    list.OpenWith("select * from tbl_sop where j_no = 'DIFF0001' order by ordline");
    Report* r = IntakePrints::waitingListReport(&owner, list, QString(), QString());
    auto* diff = r->Component<ReportLabel>("lblDiff");
    n = 0;
    for (list.First(); !list.Eof(); list.Next()) {
        const Case& c = cases[n++];
        // Calling the band's handler by hand fills the one label for the current record, so the
        // dataset must be moved first.
        r->Detail()->BeforePrint();
        EXPECT_EQ(diff->Caption, c.text) << n;
        EXPECT_EQ(diff->FontColor, c.colour) << n;
    }
}
