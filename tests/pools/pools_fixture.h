#pragma once
// Workforce pools and the simulated factory on a fresh demo database, with the
// main window present so the signed-on user's rights apply.
#include "tests/common/reportformtest.h"
#include "tests/common/testdb.h"

#include "app/appforms.h"
#include "app/main/Tfrmmain.h"
#include "masterdata/masterdataforms.h"
#include "app/session/session.h"
#include "masterdata/common/mdcommon.h"
#include "masterdata/pools/Tfrmmwf.h"
#include "masterdata/pools/Tfrmswfpool.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

class PoolTest : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerAppForms();
        registerMasterdataForms();
        main = new Tfrmmain;
        main->resize(1280, 800);
        main->show();
        settle();
        signAs("ADMIN");
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        settle();
        delete main.data();
        settle();
        ReportFormTest::TearDown();
    }
    // A form opened on its own (no owner) and shown.
    template <class F>
    F* openShown(FormVar<F>& var)
    {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::Show;
        F* f = OpenForm(var, o);
        settle();
        return f;
    }
    // The stationed pool of a factory: 0 stationed, 1 ... the other pools.
    Tfrmswfpool* openPool(const QString& fty, int pool)
    {
        Tfrmswfpool* f = openShown(frmswfpool);
        formCtl<QComboBox>(f, "ComboBox1")->setEditText(fty);
        formCtl<RadioGroup>(f, "rg1")->setItemIndex(pool);
        settle();
        return f;
    }
    // The mobile pool form showing the members of `pool`.
    Tfrmmwf* openMobile(const QString& pool)
    {
        OpenOptions o;
        o.show = ShowAs::Show;
        Tfrmmwf* m = OpenForm(frmmwf, o);
        m->showPool(pool);
        settle();
        return m;
    }
    // The user id the rights are read for.
    void signAs(const QString& user) { CurrentSession().userId = user; }
    QPointer<Tfrmmain> main;
};
