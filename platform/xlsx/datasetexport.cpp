/*
 * Writes a dataset straight to a one-sheet workbook: captions in sheet row 0, record r in row r +
 * 1. Fields and cell formats are settled once per column, then the cells are read by record number
 * through valueAt, without stepping the dataset. Text widths are gathered while writing and
 * applied by autoFitColumns before the workbook is closed, and the result of Close decides
 * success.
 */
#include "platform/xlsx/datasetexport.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/xlsx/xlsxbook.h"


bool ExportDataSetToXlsx(ClientDataSet* ds, const QString& fileName, const DataSetExportOptions& options,
                         QString* error, QString* writtenPath)
{
    auto failWith = [&](const QString& m) {
        if (error)
            *error = m;
        return false;
    };
    if (!ds || !ds->Active())
        return failWith(QStringLiteral("Cannot perform this operation on a closed dataset"));
    const QString path = XlsxFileName(fileName);

    XlsxWorkbook wb(path);
    XlsxSheet* ws = wb.addSheet(options.sheetTitle);
    if (!ws)
        return failWith(wb.errorString());
    if (!options.pageFooter.isEmpty())
        ws->setFooter(options.pageFooter);

    // Holds the field numbers of the visible fields. The position in this list is the sheet
    // column, so hidden fields leave no gap: visible fields 0 and 2 go to columns 0 and 1.
    std::vector<int> fields;
    for (int i = 0; i < ds->FieldCount(); ++i)
        if (ds->Fields(i)->Visible)
            fields.push_back(i);

    XlsxStyle cap;
    cap.bold = options.boldCaptions;
    const XlsxCellFormat capF = wb.cellFormat(cap);
    // Runs parallel to fields, one format per column, so the row loop builds none.
    std::vector<XlsxCellFormat> fmt;
    for (size_t c = 0; c < fields.size(); ++c) {
        const Field* f = ds->Fields(fields[c]);
        ws->writeString(0, int(c), f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel, capF);
        XlsxStyle st;
        switch (f->DataType()) {
        case FieldType::Date: st.numFormat = XlsxDateFormat(options.dateFormat); break;
        case FieldType::Time: st.numFormat = XlsxDateFormat(options.timeFormat); break;
        case FieldType::DateTime: st.numFormat = XlsxDateFormat(options.dateTimeFormat); break;
        case FieldType::Currency: st.numFormat = XlsxNumberFormat(options.currencyFormat); break;
        // A float gets a number format only from its own DisplayFormat, while currency takes the
        // one in the options.
        case FieldType::Float:
            if (!f->DisplayFormat.isEmpty())
                st.numFormat = XlsxNumberFormat(f->DisplayFormat);
            break;
        default: break;
        }
        fmt.push_back(wb.cellFormat(st));
    }

    const int n = ds->RecordCount();
    for (int r = 0; r < n; ++r) {
        for (size_t c = 0; c < fields.size(); ++c) {
            const Field* f = ds->Fields(fields[c]);
            const QVariant v = ds->valueAt(r, fields[c]);
            // A null leaves its cell unwritten, which keeps it apart from a zero or an empty text.
            if (!v.isValid() || v.isNull())
                continue;
            const XlsxCellFormat& cf = fmt[c];
            switch (f->DataType()) {
            case FieldType::Integer: case FieldType::LargeInt: case FieldType::SmallInt:
            case FieldType::Float: case FieldType::Currency:
                ws->writeNumber(r + 1, int(c), v.toDouble(), cf);
                ws->fitText(int(c), FormatVariant(v, f->DisplayFormat), cf);
                break;
            case FieldType::Boolean:
                ws->writeString(r + 1, int(c), v.toBool() ? QStringLiteral("True") : QStringLiteral("False"), cf);
                break;
            case FieldType::Date: case FieldType::DateTime: case FieldType::Time: {
                // Spreadsheet dates count days from 1899-12-30. A bare time is placed on that day
                // so that its day part is 0 and only the fraction remains.
                QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0))
                    : v.typeId() == QMetaType::QTime          ? QDateTime(QDate(1899, 12, 30), v.toTime())
                                                              : v.toDateTime();
                // Times are exempt from the empty date test, because the day given to a bare time
                // above is day zero itself.
                if (!dt.isValid() || (f->DataType() != FieldType::Time && IsEmptyDate(dt)))
                    break;
                // Whole days plus the fraction of the day: noon on 1900-01-02 is 3 days after day
                // zero and gives 3.5.
                ws->writeNumber(r + 1, int(c), double(QDate(1899, 12, 30).daysTo(dt.date()))
                                                   + dt.time().msecsSinceStartOfDay() / 86400000.0, cf);
                // The pattern stands in for the value when the width is measured: "yyyy-MM-dd" is
                // as long as any date it shows with a four-digit year.
                ws->fitText(int(c), f->DataType() == FieldType::Time ? options.timeFormat
                                    : f->DataType() == FieldType::Date ? options.dateFormat : options.dateTimeFormat, cf);
                break;
            }
            default:
                ws->writeString(r + 1, int(c), v.toString(), cf);
                break;
            }
        }
    }
    // With no visible field the last column would be -1.
    if (!fields.empty())
        ws->autoFitColumns(0, int(fields.size()) - 1);
    if (!wb.Close())
        return failWith(wb.errorString());
    if (writtenPath)
        *writtenPath = path;
    return true;
}
