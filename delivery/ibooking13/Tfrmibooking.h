#pragma once
// Inspection booking of a manifest (QC dates and results per packing line)
// and its print for all manifests of a notice.
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataPipeline;
class DataSource;
class Report;

class Tfrmibooking : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmibooking(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;   // the manifest's packing lines
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    void load(int seq, int seq1);
    void BitBtn1Click();   // Save

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterPost();
};

class Tfrmibprint : public TForm {
    Q_OBJECT
public:
    explicit Tfrmibprint(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;   // the notice's packing lines
    Report* ppReport1 = nullptr;

protected:
    void FormClose(CloseAction& action) override;

private:
    DataPipeline* ppBDEPipeline1 = nullptr;
};

extern FormVar<Tfrmibooking> frmibooking;
extern FormVar<Tfrmibprint> frmibprint;
