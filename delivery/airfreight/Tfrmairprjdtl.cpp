/*
 * Two windows built in code over client datasets: one adjusts the charges of a request's project
 * lines, the other maintains the list of reasons and passes a chosen one to the open request. In
 * both, a posted row reaches the database through the AfterPost handler, which runs its own
 * statement with the row's values. The project window does not open its query itself; its opener
 * does so after construction, and the AfterOpen handler then attaches sorting, formats and the
 * recalculation. The reason window loads its list when shown, and its choice changes the request
 * form's row without posting it.
 */
#include "delivery/airfreight/Tfrmairprjdtl.h"

#include "delivery/airfreight/Tfrmairrequestform.h"
#include "delivery/airfreight/airfreight_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

FormVar<Tfrmairprjdtl> frmairprjdtl;
FormVar<Tfrmairreason> frmairreason;

namespace airdetail {

QPushButton* button(QWidget* form, QHBoxLayout* row, const char* name, const char* text)
{
    auto* b = new QPushButton(QString::fromLatin1(text), form);
    b->setObjectName(QString::fromLatin1(name));
    row->addWidget(b);
    return b;
}

} // namespace airdetail

using namespace airdetail;

Tfrmairprjdtl::Tfrmairprjdtl(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Project Detail"));
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* v = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    // These texts get no data source here, unlike the grid below; ShowsNotice ties each to a part
    // of the notice, and just the field name is added. They therefore do not depend on Query1.
    auto text = [&](const char* caption, const char* name, const char* field, NoticePart part) {
        head->addWidget(new QLabel(QString::fromLatin1(caption), this));
        auto* t = ShowsNotice(new DBText(this), part);
        t->setObjectName(QString::fromLatin1(name));
        t->setStyleSheet(QStringLiteral("color: blue"));
        t->setDataField(QString::fromLatin1(field));
        head->addWidget(t);
    };
    text("Kesto", "DBText1", "KESTO", NoticePart::Header);
    text("Manifest ", "DBText2", "VOYN", NoticePart::Manifest);
    head->addStretch();
    v->addLayout(head);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    struct Col { const char* f; const char* title; bool edit; bool sum; const char* fmt; };
    // The two flags drive the loop below: edit leaves a column writable, sum gives it a total in
    // the footer. VWGHT1, for instance, is both, while AIRRATE is neither, since adding up rates
    // has no meaning.
    const Col cols[] = {{"J_NO", "Project", false, false, ""},
                        {"CUSTPO", "Cust PO#", false, false, ""},
                        {"CSTYLE", "Cust Style", false, false, ""},
                        {"ACOL", "Clr Code", false, false, ""},
                        {"CNAME", "Cust Clr Code/Name", false, false, ""},
                        {"T4QTY", "Actul Shipped Qty", false, true, ""},
                        {"BOX", "Cartons", false, true, ""},
                        {"WGHT", "Weight", false, true, "0.00"},
                        {"CBM", "CBM", false, true, "0.00"},
                        {"AIRRATE", "Air Freight Rate", false, false, ""},
                        {"VWGHT", "Volume Weight|Default", false, true, "0.00"},
                        {"VWGHT1", "Volume Weight|Adjustment", true, true, "0.00"},
                        {"OCHARGE", "Other Charge Cost", true, true, "0.00"},
                        {"BCHARGE", "Sea Charge Cost", true, true, "0.00"},
                        {"RCHARGE", "Total Air Charge Cost", false, true, "0.00"},
                        {"VNDR", "Supplier or Factory", true, false, ""}};
    for (const Col& c : cols) {
        GridColumn& g = DBGridEh1->addColumn(QString::fromLatin1(c.f), QString::fromLatin1(c.title), 90);
        g.setReadOnly(!c.edit);
        // Grey marks the columns that cannot be typed into. RCHARGE is one of them because
        // Query1OCHARGEChange computes it.
        if (!c.edit)
            g.setColor(QColor(0xd4, 0xd0, 0xc8));
        if (c.sum) {
            g.setFooterType(FooterType::Sum);
            // An empty format string leaves the footer at its default, as for T4QTY and BOX, which
            // are quantities rather than two-decimal figures.
            if (*c.fmt)
                g.setFooterFormat(QString::fromLatin1(c.fmt));
        }
    }
    DBGridEh1->setShowFooter(true);
    v->addWidget(DBGridEh1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    button(this, bottom, "BitBtn1", "Save");
    button(this, bottom, "BitBtn2", "Close");
    v->addLayout(bottom);
    // The names have to equal the object names given in button(), because the handlers are
    // attached by name.
    FormKit::wire(this, {{"BitBtn1", &Tfrmairprjdtl::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    // Both handlers are set before the dataset is opened, so the first open already gets its
    // formats and change events.
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
}

void Tfrmairprjdtl::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Prepares the fields of the freshly opened lines. The three fields that get an OnChange are the
// editable inputs of the total; RCHARGE gets none, so writing the total does not start the
// calculation again.
void Tfrmairprjdtl::Query1AfterOpen()
{
    Query1->setIndexFieldNames(QStringLiteral("CSTYLE;J_NO;J2_JOB;ACOL"));
    for (const char* f : {"WGHT", "CBM", "VWGHT", "VWGHT1", "OCHARGE", "BCHARGE", "RCHARGE"})
        Query1->FieldByName(QString::fromLatin1(f))->DisplayFormat = QStringLiteral("0.00");
    for (const char* f : {"OCHARGE", "BCHARGE", "VWGHT1"})
        Query1->FieldByName(QString::fromLatin1(f))->OnChange = [this](Field&) { Query1OCHARGEChange(); };
}

// The line's total: chargeable weight times rate, plus other, less sea; empty counts 0.
void Tfrmairprjdtl::Query1OCHARGEChange()
{
    // Example: VWGHT1 120.5 at AIRRATE 30 with OCHARGE 200 and BCHARGE 500 gives 3615 + 200 - 500
    // = 3315. The result is stored unrounded; the "0.00" set in Query1AfterOpen affects display.
    auto v = [this](const char* f) { return Query1->FieldByName(QString::fromLatin1(f))->AsFloat(); };
    Query1->FieldByName(QStringLiteral("RCHARGE"))->setValue(v("VWGHT1") * v("AIRRATE") + v("OCHARGE") - v("BCHARGE"));
}

// Posts just when a row is being edited, so pressing Save on an unchanged row does nothing. The
// database write follows from the post, in Query1AfterPost.
void Tfrmairprjdtl::BitBtn1Click()
{
    if (Query1->State() == DataSetState::Edit)
        FormKit::postRow(*Query1);
}

// Writes the posted line back. The values are bound by position, so their order has to follow the
// statement's placeholders. The last six identify the line and come from columns the grid does not
// let the user edit, so they still match the stored row.
void Tfrmairprjdtl::Query1AfterPost()
{
    auto f = [this](const char* n) { return Query1->FieldByName(QString::fromLatin1(n)); };
    // An empty amount is stored as 0 rather than null, in line with how the total counts it.
    auto num = [&f](const char* n) { return f(n)->IsNull() ? 0.0 : f(n)->AsFloat(); };
    // An empty supplier is stored as an empty text.
    const QString vndr = f("VNDR")->IsNull() ? QStringLiteral("") : f("VNDR")->AsString();
    // A dataset of its own runs the statement, so Query1 stays open on the lines the user is
    // working with.
    ClientDataSet p;
    p.ExecuteWith(airfreight_sql::sql("saveDetail"),
                  {num("OCHARGE"), num("BCHARGE"), num("RCHARGE"), num("VWGHT1"), vndr,
                   f("SEQ")->AsInteger(), f("SEQ1")->AsInteger(), f("CSTYLE")->AsString(), f("J_NO")->AsString(),
                   f("J2_JOB")->AsString(), f("ACOL")->AsString()});
    // No affected row means the line was not found under its keys. The grid keeps the typed
    // values, and the message is the sign that they were not stored.
    if (p.RowsAffected() <= 0)
        ShowMessage(QStringLiteral("Can not save!"));
}

// ---- reasons ----

Tfrmairreason::Tfrmairreason(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Reason Code and Explanation"));
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* v = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->addColumn(QStringLiteral("RCODE"), QStringLiteral("Reason Code"), 90);
    DBGridEh1->addColumn(QStringLiteral("RDESC1"), QStringLiteral("Reason Explanation (Eng)"), 420);
    DBGridEh1->addColumn(QStringLiteral("RDESC"), QStringLiteral("Reason Explanation (Chn)"), 420);
    v->addWidget(DBGridEh1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (auto [n, t] : {std::pair{"BitBtn1", "AddNew"}, std::pair{"BitBtn2", "Delete"}, std::pair{"BitBtn3", "Save"},
                        std::pair{"BitBtn4", "Choose"}, std::pair{"BitBtn5", "Preview"}, std::pair{"BitBtn6", "Close"}})
        button(this, bottom, n, t);
    v->addLayout(bottom);
    FormKit::wire(this, {{"BitBtn1", &Tfrmairreason::BitBtn1Click},
                         {"BitBtn3", &Tfrmairreason::BitBtn3Click},
                         {"BitBtn4", &Tfrmairreason::BitBtn4Click},
                         {"BitBtn5", &Tfrmairreason::BitBtn5Click}});
    FormKit::wireClose(this, "BitBtn6");
    // A new row gets its key in OnNewRecord, before the user types, and AfterPost uses that key to
    // decide between insert and update.
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    // The printed list, A4 landscape.
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    // The report reads through the same data source as the grid, so it prints the rows loaded in
    // this window without a query of its own.
    auto* pipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    pipe->setDataSource(DataSource1);
    ppReport1->setPipeline(pipe);
    ppReport1->Orientation = QPageLayout::Landscape;
    // Taken in millimetres, A4 landscape is 297 wide; less two margins of 6.35 that leaves 284.3,
    // which the 284 wide header box just fits.
    ppReport1->setMargins(6.35);
    ReportBand* h = ppReport1->Header();
    h->Height = 22;
    ReportLabel* title = h->addLabel(QStringLiteral("title"), QStringLiteral("Reason Code and Explanation for Air-freight Request Form "), 0, 0, 200, 6);
    title->Font = QFont(QStringLiteral("Arial"), 12, QFont::Bold);
    h->addLabel(QStringLiteral("lprinted"), QStringLiteral("Printed On "), 0, 8, 20);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("pdate"), 20, 8, 40, 4);
    date->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    h->addLabel(QStringLiteral("lpage"), QStringLiteral("Page "), 240, 8, 10);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("pno"), 250, 8, 30, 4);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->DisplayFormat = QStringLiteral("%1 of %2");
    h->add<ReportShape>(QStringLiteral("headbox"), 0, 15, 284, 6);
    h->addLabel(QStringLiteral("h1"), QStringLiteral("Code "), 1, 16, 20);
    h->addLabel(QStringLiteral("h2"), QStringLiteral("Reason Explanation (Eng) "), 25, 16, 120);
    h->addLabel(QStringLiteral("h3"), QStringLiteral("Reason Explanation (Chn) "), 150, 16, 120);
    ReportBand* d = ppReport1->Detail();
    d->Height = 6;
    d->addDBText(QStringLiteral("rcode"), QStringLiteral("RCODE"), 1, 1, 22);
    // The left edges 25 and 150 match the header labels h2 and h3. With a width of 122 the first
    // memo ends at 147, short of the second. Stretch lets a long explanation grow downwards
    // instead of being cut at the 4 high box.
    for (auto [n, f, l] : {std::tuple{"rdesc1", "RDESC1", 25.0}, std::tuple{"rdesc", "RDESC", 150.0}}) {
        auto* m = d->add<ReportDBMemo>(QString::fromLatin1(n), l, 1, 122, 4);
        m->DataField = QString::fromLatin1(f);
        m->Stretch = true;
    }
}

void Tfrmairreason::FormShow() { Query1->OpenWith(airfreight_sql::sql("reasons")); }

void Tfrmairreason::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Appending triggers Query1NewRecord, which fills in the key.
void Tfrmairreason::BitBtn1Click() { FormKit::appendRow(*DBGridEh1, *Query1); }

void Tfrmairreason::Query1NewRecord()
{
    ClientDataSet q;
    q.OpenWith(airfreight_sql::sql("maxReason"));
    // The next key is the highest stored one plus one: 17 gives 18, and an empty table or a null
    // maximum gives 1.
    const int next = (q.IsEmpty() || q.Fields(0)->IsNull() ? 0 : q.Fields(0)->AsInteger()) + 1;
    Query1->FieldByName(QStringLiteral("REASONTYPE"))->setValue(next);
}

void Tfrmairreason::BitBtn3Click() { FormKit::postRow(*Query1); }

// A new reason is inserted, an existing one updated; texts are bound as typed.
void Tfrmairreason::Query1AfterPost()
{
    auto f = [this](const char* n) { return Query1->FieldByName(QString::fromLatin1(n)); };
    // Whether the reason exists is asked of the database by its key, since after the post the
    // dataset's state no longer tells a new row from a changed one.
    const int key = f("REASONTYPE")->AsInteger();
    ClientDataSet q;
    q.OpenWith(airfreight_sql::sql("reasonThere"), {key});
    ClientDataSet p;
    if (q.IsEmpty()) {
        // The key is the third value here but the last one in the update below; the two lists are
        // not interchangeable.
        p.ExecuteWith(airfreight_sql::sql("insertReason"),
                      {f("RCODE")->AsString(), f("RDESC")->AsString(), key, f("RDESC1")->AsString()});
        return;
    }
    p.ExecuteWith(airfreight_sql::sql("updateReason"),
                  {f("RCODE")->AsString(), f("RDESC")->AsString(), f("RDESC1")->AsString(), key});
    if (p.RowsAffected() <= 0)
        ShowMessage(QStringLiteral("Can not save!"));
}

// The reason goes into the open request; codes A and B put the whole cost on the customer.
void Tfrmairreason::BitBtn4Click()
{
    // A pending edit is posted first, so the reason handed over is the one just saved.
    BitBtn3Click();
    if (!Query1->Active() || Query1->currentRow() < 0 || Query1->FieldByName(QStringLiteral("REASONTYPE"))->IsNull())
        return;
    Tfrmairrequestform* r = frmairrequestform.get();
    // The request window may have been closed, or have no current row, while this one stayed open;
    // then there is nothing to fill in.
    if (!r || !r->Query1->Active() || r->Query1->currentRow() < 0)
        return;
    ClientDataSet* q = r->Query1;
    // A request being inserted or edited already accepts values and is left in its state; just a
    // browsed one has to be switched to editing.
    if (q->State() == DataSetState::Browse)
        q->Edit();
    q->FieldByName(QStringLiteral("REASONTYPE"))->setValue(Query1->FieldByName(QStringLiteral("REASONTYPE"))->Value());
    const QString code = Query1->FieldByName(QStringLiteral("RCODE"))->AsString();
    q->FieldByName(QStringLiteral("RCODE"))->setValue(code);
    // The request's RDESC takes the English text, which is RDESC1 in this list; RDESC here holds
    // the Chinese one.
    q->FieldByName(QStringLiteral("RDESC"))->setValue(Query1->FieldByName(QStringLiteral("RDESC1"))->AsString());
    if (code == QLatin1String("A") || code == QLatin1String("B")) {
        // Setting the share fires the request form's OnChange, which recomputes Other: with the
        // remaining shares at 0, a customer share of 100 brings Other from 100 to 0. The request
        // stays unsaved until its own form posts it.
        q->FieldByName(QStringLiteral("PER_BUYER"))->setValue(100);
        q->FieldByName(QStringLiteral("PER_BUYER_CONF"))->setValue(100);
    }
}

void Tfrmairreason::BitBtn5Click()
{
    // Posting first puts a row still being edited into the printout.
    FormKit::postRow(*Query1);
    ppReport1->Print();
}
