#pragma once
// Export of a dataset's rows to a workbook (the old dataset-to-Excel
// exporter): one caption row with the fields' labels (the query's aliases),
// then one row per record with numbers, dates and texts as values.

#include <QString>

class ClientDataSet;

struct DataSetExportOptions {
    bool boldCaptions = true;
    QString dateFormat = QStringLiteral("yyyy-MM-dd");        // old display patterns
    QString timeFormat = QStringLiteral("hh:nn");
    QString dateTimeFormat = QStringLiteral("yyyy-MM-dd");
    QString currencyFormat = QStringLiteral("#,###,##0.00");
    QString sheetTitle = QStringLiteral("Sheet 1");
    QString pageFooter = QStringLiteral("Page &P of &N");
};

// Writes every record (visible fields only; the dataset's position is kept)
// to fileName; an ".xls" name is written as ".xlsx". False with the reason in *error.
bool ExportDataSetToXlsx(ClientDataSet* ds, const QString& fileName, const DataSetExportOptions& options = {},
                         QString* error = nullptr, QString* writtenPath = nullptr);
