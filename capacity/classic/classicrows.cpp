/*
 * Describes how rows of the module's four tables are written and carries out their saves. saveRow
 * combines a description with the posted dataset and a scratch dataset; for a new row it uses
 * nextKey to read the highest key again and moves the row to a free one if needed. The remaining
 * helpers prepare values before a save: month texts for pick lists, defaults for empty fields and
 * the next enquiry number.
 */
#include "capacity/classic/classicrows.h"

#include "capacity/classic/classic_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"

namespace classic {

const WriteDescription& plantCapWrite()
{
    // Built once on the first call and shared from then on, so callers get a reference that stays
    // valid. The other three descriptions work the same way.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tmp_tplantcap"));
        w.key(QStringLiteral("seq"), WriteType::Integer)
            .text(QStringLiteral("tplant"), QStringLiteral("SL"))
            .text(QStringLiteral("ny"))
            .integer(QStringLiteral("wk"))
            .text(QStringLiteral("f6"), QStringLiteral("B"))
            .number(QStringLiteral("qty3"));
        return w;
    }();
    return d;
}

const WriteDescription& custPlanWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("cust_plan"));
        w.key(QStringLiteral("seq"), WriteType::Integer)
            .text(QStringLiteral("tplant"), QStringLiteral("SL"))
            .text(QStringLiteral("grp"), QStringLiteral("C"))
            .text(QStringLiteral("cust"), QStringLiteral("RAZI"))
            .text(QStringLiteral("ny"))
            .integer(QStringLiteral("wk"))
            .text(QStringLiteral("f6"), QStringLiteral("B"))
            .number(QStringLiteral("qty"))
            .number(QStringLiteral("qty1"))
            .flag(QStringLiteral("cfm"));
        return w;
    }();
    return d;
}

const WriteDescription& enquiryWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_custenq1"));
        // The week numbers eqwk, exwk and t3wk pass a null QVariant as second argument, while
        // eqqty and eqoqty leave that argument to the method.
        w.key(QStringLiteral("eqno"), WriteType::Text)
            .text(QStringLiteral("cono"), QStringLiteral("P1"))
            .text(QStringLiteral("eqcusn"))
            .text(QStringLiteral("eqcat"))
            .date(QStringLiteral("eqdt"))
            .integer(QStringLiteral("eqwk"), QVariant())
            .date(QStringLiteral("exfty"))
            .integer(QStringLiteral("exwk"), QVariant())
            .date(QStringLiteral("t3"))
            .integer(QStringLiteral("t3wk"), QVariant())
            .integer(QStringLiteral("eqqty"))
            .integer(QStringLiteral("eqoqty"))
            .text(QStringLiteral("eqsta"))
            .text(QStringLiteral("eqtype"))
            .text(QStringLiteral("tplant"), QStringLiteral("SL"))
            .text(QStringLiteral("shpm"));
        return w;
    }();
    return d;
}

const WriteDescription& enquiryLineWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_custenq2"));
        // A line is identified by eqno and eqseq together, as in the where clauses of
        // enqLineUpdate and enqLineDelete. eqline is an ordinary column and can change.
        w.key(QStringLiteral("eqno"), WriteType::Text)
            .key(QStringLiteral("eqseq"), WriteType::Integer)
            .text(QStringLiteral("cono"), QStringLiteral("P1"))
            .integer(QStringLiteral("eqline"))
            .text(QStringLiteral("eqso"))
            .integer(QStringLiteral("eqsol"))
            .text(QStringLiteral("eqwo"))
            .text(QStringLiteral("eqart"))
            .text(QStringLiteral("eqcstyle"))
            .integer(QStringLiteral("eqqty"))
            .text(QStringLiteral("eqsta"), QStringLiteral("0"))
            .date(QStringLiteral("eqexft"));
        return w;
    }();
    return d;
}

int nextKey(ClientDataSet& q, const SqlText& maxText, const QVariantList& args)
{
    q.OpenWith(maxText, args);
    // max over an empty table returns one row with null, which gives 1; a highest value of 41
    // gives 42. The number is only read, not reserved, so someone else can take it before the
    // save, which is why saveRow reads again.
    const int n = q.IsEmpty() || q.Fields(0)->IsNull() ? 1 : q.Fields(0)->AsInteger() + 1;
    q.Close();
    return n;
}

bool saveRow(const WriteDescription& d, ClientDataSet& data, bool wasInsert, const std::vector<NewKey>& keys,
             ClientDataSet& scratch, bool updateOnly)
{
    RowSave rs(d);
    rs.scratch = &scratch;
    rs.data = &data;
    if (!wasInsert)
        return rs.saveAfterApply(updateOnly ? SaveMode::UpdateOnly : SaveMode::LookupThenWrite);
    // A new row never overwrites another's: keys taken meanwhile are read again, once.
    rs.complete = [&](QVariantMap& row) {
        QVariantMap fresh;
        for (const NewKey& k : keys) {
            const QString f = QString::fromLatin1(k.field);
            const int n = nextKey(scratch, k.maxText, k.args);
            // Only a higher number replaces the row's own. A row holding 12 keeps it while the
            // highest stored is 11, and moves to 13 once another row has taken 12.
            if (n > row.value(f).toInt())
                fresh.insert(f, n);
        }
        if (fresh.isEmpty())
            return;
        // The record on screen and the row being written must get the same new key; otherwise a
        // later save would look for a key the server does not have.
        data.RefreshCurrentValues(fresh);
        row.insert(fresh);
    };
    return rs.saveAfterApply(SaveMode::InsertNew);
}

QString monthText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM")); }

QStringList monthList()
{
    QStringList l;
    // Both ends are the first of a month, so December is still included by the comparison. In 2024
    // the list runs to 2025-12 and has 233 entries.
    const QDate end(QDate::currentDate().year() + 1, 12, 1);
    for (QDate m(2006, 8, 1); m <= end; m = m.addMonths(1))
        l << monthText(m);
    return l;
}

void fillDefaults(ClientDataSet& ds, const std::vector<Default>& defaults)
{
    for (const Default& x : defaults) {
        Field* f = ds.FieldByName(QString::fromLatin1(x.field));
        // A number of 0 counts as filled and is kept; only null is replaced there. Text is also
        // replaced when it is empty.
        if (f->IsNull() || (IsTextType(f->DataType()) && f->AsString().isEmpty()))
            f->setValue(x.value);
    }
}

QString nextEnquiryNo(const QVariant& highest)
{
    int n = 0;
    if (highest.isValid() && !highest.isNull()) {
        bool ok = false;
        n = highest.toString().trimmed().toInt(&ok);
        if (!ok)
            throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(highest.toString()));
    }
    // A highest number of 0000041 gives "00000042", cut to "0000042". eqno is a text key, so the
    // equal length is what keeps the highest text the highest number.
    return (QStringLiteral("000000") + QString::number(n + 1)).right(7);
}

} // namespace classic
