// Production progress: a hand-worked month with one QN per stage, the
// subtotal rows with their colours, the month's flow per QN and the exports.
#include "tests/progress/progress_fixture.h"
#include "tests/common/xlsxreader.h"

#include "board/progress/Tfrmprdprogress.h"
#include "platform/ui/dbcontrols.h"

#include <QAction>

namespace progress_tests {

namespace {
const QColor kRed(Qt::red), kBlack(Qt::black);
}

class PrdProgressTest : public ProgressTest {
protected:
    // March 2027 on plant ZP: line TZP1 (workshop ZP1) works Monday to
    // Saturday (27 days, 18 of them up to the 20th); customer ZCUA's QNs on
    // it stand at each stage, customer ZCUB's shipped QN is on TZP2 (ZP2).
    void SetUp() override
    {
        ProgressTest::SetUp();
        for (const char* l : {"TZP1", "TZP2"})
            run("insert into tblline (pline, tplant, tshop, lactive) values (:x1, 'ZP', :x2, 1)",
                {l, QString::fromLatin1(l) == "TZP1" ? "ZP1" : "ZP2"});
        for (int d = 1; d <= 31; ++d)
            run("insert into week52 (line, date1, tplant, tshop, lactive, arr_ky) values ('TZP1', :x1, 'ZP', 'ZP1', 1, :x2)",
                {mar(d), mar(d).dayOfWeek() == Qt::Sunday ? 0.0 : 20.0});
        const Qn qns[] = {
            // picked only
            {.seq = 1, .wo = "W1", .qty = 270, .tmu = 0.5, .dt3 = mar(25), .ex = mar(27), .picked = 100},
            // sewn at the AL
            {.seq = 2, .wo = "W2", .qty = 270, .tmu = 0.5, .dt3 = mar(22), .ex = mar(24), .picked = 270, .s850 = 200},
            // sewn at the E workshop, part of it through T2 and T3
            {.seq = 3, .wo = "W3", .qty = 270, .tmu = 0.5, .dt3 = mar(18), .ex = mar(26), .picked = 270, .s850 = 270,
             .s915 = 270, .t2 = 120, .t3 = 120},
            // through T2, part of it through T3
            {.seq = 4, .wo = "W4", .qty = 270, .tmu = 0.5, .dt3 = mar(15), .ex = mar(28), .picked = 270, .s850 = 270,
             .s915 = 270, .t2 = 270, .t3 = 119},
            // through T3 by an advanced T3, due ex-factory next month
            {.seq = 5, .wo = "W5", .qty = 270, .tmu = 0.5, .dt3 = QDate(2027, 4, 2), .at3 = mar(12), .ex = QDate(2027, 4, 6),
             .picked = 270, .s850 = 270, .s915 = 270, .t2 = 270, .t3 = 270},
            // finished in February: shipped in March / partly shipped
            {.seq = 6, .wo = "W6", .qty = 100, .tmu = 0.5, .dt3 = QDate(2027, 2, 20), .ex = mar(5), .yzh = 1, .picked = 100,
             .s850 = 100, .s915 = 100, .t2 = 100, .t3 = 100, .exq = 100, .ex1 = mar(5)},
            {.seq = 7, .wo = "W7", .qty = 80, .tmu = 0.5, .dt3 = QDate(2027, 2, 25), .ex = mar(12), .picked = 80, .s850 = 80,
             .s915 = 80, .t2 = 80, .t3 = 80, .exq = 30, .ex1 = mar(12)},
            // due in April, T3 in April: not this month's
            {.seq = 8, .wo = "W8", .qty = 500, .tmu = 0.5, .dt3 = QDate(2027, 4, 1), .ex = QDate(2027, 4, 9)},
        };
        for (const Qn& q : qns)
            addQn(q);
        // Shipped with a cut short of 3, a T1 write-off, samples, a loss and a
        // T3 write-off; 4 pieces of T3 held back.
        addQn({.line = "TZP2", .seq = 1, .ws = "ZP2", .jno = "ZCUB0001", .wo = "W9", .flag6 = "K1", .qty = 200, .tmu = 0.25,
               .dt3 = mar(5), .ex = mar(8), .yzh = 1, .picked = 197, .s850 = 195, .s915 = 195, .t2 = 192, .t3 = 191,
               .exq = 187, .ex1 = mar(8), .t1wr = 2, .ssp = 1, .t2sp = 1, .t2ls = 1, .t3wr = 1});
    }

    Tfrmprdprogress* openForm()
    {
        TForm* f = FormRegistry::open(QStringLiteral("Tfrmprdprogress"));
        return qobject_cast<Tfrmprdprogress*>(f);
    }
    static QDateTime stamp() { return QDateTime(mar(20), QTime(12, 0)); }
    static void runMonth(const QDateTime& tm = stamp())
    {
        ClientDataSet q;
        q.params().CreateParam(FieldType::String, "x0").setValue("ZP");
        q.params().CreateParam(FieldType::Integer, "x1").setValue(2027);
        q.params().CreateParam(FieldType::Integer, "x2").setValue(3);
        q.params().CreateParam(FieldType::DateTime, "x3").setValue(tm);
        q.CommandText = "execute procedure sp_merovan_t3progress_ws(:x0,:x1,:x2,:x3)";
        q.Execute();
    }
};

// Every figure of the month, by hand: ZCUA's five QNs of 270 at SAH 0.5 and
// the two finished in February; ZCUB's shipped QN.
TEST_F(PrdProgressTest, HandWorkedMonth)
{
    runMonth();
    Tfrmprdprogress* f = openForm();
    ASSERT_TRUE(f);
    f->loadRun(stamp());
    DataGrid* g = formCtl<DataGrid>(f, "cxGrid1");
    const char* const fields[] = {"cmb", "t3seq", "ttl", "sah", "o1", "o2", "o3", "o4", "o5", "O5P", "o6", "t3qty",
                                  "exqty", "o7", "smpl", "defect", "lost", "hqty", "oqty", "AT3QTY", "C_EQTY",
                                  "C_NEQTY", "TTL_D1", "TTL_D2"};
    const QString zcua = "10 1350 675 841 170 340 540 150 11.11 151 509 0 509 0 0 0 0 0 270 130 50 27 18";
    const QString zcub = "10 200 50 9 3 5 5 3 1.50 1 191 187 4 2 3 1 4 3 0 0 0 27 18";
    const QString all = "1550 725 850 173 345 545 153 9.87 152 700 187 513 2 3 1 4 3 270 130 50 27 18";
    // The customers, each workshop's subtotal, the factory, each BKU, the total.
    const QStringList expected = {
        "ZP-ZP1-B-ZCUA " + zcua,
        "ZP-ZP1_Ttl " + QString(zcua).replace(0, 2, "11"),
        "ZP-ZP2-K-ZCUB " + zcub,
        "ZP-ZP2_Ttl " + QString(zcub).replace(0, 2, "11"),
        "ZP_Ttl 21 " + all,
        "B_Ttl " + QString(zcua).replace(0, 2, "31"),
        "K_Ttl " + QString(zcub).replace(0, 2, "31"),
        "Grand_Ttl 40 " + all,
    };
    QStringList rows;
    for (int r = 0; r < f->Query1->RecordCount(); ++r) {
        QStringList cells;
        for (const char* fld : fields)
            cells << cell(g, r, fld).replace(' ', '_');
        rows << cells.join(' ');
    }
    EXPECT_EQ(rows, expected);

    // Colours: subtotal rows pale yellow, the total light blue, detail rows
    // untouched. A day's quantity on ZP1 is 1350 / 27 = 50 with 9 days to go:
    // o4 540 is over 450, o5 150 is exactly three days (black), o6 151 is over.
    struct Colour {
        int row;
        const char* field;
        QColor fg;
    } colours[] = {
        {1, "o2", kBlack},   {1, "o3", kBlack}, {1, "o4", kRed},    {1, "o5", kBlack},   {1, "O5P", kRed},
        {1, "o6", kRed},     {1, "t3qty", kRed}, {1, "C_NEQTY", kRed}, {1, "exqty", kBlack},
        {3, "o2", kBlack},   {3, "o5", kBlack}, {3, "O5P", kRed},    {3, "t3qty", kBlack}, {3, "C_NEQTY", kBlack},
        {7, "o4", kRed},     {7, "O5P", kRed},
    };
    for (const Colour& c : colours)
        EXPECT_EQ(g->cellParams(c.row, g->column(QLatin1String(c.field)).index()).foreground, c.fg)
            << c.row << " " << c.field;
    for (int r : {1, 3, 4, 5, 6})
        EXPECT_EQ(g->cellParams(r, 0).background, QColor(251, 252, 205)) << r;
    EXPECT_EQ(g->cellParams(7, 0).background, QColor(180, 188, 224));
    EXPECT_FALSE(g->cellParams(0, g->column("o4").index()).background.isValid());
    EXPECT_FALSE(g->cellParams(0, g->column("o4").index()).foreground == kRed);
    UiTestUtil::screenshot(f, "prdprogress_month");

    // The grid to a workbook, bands and figures.
    const QString path = dir() + "/progress.xls";
    MessageService::pushText(path);
    click(f, "BitBtn1");
    for (const MessageRecord& r : MessageService::records()) {
        if (r.kind == MessageRecord::SaveFile) {
            EXPECT_EQ(r.filter, "*.xlsx|*.xlsx");   // a workbook is named .xlsx
        }
    }
    XlsxReadBack x;
    ASSERT_TRUE(x.load(path + "x"));
    QStringList texts;
    for (const XlsxReadCell& c : x.cells)
        texts << c.text;
    for (const char* t : {"Flow 3.1", "Ex-fty less qty list", "ZP-ZP1-B-ZCUA", "Grand Ttl", "1550", "841"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}

// On the month's last working day nothing is left to do: no red cell.
TEST_F(PrdProgressTest, NoRedWhenTheMonthsDaysAreDone)
{
    const QDateTime last(mar(31), QTime(9, 0));
    runMonth(last);
    Tfrmprdprogress* f = openForm();
    f->loadRun(last);
    DataGrid* g = formCtl<DataGrid>(f, "cxGrid1");
    ASSERT_EQ(cell(g, 1, "TTL_D2"), "27");
    for (int c = 0; c < g->columnCount(); ++c)
        EXPECT_EQ(g->cellParams(1, c).foreground, kBlack) << c;
}

TEST_F(PrdProgressTest, RedRules)
{
    // d = 270 / 27 = 10 a day; 18 days done, 9 to go.
    const struct {
        const char* field;
        double value;
        int days, done;
        bool red;
    } cases[] = {
        {"O2", 90, 27, 18, false},  {"O2", 91, 27, 18, true},  {"O4", 91, 27, 18, true},
        {"O5", 30, 27, 18, false},  {"O5", 31, 27, 18, true},  {"O6", 31, 27, 18, true},
        {"O5P", 0.01, 27, 18, true}, {"O5P", 0, 27, 18, false},
        {"T3QTY", 0, 27, 18, false}, {"T3QTY", 179, 27, 18, true}, {"T3QTY", 180, 27, 18, false},
        {"C_NEQTY", 1, 27, 18, true}, {"C_NEQTY", 0, 27, 18, false}, {"EXQTY", 1, 27, 18, false},
        // Days equal, none done, none in the month: black.
        {"O5", 999, 27, 27, false}, {"O5", 999, 27, 0, false}, {"C_NEQTY", 5, 0, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prdprogress::isRed(c.field, c.value, 270, c.days, c.done), c.red) << c.field << " " << c.value;
}

// A run replaces its own stamp's rows and drops runs older than 7 days.
TEST_F(PrdProgressTest, RunStampRows)
{
    auto rows = [this](const QDateTime& tm) {
        return scalar("select count(*) from t3_temp where tm = '" + tm.toString("yyyy-MM-dd hh:mm:ss.zzz") + "'").toInt();
    };
    runMonth();
    runMonth();
    EXPECT_EQ(rows(stamp()), 8);
    runMonth(stamp().addDays(7));
    EXPECT_EQ(rows(stamp()), 8);
    runMonth(stamp().addDays(8));
    EXPECT_EQ(rows(stamp()), 0);
    EXPECT_EQ(rows(stamp().addDays(8)), 8);
}

// December's flow per QN runs to the first of January; each QN once.
TEST_F(PrdProgressTest, DecemberDetail)
{
    const struct {
        int seq;
        QDate t3, at3;
    } qns[] = {{11, QDate(2027, 11, 30), {}}, {12, QDate(2027, 12, 1), {}}, {13, QDate(2028, 1, 3), QDate(2027, 12, 31)},
               {14, QDate(2028, 1, 1), {}}, {15, QDate(2027, 12, 20), QDate(2027, 11, 28)}};
    for (const auto& q : qns)
        addQn({.seq = q.seq, .wo = q.seq == 13 ? "WD2" : "WD1", .qty = 10, .dt3 = q.t3, .at3 = q.at3, .ex = QDate(2028, 1, 10), .picked = q.seq});
    Tfrmprdprogress* f = openForm();
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("ZP");
    formCtl<SpinEdit>(f, "se1")->setValue2(2027);
    formCtl<SpinEdit>(f, "se2")->setValue2(12);
    EXPECT_EQ(f->Detail1->shortcut(), QKeySequence("Ctrl+Shift+E"));
    EXPECT_FALSE(f->pm1->actions().contains(f->Detail1));
    const QString path = dir() + "/detail.xls";
    MessageService::pushText(path);
    f->Detail1->trigger();
    ASSERT_EQ(f->Query2->RecordCount(), 2);
    DataGrid* g = formCtl<DataGrid>(f, "cxGrid2");
    EXPECT_EQ(cell(g, 0, "pk_qty") + " " + cell(g, 0, "t3_adj") + " " + cell(g, 0, "duedays"), "12 N 40");
    EXPECT_EQ(cell(g, 1, "pk_qty") + " " + cell(g, 1, "t3_adj") + " " + cell(g, 1, "duedays"), "13 Y 10");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(path + "x"));
    EXPECT_EQ(x.maxRow(), 3);
    QStringList texts;
    for (const XlsxReadCell& c : x.cells)
        texts << c.text;
    for (const char* t : {"Adjusted T3 dd (Y/N)", "850 Sewn Qty", "ZCUA0001", "Y"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}

// From the main window's tool button: this year and month, the year box
// through next year; "GX" typed runs the group's procedure.
TEST_F(PrdProgressTest, OpenedFromTheToolButton)
{
    const QDate today = QDate::currentDate();
    // the GX plants hold only this test's QN (the demo's GG and RX QNs set aside)
    run("delete from tbl_lwo where pline in (select pline from tblline where tplant in ('GG', 'RX'))");
    run("delete from tblshedule where tplant in ('GG', 'RX')");
    run("insert into tblline (pline, tplant, tshop, lactive) values ('TRX9', 'RX', 'RX9', 1)");
    addQn({.line = "TRX9", .plant = "RX", .ws = "RX9", .jno = "ZCUC0001", .qty = 40, .tmu = 0.5,
           .dt3 = QDate(today.year(), today.month(), 1), .ex = QDate(today.year(), today.month(), 1).addMonths(1),
           .picked = 40});
    signOn("ADMIN", "ADMIN");
    ASSERT_TRUE(w->signedOn());
    ASSERT_TRUE(w->action("tbn9702")->isEnabled());
    w->action("tbn9702")->trigger();
    Tfrmprdprogress* f = frmprdprogress;
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption().left(26), "Production progress (cut, ");
    SpinEdit* year = formCtl<SpinEdit>(f, "se1");
    EXPECT_EQ(year->Value(), today.year());
    EXPECT_EQ(formCtl<SpinEdit>(f, "se2")->Value(), today.month());
    EXPECT_EQ(year->minimum(), 2021);
    EXPECT_EQ(year->maximum(), std::max(2030, today.year() + 1));
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox1")->currentText(), "SL");
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("GX");
    click(f, "BitBtn3");
    ASSERT_TRUE(f->Query1->Active());
    DataGrid* g = formCtl<DataGrid>(f, "cxGrid1");
    ASSERT_GE(f->Query1->RecordCount(), 5);
    EXPECT_EQ(cell(g, 0, "cmb"), "RX-RX9-B-ZCUC");
    EXPECT_EQ(cell(g, 0, "o2"), "0");
    EXPECT_EQ(cell(g, f->Query1->RecordCount() - 1, "t3seq"), "40");
    EXPECT_EQ(cell(g, f->Query1->RecordCount() - 1, "ttl"), "40");
    EXPECT_EQ(scalar("select count(*) from t3_temp where tm = '" + f->runStamp().toString("yyyy-MM-dd hh:mm:ss.zzz") +
                     "' and fty not in ('RX', 'GG', '')").toInt(),
              0);
}

} // namespace progress_tests

namespace progress_tests {

// The demo's factory SL this month shows every figure of the view.
TEST_F(ProgressTest, DemoMonthShowsEveryFigure)
{
    const QDateTime tm = QDateTime::currentDateTime();
    ClientDataSet q;
    q.params().CreateParam(FieldType::String, "x0").setValue("SL");
    q.params().CreateParam(FieldType::Integer, "x1").setValue(tm.date().year());
    q.params().CreateParam(FieldType::Integer, "x2").setValue(tm.date().month());
    q.params().CreateParam(FieldType::DateTime, "x3").setValue(tm);
    q.CommandText = "execute procedure sp_merovan_t3progress_ws(:x0,:x1,:x2,:x3)";
    q.Execute();
    q.OpenWith("select * from t3_temp where tm = :x1 and t3seq = 40", {tm});
    ASSERT_FALSE(q.IsEmpty());
    for (const char* f : {"ttl", "sah", "o1", "o2", "o3", "o4", "o5", "O5P", "o6", "t3qty", "exqty", "o7", "smpl",
                          "defect", "lost", "hqty", "oqty", "AT3QTY", "C_EQTY", "C_NEQTY", "TTL_D1", "TTL_D2"})
        EXPECT_GT(q.FieldByName(f)->AsFloat(), 0) << f;
    q.OpenWith("select count(distinct ws), count(distinct flag60) from t3_temp where tm = :x1 and t3seq = 10", {tm});
    EXPECT_GE(q.Fields(0)->AsInteger(), 2);
    EXPECT_GE(q.Fields(1)->AsInteger(), 2);
}

} // namespace progress_tests
