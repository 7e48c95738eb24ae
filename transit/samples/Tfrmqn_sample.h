#pragma once
// Deduction Quantity by QN: the QN's deduction rows, one grid row per size
// line, with each stage's samples, defects and losses. Stage totals follow
// their entries and each stage records who entered it while the user types;
// a posted size line is written back at once (refused and reloaded when
// another user saved it meanwhile). The transit ledger's "Deduction Qty" opens
// it and loads its rows.
#include "platform/data/rowsave.h"
#include "platform/ui/forms.h"

#include <QString>

class ClientDataSet;
class DataSource;
class GridColumn;
namespace Ui { class Tfrmqn_sample; }

class Tfrmqn_sample : public TForm {
    Q_OBJECT
public:
    explicit Tfrmqn_sample(QWidget* parent = nullptr);
    ~Tfrmqn_sample() override;
    Ui::Tfrmqn_sample* ui;

    ClientDataSet* Query1;   // the QN's deduction rows, in did order
    ClientDataSet* Query2;   // rights and the check run's statements
    DataSource* DataSource1;

    void Query1AfterOpen();    // the entry sums and user stamps
    void Query1AfterPost();    // the size line's write-back
    void BitBtn1Click();       // Save: posts the size line being edited
    void BitBtn2Click();       // Sample Qty in CWO
    void applyRights();

    // The sample column button of a stage ("T1", "S", "TST", "AQ", "ATST", "T2", "T3").
    void sampleButton(const QString& stage);
    // The defect or lost column button of a reason column (s_wrreason ...).
    void reasonButton(const QString& reasonField);

    SaveOutcome lastSave() const { return lastSave_; }

protected:
    void FormShow() override;

private:
    void buildGrid();
    SaveOutcome lastSave_ = SaveOutcome::Updated;
};

extern FormVar<Tfrmqn_sample> frmqn_sample;
