// The week-by-line procedures: the generated line and factory rows, the
// week carried into the option's slots (labours, lines, weighted efficiency
// and SAH; hours, working days and CU %), and the past performance of a line
// under a run stamp.
#include "tests/capacity/fcws_fixture.h"

namespace fcws_procs_tests {
using namespace fcwstest;

// Runs the week-by-line stored procedures against the test database and compares the rows they
// leave with hand-worked figures. A test seeds source rows, calls a procedure through run() or
// generate(), and reads the result back as strings joined with bars, so a whole row is checked at
// once. Most seeds come with decoys that would shift a figure if a key were dropped from a filter.
// The steps inside a test share the tables, so their order matters: the generated week rows must
// exist before they can be edited, carried into the option's slots or copied.
class FcwsProcs : public FcwsDb {};

TEST_F(FcwsProcs, GeneratedWeekRows)
{
    // A factory-loading week row of TZE02 in week 11 (slot 2) gives its product,
    // efficiency and SAH; the same line's row of 2028 must not count.
    run("insert into tbl_cap_fty (seq, tplant, tshop, pline, cust, flag6, yr, wk, peff, psah) "
        "values (gen_id(gen_tbl_cap_fty, 1), 'ZE', 'WZ1', 'TZE02', 'ZCF9', 'U1', 2027, 11, 65, 0.6)");
    // Week 10 is slot 1, so without the year filter the first case would show TZE02 as B with 99,
    // 0.9 and ZCX9 instead of K with 70, 0.4 and ZCB2.
    run("insert into tbl_cap_fty (seq, tplant, tshop, pline, cust, flag6, yr, wk, peff, psah) "
        "values (gen_id(gen_tbl_cap_fty, 1), 'ZE', 'WZ1', 'TZE02', 'ZCX9', 'B', 2028, 10, 99, 0.9)");
    // The three labour figures add up to the fourth: 5 + 22 + 5 = 32 for B and U, 0 + 17 + 5 = 22
    // for K. Slot 2 turns TZE02 from K into U because the seeded row carries U1, cut to its first
    // letter. Slot 5 has only the three working days of March 28 to 31, so its hours are half of a
    // full week: 24 + 6 = 30 against 48 + 12 = 60.
    struct Case {
        int wk;
        QStringList lines;
        QString factory;
    } cases[] = {
        {1, {"TZE01|B|5|22|5|32|70|0.4|ZCA1|WZ1", "TZE02|K|0|17|5|22|70|0.4|ZCB2|WZ1"}, "48|12|60|6|97"},
        {2, {"TZE01|B|5|22|5|32|70|0.4|ZCA1|WZ1", "TZE02|U|5|22|5|32|65|0.6|ZCF9|WZ1"}, "48|12|60|6|97"},
        {5, {"TZE01|B|5|22|5|32|70|0.4|ZCA1|WZ1", "TZE02|K|0|17|5|22|70|0.4|ZCB2|WZ1"}, "24|6|30|3|97"},
    };
    for (const Case& c : cases) {
        generate(c.wk);
        EXPECT_EQ(lineRows(c.wk), c.lines) << c.wk;
        EXPECT_EQ(rows(QStringLiteral("select nhr, ohr, ttl, wday, cu from tbl_cap_ftyelements_wk_dtl1 where tplant = 'ZE' "
                                      "and yr = 2027 and m1 = 3 and seq = 3 and wk = %1").arg(c.wk)),
                  QStringList{c.factory})
            << c.wk;
    }
    // A re-run adds nothing and keeps edits; a deleted line stays deleted; a
    // slot the month does not have gets no rows.
    run("update tbl_cap_ftyelements_wk_dtl set eff = 81 where pline = 'TZE01' and wk = 1");
    // Deleting one line while the other stays tells two behaviours apart: a re-run that filled in
    // each missing line would bring TZE02 back.
    run("delete from tbl_cap_ftyelements_wk_dtl where pline = 'TZE02' and wk = 1");
    run("update tbl_cap_ftyelements_wk_dtl1 set cu = 95 where tplant = 'ZE' and wk = 1");
    generate(1);
    // March 2027 has five slots, so slot 6 is the one the month does not have.
    generate(6);
    EXPECT_EQ(lineRows(1), QStringList{"TZE01|B|5|22|5|32|81|0.4|ZCA1|WZ1"});
    // The count is checked apart from the value, since the cu query below would still read 95 if a
    // second factory row had been added after the first.
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements_wk_dtl1 where tplant = 'ZE' and wk = 1").toInt(), 1);
    EXPECT_EQ(value("select cu from tbl_cap_ftyelements_wk_dtl1 where tplant = 'ZE' and wk = 1").toDouble(), 95);
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements_wk_dtl where wk = 6").toInt(), 0);
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements_wk_dtl1 where wk = 6").toInt(), 0);
    // Row numbers are unique over the table.
    EXPECT_EQ(value("select count(distinct dseq) - count(*) from tbl_cap_ftyelements_wk_dtl").toInt(), 0);
}

// Two procedures carry slot 1 out of the generated rows: one takes the line rows into slots 1, 4,
// 87 and 88, the other takes the factory row into 8, 9 and 89. In the strings of six figures
// checked in full, the last is the mean of the five weeks.
TEST_F(FcwsProcs, WeekIntoTheOptionSlots)
{
    // Both weeks are generated so that the rows of week 2 are there to be mistaken for those of
    // week 1.
    generate(1);
    generate(2);
    // Different figures on the two lines make a weighted mean differ from a plain one: the plain
    // mean of 80 and 60 would be 70, not 71.85.
    run("update tbl_cap_ftyelements_wk_dtl set eff = 80, sah = 0.4 where pline = 'TZE01' and wk = 1");
    run("update tbl_cap_ftyelements_wk_dtl set eff = 60, sah = 0.5 where pline = 'TZE02' and wk = 1");
    // Must not count: a line row without labours, a row of week 2, a row of option 1.
    run("insert into tbl_cap_ftyelements_wk_dtl (tplant, yr, m1, seq, wk, dseq, flag6, f_wf, a_wf, e_wf, ttl_wf, eff, sah, "
        "pline) values ('ZE', 2027, 3, 3, 1, gen_id(gen_tbl_cap_ftyelements_wk_dtl, 1), 'B', 0, 0, 0, 0, 99, 9, 'TZE09')");
    // With 500 labours at 10, these rows would drag the efficiency far below 71.85 if the week
    // were left out of the filter.
    run("update tbl_cap_ftyelements_wk_dtl set eff = 10, ttl_wf = 500 where wk = 2");
    run("insert into tbl_cap_ftyelements_wk_dtl (tplant, yr, m1, seq, wk, dseq, flag6, ttl_wf, eff, sah, pline) "
        "values ('ZE', 2027, 3, 1, 1, gen_id(gen_tbl_cap_ftyelements_wk_dtl, 1), 'B', 700, 10, 1, 'TZE01')");
    // The expected figures are first worked out in SQL from the same rows: (32 x 80 + 22 x 60) /
    // 54 = 3880 / 54 = 71.85, and (32 x 0.4 + 22 x 0.5) / 54 = 23.8 / 54 = 0.4407. The ttl_wf > 0
    // condition leaves out TZE09. The casts to a fixed scale and then to text keep floating-point
    // noise out of the comparison.
    const QString weighted = QStringLiteral(
        "select cast(cast(sum(ttl_wf*eff)/sum(ttl_wf) as numeric(18,2)) as varchar(30)), cast(cast(sum(ttl_wf*sah)/sum(ttl_wf) as numeric(18,4)) as varchar(30)) "
        "from tbl_cap_ftyelements_wk_dtl where tplant='ZE' and yr=2027 and m1=3 and seq=3 and wk=1 and ttl_wf>0");
    EXPECT_EQ(rows(weighted), QStringList{"71.85|0.4407"});
    // Taken before the call, so the later inequality proves that the procedure wrote the slot and
    // that 71.85 was not there already.
    const QString before87 = slotValues(87);
    run("execute procedure sp_cap_updwfsaheff('ZE', 2027, 3, 3, 1)");
    EXPECT_EQ(value("select cast(cast(w1 as numeric(18,2)) as varchar(30)) from tbl_cap_ftyelements_wk where tplant = 'ZE' and yr = 2027 "
                    "and m1 = 3 and seq = 3 and seq1 = 87").toString(), "71.85");
    EXPECT_EQ(value("select cast(cast(w1 as numeric(18,4)) as varchar(30)) from tbl_cap_ftyelements_wk where tplant = 'ZE' and yr = 2027 "
                    "and m1 = 3 and seq = 3 and seq1 = 88").toString(), "0.4407");
    // Only the first slot changes, to 32 + 22 = 54. The mean follows it: (54 + 4 x 320) / 5 =
    // 266.8.
    EXPECT_EQ(slotValues(4), "54|320|320|320|320|266.8");
    // Two lines have labours; counting TZE09 as well would give 3.
    EXPECT_TRUE(slotValues(1).startsWith("2|")) << slotValues(1).toStdString();
    EXPECT_NE(slotValues(87), before87);
    // Option 1's slots stay.
    EXPECT_EQ(rows("select w1 from tbl_cap_ftyelements_wk where tplant = 'ZE' and yr = 2027 and m1 = 3 and seq = 1 "
                   "and seq1 = 4"), QStringList{"320"});

    // The factory row: hours, working days and CU %.
    run("update tbl_cap_ftyelements_wk_dtl1 set cu = 95 where tplant = 'ZE' and yr = 2027 and m1 = 3 and seq = 3 and wk = 1");
    run("execute procedure sp_cap_updtimecu('ZE', 2027, 3, 3, 1)");
    // The edited 95 replaces 97 in the first slot only, and the mean becomes (95 + 4 x 97) / 5 =
    // 96.6.
    EXPECT_EQ(slotValues(89), "95|97|97|97|97|96.6");
    EXPECT_TRUE(slotValues(9).startsWith("60|")) << slotValues(9).toStdString();
    EXPECT_TRUE(slotValues(8).startsWith("6|")) << slotValues(8).toStdString();
}

// The ledger rows of one line are gathered per customer, the part of j_no before the dash.
// Labours, efficiency and gsd are means weighted by csect + ceot, while sah is the sum of diff_sp
// x tmu.
TEST_F(FcwsProcs, PastByLine)
{
    // Inserts one ledger row. seq keeps the rows apart because dseq is fixed at 1, and the day is
    // bound as a date so that the server need not parse text.
    auto ledger = [](int seq, const char* line, const char* day, const char* flag, double diffSp, double csect,
                     double ceot, double lstr, double alrs, double eff2, double tmu, const char* jno, const char* flag6) {
        run("insert into line_shjs (pline, seq, dseq, tplant, dt1, flag, diff_sp, csect, ceot, lstr, alrs, eff2, tmu, j_no, "
            "flag6) values (:x1, :x2, 1, 'ZE', :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, :x11, :x12, :x13)",
            {QString::fromLatin1(line), seq, QDate::fromString(QString::fromLatin1(day), Qt::ISODate),
             QString::fromLatin1(flag), diffSp, csect, ceot, lstr, alrs, eff2, tmu, QString::fromLatin1(jno),
             QString::fromLatin1(flag6)});
    };
    // This row weighs 10 + 2 = 12 and the next 8 + 0 = 8. For ZCA1 that gives wf1 (20 x 12 + 30 x
    // 8) / 20 = 24, wf (20 x 12 + 33 x 8) / 20 = 25.2, eff (80 x 12 + 90 x 8) / 20 = 84, gsd (0.5
    // x 12 + 0.6 x 8) / 20 = 0.54 and sah 160 x 0.5 + 180 x 0.6 = 188. The flags B1 and B fall
    // together under B.
    ledger(1, "TZE01", "2027-02-03", "0", 160, 10, 2, 20, 20, 80, 0.5, "ZCA1-02", "B1");
    ledger(2, "TZE01", "2027-02-24", "0", 180, 8, 0, 30, 33, 90, 0.6, "ZCA1-03", "B");
    // Must not count: a removed row, a row without output, a row of March,
    // another line's row; a row of another customer stands alone.
    ledger(3, "TZE01", "2027-02-05", "1", 100, 50, 0, 99, 99, 10, 0.9, "ZCA1-02", "B");
    ledger(4, "TZE01", "2027-02-06", "0", 0, 50, 0, 99, 99, 10, 0.9, "ZCA1-02", "B");
    // March 1 is the day right after the end of the range passed below, so an end date taken one
    // day too far would let it in.
    ledger(5, "TZE01", "2027-03-01", "0", 100, 50, 0, 99, 99, 10, 0.9, "ZCA1-02", "B");
    ledger(6, "TZE02", "2027-02-03", "0", 100, 50, 0, 99, 99, 10, 0.9, "ZCA1-02", "B");
    ledger(7, "TZE01", "2027-02-10", "0", 100, 10, 0, 25, 25, 70, 0.3, "ZCK5-01", "K");
    // A row of the same stamp and an old stamp's row go; a recent one stays.
    run("insert into tbl_cap_pastbyline (tm, cust, sah) values ('2027-02-28 10:00:00', 'OLD', 1)");
    // The ages are counted from the server's clock, so this pair brackets the clean-up limit
    // whenever the test runs: eight days is too old, one day is not.
    run("insert into tbl_cap_pastbyline (tm, cust, sah) values (dateadd(-8 day to current_timestamp), 'OLD', 1)");
    run("insert into tbl_cap_pastbyline (tm, cust, sah) values (dateadd(-1 day to current_timestamp), 'KEEP', 1)");
    run("execute procedure sp_cap_pastbyline('2027-02-28 10:00:00', 'TZE01', '2027-02-01', '2027-02-28')");
    EXPECT_EQ(rows("select cust, flag6, cast(cast(wf1 as numeric(18,1)) as varchar(30)), cast(cast(wf as numeric(18,1)) as varchar(30)), cast(cast(eff as numeric(18,2)) as varchar(30)), "
                   "cast(cast(gsd as numeric(18,2)) as varchar(30)), cast(cast(sah as numeric(18,1)) as varchar(30)) from tbl_cap_pastbyline "
                   "where tm = '2027-02-28 10:00:00' order by cust"),
              (QStringList{"ZCA1|B|24.0|25.2|84.00|0.54|188.0", "ZCK5|K|25.0|25.0|70.00|0.30|30.0"}));
    // Neither OLD row may survive: one had the stamp of this run, the other was past the age
    // limit.
    EXPECT_EQ(rows("select cust from tbl_cap_pastbyline where tm <> '2027-02-28 10:00:00'"), QStringList{"KEEP"});
    // The form's SAH-weighted select over the stamp: every row has sah > 0.
    EXPECT_EQ(value("select cast(cast(sum(eff*sah)/sum(sah) as numeric(18,2)) as varchar(30)) from tbl_cap_pastbyline "
                    "where tm = '2027-02-28 10:00:00'").toString(), "82.07");
}

// The week rows, factory rows, worksheet and sub-contract rows must follow an option when it is
// copied and go with it when it is deleted, while the source option keeps its own.
TEST_F(FcwsProcs, CopyAndDeleteCarryTheWorksheets)
{
    generate(1);
    run("insert into tbl_cap_ftyelements_worksheet_new (tplant, seq, yr, m1, wkno, rseq, flag6, awf) "
        "values ('ZE', 3, 2027, 3, 1, 1, 'B', 192)");
    run("insert into tbl_cap_ftyelements_wk_sub (tplant, yr, m1, seq, seq1, flag6, w2, ttl) "
        "values ('ZE', 2027, 3, 3, 1, 'B', 1500, 1500)");
    // Per option: line rows, labours, factory hours, worksheet awf, sub-contract pieces.
    auto sums = [] {
        // The options come from tbl_cap_optc_new and each figure from its own subquery, so rows of
        // one table cannot multiply those of another. The coalesce turns a missing child row into
        // 0, which still shows as a difference.
        return rows("select o.seq, (select count(*) || '/' || coalesce(sum(ttl_wf), 0) from tbl_cap_ftyelements_wk_dtl d "
                    "where d.tplant = 'ZE' and d.seq = o.seq), (select coalesce(sum(ttl), 0) from tbl_cap_ftyelements_wk_dtl1 d "
                    "where d.tplant = 'ZE' and d.seq = o.seq), (select coalesce(sum(awf), 0) from tbl_cap_ftyelements_worksheet_new w "
                    "where w.tplant = 'ZE' and w.seq = o.seq), (select coalesce(sum(ttl), 0) from tbl_cap_ftyelements_wk_sub s "
                    "where s.tplant = 'ZE' and s.seq = o.seq) from tbl_cap_optc_new o where o.tplant = 'ZE' and o.yr = 2027 "
                    "and o.m1 = 3 order by o.seq");
    };
    // Two lines with 32 + 22 = 54 labours and the 60 hours of one factory row come from
    // generate(1); 192 and 1500 are the rows inserted above.
    EXPECT_EQ(sums(), QStringList{"3|2/54|60|192|1500"});
    run("execute procedure sp_cap_copyftyelements('ZE', 2027, 3, 3)");
    EXPECT_EQ(sums(), (QStringList{"3|2/54|60|192|1500", "4|2/54|60|192|1500"}));
    // The copied line rows need numbers of their own; taking over those of option 3 would make
    // this difference negative.
    EXPECT_EQ(value("select count(distinct dseq) - count(*) from tbl_cap_ftyelements_wk_dtl").toInt(), 0);
    run("execute procedure sp_cap_deletebalancing('ZE', 2027, 3, 4)");
    EXPECT_EQ(sums(), QStringList{"3|2/54|60|192|1500"});
    // sums() starts from the option list, so line rows left behind by the deleted option 4 would
    // not show there and are counted directly.
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements_wk_dtl where seq = 4").toInt(), 0);
}

// The worksheet gets a row per week slot and flag, is edited by hand, and is then folded back into
// the option's slots. Here too a re-run must leave the edits alone.
TEST_F(FcwsProcs, FactoryCapacityWorksheet)
{
    projectWeek1();
    generate(1);
    run("execute procedure sp_cap_updfcworksheet('ZE', 3, 2027, 3)");
    const QString sheet = QStringLiteral(
        "select wkno, rseq, wkdesc, flag6, awf, fwf, ewf, aeff, asah, acu, ahrs, feff, fsah, ecu, ehrs "
        "from tbl_cap_ftyelements_worksheet_new where tplant = 'ZE' and seq = 3 and yr = 2027 and m1 = 3 "
        "and wkno <= 2 order by wkno, rseq");
    // In week 1 the 320 labours split into 192 for B and 128 for K; week 2 leaves all 320 on B.
    // The fwf and ewf of week 1 equal those of the generated line rows, 5 and 5 for B, 0 and 5 for
    // K, and are 0 in week 2, for which nothing was generated.
    EXPECT_EQ(rows(sheet), (QStringList{
                               "1|1|Week 10 (03/01-03/06)|B|192|5|5|70|0.4|97|60|70|0|97|60",
                               "1|2|Week 10 (03/01-03/06)|K|128|0|5|70|0.4|97|60|70|0|97|60",
                               "1|3|Week 10 (03/01-03/06)|U|0|0|0|70|0.4|97|60|70|0|97|60",
                               "2|1|Week 11 (03/07-03/13)|B|320|0|0|70|0.4|97|60|70|0|97|60",
                               "2|2|Week 11 (03/07-03/13)|K|0|0|0|70|0.4|97|60|70|0|97|60",
                               "2|3|Week 11 (03/07-03/13)|U|0|0|0|70|0.4|97|60|70|0|97|60",
                           }));
    // Five slots of March times the three flags B, K and U.
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements_worksheet_new where tplant = 'ZE' and seq = 3").toInt(), 15);
    // Existing rows stay on a re-run; the figures go back into the slots.
    run("update tbl_cap_ftyelements_worksheet_new set aeff = 75 where tplant = 'ZE' and wkno = 1 and rseq = 1");
    run("update tbl_cap_ftyelements_worksheet_new set aeff = 65, ahrs = 62 where tplant = 'ZE' and wkno = 1 and rseq = 2");
    run("execute procedure sp_cap_updfcworksheet('ZE', 3, 2027, 3)");
    EXPECT_EQ(value("select aeff from tbl_cap_ftyelements_worksheet_new where tplant = 'ZE' and wkno = 1 and rseq = 1")
                  .toDouble(), 75);
    run("execute procedure sp_cap_updftyelements_wk_fae('ZE', 2027, 3, 3)");
    // The efficiency goes back weighted by labours: (75 x 192 + 65 x 128) / 320 = 22720 / 320 =
    // 71. A plain mean of the two would give 70, the same as the untouched weeks.
    EXPECT_TRUE(slotValues(87).startsWith("71|70|70|70|70|")) << slotValues(87).toStdString();
    EXPECT_TRUE(slotValues(4).startsWith("320|320|320|320|320|")) << slotValues(4).toStdString();
    // Hours are not weighted: the slot takes 62, the highest of the week's rows, where a weighted
    // mean would give 60.8.
    EXPECT_TRUE(slotValues(9).startsWith("62|60|60|60|")) << slotValues(9).toStdString();
}

TEST_F(FcwsProcs, SubContractorRows)
{
    // Makes TZE03 an active line of the sub-contractor shop, so it must come out as a second
    // sub-contractor; SZE09 below is in the same shop but inactive and must not.
    run("update tblline set lactive = 1, tshop = 'SCZ' where pline = 'TZE03'");
    run("insert into tblline (pline, tplant, tshop, lactive, ldesc) values ('SZE09', 'ZE', 'SCZ', 0, 'Closed')");
    run("execute procedure sp_cap_gensubcontractor('ZE', 2027, 3, 3)");
    run("update tbl_cap_ftyelements_wk_sub set w2 = 500, ttl = 500 where tplant = 'ZE' and seq1 = 1 and flag6 = 'B'");
    // The second run for ZE must keep the 500 typed in between and must not double the rows.
    run("execute procedure sp_cap_gensubcontractor('ZE', 2027, 3, 3)");
    run("execute procedure sp_cap_gensubcontractor('ZD', 2027, 3, 3)");
    EXPECT_EQ(rows("select tplant, seq1, flag6, scode, sdesc1, w1, w2, w6, ttl from tbl_cap_ftyelements_wk_sub "
                   "where tplant in ('ZD', 'ZE') order by tplant, seq1, flag6"),
              (QStringList{"ZD|1|B|SUB|Sub-contractor|0|0|0|0", "ZD|1|K|SUB|Sub-contractor|0|0|0|0",
                           "ZD|1|U|SUB|Sub-contractor|0|0|0|0", "ZE|1|B|SZE01|Sub Z|0|500|0|500",
                           "ZE|1|K|SZE01|Sub Z|0|0|0|0", "ZE|1|U|SZE01|Sub Z|0|0|0|0", "ZE|2|B|TZE03||0|0|0|0",
                           "ZE|2|K|TZE03||0|0|0|0", "ZE|2|U|TZE03||0|0|0|0"}));
}

} // namespace fcws_procs_tests
