#pragma once
// Projected efficiency (LB6 against the line GSD) per customer, brand and category.
#include "masterdata/customer/custsideform.h"

#include <QStringList>

namespace Ui { class Tfrmprojeff_cust; }

class Tfrmprojeff_cust : public CustSideForm {
    Q_OBJECT
public:
    explicit Tfrmprojeff_cust(QWidget* parent = nullptr);
    ~Tfrmprojeff_cust() override;
    Ui::Tfrmprojeff_cust* ui;
    // The rows of a factory, of one customer when `cust` is not empty.
    void openFor(const QString& plant, const QString& cust);
    void BitBtn1Click();   // Save
    void BitBtn2Click();   // Confirm: nothing
};

extern FormVar<Tfrmprojeff_cust> frmprojeff_cust;
