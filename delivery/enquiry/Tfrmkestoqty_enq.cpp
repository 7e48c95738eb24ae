/*
 * Lets the user look up quantities by project or work order and open the matching notes in a
 * second window. A search takes the current time as its stamp, runs a statement with that stamp
 * and the typed criteria, then loads the grid with the rows of the same stamp. Both steps must
 * therefore use one stamp_ value. The notes work in the same two steps, but are keyed by project
 * instead of a stamp.
 */
#include "delivery/enquiry/Tfrmkestoqty_enq.h"

#include "delivery/enquiry/enquiry_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"
#include "platform/xlsx/datagridexport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmkestoqty_enq> frmkestoqty_enq;
FormVar<Tfrmenqnotepad> frmenqnotepad;

namespace enquiryform {

// The widgets are parented to the form, which deletes them, while the row only arranges them.
UpperEdit* edit(QWidget* form, QHBoxLayout* row, const char* label, const char* name)
{
    row->addWidget(new QLabel(QString::fromLatin1(label), form));
    auto* e = new UpperEdit(form);
    e->setObjectName(QString::fromLatin1(name));
    e->setCharCase(CharCase::UpperCase);
    row->addWidget(e);
    return e;
}

} // namespace enquiryform

using namespace enquiryform;

Tfrmkestoqty_enq::Tfrmkestoqty_enq(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Kesto Qty Enquiry by project"));
    resize(1000, 600);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Edit1 = edit(this, top, "Project", "Edit1");
    Edit3 = edit(this, top, "WO", "Edit3");
    Edit2 = edit(this, top, "Color", "Edit2");
    xh1 = new RadioGroup(this);
    xh1->setObjectName(QStringLiteral("xh1"));
    xh1->setItems({QStringLiteral("Detail"), QStringLiteral("Summary")}, 2);
    // Summary is preselected before OnClick is assigned at the end of the constructor, so this
    // initial choice cannot start a query.
    xh1->setItemIndex(1);
    top->addWidget(xh1);
    // The object names are the ones given to the wire calls below, so the buttons have to be
    // created first.
    for (auto [n, t] : {std::pair{"BitBtn1", "Export"}, {"BitBtn2", "Notepad"}, {"BitBtn3", "Close"}}) {
        auto* b = new QPushButton(QString::fromLatin1(t), this);
        b->setObjectName(QString::fromLatin1(n));
        top->addWidget(b);
    }
    top->addStretch();
    v->addLayout(top);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setShowFooter(true);
    const std::pair<const char*, const char*> cols[] = {
        {"j_no", "Project"},       {"j2_job", "WO #"},         {"rwo", "RWO #"},           {"acol", "Color"},
        {"psiz", "Size"},          {"rqty", "RWO Qty"},        {"kesto", "Kesto #"},       {"tplant", "Factory"},
        {"pqty", "Kesto Qty"},     {"eqty", "Ex-fty Qty"},     {"diff", "DIFF|Kesto Vs RWO"},
        {"diff1", "DIFF|Ex-fty Vs RWO"}, {"spqty", "Sample Qty"}, {"writeoff", "Write-off"}, {"lstqty", "Lost Qty"},
        {"hqty", "Hold Qty"},      {"swing", "Swung"}};
    DBGridEh1->beginUpdate();
    int i = 0;
    for (auto [f, t] : cols) {
        GridColumn& c = DBGridEh1->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
        // Footer sums go to rqty at index 5 and to every column from pqty at index 8 onward.
        // Indexes 6 and 7, the notice number and the factory, are not quantities. Inserting a
        // column shifts these positions.
        if (i == 5 || i >= 8)
            c.setFooterType(FooterType::Sum);
        ++i;
    }
    DBGridEh1->endUpdate();
    v->addWidget(DBGridEh1, 1);
    FormKit::wire(this, {{"BitBtn1", &Tfrmkestoqty_enq::BitBtn1Click}, {"BitBtn2", &Tfrmkestoqty_enq::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    for (UpperEdit* e : {Edit1, Edit2, Edit3})
        connect(e, &QLineEdit::returnPressed, this, [this] { guarded(this, [this] { Edit1Enter(); }); });
    xh1->OnClick = [this] { guarded(this, [this] { xh1Click(); }); };
}

// Closing frees the form instead of hiding it, so each opening starts with empty fields.
void Tfrmkestoqty_enq::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The result of the current stamp, of one colour when one is typed (bound).
void Tfrmkestoqty_enq::read()
{
    // The colour narrows only this select; the statement that is run beforehand does not receive
    // it.
    const QString colour = Edit2->text();
    if (colour.isEmpty())
        Query1->OpenWith(enquiry_sql::sql("rows"), {stamp_});
    else
        Query1->OpenWith(enquiry_sql::sql("rowsOfColour"), {stamp_, colour});
}

// Needs a project or a work order. With both blank it returns early and the grid keeps its
// previous rows.
void Tfrmkestoqty_enq::Edit1Enter()
{
    WaitCursor wait;
    stamp_ = QDateTime::currentDateTime();
    if (Edit1->text().isEmpty() && Edit3->text().isEmpty())
        return;
    ClientDataSet p;
    p.ExecuteWith(enquiry_sql::sql("byWo"), {stamp_, Edit1->text(), Edit3->text(), xh1->ItemIndex()});
    read();
}

// Switching between Detail and Summary repeats the search, since the choice is a parameter of the
// statement and not a filter on loaded rows. This path searches by project, so without one nothing
// happens.
void Tfrmkestoqty_enq::xh1Click()
{
    if (Edit1->text().isEmpty())
        return;
    WaitCursor wait;
    stamp_ = QDateTime::currentDateTime();
    ClientDataSet p;
    p.ExecuteWith(enquiry_sql::sql("byProject"), {stamp_, Edit1->text(), xh1->ItemIndex()});
    read();
}

// Every row of the grid to a workbook; a cancelled dialog writes and says nothing.
void Tfrmkestoqty_enq::BitBtn1Click()
{
    if (ExportDataGrid(this, DBGridEh1, QStringLiteral("Export"), QStringLiteral("Excel files (*.xlsx *.xls)"),
                       QStringLiteral("xlsx")))
        ShowMessage(QStringLiteral("succeeded!"));
}

// Runs the notes statement for the project before the window opens, and the window's query then
// reads the rows, limited to a colour if one is typed.
void Tfrmkestoqty_enq::BitBtn2Click()
{
    const QString project = Edit1->text();
    if (project.isEmpty())
        return;
    WaitCursor wait;
    ClientDataSet p;
    p.ExecuteWith(enquiry_sql::sql("notes"), {project});
    const QString colour = Edit2->text();
    // The callback captures project and colour by reference, so it must run before this method
    // returns.
    OpenRegistered<Tfrmenqnotepad>(QStringLiteral("Tfrmenqnotepad"), [&](Tfrmenqnotepad& n) {
        if (colour.isEmpty())
            n.Query1->OpenWith(enquiry_sql::sql("noteRows"), {project});
        else
            n.Query1->OpenWith(enquiry_sql::sql("noteRowsOfColour"), {project, colour});
    });
}

// Shows a read-only grid on Query1, which is left closed here; whoever opens the form supplies the
// rows.
Tfrmenqnotepad::Tfrmenqnotepad(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Notepad for Transit flow"));
    resize(1000, 560);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* v = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setAutoRowHeight(true);
    const std::pair<const char*, const char*> cols[] = {
        {"j_no", "Project"},         {"j2_job", "WO#"},          {"rwo", "RWO"},           {"acol", "Clr Code"},
        {"qn", "QN #"},              {"pline", "Line"},          {"REMARKS", "Notepad|T1"}, {"SMARKS", "Notepad|Sewn"},
        {"T2MARKS", "Notepad|T2"},   {"PMARKS", "Notepad|T3"},   {"AQLMARKS", "Notepad|AQL"}, {"T4MARKS", "Notepad|T4"}};
    DBGridEh1->beginUpdate();
    int i = 0;
    for (auto [f, t] : cols) {
        GridColumn& c = DBGridEh1->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
        // The note columns start at index 6 with REMARKS. Their long text wraps, and the automatic
        // row height set above lets the row grow to fit.
        if (i++ >= 6)
            c.wordWrap = true;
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

void Tfrmenqnotepad::FormClose(CloseAction& action) { action = CloseAction::Free; }
