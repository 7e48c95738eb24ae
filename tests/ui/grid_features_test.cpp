// Grid features of fewer forms: merged cells, memo rows that grow, the grouped
// view, the find dialog, columns moved by the user, multi-line title hints and
// the record-panel grid.
#include "tests/common/uitest.h"

#include "platform/ui/ctrlgrid.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/groupedgrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

// Checks the less common grid widgets against a real table of five records, so what a widget shows
// can be compared with the dataset behind it. SetUp fills the table, opens ds in seq order and
// attaches src; a test then builds its widget on host and binds it to src. Control runs both ways:
// some tests click or type and then read the dataset's position, others move or edit ds and read
// the widget. TearDown deletes src before the ds it points to.
class GridFeatures : public UiDbTest {
protected:
    void SetUp() override {
        UiDbTest::SetUp();
        exec("create table tuigf (seq integer not null primary key, fty varchar(4), pline varchar(10), "
             "qty integer, note varchar(400), act smallint)");
        // Two SL records come first, then three KB, and act is 1 in records 1 and 4; the row
        // counts and merges expected below follow from this.
        exec("insert into tuigf values (1, 'SL', 'T001', 10, 'short', 1)");
        exec("insert into tuigf values (2, 'SL', 'T002', 20, null, 0)");
        exec("insert into tuigf values (3, 'KB', 'T003', 30, null, 0)");
        exec("insert into tuigf values (4, 'KB', 'T004', 40, null, 1)");
        exec("insert into tuigf values (5, 'KB', 'T005', 50, null, 0)");
        ds = new ClientDataSet(&host, "Query1");
        ds->OpenWith("select * from tuigf order by seq");
        src = new DataSource(&host, "DataSource1");
        src->setDataSet(ds);
        host.resize(800, 400);
    }
    void TearDown() override {
        delete src;
        delete ds;
        UiDbTest::TearDown();
    }
    // Columns are numbered 0 seq, 1 fty, 2 pline, 3 note, and the tests use these numbers. The
    // grid is a child of host, which deletes it, so callers must not. The source is set last: a
    // grid bound without columns of its own makes them from the dataset's fields.
    DataGrid* makeGrid() {
        auto* g = new DataGrid(&host);
        g->setObjectName("DBGridEh1");
        g->resize(780, 380);
        g->beginUpdate();
        g->addColumn("seq", "No.", 40);
        g->addColumn("fty", "Factory", 60);
        g->addColumn("pline", "Line", 80);
        g->addColumn("note", "Note", 90);
        g->endUpdate();
        g->setDataSource(src);
        return g;
    }
    QWidget host;
    ClientDataSet* ds = nullptr;
    DataSource* src = nullptr;
};

TEST_F(GridFeatures, EqualNeighboursMergeIntoOneCellWithoutGridLine) {
    DataGrid* g = makeGrid();
    g->column("fty").mergeEqualCells = true;
    // Compared with the row above, SL SL KB KB KB gives no, yes, no, yes, yes; row 0 has nothing
    // above it.
    const bool want[] = {false, true, false, true, true};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(g->mergedWithPrevious(r, 1), want[r]) << r;
        EXPECT_FALSE(g->mergedWithPrevious(r, 2)) << r;
    }
    EXPECT_EQ(g->cellText(1, 1), "SL");   // exports still read every cell
    g->setCurrentIndex(g->model()->index(4, 0));   // keep the selection off the cells looked at
    const QImage img = g->viewport()->grab().toImage();
    const qreal dpr = img.devicePixelRatio();
    const int lineY = g->rowViewportPosition(1) - 1;   // bottom edge of row 0
    // The grabbed image is in device pixels, so at a ratio of 2 the logical point (10, 20) is read
    // at (20, 40). Four pixels in from the left edge keeps clear of the vertical line between
    // columns.
    auto px = [&](int col, int y) { return img.pixelColor(int((g->columnViewportPosition(col) + 4) * dpr), int(y * dpr)); };
    const QColor base = g->palette().color(QPalette::Base);
    EXPECT_EQ(px(1, lineY), base);                   // merged: no line between SL and SL
    EXPECT_NE(px(2, lineY), base);                   // other columns keep their line
    const int line2Y = g->rowViewportPosition(2) - 1; // SL / KB: a line again
    EXPECT_NE(px(1, line2Y), base);
    UiTestUtil::screenshot(g, "grid_merged_cells");
}

TEST_F(GridFeatures, MemoRowsGrowToFitTheirTextWhenAsked) {
    DataGrid* g = makeGrid();
    g->column("note").wordWrap = true;
    const int base = g->rowHeightOf(0);
    ds->Edit();
    ds->FieldByName("note")->setAsString("A long remark on the sewing line that needs several lines in a narrow column");
    ds->Post();
    EXPECT_EQ(g->rowHeightOf(0), base);               // opt-in only
    g->setAutoRowHeight(true);
    const int grown = g->rowHeightOf(0);
    EXPECT_GT(grown, 3 * g->fontMetrics().height());
    EXPECT_EQ(g->rowHeightOf(1), base);               // empty memo: the usual height
    g->column("note").setWidth(400);                  // wider column, fewer lines
    EXPECT_LT(g->rowHeightOf(0), grown);
    ds->Next();
    ds->Edit();
    // At 400 pixels these words would fit one line, so the height of three must come from the line
    // breaks.
    ds->FieldByName("note")->setAsString("one\ntwo\nthree");
    ds->Post();
    EXPECT_GE(g->rowHeightOf(1), 3 * g->fontMetrics().height());
    UiTestUtil::screenshot(g, "grid_memo_rows");
}

TEST_F(GridFeatures, GroupedViewExpandsAndCollapsesByLevel) {
    GroupedGrid gg(&host);
    gg.resize(600, 300);
    gg.addColumn("fty", "Factory", 80);
    gg.addColumn("pline", "Line", 80);
    gg.addColumn("qty", "Qty", 60);
    gg.setDataSource(src);
    gg.setGroupFields({"fty"});
    ASSERT_EQ(gg.shownRowCount(), 2);
    EXPECT_EQ(gg.rowText(0), "Factory : KB");          // groups ordered by value
    EXPECT_EQ(gg.rowText(1), "Factory : SL");
    // The rows are now KB, SL, T001, T002, so positions 2 and 3 are records; recordAt counts from
    // 0, which makes T002 record 1.
    EXPECT_TRUE(gg.expandRow(1));                      // one group by position
    EXPECT_EQ(gg.shownRowCount(), 4);
    EXPECT_FALSE(gg.isGroupRow(2));
    EXPECT_EQ(gg.rowText(2, 1), "T001");               // records keep the dataset order
    EXPECT_EQ(gg.recordAt(3), 1);
    EXPECT_FALSE(gg.expandRow(2));                     // a record is no group row
    gg.FullExpand();
    EXPECT_EQ(gg.shownRowCount(), 7);
    gg.FullCollapse();
    EXPECT_EQ(gg.shownRowCount(), 2);

    // Three levels at most; expand all shows every level.
    gg.setGroupFields({"fty", "pline", "qty", "seq"});
    EXPECT_EQ(gg.groupFields().size(), 3);
    gg.FullExpand();
    // Two factories, five lines, five quantities and five records make 17 rows, so the last
    // position is 16. Every pline is different, so each line holds a single quantity and a single
    // record.
    EXPECT_EQ(gg.shownRowCount(), 2 + 5 + 5 + 5);
    EXPECT_EQ(gg.groupLevelAt(1), 1);
    EXPECT_EQ(gg.groupLevelAt(2), 2);
    ASSERT_EQ(gg.recordAt(16), 1);                     // SL / T002 / 20: the last row
    // Choosing a record moves the dataset to it.
    gg.setCurrentIndex(gg.indexAtPosition(16));
    EXPECT_EQ(ds->RecNo(), 2);
    gg.FullCollapse();
    // With true the levels below open as well: two factories, then two lines, two quantities and
    // two records under SL, 8 rows.
    EXPECT_TRUE(gg.expandRow(1, true));
    EXPECT_EQ(gg.shownRowCount(), 2 + 2 + 2 + 2);
    // Regrouped when the dataset changes.
    ds->OpenWith("select * from tuigf where fty = 'KB'");
    gg.setGroupFields({"fty"});
    EXPECT_EQ(gg.shownRowCount(), 1);
    UiTestUtil::screenshot(&gg, "grid_grouped");
}

TEST_F(GridFeatures, FindDialogSearchesAColumnAndMovesTheRecord) {
    DataGrid* g = makeGrid();
    // The dialog takes the grid's current column as its own, so column 2 is made current first.
    g->setCurrentIndex(g->model()->index(0, 2));
    QTest::keyClick(g, Qt::Key_F, Qt::ControlModifier);
    QDialog* d = g->findDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    auto* column = d->findChild<QComboBox*>("FindColumn");
    EXPECT_EQ(column->currentText(), "Line");         // the current column
    d->findChild<QLineEdit*>("FindText")->setText("t00");
    auto* next = d->findChild<QPushButton*>("FindNext");
    next->click();
    // The search starts below the current record: T001 matches too, but record 2 is the first hit.
    EXPECT_EQ(ds->RecNo(), 2);
    next->click();
    EXPECT_EQ(ds->RecNo(), 3);
    d->findChild<QCheckBox*>("FindCase")->setChecked(true);
    next->click();                                    // "t00" never matches case-sensitively
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_EQ(MessageService::last().text, "'t00' not found.");
    d->findChild<QCheckBox*>("FindCase")->setChecked(false);
    d->findChild<QCheckBox*>("FindPartial")->setChecked(false);
    d->findChild<QLineEdit*>("FindText")->setText("t001");
    next->click();                                    // whole text, wraps to the top
    EXPECT_EQ(ds->RecNo(), 1);
    column->setCurrentIndex(column->findText("Factory"));
    d->findChild<QLineEdit*>("FindText")->setText("KB");
    // The column chosen in the dialog becomes the grid's current one once a match is found; record
    // 2 is still SL, so record 3 is hit.
    next->click();
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_EQ(g->currentColumn(), 1);
}

TEST_F(GridFeatures, UserMovesAndResizesColumns) {
    DataGrid* g = makeGrid();
    g->setColumnsMovable(true);
    std::pair<int, int> moved{-1, -1};
    g->OnColumnMoved = [&](DataGrid&, int from, int to) { moved = {from, to}; };
    g->horizontalHeader()->moveSection(0, 2);        // as a drag of the "No." title
    EXPECT_EQ(moved, std::make_pair(0, 2));
    EXPECT_EQ(g->column(0).fieldName(), "fty");
    EXPECT_EQ(g->column(2).fieldName(), "seq");
    EXPECT_EQ(g->cellText(0, 2), "1");
    // The grid reorders its own columns and keeps the header's sections in natural order, so a
    // column number still equals its position on screen: fty 0, pline 1, seq 2.
    EXPECT_EQ(g->horizontalHeader()->visualIndex(2), 2);
    EXPECT_EQ(g->headerCells().at(2).text, "No.");
    g->horizontalHeader()->resizeSection(1, 150);    // as a drag of the title's edge
    EXPECT_EQ(g->column(1).width(), 150);
    EXPECT_EQ(g->column("pline").width(), 150);
}

TEST_F(GridFeatures, TitleHintsShowSeveralLines) {
    DataGrid* g = makeGrid();
    // CR LF is stored as a single LF, so the hint reads back with one form of line break.
    g->column("pline").setTitleHint("Sewing line\r\nof the plant");
    EXPECT_EQ(g->column("pline").titleHint(), "Sewing line\nof the plant");
    QHeaderView* h = g->horizontalHeader();
    const QPoint at(h->sectionViewportPosition(2) + 5, 5);
    EXPECT_EQ(g->titleHintAt(at), "Sewing line\nof the plant");
    EXPECT_EQ(g->titleHintAt(QPoint(h->sectionViewportPosition(0) + 5, 5)), "");
    host.show();
    QHelpEvent he(QEvent::ToolTip, at, h->viewport()->mapToGlobal(at));
    QApplication::sendEvent(h->viewport(), &he);
    EXPECT_EQ(QToolTip::text(), "Sewing line\nof the plant");
    // The tip belongs to the application, not to this grid, so it is hidden before another test
    // can read it.
    QToolTip::hideText();
}

TEST_F(GridFeatures, RecordPanelGridShowsTwoRecordsAndEditsTheCurrentOne) {
    DBCtrlGrid cg(&host);
    cg.resize(400, 200);
    // The factory fills one panel at a time and gives the controls the same names in each, so they
    // are looked up within their panel. It sets the fields alone; the grid attaches the data
    // source.
    cg.setPanelFactory([](QWidget* panel) {
        auto* e = new DBEdit(panel);
        e->setObjectName("DBEdit1");
        e->setDataField("pline");
        auto* c = new DBCheckBox(panel);
        c->setObjectName("DBCheckBox1");
        c->setDataField("act");
    });
    cg.setDataSource(src);
    ASSERT_EQ(cg.RowCount(), 2);
    auto edit = [&](int p) { return cg.panel(p)->findChild<DBEdit*>("DBEdit1"); };
    auto check = [&](int p) { return cg.panel(p)->findChild<DBCheckBox*>("DBCheckBox1"); };
    EXPECT_EQ(edit(0)->text(), "T001");
    EXPECT_EQ(edit(1)->text(), "T002");
    EXPECT_TRUE(check(0)->isChecked());
    EXPECT_FALSE(check(1)->isChecked());
    EXPECT_EQ(cg.activePanel(), 0);
    EXPECT_EQ(edit(0)->dataSource(), src);
    // The inactive panel shows its record's values without a data source, which is handed over
    // when the panel becomes active.
    EXPECT_EQ(edit(1)->dataSource(), nullptr);

    // A click into the second panel moves the dataset to its record.
    QTest::mouseClick(edit(1), Qt::LeftButton);
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(cg.activePanel(), 1);
    EXPECT_EQ(edit(1)->dataSource(), src);
    EXPECT_EQ(edit(0)->text(), "T001");

    // Typing edits the current record; moving on saves it and scrolls the panels.
    edit(1)->selectAll();
    QTest::keyClicks(edit(1), "T2B");
    // Next saves T2B and goes to record 3. With two panels the first shown record becomes number
    // 1, counted from 0, and the current one stays in panel 1.
    ds->Next();
    EXPECT_EQ(cg.topRow(), 1);
    EXPECT_EQ(edit(0)->text(), "T2B");
    EXPECT_EQ(edit(1)->text(), "T003");
    EXPECT_EQ(cg.activePanel(), 1);
    ds->Last();
    // The last two of five records, 3 and 4 counted from 0, fill both panels instead of leaving
    // one blank.
    EXPECT_EQ(cg.panelRecord(0), 3);
    EXPECT_EQ(edit(0)->text(), "T004");
    EXPECT_EQ(edit(1)->text(), "T005");
    ds->First();
    EXPECT_EQ(cg.topRow(), 0);
    EXPECT_EQ(edit(1)->text(), "T2B");
    UiTestUtil::screenshot(&cg, "grid_record_panels");
}

TEST_F(GridFeatures, CellRangesSelectedWithShiftAndCtrlAndRowNumbersCentred) {
    DataGrid* g = makeGrid();
    g->setCellRangeSelect(true);
    g->setShowRowNumbers(true);
    host.show();
    UiTestUtil::flushEvents();
    auto click = [g](int row, int col, Qt::KeyboardModifiers mods = {}) {
        const QRect r = g->visualRect(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, r.center());
    };
    auto cells = [g] {
        QStringList out;
        for (const QModelIndex& i : g->selectedCells()) out << QString("%1:%2").arg(i.row()).arg(i.column());
        return out;
    };
    // The steps build on each other: each starts from the selection the one before it left. Shift
    // spans from 1:1 to 3:2, three rows by two columns; Ctrl then adds 0:3, and the dataset
    // follows to row 0.
    struct Step {
        const char* what;
        int row, col;
        Qt::KeyboardModifiers mods;
        QStringList cells;
        QList<int> rows;
        int current;   // the dataset's row
    } steps[] = {
        {"one cell", 1, 1, {}, {"1:1"}, {1}, 1},
        {"range with Shift", 3, 2, Qt::ShiftModifier, {"1:1", "1:2", "2:1", "2:2", "3:1", "3:2"}, {1, 2, 3}, 3},
        {"another cell with Ctrl", 0, 3, Qt::ControlModifier, {"0:3", "1:1", "1:2", "2:1", "2:2", "3:1", "3:2"}, {0, 1, 2, 3}, 0},
        {"a plain click starts again", 4, 0, {}, {"4:0"}, {4}, 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        click(s.row, s.col, s.mods);
        EXPECT_EQ(cells(), s.cells);
        EXPECT_EQ(g->selectedRows(), s.rows);
        EXPECT_EQ(ds->currentRow(), s.current);
    }
    // Shift with the arrows stretches the range from the current cell.
    QTest::keyClick(g, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(g, Qt::Key_Right, Qt::ShiftModifier);
    // From 4:0, Up adds row 3 and Right adds column 1, which makes a two by two block.
    EXPECT_EQ(cells(), (QStringList{"3:0", "3:1", "4:0", "4:1"}));
    EXPECT_EQ(g->model()->headerData(2, Qt::Vertical).toInt(), 3);
    EXPECT_EQ(g->model()->headerData(2, Qt::Vertical, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}
