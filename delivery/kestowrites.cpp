/*
 * Describes how rows of tbl_kesto_pack and tbl_kesto_writeoff are written: their keys, their
 * columns and the kind of each column. One full description per table is the source, and the
 * narrower ones are cut from it with only(), so a column's kind and its default are stated once.
 * Each description is built on the first call of its function and then shared by reference for the
 * rest of the run. Callers therefore must not expect a copy of their own.
 */
#include "delivery/kestowrites.h"

#include "platform/data/writedescription.h"

const WriteDescription& KestoPackWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_pack"));
        // The three numbers together identify one packing line. seq alone is the whole notice, so
        // a row to be saved must carry all three.
        w.key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("seq1"), WriteType::Integer)
            .key(QStringLiteral("dseq"), WriteType::Integer);
        // The booking: empty numbers as 0, an empty truck as "Truck", other
        // empty texts as '', empty dates and times as null.
        w.number(QStringLiteral("box"))
            .number(QStringLiteral("wght"))
            .number(QStringLiteral("cbm"))
            .date(QStringLiteral("indt"))
            .time(QStringLiteral("intm"))
            .date(QStringLiteral("ondt"))
            .text(QStringLiteral("truck"), QStringLiteral("Truck"))
            .text(QStringLiteral("vess"))
            .text(QStringLiteral("lport"))
            .text(QStringLiteral("dest"))
            .text(QStringLiteral("pkm"))
            .number(QStringLiteral("fobcost"))
            .number(QStringLiteral("fobcost1"));
        // The inspection: empty dates as null, empty texts as ''.
        w.date(QStringLiteral("lqcdt"))
            .date(QStringLiteral("fqcdt"))
            .date(QStringLiteral("fqcdt1"))
            .text(QStringLiteral("qcrst"))
            .text(QStringLiteral("cnquorin"))
            .date(QStringLiteral("dt01"))
            .date(QStringLiteral("dt02"))
            .date(QStringLiteral("pt2dt"));
        return w;
    }();
    return d;
}

const WriteDescription& PackBookingWrite()
{
    // Calling KestoPackWrite here builds the full description first if nobody has asked for it
    // yet. A column added there is not written by the booking forms until it is also named in this
    // list.
    static const WriteDescription d = KestoPackWrite().only(
        {QStringLiteral("box"), QStringLiteral("wght"), QStringLiteral("cbm"), QStringLiteral("indt"), QStringLiteral("intm"),
         QStringLiteral("ondt"), QStringLiteral("truck"), QStringLiteral("vess"), QStringLiteral("lport"),
         QStringLiteral("dest"), QStringLiteral("pkm"), QStringLiteral("fobcost"), QStringLiteral("fobcost1")});
    return d;
}

const WriteDescription& PackInspectionWrite()
{
    // These eight columns and the booking's thirteen do not overlap, so a form saving the
    // inspection has no booking column in its description, and the other way round.
    static const WriteDescription d = KestoPackWrite().only(
        {QStringLiteral("lqcdt"), QStringLiteral("fqcdt"), QStringLiteral("fqcdt1"), QStringLiteral("qcrst"),
         QStringLiteral("cnquorin"), QStringLiteral("dt01"), QStringLiteral("dt02"), QStringLiteral("pt2dt")});
    return d;
}

const WriteDescription& KestoWriteoffWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_writeoff"));
        // A size row needs all six keys. Notice, project, WO, RWO and colour can be the same for
        // several sizes, and did then tells them apart. The types are mixed: seq and did are
        // integers, the four between them are text.
        w.key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("j_no"), WriteType::Text)
            .key(QStringLiteral("j2_job"), WriteType::Text)
            .key(QStringLiteral("rwo"), WriteType::Text)
            .key(QStringLiteral("acol"), WriteType::Text)
            .key(QStringLiteral("did"), WriteType::Integer);
        // The write-off form: an emptied number as 0, an emptied text as ''.
        w.integer(QStringLiteral("writeoff"))
            .integer(QStringLiteral("swing"))
            .text(QStringLiteral("swing_kesto"))
            .integer(QStringLiteral("spqty"))
            .integer(QStringLiteral("lstqty"))
            .integer(QStringLiteral("tstsp"))
            .integer(QStringLiteral("discrep"))
            .text(QStringLiteral("dis_rem"))
            .integer(QStringLiteral("hqty"))
            .text(QStringLiteral("h_kesto"));
        // The dead-stock form: an emptied garment defect as 0.
        w.integer(QStringLiteral("gmt_defect"));
        return w;
    }();
    return d;
}

const WriteDescription& WriteoffQtyWrite()
{
    // Leaves out gmt_defect, so saving the write-off quantities does not touch the figure that the
    // dead-stock form keeps in the same row.
    static const WriteDescription d = KestoWriteoffWrite().only(
        {QStringLiteral("writeoff"), QStringLiteral("swing"), QStringLiteral("swing_kesto"), QStringLiteral("spqty"),
         QStringLiteral("lstqty"), QStringLiteral("tstsp"), QStringLiteral("discrep"), QStringLiteral("dis_rem"),
         QStringLiteral("hqty"), QStringLiteral("h_kesto")});
    return d;
}

const WriteDescription& GmtDefectWrite()
{
    // The counterpart of WriteoffQtyWrite: one column, with the same six keys taken over from the
    // full description.
    static const WriteDescription d = KestoWriteoffWrite().only({QStringLiteral("gmt_defect")});
    return d;
}
