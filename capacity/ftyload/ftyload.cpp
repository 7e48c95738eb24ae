/*
 * Turns the figures of a loading row into an output capacity, describes how changed loading and
 * SO-date rows are written back, and registers the forms of this group. applyCapacity reads a row,
 * passes its values to outputCapacity and puts the result into the same row. The two write
 * descriptions carry update texts from ftyload_sql.h, and registerFtyLoadingForms hands them to
 * WriteRegistry under the names ftyload.loading and ftyload.soDates.
 */
#include "capacity/ftyload/ftyload.h"

#include "capacity/ftyload/Tfrmftydefault.h"
#include "capacity/ftyload/Tfrmftygsd.h"
#include "capacity/ftyload/Tfrmsosplit.h"
#include "capacity/ftyload/Tfrmsot3.h"
#include "capacity/ftyload/ftyload_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"
#include "platform/format/formatting.h"

namespace ftyload {

namespace {
double orValue(const QVariant& v, double dflt) { return v.isValid() && !v.isNull() ? v.toDouble() : dflt; }
}

// With sect 60, wf 30, adpt 100, plst 90, peff 80 and psah 0.5 the product is 1,296,000,000;
// divided by 2,000,000 it is 648, and by 0.5 it is 1296. A null or 0 in sect, wf or adpt makes the
// result 0.
qint64 outputCapacity(const QVariant& sect, const QVariant& wf, const QVariant& adpt, const QVariant& psah,
                      const QVariant& plst, const QVariant& peff)
{
    const double sah = orValue(psah, 0);
    // Leaves before the division by sah; a null psah has become 0 here and ends the same way.
    if (sah <= 0)
        return 0;
    return Round(orValue(sect, 0) * orValue(wf, 0) * orValue(adpt, 0) * orValue(plst, 100) * orValue(peff, 100) /
                 2000000.0 / sah);
}

void applyCapacity(ClientDataSet& ds)
{
    auto v = [&ds](const char* f) { return ds.FieldByName(QLatin1String(f))->Value(); };
    const bool any = orValue(v("psah"), 0) > 0;
    const qint64 cap = outputCapacity(v("sect"), v("wf"), v("adpt"), v("psah"), v("plst"), v("peff"));
    ds.FieldByName(QStringLiteral("pcap"))->setValue(cap);
    const QString flag = ds.FieldByName(QStringLiteral("flag6"))->AsString();
    // With a positive psah only the column matching flag6 is written: flag6 K and a capacity of
    // 1296 put 1296 into kqty and leave bqty and uqty as they were. Another flag6 changes pcap
    // alone.
    for (auto [col, letter] : {std::pair{"bqty", "B"}, {"kqty", "K"}, {"uqty", "U"}}) {
        if (!any)
            ds.FieldByName(QLatin1String(col))->setValue(0);
        else if (flag == QLatin1String(letter))
            ds.FieldByName(QLatin1String(col))->setValue(cap);
    }
}

// The update the form sends when the provider's apply fails.
const WriteDescription& loadingWrite()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_fty"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        // From here the columns stand in the order saveLoading numbers them, cust :x1 to uqty :x17
        // and refwf :x19 to wos :x25; the key seq is :x18.
        w.text(QStringLiteral("cust"), QString()).text(QStringLiteral("flag6"), QString());
        w.number(QStringLiteral("adpt"), QVariant());
        w.date(QStringLiteral("refdt1")).date(QStringLiteral("refdt2"));
        for (const char* c : {"refsah", "reflst", "refeff"})
            w.number(QLatin1String(c), QVariant());
        for (const char* c : {"sect", "wf", "psah", "plst", "peff"})
            w.number(QLatin1String(c), 0);
        for (const char* c : {"pcap", "bqty", "kqty", "uqty"})
            w.integer(QLatin1String(c), QVariant());
        w.number(QStringLiteral("refwf"), QVariant());
        w.flag(QStringLiteral("chgd"), QVariant());
        w.number(QStringLiteral("refsah1"), QVariant());
        w.number(QStringLiteral("mr1"), 0).number(QStringLiteral("mr2"), 0);
        w.integer(QStringLiteral("styles"), 0).integer(QStringLiteral("wos"), 0);
        return w.shaped(QString(), QString(), ftyload_sql::sql("saveLoading"));
    }();
    return d;
}

const WriteDescription& soDatesWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_erpsop_t3"));
        // An SO line is identified by sopno and ordline together; saveSoDates names both in its
        // where clause.
        w.key(QStringLiteral("sopno"), WriteType::Text).key(QStringLiteral("ordline"), WriteType::Integer);
        w.date(QStringLiteral("exfty")).integer(QStringLiteral("exwk"), QVariant());
        w.date(QStringLiteral("t3")).integer(QStringLiteral("t3wk"), QVariant());
        return w.shaped(QString(), QString(), ftyload_sql::sql("saveSoDates"));
    }();
    return d;
}
} // namespace ftyload

void registerFtyLoadingForms()
{
    RegisterForm(QStringLiteral("Tfrmftydefault"), frmftydefault, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmftydefault_ref"), frmftydefault_ref, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmftygsd"), frmftygsd, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmsosplit"), frmsosplit, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmsoselection"), frmsoselection, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmsot3"), frmsot3, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    // Rows made by sp_gen_ftydef and by the server side of the SO dates.
    WriteRegistry::addUpdating(QStringLiteral("ftyload.loading"), &ftyload::loadingWrite,
                               {"tplant", "tshop", "pline", "yr", "wk", "m1", "m2", "pcap0", "bqty0", "kqty0", "uqty0"},
                               {{"pline", "RTRIP"}, {"yr", 1999}, {"wk", 1}});
    WriteRegistry::addUpdating(QStringLiteral("ftyload.soDates"), &ftyload::soDatesWrite, {"tplant", "j_no", "ddt"});
}
