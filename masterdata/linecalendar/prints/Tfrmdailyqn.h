#pragma once
// Holds the print of the current calendar by QN and day (ppReport2) on the
// rows of one print run; never shown. The current calendar splits the days,
// opens the rows of the run and prints.
#include "masterdata/linecalendar/prints/TCalPrintForm.h"

#include <QDateTime>

class Tfrmdailyqn : public TCalPrintForm {
    Q_OBJECT
public:
    explicit Tfrmdailyqn(QWidget* parent = nullptr);
    ~Tfrmdailyqn() override;

    QDateTime runStamp;

    void ppGroupFooterBand1BeforePrint();
    void ppSummaryBand2BeforePrint();
};

extern FormVar<Tfrmdailyqn> frmdailyqn;
