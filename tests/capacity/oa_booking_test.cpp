// The internal and confirmed bookings: the "ALL" sums, the month filter,
// totals on change and the write of a posted row.
#include "tests/capacity/oa_fixture.h"

using OaBooking = OaTest;

TEST_F(OaBooking, BothFormsSumFilterAndSave)
{
    customer("SL", "ZQAB");
    customer("SL", "ZQAC");
    generate("ZQAB");
    generate("ZQAC");
    for (bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "confirmed" : "internal");
        const QString table = confirmed ? QStringLiteral("tbl_cap_oa_book1") : QStringLiteral("tbl_cap_oa_book2");
        RunSql(QStringLiteral("update %1 set bqty = 100, tqty = 100, buprc = 2, tprc = 200 where wk in (13, 14)").arg(table));
        OaWeekView* f = confirmed ? static_cast<OaWeekView*>(openBooking<Tfrmnewcap_cbooking>(true))
                                  : static_cast<OaWeekView*>(openBooking<Tfrmnewcap_ibooking>(false));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle().left(15), confirmed ? "Confirmed Booki" : "Internal Bookin");
        EXPECT_EQ(f->SpinEdit1->value(), QDate::currentDate().year());
        setYear(f, kYear);
        // ALL: one row per week summed over the customers, read-only, no prices.
        ClientDataSet* q = f->Query1;
        ASSERT_EQ(q->RecordCount(), 53);
        EXPECT_TRUE(f->DBGridEh1->isReadOnly());
        q->setRecNo(rowOfWeek(q, 14) + 1);
        EXPECT_EQ(q->FieldByName(QStringLiteral("bqty"))->AsInteger(), 200);
        EXPECT_EQ(q->FieldByName(QStringLiteral("tprc"))->AsFloat(), 400.0);
        EXPECT_EQ(q->FieldByName(QStringLiteral("buprc"))->AsFloat(), 0.0);
        // April: the weeks with a day in it.
        clickRadio(f->xh2);
        f->SpinEdit4->setValue(4);
        f->SpinEdit5->setValue(4);
        settle();
        EXPECT_EQ(weeksShown(q), (QStringList{"14", "15", "16", "17", "18"}));
        EXPECT_EQ(f->DBGridEh1->column(QStringLiteral("BQTY")).footerText(), "200");
        // A customer: totals follow the typed figures; the row is written.
        clickNode(f, QStringLiteral("ZQAB"));
        EXPECT_FALSE(f->DBGridEh1->isReadOnly());
        const int r = rowOfWeek(q, 14);
        typeCell(f->DBGridEh1, r, QStringLiteral("KQTY"), QStringLiteral("50"));
        typeCell(f->DBGridEh1, r, QStringLiteral("kuprc"), QStringLiteral("3"));
        q->setRecNo(r + 1);
        EXPECT_EQ(q->FieldByName(QStringLiteral("tqty"))->AsInteger(), 150);
        EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("tprc"))->AsFloat(), 350);
        click(f, "BitBtn1");
        EXPECT_EQ(rows(QStringLiteral("select bqty, kqty, tqty, kuprc, tprc from %1 where cust = 'ZQAB' and wk = 14").arg(table)),
                  QStringList{"100|50|150|3|350"});
        f->Close();
        settle();
    }
}
