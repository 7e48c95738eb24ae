/*
 * Registers a server method that runs the setStandardCalendar statement for a date range over the
 * connection the call came with.
 */
#include "masterdata/linecalendar/linecalserver.h"

#include "masterdata/linecalendar/linecalendar_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"

void registerLineCalendarServer()
{
    AppServerObject::registerMethod(QStringLiteral("setstandardcalendar"),
                                    [](RemoteConnection& conn, const QVariantList& a) -> QVariant {
                                        ClientDataSet q;
                                        q.setRemoteServer(&conn);
                                        // QVariantList::value returns an invalid QVariant past the
                                        // end, so a missing argument becomes a null date instead
                                        // of an out-of-range access.
                                        q.ExecuteWith(linecalendar_sql::sql("setStandardCalendar"),
                                                      {a.value(0).toDate(), a.value(1).toDate()});
                                        return QVariant();
                                    });
}
