#pragma once
// Set Customer's Sequence: the sequence numbers of the customers of every
// factory and team, which order the customer columns of the comparisons.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmnewcap_cust; }
class ClientDataSet;
class DataSource;
class WriteDescription;

class Tfrmnewcap_cust : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_cust(QWidget* parent = nullptr);
    ~Tfrmnewcap_cust() override;
    Ui::Tfrmnewcap_cust* ui;
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource2 = nullptr;

    void BitBtn1Click();               // Save
    void reload();                     // every row of every factory and team

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_cust> frmnewcap_cust;

// tbl_cap_oafty_custseq: the sequence number of a customer of a factory's
// team, keyed by factory, team and customer.
const WriteDescription& CustomerSequenceWrite();
