#pragma once
// Forms of the analysis area on a fresh demo database: the application's and
// the area's forms registered, an MDI frame for the MDI children, messages
// recorded from a clean slate.
#include "tests/common/reportformtest.h"

#include "analysis/analysisforms.h"
#include "app/appforms.h"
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
};
