/*
 * Shared rules of the customer profile windows, free of any user interface. One part computes the
 * cycle-time totals, one turns the page's filters into bound SQL for the list and for the remarks
 * print, and one describes how each table's columns are written. saveRow joins a description to a
 * posted row and picks the save mode. The descriptions are function-local statics: each is built
 * at the first call and the same object is returned afterwards.
 */
#include "masterdata/customer/customerrules.h"

#include "app/rights/rights.h"
#include "app/session/session.h"
#include "masterdata/customer/customer_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqltext.h"

namespace customer {

namespace {

// A missing column and a null both count 0, so one empty field does not spoil a sum. A misspelt
// name therefore gives 0 too, without any error.
double num(const QVariantMap& row, const char* name)
{
    const QVariant v = row.value(QLatin1String(name));
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

// A missing or null tick counts as not set; any other integer but 0 counts as set.
bool tick(const QVariantMap& row, const char* name)
{
    const QVariant v = row.value(QLatin1String(name));
    return v.isValid() && !v.isNull() && v.toInt() != 0;
}

} // namespace

// With ordday 5, psp1 10, mpur1 30, frst 20 and yszq1 7, tct1 is 5+10+20+7 = 42. If ab3 is set and
// ab2 is not, mpur1 replaces psp1 and tct1 is 5+30+20+7 = 62. Both ticks set, or neither, gives 42
// again. The row is only read; the caller stores the results.
CycleTotals cycleTotals(const QVariantMap& row)
{
    const bool material = tick(row, "ab3") && !tick(row, "ab2");
    auto term = [&](const char* sample, const char* mat) { return num(row, material ? mat : sample); };
    CycleTotals t;
    t.tct1 = num(row, "ordday") + term("psp1", "mpur1") + num(row, "frst") + num(row, "yszq1");
    // The second total differs from the first in two terms, psp2 or mpur2 and yszq01; ordday and
    // frst are shared.
    t.tct2 = num(row, "ordday") + term("psp2", "mpur2") + num(row, "frst") + num(row, "yszq01");
    // The _r totals use their own day columns but the same ab2 and ab3 ticks, as there is no
    // second pair.
    t.tct1_r = num(row, "ordday_r") + term("psp1_r", "mpur1_r") + num(row, "frst_r") + num(row, "yszq1_r");
    t.tct2_r = num(row, "ordday_r") + term("psp2_r", "mpur2_r") + num(row, "frst_r") + num(row, "yszq01_r");
    return t;
}

// ab2 and ab3 are listed although they are not added up, because they switch which days count.
const QStringList& totalsTriggers()
{
    static const QStringList f = {QStringLiteral("ordday"), QStringLiteral("psp1"), QStringLiteral("psp2"),
                                  QStringLiteral("frst"), QStringLiteral("yszq1"), QStringLiteral("yszq01"),
                                  QStringLiteral("ab2"), QStringLiteral("ab3"), QStringLiteral("ordday_r"),
                                  QStringLiteral("psp1_r"), QStringLiteral("psp2_r"), QStringLiteral("frst_r"),
                                  QStringLiteral("yszq1_r"), QStringLiteral("yszq01_r")};
    return f;
}

// Any other text passes unchanged. An empty factory stays empty, which cycleCriteria needs to
// leave the condition out.
QString plantOf(const QString& factoryText)
{
    return factoryText == QLatin1String("KBT") ? QStringLiteral("KB") : factoryText;
}

QString CycleFilter::statusName() const
{
    return status == 0 ? QStringLiteral("All") : status == 2 ? QStringLiteral("Inactive") : QStringLiteral("Active");
}

namespace {

// Builds one bound condition for each filter that is not empty. With factory "KBT", division "A"
// and alias "a." the text is " and a.tplant=:x1 and a.grp=:x2" with the values KB and A. Skipped
// filters leave no gap in the numbering, so text and values must be taken from the same object.
SqlCriteria cycleCriteria(const CycleFilter& f, const QString& alias, bool withName)
{
    SqlCriteria c;
    auto add = [&](const char* column, const QString& value) {
        if (!value.isEmpty())
            c.add(alias + QLatin1String(column) + QLatin1Char('='), value);
    };
    add("cust", f.cust);
    add("tplant", plantOf(f.factory));
    add("grp", f.division);
    add("pgrp", f.project);
    if (withName)
        add("fcust", f.name);
    return c;
}

} // namespace

void openCycleTimes(ClientDataSet& q, const CycleFilter& f)
{
    // "0=0" keeps the where clause valid when all rows are wanted, since the further conditions
    // begin with " and".
    static const char* const base[] = {"0=0", "act=1", "act=0"};
    const SqlCriteria c = cycleCriteria(f, QString(), true);
    // The bound keeps the index inside the three texts: -1 reads as 0 and 5 as 2.
    q.OpenWith(customer_sql::sql("exftyList").arg(QLatin1String(base[qBound(0, f.status, 2)]), c.text()), c.values());
}

void openRemarks(ClientDataSet& q, const CycleFilter& f)
{
    // The remarks text already has its join condition after where, so these begin with " and" and
    // the one for all rows is empty.
    static const char* const base[] = {"", " and a.act=1", " and a.act=0"};
    // The alias is needed because both joined tables have a cust column. The name filter is left
    // out here.
    const SqlCriteria c = cycleCriteria(f, QStringLiteral("a."), false);
    q.OpenWith(customer_sql::sql("remarks").arg(QLatin1String(base[qBound(0, f.status, 2)]) + c.text()), c.values());
}

QStringList matIndexTitles(int year)
{
    // For 2024 the titles are "Year 2021 and before", "Year 2022", "Year 2023" and "Year 2024",
    // oldest first.
    return {QStringLiteral("Year %1 and before").arg(year - 3), QStringLiteral("Year %1").arg(year - 2),
            QStringLiteral("Year %1").arg(year - 1), QStringLiteral("Year %1").arg(year)};
}

QStringList bookingYears(int year)
{
    QStringList out;
    // For 2024 this runs from 2014 to 2025, twelve entries; a year below 2013 gives an empty list.
    for (int y = 2014; y <= year + 1; ++y)
        out << QString::number(y);
    return out;
}

QStringList productCategories()
{
    QStringList out;
    for (const char* p : {"B", "K", "U"})
        for (int i = 1; i <= 9; ++i)
            out << QLatin1String(p) + QString::number(i);
    return out;
}

const WriteDescription& exftyWrite()
{
    static const WriteDescription d = [] {
        // Texts written as one blank on insert and as empty text on update.
        static const QStringList blankOnInsert = {
            "fcust", "pgrp", "addr", "agt", "portl", "portl1", "iratio", "lport", "lmth", "exfwk", "exftm",
            "cjswk", "cjssj", "alport", "aexfwk", "aexftm", "acjswk", "acjssj", "sdue", "etd", "aetd", "grp"};
        // These get no substitute text, unlike the lists around them.
        static const QStringList asTheyStand = {"cust", "lst2", "lst2d", "tplant", "pmth"};
        static const QStringList integers = {"rline", "rqty", "rqty1", "t3ct", "dtdiff"};
        static const QStringList texts = {
            "exfwk1", "exftm1", "cjswk1", "cjssj1", "etd1", "alport1", "aexfwk1", "aexftm1", "acjswk1", "acjssj1",
            "aetd1", "sewbond", "osp", "dseq"};
        // The columns in the order of the update text.
        static const char* const order[] = {
            "cust", "fcust", "pgrp", "addr", "sewbond", "agt", "lst2", "lst2d", "tplant", "portl", "portl1", "frst",
            "lstr", "iratio", "lport", "lmth", "exfwk", "exftm", "cjswk", "cjssj", "ttime", "alport", "aexfwk",
            "aexftm", "acjswk", "acjssj", "attime", "sdue", "exfday", "pmth", "bzjs", "itime", "etd", "aetd", "grp",
            "yszq", "act", "itdt", "acdt", "rline", "rqty", "bzny", "rqty1", "cgrp", "yszq1", "ordday", "psp1",
            "psp2", "mpur1", "mpur2", "yszq01", "yszq0", "sp1", "tct1", "tct2", "ab2", "ab3", "ordday_r", "psp1_r",
            "psp2_r", "mpur1_r", "mpur2_r", "frst_r", "lstr_r", "yszq_r", "yszq0_r", "yszq1_r", "yszq01_r", "sp1_r",
            "tct1_r", "tct2_r", "exfwk1", "exftm1", "cjswk1", "cjssj1", "etd1", "ttime1", "alport1", "aexfwk1",
            "aexftm1", "acjswk1", "acjssj1", "aetd1", "attime1", "osp", "dtdiff", "dseq", "t3ct"};
        WriteDescription w(QStringLiteral("cust_exfty"));
        WriteTextStyle style;
        style.lookupColumns = QStringLiteral("seq");
        w.style(style);
        // The first test that matches decides, so the order of the tests matters: rline is also in
        // the integers list but gets 1, not 0, because it is tested earlier. A column in none of
        // the lists ends as a number with 0, so a new text column must be added to a list as well
        // as to the order above. Null ab2 and ab3 become 1 on insert and 0 on update; either way
        // cycleTotals still counts the sample days, as both ticks are equal.
        for (const char* c : order) {
            const QString n = QLatin1String(c);
            if (blankOnInsert.contains(n))
                w.text(n, QStringLiteral(" ")).updateNull(QString());
            else if (asTheyStand.contains(n))
                w.text(n, QVariant());
            else if (texts.contains(n))
                w.text(n);
            else if (n == QLatin1String("cgrp"))
                w.text(n, QStringLiteral("Category 3"));
            else if (n == QLatin1String("ab2") || n == QLatin1String("ab3"))
                w.flag(n, 1).updateNull(0);
            else if (n == QLatin1String("act") || n == QLatin1String("itdt") || n == QLatin1String("acdt"))
                w.flag(n, 0);
            else if (n == QLatin1String("bzjs"))
                w.number(n, 12);
            else if (n == QLatin1String("rline"))
                w.integer(n, 1);
            else if (integers.contains(n))
                w.integer(n, 0);
            else
                w.number(n, 0);
        }
        // The key is added after the loop because seq is not in the update order; listed there, it
        // would be described as a plain number.
        w.key(QStringLiteral("seq"), WriteType::Integer);
        return w;
    }();
    return d;
}

// Null texts follow the rule of the cycle times: one blank on insert, empty text on update. crtdt
// is the only date column.
const WriteDescription& contactWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("cust_detail"));
        WriteTextStyle style;
        style.lookupColumns = QStringLiteral("seq");
        w.style(style);
        w.key(QStringLiteral("seq"), WriteType::Integer);
        for (const char* c : {"grp", "sales", "pgrp", "fcust", "agt", "addr", "cont1", "cont2", "cont3", "addr1",
                              "addr2", "cell", "tel1", "tel2", "fax", "aetd", "etd"})
            w.text(QLatin1String(c), QStringLiteral(" ")).updateNull(QString());
        w.date(QStringLiteral("crtdt"));
        return w;
    }();
    return d;
}

// A row is found by seq together with factory and customer. Null w1 to w6 become 0, while yr and
// m1 get no substitute.
const WriteDescription& qtyRatioWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("cust_exfty_qtyratio"));
        WriteTextStyle style;
        style.lookupColumns = QStringLiteral("seq");
        w.style(style);
        w.key(QStringLiteral("seq"), WriteType::Integer);
        w.key(QStringLiteral("tplant"), WriteType::Text, QVariant());
        w.key(QStringLiteral("cust"), WriteType::Text, QString());
        w.integer(QStringLiteral("yr"), QVariant()).integer(QStringLiteral("m1"), QVariant());
        for (int i = 1; i <= 6; ++i)
            w.number(QStringLiteral("w%1").arg(i), 0);
        return w;
    }();
    return d;
}

// This table has no seq here: factory and customer identify the row, and only std1 to std4 are
// written.
const WriteDescription& matIndexWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("cust_mat_index"));
        for (int i = 1; i <= 4; ++i)
            w.number(QStringLiteral("std%1").arg(i), 0);
        w.key(QStringLiteral("tplant"), WriteType::Text).key(QStringLiteral("cust"), WriteType::Text);
        return w;
    }();
    return d;
}

// Rows are identified by factory, customer and prod, so there is one more key than for the buffer
// index.
const WriteDescription& budgetWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("cust_logistic_budget"));
        w.text(QStringLiteral("defshpm"));
        for (const char* c : {"budge", "budge1", "budge2", "b0", "b1", "b2", "b3", "budge3"})
            w.number(QLatin1String(c), 0);
        w.key(QStringLiteral("tplant"), WriteType::Text)
            .key(QStringLiteral("cust"), WriteType::Text)
            .key(QStringLiteral("prod"), WriteType::Text);
        return w;
    }();
    return d;
}

// lb63 is the only value written; the other four columns find the row. The brand name prmd15 shown
// in the grid is not written.
const WriteDescription& projEffWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("cust_projeff"));
        w.number(QStringLiteral("lb63"), 0);
        for (const char* c : {"tplant", "cusn40", "sdiv35", "flag6"})
            w.key(QLatin1String(c), WriteType::Text);
        return w;
    }();
    return d;
}

// The four columns that tie a row to its profile row are written on insert only, so a later save
// can change flag6 and shv but cannot move the row to another profile. lst2d stands last to keep
// the column order.
const WriteDescription& shvWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("cust_exfty_shv"));
        WriteTextStyle style;
        style.lookupColumns = QStringLiteral("seq");
        w.style(style);
        w.text(QStringLiteral("cust"), QVariant()).insertOnly();
        w.text(QStringLiteral("lst2"), QVariant()).insertOnly();
        w.text(QStringLiteral("tplant"), QVariant()).insertOnly();
        w.key(QStringLiteral("seq"), WriteType::Integer);
        w.text(QStringLiteral("flag6"), QStringLiteral("B1"));
        w.number(QStringLiteral("shv"), 0);
        w.text(QStringLiteral("lst2d"), QVariant()).insertOnly();
        return w;
    }();
    return d;
}

SaveOutcome saveRow(const SaveTarget& t)
{
    RowSave save(*t.write);
    save.scratch = t.scratch;
    save.data = t.data;
    // Declared outside the if because save keeps only the raw pointer: the service must live until
    // saveCurrent has returned.
    QuorinServicePtr service;
    if (t.viaService) {
        service = SessionService();
        save.service = service.get();
    }
    // updateOnly wins over wasInsert, so a window without new rows never inserts, even if the row
    // was posted from insert state. With neither set, the row is looked up before it is written.
    const SaveMode mode = t.updateOnly ? SaveMode::UpdateOnly : t.wasInsert ? SaveMode::InsertNew : SaveMode::LookupThenWrite;
    return save.saveCurrent(mode);
}

bool canWrite()
{
    return HasRight(QStringLiteral("r5"), NullRight::Grants);
}

} // namespace customer
