#pragma once
// The CWO synchronisation: the lines of the RWO database's work-order view
// delivered from the cut-off date on are copied into tbl_cap_erprwo under
// the busy flag tbl_cap_syn, and the server completes the copy.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

class AdoQuery;
class ClientDataSet;
class WriteDescription;

// How a row of the CWO copy is written (the synchronisation's insert).
const WriteDescription& CwoCopyWrite();
// How a customer's standard ahead days are written.
const WriteDescription& CustT3DayWrite();

namespace CwoSync {
// Today less 210 days: lines delivered before it are kept as they are.
QDate cutOff(const QDate& today);
// True while a synchronisation runs (a flag row with a time). A flag whose
// setting attachment no longer exists is removed first: its run died.
bool busy(ClientDataSet& q);
// Sets the busy flag of this run, in one step that succeeds only when no
// flag stands (also against a client setting one at the same moment).
bool setFlag(ClientDataSet& q, const QDateTime& tm, const QString& usr);
// Removes this run's flag.
void dropFlag(ClientDataSet& q, const QDateTime& tm, const QString& usr);
// The copy itself, in the caller's unit of work: the rows from the cut-off
// date on deleted, the confirmed, then the unconfirmed lines inserted.
int copyLines(AdoQuery& src, ClientDataSet& ins, const QDate& today, const std::function<void()>& tick = {});
// Copies the confirmed, then the unconfirmed lines and runs the three
// completing procedures, in one transaction that also removes the flags;
// `src` reads the source (frmmain's ADOQuery1), `ins` writes. Any error
// rolls everything back, removes this run's flag and is thrown again.
// `tick` runs after each copied line. Returns the lines copied.
int copy(AdoQuery& src, ClientDataSet& ins, const QDateTime& tm, const QString& usr, const QDate& today,
         const std::function<void()>& tick = {});
// The whole run without questions (first start of the demo): false when a
// flag stands.
bool run(const QString& usr, const QDate& today);
// The demo of a new database: the copy made and SL's projection generated for
// this and the next two months. Runs again whole after a start killed midway
// (a flag that start left is removed first).
void loadDemo(const QDate& today);
} // namespace CwoSync
