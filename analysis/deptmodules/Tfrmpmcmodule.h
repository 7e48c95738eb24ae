#pragma once
// PMC Reports Module: an empty child window, maximised; it can only be closed.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmpmcmodule; }

class Tfrmpmcmodule : public TForm {
    Q_OBJECT
public:
    explicit Tfrmpmcmodule(QWidget* parent = nullptr);
    ~Tfrmpmcmodule() override;
    Ui::Tfrmpmcmodule* ui;
};

extern FormVar<Tfrmpmcmodule> frmpmcmodule;
