/*
 * Answers whether a user holds a right by reading one column of that user's row. Each HasRight
 * overload only fills in the signed-on user and hands over to HasRightFor.
 */
#include "app/rights/rights.h"

#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "app/admin/admin_sql.h"

#include <QComboBox>
#include <QRegularExpression>

bool IsRightColumnName(const QString& column)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return re.match(column).hasMatch();
}

QString CurrentUserId()
{
    return CurrentSession().userId;
}

bool HasRightFor(const QString& user, const QString& column, ClientDataSet* ds, NullRight nullRight)
{
    // The column name goes into the statement text through arg(), as a bound parameter cannot
    // stand for a column, so it must pass the pattern first.
    if (!IsRightColumnName(column) || user.isEmpty())
        return false;
    ClientDataSet scratch;
    ClientDataSet& q = ds ? *ds : scratch;
    // A dataset passed in loses its rows, parameters and CommandText here, and stays open on the
    // look-up's result.
    q.Close();
    q.params().Clear();
    q.params().CreateParam(FieldType::String, QStringLiteral("x1"));
    q.CommandText = admin_sql::sql("rightOfUser").arg(column);
    q.params()[0].setAsString(user);
    q.Open();
    if (q.IsEmpty())
        return false;
    Field* f = q.Fields(0);
    if (f->IsNull())
        return nullRight == NullRight::Grants;
    return f->AsBoolean();
}

bool HasRight(const QString& column)
{
    return HasRightFor(CurrentUserId(), column, nullptr);
}

bool HasRight(const QString& column, ClientDataSet& ds)
{
    return HasRightFor(CurrentUserId(), column, &ds);
}

bool HasRight(const QString& column, NullRight nullRight)
{
    return HasRightFor(CurrentUserId(), column, nullptr, nullRight);
}
