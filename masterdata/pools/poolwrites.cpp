/*
 * Builds the descriptions that say how the workforce-pool tables are written, in two layers. A
 * table description names the table, its key and its columns with their types and the values that
 * stand for empty. A save description takes one of these and adds the look-up, insert and update
 * statements fetched by name from pools_sql. Both kinds are built on the first call and handed out
 * by reference for the rest of the program. A column change in a table description therefore
 * reaches the saves built on it, whose statement texts have to agree with it.
 */
#include "masterdata/pools/poolwrites.h"

#include "masterdata/pools/pools_sql.h"
#include "platform/data/writedescription.h"

namespace pools {

namespace {
// Shared by the builders below and itself set up at program start, so no description may be asked
// for from another source file's static initialiser, which could run before this one.
const QString empty = QStringLiteral("");
}

// Describes a worker row for both the stationed pool and the lines: poolWorkerSave() and
// lineWorkerSave() are shaped from it, so a column or default changed here changes both.
const WriteDescription& workerWrite()
{
    // The lambda is called on the spot and its result kept in the static, so the columns are put
    // together once, however often the forms save.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblswfid"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        for (const char* c : {"swfna", "swfarea", "swfcp", "swfid", "pline", "swfsta", "swfstt", "cline", "tshop", "swftyp"})
            w.text(QLatin1String(c), empty);
        // Unlike the text columns in the loop above, the plant has a null for its empty value, not
        // a text.
        w.text(QStringLiteral("tplant"), QVariant());
        w.date(QStringLiteral("swfdt")).date(QStringLiteral("swfdt1")).date(QStringLiteral("res_dt"));
        // The one column here set through fixed(), not through a default argument like the flags
        // further down.
        w.flag(QStringLiteral("lend")).fixed(0);
        w.number(QStringLiteral("seniority"), 0);
        w.text(QStringLiteral("smf"), QStringLiteral("1"));
        // The defaults differ within this line: dt1chk and inact start at 0, direct at 1.
        w.flag(QStringLiteral("dt1chk"), 0).flag(QStringLiteral("inact"), 0).flag(QStringLiteral("direct"), 1);
        w.text(QStringLiteral("sex"), QStringLiteral("Female"));
        w.text(QStringLiteral("smf_status"), QStringLiteral("SWF"));
        w.text(QStringLiteral("idpool"), QStringLiteral("dWF"));
        return w;
    }();
    return d;
}

// Describes one skill of a worker. The row has its own integer key, seq, so a worker can have
// many; pline, swfid and swfseq tie it to the worker and are null when empty, while the
// descriptive texts use the shared empty text.
const WriteDescription& skillWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblswfop"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        w.text(QStringLiteral("pline"), QVariant()).text(QStringLiteral("swfid"), QVariant());
        w.integer(QStringLiteral("swfseq"), QVariant());
        for (const char* c : {"swfmc", "swfop", "swfop1", "hzb", "kd", "swfmc1", "swfmc2"})
            w.text(QLatin1String(c), empty);
        w.number(QStringLiteral("swfmtm")).number(QStringLiteral("sah")).number(QStringLiteral("swfmtm1"));
        w.flag(QStringLiteral("fd")).flag(QStringLiteral("zx")).flag(QStringLiteral("jb"));
        w.integer(QStringLiteral("sq"));
        return w;
    }();
    return d;
}

// The two log tables: seq, worker id and name, date, hours and two texts.
static WriteDescription logWrite(const QString& table, const QStringList& texts)
{
    // The columns set here have to exist under the same names in both log tables. A text column
    // that only one of them has belongs in the `texts` list of its caller, such as toline for
    // tblswf_log1.
    WriteDescription w(table);
    w.key(QStringLiteral("seq"), WriteType::Integer);
    w.text(QStringLiteral("swfid"), empty).text(QStringLiteral("swfna"), empty);
    w.date(QStringLiteral("dt"));
    w.number(QStringLiteral("sect"));
    for (const QString& t : texts)
        w.text(t, empty);
    return w;
}

const WriteDescription& operationLogWrite()
{
    static const WriteDescription d = logWrite(QStringLiteral("tblswf_log2"), {QStringLiteral("opt"), QStringLiteral("mc")});
    return d;
}

// Differs from operationLogWrite() only in the table and the last two text columns; the shared
// part comes from logWrite().
const WriteDescription& transferWrite()
{
    static const WriteDescription d = logWrite(QStringLiteral("tblswf_log1"), {QStringLiteral("typ"), QStringLiteral("toline")});
    return d;
}

// The mobile pool header is keyed by the line itself, a text, so there is one header per pline and
// no seq column.
const WriteDescription& poolWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblmwf"));
        w.key(QStringLiteral("pline"), WriteType::Text);
        w.text(QStringLiteral("tplant"), QStringLiteral("SL")).text(QStringLiteral("thead"), empty);
        w.date(QStringLiteral("crdt"));
        w.integer(QStringLiteral("workert")).integer(QStringLiteral("workero"));
        return w;
    }();
    return d;
}

// Two key columns work together here: the same mwfid under two lines makes two rows, and a look-up
// by only one of the two would not settle which is meant.
const WriteDescription& memberWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblmwfid"));
        w.key(QStringLiteral("pline"), WriteType::Text).key(QStringLiteral("mwfid"), WriteType::Text);
        for (const char* c : {"mwfna", "mwfcp", "mwfarea", "mwfsta", "mwfstt"})
            w.text(QLatin1String(c), empty);
        w.date(QStringLiteral("mwfdt")).date(QStringLiteral("mwfdt1"));
        return w;
    }();
    return d;
}

// Member skills are keyed by seq alone. pline and mwfid are ordinary columns that point to the
// member, with null for empty.
const WriteDescription& memberSkillWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblmwfop"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        w.text(QStringLiteral("pline"), QVariant()).text(QStringLiteral("mwfid"), QVariant());
        w.text(QStringLiteral("mwfmc"), empty).text(QStringLiteral("mwfop"), empty);
        w.number(QStringLiteral("mwfmtm"));
        return w;
    }();
    return d;
}

// Shares the workerExists look-up with lineWorkerSave(), but has its own insert and update texts.
// The shaped result is kept in a separate static, so the two saves do not replace each other's
// statements.
const WriteDescription& poolWorkerSave()
{
    static const WriteDescription d =
        workerWrite().shaped(pools_sql::sql("workerExists"), pools_sql::sql("poolWorkerInsert"),
                pools_sql::sql("poolWorkerUpdate"));
    return d;
}

const WriteDescription& lineWorkerSave()
{
    static const WriteDescription d =
        workerWrite().shaped(pools_sql::sql("workerExists"), pools_sql::sql("lineWorkerInsert"),
                pools_sql::sql("lineWorkerUpdate"));
    return d;
}

// Paired with lineSkillSave() in the same way as the worker saves: one skillExists look-up, two
// sets of insert and update texts.
const WriteDescription& poolSkillSave()
{
    static const WriteDescription d =
        skillWrite().shaped(pools_sql::sql("skillExists"), pools_sql::sql("poolSkillInsert"),
                pools_sql::sql("poolSkillUpdate"));
    return d;
}

const WriteDescription& lineSkillSave()
{
    static const WriteDescription d =
        skillWrite().shaped(pools_sql::sql("skillExists"), pools_sql::sql("lineSkillInsert"),
                pools_sql::sql("lineSkillUpdate"));
    return d;
}

const WriteDescription& operationLogSave()
{
    static const WriteDescription d =
        operationLogWrite().shaped(pools_sql::sql("operationLogExists"), pools_sql::sql("operationLogInsert"),
                pools_sql::sql("operationLogUpdate"));
    return d;
}

const WriteDescription& transferSave()
{
    static const WriteDescription d =
        transferWrite().shaped(pools_sql::sql("transferExists"), pools_sql::sql("transferInsert"),
                pools_sql::sql("transferUpdate"));
    return d;
}

// The look-up here is the statement named "pool", where the other saves use one whose name ends in
// Exists.
const WriteDescription& poolSave()
{
    static const WriteDescription d =
        poolWrite().shaped(pools_sql::sql("pool"), pools_sql::sql("poolInsert"),
                pools_sql::sql("poolUpdate"));
    return d;
}

const WriteDescription& memberSave()
{
    static const WriteDescription d =
        memberWrite().shaped(pools_sql::sql("memberExists"), pools_sql::sql("memberInsert"),
                pools_sql::sql("memberUpdate"));
    return d;
}

const WriteDescription& memberSkillSave()
{
    static const WriteDescription d =
        memberSkillWrite().shaped(pools_sql::sql("memberSkillExists"), pools_sql::sql("memberSkillInsert"),
                pools_sql::sql("memberSkillUpdate"));
    return d;
}

} // namespace pools
