/*
 * Makes the budget screens known to the program. It registers the four forms under their class
 * names with their way of showing, adds the awaited capacity report targets and the update-only
 * write description of budget rows, and hands out the SQL table as one family.
 */
#include "capacity/budget/budgetforms.h"

#include "app/capacity/capacityopen.h"

#include "capacity/budget/Tfrmnewcap_interimnotepad.h"
#include "capacity/budget/Tfrmnewcap_salesbudget.h"
#include "capacity/budget/Tfrmnewcap_salesinterim.h"
#include "capacity/budget/Tfrmnewcap_salesvalue.h"
#include "capacity/budget/budget_sql.h"
#include "platform/data/writeregistry.h"

void registerBudgetForms()
{
    RegisterForm(QStringLiteral("Tfrmnewcap_salesbudget"), frmnewcap_salesbudget, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmnewcap_salesinterim"), frmnewcap_salesinterim,
                 {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmnewcap_interimnotepad"), frmnewcap_interimnotepad, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_salesvalue"), frmnewcap_salesvalue, {{FormOwner::None, ShowAs::Show}});
    for (const AwaitedForm& a : kCapacityReportTargets)
        AwaitedForms::add(a);
    // Rows made by sp_cap_genoabudget and the amendment procedures; the forms only update them.
    WriteRegistry::addUpdating(QStringLiteral("budget.rows"), &budget::rowWrite, {"cust"});
}

std::vector<SqlFamily> budgetSqlTexts()
{
    // The whole table is passed, so a text added to budget_sql::texts is included without a change
    // here.
    return {{"budget", budget_sql::texts}};
}
