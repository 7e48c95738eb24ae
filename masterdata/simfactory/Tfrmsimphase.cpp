/*
 * Lists section hours and overall percentages by learning phase for the simulated factory's run,
 * straight from that form's data source and with no query of its own. Only the hours of the tenth
 * phase can be typed; such a change sets off the other form's recalculation, and saving is handed
 * back to its BitBtn3Click.
 */
#include "masterdata/simfactory/Tfrmsimphase.h"
#include "ui_Tfrmsimphase.h"

#include "masterdata/simfactory/Tfrmsimfactory.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"

FormVar<Tfrmsimphase> frmsimphase;

Tfrmsimphase::Tfrmsimphase(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmsimphase)
{
    ui->setupUi(this);
    DataGrid* g = ui->DBGridEh2;
    // Without the simulated factory form, the grid has its columns but no rows.
    if (frmsimfactory)
        g->setDataSource(frmsimfactory->DataSource2);
    g->setExistingRowsOnly();
    g->beginUpdate();
    g->addColumn(QStringLiteral("PLINE"), QStringLiteral("Line"), 55).setReadOnly(true);
    static const char* ord[10] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10h"};
    for (int i = 1; i <= 10; ++i)
        g->addColumn(QStringLiteral("LR%1").arg(i), QStringLiteral("Sect Hr by Phase|") + QLatin1String(ord[i - 1]), 45)
            .setReadOnly(i != 10);
    static const char* ord2[10] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    for (int i = 1; i <= 10; ++i) {
        GridColumn& c = g->addColumn(QStringLiteral("LE%1").arg(i), QStringLiteral("Overall% by Phase|") + QLatin1String(ord2[i - 1]), 50);
        c.setDisplayFormat(QStringLiteral("0.00"));
        c.setReadOnly(true);
    }
    g->endUpdate();
    // The other form is tested at each click, as it may have closed meanwhile.
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] {
        guarded(this, [&] {
            if (frmsimfactory)
                frmsimfactory->BitBtn3Click();
        });
    });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmsimphase::~Tfrmsimphase() { delete ui; }

void Tfrmsimphase::FormClose(CloseAction& action) { action = CloseAction::Free; }
