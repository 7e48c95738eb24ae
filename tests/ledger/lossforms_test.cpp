// The loss-section forms and the split of a line day, driven through their
// controls: an F line's day total split over its QNs (before/after sums of the
// sections per QN), the line codes, the QN count, the per-line-day grid's
// codes saved on leaving a row, and the split of the day by the QNs' spans.
#include "tests/ledger/sheetfixture.h"

#include "achievement/dialogs/Tfrmqn_calcsects.h"
#include "achievement/dialogs/Tfrmttlcsh.h"
#include "achievement/dialogs/lossopen.h"

#include <QLabel>
#include <iostream>

namespace ledger_lossforms_tests {
using namespace sheettest;

const QDate kDay = mar(2);

class LossFormsTest : public SheetTest {
protected:
    // Two QNs on `line`'s day kDay (planned 15 and 5 sections), rows for the sheet.
    void twoQns(const QString& line)
    {
        // makeLine is called only for a line other than kLine, so a test can ask for a line of its
        // own, such as TL9F.
        if (line != QLatin1String(kLine)) makeLine(line);
        // The day holds 8 + 8 + 4 = 20 sections. def_tg is the target the loss rate is measured
        // against, so the percentage expected on the form depends on the 22.
        run("update week52 set sectt = 8, sectt1 = 8, sectc = 4, osect = 0, def_tg = 22 where line = :x1 and date1 = :x2",
            {line, kDay});
        for (int seq : {1, 2}) {
            addQn(line, seq, 1000, 80);
            // One live row per QN with dseq 1. The plan of 15 and 5 sets the split, while alxjs,
            // eff1 and aqty_sp give the sheet figures to calculate with.
            run("insert into line_shjs (pline, seq, dseq, flag, tplant, tshop, dt1, date1, psect, alxjs, eff1, aqty_sp, "
                "mpsect_sp, j2_job) values (:x1, :x2, 1, '0', 'SL', '3A', :x3, :x3, :x4, 20, 80, 300, 100, 'W1')",
                {line, seq, kDay, seq == 1 ? 15.0 : 5.0});
        }
    }
    Tfrmzktd* sheetOn(const QString& line)
    {
        // The header has to be opened on QN 1 before the sheet is, because the sheet is handed its
        // data source. The cast below is unchecked and relies on these arguments opening a
        // Tfrmzktd.
        header->OpenWith("select * from tblshedule where pline = :x1 and seq = 1", {line});
        auto* f = static_cast<Tfrmzktd*>(OpenQnLedgerSheet("SPE", line, 1, headerSource.get()));
        QApplication::setActiveWindow(f);
        return f;
    }
    Tfrmttlcsh* pressSections(Tfrmzktd* f)
    {
        DataGrid* g = f->DBGridEh1;
        // The cell in row 0, column 5 is made current and events are processed first, so that its
        // edit button is in place when the click lands on the button's centre. If the column order
        // changes, this index has to follow.
        const QModelIndex idx = g->model()->index(0, 5);
        g->setCurrentIndex(idx);
        QApplication::processEvents();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->editButtonRect(g->visualRect(idx)).center());
        UiTestUtil::flushEvents();
        return frmttlcsh.get();
    }
    QString sections(const QString& line)
    {
        // Reads the stored rows and not the grid, so the text proves what was saved. It takes rows
        // of any day and flag, which works because twoQns leaves one row per QN.
        ClientDataSet q;
        q.OpenWith("select seq, csect_sp from line_shjs where pline = :x1 order by seq", {line});
        QStringList out;
        double sum = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            out << QStringLiteral("QN %1: %2").arg(q.Fields(0)->AsInteger()).arg(q.Fields(1)->AsFloat());
            sum += q.Fields(1)->AsFloat();
        }
        out << QStringLiteral("sum %1").arg(sum);
        return out.join(" | ");
    }
    static void typeInto(QWidget* form, QLineEdit* e, const QString& text)
    {
        QApplication::setActiveWindow(form);
        e->setFocus();
        // Select the old text first, so that the typed figure replaces it and is not added to it.
        e->selectAll();
        QTest::keyClicks(e, text);
    }
};

TEST_F(LossFormsTest, AnFLineDayTotalIsSplitOverItsQnsAndTheSheetReloadsOnThatDay)
{
    const QString line = QStringLiteral("TL9F");
    twoQns(line);
    Tfrmzktd* f = sheetOn(line);
    const QString before = sections(line);
    std::cout << "before: " << before.toStdString() << "\n";
    Tfrmttlcsh* t = pressSections(f);
    ASSERT_TRUE(t);
    // Label31 and Edit1, where the day's total is typed, are shown for this line; the next test
    // expects Label31 hidden for TL1.
    EXPECT_TRUE(t->Label31->isVisible());
    EXPECT_TRUE(t->Edit1->isVisible());
    EXPECT_EQ(t->Label4->text(), "ZKTD");
    typeInto(t, t->Edit1, "21");
    QTest::mouseClick(t->BitBtn1, Qt::LeftButton);
    UiTestUtil::flushEvents();
    const QString after = sections(line);
    std::cout << "after:  " << after.toStdString() << "\n";
    // Shares by plan: 21 x 15 / 20 = 15.75 and 21 x 5 / 20 = 5.25, which add up to the typed total
    // again.
    EXPECT_EQ(after, "QN 1: 15.75 | QN 2: 5.25 | sum 21");
    EXPECT_EQ(value("select count(*) from tbl_linezjs where pline = :x1 and date1 = :x2", {line, kDay}).toInt(), 1);
    EXPECT_EQ(value("select usr from tbl_linezjs where pline = :x1", {line}).toString(), "TUSER");
    EXPECT_NEAR(value("select zjs from tbl_linezjs where pline = :x1", {line}).toDouble(), 21, 1e-9);
    // the sheet shows the new sections on that day
    EXPECT_EQ(f->Query1->FieldByName("dt1")->AsDate(), kDay);
    // The sheet stands on QN 1, so it shows that QN's share and not the day's 21.
    EXPECT_NEAR(f->Query1->FieldByName("csect_sp")->AsFloat(), 15.75, 1e-9);
    EXPECT_EQ(t->figures[2]->text(), "21.0");
    // (22 - 21) / 22 = 0.04545, shown as 4.55%.
    EXPECT_EQ(t->figures[3]->text(), "4.55%");
}

TEST_F(LossFormsTest, TheLineCodesOfAnotherLineAndTheQnCount)
{
    twoQns(QString::fromLatin1(kLine));
    struct Case {
        const char* flag3;
        const char* count;
    };
    // The count after the slash comes from flag3 only when the digit is followed by "s": "3s"
    // gives 1/3, while a bare "3" and an empty flag both give 1/1.
    for (const Case& c : {Case{"3s", "1/3"}, Case{"3", "1/1"}, Case{"", "1/1"}}) {
        SCOPED_TRACE(c.flag3);
        // Stored before the sheet opens, since sheetOn reads the QN's header row at that moment.
        run("update tblshedule set flag3 = :x1 where pline = 'TL1' and seq = 1", {QString::fromLatin1(c.flag3)});
        Tfrmzktd* f = sheetOn(QString::fromLatin1(kLine));
        Tfrmttlcsh* t = pressSections(f);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->qns001->text(), c.count);
        EXPECT_FALSE(t->Label31->isVisible());
        // Both forms are closed and the events flushed before the next round, so that the count is
        // read from a newly opened form and not from the one of the last flag.
        t->Close();
        f->Close();
        UiTestUtil::flushEvents();
    }
    Tfrmzktd* f = sheetOn(QString::fromLatin1(kLine));
    Tfrmttlcsh* t = pressSections(f);
    auto* e2 = t->findChild<DBEdit*>("DBEditLine_e2");
    ASSERT_TRUE(e2);
    // One section of e2 appears as code 3.1a, makes cur_td 1 and lowers the day to 20 - 1 = 19.
    typeInto(t, e2, "1");
    QTest::mouseClick(t->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(value("select cur_khe from week52 where line = 'TL1' and date1 = :x1", {kDay}).toString(), "3.1a(1.0)");
    EXPECT_NEAR(value("select cur_td from week52 where line = 'TL1' and date1 = :x1", {kDay}).toDouble(), 1, 1e-9);
    EXPECT_NEAR(value("select ttl from week52 where line = 'TL1' and date1 = :x1", {kDay}).toDouble(), 19, 1e-9);
    // No day total was typed for this line, so saving the codes must not leave a row in
    // tbl_linezjs.
    EXPECT_EQ(value("select count(*) from tbl_linezjs where pline = 'TL1'").toInt(), 0);
    // 915 mode: the button does nothing
    f->lbl850->setText("");
    // The open form must be gone before the button is pressed again; otherwise isOpen() would
    // report the old one.
    t->Close();
    UiTestUtil::flushEvents();
    pressSections(f);
    EXPECT_FALSE(frmttlcsh.isOpen());
}

TEST_F(LossFormsTest, TheLineDayGridSavesACodeOnLeavingTheRow)
{
    twoQns(QString::fromLatin1(kLine));
    // With an empty first argument no form is opened and the caller gets a null pointer, so
    // callers have to check the result.
    EXPECT_EQ(OpenLineLossSections("", "TL1", kDay), nullptr);
    Tfrmttlcsh1* d = OpenLineLossSections("SPE", "TL1", kDay);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->qns001->text(), "2");
    EXPECT_TRUE(d->SpeedButton1->isVisible());
    EXPECT_EQ(d->Query1->RecordCount(), 2);
    type(d, d->DBGridEh1, 0, 3, "1.5");
    // Typing alone does not finish the row; moving down leaves it, and that is what saves a2 to
    // qn_calendar.
    QTest::keyClick(keyTarget(d->DBGridEh1), Qt::Key_Down);
    UiTestUtil::flushEvents();
    EXPECT_EQ(d->DBGridEh1->cellText(0, 9), "1.5");
    EXPECT_NEAR(value("select a2 from qn_calendar where pline = 'TL1' and seq = 1 and dt1 = :x1", {kDay}).toDouble(), 1.5,
                1e-9);
    // Only QN 1 has a loss, so the column's footer equals its 1.5.
    EXPECT_EQ(d->DBGridEh1->footerText(9), "1.5");
}

TEST_F(LossFormsTest, TheSplitOfTheDayByTheQnsSpans)
{
    twoQns(QString::fromLatin1(kLine));
    Tfrmttlcsh1* d = OpenLineLossSections("SPE", "TL1", kDay);
    QTest::mouseClick(d->SpeedButton1, Qt::LeftButton);
    UiTestUtil::flushEvents();
    Tfrmqn_calcsects* s = frmqn_calcsects.get();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Query1->RecordCount(), 2);
    // 8 + 8 + 4 = 20 with no losses typed yet.
    EXPECT_NEAR(s->cEdit1->Value(), 20, 1e-9);   // ttl of the line day
    // Reads line_shjs_tmpjs afresh on each call, so the texts before and after the button show
    // stored spans and shares, not what the grid displays.
    auto shares = [] {
        ClientDataSet q;
        q.OpenWith("select seq, fsect, tsect, qsect from line_shjs_tmpjs where pline = 'TL1' order by seq");
        QStringList out;
        double sum = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            out << QStringLiteral("QN %1 %2-%3: %4")
                       .arg(q.Fields(0)->AsInteger())
                       .arg(q.Fields(1)->AsFloat())
                       .arg(q.Fields(2)->AsFloat())
                       .arg(q.Fields(3)->AsFloat());
            sum += q.Fields(3)->AsFloat();
        }
        out << QStringLiteral("sum %1").arg(sum);
        return out.join(" | ");
    };
    std::cout << "before: " << shares().toStdString() << "\n";
    // Column 7 is the start of the span (fsect) and column 8 its end (tsect). QN 1 gets 0 to 12
    // and QN 2 gets 12 to 20; starting on QN 2's row is what saves QN 1's end.
    type(s, s->DBGridEh1, 0, 8, "12");
    type(s, s->DBGridEh1, 1, 7, "12");
    EXPECT_NEAR(value("select tsect from line_shjs_tmpjs where pline = 'TL1' and seq = 1").toDouble(), 12, 1e-9);   // saved on leaving
    type(s, s->DBGridEh1, 1, 8, "20");
    typeInto(s, s->cEdit1, "19");
    // QN 2's row has not been left yet, so the button has to store its end of 20 too before it
    // splits the day.
    QTest::mouseClick(s->BitBtn1, Qt::LeftButton);
    UiTestUtil::flushEvents();
    const QString after = shares();
    std::cout << "after:  " << after.toStdString() << "\n";
    // Spans of 12 and 8 sections share the typed 19: 19 x 12 / 20 = 11.4 and 19 x 8 / 20 = 7.6.
    // The plan of 15 and 5 plays no part here.
    EXPECT_EQ(after, "QN 1 0-12: 11.4 | QN 2 12-20: 7.6 | sum 19");
    EXPECT_EQ(s->DBGridEh1->footerText(9), "19.00");
    EXPECT_EQ(s->DBGridEh1->cellText(0, 9), "11.40");
}

} // namespace ledger_lossforms_tests
