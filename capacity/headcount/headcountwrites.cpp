/*
 * Describes how rows of the four head-count tables are saved: the columns to write with their
 * defaults, and the key that finds the row. Each function builds its description on the first call
 * and returns the same object from then on, so callers may keep the reference. A column that is
 * not listed is not part of the save, even if the dataset shows it.
 */
#include "capacity/headcount/headcountwrites.h"

#include "platform/data/writedescription.h"

// Integer counts of the record, in the save's update order (after the two totals).
const char* const kHeadcountCounts[] = {
    "d01",  "d02",  "d03",  "d11",  "d12",  "d13",  "d14",  "d15",  "d16",  "h01",  "h02",  "h03",
    "h11",  "h12",  "h13",  "h14",  "h15",  "h16",  "dt01", "ht01", "td01", "th01", "dc01", "dc02",
    "dc03", "dc04", "dc05", "dc06", "dc07", "hc01", "hc02", "hc03", "hc04", "hc05", "hc06", "hc07"};
// Counted here because the header declares the array without a size, so sizeof cannot be used on
// it elsewhere.
const int kHeadcountCountCount = int(sizeof(kHeadcountCounts) / sizeof(kHeadcountCounts[0]));

const WriteDescription& headcountRecordWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_wf"));
        w.integer(QStringLiteral("ondutywf"), 0).integer(QStringLiteral("inhandwf"), 0);
        // The loop keeps the array's order, so moving a name in kHeadcountCounts moves the column
        // in the statement too.
        for (int i = 0; i < kHeadcountCountCount; ++i)
            w.integer(QString::fromLatin1(kHeadcountCounts[i]), 0);
        w.flag(QStringLiteral("cfm"), 0).flag(QStringLiteral("cfm1"), 0);
        // Numbers and not integers, because the percentages have fractions: an onlinewf of 85
        // against a w1 of 80 gives p1 = 6.25.
        w.number(QStringLiteral("p1"), 0).number(QStringLiteral("p2"), 0);
        w.integer(QStringLiteral("onhand1"), 0);
        w.text(QStringLiteral("remarks"), QString()).blobLast(true);
        w.integer(QStringLiteral("brw"), 0).integer(QStringLiteral("absence"), 0);
        w.number(QStringLiteral("p3wf"), 0).number(QStringLiteral("p3"), 0);
        // captured by the server: the insert starts it, no save changes it
        w.number(QStringLiteral("w1"), 0).insertOnly();
        // Unlike w1 above, onlinewf is not marked insertOnly, so a later save writes it again.
        w.number(QStringLiteral("onlinewf"), 0);
        w.number(QStringLiteral("bwf"), 0).number(QStringLiteral("wf3"), 0).number(QStringLiteral("wf6"), 0);
        w.key(QStringLiteral("tplant"), WriteType::Text);
        w.key(QStringLiteral("dt"), WriteType::Date);
        // typ belongs to the key: one factory and day can hold a record for each typ.
        w.key(QStringLiteral("typ"), WriteType::Text, QString());
        return w;
    }();
    return d;
}

// A line save writes the on-duty and on-hand counts and the remarks. Other columns of tbl_cap_wf1
// that the totals read, such as w1 and onlinewf, are left as the server has them.
const WriteDescription& headcountLineWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_wf1"));
        w.integer(QStringLiteral("ondutywf"), 0).integer(QStringLiteral("inhand"), 0);
        w.text(QStringLiteral("remarks"), QString()).blobLast(true);
        w.key(QStringLiteral("tplant"), WriteType::Text);
        w.key(QStringLiteral("dt"), WriteType::Date);
        w.key(QStringLiteral("typ"), WriteType::Text, QString());
        // The key goes down to tshop and not ws, since a workshop's sub-total is summed over its
        // lines.
        w.key(QStringLiteral("tshop"), WriteType::Text);
        return w;
    }();
    return d;
}

// seq identifies the rule and stays fixed; xh and the text are ordinary values that may be edited,
// with xh defaulting to 1.
const WriteDescription& headcountRuleWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_wf_rules"));
        w.integer(QStringLiteral("xh"), 1);
        w.text(QStringLiteral("rules"), QString());
        w.key(QStringLiteral("seq"), WriteType::Integer);
        return w;
    }();
    return d;
}

const WriteDescription& headcountNoteWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_wf_notepad"));
        w.text(QStringLiteral("remarks"), QString()).blobLast(true);
        w.key(QStringLiteral("tplant"), WriteType::Text);
        w.key(QStringLiteral("dt"), WriteType::Date);
        // One note per factory, day and workshop, the same three columns as the notepad form's
        // index.
        w.key(QStringLiteral("ws"), WriteType::Text);
        return w;
    }();
    return d;
}
