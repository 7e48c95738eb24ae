// The demo QNs of the planning board: what they show, and that their dates are
// a schedule: on each line a QN starts where the QN before it finished, unless
// it is locked or merged with it, and a re-scheduling as of today moves nothing.
#include "tests/board/qnfixture.h"

namespace demo_tests {
using namespace qntest;

// SQL condition that picks the demo QNs by the first four characters of j_no. It is spliced into
// statements as text, and its bare column name is swapped for an aliased one wherever a query
// reads tblshedule under an alias.
const char* const kMine = "substring(j_no from 1 for 4) in ('CRTE','LEGD','OLDC','MIRA','NOVA','VELA')";

class BoardDemoTest : public QnTest {
protected:
    // Counts the demo QNs that also meet the given condition. The text is joined with a plain
    // "and", so a condition with "or" at its top level must bring its own brackets.
    int count(const QString& where)
    {
        return value(QStringLiteral("select count(*) from tblshedule where %1 and %2").arg(QLatin1String(kMine), where)).toInt();
    }
};

TEST_F(BoardDemoTest, QnsOfSixCustomersOnEveryActiveLine)
{
    ClientDataSet lines;
    // The count is a subquery per line, so an active line without demo QNs still comes back, with
    // 0, and fails the bound of 35 instead of dropping out of the result.
    lines.OpenWith(QStringLiteral("select l.pline, (select count(*) from tblshedule s where s.pline = l.pline and %1) "
                                  "from tblline l where l.lactive = 1 order by l.pline")
                       .arg(QString::fromLatin1(kMine).replace("j_no", "s.j_no")));
    EXPECT_EQ(lines.RecordCount(), 12);
    for (lines.First(); !lines.Eof(); lines.Next()) {
        SCOPED_TRACE(lines.Fields(0)->AsString().toStdString());
        EXPECT_GE(lines.Fields(1)->AsInteger(), 35);
    }
    EXPECT_EQ(value(QStringLiteral("select count(distinct substring(j_no from 1 for 4)) from tblshedule where %1")
                        .arg(QLatin1String(kMine)))
                  .toInt(),
              6);
    EXPECT_EQ(value("select count(distinct left(flag6, 1)) from tblshedule where tplant > ''").toInt() >= 3, true);
    // Closed line: finished QNs only; the pool line waits without dates.
    EXPECT_GE(count("pline = 'T199X'"), 10);
    // This counts counterexamples and would also pass on a line with no QNs; the minimum of 10
    // just above rules that out.
    EXPECT_EQ(count("pline = 'T199X' and (yzh <> 1 or flag3 <> 'x')"), 0);
    EXPECT_EQ(value("select sim_line from tblline where pline = 'SIM.SL'").toInt(), 1);
    EXPECT_GE(count("pline = 'SIM.SL' and yzh = 0 and cfksrq is null"), 3);

    // From six months back to months ahead: finished, running and open QNs.
    const QDate today = QDate::currentDate();
    EXPECT_LE(value(QStringLiteral("select min(cfksrq) from tblshedule where %1").arg(QLatin1String(kMine))).toDate(),
              today.addMonths(-6).addDays(1));
    EXPECT_GE(value(QStringLiteral("select max(cfwcrq) from tblshedule where %1").arg(QLatin1String(kMine))).toDate(),
              today.addMonths(3));
    // The comparison is strict, so a QN that finishes today may still be open. The pool line is
    // left out.
    EXPECT_EQ(count(QStringLiteral("cfwcrq < '%1' and (yzh <> 1 or flag3 <> 'x' or pd8 is null) and pline <> 'SIM.SL'")
                        .arg(today.toString(Qt::ISODate))),
              0);
    // Open QNs whose start is today or earlier must be marked as running. QString::arg fills
    // numbered markers only, so both percent signs reach the database, where they match like one:
    // any text that ends in s.
    EXPECT_EQ(count(QStringLiteral("yzh = 0 and cfksrq <= '%1' and (flag3 not like '%%s' or a_aksrq is null)")
                        .arg(today.toString(Qt::ISODate))),
              0);
    EXPECT_GE(count(QStringLiteral("yzh = 0 and flag3 like '%%s'")), 10);
    EXPECT_GE(count(QStringLiteral("yzh = 0 and cfksrq > '%1' and coalesce(flag3, '') = ''").arg(today.toString(Qt::ISODate))), 100);

    // What the board shows them by.
    const char* const shown[] = {"lockcfks = 1", "fccs = '1/2u'", "fccs = '2/2d'", "qnf = 'm'", "flag4 = 'a'",
                                 "flag4 = 'A'", "rqxc < 0", "rqxc > 30", "tshop = 'PPW'", "pline = 'T056F'"};
    // Each condition must match at least one demo QN; the trace names the one that doesn't.
    for (const char* w : shown) {
        SCOPED_TRACE(w);
        EXPECT_GT(count(QString::fromLatin1(w)), 0);
    }
}

TEST_F(BoardDemoTest, EachQnStartsWhereTheQnBeforeItFinished)
{
    ClientDataSet q;
    // The walk below compares neighbouring records, so it relies on the order by line and seq. QNs
    // without a start are left out and don't affect the finish that is carried along.
    q.OpenWith(QStringLiteral("select pline, seq, cfksrq, cfksjs, cfwcrq, cfwcjs, lockcfks, qnf from tblshedule "
                              "where %1 and cfksrq is not null order by pline, seq")
                   .arg(QLatin1String(kMine)));
    // Starts empty, so the first QN of a line is not compared with anything and only sets the
    // values for the next one.
    QString line;
    QDate finish;
    double finishSect = 0;
    QString prevFlow;
    int checked = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString l = q.FieldByName("pline")->AsString();
        const QDate start = q.FieldByName("cfksrq")->AsDate();
        const double startSect = q.FieldByName("cfksjs")->AsFloat();
        const bool locked = q.FieldByName("lockcfks")->AsInteger() == 1;
        // Both neighbours must carry "m", so the first QN of a merged run is still checked against
        // the one before it.
        const bool merged = q.FieldByName("qnf")->AsString() == "m" && prevFlow == "m";
        if (l == line && !locked && !merged) {
            SCOPED_TRACE((l + " " + q.FieldByName("seq")->AsString()).toStdString());
            // A later date passes with any section, so gaps are allowed; the section counts only
            // when both dates are equal. The 1e-9 absorbs floating-point noise.
            EXPECT_TRUE(start > finish || (start == finish && startSect >= finishSect - 1e-9));
            ++checked;
        }
        line = l;
        prevFlow = q.FieldByName("qnf")->AsString();
        if (!locked || q.FieldByName("cfwcrq")->AsDate() > finish) {
            finish = q.FieldByName("cfwcrq")->AsDate();
            finishSect = q.FieldByName("cfwcjs")->AsFloat();
        }
    }
    // Shows that the skipped locked, merged and first QNs still leave enough real comparisons.
    EXPECT_GT(checked, 400);
    // The dates are the schedule: re-scheduling as of today moves none of the
    // open QNs (on lines where no QN of another demo file comes before them).
    const QString lines = QStringLiteral(
        "select pline from tblline l where lactive = 1 and not exists (select 1 from tblshedule o where o.pline = l.pline "
        "and o.yzh = 0 and not %1 and o.seq < (select max(m.seq) from tblshedule m where m.pline = l.pline and %2))")
                              .arg(QString::fromLatin1(kMine).replace("j_no", "o.j_no"), QString::fromLatin1(kMine).replace("j_no", "m.j_no"));
    // Writes each open QN as one text line with sections to six decimals, so 5 reads 5.000000 and
    // smaller differences don't count as a move.
    auto dates = [&]() {
        ClientDataSet d;
        d.OpenWith(QStringLiteral("select pline, seq, cfksrq, cfksjs, cfwcrq, cfwcjs from tblshedule where %1 and yzh = 0 "
                                  "and pline in (%2) order by pline, seq")
                       .arg(QLatin1String(kMine), lines));
        QStringList out;
        for (d.First(); !d.Eof(); d.Next())
            out << QStringLiteral("%1/%2 %3 %4 - %5 %6")
                       .arg(d.Fields(0)->AsString(), d.Fields(1)->AsString(), d.Fields(2)->AsString())
                       .arg(d.Fields(3)->AsFloat(), 0, 'f', 6)
                       .arg(d.Fields(4)->AsString())
                       .arg(d.Fields(5)->AsFloat(), 0, 'f', 6);
        return out;
    };
    // Must be taken before the procedure runs, since the same rows are read again afterwards and
    // compared as whole lists.
    const QStringList before = dates();
    EXPECT_GT(before.size(), 100);
    ClientDataSet l;
    l.OpenWith(lines);
    EXPECT_GE(l.RecordCount(), 4);
    for (l.First(); !l.Eof(); l.Next())
        run("execute procedure sp_calcschedule(:x1, :x2)", {"", l.Fields(0)->AsString()});
    EXPECT_EQ(dates(), before);
}

} // namespace demo_tests
