// Packing: the stage SAH of a style's sheets and a day's packed quantities;
// the packing plan moving notice lines in and out (">", ">>", "<", "<<"), its
// planned quantities and report; the operations form with its basic list,
// sheets, lines, finder, operation chooser and sheet copy.
#include "tests/analysis/analysisformtest.h"
#include "tests/common/gridtyping.h"

#include "analysis/packing/Tfrmpack_projection.h"
#include "analysis/packing/Tfrmpackopt.h"
#include "analysis/packing/Tfrmpackplan.h"
#include "analysis/packing/Tfrmselcuststyle.h"
#include "analysis/packing/Tfrmselpkopt.h"
#include "analysis/packing/Tfrmselstyle.h"
#include "app/analysis/analysisopen.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace packing_tests {
namespace {

const QDate kDay(2027, 3, 5);

class Packing : public AnalysisFormTest {
protected:
    void SetUp() override
    {
        AnalysisFormTest::SetUp();
        for (const char* t : {"tbl_packing_plan", "tbl_kesto_pack_opt02", "tbl_kesto_pack_opt01", "tbl_kesto_pack_opt"})
            RunSql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        RunSql("insert into tbl_kesto_pack_opt (dseq, optc, optd, sam, cust) values (1, 'A1', 'Fold', 30, 'ZQ')");
        RunSql("insert into tbl_kesto_pack_opt (dseq, optc, optd, sam, sah, rt, marks, cust) "
               "values (2, 'A2', 'Bag', 6, 0.2, 0.9, 'note', 'ZQ')");
        RunSql("insert into tbl_kesto_pack_opt (dseq, optd, sam, cust) values (3, 'No code', 12, 'ZQ')");
        // Sheet 1 of ZQ-ST-1: what counts per stage, and two stages that count for none.
        RunSql("insert into tbl_kesto_pack_opt01 (seq, artno, cstyle) values (1, 'ART-OLD', 'ZQ-ST-1')");
        RunSql("insert into tbl_kesto_pack_opt01 (seq, artno, cstyle) values (2, 'ART-2', 'ZQ-ST-2')");
        struct Line {
            int seq, dseq;
            const char* pk;
            double sah;
        };
        const Line lines[] = {{1, 1, "IPACK", 0.01}, {1, 2, "IPACK", 0.02}, {1, 3, "IP", 0.04},  {1, 4, "T2", 0.005},
                              {1, 5, "CP", 0.03},    {1, 6, "ipack前", 0.002}, {1, 7, "吹飛花", 0.1}, {2, 8, "T2", 0.5}};
        for (const Line& l : lines)
            RunSql("insert into tbl_kesto_pack_opt02 (seq, dseq, pk, opts, sah) values (:x1, :x2, :x3, :x2, :x4)",
                   {l.seq, l.dseq, QString::fromUtf8(l.pk), l.sah});
        // SL notice of week 10 of 2031 with three lines; a KB notice and a later week stay out.
        notice(990001, "ZQK-1", "SL", 10);
        notice(990002, "ZQK-2", "KB", 10);
        notice(990003, "ZQK-3", "SL", 11);
        rwo(990001, 1, "ZQW1", "R1", "01", 500, 480, "ZQ-ST-1");
        rwo(990001, 2, "ZQW1", "R2", "02", 300, 300, "ZQ-ST-2");
        rwo(990001, 3, "ZQW2", "R1", "01", 200, 150, "ZQ-ST-9");
        rwo(990002, 1, "ZQW3", "R1", "01", 111, 111, "ZQ-ST-1");
        rwo(990003, 1, "ZQW4", "R1", "01", 222, 222, "ZQ-ST-1");
        // Packing rounds of ZQW1: on the day and the next one, and another RWO's.
        RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pq1, pdt1, pq2, pdt2, ip1, ipd1, "
               "fq1, fdt1) values ('ZQL', 1, 'ZQJ1', 1, 'ZQW1', 'R1', '01', 1, 30, :x1, 7, :x2, 80, :x1, 100, :x1)",
               {kDay, kDay.addDays(1)});
        RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pq1, pdt1, fq3, fdt3) "
               "values ('ZQL', 1, 'ZQJ1', 1, 'ZQW1', 'R1', '01', 2, 20, :x1, 20, :x1)",
               {kDay});
        RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, fq1, fdt1) "
               "values ('ZQL', 2, 'ZQJ1', 1, 'ZQW1', 'R2', '02', 1, 999, :x1)",
               {kDay.addDays(1)});
    }
    static void notice(int seq, const char* kesto, const char* plant, int wk)
    {
        RunSql("insert into tbl_kesto_m (seq, kesto, exfty, wk, tplant) values (:x1, :x2, :x3, :x4, :x5)",
               {seq, QString::fromLatin1(kesto), kDay, wk, QString::fromLatin1(plant)});
    }
    static void rwo(int seq, int dseq, const char* wo, const char* r, const char* col, int qty, int sqty, const char* style)
    {
        RunSql("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, qty, sqty, cstyle) "
               "values (:x1, :x2, 'ZQJ1', :x3, :x4, :x5, :x6, :x7, :x8)",
               {seq, dseq, QString::fromLatin1(wo), QString::fromLatin1(r), QString::fromLatin1(col), qty, sqty,
                QString::fromLatin1(style)});
    }
    // One text per row of a select, its columns joined by blanks.
    static QStringList rows(const QString& sql, const QVariantList& values = {})
    {
        ClientDataSet q;
        q.OpenWith(sql, values);
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList r;
            for (int i = 0; i < q.FieldCount(); ++i) r << q.Fields(i)->AsString();
            out << r.join(QLatin1Char(' '));
        }
        return out;
    }
    static void press(QAbstractButton* b)
    {
        ASSERT_NE(b, nullptr);
        // a radio button takes clicks on its mark and text, at the left
        if (qobject_cast<QRadioButton*>(b))
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        else
            QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    static void pressEdit(DataGrid* g, int row, const QString& field)
    {
        GridTyping::clickCell(g, row, field);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->editButtonRect(GridTyping::cell(g, row, field)).center());
        settle();
    }
    static void typeSpin(QSpinBox* s, int v)
    {
        s->setFocus();
        s->selectAll();
        QTest::keyClicks(s, QString::number(v));
        QTest::keyClick(s, Qt::Key_Return);
        settle();
    }
};

// ---- the procedures

TEST_F(Packing, StageSahCountsStagesByUpperCase)
{
    struct Case {
        const char* style;
        const char* sah;   // T2, iPack before, iPack, cPack before, cPack, T3
    };
    const Case cases[] = {
        {"ZQ-ST-1", "0.005 0.002 0.07 0 0.03 0"},   // IP counts for inner pack, 吹飛花 for none
        {"ZQ-ST-2", "0.5 0 0 0 0 0"},               // another style's sheet
        {"ZQ-ST-9", "0 0 0 0 0 0"},                 // no sheet
    };
    for (const Case& c : cases) {
        const QStringList got = rows("select round(t2_smv, 6), round(ip1_smv, 6), round(ip2_smv, 6), round(cp1_smv, 6), "
                                     "round(cp2_smv, 6), round(t3_smv, 6) from sp_pack_plan_figures(:x1, null, null, null)",
                                     {QString::fromLatin1(c.style)});
        ASSERT_EQ(got.size(), 1);
        QStringList nums;
        for (const QString& v : got[0].split(QLatin1Char(' '))) nums << QString::number(v.toDouble());
        EXPECT_EQ(nums.join(QLatin1Char(' ')), QLatin1String(c.sah)) << c.style;
    }
}

TEST_F(Packing, DayActualsAgreeWithTransitPack)
{
    struct Case {
        QDate day;
        const char* wo;
        const char* rwo;
        const char* actuals;   // T2, iPack, cPack, T3
    };
    const Case cases[] = {
        {kDay, "ZQW1", "R1", "50 80 120 120"},         // two size rows, two carton rounds
        {kDay.addDays(1), "ZQW1", "R1", "7 0 0 0"},    // the next day's T2 round only
        {kDay, "ZQW1", "R2", "0 0 0 0"},               // another RWO, another day
        {kDay.addDays(1), "ZQW1", "R2", "0 0 999 999"},
        {kDay, "ZQW9", "R1", "0 0 0 0"},               // no rounds
    };
    for (const Case& c : cases) {
        const QVariantList args = {c.day, QString::fromLatin1(c.wo), QString::fromLatin1(c.rwo)};
        EXPECT_EQ(rows("select t2_a, ip2_a, cp2_a, t3_a from sp_pack_plan_figures(null, :x1, :x2, :x3)", args),
                  QStringList{QLatin1String(c.actuals)})
            << c.wo << c.rwo << c.day.toString().toStdString();
        // The view gives the same day's rounds by type.
        const QStringList byType = rows("select coalesce(sum(iif(typ = 'T2', qty, 0)), 0), "
                                        "coalesce(sum(iif(typ = 'iPack', qty, 0)), 0), "
                                        "coalesce(sum(iif(typ = 'cPack', qty, 0)), 0) from transit_pack "
                                        "where dt = :x1 and j2_job = :x2 and rwo = :x3",
                                        args);
        EXPECT_TRUE(QString::fromLatin1(c.actuals).startsWith(byType.value(0))) << byType.value(0).toStdString();
    }
}

// ">>" for a week whose lines change style and back, one without style: each
// line its own style's SAH and its WO's rounds of the day, late rounds too.
TEST_F(Packing, MassAddGivesEachLineItsStyleAndRounds)
{
    RunSql("insert into tbl_kesto_pack_opt02 (seq, dseq, pk, opts) values (2, 9, 'T2', 9)");   // no SAH: none
    notice(990004, "ZQK-4", "SL", 12);
    rwo(990004, 1, "ZQX1", "R1", "01", 10, 10, "ZQ-ST-1");
    rwo(990004, 2, "ZQX2", "R1", "01", 10, 10, "ZQ-ST-1");
    rwo(990004, 3, "ZQX3", "R1", "01", 10, 10, "ZQ-ST-2");
    RunSql("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, qty, sqty) "
           "values (990004, 4, 'ZQJ1', 'ZQX4', 'R1', '01', 10, 10)");
    rwo(990004, 5, "ZQX5", "R1", "01", 10, 10, "ZQ-ST-1");
    // ZQX1: T2 in rounds 7 and 20, round 13 dated without quantity, inner pack
    // in round 5, carton pack in round 18 and on the next day in round 2.
    RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pq7, pdt7, pdt13, pq20, pdt20, "
           "ip5, ipd5, fq18, fdt18, fq2, fdt2) values ('ZQL', 3, 'ZQJ1', 1, 'ZQX1', 'R1', '01', 1, 11, :x1, :x1, 9, :x1, "
           "4, :x1, 6, :x1, 100, :x2)",
           {kDay, kDay.addDays(1)});
    RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pq1, pdt1) "
           "values ('ZQL', 4, 'ZQJ1', 1, 'ZQX5', 'R1', '01', 1, 3, :x1)",
           {kDay});
    RunSql("execute procedure sp_packplan_massadd(2027, 12, 'PACKING', :x1)", {kDay});

    struct Case {
        const char* wo;
        const char* figures;   // six stage SAH, then T2, iPack, cPack, T3 of the day
    };
    const Case cases[] = {
        {"ZQX1", "0.005 0.002 0.07 0 0.03 0 20 4 6 6"},
        {"ZQX2", "0.005 0.002 0.07 0 0.03 0 0 0 0 0"},   // same style again
        {"ZQX3", "0.5 0 0 0 0 0 0 0 0 0"},               // another style
        {"ZQX4", "0 0 0 0 0 0 0 0 0 0"},                 // no style
        {"ZQX5", "0.005 0.002 0.07 0 0.03 0 3 0 0 0"},   // the first style back
    };
    for (const Case& c : cases) {
        const QStringList got = rows("select round(t2_smv, 6), round(ip1_smv, 6), round(ip2_smv, 6), round(cp1_smv, 6), "
                                     "round(cp2_smv, 6), round(t3_smv, 6), t2_a, ip2_a, cp2_a, t3_a from tbl_packing_plan "
                                     "where j2_job = :x1",
                                     {QString::fromLatin1(c.wo)});
        ASSERT_EQ(got.size(), 1) << c.wo;
        QStringList nums;
        for (const QString& v : got[0].split(QLatin1Char(' '))) nums << QString::number(v.toDouble());
        EXPECT_EQ(nums.join(QLatin1Char(' ')), QLatin1String(c.figures)) << c.wo;
    }
    // the late rounds as the view gives them
    EXPECT_EQ(rows("select typ, sum(qty) from transit_pack where dt = :x1 and j2_job = 'ZQX1' group by typ order by typ",
                   {kDay}),
              (QStringList{"T2 20", "cPack 6", "iPack 4"}));
    EXPECT_EQ(rows("select min(seq), max(seq) from tbl_packing_plan where j2_job starting 'ZQX'"),
              QStringList{"1 5"});
}

TEST_F(Packing, SheetCopyAppendsInSourceOrder)
{
    RunSql("insert into tbl_kesto_pack_opt02 (seq, dseq, pk, sah) values (2, 20, 'T3', 0.3)");
    RunSql("execute procedure sp_pack_opt_copy 1, 2");
    // the target keeps its own lines; the copies follow with the next numbers
    EXPECT_EQ(rows("select dseq, pk from tbl_kesto_pack_opt02 where seq = 2 order by dseq"),
              (QStringList{"8 T2", "20 T3", "21 IPACK", "22 IPACK", "23 IP", "24 T2", "25 CP", "26 ipack前", "27 吹飛花"}));
    EXPECT_EQ(rows("select count(*), sum(sah) from tbl_kesto_pack_opt02 where seq = 1"), QStringList{"7 0.207"});
}

// ---- the packing plan

// Plan lines of the day and the notice lines, summed per key, before and after.
QStringList planSums()
{
    ClientDataSet q;
    q.OpenWith("select kesto, j2_job, acol, rwo, count(*), sum(qty), sum(sqty) from tbl_packing_plan "
               "group by 1, 2, 3, 4 order by 1, 2, 3, 4");
    QStringList out;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList r;
        for (int i = 0; i < q.FieldCount(); ++i) r << q.Fields(i)->AsString();
        out << r.join(QLatin1Char(' '));
    }
    return out;
}

class Plan : public Packing {
protected:
    Tfrmpackplan* open()
    {
        OpenPackingPlan();
        settle();
        Tfrmpackplan* f = frmpackplan.get();
        EXPECT_NE(f, nullptr);
        if (!f)
            return nullptr;
        const PackPlanWeek today = PackPlanWeekOf(QDate::currentDate());
        EXPECT_EQ(formCtl<QSpinBox>(f, "SpinEdit1")->value(), today.year);
        EXPECT_EQ(formCtl<QSpinBox>(f, "SpinEdit2")->value(), today.week);
        EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate::currentDate());
        typeSpin(formCtl<QSpinBox>(f, "SpinEdit1"), 2027);
        typeSpin(formCtl<QSpinBox>(f, "SpinEdit2"), 10);
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(kDay);
        settle();
        return f;
    }
    static QToolButton* arrow(Tfrmpackplan* f, const char* name) { return formCtl<QToolButton>(f, name); }
};

TEST_F(Plan, ArrowsMoveNoticeLinesIntoTheDayPlan)
{
    const QStringList notices = rows("select seq, dseq, qty, sqty from tbl_kesto_rwo where seq >= 990001 order by 1, 2");
    Tfrmpackplan* f = open();
    ASSERT_TRUE(f);
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox1")->currentText(), QStringLiteral("PACKING"));
    ASSERT_EQ(f->Query1->RecordCount(), 3);   // the SL notice of the week only
    for (int i = 0; i < 3; ++i) press(arrow(f, "SpeedButton1"));
    EXPECT_EQ(rows("select seq, cstyle, zb, dt, tplant from tbl_packing_plan order by seq"),
              (QStringList{"1 ZQ-ST-1 PACKING 2027-03-05 SL", "2 ZQ-ST-2 PACKING 2027-03-05 SL",
                           "3 ZQ-ST-9 PACKING 2027-03-05 SL"}));
    EXPECT_EQ(rows("select round(t2_smv, 6), round(ip1_smv, 6), round(ip2_smv, 6), cp1_smv, round(cp2_smv, 6), t3_smv, "
                   "t2_a, ip2_a, cp2_a, t3_a, t2_p from tbl_packing_plan where seq = 1"),
              QStringList{"0.005 0.002 0.07 0 0.03 0 50 80 120 120 "});
    EXPECT_EQ(rows("select t2_smv, ip2_smv, t2_a, cp2_a from tbl_packing_plan where seq = 3"), QStringList{"0 0 0 0"});
    EXPECT_EQ(f->Query2->RecordCount(), 3);
    EXPECT_EQ(f->Query2->FieldByName("seq")->AsInteger(), 3);
    const QStringList full = {"ZQK-1 ZQW1 01 R1 1 500 480", "ZQK-1 ZQW1 02 R2 1 300 300", "ZQK-1 ZQW2 01 R1 1 200 150"};
    EXPECT_EQ(planSums(), full);

    // ">>" adds only what the day's plan lacks; a re-run adds nothing.
    press(arrow(f, "SpeedButton2"));
    EXPECT_EQ(planSums(), full);
    f->Query2->Locate("seq", 2);
    MessageService::pushAnswer(IDOK);
    press(arrow(f, "SpeedButton3"));
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Delete this record?"));
    EXPECT_EQ(planSums(), (QStringList{full[0], full[2]}));
    press(arrow(f, "SpeedButton2"));
    press(arrow(f, "SpeedButton2"));
    EXPECT_EQ(planSums(), full);
    EXPECT_EQ(rows("select seq from tbl_packing_plan where rwo = 'R2'"), QStringList{"4"});
    EXPECT_EQ(f->Query2->RecordCount(), 3);

    // "<<" asks first; Cancel keeps the day.
    MessageService::pushAnswer(IDCANCEL);
    press(arrow(f, "SpeedButton4"));
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Delete these records?"));
    EXPECT_EQ(planSums(), full);
    MessageService::pushAnswer(IDOK);
    press(arrow(f, "SpeedButton4"));
    EXPECT_EQ(planSums(), QStringList());
    EXPECT_EQ(f->Query2->RecordCount(), 0);
    // the notices are read, never written
    EXPECT_EQ(rows("select seq, dseq, qty, sqty from tbl_kesto_rwo where seq >= 990001 order by 1, 2"), notices);

    // Without a group nothing is added.
    MessageService::clear();
    formCtl<QComboBox>(f, "ComboBox1")->setEditText(QString());
    press(arrow(f, "SpeedButton1"));
    EXPECT_EQ(MessageService::texts(), QStringList{"Please select group first!"});
    EXPECT_EQ(planSums(), QStringList());
}

TEST_F(Plan, PlannedQuantitiesAndTheReport)
{
    Tfrmpackplan* f = open();
    ASSERT_TRUE(f);
    press(arrow(f, "SpeedButton2"));
    ASSERT_EQ(f->Query2->RecordCount(), 3);
    // the two stages before inner and carton pack stay hidden
    EXPECT_FALSE(f->DBGridEh2->column(QStringLiteral("ip1_p")).visible());
    EXPECT_TRUE(f->DBGridEh2->column(QStringLiteral("ip2_p")).visible());
    pressEdit(f->DBGridEh2, 0, QStringLiteral("t2_p"));
    Tfrmpack_projection* p = frmpack_projection.get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(formCtl<QSpinBox>(p, "SpinEdit1")->value(), 480);
    typeSpin(formCtl<QSpinBox>(p, "SpinEdit1"), 500);
    press(formCtl<QPushButton>(p, "BitBtn1"));
    EXPECT_EQ(rows("select t2_p, ip1_p, ip2_p, cp1_p, cp2_p, t3_p from tbl_packing_plan where seq = 1"),
              QStringList{"500 500 500 500 500 500"});
    // each stage of its own
    f->Query2->Locate("seq", 2);
    press(formCtl<QRadioButton>(p, "xh2"));
    QLineEdit* carton = formCtl<QLineEdit>(p, "DBEdit5");
    carton->setFocus();
    QTest::keyClicks(carton, QStringLiteral("120"));
    press(formCtl<QPushButton>(p, "BitBtn1"));
    EXPECT_EQ(rows("select t2_p, cp2_p from tbl_packing_plan where seq = 2"), QStringList{"0 120"});   // saverecord writes an empty number as 0

    press(formCtl<QPushButton>(f, "BitBtn2"));
    const QString pdf = lastPdfText().simplified();
    // the page label once: "Page:" then the page number and count
    EXPECT_FALSE(pdf.contains(QStringLiteral("Page: Page"))) << pdf.toStdString();
    for (const char* t : {"Packing Plan Report", "Date : 2027-03-05", "Page: 1 of 1", "ZQK-1", "ZQW1", "ZQ-ST-9",
                          "500 0.0050 50 500 0.0700 80 500 0.0300 120 500 0.0000 120",
                          // totals: RWO and notice quantities, then planned and packed per stage
                          "Total: - 1,000 930 500 50 500 80 620 120 500 120"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();

    // The dialog outlives the plan: its 確定 then writes nothing and closes it.
    const QStringList before = rows("select seq, t2_p, cp2_p from tbl_packing_plan order by seq");
    f->close();
    settle();
    ASSERT_TRUE(frmpack_projection.get());
    press(formCtl<QRadioButton>(frmpack_projection.get(), "xh1"));
    press(formCtl<QPushButton>(frmpack_projection.get(), "BitBtn1"));
    EXPECT_FALSE(frmpack_projection.get());
    EXPECT_EQ(rows("select seq, t2_p, cp2_p from tbl_packing_plan order by seq"), before);
}

TEST(PackingWeek, TheFormOpensOnTheCalendarYearWithTheIsoWeek)
{
    struct Case {
        QDate day;
        int year, week;
    };
    // a day whose ISO week belongs to the neighbouring year keeps its calendar year
    const Case cases[] = {{QDate(2021, 1, 1), 2021, 53}, {QDate(2024, 12, 30), 2024, 1}, {QDate(2027, 3, 5), 2027, 9}};
    for (const Case& c : cases) {
        const PackPlanWeek w = PackPlanWeekOf(c.day);
        EXPECT_EQ(w.year, c.year) << c.day.toString().toStdString();
        EXPECT_EQ(w.week, c.week) << c.day.toString().toStdString();
    }
}

// ---- the operations form

class Ops : public Packing {
protected:
    Tfrmpackopt* open()
    {
        OpenPackingOperations();
        settle();
        return frmpackopt.get();
    }
    static void page(Tfrmpackopt* f, int i)
    {
        QTabBar* bar = formCtl<QTabWidget>(f, "PageControl1")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        settle();
    }
    static void popup(Tfrmpackopt* f, const char* action)
    {
        QAction* a = f->PopupMenu1->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr);
        a->trigger();
        settle();
    }
};

TEST_F(Ops, BasicOperationsSheetsAndLines)
{
    Tfrmpackopt* f = open();
    ASSERT_TRUE(f);
    EXPECT_EQ(formCtl<QTabWidget>(f, "PageControl1")->currentIndex(), 0);
    EXPECT_EQ(f->Query1->RecordCount(), 3);
    // a basic operation: the next number, typed and saved
    press(formCtl<QPushButton>(f, "BitBtn1"));
    EXPECT_EQ(f->Query1->FieldByName("dseq")->AsInteger(), 4);
    GridTyping::typeCell(f->DBGridEh1, f->Query1->RecNo() - 1, QStringLiteral("optc"), QStringLiteral("A4"));
    press(formCtl<QPushButton>(f, "BitBtn3"));
    EXPECT_EQ(MessageService::texts(), QStringList());
    EXPECT_EQ(rows("select dseq, optc from tbl_kesto_pack_opt where dseq = 4"), QStringList{"4 A4"});
    // delete asks first
    MessageService::pushAnswer(IDOK);
    press(formCtl<QPushButton>(f, "BitBtn2"));
    EXPECT_EQ(rows("select count(*) from tbl_kesto_pack_opt where dseq = 4"), QStringList{"0"});

    // a sheet: header, then a line whose SAM sets SAH and price
    page(f, 1);
    press(formCtl<QPushButton>(f, "BitBtn1"));
    EXPECT_EQ(f->sheetSeq(), 3);
    QTest::keyClicks(formCtl<QLineEdit>(f, "DBEdit2"), QStringLiteral("ART-9"));
    press(formCtl<QPushButton>(f, "BitBtn3"));
    EXPECT_EQ(rows("select seq, artno from tbl_kesto_pack_opt01 where seq = 3"), QStringList{"3 ART-9"});
    popup(f, "AddNew1");
    GridTyping::typeCell(f->DBGridEh2, 0, QStringLiteral("sam"), QStringLiteral("30"));
    press(formCtl<QPushButton>(f, "BitBtn3"));
    EXPECT_EQ(rows("select seq, dseq, sah, rt from tbl_kesto_pack_opt02 where seq = 3"), QStringList{"3 9 0.5 1.925"});
    EXPECT_EQ(f->DBGridEh2->column(QStringLiteral("sah")).footerText(), QStringLiteral("0.50000"));
    // the next sheet's line takes the next number of the table
    press(formCtl<QPushButton>(f, "BitBtn1"));
    QTest::keyClicks(formCtl<QLineEdit>(f, "DBEdit2"), QStringLiteral("ART-10"));
    press(formCtl<QPushButton>(f, "BitBtn3"));
    popup(f, "AddNew1");
    press(formCtl<QPushButton>(f, "BitBtn3"));
    EXPECT_EQ(rows("select seq, dseq from tbl_kesto_pack_opt02 where seq = 4"), QStringList{"4 10"});

    // the operation chooser fills the current line
    pressEdit(f->DBGridEh2, 0, QStringLiteral("optc"));
    Tfrmselpkopt* c = frmselpkopt.get();
    ASSERT_NE(c, nullptr);
    struct Pick {
        int dseq;
        const char* line;   // optc optd sah rt marks after OK
    };
    const Pick picks[] = {
        {3, "    "},                         // no code: nothing copied
        {1, "A1 Fold 0.5 1.925 "},          // no SAH of its own: from its SAM
        {2, "A2 Bag 0.2 0.9 note"},          // its own SAH and price replace the computed ones
    };
    for (const Pick& p : picks) {
        c->Query1->Locate("dseq", p.dseq);
        press(formCtl<QPushButton>(c, "BitBtn1"));
        QStringList got;
        for (const char* fld : {"optc", "optd", "sah", "rt", "marks"})
            got << f->Query3->FieldByName(QString::fromLatin1(fld))->AsString();
        EXPECT_EQ(got.join(QLatin1Char(' ')), QLatin1String(p.line)) << p.dseq;
    }
    press(formCtl<QPushButton>(f, "BitBtn3"));
    EXPECT_EQ(rows("select optc, sah from tbl_kesto_pack_opt02 where dseq = 10"), QStringList{"A2 0.2"});

    // copy sheet 1's lines after sheet 4's own
    press(formCtl<QPushButton>(f, "BitBtn5"));
    Tfrmselcuststyle* copy = frmselcuststyle.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Query1->Locate("seq", 4));
    ASSERT_TRUE(copy->Query1->Locate("seq", 1));
    press(formCtl<QPushButton>(copy, "BitBtn1"));
    EXPECT_FALSE(frmselcuststyle.get());
    EXPECT_EQ(f->Query3->RecordCount(), 8);
    EXPECT_EQ(rows("select min(dseq), max(dseq), count(*) from tbl_kesto_pack_opt02 where seq = 4"),
              QStringList{"10 17 8"});

    // a line goes after a question; the sheet goes with its lines without one
    MessageService::clear();
    f->Query3->Locate("dseq", 17);
    MessageService::pushAnswer(IDOK);
    popup(f, "Delete1");
    EXPECT_EQ(rows("select count(*) from tbl_kesto_pack_opt02 where seq = 4"), QStringList{"7"});
    MessageService::clear();
    press(formCtl<QPushButton>(f, "BitBtn2"));
    EXPECT_EQ(MessageService::texts(), QStringList());
    EXPECT_EQ(rows("select (select count(*) from tbl_kesto_pack_opt01 where seq = 4), "
                   "(select count(*) from tbl_kesto_pack_opt02 where seq = 4) from rdb$database"),
              QStringList{"0 0"});
    EXPECT_FALSE(f->Query2->Active());
}

TEST_F(Ops, FinderOpensTheStylesSheetOrMakesOne)
{
    // Two board styles: one with a sheet under another maker's number, one without.
    const QStringList styles = rows("select first 2 cstyle from tblshedule where cstyle > '' group by cstyle order by cstyle");
    ASSERT_EQ(styles.size(), 2);
    RunSql("insert into tbl_kesto_pack_opt01 (seq, artno, cstyle) values (7, 'OTHER', :x1)", {styles[0]});
    struct Case {
        const char* button;
        int style;
        int sheet;      // the sheet opened
        int sheets;     // sheets of the style afterwards
    };
    const Case cases[] = {{"SpeedButton2", 0, 7, 1}, {"SpeedButton2", 1, 8, 1}, {"SpeedButton2", 1, 8, 1}};
    Tfrmpackopt* f = open();
    ASSERT_TRUE(f);
    page(f, 1);
    for (const Case& c : cases) {
        press(formCtl<QToolButton>(f, c.button));
        Tfrmselstyle* s = frmselstyle.get();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(formCtl<QLabel>(s, "Label1")->text(), QStringLiteral("客戶款號"));
        QTest::keyClicks(formCtl<QLineEdit>(s, "Edit1"), styles[c.style]);
        settle();
        EXPECT_EQ(s->Query1->FieldByName("cstyle")->AsString(), styles[c.style]);
        press(formCtl<QPushButton>(s, "BitBtn1"));
        EXPECT_FALSE(frmselstyle.get());
        EXPECT_EQ(f->sheetSeq(), c.sheet) << c.style;
        EXPECT_EQ(rows("select count(*) from tbl_kesto_pack_opt01 where cstyle = :x1", {styles[c.style]}),
                  QStringList{QString::number(c.sheets)});
    }
}

TEST_F(Ops, DialogsOfAClosedFormCloseThemselves)
{
    Tfrmpackopt* f = open();
    ASSERT_TRUE(f);
    page(f, 1);
    f->openSheet(1);
    settle();
    pressEdit(f->DBGridEh2, 0, QStringLiteral("optc"));
    ASSERT_TRUE(frmselpkopt.get());
    const QStringList before = rows("select dseq, optc, sah from tbl_kesto_pack_opt02 order by dseq");
    f->close();
    settle();
    EXPECT_FALSE(frmpackopt.get());
    frmselpkopt->Query1->Locate("dseq", 1);
    press(formCtl<QPushButton>(frmselpkopt.get(), "BitBtn1"));
    EXPECT_FALSE(frmselpkopt.get());
    EXPECT_EQ(rows("select dseq, optc, sah from tbl_kesto_pack_opt02 order by dseq"), before);
}

} // namespace
} // namespace packing_tests
