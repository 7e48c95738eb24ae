// The CMYR booking form: typed columns and the six flags of a row saved,
// the flags of the current row printed, the customer's cells read back.
#include "tests/delivery/bookingformfixture.h"

#include "delivery/ibooking/Tfrmcmyr_ibooking.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

namespace bookingcmyr_tests {
using namespace kestotest;

// Drives the CMYR form through real clicks and keystrokes and judges it by what reaches the table,
// the PDF or the workbook. openCmyr() must come first in a test: it sets both c and the inherited
// form pointer, which type(), fclick() and preview() act on. Each test stops at once if no form
// came back, since c would then be null.
class CmyrBooking : public BookingFormTest {
protected:
    Tfrmcmyr_ibooking* openCmyr() { return c = openBooking(QStringLiteral("K-CM50"), frmcmyr_ibooking); }
    // Clicks six pixels in from the left edge at half height, the end where the box is drawn,
    // rather than the middle of a widget that may be wider than its caption. The click changes the
    // row that is current at that moment.
    void tick(DBCheckBox* b)
    {
        QApplication::setActiveWindow(c);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        UiTestUtil::flushEvents();
    }
    Tfrmcmyr_ibooking* c = nullptr;
};

TEST_F(CmyrBooking, TypedColumnsAndFlagsAreSaved)
{
    ASSERT_TRUE(openCmyr());
    // The quotes are part of the value, so the save has to carry them into the table unharmed.
    type(c->DBGridEh1, 0, "inloc", QStringLiteral("Kwun Tong 'B'"));
    type(c->DBGridEh1, 0, "fwddt", QStringLiteral("20261205"));
    // Typing on grid row 0 left dseq 1 current, so both ticks belong to that row. Boxes 2 and 5
    // are the second and fifth flags in the joined string, hence 010010.
    tick(c->DBCheckBox2);
    tick(c->DBCheckBox5);
    fclick("BitBtn1");
    // Row 2 was never touched: its flags must read 000000 and its inloc must be null, as coalesce
    // gives a dash for null but not for an empty text.
    const struct { const char* sql; const char* expected; } cases[] = {
        {"select inloc from tbl_kesto_ibcmyr where dseq = 1", "Kwun Tong 'B'"},
        {"select fwddt from tbl_kesto_ibcmyr where dseq = 1", "2026-12-05"},
        {"select gm || app || ft || iin || ffi || rfi from tbl_kesto_ibcmyr where dseq = 1", "010010"},
        {"select gm || app || ft || iin || ffi || rfi from tbl_kesto_ibcmyr where dseq = 2", "000000"},
        {"select custpo || '/' || qty from tbl_kesto_ibcmyr where dseq = 1", "PO-7/500"},
        {"select coalesce(inloc, '-') from tbl_kesto_ibcmyr where dseq = 2", "-"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(value(QString::fromLatin1(k.sql)).toString(), QString::fromLatin1(k.expected)) << k.sql;
}

// The boxes printed are those of the row current when Preview is pressed.
TEST_F(CmyrBooking, PreviewPrintsTheCurrentRowsFlags)
{
    // The base SetUp emptied this table, so the rows are made here to give the update below a dseq
    // 2 to change before the form opens.
    run("execute procedure sp_kesto_ibcmyr(1)");
    run("update tbl_kesto_ibcmyr set app = 1, ffi = 1 where dseq = 2");
    ASSERT_TRUE(openCmyr());
    const struct { int row; const char* product; const char* type; } cases[] = {
        {0, "[ ] General Merchandise [ ] Apparel [ ] Footwear",
         "Inspection Type: [ ] In-line Inspection [ ] First Final Inspection [ ] Re-final Inspection"},
        {1, "[ ] General Merchandise [X] Apparel [ ] Footwear",
         "Inspection Type: [ ] In-line Inspection [X] First Final Inspection [ ] Re-final Inspection"},
    };
    // First() before MoveBy() makes k.row count from the top on each pass, not from where the last
    // pass stopped.
    for (const auto& k : cases) {
        c->Query1->First();
        c->Query1->MoveBy(k.row);
        const QString text = preview();
        const QStringList lines = pdftext::simpleLines(text);
        // A match in the list needs the whole line to be equal, so a wrongly marked box fails.
        EXPECT_TRUE(lines.contains(QString::fromLatin1(k.product))) << qPrintable(text);
        EXPECT_TRUE(lines.contains(QString::fromLatin1(k.type)));
        EXPECT_TRUE(text.contains(QStringLiteral("Inspection Requisition Form")));
        EXPECT_TRUE(text.contains(QStringLiteral("Kindly Note:")));
        // PO-8 is on row 2, yet it is expected on both passes: the order lines print whichever row
        // is current.
        EXPECT_TRUE(text.contains(QStringLiteral("PO-8")));
    }
}

// Row 15 down, columns A to L; the flags are not exported.
TEST_F(CmyrBooking, ExportWritesTheCustomersCells)
{
    // Must be added before openCmyr(), which runs the list in order: dseq 2 is first set to 300
    // and then to null. The null comes out as F=0 in sheet row 16.
    quantities << QStringLiteral("update tbl_kesto_rwo set qty = null where dseq = 2");
    ASSERT_TRUE(openCmyr());
    type(c->DBGridEh1, 1, "indt", QStringLiteral("20261207"));
    type(c->DBGridEh1, 1, "memo1", QStringLiteral("late \"trims\""));
    exportAs(QStringLiteral("cmyr.XLS"));
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Completed!"));
    // The name given was cmyr.XLS; the workbook is written with the extension xlsx.
    const XlsxReadBack x = sheet(QStringLiteral("cmyr.xlsx"));
    const QStringList cols = {"A", "B", "C", "D", "E", "F", "G", "H", "L"};
    EXPECT_EQ(rowCells(x, 14, cols), QStringLiteral("A=Inspection Location B=Requested Inspection Date C=Dept No "
                                                    "D=PO / Shipment No E=Style No F=Total Qty "
                                                    "G=Product Description H=Latest Forwarder Date L=Remarks"));
    EXPECT_EQ(rowCells(x, 15, cols), QStringLiteral("A= B= C= D=PO-7 E=ST-1 F=500 G= H= L="));
    EXPECT_EQ(rowCells(x, 16, cols), QStringLiteral("A= B=26-12-07 C= D=PO-8 E=ST-2 F=0 G= H= L=late \"trims\""));
    // Headings in row 14 and two order lines make 16 the last row.
    EXPECT_EQ(x.maxRow(), 16);
    EXPECT_FALSE(x.has(QStringLiteral("M15")));
}

} // namespace bookingcmyr_tests
