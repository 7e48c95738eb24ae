/*
 * Replaces the maker copy of the live ledger rows: it expands the plant text, reads the source
 * rows, then deletes and inserts in one transaction, so a failure before the commit keeps the old
 * copy.
 */
#include "achievement/gaisummary/gaisumcopy.h"

#include "achievement/gaisummary/gaisum_sql.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"

#include <memory>

void ReplaceMakerGaiCopy(const QString& plant, const QDate& from, const QDate& to, AdoConnection* conn)
{
    std::unique_ptr<AdoConnection> own;
    conn = AdoConnection::openOrDefault(conn, own);
    if (!conn->ownProvider())
        return;
    ClientDataSet src;
    src.OpenWith(gaisum_sql::sql("plantList"), {plant});
    const QString plants = src.Fields(0)->AsString();
    // The framing makes whole codes match: "SL;GG" becomes ";SL;GG;", in which ";GG;" is found but
    // ";G;" is not.
    src.OpenWith(gaisum_sql::sql("liveRows"), {from, to, plants, QLatin1Char(';') + plants + QLatin1Char(';')});
    DbTransaction tr(conn->database());
    AdoQuery maker;
    maker.setConnection(conn);
    if (plants.isEmpty())
        maker.ExecuteWith(gaisum_sql::sql("dropCopyAll"), {from, to});
    else
        for (const QString& p : plants.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            maker.ExecuteWith(gaisum_sql::sql("dropCopy"), {from, to, p});
    InsertRowsInto(maker, src, QStringLiteral("tbl_merovan_gai_src"));
    tr.commit();
}
