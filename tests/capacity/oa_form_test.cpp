// The default projection driven as a user does: the tree, the generation on a
// customer, the periods, the "ALL" view, typing, saving, confirming.
#include "tests/capacity/oa_fixture.h"

#include <QPushButton>

using OaForm = OaTest;

namespace {
// ZQAB gets 1,000 B pieces that count in week 7, by the aT3 date Feb 10; ZQAC gets no order, so
// its weeks are generated with zeros.
void zqab()
{
    OaTest::customer("SL", "ZQAB");
    OaTest::customer("SL", "ZQAC");
    OaTest::cwo("SL", "ZQAB0001", "B1", 1000, QDate(2027, 3, 20), QDate(2027, 2, 25), QDate(2027, 2, 10), 0.3);
    OaTest::complete();
}
}

TEST_F(OaForm, CustomerNodeGeneratesAndTypedFiguresAreSaved)
{
    zqab();
    Tfrmoaprojection* f = openProjection();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle().left(44), "Capacity Planning - Default Sales Projection");
    // The launcher's current year is shown (the old range stopped at 2020).
    EXPECT_EQ(f->SpinEdit1->value(), QDate::currentDate().year());
    EXPECT_EQ(f->SpinEdit1->maximum(), QDate::currentDate().year() + 1);
    // The spin box cuts a value above its maximum down to that maximum.
    f->SpinEdit1->setValue(2099);
    EXPECT_EQ(f->SpinEdit1->value(), QDate::currentDate().year() + 1);
    setYear(f, kYear);
    EXPECT_EQ(f->nodeText(), "ALL");
    clickNode(f, QStringLiteral("ZQAB"));
    ClientDataSet* q = f->Query1;
    ASSERT_EQ(q->RecordCount(), 53);
    EXPECT_FALSE(f->DBGridEh1->isReadOnly());
    // The test never calls generate itself: the click on the node made these booking rows along
    // with the projection.
    EXPECT_EQ(num("select count(*) from tbl_cap_oa_book1 where cust = 'ZQAB' and yr = 2027"), 53);

    // Totals follow each typed figure at once; leaving the row writes it.
    const int r = rowOfWeek(q, 7);
    // The columns are addressed by field name, and the row stays valid because typing does not
    // change the week order.
    typeCell(f->DBGridEh1, r, QStringLiteral("BUPRC"), QStringLiteral("2.5"));
    typeCell(f->DBGridEh1, r, QStringLiteral("KQTY"), QStringLiteral("200"));
    // FieldByName reads the current record, so the typed row is made current first.
    q->setRecNo(r + 1);
    // The 1,000 generated B pieces and the 200 typed K pieces.
    EXPECT_EQ(q->FieldByName(QStringLiteral("tqty"))->AsInteger(), 1200);
    // 1,000 B pieces at 2.5. No price was typed for the K pieces, so they add nothing.
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("tprc"))->AsFloat(), 2500);
    click(f, "BitBtn1");
    EXPECT_EQ(rows("select bqty, kqty, tqty, buprc, tprc from tbl_cap_oa where cust = 'ZQAB' and wk = 7"),
              QStringList{"1000|200|1200|2.5|2500"});
    // The footer sums the whole column; the other weeks hold 0, so it equals this row. The
    // thousands separator is removed before comparing.
    EXPECT_EQ(f->DBGridEh1->column(QStringLiteral("TQTY")).footerText().remove(QLatin1Char(',')), "1200");

    // Another selection runs the generation again and keeps the typed row.
    clickNode(f, QStringLiteral("ZQAC"));
    // Going to ZQAC and back makes ZQAB a new selection, which is what starts the generation.
    clickNode(f, QStringLiteral("ZQAB"));
    EXPECT_EQ(rows("select kqty, buprc from tbl_cap_oa where cust = 'ZQAB' and wk = 7"), QStringList{"200|2.5"});

    // Confirming stores today's date in tbl_cap_loggdt, and the message is read from
    // MessageService.
    click(f, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "OK!");
    EXPECT_EQ(SqlValue("select oadt from tbl_cap_loggdt").toDate(), QDate::currentDate());
}

// The Part's edge cases of the screen, one table.
TEST_F(OaForm, EdgeCases)
{
    zqab();
    Tfrmoaprojection* f = openProjection();
    setYear(f, kYear);
    // Each customer is visited once so that its rows exist before "ALL" sums them.
    clickNode(f, QStringLiteral("ZQAB"));
    clickNode(f, QStringLiteral("ZQAC"));
    clickNode(f, QStringLiteral("ALL"));
    // The cases share one form and run in this order, each starting from the selection the one
    // before left. A new case has to set what it depends on, and the change of factory belongs
    // last.
    struct Case {
        const char* what;
        std::function<void()> check;
    } cases[] = {
        {"ALL is read-only, prices 0.00, no line, SMV or ratio",
         [&] {
             ClientDataSet* q = f->Query1;
             ASSERT_EQ(q->RecordCount(), 53);
             EXPECT_TRUE(f->DBGridEh1->isReadOnly());
             // Week 7 is the only one with pieces, so the sum over both customers is ZQAB's 1,000.
             q->setRecNo(rowOfWeek(q, 7) + 1);
             EXPECT_EQ(q->FieldByName(QStringLiteral("cust"))->AsString(), "ALL");
             EXPECT_EQ(q->FieldByName(QStringLiteral("bqty"))->AsInteger(), 1000);
             EXPECT_EQ(q->FieldByName(QStringLiteral("buprc"))->AsFloat(), 0.0);
             EXPECT_EQ(q->FieldByName(QStringLiteral("tprc"))->AsFloat(), 0.0);
             // FindField returns null for a missing column, so these checks prove that the "ALL"
             // query leaves them out.
             for (const char* c : {"bline", "bsmv", "mr1", "mr2"})
                 EXPECT_EQ(q->FindField(QLatin1String(c)), nullptr) << c;
             EXPECT_FALSE(q->State() == DataSetState::Edit);
             click(f, "BitBtn1");   // nothing to save
         }},
        {"a week shown by either of its months",
         [&] {
             // A week is kept when either its first or its last month is in the range: week 14 has
             // months 3 and 4, week 18 has 4 and 5, and April shows both.
             clickRadio(f->xh2);
             f->SpinEdit4->setValue(4);
             f->SpinEdit5->setValue(4);
             settle();
             // Weeks 14 (Mar 28 - Apr 3) to 18 (Apr 25 - May 1).
             EXPECT_EQ(weeksShown(f->Query1), (QStringList{"14", "15", "16", "17", "18"}));
             // The months go back to the full year before the switch to weeks, so that no April
             // limit is left for later cases.
             f->SpinEdit4->setValue(1);
             f->SpinEdit5->setValue(12);
             clickRadio(f->xh1);
             f->SpinEdit2->setValue(10);
             f->SpinEdit3->setValue(12);
             settle();
             EXPECT_EQ(weeksShown(f->Query1), (QStringList{"10", "11", "12"}));
         }},
        {"by customer on a customer node prints nothing",
         [&] {
             // BitBtn4 prints the customers side by side, which applies to the "ALL" node. No
             // earlier case prints, so the list of files must still be empty.
             clickNode(f, QStringLiteral("ZQAB"));
             click(f, "BitBtn4");
             EXPECT_TRUE(Report::redirectedFiles().isEmpty());
         }},
        {"a factory without active customers shows ALL alone",
         [&] {
             // No customer belongs to ZZ, so the tree keeps its root alone and the query has no
             // rows for either print.
             f->ComboBox1->setText(QStringLiteral("ZZ"));
             settle();
             ASSERT_EQ(f->TreeView1->topLevelItemCount(), 1);
             EXPECT_EQ(f->TreeView1->topLevelItem(0)->text(0), "ALL");
             EXPECT_EQ(f->TreeView1->topLevelItem(0)->childCount(), 0);
             EXPECT_EQ(f->Query1->RecordCount(), 0);
             click(f, "BitBtn4");   // a run without periods prints nothing
             click(f, "BitBtn3");
             EXPECT_TRUE(Report::redirectedFiles().isEmpty());
         }},
    };
    for (const Case& c : cases) {
        // Names the running case in the failure text, as the checks share the same lines.
        SCOPED_TRACE(c.what);
        c.check();
    }
}
