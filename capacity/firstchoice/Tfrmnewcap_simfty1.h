#pragma once
// "Resources Setup (@month)": a new balancing option of a factory for one
// month, handed straight to the first-choice setup.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmnewcap_simfty1; }
class ClientDataSet;

class Tfrmnewcap_simfty1 : public TForm, public SetUpBy<ResourcesSetUp> {
    Q_OBJECT
public:
    void applySetUp(const ResourcesSetUp& s) override;
    explicit Tfrmnewcap_simfty1(QWidget* parent = nullptr);
    ~Tfrmnewcap_simfty1() override;
    Ui::Tfrmnewcap_simfty1* ui;
    ClientDataSet* Query2 = nullptr;

    void SpinEdit1Change();
    void BitBtn1Click();
    // Makes option `name` for `month`; its number, or 0 when the engine made none.
    int CreateSimulationVersion(const QString& name, int month);

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_simfty1> frmnewcap_simfty1;
