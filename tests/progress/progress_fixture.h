/*
 * Supplies the test data and grid access for tests that check production progress. A test fills a
 * Qn and hands it to addQn, which spreads it over four tables joined by line and seq; the test
 * then runs a procedure or opens a form and reads the grid through cell. The rows must exist
 * before the procedure or form query runs.
 */
#pragma once
// QNs with their ledgers on the test plants ZP and ZF (apart from the demo's),
// the board's forms registered, the main window at hand for the openers.
#include "tests/common/mainwindowtest.h"
#include "tests/common/uitest.h"

#include "board/boardforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"

#include <QDate>
#include <QPushButton>
#include <QTest>

namespace progress_tests {

inline QDate mar(int d) { return QDate(2027, 3, d); }

// One QN and its ledger (one size line): the stage totals, the deductions
// and the ex-factory rounds.
struct Qn {
    // Tests fill this with designated initializers, so the field order here is the order they must
    // use.
    const char* line = "TZP1";
    int seq = 1;
    const char* plant = "ZP";
    const char* ws = "ZP1";
    const char* jno = "ZCUA0001";
    const char* wo = "W1";
    const char* artno = "ZSTY1";
    const char* flag6 = "B1";
    const char* grp = "A";
    int qty = 0;
    double tmu = 0;
    QDate dt3 = {}, at3 = {}, ex = {};
    int yzh = 0;
    int picked = 0, s850 = 0, s915 = 0, t2 = 0, t3 = 0, exq = 0;
    QDate ex1 = {}, ex2 = {};   // ex-factory round dates (the quantity split in halves over two)
    int t1wr = 0, ssp = 0, t2sp = 0, t2ls = 0, t3wr = 0, t3ls = 0;
};

class ProgressTest : public MainWindowDbTest {
protected:
    void SetUp() override
    {
        MainWindowDbTest::SetUp();
        registerBoardForms();
        scope_ = std::make_unique<UiTestScope>();
    }
    void TearDown() override
    {
        // Ends the scope while the base fixture is still up, the reverse of SetUp.
        scope_.reset();
        MainWindowDbTest::TearDown();
    }
    std::unique_ptr<UiTestScope> scope_;

    static void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }

    // An unset date is bound as a typed null, so the column gets NULL.
    static QVariant date(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

    static void addQn(const Qn& q)
    {
        // dt3 also fills tzlcrq, and qty also fills scqty.
        run("insert into tblshedule (pline, seq, tplant, tshop, sopno, ordline, j_no, j2_job, rwo, acol, artno, cstyle, "
            "flag6, grp, fccs, qty, scqty, tmu, dt3, tzlcrq, at3, yqlcrq1, yzh) values (:x1, :x2, :x3, :x4, 'SO1', 1, :x5, "
            ":x6, '1/1', '01', :x7, 'CST', :x8, :x9, '1/1', :x10, :x10, :x11, :x12, :x12, :x13, :x14, :x15)",
            {q.line, q.seq, q.plant, q.ws, q.jno, q.wo, q.artno, q.flag6, q.grp, q.qty, q.tmu, date(q.dt3), date(q.at3),
             date(q.ex), q.yzh});
        // With exq 5 and ex2 set, round 2 gets 2 and round 1 the other 3, so the rounds still add
        // up to exq.
        const int half = q.ex2.isValid() ? q.exq / 2 : 0;
        // picked fills both tqty and ttqty; s850 goes to tbl_lwo_sew_sp instead.
        run("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, qty, pqty, tqty, ttqty, "
            "tsqty, tpqty, tfqty, teqty, eq1, ted1, eq2, ted2) values (:x1, :x2, :x3, 1, :x4, '1/1', '01', 1, '34B', "
            ":x5, :x5, :x6, :x6, :x7, :x8, :x9, :x10, :x11, :x12, :x13, :x14)",
            {q.line, q.seq, q.jno, q.wo, q.qty, q.picked, q.s915, q.t2, q.t3, q.exq, q.exq - half, date(q.ex1), half,
             date(q.ex2)});
        run("insert into tbl_lwo_sew_sp (pline, seq, did, pqty, tsqty) values (:x1, :x2, 1, :x3, :x4)",
            {q.line, q.seq, q.qty, q.s850});
        // Deductions are only recorded, so the caller gives stage totals already reduced: 197
        // picked with t1wr 2 goes with s850 195.
        run("insert into tbl_lwo_sample (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty, t1_wr, s_sp, t2_sp, "
            "t2_ls, t3_wr, t3_ls) values (:x1, :x2, :x3, 1, :x4, '1/1', '01', 1, :x5, :x6, :x7, :x8, :x9, :x10, :x11)",
            {q.line, q.seq, q.jno, q.wo, q.qty, q.t1wr, q.ssp, q.t2sp, q.t2ls, q.t3wr, q.t3ls});
    }

    static void click(QWidget* form, const char* name)
    {
        // A missing button fails the test but leaves only this function; the caller carries on.
        QPushButton* b = form->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // The grid's text of a field on a row.
    static QString cell(DataGrid* g, int row, const char* field)
    {
        return g->cellText(row, g->column(QLatin1String(field)).index());
    }
};

} // namespace progress_tests
