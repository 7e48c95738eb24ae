#include "platform/data/rowstore.h"

#include <QDate>
#include <QTime>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>

// Named, not anonymous: RowStore::Column holds these types.
namespace rowstore_detail {

// Column memory comes in blocks of 64 KB. A closed dataset hands its blocks
// back here and the next one takes them: fresh pages cost the process far
// more than the values written into them (a page fault per 4 KB), so a form
// that re-opens its data works in memory it already has. At most 128 MB are
// kept.
class RowStoreBlocks {
public:
    static constexpr size_t kBytes = 64 * 1024;
    static void* take()
    {
        {
            std::lock_guard<std::mutex> lock(mutex());
            auto& f = freeList();
            if (!f.empty()) {
                void* p = f.back();
                f.pop_back();
                return p;
            }
        }
        return std::malloc(kBytes);
    }
    static void give(void* p)
    {
        {
            std::lock_guard<std::mutex> lock(mutex());
            auto& f = freeList();
            if (f.size() < kKeep) {
                f.push_back(p);
                return;
            }
        }
        std::free(p);
    }

private:
    static constexpr size_t kKeep = 2048;
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<void*>& freeList()
    {
        static std::vector<void*>* f = new std::vector<void*>();   // outlives every dataset
        return *f;
    }
};

constexpr size_t log2Of(size_t n) { return n <= 1 ? 0 : 1 + log2Of(n / 2); }

// An array of trivially copyable cells in 64 KB blocks; it starts in a small
// buffer of its own, so a dataset of a few rows takes a few bytes.
template <typename T>
class Chunks {
    static constexpr size_t kCap = RowStoreBlocks::kBytes / sizeof(T);
    static constexpr size_t kShift = log2Of(kCap);
    static_assert((size_t(1) << kShift) == kCap, "block capacity must be a power of two");

public:
    Chunks() = default;
    Chunks(const Chunks&) = delete;
    Chunks& operator=(const Chunks&) = delete;
    Chunks(Chunks&& o) noexcept { swap(o); }
    Chunks& operator=(Chunks&& o) noexcept
    {
        if (this != &o) {
            release();
            swap(o);
        }
        return *this;
    }
    ~Chunks() { release(); }

    size_t size() const { return size_; }
    T& operator[](size_t i) { return blocks_[i >> kShift][i & (kCap - 1)]; }
    const T& operator[](size_t i) const { return blocks_[i >> kShift][i & (kCap - 1)]; }
    void push_back(T x)
    {
        if (size_ == capacity())
            grow();
        (*this)[size_++] = x;
    }
    void insert(size_t at, T x)
    {
        if (at == size_) {
            push_back(x);
            return;
        }
        push_back((*this)[size_ - 1]);
        for (size_t i = size_ - 2; i > at; --i)
            (*this)[i] = (*this)[i - 1];
        (*this)[at] = x;
    }
    void erase(size_t at)
    {
        for (size_t i = at; i + 1 < size_; ++i)
            (*this)[i] = (*this)[i + 1];
        --size_;
    }

private:
    size_t capacity() const { return smallCap_ ? smallCap_ : blocks_.size() * kCap; }
    void grow()
    {
        if (blocks_.empty() || smallCap_) {
            const size_t cap = smallCap_ ? smallCap_ * 2 : 16;
            T* p = static_cast<T*>(cap >= kCap ? RowStoreBlocks::take() : std::malloc(cap * sizeof(T)));
            if (smallCap_) {
                std::memcpy(p, blocks_[0], size_ * sizeof(T));
                std::free(blocks_[0]);
                blocks_[0] = p;
            } else {
                blocks_.push_back(p);
            }
            smallCap_ = cap >= kCap ? 0 : cap;
            return;
        }
        blocks_.push_back(static_cast<T*>(RowStoreBlocks::take()));
    }
    void release()
    {
        if (smallCap_)
            std::free(blocks_[0]);
        else
            for (T* b : blocks_)
                RowStoreBlocks::give(b);
        blocks_.clear();
        size_ = 0;
        smallCap_ = 0;
    }
    void swap(Chunks& o)
    {
        std::swap(blocks_, o.blocks_);
        std::swap(size_, o.size_);
        std::swap(smallCap_, o.smallCap_);
    }
    std::vector<T*> blocks_;
    size_t size_ = 0;
    size_t smallCap_ = 0;   // capacity of the one small buffer; 0 once in blocks
};

// The characters of a column's texts, one after the other in blocks that never
// move; the first ones are small.
class TextHeap {
public:
    TextHeap() = default;
    TextHeap(const TextHeap&) = delete;
    TextHeap& operator=(const TextHeap&) = delete;
    TextHeap(TextHeap&& o) noexcept { swap(o); }
    TextHeap& operator=(TextHeap&& o) noexcept
    {
        if (this != &o) {
            release();
            swap(o);
        }
        return *this;
    }
    ~TextHeap() { release(); }

    const char16_t* add(const char16_t* s, size_t n)   // n > 0
    {
        chars_ += n;
        if (n > kBlockChars / 4) {   // a long text has memory of its own
            auto* p = static_cast<char16_t*>(std::malloc(n * sizeof(char16_t)));
            std::memcpy(p, s, n * sizeof(char16_t));
            long_.push_back(p);
            return p;
        }
        if (blocks_.empty() || blocks_.back().cap - blocks_.back().used < n) {
            const size_t cap = blocks_.empty() ? 512 : std::min(kBlockChars, blocks_.back().cap * 4);
            const bool pooled = cap == kBlockChars;
            auto* p = static_cast<char16_t*>(pooled ? RowStoreBlocks::take() : std::malloc(cap * sizeof(char16_t)));
            blocks_.push_back({p, cap, pooled});
        }
        Block& b = blocks_.back();
        char16_t* p = b.p + b.used;
        std::memcpy(p, s, n * sizeof(char16_t));
        b.used += n;
        return p;
    }
    size_t chars() const { return chars_; }

private:
    static constexpr size_t kBlockChars = RowStoreBlocks::kBytes / sizeof(char16_t);
    struct Block {
        char16_t* p;
        size_t cap;
        bool pooled;
        size_t used = 0;
    };
    void release()
    {
        for (const Block& b : blocks_) {
            if (b.pooled)
                RowStoreBlocks::give(b.p);
            else
                std::free(b.p);
        }
        for (char16_t* p : long_)
            std::free(p);
        blocks_.clear();
        long_.clear();
        chars_ = 0;
    }
    void swap(TextHeap& o)
    {
        std::swap(blocks_, o.blocks_);
        std::swap(long_, o.long_);
        std::swap(chars_, o.chars_);
    }
    std::vector<Block> blocks_;   // the last one takes the next short text
    std::vector<char16_t*> long_;
    size_t chars_ = 0;
};

struct TextRef {
    const char16_t* p;
    qint32 len;                   // -1: a null QString
};

template <typename T>
const T& storedAs(const QVariant& v) { return *static_cast<const T*>(v.constData()); }

template <typename T>
int orderOf(T x, T y) { return x < y ? -1 : (x > y ? 1 : 0); }

const char16_t kEmptyText[1] = {0};

} // namespace rowstore_detail

using namespace rowstore_detail;

struct RowStore::Column {
    enum class Kind : uint8_t { Variant, Int, LongLong, Double, Bool, Date, Time, String };
    enum State : uint8_t { Set = 0, Invalid = 1, TypedNull = 2 };

    Kind kind = Kind::Variant;
    QMetaType meta;
    Chunks<uint8_t> state;        // typed kinds
    Chunks<qint32> i32;           // Int, Bool, Time (msecs, -1 invalid)
    Chunks<qint64> i64;           // LongLong, Date (Julian day)
    Chunks<double> dbl;
    Chunks<TextRef> txt;
    TextHeap heap;
    size_t garbage = 0;           // chars of the heap no cell refers to any more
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

    static constexpr qint64 kInvalidDate = std::numeric_limits<qint64>::min();
    size_t size() const { return kind == Kind::Variant ? var.size() : state.size(); }
    bool fits(const QVariant& v) const { return kind == Kind::Variant || !v.isValid() || v.metaType() == meta; }

    QString text(size_t r) const
    {
        const TextRef& t = txt[r];
        if (t.len < 0)
            return QString();
        return QString(reinterpret_cast<const QChar*>(t.len ? t.p : kEmptyText), t.len);
    }
    QStringView textView(size_t r) const
    {
        const TextRef& t = txt[r];
        return t.len <= 0 ? QStringView() : QStringView(t.p, t.len);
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
        case Kind::Int: return QVariant(int(i32[r]));
        case Kind::LongLong: return QVariant(qlonglong(i64[r]));
        case Kind::Double: return QVariant(dbl[r]);
        case Kind::Bool: return QVariant(i32[r] != 0);
        case Kind::Date: return QVariant(i64[r] == kInvalidDate ? QDate() : QDate::fromJulianDay(i64[r]));
        case Kind::Time: return QVariant(i32[r] < 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(i32[r]));
        case Kind::String: return QVariant(text(r));
        case Kind::Variant: break;
        }
        return QVariant();
    }

    template <typename T>
    static void storeAt(Chunks<T>& a, size_t at, T x, bool insert)
    {
        if (!insert)
            a[at] = x;
        else
            a.insert(at, x);
    }

    // Writes v (of the column's type) at `at`, or inserts it there.
    void put(size_t at, const QVariant& v, bool insert)
    {
        if (kind == Kind::Variant) {
            if (insert)
                var.insert(var.begin() + std::ptrdiff_t(at), v);
            else
                var[at] = v;
            return;
        }
        const State st = !v.isValid() ? Invalid : (v.isNull() ? TypedNull : Set);
        const bool set = st == Set;
        switch (kind) {
        case Kind::Int: storeAt<qint32>(i32, at, set ? storedAs<int>(v) : 0, insert); break;
        case Kind::Bool: storeAt<qint32>(i32, at, set && storedAs<bool>(v), insert); break;
        case Kind::Time: {
            const bool valid = set && storedAs<QTime>(v).isValid();
            storeAt<qint32>(i32, at, valid ? storedAs<QTime>(v).msecsSinceStartOfDay() : -1, insert);
            break;
        }
        case Kind::LongLong: storeAt<qint64>(i64, at, set ? storedAs<qlonglong>(v) : 0, insert); break;
        case Kind::Date: {
            const bool valid = set && storedAs<QDate>(v).isValid();
            storeAt<qint64>(i64, at, valid ? storedAs<QDate>(v).toJulianDay() : kInvalidDate, insert);
            break;
        }
        case Kind::Double: storeAt<double>(dbl, at, set ? storedAs<double>(v) : 0.0, insert); break;
        case Kind::String: putText(at, set ? storedAs<QString>(v) : QString(), insert); break;
        case Kind::Variant: break;
        }
        storeAt<uint8_t>(state, at, uint8_t(st), insert);
    }

    void putText(size_t at, const QString& s, bool insert)
    {
        TextRef t{nullptr, s.isNull() ? -1 : qint32(s.size())};
        if (!insert) {
            const TextRef old = txt[at];
            if (old.len == t.len && (t.len <= 0 || std::memcmp(old.p, s.constData(), size_t(t.len) * 2) == 0))
                return;   // unchanged
            garbage += size_t(std::max(old.len, 0));
        }
        if (t.len > 0)
            t.p = heap.add(reinterpret_cast<const char16_t*>(s.constData()), size_t(t.len));
        storeAt<TextRef>(txt, at, t, insert);
        if (garbage > 65536 && garbage > heap.chars() / 2)
            compact();
    }

    // Copies the texts still referred to into a new heap.
    void compact()
    {
        TextHeap live;
        for (size_t r = 0; r < txt.size(); ++r)
            if (txt[r].len > 0)
                txt[r].p = live.add(txt[r].p, size_t(txt[r].len));
        heap = std::move(live);
        garbage = 0;
    }

    void erase(size_t at)
    {
        if (kind == Kind::Variant) {
            var.erase(var.begin() + std::ptrdiff_t(at));
            return;
        }
        state.erase(at);
        switch (kind) {
        case Kind::Int:
        case Kind::Bool:
        case Kind::Time: i32.erase(at); break;
        case Kind::LongLong:
        case Kind::Date: i64.erase(at); break;
        case Kind::Double: dbl.erase(at); break;
        case Kind::String:
            garbage += size_t(std::max(txt[at].len, 0));
            txt.erase(at);
            break;
        case Kind::Variant: break;
        }
    }

    // The column keeps QVariants from now on.
    void toVariant()
    {
        if (kind == Kind::Variant)
            return;
        std::vector<QVariant> cells;
        cells.reserve(state.size());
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
    case Kind::Bool:
        *result = orderOf(double(c.i32[x]), double(c.i32[y]));
        return true;
    case Kind::LongLong:
        *result = orderOf(double(c.i64[x]), double(c.i64[y]));
        return true;
    case Kind::Double:
        *result = orderOf(c.dbl[x], c.dbl[y]);
        return true;
    case Kind::Date:
        // Invalid dates and times order as the values do.
        if (c.i64[x] == Column::kInvalidDate || c.i64[y] == Column::kInvalidDate)
            return false;
        *result = orderOf(c.i64[x], c.i64[y]);
        return true;
    case Kind::Time:
        if (c.i32[x] < 0 || c.i32[y] < 0)
            return false;
        *result = orderOf(c.i32[x], c.i32[y]);
        return true;
    case Kind::String:
        *result = c.textView(x).compare(c.textView(y), Qt::CaseSensitive);
        return true;
    case Kind::Variant:
        break;
    }
    return false;
}
