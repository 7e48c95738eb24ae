#pragma once
// Operation for Packing: the basic packing operations per customer, and the
// packing sheet of a style with its operation lines (SAM, SAH, suggested price).
#include "app/analysis/analysissetups.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;
class QMenu;
namespace Ui {
class Tfrmpackopt;
}

class Tfrmpackopt : public TForm, public SetUpBy<PageSetUp> {
    Q_OBJECT
public:
    void applySetUp(const PageSetUp& s) override;
    explicit Tfrmpackopt(QWidget* parent = nullptr);
    ~Tfrmpackopt() override;
    Ui::Tfrmpackopt* ui;
    ClientDataSet* Query1;   // basic operations
    ClientDataSet* Query2;   // sheet header
    ClientDataSet* Query3;   // sheet lines
    DataSource* DataSource1;
    DataSource* DataSource2;
    DataSource* DataSource3;
    DataGrid* DBGridEh1;
    DataGrid* DBGridEh2;
    QMenu* PopupMenu1;

    // The sheet shown on page 1 (its lines follow).
    void openSheet(int seq);
    // The current sheet's lines again.
    void reloadLines();
    // The sheet shown, 0 when none.
    int sheetSeq() const;

public slots:
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save
    void BitBtn5Click();   // Copy
    void SpeedButton1Click();
    void SpeedButton2Click();
    void AddNew1Click();   // pop-up AddNew
    void Delete1Click();   // pop-up Delete

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void loadBasic();
    void finder(const QString& label, const QString& mode);
};

extern FormVar<Tfrmpackopt> frmpackopt;

// SAH and suggested price of a packing operation from its SAM (minutes).
double PackSah(double sam);
double PackRate(double sam);
