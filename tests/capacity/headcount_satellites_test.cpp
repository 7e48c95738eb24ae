// The head-count satellites: recruit / resign, the plus on-duty WF rows, and
// the ending-operation efficiency with its RFID import.
#include "tests/capacity/headcount_satellites_fixture.h"

#include "capacity/headcount/spwfimport.h"
#include "platform/format/formatting.h"

using namespace hctest;

namespace satellites_t {
// Read once at static initialisation, so every use in this file sees the same date. RFID rows
// dated kToday go through the import at each opening of the efficiency form, while the tests on
// kDay show how a past day is treated.
const QDate kToday = QDate::currentDate();

// Four operations of two workers on one WO of a day (SAH 3 and 3.2 in all).
QList<Rfid> fourOperations(const QDate& day)
{
    // Ann (SL23001) comes to 1.0 + 2.0 = 3 SAH and 200 pieces, Bo (SL23002) to 1.2 + 2.0 = 3.2 SAH
    // and 180 pieces. Order, style and colour are the same in all rows, so the day gives one total
    // per worker. The tests pick rows by index ([0] Ann's trim, [2] Bo's trim, [3] Bo's bagging),
    // so the order of the list matters.
    return {{"SLE3A01", "SL23001", "Ann", day, "W400101-R0001-1/1", "CS-1", "C01", 100, "E10", "Trim", 0.01, 1.0},
            {"SLE3A01", "SL23001", "Ann", day, "W400101-R0001-1/1", "CS-1", "C01", 100, "E11", "Label", 0.02, 2.0},
            {"SLE3A02", "SL23002", "Bo", day, "W400101-R0001-1/1", "CS-1", "C01", 80, "E10", "Trim", 0.015, 1.2},
            {"SLE3A02", "SL23002", "Bo", day, "W400101-R0001-1/1", "CS-1", "C01", 100, "E12", "Bag", 0.02, 2.0}};
}

// Reads one column of a worker's total for the day. The key has no order or colour, so it fits
// only data where the worker has a single total that day.
double total(const char* col, const QString& wfid, const QDate& day)
{
    // A placeholder can bind a value but not a column name, so the name is put into the SQL text
    // and must be a fixed one from the test.
    return value(QStringLiteral("select %1 from tbl_cap_spwf1 where wfid=:x1 and dt=:x2").arg(QLatin1String(col)),
                 {wfid, day})
        .toDouble();
}
} // namespace satellites_t
using namespace satellites_t;

// The two pages share one query: choosing a tab lists that page's type for the form's plant, and a
// new row takes its type from the page it is entered on.
TEST_F(SatelliteTest, RecruitPagesStoreTheirTypeAndTodayForAnEmptyDate)
{
    record("QA", kDay, "LINE");
    run("insert into tbl_cap_wf_recruit (tplant, seq, typ, empno, empname) values ('QA', 107, 'RECRUIT', 'R1', 'In')");
    // The highest number, 108, belongs to another plant. The row entered below is expected at 109,
    // so numbering runs over the whole table and not from QA's own 107.
    run("insert into tbl_cap_wf_recruit (tplant, seq, typ, empno, empname) values ('QB', 108, 'RESIGN', 'X1', 'Other plant')");
    Tfrmnewcap_wf* f = open("QA", kDay, kDay);
    click(btn(f, "BitBtn5"));
    auto* r = openedForm<Tfrmnewcap_recruit>("Tfrmnewcap_recruit");
    ASSERT_NE(r, nullptr);
    auto* pages = formCtl<QTabWidget>(r, "PageControl1");
    EXPECT_EQ(pages->currentIndex(), 0);
    ASSERT_EQ(r->Query1->RecordCount(), 1);
    EXPECT_EQ(r->Query1->FieldByName("empno")->AsString(), "R1");

    clickTab(pages, 1);
    EXPECT_EQ(r->Query1->RecordCount(), 0);   // the other plant's resign is not listed
    // The insert has to follow the change of tab, because the stored type is that of the page
    // showing. Only empno and empname are typed; type, plant and date are left for the form to
    // fill.
    click(btn(r, "BitBtn1"));
    ASSERT_EQ(r->Query1->State(), DataSetState::Insert);
    typeCell(grid(r, "DBGridEh2"), r->Query1, "empno", "E9");
    // The apostrophe would end a quoted SQL literal early, so the name must come back from the
    // table unchanged.
    typeCell(grid(r, "DBGridEh2"), r->Query1, "empname", "O'Neil");
    click(btn(r, "BitBtn3"));
    EXPECT_EQ(value("select typ from tbl_cap_wf_recruit where seq=109").toString(), "RESIGN");
    EXPECT_EQ(value("select tplant from tbl_cap_wf_recruit where seq=109").toString(), "QA");
    EXPECT_EQ(value("select empname from tbl_cap_wf_recruit where seq=109").toString(), "O'Neil");
    // The date was never typed, and the form stores today's for it.
    EXPECT_EQ(value("select effdt from tbl_cap_wf_recruit where seq=109").toDate(), kToday);

    // a change is an update of the same row; Delete does nothing
    typeCell(grid(r, "DBGridEh2"), r->Query1, "empname", "O'Neil Jr");
    click(btn(r, "BitBtn3"));
    click(btn(r, "BitBtn2"));
    // The two are R1 and E9: the second save added no row and the Delete click removed none.
    EXPECT_EQ(rows("select count(*) from tbl_cap_wf_recruit where tplant='QA'"), 2);
    EXPECT_EQ(value("select empname from tbl_cap_wf_recruit where seq=109").toString(), "O'Neil Jr");

    // Going to the first page and back shows that each change of tab lists again by type, with the
    // new row on the resign page only.
    clickTab(pages, 0);
    ASSERT_EQ(r->Query1->RecordCount(), 1);
    EXPECT_EQ(r->Query1->FieldByName("empno")->AsString(), "R1");
    clickTab(pages, 1);
    ASSERT_EQ(r->Query1->RecordCount(), 1);
    EXPECT_EQ(r->Query1->FieldByName("empno")->AsString(), "E9");
}

// The form lists only rows whose typ1 is the mode of the opened record, and gives that mode to new
// rows.
TEST_F(SatelliteTest, PlusOnDutyWfRowsOfTheRecordsMode)
{
    captureLines();   // LB3 32.40
    record("QA", kDay, "LINE", {{"ondutywf", 30}});
    run("insert into tbl_cap_wf_detail (tplant, dt, seq, typ, qty, typ1) values ('QA', :x1, 4, 'Standby', 2.5, 'LINE')", {kDay});
    // the same day in another mode
    run("insert into tbl_cap_wf_detail (tplant, dt, seq, typ, qty, typ1) values ('QA', :x1, 5, 'Lent', 9, '')", {kDay});
    Tfrmnewcap_wf* f = open("QA", kDay, kDay);
    toDay(f, kDay);
    click(btn(f, "BitBtn8"));
    auto* x = openedForm<Tfrmnewcap_extractwf>("Tfrmnewcap_extractwf");
    ASSERT_NE(x, nullptr);
    // The expected -2 fits 30 on duty less the captured 32.40, which is -2.40, shown without
    // decimals.
    EXPECT_EQ(formCtl<QLabel>(x, "wf001")->text(), "-2");
    // Only the Standby row counts; the row of the same plant and day with an empty typ1 stays out.
    ASSERT_EQ(x->Query1->RecordCount(), 1);

    click(btn(x, "BitBtn1"));
    ASSERT_EQ(x->Query1->State(), DataSetState::Insert);
    EXPECT_EQ(x->Query1->FieldByName("qty")->AsFloat(), 1);
    typeCell(grid(x, "DBGridEh1"), x->Query1, "typ", "Lent");
    typeCell(grid(x, "DBGridEh1"), x->Query1, "todept", "Bonding");
    typeCell(grid(x, "DBGridEh1"), x->Query1, "remarks", "rush's order");
    click(btn(x, "BitBtn3"));
    // Number 6 follows the 5 of the row that is not listed, so numbers are shared between the
    // modes. The mode was not typed but comes from the record.
    EXPECT_EQ(value("select typ1 from tbl_cap_wf_detail where seq=6").toString(), "LINE");
    EXPECT_EQ(value("select remarks from tbl_cap_wf_detail where seq=6").toString(), "rush's order");
    EXPECT_EQ(value("select todept from tbl_cap_wf_detail where seq=6").toString(), "Bonding");
    DataGrid* g = grid(x, "DBGridEh1");
    // 2.5 of the Standby row plus the default 1 of the new one. Counting the other mode's 9 would
    // give 12.5.
    EXPECT_EQ(g->footerText(g->column("qty").index(), 0), "3.5");

    // the "Lent to" choices follow the reason of the row entered
    const struct { const char* reason; QStringList places; } cases[] = {
        {"Lent", {"Core-tech", "Specific Ws", "Bonding", "Other"}}, {"Standby", {}}};
    for (const auto& c : cases) {
        ASSERT_TRUE(x->Query1->Locate("typ", QString::fromLatin1(c.reason)));
        // RecNo counts from 1 and the grid's rows from 0. Locate has to come first, since it makes
        // the row current, and the click on the cell brings its list up to date.
        clickCell(g, x->Query1->RecNo() - 1, "todept");
        EXPECT_EQ(g->column("todept").pickList(), c.places) << c.reason;
    }

    // Delete asks; Cancel keeps the row, OK deletes it
    ASSERT_TRUE(x->Query1->Locate("seq", 4));
    // The answer is queued before the click, because the question is asked and answered inside it.
    MessageService::pushAnswer(mrCancel);
    click(btn(x, "BitBtn2"));
    EXPECT_EQ(MessageService::last().text, "Delete this record?");
    EXPECT_EQ(rows("select count(*) from tbl_cap_wf_detail where seq=4"), 1);
    MessageService::pushAnswer(mrOk);
    click(btn(x, "BitBtn2"));
    EXPECT_EQ(rows("select count(*) from tbl_cap_wf_detail where seq=4"), 0);
    EXPECT_EQ(x->Query1->RecordCount(), 1);
    // The other mode's row has to survive a delete made in this one.
    EXPECT_EQ(rows("select count(*) from tbl_cap_wf_detail where seq=5"), 1);
}

// One oversized row shows how the import splits and trims each source column before storing it.
TEST_F(SatelliteTest, SourceRowCuts)
{
    // The section SLE3A01XYZ gives plant SL and team E3A01. The employee number is cut to 10
    // characters and the name to 15, which ends it at "Lo". The order W123456-R0001-1/1 splits at
    // its hyphens into j2_job, rwo and fccs, and E1020-SEW leaves E1020. Style and operation name
    // lose the blanks around them.
    const struct {
        const char* field;
        const char* expected;
    } cases[] = {{"grp", "E3A01"},    {"wfid", "SL23001234"}, {"wfname", "Chan Tai Man Lo"}, {"j2_job", "W123456"},
                 {"rwo", "R0001"},    {"fccs", "1/1"},        {"opt", "E1020"},            {"optname", "Fold"},
                 {"style", "CS-9"},   {"acol", "C07"},        {"tplant", "SL"}};
    source({{"SLE3A01XYZ", "SL2300123456", "Chan Tai Man Long", kDay, "W123456-R0001-1/1  ", " CS-9 ", "C07",
             12, "E1020-SEW", " Fold ", 0.01, 0.12}});
    // The record has to exist before the detail form is opened, since that form is reached from
    // the day's record.
    slRecord(kDay);
    openDetail(kDay);
    // Opening the efficiency form is what runs the import, so the table can be checked only after
    // this call.
    ASSERT_NE(effForm(frmnewcap_wf_detail), nullptr);
    ASSERT_EQ(rows("select count(*) from tbl_cap_spwf01 where dt=:x1", {kDay}), 1);
    for (const auto& c : cases)
        EXPECT_EQ(value(QStringLiteral("select %1 from tbl_cap_spwf01 where dt=:x1").arg(QLatin1String(c.field)), {kDay})
                      .toString(),
                  QString::fromLatin1(c.expected))
            << c.field;
    EXPECT_EQ(value("select qty from tbl_cap_spwf01 where dt=:x1", {kDay}).toInt(), 12);
    EXPECT_DOUBLE_EQ(value("select tsah from tbl_cap_spwf01 where dt=:x1", {kDay}).toDouble(), 0.12);
    EXPECT_EQ(total("fccs", "SL23001234", kDay), 0);   // key stored without the blanks
    EXPECT_EQ(value("select fccs from tbl_cap_spwf1 where dt=:x1", {kDay}).toString(), "1/1");
}

// SP_CAP_SPWF: one total per worker, WO, RWO, colour and QN of the day.
TEST_F(SatelliteTest, TotalsPerWorkerAndOrder)
{
    // Writes an imported operation straight to the table, so the procedure is tested without the
    // import. Plant, job, RWO and operation are fixed; worker, day, QN suffix and colour stay free
    // to vary the key, and the style follows the name.
    auto op = [](const char* grp, const char* wfid, const char* name, const QDate& d, const char* fccs, const char* acol,
                 int qty, double tsah) {
        run("insert into tbl_cap_spwf01 (tplant, grp, wfid, wfname, dt, j2_job, style, rwo, acol, fccs, qty, opt, tsah) "
            "values ('SL', :x1, :x2, :x3, :x4, 'W1', :x5, 'R1', :x6, :x7, :x8, 'E1', :x9)",
            {grp, wfid, name, d, QString::fromLatin1(name) + "-style", acol, fccs, qty, tsah});
    };
    op("T2", "A", "Zed", kDay, "1/1", "C1", 10, 1.5);
    op("T1", "A", "Amy", kDay, "1/1", "C1", 20, 0.5);    // same key: summed, lowest team and name
    op("T1", "A", "Amy", kDay, "1/2", "C1", 5, 0.25);    // another QN suffix: a total of its own
    op("T1", "A", "Amy", kDay, "1/1", "C2", 7, 0.7);     // another colour: a total of its own
    op("T1", "A", "Amy", kDay.addDays(1), "1/1", "C1", 99, 9);   // another day: not counted
    // This row falls under the key 1/1 and C1, whose sums must stay 30 and 2.0. It has no name
    // either, and the total must still show Amy.
    run("insert into tbl_cap_spwf01 (tplant, grp, wfid, dt, j2_job, rwo, acol, fccs, qty, tsah) "
        "values ('SL', 'T1', 'A', :x1, 'W1', 'R1', 'C1', '1/1', null, null)", {kDay});   // nulls count 0
    run("execute procedure SP_CAP_SPWF(:x1)", {kDay});
    struct Expect { const char* fccs; const char* acol; int qty; double tsah; const char* grp; const char* name; };
    // The first key sums 10 + 20 pieces and 1.5 + 0.5 SAH, and takes T1 over T2 and Amy over Zed
    // as the lowest values. The other two keys hold one operation each.
    const Expect expected[] = {{"1/1", "C1", 30, 2.0, "T1", "Amy"}, {"1/2", "C1", 5, 0.25, "T1", "Amy"},
                               {"1/1", "C2", 7, 0.7, "T1", "Amy"}};
    EXPECT_EQ(rows("select count(*) from tbl_cap_spwf1 where dt=:x1", {kDay}), 3);
    EXPECT_EQ(rows("select count(*) from tbl_cap_spwf1 where dt=:x1", {kDay.addDays(1)}), 0);
    for (const Expect& e : expected) {
        const QVariantList key{kDay, e.fccs, e.acol};
        // The whole key is in the condition, so each value below is read from a single total.
        const QString where = "where wfid='A' and dt=:x1 and j2_job='W1' and rwo='R1' and fccs=:x2 and acol=:x3";
        EXPECT_EQ(value("select qty from tbl_cap_spwf1 " + where, key).toInt(), e.qty) << e.fccs << e.acol;
        EXPECT_NEAR(value("select tsah from tbl_cap_spwf1 " + where, key).toDouble(), e.tsah, 1e-9) << e.fccs << e.acol;
        EXPECT_EQ(value("select grp from tbl_cap_spwf1 " + where, key).toString(), e.grp);
        EXPECT_EQ(value("select wfname from tbl_cap_spwf1 " + where, key).toString(), e.name);
        // No hours have been entered for a new total, so its hours and its percentage both read 0.
        EXPECT_EQ(value("select sect from tbl_cap_spwf1 " + where, key).toDouble(), 0);
        EXPECT_EQ(value("select eff from tbl_cap_spwf1 " + where, key).toDouble(), 0);
    }
    // sums of the day before and after: nothing lost, nothing counted twice
    EXPECT_EQ(rows("select sum(qty) from tbl_cap_spwf1 where dt=:x1", {kDay}),
              rows("select sum(coalesce(qty, 0)) from tbl_cap_spwf01 where dt=:x1", {kDay}));
    // Doubles added in groups can differ in the last digits from the same doubles added in one go,
    // hence the tolerance.
    EXPECT_NEAR(value("select sum(tsah) from tbl_cap_spwf1 where dt=:x1", {kDay}).toDouble(),
                value("select sum(coalesce(tsah, 0)) from tbl_cap_spwf01 where dt=:x1", {kDay}).toDouble(), 1e-9);
    // a second run without two keys: the one with entered hours stays (eff kept), the other goes;
    // a key with entered hours that is still imported gets its eff again
    run("update tbl_cap_spwf1 set sect = 4, eff = 12.5 where dt = :x1 and fccs = '1/2'", {kDay});
    // The eff of 1 is deliberately out of step with 2.0 SAH in 8 hours, so that the next run
    // visibly replaces it with 2.0 / 8 x 200 = 50.
    run("update tbl_cap_spwf1 set sect = 8, eff = 1 where dt = :x1 and fccs = '1/1' and acol = 'C1'", {kDay});
    run("delete from tbl_cap_spwf01 where dt = :x1 and (fccs = '1/2' or acol = 'C2')", {kDay});
    run("execute procedure SP_CAP_SPWF(:x1)", {kDay});
    // The rows left are 1/2, held by its entered hours, and 1/1 in C1, which is still imported. C2
    // had neither.
    EXPECT_EQ(rows("select count(*) from tbl_cap_spwf1 where dt=:x1", {kDay}), 2);
    EXPECT_EQ(value("select eff from tbl_cap_spwf1 where dt=:x1 and fccs='1/2'", {kDay}).toDouble(), 12.5);
    EXPECT_EQ(rows("select count(*) from tbl_cap_spwf1 where dt=:x1 and acol='C2'", {kDay}), 0);
    EXPECT_NEAR(value("select eff from tbl_cap_spwf1 where dt=:x1 and fccs='1/1' and acol='C1'", {kDay}).toDouble(), 50,
                1e-9);
    // With the hours back at 0 nothing holds the 1/2 total any more, and the next run removes it.
    run("update tbl_cap_spwf1 set sect = 0, eff = 0 where dt = :x1 and fccs = '1/2'", {kDay});
    run("execute procedure SP_CAP_SPWF(:x1)", {kDay});
    EXPECT_EQ(rows("select count(*) from tbl_cap_spwf1 where dt=:x1", {kDay}), 1);
}

// Operator performance % as entered in the form and as the procedure keeps it.
TEST_F(SatelliteTest, PerformanceOfEnteredSectionHours)
{
    // The results fit tsah / sect x 200: 3 / 4 gives 150 and 3.2 / 16 gives 40. Zero or negative
    // hours give 0 instead of a division.
    const struct { double tsah, sect; const char* shown; } cases[] = {
        {3, 4, "150.00"}, {3.2, 16, "40.00"}, {3, 0, "0.00"}, {3, -2, "0.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat("0.00", spwfPerformance(c.tsah, c.sect)), c.shown) << c.tsah << "/" << c.sect;

    // two workers: 3 SAH (Ann) and 3.2 SAH (Bo)
    source(fourOperations(kDay));
    slRecord(kDay);
    openDetail(kDay);
    Tfrmnewcap_spwf* s = effForm(frmnewcap_wf_detail);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Query1->RecordCount(), 2);
    DataGrid* g = grid(s, "DBGridEh1");
    const struct { const char* wfid; const char* sect; double eff; } typed[] = {{"SL23001", "4", 150}, {"SL23002", "16", 40}};
    for (const auto& t : typed) {
        ASSERT_TRUE(s->Query1->Locate("wfid", QString::fromLatin1(t.wfid)));
        clickCell(g, s->Query1->RecNo() - 1, "sect");
        typeCell(g, s->Query1, "sect", t.sect);
        // The percentage is worked out in the row as soon as the hours are typed, before the save;
        // the check after the button reads it from the table.
        EXPECT_NEAR(s->Query1->FieldByName("eff")->AsFloat(), t.eff, 1e-9);
        click(btn(s, "BitBtn1"));
        EXPECT_NEAR(total("eff", t.wfid, kDay), t.eff, 1e-9) << t.wfid;
    }
    // emptied hours: 0 %
    ASSERT_TRUE(s->Query1->Locate("wfid", QStringLiteral("SL23002")));
    // Bo had 16 hours and 40 % stored. Emptying the cell must bring both back to 0 and not leave
    // the old percentage standing.
    typeCell(g, s->Query1, "sect", "");
    click(btn(s, "BitBtn1"));
    EXPECT_EQ(total("eff", "SL23002", kDay), 0);
    EXPECT_EQ(total("sect", "SL23002", kDay), 0);

    // the operations behind a total, with their sums
    ASSERT_TRUE(s->Query1->Locate("wfid", QStringLiteral("SL23001")));
    // The first click makes the cell current and scrolls it into view. The index is taken after
    // it, and the second click aims at the edit button inside the cell.
    clickCell(g, s->Query1->RecNo() - 1, "qty");
    const QModelIndex idx = g->model()->index(s->Query1->RecNo() - 1, g->column("qty").index());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->editButtonRect(g->visualRect(idx)).center());
    UiTestUtil::flushEvents();
    auto* d = openedForm<Tfrmnewcap_spwf_detail>("Tfrmnewcap_spwf_detail");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Query1->RecordCount(), 2);
    DataGrid* dg = grid(d, "DBGridEh1");
    // Ann's two operations only: 100 + 100 pieces and 1.0 + 2.0 SAH. With Bo's rows the sums would
    // be 380 and 6.20.
    EXPECT_EQ(dg->footerText(dg->column("qty").index(), 0), "200");
    EXPECT_EQ(dg->footerText(dg->column("tsah").index(), 0), "3.00");
}

// The first opening imports and totals the day; a later one must show what is stored, whatever the
// source holds by then.
TEST_F(SatelliteTest, PastDayAlreadyTotalledIsNotImportedAgain)
{
    source(fourOperations(kDay));
    slRecord(kDay);
    openDetail(kDay);
    Tfrmnewcap_spwf* s = effForm(frmnewcap_wf_detail);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->Query1->Locate("wfid", QStringLiteral("SL23002")));
    typeCell(grid(s, "DBGridEh1"), s->Query1, "sect", "16");
    click(btn(s, "BitBtn1"));
    // the source changes; the past day stays as totalled
    source({fourOperations(kDay)[0]});
    // effForm closes the open form before it clicks, so this is a new opening and not a look at
    // the old window.
    s = effForm(frmnewcap_wf_detail);
    ASSERT_NE(s, nullptr);
    // A repeated import would leave a single operation here, since the source now holds only Ann's
    // first row.
    EXPECT_EQ(rows("select count(*) from tbl_cap_spwf01 where dt=:x1", {kDay}), 4);
    EXPECT_EQ(rows("select count(*) from tbl_cap_spwf1 where dt=:x1", {kDay}), 2);
    EXPECT_EQ(total("sect", "SL23002", kDay), 16);
    EXPECT_NEAR(total("eff", "SL23002", kDay), 40, 1e-9);
    EXPECT_EQ(s->Query1->RecordCount(), 2);
}

// For the current day each opening replaces the operations and totals them again, while hours
// entered on a total that is still imported stay.
TEST_F(SatelliteTest, TodayIsImportedAtEveryOpeningAndKeepsEnteredHours)
{
    slRecord(kToday);
    QList<Rfid> ops = fourOperations(kToday);
    source(ops);
    openDetail(kToday);
    Tfrmnewcap_spwf* s = effForm(frmnewcap_wf_detail);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->Query1->Locate("wfid", QStringLiteral("SL23002")));
    typeCell(grid(s, "DBGridEh1"), s->Query1, "sect", "16");
    click(btn(s, "BitBtn1"));
    // one operation fewer: Bo's bagging (2 SAH) is gone, Ann's total goes entirely
    source({ops[2]});
    s = effForm(frmnewcap_wf_detail);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(rows("select count(*) from tbl_cap_spwf01 where dt=:x1", {kToday}), 1);
    // Ann's total had no entered hours, so it goes with her operations.
    EXPECT_EQ(rows("select count(*) from tbl_cap_spwf1 where dt=:x1", {kToday}), 1);
    EXPECT_EQ(total("qty", "SL23002", kToday), 80);
    EXPECT_NEAR(total("tsah", "SL23002", kToday), 1.2, 1e-9);
    EXPECT_EQ(total("sect", "SL23002", kToday), 16);
    // The kept 16 hours meet the smaller SAH: 1.2 / 16 x 200 = 15, where 3.2 SAH gave 40.
    EXPECT_NEAR(total("eff", "SL23002", kToday), 15, 1e-9);
    EXPECT_EQ(s->Query1->RecordCount(), 1);
}

// A failing import changes nothing: the day's records and totals stay, the
// error box shows, the form does not open.
TEST_F(SatelliteTest, FailingImportLeavesTheDayIntact)
{
    slRecord(kToday);
    source(fourOperations(kToday));
    openDetail(kToday);
    Tfrmnewcap_spwf* s = effForm(frmnewcap_wf_detail);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->Query1->Locate("wfid", QStringLiteral("SL23001")));
    // Entered hours give the totals a sect and an eff other than 0, so their loss would show in
    // the sums below.
    typeCell(grid(s, "DBGridEh1"), s->Query1, "sect", "4");
    click(btn(s, "BitBtn1"));
    // Takes counts and sums of both tables, so that a lost, repeated or changed row shows up in a
    // single comparison.
    auto sums = [] {
        return QVariantList{value("select count(*) from tbl_cap_spwf01 where dt=:x1", {kToday}),
                            value("select sum(qty) from tbl_cap_spwf01 where dt=:x1", {kToday}),
                            value("select sum(tsah) from tbl_cap_spwf01 where dt=:x1", {kToday}),
                            value("select count(*) from tbl_cap_spwf1 where dt=:x1", {kToday}),
                            value("select sum(qty) from tbl_cap_spwf1 where dt=:x1", {kToday}),
                            value("select sum(tsah) from tbl_cap_spwf1 where dt=:x1", {kToday}),
                            value("select sum(sect) from tbl_cap_spwf1 where dt=:x1", {kToday}),
                            value("select sum(eff) from tbl_cap_spwf1 where dt=:x1", {kToday})};
    };
    const QVariantList before = sums();
    const struct { const char* what; int column; } cases[] = {{"qty", 0}, {"sj", 1}, {"sah", 2}};
    for (const auto& c : cases) {
        // The null goes into the third row, and the source procedure returns rows in the order
        // they were filled. Two good rows come before it, so an import that kept what it had
        // stored so far would change the sums.
        QList<Rfid> bad = fourOperations(kToday);
        bad[3].major = "E99";
        (c.column == 0 ? bad[2].qty : c.column == 1 ? bad[2].sj : bad[2].sah) = QVariant();
        source(bad);
        // Cleared for each case, so that the error found below belongs to this attempt.
        MessageService::clear();
        // effForm closes the form of an earlier opening first, so a null here means that no new
        // one was opened.
        EXPECT_EQ(effForm(frmnewcap_wf_detail), nullptr) << c.what;
        EXPECT_EQ(MessageService::last().kind, MessageRecord::Error) << c.what;
        EXPECT_EQ(sums(), before) << c.what;
    }
}
