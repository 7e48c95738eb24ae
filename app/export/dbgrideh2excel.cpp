/*
 * Writes the rows of a grid to a new workbook in the temporary folder and opens it. The file name,
 * columns and row reader are prepared first, then WriteGridWorkbook does the writing, and its
 * failures and thrown errors meet in one message box at the end. The opener and the last path live
 * in function-local statics shared by all exports.
 */
#include "app/export/dbgrideh2excel.h"

#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"
#include "platform/xlsx/gridexport.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace {

ExportFileOpener& gridExportOpener()
{
    static ExportFileOpener o;
    return o;
}

QString& gridExportLastPath()
{
    static QString p;
    return p;
}

// Each run of whitespace or characters barred from file names becomes one underscore, so "A/B : C"
// gives "A_B_C". "export" stands in only for a blank title.
QString gridExportFileName(const QString& title)
{
    QString base = title.trimmed();
    base.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\s]+")), QStringLiteral("_"));
    if (base.isEmpty())
        base = QStringLiteral("export");
    // The two-argument arg fills both places in one pass, so a "%2" inside the title stays as it
    // is. The milliseconds keep quick successive exports of one title apart.
    return QStringLiteral("%1_%2.xlsx").arg(base.left(60),
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")));
}

} // namespace

int GridTitleLevels(DataGrid* Grid)
{
    return TitleLevels(DataGridTitles(Grid));
}

void TitleMergeRange(DataGrid* Grid, int Column, int Level, int& First, int& Last)
{
    TitleMergeRange(DataGridTitles(Grid), Column, Level, First, Last);
}

void setExportFileOpener(ExportFileOpener opener)
{
    gridExportOpener() = std::move(opener);
}

QString LastExportedWorkbook()
{
    return gridExportLastPath();
}

bool ExportDBGridEhToExcel(DataGrid* Grid, const QString& Title, const QString& SubTitle)
{
    QString error;
    bool ok = false;
    try {
        // A null grid gives a null dataset here, so the grid is tested first to report the right
        // error.
        ClientDataSet* ds = Grid ? Grid->dataSet() : nullptr;
        if (!Grid)
            throw DataError(QStringLiteral("No grid to export."));
        if (!ds || !ds->Active())
            throw DataError(QStringLiteral("Cannot perform this operation on a closed dataset"));
        ds->CheckBrowseMode();

        std::vector<int> idx;
        // idx is filled together with cols and handed to the row reader, so the cells follow the
        // same columns as the titles.
        const std::vector<ExportColumn> cols = DataGridExportColumns(Grid, false, &idx);
        const QString dir = SiteSettings::instance().tempDir();
        QDir().mkpath(dir);
        const QString path = QDir(dir).filePath(gridExportFileName(Title));
        DataGridExportRows rows(Grid, idx);
        ok = WriteGridWorkbook(path, cols, Grid->showFooter() ? Grid->footerRowCount() : 0, rows, Title, SubTitle, &error);
        // Moves to the first record whether or not the write succeeded; an exception skips it.
        ds->First();
        if (ok) {
            // Stored before opening, so the path is known whatever the opener returns. An
            // installed opener is used even while messages are recorded.
            gridExportLastPath() = path;
            if (gridExportOpener())
                return gridExportOpener()(path);
            if (MessageService::recording())
                return true;
            return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        }
    } catch (const DataError& e) {
        error = e.text;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    MessageBox(error + QStringLiteral("\n") + QStringLiteral("数据导出异常，操作取消！"), QStringLiteral("提示"), MB_OK);
    return false;
}
