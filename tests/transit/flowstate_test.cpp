// The QN's flow-state letters as the server computes them from the ledger,
// and their two renderings.
#include "tests/transit/lwofixture.h"

#include "transit/lwo/flowstate.h"

#include <cstdio>

namespace flowstate_tests {
using namespace lwotest;

// Shared by the tests that run the server procedures; the rendering test further down needs no
// database and so does not use it.
class FlagTest : public LwoTest {
protected:
    // A null flag4 comes back as an empty string, so a QN whose letters were never computed
    // compares equal to "".
    QString flag4(const QString& line = QStringLiteral("TL01"), int seq = 1)
    {
        return value("select flag4 from tblshedule where pline = :x1 and seq = :x2", {line, seq}).toString();
    }
};

// Each case: what the size lines hold (both rows, or row 1 / row 2), the QN's
// mark and stored letters, and the letters computed.
struct FlagCase {
    const char* name;
    // Null means no size lines are made at all; an empty string means they are made and left as
    // they are; other text is the set list of an update.
    const char* both;
    // Applied after the list for both rows, so a column named here replaces the value given there.
    const char* row1;
    const char* row2;
    int cfmd;          // -1: no mark row
    // Null is written as SQL null, not as an empty string.
    const char* stored;
    const char* want;
};

TEST_F(FlagTest, LettersFollowTheStagesOfEachFlow)
{
    // Each position in the letters belongs to one flow, so a flow not started before a later one
    // leaves a blank: "E j" is flow 1 finished, flow 2 empty, flow 3 started. A stage gets its
    // capital only when every counted size line has its flag: tqty = 5 on both rows with cmp = 1
    // on row 1 alone gives "b", not "B". A stored "B" survives while nothing is entered, but a
    // stored "EHLP" gives way to "b" once tqty is 5.
    const FlagCase cases[] = {
        {"no ledger, no mark", nullptr, "", "", -1, nullptr, "a"},
        {"nothing entered", "", "", "", 0, nullptr, "a"},
        {"nothing entered, confirmed, one size left out", "", "", "", 1, nullptr, "a"},
        {"marker issued kept", "", "", "", 0, "B", "B"},
        {"marker issued kept when confirmed", "", "", "", 1, "B", "B"},
        {"picked started", "tqty = 5", "", "", 0, nullptr, "b"},
        {"picked complete on one size", "tqty = 5", "cmp = 1", "", 0, nullptr, "b"},
        {"picked complete", "tqty = 5, cmp = 1", "", "", 0, "a", "B"},
        {"T1 started, picked not complete", "tqty = 5, ttqty = 2", "", "", 0, nullptr, "d"},
        {"T1 started, picked complete", "tqty = 5, cmp = 1, ttqty = 2", "", "", 0, nullptr, "D"},
        {"both complete", "tqty = 5, cmp = 1, ttqty = 5, cmp1 = 1", "", "", 0, nullptr, "E"},
        {"sewn started", "tqty = 5, cmp = 1, ttqty = 5, cmp1 = 1, tsqty = 3", "", "", 0, nullptr, "Ef"},
        {"sewn complete", "cmp = 1, cmp1 = 1, tsqty = 5, cmps = 1", "", "", 0, nullptr, "EF"},
        {"T2 started", "cmp = 1, cmp1 = 1, tsqty = 5, tpqty = 1", "", "", 0, nullptr, "Eg"},
        {"T2 complete", "cmp = 1, cmp1 = 1, cmps = 1, cmp2 = 1, tpqty = 5", "", "", 0, nullptr, "EH"},
        {"flow 3 before flow 2", "cmp = 1, cmp1 = 1, tip = 2", "", "", 0, nullptr, "E j"},
        {"T3 started", "cmp = 1, cmp1 = 1, cmps = 1, cmp2 = 1, cmpip = 1, tip = 5, tfqty = 1", "", "", 0, nullptr, "EHK"},
        {"Ex-fty complete", "cmp = 1, cmp1 = 1, cmps = 1, cmp2 = 1, cmpip = 1, cmp3 = 1, cmp4 = 1, teqty = 5", "", "", 0,
         nullptr, "EHLM"},
        {"invoiced", "cmp = 1, cmp1 = 1, cmps = 1, cmp2 = 1, cmpip = 1, cmp3 = 1, cmp4 = 1, cmpi = 1, tiqty = 5", "", "", 0,
         nullptr, "EHLP"},
        {"stored letters recomputed", "tqty = 5", "", "", 0, "EHLP", "b"},
        // only size lines with a QN quantity count
        {"a size without QN quantity", "cmp = 1, tqty = 5", "", "pqty = 0, cmp = 0", 0, nullptr, "B"},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases reuse the same QN, and sp_tbllwo keeps entries already in the size lines, so
        // leftovers of the previous case would reach the next one.
        run("delete from tbl_lwo");
        run("delete from tbl_lwo_dt");
        // flag401 is emptied so that the check at the end proves the procedure filled it, also
        // where flag4 itself stays as stored ("B" to "B").
        run("update tblshedule set flag4 = :x1, flag401 = null where pline = 'TL01'",
            {c.stored ? QVariant(QString::fromLatin1(c.stored)) : QVariant(QMetaType(QMetaType::QString))});
        if (c.both) {
            run("execute procedure sp_tbllwo('TL01', 1)");
            // Without the third size the lines hold 100 + 166 = 266 of the QN's 333, so a QN with
            // nothing entered reads "a" here; the allocated "A" has its own test below.
            run("delete from tbl_lwo where did = 3");
            // An empty list would leave an update with nothing after "set", which the server
            // rejects as a syntax error.
            if (*c.both)
                run(QStringLiteral("update tbl_lwo set %1").arg(c.both));
            if (*c.row1)
                run(QStringLiteral("update tbl_lwo set %1 where did = 1").arg(c.row1));
            if (*c.row2)
                run(QStringLiteral("update tbl_lwo set %1 where did = 2").arg(c.row2));
        }
        // sp_tbllwo also makes a mark row with cfmd 0. It has to go again, or the -1 cases would
        // have a mark and the others a row besides their own.
        run("delete from tbl_lwo_dt");
        if (c.cfmd >= 0)
            run("insert into tbl_lwo_dt (pline, seq, cfmd) values ('TL01', 1, :x1)", {c.cfmd});
        run("execute procedure sp_calcflag4_1('TL01', 1)");
        EXPECT_EQ(flag4(), QString::fromLatin1(c.want));
        // flag401 holds the first letter alone: for "EHLM" it is "E".
        EXPECT_EQ(value("select flag401 from tblshedule where pline = 'TL01'").toString(), QString::fromLatin1(c.want).left(1));
    }
}

// The first letter while nothing is entered: "A" when the size lines with a QN
// quantity add up to the QN quantity, whatever the picked confirmation says.
struct AllocCase {
    const char* name;
    // A whole statement run as it stands, unlike the set lists of FlagCase; empty leaves the lines
    // unchanged.
    const char* change;   // applied to the three size lines made from the RWO
    int scqty;            // -1: what the size lines left hold
    int cfmd;             // -1: no mark row
    const char* stored;
    // A single letter in these cases, so flag4 and flag401 are both compared with it in full.
    const char* want;
};

TEST_F(FlagTest, FirstLetterReadsTheSizeAllocation)
{
    // The sum has to match exactly: 332 and 334 against 333 both give "a", as does 266 with a size
    // left out. Zero lines against a zero quantity is not an allocation either. A stored "A" is
    // worked out afresh, while a stored "B" stays whether the sizes add up or not.
    const AllocCase cases[] = {
        {"allocated", "", 333, -1, nullptr, "A"},
        {"allocated, not confirmed", "", 333, 0, nullptr, "A"},
        {"not allocated: a size left out", "delete from tbl_lwo where did = 3", 333, -1, nullptr, "a"},
        {"not allocated: one piece short", "update tbl_lwo set pqty = pqty - 1 where did = 1", 333, -1, nullptr, "a"},
        {"over-allocated", "update tbl_lwo set pqty = pqty + 1 where did = 1", 333, -1, nullptr, "a"},
        {"confirmed with nothing picked, not allocated", "delete from tbl_lwo where did = 3", 333, 1, nullptr, "a"},
        {"confirmed with nothing picked, allocated", "", 333, 1, nullptr, "A"},
        {"a size line without QN quantity", "update tbl_lwo set pqty = 0 where did = 3", -1, -1, nullptr, "A"},
        {"no size lines, no QN quantity", "delete from tbl_lwo", 0, -1, nullptr, "a"},
        {"picked", "update tbl_lwo set tqty = 5", 333, 1, nullptr, "b"},
        {"stored A, sizes no longer allocated", "delete from tbl_lwo where did = 3", 333, -1, "A", "a"},
        {"stored B, allocated", "", 333, -1, "B", "B"},
        {"stored B, not allocated", "delete from tbl_lwo where did = 3", 333, 0, "B", "B"},
    };
    for (const AllocCase& c : cases) {
        SCOPED_TRACE(c.name);
        run("delete from tbl_lwo");
        run("delete from tbl_lwo_dt");
        // The quantity must be back at 333 before the size lines are made, because sp_tbllwo
        // shares it out among them and an earlier case may have left 266 or 0.
        run("update tblshedule set scqty = 333, flag4 = null, flag401 = null where pline = 'TL01'");
        run("execute procedure sp_tbllwo('TL01', 1)");
        // Every expected letter rests on this start, 100 + 166 + 67 = 333; if it fails, the
        // remaining cases would say nothing.
        ASSERT_EQ(value("select sum(pqty) from tbl_lwo where pline = 'TL01' and seq = 1").toInt(), 333);
        if (*c.change)
            run(QString::fromLatin1(c.change));
        // With the third line's pqty set to 0, the -1 case takes 100 + 166 = 266 as the QN
        // quantity, so the two sides agree again.
        const int scqty = c.scqty >= 0 ? c.scqty : value("select sum(pqty) from tbl_lwo where pline = 'TL01' and seq = 1").toInt();
        // Written after the size lines were made and changed, so they do not follow this quantity
        // and the case's mismatch stands.
        run("update tblshedule set scqty = :x1, flag4 = :x2 where pline = 'TL01'",
            {scqty, c.stored ? QVariant(QString::fromLatin1(c.stored)) : QVariant(QMetaType(QMetaType::QString))});
        run("delete from tbl_lwo_dt");
        if (c.cfmd >= 0)
            run("insert into tbl_lwo_dt (pline, seq, cfmd) values ('TL01', 1, :x1)", {c.cfmd});
        run("execute procedure sp_calcflag4_1('TL01', 1)");
        EXPECT_EQ(flag4(), QString::fromLatin1(c.want));
        EXPECT_EQ(value("select flag401 from tblshedule where pline = 'TL01'").toString(), QString::fromLatin1(c.want));
    }
}

TEST_F(FlagTest, PlantRunWritesOnlyTheOpenQnsInScopeWhoseLettersChange)
{
    makeLine("TL02", "SL", "3A");
    addQn("TL02", 1, 100, "CUS1P2");
    addQn("TL01", 2, 100, "CUS1P3");
    run("update tblshedule set tplant = 'SL' where pline = 'TL02'");
    // "x" is not a letter the tests expect from the computation, so finding it afterwards shows
    // that the run passed this QN by.
    run("update tblshedule set yzh = 1, flag4 = 'x' where pline = 'TL01' and seq = 2");
    run("execute procedure sp_calcflag4_fty('KB', '', '')");
    EXPECT_EQ(flag4("TL01", 1), "a");
    EXPECT_EQ(flag4("TL02", 1), "");        // another plant
    EXPECT_EQ(flag4("TL01", 2), "x");       // finished
    // Read after the first run has already set "a". The second run covers this QN again and must
    // leave upd_no alone, as its letters do not change.
    const int version = value("select upd_no from tblshedule where pline = 'TL01' and seq = 1").toInt();
    run("execute procedure sp_calcflag4_fty('', '', '')");
    EXPECT_EQ(flag4("TL02", 1), "a");
    EXPECT_EQ(value("select upd_no from tblshedule where pline = 'TL01' and seq = 1").toInt(), version);
}

// The demo's letters are current: a re-run changes no QN, every open QN with
// nothing entered reads "A" exactly when its size lines hold its quantity, and
// none of them is refused by "Issue Production Marker" for a confirmation.
TEST_F(FlagTest, DemoLettersFollowTheSizeAllocation)
{
    const char* allocated = "q.scqty > 0 and q.scqty = (select sum(l.pqty) from tbl_lwo l where l.pline = q.pline "
                            "and l.seq = q.seq and l.pqty > 0)";
    // Only the entries of the first flow, picked and T1, are looked at. The coalesce makes a
    // quantity never entered count as 0.
    const char* nothing = "not exists (select 1 from tbl_lwo l where l.pline = q.pline and l.seq = q.seq and l.pqty > 0 "
                          "and (coalesce(l.tqty, 0) <> 0 or l.cmp = 1 or coalesce(l.ttqty, 0) <> 0 or l.cmp1 = 1))";
    // The %1 takes each count's own condition. TL01 is left out because it is the line the tests
    // work on, and a null yzh counts as open.
    const QString open = QStringLiteral("from tblshedule q where coalesce(q.yzh, 0) = 0 and q.pline <> 'TL01' and %1");
    const char* versions = "select sum(upd_no) from tblshedule where pline <> 'TL01'";
    // The coalesce keeps QNs without letters in the list: joining a null would make the whole
    // entry null, and list() skips nulls. The fixed order lets the two texts be compared directly.
    const char* all = "select list(pline || '/' || seq || '=' || coalesce(flag4, ''), ',') from "
                      "(select pline, seq, flag4 from tblshedule where pline <> 'TL01' order by pline, seq)";
    const int before = value(versions).toInt();
    const QString letters = value(all).toString();
    run("execute procedure sp_calcflag4_fty('', '', '')");
    EXPECT_EQ(value(versions).toInt(), before);
    EXPECT_EQ(value(all).toString(), letters);
    const int bigA = value(QStringLiteral("select count(*) ") + open.arg("q.flag401 = 'A'")).toInt();
    const int smallA = value(QStringLiteral("select count(*) ") + open.arg("q.flag401 = 'a'")).toInt();
    const int allocatedIdle = value(QStringLiteral("select count(*) ") + open.arg(QStringLiteral("%1 and %2").arg(allocated, nothing))).toInt();
    std::printf("demo open QNs: flag4 \"A\" %d, \"a\" %d; allocated with nothing entered %d\n", bigA, smallA, allocatedIdle);
    RecordProperty("demo_A", bigA);
    RecordProperty("demo_a", smallA);
    // Guards the zero counts below, which would also hold if no QN had the letter "A".
    EXPECT_GT(bigA, 0);
    EXPECT_EQ(value(QStringLiteral("select count(*) ") + open.arg(QStringLiteral("q.flag401 = 'a' and %1").arg(allocated))).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("select count(*) ") + open.arg(QStringLiteral("q.flag401 = 'A' and not (%1)").arg(allocated))).toInt(), 0);
    // "B" is allowed because an issued marker stays while nothing is entered. A null flag401 is
    // turned into '' so that it is counted as wrong; a null in "not in" would drop the row
    // unnoticed.
    EXPECT_EQ(value(QStringLiteral("select count(*) ") +
                    open.arg(QStringLiteral("%1 and %2 and coalesce(q.flag401, '') not in ('A', 'B')").arg(allocated, nothing)))
                  .toInt(),
              0);
}

// Closing the QN summary recomputes its QN's letters.
TEST_F(FlagTest, ClosingTheSummaryRecomputesTheLetters)
{
    Tfrmlwo* f = open();
    f->Query1->First();
    // The row is left unposted on purpose of the check: closing has to store the edit before the
    // letters are computed, or the result would not be "b".
    ASSERT_TRUE(set(f, "tq1", 4));
    f->Close();
    UiTestUtil::flushEvents();
    EXPECT_EQ(flag4(), "b");
}

TEST(FlowStateRenderingTest, WordAndMarksOfEachFlow)
{
    struct Case {
        const char* flag4;
        // Flow 1 to 4 picks the letter at that position; a blank or a text too short for it reads
        // as planning.
        int flow;
        const char* word;
        const char* mark1;
        const char* mark2;
    };
    // The first mark is the flow's earlier stage, the second its later one. A capital later letter
    // does not always finish the flow: "EG" is still WIP in flow 2 and "EH" is finished. The case
    // of the later letter also tells the earlier stage: "d" shows " b " and " d ", "D" shows " B "
    // and " D ". "Eh" is finished in word but has no marks.
    const Case cases[] = {
        {"d", 1, " - WIP", " b ", " d "},          {"E", 1, " - Finished", " B ", " E "},
        {"A", 1, " - Planning", "", ""},           {"A", 3, " - Planning", "", ""},
        {"", 2, " - Planning", "", ""},            {"b", 1, " - WIP", " b ", ""},
        {"D", 1, " - WIP", " B ", " D "},          {"Eh", 2, " - Finished", "", ""},
        {"Ef", 2, " - WIP", " f ", ""},            {"EG", 2, " - WIP", " F ", " G "},
        {"EH", 2, " - Finished", " F ", " H "},    {"EHk", 3, " - WIP", " j ", " k "},
        {"EHL", 3, " - Finished", " J ", " L "},   {"EHLn", 4, " - WIP", " m ", " n "},
        {"EHLP", 4, " - Finished", " M ", " P "},  {"EHLM", 4, " - WIP", " M ", ""},
        {"E j", 2, " - Planning", "", ""},         {"EH", 4, " - Planning", "", ""},
        {"a", 1, " - Planning", "", ""},
    };
    for (const Case& c : cases) {
        const QString f = QString::fromLatin1(c.flag4);
        EXPECT_EQ(FlowStateWord(f, c.flow), c.word) << c.flag4 << " flow " << c.flow;
        const auto marks = FlowStateMarks(f, c.flow);
        EXPECT_EQ(marks.first, c.mark1) << c.flag4 << " flow " << c.flow;
        EXPECT_EQ(marks.second, c.mark2) << c.flag4 << " flow " << c.flow;
    }
    // A leading "A" hides the marks even when another letter follows, as in "Ab"; a small "a" does
    // not.
    const std::pair<QString, bool> shown[] = {{"", false}, {"A", false}, {"a", true}, {"B", true}, {"Ab", false}};
    for (const auto& [f, want] : shown)
        EXPECT_EQ(FlowStateMarksShown(f), want) << f.toStdString();
}

} // namespace flowstate_tests
