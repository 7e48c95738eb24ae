#pragma once
// Lend / Borrow SWF: moves a stationed worker of one line to another line
// (">>") and back ("<<"), keeping a loan row per move in tblswfid_loan.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmloan; }

class Tfrmloan : public TForm {
    Q_OBJECT
public:
    explicit Tfrmloan(QWidget* parent = nullptr);
    ~Tfrmloan() override;
    Ui::Tfrmloan* ui;
    ClientDataSet* Query1;   // workers at home on the "Borrow from" line
    ClientDataSet* Query2;   // open loans to the "Lend to" line
    ClientDataSet* Query3;   // writes and the new loan number
    DataSource* DataSource1;
    DataSource* DataSource2;

public slots:
    void ComboBox1Change();
    void ComboBox2Change();
    void BitBtn1Click();   // ">>" lend
    void BitBtn2Click();   // "<<" return

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmloan> frmloan;
