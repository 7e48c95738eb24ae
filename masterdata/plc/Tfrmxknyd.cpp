/*
 * Shows the difficulty rows in one grid and writes a row back as soon as it is posted. FormShow
 * reads the rows, the grid or BitBtn1 posts them, and the AfterPost handler sends the update.
 * There is no path here that inserts or deletes.
 */
#include "masterdata/plc/Tfrmxknyd.h"
#include "ui_Tfrmxknyd.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/plc/learnwrites.h"
#include "masterdata/plc/plc_sql.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmxknyd> frmxknyd;

Tfrmxknyd::Tfrmxknyd(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmxknyd)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1", plc_sql::sql("defaultEfficiencies"));
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(FormKit::dataSource(this, "DataSource1", Query1));
    // The row write is an update keyed by seq, so a row added in the grid would have nothing to
    // update.
    g->setExistingRowsOnly();
    g->addColumn(QStringLiteral("DES"), QStringLiteral("新款工序難易度"), 180).setReadOnly(true);
    g->addColumn(QStringLiteral("PFEFF"), QStringLiteral("效率% (P+F)"), 90).setDisplayFormat(QStringLiteral("0.00"));
    g->addColumn(QStringLiteral("ALEFF"), QStringLiteral("段學始段+/- (AL)"), 110).setDisplayFormat(QStringLiteral("0.0"));
    g->addColumn(QStringLiteral("EEFF"), QStringLiteral("效率% (E)"), 90).setDisplayFormat(QStringLiteral("0.00"));
    Query1->AfterPost = [](ClientDataSet& q) { md::updateRow(plc::defaultEfficiencyWrite(), &q); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmxknyd::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmxknyd::~Tfrmxknyd() { delete ui; }

void Tfrmxknyd::FormShow()
{
    guarded(this, [&] {
        Query1->Close();   // read again at every showing
        Query1->Open();
    });
}

void Tfrmxknyd::BitBtn1Click()
{
    // Posting is enough to save, because AfterPost does the writing.
    FormKit::postRow(*Query1);
}
