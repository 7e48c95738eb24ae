/*
 * Tests a WriteDescription against the real table by writing a row, reading it back and comparing
 * the columns. Two rows with the same keys and different values are generated; RowSave inserts the
 * first, then updates it with the second. When the description only updates, or a seed is given, a
 * plain insert makes the row and the update writes the first set of values. In between, the
 * table's catalog is compared with the description to find unwritten columns.
 */
#include "tests/common/roundtrip.h"

#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"

#include <QHash>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// A value of the column's type for pass p (1 or 2), distinct per column and
// pass, and unlike the column's null values.
QVariant rtValue(const WriteColumn& c, int i, int pass, int width)
{
    switch (c.type) {
    case WriteType::Text: {
        // Column 5 gives 1005 = RX in base 36 on the first pass and 2005 = 1JP on the second: vRX
        // and v1JP at width 20, X and P at width 1. The right end is kept because the last digit
        // always differs between the passes.
        const QString digits = QString::number(pass * 1000 + i, 36).toUpper();
        QString s = digits.right(qMax(1, width));
        if (width > digits.size() + 1)
            s = QStringLiteral("v") + digits;
        return s;
    }
    case WriteType::Integer: return pass * 1000 + i;
    // A column rounded on insert gets a whole number on the first pass, which rounding cannot
    // change: column 3 gives 1003, or 1003.25 without rounding.
    case WriteType::Number: return pass * 1000 + i + (c.insertRounded && pass == 1 ? 0 : 0.25);
    case WriteType::Flag:
    case WriteType::Boolean: {
        // Unlike the null value on the first pass, the other value on the second.
        const int first = c.insertNull.isValid() && c.insertNull.toInt() == 1 ? 0 : 1;
        return pass == 1 ? first : 1 - first;
    }
    case WriteType::Date: return QDate(2000 + pass, 1, 1).addDays(i);
    case WriteType::Time: return QTime(pass, 0, 0).addSecs(60 * i);
    // The remainder keeps the minute valid: column 65 on the first pass gives 2001-03-07 01:05.
    case WriteType::Stamp: return QDateTime(QDate(2000 + pass, 1, 1).addDays(i), QTime(pass, i % 60, 0));
    }
    return QVariant();
}

bool rtSame(WriteType t, const QVariant& want, const QVariant& got)
{
    // A null read back matches only an expected null; the conversions below would turn it into 0
    // or an empty text.
    if (!got.isValid() || got.isNull())
        return !want.isValid() || want.isNull();
    switch (t) {
    // Fixed-length CHAR columns come back padded with blanks.
    case WriteType::Text: return got.toString().trimmed() == want.toString().trimmed();
    case WriteType::Integer: return got.toLongLong() == want.toLongLong();
    case WriteType::Number: return qAbs(got.toDouble() - want.toDouble()) < 1e-9;
    case WriteType::Flag:
    case WriteType::Boolean: return (got.toInt() != 0) == (want.toInt() != 0);
    case WriteType::Date: return got.toDate() == want.toDate();
    case WriteType::Time: return got.toTime() == want.toTime();
    case WriteType::Stamp: return got.toDateTime() == want.toDateTime();
    }
    return false;
}

// Character length of each text column (the driver reports bytes).
QHash<QString, int> rtWidths(QSqlDatabase& db, const QString& table)
{
    QHash<QString, int> out;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select trim(r.rdb$field_name), f.rdb$character_length from rdb$relation_fields r "
                             "join rdb$fields f on f.rdb$field_name = r.rdb$field_source where r.rdb$relation_name = ?"));
    q.addBindValue(table);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    // Columns without a character length are entered as 0, so the map lists every column of the
    // table; the coverage check relies on that.
    while (q.next())
        out.insert(q.value(0).toString(), q.value(1).isNull() ? 0 : q.value(1).toInt());
    return out;
}

// Values are bound in the order of d.keys(), like the conditions, and looked up by lower-case
// name. A key missing from the map binds null, which matches no row.
QSqlRecord rtRead(QSqlDatabase& db, const WriteDescription& d, const QVariantMap& keys)
{
    QStringList conds;
    for (const QString& k : d.keys())
        conds << k + QStringLiteral(" = ?");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select * from ") + d.table() + QStringLiteral(" where ") + conds.join(QStringLiteral(" and ")));
    for (const QString& k : d.keys())
        q.addBindValue(keys.value(k.toLower()));
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    EXPECT_TRUE(q.next()) << "no row in " << d.table().toStdString();
    return q.record();
}

} // namespace

// The names in keys must be lower case, and no row with these keys may exist yet. notInserted and
// notUpdated name the columns left out on purpose, "*" standing for all of them.
void ExpectColumnRoundTrip(const WriteDescription& d, QSqlDatabase db, const QVariantMap& keys,
                           const QStringList& notInserted, const QStringList& notUpdated, IQuorinService* service,
                           const QVariantMap& seed)
{
    const QHash<QString, int> widths = rtWidths(db, d.table().trimmed().toUpper());
    QVariantMap rows[2];
    for (int pass = 1; pass <= 2; ++pass) {
        QVariantMap& row = rows[pass - 1];
        row = keys;
        int i = 0;
        for (const WriteColumn& c : d.all()) {
            // Keys are counted too, so with one key in front the next integer column gets 1002 and
            // 2002.
            ++i;
            if (c.key)
                continue;
            const int width = widths.value(c.name.toUpper());
            row.insert(c.name.toLower(), rtValue(c, i, pass, width > 0 ? width : 20));
        }
    }
    ClientDataSet scratch;
    RowSave save(d);
    save.scratch = &scratch;
    const bool updateOnly = d.insertColumns().isEmpty() || !seed.isEmpty();
    if (updateOnly) {
        // A description that only updates: the row is there before.
        QSqlQuery q(db);
        // QVariantMap iterates in key order, so the seed names here and the seed values bound
        // below line up.
        const QStringList cols = d.keys() + seed.keys();
        QStringList marks(cols.size(), QStringLiteral("?"));
        q.prepare(QStringLiteral("insert into ") + d.table() + QLatin1Char('(') + cols.join(QLatin1Char(','))
                  + QStringLiteral(") values(") + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
        for (const QString& k : d.keys())
            q.addBindValue(keys.value(k.toLower()));
        for (const QVariant& v : seed)
            q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        rows[1] = rows[0];   // the first values: unlike the table's defaults
    } else {
        ASSERT_EQ(save.save(rows[0], SaveMode::LookupThenWrite), SaveOutcome::Inserted) << d.table().toStdString();
    }
    // Every column of the table is written, or left out on purpose.
    const QString table = d.table().trimmed();
    // Driven by the database catalog, so a column added to the table fails here until it is
    // described or listed as left out.
    for (auto it = widths.constBegin(); it != widths.constEnd(); ++it) {
        const QString col = it.key().toLower();
        const WriteColumn* c = d.find(col);
        if ((c && c->key) || col == d.versionColumn().toLower())
            continue;
        EXPECT_TRUE(notInserted.contains(col, Qt::CaseInsensitive) || notInserted.contains(QStringLiteral("*"))
                    || d.insertColumns().contains(col, Qt::CaseInsensitive))
            << table.toStdString() << "." << col.toStdString() << " is not written by the insert";
        EXPECT_TRUE(notUpdated.contains(col, Qt::CaseInsensitive) || notUpdated.contains(QStringLiteral("*"))
                    || d.updateColumns().contains(col, Qt::CaseInsensitive))
            << table.toStdString() << "." << col.toStdString() << " is not written by the update";
    }
    QSqlRecord got = rtRead(db, d, keys);
    for (const WriteColumn& c : d.all()) {
        // In update-only mode the plain insert made the row, so there is no insert of the
        // description to check.
        if (!c.insert || updateOnly)
            continue;
        if (!c.insertLiteral.isEmpty()) {   // the insert text holds the value
            EXPECT_EQ(got.value(c.name.toUpper()).toString(), c.insertLiteral)
                << d.table().toStdString() << "." << c.name.toStdString() << " after the insert";
            continue;
        }
        const QVariant want = d.insertValue(c, rows[0]);
        // The description must first pass the row's value through unchanged, fixed and key columns
        // excepted; then the stored value must match it.
        EXPECT_TRUE(c.fixed.isValid() || c.key || rtSame(c.type, rows[0].value(c.name.toLower()), want))
            << d.table().toStdString() << "." << c.name.toStdString() << ": the insert changes the value";
        EXPECT_TRUE(rtSame(c.type, want, got.value(c.name.toUpper())))
            << d.table().toStdString() << "." << c.name.toStdString() << " after the insert: "
            << got.value(c.name.toUpper()).toString().toStdString();
    }
    // Set only now, so the insert above ran without the service.
    save.service = service;
    ASSERT_EQ(save.save(rows[1], updateOnly ? SaveMode::UpdateOnly : SaveMode::LookupThenWrite), SaveOutcome::Updated)
        << d.table().toStdString();
    got = rtRead(db, d, keys);
    for (const WriteColumn& c : d.all()) {
        if (!c.update)
            continue;
        // The expected value comes from updateValue(), so the stored value is held against what
        // the description writes, not against the raw row.
        const QVariant want = d.updateValue(c, rows[1]);
        EXPECT_TRUE(rtSame(c.type, want, got.value(c.name.toUpper())))
            << d.table().toStdString() << "." << c.name.toStdString() << " after the update: "
            << got.value(c.name.toUpper()).toString().toStdString();
    }
}
