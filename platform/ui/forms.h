#pragma once
// Forms and how they are opened.
//
// Every form class derives from TForm and has one global form variable:
//
//   // Tfrmlineinfo.h
//   class Tfrmlineinfo : public TForm { ... };
//   extern FormVar<Tfrmlineinfo> frmlineinfo;
//
//   // Tfrmlineinfo.cpp
//   FormVar<Tfrmlineinfo> frmlineinfo;
//
//   // the area's registration function (masterdata/masterdataforms.cpp)
//   RegisterForm(QStringLiteral("Tfrmlineinfo"), frmlineinfo, {{FormOwner::Application, ShowAs::Maximized, {}, true}, "r1"});
//
// Openers call OpenForm(frmlineinfo, {...}, [](Tfrmlineinfo& f){ set-up }):
// create when empty, set up, bring to front, maximise / normal with geometry /
// plain show, " - Test" once in test mode. Closing frees the form and empties
// its variable.

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <type_traits>

class QMdiArea;
class QMdiSubWindow;

// Modal results of the old platform.
enum ModalResultValue : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11
};

enum class FormStyle { Normal, MDIChild, StayOnTop };
enum class CloseAction { None, Hide, Free, Minimize };
enum class FormOwner { Application, MainWindow, None };
enum class ShowAs {
    Maximized,   // front, maximised
    Normal,      // front, normal state with OpenOptions::geometry (when valid)
    Show,        // plain window shown as it is
    Front,       // front only, window state untouched
    None         // created and set up, not shown (headless / hub-driven forms)
};

class TForm;
namespace formsdetail { void afterCreate(TForm* f, FormOwner owner, ShowAs show); }

// Base of every form. The layout comes from the form's .ui file (setupUi(this)).
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr, FormStyle style = FormStyle::Normal);
    ~TForm() override;

    FormStyle formStyle() const { return style_; }
    // Changing the style of a created form moves it into / out of the MDI area
    // (MDIChild -> Normal gives a top-level window, hidden unless it was shown).
    void setFormStyle(FormStyle s);

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }

    // The window that frames the form: its MDI sub-window, or the form itself.
    QWidget* frame() const;
    QMdiSubWindow* subWindow() const;

    void Show();                      // shows (inside the MDI area for MDI children)
    void Close();                     // closes the frame; FormCloseQuery/FormClose apply
    void BringToFront();
    void setMaximized();
    void setNormal(const QRect& geometry = QRect());
    bool isMaximized() const;
    // Geometry of the frame (left/top relative to the MDI area for children).
    void setBounds(int left, int top, int width, int height);

    // Modal use: ShowModal runs until ModalResult is set non-zero or the form closes.
    // The form is hidden, not freed: the opener deletes it or keeps it in its variable.
    // Under the message service's recording mode the test's modal handler answers.
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void setModalResult(int r);
    bool isModal() const { return inModal_; }

    int Tag = 0;

    // Old event hooks. FormClose's default action is Free.
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void(CloseAction& action)> OnClose;
    std::function<void()> OnShow;
    std::function<void()> OnActivate;

signals:
    void freed();                      // closed with CloseAction::Free; the variable is emptied

protected:
    // Override points for subclasses (call the base for the default behaviour).
    virtual void FormCloseQuery(bool& canClose);
    virtual void FormClose(CloseAction& action);
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}

    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;

private:
    friend class FormHost;
    friend struct FormOpeningScope;
    friend void formsdetail::afterCreate(TForm* f, FormOwner owner, ShowAs show);
    void runFormShow();
    void fitTitle();   // a normal window widened (within its screen or MDI area) to show its whole title
    void attachToMdi(bool maximized = false);
    void detachFromMdi();
    void ownByMainWindow();   // plain windows: a window of the main window, kept above it
    FormStyle style_;
    int modalResult_ = mrNone;
    bool inModal_ = false;
    bool freeing_ = false;
    class QEventLoop* loop_ = nullptr;
    // FormShow runs once per opening: while an opener works on the form, show
    // events after the first (e.g. the one maximising an MDI frame sends) are skipped.
    quint64 showRuns_ = 0;
    qint64 openingBase_ = -1;          // showRuns_ when the opening began; -1 outside openings
    bool showSuppressed_ = false;      // re-opening a form already on screen: no FormShow
    // FormShow runs when the program shows the form (opened, Show, ShowModal,
    // shown after the program hid it), not when the window system shows it
    // again: activation, restoring from minimised, its MDI frame changing state.
    bool awaitsShow_ = true;
};

// The application's form host: MDI area, main window, test mode.
class FormHost {
public:
    static void setMdiArea(QMdiArea* area);
    static QMdiArea* mdiArea();
    static void setMainWindow(QWidget* w);
    static QWidget* mainWindow();

    // Test mode for forms: the executable's full path, unconverted, contains "test".
    static bool testMode();
    static void setTestModeOverride(int mode);   // -1 = from the path, 0 = off, 1 = on
    // Appends " - Test" unless the caption already contains it.
    static void addTestMark(QWidget* form);

    // Closes every MDI child (the refused ones stay).
    static void closeMdiChildren();
    // Sign-off: closes every form, MDI children and windows alike, without their
    // close queries (the caller has settled their pending edits first).
    static void closeAllForms();
    // Forms in windows of their own (not MDI children), shown or hidden.
    static QList<TForm*> plainForms();
    // Every open form: windows shown, MDI children front first, windows hidden.
    static QList<TForm*> openForms();
    // Makes a form a dialog of the window it was opened from: a child window of
    // opener's window, kept above it, closed when the opening form is freed.
    static void ownBy(TForm* dialog, QWidget* opener);
    static TForm* activeMdiForm();
    static QList<TForm*> mdiForms();

    // Owner bookkeeping: a form owned by the application or the main window is
    // destroyed with its owner.
    static void adopt(QWidget* form, FormOwner owner);
private:
    static void childActivated(QMdiSubWindow* sw);   // FormActivate / FormDeactivate of MDI children
};

// Shared state of every FormVar (type-erased).
class FormVarBase {
public:
    QWidget* widget() const { return p_.data(); }
    bool isOpen() const { return !p_.isNull(); }
    void clear() { p_.clear(); }
    // Empties the variable and frees its form after the current event: for a
    // form that is never shown (a report holder), which no close would free.
    void release()
    {
        if (QWidget* w = p_.data()) {
            p_.clear();
            w->deleteLater();
        }
    }
protected:
    void bind(QWidget* w);
    QPointer<QWidget> p_;
};

// The global form variable: empty when the form is not open.
template <class T>
class FormVar : public FormVarBase {
public:
    FormVar() = default;
    FormVar(const FormVar&) = delete;
    FormVar& operator=(const FormVar&) = delete;
    T* get() const { return static_cast<T*>(p_.data()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    FormVar& operator=(T* f) { bind(f); return *this; }
    FormVar& operator=(std::nullptr_t) { clear(); return *this; }
};

struct OpenOptions {
    FormOwner owner = FormOwner::Application;
    ShowAs show = ShowAs::Maximized;
    QRect geometry{};            // for ShowAs::Normal
    bool testMark = false;       // " - Test" in test mode
    bool waitCursor = false;     // wait cursor around creation and set-up
};

// Brackets one opening of a form (set-up and presenting): FormShow runs once in it.
// A new form counts the show it had at creation. An open form that is on screen
// is only set up again and brought to the front: its FormShow does not run. One
// that was hidden runs FormShow once after the set-up when it ends up shown.
struct FormOpeningScope {
    FormOpeningScope(TForm* f, bool reopened);
    ~FormOpeningScope();
    FormOpeningScope(const FormOpeningScope&) = delete;
    FormOpeningScope& operator=(const FormOpeningScope&) = delete;
    void finish(const OpenOptions& o);
private:
    QPointer<TForm> f_;
    bool reopened_;
    bool wasShown_;
};

namespace formsdetail {
void afterCreate(TForm* f, FormOwner owner, ShowAs show = ShowAs::Show);
void present(TForm* f, const OpenOptions& o);
void beginWait(bool on);
void endWait(bool on);
}

// Creates the form when its variable is empty (no showing). MDI children show
// inside the MDI area as soon as they are created, as always; one to be opened
// maximised shows maximised at once (maximising a shown frame hides and shows it,
// which moves the focus and fires editors' focus-out handlers).
template <class T>
T* CreateForm(FormVar<T>& var, FormOwner owner = FormOwner::Application, ShowAs show = ShowAs::Show) {
    static_assert(std::is_base_of_v<TForm, T>, "forms derive from TForm");
    if (!var) {
        T* f = new T(nullptr);
        var = f;
        formsdetail::afterCreate(f, owner, show);
    }
    return var.get();
}

// The one opening mechanism. Exceptions from creation or set-up propagate to the
// caller's handler (standard error box); a half set-up form stays in its variable.
template <class T>
T* OpenForm(FormVar<T>& var, const OpenOptions& o = {},
            const std::function<void(std::type_identity_t<T>&)>& setUp = {}) {
    formsdetail::beginWait(o.waitCursor);
    struct WaitEnd { bool on; ~WaitEnd() { formsdetail::endWait(on); } } waitEnd{o.waitCursor};
    const bool reopened = var.isOpen();
    T* f = CreateForm(var, o.owner, o.show);
    FormOpeningScope opening(f, reopened);
    if (setUp) setUp(*f);
    formsdetail::present(f, o);
    opening.finish(o);
    return f;
}

// How a form is opened by its class name (the main window's menu items):
// owner, show mode, geometry, test mark, wait cursor, and the right column the
// opening needs (empty: none).
struct FormAttributes {
    OpenOptions options;
    QString right{};
};

// Registry of forms by class name. Each area lists its forms in one
// registration function (registerMasterdataForms() ...), which main() and the
// test programs call; registering a form again replaces its entry.
class FormRegistry {
public:
    using Opener = std::function<TForm*(const OpenOptions&, const std::function<void(TForm&)>&)>;
    using Current = std::function<TForm*()>;
    using Forget = std::function<void()>;
    // Decides whether a form that needs a right may open (shows its own message
    // when not); unset: every form opens.
    using Gate = std::function<bool(const QString& right)>;

    static void add(const QString& id, Opener open, Current current, const FormAttributes& attributes = {},
                    Forget forget = {});
    static bool has(const QString& id);
    // False when a form of another family is not registered yet; the user is
    // then told "<caption> - not built yet".
    static bool built(const QString& id, const QString& caption);
    static QStringList ids();
    static FormAttributes attributes(const QString& id);
    static void setGate(Gate gate);
    // The gate's answer for a form (true when it needs no right or no gate is set).
    static bool mayOpen(const QString& id);
    // Opens the form by id with its registered attributes; nullptr when it is
    // not registered or its right is refused.
    static TForm* open(const QString& id, const std::function<void(TForm&)>& setUp = {});
    // The same with other options than the registered ones.
    static TForm* open(const QString& id, const OpenOptions& o, const std::function<void(TForm&)>& setUp = {});
    // The open instance (its variable), or nullptr.
    static TForm* current(const QString& id);
    // Empties the form's variable without closing or freeing the form: the
    // next opening creates a new instance, the old one lives on.
    static void forget(const QString& id);
};

// One registration line: the class name, its form variable, its attributes.
template <class T>
void RegisterForm(const QString& id, FormVar<T>& var, const FormAttributes& attributes = {}) {
    static_assert(std::is_base_of_v<TForm, T>, "forms derive from TForm");
    FormRegistry::add(
        id,
        [&var, id](const OpenOptions& o, const std::function<void(TForm&)>& s) -> TForm* {
            if (!FormRegistry::mayOpen(id))
                return nullptr;
            return OpenForm<T>(var, o, [&s](T& f) { if (s) s(f); });
        },
        [&var]() -> TForm* { return var.get(); }, attributes, [&var] { var.clear(); });
}

namespace formsdetail {
[[noreturn]] void wrongFormClass(const QString& id);
}

// The typed openers of a form family: opens the registered form `id` (its
// gate and attributes, or the given options) and sets it up as a T.
// nullptr when the form is not registered or its right is refused.
template <class T>
T* OpenRegistered(const QString& id, const std::optional<OpenOptions>& o,
                  const std::function<void(std::type_identity_t<T>&)>& setUp = {}) {
    auto typed = [&id, &setUp](TForm& f) {
        T* t = dynamic_cast<T*>(&f);
        if (!t) formsdetail::wrongFormClass(id);
        if (setUp) setUp(*t);
    };
    TForm* f = o ? FormRegistry::open(id, *o, typed) : FormRegistry::open(id, typed);
    return static_cast<T*>(f);
}
template <class T>
T* OpenRegistered(const QString& id, const std::function<void(std::type_identity_t<T>&)>& setUp = {}) {
    return OpenRegistered<T>(id, std::nullopt, setUp);
}

// Finds a member control of a form by its old component name (nullptr when absent).
template <class W = QWidget>
W* FindControl(QWidget* form, const QString& name) {
    return form ? form->findChild<W*>(name) : nullptr;
}

namespace formsdetail {
[[noreturn]] void missingMember(const QObject* form, const QString& name, const char* type);
}

// Sets the text of a form's control by its old name, for an opener that sets
// up another form by name: the control's own setText (invokable), else a
// combo box's edit text (or its matching item), else a line edit's text.
void SetControlText(QObject& form, const QString& name, const QString& text);

// Runs a form's handler by its old name: the invokable method of that name,
// else for "<Button>Click" a click of the button (hidden ones too). A form
// without either is a fault of the program and throws.
void RunHandler(QObject& form, const QString& name);

// Print runs (the daily operation report): a form they drive is never shown;
// an MDI child becomes a plain window and every such form is hidden, also one
// the user had open.
void HideForPrintRun(TForm& f);
// Opens the form `id` for a print run: with no owner when its variable is
// empty, not shown, hidden first when `hide`, then set up. Until the form
// registers, "<caption> - not built yet" and nullptr.
TForm* OpenForPrintRun(const QString& id, const QString& caption, bool hide,
                       const std::function<void(TForm&)>& setUp = {});

// A member of a form by its old component name, for an opener that sets up
// another form by name. A missing member, or one of another kind, is a fault
// of the program: it throws, and the opener's error box shows which one.
template <class T>
T& Member(QObject& form, const QString& name) {
    if (T* m = form.findChild<T*>(name))
        return *m;
    formsdetail::missingMember(&form, name, T::staticMetaObject.className());
}
