/*
 * Reads a caller's query for the next free number, and passes key-violation tests and the
 * taken-key warning on to the platform.
 */
#include "masterdata/common/mdkeys.h"

#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/messages.h"

namespace md {

int nextKey(ClientDataSet& q, const QString& sql)
{
    q.OpenWith(sql);
    int k = 1;
    // An empty result and a null value both leave 1.
    if (!q.IsEmpty() && !q.Fields(0)->IsNull())
        k = q.Fields(0)->AsInteger() + 1;
    q.Close();
    return k;
}

bool isKeyClash(const QString& errorText)
{
    return IsKeyClash(errorText);
}

void showKeyClash(const QString& table, const QVariant& key)
{
    MessageDlg(KeyTakenText(table, key), MsgDlgType::Warning, mbOK);
}

} // namespace md
