#include "capacity/projection/projectionforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/projection/Tfrmnewcap_custt3day.h"
#include "capacity/projection/Tfrmnewcap_sales.h"
#include "capacity/projection/cwosync.h"
#include "capacity/projection/projection_sql.h"
#include "platform/data/writeregistry.h"

void registerProjectionForms()
{
    const FormAttributes plain{{FormOwner::None, ShowAs::Show}};
    RegisterForm(QStringLiteral("Tfrmnewcap_sales"), frmnewcap_sales, plain);
    RegisterForm(QStringLiteral("Tfrmnewcap_custt3day"), frmnewcap_custt3day, plain);
    for (const AwaitedForm& a : kCapacitySalesTargets)
        AwaitedForms::add(a);

    // The CWO copy: rows are only added by the synchronisation; the server
    // completes the dates, weeks and SAH.
    WriteRegistry::addLog(QStringLiteral("projection.cwoCopy"), &CwoCopyWrite);
    // Days of rows the upderprwo procedure makes; the lock is set per plant.
    WriteRegistry::addUpdating(QStringLiteral("projection.custt3day"), &CustT3DayWrite,
                               {QStringLiteral("grp"), QStringLiteral("lck")});
    WriteRegistry::declareWorkTable(QStringLiteral("tbl_cap_syn"),
                                    QStringLiteral("busy flag of the CWO synchronisation: a row while a run stands, "
                                                   "deleted at its end"));
}

std::vector<SqlFamily> projectionSqlTexts()
{
    return {{"projection", projection_sql::texts}};
}
