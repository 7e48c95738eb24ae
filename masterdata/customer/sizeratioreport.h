#pragma once
// "Customer Profile - Label Size Ratio" (ppReport5 of the Customer Profile):
// per customer, product type, brand, category and size block one line per
// cup with its quantities and ratios, the block sums, the SKU summary.
#include "masterdata/customer/sah/sahreport.h"

#include <functional>

class ClientDataSet;

namespace customer {

class SizeRatioReport : public sah::BuiltReport {
public:
    // rows: Query4 (cust_sku001 joined to cust_sku02); keys: Query8 (the
    // key-size reads); sku: Query10; onlyRatio: the print window's tick.
    SizeRatioReport(QObject* owner, ClientDataSet* rows, ClientDataSet* keys, ClientDataSet* sku,
                    std::function<bool()> onlyRatio);

    // The caller's settings of a print: header texts and "Only Show Ratio".
    void setRun(const QString& cust, const QString& dateRange, const QString& country, const QString& factory,
                bool onlyRatio);

    // Which block header pair prints for the current row; both footers
    // hidden for "Only Show Ratio".
    void DataSource3DataChange();
    void ppGroupHeaderBand16BeforePrint();   // size-system title
    void ppGroupHeaderBand17BeforePrint();   // reference sizes
    void ppDetailBand5BeforePrint();         // key-size marking
    void ppDetailBand8BeforePrint();         // single / dual

private:
    void build();
    ClientDataSet* rows_;
    ClientDataSet* keys_;
    ClientDataSet* sku_;
    std::function<bool()> onlyRatio_;
};

} // namespace customer
