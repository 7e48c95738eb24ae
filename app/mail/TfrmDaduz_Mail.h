/*
 * Declares a mail dialog that sets its own rules and clears the attachment box in FormShow,
 * sharing the rest with MailDialogBase.
 */
#pragma once
#include "app/mail/maildialog.h"

namespace Ui { class TfrmDaduz_Mail; }

class TfrmDaduz_Mail : public MailDialogBase {
    Q_OBJECT
public:
    explicit TfrmDaduz_Mail(QWidget* parent = nullptr);
    ~TfrmDaduz_Mail() override;

protected:
    void FormShow() override;

private:
    Ui::TfrmDaduz_Mail* ui;
};

extern FormVar<TfrmDaduz_Mail> frmDaduz_Mail;
