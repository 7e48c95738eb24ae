#include "analysis/order_summary/ordsumforms.h"

#include "analysis/order_summary/Tfrmordersummary.h"
#include "analysis/order_summary/Tfrmordersummary1.h"
#include "analysis/order_summary/Tfrmordersummary2.h"
#include "analysis/order_summary/Tfrmordersummary_0.h"
#include "analysis/order_summary/Tfrmordersummary_01.h"
#include "analysis/order_summary/Tfrmordersummary_02.h"
#include "analysis/order_summary/Tfrmordersummary_03.h"
#include "platform/data/writeregistry.h"

void registerOrderSummaryForms()
{
    // Report-only forms: created hidden, without owner, by the generators' "Out Summary".
    RegisterForm(QStringLiteral("Tfrmordersummary_01"), frmordersummary_01, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmordersummary1"), frmordersummary1, {{FormOwner::None, ShowAs::None, {}, false}});
    // The season generators: created hidden, without owner, by the hub (Tfrmordersummary_0 by Tfrmordersummary_03).
    RegisterForm(QStringLiteral("Tfrmordersummary_02"), frmordersummary_02, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmordersummary_03"), frmordersummary_03, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmordersummary_0"), frmordersummary_0, {{FormOwner::None, ShowAs::None, {}, false}});
    // The hub and the overall summary: plain windows without owner.
    RegisterForm(QStringLiteral("Tfrmordersummary"), frmordersummary, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmordersummary2"), frmordersummary2, {{FormOwner::None, ShowAs::Show, {}, false}});
    WriteRegistry::declareWorkTable(QStringLiteral("tbl_tmp_ordsummary"),
                                    QStringLiteral("the procedures' rows of a run, whose style-item and range labels "
                                                   "the generators rewrite"));
}
