/*
 * Gathers the named SQL texts of seven areas into one list, built anew on each call. An area's
 * texts appear in it only through an entry here.
 */
#include "app/sqltexts.h"

#include "app/admin/admin_sql.h"
#include "app/board/ledgersheet_sql.h"
#include "app/capacity/capacityopen_sql.h"
#include "app/flag/flag_sql.h"
#include "app/mail/mail_sql.h"
#include "app/main/frmmain_sql.h"
#include "app/usagelog/usagelog_sql.h"

std::vector<SqlFamily> appSqlTexts()
{
    return {{"admin", admin_sql::texts},
            {"capacityopen", capacityopen_sql::texts},
            {"flag", flag_sql::texts},
            {"frmmain", frmmain_sql::texts},
            {"ledgersheet", ledgersheet_sql::texts},
            {"mail", mail_sql::texts},
            {"usagelog", usagelog_sql::texts}};
}
