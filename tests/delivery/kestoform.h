/*
 * Works the form through its own widgets, so that a test goes through the same event handlers as a
 * user. After each action the pending events are flushed, and results can be read at once from the
 * form or the database. The call open() sets f, which the other helpers use, so it comes first and
 * again after the forms were closed. Rights live in the database and the session, so signOnWith
 * can change them before or after opening.
 */
#pragma once
// The notice form opened as the main window opens it, driven by clicks and keys.
#include "tests/delivery/kestofixture.h"

#include "delivery/deliveryforms.h"
#include "delivery/kesto/Tfrmkesto.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <memory>

namespace kestotest {

class KestoFormTest : public KestoTest {
protected:
    void SetUp() override
    {
        KestoTest::SetUp();
        // The registry finds a form by name, so the forms are registered before a test calls
        // open().
        registerDeliveryForms();
        frame_ = std::make_unique<MdiFrame>();
        frame_->window()->resize(1400, 900);
        frame_->window()->show();
    }
    void TearDown() override
    {
        // Forms go first, while the frame they sit in and the database they read still exist.
        UiTestUtil::closeAllForms();
        frame_.reset();
        KestoTest::TearDown();
    }
    // A user holding exactly these rights.
    void signOnWith(const QStringList& rights)
    {
        // Reuses the TUSER row if there is one, so a test may sign on several times.
        run("update or insert into tbluser (usr) values ('TUSER') matching (usr)");
        // A right that is not asked for is set to 0, so a second call also takes rights away. A
        // name outside this list has no effect.
        for (const char* r : {"r52", "r53", "r54", "r55", "r56", "r58", "r61", "r62"})
            run(QStringLiteral("update tbluser set %1 = :x1 where usr = 'TUSER'").arg(QLatin1String(r)),
                {rights.contains(QLatin1String(r)) ? 1 : 0});
        CurrentSession().userId = QStringLiteral("TUSER");
    }
    // Notice K-A of plant SL at this status, opened by a user holding these
    // rights; its act stamps cleared too where asked.
    void openNotice(const QString& status, const QStringList& rights, bool clearActStamps = false)
    {
        run(clearActStamps ? "update tbl_kesto_m set status = :x1, actdt = null, acttm = null where seq = 1"
                           : "update tbl_kesto_m set status = :x1 where seq = 1",
            {status});
        signOnWith(rights);
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
        // Messages raised while opening are dropped, so that a test counts only those of its own
        // action.
        MessageService::clear();
    }
    Tfrmkesto* open()
    {
        FormRegistry::open(QStringLiteral("Tfrmkesto"));
        f = frmkesto.get();
        EXPECT_TRUE(f);
        return f;
    }
    void click(const char* name)
    {
        auto* b = formCtl<QPushButton>(f, name);
        QTest::mouseClick(b, Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    void shortcut(Qt::Key key)
    {
        // Hidden commands are reached with Ctrl+Alt and a letter, sent to the grid of the notice's
        // lines.
        QTest::keyClick(ctl<DataGrid>("DBGridEh2"), key, Qt::ControlModifier | Qt::AltModifier);
        UiTestUtil::flushEvents();
    }
    // Plant typed into the combo, then the number and Enter.
    void enter(const QString& plant, const QString& number)
    {
        // Setting the edit text allows any plant text, whether or not the combo lists it. The
        // number field is cleared because the typed keys would be added to its old content, and
        // Enter is what opens or creates the notice.
        ctl<QComboBox>("ComboBox1")->setEditText(plant);
        ctl<QLineEdit>("Edit1")->clear();
        QTest::keyClicks(ctl<QLineEdit>("Edit1"), number);
        QTest::keyClick(ctl<QLineEdit>("Edit1"), Qt::Key_Return);
        UiTestUtil::flushEvents();
    }
    void page(int i)
    {
        // Clicks the middle of the tab as a user would, so the page change runs its handlers.
        // Pages count from 0, and page 2 holds the sizes.
        QTabBar* bar = ctl<QTabWidget>("PageControl1")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        UiTestUtil::flushEvents();
    }
    QString statusOf(int seq) { return value("select status from tbl_kesto_m where seq = :x1", {seq}).toString(); }

    template <class T>
    T* ctl(const char* name)
    {
        return formCtl<T>(f, name);
    }
    // Borrowed from frmkesto, and null until open() has run.
    Tfrmkesto* f = nullptr;
    std::unique_ptr<MdiFrame> frame_;
};

} // namespace kestotest
