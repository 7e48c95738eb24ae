/*
 * Looks up the plant week of a date with one query, on the caller's dataset or a local one, and
 * offers a variant with a fallback value.
 */
#include "app/main/plantweek.h"

#include "app/main/frmmain_sql.h"
#include "platform/data/clientdataset.h"

int PlantWeekNo(const QDate& d, ClientDataSet* ds)
{
    ClientDataSet own;
    ClientDataSet& q = ds ? *ds : own;
    q.Close();
    // A shared dataset may still hold another query's parameters, and index 0 below must be x1.
    q.params().Clear();
    q.params().CreateParam(FieldType::Date, QStringLiteral("x1"));
    q.CommandText = frmmain_sql::sql("weekNo");
    q.params()[0].setAsDate(d);
    q.Open();
    if (q.IsEmpty())
        throw ConversionError(QStringLiteral("'' is not a valid integer value"));
    return q.FieldByName(QStringLiteral("wkno"))->AsIntegerStrict();
}

int PlantWeekNoOr(const QDate& d, int otherwise)
{
    try {
        return PlantWeekNo(d);
    } catch (const ConversionError&) {
        return otherwise;
    }
}
