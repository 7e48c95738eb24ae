// Skill dialogs, the pool enquiry and the ratio enquiry.
#include "pools_fixture.h"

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
    f->openSkill();
    Tfrmswfskill* d = frmswfskill;
    ASSERT_TRUE(d);
    EXPECT_EQ(formCtl<QLabel>(d, "DBText2")->text(), "S0002");
    EXPECT_EQ(formCtl<QLabel>(d, "Label4")->text(), "SWF");
    EXPECT_EQ(f->query5->RecordCount(), 1);
    const int next = scalar("select max(seq) from tblswfop").toInt() + 1;
    click(d, "BitBtn1");
    EXPECT_EQ(f->query5->FieldByName("seq")->AsInteger(), next);
    EXPECT_EQ(f->query5->FieldByName("swfseq")->AsInteger(), 2);
    f->query5->FieldByName("swfop")->setAsString("Hem waist");
    click(d, "BitBtn3");
    EXPECT_EQ(scalar(QStringLiteral("select swfop from tblswfop where seq=%1").arg(next)).toString(), "Hem waist");
    EXPECT_EQ(scalar(QStringLiteral("select sah from tblswfop where seq=%1").arg(next)).toDouble(), 0);
    MessageService::pushAnswer(mrOk);
    click(d, "BitBtn2");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tblswfop where seq=%1").arg(next)).toInt(), 0);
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
    formCtl<QLineEdit>(e, "Edit1")->setText("MWF-K");
    settle();
    EXPECT_EQ(e->Query1->FieldByName("pline")->AsString(), "MWF-KB1");
    formCtl<QLineEdit>(e, "Edit1")->setText("ZZZ");   // no match: stays
    settle();
    EXPECT_EQ(e->Query1->FieldByName("pline")->AsString(), "MWF-KB1");
    const int pools = scalar("select count(*) from tblmwf").toInt();
    click(e, "BitBtn1");
    EXPECT_FALSE(frmmwfenq);
    EXPECT_EQ(formCtl<QLineEdit>(m, "Edit1")->text(), "MWF-KB1");
    EXPECT_EQ(m->Query2->RecordCount(), 2);
    EXPECT_EQ(scalar("select count(*) from tblmwf").toInt(), pools);
}

TEST_F(PoolDialogTest, RatioEnquiryOfTheDemoRun)
{
    // A QN of T001U started in the reference period: one new style.
    exec("update tbl_simline set refdt1='2025-01-01', refdt2='2025-12-31'");
    Tfrmsimfactory* f = openShown(frmsimfactory);
    click(f, "SpeedButton2");
    ASSERT_TRUE(frmsimversion->Query4->Locate("ver", 1));
    click(frmsimversion, "BitBtn1");
    click(f, "BitBtn5");
    ASSERT_TRUE(frmsimratio);
    EXPECT_EQ(f->Query6->RecordCount(), 3);
    for (f->Query6->First(); !f->Query6->Eof(); f->Query6->Next()) {
        const double r1 = f->Query6->FieldByName("refratio1")->AsFloat(), r2 = f->Query6->FieldByName("refratio2")->AsFloat();
        EXPECT_TRUE(r1 + r2 == 10 || r1 + r2 == 0);
    }
}
