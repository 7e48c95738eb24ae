// The WARN booking form opened from the hub: a typed row saved back whole,
// the printed requisition, the customer's sheet read back, and the name a
// chosen file is saved under.
#include "tests/delivery/bookingformfixture.h"

#include "delivery/ibooking/Tfrmwarn_ibooking.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

namespace bookingwarn_tests {
using namespace kestotest;

class WarnBooking : public BookingFormTest {
protected:
    Tfrmwarn_ibooking* openWarn() { return w = openBooking(QStringLiteral("K-WN50"), frmwarn_ibooking); }
    Tfrmwarn_ibooking* w = nullptr;
};

// Typed texts keep their quotes, a typed date is stored, and the order
// columns go back unchanged.
TEST_F(WarnBooking, TypedRowIsSavedWhole)
{
    ASSERT_TRUE(openWarn());
    ASSERT_EQ(w->Query1->RecordCount(), 2);
    type(w->DBGridEh1, 0, "season", QStringLiteral("Spring 'A'"));
    type(w->DBGridEh1, 0, "acdt", QStringLiteral("20261201"));
    type(w->DBGridEh1, 1, "shpto", QStringLiteral("O'Hare"));
    fclick("BitBtn1");
    ClientDataSet q;
    q.OpenWith("select dseq, season, acdt, shpto, cstyle, qty, sqty, shpm from tbl_kesto_ibwarn order by dseq");
    QStringList got;
    for (q.First(); !q.Eof(); q.Next())
        got << QStringList{q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString(),
                           q.Fields(3)->AsString(), q.Fields(4)->AsString(), q.Fields(5)->AsString(),
                           q.Fields(6)->AsString(), q.Fields(7)->AsString()}
                   .join(QLatin1Char('|'));
    EXPECT_EQ(got.join(QLatin1Char('\n')),
              QStringLiteral("1|Spring 'A'|2026-12-01||ST-1|500|200|BOAT\n2|||O'Hare|ST-2|300|100|AIR"));
    // A second run of the procedure keeps what was typed.
    run("execute procedure sp_kesto_ibwarn(1)");
    EXPECT_EQ(value("select season from tbl_kesto_ibwarn where dseq = 1").toString(), QStringLiteral("Spring 'A'"));
}

// The submission date prints only once entered; a notice without rows prints nothing.
TEST_F(WarnBooking, PreviewPrintsTheRequisition)
{
    ASSERT_TRUE(openWarn());
    const QString first = preview();
    EXPECT_TRUE(first.contains(QStringLiteral("PRODUCTION SUMMARY & INSPECTION REQUISITION")));
    EXPECT_TRUE(first.contains(QStringLiteral("Division: 24")));
    EXPECT_TRUE(first.contains(QStringLiteral("PO-7"))) << qPrintable(first);
    EXPECT_TRUE(first.contains(QStringLiteral("PO-8")));
    QStringList submitted;
    for (const QString& l : pdftext::simpleLines(first))
        if (l.contains(QLatin1String("Date of submission:")))
            submitted << l;
    EXPECT_EQ(submitted, QStringList{QStringLiteral("Date of submission:")});
    EXPECT_TRUE(first.contains(QStringLiteral("Standard inspection requirement 800")));
    EXPECT_TRUE(first.contains(QStringLiteral("4) Factory must have complete garments for in-line inspection")));

    w->DateEdit1->setDate2(QDate(2026, 12, 3));
    EXPECT_TRUE(preview().contains(QStringLiteral("Date of submission: 2026-12-03")));

    run("delete from tbl_kesto_ibwarn");
    run("delete from tbl_kesto_rwo");
    w->Query1->Refresh();
    EXPECT_EQ(preview(), QString());
}

// Row 14 down from column A, dates as yy-MM-dd; an empty order quantity is an
// empty cell while an empty ship quantity is "0". A cancelled dialog writes nothing.
TEST_F(WarnBooking, ExportWritesTheCustomersCells)
{
    quantities << QStringLiteral("update tbl_kesto_rwo set qty = null, sqty = null where dseq = 2");
    ASSERT_TRUE(openWarn());
    type(w->DBGridEh1, 0, "acdt", QStringLiteral("20261201"));
    exportAs(std::nullopt);
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(MessageService::count(), 1);   // the dialog only

    exportAs(QStringLiteral("warn"));
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Completed!"));
    EXPECT_EQ(MessageService::records().first().filter, QStringLiteral("*.xls|*.xls|*.*|*.*"));
    const XlsxReadBack x = sheet(QStringLiteral("warn.xlsx"));
    EXPECT_EQ(x.text("A1"), QStringLiteral("PRODUCTION SUMMARY & INSPECTION REQUISITION"));
    EXPECT_EQ(x.text("A13"), QStringLiteral("Season"));
    EXPECT_EQ(x.text("AE13"), QStringLiteral("Top Sample Approval"));
    const QStringList cols = {"B", "C", "D", "E", "F", "G", "H"};
    EXPECT_EQ(rowCells(x, 14, cols), QStringLiteral("B=PO-7 C=ST-1 D=01 E=500 F=200 G=26-12-01 H=BOAT"));
    EXPECT_EQ(rowCells(x, 15, cols), QStringLiteral("B=PO-8 C=ST-2 D=02 E= F=0 G= H=AIR"));
    EXPECT_FALSE(x.has(QStringLiteral("E15")));
    EXPECT_EQ(x.style(QStringLiteral("B14")).numFormat, QStringLiteral("@"));
    EXPECT_EQ(x.maxRow(), 15);
}

TEST(BookingSheetName, XlsAnywhereKeepsTheName)
{
    const struct { const char* chosen; const char* saved; } cases[] = {
        {"/tmp/book", "/tmp/book.xlsx"},
        {"/tmp/book.xlsx", "/tmp/book.xlsx"},
        {"/tmp/book.xls", "/tmp/book.xlsx"},
        {"/tmp/Book.XLS", "/tmp/Book.xlsx"},
        {"/tmp/myxlsfile.txt", "/tmp/myxlsfile.txt"},
        {"/tmp/book.xls.bak", "/tmp/book.xls.bak"},
        {"/tmp/book.csv", "/tmp/book.csv.xlsx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BookingForm::sheetFileName(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.saved)) << c.chosen;
}

} // namespace bookingwarn_tests
