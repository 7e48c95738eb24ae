#pragma once
// Notepad for special section hours (emarks) of the current calendar's day.
#include "platform/ui/forms.h"

#include <QPointer>

namespace Ui { class Tfrmspsect; }
class Tfrmcurrcal;

class Tfrmspsect : public TForm {
    Q_OBJECT
public:
    explicit Tfrmspsect(QWidget* parent = nullptr);
    ~Tfrmspsect() override;

    Ui::Tfrmspsect* ui;

    // Opens the notepad (once) on the calendar's current day; none without an open calendar.
    static Tfrmspsect* openFor(Tfrmcurrcal* calendar);
    void BitBtn1Click();   // Save: the calendar's Save
    void BitBtn2Click();   // close

private:
    QPointer<Tfrmcurrcal> calendar_;
};

extern FormVar<Tfrmspsect> frmspsect;
