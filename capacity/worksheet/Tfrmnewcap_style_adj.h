#pragma once
// aT3 of one week slot of a worksheet row: the pieces stocked in ahead and
// the year, month and week they move to; from the style-level view without a
// slot it writes nothing, with the quantity disabled it writes the row's
// write-off.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

class ClientDataSet;
namespace Ui { class Tfrmnewcap_style_adj; }

class Tfrmnewcap_style_adj : public TForm, public SetUpBy<StyleAdjustSetUp> {
    Q_OBJECT
public:
    void applySetUp(const StyleAdjustSetUp& s) override;
    explicit Tfrmnewcap_style_adj(QWidget* parent = nullptr);
    ~Tfrmnewcap_style_adj() override;
    Ui::Tfrmnewcap_style_adj* ui;
    ClientDataSet* Query2;   // the target weeks
    ClientDataSet* Query3;   // the slot's aT3, the writes

    // The worksheet's opening: year, the row's month, slot 1..6; quantity and
    // target enabled, level-off disabled.
    void setSlot(int year, const QString& month, int slot);
    // The slot of Label5; 0 when none.
    int slot() const;
    void fillWeeks();

public slots:
    void BitBtn1Click();   // OK

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_style_adj> frmnewcap_style_adj;
