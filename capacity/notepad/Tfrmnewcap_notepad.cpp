/*
 * Lets users search, create, edit, delete, print and mail planning notes. Query1 holds the notes
 * on screen and feeds both the panel grid and the report; Query2 serves short look-ups and the
 * delete. A mode text (empty, REVIEW, ADD or EDIT) decides which buttons show and whether the note
 * editors are unlocked, so changes of state go through setMode. The search turns the ticked
 * filters into bound conditions and reopens Query1. Saving posts Query1: the hook before the post
 * notes whether the row is new and counts the amendment, and the hook after it writes the row to
 * the database.
 */
#include "capacity/notepad/Tfrmnewcap_notepad.h"
#include "ui_Tfrmnewcap_notepad.h"
#include "platform/ui/commandstrip.h"

#include "app/rights/rights.h"
#include "capacity/notepad/notepad_sql.h"
#include "capacity/notepad/notepadwrite.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/sitesettings.h"
#include "platform/report/report.h"
#include "platform/ui/ctrlgrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>

FormVar<Tfrmnewcap_notepad> frmnewcap_notepad;

namespace capnotepadform {
// The leading empty entry lets an event be left blank and makes the list index equal the month
// number, so "Mar" stands at index 3.
const QStringList kMonths{QString(), "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Editors of a note panel: object name, field; To and CC only in the edit mode.
const std::pair<const char*, const char*> kNoteEditors[] = {
    {"DBDateEdit1", "DT"},     {"DBEdit2", "STITLE"},     {"DBComboBox1", "TEAM"},   {"DBComboBox2", "CUSTOMER"},
    {"DBEdit3", "STYLE1"},     {"DBEdit4", "STYLE2"},     {"DBEdit5", "STYLE3"},     {"DBEdit6", "STYLE4"},
    {"DBEdit7", "STYLE5"},     {"DBEdit8", "RANGE"},      {"DBComboBox3", "EVENT1"}, {"DBComboBox4", "EVENT2"},
    {"DBComboBox5", "EVENT3"}, {"DBMemo1", "NOTEPAD"}};
const char* const kLists[] = {"DBEdit10", "DBEdit11"};

// Builds one bound editor and returns it, so that the caller can go on configuring it. The object
// name matters: setNotesEditable finds the editors by it, and a name that differs from
// kNoteEditors or kLists leaves the editor out of the locking.
template <class W>
W* put(QWidget* panel, QGridLayout* g, const char* name, const char* field, int r, int c, int span = 1)
{
    auto* w = new W(panel);
    w->setObjectName(QString::fromLatin1(name));
    w->setDataField(QString::fromLatin1(field));
    g->addWidget(w, r, c, 1, span);
    return w;
}

void caption(QWidget* panel, QGridLayout* g, const char* text, int r, int c)
{
    g->addWidget(new QLabel(QString::fromUtf8(text), panel), r, c);
}

// Sets the control's own ReadOnly flag together with the widget's state, so the two stay in step.
// A combo box has no read-only state in Qt and is disabled instead. A null pointer or another
// widget type falls through all the casts and nothing happens.
void setReadOnly(QWidget* w, bool ro)
{
    if (auto* e = qobject_cast<DBEdit*>(w)) {
        e->ReadOnly = ro;
        e->setReadOnly(ro);
    } else if (auto* m = qobject_cast<DBMemo*>(w)) {
        m->ReadOnly = ro;
        m->setReadOnly(ro);
    } else if (auto* c = qobject_cast<DBComboBox*>(w)) {
        c->ReadOnly = ro;
        c->setEnabled(!ro);
    } else if (auto* d = qobject_cast<DBDateEdit*>(w)) {
        d->ReadOnly = ro;
        d->setReadOnly(ro);
    }
}
} // namespace capnotepadform

using namespace capnotepadform;

Tfrmnewcap_notepad::Tfrmnewcap_notepad(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_notepad)
{
    ui->setupUi(this);
    // Small screens: the note panels scroll, the buttons wrap and stay in view.
    FormKit::fitSmallScreens(ui->Panel2, ui->DBCtrlGrid1);
    // The customer box holds the notes' customer column (ten characters).
    ui->ComboBox2->lineEdit()->setMaxLength(10);
    // The data sets must exist before the data source, the hooks and buildReport below, which all
    // take Query1.
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The hidden label is the store of the current mode: setMode writes its text and mode() reads
    // it back.
    ui->Label9->setVisible(false);
    // The order of these items is tied to the orders array in BitBtn5Click, which is indexed by
    // the chosen position.
    ui->st01->setItems({QStringLiteral("Date"), QStringLiteral("Subject"), QStringLiteral("Sender"),
                        QStringLiteral("Happening event")},
                       4);
    auto* classes = new QButtonGroup(this);
    for (QAbstractButton* b : {ui->xh1, ui->xh2, ui->xh3, ui->xh4})
        classes->addButton(b);

    // Fills one panel of the grid. The object names repeat from panel to panel, so an editor has
    // to be looked up within its panel, not within the form.
    ui->DBCtrlGrid1->setPanelFactory([this](QWidget* panel) {
        auto* g = new QGridLayout(panel);
        caption(panel, g, "Date: ", 0, 0);
        put<DBDateEdit>(panel, g, "DBDateEdit1", "DT", 0, 1);
        caption(panel, g, "Sender: ", 0, 2);
        // Sender and amendment number are missing from kNoteEditors on purpose of the locking
        // scheme: they stay read-only in each mode, and their values come from Query1NewRecord and
        // Query1BeforePost.
        put<DBEdit>(panel, g, "DBEdit1", "USR", 0, 3)->setReadOnly(true);
        caption(panel, g, "Amendment #", 0, 4);
        put<DBEdit>(panel, g, "DBEdit9", "AMD", 0, 5)->setReadOnly(true);
        caption(panel, g, "Subject: ", 1, 0);
        put<DBEdit>(panel, g, "DBEdit2", "STITLE", 1, 1, 5);
        caption(panel, g, "Classification: ", 2, 0);
        put<DBComboBox>(panel, g, "DBComboBox1", "TEAM", 2, 1)
            ->addItems({"Help", "Broadcast", "A", "B", "C", "E", "Other"});
        caption(panel, g, "Customer: ", 2, 2);
        auto* cust = put<DBComboBox>(panel, g, "DBComboBox2", "CUSTOMER", 2, 3);
        cust->setEditable(true);
        // The list is fetched again at each drop-down, with no division condition, unlike the
        // customer box of the filter.
        cust->OnDropDown = [this, cust] { refillCustomers(cust, QString()); };
        caption(panel, g, "Related Style: ", 3, 0);
        // The names run in step with the fields: i = 0 gives DBEdit3 on STYLE1 in column 1, i = 4
        // gives DBEdit7 on STYLE5 in column 5. The temporary byte arrays live until the call to
        // put ends, which is long enough because put copies them into strings.
        for (int i = 0; i < 5; ++i)
            put<DBEdit>(panel, g, QStringLiteral("DBEdit%1").arg(3 + i).toLatin1().constData(),
                        QStringLiteral("STYLE%1").arg(1 + i).toLatin1().constData(), 3, 1 + i);
        caption(panel, g, "Style Range: ", 4, 0);
        put<DBEdit>(panel, g, "DBEdit8", "RANGE", 4, 1);
        caption(panel, g, "Happening event  on", 4, 2);
        // Here i = 0 gives DBComboBox3 on EVENT1 in column 3, and i = 2 gives DBComboBox5 on
        // EVENT3 in column 5.
        for (int i = 0; i < 3; ++i)
            put<DBComboBox>(panel, g, QStringLiteral("DBComboBox%1").arg(3 + i).toLatin1().constData(),
                            QStringLiteral("EVENT%1").arg(1 + i).toLatin1().constData(), 4, 3 + i)
                ->addItems(kMonths);
        caption(panel, g, "To: ", 5, 0);
        put<DBEdit>(panel, g, "DBEdit10", "TO1", 5, 1, 5);
        caption(panel, g, "CC: ", 6, 0);
        put<DBEdit>(panel, g, "DBEdit11", "CC1", 6, 1, 5);
        caption(panel, g, "Notepad: ", 7, 0);
        put<DBMemo>(panel, g, "DBMemo1", "NOTEPAD", 7, 1, 5);
        // Notes keep the case in which they are typed. This has to follow the creation of the
        // editors, since findChildren sees just the children that exist by then.
        for (auto* e : panel->findChildren<UpperEdit*>())
            e->setCharCase(CharCase::Normal);
        for (auto* c : panel->findChildren<UpperComboBox*>())
            c->setCharCase(CharCase::Normal);
    });
    ui->DBCtrlGrid1->setRowCount(2);
    ui->DBCtrlGrid1->setDataSource(DataSource1);

    // The filter: each tick enables its boxes; off clears them.
    connect(ui->chk1, &QCheckBox::toggled, this, [this, classes](bool on) {
        for (QAbstractButton* b : classes->buttons())
            b->setEnabled(on);
        if (!on) {
            // An exclusive group refuses to leave all its buttons unchecked, so exclusivity is
            // lifted while they are cleared and restored afterwards.
            classes->setExclusive(false);
            for (QAbstractButton* b : classes->buttons())
                b->setChecked(false);
            classes->setExclusive(true);
            ui->ComboBox1->setCurrentIndex(-1);
            ui->ComboBox1->setEnabled(false);
        }
    });
    connect(classes, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool) {
        // Switching buttons fires this for the one going off and the one going on. The result
        // depends on the state of xh2 alone, so running twice does no harm; ComboBox1 ends up
        // enabled just while xh2 is checked.
        const bool division = ui->xh2->isChecked();
        if (!division)
            ui->ComboBox1->setCurrentIndex(-1);
        ui->ComboBox1->setEnabled(division);
    });
    auto follow = [this](QCheckBox* tick, std::initializer_list<QWidget*> boxes) {
        // The boxes are copied into a vector because the array behind an initializer list ends
        // with the call, while the connected lambda lives on.
        std::vector<QWidget*> list(boxes);
        connect(tick, &QCheckBox::toggled, this, [list](bool on) {
            for (QWidget* w : list) {
                w->setEnabled(on);
                if (on)
                    continue;
                if (auto* e = qobject_cast<QLineEdit*>(w))
                    e->clear();
                else if (auto* c = qobject_cast<QComboBox*>(w)) {
                    // Both the chosen item and any text typed into an editable box have to go, or
                    // a switched-off filter would come back with its old value.
                    c->setCurrentIndex(-1);
                    c->setEditText(QString());
                }
            }
        });
    };
    follow(ui->chk2, {ui->ComboBox2});
    follow(ui->chk4, {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5});
    follow(ui->chk3, {ui->Edit6});
    follow(ui->chk5, {ui->ComboBox3, ui->ComboBox4, ui->ComboBox5});
    // Needed for eventFilter to see the focus arriving in the customer box.
    ui->ComboBox2->installEventFilter(this);

    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->BeforePost = [this](ClientDataSet&) { Query1BeforePost(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_notepad::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_notepad::BitBtn2Click},
                         {"BitBtn8", &Tfrmnewcap_notepad::BitBtn8Click},
                         {"BitBtn3", &Tfrmnewcap_notepad::BitBtn3Click},
                         {"BitBtn4", &Tfrmnewcap_notepad::BitBtn4Click},
                         {"BitBtn9", &Tfrmnewcap_notepad::BitBtn9Click},
                         {"BitBtn10", &Tfrmnewcap_notepad::BitBtn10Click},
                         {"BitBtn7", &Tfrmnewcap_notepad::BitBtn7Click},
                         {"BitBtn5", &Tfrmnewcap_notepad::BitBtn5Click}});
    FormKit::wireClose(this, "BitBtn6");
    buildReport();
}

Tfrmnewcap_notepad::~Tfrmnewcap_notepad() { delete ui; }

// Each showing starts from the default filter and the empty mode, in which the filter panel is
// visible but disabled until Review is chosen.
void Tfrmnewcap_notepad::FormShow()
{
    startFilters();
    setMode(QString());
}

void Tfrmnewcap_notepad::FormClose(CloseAction& action) { action = CloseAction::Free; }

QString Tfrmnewcap_notepad::mode() const { return ui->Label9->text(); }

// Refreshes the customer list when the filter box gains focus, narrowed to the chosen division if
// xh2 is checked. The event is passed on to the base class, so normal focus handling still takes
// place.
bool Tfrmnewcap_notepad::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->ComboBox2 && e->type() == QEvent::FocusIn)
        guarded(this, [this] { refillCustomers(ui->ComboBox2, ui->xh2->isChecked() ? ui->ComboBox1->currentText() : QString()); });
    return TForm::eventFilter(o, e);
}

// Reloads the list of a customer box while keeping what the user typed. An empty division adds no
// condition. Query2 is shared with other routines, so the rows are copied out and it is closed
// again before the box is touched.
void Tfrmnewcap_notepad::refillCustomers(QComboBox* box, const QString& division)
{
    SqlCriteria c;
    if (!division.isEmpty())
        c.add(QStringLiteral("grp="), division);
    Query2->OpenWith(capnotepad_sql::sql("customers").arg(c.text()), c.values());
    // Saved before clear(), which also empties the edit text. The text is put back even if the new
    // list does not contain it.
    const QString typed = box->currentText();
    QStringList items;
    for (Query2->First(); !Query2->Eof(); Query2->Next())
        items << Query2->FieldByName(QStringLiteral("cust"))->AsString();
    Query2->Close();
    // Keeps the box from signalling the passing empty state and the restored text as if the user
    // had changed them.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(items);
    box->setEditText(typed);
}

// The filter as the form starts: only "Broadcast" ticked, sorted by date.
void Tfrmnewcap_notepad::startFilters()
{
    ui->chk1->setChecked(true);
    // Set directly, because the handler of chk1 does not run when the box was ticked already and
    // toggled is not emitted.
    ui->xh1->setEnabled(true);
    ui->xh1->setChecked(true);
    for (QCheckBox* c : {ui->chk2, ui->chk4, ui->chk3, ui->chk5}) {
        // Ticking and then unticking guarantees a toggled(false) signal whatever the former state.
        // Unticking a box that is already off emits nothing, and its dependent boxes would keep
        // their contents and enabled state.
        c->setChecked(true);
        c->setChecked(false);
    }
    ui->st01->setItemIndex(0);
}

// Stores the mode and derives the screen from it. Empty mode shows BitBtn6 in place of BitBtn7;
// REVIEW enables the filter panel and shows delete; ADD hides the filter panel and shows save;
// EDIT keeps the panel and shows save.
void Tfrmnewcap_notepad::setMode(const QString& m)
{
    ui->Label9->setText(m);
    const bool review = m == QLatin1String("REVIEW"), add = m == QLatin1String("ADD"), edit = m == QLatin1String("EDIT");
    ui->Panel1->setVisible(!add);
    // ADD and EDIT leave the enabled state alone, so a panel enabled by REVIEW stays usable for
    // searching while editing.
    if (m.isEmpty() || review)
        ui->Panel1->setEnabled(review);
    ui->BitBtn6->setVisible(m.isEmpty());
    ui->BitBtn7->setVisible(!m.isEmpty());
    ui->BitBtn4->setVisible(review);
    ui->BitBtn3->setVisible(add || edit);
    if (!m.isEmpty())
        setNotesEditable(add || edit, edit);
}

// Locks or unlocks the editors in each panel of the grid. The To and CC boxes open when both flags
// are set: setMode passes (true, false) for ADD, which leaves them locked, and (true, true) for
// EDIT.
void Tfrmnewcap_notepad::setNotesEditable(bool on, bool lists)
{
    for (int i = 0; i < ui->DBCtrlGrid1->RowCount(); ++i) {
        QWidget* p = ui->DBCtrlGrid1->panel(i);
        for (const auto& [name, field] : kNoteEditors)
            setReadOnly(p->findChild<QWidget*>(QString::fromLatin1(name)), !on);
        for (const char* name : kLists)
            setReadOnly(p->findChild<QWidget*>(QString::fromLatin1(name)), !(on && lists));
    }
}

// Tells whether there is a real note to delete or print. A row without a date does not count.
bool Tfrmnewcap_notepad::hasNote() const
{
    return Query1->Active() && !Query1->IsEmpty() && !Query1->FieldByName(QStringLiteral("dt"))->IsNull();
}

void Tfrmnewcap_notepad::BitBtn1Click()
{
    // Unsaved typing is discarded before the data set is closed. Active is tested first, so Cancel
    // is called just on an open data set with a pending change.
    if (Query1->Active() && Query1->State() != DataSetState::Browse)
        Query1->Cancel();
    Query1->Close();
    setMode(QStringLiteral("REVIEW"));
}

void Tfrmnewcap_notepad::BitBtn5Click()
{
    const QDate from = ui->DateEdit1->isEmpty() ? QDate(2011, 1, 1) : ui->DateEdit1->Date();
    // No end date: through the end of next year.
    const QDate to = ui->DateEdit2->isEmpty() ? QDate(QDate::currentDate().year() + 1, 12, 31) : ui->DateEdit2->Date();
    // The two dates come first in the value list below, so the numbering of the conditions starts
    // at the third parameter.
    SqlCriteria c(3);
    // At most one button of the group is checked, so at most one condition arises. With xh2
    // checked and no division chosen, the remaining branches fail too and the classification is
    // not restricted.
    if (ui->chk1->isChecked()) {
        if (ui->xh1->isChecked())
            c.add(QStringLiteral("team="), QStringLiteral("Broadcast"));
        else if (ui->xh2->isChecked() && !ui->ComboBox1->currentText().isEmpty())
            c.add(QStringLiteral("team="), ui->ComboBox1->currentText());
        else if (ui->xh3->isChecked())
            c.add(QStringLiteral("team="), QStringLiteral("Help"));
        else if (ui->xh4->isChecked())
            c.add(QStringLiteral("team="), QStringLiteral("Other"));
    }
    if (ui->chk2->isChecked() && !ui->ComboBox2->currentText().isEmpty())
        c.add(QStringLiteral("customer="), ui->ComboBox2->currentText());
    if (ui->chk3->isChecked() && !ui->Edit6->text().isEmpty())
        c.add(QStringLiteral("range="), ui->Edit6->text());
    // Each value must be in one of the note's places.
    auto anyOf = [&c](const char* column, int places, const QString& value) {
        // The value is bound once per place. For "Mar" in the events this gives three comparisons,
        // event1 to event3, joined by "or". Choosing both "Mar" and "Jun" adds two such groups,
        // and a note must satisfy both.
        QStringList parts;
        for (int i = 1; i <= places; ++i)
            parts << QStringLiteral("(%1%2=%3)").arg(QLatin1String(column)).arg(i).arg(c.bind(value));
        // The parentheses keep the "or" parts together when the group stands beside the other
        // conditions.
        c.addFixed(QLatin1Char('(') + parts.join(QStringLiteral(" or ")) + QLatin1Char(')'));
    };
    if (ui->chk4->isChecked())
        for (QLineEdit* e : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5})
            if (!e->text().isEmpty())
                anyOf("style", 5, e->text());
    if (ui->chk5->isChecked())
        for (QComboBox* m : {ui->ComboBox3, ui->ComboBox4, ui->ComboBox5})
            if (!m->currentText().isEmpty())
                anyOf("event", 3, m->currentText());
    // The subject matches anywhere in the text, while the sender below must begin with the entered
    // text.
    if (!ui->Edit7->text().isEmpty())
        c.add(QStringLiteral("stitle like "), QLatin1Char('%') + ui->Edit7->text() + QLatin1Char('%'));
    if (!ui->Edit8->text().isEmpty())
        c.add(QStringLiteral("usr like "), ui->Edit8->text() + QLatin1Char('%'));
    // These suffixes follow the conditions. Except for the date order, each one also drops notes
    // whose sort column is empty, so sorting by sender can list fewer notes than sorting by date.
    static const char* const orders[] = {" order by dt desc,stitle,seq", " and stitle>'' order by stitle,dt desc,seq desc",
                                         " and usr>'' order by usr,dt desc,seq desc",
                                         " and event1>'' order by event1,dt desc,seq desc"};
    // With nothing selected the index may be -1; clamping turns that into 0, the date order, and
    // keeps the array access in range.
    const int sort = std::clamp(ui->st01->ItemIndex(), 0, 3);
    QVariantList values{from, to};
    values << c.values();
    Query1->OpenWith(capnotepad_sql::sql("search").arg(c.text(), QLatin1String(orders[sort])), values);
    // The search can run in REVIEW or in EDIT, so the locks of the panels are set again to suit
    // the mode.
    setNotesEditable(mode() == QLatin1String("EDIT"), mode() == QLatin1String("EDIT"));
}

void Tfrmnewcap_notepad::BitBtn2Click()
{
    if (Query1->Active() && Query1->State() != DataSetState::Browse)
        Query1->Cancel();
    Query1->OpenWith(capnotepad_sql::sql("empty"), {QDate(3000, 1, 1)});
    setMode(QStringLiteral("ADD"));
    // Append needs the data set opened above and triggers Query1NewRecord, which fills in the
    // defaults.
    Query1->Append();
}

// Gives a new note its number and defaults. The number is one above the highest found, such as 42
// after 41, or 1 when the query returns no row. It is taken when the note is begun, not when it is
// saved, and nothing reserves it in between.
void Tfrmnewcap_notepad::Query1NewRecord()
{
    Query2->OpenWith(capnotepad_sql::sql("maxSeq"));
    const int last = Query2->IsEmpty() ? 0 : Query2->Fields(0)->AsInteger();
    Query2->Close();
    Query1->FieldByName(QStringLiteral("seq"))->setValue(last + 1);
    Query1->FieldByName(QStringLiteral("usr"))->setValue(CurrentUserId());
    Query1->FieldByName(QStringLiteral("dt"))->setValue(QDate::currentDate());
    Query1->FieldByName(QStringLiteral("team"))->setValue(QStringLiteral("Broadcast"));
    Query1->FieldByName(QStringLiteral("amd"))->setValue(0);
    // These columns start as empty text instead of null. The fields to1, cc1 and notepad are not
    // set here.
    for (const char* f : {"customer", "range", "style1", "style2", "style3", "style4", "style5", "stitle", "event1", "event2",
                          "event3"})
        Query1->FieldByName(QString::fromLatin1(f))->setValue(QString());
}

// Unlocks the editors for the notes already found; without any it does nothing. The data set
// itself is not put into its edit state here.
void Tfrmnewcap_notepad::BitBtn8Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    setMode(QStringLiteral("EDIT"));
}

// Every saved edit counts; the creation does not.
void Tfrmnewcap_notepad::Query1BeforePost()
{
    // The state has to be caught before the post, because afterwards the data set is back in
    // browsing and Query1AfterPost could no longer tell a new note from a changed one.
    newNote_ = Query1->State() == DataSetState::Insert;
    if (Query1->State() == DataSetState::Edit) {
        Field* amd = Query1->FieldByName(QStringLiteral("amd"));
        // A note is created with amendment 0, so its first saved edit makes it 1. Setting the
        // field here makes the count part of the same post.
        amd->setValue(amd->AsInteger() + 1);
    }
}

// The note is written as typed: inserted when new (a number taken meanwhile
// is refused, never written over), else updated bound.
void Tfrmnewcap_notepad::Query1AfterPost()
{
    RowSave save(CapNotepadWrite());
    save.data = Query1;
    save.noRowText = QStringLiteral("Can not save!");
    save.saveCurrent(newNote_ ? SaveMode::InsertNew : SaveMode::UpdateOnly);
}

// Posting runs Query1BeforePost and Query1AfterPost, and the latter does the database write. The
// mode does not change, so the user can go on typing.
void Tfrmnewcap_notepad::BitBtn3Click() { FormKit::post(*Query1); }

void Tfrmnewcap_notepad::BitBtn4Click()
{
    if (!hasNote())
        return;
    if (MessageBox(QStringLiteral("Delete this notepad?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION)
        != IDOK)
        return;
    // The database row goes first, found by its number while the note is still current. Should the
    // statement throw, the local row stays on screen.
    Query2->ExecuteWith(capnotepad_sql::sql("delete"), {Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    DropLocalRow(*Query1);
}

// Expects Query1 to be open on a note, which BitBtn9Click checks. The order of the texts is what
// the mail program receives as its arguments. Empty styles and events keep their separators:
// styles "A1", "" and "B2" come out with two blanks between A1 and B2.
QStringList Tfrmnewcap_notepad::mailArguments() const
{
    auto t = [this](const char* f) { return Query1->FieldByName(QString::fromLatin1(f))->AsString(); };
    return {t("stitle"),
            QStringLiteral("Sender: ") + t("usr") + QStringLiteral("   Date: ")
                + Query1->FieldByName(QStringLiteral("dt"))->AsDate().toString(QStringLiteral("yyyy/MM/dd"))
                + QStringLiteral("  Amendment#: ") + t("amd"),
            QStringLiteral("Classification: ") + t("team") + QStringLiteral("  Customer: ") + t("customer"),
            QStringLiteral("Related Style#: ")
                + QStringList{t("style1"), t("style2"), t("style3"), t("style4"), t("style5")}.join(QLatin1Char(' '))
                + QStringLiteral("  Range: ") + t("range"),
            QStringLiteral("Happening event on: ") + QStringList{t("event1"), t("event2"), t("event3")}.join(QLatin1Char(' ')),
            t("notepad")};
}

// The sibling mail program of merovan.ini, the six texts as six arguments.
void Tfrmnewcap_notepad::BitBtn9Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    // The setting may hold fixed arguments after the program name; they are passed ahead of the
    // six texts. A program path containing blanks needs double quotes there, or it is split.
    QStringList cmd = QProcess::splitCommand(SiteSettings::instance().text(QStringLiteral("programs/cap_notepad_mail")));
    if (cmd.isEmpty()) {
        ShowMessage(QStringLiteral("The mail program is not set up (programs/cap_notepad_mail in merovan.ini)."));
        return;
    }
    const QString program = cmd.takeFirst();
    cmd << mailArguments();
    // The arguments go as a list without a shell, so blanks and quotes in a note arrive unchanged.
    // Success means that the program started, not that a mail was sent.
    if (!QProcess::startDetached(program, cmd))
        ShowMessage(QStringLiteral("The mail program could not be started: ") + program);
}

void Tfrmnewcap_notepad::BitBtn10Click()
{
    if (!hasNote())
        return;
    ppReport1->Print();
}

// Goes one step back, dropping unsaved typing: EDIT returns to REVIEW with the notes reloaded, ADD
// returns to an empty REVIEW, and REVIEW returns to the starting state.
void Tfrmnewcap_notepad::BitBtn7Click()
{
    const QString m = mode();
    if (Query1->Active() && Query1->State() != DataSetState::Browse)
        Query1->Cancel();
    if (m == QLatin1String("EDIT")) {
        // The mode has to change before the search runs, because the search sets the editor locks
        // from it.
        setMode(QStringLiteral("REVIEW"));
        BitBtn5Click();
    } else if (m == QLatin1String("ADD")) {
        Query1->Close();
        setMode(QStringLiteral("REVIEW"));
    } else {
        Query1->Close();
        startFilters();
        setMode(QString());
    }
}

// One block per note, under the page header.
void Tfrmnewcap_notepad::buildReport()
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    auto* pipe = new DataPipeline(ppReport1, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSet(Query1);
    ppReport1->setPipeline(pipe);
    ppReport1->Passes = PassSetting::TwoPass;
    ReportBand* h = ppReport1->Header();
    h->Height = 16;
    auto* title = h->add<ReportLabel>(QStringLiteral("ppLabel1"), 0, 0, 120, 7);
    title->Caption = QStringLiteral("Capacity Planning - Notepad");
    title->Font.setPointSize(14);
    title->Font.setBold(true);
    h->add<ReportLabel>(QStringLiteral("ppLabel2"), 0, 9, 20, 5)->Caption = QStringLiteral("Printed On: ");
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 20, 9, 40, 5);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    h->add<ReportLabel>(QStringLiteral("ppLabel3"), 160, 9, 12, 5)->Caption = QStringLiteral("Page: ");
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 172, 9, 15, 5);
    page->VarType = ReportSystemVariable::PageNo;

    ReportBand* d = ppReport1->Detail();
    d->Height = 52;
    // The counter is raised before use, so the labels of the detail band start at ppLabel11 and do
    // not clash with ppLabel1 to ppLabel3 of the header.
    int n = 10;
    // Places a label and, directly after it, the bound text, both numbered alike. The subject, at
    // x = 40 with a label width of 16, has its text from 56 to 186. The lambda raises n by
    // reference, so the labels added by hand further down continue the same numbering.
    auto field = [&](const char* label, double x, double y, double lw, const QString& dataField, double fw,
                     const QString& fmt = QString()) {
        d->add<ReportLabel>(QStringLiteral("ppLabel%1").arg(++n), x, y, lw, 5)->Caption = QString::fromLatin1(label);
        auto* t = d->add<ReportDBText>(QStringLiteral("ppDBText%1").arg(n), x + lw, y, fw, 5);
        t->DataField = dataField;
        t->DisplayFormat = fmt;
        return t;
    };
    field("Date: ", 0, 2, 12, QStringLiteral("dt"), 25, QStringLiteral("yyyy-MM-dd"));
    field("Subject: ", 40, 2, 16, QStringLiteral("stitle"), 130);
    field("To: ", 0, 8, 12, QStringLiteral("to1"), 175);
    field("CC: ", 0, 14, 12, QStringLiteral("cc1"), 175);
    field("Sender: ", 0, 20, 15, QStringLiteral("usr"), 30);
    field("Classification: ", 48, 20, 25, QStringLiteral("team"), 22);
    field("Customer: ", 98, 20, 18, QStringLiteral("customer"), 22);
    field("Amendment #: ", 140, 20, 22, QStringLiteral("amd"), 12);
    d->add<ReportLabel>(QStringLiteral("ppLabel%1").arg(++n), 0, 26, 35, 5)->Caption = QStringLiteral("Happening event on ");
    // The three events stand 14 apart, at 35, 49 and 63, and the five styles below stand 30 apart,
    // from 25 to 145.
    for (int i = 1; i <= 3; ++i)
        d->add<ReportDBText>(QStringLiteral("ppDBTextE%1").arg(i), 35 + 14 * (i - 1), 26, 14, 5)->DataField =
            QStringLiteral("event%1").arg(i);
    d->add<ReportLabel>(QStringLiteral("ppLabel%1").arg(++n), 0, 32, 25, 5)->Caption = QStringLiteral("Related Style: ");
    for (int i = 1; i <= 5; ++i)
        d->add<ReportDBText>(QStringLiteral("ppDBTextS%1").arg(i), 25 + 30 * (i - 1), 32, 30, 5)->DataField =
            QStringLiteral("style%1").arg(i);
    field("Style Range: ", 0, 38, 22, QStringLiteral("range"), 60);
    d->add<ReportLabel>(QStringLiteral("ppLabel%1").arg(++n), 0, 44, 20, 5)->Caption = QStringLiteral("Notepad:-  ");
    auto* memo = d->add<ReportDBMemo>(QStringLiteral("ppDBMemo1"), 20, 44, 170, 6);
    memo->DataField = QStringLiteral("notepad");
    // The memo grows with the length of the note, so it is placed last among the fields, where
    // nothing but the closing line lies beneath it.
    memo->Stretch = true;
    auto* line = d->add<ReportLine>(QStringLiteral("ppLine1"), 0, 51, 190, 1);
    // Ties the line to the memo, so that it moves down as the memo grows instead of cutting
    // through a long note.
    line->ShiftRelativeTo = memo;
}
