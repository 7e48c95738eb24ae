#pragma once
// The analysis hubs on a fresh demo database: every area's forms registered
// (the hubs open real forms of most areas), messages recorded, the hub opened
// as the main window opens it and its buttons pressed with the mouse.
#include "tests/analysis/analysisformtest.h"

#include "achievement/achievementforms.h"
#include "app/analysis/analysisopen.h"
#include "board/boardforms.h"
#include "delivery/deliveryforms.h"
#include "masterdata/masterdataforms.h"
#include "transit/transitforms.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace hubstest {

class HubTest : public AnalysisFormTest {
protected:
    void SetUp() override
    {
        AnalysisFormTest::SetUp();
        registerTargetAreas();
    }
    // Opened by its opener and made the active window, as the user has it.
    static TForm* activate(TForm* f)
    {
        if (f) {
            QApplication::setActiveWindow(f->window());
            settle();
        }
        return f;
    }
    // A mouse click in the middle of a button the user can reach.
    static void press(QWidget* form, const char* button)
    {
        auto* b = formCtl<QPushButton>(form, button);
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();
    }
};

} // namespace hubstest
