// The board's refresh commands (work-process balance, J and K columns, IE
// classes, the ledger's IE data, the order log's ex-factory dates), the
// alternate filters and the export, through the popup items and shortcuts.
#include "tests/worksheet/boardline_fixture.h"

#include "tests/common/xlsxreader.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <utility>

namespace board_refresh_tests {

class BoardRefreshTest : public BoardLineTest {
protected:
    QAction* item(const char* name) const
    {
        QAction* a = b()->findChild<QAction*>(name);
        EXPECT_TRUE(a) << name;
        return a;
    }
    // The four QNs of TQN1 as work orders W1..W4 (RWO R1, colour 01, QN suffixes 1/4..4/4).
    void identify()
    {
        for (int seq = 1; seq <= 4; ++seq)
            run("update tblshedule set j2_job = :x1, rwo = 'R1', fccs = :x2 where pline = 'TQN1' and seq = :x3",
                {QString("W%1").arg(seq), QString("%1/4").arg(seq), seq});
    }
    QVariant col(int seq, const char* column) { return qn("TQN1", seq).value(column); }
};


TEST_F(BoardRefreshTest, BalanceFiguresFromTheWorkProcessDatabase)
{
    ASSERT_NE(openBoard(), nullptr);
    identify();
    // QN 1 and 2 start within 15 days, 3 and 4 later; QN 2 has its totals already.
    const QDate t = QDate::currentDate();
    for (auto [seq, start] : {std::pair{1, 3}, std::pair{2, 15}, std::pair{3, 16}, std::pair{4, 40}})
        run("update tblshedule set cfksrq = :x1, ttlrs_a1 = 0, ttlyc_a1 = 0, jjl = 5, sjrs_a = 1, sjyc_a = 1, ttlrs_a = 10, "
            "ttlrs = 30, ttlyc_a = 4, ttlyc = 9 where pline = 'TQN1' and seq = :x2",
            {t.addDays(start), seq});
    run("update tblshedule set ttlrs_a1 = 7, ttlyc_a1 = 3 where pline = 'TQN1' and seq = 2");
    execMaker("insert into balanceinfo values ('SL', 'TQN1', 'W1', 'R1', '1/4', '01', 22, 11, 87.5)");
    execMaker("insert into balanceinfo values ('SL', 'TQN1', 'W2', 'R1', '2/4', '01', 18, 9, 76.25)");
    execMaker("insert into balanceinfo values ('SL', 'TQN1', 'W3', 'R1', '3/4', '01', 19, 9, 66)");
    loadBoth("TQN1", 1);

    // "Update LB%": LB4 of the QNs starting within 15 days; a QN the view does not know gets 0.
    run("update tblshedule set cfksrq = :x1, j2_job = 'W9', rwo = 'R1', fccs = '1/1' where pline = 'TQN2'", {t.addDays(1)});
    item("N5")->trigger();
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    struct Lb { int seq; double jjl; } lbs[] = {{1, 87.5}, {2, 76.25}, {3, 5}, {4, 5}};
    for (const Lb& l : lbs) EXPECT_DOUBLE_EQ(col(l.seq, "jjl").toDouble(), l.jjl) << l.seq;
    EXPECT_DOUBLE_EQ(qn("TQN2", 1).value("jjl").toDouble(), 0);

    // "Update RAD-4": only QNs lacking a total; then the J and K columns follow.
    run("update tblshedule set jjl = 5");
    item("updateRAP41")->trigger();
    struct Rad { int seq; double wf, mc, jjl, ttlrs, rsxc1, rsxc2; } rads[] = {
        {1, 22, 11, 87.5, 22, 12, 8},   // ttlrs_a1 := sjrs_a; rsxc1 = 22 - 10, rsxc2 = 30 - 22
        {2, 1, 1, 5, 1, -9, 29},        // has its totals: not read; the J and K columns take the adjusted figures
        {3, 1, 1, 5, 1, -9, 29},        // starts later
    };
    for (const Rad& r : rads) {
        SCOPED_TRACE(r.seq);
        EXPECT_DOUBLE_EQ(col(r.seq, "sjrs_a").toDouble(), r.wf);
        EXPECT_DOUBLE_EQ(col(r.seq, "sjyc_a").toDouble(), r.mc);
        EXPECT_DOUBLE_EQ(col(r.seq, "jjl").toDouble(), r.jjl);
        EXPECT_DOUBLE_EQ(col(r.seq, "ttlrs_a1").toDouble(), r.ttlrs);
        EXPECT_DOUBLE_EQ(col(r.seq, "rsxc1").toDouble(), r.rsxc1);
        EXPECT_DOUBLE_EQ(col(r.seq, "rsxc2").toDouble(), r.rsxc2);
    }
    EXPECT_DOUBLE_EQ(col(1, "ycxc1").toDouble(), 11 - 4);
    EXPECT_DOUBLE_EQ(col(1, "ycxc2").toDouble(), 9 - 11);
    // A second run changes nothing.
    const int version = col(1, "upd_no").toInt();
    item("UpdateJKcolumns1")->trigger();
    EXPECT_EQ(col(1, "upd_no").toInt(), version);
}

TEST_F(BoardRefreshTest, IeClassesLedgerDataAndExFactoryDates)
{
    ASSERT_NE(openBoard(), nullptr);
    identify();
    exec("insert into ppc_zygx (cstyle, cls, cls1, lstrs, a_mc, tmu, flag2, tbu, suf_a, suf_b, suf_c, sp, sp_wf, mantbl, "
         "a_sah, ct, ct_wf, a_wf, ct_opt, a_opt, sp_opt, dta, bd_opt, bd_mc, ct_mc, sp_mc, bzl) values "
         "('STY1', 'K2', '1', 12, 14, 0.8, 'L2', 90, 0.1, 0.2, 0.3, 0.25, 4, 2, 0.5, 0.2, 6, 20, 3, 20, 4, 'D1', 1, 1, 2, 3, 95)");
    exec("insert into ppc_zygx (cstyle, cls, cls1, lstrs, a_mc, tmu) values ('STY1', 'K3', '1', 1, 1, 9)");
    run("update tblshedule set iecls = null, iecls1 = null where pline = 'TQN1' and seq = 1");
    run("update tblshedule set iecls = 'K2', iecls1 = '1ab' where pline = 'TQN1' and seq = 2");
    loadBoth("TQN1", 1);
    item("UPDIEGRPandCLS1")->trigger();
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    // The QN without a class takes the style's first; a typed class keeps its suffix letters.
    EXPECT_EQ(col(1, "iecls").toString(), "K2");
    EXPECT_EQ(col(1, "iecls1").toString(), "1");
    struct Ie { int seq; const char* column; double value; } ies[] = {
        {1, "tmu", 0.8}, {2, "tmu", 0.8 - 0.1 + 0.2}, {1, "awf", 20}, {1, "ewf", 4}, {1, "ttlrs_a", 30},
        {1, "alxjs", 20}, {1, "pfxjs", 15}, {1, "exjs", 8}, {1, "toptqty", 28}, {1, "ttlyc_a", 20}, {1, "gzw", 16},
    };
    for (const Ie& i : ies) EXPECT_NEAR(col(i.seq, i.column).toDouble(), i.value, 1e-9) << i.seq << " " << i.column;
    EXPECT_EQ(col(1, "flag2").toString(), "L2");
    EXPECT_FALSE(b()->tblshedule->IsEmpty());   // the board reloaded by "Confirm"

    // "Update IE data for QN GAI": the QN's figures into its live ledger days only.
    run("insert into line_shjs (pline, seq, dseq, flag) values ('TQN1', 1, 1, '0')");
    run("insert into line_shjs (pline, seq, dseq, flag) values ('TQN1', 1, 2, '1')");
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 1}));
    item("UpdateIEdataforQNGAI1")->trigger();
    EXPECT_EQ(MessageService::last().text, "OK!");
    EXPECT_NEAR(scalar("select tmu from line_shjs where pline = 'TQN1' and seq = 1 and dseq = 1").toDouble(), 0.8, 1e-9);
    EXPECT_EQ(scalar("select lstr from line_shjs where pline = 'TQN1' and seq = 1 and dseq = 1").toInt(), 12);
    EXPECT_TRUE(scalar("select tmu from line_shjs where pline = 'TQN1' and seq = 1 and dseq = 2").isNull());

    // "Refresh data from COP_log": the log's latest date per WO, RWO and colour; others keep theirs.
    run("update tblshedule set kesto_a = '2020-01-01' where pline = 'TQN1'");
    execMaker("delete from coplog_exfty");   // the demo's log rows left aside
    execMaker("insert into coplog_exfty values ('W1', 'R1', '01', '2027-05-01')");
    execMaker("insert into coplog_exfty values ('W1', 'R1', '01', '2027-05-09')");
    execMaker("insert into coplog_exfty values ('W2', 'R1', '02', '2027-06-01')");
    exec("insert into tbl_exfty (j2_job, rwo, acol, exdt) values ('OLD', 'R', '01', '2020-01-01')");
    item("RefreshdatafromCOPlog1")->trigger();
    EXPECT_EQ(scalar("select count(*) from tbl_exfty").toInt(), 3);
    EXPECT_EQ(col(1, "kesto_a").toDate(), QDate(2027, 5, 9));
    EXPECT_EQ(col(2, "kesto_a").toDate(), QDate(2020, 1, 1));

    // Class by size: none for the style, even with colour classes.
    exec("insert into ppc_zygx_clr (cstyle, cls, acol) values ('STY1', 'K2', '01')");
    item("ClassbySize1")->trigger();
    EXPECT_EQ(MessageService::last().text, "There is no records for this style!");
}

TEST_F(BoardRefreshTest, SewnOutputAndShipmentBalancesFromTheTransitLedger)
{
    ASSERT_NE(openBoard(), nullptr);
    run("update tblshedule set yzh = 1 where pline = 'TQN1' and seq = 4");
    loadBoth("TQN1", 1);
    // Size lines of the ledger (picked, sewn, T2, ex-factory) and the AL workshop's sewn rows.
    struct Ledger { int seq, did; QVariant picked, sewn, t2, shipped; } ledger[] = {
        {1, 1, 300, 250, 200, 150}, {1, 2, 180, 100, 50, QVariant()}, {4, 1, 10, 10, 10, 10},
    };
    for (const Ledger& l : ledger)
        run("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, tqty, tsqty, tpqty, teqty) "
            "values ('TQN1', :x1, 'CUS1P1', 1, 'W1', 'R1', '01', :x2, :x3, :x4, :x5, :x6)",
            {l.seq, l.did, l.picked, l.sewn, l.t2, l.shipped});
    for (auto [seq, did, sewn] : {std::tuple{1, 1, 120}, std::tuple{1, 2, 60}, std::tuple{3, 1, 40}, std::tuple{4, 1, 10}})
        run("insert into tbl_lwo_sew_sp (pline, seq, did, tsqty) values ('TQN1', :x1, :x2, :x3)", {seq, did, sewn});

    // "Refresh AL && E Output": the sewn figures of the open QNs only.
    item("ALE1")->trigger();
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    auto text = [this](int seq, const char* column) {
        const QVariant v = col(seq, column);
        return v.isNull() ? QString("null") : v.toString();
    };
    struct Sewn { int seq; const char *al, *e, *rest, *picked; } sewn[] = {
        {1, "180", "350", "130", "0"},       // QN quantity 480
        {2, "0", "0", "400", "0"},           // nothing on the ledger
        {3, "40", "0", "100", "0"},          // AL rows only
        {4, "null", "null", "null", "null"},   // finished: left alone
    };
    for (const Sewn& x : sewn) {
        SCOPED_TRACE(x.seq);
        EXPECT_EQ(text(x.seq, "sqty1"), x.al);
        EXPECT_EQ(text(x.seq, "sqty"), x.e);
        EXPECT_EQ(text(x.seq, "bqty"), x.rest);
        EXPECT_EQ(text(x.seq, "piqty"), x.picked);   // not the command's part
    }
    const int version = col(1, "upd_no").toInt();
    item("ALE1")->trigger();
    EXPECT_EQ(col(1, "upd_no").toInt(), version);   // nothing changed, nothing written

    // "Confirm" brings the picked, T2 and shipment figures with the sewn ones.
    loadBoth("TQN1", 1);
    struct Ship { int seq; int picked, t2, bal, b1, b2; double bp; } ships[] = {
        {1, 480, 250, 330, 130, 200, 68.75},   // balance 480 - 150; sewn not shipped 350 - 150
        {2, 0, 0, 400, 400, 0, 100},
        {3, 0, 0, 100, 100, 0, 100},
    };
    for (const Ship& x : ships) {
        SCOPED_TRACE(x.seq);
        EXPECT_EQ(col(x.seq, "piqty").toInt(), x.picked);
        EXPECT_EQ(col(x.seq, "t2qty").toInt(), x.t2);
        EXPECT_EQ(col(x.seq, "shpt_bal").toInt(), x.bal);
        EXPECT_EQ(col(x.seq, "shpt_b1").toInt(), x.b1);
        EXPECT_EQ(col(x.seq, "shpt_b2").toInt(), x.b2);
        EXPECT_DOUBLE_EQ(col(x.seq, "shpt_bp").toDouble(), x.bp);
    }
    EXPECT_TRUE(col(4, "shpt_bal").isNull());
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 1}));
    EXPECT_EQ(b()->tblshedule->FieldByName("sqty")->AsInteger(), 350);
}

// The rights decide which refresh items the popup offers; a shortcut runs its
// command for every user.
TEST_F(BoardRefreshTest, HiddenShortcutsRunForEveryUser)
{
    struct Case {
        const char *user, *password;
        bool offered;
    } cases[] = {{"admin", "admin", true}, {"planner", "plan", false}, {"guest", "guest", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        if (w) {
            w->N14Click();
            flush();
        }
        ASSERT_NE(openBoard(c.user, c.password), nullptr);
        run("update tblshedule set sjrs_a = 5, ttlrs_a1 = 0 where pline = 'TQN1' and seq = 1");
        run("execute procedure sp_calcschedule('', 'TQN1')");
        loadBoth("TQN1", 1);
        // Ctrl+F9 "Update J&K columns" is offered with rmp (PLANNER has none), and runs from its shortcut.
        EXPECT_EQ(b()->itemOffered("UpdateJKcolumns1"), c.offered);
        EXPECT_EQ(b()->itemOffered("ALE1"), c.offered);
        press(Qt::Key_F9, Qt::ControlModifier);
        EXPECT_EQ(col(1, "ttlrs_a1").toDouble(), 5.0);
        // Ctrl+Shift+U "Update LB4n5" (never offered) passes the open QNs on.
        execMaker("delete from talvex_qn");
        ctl().Edit2->setEditText("TQN1");
        press(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(scalarMaker("select count(*) from talvex_qn").toInt(), 4);
    }
}

TEST_F(BoardRefreshTest, SampleQuantitiesFromTheOrderSide)
{
    ASSERT_NE(openBoard(), nullptr);
    identify();
    // A work order of its own (the demo's QNs use W1 ...).
    run("update tblshedule set j2_job = 'WZ1' where pline = 'TQN1' and seq in (1, 2, 3)");   // 480, 400, 100 pieces
    struct Sample { const char *psiz, *ws; int qty; const char* ddt; } samples[] = {
        {"M", "SW1", 10, "2027-01-05"}, {"L", "SW2", 7, nullptr}, {"M", "PP1", 5, "2027-01-02"},
    };
    execMaker("delete from wosampleqty");   // the demo's sample rows left aside
    execMaker("delete from view_woc_rwo");   // and the demo's RWO lines
    for (const Sample& x : samples)
        execMaker(QString("insert into wosampleqty (j2_job, acol, psiz, s_order, c_order, s_type, s_ws, s_qty, s_ddt, j_no) "
                          "values ('WZ1', '01', '%1', 1, null, 'S', '%2', %3, %4, 'CUS1P1')")
                      .arg(x.psiz, x.ws).arg(x.qty).arg(x.ddt ? QString("'%1'").arg(x.ddt) : QString("null")));
    for (const char* v : {"('P1', 'WZ1', '01', 100, null, '2019-05-01')", "('P1', 'WZ1', '01', 50, 5, '2020-01-01')",
                          "('P1', 'WZ1', '02', 10, 1, '2019-04-30')", "('P1', 'X1', '01', 10, 0, '2020-01-01')"})
        execMaker(QString("insert into view_woc_rwo (projectno, workorderno, colorcode, bulkqty, originalsampleqty, "
                          "deliverydate) values %1").arg(v));
    loadBoth("TQN1", 1);
    for (int run = 0; run < 2; ++run) {   // twice: the same contents
        SCOPED_TRACE(run);
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
        EXPECT_EQ(scalar("select count(*) from tbl_rwo_sample_new").toInt(), 3);
        EXPECT_EQ(scalar("select s_ddt from tbl_rwo_sample_new where psiz = 'L'").toDate(), QDate(1988, 8, 8));
        EXPECT_EQ(scalar("select c_order from tbl_rwo_sample_new where psiz = 'L'").toInt(), 0);
        EXPECT_EQ(scalar("select count(*) from tbl_rwo_qty").toInt(), 1);
        EXPECT_EQ(scalar("select j2_job || '/' || acol || '/' || qty || '/' || j_no from tbl_rwo_qty").toString(),
                  "WZ1/01/155/P1");
        // 17 sewing and 5 PP samples over 480, 400 and 100 pieces, whole pieces by the largest remainder.
        struct Share { int seq; double eyc, pfyc; int pp; } shares[] = {{1, 8, 472, 2}, {2, 7, 393, 2}, {3, 2, 98, 1}};
        for (const Share& x : shares) {
            SCOPED_TRACE(x.seq);
            EXPECT_DOUBLE_EQ(col(x.seq, "eyc").toDouble(), x.eyc);
            EXPECT_DOUBLE_EQ(col(x.seq, "pfyc").toDouble(), x.pfyc);
            EXPECT_EQ(col(x.seq, "lbl_diff").toInt(), x.pp);
        }
    }
    // The shortcut reads no right: PLANNER and GUEST (no r7) refresh the same rows.
    for (const auto& [user, password] : {std::pair{"planner", "plan"}, std::pair{"guest", "guest"}}) {
        SCOPED_TRACE(user);
        run("delete from tbl_rwo_qty");
        w->N14Click();
        flush();
        ASSERT_NE(openBoard(user, password), nullptr);
        loadBoth("TQN1", 1);
        MessageService::clear();
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
        EXPECT_EQ(scalar("select j2_job || '/' || acol || '/' || qty || '/' || j_no from tbl_rwo_qty").toString(),
                  "WZ1/01/155/P1");
    }
}

TEST_F(BoardRefreshTest, AlternateFiltersAndTheExport)
{
    ASSERT_NE(openBoard(), nullptr);
    // flag3, lflag, sqty, a live ledger day (days after the start; -1: none)
    struct Qn { int seq; const char *flag3, *lflag; int sqty, ledgerDay; } qns[] = {
        {1, "2s", "!3", 0, 0}, {2, "x", "^1", 100, -1}, {3, "x", "2", 400, -1}, {4, "3s", "!1", 0, 1},
    };
    for (const Qn& q : qns) {
        run("update tblshedule set flag3 = :x1, lflag = :x2, sqty = :x3, cfksrq = :x4 where pline = 'TQN1' and seq = :x5",
            {q.flag3, q.lflag, q.sqty, day(1), q.seq});
        if (q.ledgerDay >= 0)
            run("insert into line_shjs (pline, seq, dseq, flag, dt1) values ('TQN1', :x1, 1, '0', :x2)",
                {q.seq, day(1 + q.ledgerDay)});
    }
    run("update tblshedule set scqty = 200 where pline = 'TQN1' and seq = 2");
    run("update tblshedule set scqty = 300 where pline = 'TQN1' and seq = 3");
    struct Filter {
        const char* item;
        Qt::KeyboardModifiers mods;
        Qt::Key key;
        const char* fty;
        QStringList keys;
    } filters[] = {
        {"915 QNs", Qt::ControlModifier | Qt::AltModifier, Qt::Key_N, "SL", {"TQN1/1", "TQN1/2", "TQN1/4"}},
        {"All Sewing QNs", Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Q, "CN", {"TQN1/1", "TQN1/4"}},
        {"PLC not completed", Qt::ControlModifier | Qt::AltModifier, Qt::Key_L, "SL", {"TQN1/1", "TQN1/2", "TQN1/4"}},
        {"Error QN(s)", Qt::ControlModifier | Qt::AltModifier, Qt::Key_W, "SL", {"TQN1/4"}},
        {"All Sewing QNs in GX", Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Q, "GX", {}},
    };
    BoardControls u = ctl();
    for (const Filter& f : filters) {
        SCOPED_TRACE(f.item);
        setFty(f.fty);
        u.Edit2->setEditText("TQN1");
        press(f.key, f.mods);
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
        EXPECT_EQ(boardKeys(), f.keys);
    }
    // The line criterion compares the upper-cased code with the value as typed.
    u.Edit2->setEditText("tqn1");
    setFty("SL");
    b()->AllSewingQNs1Click();
    EXPECT_EQ(boardKeys(), QStringList());

    // Export: a cancelled dialog writes nothing; a chosen file holds the band titles and the rows.
    u.Edit2->setEditText("TQN1");
    b()->AllSewingQNs1Click();
    const QString path = QDir(dir()).filePath("board.xlsx");
    MessageService::pushText(std::nullopt);
    formCtl<QPushButton>(b(), "BitBtn13")->click();
    EXPECT_FALSE(QFile::exists(path));
    MessageService::pushText(path);
    formCtl<QPushButton>(b(), "BitBtn13")->click();
    EXPECT_EQ(MessageService::last().kind, MessageRecord::SaveFile);
    XlsxReadBack x;
    ASSERT_TRUE(x.load(path));
    QStringList texts;
    for (const XlsxReadCell& c : x.cells) texts << c.text;
    EXPECT_TRUE(texts.join("|").contains("A Seg.")) << texts.mid(0, 20).join("|").toStdString();
    EXPECT_TRUE(texts.contains("TQN1"));
    EXPECT_GE(x.maxRow(), 6);
}

}  // namespace board_refresh_tests
