// Order intake on 10,000 size lines: one project imported from the maker
// database into the scheduling database (copies, work tables, the procedures
// that build the waiting list) against the same selects and inserts as one
// prepared QSqlQuery per statement in one transaction; and the waiting list
// opened on 10,000 rows against a bare QSqlQuery walk of the same rows.
#include "bench/alternating.h"

#include "board/intake/TfrmRWO.h"
#include "board/intake/intake_sql.h"
#include "board/intake/orderimport.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/tsqlrewrite.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

namespace {

// Builds a synthetic project in the maker database and a separate waiting list in the scheduling
// database, then times two pairs of runs on them. The import pair moves the project from one
// database to the other, once through OrderImport and once through a table of select, delete and
// insert steps. The list pair reads the waiting list, once as plain rows and once through the
// form. Each benchmark ends with a row count check that aborts the program, so that a run that did
// too little work cannot pass as a fast one.
constexpr int kLines = 100;      // RWO colour lines
constexpr int kSizes = 100;      // size lines per RWO line
const QString kProject = QStringLiteral("BNCH0001");
// Owned here for the rest of the program, since the default connection set in prepare is only a
// raw pointer to it.
std::unique_ptr<AdoConnection> ado;

// Aborts on the first failed statement, naming its first 80 characters, so that no timing starts
// on half-filled tables.
void run(QSqlQuery& q, const QString& sql)
{
    if (!q.exec(sql))
        qFatal("%s: %s", qPrintable(sql.left(80)), qPrintable(q.lastError().text()));
}

void prepare()
{
    ado = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
    AdoConnection::setDefaultConnection(ado.get());
    QSqlDatabase maker = Databases::maker();
    QSqlQuery m(maker);
    run(m, QStringLiteral(
               "execute block as declare l integer = 0; declare s integer; begin while (l < %1) do begin s = 0; "
               "while (s < %2) do begin insert into view_woc_rwo (factory, salesorderno, salesorderline, projectno, "
               "customer, styleno, customerstyleno, customerpo, dbc, workorderno, wostatus, woc, rwo, colorcode, "
               "bulkqty, sampleqty, originalsampleqty, deliveryshipcompleted, lclexftyshipcompleted, "
               "fclexftyshipcompleted, factoryworkstartdate, amenddate, rwocreatedate, headerconfirmdate, shipmode, "
               "cuporder, sizeorder, custcup, custsize) values ('SL', 'SOB' || (:l / 10), mod(:l, 10) + 1, '%3', "
               "'BNCH', 'ABCDE-F---G-----HI', 'CS-B', 'PO', 'BNCH1234', 'WB' || (:l / 10), '2', '01', "
               "(mod(:l, 5) + 1) || '/5', 'C' || mod(:l, 2), 10 + :s, 1, 0, '2027-05-01', '2027-04-10', "
               "'2027-04-20', '2027-03-01', '2027-02-01', '2027-01-15', '2027-01-20', 'SEA', :s / 20, :s, "
               "'B', 'S' || :s); s = s + 1; end l = l + 1; end end")
               .arg(kLines).arg(kSizes).arg(kProject));
    maker.commit();
    // 10,000 waiting-list rows for the list.
    QSqlDatabase db = Databases::scheduling();
    QSqlQuery q(db);
    run(q, QStringLiteral(
               "execute block as declare i integer = 0; begin while (i < 10000) do begin insert into tbl_sop (sopno, "
               "ordline, j_no, customer, j2_job, cwo, rwo, rid, cwono1, flag6, cstyle, artno, acol, qty, iqty, rqty, "
               "crdt, appdt, fdt, fdt01, exfty, ddt, tplant, flag1, stat) values ('SOL' || (:i / 100), mod(:i, 100), "
               "'LIST' || (:i / 50), 'LIST', 'W' || :i, '01', '1/1', 1, 'W' || :i || ' 1/1', 'B1', 'CS', "
               "'ABCDE-F---G-----HI', 'BLK', 100, 0, 100, '2027-01-15', '2027-01-20', '2027-03-01', '2027-03', "
               "'2027-04-10', '2027-05-01', iif(mod(:i, 2) = 0, 'SL', 'CL'), '0', '2'); i = i + 1; end end"));
    db.commit();
}

// The import's selects and inserts, each insert one prepared statement, in one transaction.
void bareImport()
{
    QSqlDatabase maker = Databases::maker();
    QSqlDatabase db = Databases::scheduling();
    using intake_sql::sql;
    // One table copy. project tells whether the delete takes the project number as its parameter,
    // and from lists the insert's values in placeholder order, parted by single spaces.
    struct Step { const SqlText& select; const SqlText& del; const SqlText& insert; bool project; const char* from; };
    // The source column of each insert value ("#n": a row number, "#1": one, "#": null).
    const Step steps[] = {
        {sql("rwoSo"), sql("delErpsop"), sql("insErpsop"), true,
         "salesorderno salesorderline projectno customer styleno colorcode qty factory deliverydate workorderno "
         "lclexftydate shipmode"},
        {sql("rwoWo"), sql("delErpwo"), sql("insErpwo"), true,
         "salesorderno salesorderline projectno colorcode qty deliverydate wostatus workorderno lclexftydate"},
        {sql("rwoCstyle"), sql("delErpcstyle"), sql("insErpcstyle"), true, "salesorderno salesorderline projectno customerstyleno"},
        {sql("rwoPo"), sql("delErpsopo"), sql("insErpsopo"), true, "salesorderno salesorderline projectno customerpo"},
        {sql("rwoBdc"), sql("delBdc"), sql("insBdc"), true, "salesorderno salesorderline projectno dbc workorderno"},
        {sql("rwoLines"), sql("delRwoTmp"), sql("insRwoTmp"), false,
         "salesorderno salesorderline workorderno rwo #1 projectno factoryworkstartdate lclexftydate colorcode qty woc "
         "amenddate # rwocreatedate headerconfirmdate"},
        {sql("rwoSizes"), sql("delSizeTmp"), sql("insSizeTmp"), false,
         "projectno salesorderline workorderno rwo colorcode #n custcup custsize qty salesorderno sampleqty woc"},
    };
    // One transaction spans all the steps, so the deletes and inserts are committed together at
    // the end and not statement by statement.
    if (!db.transaction())
        qFatal("no transaction");
    for (const Step& s : steps) {
        // The delete comes before the insert so that the rows of the previous round are gone when
        // this one writes the same project again.
        QSqlQuery d(db);
        d.prepare(s.del);
        if (s.project)
            d.bindValue(0, kProject);
        if (!d.exec())
            qFatal("%s", qPrintable(d.lastError().text()));
        QSqlQuery src(maker);
        // Rows are read once from first to last, so the query need not keep them for moving back.
        src.setForwardOnly(true);
        // Only the select, which runs on the maker database, is passed through tsqlToFirebird; the
        // delete and insert texts are prepared as they stand.
        src.prepare(tsqlToFirebird(s.select));
        src.bindValue(0, kProject);
        if (!src.exec())
            qFatal("%s", qPrintable(src.lastError().text()));
        QSqlQuery ins(db);
        // Prepared once per step and executed once per source row with new values.
        if (!ins.prepare(s.insert))
            qFatal("%s", qPrintable(ins.lastError().text()));
        const QStringList from = QString::fromLatin1(s.from).split(QLatin1Char(' '));
        // Column positions are looked up once, after the select has run, which spares a search by
        // name for each row. Entries starting with # get -1, and so does a name the select does
        // not return, which then ends up bound as null.
        std::vector<int> index;
        for (const QString& f : from)
            index.push_back(f.startsWith(QLatin1Char('#')) ? -1 : src.record().indexOf(f));
        int row = 0;
        while (src.next()) {
            // Counted before binding, so #n starts at 1 in each step.
            ++row;
            // Each placeholder is bound anew for each row, so no value is left over from the row
            // before. For rwoLines, position 4 (#1) gets the number 1 and position 12 (#) gets a
            // null string.
            for (int i = 0; i < from.size(); ++i) {
                if (index[size_t(i)] >= 0)
                    ins.bindValue(i, src.value(index[size_t(i)]));
                else if (from[i] == QLatin1String("#n"))
                    ins.bindValue(i, row);
                else if (from[i] == QLatin1String("#1"))
                    ins.bindValue(i, 1);
                else
                    ins.bindValue(i, QVariant(QMetaType(QMetaType::QString)));
            }
            if (!ins.exec())
                qFatal("%s", qPrintable(ins.lastError().text()));
        }
    }
    db.commit();
}

void BM_ImportVsPrepared(benchmark::State& state)
{
    int sizes = 0;
    // The bare side is passed first and the import second. sizes keeps the result of the latest
    // import, so the check below looks at the last round.
    RunAlternating(state, "Import of 10,000 size lines", bareImport,
                   [&] { sizes = OrderImport::importProject(kProject, RwoSource::Cwo, false); });
    // The expected count is 100 * 100 = 10,000 size lines.
    if (sizes != kLines * kSizes)
        qFatal("imported %d size lines", sizes);
}
BENCHMARK(BM_ImportVsPrepared)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

void BM_WaitingListVsFetch(benchmark::State& state)
{
    const QString text = QStringLiteral("select * from tbl_sop where flag1='0' and rqty>0");
    int shown = 0;
    RunAlternating(
        state, "Waiting list on 10,000 rows",
        [&] {
            QSqlQuery q(Databases::scheduling());
            q.setForwardOnly(true);
            if (!q.exec(text))
                qFatal("%s", qPrintable(q.lastError().text()));
            const int cols = q.record().count();
            QVariant v;
            // Each field is read, not just each row stepped over, so the bare side also pays for
            // turning the values into QVariants.
            while (q.next())
                for (int i = 0; i < cols; ++i)
                    v = q.value(i);
        },
        [&] {
            // The form is built, shown and deleted within the timed run, so its construction and
            // teardown count as well.
            auto* f = new TfrmRWO;
            f->resize(1400, 800);
            f->show();
            // Handles the events pending after show, so that their work falls inside the
            // measurement.
            QApplication::processEvents();
            // Has to be read before the delete, as the dataset is reached through the form.
            shown = f->tblsop->RecordCount();
            delete f;
        });
    // Tests for a minimum and not for equality, because the table may hold other rows besides the
    // prepared ones.
    if (shown < 10000)
        qFatal("the list showed %d rows", shown);
}
BENCHMARK(BM_WaitingListVsFetch)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, prepare);
}
