#pragma once
// Waiting for Create QN: the CWO lines of tbl_sop that still have a quantity
// to put on QNs, with the imports from the RWO database and the ERP.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class QAction;
class QMenu;
namespace Ui { class TfrmRWO; }
class WriteDescription;
// tbl_sop: the waiting list's marks (selection, line, dates).
const WriteDescription& sopSelectionWrite();

class TfrmRWO : public TForm {
    Q_OBJECT
public:
    explicit TfrmRWO(QWidget* parent = nullptr);
    ~TfrmRWO() override;
    Ui::TfrmRWO* ui;
    ClientDataSet* tblsop = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataSource* DataSource1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* CompleteProject1 = nullptr;
    QAction* GetdatafromRWO1 = nullptr;
    QAction* GetdatafromRWOII1 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* GetdataforPPWS1 = nullptr;
    QAction* GetDatafromERP1 = nullptr;

    void SpeedButton5Click();          // filter
    void SpeedButton2Click();          // Preview
    void BitBtn1Click();               // Export
    void CompleteProject1Click();
    void GetdatafromRWO1Click();
    void GetdatafromRWOII1Click();
    void N1Click();
    void N2Click();
    void GetdataforPPWS1Click();
    void GetDatafromERP1Click();
    void cxGrid1DBTableView1Column2HeaderClick();
    void BitBtn2Click();               // WO not yet create RWO (hidden)
    void SpeedButton1Click();          // Confirm of the older step (hidden)
    void tblsopAfterPost(ClientDataSet& ds);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override { action = CloseAction::Free; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void coveredGrid();
    void importOne(int source, bool placeholders);
    void importAmended(int source);
    bool busy_ = false;
};

extern FormVar<TfrmRWO> frmRWO;
