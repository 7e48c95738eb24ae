#include "capacity/worksheet/worksheetforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_detail.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_wk.h"
#include "capacity/worksheet/Tfrmnewcap_ref.h"
#include "capacity/worksheet/Tfrmnewcap_style_adj.h"
#include "capacity/worksheet/worksheet_sql.h"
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
    WriteRegistry::addUpdating(QStringLiteral("worksheet.projection"), &worksheet::ProjRowWrite, {QStringLiteral("*")});
    WriteRegistry::add(QStringLiteral("worksheet.entries"), &worksheet::ProjEntryWrite);
    // Roll-up rows made by sp_cap_gen_nostyle_wk.
    WriteRegistry::addUpdating(QStringLiteral("worksheet.rollup"), &worksheet::ProjRollupWrite,
                               {QStringLiteral("tq1"), QStringLiteral("ts1")});
}

std::vector<SqlFamily> worksheetSqlTexts()
{
    return {{"worksheet", worksheet_sql::texts}};
}
