/*
 * Builds two grid forms around one shared header row and button row. The first shows the notice's
 * lines and gets its data source in contextBound, so its grid has no rows until a notice is bound.
 * Its customer-PO button posts the current line, runs the split procedure for that line's seq and
 * dseq, and opens the second form on the resulting rows. There, posting a row triggers the
 * AfterPost hook, and that hook, not the Save button itself, writes the row to the database.
 */
#include "delivery/bcn/Tfrmbcn.h"

#include "delivery/bcn/bcn_sql.h"
#include "delivery/bcn/bcnopen.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmbcn> frmbcn;
FormVar<Tfrmsplitpo> frmsplitpo;


namespace bcnform {

// "Kesto " and "Ex-fty Date " of the notice, then the given fields of the current line.
void header(QWidget* form, QGridLayout* g, std::initializer_list<std::pair<const char*, const char*>> lineFields)
{
    // One counter serves both the grid column and the object name, and it steps twice per pair.
    // The first value is therefore DBText1 in column 1, the next DBText3 in column 3, so the names
    // are always odd.
    int c = 0;
    auto text = [&](const char* label, const char* field, bool line) {
        g->addWidget(new QLabel(QString::fromLatin1(label), form), 0, c++);
        auto* t = new DBText(form);
        t->setObjectName(QStringLiteral("DBText%1").arg(c));
        ShowsNotice(t, line ? NoticePart::Line : NoticePart::Header);
        t->setDataField(QString::fromLatin1(field));
        g->addWidget(t, 0, c++);
    };
    text("Kesto ", "KESTO", false);
    text("Ex-fty Date ", "EXFTY", false);
    for (auto [l, f] : lineFields)
        text(l, f, true);
}

// Expects to run in a form's constructor and hands back a layout that the caller must add to its
// own.
QHBoxLayout* buttons(QWidget* form)
{
    auto* h = new QHBoxLayout;
    h->addStretch();
    for (auto [n, t] : {std::pair{"BitBtn1", "Save"}, std::pair{"BitBtn2", "Close"}}) {
        auto* b = new QPushButton(QString::fromLatin1(t), form);
        b->setObjectName(QString::fromLatin1(n));
        h->addWidget(b);
    }
    // Close behaves alike on both forms, so it is wired here. BitBtn1 is left to each constructor
    // because its handler is a method of that form's own class.
    FormKit::wireClose(form, "BitBtn2");
    return h;
}

} // namespace bcnform

Tfrmbcn::Tfrmbcn(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Manifest / Cast Label / Cust Color Code"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    bcnform::header(this, g, {});
    v->addLayout(g);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    const QColor shade(236, 239, 203);
    struct Col { const char* f; const char* t; bool ro; };
    for (const Col& c : {Col{"J_NO", "Project", true}, Col{"J2_JOB", "WO # ", true}, Col{"RWO", "RWO #", true},
                         Col{"ACOL", "Clr Code", true}, Col{"BCN", "BDC #", false}, Col{"CASTL1", "Cast Label", false},
                         Col{"CUSTPO", "Cust PO#/SO#", true}, Col{"CNAME", "Cust Color Code", false}}) {
        GridColumn& col = DBGridEh1->addColumn(QString::fromLatin1(c.f), QString::fromLatin1(c.t));
        col.setReadOnly(c.ro);
        // The shade tells the user which cells cannot be typed in. CUSTPO is one of them, yet it
        // still reacts through its edit button below.
        if (c.ro)
            col.setColor(shade);
    }
    DBGridEh1->column(QStringLiteral("CASTL1")).setCheckBox(true);
    DBGridEh1->column(QStringLiteral("CUSTPO")).setEditButton(true);
    DBGridEh1->column(QStringLiteral("CUSTPO")).OnEditButtonClick = [this](GridColumn&, bool& handled) {
        // Set before the guarded call, so the click counts as handled however openSplit ends.
        handled = true;
        guarded(this, [this] { openSplit(); });
    };
    v->addWidget(DBGridEh1, 1);
    v->addLayout(bcnform::buttons(this));
    FormKit::wire(this, {{"BitBtn1", &Tfrmbcn::BitBtn1Click}});
}

void Tfrmbcn::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmbcn::contextBound()
{
    // Without a notice the grid is detached instead of keeping an earlier source.
    DBGridEh1->setDataSource(notice() ? notice()->linesSource() : nullptr);
}

void Tfrmbcn::BitBtn1Click()
{
    if (NoticeContext* n = notice())
        n->postLine();
}

// Does nothing without a notice or when its lines have no seq field.
void Tfrmbcn::openSplit()
{
    NoticeContext* n = notice();
    if (!n || !n->lineField(QStringLiteral("seq")))
        return;
    // Pending edits of the line are posted first, so the keys below are read from the posted row
    // and the procedure runs after the user's changes.
    n->postLine();
    const int seq = n->lineField(QStringLiteral("seq"))->AsInteger();
    const int dseq = n->lineField(QStringLiteral("dseq"))->AsInteger();
    ClientDataSet p;
    // Must run before load, which selects the split rows of the same seq and dseq.
    p.ExecuteWith(bcn_sql::sql("split"), {seq, dseq});
    OpenRegistered<Tfrmsplitpo>(QStringLiteral("Tfrmsplitpo"), std::nullopt, [&](Tfrmsplitpo& f) {
        // Binds the split form like this one, because its header texts show fields of the notice
        // and of the current line.
        f.bindAs(*this);
        f.load(seq, dseq);
    });
}

Tfrmsplitpo::Tfrmsplitpo(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Split Quantity by Cust PO "));
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // Five line fields follow the two fixed ones, making seven pairs, or fourteen cells in columns
    // 0 to 13.
    bcnform::header(this, g, {{"Project #  ", "J_NO"}, {"WO #  ", "J2_JOB"}, {"Clr Code  ", "ACOL"},
                              {"RWO #  ", "RWO"}, {"QTY  ", "SQTY"}});
    v->addLayout(g);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setShowFooter(true);
    const QColor shade(251, 252, 205);
    // PO and size identify a split row and are locked; only the two quantities added after them
    // can be edited, each with a sum in the footer.
    for (auto [f, t] : {std::pair{"CUSTPO", "CUST PO"}, std::pair{"PSIZE", "Size"}}) {
        GridColumn& c = DBGridEh1->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
        c.setReadOnly(true);
        c.setColor(shade);
    }
    DBGridEh1->addColumn(QStringLiteral("SQTY"), QStringLiteral("Kesto Qty")).setFooterType(FooterType::Sum);
    DBGridEh1->addColumn(QStringLiteral("QTY"), QStringLiteral("Ex-fty Qty")).setFooterType(FooterType::Sum);
    v->addWidget(DBGridEh1, 1);
    v->addLayout(bcnform::buttons(this));
    FormKit::wire(this, {{"BitBtn1", &Tfrmsplitpo::BitBtn1Click}});
    // Hooked to the dataset and not to the button, so a row posted in some other way is written
    // too.
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
}

void Tfrmsplitpo::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmsplitpo::load(int seq, int dseq) { Query1->OpenWith(bcn_sql::sql("splitRows"), {seq, dseq}); }

void Tfrmsplitpo::BitBtn1Click() { FormKit::postRow(*Query1); }

// The split row is written bound; an emptied quantity is written as 0.
void Tfrmsplitpo::Query1AfterPost()
{
    auto f = [this](const char* n) { return Query1->FieldByName(QString::fromLatin1(n)); };
    auto q = [&](const char* n) { return f(n)->IsNull() ? 0 : f(n)->AsInteger(); };
    ClientDataSet p;
    // The order must follow x1 to x7 of the statement: two new quantities, then the five values
    // that find the row. Swapping any two would still run but touch other data.
    p.ExecuteWith(bcn_sql::sql("saveSplit"), {q("qty"), q("sqty"), q("seq"), q("dseq"), q("pseq"),
                                             f("acol")->AsString(), q("did")});
    // No affected row means that nothing matched all five key values.
    if (p.RowsAffected() <= 0)
        ShowMessage(QStringLiteral("Can not save!"));
}

// Entry point for other forms, which need to know only the notice and not the form class.
void OpenCustomerReferences(NoticeContext& notice)
{
    OpenRegistered<Tfrmbcn>(QStringLiteral("Tfrmbcn"), std::nullopt, [&](Tfrmbcn& f) { f.bindNotice(notice); });
}
