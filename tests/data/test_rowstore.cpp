#include "platform/data/rowstore.h"

#include <QDate>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// Same type, same null state and same value.
void expectSameCell(const QVariant& got, const QVariant& want, const char* what)
{
    EXPECT_EQ(got.isValid(), want.isValid()) << what;
    EXPECT_EQ(got.isNull(), want.isNull()) << what;
    EXPECT_EQ(got.metaType(), want.metaType()) << what;
    if (!want.isNull()) {
        EXPECT_EQ(got, want) << what;
    }
}

} // namespace

// Every cell reads back the QVariant written: value, typed null, invalid, and
// values of another type than the column's (kept as they are).
TEST(RowStoreTest, CellsReadBackAsWritten)
{
    struct Case {
        const char* what;
        QMetaType column;
        QVariant value;
    };
    const QDate day(2024, 2, 29);
    const Case cases[] = {
        {"int", QMetaType::fromType<int>(), 42},
        {"negative int", QMetaType::fromType<int>(), -7},
        {"int64", QMetaType::fromType<qlonglong>(), qlonglong(1) << 40},
        {"double", QMetaType::fromType<double>(), 2.25},
        {"bool", QMetaType::fromType<bool>(), true},
        {"date", QMetaType::fromType<QDate>(), day},
        {"zero date", QMetaType::fromType<QDate>(), QDate(1899, 12, 30)},
        {"invalid date", QMetaType::fromType<QDate>(), QVariant(QDate())},
        {"time", QMetaType::fromType<QTime>(), QTime(23, 59, 59, 999)},
        {"midnight", QMetaType::fromType<QTime>(), QTime(0, 0)},
        {"invalid time", QMetaType::fromType<QTime>(), QVariant(QTime())},
        {"text", QMetaType::fromType<QString>(), QStringLiteral("Ärger")},
        {"empty text", QMetaType::fromType<QString>(), QVariant(QString(""))},
        {"null QString", QMetaType::fromType<QString>(), QVariant(QString())},
        {"typed null int", QMetaType::fromType<int>(), QVariant(QMetaType::fromType<int>())},
        {"typed null text", QMetaType::fromType<QString>(), QVariant(QMetaType::fromType<QString>())},
        {"invalid in a date column", QMetaType::fromType<QDate>(), QVariant()},
        {"short in an int column", QMetaType::fromType<int>(), QVariant::fromValue<short>(3)},
        {"text in a double column", QMetaType::fromType<double>(), QStringLiteral("1.5")},
        {"null byte array in a text column", QMetaType::fromType<QString>(), QVariant(QMetaType::fromType<QByteArray>())},
        {"date and time", QMetaType::fromType<QDateTime>(), QDateTime(day, QTime(8, 30))},
        {"untyped column", QMetaType(), 1.5},
    };
    for (const Case& c : cases) {
        RowStore s;
        s.addColumn(c.column);
        s.addColumn(QMetaType::fromType<int>());
        for (int r = 0; r < 3; ++r) {
            s.append(0, r == 1 ? c.value : QVariant());
            s.append(1, r);
            s.endRow();
        }
        expectSameCell(s.value(1, 0), c.value, c.what);
        expectSameCell(s.value(0, 0), QVariant(), c.what);
        EXPECT_EQ(s.isNull(1, 0), !c.value.isValid() || c.value.isNull()) << c.what;
        // As a number (footer sums): the value's toDouble, nothing for a null cell.
        double x = -1;
        EXPECT_EQ(s.number(1, 0, &x), !s.isNull(1, 0)) << c.what;
        if (!s.isNull(1, 0)) {
            EXPECT_EQ(x, c.value.toDouble()) << c.what;
        }
        EXPECT_FALSE(s.number(0, 0, &x)) << c.what;
        // Written over a typed cell, and kept through inserts and erases around it.
        s.setValue(2, 0, c.value);
        s.insertRow(0);
        s.eraseRow(1);
        expectSameCell(s.value(2, 0), c.value, c.what);
        expectSameCell(s.value(0, 0), QVariant(), c.what);
        EXPECT_EQ(s.value(2, 1), QVariant(2)) << c.what;
        EXPECT_EQ(s.rowCount(), 3);
    }
}

TEST(RowStoreTest, RowsAndAddedColumns)
{
    RowStore s;
    s.addColumn(QMetaType::fromType<QString>());
    s.addColumn(QMetaType::fromType<double>());
    s.insertRow(0);
    s.setRow(0, {QStringLiteral("a"), 1.5});
    s.insertRow(0);
    s.setRow(0, {QStringLiteral("b"), QVariant()});
    s.addColumn(QMetaType::fromType<int>());
    const std::vector<QVariant> r = s.row(1);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], QVariant(QStringLiteral("a")));
    EXPECT_EQ(r[1], QVariant(1.5));
    EXPECT_FALSE(r[2].isValid());
    EXPECT_FALSE(s.value(0, 1).isValid());
    s.setValue(1, 2, 9);
    EXPECT_EQ(s.value(1, 2), QVariant(9));
}

// Texts rewritten many times (long and short, in place and moved) keep their
// values while the column drops the space they no longer use.
TEST(RowStoreTest, RewrittenTextsKeepTheirValues)
{
    RowStore s;
    s.addColumn(QMetaType::fromType<QString>());
    const int rows = 200;
    for (int r = 0; r < rows; ++r) {
        s.append(0, QStringLiteral("row %1").arg(r));
        s.endRow();
    }
    const QString longText(20000, QLatin1Char('x'));
    for (int round = 0; round < 50; ++round)
        for (int r = 0; r < rows; ++r)
            s.setValue(r, 0, r % 50 == 0 ? QVariant(longText + QString::number(round))
                                         : QVariant(QStringLiteral("round %1 row %2 %3").arg(round).arg(r).arg(QString(round % 7, QLatin1Char('-')))));
    for (int r = 0; r < rows; ++r)
        EXPECT_EQ(s.value(r, 0).toString(), r % 50 == 0 ? longText + QStringLiteral("49")
                                                        : QStringLiteral("round 49 row %1 %2").arg(r).arg(QString(0, QLatin1Char('-'))));
}

// Typed comparisons agree with the values: nulls first, then by value; cases
// left to the values (mixed column, invalid dates) say so.
TEST(RowStoreTest, CompareTyped)
{
    RowStore s;
    s.addColumn(QMetaType::fromType<int>());
    s.addColumn(QMetaType::fromType<QString>());
    s.addColumn(QMetaType::fromType<QDate>());
    s.addColumn(QMetaType::fromType<double>());
    const std::vector<std::vector<QVariant>> rows = {
        {5, QStringLiteral("b"), QDate(2024, 1, 2), 1.5},
        {QVariant(QMetaType::fromType<int>()), QStringLiteral("B"), QVariant(QDate()), QStringLiteral("x")},
        {-3, QStringLiteral("a"), QDate(2023, 12, 31), 0.5},
    };
    for (const auto& r : rows) {
        for (int c = 0; c < 4; ++c)
            s.append(c, r[size_t(c)]);
        s.endRow();
    }
    int res = 99;
    ASSERT_TRUE(s.compareTyped(0, 2, 0, &res));
    EXPECT_GT(res, 0);
    ASSERT_TRUE(s.compareTyped(1, 2, 0, &res));
    EXPECT_LT(res, 0);
    ASSERT_TRUE(s.compareTyped(0, 1, 1, &res));
    EXPECT_GT(res, 0);   // case-sensitive: "b" after "B"
    ASSERT_TRUE(s.compareTyped(2, 0, 2, &res));
    EXPECT_LT(res, 0);
    EXPECT_FALSE(s.compareTyped(0, 1, 2, &res));   // invalid date
    EXPECT_FALSE(s.compareTyped(0, 2, 3, &res));   // a text in the double column
}

// Rows wider than the first blocks of memory, and texts of every size from one
// character to beyond a block, read back whole.
TEST(RowStoreTest, WideRowsAndTextsOfEverySize)
{
    const int cols = 300;
    RowStore s;
    for (int c = 0; c < cols; ++c)
        s.addColumn(c % 3 == 0 ? QMetaType::fromType<QString>() : QMetaType::fromType<double>());
    auto text = [](int r, int c) { return QString((r * 37 + c * 101) % 9000 + 1, QChar(u'a' + (r + c) % 26)); };
    const int rows = 40;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            s.append(c, c % 3 == 0 ? QVariant(text(r, c)) : QVariant(r * 1000.0 + c));
        s.endRow();
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            ASSERT_EQ(s.value(r, c), c % 3 == 0 ? QVariant(text(r, c)) : QVariant(r * 1000.0 + c)) << r << " " << c;
}
