/*
 * Replaces object names over 31 characters with the shorter ones listed here, for a single name or
 * throughout a statement. Both ways look names up in one hash, built from the table on first use
 * and only read afterwards. A long name the table lacks comes through unchanged, without an error.
 */
#include "platform/data/namemap.h"

#include <QHash>

namespace {

// A long name takes effect only above 31 characters, because both look-ups let shorter names
// through before they reach the table. Its case does not matter; the short name is inserted as
// written here.
constexpr NameMap::Entry kEntries[] = {
    {"SP_GENTEMPPRJBD_RPT_3_1_SUMMARY_1", "SP_GENTEMPPRJBD_RPT_3_1_SUM_1"},
    {"SP_GENTEMPPRJBD_RPT_3_1_SUMMARY_2", "SP_GENTEMPPRJBD_RPT_3_1_SUM_2"},
    {"SP_GENTEMPPRJBD_RPT_STYLE_1_SPE_GSD", "SP_GENTEMPPRJBD_RPT_STY1_SPEGSD"},
    {"SP_GENTEMPPRJBD_RPT_STYLE_BYCUST", "SP_GENTEMPPRJBD_RPT_STY_BYCUST"},
    {"SP_GENTEMPPRJBD_RPT_STYLE_SPE_GSD", "SP_GENTEMPPRJBD_RPT_STY_SPE_GSD"},
    {"SP_GENTEMPPRJBD_RPT_STYLE_SUMMARY", "SP_GENTEMPPRJBD_RPT_STY_SUMMARY"},
    {"sp_cap_updftyelementttl_period_new", "sp_cap_updftyelemttl_period_new"},
    {"sp_cap_updftyelementttl_period_new_actual", "sp_cap_updftyelemttl_prd_newact"},
    {"sp_kesto_genlogistic_cost_all_new", "sp_kesto_genlogist_cost_all_new"},
    {"sp_kesto_genlogistic_cost_region", "sp_kesto_genlogist_cost_region"},
    {"sp_kesto_genlogistic_cost_region1", "sp_kesto_genlogist_cost_region1"},
    {"sp_preshpadvice_export_cmb_perct", "sp_preshpadvice_export_cmb_pct"},
    {"sp_sewingplanningcontrolsheet4_tt", "sp_sewingplancontrolsheet4_tt"},
    {"tbl_cap_ftyelements_worksheet_new", "tbl_cap_ftyelements_wksheet_new"},
};

const QHash<QString, QString>& byLongName()
{
    static const QHash<QString, QString> h = [] {
        QHash<QString, QString> m;
        for (const auto& e : kEntries)
            m.insert(QString::fromLatin1(e.longName).toLower(), QString::fromLatin1(e.shortName));
        return m;
    }();
    return h;
}

bool identStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool identPart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

} // namespace

std::span<const NameMap::Entry> NameMap::entries()
{
    return kEntries;
}

QString NameMap::shortName(const QString& name)
{
    if (name.size() <= MaxLength)
        return name;
    return byLongName().value(name.toLower(), name);
}

// One pass, where copied marks the end of the source text already in out. In "select * from
// sp_kesto_genlogistic_cost_region1(1)" the name spans 14 to 47: the first 14 characters, the
// short name and then the rest from 47 are appended.
QString NameMap::apply(const QString& sql)
{
    const int n = int(sql.size());
    if (n <= MaxLength)
        return sql;
    QString out;
    int copied = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'')) {
            // Quoted text stays as it is ('' is an embedded quote).
            ++i;
            while (i < n && sql.at(i) != QLatin1Char('\''))
                ++i;
            continue;
        }
        // A letter straight after a digit or $ continues a token, so no name starts there.
        if (!identStart(c) || (i > 0 && identPart(sql.at(i - 1))))
            continue;
        int j = i + 1;
        while (j < n && identPart(sql.at(j)))
            ++j;
        // The whole identifier is looked up, so the entry ending in region cannot match inside a
        // name ending in region1.
        if (j - i > MaxLength) {
            const auto it = byLongName().constFind(sql.mid(i, j - i).toLower());
            if (it != byLongName().constEnd()) {
                out += QStringView(sql).mid(copied, i - copied);
                out += it.value();
                copied = j;
            }
        }
        i = j - 1;
    }
    // Any replacement leaves copied above zero, so zero means the text is unchanged.
    if (copied == 0)
        return sql;
    out += QStringView(sql).mid(copied);
    return out;
}
