#pragma once
// Carton types per customer (the carton master) and the carton lines of one
// packing line of a manifest, whose totals flow back into the packing line.
#include "platform/ui/forms.h"

#include <optional>

class ClientDataSet;
class DataGrid;
class DataPipeline;
class DataSource;
class Report;

class Tfrmcartonmeasurement : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcartonmeasurement(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // the carton types
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    Report* ppReport1 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;

    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Choose (grid double-click)
    void BitBtn3Click();   // Delete
    void BitBtn4Click();   // Save
    void BitBtn5Click();   // Preview
    // Editing (grid, AddNew, Delete, Save) as the user's right allows.
    void allowEditing(bool on);
    void reload();

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterOpen();
    void Query1NewRecord();
    void Query1AfterPost();
    void querycmchange();
};

class Tfrmcartonmeasurement1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcartonmeasurement1(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // the carton lines of one packing line
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    // Prepares and shows the carton lines of packing line seq / seq1 / dseq.
    void load(int seq, int seq1, int dseq);
    void DBGridEh1Columns0EditButtonClick();   // carton type: the master for choosing
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterOpen();
    void Query1NewRecord();
    void Query1AfterPost();
    void querytboxchange();
    void postTotals();

    int seq_ = 0, seq1_ = 0, dseq_ = 0;
};

extern FormVar<Tfrmcartonmeasurement> frmcartonmeasurement;
extern FormVar<Tfrmcartonmeasurement1> frmcartonmeasurement1;

// The carton master with no owner: its types reloaded, editing as canEdit
// allows (as it stands when not given), shown as `show`. nullptr when not
// opened.
Tfrmcartonmeasurement* OpenCartonTypes(std::optional<bool> canEdit, ShowAs show);

// The CBM of one carton type: the centimetre and the inch volumes added, in m³.
double CartonTypeCbm(double cm1, double cm2, double cm3, double ic1, double ic2, double ic3);
// The CBM of a carton line: each measurement times its unit factor, times the cartons, in m³.
double CartonLineCbm(double c1, double c2, double c3, double xs, double tbox);

class WriteDescription;
namespace cartonforms {
const WriteDescription& typeWrite();   // tbl_kesto_cbm: the carton master's rows
const WriteDescription& lineWrite();   // tbl_kesto_pack_dtl: the carton lines of a packing line
} // namespace cartonforms
