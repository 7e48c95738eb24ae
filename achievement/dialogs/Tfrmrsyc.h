#pragma once
// The actual workforce and machines dialog: a wide grid over the opener's own
// ledger rows (the QN ledger sheet's days or the GAI form's lines), so every
// edit follows the opener's row rules and every posted row its save.
#include "platform/ui/forms.h"

class DataGrid;
class DataSource;
class QPushButton;

class Tfrmrsyc : public TForm {
    Q_OBJECT
public:
    explicit Tfrmrsyc(QWidget* parent = nullptr);
    DataGrid* DBGridEh1;
    QPushButton* BitBtn1;   // 保存 / Save
    QPushButton* BitBtn2;   // 退出 / Exit

    // Binds the grid to the opener's data source (its ledger dataset).
    void bindTo(DataSource* openerSource);
    void BitBtn1Click();
};

extern FormVar<Tfrmrsyc> frmrsyc;

// The opening from a ledger form (the sheet's days, the GAI form's lines):
// the grid bound to the opener's data source. nullptr when not opened.
Tfrmrsyc* OpenWorkforce(DataSource* openerSource);
