/*
 * Writes column descriptions and a row source to a workbook sheet: optional title rows, a header
 * block of one or more levels, the data rows and the footer rows. Captions split at "|" into
 * levels, and neighbouring columns with the same upper levels share a merged cell. Each column's
 * way of writing is decided before the rows are read. Values go in as numbers where they convert
 * and as the shown text otherwise. Widths are collected through fitText on the way and applied
 * once, just before the workbook is closed.
 */
#include "platform/xlsx/gridexport.h"

#include "platform/xlsx/xlsxbook.h"
#include "platform/format/formatting.h"

#include <QDate>
#include <QDateTime>

#include <functional>

// Columns count from 1 and end at 256, "IV". The letters have no zero, hence n - 1 in the
// division: 52 gives q = 1 and a rest of 26, "AZ", and 27 gives q = 1 and a rest of 1, "AA".
QString ExcelColumnName(int n)
{
    if (n < 1 || n > 256)
        return QStringLiteral("Error");
    if (n <= 26)
        return QString(QChar('A' + n - 1));
    const int q = (n - 1) / 26;
    return ExcelColumnName(q) + QChar('A' + (n - 26 * q) - 1);
}

int TitleLevelCount(const QString& caption)
{
    // Bars separate levels, so "A|B" has 2, and an empty caption still has 1.
    return 1 + int(caption.count(QLatin1Char('|')));
}

int TitleLevels(const QStringList& captions)
{
    // Starting at 1 gives an empty list one level as well.
    int l = 1;
    for (const QString& c : captions)
        l = std::max(l, TitleLevelCount(c));
    return l;
}

// Finds the run of neighbouring columns, counted from 1, that share a header cell at the given
// level. For "Size|W", "Size|H", "Name" at level 1, columns 1 and 2 both yield 1 to 2.
void TitleMergeRange(const QStringList& captions, int column, int level, int& first, int& last)
{
    // Set before the checks, so each early return leaves a range of just this column.
    first = column;
    last = column;
    if (column < 1 || column > captions.size() || level < 1)
        return;
    const QString t = captions.at(column - 1);
    int pos = -1;
    // Ends with pos on the bar that closes the wanted level. A caption with fewer bars has no
    // group there and keeps its single column.
    for (int k = 0; k < level; ++k) {
        pos = t.indexOf(QLatin1Char('|'), pos + 1);
        if (pos < 0)
            return;
    }
    // The key runs from the start of the caption and includes the bar, so a level 2 group also
    // needs the same level 1 text: "A|X|" does not join "B|X|".
    const QString key = t.left(pos + 1);
    // first counts from 1 and the list from 0, so first - 2 is the column to the left and, below,
    // last is the one to the right.
    while (first > 1 && captions.at(first - 2).contains(key))
        --first;
    while (last < captions.size() && captions.at(last).contains(key))
        ++last;
}

namespace {

// Cells of the header block already written or covered by a merge.
class GridExportHeaderCells {
public:
    GridExportHeaderCells(int firstRow, int lastRow, int cols)
        : r0_(firstRow), rows_(lastRow - firstRow + 1), cols_(cols), used_(size_t(rows_) * size_t(cols), false) {}
    // Both corners are inclusive, as they are in take.
    bool free(int r1, int c1, int r2, int c2) const
    {
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                if (used_[idx(r, c)])
                    return false;
        return true;
    }
    void take(int r1, int c1, int r2, int c2)
    {
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                used_[idx(r, c)] = true;
    }
    bool used(int r, int c) const { return used_[idx(r, c)]; }
private:
    // Takes sheet rows and columns counted from 1. With the header starting at row 3 and 4
    // columns, cell (4, 2) is at 1 * 4 + 1 = 5.
    size_t idx(int r, int c) const { return size_t(r - r0_) * size_t(cols_) + size_t(c - 1); }
    int r0_, rows_, cols_;
    std::vector<bool> used_;
};

} // namespace

bool WriteGridWorkbook(const QString& path, const std::vector<ExportColumn>& columns, int footerRowCount,
                       ExportRows& rows, const QString& title, const QString& subTitle, QString* error,
                       GridExportLayout* layout, const GridExportOptions& options)
{
    auto failWith = [&](const QString& m) {
        if (error)
            *error = m;
        return false;
    };
    const int C = int(columns.size());
    if (C == 0)
        return failWith(QStringLiteral("The grid has no columns."));

    QStringList captions;
    for (const ExportColumn& c : columns)
        captions << c.title;
    // The deepest caption sets the height of the whole header. With title rows and two levels the
    // header covers rows 3 and 4, without them rows 1 and 2.
    const int L = TitleLevels(captions);
    const int R0 = options.titleRows ? 3 : 1;   // first header row
    const int H = R0 + L - 1;

    XlsxWorkbook wb(path);
    if (!wb.isOpen())
        return failWith(wb.errorString());
    XlsxSheet* ws = wb.addSheet(options.sheetName);
    if (!ws)
        return failWith(wb.errorString());

    // Styles (sheet rows and columns are 0-based below; r and i are 1-based).
    XlsxStyle titleSt;
    titleSt.fontSize = 14;
    titleSt.bold = true;
    titleSt.align = XlsxAlign::Center;
    titleSt.valign = XlsxVAlign::Center;
    XlsxStyle subSt = titleSt;
    subSt.fontSize = 10;
    // Copied from the subtitle style, so headings inherit its bold, centring and size and add only
    // the border.
    XlsxStyle headSt = subSt;
    headSt.border = 1;
    const XlsxCellFormat headF = wb.cellFormat(headSt);

    std::vector<XlsxCellFormat> dataF(static_cast<size_t>(C)), footF(static_cast<size_t>(C));
    std::vector<XlsxCellFormat> footValF(static_cast<size_t>(C));
    for (int i = 0; i < C; ++i) {
        const ExportColumn& col = columns[size_t(i)];
        XlsxStyle d;
        d.fontSize = 10;
        d.border = 1;
        switch (col.kind) {
        // The text format keeps entries such as "007" as text when a user edits the cell later.
        case ExportFieldKind::Text:
            d.numFormat = QStringLiteral("@");
            break;
        case ExportFieldKind::Number:
            // A number without a display format, or one shown through a text of its own, keeps the
            // general format.
            if (col.valueIsDisplay && !col.displayFormat.isEmpty())
                d.numFormat = XlsxNumberFormat(col.displayFormat);
            break;
        case ExportFieldKind::Date:
            d.numFormat = XlsxDateFormat(col.displayFormat.isEmpty() ? QStringLiteral("yyyy-mm-dd") : col.displayFormat);
            break;
        case ExportFieldKind::DateTime:
            d.numFormat = XlsxDateFormat(col.displayFormat.isEmpty() ? QStringLiteral("yyyy-mm-dd hh:nn:ss")
                                                                      : col.displayFormat);
            break;
        case ExportFieldKind::Time:
            d.numFormat = XlsxDateFormat(col.displayFormat.isEmpty() ? QStringLiteral("hh:nn:ss") : col.displayFormat);
            break;
        default:
            break;
        }
        // Such a column is written as shown text, so a date or number format would have nothing to
        // act on. Text columns keep theirs.
        if (!col.valueIsDisplay && col.kind != ExportFieldKind::Text)
            d.numFormat.clear();
        dataF[size_t(i)] = wb.cellFormat(d);
        XlsxStyle f;
        f.fontSize = 10;
        if (col.kind == ExportFieldKind::Text)
            f.numFormat = QStringLiteral("@");
        // Taken before the footer's number format is added: footF serves footers written as text,
        // footValF those written as numbers.
        footF[size_t(i)] = wb.cellFormat(f);
        if (col.kind != ExportFieldKind::Text && !col.footerFormat.isEmpty())
            f.numFormat = XlsxNumberFormat(col.footerFormat);
        footValF[size_t(i)] = wb.cellFormat(f);
        // Formats the whole sheet column, so cells that get no format of their own are text cells
        // too.
        if (col.kind == ExportFieldKind::Text) {
            XlsxStyle textCol;
            textCol.numFormat = QStringLiteral("@");
            ws->setColumn(i, i, 8.43, &textCol);
        }
    }

    // Rows 1 and 2.
    const QString sub = subTitle.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : subTitle;
    // The date or subtitle goes under the title only here. Without title rows neither is written
    // and the header begins in row 1.
    if (options.titleRows) {
        ws->mergeRange(0, 0, 0, C - 1, title, titleSt);
        ws->mergeRange(1, 0, 1, C - 1, sub, subSt);
    }

    // Header rows R0..H.
    GridExportHeaderCells cells(R0, H, C);
    // Header code counts from 1 and the sheet from 0, so the shift is made here and in merge,
    // nowhere else in the header block. A cell already taken is left as it is.
    auto put = [&](int r, int i, const QString& text) {
        if (cells.used(r, i))
            return;
        ws->writeString(r - 1, i - 1, text, headF);
        cells.take(r, i, r, i);
    };
    auto merge = [&](int r1, int c1, int r2, int c2, const QString& text) {
        if (!cells.free(r1, c1, r2, c2)) {
            // Overlapping runs of odd captions: keep the first, write into a free cell only.
            if (!cells.used(r1, c1) && !text.isNull())
                put(r1, c1, text);
            return;
        }
        // Marked as taken afterwards, so that later columns and the blank filling pass do not
        // write into the merged area.
        ws->mergeRange(r1 - 1, c1 - 1, r2 - 1, c2 - 1, text, headSt);
        cells.take(r1, c1, r2, c2);
    };
    // Writes `text` at (r, i) and merges it down to H when deeper levels exist.
    auto leaf = [&](int r, int i, const QString& text, bool mergeDown) {
        // On the last header row there is nothing below to merge with, so a plain cell is written.
        if (mergeDown && r < H)
            merge(r, i, H, i, text);
        else
            put(r, i, text);
    };
    // Each caption is taken apart from the top level down. For "Size|W", "Size|H", "Name" from row
    // 1, "Size" is merged over columns 1 and 2, "W" and "H" go in row 2, and "Name" is merged over
    // rows 1 and 2 of column 3.
    for (int i = 1; i <= C; ++i) {
        const QString t = captions.at(i - 1);
        int first = 0, last = 0;
        const int p1 = t.indexOf(QLatin1Char('|'));
        if (p1 < 0) {
            leaf(R0, i, t, L > 1);
            continue;
        }
        TitleMergeRange(captions, i, 1, first, last);
        // Only the leftmost column of a group writes the shared cell. The others find it covered
        // and go on with their lower levels.
        if (i == first)
            merge(R0, first, R0, last, t.left(p1));
        const QString r1 = t.mid(p1 + 1);
        const int p2 = r1.indexOf(QLatin1Char('|'));
        if (p2 < 0) {
            leaf(R0 + 1, i, r1, L > 2);
            continue;
        }
        // Passes the full captions, not the remainder, because the group key has to include the
        // level above.
        TitleMergeRange(captions, i, 2, first, last);
        if (i == first)
            merge(R0 + 1, first, R0 + 1, last, r1.left(p2));
        const QString r2 = r1.mid(p2 + 1);
        const int p3 = r2.indexOf(QLatin1Char('|'));
        // L is at least 3 here, so the flag is true and the row test in leaf decides: with three
        // levels this is a plain cell, with four it is merged down one row.
        if (p3 < 0) {
            leaf(R0 + 2, i, r2, L > 2);
            continue;
        }
        TitleMergeRange(captions, i, 3, first, last);
        if (i == first)
            merge(R0 + 2, first, R0 + 2, last, r2.left(p3));
        // Text after the third bar is not split further: "A|B|C|D|E" puts "D|E" in this row.
        put(R0 + 3, i, r2.mid(p3 + 1));
    }
    // Cells that no caption reached still get the header format, so the border of the block has no
    // holes.
    for (int r = R0; r <= H; ++r)
        for (int i = 1; i <= C; ++i)
            if (!cells.used(r, i))
                ws->writeBlank(r - 1, i - 1, headF);
    // Header texts count for the fitted widths except merges across columns.
    for (int i = 1; i <= C; ++i) {
        const QStringList parts = captions.at(i - 1).split(QLatin1Char('|'));
        ws->fitText(i - 1, parts.last(), headF);
    }

    // Data rows. Numbers and dates shown by their display format are written
    // as values from the record; their fitted width comes from the widest
    // values, formatted once at the end.
    int r = H;
    // The source may have been read before, so it is rewound here and again after the loop.
    rows.first();
    // One per column. The widest number is taken to be the largest or the smallest, since a
    // negative one can be longer, so two values are formatted at the end instead of one for each
    // row.
    struct ValueFit {
        bool any = false;
        double lo = 0, hi = 0;        // numbers: smallest and largest
        QVariant sample;              // dates and times: one sample
    };
    std::vector<ValueFit> fits(static_cast<size_t>(C));
    // How each column writes its cells, decided once.
    enum class How { Serial, Text, Number, Date, Time };
    std::vector<How> how(static_cast<size_t>(C));
    for (int i = 0; i < C; ++i) {
        const ExportColumn& col = columns[size_t(i)];
        // The order of the tests matters: a column without a field is a serial column first, and
        // one that shows a text of its own is Text even when its field is a number or date.
        how[size_t(i)] = col.kind == ExportFieldKind::None ? How::Serial
            : !col.valueIsDisplay                           ? How::Text
            : col.kind == ExportFieldKind::Number           ? How::Number
            : col.kind == ExportFieldKind::Date || col.kind == ExportFieldKind::DateTime ? How::Date
            : col.kind == ExportFieldKind::Time             ? How::Time
                                                            : How::Text;
    }
    // Day zero of the spreadsheet's date numbers: 1900-01-01 is written as 2.
    const QDate zeroDate(1899, 12, 30);
    int serial = 0;
    while (!rows.eof()) {
        ++r;
        ++serial;
        const int row0 = r - 1;
        for (int i = 0; i < C; ++i) {
            const XlsxCellFormat& f = dataF[size_t(i)];
            const How h = how[size_t(i)];
            if (h == How::Serial) {
                // The row number appears only in the first column. Other columns without a field
                // stay blank but keep their border.
                if (i == 0)
                    ws->writeNumber(row0, 0, serial, f);
                else
                    ws->writeBlank(row0, i, f);
                continue;
            }
            // Each branch below ends in continue once it has written a cell. A value that does not
            // convert falls through to the shown text at the end of the loop, so it is not lost.
            if (h != How::Text) {
                const QVariant v = rows.value(i);
                ValueFit& fit = fits[size_t(i)];
                if (!v.isValid() || v.isNull()) {
                    ws->writeBlank(row0, i, f);
                    continue;
                }
                if (h == How::Number) {
                    bool ok = false;
                    const double d = v.toDouble(&ok);
                    if (ok) {
                        ws->writeNumber(row0, i, d, f);
                        // Before the first value lo and hi mean nothing, so that value sets both.
                        // After 5, -1200 and 30 they are -1200 and 30.
                        fit.lo = fit.any ? std::min(fit.lo, d) : d;
                        fit.hi = fit.any ? std::max(fit.hi, d) : d;
                        fit.any = true;
                        continue;
                    }
                } else if (h == How::Time) {
                    // A time may arrive inside a date and time value, and then its day is ignored.
                    const QTime t = v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
                    if (t.isValid()) {
                        // A time is a fraction of a day: 06:00 is 21600000 / 86400000 = 0.25.
                        ws->writeNumber(row0, i, t.msecsSinceStartOfDay() / 86400000.0, f);
                        if (!fit.any)
                            fit.sample = v;
                        fit.any = true;
                        continue;
                    }
                } else if (v.typeId() == QMetaType::QDate) {
                    const QDate d = v.toDate();
                    if (d.isValid() && d <= zeroDate) {      // the zero date shows nothing
                        ws->writeBlank(row0, i, f);
                        continue;
                    }
                    if (d.isValid()) {
                        ws->writeNumber(row0, i, double(zeroDate.daysTo(d)), f);
                        if (!fit.any)
                            fit.sample = v;
                        fit.any = true;
                        continue;
                    }
                } else {
                    // Takes date and time values and whatever else converts to one, such as a text
                    // in a form Qt can read.
                    const QDateTime dt = v.toDateTime();
                    if (dt.isValid() && IsEmptyDate(dt)) {
                        ws->writeBlank(row0, i, f);
                        continue;
                    }
                    if (dt.isValid()) {
                        // Days and day fraction together: 18:00 on 1899-12-31 gives 1.75.
                        ws->writeNumber(row0, i, double(zeroDate.daysTo(dt.date()))
                                                     + dt.time().msecsSinceStartOfDay() / 86400000.0, f);
                        // The first value is the sample until one with a time of day comes, since
                        // its display may be longer than that of a value at midnight.
                        if (!fit.any || (v.typeId() == QMetaType::QDateTime && dt.time() != QTime(0, 0)))
                            fit.sample = v;
                        fit.any = true;
                        continue;
                    }
                }
            }
            // Used by Text columns and by values that did not convert. An empty text becomes a
            // blank cell, which still carries the border.
            const QString text = rows.displayText(i);
            if (text.isEmpty())
                ws->writeBlank(row0, i, f);
            else
                ws->writeString(row0, i, text, f);
        }
        rows.next();
    }
    rows.first();
    for (int i = 0; i < C; ++i) {
        const ValueFit& fit = fits[size_t(i)];
        // A column without any written value has no sample to format, and its width rests on the
        // heading and the other texts.
        if (!fit.any)
            continue;
        const QString& fmt = columns[size_t(i)].displayFormat;
        if (how[size_t(i)] == How::Number) {
            // Formatted with the display format, because the width has to suit the number as shown
            // and not its raw digits.
            ws->fitText(i, FormatVariant(fit.hi, fmt), dataF[size_t(i)]);
            ws->fitText(i, FormatVariant(fit.lo, fmt), dataF[size_t(i)]);
        } else if (how[size_t(i)] == How::Time) {
            ws->fitText(i, FormatTime(fmt.isEmpty() ? QStringLiteral("hh:nn:ss") : fmt,
                                      fit.sample.typeId() == QMetaType::QDateTime ? fit.sample.toDateTime().time()
                                                                                   : fit.sample.toTime()),
                        dataF[size_t(i)]);
        } else {
            ws->fitText(i, FormatVariant(fit.sample, fmt), dataF[size_t(i)]);
        }
    }

    // Footer row: the first footer of each column.
    if (footerRowCount > 0) {
        // r still stands on the last data row, or on the last header row when there were no
        // records, so the footer follows without a gap.
        ++r;
        for (int i = 0; i < C; ++i) {
            const ExportColumn& col = columns[size_t(i)];
            // A fixed footer text stays text even if it looks like a number.
            if (col.footer == ExportFooterKind::Text) {
                if (!col.footerText.isEmpty())
                    ws->writeString(r - 1, i, col.footerText, footF[size_t(i)]);
            } else if (col.footer == ExportFooterKind::Value) {
                // The computed value as text; numbers are taken as numbers like the
                // spreadsheet does with typed text, except in text columns.
                const QVariant v = col.footerValue;
                // A footer without a value leaves its cell unwritten.
                if (v.isNull())
                    continue;
                const QString text = v.typeId() == QMetaType::QString ? v.toString()
                                                                       : FormatVariant(v, col.footerFormat);
                bool ok = false;
                const double d = v.typeId() == QMetaType::QString ? QString(text).remove(QLatin1Char(',')).toDouble(&ok)
                                                                   : v.toDouble(&ok);
                // In a text column even a count or sum goes in as text, in line with the column's
                // format.
                if (col.kind != ExportFieldKind::Text && ok) {
                    ws->writeNumber(r - 1, i, d, footValF[size_t(i)]);
                    ws->fitText(i, text, footValF[size_t(i)]);
                } else if (!text.isEmpty()) {
                    ws->writeString(r - 1, i, text, footF[size_t(i)]);
                }
            }
        }
    }
    // Further footer rows: their texts, numbers as numbers.
    for (int k = 1; k < footerRowCount; ++k) {
        ++r;
        for (int i = 0; i < C; ++i) {
            // Footer row k is at index k - 1, as the first footer is held apart. A column with
            // fewer texts yields an empty one, which neither converts nor is written, so the cell
            // stays empty.
            const QString text = columns[size_t(i)].moreFooterTexts.value(k - 1);
            bool ok = false;
            const double d = QString(text).remove(QLatin1Char(',')).toDouble(&ok);
            if (columns[size_t(i)].kind != ExportFieldKind::Text && ok) {
                ws->writeNumber(r - 1, i, d, footValF[size_t(i)]);
                ws->fitText(i, text, footValF[size_t(i)]);
            } else if (!text.isEmpty()) {
                ws->writeString(r - 1, i, text, footF[size_t(i)]);
            }
        }
    }

    // Has to follow the last fitText call, or the footer widths would not count.
    ws->autoFitColumns(0, C - 1);
    // The rows reported count from 1, and lastRow includes the footers. They are filled in before
    // Close, so they are set even when closing fails.
    if (layout) {
        layout->titleLevels = L;
        layout->lastHeaderRow = H;
        layout->lastRow = r;
    }
    // Errors that show only when the file is finished are reported here, so success is not known
    // earlier.
    if (!wb.Close())
        return failWith(wb.errorString());
    return true;
}
