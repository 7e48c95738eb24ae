#pragma once
// "Select Style # to Preview": the styles of the Customer Profile's customer
// (temp_prjbd_rpt1_style) and the three style SAH reports: production people
// (ppReport6), change tracking (ppReport1) and sales people (on the report
// form Tfrmcuststyleshv1). Customer, factory and dates are read from the
// Customer Profile's Size Ratio page whenever they are used.
#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmcuststyleshv; }
class Report;
namespace sah { class StyleReport; class TrackingReport; }
class WriteDescription;

// temp_prjbd_rpt1_style: the style list this form writes.
const WriteDescription& styleListWrite();

class Tfrmcuststyleshv : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcuststyleshv(QWidget* parent = nullptr);
    ~Tfrmcuststyleshv() override;
    Ui::Tfrmcuststyleshv* ui;

    ClientDataSet* Query1;     // the list
    DataSource* DataSource1;
    ClientDataSet* Query2;     // run stamp reads, tracking footers
    ClientDataSet* Query3;     // statements, procedure calls, band reads
    ClientDataSet* Query7;     // style lines
    ClientDataSet* Query10;    // SKU summary
    ClientDataSet* Query11;    // by product code and brand
    ClientDataSet* Query12;    // by product code
    ClientDataSet* Query13;    // by product category
    ClientDataSet* Query14;    // by customer
    ClientDataSet* Query15;    // change-tracking rows
    Report* ppReport6;         // production people
    Report* ppReport1;         // change tracking
    sah::StyleReport* styleReport() const { return style_; }
    sah::TrackingReport* trackingReport() const { return tracking_; }

    void BitBtn1Click();       // AddNew
    void BitBtn2Click();       // Delete
    void BitBtn3Click();       // Delete All
    void BitBtn4Click();       // Save
    void BitBtn5Click();       // Sales People
    void BitBtn6Click();       // Production People
    void BitBtn7Click();       // Change Tracking
    void ProductionPeoplev311Click();
    void SalesPeoplev311Click();
    void ChangeTrackingv311Click();

    void Query1NewRecord(ClientDataSet& ds);
    void Query1ARTNOChange(Field& f);
    void Query1AfterPost(ClientDataSet& ds);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    bool wasInsert_ = false;
    sah::StyleReport* style_ = nullptr;
    sah::TrackingReport* tracking_ = nullptr;
};

extern FormVar<Tfrmcuststyleshv> frmcuststyleshv;
