/*
 * Registers the comparison windows and report forms under their names, together with the tables
 * they write, and gathers their SQL texts into families. The form variables and the write
 * description are defined with the forms; here they are only tied to the shared registries.
 */
#include "capacity/comparison/comparisonforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/comparison/Tfrmnewcap_com.h"
#include "capacity/comparison/Tfrmnewcap_cust.h"
#include "capacity/comparison/TfrmchkSOvsWORWO.h"
#include "capacity/comparison/sochk_sql.h"
#include "capacity/comparison/comparison_sql.h"
#include "capacity/comparison/comparisonsummary.h"
#include "capacity/comparison/compsum_sql.h"
#include "platform/data/writeregistry.h"

std::vector<SqlFamily> comparisonSqlTexts()
{
    // A statement table added to this group needs an entry here, or the check that walks the
    // families will not see it.
    return {{"comparison", comparison_sql::texts}, {"comparison summaries", compsum_sql::texts},
            {"SO issue checks", sochk_sql::texts}};
}

void registerComparisonForms()
{
    RegisterForm(QStringLiteral("Tfrmnewcap_com"), frmnewcap_com, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_cust"), frmnewcap_cust, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("TfrmchkSOvsWORWO"), frmchkSOvsWORWO, {{FormOwner::None, ShowAs::Maximized}});
    // The summary prints' report forms are never shown.
    RegisterForm(QStringLiteral("Tfrmnewcap_sum"), frmnewcap_sum, {{FormOwner::None, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmnewcap_fty"), frmnewcap_fty, {{FormOwner::None, ShowAs::None}});
    // Closing the comparison form lets go of the team summary form.
    RegisterTeamSummaryRelease([] { frmnewcap_sum.release(); });
    for (const AwaitedForm& a : kComparisonTargets)
        AwaitedForms::add(a);
    // The sequence rows are made outside the window; it changes seq only.
    WriteRegistry::addUpdating(QStringLiteral("comparison.sequence"), &CustomerSequenceWrite, {});
    // Work tables hold rows of single print runs, told apart by the run stamp in tm. They are
    // filled by print's own statements and procedures, not through a write description like the
    // sequence above.
    WriteRegistry::declareWorkTable(QStringLiteral("tbl_cap_oafty_custseq_tmp"),
                                    QStringLiteral("the customer sequence copied into one comparison run"));
    WriteRegistry::declareWorkTable(QStringLiteral("tbl_cap_oafty_tmp02"),
                                    QStringLiteral("the report rows of one comparison run"));
}
