// The data grid on a real dataset: columns, multi-level titles, footers,
// in-place editors writing into the dataset, check boxes, buttons, keys.
#include "tests/common/uitest.h"

#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

// Drives a DataGrid bound to a three-record table through calls, hooks and simulated mouse and key
// input, and checks both the grid and the dataset behind it. SetUp builds the table, ds, src and a
// grid not yet bound; every test but AutomaticColumnsFollowTheFields then calls standardColumns,
// which adds six columns and binds the source. Cell edits mostly go through typeInto, which
// selects a cell, fills its in-place editor and presses Enter. The value lands in ds and is posted
// when the grid moves to another row or the test calls Post.
class GridTest : public UiDbTest {
protected:
    void SetUp() override {
        UiDbTest::SetUp();
        exec("create table tuigrid (seq integer not null primary key, pline varchar(10), "
             "qty integer, amt numeric(15,2), sdate date, flag smallint)");
        // Record 2 has no date and record 3 no quantity; sums, filters, formats and hooks below
        // are checked on these nulls.
        exec("insert into tuigrid values (1, 'T001', 10, 1.50, '2026-01-05', 1)");
        exec("insert into tuigrid values (2, 'T002', 20, 2.25, null, 0)");
        exec("insert into tuigrid values (3, 'T003', null, 3.00, '2026-02-01', 0)");
        ds = new ClientDataSet(&host, "Query1");
        ds->OpenWith("select * from tuigrid order by seq");
        src = new DataSource(&host, "DataSource1");
        src->setDataSet(ds);
        grid = new DataGrid(&host);
        grid->setObjectName("DBGridEh1");
        host.resize(800, 400);
        grid->resize(780, 380);
    }
    void TearDown() override {
        // Deleted in reverse order of creation, so the grid goes before its source and the source
        // before its dataset.
        delete grid;
        delete src;
        delete ds;
        UiDbTest::TearDown();
    }
    // A bar in a title splits it into levels, so the deepest here have three. The column numbers 0
    // seq, 1 pline, 2 qty, 3 amt, 4 sdate and 5 flag are used throughout the tests. The source is
    // set after the columns, since a grid without any makes its own from the fields.
    void standardColumns() {
        grid->beginUpdate();
        grid->addColumn("seq", "No.", 40);
        grid->addColumn("pline", "Line|Code", 80);
        grid->addColumn("qty", "Line|Output|Qty", 60);
        grid->addColumn("amt", "Line|Output|Amount", 80);
        grid->addColumn("sdate", "Start\r\nDate", 90);
        grid->addColumn("flag", "Flag", 40);
        grid->endUpdate();
        grid->setDataSource(src);
    }
    // Types into the cell's in-place editor and presses Enter.
    void typeInto(int row, int col, const QString& text) {
        // Making the cell current also moves the dataset to that row, and posts an edit still open
        // on another row.
        grid->setCurrentIndex(grid->model()->index(row, col));
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* ed = grid->viewport()->findChild<QWidget*>("InplaceEditor");
        // A failed ASSERT leaves this helper, not the test that called it; the test goes on with
        // its own checks.
        ASSERT_NE(ed, nullptr);
        // The kind of editor depends on the column, so the value is entered in whichever way the
        // widget found allows. A text missing from a combo box gives index -1 and selects nothing.
        if (auto* le = qobject_cast<QLineEdit*>(ed)) {
            le->selectAll();
            QTest::keyClicks(le, text);
        } else if (auto* cb = qobject_cast<QComboBox*>(ed)) {
            cb->setCurrentIndex(cb->findText(text));
        } else if (auto* de = qobject_cast<DateEdit*>(ed)) {
            de->setDate2(QDate::fromString(text, "yyyy-MM-dd"));
        }
        QTest::keyClick(ed, Qt::Key_Return);
        // Without this the next search for InplaceEditor could still find the old one.
        UiTestUtil::flushEvents();   // the closed editor goes
    }
    QWidget host;
    ClientDataSet* ds = nullptr;
    DataSource* src = nullptr;
    DataGrid* grid = nullptr;
};

TEST_F(GridTest, AutomaticColumnsFollowTheFields) {
    grid->setDataSource(src);
    ASSERT_EQ(grid->columnCount(), 6);
    EXPECT_EQ(grid->column(1).fieldName().toLower(), "pline");
    EXPECT_EQ(grid->cellText(0, 1), "T001");
    EXPECT_EQ(grid->model()->rowCount(), 3);
    // Columns the grid made itself follow the new field list when the dataset is opened again.
    ds->OpenWith("select seq, pline from tuigrid");
    EXPECT_EQ(grid->columnCount(), 2);
}

TEST_F(GridTest, MultiLevelTitlesMergeEqualNeighbours) {
    standardColumns();
    EXPECT_EQ(grid->headerLevels(), 3);
    // Level 0 is the top row of titles, and span is the number of levels a cell covers. A title
    // with fewer parts stretches its last part down: No. covers all three levels, Code covers
    // levels 1 and 2. Neighbours with the same text at a level become one cell, as Line over
    // columns 1 to 3.
    struct Want { int level, span, first, last; QString text; };
    const Want want[] = {
        {0, 3, 0, 0, "No."}, {0, 1, 1, 3, "Line"}, {0, 3, 4, 4, "Start\nDate"}, {0, 3, 5, 5, "Flag"},
        {1, 2, 1, 1, "Code"}, {1, 1, 2, 3, "Output"},
        {2, 1, 2, 2, "Qty"}, {2, 1, 3, 3, "Amount"},
    };
    const QList<HeaderCell> cells = grid->headerCells();
    ASSERT_EQ(cells.size(), int(std::size(want)));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(want[i].text.toStdString());
        EXPECT_EQ(cells[int(i)].level, want[i].level);
        EXPECT_EQ(cells[int(i)].levelSpan, want[i].span);
        EXPECT_EQ(cells[int(i)].firstCol, want[i].first);
        EXPECT_EQ(cells[int(i)].lastCol, want[i].last);
        EXPECT_EQ(cells[int(i)].text, want[i].text);
    }
    // Hiding a column splits nothing but drops it; retitling at run time re-lays out.
    grid->column("qty").setVisible(false);
    grid->column("amt").setTitle("Amount");
    EXPECT_EQ(grid->headerLevels(), 2);
    bool lineSpansOne = false;
    for (const HeaderCell& c : grid->headerCells())
        if (c.text == "Line") lineSpansOne = c.firstCol == 1 && c.lastCol == 1;
    EXPECT_TRUE(lineSpansOne);
    EXPECT_GT(grid->horizontalHeader()->height(), 0);
    EXPECT_FALSE(UiTestUtil::screenshot(grid, "grid_titles").isEmpty());
}

TEST_F(GridTest, FootersSumCountAverageTextAndCode) {
    standardColumns();
    grid->column("seq").setFooterType(FooterType::Count);
    grid->column("qty").setFooterType(FooterType::Sum);
    grid->column("amt").setFooterType(FooterType::Avg);
    grid->column("amt").setFooterFormat("#,0.00");
    grid->column("pline").setFooterType(FooterType::StaticText);
    grid->column("pline").setFooterValue("Total");
    // No call shows the footer here; giving columns a footer type is enough.
    EXPECT_TRUE(grid->showFooter());
    EXPECT_EQ(grid->footerText(0), "3");
    EXPECT_EQ(grid->footerText(1), "Total");
    EXPECT_EQ(grid->footerText(2), "30");          // null skipped
    EXPECT_EQ(grid->footerText(3), "2.25");
    EXPECT_EQ(grid->footerText(4), "");

    // Edits and appends are summed at once.
    ds->First();
    ds->Edit();
    ds->FieldByName("qty")->setAsInteger(15);
    ds->Post();
    EXPECT_EQ(grid->footerText(2), "35");
    ds->Append();
    ds->FieldByName("seq")->setAsInteger(4);
    ds->FieldByName("qty")->setAsInteger(5);
    ds->Post();
    EXPECT_EQ(grid->footerText(0), "4");
    EXPECT_EQ(grid->footerText(2), "40");
    // A value set by code (from a server query) stands.
    grid->column("sdate").setFooterValue("2026-02");
    EXPECT_EQ(grid->footerText(4), "2026-02");
    // isVisible is false as long as host is not shown, so isHidden is asked first: it tells
    // whether the footer itself was hidden.
    EXPECT_FALSE(grid->footer()->isHidden());
    host.show();
    EXPECT_TRUE(grid->footer()->isVisible());
    EXPECT_FALSE(UiTestUtil::screenshot(grid, "grid_footers").isEmpty());
}

TEST_F(GridTest, DisplayFormatsAndCellParams) {
    standardColumns();
    grid->column("amt").setDisplayFormat("#,0.000");
    grid->column("sdate").setDisplayFormat("yy/MM/dd");
    EXPECT_EQ(grid->cellText(0, 3), "1.500");
    EXPECT_EQ(grid->cellText(0, 4), "26/01/05");
    // A null date gives an empty text, not a formatted zero date.
    EXPECT_EQ(grid->cellText(1, 4), "");
    // The hook gets the values of the row asked about, not of the dataset's current record, and
    // p.text already holds the formatted text. Quantities 10, 20 and null make row 1 red and the
    // pline cell of row 2 bold.
    grid->OnGetCellParams = [](DataGrid&, GridColumn& col, const GridRow& row, CellParams& p) {
        if (row.AsInteger("qty") >= 20) p.background = Qt::red;
        if (col.fieldName() == "pline" && row.IsNull("qty")) {
            p.setBold();
            p.text = "-" + p.text;
        }
    };
    EXPECT_EQ(grid->cellParams(1, 0).background, QColor(Qt::red));
    EXPECT_FALSE(grid->cellParams(0, 0).background.isValid());
    EXPECT_TRUE(grid->cellParams(2, 1).font.bold());
    EXPECT_EQ(grid->cellText(2, 1), "-T003");
    host.show();
    EXPECT_FALSE(UiTestUtil::screenshot(grid, "grid_cellparams").isEmpty());
}

TEST_F(GridTest, EditorsWriteIntoTheDataSet) {
    standardColumns();
    host.show();
    typeInto(1, 1, "t099");
    // Enter closes the editor and puts the dataset into Edit state but does not post.
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->FieldByName("pline")->AsString(), "t099");
    typeInto(1, 2, "77");
    EXPECT_EQ(ds->FieldByName("qty")->AsInteger(), 77);
    // Moving to another row posts.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(ds->RecNo(), 1);
    // Going back to the record shows that the values were posted, not dropped; RecNo 2 is grid row
    // 1.
    ds->setRecNo(2);
    EXPECT_EQ(ds->FieldByName("pline")->AsString(), "t099");
    EXPECT_EQ(grid->cellText(1, 2), "77");

    // Upper-case column, number editor refusing a text with letters whole (not
    // keeping its digits as another number), pick list.
    grid->column("pline").setUpperCase(true);
    typeInto(0, 1, "ab1");
    EXPECT_EQ(ds->FieldByName("pline")->AsString(), "AB1");
    MessageService::clear();
    typeInto(0, 2, "x5y");
    EXPECT_EQ(MessageService::last().text, "Qty must be a number.");
    EXPECT_EQ(ds->FieldByName("qty")->AsInteger(), 10);
    // The refused editor stays open and keeps the focus, so it must be cancelled before another
    // cell is edited.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    UiTestUtil::flushEvents();
    grid->column("pline").setPickList({"T101", "T102"});
    grid->column("pline").limitToList = true;
    typeInto(2, 1, "T102");
    EXPECT_EQ(ds->FieldByName("pline")->AsString(), "T102");
    ds->Post();

    // Pick list filled when the editor opens (from SQL), date editor, empty date.
    int fills = 0;
    // Runs when the editor opens. It queries through a dataset of its own, so ds keeps its
    // position. T002 can be picked from the table although by now the records of ds hold AB1, t099
    // and T102.
    grid->column("pline").PickListProvider = [&](GridColumn&) {
        ++fills;
        ClientDataSet q;
        q.OpenWith("select distinct pline from tuigrid where pline starting with 'T' order by pline");
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) out << q.FieldByName("pline")->AsString();
        return out;
    };
    typeInto(0, 1, "T002");
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(ds->FieldByName("pline")->AsString(), "T002");
    typeInto(1, 4, "2026-07-31");
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->FieldByName("sdate")->AsDate(), QDate(2026, 7, 31));
    typeInto(0, 4, "1899-12-30");                      // emptied
    EXPECT_TRUE(ds->FieldByName("sdate")->IsNull());
    ds->Post();
    EXPECT_EQ(ds->State(), DataSetState::Browse);
}

TEST_F(GridTest, ReadOnlySwitchesRefuseEditing) {
    standardColumns();
    grid->column("seq").setReadOnly(true);
    EXPECT_TRUE(grid->cellReadOnly(0, 0));
    EXPECT_FALSE(grid->cellReadOnly(0, 1));
    // The model reports the same answer, and a view opens no editor on a cell without this flag.
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 0)).testFlag(Qt::ItemIsEditable));
    grid->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& r, CellParams& p) {
        p.readOnly = r.AsString("pline") == "T002";
    };
    EXPECT_TRUE(grid->cellReadOnly(1, 1));
    EXPECT_FALSE(grid->cellReadOnly(0, 1));
    grid->OnGetCellParams = nullptr;
    grid->setReadOnly(true);
    EXPECT_TRUE(grid->cellReadOnly(0, 1));
    grid->setReadOnly(false);

    // Existing rows only: Down on the last row does not append, Ctrl+Del does not delete.
    grid->setExistingRowsOnly();
    host.show();
    grid->setCurrentIndex(grid->model()->index(2, 1));
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(ds->RecordCount(), 3);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(ds->RecordCount(), 3);
    // The delete is refused before the question is asked.
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(GridTest, AppendDeleteAndEnterAsTab) {
    standardColumns();
    host.show();
    grid->setEnterMovesToNextCell(true);
    grid->setCurrentIndex(grid->model()->index(2, 4));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentColumn(), 5);
    QTest::keyClick(grid, Qt::Key_Return);           // past the last cell: a new row
    EXPECT_EQ(ds->State(), DataSetState::Insert);
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(grid->currentIndex().row(), 3);
    EXPECT_EQ(grid->currentColumn(), 0);
    typeInto(3, 0, "9");
    EXPECT_EQ(grid->currentColumn(), 1);             // Enter in the editor moves on too
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 4);

    // Queues the answer to the next question; Cancel leaves the count at 4. The second delete has
    // no queued answer and gets the default.
    MessageService::pushAnswer(mrCancel);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(ds->RecordCount(), 4);
    EXPECT_EQ(MessageService::last().text, "Delete record?");
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);   // default answer OK
    EXPECT_EQ(ds->RecordCount(), 3);
}

TEST_F(GridTest, CheckBoxColumnsAndEditButtons) {
    standardColumns();
    host.show();
    grid->column("flag").setCheckBox(true, 1, 0);
    grid->column("sdate").setEditButton(true);
    int clicks = 0;
    grid->column("sdate").OnEditButtonClick = [&](GridColumn& c, bool&) {
        ++clicks;
        EXPECT_EQ(c.fieldName(), "sdate");
        EXPECT_EQ(c.grid()->dataSet()->RecNo(), 2);
    };
    // Check box: a click toggles 0 -> 1, a veto keeps the value.
    const QRect flagCell = grid->visualRect(grid->model()->index(1, 5));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, flagCell.center());
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->FieldByName("flag")->AsInteger(), 1);
    // Returning false refuses the toggle, so the field keeps 1 instead of going back to 0.
    grid->column("flag").OnCheckClick = [](GridColumn&, int) { return false; };
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, flagCell.center());
    EXPECT_EQ(ds->FieldByName("flag")->AsInteger(), 1);
    // The button sits at the right of the current row's cell.
    const QRect cell = grid->visualRect(grid->model()->index(1, 4));
    // Four pixels in from the right edge hits the button, four from the left hits the cell beside
    // it, so the count stays at 1 after the second click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 4, cell.center().y()));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 4, cell.center().y()));
    EXPECT_EQ(clicks, 1);
    // Decides per row whether there is a button; with none, the same point is an ordinary part of
    // the cell.
    grid->column("sdate").EditButtonShown = [](GridColumn&, int) { return false; };
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 4, cell.center().y()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GridTest, TitleClicksSortMarkersAndKeyHooks) {
    standardColumns();
    host.show();
    grid->setAutoSortMarking(true);
    grid->setSortLocal(true);
    int titleClicks = 0;
    grid->OnTitleClick = [&](DataGrid&, GridColumn& c) {
        ++titleClicks;
        EXPECT_EQ(c.fieldName(), "pline");
    };
    const int x = grid->horizontalHeader()->sectionViewportPosition(1) + 10;
    // Just above the bottom of the header lies the lowest title level, here Code. The later click
    // at y = 3 lands on the top level, which is the group title Line.
    const int y = grid->horizontalHeader()->height() - 4;
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, y));
    EXPECT_EQ(titleClicks, 1);
    EXPECT_EQ(grid->column(1).sortMarker(), SortMarker::Up);
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, y));
    EXPECT_EQ(grid->column(1).sortMarker(), SortMarker::Down);
    EXPECT_EQ(grid->cellText(0, 1), "T003");
    // A click on the group title "Line" is a band click, not a title click of the column.
    QString band;
    grid->OnBandClick = [&](DataGrid&, const HeaderCell& hc) {
        band = QString("%1:%2-%3").arg(hc.text).arg(hc.firstCol).arg(hc.lastCol);
    };
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 3));
    EXPECT_EQ(titleClicks, 2);
    EXPECT_EQ(band, "Line:1-3");

    QString typed;
    grid->OnKeyPress = [&](DataGrid&, QChar& k) {
        typed += k;
        if (k == 'x') k = QChar();                  // swallowed
    };
    grid->setCurrentIndex(grid->model()->index(0, 1));
    QTest::keyClick(grid, Qt::Key_X);
    EXPECT_EQ(grid->viewport()->findChild<QWidget*>("InplaceEditor"), nullptr);
    EXPECT_EQ(typed, "x");
}

TEST_F(GridTest, KeyPressHookSeesEachKeyOnceAndMayChangeIt) {
    standardColumns();
    host.show();
    int calls = 0;
    grid->OnKeyPress = [&](DataGrid&, QChar& k) {
        ++calls;
        // Changing the key in place changes what is typed: a arrives as A in the editor.
        k = k.toUpper();
    };
    grid->setCurrentIndex(grid->model()->index(0, 1));
    QTest::keyClick(grid, Qt::Key_A);                 // opens the editor with the key
    auto* ed = grid->viewport()->findChild<QLineEdit*>("InplaceEditor");
    ASSERT_NE(ed, nullptr);
    // The key that opens the editor is also its first character, yet the hook must not run twice
    // for it.
    EXPECT_EQ(calls, 1);
    QTest::keyClick(ed, Qt::Key_B);                   // typed in the editor
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ed->text(), "AB");
    QTest::keyClick(ed, Qt::Key_Return);
    EXPECT_EQ(ds->FieldByName("pline")->AsString(), "AB");
}

TEST_F(GridTest, EnterAndExitIgnoreTheGridsOwnEditors) {
    standardColumns();
    auto* other = new QLineEdit(&host);
    host.show();
    QApplication::setActiveWindow(&host);
    int enter = 0, exit = 0;
    grid->OnEnter = [&](DataGrid&) { ++enter; };
    grid->OnExit = [&](DataGrid&) { ++exit; };
    other->setFocus();
    // Reset once the focus has been sent to the other field, so showing the window does not count.
    enter = exit = 0;
    grid->setFocus();
    EXPECT_EQ(enter, 1);
    grid->setCurrentIndex(grid->model()->index(0, 1));
    QTest::keyClick(grid, Qt::Key_F2);
    auto* ed = grid->viewport()->findChild<QLineEdit*>("InplaceEditor");
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(ed->hasFocus());
    QTest::keyClick(ed, Qt::Key_Return);
    // The editor is a child of the grid's viewport; focus going to it and back is no exit or
    // enter.
    EXPECT_EQ(enter, 1);
    EXPECT_EQ(exit, 0);
    other->setFocus();
    EXPECT_EQ(exit, 1);
}

TEST_F(GridTest, UntouchedInsertedRowDroppedWhenFocusLeaves) {
    standardColumns();
    auto* other = new QLineEdit(&host);
    host.show();
    QApplication::setActiveWindow(&host);
    grid->setDropUntouchedInsertOnExit(true);
    const int rows = ds->RecordCount();
    // The first pass leaves the inserted row untouched and it is dropped, which returns the
    // dataset to Browse and its old count, so the second pass starts from the same state. There a
    // typed q keeps the row, still unposted.
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QTest::keyClick(grid, Qt::Key_Insert);
        ASSERT_EQ(ds->State(), DataSetState::Insert);
        if (typed) {
            QTest::keyClick(grid, Qt::Key_Q);
            auto* ed = grid->viewport()->findChild<QLineEdit*>("InplaceEditor");
            ASSERT_NE(ed, nullptr);
        }
        other->setFocus();
        EXPECT_EQ(ds->State(), typed ? DataSetState::Insert : DataSetState::Browse);
        EXPECT_EQ(ds->RecordCount(), typed ? rows + 1 : rows);
    }
    // Losing the focus wrote the open editor's text into the field, though Enter was not pressed.
    EXPECT_EQ(ds->FieldByName("pline")->AsString(), "q");
}

TEST_F(GridTest, EditorAlwaysShownOnEditableCellsOnly) {
    standardColumns();
    grid->column("seq").setReadOnly(true);
    host.show();
    grid->setAlwaysShowEditor(true);
    grid->setCurrentIndex(grid->model()->index(1, 2));
    // Pending events are handled before the editor is looked up, both when it should be there and
    // when it should be gone.
    UiTestUtil::flushEvents();
    auto* ed = grid->viewport()->findChild<QLineEdit*>("InplaceEditor");
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->text(), "20");
    grid->setCurrentIndex(grid->model()->index(1, 0));   // read-only: no editor
    UiTestUtil::flushEvents();
    EXPECT_EQ(grid->viewport()->findChild<QLineEdit*>("InplaceEditor"), nullptr);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
}

TEST_F(GridTest, ColumnFilterAppliesAndReadsAsSqlText) {
    standardColumns();
    grid->column("qty").setFooterType(FooterType::Sum);
    int changes = 0;
    grid->OnFilterChanged = [&](DataGrid&) { ++changes; };
    EXPECT_EQ(grid->columnFilterChoices(1), QVariantList({"T001", "T002", "T003"}));
    grid->setColumnFilter(1, {"T001", "T003"});
    EXPECT_EQ(grid->filterText(), "(pline = 'T001' or pline = 'T003')");
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    // The footer follows the filter: 10 from T001 and the null of T003.
    EXPECT_EQ(grid->footerText(2), "10");
    grid->setColumnFilter(2, {QVariant()});          // blanks
    // Values of one column are joined with or, columns with and. A blank is written as = NULL,
    // which this filter matches, while in SQL such a comparison is never true.
    EXPECT_EQ(grid->filterText(), "(pline = 'T001' or pline = 'T003') and qty = NULL");
    EXPECT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(grid->cellText(0, 1), "T003");
    // A value with an apostrophe stays one literal.
    grid->setColumnFilter(1, {"O'NEIL"});
    // An empty list removes the column's filter. A single value left needs no brackets, and the
    // apostrophe is doubled inside the quotes.
    grid->setColumnFilter(2, {});
    EXPECT_EQ(grid->filterText(), "pline = 'O''NEIL'");
    EXPECT_EQ(ds->RecordCount(), 0);

    // Another grid takes the same filter text.
    DataGrid other(&host);
    ClientDataSet ds2;
    ds2.OpenWith("select * from tuigrid order by seq");
    DataSource src2;
    src2.setDataSet(&ds2);
    other.setDataSource(&src2);
    grid->setColumnFilter(1, {"T002"});
    // The text is read back into column filters, so the other grid returns the same text and its
    // dataset shrinks to one record.
    other.setFilterText(grid->filterText());
    EXPECT_EQ(other.filterText(), "pline = 'T002'");
    EXPECT_EQ(ds2.RecordCount(), 1);
    grid->clearColumnFilters();
    EXPECT_EQ(grid->filterText(), "");
    EXPECT_EQ(ds->RecordCount(), 3);
    // Five calls to setColumnFilter and one to clearColumnFilters; the hook is on grid, so the
    // other grid does not count.
    EXPECT_EQ(changes, 6);
}

TEST_F(GridTest, MultiSelectMarksRows) {
    standardColumns();
    host.show();
    grid->setMultiSelect(true);
    auto click = [&](int row, Qt::KeyboardModifiers m) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, m, grid->visualRect(grid->model()->index(row, 1)).center());
    };
    click(0, Qt::ControlModifier);
    click(2, Qt::ControlModifier);
    EXPECT_EQ(grid->selectedRows(), QList<int>({0, 2}));
    click(0, Qt::ControlModifier);
    EXPECT_EQ(grid->selectedRows(), QList<int>({2}));
    grid->selectAllRows();
    EXPECT_EQ(grid->selectedRows().size(), 3);
    click(1, {});
    EXPECT_EQ(grid->selectedRows(), QList<int>({1}));   // plain click: the current row only
}

TEST_F(GridTest, HiddenColumnsRebindingAndFrozenColumns) {
    standardColumns();
    grid->beginUpdate();
    grid->column(2).setVisible(false);
    // Column 3 was amt and now reads qty, while the hidden column 2 keeps its number, so 20 is
    // found at index 3.
    grid->column(3).setFieldName("qty");
    grid->column(3).setTitle("Qty");
    grid->endUpdate();
    EXPECT_TRUE(grid->horizontalHeader()->isSectionHidden(2));
    EXPECT_EQ(grid->cellText(1, 3), "20");
    EXPECT_THROW(grid->column(40), DataError);
    grid->setFrozenCols(2);
    host.show();
    EXPECT_EQ(grid->frozenCols(), 2);
    auto* frozen = grid->findChild<QTableView*>("FrozenColumns");
    ASSERT_NE(frozen, nullptr);
    EXPECT_TRUE(frozen->isVisible());
    EXPECT_EQ(frozen->width(), 40 + 80 + 1);            // "No." and "Code"
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    grid->verticalScrollBar()->setValue(1);
    // The two bars are compared with each other because setValue is limited to the bar's range.
    // The frozen view has to follow the grid's vertical scrolling or its rows would no longer line
    // up.
    EXPECT_EQ(frozen->verticalScrollBar()->value(), grid->verticalScrollBar()->value());
    EXPECT_FALSE(UiTestUtil::screenshot(grid, "grid_frozen").isEmpty());
}
