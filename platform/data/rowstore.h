#pragma once
// The rows of a ClientDataSet: one fixed-width record per row (a slot of
// 8 bytes per column and a state byte per column), texts beside them, all in
// blocks of memory that closed datasets hand on to the next. A cell reads back
// exactly the QVariant written (type, null or invalid); a column given a value
// of another type than its own keeps QVariants from then on.

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class RowStore {
public:
    RowStore();
    ~RowStore();
    RowStore(RowStore&&) noexcept;
    RowStore& operator=(RowStore&&) noexcept;
    void clear();
    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }
    // A new column at the end for values of type t (invalid: any type); its
    // cells in existing rows are invalid.
    void addColumn(QMetaType t = QMetaType());

    QVariant value(int row, int col) const;
    bool isNull(int row, int col) const;   // invalid or null
    // A cell as value(row, col).toDouble(); false for an invalid or null cell.
    bool number(int row, int col, double* out) const;
    void setValue(int row, int col, const QVariant& v);
    // Order of two rows by one column for the typed cases: null first,
    // numbers by value, dates, times, texts case-sensitively. False when the
    // values themselves must be compared.
    bool compareTyped(int a, int b, int col, int* result) const;

    // Building at the end: one value per column in column order, then endRow().
    void append(int col, const QVariant& v);
    void endRow();

    std::vector<QVariant> row(int r) const;
    void setRow(int r, const std::vector<QVariant>& values);
    void insertRow(int at);           // every cell invalid
    void eraseRow(int at);

private:
    struct Data;                      // records, texts and column kinds (rowstore.cpp)
    std::unique_ptr<Data> d_;
    int rows_ = 0;
    int columns_ = 0;
};
