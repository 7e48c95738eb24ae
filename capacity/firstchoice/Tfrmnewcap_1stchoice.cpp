/*
 * Loads one option's week rows into a grouped grid, lets the user edit them, and moves the option
 * through chosen, confirmed and locked states and a separate budget lock. ComboBox2Change turns
 * factory, year, month and option name into a number and opens Query1; opening it sets the week
 * titles and the budget state, and a post on it passes to Query1AfterPost for storing. Query2 is
 * the shared work query, so its results must be read and closed before another method is called.
 * State lives in the widgets: the texts of Label1, BitBtn1, BitBtn4 and BitBtn7 are compared to
 * pick a step, so changing a text changes behaviour.
 */
#include "capacity/firstchoice/Tfrmnewcap_1stchoice.h"
#include "ui_Tfrmnewcap_1stchoice.h"

#include "app/rights/rights.h"
#include "capacity/firstchoice/Tfrmonhand_dwf.h"
#include "capacity/firstchoice/firstchoice_sql.h"
#include "capacity/firstchoice/firstchoicepost.h"
#include "platform/data/clientdataset.h"
#include "platform/data/dbunit.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/format/formatting.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QDate>
#include <array>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <functional>

FormVar<Tfrmnewcap_1stchoice> frmnewcap_1stchoice;

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
// The same name serves as grid column and as dataset field: 3 gives "W3" in both.
QString weekField(int n) { return QStringLiteral("W%1").arg(n); }

// These three are shown in Label1 and also compared with its text as the option's state; an empty
// label means no state.
const QString kChosen = QStringLiteral("Chosen");
const QString kConfirmed = QStringLiteral("Confirmed");
const QString kLocked = QStringLiteral("Locked");
// BitBtn7 shows the action it would do next, and BitBtn7Click reads that text to learn whether the
// budget is locked now.
const QString kLockBudget = QStringLiteral("Lock balance for budget");
const QString kUnlockBudget = QStringLiteral("Unlock budget balance");

// True only for OK; Cancel counts as no.
bool ask(const QString& text)
{
    return MessageBox(text, QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// The calendar option box as a number; a text that is none raises the
// conversion error of the old platform.
int calendarNumber(const QString& text)
{
    bool ok = false;
    // Blanks around the number are dropped, so " 3 " gives 3, while an empty text or "3a" throws.
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

// Colours a row by its SEQ1 value. Values not listed get an invalid QColor, the same result the
// grid callback gives when the field is missing.
QColor rowColour(int seq1)
{
    switch (seq1) {
    case 4:
    case 118:
        return QColor(251, 252, 205);
    case 7:
    case 120:
    case 125:
        return QColor(180, 188, 224);
    case 197:
    case 198:
        return QColor(183, 221, 203);
    default:
        return QColor();
    }
}
} // namespace

Tfrmnewcap_1stchoice::Tfrmnewcap_1stchoice(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_1stchoice)
{
    ui->setupUi(this);
    // The option name is the elements' option description (eighty characters).
    ui->ComboBox2->lineEdit()->setMaxLength(80);
    // The limit is 2030 until the calendar catches up: in 2035 it is 2036. A spin box clamps a
    // larger value, so a year passed in by a caller must fit below this.
    ui->SpinEdit2->setMaximum(std::max(2030, QDate::currentDate().year() + 1));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    // The column order matters beyond sorting: ComboBox1Change passes its FindKey values in
    // exactly this order, plant, seq, seq2, seq1.
    Query1->AddIndex(L("idx1"), L("tplant;seq;seq2;seq1"));
    Query1->setIndexName(L("idx1"));
    // Both hooks are set before the first open, so no load skips the headings and budget state and
    // no post skips the write to the database.
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);

    GroupedGrid* v = ui->cxView1;
    v->setDataSource(DataSource1);
    // The hidden class and element columns last: a group's title spans from the first column.
    v->addColumn(L("SDESC1"), L("Item(s)"), 152);
    v->addColumn(L("TTL"), L("Def."), 82);
    v->addColumn(L("WFP"), L("%"), 48);
    // All six week columns are created once; setWeekHeadings later hides W5 and W6 for shorter
    // months.
    for (int n = 1; n <= 6; ++n)
        v->addColumn(weekField(n), weekField(n), 130);
    v->addColumn(L("GRP1"), L("Class"));
    v->addColumn(L("SEQ1"), QString());
    v->setColumnShown(L("GRP1"), false);
    v->setColumnShown(L("SEQ1"), false);
    v->setGroupFields({L("GRP1")});
    // The value is read by record number, not from the current row, so painting does not have to
    // move the dataset's cursor.
    v->OnRecordColor = [this](int record) {
        Field* f = Query1->FindField(L("SEQ1"));
        return f ? rowColour(Query1->valueAt(record, f->Index()).toInt()) : QColor();
    };
    setWeeksEditable(true);
    // Only the week headers act: the clicked field is matched against W1 to W6 without regard to
    // case, and the week number is copied into the handler.
    connect(v, &GroupedGrid::headerClicked, this, [this](const QString& field) {
        for (int n = 1; n <= 6; ++n)
            if (field.compare(weekField(n), Qt::CaseInsensitive) == 0)
                guarded(this, [this, n] { WeekHeaderClick(n); });
    });

    // The pop-up menu: two entries shown, five more only by their shortcuts.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(L("PopupMenu1"));
    // Builds one action and stores it in the member passed by reference. The handler runs inside
    // guarded, as the other user events do.
    auto item = [this](QAction*& a, const char* name, const QString& text, const QKeySequence& key, bool shown,
                       std::function<void()> handler) {
        a = new QAction(text, this);
        a->setObjectName(L(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        if (shown)
            PopupMenu1->addAction(a);
        // The action is added to the form as well as to the menu. A shortcut works only for an
        // action that belongs to a widget, and the entries left out of the menu have no other.
        addAction(a);
        connect(a, &QAction::triggered, this, [this, handler] { guarded(this, handler); });
    };
    using Self = Tfrmnewcap_1stchoice;
    // Wraps a member function of this form as the plain callable that item expects.
    auto run = [this](void (Self::*h)()) { return std::function<void()>([this, h] { (this->*h)(); }); };
    item(DetailWorksheet1, "DetailWorksheet1", L("Detail Worksheet"), {}, true, run(&Self::DetailWorksheet1Click));
    item(OnhanddWFpresent1, "OnhanddWFpresent1", L("On-hand dWF (present)"), {}, true, run(&Self::OnhanddWFpresent1Click));
    item(Refresh1, "Refresh1", L("Refresh"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F5), false, run(&Self::Refresh1Click));
    item(Expand1, "Expand1", L("Expand"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E), false,
         [this] { ui->cxView1->FullExpand(); });
    item(Collapse1, "Collapse1", L("Collapse"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), false,
         [this] { ui->cxView1->FullCollapse(); });
    item(Copytonew1, "Copytonew1", L("Copy to new"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y), false,
         run(&Self::Copytonew1Click));
    item(DeleteBalancing1, "DeleteBalancing1", L("Delete Balancing"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X), false,
         run(&Self::DeleteBalancing1Click));
    // A scroll area reports the position in viewport coordinates, so the viewport does the mapping
    // to the screen.
    connect(v, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(ui->cxView1->viewport()->mapToGlobal(p)); });

    // Header events: entering either box lists the month's options; a change
    // the user makes to either loads the option named.
    for (QComboBox* cb : {static_cast<QComboBox*>(ui->ComboBox2), static_cast<QComboBox*>(ui->ComboBox3)}) {
        // In an editable box the focus lands on the inner line edit, not on the box, so both are
        // watched.
        cb->installEventFilter(this);
        if (cb->lineEdit())
            cb->lineEdit()->installEventFilter(this);
        // textActivated and textEdited fire for the user's own picks and typing, not for
        // setEditText. Code that sets the name must therefore call ComboBox2Change itself.
        connect(cb, &QComboBox::textActivated, this, [this] { guarded(this, [this] { ComboBox2Change(); }); });
        if (cb->lineEdit())
            connect(cb->lineEdit(), &QLineEdit::textEdited, this, [this] { guarded(this, [this] { ComboBox2Change(); }); });
    }
    // Unlike the box signals, valueChanged also fires when code sets a new month. applySetUp
    // relies on this to preselect an option; setting the value already shown fires nothing.
    connect(ui->SpinEdit1, &QSpinBox::valueChanged, this, [this] { guarded(this, [this] { SpinEdit1Change(); }); });
    connect(ui->ComboBox1, &QComboBox::textActivated, this, [this] { guarded(this, [this] { ComboBox1Change(); }); });
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
            [this] { guarded(this, [this] { ComboBox1Change(); }); });

    FormKit::wire(this, {{"BitBtn2", &Tfrmnewcap_1stchoice::BitBtn2Click},
                         {"BitBtn4", &Tfrmnewcap_1stchoice::BitBtn4Click},
                         {"BitBtn1", &Tfrmnewcap_1stchoice::BitBtn1Click},
                         {"BitBtn3", &Tfrmnewcap_1stchoice::BitBtn3Click},
                         {"BitBtn6", &Tfrmnewcap_1stchoice::BitBtn6Click},
                         {"BitBtn7", &Tfrmnewcap_1stchoice::BitBtn7Click}});
    FormKit::wireClose(this, "BitBtn5");
    FormKit::wireClose(this, "BitBtn8");
}

Tfrmnewcap_1stchoice::~Tfrmnewcap_1stchoice() { delete ui; }

void Tfrmnewcap_1stchoice::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Sets the week titles from the year and month boxes, so the grid has headings even before an
// option is loaded.
void Tfrmnewcap_1stchoice::FormShow()
{
    guarded(this, [this] { setWeekHeadings(); });
}

bool Tfrmnewcap_1stchoice::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        // A line edit is traced back to the box that owns it, so focus on either part counts as
        // entering the box.
        QObject* box = o->parent() == ui->ComboBox2 || o->parent() == ui->ComboBox3 ? o->parent() : o;
        if (box == ui->ComboBox2 || box == ui->ComboBox3)
            guarded(this, [this] { ComboBox2Enter(); });
    }
    // The event is passed on in every case; listing the options is only a side effect of the
    // focus.
    return TForm::eventFilter(o, e);
}

// Opens the form ready to build a named option. The order matters: setting the month runs
// SpinEdit1Change, which empties the name box, so the name goes in after the month and the load
// comes once all four values stand.
Tfrmnewcap_1stchoice* Tfrmnewcap_1stchoice::OpenNewOption(const QString& factory, int year, int month, const QString& name)
{
    return OpenRegistered<Tfrmnewcap_1stchoice>(L("Tfrmnewcap_1stchoice"), [&](Tfrmnewcap_1stchoice& f) {
        f.setCaption(L("New Setup Option"));
        for (QWidget* b : {f.ui->BitBtn1, f.ui->BitBtn4, f.ui->BitBtn5})
            b->setVisible(false);
        for (QWidget* b : {f.ui->BitBtn3, f.ui->BitBtn6, f.ui->BitBtn7, f.ui->BitBtn8})
            b->setVisible(true);
        // BitBtn4 is hidden here, so this text is a marker, not a label: hidden together with
        // "New" makes ComboBox2Change generate the week rows before it reads them.
        f.ui->BitBtn4->setText(L("New"));
        f.ui->SpinEdit1->setValue(month);
        f.ui->ComboBox3->setText(factory);
        f.ui->SpinEdit2->setValue(year);
        f.ui->ComboBox2->setEditText(name);
        // setEditText raises no user event, so the load is started by hand.
        f.ComboBox2Change();
        f.ui->cxView1->setReadOnly(false);
    });
}

QString Tfrmnewcap_1stchoice::factory() const { return ui->ComboBox3->Text(); }
int Tfrmnewcap_1stchoice::year() const { return ui->SpinEdit2->value(); }
int Tfrmnewcap_1stchoice::month() const { return ui->SpinEdit1->value(); }
QString Tfrmnewcap_1stchoice::optionName() const { return ui->ComboBox2->currentText(); }
int Tfrmnewcap_1stchoice::currentInt(const char* field) const { return Query1->FieldByName(L(field))->AsInteger(); }
QString Tfrmnewcap_1stchoice::currentText(const char* field) const { return Query1->FieldByName(L(field))->AsString(); }

// Takes the number of weeks from the columns on show, so setWeekHeadings must have run for the
// month: W6 shown gives 6, only W5 gives 5, neither gives 4.
int Tfrmnewcap_1stchoice::slotCount() const
{
    if (ui->cxView1->columnShown(L("W6")))
        return 6;
    return ui->cxView1->columnShown(L("W5")) ? 5 : 4;
}

// Gathers what the detail windows need from two sources: the key from the current row, the rest
// from the header boxes. With no row loaded the key fields keep their defaults.
FirstChoiceOption Tfrmnewcap_1stchoice::option() const
{
    FirstChoiceOption o;
    if (Query1->Active() && !Query1->IsEmpty()) {
        o.tplant = currentText("TPLANT");
        o.yr = currentInt("YR");
        o.m1 = currentInt("M1");
        o.seq = currentInt("SEQ");
    }
    o.factory = factory();
    o.year = year();
    o.month = month();
    o.optionName = optionName();
    for (int n = 1; n <= 6; ++n)
        o.weekTitles << ui->cxView1->columnTitle(weekField(n));
    // The titles list has six entries even when W5 or W6 is hidden, so these two flags tell which
    // of the last ones count.
    o.week5Shown = ui->cxView1->columnShown(L("W5"));
    o.week6Shown = ui->cxView1->columnShown(L("W6"));
    return o;
}

// The month's options by name; option 1 is never offered. A list that is
// current stays as it is: focus comes back to the box when its list closes
// on a pick, and a refill then would drop the pick.
void Tfrmnewcap_1stchoice::ComboBox2Enter()
{
    QStringList names;
    Query2->OpenWith(firstchoice_sql::sql("optionNames"), {month(), factory(), year()});
    for (Query2->First(); !Query2->Eof(); Query2->Next())
        names << Query2->Fields(0)->AsString();
    Query2->Close();
    QStringList listed;
    for (int i = 0; i < ui->ComboBox2->count(); ++i)
        listed << ui->ComboBox2->itemText(i);
    if (listed == names)
        return;
    const QString kept = ui->ComboBox2->currentText();
    // Clearing and refilling change the box's text and would signal it; the signals are held back
    // and the text the user had is put back afterwards.
    QSignalBlocker block(ui->ComboBox2);
    ui->ComboBox2->clear();
    ui->ComboBox2->addItems(names);
    ui->ComboBox2->setEditText(kept);
}

// Finds the option's number by name, shows its state, fills in its calendar option and loads its
// week rows. It is also the reload used by Refresh1Click, so it must work when the same option is
// already on screen.
void Tfrmnewcap_1stchoice::ComboBox2Change()
{
    WaitCursor wait(CursorKind::SQLWait);
    const QString name = optionName();
    if (name.isEmpty())
        return;
    Query2->OpenWith(firstchoice_sql::sql("optionByName"), {month(), name, factory(), year()});
    // 1 stands for nothing to load: an unknown name, a null number and option 1 itself all stop
    // before the calendar and the rows are touched.
    int seq = 1;
    if (!Query2->IsEmpty()) {
        Field* s = Query2->FieldByName(L("seq"));
        seq = s->IsNull() ? 1 : s->AsInteger();
        Field* fchoice = Query2->FieldByName(L("fchoice"));
        // The furthest state wins, so the order of tests matters: with cfmd and fchoice both true
        // the label reads Confirmed, and with appr as well it reads Locked. A null fchoice with
        // the other two false leaves the label as it was.
        if (Query2->FieldByName(L("appr"))->AsBoolean())
            ui->Label1->setText(kLocked);
        else if (Query2->FieldByName(L("cfmd"))->AsBoolean())
            ui->Label1->setText(kConfirmed);
        else if (fchoice->AsBoolean())
            ui->Label1->setText(kChosen);
        else if (!fchoice->IsNull())
            ui->Label1->clear();
    }
    Query2->Close();
    if (seq <= 1)
        return;
    Query2->OpenWith(firstchoice_sql::sql("optionCalendar"), {factory(), year(), month(), seq});
    // Set by code, this text does not run ComboBox1Change, so loading an option does not overwrite
    // its stored hours with those of the calendar.
    if (!Query2->IsEmpty() && !Query2->Fields(0)->IsNull())
        ui->ComboBox1->setEditText(Query2->Fields(0)->AsString());
    Query2->Close();
    // Must come before the rows are read, or a new option would open without the rows generated
    // for it.
    if (ui->BitBtn4->isHidden() && ui->BitBtn4->text() == QLatin1String("New"))
        Query2->ExecuteWith(firstchoice_sql::sql("genWeeks"), {factory(), year(), seq, month()});
    // The open that follows fires Query1AfterOpen, which renews formats, headings and budget state
    // for the new rows.
    Query1->Close();
    Query1->OpenWith(firstchoice_sql::sql("weekRows"), {factory(), year(), seq, month()});
}

void Tfrmnewcap_1stchoice::Query1AfterOpen()
{
    // Formats are set again after each open, and FindField lets a result without one of these
    // columns pass. A value of 1.5 shows as 1.5000.
    for (const char* f : {"TTL", "W1", "W2", "W3", "W4", "W5", "W6"})
        if (Field* fld = Query1->FindField(L(f)))
            fld->DisplayFormat = L("0.0000");
    // Null and zero percentages show as blank instead of 0.00; 12.5 shows as 12.50.
    if (Field* wfp = Query1->FindField(L("WFP")))
        wfp->OnGetText = [](Field& f, QString& text, bool) {
            text = f.IsNull() || f.AsFloat() == 0 ? QString() : FormatFloat(L("0.00"), f.AsFloat());
        };
    setWeekHeadings();
    // Needs the open rows, since it looks up the lock by the current row's key.
    applyBudgetState();
}

// Titles the week columns and shows as many as the month has. The row count n decides: 4 hides W5
// and W6, 5 shows W5, 6 shows both, and no rows at all hides both.
void Tfrmnewcap_1stchoice::setWeekHeadings()
{
    Query3->OpenWith(firstchoice_sql::sql("weekHeadings"), {year(), month()});
    int n = 0;
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        ++n;
        if (n > 6)
            continue;
        // Week 23 with flag X from June 1 to June 7 gives "Week 23 X (06/01-06/07)". The four
        // values go into one arg call, so a percent sign inside one of them is not taken for a
        // placeholder.
        const QString title = QStringLiteral("Week %1 %2 (%3-%4)")
                                  .arg(Query3->FieldByName(L("wkno"))->AsString(), Query3->FieldByName(L("flag"))->AsString(),
                                       Query3->FieldByName(L("x1"))->AsDate().toString(L("MM/dd")),
                                       Query3->FieldByName(L("x2"))->AsDate().toString(L("MM/dd")));
        ui->cxView1->setColumnTitle(weekField(n), title);
    }
    Query3->Close();
    ui->cxView1->setColumnShown(L("W5"), n == 5 || n == 6);
    ui->cxView1->setColumnShown(L("W6"), n == 6);
}

// Sets all six columns, hidden ones included, so a week that becomes visible later already has the
// right state.
void Tfrmnewcap_1stchoice::setWeeksEditable(bool editable)
{
    weeksEditable_ = editable;
    for (int n = 1; n <= 6; ++n)
        ui->cxView1->setColumnEditable(weekField(n), editable);
}

// The option counts as locked when the budget query returns a row with a non-null first field; an
// empty Query1 counts as unlocked. A lock freezes the calendar box and the week columns together.
void Tfrmnewcap_1stchoice::applyBudgetState()
{
    bool locked = false;
    if (!Query1->IsEmpty()) {
        Query2->OpenWith(firstchoice_sql::sql("budgetOf"), {currentText("TPLANT"), currentInt("YR"), currentInt("SEQ")});
        locked = !Query2->IsEmpty() && !Query2->Fields(0)->IsNull();
        Query2->Close();
    }
    ui->ComboBox1->setEnabled(!locked);
    setWeeksEditable(!locked);
    ui->BitBtn7->setText(locked ? kUnlockBudget : kLockBudget);
}

// The month change preselects by the state button's text.
void Tfrmnewcap_1stchoice::SpinEdit1Change()
{
    ui->ComboBox2->clear();
    ui->ComboBox2->setEditText(QString());
    // With the state button hidden there is no step to prepare for, so the name box stays empty.
    if (!ui->BitBtn4->isHidden()) {
        const QString text = ui->BitBtn4->text();
        // Each step preselects the option that passed the step before it: confirming looks for the
        // chosen one, master locking for the confirmed one. Other button texts preselect nothing.
        const char* flag = text == QLatin1String("Confirmed and Save")       ? "fchoice"
                           : text == QLatin1String("Master Locked and Save") ? "cfmd"
                                                                             : nullptr;
        if (flag) {
            // A column name cannot be a bound parameter, so the flag is put into the statement
            // text; it comes from the two fixed names above.
            Query2->OpenWith(firstchoice_sql::sql("preselect").arg(L(flag)), {month(), factory(), year()});
            if (!Query2->IsEmpty() && !Query2->Fields(0)->IsNull())
                ui->ComboBox2->setEditText(Query2->Fields(0)->AsString());
            Query2->Close();
        }
    }
    if (!optionName().isEmpty())
        ComboBox2Change();
}

// The working hours of the calendar option into the element 9 row of display
// group 16; without that row nothing is written.
void Tfrmnewcap_1stchoice::ComboBox1Change()
{
    const QString text = ui->ComboBox1->currentText();
    if (text.isEmpty())
        return;
    const int opt = calendarNumber(text);
    Query2->OpenWith(firstchoice_sql::sql("calendarHours"), {factory(), year(), month(), opt});
    // Starts at zero, so weeks without a calendar row are written as 0: four rows fill W1 to W4
    // and set W5 and W6 to 0. Rows past the sixth are not read.
    std::array<double, 6> hours{};
    int n = 0;
    for (Query2->First(); !Query2->Eof() && n < 6; Query2->Next())
        hours[size_t(n++)] = Query2->FieldByName(L("sect"))->AsFloat();
    Query2->Close();
    // Follows index idx1: 16 is matched against seq2 and 9 against seq1. A hit also moves the
    // grid's current row there.
    const QVariantList key{currentText("TPLANT"), currentInt("SEQ"), 16, 9};
    if (!Query1->FindKey(key))
        return;
    Query1->Edit();
    for (int k = 1; k <= 6; ++k)
        Query1->FieldByName(weekField(k))->setAsFloat(hours[size_t(k - 1)]);
    // The post is what stores the hours, through Query1AfterPost.
    Query1->Post();
}

// Sends the posted row to the database with the number of weeks in use and whether the option has
// any state. It works through Query2, so no caller may post Query1 while still reading a Query2
// result.
void Tfrmnewcap_1stchoice::Query1AfterPost()
{
    firstchoice::PostWeekRow(*Query2, RowOf(*Query1), slotCount(), !ui->Label1->text().isEmpty());
}

// The statement takes seq before month, as genWeeks does, while the one named chosen takes month
// before seq. The values are bound by position, so a swap would go unnoticed.
void Tfrmnewcap_1stchoice::updateBalance(const QString& plant, int yr, int seq, int m)
{
    Query2->ExecuteWith(firstchoice_sql::sql("updBalance"), {plant, yr, seq, m});
}

// The month's calendar option into tbl_cap_optc; "Can not save!" when the box holds no number.
bool Tfrmnewcap_1stchoice::writeMonthCalendar()
{
    bool ok = false;
    const int opt = ui->ComboBox1->currentText().trimmed().toInt(&ok);
    if (!ok) {
        ShowMessage(L("Can not save!"));
        return false;
    }
    const QVariantMap row{{L("tplant"), factory()}, {L("yr"), year()}, {L("m1"), month()}, {L("opt_c"), opt}};
    return firstchoice::Written([&] {
        ExecuteBound(*Query2, firstchoice::MonthCalendarWrite().only({L("opt_c")}).boundUpdate(row));
    });
}

// Saves in a fixed order: the option's calendar number, the pending grid edit, the row's month
// figure, then the month's calendar and balance if the option has an open state. The reload comes
// last so the screen shows what was stored.
void Tfrmnewcap_1stchoice::BitBtn2Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const int seq = currentInt("SEQ");
    Query2->OpenWith(firstchoice_sql::sql("optcNewRow"), {factory(), year(), month(), seq});
    const bool stored = !Query2->IsEmpty();
    Query2->Close();
    QVariantMap optc{{L("tplant"), factory()}, {L("yr"), year()}, {L("m1"), month()}, {L("seq"), seq},
                     {L("sdesc"), optionName()}};
    // A first save inserts the row, and a text that is no number throws before anything is
    // written. A later save updates opt_c alone, and there a bad number only shows a message while
    // the rest of the save goes on.
    if (!stored) {
        optc.insert(L("opt_c"), calendarNumber(ui->ComboBox1->currentText()));
        ExecuteBound(*Query3, firstchoice::OptionCalendarWrite().insert(optc));
    } else {
        bool ok = false;
        optc.insert(L("opt_c"), ui->ComboBox1->currentText().trimmed().toInt(&ok));
        if (!ok)
            ShowMessage(L("Can not save!"));
        else
            firstchoice::Written([&] {
                ExecuteBound(*Query2, firstchoice::OptionCalendarWrite().only({L("opt_c")}).boundUpdate(optc));
            });
    }
    // An edit still open in the grid is stored first, so that the month figure, taken through
    // Query2, includes it.
    FormKit::post(*Query1);
    // The current row's month figure, whatever the state.
    const firstchoice::WeekRowKey k = firstchoice::KeyOfRow(RowOf(*Query1));
    firstchoice::WriteMonth(*Query2, k, firstchoice::MonthFigure(*Query2, k, slotCount()));
    const QString state = ui->Label1->text();
    // Chosen and Confirmed options feed the month's calendar and balance; an option without state
    // or a locked one leaves them alone here.
    if (!state.isEmpty() && state != kLocked) {
        writeMonthCalendar();
        updateBalance(factory(), year(), seq, month());
    }
    Refresh1Click();
}

void Tfrmnewcap_1stchoice::BitBtn6Click() { Refresh1Click(); }

void Tfrmnewcap_1stchoice::Refresh1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    // The reload below closes Query1, so an edit not yet posted would be lost.
    FormKit::post(*Query1);
    // Generates from the current row's own key, not from the header boxes, which the user may have
    // changed since the load.
    Query2->ExecuteWith(firstchoice_sql::sql("genWeeks"),
                        {currentText("TPLANT"), currentInt("YR"), currentInt("SEQ"), currentInt("M1")});
    ComboBox2Change();
    // Read after the reload, because ComboBox2Change has just renewed the label from the database.
    const QString state = ui->Label1->text();
    if (state == kChosen || state == kConfirmed || state == kLocked)
        Query3->ExecuteWith(firstchoice_sql::sql("chosen"),
                            {currentText("TPLANT"), currentInt("YR"), currentInt("M1"), currentInt("SEQ")});
}

// The flag on this option and off the month's others, both sheets, with the
// month's calendar option first: one unit of work.
void Tfrmnewcap_1stchoice::setFlag(const QString& flag, bool withCalendar, int seq)
{
    const QVariantList values{factory(), year(), seq, month()};
    try {
        // Nothing counts until commit at the end; an error in any statement skips it and ends in
        // the message.
        DbUnit unit(Query2->database());
        if (withCalendar && !ui->ComboBox1->currentText().isEmpty()) {
            const QVariantMap row{{L("tplant"), factory()},
                                  {L("yr"), year()},
                                  {L("m1"), month()},
                                  {L("opt_c"), calendarNumber(ui->ComboBox1->currentText())}};
            ExecuteBound(*Query2, firstchoice::MonthCalendarWrite().only({L("opt_c")}).boundUpdate(row));
        }
        // The others are cleared before this option is set, first in the week rows and then in the
        // option rows. The four statements share one value list, so their parameters must keep the
        // same order.
        Query2->ExecuteWith(firstchoice_sql::sql("flagWeekOthers").arg(flag), values);
        Query2->ExecuteWith(firstchoice_sql::sql("flagWeekOption").arg(flag), values);
        Query2->ExecuteWith(firstchoice_sql::sql("flagOthers").arg(flag), values);
        Query2->ExecuteWith(firstchoice_sql::sql("flagOption").arg(flag), values);
        unit.commit();
    } catch (const DataError&) {
        ShowMessage(L("Can not save!"));
    }
}

// Saves first, then takes the step named by its own text. The state is compared so that a step
// already taken only gives a message, and the balance is updated after either outcome, even if the
// user declines.
void Tfrmnewcap_1stchoice::BitBtn4Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    BitBtn2Click();
    const QString text = ui->BitBtn4->text();
    // Read after the save, which reloads the option and may have changed both the label and the
    // current row.
    const QString state = ui->Label1->text();
    const int seq = currentInt("SEQ");
    // The simulation's "Chosen and Save" and "Locked and Save" take the steps their texts name.
    if (text == QLatin1String("Confirm Chosen and Save") || text == QLatin1String("Chosen and Save")) {
        if (state == kChosen)
            ShowMessage(L("This one is chosen already!"));
        else if (!state.isEmpty())
            ShowMessage(L("This one is confirmed, can not choose it!"));
        else if (ask(L("Do you want to choose this one?"))) {
            // Choosing is reached only with an empty label; true also writes the month's calendar
            // option in the same unit as the flag.
            setFlag(L("fchoice"), true, seq);
            ui->Label1->setText(kChosen);
        }
        updateBalance(factory(), year(), seq, month());
    } else if (text == QLatin1String("Confirmed and Save")) {
        if (state == kConfirmed)
            ShowMessage(L("This one is confirmed already!"));
        else if (ask(L("Do you want to confirm this one?"))) {
            setFlag(L("cfmd"), true, seq);
            ui->Label1->setText(kConfirmed);
        }
        updateBalance(factory(), year(), seq, month());
    } else if (text == QLatin1String("Master Locked and Save") || text == QLatin1String("Locked and Save")) {
        if (state == kLocked)
            ShowMessage(L("This one is locked already!"));
        else if (ask(L("Do you want to lock this one?"))) {
            // False keeps the calendar out of it: this unit holds the flag writes alone.
            setFlag(L("appr"), false, seq);
            ui->Label1->setText(kLocked);
        }
        updateBalance(factory(), year(), seq, month());
    }
}

// One step back; the month's status then falls back on the server.
void Tfrmnewcap_1stchoice::BitBtn1Click()
{
    struct Step {
        const char* button;
        // A reference is enough because it points at the constants above, which outlive the table;
        // the target state is a copy since one entry is a temporary empty string.
        const QString& from;
        const char* question;
        const char* flag;
        const char* done;
        QString to;
    };
    const Step steps[] = {
        {"Un-locked", kLocked, "Un-lock this balancing option?", "appr", "Un-locked!", kConfirmed},
        {"Release", kConfirmed, "Release this confirmed balancing option?", "cfmd", "Un-confirmed!", kChosen},
        {"Un-chosen", kChosen, "Un-choose this balancing option?", "fchoice", "Un-chosen!", QString()},
    };
    for (const Step& s : steps) {
        // Button text and state must both fit. "Release" on an option that is only Chosen matches
        // no entry, so the click does nothing.
        if (ui->BitBtn1->text() != QLatin1String(s.button) || ui->Label1->text() != s.from)
            continue;
        if (!ask(L(s.question)))
            return;
        const QString plant = currentText("TPLANT");
        const int seq = currentInt("SEQ"), yr = currentInt("YR"), m = currentInt("M1");
        // The statement takes plant, seq, year, unlike updateBalance with plant, year, seq. The
        // done message appears only when the write reports success.
        if (firstchoice::Written(
                [&] { Query2->ExecuteWith(firstchoice_sql::sql("flagClear").arg(L(s.flag)), {plant, seq, yr}); }))
            ShowMessage(L(s.done));
        ui->Label1->setText(s.to);
        updateBalance(plant, yr, seq, m);
        return;
    }
}

// Switches the budget lock on or off according to the button's text. Both ways need the mlock
// right, and only unlocking asks the user first.
void Tfrmnewcap_1stchoice::BitBtn7Click()
{
    if (!Query1->Active() || Query1->IsEmpty()) {
        ShowMessage(L("No setup option is loaded!"));
        return;
    }
    WaitCursor wait(CursorKind::SQLWait);
    const bool allowed = HasRight(L("mlock"), *Query2);
    const QString plant = currentText("TPLANT");
    const int yr = currentInt("YR"), m = currentInt("M1"), seq = currentInt("SEQ");
    if (ui->BitBtn7->text() == kLockBudget) {
        if (!allowed) {
            ShowMessage(L("You have not right!"));
            return;
        }
        try {
            // The first statement takes no option number and so works on the whole month, before
            // this option's row goes in and the budget is built from it. One commit covers the
            // three, so a failed build does not leave the month half changed.
            DbUnit unit(Query2->database());
            Query2->ExecuteWith(firstchoice_sql::sql("budgetDropMonth"), {plant, yr, m});
            ExecuteBound(*Query2, firstchoice::BudgetLockWrite().insert(
                                      {{L("tplant"), plant}, {L("yr"), yr}, {L("m1"), m}, {L("seq"), seq}}));
            Query2->ExecuteWith(firstchoice_sql::sql("budgetBuild"), {plant, yr, m, seq});
            unit.commit();
        } catch (const DataError&) {
            ShowMessage(L("Can not save!"));
            return;
        }
        // The rows are not reloaded here, so the screen is set by hand to the state
        // applyBudgetState would give.
        ui->ComboBox1->setEnabled(false);
        setWeeksEditable(false);
        ui->BitBtn7->setText(kUnlockBudget);
        ShowMessage(L("Locked this budget balance!"));
        return;
    }
    if (!allowed) {
        ShowMessage(L("You have not right!"));
        return;
    }
    if (!ask(L("Unlock this budget balance?")))
        return;
    Query2->ExecuteWith(firstchoice_sql::sql("budgetDropOption"), {plant, yr, seq});
    ui->ComboBox1->setEnabled(true);
    setWeeksEditable(true);
    ui->BitBtn7->setText(kLockBudget);
}

// A copy of the option as a new one of the month; "Finished!" when it was made.
void Tfrmnewcap_1stchoice::Copytonew1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const QString plant = currentText("TPLANT");
    const int yr = currentInt("YR");
    // The copy reports nothing itself, so success is read from the number of options for the plant
    // and year: 5 before and 6 after is finished, 5 and 5 means none was made.
    auto options = [&] {
        Query2->OpenWith(firstchoice_sql::sql("optionCount"), {plant, yr});
        const int n = Query2->Fields(0)->AsInteger();
        Query2->Close();
        return n;
    };
    const int before = options();
    Query2->ExecuteWith(firstchoice_sql::sql("copyOption"), {plant, yr, currentInt("M1"), currentInt("SEQ")});
    ShowMessage(options() > before ? L("Finished!") : L("No option number left (3-997)."));
}

void Tfrmnewcap_1stchoice::DeleteBalancing1Click()
{
    if (!ask(L("Delete this balancing?")))
        return;
    // The key is copied out of the row first, because the check after the delete needs it again.
    const QString plant = currentText("TPLANT");
    const int yr = currentInt("YR"), seq = currentInt("SEQ");
    Query2->ExecuteWith(firstchoice_sql::sql("deleteOption"), {plant, yr, currentInt("M1"), seq});
    Query2->OpenWith(firstchoice_sql::sql("optionExists"), {plant, yr, seq});
    // The delete may leave the option in place; only a count of 0 clears the screen, otherwise
    // everything stays and no message is shown.
    const bool gone = Query2->Fields(0)->AsInteger() == 0;
    Query2->Close();
    if (!gone)
        return;
    // The deleted option's rows leave the screen with it.
    Query1->Close();
    ui->ComboBox2->setEditText(QString());
    // An empty label means no state, so the deleted option's state is not carried over to what is
    // loaded next.
    ui->Label1->clear();
    ShowMessage(L("Finished!"));
}

void Tfrmnewcap_1stchoice::DetailWorksheet1Click()
{
    // Without this, option() would return an empty key for a closed dataset and the worksheet
    // would be built for no option.
    if (!Query1->Active())
        throw DataError(L("Query1: Cannot perform this operation on a closed dataset"));
    const FirstChoiceOption o = option();
    // The statement is handed over as a callback that refers to o by reference, so it must be run
    // before this method returns. Its order is plant, seq, year, month.
    OpenFcDetailWorksheet(o, [&] {
        Query2->ExecuteWith(firstchoice_sql::sql("fcWorksheet"), {o.tplant, o.seq, o.yr, o.m1});
    });
}

void Tfrmnewcap_1stchoice::BitBtn3Click()
{
    // A closed dataset is passed over silently here, where the detail worksheet raises an error.
    if (!Query1->Active())
        return;
    WaitCursor wait(CursorKind::SQLWait);
    // One snapshot serves both the window and its statement, so they cannot differ. The parameters
    // here run plant, year, month, seq.
    const FirstChoiceOption o = option();
    OpenSubcontractor(o, [&] {
        Query2->ExecuteWith(firstchoice_sql::sql("subcontractors"), {o.tplant, o.yr, o.m1, o.seq});
    });
}

void Tfrmnewcap_1stchoice::WeekHeaderClick(int week) { OpenFirstChoiceWeekDetail(option(), week); }

void Tfrmnewcap_1stchoice::OnhanddWFpresent1Click() { OpenRegistered<Tfrmonhand_dwf>(L("Tfrmonhand_dwf")); }

// In the launcher's order: caption, factory, year, buttons and their texts,
// then the month (its change preselects by the state button's text). From the
// simulation: caption, buttons, the save button's text and the month.
void Tfrmnewcap_1stchoice::applySetUp(const FirstChoiceSetUp& s)
{
    if (s.mode) {
        const FirstChoiceMode mode = *s.mode;
        setCaption(FirstChoiceCaption(mode));
        SetComboText(*ui->ComboBox3, s.plant);
        ui->SpinEdit2->setValue(s.year);
        // Two sets of buttons exclude each other: adjustment shows the editing set, the other
        // three modes show the state buttons.
        const bool adjust = mode == FirstChoiceMode::SetupAdjustment;
        for (QWidget* b : {static_cast<QWidget*>(ui->BitBtn3), static_cast<QWidget*>(ui->BitBtn6),
                           static_cast<QWidget*>(ui->BitBtn7), static_cast<QWidget*>(ui->BitBtn8)})
            b->setVisible(adjust);
        for (QWidget* b : {static_cast<QWidget*>(ui->BitBtn1), static_cast<QWidget*>(ui->BitBtn4),
                           static_cast<QWidget*>(ui->BitBtn5)})
            b->setVisible(!adjust);
        const bool calendar = adjust || mode == FirstChoiceMode::ChooseConfirm;
        switch (mode) {
        case FirstChoiceMode::SetupAdjustment:
            break;
        case FirstChoiceMode::ChooseConfirm:
            // These texts are keys as well as labels: BitBtn4Click, BitBtn1Click and
            // SpinEdit1Change compare them word for word, so a rewording must be made in all of
            // them.
            ui->BitBtn4->setText(QStringLiteral("Confirm Chosen and Save"));
            ui->BitBtn1->setText(QStringLiteral("Un-chosen"));
            break;
        case FirstChoiceMode::SetupConfirmation:
            ui->BitBtn4->setText(QStringLiteral("Confirmed and Save"));
            ui->BitBtn1->setText(QStringLiteral("Release"));
            break;
        case FirstChoiceMode::MasterLock:
            ui->BitBtn4->setText(QStringLiteral("Master Locked and Save"));
            ui->BitBtn1->setText(QStringLiteral("Un-locked"));
            break;
        }
        // Comes after factory, year and buttons because the change handler reads them all to
        // preselect and load an option.
        ui->SpinEdit1->setValue(s.month);
        ui->Label4->setVisible(calendar);
        ui->ComboBox1->setVisible(calendar);
        // Figures can be typed only in adjustment mode; the other modes show them for a decision.
        ui->cxView1->setReadOnly(!adjust);
        return;
    }
    // With neither a mode nor a simulation set, the form stays as it was built.
    if (!s.simulation)
        return;
    static const char* const captions[3] = {"Choose", "Confirm by ZIDE with Factory", "Lock"};
    static const char* const saves[3] = {"Chosen and Save", "Confirmed and Save", "Locked and Save"};
    // The enum value is the index into both lists, so their order must follow
    // SimulationChoiceMode: index 1 pairs the confirm caption with "Confirmed and Save".
    const int m = static_cast<int>(*s.simulation);
    setCaption(QString::fromLatin1(captions[m]));
    ui->BitBtn1->setVisible(true);
    ui->BitBtn4->setVisible(true);
    ui->BitBtn3->setVisible(false);
    ui->BitBtn4->setText(QString::fromLatin1(saves[m]));
    // Again after the button's text: "Confirmed and Save" makes the month change preselect the
    // chosen option, while the other two texts preselect nothing.
    ui->SpinEdit1->setValue(s.month);
    const bool choose = *s.simulation == SimulationChoiceMode::Choose;
    ui->Label4->setVisible(choose);
    ui->ComboBox1->setVisible(choose);
}
