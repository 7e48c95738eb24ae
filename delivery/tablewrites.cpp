/*
 * Describes, table by table, which columns the delivery texts write, which of them form the key
 * and what type each has, then enters these descriptions in the write registry under dotted names.
 * Each accessor builds its description on first use and hands out the same constant object
 * afterwards. registerDeliveryTableWrites passes the accessors themselves, together with the
 * columns that are left to procedures or other forms. A column added to a saving text therefore
 * has to be placed here too, either in the description or among those other columns.
 */
#include "delivery/tablewrites.h"

#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"

// Values are written as the texts bind them: a null stays null.

const WriteDescription& NoticeHeaderWrite()
{
    // The lambda runs once, on the first call, because it initialises a function-local static. The
    // language makes that initialisation thread-safe, and the object lives until the program ends,
    // so callers may keep the reference.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_m"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        w.columns({"kesto", "tplant", "status", "stt"}, WriteType::Text);
        w.column(QStringLiteral("exfty"), WriteType::Date);
        w.columns({"ds_marks", "marks", "marks1"}, WriteType::Text);
        // The acted date and time are two separate columns, so each carries its own type instead
        // of one combined timestamp.
        w.column(QStringLiteral("actdt"), WriteType::Date).column(QStringLiteral("acttm"), WriteType::Time);
        return w;
    }();
    return d;
}

// A line is identified by the pair seq and dseq, where the notice header needs seq alone.
const WriteDescription& NoticeLineWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_rwo"));
        w.key(QStringLiteral("seq"), WriteType::Integer).key(QStringLiteral("dseq"), WriteType::Integer);
        w.columns({"j_no", "j2_job", "rwo", "acol", "cstyle", "custpo", "cname", "bcn", "addusr"}, WriteType::Text);
        // castl1 is the flag declared as written here; the similarly named castl is listed at
        // registration among the columns others write. Mixing up the two would misdeclare both.
        w.column(QStringLiteral("castl1"), WriteType::Flag);
        w.columns({"adddt", "fwdt", "exdt", "ddt"}, WriteType::Date);
        return w;
    }();
    return d;
}

namespace {
// Builds the description shared by the notice and the manifest size tables, which differ in the
// table name and one key column. With manifest true, seq1 is added right after seq, giving eight
// key columns instead of seven. A change to the common columns here affects both tables.
WriteDescription dtSizeRow(const QString& table, bool manifest)
{
    WriteDescription w(table);
    w.key(QStringLiteral("seq"), WriteType::Integer);
    if (manifest)
        w.key(QStringLiteral("seq1"), WriteType::Integer);
    w.key(QStringLiteral("j_no"), WriteType::Text)
        .key(QStringLiteral("j2_job"), WriteType::Text)
        .key(QStringLiteral("ordline"), WriteType::Integer)
        .key(QStringLiteral("rwo"), WriteType::Text)
        .key(QStringLiteral("acol"), WriteType::Text)
        .key(QStringLiteral("did"), WriteType::Integer);
    // The weight nnw is a Number because it may have a fraction, while the quantity sqty is an
    // Integer.
    w.column(QStringLiteral("sqty"), WriteType::Integer).column(QStringLiteral("nnw"), WriteType::Number);
    return w;
}
} // namespace

const WriteDescription& NoticeSizeWrite()
{
    // Passing false leaves out seq1, so the key goes from seq straight to j_no.
    static const WriteDescription d = dtSizeRow(QStringLiteral("tbl_kesto_d"), false);
    return d;
}

const WriteDescription& ManifestSizeWrite()
{
    // Passing true puts seq1 into the key, since the rows of this table are told apart by manifest
    // as well as by notice.
    static const WriteDescription d = dtSizeRow(QStringLiteral("tbl_kesto_voyage_d"), true);
    return d;
}

const WriteDescription& NoticeNoteWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_notepad"));
        // Here seq1 alone is the key and seq is an ordinary column, unlike the tables above, where
        // seq leads the key.
        w.key(QStringLiteral("seq1"), WriteType::Integer);
        w.column(QStringLiteral("seq"), WriteType::Integer).column(QStringLiteral("dt"), WriteType::Date);
        w.columns({"usr", "stitle", "notepad", "team", "toaddr", "ccaddr"}, WriteType::Text);
        return w;
    }();
    return d;
}

const WriteDescription& CustPoSplitWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_custpoqty"));
        // The key has five parts: seq and dseq as for a notice line, then pseq, colour and did, so
        // one line can hold several splits of the same size.
        w.key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("dseq"), WriteType::Integer)
            .key(QStringLiteral("pseq"), WriteType::Integer)
            .key(QStringLiteral("acol"), WriteType::Text)
            .key(QStringLiteral("did"), WriteType::Integer);
        w.column(QStringLiteral("qty"), WriteType::Integer).column(QStringLiteral("sqty"), WriteType::Integer);
        return w;
    }();
    return d;
}

const WriteDescription& RwoTransferWrite()
{
    // Declares seven key columns and 52 written ones: four header columns and one quantity for
    // each of the ten entries, plus tfqty and cmpf. The numbered names are generated in loops, and
    // the bound of 10 has to agree with q1 to q10 in the saveRow text.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_rtrs2"));
        for (const char* k : {"tplant", "j_no", "j2_job", "rwo", "acol", "ttype"})
            w.key(QString::fromLatin1(k), WriteType::Text);
        w.key(QStringLiteral("did"), WriteType::Integer);
        // the entry's header: date, notice, BCN and time of each of ten entries
        for (int n = 1; n <= 10; ++n) {
            // The entry number is appended to each stem, so n = 3 gives dt3, kesto3, bcn3 and tm3,
            // the same names the saveHeader text forms by putting 3 in place of %1.
            const QString s = QString::number(n);
            w.column(QStringLiteral("dt") + s, WriteType::Date)
                .column(QStringLiteral("kesto") + s, WriteType::Text)
                .column(QStringLiteral("bcn") + s, WriteType::Text)
                .column(QStringLiteral("tm") + s, WriteType::Time);
        }
        // a size row: the transferred total and the ten entries' quantities
        w.column(QStringLiteral("tfqty"), WriteType::Integer);
        for (int n = 1; n <= 10; ++n)
            w.column(QStringLiteral("q") + QString::number(n), WriteType::Integer);
        // cmpf is the one completion flag declared as written; cmpe and cmpi are listed at
        // registration as belonging to others.
        w.column(QStringLiteral("cmpf"), WriteType::Flag);
        return w;
    }();
    return d;
}

const WriteDescription& AirRequestWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_shmchgreason"));
        w.key(QStringLiteral("seq"), WriteType::Integer).key(QStringLiteral("seq1"), WriteType::Integer);
        // The three signatures are the only columns declared as written; the star at registration
        // stands for the rest of the row.
        w.columns({"oa_signed", "fty_signed", "hk_signed"}, WriteType::Text);
        return w;
    }();
    return d;
}

const WriteDescription& AirDetailWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_airdtl"));
        w.key(QStringLiteral("seq"), WriteType::Integer).key(QStringLiteral("seq1"), WriteType::Integer);
        // The style line is found by four text columns on top of seq and seq1, so the key has six
        // parts in all.
        for (const char* k : {"cstyle", "j_no", "j2_job", "acol"})
            w.key(QString::fromLatin1(k), WriteType::Text);
        // vwght1 is written here, while vwght, one character shorter, is registered as a column of
        // others.
        w.columns({"ocharge", "bcharge", "rcharge", "vwght1"}, WriteType::Number);
        w.column(QStringLiteral("vndr"), WriteType::Text);
        return w;
    }();
    return d;
}

const WriteDescription& AirReasonWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_shmchg_reason"));
        // The reason type is the key, so the code and both descriptions are plain values that can
        // be changed without changing the row's identity.
        w.key(QStringLiteral("reasontype"), WriteType::Integer);
        w.columns({"rcode", "rdesc", "rdesc1"}, WriteType::Text);
        return w;
    }();
    return d;
}

// Enters ten descriptions and two maker tables. Plain add is used for tables whose named texts
// also insert rows, such as addLine or insertNote; addUpdating is used where the texts change rows
// that are made elsewhere. The list after the accessor names columns that exist in the table but
// are not written through the description.
void registerDeliveryTableWrites()
{
    using WriteRegistry::addUpdating;
    // kesto_sql newNotice / saveHeader / writeStatus / writeActed / release*,
    // checklists_sql saveMarks. Customer, week and confirmation are the
    // notice procedures'.
    const QStringList noticeOthers{"cust", "customer", "wk", "cfm"};
    // The same list is given for both of the last arguments, so a column added to noticeOthers
    // counts in both places.
    WriteRegistry::add(QStringLiteral("kesto.notice"), &NoticeHeaderWrite, noticeOthers, noticeOthers);
    // kesto_sql addLine / saveLine; the quantities and order line are the procedures'.
    const QStringList lineOthers{"qty", "sqty", "castl", "ordline", "addwk"};
    WriteRegistry::add(QStringLiteral("kesto.noticeLine"), &NoticeLineWrite, lineOthers, lineOthers);
    // kesto_sql saveSize / setWeight, voyage_sql saveSize, kestotools_sql
    // weight*: the size rows carry 25 rounds of eight stage quantities the
    // notice and manifest procedures write ("*").
    addUpdating(QStringLiteral("kesto.noticeSize"), &NoticeSizeWrite, {QStringLiteral("*")});
    // The star takes the place of a list of names, so new stage quantities in this table need no
    // change here.
    addUpdating(QStringLiteral("voyage.manifestSize"), &ManifestSizeWrite, {QStringLiteral("*")});
    // checklists_sql insertNote / updateNote.
    WriteRegistry::add(QStringLiteral("checklists.note"), &NoticeNoteWrite);
    // bcn_sql saveSplit: the split rows are made by sp_kesto_splitcustpo.
    addUpdating(QStringLiteral("bcn.custPoSplit"), &CustPoSplitWrite, {"custpo", "psize", "t4qty", "cname"});
    // rwotrans_sql saveHeader / saveRow: the transfer rows are made by sp_rtrs2.
    addUpdating(QStringLiteral("rwotrans.transferRow"), &RwoTransferWrite,
                {"psiz", "cup", "siz", "qty", "tqty", "ttqty", "tsqty", "tpqty", "teqty", "tiqty", "cmpe", "cmpi", "flg"});
    // airfreight_sql sign*: the request's other 70 columns are the request
    // form's dataset and the procedures' ("*").
    addUpdating(QStringLiteral("airfreight.request"), &AirRequestWrite, {QStringLiteral("*")},
                {{QStringLiteral("kesto"), QStringLiteral("K1")},
                 {QStringLiteral("manifest"), QStringLiteral("M1")},
                 {QStringLiteral("reasontype"), 1}});
    // airfreight_sql saveDetail: the style lines are made by sp_kesto_genairdtl.
    addUpdating(QStringLiteral("airfreight.detail"), &AirDetailWrite,
                {"custpo", "cname", "t4qty", "box", "wght", "cbm", "vwght", "airrate", "exfty", "extm", "shpm", "vess",
                 "lport", "dest", "ondt"});
    // airfreight_sql insertReason / updateReason.
    WriteRegistry::add(QStringLiteral("airfreight.reason"), &AirReasonWrite);

    // Maker tables are declared with a sentence on their purpose instead of a column description,
    // so their columns are not spelt out in this place.
    WriteRegistry::declareMakerTable(QStringLiteral("tbl_cmpproj_list"),
                                     QStringLiteral("the maker's list of completed projects (quoringdb), one row per "
                                                    "project; the maker's departments tick it later"));
    WriteRegistry::declareMakerTable(QStringLiteral("tbl_kesto_pack_1"),
                                     QStringLiteral("the web copy of a notice's packing lines, deleted and copied again "
                                                    "from tbl_kesto_pack at each publication"));
}
