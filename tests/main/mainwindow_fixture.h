#pragma once
// A main window on a fresh copy of the demo databases, with the start-up
// files beside a temporary "executable folder".
#include "tests/common/mainwindowtest.h"
#include "program/areas.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QToolBar>
#include <string_view>

class MainWindowTest : public MainWindowDbTest {
protected:
    void SetUp() override
    {
        MainWindowDbTest::SetUp();
        // Every other area's forms, as main() registers them (the fixture has the application's).
        for (const AreaRegistration& a : AreaRegistrations())
            if (std::string_view(a.area) != "app")
                a.registerForms();
        // An empty usage log: the first sign-on is session 1.
        exec(QStringLiteral("delete from tbl_logging"));
        execMaker(QStringLiteral("delete from sysuseinfo"));
    }

    bool menuShown(const char* name) const { return w->menu(QString::fromLatin1(name))->menuAction()->isVisible(); }
    bool menuEnabled(const char* name) const { return w->menu(QString::fromLatin1(name))->menuAction()->isEnabled(); }
    QAction* act(const char* name) const { return w->action(QString::fromLatin1(name)); }
};
