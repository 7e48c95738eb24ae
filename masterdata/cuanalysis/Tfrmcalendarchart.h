#pragma once
// Capacity Utilization Analysis Chart: the option dialog. "Preview" builds a
// fresh hidden chart form with the chosen options and prints its report.
#include "platform/ui/forms.h"

class ClientDataSet;
class Tfrmcurrchart;
namespace Ui { class Tfrmcalendarchart; }

class Tfrmcalendarchart : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcalendarchart(QWidget* parent = nullptr);
    ~Tfrmcalendarchart() override;
    Ui::Tfrmcalendarchart* ui;
    ClientDataSet* Query1;   // the workshop and customer lists

    // Defaults of the dialog for a day: both dates that day, "Weekly" on its
    // ISO week, the lists filled.
    void showDefaults(const QDate& today);

public slots:
    void BitBtn1Click();   // "Preview"; called by the report hubs without showing the dialog

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmcalendarchart> frmcalendarchart;
