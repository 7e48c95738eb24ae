#pragma once
// GAI% & Opt Perf Eff% Analysis: a period and a factory, workshop, line,
// project, product code or range; the GAI % report by line, workshop,
// factory and product code, the opt perf report (Tfrmlineeff_summary), or,
// with no unit given or "Without Ws & Line", the customer/factory summary.
#include "app/analysis/analysissetups.h"
#include "platform/ui/forms.h"

#include <QDateTime>
#include <QVariantList>

class ClientDataSet;
class Report;
namespace Ui { class Tfrmgapercentage; }

class Tfrmgapercentage : public TForm, public SetUpBy<DateRangeSetUp> {
    Q_OBJECT
public:
    void applySetUp(const DateRangeSetUp& s) override;
    explicit Tfrmgapercentage(QWidget* parent = nullptr);
    ~Tfrmgapercentage() override;
    Ui::Tfrmgapercentage* ui;

    ClientDataSet* Query1;     // the report's rows
    ClientDataSet* Query2;     // procedures and the line list
    ClientDataSet* Query3;
    ClientDataSet* Query4;
    ClientDataSet* Query5;
    Report* ppReport1;         // GAI % by line
    Report* ppReport2;         // customer / factory summary

    void BitBtn1Click();       // GAI % Report
    void BitBtn2Click();       // Opt Perf Eff % Report
    void ComboBox3Enter();     // the line list

    // The summary case: no factory, workshop, line and project, or chk1.
    bool summaryCase() const;
    // x1..x8 of a run: stamp, period, factory, workshop, line, project, product.
    QVariantList runValues(const QDateTime& tm) const;
    QString project() const;
    QString range() const;
    bool independent() const;  // chk2
    bool finishedOnly() const; // chk3
    QDate dateFrom() const;
    QDate dateTo() const;

protected:
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void printSummary(const QDateTime& tm);
};

extern FormVar<Tfrmgapercentage> frmgapercentage;
