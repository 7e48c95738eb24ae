/*
 * Turns column tables into the write descriptions of a QN's tblshedule row and of its
 * tbl_schstatus stage marks, and names the first required column a row leaves empty. qnBuild
 * merges the columns written only on creation with the written-back ones into a single
 * description, keyed by pline and seq and versioned by upd_no. Each description is built on its
 * first request and shared as a constant afterwards. The empty-column check reads its rule from
 * that same description, so a column is made required in kClauses alone.
 */
#include "board/qnrow/qnwrite.h"

#include <QSet>

namespace {

// The written columns in order. Kind: T text, N number, ! number without a
// substitute for an empty value, D date, B flag. def: what an empty value
// writes ("null" for SQL null; nullptr for the kind's own: '' / 0 / null / 0).
struct QnClause {
    const char* name;
    char kind;
    // "null" is a marker, not text to write. Kind T takes any other default as it stands, N and !
    // convert it with toInt, and D and B ignore it.
    const char* def;
};

// The order matters beyond the writing: QnEmptyRequiredColumn reports the first empty ! column in
// this order, so a row lacking both trs and tmu is reported for tmu. A kind letter that the switch
// in qnBuild doesn't handle would add no column, and the modifier after the switch would then land
// on the column before it.
constexpr QnClause kClauses[] = {
    {"flag1", 'T', "2"}, {"khzl", 'T', nullptr}, {"flag2", 'T', nullptr}, {"tmu", '!', nullptr},
    {"fyl", '!', nullptr}, {"trs", '!', nullptr}, {"ysjhl", '!', nullptr}, {"kdjs", '!', nullptr},
    {"zktd", '!', nullptr}, {"flag3", 'T', nullptr}, {"sctd", '!', nullptr}, {"sclhjs", '!', nullptr},
    {"zhjs", '!', nullptr}, {"bcjs", '!', nullptr}, {"bzjs", '!', nullptr}, {"flag4", 'T', nullptr},
    {"flag401", 'T', nullptr}, {"flag5", 'T', nullptr}, {"qrlcrq", 'D', nullptr}, {"yqlcrq1", 'D', nullptr},
    {"fyfs", 'T', nullptr}, {"yzh", 'B', nullptr}, {"xjs", '!', nullptr}, {"quoriniszjs", 'N', nullptr},
    {"zjs", 'N', nullptr}, {"jhl", 'N', nullptr}, {"cfksrq", 'D', nullptr}, {"cfksjs", 'N', nullptr},
    {"week", 'N', nullptr}, {"cfwcrq", 'D', nullptr}, {"cfwcjs", 'N', nullptr}, {"tzlcrq", 'D', nullptr},
    {"qrxc", 'N', nullptr}, {"rqxc", 'N', nullptr}, {"scqty", '!', nullptr}, {"xs", 'N', "1"},
    {"pflag1", 'T', "1"}, {"dbzs", 'T', nullptr}, {"flag6", 'T', nullptr}, {"lstrs", 'N', nullptr},
    {"shjs", 'N', nullptr}, {"yszjs", 'N', nullptr}, {"sclh_bs", 'N', nullptr}, {"sclh_lh", 'N', nullptr},
    {"qyjs", 'N', nullptr}, {"jhrs", 'T', nullptr}, {"dta", 'T', nullptr}, {"dta1", 'T', nullptr},
    {"plan_date", 'D', nullptr}, {"pd8", 'D', nullptr}, {"lflag", 'T', "!1"}, {"learn", 'N', nullptr},
    {"jxjs", 'N', nullptr}, {"ckjs", 'N', nullptr}, {"sjrs", 'N', nullptr}, {"sjyc", 'N', nullptr},
    {"tbu", 'N', "100"}, {"cplan", 'D', nullptr}, {"xc4", 'N', nullptr}, {"fccs", 'T', "1/1"},
    {"unbal", 'N', nullptr}, {"iecls", 'T', nullptr}, {"wl_jhdt", 'D', nullptr}, {"wl_jhp", 'N', nullptr},
    {"wl_wc", 'B', nullptr}, {"wl_wcp", 'N', nullptr}, {"pb_jhdt", 'D', nullptr}, {"pb_wc", 'B', nullptr},
    {"khzl1", 'B', nullptr}, {"prtwo", 'B', nullptr}, {"sjrs_a", 'N', nullptr}, {"sjyc_a", 'N', nullptr},
    {"lockcfks", 'B', nullptr}, {"ct1", 'N', nullptr}, {"ct3", 'N', nullptr}, {"ct2_1", 'N', nullptr},
    {"ct2_2", 'N', nullptr}, {"at3_a", 'D', nullptr}, {"kesto_a", 'D', nullptr}, {"pfsah", 'N', nullptr},
    {"asah", 'N', nullptr}, {"esah", 'N', nullptr}, {"pfxjs", 'N', nullptr}, {"alxjs", 'N', nullptr},
    {"exjs", 'N', nullptr}, {"pfeff1", 'N', nullptr}, {"pfeff2", 'N', nullptr}, {"eeff1", 'N', nullptr},
    {"eeff2", 'N', nullptr}, {"pfoptqty", 'N', nullptr}, {"aloptqty", 'N', nullptr}, {"eoptqty", 'N', nullptr},
    {"toptqty", 'N', nullptr}, {"pws", 'T', nullptr}, {"fws", 'T', nullptr}, {"ews", 'T', nullptr},
    {"pzb", 'T', nullptr}, {"fzb", 'T', nullptr}, {"ezb", 'T', nullptr}, {"pfrs_a", 'N', nullptr},
    {"pfrs_a1", 'N', nullptr}, {"pfrs", 'N', nullptr}, {"awf", 'N', nullptr}, {"ewf", 'N', nullptr},
    {"ers_a1", 'N', nullptr}, {"ers", 'N', nullptr}, {"ttlrs_a", 'N', nullptr}, {"ttlrs_a1", 'N', nullptr},
    {"ttlrs", 'N', nullptr}, {"pfyc_a", 'N', nullptr}, {"pfyc_a1", 'N', nullptr}, {"pfyc", 'N', nullptr},
    {"eyc_a", 'N', nullptr}, {"eyc_a1", 'N', nullptr}, {"eyc", 'N', nullptr}, {"ttlyc_a", 'N', nullptr},
    {"ttlyc_a1", 'N', nullptr}, {"ttlyc", 'N', nullptr}, {"ysdx", 'N', nullptr}, {"ysxl", 'N', nullptr},
    {"rjxl_a", 'N', nullptr}, {"rjxl", 'N', nullptr}, {"pf_ksrq", 'D', nullptr}, {"pf_ksjs", 'N', nullptr},
    {"e_ksrq", 'D', nullptr}, {"e_ksjs", 'N', nullptr}, {"pf_wcrq", 'D', nullptr}, {"pf_wcjs", 'N', nullptr},
    {"e_wcrq", 'D', nullptr}, {"e_wcjs", 'N', nullptr}, {"sclh_yb", 'N', nullptr}, {"sclh_wb", 'N', nullptr},
    {"sclh_bb", 'N', nullptr}, {"sclh_xl", 'N', nullptr}, {"lockcfwc", 'B', nullptr}, {"bzl", 'N', nullptr},
    {"jjl", 'N', nullptr}, {"flag31p", 'T', nullptr}, {"flag31e", 'T', nullptr}, {"flag31a", 'T', nullptr},
    {"flag32p", 'T', nullptr}, {"flag32a", 'T', nullptr}, {"flag32e", 'T', nullptr}, {"lbling", 'T', nullptr},
    {"qnf", 'T', nullptr}, {"pf_sb", 'T', nullptr}, {"ltc_rm", 'T', nullptr}, {"fcl_a1", 'T', nullptr},
    {"fcl_a2", 'N', "null"}, {"item_fm", 'T', "null"}, {"item_no", 'T', nullptr}, {"i_no", 'N', "null"},
    {"lbl_pt", 'T', nullptr}, {"lbl_pdt", 'D', nullptr}, {"lbl_sdt", 'D', nullptr}, {"lbl_diff", 'N', "null"},
    {"lbl_adt", 'D', nullptr}, {"item_ldt", 'D', nullptr}, {"item_rdt", 'D', nullptr}, {"item_adt", 'D', nullptr},
    {"a_ldt", 'D', nullptr}, {"iecls1", 'T', nullptr},
};

// Columns of the table that hold whole numbers.
bool qnIsInteger(const QString& name)
{
    // Consulted for kinds N and ! only. A numeric column left out of this set is written as
    // Number, whatever its substitute: xs goes out as Integer with 1 for an empty value, tbu as
    // Number with 100.
    static const QSet<QString> ints = {
        QStringLiteral("trs"), QStringLiteral("kdjs"), QStringLiteral("sctd"), QStringLiteral("bcjs"),
        QStringLiteral("bzjs"), QStringLiteral("xjs"), QStringLiteral("week"), QStringLiteral("rqxc"),
        QStringLiteral("scqty"), QStringLiteral("xs"), QStringLiteral("xc4"), QStringLiteral("pfoptqty"),
        QStringLiteral("aloptqty"), QStringLiteral("eoptqty"), QStringLiteral("toptqty"), QStringLiteral("fcl_a2"),
        QStringLiteral("i_no"), QStringLiteral("lbl_diff")};
    return ints.contains(name);
}

// The columns Create QN writes that the board never writes back, and the
// written-back columns it writes too (each as given: an empty value is null).
constexpr QnClause kCreated[] = {
    {"sopno", 'T', nullptr}, {"ordline", 'I', nullptr}, {"j_no", 'T', nullptr}, {"j2_job", 'T', nullptr},
    {"artno", 'T', nullptr}, {"acol", 'T', nullptr},    {"yqlcrq", 'D', nullptr}, {"dbxl", 'N', nullptr},
    {"pd4", 'D', nullptr},   {"rwo", 'T', nullptr},     {"rid", 'I', nullptr},    {"tplant", 'T', nullptr},
    {"tshop", 'T', nullptr}, {"cstyle", 'T', nullptr},  {"qty", 'I', nullptr},    {"cwo", 'T', nullptr},
    {"mantbl", 'I', nullptr}, {"sah_b", 'N', nullptr},  {"sah_bw", 'I', nullptr},
};
// A name here takes effect only if kClauses has it too, spelled the same, because qnBuild tests
// just the names it meets there. Removing one makes its column update-only, so a created row no
// longer carries it.
constexpr const char* kCreatedToo[] = {
    "scqty", "tmu",   "xjs",   "quoriniszjs", "trs",  "ysjhl", "fyl",   "zktd",  "sctd",  "sclhjs", "kdjs", "jhl",
    "bzjs",  "zhjs",  "bcjs",  "flag2",       "yzh",  "xs",    "shjs",  "plan_date", "jxjs", "lstrs", "jhrs", "fccs",
    "flag6", "flag1", "tbu",   "cplan",       "flag4", "lflag", "ewf",  "esah",  "pws",   "pzb",   "fws",  "fzb",
    "ews",   "ezb",   "flag401", "ysdx",      "ysxl", "asah",  "awf",   "alxjs", "exjs",  "pfsah", "pfrs_a",
    "aloptqty", "dta", "dta1", "iecls1"};

bool qnCreatedToo(const char* name)
{
    // The comparison is exact, case included. A linear scan is enough, as it runs only while the
    // description is being built.
    for (const char* c : kCreatedToo)
        if (qstrcmp(c, name) == 0)
            return true;
    return false;
}

// Yields three groups: kCreated columns for inserts only, kClauses columns also named in
// kCreatedToo for both inserts and updates, and the remaining kClauses columns for updates only.
// Modifiers called on d without a column name act on the column added last, so each has to come
// before the next column is added.
WriteDescription qnBuild()
{
    WriteDescription d(QStringLiteral("tblshedule"));
    d.key(QStringLiteral("pline"), WriteType::Text).key(QStringLiteral("seq"), WriteType::Integer);
    for (const QnClause& c : kCreated) {
        const QString name = QString::fromLatin1(c.name);
        const WriteType t = c.kind == 'T' ? WriteType::Text
            : c.kind == 'I'               ? WriteType::Integer
            : c.kind == 'D'               ? WriteType::Date
                                          : WriteType::Number;
        d.column(name, t).insertOnly();
    }
    for (const QnClause& c : kClauses) {
        const QString name = QString::fromLatin1(c.name);
        const bool sqlNull = c.def && qstrcmp(c.def, "null") == 0;
        // def stays empty both for the "null" marker and for no default at all, so the cases below
        // must look at sqlNull before they look at def.
        const QString def = c.def && !sqlNull ? QString::fromLatin1(c.def) : QString();
        switch (c.kind) {
        case 'T':   // '' (not null) unless a default is named
            // For an empty cell flag1 writes "2", khzl writes '' and item_fm, marked "null",
            // writes SQL null through the invalid QVariant.
            d.text(name, sqlNull ? QVariant() : QVariant(def.isEmpty() ? QStringLiteral("") : def));
            break;
        case 'N':
        case '!': {
            // Traced for an empty cell: jhl has no default and keeps 0, xs turns "1" into 1, and
            // fcl_a2 becomes null. A ! column also passes 0 here, but nullRefused below marks it
            // as one that may not be empty.
            QVariant empty = 0;
            if (sqlNull)
                empty = QVariant();
            else if (!def.isEmpty())
                empty = def.toInt();
            d.column(name, qnIsInteger(name) ? WriteType::Integer : WriteType::Number, empty);
            if (c.kind == '!')
                d.nullRefused();
            break;
        }
        case 'D':
            d.date(name);
            break;
        case 'B':
            d.flag(name, 0);
            break;
        }
        // Creating and writing back treat an empty cell differently. An empty xs writes 1 on
        // update, yet null on insert, because insertNull replaces the substitute for inserts.
        if (qnCreatedToo(c.name))
            d.insertNull(QVariant());
        else
            d.updateOnly();
    }
    // The version column is what ties the write to the row as loaded; QnChangedText is the message
    // for a row whose upd_no has moved on since.
    d.version(QStringLiteral("upd_no"));
    return d;
}

} // namespace

const WriteDescription& TblsheduleWrite()
{
    // A function-local static is initialised once, even with concurrent first calls, and lives
    // until the program ends, so callers may keep the reference.
    static const WriteDescription d = qnBuild();
    return d;
}

QStringList SchStatusMark(const QString& prefix, int n)
{
    // SchStatusWrite picks the parts by position, so the order status, date, section must stay.
    // Prefix "pf" with 2 gives pfsta2, pfdt2, pfsect2; an empty prefix with 1 gives sta1, dt1,
    // sect1.
    const QString k = QString::number(n);
    return {prefix + QStringLiteral("sta") + k, prefix + QStringLiteral("dt") + k, prefix + QStringLiteral("sect") + k};
}

const WriteDescription& SchStatusWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_schstatus"));
        w.key(QStringLiteral("pline"), WriteType::Text).key(QStringLiteral("seq"), WriteType::Integer);
        // The empty prefix has four marks and the others two each: ten marks, hence thirty columns
        // besides the key. A further stage needs its pair added here.
        const std::pair<const char*, int> marks[] = {{"", 1}, {"", 2}, {"", 3}, {"", 4}, {"pf", 1},
                                                     {"pf", 2}, {"b", 1},  {"b", 2},  {"e", 1},  {"e", 2}};
        for (const auto& [prefix, n] : marks) {
            const QStringList m = SchStatusMark(QString::fromLatin1(prefix), n);
            w.text(m[0], QString()).date(m[1]).number(m[2], 0);
        }
        return w;
    }();
    return d;
}

QString QnEmptyRequiredColumn(const QVariantMap& row)
{
    for (const WriteColumn& c : TblsheduleWrite().all()) {
        if (!c.nullRefused)
            continue;
        // A column absent from the map yields an invalid QVariant and so counts as empty. The map
        // must therefore hold the whole row, under names spelled as in kClauses, or a filled
        // column would be refused.
        const QVariant v = row.value(c.name);
        // Zero is a value and passes; a text of blanks only does not.
        if (!v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
            return c.name;
    }
    // An empty result means no required column is missing, so callers test for it before building
    // a message with QnEmptyColumnText.
    return QString();
}

QString QnChangedText()
{
    return QStringLiteral("This QN was changed by another user or by re-scheduling after you loaded it. "
                          "Your change was not saved.");
}

QString QnEmptyColumnText(const QString& column)
{
    return QStringLiteral("Can not save! The column %1 is empty.").arg(column);
}
