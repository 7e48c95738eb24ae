// The final production balancing: scope tree and boxes, the aT3 load, month
// titles with the lock marks of the scope, the worksheet openers and the
// month lock with its rights.
#include "tests/capacity/nostyle_fixture.h"

#include "app/capacity/capacityopen.h"
#include "capacity/nostyle/Tfrmnewcap_salesbal.h"
#include "capacity/style/Tfrmnewcap_style.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_wk.h"

#include <QLabel>
#include <QTreeWidget>

namespace nostyle_balancing_tests {
using namespace nostyletest;

class Balancing : public NostyleDb {
protected:
    void SetUp() override
    {
        NostyleDb::SetUp();
        customer("SL", "ZQAA", "A");
        customer("SL", "ZQAB", "B");
        customer("SL", "ZQAC", "C");
        customer("SL", "ZQAD", "A", QString());   // no week window: not in the tree
        projection("SL", 3, "ZQAA", "B", {150, 150, 150, 150}, 1, 40, 2027, 2);
        projection("SL", 3, "ZQAB", "K", {100, 100, 0, 0});
        projection("SL", 3, "ZQAC", "U", {10, 0, 0, 0});
        // January locked everywhere; March locked for A and B only.
        lockRow("SL", "ZQAA", "A", {1, 3});
        lockRow("SL", "ZQAB", "B", {1, 3});
        lockRow("SL", "ZQAC", "C", {1});
    }

    Tfrmnewcap_salesbal* openForm()
    {
        auto* f = qobject_cast<Tfrmnewcap_salesbal*>(OpenSalesBalancing());
        EXPECT_NE(f, nullptr);
        settle();
        typeSpin(formCtl<SpinEdit>(f, "SpinEdit1"), 2027);
        return f;
    }
    static QString title(Tfrmnewcap_salesbal* f, int month)
    {
        return formCtl<DataGrid>(f, "DBGridEh1")->column(4 + month).title();
    }
    static QStringList tree(Tfrmnewcap_salesbal* f)
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(formCtl<QTreeWidget>(f, "TreeView1")); *it; ++it)
            out << QString(ScopeLevelMark((*it))) + (*it)->text(0);
        return out;
    }
    static QString ScopeLevelMark(QTreeWidgetItem* item)
    {
        QString s;
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
            s += QLatin1Char('-');
        return s;
    }
};

TEST_F(Balancing, ScopesLoadTheirRowsAndLockMarks)
{
    Tfrmnewcap_salesbal* f = openForm();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), "Final Step - Production Balancing | Process aT3");
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox1")->Text(), "CHINA");
    EXPECT_EQ(tree(f), QStringList({"ALL", "-A", "--ZQAA", "-B", "--ZQAB", "-C", "--ZQAC"}));
    // Empty until OK.
    EXPECT_FALSE(f->Query1->Active() && !f->Query1->IsEmpty());

    struct Case {
        const char* box;          // ComboBox2 / ComboBox3 ("" = ALL)
        const char* code;
        QStringList rows;         // cust|flag6|q02|q03
        const char* march;        // March title
        const char* button;       // OK or Refresh
    };
    const Case cases[] = {
        {"ALL", "", {"ZQAA|B|40|560", "ZQAB|K|0|200", "ZQAC|U|0|10"}, "Mar (wk10-14)|Del Qty", "BitBtn1"},
        {"A", "", {"ZQAA|B|40|560"}, "Mar (wk10-14)*|Del Qty", "BitBtn10"},
        {"C", "", {"ZQAC|U|0|10"}, "Mar (wk10-14)|Del Qty", "BitBtn1"},
        // A project code moves the division box along.
        {"", "ZQAB", {"ZQAB|K|0|200"}, "Mar (wk10-14)*|Del Qty", "BitBtn1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + c.code);
        if (*c.code)
            typeInto(formCtl<UpperComboBox>(f, "ComboBox3"), QString::fromLatin1(c.code));
        else
            typeInto(formCtl<UpperComboBox>(f, "ComboBox2"), QString::fromLatin1(c.box));
        click(f, c.button);
        EXPECT_EQ(shown(f->Query1, {"cust", "flag6", "q02", "q03"}), c.rows);
        EXPECT_EQ(title(f, 3), QLatin1String(c.march));
        EXPECT_TRUE(title(f, 1).endsWith(QLatin1String("*|Del Qty"))) << title(f, 1).toStdString();
        EXPECT_EQ(title(f, 2), "Feb (wk6-10)|Del Qty");
    }
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox2")->Text(), "B");
    // A code the tree lacks keeps the scope (its division still shows); an
    // empty box falls back to the division.
    QLineEdit* code = formCtl<UpperComboBox>(f, "ComboBox3")->lineEdit();
    QTest::keyClick(code, Qt::Key_Backspace);
    QTest::keyClicks(code, QStringLiteral("D"));
    settle();
    EXPECT_EQ(f->selectedNode().value_or(QString()), "ZQAB");
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox2")->Text(), "A");
    typeInto(formCtl<UpperComboBox>(f, "ComboBox3"), QString());
    EXPECT_EQ(f->selectedNode().value_or(QString()), "A");
    // Every row of ALL locked in March: the mark shows for ALL too.
    run("update tbl_cap_oa_lock set lck03 = 1");
    typeInto(formCtl<UpperComboBox>(f, "ComboBox2"), QStringLiteral("ALL"));
    click(f, "BitBtn10");
    EXPECT_EQ(title(f, 3), "Mar (wk10-14)*|Del Qty");
}

TEST_F(Balancing, BdReadsRowsOfClAndLockMarksOfBd)
{
    customer("CL", "ZQCL", "A");
    projection("CL", 3, "ZQCL", "B", {10, 10, 10, 10});
    // Marks read under "BD": March open there, locked under "CL".
    run("insert into tbl_cap_oa_lock (tplant, yr, cust, grp, lck01, lck02, lck03, lck04, lck05, lck06, lck07, lck08, "
        "lck09, lck10, lck11, lck12) values ('BD', 2027, 'ZQCL', 'A', 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1)");
    lockRow("CL", "ZQCL", "A", {3});
    Tfrmnewcap_salesbal* f = openForm();
    ASSERT_TRUE(f);
    typeInto(formCtl<UpperComboBox>(f, "ComboBox1"), QStringLiteral("BD"));
    EXPECT_EQ(tree(f), QStringList({"ALL", "-A", "--ZQCL"}));
    click(f, "BitBtn1");
    EXPECT_EQ(shown(f->Query1, {"tplant", "cust", "q03"}), QStringList({"CL|ZQCL|40"}));
    EXPECT_EQ(title(f, 3), "Mar (wk10-14)|Del Qty");
    EXPECT_EQ(title(f, 2), "Feb (wk6-10)*|Del Qty");
    // A scope without lock rows marks every month.
    typeInto(formCtl<UpperComboBox>(f, "ComboBox1"), QStringLiteral("CHINA"));
    run("delete from tbl_cap_oa_lock where tplant = 'SL'");
    click(f, "BitBtn1");
    EXPECT_EQ(title(f, 3), "Mar (wk10-14)*|Del Qty");
    EXPECT_EQ(title(f, 2), "Feb (wk6-10)*|Del Qty");
}

TEST_F(Balancing, MonthCellsAndTheAt3ButtonOpenTheWorksheet)
{
    signOn(QStringLiteral("A"), true);
    Tfrmnewcap_salesbal* f = openForm();
    ASSERT_TRUE(f);
    EXPECT_TRUE(formCtl<QPushButton>(f, "BitBtn5")->isVisible());
    click(f, "BitBtn1");
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    // A non-month column: the aT3 button does nothing.
    clickCell(g, 0, 1);
    click(f, "BitBtn5");
    EXPECT_EQ(openedForm<Tfrmnewcap_nostyle_wk>("Tfrmnewcap_nostyle_wk"), nullptr);

    clickEditButton(g, 0, 7);
    auto* wk = openedForm<Tfrmnewcap_nostyle_wk>("Tfrmnewcap_nostyle_wk");
    ASSERT_NE(wk, nullptr);
    EXPECT_TRUE(formCtl<DataGrid>(wk, "DBGridEh1")->isReadOnly());
    EXPECT_EQ(formCtl<QComboBox>(wk, "ComboBox1")->currentText(), "CHINA");
    EXPECT_EQ(shown(wk->Query1, {"tplant", "m1", "cust"}), QStringList({"SL|3|ZQAA", "SL|3|ZQAB", "SL|3|ZQAC"}));
    wk->close();
    settle();

    // The aT3 button on February of the division scope: balancing mode, the node chosen here.
    typeInto(formCtl<UpperComboBox>(f, "ComboBox2"), QStringLiteral("A"));
    clickCell(g, 0, 6);
    click(f, "BitBtn5");
    wk = openedForm<Tfrmnewcap_nostyle_wk>("Tfrmnewcap_nostyle_wk");
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(formCtl<QLabel>(wk, "Label9")->text(), "BALANCING");
    EXPECT_FALSE(formCtl<QPushButton>(wk, "BitBtn4")->isVisible());
    EXPECT_TRUE(formCtl<QPushButton>(wk, "BitBtn6")->isVisible());
    EXPECT_EQ(formCtl<QTreeWidget>(wk, "TreeView1")->currentItem()->text(0), "A");

    // Without the right the button stays hidden.
    wk->close();
    f->close();
    settle();
    signOn(QStringLiteral("A"), false);
    f = openForm();
    EXPECT_FALSE(formCtl<QPushButton>(f, "BitBtn5")->isVisible());
}

TEST_F(Balancing, LockRightsAndOutcomes)
{
    lockRow("SL", "ZQNG", QVariant());
    Tfrmnewcap_salesbal* f = openForm();
    ASSERT_TRUE(f);
    click(f, "BitBtn1");
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    auto rowOf = [&](const char* cust) {
        for (int r = 0; r < f->Query1->RecordCount(); ++r)
            if (f->Query1->valueAt(r, f->Query1->FieldByName("cust")->Index()).toString() == QLatin1String(cust))
                return r;
        return -1;
    };
    // The load ran the procedure, which rebuilt the plant-year rows: put the null-division row back.
    run("insert into tbl_cap_oa_proj_at3 (tplant, yr, grp, cust, flag6, q01) values ('SL', 2027, null, 'ZQNG', 'B', 0)");
    f->Query1->Refresh();

    struct Case {
        QVariant slock;
        const char* cust;
        int col;
        int answer;
        QStringList said;
        const char* lck;   // the row's lck05 afterwards
    };
    const Case cases[] = {
        {"AB", "ZQAA", 9, mrOk, {"Lock this month?", "Locked data for this month!"}, "1"},
        {"AB", "ZQAB", 9, mrCancel, {"Lock this month?"}, "0"},
        {"AB", "ZQAB", 9, mrOk, {"Lock this month?", "Locked data for this month!"}, "1"},
        {"AB", "ZQAC", 9, mrOk, {"You have not right!"}, "0"},
        {"ABC", "ZQNG", 9, mrOk, {"You have not right!"}, "0"},   // a row without division
        {"", "ZQAA", 10, mrOk, {"You have not right!"}, "1"},     // empty letters
        {QVariant(), "ZQAA", 10, mrOk, {"You have not right!"}, "1"},   // null letters
        {"A", "ZQAA", 9, mrOk, {"Lock this month?", "This month already is locked!"}, "1"},
        {"A", "ZQAA", 1, mrOk, {"Lock this month?"}, "1"},        // not a month column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cust) + " " + c.slock.toString().toStdString());
        signOn(c.slock);
        MessageService::clear();
        MessageService::pushAnswer(c.answer);
        clickCell(g, rowOf(c.cust), c.col);
        click(f, "BitBtn13");
        EXPECT_EQ(MessageService::texts(), c.said);
        EXPECT_EQ(value("select lck05 from tbl_cap_oa_lock where tplant = 'SL' and cust = :x1", {c.cust}).toString(),
                  QLatin1String(c.lck));
    }
    // The lock acts on the plant, year and project code only, not on other codes.
    EXPECT_EQ(value("select lck05 from tbl_cap_oa_lock where tplant = 'SL' and cust = 'ZQAC'").toInt(), 0);
    // Right after a lock the mark does not change; Refresh shows it.
    EXPECT_FALSE(title(f, 5).contains(QLatin1Char('*')));

    // A lock that matched no row: "Can not save!" only.
    run("delete from tbl_cap_oa_lock where cust = 'ZQAB'");
    signOn(QStringLiteral("B"));
    MessageService::clear();
    MessageService::pushAnswer(mrOk);
    clickCell(g, rowOf("ZQAB"), 10);
    click(f, "BitBtn13");
    EXPECT_EQ(MessageService::texts(), QStringList({"Lock this month?", "Can not save!"}));
}

TEST_F(Balancing, TheStyleViewsHiddenButtonLocksTheSameWay)
{
    signOn(QStringLiteral("A"));
    run("insert into tbl_cap_oa_style_new (seq, tplant, cust, yr, cstyle, flag6, grp) "
        "values (1, 'SL', 'ZQAA', 2027, 'ST1', 'B', 'A')");
    auto* f = qobject_cast<Tfrmnewcap_style*>(OpenStyleProjection());
    ASSERT_NE(f, nullptr);
    settle();
    EXPECT_FALSE(formCtl<QPushButton>(f, "BitBtn13")->isVisible());
    f->Query1->OpenWith("select * from tbl_cap_oa_style_new");
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    g->setVisible(true);
    settle();
    MessageService::pushAnswer(mrOk);
    g->setCurrentColumn(12 + 5 * 4);   // May's Qty column
    f->BitBtn13Click();
    EXPECT_EQ(MessageService::texts(), QStringList({"Lock this month?", "Locked data for this month!"}));
    EXPECT_EQ(value("select lck05 from tbl_cap_oa_lock where cust = 'ZQAA'").toInt(), 1);
    // Another column of the month is no month column there.
    MessageService::clear();
    MessageService::pushAnswer(mrOk);
    g->setCurrentColumn(13 + 5 * 5);
    f->BitBtn13Click();
    EXPECT_EQ(MessageService::texts(), QStringList({"Lock this month?"}));
    EXPECT_EQ(value("select lck06 from tbl_cap_oa_lock where cust = 'ZQAA'").toInt(), 0);
}

} // namespace nostyle_balancing_tests
