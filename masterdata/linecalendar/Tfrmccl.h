#pragma once
// Off-line stoppage hours (codes 2a to 2g) of the current calendar's day, with
// a one-page print.
#include "platform/ui/forms.h"

#include <QPointer>

namespace Ui { class Tfrmccl; }
class Report;
class Tfrmcurrcal;

class Tfrmccl : public TForm {
    Q_OBJECT
public:
    explicit Tfrmccl(QWidget* parent = nullptr);
    ~Tfrmccl() override;

    Ui::Tfrmccl* ui;
    Report* ppReport1 = nullptr;

    // Opens the dialog (once) on the calendar's current day; none without an open calendar.
    static Tfrmccl* openFor(Tfrmcurrcal* calendar);
    void BitBtn1Click();   // 保存: posts the calendar's row
    void BitBtn2Click();   // 預覽: the print of the day
    void BitBtn3Click();   // 退出

    // The codes, columns and legends of the dialog (and of its print).
    struct Code { const char* code; const char* column; const char* legend; };
    static const Code kCodes[7];

private:
    void buildReport();
    QPointer<Tfrmcurrcal> calendar_;
};

extern FormVar<Tfrmccl> frmccl;
