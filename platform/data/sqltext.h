#pragma once
// Named SQL texts. A form family keeps its statements in one table of named
// texts (<family>_sql.h); each area lists its tables in one function, and one
// test prepares every text against a fresh database.
//
//   namespace lineinfo_sql {
//   inline constexpr SqlText texts[] = {
//       {"lines", "select * from tblline where tplant=:x1"},
//   };
//   consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
//   }
//   Query1->OpenWith(lineinfo_sql::sql("lines"), {plant});   // an unknown name does not compile
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

struct SqlText {
    enum class Db {
        Scheduling,   // the main connection's database
        Maker,        // T-SQL of the ADO link (the maker database)
        Erp,          // the ERP link (read only; its libraries ault2f1 and ault4f1)
    };
    std::string_view name;
    std::string_view text;
    Db db = Db::Scheduling;
    // A text completed at run time (%1, %2 …): every filling its sites can
    // pass, '|' between the fillers of one filling (one per %n), '\n' between
    // fillings: " and ver=:x4\n" is that condition or none. The test prepares
    // each.
    std::string_view fillers = {};
    // The object a text needs that comes with a form not built yet: the test
    // expects the prepare to fail on exactly that name until it exists.
    std::string_view awaits = {};

    QString str() const { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
    operator QString() const { return str(); }
    // %1, %2 … filled; names pasted in are checked by the caller (SqlIdentifier).
    template <typename... A>
    QString arg(A&&... a) const
    {
        return str().arg(std::forward<A>(a)...);
    }
    // The texts the test prepares: one per filling of `fillers`.
    QStringList filledTexts() const;
    // Whether `filling` (one filler per %n) is one of the registered fillings.
    constexpr bool takes(std::initializer_list<std::string_view> filling) const
    {
        std::string_view rest = fillers;
        for (;;) {
            const std::size_t end = rest.find('\n');
            std::string_view one = rest.substr(0, end);
            std::size_t i = 0;
            bool same = true;
            for (;;) {
                const std::size_t bar = one.find('|');
                same = same && i < filling.size() && filling.begin()[i] == one.substr(0, bar);
                ++i;
                if (bar == std::string_view::npos)
                    break;
                one.remove_prefix(bar + 1);
            }
            if (same && i == filling.size())
                return true;
            if (end == std::string_view::npos)
                return false;
            rest.remove_prefix(end + 1);
        }
    }
};

struct SqlFamily {
    std::string_view name;
    std::span<const SqlText> texts;
};

// The text of that name in a family table; an unknown name is a compile error.
template <std::size_t N>
consteval const SqlText& sqlNamed(const SqlText (&texts)[N], std::string_view name)
{
    for (const SqlText& t : texts)
        if (t.name == name)
            return t;
    throw "no SQL text of that name in this family";
}

// Optional conditions of a filter, their values bound as :x<n> in order
// (numbering starts after the parameters of the text they complete).
//   SqlCriteria c;  c.add("tplant=", plant);  c.add("tshop=", shop);
//   Query1->OpenWith(lineinfo_sql::sql("lines").arg(c.text()), c.values());   // " and tplant=:x1 and tshop=:x2"
class SqlCriteria {
public:
    explicit SqlCriteria(int firstParam = 1) : next_(firstParam) {}
    // " and <condition>:x<n>" with the value bound.
    SqlCriteria& add(const QString& condition, const QVariant& value);
    // " and <condition>" without a value.
    SqlCriteria& addFixed(const QString& condition);
    // The next parameter's name (":x<n>") with its value bound, for conditions
    // that bind several values ("(f = :x3 or f = :x4)").
    QString bind(const QVariant& value);
    const QString& text() const { return text_; }
    const QVariantList& values() const { return values_; }
private:
    int next_;
    QString text_;
    QVariantList values_;
};
