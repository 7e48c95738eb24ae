#pragma once
// Notepad of a line day (lmemo) of the default or the current line calendar.
#include "platform/ui/forms.h"

#include <QPointer>

namespace Ui { class Tfrmcalnotepad; }
class TLineCalForm;

class Tfrmcalnotepad : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcalnotepad(QWidget* parent = nullptr);
    ~Tfrmcalnotepad() override;

    Ui::Tfrmcalnotepad* ui;

    // Opens the notepad (once) with its memo on the calendar's current day.
    static Tfrmcalnotepad* openFor(TLineCalForm* calendar);
    void BitBtn1Click();   // Save: the calendar's Save
    void BitBtn2Click();   // close

private:
    QPointer<TLineCalForm> calendar_;
};

extern FormVar<Tfrmcalnotepad> frmcalnotepad;
