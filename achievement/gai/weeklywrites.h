#pragma once
// How the weekly 915 cause rows and the action log's follow-up entries are
// written (one description per table).
class WriteDescription;

// tbl_e915_remarks1, by its full key: oth, dt1, cmp_dt, target_cmpdt, cmp1, chk.
const WriteDescription& E915ReasonWrite();
// The remarks form's write-back: the same without target_cmpdt.
const WriteDescription& E915ReasonWriteNoTarget();
// tbl_gaiactionlog_detail: inserted whole, then only remarks updated (by pline, seq, dseq).
const WriteDescription& FollowUpWrite();
// The 850 cause row's write-back with the target and actual completion dates.
const WriteDescription& CauseRowWriteDated();
// The class-only checklist statement (b01 to b04) of the 850 checklist.
const WriteDescription& ClassOnlyWrite();

void registerWeeklyGaiWrites();

#include <QString>
#include <QVariantMap>
#include <functional>

class ClientDataSet;
enum class SaveOutcome;
class DateEdit;
class Field;

// The tick rule of a 915 cause: an empty date box takes today; then a ticked
// row gets the box's date as start date, an unticked one none (null: nothing).
void StampWeekTick(ClientDataSet& ds, const Field& chk, DateEdit& box);
// The done rule: ticked stamps today into dateField, unticked clears it (null: nothing).
void StampDone(ClientDataSet& ds, const Field& done, const QString& dateField);
// Writes the current row of ds back, guarded by the version it was loaded
// with: a row changed meanwhile is refused with the ledger row's message and
// reloaded, never overwritten; a failure shows "Can not save!". `complete`
// fills in values the screen gives (the form's day).
SaveOutcome WriteBack(ClientDataSet& work, const WriteDescription& d, ClientDataSet& ds,
                      const std::function<void(QVariantMap&)>& complete = {});
