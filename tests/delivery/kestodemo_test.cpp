// The notice form on the demo data as it ships: the outstanding RWOs of SL and
// KB with their customer POs (the all-customers list leaves CRTE projects
// out), and the CRTE project alone in the CRTE list.
#include "tests/common/testdb.h"
#include "tests/common/uitest.h"

#include "app/session/session.h"
#include "delivery/deliveryforms.h"
#include "delivery/kesto/Tfrmkesto.h"
#include "platform/data/clientdataset.h"

#include <QComboBox>
#include <memory>

namespace kestodemo_tests {

class KestoDemoTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        CurrentSession().userId = QStringLiteral("ADMIN");
        registerDeliveryForms();
        frame_ = std::make_unique<MdiFrame>();
        frame_->window()->resize(1400, 900);
        frame_->window()->show();
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        frame_.reset();
        UiDbTest::TearDown();
    }
    std::unique_ptr<MdiFrame> frame_;
};

TEST_F(KestoDemoTest, OutstandingRwosOfBothPlantsWithTheirPos)
{
    FormRegistry::open(QStringLiteral("Tfrmkesto"));
    Tfrmkesto* f = frmkesto.get();
    ASSERT_TRUE(f);
    struct Case { const char* plant; int rows; const char* first; };
    const Case cases[] = {
        {"SL", 6, "ORIA0771 W77101 PO-ORIA-W77101 1500"},
        {"KB", 4, "ORIA0772 W77201 PO-ORIA-W77201 1500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plant);
        formCtl<QComboBox>(f, "ComboBox1")->setEditText(QString::fromLatin1(c.plant));
        UiTestUtil::flushEvents();
        ClientDataSet& os = *f->Query4;
        ASSERT_TRUE(os.Active());
        EXPECT_EQ(os.RecordCount(), c.rows);
        os.First();
        auto t = [&os](const char* n) { return os.FieldByName(QLatin1String(n))->AsString(); };
        EXPECT_EQ(QStringList({t("j_no"), t("j2_job"), t("custpo"), t("oqty")}).join(QLatin1Char(' ')),
                  QLatin1String(c.first));
        int withPo = 0;
        for (os.First(); !os.Eof(); os.Next())
            withPo += t("custpo").isEmpty() ? 0 : 1;
        EXPECT_EQ(withPo, c.rows);
    }
    // The CRTE list of SL holds the CRTE project alone.
    const QDateTime tm(QDate(2026, 12, 15), QTime(10, 0));
    RunSql(QStringLiteral("execute procedure sp_kesto_outstanding(:x1, 'SL', 'CRTE')"), {tm});
    EXPECT_EQ(SqlValue(QStringLiteral("select list(j_no, ',') from tbl_kesto_outstanding where tm = :x1"), {tm}).toString(),
              QStringLiteral("CRTE0773"));
}

} // namespace kestodemo_tests

namespace kestodemo_tests {

class KestoDemoBookings : public DbTest {};

// A notice per booking customer code, its rows made and a few columns typed.
TEST_F(KestoDemoBookings, ANoticePerCustomerCodeWithItsBookingRows)
{
    const struct { const char* kesto; const char* sql; int rows; } cases[] = {
        {"KWN-51", "select count(*), count(season) from tbl_kesto_ibwarn where seq = 51", 1},
        {"KCM-52", "select count(*), count(inloc) from tbl_kesto_ibcmyr where seq = 52", 1},
        {"KLA-53", "select count(*), count(clinet) from tbl_kesto_iblard where seq = 53", 2},
        {"KET-54", "select count(*), count(remark) from tbl_kesto_ibetam where seq = 54", 2},
        {"KTM-55", "select count(*), count(pline) from tbl_kesto_ibtama where seq = 55", 2},
    };
    for (const auto& c : cases) {
        ClientDataSet q;
        q.OpenWith(QString::fromLatin1(c.sql));
        EXPECT_EQ(q.Fields(0)->AsInteger(), 2) << c.kesto;
        EXPECT_EQ(q.Fields(1)->AsInteger(), c.rows) << c.kesto;
    }
}

} // namespace kestodemo_tests
