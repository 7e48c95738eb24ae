/*
 * Announces the forms of this folder, the forms they open and their one described write to the
 * program's registries. registerStyleForms has to run before a form is opened by its registered
 * name.
 */
#include "capacity/style/styleforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/style/Tfrmnewcap_style.h"
#include "capacity/style/Tfrmnewcap_style_wk.h"
#include "capacity/style/Tfrmnewcap_wcust.h"
#include "capacity/style/style_sql.h"
#include "capacity/style/stylewrites.h"
#include "platform/data/writeregistry.h"

// The period row is found by plant and year and carries one flag per month, m1 to m12, without the
// zero padding that the quantity fields have.
const WriteDescription& StylePeriodWrite()
{
    // Built at the first call; later calls return the same object, so the reference stays valid.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_oa_style_new_period"));
        w.key(QStringLiteral("tplant"), WriteType::Text);
        w.key(QStringLiteral("yr"), WriteType::Integer);
        for (int m = 1; m <= 12; ++m)
            w.flag(QStringLiteral("m%1").arg(m), 0);
        return w;
    }();
    return d;
}

void registerStyleForms()
{
    RegisterForm(QStringLiteral("Tfrmnewcap_style"), frmnewcap_style, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_style_wk"), frmnewcap_style_wk, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_wcust"), frmnewcap_wcust, {{FormOwner::None, ShowAs::Maximized}});
    for (const AwaitedForm& a : kCapacityStyleTargets)
        AwaitedForms::add(a);
    for (const AwaitedForm& a : kCwoDetailForms)
        AwaitedForms::add(a);
    // The period row is made by the style procedure; the form updates its flags as text.
    WriteRegistry::add(QStringLiteral("style.period"), &StylePeriodWrite, {}, {}, true);
}

// Hands out the whole statement table under the family name "style".
std::vector<SqlFamily> styleSqlTexts()
{
    return {{"style", style_sql::texts}};
}
