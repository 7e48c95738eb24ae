#pragma once
// Shared parts of the stationed-workforce forms.

class ClientDataSet;

namespace pools {

// A new skill row (tblswfop) of the current worker of `workers`: the next
// seq (read through `keys`) and the worker's seq, line and id.
void newSkillRow(ClientDataSet& skills, ClientDataSet& keys, ClientDataSet& workers);

} // namespace pools
