#include "shipping/advice/advicewrites.h"

#include "platform/data/writedescription.h"

const WriteDescription& AdviceHeaderWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_shpadvice1"));
        w.key(QStringLiteral("tplant"), WriteType::Text).key(QStringLiteral("shpno"), WriteType::Text);
        w.integer(QStringLiteral("yr"), QVariant())
            .integer(QStringLiteral("wk"), QVariant())
            .integer(QStringLiteral("seq"), QVariant())
            .date(QStringLiteral("dt"))
            .date(QStringLiteral("exfty"))
            .date(QStringLiteral("trdt"))
            // an enquiry row saved without a category is "On board date"
            .text(QStringLiteral("trcat"))
            .updateNull(QStringLiteral("On board date"));
        // texts as typed: empty as ''
        w.text(QStringLiteral("notepad")).text(QStringLiteral("declaration_no")).text(QStringLiteral("car_text"));
        w.text(QStringLiteral("signed"));
        return w;
    }();
    return d;
}

const WriteDescription& AdviceNewHeaderWrite()
{
    static const WriteDescription d = AdviceHeaderWrite().only({"yr", "wk", "seq", "dt", "exfty", "trdt", "trcat"});
    return d;
}

const WriteDescription& AdviceNotesWrite()
{
    static const WriteDescription d = AdviceHeaderWrite().only({"notepad", "declaration_no", "car_text"});
    return d;
}

const WriteDescription& AdviceSignWrite()
{
    static const WriteDescription d = AdviceHeaderWrite().only({"signed"});
    return d;
}

const WriteDescription& AdviceDatesWrite()
{
    static const WriteDescription d = AdviceHeaderWrite().only({"exfty", "trdt", "trcat"});
    return d;
}

// Empty quantities and prices as 0, empty texts as ''; prices and rates as
// typed (not cut to two decimals). A line is found by its item number and
// its source (notice, manifest, packing line), so a line another user
// deleted or renumbered meanwhile is not found and nothing else is written.
const WriteDescription& AdviceLineWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_shpadvice2"));
        w.key(QStringLiteral("tplant"), WriteType::Text)
            .key(QStringLiteral("shpno"), WriteType::Text)
            .key(QStringLiteral("sseq"), WriteType::Integer)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("seq1"), WriteType::Integer)
            .key(QStringLiteral("dseq"), WriteType::Integer);
        w.integer(QStringLiteral("bg_qty"))
            .number(QStringLiteral("bg_wt"))
            .number(QStringLiteral("bg_gw"))
            .number(QStringLiteral("bg_c"))
            .integer(QStringLiteral("t4qty"))
            .number(QStringLiteral("box"))
            .text(QStringLiteral("curn40"))
            .number(QStringLiteral("uprc55"))
            .number(QStringLiteral("exrate"))
            .number(QStringLiteral("tprc"))
            .text(QStringLiteral("inv"));
        return w;
    }();
    return d;
}

// Typed boxes as typed (any text, empty as ''), empty dates as null.
const WriteDescription& ExitPassRowWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_exit"));
        w.key(QStringLiteral("ex_no"), WriteType::Text);
        w.date(QStringLiteral("ex_dt"));
        w.text(QStringLiteral("ex_shpno"));
        for (const char* c : {"ex_truck", "ex_box", "ex_box1", "ex_count", "ex_sign", "ex_mz", "ex_nw", "ex_sign_d"})
            w.text(QString::fromLatin1(c));
        w.date(QStringLiteral("ex_sign_d_dt"));
        w.text(QStringLiteral("ex_secu"));
        return w;
    }();
    return d;
}

const WriteDescription& ExitPassNewWrite()
{
    static const WriteDescription d = ExitPassRowWrite().only({"ex_dt", "ex_shpno"});
    return d;
}

const WriteDescription& ExitPassWrite(bool withSigningDate)
{
    static const QStringList typed =
        QStringList{"ex_dt", "ex_truck", "ex_box", "ex_box1", "ex_count", "ex_sign", "ex_mz", "ex_nw", "ex_sign_d", "ex_secu"};
    static const WriteDescription without = ExitPassRowWrite().only(typed);
    static const WriteDescription with = ExitPassRowWrite().only(typed + QStringList{"ex_sign_d_dt"});
    return withSigningDate ? with : without;
}
