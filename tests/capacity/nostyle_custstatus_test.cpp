// Progress statuses by customer: the form's own selector, the write-back of a
// ticked status onto every weekly style row of the customer (both statements
// in one unit), and the style view's opening with the selector hidden.
#include "tests/capacity/nostyle_fixture.h"

#include "app/capacity/capacityopen.h"
#include "capacity/nostyle/Tfrmnewcap_custstatus.h"
#include "platform/ui/dbcontrols.h"

namespace nostyle_custstatus_tests {
using namespace nostyletest;

class CustStatus : public NostyleDb {
protected:
    void SetUp() override
    {
        NostyleDb::SetUp();
        customer("SL", "ZQAA", "A");
        customer("SL", "ZQAB", "B");
        const char* statuses[][3] = {{"0", "1", "All CWO"}, {"1", "1", "OA confirmed"}, {"2", "0", "Pending OA"}};
        for (const char* cust : {"ZQAA", "ZQAB"})
            for (const auto& s : statuses)
                run("insert into tbl_cap_custstatus (tplant, cust, seq1, sel, sdesc1) values ('SL', :x1, :x2, :x3, :x4)",
                    {cust, QString::fromLatin1(s[0]).toInt(), QString::fromLatin1(s[1]).toInt(), s[2]});
        // Weekly style rows: ZQAA's statuses 0, 1, 2 and 7 (no status row), ZQAB's status 2.
        const int rows[][4] = {{1, 0, 0}, {1, 1, 0}, {1, 2, 1}, {1, 7, 1}, {2, 2, 1}};
        for (const auto& r : rows)
            run("insert into tbl_cap_oa_style_new_wk1 (seq, tplant, cust, yr, m1, seq1, sel) "
                "values (:x1, 'SL', :x2, 2027, 3, :x3, :x4)",
                {r[0], r[0] == 1 ? "ZQAA" : "ZQAB", r[1], r[2]});
    }
    QStringList weekRows()
    {
        return rows("select cust, seq1, sel from tbl_cap_oa_style_new_wk1 order by cust, seq1");
    }
    Tfrmnewcap_custstatus* openOwn()
    {
        auto* f = static_cast<Tfrmnewcap_custstatus*>(
            AwaitedForms::open(QStringLiteral("Tfrmnewcap_custstatus"), OpenOptions{FormOwner::None, ShowAs::Show}));
        settle();
        typeInto(formCtl<UpperComboBox>(f, "ComboBox2"), QStringLiteral("ZQAA"));
        return f;
    }
    // Ticks or clears a status's check box by a click, then "Save".
    void toggle(Tfrmnewcap_custstatus* f, int row)
    {
        clickCell(formCtl<DataGrid>(f, "DBGridEh1"), row, 0);
        click(f, "BitBtn1");
    }
};

TEST_F(CustStatus, TickingOneStatusRecopiesAll)
{
    Tfrmnewcap_custstatus* f = openOwn();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), "Progress Status Setup by Customer");
    EXPECT_EQ(shown(f->Query1, {"seq1", "sel", "sdesc1"}),
              QStringList({"0|1|All CWO", "1|1|OA confirmed", "2|0|Pending OA"}));
    // Save without an edit does nothing.
    click(f, "BitBtn1");
    EXPECT_EQ(weekRows(), QStringList({"ZQAA|0|0", "ZQAA|1|0", "ZQAA|2|1", "ZQAA|7|1", "ZQAB|2|1"}));

    // Ticking "Pending OA": every weekly row of ZQAA takes its status's selection,
    // the row without a status keeps its own, the other customer's stay.
    toggle(f, 2);
    EXPECT_EQ(value("select sel from tbl_cap_custstatus where cust = 'ZQAA' and seq1 = 2").toInt(), 1);
    EXPECT_EQ(weekRows(), QStringList({"ZQAA|0|1", "ZQAA|1|1", "ZQAA|2|1", "ZQAA|7|1", "ZQAB|2|1"}));
    toggle(f, 0);
    EXPECT_EQ(weekRows(), QStringList({"ZQAA|0|0", "ZQAA|1|1", "ZQAA|2|1", "ZQAA|7|1", "ZQAB|2|1"}));
    EXPECT_TRUE(MessageService::texts().isEmpty());

    // The customer list follows the factory.
    typeInto(formCtl<UpperComboBox>(f, "ComboBox1"), QStringLiteral("KB"));
    EXPECT_TRUE(f->Query1->IsEmpty());
}

TEST_F(CustStatus, ARefusedCopyKeepsTheStatusAsItWas)
{
    Tfrmnewcap_custstatus* f = openOwn();
    ASSERT_TRUE(f);
    run("alter table tbl_cap_oa_style_new_wk1 add constraint ck_wk1_test check (sel = 1 or seq1 <> 0)");
    toggle(f, 0);
    EXPECT_EQ(MessageService::texts(), QStringList({"Can not save!"}));
    // Both statements or neither: the status is still selected.
    EXPECT_EQ(value("select sel from tbl_cap_custstatus where cust = 'ZQAA' and seq1 = 0").toInt(), 1);
    EXPECT_EQ(weekRows(), QStringList({"ZQAA|0|0", "ZQAA|1|0", "ZQAA|2|1", "ZQAA|7|1", "ZQAB|2|1"}));
}

TEST_F(CustStatus, TheStyleViewOpensItWithoutItsSelector)
{
    ClientDataSet style(nullptr);
    style.OpenWith("select 'SL' as tplant, 'ZQAB' as cust from rdb$database");
    DataSource source;
    source.setDataSet(&style);
    auto* f = static_cast<Tfrmnewcap_custstatus*>(OpenProgressStatusSetup(&source, "SL", "ZQAB"));
    ASSERT_TRUE(f);
    settle();
    EXPECT_FALSE(formCtl<UpperComboBox>(f, "ComboBox1")->isVisible());
    EXPECT_FALSE(formCtl<UpperComboBox>(f, "ComboBox2")->isVisible());
    EXPECT_TRUE(formCtl<DBText>(f, "DBText1")->isVisible());
    EXPECT_EQ(formCtl<DBText>(f, "DBText2")->text(), "ZQAB");
    EXPECT_EQ(shown(f->Query1, {"cust", "seq1"}), QStringList({"ZQAB|0", "ZQAB|1", "ZQAB|2"}));
    toggle(f, 1);
    EXPECT_EQ(value("select sel from tbl_cap_oa_style_new_wk1 where cust = 'ZQAB'").toInt(), 0);
}

} // namespace nostyle_custstatus_tests
