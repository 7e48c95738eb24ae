#pragma once
// Helpers for tests of forms and controls: recorded message boxes, test mode,
// an MDI frame, deferred deletes, screenshots under the test work folder.
//
//   class MyFormTest : public UiDbTest {};      // fresh database + UI scope
//   TEST_F(MyFormTest, X) {
//       MessageService::pushAnswer(mrYes);
//       ... ui actions ...
//       EXPECT_EQ(MessageService::last().text, "Saved!");
//   }
#include "tests/common/testdb.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QMainWindow>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

class QMdiArea;

namespace UiTestUtil {
// Runs pending deferred deletes (closed forms are freed) and posted events.
void flushEvents();
// The folder for screenshots of this build's tests.
QString screenshotDir();
// Grabs a widget (its window) to <screenshotDir>/<name>.png; returns the path.
QString screenshot(QWidget* w, const QString& name);
// Closes every top-level form that is still open and frees it.
void closeAllForms();
}

// A control of a form by its old component name (a failure when missing).
template <class T>
T* formCtl(QWidget* form, const char* name)
{
    T* c = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(c) << name;
    return c;
}

// The open form of this class as the form registry holds it (the form the
// user sees), or null; tests reach forms a command opened through it.
template <class T>
T* openedForm(const char* id)
{
    return dynamic_cast<T*>(FormRegistry::current(QString::fromLatin1(id)));
}

// Clears the message service and turns recording and form test mode on for its
// lifetime; closes the forms left open at the end.
class UiTestScope {
public:
    UiTestScope();
    ~UiTestScope();
};

// A main window with an MDI area registered with the form host.
class MdiFrame {
public:
    MdiFrame();
    ~MdiFrame();
    QMainWindow* window() { return win_.get(); }
    QMdiArea* area() { return area_; }
private:
    std::unique_ptr<QMainWindow> win_;
    QMdiArea* area_ = nullptr;
};

// Tests of widgets without a database.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override { scope_ = std::make_unique<UiTestScope>(); }
    void TearDown() override { scope_.reset(); }
    std::unique_ptr<UiTestScope> scope_;
};

// Tests of forms and controls on a fresh copy of the test database.
class UiDbTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        scope_ = std::make_unique<UiTestScope>();
    }
    void TearDown() override {
        scope_.reset();
        DbTest::TearDown();
    }
    std::unique_ptr<UiTestScope> scope_;
};
