#pragma once
// Planned quantities of the packing plan's current line: one for all six
// stages, or each stage's own.
#include "platform/ui/forms.h"

namespace Ui {
class Tfrmpack_projection;
}

class Tfrmpack_projection : public TForm {
    Q_OBJECT
public:
    explicit Tfrmpack_projection(QWidget* parent = nullptr);
    ~Tfrmpack_projection() override;
    Ui::Tfrmpack_projection* ui;

public slots:
    void BitBtn1Click();   // 確定

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmpack_projection> frmpack_projection;

// Shows the dialog (made when needed) with the plan line's notice quantity.
void OpenPackProjection(int sqty);
