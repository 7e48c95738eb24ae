#pragma once
// Sample Qty Checking: the sample quantities the RWO database asks for, per
// work order, colour, RWO and size, beside the samples the QNs have finished.
// A check run copies the view's lines under a run stamp (by the filter boxes,
// or by one RWO for the deduction form), has the server count the finished
// samples and shows the stamp's rows; the list exports to a workbook.
#include "platform/ui/forms.h"

#include <QDateTime>
#include <QString>

class AdoConnection;
class AdoQuery;
class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmrwosampleqty; }

class Tfrmrwosampleqty : public TForm {
    Q_OBJECT
public:
    explicit Tfrmrwosampleqty(QWidget* parent = nullptr);
    ~Tfrmrwosampleqty() override;
    Ui::Tfrmrwosampleqty* ui;

    AdoQuery* ADOQuery1;     // the RWO database view
    ClientDataSet* Query1;   // the rows of the last run
    ClientDataSet* Query2;   // the inserts and the procedure
    DataSource* DataSource1;

    // The run by the filter boxes (Enter in a box).
    void runByFilters();
    // The run by one RWO (the deduction form's "Sample Qty in CWO"); the
    // filter boxes show the size line's project, WO and colour.
    void runByRwo(const QString& jno, const QString& job, const QString& acol, const QString& rwo);
    QDateTime lastStamp() const { return stamp_; }

    void BitBtn1Click();   // Export to Excel

private:
    void buildGrid();
    // Copies the view's lines read by `sql` with `values` under a new stamp;
    // `between` runs before the server counts the finished samples.
    void checkRun(const QString& sql, const QVariantList& values, const std::function<void()>& between = {});
    AdoQuery& makerQuery();
    AdoConnection* ownAdo_ = nullptr;
    QDateTime stamp_;
};

extern FormVar<Tfrmrwosampleqty> frmrwosampleqty;
