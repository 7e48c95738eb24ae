/*
 * Implements the behaviour common to the send-mail dialogs. A derived constructor passes its rules
 * to setupMailDialog, which finds the controls, connects the handlers and presets the sender and
 * server. Addresses reach Edit3 and Edit4 by typing, by completion or from ListBox1, with the
 * caption of Label7 telling which box a pick goes to. BitBtn1Click then reads the controls into
 * IdMessage1, sends it through IdSMTP1 and closes the dialog.
 */
#include "app/mail/maildialog.h"

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/messages.h"
#include "app/mail/mail_sql.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

MailDialogBase::MailDialogBase(QWidget* parent) : TForm(parent, FormStyle::StayOnTop)
{
    // Both queries are children of the dialog and are destroyed with it.
    Query2 = new AdoQuery(this, QStringLiteral("Query2"));
    Query3 = new AdoQuery(this, QStringLiteral("Query3"));
}

void MailDialogBase::setupMailDialog(const Rules& r)
{
    // Stored first, because the completion wiring and the settings keys below read rules_.
    rules_ = r;
    // A missing control leaves a null pointer. The speed buttons and ListBox1 are tested before
    // use, but Edit1, Edit2, BitBtn1 and BitBtn2 are used directly and must exist in the form, as
    // must Edit3 and Edit4 when completion is on.
    Edit1 = findChild<QLineEdit*>(QStringLiteral("Edit1"));
    Edit2 = findChild<QLineEdit*>(QStringLiteral("Edit2"));
    Edit3 = findChild<QLineEdit*>(QStringLiteral("Edit3"));
    Edit4 = findChild<QLineEdit*>(QStringLiteral("Edit4"));
    Edit5 = findChild<QLineEdit*>(QStringLiteral("Edit5"));
    Edit6 = findChild<QLineEdit*>(QStringLiteral("Edit6"));
    Memo1 = findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ListBox1 = findChild<QListWidget*>(QStringLiteral("ListBox1"));
    Label7 = findChild<QLabel*>(QStringLiteral("Label7"));
    SpeedButton1 = findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
    SpeedButton2 = findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
    SpeedButton3 = findChild<QToolButton*>(QStringLiteral("SpeedButton3"));
    BitBtn1 = findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    BitBtn2 = findChild<QPushButton*>(QStringLiteral("BitBtn2"));

    if (SpeedButton1)
        connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    if (SpeedButton2)
        connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    if (SpeedButton3)
        connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    if (ListBox1)
        connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    if (rules_.completion) {
        // returnPressed carries no key, so a carriage return is made up to fit the key handler.
        connect(Edit3, &QLineEdit::returnPressed, this, [this] { QChar k(13); Edit3KeyPress(k); });
        connect(Edit4, &QLineEdit::returnPressed, this, [this] { QChar k(13); Edit4KeyPress(k); });
    }
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

    // Sender, account password and mail server come from merovan.ini.
    SiteSettings& s = SiteSettings::instance();
    Edit1->setText(s.text(rules_.settingsPrefix + QStringLiteral("from"), rules_.defaultFrom));
    Edit2->setText(s.text(rules_.settingsPrefix + QStringLiteral("password")));
    // A preset that a derived FormShow may replace, as TfrmCAP_Mail does.
    IdSMTP1.Host = s.text(rules_.settingsPrefix + QStringLiteral("host"), QStringLiteral("localhost"));
    IdSMTP1.Port = s.value(QStringLiteral("mail/port"), 25).toInt();
    IdSMTP1.Timeout = s.value(QStringLiteral("mail/timeout"), 300).toInt();
    IdSMTP1.AllowPlainLogin = s.value(QStringLiteral("mail/allow_plain_login"), false).toBool();

    // Centre of the desktop.
    if (QScreen* sc = QApplication::primaryScreen()) {
        const QRect a = sc->availableGeometry();
        move(a.center() - QPoint(width() / 2, height() / 2));
    }
}

void MailDialogBase::paintEvent(QPaintEvent* e)
{
    // Painted before the base class, so whatever TForm draws lands on top of the gradient.
    if (rules_.gradient) {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0xF0, 0xF4, 0xFF));
        g.setColorAt(1, QColor(0xB8, 0xC8, 0xE8));
        p.fillRect(rect(), g);
    }
    TForm::paintEvent(e);
}

void MailDialogBase::SpeedButton1Click()
{
    ListBox1->hide();
    ListBox1->show();
    ListBox1->raise();
    // The caption doubles as state: ListBox1Click sends picks to Edit3 for "TO" and to Edit4 for
    // "CC", and ignores them for other text. Changing these words here means changing them there.
    Label7->setText(QStringLiteral("TO"));
}

void MailDialogBase::SpeedButton2Click()
{
    ListBox1->hide();
    ListBox1->show();
    ListBox1->raise();
    Label7->setText(QStringLiteral("CC"));
}

void MailDialogBase::ListBox1Click()
{
    QListWidgetItem* it = ListBox1->currentItem();
    if (!it)
        return;
    QLineEdit* box = Label7->text() == QLatin1String("TO") ? Edit3
        : Label7->text() == QLatin1String("CC")            ? Edit4
                                                           : nullptr;
    if (!box)
        return;
    box->setText(mailtext::PickAddress(box->text(), it->text(), rules_.pick));
}

void MailDialogBase::completeAddress(QLineEdit* box)
{
    if (box->text().isEmpty())
        return;
    const QString text = box->text();
    // For "ann,bo" the comma position is 4 and the prefix "bo". The query binds "bo%", and a first
    // match "bob" turns the box into "ann,bob,".
    const mailtext::Completion c = mailtext::CompletionPrefix(text);
    guarded(this, [&] {
        // The typed prefix is bound, never pasted into the statement.
        Query3->Close();
        Query3->Parameters().Clear();
        Query3->SQL.Clear();
        Query3->SQL.Add(mail_sql::sql("addressesLike"));
        Query3->Parameters().CreateParam(FieldType::String, QStringLiteral("x1"))
            .setAsString(c.prefix.trimmed() + QLatin1Char('%'));
        Query3->Open();
        QString found;
        if (!Query3->Eof() && !Query3->FieldByName(QStringLiteral("mail"))->IsNull())
            found = Query3->FieldByName(QStringLiteral("mail"))->AsString();
        Query3->Close();
        // Built from the text read before the query. An empty result keeps the typed prefix and
        // still adds the comma.
        box->setText(mailtext::CompleteAddress(text, c, found));
        box->setCursorPosition(int(box->text().size()));
    });
}

void MailDialogBase::Edit3KeyPress(QChar& key)
{
    // The rule is tested again because the handler is public and can be called without the
    // connection made in setupMailDialog.
    if (key == QChar(13) && rules_.completion)
        completeAddress(Edit3);
}

void MailDialogBase::Edit4KeyPress(QChar& key)
{
    if (key == QChar(13) && rules_.completion)
        completeAddress(Edit4);
}

void MailDialogBase::SpeedButton3Click()
{
    const QString path = OpenFileDialog(this, QString(), rules_.fileFilter);
    // An empty path leaves the box as it was.
    if (path.isEmpty())
        return;
    // Appending builds the comma-separated list that BitBtn1Click cuts up again under the UpToFive
    // rule.
    if (rules_.fileButton == FileButtonRule::Append && !Edit6->text().isEmpty())
        Edit6->setText(Edit6->text() + QLatin1Char(',') + path);
    else
        Edit6->setText(path);
}

bool MailDialogBase::BitBtn1Click()
{
    IdSMTP1.Username = Edit1->text();
    IdSMTP1.Password = Edit2->text();
    IdMessage1.Clear();
    IdMessage1.From = Edit1->text();
    IdMessage1.Recipients = mailtext::AddressList(Edit3->text(), rules_.toLimit);
    IdMessage1.CCList = mailtext::AddressList(Edit4->text(), rules_.ccLimit);
    IdMessage1.Subject = Edit5->text();
    // The whole text as one entry, lines joined by line breaks.
    IdMessage1.Body = Memo1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QString att = Edit6 ? Edit6->text() : QString();
    if (!att.isEmpty()) {
        // UpToFive cuts the text at commas in at most five steps. The other rule takes the whole
        // text as one path and attaches it when it names an existing file.
        if (rules_.attach == AttachRule::UpToFive)
            IdMessage1.Attachments = mailtext::AddressList(att, 5);
        else if (QFileInfo(att).isFile())
            IdMessage1.Attachments = {att};
    }

    const bool sent = IdSMTP1.Send(IdMessage1);
    // Copied into a local so the text is still at hand after the dialog has closed.
    const QString error = IdSMTP1.LastError();
    // The client's password and the message are dropped right after the attempt; the next send
    // fills both again from the controls.
    IdSMTP1.Password.clear();
    IdMessage1.Clear();
    if (sent)
        ShowMessage(QStringLiteral("Sent successfully, pls check your mail!"));
    Close();
    if (!sent)
        ShowError(error.isEmpty() ? QStringLiteral("The mail could not be sent.") : error);
    return sent;
}

void MailDialogBase::BitBtn2Click()
{
    Close();
}
