/*
 * Lets the user edit the workshop notes of one factory and day. The opener loads Query1 and calls
 * bindTo for the factory and date texts; the grid then edits Query1's rows in place. Posting a row
 * fires AfterPost, which writes that row to the server through headcountNoteWrite, so the Save
 * button has only to post.
 */
#include "capacity/headcount/Tfrmnewcap_wf_notepad.h"
#include "ui_Tfrmnewcap_wf_notepad.h"

#include "capacity/headcount/headcountwrites.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmnewcap_wf_notepad> frmnewcap_wf_notepad;

Tfrmnewcap_wf_notepad::Tfrmnewcap_wf_notepad(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_wf_notepad)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The index keeps the rows in workshop order within factory and day, so Query1 must be loaded
    // with tplant, dt and ws although the grid shows only ws.
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("tplant;dt;ws"));
    Query1->setIndexName(QStringLiteral("idx1"));
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(QStringLiteral("ws"), QStringLiteral("Workshop"), 80).setReadOnly(true);
    GridColumn& note = g->addColumn(QStringLiteral("remarks"), QStringLiteral("Notepad"), 480);
    note.wordWrap = true;
    g->endUpdate();
    // Goes with SaveMode::UpdateOnly below: a row added here would have no server row to update.
    g->setExistingRowsOnly();
    g->setAlwaysShowEditor(true);
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_wf_notepad::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_wf_notepad::~Tfrmnewcap_wf_notepad() { delete ui; }

void Tfrmnewcap_wf_notepad::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_wf_notepad::bindTo(DataSource* record)
{
    ui->DBText1->setDataSource(record);
    ui->DBText2->setDataSource(record);
}

void Tfrmnewcap_wf_notepad::Query1AfterPost()
{
    // The update runs on Query2, so Query1 keeps its rows and its place in the grid while the row
    // is written.
    RowSave save(headcountNoteWrite());
    save.scratch = Query2;
    save.save(RowOf(*Query1), SaveMode::UpdateOnly);
}

void Tfrmnewcap_wf_notepad::BitBtn1Click()
{
    FormKit::postRow(*Query1);
}
