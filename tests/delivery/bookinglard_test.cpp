// The ZORO booking form: its two pages by ship mode, a typed row saved, the
// printed booking with its remarks cell, and the sheet holding both ship
// modes whichever page is open.
#include "tests/delivery/bookingformfixture.h"

#include "delivery/ibooking/Tfrmlard_ibooking.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"

#include <QCheckBox>
#include <QTabBar>

namespace bookinglard_tests {
using namespace kestotest;

class LardBooking : public BookingFormTest {
protected:
    void SetUp() override
    {
        BookingFormTest::SetUp();
        // A third line on no manifest (no ship mode) and without a work order.
        run("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, qty, sqty, cstyle, custpo, cname) values "
            "(1, 3, 'CUS2P1', '', 'R3', '03', 40, 40, 'ST-3', 'PO-9', 'TEAL')");
    }
    Tfrmlard_ibooking* openLard() { return z = openBooking(QStringLiteral("K-LA50"), frmlard_ibooking); }
    void page(int i)
    {
        QApplication::setActiveWindow(z);
        QTabBar* bar = z->PageControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        UiTestUtil::flushEvents();
    }
    QString dnos()
    {
        QStringList out;
        for (z->Query1->First(); !z->Query1->Eof(); z->Query1->Next())
            out << z->Query1->FieldByName(QStringLiteral("dno"))->AsString();
        z->Query1->First();
        return out.join(QLatin1Char(' '));
    }
    Tfrmlard_ibooking* z = nullptr;
};

// The hub opens "By Air" without touching the boxes; clicking a page reloads
// its rows and sets the ship-mode boxes.
TEST_F(LardBooking, PagesByShipMode)
{
    ASSERT_TRUE(openLard());
    EXPECT_EQ(z->PageControl1->currentIndex(), 0);
    EXPECT_EQ(dnos(), QStringLiteral("2 3"));
    EXPECT_FALSE(z->schk1->isChecked());
    EXPECT_FALSE(z->schk2->isChecked());
    const struct { int page; const char* rows; bool air; bool sea; } cases[] = {
        {1, "1", false, true},
        {0, "2 3", true, false},
    };
    for (const auto& k : cases) {
        page(k.page);
        EXPECT_EQ(dnos(), QString::fromLatin1(k.rows)) << k.page;
        EXPECT_EQ(z->schk1->isChecked(), k.air);
        EXPECT_EQ(z->schk2->isChecked(), k.sea);
    }
}

TEST_F(LardBooking, TypedRowIsSaved)
{
    ASSERT_TRUE(openLard());
    type(z->DBGridEh1, 0, "season", QStringLiteral("FW'26"));
    type(z->DBGridEh1, 0, "findt", QStringLiteral("20261208"));
    page(1);
    type(z->DBGridEh2, 0, "clinet", QStringLiteral("Brand O'Neil"));
    fclick("BitBtn1");
    const struct { const char* sql; const char* expected; } cases[] = {
        {"select season || '|' || findt from tbl_kesto_iblard where dseq = 2", "FW'26|2026-12-08"},
        {"select clinet from tbl_kesto_iblard where dseq = 1", "Brand O'Neil"},
        {"select coalesce(season, '-') || qty from tbl_kesto_iblard where dseq = 3", "-40"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(value(QString::fromLatin1(k.sql)).toString(), QString::fromLatin1(k.expected)) << k.sql;
}

// One page's rows print, with their total and the project (and work order) as remarks.
TEST_F(LardBooking, PreviewPrintsThePagesRows)
{
    ASSERT_TRUE(openLard());
    z->box.date->setDate2(QDate(2026, 12, 4));
    const QString text = preview();
    EXPECT_TRUE(text.contains(QStringLiteral("INSPECTION BOOKING FORM ( Softline)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Date: 2026-12-04")));
    EXPECT_TRUE(text.contains(QStringLiteral("CUS1P1/W2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Total = 340")));
    EXPECT_FALSE(text.contains(QStringLiteral("PO-7")));
    EXPECT_FALSE(text.contains(QStringLiteral("CUS2P1/"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("CUS2P1")));
    // An empty page still prints the form.
    run("delete from tbl_kesto_iblard");
    z->Query1->Refresh();
    EXPECT_TRUE(preview().contains(QStringLiteral("Total = 0")));
}

// Both ship modes in dseq order, the notice's ex-factory date in B11 and its
// number in I12.
TEST_F(LardBooking, ExportHoldsBothShipModes)
{
    ASSERT_TRUE(openLard());
    type(z->DBGridEh1, 0, "rfindt", QStringLiteral("20261209"));
    exportAs(QStringLiteral("zoro"));
    const XlsxReadBack x = sheet(QStringLiteral("zoro.xlsx"));
    EXPECT_EQ(x.text("B11"), DateToStr(QDate(2026, 12, 10)));
    EXPECT_EQ(x.text("I12"), QStringLiteral("Kesto#: K-LA50"));
    const QStringList cols = {"A", "D", "E", "F", "I", "K"};
    EXPECT_EQ(rowCells(x, 15, cols), QStringLiteral("A=1 D=ST-1 E=PO-7 F=500 I= K=CUS1P1/W1"));
    EXPECT_EQ(rowCells(x, 16, cols), QStringLiteral("A=2 D=ST-2 E=PO-8 F=300 I=2026-12-09 K=CUS1P1/W2"));
    EXPECT_EQ(rowCells(x, 17, cols), QStringLiteral("A=3 D=ST-3 E=PO-9 F=40 I= K=CUS2P1"));
    EXPECT_EQ(x.maxRow(), 17);
    // Exporting again starts from a clean sheet.
    run("delete from tbl_kesto_iblard where dseq = 3");
    exportAs(QStringLiteral("zoro"));
    EXPECT_EQ(sheet(QStringLiteral("zoro.xlsx")).maxRow(), 16);
}

} // namespace bookinglard_tests
