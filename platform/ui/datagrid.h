#pragma once
// DataGrid (DBGridEh): the one data grid of every form, over a DataSource.
//
//   ui->DBGridEh1->setDataSource(DataSource1);
//   ui->DBGridEh1->addColumn("pline", "Line|No.", 60);
//   ui->DBGridEh1->column(3).setVisible(false);
//   ui->DBGridEh1->column("qty").setFooterType(FooterType::Sum);
//
// Without defined columns the grid shows every visible field of the dataset
// (rebuilt on each open). Cells are painted from the dataset's rows directly
// (virtual model, no widgets per cell), so 300 columns x 50,000 rows stay fluid.
// Promote a QTableView in Designer to "DataGrid" (header platform/ui/datagrid.h).

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <functional>

#include "platform/data/clientdataset.h"
#include <memory>
#include <vector>

class ClientDataSet;
class DataSource;
class Field;
class DataGrid;
class DataGridModel;
class DataGridHeader;
class DataGridFooter;
class DataGridDelegate;

enum class FooterType { None, Sum, Count, Avg, StaticText, FieldValue };
enum class ColumnEditor { Auto, Text, Number, Date, DateTime, Time, PickList, CheckBox, Memo, None };
enum class SortMarker { None, Up, Down };   // Up = ascending

// One column's filter as values (a null value stands for blanks): what a query
// builder binds instead of pasting the filter text.
struct GridFilterCondition {
    QString fieldName;
    QVariantList values;
};

// Read access to one row of the grid's dataset (for cell-params callbacks).
class GridRow {
public:
    GridRow(ClientDataSet* ds, int row) : ds_(ds), row_(row) {}
    int row() const { return row_; }
    QVariant value(const QString& fieldName) const;     // null -> invalid QVariant
    bool IsNull(const QString& fieldName) const;
    QString AsString(const QString& fieldName) const;    // null -> ""
    int AsInteger(const QString& fieldName) const;       // null / non-number -> 0
    double AsFloat(const QString& fieldName) const;
    bool AsBoolean(const QString& fieldName) const;
    QDate AsDate(const QString& fieldName) const;         // zero date -> invalid
private:
    ClientDataSet* ds_;
    int row_;
};

// What a cell looks like; the OnGetCellParams callback may change it.
struct CellParams {
    QColor background;   // invalid = the grid's default
    QColor foreground;
    QFont font;
    bool fontSet = false;         // set when font was changed
    QString text;                 // the display text (may be replaced)
    Qt::Alignment alignment;
    bool readOnly = false;        // veto editing of this cell
    void setFont(const QFont& f) { font = f; fontSet = true; }
    void setBold(bool b = true);
    void setItalic(bool b = true);
};

// One title cell of the header: merged groups span several columns, a column's
// own title (its last part) spans from its level to the bottom.
struct HeaderCell {
    int level = 0;        // 0 = top
    int levelSpan = 1;    // levels covered downwards
    int firstCol = 0;     // grid column indexes (visible columns only)
    int lastCol = 0;
    QString text;
};

class GridColumn {
public:
    explicit GridColumn(DataGrid* grid);

    int index() const;                          // position in the grid's columns
    DataGrid* grid() const { return grid_; }
    Field* field() const;                       // bound field or nullptr

    QString fieldName() const { return fieldName_; }
    void setFieldName(const QString& name);      // re-binds at run time
    QString title() const { return title_; }
    void setTitle(const QString& t);             // levels split at "|", line breaks allowed
    QStringList titleLevels() const;
    int width() const { return width_; }
    void setWidth(int w);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r);
    QString displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& f);      // overrides the field's DisplayFormat
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment a);           // default: numbers right, else left
    QColor color() const { return color_; }
    void setColor(const QColor& c);               // cell background of the column
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& c);
    QColor titleColor() const { return titleColor_; }
    void setTitleColor(const QColor& c);
    bool upperCase() const { return upperCase_; }
    void setUpperCase(bool u) { upperCase_ = u; }
    QString hint() const { return hint_; }
    void setHint(const QString& h) { hint_ = h; }          // cell tool tip
    QString titleHint() const { return titleHint_; }
    void setTitleHint(const QString& h);                    // title tool tip; "\r\n" / "\n" break lines
    bool wordWrap = false;                                  // wrap long text in the cell (memo columns)
    // Equal neighbouring rows drawn as one cell: text once, no grid line between them.
    bool mergeEqualCells = false;
    // Merged only where these fields of the two rows are equal as well.
    QStringList mergeAlso;
    // A key column (a date, number or code the reader must see whole): at each
    // load it widens to its widest value and its footer, never narrowing.
    bool key = false;

    // Editors
    ColumnEditor editor() const { return editor_; }
    void setEditor(ColumnEditor e) { editor_ = e; }
    QStringList pickList() const { return pickList_; }
    void setPickList(const QStringList& items) { pickList_ = items; if (editor_ == ColumnEditor::Auto) editor_ = ColumnEditor::PickList; }
    // Pick list built when the editor opens (filled from SQL, per row).
    std::function<QStringList(GridColumn&)> PickListProvider;
    bool limitToList = false;                    // pick list: typed text must be one of the items
    // Check-box column: value written for checked / unchecked.
    void setCheckBox(bool on, const QVariant& checkedValue = 1, const QVariant& uncheckedValue = 0);
    bool isCheckBox() const { return editor_ == ColumnEditor::CheckBox; }
    QVariant checkedValue() const { return checked_; }
    QVariant uncheckedValue() const { return unchecked_; }
    // Clicking a check box may be vetoed (a right): return false to refuse.
    std::function<bool(GridColumn&, int row)> OnCheckClick;

    // Cell edit (ellipsis) button.
    bool editButton() const { return editButton_; }
    void setEditButton(bool on);
    std::function<bool(GridColumn&, int row)> EditButtonShown;  // per row; default: yes
    bool editButtonAlways = false;               // on every row (default: current row only)
    std::function<void(GridColumn&, bool& handled)> OnEditButtonClick;

    // Footer
    FooterType footerType() const { return footerType_; }
    void setFooterType(FooterType t);
    QString footerValue() const { return footerValue_; }
    void setFooterValue(const QString& v);        // static text / value set by code
    QString footerFormat() const { return footerFormat_; }
    void setFooterFormat(const QString& f);
    QString footerFieldName() const { return footerField_; }
    void setFooterFieldName(const QString& f);    // sum/count another field (default: own field)
    QColor footerColor() const { return footerColor_; }
    void setFooterColor(const QColor& c);
    QString footerText() const;                   // what the footer shows now
    // Footer rows below the first (setFooterRowCount): texts set by code, row 1 up.
    QString footerValue(int row) const { return row == 0 ? footerValue_ : moreFooters_.value(row - 1); }
    void setFooterValue(int row, const QString& v);

    SortMarker sortMarker() const { return sortMarker_; }
    void setSortMarker(SortMarker m);

    int Tag = 0;

private:
    friend class DataGrid;
    void changed(bool layout);
    DataGrid* grid_;
    QString fieldName_, title_, displayFormat_, hint_, titleHint_;
    int width_ = 64;
    bool visible_ = true, readOnly_ = false, upperCase_ = false, editButton_ = false;
    Qt::Alignment alignment_;
    QColor color_, fontColor_, titleColor_, footerColor_;
    ColumnEditor editor_ = ColumnEditor::Auto;
    QStringList pickList_;
    QVariant checked_ = 1, unchecked_ = 0;
    FooterType footerType_ = FooterType::None;
    QString footerValue_, footerFormat_, footerField_;
    QStringList moreFooters_;
    SortMarker sortMarker_ = SortMarker::None;
    int fieldIndex_ = -1;    // cached, -1 unbound
    QVariantList filter_;    // column filter values
    bool autoCreated_ = false;
};

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    void setDataSource(DataSource* ds);
    DataSource* dataSource() const;
    ClientDataSet* dataSet() const;

    // Columns
    int columnCount() const { return int(columns_.size()); }
    GridColumn& column(int i);                    // throws DataError when out of range
    GridColumn& column(const QString& fieldName); // first column on the field; throws when missing
    GridColumn* findColumn(const QString& fieldName);
    GridColumn& addColumn(const QString& fieldName, const QString& title = QString(), int width = -1);
    void removeColumn(int i);
    void clearColumns();                          // back to automatic columns
    bool autoColumns() const { return autoColumns_; }
    // Batch column changes: one re-layout at the end (nesting allowed).
    void beginUpdate();
    void endUpdate();

    // Grid switches
    void setReadOnly(bool r);
    bool isReadOnly() const { return readOnly_; }
    void setAllowEdit(bool b) { allowEdit_ = b; }
    void setAllowInsert(bool b) { allowInsert_ = b; }
    void setAllowAppend(bool b) { allowAppend_ = b; }
    void setAllowDelete(bool b) { allowDelete_ = b; }
    bool allowEdit() const { return allowEdit_; }
    bool allowInsert() const { return allowInsert_; }
    bool allowAppend() const { return allowAppend_; }
    bool allowDelete() const { return allowDelete_; }
    // Existing rows only: editing allowed, append/insert/delete refused.
    void setExistingRowsOnly() { allowInsert_ = allowAppend_ = allowDelete_ = false; }
    // A row inserted and never typed into is cancelled when the focus leaves the grid.
    void setDropUntouchedInsertOnExit(bool b) { dropUntouchedOnExit_ = b; }
    void setEnterMovesToNextCell(bool b) { enterAsTab_ = b; }
    bool enterAsTab() const { return enterAsTab_; }
    void moveToNextCell();                          // like Tab; past the last row appends when allowed
    // A value typed into the open cell editor that its column refuses: the box
    // saying why, the editor kept with the text and the focus; true then.
    bool refuseTypedValue();
    void setFrozenCols(int n);
    int frozenCols() const { return frozen_; }
    void setRowSelect(bool b);
    void setMultiSelect(bool b);
    bool multiSelect() const { return multiSelect_; }
    // A range of cells selected with Shift (click or arrows) or by dragging,
    // and more ranges with Ctrl; selectedRows() then gives the rows it touches.
    void setCellRangeSelect(bool b);
    bool cellRangeSelect() const { return cellRange_; }
    QModelIndexList selectedCells() const;   // in row, then column order
    void setShowFooter(bool b);
    bool showFooter() const { return showFooter_; }
    // Footer rows (default 1); rows after the first show the columns' footerValue(row).
    void setFooterRowCount(int n);
    int footerRowCount() const { return footerRows_; }
    void setAlwaysShowEditor(bool b);                           // editor opens on every current cell
    void setAutoSortMarking(bool b) { autoSortMarking_ = b; }   // title click toggles markers
    void setSortLocal(bool b) { sortLocal_ = b; }               // markers order the dataset
    void setRowHeight(int h);
    void setShowRowNumbers(bool b);                             // row-number indicator column
    void setTitleHeightLines(int lines);                        // minimum lines per title level
    // Rows grow to fit the wrapped text of wordWrap (memo) columns (opt-in).
    void setAutoRowHeight(bool b);
    bool autoRowHeight() const { return autoRowHeight_; }
    void fitRowHeights();
    int rowHeightOf(int row) const { return rowHeight(row); }
    // The user may drag columns to another place; column(i) follows the new order.
    // Widths can always be changed by dragging a title's edge.
    void setColumnsMovable(bool b);
    std::function<void(DataGrid&, int from, int to)> OnColumnMoved;
    // Vertical merge: the cell continues the equal one above it.
    bool mergedWithPrevious(int row, int col) const;
    // Find (Ctrl+F opens the dialog): the next row whose shown text in column
    // col matches, after the current one and then from the top; moves the record.
    bool findNext(const QString& text, int col, bool partial = true, bool caseSensitive = false);
    class QDialog* showFindDialog();
    class QDialog* findDialog() const { return findDialog_; }
    QString titleHintAt(const QPoint& headerPos) const;

    // Selection (rows are 0-based visible rows of the dataset)
    // Multi-select: the marked rows, sorted (a plain click marks the clicked row alone);
    // otherwise the current row.
    QList<int> selectedRows() const;
    void selectRow(int row, bool on = true);
    bool isMarked(int row) const;
    void clearSelection2();
    void selectAllRows();
    int currentColumn() const;                     // grid column index, -1 when none
    void setCurrentColumn(int col);

    // Column filter: values picked per column (from a title's context menu when
    // enabled), applied to the dataset as filter text; forms append filterText()
    // to server queries and copy it to other grids with setFilterText.
    void setColumnFilterEnabled(bool b) { columnFilterEnabled_ = b; }
    bool columnFilterEnabled() const { return columnFilterEnabled_; }
    void setColumnFilter(int col, const QVariantList& values);   // empty = none; null value = blanks
    QVariantList columnFilter(int col) const;
    QVariantList columnFilterChoices(int col, int limit = 300) const;   // distinct values shown
    void clearColumnFilters();
    QString filterText() const;                    // "(pline = 'T001' or pline = 'T002') and (qty = NULL)"
    void setFilterText(const QString& text);       // applied as it stands ("" clears)
    std::function<void(DataGrid&)> OnFilterChanged;
    // The column filters as field and values (empty when the filter was copied as text).
    QList<GridFilterCondition> filterConditions() const;
    bool filterIsText() const { return !filterText_.isEmpty(); }

    // Sorting by markers: every sort removed, or the first sorted column's only
    // (in column order); the dataset follows when sorting is local.
    void clearSorting();
    bool clearFirstSort();
    int sortedColumnCount() const;

    // Text as shown (exports, tests)
    QString cellText(int row, int col) const;
    QString footerText(int col) const;
    QString footerText(int col, int row) const;     // row 0: the first footer
    void refreshFooters();                          // recompute after values set by code
    int headerLevels() const;
    QList<HeaderCell> headerCells() const;

    // Events. Drawing handlers read the painted row through GridRow (the dataset's
    // current record is not moved while painting).
    std::function<void(DataGrid&, GridColumn&, const GridRow&, CellParams&)> OnGetCellParams;
    std::function<void(DataGrid&, GridColumn&, CellParams&)> OnGetFooterParams;
    // The same for one footer row (row 0: the first), after OnGetFooterParams.
    std::function<void(DataGrid&, GridColumn&, int row, CellParams&)> OnGetFooterRowParams;
    std::function<void(DataGrid&, GridColumn&)> OnTitleClick;
    std::function<void(DataGrid&, const HeaderCell&)> OnBandClick;  // a group title above columns
    std::function<QColor(const DataGrid&, const HeaderCell&)> OnGetBandColor;  // a group title's background
    std::function<void(DataGrid&)> OnSortMarkingChanged;
    std::function<void(DataGrid&, QChar& key)> OnKeyPress;           // key = QChar() swallows it
    std::function<void(DataGrid&, int& key, Qt::KeyboardModifiers)> OnKeyDown;  // key = 0 swallows
    std::function<void(DataGrid&)> OnDblClick;
    std::function<void(DataGrid&)> OnCellClick;
    std::function<void(DataGrid&)> OnColEnter;
    std::function<void(DataGrid&)> OnColExit;
    std::function<void(DataGrid&)> OnSelectionChanged;               // multi-select marks
    std::function<void(DataGrid&)> OnEnter;                          // the grid gets the focus
    std::function<void(DataGrid&)> OnExit;                           // the grid loses it

    // Internal (model / delegate / header)
    QString displayText(int row, int col) const;
    QVariant rawValue(int row, int col) const;
    CellParams cellParams(int row, int col) const;
    bool cellReadOnly(int row, int col) const;       // column, grid and OnGetCellParams veto
    bool columnReadOnly(int col) const;
    bool editButtonShown(int row, int col) const;
    void columnsChanged(bool layout);
    DataGridModel* gridModel() const { return model_; }
    DataGridHeader* header() const { return header_; }
    DataGridFooter* footer() const { return footer_; }
    QRect editButtonRect(const QRect& cell) const;
    // A column's name in messages: its own title (the last level) in one line, else its field.
    QString columnCaption(int col) const;
    // Widens a column (never narrows it) to its widest shown text, up to maxWidth,
    // measured on the rows of widthSampleRows(); a number or date column also
    // takes its longest text in the font's widest digit.
    void widenToContents(int col, int maxWidth = 200);
    // The rows a width is measured on: all of a short set, else the first
    // kWidthSampleRows / 4 and the rest spread evenly to the last row.
    static constexpr int kWidthSampleRows = 512;
    std::vector<int> widthSampleRows() const;
    // Presses a cell's button as a click on it does (the current row and column move first).
    void pressEditButton(int row, int col);
    QTableView* frozenView() const { return frozenView_; }
    int frozenWidth() const;                          // width of the frozen part, 0 without one
    // The footer cell of a column as drawn (x in the footer), and its whole text
    // when it does not fit (what its tool tip shows); empty when it fits.
    QRect footerCellRect(int col, int row = 0) const;
    QString footerOverflowText(int col, int row = 0) const;
    Qt::Alignment footerAlignment(int col, int row = 0) const;   // as the footer draws it
    // The cell's whole text when it is cut short on screen; empty when it fits.
    QString elidedCellText(int row, int col) const;
    // Key columns widened to their values, and columns with a figure in the
    // footer (a sum, count or average, a number set by code, a key's footer)
    // to that figure; done at each load and footer refresh, never narrowing.
    void fitKeyColumns(bool values = true);
    static constexpr int kKeyColumnMaxWidth = 400;
    // The share of the grid's height the title rows may take; above it the
    // rows shrink (a smaller font, the text cut) so that data rows keep room.
    void setMaxTitleShare(qreal share);
    qreal maxTitleShare() const { return maxTitleShare_; }

signals:
    void titleClicked(int col);
    void editButtonClicked(int col, int row);

protected:
    // Puts the columns into the given order (all of them, each once).
    void arrangeColumns(const std::vector<GridColumn*>& order);
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollContentsBy(int dx, int dy) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool viewportEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class GridColumn;
    friend class DataGridModel;
    friend class DataGridHeader;
    friend class DataGridDelegate;
    void rebind();                     // field indexes of columns
    void applyEditTriggers();
    void focusMoved(QWidget* now);
    void rebuildAutoColumns();
    void applyLayout();                // widths, hidden sections, header cache
    void syncFromDataSet();            // dataset row -> current index
    void moveToRow(int row);           // current index -> dataset row (posts first)
    void toggleCheck(int row, int col);
    void titleClick(int col);
    void applySortMarkers();
    void computeFooters() const;
    QString computeFooter(int col) const;
    bool tryAppend();
    void deleteCurrent();
    void layoutFooter();
    void setupFrozen();
    void updateFrozenGeometry();
    // Marks, check boxes and cell buttons of a press on `view` (the grid or its
    // frozen part); true when the press was taken here.
    bool cellPress(QAbstractItemView* view, QMouseEvent* e);

    QPointer<DataSource> source_;
    QPointer<ClientDataSet> ds_;
    DataGridModel* model_ = nullptr;
    DataGridHeader* header_ = nullptr;
    DataGridFooter* footer_ = nullptr;
    DataGridDelegate* delegate_ = nullptr;
    QTableView* frozenView_ = nullptr;
    std::vector<std::unique_ptr<GridColumn>> columns_;
    QList<QMetaObject::Connection> dsConns_;
    bool autoColumns_ = true;
    int updateDepth_ = 0;
    bool pendingLayout_ = false;
    bool readOnly_ = false, allowEdit_ = true, allowInsert_ = true, allowAppend_ = true, allowDelete_ = true;
    bool dropUntouchedOnExit_ = false;
    bool cellRange_ = false;
    bool enterAsTab_ = false, multiSelect_ = false, rowSelect_ = false, showFooter_ = false;
    int footerRows_ = 1;
    bool alwaysShowEditor_ = false, autoSortMarking_ = false, sortLocal_ = false;
    bool columnFilterEnabled_ = false;
    QString filterText_;
    void applyFilter();
    int frozen_ = 0;
    qreal maxTitleShare_ = 0.35;
    int syncing_ = 0;
    QList<int> marks_;                 // multi-select marks (sorted)
    mutable bool footersDirty_ = true;
    mutable std::vector<QString> footerCache_;
    int lastCol_ = -1;
    int editorKeySkip_ = 0;
    bool focusWithin_ = false;            // keys passed on to a new editor skip its hooks
    bool autoRowHeight_ = false;
    bool movingBack_ = false;
    class QDialog* findDialog_ = nullptr;
    void columnMoved(int from, int to);
};

using DBGridEh = DataGrid;

// Multi-level title header with cached layout and sort markers.
class DataGridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit DataGridHeader(DataGrid* grid);
    void invalidateLayout();
    int levels() const;
    // The title cells in visual order, level by level (exports use it too).
    QList<HeaderCell> cells() const;
    QSize sizeHint() const override;
    void setMinLinesPerLevel(int n) { minLines_ = n; invalidateLayout(); }
    // A column's width changed: title heights are measured again (word wrap).
    void sectionWidthChanged();
    // Text flags and font a title cell is drawn with; index as in cells(). Titles
    // wrap at spaces only: a word wider than its cell is drawn in a smaller font
    // (down to kMinTitleScale of the header's), and what still does not fit is cut
    // at the right.
    int cellTextFlags(int index) const;
    QFont cellTextFont(int index) const;
    static constexpr qreal kMinTitleScale = 0.7;
protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
private:
    void ensureLayout() const;
    void buildCells() const;
    void layoutHeights() const;
    bool isLeafCell(const HeaderCell& hc) const;
    // Height, flags and font scale of a title text wrapped at width w; cached per
    // text and width.
    struct TitleFit {
        int height = 0;
        int flags = 0;
        qreal scale = 1;
    };
    TitleFit measureTitle(const QString& text, int w) const;
    QFont scaledFont(qreal scale) const;
    DataGrid* grid_;
    int minLines_ = 1;
    mutable bool dirty_ = true;
    mutable bool heightsDirty_ = true;
    mutable std::vector<TitleFit> cellFits_;
    mutable QHash<std::pair<QString, int>, TitleFit> titleMeasures_;
    mutable int levels_ = 1;
    mutable std::vector<QStringList> parts_;     // per grid column
    mutable std::vector<int> levelHeights_;
    mutable qreal shrunk_ = 1;                    // title rows squeezed to the grid's share
    mutable QList<HeaderCell> cells_;
    int pressSection_ = -1;
    QPoint pressPos_;
};

// Footer row under the cells.
class DataGridFooter : public QWidget {
    Q_OBJECT
public:
    explicit DataGridFooter(DataGrid* grid);
    // What a footer cell shows (text, colours, font, alignment) after OnGetFooterParams.
    CellParams cellParams(int col, int row) const;
protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
private:
    DataGrid* grid_;
};
