/*
 * Sets out how rows of the three invoice tables are written: their key columns, the type of each
 * column, and what some columns get when left empty. Each complete description is built once, on
 * the first call, and then handed out by reference for the rest of the run. The header and line
 * parts are cut from the complete descriptions with only(), so a column's type and empty value are
 * set in one place and hold for both layouts.
 */
#include "shipping/invoice/invoicewrites.h"

#include "platform/data/writedescription.h"

namespace {
// The text columns of the header part, which InvoiceHeaderWrite() names as well. A text added
// there alone would be in the complete description but in neither part.
const char* const kInvoiceHeaderTexts[] = {"addr", "memo1", "payterm", "incoterm", "country", "shpm", "vessel", "lport", "dport"};
} // namespace

const WriteDescription& InvoiceHeaderWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_inv"));
        w.key(QStringLiteral("inv"), WriteType::Text).key(QStringLiteral("tplant"), WriteType::Text);
        w.text(QStringLiteral("addr")).text(QStringLiteral("memo1"));
        w.date(QStringLiteral("invdt")).todayForNull();
        w.text(QStringLiteral("payterm")).text(QStringLiteral("incoterm")).text(QStringLiteral("country"));
        w.text(QStringLiteral("shpm")).text(QStringLiteral("vessel"));
        w.date(QStringLiteral("departdt")).todayForNull();
        w.text(QStringLiteral("lport")).text(QStringLiteral("dport"));
        w.number(QStringLiteral("mp"), 85.0);
        return w;
    }();
    return d;
}

const WriteDescription& InvoiceHeaderPart(bool zoro)
{
    static const QStringList common = [] {
        QStringList c = QStringList{"invdt", "departdt"};
        for (const char* t : kInvoiceHeaderTexts)
            c << QString::fromLatin1(t);
        return c;
    }();
    // Both parts are built on the first call, whatever its flag; zoro just picks one. They differ
    // in mp alone.
    static const WriteDescription standard = InvoiceHeaderWrite().only(common);
    static const WriteDescription withCost = InvoiceHeaderWrite().only(common + QStringList{"mp"});
    return zoro ? withCost : standard;
}

const WriteDescription& InvoiceLineWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_inv1"));
        w.key(QStringLiteral("inv"), WriteType::Text)
            .key(QStringLiteral("tplant"), WriteType::Text)
            .key(QStringLiteral("xh"), WriteType::Integer);
        w.text(QStringLiteral("spmarks"))
            .text(QStringLiteral("styledes"))
            .text(QStringLiteral("tstyle"))
            .text(QStringLiteral("cert"))
            .integer(QStringLiteral("qty"))
            .number(QStringLiteral("upric"))
            .integer(QStringLiteral("box"))
            .number(QStringLiteral("amt"))
            .integer(QStringLiteral("qty1"))
            .text(QStringLiteral("unit1"))
            .number(QStringLiteral("upric1"))
            .integer(QStringLiteral("ass_qty"))
            .number(QStringLiteral("ass_upx"))
            .number(QStringLiteral("vol1"))
            .number(QStringLiteral("gwght"))
            .number(QStringLiteral("nwght"))
            .text(QStringLiteral("hscode"))
            .text(QStringLiteral("custpo"))
            .text(QStringLiteral("bdc"))
            .text(QStringLiteral("remarks"));
        return w;
    }();
    return d;
}

const WriteDescription& InvoiceLinePart(bool zoro)
{
    static const WriteDescription standard = InvoiceLineWrite().only(
        QStringList{"spmarks", "styledes", "tstyle", "cert", "qty", "upric", "box", "amt", "qty1", "unit1", "upric1", "ass_qty",
               "ass_upx", "hscode", "custpo", "bdc", "remarks"});
    // Of the twenty columns declared after the keys, the standard part leaves out vol1, gwght and
    // nwght, and this one leaves out upric, ass_qty, ass_upx and bdc. A new column must be named
    // in the list of each layout that edits it.
    static const WriteDescription zoroLine = InvoiceLineWrite().only(
        QStringList{"spmarks", "styledes", "tstyle", "cert", "qty", "box", "amt", "qty1", "unit1", "upric1", "vol1", "gwght",
               "nwght", "hscode", "custpo", "remarks"});
    return zoro ? zoroLine : standard;
}

const WriteDescription& InvoiceCustomerWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_inv_cust"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        // These eight columns are all plain texts, so one loop can declare them.
        for (const char* c : {"addr", "memo1", "payterm", "incoterm", "country", "spmarks", "lport", "dport"})
            w.text(QString::fromLatin1(c));
        return w;
    }();
    return d;
}
