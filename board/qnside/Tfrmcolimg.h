#pragma once
// Color Image (CI_S001): the picture of a colour code (its key in Label1).
#include "platform/ui/forms.h"

namespace Ui { class Tfrmcolimg; }
class ClientDataSet;

class Tfrmcolimg : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcolimg(QWidget* parent = nullptr);
    ~Tfrmcolimg() override;
    Ui::Tfrmcolimg* ui;
    ClientDataSet* ClientDataSet1 = nullptr;

    void BitBtn1Click();   // Load Image File

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmcolimg> frmcolimg;
