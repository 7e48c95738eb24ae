/*
 * Collects the options of a capacity analysis and, on preview, takes a new chart form through its
 * build and print steps without showing it. The global frmcurrchart holds the chart form of the
 * last preview until the next preview or the dialog's destructor deletes it.
 */
#include "masterdata/cuanalysis/Tfrmcalendarchart.h"
#include "ui_Tfrmcalendarchart.h"
#include "ui_CuOptions.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/cuanalysis/Tfrmcurrchart.h"
#include "masterdata/cuanalysis/cuanalysis_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"

#include <QDate>

FormVar<Tfrmcalendarchart> frmcalendarchart;

Tfrmcalendarchart::Tfrmcalendarchart(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmcalendarchart)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    FormKit::wire(this, {{"BitBtn1", &Tfrmcalendarchart::BitBtn1Click}});
}

Tfrmcalendarchart::~Tfrmcalendarchart()
{
    // The chart form of the last preview goes with the dialog.
    delete frmcurrchart.get();
    frmcurrchart = nullptr;
    delete ui;
}

void Tfrmcalendarchart::FormShow() { showDefaults(QDate::currentDate()); }

void Tfrmcalendarchart::showDefaults(const QDate& today)
{
    ui->Options->setDefaults(today);
    auto fill = [this](QComboBox* c, const SqlText& text) {
        // Clearing the list would lose the typed text, so it is kept and put back. Signals are
        // blocked so that listeners don't see the steps between.
        const QString typed = c->currentText();
        const QSignalBlocker b(c);
        c->clear();
        c->addItems(md::readList(*Query1, text));
        c->setCurrentIndex(-1);
        c->setEditText(typed);
    };
    fill(ui->Options->ui->ComboBox2, cuanalysis_sql::sql("workshops"));
    fill(ui->Options->ui->ComboBox3, cuanalysis_sql::sql("customers"));
}

void Tfrmcalendarchart::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmcalendarchart::BitBtn1Click()
{
    // The chart form makes the same check with a message; here the click ends silently and the
    // previous chart form stays.
    if (ui->Options->factory().isEmpty() && ui->Options->workshop().isEmpty())
        return;
    delete frmcurrchart.get();
    frmcurrchart = new Tfrmcurrchart(nullptr);
    // The options must be copied before the build reads them, and the print needs the rows and
    // charts of that build.
    frmcurrchart->Options()->copyFrom(*ui->Options);
    frmcurrchart->BitBtn1Click();
    frmcurrchart->BitBtn2Click();
}
