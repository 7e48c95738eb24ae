// The message service: recorded boxes answered from a queue, the standard
// error box of guarded handlers, input boxes, file dialogs and the wait cursor.
#include "tests/common/uitest.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

// Runs the message and dialog functions with nobody at the screen: a test queues answers or texts
// in MessageService, calls the function, then reads the record it left. Queue, default answer and
// records are shared by all calls, so the order of pushes matters and loops that reuse them call
// clear() first. Captions and layouts are checked on real widgets from NewInputDialog and
// NewMessageBox, shown but not run as modal dialogs. The wait cursor and status bar tests look at
// state before, during and after an action.
class Messages : public UiTest {};

TEST_F(Messages, BoxesAreRecordedWithCaptionIconAndButtons) {
    ShowMessage("Saved!");
    MessageDlg("Please select a line!", MsgDlgType::Warning, mbOK);
    // Here one flags value carries both the buttons and the icon, while MessageDlg takes them as
    // separate arguments; both end up in the same kind of record.
    MessageBox("Can not save!", "Error", MB_OK | MB_ICONERROR);
    ASSERT_EQ(MessageService::count(), 3);
    const auto& r = MessageService::records();
    EXPECT_EQ(r[0].caption, "Merovan");
    EXPECT_EQ(r[0].text, "Saved!");
    EXPECT_EQ(r[0].icon, "information");   // a plain message tells of success
    EXPECT_EQ(r[1].caption, "Warning");
    EXPECT_EQ(r[1].icon, "warning");
    EXPECT_EQ(r[1].buttons, int(mbOK));
    EXPECT_EQ(r[2].caption, "Error");
    EXPECT_EQ(r[2].icon, "error");
    EXPECT_EQ(MessageService::texts(), QStringList({"Saved!", "Please select a line!", "Can not save!"}));
}

TEST_F(Messages, AnswersComeFromTheQueueThenTheDefault) {
    struct Case {
        std::vector<int> queue;
        int defaultAnswer;
        int buttons;
        int expected;
    };
    // A queued answer comes first, then the default, and with mrNone as default the first button
    // of the set. So mbYesNo alone gives mrYes, while a queued mrCancel wins over the default
    // mrYes.
    const Case cases[] = {
        {{}, mrNone, mbYesNo, mrYes},          // first button
        {{}, mrNone, mbOKCancel, mrOk},
        {{mrNo}, mrNone, mbYesNo, mrNo},
        {{mrCancel}, mrYes, mbOKCancel, mrCancel},
        {{}, mrNo, mbYesNo, mrNo},             // configured default
    };
    for (const Case& c : cases) {
        MessageService::clear();
        for (int a : c.queue) MessageService::pushAnswer(a);
        // Set after clear(), which also drops the default answer.
        MessageService::setDefaultAnswer(c.defaultAnswer);
        EXPECT_EQ(MessageDlg("Delete?", MsgDlgType::Confirmation, c.buttons), c.expected);
        EXPECT_EQ(MessageService::last().caption, "Confirmation");
        EXPECT_EQ(MessageService::last().icon, "question");
        EXPECT_EQ(MessageService::last().answer, c.expected);
    }
    // The last case left mrNo as default. It has to be gone here, or the final Confirm, which
    // finds the queue empty, would return false instead of taking the first button.
    MessageService::clear();
    MessageService::pushAnswer(IDNO);
    EXPECT_EQ(MessageBox("Continue?", "Merovan", MB_YESNO | MB_ICONQUESTION), IDNO);
    // The record holds the buttons in the mb form, whichever function opened the box.
    EXPECT_EQ(MessageService::last().buttons, int(mbYesNo));
    // One pushed answer serves one box: the first Confirm uses up mrNo, the second falls back to
    // Yes.
    MessageService::pushAnswer(mrNo);
    EXPECT_FALSE(Confirm("Sure?"));
    EXPECT_TRUE(Confirm("Sure?"));
}

TEST_F(Messages, GuardedShowsTheErrorBoxAndAbortIsSilent) {
    int after = 0;
    // guarded returns false when the handler throws and true when it runs to its end. The
    // exception does not reach the caller; its text becomes the text of the error box.
    EXPECT_FALSE(guarded(nullptr, [&] {
        throw DataError("'' is not a valid integer value");
        ++after;
    }));
    EXPECT_EQ(after, 0);
    ASSERT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    EXPECT_EQ(MessageService::last().caption, "Merovan");
    EXPECT_EQ(MessageService::last().icon, "error");
    EXPECT_EQ(MessageService::last().text, "'' is not a valid integer value");

    EXPECT_FALSE(guarded(nullptr, [] { throw std::runtime_error("disk full"); }));
    EXPECT_EQ(MessageService::last().text, "disk full");

    // Abort also ends the handler with false but adds no record, so the count stays at the two
    // boxes shown above.
    EXPECT_FALSE(guarded(nullptr, [] { throw ClientDataSet::Abort{}; }));
    EXPECT_EQ(MessageService::count(), 2);
    EXPECT_TRUE(guarded(nullptr, [] {}));
}

TEST_F(Messages, InputBoxesAndFileDialogsAnsweredWithTexts) {
    // Texts are taken in the order pushed, one per dialog. An empty optional stands for Cancel:
    // InputQuery gets "T080" and InputBox, cancelled, gives back the value it was called with.
    MessageService::pushText(QString("T080"));
    MessageService::pushText(std::nullopt);
    QString v = "x";
    EXPECT_TRUE(InputQuery("Line", "Line No.:", v));
    EXPECT_EQ(v, "T080");
    EXPECT_EQ(InputBox("Line", "Line No.:", "T001"), "T001");   // cancelled
    EXPECT_EQ(MessageService::last().answer, mrCancel);

    // The queued path has no extension, so the default one passed as last argument is added:
    // "/tmp/out/report" becomes "/tmp/out/report.xlsx".
    MessageService::pushText(QString("/tmp/out/report"));
    EXPECT_EQ(SaveFileDialog(nullptr, "Save", "Excel (*.xlsx)|*.xlsx", "/tmp", "xlsx"), "/tmp/out/report.xlsx");
    EXPECT_EQ(MessageService::last().kind, MessageRecord::SaveFile);
    EXPECT_EQ(MessageService::last().filter, "Excel (*.xlsx)|*.xlsx");
    EXPECT_EQ(OpenFileDialog(nullptr, "Open", "*.xls|*.xls"), "");   // nothing queued = Cancel
    EXPECT_EQ(MessageService::last().answer, mrCancel);

    // The input alternates name and pattern between bars; Qt wants "name (patterns)" joined by two
    // semicolons. Patterns are added only where the name does not show them already: "PDF (*.pdf)"
    // stays, "Excel" with "*.xlsx;*.xls" becomes "Excel (*.xlsx *.xls)". A filter without a bar
    // passes unchanged.
    EXPECT_EQ(qtFileFilter("*.xls|*.xls"), "*.xls (*.xls)");
    EXPECT_EQ(qtFileFilter("PDF (*.pdf)|*.pdf|Excel|*.xlsx;*.xls|All (*.*)|*.*"),
              "PDF (*.pdf);;Excel (*.xlsx *.xls);;All (*.*)");
    EXPECT_EQ(qtFileFilter("Images (*.png)"), "Images (*.png)");
}

TEST_F(Messages, WaitCursorIsRestoredOnEveryWayOut) {
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    guarded(nullptr, [] {
        // Two nested cursors count as depth 2. The throw below unwinds the lambda, so both
        // destructors run and the depth is back at 0 once guarded returns.
        WaitCursor w;
        WaitCursor sql(CursorKind::SQLWait);
        EXPECT_EQ(WaitCursor::depth(), 2);
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        throw DataError("server gone");
    });
    EXPECT_EQ(WaitCursor::depth(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Messages, InputDialogShowsCaptionAndPromptInFull) {
    const struct { const char* caption; const char* prompt; } cases[] = {
        {"Copy the plan of the selected line to another week and line", "Week:"},
        {"Line", "Please enter the new style number for the selected sewing line (+/-):"},
        {"Line", "Two lines:\nthe second line of the prompt is the longer one of both"},
        {"Week", "No.:"},
    };
    for (const auto& c : cases) {
        // Made without a parent, so the pointer here has to delete it.
        std::unique_ptr<QInputDialog> d(NewInputDialog(nullptr, c.caption, c.prompt, "T080"));
        d->show();
        // Lets the show and layout events run, so that the widths read below are the final ones.
        QApplication::processEvents();
        auto* label = d->findChild<QLabel*>();
        ASSERT_TRUE(label) << c.caption;
        // The title is measured in the bold form of the dialog's font, which allows for a title
        // bar that draws its text bold.
        QFont tf = d->font();
        tf.setBold(true);
        EXPECT_GE(d->width(), QFontMetrics(tf).horizontalAdvance(c.caption)) << c.caption;
        // The prompt is laid out at its full width: nothing cut off.
        EXPECT_GE(label->width(), label->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), 0, c.prompt).width())
            << c.prompt;
        // A label can be wide enough and still run past the dialog's edge, so its right side is
        // checked as well.
        EXPECT_LE(label->geometry().right(), d->contentsRect().right()) << c.prompt;
        EXPECT_EQ(d->windowTitle(), c.caption);
        EXPECT_EQ(d->labelText(), c.prompt);
        EXPECT_EQ(d->textValue(), "T080");
        EXPECT_LT(d->width(), 1200) << c.caption;   // no wider than it needs
    }
}

TEST_F(Messages, MessageBoxShowsItsWholeTitleNoMinMaxAndTheIconOfItsKind) {
    // Two cases cover missing values: buttons 0 still gives a box with one button, and an empty
    // icon name gives no icon.
    const struct {
        const char* caption;
        const char* text;
        const char* icon;
        int buttons;
        QMessageBox::Icon qtIcon;
        int buttonCount;
    } cases[] = {
        {"Merovan", "Saved!", "information", mbOK, QMessageBox::Information, 1},
        {"Confirmation", "Delete this record?", "question", mbYesNo, QMessageBox::Question, 2},
        {"Line Profile (PLC & Eff%) - Change Line", "OK!", "information", mbOK, QMessageBox::Information, 1},
        {"Warning", "Qty<0 & <b>not</b> saved", "warning", mbOKCancel, QMessageBox::Warning, 2},
        {"Error", "Can not save!", "error", 0, QMessageBox::Critical, 1},
        {"Merovan", "Note", "", mbOK, QMessageBox::NoIcon, 1},
        {"Confirmation", "Save the changes in \"Line Profile\"?", "question", mbSave | mbDiscard | mbCancel,
         QMessageBox::Question, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        std::unique_ptr<QMessageBox> box(NewMessageBox(nullptr, c.caption, c.text, c.icon, c.buttons));
        box->show();
        QApplication::processEvents();
        EXPECT_EQ(box->windowTitle(), c.caption);
        // The box must be as wide as its title needs, even when the text is as short as "OK!".
        EXPECT_GE(box->width(), CaptionWidth(box.get(), c.caption));
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_EQ(box->icon(), c.qtIcon);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);   // shown as written, tags and "&" included
        EXPECT_EQ(box->text(), c.text);
        EXPECT_EQ(int(box->buttons().size()), c.buttonCount);
        EXPECT_LT(box->width(), 1200);
        box->hide();
    }
}

// Save dialogs: the title without shortcut marks, the form's caption proposed
// as the file name (with the default extension); other dialogs propose nothing.
TEST_F(Messages, FileDialogsShowNoAmpersandAndProposeTheFormsCaption) {
    TForm form;
    form.setCaption("Line Profile (PLC & Eff%) - Test");
    // The dialogs get this button as parent, not the form; the form's caption has to be found from
    // the button upwards.
    auto* button = new QPushButton("&Export", &form);
    struct Case {
        MessageRecord::Kind kind;
        QString title;
        QString given;       // file name given by the caller
        QString caption;
        QString proposed;
    };
    // A single "&" is dropped from the title and "&&" becomes one "&". The proposed name is the
    // form's caption without its " - Test" ending plus the default extension, but a name given by
    // the caller wins.
    const Case cases[] = {
        {MessageRecord::SaveFile, "&Export", "", "Export", "Line Profile (PLC & Eff%).xlsx"},
        {MessageRecord::SaveFile, "Save R&&D", "", "Save R&D", "Line Profile (PLC & Eff%).xlsx"},
        {MessageRecord::SaveFile, "Export", "lines.xlsx", "Export", "lines.xlsx"},
        {MessageRecord::OpenFile, "&Open", "", "Open", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        MessageService::clear();
        if (c.kind == MessageRecord::SaveFile)
            SaveFileDialog(button, c.title, "Excel (*.xlsx)|*.xlsx", QString(), "xlsx", c.given);
        else
            OpenFileDialog(button, c.title, "Excel (*.xlsx)|*.xlsx");
        EXPECT_EQ(MessageService::last().caption, c.caption);
        EXPECT_EQ(MessageService::last().fileName, c.proposed);
    }
}

// A save or a long command: the wait cursor while it runs, a short note in the
// status bar when it said nothing of its own.
TEST_F(Messages, FeedbackNotesWhatWasDoneUnlessTheActionSpoke) {
    QMainWindow main;
    // Registers the window whose status bar shows the notes. It is a local object, so it is taken
    // out again at the end of the test.
    FormHost::setMainWindow(&main);
    struct Case {
        const char* note;
        bool box;            // the action shows a box of its own
        QString status;
    };
    const Case cases[] = {
        {"Saved.", false, "Saved."},
        {"Re-scheduled 49 QNs.", false, "Re-scheduled 49 QNs."},
        {"Saved.", true, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // The remembered message and the text in the bar are emptied separately; a leftover
        // "Saved." would fail the cases that expect nothing.
        ClearStatusMessage();
        main.statusBar()->clearMessage();
        // A value no depth can have, so the check for 1 also proves that the action ran.
        int depth = -1;
        WithFeedback([&] {
            depth = WaitCursor::depth();
            if (c.box)
                ShowMessage("Saved!");
            // The returned text is the note for the status bar. It is dropped when the action has
            // shown a box, and an empty one leaves the bar empty.
            return QString::fromLatin1(c.note);
        });
        EXPECT_EQ(depth, 1);
        EXPECT_EQ(WaitCursor::depth(), 0);
        EXPECT_EQ(LastStatusMessage(), c.status);
        EXPECT_EQ(main.statusBar()->currentMessage(), c.status);
    }
    FormHost::setMainWindow(nullptr);
}
