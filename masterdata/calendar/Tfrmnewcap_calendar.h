#pragma once
// The capacity-planning hubs' chooser of the factory calendar (the line
// calendar buttons stay disabled).
#include "platform/ui/forms.h"

namespace Ui { class Tfrmnewcap_calendar; }

class Tfrmnewcap_calendar : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_calendar(QWidget* parent = nullptr);
    ~Tfrmnewcap_calendar() override;
    Ui::Tfrmnewcap_calendar* ui;

public slots:
    void BitBtn1Click();   // Factory Calendar

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_calendar> frmnewcap_calendar;

// What the capacity-planning hubs call: the chooser created when absent and shown.
Tfrmnewcap_calendar* showCalendarChooser();
