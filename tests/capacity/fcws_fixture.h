#pragma once
// The option worksheets' fixture, on the first-choice one: plant ZE with the
// same calendar as ZD (Mon-Sat: 16 normal and 4 overtime sections, 20 sections
// in the week's hours), on-hand workforce 320, assembly lines TZE01 (latest
// QN "B", customer ZCA1) and TZE02 (latest QN "K1", customer ZCB2) in
// workshop WZ1, sub-contract line SZE01 in workshop "SCZ"; option 3 of March
// 2027 "Balancing 1" with weekly e87 70 and e88 0.4.
// Rows that must not count: an inactive line TZE03, a line TZE04 without a
// workshop, an older QN "K" of TZE01, a ZD line.
#include "tests/capacity/firstchoice_fixture.h"

#include "capacity/firstchoice/Tfrmnewcap_1stchoice_dtl.h"
#include "capacity/firstchoice/Tfrmnewcap_1stchoice_dtlpast.h"
#include "capacity/firstchoice/Tfrmnewcap_fcdetailworksheet.h"
#include "capacity/firstchoice/Tfrmnewcap_subcontractor.h"
#include "platform/ui/ctrlgrid.h"
#include "tests/common/gridtyping.h"

namespace fcwstest {

class FcwsDb : public firstchoicetest::FirstChoiceDb {
protected:
    void SetUp() override
    {
        FirstChoiceDb::SetUp();
        run("delete from tplant_wk52 where tplant = 'ZE'");
        run("insert into tplant_wk52 (tplant, opt_c, date1, wkno, wday, sectt, sectt1, sectc, secto) "
            "select 'ZE', opt_c, date1, wkno, wday, sectt, sectt1, sectc, secto from tplant_wk52 "
            "where tplant = 'ZD' and opt_c = 1 and date1 between '2027-01-01' and '2027-12-31'");
        run("update or insert into tbl_cap_onhandwf (tplant, onhand_wf) values ('ZE', 320)");
        for (const char* l : {"('TZE01', 'ZE', 'WZ1', 1)", "('TZE02', 'ZE', 'WZ1', 1)", "('SZE01', 'ZE', 'SCZ', 1)",
                              "('TZE03', 'ZE', 'WZ1', 0)", "('TZE04', 'ZE', '', 1)"})
            run(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive) values %1").arg(QLatin1String(l)));
        run("update tblline set ldesc = 'Sub Z' where pline = 'SZE01'");
        qn("TZE01", 1, "ZCA0-01", "K", "2026-11-02");
        qn("TZE01", 2, "ZCA1-02", "B", "2027-02-01");
        qn("TZE02", 1, "ZCB2-01", "K1", "2027-01-15");
        qn("TZE04", 1, "ZCC3-01", "B", "2027-01-15");
        run("execute procedure sp_cap_updftyelements_new('ZE', 2027, 1, 'Curr')");
        run("execute procedure sp_cap_updftyelements_new1('ZE', 2027, 3, 'Balancing 1', 3)");
        run("update tbl_cap_ftyelements_wk set w1 = 70, w2 = 70, w3 = 70, w4 = 70, w5 = 70, w6 = 0 "
            "where tplant = 'ZE' and yr = 2027 and m1 = 3 and seq = 3 and seq1 = 87");
        run("update tbl_cap_ftyelements_wk set w1 = 0.4, w2 = 0.4, w3 = 0.4, w4 = 0.4, w5 = 0.4, w6 = 0 "
            "where tplant = 'ZE' and yr = 2027 and m1 = 3 and seq = 3 and seq1 = 88");
        run("execute procedure sp_cap_updftyelements_new('ZE', 2027, 3, '')");
    }

    static void qn(const char* line, int seq, const char* jno, const char* flag6, const char* start)
    {
        run("insert into tblshedule (pline, seq, tplant, j_no, flag6, cfksrq, sopno, ordline, acol) "
            "values (:x1, :x2, 'ZE', :x3, :x4, :x5, 'S', 1, 'C')",
            {QString::fromLatin1(line), seq, QString::fromLatin1(jno), QString::fromLatin1(flag6),
             QDate::fromString(QString::fromLatin1(start), Qt::ISODate)});
    }
    // Slot values w1..w5 and the month value of element e of ZE option 3, March 2027.
    static QString slotValues(int e)
    {
        return rows(QStringLiteral("select w1, w2, w3, w4, w5, m3 from tbl_cap_ftyelements_wk w join tbl_cap_ftyelements t "
                                   "on t.tplant = w.tplant and t.yr = w.yr and t.seq = w.seq and t.seq1 = w.seq1 "
                                   "where w.tplant = 'ZE' and w.yr = 2027 and w.m1 = 3 and w.seq = 3 and w.seq1 = %1")
                        .arg(e))
            .join(QLatin1Char(';'));
    }
    // The line rows of week wk: "pline|flag6|f|a|e|ttl|eff|sah|mcust".
    static QStringList lineRows(int wk, int opt = 3)
    {
        return rows(QStringLiteral("select pline, flag6, f_wf, a_wf, e_wf, ttl_wf, eff, sah, mcust, tshop "
                                   "from tbl_cap_ftyelements_wk_dtl where tplant = 'ZE' and yr = 2027 and m1 = 3 "
                                   "and seq = %1 and wk = %2 order by pline").arg(opt).arg(wk));
    }
    // The first-choice form in setup adjustment on ZE's "Balancing 1" of March 2027.
    static Tfrmnewcap_1stchoice* loadOption()
    {
        OpenFirstChoice(FirstChoiceMode::SetupAdjustment);
        Tfrmnewcap_1stchoice* f = firstChoice();
        header(f, "ZE", 2027, 3, "Balancing 1");
        EXPECT_TRUE(f->Query1->Active());
        return f;
    }
    // A click on the heading of week column Wn of the first-choice sheet.
    static void clickWeekHeading(Tfrmnewcap_1stchoice* f, int n)
    {
        GroupedGrid* g = formCtl<GroupedGrid>(f, "cxView1");
        QTest::mouseClick(g->header()->viewport(), Qt::LeftButton, {},
                          QPoint(g->header()->sectionViewportPosition(g->columnOf(QStringLiteral("W%1").arg(n))) + 5, 5));
        settle();
    }
    // Projection of March 2027 week 1: B 6,000, K 4,000; must not count: an
    // unselected U row, a ZD row.
    static void projectWeek1()
    {
        for (const char* r : {"('ZE', 'ZCA1', 'B1', 1, 6000)", "('ZE', 'ZCB2', 'K', 1, 4000)", "('ZE', 'ZCB2', 'U', 0, 9000)",
                              "('ZD', 'ZCB2', 'U', 1, 9000)"})
            run(QStringLiteral("insert into tbl_cap_oa_proj (tplant, cust, flag6, sel, w1, yr, m1) values %1")
                    .arg(QString::fromLatin1(r).replace(QLatin1String(")"), QLatin1String(", 2027, 3)"))));
        run("execute procedure sp_cap_updftyelements_new('ZE', 2027, 3, '')");
    }
    // "w1|...|w6" of element e's weekly row of ZE option 3, March 2027.
    static QString weekRow(int e)
    {
        return rows(QStringLiteral("select w1, w2, w3, w4, w5, w6 from tbl_cap_ftyelements_wk where tplant = 'ZE' "
                                   "and yr = 2027 and m1 = 3 and seq = 3 and seq1 = %1").arg(e))
            .value(0);
    }

    static void generate(int wk, int opt = 3)
    {
        run(QStringLiteral("execute procedure sp_cap_genftyelements_wk_dtl('ZE', 2027, 3, %1, %2)").arg(opt).arg(wk));
    }
};

} // namespace fcwstest
