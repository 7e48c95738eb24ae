#pragma once
// "Factory Capacity Balance Option - Detail Worksheet": one week of the
// option-month by product, each with the front phase, assembly lines and end
// phase figures; Save carries the worksheet into the option's weeks.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <functional>

namespace Ui { class Tfrmnewcap_fcdetailworksheet; }
class ClientDataSet;
class DataSource;

class Tfrmnewcap_fcdetailworksheet : public TForm, public SetUpBy<OptionDetailSetUp> {
    Q_OBJECT
public:
    void applySetUp(const OptionDetailSetUp& s) override;
    explicit Tfrmnewcap_fcdetailworksheet(QWidget* parent = nullptr);
    ~Tfrmnewcap_fcdetailworksheet() override;
    Ui::Tfrmnewcap_fcdetailworksheet* ui;
    ClientDataSet* Query1 = nullptr;   // the week's rows
    ClientDataSet* Query2 = nullptr;   // writes, the last week, the procedure
    DataSource* DataSource1 = nullptr;

    // The week of the option's keys (week 1 by the opener's text).
    void openWeek(const QString& tplant, int seq, int yr, int m1, int wkno);
    void Query1AfterOpen();
    void Query1AfterPost();
    void BitBtn1Click();
    void SpeedButton1Click();   // first week
    void SpeedButton2Click();   // prior week
    void SpeedButton3Click();   // next ("Zoda") week
    void SpeedButton4Click();   // last week

protected:
    void FormClose(CloseAction& action) override;

private:
    // Save, then the week `target` gives from the loaded and the last week
    // (0: stay).
    void moveTo(const std::function<int(int week, int last)>& target);
};

extern FormVar<Tfrmnewcap_fcdetailworksheet> frmnewcap_fcdetailworksheet;
