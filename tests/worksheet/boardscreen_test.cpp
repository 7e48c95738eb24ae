// The board as a user reaches it on a demo row: each cell button shown at the
// start (ERP WO# sits in a hidden band) clicked where it is drawn, in the frozen identity columns and in the scrolling ones, opens what it
// names for that row; the board at 1024x768 keeps its buttons, line codes and
// footers readable.
#include "tests/worksheet/worksheet_fixture.h"

#include "board/cellbuttons/Tfrmsampleqty.h"
#include "board/cellbuttons/Tfrmsewflow1.h"
#include "platform/ui/screenshot.h"
#include "tests/common/uitest.h"
#include "transit/lwo/Tfrmlwo.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <iostream>

namespace boardscreen_tests {

class BoardScreenTest : public WorksheetTest {
protected:
    // The board on plant SL, the cursor on a demo QN.
    void loadDemoRow(const char* line, int seq)
    {
        ASSERT_NE(openBoard(), nullptr);
        setFty("SL");
        b()->SpeedButton1Click();
        ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{line, seq}));
        flush();
    }
    // Clicks the cell button of a field on the current row, in the part of the
    // grid that shows the column (the frozen part for the fixed segments).
    void clickButton(const char* field, bool* inFrozen = nullptr)
    {
        BandedView& v = *view();
        const int col = v.column(QString::fromLatin1(field)).index();
        const int row = b()->tblshedule->currentRow();
        const bool frozen = col < v.frozenCols();
        if (inFrozen) *inFrozen = frozen;
        QAbstractItemView* part = frozen ? static_cast<QAbstractItemView*>(v.frozenView()) : &v;
        const QModelIndex idx = v.model()->index(row, col);
        if (!frozen) v.scrollTo(idx);
        flush();
        const QRect button = v.editButtonRect(part->visualRect(idx));
        ASSERT_TRUE(part->viewport()->rect().contains(button.center())) << field << " is on screen";
        QTest::mouseClick(part->viewport(), Qt::LeftButton, {}, button.center());
        flush();
    }
    static TForm* openForm(const char* className)
    {
        for (QWidget* tl : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TForm*>(tl); f && f->isVisible() && f->metaObject()->className() == QByteArray(className))
                return f;
        return nullptr;
    }
    // The board of plant SL loaded in a 1024x768 main window.
    void loadSlOnSmallScreen()
    {
        ASSERT_NE(openBoard(), nullptr);
        w->resize(1024, 768);
        flush();
        setFty("SL");
        b()->SpeedButton1Click();
        flush();
    }
    QString rowText(const char* field) const { return b()->tblshedule->FieldByName(QString::fromLatin1(field))->AsString(); }
};

TEST_F(BoardScreenTest, EachCellButtonOpensWhatItNamesForTheClickedRow)
{
    exec("update tbluser set r12 = 1 where upper(usr) = 'ADMIN'");
    exec("update tblshedule set eyc = 4, lbl_diff = 2 where pline = 'T003U' and seq = 37");
    loadDemoRow("T003U", 37);
    const QString line = rowText("pline"), job = rowText("j2_job");
    ASSERT_EQ(line, "T003U");
    const QString noHost = "The platform host program is not set up (platform/program in merovan.ini).";
    struct Case {
        const char* field;
        bool frozen;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"scqty", false, [&] {
             ASSERT_TRUE(frmlwo) << "the QN summary";
             ClientDataSet* q = frmlwo->Query1;
             ASSERT_TRUE(q->Active());
             ASSERT_GT(q->RecordCount(), 0);
             for (q->First(); !q->Eof(); q->Next()) {
                 EXPECT_EQ(q->FieldByName("pline")->AsString(), line);
                 EXPECT_EQ(q->FieldByName("seq")->AsInteger(), 37);
             }
         }},
        {"eyc", false, [&] {
             ASSERT_TRUE(frmsampleqty);
             EXPECT_EQ(frmsampleqty->Label6->text(), "SEW");
         }},
        {"lbl_diff", false, [&] {
             ASSERT_TRUE(frmsampleqty);
             EXPECT_EQ(frmsampleqty->Label6->text(), "PP");
         }},
        {"cwo_n", true, [&] { EXPECT_EQ(MessageService::last().text, noHost); }},
        {"fccs", true, [&] { EXPECT_EQ(MessageService::last().text, noHost); }},
        {"cstyle", true, [&] {
             EXPECT_EQ(scalar("select count(*) from tbl_stylechart where cstyle = '" + rowText("cstyle") + "'").toInt(), 1);
         }},
        {"acol", false, [&] {
             EXPECT_EQ(scalar("select count(*) from tbl_colchart where acol = '" + rowText("acol") + "'").toInt(), 1);
         }},
        {"b_flag31", false, [&] {
             ASSERT_TRUE(frmsewflow1) << "the sewing-flow dialog";
             EXPECT_EQ(frmsewflow1->line(), line);
             EXPECT_EQ(frmsewflow1->seq(), 37);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        MessageService::clear();
        for (TForm* f : {static_cast<TForm*>(frmlwo.get()), static_cast<TForm*>(frmsampleqty.get()),
                         static_cast<TForm*>(frmsewflow1.get())})
            if (f) f->Close();
        flush();
        ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"T003U", 37}));
        bool frozen = false;
        clickButton(c.field, &frozen);
        EXPECT_EQ(frozen, c.frozen);
        EXPECT_EQ(rowText("j2_job"), job) << "the cursor stays on the clicked row";
        c.check();
    }
    // The QN summary opened by clicking the frozen quantity button, as the user sees it.
    for (TForm* f : {static_cast<TForm*>(frmsampleqty.get()), static_cast<TForm*>(frmsewflow1.get())})
        if (f) f->Close();
    flush();
    clickButton("scqty");
    ASSERT_TRUE(frmlwo);
    frmlwo->resize(std::min(frmlwo->width(), 1024), std::min(frmlwo->height(), 768));
    flush();
    UiTestUtil::screenshot(frmlwo.get(), "qn_summary_from_frozen_button");
}

// At 1024x768 the board's buttons are on screen, the line codes fit their
// column, and after a sideways scroll the frozen footers stay under their titles.
TEST_F(BoardScreenTest, BoardAt1024x768KeepsButtonsCodesAndFootersInView)
{
    exec("update tblshedule set artno = 'ERP-LEGD2601-0042' where tplant = 'SL'");
    ASSERT_NO_FATAL_FAILURE(loadSlOnSmallScreen());
    QWidget* area = b()->window();
    for (const char* name : {"speedbutton1", "BitBtn11"}) {
        auto* button = b()->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        const QRect r(button->mapTo(area, QPoint(0, 0)), button->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), QSize(1024, 768)).contains(r)) << name << " at " << r.x() << "," << r.y();
        EXPECT_TRUE(button->isVisible()) << name;
    }
    BandedView& v = *view();
    const int al = v.column("pline").index();
    for (int r = 0; r < v.model()->rowCount(); ++r)
        EXPECT_EQ(v.elidedCellText(r, al), "") << "line code cut: " << v.cellText(r, al).toStdString();
    // The key columns shown at the start (ERP WO# and QN# wait in hidden bands).
    for (const char* f : {"j_no", "j2_job", "cwo_n", "cwono1", "fccs", "artno", "acol", "cstyle"}) {
        const int c = v.column(QString::fromLatin1(f)).index();
        if (v.horizontalHeader()->isSectionHidden(c)) continue;
        for (int r = 0; r < v.model()->rowCount(); ++r)
            EXPECT_EQ(v.elidedCellText(r, c), "") << f << " cut: " << v.cellText(r, c).toStdString();
    }
    EXPECT_FALSE(v.horizontalHeader()->isSectionHidden(v.column("artno").index())) << "ERP Sty# shows at the start";
    UiTestUtil::screenshot(w, "board_1024x768");
    // Sideways to the end: the frozen footers keep their places.
    const int lineCol = v.column("pline").index();   // a frozen column with a footer
    const QRect before = v.footerCellRect(lineCol);
    v.horizontalScrollBar()->setValue(v.horizontalScrollBar()->maximum());
    flush();
    ASSERT_GT(v.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(v.footerCellRect(lineCol), before);
    const QHeaderView* fh = v.frozenView()->horizontalHeader();
    EXPECT_EQ(v.footer()->mapTo(&v, before.topLeft()).x(), fh->mapTo(&v, QPoint(fh->sectionViewportPosition(lineCol), 0)).x());
    UiTestUtil::screenshot(w, "board_1024x768_scrolled");
}

// At 1024x768 the board keeps its rows and the scrolling bands in view: only
// the line, the QN (suffix codes; its number when shown) and the style are frozen, at least 12 rows and 40 % of the
// grid's width show, the title rows shrink (and grow back on a large screen),
// and the totals in the footer show whole.
TEST_F(BoardScreenTest, BoardAt1024x768ShowsTwelveRowsAndRoomForTheScrollingBands)
{
    ASSERT_NO_FATAL_FAILURE(loadSlOnSmallScreen());
    BandedView& v = *view();
    QStringList frozen;
    for (int c = 0; c < v.frozenCols(); ++c)
        if (v.column(c).visible()) frozen << v.column(c).fieldName();
    EXPECT_EQ(frozen, (QStringList{"pline", "cwo_n", "fccs", "cstyle"}));
    const int grid = v.viewport()->width();
    std::cout << "board at 1024x768: grid " << grid << " px, frozen " << v.frozenWidth() << " px ("
              << 100 * (grid - v.frozenWidth()) / grid << " % scrolls), title " << v.horizontalHeader()->height()
              << " of " << v.height() << " px, " << v.viewport()->height() / v.rowHeight(0) << " rows\n";
    EXPECT_GE(grid - v.frozenWidth(), grid * 4 / 10);
    EXPECT_GE(v.viewport()->height() / v.rowHeight(0), 12);
    ASSERT_GE(v.model()->rowCount(), 12);
    const QRect twelfth = v.visualRect(v.model()->index(11, v.column("pline").index()));
    EXPECT_TRUE(v.viewport()->rect().contains(twelfth)) << "row 12 at " << twelfth.y();
    for (int c = 0; c < v.columnCount(); ++c)
        if (v.column(c).visible() && (v.column(c).footerType() == FooterType::Sum || v.column(c).footerType() == FooterType::Count)) {
            EXPECT_EQ(v.footerOverflowText(c), "") << v.column(c).fieldName().toStdString();
        }
    UiTestUtil::screenshot(w, "Tworksheet1_1024x768");
    // On a large screen the title rows take their full height again.
    const int smallTitle = v.horizontalHeader()->height();
    w->resize(1600, 1200);
    flush();
    EXPECT_GT(v.horizontalHeader()->height(), smallTitle);
    EXPECT_EQ(v.frozenView()->horizontalHeader()->height(), v.horizontalHeader()->height());
}

}  // namespace boardscreen_tests
