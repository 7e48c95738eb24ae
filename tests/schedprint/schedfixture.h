#pragma once
// QN rows for the schedule-print tests: a line of known QNs inserted with
// only the columns a case names (the rest null).
#include "tests/common/testdb.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

namespace schedtest {

// Inserts one QN; `fields` adds or overrides columns.
inline void qn(const QString& line, int seq, const QVariantMap& fields = {})
{
    QVariantMap f{{"pline", line},      {"seq", seq},      {"sopno", "S1"},  {"ordline", seq},
                  {"acol", "01"},       {"tplant", "SL"},  {"tshop", "3A"},  {"yzh", 0},
                  {"j_no", "RAZI0001"}, {"cstyle", "ST1"}, {"scqty", 100},   {"tmu", 0.5}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) f[it.key()] = it.value();
    QStringList names, marks;
    QVariantList values;
    for (auto it = f.cbegin(); it != f.cend(); ++it) {
        names << it.key();
        marks << QStringLiteral(":x%1").arg(values.size() + 1);
        values << it.value();
    }
    RunSql(QStringLiteral("insert into tblshedule (%1) values (%2)").arg(names.join(','), marks.join(',')), values);
}

inline QStringList strings(const QString& sql, const QVariantList& values = {})
{
    ClientDataSet ds;
    ds.OpenWith(sql, values);
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next()) out << ds.Fields(0)->AsString();
    return out;
}

// A run of the schedule: the QNs of lines starting "TS" copied under `stamp`.
inline void snapshot(const QDateTime& stamp, const QString& table = QStringLiteral("tempshedule"))
{
    const QString extra = table == QLatin1String("tempshedule") ? QString() : QStringLiteral(",0,''");
    RunSql(QStringLiteral("insert into %1 select a.*,:x1%2 from tblshedule a where pline starting with 'TS'")
               .arg(table, extra),
           {stamp});
}

} // namespace schedtest
