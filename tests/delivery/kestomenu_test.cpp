// The main window's notice entries: the tool button opens the all-customers
// form with the BDC column; the RERA entry closes it and opens a new form
// without that column.
#include "tests/common/mainwindowtest.h"

#include "delivery/deliveryforms.h"
#include "delivery/kesto/Tfrmkesto.h"
#include "platform/ui/datagrid.h"

#include <QToolBar>
#include <QToolButton>

namespace kestomenu_tests {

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
    QPointer<Tfrmkesto> first = frmkesto.get();
    EXPECT_TRUE(frmkesto->Caption().startsWith(QString::fromUtf8("Merovan - Kesto 出貨通知單")));
    EXPECT_TRUE(frmkesto->isMaximized());
    auto* g = frmkesto->findChild<DataGrid*>(QStringLiteral("DBGridEh2"));
    EXPECT_EQ(g->column(11).title(), QStringLiteral("BDC # (apply to ZEZO only)"));
    EXPECT_TRUE(g->column(11).visible());

    w->tbn092Click();
    flush();
    ASSERT_TRUE(frmkesto);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(frmkesto->Caption().startsWith(QStringLiteral("Merovan - Kesto for RERA")));
    EXPECT_FALSE(frmkesto->findChild<DataGrid*>(QStringLiteral("DBGridEh2"))->column(11).visible());
}

} // namespace kestomenu_tests
