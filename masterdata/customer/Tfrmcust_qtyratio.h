#pragma once
// Booking ratio per week of a month, by factory and the customer's project code.
#include "masterdata/customer/custsideform.h"

#include <QStringList>

namespace Ui { class Tfrmcust_qtyratio; }

class Tfrmcust_qtyratio : public CustSideForm {
    Q_OBJECT
public:
    explicit Tfrmcust_qtyratio(QWidget* parent = nullptr);
    ~Tfrmcust_qtyratio() override;
    Ui::Tfrmcust_qtyratio* ui;
    // The rows of a factory and project code (the current cycle-time row's).
    void openFor(const QString& plant, const QString& project);
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save
    void Query1NewRecord(ClientDataSet& ds);
};

extern FormVar<Tfrmcust_qtyratio> frmcust_qtyratio;
