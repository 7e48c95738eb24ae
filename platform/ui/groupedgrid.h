#pragma once
// GroupedGrid: the rows of a dataset grouped by one to three fields, each group
// a row that expands and collapses (the grouped table view of the old forms).
//
//   ui->cxGrid1->setDataSource(DataSource1);
//   ui->cxGrid1->addColumn("pline", "Line", 80);
//   ui->cxGrid1->addColumn("qty", "Qty", 60);
//   ui->cxGrid1->setGroupFields({"fty", "pline"});
//   ui->cxGrid1->FullExpand();
//
// Groups are ordered by their value, records keep the dataset's order inside a
// group. Clicking a record moves the dataset to it. Columns are read-only unless
// made editable. Regrouped when the dataset
// is opened, filtered or reordered (expansion starts collapsed again).

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTreeView>
#include <functional>

class DataSource;
class ClientDataSet;
class GroupedGridModel;

// How one record cell is drawn (custom cell drawing): invalid colours and a
// zero point size keep the grid's own.
struct GroupedCellStyle {
    QColor background;
    QColor foreground;
    bool bold = false;
    bool underline = false;
    int pointSize = 0;
};

class GroupedGrid : public QTreeView {
    Q_OBJECT
public:
    explicit GroupedGrid(QWidget* parent = nullptr);
    void setDataSource(DataSource* s);
    ClientDataSet* dataSet() const;
    void addColumn(const QString& fieldName, const QString& title = QString(), int width = -1);
    void clearColumns();
    // Cells of this column's records are edited in place (the value goes into
    // the dataset's row, which posts when another record is chosen).
    void setColumnEditable(const QString& fieldName, bool editable = true);
    int columnCount2() const;
    // A column by its field: its position (-1 when none), title and whether it shows.
    int columnOf(const QString& fieldName) const;
    void setColumnTitle(const QString& fieldName, const QString& title);
    QString columnTitle(const QString& fieldName) const;
    void setColumnShown(const QString& fieldName, bool shown);
    bool columnShown(const QString& fieldName) const;
    bool columnEditable(const QString& fieldName) const;
    // Grid-wide editing: a cell is edited only when its column is editable and
    // the grid is not read-only.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    // The background of every cell of a record (custom cell drawing); an
    // invalid colour keeps the grid's own.
    std::function<QColor(int record)> OnRecordColor;
    // The style of one record cell, by dataset row and column field; it runs
    // after OnRecordColor, whose colour it finds as the background.
    std::function<void(int record, const QString& field, GroupedCellStyle& style)> OnCustomDrawCell;
    void setGroupFields(const QStringList& fields);   // up to three; empty = no groups
    QStringList groupFields() const;

    void FullExpand();
    void FullCollapse();
    // Rows as shown now (group rows and records), 0 = the top one.
    int shownRowCount() const;
    bool isGroupRow(int position) const;
    bool expandRow(int position, bool recursive = false);   // false when no group row there
    bool collapseRow(int position);
    QString rowText(int position, int col = 0) const;       // a group row: "Title : value"
    int recordAt(int position) const;                       // dataset row; -1 for a group row
    int groupLevelAt(int position) const;                   // 0.. for group rows, -1 for records
    QModelIndex indexAtPosition(int position) const { return shownIndex(position); }
    // The dataset row of a record index of the model; -1 for a group row.
    int recordOfIndex(const QModelIndex& index) const;
    // The column's field at a model column (empty when none).
    QString columnField(int column) const;
    void regroup();

signals:
    // The heading of a column was clicked.
    void headerClicked(const QString& fieldName);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QModelIndex shownIndex(int position) const;
    void applySpans(const QModelIndex& parent);
    void followDataSet();
    GroupedGridModel* model_;
    QPointer<DataSource> src_;
    QList<QMetaObject::Connection> conns_;
    int syncing_ = 0;
    bool readOnly_ = false;
    void applyEditTriggers();
};
