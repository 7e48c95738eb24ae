// Sewn quantities by size line and day, opened from the ledger sheet's actual
// output button: counts typed per period, the T1 cap over all days, the
// complete mark's balance, the guarded size-line save with its log, and the
// day's totals written back to the ledger day the form was opened for, with
// the before/after sums per size and per day.
#include "tests/ledger/sheetfixture.h"

#include "achievement/dialogs/Tfrmesewn.h"
#include "platform/data/rowsave.h"

#include <iostream>

namespace ledger_sewn_tests {
using namespace sheettest;

class SewnTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        addQn(kLine, 1, 200, 80);
        run("update tblshedule set j2_job = 'W1', rwo = 'R1', fccs = 'F1', j_no = 'CUS1P1' where pline = 'TL1' and seq = 1");
        for (int did : {1, 2})
            run("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, qty, pqty, tqty, ttqty) "
                "values ('TL1', 1, 'CUS1P1', 1, 'W1', 'R1', '01', :x1, :x2, 100, 100, 100, 100)",
                {did, did == 1 ? "S" : "M"});
        run("update week52 set arr_ky = 20 where line = 'TL1'");
        for (int d : {1, 2, 3})
            addRow(1, d, mar(d == 3 ? 4 : d), {{"csect_sp", 16}, {"alxjs", 20}, {"eff1", 80}, {"j2_job", "W1"}});
    }
    // Presses the sheet's actual-output button on a day row, at its drawn place.
    Tfrmesewn* sewnFor(Tfrmzktd* f, int row)
    {
        DataGrid* g = f->DBGridEh1;
        QApplication::setActiveWindow(f);
        const QModelIndex idx = g->model()->index(row, 26);
        g->setCurrentIndex(idx);
        g->scrollTo(idx);
        QApplication::processEvents();
        const QRect r = g->editButtonRect(g->visualRect(idx));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        UiTestUtil::flushEvents();
        return frmesewn.get();
    }
    static void typeCount(Tfrmesewn* s, int row, int col, const QString& text) { type(s, s->DBGridEh1, row, col, text); }
    // tsqty of the sizes and aqty_sp of the days, as stored.
    QString table()
    {
        QStringList out;
        ClientDataSet q;
        q.OpenWith("select psiz, aq1, aq2, tsqty from tbl_lwo_sew_sp where pline = 'TL1' and seq = 1 order by did");
        int sizes = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            out << QStringLiteral("%1 d1 %2 d2 %3 ttl %4")
                       .arg(q.Fields(0)->AsString())
                       .arg(q.Fields(1)->AsInteger())
                       .arg(q.Fields(2)->AsInteger())
                       .arg(q.Fields(3)->AsInteger());
            sizes += q.Fields(3)->AsInteger();
        }
        q.OpenWith("select dseq, aqty_sp, diff_sp from line_shjs where pline = 'TL1' and seq = 1 order by dseq");
        double days = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            out << QStringLiteral("day %1 out %2 diff %3")
                       .arg(q.Fields(0)->AsInteger())
                       .arg(q.Fields(1)->AsFloat())
                       .arg(q.Fields(2)->AsFloat());
            days += q.Fields(1)->AsFloat();
        }
        out << QStringLiteral("sizes %1 days %2").arg(sizes).arg(days);
        return out.join(" | ");
    }
};

TEST_F(SewnTest, CountsByDayReachTheLedgerDayTheFormWasOpenedFor)
{
    Tfrmzktd* f = open("SPE");
    ASSERT_TRUE(f);
    const QString before = table();
    std::cout << "before:       " << before.toStdString() << "\n";
    Tfrmesewn* s = sewnFor(f, 0);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->dayIndex(), 1);
    EXPECT_EQ(s->Caption(), "Production flow - Flow 2 - AL");
    EXPECT_EQ(s->DBGridEh1->column(7).fieldName(), "a101");
    EXPECT_EQ(s->DBGridEh1->column(7).title(), "850 Sewn|NoT|N1");
    EXPECT_EQ(s->Label12->text(), "W1---");
    typeCount(s, 0, 7, "30");
    typeCount(s, 0, 8, "30");
    typeCount(s, 0, 9, "10");
    EXPECT_EQ(s->DBGridEh1->cellText(0, 6), "70");
    click(s->BitBtn1);
    EXPECT_EQ(s->Label9->text(), "EDIT");
    EXPECT_EQ(value("select aq1 from tbl_lwo_sew_sp where pline = 'TL1' and did = 1").toInt(), 70);
    EXPECT_EQ(value("select count(*) from tbl_lwo_sew_log where styp = 'SPE' and pline = 'TL1'").toInt(), 1);
    EXPECT_EQ(value("select count(*) from tbl_lineaqty where pline = 'TL1' and reasons = 'Quantity' and dt1 = :x1", {mar(1)}).toInt(), 1);
    // the opener moves to day 2, then the form is closed: day 1 gets the totals
    QApplication::setActiveWindow(f);
    f->DBGridEh1->setCurrentIndex(f->DBGridEh1->model()->index(1, 1));
    ASSERT_EQ(f->Query1->FieldByName("dseq")->AsInteger(), 2);
    click(s->BitBtn2);
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmesewn.isOpen());
    const QString afterDay1 = table();
    std::cout << "after day 1:  " << afterDay1.toStdString() << "\n";
    EXPECT_EQ(afterDay1, "S d1 70 d2 0 ttl 70 | M d1 0 d2 0 ttl 0 | day 1 out 70 diff 70 | day 2 out 0 diff 0 | "
                         "day 3 out 0 diff 0 | sizes 70 days 70");
    EXPECT_EQ(f->Query1->FieldByName("dseq")->AsInteger(), 2);   // the opener stays where the user put it
    // its rules ran: 70 x 100 / (16 x 20)
    EXPECT_NEAR(value("select eff2_sp from line_shjs where pline = 'TL1' and dseq = 1").toDouble(), 21.875, 1e-9);

    // day 2: 31 more would pass T1 100 over all days; 30 fills it
    s = sewnFor(f, 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->dayIndex(), 2);
    EXPECT_EQ(s->DBGridEh1->column(7).fieldName(), "a201");
    MessageService::clear();
    typeCount(s, 0, 7, "31");
    EXPECT_EQ(MessageService::last().text, "Sewn Qty > T1 Qty!");
    EXPECT_EQ(s->Query1->FieldByName("a201")->AsInteger(), 0);
    EXPECT_EQ(s->Query1->FieldByName("tsqty")->AsInteger(), 70);
    typeCount(s, 0, 7, "30");
    EXPECT_EQ(s->Query1->FieldByName("tsqty")->AsInteger(), 100);
    click(s->BitBtn1);
    // the opener was closed meanwhile: the write-back goes through a row model of its own
    f->Close();
    UiTestUtil::flushEvents();
    click(s->BitBtn2);
    UiTestUtil::flushEvents();
    const QString afterDay2 = table();
    std::cout << "after day 2:  " << afterDay2.toStdString() << "\n";
    EXPECT_EQ(afterDay2, "S d1 70 d2 30 ttl 100 | M d1 0 d2 0 ttl 0 | day 1 out 70 diff 70 | day 2 out 30 diff 30 | "
                         "day 3 out 0 diff 0 | sizes 100 days 100");
    EXPECT_NEAR(value("select eff2_sp from line_shjs where pline = 'TL1' and dseq = 2").toDouble(), 9.375, 1e-9);
    EXPECT_EQ(value("select count(*) from tbl_lwo_sew_log where pline = 'TL1'").toInt(), 2);
    // the log view of the 850 count
    Tfrmzktd* again = open("SPE");
    s = sewnFor(again, 1);
    MessageService::clear();
    QApplication::setActiveWindow(s);
    QTest::keyClick(s->DBGridEh1, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(MessageService::last().text.count("manually changed quantity"), 2);
}

TEST_F(SewnTest, CompleteOnlyWhenTheSewnPiecesBalanceT1)
{
    run("execute procedure sp_lwo_gensew('TL1', 1)");
    struct Case {
        int sewn;
        const char* sample;   // s_wr of the size's sample row; nullptr: none
        bool complete;
    };
    for (const Case& c : {Case{100, nullptr, true}, Case{99, "1", true}, Case{99, nullptr, false}}) {
        SCOPED_TRACE(c.sewn);
        run("delete from tbl_lwo_sample where pline = 'TL1'");
        run("update tbl_lwo_sew_sp set a101 = :x1, aq1 = :x1, taqty = :x1, tsqty = :x1, cmps = 0 where pline = 'TL1' and did = 1", {c.sewn});
        if (c.sample)
            run("insert into tbl_lwo_sample (pline, seq, j_no, ordline, did, j2_job, rwo, acol, psiz, s_wr, s_ls) "
                "values ('TL1', 1, 'CUS1P1', 1, 1, 'W1', 'R1', '01', 'S', :x1, 0)",
                {QString::fromLatin1(c.sample).toInt()});
        Tfrmzktd* f = open("SPE");
        Tfrmesewn* s = sewnFor(f, 0);
        ASSERT_TRUE(s);
        MessageService::clear();
        DataGrid* g = s->DBGridEh1;
        QApplication::setActiveWindow(s);
        const QModelIndex idx = g->model()->index(0, 11);
        g->setCurrentIndex(idx);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(idx).center());
        EXPECT_EQ(s->Query1->FieldByName("cmps")->AsBoolean(), c.complete);
        EXPECT_EQ(MessageService::last().text, c.complete ? "" : "數據不平, SEWN不能確認完成!");
        click(s->BitBtn1);
        EXPECT_EQ(value("select cmps from tbl_lwo_sew_sp where pline = 'TL1' and did = 1").toInt(), c.complete ? 1 : 0);
        // a save that only sets the mark writes no log row
        EXPECT_EQ(value("select count(*) from tbl_lwo_sew_log where pline = 'TL1'").toInt(), 0);
        s->Close();
        f->Close();
        UiTestUtil::flushEvents();
    }
}

TEST_F(SewnTest, OfTwoUsersSavingOneSizeLineTheSecondIsRefused)
{
    Tfrmzktd* f = open("SPE");
    Tfrmesewn* s = sewnFor(f, 0);
    ASSERT_TRUE(s);
    // another user saves the size line after this form loaded it
    run("update tbl_lwo_sew_sp set a101 = 5, aq1 = 5, taqty = 5, tsqty = 5 where pline = 'TL1' and did = 1");
    MessageService::clear();
    typeCount(s, 0, 7, "40");
    click(s->BitBtn1);
    EXPECT_EQ(MessageService::last().text, ChangedMeanwhileText());
    EXPECT_EQ(value("select a101 from tbl_lwo_sew_sp where pline = 'TL1' and did = 1").toInt(), 5);   // not overwritten
    EXPECT_EQ(s->Query1->FieldByName("a101")->AsInteger(), 5);                     // reloaded
    EXPECT_EQ(value("select count(*) from tbl_lwo_sew_log where pline = 'TL1'").toInt(), 0);           // nothing logged
    EXPECT_EQ(value("select count(*) from tbl_lineaqty where pline = 'TL1'").toInt(), 0);
    EXPECT_NE(s->Label9->text(), "EDIT");
    click(s->BitBtn2);   // no write-back armed
    UiTestUtil::flushEvents();
    EXPECT_TRUE(value("select aqty_sp from line_shjs where pline = 'TL1' and dseq = 1").isNull());
}

TEST_F(SewnTest, ADayPastTheThirtiethIsShownReadOnly)
{
    run("delete from line_shjs where pline = 'TL1'");
    value("select count(*) from line_shjs");
    for (int d = 1; d <= 31; ++d) addRow(1, d, QDate(2027, 1, 1).addDays(d), {{"csect_sp", 1}});
    Tfrmzktd* f = open("SPE");
    MessageService::clear();
    Tfrmesewn* s = sewnFor(f, 30);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->dayIndex(), 31);
    EXPECT_TRUE(s->DBGridEh1->isReadOnly());
    EXPECT_TRUE(MessageService::last().text.contains("shown read-only"));
}

} // namespace ledger_sewn_tests
