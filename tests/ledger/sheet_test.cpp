// The QN ledger sheet: opening in both modes (bindings, caption, footers), a
// correction typed into the grid saved through the row model with the
// before/after sums of the QN's days, the Save button's behind sections,
// title clicks, and the maintenance keys with and without r12.
#include "achievement/gai/Tfrmgai_notepad_chn.h"
#include "achievement/gai/Tfrmganote.h"
#include "achievement/flag/Tfrmflag.h"
#include "tests/ledger/sheetfixture.h"

#include "tests/common/xlsxreader.h"

#include "achievement/dialogs/Tfrmrsyc.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <iostream>

namespace ledger_sheet_tests {
using namespace sheettest;

const QString kL = QStringLiteral("TL1");

TEST_F(SheetTest, OpensOnTheQnInBothModesWithItsHeaderCaptionAndFooters)
{
    twoDays();
    // The two modes bind different columns at the same grid positions, so the same column indexes
    // are checked in both, with different values expected.
    struct Case {
        const char* mode;
        const char* suffix;
        const char* aqty;
        const char* wfShown;   // W/Ave of the actual workforce
        const char* eff;       // W/Ave of the actual line efficiency
    };
    // 915 rows carry no 915 sections: every weighted footer "0.00".
    for (const Case& c : {Case{"SPE", " - AL", "AQTY_SP", "23.00", "87.50"}, Case{"", " - E Ws", "AQTY", "0.00", "0.00"}}) {
        SCOPED_TRACE(c.mode);
        Tfrmzktd* f = open(QString::fromLatin1(c.mode));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Caption(), QStringLiteral("QN goal achievement indicator(Sewing Workshop) - Ledger Sheet") + c.suffix +
                                    " - Test");
        DataGrid* g = f->DBGridEh1;
        EXPECT_EQ(g->column(26).fieldName(), c.aqty);
        EXPECT_EQ(g->column(26).title(), "Output (Index)|As at Date|Actual");
        EXPECT_EQ(f->Query1->RecordCount(), 2);
        EXPECT_EQ(f->DBTexts[5]->text(), "TL1");
        EXPECT_EQ(f->DBTexts[3]->text(), "W1");
        // Footer row 0 holds the weighted averages and row 1 the totals, as the labels read from
        // column 1 below confirm.
        EXPECT_EQ(g->footerText(20, 0), c.mode[0] ? "21.00" : "0.00");
        EXPECT_EQ(g->footerText(22, 0), c.wfShown);
        EXPECT_EQ(g->footerText(34, 0), c.eff);
        EXPECT_EQ(g->footerText(1, 0), "W/Ave:");
        EXPECT_EQ(g->footerText(1, 1), "Total:");
        EXPECT_EQ(g->footerText(22, 1), "KB");
        EXPECT_FALSE(g->column(1).readOnly());   // rdt1
        // The form is closed and the events are run before the next mode is opened, so that the
        // second pass does not find the first pass's form still showing.
        f->Close();
        UiTestUtil::flushEvents();
    }
    // Showing again keeps one suffix.
    Tfrmzktd* f = open("SPE");
    // The second open must return the same form. A caption built by appending to the current one
    // would show the suffix twice here, which the two caption checks below rule out.
    open("SPE");
    EXPECT_EQ(f, frmzktd.get());
    EXPECT_TRUE(f->Caption().endsWith(" - AL - Test"));
    EXPECT_FALSE(f->Caption().contains(" - AL - AL"));
}

TEST_F(SheetTest, ACorrectionTypedInTheGridIsSavedThroughTheRowModel)
{
    twoDays();
    // Both days get the same alxjs and eff1, so the typed output can be checked against a known
    // target: 256 pieces give exactly 80.
    run("update line_shjs set alxjs = 20, eff1 = 80 where pline = 'TL1'");
    run("update week52 set arr_ky = 20 where line = 'TL1'");
    Tfrmzktd* f = open("SPE");
    ASSERT_TRUE(f);
    // The figures are read from the server and not from the grid, so a value that was only
    // displayed and never saved would not pass. Only rows with flag '0' are read, in day order,
    // which lets the lists be compared by position.
    auto sums = [] {
        ClientDataSet q;
        q.OpenWith("select dseq, aqty_sp, csect_sp, sclhjs + qyjs, zktd from line_shjs where pline = 'TL1' and seq = 1 "
                   "and flag = '0' order by dseq");
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("day %1: out %2 sect %3 perf %4 loss %5")
                       .arg(q.Fields(0)->AsInteger())
                       .arg(q.Fields(1)->AsFloat())
                       .arg(q.Fields(2)->AsFloat())
                       .arg(q.Fields(3)->AsFloat())
                       .arg(q.Fields(4)->AsFloat());
        return out;
    };
    // The lines are kept from before the edit because day 2 is judged against its own earlier
    // state, not against fixed numbers.
    const QStringList before = sums();
    std::cout << "before: " << before.join(" | ").toStdString() << "\n";
    type(f, f->DBGridEh1, 0, 26, "256");   // day 1 (850 output)
    click(f->BitBtn1);
    UiTestUtil::flushEvents();
    const QStringList after = sums();
    std::cout << "after:  " << after.join(" | ").toStdString() << "\n";
    // day 1: eff2_sp 256 x 100 / (16 x 20) = 80 = eff1: no loss; behind 20 - 16 = 4
    EXPECT_EQ(after.value(0), "day 1: out 256 sect 16 perf 4 loss 4");
    EXPECT_EQ(after.value(1), before.value(1));   // day 2 untouched
    EXPECT_NEAR(value("select eff2_sp from line_shjs where pline = 'TL1' and dseq = 1").toDouble(), 80, 1e-9);
    // the QN's totals and the footers after the save
    EXPECT_NEAR(qn(kL, 1).value("zktd").toDouble(), 4 + value("select zktd from line_shjs where pline = 'TL1' and dseq = 2").toDouble(), 1e-9);
    EXPECT_EQ(f->DBGridEh1->footerText(22, 0), "24.00");
    EXPECT_EQ(f->DBGridEh1->footerText(20, 0), "21.00");
    // The total is the typed 256 plus the 80 of day 2, which shows that the footer was
    // recalculated after the correction.
    EXPECT_EQ(f->DBGridEh1->footerText(26, 1), "336.00");
    // Save: behind sections from the procedure's own total (yszjs + D3)
    EXPECT_NEAR(qn(kL, 1).value("sclh_bs").toDouble(),
                value("select o_sclhbs from sp_talvex_updsclh_qn1('TL1', 1)").toDouble(), 1e-9);
    EXPECT_TRUE(MessageService::texts().isEmpty()) << MessageService::texts().join("|").toStdString();
}

TEST_F(SheetTest, TitleClicksFreezeAndUnfreezeOrOpenTheFlagSheets)
{
    twoDays();
    Tfrmzktd* f = open("SPE");
    DataGrid* g = f->DBGridEh1;
    // Column indexes start at 0, so freezing up to and including column 13 gives 14 frozen
    // columns.
    g->OnTitleClick(*g, g->column(13));
    EXPECT_EQ(g->frozenCols(), 14);
    // A click on column 3 while columns are frozen releases them all, instead of freezing the
    // first four.
    g->OnTitleClick(*g, g->column(3));
    EXPECT_EQ(g->frozenCols(), 0);
    MessageService::clear();
    // Column 6 is one of the titles that open a flag sheet. The frozen count must still be 0
    // afterwards, so this click does not also act as a freeze.
    g->OnTitleClick(*g, g->column(6));
    Tfrmflag* flags = frmflag;
    ASSERT_TRUE(flags);   // the flag's legend, its caption marked in test mode
    EXPECT_TRUE(flags->flagNumber() == 3 || flags->flagNumber() == 4);
    EXPECT_TRUE(flags->Caption().startsWith(QString::fromUtf8("標幟 - "))) << flags->Caption().toStdString();
    EXPECT_TRUE(flags->Caption().endsWith(" - Test"));
    EXPECT_EQ(g->frozenCols(), 0);
}

// The keys, each on a fresh day table: what the key leaves on the server.
TEST_F(SheetTest, MaintenanceKeysChangeTheServerOnlyWithR12)
{
    addQn(kL, 1, 1000, 80);
    // The cases are independent of one another, because the loop rebuilds the day rows, the right
    // and the form each time. A case can be added or moved without changing the results of the
    // others.
    struct Case {
        const char* name;
        bool r12;
        int dseq;             // the current day
        Qt::KeyboardModifiers mods;
        Qt::Key key;
        const char* answer;   // the input box
        const char* rows;     // dseq:sclhjs:qyjs:zktd of the live rows after the key
        const char* message;   // the last box (the input box's prompt when it was the last)
    };
    // In the first case the answer -2 lowers sclhjs and zktd of day 1 together, from 3 to 1. The
    // same answer on day 2, where sclhjs and qyjs are both 0, changes nothing, and neither does an
    // empty answer. Without the right, the rows stay as they were and the refusal is the last
    // message.
    const Case cases[] = {
        {"move -2 behind", true, 1, Qt::ControlModifier | Qt::AltModifier, Qt::Key_A, "-2", "1:1:0:1 2:0:0:0 3:0:0:0", "加減節數"},
        {"move on 0/0", true, 2, Qt::ControlModifier | Qt::AltModifier, Qt::Key_A, "-2", "1:3:0:3 2:0:0:0 3:0:0:0", "加減節數"},
        {"move empty answer", true, 1, Qt::ControlModifier | Qt::AltModifier, Qt::Key_A, "", "1:3:0:3 2:0:0:0 3:0:0:0", "加減節數"},
        {"delete no output", true, 2, Qt::ControlModifier | Qt::AltModifier, Qt::Key_R, "", "1:3:0:3 3:0:0:0", ""},
        {"delete with output", true, 3, Qt::ControlModifier | Qt::AltModifier, Qt::Key_R, "", "1:3:0:3 2:0:0:0 3:0:0:0",
         "Can not delete this row because there is actual data!"},
        {"no right", false, 1, Qt::ControlModifier | Qt::AltModifier, Qt::Key_A, "-2", "1:3:0:3 2:0:0:0 3:0:0:0",
         "You have no right!"},
        {"no right delete", false, 2, Qt::ControlModifier | Qt::AltModifier, Qt::Key_R, "", "1:3:0:3 2:0:0:0 3:0:0:0",
         "You have no right!"},
        {"cancel flag 1", true, 1, Qt::ControlModifier | Qt::AltModifier, Qt::Key_D, "", "1:3:0:3 2:0:0:0 3:0:0:0", ""},
        {"fix days", true, 1, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S, "", "1:3:0:3 2:0:0:0 3:0:0:0", "OK!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("delete from line_shjs where pline = 'TL1'");
        value("select count(*) from line_shjs");
        // Day 1 is the only day with behind sections, so it is the only one the move key can
        // reduce.
        addRow(1, 1, mar(1), {{"sclhjs", 3}, {"qyjs", 0}, {"zktd", 3}});
        // The diff of 0.01 is there without any output. The delete case on this day still
        // succeeds, so a diff alone does not count as actual data.
        addRow(1, 2, mar(2), {{"sclhjs", 0}, {"qyjs", 0}, {"zktd", 0}, {"diff", 0.01}});
        // A single piece in aqty_sp is enough to block the delete.
        addRow(1, 3, mar(4), {{"sclhjs", 0}, {"qyjs", 0}, {"zktd", 0}, {"aqty_sp", 1}});
        addRow(1, 9, mar(5), {{"sclhjs", 0}, {"qyjs", 0}, {"zktd", 0}});
        // Day 9 is turned into a row with flag '1' after it is inserted. The live rows listed per
        // case leave it out, and it is there for the cancel case to remove.
        run("update line_shjs set flag = '1' where pline = 'TL1' and dseq = 9");
        // The right is stored before the form opens, so it is in place whether the form reads it
        // on opening or on the key.
        run("update tbluser set r12 = :x1 where usr = 'TUSER'", {c.r12 ? 1 : 0});
        Tfrmzktd* f = open("SPE");
        ASSERT_TRUE(f);
        // The keys act on the current record, so the day has to be located before the key is sent.
        ASSERT_TRUE(f->Query1->Locate("dseq", c.dseq));
        MessageService::clear();
        // The answer is queued ahead of the key because the input box takes it while the key is
        // being handled. It is queued after the clear, so the clear cannot affect it.
        MessageService::pushText(QString::fromLatin1(c.answer));
        QApplication::setActiveWindow(f);
        f->DBGridEh1->setFocus();
        QTest::keyClick(f->DBGridEh1, c.key, c.mods);
        UiTestUtil::flushEvents();
        ClientDataSet q;
        // The rows are read again through a separate query, so the comparison is with the server's
        // state and not with what the form has cached.
        q.OpenWith("select dseq, sclhjs, qyjs, zktd from line_shjs where pline = 'TL1' and flag = '0' order by dseq");
        QStringList rows;
        for (q.First(); !q.Eof(); q.Next())
            rows << QStringLiteral("%1:%2:%3:%4")
                        .arg(q.Fields(0)->AsInteger())
                        .arg(q.Fields(1)->AsFloat())
                        .arg(q.Fields(2)->AsFloat())
                        .arg(q.Fields(3)->AsFloat());
        EXPECT_EQ(rows.join(' '), c.rows);
        // For a case that only shows the input box, the last message is the box's prompt. An empty
        // text means that the key ran without showing a box.
        EXPECT_EQ(MessageService::last().text, c.message);
        // the grid shows the server's rows after the key
        EXPECT_EQ(f->Query1->RecordCount(), q.RecordCount());
        const bool flagKept = value("select count(*) from line_shjs where pline = 'TL1' and flag = '1'").toInt() == 1;
        // The case name is more than a label here: renaming the "cancel flag 1" case without
        // changing this line breaks the check. The std::string makes it a comparison of text,
        // where two char pointers would compare addresses.
        EXPECT_EQ(flagKept, std::string(c.name) != "cancel flag 1");
        f->Close();
        UiTestUtil::flushEvents();
    }
}

TEST_F(SheetTest, ExportWritesTheGridToTheChosenWorkbook)
{
    twoDays();
    Tfrmzktd* f = open("SPE");
    const QString path = QDir(TestDb::workDir()).filePath("sheet_export.xlsx");
    // A workbook left by an earlier run would let the load below succeed even if the export wrote
    // nothing.
    QFile::remove(path);
    // The path is queued as the answer to the file prompt and has to be there before the key is
    // pressed.
    MessageService::pushText(path);
    QApplication::setActiveWindow(f);
    f->DBGridEh1->setFocus();
    QTest::keyClick(f->DBGridEh1, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(MessageService::last().text, "OK");
    XlsxReadBack book;
    QString error;
    // exactly the chosen file, nothing beside it
    ASSERT_TRUE(book.load(path, &error)) << error.toStdString();
    // The chosen name already ends in .xlsx, and the export must not append the extension a second
    // time.
    EXPECT_FALSE(QFile::exists(QDir(TestDb::workDir()).filePath("sheet_export.xlsx.xlsx")));
    QStringList texts;
    for (const XlsxReadCell& c : book.cells) texts << c.text;
    EXPECT_TRUE(texts.contains("Output (Index)")) << texts.join("|").toStdString();
    // The number may be written with or without its two decimals, so both spellings are accepted.
    EXPECT_TRUE(texts.contains("270") || texts.contains("270.00")) << texts.join("|").toStdString();
}

} // namespace ledger_sheet_tests

namespace ledger_sheet_dialog_tests {
using namespace sheettest;

// Presses a cell button of the sheet's grid on a row, at its drawn place.
void pressButton(Tfrmzktd* f, int row, int col)
{
    DataGrid* g = f->DBGridEh1;
    QApplication::setActiveWindow(f);
    const QModelIndex idx = g->model()->index(row, col);
    g->setCurrentIndex(idx);
    // The cell has to be scrolled into view and the pending events run before its rectangle is
    // taken. A rectangle measured earlier could lie outside the viewport or be out of date, and
    // the click would miss the button.
    g->scrollTo(idx);
    QApplication::processEvents();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->editButtonRect(g->visualRect(idx)).center());
    UiTestUtil::flushEvents();
}

TEST_F(SheetTest, TheWorkforceTypedInTheDialogIsTheSheetsRowAndItsSave)
{
    addQn(kLine, 1, 1000, 80);
    // The inputs are chosen so that the differences stand out: 20 typed against awf 22 gives rsxc
    // -2, and against mwfsc 21 it gives mwflbc -1.
    addRow(1, 1, mar(1), {{"awf", 22}, {"mwfsc", 21}, {"sjrs3", 3}, {"eff2", 90}, {"csect_sp", 16}, {"dszj_rs", 0}});
    addRow(1, 2, mar(2), {{"awf", 22}, {"mwfsc", 21}, {"sjrs3", 3}, {"csect_sp", 4}, {"dszj_rs", 0}, {"alrs", 0}});
    Tfrmzktd* f = open("SPE");
    pressButton(f, 0, 22);
    Tfrmrsyc* d = frmrsyc.get();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Caption(), "Actual no. of dWF/Mc");
    // The dialog's grid uses the sheet's own data source, so there is a single row being edited.
    // Whatever is typed in the dialog is at once the sheet's current row, with no copying back.
    EXPECT_EQ(d->DBGridEh1->dataSource(), f->DataSource1);
    EXPECT_EQ(d->DBGridEh1->column(4).title(), "dWF|AL Ws|Act.");
    // Save without an edit does nothing
    MessageService::clear();
    // The button is pressed before anything is typed, so there is no pending edit to post and no
    // message may appear.
    click(d->BitBtn1);
    EXPECT_TRUE(MessageService::texts().isEmpty());
    type(d, d->DBGridEh1, 0, 4, "20");
    // the sheet's row follows the rules at once
    EXPECT_NEAR(f->Query1->FieldByName("rsxc")->AsFloat(), -2, 1e-9);
    EXPECT_NEAR(f->Query1->FieldByName("mwflbc")->AsFloat(), -1, 1e-9);
    // Up to this click the new figures are checked on the sheet's row only. The server's row is
    // read after it.
    click(d->BitBtn1);
    const QVariantMap row = stored(1, 1);
    EXPECT_NEAR(row.value("alrs").toDouble(), 20, 1e-9);
    EXPECT_NEAR(row.value("rsxc").toDouble(), -2, 1e-9);
    // the row save's column list leaves mwflbc out: the sheet's row keeps it, the server does not
    EXPECT_TRUE(row.value("mwflbc").isNull());
    EXPECT_NEAR(f->Query1->FieldByName("mwflbc")->AsFloat(), -1, 1e-9);
    // sjrs is the typed 20 plus sjrs3 3 plus dszj_rs 0.
    EXPECT_NEAR(row.value("sjrs").toDouble(), 23, 1e-9);
    // The 99 agrees with eff2 scaled by the planned over the actual workforce: 90 x 22 / 20.
    EXPECT_NEAR(row.value("eff3").toDouble(), 99, 1e-9);
    EXPECT_NEAR(qn(QStringLiteral("TL1"), 1).value("sjrs").toDouble(), 16.0, 1e-9);   // weighted alrs: 20 x 16 / 20
    EXPECT_EQ(f->DBGridEh1->footerText(22, 0), "19.00");   // (23 x 16 + 3 x 4) / 20 after the save
}

TEST_F(SheetTest, ADoubleClickOnTheActualOutputOpensTheDaysRemarks)
{
    addQn(kLine, 1, 1000, 80);
    // Day 1 has remarks and day 2 has none, and this difference decides which form the
    // double-click opens.
    addRow(1, 1, mar(1), {{"marks_sp", "late cut pieces"}});
    addRow(1, 2, mar(2), {});
    Tfrmzktd* f = open("SPE");
    DataGrid* g = f->DBGridEh1;
    struct Case {
        int row, col;
        const char* form;   // the form that opens (none: nothing)
    };
    // Column 26 is the actual output. The third case double-clicks its neighbour, column 25, on
    // the day that has remarks, so that only the column can explain why nothing opens.
    for (const Case& c : {Case{0, 26, "frmganote"}, Case{1, 26, "frmgai_notepad_chn"}, Case{0, 25, ""}}) {
        SCOPED_TRACE(c.col);
        MessageService::clear();
        // Forms left open by the previous case are closed first, since the checks below read a set
        // pointer as a form opened by this double-click.
        if (frmganote) frmganote->Close();
        if (frmgai_notepad_chn) frmgai_notepad_chn->Close();
        const QModelIndex idx = g->model()->index(c.row, c.col);
        g->setCurrentIndex(idx);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(idx).center());
        UiTestUtil::flushEvents();
        EXPECT_TRUE(MessageService::records().isEmpty());
        const QString form = QString::fromLatin1(c.form);
        // Both pointers are checked in all cases, so opening the wrong form fails as well as
        // opening none.
        EXPECT_EQ(bool(frmganote), form == QLatin1String("frmganote"));
        EXPECT_EQ(bool(frmgai_notepad_chn), form == QLatin1String("frmgai_notepad_chn"));
        if (frmganote) {
            EXPECT_EQ(frmganote->Memo1->toPlainText(), "late cut pieces");
        }
        if (frmgai_notepad_chn) {
            // The notepad must belong to the row that was double-clicked, day 2, and not to the
            // first day of the QN.
            EXPECT_EQ(frmgai_notepad_chn->day().dt1, mar(2));
        }
    }
}

} // namespace ledger_sheet_dialog_tests
