// The plan and WIP report by RWO of a notice of 60 RWO colours with 16 QNs
// each (four sizes) printed to PDF, against the same report whose QN heading
// rows come from memory instead of one read per RWO and colour header.
#include "bench/alternating.h"

#include "app/session/session.h"
#include "delivery/deliveryforms.h"
#include "delivery/reports/Tfrmkestorpt8.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/report/report.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// Measures what the per-header heading reads cost when the plan and WIP report is printed. prepare
// builds one notice under kSeq and has its summary made under kStamp. Two forms then print the
// same rows: the plain report, and a subclass that overrides heading() to answer from a hash
// filled in its constructor. Both are opened by the same function before the rounds, so the source
// of the headings is the difference between them.
constexpr int kColours = 60, kQns = 16, kSizes = 4, kSeq = 900001;
const QDateTime kStamp(QDate(2026, 12, 15), QTime(9, 0));

// Ends the program on an SQL error, so the benchmark can't go on with half-made data.
void exec(const QString& sql)
{
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(sql))
        qFatal("%s", qPrintable(q.lastError().text()));
}

// The rows must be in place before the procedure at the end runs. open() later reads
// tbl_kesto_d_tmp by the same number and stamp, and no insert here fills that table.
void prepare()
{
    registerDeliveryForms();
    CurrentSession().userId = QStringLiteral("ADMIN");
    exec(QStringLiteral("insert into tbl_kesto_m (seq, kesto, tplant, status, wk, exfty) values (%1, 'BPW', 'SL', '1', 50, "
                        "'2026-12-10')").arg(kSeq));
    QStringList hcols, hvals, dcols, dvals;
    // Builds column and value lists in step, so the nth name belongs to the nth value. Per size
    // row the 16 quantities of 100 add up to the literal 1600 below, and 16 x 50 to the 800; a
    // change of kQns needs both changed too.
    for (int k = 1; k <= kQns; ++k) {
        hcols << QStringLiteral("qn%1").arg(k) << QStringLiteral("q%1line").arg(k);
        hvals << QStringLiteral("'Q' || :r || '-%1'").arg(k) << QStringLiteral("'L%1'").arg(k);
        for (const char* s : {"qty", "pqty", "pkqty", "t1qty", "t2qty", "t3qty", "aqqty", "t4qty"}) {
            dcols << QStringLiteral("q%1%2").arg(k).arg(QLatin1String(s));
            dvals << QString::number(std::string_view(s) == "qty" ? 100 : std::string_view(s) == "t2qty" ? 40 : 50);
        }
    }
    // arg() fills the lowest numbered marker still left, so the calls below must stay in the order
    // %1 to %7. The division r / 10 is whole, which puts the 60 colours into jobs BW0 to BW6.
    exec(QStringLiteral("execute block as declare r integer = 0; declare s integer; begin while (r < %1) do begin r = r + 1; "
                        "insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, cstyle) values (%2, :r, 'BP1', 'BW' || (:r / 10), "
                        "'BR' || :r, '01', 'ST-' || mod(:r, 7)); "
                        "insert into tbl_kesto_h (seq, j_no, j2_job, rwo, acol, %3) values (%2, 'BP1', 'BW' || (:r / 10), 'BR' || :r, "
                        "'01', %4); s = 0; while (s < %5) do begin s = s + 1; "
                        "insert into tbl_kesto_d (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, cstyle, qty, sqty, diff, %6) "
                        "values (%2, 'BP1', 'BW' || (:r / 10), 1, 'BR' || :r, '01', :s, 'S' || :s, 'ST-' || mod(:r, 7), 1600, 800, -10, "
                        "%7); end end end")
             .arg(kColours)
             .arg(kSeq)
             .arg(hcols.join(','), hvals.join(','))
             .arg(kSizes)
             .arg(dcols.join(','), dvals.join(',')));
    exec(QStringLiteral("execute procedure sp_kesto_rsummary('%1', %2)").arg(kStamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))).arg(kSeq));
}

// The same report with every heading row read once, before the print.
class MemoryHeadings : public Tfrmkestorpt8 {
public:
    // Needs the rows of prepare, and runs before the timed rounds, so its one read is not part of
    // the bare time. Headings are indexed from 1, and all 25 column pairs are copied although
    // prepare fills 16.
    MemoryHeadings()
    {
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select * from tbl_kesto_h where seq=:x1"), {kSeq});
        for (q.First(); !q.Eof(); q.Next()) {
            Heading h;
            h.found = true;
            for (int k = 1; k <= 25; ++k) {
                h.qn[k] = q.FieldByName(QStringLiteral("qn%1").arg(k))->Value();
                h.line[k] = q.FieldByName(QStringLiteral("q%1line").arg(k))->AsString();
            }
            rows_.insert(key(q.FieldByName(QStringLiteral("j2_job"))->AsString(), q.FieldByName(QStringLiteral("rwo"))->AsString(),
                             q.FieldByName(QStringLiteral("acol"))->AsString()),
                         h);
        }
    }

protected:
    // Looks up the heading for the row Query1 stands on. A key that is not in the hash gives a
    // default-made Heading, without the found mark set above.
    Heading heading() override
    {
        return rows_.value(key(Query1->FieldByName(QStringLiteral("j2_job"))->AsString(),
                               Query1->FieldByName(QStringLiteral("rwo"))->AsString(),
                               Query1->FieldByName(QStringLiteral("acol"))->AsString()));
    }

private:
    // The bars keep the parts apart, so that AB + C and A + BC differ. j_no is left out, which
    // works here because prepare gives every row the same one.
    static QString key(const QString& job, const QString& rwo, const QString& acol) { return job + '|' + rwo + '|' + acol; }
    QHash<QString, Heading> rows_;
};

// Must run before printing. The sort on job, RWO and colour keeps the sizes of one header
// together, with did last to order them.
void open(Tfrmkestorpt8* f)
{
    f->Query4->OpenWith(QStringLiteral("select * from tbl_kesto_d_tmp where seq=:x1 and tm=:x2 order by j_no,j2_job,rwo,acol"),
                        {kSeq, kStamp});
    f->Query1->OpenWith(QStringLiteral("select * from tbl_kesto_d where seq=:x1 order by j_no,ordline,j2_job,rwo,acol,did"),
                        {kSeq});
}

// Each form has its own queries and its own PDF name, so neither print disturbs the other's
// position or file. The line count, 60 x 4 = 240 by prepare, is read before the forms are deleted.
void BM_ReportByRwoAgainstHeadingsInMemory(benchmark::State& state)
{
    QTemporaryDir dir;
    auto* ours = new Tfrmkestorpt8();
    auto* bare = new MemoryHeadings();
    open(ours);
    open(bare);
    RunAlternating(
        state, "report by RWO, 60 colours x 16 QNs, to PDF / the same with heading rows from memory",
        [&] { bare->ppReport1->PrintToPdf(dir.filePath(QStringLiteral("bare.pdf"))); },
        [&] { ours->ppReport1->PrintToPdf(dir.filePath(QStringLiteral("ours.pdf"))); });
    state.counters["size_lines"] = ours->Query1->RecordCount();
    delete ours;
    delete bare;
}
BENCHMARK(BM_ReportByRwoAgainstHeadingsInMemory)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
