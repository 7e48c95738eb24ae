#pragma once
// Vendor booking of a manifest: per packing line the cartons, weight, CBM,
// packing method and logistics costs, and the manifest's transport data;
// printed with the carton lines of each packing line.
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataPipeline;
class DataSource;
class Report;
class ReportLabel;

class Tfrmkestosupplement : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmkestosupplement(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // the manifest's packing lines
    ClientDataSet* Query6 = nullptr;   // carton lines of one packing line (print)
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    Report* ppReport1 = nullptr;

    // Shows the packing lines of manifest seq / seq1 and the inland-transport
    // column as the plant pays it.
    void load(int seq, int seq1, const QString& plant);
    void BitBtn1Click();   // Save
    void BitBtn2Click();   // Preview
    void BitBtn3Click();   // Select all pkgs
    void cartonsClick();   // the Cartons column's button

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterPost();
    void buildReport();

    DataPipeline* ppDBPipeline1 = nullptr;
    DataPipeline* ppDBPipeline6 = nullptr;
    int seq_ = 0, seq1_ = 0;
};

extern FormVar<Tfrmkestosupplement> frmkestosupplement;
