#pragma once
// PLC - Setup Change Tracking: the selection of the phase-of-learning-curve
// setup comparison of SL, KB and FJ; its preview prints the layout (title and
// column headings) without rows.
#include "platform/ui/forms.h"

class ClientDataSet;
class Report;
namespace Ui { class Tfrmplctracking; }

class Tfrmplctracking : public TForm {
    Q_OBJECT
public:
    explicit Tfrmplctracking(QWidget* parent = nullptr);
    ~Tfrmplctracking() override;
    Ui::Tfrmplctracking* ui;

    ClientDataSet* Query1;     // the lists
    Report* ppReport1;

    void BitBtn1Click();       // Preview
    void ComboBox2Enter();     // the workshops of the factory
    void ComboBox3Enter();     // the customer groups

protected:
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildReport();
};

extern FormVar<Tfrmplctracking> frmplctracking;
