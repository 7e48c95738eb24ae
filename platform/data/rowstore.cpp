/*
 * Holds a table of cells in memory, one packed record per row, with a vector of QVariants for a
 * column whose values do not fit one type. RowStoreBlocks pools blocks under a lock, Arena cuts
 * records and texts out of them, and Chunks maps a row number to its record. RowStore passes its
 * calls to Data, which packs a QVariant into slot and state byte and builds it again on reading.
 * Replaced and erased data stays in the arena as counted garbage until a rebuild copies what is in
 * use, so record pointers do not survive a call that may rebuild.
 */
#include "platform/data/rowstore.h"

#include <QDate>
#include <QTime>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>

namespace rowstore_detail {

// Column memory comes in blocks of 64 KB. A closed dataset hands its blocks
// back here and the next one takes them: fresh pages cost the process far
// more than the values written into them (a page fault per 4 KB), so a form
// that re-opens its data works in memory it already has. At most 128 MB are
// kept.
class RowStoreBlocks {
public:
    static constexpr size_t kBytes = 64 * 1024;
    // The block given back last goes out first, and the lock is let go before malloc runs. A
    // pooled block still holds its last user's bytes, so whoever takes one must write before
    // reading.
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
    // Only blocks of kBytes may come in, since take() hands them out again as such. Once kKeep
    // blocks are held, the block goes back to the heap.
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

// Rounds down: 8192 gives 13, and 5 gives 2. The static_assert in Chunks builds on that, since 1
// << 2 is not 5 and such a capacity is refused.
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
    // Releasing first leaves this array empty, so after the swap o is empty and can be filled
    // again.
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
    // With 8-byte cells a block holds 8192 of them, so i = 10000 is cell 1808 of block 1. While
    // the small buffer is in use i stays below kCap, the block number is 0 and the same formula
    // holds.
    T& operator[](size_t i) { return blocks_[i >> kShift][i & (kCap - 1)]; }
    const T& operator[](size_t i) const { return blocks_[i >> kShift][i & (kCap - 1)]; }
    void push_back(T x)
    {
        if (size_ == capacity())
            grow();
        (*this)[size_++] = x;
    }
    // Copies the last cell to the end, then moves the others up from the back so that none is
    // overwritten before it is copied. Inserting x at 1 into a b c gives a b c c, then a b b c,
    // then a x b c. at may equal size_, which appends.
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
    // Moves the later cells down by one and keeps the blocks. The array must not be empty, as
    // size_ is unsigned.
    void erase(size_t at)
    {
        for (size_t i = at; i + 1 < size_; ++i)
            (*this)[i] = (*this)[i + 1];
        --size_;
    }

private:
    // Zero for an empty array, which is what makes the first push_back() call grow().
    size_t capacity() const { return smallCap_ ? smallCap_ : blocks_.size() * kCap; }
    // The small buffer starts at 16 cells and doubles, moving its cells each time. With 8-byte
    // cells the step from 4096 to 8192 reaches kCap, so the new memory is a pool block and
    // smallCap_ becomes 0. From then on growing adds a block and moves no cells.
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
    // smallCap_ tells where the memory came from: the small buffer is shorter than a pool block
    // and must go to free(), while full blocks go back to the pool.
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

// Memory for records and texts, handed out in order from blocks that never
// move; the first blocks are small, so a dataset of a few rows takes little.
class Arena {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    Arena(Arena&& o) noexcept { swap(o); }
    Arena& operator=(Arena&& o) noexcept
    {
        if (this != &o) {
            release();
            swap(o);
        }
        return *this;
    }
    ~Arena() { release(); }

    // n bytes aligned to 8.
    char* take(size_t n)
    {
        // Rounding up keeps the next piece aligned: 13 becomes 20 & ~7 = 16, and 16 stays 16.
        // bytes_ counts the rounded size.
        n = (n + 7) & ~size_t(7);
        bytes_ += n;
        if (n > RowStoreBlocks::kBytes / 4) {   // a large piece has memory of its own
            char* p = static_cast<char*>(std::malloc(n));
            own_.push_back(p);
            return p;
        }
        // A piece lies within one block, so when the last block has too little room its rest stays
        // unused. Block sizes go 1 KB, 4 KB, 16 KB and then 64 KB each time. As n is at most 16 KB
        // here, the loop below cannot pass the 64 KB of a pool block.
        if (blocks_.empty() || blocks_.back().cap - blocks_.back().used < n) {
            size_t cap = blocks_.empty() ? 1024 : std::min(RowStoreBlocks::kBytes, blocks_.back().cap * 4);
            while (cap < n)
                cap *= 4;
            // Only a full-size block may come from the pool; the flag lets release() return each
            // block to where it came from.
            const bool pooled = cap == RowStoreBlocks::kBytes;
            char* p = static_cast<char*>(pooled ? RowStoreBlocks::take() : std::malloc(cap));
            blocks_.push_back({p, cap, 0, pooled});
        }
        Block& b = blocks_.back();
        char* p = b.p + b.used;
        b.used += n;
        return p;
    }
    size_t bytes() const { return bytes_; }

private:
    struct Block {
        char* p;
        size_t cap, used;
        bool pooled;
    };
    void release()
    {
        for (const Block& b : blocks_) {
            if (b.pooled)
                RowStoreBlocks::give(b.p);
            else
                std::free(b.p);
        }
        for (void* p : own_)
            std::free(p);
        blocks_.clear();
        own_.clear();
        bytes_ = 0;
    }
    void swap(Arena& o)
    {
        std::swap(blocks_, o.blocks_);
        std::swap(own_, o.own_);
        std::swap(bytes_, o.bytes_);
    }
    std::vector<Block> blocks_;   // the last one takes the next piece
    std::vector<void*> own_;
    size_t bytes_ = 0;
};

// A stored text: its length, then its characters.
struct Text {
    qint32 len;
    // The array runs on past its declared length: five characters take kTextHead + 10 = 14 bytes
    // from the arena. No terminating zero is stored, so len must go along with every use.
    char16_t chars[1];
};
constexpr size_t kTextHead = offsetof(Text, chars);
// Shared by all empty strings and recognised by its address, which tells them from null strings,
// kept as a null pointer. It belongs to no arena, so it is neither written over nor counted as
// garbage.
const Text kEmptyText = {0, {0}};

// Reads the QVariant's storage without conversion, so v must hold exactly a T. fits() makes sure
// of that before write() is called.
template <typename T>
const T& storedAs(const QVariant& v) { return *static_cast<const T*>(v.constData()); }

template <typename T>
int orderOf(T x, T y) { return x < y ? -1 : (x > y ? 1 : 0); }

enum class Kind : uint8_t { Variant, Int, LongLong, Double, Bool, Date, Time, String };
// Set also covers a value that is itself invalid or null, such as QDate() or QString(); the slot
// tells those apart.
enum State : uint8_t { Set = 0, Invalid = 1, TypedNull = 2 };
// Stands for a QDate that was set but is invalid. Zero would not do, as Julian day 0 is a real
// date.
constexpr qint64 kInvalidDate = std::numeric_limits<qint64>::min();

// Types outside the list, the invalid one included, have no packed form here and are kept as
// QVariants.
Kind kindOf(QMetaType t)
{
    switch (t.id()) {
    case QMetaType::Int: return Kind::Int;
    case QMetaType::LongLong: return Kind::LongLong;
    case QMetaType::Double: return Kind::Double;
    case QMetaType::Bool: return Kind::Bool;
    case QMetaType::QDate: return Kind::Date;
    case QMetaType::QTime: return Kind::Time;
    case QMetaType::QString: return Kind::String;
    default: return Kind::Variant;
    }
}

} // namespace rowstore_detail

struct RowStore::Data {
    using Kind = rowstore_detail::Kind;
    using Text = rowstore_detail::Text;
    template <typename T>
    static const T& storedAs(const QVariant& v) { return rowstore_detail::storedAs<T>(v); }
    static constexpr auto Set = rowstore_detail::Set;
    static constexpr auto Invalid = rowstore_detail::Invalid;
    static constexpr auto TypedNull = rowstore_detail::TypedNull;
    static constexpr qint64 kInvalidDate = rowstore_detail::kInvalidDate;
    static constexpr size_t kTextHead = rowstore_detail::kTextHead;
    static const Text* emptyText() { return &rowstore_detail::kEmptyText; }
    using State = rowstore_detail::State;
    using Arena = rowstore_detail::Arena;
    template <typename T>
    using Chunks = rowstore_detail::Chunks<T>;
    // In a typed column meta is the exact type and var stays empty. In a Variant column meta is
    // invalid and var has one cell per row.
    struct Column {
        Kind kind = Kind::Variant;
        QMetaType meta;
        std::vector<QVariant> var;    // Variant kind: the cells themselves
    };
    std::vector<Column> cols;
    size_t width = 0;                 // record bytes: a slot per column, then a state byte per column
    Chunks<char*> recs;               // raw row -> record
    // Null between rows. rebuild() copies only the records listed in recs, so calls that may
    // rebuild belong before the first append() of a row or after its endRow().
    char* pending = nullptr;          // the record being appended
    Arena arena;
    size_t garbage = 0;               // arena bytes no record or cell refers to any more

    // Three columns take 27 bytes: slots at 0, 8 and 16, states at 24 to 26. One more column moves
    // every state byte, which is why addColumn() rebuilds the records.
    static size_t widthFor(size_t ncols) { return ncols * 9; }
    char* slot(char* rec, size_t c) const { return rec + c * 8; }
    const char* slot(const char* rec, size_t c) const { return rec + c * 8; }
    uint8_t& state(char* rec, size_t c) const { return reinterpret_cast<uint8_t&>(rec[cols.size() * 8 + c]); }
    uint8_t state(const char* rec, size_t c) const { return uint8_t(rec[cols.size() * 8 + c]); }

    // Copying bytes lets a slot hold any of the cell types without breaking the aliasing rules. A
    // type shorter than 8 bytes fills only the front of the slot, so a cell must be read as the
    // type it was written with.
    template <typename T>
    static T get(const char* s) { T x; std::memcpy(&x, s, sizeof(T)); return x; }
    template <typename T>
    static void set(char* s, T x) { std::memcpy(s, &x, sizeof(T)); }
    static const Text* text(const char* s) { return get<const Text*>(s); }

    // The zero in the slot matters as well as the state: in a text column it is a null pointer,
    // and writeText() later reads it as the old text.
    char* newRecord()
    {
        char* r = arena.take(width);
        for (size_t c = 0; c < cols.size(); ++c) {
            set<qint64>(slot(r, c), 0);
            state(r, c) = Invalid;
        }
        return r;
    }

    // Typed columns are read from rec and Variant columns from cell r, so both must name the same
    // row. The QString made for a text copies its characters and so outlives a rebuild.
    QVariant value(const char* rec, size_t r, size_t c) const
    {
        const Column& col = cols[c];
        if (col.kind == Kind::Variant)
            return col.var[r];
        const uint8_t st = state(rec, c);
        if (st == Invalid)
            return QVariant();
        if (st == TypedNull)
            return QVariant(col.meta);
        const char* s = slot(rec, c);
        switch (col.kind) {
        case Kind::Int: return QVariant(int(get<qint32>(s)));
        case Kind::LongLong: return QVariant(qlonglong(get<qint64>(s)));
        case Kind::Double: return QVariant(get<double>(s));
        case Kind::Bool: return QVariant(get<qint32>(s) != 0);
        case Kind::Date: {
            const qint64 jd = get<qint64>(s);
            return QVariant(jd == kInvalidDate ? QDate() : QDate::fromJulianDay(jd));
        }
        case Kind::Time: {
            const qint32 ms = get<qint32>(s);
            return QVariant(ms < 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(ms));
        }
        case Kind::String: {
            const Text* t = text(s);
            if (!t)
                return QVariant(QString());
            return QVariant(QString(reinterpret_cast<const QChar*>(t->chars), t->len));
        }
        case Kind::Variant: break;
        }
        return QVariant();
    }

    // A typed column's value as stored: none, a null of its type, or set. The
    // types kept in typed columns are no pointers, so the null flag tells.
    static State stateOf(const QVariant& v)
    {
        const QVariant::Private& p = v.data_ptr();
        return !p.type().isValid() ? Invalid : (p.is_null ? TypedNull : Set);
    }

    // Writes v (of the column's type, or invalid) into a typed cell of rec.
    void write(char* rec, size_t c, const QVariant& v, bool fresh)
    {
        const Column& col = cols[c];
        const State st = stateOf(v);
        const bool on = st == Set;
        char* s = slot(rec, c);
        switch (col.kind) {
        case Kind::Int: set<qint32>(s, on ? storedAs<int>(v) : 0); break;
        case Kind::Bool: set<qint32>(s, on && storedAs<bool>(v)); break;
        // A time of day is never negative in milliseconds, so -1 is free to mark a QTime that was
        // set but is invalid.
        case Kind::Time: {
            const bool valid = on && storedAs<QTime>(v).isValid();
            set<qint32>(s, valid ? storedAs<QTime>(v).msecsSinceStartOfDay() : -1);
            break;
        }
        case Kind::LongLong: set<qint64>(s, on ? storedAs<qlonglong>(v) : 0); break;
        case Kind::Date: {
            const bool valid = on && storedAs<QDate>(v).isValid();
            set<qint64>(s, valid ? storedAs<QDate>(v).toJulianDay() : kInvalidDate);
            break;
        }
        case Kind::Double: set<double>(s, on ? storedAs<double>(v) : 0.0); break;
        case Kind::String: writeText(s, on ? &storedAs<QString>(v) : nullptr, fresh); break;
        case Kind::Variant: break;
        }
        state(rec, c) = uint8_t(st);
    }

    // A null QString is kept as no text; a text goes over the old one when it fits.
    void writeText(char* s, const QString* str, bool fresh)
    {
        // The slot of a fresh record holds whatever the block held before and must not be followed
        // as a pointer.
        const Text* old = fresh ? nullptr : text(s);
        if (!str || str->isNull()) {
            set<const Text*>(s, nullptr);
        } else if (str->isEmpty()) {
            set<const Text*>(s, emptyText());
        } else {
            const qint32 n = qint32(str->size());
            // Writing 6 characters over 10 adds 8 bytes to garbage and sets len to 6. The spare
            // room is forgotten: a later text of 8 takes new memory and adds the remaining 4 + 12
            // = 16, which makes up the 24 bytes first taken.
            if (old && old != emptyText() && old->len >= n) {
                Text* t = const_cast<Text*>(old);
                garbage += size_t(old->len - n) * 2;
                t->len = n;
                std::memcpy(t->chars, str->constData(), size_t(n) * 2);
                return;
            }
            Text* t = reinterpret_cast<Text*>(arena.take(kTextHead + size_t(n) * 2));
            t->len = n;
            std::memcpy(t->chars, str->constData(), size_t(n) * 2);
            set<const Text*>(s, t);
        }
        if (old && old != emptyText())
            garbage += kTextHead + size_t(old->len) * 2;
    }

    // The column keeps QVariants from now on (the pending record included).
    void toVariant(size_t c, size_t rows)
    {
        Column& col = cols[c];
        if (col.kind == Kind::Variant)
            return;
        // The cells must be read while the column still has its old kind, because value() goes by
        // it. The old texts stay in the arena until a rebuild, which no longer copies them.
        std::vector<QVariant> cells;
        cells.reserve(rows);
        for (size_t r = 0; r < rows; ++r)
            cells.push_back(value(recs[r], r, c));
        col.kind = Kind::Variant;
        col.meta = QMetaType();
        col.var = std::move(cells);
    }

    // An invalid value has no type and fits any column. Otherwise the types must be equal: an int
    // does not fit a LongLong column, since it would read back as another type.
    bool fits(size_t c, const QVariant& v) const
    {
        const Column& col = cols[c];
        if (col.kind == Kind::Variant)
            return true;
        const QMetaType t = v.data_ptr().type();
        return !t.isValid() || t == col.meta;
    }

    // Copies every record and text still in use into new memory; with a new
    // column count when columns were added.
    void rebuild(size_t oldCols)
    {
        // cols must already have its new size: new records are laid out by it, old ones by
        // oldCols. The old arena has to live until the loop has copied the last text. Without rows
        // the call still sets width, which the first append() needs.
        Arena fresh;
        const size_t newCols = cols.size();
        width = widthFor(newCols);
        for (size_t r = 0; r < recs.size(); ++r) {
            const char* old = recs[r];
            char* rec = fresh.take(width);
            for (size_t c = 0; c < newCols; ++c) {
                set<qint64>(slot(rec, c), c < oldCols ? get<qint64>(slot(old, c)) : 0);
                state(rec, c) = c < oldCols ? uint8_t(old[oldCols * 8 + c]) : uint8_t(Invalid);
                if (c < oldCols && cols[c].kind == Kind::String) {
                    const Text* t = text(slot(old, c));
                    if (t && t != emptyText()) {
                        Text* n = reinterpret_cast<Text*>(fresh.take(kTextHead + size_t(t->len) * 2));
                        n->len = t->len;
                        std::memcpy(n->chars, t->chars, size_t(t->len) * 2);
                        set<const Text*>(slot(rec, c), n);
                    }
                }
            }
            recs[r] = rec;
        }
        arena = std::move(fresh);
        garbage = 0;
    }

    // Both limits must be passed, so a small dataset is not copied for little gain. With 1.5 MB of
    // garbage an arena of 4 MB stays as it is, while one of 2 MB is rebuilt.
    void maybeCompact()
    {
        if (garbage > (size_t(1) << 20) && garbage > arena.bytes() / 2)
            rebuild(cols.size());
    }
};

RowStore::RowStore() : d_(std::make_unique<Data>()) {}
RowStore::~RowStore() = default;
// o gets a new, empty Data because the methods use d_ without testing it.
RowStore::RowStore(RowStore&& o) noexcept
    : d_(std::move(o.d_)), rows_(o.rows_), columns_(o.columns_)
{
    o.d_ = std::make_unique<Data>();
    o.rows_ = o.columns_ = 0;
}
// After the swap o holds the former rows of this store and frees them when it is destroyed.
RowStore& RowStore::operator=(RowStore&& o) noexcept
{
    std::swap(d_, o.d_);
    std::swap(rows_, o.rows_);
    std::swap(columns_, o.columns_);
    return *this;
}

void RowStore::clear()
{
    d_ = std::make_unique<Data>();
    rows_ = 0;
    columns_ = 0;
}

// The column must be in cols before rebuild() runs. Each call copies all records, so columns cost
// least when added before the rows.
void RowStore::addColumn(QMetaType t)
{
    Data::Column c;
    c.kind = rowstore_detail::kindOf(t);
    if (c.kind != Data::Kind::Variant)
        c.meta = t;
    else
        c.var.resize(size_t(rows_));
    const size_t oldCols = d_->cols.size();
    d_->cols.push_back(std::move(c));
    columns_ = int(d_->cols.size());
    d_->rebuild(oldCols);
}

QVariant RowStore::value(int row, int col) const
{
    return d_->value(d_->recs[size_t(row)], size_t(row), size_t(col));
}

bool RowStore::isNull(int row, int col) const
{
    const Data::Column& c = d_->cols[size_t(col)];
    if (c.kind == Data::Kind::Variant) {
        const QVariant& v = c.var[size_t(row)];
        return !v.isValid() || v.isNull();
    }
    return d_->state(d_->recs[size_t(row)], size_t(col)) != Data::Set;
}

bool RowStore::number(int row, int col, double* out) const
{
    const Data::Column& c = d_->cols[size_t(col)];
    const char* rec = d_->recs[size_t(row)];
    if (c.kind != Data::Kind::Variant && d_->state(rec, size_t(col)) != Data::Set)
        return false;
    const char* s = d_->slot(rec, size_t(col));
    switch (c.kind) {
    case Data::Kind::Int:
        *out = Data::get<qint32>(s);
        return true;
    case Data::Kind::LongLong:
        *out = double(Data::get<qint64>(s));
        return true;
    case Data::Kind::Double:
        *out = Data::get<double>(s);
        return true;
    default: {
        const QVariant v = value(row, col);
        if (!v.isValid() || v.isNull())
            return false;
        *out = v.toDouble();
        return true;
    }
    }
}

// The type check comes first because toVariant() changes the kind that decides where the value is
// stored. Compacting comes last, as it moves the records.
void RowStore::setValue(int row, int col, const QVariant& v)
{
    const size_t c = size_t(col);
    if (!d_->fits(c, v))
        d_->toVariant(c, size_t(rows_));
    Data::Column& column = d_->cols[c];
    if (column.kind == Data::Kind::Variant)
        column.var[size_t(row)] = v;
    else
        d_->write(d_->recs[size_t(row)], c, v, false);
    d_->maybeCompact();
}

// The new record is not cleared, so every column needs exactly one append() before endRow(). rows_
// does not count the row being built: after toVariant() the column has rows_ cells, and the
// push_back below adds the one for this row.
void RowStore::append(int col, const QVariant& v)
{
    const size_t c = size_t(col);
    if (!d_->pending)
        d_->pending = d_->arena.take(d_->width);
    if (!d_->fits(c, v))
        d_->toVariant(c, size_t(rows_));
    Data::Column& column = d_->cols[c];
    if (column.kind == Data::Kind::Variant) {
        column.var.push_back(v);
        d_->state(d_->pending, c) = Data::Invalid;
    } else {
        d_->write(d_->pending, c, v, true);
    }
}

void RowStore::endRow()
{
    if (!d_->pending)
        d_->pending = d_->newRecord();
    d_->recs.push_back(d_->pending);
    d_->pending = nullptr;
    ++rows_;
}

std::vector<QVariant> RowStore::row(int r) const
{
    std::vector<QVariant> out;
    out.reserve(size_t(columns_));
    for (int c = 0; c < columns_; ++c)
        out.push_back(value(r, c));
    return out;
}

// Cells without a matching entry in values become invalid; entries beyond the last column are
// ignored.
void RowStore::setRow(int r, const std::vector<QVariant>& values)
{
    for (int c = 0; c < columns_; ++c)
        setValue(r, c, c < int(values.size()) ? values[size_t(c)] : QVariant());
}

// at runs from 0 to rowCount(), the latter adding a row at the end. Only pointers and QVariant
// cells move; the records stay in place.
void RowStore::insertRow(int at)
{
    d_->recs.insert(size_t(at), d_->newRecord());
    for (Data::Column& c : d_->cols)
        if (c.kind == Data::Kind::Variant)
            c.var.insert(c.var.begin() + at, QVariant());
    ++rows_;
}

// The texts are counted while the record can still be reached. Compacting waits until the row has
// left recs, so that it is not copied.
void RowStore::eraseRow(int at)
{
    char* rec = d_->recs[size_t(at)];
    d_->garbage += d_->width;
    for (size_t c = 0; c < d_->cols.size(); ++c) {
        Data::Column& col = d_->cols[c];
        if (col.kind == Data::Kind::Variant) {
            col.var.erase(col.var.begin() + at);
        } else if (col.kind == Data::Kind::String) {
            const Data::Text* t = Data::text(d_->slot(rec, c));
            if (t && t != Data::emptyText())
                d_->garbage += Data::kTextHead + size_t(t->len) * 2;
        }
    }
    d_->recs.erase(size_t(at));
    --rows_;
    d_->maybeCompact();
}

// Invalid and typed null rank as equal and come before any value. When it returns false, result is
// left untouched.
bool RowStore::compareTyped(int a, int b, int col, int* result) const
{
    const size_t c = size_t(col);
    const Data::Column& column = d_->cols[c];
    if (column.kind == Data::Kind::Variant)
        return false;
    const char* x = d_->recs[size_t(a)];
    const char* y = d_->recs[size_t(b)];
    const bool an = d_->state(x, c) != Data::Set, bn = d_->state(y, c) != Data::Set;
    if (an || bn) {
        *result = an == bn ? 0 : (an ? -1 : 1);
        return true;
    }
    const char* sx = d_->slot(x, c);
    const char* sy = d_->slot(y, c);
    switch (column.kind) {
    case Data::Kind::Int:
    case Data::Kind::Bool:
        *result = rowstore_detail::orderOf(double(Data::get<qint32>(sx)), double(Data::get<qint32>(sy)));
        return true;
    // Compared as doubles, the form number() also returns, so two values beyond 2^53 that round to
    // the same double count as equal.
    case Data::Kind::LongLong:
        *result = rowstore_detail::orderOf(double(Data::get<qint64>(sx)), double(Data::get<qint64>(sy)));
        return true;
    case Data::Kind::Double:
        *result = rowstore_detail::orderOf(Data::get<double>(sx), Data::get<double>(sy));
        return true;
    case Data::Kind::Date: {
        // Invalid dates and times order as the values do.
        const qint64 p = Data::get<qint64>(sx), q = Data::get<qint64>(sy);
        if (p == Data::kInvalidDate || q == Data::kInvalidDate)
            return false;
        *result = rowstore_detail::orderOf(p, q);
        return true;
    }
    case Data::Kind::Time: {
        const qint32 p = Data::get<qint32>(sx), q = Data::get<qint32>(sy);
        if (p < 0 || q < 0)
            return false;
        *result = rowstore_detail::orderOf(p, q);
        return true;
    }
    case Data::Kind::String: {
        // A null and an empty text both give an empty view and compare as equal. Only the sign of
        // the result has meaning here.
        auto view = [](const Data::Text* t) { return t && t->len ? QStringView(t->chars, t->len) : QStringView(); };
        *result = view(Data::text(sx)).compare(view(Data::text(sy)), Qt::CaseSensitive);
        return true;
    }
    case Data::Kind::Variant:
        break;
    }
    return false;
}
