// The server side of moving, splitting and returning a QN: nothing is lost,
// every row keyed by the QN goes with it, split numbers and new-row figures,
// the breakdown rules and a move that fails as a whole.
#include "tests/qnops/qnops_fixture.h"

#include "board/qnops/qnops.h"
#include "platform/data/connection.h"
#include "platform/data/sqlquote.h"

#include <QSqlError>
#include <QSqlQuery>

namespace qnops_tests {

class QnOpsProcTest : public qntest::QnTest, public QnOpsRows {
protected:
    void SetUp() override
    {
        QnTest::SetUp();
        makeColour();
    }
    using QnOpsRows::qn;
    using QnOpsRows::run;
    using QnOpsRows::value;
    const QDateTime stamp{QDate(2026, 12, 14), QTime(10, 11, 12, 345)};

    // Splits 60 pieces of size 2 off QN 1 with 70 of its 100 picked and 30 of
    // its 60 T1 pieces: QN 1 keeps 30 picked, T1 and sewn pieces of size 2.
    static void splitTakingDeductedPieces(const QDateTime& st)
    {
        run("execute procedure sp_genlwo_tmp('TQN1', 1, :x1)", {st});
        run("update tbl_lwo_tmp set mqty = 0, tq1 = 0, tq2 = 0 where dt = :x1", {st});
        run("update tbl_lwo_tmp set mqty = 60, tq1 = 70, tq2 = 30 where dt = :x1 and did = 2", {st});
        run("execute procedure sp_merovan_partqn('TQN1', 1, 'TQN2', 0, 60, :x1)", {st});
    }
};

// Each operation keeps the colour's pieces and the sizes' stage totals;
// a move leaves no row under the old key and the same rows under the new.
TEST_F(QnOpsProcTest, NothingIsLost)
{
    struct Case {
        const char* name;
        std::function<void(QnOpsProcTest&)> act;
        bool sizesKept;           // per-size pqty/tqty/ttqty totals unchanged
        const char* movedTo;      // "line/seq" of the moved QN 1, or nullptr
        int qn1After;             // scqty of QN 1 after (-1: gone)
    };
    const QDateTime st = stamp;
    const std::vector<Case> cases = {
        {"whole move", [](QnOpsProcTest&) { run("execute procedure sp_merovan_transferqn('TQN1', 1, 'TQN2', 0)"); },
         true, "TQN2/1", -1},
        {"transfer", [](QnOpsProcTest&) { run("execute procedure sp_merovan_transferqn('TQN1', 1, 'TQN2', 7)"); },
         true, "TQN2/7", -1},
        {"split with breakdown",
         [st](QnOpsProcTest&) {
             run("execute procedure sp_genlwo_tmp('TQN1', 1, :x1)", {st});
             run("update tbl_lwo_tmp set mqty = 100, tq1 = 30, tq2 = 10 where did = 1");
             run("update tbl_lwo_tmp set mqty = 60 where did = 2");
             run("update tbl_lwo_tmp set mqty = 40 where did = 3");
             run("execute procedure sp_merovan_partqn('TQN1', 1, 'TQN2', 0, 200, :x1)", {st});
         },
         true, nullptr, 300},
        {"split taking deducted pieces",
         [st](QnOpsProcTest&) { splitTakingDeductedPieces(st); },
         true, nullptr, 440},
        {"split without breakdown",
         [](QnOpsProcTest&) { run("execute procedure sp_merovan_partqn('TQN1', 1, 'TQN2', 0, 200, null)"); }, true,
         nullptr, 300},
        {"return part", [](QnOpsProcTest&) { run("execute procedure sp_merovan_returnqn('TQN1', 1, 120)"); }, false,
         nullptr, 380},
        {"return whole", [](QnOpsProcTest&) { run("execute procedure sp_merovan_returnqn('TQN1', 2, 100)"); }, false,
         nullptr, 500},
        {"SQN split",
         [st](QnOpsProcTest&) {
             run("execute procedure sp_genlwo_halt('TQN1', 1, :x1)", {st});
             run("update tbl_lwo_halt set mqty1 = 150, mqty = 100 where did = 1");
             run("update tbl_lwo_halt set mqty1 = 100, mqty = 67 where did = 2");
             run("update tbl_lwo_halt set mqty1 = 50, mqty = 33 where did = 3");
             run("execute procedure sp_merovan_sqnqn('TQN1', 1, 'TQN2', 0, 200, :x1, 0, date '2027-03-03', 4)", {st});
         },
         true, nullptr, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        addDescribingRows();
        const int total = colourTotal();
        const QStringList sizes = sizeTotals();
        const QStringList described = describingTotals(c.sizesKept);
        const auto before = keyedCounts("TQN1", 1);
        ASSERT_EQ(overDeducted(), QStringList());
        c.act(*this);
        EXPECT_EQ(colourTotal(), total);
        if (c.sizesKept) {
            EXPECT_EQ(sizeTotals(), sizes);
        }
        // The rows describing the pieces went with them: per table, size and
        // stage the colour's sums stand, and again after the cutting data is
        // retrieved on each QN; their copies of the size lines agree.
        EXPECT_EQ(describingTotals(c.sizesKept), described);
        EXPECT_EQ(staleCopies(), QStringList());
        EXPECT_EQ(overDeducted(), QStringList());
        retrieveAll();
        EXPECT_EQ(describingTotals(c.sizesKept), described) << "after retrieving the cutting data";
        EXPECT_EQ(overDeducted(), QStringList()) << "after retrieving the cutting data";
        if (c.sizesKept) {
            EXPECT_EQ(sizeTotals(), sizes) << "after retrieving the cutting data";
        }
        const QVariantMap q1 = qn("TQN1", 1);
        EXPECT_EQ(q1.isEmpty() ? -1 : q1.value("scqty").toInt(), c.qn1After);
        if (c.movedTo) {
            const QStringList key = QString(c.movedTo).split('/');
            EXPECT_EQ(qn(key[0], key[1].toInt()).value("scqty").toInt(), 500);
            EXPECT_EQ(fccs(key[0], key[1].toInt()), "1/2");
            const auto after = keyedCounts(key[0], key[1].toInt());
            for (const auto& [t, n] : keyedCounts("TQN1", 1)) EXPECT_EQ(n, 0) << "left under the old key: " << t.toStdString();
            for (const auto& [t, n] : before) EXPECT_EQ(after.at(t), n) << t.toStdString();
        }
    }
}

// A colour with 900 picked pieces (round 1 from the cutting data, a second
// round of 30 on size 1) splits 300 off with a size breakdown: the cutting
// data of the picked pieces that went goes with them, the new QN's cutting
// round is its round 1, and retrieving the cutting data on either QN leaves
// the colour's 900 picked pieces.
TEST_F(QnOpsProcTest, SplitThenRetrieveKeepsThePickedTotal)
{
    run("update tblshedule set scqty = 900, qty = 900 where pline = 'TQN1' and seq = 1");
    const int sizes[][4] = {{1, 450, 420, 350}, {2, 300, 300, 100}, {3, 150, 150, 50}};  // did, QN, cut, T1
    for (auto [did, p, cut, t1] : sizes) {
        run("update tbl_lwo set pqty = :x1, tq1 = 0, tqty = 0, ttq1 = :x2, ttqty = :x2, ttd1 = date '2027-03-06', "
            "tsqty = 0 where pline = 'TQN1' and seq = 1 and did = :x3", {p, t1, did});
        run("insert into tbl_cutplan (pline, seq, psiz, qty, dt) select pline, seq, psiz, :x1, date '2027-03-05' "
            "from tbl_lwo where pline = 'TQN1' and seq = 1 and did = :x2", {cut, did});
    }
    auto picked = [](const QString& line, int seq) {
        return value("select coalesce(sum(tqty), 0) from tbl_lwo where pline = :x1 and seq = :x2", {line, seq}).toInt();
    };
    auto colourPicked = [] {
        return value("select coalesce(sum(tqty), 0) from tbl_lwo where j_no = 'CUS1P1' and acol = '01'").toInt();
    };
    EXPECT_EQ(value("select o_msg from sp_rtvcutzmzl('TQN1', 1)").toString(), "");
    run("update tbl_lwo set tq2 = 30, tqty = tqty + 30 where pline = 'TQN1' and seq = 1 and did = 1");
    run("update tbl_lwo set tdt2 = date '2027-03-07' where pline = 'TQN1' and seq = 1");
    ASSERT_EQ(colourPicked(), 900);

    run("execute procedure sp_genlwo_tmp('TQN1', 1, :x1)", {stamp});
    const int transfer[][2] = {{1, 150}, {2, 100}, {3, 50}};
    for (auto [did, m] : transfer)  // the breakdown window's rule: picked and T1 above what stays go
        run("update tbl_lwo_tmp set mqty = :x1, tmqty = pqty - :x1, tq1 = maxvalue(0, tqty - (pqty - :x1)), "
            "tq2 = maxvalue(0, ttqty - (pqty - :x1)) where dt = :x2 and did = :x3", {m, stamp, did});
    run("execute procedure sp_merovan_partqn('TQN1', 1, 'TQN2', 0, 300, :x1)", {stamp});
    EXPECT_EQ(colourPicked(), 900);
    EXPECT_EQ(picked("TQN1", 1), 600);
    EXPECT_EQ(picked("TQN2", 1), 300);

    // Size 1 gave its second round (30) and 120 of round 1; the cutting data
    // of those 120 and of sizes 2 and 3 (100, 50) went along.
    ClientDataSet q;
    q.OpenWith("select pline || '/' || seq || ' ' || psiz || ': ' || qty from tbl_cutplan where pline starting with 'TQN' "
               "order by pline, seq, psiz");
    QStringList cut;
    for (q.First(); !q.Eof(); q.Next()) cut << q.Fields(0)->AsString();
    EXPECT_EQ(cut, QStringList({"TQN1/1 10: 300", "TQN1/1 20: 200", "TQN1/1 30: 100", "TQN2/1 10: 120",
                                "TQN2/1 20: 100", "TQN2/1 30: 50"}));
    EXPECT_EQ(value("select tq1 || '/' || tdt1 || ' ' || tq2 || '/' || tdt2 from tbl_lwo "
                    "where pline = 'TQN2' and seq = 1 and did = 1").toString(),
              "120/2027-03-05 30/2027-03-07");

    for (const char* line : {"TQN1", "TQN2"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(value("select o_msg from sp_rtvcutzmzl(:x1, 1)", {line}).toString(), "");
        EXPECT_EQ(colourPicked(), 900);
    }
    EXPECT_EQ(picked("TQN1", 1), 600);
    EXPECT_EQ(picked("TQN2", 1), 300);
}

// The deductions of a size follow its pieces: per stage QN 1 keeps them up to
// the pieces it keeps at the stage they are taken from, the rest goes to the
// new QN's row, lost before defects before samples, the latest sample entry
// first, and the new QN carries the notices of the entries it took samples of.
TEST_F(QnOpsProcTest, SplitMovesTheDeductionsBeyondTheKeptPieces)
{
    addDescribingRows();
    splitTakingDeductedPieces(stamp);
    const QString newSeq = value("select max(seq) from tblshedule where pline = 'TQN2'").toString();
    auto row = [](const QString& line, const QString& seq) {
        ClientDataSet q;
        q.OpenWith("select did || ': ' || coalesce(t1_ls, 0) || '/' || coalesce(t1_wr, 0) || '/' || coalesce(t1_sp, 0) "
                   "|| ' (' || coalesce(t1_sp1, 0) || '+' || coalesce(t1_sp2, 0) || '+' || coalesce(t1_sp3, 0) || ') ' "
                   "|| coalesce(s_ls, 0) || '/' || coalesce(s_wr, 0) || ' ' || coalesce(s_sp, 0) || '/' "
                   "|| coalesce(tst_sp, 0) || '/' || coalesce(aq_wr, 0) || ' ' || coalesce(t1_kesto1, '-') || ',' "
                   "|| coalesce(t1_kesto2, '-') || ',' || coalesce(t1_kesto3, '-') || ',' || coalesce(tst_kesto1, '-') "
                   "from tbl_lwo_sample where pline = :x1 and seq = :x2 order by did", {line, seq.toInt()});
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) out << q.Fields(0)->AsString();
        return out;
    };
    // Size 2 of QN 1 keeps 30 picked pieces: of its 43 T1 deductions the lost
    // piece, the 2 defects and 10 samples (entry 3's 5 and 5 of entry 2) go.
    // Its sewn and later deductions stay with the sewn pieces.
    EXPECT_EQ(row("TQN1", "1"), QStringList({"1: 1/1/0 (0+0+0) 0/1 2/0/1 K1,K2,K3,K4",
                                             "2: 0/0/30 (10+20+0) 4/2 2/3/1 K1,K2,K3,K4",
                                             "3: 1/3/0 (0+0+0) 0/3 2/0/1 K1,K2,K3,K4"}));
    EXPECT_EQ(row("TQN2", newSeq), QStringList({"1: 0/0/0 (0+0+0) 0/0 0/0/0 -,K2,K3,-",
                                                "2: 1/2/10 (0+5+5) 0/0 0/0/0 -,K2,K3,-",
                                                "3: 0/0/0 (0+0+0) 0/0 0/0/0 -,K2,K3,-"}));
    EXPECT_EQ(value("select pqty || '/' || tqty from tbl_lwo_sample where pline = 'TQN2' and seq = :x1 and did = 2",
                    {newSeq.toInt()}).toString(),
              "60/70");
    EXPECT_EQ(overDeducted(), QStringList());
}

// A second user holding a lock on one of the QN's ledger rows makes the move
// fail as a whole: the QN stays where it was with every row it had.
// A colour's pieces shared over its open QNs by quantity (500 and 100):
// whole pieces, the rest by the largest remainder, ties in line order.
TEST_F(QnOpsProcTest, ColourSharesAddUpToTheWhole)
{
    const struct { qint64 pieces; qint64 first, second; } cases[] = {
        {6, 5, 1}, {7, 6, 1}, {2, 2, 0}, {1, 1, 0}, {0, 0, 0}, {601, 501, 100}};
    for (const auto& c : cases) {
        QSqlQuery q(Databases::scheduling());
        ASSERT_TRUE(q.exec(QStringLiteral("select seq, share from sp_qn_shares('W1', '01', %1) order by seq").arg(c.pieces)))
            << q.lastError().text().toStdString();
        QList<qint64> got;
        while (q.next()) got << q.value(1).toLongLong();
        EXPECT_EQ(got, (QList<qint64>{c.first, c.second})) << c.pieces;
    }
    // Without QN quantity there is nothing to share by.
    run("update tblshedule set scqty = 0 where pline = 'TQN1'");
    EXPECT_TRUE(value("select count(*) from sp_qn_shares('W1', '01', 5)").toInt() == 0);
}

TEST_F(QnOpsProcTest, AFailedMoveLeavesNoHalfMovedQn)
{
    const auto before = keyedCounts("TQN1", 1);
    QSqlDatabase other = Databases::openExtra(Databases::schedulingConfig(), "qnops_second_user");
    {
        ASSERT_TRUE(other.transaction());
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec("update tbl_lwo set tqty = tqty where pline = 'TQN1' and seq = 1 and did = 2"))
            << lock.lastError().text().toStdString();
        EXPECT_EQ(QuorinService->UpdateTalvex("execute procedure sp_merovan_transferqn(" + QuotedStr("TQN1") +
                                              ",1," + QuotedStr("TQN2") + ",0)"),
                  0);
        other.rollback();
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("qnops_second_user");
    EXPECT_EQ(qn("TQN1", 1).value("scqty").toInt(), 500);
    EXPECT_TRUE(qn("TQN2", 1).isEmpty());
    EXPECT_EQ(keyedCounts("TQN1", 1), before);
    // Without the lock the same move goes through.
    EXPECT_EQ(QuorinService->UpdateTalvex("execute procedure sp_merovan_transferqn(" + QuotedStr("TQN1") + ",1," +
                                          QuotedStr("TQN2") + ",0)"),
              1);
    EXPECT_TRUE(qn("TQN1", 1).isEmpty());
    EXPECT_EQ(keyedCounts("TQN2", 1), before);
}

// Split numbers in one RWO colour, before and after the colour is renumbered.
TEST_F(QnOpsProcTest, SplitNumbers)
{
    struct Case {
        const char* qnNumber;                 // QN 1's number before the split
        std::vector<const char*> others;      // numbers of further QNs of the colour
        const char* split;                    // the new QN's number
        const char* afterRenumber;            // QN 1 and the new QN after sp_updfccs_rwo_new
    };
    const Case cases[] = {
        {"1/2u", {"1/2d"}, "1/2d1", "1/2u 1/2d1"},
        {"1/2u", {"1/2d1", "1/2d3"}, "1/2d4", "1/2u 1/2d4"},
        {"1/2u", {}, "1/2u", "1/2u 1/2u"},
        {"1/2", {}, "", "1/3 2/3"},   // in sequence order: the new QN (seq 1 of its line) before QN 2
        {"1/2u", {"1/2d", "1/2d9"}, "1/2d10", "1/2u 1/2d10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qnNumber + std::string(" ") + c.split);
        run("delete from tblshedule where pline = 'TQN2' or seq > 2");
        run("update tblshedule set fccs = :x1 where pline = 'TQN1' and seq = 1", {c.qnNumber});
        int seq = 10;
        for (const char* o : c.others) {
            run("execute procedure sp_qn_copyrow('TQN1', 2, 'TQN1', :x1, 10, 'M', null)", {seq});
            run("update tblshedule set fccs = :x1 where pline = 'TQN1' and seq = :x2", {o, seq++});
        }
        run("execute procedure sp_qn_copyrow('TQN1', 1, 'TQN2', 1, 50, 'S', null)");
        EXPECT_EQ(fccs("TQN2", 1), c.split);
        run("execute procedure sp_updfccs_rwo_new('CUS1P1', 'W1', '1/1', '01')");
        EXPECT_EQ(fccs("TQN1", 1) + " " + fccs("TQN2", 1), c.afterRenumber);
    }
}

// The colour's numbers: split families share one "k/n" in sequence order
// (not start order), QNs of one sequence by start, a QN without start last,
// an unnumbered QN on its own.
TEST_F(QnOpsProcTest, RenumberingKeepsSplitFamilies)
{
    run("update tblshedule set fccs = '1/2u', cfksrq = date '2027-03-08' where pline = 'TQN1' and seq = 1");
    run("update tblshedule set fccs = '' , cfksrq = null where pline = 'TQN1' and seq = 2");
    run("execute procedure sp_qn_copyrow('TQN1', 1, 'TQN2', 1, 10, 'M', null)");
    run("update tblshedule set fccs = '1/2d', cfksrq = date '2027-03-05' where pline = 'TQN2' and seq = 1");
    run("execute procedure sp_qn_copyrow('TQN1', 1, 'TQN2', 2, 10, 'M', null)");
    run("update tblshedule set fccs = '7/9', cfksrq = date '2027-03-02' where pline = 'TQN2' and seq = 2");
    run("execute procedure sp_updfccs_rwo_new('CUS1P1', 'W1', '1/1', '01')");
    EXPECT_EQ(QStringList({fccs("TQN1", 1), fccs("TQN2", 1), fccs("TQN2", 2), fccs("TQN1", 2)}),
              QStringList({"1/3u", "1/3d", "2/3", "3/3"}));
    // a later QN that starts first still comes after them
    run("execute procedure sp_qn_copyrow('TQN1', 1, 'TQN2', 3, 10, 'M', null)");
    run("update tblshedule set fccs = '', cfksrq = date '2027-03-01' where pline = 'TQN2' and seq = 3");
    run("execute procedure sp_updfccs_rwo_new('CUS1P1', 'W1', '1/1', '01')");
    EXPECT_EQ(QStringList({fccs("TQN1", 1), fccs("TQN2", 1), fccs("TQN2", 2), fccs("TQN1", 2), fccs("TQN2", 3)}),
              QStringList({"1/4u", "1/4d", "2/4", "3/4", "4/4"}));
}

// The new QN row: its line's plant, workshop, efficiency and section figures.
TEST_F(QnOpsProcTest, NewRowFigures)
{
    run("update tblline set ysjhl = 80, tshop = 'SC', workero = 40 where pline = 'TQN2'");
    run("update tblshedule set asah = 5, awf = 20, lstrs = 0, tmu = 0.3 where pline = 'TQN1' and seq = 1");
    // A line beginning with "T" asks the learning curve for its flag.
    const QString flag = value("select o_lflag from sp_auto_updplc('STY1', 'SL', 'TQN2', 1)").toString();
    run("execute procedure sp_merovan_partqn('TQN1', 1, 'TQN2', 0, 300, null)");
    const QVariantMap r = qn("TQN2", 1);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.value("scqty").toInt(), 300);
    EXPECT_EQ(r.value("tshop").toString(), "SC");
    EXPECT_DOUBLE_EQ(r.value("ysjhl").toDouble(), 80);
    EXPECT_DOUBLE_EQ(r.value("quoriniszjs").toDouble(), 150);
    EXPECT_DOUBLE_EQ(r.value("zjs").toDouble(), 187.5);
    EXPECT_DOUBLE_EQ(r.value("shjs").toDouble(), 37.5);
    EXPECT_DOUBLE_EQ(r.value("alxjs").toDouble(), 2);
    EXPECT_DOUBLE_EQ(r.value("lstrs").toDouble(), 40);          // the SC workshop's workforce
    EXPECT_NEAR(r.value("jxjs").toDouble(), 0.5 * 40 / 0.3, 1e-9);
    EXPECT_EQ(r.value("xjs").toInt(), 67);
    EXPECT_EQ(r.value("lflag").toString(), flag);
    EXPECT_EQ(r.value("ysdx").toInt(), flag.mid(1, 2).toInt());
    EXPECT_EQ(qn("TQN1", 1).value("scqty").toInt(), 200);
}

// Section lines of the chosen line, copied into the new row.
TEST_F(QnOpsProcTest, SectionLinesOfTheChosenLine)
{
    run("insert into tblline (pline, tplant, tshop) values ('P1', 'SL', 'PW')");
    run("insert into tblline (pline, tplant, tshop) values ('F1', 'SL', 'FW')");
    run("insert into tblline (pline, tplant, tshop) values ('E1', 'SL', 'EW')");
    for (const char* m : {"P1", "F1", "E1"})
        run("insert into tblline_mapping (tplant, pline, m_pline) values ('SL', :x1, 'TQN2')", {m});
    struct Case { const char* line; const char* sections; };
    const Case cases[] = {
        {"TQN2", "PW P1 FW F1 EW E1"},
        {"PPWS", "  - - - -"},
        {"X.S.OS", "- - - - - -"},
        {"NOSUCH", "     "},
    };
    int seq = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        run("execute procedure sp_qn_copyrow('TQN1', 2, :x1, :x2, 10, 'M', null)", {c.line, seq});
        const QVariantMap r = qn(c.line, seq++);
        QStringList s;
        for (const char* f : {"pws", "pzb", "fws", "fzb", "ews", "ezb"}) s << r.value(f).toString();
        EXPECT_EQ(s.join(' '), c.sections);
        if (QString(c.line) == "NOSUCH") {
            EXPECT_EQ(r.value("tplant").toString(), "SL");
            EXPECT_DOUBLE_EQ(r.value("ysjhl").toDouble(), 100);
        }
    }
}

// A return whose waiting line is missing is refused and changes nothing.
TEST_F(QnOpsProcTest, ReturnWithoutWaitingLineChangesNothing)
{
    struct Case { const char* name; const char* setup; int qty; const char* refusal; };
    const Case cases[] = {
        {"null rid", "update tblshedule set rid = null where pline = 'TQN1' and seq = 2", 100, nullptr},
        {"no open line", "update tbl_sop set flag1 = '1'", 100, nullptr},
        {"no open line, part", "update tbl_sop set flag1 = '1'", 40, nullptr},
        {"started QN", "update tblshedule set flag3 = '1s' where pline = 'TQN1' and seq = 2", 100,
         "QN TQN1/2 has started: split or move it instead."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        run(c.setup);
        QString refusal;
        try {
            run("execute procedure sp_merovan_returnqn('TQN1', 2, :x1)", {c.qty});
        } catch (const DataError& e) {
            refusal = qnops::refusalOf(e.text);
        }
        EXPECT_EQ(refusal, c.refusal ? c.refusal : "");
        EXPECT_EQ(qn("TQN1", 2).value("scqty").toInt(), 100);
        EXPECT_EQ(value("select rqty from tbl_sop where sopno = 'SO1'").toInt(), 100);
    }
}

// Deleting a QN that has not started, alone or by a whole return to waiting,
// deletes its own notes (pline + pseq); other QNs', project and RWO notes stay.
TEST_F(QnOpsProcTest, DeletingAQnDeletesItsOwnNotesOnly)
{
    const char* const deletes[] = {"execute procedure sp_dltqn('TQN1', 2)",
                                   "execute procedure sp_merovan_returnqn('TQN1', 2, 100)"};
    for (const char* del : deletes) {
        SCOPED_TRACE(del);
        TearDown();
        SetUp();
        run("insert into tbl_notepad (dt, rm, pline, pseq) values (date '2027-03-02', 'QN 2', 'TQN1', 2)");
        run("insert into tbl_notepad (dt, rm, pline, pseq) values (date '2027-03-02', 'TQN2 QN 2', 'TQN2', 2)");
        run("insert into tbl_notepad (dt, rm, j_no) values (date '2027-03-02', 'Project', 'CUS1P1')");
        run("insert into tbl_notepad (dt, rm, j_no, j2_job, rwo) values (date '2027-03-02', 'RWO', 'CUS1P1', 'W1', '1/1')");
        run(del);
        EXPECT_EQ(value("select count(*) from tblshedule where pline = 'TQN1' and seq = 2").toInt(), 0);
        ClientDataSet q;
        q.OpenWith("select rm from tbl_notepad where rm in ('QN 2', 'TQN2 QN 2', 'Project', 'RWO', 'Note of QN 1') order by rm");
        QStringList notes;
        for (q.First(); !q.Eof(); q.Next()) notes << q.Fields(0)->AsString();
        EXPECT_EQ(notes, (QStringList{"Note of QN 1", "Project", "RWO", "TQN2 QN 2"}));
    }
}

// The breakdown windows' starting rows and the split of the ledger they drive.
TEST_F(QnOpsProcTest, BreakdownRowsAndLedgerSplit)
{
    run("execute procedure sp_genlwo_tmp('TQN1', 1, :x1)", {stamp});
    ClientDataSet t;
    t.OpenWith("select did, pqty, tqty, ttqty, mqty, mqty1, tmqty from tbl_lwo_tmp where pline = 'TQN1' and seq = 1 "
               "and dt = :x1 order by did", {stamp});
    QStringList rows;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList r;
        for (int i = 0; i < t.FieldCount(); ++i) r << t.Fields(i)->AsString();
        rows << r.join(',');
    }
    EXPECT_EQ(rows, QStringList({"1,250,200,100,0,0,250", "2,167,100,60,0,0,167", "3,83,50,20,0,0,83"}));
    // The stamp written to the second still finds its rows.
    EXPECT_EQ(value("select count(*) from tbl_lwo_tmp where dt = :x1", {stamp}).toInt(), 3);

    run("execute procedure sp_genlwo_halt('TQN1', 1, :x1)", {stamp});
    t.OpenWith("select did, pqty, tsqty, mqty1, mqty from tbl_lwo_halt where pline = 'TQN1' and seq = 1 and dt = :x1 "
               "order by did", {stamp});
    rows.clear();
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList r;
        for (int i = 0; i < t.FieldCount(); ++i) r << t.Fields(i)->AsString();
        rows << r.join(',');
    }
    EXPECT_EQ(rows, QStringList({"1,250,50,50,200", "2,167,30,30,137", "3,83,10,10,73"}));

    // Split of 200 without breakdown: sizes in proportion, picked and T1 stay.
    run("execute procedure sp_merovan_partqn('TQN1', 1, 'TQN2', 0, 200, null)");
    EXPECT_EQ(QStringList({sizeLine("TQN2", 1, 1), sizeLine("TQN2", 1, 2), sizeLine("TQN2", 1, 3)}),
              QStringList({"100/0/0", "67/0/0", "33/0/0"}));
    EXPECT_EQ(sizeLine("TQN1", 1, 1), "150/200/100");
    // The breakdown of the stamp was for QN 1 only and stays until its split uses it.
    EXPECT_EQ(value("select count(*) from tbl_lwo_tmp where dt = :x1", {stamp}).toInt(), 3);
}

// SQN split at a halt: the QN keeps what the breakdown leaves, the picked and
// T1 pieces above it go; sewn stays. Codes, numbers and the status row.
TEST_F(QnOpsProcTest, SqnSplitAtAHalt)
{
    run("update tblshedule set scqty = 500 where pline = 'TQN1' and seq = 1");
    run("execute procedure sp_genlwo_halt('TQN1', 1, :x1)", {stamp});
    // 200 stay: 100, 60, 40.
    const int stay[][2] = {{1, 100}, {2, 60}, {3, 40}};
    for (auto [did, s] : stay)
        run("update tbl_lwo_halt set mqty1 = :x1, mqty = pqty - :x1 where did = :x2", {s, did});
    run("execute procedure sp_merovan_sqnqn('TQN1', 1, 'TQN2', 0, 300, :x1, 0, date '2027-03-03', 4.5)", {stamp});
    const QVariantMap q = qn("TQN1", 1), s = qn("TQN2", 1);
    EXPECT_EQ(q.value("scqty").toInt(), 200);
    EXPECT_EQ(q.value("flag3").toString(), "x1");
    EXPECT_EQ(q.value("fccs").toString(), "1/2u");
    EXPECT_EQ(s.value("scqty").toInt(), 300);
    EXPECT_EQ(s.value("flag3").toString(), "!h1");
    EXPECT_EQ(s.value("fccs").toString(), "1/2d");
    EXPECT_EQ(s.value("lflag").toString(), "!3");
    EXPECT_FALSE(s.value("flag4").toString().isEmpty());
    // size 1: pqty 250 -> QN 100 (picked 200, T1 100: 100 and 0 go above the 100 kept)
    EXPECT_EQ(sizeLine("TQN1", 1, 1), "100/100/100");
    EXPECT_EQ(sizeLine("TQN2", 1, 1), "150/100/0");
    EXPECT_EQ(sizeLine("TQN1", 1, 2), "60/60/60");
    EXPECT_EQ(sizeLine("TQN2", 1, 2), "107/40/0");
    EXPECT_EQ(value("select tsqty from tbl_lwo where pline = 'TQN1' and seq = 1 and did = 1").toInt(), 50);
    EXPECT_EQ(value("select sta3 from tbl_schstatus where pline = 'TQN1' and seq = 1").toString(), "H1");
    EXPECT_EQ(value("select dt3 from tbl_schstatus where pline = 'TQN1' and seq = 1").toDate(), QDate(2027, 3, 3));
    EXPECT_DOUBLE_EQ(value("select sect3 from tbl_schstatus where pline = 'TQN1' and seq = 1").toDouble(), 4.5);
    EXPECT_EQ(value("select count(*) from tbl_lwo_halt").toInt(), 0);
    // A second SQN of the same QN: 1/2d1; the QN keeps its number.
    run("execute procedure sp_merovan_sqnqn('TQN1', 1, 'TQN1', 0, 50, null, 0, date '2027-03-04', 1)");
    EXPECT_EQ(fccs("TQN1", 1), "1/2u");
    EXPECT_EQ(fccs("TQN1", 3), "1/2d1");
    // On the QN's own line the SQN keeps the QN's efficiency and workforce.
    EXPECT_DOUBLE_EQ(qn("TQN1", 3).value("ysjhl").toDouble(), 85);
    EXPECT_DOUBLE_EQ(qn("TQN1", 3).value("lstrs").toDouble(), 0);
    EXPECT_DOUBLE_EQ(s.value("lstrs").toDouble(), 25);
}

// sp_tbllwo: a size line made new takes what the QN's breakdown leaves with it.
TEST_F(QnOpsProcTest, LedgerSizeLinesFollowTheBreakdown)
{
    run("execute procedure sp_genlwo_tmp('TQN1', 1, :x1)", {stamp});
    run("update tbl_lwo_tmp set mqty = 50, tmqty = 200 where did = 1");
    run("delete from tbl_lwo where pline = 'TQN1' and seq = 1 and did = 1");
    run("execute procedure sp_tbllwo('TQN1', 1)");
    EXPECT_EQ(value("select pqty from tbl_lwo where pline = 'TQN1' and seq = 1 and did = 1").toInt(), 200);
    // Another QN's new lines take their share.
    run("delete from tbl_lwo where pline = 'TQN1' and seq = 2 and did = 1");
    run("execute procedure sp_tbllwo('TQN1', 2)");
    EXPECT_EQ(value("select pqty from tbl_lwo where pline = 'TQN1' and seq = 2 and did = 1").toInt(), 50);
}

// The AL stamp with the process code and AL dates.
TEST_F(QnOpsProcTest, StartStamp)
{
    run("update tblshedule set flag3 = '2s', cfwcrq = date '2027-03-09' where pline = 'TQN1' and seq = 1");
    run("execute procedure sp_save_stime_1('TQN1', 1, :x1, 'PLANNER')", {stamp});
    ClientDataSet q;
    q.OpenWith("select usr, stime, flag3, cfksrq, cfwcrq from tblshedule_stime where pline = 'TQN1' and seq = 1");
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("usr")->AsString(), "PLANNER");
    EXPECT_EQ(q.FieldByName("stime")->AsDateTime(), stamp);
    EXPECT_EQ(q.FieldByName("flag3")->AsString(), "2s");
    EXPECT_EQ(q.FieldByName("cfksrq")->AsDate(), QDate(2027, 3, 1));
    EXPECT_EQ(q.FieldByName("cfwcrq")->AsDate(), QDate(2027, 3, 9));
}

}  // namespace qnops_tests

namespace qnops_tests {

class QnOpsDemoTest : public qntest::QnTest {};

// The demo data: notes on running QNs, a QN halted with its note and its SQN
// in one renumbered colour, and the ledger that went with the SQN.
TEST_F(QnOpsDemoTest, DemoHasNotesAHaltedQnAndItsSqn)
{
    EXPECT_GT(value("select count(*) from tbl_notepad where pline is not null and pseq is not null").toInt(), 0);
    ClientDataSet q;
    q.OpenWith("select s.pline, s.seq, s.fccs, s.flag3, s.j_no, s.j2_job, s.rwo, s.acol from tbl_qnhalt_notepad h "
               "join tblshedule s on s.pline = h.pline and s.seq = h.seq");
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("flag3")->AsString(), "x1");
    EXPECT_TRUE(q.FieldByName("fccs")->AsString().endsWith("u"));
    const QString stem = q.FieldByName("fccs")->AsString().chopped(1);
    ClientDataSet s;
    s.OpenWith("select pline, seq, scqty from tblshedule where j_no = :x1 and j2_job = :x2 and rwo = :x3 and acol = :x4 "
               "and fccs = :x5 and flag3 = '!h1'",
               {q.FieldByName("j_no")->AsString(), q.FieldByName("j2_job")->AsString(), q.FieldByName("rwo")->AsString(),
                q.FieldByName("acol")->AsString(), stem + "d"});
    ASSERT_EQ(s.RecordCount(), 1);
    EXPECT_EQ(value("select sum(pqty) from tbl_lwo where pline = :x1 and seq = :x2",
                    {s.FieldByName("pline")->AsString(), s.FieldByName("seq")->AsInteger()}).toInt(),
              s.FieldByName("scqty")->AsInteger());
}

}  // namespace qnops_tests
