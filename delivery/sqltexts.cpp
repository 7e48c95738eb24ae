#include "delivery/sqltexts.h"

#include "delivery/kesto/kesto_sql.h"

std::vector<SqlFamily> deliverySqlTexts()
{
    return {{"kesto", kesto_sql::texts}};
}
