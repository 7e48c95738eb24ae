#pragma once
// A main window on a fresh copy of the demo databases, with the start-up
// files beside a temporary "executable folder".
#include "tests/common/mainwindowtest.h"
#include "achievement/achievementforms.h"
#include "board/boardforms.h"
#include "delivery/deliveryforms.h"
#include "ie/ieforms.h"
#include "masterdata/masterdataforms.h"
#include "shipping/shippingforms.h"
#include "transit/transitforms.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QToolBar>

class MainWindowTest : public MainWindowDbTest {
protected:
    void SetUp() override
    {
        MainWindowDbTest::SetUp();
        // Every area's forms, as main() registers them.
        registerMasterdataForms();
        registerBoardForms();
        registerTransitForms();
        registerAchievementForms();
        registerDeliveryForms();
        registerShippingForms();
        registerIeForms();
        // An empty usage log: the first sign-on is session 1.
        exec(QStringLiteral("delete from tbl_logging"));
        execMaker(QStringLiteral("delete from sysuseinfo"));
    }

    bool menuShown(const char* name) const { return w->menu(QString::fromLatin1(name))->menuAction()->isVisible(); }
    bool menuEnabled(const char* name) const { return w->menu(QString::fromLatin1(name))->menuAction()->isEnabled(); }
    QAction* act(const char* name) const { return w->action(QString::fromLatin1(name)); }
};
