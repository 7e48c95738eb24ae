#pragma once
// Size B/Down Re-organize of an SQN split: per size, the quantity that stays
// with the halted QN; the rest goes to the SQN.
#include "board/qnops/breakdownform.h"

class Tfrmcmfp1 : public BreakdownForm {
    Q_OBJECT
public:
    explicit Tfrmcmfp1(QWidget* parent = nullptr);
    // The stage columns shown for the split location ("Picked", "T1", "Sewn", "cPacked").
    void showStages(const QString& location);

protected:
    QString rowsText() const override;
    const char* editedField() const override { return "mqty1"; }
    void fieldChanged(Field& f) override;
    void setColumns() override;
    void writeRow() override;
    void passTotal() override;
    void submitted() override;
};

extern FormVar<Tfrmcmfp1> frmcmfp1;
