#pragma once
// Mc Type: the machine types of a plant (tbl_mctype) with their code and
// descriptions; "Select" copies one into the pool's machine.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmmtype; }

class Tfrmmtype : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmtype(QWidget* parent = nullptr);
    ~Tfrmmtype() override;
    Ui::Tfrmmtype* ui;
    ClientDataSet* Query1;
    ClientDataSet* Query2;
    ClientDataSet* Query3;
    DataSource* DataSource1;
public slots:
    void BitBtn1Click();   // Save
    void BitBtn2Click();   // Select
private:
    bool wasInsert_ = false;
};

extern FormVar<Tfrmmtype> frmmtype;
