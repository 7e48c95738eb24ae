#pragma once
// Customer Profile: the cycle times of cust_exfty (page "Cycle Time"), the
// contacts of cust_detail ("Contact List") and the size ratios of cust_sku
// ("Size Ratio"). While the form is open, the row on which Query2 stands is
// the current cycle-time row that the side windows read.
#include "masterdata/customer/customerrules.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

#include <QString>

namespace Ui { class Tfrmcustomer; }
class QAction;
class QMenu;
class Report;
namespace sah { class StyleReport; class SummaryReport; class SalesSummaryReport; }
namespace customer { class SizeRatioReport; }

class Tfrmcustomer : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcustomer(QWidget* parent = nullptr);
    ~Tfrmcustomer() override;

    Ui::Tfrmcustomer* ui;

    ClientDataSet* Query1;        // size ratios (cust_sku)
    DataSource* DataSource1;
    ClientDataSet* Query2;        // cycle times (cust_exfty); its row is the current one
    DataSource* DataSource2;
    ClientDataSet* Query3;        // look-ups, statements and procedure calls
    ClientDataSet* Query10;       // remarks of the total cycle-time print
    ClientDataSet* qry_details;   // contacts (cust_detail)
    DataSource* DataSource4;
    QMenu* PopupMenu1;
    QAction* SHVbyCustStyles1;    // hidden
    QAction* Copy1;
    QString sahmode;              // SAH report mode: "0" by brand, "1" by style

    // SHV by Cust Style(s) (hidden popup item): the style report ppReport6.
    ClientDataSet* ROQuery1 = nullptr;
    ClientDataSet* Query7 = nullptr;
    ClientDataSet* Query11 = nullptr;
    ClientDataSet* Query12 = nullptr;
    ClientDataSet* Query13 = nullptr;
    ClientDataSet* Query14 = nullptr;
    void SHVbyCustStyles1Click();
    sah::StyleReport* shvReport();  // built on first use

    // Cycle Time page
    void ComboBox2Change();       // any filter: reload the list
    void BitBtn3Click();          // Save
    void BitBtn4Click();          // Preview
    void BitBtn5Click();          // Copy
    void BitBtn6Click();          // Delete
    void BitBtn7Click();          // Projected SHV for Capacity Planning
    void BitBtn9Click();          // Budgeted logistic cost
    void BitBtn13Click();         // Open Stk Std Buffer Index
    void BitBtn14Click();         // Customer booking ratio per week (hidden)
    void Copy1Click();            // popup Copy: the server copies the row to the other plants
    void Query2AfterOpen(ClientDataSet& ds);
    void Query2NewRecord(ClientDataSet& ds);
    void Query2AfterPost(ClientDataSet& ds);
    void querypspchange(Field& f);

    // Contact List page
    void BitBtn16Click();         // Save
    void BitBtn18Click();         // Excel
    void BitBtn19Click();         // AddNew
    void BitBtn20Click();         // Delete
    void qry_detailsNewRecord(ClientDataSet& ds);
    void qry_detailsAfterPost(ClientDataSet& ds);

    // Size Ratio page
    void ComboBox1Change();
    void BitBtn11Click();         // Proj Eff% for SAH(Benchmark)
    void BitBtn2Click();          // SAH
    void BitBtn8Click();          // SAH with Style #
    void BitBtn10Click();         // SAH + GAI%
    sah::SummaryReport* summaryReport();   // ppReport8, built on first use
    sah::SalesSummaryReport* salesSummaryReport();   // ppReport9, built on first use
    void BitBtn1Click();          // Preview: the size-ratio print window
    // The label size ratio print ppReport5 of a customer (and style).
    ClientDataSet* Query4 = nullptr;      // its lines
    ClientDataSet* Query8 = nullptr;      // its key-size reads
    void printSizeRatio(const QString& cust, const QString& style, bool onlyRatio);
    customer::SizeRatioReport* sizeRatioReport();   // built on first use

    void PageControl1Change();

    // Cycle-time prints (the preview-formats dialog calls them).
    void previewformat1_1();
    void previewformat2();

    // The filters of the Cycle Time page as they stand.
    customer::CycleFilter cycleFilter() const;
    bool writable() const { return writable_; }

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void setupCycleGrid();
    void setupContactGrid();
    void setupSizeGrid();
    void fillPickLists();
    void applyRight();
    Report* cycleTimeReport();
    bool wasInsert2_ = false;
    bool wasInsertDetails_ = false;
    bool writable_ = true;
    sah::StyleReport* shvReport_ = nullptr;
    sah::SummaryReport* summaryReport_ = nullptr;
    sah::SalesSummaryReport* salesSummaryReport_ = nullptr;
    customer::SizeRatioReport* sizeRatioReport_ = nullptr;
};

extern FormVar<Tfrmcustomer> frmcustomer;
