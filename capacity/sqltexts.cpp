#include "capacity/sqltexts.h"

#include "capacity/hub/hubforms.h"

std::vector<SqlFamily> capacitySqlTexts()
{
    std::vector<SqlFamily> all;
    for (const auto& list : {capacityHubSqlTexts()})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}
