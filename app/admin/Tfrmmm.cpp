/*
 * Changes the signed-on user's password and offers a shortcut that re-hashes stored ones. Confirm
 * passes three stages in a fixed order: the session checks the old password, the two new entries
 * are compared, and then the digest is written for the session's user id. A failed check returns
 * early and leaves the form open for another try. The re-hash is handed to RehashAllUsers, which
 * makes its own rights check.
 */
#include "app/admin/Tfrmmm.h"
#include "ui_Tfrmmm.h"

#include "app/admin/usersadmin.h"
#include "app/session/session.h"
#include "app/session/session.h"
#include "app/md5/md5.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "app/admin/admin_sql.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

FormVar<Tfrmmm> frmmm;

Tfrmmm::Tfrmmm(QWidget* parent)
    : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmmm)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmmm"));
    ClientDataSet2 = new ClientDataSet(this, QStringLiteral("ClientDataSet2"));

    // Typed text turns to upper case before it is compared or digested, so "abc" and "ABC" entered
    // here are the same password.
    for (UpperEdit* e : {ui->Edit1, ui->Edit2, ui->Edit3})
        e->setCharCase(CharCase::UpperCase);
    // Nulling the key marks Enter as consumed, so all it does is move the focus to the next box.
    ui->Edit1->OnKeyPress = [this](QChar& key) {
        if (key == QChar(13)) {
            key = QChar();
            ui->Edit2->setFocus();
        }
    };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = new QAction(QStringLiteral("創建新用戶"), this);
    N1->setObjectName(QStringLiteral("N1"));
    N1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U));
    MD51 = new QAction(QStringLiteral("MD5"), this);
    MD51->setObjectName(QStringLiteral("MD51"));
    MD51->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M));
    for (QAction* a : {N1, MD51}) {
        // Qt's default shortcut context is the whole window, which for an MDI child is the main
        // window; this one limits the keys to the form and its children.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        PopupMenu1->addAction(a);
        addAction(a);   // the menu never pops up; its keys work while the form has the focus
    }
    connect(MD51, &QAction::triggered, this, &Tfrmmm::MD51Click);

    connect(ui->BitBtn1, &QPushButton::clicked, this, &Tfrmmm::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &Tfrmmm::BitBtn2Click);
}

Tfrmmm::~Tfrmmm()
{
    delete ui;
}

void Tfrmmm::FormShow()
{
    // Only the system menu among the border icons.
    const Qt::WindowFlags flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    QMdiSubWindow* sw = subWindow();
    // Qt hides a widget when its window flags are set, so show() has to follow; the comparison
    // skips both steps when the flags already match.
    if (sw && sw->windowFlags() != flags) {
        sw->setWindowFlags(flags);
        sw->show();
    }
}

void Tfrmmm::BitBtn1Click()
{
    // The inner block ends the wait cursor's life before Close() runs, and on the early returns
    // too.
    bool done = false;
    {
        WaitCursor wait(CursorKind::HourGlass);
        // The sign-on password is kept only as a digest: digests are compared.
        const Session& session = CurrentSession();
        // isSignOnPassword is a callable that may be unset; an unset one counts as a wrong
        // password instead of being called.
        if (!session.isSignOnPassword || !session.isSignOnPassword(ui->Edit1->text())) {
            MessageDlgCaption(QStringLiteral("Warning"), QStringLiteral("Old password is wrong!"),
                              MsgDlgType::Warning, mbOK);
            return;
        }
        if (ui->Edit2->text() != ui->Edit3->text()) {
            MessageDlgCaption(QStringLiteral("Warning"), QStringLiteral("New password is not as same as confirmation!"),
                              MsgDlgType::Warning, mbOK);
            ui->Edit3->setFocus();
            return;
        }
        const QString digest = PasswordDigest(ui->Edit2->text());
        // Upper case is needed because setPassword compares the id with upper(usr), whatever case
        // the row holds.
        const QString usr = CurrentSession().userId.toUpper();
        // Only the digest is kept; the plain-text column stays empty.
        bool saved = true;
        try {
            ClientDataSet upd;
            upd.ExecuteWith(admin_sql::sql("setPassword"),
                            {QStringLiteral(""), digest, usr});
        } catch (const DataError&) {
            saved = false;
        }
        if (!saved)
            ShowMessage(QStringLiteral("Can not save!"));
        else
            MessageBox(QStringLiteral("Change succeed!"), QStringLiteral("Information"), MB_ICONWARNING);
        done = true;
    }
    if (done)
        Close();
}

void Tfrmmm::BitBtn2Click()
{
    Close();
}

void Tfrmmm::MD51Click()
{
    // RehashAllUsers reads the user list through ClientDataSet2 but writes through a data set of
    // its own; the count it returns is not used here.
    guarded(this, [this] { RehashAllUsers(*ClientDataSet2); });
}
