#include "rowstore.h"

#include <QDate>
#include <QTime>

#include <limits>

namespace {
template <typename T>
const T& storedAs(const QVariant& v) { return *static_cast<const T*>(v.constData()); }

template <typename T>
int orderOf(T x, T y) { return x < y ? -1 : (x > y ? 1 : 0); }

// Writes x at `at`, or inserts it there.
template <typename V, typename T>
void storeAt(V& vec, size_t at, T x, bool insert)
{
    if (!insert)
        vec[at] = x;
    else if (at == vec.size())
        vec.push_back(x);
    else
        vec.insert(vec.begin() + std::ptrdiff_t(at), x);
}

template <typename V>
void eraseAt(V& vec, size_t at)
{
    if (at < vec.size())
        vec.erase(vec.begin() + std::ptrdiff_t(at));
}

const char16_t kEmptyText[1] = {0};
} // namespace

struct RowStore::Column {
    enum class Kind : uint8_t { Variant, Int, LongLong, Double, Bool, Date, Time, String };
    enum State : uint8_t { Set = 0, Invalid = 1, TypedNull = 2 };

    Kind kind = Kind::Variant;
    QMetaType meta;
    std::vector<uint8_t> state;   // typed kinds only
    std::vector<qint64> num;      // Int, LongLong, Bool, Date (Julian day), Time (msecs), String (offset in chars)
    std::vector<double> dbl;
    std::vector<int> len;         // String: length, -1 for a null QString
    std::vector<char16_t> chars;  // String: the texts one after the other
    qint64 garbage = 0;           // String: chars no cell refers to any more
    std::vector<QVariant> var;    // Variant kind: the cells themselves

    explicit Column(QMetaType t)
    {
        switch (t.id()) {
        case QMetaType::Int: kind = Kind::Int; break;
        case QMetaType::LongLong: kind = Kind::LongLong; break;
        case QMetaType::Double: kind = Kind::Double; break;
        case QMetaType::Bool: kind = Kind::Bool; break;
        case QMetaType::QDate: kind = Kind::Date; break;
        case QMetaType::QTime: kind = Kind::Time; break;
        case QMetaType::QString: kind = Kind::String; break;
        default: kind = Kind::Variant; break;
        }
        if (kind != Kind::Variant)
            meta = t;
    }

    // What an invalid date or time is kept as.
    qint64 invalidNum() const { return kind == Kind::Time ? -1 : std::numeric_limits<qint64>::min(); }
    size_t size() const { return kind == Kind::Variant ? var.size() : state.size(); }
    bool fits(const QVariant& v) const { return kind == Kind::Variant || !v.isValid() || v.metaType() == meta; }

    QString text(size_t r) const
    {
        if (len[r] < 0)
            return QString();
        if (len[r] == 0)
            return QString(reinterpret_cast<const QChar*>(kEmptyText), 0);
        return QString(reinterpret_cast<const QChar*>(chars.data() + num[r]), len[r]);
    }
    QStringView textView(size_t r) const
    {
        return len[r] <= 0 ? QStringView() : QStringView(chars.data() + num[r], len[r]);
    }

    QVariant value(size_t r) const
    {
        if (kind == Kind::Variant)
            return var[r];
        if (state[r] == Invalid)
            return QVariant();
        if (state[r] == TypedNull)
            return QVariant(meta);
        switch (kind) {
        case Kind::Int: return QVariant(int(num[r]));
        case Kind::LongLong: return QVariant(qlonglong(num[r]));
        case Kind::Double: return QVariant(dbl[r]);
        case Kind::Bool: return QVariant(num[r] != 0);
        case Kind::Date: return QVariant(QDate::fromJulianDay(num[r]));
        case Kind::Time: return QVariant(num[r] < 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(int(num[r])));
        case Kind::String: return QVariant(text(r));
        case Kind::Variant: break;
        }
        return QVariant();
    }

    // Writes v (of the column's type) at `at`, or inserts it there.
    void put(size_t at, const QVariant& v, bool insert)
    {
        if (kind == Kind::Variant) {
            storeAt(var, at, v, insert);
            return;
        }
        const State st = !v.isValid() ? Invalid : (v.isNull() ? TypedNull : Set);
        const bool set = st == Set;
        switch (kind) {
        case Kind::Int: storeAt(num, at, set ? qint64(storedAs<int>(v)) : 0, insert); break;
        case Kind::LongLong: storeAt(num, at, set ? qint64(storedAs<qlonglong>(v)) : 0, insert); break;
        case Kind::Bool: storeAt(num, at, qint64(set && storedAs<bool>(v)), insert); break;
        case Kind::Date: storeAt(num, at, set ? storedAs<QDate>(v).toJulianDay() : invalidNum(), insert); break;
        case Kind::Time: {
            const bool valid = set && storedAs<QTime>(v).isValid();
            storeAt(num, at, valid ? qint64(storedAs<QTime>(v).msecsSinceStartOfDay()) : invalidNum(), insert);
            break;
        }
        case Kind::Double: storeAt(dbl, at, set ? storedAs<double>(v) : 0.0, insert); break;
        case Kind::String: putText(at, set ? storedAs<QString>(v) : QString(), insert); break;
        case Kind::Variant: break;
        }
        storeAt(state, at, uint8_t(st), insert);
    }

    // A text goes over the old one when it fits there, else to the end of chars.
    void putText(size_t at, const QString& s, bool insert)
    {
        const int n = s.isNull() ? -1 : int(s.size());
        const int old = insert ? -1 : len[at];
        qint64 off = chars.size();
        if (old >= n && n > 0) {
            off = num[at];
            garbage += old - n;
        } else {
            garbage += std::max(old, 0);
            chars.insert(chars.end(), reinterpret_cast<const char16_t*>(s.constData()),
                         reinterpret_cast<const char16_t*>(s.constData()) + std::max(n, 0));
        }
        if (n > 0 && old >= n)
            std::copy_n(reinterpret_cast<const char16_t*>(s.constData()), n, chars.begin() + off);
        storeAt(num, at, off, insert);
        storeAt(len, at, n, insert);
        if (garbage > 65536 && garbage > qint64(chars.size()) / 2)
            compact();
    }

    // Drops the chars no cell refers to.
    void compact()
    {
        std::vector<char16_t> live;
        live.reserve(chars.size() - size_t(garbage));
        for (size_t r = 0; r < len.size(); ++r) {
            const qint64 off = qint64(live.size());
            if (len[r] > 0)
                live.insert(live.end(), chars.begin() + num[r], chars.begin() + num[r] + len[r]);
            num[r] = off;
        }
        chars.swap(live);
        garbage = 0;
    }

    void erase(size_t at)
    {
        if (kind == Kind::String)
            garbage += std::max(len[at], 0);
        eraseAt(var, at);
        eraseAt(state, at);
        eraseAt(num, at);
        eraseAt(dbl, at);
        eraseAt(len, at);
    }

    // The column keeps QVariants from now on.
    void toVariant()
    {
        if (kind == Kind::Variant)
            return;
        std::vector<QVariant> cells;
        cells.reserve(state.capacity());
        for (size_t r = 0; r < state.size(); ++r)
            cells.push_back(value(r));
        *this = Column(QMetaType());
        var = std::move(cells);
    }
};

RowStore::RowStore() = default;
RowStore::~RowStore() = default;
RowStore::RowStore(RowStore&&) noexcept = default;
RowStore& RowStore::operator=(RowStore&&) noexcept = default;

void RowStore::clear()
{
    cols_.clear();
    rows_ = 0;
    columns_ = 0;
}

void RowStore::addColumn(QMetaType t)
{
    Column c(t);
    for (int r = 0; r < rows_; ++r)
        c.put(size_t(r), QVariant(), true);
    cols_.push_back(std::move(c));
    columns_ = int(cols_.size());
}

void RowStore::reserve(int rows)
{
    for (Column& c : cols_) {
        if (c.kind == Column::Kind::Variant) {
            c.var.reserve(size_t(rows));
            continue;
        }
        c.state.reserve(size_t(rows));
        if (c.kind == Column::Kind::Double)
            c.dbl.reserve(size_t(rows));
        else
            c.num.reserve(size_t(rows));
        if (c.kind == Column::Kind::String)
            c.len.reserve(size_t(rows));
    }
}

QVariant RowStore::value(int row, int col) const
{
    return cols_[size_t(col)].value(size_t(row));
}

bool RowStore::isNull(int row, int col) const
{
    const Column& c = cols_[size_t(col)];
    if (c.kind == Column::Kind::Variant) {
        const QVariant& v = c.var[size_t(row)];
        return !v.isValid() || v.isNull();
    }
    return c.state[size_t(row)] != Column::Set;
}

void RowStore::setValue(int row, int col, const QVariant& v)
{
    Column& c = cols_[size_t(col)];
    if (!c.fits(v))
        c.toVariant();
    c.put(size_t(row), v, false);
}

void RowStore::append(int col, const QVariant& v)
{
    Column& c = cols_[size_t(col)];
    if (!c.fits(v))
        c.toVariant();
    c.put(c.size(), v, true);
}

std::vector<QVariant> RowStore::row(int r) const
{
    std::vector<QVariant> out;
    out.reserve(cols_.size());
    for (const Column& c : cols_)
        out.push_back(c.value(size_t(r)));
    return out;
}

void RowStore::setRow(int r, const std::vector<QVariant>& values)
{
    for (int c = 0; c < columns_; ++c)
        setValue(r, c, c < int(values.size()) ? values[size_t(c)] : QVariant());
}

void RowStore::insertRow(int at)
{
    for (Column& c : cols_)
        c.put(size_t(at), QVariant(), true);
    ++rows_;
}

void RowStore::eraseRow(int at)
{
    for (Column& c : cols_)
        c.erase(size_t(at));
    --rows_;
}

bool RowStore::compareTyped(int a, int b, int col, int* result) const
{
    using Kind = Column::Kind;
    const Column& c = cols_[size_t(col)];
    if (c.kind == Kind::Variant)
        return false;
    const size_t x = size_t(a), y = size_t(b);
    const bool an = c.state[x] != Column::Set, bn = c.state[y] != Column::Set;
    if (an || bn) {
        *result = an == bn ? 0 : (an ? -1 : 1);
        return true;
    }
    switch (c.kind) {
    case Kind::Int:
    case Kind::LongLong:
    case Kind::Bool:
        *result = orderOf(double(c.num[x]), double(c.num[y]));
        return true;
    case Kind::Double:
        *result = orderOf(c.dbl[x], c.dbl[y]);
        return true;
    case Kind::Date:
    case Kind::Time:
        // Invalid dates and times order as the values do.
        if (c.num[x] == c.invalidNum() || c.num[y] == c.invalidNum())
            return false;
        *result = orderOf(c.num[x], c.num[y]);
        return true;
    case Kind::String:
        *result = c.textView(x).compare(c.textView(y), Qt::CaseSensitive);
        return true;
    case Kind::Variant:
        break;
    }
    return false;
}
