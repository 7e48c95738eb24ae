#pragma once
// Lock Sewing Start dd - AL Ws: the start date and section of the board's
// current QN confirmed, the lock recorded by the server, the row saved.
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmlockcfks; }
class ClientDataSet;

class Tfrmlockcfks : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit Tfrmlockcfks(QWidget* parent = nullptr);
    ~Tfrmlockcfks() override;
    Ui::Tfrmlockcfks* ui;
    ClientDataSet* ClientDataSet1 = nullptr;

    void BitBtn1Click();   // Confirm

protected:
    void FormClose(CloseAction& action) override;
    void qnBound() override;
};

extern FormVar<Tfrmlockcfks> frmlockcfks;
