#pragma once
// Line shifts (tbl_shift): five working periods per shift with their hours,
// rests, totals and validity, kept on one editable grid.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class TsiLang;
class WriteDescription;
namespace Ui { class Tfrmshift; }

// How a shift row is written.
const WriteDescription& shiftWrite();

class Tfrmshift : public TForm {
    Q_OBJECT
public:
    explicit Tfrmshift(QWidget* parent = nullptr);
    ~Tfrmshift() override;
    Ui::Tfrmshift* ui;
    ClientDataSet* Query1;   // the grid (the opener loads it)
    ClientDataSet* Query2;   // new key, delete
    ClientDataSet* Query3;   // insert
    DataSource* DataSource1;
    TsiLang* siLang1;

public slots:
    void BitBtn1Click();   // Add
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save
    void BitBtn4Click();   // Export

public:
    void Query1AfterOpen();
    void Query1NewRecord();
    void Query1AfterPost();
    void periodChange(int period);   // Query1ST01Change ... Query1ST05Change
    void Query1TT01Change();
    void Query1LTT01Change();

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    bool wasInsert_ = false;
};

extern FormVar<Tfrmshift> frmshift;
