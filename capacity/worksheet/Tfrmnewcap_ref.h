#pragma once
// Reference SAH and efficiency over a period of the daily line ledger, for a
// style (the style-level view's row) or for a customer and product code (the
// worksheet's row); OK writes them into that row.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmnewcap_ref; }

class Tfrmnewcap_ref : public TForm, public SetUpBy<StyleReferenceSetUp> {
    Q_OBJECT
public:
    void applySetUp(const StyleReferenceSetUp& s) override;
    explicit Tfrmnewcap_ref(QWidget* parent = nullptr);
    ~Tfrmnewcap_ref() override;
    Ui::Tfrmnewcap_ref* ui;
    ClientDataSet* Query1;

    // Customer mode on the worksheet's row: DBText1 on its CUST, the style
    // labels unbound and hidden, period today - 183 to today - 1.
    void setUpForWorksheet(DataSource* sheet);
    bool styleMode() const;
    double sah() const { return sah_; }
    double eff() const { return eff_; }

public slots:
    void BitBtn1Click();   // OK
    void DateEditChange();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    double sah_ = 0;
    double eff_ = 0;
};

extern FormVar<Tfrmnewcap_ref> frmnewcap_ref;
