/*
 * Decides which database holds the IE tables and in which SQL dialect their texts are sent.
 * ieDatabase and ieText follow the same order, scheduling setting, default ADO connection, then
 * the maker database, so connection and translation must be changed together.
 */
#include "ie/common/iesource.h"

#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/namemap.h"
#include "platform/data/sitesettings.h"
#include "platform/data/tsqlrewrite.h"

namespace ie {

namespace {
bool onScheduling()
{
    return SiteSettings::instance().text(QStringLiteral("ie/server"), QStringLiteral("maker")).trimmed().toLower()
           == QLatin1String("scheduling");
}
}

QSqlDatabase ieDatabase()
{
    if (onScheduling())
        return Databases::scheduling();
    if (AdoConnection* c = AdoConnection::defaultConnection())
        return c->database();
    return Databases::maker();
}

QString ieText(const QString& tsql)
{
    if (!onScheduling())
        if (AdoConnection* c = AdoConnection::defaultConnection())
            return c->translate(tsql);
    return NameMap::apply(tsqlToFirebird(tsql));
}

void UseIeSource(ClientDataSet& ds)
{
    ds.ProviderName = QStringLiteral("dspquoring");
    // Both are handed over as callbacks, so the choice is made when the dataset asks.
    ds.setDatabaseResolver([] { return ieDatabase(); });
    ds.setSqlTranslator([](const QString& sql) { return ieText(sql); });
}

} // namespace ie
