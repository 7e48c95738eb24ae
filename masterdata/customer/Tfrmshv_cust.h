#pragma once
// Projected SHV per product category of one customer profile row; the header and
// the new rows follow the Customer Profile's current cycle-time row.
#include "masterdata/customer/custsideform.h"

#include <QStringList>

namespace Ui { class Tfrmshv_cust; }

class Tfrmshv_cust : public CustSideForm {
    Q_OBJECT
public:
    explicit Tfrmshv_cust(QWidget* parent = nullptr);
    ~Tfrmshv_cust() override;
    Ui::Tfrmshv_cust* ui;
    // The rows of a profile row (customer, brand, factory, brand name).
    void openFor(const QString& cust, const QString& lst2, const QString& plant, const QString& lst2d);
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save
    void Query1NewRecord(ClientDataSet& ds);
};

extern FormVar<Tfrmshv_cust> frmshv_cust;
