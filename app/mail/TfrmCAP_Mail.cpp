// Send-mail dialog of the capacity-planning and GAI action logs.
#include "app/mail/TfrmCAP_Mail.h"
#include "ui_TfrmCAP_Mail.h"

#include "platform/data/sitesettings.h"
#include "platform/ui/messages.h"
#include "app/mail/mail_sql.h"

#include <QLineEdit>
#include <QListWidget>

FormVar<TfrmCAP_Mail> frmCAP_Mail;

TfrmCAP_Mail::TfrmCAP_Mail(QWidget* parent) : MailDialogBase(parent), ui(new Ui::TfrmCAP_Mail)
{
    // Creates the named controls, which setupMailDialog then looks up by name, so the rules are
    // handed over after this call.
    ui->setupUi(this);
    Rules r;
    r.toLimit = 25;
    r.ccLimit = 20;
    r.completion = true;
    // Leaves a comma after each picked address, the same ending completion writes, so the text
    // after the last comma is what the user is still typing.
    r.pick = mailtext::PickStyle::AppendWithComma;
    r.attach = AttachRule::UpToFive;
    r.fileButton = FileButtonRule::Append;
    r.fileFilter = QStringLiteral("PDF files (*.pdf)|*.pdf|Excel files (*.xls)|*.xls|Excel files (*.xlsx)|*.xlsx|All files|*.*");
    r.gradient = true;
    r.settingsPrefix = QStringLiteral("mail/cap_");
    r.defaultFrom = QStringLiteral("planning@merovan.example");
    setupMailDialog(r);
}

TfrmCAP_Mail::~TfrmCAP_Mail()
{
    delete ui;
}

void TfrmCAP_Mail::FormShow()
{
    Edit6->clear();
    ListBox1->hide();
    // Emptied before the query runs, so showing the dialog again adds no duplicates and a failed
    // query leaves an empty list.
    ListBox1->clear();
    guarded(this, [&] {
        Query2->Close();
        Query2->SQL.Clear();
        Query2->SQL.Add(mail_sql::sql("daduzAddresses"));
        Query2->Open();
        for (Query2->First(); !Query2->Eof(); Query2->Next()) {
            ListBox1->addItem(Query2->FieldByName(QStringLiteral("mail"))->AsString());
            QCoreApplication::processEvents();
        }
        Query2->Close();
        Query2->SQL.Clear();
        Query2->SQL.Add(mail_sql::sql("mailServer"));
        Query2->Open();
        // The host from the table replaces the one preset by setupMailDialog. With no row or a
        // null value the host comes from mail/cap_host, and without that setting it is localhost.
        if (!Query2->Eof() && !Query2->FieldByName(QStringLiteral("smtphost"))->IsNull())
            IdSMTP1.Host = Query2->FieldByName(QStringLiteral("smtphost"))->AsString();
        else
            IdSMTP1.Host = SiteSettings::instance().text(QStringLiteral("mail/cap_host"), QStringLiteral("localhost"));
        Query2->Close();
    });
}
