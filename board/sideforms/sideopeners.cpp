/*
 * Adds the side-form buttons and menu items to the board and holds the handlers behind them.
 * WireSideForms connects two buttons, then turns a table of items into board actions and registers
 * each with BoardKeyWins, which gives their keys priority while the focus is in the board. The
 * handlers check the board's criteria or current row where they need them, then open a form
 * directly, through the registry, or through another family's function. For the two
 * procedure-backed lists they also create the run stamp that joins filling and loading.
 */
#include "board/sideforms/sideopeners.h"

#include "app/board/boardcommands.h"
#include "board/postbox/Tfrmprintfjticket.h"
#include "board/sideforms/Tfrmcapacitygap.h"
#include "board/sideforms/Tfrmenquiry_wf.h"
#include "board/sideforms/Tfrmlockedqn.h"
#include "board/worksheet/Tworksheet1.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/flows/flowsopen.h"

#include <QAction>
#include <QEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

namespace sideopeners_cpp {

OpenOptions shown(FormOwner owner = FormOwner::None)
{
    OpenOptions o;
    o.owner = owner;
    o.show = ShowAs::Show;
    return o;
}

// A form the board owns goes when the board goes.
void ownedBy(Tworksheet1& board, TForm& f)
{
    // The unique connection keeps a form that is set up repeatedly for the same board from
    // collecting duplicate connections. DeleteLater defers the deletion to the event loop.
    QObject::connect(&board, &QObject::destroyed, &f, &QObject::deleteLater, Qt::UniqueConnection);
}

// A form of another family, created without owner (or owned by the board) and shown.
void openOther(Tworksheet1& board, const char* cls, const char* caption, bool boardOwned = false,
               const std::function<void(TForm&)>& setUp = {})
{
    const QString id = QString::fromLatin1(cls);
    // Nothing is opened when the registry reports the form as not built.
    if (!FormRegistry::built(id, QString::fromUtf8(caption))) return;
    FormRegistry::open(id, shown(), [&](TForm& f) {
        if (boardOwned) ownedBy(board, f);
        if (setUp) setUp(f);
    });
}

// The main window carries some of the same keys (Ctrl+Shift+F9 for its own
// 915 GAI, which it refuses while the focus is in a form); the same key on two
// actions answers with neither. While the focus is in the board, the board's
// item takes its key before the shortcuts are matched.
class BoardKeyWins : public QObject {
public:
    // The filter sits on the application because key events go to the focused child widget, not to
    // the board. As a child of the board it is destroyed with it, and Qt then drops the filter.
    BoardKeyWins(Tworksheet1* board) : QObject(board), board_(board) { qApp->installEventFilter(this); }
    void add(QAction* a) { actions_ << a; }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Qt sends ShortcutOverride before it matches shortcuts, and KeyPress if that was
        // accepted, so one key stroke normally passes here twice.
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(o);
        // Receivers that are not widgets, and widgets outside the board, are left alone, so the
        // main window's keys keep working there.
        if (!w || (w != board_ && !board_->isAncestorOf(w))) return false;
        const QKeySequence key(static_cast<QKeyEvent*>(e)->keyCombination());
        // The first enabled action with the key wins, in the order of adding. A disabled one is
        // passed over, and the key then goes its normal way.
        for (QAction* a : actions_)
            if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == key) {
                // Accepting stops the shortcut matching, which would find the key ambiguous. The
                // action is triggered on the key press and not here, otherwise it would run twice.
                if (e->type() == QEvent::ShortcutOverride) e->accept();   // delivered as a key press below
                else a->trigger();
                // Returning true also keeps the event from the focused widget, so an editor does
                // not act on the same key.
                return true;
            }
        return false;
    }
private:
    Tworksheet1* board_;
    QList<QAction*> actions_;
};

// One row of the table in WireSideForms. A form name makes the item depend on the registry; with
// nullptr the item is not checked there.
struct Item {
    const char* name;
    const char* text;
    void (*handler)(Tworksheet1&);
    QKeySequence key;
    bool shown;
    const char* form;   // the form class of another family, or nullptr
};

} // namespace sideopeners_cpp

namespace SideOpeners {

using namespace sideopeners_cpp;

void BitBtn6Click(Tworksheet1& board)
{
    const WorksheetCriteria c = board.criteria();
    if (c.factory.isEmpty()) return;
    // These three values are refused with a message because the list is made for one factory. An
    // empty factory, or a workshop containing "SIM", ends the call silently.
    if (c.factory == QLatin1String("ALL") || c.factory == QLatin1String("CN") || c.factory == QLatin1String("GX")) {
        ShowMessage(QStringLiteral("Please choose a single factory!"));
        return;
    }
    if (c.workshop.contains(QLatin1String("SIM"))) return;
    // The stamp is taken once and used for both fill and load. Calling the clock twice could give
    // two values, and load would then miss the rows just written.
    const QDateTime tm = QDateTime::currentDateTime();
    OpenForm(frmcapacitygap, shown(), [&](Tfrmcapacitygap& f) {
        f.fill(tm, c.factory, c.workshop);
        f.load(tm);
    });
}

void BitBtn9Click(Tworksheet1& board)
{
    const QString line = board.criteria().line;
    if (line.isEmpty()) {
        ShowMessage(QStringLiteral("Please choose a AL# with locked QN(s)!"));
        return;
    }
    // A line with a dot in its name is ignored without a message, unlike an empty one.
    if (line.contains(QLatin1Char('.'))) return;
    // As with the capacity list, one stamp must serve both calls.
    const QDateTime tm = QDateTime::currentDateTime();
    OpenForm(frmlockedqn, shown(), [&](Tfrmlockedqn& f) {
        f.fill(tm, line);
        f.load(tm);
    });
}

void N915GAI1Click(Tworksheet1&)
{
    // The form is checked here, but it is opened by the board command registered as "gai915".
    if (!FormRegistry::built(QStringLiteral("Tfrmachieving"), QStringLiteral("Goal Achievement Index"))) return;
    BoardCommands::run(QStringLiteral("gai915"));
}

void BitBtn7Click(Tworksheet1& board)
{
    ClientDataSet* ds = board.tblshedule;
    // The fields are read from the current row, so the data set must be open, hold a row and have
    // a pline in it; otherwise the click does nothing.
    if (!ds->Active() || ds->IsEmpty() || ds->FieldByName(QStringLiteral("pline"))->IsNull()) return;
    auto text = [ds](const char* f) { return ds->FieldByName(QString::fromLatin1(f))->AsString(); };
    // The order of the four values matters: project, work order, rwo and colour.
    OpenTransitSummary({text("j_no"), text("j2_job"), text("rwo"), text("acol")});
}

void WIPTransit1Click(Tworksheet1& board) { openOther(board, "Tfrmprintwip", "Transit Summary Report"); }

void WaitingforpackingwithoutKesto1Click(Tworksheet1& board)
{
    // The last argument ties the form to the board, so it is deleted when the board is destroyed.
    openOther(board, "Tfrmwaitingforpacking", "Wating for packing (without Kesto)", true);
}

void PrintTicketforFJ1Click(Tworksheet1& board) { Postbox::PrintTicketforFJ1Click(board); }

void Printticketforbulksample1Click(Tworksheet1& board) { Postbox::Printticketforbulksample1Click(board); }

void PforSC1Click(Tworksheet1& board) { openOther(board, "Tfrmtp4sc", "TP data for SC"); }

void transitFlow1Click(Tworksheet1& board)
{
    openOther(board, "Tfrmtransit_temp", "Transit Flow", false, [](TForm& f) {
        // Both date fields start at today. They are found by name, so the form must have DateEdit
        // controls called DateEdit1 and DateEdit2.
        for (const char* e : {"DateEdit1", "DateEdit2"}) Member<DateEdit>(f, QString::fromLatin1(e)).setDate2(QDate::currentDate());
    });
}

void ExportGAIData1Click(Tworksheet1& board) { openOther(board, "Tfrmexportgai", "Export GAI"); }

void EnquiryWF1Click(Tworksheet1& board)
{
    // No query runs on opening; the form just gets tied to the life of the board.
    OpenForm(frmenquiry_wf, shown(), [&board](Tfrmenquiry_wf& f) { ownedBy(board, f); });
}

} // namespace SideOpeners

// Called with a board that already has BitBtn6 and BitBtn9. The board is also the context of the
// two click connections.
void WireSideForms(Tworksheet1& board)
{
    using namespace SideOpeners;
    Tworksheet1* b = &board;
    FormKit::connectClicked(FormKit::clickable(b, "BitBtn6"), b, [b] { BitBtn6Click(*b); });
    FormKit::connectClicked(FormKit::clickable(b, "BitBtn9"), b, [b] { BitBtn9Click(*b); });
    const sideopeners_cpp::Item items[] = {
        {"N915GAI1", "915 GAI", &N915GAI1Click, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), false, "Tfrmachieving"},
        {"TransitSummary1", "Transit Summary", &BitBtn7Click, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), false,
         "Tfrmtrsummary"},
        {"WIPTransit1", "WIP交收", &WIPTransit1Click, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), false, "Tfrmprintwip"},
        {"WaitingforpackingwithoutKesto1", "Waiting for packing (without Kesto)", &WaitingforpackingwithoutKesto1Click, {},
         true, "Tfrmwaitingforpacking"},
        {"PrintTicketforFJ1", "Print Postbox Mark && Pay Slips", &PrintTicketforFJ1Click, {}, true, "Tfrmprintfjticket"},
        {"transitFlow1", "交收流程", &transitFlow1Click, {}, false, "Tfrmtransit_temp"},
        {"Printticketforbulksample1", "Print Postbox Mark for bulk sample", &Printticketforbulksample1Click, {}, false,
         "Tfrmprintfjticket"},
        {"PforSC1", "TP for SC", &PforSC1Click, QKeySequence(Qt::CTRL | Qt::Key_T), false, "Tfrmtp4sc"},
        {"ExportGAIData1", "Export GAI Data", &ExportGAIData1Click, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X), false,
         "Tfrmexportgai"},
        {"EnquiryWF1", "Enquiry WF", &EnquiryWF1Click, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), false, nullptr},
    };
    // No delete is needed, as the board is the parent.
    auto* keys = new sideopeners_cpp::BoardKeyWins(b);
    for (const sideopeners_cpp::Item& it : items) {
        // The function pointer is copied because the table is local and gone by the time an item
        // is clicked; capturing the row by reference would leave it dangling.
        auto handler = it.handler;
        QAction* a = board.addItem(it.name, QString::fromUtf8(it.text), [b, handler] { handler(*b); }, it.key, it.shown);
        // An item whose form class is not registered stays on the board but disabled, and
        // BoardKeyWins then skips its key too.
        if (it.form && !FormRegistry::has(QString::fromLatin1(it.form))) a->setEnabled(false);
        // Items without a key are added as well; the filter passes over empty shortcuts.
        keys->add(a);
    }
}
