/*
 * Ties four datasets to a summary report of the Gai kind and exposes that report as ppReport8. The
 * instance is created on demand by gaiReportForm and forgotten by releaseGaiReportForm, after
 * which the next call builds another.
 */
#include "masterdata/customer/sah/Tfrmshvplusgai.h"

#include "masterdata/customer/sah/sahsummary.h"
#include "masterdata/customer/sah/reportform.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmshvplusgai> frmshvplusgai;

Tfrmshvplusgai::Tfrmshvplusgai(QWidget* parent) : TForm(parent)
{
    Query1 = FormKit::dataSet(this, "Query1");
    Query3 = FormKit::dataSet(this, "Query3");
    Query7 = FormKit::dataSet(this, "Query7");
    Query10 = FormKit::dataSet(this, "Query10");
    summary_ = new sah::SummaryReport(this, sah::SummaryReport::Gai, Query7, Query10, Query3, Query1);
    ppReport8 = summary_->report();
}

namespace sah {

Tfrmshvplusgai* gaiReportForm() { return reportForm(frmshvplusgai); }

void releaseGaiReportForm() { releaseReportForm(frmshvplusgai); }

} // namespace sah
