// The board's commands on one QN through its popup items, shortcuts and grid:
// stage cancels, the production marker, QN number and ledger fixes, moving a
// QN within its line, the key guard, and deleting a QN with every row keyed by it.
#include "tests/worksheet/boardline_fixture.h"

#include "tests/customer/gridinput.h"

#include "app/session/session.h"

#include <QAction>
#include <QTest>
#include <functional>

namespace board_commands_tests {

class BoardCommandsTest : public BoardLineTest {
protected:
    // Types into a cell of the current row through its in-place editor.
    void typeIntoCurrentRow(const char* field, const QString& text)
    {
        BandedView* g = b()->cxView1;
        const QModelIndex idx = g->model()->index(b()->tblshedule->currentRow(), g->column(field).index());
        g->setFocus();
        g->setCurrentIndex(idx);
        g->scrollTo(idx);
        flush();
        if (!g->indexWidget(idx)) QTest::keyClick(g, Qt::Key_F2);
        QWidget* ed = g->indexWidget(idx);
        ASSERT_TRUE(ed);
        QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
        flush();
    }
    QAction* item(const char* name) const
    {
        QAction* a = b()->findChild<QAction*>(name);
        EXPECT_TRUE(a) << name;
        return a;
    }
    void onQn(const char* line, int seq)
    {
        ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{line, seq}));
    }
    // Sets columns of a QN on the server and reloads the board on it.
    void setQn(int seq, const QString& assignments)
    {
        run("update tblshedule set " + assignments + " where pline = 'TQN1' and seq = :x1", {seq});
        loadBoth("TQN1", seq);
    }
    QString text(int seq, const char* column) { return qn("TQN1", seq).value(column).toString(); }
};

// The QN rows by their quantity (which the move keeps), as "seq:scqty".
QStringList bySeq(const QString& table, const QString& column)
{
    ClientDataSet q;
    q.OpenWith("select seq, " + column + " from " + table + " where pline = 'TQN1' order by seq, 2");
    QStringList out;
    for (q.First(); !q.Eof(); q.Next()) out << q.Fields(0)->AsString() + ":" + q.Fields(1)->AsString();
    return out;
}


TEST_F(BoardCommandsTest, StageCancelsClearTheirStageAndFlagsTogether)
{
    ASSERT_NE(openBoard(), nullptr);
    struct Case {
        const char* item;
        QStringList flagsCleared;   // to the empty text
        QStringList flagsKept;
        const char* stageCleared;   // status column emptied
        const char* stageKept;
        bool startMarkGone, ckjsZero;
    } cases[] = {
        {"CancelPFS1", {"flag31p"}, {"b_flag31", "flag32p", "flag3"}, "pfsta1", "pfsta2", false, false},
        {"CancelPFX1", {"flag32p"}, {"flag31p"}, "pfsta2", "pfsta1", false, false},
        {"Cancels1", {"flag3", "flag31a", "flag32a"}, {"flag31e"}, "sta2", "sta4", true, false},
        {"Cancelx1", {"flag3", "flag31a", "flag32a"}, {"flag31e"}, "sta4", "sta2", true, true},
        {"CancelEs1", {"flag31e"}, {"flag32e", "flag3"}, "esta1", "esta2", false, false},
        {"CancelEx1", {"flag32e"}, {"flag31e"}, "esta2", "esta1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        MessageService::clear();
        run("delete from tbl_schstatus");
        run("delete from tblshedule_stime");
        run("insert into tbl_schstatus (pline, seq, sta1, sta2, dt2, sect2, sta4, pfsta1, pfsta2, esta1, esta2) "
            "values ('TQN1', 1, 'H1', 'Active', current_date, 3, 'x', 's', 'x', 's', 'x')");
        run("insert into tblshedule_stime (pline, seq, usr, stime) values ('TQN1', 1, 'PLANNER', current_timestamp)");
        setQn(1, "flag3 = '3s', flag31a = 's', flag32a = 'x', flag31p = 's', flag32p = 'x', b_flag31 = 's', "
                 "flag31e = 's', flag32e = 'x', ckjs = 7");
        item(c.item)->trigger();
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
        const QVariantMap r = qn("TQN1", 1);
        for (const QString& f : c.flagsCleared) {
            EXPECT_FALSE(r.value(f).isNull()) << f.toStdString();
            EXPECT_EQ(r.value(f).toString(), "") << f.toStdString();
            EXPECT_EQ(b()->tblshedule->FieldByName(f)->AsString(), "") << f.toStdString();
        }
        for (const QString& f : c.flagsKept) EXPECT_NE(r.value(f).toString(), "") << f.toStdString();
        EXPECT_EQ(scalar(QString("select %1 from tbl_schstatus").arg(c.stageCleared)).toString(), "");
        EXPECT_NE(scalar(QString("select %1 from tbl_schstatus").arg(c.stageKept)).toString(), "");
        EXPECT_EQ(scalar("select count(*) from tblshedule_stime").toInt(), c.startMarkGone ? 0 : 1);
        EXPECT_EQ(r.value("ckjs").toDouble(), c.ckjsZero ? 0.0 : 7.0);
    }

    // A refused write-back (the row changed meanwhile) changes nothing, also not the status row.
    run("update tbl_schstatus set sta4 = 'x'");
    setQn(1, "flag3 = '3s', flag32a = 'x'");
    run("update tblshedule set ltc_rm = 'theirs' where pline = 'TQN1' and seq = 1");
    item("Cancelx1")->trigger();
    EXPECT_EQ(scalar("select sta4 from tbl_schstatus").toString(), "x");
    EXPECT_EQ(text(1, "flag32a"), "x");
    EXPECT_EQ(b()->tblshedule->FieldByName("flag32a")->AsString(), "x");   // the row shows the server's
    EXPECT_EQ(b()->tblshedule->FieldByName("ltc_rm")->AsString(), "theirs");
}

TEST_F(BoardCommandsTest, ProductionMarkerFixesAndTheStartMark)
{
    ASSERT_NE(openBoard(), nullptr);
    struct MarkerCase {
        const char* flag4;   // nullptr: null
        const char* message;
        const char* after;
    } markers[] = {
        // The reload settles flag4 from the ledger: a QN whose size lines do
        // not hold its quantity reads "a".
        {nullptr, "未確定尺碼分配，不能發放生產嘜架！", "a"},
        {"a", "未確定尺碼分配，不能發放生產嘜架！", "a"},
        {"A", nullptr, "B"},
        {"B", "已發放生產嘜架！", "B"},
    };
    for (const MarkerCase& m : markers) {
        SCOPED_TRACE(m.flag4 ? m.flag4 : "null");
        MessageService::clear();
        // "A" and "B": one size line holding the QN quantity
        run("delete from tbl_lwo where pline = 'TQN1' and seq = 2");
        if (qstrcmp(m.flag4, "A") == 0 || qstrcmp(m.flag4, "B") == 0)
            run("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty) select pline, seq, "
                "coalesce(j_no, ''), ordline, coalesce(j2_job, ''), coalesce(rwo, ''), acol, 1, scqty from tblshedule "
                "where pline = 'TQN1' and seq = 2");
        setQn(2, m.flag4 ? QString("flag4 = '%1', flag401 = '%1'").arg(m.flag4) : QString("flag4 = null, flag401 = null"));
        item("N4")->trigger();
        EXPECT_EQ(MessageService::count(), m.message ? 1 : 0);
        if (m.message) {
            EXPECT_EQ(MessageService::last().text, QString::fromUtf8(m.message));
        }
        EXPECT_EQ(text(2, "flag4"), m.after ? QString(m.after) : QString());
        EXPECT_EQ(text(2, "flag401"), m.after ? QString(m.after) : QString());
    }
    // Without r18: refused, nothing written.
    exec("update tbluser set r18 = 0 where upper(usr) = 'ADMIN'");
    exec("update tblshedule set flag4 = null, flag401 = null where pline = 'TQN1' and seq = 2");
    run("update tbl_lwo_dt set cfmd = 1 where pline = 'TQN1' and seq = :x1", {2});
    setQn(2, "flag4 = 'A'");
    item("N4")->trigger();
    EXPECT_EQ(MessageService::last().text, QString::fromUtf8("沒有權限！"));
    EXPECT_EQ(text(2, "flag4"), "A");

    // "Fix QN#": empty and cancelled answers change nothing, a too long one is refused.
    setQn(2, "fccs = '2/4'");
    for (std::optional<QString> answer : {std::optional<QString>(""), std::optional<QString>(),
                                          std::optional<QString>("123456789"), std::optional<QString>("3/4")}) {
        MessageService::pushText(answer);
        item("FixQN1")->trigger();
    }
    EXPECT_EQ(text(2, "fccs"), "3/4");
    EXPECT_TRUE(MessageService::texts().join("|").contains("at most 8 characters"));

    // "Fix QN GAI dd": the live days 1..n in date order, the others after them.
    const QDate d = day(1);
    for (auto [dseq, date, flag] : {std::tuple{7, 2, "0"}, std::tuple{3, 1, "1"}, std::tuple{9, 0, "0"}})
        run("insert into line_shjs (pline, seq, dseq, flag, dt1) values ('TQN1', 2, :x1, :x2, :x3)",
            {dseq, QString(flag), d.addDays(date)});
    item("FixQNGAIdd1")->trigger();
    EXPECT_EQ(MessageService::last().text, "OK!");
    EXPECT_EQ(bySeq("line_shjs", "dseq || '/' || flag || '/' || extract(day from dt1)"),
              (QStringList{"2:1/0/" + QString::number(d.day()), "2:2/0/" + QString::number(d.addDays(2).day()),
                           "2:3/1/" + QString::number(d.addDays(1).day())}));

    // "Start Sect": nothing without a mark; the mark in words.
    MessageService::clear();
    item("StartTime1")->trigger();
    EXPECT_EQ(MessageService::count(), 0);
    run("insert into tblshedule_stime (pline, seq, usr, stime) values ('TQN1', 2, 'PLANNER', '2026-03-04 05:06:07')");
    item("StartTime1")->trigger();
    EXPECT_EQ(MessageService::last().text, "User: PLANNER Marked AL \"s\" at: 26-03-04 05:06:07");
}

TEST_F(BoardCommandsTest, DeleteQnGaiByUserAndStateWithoutRightOrQuestion)
{
    // A user "admin" of its own, with the board's edit right only.
    exec("insert into tbluser (usr, r7) values ('admin', 1)");
    struct Case {
        const char *user, *password, *id, *flag3;
        bool deleted;
    } cases[] = {
        {"admin", "admin", "ADMIN", "3s", true},     {"admin", "admin", "ADMIN", "", true},
        {"admin", "admin", "admin", "x", false},     {"admin", "admin", "admin", "", true},
        {"planner", "plan", "PLANNER", "2s", false}, {"planner", "plan", "PLANNER", "", true},
        {"guest", "guest", "GUEST", "", true},       {"guest", "guest", "GUEST", "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.flag3);
        if (w) {
            w->N14Click();
            flush();
        }
        ASSERT_NE(openBoard(c.user, c.password), nullptr);
        CurrentSession().userId = QString::fromLatin1(c.id);
        run("delete from line_shjs");
        run("insert into line_shjs (pline, seq, dseq, flag) values ('TQN1', 3, 1, '0')");
        setQn(3, QString("flag3 = '%1'").arg(c.flag3));
        MessageService::clear();
        press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(scalar("select count(*) from line_shjs").toInt(), c.deleted ? 0 : 1);
        // No question: the one message is the done note.
        EXPECT_EQ(MessageService::texts(), c.deleted ? QStringList{QString::fromUtf8("已清除QN GAI!")} : QStringList{});
    }
}

// Revise (the main window's board button, a command of the board): a started
// QN is left alone without a word, Cancel stops (the deletion itself:
// DeletingAQnNotStartedDeletes...). The board buttons do nothing when another
// form is active or after sign-off.
TEST_F(BoardCommandsTest, ReviseRefusalsAndTheActiveBoard)
{
    ASSERT_NE(openBoard(), nullptr);
    struct Case {
        const char* set;
        int answer;
        const char* message;   // nullptr: no message at all
        bool deleted;
    };
    const Case cases[] = {
        {"flag3 = 'h1', flag4 = 'A', flag401 = 'A'", mrOk, nullptr, false},
        {"flag3 = null, flag4 = 'X', flag401 = 'X'", mrCancel, "Need revise this QN?", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        setQn(2, c.set);
        b()->activateWindow();
        flush();
        MessageService::clear();
        MessageService::pushAnswer(c.answer);
        w->tbn9Click();
        if (c.message) {
            EXPECT_EQ(MessageService::last().text, c.message);
        } else {
            EXPECT_EQ(MessageService::count(), 0);
        }
        EXPECT_EQ(qn("TQN1", 2).isEmpty(), c.deleted);
        EXPECT_EQ(boardKeys().contains("TQN1/2"), !c.deleted);
    }
    // "Amend seq of QN" with the board behind another form: nothing.
    ctl().Edit2->setEditText("TQN1");
    onQn("TQN1", 4);
    const QString other = Tfrmmain::formClassOf(QStringLiteral("N11"));
    if (FormRegistry::has(other)) {
        w->triggerItem(QStringLiteral("N11"));
        flush();
        TForm* f = FormRegistry::current(other);
        if (f && f->formStyle() == FormStyle::MDIChild) {
            w->tbn11Click();
            EXPECT_EQ(formCtl<QLabel>(b(), "Label3")->text(), "");
        }
    }
    // Signed off: the board is closed and the buttons do nothing.
    w->N14Click();
    flush();
    EXPECT_FALSE(frmworksheet1);
    MessageService::clear();
    w->tbn11Click();
    w->tbn9Click();
    w->tbn8Click();
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(BoardCommandsTest, MovingQnFourToTwoRenumbersItsRowsAndSchedulesTheLine)
{
    ASSERT_NE(openBoard(), nullptr);
    run("execute procedure sp_calcschedule('', 'TQN1')");
    // Rows keyed by the QNs: ledger days, status rows and start-date log.
    for (int seq : {2, 4}) {
        run("insert into line_shjs (pline, seq, dseq, flag, aqty) values ('TQN1', :x1, 1, '0', :x2)", {seq, seq * 10});
        run("insert into line_shjs (pline, seq, dseq, flag, aqty) values ('TQN1', :x1, 2, '0', :x2)", {seq, seq * 10 + 1});
    }
    run("insert into tbl_schstatus (pline, seq, sta2) values ('TQN1', 3, 'Active')");
    run("insert into tblmem1 (pline, seq, yy) values ('TQN1', 4, 'moved')");

    // Without the line criterion a click is an ordinary click.
    loadBoth("TQN1", 4);
    w->tbn11Click();
    EXPECT_EQ(formCtl<QLabel>(b(), "Label3")->text(), "");
    ctl().Edit2->setEditText("TQN1");
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 4}));
    w->tbn11Click();
    ASSERT_EQ(formCtl<QLabel>(b(), "Label3")->text(), "4");
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 2}));
    b()->cxView1CellClick();
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    EXPECT_EQ(formCtl<QLabel>(b(), "Label3")->text(), "");

    // D (200) takes 2, B (400) and C (100) move on by one; A stays.
    EXPECT_EQ(bySeq("tblshedule", "scqty"), (QStringList{"1:480", "2:200", "3:400", "4:100"}));
    EXPECT_EQ(bySeq("line_shjs", "aqty"), (QStringList{"2:40", "2:41", "3:20", "3:21"}));
    EXPECT_EQ(bySeq("tbl_schstatus", "sta2"), QStringList{"4:Active"});
    EXPECT_EQ(bySeq("tblmem1", "yy"), QStringList{"2:moved"});
    // The board holds the line only, on the moved QN, with the dates of the new order:
    // D follows A (10 sections), B follows D over the holiday, C keeps its lock.
    EXPECT_EQ(current(), "TQN1/2");
    EXPECT_FALSE(boardKeys().contains("TQN2/1"));
    checkDates({{1, 1, 0, 2, 10}, {2, 2, 10, 2, 20}, {3, 4, 0, 5, 5}, {4, 4, 0, 4, 5}});

    // Moving back down: 2 to 4.
    w->tbn11Click();
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"TQN1", 4}));
    b()->cxView1CellClick();
    EXPECT_EQ(bySeq("tblshedule", "scqty"), (QStringList{"1:480", "2:400", "3:100", "4:200"}));
    EXPECT_EQ(bySeq("line_shjs", "aqty"), (QStringList{"2:20", "2:21", "4:40", "4:41"}));
    EXPECT_EQ(current(), "TQN1/4");
}

TEST_F(BoardCommandsTest, KeyGuardAndDoubleClickHint)
{
    ASSERT_NE(openBoard(), nullptr);
    struct Case {
        const char* flag3;
        bool r36, typed;
    } cases[] = {
        {"2s", false, false}, {"x1", false, false}, {"X", false, false}, {"99s", false, false},
        {"w", false, true},   {"", false, true},    {"2s", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag3) + (c.r36 ? " r36" : ""));
        exec(QString("update tbluser set r36 = %1 where upper(usr) = 'ADMIN'").arg(c.r36 ? 1 : 0));
        setQn(2, QString("flag3 = '%1', dta1 = 'P1'").arg(c.flag3));
        typeIntoCurrentRow("dta1", "P9");
        formCtl<QPushButton>(b(), "BitBtn2")->click();   // "Save"
        EXPECT_EQ(text(2, "dta1"), c.typed ? "P9" : "P1");
    }
    // The hint of the cell that reads "Start Instruction".
    setQn(2, "cstyle = 'Start Instruction'");
    b()->cxView1->setCurrentIndex(b()->cxView1->model()->index(b()->tblshedule->currentRow(),
                                                                 b()->cxView1->column("cstyle").index()));
    MessageService::clear();
    b()->cxView1CellDblClick();
    EXPECT_EQ(MessageService::last().text, "Double Click me!");
    b()->cxView1->setCurrentIndex(b()->cxView1->model()->index(b()->tblshedule->currentRow(),
                                                                 b()->cxView1->column("scqty").index()));
    MessageService::clear();
    b()->cxView1CellDblClick();
    EXPECT_EQ(MessageService::count(), 0);
}

// "Confirm" and a dashboard tick with an edit still pending on the current
// row: the row is posted and saved before the flow-state procedure rewrites
// the QN's flag4 (which raises its row version), so the planner's edit is kept
// and nothing is refused.
TEST_F(BoardCommandsTest, ConfirmAndDashboardTickPostThePendingEditFirst)
{
    ASSERT_NE(openBoard(), nullptr);
    struct Case {
        const char* name;
        const char* typed;
        std::function<QWidget*(const BoardControls&)> control;
    };
    const Case cases[] = {
        {"Confirm", "P7", [](const BoardControls& u) -> QWidget* { return u.speedbutton1; }},
        {"dashboard tick", "P8", [](const BoardControls& u) -> QWidget* { return u.chk1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctl().chk1->setChecked(false);
        setQn(2, "flag3 = '1s', dta1 = 'P1'");
        // A flag4 the procedure rewrites, loaded by "All Sewing QNs", which runs no procedure.
        run("update tblshedule set flag4 = 'zz' where pline = 'TQN1' and seq = 2");
        press(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        onQn("TQN1", 2);
        ASSERT_EQ(b()->tblshedule->FieldByName("flag4")->AsString(), "zz");
        const int version = qn("TQN1", 2).value("upd_no").toInt();
        ASSERT_EQ(b()->tblshedule->FieldByName("upd_no")->AsInteger(), version);
        typeIntoCurrentRow("dta1", c.typed);
        ASSERT_EQ(b()->tblshedule->State(), DataSetState::Edit);
        MessageService::clear();
        QTest::mouseClick(c.control(ctl()), Qt::LeftButton);
        flush();
        const QVariantMap row = qn("TQN1", 2);
        EXPECT_EQ(row.value("dta1").toString(), c.typed);
        EXPECT_NE(row.value("flag4").toString(), "zz");             // the procedure ran after the save
        EXPECT_GE(row.value("upd_no").toInt(), version + 2);        // the edit's save and the procedure's
        EXPECT_FALSE(MessageService::texts().join("\n").contains("changed by another user"));
        EXPECT_EQ(b()->tblshedule->State(), DataSetState::Browse);
    }
}

TEST_F(BoardCommandsTest, DeletingAQnNotStartedDeletesEveryRowKeyedByIt)
{
    // Every table with a QN key (pline, seq) and no run stamp is listed, or the test names it.
    ClientDataSet q;
    q.OpenWith("select trim(r.rdb$relation_name) from rdb$relations r "
               "where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null "
               "and exists (select 1 from rdb$relation_fields f where f.rdb$relation_name = r.rdb$relation_name "
               "and trim(f.rdb$field_name) = 'PLINE') "
               "and exists (select 1 from rdb$relation_fields f where f.rdb$relation_name = r.rdb$relation_name "
               "and trim(f.rdb$field_name) = 'SEQ') "
               "and not exists (select 1 from rdb$relation_fields f where f.rdb$relation_name = r.rdb$relation_name "
               "and trim(f.rdb$field_name) = 'TM') "
               "and trim(r.rdb$relation_name) <> 'TBLSHEDULE' "
               "and trim(r.rdb$relation_name) not in (select tbl from sp_qn_key_tables) order by 1");
    // Tables whose seq numbers rows of their own (workers, pools, learning curves, factory loading,
    // a balancing option's line worksheet), not QNs; a booking row's seq is its notice and its pline the
    // lines as text.
    const QStringList notQnKeyed = {"TBLMWFOP", "TBLSWFID", "TBLSWFID_LOAN", "TBLSWFOP", "TBL_LINELEARN",
                                    "TBL_KESTO_IBTAMA", "TBL_CAP_FTY", "TBL_CAP_FTYELEMENTS_WK_DTL"};
    // Print snapshots: copies of QN rows as a run found them (stamped by dt, or one run per connection).
    const QStringList snapshots = {"TEMPSHEDULE", "TEMPSHEDULE1", "TEMPSHEDULE_SQN", "TMP_T2BD_QN", "TMP_T2BD_RND"};
    // The ledger's change records, which the QN row's own trigger clears when the QN moves or goes.
    const QStringList changeRecords = {"TBL_LEDGER_QNBUILT", "TBL_LEDGER_QNCHG"};
    QStringList missed;
    for (q.First(); !q.Eof(); q.Next())
        if (!notQnKeyed.contains(q.Fields(0)->AsString()) && !snapshots.contains(q.Fields(0)->AsString()) &&
            !changeRecords.contains(q.Fields(0)->AsString()))
            missed << q.Fields(0)->AsString();
    EXPECT_EQ(missed, QStringList()) << "tables keyed by a QN that moving and deleting a QN leave behind";

    ASSERT_NE(openBoard(), nullptr);
    for (int seq : {2, 4}) {
        run("insert into line_shjs (pline, seq, dseq, flag) values ('TQN1', :x1, 1, '0')", {seq});
        run("insert into tbl_schstatus (pline, seq) values ('TQN1', :x1)", {seq});
        run("insert into tblmem1 (pline, seq) values ('TQN1', :x1)", {seq});
        run("insert into tblshedule_stime (pline, seq) values ('TQN1', :x1)", {seq});
    }
    run("update tblshedule set flag3 = '2s' where pline = 'TQN1' and seq = 4");
    run("update tblshedule set flag4 = 'A' where pline = 'TQN1' and seq = 2");
    // "Created QN not yet start & need revise" on QN 2 (not started) deletes it and its rows.
    loadBoth("TQN1", 2);
    b()->activateWindow();
    MessageService::pushAnswer(mrOk);
    w->tbn9Click();
    EXPECT_EQ(MessageService::last().text, "Already deleted the QN!");
    for (const char* t : {"tblshedule", "line_shjs", "tbl_schstatus", "tblmem1", "tblshedule_stime"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(scalar(QString("select count(*) from %1 where pline = 'TQN1' and seq = 2").arg(t)).toInt(), 0);
        if (QString(t) != "tblshedule") {
            EXPECT_EQ(scalar(QString("select count(*) from %1 where pline = 'TQN1' and seq = 4").arg(t)).toInt(), 1);
        }
    }
    EXPECT_FALSE(boardKeys().contains("TQN1/2"));
    // The server keeps a started QN even when asked directly.
    run("execute procedure sp_dltqn('TQN1', 4)");
    EXPECT_EQ(scalar("select count(*) from line_shjs where pline = 'TQN1' and seq = 4").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from tblshedule where pline = 'TQN1' and seq = 4").toInt(), 1);
}

}  // namespace board_commands_tests
