/*
 * Builds the column lists from which rows of the curve and default-efficiency tables are written.
 * The Write functions declare columns, types and substitute values; the Save functions take those
 * descriptions and attach the look-up and insert texts from plc_sql. Each description is a
 * function-local static, built on the first call and then shared by reference.
 */
#include "masterdata/plc/learnwrites.h"

#include "masterdata/plc/plc_sql.h"
#include "platform/data/writedescription.h"

namespace plc {

namespace {

// Numbered column names come from here: nth("lr", 7) gives "lr7".
QString nth(const char* stem, int i)
{
    return QLatin1String(stem) + QString::number(i);
}

} // namespace

const WriteDescription& lineCurveWrite()
{
    static const WriteDescription d = [] {
        const QString empty = QStringLiteral("");
        WriteDescription w(QStringLiteral("tbl_linelearn"));
        w.text(QStringLiteral("pline"), empty).text(QStringLiteral("cust"), empty).text(QStringLiteral("ptyp"), empty);
        for (int i = 1; i <= 6; ++i)
            w.integer(nth("lr", i));
        for (int i = 1; i <= 6; ++i)
            w.number(nth("le", i));
        for (const char* c : {"lae", "leff", "ysjhl", "lefft"})
            w.number(QLatin1String(c));
        w.flag(QStringLiteral("pcust")).flag(QStringLiteral("pptyp"));
        w.number(QStringLiteral("adpt"), 100);
        // Each pass adds two hour columns and then two efficiency columns: 7 gives lr7, lr8, le7,
        // le8 and 9 gives lr9, lr10, le9, le10. The tail of the insert's column list has the same
        // order.
        for (int pair : {7, 9}) {
            w.integer(nth("lr", pair)).integer(nth("lr", pair + 1));
            w.number(nth("le", pair)).number(nth("le", pair + 1));
        }
        w.key(QStringLiteral("seq"), WriteType::Integer);
        return w;
    }();
    return d;
}

const WriteDescription& plantCurveWrite()
{
    static const WriteDescription d = [] {
        const QString empty = QStringLiteral("");
        WriteDescription w(QStringLiteral("tblplant_learn"));
        for (const char* c : {"tplant", "cust", "ptyp", "rank"})
            w.text(QLatin1String(c), empty);
        w.integer(QStringLiteral("sr"));
        // The column list of plantCurveInsert has no grade, so the value is left to the update.
        w.integer(QStringLiteral("grade")).updateOnly();
        // Section hours: the insert writes whole numbers, the update text the value.
        auto hours = [&w](int i) { w.number(nth("lr", i)).insertRounded(); };
        for (int i = 1; i <= 6; ++i)
            hours(i);
        for (int i = 1; i <= 6; ++i)
            w.number(nth("le", i));
        w.number(QStringLiteral("le"));
        hours(7);
        hours(8);
        w.number(QStringLiteral("le7")).number(QStringLiteral("le8"));
        w.text(QStringLiteral("rgrp"), empty).text(QStringLiteral("egrp"), empty);
        w.integer(QStringLiteral("flr"), 1);
        w.number(QStringLiteral("tlr"), 10).insertNull(8);
        w.number(QStringLiteral("tr"));
        hours(9);
        hours(10);
        w.number(QStringLiteral("le9"));
        // The insert text does have an edt column, as its 31st parameter.
        w.date(QStringLiteral("edt")).insertToday();
        w.number(QStringLiteral("le10"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        return w;
    }();
    return d;
}

const WriteDescription& defaultEfficiencyWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_merovan_defeff"));
        w.number(QStringLiteral("pfeff"), 110).number(QStringLiteral("aleff"), 0).number(QStringLiteral("eeff"), 120);
        w.key(QStringLiteral("seq"), WriteType::Integer);
        return w;
    }();
    return d;
}

const WriteDescription& lineCurveSave()
{
    // The insert text has seq as its 17th column, whereas the description declares it last as the
    // key. Compare both lists when a column is added.
    static const WriteDescription d =
        lineCurveWrite().shaped(plc_sql::sql("lineCurveExists"), plc_sql::sql("lineCurveInsert"), QString());
    return d;
}

const WriteDescription& plantCurveSave()
{
    // Here the orders differ further: rank and sr are declared early but are parameters 32 and 33
    // of the insert.
    static const WriteDescription d =
        plantCurveWrite().shaped(plc_sql::sql("plantCurveExists"), plc_sql::sql("plantCurveInsert"), QString());
    return d;
}

} // namespace plc
