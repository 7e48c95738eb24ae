/*
 * Runs a stored procedure for a factory and workshop and lists the resulting rows in a read-only
 * grid that can be exported. The time stamp ties the two steps together: fill hands it to the
 * procedure and load selects the rows that carry it, in seq order. Fill therefore has to come
 * first, and both calls need the same value. Columns, read-back and export are delegated to
 * SideList.
 */
#include "board/sideforms/Tfrmcapacitygap.h"
#include "ui_Tfrmcapacitygap.h"

#include "board/sideforms/sideforms_sql.h"
#include "board/sideforms/sidelist.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmcapacitygap> frmcapacitygap;

Tfrmcapacitygap::Tfrmcapacitygap(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmcapacitygap)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DBGridEh1 = ui->DBGridEh1;
    const char* const md = "MM/dd";
    DataGrid& g = *ui->DBGridEh1;
    // The columns must exist before the footers are set, because the footer code finds them by
    // field name. Titles sharing the text before "|" belong under one heading.
    SideList::setUpColumns(g, {
        {"line", "Last QN of Live AL|Live AL#"},
        {"cust", "Last QN of Live AL|Cust Class"},
        {"cstyle", "Last QN of Live AL|Cust Style"},
        {"flag60", "Last QN of Live AL|B/K/U"},
        {"wk", "Last QN of Live AL|Week"},
        {"wcrq", "Last QN of Live AL|Finish dd", md},
        {"scqty", "Last QN of Live AL|Qty"},
        {"ttlqn", "TTL O/S QNs Qty\n(Live AL)|QN"},
        {"ttlqty", "TTL O/S QNs Qty\n(Live AL)|Qty"},
        {"sline", "1st QN of Sim. AL|Sim AL#"},
        {"scust", "1st QN of Sim. AL|Cust Class"},
        {"scstyle", "1st QN of Sim. AL|Cust Style"},
        {"sflag60", "1st QN of Sim. AL|B/K/U"},
        {"swk", "1st QN of Sim. AL|Week"},
        {"sksrq", "1st QN of Sim. AL|Start dd", md},
        {"sscqty", "1st QN of Sim. AL|Qty"},
        {"swcwk", "Last QN of\nSim. AL|Week"},
        {"swcrq", "Last QN of\nSim. AL|Finish dd", md},
        {"sttlqn", "TTL O/S QNs Qty\n(Sim. AL)|QN"},
        {"sttlqty", "TTL O/S QNs Qty\n(Sim. AL)|Qty"},
        {"gap_g", "Cap. GAP|Gross"},
        {"gap_h", "Cap. GAP|Holiday"},
        {"gap_n", "Cap. GAP|Net"},
        {"remarks", "Remarks"},
    });
    g.beginUpdate();
    SideList::sumFooters(g, {"ttlqn", "ttlqty", "sttlqn", "sttlqty"}, QStringLiteral("#0"));
    // These two columns stand directly left of ttlqn and sttlqn, so the "TTL:" label sits beside
    // the first sum of each group.
    for (const char* f : {"scqty", "swcrq"}) {
        GridColumn& c = g.column(QString::fromLatin1(f));
        c.setFooterType(FooterType::StaticText);
        c.setFooterValue(QStringLiteral("TTL:"));
    }
    g.endUpdate();
    g.setReadOnly(true);
    g.setDataSource(DataSource1);
    FormKit::wire(this, {{"BitBtn1", &Tfrmcapacitygap::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmcapacitygap::~Tfrmcapacitygap() { delete ui; }

void Tfrmcapacitygap::fill(const QDateTime& tm, const QString& fty, const QString& ws)
{
    // The rows of an earlier run are closed first, since the same data set is used to execute the
    // procedure and later to read its rows.
    Query1->Close();
    // The procedure's fourth argument is passed as an empty string. No rows are shown until load
    // is called.
    Query1->ExecuteWith(sideforms_sql::sql("simWs"), {tm, fty, ws, QString()});
}

void Tfrmcapacitygap::load(const QDateTime& tm) { SideList::openRun(*Query1, sideforms_sql::sql("simWsRows"), tm); }

void Tfrmcapacitygap::BitBtn1Click() { SideList::exportGrid(this, ui->DBGridEh1); }

// Closing frees the form, and its destructor then deletes ui.
void Tfrmcapacitygap::FormClose(CloseAction& action) { action = CloseAction::Free; }
