/*
 * Makes the past-performance forms known to the program: registerPastCapForms enters both forms
 * and the reference-period write in their registries, and pastcapSqlTexts hands over the SQL texts
 * of the family.
 */
#include "capacity/pastcap/pastcapforms.h"

#include "capacity/pastcap/Tfrmnewcap_pastperf.h"
#include "capacity/pastcap/Tfrmnewcap_ref1.h"
#include "capacity/pastcap/pastcap_sql.h"
#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"

const WriteDescription& ReferencePeriodWrite()
{
    // Built by the lambda on the first call and kept until the program ends, so callers may hold
    // the returned reference.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_date"));
        w.key(QStringLiteral("tplant"), WriteType::Text)
            .key(QStringLiteral("stdt"), WriteType::Date)
            .key(QStringLiteral("m1"), WriteType::Integer)
            .date(QStringLiteral("dt1"))
            .flag(QStringLiteral("sel"), 0);
        return w;
    }();
    return d;
}

std::vector<SqlFamily> pastcapSqlTexts()
{
    return {{"pastcap", pastcap_sql::texts}};
}

void registerPastCapForms()
{
    RegisterForm(QStringLiteral("Tfrmnewcap_ref1"), frmnewcap_ref1, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_pastperf"), frmnewcap_pastperf, {{FormOwner::None, ShowAs::Show}});
    WriteRegistry::add(QStringLiteral("pastcap.period"), &ReferencePeriodWrite);
}
