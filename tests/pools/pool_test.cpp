// Stationed workforce pool, its dialogs, the line's stationed workforce and the right r50.
#include "tests/pools/pools_fixture.h"

#include "masterdata/pools/Tfrmmwf.h"
#include "masterdata/pools/Tfrmswf_profile.h"
#include "masterdata/pools/Tfrmswflog.h"
#include "masterdata/pools/Tfrmswfpool.h"
#include "masterdata/pools/Tfrmswfskill.h"
#include "masterdata/pools/Tfrmwfprocess.h"

#include <QLineEdit>

class SwfPoolTest : public PoolTest {
protected:
    TForm* openLineForm(const QString& line)
    {
        OpenOptions o;
        o.show = ShowAs::Show;
        TForm* li = FormRegistry::open(QStringLiteral("Tfrmlineinfo"), o);
        settle();
        EXPECT_TRUE(li);
        ClientDataSet* l = md::lineProfileData();
        EXPECT_TRUE(l && l->Locate("pline", line));
        return li;
    }
    QString db(const QString& sql) { return scalar(sql).toString(); }
};

TEST_F(SwfPoolTest, ListFiltersAndResignedWorkers)
{
    Tfrmswfpool* f = openPool("SL", 0);
    ClientDataSet* q = f->Query1;
    ASSERT_TRUE(q->Active());
    // stationed SL workers whose status is not "1", ordered by workshop, line, type order, id
    EXPECT_EQ(q->RecordCount(), scalar("select count(*) from tblswfid where tplant='SL' and smf='1' and swfstt<>'1'").toInt());
    EXPECT_FALSE(q->Locate("swfid", "S0007"));   // resigned
    q->First();
    EXPECT_EQ(q->FieldByName("swfid")->AsString(), "S0005");   // Line Leader first on T001U
    formCtl<RadioGroup>(f, "rg1")->setItemIndex(1);
    settle();
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("swfid")->AsString(), "S0008");
    // the ID search also finds resigned workers
    formCtl<QLineEdit>(f, "Edit2")->setText("S0007");
    settle();
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("swfstt")->AsString(), "1");
}

TEST_F(SwfPoolTest, NewWorkerDefaultsAndSave)
{
    Tfrmswfpool* f = openPool("SL", 3);   // "Other": a new worker is still stationed
    formCtl<QLineEdit>(f, "Edit1")->setText("T003U");
    settle();
    const int next = scalar("select max(seq) from tblswfid").toInt() + 1;
    click(f, "BitBtn1");
    ClientDataSet* q = f->Query1;
    EXPECT_EQ(q->FieldByName("seq")->AsInteger(), next);
    EXPECT_EQ(q->FieldByName("tshop")->AsString(), "3A");   // from the line
    EXPECT_EQ(q->FieldByName("smf_status")->AsString(), "SWF");
    EXPECT_EQ(q->FieldByName("smf")->AsString(), "1");
    EXPECT_EQ(q->FieldByName("seniority")->AsFloat(), 0);
    q->FieldByName("swfid")->setAsString("S0100");
    q->FieldByName("swfna")->setAsString("New One");
    q->FieldByName("swfdt")->setAsDate(QDate(QDate::currentDate().year() - 1, 12, 31));
    EXPECT_EQ(q->FieldByName("seniority")->AsFloat(), 1);
    q->FieldByName("smf_status")->setAsString("FWF");
    EXPECT_EQ(q->FieldByName("smf")->AsString(), "5");
    click(f, "BitBtn3");
    const QString w = QStringLiteral(" from tblswfid where seq=%1").arg(next);
    EXPECT_EQ(db("select swfna" + w), "New One");
    EXPECT_EQ(db("select sex" + w), "Female");
    EXPECT_EQ(db("select idpool" + w), "dWF");
    EXPECT_EQ(scalar("select direct" + w).toInt(), 1);
    EXPECT_EQ(scalar("select lend" + w).toInt(), 0);
    EXPECT_EQ(db("select swfstt" + w), "");
    EXPECT_FALSE(scalar("select swfstt" + w).isNull());
    EXPECT_TRUE(scalar("select res_dt" + w).isNull());
    // a line missing from tblline empties the workshop
    q->Edit();
    q->FieldByName("pline")->setAsString("XXXXX");
    EXPECT_EQ(q->FieldByName("tshop")->AsString(), "");
    q->Cancel();
}

TEST_F(SwfPoolTest, WorkerKeyTakenMeanwhileIsRefused)
{
    Tfrmswfpool* f = openPool("SL", 0);
    click(f, "BitBtn1");
    const int seq = f->Query1->FieldByName("seq")->AsInteger();
    exec(QStringLiteral("insert into tblswfid(seq,tplant,swfid,swfna,swfstt) values(%1,'KB','K9999','Other PC','')").arg(seq));
    f->Query1->FieldByName("swfid")->setAsString("S0200");
    click(f, "BitBtn3");
    EXPECT_TRUE(MessageService::last().text.contains("taken")) << MessageService::last().text.toStdString();
    EXPECT_EQ(db(QStringLiteral("select swfid from tblswfid where seq=%1").arg(seq)), "K9999");
    EXPECT_EQ(scalar("select count(*) from tblswfid where swfid='S0200'").toInt(), 0);
}

// The alteration dialog acts on the worker it was opened for, from the pool
// and from the line's stationed workforce, even when the caller's list moves.
TEST_F(SwfPoolTest, AlterationActsOnlyOnItsWorkerFromTwoForms)
{
    const QString before = db("select list(swfid || ':' || coalesce(swfsta,'') || ':' || coalesce(swfstt,'') || ':' || pline, ';') from "
                              "(select * from tblswfid where swfid not in ('S0001','S0006') order by seq)");
    // 1. from the stationed pool
    Tfrmswfpool* pool = openPool("SL", 0);
    ASSERT_TRUE(pool->Query1->Locate("swfid", "S0001"));
    click(pool, "BitBtn5");
    ASSERT_TRUE(frmwfprocess);
    Tfrmwfprocess* d = frmwfprocess;
    EXPECT_EQ(d->Caption(), "Alteration");
    EXPECT_EQ(formCtl<QLabel>(d, "DBText1")->text(), "S0001");
    formCtl<QPlainTextEdit>(d, "DBMemo1")->setPlainText("Promoted to group leader");
    // the pool's list moves to another worker while the dialog is open
    ASSERT_TRUE(pool->Query1->Locate("swfid", "S0002"));
    click(d, "BitBtn1");
    EXPECT_EQ(db("select swfsta from tblswfid where swfid='S0001'"), "Promoted to group leader");
    EXPECT_EQ(db("select swfstt from tblswfid where swfid='S0001'"), "");
    EXPECT_EQ(db("select coalesce(swfsta,'') from tblswfid where swfid='S0002'"), "");

    // 2. from the mobile pool "Resign", then from the line's form: the stale
    // "Resign" caption does not carry over to the stationed worker
    OpenOptions o;
    o.show = ShowAs::Show;
    Tfrmmwf* m = openMobile("MWF-SL1");
    ASSERT_TRUE(m->Query2->Locate("mwfid", "M0002"));
    click(m, "BitBtn7");
    ASSERT_TRUE(frmwfprocess);
    EXPECT_EQ(frmwfprocess->Caption(), "Resign");

    openLineForm("T003U");
    Tfrmswf_profile* lf = OpenForm(frmswf_profile, o);
    settle();
    ASSERT_TRUE(lf->Query1->Active());
    ASSERT_TRUE(lf->Query1->Locate("swfid", "S0006"));
    click(lf, "BitBtn6");   // Transfer (hidden on screen, still a button)
    d = frmwfprocess;
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Caption(), "Transfer");
    EXPECT_EQ(d->mode(), "SWF2");
    EXPECT_EQ(formCtl<QLabel>(d, "DBText1")->text(), "S0006");
    formCtl<QComboBox>(d, "ComboBox1")->setEditText("T011B");
    formCtl<QPlainTextEdit>(d, "DBMemo1")->setPlainText("Moved to 3B");
    lf->Query1->First();   // the line form's list moves
    click(d, "BitBtn1");
    EXPECT_EQ(db("select pline from tblswfid where swfid='S0006'"), "T011B");
    EXPECT_EQ(db("select swfsta from tblswfid where swfid='S0006'"), "Moved to 3B");
    EXPECT_EQ(db("select swfstt from tblswfid where swfid='S0006'"), "");
    EXPECT_EQ(db("select mwfstt from tblmwfid where mwfid='M0002'"), "");   // the resign dialog was reused, not saved

    // every other worker is unchanged
    EXPECT_EQ(db("select list(swfid || ':' || coalesce(swfsta,'') || ':' || coalesce(swfstt,'') || ':' || pline, ';') from "
                 "(select * from tblswfid where swfid not in ('S0001','S0006') order by seq)"),
              before);
}

TEST_F(SwfPoolTest, MobileResignMarksTheMember)
{
    Tfrmmwf* m = openMobile("MWF-SL1");
    ASSERT_TRUE(m->Query2->Locate("mwfid", "M0001"));
    click(m, "BitBtn7");
    Tfrmwfprocess* d = frmwfprocess;
    ASSERT_TRUE(d);
    formCtl<QPlainTextEdit>(d, "DBMemo1")->setPlainText("Left the company");
    click(d, "BitBtn1");
    EXPECT_EQ(db("select mwfstt from tblmwfid where mwfid='M0001'"), "1");
    EXPECT_EQ(db("select mwfsta from tblmwfid where mwfid='M0001'"), "Left the company");
    EXPECT_EQ(db("select mwfstt from tblmwfid where mwfid='M0002'"), "");
}

// Without r50 no form writes the pool's tables.
TEST_F(SwfPoolTest, RightR50GuardsEveryWritingForm)
{
    openLineForm("T001U");   // the Line Profile needs its own right
    signAs("GUEST");
    Tfrmswfpool* f = openPool("SL", 0);
    EXPECT_FALSE(f->canWrite());
    for (const char* b : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn5"})
        EXPECT_FALSE(formCtl<QPushButton>(f, b)->isEnabled()) << b;
    EXPECT_TRUE(formCtl<QPushButton>(f, "BitBtn4")->isEnabled());
    EXPECT_TRUE(formCtl<QPushButton>(f, "BitBtn8")->isEnabled());
    ASSERT_TRUE(f->Query1->Locate("swfid", "S0001"));
    EXPECT_THROW(f->Query1->Edit(), DataError);
    // the log windows and the skill dialog opened from it are read-only too
    f->openOperation();
    ASSERT_TRUE(frmswfmc);
    EXPECT_FALSE(formCtl<QPushButton>(frmswfmc, "BitBtn1")->isEnabled());
    EXPECT_EQ(frmswfmc->Query1->RecordCount(), 2);
    f->openSkill();
    ASSERT_TRUE(frmswfskill);
    EXPECT_FALSE(formCtl<QPushButton>(frmswfskill, "BitBtn1")->isEnabled());
    // the line's stationed-workforce form
    OpenOptions o;
    o.show = ShowAs::Show;
    Tfrmswf_profile* lf = OpenForm(frmswf_profile, o);
    settle();
    EXPECT_FALSE(lf->canWrite());
    for (const char* b : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn5"})
        EXPECT_FALSE(formCtl<QPushButton>(lf, b)->isEnabled()) << b;
}

TEST_F(SwfPoolTest, LogRowsSaveWithDefaultsAndKeepTheirWorker)
{
    Tfrmswfpool* f = openPool("SL", 0);
    ASSERT_TRUE(f->Query1->Locate("swfid", "S0002"));
    f->openLeave();
    Tfrmswfleave* lg = frmswfleave;
    ASSERT_TRUE(lg);
    EXPECT_EQ(lg->Query1->RecordCount(), 0);
    EXPECT_EQ(formCtl<QLabel>(lg, "DBText1")->text(), "S0002");
    const QString name = formCtl<QLabel>(lg, "DBText2")->text();
    // the pool moves on: the window stays with its worker
    ASSERT_TRUE(f->Query1->Locate("swfid", "S0001"));
    settle();
    EXPECT_EQ(formCtl<QLabel>(lg, "DBText1")->text(), "S0002");
    EXPECT_EQ(formCtl<QLabel>(lg, "DBText2")->text(), name);
    const int next = scalar("select max(seq) from tblswf_log1").toInt() + 1;
    click(lg, "BitBtn1");
    lg->Query1->FieldByName("dt")->setAsDate(QDate(2025, 8, 4));
    click(lg, "BitBtn3");
    const QString w = QStringLiteral(" from tblswf_log1 where seq=%1").arg(next);
    EXPECT_EQ(db("select swfid" + w), "S0002");
    EXPECT_EQ(db("select swfna" + w), name);
    EXPECT_EQ(scalar("select sect" + w).toDouble(), 0);
    EXPECT_EQ(db("select typ" + w), "");
}

TEST_F(SwfPoolTest, DeleteKeepsSkillsAndLogs)
{
    Tfrmswfpool* f = openPool("SL", 0);
    ASSERT_TRUE(f->Query1->Locate("swfid", "S0001"));
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "Want to delete this workforce?");
    EXPECT_EQ(scalar("select count(*) from tblswfid where swfid='S0001'").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from tblswfop where swfid='S0001'").toInt(), 2);
    EXPECT_EQ(scalar("select count(*) from tblswf_log2 where swfid='S0001'").toInt(), 2);
}

TEST_F(SwfPoolTest, BreakdownOfThePoolListFooter)
{
    Tfrmswfpool* f = openPool("SL", 4);
    const auto b = f->breakdown("1");
    // stationed SL workers not resigned: machinists S0001, S0002, S0006, hand
    // worker S0003, inspector S0004 (all dWF), line leader S0005 (not dWF)
    EXPECT_EQ(b.sm, 3);
    EXPECT_EQ(b.hw, 1);
    EXPECT_EQ(b.ii, 1);
    EXPECT_EQ(b.other, 0);
    EXPECT_EQ(b.ll, 1);
    EXPECT_EQ(b.qc, 0);
    EXPECT_EQ(b.iother, 0);
    const auto mob = f->breakdown("2");
    EXPECT_EQ(mob.sm, 1);
    EXPECT_EQ(mob.other, 0);
}

TEST_F(SwfPoolTest, MobilePoolCreateCountAndDelete)
{
    OpenOptions o;
    o.show = ShowAs::Show;
    Tfrmmwf* m = OpenForm(frmmwf, o);
    settle();
    QLineEdit* id = formCtl<QLineEdit>(m, "Edit1");
    id->setText("MWF-NEW");
    m->Edit1Exit();
    settle();
    EXPECT_EQ(db("select tplant from tblmwf where pline='MWF-NEW'"), "SL");
    EXPECT_EQ(scalar("select workert from tblmwf where pline='MWF-NEW'").toInt(), 0);
    EXPECT_EQ(m->Query2->RecordCount(), 0);
    // a pool with members is not deleted
    m->showPool("MWF-SL1");
    settle();
    click(m, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "There are some workforces in this unit, can not delete it!");
    // deleting a member deletes its skills and lowers the count
    ASSERT_TRUE(m->Query2->Locate("mwfid", "M0001"));
    MessageService::pushAnswer(mrOk);
    click(m, "BitBtn4");
    EXPECT_EQ(scalar("select count(*) from tblmwfop where mwfid='M0001'").toInt(), 0);
    EXPECT_EQ(scalar("select workert from tblmwf where pline='MWF-SL1'").toInt(), 2);
    // ratios of the report footer
    EXPECT_EQ(Tfrmmwf::ratioText(5, 0), "0.00 %");
    EXPECT_EQ(Tfrmmwf::ratioText(5, 200), "2.50 %");
}

// A new member with the id of an existing member of the pool is refused.
TEST_F(SwfPoolTest, MobileMemberIdTakenIsRefused)
{
    Tfrmmwf* m = openMobile("MWF-SL1");
    click(m, "BitBtn3");
    ASSERT_EQ(m->Query2->State(), DataSetState::Insert);
    m->Query2->FieldByName("mwfid")->setAsString("M0001");
    m->Query2->FieldByName("mwfna")->setAsString("Someone");
    click(m, "BitBtn5");
    EXPECT_TRUE(MessageService::last().text.contains("taken")) << MessageService::last().text.toStdString();
    EXPECT_EQ(db("select mwfna from tblmwfid where pline='MWF-SL1' and mwfid='M0001'"), "Siu Ling");
}
