#pragma once
// Bulk Sample Breakdown: the sample rows of one QN in the pre-production
// ("PP") or sewing ("SEW") layout; where a sample is made, whether it needs a
// sample order and its despatch and approval dates are written back.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class WriteDescription;
class DataSource;
class QLabel;

class Tfrmsampleqty : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsampleqty(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    QLabel* Label6 = nullptr;   // "PP" or "SEW"
    QLabel* Label1 = nullptr;   // the QN: line, project, WO, CWO, RWO, suffix, colour

    // Loads the QN's rows of the mode and lays the grid out for it.
    void load(const QString& line, int seq, const QString& mode);

    void BitBtn1Click();   // Save

protected:
    void FormClose(CloseAction& action) override;

private:
    void writeRow();
    QString line_;
    int seq_ = 0;
};

extern FormVar<Tfrmsampleqty> frmsampleqty;

// tblshedule_sample as the breakdown writes it: the rows are made by the
// server; the window updates where a sample is made, whether it needs a sample
// order ("N" when cleared) and its despatch and approval dates.
const WriteDescription& sampleRowWrite();

// The board's LBL_DIFF and EYC buttons after the rows are generated; the
// header shows the QN of the board's current row in `header`.
void OpenSampleBreakdown(const QString& line, int seq, const QString& mode, DataSource* header);
