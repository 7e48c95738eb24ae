#pragma once
// Section hours of the last learning phase of the simulated factory's rows.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmsimphase; }

class Tfrmsimphase : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsimphase(QWidget* parent = nullptr);
    ~Tfrmsimphase() override;
    Ui::Tfrmsimphase* ui;
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmsimphase> frmsimphase;
