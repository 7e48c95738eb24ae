#pragma once
// Size B/down Re-organize: per size, the quantity a QN split transfers to the
// new QN, with the picked and T1 pieces that go with it.
#include "board/qnops/breakdownform.h"

class Tfrmcmfp : public BreakdownForm {
    Q_OBJECT
public:
    explicit Tfrmcmfp(QWidget* parent = nullptr);

protected:
    QString rowsText() const override;
    const char* editedField() const override { return "mqty"; }
    void fieldChanged(Field& f) override;
    void setColumns() override;
    void writeRow() override;
    void passTotal() override;
};

extern FormVar<Tfrmcmfp> frmcmfp;
