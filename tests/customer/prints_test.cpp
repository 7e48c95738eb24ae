// The two cycle-time prints, read back from their PDF text.
#include "tests/customer/customer_fixture.h"

#include "masterdata/customer/Tfrmcustct.h"

#include <QCheckBox>

namespace prints_tests {
// The prints are redirected to PDF files, and the tests judge them by the number of files, their
// order and the text inside.
class PrintsTest : public CustomerTest {
protected:
    // The dialog is opened from the profile form, so the filter and current row set there
    // beforehand decide what gets printed.
    Tfrmcustct* dialog(Tfrmcustomer* f)
    {
        formCtl<QPushButton>(f, "BitBtn4")->click();
        settle();
        EXPECT_TRUE(frmcustct);
        return frmcustct;
    }
    // Sets both boxes explicitly, so a test does not depend on how the dialog starts or on an
    // earlier tick.
    static void tick(Tfrmcustct* d, bool profile, bool total)
    {
        formCtl<QCheckBox>(d, "chk1")->setChecked(profile);
        formCtl<QCheckBox>(d, "chk2")->setChecked(total);
    }
    // Files add up from one print to the next until clearRedirectedFiles is called, so a second
    // count within a test needs that call first.
    QStringList pdfs() const { return Report::redirectedFiles(); }
    // Line breaks and repeated blanks become single blanks, so a phrase is found even where the
    // PDF text wraps it.
    static QString text(const QString& pdf) { return pdftext::text(pdf).simplified(); }
};
} // namespace prints_tests
using namespace gridinput;
using namespace prints_tests;

TEST_F(PrintsTest, TotalCycleTimeByDivision)
{
    // Division A has two rows here. Zeroing ordday on one of them makes the print show both forms
    // of the value, "N/A" for 0 and "3.0" for the row left alone.
    exec("update cust_exfty set ordday=0 where seq=1");
    Tfrmcustomer* f = openForm();
    filter(f, "ComboBox4", "A");
    ASSERT_EQ(f->Query2->RecordCount(), 2);
    Tfrmcustct* d = dialog(f);
    tick(d, false, true);
    formCtl<QPushButton>(d, "BitBtn1")->click();
    settle();
    ASSERT_EQ(pdfs().size(), 1);
    const QString t = text(pdfs().last());
    EXPECT_TRUE(t.contains("Customer Profile - Total Cycle Time of Order Processing and Operation Control"));
    EXPECT_TRUE(t.contains("- Division A / Status: Active"));
    EXPECT_TRUE(t.contains("N/A"));                  // ordday 0 of the SL row
    EXPECT_TRUE(t.contains("3.0"));                  // ordday of the KB row
    EXPECT_TRUE(t.contains("Dadu Sport"));
    EXPECT_TRUE(t.contains("Sample approval by the buyer's office in Hong Kong."));
    EXPECT_FALSE(t.contains("Lab dips need two rounds"));   // another division's customer
    EXPECT_TRUE(t.contains("Notepad: -"));
    EXPECT_TRUE(t.contains("* Total CT (Calendar days) = 1a + 2b/3b + 4a + 6b"));
    // Without a customer filter the customer values are left out, their captions print.
    EXPECT_TRUE(t.contains("Acceptable overship%"));
    EXPECT_FALSE(t.contains("Dadu Retail"));
}

TEST_F(PrintsTest, BothPrintsForACustomerWithTheCurrentRowsDivision)
{
    // The customer's two rows now lie in different divisions. That tells the two prints apart: the
    // profile is headed by division A of the first row, the total by division C of the current
    // row.
    exec("update cust_exfty set grp='C' where seq=2");
    Tfrmcustomer* f = openForm();
    filter(f, "ComboBox7", "Dadu Apparel");
    ASSERT_EQ(f->Query2->RecordCount(), 2);
    ASSERT_TRUE(f->Query2->Locate("seq", 2));   // the list stands on the division C row
    Tfrmcustct* d = dialog(f);
    tick(d, true, true);
    // The answer is queued before the click because the question comes up while the click is being
    // handled.
    MessageService::pushAnswer(mrOk);
    formCtl<QPushButton>(d, "BitBtn1")->click();
    settle();
    EXPECT_EQ(MessageService::last().text, "Continue?");
    // The files follow the print order, profile first and total second, with "Continue?" asked
    // between them.
    ASSERT_EQ(pdfs().size(), 2);
    const QString profile = text(pdfs().at(0));
    EXPECT_TRUE(profile.contains("Customer Profile - Cycle Time"));
    EXPECT_TRUE(profile.contains("- Division A / Status: Active"));   // the first selected row
    EXPECT_TRUE(profile.contains("Dadu Apparel"));
    EXPECT_TRUE(profile.contains("Dadu Retail"));                     // the customer line
    EXPECT_TRUE(profile.contains("L/C 60 days"));
    const QString total = text(pdfs().at(1));
    EXPECT_TRUE(total.contains("- Division C / Status: Active"));     // the current row
    EXPECT_TRUE(total.contains("Dadu Retail"));

    // Cancel at "Continue?" keeps the first print only.
    Report::clearRedirectedFiles();
    MessageService::pushAnswer(mrCancel);
    formCtl<QPushButton>(d, "BitBtn1")->click();
    settle();
    EXPECT_EQ(pdfs().size(), 1);
}

// A plant filter alone names neither a customer nor a division, so the print button must leave no
// file behind.
TEST_F(PrintsTest, NothingPrintsWithoutCustomerOrDivision)
{
    Tfrmcustomer* f = openForm();
    filter(f, "ComboBox3", "SL");
    Tfrmcustct* d = dialog(f);
    // With OK as the default answer, an empty result cannot come from a question having been
    // declined.
    MessageService::setDefaultAnswer(mrOk);
    formCtl<QPushButton>(d, "BitBtn1")->click();
    settle();
    EXPECT_TRUE(pdfs().isEmpty());
    // A customer without rows prints nothing either.
    filter(f, "ComboBox7", "Nobody");
    tick(d, true, false);
    formCtl<QPushButton>(d, "BitBtn1")->click();
    settle();
    EXPECT_TRUE(pdfs().isEmpty());
}
