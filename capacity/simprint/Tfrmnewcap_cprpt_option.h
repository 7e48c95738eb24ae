#pragma once
// CP - Production Balancing Report Option: the grouping of a balancing print,
// previewed through the routine of the form that opened the dialog (the
// rolling print form, or the simulation sheet's current sheet or last version).
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <QString>
#include <functional>

namespace Ui { class Tfrmnewcap_cprpt_option; }

// The print routines the dialog previews through; each form sets its own
// when it is built, and an unset routine prints nothing.
struct BalancingPrintRoutines {
    std::function<void(const QString& code)> rolling;      // the print form's print_balancingrpt
    std::function<void(const QString& code)> current;      // the simulation's print_balancingrpt
    std::function<void()> supplement;                      // the simulation's print_balancingrpt_supplement
    std::function<void(const QString& code)> last;         // the simulation's print_balancingrpt1
    std::function<bool()> simulationOpen;                  // the simulation sheet is open
};
BalancingPrintRoutines& balancingPrintRoutines();

class Tfrmnewcap_cprpt_option : public TForm, public SetUpBy<ReportOptionSetUp> {
    Q_OBJECT
public:
    void applySetUp(const ReportOptionSetUp& s) override;
    explicit Tfrmnewcap_cprpt_option(QWidget* parent = nullptr);
    ~Tfrmnewcap_cprpt_option() override;
    Ui::Tfrmnewcap_cprpt_option* ui;

    void BitBtn15Click();   // Preview
    // The grouping code of the first selected radio button in the tested
    // order; empty when none counts (the key figure is not tested for LAST).
    QString groupingCode() const;

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_cprpt_option> frmnewcap_cprpt_option;
