/*
 * Turns one T-SQL statement into Firebird SQL by a fixed series of pattern replacements. String
 * literals are first swapped for numbered markers, the rewrites run on what remains, and the
 * literals go back in at the end. The order of the rewrites matters: long name prefixes go before
 * short ones, and brackets are resolved after both. Calls whose arguments must be rearranged go
 * through a helper that follows parentheses. Finished translations are kept per thread in a
 * bounded cache, and a separate function builds four-part table names of the kind the rewrite
 * strips.
 */
#include "platform/data/tsqlrewrite.h"

#include "platform/data/sitesettings.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <functional>

namespace tsql_detail {

// String literals are taken out (\x01<n>\x01) so that the rewrite touches code only.
QString mask(const QString& s, QStringList* lits)
{
    QString out;
    const int n = int(s.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        // The N of N'...' belongs to the literal unless a letter, digit or underscore stands
        // before it, so a name ending in n is not cut. The stored text starts at the quote, which
        // drops the N.
        const bool national = (c == QLatin1Char('N') || c == QLatin1Char('n')) && i + 1 < n &&
                              s.at(i + 1) == QLatin1Char('\'') &&
                              (i == 0 || !(s.at(i - 1).isLetterOrNumber() || s.at(i - 1) == QLatin1Char('_')));
        if (c == QLatin1Char('\'') || national) {
            const int start = national ? i + 1 : i;
            int j = start + 1;
            while (j < n) {
                if (s.at(j) == QLatin1Char('\'')) {
                    // A doubled quote is an escaped quote, so the scan steps over both: 'it''s' is
                    // kept as one literal.
                    if (j + 1 < n && s.at(j + 1) == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Without a closing quote j ends at n, and mid() then takes the rest of the text as
            // the literal. The marker number is the index in lits, starting at 0.
            lits->append(s.mid(start, j - start + 1));
            out += QChar(1) + QString::number(lits->size() - 1) + QChar(1);
            i = j;
            continue;
        }
        out += c;
    }
    return out;
}

QString unmask(QString s, const QStringList& lits)
{
    static const QRegularExpression re(QStringLiteral("\\x01(\\d+)\\x01"));
    QString out;
    int last = 0;
    auto it = re.globalMatch(s);
    while (it.hasNext()) {
        const auto m = it.next();
        out += s.mid(last, m.capturedStart() - last);
        out += lits.value(m.captured(1).toInt());
        last = int(m.capturedEnd());
    }
    out += s.mid(last);
    return out;
}

// Index of the parenthesis closing the one at open, or -1.
int closing(const QString& s, int open)
{
    // s.at(open) must be the opening parenthesis itself: it raises depth to 1, and the match is
    // where depth returns to 0. The text must be masked, or parentheses inside literals would be
    // counted.
    int depth = 0;
    for (int i = open; i < s.size(); ++i) {
        if (s.at(i) == QLatin1Char('('))
            ++depth;
        else if (s.at(i) == QLatin1Char(')') && --depth == 0)
            return i;
    }
    return -1;
}

// Splits at top-level commas.
QStringList args(const QString& s)
{
    QStringList out;
    int depth = 0, start = 0;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            out << s.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    // The last part is added even when empty, so an empty argument text gives one empty entry. In
    // "a, f(b, c)" the second comma stands at depth 1, and the result is a and f(b, c).
    out << s.mid(start).trimmed();
    return out;
}

QString datepartUnit(const QString& u, int* offset)
{
    const QString x = u.trimmed().toLower();
    *offset = 0;
    if (x == QLatin1String("year") || x == QLatin1String("yy") || x == QLatin1String("yyyy"))
        return QStringLiteral("year");
    if (x == QLatin1String("month") || x == QLatin1String("mm") || x == QLatin1String("m"))
        return QStringLiteral("month");
    if (x == QLatin1String("day") || x == QLatin1String("dd") || x == QLatin1String("d"))
        return QStringLiteral("day");
    if (x == QLatin1String("week") || x == QLatin1String("wk") || x == QLatin1String("ww") || x == QLatin1String("isowk") ||
        x == QLatin1String("iso_week"))
        return QStringLiteral("week");
    if (x == QLatin1String("hour") || x == QLatin1String("hh"))
        return QStringLiteral("hour");
    if (x == QLatin1String("minute") || x == QLatin1String("mi") || x == QLatin1String("n"))
        return QStringLiteral("minute");
    if (x == QLatin1String("second") || x == QLatin1String("ss") || x == QLatin1String("s"))
        return QStringLiteral("second");
    if (x == QLatin1String("weekday") || x == QLatin1String("dw")) {
        *offset = 1;   // SQL Server counts Sunday as 1
        return QStringLiteral("weekday");
    }
    // Firebird's yearday starts at 0 for 1 January, while T-SQL counts that day as 1.
    if (x == QLatin1String("dayofyear") || x == QLatin1String("dy") || x == QLatin1String("y")) {
        *offset = 1;
        return QStringLiteral("yearday");
    }
    return x;
}

// Rewrites fn( ... ) calls by a callback on the argument list.
QString rewriteCalls(QString s, const QString& fn, const std::function<QString(const QStringList&)>& make)
{
    const QRegularExpression re(QStringLiteral("\\b%1\\s*\\(").arg(fn), QRegularExpression::CaseInsensitiveOption);
    int from = 0;
    for (;;) {
        const auto m = re.match(s, from);
        if (!m.hasMatch())
            return s;
        const int open = int(m.capturedEnd()) - 1;
        const int close = closing(s, open);
        if (close < 0)
            return s;
        const QString repl = make(args(s.mid(open + 1, close - open - 1)));
        s = s.left(m.capturedStart()) + repl + s.mid(close + 1);
        // The search resumes one character into the replacement, not after it. That finds calls
        // nested in the arguments, yet cannot match the same call again when the replacement
        // begins with the same name, as substring(x from 1 for 2) does.
        from = int(m.capturedStart()) + 1;
    }
}

bool hasTopLevelFrom(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("\\bfrom\\b"), QRegularExpression::CaseInsensitiveOption);
    auto it = re.globalMatch(s);
    while (it.hasNext()) {
        const auto m = it.next();
        // In "select extract(year from d)" the from stands at depth 1 and does not count; neither
        // does one in a parenthesised subquery.
        int depth = 0;
        for (int i = 0; i < m.capturedStart(); ++i) {
            if (s.at(i) == QLatin1Char('('))
                ++depth;
            else if (s.at(i) == QLatin1Char(')'))
                --depth;
        }
        if (depth == 0)
            return true;
    }
    return false;
}

} // namespace tsql_detail

namespace {
QString tsqlTranslateText(const QString& tsql)
{
    using namespace tsql_detail;
    QStringList lits;
    QString s = mask(tsql, &lits);
    const auto CI = QRegularExpression::CaseInsensitiveOption;

    // Four-part names of a linked server: [srv].db.dbo.t, srv.db..t -> t.
    static const QRegularExpression fourPart(
        QStringLiteral("(?:\\[[^\\]]*\\]|\\b[A-Za-z_][A-Za-z0-9_]*)\\s*\\.\\s*(?:\\[[^\\]]*\\]|[A-Za-z_][A-Za-z0-9_]*)\\s*\\."
                       "\\s*(?:\\[[^\\]]*\\]|[A-Za-z_][A-Za-z0-9_]*)?\\s*\\.\\s*(?=[\\[A-Za-z_])"),
        CI);
    // Must run before the catalogue pattern, which would otherwise take db.dbo. out of
    // [srv].db.dbo.t and leave [srv].t.
    s.replace(fourPart, QString());
    // Catalogue prefixes: [Sys.Authority].dbo.t, quorindb..t, x.dbo.t -> t.
    static const QRegularExpression catalog(
        QStringLiteral("(?:\\[[^\\]]*\\]|\\b[A-Za-z_][A-Za-z0-9_]*)\\s*\\.\\s*(?:\\[?dbo\\]?)?\\s*\\.\\s*"), CI);
    // Two dots are required, so an alias with a column, such as t.id, stays.
    s.replace(catalog, QString());
    // Remaining bracketed names.
    static const QRegularExpression bracket(QStringLiteral("\\[([^\\]]*)\\]"));
    {
        QString out;
        int last = 0;
        auto it = bracket.globalMatch(s);
        while (it.hasNext()) {
            const auto m = it.next();
            out += s.mid(last, m.capturedStart() - last);
            const QString name = m.captured(1);
            static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
            // Firebird folds unquoted names to upper case and compares quoted ones exactly, hence
            // the upper case: [order no] becomes "ORDER NO".
            out += ident.match(name).hasMatch() ? name : QLatin1Char('"') + name.toUpper() + QLatin1Char('"');
            last = int(m.capturedEnd());
        }
        out += s.mid(last);
        s = out;
    }
    // Table hints.
    static const QRegularExpression nolock(QStringLiteral("\\bwith\\s*\\(\\s*nolock\\s*\\)"), CI);
    s.replace(nolock, QString());
    // exec proc args -> execute procedure proc args
    static const QRegularExpression exec(QStringLiteral("^\\s*exec(?:ute)?\\s+(?!procedure\\b|block\\b|statement\\b)([A-Za-z_][A-Za-z0-9_$]*)\\s*(.*)$"),
                                         CI | QRegularExpression::DotMatchesEverythingOption);
    // Statements that already read execute procedure, block or statement do not match. Argument
    // names are removed, so values pass by position: exec p @a=1, @b=2 becomes execute procedure p
    // 1, 2.
    const auto em = exec.match(s);
    if (em.hasMatch()) {
        QString a = em.captured(2).trimmed();
        static const QRegularExpression named(QStringLiteral("@[A-Za-z_][A-Za-z0-9_]*\\s*=\\s*"));
        a.replace(named, QString());
        if (a.endsWith(QLatin1Char(';')))
            a.chop(1);
        s = QStringLiteral("execute procedure ") + em.captured(1) + (a.isEmpty() ? QString() : QLatin1Char(' ') + a);
    }
    // select [distinct] top n -> select first n [distinct]
    static const QRegularExpression top(QStringLiteral("\\bselect\\s+(distinct\\s+)?top\\s*(?:\\(\\s*(\\d+)\\s*\\)|(\\d+))"), CI);
    {
        QString out;
        int last = 0;
        auto it = top.globalMatch(s);
        while (it.hasNext()) {
            const auto m = it.next();
            out += s.mid(last, m.capturedStart() - last);
            // One of the two number groups is empty, so joining them gives the count from either
            // top 5 or top (5). With distinct, "select distinct top 5 x" becomes "select first 5
            // distinct x".
            out += QStringLiteral("select first ") + m.captured(2) + m.captured(3) + (m.captured(1).isEmpty() ? QString() : QStringLiteral(" distinct"));
            last = int(m.capturedEnd());
        }
        out += s.mid(last);
        s = out;
    }
    // String concatenation: + beside a string literal.
    static const QRegularExpression plusBefore(QStringLiteral("\\+(?=\\s*\\x01\\d+\\x01)"));
    static const QRegularExpression plusAfter(QStringLiteral("(\\x01\\d+\\x01\\s*)\\+"));
    // The patterns look for markers, so a plus inside a literal is out of reach. A plus with no
    // literal beside it is not touched here.
    s.replace(plusBefore, QStringLiteral("||"));
    s.replace(plusAfter, QStringLiteral("\\1||"));
    static const QRegularExpression getdate(QStringLiteral("\\bgetdate\\s*\\(\\s*\\)"), CI);
    s.replace(getdate, QStringLiteral("current_timestamp"));
    static const QRegularExpression isnull(QStringLiteral("\\bisnull\\s*\\("), CI);
    s.replace(isnull, QStringLiteral("coalesce("));
    static const QRegularExpression len(QStringLiteral("\\blen\\s*\\("), CI);
    s.replace(len, QStringLiteral("char_length("));
    s = rewriteCalls(s, QStringLiteral("datepart"), [](const QStringList& a) {
        // A call without exactly two arguments is put back under its own name. Otherwise
        // datepart(dw, d) becomes (extract(weekday from d) + 1), in parentheses so that the sum
        // holds together in a larger expression.
        if (a.size() != 2)
            return QStringLiteral("datepart(") + a.join(QStringLiteral(", ")) + QLatin1Char(')');
        int off = 0;
        const QString unit = datepartUnit(a[0], &off);
        const QString e = QStringLiteral("extract(%1 from %2)").arg(unit, a[1]);
        return off ? QStringLiteral("(%1 + %2)").arg(e).arg(off) : e;
    });
    s = rewriteCalls(s, QStringLiteral("substring"), [](const QStringList& a) {
        if (a.size() != 3)
            return QStringLiteral("substring(") + a.join(QStringLiteral(", ")) + QLatin1Char(')');
        return QStringLiteral("substring(%1 from %2 for %3)").arg(a[0], a[1], a[2]);
    });
    // Nested calls take both passes: rtrim(ltrim(x)) becomes trim(trailing from ltrim(x)), then
    // trim(trailing from trim(leading from x)).
    for (const char* side : {"rtrim", "ltrim"}) {
        const bool right = side[0] == 'r';
        s = rewriteCalls(s, QLatin1String(side), [right, side](const QStringList& a) {
            if (a.size() != 1)
                return QLatin1String(side) + QLatin1Char('(') + a.join(QStringLiteral(", ")) + QLatin1Char(')');
            return QStringLiteral("trim(%1 from %2)").arg(right ? QStringLiteral("trailing") : QStringLiteral("leading"), a[0]);
        });
    }
    // Trimmed texts joined by "+" are joined by "||".
    static const QRegularExpression trimJoin(
        QStringLiteral("(trim\\((?:trailing|leading) from [^()]*\\))\\s*\\+\\s*(?=trim\\((?:trailing|leading) from )"), CI);
    // The lookahead leaves the second trim unconsumed, so it can be the left side of the next
    // match in a chain. The left text must hold no parentheses of its own.
    s.replace(trimJoin, QStringLiteral("\\1||"));
    // A select without FROM reads the one-row table.
    static const QRegularExpression isSelect(QStringLiteral("^\\s*select\\b"), CI);
    // The semicolon goes first, because the added clause must belong to the statement: "select
    // getdate();" becomes "select current_timestamp from rdb$database".
    if (isSelect.match(s).hasMatch() && !hasTopLevelFrom(s)) {
        QString t = s.trimmed();
        if (t.endsWith(QLatin1Char(';')))
            t.chop(1);
        s = t + QStringLiteral(" from rdb$database");
    }
    return unmask(s, lits);
}
} // namespace

// The same texts come again and again (a statement run once per row): each
// thread keeps its last translations.
QString tsqlToFirebird(const QString& tsql)
{
    thread_local QHash<QString, QString> translated;
    // The map belongs to the thread, so no lock is needed. The key is the exact text, so
    // statements that differ in a literal take separate entries.
    if (const auto it = translated.constFind(tsql); it != translated.constEnd())
        return it.value();
    // The whole map is emptied at 512 entries, which bounds memory without tracking use.
    if (translated.size() >= 512)
        translated.clear();
    const QString s = tsqlTranslateText(tsql);
    translated.insert(tsql, s);
    return s;
}

QString linkedServerTable(const QString& table)
{
    // The server name is bracketed, while database and table go in as they stand. With the default
    // settings tsqlToFirebird() strips the three leading parts again and leaves the table name.
    const SiteSettings& st = SiteSettings::instance();
    const QString server = st.text(QStringLiteral("ado/linked_server"), QStringLiteral("quoring"));
    const QString db = st.text(QStringLiteral("ado/linked_database"), QStringLiteral("zavaruviz_test"));
    return QLatin1Char('[') + server + QStringLiteral("].") + db + QStringLiteral(".dbo.") + table;
}

