#pragma once
// The report-only form of a productivity efficiency run: the two charts (bars
// and lines of the groups against the target), the table of the periods and
// its colour rule. Created on the first analysis, never shown.
#include "achievement/lineeff/periodresolver.h"
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class DBChart;
class Report;

// What the analysis hands to the report form.
struct PeChartRun {
    QDateTime tm;
    QString plant, shop, cust, style;
    PeriodInput period;
    QDate from, to;
    double axisMin = 0, axisMax = 0;
};

class Tfrmpechart1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmpechart1(QWidget* parent = nullptr);

    ClientDataSet* Query1;     // pe_tmp_04: the table
    ClientDataSet* Query3;     // pe_tmp_03: the groups
    ClientDataSet* Query4;     // pe_tmp_03: the target
    ClientDataSet* Query5;     // the period headings
    DBChart* DBChart1;         // bars
    DBChart* DBChart2;         // lines
    Report* ppReport1;

    void printRun(const PeChartRun& run);

private:
    void buildReport();
};

extern FormVar<Tfrmpechart1> frmpechart1;
