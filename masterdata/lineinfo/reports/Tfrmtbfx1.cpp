/*
 * Builds a form filled by a single chart, and creates beside it a dataset with its data source
 * already attached; the opener sets the dataset's statement and opens it.
 */
#include "masterdata/lineinfo/reports/Tfrmtbfx1.h"

#include "platform/chart/dbchart.h"
#include "platform/data/clientdataset.h"

#include <QVBoxLayout>

FormVar<Tfrmtbfx1> frmtbfx1;

Tfrmtbfx1::Tfrmtbfx1(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmtbfx1"));
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query1);
    DBChart1 = new DBChart(this, QStringLiteral("DBChart1"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(DBChart1);
}
