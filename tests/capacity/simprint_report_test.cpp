// The simulation's balancing prints from the option dialog: the level match,
// the band rules per row, the carry-over of title and footnote, the month
// header, the summary lines, the supplement sheet and its shares; written
// PDFs read back.
#include "tests/capacity/simprint_fixture.h"

#include <QDate>
#include <QMap>

using simprinttest::SimPrintForms;
using SimPrintReport = SimPrintForms;

namespace {
// Per printed element: the band shown and, per cell (ttl, ttl1, d01..), "i"
// italic-underlined, "r" red, "g" green, "-" plain black.
struct RowLook {
    bool shown = false;
    QString cells;
};
void watchRows(Tfrmnewcap_ftysimulation* f, QMap<int, RowLook>& out)
{
    f->ensurePrints();
    Report* r = f->ppReport1;
    r->Detail()->AfterPrint = [f, r, &out] {
        if (!r->SecondPass())
            return;
        QString cells;
        QStringList names = {QStringLiteral("ppDBText6"), QStringLiteral("ppDBText5")};
        for (int j = 1; j <= 9; ++j)
            names << QStringLiteral("d%1").arg(j, 2, 10, QLatin1Char('0'));
        for (const QString& n : names) {
            const ReportDBText* t = r->Component<ReportDBText>(n);
            cells += t->Font.italic() && t->Font.underline() ? QLatin1Char('i')
                     : t->FontColor == QColor(255, 0, 0)    ? QLatin1Char('r')
                     : t->FontColor == QColor(0, 128, 0)    ? QLatin1Char('g')
                                                            : QLatin1Char('-');
        }
        out[f->qry_rpt1->FieldByName(QStringLiteral("seq1"))->AsInteger()] = {r->Detail()->Visible, cells};
    };
}

QString caption(Tfrmnewcap_ftysimulation* f, const char* name)
{
    return f->ppReport1->Component<ReportLabel>(QLatin1String(name))->Caption;
}
} // namespace

TEST(SimPrintRules, LevelMatchAndStatusCodes)
{
    const struct {
        double v;
        int level;
    } levels[] = {{65.5, 67}, {68.5, 67}, {63, 64}, {80, 70}, {67, 67}, {66, 67}, {69, 70}};
    for (const auto& c : levels)
        EXPECT_EQ(Tfrmnewcap_ftysimulation::matchto(c.v), c.level) << c.v;
    EXPECT_EQ(Tfrmnewcap_ftysimulation::matchto1(65.5), "1.50 1.50 4.50");
    const char* codes[][2] = {{"Chn", "CHO"}, {"Cfm", "CFM"}, {"lck", "LCK"}, {"Setup", "SET"}, {"cfm", ""}, {"", ""}};
    for (const auto& c : codes)
        EXPECT_EQ(Tfrmnewcap_ftysimulation::sbcode1(QLatin1String(c[0])), QLatin1String(c[1])) << c[0];
}

// Levels per month from element 87, the signed element 150, hidden rows of a
// data-change print and a full print after it.
TEST_F(SimPrintReport, LevelHighlightAndSignColours)
{
    sheet("ZQ", -666);
    auto set = [this](int e, const QString& cols) {
        exec(QStringLiteral("update tbl_cap_ftyelements set %1 where tplant = 'ZQ' and yr = 2030 and seq = -666 and seq1 = %2")
                 .arg(cols)
                 .arg(e));
    };
    Tfrmnewcap_ftysimulation* f = openSimulation();
    choose(f, QStringLiteral("ZQ"), 2030, 3, 4);
    shortcut(f, Qt::Key_F12);
    // The shown sheet's rows as the print reads them.
    set(87, "m3 = 69, m4 = 66, m5 = 64, ttl = 50");
    set(150, "m3 = -12.5, m4 = 0, ttl = 3");
    QMap<int, RowLook> rows;
    watchRows(f, rows);
    const QStringList files = preview(f, "xh1");   // all groups (the first radio)
    ASSERT_FALSE(pdfOf(files, "ppReport1").isEmpty());
    // Yearly total at level 50 (64); months: March 69 (70), April 66 (67), May
    // 64 outside the period: its column is not bound.
    const struct {
        int e;
        const char* ttl;
        const char* months;   // d01 .. d09
    } cases[] = {{76, "i", "---------"}, {77, "i", "---------"}, {78, "-", "-i-------"}, {79, "-", "-i-------"},
                 {82, "-", "i--------"}, {83, "-", "i--------"}, {150, "r", "g--------"}, {7, "-", "---------"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(rows.contains(c.e)) << c.e;
        EXPECT_EQ(rows.value(c.e).cells.left(1), QLatin1String(c.ttl)) << c.e;
        EXPECT_EQ(rows.value(c.e).cells.mid(2), QLatin1String(c.months)) << c.e;
    }
    EXPECT_TRUE(rows.value(88).shown);

    // A data-change print hides its elements; the next full print shows them in plain black.
    sheet("ZQ", 999);
    sheet("ZQ", -1);
    rows.clear();
    click(f, "BitBtn16");
    EXPECT_EQ(caption(f, "title001"), "-  Data change vs last version  ");
    EXPECT_TRUE(rows.contains(7));
    EXPECT_FALSE(rows.contains(88));
    EXPECT_FALSE(rows.contains(95));
    rows.clear();
    preview(f, "xh1");
    ASSERT_TRUE(rows.contains(88));
    EXPECT_EQ(rows.value(88).cells, "-----------");
    EXPECT_EQ(caption(f, "title001"), "(Full figure)     -  CP - Budget  ");
}

// The key figure shows the footnote and the aT3 line; a last-version print
// keeps them; a full figure hides them. The key figure prints its elements
// only and the group bar only over Group C.
TEST_F(SimPrintReport, FootnoteCarriesOverToTheLastVersion)
{
    sheet("ZQ", -666);
    sheet("ZQ", -1);
    sheet("ZQ", 999);
    exec("insert into tbl_cap_lastversion (tplant, yr, seq, usr, tm) values ('ZQ', 2030, -1, 'ZUSER', "
         "timestamp '2030-01-02 10:00:00')");
    Tfrmnewcap_ftysimulation* f = openSimulation();
    choose(f, QStringLiteral("ZQ"), 2030, 3, 5);
    shortcut(f, Qt::Key_F12);
    QMap<int, RowLook> rows;
    watchRows(f, rows);
    QStringList bars;
    f->ppReport1->Component<ReportBand>(QStringLiteral("ppGroupHeaderBand1"))->AfterPrint = [f, &bars] {
        if (f->ppReport1->SecondPass() && f->ppReport1->Component<ReportShape>(QStringLiteral("sg01"))->Visible)
            bars << f->qry_rpt1->FieldByName(QStringLiteral("grp"))->AsString().left(7);
    };
    const QString note = QStringLiteral("PS: Group A's pt. 3 & 4");

    QString pdf = pdfOf(preview(f, "xh8"), "ppReport1");
    EXPECT_TRUE(pdf.contains(note));
    EXPECT_TRUE(pdf.contains("Qty on aT3 with % - RWO: -"));
    EXPECT_TRUE(pdf.contains("(Key figure) - CP - Budget"));
    bars.removeDuplicates();
    EXPECT_EQ(bars, QStringList{"Group C"});
    EXPECT_TRUE(rows.contains(75));
    EXPECT_FALSE(rows.contains(76));   // not a key-figure element
    EXPECT_EQ(scalar("select count(*) from tbl_cap_ftyelements where tplant = 'ZQ' and seq = -666 and pg = '2'").toInt(),
              scalar("select count(*) from tbl_cap_element where seq1 in (4,8,9,80,7,88,89,90,115,118,120,125)").toInt());

    click(f, "BitBtn14");   // View Last Version
    bars.clear();
    rows.clear();
    pdf = pdfOf(preview(f, "xh2"), "ppReport1");
    EXPECT_TRUE(pdf.contains("- Last Version"));
    EXPECT_TRUE(pdf.contains(note));
    EXPECT_TRUE(bars.isEmpty());
    EXPECT_TRUE(rows.contains(9));      // Group A
    EXPECT_FALSE(rows.contains(85));    // Group B
    // The key figure is not offered on the last version.
    EXPECT_TRUE(preview(f, "xh8").isEmpty());

    // Back to the current status ("OK"); a full figure of it.
    click(f, "BitBtn9");
    pdf = pdfOf(preview(f, "xh4"), "ppReport1");
    EXPECT_TRUE(pdf.contains("(Full figure) - Current Status"));
    EXPECT_FALSE(pdf.contains(note));
    EXPECT_FALSE(pdf.contains("Qty on aT3 with % - RWO: -"));
    EXPECT_TRUE(pdf.contains("No. of booking (ttl/complete): -"));
    EXPECT_EQ(scalar("select count(*) from tbl_cap_ftyelements where tplant = 'ZQ' and seq = 999 and pg = '2'").toInt(), 0);
    EXPECT_GT(scalar("select count(*) from tbl_cap_ftyelements where tplant = 'ZQ' and seq = 999 and pg = '0'").toInt(), 0);
}

// A region print of GROUP reads and flags only its key's rows of the year.
TEST_F(SimPrintReport, GroupPrintReadsOnlyItsKey)
{
    exec("delete from tbl_cap_ftyelements_slfj where yr in (2029, 2030)");
    for (const char* p : {"SL", "FJ", "KB"})
        sheet(QLatin1String(p), -666);
    Tfrmnewcap_ftysimulation* f = openSimulation();
    choose(f, QStringLiteral("GROUP"), 2030, 1, 9);
    shortcut(f, Qt::Key_F12);
    ASSERT_EQ(f->shownKey(), "SL+FJ+KB");
    // Rows of another key and another year alike.
    sheet("SL+FJ", -666, 2030, "tbl_cap_ftyelements_slfj");
    sheet("SL+FJ+KB", -666, 2029, "tbl_cap_ftyelements_slfj");
    // Key, year and sheet of the printed rows.
    auto keys = [f] {
        QStringList out;
        for (f->qry_rpt1->First(); !f->qry_rpt1->Eof(); f->qry_rpt1->Next()) {
            const QString k = f->qry_rpt1->FieldByName("tplant")->AsString() + "/" + f->qry_rpt1->FieldByName("yr")->AsString()
                              + "/" + f->qry_rpt1->FieldByName("seq")->AsString();
            if (!out.contains(k))
                out << k;
        }
        return out;
    };
    const QString pdf = pdfOf(preview(f, "xh8"), "ppReport1");
    EXPECT_TRUE(pdf.contains("Factory origin: GROUP"));
    EXPECT_EQ(keys(), QStringList{"SL+FJ+KB/2030/-666"});
    const int flagged = scalar("select count(*) from tbl_cap_ftyelements_slfj where tplant = 'SL+FJ+KB' and yr = 2030 "
                               "and seq = -666 and seq1 in (4,8,9,80,7,88,89,90,115,118,120,125)")
                            .toInt();
    EXPECT_GT(flagged, 0);
    EXPECT_EQ(rows("select tplant, yr, count(*) from tbl_cap_ftyelements_slfj where pg = '2' group by 1, 2"),
              QStringList{QStringLiteral("SL+FJ+KB|2030|%1").arg(flagged)});
    // The full figure (level rows of the region read) and the last version alike.
    EXPECT_FALSE(pdfOf(preview(f, "xh1"), "ppReport1").isEmpty());
    EXPECT_EQ(keys(), QStringList{"SL+FJ+KB/2030/-666"});
    sheet("SL+FJ+KB", -1, 2030, "tbl_cap_ftyelements_slfj");
    sheet("SL+FJ", -1, 2030, "tbl_cap_ftyelements_slfj");
    sheet("SL+FJ+KB", -1, 2029, "tbl_cap_ftyelements_slfj");
    exec("insert into tbl_cap_lastversion (tplant, yr, seq, usr, tm) values ('SL+FJ+KB', 2030, -1, 'ZUSER', "
         "timestamp '2030-01-02 10:00:00')");
    click(f, "BitBtn14");
    const QString last = pdfOf(preview(f, "xh1"), "ppReport1");
    EXPECT_TRUE(last.contains("- Last Version"));
    EXPECT_EQ(keys(), QStringList{"SL+FJ+KB/2030/-1"});
}

// The month header of a single plant: weeks, state, hours of the budget's
// calendar rows and the version note; averages over the year and period; the
// summary's bookings of the plant and its aT3 line.
TEST_F(SimPrintReport, HeaderAndSummaryOfAPlant)
{
    sheet("ZQ", -666);
    exec("delete from tbl_cap_wkno_new where yr = 2030 and m1 in (3, 4)");
    for (int m = 3; m <= 4; ++m)
        for (int w = 0; w < 4; ++w)
            exec(QStringLiteral("update or insert into tbl_cap_wkno_new (yr, m1, wkno) values (2030, %1, %2) "
                                "matching (yr, m1, wkno)")
                     .arg(m)
                     .arg(m * 4 + w));
    exec("update or insert into tbl_cap_sb (tplant, yr, sb3, sb4) values ('ZQ', 2030, 'Cfm-B07', 'Setup') matching (tplant, yr)");
    exec("update or insert into tplant_wk52_des (tplant, optc, des) values ('ZQ', 91, '10 hours') matching (tplant, optc)");
    exec("update or insert into tplant_wk52_des (tplant, optc, des) values ('ZQ', 92, '11 hours') matching (tplant, optc)");
    exec("insert into tbl_cap_optc_new (tplant, yr, m1, seq, opt_c) values ('ZQ', 2030, 3, 1, 91)");
    exec("insert into tbl_cap_optc_new (tplant, yr, m1, seq, opt_c) values ('ZQ', 2030, 4, 1, 92)");
    // Bookings: March 12 of 12 complete, April 10 of 12; another plant's not counted.
    exec("execute block as declare n integer = 0; begin while (n < 12) do begin n = n + 1; "
         "insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, mttl, woff, wf1) values ('ZQ', 2030, 3, 'C' || :n, "
         "'U', 1, 100, 100, 100); "
         "insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, mttl, woff, wf1) values ('ZQ', 2030, 4, 'C' || :n, "
         "'U', 1, 100, iif(:n <= 10, 100, 0), iif(:n <= 10, 100, 0)); "
         "insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, mttl) values ('SL', 2030, 3, 'C' || :n, 'U', 1, 9); "
         "end end");
    Tfrmnewcap_ftysimulation* f = openSimulation();
    choose(f, QStringLiteral("ZQ"), 2030, 3, 4);
    shortcut(f, Qt::Key_F12);
    exec("update tbl_cap_ftyelements set ttl = 1250, m3 = 300, m4 = 950 where tplant = 'ZQ' and seq = -666 and seq1 = 71");
    exec("update tbl_cap_ftyelements set ttl = 5000, m3 = 1200, m4 = 0 where tplant = 'ZQ' and seq = -666 and seq1 = 85");
    const QString pdf = pdfOf(preview(f, "xh1"), "ppReport1");
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(caption(f, "m01"), "Mar (wk12-15) ");
    EXPECT_EQ(caption(f, "m02"), "Apr (wk16-19) ");
    EXPECT_EQ(caption(f, "m03"), "");
    EXPECT_EQ(caption(f, "c01"), "CFM B07");
    EXPECT_EQ(caption(f, "c02"), "Setup");
    EXPECT_EQ(caption(f, "t01"), "T 10");
    EXPECT_EQ(caption(f, "t02"), "T 11");
    EXPECT_EQ(caption(f, "v01"), "(Ver: 0.00.00)");
    EXPECT_EQ(caption(f, "yrttl001"), "T 2");    // 21 / 12
    EXPECT_EQ(caption(f, "pdttl001"), "T 11");   // 21 / 2, halves up
    EXPECT_EQ(caption(f, "head001"), "(2 months)");
    EXPECT_EQ(f->ppReport1->Component<ReportDBText>("d01")->DataField, "m3");
    EXPECT_EQ(f->ppReport1->Component<ReportDBText>("d02")->DataField, "m4");
    EXPECT_TRUE(f->ppReport1->Component<ReportDBText>("d03")->DataField.isEmpty());
    for (const char* t : {"Capacity Planning - Balancing", "Factory origin: ZQ", "Year: 2030", "Month period: from 3 to 4",
                          "Mar (wk12-15) Apr (wk16-19)", "CFM B07 Setup", "12/12 12/10"})
        EXPECT_TRUE(pdf.contains(QLatin1String(t))) << t << "\n" << pdf.toStdString();
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("bk001")->FontColor, QColor(0, 128, 0));
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("bk002")->FontColor, QColor(255, 0, 0));
    EXPECT_TRUE(caption(f, "bk003").isEmpty());
    // The aT3 line (hidden on a full figure) is filled alike.
    EXPECT_EQ(caption(f, "ay001"), "1,250(25.00%)");
    EXPECT_EQ(caption(f, "ar001"), "300(25.00%)");
    EXPECT_EQ(caption(f, "ar002"), "");   // RWO 0 in April
}

// The supplement sheet over the whole year: its last day counted, the shares
// of the time frames; the sheet's plant only.
TEST_F(SimPrintReport, SupplementSheetAndShares)
{
    sheet("ZQ", -666);
    exec("insert into tbl_cap_erprwo (tplant, j_no, flag6, qty, t3dt, at3dt) values "
         "('ZQ', 'ZQAB0001', 'U1', 10, date '2031-01-03', date '2030-12-31')");
    exec("insert into tbl_cap_erprwo (tplant, j_no, flag6, qty, t3dt, at3dt) values "
         "('ZQ', 'ZQAB0002', 'U1', 30, date '2030-01-11', date '2030-01-01')");
    exec("insert into tbl_cap_erprwo (tplant, j_no, flag6, qty, t3dt, at3dt) values "
         "('ZR', 'ZRAB0001', 'U1', 500, date '2030-05-11', date '2030-05-01')");
    Tfrmnewcap_ftysimulation* f = openSimulation();
    choose(f, QStringLiteral("ZQ"), 2030, 4, 12);
    shortcut(f, Qt::Key_F12);
    click(f, "BitBtn18");
    ASSERT_TRUE(frmnewcap_cprpt_option.isOpen());
    // The period widened while the dialog is open: the supplement covers Jan 1 .. Dec 31.
    typeOver(formCtl<SpinEdit>(f, "SpinEdit2"), QStringLiteral("1"));
    Report::clearRedirectedFiles();
    click(frmnewcap_cprpt_option, "BitBtn15");
    const QStringList files = Report::redirectedFiles();
    ASSERT_EQ(files.size(), 2);
    const QString pdf = pdfOf(files, "ppReport2");
    for (const char* t : {"Supplement Sheet", "Country origin: ZQ", "Month period: from 1 to 12", "ZQAB 10 30 0 0 0 40",
                          "Total: 10 30 0 0 0 40", "(25.00%) (75.00%) (0.00%) (0.00%) (0.00%)"})
        EXPECT_TRUE(pdf.contains(QLatin1String(t))) << t << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains("ZRAB"));

    // No aT3 rows: no sheet.
    exec("delete from tbl_cap_erprwo where tplant = 'ZQ'");
    Report::clearRedirectedFiles();
    click(frmnewcap_cprpt_option, "BitBtn15");
    EXPECT_EQ(Report::redirectedFiles().size(), 1);
}

// The aT3 split of a period by advance, and the period's end.
TEST_F(SimPrintReport, At3SplitAndPeriodEnd)
{
    const struct {
        const char* t3;
        const char* at3;
        int qty;
    } lines[] = {{"2031-03-20", "2031-03-15", 100}, {"2031-03-20", "2031-02-25", 200}, {"2031-03-20", "2031-02-10", 300},
                 {"2031-03-20", "2031-03-25", 50},  {"2031-04-20", "2031-04-01", 70},  {"2031-03-20", "2031-03-20", 9}};
    int n = 0;
    for (const auto& l : lines)
        exec(QStringLiteral("insert into tbl_cap_erprwo (tplant, j_no, flag6, qty, t3dt, at3dt) values "
                            "('ZS', 'ZSAA%1', 'U1', %2, date '%3', date '%4')")
                 .arg(++n)
                 .arg(l.qty)
                 .arg(QLatin1String(l.t3), QLatin1String(l.at3)));
    exec("insert into tbl_cap_erprwo (tplant, j_no, flag6, qty, t3dt, at3dt) values "
         "('ZT', 'ZSAA9', 'U1', 1000, date '2031-03-20', date '2031-03-15')");
    const QString q = QStringLiteral("select cust, wk1, wk2, wk3, wk4, wk5, wk1+wk2+wk3+wk4+wk5 as wk "
                                     "from sp_cap_splitat3_customer('%1', date '%2', date '%3')");
    EXPECT_EQ(rows(q.arg("ZS", "2031-02-01", "2031-03-31")), QStringList{"ZSAA|100|0|0|200|300|600"});
    EXPECT_EQ(rows(q.arg("ZS", "2031-03-01", "2031-04-01")), QStringList{"ZSAA|100|0|0|0|0|100"});
    EXPECT_EQ(rows(q.arg("ZS+ZT", "2031-03-01", "2031-03-31")), QStringList{"ZSAA|1100|0|0|0|0|1100"});
}

// The month header by the view's family: the CHINA, GUANGXI and GUANGDONG
// views (GG and RX share hour slot 3; "+NA" in January up to 2012), the THAI
// views (no hours), over every calendar row of the budget view.
TEST_F(SimPrintReport, HeaderFamilies)
{
    exec("delete from tbl_cap_sb where yr = 2012");
    exec("delete from tbl_cap_optc_new where yr = 2012");
    exec("delete from tbl_cap_optc where yr = 2012");
    const struct {
        const char* plant;
        const char* sb1;
        const char* des;
    } plants[] = {{"SL", "Cfm-A01", "08 h"}, {"CS", "Chn-B02", "09 h"}, {"GG", "lck-C03", "10 h"},
                  {"RX", "Setup", "11 h"},   {"KB", "Cfm-K01", "12 h"}, {"KBC", "Setup", "13 h"}};
    for (const auto& p : plants) {
        exec(QStringLiteral("insert into tbl_cap_sb (tplant, yr, sb1) values ('%1', 2012, '%2')").arg(p.plant, p.sb1));
        exec(QStringLiteral("update or insert into tplant_wk52_des (tplant, optc, des) values ('%1', 97, '%2') "
                            "matching (tplant, optc)")
                 .arg(p.plant, p.des));
        exec(QStringLiteral("insert into tbl_cap_optc (tplant, yr, m1, opt_c) values ('%1', 2012, 1, 97)").arg(p.plant));
        exec(QStringLiteral("insert into tbl_cap_optc_new (tplant, yr, m1, seq, opt_c) values ('%1', 2012, 1, 1, 97)")
                 .arg(p.plant));
    }
    Tfrmnewcap_ftysimulation* f = openSimulation();
    const QString br = QStringLiteral("\r\x14");
    const struct {
        const char* view;
        QString status, hours;
        const char *year, *period;
    } cases[] = {
        {"CHINA (SL+GG+RX)", "CFM" + br + "A01+B02+NA+NA", "T 08+09+10+11", "T 1+1+1", "T 8+9+11"},
        {"GUANGXI (GG+RX)", "LCK" + br + "C03+NA", "T 10+11", "T 1+1", "T 10+11"},
        {"GUANGDONG (SL+CS)", "CFM" + br + "A01+B02", "T 08+09", "T 1+1", "T 8+9"},
        {"THAI", "CFM" + br + "K01+Setup", "T 12+13", "T 0", "T 0"},
        {"KB", "CFM K01", "T 12", "T 1", "T 12"},
    };
    for (const auto& c : cases) {
        choose(f, QLatin1String(c.view), 2012, 1, 1);
        formCtl<QLabel>(f, "Label11")->setText(QStringLiteral("CP - Budget"));
        f->generatereportheader();
        EXPECT_EQ(caption(f, "c01"), c.status) << c.view;
        EXPECT_EQ(caption(f, "t01"), c.hours) << c.view;
        EXPECT_EQ(caption(f, "yrttl001"), QLatin1String(c.year)) << c.view;
        EXPECT_EQ(caption(f, "pdttl001"), QLatin1String(c.period)) << c.view;
        EXPECT_EQ(f->ppReport1->Component<ReportDBText>("d01")->DataField, "m1") << c.view;
        EXPECT_TRUE(f->ppReport1->Component<ReportDBText>("d02")->DataField.isEmpty()) << c.view;
    }
    // Balancing 1 reads only the flagged calendar rows: none here.
    choose(f, QStringLiteral("KB"), 2012, 1, 2);
    formCtl<QLabel>(f, "Label11")->setText(QStringLiteral("Current Status"));
    f->generatereportheader();
    EXPECT_EQ(caption(f, "t01"), "");
    EXPECT_EQ(caption(f, "yrttl001"), "T 0");
    EXPECT_EQ(f->ppReport1->Component<ReportDBText>("d02")->DataField, "m2");
}
