// The machine-preparation notice: current QNs and the three that follow
// them, built in one transaction into each connection's own notice.
#include "tests/ie/ie_fixture.h"
#include "ie/ieopen.h"

#include "ie/mematch/Tfrmmematch.h"
#include "ie/mematch/Tfrmscxzd.h"

#include <QLabel>
#include <QSqlQuery>

namespace {

class MematchTest : public IeTest {
protected:
    void SetUp() override
    {
        IeTest::SetUp();
        // Only the test lines take part.
        RunSql(QStringLiteral("update tblshedule set flag3 = 'x' where flag3 in ('1', '2')"));
        const QDate d = QDate(2026, 3, 2);
        // line, seq, job, flag3, yzh, dates
        const struct { const char* line; int seq; const char* job; const char* flag3; int yzh; bool dates; } qns[] = {
            {"TMM1", 1, "J1", "2", 0, true},      // current
            {"TMM1", 2, "J2", nullptr, 0, true},  // five followers
            {"TMM1", 3, "J3", "", 0, false},      // a follower without dates
            {"TMM1", 4, "J4", "0", 0, true},
            {"TMM1", 5, "J5", nullptr, 0, true},
            {"TMM1", 6, "J6", nullptr, 0, true},
            {"TMM2", 1, "K1", "1", 1, true},      // completed: neither current nor following
            {"TMM2", 2, "K2", "1", 0, true},      // current, nothing after it
        };
        for (const auto& q : qns)
            RunSql(QStringLiteral("insert into tblshedule (pline, seq, sopno, ordline, acol, j_no, j2_job, artno, scqty, flag3, yzh, cfksrq, cfwcrq) "
                                  "values (:x1, :x2, 'SO1', 1, '01', 'PRJ1', :x3, 'ART', :x4, :x5, :x6, :x7, :x8)"),
                   {QString::fromLatin1(q.line), q.seq, QString::fromLatin1(q.job), q.seq * 100,
                    q.flag3 ? QVariant(QString::fromLatin1(q.flag3)) : QVariant(QMetaType(QMetaType::QString)), q.yzh,
                    q.dates ? QVariant(d.addDays(q.seq)) : QVariant(QMetaType(QMetaType::QDate)),
                    q.dates ? QVariant(d.addDays(q.seq + 5)) : QVariant(QMetaType(QMetaType::QDate))});
    }
    Tfrmmematch* open()
    {
        auto* f = OpenMachinePreparation();
        settle();
        return f;
    }
    // "line job -> following job" of the notice's rows.
    static QStringList rows(ClientDataSet& ds)
    {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName("pline")->AsString() + " " + ds.FieldByName("j2_job")->AsString() + " -> "
                       + ds.FieldByName("j2_job1")->AsString();
        return out;
    }
};

TEST_F(MematchTest, OneCurrentQnAndFiveFollowersGiveThreeRows)
{
    Tfrmmematch* f = open();
    EXPECT_EQ(rows(*f->ClientDataSet1), (QStringList{"TMM1 J1 -> J2", "TMM1 J1 -> J3", "TMM1 J1 -> J4", "TMM2 K2 -> "}));
    // The follower without dates has empty date columns; the current QN's own are kept.
    ASSERT_TRUE(f->ClientDataSet1->Locate("j2_job1", "J3"));
    EXPECT_TRUE(f->ClientDataSet1->FieldByName("ksrq1")->IsNull());
    EXPECT_EQ(f->ClientDataSet1->FieldByName("qty")->AsInteger(), 100);
    EXPECT_EQ(f->ClientDataSet1->FieldByName("qty1")->AsInteger(), 300);
    // The three picker buttons stay disabled.
    for (const char* b : {"BitBtn1", "BitBtn2", "BitBtn3"})
        EXPECT_FALSE(formCtl<QPushButton>(f, b)->isEnabled()) << b;
    // Printing reads the rows back.
    click(f, "BitBtn4");
    // pdftotext gives some ideographs as radicals: compare in compatibility form.
    const QString text = lastPdfText().normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(text.contains(QStringLiteral("PPC通知機修部准備設備配合將開貨的生產線")));
    EXPECT_TRUE(text.contains("TMM1"));
    EXPECT_TRUE(text.contains("J4"));
}

TEST_F(MematchTest, TwoConnectionsKeepTheirNoticesApart)
{
    // Another user's notice on a connection of its own.
    QSqlDatabase other = Databases::openExtra(Databases::schedulingConfig(), QStringLiteral("mematch_other"));
    {
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("insert into mematch (pline, j2_job) values ('OTHER', 'THEIRS')")));
        other.commit();
    }
    Tfrmmematch* f = open();
    EXPECT_FALSE(rows(*f->ClientDataSet1).join(",").contains("THEIRS"));
    {
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("select count(*) from mematch")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);   // the opening deleted none of theirs
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("mematch_other"));
    EXPECT_EQ(f->ClientDataSet1->RecordCount(), 4);
}

TEST_F(MematchTest, PickerTakesCurrentAndFollowingQnsByHand)
{
    Tfrmmematch* f = open();
    f->BitBtn3Click();   // behind the disabled button: asks, then empties
    EXPECT_EQ(MessageService::last().caption, QStringLiteral("提示信息"));
    EXPECT_TRUE(f->ClientDataSet1->IsEmpty());
    f->BitBtn1Click();
    ASSERT_TRUE(frmscxzd);
    Tfrmscxzd* p = frmscxzd.get();
    EXPECT_EQ(p->findChild<QLabel*>("Label2")->text(), QStringLiteral("xk"));
    auto* line = p->findChild<QLineEdit*>("Edit1");
    line->setText("TMM1");
    p->Edit1KeyPress();
    ASSERT_TRUE(p->ClientDataSet1->Locate("seq", 1));
    p->BitBtn1Click();
    p->BitBtn1Click();   // the same QN twice: one row
    p->findChild<QLabel*>("Label2")->setText("jh");
    ASSERT_TRUE(p->ClientDataSet1->Locate("seq", 5));
    p->BitBtn1Click();
    p->Close();
    settle();
    EXPECT_EQ(rows(*f->ClientDataSet1), (QStringList{"TMM1 J1 -> J5"}));
}

// On the demo data as it ships: the two lines with a QN in production show it
// with the first three QNs that follow it.
class MematchDemoTest : public IeTest {};

TEST_F(MematchDemoTest, DemoLinesShowTheirRunningQnAndItsFollowers)
{
    Tfrmmematch* f = OpenMachinePreparation();
    settle();
    ASSERT_TRUE(f);
    QStringList demo;
    ClientDataSet& ds = *f->ClientDataSet1;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const QString line = ds.FieldByName("pline")->AsString();
        if (line == QLatin1String("T031U") || line == QLatin1String("T131K"))
            demo << line + " " + ds.FieldByName("j2_job")->AsString() + " -> " + ds.FieldByName("j2_job1")->AsString();
    }
    demo.sort();
    EXPECT_EQ(demo, (QStringList{"T031U W77101 -> W77102", "T031U W77101 -> W77103", "T031U W77101 -> W77104",
                                 "T131K W77201 -> W77202", "T131K W77201 -> W77203", "T131K W77201 -> W77204"}));
}

} // namespace
