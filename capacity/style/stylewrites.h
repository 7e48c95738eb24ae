#pragma once
// How the style-level projection writes: the month period of a plant and year.
#include "platform/data/writedescription.h"

// tbl_cap_oa_style_new_period: the twelve month flags, sent as text (values quoted).
const WriteDescription& StylePeriodWrite();
