#pragma once
// Line's Time Eff%: a period (dates, weeks, months or seasons) and a factory,
// workshop, customer, style, project, product or WO; the preview of the
// ledger's line time efficiency, the analysis charts and the export.
#include "app/analysis/analysissetups.h"
#include "achievement/lineeff/periodresolver.h"
#include "platform/ui/forms.h"

#include <QString>

class ClientDataSet;
class SqlCriteria;
namespace Ui { class Tfrmlineeff; }

// The typed selection of a run.
struct LineEffSelection {
    QString plant, shop, cust, style, product, project, wo;
    // " and tplant=:xn ..." for each given input, in the report's order; the
    // WO # only when withWo, the project only when withProject.
    // Columns are read with `prefix` ("l." where the query joins).
    void addTo(SqlCriteria& c, bool withWo = true, bool withProject = true, const QString& prefix = QString()) const;
};

class Tfrmlineeff : public TForm, public SetUpBy<DayLoadSetUp> {
    Q_OBJECT
public:
    void applySetUp(const DayLoadSetUp& s) override;
    explicit Tfrmlineeff(QWidget* parent = nullptr);
    ~Tfrmlineeff() override;
    Ui::Tfrmlineeff* ui;

    ClientDataSet* Query1;     // the report's rows
    ClientDataSet* Query2;     // scratch

    void BitBtn1Click();       // Preview: the option dialog
    void BitBtn2Click();       // Analysis Chart: the chart dialog
    void BitBtn3Click();       // Export
    void xh1Click();
    void xh2Click();
    void xh3Click();
    // The preview in the mode chk1 holds.
    void Previewclick();
    // A chart run, "0" format 1, "1" format 2.
    void printeffchart(const QString& format);

    LineEffSelection selection() const;
    PeriodInput periodInput() const;
    bool spe() const;
    void setSpe(bool on);       // chk1

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void enableKind(int kind);
    PeriodControls period_;
};

extern FormVar<Tfrmlineeff> frmlineeff;
