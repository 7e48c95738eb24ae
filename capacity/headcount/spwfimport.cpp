/*
 * Brings one day's RFID records of factory SL into tbl_cap_spwf01 and has the server total them. A
 * caller asks needed() whether the day has to be read, then calls run(). That clears the day,
 * reads the source through ADO, turns each record into a table row with rowOf() and passes it to
 * RowBlocks, which inserts in blocks to save round trips. Clearing, inserting and totalling share
 * one unit of work, committed at the end.
 */
#include "capacity/headcount/spwfimport.h"

#include "capacity/headcount/satellites_sql.h"
#include "capacity/headcount/satellitewrites.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/fbwork.h"
#include "platform/data/rowsave.h"
#include "platform/data/proctrace.h"
#include "platform/data/writedescription.h"

#include <QHash>
#include <QSqlDatabase>

namespace {
using satellites_sql::sql;

QString Li(const char* s) { return QString::fromLatin1(s); }

// 1-based characters m to n of s, trimmed.
QString cut(const QVariant& v, int m, int n)
{
    // cut(v, 9, 13) takes mid(8, 5), the ninth to the thirteenth character. Text that ends before
    // m gives an empty result, not an error.
    return v.toString().mid(m - 1, n - m + 1).trimmed();
}

// A number of the source; an empty one is null.
QVariant figure(const QVariant& v)
{
    // Blank text must become null and not 0, because spwfImportWrite refuses null in qty, tmu and
    // tsah. A real 0 passes.
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty())
        return QVariant();
    return v;
}

// Rows sent to the server in one statement; the last ones in halving blocks.
constexpr int kBlockRows = 16;

// The import's rows into tbl_cap_spwf01, each value bound: spwfInsert once a
// row inside an execute block, its parameters renamed per row.
class RowBlocks {
public:
    // Keeps pointers into the description, which must therefore outlive this object; the static
    // one from spwfImportWrite does.
    RowBlocks(const QSqlDatabase& db, const WriteDescription& d) : db_(db), d_(d)
    {
        for (const WriteColumn& c : d.all())
            if (c.insert)
                cols_.push_back(&c);
    }

    // Appends the row's values in cols_ order and sends as soon as 16 rows wait. The caller must
    // call send() once more at the end for the remainder.
    void add(const QVariantMap& row)
    {
        for (const WriteColumn* c : cols_)
            values_ << d_.insertValue(*c, row);
        if (++rows_ == kBlockRows)
            send();
    }

    void send()
    {
        qsizetype at = 0;
        // Sends the waiting rows in blocks of 16, 8, 4, 2 and 1: 13 rows go as 8, 4 and 1. The
        // size reaches 1 before it could reach 0, so no row is left over, and at most five
        // different statement texts are needed.
        for (int n = kBlockRows; rows_ > 0; n /= 2)
            for (; rows_ >= n; rows_ -= n) {
                const QString& sql = text(n);
                // Binding is by position, so this slice has to run row by row and column by
                // column, just as text() lists the parameters.
                FbRun(db_, sql, values_.mid(at, n * qsizetype(cols_.size())));
                at += n * qsizetype(cols_.size());
            }
        values_.clear();
    }

private:
    // Builds the statement for n rows on first use and keeps it, so that blocks of equal size
    // reuse the same text.
    const QString& text(int n)
    {
        QString& t = texts_[n];
        if (t.isEmpty()) {
            const QString insert = sql("spwfInsert");
            QStringList params, inserts;
            for (int r = 0; r < n; ++r) {
                const QString prefix = QStringLiteral("r%1").arg(r);
                for (const WriteColumn* c : cols_)
                    params << prefix + (c->param.isEmpty() ? c->name : c->param) + QStringLiteral(" type of column ")
                            + d_.table() + QLatin1Char('.') + c->name + QStringLiteral(" = ?");
                // Every colon in the insert gets the row's prefix, so :x1 becomes :r0x1 in the
                // first row and :r1x1 in the second, matching the names declared above. The insert
                // may therefore hold no colon other than those of its parameters.
                inserts << QString(insert).replace(QLatin1Char(':'), QLatin1Char(':') + prefix) + QLatin1Char(';');
            }
            t = sql("spwfInsertRows").arg(params.join(QLatin1Char(',')), inserts.join(QLatin1Char(' ')));
            NoteStatementText(t);
        }
        return t;
    }

    QSqlDatabase db_;
    const WriteDescription& d_;
    std::vector<const WriteColumn*> cols_;
    QVariantList values_;
    int rows_ = 0;
    QHash<int, QString> texts_;
};
} // namespace

namespace SpwfImport {

// Today and later days are always read, as their records may still grow. A past day is read only
// while tbl_cap_spwf1 has no SL row for it. The query runs on q and closes it, so whatever q held
// is gone.
bool needed(ClientDataSet& q, const QDate& day, const QDate& today)
{
    if (day >= today)
        return true;
    q.OpenWith(sql("spwfTotalled"), {day});
    const bool totalled = !q.IsEmpty();
    q.Close();
    return !totalled;
}

// Turns a source record, keyed by source column, into a row keyed by the table's columns. The cuts
// also bound the length of the texts they make.
QVariantMap rowOf(const QVariantMap& s)
{
    const QVariant ord = s.value(QStringLiteral("sp_ord_no"));
    QVariantMap r;
    r.insert(QStringLiteral("tplant"), Li("SL"));
    r.insert(QStringLiteral("grp"), cut(s.value(QStringLiteral("prod_section")), 3, 7));
    r.insert(QStringLiteral("wfid"), cut(s.value(QStringLiteral("employee_id")), 1, 10));
    r.insert(QStringLiteral("wfname"), cut(s.value(QStringLiteral("namecn")), 1, 15));
    const QVariant day = s.value(QStringLiteral("work_date"));
    r.insert(QStringLiteral("dt"), day.isNull() ? QVariant() : QVariant(day.toDate()));
    // The order number holds three parts at fixed places: for 1234567-12345-67890, j2_job is
    // 1234567, rwo is 12345 and fccs is 67890. Characters 8 and 14 are separators and are dropped.
    r.insert(QStringLiteral("j2_job"), cut(ord, 1, 7));
    r.insert(QStringLiteral("style"), s.value(QStringLiteral("style")).toString().trimmed());
    r.insert(QStringLiteral("rwo"), cut(ord, 9, 13));
    r.insert(QStringLiteral("acol"), s.value(QStringLiteral("colour")).toString().trimmed());
    r.insert(QStringLiteral("fccs"), cut(ord, 15, 19));
    r.insert(QStringLiteral("qty"), figure(s.value(QStringLiteral("qty"))));
    r.insert(QStringLiteral("opt"), cut(s.value(QStringLiteral("major")), 1, 5));
    r.insert(QStringLiteral("optname"), s.value(QStringLiteral("gxm")).toString().trimmed());
    r.insert(QStringLiteral("tmu"), figure(s.value(QStringLiteral("sj"))));
    r.insert(QStringLiteral("tsah"), figure(s.value(QStringLiteral("sah"))));
    return r;
}

// Returns the number of source records read; tick, if given, is called after each one, for
// instance to show progress.
int run(AdoQuery& src, ClientDataSet& q, const QDate& day, const std::function<void()>& tick)
{
    static const char* const kSource[] = {"prod_section", "employee_id", "namecn", "work_date", "sp_ord_no", "style",
                                          "colour",       "qty",         "major",  "gxm",       "sj",        "sah"};
    const WriteDescription& d = spwfImportWrite();
    const QSqlDatabase db = q.RemoteServer()->database(q.ProviderName);
    FbWork unit(db);
    const bool kept = q.KeepPrepared;
    q.KeepPrepared = true;
    // Puts KeepPrepared back on every way out, including an exception from one of the statements
    // below.
    struct Restore {
        ClientDataSet& q;
        bool kept;
        ~Restore() { q.KeepPrepared = kept; }
    } restore{q, kept};
    // Must come before the inserts: a repeated import then replaces the day's rows instead of
    // doubling them.
    q.ExecuteWith(sql("spwfClear"), {day});
    src.Close();
    src.SQL.Clear();
    src.SQL.setText(sql("rfid"));
    src.Parameters().Clear();
    src.Parameters().CreateParam(FieldType::String, Li("x1")).setValue(day.toString(Qt::ISODate));
    src.Open();
    std::vector<QString> names;
    std::vector<const Field*> fields;
    for (const char* c : kSource) {
        names.push_back(Li(c));
        // Looked up once after Open, since the same fields serve every record of the loop.
        fields.push_back(src.FieldByName(names.back()));
    }
    RowBlocks rows(db, d);
    int n = 0;
    QVariantMap source;
    for (src.First(); !src.Eof(); src.Next()) {
        // Each pass overwrites every key, nulls included, so no value of the previous record stays
        // in the reused map.
        for (size_t i = 0; i < fields.size(); ++i)
            source.insert(names[i], fields[i]->IsNull() ? QVariant() : fields[i]->Value());
        rows.add(rowOf(source));
        ++n;
        if (tick)
            tick();
    }
    src.Close();
    // Sends the last rows, fewer than 16; it has to precede spwfTotal, or these rows would be
    // missing from the totals.
    rows.send();
    q.ExecuteWith(sql("spwfTotal"), {day});
    unit.commit();
    return n;
}

} // namespace SpwfImport
