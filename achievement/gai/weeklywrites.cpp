/*
 * Defines which columns of the cause, follow-up and checklist tables may be written, and saves
 * single rows by those definitions. Each description is built on first use and then shared, some
 * being derived from a wider one. The stamp functions only change fields of the row in memory;
 * WriteBack is the step that sends a row to the database.
 */
#include "achievement/gai/weeklywrites.h"

#include "achievement/gai/remarkstext.h"
#include "achievement/ledger/ledgerwrite.h"
#include "platform/data/clientdataset.h"
#include "platform/data/dberror.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

// The row is found by all five key columns. The other columns are marked for update only, and
// upd_no is the version by which a change made meanwhile is noticed.
const WriteDescription& E915ReasonWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_e915_remarks1"));
        w.key(QStringLiteral("pline"), WriteType::Text)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("sdt1"), WriteType::Date)
            .key(QStringLiteral("sdt2"), WriteType::Date)
            .key(QStringLiteral("rseq"), WriteType::Integer);
        w.text(QStringLiteral("oth"), QString()).updateOnly();
        w.date(QStringLiteral("dt1")).updateOnly();
        w.date(QStringLiteral("cmp_dt")).updateOnly();
        w.date(QStringLiteral("target_cmpdt")).updateOnly();
        w.flag(QStringLiteral("cmp1"), 0).updateOnly();
        w.flag(QStringLiteral("chk"), 0).updateOnly();
        w.version(QStringLiteral("upd_no"));
        return w;
    }();
    return d;
}

// The columns are picked by name, so one added to E915ReasonWrite does not appear here until it is
// listed too.
const WriteDescription& E915ReasonWriteNoTarget()
{
    static const WriteDescription d =
        E915ReasonWrite().only({QStringLiteral("oth"), QStringLiteral("dt1"), QStringLiteral("cmp_dt"),
                                QStringLiteral("cmp1"), QStringLiteral("chk")});
    return d;
}

// remarks is the one column outside the key without insertOnly, which is what lets it be edited
// later. There is no version column, unlike in the cause rows.
const WriteDescription& FollowUpWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_gaiactionlog_detail"));
        w.key(QStringLiteral("pline"), WriteType::Text)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("dseq"), WriteType::Integer);
        w.date(QStringLiteral("dt1")).insertOnly();
        w.column(QStringLiteral("rseq"), WriteType::Integer).insertOnly();
        w.column(QStringLiteral("ddtm"), WriteType::Stamp).insertOnly();
        w.text(QStringLiteral("usr"), QString()).insertOnly();
        w.column(QStringLiteral("a_seq"), WriteType::Integer).insertOnly();
        w.text(QStringLiteral("remarks"), QString());
        w.text(QStringLiteral("typ"), QString()).insertOnly();
        return w;
    }();
    return d;
}

// Works on its own copy, so the plain cause row description stays as it is. The updateAfter calls
// chain the order wip1, target_cmpdt, act_cmpdt.
const WriteDescription& CauseRowWriteDated()
{
    static const WriteDescription d = [] {
        WriteDescription w = CauseRowWrite();
        w.date(QStringLiteral("target_cmpdt")).updateOnly().updateAfter(QStringLiteral("wip1"));
        w.date(QStringLiteral("act_cmpdt")).updateOnly().updateAfter(QStringLiteral("target_cmpdt"));
        return w;
    }();
    return d;
}

const WriteDescription& ClassOnlyWrite()
{
    static const WriteDescription d = ChecklistWrite(true).only(
        {QStringLiteral("b01"), QStringLiteral("b02"), QStringLiteral("b03"), QStringLiteral("b04")});
    return d;
}

// The columns listed for gai.weekReason are ones its description does not write. Those listed for
// gai.followUp are the insertOnly columns of FollowUpWrite, so keep the two lists in step.
void registerWeeklyGaiWrites()
{
    WriteRegistry::addUpdating(QStringLiteral("gai.weekReason"), &E915ReasonWrite,
                               {"wip1", "fl_seq", "fl_zb", "fl", "fl_e", "yy_seq", "yy_zb", "yy_desc", "yy_desc_e", "usr",
                                "yy_desc_t", "fl_t"});
    WriteRegistry::addUpdating(QStringLiteral("gai.causeRowDated"), &CauseRowWriteDated,
                               {"fl_seq", "fl_zb", "fl", "fl_e", "yy_seq", "yy_zb", "yy_desc", "yy_desc_e"});
    WriteRegistry::add(QStringLiteral("gai.followUp"), &FollowUpWrite, {}, {"dt1", "rseq", "ddtm", "usr", "a_seq", "typ"},
                       true);
}

// The box is filled before the null test, so it takes today's date even when the tick is null.
// With the box at 3 May, ticking sets dt1 to 3 May; unticking clears dt1 but leaves the box.
void StampWeekTick(ClientDataSet& ds, const Field& chk, DateEdit& box)
{
    if (box.isEmpty()) box.setDate2(QDate::currentDate());
    if (chk.IsNull()) return;
    Field* dt1 = ds.FieldByName(QStringLiteral("dt1"));
    if (chk.AsBoolean()) dt1->setAsDate(box.Date());
    else dt1->Clear();
}

// Takes today rather than a date from the screen, so ticking again on a later day replaces the
// earlier date.
void StampDone(ClientDataSet& ds, const Field& done, const QString& dateField)
{
    if (done.IsNull()) return;
    Field* d = ds.FieldByName(dateField);
    if (done.AsBoolean()) d->setAsDate(QDate::currentDate());
    else d->Clear();
}

// Saves in update-only mode, with work as the scratch dataset so that ds keeps its rows. A
// DataError ends here as a message and Failed, so callers must check the result; other exceptions
// pass through.
SaveOutcome WriteBack(ClientDataSet& work, const WriteDescription& d, ClientDataSet& ds,
                      const std::function<void(QVariantMap&)>& complete)
{
    RowSave save(d);
    save.scratch = &work;
    save.data = &ds;
    save.changedText = LedgerChangedText();
    if (complete) save.complete = complete;
    try {
        return save.saveCurrent(SaveMode::UpdateOnly);
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
        return SaveOutcome::Failed;
    }
}
