/*
 * Fills the key and worker columns of a skill row; the caller opens the row before the call and
 * posts it afterwards.
 */
#include "masterdata/pools/poolcommon.h"

#include "masterdata/common/mdkeys.h"
#include "platform/data/clientdataset.h"
#include "masterdata/pools/pools_sql.h"

namespace pools {

void newSkillRow(ClientDataSet& skills, ClientDataSet& keys, ClientDataSet& workers)
{
    skills.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(keys, pools_sql::sql("skillMaxSeq")));
    // With a closed or empty worker set only seq is set.
    if (workers.Active() && !workers.IsEmpty()) {
        // The idcCards query joins skills on both seq and swfid.
        skills.FieldByName(QStringLiteral("swfseq"))->setAsInteger(workers.FieldByName(QStringLiteral("seq"))->AsInteger());
        skills.FieldByName(QStringLiteral("pline"))->setAsString(workers.FieldByName(QStringLiteral("pline"))->AsString());
        skills.FieldByName(QStringLiteral("swfid"))->setAsString(workers.FieldByName(QStringLiteral("swfid"))->AsString());
    }
}

} // namespace pools
