#include "achievement/achievementforms.h"

#include "achievement/ledger/ledgerwrite.h"
#include "platform/data/writeregistry.h"

void registerAchievementForms()
{
    // The ledger row save writes rows the day procedures make; it never inserts.
    WriteRegistry::add(QStringLiteral("ledger.row"), &LedgerRowWrite, {QStringLiteral("*")}, LedgerRowNotSaved());
    WriteRegistry::add(QStringLiteral("ledger.gaiRow"), &LedgerGaiRowWrite, {QStringLiteral("*")},
                       LedgerRowNotSaved());
}
