#pragma once
// Proceed Level off: sets the month's level-off quantity (woff) or that of
// one week position (wf1..wf6) of the projection row of the level-off form's
// current row directly, then refreshes the level-off form.
#include "platform/ui/forms.h"

#include <QString>

class ClientDataSet;
namespace Ui { class Tfrmnewcap_leveloff_adj; }

class Tfrmnewcap_leveloff_adj : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_leveloff_adj(QWidget* parent = nullptr);
    ~Tfrmnewcap_leveloff_adj() override;
    Ui::Tfrmnewcap_leveloff_adj* ui;
    ClientDataSet* Query1;   // the work dataset

    // The opener's settings: the month (Label4), then the month total
    // (Label3 hidden) or week position n (Label3 shown, Label5, lblwk01).
    void setMonth(const QString& month);
    void setMonthTotal();
    void setWeek(int n, const QString& wkno);

    void BitBtn1Click();   // OK

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    // The column the dialog sets: woff, wf1..wf6; empty when none.
    QString target() const;
};

extern FormVar<Tfrmnewcap_leveloff_adj> frmnewcap_leveloff_adj;
