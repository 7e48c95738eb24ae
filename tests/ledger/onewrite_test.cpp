// A QN's rows brought up to date with their running sums in one write
// (SP_updlineshjs_001 with x3 1, as the day pair runs it) end as the two
// procedures in turn leave them (SP_updlineshjs_001, then SP_updlineshjslst):
// every column, the row version upd_no included. Two lines hold the same QNs;
// each change is made on both, then one line is built the two-step way and
// the other the one-write way.
#include "tests/ledger/ledgerfixture.h"

#include "platform/data/connection.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

namespace ledger_onewrite_tests {
using namespace ledgertest;

const QString kTwoSteps = QStringLiteral("TL1");
const QString kOneWrite = QStringLiteral("TL2");

class LedgerOneWriteTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        makeLine(kOneWrite);
        for (const QString& line : {kTwoSteps, kOneWrite}) {
            addQn(line, 1, 600, 100);
            addQn(line, 2, 500, 90);
            run("update tblshedule set cfksrq = :x1, cfksjs = 0, cfwcrq = :x2, cfwcjs = 10, yzh = 0 "
                "where pline = :x3 and seq = 1",
                {mar(1), mar(4), line});
            run("update tblshedule set cfksrq = :x1, cfksjs = 10, cfwcrq = :x2, cfwcjs = 5, yzh = 0 "
                "where pline = :x3 and seq = 2",
                {mar(2), mar(5), line});
        }
    }
    static void build()
    {
        for (int seq : {1, 2}) {
            for (const QString& line : {kTwoSteps, kOneWrite})
                run("execute procedure SP_DIVIDEDSHJS(:x1, :x2, :x3)", {line, seq, QDateTime::currentDateTime()});
            run("execute procedure SP_updlineshjs_001(:x1, :x2)", {kTwoSteps, seq});
            run("execute procedure SP_updlineshjslst(:x1, :x2)", {kTwoSteps, seq});
            run("execute procedure SP_updlineshjs_001(:x1, :x2, 1)", {kOneWrite, seq});
        }
    }
    // Every column but the line of every ledger row of a line.
    static QStringList rows(const QString& line)
    {
        QSqlQuery q(Databases::scheduling());
        q.prepare("select * from line_shjs where pline = ? order by seq, dseq");
        q.addBindValue(line);
        if (!q.exec())
            return {};
        QStringList out;
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                if (q.record().fieldName(i).compare(QLatin1String("pline"), Qt::CaseInsensitive) != 0)
                    cols << q.record().fieldName(i) + '=' + (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
            out << cols.join(' ');
        }
        return out;
    }
};

TEST_F(LedgerOneWriteTest, OneWriteLeavesTheRowsAsTheTwoProceduresInTurn)
{
    struct Change {
        const char* what;
        const char* sql;   // :x1 the line, :x2 a day
        // a running sum or version that the change must move on line TL2
        const char* moved;
    };
    const Change changes[] = {
        {"the first build (new rows: plan and chase efficiency both written)", nullptr,
         "select count(*) from line_shjs where pline = 'TL2' and flag = '0' and upd_no = 2 and dbxl = 0 "
         "and XLBX_LJ is not null"},
        {"output, chase-back and losses on a row",
         "update line_shjs set aqty = 150, aqty1 = 30, aqty_sp = 140, ceot = 4, xlbx = 2, ycbx = 1, xlbx_sp = 1.5, "
         "ycbx_sp = 0.5 where pline = :x1 and seq = 1 and dt1 = :x2",
         "select count(*) from line_shjs where pline = 'TL2' and seq = 1 and dt1 > '2027-03-01' and XLBX_LJ1 = 2 "
         "and YCBX_LJ1_SP = 0.5"},
        {"a rate change moving both the plan and the chase efficiency",
         "update tblshedule set jxjs = 25 where pline = :x1 and seq = 1 and :x2 is not null",
         "select count(*) from line_shjs where pline = 'TL2' and seq = 1 and xjs = 25 and dbxl = 30"},
        {"the behind base", "update tblshedule set yszjs = 8 where pline = :x1 and seq = 1 and :x2 is not null",
         "select count(*) from line_shjs where pline = 'TL2' and seq = 1 and MWFBNC > 0"},
        {"actual sections and chase-back moving the GAI % (eff2) and the chase efficiency, not the plan",
         "update line_shjs set csect = 5, aqty1 = 40 where pline = :x1 and seq = 1 and dt1 = :x2",
         "select count(*) from line_shjs where pline = 'TL2' and seq = 1 and eff2 > 0 and dbxl = 40"},
        {"a loss on the other QN's row",
         "update line_shjs set xlbx = 3, ycbx_sp = 2 where pline = :x1 and seq = 2 and dt1 = :x2",
         "select count(*) from line_shjs where pline = 'TL2' and seq = 2 and ZYCBX_LJ_SP = 2"},
        {"the QN's finish moved a day earlier",
         "update tblshedule set cfwcrq = :x2, cfwcjs = 15 where pline = :x1 and seq = 1",
         "select count(*) from line_shjs where pline = 'TL2' and seq = 1 and flag = '1'"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        if (c.sql)
            for (const QString& line : {kTwoSteps, kOneWrite})
                run(QString::fromLatin1(c.sql), {line, mar(2)});
        build();
        EXPECT_GT(value(QString::fromLatin1(c.moved)).toInt(), 0) << "the change moved nothing";
        ASSERT_FALSE(rows(kOneWrite).isEmpty());
        EXPECT_EQ(rows(kOneWrite), rows(kTwoSteps));
    }
}

} // namespace ledger_onewrite_tests
