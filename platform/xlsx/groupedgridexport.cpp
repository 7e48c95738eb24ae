/*
 * Writes a grouped grid as an outlined sheet by walking its item model depth first. The save
 * function fills row 0 with titles and collects the shown columns in the Writer, which then goes
 * down the tree with one running row counter. Group rows take their text from the model, while
 * numeric cells take the raw value from the dataset so that they stay numbers in the sheet.
 */
#include "platform/xlsx/groupedgridexport.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/groupedgrid.h"
#include "platform/xlsx/xlsxbook.h"

#include <QHeaderView>
#include <xlsxwriter.h>

#include <vector>

namespace {

struct Writer {
    GroupedGrid* grid;
    ClientDataSet* ds;
    XlsxSheet* sheet;
    std::vector<int> cols;   // shown model columns
    XlsxStyle groupStyle;
    // The next sheet row, 0-based; row 0 holds the titles.
    int row = 1;

    void walk(const QModelIndex& parent, int level)
    {
        const QAbstractItemModel* m = grid->model();
        for (int r = 0; r < m->rowCount(parent); ++r) {
            const QModelIndex first = m->index(r, 0, parent);
            const int record = grid->recordOfIndex(first);
            // A negative record number marks a group row. Its text goes in the first column, and
            // its children follow one level deeper, after row has moved on.
            if (record < 0) {
                sheet->writeString(row, 0, m->data(first).toString(), groupStyle);
            } else {
                for (size_t c = 0; c < cols.size(); ++c)
                    cell(record, m->index(r, cols[c], parent), int(c));
            }
            outline(level);
            ++row;
            if (record < 0)
                walk(first, level + 1);
        }
    }

    void cell(int record, const QModelIndex& index, int col)
    {
        Field* f = ds->FindField(grid->columnField(index.column()));
        if (!f)
            return;
        const QVariant v = ds->valueAt(record, f->Index());
        if (IsNumericType(f->DataType()) && !v.isNull()) {
            XlsxStyle st;
            if (!f->DisplayFormat.isEmpty())
                st.numFormat = XlsxNumberFormat(f->DisplayFormat);
            sheet->writeNumber(row, col, v.toDouble(), st);
        } else {
            sheet->writeString(row, col, grid->model()->data(index).toString());
        }
    }

    // Rows below the top level are hidden in collapsed groups.
    void outline(int level)
    {
        if (level == 0)
            return;
        lxw_row_col_options o{};
        o.hidden = 1;
        // A sheet has at most seven outline levels, so rows at depth 8 or more share level 7.
        o.level = uint8_t(std::min(level, 7));
        worksheet_set_row_opt(sheet->raw(), lxw_row_t(row), LXW_DEF_ROW_HEIGHT, nullptr, &o);
    }
};

} // namespace

bool SaveGroupedGridToXlsx(GroupedGrid* grid, const QString& fileName, QString* error, QString* writtenPath)
{
    ClientDataSet* ds = grid ? grid->dataSet() : nullptr;
    if (!ds || !ds->Active()) {
        if (error)
            *error = QStringLiteral("Cannot perform this operation on a closed dataset");
        return false;
    }
    const QString path = XlsxFileName(fileName);
    XlsxWorkbook book(path);
    XlsxSheet* sheet = book.addSheet();
    if (!sheet) {
        if (error)
            *error = book.errorString();
        return false;
    }
    Writer w{grid, ds, sheet, {}, {}};
    w.groupStyle.bold = true;
    XlsxStyle title;
    title.bold = true;
    title.wrap = true;
    title.border = 1;
    for (int c = 0; c < grid->columnCount2(); ++c)
        if (!grid->header()->isSectionHidden(c)) {
            // The size of cols before the push is the sheet column, so hidden columns leave no
            // gap: model columns 0, 2 and 3 land in 0, 1 and 2.
            sheet->writeString(0, int(w.cols.size()),
                               grid->model()->headerData(c, Qt::Horizontal).toString(), title);
            w.cols.push_back(c);
        }
    w.walk(QModelIndex(), 0);
    // Widths come from the texts written so far, so this follows the walk. It must precede
    // Close(), which destroys the sheet.
    sheet->autoFitColumns(0, std::max(0, int(w.cols.size()) - 1));
    const bool ok = book.Close();
    if (!ok && error)
        *error = book.errorString();
    if (ok && writtenPath)
        *writtenPath = path;
    return ok;
}
