#include "capacity/capacityforms.h"

#include "capacity/headcount/headcountwrites.h"

// Each family of the area registers its forms, openers and write descriptions
// in its own function; this one runs them in order.
void registerCapacityForms()
{
    registerHeadcountForms();
}
