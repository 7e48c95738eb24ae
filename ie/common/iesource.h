#pragma once
// The IE data source (the main window's SocketConnection2, provider
// dspquoring): the maker database by default; the setting "ie/server"
// ("maker" or "scheduling") names the database that holds ie_zygx, ie_zygx1
// and ie_lb. The texts are T-SQL ("isnull") and are rewritten for Firebird.
#include <QString>
#include <QSqlDatabase>

class ClientDataSet;

namespace ie {

// Binds a dataset to the IE data source.
void UseIeSource(ClientDataSet& ds);

QSqlDatabase ieDatabase();
QString ieText(const QString& tsql);

} // namespace ie
