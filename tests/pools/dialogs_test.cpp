// Skill dialogs, the pool enquiry and the ratio enquiry.
#include "tests/pools/pools_fixture.h"

#include "masterdata/pools/Tfrmmwf.h"
#include "masterdata/pools/Tfrmmwfenq.h"
#include "masterdata/pools/Tfrmswfpool.h"
#include "masterdata/pools/Tfrmswfskill.h"
#include "masterdata/simfactory/Tfrmsimfactory.h"
#include "masterdata/simfactory/Tfrmsimratio.h"
#include "masterdata/simfactory/Tfrmsimversion.h"

#include <QLineEdit>

class PoolDialogTest : public PoolTest {};

TEST_F(PoolDialogTest, SkillRowsOfTheCurrentWorker)
{
    Tfrmswfpool* f = openShown(frmswfpool);
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("SL");
    settle();
    ASSERT_TRUE(f->Query1->Locate("swfid", "S0002"));
    // The dialog has no rows of its own: its buttons work on the pool form's query5, which is why
    // the checks below read that dataset while the clicks go to the dialog.
    f->openSkill();
    Tfrmswfskill* d = frmswfskill;
    ASSERT_TRUE(d);
    EXPECT_EQ(formCtl<QLabel>(d, "DBText2")->text(), "S0002");
    EXPECT_EQ(formCtl<QLabel>(d, "Label4")->text(), "SWF");
    EXPECT_EQ(f->query5->RecordCount(), 1);
    // Computed before the click, as the new skill is expected to take the highest seq plus one.
    const int next = scalar("select max(seq) from tblswfop").toInt() + 1;
    click(d, "BitBtn1");
    EXPECT_EQ(f->query5->FieldByName("seq")->AsInteger(), next);
    // swfseq ties a skill to its worker's row, so the new record must already carry it before
    // anything is typed in.
    EXPECT_EQ(f->query5->FieldByName("swfseq")->AsInteger(), 2);
    f->query5->FieldByName("swfop")->setAsString("Hem waist");
    click(d, "BitBtn3");
    EXPECT_EQ(scalar(QStringLiteral("select swfop from tblswfop where seq=%1").arg(next)).toString(), "Hem waist");
    EXPECT_EQ(scalar(QStringLiteral("select sah from tblswfop where seq=%1").arg(next)).toDouble(), 0);
    // The answer is queued before the click, because the delete asks for confirmation while the
    // click is still being handled.
    MessageService::pushAnswer(mrOk);
    click(d, "BitBtn2");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tblswfop where seq=%1").arg(next)).toInt(), 0);
    // The worker's earlier skill must survive, which shows that only the current row was deleted.
    EXPECT_EQ(scalar("select count(*) from tblswfop where swfseq=2").toInt(), 1);
}

TEST_F(PoolDialogTest, PoolEnquiryFindsAndShowsAPool)
{
    OpenOptions o;
    o.show = ShowAs::Show;
    Tfrmmwf* m = OpenForm(frmmwf, o);
    settle();
    click(m, "SpeedButton1");
    Tfrmmwfenq* e = frmmwfenq;
    ASSERT_TRUE(e);
    // Typing the start of an id is enough: "MWF-K" moves the list to MWF-KB1.
    formCtl<QLineEdit>(e, "Edit1")->setText("MWF-K");
    settle();
    EXPECT_EQ(e->Query1->FieldByName("pline")->AsString(), "MWF-KB1");
    formCtl<QLineEdit>(e, "Edit1")->setText("ZZZ");   // no match: stays
    settle();
    EXPECT_EQ(e->Query1->FieldByName("pline")->AsString(), "MWF-KB1");
    // Leaving the pool form's Edit1 with an unknown id creates a pool, so the count is kept to
    // show that picking a known one adds nothing.
    const int pools = scalar("select count(*) from tblmwf").toInt();
    click(e, "BitBtn1");
    // Accepting the choice closes the enquiry, which clears its global pointer, and hands the id
    // to the pool form, which then loads the members.
    EXPECT_FALSE(frmmwfenq);
    EXPECT_EQ(formCtl<QLineEdit>(m, "Edit1")->text(), "MWF-KB1");
    EXPECT_EQ(m->Query2->RecordCount(), 2);
    EXPECT_EQ(scalar("select count(*) from tblmwf").toInt(), pools);
}

// The ratio enquiry of the demo run: per line, out of 10, the QNs of the run's
// customer and product that started in the reference period, as new or
// repeated styles and by their span (within 1, 2, 3 weeks, longer).
TEST_F(PoolDialogTest, RatioEnquiryOfTheDemoRun)
{
    // The period covers all of 2025, so of the rows below only the one that starts in 2026 falls
    // outside it.
    exec("update tbl_simline set refdt1='2025-01-01', refdt2='2025-12-31'");
    struct Qn { const char* line; int seq; const char* style; const char* start; const char* end; const char* jno; const char* prod; };
    const Qn qns[] = {
        {"T002U", 1, "A", "2025-02-01", "2025-02-03", "DADU001", "B"},   // new, 3 days
        {"T002U", 2, "A", "2025-03-01", "2025-03-10", "DADU001", "B"},   // repeat, 10 days
        {"T002U", 3, "C", "2025-04-01", "2025-04-20", "DADU002", "B"},   // new, 20 days
        {"T002U", 4, "C", "2025-05-01", "2025-05-30", "DADU002", "BR"},  // repeat, 30 days
        {"T002U", 5, "D", "2025-06-01", "2025-06-02", "ZZZZ001", "B"},   // another customer
        {"T002U", 6, "E", "2026-02-01", "2026-02-02", "DADU003", "B"},   // after the period
        {"T001U", 1, "X", "2025-06-01", "2025-06-05", "DADU009", "B"},   // new, 5 days
        {"T001U", 2, "X", "2025-07-01", "2025-07-05", "DADU009", "P"},   // another product
    };
    // arg() fills the lowest numbers first: the line takes %1, the sequence %2 and the strings %3
    // to %7, so their order must match the column list.
    for (const Qn& q : qns)
        exec(QString("insert into tblshedule(pline,seq,sopno,ordline,acol,cstyle,cfksrq,cfwcrq,j_no,flag6) "
                     "values('%1',%2,'SO1',1,'01','%3','%4','%5','%6','%7')")
                 .arg(q.line).arg(9000 + q.seq).arg(q.style, q.start, q.end, q.jno, q.prod));   // after the lines' own QNs
    Tfrmsimfactory* f = openShown(frmsimfactory);
    click(f, "SpeedButton2");
    // The enquiry belongs to a run, so a version is picked and accepted before the ratio button is
    // clicked.
    ASSERT_TRUE(frmsimversion->Query4->Locate("ver", 1));
    click(frmsimversion, "BitBtn1");
    click(f, "BitBtn5");
    ASSERT_TRUE(frmsimratio);
    struct Expected { const char* line; double r[6]; };
    // The first two values are new and repeated styles, the other four the spans. T002U keeps four
    // QNs, since D has another customer and E starts too late: two new and two repeated give 2 / 4
    // * 10 = 5 each, and one QN in each span gives 2.5. T001U keeps one QN, so its shares are 10.
    // T011B has none, and its ratios are 0.
    const Expected expected[] = {
        {"T001U", {10, 0, 10, 0, 0, 0}},
        {"T002U", {5, 5, 2.5, 2.5, 2.5, 2.5}},
        {"T011B", {0, 0, 0, 0, 0, 0}},
    };
    EXPECT_EQ(f->Query6->RecordCount(), 3);
    // a second enquiry of the run replaces its rows; runs older than a week go
    exec("insert into tbl_simline1(tm,pline) values(dateadd(-8 day to current_timestamp),'TOLD')");
    // Still three rows after this click, not six, and the ratios are compared only now, so they
    // are those of the second enquiry.
    click(f, "BitBtn5");
    EXPECT_EQ(f->Query6->RecordCount(), 3);
    EXPECT_EQ(scalar("select count(*) from tbl_simline1 where pline='TOLD'").toInt(), 0);
    for (const Expected& e : expected) {
        ASSERT_TRUE(f->Query6->Locate("pline", e.line)) << e.line;
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(f->Query6->FieldByName(QString("refratio%1").arg(i + 1))->AsFloat(), e.r[i])
                << e.line << " refratio" << i + 1;
    }
}
