#pragma once
// How the time-efficiency forms write their rows: the update texts sent
// through UpdateTalvex. Empty hours are written as 0, an empty derived figure
// as null; numbers and dates through the one quoting helper.
#include "platform/data/writedescription.h"

const WriteDescription& TmeffNewWrite();    // tbl_tmeff_new: the typed hours and the row rule's figures
const WriteDescription& TmeffWrite();       // tbl_tmeff: hours, tmeff, diff
const WriteDescription& SewingHrsWrite();   // tbl_sewing_hrs: on-duty hours, eff

class ClientDataSet;
// Sends the update of the current row of `ds` through UpdateTalvex;
// "Can not save!" when the service reports failure. True when saved.
bool SendRowUpdate(const WriteDescription& d, const ClientDataSet& ds);

// Registers the three descriptions.
void registerTimeEffWrites();
