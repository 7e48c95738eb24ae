#pragma once
// How the packing forms write their tables.
#include "platform/data/writedescription.h"

// tbl_kesto_pack_opt01: a style's packing sheet (the finder inserts new ones).
const WriteDescription& PackSheetWrite();
// tbl_packing_plan: a plan line (">" inserts it, edits update it).
const WriteDescription& PackPlanWrite();
