/*
 * Shows the factory loading rows without letting them be changed, next to the output capacity held
 * in PCAP0. The constructor sets up the grid and locks it, and show_data refreshes the year's
 * figures before the rows are opened.
 */
#include "capacity/ftyload/Tfrmftygsd.h"
#include "ui_Tfrmftygsd.h"

#include "capacity/ftyload/ftyload_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"

#include <QPushButton>

FormVar<Tfrmftygsd> frmftygsd;

Tfrmftygsd::Tfrmftygsd(QWidget* parent) : FtyLoadingView(parent), ui(new Ui::Tfrmftygsd)
{
    ui->setupUi(this);
    bindTop(ui->ComboBox1, ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3, ui->TreeView1, ui->DBGridEh1);
    // The data set is locked as well as the grid below, so no other bound control can change a row
    // either.
    Query1->CanModify = false;
    // The form has nothing to save, confirm or print, so only the closing button stays visible.
    ui->BitBtn1->setVisible(false);
    ui->BitBtn2->setVisible(false);
    ui->BitBtn3->setVisible(false);
    connect(ui->BitBtn4, &QPushButton::clicked, this, [this] { Close(); });
    DataGrid* g = ui->DBGridEh1;
    g->setReadOnly(true);
    g->beginUpdate();
    const QColor shade(128, 255, 255);   // 16777088
    // The first element names std::pair so that the type of the list can be deduced; the others
    // can then be written as plain braces.
    for (auto [f, t] : {std::pair{"TPLANT", "Factory"}, {"TSHOP", "Workshop"}, {"PLINE", "Line"}, {"CUST", "Customer"},
                        {"FLAG6", "Prod Code"}, {"REFDT1", "Reference|From"}, {"REFDT2", "Reference|To"},
                        {"REFWF", "Reference|WF"}, {"REFSAH", "Reference|GSD SAH"}, {"SECT", "Sect Hrs"},
                        {"YR", "Default|Year"}, {"WK", "Default|Week"}, {"WF", "Default|WF"}})
        g->addColumn(QLatin1String(f), QLatin1String(t), 70).setColor(shade);
    g->column(QStringLiteral("REFWF")).setDisplayFormat(QStringLiteral("#0.0"));
    g->column(QStringLiteral("REFSAH")).setDisplayFormat(QStringLiteral("0.0000"));
    g->column(QStringLiteral("SECT")).setDisplayFormat(QStringLiteral("#0"));
    g->column(QStringLiteral("WF")).setDisplayFormat(QStringLiteral("#0"));
    // Added outside the loop because it is wider and carries no shade, which sets the result apart
    // from its inputs.
    g->addColumn(QStringLiteral("PCAP0"), QStringLiteral("GSD Output Capacity (pcs)"), 90).setDisplayFormat(QStringLiteral("#0"));
    g->endUpdate();
}

Tfrmftygsd::~Tfrmftygsd() { delete ui; }

// updGsd has to run before openRows, otherwise the grid would show the figures from before the
// update.
void Tfrmftygsd::show_data()
{
    WaitCursor wait(CursorKind::SQLWait);
    ROQuery1->ExecuteWith(ftyload_sql::sql("updGsd"), {year()});
    openRows();
}
