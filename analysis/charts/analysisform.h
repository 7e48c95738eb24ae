#pragma once
// What the efficiency and on-hold analysis forms share: a factory box, an
// optional workshop box, a date range or a month range, "Preview" (the
// analysis run) and a close button; the datasets, the hidden chart and the
// one-page report. Each form is a plain window centred on the desktop.
#include "analysis/analysisrun.h"
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class DBChart;
class Field;
class Report;

class AnalysisForm : public TForm {
    Q_OBJECT
public:
    ClientDataSet* Query1;     // the procedure run (and the grid of the line-efficiency forms)
    ClientDataSet* Query2;     // the run's rows
    ClientDataSet* Query3;     // the grid or the column heads
    DBChart* DBChart1 = nullptr;
    Report* ppReport1;

    // Preview: the analysis run.
    virtual void BitBtn1Click() = 0;
    // The stamp of the last run.
    QDateTime Stamp() const { return stamp_; }

    // Criteria as the run reads them.
    QString factory() const;
    QString workshop() const;          // empty without a workshop box
    QDate firstDay() const;
    QDate lastDay() const;
    int spinValue(const char* name) const;

protected:
    AnalysisForm(QWidget* parent, const QString& objectName, bool chart);
    // After setupUi: the boxes' items and ranges, Preview and close wired, the
    // window centred.
    void setUpCriteria();
    // The run with this form's datasets, chart and report.
    void run(AnalysisRunSteps steps);
    // What a run reads of its form besides its criteria.
    struct RunTexts {
        QString byFactory;     // the procedure of a factory (possibly empty)
        QString byLine;        // the procedure of a workshop's lines (the form has a workshop box)
        QString rows;          // the run's rows
        QString all;           // sub1 without factory and workshop
        bool lineCaption;      // t001 reads "Line # " by line, else "Workshop "
    };
    // A date range: the procedure with the first and last day and the workshop
    // (when given) or the factory; sub1 the scope, sub2 the dates.
    void runByDates(const RunTexts& t, const AnalysisChart& chart, bool hourGlass = false);
    // A month range: the procedure with the four boxes and the workshop or the
    // factory; sub1 the scope, sub2 `range` filled with the four numbers.
    void runByMonths(const RunTexts& t, const AnalysisChart& chart, const QString& range);
    // The line-efficiency grids: the n-th row of the grid query (n up to the
    // grid's columns) fills column n, later rows are read and left out.
    void fillEffGrid(const AnalysisGrid& grid, const QString& sql);
    QDateTime stamp_;
};

// A figure of the grid: null prints empty.
QString AnalysisFigure(const Field* f, const QString& format);

// One column of the line-efficiency grids (rows ws, x, y, z, w): the label,
// def, act coloured by diff (green above 0, red below, black at 0), diff and
// the difference in per cent of def ("0.00" when def <= 0).
void FillEffColumn(Report* r, int column, ClientDataSet& q);
