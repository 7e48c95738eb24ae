// The Stirling form on the RAZI table: a typed row saved (a shaded quantity
// typed stays in the grid only), the printed advice, and the RAZI workbook
// read back with its header cells, data cells and their edges.
#include "tests/delivery/bookingformfixture.h"

#include "delivery/ibooking/Tfrmstirling_qcbooking.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QLineEdit>

namespace bookingtama_tests {
using namespace kestotest;

// Tests the Stirling form over rows of the RAZI table, prepared in SetUp() with times of day on
// both stamps. openTama() sets t and the inherited form pointer, so it precedes typing, preview
// and export. The fixture's lines differ in customer PO and colour, so here RAZI holds two rows:
// PO-7 on grid row 0 and PO-8 on grid row 1.
class TamaBooking : public BookingFormTest {
protected:
    void SetUp() override
    {
        // The base has to clear the table and insert the order lines before the procedure can
        // build rows from them.
        BookingFormTest::SetUp();
        run("execute procedure sp_kesto_ibtama(1)");
        run("update tbl_kesto_ibtama set exfty = '2026-12-10 14:30', lstqc = '2026-12-09 10:05'");
    }
    Tfrmstirling_qcbooking* openTama() { return t = openBooking(QStringLiteral("K-TM50"), frmstirling_qcbooking); }
    Tfrmstirling_qcbooking* t = nullptr;
};

TEST_F(TamaBooking, TypedRowIsSavedShadedColumnsAreNot)
{
    ASSERT_TRUE(openTama());
    // Later steps address the grid by row number, so the test stops here if the rows are not the
    // two expected.
    ASSERT_EQ(t->Query1->RecordCount(), 2);
    type(t->DBGridEh1, 0, "range", QStringLiteral("Men's Tops"));
    // The grid accepts 999, but the save must leave this column out: the dataset is checked for
    // 999 and the table for 500.
    type(t->DBGridEh1, 0, "pqty", QStringLiteral("999"));
    type(t->DBGridEh1, 0, "pline", QStringLiteral("L3"));
    type(t->DBGridEh1, 0, "dt01", QStringLiteral("20261206"));
    fclick("BitBtn1");
    EXPECT_EQ(t->Query1->FieldByName(QStringLiteral("pqty"))->AsInteger(), 999);
    // The first query joins three typed columns, and a null in one of them would make the whole
    // result null. The stamps were not typed on and must keep 14:30 and 10:05, and PO-8 must still
    // have a null range.
    const struct { const char* sql; const char* expected; } cases[] = {
        {"select range || '|' || pline || '|' || dt01 from tbl_kesto_ibtama where custpo = 'PO-7'",
         "Men's Tops|L3|2026-12-06"},
        {"select pqty from tbl_kesto_ibtama where custpo = 'PO-7'", "500"},
        {"select cast(exfty as varchar(30)) || '|' || cast(lstqc as varchar(30)) from tbl_kesto_ibtama "
         "where custpo = 'PO-7'",
         "2026-12-10 14:30:00.0000|2026-12-09 10:05:00.0000"},
        {"select coalesce(range, '-') from tbl_kesto_ibtama where custpo = 'PO-8'", "-"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(value(QString::fromLatin1(k.sql)).toString(), QString::fromLatin1(k.expected)) << k.sql;
}

TEST_F(TamaBooking, PreviewPrintsTheAdvice)
{
    ASSERT_TRUE(openTama());
    t->box.date->setDate2(QDate(2026, 12, 3));
    t->box.version->setText(QStringLiteral("1"));
    const QString text = preview();
    EXPECT_TRUE(text.contains(QStringLiteral("Inspection Advice"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("2026/12/03")));
    EXPECT_TRUE(text.contains(QStringLiteral("Version: 1.0")));
    // The single blanks match because preview() takes the lines with their runs of blanks made
    // one.
    EXPECT_TRUE(text.contains(QStringLiteral("Week : 50 Kesto : K-TM50")));
    EXPECT_TRUE(text.contains(QStringLiteral("26/12/10, 14.30")));
    EXPECT_TRUE(text.contains(QStringLiteral("PO-8")));
}

// Header cells L8, Q8, L10, Q10; rows from 14 in columns B to U, every cell
// size 9 with black edges: thin right and bottom, medium left on B, medium
// right on T and U.
TEST_F(TamaBooking, ExportWritesTheRaziWorkbook)
{
    ASSERT_TRUE(openTama());
    t->box.date->setDate2(QDate(2026, 12, 3));
    t->box.version->setText(QStringLiteral("2.5"));
    // Grid row 1 goes to sheet row 15, where the quoted text is expected in T.
    type(t->DBGridEh1, 1, "remark", QStringLiteral("wash 'B'"));
    exportAs(QStringLiteral("razi"));
    // The export was given the bare name razi; the xlsx extension is added to it.
    const XlsxReadBack x = sheet(QStringLiteral("razi.xlsx"));
    const struct { const char* ref; QString text; } header[] = {
        {"L8", QStringLiteral("Date 日期: 2026/12/03")},
        {"Q8", QStringLiteral("Version: 2.5")},
        {"L10", QStringLiteral("Week: 50")},
        {"Q10", QStringLiteral("Kesto No: K-TM50")},
    };
    for (const auto& h : header)
        EXPECT_EQ(x.text(QString::fromLatin1(h.ref)), h.text) << h.ref;
    const QStringList cols = {"B", "C", "D", "H", "I", "J", "K", "L", "M", "N", "O", "Q", "R", "T", "U"};
    EXPECT_EQ(rowCells(x, 14, cols), QStringLiteral("B=CUS1P1 C=PO-7 D=ST-1 H=01 I=500 J=0 K=200 L=0 M=200 N=300 O= "
                                                    "Q=26/12/10, 14.30 R=26/12/09, 10.05 T= U="));
    EXPECT_EQ(rowCells(x, 15, cols), QStringLiteral("B=CUS1P1 C=PO-8 D=ST-2 H=02 I=300 J=0 K=100 L=0 M=100 N=200 O= "
                                                    "Q=26/12/10, 14.30 R=26/12/09, 10.05 T=wash 'B' U="));
    EXPECT_EQ(x.maxRow(), 15);
    const QString thin = QStringLiteral("thin/FF000000"), medium = QStringLiteral("medium/FF000000");
    // Each text lists the edges a cell has, and the comparison is exact, so an extra top or left
    // edge fails as well as a missing one. The cells cover the left end, the middle and the two
    // right-hand columns over both data rows.
    const struct { const char* ref; QString edges; } styled[] = {
        {"B14", "left:" + medium + " right:" + thin + " bottom:" + thin},
        {"C14", "right:" + thin + " bottom:" + thin},
        {"S15", "right:" + thin + " bottom:" + thin},
        {"T14", "right:" + medium + " bottom:" + thin},
        {"U15", "right:" + medium + " bottom:" + thin},
        {"O14", "right:" + thin + " bottom:" + thin},
    };
    for (const auto& s : styled) {
        const XlsxReadStyle st = x.style(QString::fromLatin1(s.ref));
        EXPECT_EQ(st.edges, s.edges) << s.ref;
        EXPECT_EQ(st.fontSize, 9) << s.ref;
    }
    // The edges belong to the data rows; a header cell must be left without them.
    EXPECT_EQ(x.style(QStringLiteral("L8")).edges, QString());
}

} // namespace bookingtama_tests
