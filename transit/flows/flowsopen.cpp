#include "transit/flows/flowsopen.h"

#include "platform/data/clientdataset.h"
#include "transit/flows/Tfrmexchange.h"
#include "transit/flows/flows_sql.h"

TForm* OpenSkuExchange(const QnRef& qn, const QVariantMap& row)
{
    if (!FormRegistry::built(QStringLiteral("Tfrmexchange"), QStringLiteral("SKU Exchange"))) return nullptr;
    auto text = [&row](const char* f) { return row.value(QString::fromLatin1(f)).toString(); };
    const QVariantList siblings{text("j_no"), text("j2_job"), text("acol"), qn.line, qn.seq, text("rwo")};
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenRegistered<Tfrmexchange>(QStringLiteral("Tfrmexchange"), o, [&](Tfrmexchange& f) {
        f.Query1->OpenWith(flows_sql::sql("exchangeOthers"), siblings);
        f.Query5->OpenWith(flows_sql::sql("exchangeOwn"), {qn.line, qn.seq});
    });
}
