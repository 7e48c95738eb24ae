/*
 * Builds the common frame and column grid of the cycle-time prints. cycleReport makes or finds the
 * report and fills its header once; layColumns then places heading, number and field of each
 * column under one running x position.
 */
#include "masterdata/customer/custprint.h"

#include "masterdata/common/mdreport.h"

namespace customer {

Report* cycleReport(QObject* owner, const QString& name, DataSource* source, const QString& title, double height,
                    bool* fresh)
{
    Report* r = mdr::makeReport(owner, name, QPageSize::A4, QPageLayout::Landscape, source, fresh);
    // An existing report already has its labels, and adding them again would double them. fresh
    // must not be null; callers can use it in the same way to lay their columns once.
    if (!*fresh)
        return r;
    ReportBand* h = r->Header();
    h->Height = height;
    mdr::label(h, QStringLiteral("ppLabel1"), title, 0, 0, 200, 12, true);
    mdr::label(h, QStringLiteral("title001"), QString(), 0, 7, 150, 10, true);
    mdr::printedAndPage(h, 284, 0);
    return r;
}

double layColumns(ReportBand* header, ReportBand* detail, double top, double headingHeight,
                  const std::vector<PrintColumn>& cols)
{
    double x = 0;
    int i = 0;
    for (const PrintColumn& c : cols) {
        ++i;
        // A display format marks a numeric column: its field and column number go right, those of
        // a text column left.
        const bool number = *c.format != 0;
        const TextAlign a = number ? TextAlign::Right : TextAlign::Left;
        ReportLabel* h = mdr::label(header, QStringLiteral("hd%1").arg(i), QString::fromUtf8(c.heading), x, top, c.width, 6);
        // Heading lines need a fixed box: the common height set here is also where the number row
        // begins.
        h->WordWrap = true;
        h->AutoSize = false;
        h->Height = headingHeight;
        if (*c.number)
            mdr::label(header, QStringLiteral("no%1").arg(i), QString::fromUtf8(c.number), x, top + headingHeight, c.width,
                       6, true, a);
        mdr::text(detail, QStringLiteral("dt%1").arg(i), QLatin1String(c.field), x, 0.5, c.width,
                  QString::fromUtf8(c.format), a, 7);
        // Widths 20 and 30 put the columns at 0 and 20 and return 50. Nothing checks this against
        // the page width.
        x += c.width;
    }
    return x;
}

} // namespace customer
