#include "capacity/compsum/compsumforms.h"

#include "capacity/compsum/Tfrmnewcap_newformats.h"
#include "capacity/compsum/newformat_sql.h"

std::vector<SqlFamily> compSumSqlTexts()
{
    return {{"planning against actual SAH", newformat_sql::texts}};
}

void registerCompSumForms()
{
    RegisterForm(QStringLiteral("Tfrmnewcap_newformats"), frmnewcap_newformats, {{FormOwner::None, ShowAs::Show}});
}
