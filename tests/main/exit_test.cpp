// Exit: closing the main window ends the message loop (and so the program)
// even while plain windows are open.
#include "tests/main/mainwindow_fixture.h"

#include "app/admin/Tfrmhelp.h"
#include "app/mail/TfrmCAP_Mail.h"
#include "platform/data/adoconnection.h"

#include <QTimer>

TEST_F(MainWindowTest, ExitWithPlainWindowsOpenEndsTheProgram)
{
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(w->signedOn());
    // The Manual and a mail dialog: plain windows, no MDI children.
    ASSERT_TRUE(w->triggerItem(QStringLiteral("N17")));
    ASSERT_TRUE(frmhelp);
    CreateForm(frmCAP_Mail, FormOwner::None)->Show();
    flush();
    for (QWidget* plain : {static_cast<QWidget*>(frmhelp.get()), static_cast<QWidget*>(frmCAP_Mail.get())}) {
        EXPECT_TRUE(plain->isVisible());
        EXPECT_TRUE(plain->isWindow());
    }

    // "Exit" with no child window open closes the main window; the loop the
    // program runs in must end. A guard ends it after 30 s should it not.
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guardFired = true;
        QCoreApplication::exit(99);
    });
    guard.start(30000);
    QTimer::singleShot(0, w, [this] { w->tbn12Click(); });
    const int rc = QApplication::exec();
    EXPECT_FALSE(guardFired);
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(w->isVisible());
}
