#pragma once
// The order summaries on a fresh demo database: customer ZQOS (no demo rows),
// seasons 51, 52 and 53 of plant SL, with the lines that must not count.
//   53: F1 flow, no change (C1, priced 12.5); F2 flow, unchecked; R1 repeat
//       (last in 51), one revision line; N1 new; N2 new ("NEW" although in 52);
//       out lines X1 (flow, in 52) and X2 (new) of the style item "Sport".
//   52: F1, F2, N2, X1 10 pieces each (SL) and X1 5 pieces of plant KB.
//   51: R1 10 pieces.
#include "tests/common/reportformtest.h"
#include "tests/common/testdb.h"

#include "analysis/analysisforms.h"
#include "app/analysis/analysisopen.h"
#include "app/appforms.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QDateTime>

namespace ordsumtest {

// Stamps of today: a run deletes the runs older than 7 days.
inline const QDateTime kRun(QDate::currentDate(), QTime(10, 0));
inline const QDateTime kOutRun(QDate::currentDate(), QTime(11, 0));

class OrdSumTest : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerAppForms();
        registerAnalysisForms();
        MessageService::clear();
    }

public:
    struct Line {
        const char* plant;
        const char* cust;
        const char* stage;
        const char* season;
        const char* style;   // null: no style
        const char* flag6;
        const char* item;
        const char* range;
        const char* dc;
        const char* shpm;
        const char* orn;
        const char* acol;
        int qty;
        int tout;
    };
    static void line(int seq, const Line& l)
    {
        auto s = [](const char* x) { return x ? QVariant(QString::fromUtf8(x)) : QVariant(); };
        RunSql(QStringLiteral("insert into tbl_ord_prj (seq, tplant, cust, pjc1, jhrs, cstyle, flag6, jhrs1, jhrs2, dcdate, "
                              "shpm, orn, acol, qty, tout) values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, "
                              ":x11, :x12, :x13, :x14, :x15)"),
               {seq + 900000, s(l.plant), s(l.cust), s(l.stage), s(l.season), s(l.style), s(l.flag6), s(l.item), s(l.range),
                s(l.dc), s(l.shpm), s(l.orn), s(l.acol), l.qty, l.tout});
    }
    static void zqos()
    {
        const char* nc = "NC";
        const Line lines[] = {
            {"SL", "ZQOS", "PJ", "51", "R1", "B", "Lace", "Lace (old)", "2025-02-01", "SEA", nc, "NAV", 10, 0},
            {"SL", "ZQOS", "PO", "52", "F1", "B", "Lace", "Lace (old)", "2025-05-01", "SEA", nc, "RED", 10, 0},
            {"SL", "ZQOS", "PJ", "52", "F2", "K", "Lace", "Lace (old)", "2025-05-01", "SEA", nc, "PNK", 10, 0},
            {"SL", "ZQOS", "PJ", "52", "N2", "K", "Cotton", "Cotton", "2025-05-01", "SEA", nc, "WHT", 10, 0},
            {"SL", "ZQOS", "PJ", "52", "X1", "B", "Sport", "Sport", "2025-05-01", "SEA", nc, "GRN", 10, 0},
            {"SL", "ZQOS", "C1", "53", "F1", "B", "Lace", "Lace (old)", "2025-08-01", "SEA", nc, "RED", 150, 0},
            {"SL", "ZQOS", "PJ", "53", "F2", "K", "Lace", "Lace (old)", "2025-08-01", "SEA", nullptr, "PNK", 40, 0},
            {"SL", "ZQOS", "PJ", "53", "R1", "B", "Lace", "Lace (old)", "2025-08-01", "SEA", "RVS: lower cup", "NAV", 60, 0},
            {"SL", "ZQOS", "PJ", "53", "R1", "B", "Lace", "Lace (old)", "2025-08-01", "SEA", nc, "RED", 40, 0},
            {"SL", "ZQOS", "PJ", "53", "N1", "U", "Cotton", "Cotton", "2025-09-01", "AIR", nc, "WHT", 30, 0},
            {"SL", "ZQOS", "PJ", "53", "N1", "U", "Cotton", "Cotton", "2025-09-01", "AIR", nc, "BLK", 20, 0},
            {"SL", "ZQOS", "PJ", "53", "N2", "K", "Cotton", "Cotton", "2025-09-01", "AIR", "NEW", "WHT", 40, 0},
            {"SL", "ZQOS", "PJ", "53", "X1", "B", "Sport", "Sport", "2025-08-01", "SEA", nc, "GRN", 70, 1},
            {"SL", "ZQOS", "PJ", "53", "X2", "K", "Sport", "Sport", "2025-08-01", "SEA", nc, "YEL", 25, 1},
            // must not count: another plant's twin (52), lines without a style, another customer's style
            {"KB", "ZQOS", "PJ", "52", "X1", "B", "Sport", "Sport", "2025-05-01", "SEA", nc, "GRN", 5, 0},
            {"SL", "ZQOS", "PO", "53", "", "B", "Lace", "Lace (old)", "2025-08-01", "SEA", nc, "RED", 999, 0},
            {"SL", "ZQOS", "PO", "53", nullptr, "B", "Lace", "Lace (old)", "2025-08-01", "SEA", nc, "RED", 999, 0},
            {"SL", "ZQOT", "PO", "53", "F1", "B", "Lace", "Lace (old)", "2025-08-01", "SEA", nc, "RED", 999, 0},
        };
        int seq = 0;
        for (const Line& l : lines)
            line(++seq, l);
        // F1's first SO line carries its price; a later one and another customer's do not count
        RunSql("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, cstyle) values ('ZQS1', 1, 'ZQOS001', 'J1', 'R1', 'RED', 'F1')");
        RunSql("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, cstyle) values ('ZQS2', 1, 'ZQOS002', 'J2', 'R2', 'RED', 'F1')");
        RunSql("insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, cstyle) values ('ZQS0', 1, 'ZQOT001', 'J3', 'R3', 'PNK', 'F2')");
        RunSql("insert into tbl_erppric (j_no, ordline, uprc) values ('ZQOS001', 1, 12.5)");
        RunSql("insert into tbl_erppric (j_no, ordline, uprc) values ('ZQOS002', 1, 99)");
        RunSql("insert into tbl_erppric (j_no, ordline, uprc) values ('ZQOT001', 1, 50)");
        // divisions: the lowest sequence names the team
        RunSql("insert into cust_exfty (seq, grp, cust, pgrp, lst2, tplant, pmth) values (990002, 'D', 'ZQOS', 'ZQOS', 'Z', 'SL', 'Z')");
        RunSql("insert into cust_exfty (seq, grp, cust, pgrp, lst2, tplant, pmth) values (990001, 'C', 'ZQOS', 'ZQOS', 'Z', 'SL', 'Z')");
    }
    static void summaryRun(const QDateTime& tm = kRun)
    {
        RunSql("execute procedure sp_gen_tmpordsummary(:x1, 'ZQOS', '53')", {tm});
        RunSql("execute procedure sp_gen_tmpordsummary_01(:x1, 'ZQOS', '53')", {tm});
    }
    static void outRun(const QDateTime& tm = kOutRun)
    {
        RunSql("execute procedure sp_gen_tmpordsummary_out(:x1, 'ZQOS', '53')", {tm});
        RunSql("execute procedure sp_gen_tmpordsummary_01(:x1, 'ZQOS', '53')", {tm});
    }
    static QVariant runValue(const QString& expr, const QDateTime& tm = kRun, const QString& where = QString())
    {
        return SqlValue(QStringLiteral("select %1 from tbl_tmp_ordsummary where tm = :x1%2").arg(expr, where), {tm});
    }
};

} // namespace ordsumtest
