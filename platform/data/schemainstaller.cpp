/*
 * Brings a database to the state its SQL scripts describe, and makes the two databases of a first
 * start. install() splits the scripts into statements, classifies each with a small word scanner
 * and runs them in stages that follow their dependencies, from tables to data; hashes in
 * merovan_schema tell whether there is anything to do. createAndInstall() calls it for each
 * database, fills a new one under a temporary name and renames it last. The recorder and progress
 * callbacks are shared by the whole process, and failures travel as DataError.
 */
#include "platform/data/schemainstaller.h"
#include "platform/data/catalog.h"
#include "platform/data/schemamigration.h"
#include "platform/data/clientdataset.h"
#include "platform/data/namemap.h"
#include "platform/data/sitesettings.h"
#include "platform/data/sqlquote.h"
#include "platform/data/data_sql.h"
#include "platform/data/proctrace.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <csignal>
#include <memory>
#include <unistd.h>

namespace schema_detail {

const QStringList& areaOrder()
{
    static const QStringList a = {QStringLiteral("platform"), QStringLiteral("app"), QStringLiteral("masterdata"),
                                  QStringLiteral("board"), QStringLiteral("transit"), QStringLiteral("achievement"),
                                  QStringLiteral("ie"), QStringLiteral("delivery"), QStringLiteral("shipping"),
                                  QStringLiteral("capacity"), QStringLiteral("analysis")};
    return a;
}

// An area outside the list gets 1000 and so comes after the listed ones; board, for example, has
// rank 3.
int areaRank(const QString& a)
{
    const int i = int(areaOrder().indexOf(a));
    return i < 0 ? 1000 : i;
}

// A script that cannot be opened stops the work with an error instead of counting as empty.
QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("Cannot read %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

// A word-level scan of a statement: words outside quotes and comments with
// their positions, and parenthesis depth at each word.
struct Word {
    QString text;   // lower-cased
    QString raw;
    // Index of the word's first character in the scanned text; callers cut the text at it.
    int pos;
    int depth;
};

// For "create table t (a int)" the words create, table and t have depth 0, a and int depth 1.
// Callers use the depth to tell a statement's own keywords from those inside a column list or an
// expression. An unclosed quote or comment runs to the end of the text.
std::vector<Word> words(const QString& s)
{
    std::vector<Word> out;
    const int n = int(s.size());
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\'')) {
            // A doubled quote belongs to the literal, so 'it''s' is passed as one. The loop stops
            // on the closing quote and the for statement steps over it.
            ++i;
            while (i < n && !(s.at(i) == QLatin1Char('\'') && !(i + 1 < n && s.at(i + 1) == QLatin1Char('\''))))
                i += (s.at(i) == QLatin1Char('\'')) ? 2 : 1;
            continue;
        }
        if (c == QLatin1Char('"')) {
            const int j = s.indexOf(QLatin1Char('"'), i + 1);
            const int e = j < 0 ? n : j;
            // A quoted name keeps its quotes and its case in both fields, so it cannot be taken
            // for a keyword, and identName() can see that it was quoted.
            out.push_back({s.mid(i, e - i + 1), s.mid(i, e - i + 1), i, depth});
            i = e;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && s.at(i + 1) == QLatin1Char('-')) {
            const int j = s.indexOf(QLatin1Char('\n'), i);
            i = j < 0 ? n : j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && s.at(i + 1) == QLatin1Char('*')) {
            const int j = s.indexOf(QStringLiteral("*/"), i + 2);
            i = j < 0 ? n : j + 1;
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++depth;
            continue;
        }
        if (c == QLatin1Char(')')) {
            --depth;
            continue;
        }
        // A digit does not start a word, so varchar(20) yields varchar alone.
        if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i + 1;
            while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_') || s.at(j) == QLatin1Char('$')))
                ++j;
            const QString w = s.mid(i, j - i);
            out.push_back({w.toLower(), w, i, depth});
            i = j - 1;
        }
    }
    return out;
}

// Gives the spelling under which Firebird's catalog knows the name: an unquoted one is folded to
// upper case, a quoted one is taken as written. The existence checks compare with this form.
QString identName(const QString& raw)
{
    if (raw.startsWith(QLatin1Char('"')))
        return raw.mid(1, raw.size() - 2);
    return raw.toUpper();
}

// install() works through these kinds in its own order, not in that of the scripts. Other is run
// only for a script not yet applied to the database, and Skip is dropped.
enum class Kind { Domain, Exception, Sequence, Table, Index, AlterTable, Function, Procedure, View, Trigger, Other, Skip };

struct Stmt {
    Kind kind = Kind::Other;
    QString text;
    QString name;         // object name (upper-cased)
    QString script;       // script key
    std::vector<Word> w;
};

// Goes by the first few words alone. In the create branch i points at the word naming the object
// type, so the name is the word after it: in "create or alter view v" i is 3 and the name word 4.
// "alter procedure" and its like count as a create, since they carry the whole definition. A
// statement not recognised stays Other and has no name.
Stmt classify(const QString& text)
{
    Stmt s;
    s.text = text;
    s.w = words(text);
    const auto& w = s.w;
    // Past the last word this gives an empty string, so the tests below need no length checks.
    auto at = [&](size_t i) { return i < w.size() ? w[i].text : QString(); };
    size_t i = 0;
    // Commands to a script tool or about transactions and connections have no place here, because
    // the caller opens the transactions itself. Other set statements are not dropped: "set
    // generator g to 5" stays Other.
    if (at(0) == QLatin1String("commit") || at(0) == QLatin1String("rollback") ||
        (at(0) == QLatin1String("set") && (at(1) == QLatin1String("sql") || at(1) == QLatin1String("names") ||
                                           at(1) == QLatin1String("autoddl") || at(1) == QLatin1String("term") ||
                                           at(1) == QLatin1String("echo") || at(1) == QLatin1String("bail"))) ||
        at(0) == QLatin1String("connect") || (at(0) == QLatin1String("create") && at(1) == QLatin1String("database"))) {
        s.kind = Kind::Skip;
        return s;
    }
    bool create = false;
    if (at(0) == QLatin1String("create") && at(1) == QLatin1String("or") && at(2) == QLatin1String("alter")) {
        create = true;
        i = 3;
    } else if (at(0) == QLatin1String("create") || at(0) == QLatin1String("recreate")) {
        create = true;
        i = 1;
    } else if (at(0) == QLatin1String("alter") && (at(1) == QLatin1String("procedure") || at(1) == QLatin1String("function") ||
                                                   at(1) == QLatin1String("trigger") || at(1) == QLatin1String("view"))) {
        create = true;
        i = 1;
    }
    if (create) {
        const QString obj = at(i);
        if (obj == QLatin1String("table")) {
            s.kind = Kind::Table;
        } else if (obj == QLatin1String("global") && at(i + 1) == QLatin1String("temporary")) {
            // Moves i from global to the word table, so that the name is again found at i + 1.
            s.kind = Kind::Table;
            i += 2;
        } else if (obj == QLatin1String("domain")) {
            s.kind = Kind::Domain;
        } else if (obj == QLatin1String("exception")) {
            s.kind = Kind::Exception;
        } else if (obj == QLatin1String("sequence") || obj == QLatin1String("generator")) {
            s.kind = Kind::Sequence;
        } else if (obj == QLatin1String("procedure")) {
            s.kind = Kind::Procedure;
        } else if (obj == QLatin1String("function")) {
            s.kind = Kind::Function;
        } else if (obj == QLatin1String("view")) {
            s.kind = Kind::View;
        } else if (obj == QLatin1String("trigger")) {
            s.kind = Kind::Trigger;
        } else {
            // Index options may stand between create and index. In "create unique descending index
            // ix" j goes from 1 to 3, and the name is word 4.
            size_t j = i;
            while (at(j) == QLatin1String("unique") || at(j) == QLatin1String("asc") || at(j) == QLatin1String("ascending") ||
                   at(j) == QLatin1String("desc") || at(j) == QLatin1String("descending"))
                ++j;
            if (at(j) == QLatin1String("index")) {
                s.kind = Kind::Index;
                i = j;
            }
        }
        if (s.kind != Kind::Other && i + 1 < w.size())
            s.name = identName(w[i + 1].raw);
        return s;
    }
    // Kept apart from create, because install() decides from the words after the table name
    // whether the change is still needed.
    if (at(0) == QLatin1String("alter") && at(1) == QLatin1String("table") && w.size() > 2) {
        s.kind = Kind::AlterTable;
        s.name = identName(w[2].raw);
    }
    return s;
}

using Catalog::columnExists;
using Catalog::exists;
using Catalog::tableExists;

// A name counts as present when either of the two catalog queries finds it. c must be in the
// catalog's spelling, as identName() gives it.
bool constraintExists(QSqlDatabase& db, const QString& c)
{
    return exists(db, data_sql::sql("constraintExists"), {c}) ||
           exists(db, data_sql::sql("indexExists"), {c});
}

// Receives each unit of statements committed (SchemaInstaller::setStatementRecorder).
std::function<void(const QStringList&)> recorder;
// Told when a stage of the installation is done (createAndInstall's progress).
std::function<void(const QString&)> stageDone;
// SchemaInstaller::setProgress; the stages install() reports of a new database.
std::function<void(int, int, const QString&)> progress;
// Must equal the number of stage() calls in install(), from "tables" to "data statements".
// createAndInstall() adds it to the total, so a stage added there alone would carry the progress
// past its end.
constexpr int kInstallStages = 7;

void stage(const QString& what)
{
    if (stageDone)
        stageDone(what);
}

// Each statement runs in its own transaction through the client library, so
// that an error raised at commit (DDL) rolls back instead of lingering.
bool tryRun(QSqlDatabase& db, const QString& sql, QString* err)
{
    if (!fbExecuteOwnTransaction(db, sql, err))
        return false;
    // Told only after success, so the recorder gets no statement that was rolled back.
    if (recorder)
        recorder({sql});
    return true;
}

// For statements that must succeed. withoutStatement() later cuts the message at the line "---
// statement:", so that wording has to be the same in both places.
void run(QSqlDatabase& db, const QString& sql, const QString& script)
{
    QString err;
    if (!tryRun(db, sql, &err))
        throw DataError(QStringLiteral("%1: %2\n--- statement:\n%3").arg(script, err, sql.left(600)));
}

// "create global temporary table …".
bool declaresTemporary(const Stmt& s)
{
    // The word is the third in "create global temporary table" and the fifth after "create or
    // alter global", so five words are enough. Looking further could meet a column of that name.
    for (size_t i = 0; i < s.w.size() && i < 5; ++i)
        if (s.w[i].text == QLatin1String("temporary"))
            return true;
    return false;
}

// Before table `t` is dropped: the procedures and functions that read it are
// declared with empty bodies, the views and other tables' triggers that read
// it dropped; stages 3 to 6 bring them back from the scripts.
void releaseDependents(QSqlDatabase& db, const Stmt& t, const std::vector<Stmt>& all)
{
    // The names are collected and the query closed before the first statement changes any of the
    // objects it lists.
    std::vector<std::pair<QString, int>> deps;
    {
        QSqlQuery q(db);
        q.prepare(data_sql::sql("dependents"));
        NoteStatementText(q.lastQuery());
        q.addBindValue(t.name);
        if (!q.exec())
            throw DataError(QStringLiteral("%1: %2").arg(t.script, q.lastError().text()));
        while (q.next())
            deps.push_back({q.value(0).toString(), q.value(1).toInt()});
    }
    for (const auto& [name, type] : deps) {
        // A routine is kept with an empty body instead of being dropped, so whatever calls it
        // stays valid. Its header comes from the scripts; a routine they do not contain is left as
        // it is, and so are dependents of other types.
        if (type == 5 || type == 15) {
            const Kind k = type == 5 ? Kind::Procedure : Kind::Function;
            for (const Stmt& s : all)
                if (s.kind == k && s.name == name)
                    run(db, SchemaInstaller::stubBody(s.text), s.script);
        } else if (type == 1) {
            run(db, QStringLiteral("drop view %1").arg(name), t.script);
        } else if (type == 2) {
            run(db, QStringLiteral("drop trigger %1").arg(name), t.script);
        }
    }
}

// Items of the parenthesised body of create table, split at top-level commas.
QStringList tableItems(const QString& text, int* openPos, int* closePos)
{
    // "(a int, b numeric(9,2), primary key (a))" gives three items: the comma in numeric(9,2) is
    // at depth 2 and does not split. Comments between items stay part of the item's text.
    QStringList items;
    const int n = int(text.size());
    int depth = 0, start = -1;
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\'')) {
            ++i;
            while (i < n && !(text.at(i) == QLatin1Char('\'') && !(i + 1 < n && text.at(i + 1) == QLatin1Char('\''))))
                i += (text.at(i) == QLatin1Char('\'')) ? 2 : 1;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && text.at(i + 1) == QLatin1Char('-')) {
            const int j = text.indexOf(QLatin1Char('\n'), i);
            i = j < 0 ? n : j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('*')) {
            const int j = text.indexOf(QStringLiteral("*/"), i + 2);
            i = j < 0 ? n : j + 1;
            continue;
        }
        if (c == QLatin1Char('(')) {
            // Only the first parenthesis at the outer level opens the body; those inside it merely
            // raise the depth.
            if (depth == 0) {
                *openPos = i;
                start = i + 1;
            }
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
            // Returning at the matching parenthesis keeps a clause that follows the body out of
            // the last item.
            if (depth == 0) {
                items << text.mid(start, i - start).trimmed();
                *closePos = i;
                return items;
            }
        } else if (c == QLatin1Char(',') && depth == 1) {
            items << text.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    // Reached when the body is not closed. closePos then keeps the caller's -1, and install()
    // reports a table it cannot read.
    return items;
}

// Works on words rather than on the start of the text, so a comment before the item does not hide
// a constraint. What is not a constraint is treated as a column.
bool isConstraintItem(const QString& item)
{
    const auto w = words(item);
    if (w.empty())
        return false;
    const QString f = w[0].text;
    return f == QLatin1String("constraint") || f == QLatin1String("primary") || f == QLatin1String("unique") ||
           f == QLatin1String("foreign") || f == QLatin1String("check");
}

// Depth starts anew with each item, so the word is found both in "foreign key (a) ..." and in
// "constraint fk foreign key (a) ...", but not inside a check expression.
bool isForeignKeyItem(const QString& item)
{
    for (const auto& w : words(item))
        if (w.depth == 0 && w.text == QLatin1String("foreign"))
            return true;
    return false;
}

// Loops because comments of both sorts may follow one another. Text that is nothing but comments
// comes back empty, which is how splitStatements() recognises it; comments further in are kept.
QString stripLeadingComments(QString s)
{
    for (;;) {
        s = s.trimmed();
        if (s.startsWith(QLatin1String("--"))) {
            const int j = s.indexOf(QLatin1Char('\n'));
            s = j < 0 ? QString() : s.mid(j + 1);
        } else if (s.startsWith(QLatin1String("/*"))) {
            const int j = s.indexOf(QLatin1String("*/"));
            s = j < 0 ? QString() : s.mid(j + 2);
        } else {
            return s;
        }
    }
}

// "create procedure" / "recreate" / "alter" -> "create or alter".
QString asCreateOrAlter(const Stmt& s)
{
    // Only the first word is replaced: "recreate view v" and "alter view v" both become "create or
    // alter view v". This way a statement works whether or not the object exists, and an existing
    // one is not dropped.
    const auto& w = s.w;
    if (w.size() >= 3 && w[0].text == QLatin1String("create") && w[1].text == QLatin1String("or") &&
        w[2].text == QLatin1String("alter"))
        return s.text;
    if (w.size() < 2)
        return s.text;
    return s.text.left(w[0].pos) + QStringLiteral("create or alter ") + s.text.mid(w[1].pos);
}

// The 64 hex digits just fill the varchar(64) hash columns of merovan_schema.
QString hashText(const QString& t)
{
    return QString::fromLatin1(QCryptographicHash::hash(t.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace schema_detail

using namespace schema_detail;

// With perArea each folder under root is an area and its .sql files are read; otherwise the files
// lie in root itself and the area is empty. Texts are loaded at once, so an unreadable file fails
// before anything is run.
QList<SchemaInstaller::Script> SchemaInstaller::scripts(const QString& root, bool perArea)
{
    QList<Script> out;
    if (perArea) {
        QDir dir(root);
        for (const QString& area : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QDir ad(dir.filePath(area));
            for (const QString& f : ad.entryList({QStringLiteral("*.sql")}, QDir::Files))
                out.append({area, f, ad.filePath(f), readText(ad.filePath(f))});
        }
    } else {
        QDir dir(root);
        for (const QString& f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files))
            out.append({QString(), f, dir.filePath(f), readText(dir.filePath(f))});
    }
    // The file name comes first and the area second: all areas' scripts of one name run together,
    // in the order of areaOrder(), before any script with a later name.
    std::sort(out.begin(), out.end(), [](const Script& a, const Script& b) {
        if (a.name != b.name)
            return a.name < b.name;
        return areaRank(a.area) < areaRank(b.area);
    });
    return out;
}

// Follows the script's own "set term" lines, which let the semicolons of a procedure body pass
// without ending the statement. Terminators are not part of the result, and a statement of nothing
// but comments is left out.
QStringList SchemaInstaller::splitStatements(const QString& text)
{
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
    const int n = int(text.size());
    auto flush = [&]() {
        const QString st = stripLeadingComments(cur);
        cur.clear();
        if (st.isEmpty())
            return;
        // "set term ^ ;" arrives as "set term ^" and makes ^ the terminator; "set term ; ^"
        // arrives as "set term ;" and puts the semicolon back. The line itself is no statement for
        // the server and is not returned.
        static const QRegularExpression setTerm(QStringLiteral("^set\\s+term\\s+(\\S+)\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto m = setTerm.match(st);
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        out << st;
    };
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // A literal or quoted name is copied whole, so a terminator inside it does not split the
        // statement. A doubled quote does not end it.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n) {
                if (text.at(j) == c) {
                    if (j + 1 < n && text.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            cur += text.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && text.at(i + 1) == QLatin1Char('-')) {
            // The comment is copied with its line break; without that break the code of the next
            // line would become part of the comment.
            int j = text.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n - 1;
            cur += text.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('*')) {
            int j = text.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n - 1 : j + 1;
            cur += text.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (text.mid(i, term.size()) == term) {
            flush();
            i += int(term.size()) - 1;
            continue;
        }
        cur += c;
    }
    // The last statement of a script may stand without a terminator.
    flush();
    return out;
}

// Keeps the header and replaces the body, so that callers can be compiled before the real body is
// in. "create procedure p (a int) returns (b int) as begin ... end" becomes "create or alter
// procedure p (a int) returns (b int)" with a body of just "suspend;". Names used only in the real
// body need not exist yet.
QString SchemaInstaller::stubBody(const QString& createStatement)
{
    Stmt s = classify(createStatement);
    const QString text = asCreateOrAlter(s);
    const auto w = words(text);
    // The header ends at the first top-level AS after the object name.
    for (size_t i = 4; i < w.size(); ++i) {
        // Depth 0 passes over an AS within parentheses, such as a cast in a parameter's default
        // value.
        if (w[i].depth == 0 && w[i].text == QLatin1String("as")) {
            const QString head = text.left(w[i].pos).trimmed();
            if (s.kind == Kind::Function)
                return head + QStringLiteral("\nas\nbegin\n  return null;\nend");
            // With outputs the stub is selectable, so views and callers compile.
            bool returns = false;
            for (size_t k = 0; k < i; ++k)
                returns = returns || (w[k].depth == 0 && w[k].text == QLatin1String("returns"));
            return head + (returns ? QStringLiteral("\nas\nbegin\n  suspend;\nend") : QStringLiteral("\nas\nbegin\nend"));
        }
    }
    // Without such an AS there is no body to replace, and the whole statement is returned as
    // create or alter.
    return text;
}

// Returns false, with no script statement run, when every hash matches the recorded one. Otherwise
// all scripts are gone through, not just the changed ones, and existing objects are passed over or
// altered. The order carries the dependencies: foreign keys need all tables, views may select from
// procedures, full bodies may read views, triggers may call routines, and data statements run with
// the triggers in place. Statements commit one by one, so a failing stage leaves earlier work done
// but records no hash, and the next call goes through everything again.
bool SchemaInstaller::install(QSqlDatabase db, const QString& root, QStringList* log)
{
    // Each area's migrations.sql is a migration list, the rest are scripts.
    QList<Script> list, migrations;
    for (const Script& sc : scripts(root))
        (sc.name == QLatin1String("migrations.sql") ? migrations : list).append(sc);
    // ":/sql" gives "sql", and so does a folder of that name on disk, so the same script has the
    // same key from either source. A key reads like "sql/app/x.sql"; changing its form would make
    // applied scripts look new and run their data statements again.
    const QString prefix = root.startsWith(QLatin1String(":/")) ? root.mid(2) : QFileInfo(root).fileName();
    auto keyOf = [&prefix](const Script& sc) { return prefix + QLatin1Char('/') + sc.area + QLatin1Char('/') + sc.name; };

    // Asked before the table is made below, since its absence is what marks a new database. The
    // migrations are told of it too.
    const bool fresh = !tableExists(db, QStringLiteral("MEROVAN_SCHEMA"));
    if (fresh)
        run(db, QStringLiteral("create table merovan_schema (script varchar(250) not null primary key, "
                               "hash varchar(64), applied timestamp, data_hash varchar(64))"),
            QStringLiteral("installer"));
    else if (!columnExists(db, QStringLiteral("MEROVAN_SCHEMA"), QStringLiteral("DATA_HASH")))
        run(db, QStringLiteral("alter table merovan_schema add data_hash varchar(64)"), QStringLiteral("installer"));
    // Script key to recorded hash, for the whole text and for the data statements alone. A key in
    // applied means the script has been through here before, whatever its text was then.
    QHash<QString, QString> applied, appliedData;
    {
        QSqlQuery q(db);
        q.exec(data_sql::sql("appliedScripts"));
        NoteStatementText(q.lastQuery());
        while (q.next()) {
            applied.insert(q.value(0).toString(), q.value(1).toString());
            appliedData.insert(q.value(0).toString(), q.value(2).toString());
        }
        q.finish();
    }
    bool changed = false;
    QHash<QString, QString> hashes;
    // A script not yet recorded has an empty hash in applied and so counts as changed. One
    // difference, in a migration list too, is enough to go through all stages.
    for (const QList<Script>* l : {&list, &migrations})
        for (const Script& sc : *l) {
            hashes.insert(keyOf(sc), hashText(sc.text));
            if (applied.value(keyOf(sc)) != hashes.value(keyOf(sc)))
                changed = true;
        }
    if (!changed)
        return false;

    // The statements of all scripts in one list, as each stage picks its kind from every script.
    // Within a kind they keep the order of scripts().
    std::vector<Stmt> all;
    for (const Script& sc : list) {
        const QString key = keyOf(sc);
        for (const QString& t : splitStatements(sc.text)) {
            // Objects are created under their database names (NameMap).
            Stmt s = classify(NameMap::apply(t));
            if (s.kind == Kind::Skip)
                continue;
            s.script = key;
            all.push_back(std::move(s));
        }
    }
    auto note = [&](const QString& m) {
        if (log)
            *log << m;
    };

    // 0. migrations (renames, type changes, drops), before missing columns are added.
    for (const Script& sc : migrations)
        SchemaMigration::run(db, keyOf(sc), SchemaMigration::parse(splitStatements(sc.text), keyOf(sc)), fresh, log);

    // The data statements of each script: those of a script applied before run
    // only once, so a change to them is worth a clear warning.
    QHash<QString, QString> dataHashes;
    {
        // Whitespace is evened out before hashing, so laying out a data statement anew does not
        // raise the warning. Scripts without data statements hash the empty text.
        QHash<QString, QStringList> dataTexts;
        for (const Stmt& s : all)
            if (s.kind == Kind::Other)
                dataTexts[s.script] << s.text.simplified();
        for (const Script& sc : list) {
            const QString key = keyOf(sc);
            dataHashes.insert(key, hashText(dataTexts.value(key).join(QLatin1Char('\n'))));
            // Empty when no data hash was recorded for the script, as in a database whose table
            // has only just got the column; there is nothing to compare then.
            const QString before = appliedData.value(key);
            if (applied.contains(key) && !before.isEmpty() && before != dataHashes.value(key)) {
                const QString w = QStringLiteral("warning: the data statements of %1 changed after it was applied to this "
                                                 "database; they are not run again (write the change as a statement of a "
                                                 "new script)").arg(key);
                note(w);
                qWarning().noquote() << w;
            }
        }
    }

    // 1. domains, exceptions, sequences, tables.
    std::vector<std::pair<QString, QString>> deferred;   // (script, alter statement)
    // One pass per kind, since a table's columns may use domains and its defaults may use
    // sequences from any script.
    for (Kind k : {Kind::Domain, Kind::Exception, Kind::Sequence, Kind::Table}) {
        for (const Stmt& s : all) {
            if (s.kind != k)
                continue;
            if (k == Kind::Domain) {
                if (!exists(db, data_sql::sql("domainExists"), {s.name}))
                    run(db, s.text, s.script);
            } else if (k == Kind::Exception) {
                // "create or alter exception" runs every time, so a changed message reaches the
                // database. A plain create would fail on an existing exception and is run only
                // when it is missing.
                if (s.w.size() > 2 && s.w[1].text == QLatin1String("or"))
                    run(db, s.text, s.script);
                else if (!exists(db, data_sql::sql("exceptionExists"), {s.name}))
                    run(db, s.text, s.script);
            } else if (k == Kind::Sequence) {
                if (!exists(db, data_sql::sql("sequenceExists"), {s.name}))
                    run(db, s.text, s.script);
            } else {
                // -1 stays in place when tableItems() finds no complete body.
                int open = -1, close = -1;
                const QStringList items = tableItems(s.text, &open, &close);
                if (open < 0 || close < 0)
                    throw DataError(QStringLiteral("%1: cannot read table %2").arg(s.script, s.name));
                // Set again below when an existing table has to be dropped and made anew.
                bool create = !tableExists(db, s.name);
                if (!create && declaresTemporary(s) && !exists(db, data_sql::sql("temporaryTable"), {s.name})) {
                    // A work table becomes a global temporary table: its rows
                    // go; what reads it is declared again by the later stages.
                    releaseDependents(db, s, all);
                    run(db, QStringLiteral("drop table %1").arg(s.name), s.script);
                    note(QStringLiteral("table %1 made global temporary").arg(s.name));
                    create = true;
                }
                if (create) {
                    // Foreign keys wait until every table exists.
                    QStringList keep;
                    for (const QString& it : items) {
                        // The item is added as it stands: "constraint fk foreign key (a)
                        // references b (id)" in table T becomes "alter table T add constraint fk
                        // foreign key (a) references b (id)" in stage 2.
                        if (isForeignKeyItem(it)) {
                            deferred.push_back({s.script, QStringLiteral("alter table %1 add %2").arg(s.name, it)});
                            continue;
                        }
                        // A column's own REFERENCES clause becomes a table foreign key.
                        const auto iw = words(it);
                        // In table T the column "dept int not null references d (id)" is kept as
                        // "dept int not null", and "alter table T add foreign key (dept)
                        // references d (id)" is deferred. Without the split, the table could be
                        // made only after d.
                        int refPos = -1;
                        if (!isConstraintItem(it))
                            for (const auto& w : iw)
                                if (w.depth == 0 && w.text == QLatin1String("references")) {
                                    refPos = w.pos;
                                    break;
                                }
                        if (refPos > 0 && !iw.empty()) {
                            keep << it.left(refPos).trimmed();
                            deferred.push_back({s.script, QStringLiteral("alter table %1 add foreign key (%2) %3")
                                                              .arg(s.name, iw[0].raw, it.mid(refPos))});
                        } else {
                            keep << it;
                        }
                    }
                    // The text before the items and from the closing parenthesis on is taken over
                    // unchanged, so a clause after the body is kept.
                    const QString text = s.text.left(open + 1) + QStringLiteral("\n  ") +
                                         keep.join(QStringLiteral(",\n  ")) + QStringLiteral("\n") + s.text.mid(close);
                    run(db, text, s.script);
                    note(QStringLiteral("table %1 created").arg(s.name));
                } else {
                    for (const QString& it : items) {
                        // For an existing table a constraint is added only if it has a name that
                        // the catalog does not know. One without a name cannot be looked up and is
                        // passed over.
                        if (isConstraintItem(it)) {
                            const auto iw = words(it);
                            if (iw.size() > 1 && iw[0].text == QLatin1String("constraint") &&
                                !constraintExists(db, identName(iw[1].raw)))
                                deferred.push_back({s.script, QStringLiteral("alter table %1 add %2").arg(s.name, it)});
                            continue;
                        }
                        const auto iw = words(it);
                        // An existing column is left as it is, even if the script now gives it
                        // another type; such changes are the work of migrations.
                        if (iw.empty() || columnExists(db, s.name, identName(iw[0].raw)))
                            continue;
                        // The second attempt follows any error of the first: "qty int not null" is
                        // tried again as "qty int". If that fails too, run() throws with the error
                        // of the second attempt.
                        QString err;
                        if (!tryRun(db, QStringLiteral("alter table %1 add %2").arg(s.name, it), &err)) {
                            // A NOT NULL column cannot be added to filled rows without a default.
                            QString relaxed = it;
                            relaxed.replace(QRegularExpression(QStringLiteral("\\bnot\\s+null\\b"),
                                                               QRegularExpression::CaseInsensitiveOption),
                                            QString());
                            run(db, QStringLiteral("alter table %1 add %2").arg(s.name, relaxed), s.script);
                        }
                        note(QStringLiteral("column %1.%2 added").arg(s.name, identName(iw[0].raw)));
                    }
                }
            }
        }
    }

    stage(QStringLiteral("tables"));

    // 2. constraints and indexes.
    for (const auto& [script, text] : deferred) {
        // Every table exists by now, so tables that refer to each other in a circle are no problem
        // either.
        QString err;
        if (!tryRun(db, text, &err))
            throw DataError(QStringLiteral("%1: %2\n--- statement:\n%3").arg(script, err, text));
    }
    // These come after the deferred constraints and in script order, so an alter statement can
    // build on an index declared before it.
    for (const Stmt& s : all) {
        if (s.kind == Kind::Index) {
            if (!exists(db, data_sql::sql("indexExists"), {s.name}))
                run(db, s.text, s.script);
        } else if (s.kind == Kind::AlterTable) {
            const auto& w = s.w;
            // In "alter table t add constraint c ..." word 3 is add, word 4 tells what is added
            // and word 5 is the constraint's name. For a column, word 4 is the name itself.
            if (w.size() > 4 && w[3].text == QLatin1String("add")) {
                if (w[4].text == QLatin1String("constraint")) {
                    if (w.size() > 5 && constraintExists(db, identName(w[5].raw)))
                        continue;
                    run(db, s.text, s.script);
                } else if (w[4].text == QLatin1String("primary") || w[4].text == QLatin1String("unique") ||
                           w[4].text == QLatin1String("foreign") || w[4].text == QLatin1String("check")) {
                    // A key or check without a name cannot be looked up, so it is tried; an error
                    // counts only if the script is new to this database.
                    QString err;
                    if (!tryRun(db, s.text, &err) && !applied.contains(s.script))
                        throw DataError(QStringLiteral("%1: %2\n--- statement:\n%3").arg(s.script, err, s.text));
                } else if (!columnExists(db, s.name, identName(w[4].raw))) {
                    run(db, s.text, s.script);
                }
            } else if (!applied.contains(s.script)) {
                // Drops and changes of columns cannot be tested for having been done, so they run
                // only with a script that was not applied before.
                run(db, s.text, s.script);
            }
        }
    }

    stage(QStringLiteral("constraints and indexes"));

    // 3. functions and procedures declared.
    for (const Stmt& s : all)
        if (s.kind == Kind::Function)
            run(db, stubBody(s.text), s.script);
    // Routines may call each other in any direction, so all headers are declared before the first
    // full body goes in at stage 5. In a database being updated the existing routines have empty
    // bodies from here until then.
    for (const Stmt& s : all)
        if (s.kind == Kind::Procedure)
            run(db, stubBody(s.text), s.script);

    stage(QStringLiteral("procedures declared"));

    // 4. views, in as many rounds as their dependencies need.
    {
        // A view that reads another one fails as long as that one is missing and simply waits for
        // the next round. With a reading b and b reading c, listed in that order, round one makes
        // c, round two b and round three a.
        std::vector<const Stmt*> pending;
        for (const Stmt& s : all)
            if (s.kind == Kind::View)
                pending.push_back(&s);
        while (!pending.empty()) {
            std::vector<const Stmt*> next;
            QString lastErr;
            for (const Stmt* s : pending)
                if (!tryRun(db, asCreateOrAlter(*s), &lastErr))
                    next.push_back(s);
            // A round that made no view would repeat for ever, so the remaining ones have a real
            // error. This check is what ends the loop.
            if (next.size() == pending.size())
                throw DataError(QStringLiteral("%1: %2\n--- statement:\n%3")
                                    .arg(next.front()->script, lastErr, next.front()->text.left(600)));
            pending.swap(next);
        }
    }

    stage(QStringLiteral("views"));

    // 5. full bodies.
    for (Kind k : {Kind::Function, Kind::Procedure})
        for (const Stmt& s : all)
            if (s.kind == k)
                run(db, asCreateOrAlter(s), s.script);

    stage(QStringLiteral("procedures"));

    // 6. triggers.
    for (const Stmt& s : all)
        if (s.kind == Kind::Trigger)
            run(db, asCreateOrAlter(s), s.script);

    stage(QStringLiteral("triggers"));

    // 7. other statements of scripts applied for the first time.
    for (const Stmt& s : all)
        if (s.kind == Kind::Other && !applied.contains(s.script))
            run(db, s.text, s.script);

    stage(QStringLiteral("data statements"));

    // Record the applied scripts.
    for (auto it = hashes.constBegin(); it != hashes.constEnd(); ++it) {
        // Reached only when all stages went through. The migration lists are recorded as well;
        // they have no entry in dataHashes and so get a null data hash.
        QSqlQuery q(db);
        q.prepare(data_sql::sql("scriptApplied"));
        NoteStatementText(q.lastQuery());
        q.addBindValue(it.key());
        q.addBindValue(it.value());
        q.addBindValue(dataHashes.value(it.key()));
        if (!q.exec())
            throw DataError(q.lastError().text());
    }
    note(QStringLiteral("%1 scripts applied").arg(hashes.size()));
    return true;
}

// Reads the .sql files directly in root, in order of name. Nothing here records what was loaded,
// so a second call would run the scripts again; createAndInstall() calls it only for a database it
// has just made. afterScript gets 0 after the first script, 1 after the second.
void SchemaInstaller::loadData(QSqlDatabase db, const QString& root, const std::function<void(int)>& afterScript)
{
    int n = 0;
    for (const Script& sc : scripts(root, false)) {
        // A data script is one transaction: in whole or not at all.
        QStringList statements;
        for (const QString& t : splitStatements(sc.text))
            if (classify(t).kind != Kind::Skip)
                statements << t;
        QString err;
        // Index of the failing statement in the list. If it stays -1, value() below gives an empty
        // text instead of reading outside the list.
        int failed = -1;
        if (!fbExecuteInOneTransaction(db, statements, &err, &failed))
            throw DataError(QStringLiteral("%1/%2: %3\n--- statement:\n%4")
                                .arg(root, sc.name, err, statements.value(failed).left(600)));
        if (recorder)
            recorder(statements);
        stage(QStringLiteral("demo data ") + sc.name);
        if (afterScript)
            afterScript(n++);
    }
}

// One fingerprint over the schema and demo scripts built into the program. Paths are hashed with
// the contents, so renaming a file changes the result as well.
QString SchemaInstaller::embeddedHash()
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    QStringList files;
    for (const QString& root : {QStringLiteral(":/sql"), QStringLiteral(":/maker"), QStringLiteral(":/demo")}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    // The directory iterator promises no order, and the hash depends on it.
    files.sort();
    for (const QString& f : files) {
        QFile file(f);
        if (file.open(QIODevice::ReadOnly)) {
            h.addData(f.toUtf8());
            h.addData(file.readAll());
        }
    }
    return QString::fromLatin1(h.result().toHex());
}

namespace schema_detail {

// Marks share the script column with the script keys. They start with # while a key has the form
// prefix/area/name, so the two do not meet.
const QString kCompleteMark = QStringLiteral("#complete");
// Written with the complete mark of a new demo database, removed once the
// start has imported the demo projects and written the sample ERP.
const QString kDemoImportMark = QStringLiteral("#demo-import");

// MEROVAN_FIRST_START_STOP=N kills the process right after step N of making
// new databases (tests of an interrupted first start): 1-4 the scheduling
// database (file made, schema in, first data script in, all data and the
// mark in), 5-8 the same for the maker database, 9 the scheduling database
// under its own name, 10 the demo projects imported, 11 the sample ERP written
// (the demo import's mark still in place).
void stepDone(int step)
{
    // Read once per process. Unset, it is 0, and as steps count from 1 nothing is killed. SIGKILL
    // runs no destructors and no cleanup, so the files stay just as a crash would leave them.
    static const int stopAt = qEnvironmentVariableIntValue("MEROVAN_FIRST_START_STOP");
    if (stopAt == step)
        ::kill(::getpid(), SIGKILL);
}

// The table is looked for first, because the select would fail in a database that does not have
// it.
bool hasCompleteMark(QSqlDatabase& db)
{
    return tableExists(db, QStringLiteral("MEROVAN_SCHEMA")) &&
           exists(db, QStringLiteral("select 1 from merovan_schema where script = ?"), {kCompleteMark});
}

// Matching on the script column makes a second write of the same mark update its row instead of
// breaking the primary key.
void writeMark(QSqlDatabase& db, const QString& mark)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("update or insert into merovan_schema (script, hash, applied) values (?, null, current_timestamp) matching (script)"));
    q.addBindValue(mark);
    if (!q.exec())
        throw DataError(q.lastError().text());
}

// The first line of an installer error: the script and the engine's words,
// without the statement (that goes to the log).
QString withoutStatement(const QString& error)
{
    // The marker must read as run() and the other throwing places write it. The full text is
    // logged only when there is a statement to cut off.
    const int cut = error.indexOf(QStringLiteral("\n--- statement:"));
    if (cut < 0)
        return error;
    qWarning("%s", qPrintable(error));
    return error.left(cut);
}

} // namespace schema_detail

bool SchemaInstaller::isComplete(QSqlDatabase db)
{
    return hasCompleteMark(db);
}

bool SchemaInstaller::demoImportPending(QSqlDatabase db)
{
    return tableExists(db, QStringLiteral("MEROVAN_SCHEMA")) &&
           exists(db, QStringLiteral("select 1 from merovan_schema where script = ?"), {kDemoImportMark});
}

// Without the mark the delete touches no row and is no error, so calling it again does no harm.
void SchemaInstaller::finishDemoImport(QSqlDatabase db)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("delete from merovan_schema where script = ?"));
    q.addBindValue(kDemoImportMark);
    if (!q.exec())
        throw DataError(q.lastError().text());
}

// Lets the start report the steps that come after createAndInstall(), numbers 10 and 11 in the
// list above.
void SchemaInstaller::firstStartStep(int step)
{
    stepDone(step);
}

// Used by createAndInstall() for databases it makes; an empty function turns the reports off. Set
// it before that call, since it is tested there.
void SchemaInstaller::setProgress(std::function<void(int, int, const QString&)> f)
{
    progress = std::move(f);
}

// The recorder gets single statements from install() and whole data scripts from loadData(), each
// after its commit. An empty function ends the recording.
void SchemaInstaller::setStatementRecorder(std::function<void(const QStringList&)> f)
{
    recorder = std::move(f);
}

// Makes the databases that are missing and brings existing ones up to date by the same install().
// New files are filled as .part and renamed only after both parts of the loop went through, so an
// error in the second leaves the first without its final name. Returns the names of databases that
// an earlier, interrupted run had left half made.
QStringList SchemaInstaller::createAndInstall(const DbConfig& scheduling, const DbConfig& maker, bool loadDemo,
                                              bool markDemoImport, bool forcedWrites)
{
    // One database to work on: its schema and demo folders, the name of its connection, and the
    // offset of its step numbers.
    struct Part {
        DbConfig cfg;
        QString root, demo, conn;
        int step;
    };
    // The offsets 0 and 4 give steps 1 to 4 for the first database and 5 to 8 for the second. The
    // offset 0 also marks the scheduling database, where the demo import mark is written.
    const Part parts[] = {{scheduling, QStringLiteral(":/sql"), QStringLiteral(":/demo"), QStringLiteral("merovan_install_s"), 0},
                          {maker, QStringLiteral(":/maker"), QStringLiteral(":/demo/maker"), QStringLiteral("merovan_install_m"), 4}};
    QStringList remade;
    QList<std::pair<QString, QString>> renames;
    // Progress over the new databases: the installation's stages, then each demo script.
    int steps = 0, done = 0;
    // Counts with the same test the main loop uses, before any file is made. With three demo
    // scripts a new database adds 7 + 3 = 10 steps; an existing one adds none, as it reports no
    // progress.
    for (const Part& p : parts)
        if (p.cfg.embedded() && !QFileInfo::exists(p.cfg.database))
            steps += kInstallStages + (loadDemo ? int(scripts(p.demo, false).size()) : 0);
    for (const Part& p : parts) {
        DbConfig cfg = p.cfg;
        const QString name = QFileInfo(p.cfg.database).fileName();
        bool fresh = false;
        if (cfg.embedded() && !QFileInfo::exists(cfg.database)) {
            // A new database is made under a temporary name and takes its own
            // name only when schema, data and the complete mark are in: a start
            // that dies on the way never leaves a database that looks finished.
            const QString part = cfg.database + QStringLiteral(".part");
            // A leftover .part is of unknown state, so it is deleted and begun again rather than
            // completed.
            if (QFileInfo::exists(part)) {
                remade << name;
                if (!QFile::remove(part))
                    throw DataError(QStringLiteral("%1 was left incomplete by an earlier start and cannot be removed")
                                        .arg(QFileInfo(part).fileName()));
            }
            cfg.database = part;
            QString err;
            // A fault of the lock folder is reported in place of the engine's error when one is
            // found.
            if (!fbCreateDatabase(cfg, &err)) {
                const QString lockFault = fbLockFolderFault();
                if (!lockFault.isEmpty())
                    throw DataError(lockFault);
                throw DataError(QStringLiteral("%1 cannot be created in %2: %3")
                                    .arg(name, QDir::toNativeSeparators(QFileInfo(part).absolutePath()), err));
            }
            // Filled without a disk flush per statement: a start that dies
            // on the way leaves only the .part, which the next start makes again.
            if (!fbSetForcedWrites(cfg, false, &err))
                throw DataError(QStringLiteral("%1 cannot be made: %2").arg(name, err));
            // From here on the file belongs to this run, and the catch block below may delete it.
            // An error before this point leaves the .part for the next start to remove.
            fresh = true;
            stepDone(p.step + 1);
        }
        try {
            {
                // The inner block ends the life of db before removeDatabase() is called; Qt wants
                // no QSqlDatabase object left on a connection that is removed.
                QSqlDatabase db;
                try {
                    db = Databases::openExtra(cfg, p.conn);
                } catch (const DataError& e) {
                    const QString fault = fbDatabaseFault(cfg);
                    throw DataError(fault.isEmpty() ? e.text : fault);
                }
                try {
                    // The callback holds references to locals of this function, so it has to be
                    // cleared on the way out, whether the work succeeds or throws.
                    if (fresh && progress)
                        stageDone = [&](const QString& what) {
                            progress(++done, steps, QStringLiteral("%1, %2").arg(name, what));
                        };
                    install(db, p.root);
                    if (fresh) {
                        stepDone(p.step + 2);
                        // Demo data goes only into a database made in this run. Script 0 is the
                        // first one, after which step 3 or 7 is reported.
                        if (loadDemo)
                            loadData(db, p.demo, [&](int script) {
                                if (script == 0)
                                    stepDone(p.step + 3);
                            });
                    }
                    // The start completes the demo import that this mark names.
                    if (fresh && loadDemo && markDemoImport && p.step == 0)
                        writeMark(db, kDemoImportMark);
                    // Cleared as soon as the last stage of this database is reported, before the
                    // final mark is written.
                    stageDone = nullptr;
                    // Databases made before the mark existed get it once they are up to date.
                    if (!hasCompleteMark(db))
                        writeMark(db, kCompleteMark);
                } catch (const DataError& e) {
                    throw DataError(QStringLiteral("%1 could not be %2: %3")
                                        .arg(name, fresh ? QStringLiteral("made") : QStringLiteral("brought up to date"),
                                             withoutStatement(e.text)));
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(p.conn);
        } catch (...) {
            // Clears the callback and the connection after any exception. By now the inner block
            // has been left and db is gone, so the connection can be removed and the file deleted.
            stageDone = nullptr;
            QSqlDatabase::removeDatabase(p.conn);
            // A half-made new database goes, so that the next start begins again.
            if (fresh)
                QFile::remove(cfg.database);
            throw;
        }
        if (fresh) {
            // Forced writes were off while the file was filled. They are turned back on before the
            // file gets its final name, so that a finished database does not go without them when
            // the caller asked for them.
            QString err;
            if (forcedWrites && !fbSetForcedWrites(cfg, true, &err)) {
                QFile::remove(cfg.database);
                throw DataError(QStringLiteral("%1 could not be made: %2").arg(name, err));
            }
            stepDone(p.step + 4);
            renames.append({cfg.database, p.cfg.database});
        }
    }
    // The scheduling database is renamed first. Stopped between the two, the next start finds it
    // in place, brings it up to date and makes only the maker database again. QFile::rename() does
    // not replace an existing file, so a database that has appeared meanwhile is kept and an error
    // raised.
    for (const auto& [from, to] : renames) {
        if (!QFile::rename(from, to))
            throw DataError(QStringLiteral("%1 cannot be given its name %2").arg(from, QFileInfo(to).fileName()));
        stepDone(9);
    }
    return remade;
}

// Call for the program's start: finds the configured databases, decides about demo data and leaves
// the work to createAndInstall(). The result names the databases that had to be made again.
QStringList SchemaInstaller::ensureDatabases()
{
    const DbConfig s = Databases::schedulingConfig();
    const DbConfig m = Databases::makerConfig();
    if (!s.embedded())
        return {};   // a shared server is set up by its administrator
    const bool demo = SiteSettings::instance().value(QStringLiteral("database/load_demo"), true).toBool();
    // Two programs starting at once: the second waits until the first has made them.
    std::unique_ptr<QLockFile> lock;
    // The lock is taken only when a file is missing, so an ordinary start does not wait here. It
    // is released when lock goes out of scope, after createAndInstall() has renamed the files.
    if (!QFileInfo::exists(s.database) || !QFileInfo::exists(m.database)) {
        lock = std::make_unique<QLockFile>(s.database + QStringLiteral(".lock"));
        // Zero turns off the age limit. By default QLockFile regards a lock older than 30 seconds
        // as stale, and filling the databases may take longer than that.
        lock->setStaleLockTime(0);
        lock->lock();
    }
    // The files are looked for again inside, so a program that had to wait for the lock finds them
    // made and only checks that they are up to date.
    return createAndInstall(s, m, demo, true);
}
