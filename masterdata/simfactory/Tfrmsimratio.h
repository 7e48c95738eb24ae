/*
 * Declares a TForm window that owns a generated Ui object, overrides FormClose and is reached
 * through one FormVar global.
 */
#pragma once
// Reference ratios of the simulated factory's run.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmsimratio; }

class Tfrmsimratio : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsimratio(QWidget* parent = nullptr);
    ~Tfrmsimratio() override;
    Ui::Tfrmsimratio* ui;
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmsimratio> frmsimratio;
