// The flag explanation form: its legend rows kept through the grid and memo,
// the rights that open editing and deleting, and the printed sheets read back.
#include "tests/gai/flag_fixture.h"

#include "platform/ui/dbcontrols.h"

#include <QComboBox>

namespace flag_tests {
using namespace flagtest;

// Besides titling the form, the caption feeds the subtitle rules. This one holds the word Locked,
// which gives flag 5 its "(Planning & Scheduling)" line.
const QString kLocked = QStringLiteral("標幟 - Locked Diff Process/鎖定差距流程");
const QString kProduct = QStringLiteral("標幟 - Product Category/產品種類");

// Asks the two caption functions directly, without a form, then prints one sheet to show that the
// subtitle also reaches paper.
TEST_F(FlagTest, SubtitleFollowsTheFirstRuleWordOfTheCaption)
{
    // Caption and fseq decide together. The same Impact Code caption yields "Before Sewing" for 9,
    // "During Sewing" for 11 and nothing for 6. The default phase captions likewise differ between
    // 14 and 4. A new rule must keep every pair here.
    const struct {
        const char* caption;
        int fseq;
        const char* subtitle;
        const char* operation;
    } cases[] = {
        {"標幟 - Locked Diff Process/鎖定差距流程", 5, "(Planning & Scheduling)", ""},
        {"標幟 - Choose the start point of Phase of Learning Curve/選擇段學曲線之開始段落", 4, "", ""},
        {"Flag Explanation - Impact Code/衝擊顯示", 9, "(Planning & Scheduling)", "Before Sewing Operation/車縫前"},
        {"Flag Explanation - Impact Code/衝擊顯示", 11, "(Fty/Workshop GAI)", "During Sewing Operation/車縫中"},
        {"Flag Explanation - Impact Code/衝擊顯示", 6, "", ""},
        {"Flag Explanation - RFID's Status", 13, "(Fty/Workshop GAI)", ""},
        {"Flag Explanation - Product Category/產品種類", 6, "(Planning & Scheduling/Fty/Workshop GAI)", ""},
        {"Locked and phase", 5, "(Planning & Scheduling)", ""},   // read top-down
        {"Flag Explanation - Ref for default phase of line eff(opt perf)", 14, "(Planning & Scheduling)", ""},
        {"Flag Explanation - Default phase of line eff.(opt perf)", 4,
         "(Planning & Scheduling/Fty/Workshop GAI/QN GAI)", ""},
        {"標幟 - WO Process/製單流程", 1, "", ""},
        {"Flag explanation - Style suffix:- Season# & Range Name", 16, "(Planning & Scheduling)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(Tfrmflag::subtitleFor(caption, c.fseq), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(Tfrmflag::operationFor(caption, c.fseq), QString::fromUtf8(c.operation));
    }
    // and on the printed sheet, under the title
    mark(5, 1, "L", "Difference locked");
    ASSERT_TRUE(PrintFlagSheets({{5, kLocked}}));
    const auto printed = sheets();
    // The fatal form of the check stops the test here, because printed[0] below would index an
    // empty list.
    ASSERT_EQ(printed.size(), 1);
    const QString page = printed[0].value(0);
    EXPECT_TRUE(page.contains(kLocked + " - Test")) << page.toStdString();
    EXPECT_TRUE(page.contains("(Planning & Scheduling)"));
    EXPECT_FALSE(page.contains("Sewing Operation"));
    EXPECT_TRUE(page.contains("Difference locked"));
    // No memo is written for flag 5 in this test, and an absent memo prints as a dash.
    EXPECT_TRUE(page.contains("Remarks : -"));
    // 612 by 792 points is 8.5 by 11 inches at 72 points an inch. toSize rounds any fraction away
    // before the comparison.
    EXPECT_EQ(pageSize(Report::redirectedFiles()[0]).toSize(), QSize(612, 792));   // Letter
}

// The seq of a new code is one above the highest in flag_marks over all flags, not within the flag
// being edited.
TEST_F(FlagTest, NewCodesTakeTheTableWideNextSeq)
{
    rights({"r27"});
    Tfrmflag* f = show(6, kProduct, QStringLiteral("r27"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->BitBtn1->isEnabled());
    DataGrid* g = f->DBGridEh1;
    // the first code of an empty table
    click(f->BitBtn1);
    // BitBtn1 puts the row into the grid at once; the table is read only after BitBtn2 has been
    // clicked.
    ASSERT_EQ(g->model()->rowCount(), 1);
    GridTyping::typeCell(g, 0, QStringLiteral("fcode"), QStringLiteral("B"));
    click(f->BitBtn2);
    // fname and xh come back empty: an insert leaves an unset xh alone, unlike the update in the
    // next test, which writes 0.
    EXPECT_EQ(rows("select fseq, seq, fcode, fname, xh from flag_marks"), QStringList{"6|1|B||"});
    // another flag's row raises the table's highest; the next code follows it
    mark(9, 7, "M", "Material late");
    click(f->BitBtn1);
    GridTyping::typeCell(g, g->model()->rowCount() - 1, QStringLiteral("fcode"), QStringLiteral("K"));
    GridTyping::typeCell(g, g->model()->rowCount() - 1, QStringLiteral("fmarks1"), QStringLiteral("Knicker"));
    click(f->BitBtn2);
    // Flag 6 itself only reaches seq 1, but flag 9 holds 7, so the second code gets 7 + 1 = 8.
    EXPECT_EQ(rows("select seq, fcode, fmarks1 from flag_marks where fseq = 6 order by seq"),
              QStringList({"1|B|", "8|K|Knicker"}));
}

TEST_F(FlagTest, ListOrderAndUpdatesWriteXhZeroForNull)
{
    rights({"r27"});
    mark(6, 1, "B", "Bra", 2);
    mark(6, 2, "A", "All", 2);
    mark(6, 3, "K", "Knicker", 1);
    mark(6, 4, "U", "Undies");   // no xh
    Tfrmflag* f = show(6, kProduct, QStringLiteral("r27"));
    ASSERT_TRUE(f);
    // Rows without xh come first, then ascending xh, and equal xh is ordered by fcode. So U leads,
    // K has 1, and A precedes B at 2 although B has the lower seq.
    EXPECT_EQ(codes(f), QStringList({"U", "K", "A", "B"}));
    // an edit of the row without xh writes it back with 0
    GridTyping::typeCell(f->DBGridEh1, 0, QStringLiteral("fmarks1"), QStringLiteral("Undies & sets"));
    click(f->BitBtn2);
    EXPECT_EQ(rows("select xh, fmarks1 from flag_marks where seq = 4"), QStringList{"0|Undies & sets"});
    // a quote in a typed text is kept
    GridTyping::typeCell(f->DBGridEh1, 1, QStringLiteral("fmarks1"), QStringLiteral("Knicker's"));
    // Row 1 is K both before and after the first save, since U's new xh of 0 still sorts ahead of
    // K's 1.
    click(f->BitBtn2);
    EXPECT_EQ(value("select fmarks1 from flag_marks where seq = 3").toString(), "Knicker's");
    // printed in the same order
    click(f->BitBtn3);
    const auto printed = sheets();
    ASSERT_EQ(printed.size(), 1);
    const QString page = printed[0].value(0);
    const qsizetype a = page.indexOf("All"), b = page.indexOf("Bra"), k = page.indexOf("Knicker's");
    // indexOf gives -1 for missing text, so k >= 0 together with the rising chain proves that all
    // three names were found, not just their order.
    EXPECT_TRUE(k >= 0 && a > k && b > a) << page.toStdString();
}

TEST_F(FlagTest, DeleteNeedsAllNineRightsAndPrintingNone)
{
    mark(6, 1, "B", "Bra", 1);
    mark(6, 2, "K", "Knicker", 2);
    const struct {
        const char* name;
        QStringList granted;
        bool canDelete;
    } cases[] = {
        {"all of r26 to r34", allDeleteRights(), true},
        {"r30 missing", [] { QStringList r = allDeleteRights(); r.removeAll("r30"); return r; }(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rights(c.granted);
        Tfrmflag* f = show(6, kProduct, QStringLiteral("r27"));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->BitBtn4->isEnabled(), c.canDelete);
        // r27 is in both sets, so losing r30 takes away Delete but leaves adding codes enabled.
        EXPECT_EQ(f->BitBtn1->isEnabled(), c.granted.contains("r27"));
        // Each case closes its form and lets pending events run, so the next one opens under its
        // own rights.
        f->Close();
        UiTestUtil::flushEvents();
    }
    // without any right: read-only, Delete off, Preview prints
    rights({});
    // Emptied so that the count of 1 below can only come from this form's Preview.
    Report::clearRedirectedFiles();
    Tfrmflag* f = show(6, kProduct, QStringLiteral("r27"));
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->BitBtn1->isEnabled());
    EXPECT_FALSE(f->BitBtn2->isEnabled());
    EXPECT_FALSE(f->BitBtn4->isEnabled());
    EXPECT_TRUE(f->DBGridEh1->isReadOnly());
    click(f->BitBtn3);
    EXPECT_EQ(Report::redirectedFiles().size(), 1);
    f->Close();
    UiTestUtil::flushEvents();
    // with all rights: Cancel keeps the row, OK deletes it and leaves the memo
    rights(allDeleteRights());
    memo(6, 1, "Prefix of the style number");
    f = show(6, kProduct, QStringLiteral("r27"));
    ASSERT_TRUE(f);
    // xh 2 puts K on row 1. The click makes it the current record, which is the one Delete acts
    // on.
    GridTyping::clickCell(f->DBGridEh1, 1, QStringLiteral("fcode"));
    // The answer must be queued before the click, because the confirmation is raised while the
    // click is being handled.
    MessageService::pushAnswer(mrCancel);
    click(f->BitBtn4);
    EXPECT_EQ(value("select count(*) from flag_marks").toInt(), 2);
    MessageService::pushAnswer(mrOk);
    click(f->BitBtn4);
    EXPECT_EQ(MessageService::last().text, "Delete this record?");
    EXPECT_EQ(MessageService::last().caption, "Confirmation");
    EXPECT_EQ(rows("select fcode from flag_marks"), QStringList{"B"});
    EXPECT_EQ(codes(f), QStringList{"B"});
    EXPECT_EQ(value("select count(*) from flag_memo").toInt(), 1);
}

TEST_F(FlagTest, AMemoTypedIntoAnEmptyBoxIsInsertedThenUpdated)
{
    rights({"r27"});
    // The seeds tell the sources of the new memo's seq apart: flag_marks tops out at 4 and
    // flag_memo at 6, so the expected 7 can only follow the memo table's highest.
    mark(9, 4, "M", "Material late");
    memo(4, 6, "another flag's memo");
    Tfrmflag* f = show(6, kProduct, QStringLiteral("r27"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->DBMemo1->toPlainText().isEmpty());
    f->DBMemo1->setFocus();
    QTest::keyClicks(f->DBMemo1, QStringLiteral("First letter of the style"));
    EXPECT_EQ(f->DBMemo1->toPlainText(), "First letter of the style");
    // Cleared first so that the zero count shows the save itself raised no message.
    MessageService::clear();
    click(f->BitBtn2);
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(rows("select fseq, seq, fname, memo1 from flag_memo where fseq = 6"),
              QStringList{"6|7||First letter of the style"});
    f->DBMemo1->setFocus();
    // Ctrl+End moves the caret behind the loaded text, so the typing extends the memo.
    QTest::keyClick(f->DBMemo1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(f->DBMemo1, QStringLiteral(" number; it's the product"));
    click(f->BitBtn2);
    // Still seq 7, so the second save updated the row. The semicolon and the quote must survive
    // the write.
    EXPECT_EQ(rows("select fseq, seq, memo1 from flag_memo where fseq = 6"),
              QStringList{"6|7|First letter of the style number; it's the product"});
    EXPECT_EQ(value("select count(*) from flag_memo").toInt(), 2);
    // the memo shows again when the flag is opened anew
    f->Close();
    UiTestUtil::flushEvents();
    f = show(6, kProduct, QStringLiteral("r27"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->DBMemo1->toPlainText(), "First letter of the style number; it's the product");
}

TEST_F(FlagTest, TheGaiFlagSetPrintsSevenSheetsOnOneHiddenForm)
{
    // This is the expected printing order, which is not numeric; the sheets are matched to it by
    // position.
    const int order[] = {13, 6, 11, 4, 3, 15, 5};
    int seq = 0;
    for (int fseq : order) {
        // The flag number inside the texts identifies each sheet. No number in the list begins
        // with another, so a search for flag 3 cannot match flag 13.
        mark(fseq, ++seq, QStringLiteral("C%1").arg(fseq), QStringLiteral("Code of flag %1").arg(fseq));
        memo(fseq, seq, QStringLiteral("Remark of flag %1").arg(fseq));
    }
    Tfrmachieving* g = open(true);
    g->temp_flag();
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmflag);   // made for the run and released
    const auto printed = sheets();
    ASSERT_EQ(printed.size(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(order[i]);
        // A sheet may run over several pages, so they are joined before searching.
        const QString text = printed[i].join('\n');
        EXPECT_TRUE(text.contains(QStringLiteral("Code of flag %1").arg(order[i]))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Remark of flag %1").arg(order[i])));
        EXPECT_EQ(text.contains("During Sewing Operation"), order[i] == 11);
    }
    EXPECT_TRUE(printed[0].join('\n').contains("Flag Explanation - RFID's Status - Test"));
    // an open form is re-used for the run and stays open
    Report::clearRedirectedFiles();
    Tfrmflag* shown = show(6, kProduct, QStringLiteral("r27"));
    ASSERT_TRUE(shown);
    // This run prints a single sheet, and afterwards frmflag must still point to the form the user
    // had open.
    g->temp_flag1();
    UiTestUtil::flushEvents();
    EXPECT_EQ(static_cast<Tfrmflag*>(frmflag), shown);
    EXPECT_EQ(sheets().size(), 1);
}

TEST_F(FlagTest, FlagSixteenKeepsOneListPerCustomer)
{
    // Both customers share fseq 16, and the last argument alone separates their codes, as it does
    // for the memos.
    mark(16, 1, "71", "Spring 2027 range", 1, "DADU");
    mark(16, 2, "72", "Summer 2027 range", 2, "RAZI");
    memo(16, 1, "DADU seasons", "DADU");
    memo(16, 2, "RAZI seasons", "RAZI");
    ASSERT_TRUE(PrintFlagSheets({{16, QStringLiteral("Flag explanation - Style suffix:- Season# & Range Name / 款字尾:- 季節#及系列名稱")}},
                                QStringLiteral("RAZI")));
    const auto printed = sheets();
    ASSERT_EQ(printed.size(), 1);
    // Collapses line breaks and repeated spaces, so a phrase wrapped on paper is still found.
    const QString text = printed[0].join('\n').simplified();
    EXPECT_TRUE(text.contains("- Test - RAZI")) << text.toStdString();
    EXPECT_TRUE(text.contains("Summer 2027 range"));
    EXPECT_TRUE(text.contains("RAZI seasons"));
    // Neither the codes nor the remarks of the other customer may leak into the sheet.
    EXPECT_FALSE(text.contains("Spring 2027 range"));
    EXPECT_FALSE(text.contains("DADU seasons"));
}

} // namespace flag_tests
