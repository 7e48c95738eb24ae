// The tracking entries of a worksheet row: New, Edit and Review by the row's
// figures, entries typed and saved only when balanced, numbered after the
// key's highest, and their sums posted into the worksheet row, which saves
// itself with its roll-up.
#include "tests/capacity/worksheet_fixture.h"

#include "platform/ui/messages.h"

#include <QPushButton>

namespace worksheettest {

namespace {
Tfrmnewcap_nostyle_detail* tracking() { return frmnewcap_nostyle_detail.get(); }
// Closing the tracking window with an entry typed and not saved (answered: discard).
const char* const kAsk = "Save the changes in \"Sales Projection on Volume  - Tracking\"?";

void typeEntry(DataGrid* g, ClientDataSet* q, const QStringList& fields, const QStringList& values)
{
    const int r = q->RecNo() - 1;
    for (int i = 0; i < fields.size(); ++i)
        WorksheetTest::typeCellAt(g, r, fields[i], values[i]);
}
} // namespace

// Entries (1000; week 4 250) and (-100; week 4 -100): the row holds 900 and
// week 4 150; the entries, the row and the roll-up agree.
TEST_F(WorksheetTest, EntriesTotalIntoTheRow)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    seed({"ZQAA", "B", "A", 1, 0, {0, 0, 0, 0, 0, 0}, 0.5, 0});
    Tfrmnewcap_nostyle_wk* f = openSheet();
    clickCell(formCtl<DataGrid>(f, "DBGridEh1"), rowOf(f->Query1, QStringLiteral("ZQAA"), QStringLiteral("B")), QStringLiteral("MTTL"));
    click(f, "BitBtn1");   // New
    Tfrmnewcap_nostyle_detail* d = tracking();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(formCtl<QPushButton>(d, "BitBtn2")->isVisible());
    EXPECT_FALSE(formCtl<QPushButton>(d, "BitBtn3")->isVisible());
    EXPECT_EQ(rows("select seq, act, mttl from tbl_cap_oa_proj_detail where yr = 2027 and cust = 'ZQAA'"),
              QStringList{"1|First Qty|"});
    // five weeks in March 2027: W5 shown, W6 hidden
    EXPECT_TRUE(formCtl<DataGrid>(d, "DBGridEh1")->column(QStringLiteral("W5")).visible());
    EXPECT_FALSE(formCtl<DataGrid>(d, "DBGridEh1")->column(QStringLiteral("W6")).visible());
    EXPECT_EQ(formCtl<DataGrid>(d, "DBGridEh1")->column(QStringLiteral("W1")).title(),
              QStringLiteral("Sales Projection on Volume - Mar|Week 10  (03/01-03/06)"));
    typeEntry(formCtl<DataGrid>(d, "DBGridEh1"), d->Query1, {"MTTL", "W1", "W2", "W3", "W4"}, {"1000", "250", "250", "250", "250"});
    click(d, "BitBtn1");
    EXPECT_EQ(rows("select mttl, w1, w4, bal from tbl_cap_oa_proj_detail where yr = 2027 and cust = 'ZQAA'"),
              QStringList{"1000|250|250|0"});
    EXPECT_EQ(rows("select mttl, w4, wttl, bal from tbl_cap_oa_proj where yr = 2027 and cust = 'ZQAA' and flag6 = 'B'"),
              QStringList{"1000|250|1000|0"});
    d->Close();
    settle();

    click(f, "BitBtn2");   // Edit
    d = tracking();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(formCtl<QPushButton>(d, "BitBtn4")->isVisible());
    EXPECT_FALSE(formCtl<QPushButton>(d, "BitBtn2")->isVisible());
    click(d, "BitBtn4");   // Reduce Qty: written when saved
    EXPECT_EQ(rows("select seq, act from tbl_cap_oa_proj_detail where yr = 2027 and cust = 'ZQAA' order by seq"),
              (QStringList{"1|First Qty"}));
    typeEntry(formCtl<DataGrid>(d, "DBGridEh1"), d->Query1, {"MTTL", "W4"}, {"-100", "-100"});
    click(d, "BitBtn1");
    EXPECT_EQ(rows("select seq, act from tbl_cap_oa_proj_detail where yr = 2027 and cust = 'ZQAA' order by seq"),
              (QStringList{"1|First Qty", "2|Reduce Qty"}));
    // before/after: the entries' sums are the row's figures, the row's weeks the roll-up
    EXPECT_EQ(rows("select sum(mttl), sum(w1), sum(w2), sum(w3), sum(w4), sum(w5), sum(w6) from tbl_cap_oa_proj_detail "
                   "where yr = 2027 and cust = 'ZQAA'"),
              QStringList{"900|250|250|250|150|0|0"});
    EXPECT_EQ(rows("select mttl, w1, w2, w3, w4, w5, w6 from tbl_cap_oa_proj where yr = 2027 and cust = 'ZQAA' "
                   "and flag6 = 'B'"),
              QStringList{"900|250|250|250|150|0|0"});
    EXPECT_EQ(rows("select m3, s3 from tbl_cap_oa_proj_all where yr = 2027 and flag6 = 'B'"), QStringList{"900|450"});
    EXPECT_EQ(f->Query1->FieldByName(QStringLiteral("mttl"))->AsInteger(), 900);
}

// An unbalanced entry is refused and stays in edit; nothing reaches the row.
TEST_F(WorksheetTest, UnbalancedEntryIsRefused)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    seed({"ZQAA", "K", "A", 1, 0, {0, 0, 0, 0, 0, 0}, 0.5, 0});
    Tfrmnewcap_nostyle_wk* f = openSheet();
    clickCell(formCtl<DataGrid>(f, "DBGridEh1"), rowOf(f->Query1, QStringLiteral("ZQAA"), QStringLiteral("K")), QStringLiteral("MTTL"));
    click(f, "BitBtn1");
    Tfrmnewcap_nostyle_detail* d = tracking();
    ASSERT_NE(d, nullptr);
    typeEntry(formCtl<DataGrid>(d, "DBGridEh1"), d->Query1, {"MTTL", "W1", "W2", "W3"}, {"100", "30", "30", "30"});
    click(d, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Balance is not zero, data can not be saved!"));
    EXPECT_EQ(d->Query1->FieldByName(QStringLiteral("bal"))->AsInteger(), 10);
    EXPECT_EQ(rows("select mttl, w1 from tbl_cap_oa_proj_detail where yr = 2027 and cust = 'ZQAA'"), QStringList{"|"});
    EXPECT_EQ(rows("select mttl, w1, upd_no from tbl_cap_oa_proj where yr = 2027 and cust = 'ZQAA'"),
              QStringList{"0|0|0"});
}

// New, Edit and Review by the row's figures; the tracking form opens or not.
TEST_F(WorksheetTest, NewEditReviewFollowTheRowFigures)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    seed({"ZQAA", "B", "A", 1, 0, {0, 0, 0, 0, 0, 0}, 0.5, 0});       // all zero
    seed({"ZQAA", "K", "A", 1, 100, {100, 0, 0, 0, 0, 0}, 0.5, 0});   // balanced
    seed({"ZQAA", "U", "A", 1, 100, {50, 0, 0, 0, 0, 0}, 0.5, 0});    // balance 50
    struct Case { const char* flag6; const char* button; bool opens; };
    const Case cases[] = {{"B", "BitBtn1", true},  {"B", "BitBtn2", false}, {"B", "BitBtn8", true},
                          {"K", "BitBtn1", false}, {"K", "BitBtn2", true},  {"K", "BitBtn8", true},
                          {"U", "BitBtn1", false}, {"U", "BitBtn2", false}, {"U", "BitBtn8", false}};
    Tfrmnewcap_nostyle_wk* f = openSheet();
    for (const Case& c : cases) {
        clickCell(formCtl<DataGrid>(f, "DBGridEh1"), rowOf(f->Query1, QStringLiteral("ZQAA"), QString::fromLatin1(c.flag6)),
                  QStringLiteral("MTTL"));
        click(f, c.button);
        EXPECT_EQ(tracking() != nullptr, c.opens) << c.flag6 << " " << c.button;
        if (tracking()) {
            tracking()->Close();
            settle();
        }
    }
}

// A row without entries: the first entry saved takes number 2 and the key
// the list was opened with; the next one the highest plus one. An entry is
// written only when saved.
TEST_F(WorksheetTest, FirstAddedEntryIsNumberTwo)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    seed({"ZQAA", "B", "A", 1, 100, {100, 0, 0, 0, 0, 0}, 0.5, 0});
    Tfrmnewcap_nostyle_wk* f = openSheet();
    clickCell(formCtl<DataGrid>(f, "DBGridEh1"), rowOf(f->Query1, QStringLiteral("ZQAA"), QStringLiteral("B")), QStringLiteral("MTTL"));
    click(f, "BitBtn2");
    Tfrmnewcap_nostyle_detail* d = tracking();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Query1->IsEmpty());
    click(d, "BitBtn3");
    EXPECT_EQ(value("select count(*) from tbl_cap_oa_proj_detail where yr = 2027").toInt(), 0);
    typeEntry(formCtl<DataGrid>(d, "DBGridEh1"), d->Query1, {"MTTL", "W1"}, {"20", "20"});
    click(d, "BitBtn1");
    click(d, "BitBtn5");
    typeEntry(formCtl<DataGrid>(d, "DBGridEh1"), d->Query1, {"W2", "W1"}, {"20", "-20"});
    click(d, "BitBtn1");
    EXPECT_TRUE(MessageService::texts().isEmpty()) << MessageService::texts().join('/').toStdString();
    EXPECT_EQ(rows("select tplant, yr, m1, cust, flag6, seq, act, dt, mttl, w1, w2 from tbl_cap_oa_proj_detail "
                   "where yr = 2027 order by seq"),
              (QStringList{QStringLiteral("SL|2027|3|ZQAA|B|2|Add Qty|") + QDate::currentDate().toString(Qt::ISODate)
                               + QStringLiteral("|20|20|0"),
                           QStringLiteral("SL|2027|3|ZQAA|B|3|Reallocate Qty|") + QDate::currentDate().toString(Qt::ISODate)
                               + QStringLiteral("|0|-20|20")}));
}

// An added entry and its worksheet row are stored together or not at all:
// before/after of the entries, the row and the month roll-up.
TEST_F(WorksheetTest, EntryAndRowAreStoredTogether)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    struct Case {
        const char* name;
        bool type;            // 50 typed into the month total and week 2
        const char* change;   // by another user while the entry is typed
        const char* end;      // "save", "close" (the tracking window), "sheet" (the worksheet closes)
        int answer;           // to "Save the changes …?"
        const char* message;  // empty: none
        QStringList entries;  // seq|act|mttl|w2
        const char* row;      // mttl|w2|bal
        const char* rollup;   // m3 ('-': no row)
    };
    const QStringList first{"1|First Qty|100|0"};
    const Case cases[] = {
        {"saved", true, nullptr, "save", mrNone, "", {"1|First Qty|100|0", "2|Add Qty|50|50"}, "150|50|0", "150"},
        {"abandoned before typing", false, nullptr, "close", mrNo, kAsk, first, "100|0|0", "0"},
        {"abandoned after typing", true, nullptr, "close", mrNo, kAsk, first, "100|0|0", "0"},
        {"row changed by another user", true,
         "update tbl_cap_oa_proj set wf2 = 7 where yr = 2027 and cust = 'ZQAA' and flag6 = 'B'", "save", mrNone,
         "This row was changed by another user; your change was not saved.", first, "100|0|0", "0"},
        {"month roll-up row gone", true, "delete from tbl_cap_oa_proj_all where yr = 2027 and flag6 = 'B'", "save", mrNone,
         "Can not save!", first, "100|0|0", "-"},
        {"worksheet closed, typed entry discarded", true, nullptr, "sheet", mrNo, kAsk, first, "100|0|0", "0"},
        {"worksheet closed, typed entry saved", true, nullptr, "sheet", mrYes, kAsk,
         {"1|First Qty|100|0", "2|Add Qty|50|50"}, "150|50|0", "150"},
        {"worksheet closed before typing", false, nullptr, "sheet", mrNo, kAsk, first, "100|0|0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunSql("delete from tbl_cap_oa_proj where yr = 2027");
        RunSql("delete from tbl_cap_oa_proj_detail where yr = 2027");
        RunSql("update or insert into tbl_cap_oa_proj_all (tplant, yr, flag6, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, "
               "m11, m12, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12) values ('SL', 2027, 'B', "
               "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) matching (tplant, yr, flag6)");
        seed({"ZQAA", "B", "A", 1, 100, {100, 0, 0, 0, 0, 0}, 0.5, 0});
        RunSql("insert into tbl_cap_oa_proj_detail (tplant, yr, m1, cust, flag6, seq, dt, act, mttl, w1, w2, w3, w4, "
               "w5, w6, bal) values ('SL', 2027, 3, 'ZQAA', 'B', 1, '2027-02-01', 'First Qty', 100, 100, 0, 0, 0, 0, 0, 0)");
        Tfrmnewcap_nostyle_wk* f = openSheet();
        clickCell(formCtl<DataGrid>(f, "DBGridEh1"), rowOf(f->Query1, QStringLiteral("ZQAA"), QStringLiteral("B")),
                  QStringLiteral("MTTL"));
        click(f, "BitBtn2");   // Edit
        Tfrmnewcap_nostyle_detail* d = tracking();
        ASSERT_NE(d, nullptr);
        click(d, "BitBtn3");   // Add Qty
        if (c.type)
            typeEntry(formCtl<DataGrid>(d, "DBGridEh1"), d->Query1, {"MTTL", "W2"}, {"50", "50"});
        if (c.change)
            RunSql(QString::fromLatin1(c.change));
        MessageService::clear();
        if (c.answer != mrNone)
            MessageService::pushAnswer(c.answer);
        const QString end = QString::fromLatin1(c.end);
        if (end == QLatin1String("save")) {
            click(d, "BitBtn1");
        } else if (end == QLatin1String("close")) {
            d->Close();
            settle();
        } else {
            f->Close();
            settle();
            EXPECT_EQ(tracking(), nullptr);
        }
        EXPECT_EQ(MessageService::texts(), *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        EXPECT_EQ(rows("select seq, act, mttl, w2 from tbl_cap_oa_proj_detail where yr = 2027 order by seq"), c.entries);
        EXPECT_EQ(rows("select mttl, w2, bal from tbl_cap_oa_proj where yr = 2027 and cust = 'ZQAA' and flag6 = 'B'"),
                  QStringList{QString::fromLatin1(c.row)});
        const QStringList rollup = rows("select m3 from tbl_cap_oa_proj_all where yr = 2027 and flag6 = 'B'");
        EXPECT_EQ(rollup, QLatin1String(c.rollup) == QLatin1String("-") ? QStringList() : QStringList{QString::fromLatin1(c.rollup)});
        if (tracking()) {
            // the list shows what is stored
            EXPECT_EQ(tracking()->Query1->RecordCount(), c.entries.size());
            tracking()->Close();
            settle();
        }
        if (end != QLatin1String("sheet")) {
            f->Close();
            settle();
        }
    }
}

} // namespace worksheettest
