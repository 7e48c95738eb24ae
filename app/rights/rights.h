#pragma once
// The one right look-up of the system: a right column of tbluser for the
// signed-on user (the session's user id), the user id always bound as a
// parameter. Granted when the value is not null and true; null, false,
// no row or an invalid column name deny it. A few forms refuse only a stored
// false: for them NullRight::Grants lets a null value grant the right.
#include <QString>

class ClientDataSet;

enum class NullRight { Denies, Grants };

// A right column name: letters, digits and '_', not starting with a digit.
bool IsRightColumnName(const QString& column);

// The signed-on user id (empty while signed off or without a main window).
QString CurrentUserId();

// Runs the look-up on a scratch dataset of its own.
bool HasRight(const QString& column);
// Runs the look-up on the given dataset (a form's own client dataset).
bool HasRight(const QString& column, ClientDataSet& ds);
// The look-up where a null value counts as nullRight says.
bool HasRight(const QString& column, NullRight nullRight);
// Look-up for a given user id.
bool HasRightFor(const QString& user, const QString& column, ClientDataSet* ds = nullptr,
                 NullRight nullRight = NullRight::Denies);
