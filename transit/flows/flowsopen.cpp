/*
 * Opens three transit forms for other families through FormRegistry. Each opener first asks
 * FormRegistry::built and returns nullptr when the form is not there. It then opens the form
 * without an owner and fills it in a callback: the exchange form through two queries, the summary
 * form through edit boxes found by name, and the RAZI summary through a query and its report's
 * labels.
 */
#include "transit/flows/flowsopen.h"

#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "transit/flows/Tfrmexchange.h"
#include "transit/flows/Tfrmlwosum1.h"
#include "transit/flows/flows_sql.h"
#include "transit/flows/qnidentity.h"

#include <QLineEdit>

TForm* OpenSkuExchange(const QnRef& qn, const QVariantMap& row)
{
    if (!FormRegistry::built(QStringLiteral("Tfrmexchange"), QStringLiteral("SKU Exchange"))) return nullptr;
    auto text = [&row](const char* f) { return row.value(QString::fromLatin1(f)).toString(); };
    // The values bind by position, so their order must follow the placeholders of exchangeOthers;
    // line and seq come from `qn`, the rest from `row`.
    const QVariantList siblings{text("j_no"), text("j2_job"), text("acol"), qn.line, qn.seq, text("rwo")};
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenRegistered<Tfrmexchange>(QStringLiteral("Tfrmexchange"), o, [&](Tfrmexchange& f) {
        f.Query1->OpenWith(flows_sql::sql("exchangeOthers"), siblings);
        f.Query5->OpenWith(flows_sql::sql("exchangeOwn"), {qn.line, qn.seq});
    });
}

TForm* OpenTransitSummary(const TransitSummaryKeys& keys)
{
    const QString id = QStringLiteral("Tfrmtrsummary");
    if (!FormRegistry::built(id, QStringLiteral("交收流程摘要"))) return nullptr;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    // by member names: the board's tests stand in for the form
    return FormRegistry::open(id, o, [&](TForm& f) {
        auto put = [&f](const char* name, const QString& text) { Member<QLineEdit>(f, QString::fromLatin1(name)).setText(text); };
        put("Edit1", keys.project);
        put("Edit2", keys.wo);
        put("Edit3", keys.rwo);
        // An empty string in `colour` is still written and blanks the box; only a missing value
        // skips it.
        if (keys.colour) put("Edit4", *keys.colour);
    });
}

Tfrmlwosum1* OpenRaziTransitSummary(const QString& line, int seq, const QnIdentity& id)
{
    const QString form = QStringLiteral("Tfrmlwosum1");
    if (!FormRegistry::built(form, QStringLiteral("Qty Note Transit Summary"))) return nullptr;
    OpenOptions o;
    o.owner = FormOwner::None;
    // Not shown, because the caller only needs the filled form for its ppReport1.
    o.show = ShowAs::None;
    return OpenRegistered<Tfrmlwosum1>(form, o, [&](Tfrmlwosum1& f) {
        f.Query1->Close();
        f.Query1->OpenWith(flows_sql::sql("ledger"), {line, seq});
        const std::pair<const char*, QString> labels[] = {
            {"fty001", id.plant},      {"line001", id.line},  {"jno001", id.project},   {"cstyle001", id.style},
            {"job001", id.job},        {"rwo001", id.rwo},    {"fccs001", id.fccs},     {"acol001", id.colour},
            {"scqty001", id.quantity}, {"fdt001", id.cplan},  {"cfksrq001", id.cfksrq}, {"tzlcrq001", id.tzlcrq},
            {"yqlcrq001", id.yqlcrq},  {"xc3001", id.xc3},    {"yszq1", id.yszq}};
        // Each name must match a ReportLabel of ppReport1, since the component is looked up by
        // that text and written to directly.
        for (const auto& [name, text] : labels)
            f.ppReport1->Component<ReportLabel>(QString::fromLatin1(name))->Caption = text;
    });
}
