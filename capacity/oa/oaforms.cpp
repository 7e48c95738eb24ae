/*
 * Registers the three forms under their class names, then the three write descriptions as updating
 * ones, each with a list of the table columns it does not write and a seed of values. The SQL
 * texts are handed out separately as the family "oa".
 */
#include "capacity/oa/oaforms.h"

#include "capacity/oa/Tfrmnewcap_booking.h"
#include "capacity/oa/Tfrmoaprojection.h"
#include "capacity/oa/oa_sql.h"
#include "platform/data/writeregistry.h"

void registerOaForms()
{
    RegisterForm(QStringLiteral("Tfrmoaprojection"), frmoaprojection, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_ibooking"), frmnewcap_ibooking, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmnewcap_cbooking"), frmnewcap_cbooking, {{FormOwner::None, ShowAs::Maximized}});
    // Rows made by sp_gen_oacap; the forms only update them.
    const QVariantMap seed{{QStringLiteral("cust"), QStringLiteral("RTRIP")},
                           {QStringLiteral("yr"), 1999},
                           {QStringLiteral("wk"), 1}};
    // Only the projection needs tplant in its seed and column list, because projectionWrite is
    // keyed by seq alone. In bookingWrite tplant is itself a key, so seed and bookingOthers leave
    // it out.
    QVariantMap plantSeed = seed;
    plantSeed.insert(QStringLiteral("tplant"), QStringLiteral("RT"));
    WriteRegistry::addUpdating(QStringLiteral("oa.projection"), &oa::projectionWrite,
                               {"tplant", "cust", "yr", "wk", "m1", "m2"}, plantSeed);
    // The bookings' line, SMV, style and WO columns are nobody's (kept for their shape).
    const QStringList bookingOthers{"cust",  "yr",   "wk",   "m1",     "m2",   "bline",   "kline", "uline",
                                    "bsmv",  "ksmv", "usmv", "styles", "wos",  "styles1", "wos1",  "styles2",
                                    "wos2"};
    WriteRegistry::addUpdating(QStringLiteral("oa.confirmedBooking"), &oa::confirmedBookingWrite, bookingOthers, seed);
    WriteRegistry::addUpdating(QStringLiteral("oa.internalBooking"), &oa::internalBookingWrite, bookingOthers, seed);
}

std::vector<SqlFamily> oaSqlTexts()
{
    return {{"oa", oa_sql::texts}};
}
