#include "masterdata/customer/sah/Tfrmcuststyleshv1.h"

#include "masterdata/customer/sah/sahreport.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmcuststyleshv1> frmcuststyleshv1;

Tfrmcuststyleshv1::Tfrmcuststyleshv1(QWidget* parent) : TForm(parent)
{
    Query3 = FormKit::dataSet(this, "Query3");
    Query7 = FormKit::dataSet(this, "Query7");
    Query10 = FormKit::dataSet(this, "Query10");
    Query11 = FormKit::dataSet(this, "Query11");
    Query12 = FormKit::dataSet(this, "Query12");
    Query13 = FormKit::dataSet(this, "Query13");
    Query14 = FormKit::dataSet(this, "Query14");
    const sah::StyleData data{Query7, Query10, Query11, Query12, Query13, Query14, Query3};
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
