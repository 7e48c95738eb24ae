// The transit summary forms on the real database, driven by clicks: the
// transit summary print read back from its PDF, the T2/T3 report, the
// spreadsheet exports read back from their sheets, the sorted quantity grid,
// the daily transit totals and the SC TP export.
#include "tests/transitsum/transitfixture.h"

#include "tests/common/reportformtest.h"
#include "tests/common/xlsxreader.h"

#include "app/session/session.h"
#include "board/boardforms.h"
#include "board/transitsum/TfrmWIP1.h"
#include "board/transitsum/Tfrmprintwip.h"
#include "board/transitsum/Tfrmtransit_temp.h"
#include "board/transitsum/boarddialogs.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

namespace transitsum_test {

// Works the transit summary forms by typing and clicking, and reads the results back from the PDF
// or the spreadsheet they produce. SetUp empties the ledger and adds the three QNs of threeQns(),
// so the expected figures can be added up by hand: W100001 with 100 pieces, W100002 with 50 and
// customer BBBB's W200001 with 80. File dialogs are answered from a queue in MessageService, so a
// path has to be pushed before the click that asks for it. Previews land in the list of redirected
// report files, where the newest one is read. Forms are held in globals such as frmprintwip and
// are closed between cases so that each case starts from a fresh one.
class TransitFormsTest : public ReportFormTest, public TransitRows {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerBoardForms();
        // The demo data's ledger has to go before threeQns() adds its own rows, or its pieces
        // would be mixed into the expected totals.
        run("delete from tbl_lwo_sew");
        run("delete from tbl_lwo");   // only the fixture's QNs have ledger lines
        threeQns();
        CurrentSession().userId = QStringLiteral("ADMIN");
        // The form looks at these two rights when it opens, so they are set before a test can open
        // it; without them the T2/T3 report buttons are disabled or hidden.
        run("update tbluser set r_clwip = 1, r_t2t3_wip = 1 where usr = 'ADMIN'");
        MessageService::clear();
    }
    Tfrmprintwip* openPrintwip()
    {
        OpenForm(frmprintwip, {FormOwner::None, ShowAs::Show});
        settle();
        return frmprintwip.get();
    }
    // Replaces the text of an edit or an editable combo box by key presses, so that the form sees
    // the same change events as from a user.
    static void type(QWidget* w, const QString& text)
    {
        w->setFocus();
        if (auto* cb = qobject_cast<QComboBox*>(w)) {
            cb->lineEdit()->selectAll();
            QTest::keyClicks(cb->lineEdit(), text);
        } else {
            static_cast<QLineEdit*>(w)->selectAll();
            QTest::keyClicks(w, text);
        }
        // Typing an empty string sends no keys and would leave the selected old text standing, so
        // an empty value is set directly.
        if (text.isEmpty()) {
            if (auto* cb = qobject_cast<QComboBox*>(w)) cb->setEditText(QString());
            else static_cast<QLineEdit*>(w)->clear();
        }
    }
    static void setDate(QWidget* f, const char* name, const QDate& d) { formCtl<DateEdit>(f, name)->setDate2(d); }
    // Clicks only when the state differs, so that the call gives the wanted state whatever the box
    // showed before. The point near the left edge hits the box itself, where the middle of a wide
    // control may lie beside its label.
    static void check(QWidget* f, const char* name, bool on)
    {
        auto* c = formCtl<QCheckBox>(f, name);
        if (c->isChecked() != on) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2));
    }
    static void pick(QWidget* f, const char* group, int i)
    {
        QRadioButton* b = formCtl<RadioGroup>(f, group)->button(i);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    }
    // The lines of the last PDF, blanks collapsed.
    QStringList pdfLines()
    {
        // Reads the newest file, so at least one preview must have been made before; last() must
        // not be called on an empty list.
        QStringList out;
        for (const QString& p : pdftext::pages(Report::redirectedFiles().last())) out << pdftext::simpleLines(p);
        return out;
    }
    // The summary band's line (the page header's "Total" heading has no figures).
    static QString totalLine(const QStringList& lines)
    {
        for (const QString& l : lines)
            if (QRegularExpression("^Total -?\\d").match(l).hasMatch()) return l;
        return QString();
    }
    // Gives the first line that starts with the text, or an empty string. A trailing blank in the
    // text matters: "AAAA " finds the customer total but not a line that starts with project
    // AAAA0001.
    static QString lineStarting(const QStringList& lines, const QString& start)
    {
        for (const QString& l : lines)
            if (l.startsWith(start)) return l;
        return QString();
    }
    // Queues the answer for the next file dialog and returns the full path. Call it before the
    // click, once for each dialog expected.
    QString chooseFile(const QString& name)
    {
        const QString path = pdfDir.filePath(name);
        MessageService::pushText(path);
        return path;
    }
};

// Modes and criteria on two customers and three QNs: the summary row, the
// customer and WO totals and their seven differences as printed.
TEST_F(TransitFormsTest, TransitSummaryModesAndCriteriaAsPrinted)
{
    struct Case {
        const char* name;
        bool wip;
        const char* project;
        QDate exFrom, exTo, prFrom, prTo;
        const char* total;
        const char* title;
    };
    // Each total is nine quantities followed by seven differences. For the WIP case 150 - 145 = 5,
    // 145 - 130 = 15, 130 - 115 = 15, 130 - 150 = -20, 115 - 90 = 25 and, as the last one, 90 - 70
    // = 20. The first figure tells which QNs were chosen: 150 is 100 + 50, April's 180 is 100 +
    // 80, and 230 is all three.
    const Case cases[] = {
        {"WIP of SL", true, "", {}, {}, {}, {}, "Total 150 150 145 0 130 115 90 70 70 5 15 15 -20 25 0 20", " - WIP"},
        {"ex-fty April", false, "", d27(4, 1), d27(4, 30), {}, {}, "Total 180 180 175 0 165 150 130 110 110 5 10 15 -15 20 0 20",
         "Ex-fty Date from"},
        // The ex-factory date carries an hour (04-10 08:00): the "To" day counts whole.
        {"ex-fty up to the due day", false, "", d27(4, 1), d27(4, 10), {}, {},
         "Total 100 100 95 0 85 70 50 30 30 5 10 15 -15 20 0 20", "Ex-fty Date from"},
        {"production from March, no To", false, "", {}, {}, d27(3, 1), {},
         "Total 230 230 225 0 210 195 170 150 150 5 15 15 -20 25 0 20", "Production Date from"},
        {"project prefix BBBB", false, "BBBB", {}, {}, {}, {}, "Total 80 80 80 0 80 80 80 80 80 0 0 0 0 0 0 0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tfrmprintwip* f = openPrintwip();
        type(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("SL"));
        type(formCtl<QLineEdit>(f, "Edit1"), QString::fromLatin1(c.project));
        check(f, "chk1", c.wip);
        // A default QDate is null and stands for an empty date box, which leaves that end of the
        // period open.
        setDate(f, "DateEdit1", c.exFrom);
        setDate(f, "DateEdit2", c.exTo);
        setDate(f, "DateEdit3", c.prFrom);
        setDate(f, "DateEdit4", c.prTo);
        // Emptied just before the click, so that exactly one file afterwards means this case made
        // its own preview.
        Report::clearRedirectedFiles();
        click(f, "BitBtn1");
        ASSERT_EQ(Report::redirectedFiles().size(), 1) << MessageService::texts().join("; ").toStdString();
        const QStringList lines = pdfLines();
        std::printf("--- %s\n%s\n", c.name, lines.filter(QRegularExpression("^(Total|AAAA|BBBB|Sub - Total|3[AB] )")).join("\n").toUtf8().constData());
        EXPECT_EQ(totalLine(lines), QString::fromLatin1(c.total));
        EXPECT_TRUE(lines.join("\n").contains(QString::fromLatin1(c.title)));
        f->Close();
        settle();
    }
}

TEST_F(TransitFormsTest, DetailFootersAndOnlySummary)
{
    Tfrmprintwip* f = openPrintwip();
    check(f, "chk1", true);
    click(f, "BitBtn1");
    QStringList lines = pdfLines();
    // The detail line of one QN. Together with W100002 it gives the customer's figures below, such
    // as 85 + 45 = 130 and -15 + -5 = -20.
    EXPECT_EQ(lineStarting(lines, "3A T001A AAAA0001 W100001"), "3A T001A AAAA0001 W100001 01 100 100 95 0 85 70 50 30 30 5 10 15 -15 20 0 20");
    EXPECT_EQ(lines.filter(QRegularExpression("^Sub - Total")),
              QStringList({"Sub - Total 100 100 95 0 85 70 50 30 30 5 10 15 -15 20 0 20",
                           "Sub - Total 50 50 50 0 45 45 40 40 40 0 5 0 -5 5 0 0"}));
    EXPECT_EQ(lineStarting(lines, "AAAA "), "AAAA 150 150 145 0 130 115 90 70 70 5 15 15 -20 25 0 20");
    EXPECT_FALSE(lines.join("\n").contains("BBBB"));   // shipped: not WIP

    pick(f, "xh2", 1);   // Only Summary
    click(f, "BitBtn1");
    lines = pdfLines();
    EXPECT_TRUE(lines.filter(QRegularExpression("^Sub - Total|T001A")).isEmpty()) << lines.join("\n").toStdString();
    // Leaving out the detail and sub-total bands must not change the sums, so the customer and
    // grand totals are the same as in the full print.
    EXPECT_EQ(lineStarting(lines, "AAAA "), "AAAA 150 150 145 0 130 115 90 70 70 5 15 15 -20 25 0 20");
    EXPECT_EQ(totalLine(lines), "Total 150 150 145 0 130 115 90 70 70 5 15 15 -20 25 0 20");
}

TEST_F(TransitFormsTest, RightsShowAndEnableTheT2T3Reports)
{
    struct Case { int clwip, t2t3; bool enabled, visible; };
    // The third case has one right without the other, which shows that r_clwip alone enables
    // BitBtn8 and r_t2t3_wip alone decides whether BitBtn6 is seen.
    for (const Case& c : {Case{1, 1, true, true}, Case{0, 0, false, false}, Case{1, 0, true, false}}) {
        run("update tbluser set r_clwip = :x1, r_t2t3_wip = :x2 where usr = 'ADMIN'", {c.clwip, c.t2t3});
        Tfrmprintwip* f = openPrintwip();
        EXPECT_EQ(formCtl<QPushButton>(f, "BitBtn8")->isEnabled(), c.enabled);
        EXPECT_EQ(formCtl<QPushButton>(f, "BitBtn6")->isVisible(), c.visible);
        f->Close();
        settle();
    }
}

TEST_F(TransitFormsTest, T2T3ReportAndClExport)
{
    // Only the second QN gets an at3 date, and it lies after the March period asked for below.
    run("update tblshedule set at3 = :x1 where pline = 'T001A' and seq = 2", {d27(5, 1)});
    Tfrmprintwip* f = openPrintwip();
    type(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("SL"));
    type(formCtl<QLineEdit>(f, "Edit1"), QStringLiteral("AAAA"));
    setDate(f, "DateEdit3", d27(3, 1));
    setDate(f, "DateEdit4", d27(3, 31));
    click(f, "BitBtn6");
    QStringList lines = pdfLines();
    // The first three figures are the sums of both AAAA QNs, as in the transit summary: 70 + 45 =
    // 115, 50 + 40 = 90 and 30 + 40 = 70. The fourth is 115 - 90 = 25.
    EXPECT_EQ(lineStarting(lines, "AAAA "), "AAAA 115 90 70 25 40 45");
    EXPECT_EQ(lineStarting(lines, "Grand Total: "), "Grand Total: 115 90 70 25 40 45");
    EXPECT_TRUE(lines.join("\n").contains("Date Period from 2027-03-01 to 2027-03-31"));

    const QString file = chooseFile("cl.xls");
    click(f, "BitBtn8");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(f->lastExport()));
    // The dialog's answer ends in .xls, and the export saves a .xlsx by adding one letter.
    EXPECT_EQ(f->lastExport(), file + "x");
    EXPECT_EQ(x.text("A1"), "Project #");
    EXPECT_EQ(x.text("G1"), "Quorin Style #");
    EXPECT_EQ(x.text("A2"), "AAAA0001");
    // Row 1 holds the headings and rows 2 and 3 the two QNs, so the footer falls on row 4, with 70
    // + 45 = 115.
    EXPECT_EQ(x.text("C4"), "115");   // the footer's T2 sum
}

TEST_F(TransitFormsTest, OriginalExportHeadingsAndSimplePackVariant)
{
    struct Case { const char* fty; const char* ws; bool simplePack; };
    // The variant depends on the plant or on the workshop: GG alone brings it, and so does
    // workshop 1H with no plant chosen.
    const Case cases[] = {{"SL", "", false}, {"GG", "", true}, {"", "1H", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fty) + "/" + c.ws);
        // The QN is moved to the plant and workshop of the case, so that the criteria typed below
        // still find it. An empty criterion falls back to SL or 3A here.
        run("update tblshedule set tplant = :x1, tshop = :x2 where pline = 'T001A' and seq = 1",
            {QString::fromLatin1(*c.fty ? c.fty : "SL"), QString::fromLatin1(*c.ws ? c.ws : "3A")});
        Tfrmprintwip* f = openPrintwip();
        type(formCtl<QComboBox>(f, "ComboBox1"), QString::fromLatin1(c.fty));
        type(formCtl<QComboBox>(f, "ComboBox2"), QString::fromLatin1(c.ws));
        type(formCtl<QLineEdit>(f, "Edit1"), QStringLiteral("AAAA0001"));
        check(f, "chk1", true);
        chooseFile(QStringLiteral("orig_%1%2.xls").arg(c.fty, c.ws));
        click(f, "BitBtn3");
        XlsxReadBack x;
        ASSERT_TRUE(x.load(f->lastExport()));
        QStringList heads;
        // Covers columns A to AF: index 25 is Z, 26 becomes AA and 31 AF.
        for (int col = 0; col < 32; ++col) {
            const QString ref = QString(QChar('A' + col % 26)).prepend(col >= 26 ? "A" : "") + "1";
            if (x.has(ref)) heads << x.text(ref);
        }
        EXPECT_EQ(heads.mid(0, 8), QStringList({"WORKSHOP", "LINE", "CUST", "PROJECT", "WO", "Cust Style", "COLOR", "QN Qty"}));
        EXPECT_EQ(heads.contains("GX sP"), c.simplePack);
        EXPECT_EQ(heads.contains("GX sP WIP"), c.simplePack);
        // The two extra columns are the GX sP pair checked above: 30 + 2 = 32.
        EXPECT_EQ(heads.size(), c.simplePack ? 32 : 30);
        // W100001's row: cPack WIP 0, cPack = T3, AQL = Ex-fty, Sewn(915) 1 WIP.
        const int cpack = heads.indexOf("cPack WIP"), t3 = heads.indexOf("T3 Qty"), cp = heads.indexOf("cPack Qty");
        // Takes a position in heads as the column number. That holds as long as the headings run
        // without a gap, because blank cells are not put into the list.
        auto cell = [&](int col) { return x.text(QString(QChar('A' + col % 26)).prepend(col >= 26 ? "A" : "") + "2"); };
        EXPECT_EQ(cell(cpack), "0");
        EXPECT_EQ(cell(t3), cell(cp));
        EXPECT_EQ(cell(heads.indexOf("AQL Qty")), cell(heads.indexOf("Ex-fty Qty")));
        EXPECT_EQ(cell(heads.indexOf("Sewn(915) 1 WIP")), c.simplePack ? "15" : "15");
        f->Close();
        settle();
    }
}

TEST_F(TransitFormsTest, ExportsStopWithoutRowsOrWhenCancelled)
{
    Tfrmprintwip* f = openPrintwip();
    type(formCtl<QLineEdit>(f, "Edit1"), QStringLiteral("NONE"));
    chooseFile("none.xls");
    click(f, "BitBtn5");
    // No rows means no export: the name is remembered nowhere and no file appears, although an
    // answer for the dialog was waiting.
    EXPECT_TRUE(f->lastExport().isEmpty());
    EXPECT_FALSE(QFile::exists(pdfDir.filePath("none.xlsx")));
    // Cancelled dialog.
    MessageService::clear();
    type(formCtl<QLineEdit>(f, "Edit1"), QStringLiteral("AAAA"));
    // An empty optional is the answer of a dialog that the user cancelled.
    MessageService::pushText(std::nullopt);
    click(f, "BitBtn5");
    EXPECT_TRUE(f->lastExport().isEmpty());
    // Short shipment with one date missing does nothing, with both writes.
    setDate(f, "DateEdit1", d27(4, 1));
    // Queued once for two clicks: the first stops because "To" is empty, and the answer is left
    // for the second.
    chooseFile("short.xls");
    click(f, "BitBtn7");
    EXPECT_TRUE(f->lastExport().isEmpty());
    setDate(f, "DateEdit2", d27(4, 30));
    click(f, "BitBtn7");
    ASSERT_FALSE(f->lastExport().isEmpty());
    XlsxReadBack x;
    ASSERT_TRUE(x.load(f->lastExport()));
    EXPECT_EQ(x.text("A1"), "CUSTOMER");
    EXPECT_EQ(x.text("L1"), "SAMPLE_T1");
    EXPECT_EQ(x.text("W1"), "Completed (Y/N)");
}

TEST_F(TransitFormsTest, WipAndT3ExportsFromThePopupMenu)
{
    Tfrmprintwip* f = openPrintwip();
    type(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("SL"));
    chooseFile("wip.xls");
    // The menu action is triggered directly, with no need to open the popup at a position.
    f->findChild<QAction*>("ExportExcelWIPforCutSewnQty1")->trigger();
    XlsxReadBack x;
    ASSERT_TRUE(x.load(f->lastExport()));
    EXPECT_EQ(x.text("F1"), "WIP_Cut Qty");
    chooseFile("t3.xls");
    setDate(f, "DateEdit3", d27(3, 1));
    setDate(f, "DateEdit4", d27(3, 31));
    f->findChild<QAction*>("ExporttoExcelT3Qty1")->trigger();
    ASSERT_TRUE(x.load(f->lastExport()));
    EXPECT_EQ(x.text("E1"), "T3 Qty");
    QStringList wo;
    for (int r = 2; r <= x.maxRow(); ++r) if (x.text(QStringLiteral("B%1").arg(r)).startsWith("AAAA")) wo << x.text(QStringLiteral("C%1").arg(r)) + "=" + x.text(QStringLiteral("E%1").arg(r));
    // The March pieces of the two AAAA QNs, 50 + 40, are the 90 that the T2/T3 report shows as its
    // second figure.
    EXPECT_EQ(wo, QStringList({"W100001=50", "W100002=40"}));
}

// "T2 flow" for a production period from March: B to J of each month row.
TEST_F(TransitFormsTest, T2FlowWorkbookForMarch)
{
    Tfrmprintwip* f = openPrintwip();
    setDate(f, "DateEdit3", d27(3, 1));
    setDate(f, "DateEdit4", d27(3, 31));
    chooseFile("flow");
    click(f, "BitBtn9");
    EXPECT_EQ(f->lastExport(), pdfDir.filePath("flow.xlsx"));
    XlsxReadBack x;
    ASSERT_TRUE(x.load(f->lastExport()));
    const QString today = QDate::currentDate().toString("yyyy/MM/dd");
    // The workbook has five blocks of 19 rows, each with the day of the export in its first row.
    for (int r : {1, 20, 39, 58, 77}) EXPECT_EQ(x.text(QStringLiteral("AC%1").arg(r)), today);
    struct Row { int row; const char* cells; };
    const Row rows[] = {
        {43, "120 80 40 80 40 0 40 0 40"},   // SL January
        {44, "30 20 10 0 30 20 10 10 0"},    // SL February
        {45, "45 50 -5 0 45 0 45 40 5"},     // SL March
        {7, "45 50 -5 0 45 0 45 40 5"},      // CN March
        {24, "0 0 0 0 0 0 0 0 0"},           // CL January
    };
    std::printf("row: B..J\n");
    for (const Row& r : rows) {
        QStringList got;
        for (char c = 'B'; c <= 'J'; ++c) got << x.text(QStringLiteral("%1%2").arg(QChar(c)).arg(r.row));
        std::printf("%d: %s\n", r.row, got.join(" ").toUtf8().constData());
        EXPECT_EQ(got.join(" "), QString::fromLatin1(r.cells)) << "row " << r.row;
        // The period ends in March, so the columns after the March pair stay empty, and so does
        // SL's April row checked below.
        EXPECT_FALSE(x.has(QStringLiteral("K%1").arg(r.row))) << "row " << r.row;
    }
    EXPECT_FALSE(x.has("B46"));
}

TEST_F(TransitFormsTest, T2FlowFileNameRule)
{
    struct Case { const char* chosen; const char* saved; };
    // A name ending in .xls gets just one more letter, whatever its case, .xlsm is kept, and
    // another ending stays in front of the added .xlsx.
    const Case cases[] = {{"/t/flow", "/t/flow.xlsx"},          {"/t/flow.xls", "/t/flow.xlsx"},
                          {"/t/FLOW.XLS", "/t/FLOW.XLSx"},      {"/t/xlsdir/flow", "/t/xlsdir/flow"},
                          {"/t/flow.xlsm", "/t/flow.xlsm"},     {"/t/flow.txt", "/t/flow.txt.xlsx"}};
    for (const Case& c : cases) EXPECT_EQ(Tfrmprintwip::t2FlowFileName(c.chosen), QString::fromLatin1(c.saved)) << c.chosen;
}

// The grid's sort: WO descending, then Line ascending, through title clicks.
TEST_F(TransitFormsTest, QuantityGridSortsOnTheServerByTitleClicks)
{
    // Two entries of one QN on one day make a single grid row of 60 + 40 = 100. With the 50 and
    // the 80 that is three rows and a footer of 230.
    round("T001A", 1, 1, "tq", "tdt", 1, 60, d27(3, 2));
    round("T001A", 1, 2, "tq", "tdt", 1, 40, d27(3, 2));
    round("T001A", 2, 1, "tq", "tdt", 1, 50, d27(3, 20));
    round("T002B", 1, 1, "tq", "tdt", 1, 80, d27(3, 28));
    Tfrmprintwip* f = openPrintwip();
    click(f, "BitBtn2");
    TfrmWIP1* g = frmWIP1.get();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(formCtl<QComboBox>(g, "ComboBox1")->currentText(), "PICKED");
    EXPECT_EQ(formCtl<DateEdit>(g, "DateEdit1")->Date(), QDate::currentDate());
    // No button is pressed afterwards: changing a date is what reloads the grid.
    setDate(g, "DateEdit1", d27(3, 1));
    setDate(g, "DateEdit2", d27(3, 31));
    settle();
    EXPECT_EQ(g->lastStatement(), "select * from sp_gettransit(:x1,:x2,:x3) where qty>0");
    EXPECT_EQ(g->Query1->RecordCount(), 3);
    DataGrid* grid = formCtl<DataGrid>(g, "DBGridEh1");
    auto* h = grid->horizontalHeader();
    // The position is worked out anew for each click, since a reload may move the columns. The
    // point lies near the bottom edge of the header, on the lowest title row.
    auto clickTitle = [&](int col, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(h->viewport(), Qt::LeftButton, mods, QPoint(h->sectionViewportPosition(col) + 5, h->height() - 4));
        settle();
    };
    clickTitle(1);                          // WO ascending (other markers cleared)
    clickTitle(1);                          // WO descending
    clickTitle(4, Qt::ControlModifier);     // Line ascending, added
    EXPECT_EQ(g->lastStatement(), "select * from sp_gettransit(:x1,:x2,:x3) where qty>0 ORDER BY J2_JOB DESC, PLINE");
    QStringList order;
    for (g->Query1->First(); !g->Query1->Eof(); g->Query1->Next()) order << g->Query1->FieldByName("J2_JOB")->AsString();
    // The three WOs differ, so the first key settles the order by itself; that Line was added as a
    // second key is seen in the statement only.
    EXPECT_EQ(order, QStringList({"W200001", "W100002", "W100001"}));
    EXPECT_EQ(grid->column("QTY").footerText(), "230");
    // A date change reloads without the order while the markers stay.
    setDate(g, "DateEdit2", d27(3, 30));
    settle();
    EXPECT_EQ(g->lastStatement(), "select * from sp_gettransit(:x1,:x2,:x3) where qty>0");
    // The marker still points down although the statement above has no order, so the markers do
    // not tell how the rows are sorted after a reload.
    EXPECT_EQ(grid->column("J2_JOB").sortMarker(), SortMarker::Down);
    // An empty date reloads nothing.
    formCtl<DateEdit>(g, "DateEdit1")->clear();
    settle();
    // Still the rows of the last valid period, not an empty grid.
    EXPECT_EQ(g->Query1->RecordCount(), 3);
    g->Close();
}

TEST_F(TransitFormsTest, DailyTransitTotalsPrint)
{
    // The day's line adds both entries, 1200 + 40 = 1,240, and the 5 of 20 March brings the total
    // to 1,245.
    round("T001A", 1, 1, "tq", "tdt", 1, 1200, d27(3, 2));
    round("T001A", 1, 2, "tq", "tdt", 1, 40, d27(3, 2));
    round("T001A", 2, 1, "tq", "tdt", 1, 5, d27(3, 20));
    ledgerDay("T001A", 1, 1, d27(3, 2), 30, 0.01);
    OpenForm(frmtransit_temp, {FormOwner::None, ShowAs::Show});
    Tfrmtransit_temp* f = frmtransit_temp.get();
    type(formCtl<QLineEdit>(f, "Edit1"), QStringLiteral("AAAA0001"));
    setDate(f, "DateEdit2", d27(3, 31));   // only "To"
    click(f, "BitBtn1");
    const QStringList lines = pdfLines();
    EXPECT_EQ(lineStarting(lines, "2027-03-02"), "2027-03-02 1,240 00 30 00");
    // The last figure comes from the fixture's own T2 pieces, 70 + 45 = 115, which lie on other
    // days. They count because "From" is empty and every day up to 31 March is taken.
    EXPECT_EQ(lineStarting(lines, "Total: "), "Total: 1,245 00 30 115");
    // A project found nowhere previews nothing.
    Report::clearRedirectedFiles();
    type(formCtl<QLineEdit>(f, "Edit1"), QStringLiteral("NOWHERE"));
    click(f, "BitBtn1");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

TEST_F(TransitFormsTest, TpExportForSc)
{
    OpenForm(frmtp4sc, {FormOwner::None, ShowAs::Show});
    Tfrmtp4sc* f = frmtp4sc.get();
    EXPECT_EQ(formCtl<QLineEdit>(f, "Edit1")->text(), "SC");
    // The form starts with SC, but the fixture's QNs belong to SL, so the plant is typed over.
    type(formCtl<QLineEdit>(f, "Edit1"), QStringLiteral("SL"));
    setDate(f, "DateEdit1", d27(1, 1));
    setDate(f, "DateEdit2", d27(2, 28));
    chooseFile("tp.xls");
    click(f, "BitBtn1");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(f->lastExport()));
    EXPECT_EQ(x.text("A1"), "Line #");
    EXPECT_EQ(x.text("K1"), "SAH");
    QStringList rows;
    for (int r = 2; r <= x.maxRow(); ++r)
        if (x.text(QStringLiteral("A%1").arg(r)).startsWith("T00"))
            rows << x.text(QStringLiteral("C%1").arg(r)) + " " + x.text(QStringLiteral("J%1").arg(r)) + " " + x.text(QStringLiteral("L%1").arg(r));
    // January and February hold the 70 of W100001 and the 80 of W200001, while W100002's 45 came
    // in March and are left out. The last figure is the quantity times 0.25 hours a piece: 70 x
    // 0.25 = 17.5 and 80 x 0.25 = 20.
    EXPECT_EQ(rows, QStringList({"W100001 70 17.5", "W200001 80 20"}));
}

} // namespace transitsum_test
