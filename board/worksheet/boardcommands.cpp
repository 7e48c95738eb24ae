// The main window's planning-board buttons, as commands of the active board.
#include "board/worksheet/boardcommands.h"

#include "app/board/boardcommands.h"
#include "app/rights/rights.h"
#include "board/intake/intakeopen.h"
#include "board/qnops/qnopsopen.h"
#include "board/worksheet/Tfrmcalcschedule.h"
#include "board/worksheet/Tworksheet1.h"
#include "board/worksheet/worksheet_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "ui_Tworksheet1.h"

#include <QLabel>
#include <QSpinBox>

namespace {

OpenOptions mainWindowOptions(bool testMark)
{
    OpenOptions o;
    o.owner = FormOwner::MainWindow;
    o.show = ShowAs::Show;
    o.testMark = testMark;
    return o;
}

// The board when it is the active MDI form.
Tworksheet1* activeBoard()
{
    Tworksheet1* b = frmworksheet1.get();
    return b && FormHost::activeMdiForm() == b ? b : nullptr;
}

bool hasRows(const Tworksheet1& b) { return b.tblshedule->Active() && !b.tblshedule->IsEmpty(); }

// The board's current QN with its sequence set.
QnRef currentSeqSet(const Tworksheet1& b)
{
    if (!hasRows(b) || b.tblshedule->FieldByName(QStringLiteral("seq"))->IsNull()) return {};
    return b.currentQn();
}

// Create QN: a line or a plant other than "CN" chosen, the board loaded.
void createQn()
{
    // Create QN puts the new QN on the board's line: it says what it needs
    // instead of doing nothing (pressed from the waiting list, say).
    Tworksheet1* b = activeBoard();
    if (!b) {
        ShowMessage(QStringLiteral("Create QN works on the planning board: make the planning board the active window "
                                   "and press Create QN again."));
        return;
    }
    const WorksheetCriteria c = b->criteria();
    const bool criteria = (!c.factory.isEmpty() && c.factory != QLatin1String("CN")) || !c.line.isEmpty();
    if (!criteria) {
        ShowMessage(QStringLiteral("Choose a factory other than CN or a line (Line#) on the planning board first."));
        return;
    }
    if (!b->tblshedule->Active()) {
        ShowMessage(QStringLiteral("Load the planning board first."));
        return;
    }
    OpenCreateQn(*b);
}

// The split window for the current QN: r14, a QN not started ("h1"/"!h1" allowed).
void splitQn()
{
    if (!HasRight(QStringLiteral("r14"))) {
        ShowMessage(QStringLiteral("You have no right!"));
        return;
    }
    Tworksheet1* b = activeBoard();
    if (!b || !hasRows(*b)) return;
    Field* flag3 = b->tblshedule->FieldByName(QStringLiteral("flag3"));
    const QString f3 = flag3->AsString();
    if (!(flag3->IsNull() || f3.isEmpty() || f3 == QLatin1String("h1") || f3 == QLatin1String("!h1"))) return;
    const QnRef qn = currentSeqSet(*b);
    if (qn.isNull()) return;
    const QString qty = b->tblshedule->FieldByName(QStringLiteral("scqty"))->AsString();
    // A dialog of the board: above it, and gone with it.
    if (TForm* split = OpenQnSplit(*b, qn, qty)) FormHost::ownBy(split, b);
}

// Revise: the QN not started, of flag4 "A" or "B", deleted on the server and from the board.
void reviseQn()
{
    Tworksheet1* b = activeBoard();
    if (!b) return;
    const QnRef qn = currentSeqSet(*b);
    if (qn.isNull()) return;
    ClientDataSet* ds = b->tblshedule;
    Field* flag3 = ds->FieldByName(QStringLiteral("flag3"));
    if (!flag3->IsNull() && !flag3->AsString().isEmpty()) return;
    if (MessageDlg(QStringLiteral("Need revise this QN?"), MsgDlgType::Confirmation, mbOKCancel) != mrOk) return;
    const QString f4 = ds->FieldByName(QStringLiteral("flag4"))->AsString().trimmed().toUpper();
    if (f4 != QLatin1String("A") && f4 != QLatin1String("B")) {
        ShowMessage(QStringLiteral("Can not revise this QN!"));
        return;
    }
    b->ClientDataSet1->ExecuteWith(worksheet_sql::sql("deleteQn"), {qn.line.toUpper(), qn.seq});
    ds->Delete();
    ShowMessage(QStringLiteral("Already deleted the QN!"));
}

// Scheduling of the current QN from a new start date and section.
void scheduleQn()
{
    Tworksheet1* b = activeBoard();
    if (!b || b->criteria().line.isEmpty()) return;
    const QnRef qn = currentSeqSet(*b);
    if (qn.isNull()) return;
    b->openForQn<Tfrmcalcschedule>(QStringLiteral("Tfrmcalcschedule"), mainWindowOptions(true),
                                   [](Tfrmcalcschedule& f) {
                                       Member<DateEdit>(f, QStringLiteral("DateEdit1")).setDate2(QDate::currentDate());
                                       Member<QSpinBox>(f, QStringLiteral("SpinEdit1")).setValue(1);
                                   },
                                   qn);
}

// "Amend seq of QN": the current QN chosen for moving (the next click moves it).
void chooseForMove()
{
    Tworksheet1* b = activeBoard();
    if (!b || b->criteria().line.isEmpty()) return;
    const QnRef qn = currentSeqSet(*b);
    if (qn.isNull()) return;
    b->ui->Label3->setText(QString::number(qn.seq));
}

// The memo windows need a loaded board.
void openMemo(const char* id)
{
    Tworksheet1* b = frmworksheet1.get();
    if (!b || !hasRows(*b)) return;
    FormRegistry::open(QString::fromLatin1(id), mainWindowOptions(false));
}

} // namespace

void registerBoardCommands()
{
    BoardCommands::add(QStringLiteral("tbn7"), createQn);
    BoardCommands::add(QStringLiteral("tbn8"), splitQn);
    BoardCommands::add(QStringLiteral("tbn9"), reviseQn);
    BoardCommands::add(QStringLiteral("tbn10"), scheduleQn);
    BoardCommands::add(QStringLiteral("tbn11"), chooseForMove);
    BoardCommands::add(QStringLiteral("tbn15"), [] { openMemo("Tfrmmem1"); });
    BoardCommands::add(QStringLiteral("tbn16"), [] { openMemo("Tfrmmem"); });
}
