#pragma once
// Weekly and Monthly Reports: a one-month report of all factories in three
// blocks: the on-hold hours by reason code per factory, the output and
// section hours over the six largest projects, the others and the total, and
// the output of the six months that end with the report month per workshop
// and factory.
#include "platform/ui/forms.h"

#include <QDate>

class ClientDataSet;
class Report;
namespace Ui { class Tfrmanalysis_wm; }

class Tfrmanalysis_wm : public TForm {
    Q_OBJECT
public:
    explicit Tfrmanalysis_wm(QWidget* parent = nullptr);
    ~Tfrmanalysis_wm() override;
    Ui::Tfrmanalysis_wm* ui;

    ClientDataSet* Query1;     // one row per factory (block 1)
    ClientDataSet* Query2;     // the band handlers' reads
    ClientDataSet* Query3;     // the workshops of the six months
    Report* ppReport1;

    void FormShow() override;
    void xh2Click();
    void xh3Click();
    void BitBtn2Click();
    void ppGroupHeaderBand2BeforePrint();
    void ppGroupHeaderBand3BeforePrint();
    void ppDetailBand3BeforePrint();
    void ppGroupFooterBand8BeforePrint();

    // The report month (the "To" year and month) and the six-month window.
    QDate monthFirst() const;
    QDate monthLast() const;
    QDate windowFirst() const;

private:
    void buildReport();
    // The six cells prefix001..006: "0", then each month's output in the cell
    // of its month.
    void fillMonths(const QString& prefix, const QString& sql, const QVariantList& keys);
};

extern FormVar<Tfrmanalysis_wm> frmanalysis_wm;
