/*
 * Lists a factory's recruited and resigning workers on two pages that share one data set. Changing
 * the page reloads Query1 for the factory and page type, and new rows are stamped with the same
 * two values, so that they belong to the page they were added on. The factory comes from the
 * record open in frmnewcap_wf. Posting a row writes it to the database through Query1AfterPost.
 */
#include "capacity/headcount/Tfrmnewcap_recruit.h"
#include "ui_Tfrmnewcap_recruit.h"

#include "capacity/headcount/Tfrmnewcap_wf.h"
#include "capacity/headcount/satellites_sql.h"
#include "capacity/headcount/satellitewrites.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmnewcap_recruit> frmnewcap_recruit;

namespace {
QString Lr(const char* s) { return QString::fromLatin1(s); }
}

Tfrmnewcap_recruit::Tfrmnewcap_recruit(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_recruit)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->AddIndex(Lr("idx1"), Lr("tplant;seq"));
    Query1->setIndexName(Lr("idx1"));
    // Both grids show the same data source, so they get the same columns; what differs between the
    // pages is the rows loaded, not the grid.
    for (DataGrid* g : {ui->DBGridEh1, ui->DBGridEh2}) {
        g->setDataSource(DataSource1);
        g->beginUpdate();
        g->addColumn(Lr("empno"), Lr("WF ID"), 100);
        g->addColumn(Lr("empname"), Lr("WF Name"), 160);
        g->addColumn(Lr("effdt"), Lr("Effective Date"), 100);
        g->endUpdate();
    }
    if (frmnewcap_wf)
        ui->DBEdit1->setDataSource(frmnewcap_wf->DataSource1);
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { guarded(this, [&] { PageControl1Change(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_recruit::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_recruit::BitBtn2Click},
                         {"BitBtn3", &Tfrmnewcap_recruit::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmnewcap_recruit::~Tfrmnewcap_recruit() { delete ui; }

void Tfrmnewcap_recruit::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Loads the page the form opens on: a page that is already current gives no currentChanged signal,
// so its rows would stay unloaded without this call.
void Tfrmnewcap_recruit::FormShow() { PageControl1Change(); }

QString Tfrmnewcap_recruit::factory() const
{
    // No open record gives an empty text, which then goes into the row query and into the tplant
    // of new rows.
    if (!frmnewcap_wf || !frmnewcap_wf->Query1->Active() || frmnewcap_wf->Query1->IsEmpty())
        return QString();
    return frmnewcap_wf->Query1->FieldByName(Lr("tplant"))->AsString();
}

QString Tfrmnewcap_recruit::pageType() const
{
    // Index 1 is the resign page; any other index, including the -1 of a tab widget without a
    // current page, counts as recruit.
    return ui->PageControl1->currentIndex() == 1 ? Lr("RESIGN") : Lr("RECRUIT");
}

void Tfrmnewcap_recruit::PageControl1Change()
{
    Query1->OpenWith(satellites_sql::sql("recruitRows"), {factory(), pageType()});
}

void Tfrmnewcap_recruit::Query1NewRecord()
{
    Query2->OpenWith(satellites_sql::sql("recruitNext"));
    Query1->FieldByName(Lr("seq"))->setAsInteger(Query2->FieldByName(Lr("q"))->AsInteger() + 1);
    Query1->FieldByName(Lr("tplant"))->setAsString(factory());
    Query1->FieldByName(Lr("typ"))->setAsString(pageType());
}

void Tfrmnewcap_recruit::Query1AfterPost()
{
    RowSave save(recruitWrite());
    save.scratch = Query2;
    save.data = Query1;
    save.save(RowOf(*Query1), SaveMode::LookupThenWrite);
}

void Tfrmnewcap_recruit::BitBtn1Click()
{
    if (!Query1->Active())
        PageControl1Change();
    FormKit::appendRow(ui->PageControl1->currentIndex() == 1 ? *ui->DBGridEh2 : *ui->DBGridEh1, *Query1);
}

void Tfrmnewcap_recruit::BitBtn2Click() {}

void Tfrmnewcap_recruit::BitBtn3Click() { FormKit::postRow(*Query1); }

// Moving to another page fires PageControl1Change through the signal, so the rows load without a
// call here.
void Tfrmnewcap_recruit::applySetUp(const RecruitSetUp& s) { ui->PageControl1->setCurrentIndex(s.page); }
