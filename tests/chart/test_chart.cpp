#include <QImage>
#include <gtest/gtest.h>

#include "tests/common/testdb.h"
#include "platform/chart/dbchart.h"
#include <QPieSeries>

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

TEST_F(ChartTest, PieHasOneSlicePerLabel)
{
    DBChart chart;
    QPieSeries* pie = chart.AddPie("Loss", {"Meeting", "Linkage", "Cleaning"}, {3, 1, 2});
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->count(), 3);
    EXPECT_EQ(chart.SeriesCount(), 1);
}
