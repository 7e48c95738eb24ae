/*
 * Registers the three level-off forms, the value ranges of the tracking figures and the tracking
 * table's write description, and hands out the family's SQL texts under one name.
 */
#include "capacity/leveloff/leveloffforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/leveloff/Tfrmnewcap_leveloff.h"
#include "capacity/leveloff/Tfrmnewcap_leveloff_adj.h"
#include "capacity/leveloff/Tfrmnewcap_leveloff_detail.h"
#include "capacity/leveloff/leveloff_sql.h"
#include "capacity/leveloff/leveloffrow.h"
#include "platform/data/columnranges.h"
#include "platform/data/writeregistry.h"

void registerLevelOffForms()
{
    // Tracking entries keep their signs (a reduction is negative).
    constexpr double kPieces = 99999999;
    // The month total and each week may run from -99999999 to 99999999; a lower bound of 0 would
    // turn away the negative figures of a reduction.
    ColumnRanges::declare(QStringLiteral("tbl_cap_oa_proj_detail_woff"),
                          {{"woff", -kPieces, kPieces}, {"wf1", -kPieces, kPieces}, {"wf2", -kPieces, kPieces},
                           {"wf3", -kPieces, kPieces}, {"wf4", -kPieces, kPieces}, {"wf5", -kPieces, kPieces},
                           {"wf6", -kPieces, kPieces}});
    const FormAttributes plain{{FormOwner::None, ShowAs::Show}};
    // Shown without an owner, the forms open and close independently, which is why the two dialogs
    // test isOpen() before they use the level-off form.
    RegisterForm(QStringLiteral("Tfrmnewcap_leveloff"), frmnewcap_leveloff, plain);
    RegisterForm(QStringLiteral("Tfrmnewcap_leveloff_adj"), frmnewcap_leveloff_adj, plain);
    RegisterForm(QStringLiteral("Tfrmnewcap_leveloff_detail"), frmnewcap_leveloff_detail, plain);
    for (const AwaitedForm& a : kLevelOffForms)
        AwaitedForms::add(a);
    // A tracking row keeps its date and action; its figures are typed afterwards.
    WriteRegistry::add(QStringLiteral("leveloff.tracking"), &leveloff::TrackingRowWrite, {},
                       {QStringLiteral("dt"), QStringLiteral("act")});
}

std::vector<SqlFamily> levelOffSqlTexts()
{
    return {{"leveloff", leveloff_sql::texts}};
}
