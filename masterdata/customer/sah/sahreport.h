#pragma once
// The style SAH reports: what they read of the Customer Profile, the one
// layout of the "Customer Profile ... - SAH" reports (ppReport6 of the style
// list, of the sales-people report form and of the Customer Profile, and the
// profile's all-customer sales-people summary ppReport9), their colour rules
// and band handlers, and the change-tracking report.
#include "platform/report/report.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>

class ClientDataSet;

namespace sah {

// The Customer Profile's Size Ratio page as it stands: "Transit Dest. Code",
// "Factory " and the two delivery dates.
struct Inputs {
    QString cust, factory;       // as typed
    QDate from, to;              // invalid when empty
    QString fromText, toText;    // as the date boxes show them
    QString plant() const;       // the factory for the procedures ("KBT" is KB)
    QString tag() const;         // the plant of the lines: plant() or "All"
    QString factoryOrAll() const;
    bool complete() const { return !cust.isEmpty() && from.isValid() && to.isValid(); }
    // The dates of a run where a box is empty: from 2005-01-01 to the end of next year.
    QDate fromOrDefault() const;
    QDate toOrDefault() const;
};
Inputs inputsOf(QWidget* profile);   // empty without the form
Inputs profileInputs();              // of the open Customer Profile

enum class Layout {
    Production,   // "Customer Profile for Production people - SAH" (style list)
    Sales,        // "Customer Profile for Sales people - SAH" (Tfrmcuststyleshv1)
    Profile,      // "Customer Profile - SAH" (Tfrmcustomer)
    SalesSummary, // "Customer Profile for Sales people - SAH", every customer (Tfrmcustomer)
};

// Colour rules of a line (black when equal).
QColor lb6Color(double sah1, double lb6shv);          // green when sah1 is greater
QColor eff3Color(double eff3);                         // green above 100
QColor diffColor(double diff, Layout layout);          // production, profile: green above 0; sales: green below 0
bool salesFigures(Layout layout);                      // the sales layouts: projections, "+/- %"
QColor lb4ChangeColor(double lb4wf, double lb3wf);     // green when lb4wf is smaller
QColor optPerfColor(double sah3, double sah4);         // profile: red when sah3 is greater
// "+/- %" of the sales lines: (eff2 - lb6shv) x 100 / lb6shv; "0.00" when only
// eff2 > 0; empty when eff2 <= 0. Red when eff2 is greater, green when smaller.
QString plusMinus(double eff2, double lb6shv, QColor* color);

// Key size texts of a line from the look-up's qty and sewn (null qty: nothing found).
struct KeySize {
    QString size, qty, ratio;
};
KeySize keySize(const QVariant& qty, const QVariant& sewn, const QString& psize, const QString& pfit, double qty1,
                Layout layout);

// The datasets a style report walks.
struct StyleData {
    ClientDataSet* lines = nullptr;     // Query7
    ClientDataSet* sku = nullptr;       // Query10
    ClientDataSet* byBrand = nullptr;   // Query11
    ClientDataSet* byCode = nullptr;    // Query12
    ClientDataSet* byCat = nullptr;     // Query13
    ClientDataSet* byCust = nullptr;    // Query14
    ClientDataSet* aux = nullptr;       // Query3: the band handlers' reads
};

// A report built in code and its components, found by name in the report
// and its sub-reports.
class BuiltReport : public QObject {
public:
    explicit BuiltReport(QObject* owner) : QObject(owner) {}
    Report* report() const { return report_; }
    template <class T>
    T* component(const QString& name) const
    {
        T* c = report_->findChild<T*>(name);
        if (!c)
            throw std::runtime_error(("Report component not found: " + name).toStdString());
        return c;
    }

protected:
    Report* report_ = nullptr;
};

// A heading cell: centred, wrapped, as high as its lines.
ReportLabel* headingCell(ReportBand* b, const QString& name, const QString& caption, double x, double y, double w,
                         double pt = 5.5, bool bold = false, TextAlign a = TextAlign::Center);
// The SKU summary sub-report over `sku` (tbl_tempprjbd_clr) in `band` at `top`:
// its detail band named `detailName`, the single / dual label `dualLabel`.
ReportSubReport* skuSummary(ReportBand* band, double top, ClientDataSet* sku, const QString& detailName,
                            const QString& dualLabel, std::function<void()> beforeDetail);
// "dual" when the SKU summary row is of dual sizes (seq 9), else "single".
QString singleOrDual(ClientDataSet* sku);
// The datasets of a style report, made as children of `form` under their
// names (Query7, Query11 … Query14), with the form's `aux` and `sku` datasets.
StyleData styleDatasets(QObject* form, ClientDataSet* aux, ClientDataSet* sku);

class StyleReport : public BuiltReport {
public:
    // A child of `owner`, as its report is. `inputs` gives the run's dates, factory and customer for the key sizes;
    // `mode` the profile's report mode ("0" by brand, "1" by style).
    StyleReport(QObject* owner, Layout layout, const StyleData& data, std::function<Inputs()> inputs,
                std::function<QString()> mode = {});
    Layout layout() const { return layout_; }

    // Band handlers.
    void ppDetailBand6BeforePrint();        // a style line
    void ppDetailBand10BeforePrint();       // product code / brand summary line
    void ppDetailBand11BeforePrint();       // product code summary line
    void ppDetailBand12BeforePrint();       // product category summary line
    void ppDetailBand16BeforePrint();       // customer summary line
    void ppGroupFooterBand23BeforePrint();  // total and weighted averages
    void ppDetailBand9BeforePrint();        // SKU summary line
    void ppTitleBand3BeforePrint();         // product code / brand summary title

    // The comparison captions against the line GSD ("vs Line", "GSD").
    void setLineGsdCaptions();

private:
    void build();
    void colourLine(ClientDataSet* ds, const QString& prefix);
    Layout layout_;
    StyleData data_;
    std::function<Inputs()> inputs_;
    std::function<QString()> mode_;
};

// Sets the heading of a style report: the text after the title, customer,
// dates as the boxes show them, factory (or "All") and the version.
void setHeading(StyleReport& r, const Inputs& in, const QString& subtitle);

// ppReport9 of the Customer Profile: "SAH with Style #" without a customer,
// the sales figures of every customer, a factory a page, with the factory's
// summary by product code and its total.
class SalesSummaryReport : public BuiltReport {
public:
    // lines: Query12 (per factory, customer and category), byCode: Query13
    // (per factory and product code), total: Query14 (per factory).
    SalesSummaryReport(QObject* owner, ClientDataSet* lines, ClientDataSet* byCode, ClientDataSet* total);
    // Runs the procedures for the dates and plant, opens the rows and prints;
    // false when there was nothing to print.
    bool run(ClientDataSet* exec, const QDate& from, const QDate& to, const QString& plant);

    // Band handlers.
    void ppGroupHeaderBand30BeforePrint();   // a factory: its code lines and total
    void ppDetailBand17BeforePrint();        // customer and category line
    void ppDetailBand18BeforePrint();        // product code line
    void ppSummaryBand14BeforePrint();       // the factory's total

private:
    void build();
    ClientDataSet* lines_;
    ClientDataSet* byCode_;
    ClientDataSet* total_;
    QString plant_;                          // the factory being printed
};

// ppReport1 of the style list: "Customer Profile - SAH Change Tracking".
class TrackingReport : public BuiltReport {
public:
    TrackingReport(QObject* owner, ClientDataSet* rows, ClientDataSet* reads);
    QDateTime stamp;                        // the run read by the footers
    // Heading of a run; `older`: some style has a third-last version (the
    // older-versions section prints instead of the closing notes).
    void setRun(const Inputs& in, bool older);
    void ppDetailBand1BeforePrint();
    void ppGroupFooterBand2BeforePrint();   // style footer
    void ppGroupFooterBand3BeforePrint();   // run footer
    void ppDetailBand2BeforePrint();        // older versions line
    void ppGroupFooterBand5BeforePrint();   // older versions, style footer
    void ppGroupFooterBand4BeforePrint();   // older versions, run footer

private:
    void build();
    ClientDataSet* rows_;
    ClientDataSet* reads_;
};

} // namespace sah
