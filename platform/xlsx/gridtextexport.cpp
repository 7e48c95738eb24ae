/*
 * Builds a grid's titles, records and footer as one string in a text format and saves it, and runs
 * the dialog that chooses between this route and the workbook. Titles, records and footer all pass
 * through the same row formatter, and HTML and RTF then get a document frame around the rows. The
 * idx list joins two numberings: records are read by export position, footers by grid column. The
 * target file is opened after the whole text has been built.
 */
#include "platform/xlsx/gridtextexport.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"
#include "platform/xlsx/xlsxbook.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace {

// A cell holding a comma, a quote or a line feed is put in quotes and its own quotes are doubled,
// so 5" pipe becomes "5"" pipe". Other cells go out unchanged.
QString csvCell(const QString& s)
{
    if (!s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')))
        return s;
    QString q = s;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Tab and line feed separate cells and rows in this format. Inside a cell each becomes a blank, or
// one value would spread over several columns or lines.
QString textCell(QString s)
{
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

QString rtfCell(const QString& s)
{
    QString out;
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\line ");
        else if (u < 128)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(short(u));
    }
    return out;
}

// One row of cells in the format.
QString rowText(GridTextFormat f, const QStringList& cells, bool head, const std::vector<int>& rtfEdges)
{
    QStringList out;
    switch (f) {
    case GridTextFormat::Csv:
        for (const QString& c : cells) out << csvCell(c);
        return out.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    case GridTextFormat::Text:
        for (const QString& c : cells) out << textCell(c);
        return out.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    case GridTextFormat::Html: {
        const QString tag = head ? QStringLiteral("th") : QStringLiteral("td");
        QString r = QStringLiteral("<tr>");
        for (const QString& c : cells)
            r += QStringLiteral("<%1>%2</%1>").arg(tag, c.toHtmlEscaped());
        return r + QStringLiteral("</tr>\n");
    }
    // A row defines its cells before their contents, one \cellx per cell, so rtfEdges must have as
    // many entries as cells.
    case GridTextFormat::Rtf: {
        QString r = QStringLiteral("\\trowd\\trgaph60");
        for (int e : rtfEdges) r += QStringLiteral("\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx%1").arg(e);
        r += QLatin1Char(' ');
        for (const QString& c : cells)
            r += (head ? QStringLiteral("\\intbl\\b ") + rtfCell(c) + QStringLiteral("\\b0\\cell ")
                       : QStringLiteral("\\intbl ") + rtfCell(c) + QStringLiteral("\\cell "));
        return r + QStringLiteral("\\row\n");
    }
    }
    return QString();
}

} // namespace

bool SaveDataGridToText(DataGrid* grid, const QString& fileName, GridTextFormat format, QString* error)
{
    if (!grid || !grid->dataSet() || !grid->dataSet()->Active()) {
        if (error) *error = QStringLiteral("Cannot perform this operation on a closed dataset");
        return false;
    }
    grid->dataSet()->CheckBrowseMode();
    std::vector<int> idx;
    const std::vector<ExportColumn> cols = DataGridExportColumns(grid, true, &idx);
    DataGridExportRows rows(grid, idx);
    std::vector<int> edges;
    // Right cell edges in twips, measured from the row's start: 1400, 2800 and 4200 for three
    // columns.
    for (size_t i = 0; i < cols.size(); ++i) edges.push_back(int(i + 1) * 1400);

    QString body;
    QStringList titles;
    // "Price|Net" becomes "Price Net". simplified() also folds line breaks and repeated blanks.
    for (const ExportColumn& c : cols) titles << c.title.split(QLatin1Char('|')).join(QLatin1Char(' ')).simplified();
    body += rowText(format, titles, true, edges);
    for (rows.first(); !rows.eof(); rows.next()) {
        QStringList cells;
        for (size_t i = 0; i < cols.size(); ++i) cells << rows.displayText(int(i));
        body += rowText(format, cells, false, edges);
    }
    if (grid->showFooter()) {
        QStringList cells;
        for (int i : idx) cells << grid->footerText(i, 0);
        body += rowText(format, cells, false, edges);
    }

    QString text;
    switch (format) {
    case GridTextFormat::Html:
        text = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n<table border=\"1\">\n") + body
            + QStringLiteral("</table>\n</body></html>\n");
        break;
    case GridTextFormat::Rtf:
        text = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs16\n") + body + QStringLiteral("}\n");
        break;
    default:
        text = body;
        break;
    }
    // QSaveFile writes to a temporary file and replaces the target in commit(), which also reports
    // an earlier write error. After a failure an existing file keeps its old content.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    file.write(text.toUtf8());
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

QString ExportDataGridFiveFormats(QWidget* parent, DataGrid* grid)
{
    // In the order of the dialog's filters, which count from 1.
    static const char* const kExt[] = {"xls", "csv", "htm", "rtf", "txt"};
    int filter = 1;
    QString name = SaveFileDialogFiltered(parent, QString(), QStringLiteral("*.xls|*.xls|*.csv|*.csv|*.htm|*.htm|*.rtf|*.rtf|*.txt|*.txt"),
                                          QStringLiteral(" "), filter);
    if (name.isEmpty()) return QString();
    if (filter < 1 || filter > 5) filter = 1;
    const QString ext = QString::fromLatin1(kExt[filter - 1]);
    // With the csv filter, "report" becomes "report.csv" and "report.xls" becomes
    // "report.xls.csv".
    if (name.right(3).toUpper() != ext.toUpper()) name += QLatin1Char('.') + ext;
    // The overwrite question must look at the final workbook name: "a.xls" is checked as "a.xlsx".
    const QString path = filter == 1 ? XlsxFileName(name) : name;
    if (QFileInfo::exists(path)
        && MessageBox(QStringLiteral("File existed, overwrite it?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return QString();
    bool ok = false;
    {
        WaitCursor wait;
        QString error;
        static const GridTextFormat kText[] = {GridTextFormat::Csv, GridTextFormat::Html, GridTextFormat::Rtf, GridTextFormat::Text};
        // kText has no workbook entry, so filters 2 to 5 map to indexes 0 to 3. Its order must
        // match kExt from "csv" on.
        ok = filter == 1 ? SaveDataGridToXlsx(grid, name, &error) : SaveDataGridToText(grid, path, kText[filter - 2], &error);
    }
    if (!ok) {
        ShowMessage(QStringLiteral("NO"));
        return QString();
    }
    return path;
}
