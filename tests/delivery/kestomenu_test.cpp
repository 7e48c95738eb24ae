// The main window's delivery items: the notice entries (the tool button opens
// the all-customers form with the BDC column; the RERA entry closes it and
// opens a new form without that column), the carton master by the user's r58,
// and the destination countries, awaited.
#include "tests/common/mainwindowtest.h"

#include "delivery/deliveryforms.h"
#include "app/main/deliveryitemsopen.h"
#include "delivery/cartons/Tfrmcartonmeasurement.h"
#include "delivery/kesto/Tfrmkesto.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/datagrid.h"

#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace kestomenu_tests {

// Drives the main window as a signed-on user would, by clicking tool buttons and triggering
// actions, and checks which form results and in what state. Each test registers the delivery
// forms, opens the window and signs on before it touches an item, then reads global form pointers
// such as frmkesto or the collected messages. A flush() follows each click and each close, so the
// checks see the finished result.
class KestoMenu : public MainWindowDbTest {};

TEST_F(KestoMenu, ToolButtonsOpenTheNoticeFormInItsModes)
{
    registerDeliveryForms();
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    auto* b = qobject_cast<QToolButton*>(w->tbar1->widgetForAction(w->action(QStringLiteral("tbn09"))));
    ASSERT_TRUE(b);
    QTest::mouseClick(b, Qt::LeftButton);
    flush();
    ASSERT_TRUE(frmkesto);
    // A QPointer turns null when its object is deleted, so it can later tell a destroyed form from
    // a hidden one.
    QPointer<Tfrmkesto> first = frmkesto.get();
    EXPECT_TRUE(frmkesto->Caption().startsWith(QString::fromUtf8("Merovan - Kesto 出貨通知單")));
    EXPECT_TRUE(frmkesto->isMaximized());
    auto* g = frmkesto->findChild<DataGrid*>(QStringLiteral("DBGridEh2"));
    // Columns are found by position; checking the title first ties index 11 to the BDC column for
    // both visibility checks.
    EXPECT_EQ(g->column(11).title(), QStringLiteral("BDC # (apply to ZEZO only)"));
    EXPECT_TRUE(g->column(11).visible());

    w->tbn092Click();
    flush();
    ASSERT_TRUE(frmkesto);
    // frmkesto is set whether the form was reused or replaced; only the null QPointer proves that
    // the first one is gone.
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(frmkesto->Caption().startsWith(QStringLiteral("Merovan - Kesto for RERA")));
    EXPECT_FALSE(frmkesto->findChild<DataGrid*>(QStringLiteral("DBGridEh2"))->column(11).visible());
}

TEST_F(KestoMenu, CartonToolButtonOpensTheMasterEditableByTheUsersR58)
{
    registerDeliveryForms();
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    const int types = scalar(QStringLiteral("select count(*) from tbl_kesto_cbm")).toInt();
    // The right changes after sign-on, so a value remembered from sign-on would fail one of the
    // two passes.
    for (const bool r58 : {true, false}) {
        SCOPED_TRACE(r58 ? "r58" : "no r58");
        exec(QStringLiteral("update tbluser set r58 = %1 where usr = 'ADMIN'").arg(r58 ? 1 : 0));
        MessageService::clear();
        auto* b = qobject_cast<QToolButton*>(w->tbar1->widgetForAction(w->action(QStringLiteral("tbncart1"))));
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
        flush();
        ASSERT_TRUE(frmcartonmeasurement);
        EXPECT_TRUE(frmcartonmeasurement->isVisible());
        EXPECT_EQ(MessageService::count(), 0);
        EXPECT_EQ(frmcartonmeasurement->Query1->RecordCount(), types);
        EXPECT_EQ(frmcartonmeasurement->DBGridEh1->isReadOnly(), !r58);
        for (const char* name : {"BitBtn1", "BitBtn3", "BitBtn4"})
            EXPECT_EQ(frmcartonmeasurement->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled(), r58) << name;
        // Closed inside the loop so that the second click opens the master under the new r58
        // instead of meeting the first pass's form.
        frmcartonmeasurement->Close();
        flush();
    }
}

TEST_F(KestoMenu, DestinationCountriesAreAwaitedAndOpenNothing)
{
    registerDeliveryForms();
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    EXPECT_TRUE(AwaitedForms::list().contains(QString::fromUtf8("Tfrmkesto_dest: 目的地國家")));
    // The item of an awaited form stays enabled and says the form is not built yet.
    ASSERT_TRUE(w->action(QStringLiteral("N28"))->isEnabled());
    // Counted before the trigger, so the comparison holds however many forms are already open.
    const int forms = int(FormHost::openForms().size());
    MessageService::clear();
    w->action(QStringLiteral("N28"))->trigger();
    EXPECT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().text, QString::fromUtf8("目的地國家 - not built yet"));
    EXPECT_EQ(FormRegistry::current(QStringLiteral("Tfrmkesto_dest")), nullptr);
    EXPECT_EQ(int(FormHost::openForms().size()), forms);
    // Cleared so that last() below can only be the message of the direct call, not the one left by
    // the menu item.
    MessageService::clear();
    EXPECT_EQ(OpenDestinationCountries(true), nullptr);
    EXPECT_EQ(MessageService::last().text, QString::fromUtf8("目的地國家 - not built yet"));
}

} // namespace kestomenu_tests
