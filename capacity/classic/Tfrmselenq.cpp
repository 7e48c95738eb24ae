/*
 * Lets the user search order enquiries, hand the chosen one to the enquiry form or print the list
 * with its sales orders. Query1 holds the enquiries, Query2 the lines of the current one and
 * Query3 briefly the customer codes. Showing the form loads the outstanding enquiries, and after
 * that every change of a filter field runs the search again. loadLines keeps Query2 in step with
 * Query1, both while the user moves through the grid and while the report prints.
 */
#include "capacity/classic/Tfrmselenq.h"
#include "ui_Tfrmselenq.h"

#include "capacity/classic/Tfrmcustenq.h"
#include "capacity/classic/classic_sql.h"
#include "capacity/classic/classicforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

#include <QCoreApplication>

FormVar<Tfrmselenq> frmselenq;

Tfrmselenq::Tfrmselenq(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmselenq)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Both sort orders are defined once here; a click on a column title then only switches between
    // them by name.
    Query1->AddIndex(QStringLiteral("byEqno"), QStringLiteral("eqno"));
    Query1->AddIndex(QStringLiteral("byCust"), QStringLiteral("eqcusn"));
    Query1->setIndexName(QStringLiteral("byEqno"));
    for (QComboBox* c : {static_cast<QComboBox*>(ui->ComboBox1), static_cast<QComboBox*>(ui->ComboBox2)}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    ui->DateEdit1->clear();
    ui->DateEdit2->clear();

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(QStringLiteral("EQNO"), QStringLiteral("OE No."), 80);
    g->addColumn(QStringLiteral("EQCUSN"), QStringLiteral("Customer Code"), 100);
    g->addColumn(QStringLiteral("TPLANT"), QStringLiteral("Factory"), 60);
    g->addColumn(QStringLiteral("EQCAT"), QStringLiteral("Product Category"), 110);
    g->addColumn(QStringLiteral("EQDT"), QStringLiteral("Delivery Date"), 100);
    g->addColumn(QStringLiteral("EQWK"), QStringLiteral("Week #"), 60);
    g->addColumn(QStringLiteral("EQOQTY"), QStringLiteral("Enquiry O/S Qty"), 110);
    g->addColumn(QStringLiteral("EQSTA"), QStringLiteral("Status"), 80);
    g->endUpdate();
    g->setReadOnly(true);
    g->OnDblClick = [this](DataGrid&) { guarded(this, [this] { BitBtn1Click(); }); };
    // Only the titles of the number and customer columns change the sort order; a click on another
    // title does nothing. The field names are compared without regard to case.
    g->OnTitleClick = [this](DataGrid&, GridColumn& c) {
        if (c.fieldName().compare(QLatin1String("EQNO"), Qt::CaseInsensitive) == 0)
            Query1->setIndexName(QStringLiteral("byEqno"));
        else if (c.fieldName().compare(QLatin1String("EQCUSN"), Qt::CaseInsensitive) == 0)
            Query1->setIndexName(QStringLiteral("byCust"));
    };
    // Fires as the current enquiry changes, so Query2 follows the grid's cursor.
    DataSource1->OnDataChange = [this](DataSource&, Field*) { loadLines(); };

    // Shared by all five filter fields. filling_ holds it back while FormShow rebuilds the
    // customer list, as each change of the box text would otherwise start a search.
    auto refilter = [this] {
        if (!filling_)
            guarded(this, [this] { BitBtn4Click(); });
    };
    // These connections come after the fields were cleared above, so clearing them does not query
    // the database. From here on each keystroke searches.
    connect(ui->Edit1, &QLineEdit::textChanged, this, refilter);
    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, refilter);
    connect(ui->ComboBox2, &QComboBox::currentTextChanged, this, refilter);
    connect(ui->DateEdit1, &QDateEdit::dateChanged, this, refilter);
    connect(ui->DateEdit2, &QDateEdit::dateChanged, this, refilter);
    FormKit::wire(this, {{"BitBtn4", &Tfrmselenq::BitBtn4Click},
                         {"BitBtn1", &Tfrmselenq::BitBtn1Click},
                         {"BitBtn2", &Tfrmselenq::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    buildReport();
}

Tfrmselenq::~Tfrmselenq() { delete ui; }

void Tfrmselenq::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Refills the customer list on each showing while keeping the text already in the box, then opens
// the outstanding enquiries.
void Tfrmselenq::FormShow()
{
    filling_ = true;
    // Saved first, because clear() also empties the edit text.
    const QString typed = ui->ComboBox1->currentText();
    ui->ComboBox1->clear();
    Query3->OpenWith(classic_sql::sql("selCustomers"));
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        ui->ComboBox1->addItem(Query3->Fields(0)->AsString());
        // Keeps the window responsive during a long list. filling_ is still set, so events handled
        // here do not start a search.
        QCoreApplication::processEvents();
    }
    Query3->Close();
    // Adding the first item to an empty box selects it, so the selection is removed before the
    // saved text is put back.
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(typed);
    // Released only after the text is restored, since restoring it also signals a change.
    filling_ = false;
    Query1->OpenWith(classic_sql::sql("selOutstanding"));
}

// Builds the search from the fields that are filled in; an empty one adds no condition. With only
// a customer and a start date, the conditions are eqcusn= and eqdt>= with two values. Both date
// limits are inclusive.
void Tfrmselenq::BitBtn4Click()
{
    SqlCriteria c;
    if (!ui->Edit1->text().isEmpty())
        c.add(QStringLiteral("eqno="), ui->Edit1->text());
    if (!ui->ComboBox1->currentText().isEmpty())
        c.add(QStringLiteral("eqcusn="), ui->ComboBox1->currentText());
    if (!ui->ComboBox2->currentText().isEmpty())
        c.add(QStringLiteral("eqcat="), ui->ComboBox2->currentText());
    if (!ui->DateEdit1->isEmpty())
        c.add(QStringLiteral("eqdt>="), ui->DateEdit1->Date());
    if (!ui->DateEdit2->isEmpty())
        c.add(QStringLiteral("eqdt<="), ui->DateEdit2->Date());
    // Only the conditions are inserted into the statement's text. The values travel separately, in
    // the order they were added, so each condition and its value must come from the same add call.
    Query1->OpenWith(classic_sql::sql("selFilter").arg(c.text()), c.values());
}

// Loads the sales order lines of the enquiry Query1 stands on. It is called for every cursor
// change, including those with no enquiry to show, and then returns without touching Query2.
void Tfrmselenq::loadLines()
{
    // The order of the tests matters: the field is read only once the data set is known to be open
    // and not empty.
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("eqno"))->AsString().isEmpty())
        return;
    Query2->OpenWith(classic_sql::sql("selLines"), {Query1->FieldByName(QStringLiteral("eqno"))->AsString()});
}

// Passes the chosen enquiry number on and closes this form; a double click in the grid does the
// same. Without a current row or number the form stays open.
void Tfrmselenq::BitBtn1Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    const QString eqno = Query1->FieldByName(QStringLiteral("eqno"))->AsString();
    if (eqno.isEmpty())
        return;
    // With the enquiry form closed meanwhile there is nothing to load into.
    if (frmcustenq.isOpen())
        frmcustenq->loadEnquiry(eqno);
    Close();
}

// Prints what the grid lists at the moment, with the same filter and sort order, because the
// report reads Query1 as well.
void Tfrmselenq::BitBtn2Click()
{
    if (Query1->Active())
        ppReport1->Print();
}

// Lays out one bold line per enquiry as a group header and its sales orders as a sub-report in the
// group footer. Both take their positions from the same column table, so they line up under the
// headings.
void Tfrmselenq::buildReport()
{
    using classic::label;
    using classic::text;
    ppReport1 = classic::newReport(this, QStringLiteral("ppReport1"), QPageLayout::Portrait);
    Report* r = ppReport1;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    pipe->setDataSet(Query1);
    r->setPipeline(pipe);
    ReportBand* h = r->Header();
    h->Height = 30;
    ReportLabel* title = label(h, QStringLiteral("ppLabel1"), QStringLiteral("Order Enquiry Status Summary"), 0, 0, 110, true);
    title->Font.setPointSize(14);
    title->Height = 7;
    classic::printedOnAndPage(h, 0);
    // One report column: two heading lines, its position, and whether it holds numbers, which are
    // aligned right in heading and data alike.
    struct Col {
        const char* head1;
        const char* head2;
        double left, width;
        bool number;
    };
    // The columns at index 5 and 6, "Sales Order" and "SO Qty", are filled by the sub-report and
    // the others by the group header. The last one ends at 186 + 14 = 200.
    const Col cols[] = {{"OE No.", "", 0, 18, false},          {"Customer", "Code", 20, 18, false},
                        {"Factory", "", 40, 14, false},         {"Product", "Category", 56, 16, false},
                        {"Enquiry", "Quantity", 72, 20, true},  {"Sales Order", "", 96, 26, false},
                        {"SO Qty", "", 122, 18, true},          {"OE O/S Qty", "", 142, 20, true},
                        {"Delivery", "Date", 166, 18, false},   {"Status", "", 186, 14, false}};
    int i = 0;
    for (const Col& c : cols) {
        const TextAlign a = c.number ? TextAlign::Right : TextAlign::Left;
        label(h, QStringLiteral("ppHead1_%1").arg(i), QLatin1String(c.head1), c.left, 18, c.width, true, a);
        label(h, QStringLiteral("ppHead2_%1").arg(i), QLatin1String(c.head2), c.left, 23, c.width, true, a);
        ++i;
    }
    auto* line = h->add<ReportLine>(QStringLiteral("ppLine1"), 0, 28.5, r->contentWidth(), 1);
    line->LinePosition = ReportLine::TopEdge;

    ReportGroup* grp = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("EQNO"));
    ReportBand* gh = grp->Header();
    gh->Height = 5;
    // Pairs each field with its index in cols; 5 and 6 are left out for the sub-report. Inserting
    // a column shifts these indexes and the cols[5] and cols[6] used further down.
    const std::pair<const char*, int> heads[] = {{"EQNO", 0}, {"EQCUSN", 1}, {"TPLANT", 2}, {"EQCAT", 3},
                                                 {"EQQTY", 4}, {"EQOQTY", 7}, {"EQDT", 8}, {"EQSTA", 9}};
    for (auto [f, c] : heads)
        text(gh, QStringLiteral("ppGrpText_%1").arg(QLatin1String(f)), QLatin1String(f), cols[c].left, 0, cols[c].width,
             cols[c].number ? TextAlign::Right : TextAlign::Left,
             QLatin1String(f) == QLatin1String("EQDT") ? QStringLiteral("yyyy/MM/dd")
                                                       : cols[c].number ? QStringLiteral("#,0") : QString(),
             nullptr, true);
    // The group header already prints everything from the enquiry row, so the detail band takes no
    // space.
    r->Detail()->Height = 0;
    ReportBand* gf = grp->Footer();
    gf->Height = 3;
    auto* sub = gf->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, r->contentWidth(), 2);
    Report& lines = *sub->SubReport();
    lines.setObjectName(QStringLiteral("ppChildReport1"));
    // A second pipeline is needed because the lines come from Query2 while the enclosing report
    // moves through Query1.
    auto* linePipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline2"));
    linePipe->setDataSet(Query2);
    lines.setPipeline(linePipe);
    lines.Detail()->Height = 4.5;
    text(lines.Detail(), QStringLiteral("ppLineSo"), QStringLiteral("EQSO"), cols[5].left, 0, cols[5].width,
         TextAlign::Left, {}, linePipe);
    // EQQTY exists in both data sets: the group header shows the enquiry's quantity, while this
    // pipeline makes it the quantity of the sales order line.
    text(lines.Detail(), QStringLiteral("ppLineQty"), QStringLiteral("EQQTY"), cols[6].left, 0, cols[6].width,
         TextAlign::Right, QStringLiteral("#,0"), linePipe);
    // Loads the lines of the current enquiry just before its footer prints, so the sub-report
    // shows that enquiry's orders and not those of another.
    gf->BeforePrint = [this] { loadLines(); };
}
