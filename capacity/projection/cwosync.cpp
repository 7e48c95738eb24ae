/*
 * Replaces the recent part of tbl_cap_erprwo with fresh lines from the work-order view, guarded by
 * a flag row that keeps two runs apart. A run goes busy, setFlag, copy: the flag is committed on
 * its own so that other clients see it, then the delete, both passes, the completing procedures
 * and the flag's removal share one transaction. A failure undoes that transaction, and the flag is
 * then dropped separately. The source is read through an AdoQuery and written through a
 * ClientDataSet, one insert per line. The write description for the customers' ahead days is kept
 * here too.
 */
#include "capacity/projection/cwosync.h"

#include "capacity/projection/projection_sql.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/fbwork.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"

namespace {
using projection_sql::sql;

// Rows are only added: every column is written by the insert alone.
const WriteDescription& copyBase()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_erprwo"));
        w.text(QStringLiteral("tplant"), QVariant()).insertOnly();
        w.text(QStringLiteral("customer"), QVariant()).insertOnly();
        w.text(QStringLiteral("j_no"), QVariant()).insertOnly();
        w.text(QStringLiteral("cstyle"), QVariant()).insertOnly();
        w.text(QStringLiteral("flag6"), QStringLiteral("B1")).insertOnly();
        w.integer(QStringLiteral("qty"), QVariant()).insertOnly();
        w.date(QStringLiteral("ddt")).insertOnly();
        w.date(QStringLiteral("exdt")).insertOnly();
        w.date(QStringLiteral("t3dt")).insertOnly();
        w.date(QStringLiteral("at3dt")).insertOnly();
        w.number(QStringLiteral("sah"), 0.0).insertOnly();
        w.key(QStringLiteral("j2_job"), WriteType::Text, QString()).insertOnly();
        w.key(QStringLiteral("acol"), WriteType::Text, QString()).insertOnly();
        w.text(QStringLiteral("woc"), QString()).insertOnly();
        w.key(QStringLiteral("rwo"), WriteType::Text, QString()).insertOnly();
        w.date(QStringLiteral("fwdt")).insertToday().insertOnly();
        w.text(QStringLiteral("shpm"), QString()).insertOnly();
        w.integer(QStringLiteral("dfw"), 0).insertOnly();
        w.integer(QStringLiteral("dlw"), 0).insertOnly();
        w.date(QStringLiteral("lwdt")).insertToday().insertOnly();
        w.key(QStringLiteral("ordline"), WriteType::Integer, QVariant()).insertOnly();
        w.flag(QStringLiteral("rwo_cfm"), 0).insertOnly();
        w.text(QStringLiteral("artno"), QVariant()).insertOnly();
        return w;
    }();
    return d;
}

// The two shapes share the columns of copyBase and differ in their insert text, which writes
// rwo_cfm as a literal 1 for confirmed and 0 for unconfirmed lines. Both are built once and live
// as long as the program, so references to them stay valid.
const WriteDescription& copyWrite(bool confirmed)
{
    static const WriteDescription yes = copyBase().shaped(QString(), sql("insertConfirmed"), QString());
    static const WriteDescription no = copyBase().shaped(QString(), sql("insertUnconfirmed"), QString());
    return confirmed ? yes : no;
}

QVariant valueOf(const Field* f)
{
    return f->IsNull() ? QVariant() : f->Value();
}

// Cuts a source date-time down to its date. A null or a value that is no valid date becomes a null
// variant.
QVariant dateOf(const Field* f)
{
    if (f->IsNull())
        return QVariant();
    const QDate d = f->Value().toDate();
    return d.isValid() ? QVariant(d) : QVariant();
}

// The source line a refusal names.
QString lineName(const AdoQuery& q)
{
    return QStringLiteral("project %1, WO %2, colour %3, RWO %4")
        .arg(q.FieldByName(QStringLiteral("projectno"))->AsString(),
             q.FieldByName(QStringLiteral("workorderno"))->AsString(),
             q.FieldByName(QStringLiteral("colorcode"))->AsString(), q.FieldByName(QStringLiteral("rwo"))->AsString());
}

void openSource(AdoQuery& src, const SqlText& text, const QDate& cut)
{
    src.Close();
    src.SQL.Clear();
    src.SQL.setText(text);
    // The query may be the session's shared one and is used for both passes, so text and
    // parameters are set up afresh before each open.
    src.Parameters().Clear();
    src.Parameters().CreateParam(FieldType::Date, QStringLiteral("x1")).setValue(cut);
    src.Open();
}

// Copies one half of the source, confirmed or unconfirmed, and returns the number of lines
// inserted. It relies on the caller's transaction: an error midway leaves the lines already
// inserted to be rolled back there.
int copyPass(AdoQuery& src, ClientDataSet& ins, bool confirmed, const QDate& cut,
             const std::function<void()>& tick)
{
    openSource(src, confirmed ? sql("sourceConfirmed") : sql("sourceUnconfirmed"), cut);
    const WriteDescription& d = copyWrite(confirmed);
    auto f = [&src](const char* name) { return src.FieldByName(QLatin1String(name)); };
    // The fields are looked up once, after the open that creates them, and then read the current
    // line as the loop moves on.
    const Field* factory = f("factory");
    const Field* assign = f("assignfactory");
    const Field* customer = f("customer");
    const Field* project = f("projectno");
    const Field* cstyle = f("customerstyleno");
    const Field* style = f("styleno");
    const Field* category = f("category");
    const Field* qty = f("qty");
    const Field* ddt = f("deliverydate");
    const Field* lcl = f("lclexftydate");
    const Field* fcl = f("fclexftyshipcompleted");
    const Field* t3 = f("t3date");
    const Field* at3 = f("ajustt3date");
    const Field* sah = f("sah");
    const Field* wo = f("workorderno");
    const Field* colour = f("colorcode");
    const Field* woc = f("woc");
    const Field* rwo = f("rwo");
    const Field* fw = f("factoryworkstartdate");
    const Field* ship = f("shipmode");
    const Field* fwin = f("fwwindow");
    const Field* lwin = f("lwwindow");
    const Field* lw = f("lineworkstartdate");
    const Field* soline = f("salesorderline");
    const std::pair<const Field*, const char*> required[] = {
        {customer, "customer"}, {project, "project number"}, {style, "style number"},
        {qty, "quantity"},      {ddt, "delivery date"},      {soline, "sales-order line"}};
    int n = 0;
    QVariantMap row;
    for (src.First(); !src.Eof(); src.Next()) {
        // One missing value stops the whole synchronisation, not just this line: the error passes
        // through copy, which rolls back. The message names the line so that it can be found in
        // the source.
        for (const auto& [field, what] : required)
            if (field->IsNull())
                throw DataError(QStringLiteral("The CWO line of %1 has no %2.").arg(lineName(src), QLatin1String(what)));
        row.clear();
        // The assigned factory wins over the original one: factory A with assigned factory B is
        // stored under B, and with none assigned under A.
        row.insert(QStringLiteral("tplant"), assign->IsNull() ? valueOf(factory) : valueOf(assign));
        row.insert(QStringLiteral("customer"), valueOf(customer));
        row.insert(QStringLiteral("j_no"), valueOf(project));
        // The customer's style number is taken when it has text, otherwise the own style number,
        // which was checked above. artno below gets the own number in either case.
        row.insert(QStringLiteral("cstyle"), cstyle->AsString() > QString() ? valueOf(cstyle) : valueOf(style));
        row.insert(QStringLiteral("flag6"), valueOf(category));
        row.insert(QStringLiteral("qty"), valueOf(qty));
        row.insert(QStringLiteral("ddt"), dateOf(ddt));
        // The LCL date comes first, the FCL date stands in for it, and with neither the value is
        // null.
        row.insert(QStringLiteral("exdt"), lcl->IsNull() ? dateOf(fcl) : dateOf(lcl));
        row.insert(QStringLiteral("t3dt"), dateOf(t3));
        // Without an adjusted T3 date the plain one is used. That one is present because both
        // source queries leave out lines with a null t3date.
        row.insert(QStringLiteral("at3dt"), at3->IsNull() ? dateOf(t3) : dateOf(at3));
        row.insert(QStringLiteral("sah"), valueOf(sah));
        row.insert(QStringLiteral("j2_job"), valueOf(wo));
        row.insert(QStringLiteral("acol"), valueOf(colour));
        row.insert(QStringLiteral("woc"), valueOf(woc));
        row.insert(QStringLiteral("rwo"), valueOf(rwo));
        row.insert(QStringLiteral("fwdt"), dateOf(fw));
        row.insert(QStringLiteral("shpm"), valueOf(ship));
        row.insert(QStringLiteral("dfw"), valueOf(fwin));
        row.insert(QStringLiteral("dlw"), valueOf(lwin));
        row.insert(QStringLiteral("lwdt"), dateOf(lw));
        row.insert(QStringLiteral("ordline"), valueOf(soline));
        row.insert(QStringLiteral("artno"), valueOf(style));
        ExecuteBound(ins, d.insert(row));
        ++n;
        if (tick)
            tick();
    }
    src.Close();
    return n;
}

// Tells a clash with another client from a real failure by the message text. The text is lowered
// first because the fragments are in lower case: "Lock conflict on no wait transaction" counts as
// busy, while a missing table does not.
bool busyError(const QString& text)
{
    const QString t = text.toLower();
    return t.contains(QLatin1String("uq_tbl_cap_syn_slot")) || t.contains(QLatin1String("lock conflict"))
        || t.contains(QLatin1String("deadlock")) || t.contains(QLatin1String("update conflicts"));
}

// The database behind the data set's own provider, so that a unit of work opened on it covers the
// statements this data set runs.
QSqlDatabase databaseOf(ClientDataSet& q)
{
    return q.RemoteServer()->database(q.ProviderName);
}
} // namespace

// The confirmed shape stands for both, as the unconfirmed one has the same columns.
const WriteDescription& CwoCopyWrite()
{
    return copyWrite(true);
}

const WriteDescription& CustT3DayWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_custt3day"));
        w.key(QStringLiteral("tplant"), WriteType::Text);
        w.key(QStringLiteral("cust"), WriteType::Text);
        w.integer(QStringLiteral("days"), 0);
        return w;
    }();
    return d;
}

namespace CwoSync {

// 210 days are 30 whole weeks, so the cut-off falls on the same weekday as today.
QDate cutOff(const QDate& today)
{
    return today.addDays(-210);
}

bool busy(ClientDataSet& q)
{
    try {
        q.ExecuteWith(sql("dropStale"));
    } catch (const DataError& e) {
        // another client removing it at the same moment
        if (!busyError(e.text))
            throw;
    }
    q.OpenWith(sql("busy"));
    // A flag row without a time does not count as a running synchronisation.
    const bool standing = !q.IsEmpty() && !q.FieldByName(QStringLiteral("tm"))->IsNull();
    q.Close();
    return standing;
}

bool setFlag(ClientDataSet& q, const QDateTime& tm, const QString& usr)
{
    try {
        // No waiting: a flag another client is setting this moment refuses at once.
        FbWork unit(databaseOf(q), FbWork::Locks::NoWait);
        q.ExecuteWith(sql("setFlag"), {tm, usr});
        // The insert selects from a one-row table under a not-exists condition, so it adds one row
        // when no flag stands and none otherwise. The count is read before the commit ends the
        // unit.
        const bool set = q.RowsAffected() > 0;
        unit.commit();
        return set;
    } catch (const DataError& e) {
        if (busyError(e.text))
            return false;
        throw;
    }
}

// Both values must be those given to setFlag; a flag set by another run does not match and stays.
void dropFlag(ClientDataSet& q, const QDateTime& tm, const QString& usr)
{
    q.ExecuteWith(sql("dropFlag"), {tm, usr});
}

int copyLines(AdoQuery& src, ClientDataSet& ins, const QDate& today, const std::function<void()>& tick)
{
    // One cut-off serves the delete and both source queries. With different dates, lines between
    // them would be lost or stored twice.
    const QDate cut = cutOff(today);
    ins.ExecuteWith(sql("deleteCopy"), {cut});
    const int n = copyPass(src, ins, true, cut, tick);
    // The queries split on oaconfirm being null or not, so no source row comes in both passes. 120
    // confirmed and 30 unconfirmed lines return 150.
    return n + copyPass(src, ins, false, cut, tick);
}

// Expects the flag to be set and committed already. On success the flag goes in the same commit as
// the new lines, so other clients see both changes together.
int copy(AdoQuery& src, ClientDataSet& ins, const QDateTime& tm, const QString& usr, const QDate& today,
         const std::function<void()>& tick)
{
    int n = 0;
    try {
        FbWork unit(databaseOf(ins));
        const bool kept = ins.KeepPrepared;
        ins.KeepPrepared = true;
        // Puts the data set's setting back on every way out, exceptions included. Being declared
        // after the unit, it is destroyed before it.
        struct Restore {
            ClientDataSet& q;
            bool kept;
            ~Restore() { q.KeepPrepared = kept; }
        } restore{ins, kept};
        n = copyLines(src, ins, today, tick);
        // The procedures run after both passes and inside the unit, so a failure in one of them
        // also undoes the copied lines.
        ins.ExecuteWith(sql("upderprwo"));
        ins.ExecuteWith(sql("reupdorders"));
        ins.ExecuteWith(sql("reupdorders1"));
        ins.ExecuteWith(sql("clearFlags"));
        unit.commit();
    } catch (...) {
        // The unit rolled back: copy and procedures' rows are as before; only
        // this run's flag is to go.
        src.Close();
        dropFlag(ins, tm, usr);
        throw;
    }
    return n;
}

// False means that a flag stood at the check or that another client set one just after it; nothing
// has been copied then. Errors of the copy itself are thrown on.
bool run(const QString& usr, const QDate& today)
{
    ClientDataSet q(nullptr, QStringLiteral("Query1"));
    if (busy(q))
        return false;
    const QDateTime tm = QDateTime::currentDateTime();
    if (!setFlag(q, tm, usr))
        return false;
    AdoQuery src(nullptr, QStringLiteral("ADOQuery1"));
    copy(src, q, tm, usr, today);
    return true;
}

void loadDemo(const QDate& today)
{
    ClientDataSet q(nullptr, QStringLiteral("Query1"));
    // Removes any flag, also one that busy would respect, so run can refuse only if another client
    // sets one in between.
    q.ExecuteWith(sql("clearFlags"));
    if (!run(QStringLiteral("ADMIN"), today))
        throw DataError(QStringLiteral("another CWO synchronisation is running"));
    for (int i = 0; i < 3; ++i) {
        // Year and month come from the shifted date, so a start in November generates November,
        // December and January of the next year. A day that the target month lacks is moved to its
        // last day, so no month is skipped.
        const QDate m = today.addMonths(i);
        q.ExecuteWith(sql("generate"), {QStringLiteral("SL"), m.year(), m.month()});
    }
}

} // namespace CwoSync
