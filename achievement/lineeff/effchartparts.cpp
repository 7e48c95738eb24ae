/*
 * Supports the efficiency charts: it rounds axis bounds to tens, holds a run's picture folder and
 * picks the look of an opt perf figure.
 */
#include "achievement/lineeff/effchartparts.h"

#include "platform/data/sitesettings.h"
#include "platform/format/formatting.h"

#include <QDir>
#include <QTemporaryDir>

AxisBounds EffAxisBounds(double minValue, double maxValue)
{
    AxisBounds b;
    // A minimum of 47.6 gives 43 here and 40 once the integer division drops the units; a maximum
    // of 88.2 gives 98, then 90.
    const qint64 low = minValue >= 5 ? Round(minValue - 5) : Round(minValue);
    b.min = double(low / 10 * 10);
    b.max = double(Round(maxValue + 10) / 10 * 10);
    return b;
}

ChartPictureFolder::ChartPictureFolder()
    : dir_(std::make_unique<QTemporaryDir>(QDir(SiteSettings::instance().tempDir()).filePath(QStringLiteral("charts-XXXXXX"))))
{
}

// Defined here because the header only forward declares QTemporaryDir, and unique_ptr needs the
// complete type to delete it.
ChartPictureFolder::~ChartPictureFolder() = default;

bool ChartPictureFolder::isValid() const { return dir_->isValid(); }

QString ChartPictureFolder::file(const QString& name) const { return dir_->filePath(name + QStringLiteral(".png")); }

FigureLook OptPerfLook(double optPerf, double defaultEff)
{
    if (optPerf < defaultEff) return {QColor(255, 0, 0), true};
    return {QColor(0, 128, 0), false};
}
