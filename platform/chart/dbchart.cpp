/*
 * Draws bar, line and pie charts on a QChartView from lists of values or from dataset rows, and
 * saves them as pictures. AddSeriesFromDataSet totals the rows and passes them to AddSeries or
 * AddPie; a pie gets no axes, while bars and lines share a category axis and a value axis that
 * ensureAxes makes on demand. categories_ fixes the position of each label, and series_ and
 * values_ grow together, so one index serves both colour and value lookups. Clear drops all of
 * this, so axis settings have to be made again after it.
 */
#include "platform/chart/dbchart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QTime>
#include <QValueAxis>
#include <map>

#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"

// Thirteen colours, built once; users of the palette wrap their index by its size, so index 13 is
// red again.
const std::vector<QColor>& ChartPalette()
{
    static const std::vector<QColor> p = {
        QColor(255, 0, 0), QColor(0, 128, 0), QColor(255, 255, 0), QColor(0, 0, 255),
        QColor(255, 255, 255), QColor(128, 128, 128), QColor(255, 0, 255), QColor(0, 128, 128),
        QColor(0, 0, 128), QColor(128, 0, 0), QColor(0, 255, 0), QColor(128, 0, 128),
        QColor(0, 0, 0)};
    return p;
}

namespace {
// "0.0" style value marks to a printf label format for the value axis.
QString chartLabelFormat(const QString& pattern)
{
    // The characters after the first dot set the decimals: 0.00 gives %.2f, a pattern without a
    // dot gives %.0f.
    const int dot = pattern.indexOf('.');
    const int decimals = dot < 0 ? 0 : int(pattern.size() - dot - 1);
    return QStringLiteral("%.%1f").arg(decimals);
}
}

DBChart::DBChart(QWidget* parent, const QString& objectName)
    : QChartView(parent), chart_(new QChart)
{
    setObjectName(objectName);
    setChart(chart_);
    setRenderHint(QPainter::Antialiasing);
    chart_->legend()->setAlignment(Qt::AlignBottom);
}

void DBChart::Clear()
{
    // A new chart with the old one's title and legend: the old series, axes
    // and their drawn items go at once (a chart drawn again after removing
    // them showed the old axis labels under the new ones).
    QChart* old = chart_;
    chart_ = new QChart;
    chart_->setTitle(old->title());
    chart_->legend()->setAlignment(old->legend()->alignment());
    chart_->legend()->setVisible(old->legend()->isVisible());
    // The view has to take the new chart first; setChart then leaves the old one to the caller,
    // who deletes it here.
    setChart(chart_);
    delete old;
    axisX_ = nullptr;
    // The saved font came from the old axis, so fitCategoryLabels must read it afresh from the
    // next one.
    labelFont_.reset();
    axisY_ = nullptr;
    bars_ = nullptr;
    series_.clear();
    categories_.clear();
    values_.clear();
    colourIndex_ = 0;
}

void DBChart::ensureAxes()
{
    if (!axisX_) {
        axisX_ = new QBarCategoryAxis;
        chart_->addAxis(axisX_, Qt::AlignBottom);
    }
    if (!axisY_) {
        axisY_ = new QValueAxis;
        chart_->addAxis(axisY_, Qt::AlignLeft);
    }
    // Sent on each call, since AddSeries may have added labels after the axis was made.
    axisX_->setCategories(categories_);
}

int DBChart::AddSeriesFromDataSet(ClientDataSet& ds, const QString& labelField, const QString& valueField,
                                  const QString& groupField, ChartSeriesKind kind, const QString& seriesTitle)
{
    QStringList labels = categories_;
    QStringList groups;
    std::map<std::pair<QString, QString>, double> sums;
    ds.First();
    while (!ds.Eof()) {
        const QString label = ds.FieldByName(labelField)->AsString();
        const QString group = groupField.isEmpty() ? seriesTitle : ds.FieldByName(groupField)->AsString();
        if (!labels.contains(label))
            labels << label;
        if (!groups.contains(group))
            groups << group;
        // Rows with the same group and label add up: 3 and 4 for one label are drawn as 7. The map
        // starts a new pair at 0.
        sums[{group, label}] += ds.FieldByName(valueField)->AsFloat();
        ds.Next();
    }
    categories_ = labels;
    for (const QString& g : groups) {
        std::vector<double> v;
        v.reserve(labels.size());
        for (const QString& l : labels) {
            auto it = sums.find({g, l});
            v.push_back(it == sums.end() ? 0.0 : it->second);
        }
        if (kind == ChartSeriesKind::Pie)
            AddPie(g, labels, v);
        else
            AddSeries(g, labels, v, kind);
    }
    return int(groups.size());
}

void DBChart::AddSeries(const QString& title, const QStringList& labels, const std::vector<double>& values,
                        ChartSeriesKind kind, QColor colour, int penWidth)
{
    // New labels go at the end, so the positions of points already drawn do not move.
    for (const QString& l : labels)
        if (!categories_.contains(l))
            categories_ << l;
    ensureAxes();
    // The palette index moves on just for series that bring no colour of their own.
    if (!colour.isValid())
        colour = ChartPalette()[size_t(colourIndex_++) % ChartPalette().size()];
    // Values in category order.
    std::vector<double> ordered(size_t(categories_.size()), 0.0);
    // Places values by label, not by list order: with categories A, B, C, the labels C and A with
    // 5 and 2 give 2, 0, 5. A label without a value stays 0, and a repeated one keeps its last
    // value.
    for (int i = 0; i < labels.size() && size_t(i) < values.size(); ++i)
        ordered[size_t(categories_.indexOf(labels[i]))] = values[size_t(i)];
    values_.push_back(ordered);

    if (kind == ChartSeriesKind::Bar) {
        auto* set = new QBarSet(title);
        set->setColor(colour);
        for (double v : ordered)
            *set << v;
        // Bars share one QBarSeries so that they stand side by side, while series_ holds the set,
        // which carries the colour. The series must be in the chart before its axes are attached.
        if (!bars_) {
            bars_ = new QBarSeries;
            bars_->setName(title);
            chart_->addSeries(bars_);
            bars_->attachAxis(axisX_);
            bars_->attachAxis(axisY_);
        }
        bars_->append(set);
        series_.push_back(set);
    } else {
        auto* s = new QLineSeries;
        s->setName(title);
        QPen pen(colour);
        pen.setWidth(penWidth);
        s->setPen(pen);
        // Category axis positions are 0..n-1 (centres of the categories).
        for (size_t i = 0; i < ordered.size(); ++i)
            s->append(double(i), ordered[i]);
        chart_->addSeries(s);
        s->attachAxis(axisX_);
        s->attachAxis(axisY_);
        series_.push_back(s);
    }
}

// Colours follow the slice position rather than colourIndex_, and the whole pie counts as one
// series. A slice's label joins name and value, such as Cut 12.
QPieSeries* DBChart::AddPie(const QString& title, const QStringList& labels, const std::vector<double>& values,
                            bool showMarks)
{
    auto* pie = new QPieSeries;
    pie->setName(title);
    std::vector<double> v;
    for (int i = 0; i < labels.size() && size_t(i) < values.size(); ++i) {
        QPieSlice* sl = pie->append(labels[i], values[size_t(i)]);
        sl->setColor(ChartPalette()[size_t(i) % ChartPalette().size()]);
        sl->setLabelVisible(showMarks);
        sl->setLabel(QStringLiteral("%1 %2").arg(labels[i]).arg(values[size_t(i)]));
        v.push_back(values[size_t(i)]);
    }
    values_.push_back(v);
    chart_->addSeries(pie);
    series_.push_back(pie);
    return pie;
}

int DBChart::SeriesCount() const { return int(series_.size()); }

// An index out of range is ignored, and so is a pie, which is neither a bar set nor a line. For
// lines a penWidth of 0 or less keeps the present width.
void DBChart::SetSeriesColor(int series, const QColor& colour, int penWidth)
{
    if (series < 0 || size_t(series) >= series_.size())
        return;
    QObject* o = series_[size_t(series)];
    if (auto* set = qobject_cast<QBarSet*>(o)) {
        set->setColor(colour);
    } else if (auto* line = qobject_cast<QLineSeries*>(o)) {
        QPen pen = line->pen();
        pen.setColor(colour);
        if (penWidth > 0)
            pen.setWidth(penWidth);
        line->setPen(pen);
    }
}

QColor DBChart::SeriesColor(int series) const
{
    if (series < 0 || size_t(series) >= series_.size())
        return QColor();
    QObject* o = series_[size_t(series)];
    if (auto* set = qobject_cast<QBarSet*>(o))
        return set->color();
    if (auto* line = qobject_cast<QLineSeries*>(o))
        return line->pen().color();
    return QColor();
}

// For a pie, point is the slice; for a target line, point 0 is its value. Indexes out of range
// give 0.
double DBChart::ValueAt(int series, int point) const
{
    if (series < 0 || size_t(series) >= values_.size())
        return 0;
    const auto& v = values_[size_t(series)];
    return point >= 0 && size_t(point) < v.size() ? v[size_t(point)] : 0;
}

void DBChart::SetLeftAxis(double min, double max, const QString& title, const QString& format)
{
    ensureAxes();
    axisY_->setRange(min, max);
    axisY_->setTitleText(title);
    axisY_->setLabelFormat(chartLabelFormat(format));
}

void DBChart::SetBottomTitle(const QString& title)
{
    ensureAxes();
    axisX_->setTitleText(title);
}

void DBChart::SetLeftAxisVisible(bool v)
{
    ensureAxes();
    axisY_->setVisible(v);
}

void DBChart::SetBottomAxisVisible(bool v)
{
    ensureAxes();
    axisX_->setVisible(v);
}

// Add it after the data series: its length comes from the categories known at this moment and does
// not grow later.
void DBChart::AddTargetLine(double value, QColor colour, int penWidth, const QString& title)
{
    ensureAxes();
    auto* s = new QLineSeries;
    s->setName(title.isEmpty() ? QString::number(value) : title);
    QPen pen(colour);
    pen.setWidth(penWidth);
    pen.setStyle(Qt::DashLine);
    s->setPen(pen);
    // Categories are centred on whole numbers, so half a step beyond both ends spans the plot:
    // five categories give -0.5 to 4.5.
    const int n = std::max<int>(1, int(categories_.size()));
    s->append(-0.5, value);
    s->append(n - 0.5, value);
    chart_->addSeries(s);
    s->attachAxis(axisX_);
    s->attachAxis(axisY_);
    series_.push_back(s);
    values_.push_back({value});
}

void DBChart::SetTitle(const QString& title) { chart_->setTitle(title); }

void DBChart::SetLegendVisible(bool v) { chart_->legend()->setVisible(v); }

void DBChart::fitCategoryLabels()
{
    if (!axisX_ || categories_.isEmpty())
        return;
    // Each fit starts from the axis's first font, so labels shrunk in a small window grow back in
    // a larger one.
    if (!labelFont_)
        labelFont_ = axisX_->labelsFont();
    QFont font = *labelFont_;
    const QFontMetrics fm(font);
    int widest = 0;
    for (const QString& c : categories_)
        widest = std::max(widest, fm.horizontalAdvance(c));
    // Room per label: a plot 600 wide with 12 categories gives 50, so a widest label of 45 plus an
    // average character of 7 turns the labels upright.
    const qreal share = chart_->plotArea().width() / categories_.size();
    const int angle = share > 0 && widest + fm.averageCharWidth() > share ? -90 : 0;
    // Upright labels still too close: a smaller font, down to 6 points.
    while (angle != 0 && font.pointSizeF() > 6 && QFontMetrics(font).height() + 10 > share)
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 1));
    if (axisX_->labelsFont() != font)
        axisX_->setLabelsFont(font);
    if (axisX_->labelsAngle() != angle)
        axisX_->setLabelsAngle(angle);
}

void DBChart::resizeEvent(QResizeEvent* e)
{
    QChartView::resizeEvent(e);
    // Runs the pending layout now, so that the plot width read next belongs to the new size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    fitCategoryLabels();
}

QString DBChart::SaveToPicture(const QString& path, QSize size)
{
    resize(size);
    chart_->resize(size);
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A picture taken during an animation would show the series half drawn.
    chart_->setAnimationOptions(QChart::NoAnimation);
    scene()->setSceneRect(QRectF(QPointF(0, 0), size));
    chart_->setGeometry(QRectF(QPointF(0, 0), size));
    // the layout of a chart changed since the last events (axes, legend) first
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    fitCategoryLabels();
    // the axis takes the height of its upright labels before the drawing
    for (int i = 0; i < 3; ++i) {
        chart_->setGeometry(QRectF(QPointF(0, 0), size));
        if (chart_->layout()) chart_->layout()->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    scene()->render(&p, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    p.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // An empty string tells the caller that no picture was saved; a folder that could not be
    // created also ends here.
    if (!img.save(path))
        return QString();
    return path;
}

QString DBChart::SaveToTempPicture(const QString& name, QSize size, const QTime& at)
{
    // An invalid time means now. At 14:05:09 the name load gives 140509load.png in the temporary
    // folder.
    const QTime time = at.isValid() ? at : QTime::currentTime();
    const QString file = QDir(SiteSettings::instance().tempDir())
                             .filePath(time.toString(QStringLiteral("hhmmss")) + name + ".png");
    return SaveToPicture(file, size);
}
