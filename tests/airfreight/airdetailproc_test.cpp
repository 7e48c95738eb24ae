// sp_kesto_genairdtl: one costed line per project, WO, style and colour of a
// manifest's shipped packing lines; a rerun keeps the user's adjustments.
#include "tests/delivery/kestofixture.h"

#include <QMap>

#include <cstdio>
#include <iostream>

namespace airdetail_tests {

// Runs the stored procedure sp_kesto_genairdtl on packing lines made by the tests and compares the
// project lines it writes to tbl_kesto_airdtl. SetUp empties the tables and creates two manifests;
// pack adds packing lines, gen runs the procedure and line reads one column of the result.
// Manifest 1 serves the single run and manifest 2 the reruns, where user changes are made between
// calls of gen. By the expected figures the chargeable weight is the greater of weight and volume
// weight, and the charge is that weight times the rate, plus ocharge, minus bcharge.
class AirDetailProc : public kestotest::KestoTest {
protected:
    void SetUp() override
    {
        KestoTest::SetUp();
        // The tests count rows and add up columns, so lines left from other data would spoil the
        // results.
        for (const char* t : {"tbl_kesto_pack", "tbl_kesto_airdtl", "tbl_kesto_shmchgreason"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        notice(1, QStringLiteral("SL26001"), QStringLiteral("SL"));
        for (int m : {1, 2})
            run("insert into tbl_kesto_voyage_m (seq, seq1, voyn, shpm, exfty, extm, vess, lport, dest, ondt) values "
                "(1, :x1, :x2, 'AIR PP', '2026-12-10', '10:30:00', 'CX100', 'HKG', 'LAX', '2026-12-12')",
                {m, QString::number(m)});
        // Only manifest 1 gets a reason row; its code A is what the first test expects to find on
        // the packing line.
        run("insert into tbl_kesto_shmchgreason (seq, seq1, kesto, manifest, reasontype, rcode) values "
            "(1, 1, 'SL26001', '1', 1, 'A')");
    }
    // Adds one packing line of notice 1. The name is built from the order, so PO-1 gives N-PO-1,
    // which shows later which line a name came from. Without shpm a null is stored, and the
    // project line then takes the value of the manifest.
    void pack(int seq1, int dseq, const char* prj, const char* wo, const char* style, const char* col, const char* po,
              int t4, double box, double wght, double cbm, const char* shpm = nullptr)
    {
        run("insert into tbl_kesto_pack (seq, seq1, dseq, j_no, j2_job, cstyle, acol, custpo, cname, t4qty, box, wght, "
            "cbm, shpm) values (1, :x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, :x11, :x12, :x13)",
            {seq1, dseq, prj, wo, style, col, po, QStringLiteral("N-") + QLatin1String(po), t4, box, wght, cbm,
             shpm ? QVariant(QString::fromLatin1(shpm)) : QVariant(QMetaType(QMetaType::QString))});
    }
    void gen(int seq1, double rate) { run("execute procedure sp_kesto_genairdtl(1, :x1, :x2)", {seq1, rate}); }
    // Finds the line by project alone, so a test must keep to one style and colour for each
    // project.
    QVariant line(int seq1, const char* prj, const char* col)
    {
        return value(QStringLiteral("select %1 from tbl_kesto_airdtl where seq = 1 and seq1 = :x1 and j_no = :x2")
                         .arg(QLatin1String(col)),
                     {seq1, QString::fromLatin1(prj)});
    }
    // Sums of the shipped packing lines and of the project lines, per project.
    QString sums(int seq1)
    {
        // The result has two halves, packing lines on the left and project lines on the right,
        // written in the same format. Equal halves therefore mean equal sums.
        QStringList out;
        ClientDataSet a;
        // The same condition that makes a line count as shipped: pieces or boxes above 0. A line
        // with neither is left out on both sides.
        a.OpenWith("select j_no, sum(t4qty), sum(box), sum(wght), sum(cbm) from tbl_kesto_pack where seq = 1 and "
                   "seq1 = :x1 and (t4qty > 0 or box > 0) group by j_no order by j_no",
                   {seq1});
        ClientDataSet b;
        b.OpenWith("select j_no, sum(t4qty), sum(box), sum(wght), sum(cbm) from tbl_kesto_airdtl where seq = 1 and "
                   "seq1 = :x1 group by j_no order by j_no",
                   {seq1});
        for (ClientDataSet* d : {&a, &b}) {
            QStringList rows;
            for (d->First(); !d->Eof(); d->Next())
                rows << QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(d->Fields(0)->AsString())
                            .arg(d->Fields(1)->AsInteger())
                            .arg(d->Fields(2)->AsFloat())
                            .arg(d->Fields(3)->AsFloat())
                            .arg(d->Fields(4)->AsFloat(), 0, 'f', 2);
            // The volume is printed with two decimals, so a sum like 0.2 + 0.3 compares equal
            // whatever its last binary digits are.
            out << rows.join(QStringLiteral(" | "));
        }
        return out.join(QStringLiteral("  =>  "));
    }
};

// Must show: the figures of the costed lines.
TEST_F(AirDetailProc, OneLinePerProjectColourWithCharges)
{
    pack(1, 1, "P1", "W1", "ST-1", "01", "PO-1", 300, 10, 100, 0.2);
    // Differs from the line before in the order only, so both must end up in one project line.
    pack(1, 2, "P1", "W1", "ST-1", "01", "PO-2", 200, 5, 60, 0.3);
    // Neither pieces nor boxes: P2 must not get a line.
    pack(1, 3, "P2", "W2", "ST-2", "02", "PO-3", 0, 0, 0, 0);
    // Light but bulky, and with a shipping mode of its own, so here the volume weight decides the
    // charge.
    pack(1, 4, "P3", "W3", "ST-3", "03", "PO-4", 150, 6, 50, 14.02, "AIR CC");
    gen(1, 25.5);

    const QString before = sums(1);
    std::cout << "packing lines => project lines: " << before.toStdString() << "\n";
    // The separator must be the one sums() joins with, blanks included.
    const QStringList halves = before.split(QStringLiteral("  =>  "));
    ASSERT_EQ(halves.size(), 2);
    EXPECT_EQ(halves[0], halves[1]);   // nothing lost, nothing counted twice
    // Four packing lines of three projects give two lines: P1 merged, P2 left out, P3.
    EXPECT_EQ(num("select count(*) from tbl_kesto_airdtl where seq = 1 and seq1 = 1"), 2);

    struct Case { const char* prj; const char* col; double expect; };
    // P1 adds up to 500 pieces, 15 boxes and 160 of weight. Its volume of 0.5 gives 83.5, which is
    // less than 160, so the charge is 160 x 25.5 = 4080. For P3 the volume weight 2341.34 exceeds
    // the weight 50, and 2341.34 x 25.5 = 59704.17.
    const Case cases[] = {
        {"P1", "custpo", 0}, {"P1", "t4qty", 500},   {"P1", "box", 15},       {"P1", "wght", 160},
        {"P1", "vwght", 83.5}, {"P1", "vwght1", 160}, {"P1", "airrate", 25.5}, {"P1", "rcharge", 4080},
        {"P3", "vwght", 2341.34}, {"P3", "vwght1", 2341.34}, {"P3", "rcharge", 59704.17},
    };
    std::printf("%-4s %-8s %12s\n", "prj", "column", "value");
    for (const Case& c : cases) {
        // custpo is a text and has no place in a comparison of numbers; it is checked after the
        // loop.
        if (QLatin1String(c.col) == QLatin1String("custpo"))
            continue;
        const double got = line(1, c.prj, c.col).toDouble();
        std::printf("%-4s %-8s %12.2f\n", c.prj, c.col, got);
        EXPECT_NEAR(got, c.expect, 0.005) << c.prj << " " << c.col;
    }
    EXPECT_EQ(line(1, "P1", "custpo").toString(), QStringLiteral("PO-1"));   // the first line's PO
    EXPECT_EQ(line(1, "P1", "cname").toString(), QStringLiteral("N-PO-1"));
    EXPECT_EQ(line(1, "P1", "shpm").toString(), QStringLiteral("AIR PP"));   // from the manifest
    EXPECT_EQ(line(1, "P3", "shpm").toString(), QStringLiteral("AIR CC"));   // from the line
    EXPECT_EQ(line(1, "P1", "vess").toString(), QStringLiteral("CX100"));
    EXPECT_EQ(line(1, "P1", "vndr").toString(), QStringLiteral("SL"));
    // A null would also read as 0 here; the check says only that a new line carries no other
    // charge.
    EXPECT_EQ(line(1, "P1", "ocharge").toDouble(), 0.0);
    // The packing lines carry the volume weight, rate and reason.
    EXPECT_NEAR(value("select vwght from tbl_kesto_pack where seq = 1 and seq1 = 1 and dseq = 4").toDouble(), 2341.34,
                0.005);
    EXPECT_EQ(value("select rcode from tbl_kesto_pack where seq = 1 and seq1 = 1 and dseq = 4").toString(),
              QStringLiteral("A"));
    // The rate passed to the procedure is written back to the packing line as well.
    EXPECT_EQ(value("select airrate from tbl_kesto_pack where seq = 1 and seq1 = 1 and dseq = 1").toDouble(), 25.5);
}

TEST_F(AirDetailProc, RerunKeepsTheAdjustmentsAndDropsLinesNoLongerShipped)
{
    // With a volume of 0 the weight of 100 is chargeable, so the first charge is 100 x 25.5 =
    // 2550.
    pack(2, 1, "P1", "W1", "ST-1", "01", "PO-1", 300, 10, 100, 0);
    pack(2, 2, "P3", "W3", "ST-3", "03", "PO-4", 150, 6, 50, 1);
    gen(2, 25.5);
    EXPECT_NEAR(line(2, "P1", "rcharge").toDouble(), 2550, 0.005);
    // every row the procedure writes to the project or packing lines is counted
    run("create table t_air_writes (n integer)");
    // One trigger for each table notes every row inserted, changed or deleted. They are created
    // after the first run, whose inserts are not meant to count.
    for (const char* t : {"tbl_kesto_airdtl", "tbl_kesto_pack"})
        run(QStringLiteral("create trigger t_air_writes_%1 for %1 after insert or update or delete as "
                           "begin insert into t_air_writes values (1); end")
                .arg(QLatin1String(t)));
    // the user's adjustments after the rerun that finds nothing changed:
    // chargeable weight 110, other charge 300, sea freight 200, supplier
    const char* adjust = "update tbl_kesto_airdtl set vwght1 = 110, ocharge = 300, bcharge = 200, vndr = 'SUP1' "
                         "where seq = 1 and seq1 = 2 and j_no = 'P1'";
    struct Step { const char* what; const char* sql; double rcharge; int lines; int written; };
    // With the user's weight of 110 the freight is 110 x 25.5 = 2805. Adding 300 and taking off
    // 200 gives 2905; once the sea freight is cleared it is 3105. The steps build on each other,
    // so their order is fixed. More pieces and weight later leave 3105, because the 110 is kept.
    const Step steps[] = {
        {"nothing changed", "", 2550, 2, 0},
        {"other 300, sea 200", adjust, 2905, 2, 1},
        {"sea cleared", "update tbl_kesto_airdtl set bcharge = null where seq = 1 and seq1 = 2 and j_no = 'P1'", 3105, 2,
         1},
        {"P3 no longer shipped", "update tbl_kesto_pack set t4qty = 0, box = 0 where seq = 1 and seq1 = 2 and dseq = 2",
         3105, 1, 1},
        {"more pieces shipped", "update tbl_kesto_pack set t4qty = 320, wght = 120 where seq = 1 and seq1 = 2 and dseq = 1",
         3105, 1, 2},
        {"nothing changed again", "", 3105, 1, 0},
    };
    std::printf("%-22s %10s %6s %8s %8s\n", "step", "rcharge", "lines", "t4qty", "written");
    for (const Step& s : steps) {
        // An empty statement stands for a rerun on unchanged data, which must write no row at all.
        if (*s.sql)
            run(QString::fromLatin1(s.sql));
        // The step's own update fires the triggers too, so the count is cleared after it and just
        // before the procedure runs.
        run("delete from t_air_writes");
        gen(2, 25.5);
        const int written = num("select count(*) from t_air_writes");
        const double rc = line(2, "P1", "rcharge").toDouble();
        const int n = num("select count(*) from tbl_kesto_airdtl where seq = 1 and seq1 = 2");
        std::printf("%-22s %10.2f %6d %8d %8d\n", s.what, rc, n, line(2, "P1", "t4qty").toInt(), written);
        EXPECT_NEAR(rc, s.rcharge, 0.005) << s.what;
        EXPECT_EQ(n, s.lines) << s.what;
        EXPECT_EQ(written, s.written) << s.what;
        // The adjustments exist from the second step on. That step is recognised by its pointer,
        // since its 2905 lies below the limit; the later ones all have 3105.
        if (s.sql == adjust || s.rcharge > 3000) {
            EXPECT_EQ(line(2, "P1", "vwght1").toDouble(), 110.0) << s.what;   // kept
            EXPECT_EQ(line(2, "P1", "vndr").toString(), QStringLiteral("SUP1")) << s.what;
            EXPECT_EQ(line(2, "P1", "ocharge").toDouble(), 300.0) << s.what;
        }
    }
    // Figures from the packing lines are brought up to date even on a line whose chargeable weight
    // the user has fixed.
    EXPECT_EQ(line(2, "P1", "t4qty").toInt(), 320);   // refreshed
    EXPECT_EQ(line(2, "P1", "wght").toDouble(), 120.0);
    // A manifest that does not exist leaves nothing.
    run("execute procedure sp_kesto_genairdtl(1, 9, 25.5)");
    EXPECT_EQ(num("select count(*) from tbl_kesto_airdtl where seq1 = 9"), 0);
}

// Must show: the rerun weight table. The chargeable weight follows the new
// weights unless the user changed it; the air charge follows it.
TEST_F(AirDetailProc, RerunChargeableWeightFollowsTheWeightsUnlessTheUserChangedIt)
{
    // P1 generated before its packing weight and volume were entered; P2 and
    // P3 with weights; P4 (two packing lines) adjusted by the user.
    pack(2, 1, "P1", "W1", "ST-1", "01", "PO-1", 300, 10, 0, 0);
    // Starts with the weight 80 above the volume weight of 50.1; the later drop to 30 turns this
    // round.
    pack(2, 2, "P2", "W2", "ST-2", "02", "PO-2", 100, 4, 80, 0.3);
    pack(2, 3, "P3", "W3", "ST-3", "03", "PO-3", 100, 4, 40, 0.6);
    pack(2, 4, "P4", "W4", "ST-4", "04", "PO-4", 100, 4, 50, 0.1);
    // Together with the line before, P4 has a weight of 60 and a volume weight of 33.4.
    pack(2, 5, "P4", "W4", "ST-4", "04", "PO-5", 100, 4, 10, 0.1);
    gen(2, 20);
    // 75 differs from the 60 worked out by the procedure, and that difference is what marks it as
    // the user's own figure.
    run("update tbl_kesto_airdtl set vwght1 = 75 where seq = 1 and seq1 = 2 and j_no = 'P4'");
    // The packing weights change afterwards.
    run("update tbl_kesto_pack set wght = 120, cbm = 0.5 where seq = 1 and seq1 = 2 and dseq = 1");
    run("update tbl_kesto_pack set wght = 30 where seq = 1 and seq1 = 2 and dseq = 2");
    run("update tbl_kesto_pack set cbm = 1.2 where seq = 1 and seq1 = 2 and dseq = 3");
    // Raises the weight of P4 from 60 to 350, far above the user's 75, so an overwritten
    // adjustment could not go unnoticed.
    run("update tbl_kesto_pack set wght = 300 where seq = 1 and seq1 = 2 and dseq = 5");
    struct Case { const char* prj; double before; double vwght; double wght; double vwght1; double rcharge; };
    // At a rate of 20, P1 gives 120 x 20 = 2400, P2 50.1 x 20 = 1002 and P3 200.4 x 20 = 4008. P4
    // stays at 75 x 20 = 1500, where its new weight of 350 would have given 7000.
    const Case cases[] = {
        {"P1", 0, 83.5, 120, 120, 2400},             // was 0 for good
        {"P2", 80, 50.1, 30, 50.1, 1002},            // the volume weight is now the greater
        {"P3", 100.2, 200.4, 40, 200.4, 4008},       // volume grew
        {"P4", 75, 33.4, 350, 75, 1500},             // the user's 75 stays
    };
    ClientDataSet b;
    // Read before the rerun, because the procedure replaces these values.
    b.OpenWith("select j_no, vwght1 from tbl_kesto_airdtl where seq = 1 and seq1 = 2 order by j_no");
    QMap<QString, double> before;
    for (b.First(); !b.Eof(); b.Next())
        before[b.Fields(0)->AsString()] = b.Fields(1)->AsFloat();
    gen(2, 20);
    // A second run must not take the weights written by the first one for changes made by the
    // user.
    gen(2, 20);   // twice: the second run changes nothing
    std::printf("%-4s %10s %10s %10s %10s %10s\n", "prj", "vwght1 old", "vwght", "wght", "vwght1", "rcharge");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prj);
        // Checks the starting point too: P1 really had 0 before the rerun, so its 120 is the work
        // of the rerun.
        EXPECT_NEAR(before.value(QString::fromLatin1(c.prj)), c.before, 0.005);
        const double vw = line(2, c.prj, "vwght").toDouble(), w = line(2, c.prj, "wght").toDouble();
        const double v1 = line(2, c.prj, "vwght1").toDouble(), rc = line(2, c.prj, "rcharge").toDouble();
        std::printf("%-4s %10.2f %10.2f %10.2f %10.2f %10.2f\n", c.prj, before.value(QString::fromLatin1(c.prj)), vw,
                    w, v1, rc);
        EXPECT_NEAR(vw, c.vwght, 0.005);
        EXPECT_NEAR(w, c.wght, 0.005);
        EXPECT_NEAR(v1, c.vwght1, 0.005);
        EXPECT_NEAR(rc, c.rcharge, 0.005);
    }
}

} // namespace airdetail_tests
