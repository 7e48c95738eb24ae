// Region sums on the demo database: sp_cap_balsum_new_new for GROUP (SL, FJ
// and KB, every catalogue element over twelve months of a sheet that is never
// rebuilt) against a bare execute block reading the member rows and inserting
// as many region rows (target <= 3).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <QDate>

namespace {

const int kYear = QDate::currentDate().year() + 9;

void clearRegion()
{
    BenchRun(QStringLiteral("delete from tbl_cap_ftyelements_slfj where yr = %1").arg(kYear));
    BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements_slfj"));
}

void regionSum()
{
    BenchRun(QStringLiteral("execute procedure sp_cap_balsum_new_new(%1, -666, -666, -666, 1, 12)").arg(kYear));
}

void bareSum()
{
    BenchRun(QStringLiteral(
                 "execute block as declare e integer; declare s integer; declare a double precision; "
                 "declare b double precision; declare c double precision; declare d double precision; "
                 "declare g double precision; declare h double precision; declare i double precision; "
                 "declare j double precision; declare k double precision; declare l double precision; "
                 "declare n double precision; declare o double precision; begin "
                 "for select seq1, max(seq2), sum(m1), sum(m2), sum(m3), sum(m4), sum(m5), sum(m6), sum(m7), sum(m8), "
                 "sum(m9), sum(m10), sum(m11), sum(m12) from tbl_cap_ftyelements where tplant in ('SL', 'FJ', 'KB') "
                 "and yr = %1 and seq = -666 group by seq1 "
                 "into :e, :s, :a, :b, :c, :d, :g, :h, :i, :j, :k, :l, :n, :o do "
                 "insert into tbl_cap_ftyelements_slfj (tplant, yr, seq, seq1, seq2, m1, m2, m3, m4, m5, m6, m7, m8, "
                 "m9, m10, m11, m12, ttl, ttl1) values ('SL+FJ+KB', %1, -666, :e, :s, :a, :b, :c, :d, :g, :h, :i, :j, "
                 ":k, :l, :n, :o, :a + :b, :c); end")
                 .arg(kYear));
}

void prepare()
{
    BenchRun(QStringLiteral("delete from tbl_cap_ftyelements where yr = %1").arg(kYear));
    BenchRun(QStringLiteral(
                 "execute block as declare p varchar(10); declare e integer; declare q integer = 0; begin "
                 "for select seq1 from tbl_cap_element into :e do "
                 "for select trim(x) from (select 'SL' x from rdb$database union all select 'FJ' from rdb$database "
                 "union all select 'KB' from rdb$database) into :p do begin q = q + 1; "
                 "insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, sdesc, m1, m2, m3, m4, m5, m6, m7, m8, m9, "
                 "m10, m11, m12) values (:p, %1, -666, :e, 'CP - Budget', :q, :q + 1, :q + 2, :q + 3, :q + 4, :q + 5, "
                 ":q + 6, :q + 7, :q + 8, :q + 9, :q + 10, :q + 11); end end")
                 .arg(kYear));
    std::printf("GROUP %d: %d member rows\n", kYear,
                BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements where yr = %1").arg(kYear)));
}

void BM_RegionSumVsBare(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "sp_cap_balsum_new_new GROUP / bare execute block summing the members",
                             clearRegion, bareSum, clearRegion, regionSum);
}

BENCHMARK(BM_RegionSumVsBare)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
