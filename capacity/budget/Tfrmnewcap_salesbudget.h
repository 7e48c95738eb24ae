#pragma once
// The yearly sales budget of a factory by customer code, product and month.
#include "capacity/budget/salesbudgetview.h"

namespace Ui {
class Tfrmnewcap_salesbudget;
}

class Tfrmnewcap_salesbudget : public SalesBudgetView {
    Q_OBJECT
public:
    explicit Tfrmnewcap_salesbudget(QWidget* parent = nullptr);
    ~Tfrmnewcap_salesbudget() override;
    Ui::Tfrmnewcap_salesbudget* ui;

public slots:
    void BitBtn2Click();        // Save

protected:
    bool readsThai() const override { return true; }
    QString bi() const override { return QStringLiteral("B"); }
    void generate() override;
};

extern FormVar<Tfrmnewcap_salesbudget> frmnewcap_salesbudget;
