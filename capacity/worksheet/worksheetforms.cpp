#include "capacity/worksheet/worksheetforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_detail.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_wk.h"
#include "capacity/worksheet/Tfrmnewcap_ref.h"
#include "capacity/worksheet/Tfrmnewcap_style_adj.h"
#include "capacity/worksheet/projsheet_sql.h"
#include "capacity/worksheet/worksheetrow.h"
#include "platform/data/writeregistry.h"

void registerWorksheetForms()
{
    const FormAttributes plain{{FormOwner::None, ShowAs::Show}};
    RegisterForm(QStringLiteral("Tfrmnewcap_nostyle_wk"), frmnewcap_nostyle_wk, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmnewcap_nostyle_detail"), frmnewcap_nostyle_detail, plain);
    RegisterForm(QStringLiteral("Tfrmnewcap_style_adj"), frmnewcap_style_adj, plain);
    RegisterForm(QStringLiteral("Tfrmnewcap_ref"), frmnewcap_ref, plain);
    for (const AwaitedForm& a : kWorksheetForms)
        AwaitedForms::add(a);
    RegisterWorksheetSetUp([](TForm& f, const WorksheetOpening& o) {
        if (auto* wk = qobject_cast<Tfrmnewcap_nostyle_wk*>(&f))
            wk->setUp(o);
    });

    // Rows made by sp_cap_gen_nostyle_wk; the worksheet updates them under
    // their row version, the aT3 dialog its week slots.
    WriteRegistry::addUpdating(QStringLiteral("projsheet.projection"), &worksheet::ProjRowWrite, {QStringLiteral("*")});
    // An entry keeps its date and kind; its figures are typed afterwards.
    WriteRegistry::add(QStringLiteral("projsheet.entries"), &worksheet::ProjEntryWrite, {},
                       {QStringLiteral("dt"), QStringLiteral("act")});
    // Roll-up rows made by sp_cap_gen_nostyle_wk.
    WriteRegistry::addUpdating(QStringLiteral("projsheet.rollup"), &worksheet::ProjRollupWrite,
                               {QStringLiteral("tq1"), QStringLiteral("ts1")});
}

std::vector<SqlFamily> worksheetSqlTexts()
{
    return {{"projsheet", projsheet_sql::texts}};
}
