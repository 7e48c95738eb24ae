#pragma once
// Internals of DataGrid: the column model over the dataset and the cell delegate.

#include "platform/ui/datagrid.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

class DataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataGridModel(DataGrid* grid);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& idx, int role) const override;
    bool setData(const QModelIndex& idx, const QVariant& v, int role) override;
    Qt::ItemFlags flags(const QModelIndex& idx) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    void hardReset();           // columns changed
    void refreshRows();         // dataset rows changed: keeps columns and editors
    void refreshRow(int row);
private:
    DataGrid* grid_;
    int rows_ = 0;
    int cols_ = 0;
};

class DataGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DataGridDelegate(DataGrid* grid);
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override;
    void setEditorData(QWidget* editor, const QModelIndex& idx) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& idx) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override;
    // Why the number typed into a cell's editor does not fit its column (named by its title).
    QString refusal(QWidget* editor, const QModelIndex& idx) const;
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    ColumnEditor kindFor(const QModelIndex& idx) const;
    DataGrid* grid_;
    bool refusing_ = false;
    // A cell text's width in the painter's font: most cells repeat a few texts.
    qreal textWidth(const QFont& font, const QString& text) const;
    mutable QFont widthFont_;
    mutable QHash<QString, qreal> widths_;
};
