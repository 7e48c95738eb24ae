/*
 * Maintains the head-count rules as a numbered list in a grid. Once the opener has loaded Query1,
 * its events carry the work: a new row is numbered in Query1NewRecord, and a posted one is written
 * to the database by Query1AfterPost. Query2 serves the numbering, saving and deleting in turn and
 * keeps nothing between them.
 */
#include "capacity/headcount/Tfrmnewcap_hdlrules.h"
#include "ui_Tfrmnewcap_hdlrules.h"

#include "capacity/headcount/headcount_sql.h"
#include "capacity/headcount/headcountwrites.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmnewcap_hdlrules> frmnewcap_hdlrules;

Tfrmnewcap_hdlrules::Tfrmnewcap_hdlrules(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_hdlrules)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Rows are ordered by xh, the number shown in the grid, and not by seq, which has no column
    // and serves as the key for deleting.
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("xh"));
    Query1->setIndexName(QStringLiteral("idx1"));
    DataGrid* g = ui->cxGrid1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(QStringLiteral("xh"), QStringLiteral("SEQ"), 50);
    GridColumn& rules = g->addColumn(QStringLiteral("rules"), QStringLiteral("Rules"), 600);
    rules.wordWrap = true;
    g->endUpdate();
    g->setAutoRowHeight(true);
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_hdlrules::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_hdlrules::BitBtn2Click},
                         {"BitBtn3", &Tfrmnewcap_hdlrules::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmnewcap_hdlrules::~Tfrmnewcap_hdlrules() { delete ui; }

void Tfrmnewcap_hdlrules::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_hdlrules::Query1NewRecord()
{
    Query2->OpenWith(headcount_sql::sql("ruleNext"));
    // One query returns two counters. With q at 12 and q1 at 5, the new row gets seq 13 as its key
    // and xh 6 as its place in the list.
    const int q = Query2->FieldByName(QStringLiteral("q"))->AsInteger();
    Query1->FieldByName(QStringLiteral("seq"))->setAsInteger(q + 1);
    Query1->FieldByName(QStringLiteral("xh"))->setAsInteger(Query2->FieldByName(QStringLiteral("q1"))->AsInteger() + 1);
}

void Tfrmnewcap_hdlrules::Query1AfterPost()
{
    RowSave save(headcountRuleWrite());
    save.scratch = Query2;
    save.data = Query1;
    save.save(RowOf(*Query1), SaveMode::LookupThenWrite);
}

void Tfrmnewcap_hdlrules::BitBtn1Click()
{
    FormKit::appendRow(*ui->cxGrid1, *Query1, 1);
}

void Tfrmnewcap_hdlrules::BitBtn2Click()
{
    if (!Query1->Active() || !FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox, QStringLiteral("Delete this record?")))
        return;
    // The seq is read from the current row, so this has to come before Query1->Delete() removes
    // that row.
    Query2->ExecuteWith(headcount_sql::sql("ruleDelete"), {Query1->FieldByName(QStringLiteral("seq"))->Value()});
    Query1->Delete();
}

void Tfrmnewcap_hdlrules::BitBtn3Click()
{
    FormKit::postRow(*Query1);
}
