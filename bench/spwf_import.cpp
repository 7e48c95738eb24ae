// The RFID import of the ending-operation workstations on 5,000 source rows:
// the day's records deleted, the maker procedure read, every row cut and
// inserted bound, and SP_CAP_SPWF totalling them, all in one unit of work;
// against a bare execute block inserting the same cut rows (target <= 2).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "capacity/headcount/spwfimport.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

namespace {

// Times SpwfImport::run() against one server-side block that writes the same rows. prepare() has
// to run first: it sets the default ADO connection and builds the source table and its reading
// procedure in the maker database. After the timed rounds the benchmark runs the import once more
// and checks the tables it leaves. The seed, the import and the bare block share kRows and kDay,
// so a change to the row pattern must be made in both SQL texts.
constexpr int kRows = 5000;
const QDate kDay = QDate::currentDate();
// setDefaultConnection() gets a raw pointer, so the object must outlive prepare(); namespace scope
// keeps it until the program ends.
std::unique_ptr<AdoConnection> ado;

QString day() { return kDay.toString(Qt::ISODate); }

void maker(const QString& sql)
{
    QSqlDatabase m = Databases::maker();
    QSqlQuery q(m);
    if (!q.exec(sql))
        qFatal("%s", qPrintable(q.lastError().text()));
    // Firebird lets other statements use a new table once its creating transaction is committed,
    // so the later maker() calls depend on this.
    m.commit();
}

// 250 workers with 20 operations each, five on each of four orders (1,000
// totals), on seven WOs and three colours.
void prepare()
{
    ado = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
    AdoConnection::setDefaultConnection(ado.get());
    // A plain create: it fails, and maker() aborts, if the database already holds bench_rfid.
    maker(QStringLiteral(
        "create table bench_rfid (prod_section varchar(30), employee_id varchar(30), namecn varchar(50), "
        "work_date date, sp_ord_no varchar(30), style varchar(35), colour varchar(20), qty integer, "
        "major varchar(50), gxm varchar(150), sj double precision, sah double precision)"));
    // Codes carry the affixes that the import cuts off. Row 105 is worker 5 with section SLE3A05X,
    // order W400000-R0001-1/1 and operation E0005-X; the bare block writes it as SL, E3A05,
    // W400000, R0001, 1/1 and E0005.
    maker(QStringLiteral(
        "execute block as declare i integer = 0; declare w integer; begin while (i < %1) do begin w = i / 20; "
        "insert into bench_rfid values ('SLE3A' || lpad(mod(:w, 20), 2, '0') || 'X', 'SL' || lpad(:w, 5, '0'), "
        "'Worker ' || :w, '%2', 'W40000' || mod(:i / 5, 7) || '-R0001-1/1', 'CS-' || mod(:i / 5, 7), 'C0' || mod(:i / 5, 3), "
        "100 + mod(:i, 50), 'E' || lpad(mod(:i, 20), 4, '0') || '-X', 'Operation ' || mod(:i, 20), 0.005, "
        "(100 + mod(:i, 50)) * 0.005); i = i + 1; end end")
              .arg(kRows)
              .arg(day()));
    // The select * fills the variables by position, so their order must follow the columns of
    // bench_rfid. The parameter's ten characters just hold an ISO date.
    maker(QStringLiteral(
        "create or alter procedure sp_access_rfid_data (x1 varchar(10)) "
        "returns (prod_section varchar(30), employee_id varchar(30), namecn varchar(50), work_date date, "
        "sp_ord_no varchar(30), style varchar(35), colour varchar(20), qty integer, major varchar(50), "
        "gxm varchar(150), sj double precision, sah double precision) as begin "
        "for select * from bench_rfid where work_date = cast(:x1 as date) "
        "into :prod_section, :employee_id, :namecn, :work_date, :sp_ord_no, :style, :colour, :qty, :major, "
        ":gxm, :sj, :sah do suspend; end"));
}

// The same rows as the import cuts them.
const QString kBareBlock = QStringLiteral(
    "execute block as declare i integer = 0; declare w integer; begin "
    "delete from tbl_cap_spwf01 where tplant = 'SL' and dt = '%2'; "
    "while (i < %1) do begin w = i / 20; "
    "insert into tbl_cap_spwf01 (tplant, grp, wfid, wfname, dt, j2_job, style, rwo, acol, fccs, qty, opt, optname, "
    "tmu, tsah) values ('SL', 'E3A' || lpad(mod(:w, 20), 2, '0'), 'SL' || lpad(:w, 5, '0'), 'Worker ' || :w, '%2', "
    "'W40000' || mod(:i / 5, 7), 'CS-' || mod(:i / 5, 7), 'R0001', 'C0' || mod(:i / 5, 3), '1/1', 100 + mod(:i, 50), "
    "'E' || lpad(mod(:i, 20), 4, '0'), 'Operation ' || mod(:i, 20), 0.005, (100 + mod(:i, 50)) * 0.005); "
    "i = i + 1; end end");

void ours()
{
    ClientDataSet q(nullptr, QStringLiteral("Query3"));
    AdoQuery src(nullptr, QStringLiteral("ADOQuery1"));
    if (SpwfImport::run(src, q, kDay) != kRows)
        qFatal("not every RFID row imported");
}

void BM_ImportVsBareBlock(benchmark::State& state)
{
    RunAlternating(state, "RFID import of 5,000 rows with totals / bare execute block",
                   [] { BenchRun(kBareBlock.arg(kRows).arg(day())); }, ours);
    // The bare block replaces the day's detail rows but writes no totals, so a last import makes
    // sure the checks below see its own work.
    ours();
    if (BenchCount(QStringLiteral("select count(*) from tbl_cap_spwf01 where dt = '%1'").arg(day())) != kRows)
        qFatal("the day holds other rows");
    if (BenchCount(QStringLiteral("select sum(qty) from tbl_cap_spwf1 where dt = '%1'").arg(day()))
        != BenchCount(QStringLiteral("select sum(qty) from tbl_cap_spwf01 where dt = '%1'").arg(day())))
        qFatal("the totals do not add up");
}
BENCHMARK(BM_ImportVsBareBlock)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
