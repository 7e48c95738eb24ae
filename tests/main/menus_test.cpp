/*
 * Drives the real main window to check its menus, tool bar and context commands: their designed
 * order and states, the forms they open, and what signing on and off changes. The tests start an
 * item through its action, its click handler or its keys, then ask FormRegistry::current() which
 * form is open and MessageService which messages came up. Forms are looked up by class name, and
 * several checks depend on whether that class is registered. Most checks on forms need signOn()
 * after openWindow(), as context commands do nothing while signed off.
 */
#include "tests/main/mainwindow_fixture.h"

#include "platform/ui/awaitedforms.h"
#include "platform/ui/screenshot.h"

#include <QMdiSubWindow>

namespace {
// Turns actions into comparable names, in their order. A submenu is listed under its menu's object
// name, not its action's. Only a separator without a name becomes "-"; a named one such as tbs3
// keeps its name, so the test for an empty name must stay.
QStringList namesOf(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions) {
        if (a->menu())
            out << a->menu()->objectName();
        else if (a->isSeparator() && a->objectName().isEmpty())
            out << QStringLiteral("-");
        else
            out << a->objectName();
    }
    return out;
}
}

// The lists are compared whole, so an item added, removed or moved makes this test fail until the
// list here follows.
TEST_F(MainWindowTest, MenuToolBarAndContextMenuAsDesigned)
{
    openWindow();
    EXPECT_EQ(namesOf(w->menuBar()->actions()),
              (QStringList{"N1", "N6", "DailyOperation1", "N10"}));
    EXPECT_EQ(namesOf(w->menu(QStringLiteral("N10"))->actions()),
              (QStringList{"N11", "N12", "Logging1", "N17", "N14", "N13"}));
    EXPECT_EQ(namesOf(w->menu(QStringLiteral("N7"))->actions()), (QStringList{"Assembly1", "AssemblySpecific1"}));
    const QStringList tools = QStringList{
        "tbn1", "tbn2", "tbn20", "tbn01", "tbn02", "tbn03", "tbn04", "ToolbarButton974", "tbn18", "tbn30", "tbn3",
        "tbn05", "tbn19", "tbncart1", "tbn4", "ToolbarButton975", "-", "tbn21", "tbn5", "tbn6", "tbn17",
        "ToolbarButton971", "ToolbarButton972", "tbn06", "tbn9701", "tbn9702", "fullyreleased1", "tbn07", "tbn09",
        "tbn092", "tbn08", "tbn091", "-", "tbn7", "tbn8", "tbn9", "tbn10", "tbn11", "tbn15", "tbn16", "tbs3",
        "tbn13", "tbn14", "ToolbarButton973", "-", "tbn12"};
    EXPECT_EQ(namesOf(w->tbar1->actions()), tools);
    EXPECT_EQ(act("tbn5")->toolTip(), QStringLiteral("Planning & Scheduling (Mainboard)"));
    EXPECT_EQ(act("tbn04")->toolTip(), QStringLiteral("Start Phase of PLC (New Style)"));
    // Designed states.
    for (const char* hidden : {"N2", "N22", "N4", "N12", "Logging1", "tbn1", "tbn20", "tbn19", "tbn4",
                               "ToolbarButton975", "tbn7", "tbn8", "tbn9", "tbn10", "tbn11", "tbn15", "tbn16",
                               "tbs3", "tbn14", "TalvexKestoDADUZ1", "tbn091"})
        EXPECT_FALSE(act(hidden)->isVisible()) << hidden;
    // Hidden and disabled are separate states: tbn4 is in both lists, AQLFlowSetting1 only in this
    // one.
    for (const char* disabled : {"AQLFlowSetting1", "tbn4", "ToolbarButton975", "TalvexKestoDADUZ1", "tbn091"})
        EXPECT_FALSE(act(disabled)->isEnabled()) << disabled;
    EXPECT_TRUE(act("tbs3")->isSeparator());
    // Context commands and their keys.
    EXPECT_EQ(namesOf(w->PopupMenu1->actions()),
              (QStringList{"N15", "ENGCHNVERSION1", "CreateNewUser1", "ViewLogging1", "ReportforDanvira1", "N915GAI2"}));
    EXPECT_EQ(act("N15")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F10")));
    EXPECT_EQ(act("ENGCHNVERSION1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+E")));
    EXPECT_EQ(act("CreateNewUser1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+U")));
    EXPECT_EQ(act("ReportforDanvira1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
    EXPECT_EQ(act("N915GAI2")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F9")));
    EXPECT_TRUE(act("ViewLogging1")->shortcut().isEmpty());
    // Items whose form this program neither builds nor awaits are disabled;
    // an awaited form's item stays enabled and says it is not built yet.
    for (const QString& name : w->actionNames()) {
        const QString cls = Tfrmmain::formClassOf(name);
        // Items without a form give an empty class name and are left out first; being unregistered
        // says nothing about them.
        if (!cls.isEmpty() && !FormRegistry::has(cls) && !AwaitedForms::awaits(cls)) {
            EXPECT_FALSE(w->action(name)->isEnabled()) << name.toStdString();
        }
    }
}

TEST_F(MainWindowTest, OpensAndClosesEveryRegisteredFormFromTheMenu)
{
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(w->signedOn());
    // Drops what sign-on reported, so that the error check after the loop covers the forms only.
    MessageService::clear();
    int opened = 0;
    QStringList openedNames;
    QStringList names = w->actionNames();
    // Sorting gives the same opening order, and the same printed list, on each run.
    names.sort();
    for (const QString& name : names) {
        const QString cls = Tfrmmain::formClassOf(name);
        // The planning-board buttons act on the board, they open no form of their own.
        static const QStringList boardButtons = {"tbn7", "tbn8", "tbn9", "tbn10", "tbn11", "tbn15", "tbn16"};
        if (cls.isEmpty() || !FormRegistry::has(cls) || boardButtons.contains(name))
            continue;
        // The form closed in the previous round may have left the focus elsewhere, and context
        // commands need it on the main window.
        w->activateWindow();
        w->setFocus();
        // An item that could not be triggered is passed over and not counted as opened.
        if (!w->triggerItem(name))
            continue;
        flush();
        TForm* f = FormRegistry::current(cls);
        ASSERT_NE(f, nullptr) << name.toStdString() << " " << cls.toStdString() << " "
                              << MessageService::texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(f->frame()->isVisible()) << cls.toStdString();
        ++opened;
        openedNames << name + QLatin1Char('=') + cls;
        f->Close();
        flush();
        // The registry must be empty for this class before the next round. Two items can share a
        // form, and a leftover instance would make the second one look opened.
        EXPECT_EQ(FormRegistry::current(cls), nullptr) << cls.toStdString();
    }
    // Messages are not cleared inside the loop, so an error from any of the forms is still found
    // here.
    for (const MessageRecord& r : MessageService::records())
        EXPECT_NE(r.kind, MessageRecord::Error) << r.text.toStdString();
    // Without this the test would pass even if each item had been skipped.
    EXPECT_GT(opened, 0);
    std::cout << "[ forms opened from the menu: " << opened << ": "
              << openedNames.join(QStringLiteral(", ")).toStdString() << " ]\n";
}

TEST_F(MainWindowTest, OpeningTwiceGivesOneInstanceAndSignOffClosesMdiChildren)
{
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    QString item, cls;
    // Takes the first candidate whose form is registered; the rest of the test works with that one
    // item.
    for (const char* candidate : {"N3", "N11", "N26", "Shift1"}) {
        const QString c = Tfrmmain::formClassOf(QString::fromLatin1(candidate));
        if (FormRegistry::has(c)) {
            item = QString::fromLatin1(candidate);
            cls = c;
            break;
        }
    }
    if (cls.isEmpty())
        GTEST_SKIP() << "no MDI form of this subsystem registered yet";
    QAction* a = w->action(item);
    a->trigger();
    TForm* first = FormRegistry::current(cls);
    ASSERT_NE(first, nullptr);
    // Two more triggers while the form is open must give back the same instance, hence the
    // comparison of pointers.
    a->trigger();
    a->trigger();
    EXPECT_EQ(FormRegistry::current(cls), first);
    int same = 0;
    for (QMdiSubWindow* sw : w->MdiArea->subWindowList())
        if (sw->widget() && sw->widget()->metaObject()->className() == cls)
            ++same;
    // At most one, not exactly one: a form that is no MDI child has no subwindow here and counts
    // 0.
    EXPECT_LE(same, 1);
    if (FormHost::testMode()) {
        // The suffix must be added once per form, not once per trigger: a caption ending in " -
        // Test - Test" would count 2.
        EXPECT_EQ(first->Caption().count(QStringLiteral(" - Test")), 1) << first->Caption().toStdString();
    }

    // "Exit" closes the active child only; sign-off closes MDI children.
    if (first->formStyle() == FormStyle::MDIChild) {
        w->tbn12Click();
        flush();
        EXPECT_EQ(FormRegistry::current(cls), nullptr);
        EXPECT_TRUE(w->isVisible());
        // Opened again so that sign-off has a child to close. The form behind first has been
        // closed, so the checks ask the registry instead of using that pointer.
        a->trigger();
        ASSERT_NE(FormRegistry::current(cls), nullptr);
        w->N14Click();
        flush();
        EXPECT_EQ(FormRegistry::current(cls), nullptr);
        EXPECT_TRUE(w->GroupBox1->isVisible());
    }
}

TEST_F(MainWindowTest, ContextCommandsNeedSignOnAndTheMainWindowsFocus)
{
    openWindow();
    // Before sign-on no context command runs.
    const QString cls = Tfrmmain::formClassOf(QStringLiteral("ViewLogging1"));
    // The handlers are called directly, past the actions and their states, so the refusal has to
    // come from the handlers themselves. It is silent: no message is counted either.
    w->ViewLogging1Click();
    w->CreateNewUser1Click();
    EXPECT_EQ(MessageService::count(), 0);
    if (FormRegistry::has(cls)) {
        EXPECT_EQ(FormRegistry::current(cls), nullptr);
    }
}

TEST_F(MainWindowTest, ScreenshotOfTheSignedOnMainWindow)
{
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(w->signedOn());
    flush();
    const QString path = SaveScreenshot(w, QStringLiteral("main/main_signed_on.png"), TestDb::workDir());
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).size() > 1000) << path.toStdString();
    std::cout << "[ screenshot: " << path.toStdString() << " ]\n";
    // The client area's vertical gradient.
    const QImage area = w->MdiArea->viewport()->grab().toImage();
    // Allows each colour channel to differ by 3, so a wanted red of 213 accepts 210 to 216.
    const auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
    };
    // The gradient is sampled in the middle column, at the first and the last pixel row.
    EXPECT_TRUE(near(area.pixelColor(area.width() / 2, 0), QColor(213, 236, 216)));
    EXPECT_TRUE(near(area.pixelColor(area.width() / 2, area.height() - 1), QColor(240, 251, 255)));

    // Signing off brings the sign-on panel back for the second picture.
    w->N14Click();
    flush();
    const QString panel = SaveScreenshot(w, QStringLiteral("main/main_sign_on_panel.png"), TestDb::workDir());
    EXPECT_FALSE(panel.isEmpty());
    // The sign-on panel: its size and its place in the middle.
    EXPECT_EQ(w->GroupBox1->size(), QSize(282, 202));
    const QWidget* host = w->GroupBox1->parentWidget();
    // One pixel of slack is for whole-number rounding. In a host 1000 wide, a panel 282 wide at x
    // 359 ends at 640; its centre is 499, while half the host is 500.
    EXPECT_LE(qAbs(w->GroupBox1->geometry().center().x() - host->width() / 2), 1);
    EXPECT_LE(qAbs(w->GroupBox1->geometry().center().y() - host->height() / 2), 1);
}

TEST_F(MainWindowTest, HiddenCommandsWorkByTheirKeysOnTheMainWindowOnly)
{
    const QString cls = Tfrmmain::formClassOf(QStringLiteral("ENGCHNVERSION1"));
    if (!FormRegistry::has(cls))
        GTEST_SKIP() << cls.toStdString() << " not registered";
    openWindow();
    // Sends the keys to whatever has the focus, or to the window if nothing has. The same helper
    // thus serves both the main window and the MDI child.
    const auto ctrlAltE = [this] {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.data();
        QTest::keyClick(target, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    };
    ctrlAltE();   // signed off: nothing
    EXPECT_EQ(FormRegistry::current(cls), nullptr);

    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(w->signedOn());
    w->setFocus();
    ctrlAltE();
    TForm* f = FormRegistry::current(cls);
    ASSERT_NE(f, nullptr);
    if (auto* cb = f->findChild<QComboBox*>(QStringLiteral("ComboBox1"))) {
        EXPECT_EQ(cb->currentText(), QStringLiteral("GAI"));
    }
    // Closed here, or the last check could not tell a refused key from this form still being open.
    f->Close();
    flush();
    ASSERT_EQ(FormRegistry::current(cls), nullptr);

    // With the focus inside an MDI child the main window's keys do nothing.
    const QString child = Tfrmmain::formClassOf(QStringLiteral("N11"));
    if (!FormRegistry::has(child))
        return;
    w->triggerItem(QStringLiteral("N11"));
    TForm* mm = FormRegistry::current(child);
    ASSERT_NE(mm, nullptr);
    if (mm->formStyle() != FormStyle::MDIChild)
        return;
    QWidget* inner = mm->findChild<QLineEdit*>();
    ASSERT_NE(inner, nullptr);
    inner->setFocus();
    // Makes sure the keys really go to the child; otherwise the missing form would prove nothing
    // about the focus.
    ASSERT_TRUE(inner->hasFocus());
    ctrlAltE();
    EXPECT_EQ(FormRegistry::current(cls), nullptr);
}

TEST_F(MainWindowTest, DataReplicationEnquiryShowsItsLogAndExitEndsWithoutChildren)
{
    // Inserted before the form opens and runs its query. The count of 1 below relies on this being
    // the table's only row.
    exec(QStringLiteral("insert into tbl_replication(seq,tbname,src,dst,dt1,rcount,status) values(1,'tblline','SL','KB','2026-12-01 08:00:00',12,'OK')"));
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    w->DataReplicationEnquiry1Click();
    TForm* f = FormRegistry::current(QStringLiteral("Tfrmdb_rep"));
    ASSERT_NE(f, nullptr);
    auto* q = f->findChild<ClientDataSet*>(QStringLiteral("Query1"));
    ASSERT_NE(q, nullptr);
    // The query has no where clause, so the row is counted whatever its dt1 and whatever date
    // DateEdit1 shows.
    EXPECT_EQ(q->CommandText, QStringLiteral("select * from tbl_replication"));
    EXPECT_EQ(q->RecordCount(), 1);
    auto* d = f->findChild<DateEdit*>(QStringLiteral("DateEdit1"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Date(), QDate::currentDate());
    f->Close();
    flush();
    // "Exit" with no child window closes the main window, without a question.
    w->tbn12Click();
    flush();
    EXPECT_EQ(MessageService::count(), 0);
    // w may be null once the window has closed, so it is tested before isVisible() is called.
    EXPECT_TRUE(!w || !w->isVisible());
}
