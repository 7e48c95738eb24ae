// The budget and revision screens driven by clicks: OK, the tree, the value
// following the typed figures, the write-back, the revision's read-only rules,
// New Revision and the amendment's note.
#include "tests/capacity/budget_fixture.h"

using BudgetForm = BudgetTest;

namespace {
void twoCustomers()
{
    BudgetTest::customer("SL", "ZQAB", "ZQAB", "A");
    BudgetTest::customer("SL", "ZQCD", "ZQCD", "B");
    BudgetTest::proj("ZQAB", "B", 3, 600, 0.4, 12.5, 13);
}
}

TEST_F(BudgetForm, OkTreeValueAndSave)
{
    twoCustomers();
    auto* f = openForm<Tfrmnewcap_salesbudget>(OpenSalesBudget());
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->ComboBox1->isEnabled());
    EXPECT_EQ(f->ComboBox1->currentText(), "SL");
    EXPECT_EQ(f->SpinEdit1->value(), QDate::currentDate().year());
    EXPECT_EQ(f->TreeView1->topLevelItemCount(), 0);   // nothing before OK
    setYear(f->SpinEdit1, kYear);
    press(f, "BitBtn1");
    ASSERT_EQ(f->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(f->TreeView1->topLevelItem(0)->text(0), "ALL");
    EXPECT_EQ(f->TreeView1->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(f->Query1->RecordCount(), 6);   // "ALL": both customers' three products

    struct Node {
        const char* node;
        int rows;
    } nodes[] = {{"A", 3}, {"ZQCD", 3}, {"ALL", 6}};
    for (const Node& n : nodes) {
        clickNode(f, QLatin1String(n.node));
        EXPECT_EQ(f->Query1->RecordCount(), n.rows) << n.node;
    }

    clickNode(f, "ZQAB");
    const int r = rowOf(f->Query1, "ZQAB", "B");
    ASSERT_GE(r, 0);
    // A quantity changes the value at once; the SAH does not enter it.
    typeCell(f->DBGridEh1, r, "Q01", "100");
    EXPECT_DOUBLE_EQ(f->Query1->FieldByName("tu")->AsFloat(), 7800);   // January's price is 0
    typeCell(f->DBGridEh1, r, "U01", "2.5");
    EXPECT_DOUBLE_EQ(f->Query1->FieldByName("tu")->AsFloat(), 8050);
    typeCell(f->DBGridEh1, r, "S01", "0.9");
    EXPECT_DOUBLE_EQ(f->Query1->FieldByName("tu")->AsFloat(), 8050);
    press(f, "BitBtn2");
    EXPECT_EQ(rows("select q01, u01, s01, q03, tu from tbl_cap_oa_budget where cust1 = 'ZQAB' and flag6 = 'B'"),
              QStringList({"100|2.5|0.9|600|8050"}));
    // The other rows of the key columns but one are untouched.
    EXPECT_DOUBLE_EQ(num("select sum(tu) from tbl_cap_oa_budget where not (cust1 = 'ZQAB' and flag6 = 'B')"), 0);
}

// A row with empty months saves them as 0; a row gone meanwhile says "Can not save!".
TEST_F(BudgetForm, EmptyMonthsSaveZeroAndGoneRowRefused)
{
    twoCustomers();
    RunSql("execute procedure sp_cap_genoabudget('SL', 2027)");
    RunSql("update tbl_cap_oa_budget set q05 = null, u05 = null, s05 = null, tu = null where cust1 = 'ZQCD'");
    auto* f = openForm<Tfrmnewcap_salesbudget>(OpenSalesBudget());
    setYear(f->SpinEdit1, kYear);
    press(f, "BitBtn1");
    clickNode(f, "ZQCD");
    typeCell(f->DBGridEh1, rowOf(f->Query1, "ZQCD", "K"), "Q02", "7");
    press(f, "BitBtn2");
    EXPECT_EQ(rows("select q02, q05, u05, s05, tu from tbl_cap_oa_budget where cust1 = 'ZQCD' and flag6 = 'K'"),
              QStringList({"7|0|0|0|0"}));

    RunSql("delete from tbl_cap_oa_budget where cust1 = 'ZQCD' and flag6 = 'U'");
    MessageService::clear();
    typeCell(f->DBGridEh1, rowOf(f->Query1, "ZQCD", "U"), "Q02", "9");
    press(f, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "Can not save!");
    EXPECT_DOUBLE_EQ(num("select count(*) from tbl_cap_oa_budget where cust1 = 'ZQCD' and flag6 = 'U'"), 0);
}

TEST_F(BudgetForm, RevisionReadOnlyNewRevisionAndNote)
{
    twoCustomers();
    auto* f = openForm<Tfrmnewcap_salesinterim>(OpenSalesBudgetRevision());
    ASSERT_NE(f, nullptr);
    setYear(f->SpinEdit1, kYear);
    // Before OK, Notepad and New Revision do nothing.
    press(f, "BitBtn5");
    press(f, "BitBtn2");
    EXPECT_FALSE(frmnewcap_interimnotepad.isOpen());
    EXPECT_DOUBLE_EQ(num("select count(*) from tbl_cap_oa_budget_notepad"), 0);
    EXPECT_EQ(MessageService::count(), 0);

    // OK: amendment 1 made (there was none), read-only grid.
    RunSql("execute procedure sp_cap_genoabudget('SL', 2027)");
    press(f, "BitBtn1");
    EXPECT_EQ(formCtl<QLineEdit>(f, "Edit1")->text(), "1");
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate::currentDate());
    EXPECT_EQ(formCtl<QLabel>(f, "lblinterim")->text(), "1");
    EXPECT_EQ(f->Query1->RecordCount(), 6);
    EXPECT_TRUE(f->DBGridEh1->isReadOnly());
    press(f, "BitBtn3");   // Edit
    EXPECT_FALSE(f->DBGridEh1->isReadOnly());
    clickNode(f, "ZQAB");
    typeCell(f->DBGridEh1, rowOf(f->Query1, "ZQAB", "B"), "Q03", "650");
    press(f, "BitBtn4");   // Save
    EXPECT_TRUE(f->DBGridEh1->isReadOnly());
    EXPECT_EQ(rows("select ver, q03, tu from tbl_cap_oa_budget where bi = 'I' and cust1 = 'ZQAB' and flag6 = 'B'"),
              QStringList({"1|650|8450"}));
    EXPECT_EQ(rows("select q03 from tbl_cap_oa_budget where bi = 'B' and cust1 = 'ZQAB' and flag6 = 'B'"),
              QStringList({"600"}));

    // Cancel at the question changes nothing; OK makes amendment 2, shown editable.
    MessageService::pushAnswer(IDCANCEL);
    press(f, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "Create a new interim?");
    EXPECT_EQ(formCtl<QLineEdit>(f, "Edit1")->text(), "1");
    EXPECT_DOUBLE_EQ(num("select count(*) from tbl_cap_oa_budget_notepad"), 1);
    MessageService::pushAnswer(IDOK);
    press(f, "BitBtn2");
    EXPECT_EQ(formCtl<QLineEdit>(f, "Edit1")->text(), "2");
    EXPECT_FALSE(f->DBGridEh1->isReadOnly());
    EXPECT_EQ(f->TreeView1->currentItem()->text(0), "ALL");
    EXPECT_EQ(formCtl<QLabel>(f, "lblinterim")->text(), "2");
    EXPECT_EQ(f->Query1->RecordCount(), 6);
    EXPECT_EQ(rows("select ver, q03 from tbl_cap_oa_budget where bi = 'I' and cust1 = 'ZQAB' and flag6 = 'B' order by ver"),
              QStringList({"1|650", "2|650"}));

    // The note of amendment 2.
    press(f, "BitBtn5");
    auto* n = frmnewcap_interimnotepad.get();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(formCtl<QLineEdit>(n, "Edit1")->text(), "2");
    EXPECT_EQ(n->windowTitle(), "Sales Projection Amendment - Notepad");
    QTest::mouseClick(formCtl<DBMemo>(n, "cxDBMemo1")->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClicks(formCtl<DBMemo>(n, "cxDBMemo1"), "Price review");
    press(n, "BitBtn1");
    EXPECT_EQ(rows("select ver, remarks from tbl_cap_oa_budget_notepad order by ver"),
              QStringList({"1|", "2|Price review"}));
}

// The factory read from the combo's text: CHINA is SL, BD CL, THAI KB in the
// budget only; any other text as it stands. OK generates for that factory.
TEST_F(BudgetForm, FactoryFromComboText)
{
    auto* b = openForm<Tfrmnewcap_salesbudget>(OpenSalesBudget());
    auto* r = openForm<Tfrmnewcap_salesinterim>(OpenSalesBudgetRevision());
    struct Case {
        SalesBudgetView* form;
        const char* text;
        const char* factory;
    } cases[] = {
        {b, "SL", "SL"}, {b, "CHINA", "SL"}, {b, "BD", "CL"}, {b, "THAI", "KB"}, {b, "KB", "KB"},
        {r, "CHINA", "SL"}, {r, "BD", "CL"}, {r, "THAI", "THAI"},
    };
    for (const Case& c : cases) {
        c.form->ComboBox1->setText(QLatin1String(c.text));
        EXPECT_EQ(c.form->factory(), QLatin1String(c.factory)) << c.text;
    }
    customer("CL", "ZQCL", "ZQCL", "C");
    b->ComboBox1->setText("BD");
    setYear(b->SpinEdit1, kYear);
    press(b, "BitBtn1");
    EXPECT_EQ(rows("select distinct tplant, cust1 from tbl_cap_oa_budget"), QStringList({"CL|ZQCL"}));
    EXPECT_EQ(b->Query1->RecordCount(), 3);
}
