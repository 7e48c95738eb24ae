#pragma once
// Forms of the analysis area on a fresh demo database: the application's and
// the area's forms registered, an MDI frame for the MDI children, messages
// recorded from a clean slate.
#include "tests/common/reportformtest.h"

#include "achievement/achievementforms.h"
#include "analysis/analysisforms.h"
#include "app/appforms.h"
#include "board/boardforms.h"
#include "delivery/deliveryforms.h"
#include "masterdata/masterdataforms.h"
#include "transit/transitforms.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <memory>

class AnalysisFormTest : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerAppForms();
        registerAnalysisForms();
        frame = std::make_unique<MdiFrame>();
        MessageService::clear();
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        settle();
        frame.reset();
        ReportFormTest::TearDown();
    }
    std::unique_ptr<MdiFrame> frame;

    // The areas whose forms the hubs and runs open, then the analysis forms
    // again (their registrations hold over the others').
    static void registerTargetAreas()
    {
        registerMasterdataForms();
        registerBoardForms();
        registerTransitForms();
        registerAchievementForms();
        registerDeliveryForms();
        registerAnalysisForms();
    }
};
