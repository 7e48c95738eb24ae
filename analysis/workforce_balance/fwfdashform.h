#pragma once
// The work force/machine dashboards (Tfrmfwf1 by workshop, Tfrmfwf2 for the
// group): never shown, their controls carry the selection the dashboard
// copies in, and "Preview" turns it into a range, reads tbl_qnwf and
// previews a report of footers only.
#include "analysis/workforce_balance/fwfreport.h"

#include <utility>

class ClientDataSet;
class DataSource;

namespace fwf {

class WfDashboardForm : public FooterForm {
    Q_OBJECT
public:
    ClientDataSet* Query1 = nullptr;   // the report's rows
    ClientDataSet* Query2 = nullptr;   // scratch
    ClientDataSet* Query3 = nullptr;   // scratch
    DataSource* DataSource1 = nullptr;

    void BitBtn1Click();               // Preview

protected:
    // `range`: the unit's own range pair.
    WfDashboardForm(QWidget* parent, const Member& m, std::pair<QDate, QDate>& range);
    // After setupUi: the title, the rows' text, the groups (outer first).
    void build(const char* title, const SqlText& rows, bool workshop);
    Source source() const override;

private:
    std::pair<QDate, QDate>& range_;
    const SqlText* rows_ = nullptr;
    bool workshop_ = false;
};

} // namespace fwf
