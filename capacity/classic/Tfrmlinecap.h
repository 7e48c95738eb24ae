#pragma once
// Line capacity: the simulated weekly capacity of the sewing lines of a
// factory, workshop or line over a span of weeks, with what-if edits of the
// learning-curve and default columns for the print.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmlinecap; }
class ClientDataSet;
class DataSource;
class Report;

class Tfrmlinecap : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlinecap(QWidget* parent = nullptr);
    ~Tfrmlinecap() override;
    Ui::Tfrmlinecap* ui;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataSource* DataSource1 = nullptr;
    Report* ppReport1 = nullptr;

    void ComboBox1Change();
    void ComboBox2Change();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildReport();
};

extern FormVar<Tfrmlinecap> frmlinecap;
