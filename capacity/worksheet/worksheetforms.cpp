#include "capacity/worksheet/worksheetforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_detail.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_wk.h"
#include "capacity/worksheet/Tfrmnewcap_ref.h"
#include "capacity/worksheet/Tfrmnewcap_style_adj.h"
#include "capacity/worksheet/projsheet_sql.h"
#include "capacity/worksheet/worksheetrow.h"
#include "platform/data/columnranges.h"
#include "platform/data/writeregistry.h"

void registerWorksheetForms()
{
    // Week quantities of a projection row are pieces; its tracking entries keep their signs (a reduction is negative).
    constexpr double kPieces = 99999999;
    ColumnRanges::declare(QStringLiteral("tbl_cap_oa_proj"),
                          {{"mttl", 0, kPieces}, {"w1", 0, kPieces}, {"w2", 0, kPieces}, {"w3", 0, kPieces},
                           {"w4", 0, kPieces}, {"w5", 0, kPieces}, {"w6", 0, kPieces}});
    ColumnRanges::declare(QStringLiteral("tbl_cap_oa_proj_detail"),
                          {{"mttl", -kPieces, kPieces}, {"w1", -kPieces, kPieces}, {"w2", -kPieces, kPieces},
                           {"w3", -kPieces, kPieces}, {"w4", -kPieces, kPieces}, {"w5", -kPieces, kPieces},
                           {"w6", -kPieces, kPieces}});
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
