// The Contact List and Size Ratio pages and the side windows of the profile.
#include "tests/customer/customer_fixture.h"

#include "masterdata/customer/Tfrmcust_budge.h"
#include "masterdata/customer/Tfrmcust_matindex.h"
#include "masterdata/customer/Tfrmcust_qtyratio.h"
#include "masterdata/customer/Tfrmprojeff_cust.h"
#include "masterdata/customer/Tfrmshv_cust.h"
#include "tests/common/xlsxreader.h"

#include <QDate>
#include <QLabel>

namespace contacts_tests {
// Drives the customer form and its side windows through their own buttons and grids, then compares
// the open datasets with what SQL finds in the tables. Side windows are reached through global
// pointers such as frmcust_qtyratio, which a test asserts after the click that should open the
// window. Where a window depends on a profile row, openOnRow makes that row current in Query2
// first. Answers for dialogs are queued in MessageService before the press that raises them.
class ContactsTest : public CustomerTest {
protected:
    // Opens the form on one customer's cycle-time row.
    Tfrmcustomer* openOnRow(int seq)
    {
        Tfrmcustomer* f = openForm();
        formCtl<RadioGroup>(f, "xh1")->setItemIndex(0);
        settle();
        // EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns a pointer. A missing seq marks the test failed, but the test still runs on with
        // whatever row is current.
        EXPECT_TRUE(f->Query2->Locate("seq", seq));
        return f;
    }
    // Finds the button by object name on whichever window is passed, so it serves the main form
    // and the side windows alike. click() runs the handler before it returns; settle() then works
    // off posted events and deferred deletes, so a check may follow directly.
    static void press(QWidget* form, const char* name)
    {
        formCtl<QPushButton>(form, name)->click();
        settle();
    }
    static DataGrid* grid(QWidget* form, const char* name = "DBGridEh1") { return formCtl<DataGrid>(form, name); }
};
} // namespace contacts_tests
using namespace gridinput;
using namespace contacts_tests;

// The two saves treat untouched text fields differently: the insert stores a single blank, the
// later update stores empty text. crtdt stays null through both.
TEST_F(ContactsTest, AContactSavedTwiceHoldsBlanksThenEmptyText)
{
    Tfrmcustomer* f = openForm();
    formCtl<QTabWidget>(f, "PageControl1")->setCurrentIndex(1);
    settle();
    ASSERT_TRUE(f->qry_details->Active());
    EXPECT_EQ(f->qry_details->RecordCount(), 5);
    press(f, "BitBtn19");
    ASSERT_EQ(f->qry_details->State(), DataSetState::Insert);
    // Five contacts are listed, so the new one gets key 6; every query below relies on that
    // number.
    EXPECT_EQ(f->qry_details->FieldByName("seq")->AsInteger(), 6);
    DataGrid* g = grid(f, "cxGrid1");
    ASSERT_TRUE(setCell(g, "grp", "A"));
    press(f, "BitBtn16");
    QVariantMap r = row("select * from cust_detail where seq=6");
    // row() returns an empty map when nothing matches, and the null check on crtdt would pass on
    // that too. This comparison proves that the record was written.
    EXPECT_EQ(r.value("grp").toString(), "A");
    EXPECT_EQ(r.value("sales").toString(), " ");
    EXPECT_EQ(r.value("addr2").toString(), " ");
    EXPECT_TRUE(r.value("crtdt").isNull());

    ASSERT_TRUE(f->qry_details->Locate("seq", 6));
    // The apostrophe checks that a quote in the data survives the update. setCell writes to the
    // current row, hence the Locate just before it.
    ASSERT_TRUE(setCell(g, "cont1", "Ann O'Neil"));
    press(f, "BitBtn16");
    r = row("select * from cust_detail where seq=6");
    EXPECT_EQ(r.value("cont1").toString(), "Ann O'Neil");
    // Only cont1 was edited, yet sales goes from " " to "": the update rewrites untouched fields
    // as well.
    EXPECT_EQ(r.value("sales").toString(), "");
    EXPECT_TRUE(r.value("crtdt").isNull());

    // Delete asks; Cancel keeps the row.
    MessageService::pushAnswer(mrCancel);
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    press(f, "BitBtn20");
    EXPECT_EQ(scalar("select count(*) from cust_detail where seq=6").toInt(), 1);
    MessageService::pushAnswer(mrOk);
    press(f, "BitBtn20");
    EXPECT_EQ(scalar("select count(*) from cust_detail where seq=6").toInt(), 0);
}

TEST_F(ContactsTest, ExcelWritesTheContactGrid)
{
    Tfrmcustomer* f = openForm();
    formCtl<QTabWidget>(f, "PageControl1")->setCurrentIndex(1);
    settle();
    // The name is given with .xls on purpose; the workbook is expected beside it as contacts.xlsx.
    const QString file = pdfDir.path() + "/contacts.xls";
    MessageService::pushText(file);
    press(f, "BitBtn18");
    EXPECT_EQ(MessageService::last().kind, MessageRecord::SaveFile);
    EXPECT_EQ(MessageService::last().filter, "*.xlsx|*.xlsx");   // a workbook is named .xlsx
    XlsxReadBack x;
    ASSERT_TRUE(x.load(pdfDir.path() + "/contacts.xlsx"));
    // Texts are gathered without their cell references, so the check does not depend on where the
    // grid's columns land in the sheet.
    QStringList texts;
    for (const XlsxReadCell& c : x.cells)
        texts << c.text;
    EXPECT_TRUE(texts.contains("Sean O'Brien"));
    EXPECT_TRUE(texts.contains("Sales Manager"));
    // Cancelled: nothing is written and nothing is said.
    QFile::remove(pdfDir.path() + "/contacts.xlsx");
    MessageService::clear();
    // A null text stands for a cancelled dialog. With the log cleared beforehand, the single
    // record counted below is the save dialog itself, so no further message followed it.
    MessageService::pushText(std::nullopt);
    press(f, "BitBtn18");
    EXPECT_FALSE(QFile::exists(pdfDir.path() + "/contacts.xlsx"));
    EXPECT_EQ(MessageService::count(), 1);
}

TEST_F(ContactsTest, SizeRatiosListEveryCustomerThenOne)
{
    Tfrmcustomer* f = openForm();
    formCtl<QTabWidget>(f, "PageControl1")->setCurrentIndex(2);
    settle();
    EXPECT_EQ(f->Query1->RecordCount(), 7);
    auto* box = formCtl<QComboBox>(f, "ComboBox1");
    // findText gives -1 for a missing entry and 0 for the first one, hence the comparison with >=
    // 0.
    EXPECT_EQ(box->findText("RAZI") >= 0, true);
    // The name is typed key by key, so the filter passes through R, RA and RAZ; only the settled
    // list is checked.
    QTest::keyClicks(box, "RAZI");
    settle();
    EXPECT_EQ(f->Query1->RecordCount(), 3);
    EXPECT_TRUE(grid(f)->isReadOnly());
}

TEST_F(ContactsTest, BookingRatiosTakeTheProjectCodeAndConsecutiveKeys)
{
    Tfrmcustomer* f = openOnRow(1);
    f->BitBtn14Click();
    settle();
    ASSERT_TRUE(frmcust_qtyratio);
    Tfrmcust_qtyratio* w = frmcust_qtyratio;
    EXPECT_EQ(w->Query1->RecordCount(), 2);
    EXPECT_EQ(formCtl<QLabel>(w, "Label2")->text(), "DADU");
    const QStringList years = grid(w)->column("yr").pickList();
    EXPECT_EQ(years.first(), "2014");
    // The last year offered is taken from the clock, so the expectation moves on with the
    // calendar.
    EXPECT_EQ(years.last(), QString::number(QDate::currentDate().year() + 1));
    press(w, "BitBtn1");
    // Two rows are listed but the new key is 4, so keys are not counted from the rows shown for
    // this customer.
    EXPECT_EQ(w->Query1->FieldByName("seq")->AsInteger(), 4);
    EXPECT_EQ(w->Query1->FieldByName("cust")->AsString(), "DADU");
    setCell(grid(w), "yr", 2026);
    setCell(grid(w), "m1", 3);
    setCell(grid(w), "w2", 55.5);
    press(w, "BitBtn1");   // the first is posted and written, a second one starts
    EXPECT_EQ(w->Query1->FieldByName("seq")->AsInteger(), 5);
    // Saves the second row too, although nothing was typed into it; the count for seq 5 below
    // checks that.
    press(w, "BitBtn3");
    QVariantMap r = row("select * from cust_exfty_qtyratio where seq=4");
    EXPECT_EQ(r.value("tplant").toString(), "SL");
    EXPECT_EQ(r.value("cust").toString(), "DADU");
    EXPECT_EQ(r.value("m1").toInt(), 3);
    EXPECT_DOUBLE_EQ(r.value("w2").toDouble(), 55.5);
    EXPECT_DOUBLE_EQ(r.value("w6").toDouble(), 0);
    EXPECT_EQ(scalar("select count(*) from cust_exfty_qtyratio where seq=5").toInt(), 1);
    // An update goes through the update text.
    ASSERT_TRUE(w->Query1->Locate("seq", 4));
    setCell(grid(w), "w1", 12.25);
    press(w, "BitBtn3");
    EXPECT_DOUBLE_EQ(scalar("select w1 from cust_exfty_qtyratio where seq=4").toDouble(), 12.25);
}

TEST_F(ContactsTest, BufferIndexRowIsMadeAndTitledForTheCurrentYear)
{
    Tfrmcustomer* f = openOnRow(5);   // CRTE at KB: no index yet
    press(f, "BitBtn13");
    ASSERT_TRUE(frmcust_matindex);
    Tfrmcust_matindex* w = frmcust_matindex;
    // The customer had no index row, so opening the window must have made this one.
    ASSERT_EQ(w->Query1->RecordCount(), 1);
    const int y = QDate::currentDate().year();
    // Column numbers start at 0. In 2026, column 2 reads "Year 2023 and before", column 3 "Year
    // 2024" and column 5 "Year 2026".
    EXPECT_EQ(grid(w)->column(2).title(), QString("Year %1 and before").arg(y - 3));
    EXPECT_EQ(grid(w)->column(3).title(), QString("Year %1").arg(y - 2));
    EXPECT_EQ(grid(w)->column(5).title(), QString("Year %1").arg(y));
    EXPECT_TRUE(grid(w)->column("TPLANT").readOnly());
    setCell(grid(w), "STD1", 1.25);
    press(w, "BitBtn1");
    EXPECT_DOUBLE_EQ(scalar("select std1 from cust_mat_index where tplant='KB' and cust='CRTE'").toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(scalar("select std4 from cust_mat_index where tplant='KB' and cust='CRTE'").toDouble(), 0);
}

TEST_F(ContactsTest, LogisticBudgetRowsAndYearsOfTheCycle)
{
    Tfrmcustomer* f = openOnRow(4);   // LEGD at SL: no budget yet
    press(f, "BitBtn9");
    ASSERT_TRUE(frmcust_budge);
    Tfrmcust_budge* w = frmcust_budge;
    // Nothing was budgeted for this customer, so the window itself makes one row per product, each
    // with OCEAN as its default.
    ASSERT_EQ(w->Query1->RecordCount(), 3);
    QStringList prods;
    for (w->Query1->First(); !w->Query1->Eof(); w->Query1->Next()) {
        prods << w->Query1->FieldByName("prod")->AsString();
        EXPECT_EQ(w->Query1->FieldByName("defshpm")->AsString(), "OCEAN");
    }
    EXPECT_EQ(prods, (QStringList{"B", "K", "U"}));
    // A year keeps its column: y(k+1) is the year Y of the last four with (Y - 2020) mod 4 = k.
    const int cy = QDate::currentDate().year();
    // Worked for 2026: the last four years are 2023 to 2026, and 2024 gives (2024 - 2020) mod 4 =
    // 0, so it sits in y1. 2025 is in y2, 2026 in y3 and 2023 in y4.
    for (int n = 1; n <= 4; ++n) {
        const int year = scalar(QString("select y%1 from cust_logistic_budge").arg(n)).toInt();
        EXPECT_GE(year, cy - 3);
        EXPECT_LE(year, cy);
        // In C++ the remainder takes the sign of the dividend: 2019 gives -1, and adding 4 before
        // the second modulo turns it into 3.
        EXPECT_EQ(((year - 2020) % 4 + 4) % 4, n - 1) << year;
        // Each year owns two neighbouring grid columns: 4 and 5 for n = 1, up to 10 and 11 for n =
        // 4.
        EXPECT_EQ(grid(w)->column(2 + 2 * n).title(), QString("Budgeted Logistic Cost|%1| ").arg(year));
        EXPECT_EQ(grid(w)->column(3 + 2 * n).title(), QString("Budgeted Logistic Cost|%1|Extra Inland Cost").arg(year));
    }
    // The year queries above have no where clause, so they depend on this table holding a single
    // row. The amounts are in another table, cust_logistic_budget.
    EXPECT_EQ(scalar("select count(*) from cust_logistic_budge").toInt(), 1);
    ASSERT_TRUE(w->Query1->Locate("prod", "K"));
    setCell(grid(w), "DEFSHPM", "AIR CC");
    setCell(grid(w), "BUDGE2", 0.5);
    press(w, "BitBtn1");
    const QVariantMap r = row("select * from cust_logistic_budget where tplant='SL' and cust='LEGD' and prod='K'");
    EXPECT_EQ(r.value("defshpm").toString(), "AIR CC");
    EXPECT_DOUBLE_EQ(r.value("budge2").toDouble(), 0.5);
}

TEST_F(ContactsTest, ProjectedEfficiencyByFactoryAndCustomer)
{
    Tfrmcustomer* f = openForm();
    formCtl<QTabWidget>(f, "PageControl1")->setCurrentIndex(2);
    settle();
    press(f, "BitBtn11");
    ASSERT_TRUE(frmprojeff_cust);
    // The pointer is kept across the later presses, so the test needs the button to reload this
    // same window instead of replacing it.
    Tfrmprojeff_cust* w = frmprojeff_cust;
    EXPECT_EQ(w->Query1->RecordCount(), 3);   // every customer of SL
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("DADU");
    press(f, "BitBtn11");
    ASSERT_EQ(w->Query1->RecordCount(), 2);
    ASSERT_TRUE(w->Query1->Locate("flag6", "B2"));
    const int row0 = w->Query1->currentRow();
    EXPECT_EQ(grid(w)->cellText(row0, grid(w)->column("lb63").index()).trimmed(), "");   // 0 shows blank
    EXPECT_TRUE(grid(w)->column("flag6").readOnly());
    setCell(grid(w), "lb63", 91.5);
    press(w, "BitBtn1");
    EXPECT_DOUBLE_EQ(scalar("select lb63 from cust_projeff where tplant='SL' and cusn40='DADU' and flag6='B2'").toDouble(), 91.5);
    formCtl<QComboBox>(f, "ComboBox6")->setEditText("KBT");
    // Clearing the customer makes the factory the only one of these two boxes still filled, as in
    // the first press.
    formCtl<QComboBox>(f, "ComboBox1")->setEditText(QString());
    press(f, "BitBtn11");
    EXPECT_EQ(w->Query1->RecordCount(), 1);
}

TEST_F(ContactsTest, ProjectedShvRowIsTaggedWithTheProfileRow)
{
    Tfrmcustomer* f = openOnRow(1);
    press(f, "BitBtn7");
    ASSERT_TRUE(frmshv_cust);
    Tfrmshv_cust* w = frmshv_cust;
    EXPECT_EQ(w->Query1->RecordCount(), 2);
    EXPECT_EQ(formCtl<QLabel>(w, "DBText1")->text(), "DADU");
    EXPECT_EQ(formCtl<QLabel>(w, "DBText3")->text(), "Dadu Basics");
    EXPECT_EQ(grid(w)->column("FLAG6").pickList().size(), 27);
    press(w, "BitBtn1");
    ASSERT_EQ(w->Query1->State(), DataSetState::Insert);
    // Again two rows are listed and the key is 4, so it does not follow from the visible rows.
    EXPECT_EQ(w->Query1->FieldByName("seq")->AsInteger(), 4);
    EXPECT_EQ(w->Query1->FieldByName("flag6")->AsString(), "B1");
    setCell(grid(w), "FLAG6", "K3");
    setCell(grid(w), "SHV", 0.2375);
    press(w, "BitBtn3");
    QVariantMap r = row("select * from cust_exfty_shv where seq=4");
    // cust, lst2, lst2d and tplant were never typed in this window; they come from the profile row
    // that was current when it opened.
    EXPECT_EQ(r.value("cust").toString(), "DADU");
    EXPECT_EQ(r.value("lst2").toString(), "DA01");
    EXPECT_EQ(r.value("lst2d").toString(), "Dadu Basics");
    EXPECT_EQ(r.value("tplant").toString(), "SL");
    EXPECT_EQ(r.value("flag6").toString(), "K3");
    EXPECT_DOUBLE_EQ(r.value("shv").toDouble(), 0.2375);
    // An existing row: only category and SHV change.
    ASSERT_TRUE(w->Query1->Locate("seq", 4));
    // An invalid QVariant clears the cell; the cleared SHV reads back as 0 and the customer tag
    // must survive the update.
    setCell(grid(w), "SHV", QVariant());
    press(w, "BitBtn3");
    r = row("select * from cust_exfty_shv where seq=4");
    EXPECT_DOUBLE_EQ(r.value("shv").toDouble(), 0);
    EXPECT_EQ(r.value("cust").toString(), "DADU");
    MessageService::pushAnswer(mrOk);
    press(w, "BitBtn2");
    EXPECT_EQ(scalar("select count(*) from cust_exfty_shv where seq=4").toInt(), 0);
}
