#pragma once
// "Change Password" of the signed-on user; its hidden "MD5" item re-hashes
// the digests of users whose plain-text password is still on file.
#include "platform/ui/forms.h"

class ClientDataSet;
class QAction;
class QMenu;
namespace Ui { class Tfrmmm; }

class Tfrmmm : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmm(QWidget* parent = nullptr);
    ~Tfrmmm() override;

    Ui::Tfrmmm* ui;
    ClientDataSet* ClientDataSet2;
    QMenu* PopupMenu1;
    QAction* N1;      // hidden "創建新用戶", Ctrl+Alt+U, no action
    QAction* MD51;    // hidden "MD5", Ctrl+Alt+M

public slots:
    void BitBtn1Click();   // Confirm
    void BitBtn2Click();   // Exit
    void MD51Click();

protected:
    void FormShow() override;
};

extern FormVar<Tfrmmm> frmmm;
