// Showing the monthly projection setting for CHINA: the year's projection of
// SL, the capacity of SL and FJ rebuilt from option 999 (two procedure runs),
// the SL+FJ capacity read, the utilisation sums and the 12 monthly footers
// (again per capacity row of the period refresh), against bare QSqlQuery runs
// of the same statements, alternating rounds in one process.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "app/capacity/capacityopen.h"
#include "capacity/capacityforms.h"
#include "capacity/nostyle/Tfrmnewcap_nostyle.h"
#include "capacity/nostyle/nostyle_sql.h"
#include "capacity/style/style_sql.h"
#include "platform/data/connection.h"

#include "platform/ui/dbcontrols.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

constexpr int kYear = 2031;
Tfrmnewcap_nostyle* form = nullptr;

void prepare()
{
    BenchRun(QStringLiteral("execute procedure sp_cap_gen_wkno(%1)").arg(kYear));
    for (const char* p : {"SL", "FJ"})
        BenchRun(QStringLiteral(
                     "execute block as declare e integer; declare f varchar(1); begin "
                     "for select e from (select 17 as e from rdb$database union all select 100 from rdb$database "
                     "union all select 163 from rdb$database) t into :e do "
                     "insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, "
                     "m11, m12) values ('%1', %2, 999, :e, 1000 + :e, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, "
                     "10000, 11000, 12000); "
                     "for select f from (select 'B' as f from rdb$database union all select 'K' from rdb$database "
                     "union all select 'U' from rdb$database) t into :f do "
                     "insert into tbl_cap_oa_proj_all (tplant, yr, flag6, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, "
                     "m12, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, tq1, ts1) values ('%1', %2, :f, 500, 600, "
                     "700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 50, 60, 70, 80, 90, 100, 110, 120, 130, "
                     "140, 150, 160, 0, 0); end")
                     .arg(QLatin1String(p))
                     .arg(kYear));
    registerCapacityForms();
    form = qobject_cast<Tfrmnewcap_nostyle*>(OpenSalesProjectionSetting());
    if (!form)
        qFatal("the monthly setting did not open");
    form->findChild<SpinEdit*>(QStringLiteral("SpinEdit1"))->setValue2(kYear);
}

void ours() { form->ComboBox1Change(); }

void readAll(QSqlQuery& q, bool rows)
{
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
    if (!rows)
        return;
    while (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            (void)q.value(i);
}

// The same statements, read to the end: projection, week titles, two
// rebuilds, the capacity, and the two sums once after opening and once per
// capacity row posted by the period refresh.
void bare()
{
    QSqlDatabase db = Databases::scheduling();
    auto run = [&](const QString& text, const QVariantList& v, bool rows = true) {
        QSqlQuery q(db);
        q.prepare(QString(text).replace(QRegularExpression(QStringLiteral(":x[0-9]+")), QStringLiteral("?")));
        for (int i = 0; i < v.size(); ++i)
            q.bindValue(i, v[i]);
        readAll(q, rows);
    };
    run(nostyle_sql::sql("projection"), {QStringLiteral("SL"), kYear});
    run(style_sql::sql("weekRanges"), {kYear});
    for (const char* p : {"SL", "FJ"})
        run(nostyle_sql::sql("genFtyAll"), {QString::fromLatin1(p), kYear}, false);
    run(nostyle_sql::sql("capacityChina"), {kYear});
    for (int i = 0; i < 4; ++i) {
        run(nostyle_sql::sql("projectionSumsChina"), {kYear});
        run(nostyle_sql::sql("capacitySumsChina"), {kYear});
    }
}

void BM_NostyleRefreshVsBare(benchmark::State& state)
{
    RunAlternating(state, "Monthly setting for CHINA: two rebuilds, sums, 12 footers", bare, ours);
}

} // namespace

BENCHMARK(BM_NostyleRefreshVsBare)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
