#pragma once
// Sale Projection by Week: one customer style's month of the style-level
// projection by week position and progress status (delivery and T3 dates and
// quantities), the weeks named from the capacity week calendar, with the
// customer's cycle time from work-order ex-factory to sales-order delivery.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmnewcap_style_wk; }

class Tfrmnewcap_style_wk : public TForm, public SetUpBy<StyleWeekSetUp> {
    Q_OBJECT
public:
    void applySetUp(const StyleWeekSetUp& s) override;
    explicit Tfrmnewcap_style_wk(QWidget* parent = nullptr);
    ~Tfrmnewcap_style_wk() override;
    Ui::Tfrmnewcap_style_wk* ui;
    ClientDataSet* Query1;   // the weekly rows (set by the opener)
    ClientDataSet* Query2;   // week calendar and cycle time
    DataSource* DataSource1;

    void BitBtn2Click();   // "Customer Profile"

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_style_wk> frmnewcap_style_wk;
