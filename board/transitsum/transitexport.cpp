/*
 * Writes an open dataset to a workbook and shows it, with the checks for rows made before the user
 * is asked for a file name.
 */
#include "board/transitsum/transitexport.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datasetexport.h"

#include <QDesktopServices>
#include <QUrl>

namespace TransitExport {

bool exportDataSet(QWidget* parent, ClientDataSet& ds, const QString& keyField, const QString& filter, QString* written)
{
    if (!ds.Active() || ds.IsEmpty()) return false;
    // The key test must see the first row, wherever the cursor stood before.
    ds.First();
    if (ds.FieldByName(keyField)->IsNull()) return false;
    const QString file = SaveFileDialog(parent, QString(), filter, QString(), QStringLiteral("xls"));
    if (file.isEmpty()) return false;
    QString error, path;
    if (!ExportDataSetToXlsx(&ds, file, {}, &error, &path)) throw DataError(error);
    // Hands back the path the exporter reports, not the name chosen.
    if (written) *written = path;
    openWorkbook(path);
    return true;
}

void openWorkbook(const QString& path)
{
    if (MessageService::recording()) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace TransitExport
