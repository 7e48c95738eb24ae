#pragma once
// Budgeted logistic cost per piece of a factory and customer, by product code.
#include "masterdata/customer/custsideform.h"

#include <QStringList>

namespace Ui { class Tfrmcust_budge; }

class Tfrmcust_budge : public CustSideForm {
    Q_OBJECT
public:
    explicit Tfrmcust_budge(QWidget* parent = nullptr);
    ~Tfrmcust_budge() override;
    Ui::Tfrmcust_budge* ui;
    // The rows of a factory and customer; the cost columns titled by the four budget years.
    void openFor(const QString& plant, const QString& cust, const QStringList& years);
    void BitBtn1Click();   // Save
};

extern FormVar<Tfrmcust_budge> frmcust_budge;
