#pragma once
// QN/QN PII Approval Processing: the approvers' tabs for QNs and QN PIIs.
// The grids are bound to no data and the actions store nothing.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmapprovalprocessing; }

class Tfrmapprovalprocessing : public TForm {
    Q_OBJECT
public:
    explicit Tfrmapprovalprocessing(QWidget* parent = nullptr);
    ~Tfrmapprovalprocessing() override;
    Ui::Tfrmapprovalprocessing* ui;

    void BitBtn2Click();   // Action on the QNs tab
    void BitBtn4Click();   // Action on the QN PIIs tab

protected:
    void FormClose(CloseAction& action) override;

private:
    void action(class DataGrid& grid, const QString& question);
};

extern FormVar<Tfrmapprovalprocessing> frmapprovalprocessing;
