#pragma once
// Holds the default calendar's two workshop prints (daily, ppReport2, and
// period, ppReport3); never shown. The default calendar fills its rows and
// header labels and prints; the bands read the selection it was given.
#include "masterdata/linecalendar/prints/TCalPrintForm.h"

class Tfrmcalendar_sum : public TCalPrintForm {
    Q_OBJECT
public:
    explicit Tfrmcalendar_sum(QWidget* parent = nullptr);
    ~Tfrmcalendar_sum() override;

    void ppReport2BeforePrint();
    void ppDetailBand2BeforePrint();
    void ppGroupFooterBand1BeforePrint();
    void ppSummaryBand2BeforePrint();
    void ppReport3BeforePrint();
    void ppGroupFooterBand3BeforePrint();
    void ppSummaryBand3BeforePrint();

private:
    void buildReport2();
    void buildReport3();
};

extern FormVar<Tfrmcalendar_sum> frmcalendar_sum;
