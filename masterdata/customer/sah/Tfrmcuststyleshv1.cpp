#include "masterdata/customer/sah/Tfrmcuststyleshv1.h"

#include "masterdata/customer/sah/sahreport.h"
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

Tfrmcuststyleshv1* salesReportForm()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    return OpenForm(frmcuststyleshv1, o);
}

void releaseSalesReportForm()
{
    if (Tfrmcuststyleshv1* f = frmcuststyleshv1)
        f->deleteLater();
    frmcuststyleshv1 = nullptr;
}

} // namespace sah
