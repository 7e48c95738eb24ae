#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/common/testdb.h"
#include "platform/chart/dbchart.h"

class ChartRedrawTest : public DbTest {};

// A chart cleared and drawn again gives the picture a new chart gives: none of
// the first drawing's axis labels stay under the new ones.
TEST_F(ChartRedrawTest, ClearedChartDrawsLikeANewOne)
{
    QTemporaryDir dir;
    auto draw = [](DBChart& c, const QStringList& labels) {
        c.AddSeries("Default", labels, {100, 85}, ChartSeriesKind::Line);
        c.AddSeries("Opt Perf", labels, {90, 85.5}, ChartSeriesKind::Line);
        c.SetLeftAxis(0, 120, QString(), "0");
    };
    DBChart reused;
    draw(reused, {"ZCU1", "ZAA9"});
    ASSERT_FALSE(reused.SaveToPicture(QDir(dir.path()).filePath("first.png"), QSize(737, 289)).isEmpty());
    reused.Clear();
    draw(reused, {"ZAA9", "ZCU1"});
    const QString again = reused.SaveToPicture(QDir(dir.path()).filePath("again.png"), QSize(737, 289));
    DBChart fresh;
    draw(fresh, {"ZAA9", "ZCU1"});
    const QString once = fresh.SaveToPicture(QDir(dir.path()).filePath("once.png"), QSize(737, 289));
    const QImage a(again), b(once);
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a, b);
}

// The picture of a run is named by the run's time, not the clock's.
TEST_F(ChartRedrawTest, TempPictureTakesTheGivenTime)
{
    DBChart chart;
    chart.AddSeries("S", {"A"}, {1}, ChartSeriesKind::Line);
    const QString path = chart.SaveToTempPicture("addrpt9", QSize(200, 100), QTime(14, 5, 9));
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("140509addrpt9.png"));
    QFile::remove(path);
}
