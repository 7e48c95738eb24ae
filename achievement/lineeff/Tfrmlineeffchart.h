#pragma once
// The chart run's option dialog: the counting mode and the format.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmlineeffchart; }

class Tfrmlineeffchart : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlineeffchart(QWidget* parent = nullptr);
    ~Tfrmlineeffchart() override;
    Ui::Tfrmlineeffchart* ui;

    void BitBtn1Click();       // Preview
};

extern FormVar<Tfrmlineeffchart> frmlineeffchart;
