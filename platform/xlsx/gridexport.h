#pragma once
// Grid export to a workbook: title and subtitle rows, column titles split at
// "|" into header rows and merged, one row per record, the footer row,
// text format on text columns, borders, fonts, fitted widths.
// The grid side (platform/ui) describes itself through ExportColumn and ExportRows.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

enum class ExportFieldKind {
    None,        // column without a field: title and footer only
    Text,        // string / memo: the sheet column has the text format "@"
    Number,      // written as a number with the display format
    Date,
    DateTime,
    Time,
    Other        // written as its display text
};
enum class ExportFooterKind { None, Text, Value };

struct ExportColumn {
    QString title;                 // levels split at "|"
    QString fieldName;
    ExportFieldKind kind = ExportFieldKind::Text;
    QString displayFormat;         // old display pattern ("#,0.00", "yyyy-mm-dd")
    bool valueIsDisplay = true;    // false: the grid shows a text of its own (then written as text)
    ExportFooterKind footer = ExportFooterKind::None;
    QString footerText;            // static footer text
    QVariant footerValue;          // computed footer value (sum, count, ...)
    QString footerFormat;          // display pattern of the footer value
    QStringList moreFooterTexts;   // the footer rows after the first, as shown
};

// The records, in dataset order, walked with a cursor.
class ExportRows {
public:
    virtual ~ExportRows() = default;
    virtual void first() = 0;
    virtual bool eof() const = 0;
    virtual void next() = 0;
    virtual QString displayText(int column) const = 0;   // 0-based grid column
    virtual QVariant value(int column) const = 0;
};

struct GridExportLayout {
    int titleLevels = 1;           // L
    int lastHeaderRow = 3;         // H = L + 2 (1-based sheet rows)
    int lastRow = 3;               // last written row (data or footer), 1-based
};

struct GridExportOptions {
    bool titleRows = true;         // false: the column titles start in row 1
    QString sheetName;             // empty: "Sheet1"
};

// Writes the workbook to path. False with the reason in *error.
bool WriteGridWorkbook(const QString& path, const std::vector<ExportColumn>& columns, int footerRowCount,
                       ExportRows& rows, const QString& title, const QString& subTitle,
                       QString* error, GridExportLayout* layout = nullptr,
                       const GridExportOptions& options = {});

// Title helpers over the column captions, in grid order.
// Spreadsheet column letters: "A".."Z", "AA".."IV"; "Error" below 1 or above 256.
QString ExcelColumnName(int n);
int TitleLevelCount(const QString& caption);               // 1 + number of "|"
int TitleLevels(const QStringList& captions);              // largest level count; 1 for none
// The run of neighbouring columns sharing the title part of `column` (1-based)
// at `level` (1..3): its key is the caption up to and including the level-th
// "|"; the run extends while a neighbour's caption contains the key.
void TitleMergeRange(const QStringList& captions, int column, int level, int& first, int& last);
