#pragma once
// "Preview Option": By Line or By Workshop, for the default and the current
// line calendars' "Preview" and "Summary Report". The mode label names the
// calendar and the button that opened the dialog.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmpoption; }
class TLineCalForm;

class Tfrmpoption : public TForm {
    Q_OBJECT
public:
    explicit Tfrmpoption(QWidget* parent = nullptr);
    ~Tfrmpoption() override;

    Ui::Tfrmpoption* ui;

    // Opens the dialog (once) in a mode ("Def_1", "Def_2", "Cur_1", "Cur_2").
    static Tfrmpoption* openFor(const QString& mode);
    void xh1Click();       // the option snaps to the calendar's filters
    void BitBtn1Click();   // "Preview"

protected:
    void FormClose(CloseAction& action) override;

private:
    // The calendar the mode names (null when it is closed).
    TLineCalForm* calendar() const;
    void snap();
};

extern FormVar<Tfrmpoption> frmpoption;
