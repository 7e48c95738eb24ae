#pragma once
// Write descriptions of the machine pool and its masters, and the one save of
// a posted row that all three forms share.
#include <QString>

class ClientDataSet;
class WriteDescription;

namespace mcpool {

const WriteDescription& machineWrite();   // tbl_mcpool
const WriteDescription& brandWrite();     // tbl_mcbrand
const WriteDescription& typeWrite();      // tbl_mctype
// The GSD TMU ratios t1..t30 of a style (ie_cactmuf) and of a size list
// (ie_cactmu2), kept by the GSD TMU form; the rows come with the ratio sheets.
const WriteDescription& styleRatioWrite();
const WriteDescription& sizeRatioWrite();

// The two-step save of the posted current row of `data`: the change log is
// applied first; only when that fails is the row written by the statements of
// `d` (looked up through `lookup`, inserted or updated through `exec`). A new
// row whose highest-plus-one key was taken meanwhile takes the next free key
// once (from `maxSql`) and is inserted again; a second clash is refused.
bool saveMcRow(const WriteDescription& d, ClientDataSet& data, bool wasInsert, const QString& maxSql,
               ClientDataSet& lookup, ClientDataSet& exec, const QString& clashName);

// The highest value of the first column of `maxSql` plus one (1 when null).
int nextSeq(ClientDataSet& q, const QString& maxSql);

// The right r46 of the signed-on user, which guards every write of the pool
// and its satellite forms; refused with "You have no right!".
bool poolRight();
bool refuseWithoutPoolRight();

} // namespace mcpool
