#pragma once
// "Customer Profile(Size Ratio) Print": customer and style of the label size
// ratio print of the Customer Profile.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmcustprint; }

class Tfrmcustprint : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcustprint(QWidget* parent = nullptr);
    ~Tfrmcustprint() override;
    Ui::Tfrmcustprint* ui;
    void BitBtn1Click();   // Preview
    bool onlyRatio() const;   // "Only Show Ratio"
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmcustprint> frmcustprint;
