// Every registered write description round-tripped against a fresh database:
// keys typed and sized after the catalogue, every written column a distinct
// value through the insert and another through the update, read back column
// by column (see common/roundtrip.h). A new description needs no test code.
#include "tests/common/roundtrip.h"
#include "tests/common/testdb.h"

#include "platform/data/catalog.h"
#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"
#include "program/areas.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QMap>
#include <QSet>
#include <iostream>

namespace writeregistry_tests {

class WriteRegistryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        RegisterAllAreas();   // the program's list: every area's registration
    }
};

// Key columns of the table's primary key and unique constraints.
std::vector<QStringList> catalogueKeys(QSqlDatabase db, const QString& table)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select trim(c.rdb$constraint_name), trim(s.rdb$field_name) from rdb$relation_constraints c "
                             "join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name "
                             "where c.rdb$relation_name = ? and c.rdb$constraint_type in ('PRIMARY KEY', 'UNIQUE') "
                             "order by 1, s.rdb$field_position"));
    q.addBindValue(table.trimmed().toUpper());
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    std::vector<QStringList> out;
    QString last;
    while (q.next()) {
        if (q.value(0).toString() != last || out.empty())
            out.emplace_back();
        last = q.value(0).toString();
        out.back() << q.value(1).toString().toLower();
    }
    return out;
}

// A key value of the column's type, distinct per entry, fitting the column.
QVariant keyValue(QSqlDatabase db, const WriteDescription& d, const WriteColumn& c, int entry, int k)
{
    const int n = 700 + entry * 10 + k;
    switch (c.type) {
    case WriteType::Text: {
        const QVariant w = Catalog::scalar(db,
            QStringLiteral("select f.rdb$character_length from rdb$relation_fields r join rdb$fields f "
                           "on f.rdb$field_name = r.rdb$field_source where r.rdb$relation_name = ? and r.rdb$field_name = ?"),
            {d.table().trimmed().toUpper(), c.name.toUpper()});
        const QString s = QStringLiteral("K") + QString::number(n, 36).toUpper();
        return w.isNull() || w.toInt() >= s.size() ? s : s.right(w.toInt());
    }
    case WriteType::Integer:
    case WriteType::Number: return n;
    case WriteType::Flag:
    case WriteType::Boolean: return 1;
    case WriteType::Date: return QDate(2031, 1, 1).addDays(n);
    case WriteType::Time: return QTime(0, 0).addSecs(n);
    case WriteType::Stamp: return QDateTime(QDate(2031, 1, 1), QTime(0, 0)).addSecs(n);
    }
    return QVariant();
}

} // namespace writeregistry_tests
using namespace writeregistry_tests;

TEST_F(WriteRegistryTest, EveryRegisteredDescriptionSurvivesInsertThenUpdate)
{
    const std::vector<WriteEntry>& all = WriteRegistry::entries();
    ASSERT_FALSE(all.empty());
    QSet<QString> tables;
    int entry = 0;
    for (const WriteEntry& e : all) {
        ++entry;
        SCOPED_TRACE(e.name.toStdString());
        const WriteDescription& d = e.write();
        const QString table = d.table().trimmed().toLower();
        tables.insert(table);
        QSqlDatabase db = sched();
        if (!Catalog::tableExists(db, table.toUpper()) || d.keys().isEmpty()) {
            ADD_FAILURE() << table.toStdString() << ": no such table, or no keys";
            continue;
        }
        // The description's keys find one row: they hold a key of the catalogue
        // (a log's keys find the row it adds; a log table may have none).
        const QStringList keys = d.keys();
        const std::vector<QStringList> catalogue = catalogueKeys(sched(), table);
        bool unique = e.log && catalogue.empty();
        for (const QStringList& ck : catalogue) {
            bool held = true;
            for (const QString& k : ck)
                held = held && keys.contains(k, Qt::CaseInsensitive);
            unique = unique || held;
        }
        EXPECT_TRUE(unique) << table.toStdString() << ": the keys " << keys.join(',').toStdString()
                            << " hold no primary or unique key of the table";
        EXPECT_TRUE(!e.log || d.updateColumns().isEmpty()) << table.toStdString() << ": a log updates no column";
        QVariantMap keyRow;
        int k = 0;
        for (const QString& name : keys)
            keyRow.insert(name.toLower(), keyValue(sched(), d, *d.find(name), entry, ++k));
        // The columns left to others are columns of the table: a stale name fails.
        for (const QStringList* names : {&e.notInserted, &e.notUpdated})
            for (const QString& n : *names)
                EXPECT_TRUE(n == QLatin1String("*") || Catalog::columnExists(db, table.toUpper(), n.toUpper()))
                    << table.toStdString() << "." << n.toStdString() << " is left to others but is no column";
        try {
            ExpectColumnRoundTrip(d, sched(), keyRow, e.notInserted, e.notUpdated,
                                  e.updateAsText ? QuorinService.get() : nullptr, e.seed);
        } catch (const std::exception& x) {
            ADD_FAILURE() << table.toStdString() << ": " << x.what();
        }
    }
    std::cout << "[ WriteRegistry ] " << all.size() << " descriptions of " << tables.size()
              << " tables round-tripped" << std::endl;
    // Per area, in the program's order: every area's registration is covered.
    for (const AreaRegistration& a : AreaRegistrations()) {
        QStringList names;
        for (const WriteEntry& e : all)
            if (e.area == QLatin1String(a.area))
                names << e.name;
        std::cout << "    " << a.area << ": " << names.size() << " (" << names.join(QStringLiteral(", ")).toStdString()
                  << ")" << std::endl;
    }
    for (const WriteEntry& e : all)
        EXPECT_FALSE(e.area.isEmpty()) << e.name.toStdString() << " was registered outside an area's registration";
    // One description per table: a table with more than one entry is written
    // by forms whose texts shape one description differently (shaped()).
    QMap<QString, QStringList> byTable;
    for (const WriteEntry& e : all)
        byTable[e.write().table().trimmed().toLower()] << e.name;
    for (auto it = byTable.constBegin(); it != byTable.constEnd(); ++it)
        if (it.value().size() > 1)
            std::cout << "    shapes of " << it.key().toStdString() << ": "
                      << it.value().join(QStringLiteral(", ")).toStdString() << std::endl;
    RecordProperty("descriptions", int(all.size()));
    RecordProperty("tables", int(tables.size()));
}
