// The factory summaries, the work force dashboards and the dashboard's print
// launchers: footers read back from their PDFs.
#include "tests/analysis/fwf_fixture.h"

#include <QAction>

namespace fwftest {
namespace {

using Fwf = FwfTest;
using Case = std::pair<const char*, const char*>;

const QString kHours = QStringLiteral("Total on-hold sect hr = 5.0    Total Linkage Time = 3.5    "
                                      "Default ttl sect hr from current line work calendar = 64.0");

// Each component's text printed on the n-th line of `key`.
void expectCells(FwfTest& t, fwf::FooterForm* f, const char* key, int n, std::initializer_list<Case> cases)
{
    for (const auto& [name, text] : cases)
        EXPECT_EQ(t.cell(f, QString::fromLatin1(key), n, name), QString::fromUtf8(text)) << name << " on " << key << " " << n;
}

TEST_F(Fwf, OnStandardSummaryWorkshopAndPlantFooters)
{
    Tfrmwkf* d = open();
    ASSERT_TRUE(d);
    prepare(d);
    ASSERT_EQ(d->Query1->RecordCount(), 4);   // plant ZW only
    Tfrmwkfsum1* f = summary(frmwkfsum1);
    ASSERT_FALSE(pdf.isEmpty());
    // one workshop footer, then the plant's
    EXPECT_EQ(count(QStringLiteral("W/Ave")), 2);
    // each line once, weighted over the range; the other plant's ZW1 counts nowhere
    expectCells(*this, f, "*TTL", 0, {{"tlwf001", "17.1"}, {"tcwf001", "17.0"}, {"tdiff001", "-1.9"}, {"sumASECT001", "41.0"},
                                      {"sumMSECT001", "46.0"}, {"sumSECT001", "48.0"}, {"sumCSECT001", "2.00"}});
    expectCells(*this, f, "*TTL", 1, {{"tlwf0001", "17.1"}, {"tdiff0001", "-1.9"}, {"sumASECT0001", "41.0"}});
    EXPECT_EQ(caption(f, "ttl001"), "project:  2    cust style:  2    line:  1    QN:  2    ");
    EXPECT_EQ(caption(f, "ttl0001"), caption(f, "ttl001"));
    EXPECT_EQ(caption(f, "ttl002"), kHours);
    EXPECT_EQ(caption(f, "ttl0002"), kHours);
    expectCells(*this, f, "Productivity", 0, {{"peff001", "51.33"}, {"peff002", "64.06"}});
    EXPECT_EQ(colour(f, "peff001"), QColor(Qt::red));
    EXPECT_EQ(colour(f, "peff002"), QColor(Qt::red));
    EXPECT_EQ(caption(f, "ttlmwf001"), "2");
    // W/Ave: current efficiency 3285/41 against default 3415/41
    expectCells(*this, f, "W/Ave", 0, {{"avg004", "80.12"}, {"avg003", "83.29"}, {"avg005", "80.00"}, {"diff001", "-3.00"}});
    EXPECT_EQ(colour(f, "avg004"), QColor(Qt::red));
    const QString all = text();
    EXPECT_TRUE(all.contains(kHours.simplified()));
    EXPECT_TRUE(all.contains(QStringLiteral("Vs LE Dashboard - On-standard")));
    EXPECT_TRUE(all.contains(QStringLiteral("Total MWF = 2")));
    EXPECT_TRUE(all.contains(QStringLiteral("TRAP")));
}

TEST_F(Fwf, OptPerfSummaryCountsTheAbsentIn)
{
    Tfrmwkf* d = open();
    ASSERT_TRUE(d);
    prepare(d);
    Tfrmwkfsum2* f = summary(frmwkfsum2);
    expectCells(*this, f, "*TTL", 0, {{"tdiff001", "-1.6"}, {"tcwf001", "17.3"}, {"tcwf002", "-1.6"}, {"tswf003", "0.3"}});
    expectCells(*this, f, "W/Ave", 0, {{"cwf001", "11.17"}, {"cwf002", "-1.17"}, {"diff001", "-3.00"}});
    // the plant's net shortage keeps its sign
    expectCells(*this, f, "*TTL", 1, {{"tdiff0001", "-1.6"}});
    EXPECT_EQ(caption(f, "ttl002"), kHours);
    EXPECT_TRUE(text().contains(QStringLiteral("Vs LE Dashboard - Opt Perf")));
    // no line short on the opt-perf basis: +0.0 in both footers
    set("TZW01", 2, 1, {{"bwfa", 7}});
    d->Query1->Refresh();
    f = summary(frmwkfsum2);
    EXPECT_EQ(caption(f, "tdiff001"), "+0.0");
    EXPECT_EQ(caption(f, "tdiff0001"), "+0.0");
}

TEST_F(Fwf, ProductivityAndUtilisationAgainstTheirTargets)
{
    Tfrmwkf* d = open();
    ASSERT_TRUE(d);
    prepare(d);
    RunSql("delete from tbl_qnwf where pline = 'TZW01'");
    struct Target {
        double a;
        const char* peff1;
        QColor colour;
    };
    const Target cases[] = {{970, "82.45", Qt::black}, {972, "82.62", Qt::darkGreen}, {968, "82.28", Qt::red}};
    for (const Target& c : cases) {
        set("TZW02", 1, 1, {{"asect", c.a}, {"msect", c.a}, {"eff2", 85}, {"tsect", 1000}});
        d->Query1->Refresh();
        Tfrmwkfsum1* f = summary(frmwkfsum1);
        EXPECT_EQ(caption(f, "peff001"), c.peff1) << c.a;
        EXPECT_EQ(colour(f, "peff001"), c.colour) << c.a;
        EXPECT_EQ(colour(f, "peff002"), c.colour) << c.a;
        EXPECT_EQ(colour(f, "peff0002"), c.colour) << c.a;
    }
    // both averages null: avg004 black; no default hours: 0.00 in red
    set("TZW02", 1, 1, {{"asect", 0}, {"tsect", 0}});
    d->Query1->Refresh();
    Tfrmwkfsum1* f = summary(frmwkfsum1);
    EXPECT_EQ(caption(f, "avg004"), "0.00");
    EXPECT_EQ(colour(f, "avg004"), QColor(Qt::black));
    EXPECT_EQ(caption(f, "peff002"), "0.00");
    EXPECT_EQ(colour(f, "peff002"), QColor(Qt::red));
}

TEST_F(Fwf, WorkshopDashboardCountsEachLineOnce)
{
    prepare();
    Tfrmfwf1* f = preview(frmfwf1, QStringLiteral("ZW"), QStringLiteral("ZW1"));
    ASSERT_FALSE(pdf.isEmpty());
    // two line footers, then the workshop's; the distinct figures of the line would give 30.0
    EXPECT_EQ(count(QStringLiteral("W/Ave")), 3);
    expectCells(*this, f, "*TTL", 0, {{"tlwf001", "17.1"}, {"tcwf001", "17.0"}, {"tmc001", "18.5"}, {"tmc003", "16.4"}});
    expectCells(*this, f, "*TTL", 2, {{"tlwf0001", "17.1"}, {"tmc0001", "18.5"}});
    EXPECT_EQ(caption(f, "ttl0001"), "project:  2    cust style:  2    line:  1    QN:  2    ");
    EXPECT_EQ(caption(f, "ttl0002"), kHours + QStringLiteral("    Capacity Utilization %:  64.06"));
    EXPECT_EQ(caption(f, "peff0001"), "Productivity eff %: 51.33");
    const QString all = text();
    EXPECT_TRUE(all.contains(QStringLiteral("Talvex ---- Workshop Work Force/Machine Dashboard")));
    EXPECT_TRUE(all.contains(QStringLiteral("Daily From 2027-03-05 To 2027-03-06")));
    // a week without a line-calendar day prints nothing and says nothing
    formCtl<QRadioButton>(f, "xh2")->setChecked(true);
    for (const char* e : {"Edit1", "Edit3"}) formCtl<SpinEdit>(f, e)->setValue2(2027);
    for (const char* e : {"Edit2", "Edit4"}) formCtl<SpinEdit>(f, e)->setValue2(53);
    const qsizetype before = Report::redirectedFiles().size();
    f->BitBtn1Click();
    settle();
    EXPECT_EQ(Report::redirectedFiles().size(), before);
    EXPECT_TRUE(MessageService::texts().isEmpty());
    // the years run through next year
    EXPECT_EQ(formCtl<SpinEdit>(f, "Edit7")->maximum(), QDate::currentDate().year() + 1);
}

TEST_F(Fwf, GroupDashboardPrintsOneFooterPerPlant)
{
    prepare();
    // a workshop of plant ZV between ZW's two workshops in workshop order
    RunSql("update tbl_qnwf set tshop = 'ZW0' where pline = 'TZW02'");
    RunSql("update tbl_qnwf set tshop = 'ZW05' where pline = 'TZV01'");
    Tfrmfwf2* f = preview(frmfwf2, QString(), QString());
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(count(QStringLiteral("W/Ave")), 2);
    // ZV first: its own line only
    expectCells(*this, f, "*TTL", 0, {{"tlwf0001", "99.0"}, {"sumASECT0001", "50.0"}});
    expectCells(*this, f, "*TTL", 1, {{"tlwf0001", "17.1"}, {"sumASECT0001", "41.0"}});
    EXPECT_TRUE(text().contains(QStringLiteral("Talvex ---- Group Work Force/Machine Dashboard")));
}

// Which reports the dashboard's Preview prints, by level and period.
TEST_F(Fwf, PreviewChoosesTheReportsByLevelAndPeriod)
{
    Tfrmwkf* d = open();
    ASSERT_TRUE(d);
    struct Launch {
        const char* plant;
        const char* shop;
        int mode;   // 0 one day, 1 By Week
        std::vector<const char*> titles;
    };
    const Launch cases[] = {
        {"ZW", "ZW1", 0, {"Workshop LB (WF/Mc) Vs LE Dashboard - On-standard (test version)",
                          "Workshop LB (WF/Mc) Vs LE Dashboard - Opt Perf (test version)"}},
        {"ZW", "ZW1", 1, {"Talvex ---- Workshop Work Force/Machine Dashboard"}},
        {"", "ZW1", 1, {"Talvex ---- Workshop Work Force/Machine Dashboard"}},
        {"ZW", "", 0, {"Factory LB (WF/Mc) Vs LE Dashboard - On-standard", "Factory LB (WF/Mc) Vs LE Dashboard - Opt Perf"}},
        {"", "", 0, {"Talvex ---- Group Work Force/Machine Dashboard"}},
    };
    for (const Launch& c : cases) {
        typeInto(formCtl<QComboBox>(d, "ComboBox1"), QString::fromLatin1(c.plant));
        typeInto(formCtl<QComboBox>(d, "ComboBox2"), QString::fromLatin1(c.shop));
        if (c.mode == 1) {
            QTest::mouseClick(formCtl<QRadioButton>(d, "xh2"), Qt::LeftButton);
            for (const char* e : {"Edit1", "Edit3"}) formCtl<SpinEdit>(d, e)->setValue2(2027);
            for (const char* e : {"Edit2", "Edit4"}) formCtl<SpinEdit>(d, e)->setValue2(10);
        } else {
            QTest::mouseClick(formCtl<QRadioButton>(d, "xh1"), Qt::LeftButton);
            formCtl<DateEdit>(d, "DateEdit1")->setDate2(kFrom);
            formCtl<DateEdit>(d, "DateEdit2")->setDate2(kFrom);
        }
        const qsizetype first = Report::redirectedFiles().size();
        clickAt(d, "BitBtn5");
        const QStringList texts = printed(first);
        ASSERT_EQ(texts.size(), qsizetype(c.titles.size())) << c.plant << "/" << c.shop << " " << c.mode;
        for (size_t i = 0; i < c.titles.size(); ++i)
            EXPECT_TRUE(texts[qsizetype(i)].contains(QString::fromLatin1(c.titles[i]))) << c.titles[i] << ": "
                                                                                    << texts[qsizetype(i)].left(200).toStdString();
        if (c.titles.size() == 2 && QByteArray(c.shop).isEmpty()) {
            for (const QString& t : texts) EXPECT_TRUE(t.startsWith(QStringLiteral("Talvex ---- Factory LB "))) << t.left(80).toStdString();
        }
    }
    EXPECT_FALSE(frmwkf1.isOpen());
    // the dashboard gone, its six report forms go with it; the work force dashboards stay
    EXPECT_TRUE(frmwkfsum1.isOpen());
    d->close();
    settle();
    EXPECT_FALSE(frmwkfsum1.isOpen());
    EXPECT_FALSE(frmwkf01.isOpen());
    EXPECT_TRUE(frmfwf1.isOpen());
    EXPECT_TRUE(frmfwf2.isOpen());
}

// The day prints' subtitles: confirmation of the day, the new formats' own subtitles.
TEST_F(Fwf, DayPrintsMarkTheDaysConfirmation)
{
    Tfrmwkf* d = open();
    ASSERT_TRUE(d);
    load(d, QStringLiteral("ZW"), QStringLiteral("ZW1"), kFrom, kFrom);
    ASSERT_GT(d->Query1->RecordCount(), 0);
    auto title2 = [](lbday::TfrmwkfLb* f) { return f->ppReport1->Component<ReportLabel>(QStringLiteral("title002"))->Caption; };
    // all confirmed: the new formats, from the hidden button and the hidden pop-up item
    click(d, "BitBtn6");
    ASSERT_TRUE(frmwkf01.isOpen() && frmwkf02.isOpen());
    EXPECT_EQ(title2(frmwkf01.get()), "  -  On-standard (test version)   * Confirmed *");
    EXPECT_EQ(title2(frmwkf02.get()), "  -  Opt Perf (test version)   * Confirmed *");
    // one unconfirmed ledger row that day
    RunSql("update line_shjs set cfm = 0 where pline = 'TZW01' and seq = 2 and dseq = 1");
    const qsizetype first = Report::redirectedFiles().size();
    d->findChild<QAction*>(QStringLiteral("NewFormat1"))->trigger();
    settle();
    EXPECT_EQ(printed(first).size(), 2);
    EXPECT_EQ(title2(frmwkf01.get()), "  -  On-standard (test version)   * incomplete *");
    for (int i = 0; i < 2; ++i) click(d, "BitBtn2");   // twice: one suffix
    EXPECT_EQ(title2(frmwkf1.get()), "  -  On-standard   * Confirmation - incomplete *");
    // the second print's two PDFs: the layout, then its new format, for the loaded day
    const QStringList day = printed(Report::redirectedFiles().size() - 2);
    ASSERT_EQ(day.size(), 2);
    EXPECT_TRUE(day[0].contains(QStringLiteral("Talvex ---- Workshop LB (WF/Mc) Vs LE Dashboard - On-standard * Confirmation - incomplete *")))
        << day[0].left(300).toStdString();
    EXPECT_EQ(day[0].count(QStringLiteral("Confirmation - incomplete")), 1);
    EXPECT_TRUE(day[1].contains(QStringLiteral("Vs LE Dashboard - On-standard (test version) * Confirmation - incomplete *")));
    for (const QString& t : day) {
        EXPECT_TRUE(t.contains(QStringLiteral("Factory ZW Workshop ZW1 As at date 2027-03-05"))) << t.left(300).toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("TIP")));
    }
    EXPECT_EQ(title2(frmwkf01.get()), "  -  On-standard (test version)   * Confirmation - incomplete *");
    click(d, "BitBtn3");
    EXPECT_EQ(title2(frmwkf2.get()), "  -  Opt Perf   * Confirmation - incomplete *");
    read();
    EXPECT_TRUE(text().contains(QStringLiteral("Opt Perf (test version) * Confirmation - incomplete *"))) << text().left(300).toStdString();
    // a row of another workshop's or an earlier day leaves the day confirmed
    RunSql("update line_shjs set cfm = 1");
    RunSql("update line_shjs set cfm = 0 where pline = 'TZV01' or dt1 = :x1", {kTo});
    click(d, "BitBtn2");
    EXPECT_EQ(title2(frmwkf1.get()), "  -  On-standard   * Confirmed *");
    // a period longer than a day prints nothing
    load(d, QStringLiteral("ZW"), QStringLiteral("ZW1"), kFrom, kTo);
    const qsizetype before = Report::redirectedFiles().size();
    click(d, "BitBtn2");
    click(d, "BitBtn6");
    EXPECT_EQ(Report::redirectedFiles().size(), before);
}

// The factory-level day print right after a load names the first row's workshop.
TEST_F(Fwf, FactoryDayPrintTakesTheFirstRowsWorkshop)
{
    Tfrmwkf* d = open();
    ASSERT_TRUE(d);
    load(d, QStringLiteral("ZW"), QString(), kFrom, kFrom);
    click(d, "BitBtn2");
    ASSERT_TRUE(frmwkf1.isOpen());
    Report* r = frmwkf1->ppReport1;
    EXPECT_EQ(r->Component<ReportLabel>(QStringLiteral("shop001"))->Caption, "ZW1");
    EXPECT_EQ(r->Component<ReportLabel>(QStringLiteral("title001"))->Caption, "Talvex ---- Factory LB ");
    EXPECT_EQ(r->Component<ReportLabel>(QStringLiteral("fty001"))->Caption, "ZW");
}

} // namespace
} // namespace fwftest
