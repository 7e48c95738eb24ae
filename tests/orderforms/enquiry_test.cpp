// The shipment and plan enquiries: "未走貨記錄" sums the QNs not shipped
// (yzh 0), "已走貨記錄" the shipped ones, over a period with both end days.
#include "tests/orderforms/orderfixture.h"

#include "board/orderforms/Tfrmchcx.h"
#include "board/orderforms/Tfrmselection.h"

#include <QTest>

namespace orderformstest {

// Compares what the two enquiry forms show with figures the tests can work out themselves. For the
// quantity sums, enquire() sets the choice and the period on the form, clicks it and returns the
// message it shows, which must equal either a direct SQL sum or a total of seeded rows. The
// shipment list is read back from the form's Query1 after rows have been added in a scrambled
// order.
class EnquiryTest : public OrderFormsTest {
protected:
    // Clearing the messages before the click keeps the answer of an earlier enquiry from being
    // returned when this one shows nothing.
    QString enquire(Tfrmselection& f, QRadioButton* choice, const QDate& from, const QDate& to)
    {
        choice->setChecked(true);
        ctl<DateEdit>(&f, "DateEdit1")->setDate2(from);
        ctl<DateEdit>(&f, "DateEdit2")->setDate2(to);
        MessageService::clear();
        ctl<QAbstractButton>(&f, "BitBtn1")->click();
        return MessageService::last().text;
    }
};

TEST_F(EnquiryTest, PlanSumsEqualTheDatabaseSumsOnTheDemo)
{
    auto* f = openItem<Tfrmselection>("tbn17");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(ctl<QRadioButton>(f, "opt3")->isChecked());
    // The cast drops the time of day, so the period starts with the whole day of the earliest QN.
    const QDate from = value("select min(cast(yqlcrq as date)) from tblshedule").toDate();
    const QDate to = from.addDays(400);
    const QString period = " and yqlcrq >= :x1 and yqlcrq < :x2";
    // The SQL range is half-open: its upper bound is the day after the last one, so a QN stamped
    // in the afternoon of the last day still counts.
    const QVariantList days{from, to.addDays(1)};
    struct Case {
        QRadioButton* choice;
        const char* where;
    };
    const Case cases[] = {{ctl<QRadioButton>(f, "opt1"), "yzh = 0"}, {ctl<QRadioButton>(f, "opt2"), "yzh = 1"}, {ctl<QRadioButton>(f, "opt3"), "1 = 1"}};
    qint64 shipped = -1, notShipped = -1, all = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const QVariant sql = value(QString("select sum(scqty) from tblshedule where ") + c.where + period, days);
        // A sum over no rows is null, which would turn into 0 below; the demo must have QNs for
        // each choice.
        ASSERT_TRUE(sql.isValid() && !sql.isNull());
        const QString shown = enquire(*f, c.choice, from, to);
        EXPECT_EQ(shown.toLongLong(), sql.toLongLong());
        // An empty message also converts to 0, so this tells a real sum from no answer.
        EXPECT_GT(shown.toLongLong(), 0);
        (c.choice == ctl<QRadioButton>(f, "opt1") ? notShipped : c.choice == ctl<QRadioButton>(f, "opt2") ? shipped : all) = shown.toLongLong();
    }
    std::cout << "[ demo QN quantity " << from.toString(Qt::ISODate).toStdString() << " to "
              << to.toString(Qt::ISODate).toStdString() << ": not shipped " << notShipped << ", shipped " << shipped
              << ", all " << all << " ]\n";
}

TEST_F(EnquiryTest, BothPeriodEndsAreIncludedAndAnEmptyPeriodShowsNothing)
{
    const QDate d0(2031, 3, 1), d1(2031, 3, 31);
    // Moves the existing QNs out of both periods asked for below, so that only the seeded ones can
    // add up.
    run("update tblshedule set yqlcrq = '2030-01-01'");
    // Not shipped in March: 100 + 20 = 120, from the first midnight and the last afternoon. The
    // shipped 5 makes 125 for all. The 3000 and 4000 lie just outside; their size shows which end
    // let one in, as 3120 would mean April 1.
    struct Qn { const char* stamp; int qty; int yzh; } qns[] = {
        {"2031-03-01 00:00:00", 100, 0}, {"2031-03-31 17:30:00", 20, 0}, {"2031-04-01 00:00:00", 3000, 0},
        {"2031-02-28 23:59:00", 4000, 0}, {"2031-03-15 08:00:00", 5, 1}};
    int seq = 9000;
    for (const Qn& q : qns)
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, scqty, yzh, yqlcrq) "
            "values ('T199X', :x1, 'SOE', 1, 'BLK', :x2, :x3, :x4)",
            {++seq, q.qty, q.yzh, QDateTime::fromString(q.stamp, "yyyy-MM-dd HH:mm:ss")});
    auto* f = openItem<Tfrmselection>("N8");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(enquire(*f, ctl<QRadioButton>(f, "opt1"), d0, d1), QString("120"));
    EXPECT_EQ(enquire(*f, ctl<QRadioButton>(f, "opt2"), d0, d1), QString("5"));
    EXPECT_EQ(enquire(*f, ctl<QRadioButton>(f, "opt3"), d0, d1), QString("125"));
    // No QN falls in this period, so no sum is shown, not even a 0.
    EXPECT_EQ(enquire(*f, ctl<QRadioButton>(f, "opt3"), QDate(2032, 1, 1), QDate(2032, 1, 31)), QString());
}

TEST_F(EnquiryTest, ShipmentsByProjectPrefixInProjectOrder)
{
    // The later project goes in first, and seq 2 before seq 1 below, so the expected order can't
    // come from the order of insertion.
    run("insert into tblexfty (j_no, j2_job, artno, acol, seq, exfty, remarks) values "
        "('ZZQA0002', 'W2', 'A', 'RED', 1, '2031-01-02', 'b')");
    run("insert into tblexfty (j_no, j2_job, artno, acol, seq, exfty, remarks) values "
        "('ZZQA0001', 'W1', 'A', 'RED', 2, '2031-01-03', 'second')");
    run("insert into tblexfty (j_no, j2_job, artno, acol, seq, exfty, remarks) values "
        "('ZZQA0001', 'W1', 'A', 'RED', 1, '2031-01-01', 'first')");
    auto* f = openItem<Tfrmchcx>("N21");
    ASSERT_NE(f, nullptr);
    ctl<QAbstractButton>(f, "BitBtn1")->click();
    // With no prefix typed the list holds every shipment.
    EXPECT_EQ(f->Query1->RecordCount(), value("select count(*) from tblexfty").toInt());
    QTest::keyClicks(ctl<QLineEdit>(f, "Edit1"), "zzqa");   // typed in capitals
    QTest::keyClick(ctl<QLineEdit>(f, "Edit1"), Qt::Key_Return);
    QStringList got;
    for (f->Query1->First(); !f->Query1->Eof(); f->Query1->Next())
        got << f->Query1->FieldByName("j_no")->AsString() + "/" + f->Query1->FieldByName("seq")->AsString();
    EXPECT_EQ(got.join(","), QString("ZZQA0001/1,ZZQA0001/2,ZZQA0002/1"));
    // A quote in the project is a value, not SQL.
    ctl<QLineEdit>(f, "Edit1")->setText("ZZ'QA");
    // The query must still open with the quote in it and simply match no project.
    ctl<QAbstractButton>(f, "BitBtn1")->click();
    EXPECT_TRUE(f->Query1->IsEmpty());
}

} // namespace orderformstest
