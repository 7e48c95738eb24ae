/*
 * Copies order data from the RWO link and reference data from the ERP into the scheduling
 * database. Each load follows one pattern: delete old rows, open the source query, run one
 * prepared insert per row, then let closing statements derive further values. importProject and
 * importErp each hold one transaction around their loads and commit at the very end. The source
 * kind chooses the SQL texts and the date rules. The last function stands apart and builds sample
 * ERP databases from embedded scripts.
 */
#include "board/intake/orderimport.h"

#include "board/intake/intake_sql.h"
#include "platform/data/proctrace.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/erplink.h"
#include "platform/data/schemainstaller.h"

#include <QDir>
#include <QFile>

#include <QSqlError>
#include <QSqlQuery>
#include <memory>

namespace {

// Gives a NULL that still carries its column type, so the driver does not have to bind one of
// unknown type.
QVariant nullOf(QMetaType::Type t)
{
    return QVariant(QMetaType(t));
}

// One statement prepared once and run for many rows (values bound in order).
class Batch {
public:
    Batch(const QSqlDatabase& db, const QString& sql) : q_(db)
    {
        NoteProcedureCalls(sql);
        NoteStatementText(sql);
        if (!q_.prepare(sql))
            throw DataError(q_.lastError().text());
    }
    // Binds by position, so a caller's list must follow the order of the statement's placeholders.
    // A failed row throws at once, which ends the caller's loop before its transaction commits.
    void run(const QVariantList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            q_.bindValue(i, values[i]);
        if (!q_.exec())
            throw DataError(q_.lastError().text());
    }
private:
    QSqlQuery q_;
};

void execute(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    Batch b(db, sql);
    b.run(values);
}

// A date that ZeroDate counts as empty is replaced by `empty`; what is still invalid after that
// becomes a typed NULL. With the default `empty` such a date ends as NULL, with a placeholder that
// day is stored.
QVariant dateOrNull(const Field* f, const QDate& empty = QDate())
{
    const QVariant v = f->Value();
    QDate d = v.isValid() && !v.isNull() ? v.toDate() : QDate();
    if (ZeroDate::isEmpty(d))
        d = empty;
    return d.isValid() ? QVariant(d) : nullOf(QMetaType::QDate);
}

// Like dateOrNull, but keeps the time of day. Emptiness is judged by the date part alone, and a
// replacement date gets the time 00:00.
QVariant stampOrNull(const Field* f, const QDate& empty = QDate())
{
    const QVariant v = f->Value();
    QDateTime d = v.isValid() && !v.isNull() ? v.toDateTime() : QDateTime();
    if (!d.isValid() || ZeroDate::isEmpty(d.date()))
        d = empty.isValid() ? QDateTime(empty, QTime(0, 0)) : QDateTime();
    return d.isValid() ? QVariant(d) : nullOf(QMetaType::QDateTime);
}

QString text(const ClientDataSet& q, const char* name)
{
    return q.FieldByName(QLatin1String(name))->AsString();
}

int integer(const ClientDataSet& q, const char* name)
{
    return q.FieldByName(QLatin1String(name))->AsInteger();
}

// The source row a refusal names.
QString rowName(const ClientDataSet& q)
{
    return QStringLiteral("project %1, SO %2 line %3, WO %4, colour %5, RWO \"%6\"")
        .arg(text(q, "projectno"), text(q, "salesorderno"), text(q, "salesorderline"), text(q, "workorderno"),
             text(q, "colorcode"), text(q, "rwo"));
}

[[noreturn]] void refuse(const ClientDataSet& q, const QString& why)
{
    throw DataError(QStringLiteral("Import stopped at the RWO line of %1: %2. Nothing was imported.")
                        .arg(rowName(q), why));
}

// A negative number such as "-5/1" is refused too, since the test is below zero and not equal to
// -1.
int checkedSequence(const ClientDataSet& q)
{
    const int rid = OrderImport::rwoSequence(text(q, "rwo"));
    if (rid < 0)
        refuse(q, QStringLiteral("the RWO number is not a number, \"/\" and a count"));
    return rid;
}

void openSource(AdoQuery& src, const SqlText& sql, const QString& project)
{
    src.OpenWith(sql, {project});
}

// Step 1 to 5: the sales-order, work-order, style, PO and dbc copies.
void copyOrderData(const QSqlDatabase& db, AdoQuery& src, const QString& project, const std::function<void()>& tick)
{
    using intake_sql::sql;
    // Each of the five loads deletes the project's rows first, so that a second import replaces
    // them. `src` is shared, so one load must be read to its end before the next openSource.
    execute(db, sql("delErpsop"), {project});
    openSource(src, sql("rwoSo"), project);
    {
        Batch ins(db, sql("insErpsop"));
        for (src.First(); !src.Eof(); src.Next()) {
            ins.run({text(src, "salesorderno"), integer(src, "salesorderline"), text(src, "projectno"),
                     text(src, "customer"), text(src, "styleno"), text(src, "colorcode"), integer(src, "qty"),
                     text(src, "factory"), dateOrNull(src.FieldByName(QStringLiteral("deliverydate"))),
                     text(src, "workorderno"), stampOrNull(src.FieldByName(QStringLiteral("lclexftydate"))),
                     OrderImport::shipMode(text(src, "shipmode"))});
            if (tick) tick();
        }
    }
    execute(db, sql("delErpwo"), {project});
    openSource(src, sql("rwoWo"), project);
    {
        Batch ins(db, sql("insErpwo"));
        for (src.First(); !src.Eof(); src.Next()) {
            ins.run({text(src, "salesorderno"), integer(src, "salesorderline"), text(src, "projectno"),
                     text(src, "colorcode"), integer(src, "qty"), dateOrNull(src.FieldByName(QStringLiteral("deliverydate"))),
                     text(src, "wostatus"), text(src, "workorderno"),
                     stampOrNull(src.FieldByName(QStringLiteral("lclexftydate")))});
            if (tick) tick();
        }
    }
    execute(db, sql("delErpcstyle"), {project});
    openSource(src, sql("rwoCstyle"), project);
    {
        Batch ins(db, sql("insErpcstyle"));
        for (src.First(); !src.Eof(); src.Next()) {
            ins.run({text(src, "salesorderno"), integer(src, "salesorderline"), text(src, "projectno"),
                     text(src, "customerstyleno")});
            if (tick) tick();
        }
    }
    execute(db, sql("delErpsopo"), {project});
    openSource(src, sql("rwoPo"), project);
    {
        Batch ins(db, sql("insErpsopo"));
        for (src.First(); !src.Eof(); src.Next()) {
            ins.run({text(src, "salesorderno"), integer(src, "salesorderline"), text(src, "projectno"),
                     text(src, "customerpo")});
            if (tick) tick();
        }
    }
    execute(db, sql("updCustPo"), {project});
    execute(db, sql("delBdc"), {project});
    openSource(src, sql("rwoBdc"), project);
    {
        Batch ins(db, sql("insBdc"));
        for (src.First(); !src.Eof(); src.Next()) {
            ins.run({text(src, "salesorderno"), integer(src, "salesorderline"), text(src, "projectno"),
                     OrderImport::dbcCode(text(src, "dbc")), text(src, "workorderno")});
            if (tick) tick();
        }
    }
    execute(db, sql("updBdc"));
}

// Holds references, not copies, so the texts must outlive the struct. `lines` and `sizes` read the
// source; `apply` and `rqty` run on the scheduling database afterwards.
struct SourceTexts {
    const SqlText& lines;
    const SqlText& sizes;
    const SqlText& apply;
    const SqlText& rqty;
};

SourceTexts textsOf(RwoSource s)
{
    using intake_sql::sql;
    switch (s) {
    case RwoSource::RwoII:
        return {sql("rwoIILines"), sql("rwoIISizes"), sql("applyRwoII"), sql("rqtyCwo")};
    case RwoSource::Ppws:
        return {sql("ppwsLines"), sql("ppwsSizes"), sql("applyPpws"), sql("rqtyPpws")};
    // Cwo leaves the switch for the final return, which also covers a value outside the enum's
    // names. Cwo and RwoII share the rqty text and differ in the other three.
    case RwoSource::Cwo:
        break;
    }
    return {sql("rwoLines"), sql("rwoSizes"), sql("applyCwo"), sql("rqtyCwo")};
}

// The projects (projectno) a query of the RWO database lists.
QStringList projectList(const SqlText& sql, const QVariantList& values)
{
    // The whole list is read into memory, so callers can open other source queries while they walk
    // it. Rows with an empty project number are dropped.
    AdoQuery src(nullptr, QStringLiteral("ADOQuery1"));
    src.OpenWith(sql, values);
    QStringList out;
    for (src.First(); !src.Eof(); src.Next())
        if (!text(src, "projectno").isEmpty())
            out << text(src, "projectno");
    return out;
}

} // namespace

namespace OrderImport {

QDate placeholderDate()
{
    return QDate(1988, 8, 8);
}

// Trims and converts what stands before the first slash: " 12 /3" gives 12, and so does "12/3/4".
// A slash in first place or a letter among the digits gives -1.
int rwoSequence(const QString& rwo)
{
    const int slash = int(rwo.indexOf(QLatin1Char('/')));
    if (slash <= 0)
        return -1;
    bool ok = false;
    const int n = rwo.left(slash).trimmed().toInt(&ok);
    return ok ? n : -1;
}

// "ABCD12" gives "12"; "ABCD" has nothing after its fourth character and gives an empty text.
QString dbcCode(const QString& dbc)
{
    return dbc.size() > 4 ? dbc.mid(4, 40) : QString();
}

// The search is case-sensitive and finds the letters anywhere: "AIR/SEA" gives AIR, while "air"
// and an empty mode give BOAT.
QString shipMode(const QString& mode)
{
    return mode.contains(QLatin1String("AIR")) ? QStringLiteral("AIR") : QStringLiteral("BOAT");
}

// Fills the RWO line table and the size table first, and only then runs the source's apply and
// rqty statements for the project. All writes go through `db`, the connection the transaction is
// opened on; a statement on another connection would not be undone with them.
int importProject(const QString& project, RwoSource source, bool placeholders, const std::function<void()>& tick)
{
    using intake_sql::sql;
    QSqlDatabase db = Databases::scheduling();
    AdoQuery src(nullptr, QStringLiteral("DataSet2"));
    const SourceTexts t = textsOf(source);
    const bool ppws = source == RwoSource::Ppws;
    // Projects with this prefix take their ex-factory date from fclexftydate, others from
    // lclexftydate.
    const bool fcl = project.left(4) == QLatin1String("RAZI");
    // Left invalid, it makes empty dates end as NULL. The amendment and creation dates are never
    // filled from it.
    const QDate empty = placeholders ? placeholderDate() : QDate();

    // Read before anything is written: a failing source leaves the tables alone.
    DbTransaction tr(db);
    if (source == RwoSource::Cwo)
        copyOrderData(db, src, project, tick);

    // A Ppws run clears with its project bound, the other sources with no project value. Without
    // the delete a repeated import would add its lines a second time.
    if (ppws)
        execute(db, sql("delRwoTmpProject"), {project});
    else
        execute(db, sql("delRwoTmp"));
    openSource(src, t.lines, project);
    {
        Batch ins(db, sql("insRwoTmp"));
        for (src.First(); !src.Eof(); src.Next()) {
            const int rid = checkedSequence(src);
            if (ZeroDate::isEmpty(src.FieldByName(QStringLiteral("amenddate"))->Value().toDate()))
                refuse(src, QStringLiteral("the amendment date is empty"));
            // Ppws rows skip this test because their creation date is stored as NULL below,
            // whatever the source holds.
            if (!ppws && ZeroDate::isEmpty(src.FieldByName(QStringLiteral("rwocreatedate"))->Value().toDate()))
                refuse(src, QStringLiteral("the creation date is empty"));
            const Field* ex = src.FieldByName(fcl ? QStringLiteral("fclexftydate") : QStringLiteral("lclexftydate"));
            // The plant is kept for RwoII only; the other sources write a NULL there, which is not
            // the same as an empty text.
            ins.run({text(src, "salesorderno"), integer(src, "salesorderline"), text(src, "workorderno"),
                     text(src, "rwo"), rid, text(src, "projectno"),
                     dateOrNull(src.FieldByName(QStringLiteral("factoryworkstartdate")), empty), stampOrNull(ex, empty),
                     text(src, "colorcode"), integer(src, "qty"), text(src, "woc"),
                     dateOrNull(src.FieldByName(QStringLiteral("amenddate"))),
                     source == RwoSource::RwoII ? QVariant(text(src, "factory")) : nullOf(QMetaType::QString),
                     ppws ? nullOf(QMetaType::QDate) : dateOrNull(src.FieldByName(QStringLiteral("rwocreatedate"))),
                     ppws ? nullOf(QMetaType::QDate)
                          : dateOrNull(src.FieldByName(QStringLiteral("headerconfirmdate")), empty)});
            if (tick) tick();
        }
    }

    if (ppws)
        execute(db, sql("delSizeTmpProject"), {project});
    else
        execute(db, sql("delSizeTmp"));
    openSource(src, t.sizes, project);
    // Numbers the size lines of this run from 1 in source order. After the loop it is also the
    // count returned, 0 when there are no size lines.
    int did = 0;
    {
        Batch ins(db, sql("insSizeTmp"));
        for (src.First(); !src.Eof(); src.Next()) {
            // Called for its refusal alone: the number is not stored with a size line, but a bad
            // RWO text must still stop the import.
            checkedSequence(src);
            ins.run({text(src, "projectno"), integer(src, "salesorderline"), text(src, "workorderno"), text(src, "rwo"),
                     text(src, "colorcode"), ++did, text(src, "custcup"), text(src, "custsize"), integer(src, "qty"),
                     text(src, "salesorderno"), integer(src, "sampleqty"), text(src, "woc")});
            if (tick) tick();
        }
    }
    src.Close();

    // Needs both tables filled. The commit follows both statements, so an error in either one also
    // discards the rows loaded above.
    execute(db, t.apply, {project});
    execute(db, t.rqty, {project});
    tr.commit();
    return did;
}

// Each project is committed by its own importProject call. A DataError ends the whole run but
// keeps the projects already done.
QStringList importAllProjects(const std::function<void()>& tick)
{
    using intake_sql::sql;
    struct Source { RwoSource source; const SqlText& projects; bool placeholders; const char* name; };
    const Source sources[] = {{RwoSource::Cwo, sql("projectsCwo"), false, "view_woc_rwo"},
                              {RwoSource::RwoII, sql("projectsRwoII"), true, "view_woc_rwoii"},
                              {RwoSource::Ppws, sql("projectsPpws"), true, "view_woc_rwo_ppws"}};
    QStringList done;
    for (const Source& s : sources) {
        for (const QString& p : projectList(s.projects, {})) {
            importProject(p, s.source, s.placeholders, tick);
            done << QLatin1String(s.name) + QLatin1Char(':') + p;
        }
    }
    return done;
}

QStringList amendedProjects(RwoSource source, const QDate& from, const QDate& to)
{
    return projectList(source == RwoSource::RwoII ? intake_sql::sql("amendedRwoII") : intake_sql::sql("amendedCwo"),
                       {from, to});
}

QString colourCode(const QString& line)
{
    return line.left(3);
}

// Takes the text after the first "=", or the whole line without one. The first trim keeps leading
// spaces from using up the 30 characters; the second removes a space the cut may leave at the end.
QString colourName(const QString& line)
{
    const int eq = int(line.indexOf(QLatin1Char('=')));
    return (eq < 0 ? line : line.mid(eq + 1)).trimmed().left(30).trimmed();
}

// Four loads share one ERP query object and one transaction. A given project limits colour names
// and prices only; style categories and HS codes are replaced in full in either case.
void importErp(const QString& project, const QDate& today, const std::function<void()>& tick)
{
    using intake_sql::sql;
    QSqlDatabase db = Databases::scheduling();
    const bool one = !project.isEmpty();
    ErpQuery erp(nullptr, QStringLiteral("Qry_ERP"));
    auto need = [&](const char* name) {
        const Field* f = erp.FieldByName(QLatin1String(name));
        if (f->IsNull() || f->AsString().trimmed().isEmpty())
            throw DataError(QStringLiteral("The ERP price line of order %1, line %2 has no %3. Nothing was imported.")
                                .arg(text(erp, "ordn40"), text(erp, "ordl55"), QLatin1String(name)));
        return f->Value();
    };
    DbTransaction tr(db);

    // Colour names.
    execute(db, one ? sql("delColorProject") : sql("delColorAll"), one ? QVariantList{project} : QVariantList{});
    erp.SQL = {sql("erpColours")};
    // The condition is appended as text, so the base statement has to end inside its WHERE clause.
    // Its :x1 needs the parameter created below.
    if (one)
        erp.SQL << QStringLiteral(" and b.cuso40=:x1");
    erp.params().Clear();
    if (one)
        erp.params().CreateParam(FieldType::String, QStringLiteral("x1")).setValue(project);
    erp.Open();
    {
        Batch ins(db, sql("insColor"));
        for (erp.First(); !erp.Eof(); erp.Next()) {
            const QString line = text(erp, "tlin40");
            ins.run({text(erp, "tref40"), colourCode(line), colourName(line), text(erp, "cuso40")});
            if (tick) tick();
        }
    }
    if (one)
        execute(db, sql("updCustColor"), {project});
    else
        execute(db, sql("updColorName"));

    // Style categories.
    execute(db, sql("delStyleCat"));
    // Closed before the text changes, and cleared so that x1 of the colour query does not stay
    // behind on a statement without it.
    erp.Close();
    erp.params().Clear();
    erp.SQL = {sql("erpStyleCats")};
    erp.Open();
    {
        Batch ins(db, sql("insStyleCat"));
        for (erp.First(); !erp.Eof(); erp.Next()) {
            ins.run({text(erp, "tref40"), text(erp, "tlin40").left(3), text(erp, "tarc35").left(10),
                     text(erp, "sdiv35")});
            if (tick) tick();
        }
    }

    // Unit prices.
    execute(db, one ? sql("delPriceProject") : sql("delPriceAll"), one ? QVariantList{project} : QVariantList{});
    erp.Close();
    erp.SQL = {sql("erpPrices")};
    if (one) {
        erp.SQL << QStringLiteral(" and cuso40=:x1");
        erp.params().CreateParam(FieldType::String, QStringLiteral("x1")).setValue(project);
    }
    erp.Open();
    {
        Batch ins(db, sql("insPrice"));
        for (erp.First(); !erp.Eof(); erp.Next()) {
            // `value` (uprc) is bound ahead of `price` (uprc55): the list below follows the
            // statement, not the order of this line.
            const QVariant line = need("ordl55"), price = need("uprc55"), rate = need("curt40"), value = need("uprc");
            ins.run({text(erp, "cuso40"), line.toInt(), value.toDouble(), price.toDouble(), text(erp, "curn40"),
                     rate.toDouble(), text(erp, "ordn40"), text(erp, "catn55")});
            if (tick) tick();
        }
    }
    // The limit is today less 365 days, passed as ISO text.
    execute(db, sql("updPrice"), {today.addDays(-365).toString(QStringLiteral("yyyy-MM-dd"))});

    // HS codes.
    execute(db, sql("delHs"));
    erp.Close();
    erp.params().Clear();
    erp.SQL = {sql("erpHsCodes")};
    erp.Open();
    {
        Batch ins(db, sql("insHs"));
        for (erp.First(); !erp.Eof(); erp.Next()) {
            ins.run({text(erp, "tref40"), text(erp, "tlin40")});
            if (tick) tick();
        }
    }
    erp.Close();
    execute(db, sql("updHsName"));
    tr.commit();
}

void writeErpSample(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw DataError(QStringLiteral("%1 cannot be made").arg(QDir::toNativeSeparators(folder)));
    const QString conn = QStringLiteral("merovan_erp_sample");
    for (const char* lib : {"erp", "ault2f1", "ault4f1"}) {
        const QString file = folder + QStringLiteral("/%1.sqlite").arg(QLatin1String(lib));
        QFile::remove(file);
        QString error;
        {
            // The block matters: Qt wants the handle and its queries gone before removeDatabase().
            // That is why `error` is declared outside and the throw waits until after the removal,
            // when the connection name is free for the next library.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
            db.setDatabaseName(file);
            if (db.open()) {
                QFile script(QStringLiteral(":/demo/erp/%1.sql").arg(QLatin1String(lib)));
                if (script.open(QIODevice::ReadOnly)) {
                    QSqlQuery q(db);
                    // After the first failure the remaining statements are skipped, so `error`
                    // keeps the first cause.
                    for (const QString& st : SchemaInstaller::splitStatements(QString::fromUtf8(script.readAll())))
                        if (error.isEmpty() && !q.exec(st))
                            error = q.lastError().text();
                }
                db.close();
            } else {
                error = db.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(conn);
        if (!error.isEmpty())
            throw DataError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), error));
    }
}

} // namespace OrderImport
