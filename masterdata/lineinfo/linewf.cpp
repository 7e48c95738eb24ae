/*
 * Gives the workforce grid its layout and keeps its totals right while a row is edited. A caller
 * runs prepare(), opens the dataset with selectText() and calls afterOpen(), which hooks a change
 * handler to the count columns. That handler is meant to lead to recalcTotals(), and a posted row
 * goes through afterPost() to the service as one update statement. The arithmetic and the
 * statement text come from linerules.
 */
#include "masterdata/lineinfo/linewf.h"

#include "masterdata/lineinfo/linerules.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "masterdata/lineinfo/lineinfo_sql.h"

namespace linewf {

namespace {

// Keys are lowered because map look-ups are case-sensitive: a column kept as "P01" would not be
// found as "p01" and would count as 0.
QVariantMap lwfRow(ClientDataSet& ds)
{
    QVariantMap row;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        Field* f = ds.Fields(i);
        row.insert(f->FieldName().toLower(), f->Value());
    }
    return row;
}

} // namespace

void prepare(ClientDataSet& ds)
{
    ds.setIndexFieldNames(QStringLiteral("seq"));
}

QString selectText()
{
    return lineinfo_sql::sql("lineWorkforce");
}

void setupGrid(DataGrid& grid, int languageIndex)
{
    // Index 1 selects the Chinese texts; any other index falls back to English.
    const bool zh = languageIndex == 1;
    const QString band = zh ? QStringLiteral("直接性生產工人數 (與GSD相關)") : QStringLiteral("No. of Direct WF (Related to GSD)");
    const char* kindsEn[5] = {"P Workshop", "F Workshop", "AL Workshop", "E Workshop", "Workshop (All)"};
    const char* kindsZh[5] = {"P工場", "F工場", "AL工場", "E工場", "生產工場 (全數)"};
    const char* rolesEn[5] = {"Machinist", "Mechanic", "Inspector", "Handworker", "Sub-ttl"};
    const char* rolesZh[5] = {"車工", "機械工", "質檢工", "手作工", "小計"};
    const char* prefix[4] = {"p", "f", "a", "e"};

    grid.beginUpdate();
    grid.clearColumns();
    // Equal neighbouring factories are drawn as one cell.
    grid.addColumn(QStringLiteral("fty"), zh ? QStringLiteral("廠") : QStringLiteral("Fty"), 40).mergeEqualCells = true;
    grid.addColumn(QStringLiteral("prod"), zh ? QStringLiteral("生產產品類") : QStringLiteral("Prod Category"), 60).setReadOnly(true);
    // Five groups of five columns: k 0 to 3 are the workshops and k 4 their sum, r 0 to 3 are the
    // roles and r 4 the subtotal. So k=1, r=2 is f03, k=1, r=4 is fttl, k=4, r=2 is t03 and k=4,
    // r=4 is ttl.
    for (int k = 0; k < 5; ++k) {
        const QString kind = QString::fromUtf8(zh ? kindsZh[k] : kindsEn[k]);
        for (int r = 0; r < 5; ++r) {
            QString field;
            if (k < 4)
                field = r < 4 ? QStringLiteral("%1%2").arg(QLatin1String(prefix[k])).arg(r + 1, 2, 10, QLatin1Char('0'))
                              : QLatin1String(prefix[k]) + QStringLiteral("ttl");
            else
                field = r < 4 ? QStringLiteral("t0%1").arg(r + 1) : QStringLiteral("ttl");
            QString role = QString::fromUtf8(zh ? rolesZh[r] : rolesEn[r]);
            if (k == 4 && r == 4)
                role = zh ? QStringLiteral("總計") : QStringLiteral("Total");
            // The bars in the title separate its three levels: band, workshop and role.
            GridColumn& c = grid.addColumn(field, band + QLatin1Char('|') + kind + QLatin1Char('|') + role, 56);
            c.setDisplayFormat(QStringLiteral("0.0"));
            // Totals are computed from the counts, so typing into them is blocked.
            if (k == 4 || r == 4)
                c.setReadOnly(true);
        }
    }
    // Rows come from outside these forms: no row is added or removed here.
    grid.setExistingRowsOnly();
    grid.endUpdate();
}

void afterOpen(ClientDataSet& ds, const std::function<void(Field&)>& onCountChange)
{
    for (int i = 0; i < ds.FieldCount(); ++i) {
        Field* f = ds.Fields(i);
        const QString n = f->FieldName().toLower();
        if (n != QLatin1String("seq") && n != QLatin1String("fty") && n != QLatin1String("prod"))
            f->DisplayFormat = QStringLiteral("0.0");
    }
    // The handler is tied to the 16 counts and not to the totals; otherwise the writes of
    // recalcTotals() would start it again.
    for (const QString& c : lineinfo::gsdWorkforceCountColumns())
        if (Field* f = ds.FindField(c))
            f->OnChange = onCountChange;
}

// Reads the whole row, computes the nine totals afresh and writes them back, so the result does
// not depend on which count changed. Totals the dataset lacks are skipped.
void recalcTotals(ClientDataSet& ds)
{
    const lineinfo::GsdWorkforceTotals t = lineinfo::gsdWorkforceTotals(lwfRow(ds));
    const std::pair<const char*, double> values[] = {
        {"pttl", t.pttl}, {"fttl", t.fttl}, {"attl", t.attl}, {"ettl", t.ettl},
        {"t01", t.t01}, {"t02", t.t02}, {"t03", t.t03}, {"t04", t.t04}, {"ttl", t.ttl}};
    for (const auto& v : values)
        if (Field* f = ds.FindField(QLatin1String(v.first)))
            f->setAsFloat(v.second);
}

void afterPost(ClientDataSet& ds, IQuorinService& service)
{
    // A result of 0 is taken as failure. The message is the sole reaction: the posted row stays in
    // the dataset as it is.
    if (service.UpdateTalvex(lineinfo::gsdWorkforceUpdateText(lwfRow(ds))) == 0)
        ShowMessage(QStringLiteral("Can not save!"));
}

} // namespace linewf
