#pragma once
// Learning-curve forms on a fresh demo database.
#include "common/testdb.h"
#include "common/uitest.h"

#include "masterdata/common/mdcommon.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

template <class T>
T* plcCtl(QWidget* form, const char* name)
{
    T* c = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(c) << name;
    return c;
}

class PlcTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        settle();
        Report::setRedirectFolder(QString());
        UiDbTest::TearDown();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    }
    static void click(QWidget* form, const char* name)
    {
        QPushButton* b = plcCtl<QPushButton>(form, name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
        settle();
    }
    // Text of the last redirected PDF, through pdftotext -layout.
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
    QTemporaryDir pdfDir;
};
