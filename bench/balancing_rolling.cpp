// A ten-month print of GROUP (SL, FJ and KB) on the current status: the form's
// command (master row and print procedure) and its report to PDF with the
// month headings, colours and summary lines, against the print procedure
// alone plus the same layout printed from memory without band handlers
// (target <= 2).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "app/capacity/capacityopen.h"
#include "capacity/balancing/Tfrmnewcap_printbalancing.h"
#include "capacity/capacityforms.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

// Held at file scope because prepare() creates it once while the reports printed in later rounds
// still need its path.
QTemporaryDir* pdfDir = nullptr;

// Fills two years of figures for three plants before the rounds start. The old rows go first, so a
// repeated run does not add a second set.
void prepare()
{
    BenchRun(QStringLiteral("delete from tbl_cap_ftyelements where yr in (2029, 2030) and tplant in ('SL', 'FJ', 'KB')"));
    // Adds one row for each element, plant and year, with seq 999. The counter q makes the rows
    // differ: the first gets 1 to 12 in m1 to m12, the second 2 to 13.
    BenchRun(QStringLiteral(
        "execute block as declare p varchar(10); declare e integer; declare y integer; declare q integer = 0; begin "
        "for select seq1 from tbl_cap_element into :e do "
        "for select trim(x) from (select 'SL' x from rdb$database union all select 'FJ' from rdb$database "
        "union all select 'KB' from rdb$database) into :p do "
        "for select 2029 + n from (select 0 n from rdb$database union all select 1 from rdb$database) into :y do "
        "begin q = q + 1; "
        "insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, sdesc, m1, m2, m3, m4, m5, m6, m7, m8, m9, "
        "m10, m11, m12) values (:p, :y, 999, :e, 'Current Status', :q, :q + 1, :q + 2, :q + 3, :q + 4, :q + 5, "
        ":q + 6, :q + 7, :q + 8, :q + 9, :q + 10, :q + 11); end end"));
    // Run for both years because the printed range crosses from 2029 into 2030.
    BenchRun(QStringLiteral("execute procedure sp_cap_gen_wkno(2029)"));
    BenchRun(QStringLiteral("execute procedure sp_cap_gen_wkno(2030)"));
    registerCapacityForms();
    pdfDir = new QTemporaryDir;
    Report::setRedirectFolder(pdfDir->path());
    std::printf("GROUP 2029-6..2030-3: %d member rows\n",
                BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements where yr in (2029, 2030) and seq = 999")));
}

// The name must be that of an existing SpinEdit child, as the pointer found is used directly.
void setSpin(TForm* f, const char* name, int v) { f->findChild<SpinEdit*>(QString::fromLatin1(name))->setValue(v); }

void BM_RollingPrintVsBare(benchmark::State& state)
{
    auto* f = dynamic_cast<Tfrmnewcap_printbalancing*>(OpenProductionBalancingPrint());
    // The layout of a second form, fed from memory, without band handlers.
    auto* plain = new Tfrmnewcap_printbalancing;
    if (!f || !plain)
        qFatal("the print form did not open");
    f->findChild<UpperComboBox*>(QStringLiteral("ComboBox2"))->setText(QStringLiteral("GROUP"));
    // June 2029 to March 2030 gives seven months plus three, the ten of the title. The procedure
    // call in the bare side repeats these numbers, so change both together.
    setSpin(f, "ysp01", 2029);
    setSpin(f, "msp01", 6);
    setSpin(f, "ysp02", 2030);
    setSpin(f, "msp02", 3);
    Report* r = plain->ppReport1;
    for (ReportBand* b : {r->Header(), r->Detail(), r->Summary()})
        b->BeforePrint = nullptr;
    // Group headers are not among the three bands above, so their handlers are cleared separately.
    for (ReportGroup* g : r->Groups())
        g->Header()->BeforePrint = nullptr;
    auto* memory = new MemoryPipeline(plain, QStringLiteral("memory"));
    r->setPipeline(memory);
    // Each data text has a pipeline of its own besides the report's, so every one is pointed at
    // the memory rows too.
    for (ReportComponent* c : r->findChildren<ReportComponent*>())
        if (auto* t = qobject_cast<ReportDBText*>(c))
            t->DataPipeline = memory;
    int oursRows = 0, bareRows = 0;
    auto bare = [&] {
        // One timestamp per round serves as the key: the procedure receives it and the select
        // below reads back the rows stored under it. Both must use the same value.
        const QDateTime tm = QDateTime::currentDateTime();
        ClientDataSet q;
        q.ExecuteWith(QStringLiteral("execute procedure sp_cap_printbalancing_new(:x1, 'GROUP', 2029, 6, 2030, 3, 999)"), {tm});
        q.OpenWith(QStringLiteral("select * from tbl_cap_ftyelements_printdetail where tm=:x1 and seq1 not in "
                                  "(3,19,10,20,25,36,37,23,64,67,68,65) order by seq2,seq1,grp2"),
                   {tm});
        QStringList fields;
        for (int i = 0; i < q.FieldCount(); ++i)
            fields << q.Fields(i)->FieldName().toLower();
        // The previous round's rows are dropped before the fields are set again. Values are then
        // added in the order of the field list, which ties each value to its name.
        memory->clearRows();
        memory->setFields(fields);
        bareRows = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            QVariantList v;
            for (int i = 0; i < fields.size(); ++i)
                v << q.Fields(i)->Value();
            memory->addRow(v);
            ++bareRows;
        }
        r->Print();
    };
    auto ours = [&] {
        // The button handler must come first, as it runs the form's command whose result the
        // report then prints.
        f->BitBtn9Click();
        f->print_balancingrpt(QStringLiteral("0"));
        oursRows = f->qry_rpt1->RecordCount();
    };
    RunAlternating(state, "GROUP ten-month print (command and report) / procedure and layout from memory", bare, ours);
    std::printf("rows %d (bare %d), heading reads %d\n", oursRows, bareRows, f->headingReads());
    delete plain;
    f->Close();
    // Equal counts alone would also accept two empty reports, hence the extra test for zero.
    if (oursRows != bareRows || oursRows == 0)
        state.SkipWithError("wrong row count");
}

BENCHMARK(BM_RollingPrintVsBare)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
