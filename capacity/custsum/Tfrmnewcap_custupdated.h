#pragma once
// Customer Sales Order Summary: one of fourteen options on three time bases
// runs its server build under a new run stamp, then the run prints on this
// form's report (the "Partly" options of groups A and B), the third layout
// (their "Total" options) or the second layout (group C).
#include "platform/ui/forms.h"

#include <QDateTime>
#include <memory>

namespace Ui { class Tfrmnewcap_custupdated; }
class ClientDataSet;
class CustSumReport;
struct CustSumOptions;

class Tfrmnewcap_custupdated : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_custupdated(QWidget* parent = nullptr);
    ~Tfrmnewcap_custupdated() override;
    Ui::Tfrmnewcap_custupdated* ui;

    ClientDataSet* Query1 = nullptr;   // the build and the footers' lookups
    ClientDataSet* Query2 = nullptr;   // main rows
    ClientDataSet* Query3 = nullptr;   // plant rows
    ClientDataSet* Query5 = nullptr;   // the summary's lookups
    std::unique_ptr<CustSumReport> rpt;   // ppReport1
    QDateTime runStamp;                // the last preview's run

    void BitBtn1Click();               // Preview
    void xhClick(int group);           // xh1Click .. xh5Click: one choice over the five groups

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    CustSumOptions options() const;
    bool levelOff() const;             // group B "Qty is solely on Level Off"
    bool cwoOnly() const;              // "Qty is solely on CWO" of group A or B
    void printOwn();
    void printThird(bool value);
    void printSecond();
    void buildReport();
    void divisionBookings();
    void summary();
};

extern FormVar<Tfrmnewcap_custupdated> frmnewcap_custupdated;
