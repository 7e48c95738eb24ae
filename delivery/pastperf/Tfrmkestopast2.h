#pragma once
// Options of the past-performance report: formats, grading basis, customer
// exclusion; Preview runs the hub's report routines.
#include "platform/ui/forms.h"

class QCheckBox;
class RadioGroup;

class Tfrmkestopast2 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkestopast2(QWidget* parent = nullptr);
    QCheckBox* xh1 = nullptr;        // Format 1
    RadioGroup* xh3 = nullptr;       // Grading
    QCheckBox* CheckBox1 = nullptr;  // exclude quantities postponed by the customer
    QCheckBox* xh2 = nullptr;        // Format 2
    QCheckBox* xh4 = nullptr;        // Overall Grade
    void BitBtn1Click();

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmkestopast2> frmkestopast2;
