/*
 * Connects a read-only grid to a client dataset through a data source. The constructor sets no
 * statement and opens nothing, so the grid stays empty until Query1 is given one and opened.
 */
#include "app/main/Tfrmdb_rep.h"
#include "ui_Tfrmdb_rep.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"

FormVar<Tfrmdb_rep> frmdb_rep;

Tfrmdb_rep::Tfrmdb_rep(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmdb_rep)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmdb_rep"));
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query1);
    ui->DBGridEh1->setDataSource(DataSource1);
    ui->DBGridEh1->setReadOnly(true);
}

Tfrmdb_rep::~Tfrmdb_rep()
{
    delete ui;
}
