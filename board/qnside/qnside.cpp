/*
 * Gives the QN forms a shared set of DataGrid columns and two picture helpers. The columns come
 * from a static table whose order is the order on the grid, and they are for display, since each
 * is made read-only. The helpers chain without a check between them: pickPicture returns a path,
 * or an empty string when cancelled, and loadPicture answers false to an empty path.
 */
#include "board/qnside/qnside.h"

#include "platform/ui/datagrid.h"

#include <QColor>

namespace qnside {

void addQnColumns(DataGrid& grid)
{
    struct Col {
        const char* field;
        const char* title;
        const char* format;
    };
    static const Col cols[] = {
        {"Pline", "Line", nullptr},
        {"Seq", "", nullptr},
        {"J_no", "Project", nullptr},
        {"J2_job", "WO", nullptr},
        {"CSTYLE", "Cust Style", nullptr},
        {"Acol", "Clr Code", nullptr},
        {"CWO", "WOc Suffix", nullptr},
        {"RWO", "RWO Suffix", nullptr},
        {"FCCS", "QN Suffix", nullptr},
        {"Flag4", "QN Qty|?", nullptr},
        {"Scqty", "QN Qty|Qty", nullptr},
        {"Plan_date", "RWO Fty Work Start Date|Default", "yy/MM/dd"},
        {"CPLAN", "RWO Fty Work Start Date|Current", "yy/MM/dd"},
        {"Flag3", "QN Start Date|?", nullptr},
        {"Cfksrq", "QN Start Date|", "yy/MM/dd"},
        {"CFKSJS", "QN Start Sect Hr", "0.0"},
        {"Cfwcrq", "Plan QN T2 Date", "yy/MM/dd"},
        {"YQLCRQ", "RWO Ex-fty Date", "yy/MM/dd hh"},
    };
    const QColor tint(0xFF, 0xFF, 0xC0);
    for (const Col& c : cols) {
        // Names are added in lower case, "Flag4" as "flag4", and the lookups after the loop use
        // that spelling.
        GridColumn& g = grid.addColumn(QString::fromLatin1(c.field).toLower(), QString::fromUtf8(c.title));
        if (c.format) g.setDisplayFormat(QString::fromLatin1(c.format));
        g.setReadOnly(true);
    }
    // The column is hidden rather than left out, so seq remains a column of the grid.
    grid.column(QStringLiteral("seq")).setVisible(false);
    grid.column(QStringLiteral("flag4")).setColor(tint);
    grid.column(QStringLiteral("flag3")).setColor(tint);
}

} // namespace qnside

#include "platform/ui/messages.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace qnside {

bool loadPicture(QLabel& image, const QString& path)
{
    if (path.isEmpty()) return false;
    QImageReader reader(path);
    const QImage picture = reader.read();
    // The label is not touched until the file has been decoded, so a failed read keeps the picture
    // it already shows.
    if (picture.isNull()) return false;
    image.setPixmap(QPixmap::fromImage(picture));
    return true;
}

QString pickPicture(QWidget* parent)
{
    return OpenFileDialog(parent, QStringLiteral("Open"),
                          QStringLiteral("All (*.jpg;*.jpeg;*.bmp;*.png;*.gif)|*.jpg;*.jpeg;*.bmp;*.png;*.gif"));
}

} // namespace qnside
