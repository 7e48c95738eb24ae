#pragma once
// A small workbook writer on libxlsxwriter: sheets, cells with styles, merges,
// column widths fitted to what was written. Rows and columns count from 0.
// The first error of any call is kept; Close() reports it.

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

enum class XlsxAlign { Default, Left, Center, Right };
enum class XlsxVAlign { Default, Top, Center, Bottom };

struct XlsxStyle {
    QString fontName;             // empty: the workbook default
    double fontSize = 0;          // 0: default (11)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor fontColor;             // invalid: automatic
    QColor background;            // invalid: none
    XlsxAlign align = XlsxAlign::Default;
    XlsxVAlign valign = XlsxVAlign::Default;
    bool wrap = false;
    int border = 0;               // 0 none, 1 thin, 2 medium, 5 thick (libxlsxwriter numbers)
    // One edge apart from `border` (-1: as `border`), and the edges' colour
    // (invalid: automatic).
    int borderLeft = -1, borderRight = -1, borderTop = -1, borderBottom = -1;
    QColor borderColor;
    QString numFormat;            // Excel number format, "@" for text
    QString key() const;
};

class XlsxWorkbook;

// A style resolved once for many cells (hot loops).
struct XlsxCellFormat {
    lxw_format* format = nullptr;
    double fontSize = 0;
    bool bold = false;
};

class XlsxSheet {
public:
    void writeString(int row, int col, const QString& text, const XlsxCellFormat& f);
    void writeNumber(int row, int col, double value, const XlsxCellFormat& f);
    void writeBlank(int row, int col, const XlsxCellFormat& f);
    // Counts a displayed text towards the fitted width of its column.
    void fitText(int col, const QString& text, const XlsxCellFormat& f) { note(col, text, f.fontSize, f.bold); }
    void writeString(int row, int col, const QString& text, const XlsxStyle& st = {});
    void writeNumber(int row, int col, double value, const XlsxStyle& st = {});
    // Date and time as a spreadsheet serial value with the style's number format
    // (default "yyyy-mm-dd").
    void writeDateTime(int row, int col, const QDateTime& value, const XlsxStyle& st = {});
    void writeBlank(int row, int col, const XlsxStyle& st);
    // Numbers, dates and texts by their type; null writes a blank when styled.
    void writeValue(int row, int col, const QVariant& value, const XlsxStyle& st = {});
    // Merges first..last (a single cell is written, not merged) with text in the first cell.
    void mergeRange(int firstRow, int firstCol, int lastRow, int lastCol,
                    const QString& text, const XlsxStyle& st = {});
    void setColumn(int firstCol, int lastCol, double width, const XlsxStyle* st = nullptr, bool hidden = false);
    void setRowHeight(int row, double height);
    void setLandscape(bool on = true);
    void setFooter(const QString& text);        // "&P of &N" codes of the spreadsheet
    void setHeader(const QString& text);
    void freezePanes(int row, int col);
    // Widths of firstCol..lastCol fitted to the texts written into them (merged
    // ranges across columns do not count), between minWidth and maxWidth.
    void autoFitColumns(int firstCol, int lastCol, double minWidth = 2.0, double maxWidth = 100.0);

    lxw_worksheet* raw() const { return ws_; }

private:
    friend class XlsxWorkbook;
    XlsxSheet(XlsxWorkbook* wb, lxw_worksheet* ws) : wb_(wb), ws_(ws) {}
    void note(int col, const QString& text, double fontSize, bool bold);
    XlsxWorkbook* wb_;
    lxw_worksheet* ws_;
    std::vector<double> fit_;                 // widest text per column, in character units
    struct ColumnSetting { lxw_format* format = nullptr; bool hidden = false; };
    std::map<int, ColumnSetting> columns_;     // kept when widths are fitted later
};

class XlsxWorkbook {
public:
    explicit XlsxWorkbook(const QString& path);
    ~XlsxWorkbook();                            // without Close(): nothing is written
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    bool isOpen() const { return wb_ != nullptr; }
    XlsxSheet* addSheet(const QString& name = QString());
    XlsxSheet* sheet(int i) const { return i >= 0 && i < int(sheets_.size()) ? sheets_[size_t(i)].get() : nullptr; }

    // Writes the file. False with the first error of the whole build.
    bool Close();
    QString errorString() const { return error_; }

    lxw_format* format(const XlsxStyle& st);    // cached per style
    XlsxCellFormat cellFormat(const XlsxStyle& st);
    void fail(int lxwError, const char* what);
    void fail(const QString& message);

private:
    QString path_;
    lxw_workbook* wb_ = nullptr;
    std::vector<std::unique_ptr<XlsxSheet>> sheets_;
    bool closed_ = false;
    std::map<QString, lxw_format*> formats_;
    QString error_;
};

// The file an export writes: an ".xls" name as ".xlsx", a name without a
// suffix with ".xlsx" added.
QString XlsxFileName(const QString& fileName);

// Display patterns of the old platform ("#,0.00;-#,0.00", "yyyy-mm-dd hh:nn")
// in the spreadsheet's number-format syntax.
QString XlsxNumberFormat(const QString& displayPattern);
QString XlsxDateFormat(const QString& displayPattern);
