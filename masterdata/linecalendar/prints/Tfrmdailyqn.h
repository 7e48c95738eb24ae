#pragma once
// Holds the print of the current calendar by QN and day (ppReport2) on the
// rows of one print run; never shown. The current calendar splits the days,
// opens the rows of the run and prints.
#include "masterdata/linecalendar/prints/calprint.h"
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;

class Tfrmdailyqn : public TForm {
    Q_OBJECT
public:
    explicit Tfrmdailyqn(QWidget* parent = nullptr);
    ~Tfrmdailyqn() override;

    ClientDataSet* ClientDataSet3;   // the rows of the run
    ClientDataSet* ClientDataSet1;   // band queries
    DataSource* DataSource2;
    DataPipeline* ppBDEPipeline1;
    Report* ppReport2;
    calprint::Filter filter;         // the period of the run
    QDateTime runStamp;

    void ppGroupFooterBand1BeforePrint();
    void ppSummaryBand2BeforePrint();

private:
    calprint::BandQueries bands_;
};

extern FormVar<Tfrmdailyqn> frmdailyqn;
