/*
 * Gives the program the summary's SQL texts under the family name custsum and registers its main
 * form, together with the awaited customer summary forms.
 */
#include "capacity/custsum/custsumforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/custsum/Tfrmnewcap_custupdated.h"
#include "capacity/custsum/custsum_sql.h"

std::vector<SqlFamily> custSumSqlTexts()
{
    return {{"custsum", custsum_sql::texts}};
}

void registerCustSumForms()
{
    RegisterForm(QStringLiteral("Tfrmnewcap_custupdated"), frmnewcap_custupdated, {{FormOwner::None, ShowAs::Show}});
    for (const AwaitedForm& a : kCustomerSummaryForms)
        AwaitedForms::add(a);
}
