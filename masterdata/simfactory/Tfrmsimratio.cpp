/*
 * Shows the reference ratios of the run's lines without letting them be changed. The rows come
 * from Query6 of the simulated factory form, which that form fills and opens before creating this
 * one; here the grid is only tied to its DataSource3 and given columns.
 */
#include "masterdata/simfactory/Tfrmsimratio.h"
#include "ui_Tfrmsimratio.h"

#include "masterdata/simfactory/Tfrmsimfactory.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"

FormVar<Tfrmsimratio> frmsimratio;

Tfrmsimratio::Tfrmsimratio(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmsimratio)
{
    ui->setupUi(this);
    DataGrid* g = ui->DBGridEh1;
    // Opened without that form, the grid stays empty.
    if (frmsimfactory)
        g->setDataSource(frmsimfactory->DataSource3);
    g->setReadOnly(true);
    g->addColumn(QStringLiteral("PLINE"), QStringLiteral("Line"), 55);
    g->addColumn(QStringLiteral("PGRP"), QStringLiteral("Customer"), 60);
    g->addColumn(QStringLiteral("FLAG6"), QStringLiteral("Prod Code"), 45);
    g->addColumn(QStringLiteral("REFDT1"), QStringLiteral("Reference Period|From"), 80);
    g->addColumn(QStringLiteral("REFDT2"), QStringLiteral("Reference Period|To"), 80);
    const char* titles[6] = {"Ratio|New Style", "Ratio|Repeated Style", "Ratio|Within 1 Week", "Ratio|Within 2 Weeks",
                             "Ratio|Within 3 Weeks", "Ratio|Longer than 3 Weeks"};
    // Fields count from 1 and titles from 0, so REFRATIO3 stands under "Within 1 Week".
    for (int i = 1; i <= 6; ++i)
        g->addColumn(QStringLiteral("REFRATIO%1").arg(i), QLatin1String(titles[i - 1]), 70).setDisplayFormat(QStringLiteral("#0"));
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmsimratio::~Tfrmsimratio() { delete ui; }

void Tfrmsimratio::FormClose(CloseAction& action) { action = CloseAction::Free; }
