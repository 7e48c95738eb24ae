#include "masterdata/plc/Tfrmxknyd.h"
#include "ui_Tfrmxknyd.h"

#include "masterdata/common/mdcommon.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "masterdata/plc/plc_sql.h"

FormVar<Tfrmxknyd> frmxknyd;

Tfrmxknyd::Tfrmxknyd(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmxknyd)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query1);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->addColumn(QStringLiteral("DES"), QStringLiteral("新款工序難易度"), 180).setReadOnly(true);
    g->addColumn(QStringLiteral("PFEFF"), QStringLiteral("效率% (P+F)"), 90).setDisplayFormat(QStringLiteral("0.00"));
    g->addColumn(QStringLiteral("ALEFF"), QStringLiteral("段學始段+/- (AL)"), 110).setDisplayFormat(QStringLiteral("0.0"));
    g->addColumn(QStringLiteral("EEFF"), QStringLiteral("效率% (E)"), 90).setDisplayFormat(QStringLiteral("0.00"));
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn1Click(); }); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmxknyd::~Tfrmxknyd() { delete ui; }

void Tfrmxknyd::FormShow()
{
    guarded(this, [&] {
        Query1->Close();
        Query1->params().Clear();
        Query1->CommandText = plc_sql::sql("defaultEfficiencies");
        Query1->Open();
    });
}

void Tfrmxknyd::BitBtn1Click()
{
    if (Query1->State() == DataSetState::Edit)
        Query1->Post();
}

void Tfrmxknyd::Query1AfterPost()
{
    ClientDataSet& q = *Query1;
    QString t = QStringLiteral("update tbl_merovan_defeff set ");
    t += QStringLiteral("pfeff=") + md::sqlNum(q.FieldByName(QStringLiteral("pfeff")), 110) + QLatin1Char(',');
    t += QStringLiteral("aleff=") + md::sqlNum(q.FieldByName(QStringLiteral("aleff")), 0) + QLatin1Char(',');
    t += QStringLiteral("eeff=") + md::sqlNum(q.FieldByName(QStringLiteral("eeff")), 120) + QLatin1Char(' ');
    t += QStringLiteral("where seq=") + QString::number(q.FieldByName(QStringLiteral("seq"))->AsInteger());
    md::updateTalvex(t);
}

void Tfrmxknyd::FormClose(CloseAction& action) { action = CloseAction::Free; }
