/*
 * Turns a dataset filter text into a tree once and then tests it against the dataset's current row
 * as often as needed. The text is first cut into tokens, then a recursive descent parser builds
 * nodes with "or" binding loosest, then "and", then "not". Evaluation walks the tree and reads
 * fields by name from the row, changing nothing in the tree. Text that cannot be parsed throws
 * DataError at construction.
 */
#include "platform/data/cdsfilter.h"
#include "platform/data/clientdataset.h"

#include <QRegularExpression>

namespace cds_filter_detail {

struct Token {
    enum Kind { End, Ident, Str, Num, Op, LParen, RParen } kind;
    QString text;
};

// Cuts the text into tokens and closes the list with an End token, which lets the parser look at
// the next token without a bounds check.
std::vector<Token> tokenize(const QString& s)
{
    std::vector<Token> out;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('\'')) {
            QString t;
            ++i;
            while (i < n) {
                if (s.at(i) == QLatin1Char('\'')) {
                    // A doubled quote stands for one quote inside the string: 'it''s' gives it's.
                    if (i + 1 < n && s.at(i + 1) == QLatin1Char('\'')) {
                        t += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    break;
                }
                t += s.at(i++);
            }
            if (i >= n)
                throw DataError(QStringLiteral("Unterminated string in filter: %1").arg(s));
            ++i;
            out.push_back({Token::Str, t});
        } else if (c == QLatin1Char('[')) {
            // Brackets allow names that a plain word could not hold, such as [Order No], which
            // gives the name Order No.
            const int j = s.indexOf(QLatin1Char(']'), i);
            if (j < 0)
                throw DataError(QStringLiteral("Bad field name in filter: %1").arg(s));
            out.push_back({Token::Ident, s.mid(i + 1, j - i - 1)});
            // There is no arithmetic, so a minus sign is accepted only directly before a digit, as
            // the start of a number such as -5.
            i = j + 1;
        } else if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('.')) && i + 1 < n && s.at(i + 1).isDigit())) {
            int j = i + 1;
            while (j < n && (s.at(j).isDigit() || s.at(j) == QLatin1Char('.')))
                ++j;
            out.push_back({Token::Num, s.mid(i, j - i)});
            i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i + 1;
            while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_') || s.at(j) == QLatin1Char('$')))
                ++j;
            out.push_back({Token::Ident, s.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char('(')) {
            out.push_back({Token::LParen, QStringLiteral("(")});
            ++i;
        } else if (c == QLatin1Char(')')) {
            out.push_back({Token::RParen, QStringLiteral(")")});
            ++i;
        } else {
            // Longer operators stand before their one-character beginnings; otherwise <= would be
            // read as < followed by =.
            static const char* ops[] = {"<>", "<=", ">=", "!=", "=", "<", ">"};
            bool found = false;
            for (const char* op : ops) {
                const QString o = QLatin1String(op);
                if (s.mid(i, o.size()) == o) {
                    out.push_back({Token::Op, o});
                    i += int(o.size());
                    found = true;
                    break;
                }
            }
            if (!found)
                throw DataError(QStringLiteral("Bad character in filter: %1").arg(s));
        }
    }
    out.push_back({Token::End, QString()});
    return out;
}

} // namespace cds_filter_detail

// `kind` decides which members count: And and Or use a and b, Not uses a alone, the null tests use
// field, and Cmp uses field, op and either literal or literalField.
struct CdsFilterExpr::Node {
    enum Kind { And, Or, Not, Cmp, IsNull, IsNotNull } kind;
    std::shared_ptr<Node> a, b;
    QString field, op;
    QVariant literal;
    bool literalIsField = false;
    QString literalField;
};

namespace cds_filter_detail {

using Node = CdsFilterExpr::Node;

// Each parse method starts at token p and leaves p on the first token it did not use. Keywords are
// matched in any letter case.
struct Parser {
    std::vector<Token> t;
    size_t p = 0;
    QString text;
    const Token& peek() const { return t[p]; }
    bool isWord(const char* w) const { return peek().kind == Token::Ident && peek().text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; }
    [[noreturn]] void fail() const { throw DataError(QStringLiteral("Bad filter expression: %1").arg(text)); }

    // Since each side is a whole term, "a=1 or b=2 and c=3" becomes Or(a=1, And(b=2, c=3)).
    // Repeated operators group from the left.
    std::shared_ptr<Node> expr()
    {
        auto l = term();
        while (isWord("or")) {
            ++p;
            auto n = std::make_shared<Node>();
            n->kind = Node::Or;
            n->a = l;
            n->b = term();
            l = n;
        }
        return l;
    }
    std::shared_ptr<Node> term()
    {
        auto l = factor();
        while (isWord("and")) {
            ++p;
            auto n = std::make_shared<Node>();
            n->kind = Node::And;
            n->a = l;
            n->b = factor();
            l = n;
        }
        return l;
    }
    std::shared_ptr<Node> factor()
    {
        // "not" takes just the next factor: "not a=1 and b=2" means And(Not(a=1), b=2). Brackets
        // are needed to negate more.
        if (isWord("not")) {
            ++p;
            auto n = std::make_shared<Node>();
            n->kind = Node::Not;
            n->a = factor();
            return n;
        }
        if (peek().kind == Token::LParen) {
            ++p;
            auto e = expr();
            if (peek().kind != Token::RParen)
                fail();
            ++p;
            return e;
        }
        // Outside brackets a condition has to begin with a field name; a literal on the left is
        // refused.
        if (peek().kind != Token::Ident)
            fail();
        auto n = std::make_shared<Node>();
        n->field = peek().text;
        ++p;
        if (isWord("is")) {
            ++p;
            bool neg = false;
            if (isWord("not")) {
                neg = true;
                ++p;
            }
            if (!isWord("null"))
                fail();
            ++p;
            n->kind = neg ? Node::IsNotNull : Node::IsNull;
            return n;
        }
        if (isWord("like")) {
            n->op = QStringLiteral("like");
        } else if (peek().kind == Token::Op) {
            // Both spellings of "not equal" are stored as <>, so evaluation has one to test.
            n->op = peek().text == QLatin1String("!=") ? QStringLiteral("<>") : peek().text;
        } else {
            fail();
        }
        ++p;
        const Token& v = peek();
        if (v.kind == Token::Str) {
            n->literal = v.text;
        } else if (v.kind == Token::Num) {
            n->literal = v.text.toDouble();
        } else if (v.kind == Token::Ident && v.text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) {
            // Comparing with the word null becomes a null test, because a Cmp node is false for a
            // null field and "x = null" could never match.
            n->kind = n->op == QLatin1String("<>") ? Node::IsNotNull : Node::IsNull;
            ++p;
            return n;
        } else if (v.kind == Token::Ident) {
            // A bare word on the right is another field of the same row, as in Qty > MinQty; text
            // needs quotes.
            n->literalIsField = true;
            n->literalField = v.text;
        } else {
            fail();
        }
        ++p;
        n->kind = Node::Cmp;
        return n;
    }
};

// Returns a negative, zero or positive number, like a string compare.
int cmpFilter(const QVariant& a, const QVariant& b)
{
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString) {
        if (a.typeId() == QMetaType::QDate || a.typeId() == QMetaType::QDateTime) {
            const QString s = a.typeId() == QMetaType::QDate ? a.toDate().toString(QStringLiteral("yyyy-MM-dd"))
                                                            : a.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            // The date is cut to the literal's length, so a partial date matches a whole period:
            // 2024-03-15 10:30:00 equals '2024-03-15' and also '2024-03'. By the same cut it is
            // not greater than '2024-03-15'.
            return QString::compare(s.left(b.toString().size()), b.toString());
        }
        bool ok1 = false, ok2 = false;
        const double x = a.toString().toDouble(&ok1), y = b.toString().toDouble(&ok2);
        // When one side is text and the other is not, and both read as numbers, they compare as
        // numbers: 10 against '9' gives 1, where a text compare would put "10" first. Two texts
        // compare as text, with letter case counting.
        if (ok1 && ok2 && a.typeId() != b.typeId())
            return x < y ? -1 : (x > y ? 1 : 0);
        return QString::compare(a.toString(), b.toString());
    }
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

bool evalNode(const Node& n, ClientDataSet& ds)
{
    switch (n.kind) {
    case Node::And:
        return evalNode(*n.a, ds) && evalNode(*n.b, ds);
    case Node::Or:
        return evalNode(*n.a, ds) || evalNode(*n.b, ds);
    // Plain inversion, unlike SQL's three-valued logic: for a null field, "x = 1" is false and
    // "not x = 1" is true.
    case Node::Not:
        return !evalNode(*n.a, ds);
    case Node::IsNull:
        return ds.FieldByName(n.field)->IsNull();
    case Node::IsNotNull:
        return !ds.FieldByName(n.field)->IsNull();
    case Node::Cmp: {
        Field* f = ds.FieldByName(n.field);
        // A null on either side makes the comparison false, even for <>.
        if (f->IsNull())
            return false;
        QVariant lit = n.literal;
        if (n.literalIsField) {
            Field* g = ds.FieldByName(n.literalField);
            if (g->IsNull())
                return false;
            lit = g->Value();
        }
        QVariant v = f->Value();
        if (n.op == QLatin1String("like")) {
            QString pat = QRegularExpression::escape(lit.toString());
            pat.replace(QStringLiteral("%"), QStringLiteral(".*")).replace(QStringLiteral("_"), QStringLiteral("."));
            return QRegularExpression(QStringLiteral("^") + pat + QStringLiteral("$"),
                                      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption)
                .match(f->AsString())
                .hasMatch();
        }
        // A trailing * makes = and <> a prefix test in which letter case counts: = 'AB*' holds for
        // ABC but not for abc. Other operators take the * as an ordinary character.
        if (lit.typeId() == QMetaType::QString && lit.toString().endsWith(QLatin1Char('*')) &&
            (n.op == QLatin1String("=") || n.op == QLatin1String("<>"))) {
            const bool m = f->AsString().startsWith(lit.toString().chopped(1));
            return n.op == QLatin1String("=") ? m : !m;
        }
        const int c = cmpFilter(v, lit);
        if (n.op == QLatin1String("="))
            return c == 0;
        if (n.op == QLatin1String("<>"))
            return c != 0;
        if (n.op == QLatin1String("<"))
            return c < 0;
        if (n.op == QLatin1String("<="))
            return c <= 0;
        if (n.op == QLatin1String(">"))
            return c > 0;
        if (n.op == QLatin1String(">="))
            return c >= 0;
        return false;
    }
    }
    return false;
}

} // namespace cds_filter_detail

// Blank text yields just the End token and throws, so an empty filter must be handled by the
// caller before this.
CdsFilterExpr::CdsFilterExpr(const QString& text)
{
    cds_filter_detail::Parser p;
    p.text = text;
    p.t = cds_filter_detail::tokenize(text);
    root_ = p.expr();
    // The parser stops at the first token it cannot use; without this check the rest of "a = 1 b"
    // would be silently dropped.
    if (p.peek().kind != cds_filter_detail::Token::End)
        p.fail();
}

// The dataset must stand on the row to be tested.
bool CdsFilterExpr::eval(ClientDataSet& ds) const
{
    return cds_filter_detail::evalNode(*root_, ds);
}
