#pragma once
// Capture Factory Past Performance Data for FC Setup: a plant and a backward
// start date (a Sunday) give five reference periods (12, 9, 6, 3 and 1 months)
// with their SAH and line Eff% per product code; "OK" stores the checked one
// as the plant's selected period. "Past Perf" fills the summary form,
// "Preview" prints the period lines, the comparison button the three China
// plants side by side.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <QDate>
#include <QString>

namespace Ui { class Tfrmnewcap_ref1; }
class ClientDataSet;
class QLabel;
class QRadioButton;
class Report;

class Tfrmnewcap_ref1 : public TForm, public SetUpBy<PastCaptureSetUp>, public SetUpBy<OkAllowedSetUp> {
    Q_OBJECT
public:
    void applySetUp(const PastCaptureSetUp& s) override;
    void applySetUp(const OkAllowedSetUp& s) override;
    explicit Tfrmnewcap_ref1(QWidget* parent = nullptr);
    ~Tfrmnewcap_ref1() override;
    Ui::Tfrmnewcap_ref1* ui;

    ClientDataSet* Query2 = nullptr;
    Report* ppReport1 = nullptr;   // the period lines
    Report* ppReport3 = nullptr;   // the comparison among China factories

    void ComboBox1Change();
    bool DateEdit1AcceptDate(const QDate& d);
    void DateEdit1Change();
    void BitBtn1Click();   // OK
    void BitBtn2Click();   // Past Perf
    void BitBtn3Click();   // Preview
    void BitBtn4Click();   // Comparison among China factories

    // The plant code of the factory box ("KBT" is KB).
    QString plantCode() const;
    // The radio button, range label and line label of period i (0: 12 months … 4: 1 month).
    QRadioButton* periodButton(int i) const;
    QLabel* rangeLabel(int i) const;
    QLabel* lineLabel(int i) const;
    // The index of the checked period (-1: none).
    int checkedPeriod() const;

protected:
    void FormClose(CloseAction& action) override;

private:
    bool loading_ = false;   // the selected period goes into the date
};

extern FormVar<Tfrmnewcap_ref1> frmnewcap_ref1;
