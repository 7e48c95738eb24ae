#include "analysis/order_summary/seasoncodes.h"

#include "analysis/order_summary/ordsum_sql.h"
#include "platform/data/clientdataset.h"

namespace ordsum {

QStringList seasonCodes(bool months)
{
    ClientDataSet q;
    q.OpenWith(ordsum_sql::sql("seasonCodes"), {months ? 1 : 0});
    QStringList codes;
    for (q.First(); !q.Eof(); q.Next())
        codes << q.FieldByName(QStringLiteral("code"))->AsString();
    return codes;
}

namespace {
QString decoded(const QString& code, const char* column)
{
    ClientDataSet q;
    q.OpenWith(ordsum_sql::sql("seasonLong"), {code});
    return q.FieldByName(QString::fromLatin1(column))->AsString();
}
} // namespace

QString seasonLong(const QString& code) { return decoded(code, "season_new"); }

QString seasonName(const QString& code) { return decoded(code, "dsc"); }

} // namespace ordsum
