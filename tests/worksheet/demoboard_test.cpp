// The planning board on the demo's QNs: each criterion and dashboard box
// against the QN keys the demo holds, the plant groups, PPW by right, and the
// footers against the server's counts, and the openers other families use.
#include "tests/worksheet/worksheet_fixture.h"

#include "board/worksheet/worksheetopen.h"

namespace {

// One row of the criteria table. set is applied to the board's controls after the criteria are
// cleared and the plant is chosen, and keys is the full list the board must then show. The lists
// are compared element by element, so keys must stand in the string order that demoKeys() sorts
// into.
struct DemoCase {
    const char* name;
    const char* fty;
    std::function<void(BoardControls&)> set;
    QStringList keys;
};

// Builds "line/number" keys in the order given, without sorting them. seqs("SIM.SL", {1, 2}) gives
// "SIM.SL/1" and "SIM.SL/2". Numbers of different length need care: as strings "T003U/10" sorts
// before "T003U/9", so {9, 10} would not match a sorted list.
QStringList seqs(const char* line, std::initializer_list<int> numbers)
{
    QStringList out;
    for (int n : numbers) out << QString::fromLatin1(line) + QLatin1Char('/') + QString::number(n);
    return out;
}

}  // namespace

// Brings both sides of a comparison into one form: demoKeys() reads what the board shows and
// where() asks the server, and both return sorted "pline/seq" strings, so the board's own row
// order plays no part.
class DemoBoardTest : public WorksheetTest {
protected:
    // The board's rows as "pline/seq", sorted, the fixture's own plant left out.
    QStringList demoKeys() const
    {
        QStringList out;
        ClientDataSet* ds = b()->tblshedule;
        // A dataset that was never opened gives a marker instead of an empty list. A case that
        // expects {} therefore passes only if the load ran and found no demo rows.
        if (!ds->Active()) return {QStringLiteral("(closed)")};
        for (int r = 0; r < ds->RecordCount(); ++r) {
            if (ds->valueAt(r, ds->FieldByName(QStringLiteral("tplant"))->Index()).toString() == QLatin1String("ZZ")) continue;
            out << ds->valueAt(r, ds->FieldByName(QStringLiteral("pline"))->Index()).toString() + QLatin1Char('/') +
                       ds->valueAt(r, ds->FieldByName(QStringLiteral("seq"))->Index()).toString();
        }
        out.sort();
        return out;
    }
    // Keys of the demo rows that meet a condition, as the server holds them now.
    QStringList where(const QString& condition)
    {
        // The condition goes into the SQL as it stands, so the caller must double any quote inside
        // a literal. The result is a snapshot: a list taken before a "Confirm" does not follow
        // what that load changes.
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select pline || '/' || seq from tblshedule where ") + condition);
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) out << q.Fields(0)->AsString();
        out.sort();
        return out;
    }
    QDate date(const char* column, const char* line, int seq)
    {
        // The column name and the line are filled in by one arg() call and the number by a second,
        // which takes the remaining %3. A null column comes back as an invalid QDate.
        return scalar(QStringLiteral("select %1 from tblshedule where pline = '%2' and seq = %3")
                          .arg(QLatin1String(column), QLatin1String(line))
                          .arg(seq))
            .toDate();
    }
};

TEST_F(DemoBoardTest, CriteriaAndDashboardsListTheDemoQns)
{
    ASSERT_NE(openBoard(), nullptr);
    // One load first: "Confirm" brings the flow letters up to date.
    setFty("SL");
    b()->SpeedButton1Click();
    const QStringList wo0409 = seqs("T003U", {37, 38, 39, 40});   // the last styles of T003U: open, months ahead
    const QStringList pool = seqs("SIM.SL", {1, 2, 3, 4, 5, 6, 7});
    // The single QN whose project, customer class, style and season contain an apostrophe. Finding
    // it by each of them shows that a quote typed into a criterion reaches the query as data and
    // doesn't break it.
    const QStringList quoted = seqs("SIM.SL", {7});
    // Both limits are taken from the rows themselves: cfwcrq of QN 39 as the lower one, cfksrq of
    // QN 38 as the upper one. The cases expect 39 and 40 for the first, 37 and 38 for the second,
    // so each limit includes the QN it came from.
    const QDate from = date("cfwcrq", "T003U", 39), to = date("cfksrq", "T003U", 38);
    auto wo = [](const char* w) { return [w](BoardControls& u) { u.Edit9->setText(w); }; };
    // Sets the work order first and then the criterion under test, which keeps the expected list
    // down to a few QNs. The inner lambda captures by value because it outlives this call; the
    // pointer stays valid because the callers pass literals.
    auto withWo = [](const char* w, std::function<void(BoardControls&)> f) {
        return [w, f](BoardControls& u) {
            u.Edit9->setText(w);
            f(u);
        };
    };
    // The table is built after the first load, because its where() entries query the flow letters
    // at this moment. Several criteria come in pairs, one value that keeps the work order's QNs
    // and one that drops them: division A lists all four of W0409, division B none. A criterion
    // that was ignored would fail the second of the pair.
    const DemoCase cases[] = {
        {"work order", "SL", wo("W0409"), wo0409},
        {"project", "SL", [](BoardControls& u) { u.Edit1->setText("LEGD260409"); }, wo0409},
        {"line", "SL", [](BoardControls& u) { u.Edit2->setEditText("SIM.SL"); }, pool},
        {"workshop prefix", "SL", [](BoardControls& u) { u.Edit4->setEditText("SLS"); }, pool},
        {"colour", "SL", [](BoardControls& u) { u.Edit3->setText("09"); }, quoted},
        {"project with a quote", "SL", [](BoardControls& u) { u.Edit1->setText("O'NE2699"); }, quoted},
        {"customer class with a quote", "SL", [](BoardControls& u) { u.Edit7->setText("O'NE"); }, quoted},
        {"style with a quote", "SL", [](BoardControls& u) { u.Edit5->setText("O'NEIL"); }, quoted},
        {"season with a quote", "SL", [](BoardControls& u) { u.Edit8->setText("O'N"); }, quoted},
        {"division A", "SL", withWo("W0409", [](BoardControls& u) { u.ComboBox1->setEditText("A"); }), wo0409},
        {"division B", "SL", withWo("W0409", [](BoardControls& u) { u.ComboBox1->setEditText("B"); }), {}},
        {"product U", "SL", withWo("W0409", [](BoardControls& u) { u.ComboBox2->setEditText("U"); }), wo0409},
        {"product B", "SL", withWo("W0409", [](BoardControls& u) { u.ComboBox2->setEditText("B"); }), {}},
        {"product code", "SL", withWo("W0409", [](BoardControls& u) { u.ComboBox3->setEditText("U1"); }), wo0409},
        {"impact code", "SL", withWo("W0409", [](BoardControls& u) { u.ComboBox4->setEditText("U"); }), wo0409},
        {"LB process", "SL", withWo("W0409", [](BoardControls& u) { u.ComboBox5->setEditText("L"); }), wo0409},
        {"project process 2", "SL", withWo("W0409", [](BoardControls& u) { u.ComboBox6->setEditText("2"); }), wo0409},
        {"project process 8", "SL", withWo("W0409", [](BoardControls& u) { u.ComboBox6->setEditText("8"); }), {}},
        {"locked diff > 0", "SL", [](BoardControls& u) { u.ComboBox7->setCurrentIndex(u.ComboBox7->findText(">0")); }, {}},
        {"start date from", "SL", withWo("W0409", [from](BoardControls& u) { u.DateEdit1->setDate2(from); }),
         seqs("T003U", {39, 40})},
        {"start date to", "SL", withWo("W0409", [to](BoardControls& u) { u.DateEdit2->setDate2(to); }),
         seqs("T003U", {37, 38})},
        {"QNs to be arranged", "SL", [](BoardControls& u) { u.chk5->setChecked(true); }, {}},
        {"PLC re-arrange", "SL", withWo("W0407", [](BoardControls& u) { u.chk1->setChecked(true); }),
         seqs("T003U", {29, 32})},
        {"u/d stream", "SL", withWo("W0407", [](BoardControls& u) { u.chk2->setChecked(true); }), seqs("T003U", {30, 31})},
        {"split QNs", "SL", withWo("W0407", [](BoardControls& u) { u.chk15->setChecked(true); }), {}},
        {"sT3 due days limit", "SL", withWo("W0409", [](BoardControls& u) { u.chk11->setChecked(true); }),
         seqs("T003U", {37})},
        {"kick-off command", "SL", [](BoardControls& u) { u.chk14->setChecked(true); }, {}},
        {"re-scheduling pool", "SL", [](BoardControls& u) { u.chk17->setChecked(true); }, pool},
        {"SKU exchange on T056F", "SL", withWo("W0809", [](BoardControls& u) { u.chk4->setChecked(true); }), {}},
        {"SKU exchange elsewhere", "SL", withWo("W0409", [](BoardControls& u) { u.chk4->setChecked(true); }), wo0409},
        {"finished list", "SL", withWo("W0400", [](BoardControls& u) { u.chk_exit->setChecked(true); }),
         seqs("T003U", {1, 2, 3, 4})},
        {"plant group CN", "CN", wo("W0409"), wo0409},
        {"plant group GX", "GX", wo("W0409"), {}},
        {"all plants", "ALL", wo("W0909"), seqs("T101K", {37, 38, 39, 40})},
        {"other plant", "CN", wo("W0909"), {}},
        // The flow letters depend on the demo's ledger: the two boxes split the style's QNs between them.
        {"QNs without B/D", "SL", withWo("W0409", [](BoardControls& u) { u.chk7->setChecked(true); }),
         where("j2_job = 'W0409' and flag4 = 'a' and yzh = 0")},
        {"without CU marker", "SL", withWo("W0409", [](BoardControls& u) { u.chk13->setChecked(true); }),
         where("j2_job = 'W0409' and flag4 = 'A' and yzh = 0")},
        {"merged QNs", "KB", [](BoardControls& u) { u.chk6->setChecked(true); },
         where("tplant = 'KB' and yzh = 0 and flag3 like '%s%' and flag3 <> '1s' and qnf starting with 'm'")},
    };
    // The letters 'a' and 'A' together must cover all four QNs of W0409. Without this check both
    // flow-letter cases could expect an empty list and prove nothing.
    EXPECT_EQ(where("j2_job = 'W0409' and flag4 in ('a', 'A') and yzh = 0"), wo0409);
    BoardControls u = ctl();
    for (const DemoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Criteria add up, so whatever the previous case set has to go before the next one is
        // applied; otherwise it would narrow this case's result as well.
        clearCriteria();
        setFty(QString::fromLatin1(c.fty));
        c.set(u);
        b()->SpeedButton1Click();
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
        EXPECT_EQ(demoKeys(), c.keys);
        // Cleared in each round so that a message raised by one case isn't counted against the
        // next.
        MessageService::clear();
    }
}

TEST_F(DemoBoardTest, PpwQnsOnlyWithTheirRight)
{
    struct Case {
        const char *user, *password;
        QStringList keys;
    } cases[] = {
        {"admin", "admin", seqs("PPWS3", {37, 38, 39, 40})},
        {"planner", "plan", {}},
    };
    // The same plant and work order are loaded for both users, so the right is the only
    // difference: admin must see four QNs and planner none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        // When a main window is still there from the previous user, its N14 command is clicked and
        // the pending events are run before the next sign-on.
        if (w) {
            w->N14Click();
            flush();
        }
        ASSERT_NE(openBoard(c.user, c.password), nullptr);
        setFty("SL");
        ctl().Edit9->setText("W0109");
        b()->SpeedButton1Click();
        EXPECT_EQ(demoKeys(), c.keys);
    }
}

TEST_F(DemoBoardTest, FootersOfTheDemoAgainstTheServersCounts)
{
    ASSERT_NE(openBoard(), nullptr);
    setFty("SL");
    b()->SpeedButton1Click();
    const QString open = "tplant = 'SL' and yzh = 0";
    // The values are compared as text with the footer. The optional part is appended directly
    // behind the base condition, so it must begin with " and ".
    auto count = [this, &open](const char* what, const QString& more = QString()) {
        return scalar(QStringLiteral("select %1 from tblshedule where %2%3").arg(QLatin1String(what), open, more)).toString();
    };
    // Pairs a footer's item number with the SQL that must give the same value over the plant's
    // open QNs. Items 0 and 16 both show the plain row count.
    struct Item { int item; const char* sql; } items[] = {
        {0, "count(*)"},
        {1, "sum(scqty)"},
        {6, "sum(sqty)"},
        {8, "count(distinct j_no)"},
        {9, "count(distinct j2_job)"},
        {10, "count(distinct cstyle)"},
        {11, "count(distinct pline)"},
        {12, "count(distinct acol)"},
        {16, "count(*)"},
        {17, "sum(shpt_bal)"},
    };
    for (const Item& i : items) EXPECT_EQ(b()->footerItem(i.item), count(i.sql)) << i.item << " " << i.sql;
    EXPECT_NE(count("sum(sqty)"), "0");   // the demo's ledger shows sewn output

    // A grid filter with a quoted project narrows the distinct counts the same way.
    view()->setColumnFilter(view()->column("j_no").index(), {QVariant("O'NE2699"), QVariant("LEGD260409")});
    // The same two projects as in the grid filter, with the apostrophe doubled for SQL: O'NE2699
    // becomes 'O''NE2699'.
    const QString more = " and j_no in ('O''NE2699', 'LEGD260409')";
    for (const Item& i : items) {
        // Only items 8 to 12 are compared under the filter; the row counts and sums are left out
        // here.
        if (QByteArray(i.sql).startsWith("count(distinct")) {
            EXPECT_EQ(b()->footerItem(i.item), count(i.sql, more)) << i.item << " " << i.sql;
        }
    }
    // A fixed number beside the server comparison: the quoted project's QN lies on SIM.SL and the
    // four of LEGD260409 on T003U, which makes two lines.
    EXPECT_EQ(b()->footerItem(11), "2");   // SIM.SL and T003U
    // An empty value list removes the filter, and the project count must return to the unfiltered
    // one.
    view()->setColumnFilter(view()->column("j_no").index(), {});
    EXPECT_EQ(b()->footerItem(8), count("count(distinct j_no)"));
}

TEST_F(DemoBoardTest, RefreshCommandsBringTheMakersDemoRows)
{
    ASSERT_NE(openBoard(), nullptr);
    setFty("SL");
    b()->SpeedButton1Click();
    const QString balanced = "pline in ('T001U', 'T003U', 'T011B') and yzh = 0";
    // Empties the columns first, so that any value found below was written by the commands and
    // wasn't there beforehand.
    exec("update tblshedule set jjl = null, kesto_a = null, eyc = null, lbl_diff = null, sqty1 = null, sqty = null "
        "where yzh = 0");
    // Messages aren't cleared between the commands, so one raised by an early command also fails
    // those after it; the first failure names the cause.
    for (const char* item : {"N5", "RefreshdatafromCOPlog1", "AccessSampleQty1", "ALE1"}) {
        SCOPED_TRACE(item);
        QAction* a = b()->findChild<QAction*>(item);
        ASSERT_TRUE(a);
        a->trigger();
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    }
    // Each condition must match at least one row. A column still null fails it, since null > 0 is
    // not true in SQL.
    struct Shown { const char* what; QString condition; } shown[] = {
        {"LB% of the QNs starting within 15 days", balanced + " and jjl > 0"},
        {"ex-factory dates of the order log", balanced + " and kesto_a is not null"},
        {"sewing samples", balanced + " and eyc > 0"},
        {"PP-workshop samples", "pline = 'T001U' and yzh = 0 and acol = '01' and lbl_diff > 0"},
        {"sewn output", "tplant = 'SL' and yzh = 0 and sqty > 0"},
    };
    for (const Shown& s : shown)
        EXPECT_GT(scalar("select count(*) from tblshedule where " + s.condition).toInt(), 0) << s.what;
    // The later of two order-log dates wins.
    EXPECT_EQ(scalarMaker("select count(*) from coplog_exfty where j2_job = 'W0407' and acol = '01'").toInt(), 2);
    // T003U/29 is a QN of W0407. The count of 2 checked above ensures that max() has two log rows
    // to choose from.
    EXPECT_EQ(scalar("select kesto_a from tblshedule where pline = 'T003U' and seq = 29").toDate(),
              scalarMaker("select max(exdt) from coplog_exfty where j2_job = 'W0407' and acol = '01'").toDate());
}

TEST_F(DemoBoardTest, OpenersOfTheLineLeaderModuleAndTheDailyReport)
{
    // Only signs on; the board itself has to be created by the openers under test.
    signOn("admin", "admin");
    // The daily report: a hidden plain board loaded by its dashboard box.
    EXPECT_EQ(LoadPlanningBoardForDailyReport("SL", "chk7"), nullptr);
    ASSERT_NE(LoadPlanningBoardForDailyReport("SL", "chk4"), nullptr);
    ASSERT_TRUE(b());
    EXPECT_FALSE(b()->isVisible());
    EXPECT_TRUE(ctl().chk4->isChecked());
    EXPECT_FALSE(ctl().chk1->isChecked());
    // With chk4 the board must list the plant's open QNs except those on T056F and T057F.
    EXPECT_EQ(demoKeys(), where("tplant = 'SL' and yzh = 0 and pline not in ('T056F', 'T057F')"));
    // The hidden board is closed and pending events are run, so the checks below don't look at the
    // daily report's board.
    b()->Close();
    flush();

    // The line-leader module: "Confirm" without "Completed", one time-frame column hidden.
    ASSERT_NE(OpenPlanningBoardForLineLeader(), nullptr);
    EXPECT_TRUE(b()->Caption().startsWith("Talvex - Planning and Scheduling"));
    // speedbutton1 and SpeedButton4 are two different controls. isHidden() reports the widget's
    // own state and doesn't depend on whether the window is on screen.
    EXPECT_FALSE(ctl().speedbutton1->isHidden());
    EXPECT_TRUE(ctl().SpeedButton4->isHidden());
    // A band is addressed by its captions from the top down, joined with "|". Its neighbour "Plan"
    // must stay visible, which shows that only the one column is hidden and not the whole group.
    EXPECT_FALSE(view()->bandVisible("D|DT|Production Time Frame|(1) Mat Standby to Sewing Start|Def."));
    EXPECT_TRUE(view()->bandVisible("D|DT|Production Time Frame|(1) Mat Standby to Sewing Start|Plan"));
}
