#pragma once
// The transit forms' dataset export: the save dialog with the forms' filter,
// the workbook written with the exporter's settings, then opened.
#include <QString>

class ClientDataSet;
class QWidget;

namespace TransitExport {

// Stops (false) when the dataset has no rows or its first row's key field is
// null, or when the save dialog is cancelled; a failed write throws DataError.
// *written gets the file written.
bool exportDataSet(QWidget* parent, ClientDataSet& ds, const QString& keyField, const QString& filter,
                   QString* written = nullptr);
// Opens a written workbook with the desktop's program (not while recording).
void openWorkbook(const QString& path);
}
