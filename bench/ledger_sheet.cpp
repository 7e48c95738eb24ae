// The QN ledger sheet and the sewn-quantity form on the test database:
//  - opening the sheet as the board does (the three regeneration procedures,
//    the rows, the footers, shown) on a QN of 120 sewing days against a QN of
//    60 (target: 120 / 60 <= 2.2);
//  - a sewn size-line save (the guarded bound update and its change-log row in
//    one unit of work) against a bare bound update of the same columns of
//    another size line (target: <= 3).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "achievement/achievementforms.h"
#include "achievement/dialogs/Tfrmesewn.h"
#include "achievement/sheet/Tfrmzktd.h"
#include "app/board/ledgersheetopen.h"
#include "board/cellbuttons/ledger.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QLabel>
#include <QDate>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The statements below also spell the line out as 'BZ1', so a change here has to be made there
// too.
const QString kLine = QStringLiteral("BZ1");
// A Monday, so the first guess at a QN's span begins with a full week.
const QDate kStart(2027, 1, 4);

int liveRows(int seq)
{
    // Rows with flag '0' are the ones counted as live; makeQn() steers by this number and the
    // sheet is checked against it.
    return BenchCount(QStringLiteral("select count(*) from line_shjs where pline = 'BZ1' and flag = '0' and seq = %1").arg(seq));
}

void regenerate(int seq)
{
    ClientDataSet ds;
    // The same call serves the setup and the timed opening, so both work on a ledger made in one
    // way.
    RegenerateQnLedger(ds, kLine, seq);
}

// A QN on BZ1 whose span gives `days` sewing days.
void makeQn(int seq, int days)
{
    // The first end date assumes five sewing days a week: 60 days give 60 * 7 / 5 = 84 calendar
    // days and 120 give 168.
    BenchRun(QStringLiteral("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, cstyle, flag6, "
                            "scqty, awf, asah, trs, lstrs, tmu, ysjhl, fyl, kdjs, zktd, sctd, sclhjs, zhjs, bcjs, bzjs, xjs, "
                            "yzh, lockcfks, cfksrq, cfksjs, cfwcrq, cfwcjs, alxjs) values ('BZ1', %1, 'SO1', 1, '01', 'SL', '3A', "
                            "'CUS1P1', 'STY1', 'B1', 100000, 20, 0.5, 20, 20, 0.5, 85, 1, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, '%2', "
                            "0, '%3', 10, 20)")
                 .arg(seq)
                 .arg(kStart.toString(Qt::ISODate), kStart.addDays(days * 7 / 5).toString(Qt::ISODate)));
    QDate end = kStart.addDays(days * 7 / 5);
    // Approaches the wanted number of days by trial: regenerate, count, then move the end by the
    // shortfall. With 57 live days of 60 the end moves 3 calendar days on; too many days move it
    // back. A weekend in the added stretch can leave it short again, hence the repeats, limited to
    // 12.
    for (int i = 0; i < 12; ++i) {
        regenerate(seq);
        const int n = liveRows(seq);
        // Leaves before the end date is touched, so the ledger still matches the span that gave
        // this count.
        if (n == days) break;
        end = end.addDays(days - n);
        BenchRun(QStringLiteral("update tblshedule set cfwcrq = '%1' where pline = 'BZ1' and seq = %2")
                     .arg(end.toString(Qt::ISODate))
                     .arg(seq));
    }
    // Done once the span is settled, because rows added by a later regeneration would lack these
    // values.
    BenchRun(QStringLiteral("update line_shjs set csect_sp = psect, alrs = 20, sjrs1 = 20, sjrs = 22, sjrs3 = 2, "
                            "eff2_sp = 85, aqty_sp = 300 where pline = 'BZ1' and seq = %1")
                 .arg(seq));
    std::printf("QN BZ1/%d: %d live days\n", seq, liveRows(seq));
}

void prepare()
{
    MessageService::setRecording(true);
    registerAchievementForms();
    BenchRun(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive, ysjhl) values ('BZ1', 'SL', '3A', 1, 85)"));
    // 400 days from the start leave plenty of room beyond the 168 or so of the longer QN, even
    // after its end has been moved.
    BenchRun(QStringLiteral("execute procedure set_calendar('BZ1', '%1', '%2')")
                 .arg(kStart.toString(Qt::ISODate), kStart.addDays(400).toString(Qt::ISODate)));
    makeQn(1, 60);
    makeQn(2, 120);
    // the sewn rows of QN 1: four size lines
    for (int did = 1; did <= 4; ++did)
        BenchRun(QStringLiteral("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, qty, pqty, "
                                "tqty, ttqty) values ('BZ1', 1, 'CUS1P1', 1, 'W1', 'R1', '01', %1, 'S%1', 9000, 9000, 9000, 9000)")
                     .arg(did));
    // Follows the four inserts, as it is called for the QN they belong to; the save benchmark then
    // reads that QN in tbl_lwo_sew_sp.
    BenchRun(QStringLiteral("execute procedure sp_lwo_gensew('BZ1', 1)"));
}

void BM_Sheet120VsSheet60(benchmark::State& state)
{
    ClientDataSet header;
    DataSource source;
    source.setDataSet(&header);
    // One complete opening, from regeneration to closing, with the QN as the sole difference
    // between the sides.
    auto openOn = [&](int seq) {
        regenerate(seq);
        header.OpenWith(QStringLiteral("select * from tblshedule where pline = 'BZ1' and seq = :x1"), {seq});
        TForm* f = OpenQnLedgerSheet(QStringLiteral("SPE"), kLine, seq, &source);
        // Guards against timing a sheet that opened empty or in part. The count is an extra query,
        // but both sides pay for it.
        if (!f || Member<ClientDataSet>(*f, QStringLiteral("Query1")).RecordCount() != liveRows(seq)) qFatal("sheet not loaded");
        // Lets the pending paint and layout events run, so that showing the sheet is part of the
        // time.
        QApplication::processEvents();
        f->Close();
        // processEvents() does not carry out deferred deletes outside an event loop, so they are
        // sent here; closed forms would otherwise gather from round to round.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The shorter QN is the baseline. Work that grows in step with the days gives a ratio near 2,
    // and fixed costs pull it lower.
    RunAlternating(state, "Ledger sheet opened on 120 sewing days / on 60", [&] { openOn(1); }, [&] { openOn(2); });
}

void BM_SewnSaveVsBareUpdate(benchmark::State& state)
{
    Tfrmesewn form;
    form.openFor({kLine, 1, kStart}, QStringLiteral("SPE"), QStringLiteral("ZKTD"), 1, nullptr, {}, true);
    ClientDataSet& q = *form.Query1;
    ClientDataSet other;
    // A size line of the same QN, read once; the baseline changes its copy in memory and does not
    // fetch the row again.
    other.OpenWith(QStringLiteral("select * from tbl_lwo_sew_sp where pline = 'BZ1' and seq = 1 and did = 2"));
    QVariantMap otherRow = RowOf(other);
    // Shared by both lambdas, so the value written changes from one save to the next and a post
    // has a real change to store. The remainder keeps it between 0 and 49.
    int i = 0;
    auto ours = [&] {
        q.First();
        q.Edit();
        q.FieldByName(QStringLiteral("a101"))->setValue(++i % 50);
        q.Post();
        // The form's label is how the outcome is read here. Without the check, a refused save
        // would pass as a very fast one.
        if (form.Label9->text() != QLatin1String("EDIT")) qFatal("sewn save refused");
    };
    auto bare = [&] {
        otherRow[QStringLiteral("a101")] = ++i % 50;
        const BoundStatement st = SewnRowWrite(true).boundUpdate(otherRow);
        QSqlQuery u(Databases::scheduling());
        // The values are bound by position, so each named marker becomes a question mark: ":a101"
        // turns into "?". This relies on st.values following the order of the markers. The text is
        // copied first because st is const and replace() works in place.
        u.prepare(QString(st.sql).replace(QRegularExpression(QStringLiteral(":[a-z_0-9]+")), QStringLiteral("?")));
        for (const QVariant& v : st.values) u.addBindValue(v);
        if (!u.exec()) qFatal("%s", qPrintable(u.lastError().text()));
    };
    RunAlternating(state, "Sewn size-line save with its log / bare bound update", bare, ours);
}

BENCHMARK(BM_Sheet120VsSheet60)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_SewnSaveVsBareUpdate)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
