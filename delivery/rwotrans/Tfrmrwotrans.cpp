/*
 * Shows the transit quantities of an RWO in one form and lets its ten entries be typed, checked
 * and saved in a second one. An edit button in the first grid picks one of four views and
 * openEntries passes the current row's key to opentransrwo, which prepares and loads the rows. The
 * second form shows one of q1 to q10 at a time. Its state sits in labels: lblcs tells which entry
 * is shown, and Label5 reading Edit means unsaved work, which blocks closing and moving between
 * entries. QueryChange checks a typed quantity, Query1AfterPost writes the row, and BitBtn3Click
 * saves the header and splits the entry.
 */
#include "delivery/rwotrans/Tfrmrwotrans.h"

#include "delivery/rwotrans/rwotrans_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QColor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

FormVar<Tfrmrwotrans> frmrwotrans;
FormVar<Tfrmtrans_rwo> frmtrans_rwo;

namespace rwotransform {

// These words are state as well as display: entry() finds the current entry by comparing the label
// with them, so they must stay different from one another.
const char* const kOrdinals[] = {"first", "second", "third", "forth", "fifth",
                                 "sixth", "seventh", "eighth", "ninth", "tenth"};

// n must be 1 to 10; the table is read at n - 1 without a check.
QString entryText(int n) { return QStringLiteral("The %1 time").arg(QLatin1String(kOrdinals[n - 1])); }

// The four views of the entries: caption, type, bound column shown and titles.
struct View {
    const char* caption;
    const char* type;
    bool boundShown;
    const char* bound;
    const char* total;
    const char* entry;
};
// openEntries picks a view by its position here, so the order must match the indexes given by the
// four button handlers. The first two views share type 1 and so load with the same key; they
// differ in their titles and in whether the bound column is shown.
const View kViews[] = {
    {"cPacked Qty - by RWO", "1", false, "", "cPacked Ttl Qty", "cPacked Qty"},
    {"T3 Qty - by RWO", "1", true, "cPacked Qty", "T3 Ttl Qty", "T3 Qty"},
    {"Ex-fty Qty - by RWO", "2", true, "T3 Qty", "Ex-fty Ttl Qty", "Ex-fty Qty"},
    {"Invoiced Qty - by RWO", "3", true, "Ex-fty Qty", "Invoiced Ttl Qty", "Invoiced Qty"},
};

// The text for a quantity above its bound, chosen by the row's type; an unknown type gives an
// empty message.
QString overBound(const QString& type)
{
    if (type == QLatin1String("1"))
        return QStringLiteral("T3 Qty > T2 Qty!");
    if (type == QLatin1String("2"))
        return QStringLiteral("Ex-fty Qty > T3 Qty!");
    if (type == QLatin1String("3"))
        return QStringLiteral("Invoiced Qty > Ex-fty Qty!");
    return QString();
}

// The five header texts of the RWO line open in the notice form.
void header(QWidget* form, QHBoxLayout* row)
{
    const std::pair<const char*, const char*> items[] = {
        {"Project", "J_no"}, {"WO #", "J2_job"}, {"RWO #", "RWO"}, {"Style Clr Code", "Acol"}, {"RWO Qty", "QTY"}};
    int n = 0;
    for (auto [label, field] : items) {
        row->addWidget(new QLabel(QString::fromLatin1(label), form));
        auto* t = new DBText(form);
        t->setObjectName(QStringLiteral("DBText%1").arg(++n));
        t->setStyleSheet(QStringLiteral("color: blue"));
        t->setDataField(QString::fromLatin1(field));
        ShowsNotice(t, NoticePart::Line);
        row->addWidget(t);
    }
    row->addStretch();
}

// Runs a function whenever the watched widget gets the focus. The widget is its parent and deletes
// it, so callers create it with new and keep no pointer.
class FocusIn : public QObject {
public:
    FocusIn(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            f_();
        // False lets the event go on, so the widget still takes the focus as usual.
        return false;
    }

private:
    std::function<void()> f_;
};

// Reads a null as 0, so that sums, bounds and saved values need no null test of their own.
int number(const Field* f) { return f->IsNull() ? 0 : f->AsInteger(); }

} // namespace rwotransform

using namespace rwotransform;

// ---- the view -----------------------------------------------------------------------

Tfrmrwotrans::Tfrmrwotrans(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Transit Flow 3 / Flow 4 by RWO"));
    resize(1000, 600);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->setIndexFieldNames(QStringLiteral("tplant;j_no;j2_job;rwo;acol;did"));
    auto* v = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    header(this, head);
    v->addLayout(head);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->setShowFooter(true);
    struct Col {
        const char* field;
        const char* title;
        bool sum;
    };
    // Later code addresses these columns by position: 12 to 16 become check boxes and 7, 8, 10 and
    // 11 get edit buttons. A column added or moved here means changing those numbers too. Several
    // columns repeat a field under another title, such as tfqty at 6, 7 and 8, so a field name
    // would not tell them apart.
    const Col cols[] = {{"psiz", "Size", false},           {"qty", "RWO Qty", true},
                        {"tqty", "Flow 1|Picked Qty", true}, {"ttqty", "Flow 1|T1 Qty", true},
                        {"tsqty", "Flow 2|Sewn Qty", true},  {"tpqty", "Flow 2|T2 Qty", true},
                        {"tfqty", "Flow 3|iPacked Qty", false}, {"tfqty", "Flow 3|cPacked Qty", true},
                        {"tfqty", "Flow 3|T3 Qty", true},    {"taql", "Flow 4|AQL", false},
                        {"teqty", "Flow 4|Ex-fty Qty", true}, {"tiqty", "Flow 4|Invoiced Qty", true},
                        {"cmpf", "CMP|cPacked", false},       {"cmpf", "CMP|T3", false},
                        {"cmpaql", "CMP|AQL", false},         {"CMPE", "CMP|Ex-fty", false},
                        {"CMPI", "CMP|Invoice", false}};
    DBGridEh1->beginUpdate();
    for (const Col& c : cols) {
        GridColumn& g = DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title));
        g.setReadOnly(true);
        if (c.sum)
            g.setFooterType(FooterType::Sum);
    }
    for (int i = 12; i < 17; ++i)
        DBGridEh1->column(i).setCheckBox(true);
    // Grid position and handler name do not match: position 7 calls the Columns6 handler and
    // position 11 the Columns9 one.
    const std::pair<int, void (Tfrmrwotrans::*)()> buttons[] = {
        {7, &Tfrmrwotrans::DBGridEh1Columns6EditButtonClick},
        {8, &Tfrmrwotrans::DBGridEh1Columns7EditButtonClick},
        {10, &Tfrmrwotrans::DBGridEh1Columns8EditButtonClick},
        {11, &Tfrmrwotrans::DBGridEh1Columns9EditButtonClick}};
    for (auto [col, handler] : buttons) {
        GridColumn& g = DBGridEh1->column(col);
        g.setEditButton(true);
        // The handler is copied into the lambda, since the loop variable is gone by the time a
        // button is pressed.
        g.OnEditButtonClick = [this, h = handler](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [this, h] { (this->*h)(); });
        };
    }
    DBGridEh1->endUpdate();
    v->addWidget(DBGridEh1, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("BitBtn1"));
    row->addWidget(close);
    v->addLayout(row);
    FormKit::wireClose(this, "BitBtn1");
}

void Tfrmrwotrans::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmrwotrans::DBGridEh1Columns6EditButtonClick() { openEntries(0); }
void Tfrmrwotrans::DBGridEh1Columns7EditButtonClick() { openEntries(1); }
void Tfrmrwotrans::DBGridEh1Columns8EditButtonClick() { openEntries(2); }
void Tfrmrwotrans::DBGridEh1Columns9EditButtonClick() { openEntries(3); }

void Tfrmrwotrans::openEntries(int view)
{
    // Without a current row there is no key to open the entries with.
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    const View& w = kViews[view];
    auto f = [this](const char* n) { return Query1->FieldByName(QString::fromLatin1(n))->AsString(); };
    // The key stops at the RWO: colour and size are not passed on, so the second form is not tied
    // to the row that was clicked.
    const QString plant = f("tplant"), jno = f("j_no"), job = f("j2_job"), rwo = f("rwo");
    OpenRegistered<Tfrmtrans_rwo>(QStringLiteral("Tfrmtrans_rwo"), [&](Tfrmtrans_rwo& d) {
        d.bindAs(*this);
        d.setCaption(QString::fromLatin1(w.caption));
        d.ltype->setText(QString::fromLatin1(w.type));
        d.opentransrwo(plant, jno, job, rwo, QString::fromLatin1(w.type));
        // Positions 6, 7 and 8 of the entry grid are the bound, the total and the entry. Hiding
        // the bound in the first view does not lift it, as QueryChange reads the field and not the
        // column.
        d.DBGridEh1->column(6).setVisible(w.boundShown);
        d.DBGridEh1->column(6).setTitle(QString::fromLatin1(w.bound));
        d.DBGridEh1->column(7).setTitle(QString::fromLatin1(w.total));
        // Set once per view: showEntry changes the field behind this column but not its title,
        // which QueryChange also quotes in its message.
        d.DBGridEh1->column(8).setTitle(QString::fromLatin1(w.entry));
    });
}

// ---- the entries ----------------------------------------------------------------------

Tfrmtrans_rwo::Tfrmtrans_rwo(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Transit Flow by RWO"));
    resize(1000, 560);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->setIndexFieldNames(QStringLiteral("tplant;j_no;j2_job;rwo;acol;ttype;did"));
    // The handlers are attached after each open because opentransrwo opens this query again, for
    // instance after a refused split.
    Query1->AfterOpen = [this](ClientDataSet&) {
        for (int i = 1; i <= 10; ++i)
            Query1->FieldByName(QStringLiteral("q%1").arg(i))->OnChange = [this](Field& f) { QueryChange(f); };
    };
    // Each posted row is written at once, before and apart from the Save button's own statements.
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    auto* v = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    header(this, head);
    v->addLayout(head);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Transit Date"), this), 0, 0);
    DateEdit1 = new DateEdit(this);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    g->addWidget(DateEdit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Time"), this), 0, 2);
    TimeEdit1 = new TimeEdit(this);   // a time typed wrong is refused by name, never cleared
    TimeEdit1->setObjectName(QStringLiteral("TimeEdit1"));
    TimeEdit1->setDisplayFormat(QStringLiteral("HH:mm"));
    g->addWidget(TimeEdit1, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Kesto"), this), 0, 4);
    Edit1 = new UpperComboBox(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEditable(true);
    g->addWidget(Edit1, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Manifest #"), this), 0, 6);
    Edit2 = new UpperComboBox(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEditable(true);
    g->addWidget(Edit2, 0, 7);
    lblcs = new QLabel(entryText(1), this);
    lblcs->setObjectName(QStringLiteral("lblcs"));
    g->addWidget(lblcs, 0, 8);
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    // Hidden because it only carries state: empty after loading, Edit while something is unsaved,
    // Save after a save. The code tests for Edit alone.
    Label5->setVisible(false);
    ltype = new QLabel(this);
    ltype->setObjectName(QStringLiteral("ltype"));
    ltype->setVisible(false);
    v->addLayout(g);

    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->setShowFooter(true);
    const QColor shade = QColor::fromRgb(0xCC, 0xEF, 0xEC);   // 13365228
    // Positions matter here too: openEntries retitles 6, 7 and 8, and showEntry points 8 at q1 to
    // q10, so q1 is just the starting field.
    const std::pair<const char*, const char*> cols[] = {
        {"psiz", "Size"},          {"qty", "RWO Qty"},       {"tqty", "Flow 1|Picked Qty"}, {"ttqty", "Flow 1|T1 Qty"},
        {"tsqty", "Flow 2|Sewn Qty"}, {"tpqty", "Flow 2|T2 Qty"}, {"teqty", "T2 Qty"},        {"tfqty", "T3 Ttl Qty"},
        {"q1", "T3 Qty"},          {"cmpf", "CMP"}};
    DBGridEh1->beginUpdate();
    int i = 0;
    for (auto [f, t] : cols) {
        GridColumn& c = DBGridEh1->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
        if (i != 0)
            c.setFooterType(FooterType::Sum);
        if (i <= 7) {
            c.setColor(shade);
            // Position 6 is skipped here and locked after the loop, so positions 0 to 7 all end up
            // read-only. The entry at 8 and the check box at 9 are not locked.
            c.setReadOnly(i != 6);
        }
        ++i;
    }
    DBGridEh1->column(6).setReadOnly(true);
    DBGridEh1->column(9).setFooterType(FooterType::None);
    DBGridEh1->column(9).setCheckBox(true);
    DBGridEh1->endUpdate();
    // Marks the form unsaved as soon as a key puts the row into edit, before the field's own
    // change is seen. It also covers typing in cmpf, which has no change handler here.
    DBGridEh1->OnKeyPress = [this](DataGrid&, QChar&) {
        if (Query1->State() != DataSetState::Browse)
            Label5->setText(QStringLiteral("Edit"));
    };
    v->addWidget(DBGridEh1, 1);

    auto* row = new QHBoxLayout;
    row->addStretch();
    // The object names tie the buttons to their handlers below, and showEntry looks up BitBtn1 and
    // BitBtn2 by name to enable them.
    for (auto [n, t] : {std::pair{"BitBtn1", "Prior"}, {"BitBtn2", "Zoda"}, {"BitBtn3", "Save"}, {"BitBtn4", "Close"}}) {
        auto* b = new QPushButton(QString::fromLatin1(t), this);
        b->setObjectName(QString::fromLatin1(n));
        row->addWidget(b);
    }
    v->addLayout(row);
    FormKit::wire(this, {{"BitBtn1", &Tfrmtrans_rwo::BitBtn1Click},
                         {"BitBtn2", &Tfrmtrans_rwo::BitBtn2Click},
                         {"BitBtn3", &Tfrmtrans_rwo::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");

    // The pick lists of the notice and manifest boxes, filled on entry.
    new FocusIn(Edit1, [this] {
        Edit1->clear();
        if (!Query1->Active() || Query1->IsEmpty())
            return;
        const QVariantList k = keyOf();
        ClientDataSet q;
        // The statement takes project, work order and RWO first and the plant last, hence the
        // reordered key.
        q.OpenWith(rwotrans_sql::sql("notices"), {k[1], k[2], k[3], k[0]});
        for (q.First(); !q.Eof(); q.Next())
            Edit1->addItem(q.Fields(0)->AsString());
    });
    new FocusIn(Edit2, [this] {
        // The manifests offered depend on the notice in the other box, so the list is built anew
        // on each entry and stays empty while no notice is given.
        const QString notice = Edit1->currentText();
        Edit2->clear();
        if (notice.isEmpty() || !Query1->Active() || Query1->IsEmpty())
            return;
        const QVariantList k = keyOf();
        ClientDataSet q;
        q.OpenWith(rwotrans_sql::sql("manifests"), {notice, k[1], k[2], k[3], k[0]});
        for (q.First(); !q.Eof(); q.Next())
            Edit2->addItem(q.Fields(0)->AsString());
        // Adding to an empty combo box makes its first item current; blanking the text keeps that
        // manifest from being saved without having been chosen.
        Edit2->setEditText(QString());
    });
}

void Tfrmtrans_rwo::FormCloseQuery(bool& canClose)
{
    // Only unsaved work holds the form open; an empty label or Save lets it close.
    if (Label5->text() == QLatin1String("Edit")) {
        ShowMessage(QStringLiteral("Please save data!"));
        canClose = false;
    }
}

void Tfrmtrans_rwo::FormClose(CloseAction& action) { action = CloseAction::Free; }

// plant, project, work order, RWO and type of the current row.
QVariantList Tfrmtrans_rwo::keyOf() const
{
    // Callers pick the parts by index, 0 for the plant up to 4 for the type, so this order must
    // not change. It reads the current row, and callers first make sure there is one.
    auto f = [this](const char* n) { return Query1->FieldByName(QString::fromLatin1(n))->AsString(); };
    return {f("tplant"), f("j_no"), f("j2_job"), f("rwo"), f("ttype")};
}

int Tfrmtrans_rwo::entry() const
{
    // Turns the label back into its number: The third time matches at i = 2 and gives 3. A text
    // that matches nothing counts as entry 1.
    const QString t = lblcs->text();
    for (int i = 0; i < 10; ++i)
        if (t == entryText(i + 1))
            return i + 1;
    return 1;
}

void Tfrmtrans_rwo::opentransrwo(const QString& plant, const QString& jno, const QString& job, const QString& rwo,
                                 const QString& type)
{
    ClientDataSet p;
    // Must run before the rows are opened with the same five values, as it prepares what they
    // show.
    p.ExecuteWith(rwotrans_sql::sql("prepare"), {plant, jno, job, rwo, type});
    Query1->OpenWith(rwotrans_sql::sql("rows"), {plant, jno, job, rwo, type});
    // Loading drops the unsaved mark, so a caller must be done with any typed entry by now. The
    // date is cleared here because showEntry returns before the header boxes when there are no
    // rows.
    Label5->clear();
    DateEdit1->clear();
    showEntry(1);
}

// Entry n's header read back from the rows, its column in the grid.
void Tfrmtrans_rwo::showEntry(int n)
{
    // Moving between entries reloads no rows; the one entry column just reads another field.
    DBGridEh1->column(8).setFieldName(QStringLiteral("q%1").arg(n));
    lblcs->setText(entryText(n));
    if (auto* prior = findChild<QPushButton*>(QStringLiteral("BitBtn1")))
        prior->setEnabled(n > 1);
    if (auto* next = findChild<QPushButton*>(QStringLiteral("BitBtn2")))
        next->setEnabled(n < 10);
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    const QVariantList k = keyOf();
    ClientDataSet q;
    // The entry number is put into the statement text, as it selects the entry's columns, while
    // the key goes in as parameters.
    q.OpenWith(rwotrans_sql::sql("entryHeader").arg(n), {k[1], k[2], k[3], k[0], k[4]});
    const QDate dt = q.FieldByName(QStringLiteral("dt"))->AsDate();
    // 1899-12-30 is day zero of the old date-time format and stands for no date, so that day or an
    // earlier one clears the box.
    if (dt.isValid() && dt > QDate(1899, 12, 30))
        DateEdit1->setDate2(dt);
    else
        DateEdit1->clear();
    Edit1->setEditText(q.FieldByName(QStringLiteral("ekesto"))->AsString());
    Edit2->setEditText(q.FieldByName(QStringLiteral("bcn"))->AsString());
    Field* tm = q.FieldByName(QStringLiteral("etm"));
    // A null time shows as 00:00, and a later save then writes 00:00.
    TimeEdit1->setTime(tm->IsNull() ? QTime(0, 0) : tm->Value().toTime());
}

// The entries of a row may not pass its bound, nor be below 0: a refused
// quantity is put back.
void Tfrmtrans_rwo::QueryChange(Field& f)
{
    // Putting a value back fires this handler again; the flag stops that second call from checking
    // and marking the row.
    if (reverting_)
        return;
    // The changed field already holds its new value, so this is the sum as it would become.
    int sum = 0;
    for (int i = 1; i <= 10; ++i)
        sum += number(Query1->FieldByName(QStringLiteral("q%1").arg(i)));
    const int bound = number(Query1->FieldByName(QStringLiteral("teqty")));
    Field* total = Query1->FieldByName(QStringLiteral("tfqty"));
    const bool negative = number(&f) < 0;
    // A sum equal to the bound passes: with a bound of 50, 50 is taken and 51 refused. A null
    // bound counts as 0 and refuses anything above it.
    if (negative || bound < sum) {
        ShowMessage(negative ? QStringLiteral("%1 can not be less than 0!").arg(DBGridEh1->column(8).title())
                             : overBound(Query1->FieldByName(QStringLiteral("ttype"))->AsString()));
        // The total still holds the sum before this change.
        const int before = number(total) - (sum - number(&f));
        reverting_ = true;
        // With a total of 30 and q2 changed from 10 to 40, sum is 60, the other entries make 20,
        // and 30 - 20 puts 10 back. This needs tfqty to equal the sum of the ten entries
        // beforehand. An entry that was null comes back as 0.
        f.setValue(before);
        reverting_ = false;
        return;
    }
    // Keeps the total equal to the sum of the entries, which the next refusal relies on to work
    // out the old value.
    total->setValue(sum);
    Label5->setText(QStringLiteral("Edit"));
}

// The row is written bound; empty quantities are written as 0.
void Tfrmtrans_rwo::Query1AfterPost()
{
    auto f = [this](const QString& n) { return Query1->FieldByName(n); };
    // Values are bound by position: the total, the ten entries, cmpf, then the six key texts, did
    // and psiz, 20 in all. The order must match the saveRow statement.
    QVariantList v{number(f(QStringLiteral("tfqty")))};
    for (int i = 1; i <= 10; ++i)
        v << number(f(QStringLiteral("q%1").arg(i)));
    v << number(f(QStringLiteral("cmpf")));
    for (const char* n : {"tplant", "j_no", "j2_job", "rwo", "acol", "ttype"})
        v << f(QString::fromLatin1(n))->AsString();
    v << f(QStringLiteral("did"))->AsInteger() << f(QStringLiteral("psiz"))->AsString();
    ClientDataSet p;
    p.ExecuteWith(rwotrans_sql::sql("saveRow"), v);
}

void Tfrmtrans_rwo::BitBtn2Click()
{
    // Unsaved quantities would be left behind by a move, so the click does nothing until they are
    // saved; the second test stops at the tenth entry.
    if (Label5->text() == QLatin1String("Edit") || entry() >= 10)
        return;
    showEntry(entry() + 1);
}

void Tfrmtrans_rwo::BitBtn1Click()
{
    // The same guard as in BitBtn2Click, with the first entry as the limit.
    if (Label5->text() == QLatin1String("Edit") || entry() <= 1)
        return;
    showEntry(entry() - 1);
}

// The entry's header goes on every size row of the RWO and type (an empty
// date as no date); a typed entry is then spread over the QNs.
void Tfrmtrans_rwo::BitBtn3Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    WaitCursor wait;
    // Posts a row still being edited, so that Query1AfterPost has written it before the split
    // runs.
    FormKit::postRow(*Query1);
    // Entry and key are taken now because a refused split reloads the form, which goes back to
    // entry 1.
    const int n = entry();
    const QVariantList k = keyOf();
    // An empty box becomes a null that still has the date type, not an untyped value.
    const QVariant date = DateEdit1->isEmpty() ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(DateEdit1->Date());
    ClientDataSet p;
    // The header is saved on each press, even when no quantity was typed. The two empty values
    // hold their places in the parameter order, and the key again has the plant after the RWO.
    p.ExecuteWith(rwotrans_sql::sql("saveHeader").arg(n),
                  {date, QVariant(), QVariant(), Edit1->currentText(), Edit2->currentText(), TimeEdit1->time(), k[1],
                   k[2], k[3], k[0], k[4]});
    // Quantities are split only if some were typed; a change to the header alone stops after the
    // statement above.
    if (Label5->text() == QLatin1String("Edit")) {
        try {
            p.ExecuteWith(rwotrans_sql::sql("split"), {k[0], k[1], k[2], k[3], k[4], n});
        } catch (const DataError& e) {
            // refused: the typed entry leaves the work rows (read back from
            // the QNs), so nothing refused waits to be saved again
            const QString why = e.text;
            // Reopening the query loses the current row, so its number is kept to return to it.
            const int keep = Query1->RecNo();
            const QString type = k[4].toString();
            // Picks the field prefix by type: 1 gives fq, 2 gives eq and anything else iq.
            const QString round = type == QLatin1String("1")   ? QStringLiteral("fq")
                                  : type == QLatin1String("2") ? QStringLiteral("eq")
                                                               : QStringLiteral("iq");
            // The entry is restored first, since the reload on the next line must read the
            // restored quantities.
            p.ExecuteWith(rwotrans_sql::sql("entryFromQns").arg(round, QString::number(n)), {k[0], k[1], k[2], k[3], k[4]});
            // Reloading also clears the Edit mark, so after a refusal the form can be closed or
            // moved to another entry again.
            opentransrwo(k[0].toString(), k[1].toString(), k[2].toString(), k[3].toString(), type);
            showEntry(n);
            // The reopened rows may be fewer than before, so the old number is used only while it
            // still exists.
            if (keep > 0 && keep <= Query1->RecordCount())
                Query1->setRecNo(keep);
            // Shown last, when the grid already holds the restored values; the return leaves the
            // label empty and not at Save.
            ShowMessage(why);
            return;
        }
    }
    // Replaces Edit, which frees closing and moving between entries again.
    Label5->setText(QStringLiteral("Save"));
}
