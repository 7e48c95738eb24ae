// Send-mail dialog of the delivery-notice notepad.
#include "app/mail/Tfrmkesto_mail.h"
#include "ui_Tfrmkesto_mail.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/messages.h"
#include "app/mail/mail_sql.h"

#include <QLineEdit>
#include <QListWidget>

FormVar<Tfrmkesto_mail> frmkesto_mail;

Tfrmkesto_mail::Tfrmkesto_mail(QWidget* parent) : MailDialogBase(parent), ui(new Ui::Tfrmkesto_mail)
{
    ui->setupUi(this);
    Rules r;
    // The limit counts the pieces between commas, empty ones included, so "a,,b" uses three of the
    // ten steps.
    r.toLimit = 10;
    r.ccLimit = 20;
    r.completion = false;
    // Picking b into a box holding "a" gives "a,b", with no comma left at the end.
    r.pick = mailtext::PickStyle::JoinWithComma;
    r.attach = AttachRule::OneExistingFile;
    r.fileButton = FileButtonRule::Replace;
    r.fileFilter = QStringLiteral("PDF files (*.pdf)|*.pdf|Excel files (*.xls,*.xlsx)|*.xls;*.xlsx|All files (*.*)|*.*");
    r.gradient = false;
    r.settingsPrefix = QStringLiteral("mail/kesto_");
    r.defaultFrom = QStringLiteral("kesto@merovan.example");
    setupMailDialog(r);
}

Tfrmkesto_mail::~Tfrmkesto_mail()
{
    delete ui;
}

void Tfrmkesto_mail::FormShow()
{
    Edit6->clear();
    ListBox1->hide();
    // Emptied first, so a second show does not double the entries.
    ListBox1->clear();
    guarded(this, [&] {
        // A local dataset without an owner: leaving the block destroys it, also when Open throws,
        // and the next show builds a fresh one.
        ClientDataSet q(nullptr, QStringLiteral("ClientDataSet1"));
        q.ProviderName = QStringLiteral("dspschedule");
        q.params().Clear();
        q.CommandText = mail_sql::sql("capAddresses");
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            ListBox1->addItem(q.FieldByName(QStringLiteral("email"))->AsString());
            QCoreApplication::processEvents();
        }
    });
}
