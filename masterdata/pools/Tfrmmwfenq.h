#pragma once
// Mobile workforce group enquiry: find a pool and show it on the pool form.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmmwfenq; }

class Tfrmmwfenq : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmwfenq(QWidget* parent = nullptr);
    ~Tfrmmwfenq() override;
    Ui::Tfrmmwfenq* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;
public slots:
    void Edit1Change();
    void BitBtn1Click();
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmmwfenq> frmmwfenq;
