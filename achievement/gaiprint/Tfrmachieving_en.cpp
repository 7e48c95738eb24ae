#include "achievement/gaiprint/Tfrmachieving_en.h"
#include "ui_Tfrmachieving_en.h"

#include "achievement/gai/Tfrmachieving.h"
#include "achievement/gai/gaireport.h"
#include "platform/data/dberror.h"
#include "platform/report/report.h"

FormVar<Tfrmachieving_en> frmachieving_en;

Tfrmachieving_en::Tfrmachieving_en(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmachieving_en"));
    Ui::Tfrmachieving_en ui;
    ui.setupUi(this); // the caption
}

Tfrmachieving_en::~Tfrmachieving_en() = default;

GaiDailyReport* Tfrmachieving_en::sheets() const { return sheets_; }

void Tfrmachieving_en::FormClose(CloseAction& action) { action = CloseAction::Free; }

QHash<QString, QString> Tfrmachieving_en::labels() const
{
    QHash<QString, QString> out;
    for (const QByteArray& n : dynamicPropertyNames()) out.insert(QString::fromLatin1(n), property(n).toString());
    return out;
}

// The main sheet: the English sheets take the figures the GAI form collected
// for this print, then the labels set on this form.
void Tfrmachieving_en::printReport4()
{
    Tfrmachieving* gai = frmachieving;
    if (!gai || !gai->dailyReport) return;
    delete sheets_;
    sheets_ = new GaiDailyReport(gai, true, this);
    sheets_->adopt(*gai->dailyReport);
    sheets_->applyLabels(labels());
    // the PDF batch's day file: both sheets in it, nothing on screen
    const Report* batch = gai->dailyReport->mainSheet;
    toFile_ = batch->DeviceType == ReportDevice::PdfFile;
    if (toFile_) {
        if (!Report::PrintToPdf(batch->PdfFileName, {sheets_->mainSheet, sheets_->supplementSheet}))
            throw DataError(QStringLiteral("Cannot create file \"%1\"").arg(batch->PdfFileName));
        return;
    }
    sheets_->mainSheet->Print();
}

void Tfrmachieving_en::printReport5()
{
    if (!sheets_ || toFile_) return;
    sheets_->supplementSheet->Print();
}
