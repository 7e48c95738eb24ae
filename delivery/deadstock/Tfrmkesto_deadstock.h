#pragma once
// Kesto - Dead Stock Conducting: the written-off size lines of a notice with
// their amounts and garment defects, approved at six levels by stamping the
// approver's user id into every write-off row of the notice.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;

class Tfrmkesto_deadstock : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkesto_deadstock(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // the notice's written-off rows
    ClientDataSet* Query2 = nullptr;   // the signed-on user's tbluser row
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    void BitBtn1Click();       // Save
    void approve(int level);   // 0..5: PMC, QA, Fty GM, HK MM, HK GM, CEO
    void BitBtn8Click();       // Defect Notepad

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterPost();
};

extern FormVar<Tfrmkesto_deadstock> frmkesto_deadstock;

// The written-off rows of notice `seq` (their amounts brought up to date
// first), shown with each approval button enabled by its right.
// nullptr when not built or not opened.
Tfrmkesto_deadstock* OpenDeadStock(int seq);
