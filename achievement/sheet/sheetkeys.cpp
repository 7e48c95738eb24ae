// The QN ledger sheet's maintenance keys: hidden popup items reached only by
// their shortcuts. The four that change the server's rows need r12; after
// each the grid is loaded again, so no stale row is posted back.
#include "achievement/sheet/Tfrmzktd.h"

#include "achievement/sheet/sheet_sql.h"
#include "app/rights/rights.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

#include <QAction>
#include <QMenu>

// Each table entry holds the address of the member that will point to its action, so one loop can
// create, name and store them all.
void Tfrmzktd::buildKeys()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const struct {
        QAction** action;
        const char* name;
        const char* caption;
        QKeySequence key;
    } items[] = {
        {&N1, "N1", "加減節數", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A)},
        {&Cancel1, "Cancel1", "取消", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R)},
        {&CancelFLAG11, "CancelFLAG11", "Cancel FLAG 1", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D)},
        {&FixQNGAIdd1, "FixQNGAIdd1", "Fix QN GAI dd", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {&ExporttoExcel1, "ExporttoExcel1", "Export to Excel", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X)},
    };
    for (const auto& it : items) {
        auto* a = new QAction(QString::fromUtf8(it.caption), this);
        a->setObjectName(QString::fromLatin1(it.name));
        a->setShortcut(it.key);
        // The shortcut works while the sheet's window is active, whichever of its controls has the
        // focus.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);   // not in the popup, which shows nothing: only the shortcut runs it
        *it.action = a;
    }
    // These names repeat the object names given in the loop, so the actions must exist first and a
    // rename has to be made in both places.
    FormKit::wire(this, {{"N1", &Tfrmzktd::N1Click},
                         {"Cancel1", &Tfrmzktd::Cancel1Click},
                         {"CancelFLAG11", &Tfrmzktd::CancelFLAG11Click},
                         {"FixQNGAIdd1", &Tfrmzktd::FixQNGAIdd1Click},
                         {"ExporttoExcel1", &Tfrmzktd::ExporttoExcel1Click}});
}

// HasRight is lent Query3, so a key asks for the right before it opens Query3 for a read of its
// own.
bool Tfrmzktd::mayChangeServer()
{
    if (HasRight(QStringLiteral("r12"), *Query3)) return true;
    ShowMessage(QStringLiteral("You have no right!"));
    return false;
}

// The day's dseq is read before Close, while the row is still there, and used afterwards to return
// to the same day. After Cancel1Click that day is gone and Locate has nothing to find.
void Tfrmzktd::reload()
{
    if (!Query1->Active()) return;
    const QVariant day = Query1->IsEmpty() ? QVariant() : Query1->FieldByName(QStringLiteral("dseq"))->Value();
    const QString l = line();
    const int s = seq();
    Query1->Close();
    Query1->OpenWith(sheet_sql::sql("rows"), {l, s});
    if (day.isValid()) Query1->Locate(QStringLiteral("dseq"), day);
}

// Moves v sections in the current day's advanced or behind sections.
void Tfrmzktd::N1Click()
{
    if (!Query1->Active() || Query1->IsEmpty() || !mayChangeServer()) return;
    WaitCursor wait;
    const QString answer = InputBox(QStringLiteral("加減節數:"), QStringLiteral("加減節數"), QString());
    if (answer.trimmed().isEmpty()) return;
    bool ok = false;
    const double v = answer.trimmed().toDouble(&ok);
    if (!ok) {
        ShowMessage(QStringLiteral("'%1' is not a valid floating point value").arg(answer));
        return;
    }
    // The pending edit is posted first, so the updates work on the saved row and the reload does
    // not drop what was typed.
    FormKit::postRow(*Query1);
    // Both statements get the same values and their own conditions choose: with v = 1 a day at
    // qyjs -2 goes to -1, and a day at sclhjs 3 goes to 4; zktd rises by 1 with it.
    const QVariantList values = {v, v, line(), seq(), Query1->FieldByName(QStringLiteral("dseq"))->AsInteger()};
    Query2->ExecuteWith(sheet_sql::sql("moveAdvanced"), values);
    Query2->ExecuteWith(sheet_sql::sql("moveBehind"), values);
    reload();
}

// Deletes the current day unless it has output.
void Tfrmzktd::Cancel1Click()
{
    if (!Query1->Active() || Query1->IsEmpty() || !mayChangeServer()) return;
    WaitCursor wait;
    const QVariantList key = {line(), seq(), Query1->FieldByName(QStringLiteral("dseq"))->AsInteger()};
    Query3->OpenWith(sheet_sql::sql("dayOutput"), key);
    bool output = false;
    // Looks at the output of both modes, aqty_sp, diff_sp, aqty and diff. A null or 0.4 does not
    // block the delete, 1 does.
    for (int i = 0; !Query3->IsEmpty() && i < 4; ++i)
        output = output || (!Query3->Fields(i)->IsNull() && Query3->Fields(i)->AsFloat() >= 1);
    Query3->Close();
    if (output) {
        ShowMessage(QStringLiteral("Can not delete this row because there is actual data!"));
        return;
    }
    // An open edit is dropped, not posted, because its row is about to be deleted.
    if (Query1->State() != DataSetState::Browse) Query1->Cancel();
    Query2->ExecuteWith(sheet_sql::sql("deleteDay"), key);
    reload();
}

// The grid loads rows with flag 0, so the rows deleted here are not among those on screen.
void Tfrmzktd::CancelFLAG11Click()
{
    if (!Query1->Active() || Query1->IsEmpty() || !mayChangeServer()) return;
    FormKit::postRow(*Query1);
    Query2->ExecuteWith(sheet_sql::sql("deleteFlag1"), {line(), seq()});
    reload();
}

// Posts the open edit before the procedure runs on the QN's days, and reports OK once the grid
// shows the result.
void Tfrmzktd::FixQNGAIdd1Click()
{
    if (!Query1->Active() || Query1->IsEmpty() || !mayChangeServer()) return;
    FormKit::postRow(*Query1);
    Query2->ExecuteWith(sheet_sql::sql("fixDays"), {line(), seq()});
    reload();
    ShowMessage(QStringLiteral("OK!"));
}

// Asks for no right, since it writes a workbook and leaves the server's rows alone.
void Tfrmzktd::ExporttoExcel1Click()
{
    // the workbook is written as .xlsx: the dialog asks for that file
    if (ExportDataGrid(this, DBGridEh1, QString(), QStringLiteral("*.xlsx|*.xlsx"), QStringLiteral("xlsx")))
        ShowMessage(QStringLiteral("OK"));
}
