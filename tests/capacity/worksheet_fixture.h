/*
 * Sets up a known 2027 state for plant SL in the database, then drives the worksheet through its
 * own widgets. SetUp clears and rebuilds the shared tables before each test; a test then stores
 * its customers and projection rows by SQL and only afterwards opens the sheet. The helpers are
 * mostly static and keep nothing between calls, so the state they share is the database and the
 * form that openSheet returns. Clicks and typing in grid cells go through GridTyping, and tree
 * clicks are sent as mouse events.
 */
#pragma once
// The weekly worksheet's fixture: a fresh database with the worksheet family
// registered, the capacity weeks of 2027 (March: weeks 10-14, five slots;
// May: six), customers of plant SL in groups A and B, projection rows seeded
// as sp_cap_gen_nostyle_wk leaves them, and the worksheet opened as the
// monthly setting opens it.
#include "tests/common/gridtyping.h"
#include "tests/common/reportformtest.h"

#include "app/capacity/capacityopen.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_detail.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_wk.h"
#include "capacity/worksheet/Tfrmnewcap_ref.h"
#include "capacity/worksheet/Tfrmnewcap_style_adj.h"
#include "capacity/worksheet/worksheetforms.h"
#include "capacity/worksheet/worksheetrow.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTreeWidget>
#include <array>

namespace worksheettest {

// One projection row of plant SL in 2027; the year and plant are fixed in seed(), and the month is
// March unless the last member says otherwise.
struct Seed {
    const char* cust;
    const char* flag6;
    const char* grp;
    int sel;
    int mttl;
    // Quantities of week slots 1 to 6, stored as w1 to w6; a month with five weeks leaves the last
    // at 0.
    std::array<int, 6> w;
    double sah0;
    double sahp;
    int m1 = 3;
};

class WorksheetTest : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerWorksheetForms();
        RunSql("delete from tbl_cap_oa_proj where yr = 2027");
        RunSql("delete from tbl_cap_oa_proj_all where yr = 2027");
        RunSql("delete from tbl_cap_oa_proj_detail where yr = 2027");
        // This delete has no year condition, so SL's rows of other years go too.
        RunSql("delete from tbl_cap_date where tplant = 'SL'");
        RunSql("delete from tplant_wk52 where tplant = 'SL' and opt_c = 1 and date1 between '2027-01-01' and '2027-12-31'");
        RunSql("delete from tbl_cap_wkno_new where yr = 2027");
        RunSql("delete from tbl_cap_wkno where yr = 2027");
        // Runs after the deletes, so no earlier 2027 week rows are left beside the ones it
        // generates.
        RunSql("execute procedure sp_cap_gen_wkno(2027)");
        // Each product gets a roll-up row with twelve zero quantities and hours, so a test starts
        // from zero totals.
        for (const char* p : {"B", "K", "U"})
            RunSql("insert into tbl_cap_oa_proj_all (tplant, yr, flag6, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, "
                   "s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12) values ('SL', 2027, :x1, "
                   "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                   {QString::fromLatin1(p)});
    }

    static QVariant value(const QString& sql, const QVariantList& v = {}) { return SqlValue(sql, v); }

    // An active customer project code of plant SL in a group.
    static void customer(const QString& cust, const QString& grp)
    {
        // The code serves as both cust and pgrp, and lst2 is the code plus "01". The coalesce
        // makes the first seq 1 when the table is empty.
        RunSql("insert into cust_exfty (seq, grp, cust, act, pgrp, lst2, tplant, pmth) "
               "values ((select coalesce(max(seq), 0) + 1 from cust_exfty), :x1, :x2, 1, :x3, :x4, 'SL', 'SEA')",
               {grp, cust, cust, cust + QStringLiteral("01")});
    }

    static void seed(const Seed& s)
    {
        // The week total is computed, not given: mttl 300 with weeks 100, 100, 50 stores wttl 250
        // and bal 50. A test that wants a balanced row must make the weeks add up to mttl.
        int wttl = 0;
        for (int w : s.w)
            wttl += w;
        // The order here must follow the placeholder numbers, :x1 to :x16, not their place in the
        // statement: m1 is last in the list though :x16 comes first in the SQL.
        QVariantList v{QString::fromLatin1(s.cust), QString::fromLatin1(s.flag6), QString::fromLatin1(s.grp), s.sel,
                       s.mttl, s.w[0], s.w[1], s.w[2], s.w[3], s.w[4], s.w[5], wttl, s.mttl - wttl, s.sah0, s.sahp,
                       s.m1};
        // :x14 fills both sah and sah0, so sah starts at the base value even when sahp is not 0.
        RunSql("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, mttl, w1, w2, w3, w4, w5, w6, wttl, "
               "wr1, wr2, wr3, wr4, wr5, wr6, bal, sah, sah0, sahp, eff, eff0, effp, cu1, cu2, upx, upxp, upx_a, "
               "wf1, wf2, wf3, wf4, wf5, wf6, woff, upd_no) values ('SL', 2027, :x16, :x1, :x2, :x3, :x4, :x5, :x6, "
               ":x7, :x8, :x9, :x10, :x11, :x12, 0, 0, 0, 0, 0, 0, :x13, :x14, :x14, :x15, 0, 0, 0, 0, 97, 0, 0, 0, "
               "0, 0, 0, 0, 0, 0, 0, 0)",
               v);
    }

    // The worksheet as the monthly setting opens it: plant SL, 2027, the month, editable.
    Tfrmnewcap_nostyle_wk* openSheet(int month = 3, WorksheetMode mode = WorksheetMode::Plain)
    {
        WorksheetOpening o;
        o.factory = QStringLiteral("SL");
        o.plant = QStringLiteral("SL");
        o.year = 2027;
        o.month = month;
        o.mode = mode;
        // Only the balancing mode opens read-only.
        o.readOnly = mode == WorksheetMode::Balancing;
        o.label10 = QStringLiteral("Review");
        auto* f = qobject_cast<Tfrmnewcap_nostyle_wk*>(OpenProjectionWorksheet(o));
        // A failed opening is recorded but does not stop the test; null is returned, so callers
        // check it before use.
        EXPECT_NE(f, nullptr);
        settle();
        return f;
    }

    static void clickNode(Tfrmnewcap_nostyle_wk* f, const QString& text)
    {
        QTreeWidget* t = formCtl<QTreeWidget>(f, "TreeView1");
        QTreeWidgetItem* found = nullptr;
        // The text must match exactly, and the search runs to the end, so the last of several
        // equal nodes is taken.
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            if ((*it)->text(0) == text)
                found = *it;
        // On failure this leaves only the helper; the calling test goes on.
        ASSERT_NE(found, nullptr) << text.toStdString();
        // The node has to be in view first, or the click position taken from its rectangle could
        // fall outside the viewport.
        t->scrollToItem(found);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(found).center());
        settle();
    }

    static QRect cell(DataGrid* g, int row, const QString& field) { return GridTyping::cell(g, row, field); }
    static void clickCell(DataGrid* g, int row, const QString& field) { GridTyping::clickCell(g, row, field); }
    static void typeCell(DataGrid* g, int row, const QString& field, const QString& text)
    {
        GridTyping::typeCell(g, row, field, text);
    }
public:
    // Public way to the protected typeCell, for code outside the fixture class.
    static void typeCellAt(DataGrid* g, int row, const QString& field, const QString& text)
    {
        typeCell(g, row, field, text);
    }

protected:
    // The grid row of a project code and product code.
    static int rowOf(ClientDataSet* q, const QString& cust, const QString& flag6)
    {
        // Reads values by row index instead of stepping through the records; the first match wins,
        // and a row that is not loaded gives -1.
        const int c = q->FieldByName(QStringLiteral("cust"))->Index();
        const int p = q->FieldByName(QStringLiteral("flag6"))->Index();
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->valueAt(r, c).toString() == cust && q->valueAt(r, p).toString() == flag6)
                return r;
        return -1;
    }

};

} // namespace worksheettest
