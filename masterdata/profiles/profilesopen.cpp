/*
 * Opens the two profile forms or prints a single profile from outside them. The open functions
 * load the full list of plants or workshops and place it on the requested one. The print functions
 * load just the requested row and then run the form's own "One" button handler, so both ways share
 * the same print code.
 */
#include "masterdata/profiles/profilesopen.h"

#include "masterdata/profiles/Tfrmfprofile.h"
#include "masterdata/profiles/Tfrmwprofile.h"
#include "masterdata/lineinfo/lineinfo_sql.h"
#include "platform/data/clientdataset.h"

namespace {
// Every row `sql` selects, standing on the one whose `key` is `value`.
void openStandingOn(ClientDataSet& q, const QString& sql, const QString& key, const QString& value)
{
    // The earlier statement and its parameters are dropped first, since the new text is set
    // directly and opened without parameters.
    q.Close();
    q.params().Clear();
    q.CommandText = sql;
    q.Open();
    q.Locate(key, value, LocateOptions{false, true});
}
}

TForm* OpenFactoryProfile(const QString& plant)
{
    // `plant` is captured by reference, so the callback has to run before this function returns.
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

namespace {
// Works on any form that has a Query1 and a SpeedButton1Click, both found by name, so renaming
// either in a form breaks its print here.
TForm* printOne(const char* id, const QString& caption, const SqlText& sql, const QString& key)
{
    return OpenForPrintRun(QString::fromLatin1(id), caption, false, [&](TForm& f) {
        ClientDataSet& q = Member<ClientDataSet>(f, QStringLiteral("Query1"));
        q.Close();
        q.params().Clear();
        // Query1 has to be open before the handler runs, because the print returns without doing
        // anything on a closed dataset.
        q.OpenWith(sql, {key});
        RunHandler(f, QStringLiteral("SpeedButton1Click"));
    });
}
} // namespace

TForm* PrintFactoryProfile(const QString& plant)
{
    return printOne("Tfrmfprofile", QStringLiteral("Factory Profile"), lineinfo_sql::sql("plant"), plant);
}

TForm* PrintWorkshopProfile(const QString& workshop)
{
    return printOne("Tfrmwprofile", QStringLiteral("Workshop Profile"), lineinfo_sql::sql("workshop"), workshop);
}
