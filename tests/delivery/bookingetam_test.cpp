// The ZEZO booking form: a typed row saved with its times of day kept and
// an emptied inspection date written as today's, the printed advice, and
// the customer's cells with the date, version, week and notice read back.
#include "tests/delivery/bookingformfixture.h"

#include "delivery/ibooking/Tfrmetam_ibooking.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QLineEdit>

namespace bookingetam_tests {
using namespace kestotest;

// Tests the ZEZO form on booking rows that exist before it opens, so their stamps can be given
// times that a careless save would drop. openEtam() sets e and the inherited form pointer, and has
// to succeed before a test types, previews or exports. Grid row 0 is job W1 and grid row 1 is job
// W2.
class EtamBooking : public BookingFormTest {
protected:
    // The rows made, their ex-factory stamps given a time of day.
    void SetUp() override
    {
        // Has to run first: it empties the booking table and inserts the order lines that the
        // procedure turns into rows.
        BookingFormTest::SetUp();
        run("execute procedure sp_kesto_ibetam(1)");
        // Without a where clause both rows get 14:30; the notice itself holds the date alone.
        run("update tbl_kesto_ibetam set exfty = '2026-12-10 14:30'");
    }
    Tfrmetam_ibooking* openEtam() { return e = openBooking(QStringLiteral("K-ET50"), frmetam_ibooking); }
    Tfrmetam_ibooking* e = nullptr;
};

TEST_F(EtamBooking, TypedRowIsSavedKeepingTheTimes)
{
    // Gives W2 an inspection date, so that clearing it later is a real change from a value to
    // null.
    run("update tbl_kesto_ibetam set lstqc = '2026-12-08 09:15' where j2_job = 'W2'");
    ASSERT_TRUE(openEtam());
    ASSERT_EQ(e->Query1->RecordCount(), 2);
    type(e->DBGridEh1, 0, "remark", QStringLiteral("it's packed"));
    type(e->DBGridEh1, 0, "custpc", QStringLiteral("PC-1"));
    // Besides filling grp, this makes W2 the current row, which the Edit and Clear below then act
    // on.
    type(e->DBGridEh1, 1, "grp", QStringLiteral("G2"));
    // The inspection date emptied.
    e->Query1->Edit();
    e->Query1->FieldByName(QStringLiteral("lstqc"))->Clear();
    fclick("BitBtn1");
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // The cast shows the stamp with its time, so 14:30 lost on either row would fail. The emptied
    // date must come back as today at midnight, not as the old 09:15 value or null.
    const struct { const char* sql; QString expected; } cases[] = {
        {"select remark || '|' || custpc from tbl_kesto_ibetam where j2_job = 'W1'", "it's packed|PC-1"},
        {"select cast(exfty as varchar(30)) from tbl_kesto_ibetam where j2_job = 'W1'", "2026-12-10 14:30:00.0000"},
        {"select cast(exfty as varchar(30)) from tbl_kesto_ibetam where j2_job = 'W2'", "2026-12-10 14:30:00.0000"},
        {"select grp from tbl_kesto_ibetam where j2_job = 'W2'", "G2"},
        {"select cast(lstqc as varchar(30)) from tbl_kesto_ibetam where j2_job = 'W2'", today + " 00:00:00.0000"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(value(QString::fromLatin1(k.sql)).toString(), k.expected) << k.sql;
}

TEST_F(EtamBooking, PreviewPrintsTheAdvice)
{
    ASSERT_TRUE(openEtam());
    e->box.date->setDate2(QDate(2026, 12, 3));
    // A whole number is printed with one decimal: 2 becomes 2.0.
    e->box.version->setText(QStringLiteral("2"));
    const QString text = preview();
    EXPECT_TRUE(text.contains(QStringLiteral("ZEZO Inspection Advice"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("2026-12-03")));
    EXPECT_TRUE(text.contains(QStringLiteral("2.0")));
    EXPECT_TRUE(text.contains(QStringLiteral("K-ET50")));
    EXPECT_TRUE(text.contains(QStringLiteral("2026-12-10 14:30")));
    EXPECT_TRUE(text.contains(QStringLiteral("NAVY")));
    // With booking rows and order lines gone, the refreshed query has nothing to print. preview()
    // then finds no new PDF and returns an empty string, so this form prints no blank advice.
    run("delete from tbl_kesto_ibetam");
    run("delete from tbl_kesto_rwo");
    e->Query1->Refresh();
    EXPECT_EQ(preview(), QString());
}

TEST_F(EtamBooking, ExportWritesTheCustomersCells)
{
    ASSERT_TRUE(openEtam());
    e->box.date->setDate2(QDate(2026, 12, 3));
    e->box.version->setText(QStringLiteral("1.5"));
    // Grid row 1 lands in sheet row 15, as the data starts at row 14.
    type(e->DBGridEh1, 1, "remark", QStringLiteral("rush"));
    exportAs(QStringLiteral("zezo.xlsx"));
    const XlsxReadBack x = sheet(QStringLiteral("zezo.xlsx"));
    const struct { const char* ref; QString text; } header[] = {
        {"H8", QStringLiteral("Date 日期: 2026/12/03")},
        {"K8", QStringLiteral("Version: 1.5")},
        {"H10", QStringLiteral("Week: 50")},
        {"K10", QStringLiteral("Kesto No: K-ET50")},
    };
    for (const auto& h : header)
        EXPECT_EQ(x.text(QString::fromLatin1(h.ref)), h.text) << h.ref;
    const QStringList cols = {"B", "G", "H", "I", "J", "K", "L"};
    EXPECT_EQ(rowCells(x, 14, cols), QStringLiteral("B=CUS1P1 G=NAVY H=01 I=200 J= K=26/12/10, 14.30 L="));
    // The saved row's empty inspection date became today's.
    EXPECT_EQ(rowCells(x, 15, cols), QStringLiteral("B=CUS1P1 G=RED H=02 I=100 J=%1 K=26/12/10, 14.30 L=rush")
                                         .arg(QDate::currentDate().toString(QStringLiteral("yy/MM/dd, 00.00"))));
    EXPECT_EQ(x.maxRow(), 15);
}

} // namespace bookingetam_tests
