// The customers' standard ahead days: the factory text to plant, the locked
// mark, editing the days in the grid and locking a plant's rows.
#include "app/capacity/capacityopen.h"
#include "tests/capacity/projection_fixture.h"

#include "capacity/projection/Tfrmnewcap_custt3day.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QLabel>
#include <QLineEdit>

namespace projection_custt3day_tests {
using namespace projectiontest;

// Seeds two open SL rows and one locked KB row, so the customers shown and the mark are enough to
// tell which plant the form has loaded. The helpers drive the form as a user would, while the
// tests read the table by SQL to see what was really stored.
class CustT3Day : public ProjectionDb {
protected:
    void SetUp() override
    {
        ProjectionDb::SetUp();
        run("delete from tbl_cap_custt3day");
        // Plant, division, customer, days and lock. ZQAB is in division A and ZQAA in B, so the
        // expected order ZQAB, ZQAA differs from the alphabetical order of the codes.
        const char* rows[][5] = {{"SL", "A", "ZQAB", "14", "0"}, {"SL", "B", "ZQAA", "21", "0"},
                                 {"KB", "C", "ZQKB", "7", "1"}};
        for (const auto& r : rows)
            run("insert into tbl_cap_custt3day (tplant, grp, cust, days, lck) values (:x1, :x2, :x3, :x4, :x5)",
                {r[0], r[1], r[2], QString::fromLatin1(r[3]).toInt(), QString::fromLatin1(r[4]).toInt()});
    }
    Tfrmnewcap_custt3day* openForm()
    {
        auto* f = static_cast<Tfrmnewcap_custt3day*>(OpenCustomerAheadDays());
        UiTestUtil::flushEvents();
        return f;
    }
    void typeFactory(Tfrmnewcap_custt3day* f, const QString& text)
    {
        // Typing over the selected text sends real key events, so the form reacts as to a user;
        // the old text is replaced, not extended.
        QLineEdit* e = formCtl<UpperComboBox>(f, "ComboBox1")->lineEdit();
        e->selectAll();
        QTest::keyClicks(e, text);
        UiTestUtil::flushEvents();
    }
    QString label(Tfrmnewcap_custt3day* f) { return formCtl<QLabel>(f, "Label2")->text(); }
    QStringList shown(Tfrmnewcap_custt3day* f)
    {
        QStringList out;
        // Walks the form's own query, so the cursor moves; it is left on the first row, not where
        // it stood before.
        for (f->Query1->First(); !f->Query1->Eof(); f->Query1->Next())
            out << f->Query1->FieldByName("cust")->AsString();
        f->Query1->First();
        return out;
    }
};

TEST_F(CustT3Day, FactoryTextGivesThePlant)
{
    Tfrmnewcap_custt3day* f = openForm();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), "CP Standard Ahead Days - Customer dependent");
    // Shown with "CHINA": SL rows in division order, open.
    EXPECT_EQ(shown(f), QStringList({"ZQAB", "ZQAA"}));
    EXPECT_EQ(label(f), "");
    struct Case {
        const char* typed;
        QStringList rows;
        const char* mark;
    };
    // The cases share one form and run in order. The first three all give KB, even the made-up
    // XYZ; CHINA comes last to show that the mark is cleared again after "Locked".
    const Case cases[] = {
        {"thai", {"ZQKB"}, "Locked"},
        {"OFF-SHORE", {"ZQKB"}, "Locked"},
        {"XYZ", {"ZQKB"}, "Locked"},
        {"CHINA", {"ZQAB", "ZQAA"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeFactory(f, QString::fromLatin1(c.typed));
        EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox1")->Text(), QString::fromLatin1(c.typed).toUpper());
        EXPECT_EQ(shown(f), c.rows);
        EXPECT_EQ(label(f), QLatin1String(c.mark));
    }
}

TEST_F(CustT3Day, DaysAreSavedBoundAndAnEmptiedCellAsZero)
{
    Tfrmnewcap_custt3day* f = openForm();
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    struct Case {
        const char* cust;
        QVariant days;
        int stored;
    };
    // An invalid QVariant stands for the emptied cell and takes the Clear branch below.
    const Case cases[] = {{"ZQAB", 10, 10}, {"ZQAA", QVariant(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cust);
        // Edit and FieldByName work on the current row, so the cursor must be placed first.
        ASSERT_TRUE(f->Query1->Locate("cust", c.cust));
        g->setFocus();
        f->DBGridEh1Enter();
        EXPECT_FALSE(g->column(QStringLiteral("days")).readOnly());
        f->Query1->Edit();
        if (c.days.isValid())
            f->Query1->FieldByName("days")->setAsInteger(c.days.toInt());
        else
            f->Query1->FieldByName("days")->Clear();
        // The row is still in edit mode here: the test posts nothing itself, so the value reaches
        // the table only through the button.
        click(f, "BitBtn1");
        EXPECT_EQ(value("select days from tbl_cap_custt3day where tplant = 'SL' and cust = :x1", {c.cust}).toInt(),
                  c.stored);
    }
    // The other plant's row of the same table is untouched.
    EXPECT_EQ(value("select days from tbl_cap_custt3day where tplant = 'KB'").toInt(), 7);
    EXPECT_TRUE(MessageService::texts().isEmpty());
}

TEST_F(CustT3Day, LockAndUnLockAPlant)
{
    Tfrmnewcap_custt3day* f = openForm();
    // The answer must be queued before the click, because the question is asked and answered while
    // the click runs.
    MessageService::pushAnswer(mrCancel);
    click(f, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "Lock all the information?");
    EXPECT_EQ(MessageService::last().caption, "Confirmation");
    // With lck 0 or 1, the sum counts SL's locked rows: 0 for none, 2 for both.
    EXPECT_EQ(value("select sum(lck) from tbl_cap_custt3day where tplant = 'SL'").toInt(), 0);
    EXPECT_EQ(label(f), "");

    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn2");
    EXPECT_EQ(value("select sum(lck) from tbl_cap_custt3day where tplant = 'SL'").toInt(), 2);
    EXPECT_EQ(value("select lck from tbl_cap_custt3day where tplant = 'KB'").toInt(), 1);
    EXPECT_EQ(label(f), "Locked");
    // The rows keep the flag they were loaded with: still editable until reloaded.
    f->DBGridEh1Enter();
    EXPECT_FALSE(formCtl<DataGrid>(f, "DBGridEh1")->column(QStringLiteral("days")).readOnly());
    // Typing the same factory again reloads the rows, now with lck 1, so the next grid entry makes
    // the column read-only.
    typeFactory(f, QStringLiteral("CHINA"));
    f->DBGridEh1Enter();
    EXPECT_TRUE(formCtl<DataGrid>(f, "DBGridEh1")->column(QStringLiteral("days")).readOnly());

    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn3");
    EXPECT_EQ(MessageService::last().text, "Un-lock all the information?");
    EXPECT_EQ(value("select sum(lck) from tbl_cap_custt3day where tplant = 'SL'").toInt(), 0);
    EXPECT_EQ(label(f), "");
}

TEST_F(CustT3Day, AFailedLockLeavesTheMarkAsItWas)
{
    Tfrmnewcap_custt3day* f = openForm();
    // KB's row is unlocked too, so all rows meet the constraint added next.
    run("update tbl_cap_custt3day set lck = 0");
    // The server now refuses lck 1, so the lock fails only after the user has confirmed it.
    run("alter table tbl_cap_custt3day add constraint ck_t3day_open check (lck = 0)");
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn2");
    // The last message is the error, not the question, so the failure was reported after the OK.
    EXPECT_EQ(MessageService::last().text, "Can not save!");
    EXPECT_EQ(label(f), "");
    EXPECT_EQ(value("select sum(lck) from tbl_cap_custt3day where tplant = 'SL'").toInt(), 0);
}

} // namespace projection_custt3day_tests
