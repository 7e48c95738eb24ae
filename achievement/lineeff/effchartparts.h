#pragma once
// Pieces of the efficiency chart runs shared by every report that charts the
// line ledger period by period: the axis bounds, the run's picture folder and
// the colour rule of an opt perf figure.
#include <QColor>
#include <QString>
#include <memory>

class QTemporaryDir;

struct AxisBounds {
    double min = 0, max = 0;
};

// Lower bound: (Round(min - 5) div 10) x 10 from a minimum of 5 up, else
// (Round(min) div 10) x 10; upper: (Round(max + 10) div 10) x 10; Round halves to even.
AxisBounds EffAxisBounds(double minValue, double maxValue);

// A folder of its own for one run's chart pictures under the temporary folder
// ("paths/temp"); removed with the object, after printing.
class ChartPictureFolder {
public:
    ChartPictureFolder();
    ~ChartPictureFolder();
    ChartPictureFolder(const ChartPictureFolder&) = delete;
    ChartPictureFolder& operator=(const ChartPictureFolder&) = delete;
    bool isValid() const;
    QString file(const QString& name) const;   // name + ".png" in the folder
private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// An opt perf figure below the default one prints bold red, else regular green.
struct FigureLook {
    QColor colour;
    bool bold = false;
};
FigureLook OptPerfLook(double optPerf, double defaultEff);
