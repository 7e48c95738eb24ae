#include "masterdata/common/mdkeys.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/messages.h"

namespace md {

int nextKey(ClientDataSet& q, const QString& sql)
{
    q.OpenWith(sql);
    int k = 1;
    if (!q.IsEmpty() && !q.Fields(0)->IsNull())
        k = q.Fields(0)->AsInteger() + 1;
    q.Close();
    return k;
}

bool isKeyClash(const QString& errorText)
{
    const QString t = errorText.toLower();
    return t.contains(QLatin1String("primary or unique key")) || t.contains(QLatin1String("unique key"))
        || t.contains(QLatin1String("duplicate"));
}

void showKeyClash(const QString& table, const QVariant& key)
{
    MessageDlg(QStringLiteral("Record number %1 of %2 has just been taken by another user. "
                              "This row was not saved; please add it again.")
                   .arg(key.toString(), table),
               MsgDlgType::Warning, mbOK);
}

} // namespace md
