#include "masterdata/plc/Tfrmplc_comb.h"
#include "ui_Tfrmplc_comb.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/common/mdkeys.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "masterdata/plc/plc_sql.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmplc_comb> frmplc_comb;
REGISTER_FORM(Tfrmplc_comb, frmplc_comb)

Tfrmplc_comb::Tfrmplc_comb(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmplc_comb)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    Query3 = new ClientDataSet(this, QStringLiteral("Query3"));
    Query4 = new ClientDataSet(this, QStringLiteral("Query4"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource2 = new DataSource(this, QStringLiteral("DataSource2"));
    DataSource1->setDataSet(Query1);
    DataSource2->setDataSet(Query2);

    static const char* ord[10] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    ui->DBGridEh1->setDataSource(DataSource1);
    ui->DBGridEh1->addColumn(QStringLiteral("GRP"), QStringLiteral("Factory"), 80);
    for (int i = 1; i <= 10; ++i)
        ui->DBGridEh1->addColumn(QStringLiteral("LR%1").arg(i), QLatin1String(ord[i - 1]), 50);
    ui->DBGridEh2->setDataSource(DataSource2);
    ui->DBGridEh2->addColumn(QStringLiteral("GRP"), QStringLiteral("Prdt Code"), 80);
    for (int i = 1; i <= 10; ++i)
        ui->DBGridEh2->addColumn(QStringLiteral("LE%1").arg(i), QLatin1String(ord[i - 1]), 55).setDisplayFormat(QStringLiteral("0.00"));

    Query1->OnNewRecord = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query3, plc_sql::sql("phaseCombinationMaxSeq")));
    };
    Query2->OnNewRecord = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query3, plc_sql::sql("effCombinationMaxSeq")));
    };
    Query1->BeforePost = [this](ClientDataSet& q) { wasInsert1_ = q.State() == DataSetState::Insert; };
    Query2->BeforePost = [this](ClientDataSet& q) { wasInsert2_ = q.State() == DataSetState::Insert; };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    Query2->AfterPost = [this](ClientDataSet&) { Query2AfterPost(); };

    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { guarded(this, [&] { PageControl1Change(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmplc_comb::BitBtn1Click},
                         {"BitBtn2", &Tfrmplc_comb::BitBtn2Click},
                         {"BitBtn3", &Tfrmplc_comb::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmplc_comb::~Tfrmplc_comb() { delete ui; }

void Tfrmplc_comb::reload(ClientDataSet* q, const SqlText& sql)
{
    q->Close();
    q->params().Clear();
    q->CommandText = sql;
    q->Open();
}

void Tfrmplc_comb::FormShow()
{
    guarded(this, [&] {
        const QSignalBlocker b(ui->PageControl1);
        ui->PageControl1->setCurrentIndex(0);
        reload(Query1, plc_sql::sql("phaseCombinations"));
    });
}

void Tfrmplc_comb::PageControl1Change()
{
    if (ui->PageControl1->currentIndex() == 0)
        reload(Query1, plc_sql::sql("phaseCombinations"));
    else
        reload(Query2, plc_sql::sql("effCombinations"));
}

void Tfrmplc_comb::BitBtn1Click()
{
    const bool p1 = ui->PageControl1->currentIndex() == 0;
    DataGrid* g = p1 ? ui->DBGridEh1 : ui->DBGridEh2;
    ClientDataSet* q = p1 ? Query1 : Query2;
    if (!q->Active())
        reload(q, p1 ? plc_sql::sql("phaseCombinations") : plc_sql::sql("effCombinations"));
    FormKit::appendRow(*g, *q);
}

void Tfrmplc_comb::BitBtn2Click()
{
    const bool p1 = ui->PageControl1->currentIndex() == 0;
    ClientDataSet* q = p1 ? Query1 : Query2;
    if (!q->Active() || q->IsEmpty() || q->FieldByName(QStringLiteral("seq"))->IsNull())
        return;
    if (!FormKit::confirmDelete(*q, FormKit::Ask::OkCancelBox))
        return;
    Query4->ExecuteWith(p1 ? plc_sql::sql("deletePhaseCombination") : plc_sql::sql("deleteEffCombination"),
                        {q->FieldByName(QStringLiteral("seq"))->AsInteger()});
    q->Delete();
}

void Tfrmplc_comb::BitBtn3Click()
{
    for (ClientDataSet* q : {Query1, Query2})
        FormKit::postRow(*q);
}

void Tfrmplc_comb::Query1AfterPost()
{
    ClientDataSet& q = *Query1;
    const int seq = q.FieldByName(QStringLiteral("seq"))->AsInteger();
    md::OwnSave s;
    s.data = Query1;
    s.wasInsert = wasInsert1_;
    s.lookup = Query3;
    s.lookupSql = QStringLiteral("select seq from tbl_plc_01 where seq=:x1");
    s.lookupArgs = {seq};
    s.exec = Query4;
    s.table = QStringLiteral("tbl_plc_01");
    s.key = seq;
    QVariantList a;
    a << md::textOr(q.FieldByName(QStringLiteral("grp")));
    for (int i = 1; i <= 8; ++i) a << md::intOr(q.FieldByName(QStringLiteral("lr%1").arg(i)));
    a << seq << md::intOr(q.FieldByName(QStringLiteral("lr9"))) << md::intOr(q.FieldByName(QStringLiteral("lr10")));
    s.insertSql = QStringLiteral("insert into tbl_plc_01(grp,lr1,lr2,lr3,lr4,lr5,lr6,lr7,lr8,seq,lr9,lr10) "
                                 "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12)");
    s.insertArgs = a;
    s.updateText = [&]() {
        QString t = QStringLiteral("update tbl_plc_01 set grp=") + md::sqlText(q.FieldByName(QStringLiteral("grp"))) + QLatin1Char(',');
        for (int i = 1; i <= 9; ++i)
            t += QStringLiteral("lr%1=").arg(i) + md::sqlNum(q.FieldByName(QStringLiteral("lr%1").arg(i))) + QLatin1Char(',');
        t += QStringLiteral("lr10=") + md::sqlNum(q.FieldByName(QStringLiteral("lr10"))) + QLatin1Char(' ');
        return t + QStringLiteral("where seq=") + QString::number(seq);
    };
    md::ownSave(s);
}

void Tfrmplc_comb::Query2AfterPost()
{
    ClientDataSet& q = *Query2;
    const int seq = q.FieldByName(QStringLiteral("seq"))->AsInteger();
    md::OwnSave s;
    s.data = Query2;
    s.wasInsert = wasInsert2_;
    s.lookup = Query3;
    s.lookupSql = QStringLiteral("select seq from tbl_plc_02 where seq=:x1");
    s.lookupArgs = {seq};
    s.exec = Query4;
    s.table = QStringLiteral("tbl_plc_02");
    s.key = seq;
    QVariantList a;
    a << md::textOr(q.FieldByName(QStringLiteral("grp")));
    for (int i = 1; i <= 10; ++i) a << md::numOr(q.FieldByName(QStringLiteral("le%1").arg(i)));
    a << seq;
    s.insertSql = QStringLiteral("insert into tbl_plc_02(grp,le1,le2,le3,le4,le5,le6,le7,le8,le9,le10,seq) "
                                 "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12)");
    s.insertArgs = a;
    s.updateText = [&]() {
        QString t = QStringLiteral("update tbl_plc_02 set grp=") + md::sqlText(q.FieldByName(QStringLiteral("grp"))) + QLatin1Char(',');
        for (int i = 1; i <= 9; ++i)
            t += QStringLiteral("le%1=").arg(i) + md::sqlNum(q.FieldByName(QStringLiteral("le%1").arg(i))) + QLatin1Char(',');
        t += QStringLiteral("le10=") + md::sqlNum(q.FieldByName(QStringLiteral("le10"))) + QLatin1Char(' ');
        return t + QStringLiteral("where seq=") + QString::number(seq);
    };
    md::ownSave(s);
}

void Tfrmplc_comb::FormClose(CloseAction& action) { action = CloseAction::Free; }
