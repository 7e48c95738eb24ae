/*
 * Reads the header data of one QN into a struct of ready-to-print texts, so the sheets can copy it
 * into labels without formatting. A first query supplies the QN itself, and its plant and project
 * then key a second one for the customer cycle.
 */
#include "transit/flows/qnidentity.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "transit/flows/flows_sql.h"

namespace {
// A date of the QN, empty when it has none.
QString day(Field* f, const QString& pattern)
{
    // Null and the zero date both mean that no date is set.
    if (f->IsNull() || ZeroDate::isEmpty(f->AsDateTime().date()))
        return QString();
    return FormatDateTime(pattern, f->AsDateTime());
}
} // namespace

QnIdentity ReadQnIdentity(const QString& line, int seq)
{
    QnIdentity id;
    ClientDataSet q;
    q.OpenWith(flows_sql::sql("qn"), {line, seq});
    // The default QnIdentity goes back with `found` not set here, so callers can tell a missing
    // QN.
    if (q.IsEmpty())
        return id;
    id.found = true;
    auto text = [&q](const char* f) { return q.FieldByName(QString::fromLatin1(f))->AsString(); };
    id.plant = text("tplant");
    id.line = text("pline");
    id.project = text("j_no");
    id.style = text("cstyle");
    id.job = text("j2_job");
    id.cwo = text("cwo");
    id.rwo = text("rwo");
    id.fccs = text("fccs");
    id.colour = text("acol");
    id.quantity = FormatFloat(QStringLiteral("#,0"), q.FieldByName(QStringLiteral("scqty"))->AsFloat());
    id.cplan = day(q.FieldByName(QStringLiteral("cplan")), QStringLiteral("yyyy/MM/dd"));
    id.cfksrq = day(q.FieldByName(QStringLiteral("cfksrq")), QStringLiteral("yyyy/MM/dd"));
    id.tzlcrq = day(q.FieldByName(QStringLiteral("tzlcrq")), QStringLiteral("yyyy/MM/dd"));
    id.yqlcrq = day(q.FieldByName(QStringLiteral("yqlcrq")), QStringLiteral("yyyy/MM/dd"));
    id.xc3 = text("xc3");
    // Only the first four characters are kept.
    id.flag4 = text("flag4").left(4);
    ClientDataSet c;
    // The cycle is looked up by plant and the first four characters of the project, and falls back
    // to "0" when there is no row or no value.
    c.OpenWith(flows_sql::sql("custCycle"), {id.plant, id.project.left(4)});
    id.yszq = c.IsEmpty() || c.FieldByName(QStringLiteral("yszq"))->IsNull()
                  ? QStringLiteral("0")
                  : c.FieldByName(QStringLiteral("yszq"))->AsString();
    return id;
}
