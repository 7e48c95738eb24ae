#pragma once
// The one right look-up of the system: a right column of tbluser for the
// signed-on user (the session's user id), the user id always bound as a
// parameter. Granted when the value is not null and true; null, false,
// no row or an invalid column name deny it.
#include <QString>

class ClientDataSet;

// A right column name: letters, digits and '_', not starting with a digit.
bool IsRightColumnName(const QString& column);

// The signed-on user id (empty while signed off or without a main window).
QString CurrentUserId();

// Runs the look-up on a scratch dataset of its own.
bool HasRight(const QString& column);
// Runs the look-up on the given dataset (a form's own client dataset).
bool HasRight(const QString& column, ClientDataSet& ds);
// Look-up for a given user id.
bool HasRightFor(const QString& user, const QString& column, ClientDataSet* ds = nullptr);
