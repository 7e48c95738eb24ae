/*
 * Edits which AQL flow applies to each customer and factory row, and prints the rows. The customer
 * box reopens Query1 with all rows or one customer's. Choosing a flow runs lookUp, which fills the
 * row's stage columns; posting the row then runs Query1AfterPost, which writes it to the table.
 * Query2 serves the customer list, the look-up and the save in turn, so none of them can count on
 * its result after another has run.
 */
#include "transit/setup/Tfrmaqlflow.h"

#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/flows/sheetkit.h"
#include "transit/setup/setup_sql.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

FormVar<Tfrmaqlflow> frmaqlflow;

namespace {
// The columns lookUp copies under the same name from the look-up row to the setup row, so the
// aqlFlow query has to return all five. flowd is left out because it is the choice that starts the
// copy.
const char* const kFlowColumns[] = {"ftype", "flow1", "flow2", "flow3", "tflow"};
}

Tfrmaqlflow::Tfrmaqlflow(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmaqlflow"));
    setCaption(QStringLiteral("AQL Flow Setup"));
    resize(760, 420);
    Query1 = FormKit::dataSet(this, "Query1", setup_sql::sql("aqlRows"));
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource* source = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->AfterPost = [this](ClientDataSet& d) { Query1AfterPost(d); };
    // Runs at every open, so the order by customer and the look-up handler are in place again
    // after each change of the filter.
    Query1->AfterOpen = [this](ClientDataSet& d) {
        d.setIndexFieldNames(QStringLiteral("j_no"));
        d.FieldByName(QStringLiteral("flowd"))->OnChange = [this, &d](Field&) { lookUp(d); };
    };

    auto* layout = new QVBoxLayout(this);
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Customer  "), this));
    ComboBox1 = new UpperComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    filter->addWidget(ComboBox1);
    filter->addWidget(new QLabel(QStringLiteral("AQL FLow "), this));
    filter->addStretch();
    layout->addLayout(filter);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(source);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->addColumn(QStringLiteral("j_no"), QStringLiteral("Cust"), 60).setReadOnly(true);
    DBGridEh1->addColumn(QStringLiteral("tplant"), QStringLiteral("Factory"), 60).setReadOnly(true);
    GridColumn& flow = DBGridEh1->addColumn(QStringLiteral("flowd"), QStringLiteral("AQL Flow"), 180);
    // These texts are also the look-up key: lookUp searches for flowd exactly as picked. A text
    // changed here but not in the look-up table would find nothing and null the stage columns.
    flow.setPickList({QStringLiteral("Sewn -> AQL -> T2"), QStringLiteral("Packed -> AQL -> T3"),
                      QStringLiteral("T3 -> AQL -> Ex-fty")});
    flow.limitToList = true;
    DBGridEh1->addColumn(QStringLiteral("flow1"), QStringLiteral("Prior Transit"), 90).setReadOnly(true);
    DBGridEh1->addColumn(QStringLiteral("flow2"), QStringLiteral("AQL Transit"), 90).setReadOnly(true);
    DBGridEh1->addColumn(QStringLiteral("flow3"), QStringLiteral("Zoda Transit"), 90).setReadOnly(true);
    layout->addWidget(DBGridEh1);
    auto* buttons = new QHBoxLayout;
    for (const auto& [name, text] :
         {std::pair{"BitBtn1", "Save"}, std::pair{"BitBtn2", "Preview"}, std::pair{"BitBtn3", "Close"}}) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    FormKit::wire(this, {{"BitBtn1", &Tfrmaqlflow::BitBtn1Click}, {"BitBtn2", &Tfrmaqlflow::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    // The signal comes with each change of the text, typed or picked, so typing "AB" queries for
    // "A" and then for "AB".
    connect(ComboBox1, &QComboBox::editTextChanged, this, [this] { ComboBox1Change(); });
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    using namespace sheetkit;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    // The report reads the same dataset as the grid, so it prints the rows of the current customer
    // filter in the grid's order.
    pipe->setDataSet(Query1);
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report& r = *ppReport1;
    r.PaperSize = QPageSize::Letter;
    r.setMargins(6.35);
    r.Passes = PassSetting::TwoPass;
    r.setPipeline(pipe);
    ReportBand* h = r.Header();
    h->Height = 22;
    label(h, QStringLiteral("title"), QStringLiteral("AQL FLow Setup"), 0, 0, 100, 7, 14, true);
    label(h, QStringLiteral("l_printed"), QStringLiteral("Printed On "), 120, 9, 18);
    sysvar(h, QStringLiteral("printed"), ReportSystemVariable::PrintDate, 138, 9, 22, QStringLiteral("yyyy/MM/dd"));
    label(h, QStringLiteral("l_page"), QStringLiteral("Page "), 170, 9, 10);
    sysvar(h, QStringLiteral("pageNo"), ReportSystemVariable::PageNo, 180, 9, 10);
    label(h, QStringLiteral("h_cust"), QStringLiteral("Cust "), 0, 16, 20);
    label(h, QStringLiteral("h_fty"), QStringLiteral("Factory "), 20, 16, 20);
    label(h, QStringLiteral("h_flow"), QStringLiteral("AQL FLOW   "), 40, 16, 100);
    ReportBand* d = r.Detail();
    d->Height = 4.5;
    field(d, QStringLiteral("db_jno"), QStringLiteral("j_no"), 0, 0, 20, pipe, TextAlign::Left);
    field(d, QStringLiteral("db_tplant"), QStringLiteral("tplant"), 20, 0, 20, pipe, TextAlign::Left);
    // The arrows fill the gaps between the three stages: 40 + 18 = 58, 58 + 7 = 65, 65 + 18 = 83,
    // 83 + 7 = 90. Changing one width means moving everything to its right.
    field(d, QStringLiteral("db_flow1"), QStringLiteral("flow1"), 40, 0, 18, pipe, TextAlign::Left);
    label(d, QStringLiteral("l_to1"), QStringLiteral("- > "), 58, 0, 7);
    field(d, QStringLiteral("db_flow2"), QStringLiteral("flow2"), 65, 0, 18, pipe, TextAlign::Left);
    label(d, QStringLiteral("l_to2"), QStringLiteral("- > "), 83, 0, 7);
    field(d, QStringLiteral("db_flow3"), QStringLiteral("flow3"), 90, 0, 18, pipe, TextAlign::Left);
}

void Tfrmaqlflow::FormShow()
{
    // Clearing and filling the box changes its edit text, which would otherwise reopen Query1
    // through ComboBox1Change along the way.
    ComboBox1->blockSignals(true);
    ComboBox1->clear();
    Query2->OpenWith(setup_sql::sql("aqlCustomers"), {});
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        ComboBox1->addItem(Query2->FieldByName(QStringLiteral("cust"))->AsString().trimmed());
        QApplication::processEvents();
    }
    // An editable box takes its first item as the current text when it is filled; emptying it
    // makes the box agree with the unfiltered rows opened below.
    ComboBox1->setEditText(QString());
    ComboBox1->blockSignals(false);
    // The box was silent while it was filled, so the rows have to be opened here explicitly.
    Query1->Close();
    Query1->OpenWith(setup_sql::sql("aqlRows"), {});
}

void Tfrmaqlflow::ComboBox1Change()
{
    const QString cust = ComboBox1->currentText();
    Query1->Close();
    // An empty box means all customers; any other text is bound as it stands.
    if (cust.isEmpty())
        Query1->OpenWith(setup_sql::sql("aqlRows"), {});
    else
        Query1->OpenWith(setup_sql::sql("aqlRowsOf"), {cust});
}

// The chosen flow's stage columns from the look-up table; none found: nulls.
void Tfrmaqlflow::lookUp(ClientDataSet& ds)
{
    // Runs while flowd is changing and sets only the other columns, so it does not start itself
    // again. The values stay in the row being edited until it is posted.
    Query2->OpenWith(setup_sql::sql("aqlFlow"), {ds.FieldByName(QStringLiteral("flowd"))->AsString()});
    for (const char* c : kFlowColumns)
        ds.FieldByName(QString::fromLatin1(c))
            ->setValue(Query2->IsEmpty() ? QVariant() : Query2->FieldByName(QString::fromLatin1(c))->Value());
}

void Tfrmaqlflow::BitBtn1Click()
{
    // Without a changed row there is nothing to post. The table is written from Query1AfterPost,
    // which the post brings on.
    if (Query1->State() == DataSetState::Edit)
        Query1->Post();
}

void Tfrmaqlflow::Query1AfterPost(ClientDataSet& ds)
{
    auto v = [&ds](const char* f) { return ds.FieldByName(QString::fromLatin1(f))->Value(); };
    // The values go in by position and must keep the order of aqlSave's parameters. flowd stands
    // between flow3 and tflow, and j_no and seq, which identify the row, come last.
    Query2->ExecuteWith(setup_sql::sql("aqlSave"), {v("ftype"), v("flow1"), v("flow2"), v("flow3"), v("flowd"), v("tflow"),
                                                     v("j_no"), v("seq")});
    // No affected row means that the table holds no match for this j_no and seq, so nothing was
    // written.
    if (Query2->RowsAffected() == 0)
        ShowMessage(QStringLiteral("Can not save!"));
}

void Tfrmaqlflow::BitBtn2Click()
{
    // Prints what Query1 holds and does not open it; while it is closed, nothing is printed.
    if (Query1->Active())
        ppReport1->Print();
}
