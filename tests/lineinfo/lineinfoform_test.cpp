// The Line Profile driven through its controls against a real database.
#include "tests/lineinfo/lineinfo_fixture.h"

#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Counts the rows the form has loaded under its present filter, not the rows of the table; tests
// compare it with a count read through db() or a fixed number.
int liRows(Tfrmlineinfo* f) { return f->tblline->RecordCount(); }

} // namespace

// The opening list is compared with a live count, while the filter cases use fixed numbers. Adding
// a line to the test data, or changing its active flag, means adjusting those numbers.
TEST_F(LineInfoTest, OpensOnTheActiveLinesAndFilters)
{
    Tfrmlineinfo* f = openForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(liRows(f), db("select count(*) from tblline where lactive=1").toInt());
    // T199X is in the table but inactive, so it must be missing here; the end of the test finds it
    // with RadioButton3.
    EXPECT_FALSE(f->tblline->Locate("pline", "T199X"));
    EXPECT_EQ(ctl<QTabWidget>(f, "PageControl1")->currentIndex(), 0);
    // the shift codes fill the pick list of the grid and the detail box
    EXPECT_EQ(ctl<DataGrid>(f, "DBGridEh1")->column("sftc").pickList().size(),
              db("select count(distinct sftc) from tbl_shift").toInt());
    EXPECT_GE(ctl<QComboBox>(f, "DBComboBox1")->findText("K1"), 0);

    // The numbers fit together: 23 lines in all less 11 inactive leaves 12 active, and plant KB
    // has 4 active lines out of 6.
    struct Case {
        const char* radio;
        const char* plant;
        const char* shop;
        const char* line;
        int rows;
    } const cases[] = {
        {"RadioButton2", "", "", "", 11},                // inactive only (the closed line, the pool line, the two
                                                         // lines of the machine-preparation demo, the plan and WIP
                                                         // demo's line, the GG, RX and four SC lines)
        {"RadioButton3", "", "", "", 23},                // every line
        {"RadioButton1", "KB", "", "", 4},
        {"RadioButton3", "KB", "", "", 6},
        {"RadioButton1", "SL", "3A", "", 4},
        {"RadioButton1", "SL", "3A", "T002U", 1},
        {"RadioButton1", "S", "", "", 0},                // compared exactly
        {"RadioButton3", "SL' OR 'A'='A", "", "", 0},    // a quote stays text
    };
    // Each pass sets the radio button and all three boxes, so no filter value is carried over from
    // the case before.
    for (const auto& c : cases) {
        ctl<QRadioButton>(f, c.radio)->setChecked(true);
        ctl<QLineEdit>(f, "Edit1")->setText(c.plant);
        ctl<QLineEdit>(f, "Edit2")->setText(c.shop);
        ctl<QLineEdit>(f, "Edit3")->setText(c.line);
        click(f, "SpeedButton6");
        EXPECT_EQ(liRows(f), c.rows) << c.radio << " " << c.plant << " " << c.shop << " " << c.line;
    }
    // Enter in a filter box runs the filter too
    ctl<QRadioButton>(f, "RadioButton3")->setChecked(true);
    ctl<QLineEdit>(f, "Edit1")->setText("");
    ctl<QLineEdit>(f, "Edit2")->setText("");
    ctl<QLineEdit>(f, "Edit3")->setText("T199X");
    // The last case left an empty list, so the single row expected next can only come from a
    // filter run after it.
    QTest::keyClick(ctl<QLineEdit>(f, "Edit3"), Qt::Key_Return);
    EXPECT_EQ(liRows(f), 1);
    // The count covers the whole test, so the plant text with quotes must not have raised a
    // message either.
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();
}

// Follows a new line from its start values through the insert and then an update of the same row.
// The values are read from the table as well, because the statement fills in defaults of its own.
TEST_F(LineInfoTest, NewLineStartValuesAndFirstSave)
{
    const int lines = db("select count(*) from tblline").toInt();
    Tfrmlineinfo* f = openForm();
    click(f, "SpeedButton4");
    ASSERT_EQ(f->tblline->State(), DataSetState::Insert);
    // wf1/wf2 ran the workforce rule before workero got its start value
    EXPECT_EQ(field("workert")->AsInteger(), 25);
    EXPECT_EQ(field("workero")->AsInteger(), 25);
    // gy is workero less workert. With workero still empty the rule gave 0 - 25 = -25, and the
    // later start value of 25 in workero does not run it again.
    EXPECT_EQ(field("gy")->AsFloat(), -25);
    EXPECT_EQ(field("ysjhl")->AsFloat(), 100);
    EXPECT_EQ(field("fyl")->AsFloat(), 1);

    type("pline", "T900A");
    type("line_seq", "99");
    save();
    EXPECT_EQ(f->tblline->State(), DataSetState::Browse);
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();

    const QString w = " from tblline where pline='T900A'";
    // Empty texts are not stored alike: some columns take one space and others an empty string.
    // sbsj gets a space from this insert, while the update text writes an empty string for it when
    // the row has no value.
    EXPECT_EQ(db("select tplant" + w).toString(), " ");
    EXPECT_EQ(db("select thead" + w).toString(), " ");
    EXPECT_EQ(db("select sbsj" + w).toString(), " ");
    EXPECT_EQ(db("select sftc" + w).toString(), "");
    EXPECT_EQ(db("select shpmgr" + w).toString(), "");
    EXPECT_EQ(db("select rfidp" + w).toString(), "0");
    EXPECT_EQ(db("select workert" + w).toInt(), 25);
    EXPECT_EQ(db("select workero" + w).toInt(), 25);
    EXPECT_EQ(db("select gy" + w).toDouble(), -25);
    EXPECT_EQ(db("select wf1" + w).toInt(), 20);
    EXPECT_EQ(db("select wf2" + w).toInt(), 5);
    EXPECT_EQ(db("select lactive" + w).toInt(), 1);
    // Joining the columns checks six values in one query. In standard SQL a single null would make
    // the whole result null, so this also shows that none of them was left null.
    EXPECT_EQ(db("select learn1||','||learn2||','||learn3||','||learn4||','||learn5||','||learn10" + w).toString(), "44,88,88,110,0,0");
    EXPECT_EQ(db("select leff4" + w).toDouble(), 100);
    EXPECT_EQ(db("select laeff" + w).toDouble(), 80);
    EXPECT_EQ(db("select stb" + w).toDouble(), 100);
    EXPECT_EQ(db("select adpt" + w).toDouble(), 100);
    EXPECT_EQ(db("select fyl" + w).toDouble(), 1);
    EXPECT_TRUE(db("select ldate" + w).isNull());
    EXPECT_EQ(db("select line_seq" + w).toString(), "99") << "the first save stores the Line Seq typed";

    // the next save of the same row goes through the update, which stores line_seq
    type("line_seq", "77");
    save();
    EXPECT_EQ(db("select line_seq" + w).toString(), "77");
    // One row more after two saves shows that the second save updated the new row and did not
    // insert it again.
    EXPECT_EQ(db("select count(*) from tblline").toInt(), lines + 1);
}

// Types the inputs one by one, checks the derived fields before anything is saved, then checks
// that the same results reach the table.
TEST_F(LineInfoTest, DerivedValuesFollowTheInputsAndAreSaved)
{
    Tfrmlineinfo* f = openForm();
    ASSERT_TRUE(f->tblline->Locate("pline", "T002U"));
    // workert is wf1 + wf2 + wf5 = 20 + 5 + 2 = 27, workero is wf3 + wf4 + wf6 = 22 + 5 + 4 = 31,
    // and gy is 31 - 27 = 4.
    type("wf1", "20");
    type("wf2", "5");
    type("wf5", "2");
    type("wf3", "22");
    type("wf4", "5");
    type("wf6", "4");
    EXPECT_EQ(shown("workert"), "27");
    // These fields are filled by the rules, so their edit boxes must not accept typing that would
    // disagree with the inputs.
    for (const char* ro : {"workert", "workero", "gy", "wf11", "laeff", "shf"})
        EXPECT_TRUE(bound<DBEdit>(ro)->isReadOnly()) << ro;
    EXPECT_EQ(field("workero")->AsInteger(), 31);
    EXPECT_EQ(field("gy")->AsFloat(), 4);

    type("wf7", "1");
    type("wf10", "1");
    type("wf8", "1");
    // An emptied wf9 counts as 0. The result fits wf8 + wf9 - wf7 - wf10, that is 1 + 0 - 1 - 1 =
    // -1.
    type("wf9", "");
    EXPECT_EQ(field("wf11")->AsFloat(), -1);

    // The zeros are typed on purpose: an empty phase would take default hours and a default
    // percentage, while 0 hours gives it no weight. The products are 2640 + 7040 + 7920 + 11000 =
    // 28600 over 330 hours.
    const int learn[10] = {44, 88, 88, 110, 0, 0, 0, 0, 0, 0};
    const int leff[10] = {60, 80, 90, 100, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        type(QString("learn%1").arg(i + 1), QString::number(learn[i]));
        type(QString("leff%1").arg(i + 1), QString::number(leff[i]));
    }
    EXPECT_NEAR(field("laeff")->AsFloat(), 28600.0 / 330, 1e-9);
    // Only the display is rounded to two decimals; the field and the saved column keep the full
    // quotient.
    EXPECT_EQ(field("laeff")->DisplayText(), "86.67");

    // shift name from the shift table; an unknown code empties it
    auto* shift = bound<QComboBox>("sftc");
    shift->setCurrentIndex(shift->findText("N1"));
    EXPECT_EQ(field("shf")->AsString(), "Late shift");
    // The code is set on the field as well as in the box, so the check of the shift name does not
    // depend on when the combo box hands over its edit text.
    shift->setEditText("ZZ");
    f->tblline->FieldByName("sftc")->setAsString("ZZ");
    EXPECT_EQ(field("shf")->AsString(), "");
    // Puts a known code back, because the row is saved next and shf is expected in the table as
    // the name of this shift.
    f->tblline->FieldByName("sftc")->setAsString("N1");

    save();
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();
    const QString w = " from tblline where pline='T002U'";
    EXPECT_EQ(db("select workert" + w).toInt(), 27);
    EXPECT_EQ(db("select workero" + w).toInt(), 31);
    EXPECT_EQ(db("select gy" + w).toDouble(), 4);
    EXPECT_NEAR(db("select laeff" + w).toDouble(), 28600.0 / 330, 1e-9);
    EXPECT_EQ(db("select wf11" + w).toDouble(), -1);
    EXPECT_EQ(db("select shf" + w).toString(), "Late shift");
    EXPECT_EQ(db("select fyl" + w).toDouble(), 1);
}

// Whatever fyl a row held before, saving it stores 1, even when the user edited a different field.
TEST_F(LineInfoTest, FylIsWrittenBackAsOne)
{
    // This has to run before the form opens, so that the form loads the row with 3 in it.
    exec("update tblline set fyl=3 where pline='T003U'");
    Tfrmlineinfo* f = openForm();
    ASSERT_TRUE(f->tblline->Locate("pline", "T003U"));
    type("thead", "Tam");
    save();
    EXPECT_EQ(db("select fyl from tblline where pline='T003U'").toDouble(), 1);
    EXPECT_EQ(db("select thead from tblline where pline='T003U'").toString(), "Tam");
}

// The update uses pline only in its where clause and never sets it, so an existing line cannot be
// renamed. Saving under a new code adds T021X and leaves T021K in place.
TEST_F(LineInfoTest, ChangingTheCodeOfAnExistingRowSavesANewLine)
{
    Tfrmlineinfo* f = openForm();
    ASSERT_TRUE(f->tblline->Locate("pline", "T021K"));
    type("pline", "T021X");
    save();
    EXPECT_EQ(db("select count(*) from tblline where pline in ('T021K','T021X')").toInt(), 2);
}

TEST_F(LineInfoTest, DeleteAsksAndRefusesLinesWithQns)
{
    // Gives T011B a row in tblshedule, which is what blocks its deletion. The next seq is the
    // highest one plus 1, and coalesce makes that 1 when the line has no rows yet.
    exec("insert into tblshedule(pline,seq,sopno,ordline,acol,yzh) values('T011B',"
         "(select coalesce(max(seq),0)+1 from tblshedule where pline='T011B'),'SO1',1,'01',0)");
    Tfrmlineinfo* f = openForm();

    // Cancel: nothing happens
    ASSERT_TRUE(f->tblline->Locate("pline", "T012B"));
    // The answer must be queued before the click, because the question is asked and answered while
    // the click is being handled.
    MessageService::pushAnswer(mrCancel);
    click(f, "SpeedButton5");
    EXPECT_EQ(MessageService::last().text, "Delete this line?");
    EXPECT_EQ(MessageService::last().caption, "Confirmation");
    EXPECT_EQ(db("select count(*) from tblline where pline='T012B'").toInt(), 1);

    // a line with a QN stays, in the table and in the list
    ASSERT_TRUE(f->tblline->Locate("pline", "T011B"));
    // The user confirms here and is still refused, so the last message is the refusal and not the
    // question.
    MessageService::pushAnswer(mrOk);
    click(f, "SpeedButton5");
    EXPECT_EQ(MessageService::last().text, "Can not delete this line!");
    EXPECT_EQ(db("select count(*) from tblline where pline='T011B'").toInt(), 1);
    EXPECT_TRUE(f->tblline->Locate("pline", "T011B"));
    // the dataset's own delete is guarded the same way
    EXPECT_FALSE(guarded(f, [f] { f->tblline->Delete(); }));
    EXPECT_TRUE(f->tblline->Locate("pline", "T011B"));

    // a line without QNs goes, with its mappings to assembly lines; mappings
    // of other lines (also those serving it) stay
    exec("delete from tblshedule where pline='T012B'");
    // T012B is the pline of the first two mappings and the m_pline of the third. The delete
    // matches on pline alone, so the first two go and the third remains.
    exec("insert into tblline_mapping(tplant,pline,m_pline) values('KB','T012B','T011B')");
    exec("insert into tblline_mapping(tplant,pline,m_pline) values('KB','T012B','T013B')");
    exec("insert into tblline_mapping(tplant,pline,m_pline) values('KB','T013B','T012B')");
    // Taken just before the delete, so the later check for one row fewer shows that the list on
    // screen dropped this line and nothing else.
    const int rows = liRows(f);
    ASSERT_TRUE(f->tblline->Locate("pline", "T012B"));
    MessageService::pushAnswer(mrOk);
    click(f, "SpeedButton5");
    EXPECT_EQ(db("select count(*) from tblline where pline='T012B'").toInt(), 0);
    EXPECT_EQ(db("select count(*) from tblline_mapping where pline='T012B'").toInt(), 0);
    EXPECT_EQ(db("select count(*) from tblline_mapping where pline='T013B' and m_pline='T012B'").toInt(), 1);
    EXPECT_EQ(liRows(f), rows - 1);
    EXPECT_FALSE(f->tblline->Locate("pline", "T012B"));
}

// Another user's uncommitted update of the row: ours is refused as a changed
// row; nothing is overwritten and the typed value stays on screen.
TEST_F(LineInfoTest, UpdateConflictSaysTheRowChangedAndKeepsTheEdit)
{
    // The form has to read the row before the second connection changes it; that is what makes the
    // edit below a conflict.
    Tfrmlineinfo* f = openForm();
    ASSERT_TRUE(f->tblline->Locate("pline", "T101K"));
    {
        // another user holds the row: the update fails at once
        QSqlDatabase other = Databases::openExtra(dbs_->schedulingConfig(), "lineinfo_other");
        ASSERT_TRUE(other.transaction());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("update tblline set thead='Other' where pline='T101K'"));
        type("thead", "Mine");
        save();
        EXPECT_EQ(MessageService::last().text,
                  "This row has been changed by another user since it was read. Your change was not saved; "
                  "the row now shows the saved values.");
        EXPECT_EQ(field("thead")->AsString(), "Mine");
        // Ends the other transaction without keeping its value. As our update was refused too, the
        // table must still hold the thead it started with.
        other.rollback();
        q.finish();
        other.close();
    }
    // This stands outside the block because Qt wants every QSqlDatabase and QSqlQuery object of a
    // connection gone before the connection is removed.
    QSqlDatabase::removeDatabase("lineinfo_other");
    EXPECT_EQ(db("select thead from tblline where pline='T101K'").toString(), "Rahman A");
}

TEST_F(LineInfoTest, MappingButtonFollowsNeedMp)
{
    Tfrmlineinfo* f = openForm();
    // isVisibleTo asks whether the button would show if the form were shown, so the result does
    // not depend on the window being on screen.
    auto* b = ctl<QToolButton>(f, "SpeedButton16");
    ASSERT_TRUE(f->tblline->Locate("pline", "T001U"));
    EXPECT_FALSE(b->isVisibleTo(f));
    ASSERT_TRUE(f->tblline->Locate("pline", "T056F"));
    EXPECT_TRUE(b->isVisibleTo(f));
}

// Covers what a page change triggers: the label on page 1, the loading of tblline_wf on page 2,
// and the question about an unposted edit there when the form closes.
TEST_F(LineInfoTest, PageChangesShowTheSettingAndReloadTheGsdWorkforce)
{
    Tfrmlineinfo* f = openForm();
    auto* pages = ctl<QTabWidget>(f, "PageControl1");
    ASSERT_TRUE(f->tblline->Locate("pline", "T101K"));
    pages->setCurrentIndex(1);
    EXPECT_EQ(ctl<QLabel>(f, "lbldwf")->text(), "9226/7");
    // The line is changed while page 0 is showing and page 1 is then entered again, so it is the
    // page change that has to refresh the label.
    pages->setCurrentIndex(0);
    ASSERT_TRUE(f->tblline->Locate("pline", "T001U"));
    pages->setCurrentIndex(1);
    // The comparison is exact, so the space at the end of the text counts.
    EXPECT_EQ(ctl<QLabel>(f, "lbldwf")->text(), "9226/6 ");

    pages->setCurrentIndex(2);
    ASSERT_TRUE(f->tblline_wf->Active());
    EXPECT_EQ(f->tblline_wf->RecordCount(), 6);
    ASSERT_TRUE(f->tblline_wf->Locate("seq", 1));
    f->tblline_wf->Edit();
    // Clears each input except a01 and a03, which are set next, so the totals depend on those two
    // numbers and not on the stored row.
    for (const char* c : {"p01", "p02", "p03", "p04", "f01", "f02", "f03", "f04", "a02", "a04", "e01", "e02", "e03", "e04"})
        f->tblline_wf->FieldByName(c)->Clear();
    f->tblline_wf->FieldByName("a01")->setAsFloat(30);
    f->tblline_wf->FieldByName("a03")->setAsFloat(2);
    // fty is changed only to show that it is ignored: the update text has no such column, so the
    // table keeps its value.
    f->tblline_wf->FieldByName("fty")->setAsString("XX");
    save();
    // attl adds up the a group, 30 + 2 = 32, while t01 and t03 add the same position across the
    // groups. The cleared p01 is stored as 0, not as null.
    const char* const sums[][2] = {{"attl", "32"}, {"t01", "30"}, {"t03", "2"}, {"ttl", "32"}, {"pttl", "0"}, {"p01", "0"}};
    for (const auto& c : sums)
        EXPECT_EQ(db(QString("select %1 from tbl_line_wf where seq=1").arg(c[0])).toDouble(), QString(c[1]).toDouble()) << c[0];
    EXPECT_EQ(db("select fty from tbl_line_wf where seq=1").toString(), "SL");   // not written
    // rows are neither added nor removed in the grid
    EXPECT_FALSE(ctl<DataGrid>(f, "cxGrid1")->allowAppend());
    EXPECT_FALSE(ctl<DataGrid>(f, "cxGrid1")->allowDelete());

    // an edit left unposted on page 2: closing the form asks, and Discard saves nothing
    ASSERT_TRUE(f->tblline_wf->Locate("seq", 2));
    const double before = db("select a01 from tbl_line_wf where seq=2").toDouble();
    f->tblline_wf->Edit();
    f->tblline_wf->FieldByName("a01")->setAsFloat(before + 7);
    // Drops earlier messages so that the first one in the list is the question asked on closing.
    MessageService::clear();
    MessageService::pushAnswer(mrNo);
    f->Close();
    settle();
    // The count is tested first because constFirst() must not be called on an empty list.
    EXPECT_TRUE(MessageService::count() >= 1 && MessageService::texts().constFirst().startsWith("Save the changes in"));
    // The global pointer is null once the closed form is gone; f must not be used after this
    // point.
    EXPECT_FALSE(frmlineinfo);
    EXPECT_EQ(db("select a01 from tbl_line_wf where seq=2").toDouble(), before);
}

// With OK there are two messages, the question and the confirmation. Cancel adds only the
// question, so the running count goes from 2 to 3.
TEST_F(LineInfoTest, ApprovalStoresNothing)
{
    Tfrmlineinfo* f = openForm();
    MessageService::pushAnswer(mrOk);
    click(f, "SpeedButton14");
    ASSERT_EQ(MessageService::count(), 2);
    EXPECT_EQ(MessageService::records().at(0).caption, "Confrimation");
    EXPECT_EQ(MessageService::records().at(0).text, "Approve the data for this production line");
    EXPECT_EQ(MessageService::records().at(1).text, "Approved!");
    MessageService::pushAnswer(mrCancel);
    click(f, "SpeedButton14");
    EXPECT_EQ(MessageService::count(), 3);
}

TEST_F(LineInfoTest, CaptionsFollowTheLanguage)
{
    Tfrmlineinfo* f = openForm();
    // Only the start of the title is compared, since a suffix such as the test mark may follow the
    // caption.
    EXPECT_TRUE(f->windowTitle().startsWith("Line Profile (PLC & Eff%)"));
    EXPECT_EQ(ctl<DataGrid>(f, "DBGridEh1")->column("pline").title(), "Line");
    f->siLang1->setLanguage("Traditional Chinese");
    EXPECT_TRUE(f->windowTitle().startsWith(QString::fromUtf8("AL工場拉簡介 (段學與效率)")));
    EXPECT_EQ(ctl<DataGrid>(f, "DBGridEh1")->column("pline").title(), QString::fromUtf8("拉"));
    EXPECT_EQ(ctl<QTabWidget>(f, "PageControl1")->tabText(0), QString::fromUtf8("全數拉"));
    EXPECT_EQ(ctl<QRadioButton>(f, "RadioButton3")->text(), QString::fromUtf8("全部(連不活躍)"));
    // This column has a title of several levels and the second one is checked; value(1) gives an
    // empty string instead of failing if that level is absent.
    EXPECT_EQ(ctl<DataGrid>(f, "cxGrid1")->column("a01").titleLevels().value(1), QString::fromUtf8("AL工場"));
    // Switching back shows that the English captions are restored on a form that stays open, not
    // just set when it is created.
    f->siLang1->setLanguage("English");
    EXPECT_EQ(ctl<QTabWidget>(f, "PageControl1")->tabText(2), "Direct WF (Related to GSD)");
}

// No answer is queued, and the pending edit of tblline must still reach the table. The unposted
// edit of tblline_wf is dropped only because that test answers mrNo.
TEST_F(LineInfoTest, ClosingPostsThePendingEdit)
{
    Tfrmlineinfo* f = openForm();
    ASSERT_TRUE(f->tblline->Locate("pline", "T112B"));
    type("shpmgr", "Lee");
    f->Close();
    settle();
    EXPECT_FALSE(frmlineinfo);
    EXPECT_EQ(db("select shpmgr from tblline where pline='T112B'").toString(), "Lee");
}

// A line needs its pline before it can be saved. After the error the dataset stays in Insert, so
// the user can add the code and save again.
TEST_F(LineInfoTest, ALineWithoutCodeIsNotPosted)
{
    const int lines = db("select count(*) from tblline").toInt();
    Tfrmlineinfo* f = openForm();
    click(f, "SpeedButton4");
    save();
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    EXPECT_EQ(f->tblline->State(), DataSetState::Insert);
    EXPECT_EQ(db("select count(*) from tblline").toInt(), lines);
}

// Edits through the grid's model, as an in-place editor would, and relies on the row change to
// post without a save. The quote in the name must pass through the statement unchanged.
TEST_F(LineInfoTest, LeavingAnEditedGridRowSavesIt)
{
    Tfrmlineinfo* f = openForm();
    auto* g = ctl<DataGrid>(f, "DBGridEh1");
    ASSERT_TRUE(f->tblline->Locate("pline", "T002U"));
    const int row = f->tblline->currentRow();
    const int col = g->column("thead").index();
    ASSERT_TRUE(g->model()->setData(g->model()->index(row, col), "Grid O'Lee", Qt::EditRole));
    EXPECT_EQ(f->tblline->State(), DataSetState::Edit);
    // Moving to the next row is what posts the edit, so T002U must not be the last row of the
    // list.
    g->setCurrentIndex(g->model()->index(row + 1, col));
    EXPECT_EQ(f->tblline->State(), DataSetState::Browse);
    EXPECT_EQ(db("select thead from tblline where pline='T002U'").toString(), "Grid O'Lee");
    // the pick-list column takes a shift code and the rule fills the shift name
    ASSERT_TRUE(f->tblline->Locate("pline", "T002U"));
    // The row is looked up again because the cursor moved away and was brought back by Locate.
    ASSERT_TRUE(g->model()->setData(g->model()->index(f->tblline->currentRow(), g->column("sftc").index()), "N1", Qt::EditRole));
    EXPECT_EQ(field("shf")->AsString(), "Late shift");
    save();
    EXPECT_EQ(db("select shf from tblline where pline='T002U'").toString(), "Late shift");
}
