// The QN's flow-state letters as the server computes them from the ledger,
// and their two renderings.
#include "tests/transit/lwofixture.h"

#include "transit/lwo/flowstate.h"

namespace flowstate_tests {
using namespace lwotest;

class FlagTest : public LwoTest {
protected:
    QString flag4(const QString& line = QStringLiteral("TL01"), int seq = 1)
    {
        return value("select flag4 from tblshedule where pline = :x1 and seq = :x2", {line, seq}).toString();
    }
};

// Each case: what the size lines hold (both rows, or row 1 / row 2), the QN's
// mark and stored letters, and the letters computed.
struct FlagCase {
    const char* name;
    const char* both;
    const char* row1;
    const char* row2;
    int cfmd;          // -1: no mark row
    const char* stored;
    const char* want;
};

TEST_F(FlagTest, LettersFollowTheStagesOfEachFlow)
{
    const FlagCase cases[] = {
        {"no ledger, no mark", nullptr, "", "", -1, nullptr, "a"},
        {"nothing entered", "", "", "", 0, nullptr, "a"},
        {"nothing entered, confirmed", "", "", "", 1, nullptr, "A"},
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
        run("delete from tbl_lwo");
        run("delete from tbl_lwo_dt");
        run("update tblshedule set flag4 = :x1, flag401 = null where pline = 'TL01'",
            {c.stored ? QVariant(QString::fromLatin1(c.stored)) : QVariant(QMetaType(QMetaType::QString))});
        if (c.both) {
            run("execute procedure sp_tbllwo('TL01', 1)");
            run("delete from tbl_lwo where did = 3");
            if (*c.both)
                run(QStringLiteral("update tbl_lwo set %1").arg(c.both));
            if (*c.row1)
                run(QStringLiteral("update tbl_lwo set %1 where did = 1").arg(c.row1));
            if (*c.row2)
                run(QStringLiteral("update tbl_lwo set %1 where did = 2").arg(c.row2));
        }
        run("delete from tbl_lwo_dt");
        if (c.cfmd >= 0)
            run("insert into tbl_lwo_dt (pline, seq, cfmd) values ('TL01', 1, :x1)", {c.cfmd});
        run("execute procedure sp_calcflag4_1('TL01', 1)");
        EXPECT_EQ(flag4(), QString::fromLatin1(c.want));
        EXPECT_EQ(value("select flag401 from tblshedule where pline = 'TL01'").toString(), QString::fromLatin1(c.want).left(1));
    }
}

TEST_F(FlagTest, PlantRunWritesOnlyTheOpenQnsInScopeWhoseLettersChange)
{
    makeLine("TL02", "SL", "3A");
    addQn("TL02", 1, 100, "CUS1P2");
    addQn("TL01", 2, 100, "CUS1P3");
    run("update tblshedule set tplant = 'SL' where pline = 'TL02'");
    run("update tblshedule set yzh = 1, flag4 = 'x' where pline = 'TL01' and seq = 2");
    run("execute procedure sp_calcflag4_fty('KB', '', '')");
    EXPECT_EQ(flag4("TL01", 1), "a");
    EXPECT_EQ(flag4("TL02", 1), "");        // another plant
    EXPECT_EQ(flag4("TL01", 2), "x");       // finished
    const int version = value("select upd_no from tblshedule where pline = 'TL01' and seq = 1").toInt();
    run("execute procedure sp_calcflag4_fty('', '', '')");
    EXPECT_EQ(flag4("TL02", 1), "a");
    EXPECT_EQ(value("select upd_no from tblshedule where pline = 'TL01' and seq = 1").toInt(), version);
}

// Closing the QN summary recomputes its QN's letters.
TEST_F(FlagTest, ClosingTheSummaryRecomputesTheLetters)
{
    Tfrmlwo* f = open();
    f->Query1->First();
    ASSERT_TRUE(set(f, "tq1", 4));
    f->Close();
    UiTestUtil::flushEvents();
    EXPECT_EQ(flag4(), "b");
}

TEST(FlowStateRenderingTest, WordAndMarksOfEachFlow)
{
    struct Case {
        const char* flag4;
        int flow;
        const char* word;
        const char* mark1;
        const char* mark2;
    };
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
    const std::pair<QString, bool> shown[] = {{"", false}, {"A", false}, {"a", true}, {"B", true}, {"Ab", false}};
    for (const auto& [f, want] : shown)
        EXPECT_EQ(FlowStateMarksShown(f), want) << f.toStdString();
}

} // namespace flowstate_tests
