// The follow-up item lists (one list form, three item tables).
#include "tests/orderforms/orderfixture.h"

#include "board/orderforms/ItemListForm.h"

namespace orderformstest {

// Takes the one list form through its whole life for each of three menu items, which differ in the
// table behind it and in whether items belong to a customer. BitBtn1 adds, BitBtn3 saves and
// BitBtn2 deletes after a question; each result is read back from the table, not just from the
// form. Every case empties its table first and closes the form last, so the cases don't depend on
// each other.
TEST_F(OrderFormsTest, FollowUpListsAddSaveAndDeleteItems)
{
    struct Case {
        const char* item;
        const char* table;
        bool perCustomer;
    };
    const Case cases[] = {{"N20", "tblpbitem", true}, {"N19", "tblpsitem", true}, {"N18", "tblwl1item", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const QString t = QString::fromLatin1(c.table);
        // The numbering below starts at 1 only in an empty table.
        run("delete from " + t);
        auto* f = openItem<ItemListForm>(c.item);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(ctl<UpperComboBox>(f, "ComboBox1")->isVisible(), c.perCustomer);
        if (c.perCustomer) {
            EXPECT_GE(ctl<UpperComboBox>(f, "ComboBox1")->findText("RAZI"), 0);
            // Before a customer is chosen add and delete do nothing.
            ctl<QAbstractButton>(f, "BitBtn1")->click();
            ctl<QAbstractButton>(f, "BitBtn2")->click();
            EXPECT_FALSE(f->Query1->Active());
            // Counts messages since the last clear, which is why each case ends with one.
            EXPECT_EQ(MessageService::count(), 0);
            ctl<UpperComboBox>(f, "ComboBox1")->setText("RAZI");
            flush();
        }
        // The list without customers is open from the start, the others once RAZI is chosen.
        ASSERT_TRUE(f->Query1->Active());
        // The first item ever gets number 1, the next one 2.
        for (const char* text : {"Trims", "Labels"}) {
            ctl<QAbstractButton>(f, "BitBtn1")->click();
            f->Query1->FieldByName("t_item")->setValue(QString::fromLatin1(text));
            ctl<QAbstractButton>(f, "BitBtn3")->click();
        }
        EXPECT_EQ(value("select t_item from " + t + " where t_seq = 1").toString(), QString("Trims"));
        EXPECT_EQ(value("select t_item from " + t + " where t_seq = 2").toString(), QString("Labels"));
        if (c.perCustomer) {
            // The test sets only t_item; the form itself fills in the chosen customer.
            EXPECT_EQ(value("select count(*) from " + t + " where t_cust = 'RAZI'").toInt(), 2);
        }
        // An edited item keeps its number.
        f->Query1->Locate("t_seq", 1);
        f->Query1->Edit();
        f->Query1->FieldByName("t_item")->setValue("Trims and tapes");
        ctl<QAbstractButton>(f, "BitBtn3")->click();
        EXPECT_EQ(value("select t_item from " + t + " where t_seq = 1").toString(), QString("Trims and tapes"));
        // Delete asks; Cancel keeps the item, OK removes it.
        MessageService::pushAnswer(IDCANCEL);
        ctl<QAbstractButton>(f, "BitBtn2")->click();
        EXPECT_EQ(MessageService::last().text, QString("要刪除此項目?"));
        EXPECT_EQ(MessageService::last().caption, QString("提示信息"));
        EXPECT_EQ(value("select count(*) from " + t).toInt(), 2);
        MessageService::pushAnswer(IDOK);
        ctl<QAbstractButton>(f, "BitBtn2")->click();
        // The cursor is still on item 1 from the Locate above, so that one goes and item 2 stays
        // as the only record.
        EXPECT_EQ(value("select count(*) from " + t + " where t_seq = 1").toInt(), 0);
        EXPECT_EQ(f->Query1->RecordCount(), 1);
        f->Close();
        flush();
        MessageService::clear();
    }
}

} // namespace orderformstest
