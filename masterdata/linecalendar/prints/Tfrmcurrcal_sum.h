#pragma once
// Holds the current calendar's two workshop prints (daily, ppReport2, and
// period, ppReport3); never shown. The current calendar fills its rows and
// header labels and prints; the bands read the selection it was given.
#include "masterdata/linecalendar/prints/TCalPrintForm.h"

class Tfrmcurrcal_sum : public TCalPrintForm {
    Q_OBJECT
public:
    explicit Tfrmcurrcal_sum(QWidget* parent = nullptr);
    ~Tfrmcurrcal_sum() override;

    void ppReport2BeforePrint();
    void ppDetailBand2BeforePrint();
    void ppGroupFooterBand1BeforePrint();
    void ppSummaryBand2BeforePrint();
    void ppReport3BeforePrint();
    void ppDetailBand3BeforePrint();
    void ppGroupFooterBand2BeforePrint();
    void ppSummaryBand3BeforePrint();

private:
    void buildReport2();
    void buildReport3();
};

extern FormVar<Tfrmcurrcal_sum> frmcurrcal_sum;
