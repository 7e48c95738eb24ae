// Projection lines and their periods.
#include "tests/orderforms/orderfixture.h"

#include "board/orderforms/Tfrmpjc1.h"

namespace orderformstest {

// Drives the projection form and its period form through their own buttons and checks the rows
// that reach the database. The first test follows one line through insert, update, a cancelled
// delete and a confirmed one; the second opens the period form from the first form and saves a row
// with an empty date. Answers to message boxes are queued before the click that raises them.
TEST_F(OrderFormsTest, ProjectionLinesAddSaveDeleteAndRetitle)
{
    signOn("admin", "admin");
    auto* f = OpenRegistered<Tfrmpjc1>("Tfrmpjc1");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isMaximized());
    EXPECT_EQ(f->Query1->RecordCount(), value("select count(*) from tbl_ord_prj where tplant = 'SL'").toInt());
    struct Title {
        const char* customer;
        const char* titles;
    };
    const Title titles[] = {{"SALL", "Style Item,Range,DC Date"}, {"RAZI", "Collection,Style Description,Del. Date"},
                            {"", "Collection,Style Description,Del. Date"}};
    for (const Title& t : titles) {
        ctl<UpperComboBox>(f, "ComboBox1")->setText(QString::fromLatin1(t.customer));
        QStringList got;
        for (int c : {5, 6, 7}) got << ctl<DataGrid>(f, "DBGridEh1")->column(c).title();
        EXPECT_EQ(got.join(","), QString(t.titles)) << t.customer;
    }
    // The first line ever is numbered 1 and takes the criteria.
    run("delete from tbl_ord_prj");
    // The combo boxes are filled before BitBtn1 because the new row takes its cust and pjc1 from
    // them. The test itself sets only cstyle and qty, so RAZI, C1 and SL in the saved row come
    // from the form.
    ctl<UpperComboBox>(f, "ComboBox1")->setText("RAZI");
    ctl<UpperComboBox>(f, "ComboBox3")->setText("C1");
    ctl<QAbstractButton>(f, "BitBtn1")->click();
    f->Query1->FieldByName("cstyle")->setValue("RZ-NEW");
    f->Query1->FieldByName("qty")->setValue(700);
    ctl<QAbstractButton>(f, "BitBtn3")->click();
    EXPECT_EQ(value("select cust || '/' || pjc1 || '/' || tplant || '/' || cstyle from tbl_ord_prj where seq = 1").toString(),
              QString("RAZI/C1/SL/RZ-NEW"));
    // Same row saved a second time: seq 1 has to be updated in place, and the count of 1 after the
    // cancelled delete also shows that no second row was added.
    f->Query1->Edit();
    f->Query1->FieldByName("qty")->setValue(900);
    ctl<QAbstractButton>(f, "BitBtn3")->click();
    EXPECT_EQ(value("select qty from tbl_ord_prj where seq = 1").toInt(), 900);
    MessageService::pushAnswer(IDCANCEL);
    ctl<QAbstractButton>(f, "BitBtn2")->click();
    EXPECT_EQ(MessageService::last().text, QString("Delete this record?"));
    EXPECT_EQ(value("select count(*) from tbl_ord_prj").toInt(), 1);
    MessageService::pushAnswer(IDOK);
    ctl<QAbstractButton>(f, "BitBtn2")->click();
    EXPECT_EQ(value("select count(*) from tbl_ord_prj").toInt(), 0);
    EXPECT_TRUE(f->Query1->IsEmpty());
}

// One save has to write a null edt and a real sdt to the same row, so an empty date neither blocks
// the save nor turns into some default date.
TEST_F(OrderFormsTest, PeriodWithoutDeadDateIsSavedWithANullDate)
{
    signOn("admin", "admin");
    auto* f = OpenRegistered<Tfrmpjc1>("Tfrmpjc1");
    ASSERT_NE(f, nullptr);
    ctl<QAbstractButton>(f, "BitBtn4")->click();
    flush();
    // BitBtn4 leaves the period form in this global, so it is checked before being dereferenced.
    ASSERT_TRUE(frmpjc1_1);
    Tfrmpjc1_1& p = *frmpjc1_1;
    ctl<UpperComboBox>(&p, "ComboBox1")->setText("RAZI");
    ASSERT_EQ(p.Query1->RecordCount(), 2);
    ASSERT_TRUE(p.Query1->Locate("pjc1", "C1"));
    p.Query1->Edit();
    p.Query1->FieldByName("edt")->Clear();
    p.Query1->FieldByName("sdt")->setValue(QDate(2031, 1, 1));
    ctl<QAbstractButton>(&p, "BitBtn3")->click();
    EXPECT_TRUE(value("select edt from tbl_tmp_ordsummary_02 where cust = 'RAZI' and pjc1 = 'C1'").isNull());
    EXPECT_EQ(value("select sdt from tbl_tmp_ordsummary_02 where cust = 'RAZI' and pjc1 = 'C1'").toDate(), QDate(2031, 1, 1));
}

} // namespace orderformstest
