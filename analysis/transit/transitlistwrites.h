#pragma once
// How the transit lists write their tables.
#include "platform/data/writedescription.h"

// tbl_newtransit: the four front-stage quantities of an RWO line (the lines
// are made by sp_gen_newtransit).
const WriteDescription& NewTransitWrite();
// tbl_newtransit1: a manual transit entry; an empty date is written as today,
// an empty type as an empty text, an empty quantity as 0.
const WriteDescription& NewTransitEntryWrite();
