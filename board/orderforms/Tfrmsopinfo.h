#pragma once
// New RWO for PPC: the sales-order lines the application server fetches into
// tbljobno, with mould cups and information-system references kept here, a
// print, and the RWO detail copied from the order-processing system.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmsopinfo; }
class WriteDescription;
// tbljobno: a job's reference and mould cup.
const WriteDescription& jobRefWrite();
class ClientDataSet;
class DataSource;
class QAction;
class QMenu;
class Report;

class Tfrmsopinfo : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsopinfo(QWidget* parent = nullptr);
    ~Tfrmsopinfo() override;
    Ui::Tfrmsopinfo* ui;
    ClientDataSet* tbljobno = nullptr;
    ClientDataSet* query1 = nullptr;   // provider dspQuorinG
    ClientDataSet* query2 = nullptr;
    DataSource* DataSource1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* RetrieveRWO1 = nullptr;
    QAction* UpdateProjectNo1 = nullptr;   // F3
    QAction* RemoveRecords1 = nullptr;     // F5
    QAction* Refetch1 = nullptr;           // F8 重新取資料
    Report* ppReport1 = nullptr;

    void SpeedButton6Click();   // ERP ORDER
    void SpeedButton5Click();   // QuorinIS
    void SpeedButton3Click();   // 確定
    void SpeedButton1Click();   // save
    void SpeedButton4Click();   // print
    void RetrieveRWO1Click();
    void UpdateProjectNo1Click();
    void RemoveRecords1Click();
    void Refetch1Click();

    // The sales-order number of Edit2: zeros on the left to seven characters,
    // the last seven when longer; empty when Edit2 is empty.
    QString salesOrderNo() const;

protected:
    void FormClose(CloseAction& action) override;

private:
    void fetch(const char* method);
    void tbljobnoAfterPost(ClientDataSet& ds);
    void buildReport();
};

extern FormVar<Tfrmsopinfo> frmsopinfo;
