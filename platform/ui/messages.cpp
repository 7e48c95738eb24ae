/*
 * Puts up the program's message boxes, input boxes, file dialogs, wait cursor and short on-form
 * notes, and lets a test answer the dialogs from queues instead. The box helpers funnel into
 * MessageService::show, while InputQuery and fileDialog follow the same pattern themselves: fill a
 * MessageRecord, take a queued answer in recording mode or run a Qt dialog otherwise, then store
 * the record. Queues, records and counters share one process-wide state without a lock, so calls
 * belong on the GUI thread. A separate stack of running handlers decides which window owns a box
 * and which form shows a note.
 */
#include "platform/ui/messages.h"
#include "platform/data/rowsave.h"

#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>
#include <QScreen>
#include <QStyle>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QRegularExpression>
#include <deque>

namespace {
struct MessageState {
    // Unset means the platform name decides; a set value wins either way, see recording().
    std::optional<bool> recording;
    std::deque<int> answers;
    // Shared by input boxes and file dialogs, so a test must queue entries in the order those
    // dialogs will open. An inner nullopt is a queued Cancel, which differs from an empty queue.
    std::deque<std::optional<QString>> texts;
    std::deque<std::function<int(TForm&)>> modal;
    int defaultAnswer = mrNone;
    QList<MessageRecord> records;
    QString title = QStringLiteral("Merovan");
    int waitDepth = 0;
    QString status;
    // Counts every record ever added and is not touched by clear() or by the trimming of records,
    // so a caller can compare two readings to learn whether something was shown in between.
    int shown = 0;
    std::deque<int> filters;   // filter indexes the next save dialogs answer with
};
// The state is built on first use, so code that runs during static initialisation can reach it
// whatever the order of the source files.
MessageState& msgState() {
    static MessageState s;
    return s;
}

struct MsgButtonInfo {
    int flag;
    int result;
    QMessageBox::StandardButton qt;
};
// The order matters twice: firstButtonResult takes the first entry whose flag is set, and show()
// maps a Qt button to the first matching entry. mbAll and mbYesToAll share one Qt button, so a set
// with both gets a single button that answers mrAll.
const MsgButtonInfo kMsgButtons[] = {
    {mbSave, mrYes, QMessageBox::Save},     {mbDiscard, mrNo, QMessageBox::Discard},
    {mbYes, mrYes, QMessageBox::Yes},       {mbOK, mrOk, QMessageBox::Ok},
    {mbAbort, mrAbort, QMessageBox::Abort}, {mbRetry, mrRetry, QMessageBox::Retry},
    {mbIgnore, mrIgnore, QMessageBox::Ignore}, {mbAll, mrAll, QMessageBox::YesToAll},
    {mbYesToAll, mrYesToAll, QMessageBox::YesToAll}, {mbNo, mrNo, QMessageBox::No},
    {mbNoToAll, mrNoToAll, QMessageBox::NoToAll}, {mbCancel, mrCancel, QMessageBox::Cancel},
};

// Follows the table's order, not the order on screen: mbYesNoCancel gives mrYes, mbRetry |
// mbCancel gives mrRetry, and an empty set gives mrOk, matching the OK button NewMessageBox adds
// then.
int firstButtonResult(int buttons) {
    for (const auto& b : kMsgButtons)
        if (buttons & b.flag) return b.result;
    return mrOk;
}

QMessageBox::Icon qtIcon(const QString& icon) {
    if (icon == QLatin1String("information")) return QMessageBox::Information;
    if (icon == QLatin1String("warning")) return QMessageBox::Warning;
    if (icon == QLatin1String("error")) return QMessageBox::Critical;
    if (icon == QLatin1String("question")) return QMessageBox::Question;
    return QMessageBox::NoIcon;
}

// Tests read every record; the running program keeps the last ones only.
void addMessageRecord(const MessageRecord& rec) {
    // Counted before the list is trimmed: after 201 boxes in the running program the list holds
    // 200 records but this counter has gone up by 201.
    ++msgState().shown;
    auto& r = msgState().records;
    r << rec;
    if (!MessageService::recording() && r.size() > 200) r.removeFirst();
}

// Takes the next queued text. The two kinds of nullopt are told apart by fromQueue: false means
// nothing was queued and the caller applies its own default, true means the test queued a Cancel.
std::optional<QString> nextText(bool* fromQueue) {
    auto& s = msgState();
    if (s.texts.empty()) {
        *fromQueue = false;
        return std::nullopt;
    }
    *fromQueue = true;
    std::optional<QString> t;
    // Only the string is moved out; the entry itself stays in the queue until pop_front, so the
    // move has to come first.
    if (s.texts.front()) t = std::move(*s.texts.front());
    s.texts.pop_front();
    return t;
}

QString dlgCaption(MsgDlgType t) {
    switch (t) {
    case MsgDlgType::Warning: return QStringLiteral("Warning");
    case MsgDlgType::Error: return QStringLiteral("Error");
    case MsgDlgType::Information: return QStringLiteral("Information");
    case MsgDlgType::Confirmation: return QStringLiteral("Confirmation");
    // Custom has no caption of its own and falls through to the application title below; dlgIcon
    // likewise ends with an empty name, which means no icon.
    case MsgDlgType::Custom: break;
    }
    return MessageService::applicationTitle();
}

QString dlgIcon(MsgDlgType t) {
    switch (t) {
    case MsgDlgType::Warning: return QStringLiteral("warning");
    case MsgDlgType::Error: return QStringLiteral("error");
    case MsgDlgType::Information: return QStringLiteral("information");
    case MsgDlgType::Confirmation: return QStringLiteral("question");
    case MsgDlgType::Custom: break;
    }
    return QString();
}

// Accepts the extension with or without its dot: "report" becomes "report.xls" for both "xls" and
// ".xls", and "report.csv" stays as it is. An empty path is returned empty, which keeps a
// cancelled dialog recognisable as cancelled.
QString withDefaultExt(const QString& path, const QString& ext) {
    if (path.isEmpty() || ext.isEmpty()) return path;
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    QString e = ext.startsWith('.') ? ext.mid(1) : ext;
    return path + '.' + e;
}
}  // namespace

// An explicit setRecording value is checked first, so setRecording(false) brings up real dialogs
// even on the offscreen platform; setRecording(std::nullopt) goes back to the platform test.
bool MessageService::recording() {
    auto& s = msgState();
    if (s.recording) return *s.recording;
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

void MessageService::setRecording(std::optional<bool> on) { msgState().recording = on; }
void MessageService::pushAnswer(int r) { msgState().answers.push_back(r); }
void MessageService::pushText(std::optional<QString> t) { msgState().texts.push_back(std::move(t)); }
void MessageService::setDefaultAnswer(int r) { msgState().defaultAnswer = r; }
void MessageService::pushFilterIndex(int index) { msgState().filters.push_back(index); }
void MessageService::pushModalHandler(std::function<int(TForm&)> h) { msgState().modal.push_back(std::move(h)); }
// The reference is to the live list, which grows with the next box and is emptied by clear(); copy
// it to keep a snapshot.
const QList<MessageRecord>& MessageService::records() { return msgState().records; }
MessageRecord MessageService::last() {
    auto& r = msgState().records;
    return r.isEmpty() ? MessageRecord{} : r.last();
}
int MessageService::count() { return int(msgState().records.size()); }
QStringList MessageService::texts() {
    QStringList out;
    for (const auto& r : msgState().records) out << r.text;
    return out;
}
// Leaves the recording mode, the application title, the wait depth and the shown counter alone.
// The depth must survive because WaitCursor objects still alive will decrement it later.
void MessageService::clear() {
    auto& s = msgState();
    s.records.clear();
    s.answers.clear();
    s.texts.clear();
    s.filters.clear();
    s.modal.clear();
    s.defaultAnswer = mrNone;
    s.status.clear();
}
QString MessageService::applicationTitle() { return msgState().title; }
void MessageService::setApplicationTitle(const QString& t) { msgState().title = t; }

// Every box helper ends here. Recording mode returns before any widget is made; otherwise the box
// runs modally and the button clicked is translated back to a modal result. In both cases the
// record is added only once the answer is known.
int MessageService::show(MessageRecord::Kind kind, const QString& caption, const QString& text,
                         const QString& icon, int buttons, QWidget* parent) {
    auto& s = msgState();
    MessageRecord rec;
    rec.kind = kind;
    rec.caption = caption;
    rec.text = text;
    rec.icon = icon;
    rec.buttons = buttons;
    // With no parent given, the window of the running handler or the active window takes the box.
    // The record stores only that window's object name, so it stays valid after the window is
    // gone.
    QWidget* owner = parent ? parent->window() : DialogOwner();
    rec.owner = owner ? owner->objectName() : QString();
    if (recording()) {
        int answer;
        // Queued answers come first, then the default answer, then the first button of the set. A
        // queued answer is not compared with the buttons offered; it is returned as given.
        if (!s.answers.empty()) {
            answer = s.answers.front();
            s.answers.pop_front();
        } else if (s.defaultAnswer != mrNone) {
            answer = s.defaultAnswer;
        } else {
            answer = firstButtonResult(buttons);
        }
        rec.answer = answer;
        addMessageRecord(rec);
        return answer;
    }
    std::unique_ptr<QMessageBox> box(NewMessageBox(parent ? parent : owner, caption, text,
                                                    icon, buttons));
    // Several flags can share one Qt button, so the requested flags are checked as well as the
    // button: with only mbYesToAll set, the mbAll entry is passed over and the button answers
    // mrYesToAll.
    QMap<QAbstractButton*, int> results;
    for (QAbstractButton* b : box->buttons())
        for (const auto& mb : kMsgButtons)
            if ((buttons & mb.flag) && box->standardButton(b) == mb.qt) {
                results.insert(b, mb.result);
                break;
            }
    // Reached when the set held no known flag; the box then has only the OK button NewMessageBox
    // added.
    if (results.isEmpty())
        for (QAbstractButton* b : box->buttons()) results.insert(b, mrOk);
    box->exec();
    // If no mapped button was clicked, the answer is the mildest the set allows: mrCancel when
    // there is a Cancel, else mrNo when there is a No or Discard, else mrOk.
    int answer = results.value(box->clickedButton(), buttons & mbCancel ? mrCancel : mrNone);
    if (answer == mrNone) answer = (buttons & (mbNo | mbDiscard)) ? mrNo : mrOk;
    rec.answer = answer;
    addMessageRecord(rec);
    return answer;
}

// Returns nullopt when no handler is queued, yet still records the form with mrCancel. The record
// is added after the handler ran, so boxes the handler caused stand before the form's own record.
std::optional<int> MessageService::answerModal(TForm& form) {
    auto& s = msgState();
    MessageRecord rec;
    rec.kind = MessageRecord::Modal;
    rec.caption = form.windowTitle();
    rec.text = form.metaObject()->className();
    std::optional<int> r;
    if (!s.modal.empty()) {
        // The handler leaves the queue before it runs, so a further modal form opened from inside
        // it takes the next handler rather than the same one again.
        auto h = std::move(s.modal.front());
        s.modal.pop_front();
        r = h(form);
        // A handler that returns mrNone leaves the decision to the form: the ModalResult its
        // controls set counts, and if that is mrNone too the form is taken as cancelled.
        if (*r == mrNone) r = form.ModalResult() != mrNone ? form.ModalResult() : mrCancel;
    }
    rec.answer = r.value_or(mrCancel);
    addMessageRecord(rec);
    return r;
}

namespace {
// The data layer's refusals and "Can not save!" go through the message service.
const bool dataNoticesInstalled = [] {
    SetDataNoticeHandler([](const QString& text, bool warning) {
        if (warning)
            MessageDlg(text, MsgDlgType::Warning, mbOK);
        else
            ShowMessage(text);
    });
    return true;
}();
} // namespace

void ShowMessage(const QString& text) {
    MessageService::show(MessageRecord::Message, MessageService::applicationTitle(), text,
                         QStringLiteral("information"), mbOK);
}

void StatusMessage(const QString& text) {
    FormNote(nullptr, text, 5000);
}

namespace {
const QString kFormNoteName = QStringLiteral("merovanFormNote");

// Innermost handler last. QPointer turns to null when its widget is deleted, which a handler may
// well do to its own form, so readers must skip null entries.
std::vector<QPointer<QWidget>>& handlerStack() {
    static std::vector<QPointer<QWidget>> s;
    return s;
}

// The form (or plain window) that holds w.
QWidget* formOf(QWidget* w) {
    // The nearest TForm wins, even one embedded in another window. Without one, the enclosing
    // top-level window counts, except the main window, whose status bar already shows the note.
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<TForm*>(p)) return p;
        if (p->isWindow()) return p == FormHost::mainWindow() ? nullptr : p;
    }
    return nullptr;
}

// Keeps the note in the form's bottom left corner as the form resizes.
class FormNoteLabel : public QLabel {
public:
    explicit FormNoteLabel(QWidget* form) : QLabel(form) {
        setObjectName(kFormNoteName);
        // The label lies over the form's widgets, so clicks must pass through to whatever it
        // covers.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAutoFillBackground(true);
        setFrameShape(QFrame::Box);
        setMargin(4);
        setTextFormat(Qt::PlainText);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 225));
        pal.setColor(QPalette::WindowText, Qt::black);
        setPalette(pal);
        QFont f = font();
        f.setBold(true);
        setFont(f);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
        // Needed to learn of the form's resizes. The label is the form's child, so Qt deletes it
        // with the form and drops the filter as well.
        form->installEventFilter(this);
    }
    void say(const QString& text, int ms) {
        setText(text);
        place();
        show();
        raise();
        // Starting a running timer restarts it, so a new note gets its full time even if the
        // previous one was about to vanish.
        timer_.start(ms);
    }
    void place() {
        QWidget* form = parentWidget();
        // Leaves 8 pixels on each side: a form 400 wide allows 384, and the floor of 60 keeps a
        // very narrow form from squeezing the label to nothing.
        setMaximumWidth(std::max(60, form->width() - 16));
        // Wrapping is decided before adjustSize because the height depends on it. With a maximum
        // of 384, text 380 wide wraps, as 380 + 16 = 396 exceeds it; text 300 wide stays on one
        // line.
        setWordWrap(QFontMetrics(font()).horizontalAdvance(text()) + 16 > maximumWidth());
        adjustSize();
        // Anchored by the bottom edge: a form 300 high and a label 26 high give y = 266. A form
        // too low for the label puts it at the top instead of at a negative position.
        move(8, std::max(0, form->height() - height() - 8));
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == parentWidget() && e->type() == QEvent::Resize && isVisible()) place();
        // The form must still handle the event itself, so it is not swallowed.
        return false;
    }

private:
    QTimer timer_;
};
}  // namespace

HandlerScope::HandlerScope(QWidget* w) { handlerStack().emplace_back(w); }
// Pops unconditionally, so scopes must end in the reverse order of their creation; as local
// objects they do, also when an exception leaves the handler.
HandlerScope::~HandlerScope() { handlerStack().pop_back(); }

QWidget* RunningHandlerWidget() {
    auto& s = handlerStack();
    // Walks from the innermost handler outwards past entries that are null, so an outer handler
    // still counts when the inner one's widget has been deleted.
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        if (*it) return *it;
    return nullptr;
}

QWidget* DialogOwner() {
    // A handler may have hidden or closed its own window by now; a box above an invisible window
    // is avoided by falling back to the active one, which can be null.
    if (QWidget* h = RunningHandlerWidget(); h && h->window()->isVisible()) return h->window();
    return QApplication::activeWindow();
}

QWidget* NoteForm(QWidget* from) {
    // A given widget settles the matter: if it belongs to no form the result is null, and none of
    // the fallbacks below is tried.
    if (from) return formOf(from);
    if (QWidget* f = formOf(RunningHandlerWidget())) return f;
    if (QWidget* f = formOf(QApplication::focusWidget())) return f;
    if (QWidget* f = formOf(QApplication::activeWindow())) return f;
    return FormHost::activeMdiForm();
}

// The status text is stored and sent to the status bar first, so both are updated even when there
// is no form to carry a label. An empty text stops there and makes no label.
void FormNote(QWidget* from, const QString& text, int ms) {
    msgState().status = text;
    if (auto* main = qobject_cast<QMainWindow*>(FormHost::mainWindow()))
        main->statusBar()->showMessage(text, ms);
    QWidget* form = NoteForm(from);
    if (!form || text.isEmpty()) return;
    // Only FormNote makes a label of that name.
    auto* label = static_cast<FormNoteLabel*>(form->findChild<QLabel*>(kFormNoteName, Qt::FindDirectChildrenOnly));
    // One label per form is made on the first note and then reused; the timer only hides it.
    if (!label) label = new FormNoteLabel(form);
    label->say(text, ms);
}

QString ReversedPeriodNote(const QDate& from, const QDate& to) {
    return QStringLiteral("The start date %1 is after the end date %2: nothing to show.")
        .arg(from.toString(QStringLiteral("yyyy-MM-dd")), to.toString(QStringLiteral("yyyy-MM-dd")));
}

QString ReversedMonthsNote(int fromYear, int fromMonth, int toYear, int toMonth) {
    // Pads the month to two digits, so year 2026 and month 3 give "2026-03".
    auto month = [](int y, int m) { return QStringLiteral("%1-%2").arg(y).arg(m, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("The start month %1 is after the end month %2: nothing to show.")
        .arg(month(fromYear, fromMonth), month(toYear, toMonth));
}

QString ShownFormNote(const QWidget* w) {
    QWidget* form = w ? formOf(const_cast<QWidget*>(w)) : nullptr;
    if (!form) return QString();
    const auto* label = form->findChild<QLabel*>(kFormNoteName, Qt::FindDirectChildrenOnly);
    // Visibility is judged relative to the form, so the note is found even while the form itself
    // is not on screen, and an expired note, hidden by its timer, gives an empty string.
    return label && label->isVisibleTo(form) ? label->text() : QString();
}

QString LastStatusMessage() { return msgState().status; }
int BoxesShown() { return msgState().shown; }
void ClearStatusMessage() { msgState().status.clear(); }

int MessageDlg(const QString& text, MsgDlgType type, int buttons, int) {
    return MessageService::show(MessageRecord::Dialog, dlgCaption(type), text, dlgIcon(type), buttons);
}

int MessageDlgCaption(const QString& caption, const QString& text, MsgDlgType type, int buttons) {
    return MessageService::show(MessageRecord::Dialog, caption, text, dlgIcon(type), buttons);
}

int MessageBox(const QString& text, const QString& caption, int flags) {
    int set = mbOK;
    // The low four bits hold one button set as a number, not as separate flags, and the next four
    // the icon. MB_YESNO | MB_ICONQUESTION is 0x24: 0x4 selects Yes and No, 0x20 the question
    // icon. An unknown set leaves just OK.
    switch (flags & 0xF) {
    case MB_OKCANCEL: set = mbOKCancel; break;
    case MB_ABORTRETRYIGNORE: set = mbAbortRetryIgnore; break;
    case MB_YESNOCANCEL: set = mbYesNoCancel; break;
    case MB_YESNO: set = mbYesNo; break;
    case MB_RETRYCANCEL: set = mbRetry | mbCancel; break;
    default: break;
    }
    QString icon;
    switch (flags & 0xF0) {
    case MB_ICONERROR: icon = QStringLiteral("error"); break;
    case MB_ICONQUESTION: icon = QStringLiteral("question"); break;
    case MB_ICONWARNING: icon = QStringLiteral("warning"); break;
    case MB_ICONINFORMATION: icon = QStringLiteral("information"); break;
    default: break;
    }
    // Modal results and ID results share their numbers (IDOK = mrOk ...).
    return MessageService::show(MessageRecord::Box, caption, text, icon, set);
}

bool Confirm(const QString& text, int buttons) {
    int r = MessageDlg(text, MsgDlgType::Confirmation, buttons);
    // mrOk counts as consent too, for sets built on OK; mbSave also answers mrYes and so gives
    // true.
    return r == mrYes || r == mrOk;
}

void ShowError(const QString& text, QWidget* parent) {
    MessageService::show(MessageRecord::Error, MessageService::applicationTitle(), text,
                         QStringLiteral("error"), mbOK, parent);
}

// value is both the text proposed and the result; it is written only on OK, so after a Cancel the
// caller still has what it passed in.
bool InputQuery(const QString& caption, const QString& prompt, QString& value) {
    MessageRecord rec;
    rec.kind = MessageRecord::Input;
    rec.caption = caption;
    rec.text = prompt;
    rec.buttons = mbOKCancel;
    bool ok;
    QString result = value;
    if (MessageService::recording()) {
        bool fromQueue;
        auto t = nextText(&fromQueue);
        // Nothing queued confirms the proposed text, a queued string confirms that string, and a
        // queued nullopt cancels.
        ok = !fromQueue || t.has_value();
        if (t) result = *t;
    } else {
        std::unique_ptr<QInputDialog> d(NewInputDialog(DialogOwner(), caption, prompt, value));
        ok = d->exec() == QDialog::Accepted;
        if (ok) result = d->textValue();
    }
    rec.answer = ok ? mrOk : mrCancel;
    rec.answerText = ok ? result : QString();
    addMessageRecord(rec);
    if (ok) value = result;
    return ok;
}

int CaptionWidth(const QWidget* w, const QString& caption) {
    // Title bar: the caption in bold beside the window icon and the buttons.
    const QStyle* st = w->style();
    const int bar = st->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    QFont tf = w->font();
    tf.setBold(true);
    // Four title bar heights stand for the icon and buttons, plus 16 pixels of slack: a bar 30
    // high and a caption 200 wide give 200 + 120 + 16 = 336.
    return QFontMetrics(tf).horizontalAdvance(caption) + 4 * bar + 16;
}

QMessageBox* NewMessageBox(QWidget* parent, const QString& caption, const QString& text, const QString& icon,
                           int buttons) {
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("MessageBox"));
    // A title and a close button only: no minimise or maximise.
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box->setWindowTitle(caption);
    box->setIcon(qtIcon(icon));
    // Plain text keeps a message containing "<" or "&" from being read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    bool any = false;
    for (const auto& b : kMsgButtons)
        if ((buttons & b.flag) && !box->button(b.qt)) {
            box->addButton(b.qt);
            any = true;
        }
    if (!any) box->addButton(QMessageBox::Ok);
    // The whole caption in the title bar: a spacer under the text widens the box.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const QMargins m = grid->contentsMargins();
        // The spacer sits inside the margins, so they are taken off: a caption needing 500 with
        // margins of 11 asks for 478. The screen's width is the upper limit.
        const int w = std::min(CaptionWidth(box, caption) - m.left() - m.right(),
                               box->screen() ? box->screen()->availableGeometry().width() : 4096);
        grid->addItem(new QSpacerItem(std::max(0, w), 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

QInputDialog* NewInputDialog(QWidget* parent, const QString& caption, const QString& prompt, const QString& value) {
    auto* d = new QInputDialog(parent);
    d->setObjectName(QStringLiteral("InputBox"));
    d->setInputMode(QInputDialog::TextInput);
    d->setWindowTitle(caption);
    d->setLabelText(prompt);
    d->setTextValue(value);
    // Style and font must be applied before anything is measured, or the widths below could be
    // those of another font.
    d->ensurePolished();
    const int captionW = CaptionWidth(d, caption);
    // The prompt on one line per line break, inside the dialog's margins.
    int promptW = 0;
    if (auto* label = d->findChild<QLabel*>()) {
        label->setWordWrap(false);
        promptW = label->sizeHint().width();
    }
    const QMargins m = d->layout() ? d->layout()->contentsMargins() : QMargins(11, 11, 11, 11);
    promptW += m.left() + m.right();
    // The widest of the dialog's own hint, the title and the prompt wins, then the screen limits
    // it. Hints of 300, 336 and 280 give 336.
    int w = std::max({d->sizeHint().width(), captionW, promptW});
    if (const QScreen* sc = d->screen()) w = std::min(w, sc->availableGeometry().width());
    d->setMinimumWidth(w);
    d->resize(w, d->sizeHint().height());
    return d;
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue) {
    QString v = defaultValue;
    if (!InputQuery(caption, prompt, v)) return defaultValue;
    return v;
}

QString qtFileFilter(const QString& oldFilter) {
    // Text without a bar is taken to be in Qt form already and is passed through.
    if (oldFilter.isEmpty() || !oldFilter.contains('|')) return oldFilter;
    const QStringList parts = oldFilter.split('|');
    QStringList out;
    // Parts are read as name and pattern pairs: "Pictures|*.png;*.jpg" gives "Pictures (*.png
    // *.jpg)". A name that already has a parenthesis is used alone and its pattern part dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        QString pat = parts[i + 1].trimmed();
        pat.replace(';', ' ');
        if (name.contains('(')) out << name;
        else out << QStringLiteral("%1 (%2)").arg(name, pat);
    }
    // An odd count leaves a last part without a partner, kept as a filter by itself: "A|*.a|B"
    // gives "A (*.a);;B".
    if (parts.size() % 2) out << parts.last();
    return out.join(QStringLiteral(";;"));
}

namespace {
// A button's caption as a title: "&Export" -> "Export", "R&&D" -> "R&D".
QString withoutMnemonics(const QString& text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            // A doubled mark yields one and skips its partner; a single one, also at the very end,
            // is dropped.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

// The name a save dialog proposes: the caption of the form it is opened from.
QString proposedName(QWidget* parent, const QString& ext) {
    TForm* form = nullptr;
    for (QWidget* w = parent; w && !form; w = w->parentWidget()) form = qobject_cast<TForm*>(w);
    if (!form) return QString();
    QString name = form->Caption();
    name.remove(QStringLiteral(" - Test"));
    static const QRegularExpression bad(QStringLiteral("[\\/:*?\"<>|]"));
    name.replace(bad, QStringLiteral(" "));
    name = name.simplified();
    if (name.isEmpty()) return QString();
    return withDefaultExt(name, ext);
}

QString fileDialog(MessageRecord::Kind kind, QWidget* parent, const QString& title0, const QString& filter,
                   const QString& dir, const QString& ext, const QString& fileName0, int* filterIndex = nullptr) {
    const QString title = withoutMnemonics(title0);
    const QString fileName =
        kind == MessageRecord::SaveFile && fileName0.isEmpty() ? proposedName(parent, ext) : fileName0;
    MessageRecord rec;
    rec.kind = kind;
    rec.caption = title;
    rec.text = dir;
    rec.filter = filter;
    rec.fileName = fileName;
    QString path;
    if (MessageService::recording()) {
        bool fromQueue;
        auto t = nextText(&fromQueue);
        // An empty queue and a queued Cancel both leave the path empty, so unlike an input box a
        // file dialog is cancelled by default.
        if (t) path = *t;
        if (filterIndex) {
            auto& filters = msgState().filters;
            *filterIndex = filters.empty() ? 1 : filters.front();
            // The index is used up even when the dialog is cancelled, so a test queues one for
            // each filtered save dialog it expects.
            if (!filters.empty()) filters.pop_front();
        }
    } else {
        QString start = dir;
        if (!fileName.isEmpty()) start = dir.isEmpty() ? fileName : dir + '/' + fileName;
        std::unique_ptr<QFileDialog> dlg(NewFileDialog(parent, kind, title, start, filter));
        if (dlg->exec() == QDialog::Accepted && !dlg->selectedFiles().isEmpty()) path = dlg->selectedFiles().constFirst();
        // The result is 1-based: the first filter gives 1, and a selected filter missing from the
        // list gives 0, since indexOf returns -1.
        if (filterIndex) *filterIndex = int(dlg->nameFilters().indexOf(dlg->selectedNameFilter())) + 1;
    }
    // Runs after both branches, so a test's queued name gets the extension just as a typed one
    // does.
    if (kind == MessageRecord::SaveFile) path = withDefaultExt(path, ext);
    rec.answer = path.isEmpty() ? mrCancel : mrOk;
    rec.answerText = path;
    addMessageRecord(rec);
    return path;
}
}  // namespace

QFileDialog* NewFileDialog(QWidget* parent, int kind, const QString& title, const QString& start, const QString& filter) {
    auto* d = new QFileDialog(parent, withoutMnemonics(title), start,
                              kind == MessageRecord::OpenFile || kind == MessageRecord::SaveFile ? qtFileFilter(filter) : QString());
    // The widget dialog, whose labels are set here (a native one keeps its own).
    d->setOption(QFileDialog::DontUseNativeDialog, true);
    if (kind == MessageRecord::SaveFile) {
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);
    } else if (kind == MessageRecord::OpenFile) {
        d->setAcceptMode(QFileDialog::AcceptOpen);
        d->setFileMode(QFileDialog::ExistingFile);
    } else {
        // Every kind other than open and save is treated as a folder choice.
        d->setFileMode(QFileDialog::Directory);
        d->setOption(QFileDialog::ShowDirsOnly, true);
    }
    d->setLabelText(QFileDialog::LookIn, QStringLiteral("Look in:"));
    d->setLabelText(QFileDialog::FileName, kind == MessageRecord::OpenFile || kind == MessageRecord::SaveFile
                                               ? QStringLiteral("File name:")
                                               : QStringLiteral("Folder:"));
    d->setLabelText(QFileDialog::FileType, QStringLiteral("Files of type:"));
    d->setLabelText(QFileDialog::Accept, kind == MessageRecord::SaveFile ? QStringLiteral("Save")
                                         : kind == MessageRecord::OpenFile ? QStringLiteral("Open")
                                                                           : QStringLiteral("Choose"));
    d->setLabelText(QFileDialog::Reject, QStringLiteral("Cancel"));
    return d;
}

QString OpenFileDialog(QWidget* parent, const QString& title, const QString& filter,
                       const QString& initialDir, const QString& defaultExt) {
    return fileDialog(MessageRecord::OpenFile, parent, title, filter, initialDir, defaultExt, QString());
}

QString SaveFileDialog(QWidget* parent, const QString& title, const QString& filter,
                       const QString& initialDir, const QString& defaultExt, const QString& fileName) {
    return fileDialog(MessageRecord::SaveFile, parent, title, filter, initialDir, defaultExt, fileName);
}

QString SaveFileDialogFiltered(QWidget* parent, const QString& title, const QString& filter, const QString& fileName,
                               int& filterIndex) {
    // Set up front so the caller has a defined value whatever happens; fileDialog then overwrites
    // it.
    filterIndex = 1;
    return fileDialog(MessageRecord::SaveFile, parent, title, filter, QString(), QString(), fileName, &filterIndex);
}

QString SelectDirectoryDialog(QWidget* parent, const QString& title, const QString& initialDir) {
    return fileDialog(MessageRecord::Directory, parent, title, QString(), initialDir, QString(), QString());
}

WaitCursor::WaitCursor(CursorKind k) {
    ++msgState().waitDepth;
    // Qt keeps override cursors on a stack, so nested scopes work as long as each one is matched
    // by the restore in the destructor.
    QApplication::setOverrideCursor(k == CursorKind::SQLWait ? Qt::BusyCursor : Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    --msgState().waitDepth;
    QApplication::restoreOverrideCursor();
}

int WaitCursor::depth() { return msgState().waitDepth; }
