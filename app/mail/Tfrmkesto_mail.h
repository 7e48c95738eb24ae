/*
 * Declares a mail dialog that takes one attachment and refills its address list from a remote
 * dataset in FormShow.
 */
#pragma once
#include "app/mail/maildialog.h"

namespace Ui { class Tfrmkesto_mail; }

class Tfrmkesto_mail : public MailDialogBase {
    Q_OBJECT
public:
    explicit Tfrmkesto_mail(QWidget* parent = nullptr);
    ~Tfrmkesto_mail() override;

protected:
    void FormShow() override;

private:
    Ui::Tfrmkesto_mail* ui;
};

extern FormVar<Tfrmkesto_mail> frmkesto_mail;
