// The Order Summary window and the overall order summary, driven by clicks
// and keys: the routing of Preview, the season lists, the per-season report
// of a plant, the overall summary with its marks and ORDER OUT cells (PDFs
// read back), the forms forgotten on close, the usage log.
#include "tests/analysis/ordsum_fixture.h"

#include "analysis/order_summary/Tfrmordersummary.h"
#include "analysis/order_summary/Tfrmordersummary2.h"
#include "analysis/order_summary/Tfrmordersummary_02.h"
#include "analysis/order_summary/Tfrmordersummary_03.h"
#include "analysis/order_summary/seasoncodes.h"
#include "app/session/session.h"
#include "app/usagelog/usagelog.h"
#include "platform/report/report.h"
#include "platform/ui/colors.h"
#include "platform/ui/radiogroup.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace ordsumtest {
namespace {

const QColor kYellow = TColorToQColor(TColors::clYellow);
const QColor kGreen = TColorToQColor(TColors::clGreen);
const QColor kRed = TColorToQColor(TColors::clRed);

class OrderSummaryHub : public OrdSumTest {
public:
    // ZQOT of plant SL, division "D", A1 priced 10:
    //   52: A1 40 pieces; 53: A1 100 + 50 (NC) in two colours, N1 60 (new),
    //   out X2 25 (priced: its out line has a turnover too).
    // Not counted in SL's 53: a line of plant KB, an unpriced customer ZQOU.
    // Order lines numbered from seq + 1.
    static void lines(int seq, std::initializer_list<Line> list)
    {
        for (const Line& l : list)
            line(++seq, l);
    }
    static void zqot()
    {
        lines(500, {
            {"SL", "ZQOT", "PO", "52", "A1", "B", "Lace", "Lace", "2025-05-01", "SEA", "NC", "RED", 40, 0},
            {"SL", "ZQOT", "PO", "53", "A1", "B", "Lace", "Lace", "2025-08-01", "SEA", nullptr, "RED", 100, 0},
            {"SL", "ZQOT", "PO", "53", "A1", "B", "Lace", "Lace", "2025-08-15", "SEA", "NC", "BLK", 50, 0},
            {"SL", "ZQOT", "PJ", "53", "N1", "K", "Cotton", "Cotton", "2025-09-01", "AIR", "NEW", "WHT", 60, 0},
            {"SL", "ZQOT", "PJ", "53", "X2", "K", "Sport", "Sport", "2025-08-01", "SEA", "NC", "YEL", 25, 1},
            {"KB", "ZQOT", "PO", "53", "A1", "B", "Lace", "Lace", "2025-08-01", "SEA", "NC", "RED", 70, 0},
            {"SL", "ZQOU", "PO", "53", "U1", "B", "Lace", "Lace", "2025-08-01", "SEA", "NC", "RED", 30, 0},
        });
        RunSql("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, cstyle) values ('ZQT1', 1, 'ZQOT001', 'J1', 'R1', 'RED', 'A1')");
        RunSql("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, cstyle) values ('ZQT2', 1, 'ZQOT002', 'J2', 'R2', 'YEL', 'X2')");
        RunSql("insert into tbl_erppric (j_no, ordline, uprc) values ('ZQOT001', 1, 10)");
        RunSql("insert into tbl_erppric (j_no, ordline, uprc) values ('ZQOT002', 1, 4)");
        RunSql("insert into cust_exfty (seq, grp, cust, pgrp, lst2, tplant, pmth) values (990011, 'D', 'ZQOT', 'ZQOT', 'Z', 'SL', 'Z')");
        RunSql("insert into cust_exfty (seq, grp, cust, pgrp, lst2, tplant, pmth) values (990012, 'E', 'ZQOU', 'ZQOU', 'Z', 'SL', 'Z')");
        RunSql("insert into tbl_cap_custgrp (j_no, cust, cdsc) values ('ZQOT', 'ZQOT', 'Zqot Lingerie')");
        // 52 has a name of its own; 53 has none
        RunSql("insert into tbl_tmp_ordsummary_03 (cust, season, dsc) values ('ZQOT', '52', 'Sommer 52')");
    }

    Tfrmordersummary* openHub()
    {
        auto* f = dynamic_cast<Tfrmordersummary*>(OpenOrderSummary());
        if (f) {
            QApplication::setActiveWindow(f->window());
            settle();
        }
        return f;
    }
    static QComboBox* box(QWidget* f, const char* name) { return formCtl<QComboBox>(f, name); }
    static void typeInto(QComboBox* b, const QString& text)
    {
        b->lineEdit()->selectAll();
        QTest::keyClick(b->lineEdit(), Qt::Key_Delete);
        if (!text.isEmpty())
            QTest::keyClicks(b->lineEdit(), text);
    }
    static void press(QWidget* f, const char* button)
    {
        auto* b = formCtl<QPushButton>(f, button);
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();
    }
    static void choose(QWidget* f, const char* group, int item)
    {
        QRadioButton* r = formCtl<RadioGroup>(f, group)->button(item);
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
    }
    // Plant, customer and season typed, Preview pressed.
    void preview(Tfrmordersummary* f, const QString& plant, const QString& cust, const QString& season)
    {
        typeInto(box(f, "ComboBox3"), plant);
        typeInto(box(f, "ComboBox2"), cust);
        typeInto(box(f, "ComboBox1"), season);
        press(f, "BitBtn1");
    }
    void expectInPdf(const QString& pdf, std::initializer_list<const char*> texts)
    {
        const QString flat = pdf.simplified();
        for (const char* t : texts)
            EXPECT_TRUE(flat.contains(QString::fromUtf8(t).simplified())) << t << "\n" << pdf.toStdString();
    }
    static QString thisYearsLastSeason() { return QString::number(QDate::currentDate().year() % 10) + QLatin1Char('4'); }
};

// Preview by customer: the generator it runs with the five criteria, or the
// plant's per-season report, or nothing.
TEST_F(OrderSummaryHub, PreviewRoutesByCustomer)
{
    Tfrmordersummary* f = openHub();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Caption(), "Order Summary");
    const QString season = thisYearsLastSeason();
    choose(f, "rg01", 0);
    const struct {
        const char* cust;
        const char* generator;   // null: none; "report": the per-season report
    } cases[] = {{"SALL", "Tfrmordersummary_02"}, {"AFGH", "Tfrmordersummary_02"}, {"ZEZO", "Tfrmordersummary_03"},
                 {"REVA", "Tfrmordersummary_03"}, {"SALL1", nullptr},          {"", "report"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cust);
        frmordersummary_02.release();
        frmordersummary_03.release();
        settle();
        const int pdfs = int(Report::redirectedFiles().size());
        const int boxes = BoxesShown();
        preview(f, QStringLiteral("SL"), QString::fromLatin1(c.cust), season);
        EXPECT_EQ(BoxesShown(), boxes) << MessageService::last().text.toStdString();
        const bool generator = c.generator && qstrcmp(c.generator, "report") != 0;
        EXPECT_EQ(frmordersummary_02.get() != nullptr, generator && qstrcmp(c.generator, "Tfrmordersummary_02") == 0);
        EXPECT_EQ(frmordersummary_03.get() != nullptr, generator && qstrcmp(c.generator, "Tfrmordersummary_03") == 0);
        EXPECT_EQ(int(Report::redirectedFiles().size()), pdfs + (c.generator ? 1 : 0));
        if (generator) {
            TForm* g = FormRegistry::current(QString::fromLatin1(c.generator));
            ASSERT_TRUE(g);
            EXPECT_FALSE(g->isVisible());
            EXPECT_EQ(box(g, "ComboBox1")->currentText(), season);
            EXPECT_EQ(box(g, "ComboBox2")->currentText(), QString::fromLatin1(c.cust));
            EXPECT_EQ(box(g, "ComboBox3")->currentText(), "SL");
            EXPECT_EQ(formCtl<RadioGroup>(g, "rg01")->ItemIndex(), 0);
            EXPECT_EQ(formCtl<RadioGroup>(g, "xh1")->ItemIndex(), 0);
        }
        if (c.generator && !generator)
            expectInPdf(lastPdfText(), {"Order Summary - Per Season by Customer", "Factory: SL"});
    }
    // the demo's runs and these list the customers of SL with a turnover
    expectInPdf(lastPdfText(), {"SALL", "ZEZO", "REVA"});
}

// The season list by customer and plant, as typed; the typed season stays.
TEST_F(OrderSummaryHub, SeasonListFollowsCustomerAndPlant)
{
    Tfrmordersummary* f = openHub();
    ASSERT_TRUE(f);
    QComboBox* seasons = box(f, "ComboBox1");
    EXPECT_EQ(seasons->count(), 40);
    EXPECT_EQ(seasons->currentText(), "");
    typeInto(seasons, QStringLiteral("53"));
    const struct {
        const char* cust;
        const char* plant;
        int codes;
        const char* first;
    } cases[] = {{"REVA", "SL", 120, "a"}, {"REVA", "ALL", 40, "1"}, {"RAZI", "KB", 40, "1"},
                 {"ZIRI", "KB", 120, "a"}, {"ZIRI", "ALL", 40, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cust) + " " + c.plant);
        typeInto(box(f, "ComboBox2"), QString::fromLatin1(c.cust));
        typeInto(box(f, "ComboBox3"), QString::fromLatin1(c.plant));
        EXPECT_EQ(seasons->count(), c.codes);
        EXPECT_TRUE(seasons->itemText(0).endsWith(QLatin1String(c.first)));
        EXPECT_EQ(seasons->itemText(seasons->count() - 1).left(1), QString::number((QDate::currentDate().year() + 1) % 10));
        EXPECT_EQ(seasons->currentText(), "53");
    }
    // a plant set by code changes nothing; one picked with the arrow key does
    QComboBox* plant = box(f, "ComboBox3");
    typeInto(box(f, "ComboBox2"), QStringLiteral("REVA"));
    typeInto(plant, QStringLiteral("ALL"));
    plant->setCurrentIndex(0);
    EXPECT_EQ(seasons->count(), 40);
    QTest::keyClick(plant, Qt::Key_Down);
    EXPECT_EQ(plant->currentText(), "SL");
    EXPECT_EQ(seasons->count(), 120);
}

// The per-season report of SL's season 53 after a Preview of each customer:
// one line of ZQOT with its order-out figures; ZQOU (no turnover) not listed,
// ZQOT's priced out line not a line of its own; KB has no line.
TEST_F(OrderSummaryHub, PerSeasonReportListsTheStandingTotals)
{
    zqot();
    Tfrmordersummary* f = openHub();
    ASSERT_TRUE(f);
    preview(f, QStringLiteral("SL"), QStringLiteral("ZQOT"), QStringLiteral("53"));
    preview(f, QStringLiteral("SL"), QStringLiteral("ZQOU"), QStringLiteral("53"));
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmp_ordsummary_ttl_base where season = '53' and tplant = 'SL'").toInt(), 3);
    EXPECT_GT(SqlValue("select tprc from tbl_tmp_ordsummary_ttl_base where cust = 'ZQOT' and season = '53' and tout = 1").toDouble(), 0);
    const int boxes = BoxesShown();
    preview(f, QStringLiteral("SL"), QString(), QStringLiteral("53"));
    const QString pdf = lastPdfText();
    expectInPdf(pdf, {"Order Summary - Per Season by Customer", "Factory: SL", "Season Code: 53", "Page: 1 of 1",
                      "Team", "Customer", "Range", "Turn Over", "Order Out", "Flow", "Initial", "Total",
                      "D ZQOT 2 1 1 2 2 1 3 150 60 210 1,500.00 0 25 25"});
    EXPECT_EQ(pdf.count(QStringLiteral("ZQOT")), 1) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("ZQOU"))) << pdf.toStdString();
    EXPECT_EQ(f->ppReport2->Component<ReportLabel>("out003")->Caption, "25");

    // no line for KB: nothing printed, nothing said
    const int pdfs = int(Report::redirectedFiles().size());
    preview(f, QStringLiteral("KB"), QString(), QStringLiteral("53"));
    EXPECT_EQ(int(Report::redirectedFiles().size()), pdfs);
    EXPECT_EQ(BoxesShown(), boxes);
}

// The overall summary of ZQOT for SL from 52 to 53, opened by the hub's
// "Overall Summary": title, date heading, marks and ORDER OUT cells per season.
TEST_F(OrderSummaryHub, OverallSummaryOfACustomer)
{
    zqot();
    Tfrmordersummary* hub = openHub();
    ASSERT_TRUE(hub);
    press(hub, "BitBtn2");
    Tfrmordersummary2* f = frmordersummary2;
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Caption(), "Overall Order Summary");
    const QStringList codes = ordsum::seasonCodes();
    EXPECT_EQ(box(f, "ComboBox3")->currentText(), "SALL");
    EXPECT_EQ(box(f, "ComboBox1")->currentText(), codes.first());
    EXPECT_EQ(box(f, "ComboBox2")->currentText(), codes.last());
    EXPECT_EQ(box(f, "ComboBox1")->count(), 40);

    typeInto(box(f, "ComboBox3"), QStringLiteral("ZQOT"));
    typeInto(box(f, "ComboBox1"), QStringLiteral("52"));
    typeInto(box(f, "ComboBox2"), QStringLiteral("53"));
    // each row's cells as printed in the second pass
    struct Row {
        QString style1, diff1, diff2, out[3];
        QColor style1Back, diffBack, diffText, diff2Text, outText[3];
    };
    QMap<QString, Row> rows;
    f->ppReport1->Detail()->AfterPrint = [&] {
        if (!f->ppReport1->SecondPass())
            return;
        auto t = [&](const char* n) { return f->ppReport1->Component<ReportDBText>(QString::fromLatin1(n)); };
        auto l = [&](const char* n) { return f->ppReport1->Component<ReportLabel>(QString::fromLatin1(n)); };
        Row r{t("x001")->Text(), t("x006")->Text(), t("x007")->Text(), {l("x009")->Caption, l("x010")->Caption, l("x008")->Caption},
              t("x001")->Color, t("x006")->Color, t("x006")->FontColor, t("x007")->FontColor,
              {l("x009")->FontColor, l("x010")->FontColor, l("x008")->FontColor}};
        rows[f->Query1->FieldByName(QStringLiteral("season"))->AsString()] = r;
    };
    press(f, "BitBtn1");
    f->ppReport1->Detail()->AfterPrint = nullptr;
    const QString title = "Zqot Lingerie Order Summary (Quantity) from Sommer 52 to 53";
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("title01")->Caption, title);
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("dcd001")->Caption, "Del. Date");
    EXPECT_FALSE(f->ppReport1->Component<ReportMemo>("ppMemo1")->Visible);
    const QString pdf = lastPdfText();
    expectInPdf(pdf, {title.toUtf8().constData(), "Del. Date", "Diff (+/-)", "ORDER OUT",
                      "Sommer 52 2025-05-01 2025-05-01 1 0 1 1 0 1 1 0 40 40 -- -- 0 0 0",
                      "2025-08-01 2025-09-01 2 1 1 2 2 1 3 150 60 210 170 425.00 0 25 25", "Grand Ttl: 250",
                      "Prepared by : Quorin"});
    EXPECT_FALSE(pdf.contains(QStringLiteral("(ORDER OUT)"))) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("TIP"))) << pdf.toStdString();
    ASSERT_EQ(rows.size(), 2);
    const Row& r52 = rows[QStringLiteral("52")];
    EXPECT_EQ(r52.style1, "0");
    EXPECT_EQ(r52.style1Back, kYellow);
    EXPECT_EQ(r52.diff1, "--");
    EXPECT_EQ(r52.diff2, "--");
    EXPECT_EQ(r52.diffBack, kYellow);
    EXPECT_EQ(r52.diffText, QColor(Qt::black));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r52.out[i], "0");
        EXPECT_EQ(r52.outText[i], QColor(Qt::black));
    }
    const Row& r53 = rows[QStringLiteral("53")];
    EXPECT_EQ(r53.style1Back, QColor(Qt::white));
    EXPECT_EQ(r53.diff1, "170");
    EXPECT_EQ(r53.diff2, "425.00");
    EXPECT_EQ(r53.diffBack, QColor(Qt::white));
    EXPECT_EQ(r53.diffText, kGreen);
    EXPECT_EQ(r53.diff2Text, kGreen);
    EXPECT_EQ(r53.out[0], "0");
    EXPECT_EQ(r53.outText[0], QColor(Qt::black));
    EXPECT_EQ(r53.out[1], "25");
    EXPECT_EQ(r53.outText[1], kRed);
    EXPECT_EQ(r53.out[2], "25");
    EXPECT_EQ(r53.outText[2], kRed);

    // "Out Summary" refreshes and prints nothing; a range without rows neither
    const int pdfs = int(Report::redirectedFiles().size());
    choose(f, "xh1", 1);
    press(f, "BitBtn1");
    choose(f, "xh1", 0);
    typeInto(box(f, "ComboBox1"), QStringLiteral("54"));
    typeInto(box(f, "ComboBox2"), QStringLiteral("59"));
    press(f, "BitBtn1");
    EXPECT_EQ(int(Report::redirectedFiles().size()), pdfs);

    // closing hides it; the next opening shows the same window with the presets
    press(f, "BitBtn2");
    EXPECT_FALSE(f->isVisible());
    press(hub, "BitBtn2");
    EXPECT_EQ(frmordersummary2.get(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(box(f, "ComboBox3")->currentText(), "SALL");
    EXPECT_EQ(box(f, "ComboBox1")->currentText(), codes.first());
}

// REVA of one plant: month codes, the plant in the title.
TEST_F(OrderSummaryHub, OverallSummaryOfRevaByMonths)
{
    lines(700, {
        {"SL", "REVA", "PO", "7c", "V1", "B", "Lace", "Viz", "2027-03-01", "SEA", "NC", "RED", 30, 0},
        {"SL", "REVA", "PO", "7f", "V1", "B", "Lace", "Viz", "2027-06-01", "SEA", "NC", "RED", 45, 0},
        {"KB", "REVA", "PO", "7a", "V1", "B", "Lace", "Viz", "2027-01-01", "SEA", "NC", "RED", 99, 0},
    });
    OpenOverallOrderSummary(QStringLiteral("SALL"));
    Tfrmordersummary2* f = frmordersummary2;
    ASSERT_TRUE(f);
    QApplication::setActiveWindow(f);
    typeInto(box(f, "ComboBox3"), QStringLiteral("REVA"));
    EXPECT_EQ(box(f, "ComboBox1")->count(), 120);
    EXPECT_EQ(box(f, "ComboBox1")->currentText(), ordsum::seasonCodes(true).first());
    EXPECT_EQ(box(f, "ComboBox2")->currentText(), ordsum::seasonCodes(true).last());
    typeInto(box(f, "ComboBox1"), QStringLiteral("7a"));
    typeInto(box(f, "ComboBox2"), QStringLiteral("7l"));
    press(f, "BitBtn1");
    const QString title = "VIZ Order Summary (Quantity) from 7c to 7f    (SL)";
    EXPECT_EQ(f->ppReport1->Component<ReportLabel>("title01")->Caption, title);
    expectInPdf(lastPdfText(), {"VIZ Order Summary (Quantity) from 7c to 7f (SL)", "Del. Date", "Grand Ttl: 75"});
    // plant ALL: season codes again; REVA's out totals of all plants refreshed
    typeInto(box(f, "ComboBox4"), QStringLiteral("ALL"));
    EXPECT_EQ(box(f, "ComboBox1")->count(), 40);
    const int pdfs = int(Report::redirectedFiles().size());
    press(f, "BitBtn1");
    EXPECT_EQ(int(Report::redirectedFiles().size()), pdfs + 1);
    EXPECT_GT(SqlValue("select count(*) from tbl_tmp_ordsummary_ttl_base where tplant = 'ALL' and cust = 'REVA' "
                       "and tout = 1").toInt(), 0);
}

// A season without colours: "TBA" in the three colour cells.
TEST_F(OrderSummaryHub, OverallSummaryMarksColoursToBeAnnounced)
{
    line(801, {"SL", "ZQOV", "PO", "51", "B1", "B", "Lace", "Lace", "2025-02-01", "SEA", "NC", nullptr, 10, 0});
    OpenOverallOrderSummary(QStringLiteral("SALL"));
    Tfrmordersummary2* f = frmordersummary2;
    ASSERT_TRUE(f);
    typeInto(box(f, "ComboBox3"), QStringLiteral("ZQOV"));
    typeInto(box(f, "ComboBox1"), QStringLiteral("51"));
    typeInto(box(f, "ComboBox2"), QStringLiteral("51"));
    press(f, "BitBtn1");
    for (const char* n : {"x002", "x003", "x004"})
        EXPECT_EQ(f->ppReport1->Component<ReportDBText>(n)->Text(), "TBA") << n;
    EXPECT_EQ(f->ppReport1->Component<ReportDBText>("x00005")->Text(), "10");
    expectInPdf(lastPdfText(), {"ZQOV Order Summary (Quantity) from 51 to 51", "1 0 1 1 TBA TBA TBA 0 10 10 -- -- 0 0 0"});
}

// Closing the hub forgets the forms it drove: a hidden generator is freed and
// the next Preview makes a new one; an overall summary on screen stays.
TEST_F(OrderSummaryHub, ClosingForgetsTheDrivenForms)
{
    Tfrmordersummary* f = openHub();
    ASSERT_TRUE(f);
    const QString season = thisYearsLastSeason();
    preview(f, QStringLiteral("SL"), QStringLiteral("SALL"), season);
    QPointer<Tfrmordersummary_02> old = frmordersummary_02.get();
    ASSERT_TRUE(old);
    press(f, "BitBtn2");
    QPointer<Tfrmordersummary2> overall = frmordersummary2.get();
    ASSERT_TRUE(overall && overall->isVisible());

    press(f, "BitBtn3");
    EXPECT_FALSE(frmordersummary);
    EXPECT_FALSE(old);
    EXPECT_FALSE(frmordersummary_02);
    EXPECT_FALSE(frmordersummary2);
    EXPECT_TRUE(overall && overall->isVisible());

    f = openHub();
    ASSERT_TRUE(f);
    preview(f, QStringLiteral("SL"), QStringLiteral("SALL"), season);
    EXPECT_TRUE(frmordersummary_02);
    press(f, "BitBtn2");
    EXPECT_TRUE(frmordersummary2 && frmordersummary2.get() != overall.data());
    EXPECT_TRUE(overall && overall->isVisible());
    delete overall.data();
}

// The hub's line of the session: the next line number (2 without lines), the
// authority record, no line written, the line's end stamped when it goes.
TEST_F(OrderSummaryHub, UsageLogTakesTheNextLineAndStampsItsEnd)
{
    CurrentSession().userId = QStringLiteral("OSUSER");
    const struct {
        int session, highest, expected;
    } cases[] = {{801, 0, 2}, {802, 4, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session);
        for (int d = 1; d <= c.highest; ++d)
            RunSql("insert into tbl_logging (seq, dseq, usr, strdt) values (:x1, :x2, 'OSUSER', current_timestamp)", {c.session, d});
        CurrentSession().usageSession = c.session;
        const QString authority = "select count(*) from sysuseinfo where menuid = 'Talvex - Order Summary' and userid = 'OSUSER'";
        const int before = scalarMaker(authority).toInt();
        Tfrmordersummary* f = openHub();
        ASSERT_TRUE(f);
        EXPECT_EQ(UsageLog::lineOf(f), c.expected);
        EXPECT_EQ(scalarMaker(authority).toInt(), before + 1);
        EXPECT_EQ(SqlValue("select count(*) from tbl_logging where seq = :x1", {c.session}).toInt(), c.highest);
        // the line someone else writes is the one stamped
        RunSql("insert into tbl_logging (seq, dseq, usr, strdt) values (:x1, :x2, 'OSUSER', current_timestamp)",
               {c.session, c.expected});
        press(f, "BitBtn3");
        EXPECT_EQ(SqlValue("select count(*) from tbl_logging where seq = :x1 and enddt is not null", {c.session}).toInt(), 1);
        EXPECT_EQ(SqlValue("select count(*) from tbl_logging where seq = :x1 and dseq = :x2 and enddt is not null",
                           {c.session, c.expected}).toInt(), 1);
    }
    CurrentSession().usageSession = 0;
    CurrentSession().userId.clear();
}

} // namespace
} // namespace ordsumtest
