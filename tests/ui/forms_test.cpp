// Opening and closing forms through their global variables, the registry,
// sign-off, test marks and modal forms answered by the test.
#include "tests/common/uitest.h"
#include "platform/ui/awaitedforms.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Exercises the life of a form held in a global FormVar, using two small forms: an MDI child that
// counts its constructions and a plain window whose button sets a modal result. The fixture
// registers both variables under their class names, so a test can reach the same instance through
// OpenForm or by id through FormRegistry. Tests that need a main window with an MDI area build an
// MdiFrame before opening anything. Closing takes effect in two steps: the variable is empty at
// once, while the widgets go only when events are flushed. Boxes and modal forms are answered and
// recorded by MessageService.
class Tfrmuitestmdi : public TForm {
public:
    explicit Tfrmuitestmdi(QWidget* parent = nullptr) : TForm(parent, FormStyle::MDIChild) {
        setObjectName(QStringLiteral("frmuitestmdi"));
        setWindowTitle(QStringLiteral("Line Profile"));
        auto* lay = new QVBoxLayout(this);
        Edit1 = new QLineEdit(this);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        lay->addWidget(Edit1);
        ++created;
    }
    QLineEdit* Edit1;
    // Counts constructor runs and is never lowered when a form dies, so a test that reads it sets
    // it to 0 first.
    static int created;
};
int Tfrmuitestmdi::created = 0;

class Tfrmuitestplain : public TForm {
public:
    explicit Tfrmuitestplain(QWidget* parent = nullptr) : TForm(parent, FormStyle::Normal) {
        setWindowTitle(QStringLiteral("WF Pool Profile"));
        auto* lay = new QVBoxLayout(this);
        BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
        BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
        lay->addWidget(BitBtn1);
        // The handler runs inside click(), so the result is already set when the modal test reads
        // ModalResult() on its next line.
        connect(BitBtn1, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    }
    QPushButton* BitBtn1;
};

}  // namespace

// Both variables outlive any single test. They read false once their form has closed, which the
// closing tests rely on.
FormVar<Tfrmuitestmdi> frmuitestmdi;
FormVar<Tfrmuitestplain> frmuitestplain;
class FormOpening : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        RegisterForm(QStringLiteral("Tfrmuitestmdi"), frmuitestmdi);
        // The plain form carries its own opening attributes and names no right. The MDI form above
        // is registered without attributes, so opening it by id takes the options passed in the
        // call.
        RegisterForm(QStringLiteral("Tfrmuitestplain"), frmuitestplain, {{FormOwner::None, ShowAs::Show}});
    }
};

TEST_F(FormOpening, OpeningTwiceGivesOneInstanceAndOneTestMark) {
    MdiFrame frame;
    Tfrmuitestmdi::created = 0;
    int setups = 0;
    // The fields are owner, show state, geometry and test mark. An empty geometry is passed with
    // Maximized, and the last value asks for the " - Test" suffix.
    const OpenOptions o{FormOwner::Application, ShowAs::Maximized, {}, true};
    // Set-up writes 0, 1 and 2 in turn into the same edit, so one construction, three set-ups and
    // a final text of "2" prove that the form is reused.
    for (int i = 0; i < 3; ++i)
        OpenForm(frmuitestmdi, o, [&](Tfrmuitestmdi& f) { ++setups; f.Edit1->setText(QString::number(i)); });
    ASSERT_TRUE(frmuitestmdi);
    EXPECT_EQ(Tfrmuitestmdi::created, 1);
    EXPECT_EQ(setups, 3);                               // set-up applied again each time
    EXPECT_EQ(frmuitestmdi->Edit1->text(), "2");
    // The suffix appears once although three openings asked for it.
    EXPECT_EQ(frmuitestmdi->windowTitle(), "Line Profile - Test");
    EXPECT_EQ(frame.area()->subWindowList().size(), 1);
    EXPECT_TRUE(frmuitestmdi->isMaximized());
    EXPECT_EQ(frame.area()->activeSubWindow(), frmuitestmdi->subWindow());
    EXPECT_EQ(FindControl<QLineEdit>(frmuitestmdi, "Edit1"), frmuitestmdi->Edit1);
}

TEST_F(FormOpening, ClosingEmptiesTheVariableAndFreesTheForm) {
    MdiFrame frame;
    OpenForm(frmuitestmdi);
    // These guarded pointers are taken before closing because the variable is emptied at once.
    // They turn null only on real destruction, so they show that the form and its frame are freed
    // and not just hidden.
    QPointer<Tfrmuitestmdi> f = frmuitestmdi.get();
    QPointer<QMdiSubWindow> sw = f->subWindow();
    ASSERT_TRUE(sw);
    sw->close();                                         // the window's close box
    EXPECT_FALSE(frmuitestmdi);                          // emptied at once
    UiTestUtil::flushEvents();
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(sw.isNull());
    EXPECT_TRUE(frame.area()->subWindowList().isEmpty());

    // The form's own exit: Close() closes its frame too.
    OpenForm(frmuitestmdi);
    frmuitestmdi->Close();
    EXPECT_FALSE(frmuitestmdi);
    UiTestUtil::flushEvents();
    EXPECT_TRUE(frame.area()->subWindowList().isEmpty());
    // Next opening creates a fresh instance.
    Tfrmuitestmdi::created = 0;
    OpenForm(frmuitestmdi);
    EXPECT_EQ(Tfrmuitestmdi::created, 1);
}

TEST_F(FormOpening, CloseQueryRefusalKeepsTheForm) {
    MdiFrame frame;
    OpenForm(frmuitestmdi);
    // The handler vetoes by setting its argument to false, and the close then leaves both the
    // variable and the visible sub-window in place.
    frmuitestmdi->OnCloseQuery = [](bool& can) { can = false; };
    frmuitestmdi->subWindow()->close();
    UiTestUtil::flushEvents();
    ASSERT_TRUE(frmuitestmdi);
    EXPECT_TRUE(frmuitestmdi->subWindow()->isVisible());
    // The veto has to be removed first, or the Close() below would be refused as well.
    frmuitestmdi->OnCloseQuery = nullptr;
    frmuitestmdi->Close();
    EXPECT_FALSE(frmuitestmdi);
}

TEST_F(FormOpening, SignOffClosesOnlyMdiChildren) {
    MdiFrame frame;
    OpenForm(frmuitestmdi);
    OpenForm(frmuitestplain, {FormOwner::None, ShowAs::Show});
    ASSERT_TRUE(frmuitestplain);
    EXPECT_TRUE(frmuitestplain->isWindow());
    // Two forms are open but only the MDI child is listed, and the sign-off below closes just that
    // one.
    EXPECT_EQ(FormHost::mdiForms().size(), 1);
    FormHost::closeMdiChildren();
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmuitestmdi);
    EXPECT_TRUE(frmuitestplain);
    EXPECT_TRUE(frmuitestplain->isVisible());
}

TEST_F(FormOpening, NormalStateWithGeometryAndNoTestMarkWhenNotAsked) {
    MdiFrame frame;
    OpenForm(frmuitestmdi, {FormOwner::Application, ShowAs::Normal, QRect(0, 0, 417, 348), false});
    EXPECT_FALSE(frmuitestmdi->isMaximized());
    // The rectangle is compared with the geometry of frame(), not with that of the form itself.
    EXPECT_EQ(frmuitestmdi->frame()->geometry(), QRect(0, 0, 417, 348));
    EXPECT_EQ(frmuitestmdi->windowTitle(), "Line Profile");
}

TEST_F(FormOpening, TestModeFollowsTheExecutablePathUnconverted) {
    // An override of -1 lets testMode() follow the executable path. The comparison is
    // case-sensitive: a path with only "Test" in it would not count.
    FormHost::setTestModeOverride(-1);
    const QString path = QCoreApplication::applicationFilePath();
    EXPECT_EQ(FormHost::testMode(), path.contains("test"));
    // An override of 0 forces test mode off, so the title stays unmarked even though the options
    // below ask for the mark.
    FormHost::setTestModeOverride(0);
    OpenForm(frmuitestplain, {FormOwner::None, ShowAs::Show, {}, true});
    EXPECT_EQ(frmuitestplain->windowTitle(), "WF Pool Profile");
}

TEST_F(FormOpening, RegistryOpensByIdWithSetUpFindingMembersByName) {
    MdiFrame frame;
    ASSERT_TRUE(FormRegistry::has("Tfrmuitestmdi"));
    EXPECT_FALSE(FormRegistry::has("Tfrmnotthere"));
    // The program opens nothing for an unknown id; the test programs treat it as a fault.
    EXPECT_THROW(FormRegistry::open("Tfrmnotthere"), std::logic_error);
    // Strict mode is what makes an unknown id throw. It is switched back on straight after this
    // check so that later tests still see the throw.
    AwaitedForms::setStrict(false);
    EXPECT_EQ(FormRegistry::open("Tfrmnotthere"), nullptr);
    AwaitedForms::setStrict(true);
    // Set-up receives the form as its base class TForm, so it has to find the edit by name instead
    // of through the Edit1 member.
    TForm* f = FormRegistry::open("Tfrmuitestmdi", {FormOwner::Application, ShowAs::Maximized, {}, true},
                                  [](TForm& form) { FindControl<QLineEdit>(&form, "Edit1")->setText("SL"); });
    ASSERT_EQ(f, frmuitestmdi.get());
    EXPECT_EQ(FormRegistry::current("Tfrmuitestmdi"), f);
    EXPECT_EQ(frmuitestmdi->Edit1->text(), "SL");
    EXPECT_EQ(f->windowTitle(), "Line Profile - Test");
    f->Close();
    EXPECT_EQ(FormRegistry::current("Tfrmuitestmdi"), nullptr);
}

TEST_F(FormOpening, WithoutMdiAreaAnMdiChildIsAPlainWindow) {
    // No MdiFrame exists in this test, so there is no area to hold the child and it gets no
    // sub-window.
    OpenForm(frmuitestmdi);
    ASSERT_TRUE(frmuitestmdi);
    EXPECT_EQ(frmuitestmdi->subWindow(), nullptr);
    EXPECT_TRUE(frmuitestmdi->isWindow());
    frmuitestmdi->Close();
    EXPECT_FALSE(frmuitestmdi);
}

TEST_F(FormOpening, MdiChildTurnedIntoAHiddenTopLevelWindow) {
    MdiFrame frame;
    OpenForm(frmuitestmdi);
    // Changing the style removes the sub-window but keeps the same form in its variable. The form
    // ends up hidden, and its controls can still be set and read.
    frmuitestmdi->setFormStyle(FormStyle::Normal);
    UiTestUtil::flushEvents();
    EXPECT_TRUE(frame.area()->subWindowList().isEmpty());
    ASSERT_TRUE(frmuitestmdi);
    EXPECT_TRUE(frmuitestmdi->isWindow());
    EXPECT_FALSE(frmuitestmdi->isVisible());
    frmuitestmdi->Edit1->setText("driven");
    EXPECT_EQ(frmuitestmdi->Edit1->text(), "driven");
}

TEST_F(FormOpening, ModalFormAnsweredByTheTest) {
    // The form is created without being shown, and the same instance then goes through ShowModal()
    // twice.
    CreateForm(frmuitestplain, FormOwner::None);
    // One pushed handler answers one modal call: the first ShowModal() returns its mrOk, the
    // second finds none left and returns mrCancel. Both calls are recorded, which gives the count
    // of 2.
    MessageService::pushModalHandler([](TForm& f) {
        FindControl<QPushButton>(&f, "BitBtn1")->click();
        return f.ModalResult();
    });
    EXPECT_EQ(frmuitestplain->ShowModal(), mrOk);
    // Without a handler the form is recorded and cancelled.
    EXPECT_EQ(frmuitestplain->ShowModal(), mrCancel);
    ASSERT_EQ(MessageService::count(), 2);
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Modal);
    EXPECT_EQ(MessageService::last().caption, "WF Pool Profile");
}

TEST_F(FormOpening, OwnerMainWindowFreesTheFormWithIt) {
    // The frame is held by pointer so that the test can destroy the main window midway and see the
    // form it owns go with it.
    auto frame = std::make_unique<MdiFrame>();
    OpenForm(frmuitestplain, {FormOwner::MainWindow, ShowAs::Show});
    ASSERT_TRUE(frmuitestplain);
    frame.reset();
    EXPECT_FALSE(frmuitestplain);
}

TEST_F(FormOpening, SetUpErrorShowsTheErrorBoxAndKeepsTheForm) {
    MdiFrame frame;
    Tfrmuitestmdi::created = 0;
    // guarded() turns the exception thrown in set-up into an error box with the same text and
    // returns false.
    const bool ok = guarded(frame.window(), [] {
        OpenForm(frmuitestmdi, {FormOwner::Application, ShowAs::Maximized, {}, true, /*waitCursor*/ true},
                 [](Tfrmuitestmdi&) {
                     EXPECT_NE(QApplication::overrideCursor(), nullptr);
                     throw DataError("Unable to complete network request");
                 });
    });
    EXPECT_FALSE(ok);
    // The wait cursor seen during set-up must be gone although set-up threw; otherwise it would
    // stay over the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    EXPECT_EQ(MessageService::last().text, "Unable to complete network request");
    ASSERT_TRUE(frmuitestmdi);                           // half set up, still held
    // A second opening finds the form already held, so the construction count stays at 1.
    OpenForm(frmuitestmdi);
    EXPECT_EQ(Tfrmuitestmdi::created, 1);
    EXPECT_TRUE(frmuitestmdi->isMaximized());
}

TEST_F(FormOpening, PlainWindowStaysAboveTheMainWindow) {
    MdiFrame frame;
    OpenForm(frmuitestmdi);
    OpenForm(frmuitestplain, {FormOwner::None, ShowAs::Show});
    ASSERT_TRUE(frmuitestplain);
    TForm* plain = frmuitestplain;
    // A window of the main window: the window system keeps it above its owner.
    EXPECT_TRUE(plain->isWindow());
    // Even with FormOwner::None the main window is the parent widget. The form is still a window
    // of its own, as isWindow() shows.
    EXPECT_EQ(plain->parentWidget(), frame.window());
    // A widget has a window handle only once its native window exists, so this is asserted before
    // the handle is used.
    ASSERT_TRUE(plain->windowHandle());
    EXPECT_EQ(plain->windowHandle()->transientParent(), frame.window()->windowHandle());
    // Raising the main window (a click on a form behind) leaves it above.
    frame.window()->raise();
    frame.window()->activateWindow();
    UiTestUtil::flushEvents();
    EXPECT_EQ(plain->windowHandle()->transientParent(), frame.window()->windowHandle());
    EXPECT_TRUE(plain->isVisible());
    // An MDI child turned into a plain window is owned the same way.
    frmuitestmdi->setFormStyle(FormStyle::Normal);
    EXPECT_EQ(frmuitestmdi->parentWidget(), frame.window());
    EXPECT_TRUE(frmuitestmdi->isWindow());
    // Closing the plain window frees it and leaves the main window.
    plain->Close();
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmuitestplain);
    EXPECT_TRUE(frame.window()->isVisible());
}

// Opening by class name uses the registered attributes; a form that needs a
// right asks the gate; a typed opener gets the form as its class.
TEST_F(FormOpening, RegisteredAttributesGateAndTypedOpening) {
    MdiFrame frame;
    // Registering the same id again replaces the fixture's entry, now with a normal state, a
    // rectangle, the test mark and the right "r1".
    RegisterForm(QStringLiteral("Tfrmuitestmdi"), frmuitestmdi,
                 {{FormOwner::Application, ShowAs::Normal, QRect(0, 0, 417, 348), true}, QStringLiteral("r1")});
    QStringList asked;
    bool grant = false;
    FormRegistry::setGate([&](const QString& right) { asked << right; return grant; });
    // The gate refers to local variables of this test. Clearing it in a destructor also covers an
    // early return from a failed ASSERT, after which the gate would refer to dead variables.
    struct GateReset { ~GateReset() { FormRegistry::setGate({}); } } reset;

    // The gate refuses, so no form is created, and the right is asked for exactly once.
    EXPECT_EQ(FormRegistry::open("Tfrmuitestmdi"), nullptr);
    EXPECT_FALSE(frmuitestmdi);
    EXPECT_EQ(asked, QStringList{"r1"});
    EXPECT_TRUE(FormRegistry::mayOpen("Tfrmuitestplain"));   // needs no right: not asked
    EXPECT_EQ(asked.size(), 1);

    grant = true;
    // No options are passed, so the state, geometry and title checked below come from the
    // registration.
    Tfrmuitestmdi* f = OpenRegistered<Tfrmuitestmdi>(QStringLiteral("Tfrmuitestmdi"),
                                                     [](Tfrmuitestmdi& form) { form.Edit1->setText("SL"); });
    ASSERT_EQ(f, frmuitestmdi.get());
    EXPECT_EQ(f->Edit1->text(), "SL");
    EXPECT_FALSE(f->isMaximized());
    EXPECT_EQ(f->frame()->geometry(), QRect(0, 0, 417, 348));
    EXPECT_EQ(f->windowTitle(), "Line Profile - Test");
    // Opened as another class than the registered one: an error, not a silent cast.
    EXPECT_THROW(OpenRegistered<Tfrmuitestplain>(QStringLiteral("Tfrmuitestmdi")), std::logic_error);
    f->Close();
}

// Setting up another form by a member's old name: a missing name, or a member
// of another kind, is an error the opener's box shows.
TEST_F(FormOpening, MemberByOldNameFailsLoudly) {
    MdiFrame frame;
    OpenForm(frmuitestmdi);
    EXPECT_EQ(&Member<QLineEdit>(*frmuitestmdi, "Edit1"), frmuitestmdi->Edit1);
    // A base class of the member's type is accepted, since a QLineEdit is a QObject. Asking for it
    // as a QPushButton throws, just as a missing name does.
    EXPECT_EQ(&Member<QObject>(*frmuitestmdi, "Edit1"), frmuitestmdi->Edit1);
    EXPECT_THROW(Member<QLineEdit>(*frmuitestmdi, "Edit9"), std::logic_error);
    EXPECT_THROW(Member<QPushButton>(*frmuitestmdi, "Edit1"), std::logic_error);
    const bool ok = guarded(frame.window(), [] { Member<QLineEdit>(*frmuitestmdi, "lbl850").setText("SPE"); });
    EXPECT_FALSE(ok);
    ASSERT_EQ(MessageService::last().kind, MessageRecord::Error);
    EXPECT_TRUE(MessageService::last().text.contains("lbl850")) << MessageService::last().text.toStdString();
    frmuitestmdi->Close();
}
