#pragma once
// Sales Projection & Orders Fill up: the launcher of the sales side of
// capacity planning, with the CWO synchronisation.
#include "platform/ui/forms.h"

#include <memory>

class AdoQuery;
class ClientDataSet;
namespace Ui { class Tfrmnewcap_sales; }

class Tfrmnewcap_sales : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_sales(QWidget* parent = nullptr);
    ~Tfrmnewcap_sales() override;
    Ui::Tfrmnewcap_sales* ui;
    ClientDataSet* Query1;   // rights, busy flag
    ClientDataSet* Query2;   // the copy and the server completion

public slots:
    void BitBtn1Click();    // Sales Proj. - Setting | Adjustment
    void BitBtn10Click();   // CWO synchronisation
    void BitBtn6Click();    // Sales Proj Vs Order fill-up, Level off & Prdn bal
    void BitBtn8Click();    // Final Step - Production Balancing
    void BitBtn2Click();    // Confirmed Booking by Customer (hidden)
    void BitBtn3Click();    // Internal Booking (hidden)
    void BitBtn7Click();    // Default Sales Projection (hidden)
    void BitBtn9Click();    // Sales Projection - Budget (hidden)
    void BitBtn11Click();   // Sales Projection - Budget Revision (hidden)

protected:
    void FormClose(CloseAction& action) override;

private:
    AdoQuery& adoQuery1();   // frmmain's ADOQuery1, or one of the form's own without a main window
    std::unique_ptr<AdoQuery> ownAdo_;
};

extern FormVar<Tfrmnewcap_sales> frmnewcap_sales;
