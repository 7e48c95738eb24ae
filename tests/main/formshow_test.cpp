// FormShow runs once per opening of a form, whatever the opener's window state.
#include "tests/common/uitest.h"
#include "tests/main/mainwindow_fixture.h"

#include "app/admin/Tfrmver_engchn.h"
#include "platform/data/clientdataset.h"

#include <QComboBox>
#include <functional>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class Tfrmuitestshows : public TForm {
public:
    explicit Tfrmuitestshows(QWidget* parent = nullptr) : TForm(parent, FormStyle::MDIChild) {
        setWindowTitle(QStringLiteral("Show Count"));
    }
    static int shows;
    static QString setUpAtShow;   // the set-up's value seen by the last FormShow
    QString value;
protected:
    void FormShow() override {
        ++shows;
        setUpAtShow = value;
    }
};
int Tfrmuitestshows::shows = 0;
QString Tfrmuitestshows::setUpAtShow;

class Tfrmuitestshowsplain : public TForm {
public:
    explicit Tfrmuitestshowsplain(QWidget* parent = nullptr) : TForm(parent, FormStyle::Normal) {}
    static int shows;
protected:
    void FormShow() override { ++shows; }
};
int Tfrmuitestshowsplain::shows = 0;

}  // namespace

FormVar<Tfrmuitestshows> frmuitestshows;
FormVar<Tfrmuitestshowsplain> frmuitestshowsplain;

class FormShowOnce : public UiTest {};

TEST_F(FormShowOnce, RunsOncePerOpeningInEveryWindowState) {
    MdiFrame frame;
    frame.window()->show();
    const struct { ShowAs show; const char* name; } cases[] = {
        {ShowAs::Maximized, "maximised"}, {ShowAs::Normal, "normal"}, {ShowAs::Show, "show"}};
    for (const auto& c : cases) {
        Tfrmuitestshows::shows = 0;
        OpenOptions o;
        o.show = c.show;
        o.geometry = QRect(10, 10, 400, 300);
        OpenForm(frmuitestshows, o, [](Tfrmuitestshows& f) { f.value = QStringLiteral("first"); });
        UiTestUtil::flushEvents();
        EXPECT_EQ(Tfrmuitestshows::shows, 1) << c.name;
        EXPECT_EQ(frmuitestshows->isMaximized(), c.show == ShowAs::Maximized) << c.name;
        // Opened again while open: the set-up is applied again, FormShow does not run.
        const TForm* first = frmuitestshows.get();
        OpenForm(frmuitestshows, o, [](Tfrmuitestshows& f) { f.value = QStringLiteral("again"); });
        UiTestUtil::flushEvents();
        EXPECT_EQ(frmuitestshows.get(), first) << c.name;
        EXPECT_EQ(frmuitestshows->value, "again") << c.name;
        EXPECT_EQ(Tfrmuitestshows::shows, 1) << c.name;
        EXPECT_EQ(frmuitestshows->isMaximized(), c.show == ShowAs::Maximized) << c.name;
        // Closed and opened anew: a new form, one more FormShow.
        frmuitestshows->Close();
        UiTestUtil::flushEvents();
        ASSERT_FALSE(frmuitestshows) << c.name;
        OpenForm(frmuitestshows, o);
        UiTestUtil::flushEvents();
        EXPECT_EQ(Tfrmuitestshows::shows, 2) << c.name;
        frmuitestshows->Close();
        UiTestUtil::flushEvents();
    }
}

// A form that is open but hidden (a hub made it and never showed it) and is
// opened to be shown runs FormShow once, after the opener's set-up.
TEST_F(FormShowOnce, HiddenFormOpenedAgainRunsFormShowAfterTheSetUp) {
    MdiFrame frame;
    frame.window()->show();
    Tfrmuitestshowsplain::shows = 0;
    OpenForm(frmuitestshowsplain, OpenOptions{FormOwner::None, ShowAs::None});
    UiTestUtil::flushEvents();
    ASSERT_TRUE(frmuitestshowsplain);
    EXPECT_FALSE(frmuitestshowsplain->isVisible());
    EXPECT_EQ(Tfrmuitestshowsplain::shows, 0);
    OpenForm(frmuitestshowsplain, OpenOptions{FormOwner::None, ShowAs::Show});
    UiTestUtil::flushEvents();
    EXPECT_TRUE(frmuitestshowsplain->isVisible());
    EXPECT_EQ(Tfrmuitestshowsplain::shows, 1);
    OpenForm(frmuitestshowsplain, OpenOptions{FormOwner::None, ShowAs::Show});
    UiTestUtil::flushEvents();
    EXPECT_EQ(Tfrmuitestshowsplain::shows, 1);
    delete frmuitestshowsplain.get();
}

TEST_F(FormShowOnce, NewMdiChildShowsBeforeTheSetUpAndPlainFormsAfterIt) {
    MdiFrame frame;
    frame.window()->show();
    Tfrmuitestshows::shows = 0;
    Tfrmuitestshows::setUpAtShow = QStringLiteral("-");
    OpenForm(frmuitestshows, {}, [](Tfrmuitestshows& f) { f.value = QStringLiteral("set"); });
    UiTestUtil::flushEvents();
    EXPECT_EQ(Tfrmuitestshows::shows, 1);
    EXPECT_EQ(Tfrmuitestshows::setUpAtShow, "");   // shown at creation, as MDI children are
    frmuitestshows->Close();
    UiTestUtil::flushEvents();

    Tfrmuitestshowsplain::shows = 0;
    OpenForm(frmuitestshowsplain, OpenOptions{FormOwner::Application, ShowAs::Maximized});
    UiTestUtil::flushEvents();
    EXPECT_EQ(Tfrmuitestshowsplain::shows, 1);
    // Hidden and shown again outside an opener: a show of its own.
    frmuitestshowsplain->hide();
    frmuitestshowsplain->show();
    EXPECT_EQ(Tfrmuitestshowsplain::shows, 2);
    delete frmuitestshowsplain.get();
}

// The window system showing a form again runs no FormShow: another MDI child
// activated and this one again (each maximised, so the frames change state),
// the frame minimised and restored, the main window minimised and restored.
// The program showing it again (hidden by the close, shown) runs it once more.
TEST_F(FormShowOnce, ShownAgainByTheWindowSystemRunsNoFormShow) {
    MdiFrame frame;
    frame.window()->show();
    Tfrmuitestshows::shows = 0;
    OpenForm(frmuitestshows);
    Tfrmver_engchn* other = new Tfrmver_engchn;
    other->Show();
    other->setMaximized();
    UiTestUtil::flushEvents();
    ASSERT_EQ(Tfrmuitestshows::shows, 1);
    QMdiSubWindow* sw = frmuitestshows->subWindow();
    ASSERT_TRUE(sw);
    const struct { const char* step; std::function<void()> run; } steps[] = {
        {"switched back", [&] { frame.area()->setActiveSubWindow(sw); }},
        {"other in front", [&] { frame.area()->setActiveSubWindow(other->subWindow()); }},
        {"again", [&] { frame.area()->setActiveSubWindow(sw); }},
        {"frame minimised", [&] { sw->showMinimized(); }},
        {"frame restored", [&] { sw->showNormal(); }},
        {"frame maximised", [&] { sw->showMaximized(); }},
        {"main window minimised", [&] { frame.window()->showMinimized(); }},
        {"main window restored", [&] { frame.window()->showNormal(); }},
    };
    for (const auto& s : steps) {
        s.run();
        UiTestUtil::flushEvents();
        EXPECT_EQ(Tfrmuitestshows::shows, 1) << s.step;
    }
    // Hidden on closing and shown again by the program: a show of its own.
    frmuitestshows->OnClose = [](CloseAction& a) { a = CloseAction::Hide; };
    frmuitestshows->Close();
    UiTestUtil::flushEvents();
    EXPECT_FALSE(sw->isVisible());
    frmuitestshows->Show();
    UiTestUtil::flushEvents();
    EXPECT_EQ(Tfrmuitestshows::shows, 2);
    frmuitestshows->OnClose = nullptr;
    frmuitestshows->Close();
    other->Close();
    UiTestUtil::flushEvents();

    // A plain window minimised and restored, then hidden and shown by the program.
    Tfrmuitestshowsplain::shows = 0;
    OpenForm(frmuitestshowsplain, OpenOptions{FormOwner::None, ShowAs::Show});
    UiTestUtil::flushEvents();
    ASSERT_EQ(Tfrmuitestshowsplain::shows, 1);
    frmuitestshowsplain->showMinimized();
    UiTestUtil::flushEvents();
    frmuitestshowsplain->showNormal();
    UiTestUtil::flushEvents();
    EXPECT_EQ(Tfrmuitestshowsplain::shows, 1);
    frmuitestshowsplain->hide();
    frmuitestshowsplain->Show();
    EXPECT_EQ(Tfrmuitestshowsplain::shows, 2);
    delete frmuitestshowsplain.get();
}

// ENG_CHN VERSION opens with an empty grid: the module is the user's pick.
TEST_F(MainWindowTest, EngChnVersionOpensWithItsGridEmpty)
{
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(w->signedOn());
    MessageService::clear();
    w->ENGCHNVERSION1Click();
    flush();
    ASSERT_TRUE(frmver_engchn);
    EXPECT_TRUE(frmver_engchn->isMaximized());
    EXPECT_EQ(FindControl<QComboBox>(frmver_engchn, "ComboBox1")->currentText(), "GAI");
    EXPECT_FALSE(frmver_engchn->Query1->Active());
    EXPECT_TRUE(MessageService::records().isEmpty());
    // Picking the module fills it.
    frmver_engchn->ComboBox1Change();
    EXPECT_TRUE(frmver_engchn->Query1->Active());
    // Opened again: brought to the front, the module set again; the grid is not reloaded.
    frmver_engchn->Query1->Close();
    w->ENGCHNVERSION1Click();
    flush();
    EXPECT_EQ(FindControl<QComboBox>(frmver_engchn, "ComboBox1")->currentText(), "GAI");
    EXPECT_FALSE(frmver_engchn->Query1->Active());
}
