// The day pair rebuilds a QN only when one of its inputs changed since its
// last build, and passes over a line day (the QNs' order and shares) only
// when a live row or the plannable sections of the day changed since its last
// pass. After each change of an input (the QN row, its halt status, the
// line's plannable sections, its own rows, another QN's row on its line day,
// the learning curves, its size lines) a run over the week leaves every
// ledger row as a run that rebuilds every QN on every day leaves it.
#include "tests/ledger/ledgerfixture.h"

#include "platform/data/connection.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace ledger_changes_tests {
using namespace ledgertest;

class LedgerChangesTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        addQn(QString::fromLatin1(kLine), 1, 600, 100);
        addQn(QString::fromLatin1(kLine), 2, 500, 100);
        addQn(QString::fromLatin1(kLine), 3, 400, 90);
        span(1, mar(1), 0, mar(2), 10);   // Mon, Tue
        span(2, mar(2), 10, mar(5), 5);   // Tue, Thu, Fri
        span(3, mar(4), 0, mar(6), 10);   // Thu, Fri, Sat
    }
    static void span(int seq, const QDate& ks, double kj, const QDate& ws, double wj)
    {
        run("update tblshedule set cfksrq = :x1, cfksjs = :x2, cfwcrq = :x3, cfwcjs = :x4, yzh = 0 "
            "where pline = 'TL1' and seq = :x5",
            {ks, kj, ws, wj, seq});
    }
    // The day pair over the test week on the line; `everyQn` rebuilds every QN on every
    // day, as if none had been built before, and passes over every line day.
    static void week(bool everyQn = false)
    {
        if (everyQn)
            run("delete from tbl_ledger_daypass");
        for (QDate d = mar(1); d <= mar(7); d = d.addDays(1)) {
            if (everyQn)
                run("delete from tbl_ledger_qnbuilt");
            run("execute procedure sp_merovan_regenerategai_new('SL', '', 'TL1', :x1)", {d});
        }
    }
    // Every column of every ledger row of the line.
    static QStringList rows()
    {
        QSqlQuery q(Databases::scheduling());
        if (!q.exec("select * from line_shjs where pline = 'TL1' order by seq, dseq"))
            return {};
        QStringList out;
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                cols << q.record().fieldName(i) + '=' + (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
            out << cols.join(' ');
        }
        return out;
    }
};

TEST_F(LedgerChangesTest, EachChangedInputGivesWhatAFullRebuildGives)
{
    week();
    ASSERT_EQ(value("select count(*) from line_shjs where pline = 'TL1' and flag = '0'").toInt(), 8);
    struct Change {
        const char* what;
        const char* sql;
        QVariantList values;
        bool putBack = false;   // the change is the pass's own output: the run restores the rows
    };
    const Change changes[] = {
        {"QN finish moved", "update tblshedule set cfwcrq = :x1, cfwcjs = 15 where pline = 'TL1' and seq = 2", {mar(4)}},
        {"QN rate", "update tblshedule set jxjs = 25 where pline = 'TL1' and seq = 1", {}},
        {"halt status", "insert into tbl_schstatus (pline, seq, sta1) values ('TL1', 3, 'H')", {}},
        {"plannable sections of a day", "update week52 set arr_ky = 16 where line = 'TL1' and date1 = :x1", {mar(5)}},
        {"actual output and sections on a row",
         "update line_shjs set aqty = 150, diff = 150, csect = 8 where pline = 'TL1' and seq = 2 and dt1 = :x1", {mar(2)}},
        {"a loss on a row", "update line_shjs set xlbx = 2 where pline = 'TL1' and seq = 2 and dt1 = :x1", {mar(4)}},
        {"the behind base", "update tblshedule set yszjs = 8 where pline = 'TL1' and seq = 2", {}},
        {"another QN's row with output on the day",
         "insert into line_shjs (pline, seq, dseq, flag, dt1, date1, psect, aqty, diff) "
         "values ('TL1', 1, 9, '0', :x1, :x1, 0, 50, 50)",
         {mar(5)}},
        // a live row whose QN is gone: only the line day's pass gives it its order and shares
        {"a row of no QN joins a day",
         "insert into line_shjs (pline, seq, dseq, flag, dt1, date1, psect, csect) values ('TL1', 99, 1, '0', :x1, :x1, 4, 3)",
         {mar(2)}},
        {"that row's shares overwritten",
         "update line_shjs set gsl1 = 1, GSL1_SP = 1, sjshl = 1, QNSEQ1 = '9' where pline = 'TL1' and seq = 99", {}, true},
        {"generated columns cleared", "update line_shjs set pqty = null, QNSEQ1 = null, dbl = null where pline = 'TL1' and seq = 3", {}},
        {"the plant's curve", "insert into tblplant_learn (seq, tplant, ptyp, lr1, le1, edt) values (9001, 'SL', 'B', 40, 75, "
                              "dateadd(-1 day to current_date))", {}},
        {"the line's curve", "update tblline set learn1 = 10, leff1 = 50 where pline = 'TL1'", {}},
        {"the customer's curve on the line",
         "insert into tbl_linelearn (seq, pline, cust, ptyp, lr1, le1) values (9001, 'TL1', 'CUS1', 'B', 30, 70)", {}},
        {"sizes cut", "insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, tqty) "
                      "values ('TL1', 2, 'CUS1P1', 1, 'J1', 'R1', '01', 1, 120)", {}},
        {"another QN's row leaves the day", "update line_shjs set flag = '1' where pline = 'TL1' and seq = 1 and dt1 = :x1",
         {mar(5)}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const QStringList before = rows();
        run(QString::fromLatin1(c.sql), c.values);
        week();
        const QStringList after = rows();
        if (c.putBack)
            EXPECT_EQ(after, before);
        else
            EXPECT_TRUE(after != before) << "the change reached no ledger row";
        week(true);
        EXPECT_EQ(rows(), after);
    }
}

} // namespace ledger_changes_tests
