#pragma once
// PLC standards: section hours per phase by factory (tbl_plc_01) and line
// efficiency per phase by product (tbl_plc_02).
#include "platform/ui/forms.h"
#include "platform/data/sqltext.h"

class WriteDescription;

// How the PLC standard rows are written (tbl_plc_01 section hours, tbl_plc_02 efficiencies).
const WriteDescription& plc01Write();
const WriteDescription& plc02Write();

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmplc_comb; }

class Tfrmplc_comb : public TForm {
    Q_OBJECT
public:
    explicit Tfrmplc_comb(QWidget* parent = nullptr);
    ~Tfrmplc_comb() override;
    Ui::Tfrmplc_comb* ui;
    ClientDataSet* Query1;
    ClientDataSet* Query2;
    ClientDataSet* Query3;
    ClientDataSet* Query4;
    DataSource* DataSource1;
    DataSource* DataSource2;
public slots:
    void PageControl1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
public:
    void Query1AfterPost();
    void Query2AfterPost();
    void saveRow(const WriteDescription& d, ClientDataSet* q, bool wasInsert);
protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
private:
    void reload(ClientDataSet* q, const SqlText& sql);
    bool wasInsert1_ = false, wasInsert2_ = false;
};

extern FormVar<Tfrmplc_comb> frmplc_comb;
