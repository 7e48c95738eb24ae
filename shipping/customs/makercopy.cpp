#include "shipping/customs/makercopy.h"

#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "shipping/customs/customs_sql.h"

#include <QStringList>
#include <memory>

namespace {

// Inserts every row of `src` into `table` of the maker database, column by column name.
void copyRows(AdoQuery& dst, ClientDataSet& src, const QString& table)
{
    QStringList cols, params;
    for (int i = 0; i < src.FieldCount(); ++i) {
        cols << src.Fields(i)->FieldName();
        params << QStringLiteral(":x%1").arg(i + 1);
    }
    const QString insert = customs_sql::sql("copyInsert").arg(table, cols.join(QLatin1Char(',')), params.join(QLatin1Char(',')));
    for (src.First(); !src.Eof(); src.Next()) {
        QVariantList values;
        for (int i = 0; i < src.FieldCount(); ++i)
            values << src.Fields(i)->Value();
        dst.ExecuteWith(insert, values);
    }
}

} // namespace

void ReplaceMakerAdviceCopies(const QList<std::pair<QString, QString>>& advices, AdoConnection* conn)
{
    if (!conn)
        conn = AdoConnection::defaultConnection();
    std::unique_ptr<AdoConnection> own;
    if (!conn) {
        own = std::make_unique<AdoConnection>();
        conn = own.get();
    }
    conn->Open();
    if (!conn->ownProvider())
        return;
    DbTransaction tr(conn->database());
    AdoQuery maker;
    maker.setConnection(conn);
    ClientDataSet src;
    for (const auto& [plant, number] : advices) {
        maker.ExecuteWith(customs_sql::sql("dropCopyLines"), {plant, number});
        maker.ExecuteWith(customs_sql::sql("dropCopyHeader"), {plant, number});
        src.OpenWith(customs_sql::sql("adviceHeader"), {plant, number});
        copyRows(maker, src, QStringLiteral("tbl_kesto_shpadvice1"));
        src.OpenWith(customs_sql::sql("adviceLines"), {plant, number});
        copyRows(maker, src, QStringLiteral("tbl_kesto_shpadvice2"));
    }
    tr.commit();
}
