/*
 * Registers the planning-against-actual and simple-version report forms under their class names,
 * each shown without an owner, and gives out their SQL text tables as two labelled families.
 */
#include "capacity/compsum/compsumforms.h"

#include "capacity/compsum/Tfrmnewcap_newformats.h"
#include "capacity/compsum/newformat_sql.h"
#include "capacity/compsum/Tfrmnewcap_simpleversion.h"
#include "capacity/compsum/sversion_sql.h"

std::vector<SqlFamily> compSumSqlTexts()
{
    return {{"planning against actual SAH", newformat_sql::texts}, {"simple version", sversion_sql::texts}};
}

void registerCompSumForms()
{
    RegisterForm(QStringLiteral("Tfrmnewcap_newformats"), frmnewcap_newformats, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_simpleversion"), frmnewcap_simpleversion, {{FormOwner::None, ShowAs::Show}});
}
