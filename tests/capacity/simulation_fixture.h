#pragma once
// Factory simulation on a fresh database: element rows of the member plants
// written directly (budget and saved sheets are never rebuilt), read back by
// key, option and element.
#include "tests/common/testdb.h"

#include <QString>
#include <QVariant>

namespace simulationtest {

class SimulationDb : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("delete from tbl_cap_ftyelements where yr = 2031");
        exec("delete from tbl_cap_ftyelements_slfj where yr = 2031");
        exec("delete from tbl_cap_lastversion where yr = 2031");
    }

    // Element e of plant f, year y, option s with month m = v (other months 0).
    void element(const QString& f, int s, int e, int m, double v, int y = 2031,
                 const QString& table = QStringLiteral("tbl_cap_ftyelements"))
    {
        QString cols, vals;
        for (int i = 1; i <= 12; ++i) {
            cols += QStringLiteral(", m%1").arg(i);
            vals += QStringLiteral(", %1").arg(i == m ? QString::number(v, 'f', 4) : QStringLiteral("0"));
        }
        exec(QStringLiteral("update or insert into %1 (tplant, yr, seq, seq1, sdesc%2) values ('%3', %4, %5, %6, 'S%5'%7) "
                            "matching (tplant, yr, seq, seq1)")
                 .arg(table, cols, f)
                 .arg(y)
                 .arg(s)
                 .arg(e)
                 .arg(vals));
    }
    double value(const QString& col, const QString& key, int s, int e, int y = 2031,
                 const QString& table = QStringLiteral("tbl_cap_ftyelements_slfj"))
    {
        return scalar(QStringLiteral("select %1 from %2 where tplant = '%3' and yr = %4 and seq = %5 and seq1 = %6")
                          .arg(col, table, key)
                          .arg(y)
                          .arg(s)
                          .arg(e))
            .toDouble();
    }
    int count(const QString& where)
    {
        return scalar(QStringLiteral("select count(*) from tbl_cap_ftyelements_slfj where ") + where).toInt();
    }
};

} // namespace simulationtest
