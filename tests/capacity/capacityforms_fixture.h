#pragma once
// Capacity forms on screen over a database fixture: the forms registered, an
// offscreen UI scope, every form closed and deleted at the end.
#include "tests/common/uitest.h"

#include "app/appforms.h"
#include "capacity/capacityforms.h"

#include <memory>

template <class Db>
class CapacityFormsOn : public Db {
protected:
    void SetUp() override
    {
        Db::SetUp();
        scope_ = std::make_unique<UiTestScope>();
        registerAppForms();
        registerCapacityForms();
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        settle();
        scope_.reset();
        Db::TearDown();
    }
    static void settle() { UiTestUtil::flushEvents(); }

private:
    std::unique_ptr<UiTestScope> scope_;
};
