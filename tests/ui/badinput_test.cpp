// Typed input on a form at 1024x768, driven with clicks and keys at the
// widgets: bad input per editor kind (date, time, integer, decimal, text too
// long) is refused by the field's caption and the stored value, read back
// from the database after Save, stays what it was; a date typed over is
// replaced; inputs wait for their row; closing with unsaved input asks;
// file dialogs carry no "&" marks.
#include "tests/common/uitest.h"

#include "platform/data/columnranges.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"
#include "platform/ui/pendingedits.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <iostream>

namespace badinput_tests {

// Every case runs against one real table with one row, shown on one form by bound edits, a date
// box, a plain number edit and a grid. Tests act through clicks and keys only, press Save, then
// read the row back with stored(), so a value that merely looks right in a widget does not pass.
// The edits and the grid share one dataset, so the same column can be typed into from two kinds of
// editor.
class BadInputTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        // The column types supply part of the expected messages: varchar(6) gives the limit of 6
        // characters for code, and numeric(15,2) gives the 2 decimals for amt.
        exec("create table tbadin (seq integer not null primary key, qty integer, csect double precision, "
             "amt numeric(15,2), code varchar(6), sdate date, stime time, pcs integer)");
        // These are the values a refused input must leave behind, so the expected texts in the
        // tests (10, 5.5, 1.25, AB, 2026-02-03, 08:30) have to change together with this row.
        exec("insert into tbadin values (1, 10, 5.5, 1.25, 'AB', '2026-02-03', '08:30:00', 300)");
        // qty is left out on purpose of the expectations: with no range declared for it, its
        // messages quote the limits of a 32-bit integer, while csect, amt and pcs quote the
        // numbers given here.
        ColumnRanges::declare(QStringLiteral("tbadin"), {{"csect", 0, 9999}, {"amt", 0, 99999999}, {"pcs", 0, 99999999}});
        buildForm();
    }
    // The form, again after a case closed it.
    void buildForm()
    {
        // Assigning the new form here replaces a pointer that went null when an earlier one was
        // destroyed, and every other widget pointer of the fixture is set again below for the same
        // reason.
        form = new TForm(nullptr, FormStyle::Normal);
        form->setCaption("Bad Input");
        ds = new ClientDataSet(form, "Query1");
        // Edits are kept as logged changes in the dataset until Save applies them. The Save
        // handler relies on this when it asks for ChangeCount.
        ds->LogChanges = true;
        src = new DataSource(form, "DataSource1");
        src->setDataSet(ds);
        auto* lay = new QGridLayout(form);
        // Puts a caption in column 0 and its input beside it in column 1. The pairing matters,
        // because the refusals for edits are expected to name the input by this caption without
        // its colon: "Quantity:" gives "Quantity must be a whole number...".
        auto bound = [&](int row, const char* caption, const char* field, QWidget* w) {
            lay->addWidget(new QLabel(QString::fromUtf8(caption), form), row, 0);
            lay->addWidget(w, row, 1);
            if (auto* e = qobject_cast<DBEdit*>(w)) {
                e->setDataSource(src);
                e->setDataField(field);
            } else if (auto* d = qobject_cast<DBDateEdit*>(w)) {
                d->setDataSource(src);
                d->setDataField(field);
            }
            // The field name doubles as the object name, which is how at() finds the input for a
            // field in the case tables.
            w->setObjectName(QString::fromLatin1(field));
        };
        bound(0, "Quantity:", "qty", new DBEdit(form));
        bound(1, "Sections:", "csect", new DBEdit(form));
        bound(2, "Cost:", "amt", new DBEdit(form));
        bound(3, "Code:", "code", new DBEdit(form));
        bound(4, "Ship date:", "sdate", new DBDateEdit(form));
        bound(7, "Pieces:", "pcs", new DBEdit(form));
        lay->addWidget(new QLabel("Rate:", form), 8, 0);
        // This edit has no data source, so nothing typed here reaches the table. The tests compare
        // its own value before and after instead of calling stored().
        auto* rate = new NumberEdit(form);
        rate->setObjectName("rate");
        rate->setValue(3.5);
        lay->addWidget(rate, 8, 1);
        // The grid hangs on the same source as the edits but has its own titles, "Sect" against
        // "Sections:" for csect, so a message also shows which of the two editors refused the
        // text.
        grid = new DataGrid(form);
        grid->setObjectName("DBGridEh1");
        grid->setDataSource(src);
        grid->addColumn("qty", "Qty", 80);
        grid->addColumn("csect", "Sect", 80);
        grid->addColumn("code", "Code", 80);
        grid->addColumn("stime", "Time", 80);
        grid->addColumn("amt", "Amt", 80);
        grid->addColumn("sdate", "Date", 90);
        grid->addColumn("pcs", "Pieces", 90);
        lay->addWidget(grid, 5, 0, 1, 2);
        save = new QPushButton("Save", form);
        save->setObjectName("BitBtn1");
        lay->addWidget(save, 6, 1);
        exit = new QPushButton("Exit", form);
        exit->setObjectName("BitBtn2");
        lay->addWidget(exit, 6, 0);
        QObject::connect(exit, &QPushButton::clicked, form, [this] { form->Close(); });
        // Posting comes first so that the row being edited is counted among the changes.
        // ApplyUpdates is called only when there is something to write, and a result above 0 means
        // rows failed, which is raised as a DataError inside guarded.
        QObject::connect(save, &QPushButton::clicked, form, [this] {
            guarded(form, [&] {
                FormKit::postRow(*ds);
                if (ds->ChangeCount() > 0 && ds->ApplyUpdates(0) > 0) throw DataError("Can not save!");
            });
        });
        // The order by seq puts the row with seq 1 at grid row 0, the row that the tests click.
        ds->OpenWith("select * from tbadin order by seq");
        form->resize(1024, 768);
        form->show();
        // QApplication::focusWidget() gives a widget only while a window of the application has
        // the focus, and the tests send most of their keys to that widget.
        QApplication::setActiveWindow(form);
        UiTestUtil::flushEvents();
    }
    void TearDown() override
    {
        // The pointer is null when a test has already closed and destroyed the form, and deleting
        // null does nothing. The dataset, the source and the widgets are children of the form and
        // go with it, before the base class tears down.
        delete form.data();
        UiDbTest::TearDown();
    }
    template <class T>
    T* at(const char* name) { return form->findChild<T*>(QString::fromLatin1(name)); }
    // A click lands on the widget under the point (a date box's text field, say).
    void click(QWidget* w, QPoint p = {})
    {
        // A null point means the centre. QPoint(0, 0) is itself null, so the top left corner can
        // not be asked for.
        if (p.isNull()) p = w->rect().center();
        // QTest sends the event straight to the widget it is given, without looking for a child
        // under the point. The child is therefore looked up here and the point moved into its
        // coordinates.
        if (QWidget* child = w->childAt(p)) {
            p = child->mapFrom(w, p);
            w = child;
        }
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
    }
    // Reads row 1 from the table, not from the dataset, so it shows only what Save has written.
    // Dates and times get a fixed form without seconds, 08:30:00 giving "08:30", and other types
    // use the variant's own text, 5.5 giving "5.5".
    QString stored(const char* field)
    {
        const QVariant v = scalar(QStringLiteral("select %1 from tbadin where seq = 1").arg(QString::fromLatin1(field)));
        if (v.typeId() == QMetaType::QTime) return v.toTime().toString("HH:mm");
        if (v.typeId() == QMetaType::QDate) return v.toDate().toString("yyyy-MM-dd");
        return v.toString();
    }
    // Turns null by itself when a close destroys the form, which the tests use to tell a closed
    // form from an open one.
    QPointer<TForm> form;
    // This pointer and the ones below belong to the form. They are valid only as long as it lives,
    // and buildForm() sets them anew.
    ClientDataSet* ds = nullptr;
    DataSource* src = nullptr;
    DataGrid* grid = nullptr;
    QPushButton* save = nullptr;
    QPushButton* exit = nullptr;
};

TEST_F(BadInputTest, BadInputPerEditorKindIsRefusedByCaptionAndNothingIsStored)
{
    // The kind of editor decides how it is entered, which key leaves it, and whether the refusal
    // comes on leaving or while typing.
    enum class Where { Edit, DateBox, Cell };
    struct Case {
        const char* kind;
        Where where;
        const char* field;
        const char* typed;
        QString message;     // the box, or the tip where a key is kept out
        QString stored;      // read back after Save
    };
    // The cases share one row and run without a reset, which works because each of them expects
    // the starting value to survive. For the date, 31 typed over the day of 2026-02-03 makes
    // 2026-02-31. For the time, 25 is already no hour, so the message names the hour and not the
    // 99.
    const Case cases[] = {
        {"date", Where::DateBox, "sdate", "31", "Ship date: 2026-02-31 is not a date.", "2026-02-03"},
        {"time", Where::Cell, "stime", "2599", "Time: 25 is not an hour (00 to 23).", "08:30"},
        {"integer", Where::Edit, "qty", "99999999999", "Quantity must be a whole number from -2147483648 to 2147483647.",
         "10"},
        {"integer (grid)", Where::Cell, "qty", "99999999999", "Qty must be a whole number from -2147483648 to 2147483647.",
         "10"},
        {"decimal", Where::Edit, "csect", "99999999999", "Sections must be a number from 0 to 9999.", "5.5"},
        {"decimal below 0", Where::Edit, "csect", "-5", "Sections must be a number from 0 to 9999.", "5.5"},
        {"decimal (grid)", Where::Cell, "csect", "-5", "Sect must be a number from 0 to 9999.", "5.5"},
        {"decimal, cost", Where::Edit, "amt", "99999999999", "Cost must be a number from 0 to 99999999.", "1.25"},
        // More decimals than the column stores: refused, never rounded.
        {"decimal beyond scale", Where::Edit, "amt", "12.345", "Cost must be a number with at most 2 decimals.", "1.25"},
        {"decimal beyond scale (grid)", Where::Cell, "amt", "0.001", "Amt must be a number with at most 2 decimals.",
         "1.25"},
        {"text too long", Where::Edit, "code", "ABCDEFG", "Code holds at most 6 characters.", "AB"},
        {"text too long (grid)", Where::Cell, "code", "ABCDEFG", "Code holds at most 6 characters.", "AB"},
    };
    std::cout << "| editor | typed | message | stored |\n|---|---|---|---|\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Both records are emptied because the message is read from either one below. A tip left
        // over from the previous case would otherwise pass for this one's.
        MessageService::clear();
        ClearTypingRefusal();
        QWidget* typedInto = nullptr;
        if (c.where == Where::Cell) {
            // visualRect gives coordinates of the viewport, so the click has to go to the viewport
            // and not to the grid.
            const int col = grid->column(QString::fromLatin1(c.field)).index();
            click(grid->viewport(), grid->visualRect(grid->model()->index(0, col)).center());
            QTest::keyClick(grid, Qt::Key_F2);
            typedInto = QApplication::focusWidget();
            ASSERT_NE(typedInto, nullptr);
            // Checks that F2 really opened an editor and moved the focus into it. Without this the
            // keys would go to whatever else holds the focus, and the old value would survive for
            // the wrong reason.
            ASSERT_EQ(typedInto->objectName(), "InplaceEditor");
            // Selecting all lets the typed text replace the old value. The time editor is no
            // QLineEdit and is typed over section by section, from the hour on.
            if (auto* le = qobject_cast<QLineEdit*>(typedInto)) le->selectAll();
        } else if (c.where == Where::DateBox) {
            typedInto = at<QWidget>(c.field);
            click(typedInto, QPoint(8, typedInto->height() / 2));
            QTest::keyClick(typedInto, Qt::Key_End);   // the cursor at the end of the day
        } else {
            typedInto = at<QWidget>(c.field);
            click(typedInto);
            QTest::keyClick(typedInto, Qt::Key_A, Qt::ControlModifier);
        }
        QTest::keyClicks(QApplication::focusWidget(), c.typed);
        // Numbers are judged on leaving the editor, so a cell is left with Enter and an edit with
        // Tab. The date box needs no such key, as it refuses on the last digit of the day.
        if (c.where != Where::DateBox && QApplication::focusWidget())
            QTest::keyClick(QApplication::focusWidget(), c.where == Where::Cell ? Qt::Key_Return : Qt::Key_Tab);
        UiTestUtil::flushEvents();
        // A recorded box wins. Only when none was shown is the tip read, as for text too long,
        // where the extra key is kept out without a box.
        const QString message = MessageService::count() > 0 ? MessageService::last().text : LastTypingRefusal();
        EXPECT_EQ(message, c.message);
        if (c.where == Where::DateBox) {
            EXPECT_EQ(qobject_cast<DateEdit*>(typedInto)->date(), QDate(2026, 2, 3)) << "the box shows its value again";
        }
        // What was typed and refused is dropped; what was kept out never came in.
        if (QApplication::focusWidget()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        UiTestUtil::flushEvents();
        // The refused text is dropped before Save, so the Save that follows has to leave the
        // stored value as it was.
        DiscardPendingEdits(form);
        click(save);
        UiTestUtil::flushEvents();
        const QString now = stored(c.field);
        EXPECT_EQ(now, c.stored);
        std::cout << "| " << c.kind << " | " << c.typed << " | " << message.toStdString() << " | " << now.toStdString()
                  << " |\n";
    }
}

// A number typed is stored exactly as typed or not at all: a text that is no
// number as a whole, or no whole number for a whole-number column, or with more
// decimals than the column keeps, is refused by the caption with the column's
// own range and the old value is kept; in grid cells, bound edits and plain
// number edits alike.
TEST_F(BadInputTest, AMistypedNumberIsStoredAsTypedOrRefusedWhole)
{
    enum class Where { Cell, Edit, Plain };
    struct Case {
        Where where;
        const char* field;   // column, or the edit's name
        const char* typed;
        QString message;     // empty: stored
        QString stored;      // as typed (when stored)
    };
    // No range here: this is the answer for text that does not read as a number at all, such as
    // 1,5 or 0x10. A readable number outside the limits, such as 10000, gets the message with the
    // range.
    const QString sect = "Sect must be a number.";
    const QString pieces = "Pieces must be a whole number from 0 to 99999999.";
    const QString qty = "Qty must be a whole number from -2147483648 to 2147483647.";
    // A comma is accepted only as a thousands mark: 1,250.5 is stored as 1250.5, but 1,5 is
    // refused and becomes neither 15 nor 1.5. A whole-number column takes 7.0 as 7 and refuses
    // 12.7. Exponents and hex are refused even where the value would fit, as 0x10 would in csect.
    const Case cases[] = {
        {Where::Cell, "csect", "1,5", sect, ""},
        {Where::Cell, "csect", "12.5.3", sect, ""},
        {Where::Cell, "csect", "1e308", sect, ""},
        {Where::Cell, "csect", "1e9", sect, ""},
        {Where::Cell, "csect", "0x10", sect, ""},
        {Where::Cell, "csect", "10000", "Sect must be a number from 0 to 9999.", ""},
        {Where::Cell, "csect", "12.5", "", "12.5"},
        {Where::Cell, "csect", "1,250.5", "", "1250.5"},
        {Where::Cell, "csect", ".5", "", "0.5"},
        {Where::Cell, "qty", "12.7", qty, ""},
        {Where::Cell, "qty", "1,5", "Qty must be a number.", ""},
        {Where::Cell, "qty", "7.0", "", "7"},
        {Where::Cell, "qty", "1,000", "", "1000"},
        {Where::Cell, "qty", "+42", "", "42"},
        {Where::Cell, "pcs", "-700", pieces, ""},
        {Where::Cell, "pcs", "99999999999", pieces, ""},
        {Where::Cell, "pcs", "12.7", pieces, ""},
        {Where::Cell, "pcs", "1e9", pieces, ""},
        {Where::Cell, "pcs", "5000", "", "5000"},
        {Where::Cell, "amt", "12.345", "Amt must be a number with at most 2 decimals.", ""},
        {Where::Cell, "amt", "12.50", "", "12.5"},
        {Where::Edit, "csect", "1,5", "Sections must be a number.", ""},
        {Where::Edit, "csect", "0x10", "Sections must be a number.", ""},
        {Where::Edit, "csect", "-2", "Sections must be a number from 0 to 9999.", ""},
        {Where::Edit, "csect", "2.5", "", "2.5"},
        {Where::Edit, "qty", "12.7", "Quantity must be a whole number from -2147483648 to 2147483647.", ""},
        {Where::Edit, "qty", "7.0", "", "7"},
        {Where::Edit, "pcs", "-5", "Pieces must be a whole number from 0 to 99999999.", ""},
        {Where::Plain, "rate", "1,5", "Rate must be a number.", ""},
        {Where::Plain, "rate", "12a.5", "Rate must be a number.", ""},
        {Where::Plain, "rate", "1,250.75", "", "1250.75"},
    };
    std::cout << "| where | column | typed | stored / refused |\n|---|---|---|---|\n";
    for (const Case& c : cases) {
        const char* whereName = c.where == Where::Cell ? "grid cell" : c.where == Where::Edit ? "bound edit" : "number edit";
        SCOPED_TRACE(std::string(whereName) + " " + c.field + " " + c.typed);
        MessageService::clear();
        ClearTypingRefusal();
        auto* rate = at<NumberEdit>("rate");
        // Read afresh for each case, since accepted values stay in the row for the cases after it.
        // When 1,5 is refused in the bound edit for csect, the value to be kept is 0.5, stored by
        // the grid case .5 before it, and not the 5.5 of the start.
        const QString before = c.where == Where::Plain ? FloatToStr(rate->Value()) : stored(c.field);
        if (c.where == Where::Cell) {
            // Going to the code cell first makes the next click a move to a new cell, even when
            // the previous case worked in the same column.
            click(grid->viewport(), grid->visualRect(grid->model()->index(0, grid->column("code").index())).center());
            click(grid->viewport(), grid->visualRect(grid->model()->index(0, grid->column(c.field).index())).center());
            QTest::keyClick(grid, Qt::Key_F2);
            auto* ed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(ed, nullptr);
            ASSERT_EQ(ed->objectName(), "InplaceEditor");
            ed->selectAll();
            QTest::keyClicks(ed, c.typed);
            EXPECT_EQ(ed->text(), c.typed) << "the editor takes the text as typed";
            QTest::keyClick(ed, Qt::Key_Return);
        } else {
            QWidget* w = at<QWidget>(c.field);
            click(w);
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w, c.typed);
            QTest::keyClick(w, Qt::Key_Tab);
        }
        UiTestUtil::flushEvents();
        const QString message = MessageService::count() > 0 ? MessageService::last().text : LastTypingRefusal();
        EXPECT_EQ(message, c.message);
        // After a refusal Escape drops the text still standing in the editor. After an accepted
        // value it is not pressed.
        if (QWidget* f = QApplication::focusWidget(); f && !c.message.isEmpty()) QTest::keyClick(f, Qt::Key_Escape);
        UiTestUtil::flushEvents();
        QString now;
        // The plain edit has no column behind it, so its value is taken directly and Save is not
        // involved.
        if (c.where == Where::Plain) {
            now = FloatToStr(rate->Value());
            if (!c.message.isEmpty()) {
                EXPECT_EQ(rate->text(), before) << "the old value shows again";
            }
        } else {
            // Only refused input is discarded. An accepted value is left alone, for Save to write
            // it.
            if (!c.message.isEmpty()) DiscardPendingEdits(form);
            click(save);
            UiTestUtil::flushEvents();
            now = stored(c.field);
        }
        EXPECT_EQ(now, c.message.isEmpty() ? c.stored : before);
        std::cout << "| " << whereName << " | " << c.field << " | " << c.typed << " | "
                  << (message.isEmpty() ? "stored " + now.toStdString()
                                        : "refused: " + message.toStdString() + " (kept " + now.toStdString() + ")")
                  << " |\n";
    }
}

// A date or time is stored as typed (digits, or digits with "-", "/", "."
// or ":") or refused by the box's caption with its old value kept: one table of
// typed texts over a date box, a grid date cell and a grid time cell.
TEST_F(BadInputTest, DatesAndTimesAreStoredAsTypedOrRefused)
{
    enum class Where { DateBox, DateCell, TimeCell };
    struct Case {
        Where where;
        const char* typed;
        QString message;     // empty: stored
        const char* stored;  // as typed (when stored)
    };
    // The first placeholder is the caption of the box, the second the piece that was read as the
    // year. With 15.03.2026 that piece is 15, so a date typed day first is refused and not turned
    // round.
    const QString year = "%1: %2 is not a year (a date is typed year first, as 2026-03-15).";
    // The message quotes the text only as far as it went wrong: month 13 is reported as 2026-13
    // before the day counts, while 2026-02-31 needs the whole date. 29 February passes in 2028 and
    // is refused in 2027, which is no leap year. Single digits are filled up, so 2026-3-5 is
    // stored as 2026-03-05 and 7:05 as 07:05.
    const Case cases[] = {
        {Where::DateBox, "20260315", "", "2026-03-15"},
        {Where::DateBox, "2026-03-15", "", "2026-03-15"},
        {Where::DateBox, "2026/03/15", "", "2026-03-15"},
        {Where::DateBox, "2026.03.15", "", "2026-03-15"},
        {Where::DateBox, "2026-3-5", "", "2026-03-05"},
        {Where::DateBox, "2026-03-1", "", "2026-03-01"},
        {Where::DateBox, "2028-02-29", "", "2028-02-29"},
        {Where::DateBox, "2026-02-31", "Ship date: 2026-02-31 is not a date.", ""},
        {Where::DateBox, "2027-02-29", "Ship date: 2027-02-29 is not a date.", ""},
        {Where::DateBox, "2026-13-01", "Ship date: 2026-13 is not a date.", ""},
        {Where::DateBox, "2026-00-10", "Ship date: 2026-00 is not a date.", ""},
        {Where::DateBox, "26-03-15", year.arg("Ship date", "26"), ""},
        {Where::DateBox, "15.03.2026", year.arg("Ship date", "15"), ""},
        {Where::DateCell, "2026-03-15", "", "2026-03-15"},
        {Where::DateCell, "2026/3/5", "", "2026-03-05"},
        {Where::DateCell, "20260315", "", "2026-03-15"},
        {Where::DateCell, "2026-02-31", "Date: 2026-02-31 is not a date.", ""},
        {Where::DateCell, "2026-13-01", "Date: 2026-13 is not a date.", ""},
        {Where::DateCell, "26/03/15", year.arg("Date", "26"), ""},
        {Where::TimeCell, "17:45", "", "17:45"},
        {Where::TimeCell, "1745", "", "17:45"},
        {Where::TimeCell, "7:05", "", "07:05"},
        {Where::TimeCell, "17.45", "", "17:45"},
        {Where::TimeCell, "25:99", "Time: 25 is not an hour (00 to 23).", ""},
        {Where::TimeCell, "12:60", "Time: 60 is not a minute (00 to 59).", ""},
    };
    std::cout << "| box | typed | stored / refused |\n|---|---|---|\n";
    for (const Case& c : cases) {
        const char* whereName = c.where == Where::DateBox ? "date box" : c.where == Where::DateCell ? "grid date cell" : "grid time cell";
        SCOPED_TRACE(std::string(whereName) + " " + c.typed);
        // Each case starts from 2026-01-10 08:30.
        ds->Close();
        // The reset matters because several cases in a row expect the same result. Without it the
        // second 2026-03-15 would pass on the value the first one had stored. The dataset is
        // closed around the update so that the form loads the new values.
        exec("update tbadin set sdate = '2026-01-10', stime = '08:30:00' where seq = 1");
        ds->OpenWith("select * from tbadin order by seq");
        UiTestUtil::flushEvents();
        MessageService::clear();
        ClearTypingRefusal();
        const char* field = c.where == Where::TimeCell ? "stime" : "sdate";
        const QString before = stored(field);
        QWidget* box = nullptr;
        if (c.where == Where::DateBox) {
            box = at<QWidget>("sdate");
            click(box, QPoint(8, box->height() / 2));   // on the year
        } else {
            click(grid->viewport(), grid->visualRect(grid->model()->index(0, grid->column("code").index())).center());
            click(grid->viewport(), grid->visualRect(grid->model()->index(0, grid->column(field).index())).center());
            QTest::keyClick(grid, Qt::Key_F2);
            box = QApplication::focusWidget();
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->objectName(), "InplaceEditor");
            // The typed text starts with the year or the hour, so the cursor has to stand on the
            // first section.
            QTest::keyClick(box, Qt::Key_Home);
        }
        QTest::keyClicks(box, c.typed);
        QTest::keyClick(box, c.where == Where::DateBox ? Qt::Key_Tab : Qt::Key_Return);
        UiTestUtil::flushEvents();
        const QString message = MessageService::count() > 0 ? MessageService::last().text : LastTypingRefusal();
        EXPECT_EQ(message, c.message);
        // A cell editor that still has the focus is closed with Escape before Save is clicked. The
        // date box gets no Escape, as it has to return to a valid date by itself.
        if (QWidget* f = QApplication::focusWidget(); f && f->objectName() == "InplaceEditor") QTest::keyClick(f, Qt::Key_Escape);
        UiTestUtil::flushEvents();
        click(save);
        UiTestUtil::flushEvents();
        const QString now = stored(field);
        EXPECT_EQ(now, c.message.isEmpty() ? QString::fromLatin1(c.stored) : before);
        std::cout << "| " << whereName << " | " << c.typed << " | "
                  << (message.isEmpty() ? "stored " + now.toStdString()
                                        : "refused: " + message.toStdString() + " (kept " + now.toStdString() + ")")
                  << " |\n";
    }
}

// Real message boxes (not recorded ones): each is answered by a click on its
// OK button (Cancel where it asks Save / Discard / Cancel) once it shows; the
// window under it is active again when it is gone, as a window manager does.
class BoxClicker : public QObject {
public:
    BoxClicker()
    {
        // With recording off, messages open as real boxes that wait for a click, so one of these
        // objects must be alive whenever a message can come up.
        MessageService::setRecording(false);
        // The filter sits on the application because the boxes are created inside the code under
        // test and can not be reached beforehand.
        qApp->installEventFilter(this);
    }
    ~BoxClicker() override
    {
        qApp->removeEventFilter(this);
        // The other tests read MessageService::count() and last(), so recording is turned on again
        // as soon as the object goes out of scope.
        MessageService::setRecording(true);
    }
    // The text of each box in the order shown, to be compared with the list a case expects.
    QStringList texts;
protected:
    // Watches boxes come and go and returns false throughout, so no event is held back from its
    // receiver.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            if (auto* box = qobject_cast<QMessageBox*>(o); box && under_.contains(box)) {
                // Taking the entry out means that a second Hide of the same box does nothing. The
                // window is activated from a timer, after the hiding is done, and the guarded
                // pointer covers a window that is destroyed in between.
                QPointer<QWidget> w = under_.take(box);
                QTimer::singleShot(0, qApp, [w] { if (w && w->isVisible()) w->activateWindow(); });
            }
        if (e->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(o); box && !shown_.contains(box)) {
                // A box can get more than one Show event. Remembering it here keeps its text from
                // being listed twice and its button from being clicked twice.
                shown_ << box;
                // The filter runs before the box handles its own Show, so the active window noted
                // here is the one the box was opened over.
                under_.insert(box, QApplication::activeWindow());
                texts << box->text();
                QPointer<QMessageBox> b(box);
                // The click has to wait for the event loop, as the box is not ready for an answer
                // while its Show event is still being delivered. With the box as context, the
                // timer does not fire once the box is gone.
                QTimer::singleShot(0, box, [b] {
                    if (!b) return;
                    // OK is tried first, then Cancel, which for a Save / Discard / Cancel question
                    // keeps the form open. Any other box is answered by its first button, so that
                    // no box stays open and blocks the test.
                    QAbstractButton* answer = b->button(QMessageBox::Ok);
                    if (!answer) answer = b->button(QMessageBox::Cancel);
                    if (!answer && !b->buttons().isEmpty()) answer = b->buttons().constFirst();
                    if (answer) QTest::mouseClick(answer, Qt::LeftButton);
                });
            }
        return false;
    }
private:
    // Guarded pointers, so the entry of a destroyed box turns null and a new box at the same
    // address is not taken for one already answered.
    QList<QPointer<QMessageBox>> shown_;
    QHash<QObject*, QPointer<QWidget>> under_;
};

// A value refused in a cell's editor while a real box says why: after its OK
// the form is alive, and the old value is what the row holds and stores, for
// every editor kind and every way out of the cell.
TEST_F(BadInputTest, ARefusedCellValueLeavesTheFormAliveAndTheOldValueStored)
{
    // The ways to leave a cell: two keys, a click on an edit outside the grid, and the form's Exit
    // button.
    enum class Out { Tab, Enter, Click, Close };
    struct Kind {
        const char* name;
        const char* field;
        const char* typed;      // keys typed into the editor; "^V..." pastes the rest
        QStringList boxes;      // the boxes shown, in order
        bool whileTyping;       // refused as typed (the editor shows its old value again), not on the way out
    };
    const QString sect = "Sect must be a number from 0 to 9999.";
    const QString qty = "Qty must be a whole number from -2147483648 to 2147483647.";
    // Numbers are checked on the way out, dates and times as soon as the section is complete. The
    // last kind pastes 7 characters into a column of 6 and expects no box, only the tip. Each kind
    // is run with each of the four ways out, 20 passes in all.
    const Kind kinds[] = {
        {"whole number", "qty", "99999999999", {qty}, false},
        {"decimal", "csect", "-5", {sect}, false},
        {"date", "sdate", "20260231", {"Date: 2026-02-31 is not a date."}, true},
        {"time", "stime", "25", {"Time: 25 is not an hour (00 to 23)."}, true},
        {"text with a length", "code", "^VABCDEFG", {}, true},
    };
    const std::pair<Out, const char*> outs[] = {
        {Out::Tab, "Tab"}, {Out::Enter, "Enter"}, {Out::Click, "click elsewhere"}, {Out::Close, "close the form"}};
    // Six columns joined into one text, so that a change to a neighbouring cell is noticed as well
    // as one to the cell under test.
    const QString rowBefore = scalar("select qty || '/' || csect || '/' || amt || '/' || code || '/' || sdate || '/' || "
                                     "stime from tbadin where seq = 1").toString();
    std::cout << "| editor | typed | way out | boxes | form after OK | stored row |\n|---|---|---|---|---|---|\n";
    for (const Kind& k : kinds)
        for (const auto& [out, outName] : outs) {
            SCOPED_TRACE(std::string(k.name) + " / " + outName);
            // A pass that ends by closing may have destroyed the form. The next one builds it anew
            // over the same table, whose row has to be unchanged by then.
            if (!form) buildForm();
            MessageService::clear();
            ClearTypingRefusal();
            const QString shownBefore = grid->cellText(0, grid->column(QString::fromLatin1(k.field)).index());
            // Declared outside the block because the clicker, and its list with it, ends there.
            QStringList boxes;
            {
                // Lives only in this block. The Save further down runs after it, with messages
                // recorded again.
                BoxClicker clicker;
                // From another cell (a click on the current one would start its own edit later).
                click(grid->viewport(), grid->visualRect(grid->model()->index(0, grid->column("amt").index())).center());
                const int col = grid->column(QString::fromLatin1(k.field)).index();
                click(grid->viewport(), grid->visualRect(grid->model()->index(0, col)).center());
                QTest::keyClick(grid, Qt::Key_F2);
                QWidget* editor = QApplication::focusWidget();
                ASSERT_NE(editor, nullptr);
                ASSERT_EQ(editor->objectName(), "InplaceEditor");
                // A refusal could destroy the editor, so it is watched through a guarded pointer
                // and checked before it is asked for the focus.
                QPointer<QWidget> edp(editor);
                if (auto* le = qobject_cast<QLineEdit*>(editor)) le->selectAll();
                else QTest::keyClick(editor, Qt::Key_Home);
                QString typed = QString::fromLatin1(k.typed);
                // A paste brings the whole text in at once instead of key by key, so the length
                // limit has to hold for that path too.
                if (typed.startsWith("^V")) {
                    QApplication::clipboard()->setText(typed.mid(2));
                    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
                } else {
                    QTest::keyClicks(editor, typed);
                }
                ASSERT_TRUE(form && form->isVisible());
                // The events are flushed first, because the form is activated again by a timer
                // after the box has gone, and the editor can not have the focus before that.
                if (k.whileTyping) {
                    UiTestUtil::flushEvents();
                    EXPECT_EQ(clicker.texts, k.boxes);
                    EXPECT_TRUE(edp && edp->hasFocus()) << "the editor stays, with the focus";
                }
                switch (out) {
                case Out::Tab:
                case Out::Enter:
                    if (QWidget* f = QApplication::focusWidget())
                        QTest::keyClick(f, out == Out::Tab ? Qt::Key_Tab : Qt::Key_Return);
                    break;
                case Out::Click:
                    click(at<QWidget>("code"));
                    break;
                case Out::Close:
                    // Closing while a number in the editor is refused must not lose the form: the
                    // refusal comes up and the form stays open.
                    click(exit);
                    break;
                }
                UiTestUtil::flushEvents();
                boxes = clicker.texts;
            }
            const bool alive = form && form->isVisible();
            EXPECT_EQ(boxes, k.boxes);
            // Refused as typed, nothing is left to save: the form closes as asked, without a question.
            EXPECT_EQ(alive, !(out == Out::Close && k.whileTyping));
            if (alive && !k.whileTyping) {
                // The editor keeps a refused number to be mended, with the focus.
                auto* ed = qobject_cast<QLineEdit*>(grid->viewport()->findChild<QWidget*>("InplaceEditor"));
                ASSERT_NE(ed, nullptr);
                EXPECT_TRUE(ed->hasFocus());
                EXPECT_EQ(ed->text(), QString::fromLatin1(k.typed));
                // The editor still shows the refused text, but the dataset's field keeps the old
                // value.
                EXPECT_EQ(ds->FieldByName(QString::fromLatin1(k.field))->AsString(), shownBefore);
            }
            if (alive) {
                // Escape drops what was typed.
                if (QWidget* ed = grid->viewport()->findChild<QWidget*>("InplaceEditor"); ed && ed->isVisible())
                    QTest::keyClick(ed, Qt::Key_Escape);
                UiTestUtil::flushEvents();
                EXPECT_EQ(grid->cellText(0, grid->column(QString::fromLatin1(k.field)).index()), shownBefore);
                click(save);
                UiTestUtil::flushEvents();
            }
            const QString row = scalar("select qty || '/' || csect || '/' || amt || '/' || code || '/' || sdate || '/' || "
                                       "stime from tbadin where seq = 1").toString();
            EXPECT_EQ(row, rowBefore) << "nothing else changed";
            // The only row is also the last one, so Tab or Enter out of its cell must not have
            // added another.
            EXPECT_EQ(scalar("select count(*) from tbadin").toInt(), 1);
            std::cout << "| " << k.name << " | " << k.typed << " | " << outName << " | "
                      << (boxes.isEmpty() ? std::string("(tip: ") + LastTypingRefusal().toStdString() + ")"
                                          : boxes.join(" / ").toStdString())
                      << " | " << (alive ? "alive" : "closed") << " | " << row.toStdString() << " |\n";
        }
}

// The steps build on each other through the stored date: 2026-02-03 becomes 2026-02-25, then
// 2026-01-25, then 2026-01-31, and the last change back to February is refused. They can not be
// reordered or taken out one by one.
TEST_F(BadInputTest, ADateTypedOverIsReplacedAndATimeTypedOverIsKept)
{
    // The day typed over the shown 03 replaces it (today the box kept 03).
    auto* box = at<DBDateEdit>("sdate");
    click(box, QPoint(8, box->height() / 2));
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "25");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(MessageService::count(), 0);
    click(save);
    UiTestUtil::flushEvents();
    EXPECT_EQ(stored("sdate"), "2026-02-25");
    EXPECT_EQ(LastStatusMessage(), "Saved.");

    // The month typed over: a click on the month, two digits.
    auto* text = box->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    // The point is in the box's coordinates: the start of its text field, plus the width of the
    // year, the dash and the first month digit, plus 4 pixels to land inside the second digit.
    const int monthX = text->x() + text->fontMetrics().horizontalAdvance("2026-0") + 4;
    click(box, QPoint(monthX, box->height() / 2));
    // The position is worked out from font widths, so it is checked here. On the day or the year
    // the two digits would change something else.
    ASSERT_EQ(box->currentSection(), QDateTimeEdit::MonthSection);
    QTest::keyClicks(box, "01");
    QTest::keyClick(box, Qt::Key_Tab);
    click(save);
    UiTestUtil::flushEvents();
    EXPECT_EQ(stored("sdate"), "2026-01-25");

    // The 31st, then February typed over January: refused, not cut to the 28th.
    click(box, QPoint(8, box->height() / 2));
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "31");
    QTest::keyClick(box, Qt::Key_Tab);
    click(save);
    UiTestUtil::flushEvents();
    EXPECT_EQ(stored("sdate"), "2026-01-31");
    MessageService::clear();
    click(box, QPoint(monthX, box->height() / 2));
    QTest::keyClicks(box, "02");
    // The refusal comes with the second digit, before Tab is pressed. The messages were cleared
    // just above, so the count covers this step alone.
    ASSERT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().text, "Ship date: 2026-02-31 is not a date.");
    EXPECT_EQ(box->date(), QDate(2026, 1, 31));
    QTest::keyClick(box, Qt::Key_Tab);
    click(save);
    UiTestUtil::flushEvents();
    EXPECT_EQ(stored("sdate"), "2026-01-31");
    MessageService::clear();

    // A good time typed into the grid's time editor over 08:30.
    const int col = grid->column("stime").index();
    click(grid->viewport(), grid->visualRect(grid->model()->index(0, col)).center());
    QTest::keyClick(grid, Qt::Key_F2);
    // No colon is typed: after 17 the editor goes on to the minutes by itself, which then take 45.
    QTest::keyClicks(QApplication::focusWidget(), "1745");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(MessageService::count(), 0);
    click(save);
    UiTestUtil::flushEvents();
    EXPECT_EQ(stored("stime"), "17:45");
}

TEST_F(BadInputTest, InputsWaitForTheirRowAndClosingWithUnsavedInputAsks)
{
    // No row yet: the inputs are disabled (typing would be thrown away), labels stay.
    ds->Close();
    // No row has seq 0, so the dataset is open but empty.
    ds->OpenWith("select * from tbadin where seq = 0");
    UiTestUtil::flushEvents();
    for (const char* f : {"qty", "csect", "code", "sdate"}) EXPECT_FALSE(at<QWidget>(f)->isEnabled()) << f;
    // A row that is only appended and not yet saved is enough to enable the inputs. It is given
    // its key and then cancelled, so nothing of it reaches the table.
    ds->Append();
    ds->FieldByName("seq")->setValue(2);
    UiTestUtil::flushEvents();
    for (const char* f : {"qty", "csect", "code", "sdate"}) EXPECT_TRUE(at<QWidget>(f)->isEnabled()) << f;
    ds->Cancel();
    ds->Close();
    ds->OpenWith("select * from tbadin order by seq");
    UiTestUtil::flushEvents();
    EXPECT_TRUE(at<QWidget>("qty")->isEnabled());

    // Typed and not saved: closing asks Save / Discard / Cancel.
    auto* code = at<DBEdit>("code");
    click(code);
    QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(code, "XY");
    MessageService::clear();
    // The answer is queued before Close(), since the question is asked and answered within that
    // call.
    MessageService::pushAnswer(mrCancel);
    form->Close();
    UiTestUtil::flushEvents();
    // An assertion that ends the test, because the lines after it use the code edit, which would
    // be gone together with the form.
    ASSERT_TRUE(form) << "Cancel keeps the form open";
    ASSERT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().text, "Save the changes in \"Bad Input\"?");
    EXPECT_EQ(code->text(), "XY") << "the typing stays";
    // mrYes stands for the Save button of the question.
    MessageService::pushAnswer(mrYes);
    form->Close();
    UiTestUtil::flushEvents();
    // The pointer is null only when the form has really been destroyed, not just hidden. The edit
    // is gone as well, so the value is read from the table.
    EXPECT_FALSE(form) << "Save closes it";
    EXPECT_EQ(stored("code"), "XY");
}

TEST_F(BadInputTest, AMissingValueIsAskedForByTheControlsCaption)
{
    // The column itself allows null, so the refusal has to come from this flag on the field and
    // not from the database.
    ds->FieldByName("code")->Required = true;
    auto* code = at<DBEdit>("code");
    click(code);
    QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(code, Qt::Key_Delete);
    MessageService::clear();
    click(save);
    UiTestUtil::flushEvents();
    // Ends the test when nothing was reported, before last() is asked for a message that is not
    // there.
    ASSERT_GE(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().text, "Enter the Code.");
    EXPECT_EQ(stored("code"), "AB");
}

TEST_F(BadInputTest, FileDialogsShowNoAmpersands)
{
    for (int kind : {int(MessageRecord::OpenFile), int(MessageRecord::SaveFile), int(MessageRecord::Directory)}) {
        // The title is given with a mark, so "&Export" has to come out as "Export". The dialog has
        // the form as its parent, but the pointer deletes it at the end of each pass, and Qt then
        // takes it off the form's children.
        std::unique_ptr<QFileDialog> d(NewFileDialog(form, kind, "&Export", QString(), "Excel (*.xlsx)|*.xlsx"));
        EXPECT_EQ(d->windowTitle(), "Export");
        for (auto l : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Accept,
                       QFileDialog::Reject})
            EXPECT_FALSE(d->labelText(l).contains('&')) << d->labelText(l).toStdString();
        for (const QLabel* l : d->findChildren<QLabel*>()) EXPECT_FALSE(l->text().contains('&')) << l->text().toStdString();
        for (const QAbstractButton* b : d->findChildren<QAbstractButton*>())
            if (b->isVisible()) {
                EXPECT_FALSE(b->text().contains('&')) << b->text().toStdString();
            }
    }
}

}  // namespace badinput_tests
