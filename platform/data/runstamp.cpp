/*
 * Opens the newRunStamp query on a dataset and returns its first field.
 */
#include "platform/data/runstamp.h"

#include "platform/data/clientdataset.h"
#include "platform/data/data_sql.h"

QDateTime NewRunStamp()
{
    ClientDataSet q;
    q.OpenWith(data_sql::sql("newRunStamp"));
    return q.Fields(0)->AsDateTime();
}
