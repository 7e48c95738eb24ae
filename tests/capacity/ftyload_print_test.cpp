// The print of factory loading: totals, weighted averages and the summaries
// by customer and workshop.
#include "tests/capacity/ftyload_fixture.h"

#include <QRegularExpression>

using FtyLoadPrint = FtyLoadTest;

namespace {
// A row of the current year: line, week, customer, product, capacity and efficiency.
void loaded(const char* pline, int wk, const char* cust, const char* flag6, int pcap, double peff, double psah)
{
    // Only the quantity column matching the letter takes the capacity, the other two get 0. The
    // capacity is stored as given, not worked out from SAH and efficiency, so the printed totals
    // can be checked by hand.
    const QString f = QString::fromLatin1(flag6);
    RunSql(QStringLiteral("insert into tbl_cap_fty (seq, tplant, tshop, pline, cust, flag6, yr, wk, sect, wf, pcap, bqty, kqty, uqty, "
                          "peff, plst, psah, refwf, refsah, refsah1, reflst, refeff, adpt, chgd) values (next value for "
                          "gen_tbl_cap_fty, 'SL', '9Z', :x1, :x2, :x3, :x4, :x5, 100, 28, :x6, :x7, :x8, :x9, :x10, 97, :x11, 24, "
                          "0.5, 0.6, 7.5, 84, 100, 0)"),
           {QString::fromLatin1(pline), QString::fromLatin1(cust), f, QDate::currentDate().year(), wk, pcap,
            f == "B" ? pcap : 0, f == "K" ? pcap : 0, f == "U" ? pcap : 0, peff, psah});
}
// Joins runs of blanks and tabs but keeps line breaks. Since a dot in these patterns doesn't match
// a line break, a pattern with .* has to find all its figures on one printed line.
QString squeeze(const QString& s) { return QString(s).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")); }
}

// Two rows with capacity and one without show which figures count every row and which are
// weighted. The plain totals take all three, as in REFWF 3 x 24 = 72.0, while the weighted ones
// rest on 300 + 100 = 400 pieces.
TEST_F(FtyLoadPrint, WorkshopWithCustomerAndWorkshopSummaries)
{
    line();
    line(QStringLiteral("T902X"));
    loaded("T901X", 1, "REVA", "B", 300, 80, 0.5);
    loaded("T902X", 1, "DIRI", "K", 100, 90, 0.3);
    loaded("T902X", 2, "ZODA", "U", 0, 50, 0.9);   // no capacity: left out of every summary
    Tfrmftydefault* f = openLoading();
    clickNode(f, QStringLiteral("9Z"));
    // Exactly the three inserted rows: choosing a workshop, unlike choosing a line, makes no weeks
    // that would add to the sums.
    ASSERT_EQ(f->Query1->RecordCount(), 3);
    click(f, "BitBtn3");
    const QString t = squeeze(lastPdfText());
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(t.contains("Capacity Planning - Factory Loading"));
    EXPECT_TRUE(t.contains("Total number of customers: 2")) << t.toStdString();
    EXPECT_TRUE(t.contains("Total number of workshop: 1"));
    // Main totals: REFWF, SECT, WF sums over the rows shown, PCAP 400.
    EXPECT_TRUE(t.contains(QRegularExpression("Total: - .*72\\.0 .*300 .*84 .*400"))) << t.toStdString();
    // Weighted by capacity: Eff% (80x300 + 90x100) / 400, SAH (0.5x300 + 0.3x100) / 400.
    EXPECT_TRUE(t.contains(QRegularExpression("W/Ave: - .*0\\.4500 .*97\\.00 .*82\\.50"))) << t.toStdString();
    // Customers: B 300 at SAH 0.5000, K 100 at 0.3000; shares 75.00, 25.00, 0.00.
    EXPECT_TRUE(t.contains(QRegularExpression("REVA 300 0\\.5000 0 0\\.0000 0 0\\.0000 300")));
    EXPECT_TRUE(t.contains(QRegularExpression("%: 75\\.00 25\\.00 0\\.00")));
    EXPECT_EQ(t.count(QRegularExpression("%: 75\\.00 25\\.00 0\\.00")), 2);   // customers and workshops
    EXPECT_TRUE(t.contains(QRegularExpression("Total: 300 0\\.5000 100 0\\.3000 0 0\\.0000 400 200 82\\.50 97\\.00")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("9Z 300 100 0 400 200 82\\.50 97\\.00")));
    EXPECT_EQ(t.count("ZODA"), 1);   // its line in the list, in no summary
}

// With capacity 0 the averages have no weight to divide by, and the print must show zeros although
// the row has efficiency 80 and SAH 0.5.
TEST_F(FtyLoadPrint, NoCapacityPrintsZeroTextsAndALineLeavesTheSummariesOut)
{
    line();
    loaded("T901X", 1, "REVA", "B", 0, 80, 0.5);
    Tfrmftydefault* f = openLoading();
    clickNode(f, QStringLiteral("9Z"));
    click(f, "BitBtn3");
    QString t = squeeze(lastPdfText());
    EXPECT_TRUE(t.contains("Total number of customers: 0")) << t.toStdString();
    EXPECT_TRUE(t.contains("Total number of workshop: 0"));
    EXPECT_TRUE(t.contains(QRegularExpression("W/Ave: - 0\\.0 0\\.0000 0\\.0000 0\\.00 0\\.00 0\\.0 0\\.0000 0\\.00 0\\.00")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("Total: 0 0\\.0000 0 0\\.0000 0 0\\.0000 0 0 0\\.00 0\\.00")));
    EXPECT_TRUE(t.contains(QRegularExpression("%: 0\\.00 0\\.00 0\\.00")));

    Report::clearRedirectedFiles();
    loaded("T901X", 2, "REVA", "K", 100, 80, 0.5);
    // The new row went in by SQL behind the open dataset, so it is closed here and read afresh by
    // the click on the line.
    f->Query1->Close();
    clickNode(f, QStringLiteral("T901X"));
    click(f, "BitBtn3");
    t = squeeze(lastPdfText());
    EXPECT_TRUE(t.contains("W/Ave: - "));
    // The row of week 2 has capacity 100, and even without capacity the workshop print showed a
    // count of 0. The missing text therefore comes from the choice of a line.
    EXPECT_FALSE(t.contains("Total number of customers"));
    EXPECT_FALSE(t.contains("Total number of workshop"));
}
