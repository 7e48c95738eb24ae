#pragma once
// Workforce pools and the simulated factory on a fresh demo database, with the
// main window present so the signed-on user's rights apply.
#include "common/testdb.h"
#include "common/uitest.h"

#include "app/main/frmmain.h"
#include "masterdata/common/mdcommon.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

template <class T>
T* poolCtl(QWidget* form, const char* name)
{
    T* c = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(c) << name;
    return c;
}

class PoolTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
        main = new Tfrmmain;
        main->resize(1280, 800);
        main->show();
        settle();
        signAs("ADMIN");
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        settle();
        delete main.data();
        settle();
        Report::setRedirectFolder(QString());
        UiDbTest::TearDown();
    }
    // The user id the rights are read for.
    void signAs(const QString& user) { main->ComboBox1->setEditText(user); }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    }
    static void click(QWidget* form, const char* name)
    {
        QPushButton* b = poolCtl<QPushButton>(form, name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
        settle();
    }
    QString lastPdfText()
    {
        const QStringList files = Report::redirectedFiles();
        if (files.isEmpty())
            return QString();
        // MEROVAN_KEEP_PDF=<folder> keeps a copy of each report for a look.
        const QString keep = qEnvironmentVariable("MEROVAN_KEEP_PDF");
        if (!keep.isEmpty())
            QFile::copy(files.last(), keep + QLatin1Char('/') + QFileInfo(files.last()).fileName() + QStringLiteral("_")
                                          + QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral(".pdf"));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), files.last(), QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QPointer<Tfrmmain> main;
    QTemporaryDir pdfDir;
};
