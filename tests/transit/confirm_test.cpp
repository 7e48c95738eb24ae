// Confirmations of the QN summary: Confirm SKU, Confirm picked and Cancel
// Confirm, each all or nothing; the QN's quantity change refuses a board that
// still holds the old row.
#include "tests/transit/lwofixture.h"

#include "board/qnrow/QnRowRules.h"

namespace confirm_tests {
using namespace lwotest;

class ConfirmTest : public LwoTest {
protected:
    Tfrmlwo* openPicked()
    {
        run("execute procedure sp_tbllwo('TL01', 1)");
        run("update tbl_lwo set tq1 = pqty + 2, tqty = pqty + 2 where pline = 'TL01' and seq = 1");
        run("update tblshedule set awf = 20, asah = 0.5, ysjhl = 80, sclhjs = 0, qyjs = 0, zhjs = 0, "
            "quoriniszjs = 0, shjs = 0, yszjs = 0, zjs = 0 where pline = 'TL01' and seq = 1");
        Tfrmlwo* f = open();
        MessageService::clear();
        return f;
    }
    QVariant cfmd() { return value("select cfmd from tbl_lwo_dt where pline = 'TL01' and seq = 1"); }
    int scqty() { return value("select scqty from tblshedule where pline = 'TL01' and seq = 1").toInt(); }
    // The QN's section figures as stored, and as the row rule gives them for a
    // quantity (line SAH 0.5, workforce 20: 20 pieces a section; 80 %).
    QList<double> sections()
    {
        QList<double> v;
        for (const char* c : {"quoriniszjs", "shjs", "yszjs", "zjs"})
            v << value(QString("select %1 from tblshedule where pline = 'TL01' and seq = 1").arg(c)).toDouble();
        return v;
    }
    static QList<double> sectionsOf(int qty)
    {
        const double p = qty / 20.0, h = p * 100 / 80 - p;
        return {p, h, p + h, p + h};
    }
    int confirmedRows() { return value("select count(*) from tbl_lwo where pline = 'TL01' and tqn = tqty").toInt(); }
};

TEST_F(ConfirmTest, ConfirmPickedSetsMarkQuantitiesAndQnQuantityThenRefusesASecondTime)
{
    Tfrmlwo* f = openPicked();
    run("delete from tbl_lwo_dt where pline = 'TL01' and seq = 1");   // made on the way
    f->BitBtn9Click();
    EXPECT_EQ(MessageService::texts(), QStringList({"Want to confirm?", "Confirmed OK!"}));
    EXPECT_EQ(cfmd().toInt(), 1);
    EXPECT_EQ(confirmedRows(), 3);
    EXPECT_EQ(scqty(), 339);
    EXPECT_EQ(sections(), sectionsOf(339));

    MessageService::clear();
    f->BitBtn9Click();
    EXPECT_EQ(MessageService::texts(), QStringList({"Had been confirmed!"}));

    // Cancel: mark and tqn cleared, the QN quantity back to the planned sum.
    f->CancelConfirm1Click();
    EXPECT_EQ(cfmd().toInt(), 0);
    EXPECT_EQ(value("select count(*) from tbl_lwo where pline = 'TL01' and tqn is null").toInt(), 3);
    EXPECT_EQ(scqty(), 333);
    EXPECT_EQ(sections(), sectionsOf(333));
}

TEST_F(ConfirmTest, ConfirmPickedStopsWithoutRightOrWhenCancelled)
{
    struct Case {
        const char* name;
        QStringList rights;
        int answer;
    };
    const Case cases[] = {{"no r18", {}, mrOk}, {"cancelled", {"r18"}, mrCancel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("delete from tbluser where usr = 'TUSER'");
        signOnWith(c.rights);
        Tfrmlwo* f = openPicked();
        run("delete from tbl_lwo_dt where pline = 'TL01' and seq = 1");
        MessageService::pushAnswer(c.answer);
        f->BitBtn9Click();
        EXPECT_EQ(cfmd().toInt(), 0);   // the mark row is made all the same
        EXPECT_TRUE(cfmd().isValid());
        EXPECT_EQ(confirmedRows(), 0);
        EXPECT_EQ(scqty(), 333);
    }
}

// A statement failing midway (the QN quantity, after the mark) leaves nothing
// of the confirmation or of the cancel behind.
TEST_F(ConfirmTest, WriteFailingMidwayChangesNothing)
{
    Tfrmlwo* f = openPicked();
    run("create exception e_test_refused 'refused'");
    run("create trigger t_test_refuse_qty for tblshedule before update as begin "
        "if (new.scqty is distinct from old.scqty) then exception e_test_refused; end");
    f->BitBtn9Click();
    EXPECT_EQ(MessageService::texts(), QStringList({"Want to confirm?", "Can not save!"}));
    EXPECT_EQ(cfmd().toInt(), 0);
    EXPECT_EQ(scqty(), 333);
    EXPECT_EQ(confirmedRows(), 0);

    run("alter trigger t_test_refuse_qty inactive");
    f->BitBtn9Click();
    ASSERT_EQ(cfmd().toInt(), 1);
    run("alter trigger t_test_refuse_qty active");
    MessageService::clear();
    f->CancelConfirm1Click();
    EXPECT_EQ(MessageService::texts(), QStringList({"Can not save!"}));
    EXPECT_EQ(cfmd().toInt(), 1);
    EXPECT_EQ(scqty(), 339);
    EXPECT_EQ(confirmedRows(), 3);
}

TEST_F(ConfirmTest, CancelWithNoPlannedQuantityKeepsTheQnQuantity)
{
    Tfrmlwo* f = openPicked();
    f->BitBtn9Click();
    run("update tbl_lwo set pqty = null where pline = 'TL01'");
    f->CancelConfirm1Click();
    EXPECT_EQ(cfmd().toInt(), 0);
    EXPECT_EQ(scqty(), 339);
}

// The board loaded the QN before the confirmation changed its quantity: its
// write-back is refused, the confirmed quantity stays.
TEST_F(ConfirmTest, BoardHoldingTheOldQnRowIsRefusedAfterConfirming)
{
    run("update tblshedule set tmu = 0.2, fyl = 1, trs = 20, ysjhl = 85, kdjs = 0, zktd = 0, sctd = 0, sclhjs = 0, "
        "zhjs = 0, bcjs = 0, bzjs = 0, xjs = 20 where pline = 'TL01'");
    ClientDataSet board;
    board.OpenWith("select * from tblshedule where pline = 'TL01' and seq = 1");
    QnRowRules rules(&board);
    Tfrmlwo* f = openPicked();
    f->BitBtn9Click();
    ASSERT_EQ(scqty(), 339);
    Notices notices;
    board.Edit();
    board.FieldByName("flag5")->setAsString("x");
    rules.Save();
    EXPECT_EQ(rules.lastOutcome(), SaveOutcome::Changed);
    EXPECT_EQ(scqty(), 339);
}

TEST_F(ConfirmTest, ConfirmSkuCopiesTheRwoQuantitiesWithRightOnly)
{
    run("execute procedure sp_tbllwo('TL01', 1)");
    run("update tbl_rwo_size set qty = null where j_no = 'CUS1P1' and did = 3");
    signOnWith({"r20"});
    Tfrmlwo* f = open();
    f->BitBtn2Click();
    EXPECT_EQ(lastMessage(), "You have not right!");
    EXPECT_EQ(row(1).value("pqty").toInt(), 100);

    run("update tbluser set qncpy = 1 where usr = 'TUSER'");
    MessageService::clear();
    f->BitBtn2Click();
    EXPECT_EQ(MessageService::last().caption, "Confirmation");
    EXPECT_EQ(row(1).value("pqty").toInt(), 300);
    EXPECT_EQ(row(2).value("pqty").toInt(), 500);
    EXPECT_EQ(row(3).value("pqty").toInt(), 0);   // an empty RWO quantity is written as 0
    EXPECT_EQ(row(1).value("aqty").toInt(), -300);
}

} // namespace confirm_tests
