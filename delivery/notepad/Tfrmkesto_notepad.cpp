/*
 * Shows the notes of the bound notice in a grid of panels and lets them be created, edited, saved,
 * deleted and mailed. Query1 feeds the grid: FormShow loads it, Create appends a row that
 * Query1NewRecord fills, and Save posts the row. The database is written in Query1AfterPost, which
 * decides between insert and update. A notice has to be bound before the form is shown, because
 * its number keys the queries.
 */
#include "delivery/notepad/Tfrmkesto_notepad.h"

#include "app/mail/Tfrmkesto_mail.h"
#include "app/session/session.h"
#include "delivery/checklists/checklists_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/ctrlgrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmkesto_notepad> frmkesto_notepad;

namespace notepadform {

// Date and sender are left out: Query1NewRecord stamps them, and they stay read-only even while
// editing. These names have to occur in kAll too, since setEditing walks that list.
const char* const kEditable[] = {"DBEdit2", "DBComboBox1", "DBComboBox2", "DBComboBox3", "DBMemo1"};
const char* const kAll[] = {"DBEdit1", "DBEdit2", "DBEdit3", "DBComboBox1", "DBComboBox2", "DBComboBox3", "DBMemo1"};

// The object name repeats in every panel, so an editor has to be looked up from its own panel, not
// from the form.
template <class W>
W* add(QWidget* panel, QGridLayout* g, const char* name, const char* field, int r, int c, int span = 1)
{
    auto* w = new W(panel);
    w->setObjectName(QString::fromLatin1(name));
    w->setDataField(QString::fromLatin1(field));
    g->addWidget(w, r, c, 1, span);
    return w;
}

} // namespace notepadform

using namespace notepadform;

Tfrmkesto_notepad::Tfrmkesto_notepad(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Kesto Notepad"));
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* v = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Kesto No."), this));
    auto* kesto = new DBText(this);
    kesto->setObjectName(QStringLiteral("DBText1"));
    kesto->setDataField(QStringLiteral("KESTO"));
    ShowsNotice(kesto);
    head->addWidget(kesto);
    head->addWidget(new QLabel(QStringLiteral("Ex-fty Date"), this));
    auto* exfty = new DBText(this);
    exfty->setObjectName(QStringLiteral("DBText2"));
    exfty->setDataField(QStringLiteral("EXFTY"));
    ShowsNotice(exfty);
    head->addWidget(exfty);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    head->addWidget(Label3);
    head->addStretch();
    v->addLayout(head);

    DBCtrlGrid1 = new DBCtrlGrid(this);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    // Builds the editors of one panel. The names and fields set here are the ones setEditing and
    // DBComboBox2Change search for.
    DBCtrlGrid1->setPanelFactory([this](QWidget* panel) {
        auto* g = new QGridLayout(panel);
        g->addWidget(new QLabel(QStringLiteral("Date:"), panel), 0, 0);
        add<DBEdit>(panel, g, "DBEdit1", "DT", 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Subject:"), panel), 0, 2);
        add<DBEdit>(panel, g, "DBEdit2", "STITLE", 0, 3);
        g->addWidget(new QLabel(QStringLiteral("Sender:"), panel), 0, 4);
        add<DBEdit>(panel, g, "DBEdit3", "USR", 0, 5);
        g->addWidget(new QLabel(QStringLiteral("Happening period:"), panel), 1, 0);
        auto* period = add<DBComboBox>(panel, g, "DBComboBox1", "TOADDR", 1, 1);
        period->setEditable(true);
        period->addItems({"Last week", "This week", "Zoda week", "Zoda 2 week"});
        g->addWidget(new QLabel(QStringLiteral("Category:"), panel), 1, 2);
        auto* team = add<DBComboBox>(panel, g, "DBComboBox2", "TEAM", 1, 3);
        team->setEditable(true);
        team->addItems({"Audit Failure", "Behind Schedule", "Shipment Postponed by Customer", "Hold shipment by Customer",
                        "Delay shipment by Quorin"});
        // A category picked or typed by the user (not one shown from the row).
        connect(team, &QComboBox::activated, this, [this](int) { DBComboBox2Change(); });
        // textEdited reports typing but not text set by the program, so moving to another row does
        // not trigger the handler.
        connect(team->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { DBComboBox2Change(); });
        auto* sub = add<DBComboBox>(panel, g, "DBComboBox3", "CCADDR", 1, 5);
        sub->setEditable(true);
        sub->addItems({"Sample", "Materials", "Capacity - Cutting status", "Capacity - Molding status",
                       "Capacity - Sewing status", "Capacity - Packing status"});
        // The box is hidden, but its field still takes part: it is saved with the note, added to
        // the mail text and emptied by DBComboBox2Change.
        sub->setVisible(false);
        g->addWidget(new QLabel(QStringLiteral("Content:"), panel), 2, 0);
        add<DBMemo>(panel, g, "DBMemo1", "NOTEPAD", 2, 1, 5);
    });
    DBCtrlGrid1->setRowCount(3);
    DBCtrlGrid1->setDataSource(DataSource1);
    v->addWidget(DBCtrlGrid1, 1);
    auto* del = new QAction(QStringLiteral("Delete"), DBCtrlGrid1);
    del->setObjectName(QStringLiteral("Delete1"));
    // With this policy Qt shows the widget's own actions as its right-click menu, so the action
    // added below needs no menu object.
    DBCtrlGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBCtrlGrid1->addAction(del);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (auto [n, t] : {std::pair{"BitBtn2", "Create"}, std::pair{"BitBtn8", "Edit"}, std::pair{"BitBtn9", "Save"},
                        std::pair{"BitBtn6", "Send Email"}, std::pair{"BitBtn1", "Exit"}}) {
        auto* b = new QPushButton(QString::fromLatin1(t), this);
        b->setObjectName(QString::fromLatin1(n));
        bottom->addWidget(b);
    }
    v->addLayout(bottom);
    // Links the handlers by object name, so the buttons and the Delete action have to exist and be
    // named before this point.
    FormKit::wire(this, {{"BitBtn2", &Tfrmkesto_notepad::BitBtn2Click},
                         {"BitBtn8", &Tfrmkesto_notepad::BitBtn8Click},
                         {"BitBtn9", &Tfrmkesto_notepad::BitBtn9Click},
                         {"BitBtn6", &Tfrmkesto_notepad::BitBtn6Click},
                         {"Delete1", &Tfrmkesto_notepad::Delete1Click}});
    FormKit::wireClose(this, "BitBtn1");
    // From here on appending a row fills in its key fields, and posting one writes it to the
    // database.
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
}

int Tfrmkesto_notepad::noticeSeq() const { return boundNoticeSeq(); }

QString Tfrmkesto_notepad::noticeNumber() const { return noticeString(QStringLiteral("kesto")); }

// Editors of every panel follow the one state.
void Tfrmkesto_notepad::setEditing(bool on)
{
    // Switches all panels together, not just the current one.
    for (int i = 0; i < DBCtrlGrid1->RowCount(); ++i) {
        QWidget* p = DBCtrlGrid1->panel(i);
        for (const char* n : kAll) {
            // With on false nothing is editable; with on true only the names in kEditable are.
            const bool editable = on && std::find_if(std::begin(kEditable), std::end(kEditable), [n](const char* e) {
                                            return qstrcmp(e, n) == 0;
                                        }) != std::end(kEditable);
            // The name alone does not tell the kind of editor, so each type is tried in turn. The
            // data control's own flag and the widget's state are set together to keep them in
            // step.
            if (auto* e = p->findChild<DBEdit*>(QString::fromLatin1(n))) {
                e->ReadOnly = !editable;
                e->setReadOnly(!editable);
            } else if (auto* c = p->findChild<DBComboBox*>(QString::fromLatin1(n))) {
                // A Qt combo box has no read-only mode, so it is disabled instead.
                c->ReadOnly = !editable;
                c->setEnabled(editable && (qstrcmp(n, "DBComboBox3") != 0 || on));
            } else if (auto* m = p->findChild<DBMemo*>(QString::fromLatin1(n))) {
                m->ReadOnly = !editable;
                m->setReadOnly(!editable);
            }
        }
    }
}

// Opens the notes read-only; Create or Edit turns editing on. The label stays blank when the count
// query gives no row or a null.
void Tfrmkesto_notepad::FormShow()
{
    Query1->OpenWith(checklists_sql::sql("notes"), {noticeSeq()});
    setEditing(false);
    ClientDataSet q;
    q.OpenWith(checklists_sql::sql("counts"), {noticeSeq()});
    Label3->setText(q.IsEmpty() || q.Fields(0)->IsNull()
                        ? QString()
                        : QStringLiteral("# of Cust Style: %1   # of Cust PO: %2")
                              .arg(q.Fields(0)->AsString(), q.Fields(1)->AsString()));
}

void Tfrmkesto_notepad::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Tests the current row only, and compares the user name exactly, including case. A closed or
// empty dataset gives false, so callers need no check of their own before reading the row.
bool Tfrmkesto_notepad::mayChange() const
{
    if (!Query1->Active() || Query1->IsEmpty())
        return false;
    const QString user = CurrentSession().userId;
    return Query1->FieldByName(QStringLiteral("usr"))->AsString() == user || user == QLatin1String("ADMIN");
}

void Tfrmkesto_notepad::BitBtn2Click()
{
    // A number of 0 means there is no notice to attach a note to.
    if (noticeSeq() == 0)
        return;
    // Replaces the list loaded by FormShow, so that the appended note can be taken to sit in the
    // first panel, where the focus goes next.
    Query1->OpenWith(checklists_sql::sql("noNotes"), {QDate(3000, 1, 1)});
    Query1->Append();
    setEditing(true);
    if (QWidget* p = DBCtrlGrid1->panel(0))
        if (auto* e = p->findChild<DBEdit*>(QStringLiteral("DBEdit2")))
            e->setFocus();
}

void Tfrmkesto_notepad::Query1NewRecord()
{
    ClientDataSet q;
    q.OpenWith(checklists_sql::sql("maxNote"));
    // The next number is the highest one plus 1: 41 gives 42, and an empty table or a null maximum
    // gives 1. The query takes no notice number, so the count runs across all notices, and seq1
    // alone identifies a note in the lookup, update and delete.
    const int next = (q.IsEmpty() || q.Fields(0)->IsNull() ? 0 : q.Fields(0)->AsInteger()) + 1;
    Query1->FieldByName(QStringLiteral("seq1"))->setValue(next);
    Query1->FieldByName(QStringLiteral("seq"))->setValue(noticeSeq());
    Query1->FieldByName(QStringLiteral("dt"))->setValue(QDate::currentDate());
    Query1->FieldByName(QStringLiteral("usr"))->setValue(CurrentSession().userId);
}

void Tfrmkesto_notepad::BitBtn8Click()
{
    if (!mayChange())
        return;
    setEditing(true);
    // With no active panel the index is negative, and the first panel is used.
    if (QWidget* p = DBCtrlGrid1->panel(DBCtrlGrid1->activePanel() < 0 ? 0 : DBCtrlGrid1->activePanel()))
        if (auto* e = p->findChild<DBEdit*>(QStringLiteral("DBEdit2")))
            e->setFocus();
}

// Only posts the row; the SQL runs in Query1AfterPost, through the event set in the constructor.
void Tfrmkesto_notepad::BitBtn9Click() { FormKit::postRow(*Query1); }

// A new note is inserted, a stored one updated; texts are bound as typed.
void Tfrmkesto_notepad::Query1AfterPost()
{
    auto txt = [this](const char* n) { return Query1->FieldByName(QString::fromLatin1(n))->AsString(); };
    const int seq1 = Query1->FieldByName(QStringLiteral("seq1"))->AsInteger();
    ClientDataSet q;
    // Looks the number up in the database instead of relying on the dataset's state, which no
    // longer tells a new row from a changed one after the post.
    q.OpenWith(checklists_sql::sql("note"), {seq1});
    ClientDataSet p;
    // A row without a sender counts as not stored and takes the insert path too.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("usr"))->IsNull()) {
        p.ExecuteWith(checklists_sql::sql("insertNote"),
                      {txt("notepad"), txt("usr"), Query1->FieldByName(QStringLiteral("dt"))->AsDate(), txt("team"),
                       Query1->FieldByName(QStringLiteral("seq"))->AsInteger(), txt("stitle"), seq1, txt("toaddr"),
                       txt("ccaddr")});
        return;
    }
    // Date, sender and notice are not passed, so an edit by ADMIN does not pass a new sender.
    p.ExecuteWith(checklists_sql::sql("updateNote"),
                  {txt("notepad"), txt("stitle"), txt("team"), txt("toaddr"), txt("ccaddr"), seq1});
    if (p.RowsAffected() <= 0)
        ShowMessage(QStringLiteral("Can not save!"));
}

// Only "Delay shpt will be happened" takes a sub-category: any other category
// disables its picker and empties it.
void Tfrmkesto_notepad::DBComboBox2Change()
{
    QWidget* p = DBCtrlGrid1->panel(DBCtrlGrid1->activePanel() < 0 ? 0 : DBCtrlGrid1->activePanel());
    auto* team = p ? p->findChild<DBComboBox*>(QStringLiteral("DBComboBox2")) : nullptr;
    if (!team || !Query1->Active())
        return;
    // Read from the box, because the field may not have received the typed text yet.
    const QString typed = team->currentText();
    const bool delay = typed == QLatin1String("Delay shpt will be happened");
    if (auto* sub = p->findChild<DBComboBox*>(QStringLiteral("DBComboBox3")))
        sub->setEnabled(delay);
    // An already empty sub-category needs no change, so the row is not put into edit state for
    // nothing.
    if (!delay && !Query1->FieldByName(QStringLiteral("ccaddr"))->AsString().isEmpty()) {
        // Edit is called only from browse state; a row being inserted or edited already accepts
        // values.
        if (Query1->State() == DataSetState::Browse)
            Query1->Edit();
        // The typed category goes into the row first, so the row's change
        // does not bring the old one back into the box.
        Field* cat = Query1->FieldByName(QStringLiteral("team"));
        if (cat->AsString() != typed)
            cat->setValue(typed);
        Query1->FieldByName(QStringLiteral("ccaddr"))->setValue(QString());
    }
}

// Only the note goes; the notice's own notepad text stays.
void Tfrmkesto_notepad::Delete1Click()
{
    if (!mayChange())
        return;
    // Any answer other than Yes, including closing the box, leaves the note in place.
    if (MessageBox(QStringLiteral("Delete this notepad?"), QStringLiteral("Confirmation"), MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    ClientDataSet p;
    p.ExecuteWith(checklists_sql::sql("deleteNote"), {Query1->FieldByName(QStringLiteral("seq1"))->AsInteger()});
    // Takes the row out of the displayed list after the SQL delete, so the list need not be
    // reloaded.
    DropLocalRow(*Query1);
}

void Tfrmkesto_notepad::BitBtn6Click()
{
    // Saves first, so the mail is made from the posted row.
    BitBtn9Click();
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    auto txt = [this](const char* n) { return Query1->FieldByName(QString::fromLatin1(n))->AsString(); };
    // A note titled "Late fabric" on notice K12 gives "Late fabric   -  on Kesto [K12]".
    const QString subject = txt("stitle") + QStringLiteral("   -  on Kesto [") + noticeNumber() + QStringLiteral("]");
    QString category = QStringLiteral("Happening period: ") + txt("toaddr") + QStringLiteral("    Category: ") + txt("team");
    if (!txt("ccaddr").isEmpty())
        category += QStringLiteral(" [") + txt("ccaddr") + QStringLiteral("]");
    const QString body = QStringList{QStringLiteral("Sender: ") + txt("usr") + QStringLiteral("    Date: ") +
                                         Query1->FieldByName(QStringLiteral("dt"))->AsDate().toString(QStringLiteral("yyyy-MM-dd")),
                                     category, QStringLiteral(" "), txt("notepad")}
                             .join(QLatin1Char('\n'));
    // Only prefills subject and text in the mail form; nothing is sent from this method. A field
    // that is not found is skipped.
    OpenRegistered<Tfrmkesto_mail>(QStringLiteral("Tfrmkesto_mail"), std::nullopt, [&](Tfrmkesto_mail& m) {
        if (auto* e = m.findChild<QLineEdit*>(QStringLiteral("Edit5")))
            e->setText(subject);
        if (auto* b = m.findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
            b->setPlainText(body);
    });
}

// Does nothing without a loaded notice. The notice is bound in the callback, because FormShow
// needs its number.
void OpenKestoNotepad(NoticeContext& notice)
{
    if (!notice.noticeLoaded())
        return;
    OpenRegistered<Tfrmkesto_notepad>(QStringLiteral("Tfrmkesto_notepad"), std::nullopt,
                                      [&](Tfrmkesto_notepad& f) { f.bindNotice(notice); });
}
