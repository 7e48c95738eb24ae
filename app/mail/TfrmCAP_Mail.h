/*
 * Declares a mail dialog that reloads its address list and mail server from the database in
 * FormShow.
 */
#pragma once
#include "app/mail/maildialog.h"

namespace Ui { class TfrmCAP_Mail; }

class TfrmCAP_Mail : public MailDialogBase {
    Q_OBJECT
public:
    explicit TfrmCAP_Mail(QWidget* parent = nullptr);
    ~TfrmCAP_Mail() override;

protected:
    void FormShow() override;

private:
    Ui::TfrmCAP_Mail* ui;
};

extern FormVar<TfrmCAP_Mail> frmCAP_Mail;
