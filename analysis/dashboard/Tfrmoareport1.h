#pragma once
// The MM module's delivery dashboard page: factory, workshop, customer,
// customer style and colour for one as-at date; "Preview" runs the workshop
// delivery dashboard (Tfrmqnsum) under a new run stamp.
#include "app/analysis/analysissetups.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmoareport1; }

class Tfrmoareport1 : public TForm, public SetUpBy<DashboardPageSetUp> {
    Q_OBJECT
public:
    void applySetUp(const DashboardPageSetUp& s) override;
    explicit Tfrmoareport1(QWidget* parent = nullptr);
    ~Tfrmoareport1() override;
    Ui::Tfrmoareport1* ui;

    void BitBtn1Click();   // Preview
};

extern FormVar<Tfrmoareport1> frmoareport1;
