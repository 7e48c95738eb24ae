#pragma once
// The GAI notepad printing: the live ledger rows of a period with a notepad
// remark, by plant, workshop and line, with the day's two line efficiencies.
#include "platform/ui/forms.h"

class ClientDataSet;
class Report;
namespace Ui { class Tfrmgainotepad; }

class Tfrmgainotepad : public TForm {
    Q_OBJECT
public:
    explicit Tfrmgainotepad(QWidget* parent = nullptr);
    ~Tfrmgainotepad() override;
    Ui::Tfrmgainotepad* ui;

    ClientDataSet* Query1;     // the printed rows
    ClientDataSet* Query2;     // the workshop and line lists
    Report* ppReport1;

    void ComboBox1Change();
    void ComboBox2Change();    // also entering the line box
    void BitBtn1Click();       // Preview

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildReport();
};

extern FormVar<Tfrmgainotepad> frmgainotepad;
