#include "capacity/nostyle/nostyleforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/lock/saleslock.h"
#include "capacity/lock/saleslock_sql.h"
#include "capacity/nostyle/Tfrmnewcap_custstatus.h"
#include "capacity/nostyle/Tfrmnewcap_nostyle.h"
#include "capacity/nostyle/Tfrmnewcap_salesbal.h"
#include "capacity/nostyle/nostyle_sql.h"
#include "platform/data/writeregistry.h"


void registerNostyleForms()
{
    RegisterForm(QStringLiteral("Tfrmnewcap_nostyle"), frmnewcap_nostyle, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmnewcap_salesbal"), frmnewcap_salesbal, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmnewcap_custstatus"), frmnewcap_custstatus, {{FormOwner::None, ShowAs::Show}});
    // The worksheet in balancing mode selects the node chosen here.
    RegisterSalesBalancingNodeReader([]() -> std::optional<QString> {
        return frmnewcap_salesbal.isOpen() ? frmnewcap_salesbal->selectedNode() : std::nullopt;
    });

    // Rows made by sp_cap_gen_nostyle_wk (locks, status 0) and the style
    // procedures (weekly style rows); the forms change their flags only.
    WriteRegistry::addUpdating(QStringLiteral("nostyle.lock"), &SalesLock::LockWrite, {QStringLiteral("*")});
    WriteRegistry::addUpdating(QStringLiteral("nostyle.custstatus"), &CustStatusWrite, {QStringLiteral("*")});
    WriteRegistry::addUpdating(QStringLiteral("nostyle.styleWeekStatus"), &StyleWeekStatusWrite, {QStringLiteral("*")});
}

std::vector<SqlFamily> nostyleSqlTexts()
{
    return {{"nostyle", nostyle_sql::texts}, {"saleslock", saleslock_sql::texts}};
}
