// Send-mail dialog of the air-freight requests.
#include "app/mail/TfrmDaduz_Mail.h"
#include "ui_TfrmDaduz_Mail.h"

#include <QLineEdit>

FormVar<TfrmDaduz_Mail> frmDaduz_Mail;

TfrmDaduz_Mail::TfrmDaduz_Mail(QWidget* parent) : MailDialogBase(parent), ui(new Ui::TfrmDaduz_Mail)
{
    ui->setupUi(this);
    Rules r;
    r.toLimit = 25;
    r.ccLimit = 25;
    // With completion off, Enter in Edit3 and Edit4 stays unconnected, so typed addresses are
    // taken as they stand.
    r.completion = false;
    r.attach = AttachRule::OneExistingFile;
    // OneExistingFile reads the whole box as one path, so a newly chosen file has to replace the
    // old one.
    r.fileButton = FileButtonRule::Replace;
    r.fileFilter = QStringLiteral("PDF files (*.pdf)|*.pdf|Excel files (*.xls)|*.xls|Excel files (*.xlsx)|*.xlsx|All files|*.*");
    r.gradient = true;
    r.settingsPrefix = QStringLiteral("mail/daduz_");
    r.defaultFrom = QStringLiteral("airfreight@merovan.example");
    setupMailDialog(r);
}

TfrmDaduz_Mail::~TfrmDaduz_Mail()
{
    delete ui;
}

void TfrmDaduz_Mail::FormShow()
{
    Edit6->clear();
}
