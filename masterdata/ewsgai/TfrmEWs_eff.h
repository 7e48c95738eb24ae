#pragma once
// EWs Eff Setup: the efficiency figures of the end-phase workshops per
// factory and period (tbl_e915_eff), each posted row written at once.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class WriteDescription;
namespace Ui { class TfrmEWs_eff; }

// How a row of tbl_e915_eff is written.
const WriteDescription& e915EffWrite();

class TfrmEWs_eff : public TForm {
    Q_OBJECT
public:
    explicit TfrmEWs_eff(QWidget* parent = nullptr);
    ~TfrmEWs_eff() override;
    Ui::TfrmEWs_eff* ui;
    ClientDataSet* Query1;   // the rows
    ClientDataSet* Query2;   // new key, look-up, delete
    ClientDataSet* Query3;   // insert
    DataSource* DataSource1;

public slots:
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save

public:
    void Query1NewRecord();
    void Query1AfterPost();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    bool wasInsert_ = false;
};

extern FormVar<TfrmEWs_eff> frmEWs_eff;
