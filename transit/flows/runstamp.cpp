/*
 * Runs the newRunStamp query and returns its first column as the stamp.
 */
#include "transit/flows/runstamp.h"

#include "platform/data/clientdataset.h"
#include "transit/flows/flows_sql.h"

QDateTime NewRunStamp()
{
    ClientDataSet q;
    q.OpenWith(flows_sql::sql("newRunStamp"));
    return q.Fields(0)->AsDateTime();
}
