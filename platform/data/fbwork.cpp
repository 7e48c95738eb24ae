/*
 * Runs SQL through the Firebird client library on the native handle of an open Qt connection.
 * FbRun uses the transaction of the open FbWork unit for that connection name, or starts and ends
 * one of its own. Below it, runKept gets a prepared statement from prepare, and execute binds the
 * values, runs it and copies rows and counts into an FbResult. Function-local maps carry state
 * between calls: kept statements by attachment handle, units and driver transaction counts by
 * connection name. FbForgetConnection has to run while the connection is open, because it needs
 * the handle.
 */
#include "platform/data/fbwork.h"

#include "platform/data/clientdataset.h"
#include "platform/data/fbsqlda.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDriver>
#include <QSqlField>
#include <QStringList>
#include <ibase.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <unordered_map>

namespace merovan_conn_detail {
bool nativeHandle(const QSqlDatabase& db, isc_db_handle* out);
}

namespace fbwork_detail {

// The transaction of short statements and of units: read committed, the
// latest committed version, waiting on a row lock as the driver's does.
const char kTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait};
const char kNoWaitTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
// FbWork passes the size of kTpb for whichever of the two buffers it chose.
static_assert(sizeof kNoWaitTpb == sizeof kTpb);
// A select on its own reads in a read-only one, which the server counts as
// committed from its start: nothing to write when it ends.
const char kReadTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait};

// Errors in the driver's form: the server's lines joined by " - ", then what failed.
QString errorText(const ISC_STATUS* status, const char* what)
{
    QStringList parts;
    char buf[1024];
    // fb_interpret moves the pointer on to the next message and returns 0 after the last one, so
    // it works on a copy of the caller's pointer.
    const ISC_STATUS* p = status;
    while (fb_interpret(buf, sizeof buf, &p) > 0)
        parts << QString::fromUtf8(buf);
    return parts.join(QStringLiteral(" - ")) + QLatin1Char(' ') + QString::fromLatin1(what);
}

// A statement refused because its read-only transaction cannot write (a
// selectable procedure that fills a gap): it runs again in a writing one.
struct WriteRefused : DataError {
    using DataError::DataError;
};

// A status vector is a run of types, each followed by its value, closed by isc_arg_end. The walk
// has to stay in step, or a number or an address could be mistaken for an error code.
bool hasCode(const ISC_STATUS* status, ISC_STATUS code)
{
    for (const ISC_STATUS* p = status; *p != isc_arg_end;) {
        const ISC_STATUS type = *p++;
        if (type == isc_arg_gds && *p == code)
            return true;
        // A counted string takes two values, its length and its address; other types are stepped
        // over as one.
        p += (type == isc_arg_cstring) ? 2 : 1;
    }
    return false;
}

// WriteRefused derives from DataError, so a handler that must tell them apart has to catch
// WriteRefused first.
[[noreturn]] void raiseFrom(const ISC_STATUS* st, const char* what)
{
    if (hasCode(st, isc_read_only_trans))
        throw WriteRefused(errorText(st, what));
    throw DataError(errorText(st, what));
}

bool failed(const ISC_STATUS* st)
{
    return st[0] == 1 && st[1] > 0;
}

// A statement prepared on one attachment, kept for the next use of its text.
struct Kept {
    // Zero until allocated. Destroying a Kept does not release the statement on the server;
    // dropKept must run first.
    isc_stmt_handle stmt = 0;
    // Reused by each execution, so values have to be copied out before the next fetch or run.
    std::unique_ptr<FbSqlda> in, out;
    std::vector<short> inTypes;          // the described input types (values may set the null flag)
    int type = 0;                        // isc_info_sql_stmt_*
    QSqlRecord record;
    QString sql;
};

struct Cache {
    // Owns the statements, while byText only points to them, so an entry must leave both together.
    std::list<std::unique_ptr<Kept>> order;   // most recent first
    QHash<QString, Kept*> byText;
};
constexpr int kKeptPerConnection = 64;

// Keyed by handle: an entry left behind after a detach would be found by a later attachment that
// gets the same handle value.
std::unordered_map<isc_db_handle, Cache>& caches()
{
    static std::unordered_map<isc_db_handle, Cache> c;
    return c;
}

QHash<QString, FbWork*>& units()
{
    static QHash<QString, FbWork*> u;
    return u;
}

QHash<QString, int>& driverTransactions()
{
    static QHash<QString, int> t;
    return t;
}

void dropKept(Kept* k)
{
    if (k->stmt) {
        ISC_STATUS_ARRAY st;
        isc_dsql_free_statement(st, &k->stmt, DSQL_drop);
    }
}

void forget(isc_db_handle db, Kept* k)
{
    Cache& c = caches()[db];
    // The text is read from k first, since erasing the list entry destroys k.
    c.byText.remove(k->sql);
    for (auto it = c.order.begin(); it != c.order.end(); ++it)
        if (it->get() == k) {
            dropKept(k);
            c.order.erase(it);
            return;
        }
}

QMetaType metaOf(const XSQLVAR& v)
{
    // A negative scale means a decimal stored as an integer, such as 12.34 kept as 1234 with scale
    // -2; it is reported as double.
    const bool scaled = v.sqlscale < 0;
    // The lowest bit of sqltype only says that the value may be null, so it is masked off before
    // the comparison.
    switch (v.sqltype & ~1) {
    case SQL_VARYING:
    case SQL_TEXT:
        return QMetaType::fromType<QString>();
    case SQL_SHORT:
    case SQL_LONG:
        return scaled ? QMetaType::fromType<double>() : QMetaType::fromType<int>();
    case SQL_INT64:
        return scaled ? QMetaType::fromType<double>() : QMetaType::fromType<qlonglong>();
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return QMetaType::fromType<double>();
    case SQL_TIMESTAMP:
        return QMetaType::fromType<QDateTime>();
    case SQL_TYPE_TIME:
        return QMetaType::fromType<QTime>();
    case SQL_TYPE_DATE:
        return QMetaType::fromType<QDate>();
    case SQL_BLOB:
        return QMetaType::fromType<QByteArray>();
    case SQL_BOOLEAN:
        return QMetaType::fromType<bool>();
    default:
        return QMetaType();
    }
}

// Day zero of Firebird's date numbers; a date is stored as the count of days from here.
const QDate kBaseDate(1858, 11, 17);

// Returns the kept statement for this exact text, or prepares, describes and keeps a new one. The
// cache owns the result, which is valid until the entry is evicted or forgotten. The statement
// outlives the transaction it was prepared in.
Kept* prepare(isc_db_handle& db, isc_tr_handle& tr, const QString& sql)
{
    Cache& c = caches()[db];
    if (Kept* k = c.byText.value(sql)) {
        for (auto it = c.order.begin(); it != c.order.end(); ++it)
            if (it->get() == k) {
                c.order.splice(c.order.begin(), c.order, it);
                break;
            }
        return k;
    }
    auto k = std::make_unique<Kept>();
    k->sql = sql;
    ISC_STATUS_ARRAY st;
    if (isc_dsql_allocate_statement(st, &db, &k->stmt))
        throw DataError(errorText(st, "Could not allocate statement"));
    // Room for eight columns is a first try; sqld reports how many there are, and a wider result
    // is described again below in a larger area.
    k->out = std::make_unique<FbSqlda>(8);
    const QByteArray text = sql.toUtf8();
    if (isc_dsql_prepare(st, &tr, &k->stmt, 0, text.constData(), SQL_DIALECT_V6, k->out->da)) {
        const QString e = errorText(st, "Could not prepare statement");
        // The statement is allocated but not yet in the cache, so nothing else would release it.
        dropKept(k.get());
        throw DataError(e);
    }
    if (k->out->da->sqld > k->out->da->sqln) {
        k->out->alloc(k->out->da->sqld);
        isc_dsql_describe(st, &k->stmt, SQL_DIALECT_V6, k->out->da);
    }
    k->out->bind();
    k->in = std::make_unique<FbSqlda>(8);
    isc_dsql_describe_bind(st, &k->stmt, SQL_DIALECT_V6, k->in->da);
    if (!failed(st) && k->in->da->sqld > k->in->da->sqln) {
        k->in->alloc(k->in->da->sqld);
        isc_dsql_describe_bind(st, &k->stmt, SQL_DIALECT_V6, k->in->da);
    }
    if (failed(st)) {
        const QString e = errorText(st, "Could not describe input statement");
        dropKept(k.get());
        throw DataError(e);
    }
    k->in->bind();
    // Copied now, because bindOne changes sqltype in the variable when a value is null.
    for (int i = 0; i < k->in->da->sqld; ++i)
        k->inTypes.push_back(k->in->da->sqlvar[i].sqltype);
    char item = isc_info_sql_stmt_type;
    char info[32] = {0};
    if (!isc_dsql_sql_info(st, &k->stmt, 1, &item, sizeof info, info) && info[0] == isc_info_sql_stmt_type) {
        // The answer is one item byte, a two-byte length and then the value, low byte first.
        const short len = short(isc_vax_integer(info + 1, 2));
        k->type = int(isc_vax_integer(info + 3, len));
    }
    for (int i = 0; i < k->out->da->sqld; ++i) {
        const XSQLVAR& v = k->out->da->sqlvar[i];
        QSqlField f(QString::fromUtf8(v.aliasname, v.aliasname_length).simplified(), metaOf(v),
                    QString::fromUtf8(v.relname, v.relname_length));
        f.setLength(v.sqllen);
        f.setPrecision(qAbs(v.sqlscale));
        f.setRequiredStatus((v.sqltype & 1) == 0 ? QSqlField::Required : QSqlField::Optional);
        f.setSqlType(v.sqltype);
        k->record.append(f);
    }
    Kept* raw = k.get();
    c.order.push_front(std::move(k));
    c.byText.insert(sql, raw);
    // The new entry is at the front, so eviction from the back takes the least recently used one:
    // a 65th text pushes out the one unused for longest.
    while (int(c.order.size()) > kKeptPerConnection) {
        Kept* last = c.order.back().get();
        c.byText.remove(last->sql);
        dropKept(last);
        c.order.pop_back();
    }
    return raw;
}

// The client library writes the new blob's id straight into the variable's buffer, and the
// statement then refers to the blob by that id. Empty data gives an empty blob, not a null.
void writeBlob(isc_db_handle& db, isc_tr_handle& tr, XSQLVAR& v, const QByteArray& ba)
{
    ISC_STATUS_ARRAY st;
    isc_blob_handle h = 0;
    auto* id = reinterpret_cast<ISC_QUAD*>(v.sqldata);
    if (isc_create_blob2(st, &db, &tr, &h, id, 0, nullptr))
        throw DataError(errorText(st, "Unable to create BLOB"));
    for (qsizetype i = 0; i < ba.size();) {
        // A segment length is an unsigned short, so the data go in pieces of at most 16383 bytes:
        // 40000 bytes make 16383, 16383 and 7234.
        const unsigned short n = ushort(qMin<qsizetype>(ba.size() - i, SHRT_MAX / 2));
        if (isc_put_segment(st, &h, n, ba.constData() + i)) {
            ISC_STATUS_ARRAY st2;
            isc_cancel_blob(st2, &h);
            throw DataError(errorText(st, "Unable to write BLOB"));
        }
        i += n;
    }
    isc_close_blob(st, &h);
}

QByteArray readBlob(isc_db_handle& db, isc_tr_handle& tr, ISC_QUAD* id)
{
    ISC_STATUS_ARRAY st;
    isc_blob_handle h = 0;
    if (isc_open_blob2(st, &db, &tr, &h, id, 0, nullptr))
        throw DataError(errorText(st, "Unable to open BLOB"));
    QByteArray ba;
    char buf[16384];
    unsigned short len = 0;
    for (;;) {
        const ISC_STATUS rc = isc_get_segment(st, &h, &len, sizeof buf, buf);
        // isc_segment means that the buffer was too small for the segment and the rest follows
        // with the next call, so the piece is kept and reading goes on.
        if (rc != 0 && st[1] != isc_segment)
            break;
        ba.append(buf, len);
    }
    ISC_STATUS_ARRAY st2;
    isc_close_blob(st2, &h);
    // Tests the status that ended the loop, which is why the close above has a vector of its own.
    if (st[1] != isc_segstr_eof)
        throw DataError(errorText(st, "Unable to read BLOB"));
    return ba;
}

// A value into an input variable of its described type, as the driver binds it.
void bindOne(isc_db_handle& db, isc_tr_handle& tr, XSQLVAR& v, short described, const QVariant& val)
{
    // A null in the previous run may have set the null bit, so the described type is restored
    // first.
    v.sqltype = described;
    if (val.isNull() || !val.isValid()) {
        // The indicator counts only when the null bit is set, so the bit is added even for a
        // parameter described as not nullable.
        v.sqltype = short(described | 1);
        *v.sqlind = -1;
        return;
    }
    *v.sqlind = 0;
    const double scale = v.sqlscale < 0 ? std::pow(10.0, -v.sqlscale) : 1.0;
    switch (described & ~1) {
    // Scaled numbers are rounded to whole units: 12.34 with scale -2 becomes 1234, and -12.34
    // becomes floor(0.5 - 1234) = -1234.
    case SQL_INT64:
        *reinterpret_cast<qint64*>(v.sqldata) =
            v.sqlscale < 0 ? qint64(std::floor(0.5 + val.toDouble() * scale)) : val.toLongLong();
        break;
    case SQL_LONG:
        *reinterpret_cast<ISC_LONG*>(v.sqldata) =
            v.sqlscale < 0 ? ISC_LONG(std::floor(0.5 + val.toDouble() * scale)) : ISC_LONG(val.toLongLong());
        break;
    case SQL_SHORT:
        *reinterpret_cast<short*>(v.sqldata) =
            v.sqlscale < 0 ? short(std::floor(0.5 + val.toDouble() * scale)) : short(val.toInt());
        break;
    case SQL_FLOAT:
        *reinterpret_cast<float*>(v.sqldata) = float(val.toDouble());
        break;
    case SQL_DOUBLE:
        *reinterpret_cast<double*>(v.sqldata) = val.toDouble();
        break;
    case SQL_TIMESTAMP: {
        const QDateTime dt = val.toDateTime();
        auto* ts = reinterpret_cast<ISC_TIMESTAMP*>(v.sqldata);
        ts->timestamp_date = ISC_DATE(kBaseDate.daysTo(dt.date()));
        // Times count in tenths of a millisecond: one second is 1000 ms and is stored as 10000.
        ts->timestamp_time = ISC_TIME(QTime(0, 0).msecsTo(dt.time()) * 10);
        break;
    }
    case SQL_TYPE_TIME:
        *reinterpret_cast<ISC_TIME*>(v.sqldata) = ISC_TIME(QTime(0, 0).msecsTo(val.toTime()) * 10);
        break;
    case SQL_TYPE_DATE:
        *reinterpret_cast<ISC_DATE*>(v.sqldata) = ISC_DATE(kBaseDate.daysTo(val.toDate()));
        break;
    case SQL_VARYING: {
        const QByteArray s = val.toString().toUtf8();
        // The length goes in front of the bytes as a short. Limiting it to sqllen keeps the copy
        // inside the buffer, which FbSqlda makes 8 bytes longer than sqllen.
        const short n = short(qMin<qsizetype>(s.size(), v.sqllen));
        *reinterpret_cast<short*>(v.sqldata) = n;
        std::memcpy(v.sqldata + sizeof(short), s.constData(), size_t(n));
        break;
    }
    case SQL_TEXT: {
        QByteArray s = val.toString().toUtf8();
        // Fixed-width text is filled with blanks or cut to exactly sqllen bytes, the number copied
        // next.
        s = s.leftJustified(v.sqllen, ' ', true);
        std::memcpy(v.sqldata, s.constData(), size_t(v.sqllen));
        break;
    }
    case SQL_BLOB:
        writeBlob(db, tr, v, val.typeId() == QMetaType::QByteArray ? val.toByteArray() : val.toString().toUtf8());
        break;
    case SQL_BOOLEAN:
        *reinterpret_cast<char*>(v.sqldata) = val.toBool() ? 1 : 0;
        break;
    default:
        v.sqltype = short(described | 1);
        *v.sqlind = -1;
        break;
    }
}

// Turns an output variable back into a QVariant. A blob is read here from its id, so the
// transaction must still be open.
QVariant valueOf(isc_db_handle& db, isc_tr_handle& tr, const XSQLVAR& v)
{
    if ((v.sqltype & 1) && *v.sqlind < 0)
        return QVariant(metaOf(v));
    const char* b = v.sqldata;
    // The exponent is negative here: 1234 with scale -2 is multiplied by 0.01 and gives 12.34,
    // within the precision of a double.
    const double scale = v.sqlscale < 0 ? std::pow(10.0, v.sqlscale) : 1.0;
    switch (v.sqltype & ~1) {
    case SQL_VARYING:
        return QString::fromUtf8(b + sizeof(short), *reinterpret_cast<const short*>(b));
    case SQL_TEXT:
        return QString::fromUtf8(b, v.sqllen);
    case SQL_INT64: {
        const qint64 n = *reinterpret_cast<const qint64*>(b);
        return v.sqlscale < 0 ? QVariant(double(n) * scale) : QVariant(qlonglong(n));
    }
    case SQL_LONG: {
        const qint32 n = *reinterpret_cast<const qint32*>(b);
        return v.sqlscale < 0 ? QVariant(double(n) * scale) : QVariant(int(n));
    }
    case SQL_SHORT: {
        const short n = *reinterpret_cast<const short*>(b);
        return v.sqlscale < 0 ? QVariant(double(n) * scale) : QVariant(int(n));
    }
    case SQL_FLOAT:
        return double(*reinterpret_cast<const float*>(b));
    case SQL_DOUBLE:
        return *reinterpret_cast<const double*>(b);
    case SQL_TIMESTAMP: {
        const auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(b);
        return QDateTime(kBaseDate.addDays(ts->timestamp_date), QTime(0, 0).addMSecs(int(ts->timestamp_time / 10)));
    }
    case SQL_TYPE_TIME:
        return QTime(0, 0).addMSecs(int(*reinterpret_cast<const ISC_TIME*>(b) / 10));
    case SQL_TYPE_DATE:
        return kBaseDate.addDays(*reinterpret_cast<const ISC_DATE*>(b));
    case SQL_BLOB:
        return readBlob(db, tr, const_cast<ISC_QUAD*>(reinterpret_cast<const ISC_QUAD*>(b)));
    case SQL_BOOLEAN:
        return bool(*b);
    default:
        return QVariant();
    }
}

// Asks for the counts of the last run and picks the one for the statement's type; -1 means that no
// count is known.
int affectedRows(Kept& k)
{
    ISC_STATUS_ARRAY st;
    char item = isc_info_sql_records;
    char buf[64] = {0};
    if (isc_dsql_sql_info(st, &k.stmt, 1, &item, sizeof buf, buf) || buf[0] != isc_info_sql_records)
        return -1;
    // Zero stays for a procedure, which has no single kind of change: its inserts, updates and
    // deletes are summed, so 2 inserts and 3 updates give 5.
    char wanted = 0;
    switch (k.type) {
    case isc_info_sql_stmt_select:
        wanted = isc_info_req_select_count;
        break;
    case isc_info_sql_stmt_update:
        wanted = isc_info_req_update_count;
        break;
    case isc_info_sql_stmt_delete:
        wanted = isc_info_req_delete_count;
        break;
    case isc_info_sql_stmt_insert:
        wanted = isc_info_req_insert_count;
        break;
    case isc_info_sql_stmt_exec_procedure:
        break;
    default:
        return -1;
    }
    int result = -1;
    // Skips the item byte and the two-byte total length. Each entry is then a type byte, a
    // two-byte length and the count.
    for (char* p = buf + 3; *p != isc_info_end && p < buf + sizeof buf;) {
        const char type = *p++;
        const short len = short(isc_vax_integer(p, 2));
        p += 2;
        const int value = int(isc_vax_integer(p, len));
        p += len;
        if (wanted == 0) {
            if (type == isc_info_req_insert_count || type == isc_info_req_update_count
                || type == isc_info_req_delete_count)
                result = (result < 0 ? 0 : result) + value;
        } else if (type == wanted) {
            return value;
        }
    }
    return result;
}

// Runs a kept statement once in a transaction.
FbResult execute(isc_db_handle& db, isc_tr_handle& tr, Kept& k, const QVariantList& values)
{
    ISC_STATUS_ARRAY st;
    XSQLDA* in = k.in->da;
    if (values.size() > in->sqld)
        throw DataError(QStringLiteral("Parameter mismatch, expected %1, got %2 parameters")
                            .arg(in->sqld)
                            .arg(values.size()));
    // Values missing at the end of the list are bound as null; only a surplus is refused.
    for (int i = 0; i < in->sqld; ++i)
        bindOne(db, tr, in->sqlvar[i], k.inTypes[size_t(i)], i < values.size() ? values[i] : QVariant());
    FbResult r;
    r.record = k.record;
    // Decided by the output columns, so a procedure that returns values is marked as a select too.
    r.isSelect = k.out->da->sqld > 0;
    XSQLDA* out = k.out->da;
    const bool procedure = k.type == isc_info_sql_stmt_exec_procedure;
    // A procedure with output hands back its one row with the call itself; there is no cursor to
    // fetch from.
    const ISC_STATUS rc = procedure && out->sqld > 0 ? isc_dsql_execute2(st, &tr, &k.stmt, SQL_DIALECT_V6, in, out)
                                                     : isc_dsql_execute(st, &tr, &k.stmt, SQL_DIALECT_V6, in);
    if (rc)
        raiseFrom(st, "Unable to execute query");
    auto takeRow = [&] {
        QVariantList row;
        row.reserve(out->sqld);
        for (int i = 0; i < out->sqld; ++i)
            row << valueOf(db, tr, out->sqlvar[i]);
        r.rows.push_back(std::move(row));
    };
    if (procedure && out->sqld > 0) {
        takeRow();
    } else if (k.type == isc_info_sql_stmt_select || k.type == isc_info_sql_stmt_select_for_upd) {
        ISC_STATUS f;
        // Fetch answers 0 for a row and 100 after the last one; another value is an error.
        while ((f = isc_dsql_fetch(st, &k.stmt, SQL_DIALECT_V6, out)) == 0)
            takeRow();
        if (f != 100) {
            ISC_STATUS_ARRAY st2;
            isc_dsql_free_statement(st2, &k.stmt, DSQL_close);
            raiseFrom(st, "Could not fetch next item");
        }
        // The kept statement cannot run again while its cursor is open.
        isc_dsql_free_statement(st, &k.stmt, DSQL_close);
    }
    r.rowsAffected = affectedRows(k);
    return r;
}

} // namespace fbwork_detail


FbWork::FbWork(const QSqlDatabase& db, Locks locks) : name_(db.connectionName())
{
    // A unit inside another joins it: it starts nothing, ignores locks, and its commit and
    // destructor do nothing. The outer unit alone decides the outcome.
    if (FbWork* o = fbwork_detail::units().value(name_)) {
        outer_ = o;
        return;
    }
    isc_db_handle h = 0;
    if (!merovan_conn_detail::nativeHandle(db, &h))
        throw DataError(QStringLiteral("database not open"));
    ISC_STATUS_ARRAY st;
    isc_tr_handle tr = 0;
    const char* tpb = locks == Locks::Wait ? fbwork_detail::kTpb : fbwork_detail::kNoWaitTpb;
    if (isc_start_transaction(st, &tr, 1, &h, short(sizeof fbwork_detail::kTpb), tpb))
        throw DataError(fbwork_detail::errorText(st, "Could not start transaction"));
    trans_ = tr;
    open_ = true;
    fbwork_detail::units().insert(name_, this);
}

FbWork::~FbWork()
{
    if (outer_ || !open_)
        return;
    fbwork_detail::units().remove(name_);
    ISC_STATUS_ARRAY st;
    isc_tr_handle tr = isc_tr_handle(trans_);
    isc_rollback_transaction(st, &tr);
}

void FbWork::commit()
{
    if (outer_ || !open_)
        return;
    // The unit counts as ended before the commit is tried, so a failure is rolled back here once
    // and not again by the destructor.
    open_ = false;
    fbwork_detail::units().remove(name_);
    ISC_STATUS_ARRAY st;
    isc_tr_handle tr = isc_tr_handle(trans_);
    if (isc_commit_transaction(st, &tr)) {
        const QString e = fbwork_detail::errorText(st, "Unable to commit transaction");
        ISC_STATUS_ARRAY st2;
        isc_rollback_transaction(st2, &tr);
        throw DataError(e);
    }
}

FbWork* FbWork::current(const QSqlDatabase& db)
{
    return fbwork_detail::units().value(db.connectionName());
}

bool FbRoadAvailable(const QSqlDatabase& db)
{
    // While the driver has a transaction of its own, work in a second one would not see its
    // uncommitted changes, so the answer is false then.
    return db.driverName() == QLatin1String("QIBASE") && db.isOpen()
        && fbwork_detail::driverTransactions().value(db.connectionName()) == 0;
}

void FbNoteDriverTransaction(const QSqlDatabase& db, int delta)
{
    int& n = fbwork_detail::driverTransactions()[db.connectionName()];
    n = qMax(0, n + delta);
}

namespace fbwork_detail {

// Runs a statement in a transaction, kept prepared; a kept statement that
// fails is prepared afresh once (the server may have dropped what it used).
FbResult runKept(isc_db_handle& h, isc_tr_handle& tr, const QString& sql, const QVariantList& values)
{
    // Asked before prepare, which adds the text to the cache.
    const auto cit = caches().find(h);
    const bool wasKept = cit != caches().end() && cit->second.byText.contains(sql);
    Kept* k = prepare(h, tr, sql);
    try {
        return execute(h, tr, *k, values);
    } catch (const WriteRefused&) {
        // A fresh statement would be refused in the same read-only transaction too; FbRun has to
        // change the transaction.
        throw;
    } catch (const DataError&) {
        if (!wasKept)
            throw;
        // Errors of other kinds get one retry on a kept statement, so a refusal such as a
        // duplicate key is run twice before it is reported.
        forget(h, k);
        return execute(h, tr, *prepare(h, tr, sql), values);
    }
}

void start(isc_db_handle& h, isc_tr_handle& tr, const char* tpb, short tpbLength)
{
    ISC_STATUS_ARRAY st;
    tr = 0;
    if (isc_start_transaction(st, &tr, 1, &h, tpbLength, tpb))
        throw DataError(errorText(st, "Could not start transaction"));
}

void rollback(isc_tr_handle& tr)
{
    // A zero handle is skipped, so FbRun can call this even when start itself failed.
    if (tr) {
        ISC_STATUS_ARRAY st;
        isc_rollback_transaction(st, &tr);
        tr = 0;
    }
}

} // namespace fbwork_detail

FbResult FbRun(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    using namespace fbwork_detail;
    isc_db_handle h = 0;
    if (!merovan_conn_detail::nativeHandle(db, &h))
        throw DataError(QStringLiteral("database not open"));
    if (FbWork* unit = FbWork::current(db)) {
        isc_tr_handle tr = isc_tr_handle(unit->trans_);
        try {
            return runKept(h, tr, sql, values);
        } catch (const WriteRefused& e) {
            // The unit's transaction cannot be exchanged without losing its earlier work, so the
            // refusal goes out as an ordinary DataError.
            throw DataError(e.text);
        }
    }
    // A transaction of its own: read-only for a select, writing otherwise or
    // when the select turns out to write.
    isc_tr_handle tr = 0;
    FbResult r;
    try {
        // a statement kept from an earlier use says at once whether it writes
        const auto cit = caches().find(h);
        const Kept* known = cit != caches().end() ? cit->second.byText.value(sql) : nullptr;
        // An unknown text is assumed to read. Types other than a plain select count as writing, a
        // select for update included.
        const bool writes = known && known->type != isc_info_sql_stmt_select;
        start(h, tr, writes ? kTpb : kReadTpb, writes ? short(sizeof kTpb) : short(sizeof kReadTpb));
        const Kept* k = prepare(h, tr, sql);
        // The statement is only prepared so far, so nothing is lost when the transaction is
        // exchanged for a writing one; the statement stays kept.
        if (!writes && k->type != isc_info_sql_stmt_select) {
            rollback(tr);
            start(h, tr, kTpb, short(sizeof kTpb));
        }
        try {
            r = runKept(h, tr, sql, values);
        } catch (const WriteRefused&) {
            rollback(tr);
            start(h, tr, kTpb, short(sizeof kTpb));
            r = runKept(h, tr, sql, values);
        }
    } catch (...) {
        rollback(tr);
        throw;
    }
    ISC_STATUS_ARRAY st;
    if (isc_commit_transaction(st, &tr)) {
        const QString e = errorText(st, "Unable to commit transaction");
        rollback(tr);
        throw DataError(e);
    }
    return r;
}

void FbForgetConnection(const QSqlDatabase& db)
{
    isc_db_handle h = 0;
    if (!merovan_conn_detail::nativeHandle(db, &h))
        return;
    auto it = fbwork_detail::caches().find(h);
    if (it == fbwork_detail::caches().end())
        return;
    // Erasing the entry frees only memory, so the statements are released on the server first.
    for (auto& k : it->second.order)
        fbwork_detail::dropKept(k.get());
    fbwork_detail::caches().erase(it);
}
