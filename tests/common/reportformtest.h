#pragma once
// Forms on a fresh demo database whose prints go to PDF files in a temporary
// folder, read back with pdftotext.
#include "tests/common/pdftext.h"
#include "tests/common/uitest.h"

#include "platform/report/report.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

class ReportFormTest : public UiDbTest {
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
    // Clicks an enabled button of the form and lets the events run.
    static void click(QWidget* form, const char* name)
    {
        QPushButton* b = formCtl<QPushButton>(form, name);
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
        pdftext::keepCopy(files.last());
        return pdftext::raw(files.last());
    }
    QTemporaryDir pdfDir;
};
