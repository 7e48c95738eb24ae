#pragma once
// The MM module's style image page: factory, workshop and date; "Preview"
// prints the goal achievement form's daily style images of that day with the
// MM module's customer.
#include "app/analysis/analysissetups.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmoareport2; }

class Tfrmoareport2 : public TForm, public SetUpBy<StyleImageSetUp> {
    Q_OBJECT
public:
    void applySetUp(const StyleImageSetUp& s) override;
    explicit Tfrmoareport2(QWidget* parent = nullptr);
    ~Tfrmoareport2() override;
    Ui::Tfrmoareport2* ui;

    void BitBtn1Click();   // Preview
};

extern FormVar<Tfrmoareport2> frmoareport2;
