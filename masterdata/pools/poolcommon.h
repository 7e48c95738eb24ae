#pragma once
// Shared parts of the stationed-workforce forms.

#include <QStringList>
#include <QVariantList>

class ClientDataSet;

namespace pools {

// A new skill row (tblswfop) of the current worker of `workers`: the next
// seq (read through `keys`) and the worker's seq, line and id.
void newSkillRow(ClientDataSet& skills, ClientDataSet& keys, ClientDataSet& workers);

// Two-step save of the posted skill row: swfmc, swfop, swfmtm (and seq, pline,
// swfid, swfseq when new) followed by `moreCols` with `moreValues`.
void saveSkillRow(ClientDataSet* skills, bool wasInsert, ClientDataSet* lookup, ClientDataSet* exec,
                  const QStringList& moreCols = {}, const QVariantList& moreValues = {});

} // namespace pools
