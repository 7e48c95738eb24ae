#pragma once
// The rows of a ClientDataSet, kept by column: numbers, dates and texts in
// typed arrays, without a QVariant per cell. A cell reads back exactly the
// QVariant written (type, null or invalid); a column given a value of another
// type than its own keeps QVariants from then on.

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <cstdint>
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
    void setValue(int row, int col, const QVariant& v);
    // Order of two rows by one column for the typed cases: null first,
    // numbers by value, dates, times, texts case-sensitively. False when the
    // values themselves must be compared.
    bool compareTyped(int a, int b, int col, int* result) const;

    // Building at the end: one value per column, then endRow().
    void append(int col, const QVariant& v);
    void endRow() { ++rows_; }

    std::vector<QVariant> row(int r) const;
    void setRow(int r, const std::vector<QVariant>& values);
    void insertRow(int at);           // every cell invalid
    void eraseRow(int at);

private:
    struct Column;                    // the typed arrays (rowstore.cpp)
    int rows_ = 0;
    int columns_ = 0;
    std::vector<Column> cols_;
};
