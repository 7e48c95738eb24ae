/*
 * Keeps two lists, the write descriptions the forms register and the tables that are merely
 * declared, and checks SQL texts against them. Adding goes through put() or declare(), which
 * overwrite an equal entry in place and record the area set last by setArea(), so setArea() has to
 * run before the registrations it covers. WriteTargets() pulls the written tables out of a text
 * and UncoveredWriteTargets() takes away those found in the lists. Both sides pass names through
 * bareTable(), so prefixes, brackets and letter case do not matter.
 */
#include "platform/data/writeregistry.h"

#include "platform/data/writedescription.h"

#include <QRegularExpression>
#include <QSet>

namespace {
std::vector<WriteEntry>& registry()
{
    // Built on the first call, so a registration made during static initialisation finds the list
    // ready whatever the order of the source files.
    static std::vector<WriteEntry> all;
    return all;
}

std::vector<DeclaredTable>& declared()
{
    static std::vector<DeclaredTable> all;
    return all;
}

QString& currentArea()
{
    static QString area;
    return area;
}

// "quorindb..tbl_x", "[Sys.Authority].dbo.[T]", "\"TBL_X\"" -> "tbl_x".
QString bareTable(QString name)
{
    name = name.trimmed();
    QString out;
    bool bracket = false, quote = false;
    // Each opening bracket, opening quote and free dot drops what was gathered, so the last part
    // of the name wins; a dot inside brackets or quotes belongs to the name.
    for (const QChar c : name) {
        if (c == QLatin1Char('[') && !quote) {
            bracket = true;
            out.clear();
            continue;
        }
        if (c == QLatin1Char(']') && bracket) {
            bracket = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            if (!quote)
                out.clear();
            quote = !quote;
            continue;
        }
        if (c == QLatin1Char('.') && !bracket && !quote) {
            out.clear();
            continue;
        }
        out += c;
    }
    return out.toLower();
}

void declare(const QString& table, const QString& why, SqlText::Db db)
{
    const QString t = bareTable(table);
    // A second declaration for the same table and database replaces reason and area but keeps its
    // place; the same name in the other database is a separate entry.
    for (DeclaredTable& d : declared())
        if (d.table == t && d.db == db) {
            d.why = why;
            d.area = currentArea();
            return;
        }
    declared().push_back({t, why, db, currentArea()});
}
} // namespace

namespace WriteRegistry {

namespace {
void put(WriteEntry e)
{
    for (WriteEntry& old : registry())
        if (old.name == e.name) {
            old = std::move(e);
            return;
        }
    registry().push_back(std::move(e));
}
} // namespace

void add(const QString& name, std::function<const WriteDescription&()> write, const QStringList& notInserted,
         const QStringList& notUpdated, bool updateAsText, const QVariantMap& seed)
{
    put({name, std::move(write), notInserted, notUpdated, updateAsText, seed, false, currentArea()});
}

void addUpdating(const QString& name, const WriteDescription& (*write)(), const QStringList& others,
                 const QVariantMap& seed)
{
    // write() is called here, at registration, so the description must be buildable by then. With
    // others {x} and an update of qty, notInserted becomes {x, qty}; a list holding "*" is taken
    // as it is.
    const QStringList notInserted = others.contains(QStringLiteral("*")) ? others : others + write().updateColumns();
    put({name, write, notInserted, others, false, seed, false, currentArea()});
}

void addLog(const QString& name, std::function<const WriteDescription&()> write)
{
    put({name, std::move(write), {QStringLiteral("*")}, {QStringLiteral("*")}, false, {}, true, currentArea()});
}

const std::vector<WriteEntry>& entries() { return registry(); }

void declareWorkTable(const QString& table, const QString& why) { declare(table, why, SqlText::Db::Scheduling); }

void declareMakerTable(const QString& table, const QString& why) { declare(table, why, SqlText::Db::Maker); }

const std::vector<DeclaredTable>& declaredTables() { return declared(); }

void setArea(const QString& area) { currentArea() = area; }

} // namespace WriteRegistry

QStringList WriteTargets(const QString& sql)
{
    // Comments out; a quoted name or a bracketed one is one name.
    static const QRegularExpression comments(QStringLiteral(R"(/\*.*?\*/|--[^\n]*)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression target(
        QStringLiteral(R"(\b(?:update\s+or\s+insert\s+into|insert\s+into|merge\s+into)\s+((?:\[[^\]]*\]|"[^"]*"|[\w$.])+))"
                       R"(|\bupdate\s+((?:\[[^\]]*\]|"[^"]*"|[\w$.])+)\s+set\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = sql;
    text.replace(comments, QStringLiteral(" "));
    QStringList out;
    for (auto it = target.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // One group is filled per match: the first for the insert and merge forms, the second for
        // update ... set.
        const QString t = bareTable(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
        if (!t.isEmpty() && !out.contains(t))
            out << t;
    }
    return out;
}

QStringList UncoveredWriteTargets(const QString& sql, SqlText::Db db)
{
    QSet<QString> covered;
    for (const DeclaredTable& d : WriteRegistry::declaredTables())
        if (d.db == db)
            covered.insert(d.table);
    // Descriptions cover scheduling texts only; a maker text needs a declaration even when a
    // described table has the same name.
    if (db == SqlText::Db::Scheduling)
        for (const WriteEntry& e : WriteRegistry::entries())
            covered.insert(bareTable(e.write().table()));
    QStringList out;
    for (const QString& t : WriteTargets(sql))
        if (!covered.contains(t))
            out << t;
    return out;
}
