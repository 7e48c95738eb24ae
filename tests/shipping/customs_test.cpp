// Customs-declaration exports of the enquiry: the four maker procedures
// chosen by the two check boxes, the sample declaration attached, the maker's
// copies of the advices refreshed before each run; the workbook read back.
#include "tests/shipping/shipfixture.h"
#include "tests/common/xlsxreader.h"

#include "shipping/advice/Tfrmshpadvice.h"
#include "shipping/advice/Tfrmshpadvice2.h"
#include "shipping/customs/customsforms.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace customs_tests {
using namespace shiptest;

// Fixture with one advice of five lines under a single contract line, and the maker's tables
// holding its price and percentages. exportWith drives the enquiry through to a saved workbook,
// and rowsOf reduces that workbook to strings a test can compare.
class Customs : public ShipTest {
protected:
    void SetUp() override
    {
        ShipTest::SetUp();
        manifest(1, 1, "SL", 5, "2024-02-01",
                 {{"R1", 100, 100, 10, 50}, {"R2", 100, 90, 9, 45}, {"R3", 60, 60, 6, 30}, {"R4", 40, 40, 4, 20},
                  {"R5", 80, 80, 8, 40}});
        run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq, exfty) values ('SL', 'SL-2024-05-01', 2024, 5, 1, "
            "'2024-02-02')");
        run("execute procedure sp_kesto_genshpadvice('SL', 'SL-2024-05-01', 1, 1)");
        // Two styles split the shipped pieces into 100 + 90 = 190 and 60 + 40 + 80 = 180, or 370
        // when styles are merged.
        run("update tbl_kesto_shpadvice2 set contractno='C-77', con_seq='3', unitpx=2, cstyle=iif(sseq<=2,'STA','STB')");
        // The maker's copies of the advice start empty, so every export has to bring the lines
        // over itself.
        for (const char* t : {"hscontractdetail", "hscontractheader", "tbl_export_percent_new", "tbl_smpl_declare",
                              "tbl_kesto_shpadvice2", "tbl_kesto_shpadvice1"})
            execMaker(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        execMaker("insert into hscontractheader (hscontractid, hscontractno) values (7, 'C-77')");
        execMaker("insert into hscontractdetail (hscontractid, seqno, workno, unitpx, hsname, hsunit, curr) "
                  "values (7, '3', 'W1', 2, 'T-SHIRT', 'PCS', 'USD')");
        execMaker("insert into tbl_export_percent_new (cust, pcent, efft) values ('CUS1', 80, 1)");
        // Neither effective nor for this customer, so it must not reach any line.
        execMaker("insert into tbl_export_percent_new (cust, pcent, efft) values ('ZZZZ', 50, 0)");
        execMaker("insert into tbl_smpl_declare (shpno, contractno, con_seq, hsname, sqty, sbqty, unitpx, ttlpx) "
                  "values ('S1', 'SC-1', '1', 'SAMPLE', 5, 5, 3, 15)");
    }
    // The enquiry on week 5, the advice marked, 出口報關單 with the document number, saved to `path`.
    void exportWith(bool merge, bool percent, const QString& sample, const QString& path)
    {
        // Each call starts from a fresh enquiry, so no check box or mark is carried over from the
        // call before.
        UiTestUtil::closeAllForms();
        Tfrmshpadvice2* e = OpenAdviceEnquiry("SL", 2024, 5, true);
        UiTestUtil::flushEvents();
        mark(e->DBGridEh1, 0);
        e->chk01->setChecked(merge);
        e->chk02->setChecked(percent);
        // An empty sample number means no sample declaration is attached.
        e->chk03->setChecked(!sample.isEmpty());
        e->ComboBox2->setEditText(sample);
        click(e, "BitBtn6");
        ASSERT_TRUE(frmshpexfty);
        EXPECT_EQ(frmshpexfty->windowTitle().contains(QStringLiteral("出口報關單")), true);
        QApplication::setActiveWindow(frmshpexfty);
        // Typed in lower case, while the workbook and the proposed file name carry DOC9, so the
        // number is turned to capitals on the way.
        QTest::keyClicks(frmshpexfty->Edit1, "doc9");
        // Queued before the click, which brings up the prompt for the file.
        MessageService::pushText(path);
        click(frmshpexfty, "BitBtn1");
    }
    // Per data row of the sheet: "style-free key: quantity x price = total" read from columns K, Q, R.
    static QStringList rowsOf(const QString& path)
    {
        XlsxReadBack x;
        EXPECT_TRUE(x.load(path)) << path.toStdString();
        QStringList out;
        for (int r = 1; r <= x.maxRow(); ++r) {
            // Column A holds the document number. Filtering on it skips headings and other rows,
            // and keeps the sample's rows, which carry their own number S1.
            const QString doc = x.text(QStringLiteral("A%1").arg(r));
            if (doc != QLatin1String("DOC9") && doc != QLatin1String("S1"))
                continue;
            // Goods name, quantity, price and total from H, K, Q and R, for example "T-SHIRT
            // 190x2=380".
            out << QStringLiteral("%1 %2x%3=%4")
                       .arg(x.text(QStringLiteral("H%1").arg(r)), x.text(QStringLiteral("K%1").arg(r)),
                            x.text(QStringLiteral("Q%1").arg(r)), x.text(QStringLiteral("R%1").arg(r)));
        }
        return out;
    }
    QTemporaryDir out;
};

TEST_F(Customs, FourProceduresByTheCheckBoxes)
{
    struct Case { const char* what; bool merge, percent; const char* sample; QStringList rows; };
    // The percentage lowers the price, not the quantity: 80 % of 2 is 1.6, so 190 pieces give 304
    // and the merged 370 give 592. The sample keeps a row of its own even when styles are merged.
    const Case cases[] = {
        {"by style", false, false, "", {"T-SHIRT 190x2=380", "T-SHIRT 180x2=360"}},
        {"merged", true, false, "", {"T-SHIRT 370x2=740"}},
        {"FOB %", false, true, "", {"T-SHIRT 190x1.6=304", "T-SHIRT 180x1.6=288"}},
        {"merged FOB %", true, true, "", {"T-SHIRT 370x1.6=592"}},
        {"merged with sample", true, false, "S1", {"T-SHIRT 370x2=740", "SAMPLE 5x3=15"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = out.filePath(QStringLiteral("e%1.xls").arg(++n));
        exportWith(c.merge, c.percent, QLatin1String(c.sample), path);
        // The path is answered with .xls, but the workbook is written as .xlsx, so that is the
        // name to look for.
        const QString written = out.filePath(QStringLiteral("e%1.xlsx").arg(n));
        ASSERT_TRUE(QFile::exists(written)) << c.what;
        EXPECT_EQ(rowsOf(written), c.rows) << c.what;
        EXPECT_EQ(MessageService::records().last().fileName, "DOC9_Summary.xls") << c.what;
    }
    // The percentage that is not effective stays off the lines.
    EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice2 where bg_pcert=80"), 5);
}

TEST_F(Customs, TheMakerCopyFollowsEditsMadeAfterTheLastExport)
{
    exportWith(true, false, "", out.filePath("a.xls"));
    EXPECT_EQ(rowsOf(out.filePath("a.xlsx")), QStringList{"T-SHIRT 370x2=740"});
    // Ten pieces fewer on one line turn 370 into 360 and the total into 720. A copy left from the
    // first export would still give 740.
    run("update tbl_kesto_shpadvice2 set bg_qty=bg_qty-10 where sseq=1");
    exportWith(true, false, "", out.filePath("b.xls"));
    EXPECT_EQ(rowsOf(out.filePath("b.xlsx")), QStringList{"T-SHIRT 360x2=720"});
    // Before / after: the maker's copy holds exactly the scheduling lines, once.
    AdoQuery q;
    q.OpenWith("select count(*), sum(bg_qty) from tbl_kesto_shpadvice2");
    // Five after two exports, not ten: the refresh replaces the earlier copy instead of adding to
    // it.
    EXPECT_EQ(q.Fields(0)->AsInteger(), 5);
    EXPECT_EQ(q.Fields(1)->AsInteger(), num("select sum(bg_qty) from tbl_kesto_shpadvice2"));
}

TEST_F(Customs, CancelWritesNothing)
{
    UiTestUtil::closeAllForms();
    Tfrmshpadvice2* e = OpenAdviceEnquiry("SL", 2024, 5, true);
    mark(e->DBGridEh1, 0);
    // An empty optional answers the file prompt as cancelled. The export is called directly,
    // without going through the document number dialog.
    MessageService::pushText(std::nullopt);
    e->exportshpno("DOC1");
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Customs, FobPercentNeedsItsRightAndShipmentDatesExport)
{
    UiTestUtil::closeAllForms();
    run("update tbluser set r58=0 where usr='ADMIN'");
    Tfrmshpadvice2* e = OpenAdviceEnquiry("SL", 2024, 5, true);
    click(e, "BitBtn9");
    EXPECT_EQ(MessageService::last().text, "You have not right!");
    EXPECT_FALSE(frmexport_percent);
    // Granted while the enquiry stays open, so the right has to be read at each click and not only
    // when the form opens.
    run("update tbluser set r58=1 where usr='ADMIN'");
    click(e, "BitBtn9");
    ASSERT_TRUE(frmexport_percent);
    // The list shows both percentages, the one that is not effective included.
    EXPECT_EQ(frmexport_percent->ADOQuery1->RecordCount(), 2);
    // A new row starts at 100 and not effective.
    click(frmexport_percent, "BitBtn1");
    EXPECT_DOUBLE_EQ(frmexport_percent->ADOQuery1->FieldByName("pcent")->AsFloat(), 100);
    EXPECT_EQ(frmexport_percent->ADOQuery1->FieldByName("efft")->AsInteger(), 0);
    frmexport_percent->ADOQuery1->FieldByName("cust")->setAsString("NEW1");
    click(frmexport_percent, "BitBtn3");
    AdoQuery m;
    // Reads the row back from the maker's table, which proves that the save button stored it.
    m.OpenWith("select pcent, efft from tbl_export_percent_new where cust='NEW1'");
    ASSERT_EQ(m.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(m.Fields(0)->AsFloat(), 100);
    // The shipment dates of the advices of the range, each advice once.
    run("update tbl_kesto_shpadvice1 set car_text='VH-1', declaration_no='D1'");
    click(e, "BitBtn10");
    ASSERT_TRUE(frmShp_Export);
    // The range covers the whole of February 2024, a leap year, and so the advice's exfty of 2
    // February.
    frmShp_Export->DateEdit1->setDate2(QDate(2024, 2, 1));
    frmShp_Export->DateEdit2->setDate2(QDate(2024, 2, 29));
    MessageService::pushText(out.filePath("dates.xls"));
    click(frmShp_Export, "BitBtn1");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(out.filePath("dates.xlsx")));
    EXPECT_EQ(x.text("B2"), "SL-2024-05-01");
    EXPECT_EQ(x.text("C2"), "VH-1");
    // The heading and one row, although the advice has five lines.
    EXPECT_EQ(x.maxRow(), 2);
}

} // namespace customs_tests
