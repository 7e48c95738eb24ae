#pragma once
// The remarks view of an annotated QN-day: the caller's row in the header,
// its remarks text on two lines (taken when shown), Save posting the
// caller's row and Edit opening the remarks form on the same day.
#include "platform/ui/forms.h"

class DBMemo;
class DBText;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TsiLang;
namespace Ui { class Tfrmganote; }

class Tfrmganote : public TForm {
    Q_OBJECT
public:
    explicit Tfrmganote(QWidget* parent = nullptr);
    ~Tfrmganote() override;

    QLabel* Label6;            // caller: "ACHI" or "ZKTD"
    QLabel* lbl850;            // "SPE" or empty
    DBMemo* DBMemo1;           // bound to the caller's remarks text
    QPlainTextEdit* Memo1;     // the two lines shown
    QPushButton* BitBtn1;      // Save
    QPushButton* BitBtn2;      // Edit
    QPushButton* BitBtn3;      // Exit
    TsiLang* siLang1;

    void fill();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    Ui::Tfrmganote* ui;
    bool filled_ = false;
};

extern FormVar<Tfrmganote> frmganote;
