// Data-aware controls on a real dataset and the plain helper controls.
#include "tests/common/uitest.h"

#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/screenshot.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

class DbControls : public UiDbTest {
protected:
    // The tables are filled before the query opens, and the source gets a dataset that is already
    // open, so a control shows record 1 as soon as it is bound. Record 1 has a value in every
    // column; record 2 has null in note, sdate and hrs, which gives the tests their empty cases.
    void SetUp() override {
        UiDbTest::SetUp();
        exec("create table tuictl (seq integer not null primary key, pline varchar(10), note varchar(200), "
             "fty varchar(4), sdate date, act smallint, hrs integer)");
        exec("create table tuifty (fty varchar(4) not null primary key, ftyname varchar(20))");
        exec("insert into tuifty values ('SL', 'Sylhet')");
        exec("insert into tuifty values ('KB', 'Kabul')");
        exec("insert into tuictl values (1, 'T001', 'first', 'SL', '2026-03-02', 1, 8)");
        exec("insert into tuictl values (2, 'T002', null, 'KB', null, 0, null)");
        ds = new ClientDataSet(&host, "Query1");
        // The tests rely on this order: First() is T001 and Next() from there is T002.
        ds->OpenWith("select * from tuictl order by seq");
        src = new DataSource(&host, "DataSource1");
        src->setDataSet(ds);
    }
    // Controls that a test declares on the stack with this parent are destroyed when the test body
    // ends, before host, so host does not delete them a second time.
    QWidget host;
    ClientDataSet* ds = nullptr;
    DataSource* src = nullptr;
};

TEST_F(DbControls, EditFollowsTheRecordAndWritesTyping) {
    DBEdit e(&host);
    e.setDataSource(src);
    e.setDataField("pline");
    DBText label(&host);
    label.setDataSource(src);
    label.setDataField("pline");
    EXPECT_EQ(e.text(), "T001");
    ds->Next();
    EXPECT_EQ(e.text(), "T002");
    EXPECT_EQ(label.text(), "T002");
    // The keys below are typed in lower case; the edit turns "t9" into "T9" before it gets to the
    // field.
    e.setCharCase(CharCase::UpperCase);
    e.selectAll();
    QTest::keyClicks(&e, "t9");
    // Typing edits the record; the text reaches the field when the dataset posts.
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    EXPECT_TRUE(e.Modified());
    // Until the post, the edit shows "T9" while the field still holds "T002". The label reads the
    // field, so it changes only with the post.
    EXPECT_EQ(ds->FieldByName("pline")->AsString(), "T002");
    ds->Post();
    EXPECT_EQ(ds->FieldByName("pline")->AsString(), "T9");
    EXPECT_EQ(label.text(), "T9");
    EXPECT_FALSE(e.Modified());
    ds->First();
    EXPECT_EQ(e.text(), "T001");

    // Without AutoEdit typing in browse state is refused and the text restored.
    src->AutoEdit = false;
    QTest::keyClicks(&e, "X");
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(e.text(), "T001");
}

TEST_F(DbControls, MemoCheckBoxSpinAndDate) {
    DBMemo memo(&host);
    memo.setDataSource(src);
    memo.setDataField("note");
    DBCheckBox cb(&host);
    cb.setDataSource(src);
    cb.setDataField("act");
    DBSpinEdit spin(&host);
    spin.setDataSource(src);
    spin.setDataField("hrs");
    DBDateEdit date(&host);
    date.setDataSource(src);
    date.setDataField("sdate");

    EXPECT_EQ(memo.toPlainText(), "first");
    EXPECT_TRUE(cb.isChecked());
    EXPECT_EQ(spin.value(), 8);
    EXPECT_EQ(date.Date(), QDate(2026, 3, 2));

    ds->Next();
    // Record 2 has null in note, hrs and sdate and 0 in act. Each control has to show its own
    // empty state here and not keep what record 1 left in it.
    EXPECT_EQ(memo.toPlainText(), "");
    EXPECT_FALSE(cb.isChecked());
    EXPECT_EQ(spin.value(), 0);
    EXPECT_TRUE(date.isEmpty());
    EXPECT_EQ(date.Date(), QDate(1899, 12, 30));     // empty = the zero date
    // Date values count days from 1899-12-30, so the zero date is 0.0.
    EXPECT_EQ(date.DateValue(), 0.0);

    // A click, setValue and setDate2 reach the field at once, before any post. The memo below is
    // different: its text stays pending, with Modified() true, until Post() writes it.
    cb.click();
    EXPECT_EQ(ds->FieldByName("act")->AsInteger(), 1);
    spin.setValue(12);
    EXPECT_EQ(ds->FieldByName("hrs")->AsInteger(), 12);
    date.setDate2(QDate(2026, 4, 1));
    EXPECT_EQ(ds->FieldByName("sdate")->AsDate(), QDate(2026, 4, 1));
    // Setting the zero date stores null, not a day in 1899, which matches how a null is shown
    // above.
    date.setDate2(QDate(1899, 12, 30));
    EXPECT_TRUE(ds->FieldByName("sdate")->IsNull());
    memo.setPlainText("line 1\nline 2");
    EXPECT_TRUE(memo.Modified());
    ds->Post();
    EXPECT_EQ(ds->FieldByName("note")->AsString(), "line 1\nline 2");
    // Leaving the record and coming back makes the controls load again, so the checks below see
    // what the dataset holds and not what was left in the controls.
    ds->First();
    EXPECT_EQ(memo.toPlainText(), "first");
    ds->Next();
    EXPECT_EQ(memo.toPlainText(), "line 1\nline 2");
    EXPECT_EQ(spin.value(), 12);
    EXPECT_TRUE(cb.isChecked());
    EXPECT_TRUE(date.isEmpty());
}

namespace {
// The host is not shown in the test that uses this, so the focus event is sent straight to the
// control. sendEvent() delivers before it returns, which is why the event can live on the stack.
void dbcTestFocusOut(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}
}  // namespace

TEST_F(DbControls, NumericEditWritesOnExitEnterOrPost) {
    DBEdit e(&host);
    e.setDataSource(src);
    e.setDataField("hrs");
    int changes = 0;
    // This counts writes to the field, not keystrokes: "-1" is two keys but has to give one
    // change.
    ds->FieldByName("hrs")->OnChange = [&](Field&) { ++changes; };

    // "-" alone is no number yet: no error while typing, one OnChange at the end.
    e.selectAll();
    QTest::keyClicks(&e, "-1");
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    ds->Post();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ds->FieldByName("hrs")->AsInteger(), -1);
    EXPECT_EQ(MessageService::count(), 0);

    // "enter" selects Return instead of a focus loss as the way out, and "value" is what the field
    // holds after the case. The order of the rows matters: "25" stores 25, "-7" replaces it, and
    // the two texts that fail must then leave -7 in place.
    struct Case { const char* typed; bool enter; bool ok; int value; };
    const Case cases[] = {{"25", true, true, 25}, {"-7", false, true, -7}, {"abc", false, false, -7}, {"1x", true, false, -7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The message counts below are for one case, so those of the case before must go first.
        MessageService::clear();
        ds->Cancel();
        e.selectAll();
        QTest::keyClicks(&e, c.typed);
        if (c.enter) QTest::keyClick(&e, Qt::Key_Return);
        else dbcTestFocusOut(&e);
        if (c.ok) {
            EXPECT_EQ(MessageService::count(), 0);
            EXPECT_EQ(ds->FieldByName("hrs")->AsInteger(), c.value);
            EXPECT_FALSE(e.Modified());
            ds->Post();
        } else {
            // The conversion error shows when the value is written; the text stays.
            ASSERT_EQ(MessageService::count(), 1);
            // Named by the field (the edit has no label).
            EXPECT_EQ(MessageService::last().text, ds->FieldByName("hrs")->FieldName() + " must be a number.");
            EXPECT_EQ(e.text(), c.typed);
            EXPECT_TRUE(e.Modified());
            // The post that follows (the save of the click that left the edit)
            // stops without saying it twice; a later one raises it again. The
            // record stays in edit.
            EXPECT_THROW(ds->Post(), ClientDataSet::Abort);
            EXPECT_EQ(ds->State(), DataSetState::Edit);
            EXPECT_THROW(ds->Post(), ConversionError);
            EXPECT_EQ(ds->State(), DataSetState::Edit);
            // Cancel also drops the rejected text: the edit goes back from "abc" to the stored
            // "-7".
            ds->Cancel();
            EXPECT_FALSE(e.Modified());
            EXPECT_EQ(e.text(), QString::number(c.value));
        }
        // This holds on both paths, after the post of a good value and after the cancel of a bad
        // one.
        EXPECT_EQ(ds->FieldByName("hrs")->AsInteger(), c.value);
    }

    // Esc drops what was typed; the record stays in edit.
    e.selectAll();
    QTest::keyClicks(&e, "77");
    QTest::keyClick(&e, Qt::Key_Escape);
    EXPECT_FALSE(e.Modified());
    EXPECT_EQ(e.text(), "-7");
    // Esc reset only the text, so the edit state has to be ended separately.
    ds->Cancel();

    // Moving to another record saves what was typed, without leaving the control.
    e.selectAll();
    QTest::keyClicks(&e, "42");
    // Next() posts the pending 42 before it moves; First() then returns to the same record to read
    // it back.
    ds->Next();
    ds->First();
    EXPECT_EQ(ds->FieldByName("hrs")->AsInteger(), 42);
    EXPECT_EQ(e.text(), "42");
}

TEST_F(DbControls, HandlersOfTheWindowSeeTypedTextAndBadTextWaitsForThePost) {
    DBEdit code(&host), hrs(&host);
    code.setDataSource(src);
    code.setDataField("pline");
    hrs.setDataSource(src);
    hrs.setDataField("hrs");
    // A second top-level window on the same data source shows that only controls inside the window
    // passed to guarded() are written early.
    QWidget other;
    DBEdit note(&other);
    note.setDataSource(src);
    note.setDataField("note");

    // A tool button takes no focus: its handler still reads what was typed.
    code.selectAll();
    QTest::keyClicks(&code, "T7");
    note.selectAll();
    QTest::keyClicks(&note, "elsewhere");
    QString seen;
    // guarded() writes the pending edits of the window to their fields before it runs the handler,
    // so the lambda already reads "T7".
    EXPECT_TRUE(guarded(&host, [&] { seen = ds->FieldByName("pline")->AsString(); }));
    EXPECT_EQ(seen, "T7");
    EXPECT_FALSE(code.Modified());
    EXPECT_TRUE(note.Modified());          // another window's control is left alone

    // A text that does not convert stays typed; the post shows the error.
    hrs.selectAll();
    QTest::keyClicks(&hrs, "x1");
    // The handler is empty, so only the early write is tested: "x1" does not convert, yet no
    // message appears, the text stays pending and the call still succeeds.
    EXPECT_TRUE(guarded(&host, [] {}));
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_TRUE(hrs.Modified());
    // Now the post inside the handler raises the conversion error. guarded() catches it, shows the
    // message and returns false.
    EXPECT_FALSE(guarded(&host, [&] { ds->Post(); }));
    EXPECT_EQ(MessageService::last().text, ds->FieldByName("hrs")->FieldName() + " must be a number.");
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    hrs.selectAll();
    QTest::keyClicks(&hrs, "9");
    // This post writes both pending edits, the corrected "9" and the note in the other window.
    EXPECT_TRUE(guarded(&host, [&] { ds->Post(); }));
    EXPECT_EQ(ds->FieldByName("hrs")->AsInteger(), 9);
    EXPECT_EQ(ds->FieldByName("note")->AsString(), "elsewhere");   // written by the post
}

TEST_F(DbControls, DesignersReadOnlyAndTypedSpinValuesSurviveBinding) {
    DBEdit ro(&host);
    ro.setReadOnly(true);                 // as the .ui sets it, before binding
    // The field is set before the source here, the reverse of the other tests, so binding must
    // work in either order.
    ro.setDataField("pline");
    ro.setDataSource(src);
    EXPECT_TRUE(ro.isReadOnly());
    ds->Next();
    EXPECT_TRUE(ro.isReadOnly());
    EXPECT_EQ(ro.text(), "T002");
    // The counterpart: an edit that was not set read-only stays writable after binding.
    DBEdit rw(&host);
    rw.setDataSource(src);
    rw.setDataField("pline");
    EXPECT_FALSE(rw.isReadOnly());

    DBSpinEdit spin(&host);
    spin.setDataSource(src);
    spin.setDataField("hrs");
    spin.selectAll();
    // The current record is T002, whose hrs is null, so a write on the first key would show up as
    // 1 instead of null.
    QTest::keyClicks(&spin, "15");
    EXPECT_TRUE(ds->FieldByName("hrs")->IsNull());   // not yet: no field change per keystroke
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    ds->Post();
    EXPECT_EQ(ds->FieldByName("hrs")->AsInteger(), 15);
}

TEST_F(DbControls, ComboAndLookupCombo) {
    ClientDataSet list(&host, "Query2");
    list.OpenWith("select fty, ftyname from tuifty order by fty");
    DataSource listSrc(&host, "DataSource2");
    listSrc.setDataSet(&list);

    // The key field, list field and list source are set before the data binding, so the key "SL"
    // can be matched to "Sylhet" when the record is first shown.
    DBLookupComboBox lk(&host);
    lk.setKeyField("fty");
    lk.setListField("ftyname");
    lk.setListSource(&listSrc);
    lk.setDataSource(src);
    lk.setDataField("fty");
    ASSERT_EQ(lk.count(), 2);
    EXPECT_EQ(lk.currentText(), "Sylhet");
    ds->Next();
    EXPECT_EQ(lk.currentText(), "Kabul");
    // The user picks by name, but the field receives the key: "Sylhet" stores "SL".
    lk.setCurrentIndex(lk.findText("Sylhet"));
    EXPECT_EQ(ds->FieldByName("fty")->AsString(), "SL");
    // This undoes the choice, so record 2 is back at "KB" for the plain combo below.
    ds->Cancel();

    DBComboBox combo(&host);
    combo.addItems({"SL", "KB", "CL"});
    combo.setDataSource(src);
    combo.setDataField("fty");
    EXPECT_EQ(combo.currentText(), "KB");
    // The plain combo has no separate key; the item text itself, "CL" at index 2, goes into the
    // field.
    combo.setCurrentIndex(2);
    EXPECT_EQ(ds->FieldByName("fty")->AsString(), "CL");
}

TEST_F(DbControls, PlainHelpers) {
    UpperEdit up(&host);
    QTest::keyClicks(&up, "ab-c1");
    EXPECT_EQ(up.text(), "AB-C1");
    // Setting the key to a null QChar swallows it, so "a1b2" leaves "12".
    up.OnKeyPress = [](QChar& k) { if (!k.isDigit()) k = QChar(); };
    up.clear();
    QTest::keyClicks(&up, "a1b2");
    EXPECT_EQ(up.text(), "12");

    UpperComboBox ucb(&host);
    ucb.addItems({"SL", "KB"});
    // A combo box selects its first item when items are added, so the text is cleared before
    // typing or "SL" would still be in it.
    ucb.setEditText(QString());
    QTest::keyClicks(ucb.lineEdit(), "cl");
    EXPECT_EQ(ucb.currentText(), "CL");

    DateEdit d(&host);
    EXPECT_TRUE(d.isEmpty());
    // Returning false refuses the date and keeps the previous one. In Qt, dayOfWeek() runs from 1
    // for Monday to 7 for Sunday.
    d.OnValidate = [](const QDate& x) { return x.dayOfWeek() == 7; };
    d.setDate(QDate(2026, 12, 13));                  // a Sunday
    EXPECT_EQ(d.Date(), QDate(2026, 12, 13));
    d.setDate(QDate(2026, 12, 14));                  // refused: stays on Sunday
    EXPECT_EQ(d.Date(), QDate(2026, 12, 13));
    d.clear();
    EXPECT_TRUE(d.isEmpty());
    // The Sunday rule has to go, because 2 January 2026 is a Friday and would be refused below
    // whatever the minimum date.
    d.OnValidate = nullptr;
    d.setMinDate(QDate(2026, 1, 1));
    d.setDate(QDate(2025, 12, 31));                  // refused: stays empty
    EXPECT_TRUE(d.isEmpty());
    d.setDate(QDate(2026, 1, 2));
    EXPECT_EQ(d.Date(), QDate(2026, 1, 2));

    NumberEdit num(&host);
    // The comma asks for thousands separators and ".00" for two fixed decimals, so 1234.5 reads
    // "1,234.50".
    num.setDisplayFormat("#,0.00");
    num.setValue(1234.5);
    EXPECT_EQ(num.text(), "1,234.50");
    num.setText(QString());
    QTest::keyClicks(&num, "12.5");
    EXPECT_EQ(num.Value(), 12.5);
    // No number as a whole: refused when left, its digits never kept as another number.
    num.setValue(1234.5);
    num.selectAll();
    QTest::keyClicks(&num, "12a.5");
    QTest::keyClick(&num, Qt::Key_Return);
    EXPECT_EQ(MessageService::last().text, "The value must be a number.");
    EXPECT_EQ(num.Value(), 1234.5);

    SpinEdit s(&host);
    s.setMinValue(2000);
    // The limit moves with the current year, so the expected value is computed the same way and
    // not written as a number.
    s.setMaxValue(QDate::currentDate().year() + 1);
    s.setValue2(2099);
    EXPECT_EQ(s.Value(), QDate::currentDate().year() + 1);   // clamped to the design limit
}

TEST_F(DbControls, ScreenshotWritesAPng) {
    host.resize(300, 120);
    DBEdit e(&host);
    e.setDataSource(src);
    e.setDataField("pline");
    host.show();
    const QString path = UiTestUtil::screenshot(&host, "dbcontrols");
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isFile());
    QImage img(path);
    // The picture is in device pixels: at a ratio of 2, the 300 wide host gives 600.
    EXPECT_EQ(img.width(), host.width() * int(host.devicePixelRatio()));
}

TEST_F(DbControls, NavigatorMovesEditsAndConfirmsDelete) {
    DBNavigator nav(&host);
    nav.setDataSource(src);
    EXPECT_FALSE(nav.button(NavButton::Prior)->isEnabled());
    EXPECT_TRUE(nav.button(NavButton::Next)->isEnabled());
    EXPECT_FALSE(nav.button(NavButton::Post)->isEnabled());
    nav.button(NavButton::Next)->click();
    EXPECT_EQ(ds->RecNo(), 2);
    // RecNo() counts from 1, so record 2 of 2 is the last and there is nothing to move on to.
    EXPECT_FALSE(nav.button(NavButton::Next)->isEnabled());
    nav.click(NavButton::Edit);
    EXPECT_TRUE(nav.button(NavButton::Post)->isEnabled());
    ds->FieldByName("pline")->setAsString("T222");
    nav.click(NavButton::Post);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    // The queued answer is used by the next question only. The second delete below finds none
    // queued and goes through.
    MessageService::pushAnswer(mrCancel);
    nav.click(NavButton::Delete);
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(MessageService::last().text, "Delete record?");
    nav.click(NavButton::Delete);
    EXPECT_EQ(ds->RecordCount(), 1);
    nav.setVisibleButtons({NavButton::First, NavButton::Last});
    // isHidden() tells what was hidden explicitly. isVisible() would be false for every button
    // here, because the host is not shown.
    EXPECT_TRUE(nav.button(NavButton::Post)->isHidden());
    EXPECT_FALSE(nav.button(NavButton::Last)->isHidden());
}

TEST_F(DbControls, RadioGroupByIndex) {
    RadioGroup rg(&host);
    // The buttons take their names from the group, "RadioGroup1_2" for index 2, so the group is
    // named before the items are set.
    rg.setObjectName("RadioGroup1");
    rg.setItems({"All", "SL", "KB"});
    EXPECT_EQ(rg.ItemIndex(), -1);
    int clicks = 0;
    rg.OnClick = [&] { ++clicks; };
    // Setting the index from code fires OnClick just as a click on a button does.
    rg.setItemIndex(1);
    EXPECT_TRUE(rg.button(1)->isChecked());
    EXPECT_EQ(clicks, 1);
    rg.button(2)->click();
    EXPECT_EQ(rg.ItemIndex(), 2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(rg.findChild<QRadioButton*>("RadioGroup1_2"), rg.button(2));
    rg.setItemIndex(-1);
    EXPECT_FALSE(rg.button(2)->isChecked());
    // An undeclared name would only create a dynamic property and check no button, so the next
    // line also proves that ItemIndex is a real property.
    rg.setProperty("ItemIndex", 0);                  // as a .ui file sets it
    EXPECT_TRUE(rg.button(0)->isChecked());
}

TEST_F(DbControls, OverLongValueCannotBeTyped) {
    // Text fields know their column's length in characters (UTF8 on the wire).
    EXPECT_EQ(ds->FieldByName("pline")->Size(), 10);
    EXPECT_EQ(ds->FieldByName("note")->Size(), 200);
    EXPECT_EQ(ds->FieldByName("fty")->Size(), 4);
    const QString code = QStringLiteral("T002VERYLONGLINECODE1234");   // 24 characters
    ASSERT_EQ(code.size(), 24);
    host.show();

    // A bound edit.
    DBEdit e(&host);
    e.setDataSource(src);
    e.setDataField("pline");
    EXPECT_EQ(e.maxLength(), 10);
    e.setFocus();
    e.selectAll();
    QTest::keyClicks(&e, code);
    // Keys past the tenth are refused, which leaves "T002VERYLO", so the post has nothing too long
    // to store.
    EXPECT_EQ(e.text(), code.left(10));
    ds->Post();
    EXPECT_EQ(ds->FieldByName("pline")->AsString(), code.left(10));
    // Bound to another field, the edit takes that column's length.
    e.setDataField("fty");
    EXPECT_EQ(e.maxLength(), 4);
    e.setDataField("hrs");
    // 32767 is the QLineEdit default: a number column has to lift the limit of 4 left by "fty".
    EXPECT_EQ(e.maxLength(), 32767);

    // The grid's in-place editor.
    DataGrid grid(&host);
    grid.addColumn("pline", "Line", 80);
    grid.setDataSource(src);
    grid.resize(400, 200);
    grid.show();
    // Model rows count from 0, so this is the second record. F2 then opens the editor on the
    // current cell.
    grid.setCurrentIndex(grid.model()->index(1, 0));
    QTest::keyClick(&grid, Qt::Key_F2);
    // The editor is looked up by object name under the viewport, and only after F2 has opened it.
    auto* ed = grid.viewport()->findChild<QLineEdit*>("InplaceEditor");
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->maxLength(), 10);
    ed->selectAll();
    QTest::keyClicks(ed, code);
    // Return hands the text of the editor to the field; the post then stores it.
    QTest::keyClick(ed, Qt::Key_Return);
    ds->Post();
    EXPECT_EQ(ds->FieldByName("pline")->AsString(), code.left(10));
}
