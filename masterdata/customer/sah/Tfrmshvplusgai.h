#pragma once
// Report-only form of "QN's LB Eff% & QN's GAI % Analysis Report": never
// shown; the Customer Profile's "SAH + GAI%" fills and prints its ppReport8.
#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

class Report;
namespace sah { class SummaryReport; }

class Tfrmshvplusgai : public TForm {
    Q_OBJECT
public:
    explicit Tfrmshvplusgai(QWidget* parent = nullptr);
    ClientDataSet* Query1;     // label grid of the consolidated page
    ClientDataSet* Query3;     // product-code footers
    ClientDataSet* Query7;     // rows of the listing
    ClientDataSet* Query10;    // rows of the consolidated page
    Report* ppReport8;
    sah::SummaryReport* summaryReport() const { return summary_; }

private:
    sah::SummaryReport* summary_ = nullptr;
};

extern FormVar<Tfrmshvplusgai> frmshvplusgai;

namespace sah {
// The report form, created without an owner when its variable is empty.
Tfrmshvplusgai* gaiReportForm();
// Forgets the report form (the Customer Profile does it when it closes).
void releaseGaiReportForm();
} // namespace sah
