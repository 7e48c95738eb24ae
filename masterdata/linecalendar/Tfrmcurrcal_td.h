#pragma once
// Regular-time non-productive hours (codes 3.1a to 3.4a) of the current
// calendar's day, in default, plan or actual mode.
#include "platform/ui/forms.h"

#include <QPointer>

namespace Ui { class Tfrmcurrcal_td; }
class Tfrmcurrcal;

class Tfrmcurrcal_td : public TForm {
    Q_OBJECT
public:
    enum class Mode { Default, Plan, Actual };

    explicit Tfrmcurrcal_td(QWidget* parent = nullptr);
    ~Tfrmcurrcal_td() override;

    Ui::Tfrmcurrcal_td* ui;

    // Opens the dialog (once) with its boxes on the mode's columns; none without an open calendar.
    static Tfrmcurrcal_td* openFor(Tfrmcurrcal* calendar, Mode mode);
    // The columns behind the six boxes (empty: the box is bound to nothing).
    static QStringList columnsOf(Mode mode);
    Mode mode() const { return mode_; }
    void BitBtn1Click();   // 保存: posts the calendar's row
    void BitBtn2Click();   // 退出

private:
    QPointer<Tfrmcurrcal> calendar_;
    Mode mode_ = Mode::Default;
};

extern FormVar<Tfrmcurrcal_td> frmcurrcal_td;
