// The shipping advice's prints and exports: the rate rule, hidden prices,
// the signature picture, the lines merged over colours, the pre-shipping
// summary from the maker's procedures, the exports read back; the sample
// export declaration's line computations and its contract pick.
#include "tests/shipping/shipfixture.h"
#include "tests/common/pdftext.h"
#include "tests/common/xlsxreader.h"

#include "platform/report/signatures.h"
#include "platform/data/sitesettings.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "shipping/advice/Tfrmshpadvice1.h"
#include "shipping/customs/sampleexport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

namespace adviceprint_tests {
using namespace shiptest;

// Fixture with one advice, SL-A, holding three lines of one manifest. A test adjusts the tables by
// SQL, opens the form, clicks a button and reads the result from the redirected PDF or an exported
// workbook.
class AdvicePrint : public ShipTest {
protected:
    void SetUp() override
    {
        ShipTest::SetUp();
        // Prints go to files in the temporary folder. The list of redirected files is emptied too,
        // because lastPdf takes its last entry and must not pick up a print from an earlier test.
        Report::setRedirectFolder(pdfDir_.path());
        Report::clearRedirectedFiles();
        MessageService::clear();
        // The first three numbers after each order are the notice quantity, the shipped quantity
        // and the cartons, so this manifest sums to 260, 250 and 25.
        manifest(1, 1, "SL", 5, "2024-02-01",
                 {{"R1", 100, 100, 10, 50}, {"R2", 100, 90, 9, 45}, {"R3", 60, 60, 6, 30}});
        run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq, exfty, car_text, notepad) values "
            "('SL', 'SL-A', 2024, 5, 1, '2024-02-02', 'HK-1234', 'Sealed')");
        // Fills the advice lines from notice 1, manifest 1. The header row and the manifest are in
        // place by then, and the updates below need the lines to exist.
        run("execute procedure sp_kesto_genshpadvice('SL', 'SL-A', 1, 1)");
        // Rates: item 1 its own 0 and the currency's 7.8; item 2 neither; item 3 its own 7.75.
        run("update tbl_kesto_shpadvice2 set exrate=0, curt40=7.8 where sseq=1");
        run("update tbl_kesto_shpadvice2 set exrate=null, curt40=null where sseq=2");
        // Both rates are set and differ, so the print shows which one wins: the line's own.
        run("update tbl_kesto_shpadvice2 set exrate=7.75, curt40=7.8 where sseq=3");
        // Items 1 and 2 share a colour and item 3 has another, which the merging test relies on.
        run("update tbl_kesto_shpadvice2 set acol=iif(sseq=3, '02', '01')");
    }
    void TearDown() override
    {
        // The redirect outlives the fixture object, while its folder is deleted with pdfDir_, so
        // it is reset here for the tests that follow.
        Report::setRedirectFolder(QString());
        ShipTest::TearDown();
    }
    Tfrmshpadvice1* open()
    {
        // Every form is opened after a test's SQL changes, so it starts from the changed rows. The
        // flush lets queued events run before the test touches the controls.
        Tfrmshpadvice1* a = OpenShippingAdvice(QStringLiteral("SL"), QStringLiteral("SL-A"));
        UiTestUtil::flushEvents();
        return a;
    }
    QString lastPdf()
    {
        // Reads the newest print, so a second print in the same test replaces the first. An empty
        // string means nothing was printed, which callers assert against before they search the
        // text.
        const QStringList files = Report::redirectedFiles();
        if (files.isEmpty())
            return QString();
        pdftext::keepCopy(files.last());
        return pdftext::raw(files.last());
    }
    // The printed line of an item: the text after "SL-A-ITEM" up to the line's end.
    static QString lineOf(const QString& pdf, const QString& kesto, int item)
    {
        // Matches on the item number at the start of the line and the reference anywhere in it.
        // The space after the number keeps item 1 from matching a line that starts with 10 or 190.
        // The result is empty when no line fits, which is how a merged-away item is recognised.
        for (const QString& l : pdf.split(QLatin1Char('\n')))
            if (l.simplified().startsWith(QString::number(item) + QLatin1Char(' ')) && l.contains(kesto))
                return l.simplified();
        return QString();
    }
    QTemporaryDir pdfDir_;
};

// Prints twice from one open form: first signed and with prices, then unsigned and with prices
// hidden. The second print must undo what the first one set.
TEST_F(AdvicePrint, RateRuleHiddenPricesAndTheSignature)
{
    QTemporaryDir pics;
    // The picture is found in steps: the advice's signed names a user, that user's uimg names a
    // file, and this setting names the folder. All three are set up before the form opens.
    SiteSettings::instance().setValue(QStringLiteral("paths/signature"), pics.path());
    QImage img(60, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(pics.path() + QStringLiteral("/admin.png")));
    run("update tbluser set uimg='admin.png' where usr='ADMIN'");
    run("update tbl_kesto_shpadvice1 set signed='ADMIN' where shpno='SL-A'");
    Tfrmshpadvice1* a = open();
    a->Edit3->setText(QStringLiteral("HK-1234"));   // as the enquiry fills it
    click(a, "BitBtn4");
    const QString pdf = lastPdf();
    ASSERT_FALSE(pdf.isEmpty());
    // Item 1's own rate is 0, which counts as no rate, so the currency's 7.8 is printed, with
    // three decimals.
    EXPECT_TRUE(lineOf(pdf, "K1", 1).contains(QStringLiteral("7.800"))) << pdf.toStdString();
    EXPECT_FALSE(lineOf(pdf, "K1", 2).contains(QStringLiteral("7.8")));
    // A rate of the line's own, 7.75, is used even though the currency's 7.8 is there.
    EXPECT_TRUE(lineOf(pdf, "K1", 3).contains(QStringLiteral("7.750")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("HK-1234")));
    // The header's exfty of 2024-02-02, not the manifest's date of the day before.
    EXPECT_TRUE(pdf.contains(QStringLiteral("2024/02/02")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Sealed")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Unit Price")));
    EXPECT_EQ(pdftext::overprints(Report::redirectedFiles().last()), QStringList()) << "titles wrap, never overprint";
    // long titles keep a space to their neighbours: never one printed word
    EXPECT_EQ(pdftext::touching(Report::redirectedFiles().last(),
                                {"Quorin-Invoice", "Nr.", "Kesto", "Ref", "#", "Manifest", "SO", "Cust", "Project", "WO",
                                 "Style", "Clr", "Name", "of", "Prod", "Qty", "Actual", "Transit", "date", "Unit", "Price",
                                 "Ex.", "rate", "Total", "Value", "Carton", "Ship", "Mode", "Volume"}),
              QStringList());
    // The picture is checked on the live report component, since the text taken from the PDF says
    // nothing about images. The pointer is used again after the second print.
    auto* pic = a->ppReport1->Component<ReportImage>(QStringLiteral("signature001"));
    EXPECT_FALSE(pic->Picture.isNull());
    // Hidden prices; then unsigned: no picture.
    a->CheckBox2->setChecked(true);
    // Changed behind the open form, so the next print has to read the header again and clear the
    // picture left from the first.
    run("update tbl_kesto_shpadvice1 set signed=null where shpno='SL-A'");
    click(a, "BitBtn4");
    const QString hidden = lastPdf();
    // Headings and figures must both go: a hidden price column may leave neither its title nor a
    // rate behind.
    EXPECT_FALSE(hidden.contains(QStringLiteral("Unit Price")));
    EXPECT_FALSE(hidden.contains(QStringLiteral("7.800")));
    EXPECT_FALSE(hidden.contains(QStringLiteral("Total Value")));
    EXPECT_TRUE(pic->Picture.isNull());
}

// The footers of the advice print: a sub-total per manifest (notice 1 has
// two, notice 2 one, numbered 1 like notice 1's first) and the grand total,
// each the sums of the notice and shipped quantities, the value, the cartons
// and the volume of its lines.
TEST_F(AdvicePrint, SubTotalsPerManifestAndTheGrandTotal)
{
    // With the manifest from SetUp this gives three groups. Two of them are manifest 1, of
    // different notices, so grouping by the manifest number alone would not tell them apart.
    manifest(1, 2, "SL", 5, "2024-02-01", {{"R4", 40, 40, 4, 20}});
    manifest(2, 1, "SL", 5, "2024-02-01", {{"R1", 30, 25, 3, 12}, {"R2", 20, 20, 2, 8}});
    // The procedure takes one manifest per call and appends its lines to those already in the
    // advice.
    run("execute procedure sp_kesto_genshpadvice('SL', 'SL-A', 1, 2)");
    run("execute procedure sp_kesto_genshpadvice('SL', 'SL-A', 2, 1)");
    // Each entry reads item:manifest/line. The item number runs on through the advice, while the
    // line number starts again at 1 in each manifest.
    ASSERT_EQ(items("SL", "SL-A"), "1:1/1 2:1/2 3:1/3 4:2/1 5:1/1 6:1/2");
    // Value and volume are derived from quantities already known: 250 pieces at 78 make 19500, and
    // 25 cartons make 2.5. Dividing by 10.0 keeps the fraction, so 9 cartons give 0.9.
    run("update tbl_kesto_shpadvice2 set tprc = t4qty * 78, cbm = box / 10.0 where shpno = 'SL-A'");
    // Before: the lines' own sums, per manifest and over the advice.
    auto sums = [this](int seq, int seq1) {
        ClientDataSet q;
        // A 0 for either parameter switches its condition off, so sums(0, 0) covers the whole
        // advice.
        q.OpenWith("select sum(sqty), sum(t4qty), sum(tprc), sum(box), sum(cbm) from tbl_kesto_shpadvice2 "
                   "where shpno = 'SL-A' and (seq = :x1 or :x1 = 0) and (seq1 = :x2 or :x2 = 0)", {seq, seq1});
        return QStringList{q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString(),
                           q.Fields(3)->AsString(), q.Fields(4)->AsString()}.join(' ');
    };
    // Checking the stored lines first separates wrong test data from a wrong footer when the
    // comparison with the print fails.
    EXPECT_EQ(sums(1, 1), "260 250 19500 25 2.5");
    EXPECT_EQ(sums(1, 2), "40 40 3120 4 0.4");
    EXPECT_EQ(sums(2, 1), "50 45 3510 5 0.5");
    EXPECT_EQ(sums(0, 0), "350 335 26130 34 3.4");

    Tfrmshpadvice1* a = open();
    click(a, "BitBtn4");
    const QString pdf = lastPdf();
    ASSERT_FALSE(pdf.isEmpty());
    QStringList footers;
    // The lower-case "total:" picks up both "Sub-total:" and "Grand total:", in printed order.
    for (const QString& l : pdftext::simpleLines(pdf))
        if (l.contains(QStringLiteral("total:")))
            footers << l;
    // A sub-total also carries its manifest's date and ship mode. The grand total has neither, as
    // it spans several manifests.
    EXPECT_EQ(footers, QStringList({
                           "Sub-total: 260 250 2024/02/01 19,500.00 25 BOAT 2.50",
                           "Sub-total: 40 40 2024/02/01 3,120.00 4 BOAT 0.40",
                           "Sub-total: 50 45 2024/02/01 3,510.00 5 BOAT 0.50",
                           "Grand total: 350 335 26,130.00 34 3.40",
                       }))
        << pdf.toStdString();
}

// A manifest that goes by air: its ship mode "12 AIR PP" is wider than the
// 12 mm of its column. On its lines, in its sub-total and under the titles it
// keeps to its column and prints over nothing; the totals stay as they were.
TEST_F(AdvicePrint, AnAirShipModeKeepsToItsColumn)
{
    // Quantities above a thousand make the figures around the ship mode wide as well, thousands
    // separators included.
    manifest(1, 2, "SL", 5, "2024-02-01", {{"R4", 40, 40, 4, 20}, {"R5", 1200, 1180, 118, 590}});
    // Set on the packing rows before the procedure runs, because it copies the ship mode into the
    // advice lines. The assertion below confirms that both lines got it.
    run("update tbl_kesto_pack set shpm = '12 AIR PP', cbm = 1234.5 where seq = 1 and seq1 = 2");
    run("execute procedure sp_kesto_genshpadvice('SL', 'SL-A', 1, 2)");
    ASSERT_EQ(num("select count(*) from tbl_kesto_shpadvice2 where shpno = 'SL-A' and shpm = '12 AIR PP'"), 2);
    run("update tbl_kesto_shpadvice2 set tprc = t4qty * 78 where shpno = 'SL-A'");
    Tfrmshpadvice1* a = open();
    click(a, "BitBtn4");
    // The layout checks need the file itself, while lastPdf returns only its text.
    const QString file = Report::redirectedFiles().isEmpty() ? QString() : Report::redirectedFiles().last();
    const QString pdf = lastPdf();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(pdftext::overprints(file), QStringList());
    QStringList footers;
    for (const QString& l : pdftext::simpleLines(pdf))
        if (l.contains(QStringLiteral("total:")))
            footers << l;
    // Manifest 2 has 40 + 1180 = 1,220 shipped pieces, at 78 each 95,160.00, and two lines of
    // 1234.5 volume, 2,469.00. With the first manifest's 19,500.00 and 1.50 the grand total is
    // 114,660.00 and 2,470.50.
    EXPECT_EQ(footers, QStringList({
                           "Sub-total: 260 250 2024/02/01 19,500.00 25 BOAT 1.50",
                           "Sub-total: 1,240 1,220 2024/02/01 95,160.00 122 12 AIR PP 2,469.00",
                           "Grand total: 1,500 1,470 114,660.00 147 2,470.50",
                       }))
        << pdf.toStdString();
    // Each "12 AIR PP" within the ship-mode column, never past the volume's left edge.
    const auto [at, width] = std::pair<double, double>(260, 12);   // the column, from the left margin
    // Converts millimetres, the unit of the report layout, to PDF points, of which an inch has 72.
    const double mm = 72 / 25.4;
    const QList<pdftext::Word> words = pdftext::words(file);
    int air = 0;
    for (const pdftext::Word& w : words) {
        // Words are extracted one by one. Only the two letter words are followed, since a bare
        // "12" could also be a figure from another column.
        if (w.text != QLatin1String("AIR") && w.text != QLatin1String("PP")) continue;
        ++air;
        // The column ends 272 mm from the left margin, about 771 points, with the margin itself
        // added on top. Half a point is allowed for rounding.
        EXPECT_LE(w.xMax, (a->ppReport1->MarginLeft + at + width) * mm + 0.5) << w.text.toStdString() << " @" << w.xMin;
    }
    // Guards the loop against passing without finding anything: three printed ship modes of two
    // words each.
    EXPECT_EQ(air, 6) << "two lines and the sub-total";
}

TEST_F(AdvicePrint, WithoutColoursTheLinesOfAKeyMergeAndExportsReadBack)
{
    // Item 3 gets a different style besides its different colour, so it stays a row of its own
    // once the colour no longer counts.
    run("update tbl_kesto_shpadvice2 set cstyle='ST2' where sseq=3");
    Tfrmshpadvice1* a = open();
    a->CheckBox1->setChecked(false);
    click(a, "BitBtn4");
    const QString pdf = lastPdf();
    // Items 1 and 2 (colour 01) are one row of 190 pieces; item 3 (colour 02) its own.
    EXPECT_TRUE(lineOf(pdf, "K1", 1).contains(QStringLiteral("190"))) << pdf.toStdString();
    // The merged row keeps the number of its first item. Item 2 disappears, and item 3 is not
    // renumbered.
    EXPECT_TRUE(lineOf(pdf, "K1", 2).isEmpty());
    EXPECT_FALSE(lineOf(pdf, "K1", 3).isEmpty());
    EXPECT_FALSE(pdf.contains(QStringLiteral("Clr")));

    QTemporaryDir dir;
    const QString merged = dir.path() + QStringLiteral("/merged.xlsx");
    // The answer to the file prompt is queued before the click, because the prompt comes up while
    // the click is being handled.
    MessageService::pushText(merged);
    click(a, "BitBtn5");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(merged));
    EXPECT_EQ(x.text("B1"), QStringLiteral("Shipping Advice #"));
    // The heading and the two merged rows. The quantity in N2 is the shipped 100 + 90.
    EXPECT_EQ(x.maxRow(), 3);
    EXPECT_EQ(x.text("N2"), QStringLiteral("190"));

    a->CheckBox1->setChecked(true);
    const QString lines = dir.path() + QStringLiteral("/lines.xlsx");
    MessageService::pushText(lines);
    click(a, "BitBtn5");
    XlsxReadBack l;
    ASSERT_TRUE(l.load(lines));
    // With colours on, nothing merges: the heading and three lines, and a colour code column
    // appears.
    EXPECT_EQ(l.maxRow(), 4);
    EXPECT_EQ(l.text("L1"), QStringLiteral("Clr Code"));
    // "This Month" with no actual ex-fty date: no row.
    run("update tbl_kesto_shpadvice1 set exfty=null where shpno='SL-A'");
    a->CheckBox3->setChecked(true);
    const QString month = dir.path() + QStringLiteral("/month.xlsx");
    MessageService::pushText(month);
    click(a, "BitBtn5");
    XlsxReadBack m;
    ASSERT_TRUE(m.load(month));
    // Only the heading is left, so an empty result still writes a workbook.
    EXPECT_EQ(m.maxRow(), 1);
}

TEST_F(AdvicePrint, PreShippingSummaryFromTheMakersCopy)
{
    // The maker's copies of the advice are emptied too, so the figures checked below can only come
    // from a copy made by the click itself.
    for (const char* t : {"hscontractdetail", "hscontractheader", "tbl_export_percent_new", "tbl_kesto_shpadvice2",
                          "tbl_kesto_shpadvice1"})
        execMaker(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    execMaker("insert into hscontractheader (hscontractid, hscontractno) values (7, 'C-77')");
    execMaker("insert into hscontractdetail (hscontractid, seqno, workno, unitpx, netwt, hsname, remarks, hsunit, curr) "
              "values (7, '3', 'W1', 2, 0.4, 'T-SHIRT', 'KNITTED COTTON', 'PCS', 'USD')");
    execMaker("insert into tbl_export_percent_new (cust, pcent, efft) values ('CUS1', 50, 1)");
    // Contract number and sequence tie the lines to the maker's contract detail inserted above,
    // which supplies the net weight and the descriptions.
    run("update tbl_kesto_shpadvice2 set contractno='C-77', con_seq='3', unitpx=2, wunit='PC'");
    // Edited after the last copy: the summary shows these figures.
    run("update tbl_kesto_shpadvice2 set bg_qty=100, bg_wt=50 where sseq=1");
    // Together with item 1 the quantities make 100 + 50 + 50 = 200 and the weights 50 + 30 + 30 =
    // 110.
    run("update tbl_kesto_shpadvice2 set bg_qty=50, bg_wt=30 where sseq in (2, 3)");
    Tfrmshpadvice1* a = open();
    // One click both leaves the summary open in ADOQuery1 and prints it, so the figures are
    // checked in the query and again in the PDF.
    click(a, "BitBtn10");
    // SQTY 200, wght 110, ht_twt 0.4 × 200 = 80, ht_diff (110 − 80) × 100 ÷ 80 = 37.50;
    // TTLPX = Σ BG_TTLPX = 2 × 50 % × 200 = 200.
    ASSERT_TRUE(a->ADOQuery1->Active());
    // All three lines share one contract line and so fall into one row.
    ASSERT_EQ(a->ADOQuery1->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(a->ADOQuery1->FieldByName("SQTY")->AsFloat(), 200);
    EXPECT_DOUBLE_EQ(a->ADOQuery1->FieldByName("ht_twt")->AsFloat(), 80);
    EXPECT_DOUBLE_EQ(a->ADOQuery1->FieldByName("ht_diff")->AsFloat(), 37.5);
    EXPECT_DOUBLE_EQ(a->ADOQuery1->FieldByName("TTLPX")->AsFloat(), 200);
    const QString pdf = lastPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Summary:-"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("37.50")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("KNITTED COTTON")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Supplement:-")));
    // Declaration elements: one row per line, the advice number's file name proposed.
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/elements.xlsx");
    MessageService::pushText(file);
    click(a, "BitBtn11");
    // The proposed name is checked apart from the path that was answered, as the queued answer
    // overrides it.
    EXPECT_EQ(MessageService::last().fileName, QStringLiteral("SL-A總表.xls"));
    XlsxReadBack x;
    ASSERT_TRUE(x.load(file));
    EXPECT_EQ(x.text("A1"), QStringLiteral("单据号"));
    EXPECT_EQ(x.maxRow(), 4);
    EXPECT_EQ(x.text("Q2"), QStringLiteral("C-77"));
}

class SampleDeclaration : public ShipTest {
protected:
    void SetUp() override
    {
        ShipTest::SetUp();
        for (const char* t : {"tbl_smpl_declare", "tbl_smpl_contract"})
            execMaker(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        execMaker("insert into tbl_smpl_contract (contractno, con_seq, contractseqno, hsname, remarks, c_name, unit, "
                  "hsunit, curr, unitpx) values ('SC-1', '1', 'M-01', 'SAMPLE TOP', 'KNITTED', 'USA', 'PCS', 'PCS', 'USD', 1.5)");
        // Besides the weight unit, this line leaves contractseqno and c_name null, so picking it
        // also covers missing texts.
        execMaker("insert into tbl_smpl_contract (contractno, con_seq, contractseqno, hsname, remarks, c_name, unit, "
                  "hsunit, curr, unitpx) values ('SC-1', '2', NULL, 'FABRIC', 'WOVEN', NULL, 'KG', '千克', 'USD', 4)");
    }
    // The contract line of that number made current in the pick.
    static void currentLine(Tfrmchoose_contract* c, const char* conSeq)
    {
        // Stops with the dataset's cursor on the match, which is the line the pick button then
        // takes. Without a match the cursor is left at the end and the caller is not told.
        for (c->ADOQuery1->First(); !c->ADOQuery1->Eof(); c->ADOQuery1->Next())
            if (c->ADOQuery1->FieldByName(QStringLiteral("con_seq"))->AsString() == QLatin1String(conSeq))
                return;
    }
    // Opens the pick from the declaration, chooses the contract and takes one line. The pick form
    // stays open afterwards, so later picks move its cursor and click again instead of calling
    // this. Null means the form did not open.
    Tfrmchoose_contract* pick(Tfrmsmpl_export* f, const char* conSeq)
    {
        click(f, "BitBtn1");
        Tfrmchoose_contract* c = frmchoose_contract;
        if (!c)
            return nullptr;
        c->ComboBox1->setCurrentText(QStringLiteral("SC-1"));
        // Lets the change of contract take effect before the lines are searched.
        UiTestUtil::flushEvents();
        currentLine(c, conSeq);
        click(c, "BitBtn1");
        return c;
    }
};

TEST_F(SampleDeclaration, LinesPickedOnceAndComputed)
{
    Tfrmsmpl_export* f = OpenSampleDeclaration();
    UiTestUtil::flushEvents();
    // Key events need an active window and a focused edit, so both are set by hand.
    QApplication::setActiveWindow(f);
    f->Edit1->setFocus();
    QTest::keyClicks(f->Edit1, "DOC-1");
    QTest::keyClick(f->Edit1, Qt::Key_Return);
    UiTestUtil::flushEvents();
    ASSERT_TRUE(f->AdoDataSet1->Active());
    // A new document number opens an empty but active dataset, ready to take picked lines.
    EXPECT_TRUE(f->AdoDataSet1->IsEmpty());
    ASSERT_TRUE(pick(f, "1"));
    EXPECT_EQ(f->AdoDataSet1->RecordCount(), 1);
    // The same line again: refused.
    click(frmchoose_contract, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("此項已選過!"));
    EXPECT_EQ(f->AdoDataSet1->RecordCount(), 1);
    // PCS: quantity 120 at 1.5 → declared 120, total 180.
    type(f, f->DBGridEh1, 0, QStringLiteral("sqty"), QStringLiteral("120"));
    click(f, "BitBtn2");
    AdoQuery q;
    // Read through a separate query, so the values checked are those the save button stored, not
    // those in the grid.
    q.OpenWith(QStringLiteral("select sbqty, ttlpx, shr, unit, curr from quorindb..tbl_smpl_declare where shpno='DOC-1'"));
    EXPECT_DOUBLE_EQ(q.FieldByName("sbqty")->AsFloat(), 120);
    EXPECT_DOUBLE_EQ(q.FieldByName("ttlpx")->AsFloat(), 180);
    EXPECT_EQ(q.FieldByName("shr")->AsString(), QStringLiteral("QuorinG HK"));
    // 千克: net weight 12.5 → declared 12.5, total 50; a quantity only recomputes the total.
    currentLine(frmchoose_contract, "2");
    click(frmchoose_contract, "BitBtn1");
    ASSERT_EQ(f->AdoDataSet1->RecordCount(), 2);
    int row = 0;
    // Counts rows along with the cursor, because the grid is addressed by row number and the
    // position of the new line is not assumed.
    for (f->AdoDataSet1->First(); !f->AdoDataSet1->Eof(); f->AdoDataSet1->Next(), ++row)
        if (f->AdoDataSet1->FieldByName(QStringLiteral("con_seq"))->AsString() == QLatin1String("2"))
            break;
    // The editable net weight (the second wght column), typed as a user does.
    int wcol = 0;
    // Two columns show the same field, one of them read-only, so the field name alone is not
    // enough. The loop relies on an editable one being there.
    while (!(f->DBGridEh1->column(wcol).fieldName() == QLatin1String("wght") && !f->DBGridEh1->column(wcol).readOnly()))
        ++wcol;
    QApplication::setActiveWindow(f);
    f->DBGridEh1->setFocus();
    f->DBGridEh1->setCurrentIndex(f->DBGridEh1->model()->index(row, wcol));
    // Looked up again for each key: F2 moves the focus into the cell's editor, and a widget
    // remembered from before would miss the typing.
    auto target = [f] {
        QWidget* x = QApplication::focusWidget();
        return x && f->DBGridEh1->isAncestorOf(x) ? x : static_cast<QWidget*>(f->DBGridEh1);
    };
    QTest::keyClick(target(), Qt::Key_F2);
    QTest::keyClick(target(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target(), Qt::Key_Delete);
    QTest::keyClicks(target(), QStringLiteral("12.5"));
    QTest::keyClick(target(), Qt::Key_Return);
    UiTestUtil::flushEvents();
    type(f, f->DBGridEh1, row, QStringLiteral("sqty"), QStringLiteral("7"));
    click(f, "BitBtn2");
    q.OpenWith(QStringLiteral("select sbqty, ttlpx, wght, hsunit from quorindb..tbl_smpl_declare where shpno='DOC-1' and "
                              "con_seq='2'"));
    EXPECT_DOUBLE_EQ(q.FieldByName("sbqty")->AsFloat(), 12.5)
        << q.FieldByName("wght")->AsString().toStdString() << " " << q.FieldByName("hsunit")->AsString().toStdString();
    // 12.5 × 4 = 50. Had the quantity of 7 been declared, the total would be 28.
    EXPECT_DOUBLE_EQ(q.FieldByName("ttlpx")->AsFloat(), 50);
    // Another document may take the same line.
    f->Edit1->setText(QStringLiteral("DOC-2"));
    // Called directly, since setting the text sends no Return key, which is what loads the
    // document when a user types.
    f->loadDeclaration();
    currentLine(frmchoose_contract, "1");
    click(frmchoose_contract, "BitBtn1");
    EXPECT_EQ(f->AdoDataSet1->RecordCount(), 1);
    // The export proposes the document's summary file.
    QTemporaryDir dir;
    MessageService::pushText(dir.path() + QStringLiteral("/s.xlsx"));
    click(f, "BitBtn3");
    EXPECT_EQ(MessageService::last().fileName, QStringLiteral("DOC-2_Summary.xls"));
    XlsxReadBack x;
    ASSERT_TRUE(x.load(dir.path() + QStringLiteral("/s.xlsx")));
    EXPECT_TRUE(x.text("A1").contains(QStringLiteral("单据号")) || x.text("A3").contains(QStringLiteral("单据号")));
}

} // namespace adviceprint_tests
