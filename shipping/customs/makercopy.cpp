/*
 * Refreshes the maker's header and line rows of each listed advice, dropping the old rows before
 * inserting what the scheduling side holds now.
 */
#include "shipping/customs/makercopy.h"

#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "shipping/customs/customs_sql.h"

#include <memory>

void ReplaceMakerAdviceCopies(const QList<std::pair<QString, QString>>& advices, AdoConnection* conn)
{
    // Declared first so that a connection opened here outlives the transaction and query using it.
    std::unique_ptr<AdoConnection> own;
    conn = AdoConnection::openOrDefault(conn, own);
    if (!conn->ownProvider())
        return;
    DbTransaction tr(conn->database());
    AdoQuery maker;
    maker.setConnection(conn);
    ClientDataSet src;
    // Because each pass deletes first, an advice listed twice is simply copied again.
    for (const auto& [plant, number] : advices) {
        maker.ExecuteWith(customs_sql::sql("dropCopyLines"), {plant, number});
        maker.ExecuteWith(customs_sql::sql("dropCopyHeader"), {plant, number});
        src.OpenWith(customs_sql::sql("adviceHeader"), {plant, number});
        InsertRowsInto(maker, src, QStringLiteral("tbl_kesto_shpadvice1"));
        src.OpenWith(customs_sql::sql("adviceLines"), {plant, number});
        InsertRowsInto(maker, src, QStringLiteral("tbl_kesto_shpadvice2"));
    }
    tr.commit();
}
