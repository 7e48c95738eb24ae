#pragma once
// The main window on fresh demo databases, with the start-up files beside a
// temporary "executable folder", signed on as a test needs.
#include "tests/common/testdb.h"

#include "app/appforms.h"
#include "app/main/Tfrmmain.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

class MainWindowDbTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        registerAppForms();
        for (const char* f : {"conip.ini", "conip_test.ini"})
            writeFile(QString::fromLatin1(f), QStringLiteral("embedded\n"));
        writeFile(QStringLiteral("quorinplatformpath.ini"), QStringLiteral("/opt/quorin/platformhost\n"));
        SiteSettings::instance().setExeDir(exeDir.path());
        MessageService::clear();
    }

    void TearDown() override
    {
        closeWindow();
        SiteSettings::instance().setExeDir(QString());
        MessageService::clear();
        DbTest::TearDown();
    }

    // A file beside the test's executable folder.
    void writeFile(const QString& name, const QByteArray& data)
    {
        QFile f(exeDir.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }
    void writeFile(const QString& name, const QString& text) { writeFile(name, text.toUtf8()); }

    Tfrmmain* openWindow()
    {
        w = new Tfrmmain;
        w->resize(1280, 800);
        w->show();
        QApplication::setActiveWindow(w);
        return w;
    }

    // Types the user id and the password as a user does, then "Log-in"
    // (opening the main window first when it is not open).
    void signOn(const QString& user, const QString& password)
    {
        if (!w)
            openWindow();
        w->ComboBox1->setEditText(QString());
        w->Edit1->clear();
        QTest::keyClicks(w->ComboBox1, user);
        QTest::keyClicks(w->Edit1, password);
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    }

    // Closes the open forms and the main window, and frees them.
    void closeWindow()
    {
        if (w) {
            for (QWidget* tl : QApplication::topLevelWidgets())
                if (qobject_cast<TForm*>(tl))
                    tl->close();
            delete w.data();
        }
        flush();
    }

    // Clicks the main tool bar's button of that action, as a user does.
    void clickTool(const char* action)
    {
        auto* b = qobject_cast<QToolButton*>(w->tbar1->widgetForAction(w->action(QString::fromLatin1(action))));
        ASSERT_TRUE(b) << action;
        QTest::mouseClick(b, Qt::LeftButton);
        flush();
    }

    static void flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir exeDir;
    QPointer<Tfrmmain> w;
};
