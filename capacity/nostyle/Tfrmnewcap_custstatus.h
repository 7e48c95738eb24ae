#pragma once
// Progress Status Setup by Customer: which order progress statuses count for
// a factory and customer project code; a ticked or cleared status is copied at
// once onto the customer's weekly style rows.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class WriteDescription;
namespace Ui { class Tfrmnewcap_custstatus; }

class Tfrmnewcap_custstatus : public TForm, public SetUpBy<ProgressStatusSetUp> {
    Q_OBJECT
public:
    void applySetUp(const ProgressStatusSetUp& s) override;
    explicit Tfrmnewcap_custstatus(QWidget* parent = nullptr);
    ~Tfrmnewcap_custstatus() override;
    Ui::Tfrmnewcap_custstatus* ui;
    ClientDataSet* Query1;   // the statuses of the factory and customer
    ClientDataSet* Query2;   // look-ups and writes
    DataSource* DataSource1;

    void ComboBox1Change();
    void ComboBox2Enter();
    void BitBtn1Click();
    void Query1AfterPost();

protected:
    void FormClose(CloseAction& action) override;
};

// The selection of a progress status, and of the weekly style rows by status.
const WriteDescription& CustStatusWrite();
const WriteDescription& StyleWeekStatusWrite();

extern FormVar<Tfrmnewcap_custstatus> frmnewcap_custstatus;
