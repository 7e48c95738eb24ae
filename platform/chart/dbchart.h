#pragma once
// Database charts on Qt Charts: series from a dataset (one series per group
// value, labels and values from columns, summed when a label repeats), axes set
// by code, target lines, pies, and rendering to a picture for a report.
#include <QChartView>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

class ClientDataSet;
class QAbstractSeries;
class QBarCategoryAxis;
class QValueAxis;
class QPieSeries;

enum class ChartSeriesKind { Line, Bar, Pie };

// The 13 fixed colours of the calendar charts, in order.
const std::vector<QColor>& ChartPalette();

class DBChart : public QChartView {
    Q_OBJECT
public:
    explicit DBChart(QWidget* parent = nullptr, const QString& objectName = QString());

    // Clears every series and axis.
    void Clear();
    // Cross-tab source: one series per distinct value of groupField (or one series
    // named seriesTitle when groupField is empty); x labels from labelField in
    // first-seen order, values summed per (group, label). Returns the series count.
    int AddSeriesFromDataSet(ClientDataSet& ds, const QString& labelField, const QString& valueField,
                             const QString& groupField, ChartSeriesKind kind,
                             const QString& seriesTitle = QString());
    // One series from explicit points (labels must match the category axis).
    void AddSeries(const QString& title, const QStringList& labels, const std::vector<double>& values,
                   ChartSeriesKind kind, QColor colour = QColor(), int penWidth = 2);
    // A pie: one slice per label, marks "label value" when showMarks.
    QPieSeries* AddPie(const QString& title, const QStringList& labels, const std::vector<double>& values,
                       bool showMarks = true);

    // Series in the order they were added (bars of several series stand side by side).
    int SeriesCount() const;
    // Colour of a series (its bars, line or pen); a pen width above 0 for lines.
    void SetSeriesColor(int series, const QColor& colour, int penWidth = 0);
    QColor SeriesColor(int series) const;
    QStringList Categories() const { return categories_; }
    double ValueAt(int series, int point) const;

    // Axes: automatic scaling off when bounds are set.
    void SetLeftAxis(double min, double max, const QString& title = QString(), const QString& format = QStringLiteral("0.0"));
    void SetBottomTitle(const QString& title);
    void SetLeftAxisVisible(bool v);
    void SetBottomAxisVisible(bool v);
    // A horizontal line across every category at value (e.g. a 97 % target).
    void AddTargetLine(double value, QColor colour = Qt::red, int penWidth = 2, const QString& title = QString());
    void SetTitle(const QString& title);
    void SetLegendVisible(bool v);

    // Renders off screen to an image file of the given pixel size; returns the path.
    QString SaveToPicture(const QString& path, QSize size = QSize(1200, 700));
    // Renders into the temporary folder as "hhnnss" + name + ".png", the time
    // being `at` (a run's stamp) when given, else the current time.
    QString SaveToTempPicture(const QString& name, QSize size = QSize(1200, 700), const QTime& at = QTime());

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ensureAxes();
    // Category labels wider than their share of the plot stand upright, so
    // every one shows whole (dates of a month side by side).
    void fitCategoryLabels();
    QChart* chart_;
    QStringList categories_;
    QBarCategoryAxis* axisX_ = nullptr;
    std::optional<QFont> labelFont_;             // the category labels' own font
    QValueAxis* axisY_ = nullptr;
    class QBarSeries* bars_ = nullptr;           // one bar series holds every bar set
    std::vector<QObject*> series_;               // per series: its QBarSet, QLineSeries or QPieSeries
    int colourIndex_ = 0;
    std::vector<std::vector<double>> values_;
};
