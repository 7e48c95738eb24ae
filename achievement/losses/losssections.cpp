/*
 * Computes the derived loss figures of a line day in the caller's current row and writes finished
 * rows to the database. The recalculations only change the row in memory, reading the stored
 * week52 figures where the row does not hold them. The saves take the row as it stands, so a
 * recalculation has to run first for its results to be stored. Each save goes through runSaved,
 * which gives it one transaction and turns a database error into a message and false.
 */
#include "achievement/losses/losssections.h"
#include "achievement/losses/losses_sql.h"

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/format/formatting.h"
#include "platform/ui/messages.h"

#include <QDateTime>

namespace LossSections {

namespace {

// A field that is missing and a field that is null both give 0, so the sums below need no checks
// of their own.
double num(const ClientDataSet& ds, const char* name)
{
    const Field* f = ds.FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

// A column the data set lacks is skipped silently, so a recalculation also works on a row set
// without all its result columns.
void put(ClientDataSet& ds, const char* name, const QVariant& v)
{
    if (Field* f = ds.FindField(QString::fromLatin1(name)))
        f->setValue(v);
}

// The four portions of a line day: sectt + sectt1 + sectc + osect.
double portions(const QString& pline, const QDate& d)
{
    ClientDataSet q;
    q.OpenWith(losses_sql::sql("daySections"), {pline, d});
    if (q.IsEmpty())
        return 0;
    return num(q, "sectt") + num(q, "sectt1") + num(q, "sectc") + num(q, "osect");
}

// Runs body with a data set on the connection that holds the transaction, and commits only when
// body returns normally. A DataError thrown by any statement skips the commit, so statements that
// belong together must share one body. Other exceptions pass through to the caller.
bool runSaved(const std::function<void(ClientDataSet&)>& body)
{
    ClientDataSet q;
    try {
        DbTransaction tr(q.database());
        body(q);
        tr.commit();
        return true;
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
        return false;
    }
}

} // namespace

QString reasonText(const std::vector<std::pair<QString, QVariant>>& codes)
{
    QString out;
    for (const auto& c : codes) {
        // Negated so that zero, negative and non-numeric values are all left out along with nulls.
        if (c.second.isNull() || !(c.second.toDouble() > 0))
            continue;
        if (!out.isEmpty())
            out += QLatin1Char(',');
        // as the cell shows the value ("0.0")
        out += c.first + QLatin1Char('(') + FormatFloat(QStringLiteral("0.0"), c.second.toDouble()) + QLatin1Char(')');
    }
    return out;
}

void recalcQnRow(ClientDataSet& r)
{
    const double n = portions(r.FieldByName(QStringLiteral("pline"))->AsString(),
                              r.FieldByName(QStringLiteral("dt1"))->AsDate());
    const double qnCodes = num(r, "a2") + num(r, "b2") + num(r, "c2") + num(r, "d2") + num(r, "g2") + num(r, "h2");
    put(r, "lsect", qnCodes);
    // zsect lowers ttl but is not part of cur_td here, while recalcLineDay does add it to its
    // cur_td.
    put(r, "cur_td", num(r, "e2") + num(r, "f2") + num(r, "cur_kh3") + num(r, "cur_cl"));
    put(r, "ttl", n - num(r, "zsect") - (qnCodes + num(r, "e2") + num(r, "f2")) - num(r, "cur_kh3") - num(r, "cur_cl"));
    std::vector<std::pair<QString, QVariant>> codes;
    // The text puts the digit before the letter: column a2 is listed as 2a.
    for (const char* c : {"a2", "b2", "c2", "d2", "e2", "f2", "g2", "h2"})
        codes.emplace_back(QStringLiteral("2") + QLatin1Char(c[0]), r.FieldByName(QString::fromLatin1(c))->Value());
    put(r, "flag", reasonText(codes));
}

// Needs no query and leaves ttl, cur_td and flag as they are.
void recalcQnSubtotal(ClientDataSet& r)
{
    put(r, "lsect", num(r, "a2") + num(r, "b2") + num(r, "c2") + num(r, "d2") + num(r, "g2") + num(r, "h2"));
}

// The portions come from the row passed in, but the QN codes come from the stored week52 row, so
// QN values not yet saved do not count.
void recalcLineDay(ClientDataSet& w, const QString& pline, const QDate& dt1)
{
    const double n = num(w, "sectt") + num(w, "sectt1") + num(w, "sectc") + num(w, "osect");
    ClientDataSet q;
    q.OpenWith(losses_sql::sql("dayLosses"), {pline, dt1});
    const double stored = num(q, "a2") + num(q, "b2") + num(q, "c2") + num(q, "d2") + num(q, "g2") + num(q, "h2");
    q.Close();
    auto v = [&w](const char* c) { return w.FieldByName(QString::fromLatin1(c))->Value(); };
    put(w, "cur_khe", reasonText({{QStringLiteral("3.1a"), v("e2")},
                                  {QStringLiteral("3.1b"), v("f2")},
                                  {QStringLiteral("3.1c"), v("cur_kh3")},
                                  {QStringLiteral("3.2a"), v("zsect")},
                                  {QStringLiteral("3.3a"), v("cur_cl")}}));
    // These are the same five columns that cur_khe lists, so the text and the sum must be changed
    // together.
    put(w, "cur_td", num(w, "e2") + num(w, "f2") + num(w, "zsect") + num(w, "cur_cl") + num(w, "cur_kh3"));
    const double ttl = n - (stored + num(w, "e2") + num(w, "f2")) - num(w, "cur_cl") - num(w, "cur_kh3") - num(w, "zsect");
    put(w, "ttl", ttl);
    // With nothing left in ttl the percentage is set to 0, which also avoids dividing by zero.
    // Otherwise an empty lsect gives an empty dcu, and lsect 6 with ttl 8 gives 75.
    if (!(ttl > 0))
        put(w, "dcu", 0.0);
    else
        put(w, "dcu", w.FieldByName(QStringLiteral("lsect"))->IsNull() ? QVariant() : QVariant(num(w, "lsect") * 100 / ttl));
}

QString capacityLossRate(const QVariant& defTg, const QVariant& ttl)
{
    if (defTg.isNull() || !(defTg.toDouble() > 0))
        return QStringLiteral("0.00%");
    // A ttl above defTg gives a negative rate: 10 against 8 is -25.00%.
    const double t = ttl.isNull() ? 0.0 : ttl.toDouble();
    return QString::number(100 - t * 100 / defTg.toDouble(), 'f', 2) + QLatin1Char('%');
}

// Built on the first call and shared by reference afterwards. asect, rsect, esect and emarks are
// not set by the recalculations here, so they are written as the row holds them.
const WriteDescription& qnCalendarWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("qn_calendar"));
        w.key(QStringLiteral("pline"), WriteType::Text)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("dt1"), WriteType::Date);
        for (const char* c : {"a2", "b2", "c2", "d2", "e2", "f2", "g2", "h2", "cur_kh3", "cur_cl", "cur_td"})
            w.number(QString::fromLatin1(c), 0.0).updateOnly();
        w.text(QStringLiteral("flag"), QString()).updateOnly();
        for (const char* c : {"lsect", "zsect", "asect", "rsect", "esect"})
            w.number(QString::fromLatin1(c), 0.0).updateOnly();
        w.text(QStringLiteral("emarks"), QString()).updateOnly();
        w.number(QStringLiteral("ttl"), 0.0).updateOnly();
        return w;
    }();
    return d;
}

// lsect is not among these columns, although recalcLineDay reads it to work out dcu.
const WriteDescription& lineDayWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("week52"));
        w.key(QStringLiteral("line"), WriteType::Text).key(QStringLiteral("date1"), WriteType::Date);
        for (const char* c : {"ttl", "e2", "f2", "zsect", "dcu"})
            w.number(QString::fromLatin1(c), 0.0).updateOnly();
        w.text(QStringLiteral("cur_khe"), QString()).updateOnly();
        for (const char* c : {"cur_td", "cur_cl", "cur_kh3"})
            w.number(QString::fromLatin1(c), 0.0).updateOnly();
        return w;
    }();
    return d;
}

const WriteDescription& lineTotalWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_linezjs"));
        w.key(QStringLiteral("pline"), WriteType::Text).key(QStringLiteral("date1"), WriteType::Date);
        w.number(QStringLiteral("zjs"), 0.0).text(QStringLiteral("usr"), QString()).column(QStringLiteral("tm"), WriteType::Stamp);
        return w;
    }();
    return d;
}

bool saveQnRow(ClientDataSet& r)
{
    const QVariantMap row = RowOf(r);
    return runSaved([&row](ClientDataSet& q) {
        ExecuteBound(q, qnCalendarWrite().boundUpdate(row));
        // Runs in the transaction of the row update, so a failure here also undoes that update.
        q.ExecuteWith(losses_sql::sql("updateWeek52"),
                      {row.value(QStringLiteral("pline")), row.value(QStringLiteral("dt1"))});
    });
}

bool saveLineDay(ClientDataSet& day)
{
    const QVariantMap row = RowOf(day);
    return runSaved([&row](ClientDataSet& q) { ExecuteBound(q, lineDayWrite().boundUpdate(row)); });
}

// Deleting first lets the same day be saved repeatedly without leaving a second row. Because all
// three statements share a transaction, a failed insert brings the old row back. The procedure
// comes last so that it runs with the new total in place.
bool saveLineTotal(const QString& pline, const QDate& date1, double zjs, const QString& user)
{
    const QVariantMap row = {{QStringLiteral("pline"), pline},
                             {QStringLiteral("date1"), date1},
                             {QStringLiteral("zjs"), zjs},
                             {QStringLiteral("usr"), user},
                             {QStringLiteral("tm"), QDateTime::currentDateTime()}};
    return runSaved([&](ClientDataSet& q) {
        q.ExecuteWith(losses_sql::sql("deleteLineDay"), {pline, date1});
        ExecuteBound(q, lineTotalWrite().insert(row));
        q.ExecuteWith(losses_sql::sql("updateLineSects"), {pline, date1});
    });
}

} // namespace LossSections
