/*
 * Joins the advice, customs and invoice texts into one list, each family under its own name.
 */
#include "shipping/sqltexts.h"

#include "shipping/advice/shpadvice_sql.h"
#include "shipping/customs/customs_sql.h"
#include "shipping/invoice/invoice_sql.h"

std::vector<SqlFamily> shippingSqlTexts()
{
    return {{"shpadvice", shpadvice_sql::texts}, {"customs", customs_sql::texts}, {"invoice", invoice_sql::texts}};
}
