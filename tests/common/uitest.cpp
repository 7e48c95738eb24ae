/*
 * Puts the process-wide message and form services into a test state and back, and supplies an MDI
 * window for forms to open in. UiTestScope and MdiFrame set the state in their constructors and
 * undo it in their destructors, closing open forms first.
 */
#include "tests/common/uitest.h"

#include "platform/ui/screenshot.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace UiTestUtil {

void flushEvents() {
    // Handling events can post further events or deferred deletes, so a few rounds are made.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QString screenshotDir() {
    const QString d = QDir(TestDb::workDir()).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(d);
    return d;
}

QString screenshot(QWidget* w, const QString& name) {
    return SaveScreenshot(w, name, screenshotDir());
}

void closeAllForms() {
    FormHost::closeMdiChildren();
    // Closing goes only to TForm windows, so other top-level widgets stay open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm*>(w)) f->close();
    flushEvents();
}

}  // namespace UiTestUtil

UiTestScope::UiTestScope() {
    MessageService::clear();
    MessageService::setRecording(true);
    FormHost::setTestModeOverride(1);
}

UiTestScope::~UiTestScope() {
    // Forms are closed while recording and test mode are still on, so a message raised by closing
    // is recorded.
    UiTestUtil::closeAllForms();
    MessageService::clear();
    MessageService::setRecording(std::nullopt);
    FormHost::setTestModeOverride(-1);
}

MdiFrame::MdiFrame() : win_(std::make_unique<QMainWindow>()) {
    area_ = new QMdiArea(win_.get());
    area_->setObjectName(QStringLiteral("MDIArea"));
    win_->setCentralWidget(area_);
    win_->resize(1024, 700);
    win_->show();
    FormHost::setMdiArea(area_);
    FormHost::setMainWindow(win_.get());
}

MdiFrame::~MdiFrame() {
    // The children must be closed and freed while the form host still knows the area.
    FormHost::closeMdiChildren();
    UiTestUtil::flushEvents();
    FormHost::setMdiArea(nullptr);
    FormHost::setMainWindow(nullptr);
}
