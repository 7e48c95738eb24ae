#pragma once
// Transit flow summary ("交收流程摘要"): where the goods of a WO, its RWOs or
// a project stand in the transit stages. Preview runs the summary procedure
// under a new stamp and prints the layout chosen in rg01: RWO (ppReport2), the
// CWO and WO size-level prints of Tfrmtrsummary2, WO (ppReport1) followed by
// the supplement of Tfrmtrsummary_1, or project (ppReport3).
#include "platform/ui/forms.h"
#include "transit/flows/trsummarykit.h"

class ClientDataSet;
class Report;
class ReportLabel;
namespace Ui { class Tfrmtrsummary; }

class Tfrmtrsummary : public TForm {
    Q_OBJECT
public:
    explicit Tfrmtrsummary(QWidget* parent = nullptr);
    ~Tfrmtrsummary() override;
    Ui::Tfrmtrsummary* ui;

    ClientDataSet* Query1 = nullptr;   // the procedure call and the ticks
    ClientDataSet* Query2 = nullptr;   // totals
    ClientDataSet* Query3 = nullptr;   // report rows
    Report* ppReport1 = nullptr;       // WO
    Report* ppReport2 = nullptr;       // RWO
    Report* ppReport3 = nullptr;       // project

    void BitBtn1Click();               // 預覽

protected:
    void FormClose(CloseAction& action) override;

private:
    trsummary::Ticks woTicks_;
};

extern FormVar<Tfrmtrsummary> frmtrsummary;
