/*
 * Gives the learning-curve and profile tests a common fixture: each test first runs the report
 * form set-up, then registers the application and masterdata forms it will open.
 */
#pragma once
// Learning-curve forms on a fresh demo database.
#include "tests/common/reportformtest.h"
#include "tests/common/testdb.h"

#include "app/appforms.h"
#include "masterdata/common/mdcommon.h"
#include "masterdata/masterdataforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QDir>

class PlcTest : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerAppForms();
        registerMasterdataForms();
    }
};
