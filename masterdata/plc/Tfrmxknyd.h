/*
 * Declares a stay-on-top editing form that is freed when it closes, so code holding a pointer to
 * it must not use it after that.
 */
#pragma once
// Operation difficulty of new styles (tbl_merovan_defeff): existing rows only.
#include "platform/ui/forms.h"

class ClientDataSet;
namespace Ui { class Tfrmxknyd; }

class Tfrmxknyd : public TForm {
    Q_OBJECT
public:
    explicit Tfrmxknyd(QWidget* parent = nullptr);
    ~Tfrmxknyd() override;
    Ui::Tfrmxknyd* ui;
    ClientDataSet* Query1;
    void BitBtn1Click();
protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override { action = CloseAction::Free; }
};

extern FormVar<Tfrmxknyd> frmxknyd;
