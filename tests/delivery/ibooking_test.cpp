// The inspection booking of a manifest (QC dates and results saved bound, an
// emptied date as no date) and its print of all manifests of a notice, each
// under its own manifest header.
#include "tests/delivery/voyagefixture.h"

#include "delivery/ibooking13/Tfrmibooking.h"
#include "delivery/voyage/Tfrmvoyage.h"
#include "platform/report/report.h"
#include "tests/common/pdftext.h"

#include <QApplication>
#include <QTemporaryDir>

namespace ibooking_tests {
using namespace voyagetest;

class IBooking : public VoyageFormBase {
protected:
    void SetUp() override
    {
        VoyageFormBase::SetUp();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        VoyageFormBase::TearDown();
    }
    QTemporaryDir pdfDir;
};

TEST_F(IBooking, SaveAndPrintPerManifest)
{
    run("update tbl_kesto_m set status = '1' where seq = 1");
    signOnWith({"r54", "r58"});
    open();
    enter(QStringLiteral("SL"), QStringLiteral("K-A"));
    MessageService::setDefaultAnswer(mrOk);
    click("BitBtn4");
    Tfrmvoyage* v = frmvoyage.get();
    ASSERT_TRUE(v);
    QApplication::setActiveWindow(v);
    run("execute procedure sp_kesto_updpack(1, 1)");
    run("update tbl_kesto_pack set fqcdt = '2026-12-03', qcrst = 'OLD' where seq = 1");
    QTest::mouseClick(formCtl<QPushButton>(v, "BitBtn7"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    Tfrmibooking* b = frmibooking.get();
    ASSERT_TRUE(b);
    ASSERT_FALSE(b->Query1->IsEmpty());
    // Emptied date and a result with a quote, saved bound.
    b->Query1->Edit();
    b->Query1->FieldByName(QStringLiteral("fqcdt"))->setValue(QVariant());
    b->Query1->FieldByName(QStringLiteral("qcrst"))->setValue(QStringLiteral("PASS O'K"));
    QTest::mouseClick(formCtl<QPushButton>(b, "BitBtn1"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_TRUE(value("select fqcdt from tbl_kesto_pack where seq = 1 and seq1 = 1").isNull());
    EXPECT_EQ(value("select qcrst from tbl_kesto_pack where seq = 1 and seq1 = 1").toString(), QStringLiteral("PASS O'K"));

    // A second manifest with a line: the print shows each under its header.
    newVoyage(1, 1);
    run("insert into tbl_kesto_pack (seq, seq1, dseq, j_no, j2_job, rwo, acol, sqty, qcrst) "
        "values (1, 2, 1, 'CUS1P1', 'W1', 'R1', '01', 5, 'SECOND')");
    run("update tbl_kesto_voyage_m set voyn = 'MNF-2' where seq = 1 and seq1 = 2");
    b->close();
    v->close();
    UiTestUtil::flushEvents();
    QApplication::setActiveWindow(f);
    Report::clearRedirectedFiles();
    QTest::keyClick(ctl<DataGrid>("DBGridEh2"), Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
    UiTestUtil::flushEvents();
    ASSERT_FALSE(Report::redirectedFiles().isEmpty());
    const QString text = pdftext::text(Report::redirectedFiles().last());
    EXPECT_TRUE(text.contains(QStringLiteral("Inspection Booking")));
    EXPECT_TRUE(text.contains(QStringLiteral("MNF-2")));
    EXPECT_TRUE(text.contains(QStringLiteral("PASS O'K")));
    EXPECT_LT(text.indexOf(QStringLiteral("PASS O'K")), text.indexOf(QStringLiteral("MNF-2")));
    EXPECT_LT(text.indexOf(QStringLiteral("MNF-2")), text.indexOf(QStringLiteral("SECOND")));
}

} // namespace ibooking_tests
