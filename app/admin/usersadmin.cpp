/*
 * Creates users and turns stored plain-text passwords into digests. Both commands begin with the
 * same rights check and leave before any database work when it refuses. A new user gets the digest
 * of the configured default password, while the re-hash reads the whole user list first and then
 * updates the rows one by one.
 */
#include "app/admin/usersadmin.h"

#include "app/session/session.h"
#include "app/md5/md5.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/data/dberror.h"
#include "platform/ui/messages.h"
#include "app/rights/rights.h"
#include "app/admin/admin_sql.h"

#include <QCoreApplication>

namespace usersadmin_detail {

// Create New User and the re-hash write every user's password: only a
// signed-on holder of the Rights Management right may run them.
bool mayAdministerUsers()
{
    // The tests run left to right, so HasRight is asked only for a signed-on user with an id.
    if (!CurrentSession().signedOn || CurrentUserId().isEmpty() || !HasRight(QStringLiteral("r13"))) {
        ShowMessage(QStringLiteral("You have no right!"));
        return false;
    }
    return true;
}

} // namespace usersadmin_detail

QString NewUserDefaultPassword()
{
    return SiteSettings::instance().text(QStringLiteral("users/default_password"), QStringLiteral("846"));
}

void CreateNewUser()
{
    if (!usersadmin_detail::mayAdministerUsers())
        return;
    const QString id = InputBox(QStringLiteral("Create New User ID:"), QStringLiteral("Please input user id:"), QString());
    // An id made of blanks counts as none and ends the command before the department is asked for.
    if (id.trimmed().isEmpty())
        return;
    const QString dept = InputBox(QStringLiteral("Create New User ID:"), QStringLiteral("Please input user's dept:"), QString());
    const QString password = NewUserDefaultPassword();
    const QString digest = PasswordDigest(password);
    ClientDataSet scratch;
    ClientDataSet* ds = &scratch;
    ds->Close();
    ds->params().Clear();
    // The id is stored trimmed and in upper case, so " ab1 " becomes "AB1"; the department is
    // stored as typed.
    ds->params().CreateParam(FieldType::String, QStringLiteral("x1")).setAsString(id.trimmed().toUpper());
    ds->params().CreateParam(FieldType::String, QStringLiteral("x2")).setAsString(QStringLiteral(""));
    ds->params().CreateParam(FieldType::String, QStringLiteral("x3")).setAsString(digest);
    ds->params().CreateParam(FieldType::String, QStringLiteral("x4")).setAsString(dept);
    ds->CommandText = admin_sql::sql("insertUser");
    // If an exception leaves this call, the success message below is not reached.
    describedSave(QStringLiteral("tbluser"), id.trimmed().toUpper(), [ds] { ds->Execute(); });
    ShowMessage(QStringLiteral("Created new user, default password is \"") + password + QStringLiteral("\"!"));
}

int RehashAllUsers(ClientDataSet& ds)
{
    if (!usersadmin_detail::mayAdministerUsers())
        return 0;
    WaitCursor wait(CursorKind::SQLWait);
    ds.Close();
    ds.params().Clear();
    ds.CommandText = admin_sql::sql("userPasswords");
    ds.Open();
    struct Row { QString usr, passwrd; };
    // The list is copied before the first update, so the loop below does not depend on the cursor
    // of ds, which belongs to the caller.
    QList<Row> rows;
    for (ds.First(); !ds.Eof(); ds.Next())
        rows.append({ds.FieldByName(QStringLiteral("usr"))->AsString(), ds.FieldByName(QStringLiteral("passwrd"))->AsString()});
    int written = 0;
    ClientDataSet upd;
    for (const Row& r : rows) {
        // Users without a plain-text password keep their digest: there is
        // nothing to recompute it from.
        if (r.passwrd.isEmpty())
            continue;
        // Users are tried one at a time: a failure is reported and the loop goes on with the next,
        // without counting the failed one.
        try {
            // The update also matches the old plain text. If passwrd has changed since it was
            // read, no row matches and the newer password stays.
            upd.ExecuteWith(admin_sql::sql("digestPassword"),
                            {PasswordDigest(r.passwrd), r.usr, r.passwrd});
            ++written;
        } catch (const DataError&) {
            ShowMessage(QStringLiteral("Can not save!"));
        }
        // Lets the windows repaint during a long run but holds back keys and mouse, so the user
        // cannot start a command halfway through.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return written;
}
