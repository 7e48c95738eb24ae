// The checks a size row of the QN summary runs when a quantity or a
// completion mark changes: stage totals capped by the stage before, the
// exemptions and waivers, the AQL rule; completion marks after the marks
// before them and when the stage balances with its deductions.
#include "tests/transit/lwofixture.h"

#include <QPushButton>

namespace checks_tests {
using namespace lwotest;

class ChecksTest : public LwoTest {
protected:
    // A QN on its own line whose size row 1 holds the given values.
    Tfrmlwo* openWith(const QString& line, const QString& plant, const QString& shop, const QString& project,
                      const QString& preset)
    {
        if (!value("select pline from tblline where pline = :x1", {line}).isValid())
            makeLine(line, plant, shop);
        const QString jno = project + QLatin1Char('-') + line;   // its own size lines
        addQn(line, 1, 100, jno);
        addSizes(jno, "W1", "R1", {100});
        run("execute procedure sp_tbllwo(:x1, 1)", {line});
        if (!preset.isEmpty())
            run(QStringLiteral("update tbl_lwo set %1 where pline = :x1").arg(preset), {line});
        Tfrmlwo* f = open(line, 1);
        f->Query1->First();
        MessageService::clear();
        return f;
    }
};

// Each case: the line, its plant and workshop, the project, values already on
// the row, the round typed, and what follows: the message (empty: none) and
// the fields then held.
struct CapCase {
    const char* name;
    const char* line;
    const char* plant;
    const char* shop;
    const char* project;
    const char* preset;
    const char* field;
    int value;
    const char* message;
    std::vector<std::pair<const char*, QVariant>> after;
};

TEST_F(ChecksTest, EachStageIsCappedByTheStageBeforeUnlessTheLineOrProjectIsExempt)
{
    const QVariant none;
    const CapCase cases[] = {
        {"equal passes", "TA01", "KB", "3A", "CUS1P1", "tq1 = 10", "ttq1", 10, "", {{"ttqty", 10}, {"tqty", 10}}},
        {"one more fails", "TA02", "KB", "3A", "CUS1P1", "tq1 = 10", "ttq1", 11, "T1 Qty > Picked Qty!", {{"ttqty", none}}},
        {"SG line", "TSG1", "KB", "3A", "CUS1P1", "tq1 = 10", "ttq1", 11, "", {{"ttqty", 11}}},
        {"PS line", "PS02", "KB", "3A", "CUS1P1", "tq1 = 10", "ttq1", 11, "", {{"ttqty", 11}}},
        {"plant SC", "TA03", "SC", "3A", "CUS1P1", "tq1 = 10", "ttq1", 11, "", {{"ttqty", 11}}},
        {"workshop SC", "TA04", "KB", "SC1", "CUS1P1", "tq1 = 10", "ttq1", 11, "", {{"ttqty", 11}}},
        // a waived project keeps the stage's total silently; later stages are recomputed
        {"CRTE waived", "TA05", "KB", "3A", "CRTEP1", "tq1 = 10, ttqty = 3, tsqty = 5, pq1 = 5", "ttq1", 11, "",
         {{"ttqty", 3}, {"tpqty", 5}, {"tsdiff", 0}}},
        {"LEGD waived", "TA06", "KB", "3A", "LEGDP1", "tq1 = 10", "ttq1", 11, "", {{"ttqty", none}}},
        {"T2 over an empty sewn total", "TA07", "KB", "3A", "CUS1P1", "", "pq1", 1, "T2 Qty > Sewn Qty!", {{"tpqty", none}}},
        {"T2 of 0 with an empty sewn total", "TA08", "KB", "3A", "CUS1P1", "", "pq1", 0, "", {{"tpqty", 0}, {"tsdiff", none}}},
        {"T3 over T2", "TA09", "KB", "3A", "CUS1P1", "tsqty = 9, pq1 = 9", "fq1", 10, "T3 Qty > T2 Qty!", {{"tfqty", none}}},
        {"Ex-fty", "TA10", "KB", "3A", "CUS1P1", "tsqty = 9, pq1 = 9, fq1 = 9", "eq1", 7, "", {{"teqty", 7}, {"t3diff", 2}}},
        {"Ex-fty over T3", "TA11", "KB", "3A", "CUS1P1", "tsqty = 9, pq1 = 9, fq1 = 9", "eq1", 10, "Ex-fty Qty > T3 Qty!",
         {{"teqty", none}}},
        {"Invoiced over Ex-fty", "TA12", "KB", "3A", "CUS1P1", "tsqty = 9, pq1 = 9, fq1 = 9, eq1 = 4", "iq1", 5,
         "Invoiced Qty > Ex-fty Qty!", {{"tiqty", none}, {"teqty", 4}}},
        {"Invoiced", "TA13", "KB", "3A", "CUS1P1", "tsqty = 9, pq1 = 9, fq1 = 9, eq1 = 4", "iq1", 3, "", {{"tiqty", 3}, {"idiff", 1}}},
        // an earlier failing stage blocks a later edit
        {"T1 over blocks T3", "TA14", "KB", "3A", "CUS1P1", "tq1 = 5, ttq1 = 9, tsqty = 9, pq1 = 9", "fq1", 1,
         "T1 Qty > Picked Qty!", {{"tfqty", none}, {"tqty", 5}}},
        // AQL: at most T080, RAZI, third and fourth characters neither SL nor KB
        {"RAZI AQL over sewn", "T050", "KB", "3A", "RAZIP1", "tsqty = 10", "aq01", 11, "AQL Qty > Sewn Qty!", {{"taql", none}}},
        {"RAZI AQL equal", "T051", "KB", "3A", "RAZIP1", "tsqty = 10", "aq01", 10, "", {{"taql", 10}}},
        {"RAZI AQL on T080", "T080", "KB", "3A", "RAZIP1", "tsqty = 10", "aq1", 11, "AQL Qty > Sewn Qty!", {{"taql", none}}},
        {"RAZI AQL after T080", "T081", "KB", "3A", "RAZIP1", "tsqty = 10", "aq01", 11, "", {{"taql", 11}}},
        {"RAZI AQL on an SL line", "A1SL", "KB", "3A", "RAZIP1", "tsqty = 10", "aq01", 11, "", {{"taql", 11}}},
        {"AQL of another project", "T052", "KB", "3A", "CUS1P1", "tsqty = 10", "aq20", 11, "", {{"taql", 11}}},
        // the QN quantity recomputes the picked difference
        {"pqty", "TA15", "KB", "3A", "CUS1P1", "tq1 = 30", "pqty", 25, "", {{"aqty", 5}, {"tqty", 30}}},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tfrmlwo* f = openWith(c.line, c.plant, c.shop, c.project, c.preset);
        const bool passed = set(f, c.field, c.value);
        EXPECT_EQ(passed, QString::fromLatin1(c.message).isEmpty());
        EXPECT_EQ(lastMessage(), QString::fromLatin1(c.message));
        for (const auto& [field, want] : c.after) {
            Field* fd = f->Query1->FieldByName(field);
            if (want.isValid())
                EXPECT_EQ(fd->AsInteger(), want.toInt()) << field;
            else
                EXPECT_TRUE(fd->IsNull()) << field;
        }
        f->Query1->Cancel();
    }
}

// A refused round is never saved: the post runs the check again and stays in edit.
TEST_F(ChecksTest, RefusedValueIsNotSavedBySaveOrClose)
{
    Tfrmlwo* f = openWith("TB01", "KB", "3A", "CUS1P1", "tq1 = 10");
    EXPECT_FALSE(set(f, "ttq1", 11));
    formCtl<QPushButton>(f, "BitBtn1")->click();   // Save
    EXPECT_EQ(lastMessage(), "T1 Qty > Picked Qty!");
    EXPECT_EQ(f->Query1->State(), DataSetState::Edit);
    EXPECT_TRUE(row(1, "TB01").value("ttq1").isNull());

    EXPECT_TRUE(set(f, "ttq1", 10));   // put right: the close posts it
    f->Close();
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmlwo);
    EXPECT_EQ(row(1, "TB01").value("ttq1").toInt(), 10);
    EXPECT_EQ(row(1, "TB01").value("ttqty").toInt(), 10);
}

// Each case: marks and totals on the row, the deductions of the size (empty:
// none), the mark set, and the message (empty: the mark stays set).
struct MarkCase {
    const char* name;
    const char* line;
    const char* plant;
    const char* shop;
    const char* preset;
    const char* sample;
    const char* mark;
    const char* message;
};

TEST_F(ChecksTest, CompletionMarkNeedsTheMarksBeforeItAndTheStageBalancedWithItsDeductions)
{
    const MarkCase cases[] = {
        {"T1 before picked", "TC01", "KB", "3A", "cmp = 0, tqty = 10, ttqty = 10", "", "cmp1", "T1 can not be completed!"},
        {"T1 balanced", "TC02", "KB", "3A", "cmp = 1, tqty = 10, ttqty = 10", "", "cmp1", ""},
        {"T1 unbalanced", "TC03", "KB", "3A", "cmp = 1, tqty = 10, ttqty = 9", "", "cmp1", "數據不平, T1不能確認完成!"},
        {"T1 with 5 + 3 deducted", "TC04", "KB", "3A", "cmp = 1, tqty = 10, ttqty = 2", "t1_wr = 5, t1_ls = 3", "cmp1", ""},
        {"T1 without the deductions", "TC05", "KB", "3A", "cmp = 1, tqty = 10, ttqty = 10", "t1_wr = 5, t1_ls = 3", "cmp1",
         "數據不平, T1不能確認完成!"},
        {"T1 with one part empty", "TC06", "KB", "3A", "cmp = 1, tqty = 10, ttqty = 10", "t1_wr = 5, t1_ls = null", "cmp1", ""},
        {"T2 before sewn", "TC07", "KB", "3A", "cmps = 0, tsqty = 10, tpqty = 10", "", "cmp2", "T2 can not be completed!"},
        {"T2 with its deductions", "TC08", "KB", "3A", "cmps = 1, tsqty = 10, tpqty = 5",
         "s_sp = 1, tst_sp = 1, t2_sp = 1, t2_wr = 1, t2_ls = 1", "cmp2", ""},
        {"T2 unbalanced", "TC09", "KB", "3A", "cmps = 1, tsqty = 10, tpqty = 9", "", "cmp2", "數據不平, T2不能確認完成!"},
        {"T3 before T2", "TC10", "KB", "3A", "cmps = 1, cmp2 = 0, tpqty = 10, tfqty = 10", "", "cmp3", "T3 can not be completed!"},
        {"T3 with its deductions", "TC11", "KB", "3A", "cmps = 1, cmp2 = 1, tpqty = 10, tfqty = 7",
         "t3_sp = 1, t3_wr = 1, t3_ls = 1", "cmp3", ""},
        {"Ex-fty before T3", "TC12", "KB", "3A", "cmps = 1, cmp2 = 1, cmp3 = 0", "", "cmp4", "Ex-fty can not be completed!"},
        {"Ex-fty without a balance", "TC13", "KB", "3A", "cmps = 1, cmp2 = 1, cmp3 = 1, teqty = 1", "", "cmp4", ""},
        {"Invoice with all four", "TC14", "KB", "3A", "cmps = 1, cmp2 = 1, cmp3 = 1, cmp4 = 1", "", "cmpi", ""},
        {"Invoice without Ex-fty", "TC15", "KB", "3A", "cmps = 1, cmp2 = 1, cmp3 = 1, cmp4 = 0", "", "cmpi",
         "Invoice can not be completed!"},
        {"PS line: T1 free", "PS03", "KB", "3A", "cmp = 0", "", "cmp1", ""},
        {"PS line: Invoice free", "PS04", "KB", "3A", "cmps = 0", "", "cmpi", ""},
        {"plant SC: T2 free", "TC16", "SC", "3A", "cmps = 0", "", "cmp2", ""},
        {"workshop SC: Ex-fty free", "TC17", "KB", "XSC", "cmps = 0", "", "cmp4", ""},
        {"plant SC: T1 still checked", "TC18", "SC", "3A", "cmp = 0", "", "cmp1", "T1 can not be completed!"},
        {"plant SC: Invoice still checked", "TC19", "SC", "3A", "cmps = 0", "", "cmpi", "Invoice can not be completed!"},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tfrmlwo* f = openWith(c.line, c.plant, c.shop, "CUS1P1", c.preset);
        if (*c.sample) {
            f->SampleQty1Click();   // makes the size's deduction row
            run(QStringLiteral("update tbl_lwo_sample set %1 where pline = :x1").arg(c.sample), {c.line});
        }
        MessageService::clear();
        ASSERT_TRUE(set(f, c.mark, 1));
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(f->Query1->FieldByName(c.mark)->AsBoolean(), !*c.message);
        // Clearing a mark is always accepted, without a message.
        MessageService::clear();
        ASSERT_TRUE(set(f, c.mark, 0));
        EXPECT_EQ(MessageService::count(), 0);
        f->Query1->Cancel();
    }
}

} // namespace checks_tests
