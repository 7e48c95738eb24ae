#pragma once
// The departmental transit sheet of a notice RWO line: its export cartons per
// size laid out on the server, merged by the user, printed for the T3, AQL or
// ex-factory department with the QNs behind the shipment.
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class DataGrid;
class DataPipeline;
class DataSource;
class NumberEdit;
class Report;

class TfrmKESTO_T3AQLEXFTY : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit TfrmKESTO_T3AQLEXFTY(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // the run's QNs (print)
    ClientDataSet* Query2 = nullptr;   // the run's carton lines (grid)
    DataSource* DataSource2 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    NumberEdit* Edit1 = nullptr;       // quantity per carton
    Report* ppReport3 = nullptr;

    void BitBtn1Click();   // Confirm
    void BitBtn2Click();   // Merge
    void BitBtn3Click();   // T3
    void BitBtn4Click();   // AQL
    void BitBtn5Click();   // Ex-fty

protected:
    void FormClose(CloseAction& action) override;

private:
    void reread();
    void printFor(int box);
    void buildReport();

    DataPipeline* ppDBPipeline1 = nullptr;
    DataPipeline* ppDBPipeline2 = nullptr;
};

extern FormVar<TfrmKESTO_T3AQLEXFTY> frmKESTO_T3AQLEXFTY;
