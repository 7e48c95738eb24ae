/*
 * Runs an analysis from its criteria to the printed report, and supplies the page, grid and input
 * helpers around that run. One stamp ties a run together: the procedure receives it, the rows are
 * read by it, and its time goes into the name of the chart picture. The page and grid builders
 * create their components under fixed names, and the run and the cell helpers find them again by
 * those names, so the layout must exist before a run or a fill.
 */
#include "analysis/analysisrun.h"

#include "platform/chart/dbchart.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

QFont AnalysisFont(double pt, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

ReportLabel* AnalysisLabel(ReportBand* b, const QString& name, const QString& caption, double x, double y, double w, double h,
                          double pt, bool bold, TextAlign align)
{
    auto* l = b->addLabel(name, caption, x, y, w, h);
    l->Font = AnalysisFont(pt, bold);
    l->Alignment = align;
    l->AutoSize = false;
    return l;
}

namespace {
// Draws the open rows as lines, saves the chart to a picture file and loads that file into the
// report. Either failure throws, which leaves RunAnalysis before anything is printed.
void drawChart(const AnalysisRunSteps& s, const QDateTime& stamp)
{
    DBChart* c = s.chart;
    const AnalysisChart& spec = s.chartSpec;
    c->Clear();
    c->SetTitle(QString());
    c->AddSeriesFromDataSet(*s.rowsQuery, spec.label, spec.value, spec.group, ChartSeriesKind::Line);
    for (int i = 0; i < c->SeriesCount(); ++i)
        c->SetSeriesColor(i, c->SeriesColor(i), 2);
    if (spec.fixedAxis) {
        c->SetLeftAxis(0, 120, QString(), QStringLiteral("0"));
    } else {
        // automatic: from 0 (or the lowest value) to a little above the highest
        double lo = 0, hi = 0;
        // Both bounds start at 0, so the axis always includes zero. Values from 20 to 80 give 0 to
        // 88, values from -10 to 40 give -10 to 45, and with no values or only zeros the axis runs
        // from 0 to 1.
        for (int i = 0; i < c->SeriesCount(); ++i)
            for (int k = 0; k < c->Categories().size(); ++k) {
                lo = std::min(lo, c->ValueAt(i, k));
                hi = std::max(hi, c->ValueAt(i, k));
            }
        c->SetLeftAxis(lo, hi > lo ? hi + (hi - lo) / 10 : lo + 1, QString(), QStringLiteral("0.0"));
    }
    c->SetLegendVisible(true);
    RemoveOldAnalysisPictures();
    const QString file = c->SaveToTempPicture(spec.picture, spec.size, stamp.time());
    if (file.isEmpty())
        throw std::runtime_error(QStringLiteral("Can not write the chart picture %1 in %2.")
                                     .arg(stamp.time().toString(QStringLiteral("hhmmss")) + spec.picture + QStringLiteral(".png"),
                                          QDir::toNativeSeparators(SiteSettings::instance().tempDir()))
                                     .toStdString());
    // ppImage1 exists only if BuildAnalysisPage was given a picture size that is not empty, so a
    // run with a chart needs such a page.
    if (!s.report->Component<ReportImage>(QStringLiteral("ppImage1"))->LoadFromFile(file))
        throw std::runtime_error(QStringLiteral("Can not read the chart picture %1.").arg(QDir::toNativeSeparators(file)).toStdString());
}
} // namespace

// The stamp is handed back through the reference and is set before the procedure runs, so the
// caller has it even when a later step throws.
void RunAnalysis(const AnalysisRunSteps& s, QDateTime& stamp)
{
    WaitCursor wait(s.hourGlass ? CursorKind::HourGlass : CursorKind::SQLWait);
    stamp = NewRunStamp();
    s.procedureQuery->Close();
    // The stamp is the first parameter and the criteria follow in their own order, which has to
    // match the procedure's text.
    s.procedureQuery->ExecuteWith(s.procedure, QVariantList{stamp} + s.criteria);
    s.rowsQuery->Close();
    s.rowsQuery->OpenWith(s.rows, {stamp});
    if (s.chart)
        drawChart(s, stamp);
    // The titles are set once the rows are open, so they can use them, and before printing.
    if (s.subTitles)
        s.subTitles();
    s.report->Print();
}

// Deletes chart pictures last changed more than seven days ago. The file mask is loose, so the
// pattern decides: 093015addrpt12.png qualifies, while myaddrpt.png stays whatever its age.
void RemoveOldAnalysisPictures()
{
    static const QRegularExpression name(QStringLiteral("^\\d{6}addrpt\\d+\\.png$"));
    const QDateTime before = QDateTime::currentDateTime().addDays(-7);
    const QDir dir(SiteSettings::instance().tempDir());
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*addrpt*.png")}, QDir::Files))
        if (name.match(f.fileName()).hasMatch() && f.lastModified() < before)
            QFile::remove(f.absoluteFilePath());
}

// A date value of zero or below counts as no date, and the range then starts at this fixed day.
QDate AnalysisFirstDay(const DateEdit& e) { return e.DateValue() > 0 ? e.Date() : QDate(2008, 1, 1); }

QDate AnalysisLastDay(const DateEdit& e) { return e.DateValue() > 0 ? e.Date() : QDate::currentDate(); }

namespace {
// A text left beyond a bound comes back to it; a text that is no whole number
// reads as the lowest value. Runs before the box's own check on leaving it.
class SpinBounds : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            if (auto* box = qobject_cast<SpinEdit*>(o)) {
                const int v = AnalysisSpinValue(*box);
                if (auto* edit = box->findChild<QLineEdit*>())
                    edit->setText(QString::number(v));
                box->setValue2(v);
            }
        // False lets the event go on to the box, which still does its own handling.
        return false;
    }
};

} // namespace

// The box owns the filter, which is deleted with it. The filter reads the limits when focus
// leaves, so limits changed later also hold.
void SetAnalysisBox(SpinEdit& e, int low, int high)
{
    e.setMinValue(low);
    e.setMaxValue(high);
    e.installEventFilter(new SpinBounds(&e));
}

void SetAnalysisYearBox(SpinEdit& e) { SetAnalysisBox(e, 2007, QDate::currentDate().year()); }

void SetAnalysisMonthBox(SpinEdit& e) { SetAnalysisBox(e, 1, 12); }

// Reads the typed text, so an entry the box has not yet taken over counts too. In a month box 15
// gives 12, 0 gives 1, and an empty text or 3.5 gives 1.
int AnalysisSpinValue(const SpinEdit& e)
{
    bool ok = false;
    const int v = e.cleanText().trimmed().toInt(&ok);
    if (!ok)
        return e.minimum();
    return std::clamp(v, e.minimum(), e.maximum());
}

// The shop wins when both are given, and the text for all is returned without brackets.
QString AnalysisScopeTitle(const QString& shop, const QString& factory, const QString& all)
{
    if (!shop.isEmpty())
        return QStringLiteral("<  ") + shop + QStringLiteral("  >");
    if (!factory.isEmpty())
        return QStringLiteral("<  ") + factory + QStringLiteral("  >");
    return all;
}

QString AnalysisDateRangeTitle(const QDate& first, const QDate& last)
{
    return QStringLiteral("[ ") + first.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" - ")
           + last.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" ]");
}

// Returns the header band and sets below to the first free height under the titles and picture.
// The titles end at 14, so below is 15, and a picture 80 high moves it to 97.
ReportBand* BuildAnalysisPage(Report* r, const QString& title, double headerHeight, QSizeF picture, double& below,
                              QPageLayout::Orientation orientation)
{
    r->Orientation = orientation;
    r->setMargins(6.35);
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
    r->setBandName(BandKind::Header, QStringLiteral("ppHeaderBand1"));
    const double page = r->contentWidth();
    ReportBand* h = r->Header();
    h->Height = headerHeight;
    // the title ends a little right of the middle, the scope follows it
    const double mid = page * 0.58;
    AnalysisLabel(h, QStringLiteral("ppLabel1"), title, 0, 0, mid, 8, 16, true, TextAlign::Right);
    AnalysisLabel(h, QStringLiteral("sub1"), QString(), mid + 2, 0, page - mid - 2, 8, 16, true, TextAlign::Left);
    AnalysisLabel(h, QStringLiteral("sub2"), QString(), 0, 8, page, 6, 12, true, TextAlign::Center);
    below = 15;
    if (!picture.isEmpty()) {
        auto* im = h->add<ReportImage>(QStringLiteral("ppImage1"), (page - picture.width()) / 2, below, picture.width(),
                                       picture.height());
        im->Stretch = true;
        im->MaintainAspectRatio = false;
        below += picture.height() + 2;
    }
    return h;
}

// Pads the column to three digits: prefix d and column 7 give d007. Building, finding and clearing
// cells all rely on this one form.
QString AnalysisCellName(const QString& prefix, int column)
{
    return prefix + QStringLiteral("%1").arg(column, 3, 10, QLatin1Char('0'));
}

// The caption column keeps its width and the rest is shared equally, so there must be at least one
// column. With a page of 277, captions of 37 and 12 columns, each is 20 wide and column 3 starts
// at 77.
void AddAnalysisGrid(ReportBand* band, double top, const AnalysisGrid& g)
{
    const double page = band->OwnerReport()->contentWidth();
    const double cw = (page - g.captionWidth) / g.columns;
    int n = 0;
    for (const AnalysisGridRow& row : g.rows) {
        const double y = top + n * g.rowHeight;
        ++n;
        band->add<ReportShape>(QStringLiteral("f_cap%1").arg(n), 0, y, g.captionWidth, g.rowHeight);
        const QStringList lines = row.caption.split(QLatin1Char('\n'));
        const QString name = row.captionName.isEmpty() ? QStringLiteral("t_row%1").arg(n) : row.captionName;
        // A caption of several lines gets the smaller type so that it fits the same row height.
        AnalysisLabel(band, name, row.caption, 1, y + 0.5, g.captionWidth - 2, g.rowHeight - 1, lines.size() > 1 ? 7 : 10, false,
              TextAlign::Left);
        for (int c = 1; c <= g.columns; ++c) {
            const double x = g.captionWidth + (c - 1) * cw;
            band->add<ReportShape>(QStringLiteral("f_") + AnalysisCellName(row.prefix, c), x, y, cw, g.rowHeight);
            AnalysisLabel(band, AnalysisCellName(row.prefix, c), QString(), x + 0.8, y + 0.5, cw - 1.6, g.rowHeight - 1, 10, false,
                  row.align);
        }
    }
}

ReportLabel* AnalysisCell(Report* r, const QString& prefix, int column)
{
    return r->Component<ReportLabel>(AnalysisCellName(prefix, column));
}

// Resets colour as well as text, so a cell coloured by an earlier fill does not keep it. The grid
// must be one already added to this report, since each cell is used as found.
void ClearAnalysisGrid(Report* r, const AnalysisGrid& g)
{
    for (const AnalysisGridRow& row : g.rows)
        for (int c = 1; c <= g.columns; ++c) {
            ReportLabel* l = AnalysisCell(r, row.prefix, c);
            l->Caption.clear();
            l->FontColor = Qt::black;
        }
}
