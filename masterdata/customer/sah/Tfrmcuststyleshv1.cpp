/*
 * Holds the datasets and the report of the sales people print, with no logic of its own.
 * salesReportForm hands out one shared instance, which the style list and the profile both fill,
 * so each caller must open the datasets and set the captions again before printing.
 */
#include "masterdata/customer/sah/Tfrmcuststyleshv1.h"

#include "masterdata/customer/sah/sahreport.h"
#include "masterdata/customer/sah/reportform.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmcuststyleshv1> frmcuststyleshv1;

Tfrmcuststyleshv1::Tfrmcuststyleshv1(QWidget* parent) : TForm(parent)
{
    Query3 = FormKit::dataSet(this, "Query3");
    Query10 = FormKit::dataSet(this, "Query10");
    const sah::StyleData data = sah::styleDatasets(this, Query3, Query10);
    Query7 = data.lines;
    Query11 = data.byBrand;
    Query12 = data.byCode;
    Query13 = data.byCat;
    Query14 = data.byCust;
    style_ = new sah::StyleReport(this, sah::Layout::Sales, data, [] { return sah::profileInputs(); });
    ppReport6 = style_->report();
}


void Tfrmcuststyleshv1::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
}

namespace sah {

Tfrmcuststyleshv1* salesReportForm() { return reportForm(frmcuststyleshv1); }

void releaseSalesReportForm() { releaseReportForm(frmcuststyleshv1); }

} // namespace sah
