#pragma once
// Planning default capacity: the efficiency master (tbl_eff_master) in a
// banded grid and its remarks (tbl_eff_master_marks) below it. Save runs the
// server's totals and summary rows for the current factory and version.
#include "platform/ui/forms.h"

#include <QVariant>

class ClientDataSet;
class DataSource;
class WriteDescription;
namespace Ui { class Tfrmeffsetup; }

// How a master row and a remark row are written.
const WriteDescription& effMasterWrite();
const WriteDescription& effMarksWrite();

class Tfrmeffsetup : public TForm {
    Q_OBJECT
public:
    explicit Tfrmeffsetup(QWidget* parent = nullptr);
    ~Tfrmeffsetup() override;
    Ui::Tfrmeffsetup* ui;
    ClientDataSet* tbleffmaster;    // the master (the opener loads it)
    ClientDataSet* query1;          // the remarks (the opener loads it)
    ClientDataSet* ClientDataSet1;  // reads, delete, procedure
    ClientDataSet* ClientDataSet2;  // insert
    DataSource* DataSource1;
    DataSource* DataSource2;

public slots:
    void BitBtn1Click();   // Add
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save
    void BitBtn5Click();   // Export
    void BitBtn6Click();   // Summary / Detail

public:
    void tbleffmasterAfterOpen();
    void tbleffmasterNewRecord();
    void tbleffmasterAfterPost();
    void tbleffmasterfty1change();
    void tbleffmasterwstypechange();
    void tbleffmasterd_wfqchange();
    void query1AfterPost();

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildGrids();
    void reloadMaster(const QString& sql);
    bool wasInsert_ = false;
    QVariant newVersion_;
};

extern FormVar<Tfrmeffsetup> frmeffsetup;
