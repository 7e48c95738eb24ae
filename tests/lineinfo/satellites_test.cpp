// The Line Profile's satellite dialogs: status log, change line, mapping, GSD workforce window.
#include "tests/lineinfo/lineinfo_fixture.h"

#include "platform/ui/datagrid.h"

#include <QCheckBox>
#include <QSet>
#include <QSqlQuery>
#include <QPushButton>

// These tests open the Line Profile through the fixture, move its tblline to a line, open a side
// dialog with a button or menu action, and check the outcome with SQL through db(). The dialogs
// are reached through global pointers such as frmlineactive, which are asserted before use. Most
// of the dialogs take their line from the row current in the form's tblline, so Locate has to come
// before the trigger or click. MessageService records what the user would be told and supplies
// queued answers to questions.
TEST_F(LineInfoTest, StatusStepMakesTheLogRowAndSaveWritesIt)
{
    Tfrmlineinfo* f = openForm();
    ASSERT_TRUE(f->tblline->Locate("pline", "T002U"));
    // The zero count matters: it shows that the row found after the trigger was made by the status
    // step and was not there before.
    ASSERT_EQ(db("select count(*) from tblline_log where pline='T002U'").toInt(), 0);
    f->ChangeLineStatus1->trigger();
    ASSERT_TRUE(frmlineactive);
    // The row exists before any save button is pressed. Opening the dialog inserts it with lactive
    // 1, and BitBtn1 later fills in its dates and hours.
    EXPECT_EQ(db("select lactive from tblline_log where pline='T002U'").toInt(), 1);
    Tfrmlineactive* d = frmlineactive;
    EXPECT_EQ(ctl<QLabel>(d, "DBText1")->text(), "T002U");
    EXPECT_TRUE(ctl<QCheckBox>(d, "CheckBox1")->isChecked());
    // The new row holds no dates, so the four date boxes must come up empty, while the four number
    // boxes show 0.0.
    for (const char* e : {"DateEdit1", "DateEdit2", "DateEdit3", "DateEdit4"})
        EXPECT_TRUE(ctl<DateEdit>(d, e)->isEmpty()) << e;
    for (const char* e : {"Edit1", "Edit2", "Edit3", "Edit4"})
        EXPECT_EQ(ctl<QLineEdit>(d, e)->text(), "0.0") << e;

    // only the projected start: nothing is written
    ctl<DateEdit>(d, "DateEdit1")->setDate2(QDate(2026, 3, 2));
    ctl<QLineEdit>(d, "Edit1")->setText("12");
    click(d, "BitBtn1");
    // The log row was made by the trigger, so a null pst here means that the save was held back,
    // not that the row is missing.
    EXPECT_TRUE(db("select pst from tblline_log where pline='T002U'").isNull());

    // both projected dates, actual ones empty
    ctl<DateEdit>(d, "DateEdit2")->setDate2(QDate(2026, 5, 29));
    ctl<QLineEdit>(d, "Edit2")->setText("24.5");
    // A blank number box passes the save. It differs from text that is no number, which the last
    // step of this test expects to be refused.
    ctl<QLineEdit>(d, "Edit3")->setText("");
    click(d, "BitBtn1");
    // Nothing in this test clears the messages, so the zero count covers the earlier incomplete
    // save as well: that one was held back without a word.
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();
    EXPECT_EQ(db("select pst from tblline_log where pline='T002U'").toDate(), QDate(2026, 3, 2));
    EXPECT_EQ(db("select pen from tblline_log where pline='T002U'").toDate(), QDate(2026, 5, 29));
    // DateEdit1 and Edit1 land in pst and pst1, DateEdit2 and Edit2 in pen and pen1. The typed 12
    // and 24.5 must therefore come back from two different columns.
    EXPECT_EQ(db("select pst1 from tblline_log where pline='T002U'").toDouble(), 12);
    EXPECT_EQ(db("select pen1 from tblline_log where pline='T002U'").toDouble(), 24.5);
    // Empty actual dates must stay null in the table and not turn into some default date.
    EXPECT_TRUE(db("select ast from tblline_log where pline='T002U'").isNull());
    EXPECT_TRUE(db("select aen from tblline_log where pline='T002U'").isNull());
    EXPECT_EQ(db("select ast1+aen1 from tblline_log where pline='T002U'").toDouble(), 0);

    // a second step on a line with a log row leaves it alone
    f->ChangeLineStatus1->trigger();
    // The step inserts a log row when the line has none. Triggered again it must find the existing
    // row, so the count stays at 1 and the saved 24.5 is still shown.
    EXPECT_EQ(db("select count(*) from tblline_log where pline='T002U'").toInt(), 1);
    EXPECT_EQ(ctl<QLineEdit>(d, "Edit2")->text(), "24.5");

    // the dialog follows the Line Profile's current line
    ASSERT_TRUE(f->tblline->Locate("pline", "T001U"));
    // The dialog stays open while the form's table moves, and the pointer d is the same as before.
    // Both the label and the target of the next save must change with the row.
    EXPECT_EQ(ctl<QLabel>(d, "DBText1")->text(), "T001U");
    ctl<DateEdit>(d, "DateEdit1")->setDate2(QDate(2026, 1, 5));
    ctl<DateEdit>(d, "DateEdit2")->setDate2(QDate(2026, 1, 30));
    click(d, "BitBtn1");
    EXPECT_EQ(db("select pst from tblline_log where pline='T001U'").toDate(), QDate(2026, 1, 5));

    // a number box that holds no number is refused
    ctl<QLineEdit>(d, "Edit4")->setText("abc");
    click(d, "BitBtn1");
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
}

TEST_F(LineInfoTest, ChangeLineRenamesEverywhere)
{
    // This makes sure T003U has at least one schedule row to move. The seq is one above the line's
    // highest, or 1 when it has none, so it cannot meet an existing number of that line.
    exec("insert into tblshedule(pline,seq,sopno,ordline,acol,yzh) values('T003U',"
         "(select coalesce(max(seq),0)+1 from tblshedule where pline='T003U'),'SO1',1,'01',0)");
    // Counted after the insert, so qns includes the new row. The same number must turn up under
    // T004U after the rename.
    const int qns = db("select count(*) from tblshedule where pline='T003U'").toInt();
    Tfrmlineinfo* f = openForm();
    ASSERT_TRUE(f->tblline->Locate("pline", "T003U"));
    // the hidden pop-up item is reached by its short cut
    QApplication::setActiveWindow(f->window());
    // Qt delivers a shortcut only to the active window, so the window is activated and focused
    // before the key press. Without this the action might not fire and frmchangeline would stay
    // null.
    f->setFocus();
    QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    settle();
    EXPECT_EQ(f->ChangeLine1->shortcut(), QKeySequence("Ctrl+Alt+C"));
    ASSERT_TRUE(frmchangeline);
    Tfrmchangeline* d = frmchangeline;
    // The old code is filled in from the current line and locked against typing, so a user can
    // rename only the line he stands on.
    EXPECT_EQ(ctl<QLineEdit>(d, "Edit1")->text(), "T003U");
    EXPECT_TRUE(ctl<QLineEdit>(d, "Edit1")->isReadOnly());

    // the same code: the procedure runs and says OK
    ctl<QLineEdit>(d, "Edit2")->setText("T003U");
    click(d, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "OK!");

    ctl<QLineEdit>(d, "Edit2")->setText("T004U");
    click(d, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "OK!");
    // The old code still stands in Edit1, so this run renames T003U to T004U. The checks look at
    // both sides: rows must appear under the new code and be gone from the old one.
    EXPECT_EQ(db("select count(*) from tblline where pline='T004U'").toInt(), 1);
    EXPECT_EQ(db("select count(*) from tblline where pline='T003U'").toInt(), 0);
    EXPECT_EQ(db("select count(*) from tblshedule where pline='T004U'").toInt(), qns);
    EXPECT_EQ(db("select count(*) from tblshedule where pline='T003U'").toInt(), 0);
    EXPECT_EQ(db("select count(*) from tblline_log where pline='T004U'").toInt(), 1);
    // Here the renamed line is the target of another line's mapping. The rename must reach m_pline
    // and not just the pline column.
    EXPECT_EQ(db("select count(*) from tblline_mapping where m_pline='T004U'").toInt(), 1);
    // A floor is enough for the calendar rows of the line; the zero for T003U on the next line
    // shows that none stayed behind.
    EXPECT_GT(db("select count(*) from week52 where line='T004U'").toInt(), 300);
    EXPECT_EQ(db("select count(*) from week52 where line='T003U'").toInt(), 0);

    // a code already in use is refused and nothing moves
    const int days = db("select count(*) from week52 where line='T001U'").toInt();
    // setText works on a read-only QLineEdit, so the test can set an old code that differs from
    // the form's current line.
    ctl<QLineEdit>(d, "Edit1")->setText("T001U");
    ctl<QLineEdit>(d, "Edit2")->setText("T002U");
    // Two "OK!" texts are already recorded. They have to go first, or the check that no "OK!"
    // follows the refusal would fail on the old ones.
    MessageService::clear();
    click(d, "BitBtn1");
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    EXPECT_EQ(MessageService::last().text, "Line T002U already exists.");
    EXPECT_FALSE(MessageService::texts().contains("OK!"));
    // An unchanged count for T001U shows that the refused rename did not move its calendar rows
    // part of the way before it stopped.
    EXPECT_EQ(db("select count(*) from week52 where line='T001U'").toInt(), days);
    // The wait cursor must be released on the refused path too; a depth above 0 would leave the
    // user with a busy pointer.
    EXPECT_EQ(WaitCursor::depth(), 0);
}

// Change Line renames the line in every column the schema lists as holding a
// line code, and never a pool id that happens to read the same.
TEST_F(LineInfoTest, ChangeLineRenamesEveryListedColumn)
{
    struct Case {
        // Table and column are in upper case because they are joined and compared as text with the
        // names in sp_line_code_columns. SQL itself would accept either case.
        const char* table;
        const char* column;
        const char* insert;   // a row holding the line code X01 in the column
    };
    // Each row puts X01 in the column under test and T001U in any other line column it fills. That
    // leaves exactly one X01 per listed column, which is what the count of 1 after the rename
    // relies on.
    const Case cases[] = {
        {"TBLLINE", "PLINE", "insert into tblline(pline,tplant,tshop,lactive) values('X01','SL','SL9',1)"},
        {"TBLLINE_LOG", "PLINE", "insert into tblline_log(pline,lactive) values('X01',1)"},
        {"TBLLINE_MAPPING", "PLINE", "insert into tblline_mapping(tplant,pline,m_pline) values('SL','X01','T001U')"},
        {"TBLLINE_MAPPING", "M_PLINE", "insert into tblline_mapping(tplant,pline,m_pline) values('SL','T001U','X01')"},
        {"WEEK52", "LINE", "insert into week52(line,date1) values('X01','2030-01-07')"},
        {"TBLSHEDULE", "PLINE", "insert into tblshedule(pline,seq,sopno,ordline,acol) values('X01',1,'SO9',1,'01')"},
        {"TBLSHEDULE", "PZB", "insert into tblshedule(pline,seq,sopno,ordline,acol,pzb) values('T001U',9901,'SO9',1,'01','X01')"},
        {"TBLSHEDULE", "FZB", "insert into tblshedule(pline,seq,sopno,ordline,acol,fzb) values('T001U',9902,'SO9',1,'01','X01')"},
        {"TBLSHEDULE", "EZB", "insert into tblshedule(pline,seq,sopno,ordline,acol,ezb) values('T001U',9903,'SO9',1,'01','X01')"},
        {"LINE_SHJS", "PLINE", "insert into line_shjs(pline,seq,dseq) values('X01',1,1)"},
        {"TBL_LINELEARN", "PLINE", "insert into tbl_linelearn(seq,pline,cust,ptyp) values(9901,'X01','C1','B')"},
        {"TBLSWFID", "PLINE", "insert into tblswfid(seq,pline,swfid) values(9901,'X01','W9901')"},
        {"TBLSWFID", "CLINE", "insert into tblswfid(seq,pline,cline,swfid) values(9902,'T001U','X01','W9902')"},
        {"TBLSWFOP", "PLINE", "insert into tblswfop(seq,swfseq,pline,swfid) values(9901,9901,'X01','W9901')"},
        {"TBLSWF_LOG1", "TOLINE", "insert into tblswf_log1(seq,swfid,toline) values(9901,'W9901','X01')"},
        {"TBLSWFID_LOAN", "PLINE", "insert into tblswfid_loan(seq,swfid,pline,toline) values(9901,'W9901','X01','T001U')"},
        {"TBLSWFID_LOAN", "TOLINE", "insert into tblswfid_loan(seq,swfid,pline,toline) values(9902,'W9902','T001U','X01')"},
        {"TBLSWFID_LOAN", "OPLINE", "insert into tblswfid_loan(seq,swfid,opline,cpline) values(9903,'W9903','X01','T001U')"},
        {"TBLSWFID_LOAN", "CPLINE", "insert into tblswfid_loan(seq,swfid,opline,cpline) values(9904,'W9904','T001U','X01')"},
        {"TBLLINE_TMP", "PLINE", "insert into tblline_tmp(tm,pline) values('2030-01-01 10:00:00','X01')"},
        {"TBL_SIMLINE", "PLINE", "insert into tbl_simline(tm,pline,yr1,wk1) values('2030-01-01 10:00:00','X01',2030,1)"},
        {"TBL_SIMLINE1", "PLINE", "insert into tbl_simline1(tm,pline) values('2030-01-01 10:00:00','X01')"},
    };
    // The list the procedure works through and this table name the same columns.
    QSet<QString> listed;
    {
        // The inner block ends the life of this query before the rename runs. trim strips padding
        // that would make equal names compare as different.
        QSqlQuery q(sched());
        ASSERT_TRUE(q.exec("select trim(tbl), trim(col) from sp_line_code_columns"));
        while (q.next())
            listed << q.value(0).toString() + "." + q.value(1).toString();
    }
    QSet<QString> tested;
    for (const Case& c : cases)
        tested << QString("%1.%2").arg(c.table, c.column);
    // Set equality works both ways: a column added to the procedure's list without a case here
    // fails, and so does a case whose column is no longer listed.
    EXPECT_EQ(listed, tested);
    for (const Case& c : cases)
        exec(c.insert);
    // pool ids that read like the line code
    exec("insert into tblmwf(pline,tplant) values('X01','SL')");
    exec("insert into tblmwfid(pline,mwfid) values('X01','M9901')");
    exec("insert into tblmwfop(seq,pline,mwfid) values(9901,'X01','M9901')");
    // tblswfid is renamed in pline and cline but not in idpool, so what is left alone is decided
    // by column and not by table.
    exec("insert into tblswfid(seq,pline,idpool,swfid) values(9903,'T001U','X01','W9903')");

    Tfrmlineinfo* f = openForm();
    f->ChangeLine1->trigger();
    settle();
    ASSERT_TRUE(frmchangeline);
    // Both boxes are overwritten, so the form's current line plays no part here and no Locate is
    // needed.
    ctl<QLineEdit>(frmchangeline, "Edit1")->setText("X01");
    ctl<QLineEdit>(frmchangeline, "Edit2")->setText("X02");
    click(frmchangeline, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "OK!");

    for (const Case& c : cases) {
        const QString where = QString("select count(*) from %1 where %2=").arg(c.table, c.column);
        EXPECT_EQ(db(where + "'X01'").toInt(), 0) << c.table << "." << c.column;
        // The count must be exactly 1. For example, the two TBLLINE_MAPPING rows hold X01 in
        // different columns, so each column finds its own row and not the other.
        EXPECT_EQ(db(where + "'X02'").toInt(), 1) << c.table << "." << c.column;
    }
    EXPECT_EQ(db("select count(*) from tblmwf where pline='X01'").toInt(), 1);
    EXPECT_EQ(db("select count(*) from tblmwfid where pline='X01'").toInt(), 1);
    EXPECT_EQ(db("select count(*) from tblmwfop where pline='X01'").toInt(), 1);
    EXPECT_EQ(db("select count(*) from tblswfid where idpool='X01'").toInt(), 1);
}

TEST_F(LineInfoTest, MappingDialogAddsAndDeletes)
{
    Tfrmlineinfo* f = openForm();
    ASSERT_TRUE(f->tblline->Locate("pline", "T056F"));
    click(f, "SpeedButton16");
    ASSERT_TRUE(frmline_mapping);
    Tfrmline_mapping* d = frmline_mapping;
    EXPECT_EQ(ctl<QLabel>(d, "DBText1")->text(), "SL");
    EXPECT_EQ(ctl<QLabel>(d, "DBText2")->text(), "T056F");
    EXPECT_EQ(d->Query1->RecordCount(), 3);

    // BitBtn1 starts a new row, BitBtn3 saves it and BitBtn2 deletes the current one. The state is
    // asserted because setting a field needs the query in insert or edit mode.
    click(d, "BitBtn1");
    ASSERT_EQ(d->Query1->State(), DataSetState::Insert);
    d->Query1->FieldByName("m_pline")->setText("a12");
    click(d, "BitBtn3");
    // Only m_pline was typed. The code is stored in upper case, "a12" as A12, and pline and tplant
    // are filled in from the current line.
    EXPECT_EQ(db("select count(*) from tblline_mapping where pline='T056F' and m_pline='A12' and tplant='SL'").toInt(), 1);

    // changing a row adds a mapping and keeps the old one
    ASSERT_TRUE(d->Query1->Locate("m_pline", "A12"));
    d->Query1->Edit();
    d->Query1->FieldByName("m_pline")->setText("a13");
    d->Query1->Post();
    // Posting an edit of A12 to a13 adds a row instead of replacing one, so both codes are
    // counted.
    EXPECT_EQ(db("select count(*) from tblline_mapping where pline='T056F' and m_pline in ('A12','A13')").toInt(), 2);

    // delete asks first
    ASSERT_TRUE(d->Query1->Locate("m_pline", "A13"));
    // The answer is queued before the click because the question is asked, and answered, while the
    // click is still running.
    MessageService::pushAnswer(mrNo);
    click(d, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "Delete this record?");
    EXPECT_EQ(db("select count(*) from tblline_mapping where m_pline='A13'").toInt(), 1);
    MessageService::pushAnswer(mrYes);
    click(d, "BitBtn2");
    EXPECT_EQ(db("select count(*) from tblline_mapping where m_pline='A13'").toInt(), 0);

    // a mapping that exists already is refused by the key
    click(d, "BitBtn1");
    d->Query1->FieldByName("m_pline")->setText("T001U");
    click(d, "BitBtn3");
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    // T056F already maps to T001U, so the count of 1 is the old row; the refused insert must not
    // add a second.
    EXPECT_EQ(db("select count(*) from tblline_mapping where pline='T056F' and m_pline='T001U'").toInt(), 1);

    // the header follows the Line Profile, the list stays; a new row takes the line now current
    ASSERT_TRUE(f->tblline->Locate("pline", "T002U"));
    EXPECT_EQ(ctl<QLabel>(d, "DBText2")->text(), "T002U");
    EXPECT_TRUE(d->Query1->Locate("m_pline", "T003U"));   // still the list of T056F
    click(d, "BitBtn1");
    d->Query1->FieldByName("m_pline")->setText("x1");
    click(d, "BitBtn3");
    // The grid still lists T056F, yet the new row belongs to T002U: the line is read from the form
    // when the row is made, not from the list on display.
    EXPECT_EQ(db("select count(*) from tblline_mapping where pline='T002U' and m_pline='X1'").toInt(), 1);

    // a line without mappings: delete on the empty grid asks nothing
    ASSERT_TRUE(f->tblline->Locate("pline", "T001U"));
    click(f, "SpeedButton16");
    // Pressing the button again reloads the list for the line now current, in the dialog that is
    // already open.
    EXPECT_EQ(d->Query1->RecordCount(), 0);
    // Earlier steps left messages behind, so the count is compared with its value just before the
    // click and not with 0.
    const int n = MessageService::count();
    click(d, "BitBtn2");
    EXPECT_EQ(MessageService::count(), n);
}

TEST_F(LineInfoTest, StandAloneGsdWorkforceWindow)
{
    Tfrmlineinfo* f = openForm();
    f->BitBtn1Click();
    ASSERT_TRUE(frmline_wf);
    Tfrmline_wf* w = frmline_wf;
    settle();
    ASSERT_TRUE(w->tblline_wf->Active());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("直接性生產工人數 (與GSD相關)"));
    // Equal neighbouring factories are one cell; a new factory starts a new one.
    auto* grid = w->findChild<DataGrid*>("cxGrid1");
    ASSERT_NE(grid, nullptr);
    int merged = 0;
    // Starts at row 1 because row 0 has no row above it to merge with. Each row is checked both
    // ways: merged when the texts are equal, separate when they differ.
    for (int r = 1; r < w->tblline_wf->RecordCount(); ++r) {
        const bool same = grid->cellText(r, 0) == grid->cellText(r - 1, 0);
        EXPECT_EQ(grid->mergedWithPrevious(r, 0), same) << r;
        merged += same;
    }
    // Guards the loop above: with no two equal neighbours in the data it would pass without ever
    // having seen a merged cell.
    EXPECT_GT(merged, 0);
    ASSERT_TRUE(w->tblline_wf->Locate("seq", 2));
    w->tblline_wf->Edit();
    w->tblline_wf->FieldByName("e01")->setAsFloat(w->tblline_wf->FieldByName("e01")->AsFloat() + 10);
    // The total is read from the unsaved row and later compared with the stored one. The test asks
    // that table and screen agree and does not fix a formula for the sum.
    const double ttl = w->tblline_wf->FieldByName("ttl")->AsFloat();
    // The edit is still pending here, as the test never calls Post. The button has to post the row
    // itself before it writes.
    click(w, "SpeedButton1");
    EXPECT_EQ(db("select ttl from tbl_line_wf where seq=2").toDouble(), ttl);
    EXPECT_EQ(db("select ettl from tbl_line_wf where seq=2").toDouble(), w->tblline_wf->FieldByName("ettl")->AsFloat());
}

TEST_F(LineInfoTest, ToolButtonsOpenTheNeighbourFormsOnTheCurrentLine)
{
    Tfrmlineinfo* f = openForm();
    ASSERT_TRUE(f->tblline->Locate("pline", "T102K"));

    click(f, "SpeedButton3");
    // The neighbour forms are looked up by class name, which keeps their headers out of this test.
    // ASSERT stops the test before a null pointer is used.
    TForm* learn = FormRegistry::current("Tfrmlearn");
    ASSERT_NE(learn, nullptr);
    EXPECT_EQ(ctl<QLineEdit>(learn, "Edit1")->text(), "T102K");

    click(f, "SpeedButton7");
    TForm* fty = FormRegistry::current("Tfrmfprofile");
    ASSERT_NE(fty, nullptr);
    auto* q = fty->findChild<ClientDataSet*>("Query1");
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(q->Active());
    // The form opens on the factory of T102K, which is KB, and the next one on its workshop, KB1A.
    // Both are taken from the current row and not typed anywhere.
    EXPECT_EQ(q->FieldByName("tplant")->AsString(), "KB");

    click(f, "SpeedButton10");
    TForm* ws = FormRegistry::current("Tfrmwprofile");
    ASSERT_NE(ws, nullptr);
    q = ws->findChild<ClientDataSet*>("Query1");
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(q->Active());
    EXPECT_EQ(q->FieldByName("tshop")->AsString(), "KB1A");

    for (TForm* w : {learn, fty, ws})
        if (w)
            w->Close();
    settle();
}

// Other forms open the Line Profile on a filter through its typed opener:
// the filter is typed into its boxes and applied, as "OK" does.
TEST_F(LineInfoTest, TypedOpenerFiltersByPlantWorkshopAndLine)
{
    // One filter box is set per case. A null expectation means that the column is not checked; the
    // remaining one must hold in every row listed.
    struct Case {
        LineFilter filter;
        const char* expectPlant;
        const char* expectShop;
        const char* expectLine;
    };
    const Case cases[] = {
        {{"KB", "", ""}, "KB", nullptr, nullptr},
        {{"", "KB1A", ""}, nullptr, "KB1A", nullptr},
        {{"", "", "T102K"}, nullptr, nullptr, "T102K"},
    };
    for (const Case& c : cases) {
        TForm* opened = OpenLineProfile(c.filter);
        // The opener hands back the one Line Profile held in frmlineinfo, so the later cases
        // refilter a form that is already open.
        ASSERT_EQ(opened, frmlineinfo.get());
        Tfrmlineinfo* f = frmlineinfo;
        EXPECT_EQ(f->filter().plant, c.filter.plant);
        EXPECT_EQ(f->filter().workshop, c.filter.workshop);
        EXPECT_EQ(f->filter().line, c.filter.line);
        ASSERT_TRUE(f->tblline->Active());
        // An empty result would let the loop below pass without checking a single row.
        ASSERT_FALSE(f->tblline->IsEmpty()) << c.filter.plant.toStdString() << c.filter.workshop.toStdString();
        for (f->tblline->First(); !f->tblline->Eof(); f->tblline->Next()) {
            if (c.expectPlant) { EXPECT_EQ(f->tblline->FieldByName("tplant")->AsString(), c.expectPlant); }
            if (c.expectShop) { EXPECT_EQ(f->tblline->FieldByName("tshop")->AsString(), c.expectShop); }
            if (c.expectLine) { EXPECT_EQ(f->tblline->FieldByName("pline")->AsString(), c.expectLine); }
        }
        EXPECT_EQ(LineProfileLines(), f->tblline);
    }
    frmlineinfo->Close();
    settle();
    // Other code reads the lines through LineProfileLines(), so after the close it must give null
    // and not a pointer to the table of a closed form.
    EXPECT_EQ(LineProfileLines(), nullptr);
}
