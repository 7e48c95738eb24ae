#pragma once
// "Reasons for 915 End Phase Ws GAI lower than target": the week's ticked,
// not yet done causes of the weekly grid's current QN, as read-only text.
#include "platform/ui/forms.h"

class QPlainTextEdit;
namespace Ui { class Tfrmews_notepad; }

class Tfrmews_notepad : public TForm {
    Q_OBJECT
public:
    explicit Tfrmews_notepad(QWidget* parent = nullptr);
    ~Tfrmews_notepad() override;

    QPlainTextEdit* Memo1;

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    Ui::Tfrmews_notepad* ui;
};

extern FormVar<Tfrmews_notepad> frmews_notepad;
