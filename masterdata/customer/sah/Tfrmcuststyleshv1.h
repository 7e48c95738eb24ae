#pragma once
// Report-only form of "Customer Profile for Sales people - SAH": never shown;
// a caller opens its datasets, sets its heading and prints ppReport6.
#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

class Report;
namespace sah { class StyleReport; }

class Tfrmcuststyleshv1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcuststyleshv1(QWidget* parent = nullptr);
    ClientDataSet* Query3;     // the band handlers' reads
    ClientDataSet* Query7;     // style lines
    ClientDataSet* Query10;    // SKU summary
    ClientDataSet* Query11;    // by product code and brand
    ClientDataSet* Query12;    // by product code
    ClientDataSet* Query13;    // by product category
    ClientDataSet* Query14;    // by customer
    Report* ppReport6;
    sah::StyleReport* styleReport() const { return style_; }

protected:
    void FormClose(CloseAction& action) override;

private:
    sah::StyleReport* style_ = nullptr;
};

extern FormVar<Tfrmcuststyleshv1> frmcuststyleshv1;

namespace sah {
// The report form, created without an owner when its variable is empty.
Tfrmcuststyleshv1* salesReportForm();
// Forgets the report form (the style list and the Customer Profile do it when
// they close); the next caller makes a new one.
void releaseSalesReportForm();
} // namespace sah
