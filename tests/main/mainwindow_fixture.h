#pragma once
// A main window on a fresh copy of the demo databases, with the start-up
// files beside a temporary "executable folder".
#include "common/testdb.h"

#include "main/frmmain.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

class MainWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        writeFile(QStringLiteral("conip.ini"), QStringLiteral("embedded\n"));
        writeFile(QStringLiteral("conip_test.ini"), QStringLiteral("embedded\n"));
        writeFile(QStringLiteral("quorinplatformpath.ini"), QStringLiteral("/opt/quorin/platformhost\n"));
        SiteSettings::instance().setExeDir(exeDir.path());
        MessageService::clear();
        // An empty usage log: the first sign-on is session 1.
        exec(QStringLiteral("delete from tbl_logging"));
        execMaker(QStringLiteral("delete from sysuseinfo"));
    }

    void TearDown() override
    {
        closeWindow();
        SiteSettings::instance().setExeDir(QString());
        MessageService::clear();
        DbTest::TearDown();
    }

    void writeFile(const QString& name, const QString& text)
    {
        QFile f(exeDir.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }

    Tfrmmain* openWindow()
    {
        w = new Tfrmmain;
        w->resize(1280, 800);
        w->show();
        QApplication::setActiveWindow(w);
        return w;
    }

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

    static void flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Types the user id and the password as a user does, then "Log-in".
    void signOn(const QString& user, const QString& password)
    {
        w->ComboBox1->setEditText(QString());
        w->Edit1->clear();
        QTest::keyClicks(w->ComboBox1, user);
        QTest::keyClicks(w->Edit1, password);
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    }

    bool menuShown(const char* name) const { return w->menu(QString::fromLatin1(name))->menuAction()->isVisible(); }
    bool menuEnabled(const char* name) const { return w->menu(QString::fromLatin1(name))->menuAction()->isEnabled(); }
    QAction* act(const char* name) const { return w->action(QString::fromLatin1(name)); }

    QTemporaryDir exeDir;
    QPointer<Tfrmmain> w;
};
