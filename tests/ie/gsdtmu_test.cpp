// GSD TMU ratios: the main window's entry, the default ratios of a customer,
// product type and brand titled by the size row, and the present page.
#include "tests/ie/ie_fixture.h"

#include "ie/gsdtmu/Tfrmgsdtmu.h"

#include <QTabWidget>

namespace {

class GsdTmuTest : public IeTest {
protected:
    Tfrmgsdtmu* open()
    {
        main->tbn19Click();
        settle();
        EXPECT_TRUE(frmgsdtmu);
        return frmgsdtmu.get();
    }
    static void enter(QWidget* w)
    {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        settle();
    }
};

TEST_F(GsdTmuTest, DefaultRatiosTitledByTheSizeRow)
{
    Tfrmgsdtmu* f = open();
    EXPECT_EQ(f->findChild<QTabWidget*>("PageControl1")->currentIndex(), 2);
    EXPECT_GE(f->ComboBox3->findText("DADU"), 0);
    EXPECT_GE(f->ComboBox4->findText("BRA"), 0);
    f->ComboBox3->setEditText("DADU");
    f->ComboBox4->setEditText("BRA");
    enter(f->ComboBox3);   // no brand: nothing opens
    EXPECT_FALSE(f->Query3->Active());
    f->ComboBox5->setFocus();
    settle();
    EXPECT_GE(f->ComboBox5->findText("DADU BASIC"), 0);
    f->ComboBox5->setEditText("DADU BASIC");
    enter(f->ComboBox5);
    ASSERT_TRUE(f->Query3->Active());
    EXPECT_EQ(f->Query3->RecordCount(), 3);
    // Nine sizes: nine ratio columns titled by them, the others hidden.
    EXPECT_EQ(f->DBGridEh2->column(5).title(), QStringLiteral("32"));
    EXPECT_EQ(f->DBGridEh2->column(13).title(), QStringLiteral("48"));
    EXPECT_TRUE(f->DBGridEh2->column(13).visible());
    EXPECT_FALSE(f->DBGridEh2->column(14).visible());
    EXPECT_EQ(f->DBGridEh2->cellText(0, 5), QStringLiteral("0.9500"));
    // An edited ratio is saved.
    f->Query3->First();
    f->Query3->Edit();
    f->Query3->FieldByName("t2")->setAsFloat(1.25);
    f->BitBtn1Click();
    EXPECT_NEAR(SqlValue(QStringLiteral("select t2 from ie_cactmu2 where cust='DADU' and ptyp='BRA' and seq=1")).toDouble(), 1.25, 1e-9);
}

TEST_F(GsdTmuTest, PresentRatiosOpenOnEnterAndTheStyleListSelects)
{
    Tfrmgsdtmu* f = open();
    f->ComboBox1->setEditText("DADU");
    f->ComboBox2->setEditText("BRA");
    f->SpeedButton1Click();
    ASSERT_TRUE(frmartno);
    EXPECT_EQ(frmartno->query1->RecordCount(), 3);
    ASSERT_TRUE(frmartno->query1->Locate("artno", "DA101"));
    frmartno->BitBtn1Click();
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("DA101"));
    enter(f->Edit1);
    ASSERT_TRUE(f->Query1->Active());
    EXPECT_EQ(f->Query1->RecordCount(), 2);
    EXPECT_EQ(f->DBGridEh1->column(5).title(), QStringLiteral("32"));
}

} // namespace
