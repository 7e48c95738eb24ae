#pragma once
// Open-stock standard buffer index of a factory and customer, four years.
#include "masterdata/customer/custsideform.h"

#include <QStringList>

namespace Ui { class Tfrmcust_matindex; }

class Tfrmcust_matindex : public CustSideForm {
    Q_OBJECT
public:
    explicit Tfrmcust_matindex(QWidget* parent = nullptr);
    ~Tfrmcust_matindex() override;
    Ui::Tfrmcust_matindex* ui;
    // The row of a factory and customer, the index columns titled for `year`.
    void openFor(const QString& plant, const QString& cust, int year);
    void BitBtn1Click();   // Save
};

extern FormVar<Tfrmcust_matindex> frmcust_matindex;
