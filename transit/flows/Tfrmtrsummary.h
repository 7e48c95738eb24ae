#pragma once
// Transit flow summary ("交收流程摘要"): where the goods of a WO, its RWOs or
// a project stand in the transit stages. One form in three modes:
// - the window: Preview runs the summary procedure under a new stamp and
//   prints the layout chosen in rg01: RWO (ppReport2), the CWO and WO
//   size-level prints, WO (ppReport1) followed by the supplement, or project
//   (ppReport3);
// - Tfrmtrsummary2, never shown: the size-level prints of a WO (ppReport1)
//   and of its CWOs (ppReport2); the window loads Query3 with the run's rows
//   by RWO, QN and size and sets ttlwo; the stage ticks of each RWO and size
//   are read once per print;
// - Tfrmtrsummary_1, never shown: the WO supplement sheet ("Supplement sheet
//   of transit qty diff", ppReport1), each stage column the stage less the
//   one before it, with the ticks of the whole run.
#include "platform/ui/forms.h"
#include "transit/flows/trsummarykit.h"

#include <QMap>

class ClientDataSet;
class DataPipeline;
class Report;
class ReportLabel;
namespace Ui { class Tfrmtrsummary; }

class Tfrmtrsummary : public TForm {
    Q_OBJECT
public:
    enum class Mode { Window, Sku, Supplement };
    explicit Tfrmtrsummary(QWidget* parent = nullptr, Mode mode = Mode::Window);
    ~Tfrmtrsummary() override;
    Ui::Tfrmtrsummary* ui = nullptr;   // the window's controls only

    ClientDataSet* Query1 = nullptr;   // the procedure call and the ticks
    ClientDataSet* Query2 = nullptr;   // totals
    ClientDataSet* Query3 = nullptr;   // report rows
    Report* ppReport1 = nullptr;       // WO; WO by size; the supplement
    Report* ppReport2 = nullptr;       // RWO; CWO by size
    Report* ppReport3 = nullptr;       // project
    ReportLabel* ttlwo = nullptr;      // the prints' WO total, which the window sets
    ReportLabel* ttlloss = nullptr;    // the supplement's loss total
    QString loss;                      // the WO's invoiced less its quantity, shown once invoicing is complete

    void BitBtn1Click();               // 預覽

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildWindow(DataPipeline* pipe);
    void buildSkuPrints(DataPipeline* pipe);
    void buildSupplement(DataPipeline* pipe);
    void readSizeTicks();                  // once per size-level print
    void tickSizeRow(trsummary::Ticks& t); // ppDetailBand1BeforePrint / ppDetailBand3BeforePrint
    void prepareSupplement();              // once per supplement print
    Mode mode_;
    trsummary::Ticks woTicks_, cwoTicks_;
    QMap<QString, QMap<QString, bool>> sizeTicks_;   // "rwo\tpsiz" -> flag -> ticked
};

// The size-level prints' holder.
class Tfrmtrsummary2 : public Tfrmtrsummary {
    Q_OBJECT
public:
    explicit Tfrmtrsummary2(QWidget* parent = nullptr) : Tfrmtrsummary(parent, Mode::Sku) {}
};

// The WO supplement's holder.
class Tfrmtrsummary_1 : public Tfrmtrsummary {
    Q_OBJECT
public:
    explicit Tfrmtrsummary_1(QWidget* parent = nullptr) : Tfrmtrsummary(parent, Mode::Supplement) {}
};

extern FormVar<Tfrmtrsummary> frmtrsummary;
extern FormVar<Tfrmtrsummary2> frmtrsummary2;
extern FormVar<Tfrmtrsummary_1> frmtrsummary_1;
