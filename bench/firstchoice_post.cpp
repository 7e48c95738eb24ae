// The post of one weekly row of the first-choice setup (bound week update,
// the weeks read back for the month figure, the month update, the option's
// recompute) against the same four statements run bare through QSqlQuery
// (target <= 1.2).
#include "bench/alternating.h"
#include "bench/benchdb.h"
#include "capacity/firstchoice/firstchoicepost.h"
#include "platform/data/clientdataset.h"
#include "platform/data/namemap.h"

#include <QDate>
#include <QSqlError>

namespace {

// Rewrites one weekly row again and again, once through firstchoice::PostWeekRow and once through
// hand-written queries, so that the cost added by the first can be read as a ratio. prepare() has
// to run first, because both sides update rows that its two procedures make for next year. ours()
// and bare() then address the same key and take their weekly figure from the shared counter
// round_. A failed bare statement ends the process instead of being timed.
const int kYear = QDate::currentDate().year() + 1;
// Shared by both sides, so two posts in a row never write the same figure: rounds 1, 2 and 7 give
// 301, 302 and 300.
int round_ = 0;

QVariantMap row(double wf)
{
    QVariantMap r{{"tplant", "SL"}, {"yr", kYear}, {"m1", 3}, {"seq", 3}, {"seq1", 4}};
    for (int n = 1; n <= 5; ++n)
        r.insert(QStringLiteral("w%1").arg(n), wf);
    r.insert("w6", 0.0);
    return r;
}

void prepare()
{
    BenchRun(QStringLiteral("execute procedure sp_cap_updftyelements_new('SL', %1, 1, 'Curr')").arg(kYear));
    BenchRun(QStringLiteral("execute procedure sp_cap_updftyelements_new1('SL', %1, 3, 'Balancing 1', 3)").arg(kYear));
    std::printf("option 3 of SL %d: %d weekly rows of March\n", kYear,
                BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements_wk where tplant = 'SL' and yr = %1 "
                                          "and seq = 3 and m1 = 3").arg(kYear)));
}

void ours()
{
    // Kept for the life of the process, so the cost of constructing the data set falls in the
    // first round alone.
    static auto* q = new ClientDataSet;
    firstchoice::PostWeekRow(*q, row(300 + (++round_ % 7)), 5, true);
}

void exec(QSqlQuery& q)
{
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
}

void bare()
{
    const double wf = 300 + (++round_ % 7);
    QSqlDatabase db = Databases::scheduling();
    QSqlQuery u(db);
    u.prepare("update tbl_cap_ftyelements_wk set w1=:w1,w2=:w2,w3=:w3,w4=:w4,w5=:w5,w6=:w6 where tplant=:k1 and yr=:k2 "
              "and m1=:k3 and seq=:k4 and seq1=:k5");
    for (int n = 1; n <= 5; ++n)
        u.bindValue(QStringLiteral(":w%1").arg(n), wf);
    u.bindValue(":w6", 0.0);
    // Order matters: the values go by position to tplant, yr, m1, seq and seq1, here and in the
    // select below.
    const QVariantList key{"SL", kYear, 3, 3, 4};
    for (int k = 0; k < 5; ++k)
        u.bindValue(QStringLiteral(":k%1").arg(k + 1), key[k]);
    exec(u);
    QSqlQuery s(db);
    s.prepare("select w1,w2,w3,w4,w5,w6 from tbl_cap_ftyelements_wk where tplant=:x1 and yr=:x2 and m1=:x3 and seq=:x4 "
              "and seq1=:x5");
    for (int k = 0; k < 5; ++k)
        s.bindValue(QStringLiteral(":x%1").arg(k + 1), key[k]);
    exec(s);
    double sum = 0;
    // Six columns are selected but w6 stays out of the sum. With w1 to w5 at 302 the sum is 1510,
    // and dividing by 5 gives m3 = 302.
    if (s.next())
        for (int n = 0; n < 5; ++n)
            sum += s.value(n).toDouble();
    QSqlQuery m(db);
    // The month is part of the column name here, so the key has four values where the weekly row
    // needs five.
    m.prepare("update tbl_cap_ftyelements set m3=:m3 where tplant=:k1 and yr=:k2 and seq=:k3 and seq1=:k4");
    m.bindValue(":m3", sum / 5.0);
    m.bindValue(":k1", "SL");
    m.bindValue(":k2", kYear);
    m.bindValue(":k3", 3);
    m.bindValue(":k4", 4);
    exec(m);
    QSqlQuery p(db);
    p.prepare(NameMap::apply("execute procedure sp_cap_updftyelements_new(:x1,:x2,:x3,:x4)"));
    p.bindValue(":x1", "SL");
    p.bindValue(":x2", kYear);
    p.bindValue(":x3", 3);
    p.bindValue(":x4", QString());
    exec(p);
}

void BM_PostVsBare(benchmark::State& state)
{
    // The bare side is passed first, although the label names it last.
    RunAlternating(state, "first-choice post of a weekly row / the four statements bare", bare, ours);
}

BENCHMARK(BM_PostVsBare)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
