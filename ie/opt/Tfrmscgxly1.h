#pragma once
// The operation-list print of the OPT form: per style version
// its identity, class totals and legend, one line per operation with the
// chosen class's figures, the footer totals and the line-balance grid.
#include "platform/ui/forms.h"

#include <QStringList>

class ClientDataSet;
class DataSource;
class Report;
class DataPipeline;

class Tfrmscgxly1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmscgxly1(QWidget* parent = nullptr);
    ClientDataSet* zygx;             // the operation list (IE data source)
    ClientDataSet* ClientDataSet1;   // totals
    ClientDataSet* ClientDataSet2;   // line-balance rows
    DataSource* DataSource1;
    DataPipeline* ppBDEPipeline1;
    Report* ppReport1;
    int version = 0;

    // Hides the twenty class highlights and unticks the ten class marks.
    void resetMarks();
    // Highlights and ticks one class (-1: the unclassified BOO).
    void markClass(int index);
    void showFooterSah(bool on);
    // The six other-class lines (first row over every operation, second
    // without out-work) of a selected class, from the class sums [class][sj, bzsj2].
    static QStringList otherClassLines(int index, const double (&all)[9][2], const double (&line)[9][2]);
    // The six figures of an operation line: the chosen class's own, zeros otherwise.
    QStringList lineFigures() const;

    void zygxAfterOpen();
    void ppDetailBand1BeforePrint();
    void ppSummaryBand1BeforePrint();
private:
    void build();
    QString classFilter() const;
};
