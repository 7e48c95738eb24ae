#pragma once
// Remark of the month of the factory calendar's current day.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmftycalendar_rmk; }

class Tfrmftycalendar_rmk : public TForm {
    Q_OBJECT
public:
    explicit Tfrmftycalendar_rmk(QWidget* parent = nullptr);
    ~Tfrmftycalendar_rmk() override;
    Ui::Tfrmftycalendar_rmk* ui;
    // The memo cleared, then filled with a remark that is not empty.
    void setRemark(const QString& remark);

public slots:
    void BitBtn1Click();   // Save

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmftycalendar_rmk> frmftycalendar_rmk;
