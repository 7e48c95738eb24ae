// Start phase of PLC for new styles: the form, its save and its report.
#include "tests/plc/plc_fixture.h"

#include "masterdata/plc/Tfrmftylearn.h"
#include "masterdata/plc/Tfrmplc_comb.h"
#include "masterdata/plc/Tfrmxknyd.h"

class FtyLearnTest : public PlcTest {
protected:
    Tfrmftylearn* open(const QString& fty)
    {
        OpenOptions o;
        o.show = ShowAs::Show;
        Tfrmftylearn* f = OpenForm(frmftylearn, o);
        formCtl<QComboBox>(f, "ComboBox1")->setEditText(fty);
        settle();
        return f;
    }
};

// A new style on demo line T001U (plant SL), product B: the row takes the SL
// section standard and the B efficiency standard, and the walk from phase 2
// over 100 sections ends in phase 3 at 3.50 with 84 % planning efficiency.
TEST_F(FtyLearnTest, NewStyleOfADemoLineWalksTheStandards)
{
    const QString fty = scalar("select tplant from tblline where pline='T001U'").toString();
    ASSERT_EQ(fty, "SL");
    Tfrmftylearn* f = open(fty);
    ClientDataSet* q = f->Query1;
    ASSERT_TRUE(q->Active());
    const int rows = q->RecordCount();
    const int next = scalar("select max(seq) from tblplant_learn").toInt() + 1;

    click(f, "BitBtn1");
    ASSERT_EQ(q->State(), DataSetState::Insert);
    EXPECT_EQ(q->FieldByName("seq")->AsInteger(), next);
    EXPECT_EQ(q->FieldByName("tplant")->AsString(), "SL");
    EXPECT_EQ(q->FieldByName("ptyp")->AsString(), "B");
    EXPECT_EQ(q->FieldByName("sr")->AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("flr")->AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("tlr")->AsFloat(), 10);
    EXPECT_EQ(q->FieldByName("edt")->AsDate(), QDate::currentDate());
    // the phases carry the standards of the factory and the product
    ClientDataSet std1, std2;
    std1.OpenWith("select * from tbl_plc_01 where grp='SL'");
    std2.OpenWith("select * from tbl_plc_02 where grp='B'");
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(q->FieldByName(QStringLiteral("lr%1").arg(i))->AsFloat(), std1.FieldByName(QStringLiteral("lr%1").arg(i))->AsFloat()) << i;
        EXPECT_EQ(q->FieldByName(QStringLiteral("le%1").arg(i))->AsFloat(), std2.FieldByName(QStringLiteral("le%1").arg(i))->AsFloat()) << i;
    }
    q->FieldByName("cust")->setAsString("DADU");
    q->FieldByName("flr")->setAsInteger(2);
    q->FieldByName("tr")->setAsFloat(100);
    EXPECT_NEAR(q->FieldByName("tlr")->AsFloat(), 3.5, 1e-9);
    EXPECT_NEAR(q->FieldByName("le")->AsFloat(), (60.0 * 80 + 40 * 90) / 100, 1e-9);
    q->FieldByName("rank")->setAsString("O'Neil");
    click(f, "BitBtn3");
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();
    EXPECT_EQ(q->RecordCount(), rows + 1);

    // the row is on the server as typed, and the server walk gives the same phases
    EXPECT_NEAR(scalar(QStringLiteral("select tlr from tblplant_learn where seq=%1").arg(next)).toDouble(), 3.5, 1e-9);
    EXPECT_NEAR(scalar(QStringLiteral("select le from tblplant_learn where seq=%1").arg(next)).toDouble(), 84, 1e-9);
    ClientDataSet w;
    w.OpenWith(QStringLiteral("select w.* from tblplant_learn p, sp_plc_walk(p.flr, p.tr, p.lr1, p.lr2, p.lr3, p.lr4, p.lr5, p.lr6, p.lr7,"
                              " p.lr8, p.lr9, p.lr10, p.le1, p.le2, p.le3, p.le4, p.le5, p.le6, p.le7, p.le8, p.le9, p.le10) w"
                              " where p.seq=%1").arg(next));
    ASSERT_FALSE(w.IsEmpty());
    EXPECT_EQ(w.FieldByName("o_c1")->AsFloat(), 0);
    EXPECT_EQ(w.FieldByName("o_c2")->AsFloat(), std1.FieldByName("lr2")->AsFloat());
    EXPECT_EQ(w.FieldByName("o_c3")->AsFloat(), 100 - std1.FieldByName("lr2")->AsFloat());
    EXPECT_EQ(w.FieldByName("o_c4")->AsFloat(), 0);

    // an edit goes through the update text; the apostrophe is kept as typed
    q->Edit();
    q->FieldByName("tr")->setAsFloat(140);
    click(f, "BitBtn3");
    EXPECT_NEAR(scalar(QStringLiteral("select tlr from tblplant_learn where seq=%1").arg(next)).toDouble(), 3.99, 1e-9);
    EXPECT_EQ(scalar(QStringLiteral("select rank from tblplant_learn where seq=%1").arg(next)).toString(), "O'Neil");

    // the report's phase figures of the row
    const QVariant lr[10] = {0, 60, 80, 100, 100, 120, 120, 120, 120, 120};
    const QVariant le[10] = {60, 80, 90, 100, 100, 100, 100, 100, 100, 100};
    const auto cells = Tfrmftylearn::phaseCells(2, 3.5, 100, lr, le);
    EXPECT_EQ(cells.lr[0], "");
    EXPECT_EQ(cells.lr[1], "60");
    EXPECT_EQ(cells.lr[2], "40");
    EXPECT_EQ(cells.le[1], "80.00");
    EXPECT_EQ(cells.le[2], "90.00");
    EXPECT_EQ(cells.lr[3], "");
}

TEST_F(FtyLearnTest, ReportPhaseCellsFollowTheStoredRow)
{
    const QVariant lr[10] = {20, 60, 80, 100, 100, 120, 120, 120, 120, 120};
    QVariant le[10] = {0, 80, 90, 100, 100, 100, 100, 100, 100, 100};
    auto c = Tfrmftylearn::phaseCells(1, 1.99, 20, lr, le);
    EXPECT_EQ(c.lr[0], "20");
    EXPECT_EQ(c.le[0], ".00");
    EXPECT_EQ(c.lr[1], "");
    // past phase 10: phase 10 shows what is left after phases s..9
    c = Tfrmftylearn::phaseCells(1, 12.5, 1100, lr, le);
    EXPECT_EQ(c.lr[9], "260");
    EXPECT_EQ(c.le[9], "100.00");
    // e < s prints nothing
    c = Tfrmftylearn::phaseCells(2, 0, 0, lr, le);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(c.lr[i].isEmpty() && c.le[i].isEmpty());
    EXPECT_EQ(Tfrmftylearn::groupCaption(0), "Underwears/Swimwears");
    EXPECT_EQ(Tfrmftylearn::groupCaption(4), "Swimwears");
    EXPECT_EQ(Tfrmftylearn::groupCaption(QVariant()), "");
}

// A number taken as highest plus one and taken meanwhile by another user is
// refused, and the other row stays as it was.
TEST_F(FtyLearnTest, KeyTakenMeanwhileIsRefused)
{
    Tfrmftylearn* f = open("SL");
    click(f, "BitBtn1");
    const int seq = f->Query1->FieldByName("seq")->AsInteger();
    exec(QStringLiteral("insert into tblplant_learn(seq,tplant,cust,ptyp,flr,tr) values(%1,'KB','OTHR','K',1,10)").arg(seq));
    f->Query1->FieldByName("cust")->setAsString("MINE");
    click(f, "BitBtn3");
    ASSERT_GE(MessageService::count(), 1);
    EXPECT_TRUE(MessageService::last().text.contains("taken")) << MessageService::last().text.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select cust from tblplant_learn where seq=%1").arg(seq)).toString(), "OTHR");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tblplant_learn where seq=%1").arg(seq)).toInt(), 1);
    EXPECT_FALSE(f->Query1->Locate("cust", "MINE"));
}

TEST_F(FtyLearnTest, DeleteAsksAndRemovesTheRow)
{
    Tfrmftylearn* f = open("SL");
    ASSERT_TRUE(f->Query1->Locate("seq", 4));
    MessageService::pushAnswer(mrCancel);
    click(f, "BitBtn2");
    EXPECT_EQ(scalar("select count(*) from tblplant_learn where seq=4").toInt(), 1);
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "Delete this record?");
    EXPECT_EQ(scalar("select count(*) from tblplant_learn where seq=4").toInt(), 0);
}

TEST_F(FtyLearnTest, StandardsAddSaveAndReload)
{
    OpenOptions o;
    o.show = ShowAs::Show;
    Tfrmplc_comb* f = OpenForm(frmplc_comb, o);
    settle();
    ASSERT_TRUE(f->Query1->Active());
    const int next = scalar("select max(seq) from tbl_plc_01").toInt() + 1;
    click(f, "BitBtn1");
    EXPECT_EQ(f->Query1->FieldByName("seq")->AsInteger(), next);
    f->Query1->FieldByName("grp")->setAsString("RX");
    f->Query1->FieldByName("lr1")->setAsInteger(30);
    click(f, "BitBtn3");
    EXPECT_EQ(scalar(QStringLiteral("select lr1 from tbl_plc_01 where seq=%1").arg(next)).toInt(), 30);
    EXPECT_EQ(scalar(QStringLiteral("select lr2 from tbl_plc_01 where seq=%1").arg(next)).toInt(), 0);
    // an existing row saved with an empty cell is updated to 0
    ASSERT_TRUE(f->Query1->Locate("grp", "SL"));
    f->Query1->Edit();
    f->Query1->FieldByName("lr10")->Clear();
    click(f, "BitBtn3");
    EXPECT_EQ(scalar("select lr10 from tbl_plc_01 where grp='SL'").toInt(), 0);
    // page 2 reloads tbl_plc_02
    f->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    settle();
    ASSERT_TRUE(f->Query2->Active());
    EXPECT_EQ(f->Query2->RecordCount(), scalar("select count(*) from tbl_plc_02").toInt());
}

TEST_F(FtyLearnTest, DifficultyEmptyValuesTakeTheirDefaults)
{
    OpenOptions o;
    o.show = ShowAs::Show;
    Tfrmxknyd* f = OpenForm(frmxknyd, o);
    settle();
    // "Easy" holds none of the defaults (120, 1, 125), so only the save can put them there
    ASSERT_TRUE(f->Query1->Locate("seq", 1));
    ASSERT_EQ(scalar("select pfeff from tbl_merovan_defeff where seq=1").toDouble(), 120);
    ASSERT_EQ(scalar("select aleff from tbl_merovan_defeff where seq=1").toDouble(), 1);
    ASSERT_EQ(scalar("select eeff from tbl_merovan_defeff where seq=1").toDouble(), 125);
    click(f, "BitBtn1");   // nothing edited: nothing sent
    EXPECT_EQ(scalar("select pfeff from tbl_merovan_defeff where seq=1").toDouble(), 120);
    f->Query1->Edit();
    f->Query1->FieldByName("pfeff")->Clear();
    f->Query1->FieldByName("aleff")->Clear();
    f->Query1->FieldByName("eeff")->Clear();
    click(f, "BitBtn1");
    EXPECT_EQ(scalar("select pfeff from tbl_merovan_defeff where seq=1").toDouble(), 110);
    EXPECT_EQ(scalar("select aleff from tbl_merovan_defeff where seq=1").toDouble(), 0);
    EXPECT_EQ(scalar("select eeff from tbl_merovan_defeff where seq=1").toDouble(), 120);
    // the other rows keep theirs
    EXPECT_EQ(scalar("select eeff from tbl_merovan_defeff where seq=3").toDouble(), 105);
}
