// The forms the board's cells open: the start lock from the lock flag, the
// current factory start date from the CPLAN cell, the colour and style
// pictures from the ACOL and CSTYLE cells.
#include "tests/qnside/qnside_fixture.h"

#include "board/qnside/Tfrmcolimg.h"
#include "board/qnside/Tfrmcurrstart.h"
#include "board/qnside/Tfrmlockcfks.h"
#include "board/qnside/Tfrmstyleimage.h"

#include "platform/ui/datagrid.h"

#include <QImage>
#include <QTemporaryDir>

namespace qnside_tests {

// Checks the forms that open from the board's current row, either by a cell button or by setting
// the lock flag in the dataset. The tests write their rows by SQL, reload the board with
// SpeedButton1Click and locate the QN again, because the forms work from the row the board has
// loaded. They then operate the form and read the result back from the database, so a value that
// was merely displayed does not pass. An empty form pointer means closed, which is why a close is
// followed by flush before the next opening.
class StartFormsTest : public QnSideTest {};

TEST_F(StartFormsTest, LockRecordsTheLockAndSavesTheBoardRow)
{
    const QDate today = QDate::currentDate();
    ASSERT_TRUE(locate("TQN1", 2));
    ClientDataSet* ds = b()->tblshedule;
    // Setting the flag in an edited row is what opens the dialog, once events are flushed. The row
    // stays in Edit while the dialog is up and is posted by its BitBtn1.
    ds->Edit();
    ds->FieldByName("lockcfks")->setValue(1);
    flush();
    ASSERT_TRUE(frmlockcfks);
    Tfrmlockcfks* f = frmlockcfks.get();
    EXPECT_EQ(f->formStyle(), FormStyle::StayOnTop);
    // The dialog shows the row's start; an empty start fails before the server is asked.
    cw<DBDateEdit>(f, "DBDateEdit1")->setDate2(QDate());
    // Moves the cleared date from the editor into the field, so that the click meets an empty
    // start.
    CommitPendingEdits(f);
    click(f, "BitBtn1");
    EXPECT_TRUE(frmlockcfks);
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    EXPECT_TRUE(value("select lock_dt from tblshedule where pline = 'TQN1' and seq = 2").isNull());
    // After the failure the dialog is still open, nothing is stored and the row is still in Edit,
    // so the user can correct the date and go on.
    EXPECT_EQ(ds->State(), DataSetState::Edit);

    // Nine days from today must come back as lock_gap 9, with lock_dt being today.
    const QDate start = today.addDays(9);
    cw<DBDateEdit>(f, "DBDateEdit1")->setDate2(start);
    QLineEdit* section = cw<QLineEdit>(f, "RzDBNumericEdit1");
    // Typed as a user would: the selection makes the keys replace the old section instead of
    // adding to it.
    section->setFocus();
    section->selectAll();
    QTest::keyClicks(section, "4.5");
    click(f, "BitBtn1");
    EXPECT_FALSE(frmlockcfks);
    const QVariantMap row = qn("TQN1", 2);
    EXPECT_EQ(row.value("lock_dt").toDate(), today);
    EXPECT_EQ(row.value("lock_gap").toInt(), 9);
    EXPECT_EQ(row.value("cfksrq").toDate(), start);
    EXPECT_DOUBLE_EQ(row.value("cfksjs").toDouble(), 4.5);
    EXPECT_EQ(row.value("lockcfks").toInt(), 1);
    // Browse shows that the dialog posted the board's row as well, and did not leave the edit
    // open.
    EXPECT_EQ(ds->State(), DataSetState::Browse);

    // A QN with an actual start opens nothing.
    run("update tblshedule set a_aksrq = :x1 where pline = 'TQN1' and seq = 4", {today});
    // Reloads so that the board's row carries the actual start just written by SQL.
    b()->SpeedButton1Click();
    ASSERT_TRUE(locate("TQN1", 4));
    ds->Edit();
    ds->FieldByName("lockcfks")->setValue(1);
    flush();
    EXPECT_FALSE(frmlockcfks);
    // No dialog took over the edit, so the test drops it; the flag set above is not saved.
    ds->Cancel();
}

TEST_F(StartFormsTest, LockProcedureGap)
{
    // A fixed day works here because the procedure is given both dates. The gap is the second
    // minus the first and keeps its sign: a start on 7 March gives -3.
    const QDate today(2027, 3, 10);
    for (int days : {0, 5, -3}) {
        SCOPED_TRACE(days);
        run("execute procedure sp_merovan_lockcfksrq('TQN1', 1, :x1, :x2)", {today, today.addDays(days)});
        EXPECT_EQ(qn("TQN1", 1).value("lock_gap").toInt(), days);
        EXPECT_EQ(qn("TQN1", 1).value("lock_dt").toDate(), today);
    }
}

TEST_F(StartFormsTest, CurrentStartRightsLayouts)
{
    struct Case {
        const char* name;
        int rmc, rpur;
        bool opens, materialEditable;
    };
    // With both rights rmc wins and the material layout opens. rpur alone gives the history
    // layout, where the grid can be edited and the material fields cannot.
    const Case cases[] = {
        {"both: the material layout", 1, 1, true, true},
        {"material", 1, 0, true, true},
        {"history", 0, 1, true, false},
        {"neither", 0, 0, false, false},
    };
    run("insert into tbl_rwofdt (seq, j_no, j2_job, rwo, acol, fdt, cplan, rson, updt, sby, cfddt, knote) values "
        "(7, 'CUS1P1', 'W1', '1/1', '01', date '2027-03-01', date '2027-03-04', 'Fabric', date '2027-02-20', 80, "
        "date '2027-02-25', 'Lining later')");
    // Gives the line the job and rwo of the row above, by which the form finds its one record.
    run("update tblshedule set j2_job = 'W1', rwo = '1/1' where pline = 'TQN1'");
    b()->SpeedButton1Click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRights("ADMIN", {{"rmc", c.rmc}, {"rpur", c.rpur}});
        // Rights are changed between cases without a new sign-on, so the form has to look them up
        // at each opening.
        ASSERT_TRUE(locate("TQN1", 2));
        cellButton("cplan");
        ASSERT_EQ(bool(frmcurrstart), c.opens);
        // Nothing was opened, so there is no form to examine or close.
        if (!c.opens) continue;
        Tfrmcurrstart* f = frmcurrstart.get();
        EXPECT_EQ(f->Query1->RecordCount(), 1);
        EXPECT_DOUBLE_EQ(cw<NumberEdit>(f, "CEdit1")->Value(), 80);
        EXPECT_EQ(cw<DateEdit>(f, "DateEdit1")->Date(), QDate(2027, 2, 25));
        EXPECT_EQ(cw<QPlainTextEdit>(f, "Memo1")->toPlainText(), "Lining later");
        EXPECT_EQ(cw<NumberEdit>(f, "CEdit1")->isReadOnly(), !c.materialEditable);
        EXPECT_EQ(cw<QPlainTextEdit>(f, "Memo1")->isReadOnly(), !c.materialEditable);
        // The grid and BitBtn1 are the reverse of the material fields: in either layout one side
        // is locked.
        EXPECT_EQ(cw<DataGrid>(f, "DBGridEh1")->isReadOnly(), c.materialEditable);
        EXPECT_EQ(cw<QAbstractButton>(f, "BitBtn1")->isEnabled(), !c.materialEditable);
        EXPECT_EQ(cw<QLabel>(f, "DBText4")->text(), "TQN1");
        f->Close();
        flush();
        EXPECT_FALSE(frmcurrstart);
    }
}

TEST_F(StartFormsTest, ANewCurrentStartSetsTheBoardRow)
{
    const QDate plan(2027, 3, 1);
    // xc4 starts at 7, a value no calculation here produces, so an untouched field can be told
    // from a computed one.
    run("update tblshedule set j2_job = 'W1', rwo = '1/1', plan_date = :x1, xc4 = 7 where pline = 'TQN1'", {plan});
    // QN 3 has no plan_date, so there is no difference to work out and its 7 must stay.
    run("update tblshedule set plan_date = null where pline = 'TQN1' and seq = 3");
    // A row of another order holds the highest key, 40. The first new row must get 41, so keys are
    // counted over the whole table and not per order.
    run("insert into tbl_rwofdt (seq, j_no, j2_job, rwo, acol, cplan) values (40, 'OTHER', 'W9', '1/1', '09', date '2027-01-01')");
    b()->SpeedButton1Click();
    // The history layout is needed, as BitBtn1 is disabled in the material one.
    setRights("ADMIN", {{"rmc", 0}, {"rpur", 1}});
    struct Case {
        const char* name;
        int seq;
        int daysLater;     // the current start after plan_date
        int newSeq;        // the row's key
        QVariant xc4;      // the board row's day difference afterwards
    };
    // xc4 is plan_date minus the current start: 1 March minus 6 March gives -5, and minus 27
    // February gives 2. The cases build on each other, since the rows stay and the keys run 41,
    // 42, 43.
    const Case cases[] = {
        {"five days later", 2, 5, 41, -5},
        {"a later change of the same colour", 2, -2, 42, 2},
        {"without plan_date xc4 stays", 3, 4, 43, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(locate("TQN1", c.seq));
        cellButton("cplan");
        ASSERT_TRUE(frmcurrstart);
        Tfrmcurrstart* f = frmcurrstart.get();
        click(f, "BitBtn1");   // AddNew
        ClientDataSet* q = f->Query1;
        // AddNew leaves the new row open with key, change date and colour filled in; the test adds
        // the start and the reason, and Save posts it.
        ASSERT_EQ(q->State(), DataSetState::Insert);
        EXPECT_EQ(q->FieldByName("seq")->AsInteger(), c.newSeq);
        EXPECT_EQ(q->FieldByName("updt")->AsDate(), QDate::currentDate());
        EXPECT_EQ(q->FieldByName("acol")->AsString(), "01");
        const QDate current = plan.addDays(c.daysLater);
        q->FieldByName("cplan")->setValue(current);
        q->FieldByName("rson")->setValue("Fabric late");
        click(f, "BitBtn2");   // Save posts the row
        const QVariantMap row = qn("TQN1", c.seq);
        EXPECT_EQ(row.value("cplan").toDate(), current);
        EXPECT_EQ(row.value("xc4").toInt(), c.xc4.toInt());
        // The new row keeps the plan_date as fdt. QN 3 has none, so a null is expected, read as an
        // invalid date.
        EXPECT_EQ(value("select fdt from tbl_rwofdt where seq = :x1", {c.newSeq}).toDate(),
                  c.seq == 3 ? QDate() : plan);
        // The second case sets 27 February after 6 March, and the procedure must return 27
        // February: the newest change counts, not the latest date.
        EXPECT_EQ(value("select o_cplan from sp_rtvcplan_1('CUS1P1', 'W1', '1/1', '01')").toDate(), current);
        f->Close();
        flush();
    }
    // The procedure: the latest change of the colour, null for a colour without one.
    EXPECT_TRUE(value("select o_cplan from sp_rtvcplan_1('CUS1P1', 'W1', '1/1', '77')").isNull());
    EXPECT_EQ(value("select o_cplan from sp_rtvcplan_1('OTHER', 'W9', '1/1', '09')").toDate(), QDate(2027, 1, 1));
}

TEST_F(StartFormsTest, MaterialFieldsAreWrittenForTheWholeColour)
{
    run("update tblshedule set j2_job = 'W1', rwo = '1/1' where pline = 'TQN1'");
    // Two rows of colour 01 and, below, one of colour 02 show how far a save reaches.
    for (int seq : {1, 2})
        run("insert into tbl_rwofdt (seq, j_no, j2_job, rwo, acol, cplan, sby) values (:x1, 'CUS1P1', 'W1', '1/1', '01', "
            "date '2027-03-01', 10)", {seq});
    run("insert into tbl_rwofdt (seq, j_no, j2_job, rwo, acol, cplan, sby) values (3, 'CUS1P1', 'W1', '1/1', '02', "
        "date '2027-03-01', 10)");
    b()->SpeedButton1Click();
    setRights("ADMIN", {{"rmc", 1}, {"rpur", 0}});
    ASSERT_TRUE(locate("TQN1", 1));
    cellButton("cplan");
    ASSERT_TRUE(frmcurrstart);
    Tfrmcurrstart* f = frmcurrstart.get();
    cw<NumberEdit>(f, "CEdit1")->setValue(95.5);
    cw<DateEdit>(f, "DateEdit1")->setDate2(QDate(2027, 3, 2));
    // The quotes must reach the table unchanged, so the memo text may not break the statement that
    // stores it.
    cw<QPlainTextEdit>(f, "Memo1")->setPlainText("Buttons on 'B' cups");
    click(f, "BitBtn2");
    // Both rows of colour 01 have the new values although the form was opened once, for one QN.
    // Colour 02 keeps its 10.
    EXPECT_EQ(value("select count(*) from tbl_rwofdt where sby = 95.5 and cfddt = date '2027-03-02' "
                    "and knote = 'Buttons on ''B'' cups'").toInt(), 2);
    EXPECT_DOUBLE_EQ(value("select sby from tbl_rwofdt where seq = 3").toDouble(), 10);
}

TEST_F(StartFormsTest, ColourPicture)
{
    ASSERT_TRUE(locate("TQN1", 2));
    run("update tblshedule set acol = 'N1' where pline = 'TQN1' and seq = 2");
    b()->SpeedButton1Click();
    ASSERT_TRUE(locate("TQN1", 2));
    // A new colour gets its row and the message about the missing file.
    cellButton("acol");
    ASSERT_TRUE(frmcolimg);
    EXPECT_EQ(value("select count(*) from tbl_colchart where acol = 'N1' and chartp is null").toInt(), 1);
    EXPECT_EQ(MessageService::last().text, "There is no color image file for this color!");
    // A picture loaded: shown, its path stored as it is (quote included).
    QTemporaryDir dir;
    const QString path = dir.filePath("it's red.png");
    QImage red(6, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path));
    MessageService::clear();
    // The path is queued as the answer of the file dialog, so it must be there before the click
    // that opens it.
    MessageService::pushText(path);
    click(frmcolimg.get(), "BitBtn1");
    EXPECT_EQ(MessageService::count(), 1);   // the open dialog only
    EXPECT_FALSE(cw<QLabel>(frmcolimg.get(), "Image1")->pixmap().isNull());
    EXPECT_EQ(value("select chartp from tbl_colchart where acol = 'N1'").toString(), path);
    click(frmcolimg.get(), "BitBtn2");
    EXPECT_FALSE(frmcolimg);
    // Opened again: the stored picture shows without a message.
    MessageService::clear();
    cellButton("acol");
    ASSERT_TRUE(frmcolimg);
    EXPECT_EQ(MessageService::count(), 0);
    // The size equals that of the saved 6 by 4 image, so the picture was read from the stored path
    // and not scaled.
    EXPECT_EQ(cw<QLabel>(frmcolimg.get(), "Image1")->pixmap().size(), QSize(6, 4));
    frmcolimg->Close();
    flush();
}

TEST_F(StartFormsTest, StylePicturesAndSampleApproval)
{
    run("update tblshedule set cstyle = 'O''NEIL 9', artno = 'ART9' where pline = 'TQN1' and seq = 2");
    b()->SpeedButton1Click();
    ASSERT_TRUE(locate("TQN1", 2));
    QTemporaryDir dir;
    const QString back = dir.filePath("back.png");
    QImage img(5, 5, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(back));
    struct Case {
        const char* name;
        const char* setUp;            // the style's row before opening (nullptr: none)
        const char* message;          // shown on opening (nullptr: none)
        QDate planned, current;       // set in the form before closing
        bool completed;
        const char* stored;           // pb_jhdt/pb_sjdt/pb_wc after closing
    };
    // The order matters: the first opening creates the style's row, which the second case updates.
    // The third has no set-up and meets the dates and the tick stored by the second, so it proves
    // that clearing them is saved.
    const Case cases[] = {
        {"new style", nullptr, "There is no image for this style!", {}, {}, false, "-/-/0"},
        {"back image only", "update tbl_stylechart set chart1p = :x1, pb_jhdt = date '2027-03-01', pb_wc = 1 where cstyle = 'O''NEIL 9'",
         "There is no image for this style!", QDate(2027, 3, 5), QDate(2027, 3, 8), true, "2027-03-05/2027-03-08/1"},
        {"dates cleared", nullptr, "There is no image for this style!", {}, {}, false, "-/-/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.setUp) run(c.setUp, {back});
        MessageService::clear();
        cellButton("cstyle");
        ASSERT_TRUE(frmstyleimage);
        Tfrmstyleimage* f = frmstyleimage.get();
        EXPECT_EQ(value("select artno from tbl_stylechart where cstyle = 'O''NEIL 9'").toString(), "ART9");
        EXPECT_EQ(MessageService::texts(), c.message ? QStringList{c.message} : QStringList{});
        // Holds in the second case too, where a back image is stored: without a front image the
        // form gives the message and leaves the back empty.
        EXPECT_TRUE(cw<QLabel>(f, "Image2")->pixmap().isNull());
        cw<DateEdit>(f, "DateEdit1")->setDate2(c.planned);
        cw<DateEdit>(f, "DateEdit2")->setDate2(c.current);
        cw<QCheckBox>(f, "CheckBox1")->setChecked(c.completed);
        // Closing is what saves the dates and the tick; no button is clicked before it.
        f->Close();
        flush();
        EXPECT_FALSE(frmstyleimage);
        // Null dates are turned into a dash, because joining a null would make the whole string
        // null.
        EXPECT_EQ(value("select coalesce(cast(pb_jhdt as varchar(10)), '-') || '/' || coalesce(cast(pb_sjdt as varchar(10)), "
                        "'-') || '/' || pb_wc from tbl_stylechart where cstyle = 'O''NEIL 9'").toString(),
                  c.stored);
    }
    // Front and back loaded through the form are stored and shown on the next opening.
    cellButton("cstyle");
    ASSERT_TRUE(frmstyleimage);
    // One path is queued per click, as each button asks for its own file. The same picture serves
    // as front and back.
    MessageService::pushText(back);
    click(frmstyleimage.get(), "BitBtn1");
    MessageService::pushText(back);
    click(frmstyleimage.get(), "BitBtn2");
    EXPECT_EQ(value("select chartp || '|' || chart1p from tbl_stylechart where cstyle = 'O''NEIL 9'").toString(), back + "|" + back);
    frmstyleimage->Close();
    flush();
    MessageService::clear();
    cellButton("cstyle");
    ASSERT_TRUE(frmstyleimage);
    // With a front image stored the message is gone, and the back, kept empty in the cases above,
    // is now shown.
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_FALSE(cw<QLabel>(frmstyleimage.get(), "Image1")->pixmap().isNull());
    EXPECT_FALSE(cw<QLabel>(frmstyleimage.get(), "Image2")->pixmap().isNull());
    frmstyleimage->Close();
    flush();
}

} // namespace qnside_tests
