/*
 * Runs the life of the program's forms: opening, activation, modal runs, closing and sign-off,
 * inside an MDI area or as windows owned by the main window. A form is opened by id through the
 * registry; creation and presentation may show it several times, and a show counter keeps FormShow
 * to one run per opening. Closing passes through closeEvent, which asks, settles pending edits and
 * then hides, minimises or frees the form. The freed signal goes out before deletion, so form
 * variables and dependent dialogs let go in time. Host state and registry are single objects
 * shared by the whole process.
 */
#include "platform/ui/forms.h"
#include "platform/ui/pendingedits.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QCloseEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <stdexcept>

namespace {
// The weak pointers clear themselves when a window is deleted, so the host never has to be told.
// testOverride is -1 for no override, 1 for test mode; any other value from 0 up means no test
// mode.
struct FormHostState {
    QPointer<QMdiArea> area;
    QPointer<TForm> activeChild;   // the MDI child that was activated last
    QPointer<QWidget> main;
    int testOverride = -1;
    bool signingOff = false;       // forms close without their close queries
};
FormHostState& hostState() {
    static FormHostState s;
    return s;
}
struct RegistryEntry {
    FormRegistry::Opener open;
    FormRegistry::Current current;
    FormAttributes attributes;
    FormRegistry::Forget forget;
};
FormRegistry::Gate& registryGate() {
    // A static inside a function is built on first use, so a registration made while other files
    // are still initialising finds it ready. The maps below work the same way.
    static FormRegistry::Gate g;
    return g;
}
QMap<QString, RegistryEntry>& registryMap() {
    static QMap<QString, RegistryEntry> m;
    return m;
}
const QString kTestMark = QStringLiteral(" - Test");
}  // namespace

namespace {
// Marks a sub-window as closing itself, so the form does not delete it twice.
class MerovanSubWindowWatch : public QObject {
public:
    using QObject::QObject;
    // Returns false so the frame still handles its close, which in turn closes the form and
    // reaches TForm::closeEvent. There the mark tells whether the frame or the form started it.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Close) o->setProperty("merovanClosing", true);
        return false;
    }
};
}  // namespace

// ---------------------------------------------------------------- TForm

TForm::TForm(QWidget* parent, FormStyle style) : QWidget(parent), style_(style) {
    if (style == FormStyle::StayOnTop) setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

TForm::~TForm() {
    // A form deleted during its modal run must end the loop, or ShowModal would never return to
    // its caller.
    if (loop_) loop_->exit(0);
}

QMdiSubWindow* TForm::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QWidget* TForm::frame() const {
    if (auto* sw = subWindow()) return sw;
    return const_cast<TForm*>(this);
}

void TForm::attachToMdi(bool maximized) {
    // A form already in a frame is left as it is, so Show can call this each time. Without an MDI
    // area the form stays a plain window.
    if (subWindow()) return;
    QMdiArea* area = FormHost::mdiArea();
    if (!area) return;
    QMdiSubWindow* sw = area->addSubWindow(this);
    sw->setAttribute(Qt::WA_DeleteOnClose);
    sw->setObjectName(objectName() + QStringLiteral("_frame"));
    sw->installEventFilter(new MerovanSubWindowWatch(sw));
    if (maximized) sw->showMaximized();
    else sw->show();
}

void TForm::detachFromMdi() {
    QMdiSubWindow* sw = subWindow();
    if (!sw) return;
    QMdiArea* area = sw->mdiArea();
    // The form leaves the frame before the frame is deleted; otherwise it would be deleted as the
    // frame's child. It ends as a hidden top-level window, and a caller that wants it visible
    // shows it again, as ShowModal does.
    sw->setWidget(nullptr);
    setParent(nullptr, Qt::Window);
    if (area) area->removeSubWindow(sw);
    sw->deleteLater();
}

void TForm::ownByMainWindow() {
    // An owned window stays above its owner: typing into it never reaches a form
    // behind it in the main window.
    QWidget* main = FormHost::mainWindow();
    // An MDI child is left alone, and so is a form that already belongs to a window other than the
    // main one.
    if (!main || main == this || subWindow() || (parentWidget() && parentWidget() != main)) return;
    // Opened by a window that stays on top: it opens above that window too.
    QWidget* opener = DialogOwner();
    // Only a form not yet visible gets the flag, because changing window flags hides a visible
    // window.
    if (opener && opener != this && !isVisible() && opener->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (parentWidget() == main && isWindow() && windowType() == Qt::Dialog) return;
    FormHost::ownBy(this, main);
}

void TForm::setFormStyle(FormStyle s) {
    if (s == style_) return;
    FormStyle old = style_;
    style_ = s;
    // The old frame is left before the window flag changes and before a new place is chosen, since
    // the flag belongs to a top-level window.
    if (old == FormStyle::MDIChild) detachFromMdi();
    setWindowFlag(Qt::WindowStaysOnTopHint, s == FormStyle::StayOnTop);
    if (s == FormStyle::MDIChild) attachToMdi();
    else ownByMainWindow();
}

void TForm::Show() {
    if (style_ == FormStyle::MDIChild) attachToMdi();
    if (auto* sw = subWindow()) {
        sw->show();
        // The form is shown as well as its frame: a form hidden by itself stays hidden when only
        // the frame is shown.
        QWidget::show();
    } else {
        show();
    }
}

void TForm::Close() {
    // Closing goes through the frame when there is one, so the frame's close mark is set before
    // closeEvent runs.
    if (auto* sw = subWindow()) sw->close();
    else close();
}

void TForm::BringToFront() {
    if (auto* sw = subWindow()) {
        if (sw->mdiArea()) sw->mdiArea()->setActiveSubWindow(sw);
        sw->raise();
    } else {
        raise();
        activateWindow();
    }
}

void TForm::setMaximized() {
    if (auto* sw = subWindow()) sw->showMaximized();
    else showMaximized();
}

void TForm::setNormal(const QRect& g) {
    QWidget* f = frame();
    f->showNormal();
    // An invalid rectangle restores the window and keeps its own size and place.
    if (g.isValid()) f->setGeometry(g);
}

bool TForm::isMaximized() const { return frame()->isMaximized(); }

void TForm::setBounds(int left, int top, int width, int height) {
    frame()->setGeometry(left, top, width, height);
}

void TForm::setModalResult(int r) {
    modalResult_ = r;
    // Any result but mrNone ends a running modal loop, so setting mrOk in a handler makes
    // ShowModal return mrOk. mrNone only clears the stored result.
    if (r != mrNone && loop_) loop_->exit(r);
}

int TForm::ShowModal() {
    modalResult_ = mrNone;
    // While messages are recorded, MessageService answers in place of the user and no loop runs.
    // inModal_ is still set, so a Close during the answer takes the modal path; no answer counts
    // as mrCancel.
    if (MessageService::recording()) {
        inModal_ = true;
        std::optional<int> r = MessageService::answerModal(*this);
        inModal_ = false;
        modalResult_ = r.value_or(mrCancel);
        return modalResult_;
    }
    // A framed form is taken out of the MDI area first, as only a window of its own can be
    // application modal.
    if (subWindow()) detachFromMdi();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    loop_ = &loop;
    inModal_ = true;
    QPointer<TForm> self(this);
    loop.exec();
    // The form may have been deleted inside the loop. From here on its members may be touched only
    // if self is still set.
    if (!self) return mrCancel;
    loop_ = nullptr;
    inModal_ = false;
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    setWindowModality(Qt::NonModal);
    if (isVisible()) hide();
    return modalResult_;
}

void TForm::FormCloseQuery(bool& canClose) {
    if (OnCloseQuery) OnCloseQuery(canClose);
}

void TForm::FormClose(CloseAction& action) {
    if (OnClose) OnClose(action);
}

// The order matters: the close query first, then pending edits, then the modal case, then the
// close action. A refusal at either of the first two steps leaves the form open with nothing
// changed. A modal form never reaches FormClose or the freeing below, because its opener keeps it.
void TForm::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    // At sign-off the pending edits have been settled already: every form closes.
    const bool signingOff = hostState().signingOff;
    if (!signingOff) FormCloseQuery(canClose);
    // Closing a shown form with unsaved input asks Save / Discard / Cancel, as sign-off does.
    if (canClose && !signingOff && !inModal_ && isVisible() && HasPendingEdits(this))
        canClose = SettlePendingEdits({this});
    if (!canClose) {
        // The close was refused, so the frame's mark is taken back. Left set, a later close of the
        // form alone would look as if the frame had started it, and the frame would stay.
        if (auto* sw = subWindow()) sw->setProperty("merovanClosing", false);
        e->ignore();
        return;
    }
    if (inModal_) {
        // Closing a modal form ends the modal loop; the opener frees it.
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        // loop_ is null while MessageService answers for the form; the stored result is then
        // enough.
        if (loop_) loop_->exit(modalResult_);
        e->accept();
        return;
    }
    CloseAction action = CloseAction::Free;
    FormClose(action);
    // Sign-off overrides a form that wants to stay or minimise. Hide is respected, and
    // closeAllForms hides what is still visible.
    if (signingOff && (action == CloseAction::None || action == CloseAction::Minimize)) action = CloseAction::Free;
    switch (action) {
    case CloseAction::None:
        if (auto* sw = subWindow()) sw->setProperty("merovanClosing", false);
        e->ignore();
        return;
    case CloseAction::Minimize:
        if (auto* sw = subWindow()) sw->setProperty("merovanClosing", false);
        e->ignore();
        frame()->showMinimized();
        return;
    case CloseAction::Hide:
        if (auto* sw = subWindow()) {
            // The event is ignored because an accepted close would delete the frame, and the form
            // with it. The form is hidden only through its frame, so hideEvent does not count it
            // as hidden itself and awaitsShow_ is set by hand.
            e->ignore();
            sw->setProperty("merovanClosing", false);
            sw->hide();
            awaitsShow_ = true;
        } else {
            e->accept();
        }
        return;
    case CloseAction::Free:
        break;
    }
    e->accept();
    // A second close may arrive before the scheduled deletion; freed must go out only once.
    if (freeing_) return;
    freeing_ = true;
    emit freed();
    if (auto* sw = subWindow()) {
        // The frame closes itself (WA_DeleteOnClose) when it started the close;
        // when the form was closed directly, the frame goes too.
        sw->setAttribute(Qt::WA_DeleteOnClose);
        if (!sw->property("merovanClosing").toBool()) {
            sw->hide();
            sw->deleteLater();
        }
    } else {
        deleteLater();
    }
}

void TForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous() || !awaitsShow_) return;   // the window system shows it again
    // A window opens wide enough for its title ("Shipping… fty Date" is no title).
    struct FitTitle { TForm* f; ~FitTitle() { f->fitTitle(); } } fit{this};
    // The title is fitted on every way out from here, so a title set in FormShow is measured too.
    // A form that was already up when reopened does not run FormShow again.
    if (showSuppressed_) return;
    // During an opening, a count above the base means FormShow has run. With base 2 and count 3, a
    // further show event is passed over.
    if (openingBase_ >= 0 && showRuns_ > quint64(openingBase_)) return;
    runFormShow();
}

// The width the frame's title bar needs to show the whole title.
static int titleWidthNeeded(QWidget* frame) {
    const QString title = frame->windowTitle();
    if (title.isEmpty()) return 0;
    QStyleOptionTitleBar opt;
    opt.initFrom(frame);
    opt.rect = QRect(0, 0, frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame));
    opt.text = title;
    opt.titleBarFlags = frame->windowFlags();
    opt.titleBarState = int(frame->windowState());
    opt.subControls = QStyle::SC_All;
    const QRect label = frame->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, frame);
    // The title is measured in bold, so the frame is wide enough if the title bar draws it that
    // way.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    // Text width plus everything in the bar that is not label. A 300 wide frame with a 200 wide
    // label and a 250 wide title needs 250 + 2 + 100 = 352.
    return QFontMetrics(font).horizontalAdvance(title) + 2 + frame->width() - label.width();
}

void TForm::fitTitle() {
    QWidget* f = frame();
    if (!f->isVisible() || (f->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    const int need = titleWidthNeeded(f);
    if (f->width() >= need) return;
    // Without an area or screen the needed width is the only limit. An MDI frame may grow to the
    // area's right edge: needing 352 at x 500 in an 800 wide area, it gets 300.
    int room = need;
    if (QMdiSubWindow* sw = subWindow(); sw && sw->mdiArea())
        room = sw->mdiArea()->viewport()->width() - sw->x();
    else if (QScreen* sc = f->screen())
        room = sc->availableGeometry().width() - (f->frameGeometry().width() - f->width());
    // The frame only ever grows; when there is no room beyond its present width it stays as it is.
    if (room > f->width()) f->resize(qMin(need, room), f->height());
}

void TForm::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Minimised by the window system, or hidden with its frame or window around it.
    if (e->spontaneous() || !isHidden()) return;
    // Hidden itself: by the program, unless its MDI frame folds it away (minimised, shaded).
    if (QMdiSubWindow* sw = subWindow(); sw && (sw->isMinimized() || sw->isShaded())) return;
    // The next showing counts as a new one and runs FormShow again.
    awaitsShow_ = true;
}

void TForm::runFormShow() {
    // Flag and counter change before FormShow, so a show event raised inside it does not run it a
    // second time.
    awaitsShow_ = false;
    ++showRuns_;
    FormShow();
    if (OnShow) OnShow();
}

// ---------------------------------------------------------------- FormOpeningScope

FormOpeningScope::FormOpeningScope(TForm* f, bool reopened)
    : f_(f), reopened_(reopened), wasShown_(reopened && f && !f->awaitsShow_) {
    if (!f) return;
    // A new form's count starts at zero, so a show it had at creation counts.
    f->openingBase_ = reopened ? qint64(f->showRuns_) : 0;
    // A reopened form that is still up gets no FormShow from show events during this opening. The
    // destructor lifts this and sets the base to -1, meaning no opening is under way.
    f->showSuppressed_ = wasShown_;
}

FormOpeningScope::~FormOpeningScope() {
    if (!f_) return;
    f_->openingBase_ = -1;
    f_->showSuppressed_ = false;
}

void FormOpeningScope::finish(const OpenOptions& o) {
    if (!f_) return;
    TForm* f = f_;
    const bool ran = f->showRuns_ > quint64(f->openingBase_);
    // Catches a reopened form that was hidden, is visible now and has not had its FormShow through
    // a show event.
    if (!ran && reopened_ && !wasShown_ && o.show != ShowAs::None && f->isVisible()) f->runFormShow();
}

// A window activates with its window; an MDI child when it becomes the
// area's active child (FormHost), not when the program gets the focus back.
bool TForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowTitleChange && isVisible()) fitTitle();
    // Window activation counts only for forms outside the MDI area; framed ones are told by
    // childActivated.
    if (!subWindow()) {
        if (e->type() == QEvent::WindowActivate) {
            FormActivate();
            if (OnActivate) OnActivate();
        } else if (e->type() == QEvent::WindowDeactivate) {
            FormDeactivate();
        }
    }
    return QWidget::event(e);
}

void FormHost::childActivated(QMdiSubWindow* sw) {
    TForm* now = sw ? qobject_cast<TForm*>(sw->widget()) : nullptr;
    FormHostState& s = hostState();
    if (!now || now == s.activeChild) return;   // the area losing the focus changes no child
    // The old child is deactivated before the new one is activated. A child deleted meanwhile
    // reads as null here and is skipped. activeChild is set before the handlers run, so activating
    // the same form again from within them does nothing.
    if (TForm* last = s.activeChild) last->FormDeactivate();
    s.activeChild = now;
    now->FormActivate();
    if (now->OnActivate) now->OnActivate();
}

// ---------------------------------------------------------------- FormHost

void FormHost::setMdiArea(QMdiArea* area) {
    hostState().area = area;
    // A form larger than the area (small screens) scrolls instead of being cut.
    if (area) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QObject::connect(area, &QMdiArea::subWindowActivated, area, &FormHost::childActivated);
    }
}

QMdiArea* FormHost::mdiArea() { return hostState().area; }
void FormHost::setMainWindow(QWidget* w) { hostState().main = w; }
QWidget* FormHost::mainWindow() { return hostState().main; }

bool FormHost::testMode() {
    int o = hostState().testOverride;
    if (o >= 0) return o == 1;
    // Without an override the whole path of the program counts, folders included, and the match is
    // case-sensitive.
    return QCoreApplication::applicationFilePath().contains(QStringLiteral("test"));
}

void FormHost::setTestModeOverride(int mode) { hostState().testOverride = mode; }

void FormHost::addTestMark(QWidget* form) {
    if (!form) return;
    QString c = form->windowTitle();
    if (!c.contains(kTestMark)) form->setWindowTitle(c + kTestMark);
}

void FormHost::closeMdiChildren() {
    QMdiArea* area = mdiArea();
    if (!area) return;
    for (QMdiSubWindow* sw : area->subWindowList()) sw->close();
}

QList<TForm*> FormHost::plainForms() {
    QList<TForm*> out;
    // Forms that have sent freed and only wait for deletion are left out, so no one works with
    // them again.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm*>(w); f && f != mainWindow() && !f->subWindow() && !f->freeing_) out << f;
    return out;
}

QList<TForm*> FormHost::openForms() {
    // Windows of forms first (they may write into an MDI form's rows), front MDI form first.
    QList<TForm*> out;
    for (TForm* f : plainForms())
        if (f->isVisible()) out << f;
    if (QMdiArea* area = mdiArea()) {
        // StackingOrder lists the rearmost window first, hence the reverse walk. Hidden plain
        // forms come last.
        const auto list = area->subWindowList(QMdiArea::StackingOrder);
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (auto* f = qobject_cast<TForm*>((*it)->widget())) out << f;
    }
    for (TForm* f : plainForms())
        if (!f->isVisible()) out << f;
    return out;
}

void FormHost::closeAllForms() {
    FormHostState& s = hostState();
    const bool was = s.signingOff;
    s.signingOff = true;
    // Restores the previous value even when a close throws, so later closes ask their queries
    // again.
    struct Reset { FormHostState& s; bool was; ~Reset() { s.signingOff = was; } } reset{s, was};
    // Closing one form may delete others, such as dialogs bound to it by ownBy, so the list holds
    // weak pointers and each is checked before use.
    for (const QPointer<TForm>& f : [] {
             QList<QPointer<TForm>> l;
             for (TForm* f : openForms()) l << f;
             return l;
         }())
        if (f) f->Close();
    // A hidden window (a form that hides on closing) shows nothing of the session either.
    for (TForm* f : plainForms())
        if (f->isVisible()) f->hide();
}

void FormHost::ownBy(TForm* dialog, QWidget* opener) {
    if (!dialog || !opener) return;
    // For an opener in the MDI area this is the window around the area, while the freed connection
    // below still follows the opener itself.
    QWidget* owner = opener->window();
    if (owner == dialog) return;
    // A dialog window (transient for its owner): the window manager keeps it
    // above the window it was opened from, so a click there never hides it.
    const bool shown = dialog->isVisible();
    // setParent hides a visible dialog, and hideEvent then sets awaitsShow_. The saved value is
    // put back before showing, so FormShow does not run again.
    const bool awaited = dialog->awaitsShow_;
    const Qt::WindowType type = dialog->windowType();
    const bool plain = type == Qt::Widget || type == Qt::Window || type == Qt::Dialog;
    Qt::WindowFlags flags = dialog->windowFlags();
    if (plain)
        flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint;
    else
        flags |= Qt::Window;   // a tool window or the like keeps its kind
    // Skipped when owner and flags already match, since setParent would hide the window for
    // nothing.
    if (dialog->parentWidget() != owner || dialog->windowFlags() != flags)
        dialog->setParent(owner, flags);
    // It goes with the form it belongs to.
    if (auto* form = qobject_cast<TForm*>(opener)) {
        QPointer<TForm> d(dialog);
        QObject::connect(form, &TForm::freed, dialog, [d] { if (d) d->Close(); });
    }
    // Shown again in its new place: not a new showing of the form.
    if (shown) {
        dialog->awaitsShow_ = awaited;
        dialog->show();
    }
}

TForm* FormHost::activeMdiForm() {
    QMdiArea* area = mdiArea();
    if (!area) return nullptr;
    QMdiSubWindow* sw = area->activeSubWindow();
    // With no active child the frontmost visible one is taken, again by walking the stacking order
    // from its end.
    if (!sw) {
        const auto list = area->subWindowList(QMdiArea::StackingOrder);
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if ((*it)->isVisible()) { sw = *it; break; }
    }
    return sw ? qobject_cast<TForm*>(sw->widget()) : nullptr;
}

QList<TForm*> FormHost::mdiForms() {
    QList<TForm*> out;
    if (QMdiArea* area = mdiArea())
        for (QMdiSubWindow* sw : area->subWindowList())
            if (auto* f = qobject_cast<TForm*>(sw->widget())) out << f;
    return out;
}

void FormHost::adopt(QWidget* form, FormOwner owner) {
    // The weak pointer makes the delete harmless when the form has gone earlier. With any other
    // owner, or no main window set, nothing is connected and the form's lifetime stays with the
    // code that opened it.
    QPointer<QWidget> p(form);
    if (owner == FormOwner::Application && qApp) {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [p] { delete p.data(); });
    } else if (owner == FormOwner::MainWindow && mainWindow()) {
        QObject::connect(mainWindow(), &QObject::destroyed, form, [p] { delete p.data(); });
    }
}

// ---------------------------------------------------------------- FormVar

void FormVarBase::bind(QWidget* w) {
    p_ = w;
    if (auto* f = qobject_cast<TForm*>(w)) {
        // Deletion is only scheduled when freed goes out, so the pointer is cleared at once rather
        // than when the object dies. The comparison protects a variable bound to a newer form by
        // then. The connection holds this, so the variable must outlive the form.
        QObject::connect(f, &TForm::freed, f, [this, f] {
            if (p_.data() == f) p_.clear();
        });
    }
}

// ---------------------------------------------------------------- opening

namespace formsdetail {

void afterCreate(TForm* f, FormOwner owner, ShowAs show) {
    FormHost::adopt(f, owner);
    // A plain form only gets its owner here and is shown later by present. An MDI child is shown
    // at once, even with ShowAs::None.
    if (f->formStyle() != FormStyle::MDIChild) {
        f->ownByMainWindow();
        return;
    }
    // Showing maximised shows the frame twice: FormShow once.
    f->openingBase_ = 0;
    // Ends the opening on every way out; the weak pointer covers a form freed by its own FormShow.
    struct ShowEnd { QPointer<TForm> f; ~ShowEnd() { if (f) f->openingBase_ = -1; } } showEnd{f};
    if (show == ShowAs::Maximized && FormHost::mdiArea()) {
        f->attachToMdi(true);
        f->QWidget::show();
    } else {
        f->Show();
    }
}

void present(TForm* f, const OpenOptions& o) {
    switch (o.show) {
    case ShowAs::Maximized:
        // Shown first, then brought to the front, then sized: the frame that the later steps work
        // on may only come into being in Show.
        f->Show();
        f->BringToFront();
        f->setMaximized();
        break;
    case ShowAs::Normal:
        f->Show();
        f->BringToFront();
        f->setNormal(o.geometry);
        break;
    case ShowAs::Show:
        f->Show();
        f->BringToFront();
        break;
    case ShowAs::Front:
        // Front raises the form without showing it, so a hidden form stays hidden.
        f->BringToFront();
        break;
    case ShowAs::None:
        break;
    }
    if (o.testMark && FormHost::testMode()) FormHost::addTestMark(f);
}

void beginWait(bool on) {
    // Override cursors stack, so each beginWait needs one endWait with the same flag.
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
}
void endWait(bool on) {
    if (on) QApplication::restoreOverrideCursor();
}

}  // namespace formsdetail

// ---------------------------------------------------------------- registry

void FormRegistry::add(const QString& id, Opener open, Current current, const FormAttributes& attributes,
                       Forget forget) {
    // A second registration under the same id replaces the first.
    registryMap().insert(id, RegistryEntry{std::move(open), std::move(current), attributes, std::move(forget)});
}

bool FormRegistry::has(const QString& id) { return registryMap().contains(id); }

namespace {
QMap<QString, QString>& awaitedMap() {
    static QMap<QString, QString> m;
    return m;
}
bool& strictRegistry() {
    static bool strict = false;
    return strict;
}
// In strict mode an id that is neither registered nor awaited is a fault.
void checkKnown(const QString& id) {
    if (strictRegistry() && !registryMap().contains(id) && !awaitedMap().contains(id))
        throw std::logic_error(QStringLiteral("form %1 is neither registered nor awaited").arg(id).toStdString());
}
}  // namespace

namespace AwaitedForms {
void add(const AwaitedForm& form) {
    awaitedMap().insert(QString::fromLatin1(form.id), QString::fromUtf8(form.caption));
}

QStringList list() {
    QStringList out;
    // An awaited id drops out of the list once a form is registered under it; the rest read "id:
    // caption".
    for (auto it = awaitedMap().constBegin(); it != awaitedMap().constEnd(); ++it)
        if (!registryMap().contains(it.key())) out << it.key() + QStringLiteral(": ") + it.value();
    return out;
}

bool awaits(const QString& id) { return awaitedMap().contains(id); }

void setStrict(bool strict) { strictRegistry() = strict; }

bool built(const QString& id) {
    checkKnown(id);
    // An awaited form is named by its caption in the message, an unknown id by the id itself.
    return FormRegistry::built(id, awaitedMap().value(id, id));
}
TForm* open(const QString& id, const OpenOptions& o, const std::function<void(TForm&)>& setUp) {
    if (!built(id)) return nullptr;
    return FormRegistry::open(id, o, setUp);
}
void takeBack(const AwaitedForm& form) {
    // Removing the registration and awaiting the id again makes built() answer "not built yet" for
    // it.
    registryMap().remove(QString::fromUtf8(form.id));
    add(form);
}
}  // namespace AwaitedForms

bool FormRegistry::built(const QString& id, const QString& caption) {
    if (has(id)) return true;
    // In strict mode an unknown id throws before any message shows; an awaited one gets the
    // message.
    checkKnown(id);
    ShowMessage(caption + QStringLiteral(" - not built yet"));
    return false;
}

QStringList FormRegistry::ids() { return registryMap().keys(); }

FormAttributes FormRegistry::attributes(const QString& id) { return registryMap().value(id).attributes; }

void FormRegistry::setGate(Gate gate) { registryGate() = std::move(gate); }

bool FormRegistry::mayOpen(const QString& id) {
    auto it = registryMap().constFind(id);
    // An unknown id, a form without a right and a missing gate all count as allowed; only a form
    // with a right is put to the gate.
    if (it == registryMap().constEnd() || it->attributes.right.isEmpty() || !registryGate()) return true;
    return registryGate()(it->attributes.right);
}

TForm* FormRegistry::open(const QString& id, const std::function<void(TForm&)>& setUp) {
    auto it = registryMap().constFind(id);
    if (it == registryMap().constEnd()) {
        checkKnown(id);
        return nullptr;
    }
    // Opens with the options given at registration; the overload below takes the caller's instead.
    // For an unregistered id both return null, or throw in strict mode when it is not awaited
    // either.
    return it->open(it->attributes.options, setUp);
}

TForm* FormRegistry::open(const QString& id, const OpenOptions& o,
                          const std::function<void(TForm&)>& setUp) {
    auto it = registryMap().constFind(id);
    if (it == registryMap().constEnd()) {
        checkKnown(id);
        return nullptr;
    }
    return it->open(o, setUp);
}

TForm* FormRegistry::current(const QString& id) {
    auto it = registryMap().constFind(id);
    if (it == registryMap().constEnd()) return nullptr;
    return it->current();
}

void FormRegistry::forget(const QString& id) {
    auto it = registryMap().constFind(id);
    if (it != registryMap().constEnd() && it->forget) it->forget();
}

namespace formsdetail {
void wrongFormClass(const QString& id) {
    throw std::logic_error(QStringLiteral("the form registered as %1 is of another class").arg(id).toStdString());
}

// Never returns, and callers rely on that: SetControlText uses the widget straight after this
// check.
void missingMember(const QObject* form, const QString& name, const char* type) {
    const QString owner = form ? QString::fromLatin1(form->metaObject()->className()) : QStringLiteral("?");
    throw std::logic_error(QStringLiteral("%1 has no %2 named %3").arg(owner, QString::fromLatin1(type), name).toStdString());
}
}  // namespace formsdetail

void SetControlText(QObject& form, const QString& name, const QString& text) {
    QWidget* w = form.findChild<QWidget*>(name);
    if (!w) formsdetail::missingMember(&form, name, "QWidget");
    // An invokable setText is preferred, so UpperComboBox applies its own rules for text. The
    // branches below serve controls without one; a combo box that is not editable only selects an
    // existing item.
    if (w->metaObject()->indexOfMethod("setText(QString)") >= 0) {
        QMetaObject::invokeMethod(w, "setText", Qt::DirectConnection, Q_ARG(QString, text));
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        if (cb->isEditable())
            cb->setEditText(text);
        else
            cb->setCurrentText(text);
    } else if (auto* le = qobject_cast<QLineEdit*>(w)) {
        le->setText(text);
    } else {
        formsdetail::missingMember(&form, name, "text control");
    }
}

void RunHandler(QObject& form, const QString& name) {
    const QByteArray method = name.toLatin1();
    if (form.metaObject()->indexOfMethod(method + "()") >= 0) {
        QMetaObject::invokeMethod(&form, method.constData(), Qt::DirectConnection);
        return;
    }
    // Without a method of that name the button is clicked instead: "BitBtn1Click" loses its last
    // five letters and finds "BitBtn1". A disabled button ignores the click.
    if (name.endsWith(QLatin1String("Click")))
        if (auto* b = form.findChild<QAbstractButton*>(name.chopped(5))) {
            b->click();
            return;
        }
    formsdetail::missingMember(&form, name, "handler");
}

void HideForPrintRun(TForm& f) {
    // An MDI child becomes a plain window first, so hiding it leaves no empty frame in the area.
    if (f.formStyle() == FormStyle::MDIChild) f.setFormStyle(FormStyle::Normal);
    f.hide();
}

TForm* OpenForPrintRun(const QString& id, const QString& caption, bool hide,
                       const std::function<void(TForm&)>& setUp) {
    if (!FormRegistry::built(id, caption)) return nullptr;
    OpenOptions o;
    // No owner is bound and present does nothing, so the caller decides when the form shows and
    // when it goes. Hiding comes before setUp, which therefore works on a form already out of
    // sight.
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    return FormRegistry::open(id, o, [&](TForm& f) {
        if (hide) HideForPrintRun(f);
        if (setUp) setUp(f);
    });
}
