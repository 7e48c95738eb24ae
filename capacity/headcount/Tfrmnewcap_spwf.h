#pragma once
// "Eff% for Ending Opt Ws": the day's totals of the ending-operation
// workstations per worker and order, with the entered section hours and the
// operator performance %; the operations behind a total on demand.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmnewcap_spwf; }

// Operator performance %: SAH x 200 / section hours (two per hour), 0 when
// the hours are not positive.
double spwfPerformance(double tsah, double sect);

class Tfrmnewcap_spwf : public TForm, public SetUpBy<EndOptEffSetUp> {
    Q_OBJECT
public:
    void applySetUp(const EndOptEffSetUp& s) override;
    explicit Tfrmnewcap_spwf(QWidget* parent = nullptr);
    ~Tfrmnewcap_spwf() override;
    Ui::Tfrmnewcap_spwf* ui;
    ClientDataSet* Query1;   // the totals (set by the opener)
    ClientDataSet* Query2;   // writes
    DataSource* DataSource1;

public slots:
    void BitBtn1Click();   // Save
    void BitBtn5Click();   // Preview: no action

public:
    void QuerySECTChange();
    void Query1AfterPost();
    void DBGridEh1Columns10EditButtonClick();

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_spwf> frmnewcap_spwf;
