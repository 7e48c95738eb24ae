/*
 * Opens the stage dialogs from button clicks in the summary's grid. attach pairs column titles
 * with launchers, and a launcher takes the QN's line and sequence from the current ledger row.
 * Those built on launch check the row and the right, read the stored date of round 1 and open a
 * dialog through its FormVar; launchPerType does the same for a form known only by name, after the
 * server has prepared rows for its type. The sewn output has a path of its own, keyed by a run
 * stamp. The summary's Query2 is the shared scratch query, so results are copied out and it is
 * closed before a dialog opens.
 */
#include "transit/stages/stagelaunchers.h"

#include "platform/data/runstamp.h"

#include "app/rights/rights.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/stages/Tfrmbundle.h"
#include "transit/stages/Tfrmsewn.h"
#include "transit/stages/Tfrmtransit.h"
#include "transit/stages/Tfrmtransit2.h"
#include "transit/stages/Tfrmtransit3.h"
#include "transit/stages/Tfrmtransit4.h"
#include "transit/stages/Tfrmtransit4_1.h"
#include "transit/stages/stages_sql.h"
#include "ui_StageDialog.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <optional>

namespace StageLaunchers {

namespace {

const QString kIpForm = QStringLiteral("Tfrmlwo_ip");

// The stage dialogs: plain windows of no owner, opened maximised, not modal.
OpenOptions dialogOptions()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Maximized;
    return o;
}

// lineOf and seqOf read the current row, so this has to hold before either is called.
bool hasLedger(Tfrmlwo& f) { return f.Query1->Active() && !f.Query1->IsEmpty(); }
QString lineOf(Tfrmlwo& f) { return f.Query1->FieldByName(QStringLiteral("pline"))->AsString(); }
int seqOf(Tfrmlwo& f) { return f.Query1->FieldByName(QStringLiteral("seq"))->AsInteger(); }

// The launcher's right, read before anything else runs.
bool mayLaunch(Tfrmlwo& f, const char* right)
{
    if (HasRight(QString::fromLatin1(right), *f.Query2))
        return true;
    ShowMessage(QStringLiteral("You have no right!"));
    return false;
}

// The stored date of a first round (none when empty).
std::optional<QDate> firstRoundDate(Tfrmlwo& f, const QString& text, const QVariantList& values)
{
    f.Query2->Close();
    f.Query2->OpenWith(text, values);
    const QDate d = f.Query2->IsEmpty() ? QDate() : f.Query2->FieldByName(QStringLiteral("dt"))->AsDate();
    f.Query2->Close();
    // A stored zero date counts as no date, just like a null.
    if (ZeroDate::isEmpty(d))
        return std::nullopt;
    return d;
}

// Opens (or brings forward) a stage dialog on the summary's QN at round 1.
template <class T>
T* launch(Tfrmlwo& f, FormVar<T>& var, const char* right, const char* dateColumn, bool todayWhenNone,
          const std::function<void(T&)>& sets = {})
{
    // The row is checked first, so an empty ledger ends quietly and only a missing right brings a
    // message.
    if (!hasLedger(f) || !mayLaunch(f, right))
        return nullptr;
    // A column name cannot be bound as a parameter, so it is put into the text: "ttd1" gives
    // select max(ttd1) as dt, while line and sequence are bound.
    std::optional<QDate> date =
        firstRoundDate(f, stages_sql::sql("roundDate").arg(QString::fromLatin1(dateColumn)), {lineOf(f), seqOf(f)});
    // Today is offered only for picking, the one launcher that passes true.
    if (!date && todayWhenNone)
        date = QDate::currentDate();
    return OpenForm(var, dialogOptions(), [&](T& d) {
        // The dialog gets its summary first, so that the launcher's own settings can work on the
        // QN, and starts at round 1 last, once they are in place.
        d.attachSummary(&f);
        if (sets)
            sets(d);
        d.startAtFirstRound(date);
    });
}

// The packing dialog as its two columns title it.
void launchPacking(Tfrmlwo& f, const char* caption, const char* dateLabel, const char* total, const char* round)
{
    // Carton packed and T3 share one dialog, one right and the date column fdt1; only the titles
    // differ. They are set on each launch, so an open dialog changes over from one to the other.
    launch<Tfrmtransit3>(f, frmtransit3, "r24", "fdt1", false, [&](Tfrmtransit3& d) {
        d.setCaption(QString::fromLatin1(caption));
        d.ui->Label9->setText(QString::fromLatin1(dateLabel));
        // The total stands directly left of the round column, as in the dialog's column table.
        const int r = d.roundColumn();
        d.ui->DBGridEh1->column(r - 1).setTitle(QString::fromLatin1(total));
        d.ui->DBGridEh1->column(r).setTitle(QString::fromLatin1(round));
    });
}

// The column of the per-type entry form that carries one of these titles
// (its design title or one a launcher gave it).
GridColumn* titled(DataGrid& g, std::initializer_list<const char*> titles)
{
    for (int i = 0; i < g.columnCount(); ++i)
        for (const char* t : titles)
            if (g.column(i).title() == QLatin1String(t))
                return &g.column(i);
    return nullptr;
}

// The per-type entry form (B workshop sewn, AQL passed), opened by class name.
void launchPerType(Tfrmlwo& f, const char* right, const char* type, const char* caption, const char* first,
                   const char* total, const char* quantity)
{
    if (!hasLedger(f) || !mayLaunch(f, right))
        return;
    // Asked before the server procedure runs, so no rows are prepared for a form that cannot be
    // opened.
    if (!FormRegistry::built(kIpForm, QString::fromLatin1(caption)))
        return;
    WaitCursor wait;
    const QString l = lineOf(f), t = QString::fromLatin1(type);
    const int s = seqOf(f);
    f.Query2->Close();
    // This prepares the entry rows for the line, sequence and type, so it has to run before the
    // round date and the rows are read from tbl_lwo_ip.
    f.Query2->ExecuteWith(stages_sql::sql("genIp"), {l, s, t});
    const std::optional<QDate> date = firstRoundDate(f, stages_sql::sql("ipRoundDate"), {l, s, t});
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    FormRegistry::open(kIpForm, o, [&](TForm& d) {
        d.setCaption(QString::fromLatin1(caption));
        DataGrid& g = Member<DataGrid>(d, QStringLiteral("DBGridEh1"));
        // The form may still carry the titles of an earlier launch, so a column is sought under
        // each title it can have. After an AQL launch the first one is called "T3 Qty"; a later
        // "BN" launch finds it by that name and, with first null, restores "T1 Qty".
        if (GridColumn* c = titled(g, {"T1 Qty", "T3 Qty"}))
            c->setTitle(QString::fromLatin1(first ? first : "T1 Qty"));
        // Every total title a launcher passes has to be in this list, and likewise for the
        // quantity below; a title left out could not be found again at the next launch.
        if (GridColumn* c = titled(g, {"Total Transit 2 Qty", "B Ws Sewn|Total", "F Ws Sewn|Total", "sAQL (pass)|Total",
                                       "GX sP|Total"}))
            c->setTitle(QString::fromLatin1(total));
        GridColumn* qty = titled(g, {"Transit", "B Ws Sewn|Qty", "F Ws Sewn|Qty", "sAQL (pass)|Qty", "GX sP|Qty"});
        if (qty)
            qty->setTitle(QString::fromLatin1(quantity));
        Member<QLabel>(d, QStringLiteral("Label10")).setText(t);
        Member<ClientDataSet>(d, QStringLiteral("Query1")).OpenWith(stages_sql::sql("ipRows"), {l, s, t});
        // Back to round 1's quantity field, in case the form was showing another round.
        if (qty)
            qty->setFieldName(QStringLiteral("aq1"));
        if (date)
            Member<DateEdit>(d, QStringLiteral("DateEdit1")).setDate2(*date);
        Member<QLabel>(d, QStringLiteral("lblcs")).setText(RoundCaption(1));
        Member<QPushButton>(d, QStringLiteral("BitBtn1")).setEnabled(false);
        Member<QPushButton>(d, QStringLiteral("BitBtn2")).setEnabled(true);
    });
}

} // namespace

void DBGridEh1Columns4EditButtonClick(Tfrmlwo& f) { launch<Tfrmbundle>(f, frmbundle, "r18", "tdt1", true); }

void DBGridEh1Columns5EditButtonClick(Tfrmlwo& f) { launch<Tfrmtransit>(f, frmtransit, "r18", "ttd1", false); }

void DBGridEh1Columns7EditButtonClick(Tfrmlwo& f)
{
    launchPerType(f, "r12", "BN", "B Ws Sewn Qty", nullptr, "B Ws Sewn|Total", "B Ws Sewn|Qty");
}

void DBGridEh1Columns9EditButtonClick(Tfrmlwo& f)
{
    launchPerType(f, "r12", "PF", "F Ws Sewn Qty", nullptr, "F Ws Sewn|Total", "F Ws Sewn|Qty");
}

void DBGridEh1Columns14EditButtonClick(Tfrmlwo& f)
{
    launchPerType(f, "r25", "SP", "GX sP", nullptr, "GX sP|Total", "GX sP|Qty");
}

void DBGridEh1Columns19EditButtonClick(Tfrmlwo& f)
{
    launchPerType(f, "r23", "AQ", "sAQL (pass) Qty", "T3 Qty", "sAQL (pass)|Total", "sAQL (pass)|Qty");
}

// The sewn output: no right; a new run lists the QN's sewing days, and the
// dialog opens only when the run's first day is a stored day after 2006-01-01.
void DBGridEh1Columns6EditButtonClick(Tfrmlwo& f)
{
    if (!hasLedger(f))
        return;
    WaitCursor wait;
    // The stamp keys the run's rows: one of its own, whoever runs at the same time.
    const QDateTime stamp = NewRunStamp();
    f.setRunStamp(stamp);
    const QString l = lineOf(f);
    const int s = seqOf(f);
    f.Query2->Close();
    // Both procedures have to finish before the day is read: the second receives the stamp under
    // which sewDay then looks.
    f.Query2->ExecuteWith(stages_sql::sql("genSew"), {l, s});
    f.Query2->ExecuteWith(stages_sql::sql("calcSewDays"), {l, s, stamp});
    f.Query2->OpenWith(stages_sql::sql("sewDay"), {l, s, stamp, 601});
    const QDate first = f.Query2->IsEmpty() ? QDate() : f.Query2->FieldByName(QStringLiteral("dt"))->AsDate();
    f.Query2->Close();
    // The limit itself is refused: 2006-01-01 ends here without a message, 2006-01-02 opens the
    // dialog.
    if (!first.isValid() || first <= QDate(2006, 1, 1))
        return;
    OpenForm(frmsewn, dialogOptions(), [&](Tfrmsewn& d) { d.start(&f, stamp, first); });
}

void DBGridEh1Columns15EditButtonClick(Tfrmlwo& f) { launch<Tfrmtransit2>(f, frmtransit2, "r25", "pdt1", false); }

void DBGridEh1Columns17EditButtonClick(Tfrmlwo& f)
{
    launchPacking(f, "QN - cPacked", "cPacked Date", "Total cPacked Qty", "cPacked Qty");
}

void DBGridEh1Columns18EditButtonClick(Tfrmlwo& f)
{
    launchPacking(f, "QN - Transit 3", "Transit Date", "Total T3 Qty", "T3 Qty");
}

void DBGridEh1Columns10EditButtonClick(Tfrmlwo& f)
{
    // The shared launch brings only the date; this adds round 1's notice, manifest and time.
    launch<Tfrmtransit4>(f, frmtransit4, "r23", "ted1", false, [](Tfrmtransit4& d) { d.loadFirstRound(); });
}

void DBGridEh1Columns11EditButtonClick(Tfrmlwo& f) { launch<Tfrmtransit4_1>(f, frmtransit4_1, "r23", "idt1", false); }

void attach(Tfrmlwo& f)
{
    using Launcher = void (*)(Tfrmlwo&);
    struct Button {
        const char* title;
        Launcher launcher;   // nullptr: the button does nothing
    };
    // Titles are full header paths joined with "|" and must equal the grid's exactly, or the stage
    // gets no button. Three of them lead to the one Transit 2 dialog.
    static const Button buttons[] = {
        {"Production flow|Flow 1|Picked", DBGridEh1Columns4EditButtonClick},
        {"Production flow|Flow 1|T1", DBGridEh1Columns5EditButtonClick},
        {"Production flow|Flow 2|B Ws|Sewn", DBGridEh1Columns7EditButtonClick},
        {"Production flow|Flow 2|AL Ws|Sewn", nullptr},
        {"Production flow|Flow 2|E Ws|Sewn", DBGridEh1Columns6EditButtonClick},
        {"Production flow|Flow 2|Simply Packed (GX sP)", DBGridEh1Columns15EditButtonClick},
        {"Production flow|Flow 2|T2", DBGridEh1Columns15EditButtonClick},
        {"Production flow|Flow 3|Individual Packed (iP)", DBGridEh1Columns15EditButtonClick},
        {"Production flow|Flow 3|Carton Packed (cP)", DBGridEh1Columns17EditButtonClick},
        {"Production flow|Flow 3|T3", DBGridEh1Columns18EditButtonClick},
        {"Production flow|Flow 4|AQL (Pass)", DBGridEh1Columns19EditButtonClick},
        {"Production flow|Flow 4|Ex-fty", DBGridEh1Columns10EditButtonClick},
        {"Production flow|Flow 4|Invoice", DBGridEh1Columns11EditButtonClick},
    };
    DataGrid& g = Member<DataGrid>(f, QStringLiteral("DBGridEh1"));
    for (const Button& b : buttons) {
        // The stage's quantity column; its completion mark beside it shares the title.
        for (int i = 0; i < g.columnCount(); ++i) {
            GridColumn& c = g.column(i);
            if (c.title() != QLatin1String(b.title) || c.fieldName().startsWith(QLatin1String("CMP")))
                continue;
            c.setEditButton(true);
            // The launcher is copied into the handler, but the form is held by reference, so it
            // must outlive the handler.
            c.OnEditButtonClick = [&f, l = b.launcher](GridColumn&, bool& handled) {
                handled = true;
                if (l)
                    l(f);
            };
            break;
        }
    }
}

} // namespace StageLaunchers
