// The field-change rules of a QN row at their edges: one table of a row as
// stored, the column a planner changes, and what the row then holds.
#include "tests/board/qnfixture.h"

#include "board/qnrow/QnRowRules.h"
#include "board/boardcontext.h"
#include "board/qnside/Tfrmlockcfks.h"

namespace rules_tests {
using namespace qntest;

// Drives QnRowRules through writes to an open dataset and reads the effect back from the same row,
// or from the database once it is saved. The table test loads a row with the change handlers set
// aside, makes one change and compares the fields the case names. The second test sends the same
// quantity through the board and through the server procedure and compares the stored figures. The
// last one watches whether locking a start opens the dialog. The phase marker is shared between
// cases, so the table test resets it before each change and at its end.
class RulesTest : public QnTest {};

struct Case {
    const char* name;
    const char* line;                                     // the QN's line
    // Applied in list order with the rules silenced, so these values may contradict each other,
    // such as sections that do not fit the quantity.
    std::vector<std::pair<const char*, QVariant>> stored;  // the row as loaded (on top of the base QN)
    const char* column;                                   // what the planner changes
    QVariant value;
    // The type of each value picks the comparison: 10.0 is compared as a number with a tolerance,
    // 10 as text, a QDate as a date. Writing 2 for 2.0 therefore changes the check.
    std::vector<std::pair<const char*, QVariant>> expect;  // the row afterwards (invalid: empty)
};

// An invalid QVariant serves both ways: as a stored or typed value it empties the field, as an
// expectation it demands a null.
const QVariant kNull;

TEST_F(RulesTest, EdgeCasesOfTheRules)
{
    makeLine("TQN1");
    // The only line here made with the second argument true, as the learning-curve lines of the
    // scheduling tests are; the "^4" case needs it to get an efficiency back.
    makeLine("TQN2", true);
    makeLine("S.OS1");
    makeLine("RSB01");
    // IE data for class 3. The figures differ from each other so that a mix-up shows: toptqty 48
    // is 10 + 30 + 5 + 3, and ttlyc_a 39 is 5 + 28 + 2 + 4. The doubled quote is SQL for the
    // single one in O'NEIL.
    run("insert into ppc_zygx (cstyle, cls, cls1, lstrs, a_mc, tmu, flag2, tbu, suf_a, suf_b, suf_c, sp, sp_wf, mantbl, "
        "a_sah, ct, ct_wf, a_wf, ct_opt, a_opt, sp_opt, dta, bd_opt, bd_mc, ct_mc, sp_mc, bzl) values "
        "('O''NEIL 1', '3A', '3', 30, 28, 0.5, 'L', 95, 0.05, 0.02, 0.01, 0.1, 4, 2, 0.4, 0.2, 6, 20, 10, 30, 5, 'D1', 3, "
        "4, 5, 2, 90)");
    // Same style and class with cls1 3+, but another workforce and SAH, no ct and an empty dta. It
    // shows that the plus selects its own row, that a zero pfsah leaves pfxjs null, and that an
    // empty dta does not replace the one on the QN.
    run("insert into ppc_zygx (cstyle, cls, cls1, lstrs, a_mc, tmu, flag2, tbu, suf_a, suf_b, suf_c, sp, sp_wf, mantbl, "
        "a_sah, ct, ct_wf, a_wf, ct_opt, a_opt, sp_opt, dta, bd_opt, bd_mc, ct_mc, sp_mc, bzl) values "
        "('O''NEIL 1', '3A', '3+', 32, 28, 0.6, 'L', 95, 0.05, 0.02, 0.01, 0, 4, 2, 0.4, 0, 6, 20, 10, 30, 5, '', 3, "
        "4, 5, 2, 90)");
    // The base QN has 200 pieces at 80 %, and 20 pieces make one standard section: 200 / 20 = 10
    // sections, plus 10 * 100 / 80 - 10 = 2.5 for the efficiency. With 480 pieces that is 24 + 6 =
    // 30 sections; at 20 a day from March 1 section 0 the finish is March 2 section 10, sT3 is
    // March 3, and March 10 is 7 days later. Chase-back: 4 of 2 sections gives dbxl 200, and zktd
    // is 2 - 1 - 4 = -3.
    const Case cases[] = {
        // Rule 1
        {"no SAH keeps the standard sections", "TQN1", {{"asah", 0.0}, {"quoriniszjs", 7.0}, {"shjs", 3.0}}, "scqty", 100,
         {{"quoriniszjs", 7.0}, {"shjs", 3.0}, {"yszjs", 10.0}}},
        {"no GSD SAH keeps the output", "TQN1", {{"tmu", 0.0}, {"jxjs", 9.0}, {"xjs", 9}}, "scqty", 100,
         {{"jxjs", 9.0}, {"xjs", 9}}},
        {"efficiency 0 counts as 100", "TQN1", {{"ysjhl", 0.0}}, "scqty", 200, {{"quoriniszjs", 10.0}, {"shjs", 0.0}}},
        {"empty efficiency counts as 100", "TQN1", {{"ysjhl", kNull}}, "scqty", 200, {{"shjs", 0.0}}},
        {"workforce 0 counts as 25", "TQN1", {{"lstrs", 0.0}}, "tmu", 0.5, {{"jxjs", 25.0}, {"xjs", 25}}},
        {"empty workforce takes the machines", "TQN1", {{"lstrs", kNull}, {"trs", 30}}, "tmu", 0.5, {{"jxjs", 30.0}}},
        {"empty workforce and machines: 25", "TQN1", {{"lstrs", kNull}, {"trs", kNull}}, "tmu", 0.5, {{"jxjs", 25.0}}},
        {"output halves go to the even number", "TQN1", {{"lstrs", 25.0}}, "tmu", 5.0, {{"jxjs", 2.5}, {"xjs", 2}}},
        {"a negative chase-back counts by its size", "TQN1", {{"sclhjs", 2.0}, {"qyjs", -1.0}, {"bcjs", 2}}, "zhjs", -4.0,
         {{"zjs", 10.0 + 2 + 2.5 - 1 - 4}, {"zktd", -3.0}, {"dbxl", 200.0}}},
        {"no chase sections used: 0 %", "TQN1", {{"bcjs", 0}}, "zhjs", -4.0, {{"dbxl", 0.0}}},
        {"no start: no dates, due days kept", "TQN1", {{"rqxc", 9}}, "scqty", 200,
         {{"cfwcrq", kNull}, {"tzlcrq", kNull}, {"rqxc", 9}}},
        {"finish, sT3 and the adjusted due days", "TQN1",
         {{"cfksrq", mar(1)}, {"yqlcrq", QDateTime(mar(20), QTime(0, 0))}, {"yqlcrq1", mar(10)}}, "scqty", 480,
         {{"cfwcrq", mar(2)}, {"cfwcjs", 10.0}, {"tzlcrq", mar(3)}, {"rqxc", 7}}},
        {"no adjusted date: due days to the default one", "TQN1",
         {{"cfksrq", mar(1)}, {"yqlcrq", QDateTime(mar(20), QTime(0, 0))}}, "scqty", 480, {{"rqxc", 17}}},
        {"the finish section is rounded", "TQN1", {{"cfksrq", mar(1)}, {"cfksjs", 2.4}}, "scqty", 100,
         {{"cfwcrq", mar(1)}, {"cfwcjs", 8.0}}},
        // Rule 2
        {"a new start gives week and finish, due days stay", "TQN1", {{"scqty", 200}, {"shjs", 2.5}, {"quoriniszjs", 10.0},
          {"cfksjs", 15.0}, {"rqxc", 9}, {"yqlcrq1", mar(20)}}, "cfksrq", mar(4),
         {{"week", 10}, {"cfwcrq", mar(5)}, {"cfwcjs", 8.0}, {"tzlcrq", mar(6)}, {"rqxc", 9}}},
        {"a start without its section changes nothing", "TQN1", {{"cfksjs", kNull}, {"quoriniszjs", 10.0}}, "cfksrq", mar(4),
         {{"week", kNull}, {"cfwcrq", kNull}}},
        {"a start the line cannot take changes nothing", "TQN1", {{"cfksjs", 0.0}, {"quoriniszjs", 1e6}, {"week", 3}},
         "cfksrq", mar(4), {{"week", 3}, {"cfwcrq", kNull}}},
        // Rule 3
        {"a phase of an S.OS line asks nothing", "S.OS1", {{"ysjhl", 77.0}}, "lflag", "!2", {{"ysjhl", 77.0}}},
        {"a phase of an RSB line asks nothing", "RSB01", {{"ysjhl", 77.0}}, "lflag", "!2", {{"ysjhl", 77.0}}},
        {"phase 0 asks nothing", "TQN1", {{"ysjhl", 77.0}}, "lflag", "0", {{"ysjhl", 77.0}}},
        {"a mark alone asks nothing", "TQN1", {{"ysjhl", 77.0}}, "lflag", "^", {{"ysjhl", 77.0}}},
        {"a marked phase asks for the digit", "TQN2", {{"ysjhl", 77.0}}, "lflag", "^4",
         {{"ysjhl", 100.0}, {"shjs", 0.0}}},
        // Rule 5
        {"clearing the adjusted date falls back to the default", "TQN1",
         {{"tzlcrq", mar(3)}, {"yqlcrq1", mar(10)}, {"yqlcrq", QDateTime(mar(20), QTime(0, 0))}}, "yqlcrq1", kNull,
         {{"rqxc", 17}}},
        {"no sT3: due days stay", "TQN1", {{"rqxc", 9}}, "yqlcrq1", mar(10), {{"rqxc", 9}}},
        // Rule 6
        {"finished today", "TQN1", {}, "yzh", 1, {{"pd8", QDate::currentDate()}}},
        {"unfinished keeps the date", "TQN1", {{"pd8", mar(2)}, {"yzh", 1}}, "yzh", 0, {{"pd8", mar(2)}}},
        // Rule 7
        {"a locked material date agrees the finish", "TQN1", {{"cfwcrq", mar(5)}}, "item_ldt", mar(2), {{"a_ldt", mar(5)}}},
        {"without a finish the agreed date stays", "TQN1", {{"a_ldt", mar(9)}}, "item_ldt", mar(2), {{"a_ldt", mar(9)}}},
        {"clearing the material date keeps the agreed one", "TQN1", {{"a_ldt", mar(9)}, {"item_ldt", mar(2)}, {"cfwcrq", mar(5)}},
         "item_ldt", kNull, {{"a_ldt", mar(9)}}},
        // Rule 8 (the style's text is bound, quote and all)
        {"suffix 3ab: class 3, front machines ct_mc, SAH less a plus b", "TQN1",
         {{"cstyle", "O'NEIL 1"}, {"iecls", "3A"}, {"scqty", 800}}, "iecls1", "3ab",
         {{"lstrs", 30.0}, {"trs", 28}, {"flag2", "L"}, {"tbu", 95.0}, {"bzl", 90.0}, {"awf", 20.0}, {"ewf", 4.0},
          {"pfrs_a", 6.0}, {"ttlrs_a", 30.0}, {"pfoptqty", 10}, {"aloptqty", 30}, {"eoptqty", 5}, {"toptqty", 48},
          {"pfyc_a", 5.0}, {"eyc_a", 2.0}, {"ttlyc_a", 39.0}, {"pfsah", 0.2}, {"pfxjs", 15.0}, {"asah", 0.4},
          {"alxjs", 25.0}, {"esah", 0.1}, {"exjs", 20.0}, {"mantbl", 2}, {"gzw", 30}, {"dta", "D1"}, {"dta1", "D1"},
          {"tmu", 0.5 - 0.05 + 0.02}, {"quoriniszjs", 32.0}, {"jxjs", 0.5 * 30 / 0.47}}},
        {"suffix 3+: class 3+, front machines bd_mc + ct_mc, SAH as looked up", "TQN1",
         {{"cstyle", "O'NEIL 1"}, {"iecls", "3A"}, {"dta", "OLD"}}, "iecls1", "3+",
         {{"lstrs", 32.0}, {"pfyc_a", 9.0}, {"tmu", 0.6}, {"dta", "OLD"}, {"dta1", ""}, {"pfsah", 0.0}, {"pfxjs", kNull}}},
        {"an unknown letter keeps the SAH as looked up", "TQN1", {{"cstyle", "O'NEIL 1"}, {"iecls", "3A"}}, "iecls1", "3x",
         {{"tmu", 0.5}}},
        {"no IE data: nothing changes", "TQN1", {{"cstyle", "OTHER"}, {"iecls", "3A"}, {"lstrs", 20.0}}, "iecls1", "3a",
         {{"lstrs", 20.0}, {"tmu", 0.5}}},
        {"no class: no look-up", "TQN1", {{"cstyle", "O'NEIL 1"}, {"iecls", kNull}, {"lstrs", 20.0}}, "iecls1", "3",
         {{"lstrs", 20.0}}},
    };
    // Counts on across the lines, so each case gets a row of its own and does not meet one left by
    // an earlier case.
    int seq = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++seq;
        addQn(c.line, seq, 200, 80);
        ClientDataSet ds;
        // Declared after the dataset it points to, so it is destroyed first, while the dataset
        // still exists.
        QnRowRules rules(&ds, nullptr);
        ds.OpenWith("select * from tblshedule where pline = :x1 and seq = :x2", {c.line, seq});
        // The row as loaded: written without the rules.
        ds.Edit();
        for (const auto& [name, v] : c.stored) {
            Field* f = ds.FieldByName(name);
            // The handler is taken off for this one write and put back at once. Left on, storing
            // an efficiency of 0 would already recalculate the sections, and the case would start
            // from a row nobody described.
            auto h = f->OnChange;
            f->OnChange = nullptr;
            f->setValue(v);
            f->OnChange = h;
        }
        // An earlier lflag case leaves "1" here, which would hide whether this change set the
        // marker.
        PhaseChangeMarker() = "0";
        // The one write with the handler in place. The rules run within this call, so the fields
        // can be read straight after it, without a save.
        ds.FieldByName(c.column)->setValue(c.value);
        for (const auto& [name, v] : c.expect) {
            SCOPED_TRACE(name);
            const Field* f = ds.FieldByName(name);
            // Has to come first: an invalid value has no type to match and would end up in the
            // text comparison, where a null is not told from an empty text.
            if (!v.isValid()) {
                EXPECT_TRUE(f->IsNull()) << f->AsString().toStdString();
            } else if (v.typeId() == QMetaType::Double) {
                // The tolerance absorbs binary rounding in figures such as 0.5 - 0.05 + 0.02 or
                // 0.5 * 30 / 0.47.
                EXPECT_NEAR(f->AsFloat(), v.toDouble(), 1e-9);
            } else if (v.typeId() == QMetaType::QDate) {
                EXPECT_EQ(f->AsDate(), v.toDate());
            } else {
                // Whole numbers and texts meet here as text, so an xjs of 2 must read "2", not
                // "2.5".
                EXPECT_EQ(f->AsString(), v.toString());
            }
        }
        // The marker follows the line, not the answer: phase "0" and a lone mark set it on a T
        // line although the efficiency stays as it was, while the S.OS and RSB lines leave it at
        // "0".
        if (QString(c.column) == "lflag") {
            EXPECT_EQ(PhaseChangeMarker(), QString(c.line).startsWith("T") ? "1" : "0");
        }
        // Drops the edit, so nothing the rules wrote in this case reaches the database.
        ds.Cancel();
    }
    // The marker outlives the test, so the last lflag case must not leave it set for the next one.
    PhaseChangeMarker() = "0";
}

// Rule 1 lives on the server: a quantity typed on the board and the same
// quantity set by a procedure (sp_qn_figures) give the same stored figures.
TEST_F(RulesTest, BoardAndServerGiveTheSameSectionFigures)
{
    makeLine("TQN1");
    struct FigCase {
        const char* name;
        // Written to both rows by SQL before either path runs, so the two start out equal.
        std::vector<std::pair<const char*, QVariant>> stored;
        int scqty;
    };
    // The quantities are chosen to leave fractions in some cases and whole numbers in others: 460
    // pieces at 92 % give 23 sections and 23 * 100 / 92 - 23 = 2 more, while 777 pieces at 80 %
    // give 38.85 and 9.7125. In the chase-back case zktd is 3 - 2 - 1.5 = -0.5.
    const FigCase cases[] = {
        {"plain", {}, 460},
        {"planned efficiency 92 %", {{"ysjhl", 92.0}}, 460},
        {"empty workforce takes the machines", {{"awf", kNull}, {"trs", 25}}, 333},
        {"efficiency 0 counts as 100", {{"ysjhl", 0.0}}, 250},
        {"behind, ahead and a negative chase-back", {{"sclhjs", 3.0}, {"qyjs", -2.0}, {"zhjs", -1.5}}, 777},
        {"no SAH keeps the sections", {{"asah", 0.0}, {"quoriniszjs", 7.0}, {"shjs", 3.0}, {"yszjs", 10.0},
                                        {"zjs", 10.0}}, 900},
    };
    const char* figures[] = {"quoriniszjs", "shjs", "yszjs", "zjs", "zktd"};
    int seq = 0;
    for (const FigCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Two numbers per case: 1 and 2 for the first, 3 and 4 for the second. The check after the
        // loop relies on row 1 being the board's row of the plain case.
        const int board = ++seq, server = ++seq;
        for (int k : {board, server}) {
            addQn("TQN1", k, 200, 80);
            for (const auto& [name, v] : c.stored)
                run(QString("update tblshedule set %1 = :x1 where pline = 'TQN1' and seq = :x2").arg(name), {v, k});
        }
        ClientDataSet ds;
        QnRowRules rules(&ds, nullptr);
        ds.OpenWith("select * from tblshedule where pline = 'TQN1' and seq = :x1", {board});
        ds.Edit();
        // The change handler works out the figures in the dataset; Save then writes them to the
        // table.
        ds.FieldByName("scqty")->setAsInteger(c.scqty);
        rules.Save();
        ASSERT_EQ(rules.lastOutcome(), SaveOutcome::Updated);
        // The server's row gets the bare quantity first; the figures are the procedure's work in
        // the next call.
        run("update tblshedule set scqty = :x1 where pline = 'TQN1' and seq = :x2", {c.scqty, server});
        run("execute procedure sp_qn_figures('TQN1', :x1)", {server});
        const QVariantMap a = qn("TQN1", board), b = qn("TQN1", server);
        for (const char* f : figures) {
            SCOPED_TRACE(f);
            // Allows only a few units in the last place, so both sides must calculate in
            // practically the same way; a figure rounded on one side alone would fail.
            EXPECT_DOUBLE_EQ(a.value(f).toDouble(), b.value(f).toDouble());
        }
        // the procedure finds nothing to change on the row the board wrote
        const QVariant version = value("select upd_no from tblshedule where pline = 'TQN1' and seq = :x1", {board});
        run("execute procedure sp_qn_figures('TQN1', :x1)", {board});
        // upd_no is the version a board's save is checked against. A rewrite with equal values
        // would raise it and get the next save of an open board refused for nothing.
        EXPECT_EQ(value("select upd_no from tblshedule where pline = 'TQN1' and seq = :x1", {board}), version);
    }
    // Agreement alone would also hold if both sides were wrong in the same way, so one figure is
    // pinned to a known result: 460 / 20 = 23.
    EXPECT_DOUBLE_EQ(qn("TQN1", 1).value("quoriniszjs").toDouble(), 460.0 / 20);
}

// A board that holds one dataset: what the lock dialog needs of its board.
struct RowsBoard : BoardContext {
    // The parameter hides the member of the same name, but both refer to the caller's dataset,
    // which must outlive this board.
    explicit RowsBoard(ClientDataSet& ds) : ds(ds) { src.setDataSet(&ds); }
    // The QPointer turns null when the form is destroyed elsewhere, such as by closing the forms,
    // and deleting null does nothing; so the form is not deleted twice.
    ~RowsBoard() override { delete form.data(); }
    TForm* boardForm() override { return form; }
    QnRef currentQn() const override
    {
        // Without a current row there is no key to read, so an empty reference is returned.
        if (!ds.Active() || ds.IsEmpty()) return {};
        return {ds.FieldByName("pline")->AsString(), ds.FieldByName("seq")->AsInteger(), 0};
    }
    WorksheetCriteria criteria() const override { return {}; }
    bool shippedOnly() const override { return false; }
    bool speMode() const override { return false; }
    void showWaitingForPacking(const QDate&, const QDate&) override {}
    QVariantMap qnRow(const QnRef&) const override { return {}; }
    bool editQn(const QnRef&, const std::function<void(ClientDataSet&)>&) override { return false; }
    void refreshQn(const QnRef&) override {}
    void reloadQn(const QnRef&) override {}
    void rescheduleQn(const QnRef&) override {}
    void sendSchedule(const QVariantMap&) override {}
    void saveEdits() override {}
    // The caller's own dataset, not a copy: a dialog working through the board sees the row that
    // is still in edit.
    ClientDataSet& rows() override { return ds; }
    DataSource* rowsSource() override { return &src; }

    ClientDataSet& ds;
    DataSource src;
    QPointer<TForm> form = new TForm;
};

TEST_F(RulesTest, LockingTheStartOpensTheLockDialogOnlyForAQnNotStarted)
{
    // Must come before the first lock change, so that the dialog is registered when a rule asks
    // for it.
    RegisterForm(QStringLiteral("Tfrmlockcfks"), frmlockcfks, {{FormOwner::None, ShowAs::Show}});
    makeLine("TQN1");
    struct LockCase {
        const char* name;
        // An invalid value means not started; it is turned into a typed null when it is bound.
        QVariant started;   // a_aksrq
        int lock;
        bool opens;
    };
    const LockCase cases[] = {
        {"not started, locked", QVariant(), 1, true},
        {"started, locked", mar(1), 1, false},
        {"not started, unlocked", QVariant(), 0, false},
    };
    int seq = 0;
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        addQn("TQN1", ++seq, 200, 80);
        // Stores the opposite lock, 1 - lock, so that the later write is a real change: a case
        // that locks starts from 0, the one that unlocks from 1.
        run("update tblshedule set a_aksrq = :x1, lockcfks = :x2 where pline = 'TQN1' and seq = :x3",
            {c.started.isValid() ? c.started : QVariant(QMetaType(QMetaType::QDate)), 1 - c.lock, seq});
        ClientDataSet ds;
        QnRowRules rules(&ds, nullptr);
        RowsBoard board(ds);
        // Set before the row is opened and edited, so the lock rule has a board to give the
        // dialog.
        rules.board = &board;
        ds.OpenWith("select * from tblshedule where pline = 'TQN1' and seq = :x1", {seq});
        ds.Edit();
        ds.FieldByName("lockcfks")->setAsInteger(c.lock);
        // Checked in both directions: the dialog must exist when expected and be absent otherwise.
        EXPECT_EQ(frmlockcfks.get() != nullptr, c.opens);
        EXPECT_EQ(ds.State(), DataSetState::Edit);   // the row stays in edit for the dialog
        ds.Cancel();
        // The dialog goes while its board and dataset still exist, and the pending events are run
        // so that the next case, which expects none, does not find this one.
        UiTestUtil::closeAllForms();
        UiTestUtil::flushEvents();
    }
}

} // namespace rules_tests
