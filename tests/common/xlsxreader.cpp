/*
 * Reads the first sheet of an xlsx workbook back into plain lists, so that tests can check cells,
 * styles, merges and columns. load unpacks three XML members with the unzip program, then parses
 * shared strings, styles and the sheet in that order, because cells refer to shared strings by
 * position. The query methods work on what load has stored. load appends to the style, merge and
 * column lists without emptying them, so use a fresh object for each workbook.
 */
#include "tests/common/xlsxreader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

// Runs "unzip -p", which writes the member to standard output. A timeout of 60 seconds or a
// non-zero exit code, as for a member that isn't in the archive, gives an empty string; error may
// be null.
QString unzipMember(const QString& zipPath, const QString& member, QString* error)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zipPath, member});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("unzip failed for %1: %2").arg(member, QString::fromLocal8Bit(p.readAllStandardError()));
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool XlsxReadBack::load(const QString& path, QString* error)
{
    QString err;
    sheetXml = unzipMember(path, QStringLiteral("xl/worksheets/sheet1.xml"), &err);
    if (sheetXml.isEmpty()) {
        if (error)
            *error = err;
        return false;
    }
    // No error is asked for here: a workbook without shared strings or styles still loads, with
    // those lists left empty.
    const QString sst = unzipMember(path, QStringLiteral("xl/sharedStrings.xml"));
    const QString stylesXml = unzipMember(path, QStringLiteral("xl/styles.xml"));

    QStringList shared;
    {
        // The position of an "si" element is the index cells use, so an empty one must be added
        // too. A string in several formatted runs has several "t" elements: "Ab" and "cd" are
        // joined to "Abcd".
        QXmlStreamReader x(sst);
        QString cur;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) {
                inSi = true;
                cur.clear();
            } else if (x.isStartElement() && x.name() == QLatin1String("t") && inSi) {
                cur += x.readElementText();
            } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
                shared << cur;
                inSi = false;
            }
        }
    }

    // Styles: numFmts, fonts, borders, cellXfs.
    QMap<int, QString> numFmts = {{0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"},
                                  {9, "0%"}, {10, "0.00%"}, {14, "m/d/yyyy"}, {49, "@"}};
    // Fonts (size, bold), borders and edge texts are stored in file order, so list positions equal
    // the ids that the "xf" entries name. borders and edgeTexts grow together and share their
    // index.
    QList<QPair<double, bool>> fonts;
    QList<bool> borders;
    QStringList edgeTexts;
    {
        QStringList edges;
        QString edgeName, edgeStyle, edgeColor;
        QXmlStreamReader x(stylesXml);
        // The same element names occur in several places of the styles part, for instance "xf" in
        // both cellStyleXfs and cellXfs. Only the entries of cellXfs are the styles a cell refers
        // to, so the enclosing section is tracked.
        QString section;
        double sz = 11;
        bool b = false;
        bool edge = false;
        while (!x.atEnd()) {
            x.readNext();
            const QString n = x.name().toString();
            if (x.isStartElement()) {
                if (n == "numFmt")
                    numFmts[x.attributes().value("numFmtId").toInt()] = x.attributes().value("formatCode").toString();
                else if (n == "fonts" || n == "borders" || n == "cellXfs" || n == "cellStyleXfs")
                    section = n;
                else if (n == "font" && section == "fonts") {
                    // Back to the defaults, so a font without "sz" or "b" doesn't inherit the
                    // values of the one before.
                    sz = 11;
                    b = false;
                } else if (n == "sz" && section == "fonts")
                    sz = x.attributes().value("val").toDouble();
                else if (n == "b" && section == "fonts")
                    b = true;
                else if (n == "border" && section == "borders") {
                    edge = false;
                    edges.clear();
                } else if ((n == "left" || n == "right" || n == "top" || n == "bottom") && section == "borders") {
                    // edgeName stays set until the side's end tag, which is how a "color" element
                    // in between finds its side.
                    edgeName = n;
                    edgeStyle = x.attributes().value("style").toString();
                    edgeColor.clear();
                    if (!edgeStyle.isEmpty())
                        edge = true;
                } else if (n == "color" && section == "borders" && !edgeName.isEmpty())
                    edgeColor = x.attributes().value("rgb").toString();
                else if (n == "xf" && section == "cellXfs") {
                    XlsxReadStyle s;
                    const int nf = x.attributes().value("numFmtId").toInt();
                    // A format id without a known code is kept as its number: id 22 gives "22".
                    s.numFormat = numFmts.value(nf, QString::number(nf));
                    // The ids are resolved on the spot, which works because the format places
                    // fonts and borders before cellXfs.
                    const int f = x.attributes().value("fontId").toInt();
                    if (f < fonts.size()) {
                        s.fontSize = fonts[f].first;
                        s.bold = fonts[f].second;
                    }
                    const int bi = x.attributes().value("borderId").toInt();
                    s.border = bi < borders.size() && borders[bi];
                    s.edges = bi < edgeTexts.size() ? edgeTexts[bi] : QString();
                    styles << s;
                } else if (n == "alignment" && section == "cellXfs" && !styles.isEmpty()) {
                    // "alignment" is a child of "xf", whose style was appended at its start tag,
                    // so it belongs to the last one.
                    styles.last().hAlign = x.attributes().value("horizontal").toString();
                    styles.last().vAlign = x.attributes().value("vertical").toString();
                }
            } else if (x.isEndElement()) {
                if (n == "font" && section == "fonts")
                    fonts << qMakePair(sz, b);
                else if (n == "border" && section == "borders") {
                    borders << edge;
                    edgeTexts << edges.join(QLatin1Char(' '));
                } else if ((n == "left" || n == "right" || n == "top" || n == "bottom") && section == "borders") {
                    // Sides without a style are left out. A thin black left and a plain medium
                    // bottom edge give "left:thin/FF000000 bottom:medium".
                    if (!edgeStyle.isEmpty())
                        edges << QStringLiteral("%1:%2%3").arg(edgeName, edgeStyle,
                                                               edgeColor.isEmpty() ? QString() : QLatin1Char('/') + edgeColor);
                    edgeName.clear();
                }
                else if (n == section)
                    section.clear();
            }
        }
    }

    QXmlStreamReader x(sheetXml);
    XlsxReadCell cur;
    bool inCell = false;
    while (!x.atEnd()) {
        x.readNext();
        const QString n = x.name().toString();
        if (x.isStartElement()) {
            if (n == "c") {
                cur = XlsxReadCell();
                cur.ref = x.attributes().value("r").toString();
                cur.type = x.attributes().value("t").toString();
                // A cell without an "s" attribute gets 0, the first style of the workbook.
                cur.style = x.attributes().value("s").toInt();
                inCell = true;
            } else if (n == "v" && inCell) {
                // For type "s" the value is an index into the shared strings, and one out of range
                // gives an empty text. Otherwise it is the text itself, and a missing type is
                // stored as "n". A cell without a value keeps its empty type.
                const QString v = x.readElementText();
                if (cur.type == "s")
                    cur.text = shared.value(v.toInt());
                else {
                    cur.text = v;
                    if (cur.type.isEmpty())
                        cur.type = QStringLiteral("n");
                }
            } else if (n == "t" && inCell) {
                // Inline strings hold their text in "t" instead of "v"; several runs are joined.
                cur.text += x.readElementText();
            } else if (n == "mergeCell") {
                merges << x.attributes().value("ref").toString();
            } else if (n == "col") {
                XlsxReadColumn c;
                c.min = x.attributes().value("min").toInt();
                c.max = x.attributes().value("max").toInt();
                c.width = x.attributes().value("width").toDouble();
                // -1 marks a column range without a style of its own, as 0 is a valid style index.
                c.style = x.attributes().hasAttribute("style") ? x.attributes().value("style").toInt() : -1;
                columns << c;
            }
        } else if (x.isEndElement() && n == "c") {
            cells.insert(cur.ref, cur);
            inCell = false;
        }
    }
    // Broken XML ends the loop early; the cells read up to there stay in the object although the
    // result is false.
    if (x.hasError()) {
        if (error)
            *error = x.errorString();
        return false;
    }
    return true;
}

// A style index beyond the list, as when the workbook had no styles part, gives a default
// XlsxReadStyle.
XlsxReadStyle XlsxReadBack::style(const QString& ref) const
{
    const int s = cells.value(ref).style;
    return s < styles.size() ? styles[s] : XlsxReadStyle();
}

// Columns count from 1 (A is 1), and a range includes both ends: min 2 and max 4 answer for B, C
// and D. Ranges without a usable style are passed over.
QString XlsxReadBack::columnFormat(int col1) const
{
    for (const XlsxReadColumn& c : columns)
        if (col1 >= c.min && col1 <= c.max && c.style >= 0 && c.style < styles.size())
            return styles[c.style].numFormat;
    return QStringLiteral("General");
}

// The first range holding the column decides; 0 means that the sheet sets no width for it.
double XlsxReadBack::columnWidth(int col1) const
{
    for (const XlsxReadColumn& c : columns)
        if (col1 >= c.min && col1 <= c.max)
            return c.width;
    return 0;
}

// Takes the digits at the end of each reference, so "AB12" counts as row 12. Cells that carry only
// a style count as well; a sheet without cells gives 0.
int XlsxReadBack::maxRow() const
{
    static const QRegularExpression re(QStringLiteral("\\d+$"));
    int m = 0;
    for (const QString& ref : cells.keys())
        m = std::max(m, re.match(ref).captured(0).toInt());
    return m;
}
