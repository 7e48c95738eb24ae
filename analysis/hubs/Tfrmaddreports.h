#pragma once
// Reports Enhancement: the launcher of twelve further analyses (line
// efficiency, on-hold time, production efficiency, output, sewers' working
// hours). Every click presets the criteria again, also on a form already open.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmaddreports; }

class Tfrmaddreports : public TForm {
    Q_OBJECT
public:
    explicit Tfrmaddreports(QWidget* parent = nullptr);
    ~Tfrmaddreports() override;
    Ui::Tfrmaddreports* ui;

    void BitBtn11Click();   // Working Hrs of Sewer, under the database-wait cursor
};

extern FormVar<Tfrmaddreports> frmaddreports;
