#pragma once
// What the three send-mail dialogs share: the controls by their old names,
// the address book, address picking and completion, attachments and sending.
// Each dialog (TfrmCAP_Mail, Tfrmkesto_mail, TfrmDaduz_Mail) sets its rules
// in its constructor after setupUi.
//
// Callers:
//   TfrmCAP_Mail* f = CreateForm(frmCAP_Mail, FormOwner::None);
//   f->Edit1->setText(sender); f->Show();
//   f->Edit3->setText(to); f->Edit4->setText(cc); f->Edit5->setText(subject);
//   f->Memo1->clear(); f->Memo1->appendPlainText(line) ...; f->Show(); f->BringToFront();
//
// merovan.ini: mail/port (25), mail/timeout (300 s), and per dialog
// mail/cap_*, mail/kesto_*, mail/daduz_*: from (sender preset), password
// (account password, empty by default), host (the mail server; for
// TfrmCAP_Mail the default host when tbl_daduz_mailserver gives none).

#include "app/mail/mailtext.h"
#include "platform/data/adoconnection.h"
#include "platform/mail/smtpclient.h"
#include "platform/ui/forms.h"

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class MailDialogBase : public TForm {
    Q_OBJECT
public:
    explicit MailDialogBase(QWidget* parent = nullptr);

    // Controls (found by name after setupUi; missing ones stay null).
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLabel* Label7 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;

    SmtpClient IdSMTP1;
    MailMessage IdMessage1;
    // Queries on the main window's ADO link (the maker database).
    AdoQuery* Query2 = nullptr;
    AdoQuery* Query3 = nullptr;

    // Handlers
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ListBox1Click();
    void Edit3KeyPress(QChar& key);
    void Edit4KeyPress(QChar& key);
    void SpeedButton3Click();
    // Sends, reports, and closes the dialog whatever the outcome. True when sent.
    bool BitBtn1Click();
    void BitBtn2Click();

    // The other operations of the dialog class.
    static int ReversePos(const QString& SubStr, const QString& S) { return mailtext::ReversePos(SubStr, S); }
    static QString CheckTxt(const QString& Src) { return mailtext::CheckTxt(Src); }
    static QString acc_filename(const QString& Path) { return mailtext::acc_filename(Path); }

protected:
    enum class AttachRule { UpToFive, OneExistingFile };
    enum class FileButtonRule { Append, Replace };
    struct Rules {
        int toLimit = 25;
        int ccLimit = 20;
        bool completion = false;
        mailtext::PickStyle pick = mailtext::PickStyle::AppendWithComma;
        AttachRule attach = AttachRule::UpToFive;
        FileButtonRule fileButton = FileButtonRule::Append;
        QString fileFilter;
        bool gradient = false;
        QString settingsPrefix;     // "mail/cap_" ...: from, password, host in merovan.ini
        QString defaultFrom;
    };
    // Finds the controls, wires the handlers, presets sender, password and host.
    void setupMailDialog(const Rules& r);
    void completeAddress(QLineEdit* box);
    void paintEvent(QPaintEvent* e) override;

    Rules rules_;
};
