// The next-day plan sheet of 300 plan rows to PDF, both passes, its look-ups
// read once per print, against a bare QSqlQuery walk of the same rows and
// look-ups and a bare QPainter loop drawing the same texts.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "achievement/gaiprint/gaiprint_sql.h"
#include "achievement/gaiprint/nextdaysheet.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QPainter>
#include <QSqlRecord>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {
// Prints a next-day plan through NextDaySheet and times it against plain queries and a painter
// loop. prepare inserts the plan rows under one time stamp, and both sides select them by that
// stamp in the same order. The bare side runs four look-ups for each row, 1,200 for the 300 rows,
// and drops their results, since only their cost counts. Each call writes a PDF of its own into a
// temporary folder.
constexpr int kRows = 300;
// Must equal the tm literal in prepare's insert: both sides select the plan by it and would find
// no rows otherwise.
const QDateTime kStamp(QDate(2031, 5, 6), QTime(9, 0));

// Row n goes to line N(1 + mod(n, 60)), so N1 holds n = 60, 120, 180, 240 and 300. Rows up to 150
// belong to SL and the rest to KB, so a line has rows of both plants. The ledger days, 5 and 6
// May, lie before the plan day of 7 May, which makes them earlier days for the efficiency look-up.
void prepare()
{
    // 60 lines of 5 QNs; every QN with two transit lines and two earlier ledger days
    BenchRun(QStringLiteral(
                 "execute block as declare n integer = 0; begin while (n < %1) do begin n = n + 1; "
                 "insert into line_shjs_zoda (tm, pline, seq, dseq, flag, tplant, tshop, j_no, j2_job, rwo, fccs, acol, "
                 "cstyle, flag6, scqty, dt1, psect, csect, eot, ceot, dbxl, eff1, eff2, lst, ksjs, lst1, ksjs1, zktd, "
                 "date1, lstr, trs, pqty, aqty1, pqty1, sjrs1, sjrs2, shjs, xjs, aqty, lflag1, dflag, flag3, flags) "
                 "values ('2031-05-06 09:00:00', 'N' || (1 + mod(:n, 60)), :n, 1, '0', iif(:n <= 150, 'SL', 'KB'), "
                 "'3A', 'PRJ' || mod(:n, 17), 'W' || :n, 'R1', 'F1', 'C' || mod(:n, 5), 'STY' || mod(:n, 23), 'B1', "
                 "600, '2031-05-07', mod(:n, 3) * 5, 10, 85, 1, 80, 82, 78, 's', 1, 'z', 10, 9.5, '2031-05-08', 22, "
                 "20, 320, mod(:n, 2) * 4, 1.5, 1, 2, 10, 32, 15, 3, 'A', '2s', 'o'); "
                 "insert into tbl_lwo_dt (pline, seq, cfmd) values ('N' || (1 + mod(:n, 60)), :n, mod(:n, 2)); "
                 "insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty, tqty) "
                 "values ('N' || (1 + mod(:n, 60)), :n, 'J', 1, 'W', 'R', 'C', 1, 300, 280); "
                 "insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty, tqty) "
                 "values ('N' || (1 + mod(:n, 60)), :n, 'J', 1, 'W', 'R', 'C', 2, 300, 290); "
                 "insert into line_shjs (pline, seq, dseq, flag, dt1, eff1, eff2, csect) "
                 "values ('N' || (1 + mod(:n, 60)), :n, 1, '0', '2031-05-05', 80, 70, 10); "
                 "insert into line_shjs (pline, seq, dseq, flag, dt1, eff1, eff2, csect) "
                 "values ('N' || (1 + mod(:n, 60)), :n, 2, '0', '2031-05-06', 80, 90, 10); end end")
                 .arg(kRows));
}

// The bare side: the rows and the same look-ups by QSqlQuery, and each row's
// texts drawn with QPainter on a PDF, a page per 40 rows.
void bare(const QString& file)
{
    QSqlDatabase db = Databases::scheduling();
    QSqlQuery rows(db), look(db);
    rows.prepare(QStringLiteral("select * from line_shjs_zoda where tm=:x1 order by pline,seq,dseq"));
    rows.bindValue(QStringLiteral(":x1"), kStamp);
    rows.exec();
    QPdfWriter pdf(file);
    // Comes before height() and width() are read below, as turning the page swaps them.
    pdf.setPageOrientation(QPageLayout::Landscape);
    QPainter p(&pdf);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(6);
    p.setFont(font);
    // Rows start one step down, so the 40th sits at 40 of 42 steps and stays on the page.
    const int step = pdf.height() / 42;
    int y = step, onPage = 0;
    // Binds values[i] to :x(i + 1) and returns the first column of the first row, or an invalid
    // value when there is none. The shared query is prepared anew on every call, because the four
    // statements take turns on it.
    auto lookUp = [&look](const SqlText& sql, const QVariantList& values) {
        look.prepare(sql.str());
        for (int i = 0; i < values.size(); ++i) look.bindValue(QStringLiteral(":x%1").arg(i + 1), values[i]);
        look.exec();
        return look.next() ? look.value(0) : QVariant();
    };
    while (rows.next()) {
        const QString line = rows.value(QStringLiteral("pline")).toString();
        const int seq = rows.value(QStringLiteral("seq")).toInt();
        lookUp(gaiprint_sql::sql("lineBalanced"), {line});
        lookUp(gaiprint_sql::sql("transitConfirmed"), {line, seq});
        lookUp(gaiprint_sql::sql("transitQuantities"), {line, seq});
        lookUp(gaiprint_sql::sql("earlierEff"), {line, seq, rows.value(QStringLiteral("dt1"))});
        // The break comes before the 41st row is drawn, so no empty page can follow the last one:
        // 300 rows fill seven pages and put 20 on an eighth.
        if (++onPage > 40) {
            pdf.newPage();
            y = step;
            onPage = 1;
        }
        int x = 0;
        // The plan table has more than 29 columns, so the first 29 are drawn and the modulo never
        // wraps.
        for (int c = 0; c < 29; ++c, x += pdf.width() / 29)
            p.drawText(x, y, rows.value(c % rows.record().count()).toString());
        y += step;
    }
}

void BM_NextDayPrint(benchmark::State& state)
{
    QTemporaryDir dir;
    // Declared before the sheet, which is given its address, and so destroyed after it.
    ClientDataSet data;
    NextDaySheet sheet(&data);
    NextDayHeader h{QStringLiteral("SL"), QStringLiteral("3A"), QStringLiteral("2031/05/07"), QStringLiteral("* Confirmed *"),
                    kStamp};
    // Shared by both sides, so every call gets a new number and no file is written twice.
    int n = 0;
    RunAlternating(state, "next-day plan of 300 rows to PDF, both passes / bare QSqlQuery walk and QPainter loop",
                   [&] { bare(dir.filePath(QStringLiteral("bare%1.pdf").arg(++n))); },
                   [&] {
                       data.OpenWith(QStringLiteral("select * from line_shjs_zoda where tm=:x1 order by pline,seq,dseq"),
                                     {kStamp});
                       // Runs after the rows are opened and before printing, in every round, so
                       // preparing the sheet is part of the measured time.
                       sheet.prepare(h);
                       sheet.report()->PrintToPdf(dir.filePath(QStringLiteral("ours%1.pdf").arg(++n)));
                   });
    state.counters["rows"] = double(sheet.rows().size());
}
BENCHMARK(BM_NextDayPrint)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
