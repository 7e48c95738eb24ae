// The transit flow summary: its procedures on a hand-built project of three
// QNs, and its five layouts driven by clicks and keys, printed to PDF and
// read back.
#include "tests/common/reportformtest.h"

#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"
#include "transit/flows/Tfrmtrsummary.h"
#include "platform/data/runstamp.h"
#include "transit/transitforms.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// One size line of the ledger with its stage totals and complete flags.
struct SizeLine {
    const char* line;
    int seq, did;
    const char* size;
    int pqty, tip, tqty, ttqty, t1b, taql, tsqty, tpqty, tfqty, teqty, tiqty;
    int cmp, cmp1, cmps, cmp2, cmp3, cmp4, cmpi;
};

// Project TSUM-P1: WO W1 of QN TL01/1 (R1, colour 01: complete up to
// ex-factory, nothing invoiced) and QN TL01/2 (R2, colour 02: its size M is
// short at T1, so every later stage is open); WO W2 of QN TL02/1 (R3, colour
// 01: complete and invoiced).
constexpr SizeLine kLines[] = {
    {"TL01", 1, 1, "S", 40, 42, 41, 40, 40, 40, 39, 39, 38, 38, 0, 1, 1, 1, 1, 1, 1, 0},
    {"TL01", 1, 2, "M", 60, 61, 60, 60, 60, 59, 59, 58, 58, 58, 0, 1, 1, 1, 1, 1, 1, 0},
    {"TL01", 2, 1, "S", 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 0, 1, 1, 1, 1, 1, 1, 0},
    {"TL01", 2, 2, "M", 20, 20, 20, 15, 15, 15, 15, 15, 15, 15, 0, 1, 0, 0, 0, 0, 0, 0},
    {"TL02", 1, 1, "S", 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 1, 1, 1, 1, 1, 1, 1},
};

class TrSummaryTest : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerTransitForms();
        CurrentSession().userId = QStringLiteral("ADMIN");
        RunSql("insert into cust_exfty (seq, cust, lst2, tplant, pmth, pgrp, yszq) values (9901, 'TSUM', 'X', 'KB', 'TT', 'TSUM', 12)");
        qn("TL01", 1, "W1", "R1", "01", "1/1", QDate(2026, 3, 1), 20);
        qn("TL01", 2, "W1", "R2", "02", "1/2", QDate(2026, 3, 3), 18);
        qn("TL02", 1, "W2", "R3", "01", "2/1", QDate(2026, 2, 20), 15);
        for (const SizeLine& l : kLines)
            RunSql("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, qty, pqty, tip, tqty, "
                   "ttqty, t1b, taql, tsqty, tpqty, tfqty, teqty, tiqty, cmp, cmp1, cmps, cmp2, cmp3, cmp4, cmpi) "
                   "select pline, seq, j_no, 1, j2_job, rwo, acol, :x3, :x4, :x5, :x5, :x6, :x7, :x8, :x9, :x10, :x11, "
                   ":x12, :x13, :x14, :x15, :x16, :x17, :x18, :x19, :x20, :x21, :x22 from tblshedule "
                   "where pline = :x1 and seq = :x2",
                   {l.line, l.seq, l.did, l.size, l.pqty, l.tip, l.tqty, l.ttqty, l.t1b, l.taql, l.tsqty, l.tpqty,
                    l.tfqty, l.teqty, l.tiqty, l.cmp, l.cmp1, l.cmps, l.cmp2, l.cmp3, l.cmp4, l.cmpi});
    }
    void TearDown() override
    {
        delete frmtrsummary2.get();
        delete frmtrsummary_1.get();
        ReportFormTest::TearDown();
    }
    static void qn(const char* line, int seq, const char* wo, const char* rwo, const char* colour, const char* fccs,
                   const QDate& plan, int xc3)
    {
        RunSql("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, cwo, fccs, "
               "cstyle, scqty, yzh, plan_date, cfksrq, cfwcrq, xc3, yqlcrq) values (:x1, :x2, 'SO1', 1, :x3, 'KB', '3A', "
               "'TSUM-P1', :x4, :x5, 'C1', :x6, 'ST-9', 0, 0, :x7, :x8, :x9, :x10, :x11)",
               {QString::fromLatin1(line), seq, QString::fromLatin1(colour), QString::fromLatin1(wo),
                QString::fromLatin1(rwo), QString::fromLatin1(fccs), plan, plan.addDays(4), plan.addDays(xc3),
                xc3, QDateTime(plan.addDays(xc3 + 5), QTime(10, 0))});
    }
    // The summary window as the board opens it, its keys typed in.
    Tfrmtrsummary* open(const QString& project, const QString& wo, const QString& rwo, const QString& colour)
    {
        FormRegistry::open(QStringLiteral("Tfrmtrsummary"));
        settle();
        Tfrmtrsummary* f = frmtrsummary.get();
        const QString texts[] = {project, wo, rwo, colour};
        const char* const edits[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
        for (int i = 0; i < 4; ++i) {
            auto* e = formCtl<QLineEdit>(f, edits[i]);
            e->clear();
            e->setFocus();
            QTest::keyClicks(e, texts[i].toLower());
        }
        return f;
    }
    // Picks a layout and clicks Preview; the PDFs it printed.
    QStringList preview(Tfrmtrsummary* f, int layout)
    {
        QRadioButton* b = formCtl<RadioGroup>(f, "rg01")->button(layout);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
        Report::clearRedirectedFiles();
        auto* p = formCtl<QPushButton>(f, "BitBtn1");
        QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(5, p->height() / 2));
        settle();
        return Report::redirectedFiles();
    }
    static QStringList lines(const QString& pdf)
    {
        pdftext::keepCopy(pdf);
        QStringList out;
        for (const QString& p : pdftext::pages(pdf)) out << pdftext::simpleLines(p);
        return out;
    }
    static QString lineWith(const QStringList& lines, const QString& part)
    {
        for (const QString& l : lines)
            if (l.contains(part)) return l;
        return QString();
    }
    static int ticks(const QString& line) { return int(line.count(QChar(0x2713))); }
    static QString bare(QString line) { return line.remove(QChar(0x2713)).simplified(); }
};

// Per QN and per size: sums of the ledger by column, successive differences,
// flags 0 or 1 (never null); the project run's WOs with their QN counts.
TEST_F(TrSummaryTest, ProceduresSumTheLedgerAndFlagEveryStage)
{
    const QDateTime tm = NewRunStamp();
    RunSql("execute procedure sp_gen_tmptransit('TSUM-P1', 'W1', :x1)", {tm});
    struct Case {
        const char* fccs;
        int pqty, tip, tqty, ttqty, t1b, taql, tsqty, tpqty, tfqty, teqty, tiqty;
        int diff1, diff2, diff3, diff4, diff5, diff6;
        const char* flags;
    };
    const Case cases[] = {
        {"1/1", 100, 103, 101, 100, 100, 99, 98, 97, 96, 96, 0, 1, -1, -2, -1, -1, 0, "1111110"},
        {"1/2", 50, 50, 50, 45, 45, 45, 45, 45, 45, 45, 0, 0, -5, 0, 0, 0, 0, "1000000"},
    };
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmp_transit where tm = :x1", {tm}).toInt(), 2);
    for (const Case& c : cases) {
        ClientDataSet q;
        q.OpenWith("select * from tbl_tmp_transit where tm = :x1 and fccs = :x2", {tm, QString::fromLatin1(c.fccs)});
        ASSERT_FALSE(q.IsEmpty()) << c.fccs;
        auto v = [&q](const char* f) { return q.FieldByName(QString::fromLatin1(f))->AsInteger(); };
        const int got[] = {v("pqty"),  v("tip"),   v("tqty"),  v("ttqty"), v("t1b"),   v("taql"),
                           v("tsqty"), v("tpqty"), v("tfqty"), v("teqty"), v("tiqty"), v("diff1"),
                           v("diff2"), v("diff3"), v("diff4"), v("diff5"), v("diff6")};
        const int want[] = {c.pqty,  c.tip,   c.tqty,  c.ttqty, c.t1b,   c.taql,  c.tsqty, c.tpqty, c.tfqty,
                            c.teqty, c.tiqty, c.diff1, c.diff2, c.diff3, c.diff4, c.diff5, c.diff6};
        for (size_t i = 0; i < std::size(want); ++i) EXPECT_EQ(got[i], want[i]) << c.fccs << " column " << i;
        QString flags;
        for (const char* f : {"cmp", "cmp1", "cmps", "cmp2", "cmp3", "cmp4", "cmpi"}) {
            ASSERT_FALSE(q.FieldByName(QString::fromLatin1(f))->IsNull()) << f;
            flags += QString::number(v(f));
        }
        EXPECT_EQ(flags, QString::fromLatin1(c.flags)) << c.fccs;
        EXPECT_EQ(q.FieldByName(QStringLiteral("yszq"))->AsInteger(), 12);
        EXPECT_EQ(q.FieldByName(QStringLiteral("pline"))->AsString(), "TL01");
    }

    // Per size line, under a stamp of its own; the first run stays.
    const QDateTime tm2 = NewRunStamp();
    RunSql("execute procedure sp_gen_tmptransit_1('TSUM-P1', 'W1', :x1)", {tm2});
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmp_transit where tm = :x1", {tm2}).toInt(), 4);
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmp_transit where tm = :x1", {tm}).toInt(), 2);
    EXPECT_EQ(SqlValue("select cmp1 from tbl_tmp_transit where tm = :x1 and fccs = '1/2' and psiz = 'M'", {tm2}).toInt(), 0);
    EXPECT_EQ(SqlValue("select cmp1 from tbl_tmp_transit where tm = :x1 and fccs = '1/2' and psiz = 'S'", {tm2}).toInt(), 1);
    EXPECT_EQ(SqlValue("select sum(pqty) from tbl_tmp_transit where tm = :x1", {tm2}).toInt(), 150);

    // The project (no WO): every QN, and one row per WO with its QN count.
    const QDateTime tm3 = NewRunStamp();
    RunSql("execute procedure sp_gen_tmptransit('TSUM-P1', '', :x1)", {tm3});
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmp_transit where tm = :x1", {tm3}).toInt(), 3);
    ClientDataSet w;
    w.OpenWith("select j2_job, fccs, pqty, tiqty, cmp1, cmpi, plan_date from tbl_tmp_transit_1 where tm = :x1 "
               "order by j2_job", {tm3});
    QStringList rows;
    for (w.First(); !w.Eof(); w.Next()) {
        QStringList r;
        for (int i = 0; i < 7; ++i) r << w.Fields(i)->AsString();
        rows << r.join(QLatin1Char(' '));
    }
    EXPECT_EQ(rows, QStringList({"W1 2 150 0 0 0 2026-03-01", "W2 1 50 50 1 1 2026-02-20"}));

    // Nothing given: no rows.
    const QDateTime tm4 = NewRunStamp();
    RunSql("execute procedure sp_gen_tmptransit('', '', :x1)", {tm4});
    EXPECT_EQ(SqlValue("select count(*) from tbl_tmp_transit where tm = :x1", {tm4}).toInt(), 0);
}

// RWO layout: a row per QN with its own ticks; typed keys narrow the rows.
TEST_F(TrSummaryTest, RwoLayoutTicksEachRowByItsOwnFlags)
{
    Tfrmtrsummary* f = open("TSUM-P1", "W1", "", "");
    const QStringList files = preview(f, 0);
    ASSERT_EQ(files.size(), 1);
    const QStringList l = lines(files[0]);
    EXPECT_TRUE(lineWith(l, "定色制單交收流程摘要").contains("(Transit Flow Summary)"));
    const QString first = lineWith(l, "TL01 1/1"), second = lineWith(l, "TL01 1/2");
    EXPECT_EQ(bare(first), "TL01 1/1 100 26/03/01 26/03/05 26/03/21 20 12 103 101 100 100 100 100 99 99 98 97 97 96 96 96 "
                           "96 0 26/03/26");
    EXPECT_EQ(ticks(first), 7);   // all but invoiced; AQL and Ex-fty both
    EXPECT_EQ(bare(second), "TL01 1/2 50 26/03/03 26/03/07 26/03/21 18 12 50 50 45 45 45 45 45 45 45 45 45 45 45 45 45 0 "
                            "26/03/26");
    EXPECT_EQ(ticks(second), 1);  // picked only
    EXPECT_EQ(bare(lineWith(l, "總計")), "總計 150 151 145 145 145 145 144 144 143 142 142 141 141 141 141 0");

    // The RWO narrows to its QN.
    formCtl<QLineEdit>(f, "Edit3")->setFocus();
    QTest::keyClicks(formCtl<QLineEdit>(f, "Edit3"), "r2");
    const QStringList narrowed = lines(preview(f, 0).value(0));
    EXPECT_TRUE(lineWith(narrowed, "TL01 1/1").isEmpty());
    EXPECT_FALSE(lineWith(narrowed, "TL01 1/2").isEmpty());
}

// WO layout: ticks of the whole run on every row, "- WIP"; then the supplement
// with differences, "-" as the loss while invoicing is open.
TEST_F(TrSummaryTest, WoLayoutAndSupplementShareTheRunsTicks)
{
    Tfrmtrsummary* f = open("TSUM-P1", "W1", "", "");
    const QStringList files = preview(f, 2);
    ASSERT_EQ(files.size(), 2);
    const QStringList wo = lines(files[0]);
    EXPECT_TRUE(lineWith(wo, "制單交收流程摘要").contains("- WIP"));
    EXPECT_TRUE(lineWith(wo, "制單總件數:").contains("150"));
    for (const char* rwo : {"R1 01", "R2 02"}) EXPECT_EQ(ticks(lineWith(wo, rwo)), 1) << rwo;   // picked only
    EXPECT_EQ(bare(lineWith(wo, "R2 02")), "R2 02 50 26/03/03 26/03/07 26/03/21 18 12 50 50 45 45 45 45 45 45 45 45 45 45 "
                                          "45 45 45 0 26/03/26");

    const QStringList sup = lines(files[1]);
    EXPECT_FALSE(lineWith(sup, "Supplement sheet of transit qty diff").isEmpty());
    EXPECT_TRUE(lineWith(sup, "Total WO Qty:").contains("150"));
    EXPECT_TRUE(bare(lineWith(sup, "Total Defect/Loss Qty:")).endsWith("Total Defect/Loss Qty: -"));
    // Cut less QN, then each stage less the one before it.
    EXPECT_EQ(bare(lineWith(sup, "R1 01")), "R1 01 100 26/03/01 26/03/05 26/03/21 20 12 3 1 -1 0 0 0 -1 0 -2 -1 0 -1 0 0 0 "
                                           "-96 26/03/26");
    EXPECT_EQ(ticks(lineWith(sup, "R1 01")), 1);
}

// A complete WO: "- Complete", every stage ticked, the loss of the WO; a
// colour narrows rows and totals.
TEST_F(TrSummaryTest, CompleteWoPrintsCompleteAndItsLoss)
{
    RunSql("update tbl_lwo set tiqty = 48 where pline = 'TL02'");
    Tfrmtrsummary* f = open("TSUM-P1", "W2", "", "01");
    const QStringList files = preview(f, 2);
    ASSERT_EQ(files.size(), 2);
    const QStringList wo = lines(files[0]);
    EXPECT_TRUE(lineWith(wo, "制單交收流程摘要").contains("- Complete"));
    EXPECT_EQ(ticks(lineWith(wo, "R3 01")), 8);
    const QStringList sup = lines(files[1]);
    EXPECT_TRUE(bare(lineWith(sup, "Total Defect/Loss Qty:")).endsWith("Total Defect/Loss Qty: -2"));

    // Another colour: nothing of W2 to print.
    auto* colour = formCtl<QLineEdit>(f, "Edit4");
    colour->clear();
    QTest::keyClicks(colour, "02");
    EXPECT_TRUE(preview(f, 2).isEmpty());
}

// Size-level prints: the CWO layout groups by QN with its line, carries the
// invoiced figures; the WO layout always narrows by the WO.
TEST_F(TrSummaryTest, SizeLevelPrintsTickEachRwoAndSize)
{
    Tfrmtrsummary* f = open("TSUM-P1", "W1", "R2", "");
    QStringList files = preview(f, 1);
    ASSERT_EQ(files.size(), 1);
    QStringList l = lines(files[0]);
    EXPECT_FALSE(lineWith(l, "CWO Transit Flow Summary - SKU").isEmpty());
    EXPECT_TRUE(lineWith(l, "Line#:").contains("TL01"));
    EXPECT_TRUE(lineWith(l, "QN#:").contains("1/2"));
    EXPECT_EQ(ticks(lineWith(l, "S 30")), 7);
    EXPECT_EQ(ticks(lineWith(l, "M 20")), 1);
    EXPECT_EQ(bare(lineWith(l, "M 20")), "M 20 26/03/03 26/03/07 26/03/21 18 12 20 20 15 15 15 15 15 15 15 15 15 15 15 15 15 "
                                         "0 26/03/26");

    // WO layout of the whole WO, then with the WO left empty: nothing.
    formCtl<QLineEdit>(f, "Edit3")->clear();
    files = preview(f, 3);
    ASSERT_EQ(files.size(), 1);
    l = lines(files[0]);
    EXPECT_TRUE(lineWith(l, "Total WO Qty:").contains("150"));
    EXPECT_EQ(ticks(lineWith(l, "R1 40")), 7);
    formCtl<QLineEdit>(f, "Edit2")->clear();
    EXPECT_TRUE(preview(f, 3).isEmpty());
}

// Project layout: a row per WO with its QN count and own ticks; a colour
// totals only that colour.
TEST_F(TrSummaryTest, ProjectLayoutListsItsWosAndTotalsTheColour)
{
    Tfrmtrsummary* f = open("TSUM-P1", "", "", "");
    QStringList files = preview(f, 4);
    ASSERT_EQ(files.size(), 1);
    QStringList l = lines(files[0]);
    EXPECT_TRUE(lineWith(l, "工程總件數:").contains("200"));
    EXPECT_EQ(bare(lineWith(l, "W1 ST-9")), "W1 ST-9 150 2 26/03/01 26/03/21 20 153 151 145 145 145 145 144 144 143 142 142 141 "
                                            "141 141 141 0 26/03/26");
    EXPECT_EQ(ticks(lineWith(l, "W1 ST-9")), 1);
    EXPECT_EQ(ticks(lineWith(l, "W2 ST-9")), 8);

    QTest::keyClicks(formCtl<QLineEdit>(f, "Edit4"), "01");
    l = lines(preview(f, 4).value(0));
    EXPECT_TRUE(lineWith(l, "工程總件數:").contains("150"));
    EXPECT_FALSE(lineWith(l, "W1 ST-9").isEmpty());
}

// Every layout, the English ones with the long Flow 2 titles ("Assembly Opt
// Ws") included: no text printed over another, the totals as summed.
TEST_F(TrSummaryTest, NoLayoutPrintsATextOverAnother)
{
    Tfrmtrsummary* f = open("TSUM-P1", "W1", "", "");
    for (int layout = 0; layout < 5; ++layout) {
        const QStringList files = preview(f, layout);
        ASSERT_FALSE(files.isEmpty()) << layout;
        for (const QString& pdf : files) {
            pdftext::keepCopy(pdf);
            EXPECT_EQ(pdftext::overprints(pdf), QStringList()) << "layout " << layout;
            // long titles keep a space to their neighbours: never one printed word
            EXPECT_EQ(pdftext::touching(pdf, {"Front", "Opt", "Ws", "Assembly", "End", "Served", "Sewn", "Cut", "Picked",
                                              "T1", "T2", "T3", "AQL", "iPacked", "cPacked", "Ex-fty", "Invd", "RWO",
                                              "CWO", "ex-fty", "date", "Qty", "Fty", "Start", "work", "CT"}),
                      QStringList())
                << "layout " << layout;
        }
        if (layout == 0) {
            EXPECT_EQ(bare(lineWith(lines(files[0]), "總計")), "總計 150 151 145 145 145 145 144 144 143 142 142 141 141 141 141 0");
        }
        if (layout == 3) {
            const QStringList l = lines(files[0]);
            EXPECT_FALSE(lineWith(l, "Flow 2").isEmpty());
            EXPECT_TRUE(lineWith(l, "Total WO Qty:").contains("150"));
        }
    }
}

// Typed keys are values: a quote neither breaks a query nor widens it.
TEST_F(TrSummaryTest, TypedKeysAreBound)
{
    struct Case {
        const char* wo;
        const char* rwo;
        std::initializer_list<int> layouts;
    };
    const Case cases[] = {
        {"W1", "R' OR ''='", {0, 1}},   // pasted, it would match every row
        {"W1'--", "", {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        Tfrmtrsummary* f = open("TSUM-P1", QString::fromLatin1(c.wo), QString::fromLatin1(c.rwo), "");
        const int boxes = BoxesShown();
        for (int layout : c.layouts) EXPECT_TRUE(preview(f, layout).isEmpty()) << c.wo << " " << layout;
        EXPECT_EQ(BoxesShown(), boxes) << MessageService::last().text.toStdString();
    }
}

// Keys longer than their columns stop at the column's length in the editors,
// so the engine never sees them.
TEST_F(TrSummaryTest, OverLongKeysStopAtTheColumnLength)
{
    Tfrmtrsummary* f = open("TSUM-P1-AND-FAR-TOO-LONG", "W1234567890123", "R1234567890", "01234");
    EXPECT_EQ(formCtl<QLineEdit>(f, "Edit1")->text(), "TSUM-P1-AND-FAR-TOO-LO");
    EXPECT_EQ(formCtl<QLineEdit>(f, "Edit2")->text(), "W123456789");
    EXPECT_EQ(formCtl<QLineEdit>(f, "Edit3")->text(), "R123456789");
    EXPECT_EQ(formCtl<QLineEdit>(f, "Edit4")->text(), "0123");
    MessageService::clear();
    for (int layout : {0, 2}) preview(f, layout);
    for (const QString& t : MessageService::texts())
        EXPECT_FALSE(t.contains("truncation", Qt::CaseInsensitive) || t.contains("overflow", Qt::CaseInsensitive))
            << t.toStdString();
}

} // namespace
