// The data-change and CP-against-actual buttons of the simulation sheet:
// period guards, the last-version check, the rows each factory text reads.
#include "tests/capacity/simprint_fixture.h"

#include "capacity/simprint/simprintcompare.h"

#include <cmath>

using SimPrintCompare = simprinttest::SimPrintForms;

namespace {
// The month value of an element among the print rows (NaN: no row).
double printed(Tfrmnewcap_ftysimulation* f, int e, int m)
{
    // Starts from First() on each call, so earlier reads do not matter, but it moves the form's
    // own cursor. The first row with the element wins whatever its plant or year, which is why the
    // tests check printedKeys as well.
    ClientDataSet* q = f->qry_rpt1;
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("seq1"))->AsInteger() == e)
            return q->FieldByName(QStringLiteral("m%1").arg(m))->AsFloat();
    // NaN equals no number, so a missing row fails the comparison instead of passing for a figure
    // of 0.
    return std::nan("");
}
// Lists each plant and year once, in order of first appearance: two ZQ rows of 2030 give the
// single entry "ZQ/2030". Comparing the result with a one-entry list therefore proves that no
// other plant or year was printed.
QStringList printedKeys(Tfrmnewcap_ftysimulation* f)
{
    QStringList out;
    ClientDataSet* q = f->qry_rpt1;
    for (q->First(); !q->Eof(); q->Next()) {
        const QString k = q->FieldByName(QStringLiteral("tplant"))->AsString().trimmed() + QLatin1Char('/')
                          + q->FieldByName(QStringLiteral("yr"))->AsString();
        if (!out.contains(k))
            out << k;
    }
    return out;
}
} // namespace

// A plain TEST without the fixture, since these functions work on their arguments alone and need
// no form.
TEST(SimPrintTargets, FactoryTextsTakeTheirKey)
{
    // The origin caption does not follow the region flag: "CHINA" is a region with a factory
    // origin, while "THAI (KB)" is a single plant with a country origin. Both "THAI (KBT+KBC)" and
    // "THAI (KB)" give the key KB, so only the flag tells them apart. A text such as "ZQ" is its
    // own key.
    const struct {
        const char* text;
        bool region;
        const char* key;
        const char* origin;
    } cases[] = {
        {"GROUP", true, "SL+FJ+KB", "Factory origin: "},
        {"CHINA (SL+FJ+GG/RX)", true, "SL+FJ", "Country origin: "},
        {"CHINA (SL+GG+RX)", true, "SL+FJ", "Country origin: "},
        {"CHINA", true, "SL+FJ", "Factory origin: "},
        {"CHINA (SL+FJ)", true, "SL+FJ", "Factory origin: "},
        {"THAI", true, "KB", "Factory origin: "},
        {"THAI (KBT+KBC)", true, "KB", "Factory origin: "},
        {"THAI (KB)", false, "KB", "Country origin: "},
        {"OFF-SHORE (CG)", false, "CG", "Country origin: "},
        {"ZQ", false, "ZQ", "Factory origin: "},
    };
    for (const auto& c : cases) {
        const simprint::CompareTarget t = simprint::compareTarget(QLatin1String(c.text));
        EXPECT_EQ(t.region, c.region) << c.text;
        EXPECT_EQ(t.key, QLatin1String(c.key)) << c.text;
        EXPECT_EQ(simprint::originCaption(QLatin1String(c.text)), QLatin1String(c.origin)) << c.text;
    }
    // Nine months pass, ten are refused, whatever the current month.
    EXPECT_FALSE(simprint::periodRefused(4, 12));
    // Both end months count: 3 to 12 is 12 - 3 + 1 = 10.
    EXPECT_TRUE(simprint::periodRefused(3, 12));
    EXPECT_TRUE(simprint::periodRefused(1, 10));
}

TEST_F(SimPrintCompare, GuardsAndNoLastVersion)
{
    // ZQ gets a current row (999) but none under -1, the last version, so the third click below
    // passes the period guard and stops at the version check.
    element("ZQ", 999, 7, 3, 41000);
    Tfrmnewcap_ftysimulation* f = openSimulation();
    choose(f, QStringLiteral("ZQ"), 2030, 3, 12);
    click(f, "BitBtn16");
    EXPECT_EQ(MessageService::last().text, "Report can not show data more than 9 months!");
    choose(f, QStringLiteral("ZQ"), 2030, 1, 10);
    click(f, "BitBtn17");
    EXPECT_EQ(MessageService::last().text,
              "Report can not show data more than 9 months and can not show the data beyond of current month!");
    // Counted before the permitted period is tried, so it shows that the two refusals wrote no
    // comparison rows.
    EXPECT_EQ(scalar("select count(*) from tbl_cap_ftyelements where seq in (-999, -998, -997)").toInt(), 0);
    choose(f, QStringLiteral("ZQ"), 2030, 3, 5);
    click(f, "BitBtn16");
    EXPECT_EQ(MessageService::last().text, "There is not last version!");
    // A closed dataset and an open empty one both pass. Active() is tested first, so IsEmpty() is
    // not asked of a closed dataset.
    EXPECT_FALSE(f->qry_rpt1->Active() && !f->qry_rpt1->IsEmpty());
}

TEST_F(SimPrintCompare, PlantDataChangeThenActual)
{
    // Element 7 changes by 41000 - 40740 = 260. Element 9 has no last version, so its whole 200
    // counts as change. The ZR row must not reach the print.
    element("ZQ", 999, 7, 3, 41000);
    element("ZQ", 999, 9, 3, 200);
    element("ZQ", -1, 7, 3, 40740);
    element("ZR", -1, 7, 3, 1);
    Tfrmnewcap_ftysimulation* f = openSimulation();
    choose(f, QStringLiteral("ZQ"), 2030, 2, 4);
    // Clears earlier messages so that the count of 0 belongs to this click.
    MessageService::clear();
    click(f, "BitBtn16");
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_DOUBLE_EQ(printed(f, 7, 3), 260);
    EXPECT_DOUBLE_EQ(printed(f, 9, 3), 200);
    EXPECT_EQ(printedKeys(f), QStringList{"ZQ/2030"});
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("title001")->Caption, "-  Data change vs last version  ");
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("head001")->Caption, "(3 months)");
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("mn001")->Caption, "from 2 to 4");
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("ppLabel2")->Caption, "Factory origin: ");
    // The print read back: its title and March's change in the second column.
    const QString pdf = pdfOf(Report::redirectedFiles(), "ppReport1");
    EXPECT_TRUE(pdf.contains("- Data change vs last version")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("Month period: from 2 to 4"));
    EXPECT_TRUE(pdf.contains("260.00"));
    // Drops the first print, so that the PDF read after the next click is the new one.
    Report::clearRedirectedFiles();

    // Same form and period as before, so the new rows must replace the old: element 7 goes from
    // 260 to 0 - 41000, actual minus plan.
    click(f, "BitBtn17");
    // 2030 lies ahead of the live data: the actual months are 0.
    EXPECT_DOUBLE_EQ(printed(f, 7, 3), -41000);
    EXPECT_DOUBLE_EQ(printed(f, 9, 3), -200);
    EXPECT_EQ(printedKeys(f), QStringList{"ZQ/2030"});
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("title001")->Caption, "-  CP vs Current Talvex  ");
    EXPECT_TRUE(pdfOf(Report::redirectedFiles(), "ppReport1").contains("-41,000.00"));
}

// GROUP reads only its key's rows: not the China key, not another year.
TEST_F(SimPrintCompare, GroupReadsOnlyItsKey)
{
    exec("delete from tblline where tplant in ('SL', 'FJ', 'KB')");
    // The three plants add up to 55000, and the last version under the group's key holds 54000,
    // which leaves 1000. Subtracting the "SL+FJ" row as well would give 999.
    element("SL", 999, 7, 3, 40000);
    element("FJ", 999, 7, 3, 10000);
    element("KB", 999, 7, 3, 5000);
    element("SL+FJ+KB", -1, 7, 3, 54000, 2030, "tbl_cap_ftyelements_slfj");
    element("SL+FJ", -1, 7, 3, 1, 2030, "tbl_cap_ftyelements_slfj");
    element("SL+FJ+KB", -999, 7, 3, 77, 2029, "tbl_cap_ftyelements_slfj");
    Tfrmnewcap_ftysimulation* f = openSimulation();
    // Months 1 to 9 are the longest period the guard lets through.
    choose(f, QStringLiteral("GROUP"), 2030, 1, 9);
    click(f, "BitBtn16");
    EXPECT_DOUBLE_EQ(printed(f, 7, 3), 1000);
    EXPECT_EQ(printedKeys(f), QStringList{"SL+FJ+KB/2030"});
    click(f, "BitBtn17");
    EXPECT_DOUBLE_EQ(printed(f, 7, 3), -55000);
    EXPECT_EQ(printedKeys(f), QStringList{"SL+FJ+KB/2030"});
    // The 2029 row sits under -999 with the same key. Its 77 must survive both comparisons, so
    // clearing old rows by key without the year would fail here.
    EXPECT_DOUBLE_EQ(value("m3", "SL+FJ+KB", -999, 7, 2029), 77);
    // The print names the factory text that was chosen, not the key its rows are stored under.
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("fty001")->Caption, "GROUP");
}
