// Without right r5 the profile and its side windows show the rows and change none.
#include "tests/customer/customer_fixture.h"

#include "masterdata/customer/Tfrmcust_budge.h"
#include "masterdata/customer/Tfrmcust_matindex.h"
#include "masterdata/customer/Tfrmcust_qtyratio.h"
#include "masterdata/customer/Tfrmprojeff_cust.h"
#include "masterdata/customer/Tfrmshv_cust.h"

namespace rights_tests {
class RightsTest : public CustomerTest {
protected:
    static void tryClick(QWidget* form, const char* name)
    {
        auto* b = formCtl<QPushButton>(form, name);
        b->click();   // a disabled button does nothing
        settle();
    }
    // Tries to type into the grid's first row and to append a row, then to save.
    static void tryGrid(DataGrid* g, const char* field, const QVariant& v)
    {
        ClientDataSet* ds = g->dataSource()->DataSet();
        if (!ds->Active() || ds->IsEmpty())
            return;
        ds->First();
        EXPECT_FALSE(g->model()->setData(g->model()->index(0, g->column(field).index()), v, Qt::EditRole)) << field;
        g->setFocus();
        g->setCurrentIndex(g->model()->index(ds->RecordCount() - 1, 0));
        QTest::keyClick(g, Qt::Key_Down);
        EXPECT_NE(ds->State(), DataSetState::Insert);
        settle();
    }
};
} // namespace rights_tests
using namespace gridinput;
using namespace rights_tests;

TEST_F(RightsTest, AUserWithoutR5ChangesNoCustomerTable)
{
    const QString before = customerTables();
    Tfrmcustomer* f = openForm(QStringLiteral("GUEST"));
    EXPECT_FALSE(f->writable());
    formCtl<RadioGroup>(f, "xh1")->setItemIndex(0);
    settle();
    ASSERT_EQ(f->Query2->RecordCount(), 6);   // browsing works
    DataGrid* g = cycleGrid();
    EXPECT_TRUE(g->isReadOnly());
    for (const char* b : {"BitBtn5", "BitBtn6", "BitBtn19", "BitBtn20"})
        EXPECT_FALSE(formCtl<QPushButton>(f, b)->isEnabled()) << b;
    EXPECT_FALSE(f->Copy1->isEnabled());

    tryGrid(g, "fcust", "Changed");
    MessageService::setDefaultAnswer(mrOk);
    for (const char* b : {"BitBtn3", "BitBtn5", "BitBtn6"})
        tryClick(f, b);
    ASSERT_TRUE(f->Query2->Locate("seq", 3));
    f->BitBtn5Click();
    f->BitBtn6Click();
    f->Copy1Click();
    settle();

    // Contacts.
    formCtl<QTabWidget>(f, "PageControl1")->setCurrentIndex(1);
    settle();
    EXPECT_TRUE(formCtl<DataGrid>(f, "cxGrid1")->isReadOnly());
    tryGrid(formCtl<DataGrid>(f, "cxGrid1"), "sales", "Changed");
    f->BitBtn19Click();
    f->BitBtn20Click();
    tryClick(f, "BitBtn16");

    // Side windows on a row without index or budget rows yet.
    formCtl<QTabWidget>(f, "PageControl1")->setCurrentIndex(0);
    ASSERT_TRUE(f->Query2->Locate("seq", 4));
    for (const char* b : {"BitBtn7", "BitBtn9", "BitBtn13"})
        tryClick(f, b);
    f->BitBtn14Click();
    formCtl<QTabWidget>(f, "PageControl1")->setCurrentIndex(2);
    tryClick(f, "BitBtn11");
    settle();
    struct Window {
        CustSideForm* form;
        const char* field;
        QVariant value;
        std::vector<const char*> buttons;
    };
    const Window windows[] = {
        {frmshv_cust, "SHV", 1.5, {"BitBtn1", "BitBtn2", "BitBtn3"}},
        {frmcust_qtyratio, "w1", 50, {"BitBtn1", "BitBtn2", "BitBtn3"}},
        {frmcust_matindex, "STD1", 2, {"BitBtn1"}},
        {frmcust_budge, "BUDGE", 2, {"BitBtn1"}},
        {frmprojeff_cust, "lb63", 50, {"BitBtn1"}},
    };
    for (const Window& w : windows) {
        ASSERT_NE(w.form, nullptr);
        EXPECT_FALSE(w.form->writable());
        tryGrid(formCtl<DataGrid>(w.form, "DBGridEh1"), w.field, w.value);
        for (const char* b : w.buttons)
            tryClick(w.form, b);
    }
    // The empty shv and booking lists cannot take a row either.
    frmshv_cust->BitBtn1Click();
    frmcust_qtyratio->BitBtn1Click();
    EXPECT_NE(frmshv_cust->Query1->State(), DataSetState::Insert);
    EXPECT_NE(frmcust_qtyratio->Query1->State(), DataSetState::Insert);

    EXPECT_EQ(customerTables(), before);
}

TEST_F(RightsTest, AUserWithR5CanWrite)
{
    Tfrmcustomer* f = openForm(QStringLiteral("PLANNER"));
    EXPECT_TRUE(f->writable());
    EXPECT_FALSE(cycleGrid()->isReadOnly());
    EXPECT_TRUE(formCtl<QPushButton>(f, "BitBtn5")->isEnabled());
}
