#pragma once
// Information of Mc (by Brand/Model): the technical data, notes and picture of
// the brand master's current row.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmmcinfo; }

class Tfrmmcinfo : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmcinfo(QWidget* parent = nullptr);
    ~Tfrmmcinfo() override;
    Ui::Tfrmmcinfo* ui;
public slots:
    void BitBtn1Click();   // Save
    void BitBtn2Click();   // Image
protected:
    void FormShow() override;
private:
    void bindToBrands();
};

extern FormVar<Tfrmmcinfo> frmmcinfo;
