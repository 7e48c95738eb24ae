/*
 * Builds the common frame of the GAI prints: a report fed from one dataset, with a title across
 * the printable width.
 */
#include "achievement/gaisummary/gaisumreport.h"

#include "platform/report/report.h"

Report* NewGaiReport(QObject* owner, ClientDataSet* rows, bool landscape, const QString& title, const QFont& titleFont)
{
    auto* r = new Report(owner, QStringLiteral("ppReport1"));
    // Must precede the title label, whose width comes from GaiReportWidth and so from the
    // orientation.
    if (landscape) r->Orientation = QPageLayout::Landscape;
    auto* pipe = new DataPipeline(owner, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSet(rows);
    r->setPipeline(pipe);
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.setZoomPercent(100);
        p.showMaximized();
    };
    auto* t = r->Header()->addLabel(QStringLiteral("ppTitle"), title, 0, 0, GaiReportWidth(r), 7);
    t->Font = titleFont;
    t->Alignment = TextAlign::Center;
    t->AutoSize = false;
    return r;
}

double GaiReportWidth(const Report* r)
{
    // The A4 side that runs across, in mm.
    const double page = r->Orientation == QPageLayout::Landscape ? 297 : 210;
    return page - r->MarginLeft - r->MarginRight;
}
