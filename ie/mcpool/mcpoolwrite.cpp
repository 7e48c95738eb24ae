/*
 * Describes how rows of the pool and its master tables are written, and saves them. Each
 * description is built on first use and then shared for the life of the program. saveMcRow first
 * applies the dataset's own change log and, if that fails without a conflict, writes the current
 * row directly through RowSave. nextSeq supplies keys for new rows, and the two right checks guard
 * the forms' changes.
 */
#include "ie/mcpool/mcpoolwrite.h"

#include "ie/mcpool/mcpool_sql.h"
#include "app/rights/rights.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/messages.h"

namespace mcpool {

namespace {
const QString empty = QStringLiteral("");

// Adds a run of text columns in the order given, so a description can mix them with dates and
// numbers and still follow the column order of its insert statement.
WriteDescription& texts(WriteDescription& w, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        w.text(QLatin1String(n), empty);
    return w;
}
}

// Apart from the key, the columns follow the order of poolInsert, with bdt and uyear between two
// groups of texts. A new column has to be added here and in both the insert and update texts.
const WriteDescription& machineWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_mcpool"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        texts(w, {"mid", "mname", "tplant", "mstt", "msta", "marks", "mtyp", "res", "tra", "vndr"});
        w.date(QStringLiteral("bdt"));
        w.number(QStringLiteral("uyear"), 0);
        texts(w, {"mtyp1", "buyer", "img", "mgrp", "mtyp2", "mtyp3"});
        return w.shaped(mcpool_sql::sql("poolLookup"), mcpool_sql::sql("poolInsert"), mcpool_sql::sql("poolUpdate"));
    }();
    return d;
}

// The update text leaves out tplant, which only the insert sets, so saving an existing brand does
// not move it to another plant.
const WriteDescription& brandWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_mcbrand"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        texts(w, {"mbrand", "mcimg", "maxspeed", "aspeed", "maxneedle", "maxfeed", "thrtimer", "stitch", "luboil",
                  "bneedle", "tneedle", "gneedle", "overedge", "pflift", "diffratio", "diffratio1", "thread", "sewarea",
                  "sewarea1", "wflift", "memo1", "memo2", "nlift", "tplant"});
        return w.shaped(mcpool_sql::sql("brandLookup"), mcpool_sql::sql("brandInsert"), mcpool_sql::sql("brandUpdate"));
    }();
    return d;
}

namespace {
// Both ratio tables share four key columns and the numbers t1 to t30; only the table and the third
// key's name differ. No shaped() call is made, so no fixed SQL texts are attached, unlike the
// other descriptions here.
WriteDescription ratioWrite(const char* table, const char* list)
{
    WriteDescription w{QLatin1String(table)};
    w.key(QStringLiteral("cust"), WriteType::Text)
        .key(QStringLiteral("ptyp"), WriteType::Text)
        .key(QLatin1String(list), WriteType::Text)
        .key(QStringLiteral("seq"), WriteType::Integer);
    for (int i = 1; i <= 30; ++i)
        w.number(QStringLiteral("t%1").arg(i), QVariant());
    return w;
}
}

const WriteDescription& styleRatioWrite()
{
    static const WriteDescription d = ratioWrite("ie_cactmuf", "artno");
    return d;
}

const WriteDescription& sizeRatioWrite()
{
    static const WriteDescription d = ratioWrite("ie_cactmu2", "lst2");
    return d;
}

const WriteDescription& typeWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_mctype"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        texts(w, {"mtyp", "mtyp1", "mtyp2", "mtyp3", "tplant"});
        return w.shaped(mcpool_sql::sql("typeLookup"), mcpool_sql::sql("typeInsert"), mcpool_sql::sql("typeUpdate"));
    }();
    return d;
}

// Returns the highest key plus one: 57 gives 58. max() over an empty table yields a single null
// row, which gives 1. The number is not reserved, so two users can get the same one until a row is
// saved.
int nextSeq(ClientDataSet& q, const QString& maxSql)
{
    q.OpenWith(maxSql);
    const int k = q.IsEmpty() || q.Fields(0)->IsNull() ? 1 : q.Fields(0)->AsInteger() + 1;
    q.Close();
    return k;
}

// Returns true once the row is stored. wasInsert has to be noted before the post, as the dataset
// no longer shows it here. lookup and exec must be datasets other than data, because they are
// reopened while its current row is being saved.
bool saveMcRow(const WriteDescription& d, ClientDataSet& data, bool wasInsert, const QString& maxSql,
               ClientDataSet& lookup, ClientDataSet& exec, const QString& clashName)
{
    int failed = 0;
    // A thrown DataError counts as one failure, so both kinds of error reach the fallback below.
    try {
        failed = data.ApplyUpdates(-1);
    } catch (const DataError&) {
        failed = 1;
    }
    if (failed == 0)
        return true;
    // Merging clears the pending log, so the row written directly below is not sent again by a
    // later ApplyUpdates. On a conflict the method stops here rather than write over the other
    // change.
    data.MergeChangeLog();
    if (data.ApplyConflicts() > 0)
        return false;
    RowSave rs(d);
    rs.scratch = &lookup;
    rs.exec = &exec;
    rs.data = &data;
    rs.clashName = clashName;
    if (wasInsert) {
        // Another user took the key since the row was made: the next free one, once.
        QVariantMap row = RowOf(data);
        OpenBound(lookup, d.lookup(row));
        const bool taken = !lookup.IsEmpty();
        lookup.Close();
        if (taken) {
            const int k = nextSeq(lookup, maxSql);
            // The new key goes into the dataset's current row, as that is the row rs saves next.
            data.RefreshCurrentValues({{QStringLiteral("seq"), k}});
        }
        const SaveOutcome out = rs.saveCurrent(SaveMode::InsertNew);
        return out == SaveOutcome::Inserted;
    }
    // An existing row is looked up by key first, so it is updated if found and inserted if it has
    // gone.
    const SaveOutcome out = rs.saveCurrent(SaveMode::LookupThenWrite);
    return out == SaveOutcome::Inserted || out == SaveOutcome::Updated;
}

bool poolRight()
{
    return HasRight(QStringLiteral("r46"));
}

// Returns true when the caller must stop, after telling the user. Code that also has to cancel an
// edit calls poolRight directly.
bool refuseWithoutPoolRight()
{
    if (poolRight())
        return false;
    ShowMessage(QStringLiteral("You have no right!"));
    return true;
}

} // namespace mcpool
