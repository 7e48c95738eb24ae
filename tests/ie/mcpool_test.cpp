// The machine pool register: filters, years in use, saving, deleting, the key
// taken by another user, and the right r46.
#include "tests/ie/ie_fixture.h"
#include "ie/ieopen.h"

#include "ie/mcpool/Tfrmallmc.h"
#include "ie/mcpool/Tfrmmbrand.h"
#include "ie/mcpool/Tfrmmcimg.h"
#include "ie/mcpool/Tfrmmcinfo.h"
#include "ie/mcpool/Tfrmmcloc.h"
#include "ie/mcpool/Tfrmmtype.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Drives the machine pool form against a table of four machines, through its boxes, buttons and
// grid column handlers, and checks both the form's dataset and the rows in the database. SetUp
// gives three machines of plant SL under seq 1 to 3 and one of plant KB under seq 4. Filtering by
// KB therefore leaves machine 4 as the only row, and the next free key is 5. The location, brand
// and type forms are reached through global pointers, which turn empty once a choice is saved.
// Answers to questions and text prompts are queued before the click that asks for them.
class McPoolTest : public IeTest {
protected:
    void SetUp() override
    {
        IeTest::SetUp();
        // The demo machines go first, so counts and the next key depend only on the four rows
        // below.
        RunSql(QStringLiteral("delete from tbl_mcpool"));
        machine(1, QStringLiteral("SL-001"), QStringLiteral("SL"), QStringLiteral("SN"), QStringLiteral("平車"),
                QStringLiteral("Reserve"), QStringLiteral("1"));
        machine(2, QStringLiteral("SL-002"), QStringLiteral("SL"), QStringLiteral("SN"), QStringLiteral("平車"),
                QStringLiteral("O'Brien Room"), QStringLiteral("1"));
        // Machines 3 and 4 get no location and no status. machine() binds null for an empty text,
        // and the tests that check that nothing was written to machine 4 rely on those nulls.
        machine(3, QStringLiteral("SL-003"), QStringLiteral("SL"), QStringLiteral("OV"), QStringLiteral("拷車"));
        machine(4, QStringLiteral("KB-001"), QStringLiteral("KB"), QStringLiteral("SN"), QStringLiteral("平車"));
    }
    // A click on the radio button's indicator.
    static void clickRadio(QRadioButton* r)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(r);
        // A radio button ignores clicks beyond its label, so the point is taken 6 pixels from the
        // left edge at half the height, not in the centre of the widget.
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
        settle();
    }
    Tfrmallmc* openPool()
    {
        Tfrmallmc* f = OpenMachinePool();
        settle();
        return f;
    }
    // Lists the machine ids in the order of the dataset. A closed query gives an empty list just
    // as a query without rows does, so a test that cares about the difference has to check
    // Active() itself. The loop runs the cursor to the end, so a test that needs a certain row
    // afterwards must locate it again.
    static QStringList ids(Tfrmallmc* f)
    {
        QStringList l;
        if (!f->Query1->Active())
            return l;
        for (f->Query1->First(); !f->Query1->Eof(); f->Query1->Next())
            l << f->Query1->FieldByName(QStringLiteral("mid"))->AsString();
        return l;
    }
};

TEST_F(McPoolTest, GridStaysEmptyUntilAFilterChangesAndAddNewDoesNothingThen)
{
    Tfrmallmc* f = openPool();
    EXPECT_FALSE(f->Query1->Active());
    // With no filter set the query is closed and there is nothing to append to; the click must not
    // open it either.
    click(f, "BitBtn1");
    EXPECT_FALSE(f->Query1->Active());
    EXPECT_EQ(f->Caption(), QStringLiteral("Mc Pool"));   // no test mark
}

// The filters add up: each step keeps what the earlier boxes hold until the test clears them, so
// every expected list follows from all boxes together.
TEST_F(McPoolTest, FiltersTypedIntoTheBoxes)
{
    Tfrmallmc* f = openPool();
    auto* plant = formCtl<QComboBox>(f, "ComboBox1");
    auto* type = formCtl<QComboBox>(f, "ComboBox2");
    auto* loc = formCtl<QComboBox>(f, "ComboBox3");
    typeInto(plant, QStringLiteral("sl"));   // upper case box
    EXPECT_EQ(plant->currentText(), QStringLiteral("SL"));
    EXPECT_EQ(ids(f), (QStringList{"SL-003", "SL-001", "SL-002"}));   // by type code, Chinese, id

    // The type list shows the Chinese description, two blanks and the code.
    type->setFocus();
    settle();
    // findText gives -1 for a missing entry, and setting that index would only empty the
    // selection, so the test stops here instead.
    ASSERT_GE(type->findText(QStringLiteral("平車  SN")), 0);
    type->setCurrentIndex(type->findText(QStringLiteral("平車  SN")));
    settle();
    // Plant SL is still set: SL-003 drops out as an OV machine, and KB-001 stays out although its
    // type matches.
    EXPECT_EQ(ids(f), (QStringList{"SL-001", "SL-002"}));

    // A location holding a quote is bound, not pasted.
    loc->setFocus();
    settle();
    loc->setCurrentIndex(loc->findText(QStringLiteral("O'Brien Room")));
    settle();
    EXPECT_EQ(ids(f), (QStringList{"SL-002"}));
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join(" | ").toStdString();

    // A type typed by hand without the double blank matches an empty description only.
    loc->setEditText(QString());
    // The location was emptied just before, so the empty list is due to the type text alone; plant
    // SL does hold two SN machines.
    typeInto(type, QStringLiteral("SN"));
    EXPECT_TRUE(ids(f).isEmpty());

    // Clearing every filter lists all plants.
    type->setEditText(QString());
    plant->setEditText(QString());
    settle();
    EXPECT_EQ(ids(f).size(), 4);

    // The machine id, one re-read per character.
    auto* mid = formCtl<QLineEdit>(f, "Edit1");
    mid->setFocus();
    // All other filters are empty by now, so the id alone picks the row. It is typed in lower case
    // and still has to find the upper-case id.
    QTest::keyClicks(mid, "kb-001");
    settle();
    EXPECT_EQ(ids(f), (QStringList{"KB-001"}));
}

TEST_F(McPoolTest, YearsInUseCountMonthsAndIgnoreDays)
{
    // November 2021 to October 2023 is 23 months, so 2 - 1/12 years, although day 27 is past day
    // 20. October 2020 to October 2023 is 36 months, so 3. An arrival later in the same month
    // gives 0 and not a negative figure, and an invalid date gives 0 too.
    const struct { QDate arrived, today; double years; } cases[] = {
        {QDate(2021, 11, 20), QDate(2023, 10, 27), 2 - 1.0 / 12},
        {QDate(2020, 10, 1), QDate(2023, 10, 27), 3},
        {QDate(2023, 10, 31), QDate(2023, 10, 1), 0},
        {QDate(), QDate(2023, 10, 27), 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Tfrmallmc::usedYears(c.arrived, c.today), c.years, 1e-9) << c.arrived.toString().toStdString();

    // Entering the arrival date in the grid computes it, one decimal shown.
    Tfrmallmc* f = openPool();
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("KB"));
    // Two years back falls in the same month, so the result is 24 months on any day. Even from 29
    // February addYears goes to 28 February, which leaves the month as it is.
    const QDate d = QDate::currentDate().addYears(-2);
    f->Query1->Edit();
    f->Query1->FieldByName(QStringLiteral("bdt"))->setAsDate(d);
    // The years follow as soon as the date field is set; nothing has been posted or saved yet.
    EXPECT_NEAR(f->Query1->FieldByName(QStringLiteral("uyear"))->AsFloat(), 2.0, 1e-9);
    f->Query1->FieldByName(QStringLiteral("bdt"))->Clear();
    EXPECT_EQ(f->Query1->FieldByName(QStringLiteral("uyear"))->AsFloat(), 0.0);
    // Saves while the row is still being edited. The cleared date must reach the table as null,
    // not as some default date.
    click(f, "BitBtn3");
    EXPECT_TRUE(SqlValue(QStringLiteral("select bdt from tbl_mcpool where seq=4")).isNull());
    EXPECT_EQ(SqlValue(QStringLiteral("select uyear from tbl_mcpool where seq=4")).toDouble(), 0.0);
}

TEST_F(McPoolTest, AddNewSavesWithTheNextKeyAndThePlantFilter)
{
    Tfrmallmc* f = openPool();
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("KB"));
    click(f, "BitBtn1");
    // The key is already given when the row is added, before any save: 4 is the highest in the
    // table, so 5. The plant comes from the filter box.
    EXPECT_EQ(f->Query1->FieldByName(QStringLiteral("seq"))->AsInteger(), 5);
    EXPECT_EQ(f->Query1->FieldByName(QStringLiteral("tplant"))->AsString(), QStringLiteral("KB"));
    f->Query1->FieldByName(QStringLiteral("mid"))->setAsString(QStringLiteral("KB-777"));
    click(f, "BitBtn3");
    EXPECT_EQ(SqlValue(QStringLiteral("select mid from tbl_mcpool where seq=5")).toString(), QStringLiteral("KB-777"));
    EXPECT_EQ(SqlValue(QStringLiteral("select tplant from tbl_mcpool where seq=5")).toString(), QStringLiteral("KB"));

    // An edit of an existing machine updates it.
    ASSERT_TRUE(f->Query1->Locate(QStringLiteral("seq"), 4));
    f->Query1->Edit();
    f->Query1->FieldByName(QStringLiteral("marks"))->setAsString(QStringLiteral("needs oil"));
    click(f, "BitBtn3");
    EXPECT_EQ(SqlValue(QStringLiteral("select marks from tbl_mcpool where seq=4")).toString(), QStringLiteral("needs oil"));
    // Four machines from SetUp and the added one: the edit changed row 4 and did not insert a
    // sixth.
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_mcpool")).toInt(), 5);
}

TEST_F(McPoolTest, AKeyTakenMeanwhileTakesTheNextFreeOne)
{
    Tfrmallmc* f = openPool();
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("SL"));
    click(f, "BitBtn1");
    // The SL filter shows only seq 1 to 3, yet the new key is 5 and not 4: it is taken from the
    // whole table, not from the rows on view.
    ASSERT_EQ(f->Query1->FieldByName(QStringLiteral("seq"))->AsInteger(), 5);
    // Another user saves machine 5 (and 6) before this one is saved.
    QSqlDatabase other = Databases::openExtra(Databases::schedulingConfig(), QStringLiteral("other_user"));
    {
        // The query lives in its own block so that it is gone before the connection is closed and
        // removed.
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("insert into tbl_mcpool (seq, mid, tplant) values (5, 'THEIRS-5', 'SL')")));
        ASSERT_TRUE(q.exec(QStringLiteral("insert into tbl_mcpool (seq, mid, tplant) values (6, 'THEIRS-6', 'SL')")));
        // Committed, so that the keys are really taken from the point of view of the form's own
        // connection.
        other.commit();
    }
    other.close();
    // removeDatabase needs every copy of the connection object gone, so this one is replaced by an
    // empty object first.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other_user"));
    f->Query1->FieldByName(QStringLiteral("mid"))->setAsString(QStringLiteral("MINE"));
    // The form still holds key 5. Both 5 and 6 are taken, so stepping on by one is not enough and
    // the save has to end at 7.
    click(f, "BitBtn3");
    EXPECT_EQ(SqlValue(QStringLiteral("select mid from tbl_mcpool where seq=5")).toString(), QStringLiteral("THEIRS-5"));
    EXPECT_EQ(SqlValue(QStringLiteral("select mid from tbl_mcpool where seq=6")).toString(), QStringLiteral("THEIRS-6"));
    EXPECT_EQ(SqlValue(QStringLiteral("select seq from tbl_mcpool where mid='MINE'")).toInt(), 7);
    // The row on screen must take over the new key too, or it would carry the key of the other
    // user's machine 5.
    EXPECT_EQ(f->Query1->FieldByName(QStringLiteral("seq"))->AsInteger(), 7);
}

TEST_F(McPoolTest, DeleteAsksAndCancelKeepsTheMachine)
{
    Tfrmallmc* f = openPool();
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("KB"));
    // Queued before the click, because the question is asked and answered while the click is
    // handled.
    MessageService::pushAnswer(mrCancel);
    click(f, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Want to delete this Mc?"));
    EXPECT_EQ(MessageService::last().caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_mcpool where seq=4")).toInt(), 1);
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn2");
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_mcpool where seq=4")).toInt(), 0);
    // Machine 4 was the only one of plant KB, so the filtered dataset is empty after the deletion.
    EXPECT_TRUE(f->Query1->IsEmpty());
}

TEST_F(McPoolTest, AltSTogglesTheLocationColumn)
{
    Tfrmallmc* f = openPool();
    // A reference to the grid's own column, so later checks see its current state. The field name
    // is asserted first; with another column order the test stops instead of watching the wrong
    // column.
    GridColumn& loc = formCtl<DataGrid>(f, "DBGridEh1")->column(10);
    ASSERT_EQ(loc.fieldName(), QStringLiteral("mstt"));
    EXPECT_TRUE(loc.visible());
    // Shortcuts work in the active window only, so the form is activated before the key is sent.
    f->activateWindow();
    QTest::keyClick(f, Qt::Key_S, Qt::AltModifier);
    settle();
    EXPECT_FALSE(loc.visible());
    // The action itself brings the column back. trigger() runs its handler at once, so no settle()
    // is needed before the check.
    f->ShowRes1->trigger();
    EXPECT_TRUE(loc.visible());
}

TEST_F(McPoolTest, LocationConfirmWritesEachChoice)
{
    RunSql(QStringLiteral("delete from tblline where pline in ('ZT001', 'ZT002')"));
    // This one line supplies both list entries looked for below: its workshop KB9A and its own
    // code ZT001. It belongs to plant KB, as machine 4 does.
    RunSql(QStringLiteral("insert into tblline (pline, tplant, tshop) values ('ZT001', 'KB', 'KB9A')"));
    // Radio button, box to fill and its text, then the expected location and status. Four choices
    // share status 1, so the reopened form can tell them apart only by the location text.
    const struct { const char* radio; const char* box; const char* typed; const char* mstt; const char* msta; } cases[] = {
        {"xh1", nullptr, nullptr, "Reserve", "1"},
        {"xh8", nullptr, nullptr, "Open", "1"},
        {"xh2", nullptr, nullptr, "On Repairing", "1"},
        {"xh9", nullptr, nullptr, "BN Support", "1"},
        {"xh3", "ComboBox1", "KB9A", "KB9A", "2"},
        {"xh4", "ComboBox2", "ZT001", "ZT001", "3"},
        {"xh5", nullptr, nullptr, "Dead", "4"},
        {"xh6", nullptr, nullptr, "Training Class", "5"},
        {"xh7", nullptr, nullptr, "Sample Room", "6"},
    };
    Tfrmallmc* f = openPool();
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("KB"));
    for (const auto& c : cases) {
        // The row is located anew before each opening, as the form works on the current machine
        // and the save before may have moved the cursor.
        ASSERT_TRUE(f->Query1->Locate(QStringLiteral("seq"), 4));
        f->DBGridEh1Columns3EditButtonClick();
        settle();
        ASSERT_TRUE(frmmcloc);
        Tfrmmcloc* loc = frmmcloc.get();
        if (c.box) {
            auto* box = formCtl<QComboBox>(loc, c.box);
            EXPECT_GE(box->findText(QString::fromUtf8(c.typed)), 0) << c.radio;
            box->setEditText(QString::fromUtf8(c.typed));
        }
        clickRadio(formCtl<QRadioButton>(loc, c.radio));
        click(loc, "BitBtn1");
        // A successful save closes the form and empties the pointer, so loc must not be used from
        // here on. If the form is still there, the messages shown so far are printed with the
        // failure.
        EXPECT_FALSE(frmmcloc) << c.radio << MessageService::texts().join(" | ").toStdString();
        EXPECT_EQ(SqlValue(QStringLiteral("select mstt from tbl_mcpool where seq=4")).toString(), QString::fromUtf8(c.mstt));
        EXPECT_EQ(SqlValue(QStringLiteral("select msta from tbl_mcpool where seq=4")).toString(), QString::fromUtf8(c.msta));
        // Opened again, the form selects the machine's location.
        ASSERT_TRUE(f->Query1->Locate(QStringLiteral("seq"), 4));
        f->DBGridEh1Columns3EditButtonClick();
        settle();
        EXPECT_TRUE(formCtl<QRadioButton>(frmmcloc.get(), c.radio)->isChecked()) << c.radio;
        // Closed without saving, so the next choice starts from a newly opened form.
        frmmcloc->Close();
        settle();
    }
    // "Workshop (Locked)" with an empty box writes nothing.
    f->DBGridEh1Columns3EditButtonClick();
    settle();
    formCtl<QComboBox>(frmmcloc.get(), "ComboBox1")->setEditText(QString());
    clickRadio(formCtl<QRadioButton>(frmmcloc.get(), "xh3"));
    click(frmmcloc.get(), "BitBtn1");
    // "Sample Room" is what the last case of the loop stored, so the value is unchanged.
    EXPECT_EQ(SqlValue(QStringLiteral("select mstt from tbl_mcpool where seq=4")).toString(), QStringLiteral("Sample Room"));
}

TEST_F(McPoolTest, BrandAndTypeSelectWriteIntoTheMachine)
{
    RunSql(QStringLiteral("delete from tbl_mcbrand"));
    RunSql(QStringLiteral("delete from tbl_mctype"));
    // The doubled quote is SQL for a single one. The brand is JUKI'S DDL, which also checks that a
    // quote survives the way into the machine row.
    RunSql(QStringLiteral("insert into tbl_mcbrand (seq, tplant, mbrand, maxspeed) values (1, 'KB', 'JUKI''S DDL', '5000')"));
    RunSql(QStringLiteral("insert into tbl_mctype (seq, tplant, mtyp1, mtyp2, mtyp, mtyp3) values (1, 'KB', 'OV', '', '拷車', 'โอเวอร์')"));
    Tfrmallmc* f = openPool();
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("KB"));
    f->DBGridEh1Columns1EditButtonClick();
    settle();
    ASSERT_TRUE(frmmbrand);
    EXPECT_EQ(frmmbrand->Query1->RecordCount(), 1);
    click(frmmbrand.get(), "BitBtn4");
    EXPECT_FALSE(frmmbrand);
    EXPECT_EQ(SqlValue(QStringLiteral("select mname from tbl_mcpool where seq=4")).toString(), QStringLiteral("JUKI'S DDL"));
    // After the write the pool must still stand on the machine it was opened for.
    EXPECT_EQ(f->Query1->FieldByName(QStringLiteral("seq"))->AsInteger(), 4);

    f->DBGridEh1Columns2EditButtonClick();
    settle();
    ASSERT_TRUE(frmmtype);
    click(frmmtype.get(), "BitBtn2");
    EXPECT_FALSE(frmmtype);
    EXPECT_EQ(SqlValue(QStringLiteral("select mtyp1 from tbl_mcpool where seq=4")).toString(), QStringLiteral("OV"));
    EXPECT_EQ(SqlValue(QStringLiteral("select mtyp3 from tbl_mcpool where seq=4")).toString(), QStringLiteral("โอเวอร์"));
    // An empty English description is written as an empty text, not a null.
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tbl_mcpool where seq=4 and mtyp2=''")).toInt(), 1);

    // A new brand row takes the next key of the whole table and the machine's plant.
    f->DBGridEh1Columns1EditButtonClick();
    settle();
    click(frmmbrand.get(), "BitBtn1");
    // Only the brand is entered; key 2 and plant KB have to come from the form.
    frmmbrand->Query1->FieldByName(QStringLiteral("mbrand"))->setAsString(QStringLiteral("BROTHER"));
    click(frmmbrand.get(), "BitBtn3");
    EXPECT_EQ(SqlValue(QStringLiteral("select tplant from tbl_mcbrand where seq=2")).toString(), QStringLiteral("KB"));
    EXPECT_EQ(SqlValue(QStringLiteral("select mbrand from tbl_mcbrand where seq=2")).toString(), QStringLiteral("BROTHER"));
}

TEST_F(McPoolTest, WithoutRightR46EveryWriterIsRefused)
{
    RunSql(QStringLiteral("delete from tbl_mcbrand"));
    RunSql(QStringLiteral("delete from tbl_mctype"));
    RunSql(QStringLiteral("insert into tbl_mcbrand (seq, tplant, mbrand) values (1, 'KB', 'JUKI')"));
    RunSql(QStringLiteral("insert into tbl_mctype (seq, tplant, mtyp1, mtyp) values (1, 'KB', 'OV', '拷車')"));
    // Signed on before the pool is opened, because the state of its buttons is checked right after
    // opening. SetUp had signed on ADMIN.
    signAs(QStringLiteral("GUEST"));
    Tfrmallmc* f = openPool();
    for (const char* b : {"BitBtn1", "BitBtn2", "BitBtn3"})
        EXPECT_FALSE(formCtl<QPushButton>(f, b)->isEnabled()) << b;
    for (const char* b : {"BitBtn4", "BitBtn5", "BitBtn6"})
        EXPECT_TRUE(formCtl<QPushButton>(f, b)->isEnabled()) << b;
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("KB"));
    EXPECT_TRUE(formCtl<DataGrid>(f, "DBGridEh1")->isReadOnly());

    // Location: refused, nothing written.
    f->DBGridEh1Columns3EditButtonClick();
    settle();
    // The form opens and takes a choice without the right; the refusal comes at the confirm
    // button.
    clickRadio(formCtl<QRadioButton>(frmmcloc.get(), "xh5"));
    click(frmmcloc.get(), "BitBtn1");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("You have no right!"));
    EXPECT_TRUE(SqlValue(QStringLiteral("select msta from tbl_mcpool where seq=4")).isNull());
    // A refused save leaves the form open, so it is closed here by hand.
    frmmcloc->Close();

    // Brand "Select" and a brand edit: refused.
    MessageService::clear();
    f->DBGridEh1Columns1EditButtonClick();
    settle();
    click(frmmbrand.get(), "BitBtn4");
    // The messages were cleared before this step, so this text cannot be the one left over from
    // the location form.
    EXPECT_EQ(MessageService::last().text, QStringLiteral("You have no right!"));
    EXPECT_TRUE(SqlValue(QStringLiteral("select mname from tbl_mcpool where seq=4")).isNull());
    frmmbrand->Query1->Edit();
    // The dataset itself accepts the change; what counts is that the save button does not carry it
    // into the table.
    frmmbrand->Query1->FieldByName(QStringLiteral("mbrand"))->setAsString(QStringLiteral("CHANGED"));
    click(frmmbrand.get(), "BitBtn3");
    EXPECT_EQ(SqlValue(QStringLiteral("select mbrand from tbl_mcbrand where seq=1")).toString(), QStringLiteral("JUKI"));

    // Type "Select": refused.
    MessageService::clear();
    f->DBGridEh1Columns2EditButtonClick();
    settle();
    click(frmmtype.get(), "BitBtn2");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("You have no right!"));
    EXPECT_EQ(SqlValue(QStringLiteral("select mtyp1 from tbl_mcpool where seq=4")).toString(), QStringLiteral("SN"));

    // Picture of the machine: refused.
    MessageService::clear();
    f->DBGridEh1Columns0EditButtonClick();
    settle();
    // The path is queued as the answer to the file prompt, so the click gets as far as a chosen
    // picture and is refused for the missing right, not for an empty choice.
    MessageService::pushText(QStringLiteral(MEROVAN_SOURCE_DIR "/demo/qnside_style_front.png"));
    click(frmmcimg.get(), "BitBtn1");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("You have no right!"));
    EXPECT_TRUE(SqlValue(QStringLiteral("select img from tbl_mcpool where seq=4")).isNull());
}

TEST_F(McPoolTest, ImageFormStoresThePathOfTheMachinePicture)
{
    const QString pic = QStringLiteral(MEROVAN_SOURCE_DIR "/demo/qnside_style_front.png");
    Tfrmallmc* f = openPool();
    typeInto(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("KB"));
    f->DBGridEh1Columns0EditButtonClick();
    settle();
    ASSERT_TRUE(frmmcimg);
    EXPECT_EQ(frmmcimg->mode(), QStringLiteral("mcpool"));
    // An empty optional stands for a cancelled prompt, unlike an empty text.
    MessageService::pushText(std::nullopt);   // cancelled: nothing changes
    click(frmmcimg.get(), "BitBtn1");
    EXPECT_TRUE(SqlValue(QStringLiteral("select img from tbl_mcpool where seq=4")).isNull());
    MessageService::pushText(pic);
    click(frmmcimg.get(), "BitBtn1");
    // The column holds the path exactly as chosen, not the picture's data, and the form shows the
    // same path.
    EXPECT_EQ(SqlValue(QStringLiteral("select img from tbl_mcpool where seq=4")).toString(), pic);
    EXPECT_EQ(frmmcimg->shownPath(), pic);
}

} // namespace
