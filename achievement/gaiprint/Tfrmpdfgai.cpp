/*
 * Prints a batch of daily reports to PDF by driving the GAI form as a user would. One query lists
 * the workshop and day pairs in the date range; for each pair the GAI form's inputs are set, its
 * load handler runs, its report is pointed at a file and its print handler runs. The GAI form's
 * inputs keep the values of the last pair afterwards.
 */
#include "achievement/gaiprint/Tfrmpdfgai.h"
#include "ui_Tfrmpdfgai.h"

#include "platform/ui/centred.h"
#include "achievement/gai/Tfrmachieving.h"
#include "achievement/gai/checkcombo.h"
#include "achievement/gaiprint/gaiprint_sql.h"
#include "app/gai/gaimode.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/radiogroup.h"

#include <QApplication>
#include <QDir>

FormVar<Tfrmpdfgai> frmpdfgai;

Tfrmpdfgai::Tfrmpdfgai(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmpdfgai)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmpdfgai"));
    ComboBox1 = ui->ComboBox1;
    ComboBox2 = ui->ComboBox2;
    DateEdit1 = ui->DateEdit1;
    DateEdit2 = ui->DateEdit2;
    ComboBox2->setText(QString());
    FormKit::wire(this, {{"BitBtn1", &Tfrmpdfgai::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    centreOnDesktop(this);
}

Tfrmpdfgai::~Tfrmpdfgai() { delete ui; }

void Tfrmpdfgai::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Confirmed: the GAI form (made hidden when not open) loads each pair and
// prints its daily report into the pair's file.
void Tfrmpdfgai::BitBtn1Click()
{
    const QString plant = ComboBox1->currentText().trimmed();
    const QString shop = ComboBox2->Text().trimmed();
    ClientDataSet pairs;
    // An empty workshop means every workshop of the plant that has live ledger rows in the range;
    // both end dates are included.
    if (shop.isEmpty())
        pairs.OpenWith(gaiprint_sql::sql("batchPairs"), {plant, DateEdit1->Date(), DateEdit2->Date()});
    else
        pairs.OpenWith(gaiprint_sql::sql("batchPairsOfShop"), {plant, shop, DateEdit1->Date(), DateEdit2->Date()});
    if (pairs.IsEmpty()) return;

    if (!frmachieving) {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::None;
        OpenForm(frmachieving, o, [](Tfrmachieving& f) { GaiMode::apply(f, true); });
        frmachieving->hide();
    }
    Tfrmachieving* gai = frmachieving;
    gai->ComboBox1->setText(plant);
    gai->ComboBox2->setText(shop);
    gai->opt1->setItemIndex(1);
    Report* r = gai->ppReport1();
    // The destructor does this, so the device is reset even when a load or print in the loop
    // throws.
    struct Restore {   // the GAI form's own Preview shows on screen again
        Report* r;
        ~Restore() { r->DeviceType = ReportDevice::Screen; }
    } restore{r};
    for (pairs.First(); !pairs.Eof(); pairs.Next()) {
        const QString ws = pairs.FieldByName(QStringLiteral("tshop"))->AsString();
        const QDate day = pairs.FieldByName(QStringLiteral("dt1"))->AsDate();
        // The pair's workshop replaces the one typed in the dialog, which may be empty. Inputs
        // come before BitBtn8Click and the device settings before BitBtn2Click, as each handler
        // works on what is set by then.
        gai->ComboBox2->setText(ws);
        gai->DateEdit1->setDate2(day);
        gai->BitBtn8Click();
        r->DeviceType = ReportDevice::PdfFile;
        r->ShowPrintDialog = false;
        r->ShowCancelDialog = false;
        // Workshop A1 on 5 March 2024 gives A1_20240305.pdf.
        r->PdfFileName = QDir::current().filePath(ws + QLatin1Char('_') + day.toString(QStringLiteral("yyyyMMdd")) +
                                                  QStringLiteral(".pdf"));
        gai->BitBtn2Click();
        QApplication::processEvents();
    }
}
