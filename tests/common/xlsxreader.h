#pragma once
// Reads back a written .xlsx for tests: unzips its parts and parses the
// first sheet's cells, merges and the styles they use.

#include <QMap>
#include <QString>
#include <QStringList>

struct XlsxReadCell {
    QString ref;            // "B4"
    QString type;           // "s" shared string, "inlineStr", "n" number, "" blank
    QString text;           // string value, or the number as written
    int style = 0;          // index into cellXfs
};

struct XlsxReadStyle {
    QString numFormat;      // format code ("General", "@", "#,##0.00" ...)
    double fontSize = 11;
    bool bold = false;
    bool border = false;    // any edge drawn
    QString edges;          // drawn edges "left:thin/FF000000 right:medium/FF000000 ..." in file order
    QString hAlign, vAlign;
};

struct XlsxReadColumn {
    int min = 0, max = 0;
    double width = 0;
    int style = -1;
};

class XlsxReadBack {
public:
    bool load(const QString& path, QString* error = nullptr);
    bool has(const QString& ref) const { return cells.contains(ref); }
    QString text(const QString& ref) const { return cells.value(ref).text; }
    XlsxReadStyle style(const QString& ref) const;
    QString columnFormat(int col1) const;   // number format of the sheet column (1-based)
    double columnWidth(int col1) const;
    int maxRow() const;

    QMap<QString, XlsxReadCell> cells;
    QStringList merges;                     // "A1:D1"
    QList<XlsxReadColumn> columns;
    QList<XlsxReadStyle> styles;
    QString sheetXml;
};

QString unzipMember(const QString& zipPath, const QString& member, QString* error = nullptr);
