#pragma once
// Message boxes, confirmations, input boxes, file dialogs, the standard error
// box and the wait cursor. Everything goes through MessageService, which in
// recording mode (tests; always on the offscreen platform) records each box and
// answers it from a queue the test fills, so nothing ever blocks.

#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <functional>
#include <optional>

class QWidget;
class TForm;

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

// Button set (old TMsgDlgButtons).
enum MsgDlgBtn : int {
    mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8, mbAbort = 0x10,
    mbRetry = 0x20, mbIgnore = 0x40, mbAll = 0x80, mbNoToAll = 0x100, mbYesToAll = 0x200,
    mbSave = 0x400,      // answers mrYes
    mbDiscard = 0x800    // answers mrNo
};
constexpr int mbYesNo = mbYes | mbNo;
constexpr int mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr int mbOKCancel = mbOK | mbCancel;
constexpr int mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// Windows-style MessageBox flags and results (Application->MessageBox).
enum MbFlag : int {
    MB_OK = 0, MB_OKCANCEL = 1, MB_ABORTRETRYIGNORE = 2, MB_YESNOCANCEL = 3, MB_YESNO = 4,
    MB_RETRYCANCEL = 5, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONHAND = 0x10,
    MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40, MB_ICONASTERISK = 0x40, MB_DEFBUTTON2 = 0x100
};
enum IdResult : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct MessageRecord {
    enum Kind { Message, Dialog, Box, Error, Input, OpenFile, SaveFile, Modal, Directory };
    Kind kind = Message;
    QString caption;
    QString text;
    QString icon;         // "information", "warning", "error", "question", "" (none)
    int buttons = 0;      // MsgDlgBtn set
    int answer = 0;       // modal result returned (mrOk, mrYes ...)
    QString answerText;   // input text / chosen path
    QString filter;       // file dialogs: the filter as given
    QString fileName;     // save dialogs: the name proposed
    QString owner;        // boxes: object name of the window the box stays above
};

class MessageService {
public:
    // Recording mode: on when set, and always on the offscreen/minimal platforms.
    static bool recording();
    static void setRecording(std::optional<bool> on);

    // Answers for the next boxes (modal results: mrYes, mrNo, mrOk, mrCancel ...).
    static void pushAnswer(int modalResult);
    // Answers for the next input boxes / file dialogs; nullopt = Cancel.
    // With nothing queued an input box is confirmed with its default text and a
    // file dialog is cancelled.
    static void pushText(std::optional<QString> text);
    // The filter (1-based) the next save dialog of SaveFileDialogFiltered is
    // answered with; 1 when none is queued.
    static void pushFilterIndex(int index);
    // Answer when the queue is empty: mrNone (the default) = the first button of
    // the box in the order Yes, OK, Abort, Retry ...; else this result.
    static void setDefaultAnswer(int modalResult);
    // Modal forms in recording mode: handlers taken in order; each may set
    // controls and call handlers, and returns the modal result.
    // Without a handler ShowModal records the form and returns mrCancel.
    static void pushModalHandler(std::function<int(TForm&)> handler);

    static const QList<MessageRecord>& records();
    static MessageRecord last();                    // empty record when none
    static int count();
    static QStringList texts();                     // texts of all records
    static void clear();                            // records, queues and default answer

    // Application title (caption of ShowMessage and the error box).
    static QString applicationTitle();
    static void setApplicationTitle(const QString& t);

    // Low-level entry used by the helpers below.
    static int show(MessageRecord::Kind kind, const QString& caption, const QString& text,
                    const QString& icon, int buttons, QWidget* parent = nullptr);

    // Internal: modal forms.
    static std::optional<int> answerModal(TForm& form);
};

// Plain box with the application title, the information icon and OK.
void ShowMessage(const QString& text);
// A short note in the main window's status bar ("Saved."), gone after a few
// seconds, and on the form the user works in (FormNote); no box. Tests read
// the last one.
void StatusMessage(const QString& text);
QString LastStatusMessage();
void ClearStatusMessage();
// A short note on the form itself ("Saved.", why a command did nothing): a
// label over the form's bottom left corner, above its widgets, gone after
// `ms` milliseconds or at the next note. `from` is a widget of the form; null
// means the form whose handler runs (guarded), else the form with the focus,
// else the active MDI form. The main window's status bar shows it too.
void FormNote(QWidget* from, const QString& text, int ms = 6000);
// Why a period whose start comes after its end shows nothing ("The start date
// 2026-03-15 is after the end date 2026-03-01: nothing to show.").
QString ReversedPeriodNote(const QDate& from, const QDate& to);
QString ReversedMonthsNote(int fromYear, int fromMonth, int toYear, int toMonth);
// The note shown on the form of `w` now; empty when none (tests).
QString ShownFormNote(const QWidget* w);
// The form a note of `from` goes to (see FormNote); nullptr when none.
QWidget* NoteForm(QWidget* from = nullptr);
// The window a box or dialog opens above: the window whose handler runs
// (one that stays on top too), else the active window.
QWidget* DialogOwner();
// The innermost handler running under guarded(): its widget (nullptr when none).
QWidget* RunningHandlerWidget();
class HandlerScope {
public:
    explicit HandlerScope(QWidget* w);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};
// Boxes shown since the program started (never reset; tests and feedback
// tell from it whether an action said something of its own).
int BoxesShown();

// A save, a re-scheduling, a long command: body runs under the wait cursor and
// returns its short note ("Saved.", "Re-scheduled 49 QNs."); the note goes to
// the status bar when body ends without a box of its own and the note is not empty.
template <class F>
void WithFeedback(F&& body);
// Old MessageDlg: caption "Warning" / "Error" / "Information" / "Confirmation".
int MessageDlg(const QString& text, MsgDlgType type, int buttons, int helpCtx = 0);
// Same with an explicit caption (CreateMessageDialog / MessageDlgPos users).
int MessageDlgCaption(const QString& caption, const QString& text, MsgDlgType type, int buttons);
// Application->MessageBox(text, caption, flags): returns IDOK/IDYES/...
int MessageBox(const QString& text, const QString& caption, int flags = MB_OK);
// "Confirmation" question: true when Yes (or OK) was answered.
bool Confirm(const QString& text, int buttons = mbYesNo);
// The standard error box (application title, error icon, OK).
void ShowError(const QString& text, QWidget* parent = nullptr);

// InputBox returns the default when cancelled; InputQuery returns false then.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
// The box MessageService::show puts up: caption in full in the title bar, a
// close button and no minimise / maximise, the icon of its kind ("information",
// "warning", "error", "question", "" none), the text as plain text, the buttons
// of the MsgDlgBtn set (OK when empty). The caller owns it.
class QMessageBox;
QMessageBox* NewMessageBox(QWidget* parent, const QString& caption, const QString& text, const QString& icon,
                           int buttons);
// Width a window needs to show the caption whole in its title bar.
int CaptionWidth(const QWidget* w, const QString& caption);
// The dialog InputQuery shows: wide enough for the caption (title bar) and the
// prompt in full. The caller owns it.
class QInputDialog;
QInputDialog* NewInputDialog(QWidget* parent, const QString& caption, const QString& prompt, const QString& value);

// File dialogs. Filters in the old form "Excel (*.xls)|*.xls|All (*.*)|*.*" or
// Qt form. Empty result = cancelled. defaultExt is appended when the name has none.
QString OpenFileDialog(QWidget* parent, const QString& title, const QString& filter,
                       const QString& initialDir = QString(), const QString& defaultExt = QString());
QString SaveFileDialog(QWidget* parent, const QString& title, const QString& filter,
                       const QString& initialDir = QString(), const QString& defaultExt = QString(),
                       const QString& fileName = QString());
// A save dialog that also says which filter (1-based, in the filter's order)
// was chosen; no extension is added to the name.
QString SaveFileDialogFiltered(QWidget* parent, const QString& title, const QString& filter, const QString& fileName,
                               int& filterIndex);
QString SelectDirectoryDialog(QWidget* parent, const QString& title, const QString& initialDir = QString());
// The file dialog shown on screen (open, save or folder), its labels without "&"
// marks (captions draw an "&" as it stands). The caller runs exec().
class QFileDialog;
QFileDialog* NewFileDialog(QWidget* parent, int kind, const QString& title, const QString& start, const QString& filter);
// "Excel (*.xls)|*.xls|All|*.*" -> "Excel (*.xls);;All (*.*)"
QString qtFileFilter(const QString& oldFilter);

// Runs a handler body; an exception ends it and shows the standard error box.
// ClientDataSet::Abort ends it silently. Returns true when the body completed.
// Bound controls of w's window write the text typed into them (as leaving them
// would), so a handler reads what the user sees; a text that does not convert
// stays pending until the record is posted (dbcontrols.cpp).
void CommitPendingEdits(QWidget* w);

template <class F>
bool guarded(QWidget* w, F&& body) {
    const HandlerScope running(w);
    CommitPendingEdits(w);
    try {
        body();
        return true;
    } catch (const ClientDataSet::Abort&) {
    } catch (const DataError& e) {
        ShowError(e.text, w);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()), w);
    }
    return false;
}

// Wait cursor around server work, restored on every way out.
enum class CursorKind { HourGlass, SQLWait };
class WaitCursor {
public:
    explicit WaitCursor(CursorKind k = CursorKind::HourGlass);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    static int depth();       // nesting depth (tests check restoration)
};

template <class F>
void WithFeedback(F&& body) {
    QString note;
    int before = 0;
    {
        WaitCursor wait;
        before = BoxesShown();
        note = body();
    }
    if (!note.isEmpty() && BoxesShown() == before) StatusMessage(note);
}
