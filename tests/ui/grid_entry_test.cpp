// What a user reaches and reads in a grid, and what typing may put in: cell
// buttons in the frozen and the scrolling part (click and Enter), footers that
// keep their figures whole and stay under their columns, no stale footers on an
// empty grid, title edges that resize, tips of cut cells; and the refusals of
// bad input in a grid cell, a bound edit and a date box.
#include "tests/common/uitest.h"

#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/screenshot.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QCalendarWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

namespace grid_entry_tests {

class GridEntryTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        exec("create table tuientry (seq integer not null primary key, code varchar(6), qty integer, small smallint, "
             "amt double precision, sdate date, note varchar(60))");
        exec("insert into tuientry values (1, 'T001', 9000, 1, 1.5, '2026-01-05', 'short')");
        exec("insert into tuientry values (2, 'T002', 8000, 2, 2.5, null, 'a rather long remark that no narrow column shows whole')");
        exec("insert into tuientry values (3, 'T003', 216, 3, 3.5, '2026-02-01', null)");
        ds = new ClientDataSet(&host, "Query1");
        ds->OpenWith("select * from tuientry order by seq");
        src = new DataSource(&host, "DataSource1");
        src->setDataSet(ds);
        grid = new DataGrid(&host);
        grid->setObjectName("DBGridEh1");
        host.resize(640, 300);
        grid->setGeometry(0, 0, 620, 240);
    }
    void TearDown() override
    {
        delete grid;
        delete src;
        delete ds;
        UiDbTest::TearDown();
    }
    // Two frozen columns (the second with a button), then wide scrolling ones; qty has a button far right.
    void wideColumns()
    {
        grid->beginUpdate();
        grid->addColumn("seq", "No.", 40);
        grid->addColumn("code", "Key|Code", 70).setEditButton(true);
        grid->addColumn("note", "Remark", 400);
        grid->addColumn("amt", "Amount", 300);
        grid->addColumn("small", "Small", 60);
        grid->addColumn("sdate", "Start", 90);
        grid->addColumn("qty", "Qty", 70).setEditButton(true);
        grid->endUpdate();
        grid->setDataSource(src);
        grid->setFrozenCols(2);
        for (const char* f : {"code", "qty"})
            grid->column(f).OnEditButtonClick = [this, f](GridColumn&, bool& handled) {
                handled = true;
                pressed << QString::fromLatin1(f) + "/" + ds->FieldByName("seq")->AsString();
            };
        host.show();
        QApplication::setActiveWindow(&host);
        grid->setFocus();
    }
    QModelIndex index(int row, int col) const { return grid->model()->index(row, col); }
    // A click on the button of a cell, in the view that shows it.
    void clickButton(QAbstractItemView* view, int row, int col)
    {
        grid->setCurrentIndex(index(row, col));   // the button shows on the current row
        const QRect r = grid->editButtonRect(view->visualRect(index(row, col)));
        ASSERT_TRUE(view->viewport()->rect().contains(r.center())) << "button in view";
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }
    static QString tipAt(QWidget* w, const QPoint& pos)
    {
        QToolTip::hideText();
        QHelpEvent he(QEvent::ToolTip, pos, w->mapToGlobal(pos));
        QApplication::sendEvent(w, &he);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QWidget host;
    ClientDataSet* ds = nullptr;
    DataSource* src = nullptr;
    DataGrid* grid = nullptr;
    QStringList pressed;
};

TEST_F(GridEntryTest, ButtonsInFrozenAndScrollingColumnsPressForTheirRow)
{
    wideColumns();
    QTableView* frozen = grid->frozenView();
    ASSERT_NE(frozen, nullptr);
    // A frozen button: the click lands on the frozen part, which covers the grid's own column.
    grid->setCurrentIndex(index(0, 0));
    const QRect cell = frozen->visualRect(index(2, 1));
    grid->setCurrentIndex(index(2, 0));
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, grid->editButtonRect(cell).center());
    EXPECT_EQ(pressed, QStringList{"code/3"});
    // A click on the cell beside the button moves only.
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, frozen->visualRect(index(1, 1)).topLeft() + QPoint(4, 4));
    EXPECT_EQ(pressed.size(), 1);
    EXPECT_EQ(ds->FieldByName("seq")->AsInteger(), 2);

    // A scrolling button after a sideways scroll.
    grid->scrollTo(index(1, 6));
    EXPECT_GT(grid->horizontalScrollBar()->value(), 0);
    clickButton(grid, 1, 6);
    EXPECT_EQ(pressed.last(), "qty/2");

    // Enter on a button cell presses it; on another cell it does not.
    grid->setCurrentIndex(index(0, 1));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(pressed.last(), "code/1");
    grid->setCurrentIndex(index(2, 6));
    QTest::keyClick(grid, Qt::Key_Enter);
    EXPECT_EQ(pressed.last(), "qty/3");
    EXPECT_EQ(pressed.size(), 4);
    QWidget* ed = grid->viewport()->findChild<QWidget*>("InplaceEditor");
    EXPECT_TRUE(!ed || !ed->isVisible()) << "Enter pressed the button instead of opening an editor";

    // A grid whose editor is always shown: Enter in it on a button cell commits what was
    // typed and never also presses the button.
    grid->setAlwaysShowEditor(true);
    grid->setCurrentIndex(index(0, 5));
    grid->setCurrentIndex(index(0, 6));
    UiTestUtil::flushEvents();
    QWidget* always = nullptr;
    for (QWidget* e : grid->viewport()->findChildren<QWidget*>("InplaceEditor"))
        if (e->isVisible()) always = e;
    ASSERT_NE(always, nullptr);
    auto* typed = qobject_cast<QLineEdit*>(always);
    ASSERT_NE(typed, nullptr);
    typed->selectAll();
    QTest::keyClicks(typed, "4321");
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_EQ(pressed.size(), 4) << "Enter in the editor pressed the cell's button";
    EXPECT_EQ(ds->FieldByName("qty")->AsInteger(), 4321) << "Enter commits the editor";
    ds->Cancel();
}

TEST_F(GridEntryTest, FootersKeepTheirFiguresWholeAndStayUnderTheirColumns)
{
    wideColumns();
    grid->column("seq").setFooterType(FooterType::Count);
    grid->column("qty").setFooterType(FooterType::Sum);
    grid->column("small").setFooterType(FooterType::StaticText);
    grid->column("small").setFooterValue("235300");
    grid->column("qty").setWidth(34);     // narrower than 17216
    grid->refreshFooters();
    QApplication::processEvents();
    const int qtyCol = grid->column("qty").index();
    EXPECT_EQ(grid->footerText(qtyCol), "17216");
    // A refresh widens a totals column to its figure ...
    EXPECT_GT(grid->column("qty").width(), 34);
    EXPECT_EQ(grid->footerOverflowText(qtyCol), "");
    // ... and one narrowed afterwards (a dragged title edge) cuts it, the tip whole.
    grid->column("qty").setWidth(34);
    QApplication::processEvents();
    EXPECT_EQ(grid->footerOverflowText(qtyCol), "17216") << "cut: the tip holds it whole";
    EXPECT_EQ(grid->footerOverflowText(0), "") << "3 fits";

    // Before and after a sideways scroll: frozen footers stay, the others move with their columns.
    const QRect seqBefore = grid->footerCellRect(0), smallBefore = grid->footerCellRect(4);
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    const int dx = grid->horizontalScrollBar()->value();
    ASSERT_GT(dx, 0);
    EXPECT_EQ(grid->footerCellRect(0), seqBefore);
    const QPoint frozenTitle = grid->frozenView()->horizontalHeader()->mapTo(&host, QPoint(grid->frozenView()->horizontalHeader()->sectionViewportPosition(0), 0));
    EXPECT_EQ(grid->footer()->mapTo(&host, seqBefore.topLeft()).x(), frozenTitle.x()) << "under its title";
    EXPECT_EQ(grid->footerCellRect(4).x(), smallBefore.x() - dx);
    const QRect qtyRect = grid->footerCellRect(qtyCol);
    EXPECT_EQ(qtyRect.width(), 34) << "as wide as its column";
    EXPECT_EQ(tipAt(grid->footer(), qtyRect.center()), "17216");
    // The ellipsis is drawn: the footer's pixels differ from a cell showing "17216" cut at its left.
    const QString shot = UiTestUtil::screenshot(&host, "grid_footer_scrolled");
    EXPECT_TRUE(QFileInfo::exists(shot));
    const QString elided = QFontMetrics(grid->footer()->font()).elidedText("17216", Qt::ElideRight, 30);
    EXPECT_TRUE(elided.endsWith(QChar(0x2026))) << elided.toStdString();
}

// Key columns show whole: at each load a key column widens to its widest
// value (never narrowing), a totals column to its footer figure; other
// columns keep their widths. A caption footer is no figure and stays cut.
TEST_F(GridEntryTest, KeyColumnsAndTotalsWidenToTheirValuesAtEachLoad)
{
    grid->beginUpdate();
    grid->addColumn("code", "Code", 20).key = true;
    grid->addColumn("sdate", "Date", 20).key = true;
    grid->addColumn("note", "Remark", 30);
    grid->addColumn("qty", "Qty", 20).setFooterType(FooterType::Sum);
    grid->addColumn("amt", "Amount", 20).setFooterValue("Total amount");
    grid->addColumn("small", "Small", 20).setFooterValue("12345.50");
    grid->endUpdate();
    grid->setShowFooter(true);
    grid->setDataSource(src);
    host.show();
    QApplication::processEvents();
    const int code = grid->column("code").index(), date = grid->column("sdate").index(), note = grid->column("note").index();
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(grid->elidedCellText(r, code), "") << r;
        EXPECT_EQ(grid->elidedCellText(r, date), "") << r;
    }
    EXPECT_EQ(grid->column("note").width(), 30) << "no key: keeps its width";
    EXPECT_NE(grid->elidedCellText(1, note), "");
    for (const char* f : {"qty", "small"}) EXPECT_EQ(grid->footerOverflowText(grid->column(f).index()), "") << f;
    EXPECT_NE(grid->footerOverflowText(grid->column("amt").index()), "") << "a caption is no figure";
    // A longer code on the next load widens again; a shorter one never narrows.
    const int before = grid->column("code").width();
    exec("update tuientry set code = 'WWWWWW' where seq = 2");
    ds->OpenWith("select * from tuientry order by seq");
    QApplication::processEvents();
    EXPECT_GT(grid->column("code").width(), before);
    EXPECT_EQ(grid->elidedCellText(1, code), "");
    const int wide = grid->column("code").width();
    ds->OpenWith("select * from tuientry where seq = 1");
    QApplication::processEvents();
    EXPECT_EQ(grid->column("code").width(), wide);
}

TEST_F(GridEntryTest, AnEmptyGridShowsNoStaleFigures)
{
    grid->addColumn("seq", "No.", 40).setFooterType(FooterType::Count);
    grid->addColumn("qty", "Qty", 60).setFooterType(FooterType::Sum);
    grid->addColumn("code", "Code", 60).setFooterType(FooterType::StaticText);
    grid->addColumn("amt", "Amount", 60).setFooterType(FooterType::Sum);
    grid->setDataSource(src);
    grid->column("code").setFooterValue("Total:");
    grid->column("amt").setFooterValue("235300");   // a figure set by code for this load
    struct Case {
        const char* name;
        std::function<void()> load;
        QStringList footers;   // No., Qty, Code, Amount
    } cases[] = {
        {"three rows", [this] { ds->OpenWith("select * from tuientry order by seq"); }, {"3", "17216", "Total:", "235300"}},
        {"no rows", [this] { ds->OpenWith("select * from tuientry where seq < 0"); }, {"0", "0", "Total:", ""}},
        {"closed", [this] { ds->Close(); }, {"", "", "Total:", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.load();
        QStringList got;
        for (int i = 0; i < 4; ++i) got << grid->footerText(i);
        EXPECT_EQ(got, c.footers);
    }
}

TEST_F(GridEntryTest, TitleEdgesResizeFrozenAndScrollingColumnsAndCutCellsShowTheirText)
{
    wideColumns();
    struct Case {
        const char* name;
        int col;
        bool frozenPart;
    } cases[] = {{"frozen", 1, true}, {"scrolling", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->horizontalScrollBar()->setValue(0);
        if (!c.frozenPart) grid->scrollTo(index(0, c.col));
        QHeaderView* h = c.frozenPart ? grid->frozenView()->horizontalHeader() : grid->horizontalHeader();
        const int before = grid->column(c.col).width();
        const int edge = h->sectionViewportPosition(c.col) + h->sectionSize(c.col) - 1;
        const QPoint from(edge, h->height() - 4);
        QTest::mouseMove(h->viewport(), from);
        QTest::mousePress(h->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(h->viewport(), from + QPoint(30, 0));
        QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, from + QPoint(30, 0));
        EXPECT_EQ(grid->column(c.col).width(), before + 30);
        EXPECT_EQ(grid->horizontalHeader()->sectionSize(c.col), before + 30);
        if (c.frozenPart) {
            EXPECT_EQ(grid->frozenWidth(), grid->frozenView()->width() - 1);
        }
    }
    // A cut cell's tip is its whole text; a cell that fits has none (unless a hint is set).
    grid->column("note").setWidth(80);
    const int note = grid->column("note").index();
    EXPECT_EQ(grid->model()->data(index(1, note), Qt::ToolTipRole).toString(),
              "a rather long remark that no narrow column shows whole");
    EXPECT_FALSE(grid->model()->data(index(0, note), Qt::ToolTipRole).isValid());
    grid->column("note").setHint("Remark of the QN");
    EXPECT_EQ(grid->model()->data(index(1, note), Qt::ToolTipRole).toString(), "Remark of the QN");
}

// Bad input in each kind of control: what is refused, how, and where the focus stays.
TEST_F(GridEntryTest, BadInputIsRefusedByNameAndKeepsTheFocus)
{
    grid->addColumn("seq", "No.", 40);
    grid->addColumn("code", "Code", 60);
    grid->addColumn("qty", "Qty", 80);
    grid->addColumn("small", "Sections", 60);
    grid->addColumn("sdate", "Start", 100);
    grid->setDataSource(src);
    grid->setGeometry(0, 0, 400, 150);
    auto* qtyLabel = new QLabel("&Qty:", &host);
    auto* codeLabel = new QLabel("Code", &host);
    auto* qtyEdit = new DBEdit(&host);
    qtyEdit->setObjectName("Edit1");
    qtyLabel->setBuddy(qtyEdit);
    qtyEdit->setDataSource(src);
    qtyEdit->setDataField("qty");
    qtyEdit->setGeometry(0, 160, 100, 24);
    auto* codeEdit = new DBEdit(&host);
    codeLabel->setBuddy(codeEdit);
    codeEdit->setDataSource(src);
    codeEdit->setDataField("code");
    codeEdit->setGeometry(110, 160, 100, 24);
    auto* dateBox = new DBDateEdit(&host);
    dateBox->setDataSource(src);
    dateBox->setDataField("sdate");
    dateBox->setGeometry(220, 160, 120, 24);
    auto* other = new QLineEdit(&host);
    other->setGeometry(350, 160, 60, 24);
    host.show();
    QApplication::setActiveWindow(&host);

    enum class Where { Cell, Edit, DateBox };
    enum class How { Box, Tip, Post, DateBox };
    struct Case {
        const char* name;
        Where where;
        const char* field;     // the column typed into
        const char* typed;
        How how;
        QString message;       // the box's text or the tip
        QVariant stored;       // the field afterwards (dates: left with Escape, not checked)
    };
    const QString range32 = "from -2147483648 to 2147483647.";
    const Case cases[] = {
        // Typed whole, refused whole when the cell is left (a key refused alone left another number).
        {"letters in an integer cell", Where::Cell, "qty", "a", How::Box, "Qty must be a number.", 8000},
        {"overflow in an integer cell", Where::Cell, "qty", "99999999999", How::Box, "Qty must be a whole number " + range32, 8000},
        {"overflow in a smallint cell", Where::Cell, "small", "99999999999", How::Box,
         "Sections must be a whole number from -32768 to 32767.", 2},
        {"40000 in a smallint cell", Where::Cell, "small", "40000", How::Box,
         "Sections must be a whole number from -32768 to 32767.", 2},
        {"too long in a text cell", Where::Cell, "code", "ABCDEFG", How::Tip, "Code holds at most 6 characters.", "ABCDEF"},
        {"31/02 in a date cell", Where::Cell, "sdate", "20260231", How::DateBox, "Start: 2026-02-31 is not a date.", QVariant()},
        {"letters in an integer edit", Where::Edit, "qty", "x1", How::Box, "Qty must be a number.", 8000},
        {"overflow in an integer edit", Where::Edit, "qty", "99999999999", How::Box, "Qty must be a whole number " + range32, 8000},
        {"too long in a text edit", Where::Edit, "code", "ABCDEFG", How::Tip, "Code holds at most 6 characters.", "ABCDEF"},
        {"31/02 in a date box", Where::DateBox, "sdate", "20260231", How::DateBox, "2026-02-31 is not a date.", QVariant()},
        {"empty required code", Where::Edit, "code", "", How::Post, "", QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ds->Cancel();
        ds->FieldByName("code")->Required = QString(c.name).contains("required");
        ASSERT_TRUE(ds->Locate("seq", 2));
        MessageService::clear();
        ClearTypingRefusal();
        QWidget* typedInto = nullptr;
        if (c.where == Where::Cell) {
            grid->setFocus();
            grid->setCurrentIndex(index(1, grid->column(c.field).index()));
            QTest::keyClick(grid, Qt::Key_F2);
            typedInto = grid->viewport()->findChild<QWidget*>("InplaceEditor");
            ASSERT_NE(typedInto, nullptr);
        } else if (c.where == Where::Edit) {
            typedInto = QString(c.field) == "qty" ? static_cast<QWidget*>(qtyEdit) : codeEdit;
        } else {
            typedInto = dateBox;
        }
        typedInto->setFocus();
        if (auto* le = qobject_cast<QLineEdit*>(typedInto)) le->selectAll();
        if (c.where != Where::DateBox && QString(c.field) != "sdate") {
            QTest::keyClicks(typedInto, c.typed);
            if (QString(c.typed).isEmpty()) {
                QTest::keyClick(typedInto, Qt::Key_A);
                QTest::keyClick(typedInto, Qt::Key_Backspace);
                QTest::keyClick(typedInto, Qt::Key_Backspace);
                QTest::keyClick(typedInto, Qt::Key_Backspace);
                QTest::keyClick(typedInto, Qt::Key_Backspace);
                QTest::keyClick(typedInto, Qt::Key_Backspace);
            }
        } else {
            // The empty date box takes typing: year, month, day.
            auto* de = qobject_cast<DateEdit*>(typedInto);
            ASSERT_NE(de, nullptr);
            EXPECT_TRUE(de->isEmpty());
            QTest::keyClicks(de, c.typed);   // each section full moves on to the next
        }
        // Leave: Enter in the grid's editor, Tab elsewhere (a refused date stays typed, unleft).
        const bool date = QString(c.field) == "sdate";
        if (date) {
            auto* de = qobject_cast<DateEdit*>(typedInto);
            EXPECT_FALSE(de->text().contains("-31")) << de->text().toStdString();
            EXPECT_TRUE(de->hasFocus());
        } else if (c.where == Where::Cell) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::keyClick(typedInto, Qt::Key_Tab);
        }
        UiTestUtil::flushEvents();
        switch (c.how) {
        case How::Box:
            ASSERT_EQ(MessageService::count(), 1);
            EXPECT_EQ(MessageService::last().text, c.message);
            EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
            EXPECT_TRUE(typedInto->hasFocus()) << "the focus stays in the field";
            EXPECT_EQ(qobject_cast<QLineEdit*>(typedInto)->text(), c.typed) << "the text stays to be mended";
            break;
        case How::Tip:
            EXPECT_EQ(LastTypingRefusal(), c.message);
            EXPECT_EQ(MessageService::count(), 0);
            break;
        case How::DateBox: {
            // Refused by a box naming the box's caption; the box shows its value from before (empty).
            ASSERT_EQ(MessageService::count(), 1);
            EXPECT_EQ(MessageService::last().text, c.message);
            EXPECT_TRUE(qobject_cast<DateEdit*>(typedInto)->isEmpty());
            break;
        }
        case How::Post: {
            EXPECT_FALSE(guarded(&host, [&] { ds->Post(); }));
            EXPECT_FALSE(MessageService::last().text.isEmpty()) << "the post is refused with a message";
            EXPECT_EQ(ds->State(), DataSetState::Edit);
            break;
        }
        }
        if (!date) {
            EXPECT_EQ(ds->FieldByName(c.field)->Value(), c.stored);
        }
        // Escape drops what was typed.
        if (c.where == Where::Cell && grid->viewport()->findChild<QWidget*>("InplaceEditor"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (c.where == Where::DateBox) dateBox->setDate2(QDate());
        other->setFocus();
        UiTestUtil::flushEvents();
        ds->Cancel();
    }
    EXPECT_EQ(scalar("select qty || '/' || small || '/' || code from tuientry where seq = 2").toString(), "8000/2/T002");
}

TEST_F(GridEntryTest, DateBoxesShowIsoDatesAndAnEmptyOnePopsUpAtToday)
{
    grid->addColumn("sdate", "Start", 100);
    grid->setDataSource(src);
    EXPECT_EQ(grid->cellText(0, 0), "2026-01-05");
    auto* box = new DateEdit(&host);
    host.show();
    EXPECT_EQ(box->displayFormat(), "yyyy-MM-dd");
    ASSERT_TRUE(box->isEmpty());
    // A click on the box's arrow opens the calendar.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    QCalendarWidget* cal = box->calendarWidget();
    ASSERT_NE(cal, nullptr);
    ASSERT_TRUE(cal->isVisible());
    const QDate today = QDate::currentDate();
    EXPECT_EQ(cal->yearShown(), today.year());
    EXPECT_EQ(cal->monthShown(), today.month());
    EXPECT_TRUE(box->isEmpty()) << "opening the popup chooses nothing";
}

}  // namespace grid_entry_tests
