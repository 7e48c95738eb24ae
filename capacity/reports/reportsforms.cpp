/*
 * Makes three report forms known by name, each without an owner and opened with Show, and hands
 * out the SQL texts as one family under the key cpreports. Registering also passes the hub's
 * awaited targets and the description of one table to registries shared with the rest of the
 * program.
 */
#include "capacity/reports/reportsforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/reports/Tfrmnewcap_ftyelements.h"
#include "capacity/reports/Tfrmnewcap_reports.h"
#include "capacity/reports/Tfrmnewcap_screport.h"
#include "capacity/reports/reports_sql.h"
#include "platform/data/writeregistry.h"

std::vector<SqlFamily> cpReportsSqlTexts()
{
    return {{"cpreports", cpreports_sql::texts}};
}

void registerCpReportsForms()
{
    RegisterForm(QStringLiteral("Tfrmnewcap_reports"), frmnewcap_reports, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_ftyelements"), frmnewcap_ftyelements, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_screport"), frmnewcap_screport, {{FormOwner::None, ShowAs::Show}});
    for (const AwaitedForm& a : kCapacityReportHubTargets)
        AwaitedForms::add(a);
    WriteRegistry::declareMakerTable(QStringLiteral("tbl_cp_mailhead"),
                                     QStringLiteral("the urgent flag ug of the open action-log items, written before their print"));
}
