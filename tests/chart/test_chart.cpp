#include <QImage>
#include <iostream>
#include <gtest/gtest.h>

#include "tests/common/testdb.h"
#include "platform/chart/dbchart.h"
#include <QPieSeries>
#include <QAbstractAxis>
#include <QChart>
#include <QDate>
#include <QGraphicsTextItem>
#include <QGraphicsScene>

class ChartTest : public DbTest {};

// Cross-tab source: one series per group, labels in first-seen order,
// values summed where a label repeats within a group.
TEST_F(ChartTest, SeriesFromDataSetSumsRepeatedLabels)
{
    ClientDataSet ds;
    ds.OpenWith(
        "select 'SL' as g, 'W01' as l, 10.0 as v from rdb$database union all "
        "select 'SL', 'W02', 5.0 from rdb$database union all "
        "select 'SL', 'W01', 2.5 from rdb$database union all "
        "select 'KB', 'W02', 7.0 from rdb$database");
    DBChart chart;
    EXPECT_EQ(chart.AddSeriesFromDataSet(ds, "l", "v", "g", ChartSeriesKind::Line), 2);
    EXPECT_EQ(chart.Categories(), (QStringList{"W01", "W02"}));
    EXPECT_DOUBLE_EQ(chart.ValueAt(0, 0), 12.5);
    EXPECT_DOUBLE_EQ(chart.ValueAt(0, 1), 5.0);
    EXPECT_DOUBLE_EQ(chart.ValueAt(1, 0), 0.0);   // KB has no W01
    EXPECT_DOUBLE_EQ(chart.ValueAt(1, 1), 7.0);
}

// A chart rendered off screen for a report: a real picture with the series drawn.
TEST_F(ChartTest, RendersToPictureInTempFolder)
{
    DBChart chart;
    chart.AddSeries("CU %", {"W01", "W02", "W03"}, {80, 95, 101}, ChartSeriesKind::Bar);
    chart.AddTargetLine(97, Qt::red, 2, "Target");
    chart.SetLeftAxis(0, 120, "%", "0.0");
    chart.SetTitle("Capacity utilisation");
    const QString path = chart.SaveToTempPicture("cu");
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).fileName().endsWith("cu.png"));
    QImage img(path);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(1200, 700));
    // Something other than the white background was drawn.
    int coloured = 0;
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7)
            if (img.pixelColor(x, y) != QColor(Qt::white))
                ++coloured;
    EXPECT_GT(coloured, 100);
}

// The days of a month as category labels, rendered for a report: every label
// drawn whole (upright when they do not fit side by side); a few labels stay level.
TEST_F(ChartTest, DayLabelsOfAMonthShowWhole)
{
    struct Case { int days; QSize size; bool upright; };
    const Case cases[] = {{31, QSize(1200, 700), true}, {28, QSize(800, 500), true}, {4, QSize(1200, 700), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        DBChart chart;
        QStringList days;
        std::vector<double> values;
        for (int d = 1; d <= c.days; ++d) {
            days << QDate(2026, 12, d).toString(Qt::ISODate);
            values.push_back(80 + d % 7);
        }
        chart.AddSeries("Eff %", days, values, ChartSeriesKind::Line);
        chart.SetLeftAxis(0, 120, "%", "0.0");
        const QString path = chart.SaveToTempPicture(QStringLiteral("days%1").arg(c.days), c.size);
        ASSERT_FALSE(path.isEmpty());
        QStringList drawn;
        for (QGraphicsItem* item : chart.scene()->items())
            if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible() && t->toPlainText().startsWith("2026"))
                drawn << t->toPlainText();
        drawn.sort();
        EXPECT_EQ(drawn, days);
        if (drawn != days)
            std::cout << "angle " << chart.chart()->axes(Qt::Horizontal).first()->labelsAngle() << " plot "
                      << chart.chart()->plotArea().width() << "x" << chart.chart()->plotArea().height() << "\n";
        if (drawn != days)
            for (QGraphicsItem* item : chart.scene()->items())
                if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
                    std::cout << "[" << t->toPlainText().toStdString() << "] " << t->isVisible() << "\n";
        const auto axes = chart.chart()->axes(Qt::Horizontal);
        ASSERT_EQ(axes.size(), 1);
        EXPECT_EQ(axes.first()->labelsAngle() != 0, c.upright);
    }
}

TEST_F(ChartTest, PieHasOneSlicePerLabel)
{
    DBChart chart;
    QPieSeries* pie = chart.AddPie("Loss", {"Meeting", "Linkage", "Cleaning"}, {3, 1, 2});
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->count(), 3);
    EXPECT_EQ(chart.SeriesCount(), 1);
}
