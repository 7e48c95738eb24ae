#pragma once
// The usage log: sessions and lines in tbl_logging, authority records in
// [Sys.Authority].dbo.sysuseinfo. A form logs its use with one line in its
// constructor:
//
//   UsageLog::attach(this, "Talvex - Customer Profile", UsageLog::NoEndStamp);
//   UsageLog::attach(this, "", UsageLog::EndStamp, "Capacity Planning");
//
// attach has the server take the form's line number in the session (highest
// dseq + 1, 2 for a session without lines) and write its start line in one
// call, writes the authority record when a menu id is given, and stamps the
// line's end when the form is destroyed (EndStamp). Nothing is logged before
// sign-on (session 0).
#include <QDateTime>
#include <QString>

class QWidget;

namespace UsageLog {

enum EndMode { EndStamp, NoEndStamp };

// The session number of the signed-on period (the session's), 0 before the first.
int session();
// The signed-on user id (the session's).
QString user();

// Session number for a new sign-on: highest seq + 1, 1 on an empty log.
int nextSession();
// Opens session seq for user: the server writes its "Sign On" line (dseq 1).
// When another client took seq first, the next free number is used; returns
// the number actually opened.
int openSession(int seq, const QString& user);
// The sign-on of the main window: opens the session numbered in
// the session (correcting it when taken), then writes the authority
// record "Merovan - Sign On".
void signOn();

// One authority record: menu id, the signed-on user, the client's date and time.
void writeAuthority(const QString& menuId);

// Logs a form; returns its line number (0 when nothing was logged, also when
// the server refused the line). Errors show the standard error box and do not
// stop the form's creation.
// function: the log line's FRMID; default: the menu id after its product
// name ("Talvex - GAI" -> "GAI"), else the form's caption.
int attach(QWidget* form, const QString& menuId = QString(), EndMode end = EndStamp,
           const QString& function = QString());

// The same line number taken without writing a start line; the form's
// destruction stamps the end of that line (which someone else may have written).
int attachEndOnly(QWidget* form);

// Line number of a logged form (0 when not logged).
int lineOf(const QWidget* form);
// Session number a logged form was created in (0 when not logged).
int sessionOf(const QWidget* form);

// Stamps the end of line dseq of session seq with the current time.
void stampEnd(int seq, int dseq);

} // namespace UsageLog
