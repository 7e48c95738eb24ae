#include "masterdata/profiles/profilesopen.h"

#include "masterdata/profiles/Tfrmfprofile.h"
#include "masterdata/profiles/Tfrmwprofile.h"
#include "masterdata/lineinfo/lineinfo_sql.h"
#include "platform/data/clientdataset.h"

namespace {
// Every row `sql` selects, standing on the one whose `key` is `value`.
void openStandingOn(ClientDataSet& q, const QString& sql, const QString& key, const QString& value)
{
    q.Close();
    q.params().Clear();
    q.CommandText = sql;
    q.Open();
    q.Locate(key, value, LocateOptions{false, true});
}
}

TForm* OpenFactoryProfile(const QString& plant)
{
    return OpenRegistered<Tfrmfprofile>(QStringLiteral("Tfrmfprofile"), [&plant](Tfrmfprofile& f) {
        openStandingOn(*f.Query1, lineinfo_sql::sql("plants"), QStringLiteral("tplant"), plant);
    });
}

TForm* OpenWorkshopProfile(const QString& workshop)
{
    return OpenRegistered<Tfrmwprofile>(QStringLiteral("Tfrmwprofile"), [&workshop](Tfrmwprofile& f) {
        openStandingOn(*f.Query1, lineinfo_sql::sql("workshops"), QStringLiteral("tshop"), workshop);
    });
}
