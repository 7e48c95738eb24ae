#pragma once
// Phase selection of the start-phase form (hidden button "Select Phase").
#include "platform/ui/forms.h"

namespace Ui { class Tfrmphsel; }

class Tfrmphsel : public TForm {
    Q_OBJECT
public:
    explicit Tfrmphsel(QWidget* parent = nullptr);
    ~Tfrmphsel() override;
    Ui::Tfrmphsel* ui;
    void setPhases(int from, int to);
public slots:
    void BitBtn1Click();   // OK
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmphsel> frmphsel;
