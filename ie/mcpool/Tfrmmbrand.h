#pragma once
// Mc Brand / Model: the brand/model records of one plant (tbl_mcbrand) with
// their technical data and picture; "Select" hands one to the pool's machine.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmmbrand; }

class Tfrmmbrand : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmbrand(QWidget* parent = nullptr);
    ~Tfrmmbrand() override;
    Ui::Tfrmmbrand* ui;
    ClientDataSet* Query1;   // the plant's brands
    ClientDataSet* Query2;   // look-ups and the pool update
    ClientDataSet* Query3;   // explicit writes
    DataSource* DataSource1;
public slots:
    void BitBtn1Click();   // AddNew
    void BitBtn3Click();   // Save
    void BitBtn4Click();   // Select
private:
    bool wasInsert_ = false;
};

extern FormVar<Tfrmmbrand> frmmbrand;
