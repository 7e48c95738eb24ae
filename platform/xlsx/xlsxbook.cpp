/*
 * Wraps libxlsxwriter: a workbook object owns the sheets and a cache of formats, and the sheets
 * write cells through it. Styles are plain values that become library formats on first use.
 * Failures in cell writing don't stop the build; the first one is kept in the workbook and makes
 * Close() return false. Sheets also gather a width estimate per column while text is written,
 * which autoFitColumns applies at the end. Sheet and format pointers are valid until Close(). The
 * functions at the end translate file names and old display patterns for the workbook.
 */
#include "platform/xlsx/xlsxbook.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <algorithm>

// The cache key for format(). Each property that format() reads must appear here, or two different
// styles would share one format. An invalid colour gives an empty part, which keeps "not set"
// apart from black. The three font flags stand together, so bold alone gives 100.
QString XlsxStyle::key() const
{
    const QString edges = QStringLiteral("%1,%2,%3,%4,%5")
                              .arg(borderLeft).arg(borderRight).arg(borderTop).arg(borderBottom)
                              .arg(borderColor.isValid() ? borderColor.name() : QString());
    return QStringLiteral("%1|%2|%3%4%5|%6|%7|%8|%9|%10|%11|%12|")
        .arg(fontName)
        .arg(fontSize)
        .arg(bold).arg(italic).arg(underline)
        .arg(fontColor.isValid() ? fontColor.name() : QString())
        .arg(background.isValid() ? background.name() : QString())
        .arg(int(align))
        .arg(int(valign))
        .arg(wrap)
        .arg(border)
        .arg(numFormat) + edges;
}

// ---- workbook ------------------------------------------------------------

XlsxWorkbook::XlsxWorkbook(const QString& path) : path_(path)
{
    // libxlsxwriter creates the file when the workbook is closed, so a path that can't be written
    // shows up in Close() and not here.
    const QByteArray p = path.toUtf8();
    wb_ = workbook_new(p.constData());
    if (!wb_)
        error_ = QStringLiteral("Cannot create the workbook \"%1\".").arg(path);
}

XlsxWorkbook::~XlsxWorkbook()
{
    // Not closed by the caller: an abandoned build leaves no file behind.
    if (wb_) {
        // Closing is also how the library frees its memory. It writes the file in doing so, hence
        // the removal afterwards.
        workbook_close(wb_);
        wb_ = nullptr;
        QFile::remove(path_);
    }
}

// The workbook keeps ownership of the sheet. With an empty name the library numbers the sheet
// itself; a name it refuses, such as a duplicate, gives null and sets the error.
XlsxSheet* XlsxWorkbook::addSheet(const QString& name)
{
    if (!wb_)
        return nullptr;
    const QByteArray n = name.toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb_, name.isEmpty() ? nullptr : n.constData());
    if (!ws) {
        fail(QStringLiteral("Cannot add the sheet \"%1\".").arg(name));
        return nullptr;
    }
    sheets_.push_back(std::unique_ptr<XlsxSheet>(new XlsxSheet(this, ws)));
    return sheets_.back().get();
}

// Takes the library's result directly, success included, so callers can wrap a call in it. The
// first error is kept, because later ones are often its consequences.
void XlsxWorkbook::fail(int err, const char* what)
{
    if (err == LXW_NO_ERROR || !error_.isEmpty())
        return;
    error_ = QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                          QString::fromUtf8(lxw_strerror(lxw_error(err))));
}

void XlsxWorkbook::fail(const QString& message)
{
    if (error_.isEmpty())
        error_ = message;
}

static lxw_color_t xlsxColor(const QColor& c)
{
    // 0 reads as "automatic" to libxlsxwriter: black has its own value.
    const lxw_color_t rgb = lxw_color_t((c.red() << 16) | (c.green() << 8) | c.blue());
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;
}

// Returns one shared format per distinct style, so a large sheet doesn't create a format for each
// cell. The workbook owns the formats, and a returned one must not be changed, since other cells
// may use it.
lxw_format* XlsxWorkbook::format(const XlsxStyle& st)
{
    if (!wb_)
        return nullptr;
    const QString k = st.key();
    auto it = formats_.find(k);
    if (it != formats_.end())
        return it->second;
    lxw_format* f = workbook_add_format(wb_);
    if (!st.fontName.isEmpty())
        format_set_font_name(f, st.fontName.toUtf8().constData());
    if (st.fontSize > 0)
        format_set_font_size(f, st.fontSize);
    if (st.bold)
        format_set_bold(f);
    if (st.italic)
        format_set_italic(f);
    if (st.underline)
        format_set_underline(f, LXW_UNDERLINE_SINGLE);
    if (st.fontColor.isValid())
        format_set_font_color(f, xlsxColor(st.fontColor));
    if (st.background.isValid()) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, xlsxColor(st.background));
    }
    // Horizontal and vertical alignment go through the same library call. The constants tell them
    // apart, so the second switch doesn't undo the first.
    switch (st.align) {
    case XlsxAlign::Left: format_set_align(f, LXW_ALIGN_LEFT); break;
    case XlsxAlign::Center: format_set_align(f, LXW_ALIGN_CENTER); break;
    case XlsxAlign::Right: format_set_align(f, LXW_ALIGN_RIGHT); break;
    case XlsxAlign::Default: break;
    }
    switch (st.valign) {
    case XlsxVAlign::Top: format_set_align(f, LXW_ALIGN_VERTICAL_TOP); break;
    case XlsxVAlign::Center: format_set_align(f, LXW_ALIGN_VERTICAL_CENTER); break;
    case XlsxVAlign::Bottom: format_set_align(f, LXW_ALIGN_VERTICAL_BOTTOM); break;
    case XlsxVAlign::Default: break;
    }
    if (st.wrap)
        format_set_text_wrap(f);
    // Sets all four sides, so it must come before the single edges that override it. With border 1
    // and borderBottom 2, three sides are thin and the bottom is medium. An edge of 0 removes that
    // side, and a negative one leaves it as border set it.
    if (st.border)
        format_set_border(f, uint8_t(st.border));
    if (st.borderLeft >= 0)
        format_set_left(f, uint8_t(st.borderLeft));
    if (st.borderRight >= 0)
        format_set_right(f, uint8_t(st.borderRight));
    if (st.borderTop >= 0)
        format_set_top(f, uint8_t(st.borderTop));
    if (st.borderBottom >= 0)
        format_set_bottom(f, uint8_t(st.borderBottom));
    if (st.borderColor.isValid())
        format_set_border_color(f, xlsxColor(st.borderColor));
    if (!st.numFormat.isEmpty())
        format_set_num_format(f, st.numFormat.toUtf8().constData());
    formats_.emplace(k, f);
    return f;
}

// Resolves a style once for use on many cells, which saves building the key for each. Size and
// bold travel along because the width estimate needs them and can't read them back from the
// library's format.
XlsxCellFormat XlsxWorkbook::cellFormat(const XlsxStyle& st)
{
    return XlsxCellFormat{format(st), st.fontSize, st.bold};
}

// Writes the file and ends the use of the workbook. The result is also false when an earlier cell
// or column call failed, even if the file itself was written. A repeated call returns the same
// outcome without writing again.
bool XlsxWorkbook::Close()
{
    if (!wb_)
        return closed_ && error_.isEmpty();
    closed_ = true;
    const lxw_error err = workbook_close(wb_);
    // The library has freed the workbook even if closing failed. The null pointer keeps the
    // destructor from closing it again and from deleting the finished file.
    wb_ = nullptr;
    // The cached formats died with the workbook, and the sheets hold pointers into it.
    formats_.clear();
    sheets_.clear();
    if (err != LXW_NO_ERROR) {
        fail(int(err), "Cannot write the workbook");
        if (error_.isEmpty())
            error_ = QString::fromUtf8(lxw_strerror(err));
    }
    return error_.isEmpty();
}

// ---- sheet ---------------------------------------------------------------

void XlsxSheet::note(int col, const QString& text, double fontSize, bool bold)
{
    if (col < 0 || text.isEmpty())
        return;
    // The widest line; East Asian and other wide characters take about two columns.
    double longest = 0, w = 0;
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\n') {
            longest = std::max(longest, w);
            w = 0;
            continue;
        }
        // Characters in these ranges count double, so two Chinese characters count as 4. A
        // character stored as a surrogate pair also comes to 2, one for each half.
        w += (u >= 0x1100 && (u <= 0x115F || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
                              || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F)
                              || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6)))
            ? 2.0 : 1.0;
    }
    longest = std::max(longest, w);
    // Without a size in the style, 11 is assumed, the library's default font size.
    const double size = fontSize > 0 ? fontSize : 11.0;
    const double width = longest * size / 11.0 * (bold ? 1.1 : 1.0) + 1.0;
    // Grows on demand; columns without any text stay at 0.
    if (int(fit_.size()) <= col)
        fit_.resize(size_t(col) + 1, 0.0);
    fit_[size_t(col)] = std::max(fit_[size_t(col)], width);
}

void XlsxSheet::writeString(int row, int col, const QString& text, const XlsxCellFormat& f)
{
    const QByteArray t = text.toUtf8();
    const lxw_error e = worksheet_write_string(ws_, lxw_row_t(row), lxw_col_t(col), t.constData(), f.format);
    if (e != LXW_NO_ERROR)
        wb_->fail(e, "Cannot write a cell");
    note(col, text, f.fontSize, f.bold);
}

// Leaves the width estimate alone, unlike the overload that takes a style. A column filled through
// this call gets its width from its other texts or from the minimum.
void XlsxSheet::writeNumber(int row, int col, double value, const XlsxCellFormat& f)
{
    const lxw_error e = worksheet_write_number(ws_, lxw_row_t(row), lxw_col_t(col), value, f.format);
    if (e != LXW_NO_ERROR)
        wb_->fail(e, "Cannot write a cell");
}

// Gives an empty cell its borders and fill. The library ignores a blank cell that has no format.
void XlsxSheet::writeBlank(int row, int col, const XlsxCellFormat& f)
{
    const lxw_error e = worksheet_write_blank(ws_, lxw_row_t(row), lxw_col_t(col), f.format);
    if (e != LXW_NO_ERROR)
        wb_->fail(e, "Cannot write a cell");
}

void XlsxSheet::writeString(int row, int col, const QString& text, const XlsxStyle& st)
{
    const QByteArray t = text.toUtf8();
    wb_->fail(worksheet_write_string(ws_, lxw_row_t(row), lxw_col_t(col), t.constData(), wb_->format(st)),
              "Cannot write a cell");
    note(col, text, st.fontSize, st.bold);
}

void XlsxSheet::writeNumber(int row, int col, double value, const XlsxStyle& st)
{
    wb_->fail(worksheet_write_number(ws_, lxw_row_t(row), lxw_col_t(col), value, wb_->format(st)),
              "Cannot write a cell");
    // The estimate uses the plain number with up to 12 significant digits, not the formatted text:
    // 1234567.5 counts as 9 characters whatever the number format adds.
    note(col, QString::number(value, 'g', 12), st.fontSize, st.bold);
}

// The sheet stores a date as a serial number, so a style without a number format gets one here;
// otherwise the cell would show a bare number.
void XlsxSheet::writeDateTime(int row, int col, const QDateTime& value, const XlsxStyle& st)
{
    XlsxStyle s = st;
    if (s.numFormat.isEmpty())
        s.numFormat = QStringLiteral("yyyy-mm-dd");
    const QDate d = value.date();
    const QTime t = value.time();
    // Milliseconds become a fraction of the seconds: 5 s and 250 ms give 5.25.
    lxw_datetime dt = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
    wb_->fail(worksheet_write_datetime(ws_, lxw_row_t(row), lxw_col_t(col), &dt, wb_->format(s)),
              "Cannot write a cell");
    // The pattern stands in for the shown text: "yyyy-mm-dd" counts as 10 characters.
    note(col, s.numFormat, s.fontSize, s.bold);
}

void XlsxSheet::writeBlank(int row, int col, const XlsxStyle& st)
{
    wb_->fail(worksheet_write_blank(ws_, lxw_row_t(row), lxw_col_t(col), wb_->format(st)), "Cannot write a cell");
}

// Picks the cell type from the variant's type. A null becomes a formatted blank, so that a
// bordered table has no holes. Booleans are written as 1 or 0, and a date without a time as
// midnight. Types not listed, a QTime among them, are written as text.
void XlsxSheet::writeValue(int row, int col, const QVariant& v, const XlsxStyle& st)
{
    if (v.isNull() || !v.isValid()) {
        writeBlank(row, col, st);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        writeNumber(row, col, v.toDouble(), st);
        return;
    case QMetaType::Bool:
        writeNumber(row, col, v.toBool() ? 1 : 0, st);
        return;
    case QMetaType::QDate:
        writeDateTime(row, col, QDateTime(v.toDate(), QTime(0, 0)), st);
        return;
    case QMetaType::QDateTime:
        writeDateTime(row, col, v.toDateTime(), st);
        return;
    default:
        writeString(row, col, v.toString(), st);
    }
}

void XlsxSheet::mergeRange(int firstRow, int firstCol, int lastRow, int lastCol, const QString& text,
                           const XlsxStyle& st)
{
    // The library refuses to merge a single cell, so this case is written as an ordinary cell.
    if (firstRow == lastRow && firstCol == lastCol) {
        if (text.isEmpty())
            writeBlank(firstRow, firstCol, st);
        else
            writeString(firstRow, firstCol, text, st);
        return;
    }
    const QByteArray t = text.toUtf8();
    wb_->fail(worksheet_merge_range(ws_, lxw_row_t(firstRow), lxw_col_t(firstCol), lxw_row_t(lastRow),
                                    lxw_col_t(lastCol), t.constData(), wb_->format(st)),
              "Cannot merge cells");
    // Text merged across several columns has their joint width, so it must not widen the first
    // one. A merge within one column counts as usual.
    if (firstCol == lastCol)
        note(firstCol, text, st.fontSize, st.bold);
}

void XlsxSheet::setColumn(int firstCol, int lastCol, double width, const XlsxStyle* st, bool hidden)
{
    lxw_row_col_options opt = {};
    opt.hidden = hidden ? 1 : 0;
    lxw_format* f = st ? wb_->format(*st) : nullptr;
    // Remembered because autoFitColumns sets the column again, and that call replaces format and
    // hidden state along with the width.
    for (int c = firstCol; c <= lastCol; ++c)
        columns_[c] = ColumnSetting{f, hidden};
    wb_->fail(worksheet_set_column_opt(ws_, lxw_col_t(firstCol), lxw_col_t(lastCol), width, f, &opt),
              "Cannot set a column");
}

void XlsxSheet::setRowHeight(int row, double height)
{
    // The height is in points.
    wb_->fail(worksheet_set_row(ws_, lxw_row_t(row), height, nullptr), "Cannot set a row");
}

void XlsxSheet::setLandscape(bool on)
{
    if (on)
        worksheet_set_landscape(ws_);
    else
        worksheet_set_portrait(ws_);
}

// The text may hold the sheet's control codes, such as &P for the page number; a literal ampersand
// is written as &&. The library refuses more than 255 characters, which is recorded as an error.
void XlsxSheet::setFooter(const QString& text)
{
    wb_->fail(worksheet_set_footer(ws_, text.toUtf8().constData()), "Cannot set the page footer");
}

void XlsxSheet::setHeader(const QString& text)
{
    wb_->fail(worksheet_set_header(ws_, text.toUtf8().constData()), "Cannot set the page header");
}

// Names the first cell that scrolls, 0-based: row 1 and column 0 keep the top row in place.
void XlsxSheet::freezePanes(int row, int col)
{
    worksheet_freeze_panes(ws_, lxw_row_t(row), lxw_col_t(col));
}

// Call it after the cells are written and before Close(). A column without text gets minWidth,
// which must not exceed maxWidth: with limits 8 and 60, an estimate of 6.5 becomes 8 and one of 75
// becomes 60.
void XlsxSheet::autoFitColumns(int firstCol, int lastCol, double minWidth, double maxWidth)
{
    for (int c = firstCol; c <= lastCol; ++c) {
        const double w = c < int(fit_.size()) ? fit_[size_t(c)] : 0.0;
        const auto it = columns_.find(c);
        lxw_row_col_options opt = {};
        opt.hidden = it != columns_.end() && it->second.hidden ? 1 : 0;
        wb_->fail(worksheet_set_column_opt(ws_, lxw_col_t(c), lxw_col_t(c), std::clamp(w, minWidth, maxWidth),
                                           it != columns_.end() ? it->second.format : nullptr, &opt),
                  "Cannot set a column");
    }
}

// ---- display patterns ----------------------------------------------------

QString XlsxFileName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        return fileName + QLatin1Char('x');
    if (suffix.isEmpty())
        return fileName + QStringLiteral(".xlsx");
    return fileName;
}

QString XlsxNumberFormat(const QString& pattern)
{
    QString out;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // The closing quote must be of the same kind as the opening one. Without it, the rest
            // of the pattern is taken as literal.
            const int end = pattern.indexOf(c, i + 1);
            const QString lit = pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
            if (!lit.isEmpty())
                out += QLatin1Char('"') + lit + QLatin1Char('"');
            else
                out += QStringLiteral("\"\"");
            i = end < 0 ? pattern.size() : end;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',')
                   || c == QLatin1Char(';') || c == QLatin1Char('-') || c == QLatin1Char('+')
                   || c == QLatin1Char(' ') || c == QLatin1Char('(') || c == QLatin1Char(')')
                   || c == QLatin1Char(':') || c == QLatin1Char('/') || c == QLatin1Char('$')) {
            // The semicolon is kept, so separate sections for positive and negative numbers carry
            // over.
            out += c;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < pattern.size()
                   && (pattern.at(i + 1) == QLatin1Char('+') || pattern.at(i + 1) == QLatin1Char('-'))) {
            out += c;
        } else {
            // '%' and letters are plain text in the old patterns (no scaling).
            out += QLatin1Char('\\') + c;
        }
    }
    return out;
}

// Translates a date pattern run by run: "yyyy-mm-dd hh:nn:ss.zzz" becomes "yyyy-mm-dd
// hh:mm:ss.000". The loop header has no step, so each branch must move i forward itself.
QString XlsxDateFormat(const QString& pattern)
{
    QString out;
    // Matching ignores case through this copy. Literals and escaped characters are taken from the
    // original pattern, so their case survives.
    const QString low = pattern.toLower();
    for (int i = 0; i < pattern.size();) {
        const QChar c = low.at(i);
        // Counts how often ch repeats from position i on.
        auto run = [&](QChar ch) {
            int n = 0;
            while (i + n < low.size() && low.at(i + n) == ch)
                ++n;
            return n;
        };
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = pattern.indexOf(pattern.at(i), i + 1);
            const QString lit = pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
            out += QLatin1Char('"') + lit + QLatin1Char('"');
            i = end < 0 ? pattern.size() : end + 1;
        } else if (low.mid(i, 5) == QLatin1String("am/pm")) {
            out += QStringLiteral("AM/PM");
            i += 5;
        } else if (low.mid(i, 3) == QLatin1String("a/p")) {
            out += QStringLiteral("A/P");
            i += 3;
        } else if (c == QLatin1Char('y') || c == QLatin1Char('m') || c == QLatin1Char('d')
                   || c == QLatin1Char('h') || c == QLatin1Char('s')) {
            const int n = run(c);
            out += QString(n, c);
            i += n;
        } else if (c == QLatin1Char('n')) {
            const int n = run(c);
            out += n >= 2 ? QStringLiteral("mm") : QStringLiteral("m");
            i += n;
        } else if (c == QLatin1Char('z')) {
            const int n = run(c);
            out += QString(n >= 3 ? 3 : 1, QLatin1Char('0'));
            i += n;
        } else if (c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char(':') || c == QLatin1Char(' ')
                   || c == QLatin1Char('.') || c == QLatin1Char(',')) {
            out += c;
            ++i;
        } else {
            // Any other character is shown as it stands, so the T in "yyyy-mm-ddThh" becomes \T.
            out += QLatin1Char('\\') + pattern.at(i);
            ++i;
        }
    }
    return out;
}
