// The right r5 as the profile reads it: a stored false (GUEST in the demo)
// locks the cycle-time grid, its Copy and Delete buttons and the contacts; a
// null r5 keeps full access; the side windows and the server copy read no right.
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


// The profile's own lists (cycle times and contacts) as text.
namespace {
QString profileLists()
{
    QString out;
    for (const char* table : {"cust_exfty", "cust_detail"}) {
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select * from %1 order by seq").arg(QLatin1String(table)));
        for (q.First(); !q.Eof(); q.Next())
            for (int i = 0; i < q.FieldCount(); ++i)
                out += q.Fields(i)->AsString() + u'|';
    }
    return out;
}
} // namespace

TEST_F(RightsTest, R5AsTheUsersHoldIt)
{
    struct Case {
        const char* name;
        const char* user;
        const char* r5;   // written over the demo's value ("null" too); nullptr keeps it
        bool writable;
    };
    const Case cases[] = {
        {"ADMIN", "ADMIN", nullptr, true},
        {"PLANNER", "PLANNER", nullptr, true},
        {"GUEST (r5 false)", "GUEST", nullptr, false},
        {"GUEST with a null r5", "GUEST", "null", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.r5)
            exec(QStringLiteral("update tbluser set r5 = %1 where usr = '%2'").arg(c.r5, c.user));
        const QString lists = profileLists();
        Tfrmcustomer* f = openForm(QString::fromLatin1(c.user));
        EXPECT_EQ(f->writable(), c.writable);
        formCtl<RadioGroup>(f, "xh1")->setItemIndex(0);
        settle();
        ASSERT_EQ(f->Query2->RecordCount(), 6);   // browsing works for everyone
        DataGrid* g = cycleGrid();
        EXPECT_EQ(g->isReadOnly(), !c.writable);
        for (const char* b : {"BitBtn5", "BitBtn6", "BitBtn19", "BitBtn20"})
            EXPECT_EQ(formCtl<QPushButton>(f, b)->isEnabled(), c.writable) << b;
        EXPECT_TRUE(f->Copy1->isEnabled());   // the server copy: no right
        ASSERT_TRUE(f->Query2->Locate("seq", 3));
        const QString typed = QStringLiteral("Typed by %1").arg(QString::fromLatin1(c.user));
        if (c.writable) {
            typeInto(g, "fcust", typed);
            tryClick(f, "BitBtn3");   // "Save"
            EXPECT_EQ(SqlValue("select fcust from cust_exfty where seq = 3").toString(), typed);
        } else {
            tryGrid(g, "fcust", typed);
            MessageService::setDefaultAnswer(mrOk);
            for (const char* b : {"BitBtn3", "BitBtn5", "BitBtn6"})
                tryClick(f, b);
            formCtl<QTabWidget>(f, "PageControl1")->setCurrentIndex(1);
            settle();
            EXPECT_TRUE(formCtl<DataGrid>(f, "cxGrid1")->isReadOnly());
            tryGrid(formCtl<DataGrid>(f, "cxGrid1"), "sales", "Changed");
            tryClick(f, "BitBtn16");
            formCtl<QTabWidget>(f, "PageControl1")->setCurrentIndex(0);
            settle();
            EXPECT_EQ(profileLists(), lists);
        }

        // The projected SHV window opens writable for every user.
        ASSERT_TRUE(f->Query2->Locate("seq", 4));
        tryClick(f, "BitBtn7");
        ASSERT_NE(frmshv_cust.get(), nullptr);
        DataGrid* shv = formCtl<DataGrid>(frmshv_cust, "DBGridEh1");
        EXPECT_FALSE(shv->isReadOnly());
        for (const char* b : {"BitBtn1", "BitBtn2", "BitBtn3"})
            EXPECT_TRUE(formCtl<QPushButton>(frmshv_cust, b)->isEnabled()) << b;
        frmshv_cust->Close();
        f->Close();
        settle();
    }
}
